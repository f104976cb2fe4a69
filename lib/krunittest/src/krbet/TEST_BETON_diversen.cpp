// The concrete rules' main scenario of the functions that belong to no single clause: densities, tau_s,
// punching-reinforcement geometry, alpha_cc and alpha_ct, accidental fixity, interpolation, the modulus of
// concrete, prestressing bars, diagram choice, minimum diameters, bond, relaxation, crack type, deep beams,
// steel names and the numbering of reinforcement layers.
#include "TEST_BETON_diversen.h"

#include "cases.h"
#include "scenario_frame.h"

namespace scenarios::beton_diversen
{
constexpr const char* kSource = "lib/krunittest/src/krbet/TEST_BETON_diversen.cpp";
// The elastic-modulus cases.
constexpr double kTolE = 0.02;

// The density of concrete, tau_s, the tangential spacing of punching reinforcement (codes 2 and 4),
// alpha_cc and alpha_ct, the upper bound of beta of a punching perimeter by column position and the
// punching reinforcement's outer perimeter, radial spacing and minimum area.
bool ConcreteAndPunching(STR_MVLIB_UNITTEST_CONTEXT* context, NormFnRecord* norm)
{
    bool ok = true;
    ok &= TESTPROC_KRBET_Bepaal_SM_Beton(context, norm, 0, 1, NormCode(norm) == NORM_NEN ? 2400 : 2500,
                                         kTolerance);
    ok &= TESTPROC_KRBET_Bepaal_SM_Beton(context, norm, 0, 0, 2400, kTolerance);
    ok &=
        TESTPROC_KRBET_Bep_tau_s(context, norm, 4.0, 1.0, NormCode(norm) == NORM_NEN ? 3.0 : 4.0, kTolerance);
    if (IsOfferedNorm(NormCode(norm)))
    {
        for (const TangentialSpacing& c : kTangentialSpacings)
            ok &= TESTPROC_KRBET_BepaalTangentieleAfstandPonswapening(
                context, norm, c.perimeter, c.controlPerimeter, 100, c.spacing, kTolerance);
    }

    // alpha_cc and alpha_ct by aggregate and reinforcement: unreinforced concrete by code
    ok &= TESTPROC_KRBET_Bepaling_Alpha_cc_en_ct(context, norm, 0, 1, 1.0, 1.0, kTolerance);
    if (const SHORT code = NormCode(norm); IsOfferedNorm(code))
        ok &= TESTPROC_KRBET_Bepaling_Alpha_cc_en_ct(context, norm, 0, 0, 0.8, 0.8, kTolerance);
    else if (code == NORM_EC_B)
        ok &= TESTPROC_KRBET_Bepaling_Alpha_cc_en_ct(context, norm, 0, 0, 0, 0, kTolerance);
    else
        UnknownEurocode(kSource, __LINE__);
    ok &= TESTPROC_KRBET_Bepaling_Alpha_cc_en_ct(context, norm, 2, 1, 0.85, 0.85, kTolerance);
    ok &= TESTPROC_KRBET_Bepaling_Alpha_cc_en_ct(context, norm, 2, 0, 0.85, 0.85, kTolerance);

    for (const BetaBound& c : kBetaBounds)
        ok &= TESTPROC_KRBET_BepaalVerhoudingsgetalPonsOmtrek(context, norm, c.position, c.beta, c.rcode,
                                                              kTolerance);

    // code 3 with values of its own
    if (const SHORT code = NormCode(norm); IsOfferedNorm(code))
    {
        ok &= TESTPROC_KRBET_BepaalStraalUiterstePerimeterPonsWapening(context, norm, 0.75, 400, 500, 300,
                                                                       200, kTolerance);
        ok &= TESTPROC_KRBET_BepaalRadialeAfstandPonswapening(context, norm, 400, 300, kTolerance);
        ok &= TESTPROC_KRBET_BepaalMinimumOppervlakPonsWapening(context, norm, 30, 600, 800, 700, 30, 253.07,
                                                                18, 1, kTolerance);
    }
    else if (code == NORM_EC_B)
    {
        ok &= TESTPROC_KRBET_BepaalStraalUiterstePerimeterPonsWapening(context, norm, 0.75, 400, 500, 0, 0,
                                                                       kTolerance);
        ok &= TESTPROC_KRBET_BepaalRadialeAfstandPonswapening(context, norm, 400, 9999, kTolerance);
        ok &= TESTPROC_KRBET_BepaalMinimumOppervlakPonsWapening(context, norm, 30, 600, 800, 70, 30, 999999,
                                                                999, 0, kTolerance);
    }
    else
        UnknownEurocode(kSource, __LINE__);
    return ok;
}

// Accidental fixity by norm code, interpolation, the modulus of concrete, prestressing bars and the
// stress-strain diagrams of an M-N-kappa diagram type.
bool MaterialsAndDiagrams(STR_MVLIB_UNITTEST_CONTEXT* context, NormFnRecord* norm)
{
    struct Fixity
    {
        int code;
        double factor;
    };
    static constexpr Fixity fixities[] = {
        {NORM_NEN, 0.3333}, {NORM_EC_NL, 0.15}, {NORM_EC_B, 0.25}, {NORM_EC_CEN, 0.15}};
    struct Interpolation
    {
        double x, y;
    };
    static constexpr Interpolation interpolations[] = {{0, -10}, {-2, -210}, {2, 190}, {4, 390}};
    struct Modulus
    {
        double fck, E;
    };
    static constexpr Modulus moduli[] = {{12, 27000}, {16, 29000}, {20, 30000}, {25, 31000}, {30, 33000},
                                         {35, 34000}, {40, 35000}, {45, 36000}, {50, 37000}, {55, 38000},
                                         {60, 39000}, {70, 41000}, {80, 42000}, {90, 44000}};
    struct PrestressBar
    {
        double diameter;
        int kind, type;
        double area;
    };
    static constexpr PrestressBar prestressBars[] = {
        {8.0, 14, 4, 50.27}, {7.0, 14, 4, 38.48}, {6.0, 14, 4, 28.27}, {5.0, 15, 4, 19.63},
        {4.0, 15, 4, 12.57}, {15.7, 16, 5, 150},  {15.2, 16, 5, 139},  {12.9, 16, 5, 100},
        {12.5, 16, 5, 93},   {9.3, 16, 5, 52},    {6.9, 16, 5, 29},    {7.5, 16, 6, 29},
    };
    struct Diagrams
    {
        int type, steel, concrete;
    };
    static constexpr Diagrams diagrams[] = {{-1, -1, -1}, {0, 0, 0}, {4, 0, 0}, {5, 0, 0}, {1, 1, 1},
                                            {2, 1, 2},    {3, 1, 3}, {6, 0, 4}, {7, 1, 5}, {8, -1, -1}};
    bool ok = true;
    for (const Fixity& c : fixities)
        ok &= TESTPROC_KRBET_FactorToevalligeInklemming(context, norm, c.code, c.factor, kTolerance);
    // between (-2, -210) and (4, 390)
    for (const Interpolation& c : interpolations)
        ok &= TESTPROC_KRBET_IntPol(context, norm, -2, 4, c.x, -210, 390, c.y, kTolerance);
    for (const Modulus& c : moduli)
        ok &= TESTPROC_KRBET_Bepaal_Elasticiteitsmodulus_Beton(context, norm, c.fck, c.E, 1, kTolE);
    for (const PrestressBar& c : prestressBars)
        ok &= TESTPROC_KRBET_Bepaal_Staaf_Gegevens_Voorspanstaal(context, norm, c.diameter, c.kind, c.type,
                                                                 c.area, 1, kTolerance);
    for (const Diagrams& d : diagrams)
        ok &= TESTPROC_KRBET_Bepaal_SE_diagrammen(context, d.type, d.steel, d.concrete);
    return ok;
}

// Minimum bar diameters by member type (codes 2 to 4), bond conditions and relaxation losses.
bool BarsAndBond(STR_MVLIB_UNITTEST_CONTEXT* context, NormFnRecord* norm)
{
    // member type, main bars, mesh, largest diameter; the minimum diameter under code 2 and under codes 3
    // and 4 (-1: no case)
    struct MinDiameter
    {
        int type, main, mesh;
        double largest, dutch, others;
    };
    static constexpr MinDiameter minDiameters[] = {
        {0, 1, 0, 10, 6, 0},  {1, 1, 0, 10, 5, 0}, {1, 0, 0, 10, 5, 0}, {2, 1, 0, 10, 8, -1},
        {2, 0, 0, 10, 6, -1}, {2, 0, 0, 32, 8, 8}, {2, 0, 0, 24, 6, 6}, {2, 0, 1, 24, 5, 5},
        {3, 1, 0, 10, 5, 0},  {3, 0, 0, 10, 5, 0},
    };

    bool ok = true;
    if (const SHORT code = NormCode(norm); IsEurocodeNorm(code))
    {
        for (const MinDiameter& c : minDiameters)
        {
            const double expected = IsDutch(code) ? c.dutch : c.others;
            if (expected >= 0)
                ok &= TESTPROC_KRBET_bepaal_min_diameter(context, norm, c.type, c.main, c.mesh, c.largest,
                                                         expected, 0, kTolerance);
        }
    }
    else
        UnknownEurocode(kSource, __LINE__);
    for (const Bond& c : kBond)
        ok &= TESTPROC_KRBET_bepaal_aanhechting(context, norm, c.height, c.position, c.angle, c.condition, 0,
                                                kTolerance);
    for (const Relaxation& c : kRelaxation)
        ok &= TESTPROC_KRBET_Bepaal_Relaxatie_Verlies(context, norm, 1000, c.relaxationClass, 750, 500,
                                                      c.loss, kTolerance);
    return ok;
}

// Whether the minimum crack reinforcement may be set and the minimum stirrup diameter (codes 2 to 4),
// the crack type, and deep beams with and without the deep-beam calculation allowed (codes 2 and 4).
bool CracksAndDeepBeams(STR_MVLIB_UNITTEST_CONTEXT* context, NormFnRecord* norm)
{
    bool ok = true;
    if (const SHORT code = NormCode(norm); IsEurocodeNorm(code))
        ok &= TESTPROC_KRBET_MinimumWapeningScheurenInstelbaar(context, norm, IsDutch(code));
    else
        UnknownEurocode(kSource, __LINE__);
    if (const SHORT code = NormCode(norm); IsEurocodeNorm(code))
        ok &= TESTPROC_KRBET_BepaalMinimumBeugelDiameter(context, norm, IsDutch(code) ? 5 : 0, kTolerance);
    else
        UnknownEurocode(kSource, __LINE__);
    ok &= TESTPROC_KRBET_Bepaal_Scheurtype(context, norm, 1, 1);
    if (const SHORT code = NormCode(norm); IsOfferedNorm(code))
    {
        for (const DeepMember& c : kDeepMembers)
            ok &= TESTPROC_KRBET_Is_Gedrongen_Ligger(context, norm, 1, c.h, c.l, c.l0, c.deep, kTolerance);
        for (const DeepMember& c : kDeepMembers)
            ok &= TESTPROC_KRBET_Is_Gedrongen_Ligger(context, norm, 0, c.h, c.l, c.l0, 0, kTolerance);
    }
    else if (!IsEurocodeNorm(code))
        UnknownEurocode(kSource, __LINE__);
    return ok;
}

// Steel names, member types of the older code, diagram types of combinations, layer numbers and whether
// the norm holds a column joint calculation (codes 2 to 4).
bool NamesAndNumbering(STR_MVLIB_UNITTEST_CONTEXT* context, NormFnRecord* norm)
{
    static constexpr const char* steelNames[] = {"B400A", "B400B", "B400C", "B500A", "B500B",
                                                 "B500C", "B600A", "B600B", "B600C", "User"};
    struct Combination
    {
        int combinationType, diagram;
    };
    static constexpr Combination combinations[] = {{6, 6}, {1, 6}, {2, 7}, {3, 7},  {8, 7},
                                                   {4, 1}, {7, 1}, {5, 1}, {9, -1}, {10, -1}};
    // a layer number and its counter, position or side
    struct Layer
    {
        int number, expected;
    };
    static constexpr Layer counters[] = {{0, 1}, {1, 1}, {2, 2}, {3, 2}, {-1, 0}};
    static constexpr Layer positions[] = {{0, 1}, {2, 1}, {1, 0}, {3, 0}, {-1, -1}};
    static constexpr Layer sides[] = {{0, 0}, {2, 0}, {1, 1}, {3, 1}, {-1, -1}};
    bool ok = true;
    for (int i = 0; i < 10; ++i)
        ok &= TESTPROC_KRBET_BetonStaalOmschrijving(context, norm->sNorm, i, steelNames[i], 20, 1);
    for (int type = 0; type <= 5; ++type)
        ok &= TESTPROC_KRBET_convert_type_konstruktiedeel_vbc(context, type, type <= 3 ? type + 1 : -1);
    for (const Combination& c : combinations)
        ok &= TESTPROC_KRBET_Get_MNK_Type_via_CombType(context, c.combinationType, c.diagram);
    for (const Layer& l : counters)
        ok &= TESTPROC_KRBET_GetLaagTellerFromLaagNr(context, l.number, l.expected);
    for (const Layer& l : positions)
        ok &= TESTPROC_KRBET_GetWapPosFromLaagNr(context, l.number, l.expected);
    for (const Layer& l : sides)
        ok &= TESTPROC_KRBET_GetWapZijdeFromLaagNr(context, l.number, l.expected);
    if (const SHORT code = NormCode(norm); IsEurocodeNorm(code))
        ok &= TESTPROC_KRBET_Kolwap_BevatNormVoegberekening(context, code, IsDutch(code));
    return ok;
}
} // namespace scenarios::beton_diversen

BOOL TEST_BETON_diversen(STR_MVLIB_UNITTEST_CONTEXT* context, NormFnRecord* norm)
{
    using namespace scenarios::beton_diversen;
    bool ok = true;
    ok &= ConcreteAndPunching(context, norm);
    ok &= MaterialsAndDiagrams(context, norm);
    ok &= BarsAndBond(context, norm);
    ok &= CracksAndDeepBeams(context, norm);
    ok &= NamesAndNumbering(context, norm);
    return ok;
}
