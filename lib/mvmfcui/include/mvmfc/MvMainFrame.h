// CMvMainFrame: the main-window base. Status bar and toolbars, the window title from the document and
// the link mode, the document title for the output engine, the help, view and output-settings
// commands, the standard layout, the theme sub-menu by user level, and the window placement kept at
// closing. The program's frame runs its outputs through Calculate.
#pragma once

#include <kit/bcgcbpro.h>
#include <mvmfc/MvDocument.h>

#include <vector>

class CMvApplicationInfo;
class CGenPane;

// A toolbar of the main frame; its buttons show no text.
class CMvBcgToolbar : public CBCGPToolBar
{
    DECLARE_DYNAMIC(CMvBcgToolbar)
public:
    CMvBcgToolbar() = default;
    BOOL OnUserToolTip(CBCGPToolbarButton* button, CString& text) const override;
};

// One pane of the status bar as the frame hands it to CreateStatusBar.
struct MvStatusPane
{
    UINT id;
    int width;
    BOOL stretch;
};

class CMvMainFrame : public CBCGPFrameWnd, public IMvDocumentFrame
{
    DECLARE_DYNCREATE(CMvMainFrame)
public:
    CMvMainFrame();
    ~CMvMainFrame() override;

    // Added virtual operations, in the order of the base.
    virtual BOOL ReservedQuery1();
    virtual BOOL ReservedQuery2();
    void UpdateStatusPanes(CDocument* document) override;
    virtual void ReservedNotify1(int);
    virtual void OnPaneActivated(CGenPane* pane);
    virtual void OnPaneCommand(int number);
    virtual void ReservedNotify2(int);
    virtual void ReservedNotify3(int, int);
    virtual void UpdateFrameTitle(int unused);
    virtual void RestoreStandardLayout();
    virtual BOOL ReservedQuery3(int);
    virtual void OnToolbarFound(CBCGPToolBar* toolbar);
    virtual void GetCommandPrompt(CString& text, UINT id);
    // Calculates and sends the result to the output of the mode (the program's output modes: 0 screen,
    // 1 printer, 5 RTF, 8 text file); -1 when nothing was output.
    virtual int Calculate(int mode);
    virtual BOOL ReservedQuery4(BOOL);
    virtual BOOL HasVisiblePane();
    virtual void OnHelpIndex();
    // The kit's workspace state of the frame under the current registry base.
    virtual void SaveWorkspaceState();

    BOOL PreCreateWindow(CREATESTRUCT& cs) override;
    BOOL OnCreateClient(LPCREATESTRUCT cs, CCreateContext* context) override;
    BOOL OnShowPopupMenu(CBCGPPopupMenu* menu) override;
    BOOL GetToolbarButtonToolTipText(CBCGPToolbarButton* button, CString& text) override;

    BOOL CreateToolBar(UINT idResource, int count, const UINT* ids);
    BOOL CreateStatusBar(UINT count, const MvStatusPane* panes);
    void InitLayoutValues(int width, int height);
    void InitToolbarList();
    void SetTitleText(LPCTSTR title);
    void SetDocumentTitleText(LPCTSTR title) override { m_strDocumentTitle = title ? title : ""; }
    void SetDocumentTitleFromPath(LPCTSTR path) override;
    void UpdateFrameTitleFor(LPCTSTR path) override;
    void SetStatusPaneText(UINT paneId, LPCTSTR text) override;
    CString GetTitleText() const { return m_strDocumentTitle; }
    int GetPaneWidth(UINT id) const;
    CBCGPStatusBar* GetStatusBar() { return &m_wndStatusBar; }
    CMvBcgToolbar* GetMainToolBar() { return &m_wndToolBar; }
    void SetActivePane(CWnd* pane);
    void ReplaceByMenuButton(CBCGPPopupMenu* menu, UINT id, const CString& text);
    void RemoveMenuCommand(CBCGPPopupMenu* menu, UINT id);
    void ReplaceMenuItemBySubmenu(CBCGPPopupMenu* menu, BOOL show, UINT id, UINT menuResource);

    // The print handlers that the program's frame puts into its own message map.
    afx_msg void OnPrintPreview();
    afx_msg void OnPrint();
    afx_msg void OnOutputRtf();
    afx_msg void OnOutputMode8();

protected:
    afx_msg int OnCreate(LPCREATESTRUCT cs);
    afx_msg void OnClose();
    afx_msg void OnHelpIndexCommand();
    afx_msg void OnHelpFinder();
    afx_msg void OnHelpChanges();
    afx_msg void OnStandardLayout();
    afx_msg void OnPaneCommandId(UINT id);
    afx_msg void OnUpdateHelp(CCmdUI* ui);
    afx_msg void OnUpdateNotInLinkMode(CCmdUI* ui);
    afx_msg void OnViewToolbar();
    afx_msg void OnUpdateViewToolbar(CCmdUI* ui);
    afx_msg void OnViewFunctionBox();
    afx_msg void OnUpdateViewFunctionBox(CCmdUI* ui);
    // The output settings (fonts, margins, sheet numbering); their result is not used.
    afx_msg void OnOutputSettings();
    afx_msg void OnUpdateEnable(CCmdUI* ui);
    afx_msg LRESULT OnChangeActiveTab(WPARAM index, LPARAM tabWnd);
    // The document shown has opened a file: it is told so now (kMvDocumentOpenedMessage).
    afx_msg LRESULT OnDocumentOpened(WPARAM, LPARAM);
    DECLARE_MESSAGE_MAP()

    BOOL m_bKeepSize = TRUE;
    int m_nInitialWidth = 0;
    int m_nInitialHeight = 0;
    CBCGPStatusBar m_wndStatusBar;
    int m_nPaneCount = 0;
    MvStatusPane m_panes[10] = {};
    CMvBcgToolbar m_wndToolBar;
    CMvBcgToolbar m_wndFunctionBar;
    CWnd* m_pActivePane = nullptr;
    std::vector<CGenPane*> m_panesList;
    CString m_strDocumentTitle;
};

// The window title: the application title, " - " and the document's file name, or the link mode's text.
void MvUpdateFrameTitle(CMvApplicationInfo* info, CFrameWnd* frame, LPCTSTR documentPath);
void MvPreCreateViewWindow(CREATESTRUCT& cs);
