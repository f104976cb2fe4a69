// The document base: paths, titles, the modified mark, saving and opening.
#include <mvmfc/MvDocument.h>

#include <krio/krio.h>
#include <krlib/krlib.h>
#include <mvmfc/CPPath.h>
#include <mvmfc/MvApplicationInfo.h>
#include <mvmfc/MvException.h>
#include <mvmfc/MvFileDialog.h>
#include <mvmfc/MvMsgBox.h>
#include <mvmfc/MvRct.h>
#include <mvmfc/MvTmpStr.h>
#include <win32/errors.h>
#include <win32/guard.h>
#include <win32/identity.h>
#include <win32/paths.h>
#include <win32/replace.h>

#include <cctype>
#include <cstring>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace
{
CMvApplicationInfo* g_documentInfo = nullptr;

const UINT kModifiedPane = 34000;

IMvDocumentFrame* Frame()
{
    return dynamic_cast<IMvDocumentFrame*>(AfxGetMainWnd());
}

IMvProjectFileLock* Lock()
{
    return dynamic_cast<IMvProjectFileLock*>(AfxGetApp());
}

bool IsTestAuto()
{
    return KRLIB_GetMorvaTestAuto() != FALSE;
}

// No one answers: the automatic test, or shell verbs that write outputs or run pending.
bool RunWithoutUser()
{
    const KRLIB_SHELLVERBS* verbs = KRLIB_GetShellVerbs();
    return IsTestAuto() || verbs->flags[KRLIB_SHELLVERB_PENDING] != 0 || KRLIB_GetShellVerbsAnyOutput();
}

CString ListLine(LPCTSTR list, int line, LPCTSTR fallback)
{
    CMvRct texts(list);
    return line < texts.GetCount() ? texts.GetText(line) : CString(fallback);
}

long CauseOf(CException* e)
{
    if (auto* file = dynamic_cast<CFileException*>(e))
        return file->m_cause;
    if (auto* archive = dynamic_cast<CArchiveException*>(e))
        return archive->m_cause;
    return 0;
}

CString FileNameOf(const CString& path)
{
    return CCPPath(path).GetFileName();
}

// The folder of a file as a person reads it when it does not exist, else empty.
CString MissingFolderOf(LPCTSTR path)
{
    std::string native;
    if (!win32::NativePath(path, native))
        return CString();
    const size_t slash = native.rfind('/');
    struct stat st
    {
    };
    if (slash == std::string::npos || slash == 0 ||
        (::stat(native.substr(0, slash).c_str(), &st) == 0 && S_ISDIR(st.st_mode)))
        return CString();
    return win32::DisplayPath(win32::InsidePath(native.substr(0, slash))).c_str();
}

// Why a project is not read through another user's link in a shared folder: the link, its owner and its
// folder.
std::string RefusedProjectText(LPCTSTR path, const win32::RefusedLink& refused)
{
    return "The project '" + win32::DisplayPath(path) +
           "' cannot be read: " + win32::RefusedLinkReason(refused.link, refused.folder, refused.owner) + ".";
}

// The frame of the class library that shows the document: the frame of its view (at start-up not the main
// window yet), else the main window; null without one.
CWnd* ShowingWindow(CDocument& document)
{
    POSITION pos = document.GetFirstViewPosition();
    CView* view = pos != nullptr ? document.GetNextView(pos) : nullptr;
    CWnd* frame = view != nullptr ? view->GetParentFrame() : AfxGetMainWnd();
    return frame != nullptr && frame->GetSafeHwnd() != nullptr && dynamic_cast<IMvDocumentFrame*>(frame)
               ? frame
               : nullptr;
}
} // namespace

IMPLEMENT_DYNAMIC(CMvDocument, CDocument)

BEGIN_MESSAGE_MAP(CMvDocument, CDocument)
END_MESSAGE_MAP()

CMvDocument::CMvDocument() = default;
CMvDocument::~CMvDocument() = default;

void CMvDocument::SetApplicationInfo(CMvApplicationInfo* info)
{
    g_documentInfo = info;
}

CMvApplicationInfo* CMvDocument::GetApplicationInfo()
{
    return g_documentInfo;
}

void CMvDocument::SetTitle(LPCTSTR)
{
    IMvDocumentFrame* frame = Frame();
    if (frame == nullptr)
        return;
    if (g_documentInfo != nullptr)
        g_documentInfo->SetOutputFileName(GetPathName());
    frame->UpdateFrameTitleFor(GetPathName());
}

void CMvDocument::SetPathName(LPCTSTR path, BOOL addToMru)
{
    CString given = path ? path : "";
    CString result;
    BOOL recent = addToMru;
    CString projectDir = g_documentInfo ? g_documentInfo->GetProjektDir() : CString();
    if (g_documentInfo && g_documentInfo->IsBibliotheekMode())
    {
        result = g_documentInfo->GetBibliotheekDir() + FileNameOf(given);
        recent = FALSE;
    }
    else if (g_documentInfo && (g_documentInfo->IsFrmMode() || g_documentInfo->IsFrmKleinMode()))
        result = given;
    else if (g_documentInfo && g_documentInfo->IsKoppeling())
        result = g_documentInfo->GetKoppelingProjectBestand();
    else if (g_documentInfo && g_documentInfo->IsDefaultLibraryFile(given))
    {
        result = projectDir + g_documentInfo->GetDefaultDocName();
        recent = FALSE;
    }
    else if (!given.IsEmpty() && !CCPPath(given).GetFullPath().IsEmpty())
        result = CCPPath(given).GetFullPath();
    else if (!given.IsEmpty())
        result = projectDir + FileNameOf(given);
    else
        result = projectDir + (g_documentInfo ? g_documentInfo->GetDefaultDocName() : CString());

    // Any path the system takes (the Windows function has 260 characters here).
    std::vector<char> full(KRVLB_MAX_INSIDE_PATH);
    DWORD n = GetFullPathNameA(result, static_cast<DWORD>(full.size()), full.data(), nullptr);
    if (n == 0 || n >= full.size() || full[0] == '\0')
        return;
    CDocument::SetPathName(full.data(), recent);
    if (IMvDocumentFrame* frame = Frame())
        frame->SetDocumentTitleFromPath(full.data());
}

void CMvDocument::SetModifiedFlag(BOOL modified)
{
    const int family = MV_SettingGetCurrentFamilie();
    const bool marks = family == 5 || family == 7 || family == 21 || family == 22 || family == 23;
    if (IMvDocumentFrame* frame = Frame(); frame && marks && !IsTestAuto())
        frame->SetStatusPaneText(kModifiedPane, modified ? "*" : "");
    CDocument::SetModifiedFlag(modified);
}

BOOL CMvDocument::OnNewDocument()
{
    if (!CDocument::OnNewDocument())
        return FALSE;
    if (IMvProjectFileLock* lock = Lock())
        lock->ReleaseProjectFileLock();
    SetTitle(ListLine("IDTXT_BESTANDAFHANDELING", 0, "Untitled"));
    m_nFileVersion = 0;
    m_changesDropped = false;
    m_fileStamp = {};
    m_stampedPlace.clear();
    m_stampedName.clear();
    if (IMvDocumentFrame* frame = Frame())
    {
        frame->UpdateStatusPanes(this);
        frame->SetDocumentTitleText("");
    }
    return TRUE;
}

BOOL CMvDocument::OnOpenDocument(LPCTSTR path)
{
    std::string native;
    const bool named = win32::NativePath(path ? path : "", native);
    // Not through another user's link in a shared folder, as the kernel's rule has it: said with the link.
    if (win32::RefusedLink refused; named && win32::FindRefusedLink(native, refused))
        AfxThrowMvException(0, RefusedProjectText(path, refused).c_str(), 0);
    // Only a file holds a project: a pipe or a device would be read for ever or give nothing. An empty
    // file says so, rather than that it cannot be found.
    struct stat st
    {
    };
    const bool exists = named && ::stat(native.c_str(), &st) == 0;
    if ((exists && !S_ISREG(st.st_mode)) || MV_GetFileSize(path) == 0)
    {
        const int line = exists && !S_ISREG(st.st_mode) ? 2 : 1;
        CString format =
            ListLine("IDTXT_PROJECTBESTAND_FOUT", line,
                     line == 1 ? "The file '%s' is empty: it holds no project."
                               : "'%s' is not a file (a folder, a pipe or a device): it holds no project.");
        CString message;
        message.Format("%s", static_cast<LPCTSTR>(format));
        // The format comes from the text list: fill it only when it takes the one path.
        if (format.Find("%s") >= 0 && format.Find('%') == format.Find("%s") &&
            format.Find('%', format.Find("%s") + 2) < 0)
            message = CMvTmpStr(format, win32::DisplayPath(path).c_str()).GetString();
        AfxThrowMvException(0, message, 0);
    }
    // What a save that was killed left beside the project goes now, whether or not it is saved again.
    win32::RemoveStaleTemporaries(native);
    if (g_documentInfo != nullptr)
        g_documentInfo->SetProjektDirFromFile(path);
    const BOOL wasModified = m_modifiedBeforeReading = IsModified();
    // What the file holds before it is read: another writer who changes it from now on is found at the save.
    win32::FileStamp stamp;
    win32::StampOf(native, stamp);
    // What the window shows of the open project (its list window) stays while the file is read, and goes
    // once it has been read: a file that does not open leaves the project as it was.
    BOOL read = FALSE;
    {
        struct Reading
        {
            bool& flag;
            explicit Reading(bool& f) : flag(f) { flag = true; }
            ~Reading() { flag = false; }
        } reading(m_reading);
        read = CDocument::OnOpenDocument(path);
    }
    if (!read)
    {
        // The mark in the status bar as well as the flag: the project is the one that was open.
        SetModifiedFlag(wasModified);
        KeepDroppedChanges();
        return FALSE;
    }
    if (IMvDocumentFrame* frame = Frame())
        frame->OnProjectGone();
    m_fileStamp = stamp;
    m_stampedPlace = win32::WritePlace(native);
    m_stampedName = win32::AbsolutePath(native);
    if (g_documentInfo != nullptr && g_documentInfo->IsTempFile(path))
        ::DeleteFileA(path);
    m_strReadPath = path;
    m_changesDropped = false;
    OnDocumentLoaded();
    if (IMvDocumentFrame* frame = Frame())
        frame->SetDocumentTitleFromPath(path);
    // The document hears that it is open once the opening is done: the caller gives it its path and the
    // window's title after this, and at start-up shows the window after that.
    if (CWnd* window = ShowingWindow(*this))
        window->PostMessage(kMvDocumentOpenedMessage);
    else
        OnDocumentOpened();
    return TRUE;
}

void CMvDocument::DeleteContents()
{
    CDocument::DeleteContents();
    if (IMvDocumentFrame* frame = Frame(); frame != nullptr && !m_reading)
        frame->OnProjectGone();
}

void CMvDocument::ReportSaveLoadException(LPCTSTR path, CException* e, BOOL saving, UINT)
{
    // A file that does not open is said over the project that stays: its changed mark shows its own changes
    // (also those the save question was told to drop), not the reading's.
    if (!saving && m_reading)
        SetModifiedFlag(m_modifiedBeforeReading || m_changesDropped);
    const CString shown = win32::DisplayPath(path ? path : "").c_str();
    if (IsTestAuto())
    {
        TRACE("CMvDocument::ReportSaveLoadException: Reporting file I/O exception on Save/Load on file %s, "
              "error=%ld\n",
              static_cast<LPCTSTR>(shown), CauseOf(e));
        return;
    }
    // A user exception was reported where it was raised (a page that refused its input).
    if (e != nullptr && e->IsKindOf(RUNTIME_CLASS(CUserException)))
        return;
    CString reason;
    char system[512] = {};
    auto* file = dynamic_cast<CFileException*>(e);
    const CString missing = saving ? MissingFolderOf(path ? path : "") : CString();
    std::string native;
    win32::RefusedLink refused;
    if (auto* mv = dynamic_cast<CMvException*>(e))
        reason = mv->GetMessageText();
    else if (!saving && file != nullptr && file->m_lOsError == ERROR_ACCESS_DENIED &&
             win32::NativePath(path ? path : "", native) && win32::OpenRefusedAt(native, refused))
        // Refused at a link another user made on the way after the check above: said as the check says it.
        reason = RefusedProjectText(path, refused).c_str();
    else if (!missing.IsEmpty())
        // The folder, not "the file" that the system cannot find.
        reason.Format("The folder %s does not exist.", static_cast<LPCTSTR>(missing));
    else if (const win32::WriteFailure& written = win32::LastWriteFailure();
             saving && file != nullptr && written.cause != win32::WriteFailure::None &&
             written.cause != win32::WriteFailure::System &&
             static_cast<LONG>(win32::ErrorFromErrno(written.error)) == file->m_lOsError)
    {
        // What the writer found that the system's code does not say: a folder, a socket, a link that leads
        // nowhere, a folder that cannot be written.
        std::string text = win32::WriteFailureReason(written);
        text[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(text[0])));
        reason = (text + ".").c_str();
    }
    else if (file != nullptr && file->m_lOsError > 0 &&
             FormatMessageA(FORMAT_MESSAGE_FROM_SYSTEM, nullptr, static_cast<DWORD>(file->m_lOsError), 0,
                            system, sizeof system, nullptr) != 0)
        // The system's words, not the framework's sentence that names the file again (a long path would
        // cut it before its reason).
        reason = CString(system).Trim();
    else if (e != nullptr)
    {
        char text[512] = {};
        if (e->GetErrorMessage(text, sizeof text))
            reason = text;
    }
    CString message;
    message.Format(saving ? "Failed to save document %s." : "Failed to open document %s.",
                   static_cast<LPCTSTR>(shown));
    if (!reason.IsEmpty())
        message += "\n" + reason;
    AppMessageBox(AfxGetMainWnd() ? AfxGetMainWnd()->GetSafeHwnd() : nullptr, message, nullptr,
                  MB_ICONEXCLAMATION);
}

BOOL CMvDocument::SaveModified()
{
    if (g_documentInfo != nullptr && g_documentInfo->IsKoppeling())
    {
        DoSave(g_documentInfo->GetKoppelingProjectBestand(), TRUE);
        return TRUE;
    }
    // A project opened by a shell verb asks like any other, unless the verbs run the program without a
    // user (an output verb, or a verb pending).
    const KRLIB_SHELLVERBS* verbs = KRLIB_GetShellVerbs();
    const bool silentVerb = verbs->flags[KRLIB_SHELLVERB_OPEN] == 1 &&
                            (verbs->flags[KRLIB_SHELLVERB_PENDING] != 0 || KRLIB_GetShellVerbsAnyOutput());
    if (IsTestAuto() || silentVerb)
        return TRUE;
    // A field being typed in stores its value first, into this project: the question then knows of it,
    // and it cannot reach the project that follows.
    if (CWnd* main = AfxGetMainWnd(); main != nullptr && Frame() != nullptr)
        main->SetFocus();
    if (!IsModified())
        return TRUE;
    CString name = GetPathName();
    if (name.IsEmpty())
        name = ListLine("IDTXT_BESTANDAFHANDELING", 0, "Untitled");
    CString format = ListLine("IDTXT_BESTANDAFHANDELING", 1, "Do you want to save changes in %s?");
    CString question =
        format.Find("%s") >= 0 && format.Find('%') == format.Find("%s")
            ? CMvTmpStr(format, win32::DisplayPath(static_cast<LPCTSTR>(name)).c_str()).GetString()
            : format;
    CString title = g_documentInfo ? g_documentInfo->GetAppTitle() : CString();
    switch (AppMessageBox(AfxGetMainWnd() ? AfxGetMainWnd()->GetSafeHwnd() : nullptr, question,
                          title.IsEmpty() ? nullptr : static_cast<LPCTSTR>(title), MB_YESNOCANCEL))
    {
    case IDCANCEL:
        return FALSE;
    case IDYES:
        return DoFileSave();
    default:
        // Until another project takes its place: one that does not open leaves these changes marked.
        SetModifiedFlag(FALSE);
        m_changesDropped = true;
        return TRUE;
    }
}

BOOL CMvDocument::DoSave(LPCTSTR path, BOOL replace)
{
    if (g_documentInfo == nullptr)
        return FALSE;
    CString newName = path ? path : "";
    if (g_documentInfo->IsKoppeling())
        newName = g_documentInfo->GetKoppelingProjectBestand();
    const bool library = g_documentInfo->IsBibliotheekMode();
    bool guardMoved = false;
    if (library)
        SetPathName(g_documentInfo->GetBibliotheekDir(), FALSE);
    if (newName.IsEmpty())
    {
        CDocTemplate* docTemplate = GetDocTemplate();
        if (docTemplate == nullptr)
            return FALSE;
        CString filterName, extension;
        docTemplate->GetDocString(filterName, CDocTemplate::filterName);
        docTemplate->GetDocString(extension, CDocTemplate::filterExt);
        CString proposed = GetPathName();
        const CString output = g_documentInfo->GetOutputFileName();
        if (!output.IsEmpty() && proposed.Find(output) >= 0)
            proposed = proposed.Mid(proposed.Find(output));
        if (replace && proposed.IsEmpty())
            proposed = GetProposedName();
        CString filter = filterName + "|*" + extension + "||";
        CString defaultExt = extension.Left(1) == "." ? extension.Mid(1) : extension;
        CFileDialogEx dialog(FALSE, defaultExt, proposed, 0x0028180E, filter, nullptr);
        CString folder =
            library ? g_documentInfo->GetBibliotheekDir() : g_documentInfo->GetBestaandeProjektDir();
        dialog.m_ofn.lpstrInitialDir = folder;
        if (dialog.DoModal() != IDOK)
            return FALSE;
        newName = dialog.GetPathName();
        if (!library)
        {
            IMvProjectFileLock* lock = Lock();
            if (lock && !lock->AcquireProjectFileLock(newName, TRUE))
            {
                lock->AcquireProjectFileLock(GetPathName(), FALSE);
                return FALSE;
            }
            guardMoved = lock != nullptr;
            g_documentInfo->SetProjektDirFromFile(newName);
        }
    }
    // A save that does not happen leaves the guard on the document's own file.
    auto notSaved = [&]
    {
        if (guardMoved)
            Lock()->AcquireProjectFileLock(GetPathName(), FALSE);
        return FALSE;
    };
    // Another window, user or run changed the file since this document read or saved it: a user chooses
    // (save over it, save as another file, or not at all); a run without a user does not save over it.
    if (IsChangedOnDisk(newName))
    {
        const std::string shown = win32::DisplayPath(static_cast<LPCTSTR>(newName));
        if (RunWithoutUser())
        {
            ResTekstMessageBox(nullptr, KRLIB_GetTxtLib(), "TXT_FILECHANGEDSAVEERR", MB_ICONEXCLAMATION,
                               shown.c_str());
            return notSaved();
        }
        CWnd* main = AfxGetMainWnd();
        switch (ResTekstMessageBox(main ? main->GetSafeHwnd() : nullptr, KRLIB_GetTxtLib(),
                                   "TXT_FILECHANGEDERR", MB_YESNOCANCEL | MB_ICONQUESTION, shown.c_str()))
        {
        case IDYES:
            break;
        case IDNO:
            notSaved();
            return DoSave(nullptr, replace);
        default:
            return notSaved();
        }
    }
    CommitViews();
    if (!SaveDocumentTo(path, newName))
        return notSaved();
    m_changesDropped = false;
    if (replace)
    {
        std::string native;
        m_fileStamp = win32::LastWrittenStamp();
        const bool named = win32::NativePath(newName.GetString(), native);
        m_stampedPlace = named ? win32::WritePlace(native) : std::string();
        m_stampedName = named ? win32::AbsolutePath(native) : std::string();
        SetPathName(newName, !library);
        // The save carried the guard to the new file; where it could not (a name that led to another
        // file), the file saved is guarded now.
        if (IMvProjectFileLock* lock = Lock(); lock != nullptr && !library)
            lock->AcquireProjectFileLock(newName, FALSE);
    }
    return TRUE;
}

void CMvDocument::KeepDroppedChanges()
{
    if (!m_changesDropped)
        return;
    m_changesDropped = false;
    SetModifiedFlag(TRUE);
}

BOOL CMvDocument::IsChangedOnDisk(LPCTSTR path) const
{
    std::string native;
    win32::FileStamp now;
    if (!m_fileStamp.valid || path == nullptr || !win32::NativePath(path, native))
        return FALSE;
    // The file read or saved, where it is now, and whatever the name it was read or saved by leads to now:
    // a link to it, or to a folder of its path, that another program pointed elsewhere leads to another
    // file, and that file is checked as one put in its place. Another name is another file.
    if (win32::WritePlace(native) != m_stampedPlace && win32::AbsolutePath(native) != m_stampedName)
        return FALSE;
    // What the file holds decides, not its times: another link, its mode, a rename away and back or the same
    // bytes written again change nothing of it; other bytes, or none at all, do.
    return !win32::StampOf(native, now) || !(now == m_fileStamp);
}

BOOL CMvDocument::SaveDocumentTo(LPCTSTR requestedPath, LPCTSTR newPath)
{
    const bool existed = GetFileAttributesA(newPath) != INVALID_FILE_ATTRIBUTES;
    BOOL saved = OnSaveDocument(newPath);
    if (!saved && (requestedPath == nullptr || *requestedPath == '\0') && !existed)
        ::DeleteFileA(newPath);
    return saved;
}

void CMvDocument::CommitViews()
{
    if (Frame() != nullptr)
        AfxGetMainWnd()->SetFocus();
    POSITION pos = GetFirstViewPosition();
    while (pos != nullptr)
    {
        CView* view = GetNextView(pos);
        if (auto* form = dynamic_cast<IMvCommitView*>(view))
            form->CommitControls();
        else if (view != nullptr)
            view->UpdateData(TRUE);
    }
}

CString CMvDocument::GetProjectName()
{
    return "Dit is een dummy project";
}

CString CMvDocument::GetPartName()
{
    return "Dit is een dummy project onderdeel";
}

CString CMvDocument::GetProposedName()
{
    CString name = FileNameOf(GetPathName());
    if (!name.IsEmpty())
    {
        const int dot = name.ReverseFind('.');
        return dot > 0 ? name.Left(dot) : name;
    }
    // What a file name cannot hold becomes "_"; blanks and dots at the ends go.
    name = GetProjectName();
    for (int i = 0; i < name.GetLength(); ++i)
        if (static_cast<unsigned char>(name[i]) < 32 || std::strchr("\\/:*?\"<>|", name[i]) != nullptr)
            name.SetAt(i, '_');
    name.Trim(" .");
    return name.IsEmpty() ? ListLine("IDTXT_BESTANDAFHANDELING", 0, "Untitled") : name;
}

CString CMvDocument::RestoreOriginalLocation(LPCTSTR path)
{
    CString given = path ? path : "";
    if (IsTestAuto() || KRLIB_GetShellVerbs()->flags[KRLIB_SHELLVERB_PENDING] != 0 ||
        g_documentInfo == nullptr || !g_documentInfo->IsTempFile(given))
        return given;
    CString original = CMvApplicationInfo::GetOrigineleLocatie(GetProgramXmlFile());
    if (original.IsEmpty())
        original = g_documentInfo->GetDefaultDocName();
    g_documentInfo->SetProjektDirFromFile(original);
    SetPathName(original, FALSE);
    SetTitle(original);
    return original;
}
