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
        // T1: the web b - b1 - b2 with its side covers; each flange, h - h1 and h - h2 thick, by the
        // I-section's rule (2 x 33 + 2 x 33 + 10 = 142), or holding the thinnest bar of the top face, Ø8,
        // with the top cover 33 above and the bottom face's cnom below (max(8, cmin,dur 10) + 5 = 15): 56
        {5, 900, 550, 250, 494, 250, 400, 0, 1}, // 56
        {5, 900, 550, 250, 495, 250, 400, 0, 0}, // 55 < 56
        {5, 900, 550, 250, 400, 250, 495, 0, 0}, // h - h2: 55 < 56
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

// A T-beam's flange has room for reinforcement by the I-section's rule, h - h1 - 2 ct - 2 cb >= 10, or where
// it holds the thinnest bar of its face within the covers: the face's cover above, the other face's nominal
// cover below (Dutch annex, C30/37 in XC1: cnom = max(Ø, 10) + 5). T1 900 x 550, b1 = b2 = 250.
// - 150 thick, covers 30/25 and stirrups Ø8 (ct 38, cb 33): 150 - 142 < 10, but Ø8 needs 38 + 8 + 15 = 61.
// - the top face's bars only Ø40: 38 + 40 + 45 = 123 mm; a flange of 120 has no room, the least is 123.
// - covers 15/15 and stirrups Ø6 (ct = cb = 21), a flange of 100 and Ø40 only: the I-section's rule gives
//   room (100 - 84 >= 10), though no bar fits (21 + 40 + 45 = 106): the list is made, its bars are refused.
// - T2 (the flange at the bottom) 55 thick, covers 25/25 and Ø8: the bottom face's Ø8 needs 33 + 8 + 15 = 56.
// The flange holds the bars of its own face only: the other face, in the web, has room all the same.
// The I-section's flanges and the walls beside a side slot (U3, U4) are (h - h1) / 2 and (h - h2) / 2 thick:
// each holds the covers of both faces and half a band, 33 + 33 + 5 = 71 mm (ct = cb = 25 + 8). The refusal
// names the flange with its thickness and least value, not h - h1 with twice them.
TEST(Setup, TheRefusalOfATwoFlangedSectionNamesItsFlange)
{
    const struct
    {
        int vorm, H1, B2;
        const char* maat;
        double waarde, minimum;
    } cases[] = {
        {16, 300, 300, "(h - h1) / 2", 100, 0},   {16, 360, 300, "(h - h1) / 2", 70, 71},
        {16, 358, 359, "(h - h2) / 2", 70.5, 71}, {13, 360, 0, "(h - h1) / 2", 70, 71},
        {14, 358, 0, "(h - h1) / 2", 71, 0},
    };
    for (const auto& c : cases)
    {
        Made m(Shape(c.vorm, 600, 500, 200, c.H1, 200, c.B2));
        ASSERT_TRUE(m.ok) << c.vorm;
        RoomShortage tekort;
        EXPECT_EQ(c.minimum == 0 ? 1 : 0, m.calc.CheckLayerRoom(&tekort)) << c.vorm << " " << c.H1;
        if (c.minimum == 0)
            continue;
        EXPECT_STREQ(c.maat, tekort.maat) << c.vorm << " " << c.H1;
        EXPECT_EQ(c.waarde, tekort.waarde) << c.vorm << " " << c.H1;
        EXPECT_EQ(c.minimum, tekort.minimum) << c.vorm << " " << c.H1;
    }
}

TEST(Setup, ATBeamsFlangeHasRoomWhereItsThinnestBarFits)
{
    const struct
    {
        int vorm, flens, boven, onder;
        double beugel;
        std::vector<double> diameters;
        int room;
        double minimum;
    } cases[] = {
        {5, 150, 30, 25, 8, {8, 12, 16, 20, 25}, 1, 0},
        {5, 150, 30, 25, 8, {40}, 1, 0},
        {5, 120, 30, 25, 8, {40}, 0, 123},
        {5, 100, 15, 15, 6, {40}, 1, 0},
        {6, 56, 25, 25, 8, {8, 12}, 1, 0},
        {6, 55, 25, 25, 8, {8, 12}, 0, 56},
    };
    for (const auto& c : cases)
    {
        CalculationInput in = Shape(c.vorm, 900, 550, 250, 550 - c.flens, 250, 550 - c.flens);
        in.dekkingBeugel[0] = c.boven;
        in.dekkingBeugel[1] = c.onder;
        in.beugelDiameter = c.beugel;
        in.vlak[c.vorm == 5 ? 0 : 1].diameters = c.diameters;
        InitCoverRecords(in);
        Made m(in);
        ASSERT_TRUE(m.ok);
        RoomShortage tekort;
        EXPECT_EQ(c.room, m.calc.CheckLayerRoom(&tekort)) << c.vorm << " " << c.flens;
        EXPECT_STREQ(c.room ? "" : "h - h1", tekort.maat) << c.vorm << " " << c.flens;
        EXPECT_EQ(c.room ? 0.0 : c.flens, tekort.waarde) << c.vorm << " " << c.flens;
        EXPECT_EQ(c.minimum, tekort.minimum) << c.vorm << " " << c.flens;
        const int flensVlak = c.vorm == 5 ? 0 : 1;
        EXPECT_EQ(c.room, m.calc.CheckLayerRoom(nullptr, flensVlak)) << c.vorm << " " << c.flens;
        EXPECT_EQ(1, m.calc.CheckLayerRoom(nullptr, 1 - flensVlak)) << c.vorm << " " << c.flens;
    }
}

// The bars of a face lie anywhere along its bands; where the concrete under a band is thinner than the
// section (a flange, the wall over a slot or a hollow), it holds them with the face's cover above and the
// other face's nominal cover below. Covers 25/25 and stirrups Ø8, side cover 25: the bars begin 33 mm in;
// 2Ø12 needs 33 + 12 + cnom 17 (Dutch annex, C30/37 XC1: 12 + 5) = 62 mm. The I-section's flanges and the
// walls beside a side slot are (h - h1) / 2 thick, each named so: it needs 62. With a second layer 2Ø12 at 50
// mm (centre to centre): 33 + 6 + 50 + 6 + 17 = 112.
TEST(Setup, BarsLieWithinTheConcreteWithTheirCovers)
{
    const structWapeningCombinatie twee = Comb(2, 12), tweeLagen = Comb(2, 12, 0, 0.0, 2, 12);
    const struct
    {
        const char* naam;
        int vorm, B, H, B1, H1, H2, B2, face;
        structWapeningCombinatie combinatie;
        const char* maat; // empty: the bars fit
        double waarde, minimum;
    } cases[] = {
        {"rectangle", 0, 300, 100, 0, 0, 0, 0, 0, twee, "", 0, 0},
        {"L1 bottom flange", 1, 600, 500, 200, 439, 0, 0, 1, twee, "h - h1", 61, 62},
        {"L1 top, over the web", 1, 600, 500, 200, 439, 0, 0, 0, twee, "", 0, 0},
        {"L4 top flange", 4, 600, 500, 200, 438, 0, 0, 0, twee, "", 0, 0},
        {"L4 top flange", 4, 600, 500, 200, 439, 0, 0, 0, twee, "h - h1", 61, 62},
        {"T1 top flanges", 5, 900, 550, 300, 488, 300, 489, 0, twee, "h - h2", 61, 62},
        {"T1 top flanges, a second layer", 5, 900, 550, 300, 439, 300, 438, 0, tweeLagen, "h - h1", 111, 112},
        {"T1 bottom, the web", 5, 900, 550, 300, 530, 300, 530, 1, twee, "", 0, 0},
        {"T1 overhangs narrower than the side cover", 5, 900, 550, 30, 530, 30, 530, 0, twee, "", 0, 0},
        {"T2 bottom flanges", 6, 900, 550, 300, 489, 300, 400, 1, twee, "h - h1", 61, 62},
        {"T3 top over the middle part", 7, 600, 500, 100, 50, 300, 439, 0, twee, "h - h2", 61, 62},
        {"U1 bottom under the slot", 11, 600, 500, 200, 439, 0, 0, 1, twee, "h - h1", 61, 62},
        {"U3 top over the side slot", 13, 600, 500, 200, 378, 0, 0, 0, twee, "(h - h1) / 2", 61, 62},
        {"U3 top over the side slot", 13, 600, 500, 200, 376, 0, 0, 0, twee, "", 0, 0},
        {"box top slab", 15, 600, 500, 100, 61, 100, 100, 0, twee, "h1", 61, 62},
        {"box bottom slab", 15, 600, 500, 100, 100, 100, 61, 1, twee, "h2", 61, 62},
        {"I flanges", 16, 600, 500, 200, 378, 200, 300, 1, twee, "(h - h1) / 2", 61, 62},
        {"Z1 top flange", 18, 600, 500, 200, 439, 200, 300, 0, twee, "h - h1", 61, 62},
        {"B1 top over the haunch", 22, 600, 500, 100, 439, 100, 0, 0, twee, "h - h1", 61, 62},
        {"I2 top flange", 25, 600, 500, 150, 61, 150, 100, 0, twee, "h1", 61, 62},
    };
    for (const auto& c : cases)
    {
        Made m(Shape(c.vorm, c.B, c.H, c.B1, c.H1, c.H2, c.B2));
        ASSERT_TRUE(m.ok) << c.naam;
        RoomShortage tekort;
        const bool past = *c.maat == '\0';
        EXPECT_EQ(past ? 1 : 0, m.calc.CheckBarRoom(c.face, c.combinatie, &tekort)) << c.naam;
        EXPECT_STREQ(c.maat, tekort.maat) << c.naam;
        EXPECT_EQ(c.waarde, tekort.waarde) << c.naam;
        EXPECT_EQ(c.minimum, tekort.minimum) << c.naam;
    }
}

// The rule against the outline itself, for every shape and face: along vertical lines through the face's
// bands, the concrete under the face ends at an underside (not the other face) no nearer than the rule
// says. With the face's cover set so that 2Ø12 needs just that least depth (cover + 8 + 12 + cnom 17), the
// bars fit; 1 mm more and they are refused, the dimension named no thicker than the outline. The chamfers of
// A1 and A2 count with their least depth, at the section's edge, where the band begins a side cover in: there
// the rule asks a little more than the outline.
TEST(Setup, BarRoomFollowsTheOutlineOfEveryShape)
{
    const double H = 600;
    for (int vorm = 1; vorm <= VORM_I2; ++vorm)
        for (int R = 0; R < 2; ++R)
        {
            const CalculationInput in = Shape(vorm, 900, 600, 150, 250, 200, 200);
            Made m(in);
            ASSERT_TRUE(m.ok) << vorm;
            const CContour& c = m.calc.GetBuitenContour();
            std::vector<double> begin, eind;
            m.calc.GetLayerRanges(R, begin, eind);
            // The depth of the concrete under the face at x, or 0 where it reaches the other face.
            auto diepte = [&](double x)
            {
                const size_t n = c.size();
                auto zelfde = [](const ContourPunt& p, const ContourPunt& q)
                { return p.x == q.x && p.y == q.y; };
                std::vector<double> ys;
                for (size_t i = 0; i < n; ++i)
                {
                    const ContourPunt &a = c[i], &b = c[(i + 1) % n];
                    // the hollow's slit runs there and back: no surface
                    bool spleet = false;
                    for (size_t j = 0; j < n; ++j)
                        spleet = spleet || (zelfde(c[j], b) && zelfde(c[(j + 1) % n], a));
                    if (!spleet && (a.x < x) != (b.x < x))
                        ys.push_back(a.y + (x - a.x) * (b.y - a.y) / (b.x - a.x));
                }
                std::sort(ys.begin(), ys.end());
                if (ys.size() < 2)
                    return 0.0;
                const double t = R == 0 ? H - ys[ys.size() - 2] : ys[1];
                return t < H - 1e-9 ? t : 0.0;
            };
            double minst = HUGE_VAL;
            for (size_t i = 0; i < begin.size(); ++i)
            {
                std::vector<double> xs = {begin[i] + 1e-3, eind[i] - 1e-3};
                for (const ContourPunt& p : c)
                    for (const double dx : {-1e-3, 1e-3})
                        if (p.x + dx > begin[i] && p.x + dx < eind[i])
                            xs.push_back(p.x + dx);
                for (const double x : xs)
                    if (const double t = diepte(x); t > 0.0)
                        minst = std::min(minst, t);
            }
            if (minst == HUGE_VAL)
            {
                EXPECT_EQ(1, m.calc.CheckBarRoom(R, Comb(2, 12))) << vorm << " " << R;
                continue;
            }
            for (const int extra : {0, 1})
            {
                CalculationInput dik = in;
                dik.dekkingBeugel[R] = static_cast<int>(std::lround(minst)) - 37 + extra;
                Made n(dik);
                RoomShortage tekort;
                const bool schuin = vorm == VORM_A1 || vorm == VORM_A2;
                if (extra == 0 && !schuin)
                {
                    EXPECT_EQ(1, n.calc.CheckBarRoom(R, Comb(2, 12), &tekort)) << vorm << " " << R;
                }
                if (extra == 1)
                {
                    EXPECT_EQ(0, n.calc.CheckBarRoom(R, Comb(2, 12), &tekort)) << vorm << " " << R;
                    const double deler = tekort.minimum / (minst + extra);
                    EXPECT_LE(tekort.waarde / std::round(deler), minst + 1e-9) << vorm << " " << R;
                }
            }
        }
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
        {12, 400, 600, 100, 200, 0, 0, 0, 1, {{33, 117}, {283, 367}}}, // U2's slot is b1 wide, whatever b2
                                                                       // holds
        {12, 400, 600, 100, 200, 250, 0, 0, 1, {{33, 117}, {283, 367}}},
        {12, 400, 600, 100, 200, 0, 0, 0, 0, {{33, 367}}},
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
    Norm norm(NORM_EC_CEN);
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
    Norm norm(NORM_EC_CEN);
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
