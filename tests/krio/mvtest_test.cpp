// The test-mode switches and folders, the self-test schedule and the names a run derives from a
// project file.
#include <folders_fixture.h>

#include <cstring>
#include <ctime>
#include <krio/projectfile.h>
#include <krlib/msgbox.h>
#include <string>
#include <vector>

namespace
{
class TestMode : public FreshUser
{
protected:
    void SetUp() override
    {
        FreshUser::SetUp();
        c.WriteFile("src/mv-vlb/tests/.keep", "");
        KRLIB_SetMVUserLevel(4);
    }
    // Detects a command line on a fresh block.
    BOOL Detect(const char* line)
    {
        std::memset(&pars, 0x55, sizeof pars);
        return MVTEST_DetectMorvaTestRun(line, "krvlb.xml", 23, "Velbarn V6", &pars);
    }
    MorvaTestPars pars{};
};
} // namespace

TEST_F(TestMode, SwitchesCountOnlyAfterTheAutomaticSwitch)
{
    ASSERT_TRUE(Detect("krvlb /MVTESTAUTO /overwrite=yes /testpath=C:\\src\\mv-vlb\\tests"));
    EXPECT_EQ(pars.bAuto, 1);
    EXPECT_EQ(pars.iOverwrite, 1);
    EXPECT_STREQ(pars.szTestPath, "C:\\src\\mv-vlb\\tests\\"); // closed: the folder exists
    EXPECT_TRUE(KRLIB_GetMorvaTestAuto());
    EXPECT_EQ(KRLIB_GetMorvaTestPars()->iOverwrite, 1);

    ASSERT_TRUE(Detect("krvlb /OVERWRITE=YES /MVTEST /testpath=C:\\src\\mv-vlb\\nothere /MVTESTLISTONLY"));
    EXPECT_EQ(pars.iOverwrite, 2);
    EXPECT_EQ(pars.bListOnly, 1);
    EXPECT_STREQ(pars.szTestPath, "C:\\src\\mv-vlb\\nothere"); // no such folder: not closed
    // A name is taken with its case: this folder differs from the one there in case, and is another.
    ASSERT_TRUE(Detect("krvlb /MVTESTAUTO /testpath=C:\\Src\\MV-VLB\\Tests"));
    EXPECT_STREQ(pars.szTestPath, "C:\\Src\\MV-VLB\\Tests");

    ASSERT_TRUE(Detect("krvlb /MVTEST /testpath=C:\\src\\mv-vlb\\tests /OVERWRITE=NO /MVTESTGUI /MVTESTIO"));
    EXPECT_EQ(pars.iOverwrite, 0);
    EXPECT_EQ(pars.bGui, 1);
    EXPECT_EQ(pars.bIO, 1);
    // Native paths, as a Linux user types them, take their inside form: the source-tree marker matches.
    const std::string native = c.Native("src/mv-vlb/tests/");
    ASSERT_TRUE(Detect(("krvlb /MVTEST /testpath=" + native + " /resultpath=" + c.Native("out/")).c_str()));
    EXPECT_STREQ(pars.szTestPath, "C:\\src\\mv-vlb\\tests\\");
    EXPECT_STREQ(pars.szResultPath, "C:\\out\\");
}

TEST_F(TestMode, RunsThatMayNotHappenAreNoRuns)
{
    // /BATCH alone makes no automatic run, and the block is reset.
    KRLIB_SetMorvaTestAuto(FALSE);
    EXPECT_TRUE(Detect("krvlb /BATCH"));
    EXPECT_EQ(pars.bBatch, 0);
    EXPECT_EQ(pars.iOverwrite, -1);
    EXPECT_FALSE(KRLIB_GetMorvaTestAuto());

    // A tests folder outside the program's own source tree ends start-up, and says why.
    static std::string said;
    said.clear();
    auto previous = krlib::SetUnshownMessageSink([](const char* text, const char*, UINT) { said += text; });
    EXPECT_FALSE(Detect("krvlb /MVTESTAUTO /testpath=C:\\elsewhere"));
    krlib::SetUnshownMessageSink(previous);
    EXPECT_EQ(pars.bAuto, 0);
    EXPECT_NE(said.find("does not lie in a folder named mv-vlb"), std::string::npos) << said;

    // A user below level 4 gets a normal start.
    KRLIB_SetMorvaTestAuto(FALSE);
    KRLIB_SetMVUserLevel(1);
    EXPECT_TRUE(Detect("krvlb /MVTESTAUTO /testpath=C:\\src\\mv-vlb\\tests"));
    EXPECT_EQ(pars.bAuto, 0);
    EXPECT_FALSE(KRLIB_GetMorvaTestAuto());
}

TEST_F(TestMode, CommandLineArgumentsAreJoinedAndShellVerbsDetected)
{
    char* args[] = {const_cast<char*>("krvlb"), const_cast<char*>("C:\\p\\a b.vlb"),
                    const_cast<char*>("/print")};
    ASSERT_TRUE(MVTEST_InitFromCommandLine(3, args, "krvlb.xml", 23, "Velbarn V6", &pars));
    EXPECT_STREQ(KRLIB_GetCommandLineAsText(), "krvlb \"C:\\p\\a b.vlb\" /print");
    EXPECT_EQ(KRLIB_GetShellVerbs()->flags[KRLIB_SHELLVERB_PRINT], 1);
    EXPECT_STREQ(MvShellVerbsProjectFile().GetProjectFileName(), "C:\\p\\a b.vlb");
    KRLIB_SetShellVerbs_Exit();
}

TEST_F(TestMode, ACommandLineOfAnyLengthIsReadWhole)
{
    // Thirty arguments and paths of a few thousand characters: nothing is cut, the switches at the end
    // count and every name comes whole.
    const std::string folder = "C:\\" + std::string(250, 'f') + "\\";
    std::string deep;
    for (int i = 0; i < 10; ++i)
        deep += folder.substr(3);
    std::vector<std::string> texts = {"krvlb"};
    for (int i = 0; i < 27; ++i)
        texts.push_back("/taal=e");
    texts.push_back("C:\\" + deep + "b.vlb");
    texts.push_back("/txt=C:\\" + deep + "out.txt");
    std::vector<char*> args;
    for (std::string& t : texts)
        args.push_back(t.data());
    ASSERT_TRUE(MVTEST_InitFromCommandLine(static_cast<int>(args.size()), args.data(), "krvlb.xml", 23,
                                           "Velbarn V6", &pars));
    EXPECT_GT(std::strlen(KRLIB_GetCommandLineAsText()), 5000u);
    EXPECT_EQ(KRLIB_GetCommandLine_argc(), 30);
    EXPECT_EQ(KRLIB_GetShellVerbs()->flags[KRLIB_SHELLVERB_TEXT], 1);
    EXPECT_EQ(KRLIB_GetShellVerbs()->flags[KRLIB_SHELLVERB_PENDING], 1);
    // The names reach the project-file object whole, as given.
    CString project = texts[28].c_str(), text = texts[29].c_str() + 5;
    EXPECT_STREQ(MvShellVerbsProjectFile().GetProjectFileName(), project);
    EXPECT_STREQ(MvShellVerbsProjectFile().GetFileName(5), text);
    KRLIB_SetShellVerbs_Exit();
}

TEST_F(TestMode, APathTheTestModeCannotHoldIsRefusedRatherThanCut)
{
    // 262 characters and more: cut to 259, the results went into the test folder.
    const std::string results = "C:\\src\\mv-vlb\\" + std::string(262, 'r') + "\\";
    static std::string said;
    said.clear();
    auto previous = krlib::SetUnshownMessageSink([](const char* text, const char*, UINT) { said += text; });
    EXPECT_FALSE(
        Detect(("krvlb /MVTESTAUTO /BATCH /testpath=C:\\src\\mv-vlb\\tests /resultpath=" + results).c_str()));
    krlib::SetUnshownMessageSink(previous);
    EXPECT_EQ(pars.bAuto, 0);
    EXPECT_NE(said.find("longer than the test mode holds"), std::string::npos) << said;
    KRLIB_SetMorvaTestAuto(FALSE);
}

TEST_F(TestMode, TestsAndResultsFolders)
{
    std::strcpy(pars.szTestPath, "C:\\Mixed\\Case");
    pars.szResultPath[0] = '\0';
    char buffer[MAX_PATH];
    MVTEST_GetTestsDir(&pars, 23, buffer, MAX_PATH);
    EXPECT_STREQ(buffer, "C:\\Mixed\\Case"); // given on the command line: unchanged

    pars.szTestPath[0] = '\0';
    MV_SettingSetString("Velbarn", "Tests", "C:\\My\\Tests", MV_GetMorvaTestIni());
    MVTEST_GetTestsDir(&pars, 23, buffer, MAX_PATH);
    EXPECT_STREQ(buffer, "C:\\My\\Tests\\"); // closed, with its case

    MVTEST_StoreResultsDir(&pars, "C:\\R");
    MVTEST_GetResultsDir(&pars, buffer, MAX_PATH);
    EXPECT_STREQ(buffer, "C:\\R\\");

    CString file = "C:\\anywhere\\KRVLB.XML";
    EXPECT_FALSE(MVTEST_GetTestProgramXmlFile(&pars, 23, file, FALSE));
    EXPECT_STREQ(file, "C:\\anywhere\\KRVLB.XML");
    EXPECT_FALSE(MVTEST_GetTestProgramXmlFile(&pars, 23, file));
    EXPECT_STREQ(file, "C:\\My\\Tests\\KRVLB.XML");
}

TEST_F(TestMode, ReferenceFilesMoveFromTheTestsTreeIntoTheResultsTree)
{
    struct Case
    {
        const char* project;
        const char* tests;
        const char* reference;
    };
    // Names with their case: a tests folder that differs from the project's in case is another folder.
    for (Case t : {Case{"c:\\t\\a\\b.vlb", "c:\\t\\", "c:\\r\\a\\b.ref"},
                   Case{"c:\\t\\a\\B.vlb", "c:\\t\\", "c:\\r\\a\\B.ref"},
                   Case{"c:\\t\\a\\B.vlb", "C:\\T\\", "c:\\t\\a\\B.ref"},
                   Case{"C:\\T\\a\\B.vlb", "C:\\T\\", "c:\\r\\a\\B.ref"},
                   Case{"C:\\T\\\xC9\\b.vlb", "C:\\T\\\xE9\\", "C:\\T\\\xC9\\b.ref"}})
    {
        CString reference;
        MVTEST_GetReferenceFilePath(reference, t.project, t.tests, "c:\\r\\");
        EXPECT_STREQ(reference, t.reference) << t.project << " " << t.tests;
    }
}

TEST_F(TestMode, SelfTestScheduleAndFolder)
{
    EXPECT_TRUE(MVTEST_IsUnitTestDue("krvlb")); // never ran
    MV_SettingSetInt("UnitTesting_krvlb", "TestHoursInterval", 8760, MV_GetMorvaTestIni());
    EXPECT_TRUE(MVTEST_IsUnitTestDue("krvlb"));
    MVTEST_StoreUnitTestRun("krvlb", 0);
    MV_SettingSetInt("UnitTesting_krvlb", "TestHoursInterval", 24, MV_GetMorvaTestIni());
    EXPECT_FALSE(MVTEST_IsUnitTestDue("krvlb"));
    MVTEST_StoreUnitTestRun("krvlb", 2);
    EXPECT_TRUE(MVTEST_IsUnitTestDue("krvlb")); // the last run had failures

    std::time_t yesterday = std::time(nullptr) - 86400;
    std::tm t{};
    localtime_r(&yesterday, &t);
    char text[80];
    std::snprintf(text, sizeof text, "%4.4d-%2.2d-%2.2d/%2.2d:%2.2d.%2.2d", t.tm_year + 1900, t.tm_mon + 1,
                  t.tm_mday, t.tm_hour, t.tm_min, t.tm_sec);
    MV_SettingSetString("UnitTesting_krvlb", "LastRunTime", text, MV_GetMorvaTestIni());
    MV_SettingSetInt("UnitTesting_krvlb", "LastRunErrorCount", 0, MV_GetMorvaTestIni());
    EXPECT_TRUE(MVTEST_IsUnitTestDue("krvlb"));

    KRLIB_SetProcessDependentWorkMap("Velbarn");
    char folder[MAX_PATH];
    EXPECT_EQ(MVTEST_GetUnitTestingDir(KRLIB_GetMorvaTestPars(), folder, MAX_PATH), 1);
    EXPECT_EQ(std::string(folder), std::string(MV_GetProcessWerkDir()) + "unit_testing\\");
    EXPECT_NE(GetFileAttributesA(folder), INVALID_FILE_ATTRIBUTES);
}

TEST_F(TestMode, ProjectFileNamesByKind)
{
    CMvProjectFile file;
    file.SetProjectFile("C:\\p\\abc.vlb", TRUE);
    EXPECT_STREQ(file.GetFileName(4), "C:\\p\\abc.rtf");
    EXPECT_STREQ(file.GetFileName(5), "C:\\p\\abc.txt");
    EXPECT_STREQ(file.GetFileName(13), "C:\\p\\abc_model.xml");
    EXPECT_STREQ(file.GetFileName(16), "C:\\p\\abc_steel.xml");
    EXPECT_STREQ(file.GetFileName(19), "C:\\p\\abc.dxf");
    EXPECT_STREQ(file.GetFileName(20), "C:\\p\\abc_export.vlb");
    EXPECT_STREQ(file.GetFileName(2), "C:\\p\\abc.ref");
    for (unsigned kind : {0u, 3u, 7u, 11u, 21u})
        EXPECT_STREQ(file.GetFileName(kind), "") << kind;

    file.SetProjectFile("", TRUE);
    EXPECT_STREQ(file.GetFileName(20), "");

    // In a test run every output lies beside the reference file.
    KRLIB_SetMorvaTestAuto(TRUE);
    KRLIB_SetMorvaTestRefFile("D:\\res\\abc.ref");
    MvShellVerbsProjectFile().SetProjectFile("C:\\p\\abc.vlb", TRUE);
    file.SetProjectFile("C:\\p\\abc.vlb", TRUE);
    EXPECT_STREQ(file.GetFileName(2), "D:\\res\\abc.ref");
    EXPECT_STREQ(file.GetFileName(6), "D:\\res\\abc.csv");
    EXPECT_STREQ(file.GetFileName(20), "D:\\res\\abc_export.vlb");
    KRLIB_SetMorvaTestRefFile("");
    MvShellVerbsProjectFile().SetProjectFile("", TRUE);
}
