// The concrete rules' scenarios of the small functions, with the file's own test procedure of the bar
// area, which logs its cases and counts none.
#include "krbet/TEST_BETON_diversen_Hulp.h"

#include <krbet/bars.h>
#include <krfrmlib/meldingen.h>
#include <krlib/krlib.h>
#include <krunittest/wrappers.h>

// The file's own helpers (named: the sources are compiled together).
namespace diversen_hulp
{
const char kSource[] = "lib/krunittest/src/krbet/TEST_BETON_diversen_Hulp.cpp";

bool TESTPROC_KRBET_Bepaal_Staaf_Oppervlak(STR_MVLIB_UNITTEST_CONTEXT* context, double dDiameter, int eType,
                                           int iReserve, double dOpp, double rcode, double tolerance)
{
    MvLib_UnitTest_BeginTest(context, "KRBET_Bepaal_Staaf_Oppervlak", 0);
    MvLib_UnitTest_WriteLine(context, "[input]");
    MvLib_UnitTest_LogDouble(context, "double", "var_diam", dDiameter, "i     diameter staaf");
    MvLib_UnitTest_LogEnum(context, "enum type_wapeningstaven", "var_type", eType, "i     type staaf");
    MvLib_UnitTest_LogDouble(context, "double", "var_opp", dOpp,
                             "i     default oppervlakte staaf (0.0 indien oppervlakte berekend moet worden)");
    const double area =
        KRBET_Bepaal_Staaf_Oppervlak(dDiameter, static_cast<type_wapeningstaven>(eType), iReserve, dOpp);
    MvLib_UnitTest_WriteLine(context, "[output]");
    const bool verdict = MvLib_UnitTest_CheckDouble(context, "double", "test_rcode", rcode, area, tolerance,
                                                    "u Test returncode");
    return MvLib_UnitTest_LogTestResult(context, verdict);
}
} // namespace diversen_hulp

BOOL TEST_BETON_diversen_Hulpfuncties(STR_MVLIB_UNITTEST_CONTEXT* context)
{
    BOOL ok = 1;
    ok &= TESTPROC_KRBET_BepBuigrichting(context, 1.1, 0, 0.001);
    ok &= TESTPROC_KRBET_BepBuigrichting(context, 0.0, 1, 0.001);
    ok &= TESTPROC_KRBET_BepBuigrichting(context, -1.1, 1, 0.001);
    ok &= TESTPROC_KRBET_IsGeheelAantal(context, 11.0, true, 0.001);
    ok &= TESTPROC_KRBET_IsGeheelAantal(context, 11.01, false, 0.001);
    ok &= TESTPROC_KRBET_IsGeheelAantal(context, 11.00009, true, 0.001);
    ok &= TESTPROC_KRBET_CountBetonStaalOmschrijvingen(context, 1, 7);
    ok &= TESTPROC_KRBET_CountBetonStaalOmschrijvingen(context, 2, 10);
    ok &= TESTPROC_KRBET_CountBetonStaalOmschrijvingen(context, 3, 10);
    ok &= TESTPROC_KRBET_CountBetonStaalOmschrijvingen(context, 4, 10);
    const int older[][2] = {{-1, 0}, {0, 1}, {1, 1}, {3, 1}, {2, 1}, {5, 1}, {6, 1}, {4, 1}, {7, 1}, {8, 0}};
    for (const auto& s : older)
    {
        ok &= TESTPROC_KRBET_ControleerTypeWapeningsstaal(context, 1, s[0], s[1] != 0);
    }
    ok &= TESTPROC_KRBET_ControleerTypeWapeningsstaal(context, 2, -1, false);
    for (int steel = 0; steel <= 9; ++steel)
    {
        ok &= TESTPROC_KRBET_ControleerTypeWapeningsstaal(context, 2, steel, true);
    }
    ok &= TESTPROC_KRBET_ControleerTypeWapeningsstaal(context, 2, 10, false);
    ok &= TESTPROC_KRBET_FindEps(context, 0, -200, -2, 400, 4, 0, 0.001);
    ok &= TESTPROC_KRBET_FindEps(context, -2, -200, -2, 400, 4, -200, 0.001);
    ok &= TESTPROC_KRBET_FindEps(context, 2, -200, -2, 400, 4, 200, 0.001);
    ok &= TESTPROC_KRBET_FindEps(context, 4, -200, -2, 400, 4, 400, 0.001);
    const int errors[][2] = {{-2, 53}, {-1, 53}, {0, -1}, {1, 10}, {2, 11},   {3, 12},
                             {4, 13},  {5, 53},  {6, 53}, {7, 53}, {255, 53}, {256, -1}};
    for (const auto& e : errors)
    {
        ok &= TESTPROC_KRBET_ConvertDwkError2BetonMelding(context, e[0], e[1]);
    }
    return ok;
}

BOOL TEST_BETON_diversen_Oppervlak(STR_MVLIB_UNITTEST_CONTEXT* context, NormFnRecord* norm)
{
    BOOL ok = 1;
    ok &= TESTPROC_KRBET_WapOpp(context, 10, 78.53981633974483, 0.001);
    ok &= TESTPROC_KRBET_Opp(context, 1, 10, 5, 78.53981633974483, 0.001);
    ok &= TESTPROC_KRBET_Opp(context, 0, 10, 5, 50, 0.001);
    ok &= TESTPROC_KRBET_Trgh(context, 1, 10, 5, 490.8738521234052, 0.001);
    ok &= TESTPROC_KRBET_Trgh(context, 0, 10, 5, 104.16666666666667, 0.001);
    ok &= TESTPROC_KRBET_Forceer_Momentrichting(context, 1000000, 1, 1000000, 0.001);
    ok &= TESTPROC_KRBET_Forceer_Momentrichting(context, -1000000, 1, -1000000, 0.001);
    ok &= TESTPROC_KRBET_Forceer_Momentrichting(context, 1000000, 0, 1000000, 0.001);
    ok &= TESTPROC_KRBET_Forceer_Momentrichting(context, -1000000, 0, -1000000, 0.001);
    ok &= TESTPROC_KRBET_Forceer_Momentrichting(context, 0.0, 1, 1, 0.001);
    ok &= TESTPROC_KRBET_Forceer_Momentrichting(context, -0.0, 1, 1, 0.001);
    ok &= TESTPROC_KRBET_Forceer_Momentrichting(context, 0.0, 0, -1, 0.001);
    ok &= TESTPROC_KRBET_Forceer_Momentrichting(context, -0.0, 0, -1, 0.001);
    if (norm->sNorm != 1)
    {
        ok &= TESTPROC_KRBET_GetDefaultTheta(context, norm->sNorm, 21.8, 0.001);
    }
    return ok;
}

BOOL TEST_BETON_diversen_Betonkwaliteit(STR_MVLIB_UNITTEST_CONTEXT* context, NormFnRecord* norm)
{
    const SHORT kept = norm->sNorm;
    BOOL ok = 1;
    const struct
    {
        const char* text;
        double first, second;
        int rcode;
    } classes[] = {{"C5/10", 5, 10, 1},    {"C25/30", 25, 30, 1},   {"C25/35", 25, 35, 1},
                   {"C60/70", 60, 70, 1},  {"C90/105", 90, 105, 1}, {"C200/255", 200, 255, 1},
                   {"LC30/33", 30, 33, 1}, {"LC80/88", 80, 88, 1},  {"B25", 0, 0, 0},
                   {"25", 0, 0, 0},        {"C25x35", 25, 35, 1},   {"S25/35", 0, 0, 0},
                   {"B25/35", 0, 0, 0}};
    for (SHORT code : {2, 3, 4})
    {
        norm->sNorm = code;
        for (const auto& c : classes)
        {
            ok &= TESTPROC_KRBET_Str2Betonkwaliteit(context, norm, c.text, c.first, c.second, c.rcode, 0.001);
        }
    }
    for (SHORT code : {2, 3, 4})
    {
        norm->sNorm = code;
        ok &= TESTPROC_EN2_P11_IsHogeSterkteBeton(context, norm, 25, 0, 0.001);
        ok &= TESTPROC_EN2_P11_IsHogeSterkteBeton(context, norm, 50, 0, 0.001);
        ok &= TESTPROC_EN2_P11_IsHogeSterkteBeton(context, norm, 51, 1, 0.001);
        ok &= TESTPROC_EN2_P11_IsHogeSterkteBeton(context, norm, 120, 1, 0.001);
    }
    norm->sNorm = kept;
    return ok;
}

BOOL TEST_BETON_diversen_Staalsoort(STR_MVLIB_UNITTEST_CONTEXT* context, NormFnRecord* norm)
{
    using namespace diversen_hulp;
    const SHORT kept = norm->sNorm;
    BOOL ok = 1;
    const double kinds[][3] = {{220, 0, 1}, {400, 0, 2}, {500, 0, 6}, {500, 1, 4},
                               {500, 2, 6}, {500, 3, 5}, {500, 4, 1}, {600, 0, 6}};
    for (SHORT code : {2, 3, 4})
    {
        norm->sNorm = code;
        ok &= TESTPROC_KRBET_Bepaal_Emodulus_BetonStaal(context, norm, 200000, 0.001);
        ok &= TESTPROC_KRBET_IsGeribd(context, 220, false, 0.001);
        ok &= TESTPROC_KRBET_IsGeribd(context, 400, true, 0.001);
        ok &= TESTPROC_KRBET_IsGeribd(context, 500, true, 0.001);
        ok &= TESTPROC_KRBET_IsGeribd(context, 600, true, 0.001);
        const SHORT started = KRLIB_GetNormBeton();
        for (const auto& k : kinds)
        {
            ok &= TESTPROC_KRBET_BepStaalSoort(context, norm, k[0], static_cast<int>(k[1]),
                                               started == 1 ? static_cast<int>(k[2]) : 0, 0.001);
        }
        ok &= TESTPROC_KRBET_Bepaal_Staaf_Oppervlak(context, 10, 1, 0, 0.0, 78.53981633974483, 0.001);
        ok &= TESTPROC_KRBET_Bepaal_Staaf_Oppervlak(context, 8, 4, 0, 0.0, 50.27, 0.001);
        ok &= TESTPROC_KRBET_Bepaal_Staaf_Oppervlak(context, 15.7, 5, 0, 0.0, 150, 0.001);
        ok &= TESTPROC_KRBET_Bepaal_Staaf_Oppervlak(context, 7.5, 6, 0, 0.0, 29, 0.001);
        ok &= TESTPROC_KRBET_BepWapStaafTypeUitKwaliteit(context, 220, 1, 0.001);
        ok &= TESTPROC_KRBET_BepWapStaafTypeUitKwaliteit(context, 240, 2, 0.001);
        ok &= TESTPROC_KRBET_BepWapStaafTypeUitKwaliteit(context, 1000, 2, 0.001);
    }
    const struct
    {
        const char* grade;
        const char* letter;
        BOOL indented;
        int kind;
    } prestressing[] = {{"Y1570C-9.4-I", "C", 0, 3}, {"Y1570C-9.4-I", "C", 1, 4}, {"Y1860S3-6.5", "S", 0, 6},
                        {"Y1860S3-6.5", "S", 1, 6},  {"Y1860S7-11.0", "S", 0, 5}, {"Y1860S7-11.0", "S", 1, 5},
                        {"Y1030H-40R", "H", 0, 1},   {"Y1030H-40R", "H", 1, 2},   {"", "", 1, 0}};
    for (const auto& p : prestressing)
    {
        ok &= TESTPROC_KRBET_BepaalWapStaafType_Uit_TypenaamEnIndented(context, p.grade, p.letter, p.indented,
                                                                       p.kind);
    }
    norm->sNorm = kept;
    return ok;
}

BOOL TEST_BETON_diversen_EigenBetonStaal(STR_MVLIB_UNITTEST_CONTEXT* context, NormFnRecord* norm)
{
    using namespace diversen_hulp;
    if (norm->sNorm == 1)
    {
        return 1;
    }
    BOOL ok = 1;
    for (int steel = 0; steel <= 9; ++steel)
    {
        // The record logs the number; the answer is compared here.
        ok &= TESTPROC_KRBET_IsEigenBetonStaal(context, norm, steel);
        const BOOL bRet = KRBET_IsEigenBetonStaal(steel) == (steel == 9 ? TRUE : FALSE) ? 1 : 0;
        if (bRet != 1)
        {
            MV_WarningAutoTest("bRet == TRUE", kSource, __LINE__, "TT_ASSERT");
        }
        ok &= bRet;
    }
    return ok;
}

BOOL TEST_BETON_diversen_EN1536(STR_MVLIB_UNITTEST_CONTEXT* context, NormFnRecord* norm)
{
    BOOL ok = 1;
    ok &= TESTPROC_EN1536_7_1_5(context, norm, 0, 0, 0);
    ok &= TESTPROC_EN1536_7_1_5(context, norm, 0, 1, 0);
    ok &= TESTPROC_EN1536_7_1_5(context, norm, 1, 0, 0);
    ok &= TESTPROC_EN1536_7_1_5(context, norm, 1, 1, 1);
    return ok;
}

BOOL TEST_BETON_diversen_Staalkwaliteit(STR_MVLIB_UNITTEST_CONTEXT*, NormFnRecord*)
{
    return 1;
}

BOOL TEST_BETON_diversen_NormLus(STR_MVLIB_UNITTEST_CONTEXT*, NormFnRecord*)
{
    return 1;
}
