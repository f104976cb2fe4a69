// The main window: creation, preferences, status bar, menus, the file of a second start, dialogs.
#include <vlbshell/MainFrm.h>

#include <vlbshell/VelbarnApp.h>
#include <vlbshell/VelbarnView.h>

#include <krfrmlib/normteksten.h>
#include <krio/krio.h>
#include <krlib/krlib.h>
#include <krprf/database.h>
#include <mfc/afxbusy.h>
#include <mfc/afxinstance.h>
#include <mvmfc/MvRct.h>
#include <mvmfc/MvRegKey.h>
#include <mvmfc/StringEx.h>
#include <vlbdoc/VelbarnDoc.h>
#include <vlbout/VelbTabelKrg.h>
#include <win32/paths.h>
#include <win32/registry.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <string>
#include <utility>

IMPLEMENT_DYNCREATE(CMainFrame, CMvMainFrame)

namespace
{
// Posted to open the project a second start handed over.
constexpr UINT kOpenWachtendProject = WM_USER + 101;
} // namespace

BEGIN_MESSAGE_MAP(CMainFrame, CMvMainFrame)
ON_WM_CREATE()
ON_WM_DESTROY()
ON_WM_CLOSE()
ON_WM_COPYDATA()
ON_COMMAND(ID_FILE_PRINT, &CMvMainFrame::OnPrint)
ON_COMMAND(ID_FILE_PRINT_PREVIEW, &CMainFrame::OnPreviewCommand)
ON_COMMAND(31771, &CMvMainFrame::OnOutputRtf)
ON_COMMAND(31772, &CMvMainFrame::OnOutputMode8)
ON_COMMAND(32786, &CMainFrame::OnBerekeningInstellingenCommand)
ON_COMMAND(32785, &CMainFrame::OnFilter)
ON_UPDATE_COMMAND_UI(32785, &CMainFrame::OnUpdateFilter)
ON_MESSAGE(WM_USER + 100, &CMainFrame::OnLstoutVensterVerplaatst)
ON_MESSAGE(kOpenWachtendProject, &CMainFrame::OnOpenWachtendProject)
ON_COMMAND(ID_HELP, &CMainFrame::OnTabHelp)
END_MESSAGE_MAP()

namespace
{
// The status-bar panes: project (34002), component (34003) and norm (34004).
const MvStatusPane kPanes[] = {{34000, 5, TRUE},   {34001, 0, FALSE}, {34002, 300, FALSE},
                               {34003, 200, TRUE}, {34006, 0, FALSE}, {34004, 100, FALSE},
                               {34005, 200, FALSE}};
const UINT kToolbar[] = {
    ID_FILE_NEW, ID_FILE_OPEN, ID_FILE_SAVE, 0, ID_FILE_PRINT_PREVIEW, ID_FILE_PRINT, 31771, 0, 32785};
const char kPreference[] = "Voorkeuze";

void SetPane(CBCGPStatusBar* bar, UINT id, const CString& text)
{
    int index = bar->CommandToIndex(id);
    if (index >= 0)
        bar->SetPaneText(index, text);
}

// A pane whose text is a name the program gives (the norm) is wide enough to show it whole, in the bar's
// font; its width in the table is its least.
void FitPane(CBCGPStatusBar* bar, UINT id)
{
    const int index = bar->CommandToIndex(id);
    if (index < 0 || bar->GetSafeHwnd() == nullptr)
        return;
    int least = 0;
    for (const MvStatusPane& pane : kPanes)
        if (pane.id == id)
            least = pane.width;
    CClientDC dc(bar);
    const int needed = dc.GetTextExtent(bar->GetPaneText(index)).cx + 10; // the pane's frame and margins
    bar->SetPaneWidth(index, std::max(least, needed));
}
} // namespace

CVelbarnDoc* CMainFrame::Document() const
{
    return dynamic_cast<CVelbarnDoc*>(TheApp().GetDocument());
}

int CMainFrame::OnCreate(LPCREATESTRUCT cs)
{
    if (CMvMainFrame::OnCreate(cs) == -1)
        return -1;
    if (!CreateStatusBar(static_cast<UINT>(std::size(kPanes)), kPanes) ||
        !CreateToolBar(128, static_cast<int>(std::size(kToolbar)), kToolbar))
        return -1;
    VelbarnSettingsStart(GetSafeHwnd(), AfxGetResourceHandle());
    if (CVelbarnDoc* document = Document())
        UpdateStatusPanes(document);
    CreateOutput();
    LoadOutputPreference();
    SetTitleText("Morvath Velbarn");
    InitToolbarList();
    return 0;
}

void CMainFrame::OnDestroy()
{
    // (a project handed over that waits still: the run says at its end that it was not opened)
    TheApp().m_strNietGeopendProject = TheApp().HandedProject().Close();
    CMvMainFrame::OnDestroy();
    VelbarnSettingsEnd(GetSafeHwnd());
    KRPRF_Closedb();
    SaveOutputPreference();
}

BOOL CMainFrame::DestroyWindow()
{
    KRPRF_Closedb();
    return CMvMainFrame::DestroyWindow();
}

void CMainFrame::LoadOutputPreference()
{
    CString text;
    CMvRegKey key;
    if (key.Create(HKEY_CURRENT_USER, TheApplicationInfo().GetRegistryKey(), GetProgramXmlFile()) ==
        ERROR_SUCCESS)
        text = key.QueryString(kPreference, "0,1,2,3,4,5");
    m_aGekozenSecties.RemoveAll();
    m_aOverigeSecties.RemoveAll();
    bool seen[kPrintSections] = {};
    if (!text.IsEmpty())
    {
        CMvStringParser tokens(text, ',', '"');
        for (int i = 1; i <= tokens.GetCount(); ++i)
        {
            int code = std::atoi(tokens.GetToken(i));
            bool duplicate = false;
            for (INT_PTR j = 0; j < m_aGekozenSecties.GetSize(); ++j)
                duplicate = duplicate || m_aGekozenSecties[j] == code;
            if (!duplicate)
                m_aGekozenSecties.Add(code);
            if (code >= 0 && code < kPrintSections)
                seen[code] = true;
        }
    }
    for (int code = 0; code < kPrintSections; ++code)
        if (!seen[code])
            m_aOverigeSecties.Add(code);
}

void CMainFrame::SaveOutputPreference()
{
    CString text;
    for (INT_PTR i = 0; i < m_aGekozenSecties.GetSize(); ++i)
    {
        if (i > 0)
            text += ",";
        CString code;
        code.Format("%d", m_aGekozenSecties[i]);
        text += code;
    }
    CMvRegKey key;
    if (key.Create(HKEY_CURRENT_USER, TheApplicationInfo().GetRegistryKey(), GetProgramXmlFile()) ==
        ERROR_SUCCESS)
        key.SetValue(kPreference, text, REG_SZ);
}

void CMainFrame::TakeHandedProject(const COPYDATASTRUCT& data, const afx::CopyDataReply& reply)
{
    // Only a whole, terminated text that names a file by its full path (this window cannot know the folder
    // a relative name was given in). It is kept to open once the window is free (a dialog, question or print
    // ends first), as File > Open opens it; refused while another one is kept or while the window closes,
    // and the second start says so. One whose start no longer waits for the answer is not kept.
    const char* text = static_cast<const char*>(data.lpData);
    std::string native;
    if (data.dwData != kCopyDataOpenFile || text == nullptr || data.cbData == 0 ||
        std::memchr(text, '\0', data.cbData) == nullptr || !win32::NativePath(text, native) ||
        native.empty() || native.front() != '/' ||
        !TheApp().HandedProject().Take(text, [&] { return reply(TRUE); }))
    {
        reply(FALSE);
        return;
    }
    afx::RunInWindowThread(
        []
        {
            if (auto* frame = dynamic_cast<CMainFrame*>(TheApp().m_pMainWnd);
                frame != nullptr && frame->GetSafeHwnd() != nullptr)
                frame->OpenWachtendProjectWanneerVrij();
        });
}

BOOL CMainFrame::OnCopyData(CWnd* window, COPYDATASTRUCT* data)
{
    if (data == nullptr || data->dwData != kCopyDataOpenFile)
        return CMvMainFrame::OnCopyData(window, data);
    LRESULT answer = FALSE;
    TakeHandedProject(*data,
                      [&](LRESULT value)
                      {
                          answer = value;
                          return true;
                      });
    return answer != 0;
}

void CMainFrame::OnClose()
{
    // No project is taken while the window closes: while it asks about its project, or waits for a print to
    // end; once it stays, one is taken again.
    TheApp().HandedProject().SetClosing(true);
    const HWND self = m_hWnd;
    CMvMainFrame::OnClose();
    if (::IsWindow(self))
        TheApp().HandedProject().SetClosing(m_bClosing || afx::BusyWork::EndAsked());
}

CString CMainFrame::GetWachtendProject() const
{
    return TheApp().HandedProject().Kept();
}

bool CMainFrame::IsVrij() const
{
    return !m_bUitvoerBezig && !m_bClosing && afx::BusyWork::WindowFree();
}

void CMainFrame::OpenWachtendProjectWanneerVrij()
{
    if (TheApp().HandedProject().Waiting().IsEmpty() || m_bOpenGepost || !IsVrij())
        return;
    m_bOpenGepost = PostMessage(kOpenWachtendProject) != FALSE;
}

LRESULT CMainFrame::OnOpenWachtendProject(WPARAM, LPARAM)
{
    m_bOpenGepost = false;
    // Still busy (the message came in a loop above the window's): the next idle time posts it again.
    if (TheApp().HandedProject().Waiting().IsEmpty() || !IsVrij())
        return 0;
    // It stays kept while the change question stands: one handed meanwhile is refused.
    CHandedProject& handed = TheApp().HandedProject();
    const CString file = handed.BeginOpening();
    if (file.IsEmpty())
        return 0;
    // However the opening ends (also by an exception), the next can be taken.
    struct DoneAtEnd
    {
        CHandedProject& handed;
        ~DoneAtEnd() { handed.Done(); }
    } done{handed};
    // One that does not open (also by an exception, which is said above) leaves the window on the tab and in
    // the field where the user was, also after a save the question made and after the box that says why.
    struct PutBack
    {
        const CViewPlace place;
        bool opened = false;
        ~PutBack()
        {
            if (!opened)
                place.Restore();
        }
    } putBack;
    // One that is not there (moved or removed since it was handed over) is said, as the recent files say
    // it; the start was told that it was taken. Before the change question, which it has nothing to ask
    // for, and when it went during that question.
    auto gone = [&] { MvMessageBoxAfx(MV_FileNotFoundText(file), MB_ICONEXCLAMATION, 0); };
    if (!MV_FileExists(file))
        gone();
    else if (CDocument* document = TheApp().GetDocument(); document != nullptr && document->SaveModified())
    {
        document->SetModifiedFlag(FALSE);
        putBack.opened = TheApp().OpenProjectFile(file) != 0;
        if (!putBack.opened && TheApp().FoundNoFileToOpen())
            gone();
    }
    return 0;
}

void CMainFrame::UpdateStatusPanes(CDocument* document)
{
    auto* velbarn = dynamic_cast<CVelbarnDoc*>(document);
    if (velbarn != nullptr && m_wndStatusBar.m_hWnd != nullptr)
    {
        SetPane(&m_wndStatusBar, 34002, velbarn->algemeen.project);
        SetPane(&m_wndStatusBar, 34003, velbarn->algemeen.onderdeel);
        char name[20] = {};
        GetNormStatusBarName(velbarn->GetNorm(), name, sizeof name);
        // String 34004 is the pane's format ("%s").
        char format[64] = {};
        CString text = LoadStringA(AfxGetResourceHandle(), 34004, format, sizeof format) > 0 ? format : "%s";
        text.Replace("%s", name);
        SetPane(&m_wndStatusBar, 34004, text);
        FitPane(&m_wndStatusBar, 34004);
        SetPane(&m_wndStatusBar, 34006, "");
    }
    CMvMainFrame::UpdateStatusPanes(document);
}

BOOL CMainFrame::OnShowPopupMenu(CBCGPPopupMenu* menu)
{
    CMvMainFrame::OnShowPopupMenu(menu);
    if (menu == nullptr)
        return TRUE;
    CMvRct texts("TXT_MORVADESK_KOPPELING");
    if (TheApplicationInfo().IsKoppeling())
    {
        RemoveMenuCommand(menu, ID_FILE_SAVE_AS);
        ReplaceByMenuButton(menu, ID_FILE_SAVE, texts.GetText(0));
        ReplaceByMenuButton(menu, ID_APP_EXIT, texts.GetText(3));
    }
    else
    {
        ReplaceByMenuButton(menu, ID_FILE_SAVE, texts.GetText(1));
        ReplaceByMenuButton(menu, ID_APP_EXIT, texts.GetText(2));
    }
    return TRUE;
}

void CMainFrame::SaveWorkspaceState()
{
    CMvMainFrame::SaveWorkspaceState();
    TheApp().ClearRecentFilesInLinkMode(this);
}

void CMainFrame::RestoreStandardLayout()
{
    CMvMainFrame::RestoreStandardLayout();
    TheApp().ClearRecentFilesInLinkMode(this);
}

void CMainFrame::ShowTabHelp()
{
    auto* view = dynamic_cast<CVelbarnView*>(GetActiveView());
    const int tab = view != nullptr ? view->GetCurrentTab() : -1;
    MvWinHelpMFC(tab >= 0 && tab <= 4 ? 10 + tab : 0, 1);
}

void CMainFrame::OnTabHelp()
{
    ShowTabHelp();
}

void CMainFrame::OnFilter()
{
    if (CVelbarnDoc* document = Document())
        document->filter.DoModal();
}

void CMainFrame::OnUpdateFilter(CCmdUI* ui)
{
    ui->Enable(TRUE);
}

INT_PTR CMainFrame::OnBerekeningInstellingen()
{
    CVelbarnDoc* document = Document();
    if (document == nullptr)
        return IDCANCEL;
    CInstellingBerekening& settings = document->instellingBerekening;
    const int concrete = settings.typeSpanRekBeton;
    const int steel = settings.typeSpanRekStaal;
    const int cracks = settings.scheurBerekeningsType;
    INT_PTR result = settings.DoModal();
    if (result == IDCANCEL)
    {
        settings.typeSpanRekBeton = concrete;
        settings.typeSpanRekStaal = steel;
        settings.scheurBerekeningsType = cracks;
    }
    return result;
}

void CMainFrame::OnBerekeningInstellingenCommand()
{
    OnBerekeningInstellingen();
}

int CMainFrame::ShellOutput(int mode)
{
    return Calculate(mode);
}

BOOL CMainFrame::SaveProjectAs(const CString& path)
{
    CDocument* document = TheApp().GetDocument();
    return document != nullptr && document->DoSave(path, TRUE);
}

void CMainFrame::OnPreviewCommand()
{
    if (GetLstoutWindow() == nullptr)
        PlaceListWindow();
    CMvMainFrame::OnPrintPreview();
}

namespace
{
// What a window manager puts around a window, outside the rectangle a window has here (the place of its
// frame, the size of its inside): the title bar and the borders. Generous, so that no frame is pushed off
// the screen, which would move the window up.
int FrameWidth()
{
    return 2 * GetSystemMetrics(SM_CXDLGFRAME);
}

int FrameHeight()
{
    return GetSystemMetrics(SM_CYCAPTION) + 2 * GetSystemMetrics(SM_CYDLGFRAME);
}

// The narrowest list window that opens beside the main window.
constexpr int kLeastWidthBeside = 360;
} // namespace

void CMainFrame::PlaceListWindow()
{
    CRect frame;
    GetWindowRect(&frame);
    // This window and a list window at a place as they stand on the screen, with their frames.
    auto onScreen = [](const CRect& r)
    { return CRect(r.left, r.top, r.right + FrameWidth(), r.bottom + FrameHeight()); };
    const CRect main = onScreen(frame);
    MONITORINFO monitor{};
    monitor.cbSize = sizeof monitor;
    CRect work(0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN));
    if (GetMonitorInfo(MonitorFromRect(&main, MONITOR_DEFAULTTONEAREST), &monitor))
        work = monitor.rcWork;
    CMvApplicationInfo& info = TheApplicationInfo();
    CRect list(info.GetViewRect());
    CRect common;

    // Where the user last put it, when it hides nothing of this window there.
    if (!common.IntersectRect(onScreen(list), main) && common.IntersectRect(onScreen(list), work) &&
        common == onScreen(list))
        return;

    // Beside this window, as high as it, where the screen has room: on the right, else on the left.
    const int right = work.right - main.right - FrameWidth();
    const int left = main.left - work.left - FrameWidth();
    if (std::max(right, left) >= kLeastWidthBeside)
    {
        const int room = right >= kLeastWidthBeside ? right : left;
        const int width = std::min(std::max(list.Width(), kLeastWidthBeside), room);
        const int x = right >= kLeastWidthBeside ? main.right : main.left - FrameWidth() - width;
        const int top = std::max(frame.top, work.top);
        const int height = std::min(frame.Height(), static_cast<int>(work.bottom - top - FrameHeight()));
        info.SetViewRect(CRect(x, top, x + width, top + height));
        return;
    }

    // Else where the user last put it, but below the band of the menu, the tool bars and the tab strip
    // where it would cover them (the first run's place, the screen's top left corner), and with its frame
    // within the screen (a frame pushed off the screen's bottom would move the window up over the tabs).
    int bandBottom = frame.top;
    if (auto* view = dynamic_cast<CVelbarnView*>(GetActiveView()); view && view->GetTabWnd().m_hWnd)
    {
        CRect tabs, area;
        view->GetTabWnd().GetWindowRect(&tabs);
        view->GetTabWnd().GetWndArea(area);
        bandBottom = std::clamp(static_cast<int>(tabs.top + area.top), static_cast<int>(frame.top),
                                static_cast<int>(frame.bottom));
    }
    const CRect band(main.left, main.top, main.right, bandBottom);
    if (common.IntersectRect(onScreen(list), band))
        list.OffsetRect(0, bandBottom - list.top);
    if (list.bottom + FrameHeight() > work.bottom)
        list.bottom = std::max(static_cast<int>(list.top), static_cast<int>(work.bottom - FrameHeight()));
    info.SetViewRect(list);
}

int MarkeerUitvoerVerouderd(int flag)
{
    HWND window = GetLstoutVenster();
    return window != nullptr ? MarkeerLijstVerouderd(window, flag) : 0;
}

HWND GetLstoutVenster()
{
    auto* frame = dynamic_cast<CMainFrame*>(AfxGetMainWnd());
    return frame != nullptr ? frame->GetLstoutWindow() : nullptr;
}
