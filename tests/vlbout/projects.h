// Projects made for the layout tests, one of any shape code: bars in rows a few millimetres apart (bars of
// two diameters in one layer stand on one line below, so that their middles lie half the difference of the
// diameters apart), one face in two layers, both faces with details, and long names.
#pragma once

#include "example.h"

#include <memory>
#include <ostream>
#include <vector>

namespace vlbtest
{
// A combination of two layers, each of two diameters, marked for its details.
inline structWapeningCombinatie Detail(int n1, double d1, int n1b, double d1b, int n2 = 0, double d2 = 0,
                                       int n2b = 0, double d2b = 0)
{
    return {n1, n1b, n2, n2b, d1, d1b, d2, d2b, 1, 1, 0};
}

// The bars of both faces (top, bottom: their diameters) with stirrups of the diameter and the cover to them
// on both faces, the face twoLayers (1 bottom, 0 top) in two layers the spacing apart, the largest grain 16;
// the effective heights computed.
inline void SetBars(CVelbarnDoc& doc, const char* top, const char* bottom, double stirrup, int twoLayers,
                    double spacing, int cover)
{
    CWapening& w = doc.wapening;
    w.diameters[0] = top;
    w.diameters[1] = bottom;
    w.beugelDiameter = stirrup;
    w.wap2eLaag[twoLayers] = 1;
    w.afstandTussenLagen[twoLayers] = spacing;
    w.grootsteKorrel = 16.0;
    for (int face = 0; face < 2; ++face)
        doc.dekking.dekkingBeugel[face] = cover;
    doc.dekking.InitMinDekking();
    w.BerekenEffectieveHoogte();
}

// The combinations of both faces (top, bottom), as a calculation leaves them.
inline void SetCombinations(CVelbarnDoc& doc, const std::vector<structWapeningCombinatie> (&lists)[2])
{
    for (int face = 0; face < 2; ++face)
    {
        auto array = std::make_unique<CWapeningCombinatieArray>();
        for (const structWapeningCombinatie& c : lists[face])
            array->Add(c);
        doc.combinaties.combinaties[face] = std::move(array);
    }
    doc.combinaties.SetGegenereerd(1);
}

// A project of a shape code: covers of 30 to the stirrups Ø10; the top face of Ø16 and Ø12 (rows 2 mm
// apart), the bottom face of Ø25 and Ø20 (2.5 mm apart), each face's combinations marked for details. The
// face twoLayers (1 bottom, 0 top) has two layers, 50 mm apart below, 45 mm above; the other one. With a
// compression layer layer mm deep (0: none), of C20/25 on the section's C45/55; tall: 1100 mm high.
inline std::unique_ptr<CVelbarnDoc> Project(int vorm, int twoLayers = 1, int layer = 0, bool tall = false)
{
    auto doc = std::make_unique<CVelbarnDoc>();
    doc->ResetPages();
    doc->algemeen.project =
        "Extension of the municipal sports hall and swimming pool, second phase, north wing";
    doc->algemeen.onderdeel = "Transfer girder over the entrance hall between grid lines C and D, level +1";
    CGeometrie& g = doc->geometrie;
    g.vorm = static_cast<WORD>(vorm);
    // 600 x 700 with cut-outs (or legs, flanges) of 100 x 150: room for the bars of both faces in every
    // shape; the T-beam of the rows 52.5 and 50 mm from the bottom is T1, flanges 250 x 400 cut off a web of
    // 800 x 600.
    const bool tBalk = vorm == VORM_T1;
    g.b = tBalk ? 800 : 600;
    g.h = tBalk ? 600 : 700;
    const int cut = tBalk ? 250 : 100, cutHeight = tBalk ? 400 : 150;
    g.b1 = cut;
    g.h1 = cutHeight;
    g.b2 = cut;
    g.h2 = cutHeight;
    if (tall)
        g.h = 1100;
    if (layer > 0)
    {
        g.druklaag = 1;
        g.hoogteDruklaag = layer;
        g.betonKwaliteit = 45;
        g.betonKwaliteitDruklaag = 20;
    }
    g.geometrieFout = 0;
    SetBars(*doc, "12;16", "20;25", 10, twoLayers, twoLayers == 1 ? 50.0 : 45.0, 30);
    // (the T-beam's top face 800 wide takes a bar more, and the B3's bottom face between its cut-outs one
    // fewer, so that their bars stand no further and no closer apart than the rules let them: a row they do
    // not let draws no detail)
    const int topBars = tBalk ? 2 : 1, bottomBars = vorm == VORM_B3 ? 0 : 2;
    std::vector<structWapeningCombinatie> lists[2] = {{Detail(2, 16, topBars, 12), Detail(5, 16, 2, 12)},
                                                      {Detail(2, 25, 1, 20), Detail(3, 25, bottomBars, 20)}};
    if (twoLayers == 1)
        lists[1] = {Detail(2, 25, 1, 20, 2, 25), Detail(2, 25, 1, 20, 1, 25, 1, 20)};
    else
        lists[0] = {Detail(2, 16, topBars, 12, 2, 16), Detail(3, 16, 2, 12, 1, 16, 1, 12)};
    SetCombinations(*doc, lists);
    return doc;
}

// A project with a compression layer: its shape and dimensions, the grades (fck) of the section and of its
// layer layer mm deep, the faces' diameters, each in two layers (50 mm apart, the bottom face's as asked),
// and the faces' rows.
struct Layered
{
    const char* name;
    int vorm, b, h, b1, h1, b2, h2;
    double grade, layerGrade;
    int layer;
    const char *top, *bottom;
    std::vector<structWapeningCombinatie> topRows, bottomRows;
    SHORT norm = NORM_EC_NL;
    double spacing = 50; // of the bottom face's layers
};

inline void PrintTo(const Layered& p, std::ostream* os)
{
    *os << p.name;
}

inline std::unique_ptr<CVelbarnDoc> ProjectOf(const Layered& p)
{
    auto doc = std::make_unique<CVelbarnDoc>();
    doc->ResetPages();
    doc->algemeen.norm = static_cast<WORD>(p.norm);
    CGeometrie& g = doc->geometrie;
    g.vorm = static_cast<WORD>(p.vorm);
    g.b = p.b, g.h = p.h, g.b1 = p.b1, g.h1 = p.h1, g.b2 = p.b2, g.h2 = p.h2;
    g.betonKwaliteit = p.grade;
    g.druklaag = 1;
    g.hoogteDruklaag = p.layer;
    g.betonKwaliteitDruklaag = p.layerGrade;
    g.geometrieFout = 0;
    doc->wapening.wap2eLaag[0] = 1;
    doc->wapening.afstandTussenLagen[0] = 50;
    vlbtest::SetBars(*doc, p.top, p.bottom, 10, 1, p.spacing, 30);
    vlbtest::SetCombinations(*doc, {p.topRows, p.bottomRows});
    return doc;
}

} // namespace vlbtest
