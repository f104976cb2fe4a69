// The example projects of examples/: each is a new project with its input and its combination lists filled
// in here, and is written by the program's own records (version 517).
#pragma once

#include <cstring>
#include <krbet/cover.h>
#include <krlib/krlib.h>
#include <memory>
#include <string>
#include <vector>
#include <vlbdoc/VelbarnDoc.h>

namespace examples
{
struct Example
{
    const char* file;
    void (*fill)(CVelbarnDoc& doc);
};

inline void Combinations(CVelbarnDoc& doc, int face, std::vector<structWapeningCombinatie> list)
{
    auto array = std::make_unique<CWapeningCombinatieArray>();
    for (const structWapeningCombinatie& c : list)
        array->Add(c);
    doc.combinaties.combinaties[face] = std::move(array);
    doc.combinaties.SetGegenereerd(1);
}

// A combination of one layer: count (or spacing) and diameter, in the table; with a detail when asked.
inline structWapeningCombinatie Layer(int aantal, double diameter, int detail = 0)
{
    return {aantal, 0, 0, 0, diameter, 0, 0, 0, 1, detail, 0};
}

inline void Common(CVelbarnDoc& doc, const char* part)
{
    doc.ResetPages();
    doc.algemeen.project = "Examples";
    doc.algemeen.onderdeel = part;
    doc.algemeen.datum = "01/06/2025";
    doc.algemeen.norm = NORM_EC_NL;
}

// A rectangular beam 300 x 500, C30/37, B500B, with combinations of the top and the bottom face.
inline void Beam(CVelbarnDoc& doc)
{
    Common(doc, "Beam 300x500");
    CGeometrie& g = doc.geometrie;
    g.b = 300;
    g.h = 500;
    g.betonKwaliteit = 30.0;
    std::strcpy(g.betonNaam, "C30/37");
    CWapening& w = doc.wapening;
    w.staalSoort = 5; // B500B
    w.diameters[0] = "10;12;16";
    w.diameters[1] = "12;16;20;25";
    w.beugelDiameter = 8;
    w.beugelAfstanden = "300;250;200;150;100";
    w.langswapening = "3\xd8"
                      "20";
    w.oppLangswapening = 942.0;
    // The bottom face may hold a second layer, 50 mm (centre to centre) above the first: with a largest grain
    // of 16 mm, 3Ø25 / 2Ø20 keep the clear distance of bars between the layers, max(Ø, dg + 5, 20) = 25 mm
    // (EN 1992-1-1 8.2(2)).
    w.wap2eLaag[1] = 1;
    w.afstandTussenLagen[1] = 50.0;
    w.grootsteKorrel = 16.0;
    for (int face = 0; face < 2; ++face)
        doc.dekking.dekkingBeugel[face] = 30;
    doc.dekking.InitMinDekking();
    w.BerekenEffectieveHoogte();
    Combinations(doc, 0, {Layer(2, 10), Layer(2, 12), Layer(3, 12), Layer(2, 16), Layer(3, 16)});
    Combinations(doc, 1,
                 {Layer(2, 12),
                  Layer(3, 12),
                  Layer(4, 12),
                  Layer(2, 16),
                  Layer(3, 16),
                  Layer(4, 16, 1),
                  Layer(2, 20),
                  Layer(3, 20),
                  Layer(4, 20),
                  Layer(2, 25),
                  Layer(3, 25),
                  {3, 0, 2, 0, 25, 0, 20, 0, 1, 0, 0}});
}

// A T-beam (flange 800 x 200 on a web 300 wide, 600 high) with a compression layer of 60 mm on top.
inline void TBeam(CVelbarnDoc& doc)
{
    Common(doc, "T-beam with compression layer");
    CGeometrie& g = doc.geometrie;
    g.vorm = 5; // T1: both bottom corners cut
    g.b = 800;
    g.h = 600;
    g.b1 = 250;
    g.h1 = 400;
    g.b2 = 250;
    g.h2 = 400;
    g.betonKwaliteit = 35.0;
    std::strcpy(g.betonNaam, "C35/45");
    g.druklaag = 1;
    g.hoogteDruklaag = 60;
    g.betonKwaliteitDruklaag = 25.0;
    CWapening& w = doc.wapening;
    w.staalSoort = 5; // B500B
    w.diameters[0] = "10;12";
    w.diameters[1] = "16;20;25";
    w.beugelDiameter = 10;
    w.wap2eLaag[1] = 1; // a second layer below, 50 mm above the first
    w.afstandTussenLagen[1] = 50.0;
    w.grootsteKorrel = 16.0; // 3Ø25 / 2Ø25 then keep 25 mm between the layers (EN 1992-1-1 8.2(2))
    doc.dekking.milieuKlasse[1] = 1003; // XC3 below
    KRBET_milieu_2_milieustruct(KRLIB_GetNormFnPointer(DOMEIN_BETON), 1003, 0, 0,
                                &doc.dekking.milieugegevens[1]);
    doc.dekking.dekkingBeugel[1] = 35;
    doc.dekking.InitMinDekking();
    w.BerekenEffectieveHoogte();
    Combinations(doc, 0, {Layer(2, 10), Layer(4, 10), Layer(4, 12)});
    Combinations(doc, 1,
                 {Layer(2, 16),
                  Layer(3, 16),
                  Layer(2, 20),
                  Layer(3, 20, 1),
                  Layer(2, 25),
                  Layer(3, 25),
                  {3, 0, 2, 0, 25, 0, 25, 0, 1, 0, 0}});
}

// A slab 1000 wide and 250 thick with spacing lists; the combinations are bars at a spacing.
inline void Slab(CVelbarnDoc& doc)
{
    Common(doc, "Slab 250");
    CGeometrie& g = doc.geometrie;
    g.b = 1000;
    g.h = 250;
    g.elementType = 1;
    CWapening& w = doc.wapening;
    w.staalSoort = 5;
    w.diameters[0] = "8;10";
    w.diameters[1] = "10;12;16";
    w.hohAfstanden[0] = "250;200;150";
    w.hohAfstanden[1] = "200;150;125;100";
    w.beugelDiameter = 8; // the distributed reinforcement
    doc.dekking.InitMinDekking();
    w.BerekenEffectieveHoogte();
    Combinations(doc, 0, {Layer(250, 8), Layer(200, 8), Layer(200, 10), Layer(150, 10)});
    Combinations(doc, 1,
                 {Layer(200, 10), Layer(150, 10), Layer(150, 12), Layer(125, 12, 1), Layer(100, 12),
                  Layer(150, 16), Layer(100, 16)});
}

inline const std::vector<Example>& All()
{
    static const std::vector<Example> all = {
        {"beam-300x500.vlb", Beam}, {"t-beam-compression-layer.vlb", TBeam}, {"slab-250.vlb", Slab}};
    return all;
}
} // namespace examples
