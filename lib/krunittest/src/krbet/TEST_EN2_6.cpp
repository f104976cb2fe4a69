// The concrete rules' scenarios of EN 1992-1-1 section 6 and its national annex: the stress limit of 6.1,
// shear of 6.2, torsion of 6.3, partially loaded areas of 6.7 and fatigue of 6.8; punching of 6.4 has a
// file of its own, run from here.
#include "TEST_EN2_6.h"
#include "TEST_EN2_6_4.h"

#include "scenario_frame.h"

#include <cmath>

namespace scenarios::en2_6
{
constexpr const char* kSource = "lib/krunittest/src/krbet/TEST_EN2_6.cpp";
} // namespace scenarios::en2_6

BOOL TEST_EN2_6(STR_MVLIB_UNITTEST_CONTEXT* context, NormFnRecord* norm)
{
    BOOL verdict = 1;
    verdict &= TEST_EN2_6_1(context, norm);
    verdict &= TEST_EN2_6_2(context, norm);
    verdict &= TEST_EN2_6_3(context, norm);
    verdict &= TEST_EN2_6_4(context, norm);
    verdict &= TEST_EN2_6_8(context, norm);
    return verdict;
}

BOOL TEST_EN2_6_1(STR_MVLIB_UNITTEST_CONTEXT* context, NormFnRecord* norm)
{
    return TESTPROC_EN2_P11_6_1_h2_Max_Spanning(context, norm, 435, scenarios::kTolerance);
}

BOOL TEST_EN2_6_2(STR_MVLIB_UNITTEST_CONTEXT* context, NormFnRecord* norm)
{
    using namespace scenarios;
    using namespace scenarios::en2_6;
    BOOL verdict = 1;

    // Shear stress and force, strut angle and vmin.
    verdict &= TESTPROC_EN2_P11_6_2(context, norm, 120000, 0, 0, 0, kTolerance);
    verdict &= TESTPROC_EN2_P11_6_2(context, norm, 120000, 300, 200, 2, kTolerance);
    verdict &= TESTPROC_EN2_P11_6_2_b(context, norm, 2, 0, 0, 0, kTolerance);
    verdict &= TESTPROC_EN2_P11_6_2_b(context, norm, 2, 300, 200, 120000, kTolerance);
    verdict &= TESTPROC_EN2_P11_6_2_2_theta(context, norm, 4, 50, 0.954, kTolerance);
    verdict &= TESTPROC_NA2_P11_6_2_2_h1_frm_6_3N_vmin(context, norm, 35, 2, 0.586, kTolerance);

    // CRd,c of 6.2.2(1) by gamma_c.
    if (IsEurocodeNorm(NormCode(norm)))
    {
        verdict &= TESTPROC_NA2_P11_6_2_2_h1_CRd_c(context, norm, 1.0, 0.18, kTolerance);
        verdict &= TESTPROC_NA2_P11_6_2_2_h1_CRd_c(context, norm, 1.5, 0.12, kTolerance);
    }
    else
        UnknownEurocode(kSource, __LINE__);

    // Size factor k by d.
    struct SizeFactor
    {
        double d, k;
    };
    static constexpr SizeFactor sizeFactors[] = {{210, 1.9759}, {200, 2.0}, {190, 2.0}};
    for (const SizeFactor& c : sizeFactors)
        verdict &= TESTPROC_EN2_P11_6_2_2_h1_k(context, c.d, c.k, kTolerance);

    // k1 of 6.2.2(1).
    if (IsEurocodeNorm(NormCode(norm)))
        verdict &= TESTPROC_NA2_P11_6_2_2_h1_k1(context, norm, 0.15, kTolerance);
    else
        UnknownEurocode(kSource, __LINE__);

    // rho_l, also in fire (fsd,fi / fyk).
    struct RhoL
    {
        double Asl, bw, d;
        BOOL fire;
        double fsdfi, fyk, rho;
    };
    static const RhoL kRhoL[] = {
        {1000, 500, 200, 0, 0, 0, 0.01},         {1900, 500, 200, 0, 0, 0, 0.019},
        {2100, 500, 200, 0, 0, 0, 0.02},         {1000, 500, 200, 1, 435, 435, 0.01},
        {1900, 500, 200, 1, 435, 0, 0},          {2100, 500, 200, 1, 0, 435, 0},
        {2100, 500, 200, 1, 217.5, 435, 0.0105},
    };
    for (const RhoL& c : kRhoL)
        verdict &= TESTPROC_EN2_P11_6_2_2_h1_rho_l(context, c.Asl, c.bw, c.d, c.fire, c.fsdfi, c.fyk, c.rho,
                                                   kTolerance);

    // sigma_cp of 6.2.2(1) by fck (Ac 100000, NEd 1000000, gamma_c 1.5) and of the annex to 6.2.3.
    struct Compression
    {
        double fck, sigmaCp;
    };
    static constexpr Compression compressions[] = {{100, 10}, {75, 10}, {70, 9.333}};
    for (const Compression& c : compressions)
        verdict &=
            TESTPROC_EN2_P11_6_2_2_h1_sigma_cp(context, 100000, 1000000, c.fck, 1.5, c.sigmaCp, kTolerance);
    verdict &= TESTPROC_EN2_P11_NA_6_2_3_sigma_cp(context, 100000, 500, 200, kTolerance);
    verdict &= TESTPROC_EN2_P11_NA_6_2_3_sigma_cp(context, 100000, 0, 99999, kTolerance);
    verdict &= TESTPROC_EN2_P11_6_2_Bep_tau_s(context, 4, 4, kTolerance);

    // Members with shear reinforcement: (6.13), (6.14), (6.15).
    verdict &= TESTPROC_EN2_P11_NA_6_2_3_frm_6_13_VRd_s(context, 1, 1, 418.39, 347.83, 21.801, 90, 363819.15,
                                                        kTolerance);
    verdict &= TESTPROC_EN2_P11_NA_6_2_3_frm_6_13_VRd_s(context, 3, 1.5, 418.39, 347.83, 21.801, 90, 727638.3,
                                                        kTolerance);
    verdict &= TESTPROC_EN2_P11_NA_6_2_3_frm_6_14_FRd_max(context, 1, 300, 418.39, 0.48, 33.33, 21.801, 90,
                                                          692511, kTolerance);
    verdict &= TESTPROC_EN2_P11_NA_6_2_3_frm_6_14_FRd_max(context, 2, 150, 418.39, 0.48, 33.33, 21.801, 90,
                                                          692511, kTolerance);
    verdict &= TESTPROC_EN2_P11_NA_6_2_3_frm_6_15_Asw_max(context, 1, 0.48, 33.33, 90, 300, 1, 347.83, 6.9,
                                                          kTolerance);
    verdict &= TESTPROC_EN2_P11_NA_6_2_3_frm_6_15_Asw_max(context, 2, 0.48, 33.33, 90, 150, 1, 347.83, 6.9,
                                                          kTolerance);

    // Members without shear reinforcement: (6.2a), (6.2b).
    verdict &= TESTPROC_EN2_P11_6_2_2_h1_frm_6_2_a(context, 0.4, 0.8, 0.9, 0.75, 35, 0.85, 25, 1000, 200,
                                                   5044570, kTolerance);
    verdict &= TESTPROC_EN2_P11_6_2_2_h1_frm_6_2_b(context, 20, 0.5, 35, 1000, 200, 7500000, kTolerance);

    // alpha_cw of (6.11aN) to (6.11cN).
    struct AlphaCw
    {
        double Npw, sigmaCp, fcd, alphaCw;
    };
    static const AlphaCw kAlphaCw[] = {
        {0, 0, 40, 1},
        {100000, 5, 40, 1.125},
        {100000, 15, 40, 1.25},
        {100000, 25, 40, 0.9375},
        {100000, 35, 40, 0.3125},
        {100000, 45, 40, 0},
    };
    for (const AlphaCw& c : kAlphaCw)
        verdict &= TESTPROC_EN2_P11_NA_6_2_3_frm_6_11_alpha_cw(context, c.Npw, c.sigmaCp, c.fcd, c.alphaCw,
                                                               kTolerance);

    // c and mu of 6.2.5(2) by joint surface (11 very smooth ... 14 indented, 0 none).
    struct Joint
    {
        int surface;
        double c, mu;
        int rcode;
    };
    static const Joint kJoint[] = {
        {11, 0.025, 0.5, 1}, {12, 0.2, 0.6, 1}, {13, 0.4, 0.7, 1}, {14, 0.5, 0.9, 1}, {0, 0, 0, 0},
    };
    for (const Joint& c : kJoint)
        verdict &= TESTPROC_EN2_P11_6_2_5_Bepaal_c_en_mu(context, c.surface, c.c, c.mu, c.rcode, kTolerance);
    return verdict;
}

BOOL TEST_EN2_6_3(STR_MVLIB_UNITTEST_CONTEXT* context, NormFnRecord* norm)
{
    return TESTPROC_EN2_P11_6_3_2_h1_u(context, norm, 200, 500, 1400, scenarios::kTolerance);
}

BOOL TEST_EN2_6_7(STR_MVLIB_UNITTEST_CONTEXT* context, NormFnRecord* /*norm*/)
{
    using scenarios::kTolerance;
    // a loaded area of 300 x 400 with the distances ar and br and the height h
    struct Spread
    {
        double ar, br, h, b2, d2;
    };
    static constexpr Spread spreads[] = {
        {30, 40, 50, 350, 450}, {350, 450, 950, 900, 1200}, {30, 40, 950, 360, 480}};
    // The factors are single-precision constants.
    struct Factor
    {
        double ar, br, h, kb;
    };
    static constexpr Factor factors[] = {{30, 40, 50, static_cast<double>(1.1456f)},
                                         {350, 450, 950, 3},
                                         {30, 40, 950, static_cast<double>(1.2f)},
                                         {350, 450, 950, 3}};
    bool ok = true;
    for (const Spread& c : spreads)
        ok &= TESTPROC_EN2_P11_6_7_h2_b2d2(context, 300, 400, c.ar, c.br, c.h, c.b2, c.d2, kTolerance);
    for (const Factor& c : factors)
        ok &= TESTPROC_EN2_P11_6_7_h2_kb(context, 300, 400, c.ar, c.br, c.h, c.kb, kTolerance);
    return ok;
}

BOOL TEST_EN2_6_8(STR_MVLIB_UNITTEST_CONTEXT* context, NormFnRecord* /*norm*/)
{
    using scenarios::kTolerance;
    BOOL verdict = 1;
    verdict &= TESTPROC_EN2_P11_6_8_2_h2(context, 10, 150, 1.6 * std::sqrt(150.0), kTolerance);
    // k of Table 6.2 by bar kind, not straightened, fck 0.
    struct Kind
    {
        int kind;
        double expected;
    };
    static const Kind kKinds[] = {{0, 0}, {1, 0}, {3, 0}, {2, 0.8}, {4, 0.8}, {6, 0.6}, {5, 0.6}};
    for (const Kind& c : kKinds)
        verdict &= TESTPROC_EN2_P11_6_8_2_t6_2(context, c.kind, FALSE, 0, c.expected, kTolerance);
    return verdict;
}
