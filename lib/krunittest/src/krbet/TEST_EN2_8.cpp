// The concrete rules' scenario of EN 1992-1-1 section 8: the clear bar spacing of the annex to 8.2, the
// mandrel diameters of Table 8.1N, the bond conditions of Figure 8.2, anchorage lengths of 8.4.1, bars in
// bundles of 8.9.1 and the transmission of prestress of 8.10.2.
#include "TEST_EN2_8.h"

#include "cases.h"
#include "scenario_frame.h"

namespace scenarios::en2_8
{
constexpr const char* kSource = "lib/krunittest/src/krbet/TEST_EN2_8.cpp";

// The clear spacing of bars by diameter and aggregate size; alpha2, eta_p1 and eta_p2 of 8.10.2 by bar or
// wire kind; the equivalent diameter of bundles (8.14).
bool SpacingAndBundles(STR_MVLIB_UNITTEST_CONTEXT* context, NormFnRecord* norm)
{
    struct Spacing
    {
        double diameter, aggregate, spacing;
    };
    static constexpr Spacing spacings[] = {{40, 31.5, 40}, {8, 31.5, 36.5}, {8, 12, 20}};
    struct Transmission
    {
        int kind;
        double alpha2, etaP1, etaP2;
    };
    static constexpr Transmission transmissions[] = {
        {2, 0.25, 2.7, 1.4}, {4, 0.25, 2.7, 1.4}, {5, 0.19, 3.2, 1.2}, {6, 0.19, 3.2, 1.2},
        {1, 0, 0, 0},        {3, 0, 0, 0},        {0, 0, 0, 0}};
    bool ok = true;
    for (const Spacing& c : spacings)
        ok &= TESTPROC_EN2_P11_NA_8_2_h2(context, norm, c.diameter, c.aggregate, c.spacing, kTolerance);
    for (const Transmission& c : transmissions)
        ok &= TESTPROC_EN2_P11_8_10_2_2_alpha2(context, c.kind, c.alpha2, kTolerance);
    for (const Transmission& c : transmissions)
        ok &= TESTPROC_EN2_P11_8_10_2_2_eta_p1(context, c.kind, c.etaP1, kTolerance);
    for (const Transmission& c : transmissions)
        ok &= TESTPROC_EN2_P11_8_10_2_3_eta_p2(context, c.kind, c.etaP2, kTolerance);
    for (const Bundle& c : kBundles)
        ok &= TESTPROC_EN2_P11_8_9_1_h2_frm_8_14(context, c.phi, c.bars, c.lap, c.phiN, kTolerance);
    ok &= TESTPROC_EN2_P11_8_9_1_h1_diameterVerhouding(context, 1.7, kTolerance);
    return ok;
}

// Bond conditions of Figure 8.2 and the anchorage length by anchorage kind (lb1 500, lb2 400, r 50).
bool BondAndAnchorage(STR_MVLIB_UNITTEST_CONTEXT* context, NormFnRecord* norm)
{
    struct Anchorage
    {
        int kind, tension;
        double th, lb;
    };
    static constexpr Anchorage anchorages[] = {
        {1, 1, 0, 500}, {1, 0, 0, 500}, {2, 1, 0, 928.54}, {2, 0, 0, 450},  {0, 0, 0, 0},
        {0, 1, 0, 0},   {3, 0, 0, 0},   {3, 1, 0, 0},      {4, 0, 10, 510}, {4, 1, 20, 520},
    };
    bool ok = true;
    for (const Bond& c : kBond)
        ok &= TESTPROC_EN2_P11_8_4_2_Fig8_2(context, norm, c.height, c.position, c.angle, c.condition,
                                            kTolerance);
    for (const Anchorage& c : anchorages)
        ok &=
            TESTPROC_EN2_P11_8_4_1_lb(context, norm, c.kind, c.tension, 500, 400, 50, c.th, c.lb, kTolerance);
    return ok;
}
} // namespace scenarios::en2_8

BOOL TEST_EN2_8(STR_MVLIB_UNITTEST_CONTEXT* context, NormFnRecord* norm)
{
    using namespace scenarios;
    using namespace scenarios::en2_8;
    bool ok = true;
    ok &= SpacingAndBundles(context, norm);
    ok &= BondAndAnchorage(context, norm);

    // Mandrel diameters of Table 8.1N under the recommended values; codes 2 and 3 have none.
    if (const SHORT code = NormCode(norm); code == NORM_EC_CEN)
    {
        ok &= TESTPROC_EN2_P11_8_3_table_8_1N(context, norm, 15.0f, 60.0f, kTolerance);
        ok &= TESTPROC_EN2_P11_8_3_table_8_1N(context, norm, 17.0f, 119.0f, kTolerance);
    }
    else if (!IsEurocodeNorm(code))
        UnknownEurocode(kSource, __LINE__);

    // Anchorage of Figure 8.1 by nominal bar diameter; code 3 has none.
    if (const SHORT code = NormCode(norm); IsOfferedNorm(code))
    {
        ok &= TESTPROC_EN2_P11_8_4_1_fig_8_1(context, norm, 6, 30, kTolerance);
        ok &= TESTPROC_EN2_P11_8_4_1_fig_8_1(context, norm, 8, 40, kTolerance);
    }
    else if (code != NORM_EC_B)
        UnknownEurocode(kSource, __LINE__);
    return ok;
}
