// CVelbarnView: the form view of the main window (template 1190) with one tab window of five tabs that
// show the document's input pages (general, geometry, reinforcement, cover, combinations).
#pragma once

#include <kit/bcgcbpro.h>
#include <mvmfc/MvDocument.h>
#include <vlbdoc/VelbarnDoc.h>

class CMvPropertyViewPage;

class CVelbarnView : public CBCGPFormView, public IMvCommitView, public IVelbarnPageView
{
    DECLARE_DYNCREATE(CVelbarnView)
public:
    CVelbarnView();
    ~CVelbarnView() override;

    BOOL PreCreateWindow(CREATESTRUCT& cs) override;
    void OnInitialUpdate() override;
    BOOL OnInitDialog() override;
    // Ctrl+Tab and Ctrl+Page Down choose the next tab, Ctrl+Shift+Tab and Ctrl+Page Up the previous one.
    BOOL PreTranslateMessage(MSG* msg) override;

    // Activates a tab (-1: none); the current index follows whether or not the tab window takes it.
    BOOL SelectTab(int index);
    int GetCurrentTab() const { return m_nCurrentTab; }
    // The page of the current tab exchanges its data; 1 when there is no current page.
    int UpdateActivePage(BOOL save) override;
    void ShowFirstTab() override { SelectTab(0); }
    int ShownTab() const override { return m_nCurrentTab; }
    void ShowTab(int index) override { SelectTab(index); }
    BOOL CommitControls() override { return UpdateActivePage(TRUE) != 0; }
    void MaakTabs();
    CBCGPTabWnd& GetTabWnd() { return m_wndTabs; }
    CMvPropertyViewPage* GetPage(int index) const;
    // The size the tabs need for their largest page: a smaller view scrolls.
    CSize PagesSize() const;

protected:
    afx_msg int OnCreate(LPCREATESTRUCT cs);
    afx_msg void OnSize(UINT type, int cx, int cy);
    afx_msg void OnSelectTab(UINT id);
    afx_msg LRESULT OnTabGewisseld(WPARAM newIndex, LPARAM);
    afx_msg LRESULT OnTabWisselen(WPARAM, LPARAM tabWindow);
    DECLARE_MESSAGE_MAP()

    CBCGPTabWnd m_wndTabs;
    CMvPropertyViewPage* m_pages[5] = {};
    int m_nCurrentTab = -1;
};

// Where the user is in the main window: the tab its view shows, the control that has the focus and, in a
// field, its caret or selection. Put back (a project that did not open), the view shows that tab again, the
// control gets the focus again and the field its caret or selection, where they still stand: a field that
// gets the focus selects its whole text, and the next key would replace it.
class CViewPlace
{
public:
    CViewPlace();
    void Restore() const;

private:
    int m_tab = -1;
    HWND m_focus = nullptr;
    bool m_field = false;
    DWORD m_start = 0;
    DWORD m_end = 0;
};
