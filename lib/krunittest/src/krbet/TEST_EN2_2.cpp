// The concrete rules' scenario of EN 1992-1-1 section 2 and its national annex: the partial factors of
// Table 2.1N, k_f and gamma_c of 2.4.2.5(2), the computational diameter of cast-in-place piles (2.3.4.2)
// and the factor for favourable prestress (2.4.2.2(1)).
#include "TEST_EN2_2.h"

#include "scenario_frame.h"

namespace scenarios::en2_2
{
constexpr const char* kSource = "lib/krunittest/src/krbet/TEST_EN2_2.cpp";
} // namespace scenarios::en2_2

BOOL TEST_EN2_2(STR_MVLIB_UNITTEST_CONTEXT* context, NormFnRecord* norm)
{
    using namespace scenarios;
    using namespace scenarios::en2_2;
    // whether the diameter is reduced (no permanent casing), the nominal diameter and the one computed
    struct Pile
    {
        BOOL reduced;
        double diameter, computed;
    };
    static constexpr Pile piles[] = {{FALSE, 390, 390},   {FALSE, 410, 410}, {FALSE, 990, 990},
                                     {FALSE, 1020, 1020}, {TRUE, 390, 370},  {TRUE, 410, 389.5},
                                     {TRUE, 990, 940.5},  {TRUE, 1020, 970}};
    bool ok = true;

    // Table 2.1N: persistent and transient (0), accidental (1), no combination (-1); code 3 has none.
    if (const SHORT code = NormCode(norm); IsOfferedNorm(code))
    {
        const double gammaP = IsDutch(code) ? 1.1 : 1.15;
        ok &= TESTPROC_EN2_P11_NA_2_4_2_4_tabel_2_1N(context, norm, 0, 1.5, 1.15, gammaP, 1, kTolerance);
        ok &= TESTPROC_EN2_P11_NA_2_4_2_4_tabel_2_1N(context, norm, 1, 1.2, 1.0, 1.0, 1, kTolerance);
        ok &= TESTPROC_EN2_P11_NA_2_4_2_4_tabel_2_1N(context, norm, -1, 1.0, 1.0, 1.0, 0, kTolerance);
        ok &= TESTPROC_EN2_P11_2_4_2_5_h2_gamma_c(context, norm, TRUE, 1.5, 1.65, kTolerance);
        ok &= TESTPROC_EN2_P11_2_4_2_5_h2_gamma_c(context, norm, FALSE, 1.5, 1.5, kTolerance);
    }
    else if (code != NORM_EC_B)
        UnknownEurocode(kSource, __LINE__);

    // k_f of 2.4.2.5(2).
    if (const SHORT code = NormCode(norm); IsOfferedNorm(code))
        ok &= TESTPROC_EN2_P11_2_4_2_5_h2_k_f(context, norm, 1.1, kTolerance);
    else if (code == NORM_EC_B)
        ok &= TESTPROC_EN2_P11_2_4_2_5_h2_k_f(context, norm, 0.0, kTolerance);
    else
        UnknownEurocode(kSource, __LINE__);

    // Computational diameter of cast-in-place piles without permanent casing.
    if (IsOfferedNorm(NormCode(norm)))
    {
        for (const Pile& p : piles)
            ok &= TESTPROC_EN2_P11_2_3_4_2_BepaalRekenkundigeDiameter(context, p.reduced, p.diameter,
                                                                      p.computed, kTolerance);
    }
    else
        UnknownEurocode(kSource, __LINE__);

    // gamma_P,fav of 2.4.2.2(1) for the design situations 0, 2 and 1.
    if (IsOfferedNorm(NormCode(norm)))
    {
        for (int situation : {0, 2, 1})
            ok &= TESTPROC_EN2_P11_NA_2_4_2_2_h1(context, norm, situation, 1.0, kTolerance);
    }
    else
        UnknownEurocode(kSource, __LINE__);
    return ok;
}
