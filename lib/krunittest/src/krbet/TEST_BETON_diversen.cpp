// The concrete rules' main scenario of the functions that belong to no single clause: densities, tau_s,
// punching-reinforcement geometry, alpha_cc and alpha_ct, accidental fixity, interpolation, the modulus of
// concrete, prestressing bars, diagram choice, minimum diameters, bond, relaxation, crack type, deep beams,
// steel names and the numbering of reinforcement layers.
#include "TEST_BETON_diversen.h"

#include <krfrmlib/meldingen.h>
#include <krunittest/wrappers.h>

namespace test_beton_diversen
{
constexpr const char* kSource = "krunittest/src/krbet/TEST_BETON_diversen.cpp";
constexpr double kTol = 0.001;
// The elastic-modulus cases.
constexpr double kTolE = 0.02;

void Warn(int line)
{
    MV_Warning("FALSE", kSource, line, "Unknown Eurocode NA");
}

struct ModulusCase
{
    double fck, E;
};

constexpr ModulusCase kModuli[] = {{12, 27000}, {16, 29000}, {20, 30000}, {25, 31000}, {30, 33000},
                                   {35, 34000}, {40, 35000}, {45, 36000}, {50, 37000}, {55, 38000},
                                   {60, 39000}, {70, 41000}, {80, 42000}, {90, 44000}};

struct PrestressBarCase
{
    double diameter;
    int kind, type;
    double area;
};

constexpr PrestressBarCase kPrestressBars[] = {
    {8.0, 14, 4, 50.27}, {7.0, 14, 4, 38.48}, {6.0, 14, 4, 28.27}, {5.0, 15, 4, 19.63},
    {4.0, 15, 4, 12.57}, {15.7, 16, 5, 150},  {15.2, 16, 5, 139},  {12.9, 16, 5, 100},
    {12.5, 16, 5, 93},   {9.3, 16, 5, 52},    {6.9, 16, 5, 29},    {7.5, 16, 6, 29},
};

// Diagram type and its steel and concrete diagrams.
constexpr int kDiagrams[][3] = {{-1, -1, -1}, {0, 0, 0}, {4, 0, 0}, {5, 0, 0}, {1, 1, 1},
                                {2, 1, 2},    {3, 1, 3}, {6, 0, 4}, {7, 1, 5}, {8, -1, -1}};

// Member type, main bars, mesh, largest diameter; the minimum diameter under code 2 and under codes 3 and
// 4 (-1: no case).
struct MinDiameterCase
{
    int type, main, mesh;
    double largest, nl, cen;
};

constexpr MinDiameterCase kMinDiameters[] = {
    {0, 1, 0, 10, 6, 0}, {1, 1, 0, 10, 5, 0}, {1, 0, 0, 10, 5, 0}, {2, 1, 0, 10, 8, -1}, {2, 0, 0, 10, 6, -1},
    {2, 0, 0, 32, 8, 8}, {2, 0, 0, 24, 6, 6}, {2, 0, 1, 24, 5, 5}, {3, 1, 0, 10, 5, 0},  {3, 0, 0, 10, 5, 0},
};

struct BondCase
{
    double height, position, angle;
    int flag;
};

constexpr BondCase kBond[] = {
    {0, 0, 45, 0},     {0, 0, 65, 0},     {0, 0, 90, 0},     {249, 0, 44, 0},   {249, 0, 91, 0},
    {251, 249, 44, 0}, {251, 249, 91, 0}, {599, 249, 44, 0}, {599, 249, 91, 0}, {599, 251, 44, 1},
    {599, 251, 91, 1}, {601, 299, 44, 0}, {601, 299, 91, 0}, {601, 302, 44, 1}, {601, 302, 91, 1},
};

struct DeepBeamCase
{
    double h, l, l0;
    int deep;
};

constexpr DeepBeamCase kDeepBeams[] = {
    {0, 0, 0, 0}, {300, 901, 0, 0}, {300, 899, 0, 1}, {300, 0, 601, 0}, {300, 0, 599, 1},
};

constexpr const char* kSteelNames[] = {"B400A", "B400B", "B400C", "B500A", "B500B",
                                       "B500C", "B600A", "B600B", "B600C", "User"};

constexpr int kCombinations[][2] = {{6, 6}, {1, 6}, {2, 7}, {3, 7},  {8, 7},
                                    {4, 1}, {7, 1}, {5, 1}, {9, -1}, {10, -1}};
} // namespace test_beton_diversen

BOOL TEST_BETON_diversen(STR_MVLIB_UNITTEST_CONTEXT* context, NormFnRecord* norm)
{
    using namespace test_beton_diversen;
    BOOL ok = 1;

    // Density of concrete.
    ok &= TESTPROC_KRBET_Bepaal_SM_Beton(context, norm, 0, 1, norm->sNorm == 1 ? 2400 : 2500, kTol);
    ok &= TESTPROC_KRBET_Bepaal_SM_Beton(context, norm, 0, 0, 2400, kTol);

    // tau_s.
    ok &= TESTPROC_KRBET_Bep_tau_s(context, norm, 4.0, 1.0, norm->sNorm == 1 ? 3.0 : 4.0, kTol);

    // Tangential spacing of punching reinforcement.
    if (const SHORT code = norm->sNorm; code == 2 || code == 4)
    {
        ok &= TESTPROC_KRBET_BepaalTangentieleAfstandPonswapening(context, norm, 400, 401, 100, 150, kTol);
        ok &= TESTPROC_KRBET_BepaalTangentieleAfstandPonswapening(context, norm, 401, 400, 100, 200, kTol);
    }

    // alpha_cc and alpha_ct.
    ok &= TESTPROC_KRBET_Bepaling_Alpha_cc_en_ct(context, norm, 0, 1, 1.0, 1.0, kTol);
    switch (norm->sNorm)
    {
    case 2:
    case 4:
        ok &= TESTPROC_KRBET_Bepaling_Alpha_cc_en_ct(context, norm, 0, 0, 0.8, 0.8, kTol);
        break;
    case 3:
        ok &= TESTPROC_KRBET_Bepaling_Alpha_cc_en_ct(context, norm, 0, 0, 0, 0, kTol);
        break;
    default:
        Warn(__LINE__);
        break;
    }
    ok &= TESTPROC_KRBET_Bepaling_Alpha_cc_en_ct(context, norm, 2, 1, 0.85, 0.85, kTol);
    ok &= TESTPROC_KRBET_Bepaling_Alpha_cc_en_ct(context, norm, 2, 0, 0.85, 0.85, kTol);

    // The upper bound of beta of a punching perimeter by column position.
    ok &= TESTPROC_KRBET_BepaalVerhoudingsgetalPonsOmtrek(context, norm, 2, 1.5, 1, kTol);
    ok &= TESTPROC_KRBET_BepaalVerhoudingsgetalPonsOmtrek(context, norm, 0, 1.15, 1, kTol);
    ok &= TESTPROC_KRBET_BepaalVerhoudingsgetalPonsOmtrek(context, norm, 1, 1.4, 1, kTol);
    ok &= TESTPROC_KRBET_BepaalVerhoudingsgetalPonsOmtrek(context, norm, -1, 0, 0, kTol);

    // Punching reinforcement.
    switch (norm->sNorm)
    {
    case 2:
    case 4:
        ok &= TESTPROC_KRBET_BepaalStraalUiterstePerimeterPonsWapening(context, norm, 0.75, 400, 500, 300,
                                                                       200, kTol);
        ok &= TESTPROC_KRBET_BepaalRadialeAfstandPonswapening(context, norm, 400, 300, kTol);
        ok &= TESTPROC_KRBET_BepaalMinimumOppervlakPonsWapening(context, norm, 30, 600, 800, 700, 30, 253.07,
                                                                18, 1, kTol);
        break;
    case 3:
        ok &= TESTPROC_KRBET_BepaalStraalUiterstePerimeterPonsWapening(context, norm, 0.75, 400, 500, 0, 0,
                                                                       kTol);
        ok &= TESTPROC_KRBET_BepaalRadialeAfstandPonswapening(context, norm, 400, 9999, kTol);
        ok &= TESTPROC_KRBET_BepaalMinimumOppervlakPonsWapening(context, norm, 30, 600, 800, 70, 30, 999999,
                                                                999, 0, kTol);
        break;
    default:
        Warn(__LINE__);
        break;
    }

    // Accidental fixity by norm code, interpolation, the modulus of concrete, prestressing bars and the
    // stress-strain diagrams of an M-N-kappa diagram type.
    ok &= TESTPROC_KRBET_FactorToevalligeInklemming(context, norm, 1, 0.3333, kTol);
    ok &= TESTPROC_KRBET_FactorToevalligeInklemming(context, norm, 2, 0.15, kTol);
    ok &= TESTPROC_KRBET_FactorToevalligeInklemming(context, norm, 3, 0.25, kTol);
    ok &= TESTPROC_KRBET_FactorToevalligeInklemming(context, norm, 4, 0.15, kTol);
    ok &= TESTPROC_KRBET_IntPol(context, norm, -2, 4, 0, -210, 390, -10, kTol);
    ok &= TESTPROC_KRBET_IntPol(context, norm, -2, 4, -2, -210, 390, -210, kTol);
    ok &= TESTPROC_KRBET_IntPol(context, norm, -2, 4, 2, -210, 390, 190, kTol);
    ok &= TESTPROC_KRBET_IntPol(context, norm, -2, 4, 4, -210, 390, 390, kTol);
    for (const ModulusCase& c : kModuli)
    {
        ok &= TESTPROC_KRBET_Bepaal_Elasticiteitsmodulus_Beton(context, norm, c.fck, c.E, 1, kTolE);
    }
    for (const PrestressBarCase& c : kPrestressBars)
    {
        ok &= TESTPROC_KRBET_Bepaal_Staaf_Gegevens_Voorspanstaal(context, norm, c.diameter, c.kind, c.type,
                                                                 c.area, 1, kTol);
    }
    for (const auto& d : kDiagrams)
    {
        ok &= TESTPROC_KRBET_Bepaal_SE_diagrammen(context, d[0], d[1], d[2]);
    }

    // Minimum bar diameters.
    if (const SHORT code = norm->sNorm; code >= 2 && code <= 4)
    {
        for (const MinDiameterCase& c : kMinDiameters)
        {
            const double expected = code == 2 ? c.nl : c.cen;
            if (expected >= 0)
            {
                ok &= TESTPROC_KRBET_bepaal_min_diameter(context, norm, c.type, c.main, c.mesh, c.largest,
                                                         expected, 0, kTol);
            }
        }
    }
    else
    {
        Warn(__LINE__);
    }

    // Bond conditions.
    for (const BondCase& c : kBond)
    {
        ok &=
            TESTPROC_KRBET_bepaal_aanhechting(context, norm, c.height, c.position, c.angle, c.flag, 0, kTol);
    }

    // Relaxation losses, fpk 1000, initial stress 750, 500 hours.
    ok &= TESTPROC_KRBET_Bepaal_Relaxatie_Verlies(context, norm, 1000, 1, 750, 500, 43.214, kTol);
    ok &= TESTPROC_KRBET_Bepaal_Relaxatie_Verlies(context, norm, 1000, 2, 750, 500, 10.004, kTol);
    ok &= TESTPROC_KRBET_Bepaal_Relaxatie_Verlies(context, norm, 1000, 3, 750, 500, 21.043, kTol);
    ok &= TESTPROC_KRBET_Bepaal_Relaxatie_Verlies(context, norm, 1000, 0, 750, 500, 0, kTol);

    // Settable minimum crack reinforcement.
    if (const SHORT code = norm->sNorm; code >= 2 && code <= 4)
    {
        ok &= TESTPROC_KRBET_MinimumWapeningScheurenInstelbaar(context, norm, code == 2);
    }
    else
    {
        Warn(__LINE__);
    }

    // Minimum stirrup diameter.
    if (const SHORT code = norm->sNorm; code >= 2 && code <= 4)
    {
        ok &= TESTPROC_KRBET_BepaalMinimumBeugelDiameter(context, norm, code == 2 ? 5 : 0, kTol);
    }
    else
    {
        Warn(__LINE__);
    }

    // Crack type.
    ok &= TESTPROC_KRBET_Bepaal_Scheurtype(context, norm, 1, 1);

    // Deep beams, with and without the deep-beam calculation allowed.
    if (const SHORT code = norm->sNorm; code == 2 || code == 4)
    {
        for (const DeepBeamCase& c : kDeepBeams)
        {
            ok &= TESTPROC_KRBET_Is_Gedrongen_Ligger(context, norm, 1, c.h, c.l, c.l0, c.deep, kTol);
        }
        for (const DeepBeamCase& c : kDeepBeams)
        {
            ok &= TESTPROC_KRBET_Is_Gedrongen_Ligger(context, norm, 0, c.h, c.l, c.l0, 0, kTol);
        }
    }
    else if (code != 3)
    {
        Warn(__LINE__);
    }

    // Steel names, member types of the older code, diagram types of combinations and layer numbers.
    for (int i = 0; i < 10; ++i)
    {
        ok &= TESTPROC_KRBET_BetonStaalOmschrijving(context, norm->sNorm, i, kSteelNames[i], 20, 1);
    }
    for (int type = 0; type <= 5; ++type)
    {
        ok &= TESTPROC_KRBET_convert_type_konstruktiedeel_vbc(context, type, type <= 3 ? type + 1 : -1);
    }
    for (const auto& c : kCombinations)
    {
        ok &= TESTPROC_KRBET_Get_MNK_Type_via_CombType(context, c[0], c[1]);
    }
    ok &= TESTPROC_KRBET_GetLaagTellerFromLaagNr(context, 0, 1);
    ok &= TESTPROC_KRBET_GetLaagTellerFromLaagNr(context, 1, 1);
    ok &= TESTPROC_KRBET_GetLaagTellerFromLaagNr(context, 2, 2);
    ok &= TESTPROC_KRBET_GetLaagTellerFromLaagNr(context, 3, 2);
    ok &= TESTPROC_KRBET_GetLaagTellerFromLaagNr(context, -1, 0);
    ok &= TESTPROC_KRBET_GetWapPosFromLaagNr(context, 0, 1);
    ok &= TESTPROC_KRBET_GetWapPosFromLaagNr(context, 2, 1);
    ok &= TESTPROC_KRBET_GetWapPosFromLaagNr(context, 1, 0);
    ok &= TESTPROC_KRBET_GetWapPosFromLaagNr(context, 3, 0);
    ok &= TESTPROC_KRBET_GetWapPosFromLaagNr(context, -1, -1);
    ok &= TESTPROC_KRBET_GetWapZijdeFromLaagNr(context, 0, 0);
    ok &= TESTPROC_KRBET_GetWapZijdeFromLaagNr(context, 2, 0);
    ok &= TESTPROC_KRBET_GetWapZijdeFromLaagNr(context, 1, 1);
    ok &= TESTPROC_KRBET_GetWapZijdeFromLaagNr(context, 3, 1);
    ok &= TESTPROC_KRBET_GetWapZijdeFromLaagNr(context, -1, -1);

    // A column joint calculation in the norm.
    if (const SHORT code = norm->sNorm; code >= 2 && code <= 4)
    {
        ok &= TESTPROC_KRBET_Kolwap_BevatNormVoegberekening(context, code, code == 2);
    }
    return ok;
}
