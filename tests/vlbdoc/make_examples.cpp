// Writes the example projects into a folder: vlbdoc_examples FOLDER
#include "environment.h"
#include "examples.h"

int main(int argc, char** argv)
{
    std::vector<doctest::ProjectFile> files;
    for (const examples::Example& e : examples::All())
        files.push_back(doctest::Stored(e.file, e.fill));
    return doctest::WriteProjectFiles(argc, argv, "vlbdoc_examples", files);
}
