// The general library's suite: the release, the settings store on an INI and an XML file of the result
// folder, the Windows versions, the user level and the optimisation state; then the screen report.
#include "screen/screen.h"

#include <krio/folders.h>
#include <krio/krio.h>
#include <krio/mvtest.h>
#include <krlib/krlib.h>
#include <krunittest/slots.h>
#include <krunittest/suites.h>
#include <krunittest/wrappers.h>
#include <krutl/enumops.h>
#include <krutl/utl.h>

#include <cstdio>
#include <cstring>

namespace
{
// The settings-file kinds as MV_SettingGetFileType gives them.
enum MV_SETTING_FILETYPE : int
{
    MV_SETTING_FILETYPE_INI = MV_SETTING_FILE_INI,
    MV_SETTING_FILETYPE_REGISTRY = MV_SETTING_FILE_REGISTRY,
    MV_SETTING_FILETYPE_XML = MV_SETTING_FILE_XML
};
KRUTL_ENUM_OPERATORS(MV_SETTING_FILETYPE)

// Writes and reads back a text, an int, a double and (XML only) a rectangle, and reads an absent key
// whose default holds commas and blanks; only that read is counted.
bool Test_MV_Setting(STR_MVLIB_UNITTEST_CONTEXT* context)
{
    bool ok = true;
    for (MV_SETTING_FILETYPE type = MV_SETTING_FILETYPE_INI; type <= MV_SETTING_FILETYPE_XML; ++type)
    {
        if (type == MV_SETTING_FILETYPE_REGISTRY)
            continue;
        char path[260] = {};
        MVTEST_GetUnitTestingDir(KRLIB_GetMorvaTestPars(), path, sizeof path);
        std::strncat(path, type == MV_SETTING_FILETYPE_INI ? "UnitTest.ini" : "UnitTest.xml",
                     sizeof path - std::strlen(path) - 1);
        if (MV_FileExists(path))
            DeleteFileA(path);
        MV_SettingStartXML(MV_GetPakketDir(MV_SettingGetCurrentPakketSubDir()), path);
        ok &= MV_SettingGetFileType(path) == type;

        const char* defaultText = "c:\\test dir met komma, test\\test filename met komma, test.txt";
        char text[100] = {};
        MV_SettingPrivStr(0, "UnitTesten", "TestTekst", defaultText, text, sizeof text, path);
        const bool whole = std::strcmp(text, defaultText) == 0;
        MvLib_UnitTest_CountResult(
            context, whole, MvLib_UnitTest_GetCounter(context, krunittest::slots::KRMAJ_SettingDefault));
        ok &= whole;

        MV_SettingSetString("Test_MV_Setting", "String", "Test1", path);
        MV_SettingSetInt("Test_MV_Setting", "Int", 55, path);
        MV_SettingSetDouble("Test_MV_Setting", "Double", 5.5, path);
        if (type == MV_SETTING_FILETYPE_XML)
            MV_SettingSetRect("Test_MV_Setting", "Rect", 5, 6, 7, 8, path);
        std::memset(text, 0, sizeof text);
        MV_SettingGetString("Test_MV_Setting", "String", "", text, sizeof text, path, 0);
        ok &= std::strcmp(text, "Test1") == 0;
        ok &= MV_SettingGetInt("Test_MV_Setting", "Int", 0, path) == 55;
        ok &= KRUTL_dTestEqualRel(MV_SettingGetDouble("Test_MV_Setting", "Double", 0.0, path), 5.5, 0.001) !=
              FALSE;
        if (type == MV_SETTING_FILETYPE_XML)
        {
            const RECT rect = MV_SettingGetRect("Test_MV_Setting", "Rect", RECT{0, 0, 0, 0}, path);
            ok &= rect.left == 5;
            ok &= rect.top == 6;
            ok &= rect.right == 7;
            ok &= rect.bottom == 8;
        }
        MV_SettingEndXML(path, 1);
    }
    return ok;
}

// The newer versions are asked too; the verdict is Windows 8, 7 and Vista's.
bool TEST_KRLIB_WindowsVersion(STR_MVLIB_UNITTEST_CONTEXT*)
{
    bIsWindowsServer();
    bIsWindows11();
    bIsWindows10();
    return bIsWindows8() && bIsWindows7() && bIsVista();
}

void TESTMAIN_KRLIB(STR_MVLIB_UNITTEST_CONTEXT* context)
{
    char path[260] = {};
    MvLib_UnitTest_GetLogPath("krlib-unittest.log.htm", 0, path, sizeof path);
    int saved = 0;
    MvLib_UnitTest_OpenLog(context, path, &saved);
    TESTPROC_Rel_Info_KRLIB(context, static_cast<float>(Rel_Info_KRLIB()), 0.001);
    Test_MV_Setting(context);
    TEST_KRLIB_WindowsVersion(context);
    TESTPROC_KRLIB_GetMVUserLevel(context, 4);
    TESTPROC_KRLIB_GetOptimalisatieBezig(context, 0);
    TESTPROC_bIsWindows8(context, true);
    TESTPROC_bIsWindows7(context, true);
    TESTPROC_bIsVista(context, true);
    MvLib_UnitTest_CloseLog(context, &saved);
}
} // namespace

int KRLIB_Unit_Test(STR_MVLIB_UNITTEST_CONTEXT* context)
{
    TESTMAIN_KRLIB(context);
    const int failed = context->iAantalFout;
    TEST_KRLIB_ScreenInfo();
    TEST_KRLIB_SystemMetrics();
    return failed;
}
