// The form view with the input tabs.
#include <vlbshell/VelbarnView.h>

#include <vlbshell/VelbarnApp.h>

#include <mvmfc/MvMainFrame.h>
#include <mvmfc/MvRct.h>
#include <mvmfc/MvTabUtil.h>

#include <algorithm>

IMPLEMENT_DYNCREATE(CVelbarnView, CBCGPFormView)

BEGIN_MESSAGE_MAP(CVelbarnView, CBCGPFormView)
ON_WM_CREATE()
ON_WM_SIZE()
ON_COMMAND_RANGE(32780, 32784, &CVelbarnView::OnSelectTab)
ON_REGISTERED_MESSAGE(BCGM_CHANGE_ACTIVE_TAB, &CVelbarnView::OnTabGewisseld)
ON_REGISTERED_MESSAGE(BCGM_CHANGING_ACTIVE_TAB, &CVelbarnView::OnTabWisselen)
END_MESSAGE_MAP()

namespace
{
const UINT kTemplate = 1190;
const UINT kPlaceholder = 1191;
// The smallest client area; a smaller window clips the tabs instead of squeezing them.
const int kMinWidth = 400;
const int kMinHeight = 300;
// Room right of and below a page's controls.
const int kPageMargin = 8;
} // namespace

CVelbarnView::CVelbarnView() : CBCGPFormView(kTemplate)
{
    EnableVisualManagerStyle(TRUE);
    EnableLayout(TRUE);
    SelectTab(-1);
}

CVelbarnView::~CVelbarnView()
{
    SelectTab(-1);
}

BOOL CVelbarnView::PreCreateWindow(CREATESTRUCT& cs)
{
    MvPreCreateViewWindow(cs);
    return CBCGPFormView::PreCreateWindow(cs);
}

int CVelbarnView::OnCreate(LPCREATESTRUCT cs)
{
    if (CBCGPFormView::OnCreate(cs) == -1)
        return -1;
    TheApp().SetDocument(GetDocument());
    return 0;
}

BOOL CVelbarnView::OnInitDialog()
{
    BOOL result = CBCGPFormView::OnInitDialog();
    CRect place(0, 0, kMinWidth, kMinHeight);
    if (CWnd* placeholder = GetDlgItem(kPlaceholder))
    {
        placeholder->GetWindowRect(&place);
        ScreenToClient(&place);
        placeholder->ShowWindow(SW_HIDE);
    }
    m_wndTabs.Create(CBCGPTabWnd::STYLE_3D, place, this, 1, CBCGPTabWnd::LOCATION_TOP);
    m_wndTabs.ModifyStyle(0, WS_CHILD | WS_VISIBLE | WS_TABSTOP);
    return result;
}

void CVelbarnView::OnInitialUpdate()
{
    CBCGPFormView::OnInitialUpdate();
    if (CFrameWnd* frame = GetParentFrame())
        frame->RecalcLayout();
    MaakTabs();
    UpdateData(FALSE);
}

CMvPropertyViewPage* CVelbarnView::GetPage(int index) const
{
    return index >= 0 && index < 5 ? m_pages[index] : nullptr;
}

void CVelbarnView::MaakTabs()
{
    SetFocus();
    auto* document = dynamic_cast<CVelbarnDoc*>(GetDocument());
    CMvPropertyViewPage* pages[5] = {};
    if (document != nullptr)
    {
        pages[0] = &document->algemeen;
        pages[1] = &document->geometrie;
        pages[2] = &document->wapening;
        pages[3] = &document->dekking;
        pages[4] = &document->combinaties;
    }
    // The tabs of this document's pages stand already (a new or opened project reuses the document):
    // their windows stay, as destroying a page stores its controls into the project just read.
    bool standing = document != nullptr && m_wndTabs.GetTabsNum() == 5;
    for (int i = 0; i < 5 && standing; ++i)
        standing = m_wndTabs.GetTabWnd(i) == pages[i] && pages[i]->GetSafeHwnd() != nullptr;
    if (standing)
    {
        SelectTab(0);
        UpdateData(FALSE);
        return;
    }
    m_wndTabs.RemoveAllTabs();
    if (document == nullptr)
        return;
    std::copy(std::begin(pages), std::end(pages), m_pages);
    const UINT templates[5] = {102, 105, 103, 133, 106};
    CMvRct labels("IDTXT_VELBTAB_VIEW");
    for (int i = 0; i < 5; ++i)
    {
        if (m_pages[i]->m_hWnd == nullptr)
            m_pages[i]->Create(templates[i], &m_wndTabs);
        m_wndTabs.AddTab(m_pages[i], labels.GetText(i), static_cast<UINT>(-1), FALSE);
    }
    SelectTab(0);
    SetupTabWnd(&m_wndTabs, TRUE, TRUE, TRUE, TRUE);
    UpdateData(FALSE);
    SetScrollSizes(MM_TEXT, PagesSize());
}

CSize CVelbarnView::PagesSize() const
{
    // The largest page's controls with a margin, inside the tab window's strip and frame.
    CSize page(0, 0);
    for (CMvPropertyViewPage* p : m_pages)
    {
        if (p == nullptr || p->GetSafeHwnd() == nullptr)
            continue;
        for (CWnd* child = p->GetWindow(GW_CHILD); child != nullptr; child = child->GetWindow(GW_HWNDNEXT))
        {
            CRect r;
            child->GetWindowRect(&r);
            p->ScreenToClient(&r);
            page.cx = std::max(page.cx, r.right + kPageMargin);
            page.cy = std::max(page.cy, r.bottom + kPageMargin);
        }
    }
    CRect tabs, area;
    m_wndTabs.GetWindowRect(&tabs);
    ScreenToClient(&tabs);
    m_wndTabs.GetWndArea(area);
    return CSize(tabs.left + page.cx + tabs.Width() - area.Width(),
                 tabs.top + page.cy + tabs.Height() - area.Height());
}

void CVelbarnView::OnSize(UINT type, int cx, int cy)
{
    cx = std::max(cx, kMinWidth);
    cy = std::max(cy, kMinHeight);
    CBCGPFormView::OnSize(type, cx, cy);
    if (m_wndTabs.m_hWnd != nullptr)
    {
        // The tab window fills the view from its place (the placeholder's corner), its frame inside; a
        // smaller view clips it.
        CRect place;
        m_wndTabs.GetWindowRect(&place);
        ScreenToClient(&place);
        m_wndTabs.SetWindowPos(nullptr, 0, 0, std::max(cx - place.left, kMinWidth),
                               std::max(cy - place.top, kMinHeight),
                               SWP_NOMOVE | SWP_NOACTIVATE | SWP_NOZORDER);
    }
}

BOOL CVelbarnView::SelectTab(int index)
{
    BOOL result = m_wndTabs.m_hWnd != nullptr && index >= 0 ? m_wndTabs.SetActiveTab(index) : FALSE;
    m_nCurrentTab = index;
    return result;
}

BOOL CVelbarnView::PreTranslateMessage(MSG* msg)
{
    if (msg->message == WM_KEYDOWN && (::GetKeyState(VK_CONTROL) & 0x8000) && m_wndTabs.GetTabsNum() > 0 &&
        (msg->wParam == VK_TAB || msg->wParam == VK_NEXT || msg->wParam == VK_PRIOR))
    {
        const bool back =
            msg->wParam == VK_PRIOR || (msg->wParam == VK_TAB && (::GetKeyState(VK_SHIFT) & 0x8000));
        const int count = m_wndTabs.GetTabsNum();
        SelectTab((std::max(m_nCurrentTab, 0) + (back ? count - 1 : 1)) % count);
        return TRUE;
    }
    return CBCGPFormView::PreTranslateMessage(msg);
}

void CVelbarnView::OnSelectTab(UINT id)
{
    SelectTab(static_cast<int>(id - 32780));
}

int CVelbarnView::UpdateActivePage(BOOL save)
{
    CMvPropertyViewPage* page = GetPage(m_nCurrentTab);
    if (page == nullptr)
        return 1;
    return page->UpdateData(save);
}

LRESULT CVelbarnView::OnTabGewisseld(WPARAM newIndex, LPARAM)
{
    m_nCurrentTab = static_cast<int>(newIndex);
    // The combinations shown are those of the input as it is now.
    if (auto* combinaties = dynamic_cast<CCombinaties*>(GetPage(4));
        combinaties != nullptr && m_nCurrentTab == 4)
        combinaties->VulLijsten();
    if (CMvPropertyViewPage* page = GetPage(m_nCurrentTab))
        page->SetFocus();
    return 0;
}

LRESULT CVelbarnView::OnTabWisselen(WPARAM, LPARAM)
{
    if (m_nCurrentTab == 4 && m_pages[4] != nullptr)
        m_pages[4]->OnKillActive();
    SetFocus();
    if (CMvPropertyViewPage* page = GetPage(m_nCurrentTab))
        page->UpdateData(TRUE);
    // The change goes on whatever the page's validation said.
    return 0;
}

namespace
{
CVelbarnView* MainView()
{
    auto* frame = dynamic_cast<CFrameWnd*>(AfxGetMainWnd());
    return frame != nullptr ? dynamic_cast<CVelbarnView*>(frame->GetActiveView()) : nullptr;
}
} // namespace

CViewPlace::CViewPlace()
{
    if (CVelbarnView* view = MainView())
        m_tab = view->GetCurrentTab();
    m_focus = ::GetFocus();
    m_field = m_focus != nullptr && (::SendMessage(m_focus, WM_GETDLGCODE, 0, 0) & DLGC_HASSETSEL) != 0;
    if (m_field)
        ::SendMessage(m_focus, EM_GETSEL, reinterpret_cast<WPARAM>(&m_start),
                      reinterpret_cast<LPARAM>(&m_end));
}

void CViewPlace::Restore() const
{
    CVelbarnView* view = MainView();
    if (view != nullptr && m_tab >= 0 && view->GetCurrentTab() != m_tab)
        view->SelectTab(m_tab);
    if (m_focus == nullptr || !::IsWindow(m_focus))
        return;
    if (::GetFocus() != m_focus)
        ::SetFocus(m_focus);
    if (m_field && ::GetFocus() == m_focus)
        ::SendMessage(m_focus, EM_SETSEL, m_start, static_cast<LPARAM>(m_end));
}
