// The application, its frame, documents and views. The application object runs Qt's event loop; the
// frame lays out its bars and its view; commands travel view -> document -> template -> frame -> app.
#pragma once

#include <mfc/afxdialog.h>

#include <memory>
#include <vector>

class CWinApp;
class CDocument;
class CView;
class CFrameWnd;
class CDocTemplate;
class CControlBar;
class CStatusBar;
class CToolBar;
class CRecentFileList;

// The thread of the user interface: the message loop and the walk of PreTranslateMessage.
class CWinThread : public CCmdTarget
{
    DECLARE_DYNAMIC(CWinThread)
public:
    CWinThread();
    ~CWinThread() override;

    virtual BOOL InitInstance();
    virtual int ExitInstance();
    virtual int Run();
    // Translates a message before it is dispatched: the windows from its own up to the main window,
    // then the main window (its accelerators) for windows of other top-level windows.
    virtual BOOL PreTranslateMessage(MSG* msg);
    // Called when the queue is empty; count counts the calls since the last message. TRUE asks for more.
    virtual BOOL OnIdle(LONG count);
    virtual CWnd* GetMainWnd() { return m_pMainWnd; }

    CWnd* m_pMainWnd = nullptr;
};

// The wait cursor for the life of the object.
class CWaitCursor
{
public:
    CWaitCursor();
    ~CWaitCursor();
    CWaitCursor(const CWaitCursor&) = delete;
    CWaitCursor& operator=(const CWaitCursor&) = delete;
    void Restore();
};

struct CCreateContext
{
    CRuntimeClass* m_pNewViewClass = nullptr;
    CDocument* m_pCurrentDoc = nullptr;
    CDocTemplate* m_pNewDocTemplate = nullptr;
    CView* m_pLastView = nullptr;
    CFrameWnd* m_pCurrentFrame = nullptr;
};

// Shell commands of the command line.
class CCommandLineInfo : public CObject
{
public:
    enum
    {
        FileNew,
        FileOpen,
        FilePrint,
        FilePrintTo,
        FileDDE,
        AppRegister,
        AppUnregister,
        FileNothing = -1
    };
    CCommandLineInfo() = default;
    ~CCommandLineInfo() override = default;
    // One argument (without its / or -, when flag): the first non-flag names the file to open.
    virtual void ParseParam(const char* param, BOOL flag, BOOL last);

    BOOL m_bShowSplash = TRUE;
    BOOL m_bRunEmbedded = FALSE;
    BOOL m_bRunAutomated = FALSE;
    int m_nShellCommand = FileNew;
    CString m_strFileName;
    CString m_strPrinterName;
    CString m_strDriverName;
    CString m_strPortName;
};

class CWinApp : public CWinThread
{
    DECLARE_DYNAMIC(CWinApp)
public:
    explicit CWinApp(LPCTSTR appName = nullptr);
    ~CWinApp() override;

    BOOL InitInstance() override;
    int ExitInstance() override;
    int Run() override;
    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override;

    void AddDocTemplate(CDocTemplate* docTemplate);
    POSITION GetFirstDocTemplatePosition() const;
    CDocTemplate* GetNextDocTemplate(POSITION& pos) const;
    virtual CDocument* OpenDocumentFile(LPCTSTR fileName);
    virtual void AddToRecentFileList(LPCTSTR path);
    // The file name chosen in the open dialog of the document templates; FALSE when cancelled.
    virtual BOOL DoPromptFileName(CString& fileName, UINT titleId, DWORD flags, BOOL openFileDialog,
                                  CDocTemplate* docTemplate);
    virtual BOOL SaveAllModified();
    virtual void WinHelp(DWORD_PTR data, UINT command = 1);

    void ParseCommandLine(CCommandLineInfo& info);
    BOOL ProcessShellCommand(CCommandLineInfo& info);
    void SetRegistryKey(LPCTSTR company);
    void EnableShellOpen() {}
    void RegisterShellFileTypes(BOOL = FALSE) {}
    void LoadStdProfileSettings(UINT maxMru = 4) { m_nMaxMru = maxMru; }

    afx_msg void OnFileNew();
    afx_msg void OnFileOpen();
    afx_msg void OnAppExit();
    // The printer's page set-up for the application's printing, through the print-setup service.
    afx_msg void OnFilePrintSetup();
    // The recent-file list (<mfc/afxadv.h>): opening an entry, and its items in the File menu.
    afx_msg BOOL OnOpenRecentFile(UINT id);
    afx_msg void OnUpdateRecentFileMenu(CCmdUI* ui);

    LPCTSTR m_pszAppName = nullptr;
    LPCTSTR m_pszRegistryKey = nullptr;
    LPCTSTR m_pszProfileName = nullptr;
    LPCTSTR m_pszHelpFilePath = nullptr;
    LPCTSTR m_pszExeName = nullptr;
    int m_nCmdShow = SW_SHOWNORMAL;
    UINT m_nMaxMru = 4;
    int m_argc = 0;
    char** m_argv = nullptr;
    CRecentFileList* m_pRecentFileList = nullptr; // owned by the application's own code

protected:
    DECLARE_MESSAGE_MAP()

    CString m_strAppName;
    CString m_strRegistryKey;
    std::vector<std::unique_ptr<CDocTemplate>> m_templates;
};

CWinApp* AfxGetApp();
CWinThread* AfxGetThread();
CWnd* AfxGetMainWnd();
LPCTSTR AfxGetAppName();
// The program's start: the Qt application over argc/argv, then the application object's InitInstance,
// Run and ExitInstance. Returns the exit code.
int AfxWinMain(int argc, char** argv);

class CDocument : public CCmdTarget
{
    DECLARE_DYNAMIC(CDocument)
public:
    CDocument();
    ~CDocument() override;

    const CString& GetTitle() const { return m_strTitle; }
    virtual void SetTitle(LPCTSTR title);
    const CString& GetPathName() const { return m_strPathName; }
    virtual void SetPathName(LPCTSTR path, BOOL addToMru = TRUE);
    CDocTemplate* GetDocTemplate() const { return m_pDocTemplate; }
    virtual BOOL IsModified();
    virtual void SetModifiedFlag(BOOL modified = TRUE);

    virtual void AddView(CView* view);
    virtual void RemoveView(CView* view);
    POSITION GetFirstViewPosition() const;
    CView* GetNextView(POSITION& pos) const;
    void UpdateAllViews(CView* sender, LPARAM hint = 0, CObject* hintObject = nullptr);

    virtual void DeleteContents();
    virtual BOOL OnNewDocument();
    virtual BOOL OnOpenDocument(LPCTSTR path);
    virtual BOOL OnSaveDocument(LPCTSTR path);
    virtual void OnCloseDocument();
    virtual void ReportSaveLoadException(LPCTSTR path, CException* e, BOOL saving, UINT defaultId);
    virtual BOOL SaveModified();
    virtual BOOL CanCloseFrame(CFrameWnd* frame);
    virtual BOOL DoSave(LPCTSTR path, BOOL replace = TRUE);
    virtual BOOL DoFileSave();
    virtual void OnChangedViewList();
    void Serialize(CArchive& ar) override;
    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override;

    afx_msg void OnFileSave();
    afx_msg void OnFileSaveAs();
    afx_msg void OnFileClose();

    CString m_strTitle;
    CString m_strPathName;
    CDocTemplate* m_pDocTemplate = nullptr;
    std::vector<CView*> m_viewList;
    BOOL m_bModified = FALSE;
    BOOL m_bAutoDelete = TRUE;

protected:
    DECLARE_MESSAGE_MAP()
};

class CView : public CWnd
{
    DECLARE_DYNAMIC(CView)
public:
    CView();
    ~CView() override;

    CDocument* GetDocument() const { return m_pDocument; }
    BOOL PreCreateWindow(CREATESTRUCT& cs) override;
    virtual void OnInitialUpdate();
    virtual void OnUpdate(CView* sender, LPARAM hint, CObject* hintObject);
    virtual void OnDraw(CDC* dc) = 0;
    virtual void OnPrepareDC(CDC* dc, void* printInfo = nullptr);
    virtual void OnActivateView(BOOL activate, CView* activateView, CView* deactiveView);
    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override;
    void PostNcDestroy() override;

    CDocument* m_pDocument = nullptr;

protected:
    afx_msg int OnCreate(LPCREATESTRUCT cs);
    afx_msg void OnDestroy();
    afx_msg void OnPaint();
    DECLARE_MESSAGE_MAP()
};

// A view made of a dialog template (DS_CONTROL child).
class CFormView : public CView
{
    DECLARE_DYNAMIC(CFormView)
public:
    explicit CFormView(UINT templateId);
    explicit CFormView(LPCTSTR templateName);
    BOOL Create(LPCTSTR className, LPCTSTR windowName, DWORD style, const RECT& rect, CWnd* parent, UINT id,
                CCreateContext* context = nullptr) override;
    void OnInitialUpdate() override;
    void OnDraw(CDC* dc) override;
    BOOL PreTranslateMessage(MSG* msg) override;
    virtual BOOL OnInitDialog();
    // The size of the view's inside: a smaller view shows scroll bars and scrolls it (the template's size
    // at first). Only MM_TEXT (pixels) is known.
    void SetScrollSizes(int mapMode, SIZE total);
    CSize GetTotalSize() const;
    // Keeps the control of the view that has the focus, to get it back when the view gets the focus.
    BOOL SaveFocusControl(HWND focus);

    LPCTSTR m_lpszTemplateName = nullptr;

protected:
    afx::WndState* NewState() const override;
    afx_msg LRESULT HandleInitDialog(WPARAM wParam, LPARAM lParam);
    afx_msg void OnSetFocus(CWnd* oldWnd);
    DECLARE_MESSAGE_MAP()

    HWND m_hWndFocus = nullptr; // the control that had the focus last

    CString m_strTemplateName;
    std::unique_ptr<win32::DialogTemplate> m_template;
};

// Bars docked at the frame's edges.
class CControlBar : public CWnd
{
    DECLARE_DYNAMIC(CControlBar)
public:
    // The bar's height (top and bottom bars) for the frame's layout.
    virtual int BarHeight() const;
    virtual void OnUpdateCmdUI(CFrameWnd* target, BOOL disableIfNoHandler);
    BOOL IsVisible() const { return IsWindowVisible(); }
    DWORD m_dwStyle = 0;
};

#define CBRS_ALIGN_TOP 0x1000u
#define CBRS_ALIGN_BOTTOM 0x4000u
#define CBRS_ALIGN_ANY 0xF000u
#define CBRS_TOP (CBRS_ALIGN_TOP | 0x0800u)
#define CBRS_BOTTOM (CBRS_ALIGN_BOTTOM | 0x0200u)
#define CBRS_TOOLTIPS 0x0010u
#define CBRS_FLYBY 0x0020u
#define CBRS_GRIPPER 0x00400000u
#define CBRS_SIZE_DYNAMIC 0x0004u
#define TBSTYLE_FLAT 0x0800u
#define SBPS_NORMAL 0x0000u
#define SBPS_NOBORDERS 0x0100u
#define SBPS_STRETCH 0x0800u

class CStatusBar : public CControlBar
{
    DECLARE_DYNAMIC(CStatusBar)
public:
    CStatusBar();
    ~CStatusBar() override;
    BOOL Create(CWnd* parent, DWORD style = WS_CHILD | WS_VISIBLE | CBRS_BOTTOM,
                UINT id = AFX_IDW_STATUS_BAR);
    BOOL SetIndicators(const UINT* ids, int count);
    int CommandToIndex(UINT id) const;
    UINT GetItemID(int index) const;
    int GetCount() const;
    BOOL SetPaneText(int index, LPCTSTR text, BOOL update = TRUE);
    CString GetPaneText(int index) const;
    void SetPaneInfo(int index, UINT id, UINT style, int width);
    void GetPaneInfo(int index, UINT& id, UINT& style, int& width) const;
    void SetPaneStyle(int index, UINT style);
    UINT GetPaneStyle(int index) const;
    int BarHeight() const override;
    void OnUpdateCmdUI(CFrameWnd* target, BOOL disableIfNoHandler) override;

    struct Pane
    {
        UINT id = 0;
        UINT style = 0;
        int width = 0;
        CString text;
    };
    std::vector<Pane> m_panes;

protected:
    afx::WndState* NewState() const override;
};

class CToolBar : public CControlBar
{
    DECLARE_DYNAMIC(CToolBar)
public:
    CToolBar();
    ~CToolBar() override;
    BOOL Create(CWnd* parent, DWORD style = WS_CHILD | WS_VISIBLE | CBRS_TOP, UINT id = AFX_IDW_TOOLBAR);
    BOOL CreateEx(CWnd* parent, DWORD ctrlStyle = TBSTYLE_FLAT,
                  DWORD style = WS_CHILD | WS_VISIBLE | CBRS_TOP, CRect borders = CRect(0, 0, 0, 0),
                  UINT id = AFX_IDW_TOOLBAR);
    // The toolbar resource of the current resource module (its buttons' command ids and images).
    BOOL LoadToolBar(UINT id);
    BOOL SetButtons(const UINT* ids, int count);
    int GetCount() const;
    UINT GetItemID(int index) const;
    int CommandToIndex(UINT id) const;
    int BarHeight() const override;
    void OnUpdateCmdUI(CFrameWnd* target, BOOL disableIfNoHandler) override;

    std::vector<UINT> m_buttons; // ID_SEPARATOR for separators
    struct ButtonState
    {
        bool enabled = true;
        int check = 0;
    };
    std::vector<ButtonState> m_states;

protected:
    afx::WndState* NewState() const override;
};

class CFrameWnd : public CWnd
{
    DECLARE_DYNCREATE(CFrameWnd)
public:
    CFrameWnd();
    ~CFrameWnd() override;

    // Creates the frame with the menu, title (string resource) and accelerators of nIDResource.
    virtual BOOL LoadFrame(UINT idResource, DWORD style = WS_OVERLAPPEDWINDOW, CWnd* parent = nullptr,
                           CCreateContext* context = nullptr);
    BOOL Create(LPCTSTR className, LPCTSTR title, DWORD style = WS_OVERLAPPEDWINDOW,
                const RECT& rect = CRect(), CWnd* parent = nullptr, LPCTSTR menuName = nullptr,
                DWORD exStyle = 0, CCreateContext* context = nullptr);
    virtual BOOL OnCreateClient(LPCREATESTRUCT cs, CCreateContext* context);
    CWnd* CreateView(CCreateContext* context, UINT id = AFX_IDW_PANE_FIRST);
    virtual void RecalcLayout(BOOL notify = TRUE);
    virtual void InitialUpdateFrame(CDocument* doc, BOOL makeVisible);
    virtual void OnUpdateFrameTitle(BOOL addToTitle);
    void UpdateFrameTitleForDocument(LPCTSTR docName);
    void SetTitle(LPCTSTR title) { m_strTitle = title; }
    CString GetTitle() const { return m_strTitle; }

    CView* GetActiveView() const { return m_pViewActive; }
    void SetActiveView(CView* view, BOOL notify = TRUE);
    virtual CDocument* GetActiveDocument();
    virtual CFrameWnd* GetActiveFrame() { return this; }
    void AddControlBar(CControlBar* bar);
    void RemoveControlBar(CControlBar* bar);
    CControlBar* GetControlBar(UINT id);
    void ShowControlBar(CControlBar* bar, BOOL show, BOOL delay);
    void EnableDocking(DWORD) {}
    void DockControlBar(CControlBar*) { RecalcLayout(); }
    void SetMessageText(LPCTSTR text);
    // Accelerators of the frame (from the resource of LoadFrame, or given): key -> command.
    struct Accel
    {
        BYTE flags;
        WORD key;
        WORD cmd;
    };
    void SetAccelerators(const std::vector<Accel>& table) { m_accelerators = table; }
    // The first accelerator of a command, or null.
    const Accel* FindAccelerator(UINT command) const;
    BOOL PreTranslateMessage(MSG* msg) override;
    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override;
    void PostNcDestroy() override;
    BOOL DestroyWindow() override;
    virtual void OnUpdateControlBarsCmdUI();

    UINT m_nIDHelp = 0;
    BOOL m_bAutoMenuEnable = TRUE;
    CString m_strTitle;

protected:
    afx::WndState* NewState() const override;
    afx_msg int OnCreate(LPCREATESTRUCT cs);
    afx_msg void OnDestroy();
    afx_msg void OnClose();
    afx_msg void OnSize(UINT type, int cx, int cy);
    afx_msg void OnInitMenuPopup(CMenu* popup, UINT index, BOOL sysMenu);
    afx_msg void OnSetFocus(CWnd* oldWnd);
    DECLARE_MESSAGE_MAP()

    CView* m_pViewActive = nullptr;
    std::vector<CControlBar*> m_bars;
    std::vector<Accel> m_accelerators;
    CMenu m_menu;
    CCreateContext* m_pCreateContext = nullptr;
    BOOL m_bClosing = FALSE; // OnClose asks whether it may close
};

class CDocTemplate : public CCmdTarget
{
    DECLARE_DYNAMIC(CDocTemplate)
public:
    enum DocStringIndex
    {
        windowTitle,
        docName,
        fileNewName,
        filterName,
        filterExt,
        regFileTypeId,
        regFileTypeName
    };
    CDocTemplate(UINT idResource, CRuntimeClass* docClass, CRuntimeClass* frameClass,
                 CRuntimeClass* viewClass);
    ~CDocTemplate() override;

    virtual CDocument* OpenDocumentFile(LPCTSTR path, BOOL makeVisible = TRUE) = 0;
    virtual POSITION GetFirstDocPosition() const = 0;
    virtual CDocument* GetNextDoc(POSITION& pos) const = 0;
    virtual void AddDocument(CDocument* doc);
    virtual void RemoveDocument(CDocument* doc);
    virtual CDocument* CreateNewDocument();
    virtual CFrameWnd* CreateNewFrame(CDocument* doc, CFrameWnd* other);
    virtual void InitialUpdateFrame(CFrameWnd* frame, CDocument* doc, BOOL makeVisible = TRUE);
    virtual void SetDefaultTitle(CDocument* doc);
    virtual BOOL GetDocString(CString& text, DocStringIndex index) const;
    virtual void CloseAllDocuments(BOOL endSession);
    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override;

    UINT m_nIDResource;
    CRuntimeClass* m_pDocClass;
    CRuntimeClass* m_pFrameClass;
    CRuntimeClass* m_pViewClass;
    CString m_strDocStrings;
};

class CSingleDocTemplate : public CDocTemplate
{
    DECLARE_DYNAMIC(CSingleDocTemplate)
public:
    CSingleDocTemplate(UINT idResource, CRuntimeClass* docClass, CRuntimeClass* frameClass,
                       CRuntimeClass* viewClass);
    ~CSingleDocTemplate() override;
    CDocument* OpenDocumentFile(LPCTSTR path, BOOL makeVisible = TRUE) override;
    POSITION GetFirstDocPosition() const override;
    CDocument* GetNextDoc(POSITION& pos) const override;
    void AddDocument(CDocument* doc) override;
    void RemoveDocument(CDocument* doc) override;
    void SetDefaultTitle(CDocument* doc) override;

    CDocument* m_pOnlyDoc = nullptr;
};

namespace afx
{
// The print-setup service the framework's print setup runs: the page set-up of the application's printing,
// owned by the main window. The graphics library installs it; without one the command does nothing.
using PrintSetupHandler = BOOL (*)(HWND owner);
PrintSetupHandler SetPrintSetupHandler(PrintSetupHandler handler);
} // namespace afx
