// The own libraries' suites: the home of their own in which the settings probes write, the verdicts the
// suites drop, and the reports to the debug print.
#include "fixture.h"
#include "home/temphome.h"
#include "mfctests/mfctests.h"
#include "screen/screen.h"
#include "utlextra/utlextra.h"

#include <folders_fixture.h>
#include <krio/folders.h>
#include <krio/mvtest.h>
#include <krlib/krlib.h>
#include <krlib/trace.h>
#include <krunittest/register.h>
#include <krunittest/unittest.h>
#include <win32/debug.h>
#include <win32/paths.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace
{
class SettingsHome : public FreshUser
{
};

TEST_F(SettingsHome, TheProbesWriteCopiesAndLeaveTheUsersFilesAsTheyWere)
{
    // A user whose shared and program settings files hold a probe value, and a registry.
    const std::string mvWin = MV_GetMvWinXml();
    MV_SettingSetInt("Morvath-special", "iTestNr", 5, mvWin.c_str());
    ASSERT_TRUE(MV_SettingFlushIniOrXmlFile(mvWin.c_str()));
    const std::string program = win32::InsidePath(c.Native("config/Morvath Calcora/Velbarn V6/krvlb.xml"));
    ReSetProgramXmlFileLocation(program.c_str());
    MV_SettingSetInt("Morvath-special", "iTestNr", 7, program.c_str());
    ASSERT_TRUE(MV_SettingFlushIniOrXmlFile(program.c_str()));
    const DWORD one = 1;
    ASSERT_TRUE(MV_WriteRegistryValue(HKEY_CURRENT_USER, "Software\\Morvath Calcora", "Gebruiker", REG_DWORD,
                                      &one, sizeof one));
    const std::string mvWinBytes = c.ReadFile("config/Morvath Calcora/mvwin.xml");
    const std::string programBytes = c.ReadFile("config/Morvath Calcora/Velbarn V6/krvlb.xml");
    const std::string registryBytes = c.ReadFile("registry.xml");

    std::string folder;
    {
        krunittest::TemporaryHome home;
        ASSERT_TRUE(home.IsMade());
        folder = home.Folder();
        const std::string inside = win32::InsidePath(folder);
        // Copies of the user's files, at the same places below the home.
        ASSERT_NE(mvWin, MV_GetMvWinXml());
        EXPECT_EQ(0u, std::string(MV_GetMvWinXml()).find(inside)) << MV_GetMvWinXml();
        EXPECT_EQ(0u, std::string(GetProgramXmlFile()).find(inside)) << GetProgramXmlFile();
        EXPECT_EQ(5, MV_SettingGetInt("Morvath-special", "iTestNr", 1, MV_GetMvWinXml()));
        EXPECT_EQ(7, MV_SettingGetInt("Morvath-special", "iTestNr", 1, GetProgramXmlFile()));
        EXPECT_TRUE(MV_IsMvWinXmlWritable());
        EXPECT_TRUE(MV_IsPakketXmlWritable(GetProgramXmlFile()));
        EXPECT_EQ(-5, MV_SettingGetInt("Morvath-special", "iTestNr", 1, MV_GetMvWinXml()));
        EXPECT_EQ(-7, MV_SettingGetInt("Morvath-special", "iTestNr", 1, GetProgramXmlFile()));
        DWORD value = 0;
        EXPECT_TRUE(MV_ReadRegistryValue(HKEY_CURRENT_USER, "Software\\Morvath Calcora", "Gebruiker",
                                         REG_DWORD, &value, sizeof value));
        const DWORD two = 2;
        EXPECT_TRUE(MV_WriteRegistryValue(HKEY_CURRENT_USER, "Software\\Morvath Calcora", "Gebruiker",
                                          REG_DWORD, &two, sizeof two));
    }
    // Everything points back to the user's files, which hold what they held, byte for byte.
    EXPECT_EQ(mvWin, MV_GetMvWinXml());
    EXPECT_EQ(program, GetProgramXmlFile());
    EXPECT_EQ(c.Native("config"), std::getenv("XDG_CONFIG_HOME"));
    EXPECT_EQ(mvWinBytes, c.ReadFile("config/Morvath Calcora/mvwin.xml"));
    EXPECT_EQ(programBytes, c.ReadFile("config/Morvath Calcora/Velbarn V6/krvlb.xml"));
    EXPECT_EQ(registryBytes, c.ReadFile("registry.xml"));
    EXPECT_EQ(5, MV_SettingGetInt("Morvath-special", "iTestNr", 1, MV_GetMvWinXml()));
    DWORD value = 0;
    EXPECT_TRUE(MV_ReadRegistryValue(HKEY_CURRENT_USER, "Software\\Morvath Calcora", "Gebruiker", REG_DWORD,
                                     &value, sizeof value));
    EXPECT_EQ(1u, value);
    EXPECT_FALSE(std::filesystem::exists(folder));
}

TEST_F(SettingsHome, AUserWithoutSettingsFilesGetsNoneFromTheProbes)
{
    const std::string program = win32::InsidePath(c.Native("tests/krvlb.xml"));
    ReSetProgramXmlFileLocation(program.c_str());
    {
        krunittest::TemporaryHome home;
        ASSERT_TRUE(home.IsMade());
        EXPECT_TRUE(MV_IsPakketXmlWritable(GetProgramXmlFile()));
    }
    EXPECT_FALSE(std::filesystem::exists(c.Native("tests/krvlb.xml")));
    EXPECT_EQ(program, GetProgramXmlFile());
}

// A developer's self-test run of all suites, from a fresh user's folders.
class OwnSuitesOfARun : public FreshUser
{
protected:
    void SetUp() override
    {
        FreshUser::SetUp();
        Set("KRVLB_SRC_DIR", c.Native("src"));
        KRLIB_SetMVUserLevel(4);
        selftest::StartAutomaticTestMode();
        ASSERT_TRUE(KRUTL_LibCheck_Create(&libraries));
    }
    void TearDown() override
    {
        KRUTL_LibCheck_Free(&libraries);
        MVTEST_ResetPars(KRLIB_GetMorvaTestPars());
        FreshUser::TearDown();
    }
    structMvCheckDllEnLib libraries{};
};

#if KRUNITTEST_LIST_WINDOW
constexpr int kClassLibraryCases = 32;
#else
constexpr int kClassLibraryCases = 30; // no archive round trip without a window layer
#endif

// Every case of the own libraries' suites runs and passes: a case dropped, or a check that no longer
// counts, shows as a count off.
TEST_F(OwnSuitesOfARun, EverySuiteCountsAllItsCasesAndEachPasses)
{
    KRAPP_Unit_Test_Main("KRVLB", nullptr, TRUE, 0, &libraries);
    struct Suite
    {
        const char* name;
        const char* log;
        int passed;
    };
    const Suite suites[] = {
        {"KRFRMLIB", "krfrmlib-unittest.log.htm", 80},
        {"KRLIB", "krlib-unittest.log.htm", 8},
        {"KRIO", "krio-unittest.log.htm", 36},
        {"KRUTL", "krutl-unittest.log.htm", 140},
        {"MVMFC", "mvmfc-unittest.log.htm", kClassLibraryCases},
        {"KRBET_UI", "2bet_ui-unittest.log.htm", 11},
        {"KRDLGDLL", "krdlgdll-unittest.log.htm", 1},
    };
    for (const Suite& suite : suites)
    {
        const krunittest::SuiteLogContents log =
            krunittest::ReadSuiteLog(c.ReadFile(std::string("results/") + suite.log), suite.name, 0);
        EXPECT_TRUE(log.summary) << suite.log;
        EXPECT_EQ(suite.passed, log.passed) << suite.log;
        EXPECT_EQ(0, log.failed) << suite.log;
    }
}

// The checks whose verdicts the suites drop hold all the same.
TEST(UnloggedChecks, TheMatrixTheFitAndTheSortHold)
{
    EXPECT_TRUE(TEST_KRUTL_Matrix(nullptr));
    EXPECT_TRUE(TEST_KRUTL_Solver(nullptr));
    EXPECT_TRUE(TEST_MVMFC_CStringArraySort(nullptr));
}

std::vector<std::string>& Lines()
{
    static std::vector<std::string> lines;
    return lines;
}

// The debug print, switched on and caught, while the object lives.
struct DebugPrint
{
    DebugPrint() : previous(win32::SetDebugSink([](std::string_view text) { Lines().emplace_back(text); }))
    {
        Lines().clear();
        KRFRMLIB_SetDebugPrint(1);
    }
    ~DebugPrint()
    {
        KRFRMLIB_SetDebugPrint(0);
        win32::SetDebugSink(previous);
    }
    win32::DebugSink previous;
};

bool Printed(const std::string& line)
{
    return std::find(Lines().begin(), Lines().end(), line) != Lines().end();
}

TEST(Reports, TheRootsOfTheNearlyRepeatedRootInEachPrecision)
{
    const DebugPrint print;
    EXPECT_TRUE(TEST_KRUTL_Precisie(nullptr));
    // 3.9999999 is 4 in a float: one repeated root; in double two roots on either side of 2.
    EXPECT_TRUE(Printed("2.000000\t2.000000\n"));
    EXPECT_TRUE(Printed("2.000316\t1.999684\n"));
    EXPECT_TRUE(Printed("startwaarde float       : 1234567948140544.000000 \n"));
    EXPECT_EQ(0u, Lines().back().find("sqrt(3L) is approximately ")) << Lines().back();
}

TEST(Reports, TheVectorRunPrintsTheVectorBeforeAndAfterSortingAndWithoutDuplicates)
{
    const DebugPrint print;
    EXPECT_TRUE(TEST_MVMFC_Vector(nullptr));
    std::string text;
    for (const std::string& piece : Lines())
        text += piece;
    EXPECT_EQ("Vector\n4 1 3 5 2 3 1 7 \nVector\n7 5 4 3 3 2 1 1 \nVector\n7 5 4 3 2 1 \n", text);
}

#if KRUNITTEST_LIST_WINDOW
TEST(Reports, OneScreenUnderTheOffscreenPlatformAndALinePerMetric)
{
    const DebugPrint print;
    TEST_KRLIB_ScreenInfo();
    const std::vector<std::string> screen = Lines();
    Lines().clear();
    TEST_KRLIB_SystemMetrics();

    const auto count = [&](const std::string& start)
    {
        return std::count_if(screen.begin(), screen.end(),
                             [&](const std::string& line) { return line.rfind(start, 0) == 0; });
    };
    // The window layer knows pixel mapping only: the three lines in another mode report so.
    EXPECT_EQ(3, count("Error in setting mapping mode MM_HIMETRIC\n"));
    EXPECT_EQ(1, count("Your screen size in pixels is "));
    EXPECT_EQ(1, count("You have 1 monitors connected.\n"));
    EXPECT_EQ(1, count("Monitor 0  "));
    ASSERT_EQ(1, count("Monitor  "));
    const auto info = std::find_if(screen.begin(), screen.end(),
                                   [](const std::string& line) { return line.rfind("Monitor  ", 0) == 0; });
    EXPECT_NE(std::string::npos, info->find(" primary 1 ")) << *info;

    ASSERT_EQ(90u, Lines().size());
    EXPECT_EQ(0u, Lines()[0].find("  0      1 (   1) ")) << Lines()[0];
    EXPECT_EQ(0u, Lines()[88].find(" 88   8192 (2000) ")) << Lines()[88];
    // Rows 6 and 7 ask for the same metric.
    EXPECT_EQ(Lines()[6].substr(0, 30).substr(4), Lines()[7].substr(0, 30).substr(4));
    EXPECT_NE(std::string::npos, Lines()[6].find(" This value is the same as SM_CXFIXEDFRAME. \n"));
}
#endif
} // namespace
