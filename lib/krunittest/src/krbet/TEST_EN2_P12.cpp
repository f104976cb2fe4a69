// The concrete rules' scenarios of EN 1992-1-2 and its national annex: the concrete fire class, the factors
// of 6.4.2, annexes A and B, the partial factors in fire and the strength reduction of reinforcing steel;
// and the isotherm method's temperature limit with the minimum wall thickness in fire.
#include "TEST_EN2_P12.h"

#include "scenario_frame.h"

namespace scenarios::en2_p12
{
// A temperature that a series leaves out.
constexpr double kNone = -1;

// Required fire resistance [min] and the least dimension of Table B.1.
struct TableB1Case
{
    double R, b;
};

constexpr TableB1Case kTableB1[] = {{0, 90},    {20, 90},   {60, 90},   {90, 120},  {120, 160},
                                    {180, 200}, {240, 280}, {150, 180}, {300, 360}, {1020, 9999}};

// One temperature of the seven series, in the order of their columns.
struct TemperatureRow
{
    double theta;
    double series[7];
};

constexpr TemperatureRow kTemperatures[] = {
    {0, {1.0, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0}},
    {20, {1.0, 1.0, 1.0, kNone, kNone, 1.0, 1.0}},
    {100, {1.0, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0}},
    {200, {1.0, 1.0, 1.0, 0.9, 0.933, 1.0, 1.0}},
    {300, {1.0, 1.0, 1.0, 0.8, 0.867, 1.0, 1.0}},
    {350, {0.95, kNone, 0.97, kNone, kNone, kNone, 0.97}},
    {400, {0.9, 1.0, 0.94, 0.7, 0.8, 1.0, 0.94}},
    {500, {0.7, 0.78, 0.67, 0.57, 0.6, 0.78, 0.67}},
    {600, {0.47, 0.47, 0.4, 0.335, 0.33, 0.47, 0.4}},
    {700, {0.23, 0.23, 0.12, 0.1, 0.15, 0.23, 0.12}},
    {750, {0.17, 0.17, kNone, kNone, kNone, 0.17, kNone}},
    {800, {0.11, 0.11, 0.11, 0.08, 0.08, 0.11, 0.11}},
    {900, {0.06, 0.06, 0.08, 0.06, 0.05, 0.06, 0.08}},
    {1000, {0.04, 0.04, 0.05, 0.04, 0.04, 0.04, 0.05}},
    {1100, {0.02, 0.02, 0.03, 0.02, 0.02, 0.02, 0.03}},
    {1200, {0, 0, 0, 0, 0, 0, 0}},
    {5000, {0, 0, 0, kNone, kNone, 0, 0}},
};

// One series of 6.4.2.2(2): element type and height over fck 30, 50, 51, 59, 61, 80, 81, 90.
struct HighStrengthRow
{
    int type;
    double h;
    double factor[8];
};

constexpr double kHighStrengthFck[8] = {30, 50, 51, 59, 61, 80, 81, 90};
constexpr HighStrengthRow kHighStrength[] = {
    {0, 300, {1, 1, 0.98, 0.98, 0.95, 0.95, 0, 0}}, {1, 121, {1, 1, 0.98, 0.98, 0.95, 0.95, 0, 0}},
    {1, 85, {1, 1, 0.965, 0.965, 0.9, 0.9, 0, 0}},  {1, 50, {1, 1, 0.95, 0.95, 0.85, 0.85, 0, 0}},
    {1, 45, {1, 1, 0.95, 0.95, 0.85, 0.85, 0, 0}},
};

// Figure A.2 at a = 50 mm: fire duration [min] and temperature.
struct SlabCase
{
    double minutes, theta;
};

constexpr SlabCase kProfileA2[] = {{10, 105},  {30, 105},  {60, 230},  {90, 320},  {115, 383},
                                   {120, 395}, {150, 445}, {180, 495}, {240, 575}, {300, 575}};

// Figures A.16 to A.19: distance a [mm] and temperature at one fire duration.
struct ProfileCase
{
    double a, theta;
};

struct ProfileSeries
{
    double minutes;
    ProfileCase cases[5];
};

constexpr ProfileSeries kProfiles16_19[] = {
    {30, {{0, 800}, {12, 500}, {24, 350}, {28, 300}, {150, 20}}},
    {60, {{0, 900}, {11, 700}, {22.5, 550}, {48, 300}, {150, 20}}},
    {90, {{0, 1000}, {20, 700}, {24, 650}, {50, 400}, {150, 100}}},
    {120, {{0, 1000}, {26, 700}, {58, 450}, {50, 500}, {150, 100}}},
    {105, {{0, 1000}, {26, 663}, {58, 400}, {50, 450}, {150, 100}}},
};

// 6.1: the fire class of the concrete by fck; 6.4.2.1(3) by element type and fck; 6.4.2.2(2) heated on
// side 2 with the tension at side 0, then fck 80 with other sides.
bool HighStrengthConcrete(STR_MVLIB_UNITTEST_CONTEXT* context, NormFnRecord* norm)
{
    struct FireClass
    {
        double fck;
        int fireClass;
    };
    static constexpr FireClass fireClasses[] = {{5.0, 1},  {25.0, 1}, {50.0, 1}, {53.0, 1}, {60.0, 1},
                                                {70.0, 2}, {80.0, 2}, {90.0, 3}, {200.0, 3}};
    struct Strength
    {
        int type;
        double fck, factor;
    };
    static constexpr Strength strengths[] = {{2, 30, 1.0}, {2, 50, 1.0}, {2, 51, 1.1},  {2, 59, 1.1},
                                             {2, 61, 1.3}, {2, 80, 1.3}, {2, 81, 9999}, {2, 90, 9999},
                                             {3, 80, 1.3}, {1, 80, 1.0}, {0, 80, 1.0}};
    struct Sides
    {
        int type;
        double h;
        int heated, tension;
        double factor;
    };
    static constexpr Sides sides[] = {{3, 300, 2, 0, 1.0},    {2, 300, 2, 0, 1.0}, {1, 85, 1, 0, 0.95},
                                      {1, 85, 1 | 2, 0, 0.9}, {1, 85, 2, 0, 0.9},  {1, 85, 1, 1, 0.9},
                                      {1, 85, 1 | 2, 1, 0.9}, {1, 85, 2, 1, 0.95}};
    bool ok = true;
    for (const FireClass& c : fireClasses)
        ok &= TESTPROC_EN2_P12_NA_6_1(context, norm, c.fck, c.fireClass, kTolerance);
    for (const Strength& c : strengths)
        ok &= TESTPROC_EN2_P12_NA_6_4_2_1_h3(context, norm, c.type, c.fck, c.factor, kTolerance);
    for (const HighStrengthRow& row : kHighStrength)
    {
        for (int i = 0; i < 8; ++i)
            ok &= TESTPROC_EN2_P12_NA_6_4_2_2_h2(context, norm, row.type, kHighStrengthFck[i], row.h, 2, 0,
                                                 row.factor[i], kTolerance);
    }
    for (const Sides& c : sides)
        ok &= TESTPROC_EN2_P12_NA_6_4_2_2_h2(context, norm, c.type, 80, c.h, c.heated, c.tension, c.factor,
                                             kTolerance);
    return ok;
}

// Annex B.1: the isotherm and Table B.1; Annex A: the distance a; the reduced cross-section of a member in
// fire; gamma_M,fi of 2.3.
bool ReducedSection(STR_MVLIB_UNITTEST_CONTEXT* context, NormFnRecord* norm)
{
    // element type 2, shape 0
    struct Distance
    {
        double ax, thetaA, minutes, a;
    };
    static constexpr Distance distances[] = {
        {50, 20, 0, 150}, {50, 20, 120, 150}, {50, 400, 120, 80}, {100, 400, 120, 60}};
    // shape 0, ax 50, theta_a 400, 120 minutes
    struct Shell
    {
        int type;
        double fck, a;
    };
    static constexpr Shell shells[] = {{2, 45, 80}, {2, 55, 88},   {2, 75, 104},  {2, 90, 799920},
                                       {3, 45, 49}, {3, 55, 53.9}, {3, 75, 63.7}, {3, 90, 489951}};
    bool ok = true;
    ok &= TESTPROC_EN2_P12_Bijlage_B_1(context, 500, kTolerance);
    for (const TableB1Case& c : kTableB1)
        ok &= TESTPROC_EN2_P12_Bijlage_B1_1_Tabel_B1_a(context, c.R, c.b, kTolerance);
    for (const Distance& c : distances)
        ok &= TESTPROC_EN2_P12_Bijlage_A_Bepaal_a(context, norm, 2, 0, c.ax, c.thetaA, c.minutes, c.a,
                                                  kTolerance);
    for (const Shell& c : shells)
        ok &=
            TESTPROC_KRBET_Bep_a_schil_Brand(context, norm, c.type, 0, 50, 400, 120, c.fck, c.a, kTolerance);
    ok &= TESTPROC_EN2_P12_NA_2_3_Gamma_M_fi(context, norm, 1.0, 1.0, kTolerance);
    return ok;
}

// Tables 3.2a and 3.2b and ks of 4.2.4.3, series by series over the temperatures.
bool SteelInFire(STR_MVLIB_UNITTEST_CONTEXT* context, NormFnRecord* norm)
{
    bool ok = true;
    for (int series = 0; series < 7; ++series)
    {
        for (const TemperatureRow& row : kTemperatures)
        {
            const double expected = row.series[series];
            if (expected == kNone)
                continue;
            switch (series)
            {
            case 0:
                ok &= TESTPROC_EN2_P12_3_2_3_Tabel_3_2b(context, norm, row.theta, expected, kTolerance);
                break;
            case 1:
            case 2:
                ok &= TESTPROC_EN2_P12_3_2_3_Tabel_3_2a(context, norm, row.theta, series - 1, expected,
                                                        kTolerance);
                break;
            case 3:
                ok &=
                    TESTPROC_EN2_P12_4_2_4_3_ks_Compression_Class_N(context, row.theta, expected, kTolerance);
                break;
            case 4:
                ok &=
                    TESTPROC_EN2_P12_4_2_4_3_ks_Compression_Class_X(context, row.theta, expected, kTolerance);
                break;
            default:
                ok &= TESTPROC_EN2_P12_4_2_4_3_ks(context, norm, row.theta, 1, series - 5, 1, expected,
                                                  kTolerance);
                break;
            }
        }
    }
    return ok;
}

// Annex A: temperature profiles of a slab (Figure A.2, a = 50 mm) and of beams (Figures A.16 to A.19).
bool TemperatureProfiles(STR_MVLIB_UNITTEST_CONTEXT* context, NormFnRecord* norm)
{
    bool ok = true;
    for (const SlabCase& c : kProfileA2)
        ok &= TESTPROC_EN2_P12_Bijlage_A_2_Bepaal_theta(context, norm, 50, c.minutes, c.theta, kTolerance);
    for (const ProfileSeries& series : kProfiles16_19)
    {
        for (const ProfileCase& c : series.cases)
            ok &= TESTPROC_EN2_P12_Bijlage_A_16_19_Bepaal_theta(context, norm, c.a, series.minutes, c.theta,
                                                                kTolerance);
    }
    return ok;
}
} // namespace scenarios::en2_p12

BOOL TEST_EN2_P12_Isotherm(STR_MVLIB_UNITTEST_CONTEXT* context, NormFnRecord* norm)
{
    using namespace scenarios;
    using namespace scenarios::en2_p12;
    if (NormCode(norm) == NORM_NEN)
        return 1;
    bool ok = true;
    ok &= TESTPROC_KRBET_Bep_TempGrens_Isotherm_Methode(context, 500, kTolerance);
    for (const TableB1Case& c : kTableB1)
        ok &= TESTPROC_KRBET_Bep_Min_Wanddikte_Bij_Brand(context, c.R, c.b, kTolerance);
    return ok;
}

BOOL TEST_EN2_P12(STR_MVLIB_UNITTEST_CONTEXT* context, NormFnRecord* norm)
{
    using namespace scenarios;
    using namespace scenarios::en2_p12;
    if (NormCode(norm) == NORM_NEN)
        return 1;
    bool ok = true;
    ok &= HighStrengthConcrete(context, norm);
    ok &= ReducedSection(context, norm);
    ok &= SteelInFire(context, norm);
    ok &= TemperatureProfiles(context, norm);
    return ok;
}
