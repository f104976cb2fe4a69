// The load rules' general scenario: the release, the default load factors of permanent and variable loads,
// the crack-width and deflection combinations, the rain intensity, the direction of a bar, straight-line
// interpolation, the categories of load cases and the fire curves.
#include "scenario_frame.h"

#include <krunittest/krbel_scenarios.h>

#include <krbel/krbel.h>

#include <algorithm>
#include <array>
#include <span>
#include <utility>

namespace scenarios::general
{

constexpr const char* kSource = "lib/krunittest/src/krbel/test_krbel.cpp";

constexpr int kFundamental = 1; // combination type of the fundamental combination
constexpr int kPermanent = 1;   // load-case types
constexpr int kVariable = 2;

// Where a row has no case under a code.
constexpr float kNoCase = -1.0f;

// A default factor per code NORM_NEN to NORM_EC_CEN, as a single-precision literal widened to double.
struct FactorRow
{
    int reliabilityClass;
    BOOL unfavourable;
    BOOL permanentDominant;
    std::array<float, 4> factor;
};

bool Factor(STR_MVLIB_UNITTEST_CONTEXT* context, int loadCase, const FactorRow& row, int code)
{
    const float expected = row.factor[static_cast<size_t>(code - NORM_NEN)];
    if (expected == kNoCase)
        return true;
    return TESTPROC_KRBEL_BepaalDefaultBelastingFactor(context, kFundamental, loadCase, row.reliabilityClass,
                                                       row.unfavourable, row.permanentDominant, FALSE, FALSE,
                                                       0, static_cast<double>(expected), true, kTolerance);
}

bool PermanentFactors(STR_MVLIB_UNITTEST_CONTEXT* context)
{
    static constexpr FactorRow rows[] = {
        {3, FALSE, FALSE, {0.9f, 0.9f, 0.95f, 1.0f}},
        {3, TRUE, FALSE, {1.2f, 1.32f, 1.406f, 1.265f}},
        {2, TRUE, FALSE, {kNoCase, 1.2f, kNoCase, kNoCase}},
        {1, TRUE, FALSE, {kNoCase, 1.08f, kNoCase, kNoCase}},
        {3, TRUE, TRUE, {1.35f, 1.485f, 1.65f, 1.485f}},
        {2, TRUE, TRUE, {1.35f, 1.35f, 1.35f, 1.35f}},
        {1, TRUE, TRUE, {1.35f, 1.215f, 1.08f, 1.215f}},
    };
    const int code = NormCode();
    if (!IsKnownNorm(code))
    {
        UnknownEurocode(kSource, __LINE__);
        return true;
    }
    bool ok = true;
    for (const FactorRow& row : rows)
        ok &= Factor(context, kPermanent, row, code);
    return ok;
}

bool VariableFactors(STR_MVLIB_UNITTEST_CONTEXT* context)
{
    static constexpr FactorRow rows[] = {
        {3, TRUE, TRUE, {1.5f, 1.65f, 1.98f, 1.65f}},
        {2, TRUE, TRUE, {1.3f, 1.5f, 1.5f, 1.5f}},
        {1, TRUE, TRUE, {1.2f, 1.35f, 1.17f, 1.35f}},
    };
    const int code = NormCode();
    if (!IsKnownNorm(code))
    {
        UnknownEurocode(kSource, __LINE__);
        return true;
    }
    bool ok = true;
    for (const FactorRow& row : rows)
        ok &= Factor(context, kVariable, row, code);
    return ok;
}

// The one combination type of the crack-width check per code; codes 0 to 4.
bool CrackWidthCombinations(STR_MVLIB_UNITTEST_CONTEXT* context)
{
    static constexpr int crackType[] = {8, 2, 8, 3, 3};
    const int code = NormCode();
    if (code < 0 || code > NORM_EC_CEN)
    {
        UnknownEurocode(kSource, __LINE__);
        return true;
    }
    bool ok = true;
    for (int type = -1; type <= 10; ++type)
        ok &= TESTPROC_KRBEL_IsScheurvormingsCombinatie(context, type, type == crackType[code]);
    return ok;
}

bool CrackWidthCombinationType(STR_MVLIB_UNITTEST_CONTEXT* context)
{
    static constexpr int crackType[] = {2, 8, 3, 3};
    const int code = NormCode();
    if (!IsKnownNorm(code))
    {
        UnknownEurocode(kSource, __LINE__);
        return true;
    }
    return TESTPROC_KRBEL_ScheurvormingsCombinatie(context, crackType[code - NORM_NEN]);
}

bool RainIntensity(STR_MVLIB_UNITTEST_CONTEXT* context)
{
    using Case = std::pair<int, float>; // reference period [years], intensity
    static constexpr Case nen[] = {{0, 4.7e-05f}, {15, 4.7e-05f}, {100, 4.7e-05f}};
    static constexpr Case nl[] = {{0, 2.15e-05f}, {1, 2.15e-05f}, {9, 3.24e-05f},  {15, 4.06e-05f},
                                  {35, 4.6e-05f}, {50, 5e-05f},   {80, 5.37e-05f}, {100, 5.61e-05f}};
    static constexpr Case other[] = {{0, 1.0f}, {15, 1.0f}, {100, 1.0f}};
    const int code = NormCode();
    if (!IsKnownNorm(code))
    {
        UnknownEurocode(kSource, __LINE__);
        return true;
    }
    bool ok = true;
    for (const auto& [period, intensity] : RowsByCode<Case>(code, nen, nl, other, other))
        ok &= TESTPROC_KRBEL_WaterAccumulatie_RegenIntensiteit(context, period, intensity, kTolerance);
    return ok;
}

// Begin and end point of a bar and its direction [degrees].
struct BarCase
{
    double xb, yb, xe, ye, angle;
};

bool BarAngle(STR_MVLIB_UNITTEST_CONTEXT* context)
{
    static constexpr BarCase cases[4][2] = {
        {{0.0007, 0.022, 0.08, 0.101, 44.891}, {0, 39, 0, 26, -90}},
        {{180, 12, 225, 2, -12.529}, {-3, -16, -7, -61, 264.92}},
        {{0, 230, 0, 500, 90}, {227, 80, 115, 16, 209.745}},
        {{-50, 70, 51, 53, -9.554}, {0, 15, 0, 23, 90}},
    };
    const int code = NormCode();
    if (!IsKnownNorm(code))
    {
        UnknownEurocode(kSource, __LINE__);
        return true;
    }
    bool ok = true;
    for (const BarCase& c : cases[code - NORM_NEN])
        ok &= TESTPROC_KRBEL_stf_hoek_xy(context, c.xb, c.yb, c.xe, c.ye, c.angle, kTolerance);
    return ok;
}

struct InterpolationCase
{
    double x1, x2, y1, y2, x, y;
    bool found;
};

bool Interpolation(STR_MVLIB_UNITTEST_CONTEXT* context)
{
    static constexpr InterpolationCase nen[] = {{0.37, 0.46, 1.26, 2.06, 4, 33.527, true},
                                                {1, 1, 12, 1.28, 5.7, 12, false}};
    static constexpr InterpolationCase nl[] = {{50, 40, 30, 10, 7.5, -55, true}, {0, 0, 0, 0, 0, 0, false}};
    static constexpr InterpolationCase b[] = {{-0.001, 2, 0.001, -2.02, 0, -1e-05, true}};
    static constexpr InterpolationCase cen[] = {{1.23, -4.5, -8.72, 15.03, -17, 66.841, true}};
    const int code = NormCode();
    if (!IsKnownNorm(code))
    {
        UnknownEurocode(kSource, __LINE__);
        return true;
    }
    bool ok = true;
    for (const InterpolationCase& c : RowsByCode<InterpolationCase>(code, nen, nl, b, cen))
        ok &= TESTPROC_KRBEL_Interpolatie(context, c.x1, c.x2, c.y1, c.y2, c.x, c.y, c.found, kTolerance);
    return ok;
}

// The combination types of the deflection check: 2, 3 and 4 under code 1, 2, 3, 7 and 8 under the
// Eurocode variants; the norm input is the library's code at each call.
bool DeflectionCombinations(STR_MVLIB_UNITTEST_CONTEXT* context)
{
    static constexpr int nen[] = {2, 3, 4};
    static constexpr int eurocode[] = {2, 3, 7, 8};
    const int code = NormCode();
    if (!IsKnownNorm(code))
    {
        UnknownEurocode(kSource, __LINE__);
        return true;
    }
    const std::span<const int> deflection = RowsByCode<int>(code, nen, eurocode, eurocode, eurocode);
    bool ok = true;
    for (int type = -1; type <= 10; ++type)
    {
        const bool expected = std::find(deflection.begin(), deflection.end(), type) != deflection.end();
        ok &= TESTPROC_KRBEL_IsCombTypeDoorbuiging(context, NormCode(), type, expected);
    }
    return ok;
}

bool LoadCaseCategories(STR_MVLIB_UNITTEST_CONTEXT* context)
{
    static constexpr std::pair<int, SHORT> cases[] = {
        {5, 12},  {6, 12},  {7, 12}, {8, 12}, {9, 12}, {10, 12}, {3, 0},  {4, 0},
        {11, 11}, {12, 11}, {0, 0},  {1, 0},  {2, 0},  {13, 0},  {14, 0}, {15, 0},
    };
    bool ok = true;
    for (const auto& [action, category] : cases)
        ok &= TESTPROC_EN1_GetCategoryOfLoadCase(context, action, category);
    return ok;
}

bool FireCurves(STR_MVLIB_UNITTEST_CONTEXT* context)
{
    struct TemperatureCase
    {
        double t;
        int curve;
        double temperature;
    };
    static constexpr TemperatureCase temperatures[] = {
        {100, 1, 1021.8}, {150, 2, 680}, {200, 3, 1100}, {90, 4, 1300}};
    static constexpr std::pair<int, double> convection[] = {{1, 25}, {2, 25}, {3, 50}, {4, 50}};
    static constexpr std::pair<int, int> articles[] = {
        {1, 37211}, {2, 37212}, {3, 37213}, {4, 37214}, {0, 0}};
    bool ok = true;
    for (const TemperatureCase& c : temperatures)
        ok &= TESTPROC_KRBEL_Brand_Bep_TempOpTijd_BijBrandkromme(context, c.t, c.curve, c.temperature,
                                                                 kTolerance);
    for (const auto& [curve, alpha] : convection)
        ok &= TESTPROC_KRBEL_Brand_WarmteCoeffConvectie(context, curve, alpha, kTolerance);
    for (const auto& [curve, article] : articles)
        ok &= TESTPROC_KRBEL_GetArtikelBrandKromme(context, curve, article);
    return ok;
}
} // namespace scenarios::general

bool TEST_KRBEL(STR_MVLIB_UNITTEST_CONTEXT* context, NormFnRecord*)
{
    using namespace scenarios;
    using namespace scenarios::general;
    bool ok = true;
    ok &= TESTPROC_Rel_Info_KRBEL(context, Rel_Info_KRBEL(), kTolerance);
    ok &= PermanentFactors(context);
    ok &= VariableFactors(context);
    ok &= CrackWidthCombinations(context);
    ok &= CrackWidthCombinationType(context);
    ok &= RainIntensity(context);
    ok &= BarAngle(context);
    ok &= Interpolation(context);
    ok &= DeflectionCombinations(context);
    ok &= LoadCaseCategories(context);
    ok &= FireCurves(context);
    return ok;
}
