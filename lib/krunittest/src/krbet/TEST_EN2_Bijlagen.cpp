// The concrete rules' scenario of the annexes of EN 1992-1-1: the cement-class coefficients of B.1, the
// reinforcing-steel classes of annex C and Table C.1, and whether annex E applies.
#include "TEST_EN2_Bijlagen.h"

#include <krunittest/wrappers.h>

namespace test_en2_bijlagen
{
constexpr double kTol = 0.001;

struct TableC1Case
{
    int klasse;
    double kwaliteit, fyk, ftk, eps_uk, k;
    const char* naam;
};

constexpr TableC1Case kTableC1[] = {
    {1, 500, 500, 525, 0.025, 1.05, "B500A"}, {2, 500, 500, 540, 0.05, 1.08, "B500B"},
    {3, 500, 500, 575, 0.075, 1.15, "B500C"}, {0, 500, 500, 525, 0.025, 1.05, "B500A"},
    {1, 400, 400, 420, 0.025, 1.05, "B400A"}, {2, 400, 400, 432, 0.05, 1.08, "B400B"},
    {3, 400, 400, 460, 0.075, 1.15, "B400C"}, {1, 600, 600, 630, 0.025, 1.05, "B600A"},
    {2, 600, 600, 648, 0.05, 1.08, "B600B"},  {3, 600, 600, 690, 0.075, 1.15, "B600C"},
};
} // namespace test_en2_bijlagen

BOOL TEST_EN2_Bijlagen(STR_MVLIB_UNITTEST_CONTEXT* context, NormFnRecord* norm)
{
    using namespace test_en2_bijlagen;
    BOOL ok = 1;

    // B.1: alpha, alpha_ds1 and alpha_ds2 of the cement classes S, N, R (1, 2, 3) and of no class (0).
    ok &= TESTPROC_EN2_P11_Bijlage_B1_Bepaal_alpha(context, 1, -1, kTol);
    ok &= TESTPROC_EN2_P11_Bijlage_B1_Bepaal_alpha(context, 2, 0, kTol);
    ok &= TESTPROC_EN2_P11_Bijlage_B1_Bepaal_alpha(context, 3, 1, kTol);
    ok &= TESTPROC_EN2_P11_Bijlage_B1_Bepaal_alpha(context, 0, 0, kTol);
    ok &= TESTPROC_EN2_P11_Bijlage_B1_Bepaal_alpha_ds1(context, 1, 3, kTol);
    ok &= TESTPROC_EN2_P11_Bijlage_B1_Bepaal_alpha_ds1(context, 2, 4, kTol);
    ok &= TESTPROC_EN2_P11_Bijlage_B1_Bepaal_alpha_ds1(context, 3, 6, kTol);
    ok &= TESTPROC_EN2_P11_Bijlage_B1_Bepaal_alpha_ds1(context, 0, 0, kTol);
    ok &= TESTPROC_EN2_P11_Bijlage_B1_Bepaal_alpha_ds2(context, 1, 0.13, kTol);
    ok &= TESTPROC_EN2_P11_Bijlage_B1_Bepaal_alpha_ds2(context, 2, 0.12, kTol);
    ok &= TESTPROC_EN2_P11_Bijlage_B1_Bepaal_alpha_ds2(context, 3, 0.11, kTol);
    ok &= TESTPROC_EN2_P11_Bijlage_B1_Bepaal_alpha_ds2(context, 0, 0, kTol);

    // C.1: the limits of fyk.
    ok &= TESTPROC_EN2_P11_Bijlage_C_C1_GrenzenBetonstaal(context, 600, 220, 400, kTol);

    // Table C.1.
    for (const TableC1Case& c : kTableC1)
    {
        ok &= TESTPROC_EN2_P11_Bijlage_C_Table_C1(context, norm, c.klasse, c.kwaliteit, c.fyk, c.ftk,
                                                  c.eps_uk, c.k, c.naam, 24, 1, kTol);
    }

    // Table C.1: the class of a steel by eps_uk.
    ok &= TESTPROC_EN2_P11_Bijlage_C_Table_C1_GetStaalKlasse(context, 0.015, 1, kTol);
    ok &= TESTPROC_EN2_P11_Bijlage_C_Table_C1_GetStaalKlasse(context, 0.025, 1, kTol);
    ok &= TESTPROC_EN2_P11_Bijlage_C_Table_C1_GetStaalKlasse(context, 0.035, 1, kTol);
    ok &= TESTPROC_EN2_P11_Bijlage_C_Table_C1_GetStaalKlasse(context, 0.05, 2, kTol);
    ok &= TESTPROC_EN2_P11_Bijlage_C_Table_C1_GetStaalKlasse(context, 0.065, 2, kTol);
    ok &= TESTPROC_EN2_P11_Bijlage_C_Table_C1_GetStaalKlasse(context, 0.075, 3, kTol);
    ok &= TESTPROC_EN2_P11_Bijlage_C_Table_C1_GetStaalKlasse(context, 0.08, 3, kTol);

    // Annex E: not under the Dutch annex.
    switch (norm->sNorm)
    {
    case 2:
        ok &= TESTPROC_EN2_P11_Bijlage_E_IsVanToepassing(context, norm, 0);
        break;
    case 3:
    case 4:
        ok &= TESTPROC_EN2_P11_Bijlage_E_IsVanToepassing(context, norm, 1);
        break;
    default:
        break;
    }
    return ok;
}
