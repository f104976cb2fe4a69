// The file open and save dialog of the system (CFileDialogEx): it cleans the proposed file name, runs the
// standard dialog and reports the common-dialog errors. CRtfDialog, CDxfDialog and CTxtDialog preset
// everything for saving an output file; CMvSelectFolderDialog turns the open dialog into a folder picker
// that can create a missing folder.
#pragma once

#include <mfc/afxdlgs.h>

class CMvApplicationInfo;

class CFileDialogEx : public CFileDialog
{
    DECLARE_DYNAMIC(CFileDialogEx)
public:
    CFileDialogEx(BOOL openFileDialog, LPCTSTR defExt = nullptr, LPCTSTR fileName = nullptr,
                  DWORD flags = OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, LPCTSTR filter = nullptr,
                  CWnd* parent = nullptr);

    // IDOK when a file was chosen, else IDCANCEL (also after an error, which is reported).
    INT_PTR DoModal() override;

    // The application-info object whose project folder and output file name the output dialogs use.
    static void SetApplicationInfo(CMvApplicationInfo* info);
    static CMvApplicationInfo* GetApplicationInfo();
    // The file an output of the current project is proposed as (a printout's PDF): the output file name
    // with the extension; for a project not saved yet its proposed name in the project folder.
    static CString ProposedOutputFile(const char* extension);

protected:
    BOOL OnFileNameOK() override { return FALSE; }
    void OnInitDone() override {}
    void OnFileNameChange() override {}
    void OnFolderChange() override {}
    void OnTypeChange() override {}

    // The output dialogs' title (kept for the process in title once read) and the project folder.
    void PresetOutput(CString& title, int titleLine);

    // The record the modal run hands to the system.
    OPENFILENAMEA m_ofnEx{};
    CString m_strInitialDir;
};

class CMvSelectFolderDialog : public CFileDialogEx
{
    DECLARE_DYNAMIC(CMvSelectFolderDialog)
public:
    CMvSelectFolderDialog(BOOL showFileTypes, LPCTSTR initialFolder, DWORD flags, LPCTSTR filter,
                          CWnd* parent);
    // The chosen folder, ending in a backslash; empty before a successful run.
    CString GetFolderPath() const { return m_strFolder; }

protected:
    void OnInitDone() override;
    void OnFolderChange() override;
    BOOL OnOkPressed() override;

    BOOL m_bShowFileTypes;
    CString m_strFolder;
    CString m_strTitle = "Select folder";
    CString m_strInitialFolder;
};

class CRtfDialog : public CFileDialogEx
{
    DECLARE_DYNAMIC(CRtfDialog)
public:
    CRtfDialog(BOOL openFileDialog, DWORD flags, CWnd* parent);
};

class CDxfDialog : public CFileDialogEx
{
    DECLARE_DYNAMIC(CDxfDialog)
public:
    CDxfDialog(BOOL openFileDialog, DWORD flags, CWnd* parent);
};

class CTxtDialog : public CFileDialogEx
{
    DECLARE_DYNAMIC(CTxtDialog)
public:
    CTxtDialog(BOOL openFileDialog, DWORD flags, CWnd* parent);
};
