// Popup windows of the kit's menu buttons: the popup and its bar.
#include <kit/kitframe.h>

IMPLEMENT_DYNAMIC(CBCGPPopupMenuBar, CWnd)
IMPLEMENT_DYNAMIC(CBCGPPopupMenu, CWnd)

CBCGPPopupMenu* CBCGPPopupMenu::m_pActivePopupMenu = nullptr;

void CBCGPToolbarButton::OnChangeParentWnd(CWnd*) {}

CBCGPPopupMenu* CBCGPToolbarMenuButton::OpenPopupMenu(CWnd* parent, CPoint point)
{
    if (m_nStyle & TBBS_DISABLED)
        return nullptr;
    if (!IsEmptyMenuAllowed() && (!GetMenu() || CMenu::FromHandle(GetMenu())->GetMenuItemCount() == 0))
        return nullptr;
    CBCGPPopupMenu* menu = CreatePopupMenu();
    if (!menu)
        return nullptr;
    if (!menu->Create(parent, point.x, point.y, GetMenu()))
    {
        delete menu;
        return nullptr;
    }
    return menu;
}

BOOL CBCGPPopupMenuBar::Create(CWnd* parent, DWORD style, UINT id)
{
    m_dwBarStyle = style;
    const CSize size = CalcSize();
    return CreateEx(0, nullptr, "", WS_CHILD | WS_VISIBLE, CRect(CPoint(0, 0), size), parent, id);
}

CSize CBCGPPopupMenuBar::CalcSize()
{
    return CSize(0, 0);
}

BEGIN_MESSAGE_MAP(CBCGPPopupMenu, CWnd)
ON_WM_CREATE()
ON_WM_ACTIVATE()
END_MESSAGE_MAP()

CBCGPPopupMenu::~CBCGPPopupMenu()
{
    if (m_pActivePopupMenu == this)
        m_pActivePopupMenu = nullptr;
}

void CBCGPPopupMenu::SetActiveMenu(CBCGPPopupMenu* menu)
{
    if (m_pActivePopupMenu && m_pActivePopupMenu != menu)
        m_pActivePopupMenu->CloseMenu();
    m_pActivePopupMenu = menu;
}

BOOL CBCGPPopupMenu::Create(CWnd* parent, int x, int y, HMENU menu)
{
    if (m_hWnd)
        return FALSE;
    m_pParentWnd = parent;
    if (menu)
        m_hMenu = menu;
    m_hFocusBefore = ::GetFocus();
    CWnd* owner = parent ? parent->GetTopLevelParent() : nullptr;
    // A popup whose window could not be made stays for its maker to free.
    const BOOL autoDestroy = m_bAutoDestroy;
    m_bAutoDestroy = FALSE;
    const BOOL made = CreateEx(WS_EX_TOOLWINDOW, nullptr, "", WS_POPUP | WS_BORDER, x, y, 10, 10,
                               owner ? owner->m_hWnd : nullptr, nullptr);
    m_bAutoDestroy = autoDestroy;
    if (!made)
        return FALSE;
    ShowWindow(SW_SHOW);
    return TRUE;
}

int CBCGPPopupMenu::OnCreate(LPCREATESTRUCT)
{
    if (!GetMenuBar()->Create(this, 0, 1))
        return -1;
    SetActiveMenu(this);
    RecalcLayout();
    return 0;
}

void CBCGPPopupMenu::RecalcLayout()
{
    CBCGPPopupMenuBar* bar = GetMenuBar();
    if (!m_hWnd || !bar->m_hWnd)
        return;
    const CSize size = bar->CalcSize();
    SetWindowPos(nullptr, 0, 0, size.cx, size.cy, SWP_NOMOVE | SWP_NOZORDER);
    bar->MoveWindow(0, 0, size.cx, size.cy);
}

void CBCGPPopupMenu::CloseMenu()
{
    if (m_hWnd)
        DestroyWindow();
}

void CBCGPPopupMenu::OnActivate(UINT state, CWnd*, BOOL)
{
    if (state == WA_INACTIVE)
        CloseMenu();
}

void CBCGPPopupMenu::PostNcDestroy()
{
    if (m_pActivePopupMenu == this)
        m_pActivePopupMenu = nullptr;
    if (m_bRestoreFocus && ::IsWindow(m_hFocusBefore))
        ::SetFocus(m_hFocusBefore);
    if (m_bAutoDestroy)
        delete this;
}
