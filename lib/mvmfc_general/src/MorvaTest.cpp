// The automatic regression-test mode: the run, the report files and the protection of one project.
#include <mvmfc/MorvaTest.h>

#include "morvatest_reports.h"

#include <algorithm>
#include <ctime>
#include <krio/folders.h>
#include <krio/krio.h>
#include <krio/mvtest.h>
#include <krlib/krlib.h>
#include <krlib/morvatest.h>
#include <krlib/msgbox.h>
#include <krlib/norm.h>
#include <krlib/settings.h>
#include <krlib/texts.h>
#include <krlib/trace.h>
#include <mvmfc/CPPath.h>
#include <mvmfc/FileFinder.h>
#include <mvmfc/MvApplicationInfo.h>
#include <mvmfc/MvException.h>
#include <mvmfc/StructuredException.h>
#include <win32/codepage.h>
#include <win32/identity.h>
#include <win32/paths.h>
#include <win32/privatefolder.h>
#include <win32/replace.h>
#include <win32/seh.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using morvatest::kDashLine;
using morvatest::ReportName;

namespace
{
// The line of the exception filter named in a hardware fault's description.
constexpr long kFilterLine = 1088;
constexpr unsigned kTrappedFloatExceptions = _EM_INVALID | _EM_ZERODIVIDE | _EM_OVERFLOW | _EM_DENORMAL;

struct CodeName
{
    DWORD code;
    const char* name;
};

// Padded to 34 characters.
const CodeName kCodeNames[] = {
    {0xC0, "WAIT_IO_COMPLETION                "},       {0x103, "STILL_ACTIVE                      "},
    {0x80000001, "EXCEPTION_GUARD_PAGE              "}, {0x80000002, "EXCEPTION_DATATYPE_MISALIGNMENT   "},
    {0x80000003, "EXCEPTION_BREAKPOINT              "}, {0x80000004, "EXCEPTION_SINGLE_STEP             "},
    {0xC0000005, "EXCEPTION_ACCESS_VIOLATION        "}, {0xC0000006, "EXCEPTION_IN_PAGE_ERROR           "},
    {0xC0000008, "EXCEPTION_INVALID_HANDLE          "}, {0xC000001D, "EXCEPTION_ILLEGAL_INSTRUCTION     "},
    {0xC0000025, "EXCEPTION_NONCONTINUABLE_EXCEPTION"}, {0xC0000026, "EXCEPTION_INVALID_DISPOSITION     "},
    {0xC000008C, "EXCEPTION_ARRAY_BOUNDS_EXCEEDED   "}, {0xC000008D, "EXCEPTION_FLT_DENORMAL_OPERAND    "},
    {0xC000008E, "EXCEPTION_FLT_DIVIDE_BY_ZERO      "}, {0xC000008F, "EXCEPTION_FLT_INEXACT_RESULT      "},
    {0xC0000090, "EXCEPTION_FLT_INVALID_OPERATION   "}, {0xC0000091, "EXCEPTION_FLT_OVERFLOW            "},
    {0xC0000092, "EXCEPTION_FLT_STACK_CHECK         "}, {0xC0000093, "EXCEPTION_FLT_UNDERFLOW           "},
    {0xC0000094, "EXCEPTION_INT_DIVIDE_BY_ZERO      "}, {0xC0000095, "EXCEPTION_INT_OVERFLOW            "},
    {0xC0000096, "EXCEPTION_PRIV_INSTRUCTION        "}, {0xC00000FD, "EXCEPTION_STACK_OVERFLOW          "},
    {0xC000013A, "CONTROL_C_EXIT                    "}, {0xC00002B4, "STATUS_FLOAT_MULTIPLE_FAULTS      "},
    {0xC00002B5, "STATUS_FLOAT_MULTIPLE_TRAPS       "},
};

// A text of the test mode in the run's language (the text library's list "IDTXT_MORVATEST"), else
// English; a line of the library whose placeholders are not those of the English one is not used.
CString TestText(int line, const char* english, const char* kinds = "")
{
    char text[512] = {};
    GetResTekst(KRLIB_GetTxtLib(), "IDTXT_MORVATEST", line, text, sizeof text);
    return *text != '\0' && krlib::FormatFits(text, kinds) ? CString(text) : CString(english);
}

bool Contains(const CString& text, const char* part)
{
    return text.Find(part) >= 0;
}

bool ContainsNoCase(const CString& text, const char* part)
{
    return MV_FindNoCase(text, part, 0) >= 0;
}

CString DriveAndFolder(const CString& path)
{
    return CCPPath(path).GetDirectoryPath();
}

// The file name and extension, as the file system has them (two names that differ in case are two
// projects).
CString FileNameOf(const CString& path)
{
    return path.Mid(std::max(path.ReverseFind('\\'), path.ReverseFind('/')) + 1);
}

// The file name and extension of a source file, lower-cased.
CString LowerFileName(const CString& path)
{
    CString name = FileNameOf(path);
    name.MakeLower();
    return name;
}

CString ErrorMessage(const CException* e)
{
    char text[512] = {};
    e->GetErrorMessage(text, sizeof text);
    return text;
}

// Why a project file cannot be read (the system's words), or empty when it can. Only a regular file is
// opened: a pipe or a folder is told as no project by the document itself.
std::string UnreadableReason(const CString& project)
{
    std::string native;
    if (!win32::NativePath(static_cast<LPCTSTR>(project), native))
        return "no valid file name";
    struct stat st
    {
    };
    if (::stat(native.c_str(), &st) != 0)
        return std::strerror(errno);
    if (!S_ISREG(st.st_mode))
        return {};
    const int fd = ::open(native.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return std::strerror(errno);
    ::close(fd);
    return {};
}

// The floating-point package as outside a test: every exception masked, no flag pending.
void ResetFloatingPoint()
{
    _clearfp();
    _controlfp(_MCW_EM, _MCW_EM);
}

krlib::UnshownMessageSink g_previousSink = nullptr;
// The messages of the project being tested that no one saw.
CString g_messages;
// The reference of the project being tested, as it is made (UTF-8): its output, its warnings, the messages
// no one saw and its fatal lines, in their order. It goes into the reference file when the project is done.
std::string g_reference;

// A message that no one sees during a test is kept for the project's reference file, so that its
// reference shows it.
void KeepMessage(const char* text, const char* caption, UINT type)
{
    g_messages += CString(caption) + ": " + text + "\r\n";
    if (g_previousSink != nullptr)
        g_previousSink(text, caption, type);
}

// What the output and the warnings wrote into the general library's reference output so far goes into the
// reference being made.
void TakeReferenceOutput()
{
    g_reference += krlib::TakeMorvaTestRefOutput();
}

// Appends the text to the reference being made, after what the output wrote there.
void AppendToReference(const CString& text)
{
    TakeReferenceOutput();
    g_reference += win32::NativeName(static_cast<LPCTSTR>(text));
}

// The kept messages go into the reference after what the output wrote there.
void AppendMessages()
{
    if (g_messages.IsEmpty())
        return;
    AppendToReference(g_messages);
    g_messages.Empty();
}

// Whether two paths name one file, by the file system's word.
bool IsSameFile(const CString& a, const CString& b)
{
    std::string na, nb;
    return win32::NativePath(static_cast<LPCTSTR>(a), na) && win32::NativePath(static_cast<LPCTSTR>(b), nb) &&
           win32::IsSameFile(na, nb);
}

// The translator of a test, the floating-point traps and the messages into the reference output, for
// the time one project is tested.
class TestProtection
{
public:
    TestProtection() : m_previous(_set_se_translator(se_translator))
    {
        g_messages.Empty();
        g_previousSink = krlib::SetUnshownMessageSink(&KeepMessage);
        _clearfp();
        _controlfp(0, kTrappedFloatExceptions);
    }
    ~TestProtection()
    {
        _set_se_translator(m_previous);
        krlib::SetUnshownMessageSink(g_previousSink);
        g_previousSink = nullptr;
        ResetFloatingPoint();
    }
    TestProtection(const TestProtection&) = delete;
    TestProtection& operator=(const TestProtection&) = delete;

private:
    _se_translator_function m_previous;
};

// The name an input-output copy of a project takes: the project's name + "_IO_Test." + extension.
CString IoTestName(const CString& project, const CString& extension)
{
    return project + "_IO_Test." + extension;
}

// The projects of the test folder ("*.extension", no sub-folders) into projects, without the input-output
// copies an earlier version of the program made there; false, and said, when the folder cannot be read
// (never taken for one without projects).
bool FindProjects(const CString& testPath, LPCTSTR extension, std::vector<CString>& projects)
{
    std::string native;
    DIR* folder =
        win32::NativePath(static_cast<LPCTSTR>(testPath), native) ? ::opendir(native.c_str()) : nullptr;
    if (folder == nullptr)
    {
        CString message;
        message.Format("The test folder %s cannot be read.",
                       win32::DisplayPath(static_cast<LPCTSTR>(testPath)).c_str());
        MvMessageBoxRegular(nullptr, message, "MorvaTest", MB_ICONEXCLAMATION);
        return false;
    }
    ::closedir(folder);
    CCPFindOptions options;
    options.m_folder = testPath;
    options.m_mask = CString("*.") + extension;
    options.m_subFolders = false;
    options.SetFilesOnly();
    CCPFileFinder finder;
    finder.FindFiles(options);
    const CString copy = IoTestName("", extension);
    for (int i = 0; i < finder.GetCount(); ++i)
    {
        const CString file = finder.GetFile(i);
        if (file.Right(copy.GetLength()) != copy)
            projects.push_back(file);
    }
    return true;
}

// A folder of the run's own for the input-output copies, made new (mode 700) in the process's work
// folder, where a copy can replace nothing of the user's and no run takes it for a project; empty (errno
// set) when it cannot be made.
CString MakeIoFolder()
{
    const CString work = MV_GetProcessWerkDir();
    MV_CreateDirectoryRecursive(work);
    std::string native;
    if (!win32::NativePath(static_cast<LPCTSTR>(work), native))
        return CString();
    const std::string made = win32::CreateTemporaryFolderIn(native, "io-test-");
    if (made.empty())
        return CString();
    return CString(win32::InsidePath(made).c_str()) + "\\";
}

// The folder of a project's reference file, when a folder run needs one; false, and said, when it cannot be
// made. The reference file itself is written when its project is done.
bool MakeReferenceFolder(const CString& reference, bool singleFile)
{
    CCPPath referencePath(reference);
    if (!singleFile && !referencePath.DirectoryExists() && !MvCreateDirectories(reference))
    {
        char text[512] = {};
        FormatMessageA(FORMAT_MESSAGE_FROM_SYSTEM, nullptr, GetLastError(), 0, text, sizeof text, nullptr);
        MvMessageBoxRegular(nullptr, text, "CreateDirectory Error", MB_ICONINFORMATION);
        return false;
    }
    return true;
}

// The system's words for the last error of a Win32 call.
CString LastErrorText()
{
    char text[512] = {};
    if (FormatMessageA(FORMAT_MESSAGE_FROM_SYSTEM, nullptr, GetLastError(), 0, text, sizeof text, nullptr) ==
        0)
        return "an unknown error";
    return CString(text).Trim();
}
} // namespace

CMorvaTest::CMorvaTest()
    : m_table{{1, {1, 1, 1, 1, 1}},  {2, {1, 1, 1, 1, 1}},  {3, {1, 1, 1, 1, 0}},  {4, {1, 1, 1, 1, 1}},
              {5, {1, 1, 1, 0, 0}},  {6, {1, 1, 0, 0, 0}},  {7, {1, 1, 0, 0, 0}},  {16, {1, 0, 0, 0, 0}},
              {19, {1, 1, 0, 0, 0}}, {21, {1, 1, 0, 0, 0}}, {22, {1, 1, 0, 0, 0}}, {23, {1, 1, 0, 0, 0}}},
      m_strSuffix{"out", "tim", "res", "omh", "alg"}
{
}

CMorvaTest::~CMorvaTest()
{
    if (m_bProgress && m_pHost != nullptr)
        m_pHost->DestroyMorvaTestProgress();
    // The reports of a run that did not end go with their writers: their old files stay as they were.
}

BOOL CMorvaTest::WriteResultLines(const CString&, const CString&)
{
    return FALSE;
}

BOOL CMorvaTest::WriteEnvelopeLines(const CString&, const CString&)
{
    return FALSE;
}

BOOL CMorvaTest::WriteGeneralLines(const CString&, const CString&)
{
    return FALSE;
}

LPCTSTR CMorvaTest::GetExceptionCodeName(DWORD code)
{
    for (const CodeName& entry : kCodeNames)
        if (entry.code == code)
            return entry.name;
    return "";
}

CString CMorvaTest::GetProjectExtension(const CString&) const
{
    // The drawing-files folder of another product family changes nothing for this one.
    return CMvApplicationInfo::GetDocExtension(MV_SettingGetCurrentFamilie());
}

// ---- the run ----

BOOL CMorvaTest::Run(CMvApplicationInfo* info)
{
    m_pInfo = info;
    int mode = ModeOther;
    CString program = KRLIB_GetAppExeName(0);
    program.Replace(".exe", "");
    CString testDir;
    CString resultDir;
    const int overwrite = KRLIB_GetMorvaTestPars()->iOverwrite;
    m_bFinished = false;
    m_nUntested = 0;
    m_nFailed = 0;
    if (info == nullptr || !info->SetUpMorvaTestFolders(program, testDir, resultDir))
        return FALSE;
    if (overwrite == -1)
    {
        const int answer = MvMessageBoxAfx(
            TestText(4, "MorvaTest starts now.\nDo you want to overwrite existing .REF files?\n"),
            MB_YESNOCANCEL | MB_ICONQUESTION, 0);
        if (answer == IDCANCEL)
            return FALSE;
        mode = answer == IDYES ? ModeOverwrite : ModeKeep;
    }
    else if (overwrite == 0)
        mode = ModeKeep;
    else if (overwrite == 1)
        mode = ModeOverwrite;
    TestFiles(testDir, resultDir, GetProjectExtension(testDir), mode);
    return TRUE;
}

void CMorvaTest::TestFiles(LPCTSTR testPathText, LPCTSTR resultPathText, LPCTSTR extension, int mode)
{
    RunPlan plan;
    plan.testPath = testPathText;
    plan.resultPath = resultPathText;
    plan.singleFile = CCPPath(plan.testPath).HasFileName();
    plan.mode = mode;
    plan.mainWindow = m_pHost ? m_pHost->GetMorvaTestMainWindow() : nullptr;
    m_nUntested = 0;
    m_nFailed = 0;
    bool finished = false;
    int files = 0;
    int run = 0;

    // The run's status goes into the folder of the reports (for one project: its reference's folder).
    const CString reportFolder = plan.singleFile ? DriveAndFolder(plan.resultPath) : plan.resultPath;
    if (m_pHost)
        m_pHost->StartMorvaTest();
    else
        Prepare();

    m_projects.clear();
    const bool readable = plan.singleFile || FindProjects(plan.testPath, extension, m_projects);
    if (plan.singleFile)
        m_projects.push_back(plan.testPath);
    // No file the run writes may be one of its projects: the status file neither.
    const bool status = MayWriteStatus(reportFolder);
    if (status)
        KRLIB_MorvaTest_Status(reportFolder, 1);
    if (m_pHost)
        m_pHost->OnMorvaTestFolder();

    MV_CreateDirectoryRecursive(reportFolder);
    DetectIoTesting(plan.resultPath);

    if (readable && OpenReportFiles(reportFolder))
    {
        SetLanguageFromPath(plan.testPath);
        files = static_cast<int>(m_projects.size());
        if (m_pHost)
        {
            m_pHost->CreateMorvaTestProgress(files);
            m_bProgress = true;
        }
        bool stopped = false;
        int value = 0;
        for (int i = 0; i < files; ++i)
        {
            if (m_pHost)
                m_pHost->SetMorvaTestProgress(i);
            const ProjectEnd end = TestProject(plan, m_projects[static_cast<size_t>(i)], value, run);
            if (end == ProjectEnd::Stopped)
            {
                stopped = true;
                break;
            }
            if (end == ProjectEnd::Done && m_pHost && m_pHost->IsMorvaTestCancelRequested())
                break;
        }
        if (!stopped)
        {
            if (m_pHost && m_bProgress)
                m_pHost->DestroyMorvaTestProgress();
            m_bProgress = false;
            WriteToReports(kDashLine);
            finished = true;
        }
    }

    if (m_pHost && m_bProgress)
        m_pHost->DestroyMorvaTestProgress();
    m_bProgress = false;
    // A run whose reports or status are lost has not finished: the program ends with status 1.
    finished = CloseReportFiles() && finished && status;
    if (!m_strIoFolder.IsEmpty())
        RemoveDirectoryA(m_strIoFolder);
    m_strIoFolder.Empty();
    if (m_pHost)
        m_pHost->EndMorvaTest();
    else
        Finish();
    if (status)
    {
        KRLIB_MorvaTest_Count(reportFolder, files, run);
        KRLIB_MorvaTest_Status(reportFolder, finished ? 9 : 2);
    }
    m_bFinished = finished;
    if (KRLIB_GetMorvaTestPars()->iOverwrite == -1)
        MvMessageBoxRegular(nullptr, TestText(5, "MorvaTest is done"), "MorvaTest", MB_OK);
}

CMorvaTest::ProjectEnd CMorvaTest::TestProject(const RunPlan& plan, const CString& project, int& value,
                                               int& run)
{
    const bool io = KRLIB_GetMorvaTestPars()->bIO != 0;
    CString file = project;
    // An input-output copy is made elsewhere, but named as if beside its project: its reference and its
    // folder markers go by that name.
    CString named = project;
    if (io)
    {
        named = IoTestName(project, GetProjectExtension(DriveAndFolder(project)));
        file = MakeIoTestFile(project);
        if (file.IsEmpty())
        {
            NotTested(project, "its input-output copy cannot be made (" + LastErrorText() + ")");
            return ProjectEnd::Skipped;
        }
    }
    // The copy of an input-output test goes once its project is done with.
    auto removeCopy = [&]
    {
        if (io && MV_FileExists(file))
            DeleteFileA(file);
    };
    CString reference = plan.resultPath;
    if (!plan.singleFile)
        MVTEST_GetReferenceFilePath(reference, named, plan.testPath, plan.resultPath);
    if (plan.mode != ModeOverwrite && MV_FileExists(reference))
    {
        removeCopy();
        return ProjectEnd::Done;
    }
    if (!CanTest(project, file, reference))
    {
        removeCopy();
        return ProjectEnd::Skipped;
    }
    const time_t start = time(nullptr);
    // The reference exactly as named (also where a folder stands in its place): so the output goes into
    // the reference output kept for it, and what cannot be written is said when the project is done.
    MorvaTestPars* pars = KRLIB_GetMorvaTestPars();
    std::snprintf(pars->szOutputFile, sizeof pars->szOutputFile, "%s", reference.GetString());
    if (!MakeReferenceFolder(reference, plan.singleFile))
    {
        removeCopy();
        return ProjectEnd::Stopped;
    }
    m_strMarked = io ? named : CString();
    value = 0;
    TestCaught(plan.mainWindow, file, reference, value);
    m_strMarked.Empty();
    const bool written = WriteReference(file, reference);
    const bool output = value != -1;
    if (written && !m_bFatal && m_bOpened == 1 && output)
        WriteProjectLines(file, reference, start);
    if (!output && !m_bFatal && m_bOpened == 1)
        NoOutput(file);
    if (m_bOpened != 1)
    {
        // A file that is no project the program opens: its reference says why, and the run fails.
        ++m_nFailed;
        CString message;
        message.Format("The project %s cannot be opened.",
                       win32::DisplayPath(static_cast<LPCTSTR>(file)).c_str());
        MvMessageBoxRegular(nullptr, message, "MorvaTest", MB_ICONEXCLAMATION);
    }
    ++run;
    removeCopy();
    return ProjectEnd::Done;
}

void CMorvaTest::TestCaught(HWND mainWindow, const CString& file, const CString& reference, int& value)
{
    try
    {
        m_bFatal = FALSE;
        value = TestFile(mainWindow, CCPPath(file).GetFullPath(), GetProgramXmlFile(), reference);
    }
    catch (CException* e)
    {
        TRACE("CMorvaTest::TestFile CException: %s\n", static_cast<LPCTSTR>(ErrorMessage(e)));
        e->Delete();
    }
    catch (const std::exception& e)
    {
        TRACE("CMorvaTest::TestFile general exception: %s\n", e.what());
    }
    catch (...)
    {
        TRACE("CMorvaTest::TestFile general exception\n");
    }
}

// A project the run may not read, whose reference file the test mode's 260-character field cannot hold,
// or whose reference file is the project itself or another project of the run (a link to it, another name
// of it) is not tested: its old reference and that project stay as they were, the reports and the run's
// messages say why, and the run ends with status 1.
bool CMorvaTest::CanTest(const CString& project, const CString& file, const CString& reference)
{
    CString why;
    if (reference.GetLength() >= static_cast<int>(sizeof KRLIB_GetMorvaTestPars()->szOutputFile))
        why.Format("its reference file %s is longer than the test mode holds (259 characters)",
                   win32::DisplayPath(static_cast<LPCTSTR>(reference)).c_str());
    else if (const std::string reason = UnreadableReason(file); !reason.empty())
        why.Format("it cannot be read (%s)", reason.c_str());
    else if (IsSameFile(reference, project) || IsSameFile(reference, file))
        why.Format("its reference file %s is the project itself",
                   win32::DisplayPath(static_cast<LPCTSTR>(reference)).c_str());
    else if (const CString other = ProjectOfRun(reference); !other.IsEmpty())
        why.Format("its reference file %s is the project %s of the run",
                   win32::DisplayPath(static_cast<LPCTSTR>(reference)).c_str(),
                   win32::DisplayPath(static_cast<LPCTSTR>(other)).c_str());
    if (why.IsEmpty())
        return true;
    NotTested(file, why);
    return false;
}

// A project that opened but made no output (its input refused, its norm not offered): its reference holds
// the messages that say why, the reports and the run's messages name it, the run ends with status 1 and
// the next projects are still tested.
void CMorvaTest::NoOutput(const CString& project)
{
    ++m_nFailed;
    CString line;
    line.Format("%-40.40s  no output: its reference says why \r\n",
                static_cast<LPCTSTR>(ReportName(FileNameOf(project))));
    WriteToReports(line);
    CString message;
    message.Format("The project %s made no output: its reference says why.",
                   win32::DisplayPath(static_cast<LPCTSTR>(project)).c_str());
    MvMessageBoxRegular(nullptr, message, "MorvaTest", MB_ICONEXCLAMATION);
}

void CMorvaTest::NotTested(const CString& project, const CString& why)
{
    ++m_nUntested;
    CString line;
    line.Format("%-40.40s  not tested: %s \r\n", static_cast<LPCTSTR>(ReportName(FileNameOf(project))),
                why.GetString());
    WriteToReports(line);
    CString message;
    message.Format("The project %s is not tested: %s.",
                   win32::DisplayPath(static_cast<LPCTSTR>(project)).c_str(), why.GetString());
    MvMessageBoxRegular(nullptr, message, "MorvaTest", MB_ICONEXCLAMATION);
}

// The reference made for the project goes into its file through the one output writer: the file is
// replaced only when the new one is whole on disk. A failure is said in the reports and the run's
// messages, and the run ends with status 1; the next projects are still tested.
bool CMorvaTest::WriteReference(const CString& project, const CString& reference)
{
    std::string native;
    std::string why;
    if (!win32::NativePath(static_cast<LPCTSTR>(reference), native))
        why = "no valid file name";
    else
    {
        win32::OutputFile out;
        if (!out.Open(native) || !out.Write(g_reference.data(), g_reference.size()) || !out.Commit())
            why = win32::WriteFailureReason(out.Failure());
    }
    g_reference.clear();
    if (why.empty())
        return true;
    ++m_nFailed;
    CString line;
    line.Format("%-40.40s  reference file not written: %s \r\n",
                static_cast<LPCTSTR>(ReportName(FileNameOf(project))), why.c_str());
    WriteToReports(line);
    CString message;
    message.Format("Unable to create testoutputfile:%s (%s): the reference of %s is not written.",
                   win32::DisplayPath(static_cast<LPCTSTR>(reference)).c_str(), why.c_str(),
                   win32::DisplayPath(static_cast<LPCTSTR>(project)).c_str());
    MvMessageBoxRegular(nullptr, message, "Error", MB_ICONEXCLAMATION);
    return false;
}

void CMorvaTest::DetectIoTesting(const CString& resultPath)
{
    if (KRLIB_GetMorvaTestIO() || !Contains(resultPath, "\\io_testing\\"))
        return;
    KRLIB_SetMorvaTestIO(TRUE);
    if (m_pInfo)
        m_pInfo->SetMorvaTestIO(1);
    KRLIB_GetMorvaTestPars()->bIO = 1;
}

void CMorvaTest::SetLanguageFromPath(const CString& testPath)
{
    int language = 278;
    if (ContainsNoCase(testPath, "\\taal=e\\"))
        language = 279;
    else if (ContainsNoCase(testPath, "\\taal=d\\"))
        language = 280;
    if (m_pInfo == nullptr || language == m_pInfo->GetTaalUI())
        return;
    m_pInfo->SetTaalUI(language);
    if (m_pHost)
        m_pHost->ReopenMorvaTestLanguage(language);
}

CString CMorvaTest::MakeIoTestFile(const CString& project)
{
    if (m_strIoFolder.IsEmpty())
        m_strIoFolder = MakeIoFolder();
    if (m_strIoFolder.IsEmpty())
    {
        SetLastError(win32::ErrorFromErrno(errno));
        return CString();
    }
    const CString copy =
        IoTestName(m_strIoFolder + FileNameOf(project), GetProjectExtension(DriveAndFolder(project)));
    if (!CopyFileA(project, copy, TRUE))
        return CString();
    if (m_pHost)
    {
        m_pHost->OpenMorvaTestFile(project, "", "");
        short norm = 0;
        int version = 0;
        if (m_pHost->GetMorvaTestDocument(norm, version))
            m_pHost->SaveMorvaTestDocument(copy);
        m_pHost->OnMorvaTestFile();
    }
    return copy;
}

CString CMorvaTest::ProjectOfRun(const CString& file) const
{
    if (!MV_FileExists(file))
        return CString();
    for (const CString& project : m_projects)
        if (IsSameFile(file, project))
            return project;
    return CString();
}

bool CMorvaTest::MayWriteStatus(const CString& folder)
{
    const CString file = krlib::MorvaTestStatusFile(static_cast<LPCTSTR>(folder)).c_str();
    const CString project = ProjectOfRun(file);
    if (project.IsEmpty())
        return true;
    CString message;
    message.Format("The status file %s is the project %s of the run: it is not written.",
                   win32::DisplayPath(static_cast<LPCTSTR>(file)).c_str(),
                   win32::DisplayPath(static_cast<LPCTSTR>(project)).c_str());
    MvMessageBoxRegular(nullptr, message, "Error", MB_ICONEXCLAMATION);
    return false;
}

CString CMorvaTest::MarkedPath(const CString& project) const
{
    return m_strMarked.IsEmpty() ? project : m_strMarked;
}

// ---- one project ----

int CMorvaTest::TestFile(HWND mainWindow, LPCTSTR project, LPCTSTR settingsFile, LPCTSTR referenceFile)
{
    KRLIB_SetMorvaTestPrjFile(project);
    KRLIB_SetMorvaTestRefFile(referenceFile);
    KRLIB_CloseMorvaTestRefOutput();
    g_reference.clear();
    if (ContainsNoCase(MarkedPath(project), "\\mvtestextra\\"))
        KRLIB_SetMorvaTestExtra(TRUE);
    if (ContainsNoCase(MarkedPath(project), "\\csv_testing\\"))
        KRLIB_SetMorvaTestCSV(TRUE);
    m_strFatalLine.Empty();
    m_bOpened = 1;
    int value = 0;
    {
        TestProtection protection;
        try
        {
            value = TestFile_Handler_SEH(mainWindow, project, settingsFile, referenceFile);
        }
        catch (CMemoryException* e)
        {
            ReportFatalException(project, referenceFile, "CMemoryException", ErrorMessage(e));
            e->Delete();
        }
        catch (CFileException* e)
        {
            ReportFatalException(project, referenceFile, "CFileException", ErrorMessage(e));
            e->Delete();
        }
        catch (CUserException* e)
        {
            ReportFatalException(project, referenceFile, "CUserException", ErrorMessage(e));
            e->Delete();
        }
        catch (CMvException* e)
        {
            ReportFatalException(project, referenceFile, "CMvException", e->GetMessageText());
            e->Delete();
        }
        catch (CException* e)
        {
            ReportFatalException(project, referenceFile, "CException", ErrorMessage(e));
            e->Delete();
        }
        catch (const std::exception& e)
        {
            ReportFatalException(project, referenceFile, "std::exception", e.what());
        }
        catch (...)
        {
            ReportFatalException(project, referenceFile, "unknown exception type", "");
        }
    }
    AppendMessages();
    TakeReferenceOutput();
    KRLIB_SetMorvaTestPrjFile("");
    KRLIB_SetMorvaTestRefFile("");
    return value;
}

int CMorvaTest::TestFile_Handler_SEH(HWND, LPCTSTR project, LPCTSTR settingsFile, LPCTSTR referenceFile)
{
    // The exception filter: a hardware fault with a code of the name table is reported here; any other
    // code goes on to the typed guard of TestFile.
    try
    {
        return TestFile_Handler_CPP(project, settingsFile, referenceFile);
    }
    catch (const structured_exception& e)
    {
        const EXCEPTION_POINTERS* information = e.exception_information();
        const DWORD code =
            information && information->ExceptionRecord ? information->ExceptionRecord->ExceptionCode : 0;
        if (*GetExceptionCodeName(code) == '\0')
        {
            TRACE("didn't catch exception, unexpected. code:%x\n", code);
            throw;
        }
        TRACE("caught exception as expected. code:%x %s\n", code, GetExceptionCodeName(code));
        ReportStructuredException(code, KRLIB_GetMorvaTestPrjFile(), KRLIB_GetMorvaTestRefFile());
        if (!m_strFatalLine.IsEmpty())
            AppendToReferenceFile(referenceFile, m_strFatalLine);
        TakeReferenceOutput();
        KRLIB_SetMorvaTestPrjFile("");
        KRLIB_SetMorvaTestRefFile("");
        return 0;
    }
}

void CMorvaTest::ReportStructuredException(DWORD code, LPCTSTR project, LPCTSTR referenceFile)
{
    CString description;
    description.Format("except code=%ld (%x) file=%s line=%ld", static_cast<long>(static_cast<LONG>(code)),
                       code, static_cast<LPCTSTR>(LowerFileName(__FILE__)), kFilterLine);
    ResetFloatingPoint();
    ReportFatalException(project, referenceFile, "MATH exception", description);
}

void CMorvaTest::ReportFatalException(const CString& project, const CString& referenceFile,
                                      const CString& type, const CString& description)
{
    m_bFatal = TRUE;
    ResetFloatingPoint();
    CString fatal;
    fatal.Format(TestText(1, "A 'fatal' exception was found (type '%s', description '%s').", "ss"),
                 static_cast<LPCTSTR>(type), static_cast<LPCTSTR>(description));
    CString line;
    line.Format("%-40.40s  %s\r\n", static_cast<LPCTSTR>(ReportName(FileNameOf(project))), fatal.GetString());
    WriteToReports(line);
    AppendMessages();
    AppendToReferenceFile(referenceFile, line);
    m_strFatalLine = line;
    KRLIB_SetTraceOn(TRUE);
    TRACE("%s", static_cast<LPCTSTR>(line));
}

void CMorvaTest::AppendToReferenceFile(const CString&, const CString& line)
{
    AppendToReference("\r\n" + line);
}

int CMorvaTest::TestFile_Handler_CPP(LPCTSTR project, LPCTSTR settingsFile, LPCTSTR referenceFile)
{
    TRACE("TestFile_Handler_CPP: %s %s %s\n", project, settingsFile, referenceFile);
    KRLIB_MvTest_InitTekstMeldingen();
    strcpy_s(m_szProjectDir, sizeof m_szProjectDir, DriveAndFolder(project));
    strcpy_s(m_szReferenceDir, sizeof m_szReferenceDir, DriveAndFolder(referenceFile));
    ReSetProgramXmlFileLocation(settingsFile);
    TRACE("MorvaTest: PrjFile   = %s\n", project);
    TRACE("MorvaTest: RefFile   = %s\n", referenceFile);
    const CString name = FileNameOf(project);
    if (m_pHost && m_bProgress)
        m_pHost->SetMorvaTestProgressStatus(name);
    return OpenAndRunProject(project, name, referenceFile);
}

int CMorvaTest::OpenAndRunProject(const CString& project, const CString& name, const CString& referenceFile)
{
    // Not opened until it is: an exception while it opens leaves a project that could not be opened.
    m_bOpened = 0;
    if (m_pHost == nullptr || !m_pHost->OpenMorvaTestFile(project, "dummy", referenceFile))
    {
        CString line;
        line.Format("%-40.40s  %s \r\n", static_cast<LPCTSTR>(ReportName(name)),
                    TestText(2, "invalid file type").GetString());
        WriteToReports(line);
        // The reference says why: the messages of the opening, or else this line.
        if (g_messages.IsEmpty())
            AppendToReference(line);
        return 0;
    }
    m_bOpened = 1;
    KRLIB_SetMorvaTestCSV(ContainsNoCase(MarkedPath(project), "\\csv_testing\\"));
    m_pHost->RepaintMorvaTestWindow();
    const int value = m_pHost->CalculateMorvaTest();
    AppendMessages();
    short norm = 0;
    int version = 0;
    if (m_pHost->GetMorvaTestDocument(norm, version))
        m_pHost->SetMorvaTestDocumentUnmodified();
    RunExceptionSelfTest(project);
    return value;
}

void CMorvaTest::RunExceptionSelfTest(const CString& tested)
{
    const CString project = MarkedPath(tested);
    if (!KRLIB_GetMorvaTestAuto() || !Contains(project, "specials\\exception_handling"))
        return;
    if (Contains(project, "mvtest_fileexception"))
        AfxThrowFileException(CFileException::invalidFile, -1, nullptr);
    if (Contains(project, "mvtest_memoryexception"))
        AfxThrowMemoryException();
    if (Contains(project, "mvtest_floatdividebyzero"))
    {
        volatile double numerator = 6.0;
        volatile double denominator = 0.0;
        volatile double quotient = numerator / denominator;
        (void)quotient;
        MvMessageBoxRegular(nullptr,
                            "Net na de deling, deze melding mag NIET komen, want anders werkt de exception "
                            "handling niet goed!!",
                            "TEST", MB_OK);
    }
}

void CMorvaTest::Prepare()
{
    for (int domain = DOMEIN_BELASTINGEN; domain <= DOMEIN_GEOTECHNIEK; ++domain)
        if (NormFnRecord* record = KRLIB_GetNormFnPointer(domain))
            record->bTestModus = 1;
    MVTEST_GetTestsDir(KRLIB_GetMorvaTestPars(), MV_SettingGetCurrentFamilie(), m_szProjectDir,
                       sizeof m_szProjectDir);
    MVTEST_GetResultsDir(KRLIB_GetMorvaTestPars(), m_szReferenceDir, sizeof m_szReferenceDir);
}

void CMorvaTest::Finish()
{
    CloseReportFiles();
}
