// Writes the example projects into a folder: vlbdoc_examples FOLDER
#include "environment.h"
#include "examples.h"

#include <cstdio>
#include <fstream>

int main(int argc, char** argv)
{
    if (argc != 2)
    {
        std::fprintf(stderr, "usage: vlbdoc_examples FOLDER\n");
        return 2;
    }
    HMODULE module = LoadLibraryA("krvlbte.dll");
    if (module == nullptr)
    {
        std::fprintf(stderr, "the English text library is not beside the program\n");
        return 1;
    }
    KRLIB_SetTxtLib(module);
    MV_SettingSetCurrentFamilie(23);
    for (const examples::Example& e : examples::All())
    {
        CVelbarnDoc doc;
        e.fill(doc);
        const std::string path = std::string(argv[1]) + "/" + e.file;
        std::ofstream out(path, std::ios::binary);
        out << doctest::Store(doc);
        if (!out.flush())
        {
            std::fprintf(stderr, "%s cannot be written\n", path.c_str());
            return 1;
        }
    }
    return 0;
}
