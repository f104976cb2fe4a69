// The file open and save dialogs on Qt's own (non-native) file dialog, and CFileDialog.
#include "wndimpl.h"

#include <mfc/afxqt.h>

#include <mfc/afxdlgs.h>
#include <mfc/afxdocview.h>
#include <win32/errors.h>
#include <win32/paths.h>

#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <cstring>
#include <sys/stat.h>

namespace
{
DWORD g_commDlgError = 0;
afx::FileDialogScript* g_script = nullptr;

// The program's form of a path that the dialog gives, from its bytes as the file system has them (those of
// the folder and name it was given where Qt could not hold them).
CString InsideOf(const QString& path, const std::vector<std::string>& given)
{
    return win32::InsidePath(afx::NativePathOf(path, given)).c_str();
}

// The folder (native path) the dialog starts in: the initial folder, or the nearest one above it that Qt
// can show (it would start in the current folder); empty without an initial folder.
std::string StartFolder(LPOPENFILENAMEA ofn)
{
    if (ofn->lpstrInitialDir == nullptr || *ofn->lpstrInitialDir == '\0')
        return {};
    return afx::FolderQtCanShow(win32::NativePath(ofn->lpstrInitialDir));
}

// The native paths the dialog starts from: its folder, and the proposed file in it (or where the proposal
// names its own folder).
std::vector<std::string> GivenPaths(LPOPENFILENAMEA ofn, const CString& proposed, const CString& nameOnly)
{
    std::vector<std::string> given;
    const std::string name = win32::NativeName(nameOnly.GetString());
    if (const std::string folder = StartFolder(ofn); !folder.empty())
    {
        given.push_back(folder);
        if (!name.empty())
            given.push_back(folder + "/" + name);
    }
    if (proposed.Find('\\') >= 0)
        given.push_back(win32::NativePath(proposed.GetString()));
    return given;
}

// "Text files (*.txt)" and "*.txt;*.text" pairs of a NUL-separated filter list.
std::vector<std::pair<CString, CString>> Filters(LPCSTR list)
{
    std::vector<std::pair<CString, CString>> out;
    if (!list)
        return out;
    const char* p = list;
    while (*p)
    {
        CString name = p;
        p += std::strlen(p) + 1;
        if (!*p)
            break;
        CString pattern = p;
        p += std::strlen(p) + 1;
        out.emplace_back(name, pattern);
    }
    return out;
}

QString QtFilter(const std::pair<CString, CString>& f)
{
    QString patterns = afx::ToQt(f.second);
    patterns.replace(QLatin1Char(';'), QLatin1Char(' '));
    QString name = afx::ToQt(f.first);
    // Qt shows the patterns in brackets itself when the name has none.
    if (name.contains(QLatin1Char('(')))
        name = name.left(name.indexOf(QLatin1Char('('))).trimmed();
    return name + QStringLiteral(" (") + patterns + QLatin1Char(')');
}

bool BadNameCharacter(const CString& name)
{
    return name.FindOneOf("<>:\"|?*/") >= 0;
}

// A saved file is of the dialog's type: its extension is added unless the name already ends in it (in any
// case), also to a name that has a dot of its own ("Beam B1.2", "beam.v2").
bool EndsInExtension(const QString& name, const QString& extension)
{
    return name.endsWith(QLatin1Char('.') + extension, Qt::CaseInsensitive);
}

QString WithExtension(const QString& name, const QString& extension)
{
    if (extension.isEmpty() || name.isEmpty() || EndsInExtension(name, extension))
        return name;
    return (name.endsWith(QLatin1Char('.')) ? name.chopped(1) : name) + QLatin1Char('.') + extension;
}

// The same for the chosen path in the program's form, whose bytes stay as they are.
CString WithExtension(const CString& path, LPCSTR extension)
{
    if (extension == nullptr || *extension == '\0' || path.IsEmpty())
        return path;
    const CString ending = CString(".") + extension;
    if (path.GetLength() >= ending.GetLength() && path.Right(ending.GetLength()).CompareNoCase(ending) == 0)
        return path;
    return (path.Right(1) == "." ? path.Left(path.GetLength() - 1) : path) + ending;
}

// A file in a folder that does not exist is refused where the caller asks for an existing path
// (OFN_PATHMUSTEXIST), as the system's dialog refuses it: a box names the folder, and the dialog stays open.
// True when refused.
bool RefusedForMissingFolder(LPOPENFILENAMEA ofn, bool open, const std::string& nativeFile)
{
    if (!(ofn->Flags & OFN_PATHMUSTEXIST))
        return false;
    const size_t slash = nativeFile.rfind('/');
    if (slash == std::string::npos || slash == 0)
        return false;
    const std::string folder = nativeFile.substr(0, slash);
    struct stat st
    {
    };
    if (::stat(folder.c_str(), &st) == 0 && S_ISDIR(st.st_mode))
        return false;
    CString text;
    text.Format("The folder %s does not exist.\nCheck the name and try again.",
                win32::DisplayPath(win32::InsidePath(folder)).c_str());
    const CString caption = ofn->lpstrTitle && *ofn->lpstrTitle ? CString(ofn->lpstrTitle)
                            : open                              ? CString("Open")
                                                                : CString("Save As");
    ::MessageBoxA(ofn->hwndOwner, text, caption, MB_OK | MB_ICONEXCLAMATION);
    return true;
}

class HookedDialog : public QFileDialog
{
public:
    HookedDialog(QWidget* parent, CFileDialog* owner, LPOPENFILENAMEA ofn,
                 const std::vector<std::string>& given)
        : QFileDialog(parent), owner(owner), ofn(ofn), given(given)
    {
    }
    CFileDialog* owner;
    LPOPENFILENAMEA ofn;
    std::vector<std::string> given;

    QLineEdit* NameEdit() const { return findChild<QLineEdit*>(QStringLiteral("fileNameEdit")); }

    void accept() override
    {
        // The extension before Qt looks at the name: the question whether to replace a file is asked of the
        // file that will be written.
        if (QLineEdit* e = NameEdit(); e && acceptMode() == AcceptSave && !defaultSuffix().isEmpty() &&
                                       !QFileInfo(directory().absoluteFilePath(e->text())).isDir())
            e->setText(WithExtension(e->text(), defaultSuffix()));
        if (!owner)
        {
            AcceptUnlessRefused();
            return;
        }
        if (QLineEdit* e = NameEdit())
            owner->m_typedText = afx::FromQt(e->text());
        owner->m_endResult = 0;
        if (owner->OnOkPressed())
        {
            if (owner->m_endResult == IDOK)
                done(QDialog::Accepted);
            else if (owner->m_endResult == IDCANCEL)
                done(QDialog::Rejected);
            return;
        }
        if (owner->OnFileNameOK())
            return;
        AcceptUnlessRefused();
    }

private:
    void AcceptUnlessRefused()
    {
        if (QLineEdit* e = NameEdit();
            e && !e->text().isEmpty() &&
            RefusedForMissingFolder(ofn, acceptMode() == AcceptOpen,
                                    afx::NativePathOf(directory().absoluteFilePath(e->text()), given)))
            return;
        QFileDialog::accept();
    }
};

QWidget* ControlWidget(QFileDialog* d, int id)
{
    switch (id)
    {
    case edt1:
    case cmb13:
        return d->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    case stc3:
        return d->findChild<QLabel*>(QStringLiteral("fileNameLabel"));
    case cmb1:
        return d->findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
    case stc2:
        return d->findChild<QLabel*>(QStringLiteral("fileTypeLabel"));
    case IDOK:
    case IDCANCEL:
        if (auto* box = d->findChild<QDialogButtonBox*>(QStringLiteral("buttonBox")))
            return box->button(id == IDOK
                                   ? (d->acceptMode() == QFileDialog::AcceptOpen ? QDialogButtonBox::Open
                                                                                 : QDialogButtonBox::Save)
                                   : QDialogButtonBox::Cancel);
        return nullptr;
    default:
        return nullptr;
    }
}

// The scripted answers of a test in place of the dialog: false when the dialog ends without a name.
bool AnswerFromScript(LPOPENFILENAMEA ofn, bool open, CFileDialog* hook, CString& chosen)
{
    if (hook)
    {
        hook->m_currentFolder = ofn->lpstrInitialDir ? ofn->lpstrInitialDir : "";
        hook->OnInitDone();
    }
    for (;;)
    {
        if (g_script->m_answers.empty())
            return false;
        afx::FileDialogScript::Answer a = g_script->m_answers.front();
        g_script->m_answers.pop_front();
        if (!a.ok)
        {
            g_commDlgError = a.error;
            return false;
        }
        if (!hook)
        {
            if (RefusedForMissingFolder(ofn, open, win32::NativePath(a.path.GetString())))
                continue;
            chosen = a.path;
            return true;
        }
        // The hooked dialog sees the text typed and its OK button; it may stay open.
        hook->m_typedText = a.path;
        hook->m_endResult = 0;
        if (hook->OnOkPressed())
        {
            if (hook->m_endResult == IDOK)
            {
                chosen = hook->m_endPath;
                return true;
            }
            if (hook->m_endResult == IDCANCEL)
                return false;
            continue;
        }
        if (hook->OnFileNameOK() || RefusedForMissingFolder(ofn, open, win32::NativePath(a.path.GetString())))
            continue;
        chosen = a.path;
        return true;
    }
}

// The dialog as the caller's record asks for it: mode, title, filters, extension, folder and name.
void SetUpDialog(QFileDialog& d, LPOPENFILENAMEA ofn, bool open, const QStringList& filters,
                 const CString& nameOnly)
{
    d.setOption(QFileDialog::DontUseNativeDialog, true);
    d.setAcceptMode(open ? QFileDialog::AcceptOpen : QFileDialog::AcceptSave);
    d.setFileMode(open && (ofn->Flags & OFN_FILEMUSTEXIST) ? QFileDialog::ExistingFile
                                                           : QFileDialog::AnyFile);
    if (!(ofn->Flags & OFN_OVERWRITEPROMPT))
        d.setOption(QFileDialog::DontConfirmOverwrite, true);
    if (ofn->lpstrTitle)
        d.setWindowTitle(afx::ToQt(ofn->lpstrTitle));
    if (!filters.isEmpty())
    {
        d.setNameFilters(filters);
        int index = ofn->nFilterIndex > 0 ? static_cast<int>(ofn->nFilterIndex) - 1 : 0;
        if (index < filters.size())
            d.selectNameFilter(filters[index]);
    }
    if (ofn->lpstrDefExt)
        d.setDefaultSuffix(afx::ToQt(ofn->lpstrDefExt));
    if (const std::string folder = StartFolder(ofn); !folder.empty())
        d.setDirectory(afx::QtPathOf(folder));
    if (!nameOnly.IsEmpty())
        d.selectFile(afx::QtPathOf(win32::NativeName(nameOnly.GetString())));
}

// The hooked CFileDialog follows the folder, the file type and the name while the dialog runs.
void ConnectHook(QFileDialog& d, CFileDialog* hook, const std::vector<std::string>& given)
{
    hook->m_runningDialog = &d;
    hook->m_currentFolder = InsideOf(d.directory().absolutePath(), given);
    QObject::connect(&d, &QFileDialog::directoryEntered, &d,
                     [hook, given](const QString& dir)
                     {
                         hook->m_currentFolder = InsideOf(dir, given);
                         hook->OnFolderChange();
                     });
    QObject::connect(&d, &QFileDialog::filterSelected, &d, [hook](const QString&) { hook->OnTypeChange(); });
    QObject::connect(&d, &QFileDialog::currentChanged, &d,
                     [hook](const QString&) { hook->OnFileNameChange(); });
    hook->OnInitDone();
}

// The file an accepted dialog chose; false when it chose none.
bool SelectedFile(const QFileDialog& d, const std::vector<std::string>& given, CString& chosen)
{
    const QStringList files = d.selectedFiles();
    if (files.isEmpty())
        return false;
    chosen = InsideOf(files.first(), given);
    // Qt reads a '"' in the name field as the quotes around several names: a name that holds one is taken
    // as it was typed.
    const auto* edit = d.findChild<QLineEdit*>("fileNameEdit");
    if (edit != nullptr && edit->text().contains(u'"') && d.fileMode() != QFileDialog::ExistingFiles)
    {
        const QString typed = edit->text();
        QString path = typed.startsWith(u'/') ? typed : d.directory().absoluteFilePath(typed);
        chosen = InsideOf(WithExtension(path, d.defaultSuffix()), given);
    }
    return true;
}

// The dialog on the screen: false when it ends without a name.
bool AnswerOnScreen(LPOPENFILENAMEA ofn, bool open, const std::vector<std::pair<CString, CString>>& filters,
                    CFileDialog* hook, const CString& proposed, const CString& nameOnly, CString& chosen)
{
    const std::vector<std::string> given = GivenPaths(ofn, proposed, nameOnly);
    afx::EnsureApplication();
    QWidget* parent = nullptr;
    if (QWidget* w = afx::WidgetOf(ofn->hwndOwner))
        parent = w->window();
    HookedDialog d(parent, hook, ofn, given);
    QStringList names;
    for (const auto& f : filters)
        names << QtFilter(f);
    SetUpDialog(d, ofn, open, names, nameOnly);
    if (hook)
        ConnectHook(d, hook, given);
    const int result = d.exec();
    if (hook)
        hook->m_runningDialog = nullptr;
    if (result != QDialog::Accepted)
        return false;
    if (hook && hook->m_endResult == IDOK)
        chosen = hook->m_endPath;
    else if (!SelectedFile(d, given, chosen))
        return false;
    for (int i = 0; i < names.size(); ++i)
        if (names[i] == d.selectedNameFilter())
            ofn->nFilterIndex = static_cast<DWORD>(i + 1);
    return true;
}

// The chosen path into the caller's record: the path, where its name and extension begin, its title.
BOOL HandOut(LPOPENFILENAMEA ofn, const CString& chosen)
{
    if (static_cast<DWORD>(chosen.GetLength()) + 1 > ofn->nMaxFile)
    {
        g_commDlgError = FNERR_BUFFERTOOSMALL;
        return FALSE;
    }
    std::memcpy(ofn->lpstrFile, chosen.GetString(), static_cast<size_t>(chosen.GetLength()) + 1);
    int slash = chosen.ReverseFind('\\');
    ofn->nFileOffset = static_cast<WORD>(slash + 1);
    int dot = chosen.ReverseFind('.');
    ofn->nFileExtension = static_cast<WORD>(dot > slash ? dot + 1 : chosen.GetLength());
    if (ofn->lpstrFileTitle && ofn->nMaxFileTitle > 0)
    {
        CString title = chosen.Mid(slash + 1);
        std::snprintf(ofn->lpstrFileTitle, ofn->nMaxFileTitle, "%s", title.GetString());
    }
    return TRUE;
}

BOOL RunFileDialog(LPOPENFILENAMEA ofn, bool open)
{
    g_commDlgError = 0;
    if (!ofn || !ofn->lpstrFile || ofn->nMaxFile == 0)
    {
        g_commDlgError = CDERR_INITIALIZATION;
        return FALSE;
    }
    CString proposed = ofn->lpstrFile;
    CString nameOnly = proposed;
    if (int slash = proposed.ReverseFind('\\'); slash >= 0)
        nameOnly = proposed.Mid(slash + 1);
    const auto filters = Filters(ofn->lpstrFilter);
    auto* hook = (ofn->Flags & OFN_ENABLEHOOK) ? static_cast<CFileDialog*>(ofn->lpfnHook) : nullptr;
    if (g_script)
        g_script->m_shown.push_back(afx::FileDialogScript::Shown{
            open, ofn->lpstrTitle ? ofn->lpstrTitle : "", ofn->lpstrInitialDir ? ofn->lpstrInitialDir : "",
            proposed, ofn->Flags, filters});
    if (BadNameCharacter(nameOnly))
    {
        g_commDlgError = FNERR_INVALIDFILENAME;
        return FALSE;
    }
    CString chosen;
    const bool answered = g_script ? AnswerFromScript(ofn, open, hook, chosen)
                                   : AnswerOnScreen(ofn, open, filters, hook, proposed, nameOnly, chosen);
    if (answered && !open)
        chosen = WithExtension(chosen, ofn->lpstrDefExt);
    return answered ? HandOut(ofn, chosen) : FALSE;
}
} // namespace

BOOL GetOpenFileNameA(LPOPENFILENAMEA ofn)
{
    return RunFileDialog(ofn, true);
}

BOOL GetSaveFileNameA(LPOPENFILENAMEA ofn)
{
    return RunFileDialog(ofn, false);
}

DWORD CommDlgExtendedError()
{
    return g_commDlgError;
}

namespace afx
{
FileDialogScript::FileDialogScript() : m_previous(g_script)
{
    g_script = this;
}

FileDialogScript::~FileDialogScript()
{
    g_script = m_previous;
}

FileDialogScript* CurrentFileDialogScript()
{
    return g_script;
}
} // namespace afx

IMPLEMENT_DYNAMIC(CCommonDialog, CDialog)
IMPLEMENT_DYNAMIC(CFileDialog, CCommonDialog)

CFileDialog::CFileDialog(BOOL openFileDialog, LPCTSTR defExt, LPCTSTR fileName, DWORD flags, LPCTSTR filter,
                         CWnd* parent, DWORD, BOOL)
    : CCommonDialog(parent), m_bOpenFileDialog(openFileDialog)
{
    m_ofn.lStructSize = sizeof(OPENFILENAMEA);
    m_ofn.lpstrFile = m_szFileName;
    m_ofn.nMaxFile = sizeof m_szFileName;
    m_ofn.lpstrFileTitle = m_szFileTitle;
    m_ofn.nMaxFileTitle = sizeof m_szFileTitle;
    m_ofn.Flags = flags | OFN_ENABLEHOOK | OFN_EXPLORER;
    m_ofn.lpstrDefExt = defExt;
    if (fileName)
        std::snprintf(m_szFileName, sizeof m_szFileName, "%s", fileName);
    if (filter)
    {
        // "a|b|c|d||" becomes "a\0b\0c\0d\0\0".
        for (const char* p = filter; *p; ++p)
            m_strFilter += *p == '|' ? '\0' : *p;
        m_strFilter += '\0';
        m_ofn.lpstrFilter = m_strFilter.GetString();
    }
}

CFileDialog::~CFileDialog() = default;

INT_PTR CFileDialog::DoModal()
{
    CWnd* owner = m_pParentWnd ? m_pParentWnd : AfxGetMainWnd();
    m_ofn.hwndOwner = owner ? owner->m_hWnd : nullptr;
    if (m_ofn.Flags & OFN_ENABLEHOOK)
        m_ofn.lpfnHook = this;
    BOOL ok = m_bOpenFileDialog ? GetOpenFileNameA(&m_ofn) : GetSaveFileNameA(&m_ofn);
    return ok ? IDOK : IDCANCEL;
}

CString CFileDialog::GetPathName() const
{
    return m_ofn.lpstrFile ? CString(m_ofn.lpstrFile) : CString();
}

CString CFileDialog::GetFileName() const
{
    CString p = GetPathName();
    int slash = p.ReverseFind('\\');
    return p.Mid(slash + 1);
}

CString CFileDialog::GetFileExt() const
{
    CString n = GetFileName();
    int dot = n.ReverseFind('.');
    return dot >= 0 ? n.Mid(dot + 1) : CString();
}

CString CFileDialog::GetFileTitle() const
{
    CString n = GetFileName();
    int dot = n.ReverseFind('.');
    return dot >= 0 ? n.Left(dot) : n;
}

CString CFileDialog::GetFolderPath() const
{
    if (m_runningDialog)
        return m_currentFolder;
    CString p = GetPathName();
    int slash = p.ReverseFind('\\');
    return slash >= 0 ? p.Left(slash) : CString();
}

void CFileDialog::SetControlText(int id, LPCSTR text)
{
    m_controlTexts.emplace_back(id, text ? text : "");
    auto* d = static_cast<QFileDialog*>(m_runningDialog);
    if (!d)
        return;
    QString t = afx::ToQt(text ? text : "");
    switch (id)
    {
    case IDOK:
        d->setLabelText(QFileDialog::Accept, t);
        break;
    case IDCANCEL:
        d->setLabelText(QFileDialog::Reject, t);
        break;
    case stc3:
        d->setLabelText(QFileDialog::FileName, t);
        break;
    case stc2:
        d->setLabelText(QFileDialog::FileType, t);
        break;
    default:
        if (auto* e = qobject_cast<QLineEdit*>(ControlWidget(d, id)))
            e->setText(t);
        break;
    }
}

void CFileDialog::HideControl(int id)
{
    m_hiddenControls.push_back(id);
    if (auto* d = static_cast<QFileDialog*>(m_runningDialog))
        if (QWidget* w = ControlWidget(d, id))
            w->hide();
}

void CFileDialog::EndFileDialog(int result, LPCSTR path)
{
    m_endResult = result;
    m_endPath = path ? path : "";
}

BOOL CFileDialog::OnFileNameOK()
{
    return FALSE;
}

void CFileDialog::OnInitDone() {}
void CFileDialog::OnFileNameChange() {}
void CFileDialog::OnFolderChange() {}
void CFileDialog::OnTypeChange() {}
