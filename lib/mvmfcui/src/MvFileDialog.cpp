// The file, folder and output-file dialogs.
#include <mvmfc/MvFileDialog.h>

#include <mfc/afxdocview.h>

#include "uiutil.h"

#include <krlib/krlib.h>
#include <krlib/texts.h>
#include <mvmfc/CPPath.h>
#include <mvmfc/MvApplicationInfo.h>
#include <mvmfc/MvCommDlgError.h>
#include <mvmfc/MvDocument.h>
#include <mvmfc/MvMsgBox.h>
#include <mvmfc/MvWinApp.h>
#include <win32/files.h>
#include <win32/paths.h>

namespace
{
CMvApplicationInfo* g_dialogInfo = nullptr;

// The file-name part of a name, with the characters a file name cannot hold turned into underscores.
CString CleanFileName(const CString& name)
{
    CString clean = name.Mid(name.ReverseFind('\\') + 1);
    for (int i = 0; i < clean.GetLength(); ++i)
        if (CString("/<>:\"?*|").Find(clean[i]) >= 0)
            clean.SetAt(i, '_');
    return clean;
}

bool FolderExists(const CString& path)
{
    DWORD attributes = GetFileAttributesA(path);
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
}

// Whether a file name (the part after the folder) has a name before its extension: ".vlb", "..vlb" and
// " .vlb" have none.
bool HasStem(const CString& path, LPCTSTR extension)
{
    CString name = path.Mid(path.ReverseFind('\\') + 1);
    const CString ending = CString(".") + (extension ? extension : "");
    if (extension != nullptr && *extension != '\0' && name.GetLength() >= ending.GetLength() &&
        name.Right(ending.GetLength()).CompareNoCase(ending) == 0)
        name = name.Left(name.GetLength() - ending.GetLength());
    return !name.Trim(" .").IsEmpty();
}

CString ListLine(const char* list, int line)
{
    char text[256];
    GetResTekst(KRLIB_GetTxtLib(), list, line, text, sizeof text);
    return text;
}
} // namespace

// ---- CFileDialogEx ----

IMPLEMENT_DYNAMIC(CFileDialogEx, CFileDialog)

CFileDialogEx::CFileDialogEx(BOOL openFileDialog, LPCTSTR defExt, LPCTSTR fileName, DWORD flags,
                             LPCTSTR filter, CWnd* parent)
    : CFileDialog(openFileDialog, defExt, fileName, flags, filter, parent)
{
}

void CFileDialogEx::SetApplicationInfo(CMvApplicationInfo* info)
{
    g_dialogInfo = info;
}

CMvApplicationInfo* CFileDialogEx::GetApplicationInfo()
{
    return g_dialogInfo;
}

INT_PTR CFileDialogEx::DoModal()
{
    // The proposed name: its file-name part, cleaned; the folder comes from the initial directory only.
    CString name = CleanFileName(m_szFileName);
    std::memset(m_szFileName, 0, sizeof m_szFileName);
    std::snprintf(m_szFileName, sizeof m_szFileName, "%s", name.GetString());

    HWND focus = ::GetFocus();
    CWnd* owner = m_pParentWnd ? m_pParentWnd->GetTopLevelParent() : AfxGetMainWnd();
    if (m_pParentWnd && !owner)
        owner = m_pParentWnd;
    const bool disabled = owner && owner->m_hWnd && owner->IsWindowEnabled();
    if (disabled)
        owner->EnableWindow(FALSE);

    const std::string proposed = m_szFileName;
    BOOL chosen = FALSE;
    for (;;)
    {
        m_ofnEx = m_ofn;
        m_ofnEx.hwndOwner = owner ? owner->m_hWnd : nullptr;
        // Only a dialog that customises the system's dialog keeps its hook.
        if (IsKindOf(RUNTIME_CLASS(CMvSelectFolderDialog)))
            m_ofnEx.lpfnHook = this;
        else
            m_ofnEx.Flags &= ~OFN_ENABLEHOOK;
        chosen = m_bOpenFileDialog ? GetOpenFileNameA(&m_ofnEx) : GetSaveFileNameA(&m_ofnEx);
        if (DWORD error = CommDlgExtendedError())
        {
            if (error == FNERR_INVALIDFILENAME)
                ResTekstMessageBox(GetSafeHwnd(), KRLIB_GetTxtLib(), "CMFILENAMEERR", MB_ICONEXCLAMATION,
                                   win32::DisplayPath(m_szFileName).c_str());
            else
                ResTekstMessageBox(GetSafeHwnd(), KRLIB_GetTxtLib(), "COMMDLGERR", MB_ICONEXCLAMATION,
                                   static_cast<long>(error), CommDlgErrorText(error).GetString());
            chosen = FALSE;
        }
        // A file saved under its extension alone (".vlb") would be hidden, and no open dialog lists it: the
        // name is refused and the dialog asks again.
        if (!chosen || m_bOpenFileDialog || HasStem(m_ofnEx.lpstrFile, m_ofn.lpstrDefExt))
            break;
        const CString name = CString(m_ofnEx.lpstrFile).Mid(CString(m_ofnEx.lpstrFile).ReverseFind('\\') + 1);
        ResTekstMessageBox(GetSafeHwnd(), KRLIB_GetTxtLib(), "CMFILENAMEERR", MB_ICONEXCLAMATION,
                           win32::DisplayPath(name.GetString()).c_str());
        std::snprintf(m_szFileName, sizeof m_szFileName, "%s", proposed.c_str());
    }
    m_ofn = m_ofnEx;
    if (disabled && ::IsWindow(owner->m_hWnd))
        owner->EnableWindow(TRUE);
    if (focus && ::IsWindow(focus))
        ::SetFocus(focus);
    return chosen ? IDOK : IDCANCEL;
}

// ---- CMvSelectFolderDialog ----

IMPLEMENT_DYNAMIC(CMvSelectFolderDialog, CFileDialogEx)

CMvSelectFolderDialog::CMvSelectFolderDialog(BOOL showFileTypes, LPCTSTR initialFolder, DWORD flags,
                                             LPCTSTR filter, CWnd* parent)
    : CFileDialogEx(TRUE, nullptr, showFileTypes && filter ? nullptr : "*.*", flags, filter, parent),
      m_bShowFileTypes(showFileTypes)
{
    if (initialFolder && *initialFolder)
    {
        m_strInitialFolder = initialFolder;
        m_ofn.lpstrInitialDir = m_strInitialFolder.GetString();
    }
    m_ofn.lpstrTitle = m_strTitle.GetString();
}

void CMvSelectFolderDialog::OnInitDone()
{
    SetControlText(IDOK, "Select");
    // The file-name field shows the folder; the label in front of it says so.
    SetControlText(edt1, m_strInitialFolder.IsEmpty() ? GetCurrentFolder() : m_strInitialFolder);
    SetControlText(stc3, mvmfc::RctLine("IDTXT_BESTANDAFHANDELING", 4));
    if (!(m_bShowFileTypes && !m_strFilter.IsEmpty()))
    {
        HideControl(cmb1);
        HideControl(stc2);
    }
}

void CMvSelectFolderDialog::OnFolderChange()
{
    SetControlText(edt1, GetCurrentFolder());
}

BOOL CMvSelectFolderDialog::OnOkPressed()
{
    CString path = GetTypedText();
    path.Trim();
    if (path.IsEmpty())
        path = GetCurrentFolder();
    if (path.Mid(2).Find("\\\\") >= 0)
    {
        MvMessageBoxAfx(mvmfc::RctLine("IDTXT_BESTANDAFHANDELING", 3), MB_ICONERROR, 0);
        return TRUE;
    }
    if (path.GetLength() > 0 && path[path.GetLength() - 1] == '\\')
        path = path.Left(path.GetLength() - 1);
    if (!FolderExists(path))
    {
        const CString shown = win32::DisplayPath(path.GetString()).c_str();
        CString question = shown + "\n\nThis path does not exist. Do you want to create it?";
        if (MvMessageBoxAfx(question, MB_YESNO | MB_ICONQUESTION, 0) == IDYES)
        {
            MvCreateDirectories(path + "\\");
            if (!FolderExists(path))
            {
                MvMessageBoxAfx("Could not create folder:\n" + shown, MB_ICONERROR, 0);
                return TRUE;
            }
        }
    }
    m_strFolder = path + "\\";
    EndFileDialog(IDOK, m_strFolder);
    return TRUE;
}

// ---- output-file dialogs ----

namespace
{
// The name of the current project as the dialogs propose it, empty without one.
CString CurrentProposedName()
{
    auto* app = dynamic_cast<CMvWinApp*>(AfxGetApp());
    auto* document = app ? dynamic_cast<CMvDocument*>(app->GetDocument()) : nullptr;
    return document ? document->GetProposedName() : CString();
}

// The output file name as the output dialogs propose it, without folder; a project not saved yet is
// proposed under its own name.
CString OutputName(const char* extension)
{
    CString name = g_dialogInfo ? g_dialogInfo->GetOutputFileName() : CString();
    if (name.IsEmpty())
    {
        const CString proposed = CurrentProposedName();
        return proposed.IsEmpty() || extension == nullptr ? proposed : proposed + "." + extension;
    }
    if (extension)
        name = MvReplaceExtension(name, extension);
    else
    {
        name = name.Mid(name.ReverseFind('\\') + 1);
        int dot = name.ReverseFind('.');
        if (dot >= 0)
            name = name.Left(dot);
    }
    return name.Mid(name.ReverseFind('\\') + 1);
}

// The dialog's title (read once per process and kept), filter line, project folder.
CString g_rtfTitle, g_dxfTitle, g_txtTitle;
} // namespace

void CFileDialogEx::PresetOutput(CString& title, int titleLine)
{
    if (title.IsEmpty())
        title = ListLine("IDTXT_AFDRUKKEN", titleLine);
    m_ofn.lpstrTitle = title.GetString();
    m_strInitialDir = g_dialogInfo ? g_dialogInfo->GetBestaandeProjektDir() : CString();
    m_ofn.lpstrInitialDir = m_strInitialDir.IsEmpty() ? nullptr : m_strInitialDir.GetString();
}

CString CFileDialogEx::ProposedOutputFile(const char* extension)
{
    if (g_dialogInfo == nullptr)
        return CString();
    const CString file = g_dialogInfo->GetOutputFileName();
    if (!file.IsEmpty())
        return MvReplaceExtension(file, extension);
    const CString name = CurrentProposedName();
    return name.IsEmpty() ? CString() : g_dialogInfo->GetBestaandeProjektDir() + name + "." + extension;
}

IMPLEMENT_DYNAMIC(CRtfDialog, CFileDialogEx)
IMPLEMENT_DYNAMIC(CDxfDialog, CFileDialogEx)
IMPLEMENT_DYNAMIC(CTxtDialog, CFileDialogEx)

CRtfDialog::CRtfDialog(BOOL openFileDialog, DWORD flags, CWnd* parent)
    : CFileDialogEx(openFileDialog, "rtf", OutputName(nullptr), flags | OFN_EXPLORER,
                    ListLine("FRMLIB_FILE_DIVERSEN", 1), parent)
{
    PresetOutput(g_rtfTitle, 0);
}

CDxfDialog::CDxfDialog(BOOL openFileDialog, DWORD flags, CWnd* parent)
    : CFileDialogEx(openFileDialog, "dxf", OutputName("dxf"), flags | OFN_EXPLORER,
                    ListLine("FRMLIB_FILE_DIVERSEN", 3), parent)
{
    PresetOutput(g_dxfTitle, 1);
}

CTxtDialog::CTxtDialog(BOOL openFileDialog, DWORD flags, CWnd* parent)
    : CFileDialogEx(openFileDialog, "txt", OutputName("txt"), flags | OFN_EXPLORER,
                    ListLine("FRMLIB_FILE_DIVERSEN", 0), parent)
{
    PresetOutput(g_txtTitle, 2);
}
