// The concrete rules' scenario of EN 1992-1-1 section 10 under the Dutch annex: the minimum wall thicknesses
// of 10.9.8 and the compression joints between precast elements of 10.9.4.3(8).
#include "TEST_EN2_10.h"

#include "scenario_frame.h"

#include <krlib/krlib.h>

BOOL TEST_EN2_10(STR_MVLIB_UNITTEST_CONTEXT* context, NormFnRecord* norm)
{
    using namespace scenarios;
    // k1 by joint kind, the user's k1 0.95
    struct JointK1
    {
        int kind;
        double k1;
    };
    static constexpr JointK1 jointK1[] = {{0, 0.9}, {1, 0.7}, {2, 0.3}, {3, 0.7}, {4, 0.95}, {-1, 0}};
    // k3 by f_md (k5 5, f_cd 30) and k4 by xu (b 200, v 4)
    struct Factor
    {
        double input, factor;
    };
    static constexpr Factor k3[] = {{6.5, 1}, {5.9, 0.9833}};
    static constexpr Factor k4[] = {{210, 50}, {190, 47.5}};
    if (!IsDutch(KRLIB_GetNormBeton()))
        return 1;
    bool ok = true;

    // 10.9.8: minimum wall thicknesses.
    ok &= TESTPROC_EN2_P11_NA_10_9_8_h3(context, norm, 150, kTolerance);
    ok &= TESTPROC_EN2_P11_NA_10_9_8_h4(context, norm, 1, 100, kTolerance);
    ok &= TESTPROC_EN2_P11_NA_10_9_8_h4(context, norm, 0, 1, kTolerance);

    // 10.9.4.3(8): joint thickness by joint type, unconfined part 30 mm.
    for (int type = 0; type <= 3; ++type)
        ok &= TESTPROC_EN2_P11_NA_NL_10_9_4_3_h8_voegdikte(context, type, 30, 50, kTolerance);
    ok &= TESTPROC_EN2_P11_NA_NL_10_9_4_3_h8_voegdikte(context, 4, 30, 20, kTolerance);

    for (const JointK1& c : jointK1)
        ok &= TESTPROC_EN2_P11_NA_NL_10_9_4_3_h8_k1(context, c.kind, 0.95, c.k1, kTolerance);

    // fmd, k5, k3, k4, k2 and fvd.
    ok &= TESTPROC_EN2_P11_NA_NL_10_9_4_3_h8_f_md(context, 100, 60, kTolerance);
    ok &= TESTPROC_EN2_P11_NA_NL_10_9_4_3_h8_k5(context, 0.5, kTolerance);
    for (const Factor& c : k3)
        ok &= TESTPROC_EN2_P11_NA_NL_10_9_4_3_h8_k3(context, 5, c.input, 30, c.factor, kTolerance);
    for (const Factor& c : k4)
        ok &= TESTPROC_EN2_P11_NA_NL_10_9_4_3_h8_k4(context, 200, 4, c.input, c.factor, kTolerance);
    ok &= TESTPROC_EN2_P11_NA_NL_10_9_4_3_h8_k2(context, 0.25, 4, 0.637, kTolerance);
    ok &= TESTPROC_EN2_P11_NA_NL_10_9_4_3_h8_f_vd(context, 2, 3, 4, 24, kTolerance);
    return ok;
}
