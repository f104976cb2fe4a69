// The common dialogs: the file open and save dialog (GetOpenFileNameA, GetSaveFileNameA on Qt's file
// dialog) and CFileDialog. Paths cross the boundary here: the dialog shows native paths and hands back
// the program's Windows-shaped paths (drive Z: for the Linux root).
#pragma once

#include <deque>
#include <mfc/afxdialog.h>
#include <string>
#include <vector>

// OPENFILENAME flags
#define OFN_READONLY 0x00000001u
#define OFN_OVERWRITEPROMPT 0x00000002u
#define OFN_HIDEREADONLY 0x00000004u
#define OFN_NOCHANGEDIR 0x00000008u
#define OFN_SHOWHELP 0x00000010u
#define OFN_ENABLEHOOK 0x00000020u
#define OFN_ENABLETEMPLATE 0x00000040u
#define OFN_NOVALIDATE 0x00000100u
#define OFN_ALLOWMULTISELECT 0x00000200u
#define OFN_EXTENSIONDIFFERENT 0x00000400u
#define OFN_PATHMUSTEXIST 0x00000800u
#define OFN_FILEMUSTEXIST 0x00001000u
#define OFN_CREATEPROMPT 0x00002000u
#define OFN_NOREADONLYRETURN 0x00008000u
#define OFN_NOTESTFILECREATE 0x00010000u
#define OFN_EXPLORER 0x00080000u
#define OFN_NODEREFERENCELINKS 0x00100000u
#define OFN_LONGNAMES 0x00200000u
#define OFN_ENABLESIZING 0x00800000u

// CommDlgExtendedError codes
#define CDERR_DIALOGFAILURE 0xFFFFu
#define CDERR_GENERALCODES 0x0000u
#define CDERR_STRUCTSIZE 0x0001u
#define CDERR_INITIALIZATION 0x0002u
#define CDERR_NOTEMPLATE 0x0003u
#define CDERR_NOHINSTANCE 0x0004u
#define CDERR_LOADSTRFAILURE 0x0005u
#define CDERR_FINDRESFAILURE 0x0006u
#define CDERR_LOADRESFAILURE 0x0007u
#define CDERR_LOCKRESFAILURE 0x0008u
#define CDERR_MEMALLOCFAILURE 0x0009u
#define CDERR_MEMLOCKFAILURE 0x000Au
#define CDERR_NOHOOK 0x000Bu
#define CDERR_REGISTERMSGFAIL 0x000Cu
#define FNERR_FILENAMECODES 0x3000u
#define FNERR_SUBCLASSFAILURE 0x3001u
#define FNERR_INVALIDFILENAME 0x3002u
#define FNERR_BUFFERTOOSMALL 0x3003u

// Control ids of the standard file dialog (for SetControlText and HideControl).
#define stc2 0x0441
#define stc3 0x0442
#define edt1 0x0480
#define cmb1 0x0470
#define cmb13 0x047c
#define lst1 0x0460

class CFileDialog;

struct OPENFILENAMEA
{
    DWORD lStructSize;
    HWND hwndOwner;
    HINSTANCE hInstance;
    LPCSTR lpstrFilter; // pairs of description and pattern, each ending in NUL, the list in NUL NUL
    LPSTR lpstrCustomFilter;
    DWORD nMaxCustFilter;
    DWORD nFilterIndex; // 1-based
    LPSTR lpstrFile;    // in: the proposed name; out: the chosen path
    DWORD nMaxFile;
    LPSTR lpstrFileTitle;
    DWORD nMaxFileTitle;
    LPCSTR lpstrInitialDir;
    LPCSTR lpstrTitle;
    DWORD Flags;
    WORD nFileOffset;
    WORD nFileExtension;
    LPCSTR lpstrDefExt;
    LPARAM lCustData;
    void* lpfnHook; // with OFN_ENABLEHOOK: the CFileDialog whose notifications run (lCustData unused)
    LPCSTR lpTemplateName;
};
using OPENFILENAME = OPENFILENAMEA;
using LPOPENFILENAMEA = OPENFILENAMEA*;

// The standard open and save dialogs; TRUE when a file was chosen.
BOOL GetOpenFileNameA(LPOPENFILENAMEA ofn);
BOOL GetSaveFileNameA(LPOPENFILENAMEA ofn);
#define GetOpenFileName GetOpenFileNameA
#define GetSaveFileName GetSaveFileNameA
// The error of the last dialog, 0 when it ended normally or was cancelled.
DWORD CommDlgExtendedError();

namespace afx
{
// Test support: answers the next file dialogs instead of showing them, and records what they offered.
// Installs itself for its lifetime.
class FileDialogScript
{
public:
    struct Shown
    {
        bool open;
        CString title;
        CString initialDir; // as the program gave it
        CString fileName;   // the name the dialog proposed
        DWORD flags;
        std::vector<std::pair<CString, CString>> filters;
    };
    FileDialogScript();
    ~FileDialogScript();
    FileDialogScript(const FileDialogScript&) = delete;
    FileDialogScript& operator=(const FileDialogScript&) = delete;

    // The next dialog chooses this path (a Windows-shaped path of the program); a dialog with notifications
    // (a folder picker) gets it as the typed text and its OK button pressed.
    void Choose(const CString& path) { m_answers.push_back({true, path, 0}); }
    void Cancel() { m_answers.push_back({false, CString(), 0}); }
    // The next dialog fails with a common-dialog error code.
    void Fail(DWORD error) { m_answers.push_back({false, CString(), error}); }
    const std::vector<Shown>& Dialogs() const { return m_shown; }

    struct Answer
    {
        bool ok;
        CString path;
        DWORD error;
    };
    std::deque<Answer> m_answers;
    std::vector<Shown> m_shown;

private:
    FileDialogScript* m_previous;
};
FileDialogScript* CurrentFileDialogScript();
} // namespace afx

class CCommonDialog : public CDialog
{
    DECLARE_DYNAMIC(CCommonDialog)
public:
    explicit CCommonDialog(CWnd* parent) : CDialog(static_cast<LPCTSTR>(nullptr), parent) {}
};

class CFileDialog : public CCommonDialog
{
    DECLARE_DYNAMIC(CFileDialog)
public:
    // filter: "Description|*.ext|...||" as MFC takes it.
    explicit CFileDialog(BOOL openFileDialog, LPCTSTR defExt = nullptr, LPCTSTR fileName = nullptr,
                         DWORD flags = OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, LPCTSTR filter = nullptr,
                         CWnd* parent = nullptr, DWORD size = 0, BOOL vistaStyle = TRUE);
    ~CFileDialog() override;

    INT_PTR DoModal() override;
    CString GetPathName() const;
    CString GetFileName() const;
    CString GetFileExt() const;
    CString GetFileTitle() const;
    CString GetFolderPath() const;
    BOOL GetReadOnlyPref() const { return (m_ofn.Flags & OFN_READONLY) != 0; }

    // While the dialog runs (OFN_ENABLEHOOK): the text of one of its controls (edt1, stc3, cmb1, stc2,
    // IDOK, IDCANCEL), hiding a control, the folder shown, ending the dialog.
    void SetControlText(int id, LPCSTR text);
    void HideControl(int id);
    CString GetCurrentFolder() const { return m_currentFolder; }
    CString GetTypedText() const { return m_typedText; }
    // Ends a hooked dialog from OnOkPressed; IDOK hands back path as the chosen one.
    void EndFileDialog(int result, LPCSTR path = nullptr);

    // Notifications of a hooked dialog.
    virtual BOOL OnFileNameOK();
    virtual void OnInitDone();
    virtual void OnFileNameChange();
    virtual void OnFolderChange();
    virtual void OnTypeChange();
    // The OK button of a hooked dialog: FALSE lets the dialog go on (with OnFileNameOK), TRUE means the
    // dialog handled it (it may have ended itself with EndFileDialog).
    virtual BOOL OnOkPressed() { return FALSE; }

    OPENFILENAMEA m_ofn{};
    BOOL m_bOpenFileDialog;
    CString m_strFilter;
    // Any path and name the file system takes, in the program's form.
    char m_szFileName[KRVLB_MAX_INSIDE_PATH] = {};
    char m_szFileTitle[KRVLB_MAX_INSIDE_NAME] = {};

    // Layer internals: what the running dialog shows.
    std::vector<std::pair<int, CString>> m_controlTexts;
    std::vector<int> m_hiddenControls;
    CString m_currentFolder;
    CString m_typedText;
    int m_endResult = 0;
    CString m_endPath;
    void* m_runningDialog = nullptr;
};
