// The concrete rules' scenario of EN 1992-1-1 section 11: the factors of 11.3.5, 11.6.1, 11.6.2 and
// 11.6.4.1, the punching resistance (11.6.47) and the modulus and tensile strengths of 11.3.1.
#include "TEST_EN2_11.h"

#include "scenario_frame.h"

BOOL TEST_EN2_11(STR_MVLIB_UNITTEST_CONTEXT* context, NormFnRecord* norm)
{
    using namespace scenarios;
    struct Punching
    {
        double eta1, vmin, vRdc1, vRdc2, vRdc;
    };
    static constexpr Punching punching[] = {
        {1.0, 1.3, 1.684, 1.5, 1.684}, {1.0, 1.5, 1.684, 1.7, 1.7}, {0.5, 0, 0.942, 0.2, 0.942}};
    struct Modulus
    {
        double flck;
        int kind;
        double Elcm;
    };
    static constexpr Modulus moduli[] = {
        {12, 0, 30904}, {16, 0, 32642}, {20, 0, 34187}, {25, 0, 35914}, {30, 0, 37467},
        {35, 0, 38882}, {40, 0, 40187}, {45, 0, 41400}, {50, 0, 42535}, {55, 0, 43602},
        {60, 0, 44613}, {70, 0, 46488}, {80, 1, 48201}, {0, 0, 0},      {99, 1, 51113},
    };
    // a strength by flck and density, each with the normal and the sanded kind
    struct Strength
    {
        double flck, rho, strength;
    };
    static constexpr Strength flctk05[] = {{16, 2000, 1.2607}, {40, 2100, 2.389}};
    static constexpr Strength flctk95[] = {{16, 2000, 2.341}, {40, 2100, 4.437}};
    static constexpr Strength flctm[] = {{16, 2000, 1.801}, {40, 2100, 3.413}};
    bool ok = true;
    ok &= TESTPROC_NA2_P11_11_3_5(context, norm, 0.85, 0.85, 1, kTolerance);
    ok &= TESTPROC_NA2_P11_11_6_1_h1_k1(context, norm, 0.15, kTolerance);
    ok &= TESTPROC_NA2_P11_11_6_1_h1_ClRd_c(context, norm, 1.0, 0.15, kTolerance);
    ok &= TESTPROC_NA2_P11_11_6_1_h1_ClRd_c(context, norm, 2.0, 0.075, kTolerance);
    ok &= TESTPROC_NA2_P11_11_6_1_h1_vmin(context, norm, 35, 2, 0.4688, kTolerance);
    ok &= TESTPROC_NA2_P11_11_6_2_h1_frm_11_6_6N(context, norm, 50, 0.4, kTolerance);
    ok &= TESTPROC_NA2_P11_11_6_4_1_h1_k2(context, norm, 0.08, kTolerance);

    // (11.6.47): CRd,c 0.18, k 2, rho_l 0.02, fck 35, k2 0.1, sigma_cp 2.
    for (const Punching& c : punching)
        ok &= TESTPROC_EN2_P11_11_6_4_1_h1_frm_11_6_47_vlRd_c(context, 0.18, 2, 0.02, 35, c.eta1, 0.1, 2,
                                                              c.vmin, c.vRdc1, c.vRdc2, c.vRdc, kTolerance);

    // 11.3.2: Elcm at a density of 2350 kg/m3.
    for (const Modulus& c : moduli)
        ok &= TESTPROC_EN2_P11_11_3_1_Elcm(context, norm, c.flck, 2350, c.kind, c.Elcm, kTolerance);

    // 11.3.1: tensile strengths.
    for (const Strength& c : flctk05)
    {
        for (int kind : {0, 1})
            ok &= TESTPROC_EN2_P11_11_3_1_flctk05(context, norm, c.flck, c.rho, kind, c.strength, kTolerance);
    }
    for (const Strength& c : flctk95)
    {
        for (int kind : {0, 1})
            ok &= TESTPROC_EN2_P11_11_3_1_flctk95(context, norm, c.flck, c.rho, kind, c.strength, kTolerance);
    }
    for (const Strength& c : flctm)
    {
        for (int kind : {0, 1})
            ok &= TESTPROC_EN2_P11_11_3_1_flctm(context, norm, c.flck, c.rho, kind, c.strength, kTolerance);
    }
    return ok;
}
