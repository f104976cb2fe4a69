// The profile library's suite: the suite entry and its main, which runs the suite's tests in order
// (src/krprf/).
#include "../krprf/krprf_suite.h"

#include <krprf/database.h>
#include <krunittest/suites.h>
#include <krunittest/wrappers.h>

using namespace krprf_suite;

namespace
{
STR_MVLIB_UNITTEST_CONTEXT* TESTMAIN_KRPRF(STR_MVLIB_UNITTEST_CONTEXT* context)
{
    char szLog[260] = {};
    MvLib_UnitTest_GetLogPath("krprf-unittest.log.htm", 0, szLog, sizeof szLog);
    int iVlag = 0;
    MvLib_UnitTest_OpenLog(context, szLog, &iVlag);
    context->iSuiteActief = 1;
    const float fRelease = Rel_Info_KRPRF();
    TESTPROC_Rel_Info_KRPRF(context, fRelease, 0.001);
    TEST_KRPRF_Opendb(context);
    TESTMAIN_KRPRF_ProfielenTest(context);
    TEST_KRPRF_ProfielNamen(context);
    if (KRPRF_IsMDBmetSigmabeam() == 1)
    {
        TESTMAIN_KRPRF_BeamTypeDim(context, 1);
        TESTMAIN_KRPRF_BeamTypeDim(context, 2);
        TESTMAIN_KRPRF_BeamTypeData(context);
    }
    TEST_KRPRF_ProfielNaamGeneratie(context);
    TEST_KRPRF_SamenGesteldProfiel();
    return MvLib_UnitTest_CloseLog(context, &iVlag);
}
} // namespace

int KRPRF_Unit_Test(STR_MVLIB_UNITTEST_CONTEXT* context)
{
    TESTMAIN_KRPRF(context);
    return MvLib_UnitTest_NonNegative(context->iAantalFout);
}
