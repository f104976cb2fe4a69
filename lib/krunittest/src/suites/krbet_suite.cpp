// The concrete rules' suite: the library restarted under each norm code, one log per code run, the
// scenarios of the concrete rules in their fixed order, and the user's norm code given back.
#include <krunittest/suites.h>

#include "krbet/TEST_BETON_diversen.h"
#include "krbet/TEST_BETON_diversen_Hulp.h"
#include "krbet/TEST_BETON_diversen_Staven.h"
#include "krbet/TEST_EN2_10.h"
#include "krbet/TEST_EN2_11.h"
#include "krbet/TEST_EN2_12.h"
#include "krbet/TEST_EN2_2.h"
#include "krbet/TEST_EN2_3.h"
#include "krbet/TEST_EN2_4.h"
#include "krbet/TEST_EN2_5.h"
#include "krbet/TEST_EN2_6.h"
#include "krbet/TEST_EN2_7.h"
#include "krbet/TEST_EN2_8.h"
#include "krbet/TEST_EN2_9.h"
#include "krbet/TEST_EN2_Bijlagen.h"
#include "krbet/TEST_EN2_P12.h"

#include <krbet/types.h>
#include <krlib/krlib.h>
#include <krunittest/wrappers.h>

namespace
{
// One norm code's run of the concrete scenarios, in its own log.
void TESTMAIN_KRBET(STR_MVLIB_UNITTEST_CONTEXT* context, NormFnRecord* norm)
{
    char path[260] = {};
    MvLib_UnitTest_GetLogPath("2bet-unittest-%d.log.htm", norm->sNorm, path, sizeof path);
    MvLib_UnitTest_OpenLog(context, path, &norm->bTestModus);
    context->iSuiteActief = 1;
    TESTPROC_Rel_Info_KRBET(context, Rel_Info_KRBET(), 0.001);

    TEST_BETON_diversen_Staalkwaliteit(context, norm);
    TEST_BETON_diversen_NormLus(context, norm);
    TEST_BETON_diversen_Betonkwaliteit(context, norm);
    TEST_BETON_diversen_Staalsoort(context, norm);
    TEST_BETON_diversen_Oppervlak(context, norm);
    TEST_BETON_diversen_WapCombOptellen(context, norm);
    TEST_BETON_diversen(context, norm);

    if (norm->sNorm != NORM_NEN)
    {
        TEST_EN2_2(context, norm);
        TEST_EN2_3(context, norm);
        TEST_EN2_4(context, norm);
        TEST_EN2_5(context, norm);
        TEST_EN2_6(context, norm);
        TEST_EN2_6_7(context, norm);
        TEST_EN2_7(context, norm);
        TEST_EN2_8(context, norm);
        TEST_EN2_9(context, norm);
        TEST_EN2_10(context, norm);
        TEST_EN2_11(context, norm);
        TEST_EN2_12(context, norm);
        TEST_EN2_Bijlagen(context, norm);
        TEST_EN2_P12(context, norm);
    }

    TEST_BETON_diversen_EN1536(context, norm);
    TEST_BETON_diversen_Hulpfuncties(context);
    TEST_EN2_P12_Isotherm(context, norm);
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
    int failed = 0;
    NormFnRecord* norm = KRLIB_GetNormFnPointer(DOMEIN_BETON);
    const SHORT userNorm = norm->sNorm;
    norm->bTestModus = 1;
    for (SHORT code : {NORM_EC_NL, NORM_EC_B, NORM_EC_CEN})
    {
        // a code without scenarios adds nothing
        context->iAantalGoed = 0;
        context->iAantalFout = 0;
        Init_Beton_Dlls(nullptr, code, norm);
        if (krlib::IsOfferedNorm(code))
            TESTMAIN_KRBET(context, norm);
        failed += MvLib_UnitTest_NonNegative(context->iAantalFout);
    }
    Desel_Beton_Dlls(norm);
    Init_Beton_Dlls(nullptr, userNorm, norm);
    return failed;
}
