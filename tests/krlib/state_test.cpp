// The library's process state: questions and message boxes, the product name, the command line and
// shell verbs, and tagged allocation.
#include <gtest/gtest.h>
#include <krlib/krlib.h>
#include <krlib/shellverbs.h>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <testkit.h>
#include <win32/debug.h>
#include <win32/resources.h>
#include <vector>

TEST(MessageBoxes, QuestionsAreOffInTheAutomaticTestModeUnlessBoxesAreForced)
{
    krlib::MessageBoxRecorder boxes;
    boxes.Answer(IDNO);
    EXPECT_EQ(MvMessageBoxRegular(nullptr, "Save?", nullptr, MB_YESNO), IDNO);
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    EXPECT_EQ(boxes.Boxes()[0].caption, KRLIB_GetProductName());

    KRLIB_SetMorvaTestAuto(TRUE);
    EXPECT_FALSE(KRLIB_AreQuestionsAllowed());
    EXPECT_EQ(MvMessageBoxRegular(nullptr, "Save?", "Q", MB_YESNO), IDYES); // the default answer
    EXPECT_EQ(MvMessageBoxAfx("Note", MB_OK, 0), 0);                        // no box, no answer
    EXPECT_EQ(boxes.Boxes().size(), 1u);
    ForceMessageBoxOnOff(1);
    EXPECT_EQ(MvMessageBoxAfx("Note", MB_OK, 0), IDOK);
    EXPECT_EQ(boxes.Boxes().size(), 2u);
    ForceMessageBoxOnOff(0);
    KRLIB_SetMorvaTestAuto(FALSE);

    // MessageBoxA of the platform layer ends in the same service.
    MessageBoxA(nullptr, "platform", "P", MB_OK);
    EXPECT_EQ(boxes.Boxes().back().text, "platform");
}

TEST(MessageBoxes, FolderThatCannotBeMadeIsReportedWithAMessageThatFitsItsOneArgument)
{
    testkit::TempDrive drive;
    drive.WriteFile("file", "x");
    krlib::MessageBoxRecorder boxes;
    EXPECT_TRUE(EnsureExistenceOfDirectory("C:\\made\\here", "Cannot make '%s'"));
    EXPECT_TRUE(boxes.Boxes().empty());
    // The folder as the user knows it (it was said in the program's own form, "Z:\...").
    const std::pair<const char*, std::string> cases[] = {
        {"Cannot make '%s'", "Cannot make '" + drive.Native("file/sub") + "'"},
        {"Cannot make '%s' on %s at %d", "Cannot make '%s' on %s at %d"}, // shown unfilled
    };
    for (auto [format, text] : cases)
    {
        EXPECT_FALSE(EnsureExistenceOfDirectory("C:\\file\\sub", format));
        ASSERT_FALSE(boxes.Boxes().empty());
        EXPECT_EQ(boxes.Boxes().back().text, text);
    }
}

TEST(Identity, ProductNameTakesMorvathAndLosesVersionsAndWindows)
{
    struct Case
    {
        const char* name;
        const char* product;
    };
    for (Case c : {Case{"Velbarn voor Windows V6", "Morvath Velbarn"},
                   Case{"Morvath Staal V5", "Morvath Staal"}, Case{"Velbarn_V6", "Morvath Velbarn"}})
    {
        KRLIB_SetProductName(c.name);
        EXPECT_STREQ(KRLIB_GetProductName(), c.product);
    }
}

namespace
{
struct Target : krlib::ShellVerbsTarget
{
    std::string project, printer, saveAs, rtf;
    void SetShellVerbsProject(const char* p) override { project = p; }
    void SetShellVerbsOutputFile(int kind, const char* p) override
    {
        if (kind == 4)
            rtf = p;
    }
    void SetShellVerbsPrinter(const char* p) override { printer = p; }
    void SetShellVerbsOutputProject(const char* p) override { saveAs = p; }
};
} // namespace

TEST(CommandLine, ArgumentsAndShellVerbs)
{
    char args[3][260] = {"krvlb", "C:\\p\\beam one.vlb", "/RTF=C:\\out\\beam.rtf"};
    char joined[2000];
    KRLIB_SetCommandLineAsText(3, args, joined, sizeof joined);
    EXPECT_STREQ(joined, "krvlb \"C:\\p\\beam one.vlb\" /RTF=C:\\out\\beam.rtf");
    EXPECT_EQ(KRLIB_GetCommandLine_argc(), 3);
    EXPECT_STREQ(KRLIB_GetCommandLine_strArg(1), "C:\\p\\beam one.vlb");
    EXPECT_STREQ(KRLIB_GetCommandLine_strArg(7), "");
    EXPECT_TRUE(KRLIB_IsItemInCommandLine("/rtf=c:\\out\\beam.rtf"));

    Target target;
    krlib::RegisterShellVerbsProjectFile(nullptr, &target);
    KRLIB_SHELLVERBS* verbs = KRLIB_GetShellVerbs();
    ASSERT_TRUE(KRLIB_DetectShellVerbs(joined, verbs));
    EXPECT_EQ(verbs->flags[KRLIB_SHELLVERB_DETECTED], 1);
    EXPECT_EQ(verbs->flags[KRLIB_SHELLVERB_OPEN], 1);
    EXPECT_EQ(verbs->flags[KRLIB_SHELLVERB_RTF], 1);
    EXPECT_EQ(verbs->flags[KRLIB_SHELLVERB_PENDING], 1);
    EXPECT_TRUE(KRLIB_GetShellVerbsAnyOutput());
    EXPECT_EQ(target.project, "C:\\p\\beam one.vlb");
    EXPECT_EQ(target.rtf, "C:\\out\\beam.rtf");
    KRLIB_SetShellVerbs_Exit();
    EXPECT_EQ(verbs->flags[KRLIB_SHELLVERB_PENDING], 0);

    // A project file alone is no verb: the user works on it.
    KRLIB_SHELLVERBS none{};
    EXPECT_FALSE(KRLIB_DetectShellVerbs("krvlb C:\\p\\a.vlb", &none));
    EXPECT_EQ(none.flags[KRLIB_SHELLVERB_DETECTED], 0);
    krlib::RegisterShellVerbsProjectFile(nullptr, nullptr);
}

TEST(CommandLine, OnlyTheProgramsSwitchNamesAreSwitches)
{
    const std::pair<const char*, bool> cases[] = {
        {"/txt=/tmp/beam.txt", true},
        {"/TXT", true},
        {"-silent", true},
        {"/saveas=Z:\\x.vlb", true},
        {"/print=Office", true},
        {"/taal=e", true},
        {"/i=beam.vlb", true},
        {"/x:value", true},
        {"/MVTESTAUTO", true},
        {"/testpath=/srv/t", true},
        {"/overwrite=yes", true},
        {"/home/ann/beam.vlb", false},
        {"/tmp/out.txt", false},
        {"/txtfile", false},
        {"beam.vlb", false},
        {"/", false},
        {"", false},
        {"/rtfx=a", false},
    };
    for (auto [argument, isSwitch] : cases)
        EXPECT_EQ(krlib::IsSwitchArgument(argument), isSwitch) << argument;
}

TEST(CommandLine, NativePathsAndPathValuesBecomeInsidePaths)
{
    testkit::TempDrive drive;
    drive.WriteFile("beam.vlb", "x");
    const std::string root = drive.Root(); // the native folder of drive C:
    const std::pair<std::string, std::string> cases[] = {
        {root + "/beam.vlb", "C:\\beam.vlb"},
        {root + "/new.vlb", "C:\\new.vlb"}, // need not exist
        {"/txt=" + root + "/out.txt", "/txt=C:\\out.txt"},
        {"/print=Office", "/print=Office"},
        {"/taal=e", "/taal=e"},
        {"missing.vlb", "missing.vlb"},
    };
    for (const auto& [native, inside] : cases)
        EXPECT_EQ(krlib::InsideCommandLineArgument(native), inside) << native;
}

TEST(CommandLine, VerbsTakeAnAbsoluteLinuxProjectPathBeforeOrAfterTheSwitch)
{
    Target target;
    krlib::RegisterShellVerbsProjectFile(nullptr, &target);
    for (const char* line : {"krvlb Z:\\home\\ann\\beam.vlb /txt=Z:\\tmp\\beam.txt",
                             "krvlb /txt=Z:\\tmp\\beam.txt Z:\\home\\ann\\beam.vlb"})
    {
        KRLIB_SHELLVERBS verbs{};
        ASSERT_TRUE(KRLIB_DetectShellVerbs(line, &verbs)) << line;
        EXPECT_EQ(verbs.flags[KRLIB_SHELLVERB_TEXT], 1);
        EXPECT_EQ(verbs.flags[KRLIB_SHELLVERB_PENDING], 1);
        EXPECT_EQ(target.project, "Z:\\home\\ann\\beam.vlb");
    }
    // A native path that was not converted is still a path, not a switch.
    KRLIB_SHELLVERBS verbs{};
    ASSERT_TRUE(KRLIB_DetectShellVerbs("krvlb /home/ann/beam.vlb /rtf=/tmp/b.rtf", &verbs));
    EXPECT_EQ(target.project, "/home/ann/beam.vlb");
    EXPECT_EQ(target.rtf, "/tmp/b.rtf");
    KRLIB_SetShellVerbs_Exit();
    krlib::RegisterShellVerbsProjectFile(nullptr, nullptr);
}

TEST(CommandLine, ARunWithoutAUserFindsWhatItCannotDoBeforeItStarts)
{
    using krlib::ShellVerbsProblem;
    testkit::TempDrive drive;
    drive.WriteFile("b.vlb", "project");
    std::filesystem::create_directories(drive.Native("sub"));
    std::filesystem::create_symlink(drive.Native("b.vlb"), drive.Native("link.vlb"));
    const std::string longName = "C:\\" + std::string(300, 'a') + ".txt";
    const struct
    {
        std::string line;
        ShellVerbsProblem problem;
        std::string first; // the name the problem gives
    } cases[] = {
        {"krvlb C:\\b.vlb /txt=C:\\o.txt /rtf=C:\\o.rtf /saveas=C:\\c.vlb", ShellVerbsProblem::None, ""},
        // Saving a project over itself writes that project: it may.
        {"krvlb C:\\b.vlb /saveas=C:\\b.vlb", ShellVerbsProblem::None, ""},
        {"krvlb C:\\b.vlb /txt=C:\\b.vlb", ShellVerbsProblem::OutputIsProject, "C:\\b.vlb"},
        {"krvlb C:\\b.vlb /rtf=C:\\sub\\..\\b.vlb", ShellVerbsProblem::OutputIsProject, "C:\\sub\\..\\b.vlb"},
        {"krvlb C:\\b.vlb /print=C:\\link.vlb.pdf /txt=C:\\link.vlb", ShellVerbsProblem::OutputIsProject,
         "C:\\link.vlb"},
        {"krvlb C:\\b.vlb /txt=C:\\o.txt /rtf=C:\\sub\\..\\o.txt", ShellVerbsProblem::SharedOutput,
         "C:\\sub\\..\\o.txt"},
        {"krvlb C:\\b.vlb /print=C:\\o.pdf /saveas=C:\\O.PDF", ShellVerbsProblem::None, ""},
        {"krvlb C:\\b.vlb /print=C:\\o.pdf /txt=C:\\o.pdf", ShellVerbsProblem::SharedOutput, "C:\\o.pdf"},
        {"krvlb C:\\b.vlb /txt=C:\\o.txt /TXT=C:\\p.txt", ShellVerbsProblem::RepeatedSwitch,
         "/TXT=C:\\p.txt"},
        {"krvlb C:\\b.vlb C:\\c.vlb /txt=C:\\o.txt", ShellVerbsProblem::SecondProject, "C:\\b.vlb"},
        {"krvlb /txt=C:\\o.txt", ShellVerbsProblem::NoProject, ""},
        {"krvlb /silent", ShellVerbsProblem::NoProject, ""},
        {"krvlb C:\\b.vlb /bogus /txt=C:\\o.txt", ShellVerbsProblem::UnknownSwitch, "/bogus"},
        {"krvlb C:\\b.vlb -x /silent", ShellVerbsProblem::UnknownSwitch, "-x"},
        {"krvlb C:\\b.vlb /saveas", ShellVerbsProblem::NoFile, "/saveas"},
        {"krvlb C:\\b.vlb /txt=" + longName, ShellVerbsProblem::PathTooLong, longName},
        // A start with a user ignores what it does not know, as ever.
        {"krvlb C:\\b.vlb /bogus C:\\c.vlb", ShellVerbsProblem::None, ""},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.line);
        KRLIB_SHELLVERBS verbs{};
        KRLIB_DetectShellVerbs(c.line.c_str(), &verbs);
        const krlib::ShellVerbsError& error = krlib::GetShellVerbsError();
        EXPECT_EQ(error.problem, c.problem);
        EXPECT_EQ(error.first, c.first);
        if (c.problem != ShellVerbsProblem::None)
        {
            // The run has no user: it ends with the message instead of opening a window.
            EXPECT_EQ(verbs.flags[KRLIB_SHELLVERB_DETECTED], 1);
            EXPECT_EQ(verbs.flags[KRLIB_SHELLVERB_PENDING], 1);
        }
        KRLIB_SetShellVerbs_Exit();
    }
}

TEST(CommandLine, AnArgumentLikeASwitchThatIsNoneStaysAsGiven)
{
    EXPECT_EQ(krlib::InsideCommandLineArgument("/bogus"), "/bogus");
    EXPECT_EQ(krlib::InsideCommandLineArgument("/tmp/new.vlb"), "Z:\\tmp\\new.vlb");
}

TEST(MessageBoxes, BoxesNotShownReachTheSinkWithTheirText)
{
    static std::vector<std::string> unshown;
    unshown.clear();
    krlib::UnshownMessageSink previous =
        krlib::SetUnshownMessageSink([](const char* text, const char*, UINT) { unshown.push_back(text); });
    krlib::MessageBoxRecorder boxes;
    MvMessageBoxRegular(nullptr, "asked", "Q", MB_OK);
    KRLIB_SetQuestionsAllowed(FALSE);
    EXPECT_EQ(MvMessageBoxRegular(nullptr, "File not found", "Q", MB_YESNO), IDYES);
    KRLIB_SetQuestionsAllowed(TRUE);
    krlib::SetUnshownMessageSink(previous);
    EXPECT_EQ(boxes.Boxes().size(), 1u);
    ASSERT_EQ(unshown.size(), 1u);
    EXPECT_EQ(unshown[0], "File not found");
}

TEST(Allocation, BlocksAreZeroedCountedAndTheCallersPointerIsCleared)
{
    int before = KRLIB_GetOpenAllocations();
    auto* p = static_cast<double*>(KRLIB_calloc("Contour", 4, sizeof(double), __FILE__, __LINE__));
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p[3], 0.0);
    EXPECT_EQ(KRLIB_GetOpenAllocations(), before + 1);
    KRLIB_Free("Contour", &p, 4 * sizeof(double), __FILE__, __LINE__);
    EXPECT_EQ(p, nullptr);
    EXPECT_EQ(KRLIB_GetOpenAllocations(), before);
    KRLIB_Free("Contour", &p, 0, __FILE__, __LINE__); // freeing null is allowed
    EXPECT_EQ(KRLIB_calloc("Big", static_cast<size_t>(-1) / 2, 4, __FILE__, __LINE__), nullptr);
}

TEST(Allocation, TestHookFailsTheNthBlockAndAFailedGrowthKeepsTheOld)
{
    int before = KRLIB_GetOpenAllocations();
    krlib::SetAllocFailAfter(1);
    auto* p = static_cast<int*>(KRLIB_calloc("T", 2, sizeof(int), __FILE__, __LINE__));
    ASSERT_NE(p, nullptr);
    p[1] = 7;
    EXPECT_EQ(KRLIB_realloc("T", p, 8 * sizeof(int), __FILE__, __LINE__), nullptr);
    EXPECT_EQ(p[1], 7);
    auto* q = static_cast<int*>(KRLIB_realloc("T", p, 8 * sizeof(int), __FILE__, __LINE__)); // hook spent
    ASSERT_NE(q, nullptr);
    EXPECT_EQ(q[1], 7);
    KRLIB_Free("T", &q, 0, __FILE__, __LINE__);
    EXPECT_EQ(KRLIB_GetOpenAllocations(), before);
    krlib::SetAllocFailAfter(-1);
}

TEST(NormRecords, OneRecordPerDomain)
{
    NormFnRecord* concrete = KRLIB_GetNormFnPointer(DOMEIN_BETON);
    ASSERT_NE(concrete, nullptr);
    EXPECT_EQ(concrete->sDomein, DOMEIN_BETON);
    concrete->sNorm = NORM_EC_CEN;
    EXPECT_EQ(KRLIB_GetNormBeton(), NORM_EC_CEN);
    EXPECT_EQ(KRLIB_GetNormFnPointer(DOMEIN_BETON), concrete);
    EXPECT_NE(KRLIB_GetNormFnPointer(DOMEIN_BELASTINGEN), concrete);
    EXPECT_EQ(KRLIB_GetNormFnPointer(DOMEIN_BASIS), nullptr);
    concrete->sNorm = 0;
}

// The three kinds of code are distinct: the rules start under the older Dutch code as well, the Belgian
// annex is a Eurocode the program no longer offers.
TEST(NormRecords, KnownEurocodeAndOfferedCodes)
{
    const struct
    {
        int code;
        bool known, eurocode, offered;
    } cases[] = {{0, false, false, false},        {NORM_NEN, true, false, false},
                 {NORM_EC_NL, true, true, true},  {NORM_EC_B, true, true, false},
                 {NORM_EC_CEN, true, true, true}, {NORM_EC_CEN + 1, false, false, false},
                 {-1, false, false, false}};
    for (const auto& c : cases)
    {
        EXPECT_EQ(krlib::IsKnownNorm(c.code), c.known) << c.code;
        EXPECT_EQ(krlib::IsEurocodeNorm(c.code), c.eurocode) << c.code;
        EXPECT_EQ(krlib::IsOfferedNorm(c.code), c.offered) << c.code;
    }
}

TEST(FileType, TheFirstRunRegistersTheProjectFilesForTheUserUnlessInstalledForAll)
{
    testkit::TempDrive drive;
    const std::string data = drive.Native("data"), system = drive.Native("system");
    std::string oldData = getenv("XDG_DATA_HOME") ? getenv("XDG_DATA_HOME") : "";
    std::string oldDirs = getenv("XDG_DATA_DIRS") ? getenv("XDG_DATA_DIRS") : "";
    std::string oldConfig = getenv("XDG_CONFIG_HOME") ? getenv("XDG_CONFIG_HOME") : "";
    setenv("XDG_DATA_HOME", data.c_str(), 1);
    setenv("XDG_DATA_DIRS", system.c_str(), 1);
    setenv("XDG_CONFIG_HOME", drive.Native("config").c_str(), 1);
    krlib::ResetSettingsStore();
    HINSTANCE texts = LoadLibraryA("krvlbte.dll");
    KRLIB_SetTxtLib(texts);

    ASSERT_TRUE(KRLIB_CheckInitRegV6FirstTime("Velbarn V5", "Velbarn V6", "vlb", "krvlb.exe", "Open"));
    std::string entry = drive.ReadFile("data/applications/krvlb.desktop");
    EXPECT_NE(entry.find("MimeType=application/x-krvlb-project;"), std::string::npos) << entry;
    EXPECT_NE(entry.find("/krvlb %f"), std::string::npos) << entry;
    EXPECT_NE(drive.ReadFile("data/mime/packages/krvlb.xml").find("<glob pattern=\"*.vlb\"/>"),
              std::string::npos);
    EXPECT_NE(drive.ReadFile("data/icons/hicolor/scalable/apps/krvlb.svg").find("<svg"), std::string::npos);
    EXPECT_TRUE(drive.Exists("data/icons/hicolor/scalable/mimetypes/application-x-krvlb-project.svg"));

    // Once per version: a removed entry is not written again.
    std::filesystem::remove(drive.Native("data/applications/krvlb.desktop"));
    ASSERT_TRUE(KRLIB_CheckInitRegV6FirstTime("Velbarn V5", "Velbarn V6", "vlb", "krvlb.exe", "Open"));
    EXPECT_FALSE(drive.Exists("data/applications/krvlb.desktop"));

    // A new version finds the program installed for all users: the user gets no entries of his own.
    drive.WriteFile("system/applications/krvlb.desktop", "[Desktop Entry]\n");
    ASSERT_TRUE(KRLIB_CheckInitRegV6FirstTime("Velbarn V6", "Velbarn V7", "vlb", "krvlb.exe", "Open"));
    EXPECT_FALSE(drive.Exists("data/applications/krvlb.desktop"));

    KRLIB_SetTxtLib(nullptr);
    FreeLibrary(texts);
    for (auto [name, old] : {std::pair{"XDG_DATA_HOME", &oldData}, std::pair{"XDG_DATA_DIRS", &oldDirs},
                             std::pair{"XDG_CONFIG_HOME", &oldConfig}})
        if (old->empty())
            unsetenv(name);
        else
            setenv(name, old->c_str(), 1);
    krlib::ResetSettingsStore();
}

TEST(DebugPrint, PrintsOnlyWhileItsSwitchIsOn)
{
    static std::vector<std::string> printed;
    printed.clear();
    win32::DebugSink previous =
        win32::SetDebugSink([](std::string_view text) { printed.emplace_back(text); });
    EXPECT_EQ(0, KRFRMLIB_DebugPrint("%s %d\n", "off", 0));
    KRFRMLIB_SetDebugPrint(1);
    EXPECT_EQ(1, KRFRMLIB_DebugPrint("%s %d\n", "on", 1));
    KRFRMLIB_SetDebugPrint(0);
    win32::SetDebugSink(previous);
    EXPECT_EQ(std::vector<std::string>{"on 1\n"}, printed);
}

TEST(AbortDialog, IsShownByThePresenterAndIsNothingWithoutOne)
{
    EXPECT_FALSE(InstallAbortDlgProc(0, nullptr, "Unit Testing", "This can take some minutes"));
    DeInstallAbortDlgProc(nullptr); // without a presenter: nothing to remove
    static std::vector<std::string> calls;
    calls.clear();
    krlib::AbortDialogPresenter presenter;
    presenter.show = [](HWND, const char* title, const char* text)
    {
        calls.push_back(std::string("show ") + title + ": " + text);
        return TRUE;
    };
    presenter.remove = [](HWND) { calls.push_back("remove"); };
    const krlib::AbortDialogPresenter previous = krlib::SetAbortDialogPresenter(presenter);
    EXPECT_TRUE(InstallAbortDlgProc(0, nullptr, "Unit Testing", "This can take some minutes"));
    DeInstallAbortDlgProc(nullptr);
    krlib::SetAbortDialogPresenter(previous);
    EXPECT_EQ((std::vector<std::string>{"show Unit Testing: This can take some minutes", "remove"}), calls);
}
