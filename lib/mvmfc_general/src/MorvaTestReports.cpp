// The regression-test mode's report files: their names, heads and lines.
#include <mvmfc/MorvaTest.h>

#include "morvatest_reports.h"

#include <krio/krio.h>
#include <krlib/krlib.h>
#include <krlib/morvatest.h>
#include <krlib/msgbox.h>
#include <krlib/settings.h>
#include <mvmfc/CPPath.h>
#include <mvmfc/MvApplicationInfo.h>
#include <win32/codepage.h>
#include <win32/paths.h>
#include <win32/replace.h>

#include <ctime>
#include <string>

namespace
{
// The build tool set named in the reports' first line.
const char kBuildEnvironment[] = "GCC/Linux";

// Reports and reference files are UTF-8, as the output the program writes into the references is; a
// project's name in them is shown as the file system has it.
bool WriteAll(win32::OutputFile& file, const CString& text)
{
    // The size written is that of the converted string: the conversion can change the number of
    // bytes, so the length of text would not do.
    const std::string utf8 = win32::NativeName(static_cast<LPCTSTR>(text));
    return file.Write(utf8.data(), utf8.size());
}
} // namespace

namespace morvatest
{
const char kDashLine[] = "-------------------------------------------------------------------\r\n";

// A project's name in a report line: a character that would break the line (a newline in a file name)
// is shown as "?".
CString ReportName(const CString& name)
{
    CString shown;
    for (int i = 0; i < name.GetLength();)
    {
        // A character can take more than one byte, so the loop steps by the character's own
        // length; stepping by single bytes could cut one in two and test half of it.
        const auto length =
            static_cast<int>(win32::InsideCharLength(name.GetString(), static_cast<size_t>(i)));
        const std::string one = win32::NativeName(name.Mid(i, length).GetString());
        // The test is made on the converted form, where a control character is a single byte below
        // 0x20 or 0x7F. A tab (0x09) becomes "?", a space (0x20) stays, and a character of several
        // bytes passes whole.
        const bool control = one.size() == 1 && (static_cast<unsigned char>(one[0]) < 0x20 || one[0] == 0x7F);
        shown += control ? CString("?") : name.Mid(i, length);
        i += length;
    }
    return shown;
}
} // namespace morvatest

using morvatest::kDashLine;
using morvatest::ReportName;

// Each upper bound belongs to the lower class: 3 seconds gives " 0- 3", 4 and 15 give " 3-15", 60
// gives "15-60" and 61 gives ">  60". A negative time falls in the first class. The texts are all
// five characters wide, which keeps the time report's column straight.
LPCTSTR CMorvaTest::GetDurationClass(long seconds)
{
    if (seconds <= 3)
        return " 0- 3";
    if (seconds <= 15)
        return " 3-15";
    if (seconds <= 60)
        return "15-60";
    return ">  60";
}

// The first row of the table with the current family decides, so a second row for the same family
// has no effect. A kind out of range or a family without a row counts as switched off.
bool CMorvaTest::IsReportEnabled(int kind) const
{
    if (kind < 0 || kind >= ReportKinds)
        return false;
    const int family = MV_SettingGetCurrentFamilie();
    for (const ReportRow& row : m_table)
        if (row.family == family)
            return row.enabled[kind] != 0;
    return false;
}

// For a program file Prog.exe the name becomes Prog_morvtest. followed by the suffix of the kind;
// the extension is cut off in any case. The kind is not checked here, so it must be a valid index
// of m_strSuffix.
CString CMorvaTest::GetReportPath(const CString& folder, int kind) const
{
    CString name = KRLIB_GetAppExeName(0);
    if (name.Right(4).CompareNoCase(".exe") == 0)
        name = name.Left(name.GetLength() - 4);
    return MvAddSlash(folder) + name + "_morvtest." + m_strSuffix[kind];
}

// All or nothing: when one enabled report cannot be made, the ones opened before it are dropped
// uncommitted and the caller gets FALSE. Kinds that are switched off get no file, which is why the
// writing methods test each slot for null.
BOOL CMorvaTest::OpenReportFiles(const CString& folder)
{
    static const char* const kColumnHeads[ReportKinds] = {
        "Filesize   x  versie hex/dec Project\r\n", "Project                                     sec \r\n",
        "", "", ""};
    const HWND mainWindow = m_pHost ? m_pHost->GetMorvaTestMainWindow() : nullptr;
    for (int kind = 0; kind < ReportKinds; ++kind)
    {
        if (!IsReportEnabled(kind))
            continue;
        m_report[kind] = CreateReportFile(mainWindow, MV_GetFileNamePart(GetReportPath(folder, kind)),
                                          KRLIB_GetProductName(), folder, kColumnHeads[kind]);
        if (m_report[kind] == nullptr)
        {
            // None of the reports is written: their old files stay as they were.
            for (std::unique_ptr<win32::OutputFile>& file : m_report)
                file.reset();
            return FALSE;
        }
    }
    return TRUE;
}

// A report is written through the one output writer, as the references are: it replaces its file only when
// the run is done and the whole report is on disk, and never a project of the run. One that cannot be
// made is said with its reason, and no project is tested.
std::unique_ptr<win32::OutputFile> CMorvaTest::CreateReportFile(HWND mainWindow, const CString& fileName,
                                                                const CString& product, const CString& folder,
                                                                const CString& columnHead)
{
    // The folder has to exist before the file in it can be opened. The result is not looked at
    // here, as a folder that could not be made shows up as a failed Open below.
    MV_CreateDirectoryRecursive(folder);
    const CString path = MvAddSlash(folder) + fileName;
    auto file = std::make_unique<win32::OutputFile>();
    // Shows the reason and hands back nullptr, so that "return refuse(...)" both tells the user
    // and ends the method; the local file object is then destroyed without a Commit.
    auto refuse = [&](const CString& why)
    {
        CString message;
        message.Format(
            "Unable to create testoutputfile:%s (%s): the reports are not written and no project is "
            "tested.",
            win32::DisplayPath(static_cast<LPCTSTR>(path)).c_str(), why.GetString());
        MvMessageBoxRegular(mainWindow, message, "Error", MB_OK);
        return nullptr;
    };
    std::string native;
    // Tested before Open, so that a report whose path is that of a project in the run is refused
    // before anything is opened for writing.
    if (const CString project = ProjectOfRun(path); !project.IsEmpty())
        return refuse("it is the project " +
                      CString(win32::DisplayPath(static_cast<LPCTSTR>(project)).c_str()) + " of the run");
    if (!win32::NativePath(static_cast<LPCTSTR>(path), native))
        return refuse("no valid file name");
    if (!file->Open(native))
        return refuse(win32::WriteFailureReason(file->Failure()).c_str());
    MvVersionInfo version;
    if (m_pInfo)
        version = m_pInfo->GetVersion();
    CString head;
    // The parts after the first are padded with zeros: 5, 4, 2 and 17 come out as v5.04.02.0017.
    // Without an application info the version stays as it was constructed.
    head.Format("%s v%d.%2.2d.%2.2d.%4.4d %s build - %s\r\n", static_cast<LPCTSTR>(product), version.iMajor,
                version.iMinor, version.iRelease, version.iBuild, version.bDebug ? "DEBUG" : "RELEASE",
                kBuildEnvironment);
    CString flags;
    flags.Format("MvTest: Auto=%d OverwriteMode=%d Extra=%d Reinit=%d GUI=%d ListOnly=%d IO=%d\r\n\r\n",
                 KRLIB_GetMorvaTestAuto(), KRLIB_GetMorvaTestOverwriteMode(), KRLIB_GetMorvaTestExtra(),
                 KRLIB_GetMorvaTestReinit(), KRLIB_GetMorvaTestGUI(), KRLIB_GetMorvaTestListOnly(),
                 KRLIB_GetMorvaTestIO());
    // The order is the layout of the head: program line, test options, column titles, dashes. A
    // failed write here still refuses the report, before any project has been tested.
    for (const CString& text : {head, flags, columnHead, CString(kDashLine)})
        if (!WriteAll(*file, text))
            return refuse(win32::WriteFailureReason(file->Failure()).c_str());
    return file;
}

// Goes on after a failure, so that one bad report does not keep the others from being committed.
// The result is true when nothing failed, also when no report was open.
bool CMorvaTest::CloseReportFiles()
{
    bool written = true;
    for (std::unique_ptr<win32::OutputFile>& file : m_report)
    {
        // The name and the reason are asked from the file object itself, so the message has to be
        // made before the reset below.
        if (file != nullptr && !file->Commit())
        {
            written = false;
            CString message;
            message.Format("Unable to create testoutputfile:%s (%s): the report is not written.",
                           win32::DisplayPath(win32::InsidePath(file->File())).c_str(),
                           win32::WriteFailureReason(file->Failure()).c_str());
            MvMessageBoxRegular(nullptr, message, "Error", MB_ICONEXCLAMATION);
        }
        file.reset();
    }
    return written;
}

void CMorvaTest::WriteToReports(const CString& line)
{
    for (const std::unique_ptr<win32::OutputFile>& file : m_report)
        if (file != nullptr && !WriteAll(*file, line))
            return;
}

CString CMorvaTest::GetDocumentVersionText()
{
    short norm = 0;
    int version = 0;
    if (m_pHost == nullptr || !m_pHost->GetMorvaTestDocument(norm, version))
        return "??";
    CString text;
    // Both forms are padded with spaces: version 500 gives "0x 1f4 (  500)".
    text.Format("0x%4x (%5d)", version, version);
    return text;
}

// Called once a project has been handled, with the time at which it started. Each report gets its
// own kind of line, and a slot that is null is passed over.
void CMorvaTest::WriteProjectLines(const CString& project, const CString& referenceFile, time_t start)
{
    CCPPath path(project);
    const CString name = ReportName(path.GetFileTitle() + "." + GetProjectExtension(path.GetDirectoryPath()));
    const CString version = GetDocumentVersionText();
    short norm = 0;
    int fileVersion = 0;
    const bool document = m_pHost != nullptr && m_pHost->GetMorvaTestDocument(norm, fileVersion);

    if (m_report[ReportOut] != nullptr && document)
    {
        // A reference file that does not exist is shown with size -1, which keeps it apart from an
        // empty file of size 0.
        const LONGLONG size = MV_FileExists(referenceFile) ? MV_GetFileSize(referenceFile) : -1;
        CString line;
        line.Format(" %8ld %2d  %12s %s\r\n", static_cast<long>(size), static_cast<int>(norm),
                    static_cast<LPCTSTR>(version), static_cast<LPCTSTR>(name));
        WriteAll(*m_report[ReportOut], line);
    }
    if (m_report[ReportAlg] != nullptr)
        WriteGeneralLines(referenceFile, name);
    // Taken after the general lines are written and before the result and envelope lines, so the
    // time includes the former and leaves out the latter. Moving this line changes what the time
    // report measures.
    const long seconds = static_cast<long>(time(nullptr) - start);
    if (m_report[ReportTim] != nullptr)
    {
        CString line;
        // The name is padded or cut to exactly 40 positions, so a long one cannot push the version
        // and the time class out of their columns.
        line.Format("%-40.40s %12s %5s %s\r\n", static_cast<LPCTSTR>(name), static_cast<LPCTSTR>(version),
                    GetDurationClass(seconds), "");
        WriteAll(*m_report[ReportTim], line);
    }
    if (m_report[ReportRes] != nullptr || m_report[ReportOmh] != nullptr)
    {
        if (m_report[ReportRes] != nullptr)
            WriteResultLines(referenceFile, name);
        if (m_report[ReportOmh] != nullptr)
            WriteEnvelopeLines(referenceFile, name);
    }
}
