// The kit's application, workspace, frame, bars, popup-menu buttons and message box.
#include <kit/kitframe.h>

#include "classes.h"
#include "menuimpl.h"

#include <win32/registry.h>

#include <QToolButton>

BCGPGlobalData globalData;

namespace
{
HMENU CopyMenu(HMENU from)
{
    if (!afx::IsMenu(from))
        return nullptr;
    HMENU to = afx::NewMenu(from->popup);
    for (const afx::MenuItem& it : from->items)
    {
        afx::MenuItem copy = it;
        copy.sub = it.sub ? CopyMenu(it.sub) : nullptr;
        to->items.push_back(copy);
    }
    return to;
}
} // namespace

// Buttons
// -------------------------------------------------------------------------------------------------------

IMPLEMENT_DYNCREATE(CBCGPToolbarButton, CObject)
IMPLEMENT_DYNCREATE(CBCGPToolbarMenuButton, CBCGPToolbarButton)

CBCGPToolbarButton::CBCGPToolbarButton(UINT id, int image, LPCTSTR text, BOOL, BOOL)
    : m_nID(id), m_iImage(image), m_strText(text ? text : "")
{
}

CBCGPToolbarMenuButton::CBCGPToolbarMenuButton(UINT id, HMENU menu, int image, LPCTSTR text, BOOL userImage)
    : CBCGPToolbarButton(id, image, text, userImage), m_hMenu(CopyMenu(menu))
{
}

CBCGPToolbarMenuButton::CBCGPToolbarMenuButton(const CBCGPToolbarMenuButton& other)
    : CBCGPToolbarButton(other.m_nID, other.m_iImage, other.m_strText), m_hMenu(CopyMenu(other.m_hMenu))
{
}

CBCGPToolbarMenuButton& CBCGPToolbarMenuButton::operator=(const CBCGPToolbarMenuButton& other)
{
    if (this != &other)
    {
        afx::FreeMenu(m_hMenu);
        m_nID = other.m_nID;
        m_iImage = other.m_iImage;
        m_strText = other.m_strText;
        m_hMenu = CopyMenu(other.m_hMenu);
    }
    return *this;
}

CBCGPToolbarMenuButton::~CBCGPToolbarMenuButton()
{
    afx::FreeMenu(m_hMenu);
}

int CBCGPPopupMenuBar::GetCount() const
{
    return afx::IsMenu(m_hMenu) ? static_cast<int>(m_hMenu->items.size()) : 0;
}

int CBCGPPopupMenuBar::CommandToIndex(UINT id) const
{
    for (int i = 0; i < GetCount(); ++i)
    {
        const afx::MenuItem& it = m_hMenu->items[static_cast<size_t>(i)];
        if (it.id == id && !(it.flags & MF_SEPARATOR))
            return i;
    }
    return -1;
}

UINT CBCGPPopupMenuBar::GetItemID(int index) const
{
    return index >= 0 && index < GetCount() ? m_hMenu->items[static_cast<size_t>(index)].id : 0;
}

BOOL CBCGPPopupMenuBar::ReplaceButton(UINT id, const CBCGPToolbarButton& button, BOOL all)
{
    BOOL replaced = FALSE;
    for (int i = 0; i < GetCount(); ++i)
    {
        afx::MenuItem& it = m_hMenu->items[static_cast<size_t>(i)];
        if (it.id != id || (it.flags & MF_SEPARATOR))
            continue;
        it.text = button.m_strText;
        if (const auto* menuButton = dynamic_cast<const CBCGPToolbarMenuButton*>(&button);
            menuButton && menuButton->GetMenu())
        {
            afx::FreeMenu(it.sub);
            it.sub = CopyMenu(menuButton->GetMenu());
            it.flags |= MF_POPUP;
        }
        replaced = TRUE;
        if (!all)
            break;
    }
    return replaced;
}

BOOL CBCGPPopupMenuBar::RemoveButton(int index)
{
    if (index < 0 || index >= GetCount())
        return FALSE;
    afx::FreeMenu(m_hMenu->items[static_cast<size_t>(index)].sub);
    m_hMenu->items.erase(m_hMenu->items.begin() + index);
    return TRUE;
}

// Bars
// -----------------------------------------------------------------------------------------------------------

IMPLEMENT_DYNAMIC(CBCGPToolBar, CToolBar)
IMPLEMENT_DYNAMIC(CBCGPStatusBar, CStatusBar)

BOOL CBCGPToolBar::LoadToolBar(UINT id, UINT, UINT, BOOL, UINT, UINT, UINT)
{
    if (!CToolBar::LoadToolBar(id))
        return FALSE;
    if (QWidget* w = afx::WidgetOf(m_hWnd))
        for (QToolButton* b : w->findChildren<QToolButton*>())
            b->setToolTip(afx::ToQt(ToolTipOf(b->property("krvlb_command").toUInt())));
    return TRUE;
}

CString CBCGPToolBar::ToolTipOf(UINT id)
{
    CBCGPToolbarButton button(id, -1);
    CString text;
    if (auto* frame = dynamic_cast<CBCGPFrameWnd*>(GetParentFrame());
        frame && frame->GetToolbarButtonToolTipText(&button, text))
        return text;
    OnUserToolTip(&button, text);
    return text;
}

BOOL CBCGPToolBar::OnUserToolTip(CBCGPToolbarButton* button, CString& text) const
{
    // The part of the command's string after its line feed.
    LPSTR s = nullptr;
    int n = LoadStringA(AfxGetResourceHandle(), button->m_nID, reinterpret_cast<LPSTR>(&s), 0);
    CString full = n > 0 && s ? CString(s, n) : CString();
    int lf = full.Find('\n');
    text = lf >= 0 ? full.Mid(lf + 1) : full;
    return TRUE;
}

BOOL CBCGPToolBar::ReplaceButton(UINT id, const CBCGPToolbarButton& button, BOOL)
{
    int index = CommandToIndex(id);
    if (index < 0)
        return FALSE;
    std::vector<UINT> ids = m_buttons;
    ids[static_cast<size_t>(index)] = button.m_nID;
    return SetButtons(ids.data(), static_cast<int>(ids.size()));
}

void CBCGPToolBar::RemoveAllButtons()
{
    SetButtons(nullptr, 0);
}

int CBCGPToolBar::InsertButton(const CBCGPToolbarButton& button, int index)
{
    std::vector<UINT> ids = m_buttons;
    if (index < 0 || index > static_cast<int>(ids.size()))
        index = static_cast<int>(ids.size());
    ids.insert(ids.begin() + index, button.m_nID);
    SetButtons(ids.data(), static_cast<int>(ids.size()));
    return index;
}

void CBCGPStatusBar::SetPaneWidth(int index, int cx)
{
    if (index >= 0 && index < GetCount())
    {
        m_panes[static_cast<size_t>(index)].width = cx;
        Invalidate();
    }
}

int CBCGPStatusBar::GetPaneWidth(int index) const
{
    return index >= 0 && index < GetCount() ? m_panes[static_cast<size_t>(index)].width : 0;
}

// Frame
// ------------------------------------------------------------------------------------------------------------

IMPLEMENT_DYNAMIC(CBCGPFrameWnd, CFrameWnd)

BEGIN_MESSAGE_MAP(CBCGPFrameWnd, CFrameWnd)
ON_WM_INITMENUPOPUP()
END_MESSAGE_MAP()

BOOL CBCGPFrameWnd::OnShowPopupMenu(CBCGPPopupMenu*)
{
    return TRUE;
}

BOOL CBCGPFrameWnd::GetToolbarButtonToolTipText(CBCGPToolbarButton*, CString&)
{
    return FALSE;
}

void CBCGPFrameWnd::OnInitMenuPopup(CMenu* popup, UINT index, BOOL sysMenu)
{
    CFrameWnd::OnInitMenuPopup(popup, index, sysMenu);
    if (popup && !sysMenu)
    {
        CBCGPPopupMenu menu(popup->m_hMenu);
        OnShowPopupMenu(&menu);
    }
}

// Workspace and application
// ---------------------------------------------------------------------------------------

CBCGPWorkspace::CBCGPWorkspace(BOOL) {}

LPCTSTR CBCGPWorkspace::SetRegistryBase(LPCTSTR base)
{
    m_strRegistryBase = base && *base ? base : "Workspace";
    return m_strRegistryBase;
}

CString CBCGPWorkspace::GetRegSectionPath(LPCTSTR section) const
{
    CWinApp* app = AfxGetApp();
    CString path = "Software\\";
    path += app && app->m_pszRegistryKey ? app->m_pszRegistryKey : "Local AppWizard-Generated Applications";
    path += "\\";
    path += app && app->m_pszProfileName ? app->m_pszProfileName
                                         : (app && app->m_pszAppName ? app->m_pszAppName : "krvlb");
    path += "\\" + m_strRegistryBase;
    if (section && *section)
        path += CString("\\") + section;
    return path;
}

BOOL CBCGPWorkspace::IsStateExists(LPCTSTR section)
{
    HKEY key = nullptr;
    if (RegOpenKeyExA(HKEY_CURRENT_USER, GetRegSectionPath(section ? section : "MainFrame"), 0, KEY_READ,
                      &key) != ERROR_SUCCESS)
        return FALSE;
    WINDOWPLACEMENT wp{};
    DWORD size = sizeof wp;
    BOOL exists = RegQueryValueExA(key, "WindowPlacement", nullptr, nullptr, reinterpret_cast<LPBYTE>(&wp),
                                   &size) == ERROR_SUCCESS;
    RegCloseKey(key);
    return exists;
}

BOOL CBCGPWorkspace::SaveState(CBCGPFrameWnd* frame, LPCTSTR section)
{
    if (!frame || !frame->m_hWnd)
        return FALSE;
    HKEY key = nullptr;
    if (RegCreateKeyExA(HKEY_CURRENT_USER, GetRegSectionPath(section ? section : "MainFrame"), 0, nullptr, 0,
                        KEY_ALL_ACCESS, nullptr, &key, nullptr) != ERROR_SUCCESS)
        return FALSE;
    WINDOWPLACEMENT wp{};
    wp.length = sizeof wp;
    frame->GetWindowPlacement(&wp);
    RegSetValueExA(key, "WindowPlacement", 0, REG_BINARY, reinterpret_cast<const BYTE*>(&wp), sizeof wp);
    for (UINT id : {static_cast<UINT>(AFX_IDW_TOOLBAR), static_cast<UINT>(AFX_IDW_STATUS_BAR)})
        if (CControlBar* bar = frame->GetControlBar(id))
        {
            DWORD visible = bar->IsWindowVisible() ? 1 : 0;
            CString name;
            name.Format("Bar%u", id);
            RegSetValueExA(key, name, 0, REG_DWORD, reinterpret_cast<const BYTE*>(&visible), sizeof visible);
        }
    RegCloseKey(key);
    return TRUE;
}

BOOL CBCGPWorkspace::LoadState(CBCGPFrameWnd* frame, LPCTSTR section)
{
    if (!frame || !frame->m_hWnd)
        return FALSE;
    HKEY key = nullptr;
    if (RegOpenKeyExA(HKEY_CURRENT_USER, GetRegSectionPath(section ? section : "MainFrame"), 0, KEY_READ,
                      &key) != ERROR_SUCCESS)
        return FALSE;
    WINDOWPLACEMENT wp{};
    DWORD size = sizeof wp;
    BOOL ok = RegQueryValueExA(key, "WindowPlacement", nullptr, nullptr, reinterpret_cast<LPBYTE>(&wp),
                               &size) == ERROR_SUCCESS &&
              size == sizeof wp;
    if (ok)
    {
        // A stored rectangle is fitted into the screen it lies on.
        RECT r = wp.rcNormalPosition;
        MONITORINFO mi{};
        mi.cbSize = sizeof mi;
        if (GetMonitorInfoA(MonitorFromRect(&r, MONITOR_DEFAULTTONEAREST), &mi) && !IsRectEmpty(&r))
        {
            const RECT& a = mi.rcWork;
            LONG w = std::min(r.right - r.left, a.right - a.left),
                 h = std::min(r.bottom - r.top, a.bottom - a.top);
            LONG x = std::max(a.left, std::min(r.left, a.right - w)),
                 y = std::max(a.top, std::min(r.top, a.bottom - h));
            wp.rcNormalPosition = RECT{x, y, x + w, y + h};
        }
        if (wp.showCmd == SW_HIDE || wp.showCmd == SW_SHOWMINIMIZED || wp.showCmd == SW_MINIMIZE)
            wp.showCmd = SW_SHOWNORMAL;
        frame->SetWindowPlacement(&wp);
    }
    for (UINT id : {static_cast<UINT>(AFX_IDW_TOOLBAR), static_cast<UINT>(AFX_IDW_STATUS_BAR)})
        if (CControlBar* bar = frame->GetControlBar(id))
        {
            DWORD visible = 1;
            DWORD n = sizeof visible;
            CString name;
            name.Format("Bar%u", id);
            if (RegQueryValueExA(key, name, nullptr, nullptr, reinterpret_cast<LPBYTE>(&visible), &n) ==
                ERROR_SUCCESS)
                frame->ShowControlBar(bar, visible != 0, FALSE);
        }
    RegCloseKey(key);
    return ok;
}

BOOL CBCGPWorkspace::CleanState(LPCTSTR section)
{
    HKEY key = nullptr;
    if (RegOpenKeyExA(HKEY_CURRENT_USER, GetRegSectionPath(section ? section : "MainFrame"), 0,
                      KEY_ALL_ACCESS, &key) != ERROR_SUCCESS)
        return FALSE;
    RegDeleteValueA(key, "WindowPlacement");
    RegDeleteValueA(key, "Bar59392");
    RegDeleteValueA(key, "Bar59393");
    RegCloseKey(key);
    return TRUE;
}

void CBCGPWorkspace::OnClosingMainFrame(CBCGPFrameWnd* frame)
{
    SaveState(frame);
}

IMPLEMENT_DYNAMIC(CBCGPWinApp, CWinApp)

BEGIN_MESSAGE_MAP(CBCGPWinApp, CWinApp)
ON_COMMAND_RANGE(32900, 33099, &CBCGPWinApp::OnVisualTheme)
ON_UPDATE_COMMAND_UI_RANGE(32900, 33099, &CBCGPWinApp::OnUpdateVisualTheme)
END_MESSAGE_MAP()

CBCGPWinApp::CBCGPWinApp(BOOL resourceSmartUpdate) : CBCGPWorkspace(resourceSmartUpdate) {}

BOOL CBCGPWinApp::InitInstance()
{
    return CWinApp::InitInstance();
}

int CBCGPWinApp::ExitInstance()
{
    globalData.m_bAppExiting = TRUE;
    return CWinApp::ExitInstance();
}

void CBCGPWinApp::SetVisualTheme(int theme)
{
    if (theme == m_nVisualTheme)
        return;
    m_nVisualTheme = theme;
    PropagateVisualStyle(0);
}

void CBCGPWinApp::AddVisualTheme(int theme, UINT commandId)
{
    m_themes.emplace_back(theme, commandId);
}

int CBCGPWinApp::GetVisualThemeOfCommand(UINT commandId) const
{
    for (const auto& [theme, id] : m_themes)
        if (id == commandId)
            return theme;
    return -1;
}

// Partial: the windows draw with the one Qt style; there is nothing to pass on.
void CBCGPWinApp::PropagateVisualStyle(int) {}

void CBCGPWinApp::OnVisualTheme(UINT commandId)
{
    int theme = GetVisualThemeOfCommand(commandId);
    if (theme >= 0)
        SetVisualTheme(theme);
}

void CBCGPWinApp::OnUpdateVisualTheme(CCmdUI* ui)
{
    int theme = GetVisualThemeOfCommand(ui->m_nID);
    if (theme < 0)
    {
        ui->ContinueRouting();
        return;
    }
    ui->Enable(TRUE);
    ui->SetRadio(theme == m_nVisualTheme);
}

// Message box
// --------------------------------------------------------------------------------------------------------

IMPLEMENT_DYNAMIC(CBCGPMessageBox, CBCGPDialog)

namespace
{
struct BoxButton
{
    int id;
    const char* text;
};

std::vector<BoxButton> ButtonsOf(UINT type)
{
    switch (type & MB_TYPEMASK)
    {
    case MB_OKCANCEL:
        return {{IDOK, "OK"}, {IDCANCEL, "Cancel"}};
    case MB_ABORTRETRYIGNORE:
        return {{IDABORT, "&Abort"}, {IDRETRY, "&Retry"}, {IDIGNORE, "&Ignore"}};
    case MB_YESNOCANCEL:
        return {{IDYES, "&Yes"}, {IDNO, "&No"}, {IDCANCEL, "Cancel"}};
    case MB_YESNO:
        return {{IDYES, "&Yes"}, {IDNO, "&No"}};
    case MB_RETRYCANCEL:
        return {{IDRETRY, "&Retry"}, {IDCANCEL, "Cancel"}};
    case MB_CANCELTRYCONTINUE:
        return {{IDCANCEL, "Cancel"}, {IDTRYAGAIN, "&Try Again"}, {IDCONTINUE, "&Continue"}};
    default:
        return {{IDOK, "OK"}};
    }
}
} // namespace

CBCGPMessageBox::CBCGPMessageBox(const MSGBOXPARAMS* params)
{
    if (params)
    {
        m_params = *params;
        m_strText = params->lpszText ? params->lpszText : "";
        m_strCaption = params->lpszCaption ? params->lpszCaption : (AfxGetAppName() ? AfxGetAppName() : "");
        m_pParentWnd = CWnd::FromHandle(params->hwndOwner);
    }
}

INT_PTR CBCGPMessageBox::DoModal()
{
    // The box is as wide as its longest line needs (dialog units of the font), between 120 and 280 units.
    CString text = m_strText;
    text.Replace("\r\n", "\n");
    text.Replace('\r', '\n');
    int lines = 1, longest = 0, current = 0;
    for (int i = 0; i < text.GetLength(); ++i)
    {
        if (text[i] == '\n')
        {
            ++lines;
            current = 0;
        }
        else
            longest = std::max(longest, ++current);
    }
    const std::vector<BoxButton> buttons = ButtonsOf(m_params.dwStyle);
    const short buttonsWidth = static_cast<short>(buttons.size() * 55);
    const short width =
        static_cast<short>(std::clamp<int>(longest * 4 + 16, std::max<int>(120, buttonsWidth + 14), 280));
    const short textHeight =
        static_cast<short>(std::min(300, lines * 10 + (longest * 4 > 264 ? longest * 4 / 264 * 10 : 0)));
    win32::DialogTemplate t;
    t.caption = m_strCaption.GetString();
    t.fontFace = "MS Sans Serif";
    t.fontSize = 8;
    t.style = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_CENTER | DS_SETFONT;
    t.cx = width;
    t.cy = static_cast<short>(textHeight + 38);
    win32::DialogItemTemplate label;
    label.className = WC_STATIC;
    label.id = -1;
    label.text = text.GetString();
    label.style = WS_CHILD | WS_VISIBLE | SS_LEFT | SS_NOPREFIX;
    label.x = 8;
    label.y = 8;
    label.cx = static_cast<short>(width - 16);
    label.cy = textHeight;
    t.items.push_back(label);
    const UINT defIndex = (m_params.dwStyle & MB_DEFBUTTON3) ? 2 : (m_params.dwStyle & MB_DEFBUTTON2) ? 1 : 0;
    short x = static_cast<short>(width - 7 - buttonsWidth + 5);
    for (size_t i = 0; i < buttons.size(); ++i)
    {
        win32::DialogItemTemplate b;
        b.className = WC_BUTTON;
        b.id = buttons[i].id;
        b.text = buttons[i].text;
        b.style = WS_CHILD | WS_VISIBLE | WS_TABSTOP | (i == defIndex ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON) |
                  (i == 0 ? WS_GROUP : 0u);
        b.x = static_cast<short>(x + i * 55);
        b.y = static_cast<short>(textHeight + 16);
        b.cx = 50;
        b.cy = 14;
        t.items.push_back(b);
    }
    InitModalIndirect(t, m_pParentWnd);
    return CBCGPDialog::DoModal();
}

BOOL CBCGPMessageBox::OnInitDialog()
{
    CBCGPDialog::OnInitDialog();
    const std::vector<BoxButton> buttons = ButtonsOf(m_params.dwStyle);
    const UINT defIndex = (m_params.dwStyle & MB_DEFBUTTON3) ? 2 : (m_params.dwStyle & MB_DEFBUTTON2) ? 1 : 0;
    if (defIndex < buttons.size())
    {
        SetDefID(static_cast<UINT>(buttons[defIndex].id));
        if (CWnd* b = GetDlgItem(buttons[defIndex].id))
            b->SetFocus();
    }
    return FALSE;
}

BOOL CBCGPMessageBox::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const int id = LOWORD(wParam);
    if (HIWORD(wParam) == BN_CLICKED || !lParam)
        for (const BoxButton& b : ButtonsOf(m_params.dwStyle))
            if (b.id == id)
            {
                EndDialog(id);
                return TRUE;
            }
    // Escape and the close box: Cancel when the box has it, OK for a box of one button; else nothing.
    if (id == IDCANCEL)
    {
        const std::vector<BoxButton> buttons = ButtonsOf(m_params.dwStyle);
        if (buttons.size() == 1)
            EndDialog(buttons[0].id);
        return TRUE;
    }
    return CBCGPDialog::OnCommand(wParam, lParam);
}
