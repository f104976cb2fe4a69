// The concrete rules' scenario of EN 1992-1-1 section 12: the axial resistance of (12.10), the effective
// length and Table 12.1, the slenderness limit of 12.6.5, the minimum wall thickness of 12.9.1 and the
// factors of 12.3.
#include "TEST_EN2_12.h"

#include "scenario_frame.h"

namespace scenarios::en2_12
{
constexpr const char* kSource = "lib/krunittest/src/krbet/TEST_EN2_12.cpp";

// The axial resistance of (12.10), the effective length of 12.6.5.1 with Table 12.1 and the factor of the
// edge moments and the slenderness limit of 12.6.5.2.
bool Walls(STR_MVLIB_UNITTEST_CONTEXT* context, NormFnRecord* norm)
{
    struct Resistance
    {
        double etaFcd, b, hw, e, NRd;
    };
    static constexpr Resistance resistances[] = {{1.1, 250, 120, 55, 2750},
                                                 {3.5, 3500, 250, 10, 2817500},
                                                 {1.1, 250, 0, 55, 0},
                                                 {3.5, 3500, 250, 125.1, 0}};
    struct Length
    {
        int sides;
        double b, lw, i, factor, l0, slenderness;
    };
    static constexpr Length lengths[] = {{1, 1000, 275, 1.1, 0, 550, 500},
                                         {4, 125, 1250, 500, 0, 62.5, 0.125},
                                         {2, 1000, 135, 0, 0, 135, 0},
                                         {-1, 0, 135, 1.0, 1.2, 162, 162}};
    struct Table12_1
    {
        int sides;
        double b, lw, beta;
    };
    static constexpr Table12_1 table12_1[] = {
        {0, 1500, 125, 999},    {1, 1500, 125, 2},   {2, 1500, 125, 1},    {3, 120, 250, 0.6746},
        {3, 3500, 125, 0.9999}, {3, 0, 120, 999},    {4, 250, 250, 0.9},   {4, 3250, 125, 0.9999},
        {4, 0, 0, 999},         {4, 120, 250, 0.24}, {4, 125, 1250, 0.05}, {4, 175, 0, 1},
        {5, 1500, 125, 999},
    };
    struct EdgeMoments
    {
        int precast;
        BOOL taken;
        double factor;
    };
    static constexpr EdgeMoments edgeMoments[] = {{1, 1, 1}, {1, 0, 1}, {0, 1, 0.85}, {0, 0, 1}};
    // the slenderness against its limit 86
    struct Slenderness
    {
        int precast;
        double lambda;
        int within;
    };
    static constexpr Slenderness slenderness[] = {{0, 86, 1},  {0, 17.5, 1}, {0, 86.1, 0},
                                                  {0, 150, 0}, {1, 80, -1},  {1, 150, -1}};
    bool ok = true;
    for (const Resistance& c : resistances)
        ok &= TESTPROC_EN2_P11_12_6_1_h3(context, norm, c.etaFcd, c.b, c.hw, c.e, c.NRd, kTolerance);
    for (const Length& c : lengths)
        ok &= TESTPROC_EN2_P11_12_6_5_h1(context, norm, c.sides, c.b, c.lw, c.i, c.factor, c.l0,
                                         c.slenderness, kTolerance);
    for (const Table12_1& c : table12_1)
        ok &= TESTPROC_EN2_P11_12_6_5_1_h1_Table_12_1(context, norm, c.sides, c.b, c.lw, c.beta, kTolerance);
    for (const EdgeMoments& c : edgeMoments)
        ok &= TESTPROC_EN2_P11_12_6_5_h4(context, norm, c.precast, c.taken, c.factor, kTolerance);
    for (const Slenderness& c : slenderness)
        ok &= TESTPROC_EN2_P11_12_6_5_h5(context, norm, c.precast, c.lambda, 86, c.within, kTolerance);
    return ok;
}
} // namespace scenarios::en2_12

BOOL TEST_EN2_12(STR_MVLIB_UNITTEST_CONTEXT* context, NormFnRecord* norm)
{
    using namespace scenarios;
    using namespace scenarios::en2_12;
    if (NormCode(norm) == NORM_NEN)
        return 1;
    bool ok = true;
    ok &= Walls(context, norm);

    // 12.9.1: the minimum wall thickness, cast in place and precast.
    ok &= TESTPROC_EN2_P11_12_9_1_h1(context, norm, 0, 120, kTolerance);
    ok &= TESTPROC_EN2_P11_12_9_1_h1(context, norm, 1, 0, kTolerance);

    // 12.3.1(1): alpha_cc,pl and alpha_ct,pl; 0 under code 3.
    if (const SHORT code = NormCode(norm); IsOfferedNorm(code))
        ok &= TESTPROC_EN2_P11_12_3_h1(context, norm, 0.8, 0.8, kTolerance);
    else if (code == NORM_EC_B)
        ok &= TESTPROC_EN2_P11_12_3_h1(context, norm, 0, 0, kTolerance);
    else
        UnknownEurocode(kSource, __LINE__);

    // 12.3.1(3) (12.1): fctd,pl by fctk,0.05 and gamma_c; 0 under code 3.
    if (const SHORT code = NormCode(norm); IsOfferedNorm(code))
    {
        ok &= TESTPROC_EN2_P11_12_3_h2(context, norm, 1.1, 1.15, 0.765, kTolerance);
        ok &= TESTPROC_EN2_P11_12_3_h2(context, norm, 3.5, 0.9, 3.11, kTolerance);
    }
    else if (code == NORM_EC_B)
    {
        ok &= TESTPROC_EN2_P11_12_3_h2(context, norm, 1.1, 1.15, 0, kTolerance);
        ok &= TESTPROC_EN2_P11_12_3_h2(context, norm, 3.5, 0.9, 0, kTolerance);
    }
    else
        UnknownEurocode(kSource, __LINE__);
    return ok;
}
