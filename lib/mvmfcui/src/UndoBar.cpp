// The undo/redo drop-down.
#include <mvmfc/UndoBar.h>

#include <cmath>

CStringList g_UndoActions(10);

namespace
{
// Pixels of the screen's resolution for pixels at 96 dots per inch, rounded half up.
int Scaled(int pixels)
{
    CClientDC dc(nullptr);
    const int dpi = dc.GetDeviceCaps(LOGPIXELSX);
    return static_cast<int>(std::floor(pixels * (dpi > 0 ? dpi : 96) / 96.0 + 0.5));
}

CFont* MenuFont()
{
    return CFont::FromHandle(static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT)));
}
} // namespace

IMPLEMENT_DYNAMIC(CRekMainFrame, CBCGPFrameWnd)

void CRekMainFrame::GetUndoActions(CStringList&) {}
void CRekMainFrame::GetRedoActions(CStringList&) {}

// ---- the button ----

IMPLEMENT_SERIAL(CUndoButton, CBCGPToolbarMenuButton, 1)

CBCGPPopupMenu* CUndoButton::CreatePopupMenu()
{
    if (CBCGPToolBar::IsCustomizeMode() || (m_nStyle & TBBS_DISABLED))
        return nullptr;
    auto* menu = new CUndoMenu;
    menu->m_bRestoreFocus = TRUE;
    menu->m_nCommand = m_nID;
    g_UndoActions.RemoveAll();
    if (auto* frame = DYNAMIC_DOWNCAST(CRekMainFrame, AfxGetMainWnd()))
    {
        if (m_nID == ID_UNDO_DROPDOWN)
            frame->GetUndoActions(g_UndoActions);
        else if (m_nID == ID_REDO_DROPDOWN)
            frame->GetRedoActions(g_UndoActions);
    }
    return menu;
}

void CUndoButton::OnChangeParentWnd(CWnd* parent)
{
    CBCGPToolbarMenuButton::OnChangeParentWnd(parent);
    m_bDrawDownArrow = TRUE;
}

// ---- the popup ----

IMPLEMENT_SERIAL(CUndoMenu, CBCGPPopupMenu, 1)

BEGIN_MESSAGE_MAP(CUndoMenu, CBCGPPopupMenu)
ON_WM_CREATE()
ON_WM_MOUSEWHEEL()
END_MESSAGE_MAP()

int CUndoMenu::OnCreate(LPCREATESTRUCT)
{
    if (!m_wndUndoBar.Create(this, CBRS_TOOLTIPS, 1))
        return -1;
    m_wndUndoBar.SetBarStyle(m_wndUndoBar.GetBarStyle() | CBRS_TOOLTIPS);
    SetActiveMenu(this);
    RecalcLayout();
    return 0;
}

BOOL CUndoMenu::OnMouseWheel(UINT flags, short delta, CPoint point)
{
    CUndoListBox& list = m_wndUndoBar.GetList();
    if (!list.m_hWnd)
        return FALSE;
    CRect rect;
    list.GetWindowRect(&rect);
    if (!rect.PtInRect(point))
        return FALSE;
    return static_cast<BOOL>(
        list.SendMessage(WM_MOUSEWHEEL, MAKELONG(flags, static_cast<WORD>(delta)),
                         MAKELONG(static_cast<WORD>(point.x), static_cast<WORD>(point.y))));
}

// ---- the bar ----

IMPLEMENT_SERIAL(CUndoBar, CBCGPPopupMenuBar, 1)

BEGIN_MESSAGE_MAP(CUndoBar, CBCGPPopupMenuBar)
ON_WM_CREATE()
ON_WM_SIZE()
ON_WM_ERASEBKGND()
ON_WM_PAINT()
END_MESSAGE_MAP()

CUndoBar::CUndoBar() : m_wndList(this) {}

CSize CUndoBar::CalcSize()
{
    return CSize(Scaled(300), Scaled(200));
}

UINT CUndoBar::GetCommand() const
{
    auto* menu = DYNAMIC_DOWNCAST(CUndoMenu, GetParent());
    return menu ? menu->m_nCommand : ID_UNDO_DROPDOWN;
}

int CUndoBar::OnCreate(LPCREATESTRUCT cs)
{
    if (CBCGPPopupMenuBar::OnCreate(cs) == -1)
        return -1;
    CClientDC dc(this);
    CFont* old = dc.SelectObject(MenuFont());
    TEXTMETRICA tm{};
    dc.GetTextMetrics(&tm);
    dc.SelectObject(old);
    m_nStatusHeight = tm.tmHeight + Scaled(2);
    if (!m_wndList.CreateEx(WS_EX_CLIENTEDGE, WC_LISTBOX, "",
                            WS_VISIBLE | WS_CHILD | WS_VSCROLL | LBS_OWNERDRAWFIXED | LBS_HASSTRINGS |
                                LBS_EXTENDEDSEL | LBS_NOTIFY | LBS_NOINTEGRALHEIGHT,
                            CRect(0, 0, 10, 10), this, 1))
        return -1;
    m_wndList.SetFont(MenuFont());
    for (POSITION pos = g_UndoActions.GetHeadPosition(); pos;)
        m_wndList.AddString(g_UndoActions.GetNext(pos));
    return 0;
}

void CUndoBar::OnSize(UINT, int, int)
{
    CRect client;
    GetClientRect(&client);
    client.DeflateRect(5, 5);
    m_rectStatus = client;
    m_rectStatus.top = client.bottom - m_nStatusHeight;
    if (m_wndList.m_hWnd)
        m_wndList.MoveWindow(client.left, client.top, client.Width(), m_rectStatus.top - 5 - client.top);
}

BOOL CUndoBar::OnEraseBkgnd(CDC* dc)
{
    CRect client;
    GetClientRect(&client);
    dc->FillRect(&client, CBrush::FromHandle(GetSysColorBrush(COLOR_BTNFACE)));
    dc->Draw3dRect(&m_rectStatus, GetSysColor(COLOR_BTNSHADOW), GetSysColor(COLOR_BTNSHADOW));
    CRect text = m_rectStatus;
    text.DeflateRect(1, 1);
    dc->SetBkMode(TRANSPARENT);
    dc->SetTextColor(GetSysColor(COLOR_BTNTEXT));
    CFont* old = dc->SelectObject(MenuFont());
    dc->DrawText(m_strStatus, &text, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    dc->SelectObject(old);
    return TRUE;
}

void CUndoBar::OnPaint()
{
    CPaintDC dc(this);
}

void CUndoBar::SetStatusText(const CString& text)
{
    if (text == m_strStatus)
        return;
    m_strStatus = text;
    if (m_hWnd)
    {
        InvalidateRect(&m_rectStatus);
        UpdateWindow();
    }
}

void CUndoBar::Execute()
{
    const int k = m_wndList.GetLastLine();
    if (k >= 0)
    {
        CWnd* target = GetOwner() ? GetOwner() : GetParent();
        if (auto* menu = DYNAMIC_DOWNCAST(CBCGPPopupMenu, GetParent()); menu && menu->GetParentWnd())
            target = menu->GetParentWnd();
        for (int i = 0; i <= k && target; ++i)
            target->PostMessage(WM_COMMAND, GetCommand());
    }
    if (auto* menu = DYNAMIC_DOWNCAST(CBCGPPopupMenu, GetParent()))
        menu->CloseMenu();
}

// ---- the list ----

IMPLEMENT_SERIAL(CUndoListBox, CBCGPListBox, 1)

BEGIN_MESSAGE_MAP(CUndoListBox, CBCGPListBox)
ON_WM_MOUSEMOVE()
ON_WM_LBUTTONUP()
END_MESSAGE_MAP()

void CUndoListBox::OnMouseMove(UINT, CPoint point)
{
    Default();
    BOOL outside = TRUE;
    const int k = static_cast<int>(ItemFromPoint(point, outside));
    if (outside || k < 0 || k >= GetCount())
        return;
    m_nLast = k;
    if (k + 1 < GetCount())
        SelItemRange(FALSE, k + 1, GetCount() - 1);
    SelItemRange(TRUE, 0, k);
    if (!m_pBar)
        return;
    const bool undo = m_pBar->GetCommand() == ID_UNDO_DROPDOWN;
    CString status;
    if (k == 0)
        status = undo ? "1 actie ongedaan maken" : "1 actie opnieuw uitvoeren";
    else
        status.Format(undo ? "%d acties ongedaan maken" : "%d acties opnieuw uitvoeren", k + 1);
    m_pBar->SetStatusText(status);
}

void CUndoListBox::OnLButtonUp(UINT, CPoint point)
{
    BOOL outside = TRUE;
    const int k = static_cast<int>(ItemFromPoint(point, outside));
    const HWND self = m_hWnd;
    if (!outside && k >= 0 && k < GetCount() && m_pBar)
    {
        m_nLast = k;
        m_pBar->Execute();
    }
    if (::IsWindow(self))
        Default();
}
