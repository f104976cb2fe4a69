// The concrete rules' scenario of EN 1992-1-1 section 12: the axial resistance of (12.10), the effective
// length and Table 12.1, the slenderness limit of 12.6.5, the minimum wall thickness of 12.9.1 and the
// factors of 12.3.
#include "TEST_EN2_12.h"

#include <krfrmlib/meldingen.h>
#include <krunittest/wrappers.h>

namespace test_en2_12
{
constexpr const char* kSource = "krunittest/src/krbet/TEST_EN2_12.cpp";
constexpr double kTol = 0.001;

struct Table12_1Case
{
    int sides;
    double b, l_w, beta;
};

constexpr Table12_1Case kTable12_1[] = {
    {0, 1500, 125, 999},    {1, 1500, 125, 2},   {2, 1500, 125, 1},    {3, 120, 250, 0.6746},
    {3, 3500, 125, 0.9999}, {3, 0, 120, 999},    {4, 250, 250, 0.9},   {4, 3250, 125, 0.9999},
    {4, 0, 0, 999},         {4, 120, 250, 0.24}, {4, 125, 1250, 0.05}, {4, 175, 0, 1},
    {5, 1500, 125, 999},
};
} // namespace test_en2_12

BOOL TEST_EN2_12(STR_MVLIB_UNITTEST_CONTEXT* context, NormFnRecord* norm)
{
    using namespace test_en2_12;
    if (norm->sNorm == 1)
    {
        return 1;
    }
    BOOL ok = 1;

    // 12.6.1(3) (12.10).
    ok &= TESTPROC_EN2_P11_12_6_1_h3(context, norm, 1.1, 250, 120, 55, 2750, kTol);
    ok &= TESTPROC_EN2_P11_12_6_1_h3(context, norm, 3.5, 3500, 250, 10, 2817500, kTol);
    ok &= TESTPROC_EN2_P11_12_6_1_h3(context, norm, 1.1, 250, 0, 55, 0, kTol);
    ok &= TESTPROC_EN2_P11_12_6_1_h3(context, norm, 3.5, 3500, 250, 125.1, 0, kTol);

    // 12.6.5.1: effective length and slenderness.
    ok &= TESTPROC_EN2_P11_12_6_5_h1(context, norm, 1, 1000, 275, 1.1, 0, 550, 500, kTol);
    ok &= TESTPROC_EN2_P11_12_6_5_h1(context, norm, 4, 125, 1250, 500, 0, 62.5, 0.125, kTol);
    ok &= TESTPROC_EN2_P11_12_6_5_h1(context, norm, 2, 1000, 135, 0, 0, 135, 0, kTol);
    ok &= TESTPROC_EN2_P11_12_6_5_h1(context, norm, -1, 0, 135, 1.0, 1.2, 162, 162, kTol);

    // 12.6.5.1 Table 12.1.
    for (const Table12_1Case& c : kTable12_1)
    {
        ok &= TESTPROC_EN2_P11_12_6_5_1_h1_Table_12_1(context, norm, c.sides, c.b, c.l_w, c.beta, kTol);
    }

    // 12.6.5.2(1): the factor of the edge moments.
    ok &= TESTPROC_EN2_P11_12_6_5_h4(context, norm, 1, 1, 1, kTol);
    ok &= TESTPROC_EN2_P11_12_6_5_h4(context, norm, 1, 0, 1, kTol);
    ok &= TESTPROC_EN2_P11_12_6_5_h4(context, norm, 0, 1, 0.85, kTol);
    ok &= TESTPROC_EN2_P11_12_6_5_h4(context, norm, 0, 0, 1, kTol);

    // 12.6.5.2: the slenderness limit.
    ok &= TESTPROC_EN2_P11_12_6_5_h5(context, norm, 0, 86, 86, 1, kTol);
    ok &= TESTPROC_EN2_P11_12_6_5_h5(context, norm, 0, 17.5, 86, 1, kTol);
    ok &= TESTPROC_EN2_P11_12_6_5_h5(context, norm, 0, 86.1, 86, 0, kTol);
    ok &= TESTPROC_EN2_P11_12_6_5_h5(context, norm, 0, 150, 86, 0, kTol);
    ok &= TESTPROC_EN2_P11_12_6_5_h5(context, norm, 1, 80, 86, -1, kTol);
    ok &= TESTPROC_EN2_P11_12_6_5_h5(context, norm, 1, 150, 86, -1, kTol);

    // 12.9.1: the minimum wall thickness.
    ok &= TESTPROC_EN2_P11_12_9_1_h1(context, norm, 0, 120, kTol);
    ok &= TESTPROC_EN2_P11_12_9_1_h1(context, norm, 1, 0, kTol);

    // 12.3.1(1): alpha_cc,pl and alpha_ct,pl.
    switch (norm->sNorm)
    {
    case 2:
    case 4:
        ok &= TESTPROC_EN2_P11_12_3_h1(context, norm, 0.8, 0.8, kTol);
        break;
    case 3:
        ok &= TESTPROC_EN2_P11_12_3_h1(context, norm, 0, 0, kTol);
        break;
    default:
        MV_Warning("FALSE", kSource, __LINE__, "Unknown Eurocode NA");
        break;
    }

    // 12.3.1(3) (12.1): fctd,pl.
    switch (norm->sNorm)
    {
    case 2:
    case 4:
        ok &= TESTPROC_EN2_P11_12_3_h2(context, norm, 1.1, 1.15, 0.765, kTol);
        ok &= TESTPROC_EN2_P11_12_3_h2(context, norm, 3.5, 0.9, 3.11, kTol);
        break;
    case 3:
        ok &= TESTPROC_EN2_P11_12_3_h2(context, norm, 1.1, 1.15, 0, kTol);
        ok &= TESTPROC_EN2_P11_12_3_h2(context, norm, 3.5, 0.9, 0, kTol);
        break;
    default:
        MV_Warning("FALSE", kSource, __LINE__, "Unknown Eurocode NA");
        return ok;
    }
    return ok;
}
