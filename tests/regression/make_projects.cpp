// Writes the projects of the regression suite into a folder: regression_projects FOLDER
// The three examples, then cases the examples do not reach: a T-beam under a hogging moment, a slab under
// the recommended values, a second layer with mixed diameters, an old file (version 258), a section too
// small for its reinforcement, a stored combination its flange does not hold, a U-beam whose bottom bars
// lie in two legs, sections whose web or flange stands off their middle and a Z whose cuts overlap in plan.
#include "../vlbdoc/environment.h"
#include "../vlbdoc/examples.h"
#include "../vlbdoc/fixture_writer.h"

namespace
{
using examples::Combinations;
using examples::Common;
using examples::Layer;

// A T-beam whose flange (220 mm) is the tension face: the top bars carry the support moment, the web
// takes the compression.
void TBeamHogging(CVelbarnDoc& doc)
{
    Common(doc, "T-beam over a support");
    CGeometrie& g = doc.geometrie;
    g.vorm = 5;
    g.b = 1000;
    g.h = 600;
    g.b1 = 350;
    g.h1 = 380;
    g.b2 = 350;
    g.h2 = 380;
    g.betonKwaliteit = 30.0;
    std::strcpy(g.betonNaam, "C30/37");
    CWapening& w = doc.wapening;
    w.staalSoort = 5;
    w.diameters[0] = "16;20;25";
    w.diameters[1] = "12;16";
    w.beugelDiameter = 10;
    w.beugelAfstanden = "250;200;150";
    doc.dekking.dekkingBeugel[0] = 30;
    doc.dekking.dekkingBeugel[1] = 30;
    doc.dekking.InitMinDekking();
    w.BerekenEffectieveHoogte();
    Combinations(doc, 0,
                 {Layer(4, 16), Layer(6, 16), Layer(4, 20), Layer(6, 20, 1), Layer(4, 25), Layer(8, 25)});
    Combinations(doc, 1, {Layer(2, 12), Layer(3, 16)});
}

// A slab under the recommended values of EN 1992-1-1 (norm 4).
void SlabRecommended(CVelbarnDoc& doc)
{
    Common(doc, "Slab 200, recommended values");
    doc.algemeen.norm = NORM_EC_CEN;
    CGeometrie& g = doc.geometrie;
    g.b = 1000;
    g.h = 200;
    g.elementType = 1;
    g.betonKwaliteit = 25.0;
    std::strcpy(g.betonNaam, "C25/30");
    CWapening& w = doc.wapening;
    w.staalSoort = 5;
    w.diameters[0] = "8;10";
    w.diameters[1] = "10;12";
    w.hohAfstanden[0] = "200;150";
    w.hohAfstanden[1] = "200;150;100";
    w.beugelDiameter = 8;
    doc.dekking.InitMinDekking();
    w.BerekenEffectieveHoogte();
    Combinations(doc, 0, {Layer(200, 8), Layer(150, 10)});
    Combinations(doc, 1, {Layer(200, 10), Layer(150, 10, 1), Layer(150, 12), Layer(100, 12)});
}

// A deep beam with a second layer at the bottom and two diameters in one layer.
void SecondLayerMixed(CVelbarnDoc& doc)
{
    Common(doc, "Beam 400x800, two layers");
    CGeometrie& g = doc.geometrie;
    g.b = 400;
    g.h = 800;
    g.betonKwaliteit = 35.0;
    std::strcpy(g.betonNaam, "C35/45");
    CWapening& w = doc.wapening;
    w.staalSoort = 5;
    w.diameters[0] = "12;16";
    w.diameters[1] = "20;25;32";
    w.wap2eLaag[1] = 1;
    w.afstandTussenLagen[1] = 40.0;
    w.beugelDiameter = 10;
    w.beugelAfstanden = "300;200;150";
    doc.dekking.dekkingBeugel[0] = 35;
    doc.dekking.dekkingBeugel[1] = 35;
    doc.dekking.InitMinDekking();
    w.BerekenEffectieveHoogte();
    Combinations(doc, 0, {Layer(2, 12), Layer(3, 16)});
    Combinations(doc, 1,
                 {Layer(4, 25),
                  {2, 2, 0, 0, 25, 20, 0, 0, 1, 0, 0},
                  {4, 0, 2, 0, 25, 0, 25, 0, 1, 1, 0},
                  {3, 2, 3, 0, 32, 25, 25, 0, 1, 0, 0}});
}

// A T-beam whose flanges (100 mm, covers 40/25, stirrups Ø8) hold the top face's Ø20 within their covers (48
// + 20 + 25 = 93 mm) but not its Ø32 (48 + 32 + 37 = 117), stored from a thicker flange: 4Ø32 is refused.
void ThinFlange(CVelbarnDoc& doc)
{
    Common(doc, "T-beam, thin flanges");
    CGeometrie& g = doc.geometrie;
    g.vorm = 5;
    g.b = 900;
    g.h = 550;
    g.b1 = 300;
    g.h1 = 450;
    g.b2 = 300;
    g.h2 = 450;
    g.betonKwaliteit = 30.0;
    std::strcpy(g.betonNaam, "C30/37");
    CWapening& w = doc.wapening;
    w.staalSoort = 5;
    w.diameters[0] = "20;32";
    w.diameters[1] = "16";
    w.beugelDiameter = 8;
    w.beugelAfstanden = "250;150";
    doc.dekking.dekkingBeugel[0] = 40;
    doc.dekking.dekkingBeugel[1] = 25;
    doc.dekking.InitMinDekking();
    w.BerekenEffectieveHoogte();
    Combinations(doc, 0, {Layer(4, 20), Layer(4, 32)});
    Combinations(doc, 1, {Layer(3, 16)});
}

// A T-beam whose web is deeper than the beam: no section can be made of it.
void NoSection(CVelbarnDoc& doc)
{
    Common(doc, "T-beam, web deeper than the beam");
    CGeometrie& g = doc.geometrie;
    g.vorm = 5;
    g.b = 800;
    g.h = 400;
    g.b1 = 250;
    g.h1 = 450;
    g.b2 = 250;
    g.h2 = 450;
    CWapening& w = doc.wapening;
    w.staalSoort = 5;
    w.diameters[0] = "12";
    w.diameters[1] = "16";
    w.beugelDiameter = 8;
    doc.dekking.InitMinDekking();
    w.BerekenEffectieveHoogte();
    Combinations(doc, 0, {Layer(2, 12)});
    Combinations(doc, 1, {Layer(2, 16), Layer(3, 16)});
}
// A U-beam standing on two legs of 200 mm (side cover 30, stirrups Ø8: 124 mm between each leg's stirrups)
// with the detailing requirements off: 6Ø20 (three in each leg, 32 mm apart) fits; 8Ø20 (four, 14.7 mm) and
// 7Ø16 (four, 20 mm) do not keep max(Ø, dg + 5, 20) = 21 mm and are marked.
void ULegs(CVelbarnDoc& doc)
{
    Common(doc, "U-beam on two legs");
    CGeometrie& g = doc.geometrie;
    g.vorm = 12;
    g.b = 600;
    g.h = 1000;
    g.b1 = 200;
    g.h1 = 700;
    g.betonKwaliteit = 30.0;
    std::strcpy(g.betonNaam, "C30/37");
    CWapening& w = doc.wapening;
    w.staalSoort = 5;
    w.diameters[0] = "16";
    w.diameters[1] = "16;20";
    w.beugelDiameter = 8;
    w.beugelAfstanden = "250;150";
    w.grootsteKorrel = 16.0;
    w.detailleringsEisen = 0;
    doc.dekking.zijDekking = 30;
    doc.dekking.dekkingBeugel[0] = 30;
    doc.dekking.dekkingBeugel[1] = 30;
    doc.dekking.InitMinDekking();
    w.BerekenEffectieveHoogte();
    Combinations(doc, 0, {Layer(4, 16)});
    Combinations(doc, 1, {Layer(4, 20), Layer(6, 20), Layer(8, 20), Layer(6, 16), Layer(7, 16)});
}

// A section whose web or flange stands off its middle, side cover 30 and stirrups Ø8: the bars of that face
// lie in its concrete, and the crack checks space two of them by their centre distance, the piece's width
// less 2 (30 + 8) and Ø (bars laid about the section's middle would leave it, spaced by half its width).
void OffMiddle(CVelbarnDoc& doc, const char* part, int vorm, int b, int b1, int b2)
{
    Common(doc, part);
    CGeometrie& g = doc.geometrie;
    g.vorm = static_cast<WORD>(vorm);
    g.b = b;
    g.h = 600;
    g.b1 = b1;
    g.h1 = 250;
    g.b2 = b2;
    g.h2 = 200;
    g.betonKwaliteit = 30.0;
    std::strcpy(g.betonNaam, "C30/37");
    CWapening& w = doc.wapening;
    w.staalSoort = 5;
    w.diameters[0] = "16;20;25";
    w.diameters[1] = "16;20;25";
    w.beugelDiameter = 8;
    w.beugelAfstanden = "250;150";
    w.detailleringsEisen = 0; // bars further apart than the largest spacing are computed, marked
    doc.dekking.zijDekking = 30;
    doc.dekking.dekkingBeugel[0] = 30;
    doc.dekking.dekkingBeugel[1] = 30;
    doc.dekking.InitMinDekking();
    w.BerekenEffectieveHoogte();
    Combinations(doc, 0, {Layer(2, 16), Layer(2, 20, 1), Layer(2, 25)});
    Combinations(doc, 1, {Layer(2, 16), Layer(2, 20, 1), Layer(2, 25)});
}

// Each shape's piece off the middle: 300 wide with control without calculation (the odd shapes), 450 with
// crack widths (the even ones: the centre distance of 2Ø20, 354, lies above 5 (c + Ø/2) = 240, half the
// piece below). The recommended values on the T and B shapes.
template <int vorm>
void OffMiddleShape(CVelbarnDoc& doc)
{
    static const char* const namen[] = {"", "L1", "L2", "L3", "L4", "T1", "T2", "T3", "T4", "", "",   "",
                                        "", "",   "",   "",   "",   "",   "Z1", "Z2", "",   "", "B1", "B2"};
    const std::string part = std::string(namen[vorm]) + ", web or flange off the middle";
    // (B1's web widens above the bars: 400 wide at the face, half its width at the bars 250)
    const int stuk = vorm % 2 == 0 ? (vorm == 22 ? 400 : 450) : 300;
    if (vorm == 5 || vorm == 6) // the web between b1 and b2
        OffMiddle(doc, part.c_str(), vorm, 900, 150, 900 - 150 - stuk);
    else if (vorm >= 22) // the web beside b1 and b2
        OffMiddle(doc, part.c_str(), vorm, 600 + stuk, 300, 300);
    else // the face beside a cut of b1 or b2
        OffMiddle(doc, part.c_str(), vorm, 400 + stuk, 400, vorm <= 4 ? 0 : 400);
    if (vorm % 2 == 0)
        doc.instellingBerekening.scheurBerekeningsType = 2;
    if ((vorm >= 5 && vorm <= 8) || vorm >= 22)
        doc.algemeen.norm = NORM_EC_CEN;
    doc.dekking.InitMinDekking();
}

// An L3 700 x 600 with its web at the bottom left, Dutch annex, XC1 (wmax 0.4): 2Ø25 in a web of 300 by
// Table 7.3N (s = 199, 280.8 N/mm2, MR 143.3 kNm), 2Ø20 in a web of 450 of C80/95 by crack widths (s = 354
// above 5 (c + Ø/2) = 240: (7.14), sr,max 696.3, MR 63.8 kNm).
void L3Web(CVelbarnDoc& doc, const char* part, int b1, double fck, const char* grade, int type)
{
    OffMiddle(doc, part, 3, 700, b1, 0);
    CGeometrie& g = doc.geometrie;
    g.h1 = 300;
    g.h2 = 0;
    g.betonKwaliteit = fck;
    std::strcpy(g.betonNaam, grade);
    doc.instellingBerekening.scheurBerekeningsType = type;
    doc.dekking.InitMinDekking();
    doc.wapening.BerekenEffectieveHoogte();
    Combinations(doc, 0, {Layer(2, 16)});
    Combinations(doc, 1, {Layer(2, 25, 1), Layer(2, 20, 1)});
}
void L3WebTable(CVelbarnDoc& doc)
{
    L3Web(doc, "L3, web 300, Table 7.3N", 400, 30.0, "C30/37", 1);
}
void L3WebCrackWidths(CVelbarnDoc& doc)
{
    L3Web(doc, "L3, web 450, crack widths", 250, 80.0, "C80/95", 2);
}

// A Z2 whose cuts overlap in plan (700 wide, 300 x 250 at the top left, 400 x 250 at the bottom right): the
// shape's rule leaves no web, b - b1 - b2 = 0; the shear block takes the least width between the chords, the
// 300 of the bottom part.
void ZCutsOverlapping(CVelbarnDoc& doc)
{
    OffMiddle(doc, "Z2, cuts overlapping in plan", 19, 700, 300, 400);
    doc.geometrie.h2 = 250;
    doc.wapening.langswapening = "3\xd8"
                                 "20";
    doc.wapening.oppLangswapening = 942.0;
    doc.wapening.BerekenEffectieveHoogte();
}
} // namespace

int main(int argc, char** argv)
{
    std::vector<doctest::ProjectFile> files;
    for (const examples::Example& e : examples::All())
        files.push_back(doctest::Stored(e.file, e.fill));
    files.push_back(doctest::Stored("t-beam-hogging.vlb", TBeamHogging));
    files.push_back(doctest::Stored("slab-recommended-values.vlb", SlabRecommended));
    files.push_back(doctest::Stored("beam-second-layer-mixed.vlb", SecondLayerMixed));
    files.push_back(doctest::Stored("t-beam-no-section.vlb", NoSection));
    files.push_back(doctest::Stored("t-beam-thin-flange.vlb", ThinFlange));
    files.push_back(doctest::Stored("u-beam-two-legs.vlb", ULegs));
    files.push_back(doctest::Stored("off-middle-l1.vlb", OffMiddleShape<1>));
    files.push_back(doctest::Stored("off-middle-l2.vlb", OffMiddleShape<2>));
    files.push_back(doctest::Stored("off-middle-l3.vlb", OffMiddleShape<3>));
    files.push_back(doctest::Stored("off-middle-l4.vlb", OffMiddleShape<4>));
    files.push_back(doctest::Stored("off-middle-t1.vlb", OffMiddleShape<5>));
    files.push_back(doctest::Stored("off-middle-t2.vlb", OffMiddleShape<6>));
    files.push_back(doctest::Stored("off-middle-t3.vlb", OffMiddleShape<7>));
    files.push_back(doctest::Stored("off-middle-t4.vlb", OffMiddleShape<8>));
    files.push_back(doctest::Stored("off-middle-z1.vlb", OffMiddleShape<18>));
    files.push_back(doctest::Stored("off-middle-z2.vlb", OffMiddleShape<19>));
    files.push_back(doctest::Stored("off-middle-b1.vlb", OffMiddleShape<22>));
    files.push_back(doctest::Stored("off-middle-b2.vlb", OffMiddleShape<23>));
    files.push_back(doctest::Stored("l3-web-table-7-3n.vlb", L3WebTable));
    files.push_back(doctest::Stored("l3-web-crack-widths.vlb", L3WebCrackWidths));
    files.push_back(doctest::Stored("z2-cuts-overlapping.vlb", ZCutsOverlapping));
    files.push_back({"version-258.vlb", []
                     {
                         fixture::Project old;
                         old.version = 258;
                         return fixture::Writer().Write(old);
                     }});
    return doctest::WriteProjectFiles(argc, argv, "regression_projects", files);
}
