// Writes the projects of the regression suite into a folder: regression_projects FOLDER
// The three examples, then cases the examples do not reach: a T-beam under a hogging moment, a slab under
// the recommended values, a second layer with mixed diameters, an old file (version 258), a section too
// small for its reinforcement, a stored combination its flange does not hold and a U-beam whose bottom
// bars lie in two legs.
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
    files.push_back({"version-258.vlb", []
                     {
                         fixture::Project old;
                         old.version = 258;
                         return fixture::Writer().Write(old);
                     }});
    return doctest::WriteProjectFiles(argc, argv, "regression_projects", files);
}
