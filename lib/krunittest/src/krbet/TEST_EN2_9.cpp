// The concrete rules' scenarios of section 9 of EN 1992-1-1: detailing of members, with the file's own
// test procedures of the bored-pile and column minimum reinforcement.
#include "krbet/TEST_EN2_9.h"

#include <krbet/detailing.h>
#include <krfrmlib/meldingen.h>
#include <krlib/krlib.h>
#include <krprf/doorsnede.h>
#include <krunittest/wrappers.h>

// The file's own helpers (named: the sources are compiled together).
namespace en2_9
{
const char kSource[] = "lib/krunittest/src/krbet/TEST_EN2_9.cpp";

void UnknownNorm(int line)
{
    MV_Warning("FALSE", kSource, line, "Unknown Eurocode NA");
}

// The pair of the concrete library that no generated procedure uses; both procedures of this file count
// on it.
STR_MVLIB_UNITTEST_COUNTER* FileSlot(STR_MVLIB_UNITTEST_CONTEXT* context)
{
    return MvLib_UnitTest_GetCounter(context, 17, 0);
}

bool TESTPROC_EN2_P11_9_8_5_h3(STR_MVLIB_UNITTEST_CONTEXT* context, const NormFnRecord* norm,
                               double dPaalDiameter, double Ac, double dStaafDiameter, double As_bpmin,
                               double min_stf_diameter, int min_aantal, double tolerance)
{
    STR_MVLIB_UNITTEST_COUNTER* slot = FileSlot(context);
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
    MvLib_UnitTest_LogTestResult(context, verdict);
    MvLib_UnitTest_CountResult(context, verdict, slot);
    return verdict;
}

bool TESTPROC_EN2_P11_NA_9_5_2_h2(STR_MVLIB_UNITTEST_CONTEXT* context, const NormFnRecord* norm, double Nsd,
                                  double fyd, double Ac, double As_min, double tolerance)
{
    STR_MVLIB_UNITTEST_COUNTER* slot = FileSlot(context);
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
    MvLib_UnitTest_LogTestResult(context, verdict);
    MvLib_UnitTest_CountResult(context, verdict, slot);
    return verdict;
}
} // namespace en2_9

BOOL TEST_EN2_9(STR_MVLIB_UNITTEST_CONTEXT* context, NormFnRecord* norm)
{
    using namespace en2_9;
    if (norm->sNorm == 1)
    {
        return 1;
    }
    BOOL ok = 1;

    // Beams.
    ok &= TESTPROC_EN2_P11_NA_9_2_1_h1(context, norm, 99, 0, 31.5, 0, 100, 1, 0.001);
    ok &= TESTPROC_EN2_P11_NA_9_2_1_h1(context, norm, 124, 0, 50, 0, 125, 1, 0.001);
    ok &= TESTPROC_EN2_P11_NA_9_2_1_1_h3(context, norm, 10000, 400, 800, 0.001);
    ok &= TESTPROC_EN2_P11_NA_9_2_1_2_h1(context, norm, 0.15, 0.001);
    ok &= TESTPROC_EN2_P11_9_2_1_3(context, norm, 1, 300, 50, 0, 0, 600, 0, 0, 0, 0, 350, 0, 1, 0.001);
    ok &= TESTPROC_EN2_P11_9_2_1_3(context, norm, 1, 300, 50, 400, 0, 600, 500, 0, 0, 0, 700, 0, 1, 0.001);
    ok &= TESTPROC_EN2_P11_9_2_1_3(context, norm, 1, 300, 50, 400, 1, 600, 500, 5000, 0, 0, 850, 0, 1, 0.001);
    ok &= TESTPROC_EN2_P11_9_2_1_3(context, norm, 1, 300, 50, 0, 0, 600, 0, 0, 0, 0, 350, 0, 1, 0.001);
    ok &= TESTPROC_EN2_P11_9_2_1_3(context, norm, 1, 300, 50, 0, 1, 600, 0, 650, 0, 0, 650, 0, 1, 0.001);
    ok &= TESTPROC_EN2_P11_9_2_2_h5_frm_9_4(context, norm, 1000, 200, 250, 45, 0.02828, 0.001);
    ok &= TESTPROC_EN2_P11_9_2_2_h5_frm_9_4_reverse(context, norm, 0.02828, 200, 250, 45, 1000, 0.001);
    ok &= TESTPROC_EN2_P11_NA_9_2_2_h5_frm_9_5N(context, norm, 30, 500, 0.000876356, 0.001);

    // Longitudinal spacing of shear reinforcement.
    switch (norm->sNorm)
    {
    case 2:
        ok &= TESTPROC_EN2_P11_NA_9_2_2_h6(context, norm, 1000, 1, 45, 300, 0.001);
        ok &= TESTPROC_EN2_P11_NA_9_2_2_h6(context, norm, 1000, 1, 90, 300, 0.001);
        ok &= TESTPROC_EN2_P11_NA_9_2_2_h6(context, norm, 100, 1, 45, 150, 0.001);
        ok &= TESTPROC_EN2_P11_NA_9_2_2_h6(context, norm, 100, 1, 90, 75, 0.001);
        ok &= TESTPROC_EN2_P11_NA_9_2_2_h6(context, norm, 1000, 0, 45, 300, 0.001);
        ok &= TESTPROC_EN2_P11_NA_9_2_2_h6(context, norm, 1000, 0, 90, 300, 0.001);
        break;
    case 3:
    case 4:
        ok &= TESTPROC_EN2_P11_NA_9_2_2_h6(context, norm, 1000, 1, 45, 1500, 0.001);
        ok &= TESTPROC_EN2_P11_NA_9_2_2_h6(context, norm, 1000, 1, 90, 750, 0.001);
        break;
    default:
        UnknownNorm(__LINE__);
        break;
    }

    switch (norm->sNorm)
    {
    case 2:
        ok &= TESTPROC_EN2_P11_NA_9_2_2_h7(context, norm, 1000, 45, 1200, 0.001);
        ok &= TESTPROC_EN2_P11_NA_9_2_2_h7(context, norm, 1000, 90, 600, 0.001);
        break;
    case 3:
    case 4:
        ok &= TESTPROC_EN2_P11_NA_9_2_2_h7(context, norm, 1000, 45, 1200, 0.001);
        ok &= TESTPROC_EN2_P11_NA_9_2_2_h7(context, norm, 1000, 90, 600, 0.001);
        break;
    default:
        UnknownNorm(__LINE__);
        break;
    }

    switch (norm->sNorm)
    {
    case 2:
        ok &= TESTPROC_EN2_P11_NA_9_2_2_h8(context, norm, 800, 9999, 9999, 500, 0.001);
        ok &= TESTPROC_EN2_P11_NA_9_2_2_h8(context, norm, 750, 0, 9999, 500, 0.001);
        ok &= TESTPROC_EN2_P11_NA_9_2_2_h8(context, norm, 400, 9999, 9999, 300, 0.001);
        ok &= TESTPROC_EN2_P11_NA_9_2_2_h8(context, norm, 400, 0, 9999, 500, 0.001);
        break;
    case 3:
    case 4:
        ok &= TESTPROC_EN2_P11_NA_9_2_2_h8(context, norm, 750, 9999, 9999, 500, 0.001);
        ok &= TESTPROC_EN2_P11_NA_9_2_2_h8(context, norm, 800, 2500, 5000, 500, 0.001);
        ok &= TESTPROC_EN2_P11_NA_9_2_2_h8(context, norm, 400, 9999, 9999, 300, 0.001);
        ok &= TESTPROC_EN2_P11_NA_9_2_2_h8(context, norm, 400, 1, 2, 500, 0.001);
        break;
    default:
        UnknownNorm(__LINE__);
        break;
    }

    switch (norm->sNorm)
    {
    case 2:
    case 3:
    case 4:
        ok &= TESTPROC_EN2_P11_NA_9_2_2_h9(context, norm, 5, 0.001);
        break;
    default:
        UnknownNorm(__LINE__);
        break;
    }

    // Four values of the annex.
    switch (norm->sNorm)
    {
    case 2:
        ok &= TESTPROC_EN2_P11_NA_9_2_1_1_h5(context, norm, 6, 0.001);
        break;
    case 3:
    case 4:
        ok &= TESTPROC_EN2_P11_NA_9_2_1_1_h5(context, norm, 0, 0.001);
        break;
    default:
        UnknownNorm(__LINE__);
        break;
    }
    switch (norm->sNorm)
    {
    case 2:
        ok &= TESTPROC_EN2_P11_NA_9_3_1_1_h5(context, norm, 5, 0.001);
        break;
    case 3:
    case 4:
        ok &= TESTPROC_EN2_P11_NA_9_3_1_1_h5(context, norm, 0, 0.001);
        break;
    default:
        UnknownNorm(__LINE__);
        break;
    }
    switch (norm->sNorm)
    {
    case 2:
        ok &= TESTPROC_EN2_P11_NA_9_3_1_1_h6(context, norm, 5, 0.001);
        break;
    case 3:
    case 4:
        ok &= TESTPROC_EN2_P11_NA_9_3_1_1_h6(context, norm, 0, 0.001);
        break;
    default:
        UnknownNorm(__LINE__);
        break;
    }
    switch (norm->sNorm)
    {
    case 2:
        ok &= TESTPROC_EN2_P11_NA_9_6_2_h1_Note1(context, norm, 10000, 0, 0.001);
        break;
    case 3:
    case 4:
        ok &= TESTPROC_EN2_P11_NA_9_6_2_h1_Note1(context, norm, 10000, 20, 0.001);
        break;
    default:
        UnknownNorm(__LINE__);
        break;
    }

    // Slabs.
    ok &= TESTPROC_EN2_P11_9_3_2_h1(context, norm, true, 199, 200, 2, 0.001);
    ok &= TESTPROC_EN2_P11_9_3_2_h1(context, norm, true, 201, 200, 0, 0.001);
    ok &= TESTPROC_EN2_P11_9_3_2_h5(context, norm, 200, 300, 0.001);

    switch (norm->sNorm)
    {
    case 2:
        ok &= TESTPROC_EN2_P11_NA_9_3_1_2_h3(context, norm, 1, 0);
        ok &= TESTPROC_EN2_P11_NA_9_3_1_2_h3(context, norm, 0, 1);
        break;
    case 3:
    case 4:
        ok &= TESTPROC_EN2_P11_NA_9_3_1_2_h3(context, norm, 1, 1);
        ok &= TESTPROC_EN2_P11_NA_9_3_1_2_h3(context, norm, 0, 1);
        break;
    default:
        UnknownNorm(__LINE__);
        break;
    }

    ok &= TESTPROC_EN2_P11_NA_9_4_h1(context, norm, 79, 31.5, 80, 2, 0.001);
    ok &= TESTPROC_EN2_P11_NA_9_4_h1(context, norm, 99, 40, 100, 2, 0.001);
    ok &= TESTPROC_EN2_P11_9_5_2_h4(context, norm, 4);

    // Bored piles: the expected area follows the area the profile library gives the pile.
    const double piles[] = {300, 500, 750, 1000, 1200};
    for (double D : piles)
    {
        const double Ac = KRPRF_Rond_A(D);
        double as = 0.0;
        if (KRLIB_GetNormBeton() == 2)
        {
            as = 0.003 * Ac;
        }
        else if (D == 750 || D == 1000)
        {
            as = 2500;
        }
        else
        {
            as = (D == 1200 ? 0.0025 : 0.005) * Ac;
        }
        const double diameter = KRLIB_GetNormBeton() == 2 ? 12 : 16;
        int bars = 0;
        if (D == 300)
        {
            bars = KRLIB_GetNormBeton() == 2 ? 5 : 6;
        }
        else
        {
            bars = D == 500 ? 8 : D == 750 ? 11 : D == 1000 ? 15 : 18;
        }
        ok &= TESTPROC_EN2_P11_9_8_5_h3(context, norm, D, Ac, 16, as, diameter, bars, 0.01);
    }

    ok &= TESTPROC_EN2_P11_9_8_5_h4(context, norm, 0, 0, 0);
    ok &= TESTPROC_EN2_P11_9_8_5_h4(context, norm, 0, 1, 0);
    ok &= TESTPROC_EN2_P11_9_8_5_h4(context, norm, 1, 0, 0);
    ok &= TESTPROC_EN2_P11_9_8_5_h4(context, norm, 1, 1, 1);
    ok &= TESTPROC_EN2_P11_9_5_1_h1(context, norm, 4, 0.001);
    ok &= TESTPROC_EN2_P11_9_5_2_h4(context, norm, 4);
    ok &= TESTPROC_EN2_P11_NA_9_5_2_h1(context, norm, 8, 0.001);
    ok &= TESTPROC_EN2_P11_NA_9_5_2_h2(context, norm, 435000, 0, 100000, 200, 0.001);
    ok &= TESTPROC_EN2_P11_NA_9_5_2_h2(context, norm, 435000, 435, 100000, 200, 0.001);
    ok &= TESTPROC_EN2_P11_NA_9_5_2_h2(context, norm, 1305000, 435, 100000, 300, 0.001);

    switch (norm->sNorm)
    {
    case 2:
        ok &= TESTPROC_EN2_P11_NA_9_5_1_h2(context, norm, 200, 0.001);
        break;
    case 3:
    case 4:
        ok &= TESTPROC_EN2_P11_NA_9_5_1_h2(context, norm, 1, 0.001);
        break;
    default:
        break;
    }

    switch (norm->sNorm)
    {
    case 2:
    case 3:
    case 4:
        ok &= TESTPROC_EN2_P11_NA_9_5_2_h3(context, norm, 100000, 4000, 8000, 0.001);
        break;
    default:
        break;
    }

    ok &= TESTPROC_EN2_P11_9_5_3_h2(context, norm, 32, 0, 8, 0.001);
    ok &= TESTPROC_EN2_P11_9_5_3_h2(context, norm, 24, 0, 6, 0.001);
    ok &= TESTPROC_EN2_P11_9_5_3_h2(context, norm, 24, 1, 5, 0.001);

    switch (norm->sNorm)
    {
    case 2:
    case 3:
    case 4:
    {
        const double links[][3] = {
            {36, 350, 350}, {16, 350, 320}, {36, 450, 400}, {0, 350, 350}, {0, 450, 400}};
        for (const auto& l : links)
        {
            ok &= TESTPROC_EN2_P11_NA_9_5_3_h3(context, norm, l[0], l[1], 0, l[2], 0.001);
            ok &= TESTPROC_EN2_P11_NA_9_5_3_h3(context, norm, l[0], l[1], 1, l[2], 0.001);
        }
        break;
    }
    default:
        break;
    }

    switch (norm->sNorm)
    {
    case 2:
    case 3:
    case 4:
        ok &= TESTPROC_EN2_P11_9_5_3_h6(context, norm, 0, 9999, 0.001);
        ok &= TESTPROC_EN2_P11_9_5_3_h6(context, norm, 1, 150, 0.001);
        break;
    default:
        break;
    }

    switch (norm->sNorm)
    {
    case 2:
    case 4:
        ok &= TESTPROC_EN2_P11_9_4_3_St_Max(context, norm, 400, 401, 100, 150, 0.001);
        ok &= TESTPROC_EN2_P11_9_4_3_St_Max(context, norm, 401, 400, 100, 200, 0.001);
        break;
    default:
        break;
    }

    // Punching reinforcement.
    ok &= TESTPROC_EN2_P11_9_4_3_Sr_Max(context, norm, 400, 300, 0.001);
    ok &= TESTPROC_EN2_P11_9_4_3_Afstand_kd(context, norm, 0.75, 400, 300, 0.001);
    ok &= TESTPROC_EN2_P11_9_4_3_Asw_min(context, norm, 30, 600, 800, 700, 30, 253.07, 0.001);

    // Walls, by the annex.
    switch (norm->sNorm)
    {
    case 2:
        ok &= TESTPROC_EN2_P11_NA_9_6_1_h3(context, norm, 5, 0.001);
        break;
    case 3:
    case 4:
        ok &= TESTPROC_EN2_P11_NA_9_6_1_h3(context, norm, 0, 0.001);
        break;
    default:
        break;
    }
    switch (norm->sNorm)
    {
    case 2:
        ok &= TESTPROC_EN2_P11_NA_9_6_1_h2d(context, norm, 120, 0.001);
        break;
    case 3:
    case 4:
        ok &= TESTPROC_EN2_P11_NA_9_6_1_h2d(context, norm, 1, 0.001);
        break;
    default:
        break;
    }
    switch (norm->sNorm)
    {
    case 2:
        ok &= TESTPROC_EN2_P11_NA_9_6_1_h2f(context, norm, 10, 25, 0.001);
        ok &= TESTPROC_EN2_P11_NA_9_6_1_h2f(context, norm, 20, 50, 0.001);
        break;
    case 3:
    case 4:
        ok &= TESTPROC_EN2_P11_NA_9_6_1_h2f(context, norm, 10, 0, 0.001);
        ok &= TESTPROC_EN2_P11_NA_9_6_1_h2f(context, norm, 20, 0, 0.001);
        break;
    default:
        break;
    }

    // Walls, slabs and the largest bar spacing per member kind.
    ok &= TESTPROC_EN2_P11_NA_9_6_2_h1_Note2(context, norm, 10000, 400, 800, 0.001);
    ok &= TESTPROC_EN2_P11_9_6_2_h3(context, norm, 100, 300, 0.001);
    ok &= TESTPROC_EN2_P11_9_6_2_h3(context, norm, 150, 400, 0.001);
    ok &= TESTPROC_EN2_P11_9_6_1_h1(context, norm, 4, 0.001);
    ok &= TESTPROC_EN2_P11_9_3_1_1_h3(context, norm, 100, 200, 0.001);
    ok &= TESTPROC_EN2_P11_9_3_1_1_h3(context, norm, 150, 250, 0.001);
    ok &= TESTPROC_EN2_P11_NA_9_3_1_1_h3(context, norm, 100, 200, 0.001);
    ok &= TESTPROC_EN2_P11_NA_9_3_1_1_h3(context, norm, 150, 250, 0.001);
    const struct
    {
        int kind;
        double b, h, diameter;
        int prestressed;
        double spacing;
    } spacings[] = {{0, 300, 400, 12, 0, 300},  {1, 300, 100, 12, 0, 200}, {1, 300, 150, 12, 0, 250},
                    {3, 300, 100, 12, 0, 300},  {3, 300, 150, 12, 0, 400}, {2, 350, 400, 36, 0, 350},
                    {2, 350, 400, 36, 1, 350},  {2, 400, 350, 16, 0, 320}, {2, 400, 350, 16, 1, 320},
                    {2, 450, 500, 36, 0, 400},  {2, 500, 450, 36, 1, 400}, {2, 350, 400, 0, 0, 350},
                    {2, 350, 400, 0, 1, 350},   {2, 450, 500, 0, 0, 400},  {2, 450, 500, 0, 1, 400},
                    {-1, 300, 400, 12, 0, 400}, {4, 300, 400, 12, 0, 400}, {5, 400, 300, 12, 0, 400}};
    for (const auto& s : spacings)
    {
        ok &= TESTPROC_EN2_P11_9_Max_hoh(context, norm, s.kind, s.b, s.h, s.diameter, s.prestressed,
                                         s.spacing, 0.001);
    }

    switch (norm->sNorm)
    {
    case 2:
        ok &= TESTPROC_EN2_P11_NA_9_6_3_h2(context, norm, 10000, 500, 0, 0.001);
        break;
    case 3:
    case 4:
        ok &= TESTPROC_EN2_P11_NA_9_6_3_h2(context, norm, 10000, 500, 125, 0.001);
        ok &= TESTPROC_EN2_P11_NA_9_6_3_h2(context, norm, 100000, 300, 100, 0.001);
        break;
    default:
        break;
    }

    // Least dimensions of the annex.
    const struct
    {
        double h, b;
        int kind;
        double D, hmin, bmin;
        int error;
    } dimensions[] = {{79, 0, 1, 31.5, 80, 0, 2}, {99, 0, 1, 40, 100, 0, 2}, {0, 99, 0, 31.5, 0, 100, 1},
                      {0, 124, 4, 50, 0, 125, 1}, {0, 99, 3, 31.5, 0, 0, 0}, {0, 124, 2, 50, 0, 0, 0}};
    for (const auto& d : dimensions)
    {
        ok &= TESTPROC_EN2_P11_NA_9_Minimale_Afmetingen(context, norm, d.h, d.b, 0, d.kind, 0, d.D, d.hmin,
                                                        d.bmin, d.error, 1, 0.001);
    }
    return ok;
}
