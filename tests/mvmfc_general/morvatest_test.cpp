// The automatic regression-test mode over a stand-in application: a project file is a text whose
// lines say what the application does with it (its norm, a fault to make, whether it opens).
#include "folders_fixture.h"

#include <cstdint>
#include <krio/krio.h>
#include <krlib/krlib.h>
#include <krlib/msgbox.h>
#include <krlib/settings.h>
#include <mvmfc/CPPath.h>
#include <mvmfc/MorvaTest.h>
#include <mvmfc/MvApplicationInfo.h>
#include <mvmfc/MvException.h>
#include <fstream>
#include <stdexcept>
#include <win32/seh.h>
#include <win32/paths.h>

namespace
{
#if defined(__x86_64__)
// Faults made in assembly, out of sight of the sanitizers' checks of the same operations.
__attribute__((noinline)) int ReadAddress(uintptr_t address)
{
    int value = 0;
    // The volatile statement and its memory clobber keep the compiler from dropping or moving the
    // load, even though the result is not needed. The read is four bytes wide.
    asm volatile("movl (%1), %0" : "=r"(value) : "r"(address) : "memory");
    return value;
}
#endif

__attribute__((noinline)) double Divide(double a, double b)
{
    // The volatile copies force the division to happen at run time. With plain constants the
    // compiler could work out 6.0 / 0.0 itself, and no floating-point exception would be raised.
    volatile double x = a, y = b;
    return x / y;
}

// CMorvaTest drives this host: it starts the run, opens each project, asks for its document, has
// it calculated and ends the run. What happens in between is steered by words in the project's
// text, which OpenMorvaTestFile() keeps in m_text and Has() looks up. Counters and lists record
// the calls, so a test can check how often and with what the host was used.
class StandInApp : public IMvMorvaTestHost
{
public:
    explicit StandInApp(testkit::TempDrive& drive) : m_drive(drive) {}

    HWND GetMorvaTestMainWindow() override { return nullptr; }
    void StartMorvaTest() override
    {
        // The host calls back into the object that is calling it, so test must be set before a
        // run. The fixture's SetUp() does that.
        ++started;
        test->Prepare();
    }
    void EndMorvaTest() override
    {
        ++ended;
        test->Finish();
    }
    void OnMorvaTestFolder() override { ++folders; }
    BOOL OpenMorvaTestFile(LPCTSTR project, LPCTSTR, LPCTSTR) override
    {
        // The state of the previous project is cleared before anything can fail, so after a failed
        // opening GetMorvaTestDocument() reports no document instead of the old one.
        m_text.clear();
        m_open = false;
        HANDLE file = MV_OpenFile(project, nullptr, CFile::modeRead);
        if (!MV_IsValidHandle(file))
            return FALSE;
        char buffer[1024] = {};
        const DWORD read = MV_ReadFile(file, buffer, sizeof buffer - 1, nullptr);
        MV_CloseFile(file);
        m_text.assign(buffer, read);
        if (Has("unreadable"))
            return FALSE;
        m_open = true;
        m_project = project;
        return TRUE;
    }
    void OnMorvaTestFile() override { ++ioSaved; }
    bool GetMorvaTestDocument(short& norm, int& fileVersion) override
    {
        if (!m_open)
            return false;
        // A text without "norm=4" gets the other norm, also when it names none. The reports print
        // these two as 4 and 2.
        norm = Has("norm=4") ? NORM_EC_CEN : NORM_EC_NL;
        // 517 is hexadecimal 205, and the reports show it in both forms: "0x 205 (  517)".
        fileVersion = 517;
        return true;
    }
    void SetMorvaTestDocumentUnmodified() override {}
    BOOL SaveMorvaTestDocument(LPCTSTR path) override
    {
        // The path is kept because the input-output copy is gone after the run, and the test can
        // then still check where it was made. The copy gets the text as read, so it behaves like
        // its project.
        saved.push_back(path);
        HANDLE file = MV_OpenFile(path, nullptr, CFile::modeCreate | CFile::modeWrite);
        MV_WriteFile(file, m_text.data(), static_cast<DWORD>(m_text.size()), nullptr);
        MV_CloseFile(file);
        return TRUE;
    }
    // Writes the output into the reference output, then makes the project's fault.
    int CalculateMorvaTest() override
    {
        // Counting comes before anything that can throw, so a project that ends in a fault is
        // counted as well.
        ++calculated;
        // The reference is read before this project's output is written, to show what a run killed
        // at this point would leave behind.
        std::ifstream reference(win32::NativePath(KRLIB_GetMorvaTestRefFile()), std::ios::binary);
        referenceWhileTested.assign(std::istreambuf_iterator<char>(reference), {});
        std::string output =
            "output of " + std::string(MV_GetFileNamePart(m_project.c_str())) + "\r\n" + m_text;
        // 64 KB is far more than the 4096 bytes allowed by "disk full", while an ordinary output
        // of some dozens of bytes would fit.
        if (Has("big"))
            output += std::string(64 * 1024, 'x');
        MV_WriteFile(KRLIB_GetMorvaTestRefOutputHandle(), output.data(), static_cast<DWORD>(output.size()),
                     nullptr);
        if (Has("message"))
            MvMessageBoxRegular(nullptr, "No room for the bars", "Velbarn", MB_ICONERROR);
        // The disk is full from here on: room for the reports' lines, not for the big output.
        if (Has("disk full"))
            fullDisk = std::make_unique<testkit::FileSizeLimit>(4096);
        if (Has("fault=access"))
        {
#if defined(__x86_64__)
            // Address 16 lies in the first page of memory, which is not mapped, so the read raises
            // an access violation.
            ReadAddress(16);
#else
            throw std::runtime_error("no fault on this machine");
#endif
        }
        if (Has("fault=float"))
            result = Divide(6.0, 0.0);
        if (Has("fault=mv"))
            AfxThrowMvException(0, "Doorsnede onbekend", 0);
        if (Has("fault=std"))
            throw std::runtime_error("bar table empty");
        // An int is neither an MFC exception nor a std::exception, so it reaches the handler for
        // unknown types, which has no description to give.
        if (Has("fault=other"))
            throw 42;
        if (Has("fault=file"))
            AfxThrowFileException(CFileException::diskFull, -1, "C:\\x.vlb");
        // The -1 makes the run report the project as having no output, and count it as failed,
        // even though text was written above.
        return Has("nothing") ? -1 : 1;
    }
    BOOL ReopenMorvaTestLanguage(int language) override
    {
        languages.push_back(language);
        return TRUE;
    }
    void CreateMorvaTestProgress(int files) override
    {
        progressFiles = files;
    }
    void SetMorvaTestProgress(int) override {}
    void SetMorvaTestProgressStatus(LPCTSTR text) override
    {
        statuses.push_back(text);
    }
    bool IsMorvaTestCancelRequested() override
    {
        // A negative cancelAfter switches cancelling off. With 1 the request becomes true as soon
        // as one project has been calculated.
        return cancelAfter >= 0 && calculated >= cancelAfter;
    }
    void DestroyMorvaTestProgress() override
    {
        ++progressDestroyed;
    }

    // This pointer is not owned; it refers to the fixture's own object.
    CMorvaTest* test = nullptr;
    int started = 0, ended = 0, folders = 0, calculated = 0, ioSaved = 0, progressFiles = -1,
        progressDestroyed = 0, cancelAfter = -1;
    double result = 0;
    std::vector<int> languages;
    std::vector<std::string> statuses, saved;
    // The reference file as it was while its project was calculated.
    std::string referenceWhileTested;
    std::unique_ptr<testkit::FileSizeLimit> fullDisk;

private:
    // This is a plain search for a piece of text, so a word counts wherever it occurs: "norm=42"
    // would match "norm=4" too. New words must not contain one another.
    bool Has(const char* word) const
    {
        return m_text.find(word) != std::string::npos;
    }
    testkit::TempDrive& m_drive;
    std::string m_text;
    std::string m_project;
    bool m_open = false;
};

// The fixture links one CMorvaTest with one StandInApp and gives both a drive with projects in
// mv-vlb and results beside it. A test writes projects, starts a run, and reads back references,
// reports and the status file. Parameters and modes live in the general library and not in these
// objects, so they have to be set and cleared around each test.
class MorvaTestRun : public FreshUser
{
protected:
    void SetUp() override
    {
        FreshUser::SetUp();
        KRLIB_SetMorvaTestAuto(TRUE);
        MorvaTestPars* pars = KRLIB_GetMorvaTestPars();
        MVTEST_ResetPars(pars);
        // This comes after the reset, which would otherwise be free to undo it.
        pars->iOverwrite = 1;
        // The link goes both ways: the run calls its host, and the host calls Prepare() and
        // Finish() on the run.
        app.test = &test;
        test.SetHost(&app);
    }
    void TearDown() override
    {
        MVTEST_ResetPars(KRLIB_GetMorvaTestPars());
        // The two paths are emptied separately from the reset, so that no folder of this test is
        // left in the shared parameters for the next one.
        KRLIB_GetMorvaTestPars()->szTestPath[0] = KRLIB_GetMorvaTestPars()->szResultPath[0] = '\0';
        FreshUser::TearDown();
    }
    void Project(const std::string& name, const std::string& text) { c.WriteFile("mv-vlb/" + name, text); }
    void RunFolder(int mode = CMorvaTest::ModeOverwrite)
    {
        test.TestFiles("c:\\mv-vlb\\", "c:\\results\\", "vlb", mode);
    }
    std::string Ref(const std::string& title) { return c.ReadFile("results/" + title + ".ref"); }
    std::string Report(const char* suffix)
    {
        // Only the first letter is looked at: 'o' gives the out report and anything else the tim
        // report.
        const CString path = test.GetReportPath("c:\\results\\", suffix[0] == 'o' ? CMorvaTest::ReportOut
                                                                                  : CMorvaTest::ReportTim);
        return c.ReadFile(std::string("results/") + MV_GetFileNamePart(path));
    }
    // The project lines of a report: those after its head (two lines of dashes close head and run).
    std::vector<std::string> ReportLines(const char* suffix)
    {
        std::vector<std::string> lines;
        const std::string text = Report(suffix);
        // The line break right after the dashes makes this match the end of the first line of
        // dashes, however long that line is. The next statement moves to the start of the line
        // after it.
        size_t start = text.find("-----\r\n");
        if (start == std::string::npos)
            return lines;
        start = text.find("\r\n", start) + 2;
        // Text after the last line break is not returned. The closing line of dashes is, so a run
        // of two projects gives three lines.
        for (size_t end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2)
            lines.push_back(text.substr(start, end - start));
        return lines;
    }
    int Status(const char* key)
    {
        // The fallback of -99 is no possible count, so a missing key or file cannot pass for a
        // result.
        return MV_SettingGetInt("MorvaTest", key, -99, "c:\\results\\MorvaTest.status");
    }

    CMorvaTest test;
    StandInApp app{c};
};

std::string FatalLine(const std::string& name, const std::string& type, const std::string& description)
{
    char line[400];
    // The name is padded and also cut to 40 characters: "b.vlb" is followed by 35 spaces and then
    // the two of the format. The buffer cuts a line longer than 399 characters without a message.
    snprintf(line, sizeof line, "%-40.40s  A 'fatal' exception was found (type '%s', description '%s').\r\n",
             name.c_str(), type.c_str(), description.c_str());
    return line;
}
} // namespace

TEST_F(MorvaTestRun, EveryProjectOfTheFolderGetsItsReferenceAndItsReportLines)
{
    Project("a.vlb", "norm=2\r\n");
    Project("b.vlb", "norm=4\r\n");
    Project("notes.txt", "not a project");
    // The search does not go down into folders, so this project must count neither in Files nor in
    // the progress.
    c.WriteFile("mv-vlb/sub/c.vlb", "in a sub-folder");
    RunFolder();

    EXPECT_EQ(Ref("a"), "output of a.vlb\r\nnorm=2\r\n");
    EXPECT_EQ(Ref("b"), "output of b.vlb\r\nnorm=4\r\n");
    EXPECT_FALSE(c.Exists("results/sub/c.ref"));
    EXPECT_EQ(app.started, 1);
    EXPECT_EQ(app.ended, 1);
    EXPECT_EQ(app.folders, 1);
    EXPECT_EQ(app.progressFiles, 2);
    EXPECT_EQ(app.statuses, (std::vector<std::string>{"a.vlb", "b.vlb"}));

    const std::vector<std::string> out = ReportLines("out");
    ASSERT_EQ(out.size(), 3u);
    // 25 is the size of the reference and not of the project: "output of a.vlb" and its line break
    // are 17 bytes, "norm=2" and its line break are 8. The project itself has only those 8.
    EXPECT_EQ(out[0], "       25  2  0x 205 (  517) a.vlb");
    EXPECT_EQ(out[1], "       25  4  0x 205 (  517) b.vlb");
    EXPECT_EQ(out[2], std::string(67, '-'));
    const std::vector<std::string> tim = ReportLines("tim");
    ASSERT_EQ(tim.size(), 3u);
    EXPECT_EQ(tim[0], "a.vlb" + std::string(36, ' ') + "0x 205 (  517)  0- 3 ");
    const std::string head = Report("out");
    EXPECT_NE(head.find("MvTest: Auto=1 OverwriteMode=1 Extra=0 Reinit=0 GUI=0 ListOnly=0 IO=0\r\n\r\n"
                        "Filesize   x  versie hex/dec Project\r\n"),
              std::string::npos);
    // Status is 9 after runs with failed projects and after a cancelled run too, so it marks the
    // end of a run and not its success.
    EXPECT_EQ(Status("Status"), 9);
    EXPECT_EQ(Status("Files"), 2);
    EXPECT_EQ(Status("Run"), 2);
    // Outside a project the general library names no project and no reference file.
    EXPECT_STREQ(KRLIB_GetMorvaTestPrjFile(), "");
    EXPECT_STREQ(KRLIB_GetMorvaTestRefFile(), "");
}

// A fault of one project: its fatal line in the reports and at the end of its reference file; no report
// lines of its own; the projects before and after it have the references of a run without the fault.
struct Fault
{
    const char* directive;
    const char* type;
    const char* description;
};

class FaultOfOneProject : public MorvaTestRun, public ::testing::WithParamInterface<Fault>
{
};

TEST_P(FaultOfOneProject, IsReportedForThatProjectAloneAndTheRunGoesOn)
{
    const Fault& fault = GetParam();
    Project("a.vlb", "norm=2\r\n");
    Project("b.vlb", "norm=2\r\n");
    Project("c.vlb", "norm=2\r\n");
    RunFolder();
    // These references come from a run without the fault, and the second run has to reproduce
    // them. Overwrite mode makes sure that a.vlb and c.vlb are really calculated again.
    const std::string a = Ref("a"), c_ = Ref("c");
    const std::string out = Report("out");

    Project("b.vlb", std::string("norm=2\r\n") + fault.directive + "\r\n");
    RunFolder();

    // A file's name stands in the description as the user knows it (its native path).
    std::string description = fault.description;
    if (const size_t at = description.find("C:\\x.vlb"); at != std::string::npos)
        description.replace(at, 8, win32::DisplayPath("C:\\x.vlb"));
    const std::string line = FatalLine("b.vlb", fault.type, description);
    EXPECT_EQ(Ref("a"), a);
    EXPECT_EQ(Ref("c"), c_);
    const std::string b = Ref("b");
    // The output written before the fault must still be at the start of the reference, with the
    // fatal line after it on a line of its own.
    EXPECT_EQ(b.rfind("output of b.vlb\r\n", 0), 0u) << b;
    EXPECT_NE(b.find("\r\n" + line), std::string::npos) << b;
    EXPECT_EQ(test.GetFatalLine(), "") << "the next project starts without the fault";
    const std::vector<std::string> lines = ReportLines("out");
    // Three projects and the closing line of dashes. The faulty project has its fatal line in
    // place of the usual one, not in addition to it.
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_NE(lines[0].find(" a.vlb"), std::string::npos);
    EXPECT_EQ(lines[1] + "\r\n", line);
    EXPECT_NE(lines[2].find(" c.vlb"), std::string::npos);
    EXPECT_EQ(ReportLines("tim")[1] + "\r\n", line);
    EXPECT_EQ(Status("Run"), 3);
    EXPECT_EQ(Status("Status"), 9);
    // Outside a test no floating-point exception traps.
    EXPECT_EQ(_controlfp(0, 0) & _MCW_EM, _MCW_EM);
}

// The decimal code is the hexadecimal one read as a signed 32-bit number: c0000005 is 3221225477,
// less 4294967296 gives -1073741819. The access fault is reported under the same type as the
// division. The file and line are compared literally, so they belong to the expected text.
INSTANTIATE_TEST_SUITE_P(Faults, FaultOfOneProject,
                         ::testing::Values(
#if defined(__x86_64__)
                             Fault{"fault=access", "MATH exception",
                                   "except code=-1073741819 (c0000005) file=morvatest.cpp line=1088"},
#endif
                             Fault{"fault=float", "MATH exception",
                                   "except code=-1073741682 (c000008e) file=morvatest.cpp line=1088"},
                             Fault{"fault=mv", "CMvException", "Doorsnede onbekend"},
                             Fault{"fault=std", "std::exception", "bar table empty"},
                             Fault{"fault=other", "unknown exception type", ""},
                             Fault{"fault=file", "CFileException", "Disk full while accessing C:\\x.vlb."}));

TEST_F(MorvaTestRun, KeepModeLeavesAnExistingReferenceAndItsProjectAlone)
{
    Project("a.vlb", "norm=2\r\n");
    Project("b.vlb", "norm=2\r\n");
    c.WriteFile("results/a.ref", "kept");
    RunFolder(CMorvaTest::ModeKeep);
    EXPECT_EQ(Ref("a"), "kept");
    EXPECT_EQ(Ref("b"), "output of b.vlb\r\nnorm=2\r\n");
    EXPECT_EQ(app.calculated, 1);
    // Files counts what the folder holds and Run what was tested, so a project skipped for its
    // existing reference makes the two differ.
    EXPECT_EQ(Status("Files"), 2);
    EXPECT_EQ(Status("Run"), 1);
}

TEST_F(MorvaTestRun, AProjectThatDoesNotOpenIsAnInvalidFileLineCountsAsRunAndFails)
{
    // Its reference was left empty, and the run ended well.
    Project("bad.vlb", "unreadable");
    Project("good.vlb", "norm=2\r\n");
    RunFolder();
    const std::vector<std::string> lines = ReportLines("out");
    ASSERT_EQ(lines.size(), 3u);
    const std::string invalid = "bad.vlb                                   invalid file type ";
    EXPECT_EQ(lines[0], invalid);
    EXPECT_NE(lines[1].find(" good.vlb"), std::string::npos);
    // The report's line is also written into the reference, so the reference is not mistaken for
    // an output that happens to be empty.
    EXPECT_EQ(Ref("bad"), invalid + "\r\n") << "its reference says why";
    EXPECT_EQ(Status("Run"), 2);
    EXPECT_EQ(test.GetFailedCount(), 1);
}

TEST_F(MorvaTestRun, AProjectWithoutOutputFailsTheRunButACancelStopsIt)
{
    // A project without output (its input refused) stopped the run there: the projects after it were
    // neither tested nor named, and the run ended well.
    Project("a.vlb", "nothing");
    Project("b.vlb", "norm=2\r\n");
    RunFolder();
    EXPECT_EQ(Ref("b"), "output of b.vlb\r\nnorm=2\r\n");
    const std::vector<std::string> lines = ReportLines("out");
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].rfind("a.vlb ", 0), 0u) << lines[0];
    EXPECT_NE(lines[0].find("no output"), std::string::npos) << lines[0];
    EXPECT_NE(lines[1].find(" b.vlb"), std::string::npos);
    EXPECT_EQ(test.GetFailedCount(), 1);
    EXPECT_EQ(Status("Run"), 2);
    EXPECT_EQ(Status("Status"), 9);

    Project("a.vlb", "norm=2\r\n");
    app.cancelAfter = 1;
    // The counter still holds the two projects of the first run. Without this reset the cancel
    // would be requested before any project was tested.
    app.calculated = 0;
    c.WriteFile("results/.keep", "");
    std::filesystem::remove(c.Native("results/a.ref"));
    RunFolder();
    EXPECT_EQ(app.calculated, 1);
    EXPECT_EQ(Status("Run"), 1);
    EXPECT_EQ(Status("Status"), 9);
}

TEST_F(MorvaTestRun, ASingleProjectWritesTheResultPathAsItsReference)
{
    Project("one.vlb", "norm=2\r\n");
    // The first path names a file and not a folder, so the second is taken as the reference
    // itself. Its folders do not exist yet and are made by the run, and the reports go beside the
    // reference.
    test.TestFiles("c:\\mv-vlb\\one.vlb", "c:\\single\\deeper\\one-result.ref", "vlb",
                   CMorvaTest::ModeOverwrite);
    EXPECT_EQ(c.ReadFile("single/deeper/one-result.ref"), "output of one.vlb\r\nnorm=2\r\n");
    EXPECT_EQ(app.progressFiles, 1);
    const CString report = test.GetReportPath("c:\\single\\deeper\\", CMorvaTest::ReportOut);
    EXPECT_TRUE(c.Exists(std::string("single/deeper/") + MV_GetFileNamePart(report)));
}

TEST_F(MorvaTestRun, AResultFolderUnderIoTestingTestsASavedCopyAndRemovesIt)
{
    // The copy was made in the test folder over a file of its name (a user's project lost), and one that a
    // killed run left there was tested as a project by the next run.
    Project("a.vlb", "norm=2\r\n");
    Project("a.vlb_IO_Test.vlb", "the user's own");
    Project("left.vlb_IO_Test.vlb", "norm=2\r\n");
    test.TestFiles("c:\\mv-vlb\\", "c:\\io_testing\\", "vlb", CMorvaTest::ModeOverwrite);
    // The test did not switch this mode on: the results folder's name, io_testing, did.
    EXPECT_TRUE(KRLIB_GetMorvaTestIO());
    ASSERT_EQ(app.saved.size(), 1u);
    EXPECT_STREQ(MV_GetFileNamePart(app.saved[0].c_str()), "a.vlb_IO_Test.vlb");
    EXPECT_NE(app.saved[0].rfind("c:\\mv-vlb\\", 0), 0u) << "made outside the test folder: " << app.saved[0];
    EXPECT_FALSE(MV_FileExists(app.saved[0].c_str())) << "and removed";
    EXPECT_FALSE(MV_FileExists(MvRemoveSlash(CCPPath(app.saved[0].c_str()).GetDirectoryPath())))
        << "with its folder";
    EXPECT_EQ(app.ioSaved, 1);
    // The reference is named after the copy: "a.vlb_IO_Test.vlb" loses only its last extension.
    EXPECT_EQ(c.ReadFile("io_testing/a.vlb_IO_Test.ref"), "output of a.vlb_IO_Test.vlb\r\nnorm=2\r\n");
    EXPECT_EQ(c.ReadFile("mv-vlb/a.vlb_IO_Test.vlb"), "the user's own");
    EXPECT_TRUE(c.Exists("mv-vlb/a.vlb"));
    const CString report = test.GetReportPath("c:\\io_testing\\", CMorvaTest::ReportOut);
    const std::string reportName = std::string("io_testing/") + MV_GetFileNamePart(report);
    EXPECT_EQ(c.ReadFile(reportName).find("left.vlb"), std::string::npos);
    // The folder holds three .vlb files, but the two whose names end like a copy's are not counted
    // as projects.
    EXPECT_EQ(MV_SettingGetInt("MorvaTest", "Files", -99, "c:\\io_testing\\MorvaTest.status"), 1);
    EXPECT_EQ(test.GetUntestedCount(), 0);
    std::filesystem::remove(c.Native("mv-vlb/a.vlb_IO_Test.vlb"));
    std::filesystem::remove(c.Native("mv-vlb/left.vlb_IO_Test.vlb"));

    // A project whose copy cannot be made (its name too long for one more part) was passed over without a
    // word, and the run ended well.
    const std::string name = std::string(240, 'n') + ".vlb";
    Project(name, "norm=2\r\n");
    // A lambda without captures can reach this only if it is static. A static keeps its text
    // between uses, hence the clear.
    static std::string said;
    said.clear();
    auto previous = krlib::SetUnshownMessageSink([](const char* text, const char*, UINT) { said += text; });
    test.TestFiles("c:\\mv-vlb\\", "c:\\io_testing\\", "vlb", CMorvaTest::ModeOverwrite);
    krlib::SetUnshownMessageSink(previous);
    EXPECT_EQ(test.GetUntestedCount(), 1);
    EXPECT_NE(said.find(name + " is not tested: its input-output copy cannot be made (The filename or "
                               "extension is too long.)"),
              std::string::npos)
        << said;
    EXPECT_NE(c.ReadFile(reportName).find("not tested: its input-output copy"), std::string::npos);
    // The run switched this mode on in the library, where it would stay on for the next test.
    KRLIB_SetMorvaTestIO(FALSE);
}

TEST_F(MorvaTestRun, AnInputOutputCopyKeepsTheFolderMarksOfItsProject)
{
    // The copy is made outside the test folder: the exception self test still goes by its project's folder.
    c.WriteFile("mv-vlb/specials/exception_handling/mvtest_fileexception.vlb", "norm=2\r\n");
    KRLIB_SetMorvaTestIO(TRUE);
    test.TestFiles("c:\\mv-vlb\\specials\\exception_handling\\", "c:\\results\\", "vlb",
                   CMorvaTest::ModeOverwrite);
    KRLIB_SetMorvaTestIO(FALSE);
    EXPECT_NE(Ref("mvtest_fileexception.vlb_IO_Test").find("(type 'CFileException', "), std::string::npos);
}

// The projects under specials\exception_handling prove each protection: the output is written, then the
// named exception ends the project; the message after the division never comes.
TEST_F(MorvaTestRun, TheExceptionSelfTestProjectsEndInTheirFatalLines)
{
    krlib::MessageBoxRecorder boxes;
    for (const char* name : {"mvtest_fileexception", "mvtest_memoryexception", "mvtest_floatdividebyzero"})
        c.WriteFile(std::string("mv-vlb/specials/exception_handling/") + name + ".vlb", "norm=2\r\n");
    test.TestFiles("c:\\mv-vlb\\specials\\exception_handling\\", "c:\\results\\", "vlb",
                   CMorvaTest::ModeOverwrite);
    EXPECT_NE(Ref("mvtest_fileexception").find("(type 'CFileException', "), std::string::npos);
    EXPECT_NE(Ref("mvtest_memoryexception").find("(type 'CMemoryException', "), std::string::npos);
    EXPECT_NE(Ref("mvtest_floatdividebyzero")
                  .find("(type 'MATH exception', description 'except code=-1073741682 (c000008e)"),
              std::string::npos);
    EXPECT_EQ(Ref("mvtest_floatdividebyzero").rfind("output of mvtest_floatdividebyzero.vlb", 0), 0u);
    for (const auto& box : boxes.Boxes())
        EXPECT_NE(box.caption, "TEST");
}

TEST_F(MorvaTestRun, RunTakesItsFoldersAndModeFromTheParametersAndTheLanguageFromThePath)
{
    c.WriteFile("mv-vlb/taal=e/a.vlb", "norm=2\r\n");
    c.WriteFile("results/a.ref", "old");
    CMvApplicationInfo info;
    info.SetTaalUI(278);
    MorvaTestPars* pars = KRLIB_GetMorvaTestPars();
    pars->bBatch = 1;
    pars->iOverwrite = 0;
    strcpy(pars->szTestPath, "c:\\mv-vlb\\taal=e\\");
    strcpy(pars->szResultPath, "c:\\results\\");
    // "taal=e" in the path turns 278 into 279 and reopens the language once. That happens even
    // though no project is calculated, as the only one already has its reference.
    EXPECT_TRUE(test.Run(&info));
    EXPECT_EQ(app.calculated, 0) << "the existing reference is kept";
    EXPECT_EQ(info.GetTaalUI(), 279);
    EXPECT_EQ(app.languages, std::vector<int>{279});

    pars->iOverwrite = 1;
    EXPECT_TRUE(test.Run(&info));
    EXPECT_EQ(Ref("a"), "output of a.vlb\r\nnorm=2\r\n");
    EXPECT_EQ(app.languages, std::vector<int>{279}) << "the language is reopened only when it changes";
}

TEST(MorvaTestNames, DurationClassesAndExceptionCodeNames)
{
    // Each class includes its upper bound: 3 seconds is still " 0- 3" and 4 is already " 3-15".
    // The texts are all five characters wide, which keeps the report's columns aligned.
    const std::pair<long, const char*> classes[] = {{0, " 0- 3"},  {3, " 0- 3"},  {4, " 3-15"}, {15, " 3-15"},
                                                    {16, "15-60"}, {60, "15-60"}, {61, ">  60"}};
    for (auto [seconds, text] : classes)
        EXPECT_STREQ(CMorvaTest::GetDurationClass(seconds), text) << seconds;
    // The names are padded to 34 characters, the length of the longer one below. An unknown code
    // gives an empty text.
    EXPECT_STREQ(CMorvaTest::GetExceptionCodeName(0xC0000005), "EXCEPTION_ACCESS_VIOLATION        ");
    EXPECT_STREQ(CMorvaTest::GetExceptionCodeName(0xC0000025), "EXCEPTION_NONCONTINUABLE_EXCEPTION");
    EXPECT_STREQ(CMorvaTest::GetExceptionCodeName(0xE06D7363), "");
}

TEST_F(MorvaTestRun, ALongProjectNameIsCutToFortyInItsFatalLine)
{
    const std::string name = std::string(45, 'x') + ".vlb";
    Project(name, "norm=2\r\nfault=std\r\n");
    RunFolder();
    // The name has 49 characters with its extension. The first 40 remain, followed by the two
    // spaces of the format, so 42 characters are compared and the extension is gone.
    EXPECT_EQ(test.GetFatalLine().Left(42), CString(std::string(40, 'x').c_str()) + "  ");
}

TEST_F(MorvaTestRun, AMessageNoOneSeesGoesIntoTheReferenceOfItsProject)
{
    Project("a.vlb", "message\r\n");
    Project("b.vlb", "norm=2\r\n");
    RunFolder();
    // The message box is not shown but added after the output, as its caption, a colon and its
    // text.
    EXPECT_EQ(Ref("a"), "output of a.vlb\r\nmessage\r\nVelbarn: No room for the bars\r\n");
    EXPECT_EQ(Ref("b"), "output of b.vlb\r\nnorm=2\r\n");
}

TEST_F(MorvaTestRun, FoldersThatCannotBeReadOrMadeEndTheRunWithTheirMessage)
{
    // A test folder that is not there and a results folder where a file is: each is said, nothing is
    // written, and the run does not count as finished (the program then ends with status 1).
    Project("a.vlb", "norm=2\r\n");
    c.WriteFile("results-file", "a file");
    CMvApplicationInfo info;
    MorvaTestPars* pars = KRLIB_GetMorvaTestPars();
    const struct
    {
        const char* tests;
        const char* results;
        std::string message;
    } cases[] = {
        {"c:\\mv-vlb\\missing\\", "c:\\results\\", "cannot be read"},
        // It was said without why.
        {"c:\\mv-vlb\\", "c:\\results-file\\", "results-file (Not a directory)"},
        {"c:\\mv-vlb\\", "c:\\results-file\\deeper\\", "deeper (Not a directory)"},
    };
    for (const auto& k : cases)
    {
        SCOPED_TRACE(k.tests + std::string(" ") + k.results);
        static std::string said;
        said.clear();
        auto previous = krlib::SetUnshownMessageSink([](const char* text, const char* caption, UINT)
                                                     { said += std::string(caption) + ": " + text; });
        pars->bBatch = 1;
        pars->iOverwrite = 1;
        // Run() takes both paths from the shared parameters, so they are filled in again for each
        // case.
        strcpy(pars->szTestPath, k.tests);
        strcpy(pars->szResultPath, k.results);
        test.Run(&info);
        krlib::SetUnshownMessageSink(previous);
        EXPECT_FALSE(test.IsFinished());
        EXPECT_NE(said.find(k.message), std::string::npos) << said;
        EXPECT_EQ(said.find("mislukt"), std::string::npos) << "said in English: " << said;
        // The counter is not reset between the cases, so 0 here means that none of the runs so far
        // calculated anything.
        EXPECT_EQ(app.calculated, 0);
        EXPECT_FALSE(c.Exists("results/a.ref"));
        EXPECT_EQ(c.ReadFile("results-file"), "a file");
    }
    strcpy(pars->szTestPath, "c:\\mv-vlb\\");
    strcpy(pars->szResultPath, "c:\\results\\");
    // The same object has just been through three runs that ended early, and must now complete one
    // as if they had not happened.
    EXPECT_TRUE(test.Run(&info));
    EXPECT_TRUE(test.IsFinished());
}

TEST_F(MorvaTestRun, ANameThatWouldBreakAReportLineIsOneLineInUtf8)
{
    // A newline in a project's name, and letters beyond ASCII, which the references hold in UTF-8.
    Project("two\nlines.vlb", "norm=2\r\n");
    // Each "\xC3\xA9" is one letter in two bytes. The escape ends at the 't', which is not a
    // hexadecimal digit.
    Project("\xC3\xA9t\xC3\xA9.vlb", "norm=2\r\n"); // "été"
    RunFolder();
    const std::vector<std::string> out = ReportLines("out");
    ASSERT_EQ(out.size(), 3u) << Report("out");
    // The two lines are joined before searching, so the test does not depend on the order in which
    // the projects come.
    const std::string lines = out[0] + "\n" + out[1];
    EXPECT_NE(lines.find(" two?lines.vlb"), std::string::npos) << lines;
    EXPECT_NE(lines.find(" \xC3\xA9t\xC3\xA9.vlb"), std::string::npos) << lines;
}

namespace
{
// A reference that cannot be written whole, or that is its project: its old file stays as it was and its
// project too, the reports and the run's messages say why, the next project is tested, and the run fails.
TEST_F(MorvaTestRun, AReferenceIsReplacedOnlyWholeAndNeverOverItsProject)
{
    enum class Kind
    {
        WriteProtected,
        Folder,
        FullDisk,
        SymbolicLinkToProject,
        HardLinkToProject
    };
    const struct
    {
        Kind kind;
        const char* what;
        const char* said; // in the report line
    } cases[] = {
        {Kind::WriteProtected, "a write-protected reference",
         "reference file not written: Permission denied"},
        {Kind::Folder, "a folder in its place", "reference file not written: it is a folder"},
        {Kind::FullDisk, "a full disk", "reference file not written: File too large"},
        {Kind::SymbolicLinkToProject, "a symbolic link to its project", "not tested: its reference file"},
        {Kind::HardLinkToProject, "a hard link to its project", "not tested: its reference file"},
    };
    for (const auto& k : cases)
    {
        SCOPED_TRACE(k.what);
        std::filesystem::remove_all(c.Native("mv-vlb"));
        std::filesystem::remove_all(c.Native("results"));
        // The big output exceeds the limit that "disk full" sets during the calculation, so only
        // the writing of this reference fails. The short reference of b.vlb fits below it.
        Project("a.vlb", k.kind == Kind::FullDisk ? "norm=2\r\nbig\r\ndisk full\r\n" : "norm=2\r\nbig\r\n");
        Project("b.vlb", "norm=2\r\n");
        const std::string project = c.ReadFile("mv-vlb/a.vlb");
        const std::string reference = c.Native("results/a.ref");
        // An old reference is put down for each case first. The cases that need something else in
        // its place remove it again in the switch.
        c.WriteFile("results/a.ref", "old reference");
        switch (k.kind)
        {
        case Kind::WriteProtected:
            chmod(reference.c_str(), 0444);
            break;
        case Kind::Folder:
            std::filesystem::remove(reference);
            // Writing a file below a.ref makes a.ref a folder, and one that is not empty, so it
            // cannot simply be removed or renamed over.
            c.WriteFile("results/a.ref/in-the-way", "");
            break;
        case Kind::FullDisk:
            break;
        case Kind::SymbolicLinkToProject:
            std::filesystem::remove(reference);
            std::filesystem::create_symlink(c.Native("mv-vlb/a.vlb"), reference);
            break;
        case Kind::HardLinkToProject:
            std::filesystem::remove(reference);
            // A hard link has no target path to compare: the reference and the project are two
            // names of the same file and can only be recognised as such by the file itself.
            std::filesystem::create_hard_link(c.Native("mv-vlb/a.vlb"), reference);
            break;
        }
        static std::string said;
        said.clear();
        auto previous =
            krlib::SetUnshownMessageSink([](const char* text, const char*, UINT) { said += text; });
        RunFolder();
        // The limit is lifted before the sink is put back and before the checks and the next case
        // write files again.
        app.fullDisk.reset();
        krlib::SetUnshownMessageSink(previous);
        EXPECT_EQ(c.ReadFile("mv-vlb/a.vlb"), project);
        // Only these two cases still have an ordinary old file under this name. In the others it
        // is a folder or the project itself.
        if (k.kind == Kind::WriteProtected || k.kind == Kind::FullDisk)
        {
            EXPECT_EQ(c.ReadFile("results/a.ref"), "old reference");
        }
        EXPECT_EQ(Ref("b"), "output of b.vlb\r\nnorm=2\r\n") << "the next project is tested";
        EXPECT_NE(Report("out").find(k.said), std::string::npos) << Report("out");
        EXPECT_NE(said.find("a.ref"), std::string::npos) << said;
        // A reference that could not be written counts as failed and a project refused for a link
        // as untested, so the sum is checked: exactly one project is affected either way.
        EXPECT_EQ(test.GetFailedCount() + test.GetUntestedCount(), 1);
        EXPECT_TRUE(test.IsFinished());
        // No temporary of the writer is left.
        for (const auto& entry : std::filesystem::directory_iterator(c.Native("results")))
            EXPECT_EQ(entry.path().filename().string().find(".krvlb-tmp-"), std::string::npos);
        chmod(reference.c_str(), 0644);
    }
}

// A file the run writes that is another project of the run, through a link: the reference of a project
// (that project is not tested), a report (no project is tested) or the status file (not written). The
// project stays as it was, the run says why and does not count as finished.
TEST_F(MorvaTestRun, NoFileTheRunWritesReplacesAProjectOfTheRun)
{
    // They were written through the link: b.vlb became a reference, a report or a status file.
    const std::string out = MV_GetFileNamePart(test.GetReportPath("c:\\results\\", CMorvaTest::ReportOut));
    const std::string tim = MV_GetFileNamePart(test.GetReportPath("c:\\results\\", CMorvaTest::ReportTim));
    const struct
    {
        std::string file; // in the results folder
        const char* said;
        // A linked reference stops only its own project, leaving two. A linked report stops all
        // three, and a linked status file stops none.
        int tested; // projects
    } files[] = {
        {"a.ref", "its reference file", 2},
        {out, "the reports are not written and no project is tested", 0},
        {tim, "the reports are not written and no project is tested", 0},
        {"MorvaTest.status", "The status file", 3},
    };
    for (const auto& f : files)
        for (const bool absolute : {false, true})
        {
            SCOPED_TRACE(f.file + (absolute ? " absolute" : " relative"));
            std::filesystem::remove_all(c.Native("mv-vlb"));
            std::filesystem::remove_all(c.Native("results"));
            for (const char* name : {"a.vlb", "b.vlb", "c.vlb"})
                Project(name, "norm=2\r\n");
            const std::string project = c.ReadFile("mv-vlb/b.vlb");
            std::filesystem::create_directories(c.Native("results"));
            // The relative target is resolved from the results folder that holds the link, not
            // from the current folder. Both forms must be recognised as b.vlb.
            std::filesystem::create_symlink(absolute ? c.Native("mv-vlb/b.vlb") : "../mv-vlb/b.vlb",
                                            c.Native("results/" + f.file));
            static std::string said;
            said.clear();
            auto previous =
                krlib::SetUnshownMessageSink([](const char* text, const char*, UINT) { said += text; });
            app.calculated = 0;
            RunFolder();
            krlib::SetUnshownMessageSink(previous);
            EXPECT_EQ(c.ReadFile("mv-vlb/b.vlb"), project);
            // The link itself must remain too: replacing it with an ordinary file would leave the
            // project whole but hide why the file was refused.
            EXPECT_TRUE(std::filesystem::is_symlink(c.Native("results/" + f.file)));
            EXPECT_NE(said.find(f.said), std::string::npos) << said;
            EXPECT_NE(said.find("b.vlb of the run"), std::string::npos) << said;
            EXPECT_EQ(app.calculated, f.tested);
            // This accepts either way of not ending well: the run is not finished, or it is
            // finished with a project left untested.
            EXPECT_FALSE(test.IsFinished() && test.GetUntestedCount() == 0);
        }
}

TEST_F(MorvaTestRun, ReportsThatANearlyFullDiskCutsShortAreSaidWithWhy)
{
    // Reports that could not be written were left empty or cut without a word: the only one was about the
    // status file.
    const struct
    {
        // With 150 bytes the out report already fails, and nothing is calculated. With 300 the out
        // report fits and both projects are calculated, but the tim report does not fit.
        rlim_t room; // bytes a file may hold
        const char* said;
        int tested;
    } cases[] = {
        {150, "_morvtest.out (File too large): the reports are not written and no project is tested", 0},
        {300, "_morvtest.tim (File too large): the report is not written", 2},
    };
    for (const auto& k : cases)
    {
        SCOPED_TRACE(k.room);
        std::filesystem::remove_all(c.Native("results"));
        Project("a.vlb", "norm=2\r\n");
        Project("b.vlb", "norm=2\r\n");
        const std::string tim =
            "results/" +
            std::string(MV_GetFileNamePart(test.GetReportPath("c:\\results\\", CMorvaTest::ReportTim)));
        c.WriteFile(tim, "the old report");
        static std::string said;
        said.clear();
        auto previous =
            krlib::SetUnshownMessageSink([](const char* text, const char*, UINT) { said += text; });
        app.calculated = 0;
        {
            // The limit holds only within this block, so the checks and the files written for the
            // next case are not subject to it.
            testkit::FileSizeLimit full(k.room);
            RunFolder();
        }
        krlib::SetUnshownMessageSink(previous);
        EXPECT_NE(said.find(k.said), std::string::npos) << said;
        EXPECT_EQ(app.calculated, k.tested);
        EXPECT_EQ(c.ReadFile(tim), "the old report");
        EXPECT_FALSE(test.IsFinished());
    }
}

TEST_F(MorvaTestRun, AnOldReferenceStaysWholeWhileItsProjectIsTested)
{
    // It was emptied before the project was tested: a run killed meanwhile left it empty.
    Project("a.vlb", "norm=2\r\n");
    c.WriteFile("results/a.ref", "old reference");
    RunFolder();
    EXPECT_EQ(app.referenceWhileTested, "old reference");
    EXPECT_EQ(Ref("a"), "output of a.vlb\r\nnorm=2\r\n");
    EXPECT_EQ(test.GetFailedCount(), 0);
}
} // namespace
