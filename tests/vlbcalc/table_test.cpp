// The table: faces, rows and remarks, section-wide results, bars, shear and details; the life cycle.
#include "fixture.h"

#include <gtest/gtest.h>
#include <krbet/bars.h>
#include <krbet/cracking.h>
#include <krlib/msgbox.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <limits>
#include <numbers>
#include <tuple>
#include <utility>

using namespace vlbcalc_test;

namespace
{
using Combs = std::vector<structWapeningCombinatie>;

// A calculation over given lists.
struct Calc
{
    explicit Calc(const CalculationInput& in, const Combs& top = {}, const Combs& bottom = {}) : norm(in.norm)
    {
        for (const structWapeningCombinatie& c : top)
            lists[0].Add(c);
        for (const structWapeningCombinatie& c : bottom)
            lists[1].Add(c);
        calc.ReadInput(in);
        calc.SetCombinaties(0, &lists[0]);
        calc.SetCombinaties(1, &lists[1]);
        result = calc.CalculateTable();
    }
    Norm norm;
    CWapeningCombinatieArray lists[2];
    CBetonRekenen calc;
    CBerekeningResultaat result;
};

Combs List(std::initializer_list<structWapeningCombinatie> items)
{
    return Combs(items);
}

structWapeningCombinatie Detail(structWapeningCombinatie c, int buiging = 1)
{
    c.detail = 1;
    c.buiging = buiging;
    return c;
}

// A refused project's result: its input and the covers as read (those a calculation of the input alone
// gives), nothing computed.
void ExpectRefused(const Calc& r, const CalculationInput& in, const char* name)
{
    ASSERT_TRUE(r.result) << name;
    const structBerekeningResultaat& res = *r.result;
    EXPECT_FALSE(res.berekend) << name;
    const CalculationInput& kept = res.invoer;
    EXPECT_EQ(std::tie(in.vorm, in.breedte, in.hoogte, in.breedte1, in.hoogte1, in.hoogte2, in.breedte2,
                       in.betonKwaliteit, in.staalSoort, in.bovenSelectie, in.onderSelectie,
                       in.geometrieFout),
              std::tie(kept.vorm, kept.breedte, kept.hoogte, kept.breedte1, kept.hoogte1, kept.hoogte2,
                       kept.breedte2, kept.betonKwaliteit, kept.staalSoort, kept.bovenSelectie,
                       kept.onderSelectie, kept.geometrieFout))
        << name;
    EXPECT_STREQ(in.staalSoortBeugel, kept.staalSoortBeugel) << name;
    EXPECT_STREQ(in.invoerFout, kept.invoerFout) << name;
    CBetonRekenen alone;
    alone.ReadInput(in);
    const structDekkingen covers = alone.MinimumCovers();
    for (int face = 0; face < 2; ++face)
    {
        EXPECT_EQ(in.vlak[face].diameters, kept.vlak[face].diameters) << name;
        for (const auto& [expected, got] : {std::pair(covers.klein[face], res.dekkingen.klein[face]),
                                            std::pair(covers.groot[face], res.dekkingen.groot[face])})
        {
            EXPECT_GT(got.staaf.dCnom, 0.0) << name;
            EXPECT_EQ(expected.staaf.dDiameter, got.staaf.dDiameter) << name;
            EXPECT_EQ(expected.staaf.dCminDur, got.staaf.dCminDur) << name;
            EXPECT_EQ(expected.staaf.dCnom, got.staaf.dCnom) << name;
            EXPECT_EQ(expected.beugel.dCnom, got.beugel.dCnom) << name;
        }
        EXPECT_TRUE(res.regels[face].empty()) << name;
        EXPECT_TRUE(res.leegReden[face].IsEmpty()) << name;
        EXPECT_TRUE(res.geweigerd[face].empty()) << name;
        EXPECT_EQ(0, res.opmerkingBits[face]) << name;
    }
    for (const std::vector<structDetail>& details : res.details)
        EXPECT_TRUE(details.empty()) << name;
    EXPECT_TRUE(res.buitenContour.empty() && res.laagContour.empty() && res.lagen.empty()) << name;
    EXPECT_TRUE(res.afschuiving.beugels.empty() && res.afschuiving.afschuifContouren.empty()) << name;
}
} // namespace

TEST(Table, OnlyTheRequestedFacesAndMarkedCombinations)
{
    CalculationInput in = Beam();
    in.onderSelectie = 0;
    structWapeningCombinatie unmarked = Comb(4, 16);
    unmarked.buiging = 0;
    Calc r(in, List({Comb(3, 16), Detail(Comb(2, 20), 0), unmarked}), List({Detail(Comb(3, 16))}));
    ASSERT_TRUE(r.result);
    // Top: one row, the detail-only combination has its two details but no row.
    ASSERT_EQ(1u, r.result->regels[0].size());
    EXPECT_STREQ("3\xD8"
                 "16  ",
                 r.result->regels[0][0].laag1);
    EXPECT_EQ(1u, r.result->details[0].size());
    EXPECT_EQ(1u, r.result->details[1].size());
    EXPECT_STREQ("2\xD8"
                 "20  ",
                 r.result->details[0][0].laag1);
    // The bottom face was not requested: nothing, though its list holds a marked detail.
    EXPECT_TRUE(r.result->regels[1].empty());
    EXPECT_TRUE(r.result->details[2].empty());
    EXPECT_TRUE(r.result->details[3].empty());
    EXPECT_EQ(0, r.result->opmerkingBits[1]);
}

TEST(Table, SectionThatCannotBeComputedStopsWithItsMessage)
{
    const struct
    {
        const char* name;
        std::function<void(CalculationInput&)> change;
        const char* text;
    } cases[] = {
        {"geometry error", [](CalculationInput& in) { in.geometrieFout = 1; },
         "The program was unable to create the concrete cross section.\rCheck your input."},
        {"unknown grade", [](CalculationInput& in) { in.betonKwaliteit = 200; },
         "The program was unable to create the concrete cross section.\rCheck your input."},
        // The dimension and its least value: the side covers and stirrups 2 x (25 + 8) and a band of 10.
        {"no room for a layer",
         [](CalculationInput& in)
         {
             in.vorm = 1;
             in.breedte1 = 225;
             in.hoogte1 = 200;
         },
         "The program was unable to create the concrete cross section.\rCheck your input.\nb - b1 = 75 mm "
         "leaves no room for the reinforcement within the covers: it must be at least 76 mm."},
        // A T-beam's web 900 - 325 - 500 = 75 wide: the side covers 2 x (25 + 8) and a band of 10.
        {"a web without room for its covers",
         [](CalculationInput& in)
         {
             in.vorm = 5;
             in.breedte = 900;
             in.hoogte = 550;
             in.breedte1 = 325;
             in.hoogte1 = 400;
             in.hoogte2 = 500;
             in.breedte2 = 400;
         },
         "The program was unable to create the concrete cross section.\rCheck your input.\nb - b1 - b2 = 75 "
         "mm leaves no room for the reinforcement within the covers: it must be at least 76 mm."},
        {"steel grade without strength", [](CalculationInput& in) { in.staalSoort = 10; },
         "The program was unable to create the concrete cross section.\rCheck your input."},
        {"stirrup steel that is no number", [](CalculationInput& in) { in.staalSoortBeugel = "abc"; },
         "The program was unable to create the concrete cross section.\rCheck your input."},
        {"no face selected",
         [](CalculationInput& in)
         {
             in.bovenSelectie = 0;
             in.onderSelectie = 0;
         },
         "There is no selection of combinations."},
    };
    for (const auto& c : cases)
    {
        CalculationInput in = Beam();
        c.change(in);
        krlib::MessageBoxRecorder boxes;
        Calc r(in, List({Comb(3, 16)}), List({Comb(3, 16)}));
        ExpectRefused(r, in, c.name);
        ASSERT_EQ(1u, boxes.Boxes().size()) << c.name;
        EXPECT_EQ(c.text, boxes.Boxes()[0].text) << c.name;
        EXPECT_EQ(" Error", boxes.Boxes()[0].caption) << c.name;
        EXPECT_EQ(MB_ICONERROR, boxes.Boxes()[0].type) << c.name;
    }
}

TEST(Table, AProjectOutsideItsRangesIsNotCalculated)
{
    CalculationInput in = Beam();
    in.invoerFout = "Height h must lie between 50 and 10000 mm.";
    krlib::MessageBoxRecorder boxes;
    Calc r(in, List({Comb(3, 16)}), List({Comb(3, 16)}));
    ExpectRefused(r, in, "outside its range");
    ASSERT_EQ(1u, boxes.Boxes().size());
    EXPECT_EQ(
        "The program was unable to create the concrete cross section.\rCheck your input.\nHeight h must "
        "lie between 50 and 10000 mm.",
        boxes.Boxes()[0].text);
}

TEST(Table, AFaceWithoutCombinationsSaysWhatLeavesNone)
{
    // The top face's list as the combinations page makes it of this input: empty; the bottom one is not
    // asked for.
    const int all = []
    {
        CalculationInput in = Beam();
        return static_cast<int>(Generate(in).face[0]->GetSize());
    }();
    ASSERT_GT(all, 0);
    const std::string empty = "The table of the top face is empty: ";
    const struct
    {
        std::function<void(CalculationInput&)> make;
        std::string reason;
    } cases[] = {
        {[](CalculationInput& in) { in.vlak[0].diameters.clear(); },
         "the diameters or c-to-c distances of this face are empty (tab Reinforcement)."},
        // 300 - 2 x (25 + 8) = 234 mm between the stirrups: two bars of 8 with 500 mm between them need 516.
        {[](CalculationInput& in) { in.vlak[0].tussenruimte = 500; },
         "in the 234 mm left between the side covers and the stirrups no two bars \xD8"
         "8 fit at the minimum spacing of 500 mm."},
        {[](CalculationInput& in) { in.zijDekking = 120; },
         "in the 44 mm left between the side covers and the stirrups no two bars \xD8"
         "8 fit at the minimum spacing of 30 mm."},
        // U1's legs of 76 (the least the room rule lets: 4 x 33 + 20 = 152 for both) keep 76 - 66 = 10 mm
        // between their stirrups.
        {[](CalculationInput& in)
         {
             in.vorm = 11;
             in.breedte1 = 300 - 152;
             in.hoogte1 = 200;
             in.vlak[0].diameters = {12, 16};
         },
         "in the 10 mm left in each leg between its side covers and stirrups no bar \xD8"
         "12 fits."},
        {[](CalculationInput& in)
         {
             in.filter.toepassen = 1;
             in.filter.minMuSelectie = 1;
             in.filter.minMu = 1e5;
         },
         "the filter leaves none of the " + std::to_string(all) + " combinations of this face (Filter)."},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.reason);
        CalculationInput in = Beam();
        in.onderSelectie = 0;
        c.make(in);
        krlib::MessageBoxRecorder boxes;
        Calc r(in);
        ASSERT_TRUE(r.result);
        EXPECT_EQ(std::string(r.result->leegReden[0]), empty + c.reason);
        ASSERT_EQ(boxes.Boxes().size(), 1u);
        EXPECT_EQ(boxes.Boxes()[0].text, empty + c.reason) << "the only message";
    }
}

TEST(Table, AnEmptyTableOfARequestedFaceSaysWhy)
{
    structWapeningCombinatie detailOnly = Detail(Comb(3, 16), 0);
    const structWapeningCombinatie tooMany = Comb(7, 16); // 27.6 mm clear < 36.5
    const struct
    {
        Combs top, bottom;
        int bottomRequested;
        const char *topReason, *bottomReason;
    } cases[] = {
        {List({tooMany, tooMany}),
         {},
         1,
         "The table of the top face is empty: no combination meets the detailing requirements (2 marked for "
         "the "
         "table).",
         "The table of the bottom face is empty: there are no combinations for this face (tab "
         "Combinations)."},
        {List({detailOnly}), List({Comb(3, 16)}), 1,
         "The table of the top face is empty: no combination of this face is marked for the table.", ""},
        {List({Comb(3, 16)}), {}, 0, "", ""}, // the bottom face was not asked for
    };
    for (const auto& c : cases)
    {
        CalculationInput in = Beam();
        in.onderSelectie = c.bottomRequested;
        krlib::MessageBoxRecorder boxes;
        Calc r(in, c.top, c.bottom);
        ASSERT_TRUE(r.result) << c.topReason;
        EXPECT_STREQ(c.topReason, r.result->leegReden[0]);
        EXPECT_STREQ(c.bottomReason, r.result->leegReden[1]);
        std::string told = c.topReason;
        if (*c.bottomReason != '\0')
            told += (told.empty() ? "" : "\n") + std::string(c.bottomReason);
        if (told.empty())
            EXPECT_TRUE(boxes.Boxes().empty());
        else
        {
            ASSERT_EQ(1u, boxes.Boxes().size()) << told;
            EXPECT_EQ(told, boxes.Boxes()[0].text);
            EXPECT_EQ("Warning", boxes.Boxes()[0].caption);
        }
        EXPECT_FALSE(r.result->regels[1].empty() && r.result->leegReden[1].IsEmpty() && c.bottomRequested)
            << "a requested face has rows or its reason";
    }
}

// A T-beam's top bars lie over the whole flange, the outer ones in the overhangs: a combination is computed
// only where they lie within the flange with the top cover above and the bottom face's nominal cover below.
// T1 900 x 550, b1 = b2 = 300, C30/37, Dutch annex, XC1: cnom of a Ø32 = max(32, cmin,dur 10) + 5 = 37.
// - fits: flange 150, covers 30/25, stirrups Ø8: 30 + 8 + 32 = 70, and 37 below: 107 <= 150;
// - sticks out: flange 68, covers 31/15, Ø6: 31 + 6 + 32 = 69 > 68, the overhang bars 1 mm out of the
//   concrete (printed before with MRd 527.8 kNm): 69 + 37 = 106 asked;
// - loses its underside cover: flange 100, covers 40/25, Ø8: 40 + 8 + 32 = 80 leaves 20 < 37: 117 asked;
// - a flange of 50 with covers 25/25, Ø8 holds no bar of the top face (Ø8 needs 33 + 8 + 15 = 56): the
//   calculation goes on, 4Ø32 asks 33 + 32 + 37 = 102.
// A refused combination is named, not computed; the bottom face's 4Ø16 lie in the web and are computed.
TEST(Table, BarsOfAFlangeLieWithinItWithTheirCovers)
{
    const struct
    {
        int flens, boven, onder;
        double beugel;
        const char* geweigerd;
    } cases[] = {
        {150, 30, 25, 8, ""},
        {68, 31, 15, 6,
         "Top face, 4\xD8"
         "32: not computed, its bars do not lie within the concrete with their covers: h - h1 = 68 mm, it "
         "must be at least 106 mm."},
        {100, 40, 25, 8,
         "Top face, 4\xD8"
         "32: not computed, its bars do not lie within the concrete with their covers: h - h1 = 100 mm, it "
         "must be at least 117 mm."},
        {50, 25, 25, 8,
         "Top face, 4\xD8"
         "32: not computed, its bars do not lie within the concrete with their covers: h - h1 = 50 mm, it "
         "must be at least 102 mm."},
    };
    for (const auto& c : cases)
    {
        CalculationInput in = Beam();
        in.vorm = 5;
        in.breedte = 900;
        in.hoogte = 550;
        in.breedte1 = in.hoogte2 = 300;
        in.hoogte1 = in.breedte2 = 550 - c.flens;
        in.dekkingBeugel[0] = c.boven;
        in.dekkingBeugel[1] = c.onder;
        in.beugelDiameter = c.beugel;
        InitCoverRecords(in);
        krlib::MessageBoxRecorder boxes;
        Calc r(in, List({Detail(Comb(4, 32))}), List({Comb(4, 16)}));
        ASSERT_TRUE(r.result) << c.flens;
        const bool past = *c.geweigerd == '\0';
        EXPECT_EQ(past ? 1u : 0u, r.result->regels[0].size()) << c.flens;
        EXPECT_EQ(past ? 1u : 0u, r.result->details[0].size()) << c.flens;
        EXPECT_EQ(1u, r.result->regels[1].size()) << c.flens;
        if (past)
        {
            EXPECT_TRUE(r.result->geweigerd[0].empty());
            EXPECT_TRUE(boxes.Boxes().empty());
            continue;
        }
        ASSERT_EQ(1u, r.result->geweigerd[0].size()) << c.flens;
        EXPECT_STREQ(c.geweigerd, r.result->geweigerd[0][0]);
        EXPECT_TRUE(r.result->geweigerd[1].empty());
        EXPECT_STREQ(
            "The table of the top face is empty: no marked combination lies within the concrete with "
            "its covers (1 marked for the table).",
            r.result->leegReden[0]);
        // Told once, then the empty table.
        ASSERT_EQ(2u, boxes.Boxes().size()) << c.flens;
        EXPECT_EQ(c.geweigerd, boxes.Boxes()[0].text);
        EXPECT_EQ("Warning", boxes.Boxes()[0].caption);
        EXPECT_EQ(MB_ICONWARNING, boxes.Boxes()[0].type);
    }
}

// A 2nd layer keeps from the 1st the clear distance of bars of one layer, max(k1 Ø, dg + k2, 20) (EN 1992-1-1
// 8.2(2), k1 = 1, k2 = 5 mm): layer 1 lies on the stirrups, layer 2's centres the layer distance a beyond
// those of layer 1's first group, so the clear distance is a + Ø1/2 - Ø1,max - Ø2,max/2.
// - 4Ø12 / 2Ø12, dg 31.5: a - 12 >= 36.5, so a >= 48.5 (at 10 mm the layers were computed overlapping:
//   d 452.7 for the 439.3 of 50 mm);
// - 3Ø16 + 2Ø25 / 2Ø20 at 50: 50 + 8 - 25 - 10 = 23 < 36.5, a >= 63.5;
// - dg 16 asks max(12, 21, 20) = 21 of Ø12, a >= 33; Ø32 asks k1 Ø = 32, a >= 64.
// A stored combination that does not keep it is named under its table, not computed.
TEST(Table, ASecondLayerKeepsTheClearDistanceOfBarsFromTheFirst)
{
    const struct
    {
        double a, dg;
        structWapeningCombinatie c;
        double least;
        const char* geweigerd;
    } cases[] = {
        {50, 31.5, Comb(4, 12, 0, 0, 2, 12), 48.5, ""},
        {48.5, 31.5, Comb(4, 12, 0, 0, 2, 12), 48.5, ""},
        {10, 31.5, Comb(4, 12, 0, 0, 2, 12), 48.5,
         "Bottom face, 4\xD8"
         "12 / 2\xD8"
         "12: not computed, its 2nd layer lies closer to the 1st than the clear distance of bars (EN "
         "1992-1-1 "
         "8.2(2)): the c-to-c distance between the layers is 10 mm, it must be at least 49 mm."},
        {50, 31.5, Comb(3, 16, 2, 25, 2, 20), 63.5,
         "Bottom face, 3\xD8"
         "16   + 2\xD8"
         "25 / 2\xD8"
         "20: not computed, its 2nd layer lies closer to the 1st than the clear distance of bars (EN "
         "1992-1-1 "
         "8.2(2)): the c-to-c distance between the layers is 50 mm, it must be at least 64 mm."},
        {33, 16, Comb(4, 12, 0, 0, 2, 12), 33, ""},
        {64, 16, Comb(2, 32, 0, 0, 2, 32), 64, ""},
        {63, 16, Comb(2, 32, 0, 0, 2, 32), 64,
         "Bottom face, 2\xD8"
         "32 / 2\xD8"
         "32: not computed, its 2nd layer lies closer to the 1st than the clear distance of bars (EN "
         "1992-1-1 "
         "8.2(2)): the c-to-c distance between the layers is 63 mm, it must be at least 64 mm."},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.a);
        CalculationInput in = Beam();
        in.hoogte = 600;
        in.vlak[1].wap2eLaag = 1;
        in.vlak[1].afstandTussenLagen = c.a;
        in.grootsteKorrel = c.dg;
        InitCoverRecords(in);
        krlib::MessageBoxRecorder boxes;
        Calc r(in, {}, List({Detail(c.c), Comb(4, 12)}));
        ASSERT_TRUE(r.result);
        const double d1Max = std::max(c.c.diameter1, c.c.diameter1b);
        EXPECT_DOUBLE_EQ(c.least, r.calc.LeastLayerDistance(c.c.diameter1, d1Max, c.c.diameter2));
        const bool past = *c.geweigerd == '\0';
        EXPECT_EQ(past ? 2u : 1u, r.result->regels[1].size());
        EXPECT_EQ(past ? 1u : 0u, r.result->details[2].size()) << "the bottom face's strength details";
        if (past)
        {
            EXPECT_TRUE(r.result->geweigerd[1].empty());
            continue;
        }
        ASSERT_EQ(1u, r.result->geweigerd[1].size());
        EXPECT_STREQ(c.geweigerd, r.result->geweigerd[1][0]);
        ASSERT_FALSE(boxes.Boxes().empty());
        EXPECT_EQ(c.geweigerd, boxes.Boxes()[0].text);
    }

    // Every marked combination refused so: the empty table says why.
    CalculationInput in = Beam();
    in.vlak[1].wap2eLaag = 1;
    in.vlak[1].afstandTussenLagen = 10;
    krlib::MessageBoxRecorder boxes;
    Calc r(in, {}, List({Comb(4, 12, 0, 0, 2, 12)}));
    ASSERT_TRUE(r.result);
    EXPECT_STREQ(
        "The table of the bottom face is empty: no marked combination lies within the concrete with its "
        "covers and its 2nd layer at the clear distance of bars from the 1st (1 marked for the table).",
        r.result->leegReden[1]);
}

TEST(Table, RemarksInTheirOrderWithTheFaceBits)
{
    Norm norm(NORM_EC_NL);
    CBetonRekenen calc;
    calc.ReadInput(Beam()); // stirrup cover 25
    structBerekeningResultaat r;
    r.kxMax = 0.5;
    structWapeningCombinatie c = Comb(3, 16);
    c.past = 0;
    CombinatieWaarden w;
    w.status = KRBET_STATUS_ASMIN_NL;
    w.kx = 0.6;
    w.cNom = 35; // the bars lie at 25 + 8 = 33
    w.melding101 = 1;
    calc.AddRow(r, 1, c, w);
    EXPECT_STREQ("7,2,3,4,101", r.regels[1][0].opmerkingen);
    EXPECT_EQ(0x40 | 0x02 | 0x04 | 0x08, r.opmerkingBits[1]);
    EXPECT_EQ(0, r.opmerkingBits[0]);

    const struct
    {
        int status;
        const char* text;
        int bits;
    } statuses[] = {{KRBET_STATUS_GEEN_EVENWICHT, "5", 0x10},
                    {KRBET_STATUS_MCR_NL, "6", 0x20},
                    {KRBET_STATUS_MCR_EN, "6", 0x20},
                    {KRBET_STATUS_ASMIN_EN, "7", 0x40},
                    {KRBET_STATUS_OK, "", 0},
                    {KRBET_STATUS_ONGELDIGE_INVOER, "", 0}};
    for (const auto& s : statuses)
    {
        structBerekeningResultaat one;
        one.kxMax = 0.5;
        CombinatieWaarden v;
        v.status = s.status;
        v.cNom = 25; // not above the stirrup cover
        calc.AddRow(one, 0, Comb(3, 16), v);
        EXPECT_STREQ(s.text, one.regels[0][0].opmerkingen) << s.status;
        EXPECT_EQ(s.bits, one.opmerkingBits[0]) << s.status;
    }
}

TEST(Table, CombinationThatDoesNotFit)
{
    CalculationInput in = Beam();
    structWapeningCombinatie tooMany = Comb(7, 16); // 27.6 mm clear < 36.5
    tooMany.past = 1;
    {
        Calc r(in, {}, List({tooMany, Comb(3, 16)}));
        ASSERT_TRUE(r.result);
        ASSERT_EQ(1u, r.result->regels[1].size()); // left out under the detailing rules
        EXPECT_EQ(0, r.result->opmerkingBits[1] & 0x08);
    }
    in.detailleringsEisen = 0;
    Calc r(in, {}, List({tooMany}));
    ASSERT_TRUE(r.result);
    ASSERT_EQ(1u, r.result->regels[1].size());
    EXPECT_NE(std::string::npos, std::string(r.result->regels[1][0].opmerkingen).find('4'));
    EXPECT_EQ(0x08, r.result->opmerkingBits[1] & 0x08);
    // The verdict is the calculation's: the page's list is left as it was.
    EXPECT_EQ(1, r.lists[1][0].past);
}

// Rows of a face in two legs, each leg 124 mm between its stirrups: U2's 8Ø20 (four in a leg, 14.7 mm
// clear) and 7Ø16 (20 mm) and U1's top 6Ø20 (14 mm beside the casting gap) keep not the 21 mm of 8.2(2).
TEST(Table, RowsOfAFaceInTwoLegsThatDoNotFit)
{
    const struct
    {
        int vorm, face;
        Combs rows;
        std::vector<int> past; // per row
    } cases[] = {
        {12, 1, List({Comb(6, 20), Comb(8, 20), Comb(7, 16), Comb(4, 16, 2, 12)}), {1, 0, 0, 1}},
        {11, 0, List({Comb(4, 20), Comb(6, 20), Comb(6, 16)}), {1, 0, 1}},
    };
    for (const auto& c : cases)
    {
        for (const int eisen : {1, 0})
        {
            SCOPED_TRACE(testing::Message() << "shape " << c.vorm << " detailing " << eisen);
            CalculationInput in = USection(c.vorm);
            in.detailleringsEisen = eisen;
            Calc r(in, c.face == 0 ? c.rows : Combs{}, c.face == 1 ? c.rows : Combs{});
            ASSERT_TRUE(r.result);
            // The rows in their order: those that fit, and with the detailing requirements off those that do
            // not, with remark 4.
            std::vector<std::pair<std::string, bool>> expected, got;
            for (size_t i = 0; i < c.rows.size(); ++i)
            {
                CString laag1, laag2;
                r.calc.GetCombinationTexts(c.rows[i], laag1, laag2);
                if (eisen == 0 || c.past[i])
                    expected.emplace_back(laag1.GetString(), !c.past[i]);
            }
            for (const structUitvoerRegel& regel : r.result->regels[c.face])
                got.emplace_back(regel.laag1.GetString(),
                                 std::string(regel.opmerkingen).find('4') != std::string::npos);
            EXPECT_EQ(expected, got);
            EXPECT_EQ(eisen == 0 ? 0x08 : 0, r.result->opmerkingBits[c.face] & 0x08);
        }
    }
}

TEST(Table, MinimumReinforcementStatusReadsTheReducedDiagram)
{
    Norm norm(NORM_EC_NL);
    CBetonRekenen calc;
    calc.ReadInput(Beam());
    ASSERT_TRUE(calc.CreateSection(0, 0, 500, 300, 0, 0, 0, 0, 0, 30, 30));
    ASSERT_TRUE(calc.CreateLongitudinalSteel(5));
    ASSERT_TRUE(calc.CreateShearSteel(500));
    // 2Ø8: MRd of about 17 kNm lies below Mcr = 36 kNm.
    const CombinatieWaarden w = calc.ComputeCombination(Comb(2, 8), 1);
    ASSERT_EQ(KRBET_STATUS_MCR_NL, w.status);
    const KRBET_MNK_DIAGRAM& d5 = calc.GetDoorsnede()->diagrammen[MNK_UGT_MINIMUMWAPENING];
    const KRBET_MNK_DIAGRAM& d0 = calc.GetDoorsnede()->diagrammen[MNK_UGT];
    ASSERT_GT(d5.nPunten, 0);
    ASSERT_GT(d0.nPunten, 0);
    EXPECT_DOUBLE_EQ(d5.pPunten[0].xu / d5.pPunten[0].d, w.kx);
    EXPECT_NE(d0.pPunten[0].xu / d0.pPunten[0].d, w.kx);
    EXPECT_DOUBLE_EQ(w.As / (d5.pPunten[0].d * 300) * 100, w.ratio);
}

TEST(Table, BottomFacePointIsReadFromAComputedDiagram)
{
    Norm norm(NORM_EC_NL);
    CBetonRekenen calc;
    calc.ReadInput(Beam());
    ASSERT_TRUE(calc.CreateSection(0, 0, 500, 300, 0, 0, 0, 0, 0, 30, 30));
    ASSERT_TRUE(calc.CreateLongitudinalSteel(5));
    ASSERT_TRUE(calc.SetBeamBars(Comb(3, 16), 1));
    // Setting the bars cleared the diagrams; reading the bottom point computes diagram 0 first.
    ASSERT_EQ(0, calc.GetDoorsnede()->diagrammen[MNK_UGT].nPunten);
    const double kx = calc.GetKx(1, 0);
    EXPECT_GT(calc.GetDoorsnede()->diagrammen[MNK_UGT].nPunten, 0);
    EXPECT_GT(kx, 0.05);
    EXPECT_LT(kx, 0.3);
}

TEST(Table, SectionWideResultsDoNotDependOnTheCombinationComputedLast)
{
    CalculationInput in = Beam();
    Calc a(in, List({Comb(2, 8)}), List({Comb(2, 8), Comb(4, 25)}));
    Calc b(in, List({Comb(4, 25)}), List({Comb(4, 25), Comb(2, 8)}));
    in.onderSelectie = 0;
    Calc c(in, List({Comb(2, 8)}), {});
    for (const Calc* r : {&a, &b, &c})
        ASSERT_TRUE(r->result);
    for (const Calc* r : {&b, &c})
    {
        EXPECT_EQ(a.result->McrBoven, r->result->McrBoven);
        EXPECT_EQ(a.result->McrOnder, r->result->McrOnder);
        EXPECT_EQ(a.result->wapRes.dAsMin, r->result->wapRes.dAsMin);
    }
    // By hand, the gross rectangle 300 x 500, C30/37: fctm = 0.30 fck^(2/3) = 2.896 N/mm2,
    // W = 300 500^2 / 6 = 12.5e6 mm3: Mcr = 36.2 kNm, the top face in tension positive.
    EXPECT_NEAR(36.2, a.result->McrBoven, 0.05);
    EXPECT_NEAR(-36.2, a.result->McrOnder, 0.05);
    // 7.3.2: kc 0.4, k = 1 - 0.35 (500 - 300) / 500 = 0.86, Act = 300 x 250, sigma_s = fyk = 500:
    // As,min = 0.4 x 0.86 x 2.896 x 75000 / 500 = 149.4 mm2.
    EXPECT_NEAR(149.4, a.result->wapRes.dAsMin, 0.2);
}

TEST(Table, BarsOfABeamFace)
{
    Norm norm(NORM_EC_NL);
    CalculationInput in = Beam(); // stirrup cover 25, stirrup 8, 234 mm between the stirrups
    in.vlak[1].wap2eLaag = 1;
    in.vlak[1].afstandTussenLagen = 50;
    CBetonRekenen calc;
    calc.ReadInput(in);
    ASSERT_TRUE(calc.CreateSection(0, 0, 500, 300, 0, 0, 0, 0, 0, 30, 30));
    ASSERT_TRUE(calc.CreateLongitudinalSteel(5));
    ASSERT_TRUE(calc.SetBeamBars(Comb(3, 16, 2, 12, 2, 20), 1));
    const BETONDRSN* d = calc.GetDoorsnede();
    ASSERT_EQ(7, d->nLangsWap);
    // Layer 1 at 25 + 8 from the bottom, the centres spread over (234 - 16) / 4 = 54.5 about the middle.
    for (int k = 0; k < 5; ++k)
    {
        const KRBET_LANGSWAPITEM& b = d->pLangsWap[k];
        const double diameter = k < 3 ? 16 : 12;
        EXPECT_DOUBLE_EQ(diameter, b.diameter) << k;
        EXPECT_DOUBLE_EQ(150 + (k - 2) * 54.5, b.x) << k;
        EXPECT_DOUBLE_EQ(33 + diameter / 2, b.y) << k;
        EXPECT_EQ(0, b.iPositie) << k;
    }
    // Layer 2: centres 50 above those of the layer-1 main bars.
    for (int k = 5; k < 7; ++k)
    {
        EXPECT_DOUBLE_EQ(150, d->pLangsWap[k].x);
        EXPECT_DOUBLE_EQ(33 + 8 + 50, d->pLangsWap[k].y);
        EXPECT_EQ(2, d->pLangsWap[k].iPositie);
    }
    // The top face mirrors it.
    ASSERT_TRUE(calc.SetBeamBars(Comb(2, 16), 0));
    EXPECT_DOUBLE_EQ(500 - 33 - 8, d->pLangsWap[0].y);
    EXPECT_EQ(1, d->pLangsWap[0].iPositie);

    // A combination's second layer is laid also where the face's flag is off (a project from a file): the
    // capacity is that of the bars the row's area counts.
    in.vlak[1].wap2eLaag = 0;
    calc.ReadInput(in);
    ASSERT_TRUE(calc.CreateSection(0, 0, 500, 300, 0, 0, 0, 0, 0, 30, 30));
    ASSERT_TRUE(calc.CreateLongitudinalSteel(5));
    calc.SetBeamBars(Comb(3, 16, 0, 0, 2, 20), 1);
    EXPECT_EQ(5, calc.GetDoorsnede()->nLangsWap);
    calc.SetBeamBars(Comb(3, 16), 1);
    EXPECT_EQ(3, calc.GetDoorsnede()->nLangsWap);
}

// The bars of a face in two legs lie in the legs, evenly between each leg's stirrups, never in the slot:
// U2's 3Ø16 + 2Ø12 as 2Ø16 + Ø12 over the 124 mm of the left leg (centres 54 apart about x = 100) and
// Ø16 + Ø12 over the right (108 apart about 500); the 2nd layer's 2Ø20 one in each leg's middle.
TEST(Table, BarsOfAFaceInTwoLegsLieInTheLegs)
{
    for (const int vorm : {12, 11})
    {
        SCOPED_TRACE(vorm);
        const int R = vorm == 12 ? 1 : 0;
        CalculationInput in = USection(vorm);
        Norm norm(in.norm);
        CBetonRekenen calc;
        calc.ReadInput(in);
        ASSERT_TRUE(calc.CreateSection(0, vorm, 1000, 600, 700, 200, 0, 0, 0, 30, 30));
        ASSERT_TRUE(calc.CreateLongitudinalSteel(5));
        ASSERT_TRUE(calc.SetBeamBars(Comb(3, 16, 2, 12, 2, 20), R));
        const BETONDRSN* d = calc.GetDoorsnede();
        ASSERT_EQ(7, d->nLangsWap);
        const double x[] = {46, 100, 154, 446, 554, 100, 500}, diameter[] = {16, 16, 12, 16, 12, 20, 20};
        for (int k = 0; k < 7; ++k)
        {
            EXPECT_DOUBLE_EQ(x[k], d->pLangsWap[k].x) << k;
            EXPECT_DOUBLE_EQ(diameter[k], d->pLangsWap[k].diameter) << k;
        }
    }
}

// The pieces of concrete a level runs through, from the outline itself: where its edges cross the level,
// in pairs from the left; pieces that touch (either side of a hollow's slit) are one.
std::vector<std::pair<double, double>> PiecesAt(const CContour& c, double y)
{
    std::vector<double> xs;
    for (size_t i = 0; i < c.size(); ++i)
    {
        const ContourPunt &a = c[i], &b = c[(i + 1) % c.size()];
        if ((a.y <= y) != (b.y <= y))
            xs.push_back(a.x + (y - a.y) * (b.x - a.x) / (b.y - a.y));
    }
    std::sort(xs.begin(), xs.end());
    std::vector<std::pair<double, double>> pieces;
    for (size_t i = 0; i + 1 < xs.size(); i += 2)
    {
        if (!pieces.empty() && xs[i] <= pieces.back().second + 1e-9)
            pieces.back().second = xs[i + 1];
        else
            pieces.emplace_back(xs[i], xs[i + 1]);
    }
    return pieces;
}

// Every shape the geometry page offers, both faces, two and three bars Ø16 in each piece of concrete the
// face runs through (each leg of a face in two): every bar lies within the concrete at its level, and the
// crack checks take as the spacing the centre distance of the bars, (w - 2 (25 + 8) - 16) / (n - 1), w the
// width of the face's piece measured on the outline (1 mm below the top face, at the bottom face): the face
// in whole millimetres, shared by its legs.
TEST(Table, CrackSpacingIsTheCentreDistanceOfTheBarsInTheirConcrete)
{
    // b1 and b2 of two sizes: a web or a flange off the middle by 25 and by 112.5 mm
    for (const auto& [b1, b2] : {std::pair{150, 200}, std::pair{75, 300}})
        for (int vorm = 0; vorm <= VORM_I2; ++vorm)
            for (int R = 0; R < 2; ++R)
                for (const int n : {2, 3})
                {
                    SCOPED_TRACE(testing::Message()
                                 << "shape " << vorm << " face " << R << " n " << n << " b1 " << b1);
                    CalculationInput in = Shape(vorm, 900, 600, b1, 250, b2, 200);
                    in.detailleringsEisen = 0;    // wide apart as they are, the bars are computed
                    in.scheurBerekeningsType = 2; // the detail of a shape keeps the crack check's steps
                    Norm norm(in.norm);
                    CBetonRekenen calc;
                    calc.ReadInput(in);
                    ASSERT_TRUE(calc.CreateSection(0, vorm, 600, 900, 250, b1, 200, b2, 0, 30, 30));
                    ASSERT_TRUE(calc.CreateLongitudinalSteel(5));
                    const auto face = PiecesAt(calc.GetBuitenContour(), R == 0 ? 599.0 : 0.0);
                    ASSERT_FALSE(face.empty());
                    const structWapeningCombinatie c = Comb(n * static_cast<int>(face.size()), 16);
                    ASSERT_TRUE(calc.SetBeamBars(c, R));
                    const BETONDRSN* d = calc.GetDoorsnede();
                    ASSERT_EQ(n * static_cast<int>(face.size()), d->nLangsWap);
                    for (int k = 0; k < d->nLangsWap; ++k)
                    {
                        const KRBET_LANGSWAPITEM& bar = d->pLangsWap[k];
                        const auto at = PiecesAt(calc.GetBuitenContour(), bar.y);
                        EXPECT_TRUE(std::any_of(at.begin(), at.end(),
                                                [&](const auto& p)
                                                { return p.first <= bar.x - 8 && bar.x + 8 <= p.second; }))
                            << "bar " << k << " at " << bar.x;
                    }
                    calc.FreeSection();

                    Calc r(in, R == 0 ? List({Detail(c)}) : Combs{}, R == 1 ? List({Detail(c)}) : Combs{});
                    ASSERT_TRUE(r.result);
                    ASSERT_EQ(1u, r.result->details[R * 2 + 1].size());
                    const KRBET_SCHEUR_TUSSEN* t = r.result->details[R * 2 + 1][0].tussenResultaten.Scheur();
                    ASSERT_NE(nullptr, t);
                    double breedte = 0.0;
                    for (const auto& [begin, end] : face)
                        breedte += end - begin;
                    const double w = std::round(breedte) / static_cast<double>(face.size());
                    EXPECT_NEAR((w - 66 - 16) / (n - 1), t->s, 1e-6);
                }
}

TEST(Table, BarsOfASlabFace)
{
    Norm norm(NORM_EC_NL);
    CalculationInput in = Slab(); // 1000 x 200, stirrup cover 20, distribution bars 8
    CBetonRekenen calc;
    calc.ReadInput(in);
    ASSERT_TRUE(calc.CreateSection(1, 0, 200, 1000, 0, 0, 0, 0, 0, 30, 30));
    ASSERT_TRUE(calc.CreateLongitudinalSteel(5));
    ASSERT_TRUE(calc.SetSlabBars(Comb(150, 12, 150, 10), 1));
    const BETONDRSN* d = calc.GetDoorsnede();
    ASSERT_EQ(4, d->nLangsWap);
    // Together every 75 mm: each group as two items either side of the middle, 1000 / 150 / 2 bars each.
    const double x[] = {462.5, 537.5, 462.5, 537.5}, diameter[] = {12, 12, 10, 10};
    for (int k = 0; k < 4; ++k)
    {
        EXPECT_DOUBLE_EQ(x[k], d->pLangsWap[k].x) << k;
        EXPECT_DOUBLE_EQ(diameter[k], d->pLangsWap[k].diameter) << k;
        EXPECT_DOUBLE_EQ(1000.0 / 150 / 2, d->pLangsWap[k].dAantal) << k;
        EXPECT_DOUBLE_EQ(28 + diameter[k] / 2, d->pLangsWap[k].y) << k;
    }
}

TEST(Shear, MinimumShearReinforcementUsesTheStirrupSteel)
{
    for (double Asl : {1256.6, 0.0})
    {
        CalculationInput in = Beam();
        in.staalSoortBeugel = "400"; // the longitudinal steel is B500B
        in.oppLangswapening = Asl;
        Calc r(in, {}, List({Comb(3, 16)}));
        ASSERT_TRUE(r.result);
        // (9.5N): 0.08 sqrt(30) / 400 x 300 x 1000 = 328.6 mm2 per metre, with or without bars in the check.
        EXPECT_NEAR(328.6, r.result->AswMin, 0.1) << Asl;
    }
}

// Without a longitudinal area every value of the block takes the page's effective height, d = 440 (beam 300 x
// 500, C30/37, Dutch annex, cot theta 2.5): k = 1 + sqrt(200 / 440) = 1.6742, rho_l = 0, so vRd,c = vmin =
// 0.035 x 1.6742^1.5 x sqrt(30) = 0.4153 and VRd,c = 300 x 0.4153 x 440 = 54.82 kN; z = 0.9 d = 396 (no bars
// for a lever arm from MRd), VRd,max = 300 x 396 x 0.528 x 20 / (2.5 + 0.4) = 432.6 kN. The block printed
// 0.9 h = 450 and computed vRd,c and z from it.
TEST(Shear, EffectiveHeightAndItsCap)
{
    CalculationInput in = Beam();
    in.oppLangswapening = 0;
    in.posLangswapening = 440;
    Calc a(in);
    ASSERT_TRUE(a.result);
    const structAfschuiving& s = a.result->afschuiving;
    EXPECT_DOUBLE_EQ(440, s.dEffectief);
    EXPECT_NEAR(0.4153, s.vRdc, 1e-4);
    EXPECT_NEAR(54.82e3, s.VRdc, 10);
    EXPECT_DOUBLE_EQ(300 * s.vRdc * 440, s.VRdc);
    EXPECT_NEAR(396, s.hefboomsarm.z, 1e-9);
    EXPECT_EQ(3, s.hefboomsarm.iGebruikt);
    EXPECT_NEAR(432.6e3, s.VRdmax, 100);

    in.posLangswapening = 600; // at or above h: h - 1
    Calc b(in);
    ASSERT_TRUE(b.result);
    EXPECT_DOUBLE_EQ(300 * b.result->afschuiving.vRdc * 499, b.result->afschuiving.VRdc);
    EXPECT_DOUBLE_EQ(300 * b.result->afschuiving.vRdmax * 499, b.result->afschuiving.VRdmax);
}

// A typed effective height gives every value of the block, wherever it lies in its range (33 to 567 mm):
// beam 300 x 600, C35/45, recommended values, Asl 3Ø20 = 942.48 mm2, z from MRd (parabola-rectangle, steel
// with a horizontal branch), cot theta 2.5, stirrups Ø8 at 150 mm. By hand: k = min(1 + sqrt(200 / d), 2),
// rho_l = min(Asl / (bw d), 0.02), vRd,c = 0.12 k (100 rho_l fck)^(1/3) (6.2a, above vmin); z = d - 99/238
// x, x = Asl fyd / (17/21 bw fcd) = 72.31 where the bar yields, at d = 34 elastic at eps_cu2 (x = 27.50);
// vRd,max = (z / d) 0.516 x 23.333 / 2.9 (6.9); vRd,s = Asw / s z fywd cot theta / (bw d) (6.8); every force
// is its stress x bw x d. A d below h / 2 took the bars at h - d: at 34 the block held z 535.9 (MRd) and
// vRd,c 0.51 of d = 566, times bw x 34.
TEST(Shear, EveryValueFromTheTypedEffectiveHeight)
{
    const struct
    {
        double d, vRdc, z, vRdmax;
    } cases[] = {{34, 0.98911, 22.560, 2.75475},
                 {299, 0.72542, 268.920, 3.73406},
                 {301, 0.72273, 270.920, 3.73683},
                 {566, 0.51435, 535.920, 3.93108}};
    for (const auto& c : cases)
    {
        CalculationInput in = Beam();
        in.norm = NORM_EC_CEN;
        in.hoogte = 600;
        in.betonKwaliteit = 35.0;
        in.betonNaam = "C35/45";
        in.typeSpanRekStaal = 1;
        in.oppLangswapening = 3 * 100 * std::numbers::pi;
        in.langswapening = "3\xD8"
                           "20";
        in.posLangswapening = c.d;
        in.beugelAfstanden = {150};
        InitCoverRecords(in);
        Calc r(in);
        ASSERT_TRUE(r.result) << c.d;
        const structAfschuiving& a = r.result->afschuiving;
        const double bd = 300 * c.d;
        EXPECT_DOUBLE_EQ(c.d, a.dEffectief);
        EXPECT_NEAR(c.vRdc, a.vRdc, 1e-5) << c.d;
        EXPECT_DOUBLE_EQ(a.vRdc * bd, a.VRdc) << c.d;
        EXPECT_NEAR(c.z, a.hefboomsarm.z, 2e-3) << c.d;
        EXPECT_EQ(1, a.hefboomsarm.iGebruikt) << c.d;
        EXPECT_NEAR(c.vRdmax, a.vRdmax, 2e-5) << c.d;
        EXPECT_DOUBLE_EQ(a.vRdmax * bd, a.VRdmax) << c.d;
        ASSERT_EQ(1u, a.beugels.size());
        const double cot = 1 / std::tan(21.80141 * std::numbers::pi / 180);
        const double vRds = a.Asw / 150 * a.hefboomsarm.z * 500 / 1.15 * cot / bd;
        EXPECT_NEAR(vRds, a.beugels[0].vRds, 1e-9 * vRds) << c.d;
        EXPECT_DOUBLE_EQ(a.beugels[0].vRds * bd, a.beugels[0].VRds) << c.d;
    }
}

// EN 1992-1-1 gives no rule for vRd,c or vRd,max of a section of two concretes: the calculation takes the
// weaker of the concretes between the compressed top face and the tension bars, d below it, and says so in
// the shear block's messages. Beam 300 x 500 (Dutch annex), Asl 1256.6 mm2 at d = 457, z = 0.9 d, cot theta
// 2.5: k = 1 + sqrt(200 / 457) = 1.66154, rho_l = 0.0091656, vRd,c = 0.12 k (100 rho_l fck)^(1/3) (above
// vmin) and vRd,max = (z / d) nu1 fcd / (cot + tan) = 0.9 x 0.6 (1 - fck / 250) fck / 1.5 / 2.9:
// - C30/37: 0.60180 and 3.27724; a layer of 80 mm C20/25: 0.52572 and 2.28414 (VRd,c 72.1 kN for 82.5);
// - a stronger C35/45 layer leaves the C30/37 values; a layer 470 deep holds d: its C20/25 alone.
// A slab 1000 x 240 of C50/60 with a 70 mm C20/25 layer, no longitudinal area, d = 184: k = 2 (capped),
// vRd,c = vmin = 0.035 x 2^1.5 x sqrt(20) = 0.44272, VRd,c = 81.46 kN (C50/60 gave 0.7000, 128.8 kN).
TEST(Shear, TheWeakerConcreteWithinD)
{
    const struct
    {
        int elementType, druklaag;
        double laag, vRdc, vRdmax, fck;
    } cases[] = {
        {0, 0, 0, 0.60180, 3.27724, 0},    {0, 80, 20, 0.52572, 2.28414, 20},
        {0, 80, 35, 0.60180, 3.27724, 30}, {0, 470, 20, 0.52572, 2.28414, 0},
        {1, 70, 20, 0.44272, 0, 20},
    };
    for (const auto& c : cases)
    {
        CalculationInput in = Beam();
        in.inwendigeHefboomsArm = 3;
        if (c.elementType == 1)
        {
            in = Slab();
            in.hoogte = 240;
            in.betonKwaliteit = 50;
            in.betonNaam = "C50/60";
            in.posLangswapening = 184;
            InitCoverRecords(in);
        }
        in.druklaag = c.druklaag > 0;
        in.hoogteDruklaag = c.druklaag;
        in.betonKwaliteitDruklaag = c.laag;
        Calc r(in);
        ASSERT_TRUE(r.result) << c.druklaag;
        const structAfschuiving& a = r.result->afschuiving;
        EXPECT_NEAR(c.vRdc, a.vRdc, 1e-5) << c.druklaag << " " << c.laag;
        EXPECT_DOUBLE_EQ(a.bw * a.vRdc * a.dEffectief, a.VRdc);
        if (c.elementType == 0)
        {
            EXPECT_NEAR(c.vRdmax, a.vRdmax, 1e-5) << c.druklaag << " " << c.laag;
        }
        const CMeldingen& m = r.result->meldingen;
        ASSERT_EQ(c.fck > 0 ? 1 : 0, m.GetCount()) << c.druklaag << " " << c.laag;
        if (c.fck > 0)
        {
            EXPECT_EQ(KRBETMLD_TWEE_BETONSOORTEN, m.Lijst()->pMeldingen[0].iNummer);
            EXPECT_EQ(c.fck, m.Lijst()->pMeldingen[0].d1);
        }
    }
}

TEST(Shear, LegsGivenByTheUser)
{
    CalculationInput in = Beam();
    in.beugelSnedeBerekening = 1;
    in.aantalBeugelSneden = 1; // two are needed
    {
        Calc r(in);
        ASSERT_TRUE(r.result);
        EXPECT_EQ(1, r.result->afschuiving.aantalSneden);
        EXPECT_NEAR(KRBET_WapOpp(8), r.result->afschuiving.Asw, 1e-9);
        ASSERT_EQ(6, r.result->meldingen.GetCount()); // once per spacing
        for (int i = 0; i < 6; ++i)
            EXPECT_EQ(KRBETMLD_BEUGELSNEDEN, r.result->meldingen.Lijst()->pMeldingen[i].iNummer);
    }
    in.aantalBeugelSneden = 4;
    Calc r(in);
    ASSERT_TRUE(r.result);
    EXPECT_EQ(4, r.result->afschuiving.aantalSneden);
    EXPECT_EQ(0, r.result->meldingen.GetCount());
    // vRd,s grows with the legs and shrinks with the spacing.
    const std::vector<structBeugel>& b = r.result->afschuiving.beugels;
    ASSERT_EQ(6u, b.size());
    EXPECT_NEAR(b[0].vRds * 300 / 50, b[5].vRds, 1e-9);
}

TEST(Shear, NoStirrupSpacings)
{
    CalculationInput in = Beam();
    in.beugelAfstanden.clear();
    Calc r(in);
    ASSERT_TRUE(r.result);
    EXPECT_TRUE(r.result->afschuiving.beugels.empty());
    EXPECT_GT(r.result->afschuiving.vRdc, 0);
    EXPECT_GT(r.result->afschuiving.vRdmax, 0);
}

TEST(Shear, ShearSectionPerShape)
{
    using Rects = std::vector<std::pair<double, double>>;
    const struct
    {
        int vorm, B, B1, H2;
        double bw;
        Rects rects;
    } cases[] = {
        {0, 300, 0, 0, 300, {{0, 300}}},
        {1, 300, 100, 0, 200, {{0, 200}}},
        {2, 300, 100, 0, 200, {{100, 300}}},
        {5, 800, 250, 250, 300, {{250, 550}}},
        {7, 600, 100, 150, 450, {{0, 450}}},
        {8, 600, 100, 150, 450, {{150, 600}}},
        {9, 600, 100, 150, 300, {{150, 450}}},
        {11, 400, 100, 0, 300, {{0, 150}, {250, 400}}},
        {15, 400, 100, 120, 220, {{0, 100}, {280, 400}}},
        {17, 400, 100, 150, 250, {{0, 125}, {275, 400}}},
        {23, 600, 100, 150, 350, {{250, 600}}},
        {24, 600, 100, 50, 300, {{150, 450}}},
        {26, 400, 0, 0, 280, {{60, 340}}},
    };
    Norm norm(NORM_EC_NL);
    for (const auto& c : cases)
    {
        CalculationInput in = Beam();
        in.vorm = static_cast<WORD>(c.vorm);
        in.breedte = c.B;
        in.breedte1 = c.B1;
        in.hoogte2 = c.H2;
        in.hoogte = 500;
        CBetonRekenen calc;
        calc.ReadInput(in);
        structAfschuiving a;
        calc.CreateShearSection(a);
        EXPECT_DOUBLE_EQ(c.bw, a.bw) << c.vorm;
        EXPECT_DOUBLE_EQ(500, a.h) << c.vorm;
        Rects got;
        for (const CContour& r : a.afschuifContouren)
        {
            ASSERT_EQ(4u, r.size());
            EXPECT_EQ(0.0, double{r[0].y});
            EXPECT_EQ(500.0, double{r[2].y});
            got.emplace_back(double{r[0].x}, double{r[1].x});
        }
        EXPECT_EQ(c.rects, got) << c.vorm;
    }
}

// The least width of the concrete between two levels, sampled on the outline every 0.25 mm.
double LeastWidthOnTheOutline(const CContour& c, double y0, double y1)
{
    double minst = HUGE_VAL;
    for (double y = y0; y <= y1; y += 0.25)
    {
        double breedte = 0.0;
        for (const auto& [begin, end] : PiecesAt(c, y))
            breedte += end - begin;
        minst = std::min(minst, breedte);
    }
    return minst;
}

// A Z whose cuts overlap in plan (700 x 600, a cut 300 x 250 at one top corner, one b2 x 250 at the other
// bottom corner) has no web by the shape's rule, b - b1 - b2: bw is the least width between the tension and
// the compression chord, b - b2 in the bottom part, and every resistance is that of a rectangle of that
// width with the same d and z (0.9 d).
TEST(Shear, AZWhoseCutsOverlapTakesTheLeastWidthBetweenItsChords)
{
    for (const int vorm : {18, 19})
        for (const int b2 : {400, 450, 500})
        {
            SCOPED_TRACE(testing::Message() << "shape " << vorm << " b2 " << b2);
            CalculationInput in = Shape(vorm, 700, 600, 300, 250, b2, 250);
            if (vorm == 18) // Z1: b1 at the bottom, b2 at the top
                std::swap(in.breedte1, in.hoogte2);
            in.posLangswapening = 550;
            in.inwendigeHefboomsArm = 3;
            Calc z(in, List({Comb(3, 16)}), List({Comb(3, 16)}));
            ASSERT_TRUE(z.result);
            const structAfschuiving& a = z.result->afschuiving;
            EXPECT_DOUBLE_EQ(700 - b2, a.bw);

            CalculationInput rechthoek = in;
            rechthoek.vorm = 0;
            rechthoek.breedte = 700 - b2;
            Calc r(rechthoek, List({Comb(2, 12)}), List({Comb(2, 12)}));
            ASSERT_TRUE(r.result);
            const structAfschuiving& b = r.result->afschuiving;
            EXPECT_DOUBLE_EQ(b.bw, a.bw);
            EXPECT_DOUBLE_EQ(b.dEffectief, a.dEffectief);
            EXPECT_DOUBLE_EQ(0.9 * 550, a.hefboomsarm.z);
            EXPECT_DOUBLE_EQ(b.VRdc, a.VRdc);
            EXPECT_DOUBLE_EQ(b.VRdmax, a.VRdmax);
            EXPECT_DOUBLE_EQ(b.Asw, a.Asw);
            EXPECT_EQ(b.aantalSneden, a.aantalSneden);
            EXPECT_DOUBLE_EQ(r.result->AswMin, z.result->AswMin);
            ASSERT_EQ(b.beugels.size(), a.beugels.size());
            for (size_t i = 0; i < a.beugels.size(); ++i)
                EXPECT_DOUBLE_EQ(b.beugels[i].VRds, a.beugels[i].VRds) << i;
            EXPECT_GT(a.VRdc, 0.0);
        }
}

// Every shape the geometry page offers, with cuts of two sizes, and the Z's whose cuts overlap in plan
// (b1 + b2 >= b): the shear width is the web the shape's rule gives where it leaves one, else the least
// width of the concrete between the tension chord, d below the top, and the compression chord, z above it.
TEST(Shear, TheShearWidthOfEveryShapeIsItsWebOrTheLeastWidthBetweenItsChords)
{
    struct Cuts
    {
        int vorm, b1, b2;
    };
    std::vector<Cuts> cases;
    for (const auto& [b1, b2] : {std::pair{150, 200}, std::pair{75, 300}})
        for (int vorm = 0; vorm <= VORM_I2; ++vorm)
            cases.push_back({vorm, b1, b2});
    for (const int vorm : {VORM_Z1, VORM_Z2})
        for (const auto& [b1, b2] : {std::pair{500, 450}, std::pair{450, 450}, std::pair{300, 650}})
            cases.push_back({vorm, b1, b2});
    for (const Cuts& c : cases)
    {
        SCOPED_TRACE(testing::Message() << "shape " << c.vorm << " b1 " << c.b1 << " b2 " << c.b2);
        CalculationInput in = Shape(c.vorm, 900, 600, c.b1, 250, c.b2, 200);
        in.posLangswapening = 550;
        CBetonRekenen rule;
        rule.ReadInput(in);
        structAfschuiving web;
        rule.CreateShearSection(web);
        Calc r(in, List({Comb(3, 16)}), List({Comb(3, 16)}));
        ASSERT_TRUE(r.result);
        const structAfschuiving& a = r.result->afschuiving;
        if (web.bw > 0.0)
            EXPECT_DOUBLE_EQ(web.bw, a.bw);
        else
            EXPECT_NEAR(LeastWidthOnTheOutline(r.result->buitenContour, 600 - a.dEffectief,
                                               600 - a.dEffectief + a.hefboomsarm.z),
                        a.bw, 1e-9);
        EXPECT_GT(a.bw, 0.0);
        EXPECT_GT(a.hefboomsarm.z, 0.0);
    }
}

TEST(Shear, TheCircleIsComputed)
{
    CalculationInput in = Beam();
    in.vorm = 26;
    in.breedte = in.hoogte = 400;
    in.posLangswapening = 340;
    in.detailleringsEisen = 0; // the width at the lowest fibre of a circle holds no bars
    Calc r(in, {}, List({Comb(3, 16)}));
    ASSERT_TRUE(r.result);
    EXPECT_DOUBLE_EQ(280, r.result->afschuiving.bw);
    EXPECT_GT(r.result->afschuiving.VRdc, 0);
    EXPECT_GT(r.result->afschuiving.beugels[0].VRds, 0);
    ASSERT_EQ(1u, r.result->regels[1].size());
    EXPECT_LT(r.result->regels[1][0].MRd, -10);
}

TEST(Details, RectangleCrackDetailIsTheShortForm)
{
    CalculationInput in = Beam();
    Calc r(in, {}, List({Detail(Comb(3, 16))}));
    ASSERT_TRUE(r.result);
    ASSERT_EQ(1u, r.result->details[3].size());
    ASSERT_EQ(1u, r.result->regels[1].size());
    const structDetail& crack = r.result->details[3][0];
    EXPECT_EQ(0, crack.toestand);
    EXPECT_TRUE(crack.niveaus.empty());
    EXPECT_TRUE(crack.spanningsContouren.empty());
    EXPECT_DOUBLE_EQ(r.result->regels[1][0].MR, crack.MR);
    ASSERT_NE(nullptr, crack.tussenResultaten.Scheur());
    EXPECT_EQ(1, crack.tussenResultaten.Scheur()->iType);
    EXPECT_STREQ("3\xD8"
                 "16  ",
                 crack.laag1);
    EXPECT_TRUE(crack.laag2.IsEmpty());

    // Crack widths: the crack-width record and its intermediate results, held once.
    in.scheurBerekeningsType = 2;
    Calc w(in, {}, List({Detail(Comb(3, 16))}));
    ASSERT_TRUE(w.result);
    ASSERT_EQ(1u, w.result->details[3].size());
    const structDetail& d = w.result->details[3][0];
    ASSERT_NE(nullptr, d.tussenResultaten.Scheur());
    EXPECT_EQ(2, d.tussenResultaten.Scheur()->iType);
    EXPECT_EQ(nullptr, d.scheurRecord.tussen.pScheur);
    EXPECT_GT(d.scheurRecord.dWk, 0);
    // MR is the moment at which wk reaches wmax.
    EXPECT_NEAR(d.scheurRecord.wmax, d.scheurRecord.dWk, 1e-6);
}

TEST(Details, StrengthDetailAtTheCapacityPoint)
{
    CalculationInput in = Beam();
    Calc r(in, {}, List({Detail(Comb(3, 16))}));
    ASSERT_TRUE(r.result);
    ASSERT_EQ(1u, r.result->details[2].size());
    ASSERT_EQ(1u, r.result->regels[1].size());
    const structDetail& s = r.result->details[2][0];
    EXPECT_GE(s.toestand, 1000);
    EXPECT_FALSE(s.toestandTekst.IsEmpty());
    EXPECT_NEAR(r.result->regels[1][0].z, s.z, 1e-9);
    int bars = 0;
    for (const structDetailNivo& n : s.niveaus)
        if (n.soort == 1)
        {
            ++bars;
            EXPECT_NEAR(3 * KRBET_WapOpp(16), n.As, 1e-6);
            EXPECT_GT(n.spanning, 400); // yields in tension
        }
        else
            EXPECT_EQ(0.0, n.As);
    EXPECT_EQ(1, bars);
    // One stress outline for the one concrete part: 2 heights + 1 points per height.
    ASSERT_EQ(1u, s.spanningsContouren.size());
    const structBetonSpanningContour& o = s.spanningsContouren[0];
    EXPECT_EQ(1u, o.size() % 2);
    EXPECT_GE(o.size(), 5u);
    EXPECT_LE(o.size(), 101u);
    EXPECT_EQ(0.0, o.front().sigma);
    EXPECT_EQ(0.0, o.back().sigma);
}

TEST(Details, ReducedAreaOfTheStrengthDetailUnderTheDutchAnnex)
{
    CalculationInput in = Beam();
    Calc r(in, {}, List({Detail(Comb(2, 8)), Detail(Comb(2, 8))}));
    ASSERT_TRUE(r.result);
    ASSERT_EQ(2u, r.result->regels[1].size());
    // MR of the full bars lies above the MRd of the credited ones: MR = MRd ("8").
    ASSERT_STREQ("6,8", r.result->regels[1][0].opmerkingen);
    for (const structDetail& s : r.result->details[2])
    {
        double As = 0.0;
        for (const structDetailNivo& n : s.niveaus)
            As += n.As;
        EXPECT_NEAR(2 * KRBET_WapOpp(8) / 1.25, As, 1e-6);
    }
    // The section gets its full bars back: the second row equals the first.
    EXPECT_EQ(r.result->regels[1][0].MRd, r.result->regels[1][1].MRd);
    EXPECT_EQ(r.result->regels[1][0].MR, r.result->regels[1][1].MR);
}

TEST(Details, CrackDetailOfATBeamIsTheCrackStateOfTheRules)
{
    CalculationInput in = TBeam();
    Calc r(in, {}, List({Detail(Comb(3, 20))}));
    ASSERT_TRUE(r.result);
    ASSERT_EQ(1u, r.result->details[3].size());
    const structDetail& crack = r.result->details[3][0];
    ASSERT_FALSE(crack.niveaus.empty());
    ASSERT_EQ(2u, crack.spanningsContouren.size()); // the web and the compression layer
    // Each part's stress block is drawn with the law of the crack state's stresses: it reaches the stress at
    // the part's most compressed fibre (the design law's drew the layer's 6.5 where its top prints 10.3) and
    // is none below the neutral axis.
    const double neutral = crack.rek1 / (crack.rek1 - crack.rek2) * in.hoogte;
    for (const structBetonSpanningContour& c : crack.spanningsContouren)
    {
        double lo = HUGE_VAL, hi = -HUGE_VAL, block = 0.0, fibre = 0.0;
        for (const structSpanningsPunt& p : c)
        {
            lo = std::min(lo, p.z), hi = std::max(hi, p.z), block = std::max(block, -p.sigma);
            EXPECT_TRUE(p.z >= neutral - 0.2 || p.sigma == 0.0) << p.z << " " << p.sigma;
        }
        for (const structDetailNivo& n : crack.niveaus)
            if (n.soort != 1 && n.positie >= lo - 0.02 && n.positie <= hi + 0.02)
                fibre = std::max(fibre, -n.spanning);
        EXPECT_GT(fibre, 0.0) << lo << " .. " << hi;
        EXPECT_NEAR(fibre, block, 0.05) << lo << " .. " << hi;
    }
    // The tension bars are at the stress the control without calculation allows at MR.
    double sigmaS = 0.0;
    for (const structDetailNivo& n : crack.niveaus)
        if (n.soort == 1)
            sigmaS = std::max(sigmaS, n.spanning);
    Norm norm(in.norm);
    CBetonRekenen calc;
    calc.ReadInput(in);
    ASSERT_TRUE(calc.CreateSection(0, in.vorm, in.hoogte, in.breedte, in.hoogte1, in.breedte1, in.breedte2,
                                   in.hoogte2, in.hoogteDruklaag, in.betonKwaliteit,
                                   in.betonKwaliteitDruklaag));
    ASSERT_TRUE(calc.CreateLongitudinalSteel(5));
    ASSERT_TRUE(calc.CreateShearSteel(500));
    const CombinatieWaarden w = calc.ComputeCombination(Comb(3, 20), 1);
    EXPECT_NEAR(w.MR / 1e6, crack.MR, 1e-9);
    // The crack check of the row: stirrup cover 25 + stirrup 8 to the bars, the nominal covers of Ø20.
    EN_min_dekking_inv record = in.minDekking[1];
    double cnom = 0.0;
    calc.GetMinimumCover(1, 20, record, cnom);
    double afstand[2] = {33, 25}, nominaal[2] = {record.staaf.dCnom, record.beugel.dCnom};
    double s = 0, toel = 0, x = 0;
    KRBET_Scheur_Volledig(KRLIB_GetNormFnPointer(DOMEIN_BETON), const_cast<BETONDRSN*>(calc.GetDoorsnede()),
                          in.milieuKlasse[1], afstand, nominaal, 2, 0.0, -1.0, 2, &s, &toel, &x, &x, &x, &x,
                          &x, &x, nullptr);
    EXPECT_NEAR(s, sigmaS, 1.0);
}

TEST(Details, OutlineHeights)
{
    std::vector<double> h{0, 100};
    CBetonRekenen::InsertOutlineHeight(h, -0.5);  // more than 0.1 below the first: the new first
    CBetonRekenen::InsertOutlineHeight(h, 100.2); // above the last: left out
    CBetonRekenen::InsertOutlineHeight(h, 50);
    CBetonRekenen::InsertOutlineHeight(h, 50.05); // within 0.1 of 50
    CBetonRekenen::InsertOutlineHeight(h, 0.05);  // within 0.1 of 0
    CBetonRekenen::InsertOutlineHeight(h, 99.95); // within 0.1 of 100
    EXPECT_EQ((std::vector<double>{-0.5, 0, 50, 100}), h);
}

// The stress outline of a detail of the top face (compressed below) runs over the section's heights and
// reaches its compressed edge: where a branch of the stress-strain diagram began below the section (the
// strain line reaches its strain there), an I-section's outline ran down to -16 mm at the strength detail and
// to -1000 mm at the crack detail, and its diagram over the sheet's lines below it.
TEST(Details, TheStressOutlineOfATopFacesDetailStaysWithinTheSection)
{
    CalculationInput rechthoek = Beam(), i = Beam();
    i.vorm = VORM_I;
    i.breedte = 600;
    i.hoogte = 700;
    i.breedte1 = i.hoogte2 = 100; // b1 and b2
    i.hoogte1 = i.breedte2 = 150; // h1 and h2
    int outlines = 0;
    for (const CalculationInput& in : {rechthoek, i})
    {
        Calc r(in, List({Detail(Comb(3, 16))}), {});
        ASSERT_TRUE(r.result);
        for (int kind = 0; kind < 2; ++kind)
        {
            ASSERT_EQ(1u, r.result->details[kind].size()) << in.vorm << " " << kind;
            const structDetail& d = r.result->details[kind][0];
            if (d.spanningsContouren.empty())
                continue; // the rectangle's crack detail is the short form
            ++outlines;
            double lowest = HUGE_VAL, compressed = HUGE_VAL;
            for (const structBetonSpanningContour& c : d.spanningsContouren)
                for (const structSpanningsPunt& p : c)
                {
                    EXPECT_GE(p.z, -0.011) << in.vorm << " " << kind;
                    EXPECT_LE(p.z, in.hoogte + 0.011) << in.vorm << " " << kind;
                    lowest = std::min(lowest, p.z);
                    if (p.sigma < 0)
                        compressed = std::min(compressed, p.z);
                }
            EXPECT_NEAR(0, lowest, 0.011) << in.vorm << " " << kind;
            EXPECT_NEAR(0, compressed, 0.011) << in.vorm << " " << kind; // the bottom fibre is compressed
        }
    }
    EXPECT_EQ(3, outlines);
}

TEST(Lifecycle, ReadAgainFreeAndNoBlocksLeft)
{
    // The caches of the libraries (the material list) are loaded first; they stay for the process.
    Calc(Beam(), {}, List({Comb(4, 20)}));
    const int before = KRLIB_GetOpenAllocations();
    {
        Norm norm(NORM_EC_NL);
        CBetonRekenen never;
        EXPECT_EQ(0, never.FreeSection());

        CalculationInput weak = Beam(), strong = Beam();
        strong.betonKwaliteit = 50;
        strong.betonNaam = "C50/60";
        CWapeningCombinatieArray lijst;
        lijst.Add(Comb(4, 20));
        CBetonRekenen calc;
        calc.SetCombinaties(1, &lijst);
        ASSERT_EQ(1, calc.ReadInput(weak));
        CBerekeningResultaat a = calc.CalculateTable();
        // Read again without freeing: the second run computes with its own concrete.
        ASSERT_EQ(1, calc.ReadInput(strong));
        CBerekeningResultaat b = calc.CalculateTable();
        Calc fresh(strong, {}, List({Comb(4, 20)}));
        ASSERT_TRUE(a && b && fresh.result);
        ASSERT_EQ(1u, a->regels[1].size());
        ASSERT_EQ(1u, b->regels[1].size());
        ASSERT_EQ(1u, fresh.result->regels[1].size());
        EXPECT_EQ(fresh.result->regels[1][0].MRd, b->regels[1][0].MRd);
        EXPECT_NE(a->regels[1][0].MRd, b->regels[1][0].MRd);
        EXPECT_EQ(1, calc.FreeSection());
        EXPECT_EQ(0, calc.FreeSection());
    }
    EXPECT_EQ(before, KRLIB_GetOpenAllocations());
}

// The input's norm code is the one the calculation runs under, whatever norm the rules were started under
// before: the concrete qualities and the rules read the same norm. The slab's row credits As / 1.25 of its
// bars under the Dutch annex, As / 1.2 under the recommended values.
TEST(Lifecycle, TheRulesRunUnderTheNormOfTheInput)
{
    auto slab = [](SHORT norm)
    {
        CalculationInput in = Slab();
        in.norm = norm;
        in.betonKwaliteit = 40;
        in.betonNaam = "C40/50";
        in.dekkingBeugel[0] = in.dekkingBeugel[1] = 25;
        InitCoverRecords(in);
        return in;
    };
    auto table = [](const CalculationInput& in, SHORT started)
    {
        Norm norm(started);
        CWapeningCombinatieArray lijst;
        lijst.Add(Detail(Comb(250, 10)));
        CBetonRekenen calc;
        calc.SetCombinaties(0, &lijst);
        calc.ReadInput(in);
        EXPECT_EQ(in.norm, KRLIB_GetNormBeton());
        EXPECT_EQ(in.norm, KRBET_GetGestarteNorm());
        const CBerekeningResultaat r = calc.CalculateTable();
        return r ? Dump(*r) : std::string();
    };
    const std::string dutch = table(slab(NORM_EC_NL), NORM_EC_NL);
    const std::string cen = table(slab(NORM_EC_CEN), NORM_EC_CEN);
    ASSERT_FALSE(dutch.empty());
    EXPECT_NE(dutch, cen) << "the norm decides the table";
    EXPECT_EQ(dutch, table(slab(NORM_EC_NL), NORM_EC_CEN));
    EXPECT_EQ(cen, table(slab(NORM_EC_CEN), NORM_EC_NL));
}

TEST(Lifecycle, TheProjectIsLeftAsItWas)
{
    CalculationInput in = Beam();
    const CalculationInput copy = in;
    structWapeningCombinatie c = Detail(Comb(3, 25));
    c.past = 0;
    Calc r(in, {}, List({c}));
    ASSERT_TRUE(r.result);
    BYTE before[KRDLG_MIN_DEKKING_BYTES], after[KRDLG_MIN_DEKKING_BYTES];
    KRDLG_MinDekkingNaarBytes(&copy.minDekking[1], before);
    KRDLG_MinDekkingNaarBytes(&in.minDekking[1], after);
    EXPECT_EQ(0, std::memcmp(before, after, sizeof before));
    EXPECT_EQ(0, r.lists[1][0].past);
    EXPECT_EQ(1, r.lists[1][0].detail);
}

TEST(Table, CombinationsFromADamagedFileAreComputedWithoutHarm)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const int many = std::numeric_limits<int>::max();
    for (int elementType : {0, 1, 2})
    {
        CalculationInput in = elementType == 1 ? Slab() : Beam();
        if (elementType == 2)
        {
            // a T-beam whose flanges hold some bars and refuse others
            in.vorm = 5;
            in.breedte = 900;
            in.hoogte = 550;
            in.breedte1 = in.hoogte2 = 300;
            in.hoogte1 = in.breedte2 = 450;
        }
        in.detailleringsEisen = 0; // everything is computed
        const Combs hostile = {Comb(many, 16),
                               Comb(3, nan),
                               Comb(3, 16, many, 12),
                               Comb(-5, 16),
                               Comb(3, 1e300),
                               Comb(3, -16),
                               Comb(0, 0),
                               Comb(3, 16, 2, 12, many, 20),
                               Comb(many, many),
                               Detail(Comb(3, nan)),
                               Detail(Comb(many, 16))};
        Calc r(in, hostile, hostile);
        ASSERT_TRUE(r.result) << elementType;
        for (int R = 0; R < 2; ++R)
        {
            EXPECT_EQ(hostile.size(), r.result->regels[R].size() + r.result->geweigerd[R].size());
            for (const CString& regel : r.result->geweigerd[R])
                EXPECT_FALSE(regel.IsEmpty());
            for (const structUitvoerRegel& g : r.result->regels[R])
            {
                EXPECT_TRUE(std::isfinite(g.MRd)) << g.laag1.GetString();
                EXPECT_TRUE(std::isfinite(g.MR)) << g.laag1.GetString();
            }
        }
    }
}
