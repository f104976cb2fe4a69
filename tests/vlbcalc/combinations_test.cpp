// Candidate combinations: generation, fit check, filter, layer texts and steel area.
#include "fixture.h"

#include <gtest/gtest.h>
#include <krbet/bars.h>
#include <krlib/morvatest.h>
#include <krlib/msgbox.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <set>

using namespace vlbcalc_test;

namespace
{
// The line texts of a list as the combinations page shows them: layer 1, then " + " and layer 2.
std::vector<std::string> Texts(const CalculationInput& in, const CWapeningCombinatieArray* lijst)
{
    std::vector<std::string> out;
    if (lijst == nullptr)
        return out;
    Norm norm(in.norm);
    CBetonRekenen calc;
    calc.ReadInput(in);
    for (const structWapeningCombinatie& c : *lijst)
    {
        CString l1, l2;
        calc.GetCombinationTexts(c, l1, l2);
        std::string t = l1.ToUtf8();
        if (!l2.IsEmpty())
            t += " + " + l2.ToUtf8();
        out.push_back(t);
    }
    return out;
}

bool Has(const std::vector<std::string>& texts, const std::string& t)
{
    return std::find(texts.begin(), texts.end(), t) != texts.end();
}
} // namespace

TEST(Generation, EdgeCases)
{
    const struct
    {
        const char* name;
        std::function<void(CalculationInput&)> change;
        bool null;                    // no list at all
        size_t count;                 // 0: not checked unless empty is expected
        bool empty;                   // an empty list
        std::vector<std::string> has; // texts present
        std::vector<std::string> lacks;
        std::function<bool(const std::string&)> every; // holds for every text
    } cases[] = {
        {"too narrow for two bars",
         [](CalculationInput& in) { in.breedte = 100; },
         false,
         0,
         true,
         {},
         {},
         {}},
        {"no room for reinforcement",
         [](CalculationInput& in)
         {
             in.vorm = 1;
             in.breedte1 = 225;
             in.hoogte1 = 200;
         },
         true,
         0,
         false,
         {},
         {},
         {}},
        {"no variation: one diameter per combination",
         [](CalculationInput& in) { in.vlak[1].diamVariatie = 0; },
         false,
         0,
         false,
         {"2Ø12  ", "6Ø 8  "},
         {},
         [](const std::string& t) { return t.find('+') == t.npos; }},
        {"a mirror is made once",
         [](CalculationInput& in) {
             in.vlak[1].diameters = {12, 16};
         },
         false,
         0,
         false,
         {"2Ø12   + 3Ø16  ", "3Ø16   + 1Ø12  "},
         {"3Ø16   + 2Ø12  "},
         {}},
        {"symmetric filter: odd counts in both groups go",
         [](CalculationInput& in)
         {
             in.vlak[1].diameters = {12, 16};
             in.filter.toepassen = 1;
             in.filter.symmetrischSelectie = 1;
         },
         false,
         0,
         false,
         {"2Ø12   + 3Ø16  ", "3Ø12   + 2Ø16  ", "3Ø12  "},
         {"3Ø12   + 3Ø16  ", "3Ø12   + 1Ø16  "},
         {}},
        // Layer 2 keeps the clear distance of bars from layer 1, max(Ø, dg + 5, 20) = 36.5 mm (EN 1992-1-1
        // 8.2(2), dg 31.5): Ø16 at 52.5 mm c-to-c and more.
        {"second layer under the fullest first layer",
         [](CalculationInput& in)
         {
             in.vlak[1].diameters = {16};
             in.vlak[1].wap2eLaag = 1;
             in.vlak[1].afstandTussenLagen = 52.5;
         },
         false,
         5,
         false,
         {"4Ø16  ", "5Ø16  ", "5Ø16   + 2Ø16  "},
         {"4Ø16   + 2Ø16  "},
         {}},
        {"no second layer closer to the first than the clear distance of bars",
         [](CalculationInput& in)
         {
             in.vlak[1].diameters = {16};
             in.vlak[1].wap2eLaag = 1;
             in.vlak[1].afstandTussenLagen = 52.4;
         },
         false,
         4,
         false,
         {"4Ø16  ", "5Ø16  "},
         {"5Ø16   + 2Ø16  "},
         {}},
        {"detailing off keeps what does not fit",
         [](CalculationInput& in)
         {
             in.vlak[1].diameters = {16};
             in.vlak[1].tussenruimte = 10;
             in.detailleringsEisen = 0;
         },
         false,
         8,
         false,
         {"2Ø16  ", "9Ø16  "},
         {},
         {}},
        {"detailing on leaves it out",
         [](CalculationInput& in)
         {
             in.vlak[1].diameters = {16};
             in.vlak[1].tussenruimte = 10;
         },
         false,
         4,
         false,
         {"2Ø16  ", "5Ø16  "},
         {"6Ø16  "},
         {}},
    };
    for (const auto& c : cases)
    {
        CalculationInput in = Beam();
        c.change(in);
        Lists lists = Generate(in);
        const CWapeningCombinatieArray* bottom = lists.face[1].get();
        EXPECT_EQ(c.null, bottom == nullptr) << c.name;
        if (bottom == nullptr)
            continue;
        const std::vector<std::string> texts = Texts(in, bottom);
        if (c.empty)
        {
            EXPECT_TRUE(texts.empty()) << c.name;
        }
        if (c.count != 0)
        {
            EXPECT_EQ(c.count, texts.size()) << c.name;
        }
        for (const std::string& t : c.has)
            EXPECT_TRUE(Has(texts, t)) << c.name << ": " << t;
        for (const std::string& t : c.lacks)
            EXPECT_FALSE(Has(texts, t)) << c.name << ": " << t;
        if (c.every)
        {
            for (const std::string& t : texts)
                EXPECT_TRUE(c.every(t)) << c.name << ": " << t;
        }
        // Marks are the page's to set; the fit check records its verdict.
        for (const structWapeningCombinatie& w : *bottom)
        {
            EXPECT_EQ(0, w.detail) << c.name;
            if (in.detailleringsEisen)
            {
                EXPECT_EQ(1, w.past) << c.name;
            }
        }
    }
}

TEST(Generation, DetailingOffMarksWhatDoesNotFit)
{
    CalculationInput in = Beam();
    in.vlak[1].diameters = {16};
    in.vlak[1].tussenruimte = 10;
    in.detailleringsEisen = 0;
    Lists lists = Generate(in);
    ASSERT_TRUE(lists.face[1]);
    // 234 mm between the stirrups: 5Ø16 leave 38.5 mm, 6Ø16 27.6 mm, below dg + 5 = 36.5 mm.
    for (const structWapeningCombinatie& c : *lists.face[1])
        EXPECT_EQ(c.aantal1 <= 5 ? 1 : 0, c.past) << c.aantal1;
}

TEST(Generation, SlabTextsAndSpacings)
{
    CalculationInput in = Slab();
    in.vlak[1].diameters = {12, 12.5};
    in.vlak[1].hohAfstanden = {150};
    in.vlak[1].diamVariatie = 0;
    Lists lists = Generate(in);
    ASSERT_TRUE(lists.face[1]);
    EXPECT_EQ((std::vector<std::string>{"Ø12-150  ", "Ø12.5-150"}), Texts(in, lists.face[1].get()));

    // Two groups side by side, every 75 mm together: the clear distance 75 - Ø of the group first named
    // must reach t. Slabs keep both orders.
    in = Slab();
    in.vlak[1].diameters = {10, 12};
    in.vlak[1].hohAfstanden = {150};
    in.vlak[1].tussenruimte = 63;
    lists = Generate(in);
    EXPECT_TRUE(Has(Texts(in, lists.face[1].get()), "Ø12-150   + Ø10-150  "));
    EXPECT_TRUE(Has(Texts(in, lists.face[1].get()), "Ø10-150   + Ø12-150  "));
    in.vlak[1].tussenruimte = 64; // 75 - 10 = 65 still, 75 - 12 = 63 no longer
    lists = Generate(in);
    const std::vector<std::string> texts = Texts(in, lists.face[1].get());
    EXPECT_TRUE(Has(texts, "Ø10-150   + Ø12-150  "));
    EXPECT_FALSE(Has(texts, "Ø12-150   + Ø10-150  "));
}

TEST(Generation, TheCapAsksThroughTheMessageService)
{
    CalculationInput in = Beam();
    in.breedte = 3000;
    in.vlak[1].diameters = {8, 10, 12, 16, 20, 25};
    in.vlak[1].diamVariatie = 3;
    in.detailleringsEisen = 0;
    {
        krlib::MessageBoxRecorder boxes;
        Lists lists = Generate(in);
        ASSERT_TRUE(lists.face[1]);
        EXPECT_EQ(1000, lists.face[1]->GetSize());
        // One for each face, which it names: the two said the same without saying which face they meant.
        ASSERT_EQ(2u, boxes.Boxes().size());
        EXPECT_EQ(
            "Top face: Maximum number of 1000 combinations achieved.\rCreating combinations is stopped.",
            boxes.Boxes()[0].text);
        EXPECT_EQ("Bottom face: Maximum number of 1000 combinations achieved.\rCreating combinations is "
                  "stopped.",
                  boxes.Boxes()[1].text);
        EXPECT_EQ(" Error", boxes.Boxes()[0].caption);
        EXPECT_EQ(MB_ICONWARNING, boxes.Boxes()[0].type);
    }
    {
        // In the automatic test mode the service answers without a box.
        KRLIB_SetMorvaTestAuto(TRUE);
        krlib::MessageBoxRecorder boxes;
        Lists lists = Generate(in);
        KRLIB_SetMorvaTestAuto(FALSE);
        EXPECT_EQ(1000, lists.face[1]->GetSize());
        EXPECT_TRUE(boxes.Boxes().empty());
    }
}

// Only combinations whose bars lie within the concrete with their covers are offered, whatever the detailing
// asks. T1 900 x 550, b1 = b2 = 300, flanges 100 thick, covers 40/25, stirrups Ø8, Dutch annex, C30/37
// XC1: a bar of the top face needs 48 + Ø + cnom (Ø + 5) below the top, so Ø20 fits (48 + 20 + 25 = 93) and
// Ø25 does not (48 + 25 + 30 = 103). The bottom face's bars lie in the web: all are offered.
TEST(Generation, OnlyBarsThatLieWithinTheConcrete)
{
    CalculationInput in = Beam();
    in.vorm = 5;
    in.breedte = 900;
    in.hoogte = 550;
    in.breedte1 = in.hoogte2 = 300;
    in.hoogte1 = in.breedte2 = 450;
    in.dekkingBeugel[0] = 40;
    in.vlak[0].diameters = in.vlak[1].diameters = {16, 20, 25, 32};
    InitCoverRecords(in);
    for (const int eisen : {1, 0})
    {
        in.detailleringsEisen = eisen;
        Lists lists = Generate(in);
        ASSERT_TRUE(lists.face[0] && lists.face[1]);
        double grootste[2] = {0.0, 0.0};
        for (int R = 0; R < 2; ++R)
            for (const structWapeningCombinatie& c : *lists.face[R])
                grootste[R] = std::max({grootste[R], c.diameter1, c.aantal1b > 0 ? c.diameter1b : 0.0});
        EXPECT_EQ(20.0, grootste[0]) << eisen;
        EXPECT_EQ(32.0, grootste[1]) << eisen;
    }
    // Flanges of 80 hold no bar of the top face (Ø16: 48 + 16 + 21 = 85), nor does the I-section's rule give
    // them room: no list for the top face; the bottom face's lies in the web.
    in.hoogte1 = in.breedte2 = 470;
    Lists dun = Generate(in);
    EXPECT_FALSE(dun.face[0]);
    ASSERT_TRUE(dun.face[1]);
    EXPECT_FALSE(dun.face[1]->IsEmpty());
}

// The list of a face in two legs holds what each leg holds at the minimum spacing of 30: three Ø20 in each
// leg of U2 ((124 - 20) / 50 + 1), its 2nd layer over the full 6Ø20, three Ø16 in each of U1's top legs.
// At a minimum spacing of 10 four Ø20 go into a leg's 124 mm, but not at the clear distance of 21: 8Ø20 is
// left out, or kept and marked with the detailing requirements off.
TEST(Generation, AFaceInTwoLegsHoldsWhatEachLegHolds)
{
    auto most = [](const CWapeningCombinatieArray& lijst, bool laag2)
    {
        int n = 0;
        for (const structWapeningCombinatie& c : lijst)
            if ((c.aantal2 > 0) == laag2 && c.aantal1b == 0)
                n = std::max(n, c.aantal1);
        return n;
    };
    CalculationInput u2 = USection(12);
    u2.vlak[1].diameters = {20};
    u2.vlak[1].wap2eLaag = 1;
    Lists lists = Generate(u2);
    ASSERT_TRUE(lists.face[1]);
    EXPECT_EQ(6, most(*lists.face[1], false));
    EXPECT_EQ(6, most(*lists.face[1], true));

    CalculationInput u1 = USection(11);
    u1.vlak[0].diameters = {16};
    lists = Generate(u1);
    ASSERT_TRUE(lists.face[0]);
    EXPECT_EQ(6, most(*lists.face[0], false));

    u2.vlak[1].wap2eLaag = 0;
    u2.vlak[1].tussenruimte = 10;
    for (const int eisen : {1, 0})
    {
        u2.detailleringsEisen = eisen;
        lists = Generate(u2);
        ASSERT_TRUE(lists.face[1]);
        std::map<int, int> past;
        for (const structWapeningCombinatie& c : *lists.face[1])
            past[c.aantal1] = c.past;
        EXPECT_EQ(1, past.at(6)) << eisen;
        EXPECT_EQ(eisen ? 0u : 1u, past.count(8)) << eisen;
        if (!eisen)
        {
            EXPECT_EQ(0, past.at(8));
        }
    }
}

TEST(FitCheck, ClearDistanceLargestSpacingAndCastingGap)
{
    Norm norm(NORM_EC_NL);
    CalculationInput in = Beam(); // 234 mm between the stirrups, dg 31.5: least clear distance 36.5
    in.grootsteKorrel = 31.5;
    CBetonRekenen calc;
    calc.ReadInput(in);
    ASSERT_TRUE(calc.CreateSection(0, 0, 500, 300, 0, 0, 0, 0, 0, 30, 30));
    const struct
    {
        int face, n, nb;
        double d, db;
        int fit;
    } cases[] = {
        {1, 3, 0, 16, 0, 1},  // (234 - 48) / 2 = 93
        {1, 5, 0, 16, 0, 1},  // 154 / 4 = 38.5
        {1, 6, 0, 16, 0, 0},  // 138 / 5 = 27.6
        {0, 5, 0, 16, 0, 0},  // the casting gap of 50: (154 - 50) / 3 = 34.7
        {0, 4, 0, 16, 0, 1},  // 170 / 3 = 56.7 is wider than the gap
        {1, 3, 2, 16, 12, 1}, // (234 - 48 - 24) / 4 = 40.5
        {1, 1, 0, 16, 0, 1},  // one bar: the free width, within 300
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.fit, calc.FitCheck(c.face, c.n, c.d, c.nb, c.db, 0, 0, 0, 0))
            << c.face << " " << c.n << "/" << c.nb;

    // A wide beam: two bars 918 mm apart exceed the largest spacing of 300 mm.
    in.breedte = 1000;
    calc.ReadInput(in);
    ASSERT_TRUE(calc.CreateSection(0, 0, 500, 1000, 0, 0, 0, 0, 0, 30, 30));
    EXPECT_EQ(0, calc.FitCheck(1, 2, 8, 0, 0, 0, 0, 0, 0));
}

// A face in two legs holds its bars in each leg between the leg's own side covers and stirrups: U2's bottom
// face, U1's top face and both of H, legs of 200: 200 - 2 (30 + 8) = 124 mm; the face across the slot is
// one band of 600 - 76 = 524. Least clear distance max(Ø, 16 + 5, 20) = 21 (EN 1992-1-1 8.2(2)), largest
// spacing 300.
TEST(FitCheck, EachLegOfAFaceInTwoHoldsItsShare)
{
    const struct
    {
        int vorm, breedte, breedte1, face, n;
        double d;
        int nb;
        double db;
        int fit;
    } cases[] = {
        {12, 600, 200, 1, 6, 20, 0, 0, 1},  // three Ø20 in each leg: (124 - 60) / 2 = 32
        {12, 600, 200, 1, 8, 20, 0, 0, 0},  // four: (124 - 80) / 3 = 14.7 (as one band of 324: 23.4)
        {12, 600, 200, 1, 7, 16, 0, 0, 0},  // four and three Ø16: (124 - 64) / 3 = 20
        {12, 600, 200, 1, 3, 16, 3, 12, 1}, // 2Ø16 + Ø12 and Ø16 + 2Ø12: (124 - 44) / 2 = 40
        {12, 600, 200, 0, 8, 20, 0, 0, 1},  // the top face across the slot: (524 - 160) / 7 = 52
        {11, 600, 200, 0, 4, 20, 0, 0, 1},  // U1's top face: two Ø20 in each leg, 84 apart
        {11, 600, 200, 0, 6, 16, 0, 0, 1},  // three Ø16 and the casting gap of 50 in each leg: 76 - 50 = 26
        {11, 600, 200, 0, 6, 20, 0, 0, 0},  // three Ø20: 64 - 50 = 14 (as one band: (204 - 50) / 4 = 38.5)
        {11, 600, 200, 1, 8, 20, 0, 0, 1},  // U1's bottom face is one band
        {17, 600, 200, 1, 6, 20, 0, 0, 1},  // H, slots of 200 at both faces
        {17, 600, 200, 1, 8, 20, 0, 0, 0},  {17, 600, 200, 0, 6, 20, 0, 0, 0},
        {12, 1000, 400, 1, 2, 16, 0, 0, 1}, // legs of 300, one Ø16 in each: 224 - 16 = 208 (one band: 492)
    };
    for (const auto& c : cases)
    {
        CalculationInput in = USection(c.vorm);
        in.breedte = c.breedte;
        in.breedte1 = c.breedte1;
        const bool h = c.vorm == 17; // slots 300 deep at both faces, the bottom one b2 wide
        in.hoogte1 = h ? 300 : 700;
        in.hoogte2 = h ? c.breedte1 : 0;
        in.breedte2 = h ? 300 : 0;
        Norm norm(in.norm);
        CBetonRekenen calc;
        calc.ReadInput(in);
        ASSERT_TRUE(calc.CreateSection(0, c.vorm, 1000, c.breedte, in.hoogte1, c.breedte1, in.breedte2,
                                       in.hoogte2, 0, 30, 30));
        EXPECT_EQ(c.fit, calc.FitCheck(c.face, c.n, c.d, c.nb, c.db, 0, 0, 0, 0))
            << "shape " << c.vorm << " b " << c.breedte << " face " << c.face << " " << c.n << "/" << c.nb;
    }
}

TEST(FitCheck, SlabSpacingAndNoSection)
{
    Norm norm(NORM_EC_NL);
    CalculationInput in = Slab(); // h = 200: largest spacing min(2h, 250) = 250
    CBetonRekenen calc;
    calc.ReadInput(in);
    calc.FreeSection();
    EXPECT_EQ(-1, calc.FitCheck(1, 250, 8, 0, 0, 0, 0, 0, 0)); // no section
    // The generator stops at once, with an empty list.
    const double d[] = {8}, s[] = {100};
    EXPECT_EQ(0, calc.GenerateCombinationsFromLists(1, d, 1, s, 1, 1000, 50, 0, 0)->GetSize());

    calc.ReadInput(in);
    EXPECT_EQ(1, calc.FitCheck(1, 250, 8, 0, 0, 0, 0, 0, 0));
    EXPECT_EQ(0, calc.FitCheck(1, 300, 8, 0, 0, 0, 0, 0, 0));
    EXPECT_EQ(1, calc.FitCheck(1, 300, 8, 300, 10, 0, 0, 0, 0)); // together every 150
}

TEST(Filter, AreaRatioAndMoments)
{
    Norm norm(NORM_EC_NL);
    CalculationInput in = Beam();
    in.filter.toepassen = 1;
    CBetonRekenen calc;
    calc.ReadInput(in);
    ASSERT_TRUE(calc.CreateSection(0, 0, 500, 300, 0, 0, 0, 0, 0, 30, 30));
    ASSERT_TRUE(calc.CreateLongitudinalSteel(in.staalSoort));
    ASSERT_TRUE(calc.CreateShearSteel(500));
    const structWapeningCombinatie c = Comb(3, 16); // 603 mm2

    auto check = [&](const std::function<void(CalculationInput::Filter&)>& set)
    {
        CalculationInput f = in;
        set(f.filter);
        CBetonRekenen k;
        k.ReadInput(f);
        k.CreateSection(0, 0, 500, 300, 0, 0, 0, 0, 0, 30, 30);
        k.CreateLongitudinalSteel(f.staalSoort);
        k.CreateShearSteel(500);
        return k.FilterCheck(1, c);
    };
    const CombinatieWaarden w = calc.ComputeCombination(c, 1);
    const double MRd = std::fabs(w.MRd) / 1e6, MR = std::fabs(w.MR) / 1e6;
    ASSERT_GT(MRd, 100);
    ASSERT_GT(MR, 50);
    EXPECT_EQ(1, check([](auto&) {}));
    EXPECT_EQ(0, check([](auto& f) { f.minOppervlakSelectie = 1, f.minOppervlak = 604; }));
    EXPECT_EQ(1, check([](auto& f) { f.minOppervlakSelectie = 0, f.minOppervlak = 604; })); // bound off
    EXPECT_EQ(0, check([](auto& f) { f.maxOppervlakSelectie = 1, f.maxOppervlak = 602; }));
    EXPECT_EQ(0, check([&](auto& f) { f.minMuSelectie = 1, f.minMu = MRd + 1; }));
    EXPECT_EQ(1, check([&](auto& f) { f.minMuSelectie = 1, f.minMu = MRd - 1; }));
    EXPECT_EQ(0, check([&](auto& f) { f.maxMuSelectie = 1, f.maxMu = MRd - 1; }));
    EXPECT_EQ(0, check([&](auto& f) { f.minMrepSelectie = 1, f.minMrep = MR + 1; }));
    EXPECT_EQ(0, check([&](auto& f) { f.maxMrepSelectie = 1, f.maxMrep = MR - 1; }));
    // The ratio bounds are fractions: 0.0045 is 0.45 %.
    ASSERT_NEAR(0.45, w.ratio, 0.02);
    EXPECT_EQ(0,
              check([&](auto& f) { f.minPercentageSelectie = 1, f.minPercentage = w.ratio / 100 + 1e-4; }));
    EXPECT_EQ(1,
              check([&](auto& f) { f.minPercentageSelectie = 1, f.minPercentage = w.ratio / 100 - 1e-4; }));
    EXPECT_EQ(0,
              check([&](auto& f) { f.maxPercentageSelectie = 1, f.maxPercentage = w.ratio / 100 - 1e-4; }));
    // Filter off: every bound is ignored.
    EXPECT_EQ(1, check(
                     [](auto& f)
                     {
                         f.toepassen = 0;
                         f.minOppervlakSelectie = 1, f.minOppervlak = 1e9;
                     }));
}

TEST(Area, BeamCountsAndSlabBarsOverTheWidth)
{
    Norm norm(NORM_EC_NL);
    CBetonRekenen beam;
    beam.ReadInput(Beam());
    EXPECT_NEAR(3 * KRBET_WapOpp(16) + 2 * KRBET_WapOpp(12) + 2 * KRBET_WapOpp(10),
                beam.GetArea(Comb(3, 16, 2, 12, 2, 10)), 1e-9);
    CBetonRekenen slab;
    slab.ReadInput(Slab()); // 1000 wide
    // Ø12-150: 1000 / 150 = 6.667 bars, as the capacity lays them (not 6.7).
    EXPECT_NEAR(1000.0 / 150 * KRBET_WapOpp(12), slab.GetArea(Comb(150, 12)), 1e-9);
    // A spacing below 1 mm counts no bars.
    EXPECT_NEAR(1000.0 / 150 * KRBET_WapOpp(12), slab.GetArea(Comb(150, 12, 0, 10)), 1e-9);
}
