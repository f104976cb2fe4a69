// EN 1990: default partial factors, the combinations of the serviceability checks, xi; and the helpers.
#include "norm_fixture.h"

#include <krbel/combinations.h>
#include <krbel/general.h>

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using krbel_test::Near;
using krbel_test::StartedNorm;

namespace
{

struct FactorCase
{
    SHORT code;
    BCT_TYPE combination;
    BGT_TYPE kind;
    EC_BETROUWBAARHEIDSKLASSE rc;
    BOOL unfavourable;
    BOOL permanentDominant;
    double expected;
};

} // namespace

// Table A1.2(B) with KFI of Table B3 (RC1 0.9, RC2 1.0, RC3 1.1 on unfavourable actions).
// Recommended values: gammaG,sup 1.35, gammaG,inf 1.00, xi 0.85, gammaQ 1.50. Dutch annex: gammaG,inf 0.90,
// xi gammaG,sup 1.20.
TEST(DefaultFactor, TableA12BWithKFI)
{
    const std::vector<FactorCase> cases = {
        {NORM_EC_CEN, BCT_FUNDAMENTEEL, BGT_PERMANENT, RC2, TRUE, TRUE, 1.35},  // (6.10a) 1.35 x 1.0
        {NORM_EC_CEN, BCT_FUNDAMENTEEL, BGT_PERMANENT, RC1, TRUE, TRUE, 1.215}, // 1.35 x 0.9
        {NORM_EC_CEN, BCT_FUNDAMENTEEL, BGT_PERMANENT, RC3, TRUE, FALSE,
         1.26225}, // (6.10b) 0.85 x 1.35 x 1.1
        {NORM_EC_CEN, BCT_FUNDAMENTEEL, BGT_PERMANENT, RC3, FALSE, FALSE,
         1.0}, // favourable: gammaG,inf, no KFI
        {NORM_EC_CEN, BCT_FUNDAMENTEEL, BGT_VERANDERLIJK, RC3, TRUE, TRUE, 1.65}, // 1.5 x 1.1
        {NORM_EC_CEN, BCT_FUNDAMENTEEL, BGT_VERANDERLIJK, RC2, FALSE, TRUE, 0.0}, // favourable variable: 0
        {NORM_EC_NL, BCT_FUNDAMENTEEL, BGT_PERMANENT, RC1, TRUE, FALSE, 1.08},    // 1.20 x 0.9
        {NORM_EC_NL, BCT_FUNDAMENTEEL, BGT_PERMANENT, RC2, TRUE, FALSE, 1.2},     // 1.20 x 1.0
        {NORM_EC_NL, BCT_FUNDAMENTEEL, BGT_PERMANENT, RC3, TRUE, TRUE, 1.485},    // 1.35 x 1.1
        {NORM_EC_NL, BCT_FUNDAMENTEEL, BGT_PERMANENT, RC3, FALSE, FALSE, 0.9},    // gammaG,inf of the annex
        {NORM_EC_NL, BCT_FUNDAMENTEEL, BGT_VERANDERLIJK, RC1, TRUE, FALSE, 1.35}, // 1.5 x 0.9
        {NORM_EC_NL, BCT_QUASI_BLIJVEND, BGT_PERMANENT, RC3, TRUE, TRUE, 1.0},    // A1.4.1: 1.0, no KFI
        {NORM_EC_CEN, BCT_FREQUENT, BGT_VERANDERLIJK, RC1, TRUE, FALSE, 1.0},     // A1.4.1
        {NORM_EC_CEN, BCT_KARAKTERISTIEK, BGT_VERANDERLIJK, RC1, FALSE, FALSE,
         0.0}, // favourable variable left out
    };
    for (const FactorCase& c : cases)
    {
        StartedNorm norm(c.code);
        double factor = -1.0;
        EXPECT_EQ(TRUE, KRBEL_BepaalDefaultBelastingFactor(c.combination, c.kind, c.rc, c.unfavourable,
                                                           c.permanentDominant, FALSE, FALSE, BESTBOUW_GEEN,
                                                           &factor));
        EXPECT_TRUE(Near(c.expected, factor)) << "code " << c.code << " combination " << c.combination
                                              << " kind " << c.kind << " RC" << c.rc << ": " << factor;
    }
}

TEST(DefaultFactor, RefusesWhatTheTablesDoNotCover)
{
    const auto factorOf = [](BCT_TYPE combination, BGT_TYPE kind, int rc, BOOL existing, double* factor)
    {
        return KRBEL_BepaalDefaultBelastingFactor(combination, kind,
                                                  static_cast<EC_BETROUWBAARHEIDSKLASSE>(rc), TRUE, TRUE,
                                                  existing, FALSE, BESTBOUW_GEEN, factor);
    };
    {
        StartedNorm norm(NORM_EC_NL);
        double factor = -1.0;
        EXPECT_EQ(FALSE, factorOf(BCT_FUNDAMENTEEL, BGT_PERMANENT, 2, TRUE, &factor)); // existing building
        EXPECT_EQ(0.0, factor);
        for (int rc : {0, 4})
        {
            factor = -1.0;
            EXPECT_EQ(FALSE, factorOf(BCT_FUNDAMENTEEL, BGT_PERMANENT, rc, FALSE, &factor)) << rc;
            EXPECT_EQ(0.0, factor);
        }
        EXPECT_EQ(FALSE, factorOf(BCT_GEEN, BGT_PERMANENT, 2, FALSE, &factor));
        EXPECT_EQ(FALSE, factorOf(BCT_FUNDAMENTEEL, static_cast<BGT_TYPE>(0), 2, FALSE, &factor));
    }
    for (SHORT code : {NORM_NEN, NORM_EC_B})
    {
        StartedNorm norm(code);
        double factor = -1.0;
        EXPECT_EQ(FALSE, factorOf(BCT_FUNDAMENTEEL, BGT_PERMANENT, 2, FALSE, &factor)) << code;
        EXPECT_EQ(0.0, factor);
    }
    double factor = -1.0;
    EXPECT_EQ(FALSE, factorOf(BCT_FUNDAMENTEEL, BGT_PERMANENT, 2, FALSE, &factor)); // not started
}

// (6.10b): xi = 0.85 recommended; the Dutch annex gives xi gammaG,sup = 1.20, xi = 1.20 / 1.35 = 0.888...
TEST(Xi, PerNormCode)
{
    EXPECT_DOUBLE_EQ(0.85, NA0_Ksi_direct(NORM_EC_CEN));
    EXPECT_DOUBLE_EQ(1.20 / 1.35, NA0_Ksi_direct(NORM_EC_NL));
    EXPECT_TRUE(std::isnan(NA0_Ksi_direct(NORM_EC_B)));
    EXPECT_TRUE(std::isnan(NA0_Ksi_direct(static_cast<NORM_TYPE>(0))));
    EXPECT_EQ(50, EN0_GetDefaultReferentiePeriode());
}

// The crack-width combination is the started norm's; deflections are checked in every serviceability
// combination of 6.5.3 under the Eurocode codes, and in none under the older Dutch code.
TEST(Combinations, CrackWidthAndDeflection)
{
    const struct
    {
        SHORT code;
        BCT_TYPE crack;
    } crackCases[] = {
        {NORM_EC_NL, BCT_QUASI_BLIJVEND_SCHEUR}, {NORM_EC_CEN, BCT_QUASI_BLIJVEND}, {3, BCT_GEEN}};
    for (const auto& c : crackCases)
    {
        StartedNorm norm(c.code);
        EXPECT_EQ(c.crack, KRBEL_ScheurvormingsCombinatie()) << c.code;
        for (int type = -1; type <= 10; ++type)
        {
            const BOOL expected = c.crack != BCT_GEEN && type == c.crack ? TRUE : FALSE;
            EXPECT_EQ(expected, KRBEL_IsScheurvormingsCombinatie(static_cast<BCT_TYPE>(type)))
                << "code " << c.code << " type " << type;
        }
    }
    for (int code = 0; code <= NORM_EC_CEN + 1; ++code)
    {
        for (int type = -1; type <= 10; ++type)
        {
            const bool serviceability = type == 2 || type == 3 || type == 7 || type == 8;
            const BOOL expected = code >= NORM_EC_NL && code <= NORM_EC_CEN && serviceability ? TRUE : FALSE;
            EXPECT_EQ(expected,
                      KRBEL_IsCombTypeDoorbuiging(static_cast<NORM_TYPE>(code), static_cast<BCT_TYPE>(type)))
                << "code " << code << " type " << type;
        }
    }
}

TEST(Start, UnknownCodeChangesNothing)
{
    NormFnRecord record{};
    EXPECT_EQ(1, Init_Last_Dlls(nullptr, NORM_EC_CEN, &record));
    EXPECT_EQ(0, Init_Last_Dlls(nullptr, 9, &record));
    EXPECT_EQ(NORM_EC_CEN, record.sNorm);
    EXPECT_EQ(BCT_QUASI_BLIJVEND, KRBEL_ScheurvormingsCombinatie()); // still the recommended values
    Desel_Last_Dlls(&record);
    EXPECT_EQ(0, record.sNorm);
    EXPECT_EQ(BCT_GEEN, KRBEL_ScheurvormingsCombinatie());
    EXPECT_EQ(1, KRBEL_Check_EN2006());
}

// Direction from begin to end point, atan(dy/dx) plus 180 degrees when dx < 0.
TEST(Helpers, BarAngle)
{
    const struct
    {
        double xb, yb, xe, ye, degrees;
    } cases[] = {
        {0, 0, 1, 1, 45},   {0, 0, 1, -1, -45}, {0, 0, -1, 0, 180},          {0, 0, -1, -1, 225},
        {0, 0, 0, -2, -90}, {5, 1, 5, 7, 90},   {-3, -16, -7, -61, 264.920}, // dx -4, dy -45: atan(45/4)
                                                                             // = 84.920, + 180
    };
    for (const auto& c : cases)
    {
        EXPECT_NEAR(c.degrees, KRBEL_stf_hoek_xy(c.xb, c.yb, c.xe, c.ye), 5e-4)
            << c.xb << "," << c.yb << " -> " << c.xe << "," << c.ye;
    }
    EXPECT_TRUE(std::isnan(KRBEL_stf_hoek_xy(2, 2, 2, 2)));
    EXPECT_TRUE(std::isnan(KRBEL_stf_hoek_xy(0, NAN, 1, 1)));
}

TEST(Helpers, Interpolation)
{
    double y = 0;
    EXPECT_EQ(TRUE, KRBEL_Interpolatie(0, 10, 0, 5, 4, &y));
    EXPECT_DOUBLE_EQ(2.0, y);
    // beyond the end: slope (15.03 + 8.72) / (-4.5 - 1.23) = -4.14485; -8.72 - 4.14485 (-17 - 1.23) = 66.8406
    EXPECT_EQ(TRUE, KRBEL_Interpolatie(1.23, -4.5, -8.72, 15.03, -17, &y));
    EXPECT_NEAR(66.8406, y, 1e-4);
    EXPECT_EQ(FALSE, KRBEL_Interpolatie(1, 1, 12, 1.28, 5.7, &y)); // no interval: the begin value
    EXPECT_DOUBLE_EQ(12.0, y);
    EXPECT_EQ(FALSE, KRBEL_Interpolatie(0, 1, INFINITY, 1, 0.5, &y));
    EXPECT_TRUE(std::isnan(y));
}
