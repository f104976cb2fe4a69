// EN 1991-1-1 Table A.1: unit weights of concrete; the program's numbering of categories of use, uses of
// bars and kinds of action.
#include "norm_fixture.h"

#include <krbel/weights.h>

#include <gtest/gtest.h>

#include <cmath>
#include <utility>

// Normal weight concrete 24 kN/m3, lightweight concrete of unknown class the upper value of LC 2.0 (20);
// reinforcement adds 1. Steel (Table A.4) and timber (Table A.3) are not in Table A.1.
TEST(UnitWeight, TableA1)
{
    EXPECT_EQ(24.0, EN1_P11_Bijlage_A_Tabel_A1(KRMAT_BETON, FALSE));
    EXPECT_EQ(25.0, EN1_P11_Bijlage_A_Tabel_A1(KRMAT_BETON, TRUE));
    EXPECT_EQ(20.0, EN1_P11_Bijlage_A_Tabel_A1(KRMAT_LICHTBETON, FALSE));
    EXPECT_EQ(21.0, EN1_P11_Bijlage_A_Tabel_A1(KRMAT_LICHTBETON, TRUE));
    EXPECT_TRUE(std::isnan(EN1_P11_Bijlage_A_Tabel_A1(KRMAT_STAAL, FALSE)));
    EXPECT_TRUE(std::isnan(EN1_P11_Bijlage_A_Tabel_A1(KRMAT_HOUT, TRUE)));
    EXPECT_TRUE(std::isnan(EN1_P11_Bijlage_A_Tabel_A1(static_cast<KRMAT_TYPE>(0), FALSE)));
}

namespace
{
int Category(int bar, int use, int loadCase)
{
    return EN1_P11_GetBuildingAreaCategory(static_cast<BELGENSTAAFTYPE>(bar), static_cast<GEBR_TYPE_EN>(use),
                                           static_cast<BGT_TYPE>(loadCase));
}
} // namespace

// A variable load takes the category of its bar's use, the one whose use a floor of that category has (so
// the two maps agree both ways); another load that of its bar type; a use or bar type the numbering does not
// name is refused (-1), not answered with category 0.
TEST(CategoriesOfUse, TheCategoryOfALoadAndTheUseOfABar)
{
    krbel_test::StartedNorm norm(NORM_EC_CEN);
    for (int category = 0; category <= 8; ++category)
    {
        GEBR_TYPE_EN use{};
        ASSERT_EQ(0, KRBEL_BepaalEurocodeStaafGebruiksfunktie(static_cast<CategoryOfBuildingArea>(category),
                                                              static_cast<BELGENSTAAFTYPE>(1), &use));
        EXPECT_EQ(category, Category(1, use, 2)) << category;
    }
    EXPECT_EQ(-1, Category(1, 21, 1)) << "a load that is not variable goes by the bar type";
    EXPECT_EQ(12, Category(6, 21, 1));
    EXPECT_EQ(0, Category(4, 21, 1));
    for (int bar : {-999, 0, 1, 2, 3, 5, 7, 10})
        EXPECT_EQ(-1, Category(bar, 0, 1)) << bar;
    EXPECT_EQ(-1, Category(1, 99, 2));
    EXPECT_EQ(-1, Category(1, 19, 2)) << "the use of bar types 4 to 6 names no category";
    // a floor of a category without a use, a bar type the numbering does not have
    GEBR_TYPE_EN use = static_cast<GEBR_TYPE_EN>(7);
    EXPECT_EQ(1, KRBEL_BepaalEurocodeStaafGebruiksfunktie(static_cast<CategoryOfBuildingArea>(12),
                                                          static_cast<BELGENSTAAFTYPE>(1), &use));
    EXPECT_EQ(0, use);
    EXPECT_EQ(2, KRBEL_BepaalEurocodeStaafGebruiksfunktie(static_cast<CategoryOfBuildingArea>(0),
                                                          static_cast<BELGENSTAAFTYPE>(-1), &use));
    EXPECT_EQ(0, KRBEL_BepaalEurocodeStaafGebruiksfunktie(static_cast<CategoryOfBuildingArea>(0),
                                                          static_cast<BELGENSTAAFTYPE>(9), nullptr));
    // action categories: the edges of the two ranges that name a category, and inputs beside them
    const std::pair<int, int> categories[] = {{-1, 0},  {0, 0},   {4, 0},   {5, 12}, {7, 12},
                                              {10, 12}, {11, 11}, {12, 11}, {13, 0}, {16, 0}};
    for (const auto& [action, category] : categories)
        EXPECT_EQ(category, EN1_GetCategoryOfLoadCase(static_cast<ActionCategory>(action))) << action;
}

// Category 8's floor use is the annex table's: 17 under the Dutch annex, 16 else.
TEST(CategoriesOfUse, TheFloorUseOfCategoryEightByCode)
{
    for (const auto& [code, expected] : {std::pair{NORM_EC_NL, 17}, {NORM_EC_CEN, 16}})
    {
        krbel_test::StartedNorm norm(code);
        GEBR_TYPE_EN use{};
        EXPECT_EQ(0, KRBEL_BepaalEurocodeStaafGebruiksfunktie(static_cast<CategoryOfBuildingArea>(8),
                                                              static_cast<BELGENSTAAFTYPE>(1), &use));
        EXPECT_EQ(expected, use) << code;
    }
}
