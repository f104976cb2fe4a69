// The concrete rules' scenario of EN 1992-1-1 section 7: crack control of 7.3 (xi1, k, k1, k3, k4, kt,
// hc,ef, Table 7.2N, alpha_e, eps_sm - eps_cm, wk) and the interpolation of deflections of 7.4.3.
#include "TEST_EN2_7.h"

#include "frame.h"

#include <krlib/krlib.h>

BOOL TEST_EN2_7(STR_MVLIB_UNITTEST_CONTEXT* context, NormFnRecord* norm)
{
    using namespace krbet_scenarios;
    BOOL verdict = 1;

    verdict &= TESTPROC_EN2_P11_7_3_2_ksi1(context, 0.5, 8, 11.7, 0.5847, kTol);
    verdict &= TESTPROC_EN2_P11_7_3_2_ksi1(context, 0.5, 0, 11.7, 0.7071, kTol);
    verdict &= TESTPROC_EN2_P11_7_3_2_ksi1(context, 0.5, 8, 0, 0, kTol);
    verdict &= TESTPROC_EN2_P11_7_3_4_alpha_e(context, norm, 210000, 30000, 7, kTol);
    verdict &= TESTPROC_EN2_P11_7_3_4_h1(context, 0.02, 0.03, 0.0006, kTol);

    // k3, k4 and kt by load-duration diagram kind; not under the older code.
    if (NormCode(norm) != 1)
    {
        verdict &= TESTPROC_EN2_P11_7_3_4_k3(context, norm, 3.4, kTol);
        verdict &= TESTPROC_EN2_P11_7_3_4_k4(context, norm, 0.425, kTol);
        verdict &= TESTPROC_EN2_P11_7_3_4_kt(context, norm, 1, KRLIB_GetNormBeton() == 2 ? 0.4 : 0.6, kTol);
        verdict &= TESTPROC_EN2_P11_7_3_4_kt(context, norm, 0, 0.4, kTol);
        verdict &= TESTPROC_EN2_P11_7_3_4_kt(context, norm, 3, 0.4, kTol);
        verdict &= TESTPROC_EN2_P11_7_3_4_kt(context, norm, 2, 0.4, kTol);
    }

    // (7.18) and beta and zeta of (7.19).
    verdict &= TESTPROC_EN2_P11_7_4_3_h3_formule_7_18(context, 0, 1, 2, 1, kTol);
    verdict &= TESTPROC_EN2_P11_7_4_3_h3_formule_7_18(context, 1, 1, 2, 2, kTol);
    verdict &= TESTPROC_EN2_P11_7_4_3_h3_formule_7_18(context, 0.5, 1, 2, 1.5, kTol);
    struct Beta
    {
        int kind;
        double beta;
    };
    static const Beta kBeta[] = {{1, 1.0},   {2, 0.5},   {7, 1.0},   {-1, -9999}, {0, -9999},
                                 {3, -9999}, {4, -9999}, {5, -9999}, {6, 1.0},    {8, -9999}};
    for (const Beta& c : kBeta)
        verdict &= TESTPROC_EN2_P11_7_4_3_h3_formule_7_19_beta(context, c.kind, c.beta, kTol);
    verdict &= TESTPROC_EN2_P11_7_4_3_h3_formule_7_19(context, 1, 1, 1, 0, kTol);
    verdict &= TESTPROC_EN2_P11_7_4_3_h3_formule_7_19(context, 0.5, 1, 1, 0.5, kTol);
    verdict &= TESTPROC_EN2_P11_7_4_3_h3_formule_7_19(context, 1, 1, 1, 0, kTol);
    verdict &= TESTPROC_EN2_P11_7_4_3_h3_formule_7_19(context, 1, 2, 1, 0.75, kTol);
    verdict &= TESTPROC_EN2_P11_7_4_3_h3_formule_7_19(context, 1, 100, 1, 1.0, kTol);

    // hc,ef of 7.3.2(3), h 400, variant 0; bEN_DU the German annex.
    struct Hcef
    {
        double d, x;
        BOOL german;
        double hcef;
    };
    static const Hcef kHcef[] = {
        {350, 300, 0, 33.333}, {350, 300, 1, 50},  {350, 0, 0, 125}, {350, 0, 1, 125},
        {150, 100, 0, 100},    {150, 100, 1, 150}, {150, 0, 0, 200}, {150, 0, 1, 200},
    };
    for (const Hcef& c : kHcef)
        verdict &= TESTPROC_EN2_P11_7_3_2_h_cef(context, 400, c.d, c.x, c.german, 0, c.hcef, kTol);

    // k1 of (7.2) and k of 7.3.2(2), without and with a flange.
    verdict &= TESTPROC_EN2_P11_7_3_2_Bepaal_k1(context, 1000000, 200, 350, 1.16667, kTol);
    verdict &= TESTPROC_EN2_P11_7_3_2_Bepaal_k1(context, -1000000, 200, 350, 1.5, kTol);
    verdict &= TESTPROC_EN2_P11_7_3_2_Bepaal_k(context, 250, 0, 250, 1.0, kTol);
    verdict &= TESTPROC_EN2_P11_7_3_2_Bepaal_k(context, 400, 0, 400, 0.93, kTol);
    verdict &= TESTPROC_EN2_P11_7_3_2_Bepaal_k(context, 850, 0, 850, 0.65, kTol);
    verdict &= TESTPROC_EN2_P11_7_3_2_Bepaal_k(context, 250, 1, 250, 1.0, kTol);
    verdict &= TESTPROC_EN2_P11_7_3_2_Bepaal_k(context, 400, 1, 400, 0.93, kTol);
    verdict &= TESTPROC_EN2_P11_7_3_2_Bepaal_k(context, 800, 1, 800, 0.65, kTol);

    // Table 7.2N: the largest bar diameter by steel stress and crack width, and back.
    struct Table72
    {
        double sigma, wk;
        bool within;
        double diameter;
    };
    static const Table72 kTable72[] = {
        {0, 0, false, 0},      {0, 0.2, true, 25},    {160, 0.3, true, 32},  {200, 0.4, true, 32},
        {240, 0.2, true, 12},  {280, 0.3, true, 12},  {320, 0.4, true, 12},  {360, 0.4, true, 10},
        {400, 0.3, true, 6},   {450, 0.2, false, 0},  {220, 0.4, true, 26},  {240, 0.25, true, 14},
        {340, 0.35, true, 10}, {460, 0.35, false, 0}, {340, 0.45, true, 11}, {-340, 0.35, true, 0},
    };
    for (const Table72& c : kTable72)
        verdict &=
            TESTPROC_EN2_P11_7_3_3_table_7_2_N(context, norm, c.sigma, c.wk, c.within, c.diameter, kTol);
    verdict &= TESTPROC_EN2_P11_7_3_3b_table_7_2_N(context, norm, 32, 0.3, 0, kTol);
    verdict &= TESTPROC_EN2_P11_7_3_3b_table_7_2_N(context, norm, 10, 0.4, 360, kTol);
    verdict &= TESTPROC_EN2_P11_7_3_3b_table_7_2_N(context, norm, 26, 0.4, 220, kTol);

    // eps_sm - eps_cm of (7.9): the formula's value, its lower bound and the larger of the two.
    verdict &= TESTPROC_EN2_P11_7_3_4_eps_sm_Min_eps_cm(context, 400, 0.6, 1.2, 1.1, 13, 200000, 0.00195,
                                                        0.0012, 0.00195, kTol);
    return verdict;
}
