// The load rules' suite: the suite entry restarts the load library under each code of the Eurocode and
// runs the test main under those the program offers, one log per code; the user's code is given back at
// the end.
#include <krunittest/krbel_scenarios.h>
#include <krunittest/suites.h>
#include <krunittest/wrappers.h>

#include <krbel/krbel.h>
#include <krlib/krlib.h>

void TESTMAIN_KRBEL(STR_MVLIB_UNITTEST_CONTEXT* context)
{
    NormFnRecord* loads = KRLIB_GetNormFnPointer(DOMEIN_BELASTINGEN);
    char path[260] = {};
    MvLib_UnitTest_GetLogPath("1bel-unittest-%d.log.htm", KRLIB_GetNormLast(), path, sizeof path);
    MvLib_UnitTest_OpenLog(context, path, &loads->bTestModus);
    context->iSuiteActief = 1;
    TESTPROC_KRBEL_Check_EN2006(context, 1);
    TEST_KRBEL(context, loads);
    if (KRLIB_GetNormLast() > NORM_NEN)
    {
        TEST_EN0(context, loads);
        TEST_EN1_P11(context, loads);
        TEST_EN1_P12(context, loads);
    }
    TEST_EN1_P14(context, loads);
    TEST_EN1_P13(context, loads);
    TEST_EN1_P13_WaterAccumulatie(context, loads);
    MvLib_UnitTest_CloseLog(context, &loads->bTestModus);
}

int KRBEL_Unit_Test(STR_MVLIB_UNITTEST_CONTEXT* context)
{
    int failed = 0;
    NormFnRecord* loads = KRLIB_GetNormFnPointer(DOMEIN_BELASTINGEN);
    const SHORT userNorm = KRLIB_GetNormLast();
    loads->bTestModus = 1;
    for (SHORT norm : {NORM_EC_NL, NORM_EC_B, NORM_EC_CEN})
    {
        // a code without scenarios adds nothing
        context->iAantalGoed = 0;
        context->iAantalFout = 0;
        Init_Last_Dlls(nullptr, norm, loads);
        if (krlib::IsOfferedNorm(norm))
            TESTMAIN_KRBEL(context);
        failed += MvLib_UnitTest_NonNegative(context->iAantalFout);
    }
    Desel_Last_Dlls(loads);
    Init_Last_Dlls(nullptr, userNorm, loads);
    return failed;
}
