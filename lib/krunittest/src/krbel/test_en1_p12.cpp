// The EN 1991-1-2 scenario: the standard, external and hydrocarbon fire curves, the RWS curve of the Dutch
// annex, their convection coefficients, the net heat flux and its convective and radiative parts.
#include "scenario_frame.h"

#include <krunittest/krbel_scenarios.h>

#include <iterator>
#include <utility>

namespace scenarios::en1_p12
{

using TimeCase = std::pair<double, double>; // time [min], gas temperature [C]

constexpr double kTimes[] = {0, 10, 20, 30, 40, 50, 100, 150, 200, 300, 400};
// The heat-flux cases compare within 1 %.
constexpr double kFluxTolerance = 0.01;

template <class Procedure>
bool Curve(STR_MVLIB_UNITTEST_CONTEXT* context, Procedure procedure, const double (&temperatures)[11])
{
    bool ok = true;
    for (size_t i = 0; i < std::size(kTimes); ++i)
        ok &= procedure(context, kTimes[i], temperatures[i], kTolerance);
    return ok;
}
} // namespace scenarios::en1_p12

bool TEST_EN1_P12(STR_MVLIB_UNITTEST_CONTEXT* context, NormFnRecord* loads)
{
    return TEST_EN1_P12_Brand(context, loads);
}

bool TEST_EN1_P12_Brand(STR_MVLIB_UNITTEST_CONTEXT* context, NormFnRecord*)
{
    using namespace scenarios;
    using namespace scenarios::en1_p12;
    bool ok = true;
    ok &= Curve(context, TESTPROC_EN1_P12_3_2_1_h1_frm_3_4,
                {20, 678.4, 781.4, 841.8, 884.7, 918.1, 1021.8, 1082.4, 1125.5, 1186.2, 1229.3});
    ok &= TESTPROC_EN1_P12_3_2_1_h2(context, 25, kTolerance);
    ok &= Curve(context, TESTPROC_EN1_P12_3_2_2_h1_frm_3_5,
                {20, 661.5, 679.2, 680, 680, 680, 680, 680, 680, 680, 680});
    ok &= TESTPROC_EN1_P12_3_2_2_h2(context, 25, kTolerance);
    ok &= Curve(context, TESTPROC_EN1_P12_3_2_3_h1_frm_3_6,
                {20, 1033.9, 1087.6, 1097.7, 1099.6, 1099.9, 1100, 1100, 1100, 1100, 1100});
    ok &= TESTPROC_EN1_P12_3_2_3_h2(context, 50, kTolerance);

    static constexpr TimeCase rws[] = {{0, 20},     {2, 600},    {3, 890},    {4, 1015},    {5, 1140},
                                       {10, 1200},  {20, 1250},  {30, 1300},  {40, 1316.7}, {50, 1333.3},
                                       {60, 1350},  {90, 1300},  {105, 1250}, {120, 1200},  {150, 1200},
                                       {200, 1200}, {300, 1200}, {360, 1200}, {400, 1200}};
    for (const auto& [t, temperature] : rws)
        ok &= TESTPROC_NA1_P12_3_2_4_figuur_NB_1(context, t, temperature, kTolerance);
    ok &= TESTPROC_NA1_P12_3_2_4_alpha_c(context, 50, kTolerance);

    // Gas (radiation) and member temperatures of the flux cases, the convective and the radiative flux.
    struct FluxCase
    {
        double gas, member, convective, radiative, net;
    };
    static constexpr FluxCase fluxes[] = {
        {96.5, 20, 1913.4, 447.6, 2361.1},        {214.7, 21.8, 4822.6, 1945.3, 6767.9},
        {494.1, 90.7, 10085.7, 13047.5, 23133.2}, {715.4, 502.1, 5333.6, 23557.4, 28891},
        {940.1, 932.5, 189.6, 2129.7, 2319.3},
    };
    for (const FluxCase& c : fluxes)
        ok &= TESTPROC_EN1_P12_3_1_h2_h_net(context, c.convective, c.radiative, c.net, kFluxTolerance);
    for (const FluxCase& c : fluxes)
        ok &= TESTPROC_EN1_P12_3_1_h3_h_net_c(context, 25, c.gas, c.member, c.convective, kFluxTolerance);
    for (const FluxCase& c : fluxes)
        ok &=
            TESTPROC_EN1_P12_3_1_h6_h_net_r(context, 1, 0.7, 1, c.gas, c.member, c.radiative, kFluxTolerance);
    ok &= TESTPROC_EN1_P12_3_1_h7_Phi(context, 1, kFluxTolerance);
    return ok;
}
