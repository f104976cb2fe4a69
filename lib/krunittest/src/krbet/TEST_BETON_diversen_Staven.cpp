// The concrete rules' scenarios of reinforcement texts, bundles and bored piles, with the file's own test
// procedures of formula (8.14) for mixed diameters and of the bored-pile reinforcement. The checks of
// texts and bundles compare directly: they write no log line and count nothing.
#include "krbet/TEST_BETON_diversen_Staven.h"

#include "cases.h"
#include "scenario_frame.h"

#include <krbet/bars.h>
#include <krbet/detailing.h>
#include <krlib/krlib.h>
#include <krutl/utl.h>

namespace scenarios::beton_diversen_staven
{
constexpr const char* kSource = "lib/krunittest/src/krbet/TEST_BETON_diversen_Staven.cpp";

bool TESTPROC_EN2_P11_8_9_1_h2_frm_8_14_verschillende_diameters(STR_MVLIB_UNITTEST_CONTEXT* context,
                                                                const double* pDiameters, int nStavenInBundel,
                                                                int eVertDrukStavenOfInOverlap, double rcode,
                                                                double tolerance)
{
    STR_MVLIB_UNITTEST_COUNTER* slot =
        MvLib_UnitTest_GetCounter(context, krunittest::slots::EN2_P11_8_9_1_h2_frm_8_14);
    ++slot->iAantalCalls;
    MvLib_UnitTest_BeginTest(context, "EN2_P11_8_9_1_h2_frm_8_14_verschillende_diameters", 0);
    MvLib_UnitTest_WriteLine(context, "[input]");
    MvLib_UnitTest_LogEnum(context, "int", "var_nStavenInBundel", nStavenInBundel,
                           "i   Aantal staven in de bundel");
    MvLib_UnitTest_LogEnum(context, "enum NEE_JA", "var_eVertDrukStavenOfInOverlap",
                           eVertDrukStavenOfInOverlap,
                           "i   Is er sprake van 'voor verticale drukstaven en voor staven in een "
                           "overlappingslas'? (JA/NEE)");
    const double actual = EN2_P11_8_9_1_h2_frm_8_14_verschillende_diameters(
        pDiameters, nStavenInBundel, static_cast<NEE_JA>(eVertDrukStavenOfInOverlap));
    MvLib_UnitTest_WriteLine(context, "[output]");
    const bool verdict = MvLib_UnitTest_CheckDouble(context, "double", "test_rcode", rcode, actual, tolerance,
                                                    "u Test returncode");
    return CloseRecord(context, verdict, slot);
}

void LogPileDiameter(STR_MVLIB_UNITTEST_CONTEXT* context, double dDiameter)
{
    MvLib_UnitTest_LogDouble(context, "double", "var_Diameter", dDiameter, "i   Paaldiameter [mm]");
}

void LogPileForces(STR_MVLIB_UNITTEST_CONTEXT* context, double dNxd, double dMyd)
{
    MvLib_UnitTest_LogDouble(context, "double", "var_Nxd", dNxd,
                             "i   Aanwezige normaalkracht [N] (druk = neg, trek = pos)");
    MvLib_UnitTest_LogDouble(context, "double", "var_Myd", dMyd, "i   Aanwezig moment [Nmm]");
}

void LogBarDiameter(STR_MVLIB_UNITTEST_CONTEXT* context, double dStaafDiameter)
{
    MvLib_UnitTest_LogDouble(context, "double", "var_StaafDiameter", dStaafDiameter,
                             "i   Diameter wapeningsstaven [mm]");
}

void LogPileChoice(STR_MVLIB_UNITTEST_CONTEXT* context, double dAbenodigd, int eKeuze)
{
    MvLib_UnitTest_LogDouble(context, "double", "var_A_ben", dAbenodigd,
                             "i   A-benodigd op grond van sterkte [mm2]");
    MvLib_UnitTest_LogEnum(
        context, "enum NEE_JA", "var_eKeuzeBoorPaalOngewapendToestaan", eKeuze,
        "i   Keuze boorpaal ongewapend toestaan volgens EN 1992-1-1 art. 9.8.5 (4)en EN 1536 "
        "art. 7.1.5? JA/NEE");
}

bool CheckPileMinimum(STR_MVLIB_UNITTEST_CONTEXT* context, double Amin, double actualAmin, double minDiameter,
                      double actualMinDiameter, int bars, int actualBars, double tolerance)
{
    bool verdict = true;
    verdict &=
        MvLib_UnitTest_CheckDouble(context, "double", "test_Amin_boorpaal", Amin, actualAmin, tolerance,
                                   "u De berekende minimale wapening volgens EN 1992-1-1 art. 9.8.5 "
                                   "(3)[mm2]");
    verdict &= MvLib_UnitTest_CheckDouble(context, "double", "test_MinWapeningsDiameter", minDiameter,
                                          actualMinDiameter, tolerance,
                                          "u De minimaal toe te passen wapeningsdiameter [mm]");
    verdict &= MvLib_UnitTest_CheckEnum(context, "int", "test_Amin_aantal", bars, actualBars,
                                        "u Minimaal aantal toe te passen wapeningsstaven [-]");
    return verdict;
}

bool TESTPROC_KRBET_IsOngewapendToegestaanBijBoorpaal(STR_MVLIB_UNITTEST_CONTEXT* context,
                                                      const NormFnRecord* norm, double dDiameter, double dNxd,
                                                      double dMyd, double dAbenodigd, int eKeuze, int rcode,
                                                      double /*tolerance*/)
{
    STR_MVLIB_UNITTEST_COUNTER* slot =
        MvLib_UnitTest_GetCounter(context, krunittest::slots::KRBET_Handwritten);
    ++slot->iAantalCalls;
    MvLib_UnitTest_BeginTest(context, "KRBET_IsOngewapendToegestaanBijBoorpaal", norm->sNorm);
    MvLib_UnitTest_WriteLine(context, "[input]");
    LogPileDiameter(context, dDiameter);
    LogPileForces(context, dNxd, dMyd);
    LogPileChoice(context, dAbenodigd, eKeuze);
    const double needed = dAbenodigd;
    const NEE_JA actual = KRBET_IsOngewapendToegestaanBijBoorpaal(norm, dDiameter, dNxd, dMyd, &needed,
                                                                  static_cast<NEE_JA>(eKeuze));
    MvLib_UnitTest_WriteLine(context, "[output]");
    const bool verdict = MvLib_UnitTest_CheckEnum(context, "enum NEE_JA", "test_rcode", rcode,
                                                  static_cast<int>(actual), "u Test returncode");
    return CloseRecord(context, verdict, slot);
}

bool TESTPROC_KRBET_BepaalMinimaleWapeningBoorpaalOfOngewapend(STR_MVLIB_UNITTEST_CONTEXT* context,
                                                               const NormFnRecord* norm, double dDiameter,
                                                               double dNxd, double dMyd,
                                                               double dStaafDiameter, double dAbenodigd,
                                                               int eKeuze, int toepassen, double Amin,
                                                               double minDiameter, int bars, double tolerance)
{
    STR_MVLIB_UNITTEST_COUNTER* slot =
        MvLib_UnitTest_GetCounter(context, krunittest::slots::KRBET_Handwritten);
    ++slot->iAantalCalls;
    MvLib_UnitTest_BeginTest(context, "KRBET_BepaalMinimaleWapeningBoorpaalOfOngewapend", norm->sNorm);
    MvLib_UnitTest_WriteLine(context, "[input]");
    LogPileDiameter(context, dDiameter);
    LogPileForces(context, dNxd, dMyd);
    LogBarDiameter(context, dStaafDiameter);
    LogPileChoice(context, dAbenodigd, eKeuze);
    const double needed = dAbenodigd;
    int actualToepassen = 0, actualBars = 0;
    double actualAmin = 0.0, actualMinDiameter = 0.0;
    KRBET_BepaalMinimaleWapeningBoorpaalOfOngewapend(norm, dDiameter, dNxd, dMyd, dStaafDiameter, &needed,
                                                     static_cast<NEE_JA>(eKeuze), &actualToepassen,
                                                     &actualAmin, &actualMinDiameter, &actualBars);
    MvLib_UnitTest_WriteLine(context, "[output]");
    bool verdict =
        MvLib_UnitTest_CheckEnum(context, "enum NEE_JA", "test_eMinWapToepassen", toepassen, actualToepassen,
                                 "u De berekende minimale wapening moet worden toegepast JA/NEE");
    verdict &= CheckPileMinimum(context, Amin, actualAmin, minDiameter, actualMinDiameter, bars, actualBars,
                                tolerance);
    return CloseRecord(context, verdict, slot);
}

bool TESTPROC_KRBET_BepaalMinimaleWapeningBoorpaal(STR_MVLIB_UNITTEST_CONTEXT* context,
                                                   const NormFnRecord* norm, double dDiameter,
                                                   double dStaafDiameter, double Amin, double minDiameter,
                                                   int bars, double tolerance)
{
    STR_MVLIB_UNITTEST_COUNTER* slot =
        MvLib_UnitTest_GetCounter(context, krunittest::slots::KRBET_Handwritten);
    ++slot->iAantalCalls;
    MvLib_UnitTest_BeginTest(context, "KRBET_BepaalMinimaleWapeningBoorpaal", norm->sNorm);
    MvLib_UnitTest_WriteLine(context, "[input]");
    LogPileDiameter(context, dDiameter);
    LogBarDiameter(context, dStaafDiameter);
    int actualBars = 0;
    double actualAmin = 0.0, actualMinDiameter = 0.0;
    KRBET_BepaalMinimaleWapeningBoorpaal(norm, dDiameter, dStaafDiameter, &actualAmin, &actualMinDiameter,
                                         &actualBars);
    MvLib_UnitTest_WriteLine(context, "[output]");
    const bool verdict = CheckPileMinimum(context, Amin, actualAmin, minDiameter, actualMinDiameter, bars,
                                          actualBars, tolerance);
    return CloseRecord(context, verdict, slot);
}

// One bundling case: text B into record B, text A into record A, and the expected record, A with the four
// integers of its two groups.
void TEST_BETON_diversen_BundelInvoer(double width, const char* textA, const char* textB, WapComb* a,
                                      WapComb* b, WapComb* expected, int group1Bundle, int group1Kind,
                                      int group2Bundle, int group2Kind)
{
    KRBET_wapstr2WapComb(textB, 2, width, 0.0, b);
    KRBET_wapstr2WapComb(textA, 2, width, 0.0, a);
    *expected = *a;
    expected->groep[0].nBundel = group1Bundle;
    expected->groep[0].eBundelSoort = group1Kind;
    expected->groep[1].nBundel = group2Bundle;
    expected->groep[1].eBundelSoort = group2Kind;
}

BOOL TEST_BETON_diversen_ControleerBundel(STR_MVLIB_UNITTEST_CONTEXT*, WapComb* a, const WapComb* b,
                                          int first, int second, int third, int fourth, double width,
                                          const WapComb* expected, int expectedFlag)
{
    BOOL verdict = 1;
    int flag = 0;
    KRBET_wap_bundel(a, b, 0, 0, first, second, third, static_cast<NEE_JA>(fourth), width, 8.0, 20.0, 50.0,
                     50.0, &flag);
    if (flag != expectedFlag)
    {
        verdict = 0;
    }
    if (KRBET_IsWapCombGelijk(a, expected) == 0)
    {
        verdict = 0;
    }
    return verdict;
}

BOOL TEST_BETON_diversen_ControleerOptelling(STR_MVLIB_UNITTEST_CONTEXT*, const char* textA,
                                             const char* textB, const char* textSum)
{
    WapComb a{}, b{}, sum{}, expected{};
    KRBET_wapstr2WapComb(textA, 2, 1000.0, 0.0, &a);
    KRBET_wapstr2WapComb(textB, 2, 1000.0, 0.0, &b);
    KRBET_add_wapcomb2WapComb(&a, &b, 1000.0, &sum);
    KRBET_wapstr2WapComb(textSum, 2, 1000.0, 0.0, &expected);
    return KRBET_IsWapCombGelijk(&sum, &expected) != 0 ? 1 : 0;
}

BOOL TEST_BETON_diversen_ControleerStr2Diam(int result, int expectedResult, double area, double expectedArea,
                                            double spacing, double expectedSpacing)
{
    const BOOL bRet = result == expectedResult && KRUTL_dTestEqualRel(expectedArea, area, kTolerance) &&
                              KRUTL_dTestEqualRel(expectedSpacing, spacing, kTolerance)
                          ? 1
                          : 0;
    if (bRet != 1)
    {
        MV_WarningAutoTest("bRet == TRUE", kSource, __LINE__, "TT_ASSERT");
    }
    return bRet;
}

BOOL TEST_BETON_diversen_ControleerStaaf(const StaafGroep* groups, int /*capacity*/, int index, double bars,
                                         double diameter, double bundle, int kind)
{
    const StaafGroep& g = groups[index];
    const BOOL bRet = KRUTL_dTestEqualRel(diameter, g.dDiameter, kTolerance) &&
                              KRUTL_dTestEqualRel(bars, g.dAantal, kTolerance) &&
                              KRUTL_dTestEqualRel(bundle, g.dBundel, kTolerance) &&
                              KRUTL_dTestEqualRel(static_cast<double>(kind), g.dBundelSoort, kTolerance)
                          ? 1
                          : 0;
    if (bRet != 1)
    {
        MV_WarningAutoTest("bRet == TRUE", kSource, __LINE__, "TT_ASSERT");
    }
    return bRet;
}
} // namespace scenarios::beton_diversen_staven

BOOL TEST_BETON_diversen_Bundels(STR_MVLIB_UNITTEST_CONTEXT* context, NormFnRecord*)
{
    using namespace scenarios;
    using namespace scenarios::beton_diversen_staven;
    struct Mixed
    {
        double diameters[3];
        int bars;
        double phiN;
    };
    static constexpr Mixed mixed[] = {{{10, 10, 10}, 3, 17.320508075688775},
                                      {{10, 16, 10}, 2, 18.867962264113206}};
    bool ok = true;
    for (const Mixed& c : mixed)
        ok &= TESTPROC_EN2_P11_8_9_1_h2_frm_8_14_verschillende_diameters(context, c.diameters, c.bars, 0,
                                                                         c.phiN, kTolerance);
    return ok;
}

BOOL TEST_BETON_diversen_Boorpaal(STR_MVLIB_UNITTEST_CONTEXT* context, NormFnRecord* norm)
{
    using namespace scenarios;
    using namespace scenarios::beton_diversen_staven;
    // the forces on a pile of diameter 500 with the area needed by strength, and whether it may stay
    // unreinforced (unreinforced piles allowed)
    struct Load
    {
        double Nxd, Myd, needed;
        int unreinforced;
    };
    static constexpr Load loads[] = {
        {-40000, 0, 0, 1}, {-40000, 10000000, 0, 0}, {-40000, 0, 100, 0}, {40000, 0, 0, 0}, {0, 0, 0, 0}};
    const SHORT code = NormCode(norm);
    if (code == NORM_NEN)
        return 1;
    // the minimum area of a pile of 500 with bars of 16
    const double Amin = code == NORM_EC_NL ? 589.0 : IsEurocodeNorm(code) ? 981.7 : 0.0;
    const double dmin = KRLIB_GetNormBeton() == NORM_EC_NL ? 12 : 16;
    bool ok = true;
    for (const Load& c : loads)
        ok &= TESTPROC_KRBET_IsOngewapendToegestaanBijBoorpaal(context, norm, 500, c.Nxd, c.Myd, c.needed, 1,
                                                               c.unreinforced, kTolerance);
    // an unreinforced pile needs no minimum, a reinforced one eight bars
    for (const Load& c : loads)
    {
        const bool minimum = c.unreinforced == 0;
        ok &= TESTPROC_KRBET_BepaalMinimaleWapeningBoorpaalOfOngewapend(
            context, norm, 500, c.Nxd, c.Myd, 16, c.needed, 1, minimum ? 1 : 0, minimum ? Amin : 0,
            minimum ? dmin : 0, minimum ? 8 : 0, kTolerance);
    }
    ok &= TESTPROC_KRBET_BepaalMinimaleWapeningBoorpaal(context, norm, 500, 16, Amin, dmin, 8, kTolerance);
    ok &= TESTPROC_KRBET_BepaalMinimaleLengteKopWapeningBoorpaal(context, 2.0, kTolerance);
    return ok;
}

BOOL TEST_BETON_diversen_FictieveDiameter(STR_MVLIB_UNITTEST_CONTEXT* context, NormFnRecord* norm)
{
    using namespace scenarios;
    using namespace scenarios::beton_diversen_staven;
    // two texts bundled in a width: the four integers of the groups of the expected record, the first and
    // fourth arguments of the bundling and its flag
    struct Bundling
    {
        double width;
        const char* textA;
        const char* textB;
        int groups[4];
        int first, fourth, flag;
    };
    static constexpr Bundling bundlings[] = {{300, "6x12", "3x12", {2, 1, 0, 0}, 1, 0, 0},
                                             {300, "2x16+4x12", "3x12", {1, 1, 1, 1}, 1, 0, 0},
                                             {250, "1x16+3x12", "3x12", {1, 1, 0, 0}, 1, 1, 0},
                                             {250, "3x12+1x16", "3x12", {0, 0, 1, 1}, 1, 1, 0},
                                             {300, "6x12", "3x12", {2, 1, 0, 0}, 2, 0, 0},
                                             {300, "2x16+4x12", "1x16+1x12", {1, 1, 1, 1}, 2, 0, 0},
                                             {300, "2x16+6x12", "1x16+3x12", {1, 1, 3, 1}, 2, 0, 1},
                                             {300, "3x12+3x16", "3x16", {0, 0, 0, 0}, 2, 0, 1},
                                             {300, "3x12+3x16", "3x16", {2, 1, 0, 0}, 2, 1, 0},
                                             {300, "3x12+3x16", "3x12", {0, 0, 2, 1}, 2, 1, 0},
                                             {310, "6x12+2x16", "3x12+1x16", {3, 1, 1, 1}, 2, 1, 0},
                                             {500, "5x12+5x16", "5x12", {0, 0, 3, 1}, 2, 1, 0},
                                             {500, "5x16+5x12", "5x12", {3, 1, 0, 0}, 2, 1, 0}};
    bool ok = true;
    for (const Bundle& c : kBundles)
        ok &= TESTPROC_KRBET_BepaalFictieveKenmiddellijnBijBundels(context, norm, c.phi, c.bars, c.lap,
                                                                   c.phiN, kTolerance);
    if (KRLIB_GetNormBeton() != NORM_EC_NL)
        return ok;
    WapComb a{}, b{}, expected{};
    for (const Bundling& c : bundlings)
    {
        TEST_BETON_diversen_BundelInvoer(c.width, c.textA, c.textB, &a, &b, &expected, c.groups[0],
                                         c.groups[1], c.groups[2], c.groups[3]);
        ok &= TEST_BETON_diversen_ControleerBundel(context, &a, &b, c.first, 0, 0, c.fourth, c.width,
                                                   &expected, c.flag) != 0;
    }
    return ok;
}

BOOL TEST_BETON_diversen_WapCombOptellen(STR_MVLIB_UNITTEST_CONTEXT* context, NormFnRecord*)
{
    using namespace scenarios;
    using namespace scenarios::beton_diversen_staven;
    bool ok = true;
    for (const BarSum& s : kBarSums)
        ok &= TEST_BETON_diversen_ControleerOptelling(context, s.first, s.second, s.sum) != 0;
    return ok;
}

BOOL TEST_BETON_diversen_Str2Diam(STR_MVLIB_UNITTEST_CONTEXT*, NormFnRecord*)
{
    using namespace scenarios::beton_diversen_staven;
    struct Group
    {
        double diameter, bars, bundle;
        int kind;
    };
    // a text of a reinforcement type read at a width of 200: the result, area, spacing and groups expected
    struct Text
    {
        const char* text;
        int type, result;
        double area, spacing;
        int groups;
        Group group[2];
    };
    static constexpr Text texts[] = {
        {"aaptest", 2, 0, 0, 0, 0, {}},
        {"5+16", 2, 0, 0, 0, 0, {}},
        {"0*5", 2, 1, 0, 0, 1, {{5, 0, 0, 0}}},
        {"6*0", 2, 1, 0, 0, 1, {{0, 6, 0, 0}}},
        {"5x16", 2, 1, 1005.3, 0, 1, {{16, 5, 0, 0}}},
        {"2x16 (2B) + 3x20 (4B)", 2, 2, 1345, 0, 2, {{16, 2, 2, 1}, {20, 3, 4, 1}}},
        {"2x16 (1B) + 3x20 (1B)", 2, 2, 1345, 0, 2, {{16, 2, 1, 1}, {20, 3, 1, 1}}},
        {"2x16 (1BV) + 3x20 (1BV)", 2, 2, 1345, 0, 2, {{16, 2, 1, 2}, {20, 3, 1, 2}}},
        {"8-250", 3, 1, 40.2, 250, 1, {{8, 0.8, 0, 0}}},
        {"8-250 + 10-150", 3, 2, 144.9, 0, 2, {{8, 0.8, 0, 0}, {10, 1.3333333333333333, 0, 0}}},
        {"201", 6, -1, 201, 0, 1, {{0, 0, 0, 0}}},
    };
    StaafGroep groups[10] = {};
    bool ok = true;
    for (const Text& t : texts)
    {
        double area = 0.0, spacing = 0.0;
        const int result = KRBET_str2diam(t.text, t.type, 200.0, groups, 10, 0.0, &area, &spacing);
        ok &= TEST_BETON_diversen_ControleerStr2Diam(result, t.result, area, t.area, spacing, t.spacing) != 0;
        for (int i = 0; i < t.groups; ++i)
        {
            const Group& g = t.group[i];
            ok &=
                TEST_BETON_diversen_ControleerStaaf(groups, 10, i, g.bars, g.diameter, g.bundle, g.kind) != 0;
        }
    }
    return ok;
}
