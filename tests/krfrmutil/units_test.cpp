// Units, value texts and the trimming of number texts.
#include <krfrmlib/units.h>
#include "separator_fixture.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <string>

namespace
{
std::string Format(double value, const structEenheden& units, UINT dimension, bool trim)
{
    char buffer[64];
    FormatValueWithUnit(buffer, sizeof buffer, value, &units, dimension, trim);
    return buffer;
}

std::string Trim(const char* text, bool leadingZeros, bool point)
{
    std::string t = text;
    const int n = TrimNumber(t.data(), static_cast<int>(t.size()), leadingZeros, point);
    EXPECT_EQ(std::strlen(t.c_str()), static_cast<size_t>(n));
    return t.c_str();
}
} // namespace

TEST(Units, FactorsAndDecimalsFollowTheDimension)
{
    constexpr UINT kForcePerLength = DIM_FORCE | 0x10;
    constexpr UINT kMoment = DIM_FORCE | DIM_LENGTH;
    constexpr UINT kArea = 0x00200000;
    struct Case
    {
        structEenheden units;
        UINT dimension;
        double factor;
        int decimals;
    } const cases[] = {
        {g_Eenheden, DIM_LENGTH, 1.0, 3},
        {g_Eenheden, DIM_STRESS, 1000.0, 0},
        {g_Eenheden, DIM_FORCE, 1.0, 3},
        {g_Eenheden, DIM_ANGLE, 1.0, 2},
        {g_Eenheden, 0, 1.0, 0},
        {{0, 0, 3, 0}, kArea, 1e-6, 0},                    // mm²: millimetres keep the count
        {{0, 0, 2, 0}, DIM_LENGTH, 0.01, 1},               // cm
        {{0, 0, 4, 0}, DIM_LENGTH, 0.0254, 2},             // inch
        {{0, 1, 5, 0}, DIM_ANGLE, M_PI / 180, 1},          // degrees
        {{0, 2, 0, 0}, DIM_ANGLE | DIM_PER_ANGLE, 1.0, 1}, // the denominator leaves the decimals
        {{1, 0, 3, 0}, kMoment, 1e-6, 0},                  // kNmm
        {{2, 0, 0, 0}, DIM_FORCE, 0.004449741149700001, 2},
        {{1, 0, 2, 0}, kForcePerLength, 0.1, 0}, // kN/cm: a centimetre below the line is 0.01 m too
        {{1, 0, 1, 0}, kForcePerLength, 0.01, 0},
        {{0, 0, 0, 2}, DIM_STRESS, 6.897112576260154, 0},
        {{0, 0, 0, 7}, DIM_STRESS, 1.0, 0},
        {{9, 9, 9, 0}, kMoment | DIM_ANGLE, 1.0, 0}, // unknown choices: base units, no decimals
    };
    for (const Case& c : cases)
    {
        EXPECT_NEAR(c.factor, GetUnitFactor(&c.units, c.dimension), c.factor * 1e-12)
            << std::hex << c.dimension;
        EXPECT_EQ(c.decimals, GetUnitDecimals(&c.units, c.dimension)) << std::hex << c.dimension;
    }
}

TEST(Units, FormatsWithAndWithoutWidth)
{
    EXPECT_STREQ("%.3lf", GetUnitFormat(&g_Eenheden, DIM_LENGTH, 0));
    EXPECT_STREQ("%5.2lf", GetUnitFormat(&g_Eenheden, DIM_LENGTH, 5));
    EXPECT_STREQ("%2.0lf", GetUnitFormat(&g_Eenheden, DIM_LENGTH, 2));
    EXPECT_STREQ("%10.3lf", GetUnitFormat(&g_Eenheden, DIM_LENGTH, 10));
}

TEST(Units, ValuesAreWrittenAndReadInTheUsersUnitAndSeparator)
{
    EXPECT_EQ("2.5", Format(2.5, g_Eenheden, DIM_LENGTH, true));
    EXPECT_EQ("1", Format(1000, g_Eenheden, DIM_STRESS, true));
    EXPECT_DOUBLE_EQ(1000.0, ParseValueWithUnit("1", &g_Eenheden, DIM_STRESS));
    EXPECT_EQ("250", Format(0.25, {0, 0, 3, 0}, DIM_LENGTH, true));
    const structEenheden millimetres{0, 0, 3, 0};
    EXPECT_DOUBLE_EQ(0.25, ParseValueWithUnit("250", &millimetres, DIM_LENGTH));
    EXPECT_DOUBLE_EQ(0.0, ParseValueWithUnit("abc", &g_Eenheden, DIM_LENGTH));
    EXPECT_DOUBLE_EQ(0.0, ParseValueWithUnit("nan", &g_Eenheden, DIM_LENGTH));
    EXPECT_DOUBLE_EQ(12.0,
                     ParseValueWithUnit((std::string(100, ' ') + "12").c_str(), &g_Eenheden, DIM_LENGTH));

    DecimalSeparator comma(",");
    EXPECT_EQ("2,5", Format(2.5, g_Eenheden, DIM_LENGTH, true));
    EXPECT_EQ("2,500", Format(2.5, g_Eenheden, DIM_LENGTH, false));
    EXPECT_EQ(",25", Format(0.25, g_Eenheden, DIM_LENGTH, true));
    EXPECT_DOUBLE_EQ(2.5, ParseValueWithUnit("2,5", &g_Eenheden, DIM_LENGTH));
    EXPECT_DOUBLE_EQ(2.5, ParseValueWithUnit("2.5", &g_Eenheden, DIM_LENGTH));
    char buffer[8];
    EXPECT_EQ(11, FormatLocal(buffer, sizeof buffer, "%.2f %s", 1234.5, "a.b"));
    EXPECT_STREQ("1234,50", buffer); // cut at the buffer, every point a comma
}

TEST(FeetAndInches, AreWrittenToTheFinestFraction)
{
    struct Case
    {
        double feet;
        const char* text;
    } const cases[] = {
        {5.5417, "5' 6 1/2\""},
        {5.9999, "6' 0\""},
        {-1.5, "-1' 6\""},
        {0.5 / 12, "0' 0 1/2\""},
        {3.0 / 12 + 3.0 / 32 / 12, "0' 3 3/32\""},
        {0, "0' 0\""},
    };
    for (const Case& c : cases)
    {
        char buffer[32];
        EXPECT_STREQ(c.text, FormatFeetInch(c.feet, 32, buffer, sizeof buffer)) << c.feet;
    }
    char buffer[32];
    FormatFeetInch(1e300, 32, buffer, sizeof buffer); // no overflow of the whole numbers
    EXPECT_EQ('\'', buffer[10]);
}

TEST(FeetAndInches, AreReadAsDecimalFeet)
{
    struct Case
    {
        const char* text;
        const char* feet;
    } const cases[] = {
        {"5' 6 1/2\"", "5.541667"}, {" -2' ", "-2"},     {"3/4", "0.0625"},    {"6", "0.5"}, {"1'6", "1.5"},
        {"6 1/x", "ERROR!"},        {"6 1/0", "ERROR!"}, {"1' 2 3", "ERROR!"},
    };
    for (const Case& c : cases)
    {
        char buffer[32];
        EXPECT_STREQ(c.feet, ParseFeetInch(c.text, buffer, sizeof buffer)) << c.text;
    }
    // A length in feet and inches goes both ways, and "ERROR!" reads as 0.
    const structEenheden feetInch{0, 0, 6, 0};
    EXPECT_EQ("5' 6 1/2\"", Format(5.541667 * 0.3048, feetInch, DIM_LENGTH, true));
    EXPECT_NEAR(5.541667 * 0.3048, ParseValueWithUnit("5' 6 1/2\"", &feetInch, DIM_LENGTH), 1e-9);
    EXPECT_EQ(0.0, ParseValueWithUnit("6 1/x", &feetInch, DIM_LENGTH));
}

TEST(TrimNumber, RemovesInsignificantZeros)
{
    struct Case
    {
        const char* text;
        bool leadingZeros;
        bool point;
        const char* trimmed;
    } const cases[] = {
        {"1.5000e+000", false, true, "1.5"},
        {"2.50e+010", false, true, "2.5e+10"},
        {"1.2300E-005", false, true, "1.23E-5"},
        {"150e+000", false, false, "150"}, // no fraction: its zeros count
        {"1.5e10", false, true, "1.5e10"}, // no sign after the e: unchanged
        {"10.000", false, false, "10"},
        {"100", true, false, "100"},
        {"0.500", true, false, ".5"},
        {"0.000", true, false, "0"},
        {"000", true, false, "0"},
        {"-0.50", true, false, "-0.5"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.trimmed, Trim(c.text, c.leadingZeros, c.point)) << c.text;

    DecimalSeparator comma(",");
    EXPECT_EQ("2,5", Trim("2,500", false, false));
    EXPECT_EQ("2", Trim("2,000", false, false));
    EXPECT_EQ(",25", Trim("0,250", true, false));
    char text[] = "1,2500";
    EXPECT_EQ(4, FormatDoubleTrimmed(text, sizeof text, "%.2f", 0.5));
    EXPECT_STREQ(",5", text);
}

TEST(TrimNumber, TrailingCharactersNeverTheFirst)
{
    char zeros[] = "000";
    EXPECT_EQ(1, TrimTrailingChar(zeros, 3, '0', -1));
    EXPECT_STREQ("0", zeros);
    char some[] = "1xxx";
    EXPECT_EQ(3, TrimTrailingChar(some, 4, 'x', 1));
    EXPECT_STREQ("1xx", some);
}

TEST(NdmField, FlagsAndValueInAFixedWidth)
{
    struct Case
    {
        double n, d, m;
        int size;
        int mode;
        const char* text;
    } const cases[] = {
        {1, 1, 0, 10, 0, "ND-      "},       {1, 1, 999999, 10, 0, "NDV999999"},
        {1, 1, 1234500, 10, 0, "NDV123e04"}, {1, 1, 12343210, 15, 0, "NDV1234e04"},
        {0, 0, 5, 10, 0, "--V     5"},       {1, 1, 5, 11, 2, "NDV  ....."},
        {1, 1, 1e15, 10, 0, "NDM      "},    {1, 1, NAN, 10, 0, "NDM      "},
    };
    for (const Case& c : cases)
    {
        const double record[6] = {c.n, 0, c.d, 0, c.m, 0};
        char buffer[32];
        EXPECT_STREQ(c.text, FormatNdmValue(record, buffer, c.size, c.mode)) << c.m;
    }
}

TEST(PowInt, WholeExponentsOfEitherSign)
{
    EXPECT_DOUBLE_EQ(0.25, PowInt(2, -2));
    EXPECT_DOUBLE_EQ(1.0, PowInt(3, 0));
    EXPECT_DOUBLE_EQ(-27.0, PowInt(-3, 3));
    EXPECT_EQ(0.0, PowInt(2, INT_MIN));
}
