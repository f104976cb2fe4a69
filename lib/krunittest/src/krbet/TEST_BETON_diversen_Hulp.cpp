// The concrete rules' scenarios of the small functions, with the file's own test procedure of the bar
// area, which logs its cases and counts none.
#include "krbet/TEST_BETON_diversen_Hulp.h"

#include "cases.h"
#include "scenario_frame.h"

#include <krbet/bars.h>
#include <krlib/krlib.h>

namespace scenarios::beton_diversen_hulp
{
constexpr const char* kSource = "lib/krunittest/src/krbet/TEST_BETON_diversen_Hulp.cpp";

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
} // namespace scenarios::beton_diversen_hulp

BOOL TEST_BETON_diversen_Hulpfuncties(STR_MVLIB_UNITTEST_CONTEXT* context)
{
    using namespace scenarios;
    using namespace scenarios::beton_diversen_hulp;
    struct Direction
    {
        double moment;
        int direction;
    };
    static constexpr Direction directions[] = {{1.1, 0}, {0.0, 1}, {-1.1, 1}};
    struct Whole
    {
        double number;
        bool whole;
    };
    static constexpr Whole wholes[] = {{11.0, true}, {11.01, false}, {11.00009, true}};
    // the steel kinds of the older code, then of the Eurocode's codes (-1 and 10 none, 0 to 9 valid)
    struct SteelKind
    {
        int kind;
        bool valid;
    };
    static constexpr SteelKind older[] = {{-1, false}, {0, true}, {1, true}, {3, true}, {2, true},
                                          {5, true},   {6, true}, {4, true}, {7, true}, {8, false}};
    // the value at a strain between (-2, -200) and (4, 400)
    struct Strain
    {
        double eps, value;
    };
    static constexpr Strain strains[] = {{0, 0}, {-2, -200}, {2, 200}, {4, 400}};
    struct Error
    {
        int error, message;
    };
    static constexpr Error errors[] = {{-2, 53}, {-1, 53}, {0, -1}, {1, 10}, {2, 11},   {3, 12},
                                       {4, 13},  {5, 53},  {6, 53}, {7, 53}, {255, 53}, {256, -1}};
    bool ok = true;
    for (const Direction& c : directions)
        ok &= TESTPROC_KRBET_BepBuigrichting(context, c.moment, c.direction, kTolerance);
    for (const Whole& c : wholes)
        ok &= TESTPROC_KRBET_IsGeheelAantal(context, c.number, c.whole, kTolerance);
    ok &= TESTPROC_KRBET_CountBetonStaalOmschrijvingen(context, NORM_NEN, 7);
    ok &= TESTPROC_KRBET_CountBetonStaalOmschrijvingen(context, NORM_EC_NL, 10);
    ok &= TESTPROC_KRBET_CountBetonStaalOmschrijvingen(context, NORM_EC_B, 10);
    ok &= TESTPROC_KRBET_CountBetonStaalOmschrijvingen(context, NORM_EC_CEN, 10);
    for (const SteelKind& s : older)
        ok &= TESTPROC_KRBET_ControleerTypeWapeningsstaal(context, NORM_NEN, s.kind, s.valid);
    ok &= TESTPROC_KRBET_ControleerTypeWapeningsstaal(context, NORM_EC_NL, -1, false);
    for (int steel = 0; steel <= 9; ++steel)
        ok &= TESTPROC_KRBET_ControleerTypeWapeningsstaal(context, NORM_EC_NL, steel, true);
    ok &= TESTPROC_KRBET_ControleerTypeWapeningsstaal(context, NORM_EC_NL, 10, false);
    for (const Strain& c : strains)
        ok &= TESTPROC_KRBET_FindEps(context, c.eps, -200, -2, 400, 4, c.value, kTolerance);
    for (const Error& e : errors)
        ok &= TESTPROC_KRBET_ConvertDwkError2BetonMelding(context, e.error, e.message);
    return ok;
}

BOOL TEST_BETON_diversen_Oppervlak(STR_MVLIB_UNITTEST_CONTEXT* context, NormFnRecord* norm)
{
    using namespace scenarios;
    // a moment and the side of the reinforcement, the moment forced to its sign
    struct Moment
    {
        double moment;
        int side;
        double forced;
    };
    static constexpr Moment moments[] = {{1000000, 1, 1000000}, {-1000000, 1, -1000000},
                                         {1000000, 0, 1000000}, {-1000000, 0, -1000000},
                                         {0.0, 1, 1},           {-0.0, 1, 1},
                                         {0.0, 0, -1},          {-0.0, 0, -1}};
    bool ok = true;
    ok &= TESTPROC_KRBET_WapOpp(context, 10, 78.53981633974483, kTolerance);
    // a round (1) and a rectangular (0) shape of 10 by 5
    ok &= TESTPROC_KRBET_Opp(context, 1, 10, 5, 78.53981633974483, kTolerance);
    ok &= TESTPROC_KRBET_Opp(context, 0, 10, 5, 50, kTolerance);
    ok &= TESTPROC_KRBET_Trgh(context, 1, 10, 5, 490.8738521234052, kTolerance);
    ok &= TESTPROC_KRBET_Trgh(context, 0, 10, 5, 104.16666666666667, kTolerance);
    for (const Moment& c : moments)
        ok &= TESTPROC_KRBET_Forceer_Momentrichting(context, c.moment, c.side, c.forced, kTolerance);
    if (NormCode(norm) != NORM_NEN)
        ok &= TESTPROC_KRBET_GetDefaultTheta(context, norm->sNorm, 21.8, kTolerance);
    return ok;
}

BOOL TEST_BETON_diversen_Betonkwaliteit(STR_MVLIB_UNITTEST_CONTEXT* context, NormFnRecord* norm)
{
    using namespace scenarios;
    using namespace scenarios::beton_diversen_hulp;
    struct HighStrength
    {
        double fck;
        int high;
    };
    static constexpr HighStrength highStrength[] = {{25, 0}, {50, 0}, {51, 1}, {120, 1}};
    const SHORT kept = norm->sNorm;
    bool ok = true;
    for (SHORT code : {NORM_EC_NL, NORM_EC_B, NORM_EC_CEN})
    {
        norm->sNorm = code;
        for (const StrengthClassText& c : kStrengthClassTexts)
            ok &= TESTPROC_KRBET_Str2Betonkwaliteit(context, norm, c.text, c.first, c.second, c.rcode,
                                                    kTolerance);
    }
    for (SHORT code : {NORM_EC_NL, NORM_EC_B, NORM_EC_CEN})
    {
        norm->sNorm = code;
        for (const HighStrength& c : highStrength)
            ok &= TESTPROC_EN2_P11_IsHogeSterkteBeton(context, norm, c.fck, c.high, kTolerance);
    }
    norm->sNorm = kept;
    return ok;
}

BOOL TEST_BETON_diversen_Staalsoort(STR_MVLIB_UNITTEST_CONTEXT* context, NormFnRecord* norm)
{
    using namespace scenarios;
    using namespace scenarios::beton_diversen_hulp;
    struct Ribbed
    {
        double quality;
        bool ribbed;
    };
    static constexpr Ribbed ribbed[] = {{220, false}, {400, true}, {500, true}, {600, true}};
    // a steel quality and the FeB 500 code, the kind expected when the library runs the older code
    struct Kind
    {
        double quality;
        int code, kind;
    };
    static constexpr Kind kinds[] = {{220, 0, 1}, {400, 0, 2}, {500, 0, 6}, {500, 1, 4},
                                     {500, 2, 6}, {500, 3, 5}, {500, 4, 1}, {600, 0, 6}};
    struct BarArea
    {
        double diameter;
        int type;
        double area;
    };
    static constexpr BarArea barAreas[] = {
        {10, 1, 78.53981633974483}, {8, 4, 50.27}, {15.7, 5, 150}, {7.5, 6, 29}};
    struct BarType
    {
        double quality;
        int type;
    };
    static constexpr BarType barTypes[] = {{220, 1}, {240, 2}, {1000, 2}};
    struct Prestressing
    {
        const char* grade;
        const char* letter;
        BOOL indented;
        int kind;
    };
    static constexpr Prestressing prestressing[] = {
        {"Y1570C-9.4-I", "C", 0, 3}, {"Y1570C-9.4-I", "C", 1, 4}, {"Y1860S3-6.5", "S", 0, 6},
        {"Y1860S3-6.5", "S", 1, 6},  {"Y1860S7-11.0", "S", 0, 5}, {"Y1860S7-11.0", "S", 1, 5},
        {"Y1030H-40R", "H", 0, 1},   {"Y1030H-40R", "H", 1, 2},   {"", "", 1, 0}};
    const SHORT kept = norm->sNorm;
    bool ok = true;
    for (SHORT code : {NORM_EC_NL, NORM_EC_B, NORM_EC_CEN})
    {
        norm->sNorm = code;
        ok &= TESTPROC_KRBET_Bepaal_Emodulus_BetonStaal(context, norm, 200000, kTolerance);
        for (const Ribbed& c : ribbed)
            ok &= TESTPROC_KRBET_IsGeribd(context, c.quality, c.ribbed, kTolerance);
        // the code the library was started with, not the one written into the record
        const SHORT started = KRLIB_GetNormBeton();
        for (const Kind& k : kinds)
            ok &= TESTPROC_KRBET_BepStaalSoort(context, norm, k.quality, k.code,
                                               started == NORM_NEN ? k.kind : 0, kTolerance);
        for (const BarArea& c : barAreas)
            ok &= TESTPROC_KRBET_Bepaal_Staaf_Oppervlak(context, c.diameter, c.type, 0, 0.0, c.area,
                                                        kTolerance);
        for (const BarType& c : barTypes)
            ok &= TESTPROC_KRBET_BepWapStaafTypeUitKwaliteit(context, c.quality, c.type, kTolerance);
    }
    for (const Prestressing& p : prestressing)
        ok &= TESTPROC_KRBET_BepaalWapStaafType_Uit_TypenaamEnIndented(context, p.grade, p.letter, p.indented,
                                                                       p.kind);
    norm->sNorm = kept;
    return ok;
}

BOOL TEST_BETON_diversen_EigenBetonStaal(STR_MVLIB_UNITTEST_CONTEXT* context, NormFnRecord* norm)
{
    using namespace scenarios;
    using namespace scenarios::beton_diversen_hulp;
    if (NormCode(norm) == NORM_NEN)
        return 1;
    bool ok = true;
    for (int steel = 0; steel <= 9; ++steel)
    {
        // The record logs the number; the answer is compared here.
        ok &= TESTPROC_KRBET_IsEigenBetonStaal(context, norm, steel);
        const BOOL bRet = KRBET_IsEigenBetonStaal(steel) == (steel == 9 ? TRUE : FALSE) ? 1 : 0;
        if (bRet != 1)
            MV_WarningAutoTest("bRet == TRUE", kSource, __LINE__, "TT_ASSERT");
        ok &= bRet != 0;
    }
    return ok;
}

BOOL TEST_BETON_diversen_EN1536(STR_MVLIB_UNITTEST_CONTEXT* context, NormFnRecord* norm)
{
    // unreinforced pile allowed, compression only, whether it may be unreinforced
    struct Pile
    {
        int allowed, compressionOnly, unreinforced;
    };
    static constexpr Pile piles[] = {{0, 0, 0}, {0, 1, 0}, {1, 0, 0}, {1, 1, 1}};
    bool ok = true;
    for (const Pile& p : piles)
        ok &= TESTPROC_EN1536_7_1_5(context, norm, p.allowed, p.compressionOnly, p.unreinforced);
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
