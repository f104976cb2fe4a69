// CMorvaTest: the automatic regression-test mode. Runs a folder of project files (or one project file)
// without a user: each project is opened by the application and its output written into a reference
// file (".ref") in a results folder that mirrors the test folder; the run keeps the report files
// krvlb_morvtest.out and krvlb_morvtest.tim. A fault of one project (any exception, a hardware fault
// turned into one) becomes one fatal line in the reports and in that project's reference file, and the
// run goes on with the next project. It does not compare reference files; it only (re)creates them: a
// project's reference is made aside while it is tested and written whole when it is done, and the reports
// are replaced when the run is done. No file the run writes may be one of its projects.
#pragma once

#include <mfc/afx.h>

#include <memory>
#include <vector>

namespace win32
{
class OutputFile;
}

class CMvApplicationInfo;

// What a run asks of the application. The application base implements it; tests give their own.
class IMvMorvaTestHost
{
public:
    virtual ~IMvMorvaTestHost() = default;

    virtual HWND GetMorvaTestMainWindow() = 0;
    // Around a run; the application base calls CMorvaTest::Prepare and CMorvaTest::Finish in them.
    virtual void StartMorvaTest() = 0;
    virtual void EndMorvaTest() = 0;
    // After the project files of a folder were collected.
    virtual void OnMorvaTestFolder() = 0;
    // Opens the project as the current document; FALSE when it cannot.
    virtual BOOL OpenMorvaTestFile(LPCTSTR project, LPCTSTR second, LPCTSTR reference) = 0;
    // After an input/output copy was saved.
    virtual void OnMorvaTestFile() = 0;

    // The current document: false without one; else its norm code and its stored file version.
    virtual bool GetMorvaTestDocument(short& norm, int& fileVersion) = 0;
    virtual void SetMorvaTestDocumentUnmodified() = 0;
    // Saves the current document under path (replacing its name); FALSE when it could not.
    virtual BOOL SaveMorvaTestDocument(LPCTSTR path) = 0;
    // Calculates the current document and writes its output into the reference output: the main
    // frame's calculation with the output kind "test file". -1 when nothing was produced.
    virtual int CalculateMorvaTest() = 0;
    virtual void RepaintMorvaTestWindow() {}
    // Reopens the text library of the language (278, 279, 280).
    virtual BOOL ReopenMorvaTestLanguage(int language) = 0;

    // The progress window of a run: created with the number of files, the position and status text per
    // project, the cancel request (read and cleared), destroyed at the end.
    virtual void CreateMorvaTestProgress(int files) = 0;
    virtual void SetMorvaTestProgress(int position) = 0;
    virtual void SetMorvaTestProgressStatus(LPCTSTR text) = 0;
    virtual bool IsMorvaTestCancelRequested() = 0;
    virtual void DestroyMorvaTestProgress() = 0;
};

class CMorvaTest
{
public:
    // The report kinds.
    enum
    {
        ReportOut = 0,
        ReportTim = 1,
        ReportRes = 2,
        ReportOmh = 3,
        ReportAlg = 4,
        ReportKinds = 5
    };
    // The mode of a run: overwrite existing reference files, or keep them.
    enum
    {
        ModeOverwrite = 6,
        ModeKeep = 7,
        ModeOther = 2
    };

    CMorvaTest();
    CMorvaTest(const CMorvaTest&) = delete;
    CMorvaTest& operator=(const CMorvaTest&) = delete;
    virtual ~CMorvaTest();

    // A product's own per-project result lines (none in this program: they write nothing, FALSE).
    virtual BOOL WriteResultLines(const CString& outputFile, const CString& name);
    virtual BOOL WriteEnvelopeLines(const CString& outputFile, const CString& name);
    virtual BOOL WriteGeneralLines(const CString& outputFile, const CString& name);

    void SetHost(IMvMorvaTestHost* host) { m_pHost = host; }
    IMvMorvaTestHost* GetHost() const { return m_pHost; }

    // The whole run: folders set up, the overwrite question when asked for, every project tested.
    // FALSE when the folders could not be set up or the user cancelled.
    BOOL Run(CMvApplicationInfo* info);
    // A folder (its "*.extension" files, no sub-folders) or one project file (then resultPath is its
    // reference file).
    void TestFiles(LPCTSTR testPath, LPCTSTR resultPath, LPCTSTR extension, int mode);
    // One project inside every protection: the value of the test output, 0 after a caught exception.
    int TestFile(HWND mainWindow, LPCTSTR project, LPCTSTR settingsFile, LPCTSTR referenceFile);
    void Prepare();
    void Finish();

    // The name of a structured-exception code, padded to 34 characters; empty for an unknown code.
    static LPCTSTR GetExceptionCodeName(DWORD code);
    // " 0- 3", " 3-15", "15-60" or ">  60".
    static LPCTSTR GetDurationClass(long seconds);
    bool IsReportEnabled(int kind) const;
    // The project extension searched for in a folder.
    CString GetProjectExtension(const CString& folder) const;

    // The last run tested every project it was to test and wrote its reports and its status file (its
    // status 9); not when it stopped at a folder or a file it could not make or read, or when a report or
    // the status file could not be written.
    bool IsFinished() const { return m_bFinished; }
    // The number of projects of the last run that were not tested because the run could not read them or
    // name their reference file (each said in the reports; their old references are kept).
    int GetUntestedCount() const { return m_nUntested; }
    // The number of projects of the last run that failed: not opened as a project, or their reference file
    // could not be written (each said in the reports and the run's messages; the program ends with 1).
    int GetFailedCount() const { return m_nFailed; }
    const CString& GetFatalLine() const { return m_strFatalLine; }
    BOOL HasFatal() const { return m_bFatal; }
    BOOL WasOpened() const { return m_bOpened; }
    // The report file of a kind (its full path) as the last run named it.
    CString GetReportPath(const CString& folder, int kind) const;

private:
    struct ReportRow
    {
        int family;
        int enabled[ReportKinds];
    };

    // A run's folders (for one project: the project and its reference file), its mode and window.
    struct RunPlan
    {
        CString testPath;
        CString resultPath;
        bool singleFile = false;
        int mode = ModeKeep;
        HWND mainWindow = nullptr;
    };
    // How one project of a run ended: passed over before anything was done, done with (tested or its
    // reference kept), or the run stopped at a reference it could not make.
    enum class ProjectEnd
    {
        Skipped,
        Done,
        Stopped
    };
    ProjectEnd TestProject(const RunPlan& plan, const CString& project, int& value, int& run);
    // TestFile with whatever it throws caught and traced; value keeps what it held then.
    void TestCaught(HWND mainWindow, const CString& file, const CString& reference, int& value);

    BOOL OpenReportFiles(const CString& folder);
    std::unique_ptr<win32::OutputFile> CreateReportFile(HWND mainWindow, const CString& fileName,
                                                        const CString& product, const CString& folder,
                                                        const CString& columnHead);
    // Puts the reports written in place; false, and said, when one of them could not be written.
    bool CloseReportFiles();
    // The project of the run that file is (by the file system's word: a link to it, another name of it),
    // or empty.
    CString ProjectOfRun(const CString& file) const;
    // Whether the run's status file may be written: not when it is one of the run's projects (then said).
    bool MayWriteStatus(const CString& folder);
    // The path a project's folder markers are read from: an input-output copy's name in the test folder.
    CString MarkedPath(const CString& project) const;
    void WriteToReports(const CString& line);
    void WriteProjectLines(const CString& project, const CString& referenceFile, time_t start);
    CString GetDocumentVersionText();
    void DetectIoTesting(const CString& resultPath);
    void SetLanguageFromPath(const CString& testPath);
    CString MakeIoTestFile(const CString& project);
    bool CanTest(const CString& project, const CString& file, const CString& reference);
    void NotTested(const CString& project, const CString& why);
    void NoOutput(const CString& project);
    bool WriteReference(const CString& project, const CString& reference);

    int TestFile_Handler_SEH(HWND mainWindow, LPCTSTR project, LPCTSTR settingsFile, LPCTSTR referenceFile);
    int TestFile_Handler_CPP(LPCTSTR project, LPCTSTR settingsFile, LPCTSTR referenceFile);
    int OpenAndRunProject(const CString& project, const CString& name, const CString& referenceFile);
    void RunExceptionSelfTest(const CString& project);
    void ReportStructuredException(DWORD code, LPCTSTR project, LPCTSTR referenceFile);
    void ReportFatalException(const CString& project, const CString& referenceFile, const CString& type,
                              const CString& description);
    void AppendToReferenceFile(const CString& referenceFile, const CString& line);

    char m_szProjectDir[260] = {};
    char m_szReferenceDir[260] = {};
    ReportRow m_table[12];
    CString m_strSuffix[ReportKinds];
    // The report files being written, each replaced when the run is done; null when not open.
    std::unique_ptr<win32::OutputFile> m_report[ReportKinds];
    // The projects of the run (the test folder's, or the one project).
    std::vector<CString> m_projects;
    // The folder of the run's own where the input-output copies are made (empty until the first).
    CString m_strIoFolder;
    // The name in the test folder of the input-output copy being tested (empty outside one).
    CString m_strMarked;
    CMvApplicationInfo* m_pInfo = nullptr;
    BOOL m_bFatal = 0;
    BOOL m_bOpened = 1;
    CString m_strFatalLine;
    IMvMorvaTestHost* m_pHost = nullptr;
    bool m_bProgress = false;
    bool m_bFinished = false;
    int m_nUntested = 0;
    int m_nFailed = 0;
};
