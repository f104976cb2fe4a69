// Writes a project whose printout runs to many sheets into a folder: krvlb_long_project FOLDER
// (long.vlb: the beam example with more combinations, every one of both faces marked for its details).
#include "../vlbdoc/environment.h"
#include "../vlbdoc/examples.h"

namespace
{
void EveryDetail(CVelbarnDoc& doc)
{
    examples::Beam(doc);
    doc.geometrie.b = 500;
    const std::vector<double> diameters[2] = {{10, 12, 16}, {12, 16, 20, 25}};
    for (int face = 0; face < 2; ++face)
    {
        std::vector<structWapeningCombinatie> list;
        for (double diameter : diameters[face])
            for (int count = 2; count <= 6; ++count)
                list.push_back(examples::Layer(count, diameter, 1));
        // The bottom face also in two layers.
        for (double first : diameters[face])
            for (double second : diameters[face])
                if (face == 1)
                    list.push_back({3, 0, 2, 0, first, 0, second, 0, 1, 1, 0});
        examples::Combinations(doc, face, list);
    }
}

} // namespace

int main(int argc, char** argv)
{
    return doctest::WriteProjectFiles(argc, argv, "krvlb_long_project",
                                      {doctest::Stored("long.vlb", &EveryDetail)});
}
