// The dialog library's suite: its compiler check.
#include <krunittest/suites.h>
#include <krunittest/wrappers.h>

namespace
{
void TESTMAIN_KRDLGDLL(STR_MVLIB_UNITTEST_CONTEXT* context)
{
    char path[260] = {};
    MvLib_UnitTest_GetLogPath("krdlgdll-unittest.log.htm", 0, path, sizeof path);
    int saved = 0;
    MvLib_UnitTest_OpenLog(context, path, &saved);
    TESTPROC_KRDLGDLL_MSVS_CheckVersie(context, 17);
    MvLib_UnitTest_CloseLog(context, &saved);
}
} // namespace

int KRDLGDLL_Unit_Test(STR_MVLIB_UNITTEST_CONTEXT* context)
{
    TESTMAIN_KRDLGDLL(context);
    return context->iAantalFout;
}
