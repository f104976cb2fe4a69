// The concrete rules' scenario of EN 1992-1-1 section 2 and its national annex: the partial factors of
// Table 2.1N, k_f and gamma_c of 2.4.2.5(2), the computational diameter of cast-in-place piles (2.3.4.2)
// and the factor for favourable prestress (2.4.2.2(1)).
#include "TEST_EN2_2.h"

#include "frame.h"

namespace
{
const char* const kSourceEN2_2 = "lib/krunittest/src/krbet/TEST_EN2_2.cpp";
}

BOOL TEST_EN2_2(STR_MVLIB_UNITTEST_CONTEXT* context, NormFnRecord* norm)
{
    using namespace krbet_scenarios;
    BOOL verdict = 1;

    // Table 2.1N: persistent and transient (0), accidental (1), no combination (-1).
    switch (NormCode(norm))
    {
    case 2:
    case 4:
    {
        const double gammaP = NormCode(norm) == 2 ? 1.1 : 1.15;
        verdict &= TESTPROC_EN2_P11_NA_2_4_2_4_tabel_2_1N(context, norm, 0, 1.5, 1.15, gammaP, 1, kTol);
        verdict &= TESTPROC_EN2_P11_NA_2_4_2_4_tabel_2_1N(context, norm, 1, 1.2, 1.0, 1.0, 1, kTol);
        verdict &= TESTPROC_EN2_P11_NA_2_4_2_4_tabel_2_1N(context, norm, -1, 1.0, 1.0, 1.0, 0, kTol);
        verdict &= TESTPROC_EN2_P11_2_4_2_5_h2_gamma_c(context, norm, TRUE, 1.5, 1.65, kTol);
        verdict &= TESTPROC_EN2_P11_2_4_2_5_h2_gamma_c(context, norm, FALSE, 1.5, 1.5, kTol);
        break;
    }
    case 3:
        break;
    default:
        UnknownEurocode(kSourceEN2_2, __LINE__);
        break;
    }

    // k_f of 2.4.2.5(2).
    switch (NormCode(norm))
    {
    case 2:
    case 4:
        verdict &= TESTPROC_EN2_P11_2_4_2_5_h2_k_f(context, norm, 1.1, kTol);
        break;
    case 3:
        verdict &= TESTPROC_EN2_P11_2_4_2_5_h2_k_f(context, norm, 0.0, kTol);
        break;
    default:
        UnknownEurocode(kSourceEN2_2, __LINE__);
        break;
    }

    // Computational diameter of cast-in-place piles without permanent casing.
    switch (NormCode(norm))
    {
    case 2:
    case 4:
        verdict &= TESTPROC_EN2_P11_2_3_4_2_BepaalRekenkundigeDiameter(context, FALSE, 390, 390, kTol);
        verdict &= TESTPROC_EN2_P11_2_3_4_2_BepaalRekenkundigeDiameter(context, FALSE, 410, 410, kTol);
        verdict &= TESTPROC_EN2_P11_2_3_4_2_BepaalRekenkundigeDiameter(context, FALSE, 990, 990, kTol);
        verdict &= TESTPROC_EN2_P11_2_3_4_2_BepaalRekenkundigeDiameter(context, FALSE, 1020, 1020, kTol);
        verdict &= TESTPROC_EN2_P11_2_3_4_2_BepaalRekenkundigeDiameter(context, TRUE, 390, 370, kTol);
        verdict &= TESTPROC_EN2_P11_2_3_4_2_BepaalRekenkundigeDiameter(context, TRUE, 410, 389.5, kTol);
        verdict &= TESTPROC_EN2_P11_2_3_4_2_BepaalRekenkundigeDiameter(context, TRUE, 990, 940.5, kTol);
        verdict &= TESTPROC_EN2_P11_2_3_4_2_BepaalRekenkundigeDiameter(context, TRUE, 1020, 970, kTol);
        break;
    default:
        UnknownEurocode(kSourceEN2_2, __LINE__);
        break;
    }

    // gamma_P,fav of 2.4.2.2(1) for the design situations 0, 2 and 1.
    switch (NormCode(norm))
    {
    case 2:
    case 4:
        for (int situation : {0, 2, 1})
            verdict &= TESTPROC_EN2_P11_NA_2_4_2_2_h1(context, norm, situation, 1.0, kTol);
        break;
    default:
        UnknownEurocode(kSourceEN2_2, __LINE__);
        break;
    }
    return verdict;
}
