// CMainFrame: the program's main window. It owns the output renderer and the calculation object, runs
// the calculate-and-output command behind print preview, print, RTF and text output, keeps the chosen
// output sections ("Voorkeuze"), opens a file sent by a second start (once it is free), opens the filter and
// calculation settings, shows project, component and norm in the status bar and relabels the File menu in
// link mode.
#pragma once

#include <mfc/afxinstance.h>
#include <mvmfc/MvMainFrame.h>

#include <memory>

class CVelbarnDoc;
class CShellOutput;

class CMainFrame : public CMvMainFrame
{
    DECLARE_DYNCREATE(CMainFrame)
public:
    CMainFrame();
    ~CMainFrame() override;

    BOOL DestroyWindow() override;
    BOOL OnShowPopupMenu(CBCGPPopupMenu* menu) override;
    void UpdateStatusPanes(CDocument* document) override;
    void SaveWorkspaceState() override;
    // The standard layout, then no recent files in link mode.
    void RestoreStandardLayout() override;
    // mode: an OutputMode (screen, printer, RTF, text file; the automatic test's file). The output result
    // (0 done), or -1 when nothing was output.
    int Calculate(int mode) override;
    // The help topic of the input tab shown.
    virtual void ShowTabHelp();

    // 1 when a result record exists (or in the automatic test mode), else 0.
    int RunCalculation(WORD norm);
    // The output of a shell verb in its output mode; 0 when written.
    int ShellOutput(int mode);
    // Saves the current document under the path; TRUE when saved.
    BOOL SaveProjectAs(const CString& path);
    void LoadOutputPreference();
    void SaveOutputPreference();
    // The output list window of the renderer, or null.
    HWND GetLstoutWindow() const;
    // The list window shows the output of a project that is no longer open: it goes.
    void OnProjectGone() override;
    // The project a second start handed over and that the window keeps (it waits for the window to be free,
    // or its change question stands), empty when none.
    CString GetWachtendProject() const;
    // The answer to a project a second start hands over (on the listener's thread), given through reply:
    // nonzero when it is kept, which it is only when its start has that answer; the window opens it once
    // free.
    static void TakeHandedProject(const COPYDATASTRUCT& data, const afx::CopyDataReply& reply);
    // At idle time: the project that waits opens once the window is free.
    void OpenWachtendProjectWanneerVrij();

    CArray<int, int> m_aGekozenSecties;
    CArray<int, int> m_aOverigeSecties;

protected:
    afx_msg int OnCreate(LPCREATESTRUCT cs);
    afx_msg void OnDestroy();
    afx_msg BOOL OnCopyData(CWnd* window, COPYDATASTRUCT* data);
    afx_msg void OnClose();
    afx_msg void OnBerekeningInstellingenCommand();
    afx_msg void OnFilter();
    afx_msg void OnUpdateFilter(CCmdUI* ui);
    afx_msg LRESULT OnLstoutVensterVerplaatst(WPARAM, LPARAM);
    afx_msg void OnTabHelp();
    // The preview; a new list window opens where it hides no input (PlaceListWindow).
    afx_msg void OnPreviewCommand();
    afx_msg LRESULT OnOpenWachtendProject(WPARAM, LPARAM);
    DECLARE_MESSAGE_MAP()

public:
    // Keeps the three calculation settings and puts them back when the dialog is cancelled.
    INT_PTR OnBerekeningInstellingen();

private:
    CVelbarnDoc* Document() const;
    // Makes the renderer and the calculation object.
    void CreateOutput();
    // The place of a new list window, where it hides no input: where the user last put it when that is
    // clear of this window, else beside this window where the screen has room, else where the user last
    // put it below this window's menu, tool bars and tabs.
    void PlaceListWindow();
    // Whether the window is free to open a project that waits: no dialog, question, output or print runs.
    bool IsVrij() const;
    std::unique_ptr<CShellOutput> m_pOutput; // the renderer and the calculation object
    bool m_bUitvoerBezig = false;            // Calculate runs
    bool m_bOpenGepost = false;              // its opening is posted
};

// Called by the input pages whenever an input changes: the list window's pages are out of date.
int MarkeerUitvoerVerouderd(int flag);
HWND GetLstoutVenster();
// Tells the list window that its pages are out of date (flag 1) or current (0).
int MarkeerLijstVerouderd(HWND listWindow, int flag);
// The message that a command or an output is not available in this program.
void ReportNotAvailable(const char* what);
