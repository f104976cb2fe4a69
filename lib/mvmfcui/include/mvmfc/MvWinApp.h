// CMvWinApp: the application base. Start-up in a fixed order (text library, registry root, settings,
// workspace, document template, command line, main window), shut-down in reverse, the application's
// commands (open, save, languages, About), the recent-file list in the program's settings file, the
// project-file lock and the current document.
#pragma once

#include <kit/bcgcbpro.h>
#include <mfc/afxadv.h>
#include <win32/guard.h>
#include <mvmfc/MorvaTest.h>
#include <mvmfc/MvDocument.h>
#include <mvmfc/MvProgressWnd.h>

#include <memory>
#include <string>

class CMvApplicationInfo;
class CMvCommandLineInfo;

// The recent files kept in the program's settings file (section "FILE-INFO", "Projektfile1" ...).
class CMvRecentFileList : public CRecentFileList
{
public:
    CMvRecentFileList(UINT start, LPCTSTR section, LPCTSTR entryFormat, int size, int displayLength);
    // Writes the list, then empties it.
    ~CMvRecentFileList() override;
    void ReadList() override;
    void WriteList() override;
};

class CMvWinApp : public CBCGPWinApp, public IMvProjectFileLock, public IMvMorvaTestHost
{
    DECLARE_DYNAMIC(CMvWinApp)
public:
    explicit CMvWinApp(BYTE noVisualThemes);
    ~CMvWinApp() override;

    // Added virtual operations, in the order of the base.
    virtual void ParseCommandLine(CMvCommandLineInfo& info);
    virtual void CheckCommandLineFile(CMvCommandLineInfo& info);
    virtual BOOL ProcessShellVerbs(CWnd* mainWnd);
    virtual BOOL InitApplicationCore(UINT idResource, CRuntimeClass* docClass, CRuntimeClass* frameClass,
                                     CRuntimeClass* viewClass);
    virtual void OnBeforeShellCommand();
    virtual BOOL InitDatabases();
    virtual int GetMaxRecentFiles();
    virtual void PrepareShellCommand(CMvCommandLineInfo& info);
    virtual BOOL CanCreateDocTemplate();
    virtual BOOL IsRecentFileAllowed(const CString& path);
    virtual BOOL OpenRecentFile(UINT id);
    virtual CDocument* ReopenDocumentFile(LPCTSTR path);
    virtual void OpenLibraryFile();
    virtual BOOL SaveDocument();
    virtual BOOL SaveDocumentAs();
    virtual void UpdateSaveCommand(CCmdUI* ui);
    virtual void UpdateSaveAsCommand(CCmdUI* ui);
    virtual BOOL ClearRecentFilesInLinkMode(CFrameWnd* frame);
    virtual void SetApplicationId(LPCTSTR id);
    virtual void OnSettingsLoaded();
    // Runs the automatic regression test (the m_MorvaTest member) with the application information.
    virtual BOOL RunMorvaTest();
    void StartMorvaTest() override;
    void EndMorvaTest() override;
    void OnMorvaTestFolder() override;
    BOOL OpenMorvaTestFile(LPCTSTR project, LPCTSTR second, LPCTSTR reference) override;
    void OnMorvaTestFile() override;
    virtual void OnMorvaTestStarted();
    virtual void OnMorvaTestEnding();
    virtual CString GetMorvaTestIOFile(LPCTSTR project);
    virtual BOOL ShowVersionTexts();

    // The rest of what a test run asks of the application; the program calculates (CalculateMorvaTest).
    HWND GetMorvaTestMainWindow() override;
    bool GetMorvaTestDocument(short& norm, int& fileVersion) override;
    void SetMorvaTestDocumentUnmodified() override;
    BOOL SaveMorvaTestDocument(LPCTSTR path) override;
    int CalculateMorvaTest() override;
    void RepaintMorvaTestWindow() override;
    BOOL ReopenMorvaTestLanguage(int language) override;
    void CreateMorvaTestProgress(int files) override;
    void SetMorvaTestProgress(int position) override;
    void SetMorvaTestProgressStatus(LPCTSTR text) override;
    bool IsMorvaTestCancelRequested() override;
    void DestroyMorvaTestProgress() override;

    BOOL InitInstance() override;
    int ExitInstance() override;
    CDocument* OpenDocumentFile(LPCTSTR path) override;
    void AddToRecentFileList(LPCTSTR path) override;
    void PropagateVisualStyle(int unused) override;

    // Opens the text library of a language; the first call keeps the binding values (version, file-name
    // pattern with "?" for the language letter, the two export names).
    BOOL InitTaal(int language, float version, const CString& pattern, const CString& relInfoExport,
                  const CString& languageExport);
    // Whether the text library of a language (278 Dutch, 279 English, 280 German) is installed: the
    // language menu offers only these. TRUE for every language before InitTaal has set the binding.
    BOOL IsTaalBeschikbaar(int language) const;
    void DisableLoadWindowPlacement() { m_bRestoreWindowState = FALSE; }
    CDocument* GetDocument() const { return m_pDocument; }
    void SetDocument(CDocument* document) { m_pDocument = document; }

    // Guards the project file of the path (the file's own guard, seen by every copy of the program that
    // can open it): TRUE unless another copy has it open too, then a user is asked whether to go on (No
    // keeps the file guarded before). A run without a user (shell verbs, the automatic test) does not
    // ask: it opens a project another copy has open, and saves over none (IsProjectFileOpenElsewhere).
    BOOL AcquireProjectFileLock(LPCTSTR path, BOOL ask) override;
    void ReleaseProjectFileLock() override;
    // Whether another running copy of the program has the project of this path open.
    BOOL IsProjectFileOpenElsewhere(LPCTSTR path) const;
    void SetLanguage(int language, BOOL restart);
    BOOL RestartInLanguage();
    BOOL OpenProfielDatabase();
    void WriteLayoutVersion(int version);
    // TRUE when the current text library has bitmap 20028.
    BOOL HasTextBitmap();
    void LoadStdProfileSettings(UINT maxRecentFiles);

    int GetTaalIndex() const { return m_iTaalIndex; }
    int GetTaalCode() const { return m_iTaalCode; }
    void SetTaalCode(int code) { m_iTaalCode = code; }
    const CString& GetCurrentTaalFile() const { return m_strCurrentTaalFile; }
    CRecentFileList* GetRecentFileList() const { return m_pRecentFileList; }
    int GetPreviewPages() const { return m_nPreviewPages; }
    // Whether the last OpenDocumentFile found no file at its path (it returned NULL without a word).
    BOOL FoundNoFileToOpen() const { return m_bNoFileToOpen; }
    // Whether the last OpenDocumentFile read its file into the document; not when it found none, the
    // question about the open project's changes was cancelled or the file did not open.
    BOOL ReadTheFileToOpen() const { return m_bReadFileToOpen; }
    // Why the last project opened for a test run did not open ("Invalid File"), empty when it opened.
    const CString& GetOpenErrorText() const { return m_strOpenError; }
    void SetOpenErrorText(LPCTSTR text) { m_strOpenError = text; }
    // The command that restarts the program (tests replace it); returns whether it started.
    using RestartLauncher = BOOL (*)(const CString& commandLine);
    static RestartLauncher SetRestartLauncher(RestartLauncher launcher);
    // The numeric edit class of the dialog toolkit, which lies above this library: InitTaal registers it for
    // the program's module and loads its texts from the text library it opened, through these (the
    // application sets them).
    struct EditClassHooks
    {
        ATOM (*registerClass)(HINSTANCE instance) = nullptr;
        int (*loadTexts)(HINSTANCE textModule) = nullptr;
    };
    static void SetEditClassHooks(const EditClassHooks& hooks);

protected:
    afx_msg void OnAppAbout();
    afx_msg void OnFileOpen();
    afx_msg void OnFileSave();
    afx_msg void OnFileSaveAs();
    afx_msg void OnUpdateFileSave(CCmdUI* ui);
    afx_msg void OnUpdateFileSaveAs(CCmdUI* ui);
    afx_msg void OnLanguage(UINT id);
    afx_msg void OnUpdateLanguage(CCmdUI* ui);
    afx_msg BOOL OnRecentFile(UINT id);
    DECLARE_MESSAGE_MAP()

    BOOL m_bRestoreWindowState = TRUE;
    BOOL m_bFirstRun = FALSE;
    BYTE m_bNoVisualThemes = 0;
    // The guard of the open project, the project file's own (<win32/guard.h>), and the file it was taken
    // for (native, at most 259 characters: for a person reading it in a debugger).
    std::unique_ptr<win32::FileGuard> m_pProjectFileLock;
    // The guard of the file being opened, held beside the open project's until it takes that one's place.
    std::unique_ptr<win32::FileGuard> m_pOpeningFileLock;
    char m_szLockedFile[260] = {};
    UINT m_nIDResource = 0;
    int m_iTaalIndex = 0;
    int m_iTaalCode = 278;
    BOOL m_bTaalBindingSet = FALSE;
    float m_fTaalVersion = 0.0f;
    CString m_strTaalPattern;
    CString m_strRelInfoExport;
    CString m_strTaalExport;
    CString m_strCurrentTaalFile;
    CString m_strProfielDir;
    CString m_strProfielDatabase;
    int m_iProfielVersion = -1;
    int m_iProfielAlgemeen2 = -1;
    int m_iProfielZoekFilter = 0;
    int m_iProfielOpenResult = -1;
    CDocument* m_pDocument = nullptr;
    int m_nPreviewPages = 0;
    CString m_strOpenError;
    BOOL m_bNoFileToOpen = FALSE;
    BOOL m_bReadFileToOpen = FALSE;
    CMorvaTest m_MorvaTest;
    std::unique_ptr<CMvProgressWnd> m_pMorvaTestProgress;

private:
    // A guard of the file of the path (native), taken beside those held: held, or null where the file
    // system takes no locks (said). When another copy has the file open, a user is asked whether to go on
    // (ask): No gives FALSE and takes none; without ask (or without a user) it is taken, and FALSE says
    // that another copy has it open unless ask.
    BOOL TakeProjectGuard(LPCTSTR path, const std::string& native, BOOL ask,
                          std::unique_ptr<win32::FileGuard>& taken);
    // The guard becomes the open project's, in place of the one held.
    void TakeOverProjectGuard(std::unique_ptr<win32::FileGuard> guard, const std::string& native);
    CString CultureBase(LPCTSTR state) const;
    CString m_strHelpPath;
    CString m_strProfileName;
};
