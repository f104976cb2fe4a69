// The main-window base: bars, title, help and view commands, the standard layout, the theme sub-menu.
#include <mvmfc/MvMainFrame.h>
#include <mvmfc/UndoBar.h>

#include <krlib/krlib.h>
#include <mvmfc/CfgUitvoer.h>
#include <mvmfc/CPPath.h>
#include <mvmfc/MvApplicationInfo.h>
#include <mvmfc/MvDocument.h>
#include <mvmfc/MvRct.h>
#include <mvmfc/MvResString.h>
#include <mvmfc/MvWinApp.h>
#include <win32/resources.h>

#include <algorithm>
#include <cmath>

IMPLEMENT_DYNAMIC(CMvBcgToolbar, CBCGPToolBar)
IMPLEMENT_DYNCREATE(CMvMainFrame, CBCGPFrameWnd)

namespace
{
const UINT kStatusBarId = 59393;
const UINT kFunctionBarId = 31000;
// Help topics of the program's help-id table.
const char kChangesTopic[] = "OverzichtWijzigingen";

CMvApplicationInfo* Info()
{
    return GetMvApplicationInfo();
}

CString Culture()
{
    CMvApplicationInfo* info = Info();
    return info != nullptr ? info->GetCultureName() : CString();
}
} // namespace

BOOL CMvBcgToolbar::OnUserToolTip(CBCGPToolbarButton*, CString& text) const
{
    text.Empty();
    return TRUE;
}

BEGIN_MESSAGE_MAP(CMvMainFrame, CBCGPFrameWnd)
ON_WM_CREATE()
ON_WM_CLOSE()
ON_COMMAND(ID_HELP_INDEX, &CMvMainFrame::OnHelpIndexCommand)
ON_COMMAND(ID_HELP, &CMvMainFrame::OnHelpFinder)
ON_COMMAND(32930, &CMvMainFrame::OnHelpChanges)
ON_COMMAND(32936, &CMvMainFrame::OnStandardLayout)
ON_COMMAND(34099, &CMvMainFrame::OnOutputSettings)
ON_COMMAND_RANGE(34000, 34006, &CMvMainFrame::OnPaneCommandId)
ON_UPDATE_COMMAND_UI(ID_HELP_INDEX, &CMvMainFrame::OnUpdateHelp)
ON_UPDATE_COMMAND_UI(ID_HELP_FINDER, &CMvMainFrame::OnUpdateHelp)
ON_UPDATE_COMMAND_UI(32930, &CMvMainFrame::OnUpdateHelp)
ON_UPDATE_COMMAND_UI(32936, &CMvMainFrame::OnUpdateHelp)
ON_UPDATE_COMMAND_UI(ID_FILE_NEW, &CMvMainFrame::OnUpdateNotInLinkMode)
ON_UPDATE_COMMAND_UI(ID_FILE_PRINT, &CMvMainFrame::OnUpdateNotInLinkMode)
ON_UPDATE_COMMAND_UI(ID_FILE_SAVE_AS, &CMvMainFrame::OnUpdateNotInLinkMode)
ON_COMMAND(ID_VIEW_TOOLBAR, &CMvMainFrame::OnViewToolbar)
ON_UPDATE_COMMAND_UI(ID_VIEW_TOOLBAR, &CMvMainFrame::OnUpdateViewToolbar)
ON_COMMAND(kFunctionBarId, &CMvMainFrame::OnViewFunctionBox)
ON_UPDATE_COMMAND_UI(kFunctionBarId, &CMvMainFrame::OnUpdateViewFunctionBox)
ON_UPDATE_COMMAND_UI(32960, &CMvMainFrame::OnUpdateEnable)
ON_UPDATE_COMMAND_UI(ID_APP_ABOUT, &CMvMainFrame::OnUpdateEnable)
ON_UPDATE_COMMAND_UI(9, &CMvMainFrame::OnUpdateEnable)
ON_UPDATE_COMMAND_UI(15101, &CMvMainFrame::OnUpdateEnable)
ON_REGISTERED_MESSAGE(BCGM_CHANGE_ACTIVE_TAB, &CMvMainFrame::OnChangeActiveTab)
ON_MESSAGE(kMvDocumentOpenedMessage, &CMvMainFrame::OnDocumentOpened)
END_MESSAGE_MAP()

CMvMainFrame::CMvMainFrame() = default;

CMvMainFrame::~CMvMainFrame() = default;

LRESULT CMvMainFrame::OnDocumentOpened(WPARAM, LPARAM)
{
    CDocument* shown = GetActiveDocument();
    if (shown == nullptr)
        if (auto* app = dynamic_cast<CMvWinApp*>(AfxGetApp()))
            shown = app->GetDocument();
    if (auto* document = dynamic_cast<CMvDocument*>(shown))
        document->OnDocumentOpened();
    return 0;
}

BOOL CMvMainFrame::ReservedQuery1()
{
    return FALSE;
}

BOOL CMvMainFrame::ReservedQuery2()
{
    return FALSE;
}

BOOL CMvMainFrame::ReservedQuery3(int)
{
    return FALSE;
}

BOOL CMvMainFrame::ReservedQuery4(BOOL)
{
    return FALSE;
}

void CMvMainFrame::ReservedNotify1(int) {}

void CMvMainFrame::ReservedNotify2(int) {}

void CMvMainFrame::ReservedNotify3(int, int) {}

void CMvMainFrame::OnPaneActivated(CGenPane*) {}

void CMvMainFrame::OnPaneCommand(int) {}

void CMvMainFrame::OnToolbarFound(CBCGPToolBar*) {}

void CMvMainFrame::UpdateStatusPanes(CDocument*)
{
    // In the automatic test mode the last pane shows the test's progress (the test driver's text).
    CMvApplicationInfo* info = Info();
    if (info != nullptr && info->IsMorvaTestAuto() && m_wndStatusBar.m_hWnd != nullptr)
    {
        int index = m_wndStatusBar.CommandToIndex(34006);
        if (index >= 0)
            m_wndStatusBar.SetPaneText(index, KRLIB_GetMorvaTestPrjFile());
    }
}

void CMvMainFrame::UpdateFrameTitle(int)
{
    CDocument* document = GetActiveDocument();
    MvUpdateFrameTitle(Info(), this, document != nullptr ? document->GetPathName().GetString() : "");
}

void CMvMainFrame::GetCommandPrompt(CString& text, UINT id)
{
    text = MvGetResStringPrompt(id);
}

int CMvMainFrame::Calculate(int)
{
    return -1;
}

BOOL CMvMainFrame::HasVisiblePane()
{
    // Docked panes are not part of this program: the list stays empty.
    return FALSE;
}

void CMvMainFrame::OnHelpIndex()
{
    MvWinHelpMFC(0, 11);
}

void CMvMainFrame::SaveWorkspaceState()
{
    if (auto* app = dynamic_cast<CBCGPWorkspace*>(AfxGetApp()))
        app->SaveState(this);
}

void CMvMainFrame::RestoreStandardLayout()
{
    auto* app = dynamic_cast<CBCGPWorkspace*>(AfxGetApp());
    if (app == nullptr)
        return;
    app->SetRegistryBase("BCG\\" + Culture() + "\\Default");
    app->LoadState(this);
    app->SetRegistryBase("BCG\\" + Culture() + "\\Current");
}

BOOL CMvMainFrame::PreCreateWindow(CREATESTRUCT& cs)
{
    BOOL result = CBCGPFrameWnd::PreCreateWindow(cs);
    cs.style &= ~0x4000u; // FWS_PREFIXTITLE: the application's name comes first
    return result;
}

BOOL CMvMainFrame::OnCreateClient(LPCREATESTRUCT cs, CCreateContext* context)
{
    BOOL result = CBCGPFrameWnd::OnCreateClient(cs, context);
    if (result && !m_bKeepSize && m_nInitialWidth > 0 && m_nInitialHeight > 0)
    {
        // Qt's pixels are already scaled for the display: the kit's factor is 1 here.
        const double dpi = 1.0;
        const int width = static_cast<int>(std::lround(m_nInitialWidth * dpi));
        const int height = static_cast<int>(std::lround(m_nInitialHeight * dpi));
        cs->cx = width;
        cs->cy = height;
        CRect window;
        GetWindowRect(&window);
        if (width * 11 / 10 < window.Width() || height * 11 / 10 < window.Height())
            SetWindowPos(nullptr, 0, 0, width, height, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
    return result;
}

int CMvMainFrame::OnCreate(LPCREATESTRUCT cs)
{
    if (CBCGPFrameWnd::OnCreate(cs) == -1 || Info() == nullptr)
        return -1;
    if (CWinThread* thread = AfxGetThread(); thread != nullptr && thread->m_pMainWnd == nullptr)
        thread->m_pMainWnd = this;
    EnableDocking(CBRS_ALIGN_ANY);
    return 0;
}

void CMvMainFrame::OnClose()
{
    CMvApplicationInfo* info = Info();
    if (!IsIconic() && info != nullptr)
    {
        WINDOWPLACEMENT placement{};
        placement.length = sizeof placement;
        if (GetWindowPlacement(&placement))
            info->SetMainFramePlacement(placement);
    }
    SetFocus();
    CBCGPFrameWnd::OnClose();
}

BOOL CMvMainFrame::CreateToolBar(UINT idResource, int count, const UINT* ids)
{
    const DWORD style = WS_CHILD | WS_VISIBLE | CBRS_GRIPPER | CBRS_TOP | CBRS_FLYBY | CBRS_SIZE_DYNAMIC;
    if (!m_wndToolBar.CreateEx(this, TBSTYLE_FLAT, style, CRect(1, 1, 1, 1), idResource))
        return FALSE;
    // the undo drop-down's shared list starts with two placeholder actions
    g_UndoActions.AddTail("Item 1");
    g_UndoActions.AddTail("Item 2");
    if (!m_wndToolBar.LoadToolBar(idResource))
        return FALSE;
    if (count > 0 && ids != nullptr)
        m_wndToolBar.SetButtons(ids, count);
    m_wndToolBar.EnableDocking(CBRS_ALIGN_ANY);
    EnableDocking(CBRS_ALIGN_ANY);
    DockControlBar(&m_wndToolBar);
    return TRUE;
}

BOOL CMvMainFrame::CreateStatusBar(UINT count, const MvStatusPane* panes)
{
    m_nPaneCount = 0;
    std::vector<UINT> ids;
    for (UINT i = 0; i < count && m_nPaneCount < 10; ++i)
        if (panes[i].width > 0)
        {
            m_panes[m_nPaneCount++] = panes[i];
            ids.push_back(panes[i].id);
        }
    if (!m_wndStatusBar.Create(this, WS_CHILD | WS_VISIBLE | CBRS_BOTTOM, kStatusBarId) ||
        !m_wndStatusBar.SetIndicators(ids.data(), static_cast<int>(ids.size())))
        return FALSE;
    // The panes' strings are their formats ("%s"), not texts to show.
    for (int i = 0; i < m_wndStatusBar.GetCount(); ++i)
        m_wndStatusBar.SetPaneText(i, "");
    int coordinates = m_wndStatusBar.CommandToIndex(34001);
    if (coordinates >= 0)
    {
        CString text;
        text.Format("X=%.3f Z=%.3f ", 0.0, 0.0);
        m_wndStatusBar.SetPaneText(coordinates, text);
    }
    for (int i = 0; i < m_nPaneCount; ++i)
    {
        int index = m_wndStatusBar.CommandToIndex(m_panes[i].id);
        m_wndStatusBar.SetPaneWidth(index, m_panes[i].width);
        if (m_panes[i].stretch)
            m_wndStatusBar.SetPaneStyle(index, m_wndStatusBar.GetPaneStyle(index) | SBPS_STRETCH);
    }
    return TRUE;
}

void CMvMainFrame::InitLayoutValues(int width, int height)
{
    m_nInitialWidth = width;
    m_nInitialHeight = height;
    m_bKeepSize = FALSE;
}

void CMvMainFrame::InitToolbarList()
{
    for (CControlBar* bar : m_bars)
        if (auto* toolbar = dynamic_cast<CBCGPToolBar*>(bar);
            toolbar != nullptr && toolbar->m_hWnd != nullptr && toolbar->IsWindowVisible())
            OnToolbarFound(toolbar);
}

void CMvMainFrame::SetTitleText(LPCTSTR title)
{
    m_strTitle = title != nullptr ? title : "";
    if (CMvApplicationInfo* info = Info())
        info->SetAppTitle(m_strTitle);
}

void CMvMainFrame::SetDocumentTitleFromPath(LPCTSTR path)
{
    m_strDocumentTitle = CCPPath(CString(path != nullptr ? path : "")).GetFileName();
}

void CMvMainFrame::UpdateFrameTitleFor(LPCTSTR path)
{
    MvUpdateFrameTitle(Info(), this, path);
}

void CMvMainFrame::SetStatusPaneText(UINT paneId, LPCTSTR text)
{
    if (m_wndStatusBar.m_hWnd == nullptr)
        return;
    int index = m_wndStatusBar.CommandToIndex(paneId);
    if (index >= 0)
        m_wndStatusBar.SetPaneText(index, text != nullptr ? text : "");
}

int CMvMainFrame::GetPaneWidth(UINT id) const
{
    for (int i = 0; i < m_nPaneCount; ++i)
        if (m_panes[i].id == id)
            return m_panes[i].width;
    return 0;
}

void CMvMainFrame::SetActivePane(CWnd* pane)
{
    // No pane of this program has a leave operation of its own.
    m_pActivePane = pane;
}

BOOL CMvMainFrame::GetToolbarButtonToolTipText(CBCGPToolbarButton* button, CString& text)
{
    GetCommandPrompt(text, button->m_nID);
    return TRUE;
}

// ---- popup menus ----

void CMvMainFrame::ReplaceByMenuButton(CBCGPPopupMenu* menu, UINT id, const CString& text)
{
    if (menu == nullptr || CBCGPToolBar::IsCustomizeMode())
        return;
    menu->GetMenuBar()->ReplaceButton(id, CBCGPToolbarMenuButton(id, nullptr, -1, text));
}

void CMvMainFrame::RemoveMenuCommand(CBCGPPopupMenu* menu, UINT id)
{
    if (menu == nullptr || CBCGPToolBar::IsCustomizeMode())
        return;
    int index = menu->GetMenuBar()->CommandToIndex(id);
    if (index >= 0)
        menu->GetMenuBar()->RemoveButton(index);
}

void CMvMainFrame::ReplaceMenuItemBySubmenu(CBCGPPopupMenu* menu, BOOL show, UINT id, UINT menuResource)
{
    if (menu == nullptr)
        return;
    CBCGPPopupMenuBar* bar = menu->GetMenuBar();
    int index = bar->CommandToIndex(id);
    if (!show)
    {
        if (index >= 0)
            bar->RemoveButton(index);
        return;
    }
    if (CBCGPToolBar::IsCustomizeMode() || index < 0)
        return;
    CMenu resource;
    HINSTANCE previous = AfxGetResourceHandle();
    if (HINSTANCE text = KRLIB_GetTxtLib())
        AfxSetResourceHandle(text);
    BOOL loaded = resource.LoadMenu(menuResource != 0 ? menuResource : id);
    AfxSetResourceHandle(previous);
    if (!loaded || resource.GetMenuItemCount() == 0)
        return;
    CString title;
    resource.GetMenuString(0, title, MF_BYPOSITION);
    CMenu* sub = resource.GetSubMenu(0);
    bar->ReplaceButton(
        id, CBCGPToolbarMenuButton(id, sub != nullptr ? sub->GetSafeHmenu() : nullptr, -1, title.Left(64)));
}

BOOL CMvMainFrame::OnShowPopupMenu(CBCGPPopupMenu* menu)
{
    CBCGPFrameWnd::OnShowPopupMenu(menu);
    if (menu == nullptr)
        return TRUE;
    ReplaceMenuItemBySubmenu(menu, TRUE, 32960, KRLIB_GetMVUserLevel() < 3 ? 0 : 32961);
    // The languages whose text library is not installed are not offered.
    if (auto* app = dynamic_cast<CMvWinApp*>(AfxGetApp()))
        for (UINT id = 32791; id <= 32793; ++id)
            if (menu->GetMenuBar()->CommandToIndex(id) >= 0 &&
                !app->IsTaalBeschikbaar(static_cast<int>(id - 32791 + 278)))
                RemoveMenuCommand(menu, id);
    return TRUE;
}

// ---- commands ----

void CMvMainFrame::OnHelpIndexCommand()
{
    OnHelpIndex();
}

void CMvMainFrame::OnHelpFinder()
{
    OnHelpIndex();
}

void CMvMainFrame::OnHelpChanges()
{
    MvWinHelpMFC(MvGetDialogHelpId(kChangesTopic), 1);
}

void CMvMainFrame::OnStandardLayout()
{
    RestoreStandardLayout();
}

void CMvMainFrame::OnOutputSettings()
{
    CCfgUitvoer dialog(this, Info());
    dialog.DoModal();
}

void CMvMainFrame::OnPaneCommandId(UINT) {}

void CMvMainFrame::OnUpdateHelp(CCmdUI* ui)
{
    ui->Enable(TRUE);
    if (CView* view = GetActiveView(); view != nullptr && view->GetDocument() != nullptr)
        UpdateStatusPanes(view->GetDocument());
}

void CMvMainFrame::OnUpdateNotInLinkMode(CCmdUI* ui)
{
    CMvApplicationInfo* info = Info();
    ui->Enable(info == nullptr || !info->IsKoppeling());
}

void CMvMainFrame::OnViewToolbar()
{
    ShowControlBar(&m_wndToolBar, !m_wndToolBar.IsWindowVisible(), FALSE);
}

void CMvMainFrame::OnUpdateViewToolbar(CCmdUI* ui)
{
    if (m_wndToolBar.m_hWnd == nullptr)
    {
        ui->ContinueRouting();
        return;
    }
    ui->SetCheck(m_wndToolBar.IsWindowVisible() ? 1 : 0);
}

void CMvMainFrame::OnViewFunctionBox()
{
    ShowControlBar(&m_wndFunctionBar, !m_wndFunctionBar.IsWindowVisible(), FALSE);
}

void CMvMainFrame::OnUpdateViewFunctionBox(CCmdUI* ui)
{
    if (m_wndFunctionBar.m_hWnd == nullptr)
    {
        ui->ContinueRouting();
        return;
    }
    ui->SetCheck(m_wndFunctionBar.IsWindowVisible() ? 1 : 0);
}

void CMvMainFrame::OnUpdateEnable(CCmdUI* ui)
{
    ui->Enable(TRUE);
}

LRESULT CMvMainFrame::OnChangeActiveTab(WPARAM, LPARAM)
{
    // Only docked panes are handled here, and this program has none.
    return 0;
}

void CMvMainFrame::OnPrintPreview()
{
    Calculate(0);
}

void CMvMainFrame::OnPrint()
{
    Calculate(1);
}

void CMvMainFrame::OnOutputRtf()
{
    const int result = Calculate(5);
    CMvApplicationInfo* info = Info();
    if (info != nullptr && info->IsKoppeling() && result == 0)
        SendMessage(WM_CLOSE);
}

void CMvMainFrame::OnOutputMode8()
{
    Calculate(8);
}

// ---- free functions ----

void MvUpdateFrameTitle(CMvApplicationInfo* info, CFrameWnd* frame, LPCTSTR documentPath)
{
    if (info == nullptr || frame == nullptr)
        return;
    MvRctOptions* options = CMvRct::NewDefaultOptions();
    options->separator = "\n";
    CMvRct texts("IDTXT_KOPPELING_FRAMETITEL", options);
    CString text;
    if (info->IsFrmMode())
        text = texts.GetText(0);
    else if (info->IsFrmKleinMode())
        text = texts.GetText(1);
    else if (info->IsKoppeling())
        text = texts.GetText(2);
    else if (MV_SettingGetCurrentFamilie() == 16)
        return;
    else
    {
        CString name = CCPPath(CString(documentPath != nullptr ? documentPath : "")).GetFileName();
        text = name.IsEmpty() ? texts.GetText(3) : name;
    }
    frame->UpdateFrameTitleForDocument(text);
}

void MvPreCreateViewWindow(CREATESTRUCT& cs)
{
    cs.style &= ~0x4000u;
}
