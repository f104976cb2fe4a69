// The profile library's hand-written test procedures: the type's family name, the picture file of a
// profile, the type of a name and the normal form of a name. They write the record of a generated one and
// count on slot 0 of the library.
#include "krprf_suite.h"

#include <krlib/morvatest.h>
#include <krprf/database.h>
#include <krprf/profiel.h>
#include <krprf/profielnaam.h>
#include <krprf/profieltypen.h>

#include <cstdlib>
#include <cstring>

namespace krprf_suite
{
STR_MVLIB_UNITTEST_COUNTER* Slot(STR_MVLIB_UNITTEST_CONTEXT* context, krunittest::CounterSlot slot)
{
    return MvLib_UnitTest_GetCounter(context, slot);
}

ProfielExtra EmptyExtra()
{
    ProfielExtra extra;
    std::memset(&extra, 0, sizeof extra);
    extra.nType = -1;
    return extra;
}

bool HasSigmabeam()
{
    return KRPRF_IsMDBmetSigmabeam() == 1;
}

bool TESTPROC_KRPRF_BepaalProfielNaamUitType(STR_MVLIB_UNITTEST_CONTEXT* context, SHORT ePrfType,
                                             CString strProfielType)
{
    STR_MVLIB_UNITTEST_COUNTER* slot = Slot(context);
    ++slot->iAantalCalls;
    MvLib_UnitTest_BeginTest(context, "KRPRF_BepaalProfielNaamUitType", 0);
    MvLib_UnitTest_WriteLine(context, "[input]");
    MvLib_UnitTest_LogEnum2(context, "enum2 KRPRF_TYPE", "var_ePrfType", ePrfType,
                            "i   Profieltype, bijv. PRF_IPE");
    const CString strGevonden = KRPRF_BepaalProfielNaamUitType(ePrfType);
    MvLib_UnitTest_WriteLine(context, "[output]");
    const bool verdict = MvLib_UnitTest_CheckText(context, "char", "strProfielType", strProfielType,
                                                  strGevonden, "i/u Profieltype ");
    MvLib_UnitTest_LogTestResult(context, verdict);
    MvLib_UnitTest_CountResult(context, verdict, slot);
    return verdict;
}

bool TESTPROC_KRPRF_GetBitmapFileName(STR_MVLIB_UNITTEST_CONTEXT* context, const char* szProfNaam,
                                      SHORT ePrfType, const char* szBitmapFileName, int dimBitmapFileName,
                                      BOOL bVerwacht)
{
    char* szBuffer = static_cast<char*>(std::calloc(dimBitmapFileName > 0 ? dimBitmapFileName : 1, 1));
    if (szBuffer == nullptr)
        return false;
    STR_MVLIB_UNITTEST_COUNTER* slot = Slot(context);
    ++slot->iAantalCalls;
    MvLib_UnitTest_BeginTest(context, "KRPRF_GetBitmapFileName", 0);
    MvLib_UnitTest_WriteLine(context, "[input]");
    MvLib_UnitTest_LogText(context, "char", "var_szProfNaam", szProfNaam, "");
    MvLib_UnitTest_LogEnum2(context, "enum2 KRPRF_TYPE", "var_ePrfType", ePrfType, "");
    MvLib_UnitTest_LogEnum(context, "int", "var_dimBitmapFileName", dimBitmapFileName, "");
    const BOOL bGevonden =
        KRPRF_GetBitmapFileName(KRLIB_GetMorvaTestPars(), szProfNaam, ePrfType, szBuffer, dimBitmapFileName);
    MvLib_UnitTest_WriteLine(context, "[output]");
    bool verdict = MvLib_UnitTest_CheckText(
        context, "char", "var_szBitmapFileName", szBitmapFileName, szBuffer,
        "u {[dimBitmapFileName]}    LET OP: {[]} is een speciale syntax voor unit test code");
    verdict &=
        MvLib_UnitTest_CheckBOOL(context, "BOOL", "test_rcode", bVerwacht, bGevonden, "u Test returncode");
    MvLib_UnitTest_LogTestResult(context, verdict);
    MvLib_UnitTest_CountResult(context, verdict, slot);
    std::free(szBuffer);
    return verdict;
}

namespace
{
bool TypeOfName(STR_MVLIB_UNITTEST_CONTEXT* context, const char* szProfiel, ProfielExtra* pExtra,
                SHORT eVerwacht, const char* szVariabele, const char* szCommentaar)
{
    STR_MVLIB_UNITTEST_COUNTER* slot = Slot(context);
    ++slot->iAantalCalls;
    MvLib_UnitTest_BeginTest(context, "KRPRF_GetType", 0);
    MvLib_UnitTest_WriteLine(context, "[input]");
    MvLib_UnitTest_LogText(context, "char", szVariabele, szProfiel, szCommentaar);
    const KRPRF_TYPE eGevonden = KRPRF_GetType(szProfiel, pExtra);
    MvLib_UnitTest_WriteLine(context, "[output]");
    const bool verdict = MvLib_UnitTest_CheckEnum(context, "enum2 KRPRF_TYPE", "test_rcode", eVerwacht,
                                                  eGevonden, "u Test returncode");
    MvLib_UnitTest_LogTestResult(context, verdict);
    MvLib_UnitTest_CountResult(context, verdict, slot);
    return verdict;
}
} // namespace

bool TESTPROC_KRPRF_GetType(STR_MVLIB_UNITTEST_CONTEXT* context, const char* szProfiel, ProfielExtra* pExtra,
                            SHORT eVerwacht)
{
    return TypeOfName(context, szProfiel, pExtra, eVerwacht, "var_szProfiel", "i   Profielnaam");
}

bool TESTPROC_KRPRF_GetType2(STR_MVLIB_UNITTEST_CONTEXT* context, const char* szProfiel, ProfielExtra* pExtra,
                             SHORT eVerwacht)
{
    return TypeOfName(context, szProfiel, pExtra, eVerwacht, "var_profiel", "");
}

bool TESTPROC_KRPRF_ProfielNormalize(STR_MVLIB_UNITTEST_CONTEXT* context, const char* szProfiel,
                                     const char* szVerwacht, ProfielExtra* pExtra)
{
    char* szBuffer = static_cast<char*>(std::calloc(kNameSize, 1));
    if (szBuffer == nullptr)
        return false;
    std::strncpy(szBuffer, szProfiel, kNameSize - 1);
    STR_MVLIB_UNITTEST_COUNTER* slot = Slot(context);
    ++slot->iAantalCalls;
    MvLib_UnitTest_BeginTest(context, "KRPRF_ProfielNormalize", 0);
    MvLib_UnitTest_WriteLine(context, "[input]");
    KRPRF_ProfielNormalize(szBuffer, kNameSize, pExtra);
    MvLib_UnitTest_WriteLine(context, "[output]");
    const bool verdict = MvLib_UnitTest_CheckText(
        context, "char", "var_szProfiel", szVerwacht, szBuffer,
        "i/u Profielnaam die genormaliseerd moet worden   {[kNaam]}    LET OP: {[]} is een speciale "
        "syntax voor unit test code");
    MvLib_UnitTest_LogTestResult(context, verdict);
    MvLib_UnitTest_CountResult(context, verdict, slot);
    std::free(szBuffer);
    return verdict;
}
} // namespace krprf_suite
