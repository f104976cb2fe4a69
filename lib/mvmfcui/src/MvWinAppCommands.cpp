// The application base's commands, recent files, document opening, project-file lock, languages,
// About box and profile database.
#include <mvmfc/MvWinApp.h>

#include <krio/folders.h>
#include <krio/krio.h>
#include <krlib/krlib.h>
#include <krprf/database.h>
#include <krprf/materiaal.h>
#include <mvmfc/CPPath.h>
#include <mvmfc/MvApplicationInfo.h>
#include <mvmfc/MvFileDialog.h>
#include <mvmfc/MvMsgBox.h>
#include <mvmfc/MvRct.h>
#include <mvmfc/MvTmpStr.h>
#include <win32/files.h>
#include <win32/guard.h>
#include <win32/icons.h>
#include <win32/identity.h>
#include <win32/paths.h>
#include <win32/process.h>
#include <win32/registry.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

// Handles the application's menu commands and the work behind them: recent files, opening and
// saving, language switching and the profile database. The message map sends most commands to thin
// handlers that call the methods doing the work. Opening a project revolves around two guards:
// m_pOpeningFileLock protects the file being read while m_pProjectFileLock still protects the open
// project, and once the file has taken the project's place the first becomes the second. The mode
// flags of the application info object steer which folders, menu texts and recent file entries are
// used. A language change is stored first and rolled back if the restart is refused.
BEGIN_MESSAGE_MAP(CMvWinApp, CBCGPWinApp)
ON_COMMAND(ID_APP_ABOUT, &CMvWinApp::OnAppAbout)
ON_COMMAND(ID_FILE_OPEN, &CMvWinApp::OnFileOpen)
ON_COMMAND(ID_FILE_SAVE, &CMvWinApp::OnFileSave)
ON_COMMAND(ID_FILE_SAVE_AS, &CMvWinApp::OnFileSaveAs)
ON_UPDATE_COMMAND_UI(ID_FILE_SAVE, &CMvWinApp::OnUpdateFileSave)
ON_UPDATE_COMMAND_UI(ID_FILE_SAVE_AS, &CMvWinApp::OnUpdateFileSaveAs)
ON_COMMAND(ID_FILE_NEW, &CWinApp::OnFileNew)
ON_COMMAND(ID_FILE_PRINT_SETUP, &CWinApp::OnFilePrintSetup)
ON_COMMAND_RANGE(32791, 32793, &CMvWinApp::OnLanguage)
ON_UPDATE_COMMAND_UI_RANGE(32791, 32793, &CMvWinApp::OnUpdateLanguage)
ON_COMMAND_EX_RANGE(ID_FILE_MRU_FIRST, ID_FILE_MRU_LAST, &CMvWinApp::OnRecentFile)
END_MESSAGE_MAP()

namespace
{
// The native path of a project, or empty for none (a path of blanks only).
std::string ProjectNative(LPCTSTR path)
{
    std::string native;
    // strspn counts the leading blanks, so it equals the length for a path of blanks and also for
    // an empty one, where both are 0. A path that NativePath cannot convert gives the same empty
    // result.
    if (path == nullptr || std::strspn(path, " ") == std::strlen(path) || !win32::NativePath(path, native))
        return {};
    return native;
}

// No one answers: the automatic test, or shell verbs that write outputs or run pending.
bool RunWithoutUser()
{
    const KRLIB_SHELLVERBS* verbs = KRLIB_GetShellVerbs();
    return KRLIB_GetMorvaTestAuto() || verbs->flags[KRLIB_SHELLVERB_PENDING] != 0 ||
           KRLIB_GetShellVerbsAnyOutput();
}

const char kRecentSection[] = "FILE-INFO";

CMvApplicationInfo* Info()
{
    return GetMvApplicationInfo();
}

// A stored recent file names a file (a name or an extension after its folder).
bool NamesFile(const CString& path)
{
    CCPPath parts(path);
    return parts.HasFileName() || !parts.GetExtension().IsEmpty();
}

BOOL StartProcess(const CString& commandLine)
{
    // CreateProcess takes a writable command line, so it gets the buffer of a local copy.
    CString line = commandLine;
    STARTUPINFOA startup{sizeof(STARTUPINFOA)};
    PROCESS_INFORMATION information{};
    BOOL started = CreateProcessA(nullptr, line.GetBuffer(), nullptr, nullptr, FALSE, CREATE_NEW_CONSOLE,
                                  nullptr, nullptr, &startup, &information);
    line.ReleaseBuffer();
    if (started)
    {
        CloseHandle(information.hProcess);
        CloseHandle(information.hThread);
    }
    return started;
}

CMvWinApp::RestartLauncher& Launcher()
{
    // A function-local static handed out by reference: RestartInLanguage calls through it and
    // SetRestartLauncher assigns to it.
    static CMvWinApp::RestartLauncher launcher = &StartProcess;
    return launcher;
}
} // namespace

// ---- recent files ----

CMvRecentFileList::CMvRecentFileList(UINT start, LPCTSTR section, LPCTSTR entryFormat, int size,
                                     int displayLength)
    : CRecentFileList(start, section, entryFormat, size, displayLength)
{
}

// Destruction is what stores the list, so WriteList has to run while the names are still there.
CMvRecentFileList::~CMvRecentFileList()
{
    WriteList();
    for (CString& name : m_arrNames)
        name.Empty();
}

void CMvRecentFileList::ReadList()
{
    for (int i = 0; i < GetSize(); ++i)
    {
        CString key;
        // Keys count from 1 while slots count from 0: slot 0 is read from "Projektfile1".
        key.Format(m_strEntryFormat, i + 1);
        // Read whole, however long the path (a cut one would name another file).
        std::vector<char> value(KRVLB_MAX_INSIDE_PATH);
        MV_SettingGetString(m_strSectionName, key, "", value.data(), static_cast<DWORD>(value.size()),
                            GetProgramXmlFile(), 0);
        // A value that is missing or names only a folder leaves its slot empty; the later entries
        // keep their own slots rather than moving up.
        if (value[0] != '\0' && NamesFile(value.data()))
            m_arrNames[static_cast<size_t>(i)] = value.data();
    }
}

void CMvRecentFileList::WriteList()
{
    for (int i = 0; i < GetSize(); ++i)
    {
        const CString& name = m_arrNames[static_cast<size_t>(i)];
        // An empty slot is not written, so the value stored for it earlier stays.
        // ClearRecentFilesInLinkMode therefore empties the list in memory without wiping the
        // stored one.
        if (name.IsEmpty())
            continue;
        CString key;
        key.Format(m_strEntryFormat, i + 1);
        MV_SettingSetString(m_strSectionName, key, name, GetProgramXmlFile());
    }
    MV_SettingEndXML(GetProgramXmlFile(), TRUE);
}

void CMvWinApp::LoadStdProfileSettings(UINT maxRecentFiles)
{
    // A second call keeps the list already made; a maximum of 0 makes none, which the other
    // methods allow for by testing the pointer.
    if (maxRecentFiles != 0 && m_pRecentFileList == nullptr)
    {
        m_pRecentFileList =
            new CMvRecentFileList(0, kRecentSection, "Projektfile%d", static_cast<int>(maxRecentFiles), 30);
        m_pRecentFileList->ReadList();
    }
    // The print preview's page count of the registry profile, section "Settings".
    m_nPreviewPages = 0;
    HKEY key = nullptr;
    CString path = CString("Software\\") + (m_pszRegistryKey ? m_pszRegistryKey : "") + "\\" +
                   (m_pszProfileName ? m_pszProfileName : "") + "\\Settings";
    // Without a registry key, or if opening or reading fails, m_nPreviewPages keeps the 0 set
    // above.
    if (m_pszRegistryKey != nullptr &&
        RegOpenKeyExA(HKEY_CURRENT_USER, path, 0, KEY_READ, &key) == ERROR_SUCCESS)
    {
        DWORD value = 0, size = sizeof value;
        if (RegQueryValueExA(key, "PreviewPages", nullptr, nullptr, reinterpret_cast<LPBYTE>(&value),
                             &size) == ERROR_SUCCESS)
            m_nPreviewPages = static_cast<int>(value);
        RegCloseKey(key);
    }
}

// Keeps out files opened in library, link, automatic test or the two frm modes, as well as the
// default document and temporary files. Without the application info nothing is allowed.
BOOL CMvWinApp::IsRecentFileAllowed(const CString& path)
{
    CMvApplicationInfo* info = Info();
    if (info == nullptr)
        return FALSE;
    return !(info->IsBibliotheekMode() || info->IsDefaultDocName(path) || info->IsTempFile(path) ||
             info->IsKoppeling() || info->IsMorvaTestAuto() || info->IsFrmMode() || info->IsFrmKleinMode());
}

void CMvWinApp::AddToRecentFileList(LPCTSTR path)
{
    CMvApplicationInfo* info = Info();
    if (info == nullptr || path == nullptr || m_pRecentFileList == nullptr)
        return;
    std::vector<char> buffer(KRVLB_MAX_INSIDE_PATH);
    const DWORD n = GetFullPathNameA(path, static_cast<DWORD>(buffer.size()), buffer.data(), nullptr);
    // The result is the length without the terminator: 0 means failure, and a value of the buffer
    // size or more means the path did not fit, so nothing is added rather than a cut path.
    if (n == 0 || n >= buffer.size())
        return;
    const char* full = buffer.data();
    if (IsRecentFileAllowed(full) && MV_FileExists(full) && NamesFile(full))
    {
        m_pRecentFileList->Add(full);
        info->SetProjektDirFromFile(full);
    }
}

BOOL CMvWinApp::OpenRecentFile(UINT id)
{
    const int index = static_cast<int>(id - ID_FILE_MRU_FIRST);
    if (m_pRecentFileList != nullptr && index >= 0 && index < m_pRecentFileList->GetSize())
    {
        CString path = (*m_pRecentFileList)[index];
        if (!MV_FileExists(path))
        {
            CMvRct texts("IDTXT_MVEXCEPTION");
            CString text;
            text.Format(texts.GetText(4), win32::DisplayPath(path.GetString()).c_str());
            MvMessageBoxAfx(text, MB_ICONEXCLAMATION, 0);
        }
    }
    // Called for a missing file too: OpenDocumentFile then returns null, and MFC's handler removes
    // the entry from the list.
    return CWinApp::OnOpenRecentFile(id);
}

BOOL CMvWinApp::OnRecentFile(UINT id)
{
    return OpenRecentFile(id);
}

BOOL CMvWinApp::ClearRecentFilesInLinkMode(CFrameWnd*)
{
    CMvApplicationInfo* info = Info();
    if (info == nullptr || !info->IsKoppeling())
        return FALSE;
    // Remove closes the gap by moving later entries up, so going from the last entry down reaches
    // each one.
    if (m_pRecentFileList != nullptr)
        for (int i = m_pRecentFileList->GetSize() - 1; i >= 0; --i)
            m_pRecentFileList->Remove(i);
    return TRUE;
}

// ---- documents ----

BOOL CMvWinApp::TakeProjectGuard(LPCTSTR path, const std::string& native, BOOL ask,
                                 std::unique_ptr<win32::FileGuard>& taken)
{
    // The file being opened, which this window guards already: only another copy counts (asked before
    // this guard is taken, as the one held asks).
    const win32::FileGuard* held = m_pOpeningFileLock != nullptr && m_pOpeningFileLock->Guards(native)
                                       ? m_pOpeningFileLock.get()
                                       : nullptr;
    const bool heldElsewhere = held != nullptr && win32::IsGuardedElsewhere(native, held);
    // The guard is the project file's own: every copy that can open the file sees it, whatever its user,
    // environment or host.
    auto guard = std::make_unique<win32::FileGuard>();
    if (!guard->Hold(native))
    {
        // A file system without locks: the project opens unguarded, and the user is told why.
        const std::string why = std::strerror(errno);
        ResTekstMessageBox(nullptr, KRLIB_GetTxtLib(), "TXT_PROJECTLOCKERR", MB_ICONEXCLAMATION,
                           win32::DisplayPath(path).c_str(), why.c_str());
        // With a null guard the check below still looks for other copies, and the caller ends up
        // holding nothing.
        guard.reset();
    }
    const bool elsewhere = held != nullptr ? heldElsewhere : win32::IsGuardedElsewhere(native, guard.get());
    // Without a user nothing is asked: reading a project changes nothing of it.
    if (!elsewhere || !ask || RunWithoutUser())
    {
        taken = std::move(guard);
        // The guard is handed over in both cases, but the answer differs: with another copy
        // holding the file, ask FALSE returns FALSE, while ask TRUE in a run without a user
        // returns TRUE, as if the question had been answered Yes.
        return !elsewhere || ask;
    }
    CWnd* main = AfxGetMainWnd();
    if (ResTekstMessageBox(main ? main->GetSafeHwnd() : nullptr, KRLIB_GetTxtLib(), "TXT_MULTIFILEOPENERR",
                           MB_YESNO, win32::DisplayPath(path).c_str()) != IDYES)
        return FALSE;
    // On No the local guard is dropped by the return above, and taken stays as it was.
    taken = std::move(guard);
    return TRUE;
}

// Makes path the guarded project file. An empty path releases the guard held, and a path already
// guarded changes nothing. With ask TRUE, a FALSE means the user declined and the old guard stays;
// with ask FALSE the new guard replaces the old one even when the result is FALSE because another
// copy has the file too.
BOOL CMvWinApp::AcquireProjectFileLock(LPCTSTR path, BOOL ask)
{
    const std::string native = ProjectNative(path);
    if (native.empty())
    {
        ReleaseProjectFileLock();
        return TRUE;
    }
    if (m_pProjectFileLock != nullptr && m_pProjectFileLock->Guards(native))
        return TRUE;
    // The guard held so far stays until the new one is taken (No: it stays).
    std::unique_ptr<win32::FileGuard> guard;
    const BOOL result = TakeProjectGuard(path, native, ask, guard);
    if (result || !ask || RunWithoutUser())
        TakeOverProjectGuard(std::move(guard), native);
    return result;
}

// The guard may be null, for a file system without locks; then only the name is recorded.
// Releasing first clears both members, and the name is cut if it exceeds m_szLockedFile.
void CMvWinApp::TakeOverProjectGuard(std::unique_ptr<win32::FileGuard> guard, const std::string& native)
{
    ReleaseProjectFileLock();
    m_pProjectFileLock = std::move(guard);
    strncpy_s(m_szLockedFile, sizeof m_szLockedFile, native.c_str(), _TRUNCATE);
}

void CMvWinApp::ReleaseProjectFileLock()
{
    m_pProjectFileLock.reset();
    m_szLockedFile[0] = '\0';
}

BOOL CMvWinApp::IsProjectFileOpenElsewhere(LPCTSTR path) const
{
    const std::string native = ProjectNative(path);
    // This run's own guard is passed along so that it is not taken for another copy's.
    return !native.empty() && win32::IsGuardedElsewhere(native, m_pProjectFileLock.get());
}

// Opens path into the one document the template holds, or through MFC when there is none yet. Null
// means nothing was opened; a refused save question instead returns the document still open, with
// m_bReadFileToOpen left FALSE, so that flag and not the pointer tells whether the file was read.
CDocument* CMvWinApp::OpenDocumentFile(LPCTSTR path)
{
    // Nothing takes the open project's place: changes the save question before was told to drop stay.
    auto kept = [this]
    {
        if (auto* mv = dynamic_cast<CMvDocument*>(m_pDocument))
            mv->KeepDroppedChanges();
        return nullptr;
    };
    m_bReadFileToOpen = FALSE;
    m_bNoFileToOpen = path == nullptr || !MV_FileExists(path);
    if (m_bNoFileToOpen)
        return kept();
    // The file to open is guarded beside the open project, whose guard stays until the file has taken its
    // place: through the save question and the reading, another run's save or output onto either is
    // refused. However the opening ends, the file's own guard goes unless it became the project's.
    const std::string native = ProjectNative(path);
    // Declared before the guard is taken, so its destructor runs on each return from here on and
    // on an exception. After a takeover the pointer is already empty and the reset does nothing.
    struct Opening
    {
        std::unique_ptr<win32::FileGuard>& guard;
        ~Opening() { guard.reset(); }
    } opening{m_pOpeningFileLock};
    // Reopening the project's own file needs no second guard, and guardOpened then leaves the
    // present one in place.
    const bool ownFile =
        m_pProjectFileLock != nullptr && !native.empty() && m_pProjectFileLock->Guards(native);
    if (!native.empty() && !ownFile && !TakeProjectGuard(path, native, TRUE, m_pOpeningFileLock))
        return kept();
    auto guardOpened = [&]
    {
        if (!ownFile)
            TakeOverProjectGuard(std::move(m_pOpeningFileLock), native);
    };
    CMvApplicationInfo* info = Info();
    CDocTemplate* docTemplate = nullptr;
    POSITION pos = GetFirstDocTemplatePosition();
    if (pos != nullptr)
        docTemplate = GetNextDocTemplate(pos);
    CDocument* document = nullptr;
    if (docTemplate != nullptr)
    {
        POSITION docPos = docTemplate->GetFirstDocPosition();
        document = docPos != nullptr ? docTemplate->GetNextDoc(docPos) : nullptr;
    }
    if (document != nullptr)
    {
        if (!document->SaveModified())
        {
            // The open project stays, so its file has to be the guarded one; a document without a
            // path leaves nothing guarded.
            AcquireProjectFileLock(document->GetPathName(), FALSE);
            return document;
        }
        // A file that does not open is no open document: the caller learns it, and the project that was
        // open stays, its own file guarded.
        BOOL opened = FALSE;
        try
        {
            opened = document->OnOpenDocument(path);
        }
        catch (CException*)
        {
            AcquireProjectFileLock(document->GetPathName(), FALSE);
            kept();
            throw;
        }
        if (!opened)
        {
            AcquireProjectFileLock(document->GetPathName(), FALSE);
            return kept();
        }
        guardOpened();
        m_bReadFileToOpen = TRUE;
        if (info != nullptr && !info->IsBibliotheekMode())
            info->SetProjektDirFromFile(path);
        // MFC's SetPathName also enters the path in the recent file list, through
        // AddToRecentFileList; its IsRecentFileAllowed test keeps library files out.
        document->SetPathName(path);
        return document;
    }
    // Without a document this is the start's project: its guard is the run's whether or not it opened (a
    // start whose project does not open ends).
    CDocument* opened = CWinApp::OpenDocumentFile(path);
    guardOpened();
    m_bReadFileToOpen = opened != nullptr;
    if (auto* mv = dynamic_cast<CMvDocument*>(opened))
    {
        // A timed backup goes back to the location recorded for it.
        CString original = mv->RestoreOriginalLocation(path);
        mv->SetPathName(original);
        mv->SetTitle(original);
    }
    return opened;
}

CDocument* CMvWinApp::ReopenDocumentFile(LPCTSTR path)
{
    CDocTemplate* docTemplate = nullptr;
    POSITION pos = GetFirstDocTemplatePosition();
    if (pos != nullptr)
        docTemplate = GetNextDocTemplate(pos);
    if (docTemplate == nullptr)
        return nullptr;
    POSITION docPos = docTemplate->GetFirstDocPosition();
    CDocument* document = docPos != nullptr ? docTemplate->GetNextDoc(docPos) : nullptr;
    if (document == nullptr)
    {
        CDocument* opened = CWinApp::OpenDocumentFile(path);
        if (opened != nullptr)
            opened->SetTitle(path);
        return opened;
    }
    if (!document->SaveModified())
        return document;
    // Detached first so that the single document template creates a new document; otherwise it
    // would reuse the present one and ask about saving again.
    docTemplate->RemoveDocument(document);
    CDocument* opened = docTemplate->OpenDocumentFile(path, TRUE);
    if (opened != nullptr)
        opened->SetPathName(path);
    return opened;
}

void CMvWinApp::OpenLibraryFile()
{
    CMvApplicationInfo* info = Info();
    if (info == nullptr)
        return;
    // The mode has to last until OnFileOpen returns: it selects the library folder for the dialog,
    // and afterwards it keeps the file out of the recent list and the project folder unchanged.
    info->SetBibliotheekMode(1);
    OnFileOpen();
    info->SetBibliotheekMode(0);
    if (m_pDocument != nullptr)
    {
        // FALSE keeps the path out of the recent file list, which matters as library mode is
        // already off here.
        m_pDocument->SetPathName(m_pDocument->GetPathName(), FALSE);
        m_pDocument->SetTitle(info->GetBibliotheekDir() + info->GetDefaultDocName());
    }
    info->SetProjektDirFromFile(info->GetProjektDir());
}

void CMvWinApp::OnFileOpen()
{
    CMvApplicationInfo* info = Info();
    CString filter =
        info != nullptr && !info->GetFileFilter().IsEmpty() ? info->GetFileFilter() : CString("*.*");
    CFileDialogEx dialog(TRUE, nullptr, nullptr, 0x8180C, filter);
    CString folder;
    if (info != nullptr)
        folder = info->IsBibliotheekMode() ? info->GetBibliotheekDir() : info->GetBestaandeProjektDir();
    // lpstrInitialDir only points at the text, so folder has to outlive DoModal.
    dialog.m_ofn.lpstrInitialDir = folder;
    if (dialog.DoModal() != IDOK)
        return;
    CString path = dialog.GetPathName();
    OpenDocumentFile(path);
    if (info != nullptr && !info->IsBibliotheekMode())
        info->SetProjektDirFromFile(path);
}

BOOL CMvWinApp::SaveDocument()
{
    // TRUE lets the document take over the path it is saved under; SaveDocumentAs passes null
    // instead of a path, which makes DoSave ask for a name.
    return m_pDocument != nullptr && m_pDocument->DoSave(m_pDocument->GetPathName(), TRUE);
}

BOOL CMvWinApp::SaveDocumentAs()
{
    return m_pDocument != nullptr && m_pDocument->DoSave(nullptr, TRUE);
}

void CMvWinApp::OnFileSave()
{
    SaveDocument();
}

void CMvWinApp::OnFileSaveAs()
{
    SaveDocumentAs();
}

void CMvWinApp::UpdateSaveCommand(CCmdUI* ui)
{
    CMvApplicationInfo* info = Info();
    CMvRct texts("TXT_MORVADESK_KOPPELING");
    ui->SetText(texts.GetText(info != nullptr && info->IsKoppeling() ? 0 : 1));
    ui->Enable(TRUE);
}

void CMvWinApp::UpdateSaveAsCommand(CCmdUI* ui)
{
    CMvApplicationInfo* info = Info();
    ui->Enable(info == nullptr || !info->IsKoppeling());
}

void CMvWinApp::OnUpdateFileSave(CCmdUI* ui)
{
    UpdateSaveCommand(ui);
}

void CMvWinApp::OnUpdateFileSaveAs(CCmdUI* ui)
{
    UpdateSaveAsCommand(ui);
}

// ---- languages ----

void CMvWinApp::SetLanguage(int language, BOOL restart)
{
    CMvApplicationInfo* info = Info();
    if (info == nullptr)
        return;
    const int previous = info->GetTaalUI();
    const int previousIndex = m_iTaalIndex;
    // Any other code falls back to 278. The index chosen next has to match LanguageIndex: 279
    // gives 5, 280 gives 4, otherwise 0.
    int code = language == 279 || language == 280 ? language : 278;
    m_iTaalIndex = code == 279 ? 5 : code == 280 ? 4 : 0;
    info->SetTaalUI(code);
    info->SetTaalUitvoer(code);
    // The new language is set before the restart is attempted, and a Cancel or a failed save puts
    // the old one back: going from 278 to 280 sets index 4, and Cancel returns it to its earlier
    // value.
    if (restart && !RestartInLanguage())
    {
        m_iTaalIndex = previousIndex;
        info->SetTaalUI(previous);
        info->SetTaalUitvoer(previous);
    }
}

BOOL CMvWinApp::RestartInLanguage()
{
    CMvApplicationInfo* info = Info();
    if (m_pDocument != nullptr && m_pDocument->IsModified() && info != nullptr)
    {
        CString section = info->GetRegistryKey() + "\\TaalHerstart";
        CCPPath path(m_pDocument->GetPathName());
        MV_SettingSetString(section, "Projecttitel", path.GetFileName(), GetProgramXmlFile());
        MV_SettingSetString(section, "Projectfile", m_pDocument->GetPathName(), GetProgramXmlFile());
    }
    CMvRct texts("MVMFC_FOUTMELDINGEN_APPLICATIE");
    const int answer = MvMessageBoxAfx(texts.GetText(5), MB_YESNOCANCEL | MB_ICONQUESTION, 0);
    if (answer == IDCANCEL)
        return FALSE;
    // Yes saves under a name the user gives, and a save that fails or is cancelled stops the
    // restart; No goes on, and the changes are lost as the documents close.
    if (answer == IDYES && m_pDocument != nullptr && !m_pDocument->DoSave(nullptr, TRUE))
        return FALSE;
    POSITION pos = GetFirstDocTemplatePosition();
    while (pos != nullptr)
        if (CDocTemplate* t = GetNextDocTemplate(pos))
            t->CloseAllDocuments(FALSE);
    char program[MAX_PATH] = {};
    GetModuleFileNameA(nullptr, program, sizeof program);
    CString commandLine = program;
    // CreateProcess splits an unquoted command line at blanks, so a path such as C:\My
    // Programs\app.exe has to be quoted.
    if (commandLine.Find(' ') >= 0)
        commandLine = "\"" + commandLine + "\"";
    Launcher()(commandLine);
    return TRUE;
}

CMvWinApp::RestartLauncher CMvWinApp::SetRestartLauncher(RestartLauncher launcher)
{
    RestartLauncher old = Launcher();
    // Null brings back StartProcess, and the old launcher is returned so that a caller can restore
    // it.
    Launcher() = launcher != nullptr ? launcher : &StartProcess;
    return old;
}

void CMvWinApp::OnLanguage(UINT id)
{
    // A language that is not installed would restart the program in the language it falls back to.
    const int language = static_cast<int>(id - 32791 + 278);
    if (IsTaalBeschikbaar(language))
        SetLanguage(language, TRUE);
}

void CMvWinApp::OnUpdateLanguage(CCmdUI* ui)
{
    CMvApplicationInfo* info = Info();
    // Command 32792 gives 32792 - 32791 + 278 = 279, the same step as in OnLanguage, so the
    // command ids must stay consecutive in language order.
    ui->Enable(IsTaalBeschikbaar(static_cast<int>(ui->m_nID - 32791 + 278)));
    ui->SetCheck(info != nullptr && info->GetTaalUI() == static_cast<int>(ui->m_nID - 32791 + 278) ? 1 : 0);
}

// ---- About, profile database, layout ----

void CMvWinApp::OnAppAbout()
{
    CMvApplicationInfo* info = Info();
    if (info == nullptr)
        return;
    MvAboutRecord record{};
    record.iTaalIndex = m_iTaalIndex;
    record.iMinusOne = -1;
    record.iProgramNumber = info->GetProgramNumber();
    record.iOne = 1;
    record.szHelpFile = info->GetHelpFilePath();
    record.szProductName = KRLIB_GetProductName();
    record.szVersion = info->GetVersionText(3);
    record.hIcon = LoadIconA(KRLIB_GetTxtLib(), MAKEINTRESOURCE(m_nIDResource));
    record.iFamilie = info->GetFamilie();
    record.szAppSection = info->GetAppSection();
    ShowDlgAbout(GetModuleHandleA(nullptr), KRLIB_GetTxtLib(), &record);
}

// Finds the folder, checks that the file exists, opens it and reads its version. A missing file or
// failed opening returns FALSE with a message; an outdated version only warns a user, but makes
// the automatic test return FALSE.
BOOL CMvWinApp::OpenProfielDatabase()
{
    const int family = MV_SettingGetCurrentFamilie();
    char folder[258] = {}, name[258] = {};
    GetProfBiblDir(KRLIB_GetMorvaTestPars(), family, folder, name);
    m_strProfielDir = folder;
    m_strProfielDatabase = name;
    CString file = MvAddSlash(m_strProfielDir) + "mvprofiel.mdb";
    if (!MV_FileExists(file))
    {
        ResTekstMessageBox(nullptr, KRLIB_GetTxtLib(), "DBFILEERR", MB_ICONEXCLAMATION,
                           win32::DisplayPath(file.GetString()).c_str());
        return FALSE;
    }
    m_iProfielOpenResult = KRPRF_Opendb(m_strProfielDir, m_strProfielDatabase, family);
    if (m_iProfielOpenResult != 0)
    {
        ResTekstMessageBox(nullptr, KRLIB_GetTxtLib(), "DBOPENERR", MB_ICONEXCLAMATION);
        KRPRF_Closedb();
        return FALSE;
    }
    KRPRF_GetAlgemeen(1, &m_iProfielVersion);
    KRPRF_GetAlgemeen(2, &m_iProfielAlgemeen2);
    // The limits differ by family: version 6 warns for families 1, 2 and 5 but passes for family
    // 6, where 5 is the last one that warns.
    if ((family == 1 || family == 2 || family == 5) && m_iProfielVersion <= 6)
    {
        ResTekstMessageBox(nullptr, KRLIB_GetTxtLib(), "HOUT_NIEUWE_GL_EN_KWALITEITEN_ONTBREKEN",
                           MB_ICONINFORMATION);
        if (KRLIB_GetMorvaTestAuto())
            return FALSE;
    }
    else if (family == 6 && m_iProfielVersion <= 5)
    {
        CMvRct texts("TXT_INVOER_FOUTMELDINGEN_DMW");
        CString database;
        database.Format("%s\\%s", m_strProfielDir.GetString(), "mvprofiel.mdb");
        CString text;
        text.Format(texts.GetText(14), win32::DisplayPath(database.GetString()).c_str(), m_iProfielVersion);
        MvMessageBoxAfx(text, MB_ICONEXCLAMATION, 0);
        if (KRLIB_GetMorvaTestAuto())
            return FALSE;
    }
    KRPRF_SetZoekFilter(0, m_iProfielZoekFilter);
    return TRUE;
}

void CMvWinApp::WriteLayoutVersion(int version)
{
    HKEY key = nullptr;
    // RegCreateKeyEx opens the key or creates it if absent; if that fails the version is silently
    // not stored.
    if (RegCreateKeyExA(HKEY_CURRENT_USER, GetRegSectionPath("MvLayoutVersion"), 0, nullptr, 0,
                        KEY_ALL_ACCESS, nullptr, &key, nullptr) != ERROR_SUCCESS)
        return;
    DWORD value = static_cast<DWORD>(version);
    RegSetValueExA(key, "Version", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&value), sizeof value);
    RegCloseKey(key);
}

BOOL CMvWinApp::HasTextBitmap()
{
    HINSTANCE module = KRLIB_GetTxtLib();
    // Without an open text library the answer is FALSE rather than a search in the program itself,
    // which a null module would mean.
    return module != nullptr && FindResourceA(module, MAKEINTRESOURCE(20028), RT_BITMAP) != nullptr;
}

// ---- the automatic test mode's hooks (the run itself is the test driver's) ----

void CMvWinApp::OnMorvaTestFolder() {}

// The base opens nothing and answers FALSE whatever the three strings are.
BOOL CMvWinApp::OpenMorvaTestFile(LPCTSTR, LPCTSTR, LPCTSTR)
{
    return FALSE;
}

void CMvWinApp::OnMorvaTestFile() {}

void CMvWinApp::OnMorvaTestStarted() {}

void CMvWinApp::OnMorvaTestEnding() {}

CString CMvWinApp::GetMorvaTestIOFile(LPCTSTR)
{
    return CString();
}

BOOL CMvWinApp::ShowVersionTexts()
{
    return TRUE;
}
