// The EN 1990 scenario: the deflection limits of Annex A1.4.3, the default reference period, the reduction
// factor xi of permanent loads and the horizontal displacement limits.
#include "scenario_frame.h"

#include <krunittest/krbel_scenarios.h>

#include <array>

namespace scenarios::en0
{

// Final and additional deflection ratio per condition 0 to 8; codes 2 and 4 only, others skip silently.
bool VerticalLimits(STR_MVLIB_UNITTEST_CONTEXT* context)
{
    using Limits = std::array<float, 2>;
    static constexpr Limits nl[] = {{0.0f, 0.0f},     {1.0f, 1.0f},     {0.004f, 0.003f},
                                    {0.004f, 0.002f}, {0.004f, 0.004f}, {0.004f, 0.003f},
                                    {0.002f, 0.002f}, {0.002f, 0.002f}, {0.00667f, 0.00667f}};
    static constexpr Limits cen[] = {{0.0f, 0.0f},     {1.0f, 1.0f},     {0.002f, 0.002f},
                                     {0.002f, 0.002f}, {0.002f, 0.002f}, {0.002f, 0.002f},
                                     {0.002f, 0.002f}, {0.002f, 0.002f}, {0.002f, 0.002f}};
    const int code = NormCode();
    if (!IsOfferedNorm(code))
        return true;
    const Limits* limits = IsDutch(code) ? nl : cen;
    bool ok = true;
    for (int condition = 0; condition <= 8; ++condition)
        ok &= TESTPROC_NA0_Bijlage_A_1_4_3_Eisen_Vert_Verpl(context, condition, limits[condition][0],
                                                            limits[condition][1], kTolerance);
    return ok;
}

// xi for the code itself: codes 2 to 4, others skip silently.
bool ReductionFactor(STR_MVLIB_UNITTEST_CONTEXT* context)
{
    const int code = NormCode();
    if (!IsEurocodeNorm(code))
        return true;
    const double xi = IsDutch(code) ? 1.2 / 1.35 : 1.15 / 1.35;
    return TESTPROC_NA0_Ksi_direct(context, static_cast<SHORT>(code), xi, kTolerance);
}

// Portal frame, other single-storey building, each storey and the whole height of a multi-storey
// building: one case under every code, with the fallback values 1 under codes other than 2 and 4.
bool HorizontalLimits(STR_MVLIB_UNITTEST_CONTEXT* context)
{
    const int code = NormCode();
    const bool listed = IsOfferedNorm(code);
    const float portal = listed ? 150.0f : 1.0f;
    const float singleStorey = listed ? 300.0f : 1.0f;
    const float storey = listed ? 300.0f : 1.0f;
    const float total = listed ? 500.0f : 1.0f;
    return TESTPROC_NA0_Bijlage_A_1_4_3_Eisen_Hor_Verpl(context, portal, singleStorey, storey, total,
                                                        kTolerance);
}
} // namespace scenarios::en0

bool TEST_EN0(STR_MVLIB_UNITTEST_CONTEXT* context, NormFnRecord*)
{
    using namespace scenarios;
    using namespace scenarios::en0;
    bool ok = true;
    ok &= VerticalLimits(context);
    ok &= TESTPROC_EN0_GetDefaultReferentiePeriode(context, 50);
    ok &= ReductionFactor(context);
    ok &= HorizontalLimits(context);
    return ok;
}
