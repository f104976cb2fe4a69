// The kit's application, workspace and frame classes: visual themes (one look here), the workspace state
// of the main window in the registry, the frame's popup-menu hook, tool bars, the status bar and the
// kit's message box.
#pragma once

#include <kit/kitcontrols.h>

#include <vector>

class CBCGPFrameWnd;
class CBCGPPopupMenu;
class CBCGPPopupMenuBar;

#ifndef TBBS_DISABLED
#define TBBS_DISABLED 0x00400000u
#endif

// The kit's defaults for all its controls.
struct BCGPGlobalData
{
    BOOL m_bUseParentFont = FALSE; // controls of kit dialogs and views take their parent's font
    int m_nMaxToolTipWidth = -1;   // widest tool tip in popup menus (-1: no limit)
    int m_nDefaultVisualTheme = 0; // the theme every kit control takes when it is made
    BOOL m_bAppExiting = FALSE;
};
extern BCGPGlobalData globalData;

// A button of a tool bar or popup menu: a command, its text and, for a menu button, a sub-menu.
class CBCGPToolbarButton : public CObject
{
    DECLARE_DYNCREATE(CBCGPToolbarButton)
public:
    CBCGPToolbarButton() = default;
    CBCGPToolbarButton(UINT id, int image, LPCTSTR text = nullptr, BOOL userImage = FALSE,
                       BOOL locked = FALSE);
    // The kit's re-evaluation of the button for a new parent window.
    virtual void OnChangeParentWnd(CWnd* parent);
    UINT m_nID = 0;
    int m_iImage = -1;
    CString m_strText;
    UINT m_nStyle = 0; // TBBS_DISABLED: the button is disabled
};

class CBCGPToolbarMenuButton : public CBCGPToolbarButton
{
    DECLARE_DYNCREATE(CBCGPToolbarMenuButton)
public:
    CBCGPToolbarMenuButton() = default;
    // menu (may be null): the sub-menu the button opens; the button keeps a copy.
    CBCGPToolbarMenuButton(UINT id, HMENU menu, int image, LPCTSTR text = nullptr, BOOL userImage = FALSE);
    CBCGPToolbarMenuButton(const CBCGPToolbarMenuButton& other);
    CBCGPToolbarMenuButton& operator=(const CBCGPToolbarMenuButton& other);
    ~CBCGPToolbarMenuButton() override;
    HMENU GetMenu() const { return m_hMenu; }

    // The popup window the button opens (made with new; it deletes itself when it closes), or null: a
    // plain menu button's items open as a menu (TrackPopupMenu) instead.
    virtual CBCGPPopupMenu* CreatePopupMenu() { return nullptr; }
    // A button without menu items may open its popup.
    virtual BOOL IsEmptyMenuAllowed() const { return FALSE; }
    // Opens the popup at a point of the screen below the button, owned by the parent; null when the
    // button opens none.
    CBCGPPopupMenu* OpenPopupMenu(CWnd* parent, CPoint point);

    BOOL m_bDrawDownArrow = FALSE; // the button shows the arrow of its drop-down

private:
    HMENU m_hMenu = nullptr; // owned
};

// The items of a popup menu, as buttons; the window inside an open popup.
class CBCGPPopupMenuBar : public CWnd
{
    DECLARE_DYNAMIC(CBCGPPopupMenuBar)
public:
    CBCGPPopupMenuBar() : m_hMenu(nullptr) {}
    explicit CBCGPPopupMenuBar(HMENU menu) : m_hMenu(menu) {}
    // The bar's window inside its popup; style: the kit's bar styles (CBRS_...).
    virtual BOOL Create(CWnd* parent, DWORD style, UINT id);
    // The size the bar wants, in pixels.
    virtual CSize CalcSize();
    DWORD GetBarStyle() const { return m_dwBarStyle; }
    void SetBarStyle(DWORD style) { m_dwBarStyle = style; }
    int GetCount() const;
    // The position of the item with the command, -1 when the menu has none.
    int CommandToIndex(UINT id) const;
    UINT GetItemID(int index) const;
    // Puts a button in place of the item(s) with the command: its text and, for a menu button, its
    // sub-menu. FALSE when there is no such item.
    BOOL ReplaceButton(UINT id, const CBCGPToolbarButton& button, BOOL all = FALSE);
    BOOL RemoveButton(int index);
    HMENU GetHMenu() const { return m_hMenu; }

private:
    HMENU m_hMenu;
    DWORD m_dwBarStyle = 0;
};

// A popup menu: the items of a menu that is about to open, and a popup window with its bar.
class CBCGPPopupMenu : public CWnd
{
    DECLARE_DYNAMIC(CBCGPPopupMenu)
public:
    CBCGPPopupMenu() : m_hMenu(nullptr), m_bar(nullptr) {}
    explicit CBCGPPopupMenu(HMENU menu) : m_hMenu(menu), m_bar(menu) {}
    ~CBCGPPopupMenu() override;
    virtual CBCGPPopupMenuBar* GetMenuBar() { return &m_bar; }
    HMENU GetHMenu() const { return m_hMenu; }

    // Opens the popup window at a point of the screen, owned by the parent's top-level window; FALSE
    // when no window could be made (a popup made with new is then for its maker to free).
    virtual BOOL Create(CWnd* parent, int x, int y, HMENU menu);
    // Sizes the window to its bar.
    void RecalcLayout();
    void CloseMenu();
    CWnd* GetParentWnd() const { return m_pParentWnd; }
    // The popup that is open (one at a time).
    static CBCGPPopupMenu* GetActiveMenu() { return m_pActivePopupMenu; }
    static void SetActiveMenu(CBCGPPopupMenu* menu);

    BOOL m_bAutoDestroy = TRUE; // a popup made with new deletes itself when its window goes
    // The menu's own option: a closed popup gives the focus back to the window that had it.
    BOOL m_bRestoreFocus = FALSE;

protected:
    afx_msg int OnCreate(LPCREATESTRUCT cs);
    afx_msg void OnActivate(UINT state, CWnd* other, BOOL minimized);
    void PostNcDestroy() override;
    DECLARE_MESSAGE_MAP()

    HMENU m_hMenu;
    CBCGPPopupMenuBar m_bar;
    CWnd* m_pParentWnd = nullptr;
    HWND m_hFocusBefore = nullptr;
    static CBCGPPopupMenu* m_pActivePopupMenu;
};

class CBCGPToolBar : public CToolBar
{
    DECLARE_DYNAMIC(CBCGPToolBar)
public:
    CBCGPToolBar() = default;
    BOOL LoadToolBar(UINT id, UINT cold = 0, UINT menu = 0, BOOL locked = FALSE, UINT disabled = 0,
                     UINT menuDisabled = 0, UINT hot = 0);
    BOOL ReplaceButton(UINT id, const CBCGPToolbarButton& button, BOOL all = FALSE);
    void RemoveAllButtons();
    int InsertButton(const CBCGPToolbarButton& button, int index = -1);
    void EnableDocking(DWORD style) { m_dwDockStyle = style; }
    // The tool tip of a button; the frame is asked first (GetToolbarButtonToolTipText).
    virtual BOOL OnUserToolTip(CBCGPToolbarButton* button, CString& text) const;
    CString ToolTipOf(UINT id);
    static BOOL IsCustomizeMode() { return FALSE; }
    static void CleanUpImages() {}

protected:
    DWORD m_dwDockStyle = 0;
};

class CBCGPStatusBar : public CStatusBar
{
    DECLARE_DYNAMIC(CBCGPStatusBar)
public:
    CBCGPStatusBar() = default;
    void SetPaneWidth(int index, int cx);
    int GetPaneWidth(int index) const;
};

class CBCGPFrameWnd : public CFrameWnd
{
    DECLARE_DYNAMIC(CBCGPFrameWnd)
public:
    CBCGPFrameWnd() = default;
    // The kit's notification that a popup menu is about to open; its items may still be changed.
    virtual BOOL OnShowPopupMenu(CBCGPPopupMenu* menu);
    // The tool tip of a tool-bar button: TRUE when the frame gives it.
    virtual BOOL GetToolbarButtonToolTipText(CBCGPToolbarButton* button, CString& text);
    void EnableDocking(DWORD) {}
    void DockControlBar(CControlBar* bar) { CFrameWnd::DockControlBar(bar); }

protected:
    afx_msg void OnInitMenuPopup(CMenu* popup, UINT index, BOOL sysMenu);
    DECLARE_MESSAGE_MAP()
};

// The kit's workspace: the state of the main window (placement, bars) kept in the registry below the
// application's key and the registry base ("BCG\en-US\Current").
class CBCGPWorkspace
{
public:
    explicit CBCGPWorkspace(BOOL resourceSmartUpdate = FALSE);
    virtual ~CBCGPWorkspace() = default;
    LPCTSTR SetRegistryBase(LPCTSTR base = nullptr);
    LPCTSTR GetRegistryBase() const { return m_strRegistryBase; }
    // The registry path of a section of the workspace ("Software\...\<base>\<section>").
    CString GetRegSectionPath(LPCTSTR section = "") const;
    BOOL IsStateExists(LPCTSTR section = nullptr);
    BOOL LoadState(CBCGPFrameWnd* frame, LPCTSTR section = nullptr);
    BOOL SaveState(CBCGPFrameWnd* frame, LPCTSTR section = nullptr);
    BOOL CleanState(LPCTSTR section = nullptr);
    virtual void OnClosingMainFrame(CBCGPFrameWnd* frame);

protected:
    CString m_strRegistryBase = "Workspace";
};

class CBCGPWinApp : public CWinApp, public CBCGPWorkspace
{
    DECLARE_DYNAMIC(CBCGPWinApp)
public:
    explicit CBCGPWinApp(BOOL resourceSmartUpdate = FALSE);
    BOOL InitInstance() override;
    int ExitInstance() override;

    // Visual themes: the number of the current theme and the commands that select themes.
    void SetVisualTheme(int theme);
    int GetVisualTheme() const { return m_nVisualTheme; }
    void AddVisualTheme(int theme, UINT commandId);
    int GetVisualThemeOfCommand(UINT commandId) const;
    // The kit's notification after the theme changed.
    virtual void PropagateVisualStyle(int unused);

protected:
    afx_msg void OnVisualTheme(UINT commandId);
    afx_msg void OnUpdateVisualTheme(CCmdUI* ui);
    DECLARE_MESSAGE_MAP()

    int m_nVisualTheme = 0;
    std::vector<std::pair<int, UINT>> m_themes;
};

// The kit's message box: a dialog with the text, the buttons of the box type and an optional icon
// (MSGBOXPARAMS: <win32/msgbox.h>).

class CBCGPMessageBox : public CBCGPDialog
{
    DECLARE_DYNAMIC(CBCGPMessageBox)
public:
    explicit CBCGPMessageBox(const MSGBOXPARAMS* params);
    INT_PTR DoModal() override;

protected:
    BOOL OnInitDialog() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

    MSGBOXPARAMS m_params{};
    CString m_strText;
    CString m_strCaption;
};

// The kit's message-box function: a CBCGPMessageBox of the text, caption and type, shown modally;
// returns the button chosen.
int BCGPMessageBox(HWND owner, LPCTSTR text, LPCTSTR caption, UINT type);
