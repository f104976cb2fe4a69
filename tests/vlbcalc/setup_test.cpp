// Section and materials set-up: room for reinforcement, bands, contours, steel grades, concrete grades,
// widths and the nominal cover.
#include "fixture.h"

#include <gtest/gtest.h>
#include <krbet/materials.h>
#include <krlib/msgbox.h>

#include <cmath>
#include <map>

using namespace vlbcalc_test;

namespace
{
// A calculation object read from the input, with its section made.
struct Made
{
    explicit Made(const CalculationInput& in) : norm(in.norm)
    {
        calc.ReadInput(in);
        ok = calc.CreateSection(in.elementType, in.vorm, in.hoogte, in.breedte, in.hoogte1, in.breedte1,
                                in.breedte2, in.hoogte2, in.druklaag ? in.hoogteDruklaag : 0,
                                in.betonKwaliteit, in.betonKwaliteitDruklaag);
    }
    Norm norm;
    CBetonRekenen calc;
    int ok = 0;
};

CalculationInput Shape(int vorm, int B, int H, int B1, int H1, int H2, int B2, int elementType = 0)
{
    CalculationInput in = Beam();
    in.vorm = static_cast<WORD>(vorm);
    in.breedte = B;
    in.hoogte = H;
    in.breedte1 = B1;
    in.hoogte1 = H1;
    in.hoogte2 = H2;  // the width labelled b2
    in.breedte2 = B2; // the height labelled h2
    in.elementType = elementType;
    return in; // side cover 25 + stirrup 8: s = 33; stirrup covers 25 + 8: ct = cb = 33
}
} // namespace

TEST(Setup, RoomForReinforcementPerShape)
{
    const struct
    {
        int vorm, B, H, B1, H1, H2, B2, elementType, room;
    } cases[] = {
        {0, 50, 50, 0, 0, 0, 0, 0, 1},
        {1, 300, 500, 100, 200, 0, 0, 0, 1},
        {1, 300, 500, 100, 424, 0, 0, 0, 1},  // D - ct - cb = 76 - 66 = 10
        {1, 300, 500, 100, 425, 0, 0, 0, 0},  // 75 - 66 < 10
        {1, 300, 500, 225, 200, 0, 0, 0, 0},  // G - 2s = 75 - 66 < 10
        {1, 300, 500, 225, 200, 0, 0, 1, 1},  // a slab has no side cover
        {13, 300, 500, 100, 358, 0, 0, 0, 1}, // D - 2ct - 2cb = 142 - 132
        {13, 300, 500, 100, 359, 0, 0, 0, 0},
        {15, 400, 600, 100, 75, 100, 100, 0, 0}, // H1 - ct - cb < 10
        {15, 400, 600, 100, 100, 100, 100, 0, 1},
        {15, 400, 600, 100, 100, 100, 70, 0, 0},  // B2 - ct - cb < 10
        {17, 300, 600, 150, 100, 100, 100, 0, 0}, // G - 4s < 20
        {17, 300, 600, 100, 100, 100, 100, 0, 1},
        {17, 300, 600, 100, 100, 160, 100, 0, 0}, // B - H2 - 4s < 20
        // T1: the web b - b1 - b2 with its side covers; each flange, h - h1 and h - h2 thick, with the covers
        // of both faces once
        {5, 900, 550, 250, 474, 250, 400, 0, 1}, // 76 - 66 = 10
        {5, 900, 550, 250, 475, 250, 400, 0, 0}, // 75 - 66 < 10
        {5, 900, 550, 250, 400, 250, 475, 0, 0}, // h - h2: 75 - 66 < 10
        {5, 900, 550, 325, 400, 500, 400, 0, 0}, // b - b1 - b2: 75 - 66 < 10
        {25, 400, 600, 100, 76, 100, 76, 0, 1},
        {25, 400, 600, 100, 75, 100, 76, 0, 0},
        {26, 400, 400, 0, 0, 0, 0, 0, 1},
    };
    for (const auto& c : cases)
    {
        Made m(Shape(c.vorm, c.B, c.H, c.B1, c.H1, c.H2, c.B2, c.elementType));
        EXPECT_EQ(c.room, m.calc.CheckLayerRoom()) << "shape " << c.vorm << " B1 " << c.B1 << " H1 " << c.H1;
    }
}

// A T-beam T1 900 x 550 with flanges 150 thick (h1 = h2 = 400), stirrup covers 30 at the top and 25 at the
// bottom, stirrups Ø8: each flange holds the covers of both faces and a band, 150 - 38 - 33 = 79 >= 10. The
// rule of the I-section (flanges (h - h1) / 2 thick) applied to one flange asked 2 x 38 + 2 x 33 + 10 = 152
// mm and refused it; 155 mm passed.
TEST(Setup, ATBeamsFlangeHoldsTheCoversOfBothFacesOnce)
{
    CalculationInput in = Shape(5, 900, 550, 250, 400, 250, 400);
    in.dekkingBeugel[0] = 30;
    in.dekkingBeugel[1] = 25;
    Made m(in);
    ASSERT_TRUE(m.ok);
    RoomShortage tekort;
    EXPECT_EQ(1, m.calc.CheckLayerRoom(&tekort));
    EXPECT_TRUE(tekort.maat.IsEmpty());

    in.hoogte1 = in.breedte2 = 480; // flanges 70: 70 - 71 < 10
    Made dun(in);
    EXPECT_EQ(0, dun.calc.CheckLayerRoom(&tekort));
    EXPECT_STREQ("h - h1", tekort.maat);
    EXPECT_EQ(70.0, tekort.waarde);
    EXPECT_EQ(81.0, tekort.minimum);
}

TEST(Setup, BandRangesPerShapeAndFace)
{
    using Bands = std::vector<std::pair<double, double>>;
    const struct
    {
        int vorm, B, H, B1, H1, H2, B2, elementType, face;
        Bands bands;
    } cases[] = {
        {0, 300, 500, 0, 0, 0, 0, 0, 0, {{33, 267}}},
        {0, 300, 500, 0, 0, 0, 0, 1, 1, {{0, 300}}}, // slab: no side cover
        {1, 300, 500, 100, 200, 0, 0, 0, 0, {{33, 167}}},
        {1, 300, 500, 100, 200, 0, 0, 0, 1, {{33, 267}}},
        {11, 400, 600, 100, 200, 0, 0, 0, 0, {{33, 117}, {283, 367}}},
        {11, 400, 600, 100, 200, 0, 0, 0, 1, {{33, 367}}},
        {17, 400, 600, 100, 150, 150, 100, 0, 1, {{33, 92}, {308, 367}}},
        {25, 400, 600, 150, 100, 100, 100, 0, 1, {{83, 317}}},
        {25, 400, 600, 150, 100, 100, 100, 0, 0, {{33, 367}}},
        {26, 400, 400, 0, 0, 0, 0, 0, 0, {}},
        {1, 300, 500, 225, 200, 0, 0, 0, 0, {}}, // no room: no bands
    };
    for (const auto& c : cases)
    {
        Made m(Shape(c.vorm, c.B, c.H, c.B1, c.H1, c.H2, c.B2, c.elementType));
        std::vector<double> begin, eind;
        const int n = m.calc.GetLayerRanges(c.face, begin, eind);
        Bands got;
        for (int i = 0; i < n; ++i)
            got.emplace_back(begin[i], eind[i]);
        EXPECT_EQ(c.bands, got) << "shape " << c.vorm << " face " << c.face;
    }
}

TEST(Setup, BandRectanglesOfBothFacesAndTheSecondLayer)
{
    CalculationInput in = Beam();
    in.vlak[0].wap2eLaag = 1;
    in.vlak[0].afstandTussenLagen = 50;
    Made m(in);
    std::vector<CContour> lagen;
    m.calc.CreateLayerContours(lagen);
    ASSERT_EQ(3u, lagen.size());
    auto rect = [](double b, double e, double y1, double y2) {
        return CContour{{b, y1, 0}, {e, y1, 0}, {e, y2, 0}, {b, y2, 0}};
    };
    auto same = [](const CContour& a, const CContour& b)
    {
        if (a.size() != b.size())
            return false;
        for (size_t i = 0; i < a.size(); ++i)
            if (a[i].x != b[i].x || a[i].y != b[i].y || a[i].flag != b[i].flag)
                return false;
        return true;
    };
    EXPECT_TRUE(same(rect(33, 267, 467, 457), lagen[0]));
    EXPECT_TRUE(same(rect(33, 267, 417, 407), lagen[1])); // 50 further in
    EXPECT_TRUE(same(rect(33, 267, 33, 43), lagen[2]));
}

TEST(Setup, ContoursSplitAtTheCompressionLayerWithInnerEdgesFlagged)
{
    Norm norm(4);
    CBetonRekenen calc;
    calc.ReadInput(Beam());
    using Flags = std::map<int, int>;
    const struct
    {
        int vorm;
        double H, B, H1, B1, B2, H2, hd;
        size_t nHoofd, nLaag;
        Flags hoofd, laag;
    } cases[] = {
        {0, 500, 300, 0, 0, 0, 0, 0, 4, 0, {}, {}},
        {15, 600, 400, 150, 100, 150, 100, 0, 11, 0, {{4, 1}}, {}},
        {15, 600, 400, 150, 100, 150, 100, 100, 11, 5, {{4, 1}}, {{4, 1}}},
        {15, 600, 400, 150, 100, 150, 100, 200, 8, 10, {}, {{6, 2}}},
        {11, 600, 400, 200, 100, 0, 0, 100, 8, 10, {}, {{2, 2}, {7, 2}}},
        {12, 600, 400, 200, 100, 0, 0, 500, 10, 8, {{3, 2}, {8, 2}}, {}},
        {17, 600, 400, 200, 100, 150, 100, 100, 12, 10, {}, {{2, 2}, {7, 2}}},
        {17, 600, 400, 200, 100, 150, 100, 500, 10, 12, {{3, 2}, {8, 2}}, {}},
    };
    for (const auto& c : cases)
    {
        CContour hoofd, laag;
        ASSERT_EQ(1, calc.CreateContour(c.vorm, c.H, c.B, c.H1, c.B1, c.B2, c.H2, c.hd, hoofd, laag));
        auto flags = [](const CContour& contour)
        {
            Flags f;
            for (size_t i = 0; i < contour.size(); ++i)
                if (contour[i].flag != 0)
                    f[static_cast<int>(i)] = contour[i].flag;
            return f;
        };
        EXPECT_EQ(c.nHoofd, hoofd.size()) << c.vorm << " " << c.hd;
        EXPECT_EQ(c.nLaag, laag.size()) << c.vorm << " " << c.hd;
        EXPECT_EQ(c.hoofd, flags(hoofd)) << c.vorm << " " << c.hd;
        EXPECT_EQ(c.laag, flags(laag)) << c.vorm << " " << c.hd;
        // The layer lies above the split line, the main section below it.
        // (the packed points' fields are copied before they are compared)
        for (const ContourPunt& p : hoofd)
            EXPECT_LE(double{p.y}, c.H - c.hd + 1e-9);
        for (const ContourPunt& p : laag)
            EXPECT_GE(double{p.y}, c.H - c.hd - 1e-9);
    }
    // A shape the contour library cannot draw.
    CContour hoofd, laag;
    EXPECT_EQ(0, calc.CreateContour(27, 500, 300, 0, 0, 0, 0, 0, hoofd, laag));
}

TEST(Setup, SteelGradeTable)
{
    Norm norm(4);
    CBetonRekenen calc;
    calc.ReadInput(Beam());
    const struct
    {
        int soort;
        double fyk, epsUk;
    } rows[] = {{1, 400, 0.025}, {2, 400, 0.05},  {3, 400, 0.075}, {4, 500, 0.025}, {5, 500, 0.05},
                {6, 500, 0.075}, {7, 600, 0.025}, {8, 600, 0.05},  {9, 600, 0.075}};
    for (const auto& r : rows)
    {
        ASSERT_EQ(1, calc.CreateLongitudinalSteel(r.soort)) << r.soort;
        EXPECT_DOUBLE_EQ(r.fyk, calc.GetStaal(0)->fyk) << r.soort;
        EXPECT_DOUBLE_EQ(r.epsUk, calc.GetStaal(0)->eps_uk) << r.soort;
    }
    // "User" has no strength; values outside the table make no steel.
    for (int soort : {10, 0, 11, -1})
    {
        EXPECT_EQ(0, calc.CreateLongitudinalSteel(soort)) << soort;
        EXPECT_EQ(nullptr, calc.GetStaal(0)) << soort;
    }
    EXPECT_EQ(1, calc.CreateShearSteel(400));
    EXPECT_DOUBLE_EQ(400, calc.GetStaal(1)->fyk);
    EXPECT_EQ(0, calc.CreateShearSteel(0));
}

TEST(Setup, ConcreteOfTheSectionAndOfTheCompressionLayer)
{
    {
        Made m(TBeam());
        ASSERT_EQ(1, m.ok);
        const BETONDRSN* d = m.calc.GetDoorsnede();
        ASSERT_EQ(2, d->nOppervlakken);
        EXPECT_DOUBLE_EQ(30, Bepaal_fck(d->pOppervlakken[0].pMateriaal));
        EXPECT_DOUBLE_EQ(35, Bepaal_fck(d->pOppervlakken[1].pMateriaal));
        EXPECT_DOUBLE_EQ(520, d->pOppervlakken[0].zMax);
        EXPECT_DOUBLE_EQ(600, d->pOppervlakken[1].zMax);
    }
    {
        // The layer height is kept on the page when the layer is switched off.
        CalculationInput in = TBeam();
        in.druklaag = 0;
        Made m(in);
        ASSERT_EQ(1, m.ok);
        EXPECT_EQ(1, m.calc.GetDoorsnede()->nOppervlakken);
        EXPECT_TRUE(m.calc.GetLaagContour().empty());
    }
    // A grade the material list does not hold stops the set-up, for the layer too.
    CalculationInput in = TBeam();
    in.betonKwaliteit = 200;
    EXPECT_EQ(0, Made(in).ok);
    in = TBeam();
    in.betonKwaliteitDruklaag = 200;
    EXPECT_EQ(0, Made(in).ok);
    in.druklaag = 0; // without a layer its grade does not matter
    EXPECT_EQ(1, Made(in).ok);
}

TEST(Setup, SectionWidthAtTheFaces)
{
    Made t(TBeam()); // T1: the 800 flange at the top, a web of 800 - 250 - 250 at the bottom
    EXPECT_DOUBLE_EQ(800, t.calc.GetSectionWidth(0, 0));
    EXPECT_DOUBLE_EQ(800 - 2 * (25 + 8), t.calc.GetSectionWidth(0, 1));
    EXPECT_DOUBLE_EQ(300, t.calc.GetSectionWidth(1, 0));

    // A circle's chord 1 mm below the top is rounded to whole millimetres.
    Made c(Shape(26, 400, 400, 0, 0, 0, 0));
    const BETONDRSN* d = c.calc.GetDoorsnede();
    const double raw = KRBET_Bepaal_Breedte(d, d->zBoven - 1.0, 0);
    ASSERT_NE(raw, std::floor(raw));
    EXPECT_DOUBLE_EQ(std::floor(raw + 0.5), c.calc.GetSectionWidth(0, 0));
    EXPECT_NEAR(200, (d->zBoven + d->zOnder) / 2.0, 1.0); // the circle lies in 0..H like every shape

    CBetonRekenen leeg;
    EXPECT_EQ(0.0, leeg.GetSectionWidth(0, 1));
}

TEST(Setup, NominalCoverFillsTheFacesRecord)
{
    CalculationInput in = Beam();
    in.norm = NORM_EC_CEN;
    Norm norm(in.norm);
    CBetonRekenen calc;
    calc.ReadInput(in);
    EN_min_dekking_inv record = in.minDekking[0];
    double cnom = 0.0;
    // XC1, S4 - 1 for C30/37 = S3: cmin,dur 10; Ø25 gives cmin,b 25; cnom = 25 + 10.
    calc.GetMinimumCover(0, 25.0, record, cnom);
    EXPECT_DOUBLE_EQ(35.0, cnom);
    EXPECT_DOUBLE_EQ(35.0, record.staaf.dCnom);
    EXPECT_DOUBLE_EQ(25.0, record.staaf.dDiameterKopie);
    // The stirrups: cmin,b 8, cmin,dur 10: cnom 20.
    EXPECT_DOUBLE_EQ(20.0, record.beugel.dCnom);
    EXPECT_STREQ("C30/37", record.szBetonKlasse);
}

TEST(Setup, ReadInputFillsTheSectionsProfileRecord)
{
    // a T shape 400 wide, 600 high, flange 120 and web cut-outs 150: metres, in the profile record's order
    const CalculationInput in = Shape(1, 400, 600, 150, 120, 0, 0);
    Made m(in);
    const ProfielData& p = m.calc.GetProfiel();
    EXPECT_EQ(PRF_B_H, p.nSoort);
    EXPECT_EQ(1, p.nVorm);
    EXPECT_STREQ("B*H 400*600", p.szNaam);
    EXPECT_DOUBLE_EQ(static_cast<double>(0.6f), p.dH);
    EXPECT_DOUBLE_EQ(static_cast<double>(0.4f), p.dB);
    EXPECT_DOUBLE_EQ(static_cast<double>(0.12f), p.aSparing[0].h);
    EXPECT_DOUBLE_EQ(static_cast<double>(0.15f), p.aSparing[0].w);
}
