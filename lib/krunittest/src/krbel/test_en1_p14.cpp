// The EN 1991-1-4 scenarios: the factors of the basic wind velocity per wind area, the loaded areas of
// cpe,1 and cpe,10 and the external pressure coefficients of duopitch roofs (Table 7.4), in the
// recommended version under code 4 and the Dutch annex's under code 2.
#include "scenario_frame.h"

#include <krunittest/krbel_scenarios.h>

#include <array>
#include <initializer_list>
#include <utility>
#include <vector>

namespace scenarios::en1_p14
{

constexpr const char* kSource = "lib/krunittest/src/krbel/test_en1_p14.cpp";

// cpe,10 and cpe,1 of the zones F, G, H, I, J.
using Cpe = std::array<double, 10>;
enum Value
{
    F10,
    F1,
    G10,
    G1,
    H10,
    H1,
    I10,
    I1,
    J10,
    J1
};
enum class Runs
{
    Both,
    NlOnly,
    CenOnly
};

// One pitch of a direction case: the expected values under code 4, those under code 2 and the return.
struct PitchRow
{
    double pitch;
    Cpe cen;
    Cpe nl;
    int found;
    Runs runs;
};

PitchRow Row(double pitch, const Cpe& cpe, std::initializer_list<std::pair<Value, double>> nlChanges = {},
             Runs runs = Runs::Both)
{
    PitchRow row{pitch, cpe, cpe, 1, runs};
    for (const auto& [value, cpeNl] : nlChanges)
        row.nl[value] = cpeNl;
    return row;
}
PitchRow Outside(double pitch)
{
    return PitchRow{pitch, Cpe{}, Cpe{}, 0, Runs::Both};
}
PitchRow OnlyUnder(Runs runs, double pitch, const Cpe& cpe)
{
    return Row(pitch, cpe, {}, runs);
}

// Direction case 0 (theta 0, the suction set), 1 (theta 0, the pressure set) and 2 (theta 90).
const std::vector<PitchRow>& Rows(int directionCase)
{
    static const std::vector<PitchRow> rows[3] = {
        {
            Outside(-90.1),
            Row(-90, {-0.6, -0.6, -0.6, -0.6, -0.8, -0.8, -0.7, -0.7, -1, -1.5}),
            Row(-45, {-0.6, -0.6, -0.6, -0.6, -0.8, -0.8, -0.7, -0.7, -1, -1.5}),
            Row(-30, {-1.1, -2, -0.8, -1.5, -0.8, -0.8, -0.6, -0.6, -0.8, -1.4}),
            Row(-15, {-2.5, -2.8, -1.3, -2, -0.9, -1.2, -0.5, -0.5, -0.7, -1.2}),
            OnlyUnder(Runs::CenOnly, -10, {-2.4, -2.65, -1.25, -2, -0.85, -1.2, -0.55, -0.55, -0.65, -0.9}),
            Row(-5, {-2.3, -2.5, -1.2, -2, -0.8, -1.2, -0.6, -0.6, -0.6, -0.6}, {{J1, -1}}),
            Row(-4.9, {-2.3, -2.5, -1.2, -2, -0.8, -1.2, -0.6, -0.6, -0.6, -0.6}, {{J1, -1}}),
            Row(4.9, {-1.7, -2.5, -1.2, -2, -0.6, -1.2, -0.6, -0.6, -0.6, -0.6}, {{I1, -1}, {J1, -1}}),
            Row(5, {-1.7, -2.5, -1.2, -2, -0.6, -1.2, -0.6, -0.6, -0.6, -0.6}, {{I1, -1}, {J1, -1}}),
            Row(15, {-0.9, -2, -0.8, -1.5, -0.3, -0.3, -0.4, -0.4, -1, -1.5}, {{H1, -1}, {I1, -1}}),
            Row(30, {-0.5, -1.5, -0.5, -1.5, -0.2, -0.2, -0.4, -0.4, -0.5, -0.5},
                {{H1, -1}, {I1, -1}, {J1, -1}}),
            OnlyUnder(Runs::NlOnly, 45, {0, 0, 0, 0, 0, 0, -0.2, -1, -0.3, -1}),
            Row(90, {-0.5, -1.5, -0.5, -1.5, -0.2, -0.2, -0.4, -0.4, -0.5, -0.5},
                {{F10, 0},
                 {F1, 0},
                 {G10, 0},
                 {G1, 0},
                 {H10, 0},
                 {H1, 0},
                 {I10, -0.2},
                 {I1, -1},
                 {J10, -0.3},
                 {J1, -1}}),
            Outside(90.1),
        },
        {
            Outside(-90.1),
            Row(-90, {0, 0, 0, 0, 0, 0, 0.2, 0.2, 0.2, 0.2}),
            Row(-5, {0, 0, 0, 0, 0, 0, 0.2, 0.2, 0.2, 0.2}),
            Row(5, {0, 0, 0, 0, 0, 0, 0, 0, 0.2, 0.2}),
            Row(5.01, {0, 0, 0, 0, 0, 0, 0, 0, 0.2, 0.2}),
            Row(14.9, {0.2, 0.2, 0.2, 0.2, 0.2, 0.2, 0, 0, 0, 0}),
            Row(15, {0.2, 0.2, 0.2, 0.2, 0.2, 0.2, 0, 0, 0, 0}),
            Row(30, {0.7, 0.7, 0.7, 0.7, 0.4, 0.4, 0, 0, 0, 0}),
            Row(45, {0.7, 0.7, 0.7, 0.7, 0.6, 0.6, 0, 0, 0, 0}),
            OnlyUnder(Runs::NlOnly, 45.1, {0.7, 0.7, 0.7, 0.7, 0.6, 0.6, -0.2, -1, -0.3, -1}),
            Row(60, {0.7, 0.7, 0.7, 0.7, 0.7, 0.7, -0.2, -0.2, -0.3, -0.3}, {{I1, -1}, {J1, -1}}),
            Row(75, {0.8, 0.8, 0.8, 0.8, 0.8, 0.8, -0.2, -0.2, -0.3, -0.3}, {{I1, -1}, {J1, -1}}),
            Row(90, {0.8, 0.8, 0.8, 0.8, 0.8, 0.8, -0.2, -0.2, -0.3, -0.3}, {{I1, -1}, {J1, -1}}),
            Outside(90.1),
        },
        {
            Outside(-90.1),
            Row(-90, {-1.4, -2, -1.2, -2, -1, -1.3, -0.9, -1.2, 0, 0}),
            Row(-45, {-1.4, -2, -1.2, -2, -1, -1.3, -0.9, -1.2, 0, 0}),
            Row(-30, {-1.5, -2.1, -1.2, -2, -1, -1.3, -0.9, -1.2, 0, 0}),
            Row(-15, {-1.9, -2.5, -1.2, -2, -0.8, -1.2, -0.8, -1.2, 0, 0}),
            Row(-5, {-1.8, -2.5, -1.2, -2, -0.7, -1.2, -0.6, -1.2, 0, 0}),
            Row(-4.9, {-1.8, -2.5, -1.2, -2, -0.7, -1.2, -0.6, -1.2, 0, 0}),
            Row(4.9, {-1.6, -2.2, -1.3, -2, -0.7, -1.2, -0.6, -0.6, 0, 0}, {{I1, -1}}),
            Row(5, {-1.6, -2.2, -1.3, -2, -0.7, -1.2, -0.6, -0.5, 0, 0}, {{I1, -1}}),
            Row(15, {-1.3, -2, -1.3, -2, -0.6, -1.2, -0.5, -0.5, 0, 0}, {{I1, -1}}),
            Row(30, {-1.1, -1.5, -1.4, -2, -0.8, -1.2, -0.5, -0.5, 0, 0}, {{I1, -1}}),
            Row(45, {-1.1, -1.5, -1.4, -2, -0.9, -1.2, -0.5, -0.5, 0, 0}, {{I1, -1}}),
            OnlyUnder(Runs::NlOnly, 50, {-1.1, -1.5, -1.333, -2, -0.867, -1.133, -0.5, -1, 0, 0}),
            Row(60, {-1.1, -1.5, -1.2, -2, -0.8, -1, -0.5, -0.5, 0, 0}, {{I1, -1}}),
            Row(75, {-1.1, -1.5, -1.2, -2, -0.8, -1, -0.5, -0.5, 0, 0}, {{I1, -1}}),
            Row(90, {-1.1, -1.5, -1.2, -2, -0.8, -1, -0.5, -0.5, 0, 0}, {{I1, -1}}),
            Outside(90.1),
        },
    };
    return rows[directionCase];
}

// Listed codes, silent: the Dutch table under code 2, the recommended one under code 4.
bool PressureCoefficients(STR_MVLIB_UNITTEST_CONTEXT* context)
{
    const int code = NormCode();
    if (!IsOfferedNorm(code))
        return true;
    bool ok = true;
    for (int directionCase = 0; directionCase < 3; ++directionCase)
    {
        for (const PitchRow& row : Rows(directionCase))
        {
            if (IsDutch(code) && row.runs != Runs::CenOnly)
            {
                const Cpe& v = row.nl;
                ok &= TESTPROC_NA1_P14_T7_4(context, directionCase, row.pitch, v[F10], v[F1], v[G10], v[G1],
                                            v[H10], v[H1], v[I10], v[I1], v[J10], v[J1], row.found != 0,
                                            kTolerance);
            }
            else if (code == NORM_EC_CEN && row.runs != Runs::NlOnly)
            {
                const Cpe& v = row.cen;
                ok &=
                    TESTPROC_EN1_P14_T7_4(context, directionCase, row.pitch, v[F10], v[F1], v[G10], v[G1],
                                          v[H10], v[H1], v[I10], v[I1], v[J10], v[J1], row.found, kTolerance);
            }
        }
    }
    return ok;
}

// Wind area, direction [degrees] and month, then vb,0 [m/s], the altitude, direction and season factors,
// K and n.
struct WindCase
{
    int area;
    double direction;
    int month;
    double vb0, altitude, directionFactor, season, k, n;
};

bool WindFactors(STR_MVLIB_UNITTEST_CONTEXT* context)
{
    static constexpr WindCase nl[] = {
        {1, 15, 8, 29.5, 1, 1, 1, 0.2, 0.5},    {2, 355, 12, 27, 1, 1, 1, 0.234, 0.5},
        {3, 180, 5, 24.5, 1, 1, 1, 0.281, 0.5}, {0, 0, 0, 0, 0, 0, 0, 0, 0},
        {4, 19, 6, 0, 0, 0, 0, 0, 0},
    };
    static constexpr WindCase b[] = {
        {2, 40, 0, 26.2, 1, 0.932, 0.775, 0.2, 0.5},
        {0, 0, 4, 26.2, 1, 1, 0.671, 0.2, 0.5},
        {1, 5, 8, 26.2, 1, 1, 0.707, 0.2, 0.5},
        {4, 22.5, 3, 26.2, 1, 1, 0.707, 0.2, 0.5},
        {3, 25, 11, 26.2, 1, 0.992, 0.775, 0.2, 0.5},
        {2, 60, 1, 26.2, 1, 0.843, 0.775, 0.2, 0.5},
        {0, 95, 0, 26.2, 1, 0.894, 0.775, 0.2, 0.5},
        {2, 120, 5, 26.2, 1, 0.894, 0.671, 0.2, 0.5},
        {3, 155, 2, 26.2, 1, 0.958, 0.742, 0.2, 0.5},
        {2, 170, 7, 26.2, 1, 0.983, 0.671, 0.2, 0.5},
        {1, 180, 10, 26.2, 1, 1, 0.806, 0.2, 0.5},
        {4, 270, 6, 26.2, 1, 1, 0.671, 0.2, 0.5},
        {1, -1, 2, 0, 0, 0, 0, 0, 0},
        {2, 355, 9, 0, 0, 0, 0, 0, 0},
        {3, 55, -1, 0, 0, 0, 0, 0, 0},
        {4, 35, 12, 0, 0, 0, 0, 0, 0},
    };
    static constexpr WindCase cen[] = {{0, 0, 0, 0, 1, 1, 1, 0.2, 0.5}};
    const int code = NormCode();
    if (!IsKnownNorm(code))
    {
        UnknownEurocode(kSource, __LINE__);
        return true;
    }
    bool ok = true;
    for (const WindCase& c : RowsByCode<WindCase>(code, {}, nl, b, cen))
        ok &= TESTPROC_KRBEL_BepaalWindfactoren(context, c.area, c.direction, c.month, c.vb0, c.altitude,
                                                c.directionFactor, c.season, c.k, c.n, kTolerance);
    return ok;
}
} // namespace scenarios::en1_p14

bool TEST_EN1_P14(STR_MVLIB_UNITTEST_CONTEXT* context, NormFnRecord* loads)
{
    using namespace scenarios;
    using namespace scenarios::en1_p14;
    bool ok = true;
    ok &= TEST_EN1_P14_Tabel_7_4(context, loads);
    ok &= WindFactors(context);
    return ok;
}

bool TEST_EN1_P14_Tabel_7_4(STR_MVLIB_UNITTEST_CONTEXT* context, NormFnRecord*)
{
    using namespace scenarios;
    using namespace scenarios::en1_p14;
    bool ok = true;
    ok &= TESTPROC_EN1_P14_7_2_1_waarde_1_m2(context, 1, kTolerance);
    ok &= TESTPROC_EN1_P14_7_2_1_waarde_10_m2(context, 10, kTolerance);
    ok &= PressureCoefficients(context);
    return ok;
}
