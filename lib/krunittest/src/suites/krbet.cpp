// The concrete rules' suite: the suite entry, one log per norm code, the rules started under that code.
#include <krunittest/suites.h>

#include "krbet/TEST_BETON_diversen.h"
#include "krbet/TEST_BETON_diversen_Hulp.h"
#include "krbet/TEST_BETON_diversen_Staven.h"
#include "krbet/TEST_EN2_10.h"
#include "krbet/TEST_EN2_11.h"
#include "krbet/TEST_EN2_12.h"
#include "krbet/TEST_EN2_5.h"
#include "krbet/TEST_EN2_6_4.h"
#include "krbet/TEST_EN2_9.h"
#include "krbet/TEST_EN2_Bijlagen.h"
#include "krbet/TEST_EN2_P12.h"

#include <krbet/types.h>
#include <krlib/krlib.h>

namespace
{
void TestMain(STR_MVLIB_UNITTEST_CONTEXT* context, NormFnRecord* norm)
{
    char path[260] = {};
    MvLib_UnitTest_GetLogPath("2bet-unittest-%d.log.htm", norm->sNorm, path, sizeof path);
    MvLib_UnitTest_OpenLog(context, path, &norm->bTestModus);
    context->iSuiteActief = 1;
    TEST_BETON_diversen_Staalkwaliteit(context, norm);
    TEST_BETON_diversen_NormLus(context, norm);
    TEST_BETON_diversen_Betonkwaliteit(context, norm);
    TEST_BETON_diversen_Staalsoort(context, norm);
    TEST_BETON_diversen_Oppervlak(context, norm);
    TEST_BETON_diversen_WapCombOptellen(context, norm);
    if (norm->sNorm != 1)
    {
        TEST_EN2_6_4(context, norm);
        TEST_EN2_9(context, norm);
    }
    // Structural analysis, prestress, precast, lightweight and plain concrete, the annexes, fire and the
    // helpers of no single clause: one block until the driver gives each its place.
    TEST_BETON_diversen(context, norm);
    if (norm->sNorm != 1)
    {
        TEST_EN2_5(context, norm);
        TEST_EN2_10(context, norm);
        TEST_EN2_11(context, norm);
        TEST_EN2_12(context, norm);
        TEST_EN2_Bijlagen(context, norm);
        TEST_EN2_P12(context, norm);
    }
    TEST_EN2_P12_Isotherm(context, norm);
    TEST_BETON_diversen_EN1536(context, norm);
    TEST_BETON_diversen_Hulpfuncties(context);
    TEST_BETON_diversen_EigenBetonStaal(context, norm);
    TEST_BETON_diversen_Boorpaal(context, norm);
    TEST_BETON_diversen_FictieveDiameter(context, norm);
    TEST_BETON_diversen_Str2Diam(context, norm);
    TEST_BETON_diversen_Bundels(context, norm);
    MvLib_UnitTest_CloseLog(context, &norm->bTestModus);
}
} // namespace

int KRBET_Unit_Test(STR_MVLIB_UNITTEST_CONTEXT* context)
{
    NormFnRecord* norm = KRLIB_GetNormFnPointer(2);
    const SHORT user = norm->sNorm;
    int failed = 0;
    for (SHORT code : {2, 4})
    {
        Init_Beton_Dlls(nullptr, code, norm);
        TestMain(context, norm);
        failed += MvLib_UnitTest_NonNegative(context->iAantalFout);
        Desel_Beton_Dlls(norm);
    }
    Init_Beton_Dlls(nullptr, user, norm);
    return failed;
}
