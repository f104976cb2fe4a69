// The kit's tab window (activation and its notifications, tab windows shown one at a time and destroyed
// with their tabs, its strip laid out before its window shows) and its progress dialog (owner disabled
// while it exists, Cancel asked and cleared).
#include <templates.h>

#include <gtest/gtest.h>
#include <kit/bcgcbpro.h>
#include <mfc/afxqt.h>
#include <mfc/afxtesting.h>

#include <vector>

#include <QTabBar>

using namespace uitest;
namespace test = afx::test;

namespace
{
// A parent that records the tab window's messages and may refuse a change.
class TabParent : public CDialog
{
public:
    std::vector<std::pair<UINT, int>> seen;
    // -1 matches no tab, so every change is allowed until a test sets this.
    int refuse = -1; // the tab whose activation is refused
    // A nonzero answer refuses the change. The request is recorded before it is judged, so a
    // refused one appears in seen as well.
    afx_msg LRESULT OnChanging(WPARAM tab, LPARAM)
    {
        seen.push_back({BCGM_CHANGING_ACTIVE_TAB, static_cast<int>(tab)});
        return static_cast<int>(tab) == refuse;
    }
    afx_msg LRESULT OnChange(WPARAM tab, LPARAM)
    {
        seen.push_back({BCGM_CHANGE_ACTIVE_TAB, static_cast<int>(tab)});
        return 0;
    }
    DECLARE_MESSAGE_MAP()
};
BEGIN_MESSAGE_MAP(TabParent, CDialog)
ON_REGISTERED_MESSAGE(BCGM_CHANGING_ACTIVE_TAB, &TabParent::OnChanging)
ON_REGISTERED_MESSAGE(BCGM_CHANGE_ACTIVE_TAB, &TabParent::OnChange)
END_MESSAGE_MAP()

win32::DialogTemplate PageTemplate()
{
    // WS_CHILD lets the page live inside another window, and DS_CONTROL lets its controls take
    // part in the keyboard navigation of the dialog around it.
    return Dialog(100, 40, {Item(WC_EDIT, 1, "", kEdit, 5, 5, 80, 12)}, WS_CHILD | DS_CONTROL);
}
} // namespace

TEST(KitTabWnd, ActivationAsksTheParentAndShowsOneTabWindow)
{
    TabParent parent;
    ASSERT_TRUE(parent.CreateIndirect(Dialog(200, 120, {})));
    parent.ShowWindow(SW_SHOW);
    CBCGPTabWnd tabs;
    ASSERT_TRUE(tabs.Create(CBCGPTabWnd::STYLE_3D, CRect(0, 0, 300, 180), &parent, 10));
    CDialog pages[3];
    for (CDialog& p : pages)
        ASSERT_TRUE(p.CreateIndirect(PageTemplate(), &parent));
    tabs.AddTab(&pages[0], "General");
    tabs.AddTab(&pages[1], "Geometry");
    tabs.AddTab(&pages[2], "Cover");
    // The pages were created with the dialog as parent, so this shows that AddTab moved them.
    EXPECT_EQ(pages[1].GetParent(), &tabs) << "a tab's window becomes the tab window's child";
    EXPECT_EQ(tabs.GetActiveTab(), 0) << "the first tab added becomes active";
    // Drops whatever was recorded while the tabs were added, so that the comparison below sees
    // SetActiveTab's messages alone.
    parent.seen.clear();

    EXPECT_TRUE(tabs.SetActiveTab(2));
    using Seen = std::vector<std::pair<UINT, int>>;
    // The order matters: the parent is asked first and told afterwards, both times with the index
    // of the new tab.
    EXPECT_EQ(parent.seen, (Seen{{BCGM_CHANGING_ACTIVE_TAB, 2}, {BCGM_CHANGE_ACTIVE_TAB, 2}}));
    EXPECT_TRUE(pages[2].IsWindowVisible());
    EXPECT_FALSE(pages[0].IsWindowVisible());
    CRect area, shown;
    tabs.GetWndArea(area);
    pages[2].GetWindowRect(&shown);
    // GetWindowRect answers in screen coordinates, while the area is in the tab window's own, so
    // the rectangle is converted before the two are compared.
    tabs.ScreenToClient(&shown);
    EXPECT_EQ(shown, area) << "the active tab's window fills the area";

    // Tab 1 is refused while tab 2 is active; the request must reach the parent, but no change
    // message may follow and tab 2 must stay.
    parent.refuse = 1;
    parent.seen.clear();
    EXPECT_FALSE(tabs.SetActiveTab(1));
    EXPECT_EQ(parent.seen, (Seen{{BCGM_CHANGING_ACTIVE_TAB, 1}})) << "a refused change is not announced";
    EXPECT_EQ(tabs.GetActiveTab(), 2);
    // Valid indexes are 0 to 2, so 3 is one past the last tab.
    EXPECT_FALSE(tabs.SetActiveTab(3));

    // The handle is saved first because the page object loses it when its window is destroyed.
    HWND second = pages[1].m_hWnd;
    tabs.RemoveAllTabs();
    EXPECT_EQ(tabs.GetTabsNum(), 0);
    EXPECT_FALSE(::IsWindow(second)) << "the windows of the tabs go with them";
    EXPECT_EQ(pages[1].m_hWnd, nullptr);
}

// The tabs are added while the parent is still hidden, so the strip gets its layout without a
// visible window. The test then shows the parent and checks that the strip has a real height and
// stays clear of the page area.
TEST(KitTabWnd, TabsMadeInAHiddenWindowShowTheirStripOnceItShows)
{
    TabParent parent;
    ASSERT_TRUE(parent.CreateIndirect(Dialog(200, 120, {})));
    CBCGPTabWnd tabs;
    ASSERT_TRUE(
        tabs.Create(CBCGPTabWnd::STYLE_3D, CRect(0, 0, 300, 180), &parent, 10, CBCGPTabWnd::LOCATION_TOP));
    CDialog pages[2];
    for (CDialog& p : pages)
    {
        ASSERT_TRUE(p.CreateIndirect(PageTemplate(), &parent));
        tabs.AddTab(&p, "Page");
    }
    parent.ShowWindow(SW_SHOW);
    // Qt delivers show and layout work as events, so these must run before the strip is measured.
    test::ProcessEvents();
    auto* strip = afx::QtWidgetOf(tabs.m_hWnd)->findChild<QTabBar*>();
    ASSERT_NE(strip, nullptr);
    EXPECT_TRUE(strip->isVisible());
    CRect area;
    tabs.GetWndArea(area);
    EXPECT_GT(strip->height(), 10);
    EXPECT_LE(strip->geometry().bottom(), area.top) << "the strip stands above the pages";
}

// Runs the same switch of tabs twice, with the option off and then on. Focus starts each time in
// the dialog's own edit field, outside the tabs, so finding it in the page afterwards can only
// come from the activation.
TEST(KitTabWnd, FocusMovesIntoAnActivatedTabOnlyWhenTheKitOptionIsOn)
{
    TabParent parent;
    ASSERT_TRUE(parent.CreateIndirect(Dialog(200, 120, {Item(WC_EDIT, 5, "", kEdit, 5, 100, 80, 12)})));
    parent.ShowWindow(SW_SHOW);
    CBCGPTabWnd tabs;
    ASSERT_TRUE(tabs.Create(CBCGPTabWnd::STYLE_3D, CRect(0, 0, 300, 140), &parent, 10));
    CDialog pages[2];
    for (CDialog& p : pages)
    {
        ASSERT_TRUE(p.CreateIndirect(PageTemplate(), &parent));
        tabs.AddTab(&p, "Page");
    }
    // The option is a static member shared by all tab windows, so it is put back at the end for
    // the tests that follow.
    const BOOL saved = CBCGPTabWnd::m_bEnableActivate;
    for (BOOL option : {FALSE, TRUE})
    {
        SCOPED_TRACE(option);
        CBCGPTabWnd::m_bEnableActivate = option;
        // The round before ended on tab 1. Going back to tab 0 makes the next call a real change
        // again.
        tabs.SetActiveTab(0);
        parent.GetDlgItem(5)->SetFocus();
        tabs.SetActiveTab(1);
        // IsChild does not count a window as its own child, so focus on the page itself is
        // compared separately.
        const bool inTab = ::IsChild(pages[1].m_hWnd, ::GetFocus()) || ::GetFocus() == pages[1].m_hWnd;
        EXPECT_EQ(inTab, option != FALSE);
    }
    CBCGPTabWnd::m_bEnableActivate = saved;
}

// Follows one progress dialog from creation to destruction: the owner is disabled, the position is
// stepped and clamped, Cancel is clicked, and the owner is enabled again when the dialog goes.
TEST(KitProgressDlg, OwnerIsDisabledWhileItExistsAndCancelIsAskedOnce)
{
    CDialog owner;
    ASSERT_TRUE(owner.CreateIndirect(Dialog(100, 50, {})));
    owner.ShowWindow(SW_SHOW);
    CBCGPProgressDlg progress;
    CBCGPProgressDlgParams params;
    params.m_strCaption = "Morvatest";
    params.m_strMessage = ".";
    params.m_nRangeMax = 4;
    ASSERT_TRUE(progress.Create(params, &owner));
    EXPECT_FALSE(owner.IsWindowEnabled());
    CString caption;
    progress.GetWindowText(caption);
    EXPECT_EQ(caption, "Morvatest");

    progress.StepIt();
    progress.StepIt();
    // Two steps from the start make 2, so the position begins at 0 and moves by 1 unless told
    // otherwise.
    EXPECT_EQ(progress.GetPos(), 2);
    // 9 lies beyond the maximum of 4 set above.
    progress.SetPos(9);
    EXPECT_EQ(progress.GetPos(), 4) << "the position stays in the range";
    progress.SetMessageText("file 2 of 4");
    EXPECT_EQ(test::ShownText(progress.GetDlgItem(100)->m_hWnd), "file 2 of 4");

    // Asked once before the click, to show that the request does not start out set.
    EXPECT_FALSE(progress.CheckCancelButton());
    CWnd* cancel = progress.GetDlgItem(IDCANCEL);
    ASSERT_NE(cancel, nullptr);
    test::Click(cancel->m_hWnd, 5, 5);
    EXPECT_TRUE(::IsWindow(progress.m_hWnd)) << "Cancel only asks; the caller ends the progress";
    EXPECT_TRUE(progress.CheckCancelButton());
    // Reading the request also resets it, so a caller that polls must act on the first TRUE.
    EXPECT_FALSE(progress.CheckCancelButton()) << "the answer clears the request";

    // The owner must become usable again through the destruction alone; the test does not enable
    // it itself.
    progress.DestroyWindow();
    EXPECT_TRUE(owner.IsWindowEnabled());
}
