// The EN 1991-1-3 scenarios: the snow line load, snow on the ground, the shape coefficients of flat,
// monopitch and duopitch roofs, the drift and sliding limits, Ce, and the rain-water ponding rules of the
// national annex.
#include "scenario_frame.h"

#include <krunittest/krbel_scenarios.h>

#include <span>
#include <utility>

namespace scenarios::en1_p13
{

constexpr const char* kSource = "lib/krunittest/src/krbel/test_en1_p13.cpp";

using SlopeCase = std::pair<double, double>; // roof slope [degrees], shape coefficient

bool LineLoad(STR_MVLIB_UNITTEST_CONTEXT* context)
{
    struct Case
    {
        double shape, wind, thermal, spacing, snow, load;
    };
    static constexpr Case cases[] = {
        {1, 2, 3, 4, 5, 120},
        {0.9, 0.8, 1, 2.25, 0.6, 0.972},
        {1, 1.1, 2.1, 1.75, 100, 404.25},
        {1.1, 1, 0.95, 0.611, 0.75, 0.479},
    };
    const int code = NormCode();
    if (!IsKnownNorm(code))
    {
        UnknownEurocode(kSource, __LINE__);
        return true;
    }
    const Case& c = cases[code - NORM_NEN];
    return TESTPROC_KRBEL_SneeuwBerekenQLast(context, c.shape, c.wind, c.thermal, c.spacing, c.snow, c.load,
                                             kTolerance);
}

// Snow zone 0 and distance 0 in every case; code 4 has no case.
bool GroundSnow(STR_MVLIB_UNITTEST_CONTEXT* context)
{
    struct Case
    {
        double period, groundLevel, roofHeight, sk, sn, psi;
    };
    static constexpr Case nen[] = {{0, 0, 0, 0.7, 0.7, 0}};
    static constexpr Case nl[] = {{0, 0, 0, 0.7, 0.7, 0},
                                  {5, 0, 0, 0.7, 0.359, 0},
                                  {50, 0, 0, 0.7, 0.7, 0},
                                  {100, 0, 0, 0.7, 0.7992, 0}};
    static constexpr Case b[] = {
        {0, 25, 40, 0.5, 0.5, 1},         {5, 700, 1, 100, 51.257, 1},  {50, 450, 250, 1.2, 1.2, 1},
        {100, 490, 200, 1.188, 1.357, 1}, {0, 60, 60, 0.523, 0.523, 1}, {5, 75, 25, 0.5, 0.2563, 1},
        {50, 70, 20, 0.5, 0.5, 1},        {100, 0, 0, 0.5, 0.571, 1},
    };
    const int code = NormCode();
    if (!IsKnownNorm(code))
    {
        UnknownEurocode(kSource, __LINE__);
        return true;
    }
    bool ok = true;
    for (const Case& c : RowsByCode<Case>(code, nen, nl, b, {}))
        ok &= TESTPROC_KRBEL_SneeuwBelastingOpGrond(context, c.period, 0, 0, c.groundLevel, c.roofHeight,
                                                    c.sk, c.sn, c.psi, kTolerance);
    return ok;
}

// The slope sets of the flat and monopitch roofs per code; the duopitch roofs take them rotated by one
// code.
constexpr SlopeCase kSlopes1[] = {{-8, 0.8},  {0, 0.8},         {12, 0.8}, {30, 0.8}, {31, 0.773},
                                  {42, 0.48}, {59.9, 0.002667}, {60, 0},   {60.5, 0}, {360, 0}};
constexpr SlopeCase kSlopes2[] = {{-16, 0.8},   {0.2, 0.8},   {30, 0.8}, {30.1, 0.797},
                                  {52, 0.2133}, {58, 0.0533}, {60, 0},   {230, 0}};
constexpr SlopeCase kSlopes3[] = {{-0.1, 0.8}, {0, 0.8}, {1.5, 0.8}, {12.25, 0.8}, {60.5, 0}, {123.45, 0}};
constexpr SlopeCase kSlopes4[] = {{-90, 0.8},   {0, 0.8}, {18.5, 0.8}, {30, 0.8},
                                  {55.5, 0.12}, {60, 0},  {60.01, 0},  {260, 0}};
constexpr std::span<const SlopeCase> kSlopeSets[] = {kSlopes1, kSlopes2, kSlopes3, kSlopes4};

bool FlatAndMonopitchRoofs(STR_MVLIB_UNITTEST_CONTEXT* context)
{
    const int code = NormCode();
    if (!IsKnownNorm(code))
    {
        UnknownEurocode(kSource, __LINE__);
        return true;
    }
    bool ok = true;
    for (const auto& [slope, mu] : kSlopeSets[code - NORM_NEN])
        ok &= TESTPROC_KRBEL_SneeuwPlatEnEenzijdig(context, slope, mu, kTolerance);
    return ok;
}

// Code 1 takes the slopes of code 3, code 2 those of code 1, code 3 those of code 4, code 4 those of code 2.
bool DuopitchRoofs(STR_MVLIB_UNITTEST_CONTEXT* context)
{
    static constexpr int rotated[] = {NORM_EC_B, NORM_NEN, NORM_EC_CEN, NORM_EC_NL};
    const int code = NormCode();
    if (!IsKnownNorm(code))
    {
        UnknownEurocode(kSource, __LINE__);
        return true;
    }
    bool ok = true;
    for (const auto& [slope, mu] : kSlopeSets[rotated[code - NORM_NEN] - NORM_NEN])
        ok &= TESTPROC_KRBEL_SneeuwZadeldak(context, slope, mu, mu, kTolerance);
    return ok;
}

bool CodeFreeCases(STR_MVLIB_UNITTEST_CONTEXT* context)
{
    static constexpr std::pair<double, int> slopeClasses[] = {{-89.99, -1}, {-2.01, -1}, {-1.99, 0}, {0, 0},
                                                              {1.99, 0},    {2.01, 1},   {89.99, 1}};
    static constexpr SlopeCase slopes[] = {{29, 0.8}, {40, 0.533}, {61, 0}};
    bool ok = true;
    for (const auto& [angle, slopeClass] : slopeClasses)
        ok &= TESTPROC_KRBEL_Sneeuw_BepaalHelling(context, angle, slopeClass, kTolerance);
    ok &= TESTPROC_KRBEL_SneeuwAfglijdenEnOpwaaien_Cmax_hoek(context, 15, kTolerance);
    ok &= TESTPROC_EN1_P13_7_4_Cmax_hoek(context, 15, kTolerance);
    for (const auto& [slope, mu] : slopes)
        ok &= TESTPROC_EN1_P13_T5_2_Mu1_Mu2(context, slope, mu, mu, kTolerance);
    ok &= TESTPROC_EN1_P13_5_2_h7(context, TRUE, 0.8, 0.8, kTolerance);
    ok &= TESTPROC_EN1_P13_5_2_h7(context, FALSE, 0.8, 1, kTolerance);
    ok &= TESTPROC_KRBEL_SneeuwAangeblazen(context, TRUE, 0.8, 0.6, 0.8, kTolerance);
    ok &= TESTPROC_KRBEL_SneeuwAangeblazen(context, FALSE, 0.8, 0.6, 1, kTolerance);
    for (const auto& [slope, mu] : slopes)
        ok &= TESTPROC_EN1_P13_T5_2(context, slope, mu, kTolerance);
    return ok;
}

bool PondingLimitAngle(STR_MVLIB_UNITTEST_CONTEXT* context)
{
    const int code = NormCode();
    if (!IsKnownNorm(code))
    {
        UnknownEurocode(kSource, __LINE__);
        return true;
    }
    return TESTPROC_KRBEL_WaterAccumulatie_GrensHoek(context, 5.0f, kTolerance);
}

// The ponding rules of the annex: codes 2 and 4 share one branch, codes 1 and 3 have none.
bool PondingRules(STR_MVLIB_UNITTEST_CONTEXT* context)
{
    const int code = NormCode();
    if (code == NORM_NEN || code == NORM_EC_B)
        return true;
    if (!IsOfferedNorm(code))
    {
        UnknownEurocode(kSource, __LINE__);
        return true;
    }
    struct OverflowCase
    {
        float area, width, intensity, height;
    };
    static constexpr OverflowCase overflows[] = {{75, 0.35f, 1.25f, 29.09f},
                                                 {1, 0.0011f, 1.1e-08f, 0.000325f},
                                                 {0, 0.0011f, 1.1e-08f, 0},
                                                 {2, 12.5f, 2.75f, 0.405f}};
    struct MultiSpanCase
    {
        double meanSlope, slope, mu1, mu2;
    };
    static constexpr MultiSpanCase multiSpan[] = {
        {0, 0, 0.8, 0.8},     {10, 30, 0.8, 1.067},     {20, 30.01, 0.8, 1.333},
        {30, 40, 0.533, 1.6}, {30.01, 50, 0.2667, 1.6}, {59.99, 59.99, 0.0002667, 1.6},
        {60, 60, 0, 0},
    };
    bool ok = true;
    ok &= TESTPROC_NA1_P13_7_2_h2(context, 1.3, kTolerance);
    ok &= TESTPROC_KRBEL_BepaalMateriaalFactorVoorRegenwaterIteratie(context, TRUE, 1.3, kTolerance);
    ok &= TESTPROC_KRBEL_BepaalMateriaalFactorVoorRegenwaterIteratie(context, FALSE, 1.3, kTolerance);
    for (const OverflowCase& c : overflows)
        ok &= TESTPROC_NA1_P13_7_2_h5(context, c.area, c.width, c.intensity, c.height, kTolerance);
    for (const MultiSpanCase& c : multiSpan)
        ok &= TESTPROC_EN1_P13_7_2_h7_8(context, c.meanSlope, c.slope, c.mu1, c.mu2, kTolerance);
    return ok;
}

// Code 2: the annex's intensity and the library's own for the same periods; code 4 one case of each;
// codes 1 and 3 none.
bool PondingRainIntensity(STR_MVLIB_UNITTEST_CONTEXT* context)
{
    using Case = std::pair<int, float>; // reference period [years], intensity [m/s]
    static constexpr Case nl[] = {{0, 2.15e-05f},  {1, 2.15e-05f}, {5, 2.696e-05f}, {15, 4.06e-05f},
                                  {25, 4.33e-05f}, {50, 5e-05f},   {100, 5.61e-05f}};
    const int code = NormCode();
    bool ok = true;
    if (IsDutch(code))
    {
        for (const auto& [period, intensity] : nl)
            ok &= TESTPROC_NA1_P13_7_2_h4(context, period, static_cast<double>(intensity), kTolerance);
        for (const auto& [period, intensity] : nl)
            ok &= TESTPROC_KRBEL_WaterAccumulatie_RegenIntensiteit(context, period, intensity, kTolerance);
    }
    else if (code == NORM_EC_CEN)
    {
        ok &= TESTPROC_NA1_P13_7_2_h4(context, 100, static_cast<double>(5e-05f), kTolerance);
        ok &= TESTPROC_KRBEL_WaterAccumulatie_RegenIntensiteit(context, 100, 1.0f, kTolerance);
    }
    else if (!IsKnownNorm(code))
        UnknownEurocode(kSource, __LINE__);
    return ok;
}
} // namespace scenarios::en1_p13

bool TEST_EN1_P13(STR_MVLIB_UNITTEST_CONTEXT* context, NormFnRecord* loads)
{
    using namespace scenarios;
    using namespace scenarios::en1_p13;
    bool ok = true;
    ok &= LineLoad(context);
    ok &= GroundSnow(context);
    ok &= FlatAndMonopitchRoofs(context);
    ok &= DuopitchRoofs(context);
    ok &= TEST_EN1_P13_cw_max(context, loads);
    ok &= CodeFreeCases(context);
    return ok;
}

// Listed codes 2 to 4 with a warning for every other code, code 1 included.
bool TEST_EN1_P13_cw_max(STR_MVLIB_UNITTEST_CONTEXT* context, NormFnRecord*)
{
    using namespace scenarios;
    using namespace scenarios::en1_p13;
    const int code = NormCode();
    if (IsOfferedNorm(code))
        return TESTPROC_NA1_P13_7_4_cw_max(context, 4, kTolerance);
    if (code == NORM_EC_B)
        return TESTPROC_NA1_P13_7_4_cw_max(context, 2, kTolerance);
    UnknownEurocode(kSource, __LINE__);
    return true;
}

bool TEST_EN1_P13_WaterAccumulatie(STR_MVLIB_UNITTEST_CONTEXT* context, NormFnRecord*)
{
    using namespace scenarios;
    using namespace scenarios::en1_p13;
    bool ok = true;
    ok &= PondingLimitAngle(context);
    ok &= PondingRules(context);
    ok &= PondingRainIntensity(context);
    // a closing check without cases: it only warns of a code it does not know
    if (const int code = NormCode(); !IsKnownNorm(code))
        UnknownEurocode(kSource, __LINE__);
    return ok;
}
