// The concrete rules' scenario of the annexes of EN 1992-1-1: the cement-class coefficients of B.1, the
// reinforcing-steel classes of annex C and Table C.1, and whether annex E applies.
#include "TEST_EN2_Bijlagen.h"

#include "scenario_frame.h"

BOOL TEST_EN2_Bijlagen(STR_MVLIB_UNITTEST_CONTEXT* context, NormFnRecord* norm)
{
    using namespace scenarios;
    // alpha, alpha_ds1 and alpha_ds2 of the cement classes S, N, R (1, 2, 3) and of no class (0)
    struct Cement
    {
        int cementClass;
        double alpha, alphaDs1, alphaDs2;
    };
    static constexpr Cement cements[] = {{1, -1, 3, 0.13}, {2, 0, 4, 0.12}, {3, 1, 6, 0.11}, {0, 0, 0, 0}};
    // a steel class and quality, its values and name in a buffer of 24
    struct TableC1
    {
        int klasse;
        double kwaliteit, fyk, ftk, eps_uk, k;
        const char* naam;
    };
    static constexpr TableC1 tableC1[] = {
        {1, 500, 500, 525, 0.025, 1.05, "B500A"}, {2, 500, 500, 540, 0.05, 1.08, "B500B"},
        {3, 500, 500, 575, 0.075, 1.15, "B500C"}, {0, 500, 500, 525, 0.025, 1.05, "B500A"},
        {1, 400, 400, 420, 0.025, 1.05, "B400A"}, {2, 400, 400, 432, 0.05, 1.08, "B400B"},
        {3, 400, 400, 460, 0.075, 1.15, "B400C"}, {1, 600, 600, 630, 0.025, 1.05, "B600A"},
        {2, 600, 600, 648, 0.05, 1.08, "B600B"},  {3, 600, 600, 690, 0.075, 1.15, "B600C"},
    };
    // the class of a steel by eps_uk
    struct SteelClass
    {
        double eps_uk;
        int klasse;
    };
    static constexpr SteelClass steelClasses[] = {{0.015, 1}, {0.025, 1}, {0.035, 1}, {0.05, 2},
                                                  {0.065, 2}, {0.075, 3}, {0.08, 3}};
    bool ok = true;

    // B.1.
    for (const Cement& c : cements)
        ok &= TESTPROC_EN2_P11_Bijlage_B1_Bepaal_alpha(context, c.cementClass, c.alpha, kTolerance);
    for (const Cement& c : cements)
        ok &= TESTPROC_EN2_P11_Bijlage_B1_Bepaal_alpha_ds1(context, c.cementClass, c.alphaDs1, kTolerance);
    for (const Cement& c : cements)
        ok &= TESTPROC_EN2_P11_Bijlage_B1_Bepaal_alpha_ds2(context, c.cementClass, c.alphaDs2, kTolerance);

    // C.1: the limits of fyk; Table C.1 and the class of a steel.
    ok &= TESTPROC_EN2_P11_Bijlage_C_C1_GrenzenBetonstaal(context, 600, 220, 400, kTolerance);
    for (const TableC1& c : tableC1)
        ok &= TESTPROC_EN2_P11_Bijlage_C_Table_C1(context, norm, c.klasse, c.kwaliteit, c.fyk, c.ftk,
                                                  c.eps_uk, c.k, c.naam, 24, 1, kTolerance);
    for (const SteelClass& c : steelClasses)
        ok &= TESTPROC_EN2_P11_Bijlage_C_Table_C1_GetStaalKlasse(context, c.eps_uk, c.klasse, kTolerance);

    // Annex E: not under the Dutch annex.
    if (const SHORT code = NormCode(norm); IsEurocodeNorm(code))
        ok &= TESTPROC_EN2_P11_Bijlage_E_IsVanToepassing(context, norm, !IsDutch(code));
    return ok;
}
