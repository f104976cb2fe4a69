// The enumeration operators: each step of a loop or a bit combination, through the operators they give.
#include <gtest/gtest.h>
#include <krlib/norm.h>
#include <krutl/enumops.h>

#include <cstdint>
#include <vector>

namespace
{
enum SettingsKind : int
{
    KIND_NONE = 0,
    KIND_INI = 1,
    KIND_XML = 3,
};
KRUTL_ENUM_OPERATORS(SettingsKind)

KRUTL_ENUM_INCREMENT16(NORM_TYPE)

TEST(EnumOperators, EveryStepGivesTheValueOfItsIntegerOperation)
{
    SettingsKind e = static_cast<SettingsKind>(3);
    std::vector<int> values;
    const auto keep = [&](SettingsKind v) { values.push_back(static_cast<int>(v)); };
    keep(++e);
    keep(e -= 2);
    keep(--e);
    keep(e += 3);
    keep(e = static_cast<SettingsKind>(3) + 1);
    keep(e = static_cast<SettingsKind>(4) - 1);
    keep(e = static_cast<SettingsKind>(1) | static_cast<SettingsKind>(2));
    keep(e = static_cast<SettingsKind>(1) & static_cast<SettingsKind>(3));
    e = static_cast<SettingsKind>(2);
    keep(e |= KIND_INI);
    keep(e &= static_cast<SettingsKind>(2));
    keep(e = ~KIND_NONE);
    keep(e = ~KIND_INI);
    keep(e = KIND_INI ^ KIND_INI);
    keep(e = KIND_INI ^ KIND_NONE);
    keep(e = KIND_INI ^ static_cast<SettingsKind>(2));
    EXPECT_EQ((std::vector<int>{4, 2, 1, 4, 4, 3, 3, 1, 3, 2, -1, -2, 0, 1, 3}), values);

    int passes = 0;
    for (e = KIND_INI; e <= 5; ++e)
        ++passes;
    EXPECT_EQ(5, passes);
    passes = 0;
    for (e = static_cast<SettingsKind>(4); e >= 2; --e)
        ++passes;
    EXPECT_EQ(3, passes);
}

TEST(EnumOperators, IncrementsGiveTheNewValueAndAssignmentsTheVariable)
{
    SettingsKind e = KIND_INI;
    const SettingsKind after = ++e;
    EXPECT_EQ(2, after);
    EXPECT_EQ(2, e);
    ++e;
    EXPECT_EQ(2, after) << "the new value is a copy, not the variable";
    EXPECT_EQ(4, EnumOp_Inc(e, 0));
    EXPECT_EQ(4, e);
    EXPECT_EQ(&e, &(e += 1));
    EXPECT_EQ(&e, &(e |= KIND_INI));

    // Stepping past the end of the integer wraps instead of overflowing.
    e = static_cast<SettingsKind>(INT32_MAX);
    EXPECT_EQ(INT32_MIN, ++e);
    EXPECT_EQ(INT32_MAX, --e);
}

TEST(EnumOperators, TheNormCodeStepsInSixteenBits)
{
    std::vector<int> codes;
    for (NORM_TYPE n = static_cast<NORM_TYPE>(0); n <= NORM_EC_CEN; ++n)
        codes.push_back(n);
    EXPECT_EQ((std::vector<int>{0, NORM_NEN, NORM_EC_NL, NORM_EC_B, NORM_EC_CEN}), codes);
    NORM_TYPE last = static_cast<NORM_TYPE>(INT16_MAX);
    EXPECT_EQ(INT16_MIN, EnumOp_Inc16(last));
    EXPECT_EQ(INT16_MIN, last);
}
} // namespace
