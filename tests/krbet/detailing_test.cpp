// Sections 8 and 9: bar spacing, bundles, member detailing and bored piles, where the self-test's cases do
// not reach: limits of the tables, refused input and the laying out of bundles.
#include "scenario.h"

#include <krbet/detailing.h>

#include <cmath>

using namespace krbet_test;

TEST(Spacing, LeastClearDistanceAndLargestSpacing)
{
    for (SHORT code : {NORM_EC_NL, NORM_EC_CEN})
    {
        Norm n(code);
        const struct
        {
            double diameter, aggregate, clear; // max(k1 Ø, dg + 5, 20)
        } clear[] = {{12, 16, 21}, {16, 31.5, 36.5}, {32, 16, 32}, {8, 8, 20}, {25, 0, 25}};
        for (const auto& c : clear)
        {
            double s = 0;
            EXPECT_EQ(KRBET_bepaal_min_tussenruimte(0, c.diameter, c.aggregate, &s), 1);
            EXPECT_TRUE(Rel(c.clear, s)) << c.diameter << " " << c.aggregate;
        }
        // The program's numbering of member kinds ends at 5; -1 and 6 are none (the self-test's 400 for -1
        // is registered). KRBET_max_hoh gives the same spacing with its status, 0 for none.
        const struct
        {
            int kind;
            double spacing;
        } largest[] = {{2, 320}, {-1, kRefused}, {6, kRefused}};
        for (const auto& c : largest)
        {
            const double spacing =
                EN2_P11_9_Max_hoh(n.Rec(), static_cast<EN2_TYPE>(c.kind), 400, 350, 16, NEE);
            EXPECT_TRUE(Rel(c.spacing, spacing)) << c.kind;
            double s = -1;
            EXPECT_EQ(KRBET_max_hoh(n.Rec(), c.kind, 400, 350, 16, NEE, &s), std::isnan(spacing) ? 0 : 1);
            EXPECT_EQ(s, std::isnan(spacing) ? 0.0 : spacing);
        }
    }
}

TEST(Bundles, EquivalentDiameterRefusesNoBars)
{
    double diameters[3] = {10, 0, 10};
    EXPECT_TRUE(std::isnan(EN2_P11_8_9_1_h2_frm_8_14_verschillende_diameters(nullptr, 2, NEE)));
    EXPECT_TRUE(std::isnan(EN2_P11_8_9_1_h2_frm_8_14_verschillende_diameters(diameters, 2, NEE)));
    EXPECT_TRUE(std::isnan(EN2_P11_8_9_1_h2_frm_8_14(10, 0, NEE)));
    EXPECT_TRUE(std::isnan(EN2_P11_8_9_1_h2_frm_8_14(0, 2, NEE)));
}

namespace
{

struct Bundling
{
    WapComb comb{};
    int failed = -1;
};

// Lays the bars of text a out on the places of text b in a member of the width, with links of 8 mm,
// aggregate of 20 mm and the covers to the links.
Bundling Bundle(const char* a, const char* b, double width, NEE_JA verticalOrLap = NEE, double cover = 50)
{
    Bundling r;
    WapComb places{};
    EXPECT_EQ(KRBET_wapstr2WapComb(a, WAPCOMB_STAVEN, width, 0.0, &r.comb), 1) << a;
    EXPECT_EQ(KRBET_wapstr2WapComb(b, WAPCOMB_STAVEN, width, 0.0, &places), 1) << b;
    KRBET_wap_bundel(&r.comb, &places, 0, 0, 0, 0, 0, verticalOrLap, width, 8.0, 20.0, cover, cover,
                     &r.failed);
    return r;
}

// The combination of the text with the bundle size and kind of its two groups.
WapComb Expected(const char* text, int size1, int size2)
{
    WapComb c{};
    KRBET_wapstr2WapComb(text, WAPCOMB_STAVEN, 1000.0, 0.0, &c);
    c.groep[0].nBundel = size1;
    c.groep[0].eBundelSoort = size1 > 0 ? 1 : 0;
    c.groep[1].nBundel = size2;
    c.groep[1].eBundelSoort = size2 > 0 ? 1 : 0;
    return c;
}

} // namespace

// 8.9.1: the bars beyond the places go onto them in turn; a bundle holds at most 3 bars (4 for vertical
// bars in compression and laps), its equivalent diameter (8.14) is at most 55 mm, the diameters in it are
// within 1.7 of each other, and the places must fit between the covers at the clear distance of 8.2(2)
// for that diameter. Width 300, covers 50, links 8: the bars have 300 - 100 - 16 = 184 mm.
TEST(Bundles, BarsAreLaidOutOnThePlaces)
{
    Norm n(NORM_EC_CEN);
    const struct
    {
        const char *a, *b;
        double width;
        NEE_JA verticalOrLap;
        double cover;
        int failed, size1, size2;
    } cases[] = {
        // 3 bundles of 2 Ø12 (Øn 17.0): 3 x 24 + 2 x max(17.0, 20 + 5, 20) = 122 <= 184
        {"6x12", "3x12", 300, NEE, 50, 0, 2, 0},
        // 2 Ø16 and 1 Ø12 onto 3 Ø12: (12 + 16) twice and (12 + 12); both diameters lie in pairs
        {"2x16+4x12", "3x12", 300, NEE, 50, 0, 2, 2},
        // 20/12 = 1.67 <= 1.7, 25/12 = 2.08 is not
        {"1x20+1x12", "1x12", 300, NEE, 50, 0, 2, 2},
        {"1x25+1x12", "1x12", 300, NEE, 50, 1, 0, 0},
        // 3 a place; 4 a place only for vertical bars in compression and laps
        {"9x12", "3x12", 300, NEE, 50, 0, 3, 0},
        {"12x12", "3x12", 300, NEE, 50, 1, 0, 0},
        {"12x12", "3x12", 300, JA, 50, 0, 4, 0},
        // Øn = 32 sqrt 3 = 55.4 > 55 even where 4 bars are allowed
        {"6x32", "2x32", 300, JA, 50, 1, 0, 0},
        // 2 x 64 + 45.3 (Øn of 2 Ø32) = 173.3 fits 184, not 164 (width 280)
        {"4x32", "2x32", 300, NEE, 50, 0, 2, 0},
        {"4x32", "2x32", 280, NEE, 50, 1, 0, 0},
        // no bar beyond the places: single bars, 3 x 12 + 2 x 25 fits, 9 x 25 + 8 x 25 = 425 does not
        {"3x12", "3x12", 300, NEE, 50, 0, 0, 0},
        {"9x25", "9x25", 300, NEE, 50, 1, 0, 0},
        // the cover to the bundle, 15 + 8 = 23, is at least Øn = 22.6 of 2 Ø16; 10 + 8 = 18 is not
        {"2x16", "1x16", 300, NEE, 15, 0, 2, 0},
        {"2x16", "1x16", 300, NEE, 10, 1, 0, 0},
    };
    for (const auto& c : cases)
    {
        const Bundling r = Bundle(c.a, c.b, c.width, c.verticalOrLap, c.cover);
        EXPECT_EQ(r.failed, c.failed) << c.a << " on " << c.b << " in " << c.width;
        const WapComb expected = Expected(c.a, c.size1, c.size2);
        EXPECT_NE(KRBET_IsWapCombGelijk(&r.comb, &expected), 0) << c.a << " on " << c.b << " in " << c.width;
        EXPECT_EQ(r.comb.groep[0].nBundel, c.size1) << c.a << " on " << c.b;
        EXPECT_EQ(r.comb.groep[1].nBundel, c.size2) << c.a << " on " << c.b;
    }
}

TEST(Bundles, PlacesMustBeBarsOfTheCombination)
{
    Norm n(NORM_EC_CEN);
    for (const auto& [a, b] : {std::pair{"3x12", "1x16"}, std::pair{"1x12", "2x12"}})
    {
        const Bundling r = Bundle(a, b, 300);
        EXPECT_EQ(r.failed, 1) << a << " on " << b;
        const WapComb unchanged = Expected(a, 0, 0);
        EXPECT_NE(KRBET_IsWapCombGelijk(&r.comb, &unchanged), 0);
    }
    EXPECT_EQ(Bundle("6x12", "3x12", 0).failed, 1);
    int failed = -1;
    KRBET_wap_bundel(nullptr, nullptr, 0, 0, 0, 0, 0, NEE, 300, 8, 20, 50, 50, &failed);
    EXPECT_EQ(failed, 1);
}

TEST(MemberDetailing, MinimumReinforcementAndRefusedColumn)
{
    // (9.1N): 0.26 x 2.8965 / 500 x 350 x 461 = 243.0; with fctm 1.0 the floor 0.0013 x 350 x 461 = 209.8
    EXPECT_TRUE(Rel(243.01, EN2_P11_9_2_1_1_h1_frm_9_1N(2.8965, 500, 350, 461), 1e-4));
    EXPECT_TRUE(Rel(209.755, EN2_P11_9_2_1_1_h1_frm_9_1N(1.0, 500, 350, 461), 1e-9));
    // fyd 0 is refused with the status and 0 (the self-test's 200 is registered)
    Norm n(NORM_EC_CEN);
    double as = -1;
    EXPECT_EQ(EN2_P11_NA_9_5_2_h2(n.Rec(), 435000, 0, 100000, &as), Not_Ok);
    EXPECT_EQ(as, 0.0);
}

TEST(MemberDetailing, ShiftOfTheMomentLineWithAStrutAngle)
{
    Norm n(NORM_EC_CEN);
    // theta 45, vertical links: a_l = 0.9 d / 2 = 0.9 x 250 / 2 = 112.5
    double p = 0;
    EN2_P11_9_2_1_3(n.Rec(), EN2_BALK, 300, 50, 0, POS_RECHTS, 600, 0, 0, 90, 45, &p, FALSE);
    EXPECT_TRUE(Rel(712.5, p));
    EXPECT_EQ(EN2_P11_9_2_1_3(n.Rec(), EN2_BALK, 50, 50, 0, POS_RECHTS, 600, 0, 0, 90, 45, &p, FALSE),
              Not_Ok);
}

// The Belgian annex, which the self-test does not run, keeps the recommended values of these rules.
TEST(MemberDetailing, BelgianAnnexValues)
{
    Norm n(NORM_EC_B);
    double (*const recommended[])(const NormFnRecord*) = {EN2_P11_NA_9_2_1_1_h5, EN2_P11_NA_9_3_1_1_h5,
                                                          EN2_P11_NA_9_3_1_1_h6, EN2_P11_NA_9_6_1_h3};
    for (auto f : recommended)
    {
        EXPECT_TRUE(Rel(0, f(n.Rec())));
    }
    EXPECT_TRUE(Rel(1, EN2_P11_NA_9_5_1_h2(n.Rec())));
    EXPECT_TRUE(Rel(1, EN2_P11_NA_9_6_1_h2d(n.Rec())));
    double asMin = -1;
    EN2_P11_NA_9_6_2_h1_Note1(n.Rec(), 10000, &asMin);
    EXPECT_TRUE(Rel(20, asMin));
    EXPECT_TRUE(Rel(0, EN2_P11_NA_9_6_1_h2f(n.Rec(), 10)));
    BOOL applies = -1;
    EN2_P11_NA_9_3_1_2_h3(n.Rec(), JA, &applies);
    EXPECT_EQ(applies, 1);
    double as = 0;
    EN2_P11_NA_9_6_3_h2(n.Rec(), 10000, 500, &as);
    EXPECT_TRUE(Rel(125, as));
}

// Table 9.6N at its limits of Ac (0.5 and 1.0 m2), with at least 6 bars (4 under the Dutch annex) at a
// clear distance of at most 200 mm along pi D: pi 300 / (200 + 16) = 4.4 -> 5 bars, pi 800 / 216 = 11.6 ->
// 12. The self-test's five piles take Ac from the profile library.
TEST(BoredPiles, MinimumReinforcementAtTheLimitsOfTheTable)
{
    for (SHORT code : {NORM_EC_NL, NORM_EC_CEN})
    {
        Norm n(code);
        const struct
        {
            double D, Ac, recommended; // As,bpmin by Table 9.6N; the Dutch annex takes 0.003 Ac
            int bars;
        } cases[] = {{300, 500000, 2500, code == NORM_EC_NL ? 5 : 6},
                     {800, 500001, 2500, 12},
                     {800, 1000000, 2500, 12},
                     {800, 1200000, 3000, 12}};
        for (const auto& c : cases)
        {
            double as = 0, dmin = 0;
            int bars = 0;
            EN2_P11_9_8_5_h3(c.D, c.Ac, 16, &as, &dmin, &bars);
            EXPECT_TRUE(Rel(code == NORM_EC_NL ? 0.003 * c.Ac : c.recommended, as)) << code << " " << c.Ac;
            EXPECT_EQ(dmin, code == NORM_EC_NL ? 12 : 16);
            EXPECT_EQ(bars, c.bars) << code << " " << c.D;
        }
    }
    Norm none(NORM_NEN);
    double as = -1, d = -1;
    int bars = -1;
    EN2_P11_9_8_5_h3(500, 196350, 16, &as, &d, &bars);
    EXPECT_TRUE(std::isnan(as) && std::isnan(d) && bars == 0);
}
