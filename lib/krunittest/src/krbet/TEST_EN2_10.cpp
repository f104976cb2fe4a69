// The concrete rules' scenario of EN 1992-1-1 section 10 under the Dutch annex: the minimum wall thicknesses
// of 10.9.8 and the compression joints between precast elements of 10.9.4.3(8).
#include "TEST_EN2_10.h"

#include <krlib/krlib.h>
#include <krunittest/wrappers.h>

BOOL TEST_EN2_10(STR_MVLIB_UNITTEST_CONTEXT* context, NormFnRecord* norm)
{
    constexpr double kTol = 0.001;
    if (KRLIB_GetNormBeton() != 2)
    {
        return 1;
    }
    BOOL ok = 1;

    // 10.9.8: minimum wall thicknesses.
    ok &= TESTPROC_EN2_P11_NA_10_9_8_h3(context, norm, 150, kTol);
    ok &= TESTPROC_EN2_P11_NA_10_9_8_h4(context, norm, 1, 100, kTol);
    ok &= TESTPROC_EN2_P11_NA_10_9_8_h4(context, norm, 0, 1, kTol);

    // 10.9.4.3(8): joint thickness by joint type, unconfined part 30 mm.
    for (int type = 0; type <= 3; ++type)
    {
        ok &= TESTPROC_EN2_P11_NA_NL_10_9_4_3_h8_voegdikte(context, type, 30, 50, kTol);
    }
    ok &= TESTPROC_EN2_P11_NA_NL_10_9_4_3_h8_voegdikte(context, 4, 30, 20, kTol);

    // k1 by joint kind, the user's k1 0.95.
    ok &= TESTPROC_EN2_P11_NA_NL_10_9_4_3_h8_k1(context, 0, 0.95, 0.9, kTol);
    ok &= TESTPROC_EN2_P11_NA_NL_10_9_4_3_h8_k1(context, 1, 0.95, 0.7, kTol);
    ok &= TESTPROC_EN2_P11_NA_NL_10_9_4_3_h8_k1(context, 2, 0.95, 0.3, kTol);
    ok &= TESTPROC_EN2_P11_NA_NL_10_9_4_3_h8_k1(context, 3, 0.95, 0.7, kTol);
    ok &= TESTPROC_EN2_P11_NA_NL_10_9_4_3_h8_k1(context, 4, 0.95, 0.95, kTol);
    ok &= TESTPROC_EN2_P11_NA_NL_10_9_4_3_h8_k1(context, -1, 0.95, 0, kTol);

    // fmd, k5, k3, k4, k2 and fvd.
    ok &= TESTPROC_EN2_P11_NA_NL_10_9_4_3_h8_f_md(context, 100, 60, kTol);
    ok &= TESTPROC_EN2_P11_NA_NL_10_9_4_3_h8_k5(context, 0.5, kTol);
    ok &= TESTPROC_EN2_P11_NA_NL_10_9_4_3_h8_k3(context, 5, 6.5, 30, 1, kTol);
    ok &= TESTPROC_EN2_P11_NA_NL_10_9_4_3_h8_k3(context, 5, 5.9, 30, 0.9833, kTol);
    ok &= TESTPROC_EN2_P11_NA_NL_10_9_4_3_h8_k4(context, 200, 4, 210, 50, kTol);
    ok &= TESTPROC_EN2_P11_NA_NL_10_9_4_3_h8_k4(context, 200, 4, 190, 47.5, kTol);
    ok &= TESTPROC_EN2_P11_NA_NL_10_9_4_3_h8_k2(context, 0.25, 4, 0.637, kTol);
    ok &= TESTPROC_EN2_P11_NA_NL_10_9_4_3_h8_f_vd(context, 2, 3, 4, 24, kTol);
    return ok;
}
