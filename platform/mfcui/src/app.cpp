// The application and its thread, the command line, documents and document templates.
#include "classes.h"

#include <mfc/afxbusy.h>
#include <mfc/afxdlgs.h>
#include <mfc/afxdocview.h>
#include <mfc/afxending.h>
#include <win32/files.h>
#include <win32/paths.h>
#include <win32/replace.h>
#include <win32/resources.h>

#include <clocale>
#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QTimer>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <unistd.h>

namespace
{
// Starts a document/view program on Qt's event loop, reads its command line, and opens, saves and
// closes its documents. AfxWinMain makes the QApplication, finds the application object through
// the globals below, then calls InitInstance and, when that succeeds, Run. Opening goes from the
// application to its first template, which creates or reuses the document and its frame and then
// has the document load itself. Closing goes through SaveModified, which may refuse, and then
// OnCloseDocument. Failures are mostly reported to the user where they occur and returned as FALSE
// or null, so callers only pass the result on.
CWinApp* g_app = nullptr;
CWinThread* g_thread = nullptr;

CString FileNameOf(const CString& path)
{
    // ReverseFind gives -1 when the character is absent, so the larger result is the last
    // separator of either kind. For "a/b\c.txt" the results are 3 and 1, and Mid(4) gives "c.txt";
    // with no separator the whole path comes back.
    int slash = std::max(path.ReverseFind('\\'), path.ReverseFind('/'));
    return slash >= 0 ? path.Mid(slash + 1) : path;
}
} // namespace

// CWinThread ---------------------------------------------------------------------------------------------

IMPLEMENT_DYNAMIC(CWinThread, CCmdTarget)

// The object constructed last is the program's (a library's application object comes first).
CWinThread::CWinThread()
{
    g_thread = this;
}

CWinThread::~CWinThread()
{
    // An older object that goes away must not clear the pointer to a newer one. When the current
    // one goes the global becomes null; an earlier object is not put back.
    if (g_thread == this)
        g_thread = nullptr;
}

BOOL CWinThread::InitInstance()
{
    return FALSE;
}

int CWinThread::ExitInstance()
{
    return 0;
}

BOOL CWinThread::OnIdle(LONG count)
{
    // The first idle call brings the main window's bars up to date, as the framework does.
    if (count == 0)
        if (auto* frame = dynamic_cast<CFrameWnd*>(GetMainWnd());
            frame != nullptr && frame->m_hWnd != nullptr)
            frame->OnUpdateControlBarsCmdUI();
    return FALSE;
}

// The code from exec is dropped: the program's exit code is what ExitInstance returns. The base
// OnIdle returns FALSE at once, which means one idle call each time the loop is about to wait; an
// override that keeps returning TRUE is stopped after 64 calls.
int CWinThread::Run()
{
    afx::EnsureApplication();
    // A logout, a kill or Ctrl+C in its terminal closes the window as File > Exit does, also while it ends.
    afx::EndingSignals ending;
    // Idle time: whenever the queue has run empty and the loop is about to wait, OnIdle with a growing
    // count while it asks for more (the idle work itself wakes nothing, so the loop then sleeps).
    const LONG maxIdleCalls = 64;
    QObject::connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock,
                     [this]
                     {
                         for (LONG count = 0; count < maxIdleCalls && OnIdle(count); ++count)
                         {
                         }
                     });
    afx::BusyWork::WindowLoopBegins();
    int code = QApplication::exec();
    (void)code;
    return ExitInstance();
}

// TRUE means the message has been used up and must not be dispatched. The walk goes from the
// target window up to the main window, so a target inside the main window is already served by it.
// A control in another top-level window T owned by the main window is handled by the second part:
// its top parent is T, GetParent(T) leads to the main window, and that window gets its turn at the
// message.
BOOL CWinThread::PreTranslateMessage(MSG* msg)
{
    CWnd* main = AfxGetMainWnd();
    HWND stop = main ? main->m_hWnd : nullptr;
    if (CWnd::WalkPreTranslateTree(stop, msg))
        return TRUE;
    // The main window's accelerators also serve its modeless top-level windows.
    if (main && main->m_hWnd)
    {
        CWnd* w = CWnd::FromHandle(msg->hwnd);
        CWnd* top = w ? w->GetTopLevelParent() : nullptr;
        HWND topHwnd = top ? top->m_hWnd : nullptr;
        // A window owned (directly or not) by the main window.
        HWND owner = topHwnd;
        // The loop ends at the main window or at null, so a window with no tie to the main window
        // falls through to FALSE.
        while (owner && owner != main->m_hWnd)
            owner = ::GetParent(owner);
        if (top && topHwnd != main->m_hWnd && owner == main->m_hWnd)
            return main->PreTranslateMessage(msg);
    }
    return FALSE;
}

CWinThread* AfxGetThread()
{
    return g_thread;
}

CWaitCursor::CWaitCursor()
{
    // The temporary target is gone at the end of the statement, so the wait state cannot live in
    // it. That is why the destructor can end the wait through a different temporary.
    CCmdTarget().BeginWaitCursor();
}

CWaitCursor::~CWaitCursor()
{
    CCmdTarget().EndWaitCursor();
}

void CWaitCursor::Restore()
{
    CCmdTarget().RestoreWaitCursor();
}

// CCommandLineInfo ------------------------------------------------------------------------------------------

void CCommandLineInfo::ParseParam(const char* param, BOOL flag, BOOL)
{
    if (flag)
    {
        CString p = param;
        if (p.CompareNoCase("p") == 0)
            m_nShellCommand = FilePrint;
        else if (p.CompareNoCase("Embedding") == 0 || p.CompareNoCase("Automation") == 0)
            m_bRunEmbedded = TRUE;
        return;
    }
    if (m_strFileName.IsEmpty())
    {
        m_strFileName = param;
        if (m_nShellCommand == FileNew)
            m_nShellCommand = FileOpen;
    }
}

// CWinApp ---------------------------------------------------------------------------------------------------

IMPLEMENT_DYNAMIC(CWinApp, CWinThread)

BEGIN_MESSAGE_MAP(CWinApp, CCmdTarget)
ON_COMMAND(ID_APP_EXIT, &CWinApp::OnAppExit)
ON_UPDATE_COMMAND_UI(ID_FILE_MRU_FILE1, &CWinApp::OnUpdateRecentFileMenu)
ON_COMMAND_EX_RANGE(ID_FILE_MRU_FIRST, ID_FILE_MRU_LAST, &CWinApp::OnOpenRecentFile)
END_MESSAGE_MAP()

CWinApp::CWinApp(LPCTSTR appName)
{
    if (appName)
    {
        m_strAppName = appName;
        // The pointer refers to the text held by m_strAppName, so a later change of that string
        // has to set the pointer again. With a null name both members keep their initial values.
        m_pszAppName = m_strAppName;
    }
    g_app = this;
}

CWinApp::~CWinApp()
{
    if (g_app == this)
        g_app = nullptr;
}

BOOL CWinApp::InitInstance()
{
    return TRUE;
}

int CWinApp::ExitInstance()
{
    return 0;
}

// Without a main window there is nothing that could end the event loop, so the loop is not entered
// and the program goes straight to ExitInstance.
int CWinApp::Run()
{
    if (!m_pMainWnd)
        return ExitInstance();
    return CWinThread::Run();
}

BOOL CWinApp::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo)
{
    return CCmdTarget::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
}

// The list takes ownership of the pointer, so a template must come from new and be added only
// once. The order matters: the first one added serves File New, opening by name and the default
// file filter.
void CWinApp::AddDocTemplate(CDocTemplate* docTemplate)
{
    m_templates.emplace_back(docTemplate);
}

POSITION CWinApp::GetFirstDocTemplatePosition() const
{
    return m_templates.empty() ? nullptr : reinterpret_cast<POSITION>(static_cast<ULONG_PTR>(1));
}

// A POSITION here is a one-based index cast to a pointer, which leaves null free to mean the end.
// With two templates, position 1 yields element 0 and becomes 2, and position 2 yields element 1
// and becomes null. A null or too large position yields null and is reset.
CDocTemplate* CWinApp::GetNextDocTemplate(POSITION& pos) const
{
    auto i = reinterpret_cast<ULONG_PTR>(pos);
    if (i == 0 || i > m_templates.size())
    {
        pos = nullptr;
        return nullptr;
    }
    CDocTemplate* t = m_templates[i - 1].get();
    pos = i < m_templates.size() ? reinterpret_cast<POSITION>(i + 1) : nullptr;
    return t;
}

// The first template opens the file whatever its extension is. Null means that there is no
// template or that the open failed or was refused.
CDocument* CWinApp::OpenDocumentFile(LPCTSTR fileName)
{
    if (m_templates.empty())
        return nullptr;
    return m_templates.front()->OpenDocumentFile(fileName);
}

// Partial: the application object keeps no list of recent files.
void CWinApp::AddToRecentFileList(LPCTSTR) {}

// Without a given template the first one supplies the file type. A filter name "Data (*.dat)" and
// extension ".dat" give "Data (*.dat)|*.dat|All Files (*.*)|*.*||", and Mid(1) drops the dot to
// give the default extension "dat". The extension in the resource string is therefore expected to
// begin with a dot. fileName changes only when the user confirms.
BOOL CWinApp::DoPromptFileName(CString& fileName, UINT, DWORD flags, BOOL openFileDialog,
                               CDocTemplate* docTemplate)
{
    CString filter;
    CDocTemplate* t = docTemplate ? docTemplate : (m_templates.empty() ? nullptr : m_templates.front().get());
    CString ext;
    if (t)
    {
        CString name;
        t->GetDocString(name, CDocTemplate::filterName);
        t->GetDocString(ext, CDocTemplate::filterExt);
        if (!name.IsEmpty() && !ext.IsEmpty())
            filter = name + "|*" + ext + "|";
    }
    filter += "All Files (*.*)|*.*||";
    CFileDialog dlg(openFileDialog, ext.IsEmpty() ? nullptr : ext.Mid(1).GetString(), fileName,
                    flags | OFN_HIDEREADONLY | (openFileDialog ? OFN_FILEMUSTEXIST : OFN_OVERWRITEPROMPT),
                    filter);
    if (dlg.DoModal() != IDOK)
        return FALSE;
    fileName = dlg.GetPathName();
    return TRUE;
}

// Stops at the first document whose SaveModified refuses, be it a cancelled question or a failed
// save. Documents handled before that one stay saved.
BOOL CWinApp::SaveAllModified()
{
    for (auto& t : m_templates)
    {
        POSITION pos = t->GetFirstDocPosition();
        while (pos)
            if (CDocument* d = t->GetNextDoc(pos); d && !d->SaveModified())
                return FALSE;
    }
    return TRUE;
}

// Partial: there is no help system; asking for help does nothing.
void CWinApp::WinHelp(DWORD_PTR, UINT) {}

void CWinApp::ParseCommandLine(CCommandLineInfo& info)
{
    for (int i = 1; i < m_argc; ++i)
    {
        const char* a = m_argv[i];
        const bool flag = a && (a[0] == '-' || a[0] == '/') && a[1];
        CString arg = flag ? CString(a + 1) : CString(win32::InsideArgument(a ? a : "").c_str());
        info.ParseParam(arg, flag, i == m_argc - 1);
    }
}

// TRUE means that start-up may go on. For FileNew a handler for ID_FILE_NEW in the message map
// goes first and OnFileNew is only the fallback; as neither returns a document, success is judged
// by whether a main window now exists. Commands without a case, FilePrint among them, return
// FALSE.
BOOL CWinApp::ProcessShellCommand(CCommandLineInfo& info)
{
    switch (info.m_nShellCommand)
    {
    case CCommandLineInfo::FileNew:
        if (!OnCmdMsg(ID_FILE_NEW, 0, nullptr, nullptr))
            OnFileNew();
        return m_pMainWnd != nullptr;
    case CCommandLineInfo::FileOpen:
        if (!OpenDocumentFile(info.m_strFileName))
            return FALSE;
        return TRUE;
    case CCommandLineInfo::FileNothing:
        return TRUE;
    default:
        return FALSE;
    }
}

void CWinApp::SetRegistryKey(LPCTSTR company)
{
    m_strRegistryKey = company ? company : "";
    // Points into m_strRegistryKey, so the two have to be set together, as here. A null company
    // gives an empty key and not a null pointer.
    m_pszRegistryKey = m_strRegistryKey;
}

void CWinApp::OnFileNew()
{
    if (!m_templates.empty())
        m_templates.front()->OpenDocumentFile(nullptr);
}

void CWinApp::OnFileOpen()
{
    CString name;
    if (DoPromptFileName(name, 0, OFN_HIDEREADONLY | OFN_FILEMUSTEXIST, TRUE, nullptr))
        OpenDocumentFile(name);
}

// The window is asked to close rather than destroyed, so its WM_CLOSE handling can still refuse.
// Without a main window the command does nothing.
void CWinApp::OnAppExit()
{
    if (m_pMainWnd)
        m_pMainWnd->SendMessage(WM_CLOSE);
}

namespace
{
afx::PrintSetupHandler g_printSetup = nullptr;
} // namespace

// Hands back the handler that was set before, so a caller can put it back later. Null removes the
// handler, after which OnFilePrintSetup does nothing.
afx::PrintSetupHandler afx::SetPrintSetupHandler(PrintSetupHandler handler)
{
    const PrintSetupHandler previous = g_printSetup;
    g_printSetup = handler;
    return previous;
}

void CWinApp::OnFilePrintSetup()
{
    if (g_printSetup != nullptr)
        g_printSetup(m_pMainWnd != nullptr ? m_pMainWnd->GetSafeHwnd() : nullptr);
}

CWinApp* AfxGetApp()
{
    return g_app;
}

CWnd* AfxGetMainWnd()
{
    CWinThread* t = AfxGetThread();
    return t ? t->GetMainWnd() : nullptr;
}

LPCTSTR AfxGetAppName()
{
    return g_app ? g_app->m_pszAppName : nullptr;
}

int AfxWinMain(int argc, char** argv)
{
    // QApplication keeps a reference to the argument count for its whole life, so the count must
    // not be a parameter on the stack.
    static int qtArgc = 0;
    qtArgc = argc;
    auto* app = new QApplication(qtArgc, argv);
    (void)app;
    // Qt takes the desktop's locale; numbers in files, fields and outputs are written and read with a point.
    std::setlocale(LC_NUMERIC, "C");
    // The QApplication already exists, so this call creates none and only installs the input guard
    // on it.
    afx::EnsureApplication();
    // The application object has to be constructed before this point, normally as a global of the
    // program; otherwise the run ends with code 1.
    CWinApp* winApp = AfxGetApp();
    if (!winApp)
        return 1;
    winApp->m_argc = argc;
    winApp->m_argv = argv;
    // A FALSE from InitInstance ends the program without entering the loop. A main window made
    // before the failure is destroyed first, and ExitInstance still runs and supplies the exit
    // code.
    if (!winApp->InitInstance())
    {
        if (winApp->m_pMainWnd)
            winApp->m_pMainWnd->DestroyWindow();
        return winApp->ExitInstance();
    }
    return winApp->Run();
}

// CDocument -------------------------------------------------------------------------------------------------

IMPLEMENT_DYNAMIC(CDocument, CCmdTarget)

BEGIN_MESSAGE_MAP(CDocument, CCmdTarget)
ON_COMMAND(ID_FILE_CLOSE, &CDocument::OnFileClose)
ON_COMMAND(ID_FILE_SAVE, &CDocument::OnFileSave)
ON_COMMAND(ID_FILE_SAVE_AS, &CDocument::OnFileSaveAs)
END_MESSAGE_MAP()

CDocument::CDocument() = default;

CDocument::~CDocument()
{
    // Unregisters the document, so that its template does not keep a pointer to a deleted object.
    if (m_pDocTemplate)
        m_pDocTemplate->RemoveDocument(this);
}

void CDocument::SetTitle(LPCTSTR title)
{
    m_strTitle = title ? title : "";
    for (CView* v : m_viewList)
        if (CFrameWnd* f = v->GetParentFrame())
            f->OnUpdateFrameTitle(TRUE);
}

void CDocument::SetPathName(LPCTSTR path, BOOL addToMru)
{
    m_strPathName = path ? path : "";
    SetTitle(FileNameOf(m_strPathName));
    if (addToMru && AfxGetApp())
        AfxGetApp()->AddToRecentFileList(m_strPathName);
}

BOOL CDocument::IsModified()
{
    return m_bModified;
}

void CDocument::SetModifiedFlag(BOOL modified)
{
    m_bModified = modified;
    // The frames of the document's views mark their titles.
    for (CView* view : m_viewList)
        if (CFrameWnd* frame = view != nullptr ? view->GetParentFrame() : nullptr)
            if (QWidget* widget = afx::WidgetOf(frame->GetSafeHwnd()))
                widget->setWindowModified(modified != FALSE);
}

// Null and a view already in the list are ignored, so the list holds a view once. The list and the
// view's m_pDocument are changed together here and in RemoveView and must stay in step.
void CDocument::AddView(CView* view)
{
    if (!view || std::find(m_viewList.begin(), m_viewList.end(), view) != m_viewList.end())
        return;
    m_viewList.push_back(view);
    view->m_pDocument = this;
    OnChangedViewList();
}

void CDocument::RemoveView(CView* view)
{
    auto it = std::find(m_viewList.begin(), m_viewList.end(), view);
    if (it == m_viewList.end())
        return;
    m_viewList.erase(it);
    view->m_pDocument = nullptr;
    // Has to stay the last statement: losing the last view can lead through OnCloseDocument to the
    // deletion of this document.
    OnChangedViewList();
}

POSITION CDocument::GetFirstViewPosition() const
{
    return m_viewList.empty() ? nullptr : reinterpret_cast<POSITION>(static_cast<ULONG_PTR>(1));
}

CView* CDocument::GetNextView(POSITION& pos) const
{
    auto i = reinterpret_cast<ULONG_PTR>(pos);
    if (i == 0 || i > m_viewList.size())
    {
        pos = nullptr;
        return nullptr;
    }
    CView* v = m_viewList[i - 1];
    pos = i < m_viewList.size() ? reinterpret_cast<POSITION>(i + 1) : nullptr;
    return v;
}

// The sender is left out because it already shows its own change; a null sender updates all the
// views. The loop runs over the live list, so an OnUpdate must not add or remove views.
void CDocument::UpdateAllViews(CView* sender, LPARAM hint, CObject* hintObject)
{
    for (CView* v : m_viewList)
        if (v != sender)
            v->OnUpdate(sender, hint, hintObject);
}

// Documents of a CSingleDocTemplate are exempt because that template keeps its one document and
// reuses it for the next file. OnCloseDocument switches m_bAutoDelete off while it destroys
// frames, which keeps this from starting a second close.
void CDocument::OnChangedViewList()
{
    // A document without views goes when it was made for them.
    if (m_viewList.empty() && m_bAutoDelete && m_pDocTemplate &&
        m_pDocTemplate->IsKindOf(RUNTIME_CLASS(CSingleDocTemplate)) == FALSE)
        OnCloseDocument();
}

void CDocument::DeleteContents() {}

BOOL CDocument::OnNewDocument()
{
    DeleteContents();
    m_strPathName.Empty();
    // Cleared after DeleteContents, so that a mark set while emptying does not survive. With the
    // path empty too, the next save asks for a name.
    SetModifiedFlag(FALSE);
    return TRUE;
}

void CDocument::Serialize(CArchive&) {}

BOOL CDocument::OnOpenDocument(LPCTSTR path)
{
    CFile file;
    CFileException fe;
    // A file that cannot be opened is reported before anything is changed: contents and modified
    // mark stay as they were. CSingleDocTemplate::OpenDocumentFile relies on this to tell an
    // untouched document from an emptied one.
    if (!file.Open(path, CFile::modeRead | CFile::shareDenyWrite, &fe))
    {
        ReportSaveLoadException(path, &fe, FALSE, 0);
        return FALSE;
    }
    DeleteContents();
    // From here the old contents are gone, so the mark stays set until the load has fully
    // succeeded. A failure on the way leaves it set as the sign that the document was touched.
    SetModifiedFlag(TRUE);
    try
    {
        CArchive ar(&file, CArchive::load | CArchive::bNoFlushOnDelete);
        ar.m_pDocument = this;
        Serialize(ar);
        ar.Close();
    }
    catch (CException* e)
    {
        // Abort closes the file without throwing, which matters inside a handler. The report comes
        // before Delete because it takes its text from the exception.
        file.Abort();
        DeleteContents();
        ReportSaveLoadException(path, e, FALSE, 0);
        e->Delete();
        return FALSE;
    }
    file.Close();
    SetModifiedFlag(FALSE);
    return TRUE;
}

BOOL CDocument::OnSaveDocument(LPCTSTR path)
{
    // The project is made in memory and handed whole to the output writer: a project file is replaced
    // only when every byte is on disk (a failing save never leaves a half-written project), a link to it
    // is kept, and its folder is flushed after the rename.
    std::string native;
    if (!win32::NativePath(path ? path : "", native))
    {
        CFileException made(CFileException::badPath, static_cast<LONG>(ERROR_INVALID_NAME), path);
        ReportSaveLoadException(path, &made, TRUE, 0);
        return FALSE;
    }
    // Serialize writes to memory first, so an exception thrown there leaves the file on disk
    // untouched and the document still marked as modified.
    CMemFile memory;
    try
    {
        CArchive ar(&memory, CArchive::store | CArchive::bNoFlushOnDelete);
        ar.m_pDocument = this;
        Serialize(ar);
        ar.Close();
    }
    catch (CException* e)
    {
        ReportSaveLoadException(path, e, TRUE, 0);
        e->Delete();
        return FALSE;
    }
    // The length is read before Detach, which takes the buffer away from the memory file. From
    // then on the buffer belongs to this function and has to be freed on success and failure
    // alike.
    const auto size = static_cast<size_t>(memory.GetLength());
    BYTE* bytes = memory.Detach();
    win32::OutputFile out;
    const bool saved = out.Open(native) && out.Write(bytes, size) && out.Commit();
    // errno is read straight after the failing step, since the calls that follow, free included,
    // may change it.
    const DWORD error = saved ? 0 : win32::ErrorFromErrno(errno);
    std::free(bytes);
    if (!saved)
    {
        CFileException fe(CFileException::OsErrorToException(static_cast<LONG>(error)),
                          static_cast<LONG>(error), path);
        ReportSaveLoadException(path, &fe, TRUE, 0);
        return FALSE;
    }
    SetModifiedFlag(FALSE);
    return TRUE;
}

// The exception's own text is preferred. A null exception, a CUserException, or one that has no
// message gets the general sentence with the path instead.
void CDocument::ReportSaveLoadException(LPCTSTR path, CException* e, BOOL saving, UINT)
{
    if (e && !e->IsKindOf(RUNTIME_CLASS(CUserException)))
    {
        char text[512] = {};
        if (e->GetErrorMessage(text, sizeof text))
        {
            AfxMessageBox(text, MB_ICONEXCLAMATION);
            return;
        }
    }
    CString text;
    text.Format(saving ? "Failed to save document %s." : "Failed to open document %s.",
                win32::DisplayPath(path ? path : "").c_str());
    AfxMessageBox(text, MB_ICONEXCLAMATION);
}

// TRUE means that the caller may discard or close the document. No returns TRUE with the modified
// mark still set; Yes returns the result of the save, so cancelling the file dialog or a write
// error also stops the close.
BOOL CDocument::SaveModified()
{
    if (!IsModified())
        return TRUE;
    CString name = m_strPathName.IsEmpty() ? m_strTitle : FileNameOf(m_strPathName);
    CString prompt;
    prompt.Format("Save changes to %s?", name.GetString());
    switch (AfxMessageBox(prompt, MB_YESNOCANCEL))
    {
    case IDCANCEL:
        return FALSE;
    case IDYES:
        return DoFileSave();
    default:
        return TRUE;
    }
}

BOOL CDocument::CanCloseFrame(CFrameWnd*)
{
    return SaveModified();
}

// An empty path asks for a name, proposing the current path or, for a document never saved, its
// title. FALSE covers both a cancelled dialog and a failed save.
BOOL CDocument::DoSave(LPCTSTR path, BOOL replace)
{
    CString newName = path ? path : "";
    if (newName.IsEmpty())
    {
        newName = m_strPathName.IsEmpty() ? m_strTitle : m_strPathName;
        CWinApp* app = AfxGetApp();
        if (!app ||
            !app->DoPromptFileName(newName, 0, OFN_HIDEREADONLY | OFN_PATHMUSTEXIST, FALSE, m_pDocTemplate))
            return FALSE;
    }
    if (!OnSaveDocument(newName))
        return FALSE;
    // The document takes the new name only after the save succeeded. With replace FALSE a copy is
    // written and the document keeps its old path and title.
    if (replace)
        SetPathName(newName);
    return TRUE;
}

// A document without a path, or whose file is missing or read-only, goes to the file dialog as
// Save As does. Otherwise it is saved under its own path without a question.
BOOL CDocument::DoFileSave()
{
    DWORD attributes =
        m_strPathName.IsEmpty() ? INVALID_FILE_ATTRIBUTES : ::GetFileAttributesA(m_strPathName);
    if (attributes == INVALID_FILE_ATTRIBUTES || (attributes & FILE_ATTRIBUTE_READONLY))
        return DoSave(nullptr);
    return DoSave(m_strPathName);
}

void CDocument::OnFileSave()
{
    DoFileSave();
}

void CDocument::OnFileSaveAs()
{
    DoSave(nullptr);
}

void CDocument::OnFileClose()
{
    if (SaveModified())
        OnCloseDocument();
}

// Asks nothing about unsaved changes; callers do that first through SaveModified. The document may
// have deleted itself on return, so it must not be used afterwards.
void CDocument::OnCloseDocument()
{
    BOOL autoDelete = m_bAutoDelete;
    // Destroying the frames removes the views, and losing the last one calls OnChangedViewList.
    // With the flag still set, that could close and delete the document while this function is
    // running.
    m_bAutoDelete = FALSE;
    // The frames of the views go (and the views with them).
    std::vector<CFrameWnd*> frames;
    // Frames are collected first because destroying one changes m_viewList. Views that share a
    // frame add it once, so no frame is destroyed twice.
    for (CView* v : m_viewList)
        if (CFrameWnd* f = v->GetParentFrame();
            f && std::find(frames.begin(), frames.end(), f) == frames.end())
            frames.push_back(f);
    for (CFrameWnd* f : frames)
        f->DestroyWindow();
    m_bAutoDelete = autoDelete;
    DeleteContents();
    if (m_bAutoDelete)
        delete this;
}

// The document's own message map goes first and its template gets what is left over.
BOOL CDocument::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo)
{
    if (CCmdTarget::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo))
        return TRUE;
    return m_pDocTemplate && m_pDocTemplate->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
}

// CDocTemplate
// --------------------------------------------------------------------------------------------------

IMPLEMENT_DYNAMIC(CDocTemplate, CCmdTarget)
IMPLEMENT_DYNAMIC(CSingleDocTemplate, CDocTemplate)

CDocTemplate::CDocTemplate(UINT idResource, CRuntimeClass* docClass, CRuntimeClass* frameClass,
                           CRuntimeClass* viewClass)
    : m_nIDResource(idResource), m_pDocClass(docClass), m_pFrameClass(frameClass), m_pViewClass(viewClass)
{
    LPSTR text = nullptr;
    // With a buffer size of 0, LoadStringA stores a pointer to the resource text instead of
    // copying it. The text is therefore taken by its length n and not up to a terminator.
    int n = LoadStringA(AfxGetResourceHandle(), idResource, reinterpret_cast<LPSTR>(&text), 0);
    if (n > 0 && text)
        m_strDocStrings = CString(text, n);
}

CDocTemplate::~CDocTemplate() = default;

void CDocTemplate::AddDocument(CDocument* doc)
{
    doc->m_pDocTemplate = this;
}

void CDocTemplate::RemoveDocument(CDocument* doc)
{
    if (doc->m_pDocTemplate == this)
        doc->m_pDocTemplate = nullptr;
}

CDocument* CDocTemplate::CreateNewDocument()
{
    if (!m_pDocClass)
        return nullptr;
    // The class is known only at run time, so an object that is not a CDocument is deleted and
    // null returned. AddDocument is what ties the new document to the template.
    CObject* o = m_pDocClass->CreateObject();
    auto* doc = dynamic_cast<CDocument*>(o);
    if (!doc)
    {
        delete o;
        return nullptr;
    }
    AddDocument(doc);
    return doc;
}

CFrameWnd* CDocTemplate::CreateNewFrame(CDocument* doc, CFrameWnd* other)
{
    CCreateContext context;
    context.m_pCurrentFrame = other;
    context.m_pCurrentDoc = doc;
    context.m_pNewViewClass = m_pViewClass;
    context.m_pNewDocTemplate = this;
    if (!m_pFrameClass)
        return nullptr;
    CObject* o = m_pFrameClass->CreateObject();
    auto* frame = dynamic_cast<CFrameWnd*>(o);
    if (!frame)
    {
        delete o;
        return nullptr;
    }
    if (!frame->LoadFrame(m_nIDResource, WS_OVERLAPPEDWINDOW | 0x8000u /* FWS_ADDTOTITLE */, nullptr,
                          &context))
        return nullptr; // the frame deleted itself
    return frame;
}

void CDocTemplate::InitialUpdateFrame(CFrameWnd* frame, CDocument* doc, BOOL makeVisible)
{
    frame->InitialUpdateFrame(doc, makeVisible);
}

void CDocTemplate::SetDefaultTitle(CDocument* doc)
{
    CString title;
    if (!GetDocString(title, docName) || title.IsEmpty())
        title = "Untitled";
    doc->SetTitle(title);
}

// The resource string holds its fields separated by line feeds. For "a\nb\nc" and index 1, the
// first pass moves start to 2, and the second finds the next line feed at 3 and takes one
// character, "b". A missing field and an empty one both return FALSE with empty text.
BOOL CDocTemplate::GetDocString(CString& text, DocStringIndex index) const
{
    text.Empty();
    int start = 0;
    for (int i = 0; i <= index; ++i)
    {
        int end = m_strDocStrings.Find('\n', start);
        if (i == index)
        {
            text = end < 0 ? m_strDocStrings.Mid(start) : m_strDocStrings.Mid(start, end - start);
            return !text.IsEmpty();
        }
        if (end < 0)
            return FALSE;
        start = end + 1;
    }
    return FALSE;
}

void CDocTemplate::CloseAllDocuments(BOOL)
{
    POSITION pos = GetFirstDocPosition();
    while (pos)
        if (CDocument* d = GetNextDoc(pos))
            d->OnCloseDocument();
}

BOOL CDocTemplate::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo)
{
    return CCmdTarget::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
}

CSingleDocTemplate::CSingleDocTemplate(UINT idResource, CRuntimeClass* docClass, CRuntimeClass* frameClass,
                                       CRuntimeClass* viewClass)
    : CDocTemplate(idResource, docClass, frameClass, viewClass)
{
}

CSingleDocTemplate::~CSingleDocTemplate()
{
    if (m_pOnlyDoc)
    {
        CDocument* doc = m_pOnlyDoc;
        m_pOnlyDoc = nullptr;
        // Cleared before the delete, so that the document's destructor does not call back into a
        // template being destroyed. A document that still has views is only detached.
        doc->m_pDocTemplate = nullptr;
        if (doc->m_viewList.empty())
            delete doc;
    }
}

POSITION CSingleDocTemplate::GetFirstDocPosition() const
{
    return m_pOnlyDoc ? reinterpret_cast<POSITION>(static_cast<ULONG_PTR>(1)) : nullptr;
}

CDocument* CSingleDocTemplate::GetNextDoc(POSITION& pos) const
{
    CDocument* d = pos ? m_pOnlyDoc : nullptr;
    pos = nullptr;
    return d;
}

void CSingleDocTemplate::AddDocument(CDocument* doc)
{
    CDocTemplate::AddDocument(doc);
    m_pOnlyDoc = doc;
}

void CSingleDocTemplate::RemoveDocument(CDocument* doc)
{
    CDocTemplate::RemoveDocument(doc);
    if (m_pOnlyDoc == doc)
        m_pOnlyDoc = nullptr;
}

void CSingleDocTemplate::SetDefaultTitle(CDocument* doc)
{
    CDocTemplate::SetDefaultTitle(doc);
}

// Null path means a new document. The one document and its frame are reused when they exist; an
// open that fails after making a frame destroys that frame again. Null is returned for a refused
// save question, a failed creation and a failed load alike.
CDocument* CSingleDocTemplate::OpenDocumentFile(LPCTSTR path, BOOL makeVisible)
{
    CDocument* doc = m_pOnlyDoc;
    CFrameWnd* frame = nullptr;
    bool created = false;
    BOOL wasModified = FALSE;
    if (doc)
    {
        if (!doc->SaveModified())
            return nullptr;
        POSITION pos = doc->GetFirstViewPosition();
        if (CView* v = doc->GetNextView(pos))
            frame = v->GetParentFrame();
        // A document that reads a file and fails says so by its mark: one that leaves it clear was not
        // touched, and gets its own mark back.
        wasModified = doc->IsModified();
        doc->SetModifiedFlag(FALSE);
    }
    else
    {
        doc = CreateNewDocument();
        if (!doc)
        {
            AfxMessageBox("Failed to create empty document.", MB_ICONEXCLAMATION);
            return nullptr;
        }
    }
    // The document's window: made with a new document, and again for one whose window went when the first
    // file it was made for did not open.
    if (!frame)
    {
        created = true;
        const BOOL autoDelete = doc->m_bAutoDelete;
        // With auto-delete off, a close during the frame's creation cannot delete the document, so
        // the failure branch below still holds a valid pointer.
        doc->m_bAutoDelete = FALSE;
        frame = CreateNewFrame(doc, nullptr);
        doc->m_bAutoDelete = autoDelete;
        if (!frame)
        {
            AfxMessageBox("Failed to create the main window.", MB_ICONEXCLAMATION);
            RemoveDocument(doc);
            delete doc;
            return nullptr;
        }
    }
    if (!path)
    {
        SetDefaultTitle(doc);
        if (!doc->OnNewDocument())
        {
            if (created)
                frame->DestroyWindow();
            return nullptr;
        }
    }
    else
    {
        CWaitCursor wait;
        BOOL opened = FALSE;
        try
        {
            opened = doc->OnOpenDocument(path);
        }
        catch (CException*)
        {
            // A window made for it stays until the exception is reported: its going may end the run's
            // loop, and with it the report's box.
            if (!created && !doc->IsModified())
                doc->SetModifiedFlag(wasModified);
            throw;
        }
        // Say a modified document is open, the user answers No, and the chosen file is missing:
        // the mark was cleared, OnOpenDocument leaves it clear, and wasModified puts it back with
        // the contents intact. If the file opens but its reading fails, the mark is set and the
        // emptied document is restarted as a new one.
        if (!opened)
        {
            if (created)
                frame->DestroyWindow();
            else if (!doc->IsModified())
                doc->SetModifiedFlag(wasModified);
            else
            {
                // The failed load emptied the document: it starts anew.
                SetDefaultTitle(doc);
                doc->OnNewDocument();
            }
            return nullptr;
        }
        doc->SetPathName(path);
    }
    CWinThread* thread = AfxGetThread();
    // The first frame made becomes the main window, unless the program has set one already.
    if (created && thread && !thread->m_pMainWnd)
        thread->m_pMainWnd = frame;
    // Comes after the load, so that the views get their first update with the document's data in
    // place.
    InitialUpdateFrame(frame, doc, makeVisible);
    return doc;
}
