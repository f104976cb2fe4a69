// The concrete rules' scenario of EN 1992-1-1 section 7: crack control of 7.3 (xi1, k, k1, k3, k4, kt,
// hc,ef, Table 7.2N, alpha_e, eps_sm - eps_cm, wk) and the interpolation of deflections of 7.4.3.
#include "TEST_EN2_7.h"

#include "scenario_frame.h"

#include <krlib/krlib.h>

namespace scenarios::en2_7
{
// xi1 of (7.5), alpha_e, wk of (7.8), and k3, k4 and kt by load-duration diagram kind (not under the older
// code).
bool CrackFactors(STR_MVLIB_UNITTEST_CONTEXT* context, NormFnRecord* norm)
{
    struct Xi1
    {
        double xi, phiS, phiP, xi1;
    };
    static constexpr Xi1 xi1[] = {{0.5, 8, 11.7, 0.5847}, {0.5, 0, 11.7, 0.7071}, {0.5, 8, 0, 0}};
    struct Kt
    {
        int diagram;
        double kt;
    };
    static constexpr Kt kt[] = {{0, 0.4}, {3, 0.4}, {2, 0.4}};
    bool ok = true;
    for (const Xi1& c : xi1)
        ok &= TESTPROC_EN2_P11_7_3_2_ksi1(context, c.xi, c.phiS, c.phiP, c.xi1, kTolerance);
    ok &= TESTPROC_EN2_P11_7_3_4_alpha_e(context, norm, 210000, 30000, 7, kTolerance);
    ok &= TESTPROC_EN2_P11_7_3_4_h1(context, 0.02, 0.03, 0.0006, kTolerance);
    if (NormCode(norm) != NORM_NEN)
    {
        ok &= TESTPROC_EN2_P11_7_3_4_k3(context, norm, 3.4, kTolerance);
        ok &= TESTPROC_EN2_P11_7_3_4_k4(context, norm, 0.425, kTolerance);
        ok &= TESTPROC_EN2_P11_7_3_4_kt(context, norm, 1, IsDutch(KRLIB_GetNormBeton()) ? 0.4 : 0.6,
                                        kTolerance);
        for (const Kt& c : kt)
            ok &= TESTPROC_EN2_P11_7_3_4_kt(context, norm, c.diagram, c.kt, kTolerance);
    }
    return ok;
}

// (7.18) and beta and zeta of (7.19).
bool Deflections(STR_MVLIB_UNITTEST_CONTEXT* context)
{
    struct Interpolation
    {
        double zeta, alphaI, alphaII, alpha;
    };
    static constexpr Interpolation interpolations[] = {{0, 1, 2, 1}, {1, 1, 2, 2}, {0.5, 1, 2, 1.5}};
    struct Beta
    {
        int kind;
        double beta;
    };
    static constexpr Beta betas[] = {{1, 1.0},   {2, 0.5},   {7, 1.0},   {-1, -9999}, {0, -9999},
                                     {3, -9999}, {4, -9999}, {5, -9999}, {6, 1.0},    {8, -9999}};
    struct Zeta
    {
        double beta, sigmaS, sigmaSr, zeta;
    };
    static constexpr Zeta zetas[] = {
        {1, 1, 1, 0}, {0.5, 1, 1, 0.5}, {1, 1, 1, 0}, {1, 2, 1, 0.75}, {1, 100, 1, 1.0}};
    bool ok = true;
    for (const Interpolation& c : interpolations)
        ok &=
            TESTPROC_EN2_P11_7_4_3_h3_formule_7_18(context, c.zeta, c.alphaI, c.alphaII, c.alpha, kTolerance);
    for (const Beta& c : betas)
        ok &= TESTPROC_EN2_P11_7_4_3_h3_formule_7_19_beta(context, c.kind, c.beta, kTolerance);
    for (const Zeta& c : zetas)
        ok &=
            TESTPROC_EN2_P11_7_4_3_h3_formule_7_19(context, c.beta, c.sigmaS, c.sigmaSr, c.zeta, kTolerance);
    return ok;
}

// hc,ef of 7.3.2(3) at h 400, variant 0 (bEN_DU the German annex); k1 of (7.2) and k of 7.3.2(2),
// without and with a flange.
bool MinimumReinforcement(STR_MVLIB_UNITTEST_CONTEXT* context)
{
    struct Hcef
    {
        double d, x;
        BOOL german;
        double hcef;
    };
    static constexpr Hcef hcef[] = {
        {350, 300, 0, 33.333}, {350, 300, 1, 50},  {350, 0, 0, 125}, {350, 0, 1, 125},
        {150, 100, 0, 100},    {150, 100, 1, 150}, {150, 0, 0, 200}, {150, 0, 1, 200},
    };
    struct K1
    {
        double Nx, k1;
    };
    static constexpr K1 k1[] = {{1000000, 1.16667}, {-1000000, 1.5}};
    struct K
    {
        double h;
        int flange;
        double k;
    };
    static constexpr K k[] = {{250, 0, 1.0}, {400, 0, 0.93}, {850, 0, 0.65},
                              {250, 1, 1.0}, {400, 1, 0.93}, {800, 1, 0.65}};
    bool ok = true;
    for (const Hcef& c : hcef)
        ok &= TESTPROC_EN2_P11_7_3_2_h_cef(context, 400, c.d, c.x, c.german, 0, c.hcef, kTolerance);
    // h 200, h* 350
    for (const K1& c : k1)
        ok &= TESTPROC_EN2_P11_7_3_2_Bepaal_k1(context, c.Nx, 200, 350, c.k1, kTolerance);
    // the flange as wide as the section is high
    for (const K& c : k)
        ok &= TESTPROC_EN2_P11_7_3_2_Bepaal_k(context, c.h, c.flange, c.h, c.k, kTolerance);
    return ok;
}

// Table 7.2N: the largest bar diameter by steel stress and crack width, and back; eps_sm - eps_cm of (7.9):
// the formula's value, its lower bound and the larger of the two.
bool BarDiameters(STR_MVLIB_UNITTEST_CONTEXT* context, NormFnRecord* norm)
{
    struct Table72
    {
        double sigma, wk;
        bool within;
        double diameter;
    };
    static constexpr Table72 table72[] = {
        {0, 0, false, 0},      {0, 0.2, true, 25},    {160, 0.3, true, 32},  {200, 0.4, true, 32},
        {240, 0.2, true, 12},  {280, 0.3, true, 12},  {320, 0.4, true, 12},  {360, 0.4, true, 10},
        {400, 0.3, true, 6},   {450, 0.2, false, 0},  {220, 0.4, true, 26},  {240, 0.25, true, 14},
        {340, 0.35, true, 10}, {460, 0.35, false, 0}, {340, 0.45, true, 11}, {-340, 0.35, true, 0},
    };
    struct Stress
    {
        double diameter, wk, sigma;
    };
    static constexpr Stress stresses[] = {{32, 0.3, 0}, {10, 0.4, 360}, {26, 0.4, 220}};
    bool ok = true;
    for (const Table72& c : table72)
        ok &= TESTPROC_EN2_P11_7_3_3_table_7_2_N(context, norm, c.sigma, c.wk, c.within, c.diameter,
                                                 kTolerance);
    for (const Stress& c : stresses)
        ok &= TESTPROC_EN2_P11_7_3_3b_table_7_2_N(context, norm, c.diameter, c.wk, c.sigma, kTolerance);
    ok &= TESTPROC_EN2_P11_7_3_4_eps_sm_Min_eps_cm(context, 400, 0.6, 1.2, 1.1, 13, 200000, 0.00195, 0.0012,
                                                   0.00195, kTolerance);
    return ok;
}
} // namespace scenarios::en2_7

BOOL TEST_EN2_7(STR_MVLIB_UNITTEST_CONTEXT* context, NormFnRecord* norm)
{
    using namespace scenarios::en2_7;
    bool ok = true;
    ok &= CrackFactors(context, norm);
    ok &= Deflections(context);
    ok &= MinimumReinforcement(context);
    ok &= BarDiameters(context, norm);
    return ok;
}
