// The concrete rules' scenarios of section 9 of EN 1992-1-1: detailing of members, with the file's own
// test procedures of the bored-pile and column minimum reinforcement.
#include "krbet/TEST_EN2_9.h"

#include "cases.h"
#include "scenario_frame.h"

#include <krbet/detailing.h>
#include <krlib/krlib.h>
#include <krprf/doorsnede.h>

namespace scenarios::en2_9
{
constexpr const char* kSource = "lib/krunittest/src/krbet/TEST_EN2_9.cpp";

bool TESTPROC_EN2_P11_9_8_5_h3(STR_MVLIB_UNITTEST_CONTEXT* context, const NormFnRecord* norm,
                               double dPaalDiameter, double Ac, double dStaafDiameter, double As_bpmin,
                               double min_stf_diameter, int min_aantal, double tolerance)
{
    STR_MVLIB_UNITTEST_COUNTER* slot =
        MvLib_UnitTest_GetCounter(context, krunittest::slots::KRBET_Handwritten);
    ++slot->iAantalCalls;
    MvLib_UnitTest_BeginTest(context, "EN2_P11_9_8_5_h3", norm->sNorm);
    MvLib_UnitTest_WriteLine(context, "[input]");
    MvLib_UnitTest_LogDouble(context, "double", "var_PaalDiameter", dPaalDiameter, "i   paal diameter");
    MvLib_UnitTest_LogDouble(context, "double", "var_Ac", Ac, "i   Oppervlakte kolomdoorsnede");
    MvLib_UnitTest_LogDouble(context, "double", "var_StaafDiameter", dStaafDiameter,
                             "i   Diameter wapening staven");
    double as = 0.0, diameter = 0.0;
    int bars = 0;
    EN2_P11_9_8_5_h3(dPaalDiameter, Ac, dStaafDiameter, &as, &diameter, &bars);
    MvLib_UnitTest_WriteLine(context, "[output]");
    bool verdict = true;
    verdict &= MvLib_UnitTest_CheckDouble(context, "double", "test_As_bpmin", As_bpmin, as, tolerance,
                                          "o Minimaal toe te passen hoeveelheid wandwapening");
    verdict &= MvLib_UnitTest_CheckDouble(context, "double", "test_min_stf_diameter", min_stf_diameter,
                                          diameter, tolerance, "o Minimum staaf diameter");
    verdict &= MvLib_UnitTest_CheckEnum(context, "int", "test_min_aantal", min_aantal, bars,
                                        "o Minimum aantal staven");
    return CloseRecord(context, verdict, slot);
}

bool TESTPROC_EN2_P11_NA_9_5_2_h2(STR_MVLIB_UNITTEST_CONTEXT* context, const NormFnRecord* norm, double Nsd,
                                  double fyd, double Ac, double As_min, double tolerance)
{
    STR_MVLIB_UNITTEST_COUNTER* slot =
        MvLib_UnitTest_GetCounter(context, krunittest::slots::KRBET_Handwritten);
    ++slot->iAantalCalls;
    MvLib_UnitTest_BeginTest(context, "EN2_P11_NA_9_5_2_h2", norm->sNorm);
    MvLib_UnitTest_WriteLine(context, "[input]");
    MvLib_UnitTest_LogDouble(context, "double", "var_Nsd", Nsd, "i   Druknormaalkracht");
    MvLib_UnitTest_LogDouble(context, "double", "var_fyd", fyd,
                             "i   Rekenwaarde vloeispanning wapeningsstaal");
    MvLib_UnitTest_LogDouble(context, "double", "var_Ac", Ac, "i   Oppervlakte kolomdoorsnede");
    double as = 0.0;
    EN2_P11_NA_9_5_2_h2(norm, Nsd, fyd, Ac, &as);
    MvLib_UnitTest_WriteLine(context, "[output]");
    const bool verdict = MvLib_UnitTest_CheckDouble(context, "double", "test_rcode", As_min, as, tolerance,
                                                    "u Test returncode");
    return CloseRecord(context, verdict, slot);
}

// Least dimensions of 9.2.1 of the annex, the greatest areas, the minimum ratio and the curtailment of
// 9.2.1.3 (member kind 1, h 300, tension cover 50, angles 0), (9.4), its reverse and (9.5N).
bool Beams(STR_MVLIB_UNITTEST_CONTEXT* context, NormFnRecord* norm)
{
    struct Curtailment
    {
        double support;
        int direction;
        double position, fieldOffset, fieldLength, shifted;
    };
    static constexpr Curtailment curtailments[] = {
        {0, 0, 600, 0, 0, 350}, {400, 0, 600, 500, 0, 700}, {400, 1, 600, 500, 5000, 850},
        {0, 0, 600, 0, 0, 350}, {0, 1, 600, 0, 650, 650},
    };
    bool ok = true;
    ok &= TESTPROC_EN2_P11_NA_9_2_1_h1(context, norm, 99, 0, 31.5, 0, 100, 1, kTolerance);
    ok &= TESTPROC_EN2_P11_NA_9_2_1_h1(context, norm, 124, 0, 50, 0, 125, 1, kTolerance);
    ok &= TESTPROC_EN2_P11_NA_9_2_1_1_h3(context, norm, 10000, 400, 800, kTolerance);
    ok &= TESTPROC_EN2_P11_NA_9_2_1_2_h1(context, norm, 0.15, kTolerance);
    for (const Curtailment& c : curtailments)
        ok &= TESTPROC_EN2_P11_9_2_1_3(context, norm, 1, 300, 50, c.support, c.direction, c.position,
                                       c.fieldOffset, c.fieldLength, 0, 0, c.shifted, 0, 1, kTolerance);
    ok &= TESTPROC_EN2_P11_9_2_2_h5_frm_9_4(context, norm, 1000, 200, 250, 45, 0.02828, kTolerance);
    ok &= TESTPROC_EN2_P11_9_2_2_h5_frm_9_4_reverse(context, norm, 0.02828, 200, 250, 45, 1000, kTolerance);
    ok &= TESTPROC_EN2_P11_NA_9_2_2_h5_frm_9_5N(context, norm, 30, 500, 0.000876356, kTolerance);
    return ok;
}

// The longitudinal spacings of shear reinforcement of 9.2.2(6) to (9) of the annex, four blocks of
// codes 2 to 4, each warned.
bool ShearReinforcementSpacing(STR_MVLIB_UNITTEST_CONTEXT* context, NormFnRecord* norm)
{
    struct Spacing
    {
        double d;
        BOOL shearReinforcement;
        double alpha, sMax;
    };
    static constexpr Spacing spacingsDutch[] = {{1000, 1, 45, 300}, {1000, 1, 90, 300}, {100, 1, 45, 150},
                                                {100, 1, 90, 75},   {1000, 0, 45, 300}, {1000, 0, 90, 300}};
    static constexpr Spacing spacingsOthers[] = {{1000, 1, 45, 1500}, {1000, 1, 90, 750}};
    struct BentUp
    {
        double d, alpha, sMax;
    };
    static constexpr BentUp bentUp[] = {{1000, 45, 1200}, {1000, 90, 600}};
    struct Legs
    {
        double d, VEd, VRdMax, sMax;
    };
    static constexpr Legs legsDutch[] = {
        {800, 9999, 9999, 500}, {750, 0, 9999, 500}, {400, 9999, 9999, 300}, {400, 0, 9999, 500}};
    static constexpr Legs legsOthers[] = {
        {750, 9999, 9999, 500}, {800, 2500, 5000, 500}, {400, 9999, 9999, 300}, {400, 1, 2, 500}};

    bool ok = true;
    if (!IsEurocodeNorm(NormCode(norm)))
        UnknownEurocode(kSource, __LINE__);
    for (const Spacing& c : DutchOrOthers<Spacing>(NormCode(norm), spacingsDutch, spacingsOthers))
        ok &= TESTPROC_EN2_P11_NA_9_2_2_h6(context, norm, c.d, c.shearReinforcement, c.alpha, c.sMax,
                                           kTolerance);

    if (!IsEurocodeNorm(NormCode(norm)))
        UnknownEurocode(kSource, __LINE__);
    for (const BentUp& c : DutchOrOthers<BentUp>(NormCode(norm), bentUp, bentUp))
        ok &= TESTPROC_EN2_P11_NA_9_2_2_h7(context, norm, c.d, c.alpha, c.sMax, kTolerance);

    if (!IsEurocodeNorm(NormCode(norm)))
        UnknownEurocode(kSource, __LINE__);
    for (const Legs& c : DutchOrOthers<Legs>(NormCode(norm), legsDutch, legsOthers))
        ok &= TESTPROC_EN2_P11_NA_9_2_2_h8(context, norm, c.d, c.VEd, c.VRdMax, c.sMax, kTolerance);

    if (IsEurocodeNorm(NormCode(norm)))
        ok &= TESTPROC_EN2_P11_NA_9_2_2_h9(context, norm, 5, kTolerance);
    else
        UnknownEurocode(kSource, __LINE__);
    return ok;
}

// Four values of the annex, the Dutch annex's and that of codes 3 and 4, each block warned.
bool AnnexValues(STR_MVLIB_UNITTEST_CONTEXT* context, NormFnRecord* norm)
{
    bool ok = true;
    if (const SHORT code = NormCode(norm); IsEurocodeNorm(code))
        ok &= TESTPROC_EN2_P11_NA_9_2_1_1_h5(context, norm, IsDutch(code) ? 6 : 0, kTolerance);
    else
        UnknownEurocode(kSource, __LINE__);
    if (const SHORT code = NormCode(norm); IsEurocodeNorm(code))
        ok &= TESTPROC_EN2_P11_NA_9_3_1_1_h5(context, norm, IsDutch(code) ? 5 : 0, kTolerance);
    else
        UnknownEurocode(kSource, __LINE__);
    if (const SHORT code = NormCode(norm); IsEurocodeNorm(code))
        ok &= TESTPROC_EN2_P11_NA_9_3_1_1_h6(context, norm, IsDutch(code) ? 5 : 0, kTolerance);
    else
        UnknownEurocode(kSource, __LINE__);
    if (const SHORT code = NormCode(norm); IsEurocodeNorm(code))
        ok &= TESTPROC_EN2_P11_NA_9_6_2_h1_Note1(context, norm, 10000, IsDutch(code) ? 0 : 20, kTolerance);
    else
        UnknownEurocode(kSource, __LINE__);
    return ok;
}

// Least thickness and spacings of slabs, whether 9.2.1.1(1) applies under accidental restraint (warned),
// the least thickness of flat slabs and the kind of 9.5.2(4).
bool Slabs(STR_MVLIB_UNITTEST_CONTEXT* context, NormFnRecord* norm)
{
    struct Restraint
    {
        int restraint;
        BOOL applies;
    };
    static constexpr Restraint restraintDutch[] = {{1, 0}, {0, 1}};
    static constexpr Restraint restraintOthers[] = {{1, 1}, {0, 1}};

    bool ok = true;
    ok &= TESTPROC_EN2_P11_9_3_2_h1(context, norm, true, 199, 200, 2, kTolerance);
    ok &= TESTPROC_EN2_P11_9_3_2_h1(context, norm, true, 201, 200, 0, kTolerance);
    ok &= TESTPROC_EN2_P11_9_3_2_h5(context, norm, 200, 300, kTolerance);
    if (!IsEurocodeNorm(NormCode(norm)))
        UnknownEurocode(kSource, __LINE__);
    for (const Restraint& c : DutchOrOthers<Restraint>(NormCode(norm), restraintDutch, restraintOthers))
        ok &= TESTPROC_EN2_P11_NA_9_3_1_2_h3(context, norm, c.restraint, c.applies);
    ok &= TESTPROC_EN2_P11_NA_9_4_h1(context, norm, 79, 31.5, 80, 2, kTolerance);
    ok &= TESTPROC_EN2_P11_NA_9_4_h1(context, norm, 99, 40, 100, 2, kTolerance);
    ok &= TESTPROC_EN2_P11_9_5_2_h4(context, norm, 4);
    return ok;
}

// The minimum reinforcement of bored piles, bar diameter 16: the expected area follows the area the
// profile library gives the pile (tolerance 0.01); then whether a pile may be unreinforced.
bool BoredPiles(STR_MVLIB_UNITTEST_CONTEXT* context, NormFnRecord* norm)
{
    struct Pile
    {
        double D;
        // the area as a part of Ac under codes other than 2 (0: the fixed area), the bars under code 2
        // and under the others
        double part;
        int barsDutch, barsOthers;
    };
    static constexpr Pile piles[] = {
        {300, 0.005, 5, 6}, {500, 0.005, 8, 8}, {750, 0, 11, 11}, {1000, 0, 15, 15}, {1200, 0.0025, 18, 18}};
    struct Unreinforced
    {
        int allowed, compressionOnly, expected;
    };
    static constexpr Unreinforced unreinforced[] = {{0, 0, 0}, {0, 1, 0}, {1, 0, 0}, {1, 1, 1}};

    bool ok = true;
    for (const Pile& p : piles)
    {
        const double Ac = KRPRF_Rond_A(p.D);
        const bool dutch = IsDutch(KRLIB_GetNormBeton());
        const double as = dutch ? 0.003 * Ac : p.part == 0 ? 2500 : p.part * Ac;
        const double diameter = dutch ? 12 : 16;
        ok &= TESTPROC_EN2_P11_9_8_5_h3(context, norm, p.D, Ac, 16, as, diameter,
                                        dutch ? p.barsDutch : p.barsOthers, 0.01);
    }
    for (const Unreinforced& c : unreinforced)
        ok &= TESTPROC_EN2_P11_9_8_5_h4(context, norm, c.allowed, c.compressionOnly, c.expected);
    return ok;
}

// Columns: the values of 9.5.1 and 9.5.2, the minimum reinforcement of (9.12N) and the bar diameters and
// link spacings of 9.5.3, the annex's blocks silent under codes they do not list.
bool Columns(STR_MVLIB_UNITTEST_CONTEXT* context, NormFnRecord* norm)
{
    struct Links
    {
        double diameter, dimension, spacing;
    };
    static constexpr Links links[] = {
        {36, 350, 350}, {16, 350, 320}, {36, 450, 400}, {0, 350, 350}, {0, 450, 400}};

    bool ok = true;
    ok &= TESTPROC_EN2_P11_9_5_1_h1(context, norm, 4, kTolerance);
    ok &= TESTPROC_EN2_P11_9_5_2_h4(context, norm, 4);
    ok &= TESTPROC_EN2_P11_NA_9_5_2_h1(context, norm, 8, kTolerance);
    ok &= TESTPROC_EN2_P11_NA_9_5_2_h2(context, norm, 435000, 0, 100000, 200, kTolerance);
    ok &= TESTPROC_EN2_P11_NA_9_5_2_h2(context, norm, 435000, 435, 100000, 200, kTolerance);
    ok &= TESTPROC_EN2_P11_NA_9_5_2_h2(context, norm, 1305000, 435, 100000, 300, kTolerance);
    if (const SHORT code = NormCode(norm); IsEurocodeNorm(code))
        ok &= TESTPROC_EN2_P11_NA_9_5_1_h2(context, norm, IsDutch(code) ? 200 : 1, kTolerance);
    if (IsEurocodeNorm(NormCode(norm)))
        ok &= TESTPROC_EN2_P11_NA_9_5_2_h3(context, norm, 100000, 4000, 8000, kTolerance);
    ok &= TESTPROC_EN2_P11_9_5_3_h2(context, norm, 32, 0, 8, kTolerance);
    ok &= TESTPROC_EN2_P11_9_5_3_h2(context, norm, 24, 0, 6, kTolerance);
    ok &= TESTPROC_EN2_P11_9_5_3_h2(context, norm, 24, 1, 5, kTolerance);
    if (IsEurocodeNorm(NormCode(norm)))
    {
        // without and with prestressing reinforcement
        for (const Links& l : links)
        {
            ok &= TESTPROC_EN2_P11_NA_9_5_3_h3(context, norm, l.diameter, l.dimension, 0, l.spacing,
                                               kTolerance);
            ok &= TESTPROC_EN2_P11_NA_9_5_3_h3(context, norm, l.diameter, l.dimension, 1, l.spacing,
                                               kTolerance);
        }
    }
    if (IsEurocodeNorm(NormCode(norm)))
    {
        ok &= TESTPROC_EN2_P11_9_5_3_h6(context, norm, 0, 9999, kTolerance);
        ok &= TESTPROC_EN2_P11_9_5_3_h6(context, norm, 1, 150, kTolerance);
    }
    return ok;
}

// Punching reinforcement of 9.4.3: the tangential spacing under codes 2 and 4 only, the radial spacing,
// k d and the minimum area.
bool PunchingReinforcement(STR_MVLIB_UNITTEST_CONTEXT* context, NormFnRecord* norm)
{
    bool ok = true;
    if (const SHORT code = NormCode(norm); IsOfferedNorm(code))
    {
        for (const TangentialSpacing& c : kTangentialSpacings)
            ok &= TESTPROC_EN2_P11_9_4_3_St_Max(context, norm, c.perimeter, c.controlPerimeter, 100,
                                                c.spacing, kTolerance);
    }
    ok &= TESTPROC_EN2_P11_9_4_3_Sr_Max(context, norm, 400, 300, kTolerance);
    ok &= TESTPROC_EN2_P11_9_4_3_Afstand_kd(context, norm, 0.75, 400, 300, kTolerance);
    ok &= TESTPROC_EN2_P11_9_4_3_Asw_min(context, norm, 30, 600, 800, 700, 30, 253.07, kTolerance);
    return ok;
}

// Walls, by the annex: three blocks of codes 2 to 4, silent under the others.
bool AnnexWalls(STR_MVLIB_UNITTEST_CONTEXT* context, NormFnRecord* norm)
{
    bool ok = true;
    if (const SHORT code = NormCode(norm); IsEurocodeNorm(code))
        ok &= TESTPROC_EN2_P11_NA_9_6_1_h3(context, norm, IsDutch(code) ? 5 : 0, kTolerance);
    if (const SHORT code = NormCode(norm); IsEurocodeNorm(code))
        ok &= TESTPROC_EN2_P11_NA_9_6_1_h2d(context, norm, IsDutch(code) ? 120 : 1, kTolerance);
    if (const SHORT code = NormCode(norm); IsEurocodeNorm(code))
    {
        ok &= TESTPROC_EN2_P11_NA_9_6_1_h2f(context, norm, 10, IsDutch(code) ? 25 : 0, kTolerance);
        ok &= TESTPROC_EN2_P11_NA_9_6_1_h2f(context, norm, 20, IsDutch(code) ? 50 : 0, kTolerance);
    }
    return ok;
}

// Walls, slabs and the largest bar spacing per member kind; then the minimum horizontal reinforcement of
// walls of the annex (codes 2 to 4, silent under the others).
bool WallsSlabsAndSpacings(STR_MVLIB_UNITTEST_CONTEXT* context, NormFnRecord* norm)
{
    struct Spacing
    {
        int kind;
        double b, h, diameter;
        int prestressed;
        double spacing;
    };
    static constexpr Spacing spacings[] = {
        {0, 300, 400, 12, 0, 300},  {1, 300, 100, 12, 0, 200}, {1, 300, 150, 12, 0, 250},
        {3, 300, 100, 12, 0, 300},  {3, 300, 150, 12, 0, 400}, {2, 350, 400, 36, 0, 350},
        {2, 350, 400, 36, 1, 350},  {2, 400, 350, 16, 0, 320}, {2, 400, 350, 16, 1, 320},
        {2, 450, 500, 36, 0, 400},  {2, 500, 450, 36, 1, 400}, {2, 350, 400, 0, 0, 350},
        {2, 350, 400, 0, 1, 350},   {2, 450, 500, 0, 0, 400},  {2, 450, 500, 0, 1, 400},
        {-1, 300, 400, 12, 0, 400}, {4, 300, 400, 12, 0, 400}, {5, 400, 300, 12, 0, 400}};
    struct Horizontal
    {
        double Ac, AsVertical, AsMin;
    };
    static constexpr Horizontal horizontalDutch[] = {{10000, 500, 0}};
    static constexpr Horizontal horizontalOthers[] = {{10000, 500, 125}, {100000, 300, 100}};

    bool ok = true;
    ok &= TESTPROC_EN2_P11_NA_9_6_2_h1_Note2(context, norm, 10000, 400, 800, kTolerance);
    ok &= TESTPROC_EN2_P11_9_6_2_h3(context, norm, 100, 300, kTolerance);
    ok &= TESTPROC_EN2_P11_9_6_2_h3(context, norm, 150, 400, kTolerance);
    ok &= TESTPROC_EN2_P11_9_6_1_h1(context, norm, 4, kTolerance);
    ok &= TESTPROC_EN2_P11_9_3_1_1_h3(context, norm, 100, 200, kTolerance);
    ok &= TESTPROC_EN2_P11_9_3_1_1_h3(context, norm, 150, 250, kTolerance);
    ok &= TESTPROC_EN2_P11_NA_9_3_1_1_h3(context, norm, 100, 200, kTolerance);
    ok &= TESTPROC_EN2_P11_NA_9_3_1_1_h3(context, norm, 150, 250, kTolerance);
    for (const Spacing& s : spacings)
        ok &= TESTPROC_EN2_P11_9_Max_hoh(context, norm, s.kind, s.b, s.h, s.diameter, s.prestressed,
                                         s.spacing, kTolerance);
    for (const Horizontal& c : DutchOrOthers<Horizontal>(NormCode(norm), horizontalDutch, horizontalOthers))
        ok &= TESTPROC_EN2_P11_NA_9_6_3_h2(context, norm, c.Ac, c.AsVertical, c.AsMin, kTolerance);
    return ok;
}

// The least dimensions of the annex by element kind: span 0, no double mesh, return code 1.
bool LeastDimensions(STR_MVLIB_UNITTEST_CONTEXT* context, NormFnRecord* norm)
{
    struct Dimensions
    {
        double h, b;
        int kind;
        double D, hmin, bmin;
        int error;
    };
    static constexpr Dimensions dimensions[] = {{79, 0, 1, 31.5, 80, 0, 2},  {99, 0, 1, 40, 100, 0, 2},
                                                {0, 99, 0, 31.5, 0, 100, 1}, {0, 124, 4, 50, 0, 125, 1},
                                                {0, 99, 3, 31.5, 0, 0, 0},   {0, 124, 2, 50, 0, 0, 0}};
    bool ok = true;
    for (const Dimensions& d : dimensions)
        ok &= TESTPROC_EN2_P11_NA_9_Minimale_Afmetingen(context, norm, d.h, d.b, 0, d.kind, 0, d.D, d.hmin,
                                                        d.bmin, d.error, 1, kTolerance);
    return ok;
}
} // namespace scenarios::en2_9

BOOL TEST_EN2_9(STR_MVLIB_UNITTEST_CONTEXT* context, NormFnRecord* norm)
{
    using namespace scenarios;
    using namespace scenarios::en2_9;
    if (NormCode(norm) == NORM_NEN)
        return 1;
    bool ok = true;
    ok &= Beams(context, norm);
    ok &= ShearReinforcementSpacing(context, norm);
    ok &= AnnexValues(context, norm);
    ok &= Slabs(context, norm);
    ok &= BoredPiles(context, norm);
    ok &= Columns(context, norm);
    ok &= PunchingReinforcement(context, norm);
    ok &= AnnexWalls(context, norm);
    ok &= WallsSlabsAndSpacings(context, norm);
    ok &= LeastDimensions(context, norm);
    return ok;
}
