// Bars: reinforcement texts and sums of combinations (the self-test compares them directly, without a log
// line, so these tables are what holds them; the sums are the self-test's rows, cases.h), areas, steel kinds
// and the small helpers.
#include "cases.h"
#include "scenario.h"

#include <krbet/bars.h>
#include <krbet/bending.h>
#include <krprf/voorspanstaal.h>

#include <cstring>

using namespace krbet_test;

TEST(ReinforcementTexts, ReadingIntoBarGroups)
{
    struct Group
    {
        double d, n, bundle, kind;
    };
    struct Case
    {
        const char* text;
        int type, result;
        double area, spacing;
        std::vector<Group> groups;
    };
    const Case cases[] = {
        {"aaptest", 2, 0, 0, 0, {}},
        {"5+16", 2, 0, 0, 0, {}},
        {"0*5", 2, 1, 0, 0, {{5, 0, 0, 0}}},
        {"6*0", 2, 1, 0, 0, {{0, 6, 0, 0}}},
        {"5x16", 2, 1, 1005.3, 0, {{16, 5, 0, 0}}},
        {"2x16 (2B) + 3x20 (4B)", 2, 2, 1345, 0, {{16, 2, 2, 1}, {20, 3, 4, 1}}},
        {"2x16 (1B) + 3x20 (1B)", 2, 2, 1345, 0, {{16, 2, 1, 1}, {20, 3, 1, 1}}},
        {"2x16 (1BV) + 3x20 (1BV)", 2, 2, 1345, 0, {{16, 2, 1, 2}, {20, 3, 1, 2}}},
        {"8-250", 3, 1, 40.2, 250, {{8, 0.8, 0, 0}}},
        {"8-250 + 10-150", 3, 2, 144.9, 0, {{8, 0.8, 0, 0}, {10, 4.0 / 3.0, 0, 0}}},
        {"201", 6, -1, 201, 0, {{0, 0, 0, 0}}},
        {"4\xD8"
         "12  ",
         2,
         1,
         452.4,
         0,
         {{12, 4, 0, 0}}},
        {"\xD8"
         "12-150  ",
         3,
         1,
         150.8,
         150,
         {{12, 200.0 / 150.0, 0, 0}}},
        {"4x12 (2B", 2, 0, 0, 0, {}},
        {"8-0", 3, 0, 0, 0, {}},
    };
    StaafGroep groups[10] = {}; // kept between texts, as the self-test does
    for (const Case& c : cases)
    {
        double area = -1, spacing = -1;
        EXPECT_EQ(KRBET_str2diam(c.text, c.type, 200.0, groups, 10, 0.0, &area, &spacing), c.result)
            << c.text;
        EXPECT_TRUE(Rel(c.area, area) && Rel(c.spacing, spacing)) << c.text;
        for (std::size_t i = 0; i < c.groups.size(); ++i)
        {
            const Group& g = c.groups[i];
            EXPECT_TRUE(Rel(g.d, groups[i].dDiameter) && Rel(g.n, groups[i].dAantal) &&
                        Rel(g.bundle, groups[i].dBundel) && Rel(g.kind, groups[i].dBundelSoort))
                << c.text << " group " << i;
        }
    }
    EXPECT_EQ(KRBET_str2diam("1x8+1x10+1x12", 2, 200, groups, 2, 0.0, nullptr, nullptr), 0); // no room
    EXPECT_EQ(KRBET_str2diam(nullptr, 2, 200, groups, 2, 0.0, nullptr, nullptr), 0);
}

TEST(ReinforcementTexts, SumsOfCombinations)
{
    for (const scenarios::BarSum& c : scenarios::kBarSums)
    {
        WapComb a{}, b{}, sum{}, expected{};
        ASSERT_EQ(KRBET_wapstr2WapComb(c.first, 2, 1000.0, 0.0, &a), 1) << c.first;
        ASSERT_EQ(KRBET_wapstr2WapComb(c.second, 2, 1000.0, 0.0, &b), 1) << c.second;
        ASSERT_EQ(KRBET_add_wapcomb2WapComb(&a, &b, 1000.0, &sum), 1);
        ASSERT_EQ(KRBET_wapstr2WapComb(c.sum, 2, 1000.0, 0.0, &expected), 1);
        EXPECT_NE(KRBET_IsWapCombGelijk(&sum, &expected), 0) << c.first << " + " << c.second;
        EXPECT_TRUE(Rel(expected.dOppervlak, sum.dOppervlak));
    }
    WapComb a{}, b{}, sum{};
    KRBET_wapstr2WapComb("3x12", 2, 1000.0, 0.0, &a);
    KRBET_wapstr2WapComb("2x12", 2, 1000.0, 0.0, &b);
    EXPECT_EQ(KRBET_IsWapCombGelijk(&a, &b), 0);
    KRBET_wapstr2WapComb("1x12+1x16", 2, 1000.0, 0.0, &a);
    KRBET_wapstr2WapComb("1x20", 2, 1000.0, 0.0, &b);
    EXPECT_EQ(KRBET_add_wapcomb2WapComb(&a, &b, 1000.0, &sum), 0); // three diameters
    EXPECT_EQ(KRBET_wapstr2WapComb("1x8+1x10+1x12", 2, 1000.0, 0.0, &a), 0);
    EXPECT_EQ(KRBET_wapstr2WapComb("201", 6, 1000.0, 0.0, &a), 0);
    ASSERT_EQ(KRBET_wapstr2WapComb("4\xD8"
                                   "12",
                                   2, 300.0, 0.0, &a),
              1);
    EXPECT_TRUE(Rel(452.389, a.dOppervlak));
}

// A given area is kept; the combined area of two layers' bar lists.
TEST(BarAreas, GivenAreaAndLayers)
{
    EXPECT_EQ(KRBET_Bepaal_Staaf_Oppervlak(10, STAAF_GERIBD, 0, 80.0), 80.0);
    // 3Ø16 + 2Ø12 in layer 1 and 2Ø16 in layer 2
    const int n1[] = {3, 2}, n2[] = {2, 0};
    const double d1[] = {16, 12}, d2[] = {16, 0};
    double as = 0;
    EXPECT_EQ(KRBET_opp_diameter(nullptr, 2, n1, d1, 2, n2, d2, &as), 1);
    EXPECT_TRUE(Rel(5 * KRBET_WapOpp(16) + 2 * KRBET_WapOpp(12), as));
    EXPECT_EQ(KRBET_opp_diameter(nullptr, 2, nullptr, d1, 0, nullptr, nullptr, &as), 0);
}

// A prestressing product by its nominal diameter, from the one table of EN 10138: a wire (by its circle)
// before a strand of the same diameter, a seven-wire strand before a three-wire one; diameters the table
// does not hold refused (a wire of 3.7 mm is no product). The steel kind is not built.
TEST(BarAreas, PrestressingProductsByDiameter)
{
    const struct
    {
        double d;
        Ok_or_Not_Ok status;
        type_wapeningstaven type;
        double area;
    } cases[] = {
        {15.3, Ok, STAAF_STRENG_7, 140},
        {13.0, Ok, STAAF_STRENG_7, 102},
        {18.0, Ok, STAAF_STRENG_7, 200},
        {6.9, Ok, STAAF_STRENG_7, 29},
        {7.0, Ok, STAAF_DRAAD_GEPROFILEERD, 38.485},
        {5.2, Ok, STAAF_STRENG_3, 13.6},
        {6.5, Ok, STAAF_STRENG_3, 21.2},
        {6.8, Ok, STAAF_STRENG_3, 23.4},
        {8.6, Ok, STAAF_STRENG_3, 37.4},
        {4.0, Ok, STAAF_DRAAD_GEPROFILEERD, 12.566},
        {8.0, Ok, STAAF_DRAAD_GEPROFILEERD, 50.265},
        {3.7, Not_Ok, STAAF_ONBEKEND, kRefused},
        {10.0, Not_Ok, STAAF_ONBEKEND, kRefused},
        {12.2, Not_Ok, STAAF_ONBEKEND, kRefused},
        {0, Not_Ok, STAAF_ONBEKEND, kRefused},
        {kNaN, Not_Ok, STAAF_ONBEKEND, kRefused},
    };
    for (const auto& c : cases)
    {
        VBC_staalsoorten kind = VBC_GEEN;
        type_wapeningstaven type = STAAF_GLAD;
        double area = 0;
        EXPECT_EQ(c.status, KRBET_Bepaal_Staaf_Gegevens_Voorspanstaal(nullptr, c.d, &kind, &type, &area))
            << c.d;
        EXPECT_EQ(c.type, type) << c.d;
        EXPECT_TRUE(std::isnan(c.area) ? std::isnan(area) : std::fabs(area - c.area) < 1e-3 * c.area) << c.d;
        EXPECT_LT(kind, VBC_GEEN) << "no grade: " << c.d;
    }
}

// The rules and the profile library read one table: every strand the product list offers has the list's
// cross-section in the rules; a strand the table does not hold takes the area of its wires' share.
TEST(BarAreas, TheRulesKnowEveryStrandTheProductListOffers)
{
    int strands = 0;
    KRPRF_VoorspanProduct p{};
    for (INT i = 0; KRPRF_GetVoorspanProduct(i, &p); ++i)
    {
        if (p.szSoort[0] != 'S')
            continue;
        ++strands;
        const type_wapeningstaven type = p.nDraden == 7 ? STAAF_STRENG_7 : STAAF_STRENG_3;
        EXPECT_EQ(p.dDoorsnede, KRBET_Bepaal_Staaf_Oppervlak(p.dDiameter, type, 0, 0)) << p.szNaam;
    }
    EXPECT_EQ(20, strands);
    EXPECT_TRUE(Rel(0.60 * 14 * 14, KRBET_Bepaal_Staaf_Oppervlak(14, STAAF_STRENG_7, 0, 0)));
    EXPECT_TRUE(Rel(0.51 * 7 * 7, KRBET_Bepaal_Staaf_Oppervlak(7, STAAF_STRENG_3, 0, 0)));
}

// The self-test compares the user-defined steel directly, without a log line: this test holds it.
TEST(SteelKinds, DescriptionsAndKinds)
{
    for (int nr = -1; nr <= 10; ++nr)
    {
        EXPECT_EQ(KRBET_IsEigenBetonStaal(nr), nr == 9 ? TRUE : FALSE);
    }
    char name[20];
    EXPECT_EQ(KRBET_BetonStaalOmschrijving(NORM_EC_CEN, 4, name, sizeof name), Ok);
    EXPECT_STREQ(name, "B500B");
    EXPECT_EQ(KRBET_BetonStaalOmschrijving(NORM_EC_CEN, 10, name, sizeof name), Not_Ok);
    EXPECT_STREQ(name, "");
    // the kinds of the older Dutch code, which the self-test does not run
    const double kinds[][3] = {{220, 0, 1}, {400, 0, 2}, {500, 0, 6}, {500, 1, 4},
                               {500, 2, 6}, {500, 3, 5}, {500, 4, 1}, {600, 0, 6}};
    const NormFnRecord nen{NORM_NEN, DOMEIN_BETON, 0};
    for (const auto& k : kinds)
    {
        EXPECT_EQ(KRBET_BepStaalSoort(&nen, k[0], static_cast<int>(k[1])), k[2]);
    }
}

TEST(Helpers, StrainHeightWithoutAGradient)
{
    EXPECT_EQ(KRBET_FindEps(1.0, 5.0, 2.0, 9.0, 2.0), 5.0);
}
