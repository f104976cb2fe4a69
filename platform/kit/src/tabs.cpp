// The kit's tab window on a Qt tab bar.
#include <kit/kittabs.h>

#include "classes.h"

#include <QPainter>
#include <QTabBar>

const UINT BCGM_CHANGE_ACTIVE_TAB = RegisterWindowMessageA("BCGM_ONCHANGE_ACTIVE_TAB");
const UINT BCGM_CHANGING_ACTIVE_TAB = RegisterWindowMessageA("BCGM_ONCHANGING_ACTIVE_TAB");

BOOL CBCGPTabWnd::m_bEnableActivate = TRUE;

namespace
{
class TabHost : public QWidget
{
public:
    TabHost(HWND h, QWidget* parent) : QWidget(parent), hwnd(h)
    {
        bar = new QTabBar(this);
        bar->setExpanding(false);
        bar->setDrawBase(false);
        bar->setFocusPolicy(Qt::NoFocus);
        QObject::connect(bar, &QTabBar::currentChanged, this,
                         [this](int index)
                         {
                             if (syncing)
                                 return;
                             if (auto* tabs = dynamic_cast<CBCGPTabWnd*>(CWnd::FromHandle(hwnd)))
                                 tabs->OnTabBarChange(index);
                         });
        setAutoFillBackground(true);
    }
    HWND hwnd;
    QTabBar* bar;
    bool syncing = false;
    QRect area;
    bool frame = true;

protected:
    void paintEvent(QPaintEvent*) override
    {
        if (!frame)
            return;
        QPainter p(this);
        p.setPen(palette().color(QPalette::Mid));
        p.drawRect(area.adjusted(-1, -1, 0, 0));
    }
};

struct TabWndState : afx::WndState
{
    TabWndState()
    {
        className = "BCGPTabWnd";
        exStyle = WS_EX_CONTROLPARENT;
    }
    QWidget* MakeWidget(HWND hwnd, QWidget* parent) override { return new TabHost(hwnd, parent); }
};

TabHost* Host(HWND hwnd)
{
    return dynamic_cast<TabHost*>(afx::WidgetOf(hwnd));
}
} // namespace

IMPLEMENT_DYNAMIC(CBCGPTabWnd, CWnd)

BEGIN_MESSAGE_MAP(CBCGPTabWnd, CWnd)
ON_WM_SIZE()
END_MESSAGE_MAP()

CBCGPTabWnd::CBCGPTabWnd() = default;

CBCGPTabWnd::~CBCGPTabWnd() = default;

afx::WndState* CBCGPTabWnd::NewState() const
{
    return new TabWndState;
}

BOOL CBCGPTabWnd::Create(Style style, const RECT& rect, CWnd* parent, UINT id, Location location, BOOL)
{
    m_style = style;
    m_location = location;
    if (!CWnd::CreateEx(WS_EX_CONTROLPARENT, "BCGPTabWnd", nullptr, WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN,
                        rect, parent, id))
        return FALSE;
    if (TabHost* h = Host(m_hWnd))
        h->bar->setShape(location == LOCATION_TOP ? QTabBar::RoundedNorth : QTabBar::RoundedSouth);
    RecalcLayout();
    return TRUE;
}

void CBCGPTabWnd::AddTab(CWnd* window, LPCTSTR label, UINT imageId, BOOL)
{
    if (!window || !window->m_hWnd)
        return;
    if (window->GetParent() != this)
        window->SetParent(this);
    window->ShowWindow(SW_HIDE);
    m_tabs.push_back(Tab{window, label ? label : "", imageId});
    if (TabHost* h = Host(m_hWnd))
    {
        h->syncing = true;
        h->bar->addTab(afx::WithoutMnemonic(label ? label : ""));
        h->bar->setCurrentIndex(m_iActiveTab);
        h->syncing = false;
    }
    if (m_iActiveTab < 0)
        SetActiveTab(0);
    RecalcLayout();
}

BOOL CBCGPTabWnd::RemoveTab(int tab, BOOL recalcLayout)
{
    if (tab < 0 || tab >= GetTabsNum())
        return FALSE;
    CWnd* w = m_tabs[static_cast<size_t>(tab)].window;
    m_tabs.erase(m_tabs.begin() + tab);
    if (TabHost* h = Host(m_hWnd))
    {
        h->syncing = true;
        h->bar->removeTab(tab);
        h->syncing = false;
    }
    if (w && w->m_hWnd)
        w->DestroyWindow();
    if (m_iActiveTab >= GetTabsNum())
        m_iActiveTab = GetTabsNum() - 1;
    else if (tab < m_iActiveTab)
        --m_iActiveTab;
    else if (tab == m_iActiveTab)
    {
        m_iActiveTab = -1;
        if (GetTabsNum() > 0)
            SetActiveTab(std::min(tab, GetTabsNum() - 1));
    }
    if (recalcLayout)
        RecalcLayout();
    return TRUE;
}

void CBCGPTabWnd::RemoveAllTabs()
{
    // The windows of the tabs go with them.
    std::vector<Tab> tabs;
    tabs.swap(m_tabs);
    m_iActiveTab = -1;
    if (TabHost* h = Host(m_hWnd))
    {
        h->syncing = true;
        while (h->bar->count() > 0)
            h->bar->removeTab(0);
        h->syncing = false;
    }
    for (Tab& t : tabs)
        if (t.window && t.window->m_hWnd)
            t.window->DestroyWindow();
    RecalcLayout();
}

CWnd* CBCGPTabWnd::GetTabWnd(int tab) const
{
    return tab >= 0 && tab < GetTabsNum() ? m_tabs[static_cast<size_t>(tab)].window : nullptr;
}

BOOL CBCGPTabWnd::SetTabLabel(int tab, LPCTSTR label)
{
    if (tab < 0 || tab >= GetTabsNum())
        return FALSE;
    m_tabs[static_cast<size_t>(tab)].label = label ? label : "";
    if (TabHost* h = Host(m_hWnd))
        h->bar->setTabText(tab, afx::WithoutMnemonic(label ? label : ""));
    return TRUE;
}

BOOL CBCGPTabWnd::GetTabLabel(int tab, CString& label) const
{
    if (tab < 0 || tab >= GetTabsNum())
        return FALSE;
    label = m_tabs[static_cast<size_t>(tab)].label;
    return TRUE;
}

int CBCGPTabWnd::GetTabFromHwnd(HWND window) const
{
    for (int i = 0; i < GetTabsNum(); ++i)
        if (m_tabs[static_cast<size_t>(i)].window && m_tabs[static_cast<size_t>(i)].window->m_hWnd == window)
            return i;
    return -1;
}

void CBCGPTabWnd::OnTabBarChange(int tab)
{
    if (!SetActiveTab(tab))
        if (TabHost* h = Host(m_hWnd))
        {
            // The parent refused the change: the tab bar shows the active tab again.
            h->syncing = true;
            h->bar->setCurrentIndex(m_iActiveTab);
            h->syncing = false;
        }
}

BOOL CBCGPTabWnd::SetActiveTab(int tab)
{
    if (tab < 0 || tab >= GetTabsNum())
        return FALSE;
    if (tab == m_iActiveTab)
        return TRUE;
    CWnd* parent = GetParent();
    CWnd* frame = GetTopLevelParent();
    if (m_iActiveTab >= 0 && parent &&
        parent->SendMessage(BCGM_CHANGING_ACTIVE_TAB, static_cast<WPARAM>(tab),
                            reinterpret_cast<LPARAM>(this)) != 0)
        return FALSE;
    if (!m_hWnd)
        return FALSE;
    CWnd* old = GetActiveWnd();
    m_iActiveTab = tab;
    if (TabHost* h = Host(m_hWnd))
    {
        h->syncing = true;
        h->bar->setCurrentIndex(tab);
        h->syncing = false;
    }
    RecalcLayout();
    CWnd* now = GetActiveWnd();
    if (now && now->m_hWnd)
        now->ShowWindow(SW_SHOWNA);
    if (old && old != now && old->m_hWnd)
        old->ShowWindow(SW_HIDE);
    if (m_bEnableActivate && now && now->m_hWnd)
        now->SetFocus();
    if (parent)
        parent->SendMessage(BCGM_CHANGE_ACTIVE_TAB, static_cast<WPARAM>(tab), reinterpret_cast<LPARAM>(this));
    if (frame && frame != parent && frame != this && m_hWnd)
        frame->SendMessage(BCGM_CHANGE_ACTIVE_TAB, static_cast<WPARAM>(tab), reinterpret_cast<LPARAM>(this));
    return TRUE;
}

void CBCGPTabWnd::GetWndArea(CRect& rect) const
{
    GetClientRect(&rect);
    TabHost* h = Host(m_hWnd);
    if (!h || h->bar->isHidden())
        return;
    const int tabHeight = h->bar->sizeHint().height();
    if (m_location == LOCATION_TOP)
        rect.top += tabHeight;
    else
        rect.bottom -= tabHeight;
    if (m_bDrawFrame)
        rect.DeflateRect(1, 1);
}

void CBCGPTabWnd::RecalcLayout()
{
    TabHost* h = Host(m_hWnd);
    if (!h)
        return;
    h->bar->setVisible(!(m_bHideSingleTab && GetTabsNum() <= 1));
    CRect client;
    GetClientRect(&client);
    // The bar's own state: inside a window not shown yet it is not visible on the screen, yet takes room.
    const int tabHeight = h->bar->isHidden() ? 0 : h->bar->sizeHint().height();
    h->bar->setGeometry(0, m_location == LOCATION_TOP ? 0 : client.bottom - tabHeight, client.Width(),
                        tabHeight);
    CRect area;
    GetWndArea(area);
    h->area = QRect(area.left, area.top, area.Width(), area.Height());
    h->frame = m_bDrawFrame != FALSE;
    if (CWnd* w = GetActiveWnd(); w && w->m_hWnd)
        w->SetWindowPos(nullptr, area.left, area.top, area.Width(), area.Height(),
                        SWP_NOZORDER | SWP_NOACTIVATE);
    h->update();
}

void CBCGPTabWnd::OnSize(UINT, int, int)
{
    RecalcLayout();
}

void CBCGPTabWnd::ModifyTabStyle(Style style)
{
    m_style = style;
    if (TabHost* h = Host(m_hWnd))
        h->bar->setDocumentMode(style == STYLE_FLAT || style == STYLE_FLAT_SHARED_HORZ_SCROLL);
    RecalcLayout();
}

void CBCGPTabWnd::EnableAutoColor(BOOL enable)
{
    m_bAutoColor = enable;
}

void CBCGPTabWnd::ResetTabsColors()
{
    m_nNextColor = 0;
    if (TabHost* h = Host(m_hWnd))
        for (int i = 0; i < h->bar->count(); ++i)
            h->bar->setTabTextColor(i, QColor());
    RecalcLayout();
}

void CBCGPTabWnd::SetFlatFrame(BOOL flat, BOOL repaint)
{
    m_bFlatFrame = flat;
    if (repaint)
        RecalcLayout();
}

void CBCGPTabWnd::SetTabBorderSize(int size, BOOL repaint)
{
    m_nTabBorderSize = size;
    if (repaint)
        RecalcLayout();
}

void CBCGPTabWnd::HideSingleTab(BOOL hide)
{
    m_bHideSingleTab = hide;
    RecalcLayout();
}
