// Type-code mappings and the bar-count search.
#include <gtest/gtest.h>
#include <krfrmlib/profielelement.h>

#include <cmath>

TEST(ProfielElement, IndexMappings)
{
    const struct
    {
        INT index, wapComb, check, staafType;
    } gevallen[] = {
        {-1, 0, -1, -1}, {0, 2, 0, 0},  {1, 3, 1, 1},  {2, 4, 2, 2},
        {3, 5, 3, 3},    {4, 6, -1, 5}, {5, 0, -1, 4}, {6, 0, -1, -1},
    };
    for (const auto& g : gevallen)
    {
        EXPECT_EQ(g.wapComb, KRFRMLIB_WapCombTypeUitIndex(g.index)) << g.index;
        EXPECT_EQ(g.check, KRFRMLIB_CheckWapTypeIndex(g.index)) << g.index;
        EXPECT_EQ(g.staafType, KRFRMLIB_StaafTypeUitIndex(g.index)) << g.index;
    }
}

TEST(ProfielElement, BarCountSearchStartsFromTheCallersCount)
{
    // 300 wide, cover 30, Ø16, at most 100: 2 bars give 224, 3 give 112, 4 give 74.67.
    INT n = 0;
    double afstand = 0.0;
    KRFRMLIB_BepaalAantalStaven(300, 30, 16, 100, 1, &n, &afstand);
    EXPECT_EQ(4, n);
    EXPECT_NEAR(224.0 / 3.0, afstand, 1e-12);

    n = 1; // the calculation starts from one leg: the first count tried is 2
    KRFRMLIB_BepaalAantalStaven(300, 30, 16, 250, 1, &n, &afstand);
    EXPECT_EQ(2, n);
    EXPECT_DOUBLE_EQ(224.0, afstand);

    // A largest spacing that is no positive number, or no positive step, ends at once.
    for (double maxAfstand : {0.0, -5.0, double{NAN}, double{INFINITY}})
    {
        n = 2;
        KRFRMLIB_BepaalAantalStaven(300, 30, 16, maxAfstand, 1, &n, &afstand);
        EXPECT_EQ(2, n) << maxAfstand;
        EXPECT_DOUBLE_EQ(224.0, afstand);
    }
    n = 2;
    KRFRMLIB_BepaalAantalStaven(300, 30, 16, 100, 0, &n, &afstand);
    EXPECT_EQ(2, n);
    // A width that is no number never meets the spacing: the search is bounded.
    n = 1;
    KRFRMLIB_BepaalAantalStaven(NAN, 30, 16, 100, 1, &n, &afstand);
    EXPECT_GT(n, 1);
}
