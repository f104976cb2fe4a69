// The concrete rules' scenario of EN 1992-1-1 section 8: the clear bar spacing of the annex to 8.2, the
// mandrel diameters of Table 8.1N, the bond conditions of Figure 8.2, anchorage lengths of 8.4.1, bars in
// bundles of 8.9.1 and the transmission of prestress of 8.10.2.
#include "TEST_EN2_8.h"

#include "frame.h"

namespace
{
const char* const kSourceEN2_8 = "lib/krunittest/src/krbet/TEST_EN2_8.cpp";
}

BOOL TEST_EN2_8(STR_MVLIB_UNITTEST_CONTEXT* context, NormFnRecord* norm)
{
    using namespace krbet_scenarios;
    BOOL verdict = 1;

    verdict &= TESTPROC_EN2_P11_NA_8_2_h2(context, norm, 40, 31.5, 40, kTol);
    verdict &= TESTPROC_EN2_P11_NA_8_2_h2(context, norm, 8, 31.5, 36.5, kTol);
    verdict &= TESTPROC_EN2_P11_NA_8_2_h2(context, norm, 8, 12, 20, kTol);

    // alpha2, eta_p1 and eta_p2 of 8.10.2 by bar or wire kind.
    static const int kKinds[] = {2, 4, 5, 6, 1, 3, 0};
    static const double kAlpha2[] = {0.25, 0.25, 0.19, 0.19, 0, 0, 0};
    static const double kEtaP1[] = {2.7, 2.7, 3.2, 3.2, 0, 0, 0};
    static const double kEtaP2[] = {1.4, 1.4, 1.2, 1.2, 0, 0, 0};
    for (int i = 0; i < 7; ++i)
        verdict &= TESTPROC_EN2_P11_8_10_2_2_alpha2(context, kKinds[i], kAlpha2[i], kTol);
    for (int i = 0; i < 7; ++i)
        verdict &= TESTPROC_EN2_P11_8_10_2_2_eta_p1(context, kKinds[i], kEtaP1[i], kTol);
    for (int i = 0; i < 7; ++i)
        verdict &= TESTPROC_EN2_P11_8_10_2_3_eta_p2(context, kKinds[i], kEtaP2[i], kTol);

    // The equivalent diameter of a bundle, (8.14); lap: vertical bars in compression or bars in a lap.
    struct Bundle
    {
        double phi;
        int bars, lap;
        double phiN;
    };
    static const Bundle kBundle[] = {
        {10, 1, 0, 10},    {10, 1, 1, 10},    {10, 2, 0, 14.14}, {10, 2, 1, 14.14},
        {10, 3, 0, 17.32}, {10, 3, 1, 17.32}, {10, 4, 0, 17.32}, {10, 4, 1, 20},
        {10, 5, 0, 17.32}, {10, 5, 1, 20},    {35, 2, 0, 49.5},  {35, 3, 0, 55},
    };
    for (const Bundle& c : kBundle)
        verdict &= TESTPROC_EN2_P11_8_9_1_h2_frm_8_14(context, c.phi, c.bars, c.lap, c.phiN, kTol);
    verdict &= TESTPROC_EN2_P11_8_9_1_h1_diameterVerhouding(context, 1.7, kTol);

    // Bond conditions of Figure 8.2 (0 good, 1 poor) by section height, bar position and angle.
    struct Bond
    {
        double height, position, angle;
        int condition;
    };
    static const Bond kBond[] = {
        {0, 0, 45, 0},     {0, 0, 65, 0},     {0, 0, 90, 0},     {249, 0, 44, 0},   {249, 0, 91, 0},
        {251, 249, 44, 0}, {251, 249, 91, 0}, {599, 249, 44, 0}, {599, 249, 91, 0}, {599, 251, 44, 1},
        {599, 251, 91, 1}, {601, 299, 44, 0}, {601, 299, 91, 0}, {601, 302, 44, 1}, {601, 302, 91, 1},
    };
    for (const Bond& c : kBond)
        verdict &=
            TESTPROC_EN2_P11_8_4_2_Fig8_2(context, norm, c.height, c.position, c.angle, c.condition, kTol);

    // Anchorage length by anchorage kind, lb1 500, lb2 400, r 50.
    struct Anchorage
    {
        int kind, tension;
        double th, lb;
    };
    static const Anchorage kAnchorage[] = {
        {1, 1, 0, 500}, {1, 0, 0, 500}, {2, 1, 0, 928.54}, {2, 0, 0, 450},  {0, 0, 0, 0},
        {0, 1, 0, 0},   {3, 0, 0, 0},   {3, 1, 0, 0},      {4, 0, 10, 510}, {4, 1, 20, 520},
    };
    for (const Anchorage& c : kAnchorage)
        verdict &=
            TESTPROC_EN2_P11_8_4_1_lb(context, norm, c.kind, c.tension, 500, 400, 50, c.th, c.lb, kTol);

    // Mandrel diameters of Table 8.1N.
    switch (NormCode(norm))
    {
    case 2:
    case 3:
        break;
    case 4:
        verdict &= TESTPROC_EN2_P11_8_3_table_8_1N(context, norm, 15.0f, 60.0f, kTol);
        verdict &= TESTPROC_EN2_P11_8_3_table_8_1N(context, norm, 17.0f, 119.0f, kTol);
        break;
    default:
        UnknownEurocode(kSourceEN2_8, __LINE__);
        break;
    }

    // Anchorage of Figure 8.1 by nominal bar diameter.
    switch (NormCode(norm))
    {
    case 2:
    case 4:
        verdict &= TESTPROC_EN2_P11_8_4_1_fig_8_1(context, norm, 6, 30, kTol);
        verdict &= TESTPROC_EN2_P11_8_4_1_fig_8_1(context, norm, 8, 40, kTol);
        break;
    case 3:
        break;
    default:
        UnknownEurocode(kSourceEN2_8, __LINE__);
        break;
    }
    return verdict;
}
