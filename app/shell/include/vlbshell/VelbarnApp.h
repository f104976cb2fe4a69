// CVelbarnApp: the program's application object. Its identity (names, version, settings files, help,
// text library), the start of the rule libraries for the document's norm, the shell verbs on a project
// file, the hand-over of the application information and the theme to the outside libraries, the
// default input and the hooks that library code asks.
#pragma once

#include <krunittest/libcheck.h>
#include <vlbshell/HandedProject.h>
#include <mvmfc/MvApplicationInfo.h>
#include <mvmfc/MvWinApp.h>

class CVelbarnDoc;

class CVelbarnApp : public CMvWinApp
{
public:
    // Starts every library (KRVLB_Init_of_Exit).
    CVelbarnApp();
    // Stops them.
    ~CVelbarnApp() override;

    BOOL InitInstance() override;
    int ExitInstance() override;
    // Idle time: also opens a project a second start handed over, once the main window is free.
    BOOL OnIdle(LONG count) override;
    void PropagateVisualStyle(int unused) override;
    BOOL ProcessShellVerbs(CWnd* mainWnd) override;
    BOOL InitDatabases() override;
    BOOL RunMorvaTest() override;
    // The main frame's calculation with the output kind "test file".
    int CalculateMorvaTest() override;
    void StartMorvaTest() override;
    void EndMorvaTest() override;
    // A new document for the next test folder, with every output section chosen.
    void OnMorvaTestFolder() override;
    BOOL OpenMorvaTestFile(LPCTSTR project, LPCTSTR second, LPCTSTR reference) override;
    void OnMorvaTestFile() override;
    // TRUE when the text library holds the version and applied-norms lists.
    BOOL CheckTekstBibliotheek();
    // The base's question whether the version texts can be shown: CheckTekstBibliotheek.
    BOOL ShowVersionTexts() override { return CheckTekstBibliotheek(); }

    virtual void OnFileOpenVelbarn();
    virtual void OnFileNewVelbarn();

    // Starts the loads, concrete and timber libraries for a norm code: 1, or 0 when one refuses.
    int InitNormDlls(HWND owner, int norm);
    int DeselectNormDlls();
    // The base's opening; one that fails leaves the window on the tab and in the field where the user was.
    CDocument* OpenDocumentFile(LPCTSTR path) override;
    // Opens a project file as the current document: 1 opened, 0 not.
    int OpenProjectFile(const CString& path);
    // The user's profile library brought up to date, then the profile database opened.
    BOOL OpenProfielDatabase();
    void RegisterFileType();
    // 0 when the text library lacks bitmap 20028 (start-up ends); otherwise the library version check and,
    // in the automatic test mode, the library self-test (both for developers only).
    int PostStartCheck();
    // The default input of section "Standaard" of the program's settings file into the pages.
    void LeesStandaardInvoer();

    CVelbarnDoc* GetVelbarnDoc() const;
    // The process's exit status: 0 after a normal run or shell verbs whose output was all written.
    int GetExitCode() const { return m_nExitCode; }
    void SetExitCode(int code) { m_nExitCode = code; }

protected:
    afx_msg void OnFileNewCommand();
    afx_msg void OnFileOpenCommand();
    DECLARE_MESSAGE_MAP()

private:
    // What became of a start's project offered to a running copy of the program.
    enum class HandOver
    {
        None,    // no copy runs (or none answers): this start opens its own window
        Taken,   // the running copy opens it, now or once it is free
        Refused, // the running copy did not take it (one already waits there, or it closes)
    };
    HandOver HandOverToRunningInstance();
    int m_nExitCode = 1;
    CHandedProject m_handedProject;

public:
    // The project a second start handed over, kept until the main window has opened it.
    CHandedProject& HandedProject() { return m_handedProject; }
    // A project handed over that the main window kept but did not open before it went: said at the end.
    CString m_strNietGeopendProject;
};

// The program's one application object and its information, made when first asked (by main).
CVelbarnApp& TheApp();
CMvApplicationInfo& TheApplicationInfo();

// Start (1) and stop (0) of every library in their order; the stop also frees the graphics fonts.
void KRVLB_Init_of_Exit(int flag);
structMvCheckDllEnLib& KRVLB_LibraryTable();

// The set-up of the main window for the dialog toolkit and the settings, and its take-down.
void VelbarnSettingsStart(HWND mainWindow, HINSTANCE resources);
void VelbarnSettingsEnd(HWND mainWindow);

// Hooks that library code of the program calls.
int GetProgramNumber();
int GetDialogHelpId(const CString& name);
int GetCurrentNorm();
const MvFlexFontDefaults* GetFlexFontDefaults();
const char* GetToolTipInfo(UINT id);
// Installs the hooks above where the libraries ask for them.
void InstallVelbarnHooks();
extern "C" HINSTANCE GetAppTxtInstance();

// The property of the main window by which a second start finds the running program.
inline constexpr const char* kVelbarnWindowProperty = "Morvath Velbarn";
// The WM_COPYDATA code of a file to open.
inline constexpr ULONG_PTR kCopyDataOpenFile = 31101;
