// The application base: command line, text library, project-file lock, recent files, languages and the
// window title.
#include "fixture.h"

#include <krio/folders.h>
#include <krio/krio.h>
#include <krio/mvtest.h>
#include <mfc/afxmt.h>
#include <mvmfc/MvApplicationInfo.h>
#include <mvmfc/MvCommandLineInfo.h>
#include <mvmfc/MvMainFrame.h>
#include <mvmfc/MvWinApp.h>
#include <run_holder.h>
#include <testkit.h>
#include <win32/guard.h>
#include <win32/paths.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace
{
// An application base with its information, as the program makes them.
struct AppFixture : ::testing::Test
{
    AppFixture() : app(FALSE)
    {
        MVTEST_ResetPars(KRLIB_GetMorvaTestPars());
        MV_SettingSetCurrentFamilie(23);
        SetMvApplicationInfo(&info);
        ReSetProgramXmlFileLocation("C:\\krvlb.xml");
    }
    ~AppFixture() override
    {
        SetMvApplicationInfo(nullptr);
        MVTEST_ResetPars(KRLIB_GetMorvaTestPars());
    }
    testkit::TempDrive drive;
    CMvApplicationInfo info;
    CMvWinApp app;
};

struct ParseResult
{
    CString file;
    int command;
};

ParseResult Parse(CMvApplicationInfo& info, const std::vector<const char*>& arguments)
{
    CMvCommandLineInfo line;
    for (size_t i = 0; i < arguments.size(); ++i)
    {
        const char* a = arguments[i];
        const BOOL flag = a[0] == '/';
        line.ParseParam(flag ? a + 1 : a, flag, i + 1 == arguments.size(), &info);
    }
    return {line.m_strFileName, line.m_nShellCommand};
}

TEST_F(AppFixture, CommandLineNamesTheProjectInEachOfItsForms)
{
    const struct
    {
        std::vector<const char*> arguments;
        const char* file;
        int command;
    } cases[] = {
        {{"/i", "C:\\a.vlb"}, "C:\\a.vlb", CCommandLineInfo::FileOpen},
        {{"/i=C:\\a.vlb"}, "C:\\a.vlb", CCommandLineInfo::FileOpen},
        {{"/I:C:\\a.vlb"}, "C:\\a.vlb", CCommandLineInfo::FileOpen},
        {{"C:\\a.vlb"}, "C:\\a.vlb", CCommandLineInfo::FileOpen},
        {{"C:\\a.vlb", "C:\\b.vlb"}, "C:\\a.vlb", CCommandLineInfo::FileOpen}, // a second name is not taken
        {{"/x=1", "C:\\a.vlb"}, "", CCommandLineInfo::FileNew},                // unknown letter stays pending
        {{"/w", "/debugless", "C:\\a.vlb"}, "C:\\a.vlb", CCommandLineInfo::FileOpen},
        {{}, "", CCommandLineInfo::FileNew},
    };
    for (const auto& c : cases)
    {
        CMvApplicationInfo fresh;
        ParseResult result = Parse(fresh, c.arguments);
        EXPECT_STREQ(result.file, c.file) << (c.arguments.empty() ? "(none)" : c.arguments[0]);
        if (!c.arguments.empty())
        {
            EXPECT_EQ(result.command, c.command) << c.arguments[0];
        }
    }
}

TEST_F(AppFixture, CommandLineSwitchesReachTheInformationAndTheTestParameters)
{
    Parse(info, {"/w", "/o", "C:\\out.rtf", "/d=C:\\host.ini", "/rtf", "/taal=e", "/frmklein"});
    EXPECT_TRUE(info.IsKoppeling());
    EXPECT_TRUE(info.IsKoppelingRtf());
    EXPECT_STREQ(info.GetKoppelingUitvoerBestand(), "C:\\out.rtf");
    EXPECT_STREQ(info.GetKoppelingDataBestand(), "C:\\host.ini");
    EXPECT_TRUE(info.IsFrmKleinMode());
    EXPECT_FALSE(info.IsFrmMode());

    // The test switches count only behind the switch that starts the automatic test.
    CMvApplicationInfo test;
    Parse(test, {"/overwrite=yes", "/batch", "/mvtestauto", "/overwrite=no", "/TestPath=C:\\Tests\\"});
    EXPECT_TRUE(test.IsMorvaTestAuto());
    EXPECT_FALSE(test.IsMorvaTestBatch());
    EXPECT_EQ(test.GetMorvaTestOverwrite(), 0);
    EXPECT_STREQ(test.GetMorvaTestPath(), "C:\\Tests\\"); // the switch in any case, the path as given
    MVTEST_ResetPars(KRLIB_GetMorvaTestPars());

    // "o" as the last argument only waits for its value.
    CMvApplicationInfo pending;
    ParseResult result = Parse(pending, {"/o"});
    EXPECT_EQ(result.command, CCommandLineInfo::FileNew);
    EXPECT_STREQ(pending.GetKoppelingUitvoerBestand(), "");
}

TEST_F(AppFixture, ParsingTheProgramsArgumentsDropsDebugAndKeepsLinuxPathsAsPaths)
{
    char args[4][260] = {"krvlb", "/DEBUG", "Z:\\home\\ann\\beam.vlb", "/taal=d"};
    KRLIB_SetCommandLineAsText(4, args, nullptr, 0);
    CMvCommandLineInfo line;
    app.ParseCommandLine(line);
    EXPECT_STREQ(line.m_strFileName, "Z:\\home\\ann\\beam.vlb");
    // The last argument decides: a file was named, so it is opened.
    EXPECT_EQ(line.m_nShellCommand, CCommandLineInfo::FileOpen);
    EXPECT_EQ(line.m_mapFlags.GetCount(), 0);
}

TEST_F(AppFixture, TheTextLibraryIsOpenedOnceAndAnyOtherLanguageIsDutch)
{
    // InitTaal closes the library it finds open: the other tests keep theirs loaded.
    HINSTANCE before = KRLIB_GetTxtLib();
    ASSERT_EQ(LoadLibraryA("krvlbte.dll"), before);
    // each library opened registers the edit class for the program and hands it over for its texts
    static std::vector<HINSTANCE> registered, texts;
    registered.clear();
    texts.clear();
    CMvWinApp::EditClassHooks hooks;
    hooks.registerClass = [](HINSTANCE i) -> ATOM
    {
        registered.push_back(i);
        return 1;
    };
    hooks.loadTexts = [](HINSTANCE i)
    {
        texts.push_back(i);
        return 2;
    };
    CMvWinApp::SetEditClassHooks(hooks);
    ASSERT_TRUE(app.InitTaal(279, 6.7201f, "krvlbt?.dll", "_Rel_Info_KRVLBTN@4", "_TaalBit@0"));
    EXPECT_EQ((std::vector<HINSTANCE>{GetModuleHandleA(nullptr)}), registered);
    EXPECT_EQ((std::vector<HINSTANCE>{KRLIB_GetTxtLib()}), texts);
    EXPECT_STREQ(app.GetCurrentTaalFile(), "krvlbte.dll");
    EXPECT_EQ(app.GetTaalIndex(), 5);
    HINSTANCE english = KRLIB_GetTxtLib();
    EXPECT_EQ(AfxGetResourceHandle(), english);
    // The same language again neither closes nor opens anything.
    ASSERT_TRUE(app.InitTaal(279, 0.0f, "", "", ""));
    EXPECT_EQ(KRLIB_GetTxtLib(), english);
    EXPECT_EQ(1u, texts.size()) << "nothing opened, nothing loaded";
    // 281 opens the Dutch name (only the English library is delivered: the loader falls back to it).
    ASSERT_TRUE(app.InitTaal(281, 0.0f, "", "", ""));
    EXPECT_STREQ(app.GetCurrentTaalFile(), "krvlbtn.dll");
    EXPECT_EQ(app.GetTaalIndex(), 0);
    EXPECT_NE(KRLIB_GetTxtLib(), nullptr);
    EXPECT_EQ(2u, texts.size());
    CMvWinApp::SetEditClassHooks({});
    KRLIB_CloseTaalDll(KRLIB_GetTxtLib());
    KRLIB_SetTxtLib(before);
    AfxSetResourceHandle(before);
}

TEST_F(AppFixture, PrintSetupRunsThePrintSetupService)
{
    static int calls = 0;
    calls = 0;
    const afx::PrintSetupHandler previous = afx::SetPrintSetupHandler(
        [](HWND) -> BOOL
        {
            ++calls;
            return TRUE;
        });
    EXPECT_TRUE(app.OnCmdMsg(ID_FILE_PRINT_SETUP, 0, nullptr, nullptr));
    EXPECT_EQ(1, calls);
    afx::SetPrintSetupHandler(nullptr);
    EXPECT_TRUE(app.OnCmdMsg(ID_FILE_PRINT_SETUP, 0, nullptr, nullptr)) << "handled, without a service";
    EXPECT_EQ(1, calls);
    afx::SetPrintSetupHandler(previous);
}

TEST_F(AppFixture, AProjectHeldByAnotherInstanceIsOpenedOnlyWhenTheUserSaysSo)
{
    drive.WriteFile("a.vlb", "x");
    drive.WriteFile("b.vlb", "y");
    krlib::MessageBoxRecorder boxes;
    ASSERT_TRUE(app.AcquireProjectFileLock("C:\\a.vlb", TRUE));
    EXPECT_TRUE(app.AcquireProjectFileLock("C:\\a.vlb", TRUE)); // the file this instance holds
    EXPECT_TRUE(boxes.Boxes().empty());
    {
        // Another instance holds b.vlb.
        win32::FileGuard other;
        ASSERT_TRUE(other.Hold(drive.Native("b.vlb")));
        boxes.Answer(IDNO);
        EXPECT_FALSE(app.AcquireProjectFileLock("C:\\b.vlb", TRUE));
        ASSERT_EQ(boxes.Boxes().size(), 1u);
        // The question names the file as the user knows it.
        EXPECT_NE(boxes.Boxes()[0].text.find(drive.Native("b.vlb")), std::string::npos)
            << boxes.Boxes()[0].text;
        EXPECT_EQ(boxes.Boxes()[0].text.find("C:\\"), std::string::npos);
        // No keeps the previous file locked: asking for it again needs no question.
        EXPECT_TRUE(app.AcquireProjectFileLock("C:\\a.vlb", TRUE));
        EXPECT_EQ(boxes.Boxes().size(), 1u);
        boxes.Answer(IDYES);
        EXPECT_TRUE(app.AcquireProjectFileLock("C:\\b.vlb", TRUE));
        EXPECT_EQ(boxes.Boxes().size(), 2u);
    }
    EXPECT_TRUE(app.AcquireProjectFileLock("   ", TRUE));
    app.ReleaseProjectFileLock();
}

TEST_F(AppFixture, EverySpellingOfAProjectMeetsTheLockOfThatFile)
{
    // The lock was named by the path's text: "./p.vlb", "sub\..\p.vlb" or a link to the project that
    // another copy had open were saved over without a question.
    drive.WriteFile("w/p.vlb", "x");
    drive.WriteFile("w/sub/.keep", "");
    std::filesystem::create_symlink("p.vlb", drive.Native("w/link.vlb"));
    std::filesystem::create_symlink(drive.Native("w"), drive.Native("linked"));
    const std::filesystem::path previous = std::filesystem::current_path();
    std::filesystem::current_path(drive.Native("w"));
    const char* spellings[] = {"C:\\w\\p.vlb",   "p.vlb",           ".\\p.vlb",         "C:\\w\\\\p.vlb",
                               "sub\\..\\p.vlb", "C:\\w\\link.vlb", "C:\\linked\\p.vlb"};
    krlib::MessageBoxRecorder boxes;
    {
        // Another copy holds the project, opened by its relative name.
        win32::FileGuard other;
        ASSERT_TRUE(other.Hold("p.vlb"));
        for (const char* spelling : spellings)
        {
            SCOPED_TRACE(spelling);
            EXPECT_TRUE(app.IsProjectFileOpenElsewhere(spelling));
            // The window's own open and Save As ask, and No leaves the project alone.
            const size_t asked = boxes.Boxes().size();
            boxes.Answer(IDNO);
            EXPECT_FALSE(app.AcquireProjectFileLock(spelling, TRUE));
            EXPECT_EQ(boxes.Boxes().size(), asked + 1);
        }
    }
    // This copy holds it by one spelling: by every other it is the file it holds, and no other copy has it.
    ASSERT_TRUE(app.AcquireProjectFileLock(spellings[0], TRUE));
    const size_t asked = boxes.Boxes().size();
    for (const char* spelling : spellings)
    {
        SCOPED_TRACE(spelling);
        EXPECT_FALSE(app.IsProjectFileOpenElsewhere(spelling));
        EXPECT_TRUE(app.AcquireProjectFileLock(spelling, TRUE));
    }
    EXPECT_EQ(boxes.Boxes().size(), asked);
    app.ReleaseProjectFileLock();
    std::filesystem::current_path(previous);
}

// A start without a project opens the temporary project file that a run that has ended left: the one no
// run holds, whatever number its name holds (a number no process has may be a living run of another PID
// namespace; one a living process has may have been an ended run's).
TEST_F(AppFixture, AStartTakesOverTheTemporaryFileNoRunHoldsWhateverNumberItsNameHolds)
{
    const std::string work = win32::NativePath(MV_GetWerkDir());
    std::filesystem::create_directories(work);
    testkit::RunHolder living;
    ASSERT_TRUE(living.Ready());
    const std::string held = work + "/~krvlbtm-" + std::to_string(testkit::EndedProcessNumber()) + ".vlb";
    const std::string left = work + "/~krvlbtm-" + std::to_string(living.Pid()) + ".vlb";
    std::ofstream(held) << "held";
    std::ofstream(left) << "left";
    testkit::RunHolder maker(held);
    ASSERT_TRUE(maker.Ready());

    CMvCommandLineInfo line;
    app.CheckCommandLineFile(line);
    EXPECT_EQ(line.m_nShellCommand, CCommandLineInfo::FileOpen);
    EXPECT_EQ(win32::NativePath(line.m_strFileName.GetString()), left);
    EXPECT_TRUE(info.IsTempFile(line.m_strFileName));
    EXPECT_FALSE(info.IsTempFile(win32::InsidePath(held).c_str()));

    // This run holds it now: another start takes neither, and opens a new project.
    CMvApplicationInfo other;
    SetMvApplicationInfo(&other);
    CMvCommandLineInfo again;
    app.CheckCommandLineFile(again);
    SetMvApplicationInfo(&info);
    EXPECT_EQ(again.m_nShellCommand, CCommandLineInfo::FileNew);
    EXPECT_STREQ(again.m_strFileName, "");
}

TEST_F(AppFixture, RecentFilesComeFromTheProgramSettingsFileAndGoBackToIt)
{
    drive.WriteFile("p/one.vlb", "1");
    drive.WriteFile("p/two.vlb", "2");
    MV_SettingSetString("FILE-INFO", "Projektfile1", "C:\\p\\one.vlb", GetProgramXmlFile());
    MV_SettingSetString("FILE-INFO", "Projektfile2", "C:\\p\\", GetProgramXmlFile()); // a folder: not loaded
    MV_SettingSetString("FILE-INFO", "Projektfile3", "C:\\p\\gone.vlb", GetProgramXmlFile());
    MV_SettingEndXML(GetProgramXmlFile(), TRUE);

    app.LoadStdProfileSettings(9);
    CRecentFileList& list = *app.GetRecentFileList();
    ASSERT_EQ(list.GetSize(), 9);
    EXPECT_STREQ(list[0], "C:\\p\\one.vlb");
    EXPECT_STREQ(list[1], "");
    EXPECT_STREQ(list[2], "C:\\p\\gone.vlb"); // it names a file; opening it tells the user

    app.AddToRecentFileList("C:\\p\\two.vlb");
    EXPECT_STREQ(list[0], "C:\\p\\two.vlb");
    EXPECT_STREQ(list[1], "C:\\p\\one.vlb");
    EXPECT_STREQ(info.GetProjektDir(), "C:\\p\\");
    // Temporary files of the run and files that do not exist stay out of the list; a project whose name
    // holds the temporary's letters is a project.
    app.AddToRecentFileList("C:\\p\\missing.vlb");
    const CString temporary = CString(MV_GetWerkDir()) + "~krvlbtm-77.vlb";
    ASSERT_TRUE(MV_CreateDirectoryRecursive(MV_GetWerkDir()));
    std::ofstream(win32::NativePath(temporary.GetString())) << "t";
    ASSERT_TRUE(info.TakeOverTempFile(temporary));
    app.AddToRecentFileList(temporary);
    EXPECT_STREQ(list[0], "C:\\p\\two.vlb");
    drive.WriteFile("p/~krvlbtm-77.vlb", "t");
    app.AddToRecentFileList("C:\\p\\~krvlbtm-77.vlb");
    EXPECT_STREQ(list[0], "C:\\p\\~krvlbtm-77.vlb");
    list.Remove(0);

    krlib::MessageBoxRecorder boxes;
    list.Remove(0); // "two" goes; "one" first, "gone" after it
    EXPECT_TRUE(app.OpenRecentFile(ID_FILE_MRU_FIRST + 2));
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    EXPECT_NE(boxes.Boxes()[0].text.find("gone.vlb"), std::string::npos);
    EXPECT_STREQ(list[2], ""); // a file that did not open leaves the list

    // Written at the end: the entries there are, while removed keys keep what the file held.
    app.ExitInstance();
    char value[260] = {};
    MV_SettingGetString("FILE-INFO", "Projektfile1", "", value, sizeof value, GetProgramXmlFile(), 0);
    EXPECT_STREQ(value, "C:\\p\\one.vlb");
    MV_SettingGetString("FILE-INFO", "Projektfile3", "", value, sizeof value, GetProgramXmlFile(), 0);
    EXPECT_STREQ(value, "C:\\p\\gone.vlb");
}

TEST_F(AppFixture, RecentFilesGoInLinkModeOnly)
{
    drive.WriteFile("a.vlb", "1");
    app.LoadStdProfileSettings(9);
    app.AddToRecentFileList("C:\\a.vlb");
    EXPECT_FALSE(app.ClearRecentFilesInLinkMode(nullptr));
    EXPECT_STREQ((*app.GetRecentFileList())[0], "C:\\a.vlb");
    info.SetKoppeling(1);
    EXPECT_TRUE(app.ClearRecentFilesInLinkMode(nullptr));
    EXPECT_STREQ((*app.GetRecentFileList())[0], "");
}

TEST_F(AppFixture, ALanguageChangeThatIsCancelledKeepsTheLanguage)
{
    static int restarts = 0;
    restarts = 0;
    auto previous = CMvWinApp::SetRestartLauncher(
        [](const CString&)
        {
            ++restarts;
            return TRUE;
        });
    info.SetTaalUI(279);
    krlib::MessageBoxRecorder boxes;
    boxes.Answer(IDCANCEL);
    app.SetLanguage(280, TRUE);
    EXPECT_EQ(info.GetTaalUI(), 279);
    EXPECT_EQ(restarts, 0);
    boxes.Answer(IDNO);
    app.SetLanguage(281, TRUE); // any other code is Dutch
    EXPECT_EQ(info.GetTaalUI(), 278);
    EXPECT_EQ(info.GetTaalUitvoer(), 278);
    EXPECT_EQ(app.GetTaalIndex(), 0);
    EXPECT_EQ(restarts, 1);
    ASSERT_EQ(boxes.Boxes().size(), 2u);
    EXPECT_NE(boxes.Boxes()[0].text.find("restart"), std::string::npos);
    CMvWinApp::SetRestartLauncher(previous);
}

TEST_F(AppFixture, TheTitleNamesTheDocumentOrTheLink)
{
    // A frame deletes itself when its window goes.
    auto* frame = new CFrameWnd;
    frame->Create(nullptr, "Title");
    info.SetAppTitle("Morvath Velbarn");
    frame->SetTitle("Morvath Velbarn");
    const struct
    {
        void (*set)(CMvApplicationInfo&);
        const char* path;
        const char* title;
    } cases[] = {
        {[](CMvApplicationInfo&) {}, "C:\\p\\beam.vlb", "Morvath Velbarn - beam.vlb"},
        {[](CMvApplicationInfo&) {}, "", "Morvath Velbarn - [Untitled]"},
        {[](CMvApplicationInfo& i) { i.SetKoppeling(1); }, "C:\\p\\beam.vlb",
         "Morvath Velbarn - [Word add-in]"},
        {[](CMvApplicationInfo& i) { i.SetFrmKleinMode(1); }, "",
         "Morvath Velbarn - [Frame analysis viewer]"},
        {[](CMvApplicationInfo& i) { i.SetFrmMode(1); }, "", "Morvath Velbarn - [Frame analysis]"},
    };
    for (const auto& c : cases)
    {
        CMvApplicationInfo cased;
        c.set(cased);
        MvUpdateFrameTitle(&cased, frame, c.path);
        EXPECT_STREQ(uitest::TextOf(*frame), c.title);
    }
    frame->DestroyWindow();
}
} // namespace
