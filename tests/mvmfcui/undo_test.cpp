// The undo/redo drop-down: the actions of the main frame, the selection that follows the mouse, the
// commands it posts.
#include <mvmfc/UndoBar.h>

#include "fixture.h"

#include <pictures.h>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace
{
class UndoApp : public CWinApp
{
};
UndoApp theApp;

class Frame : public CRekMainFrame
{
public:
    void GetUndoActions(CStringList& actions) override
    {
        for (const char* a : {"Delete layer", "Move bar", "Add bar", "Rename", "Edit cover"})
            actions.AddTail(a);
    }
    void GetRedoActions(CStringList& actions) override { actions.AddTail("Delete layer"); }
};

// The window the popup belongs to; it notes the commands it gets.
class Host : public CWnd
{
public:
    std::vector<UINT> commands;

protected:
    BOOL OnCommand(WPARAM wParam, LPARAM) override
    {
        commands.push_back(LOWORD(wParam));
        return TRUE;
    }
};

class UndoDropDown : public ::testing::Test
{
protected:
    void SetUp() override
    {
        theApp.m_pMainWnd = &frame;
        ASSERT_TRUE(
            host.CreateEx(0, nullptr, "Host", WS_POPUP | WS_VISIBLE, 0, 0, 400, 300, nullptr, nullptr));
        afx::test::ProcessEvents();
    }
    void TearDown() override
    {
        if (CBCGPPopupMenu* open = CBCGPPopupMenu::GetActiveMenu())
            open->CloseMenu();
        host.DestroyWindow();
        theApp.m_pMainWnd = nullptr;
    }
    CUndoMenu* Open(UINT command)
    {
        CUndoButton button(command, -1);
        return DYNAMIC_DOWNCAST(CUndoMenu, button.OpenPopupMenu(&host, CPoint(20, 20)));
    }
    static CUndoBar& Bar(CUndoMenu* menu) { return *static_cast<CUndoBar*>(menu->GetMenuBar()); }
    static LPARAM AtLine(CListBox& list, int line, int dy = 2)
    {
        CRect r;
        list.GetItemRect(line, &r);
        return MAKELONG(static_cast<WORD>(r.left + 5), static_cast<WORD>(r.top + dy));
    }

    Frame frame;
    Host host;
};
} // namespace

TEST_F(UndoDropDown, HoveringSelectsTheActionsUpToThePointerAndAClickPostsThemAll)
{
    CUndoMenu* menu = Open(ID_UNDO_DROPDOWN);
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu, CBCGPPopupMenu::GetActiveMenu());
    CUndoListBox& list = Bar(menu).GetList();
    ASSERT_EQ(5, list.GetCount());
    CString first;
    list.GetText(0, first);
    EXPECT_EQ("Delete layer", first);

    list.SendMessage(WM_MOUSEMOVE, 0, AtLine(list, 0));
    EXPECT_EQ("1 actie ongedaan maken", Bar(menu).GetStatusText());
    list.SendMessage(WM_MOUSEMOVE, 0, AtLine(list, 3));
    EXPECT_EQ("4 acties ongedaan maken", Bar(menu).GetStatusText());
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(i <= 3, list.GetSel(i) > 0) << i;
    list.SendMessage(WM_MOUSEMOVE, 0, AtLine(list, 1)); // back up: the lines below are let go
    EXPECT_EQ(2, list.GetSelCount());

    list.SendMessage(WM_MOUSEMOVE, 0, AtLine(list, 3));
    list.SendMessage(WM_LBUTTONUP, 0, AtLine(list, 3));
    afx::test::ProcessEvents();
    EXPECT_EQ(std::vector<UINT>(4, ID_UNDO_DROPDOWN), host.commands);
    EXPECT_EQ(nullptr, CBCGPPopupMenu::GetActiveMenu()); // closed, and gone
}

TEST_F(UndoDropDown, ReleasingBelowTheLastLinePostsNothing)
{
    CUndoMenu* menu = Open(ID_REDO_DROPDOWN);
    ASSERT_NE(menu, nullptr);
    CUndoListBox& list = Bar(menu).GetList();
    ASSERT_EQ(1, list.GetCount());
    list.SendMessage(WM_MOUSEMOVE, 0, AtLine(list, 0));
    EXPECT_EQ("1 actie opnieuw uitvoeren", Bar(menu).GetStatusText());
    CRect r;
    list.GetItemRect(0, &r);
    list.SendMessage(WM_LBUTTONUP, 0,
                     MAKELONG(static_cast<WORD>(r.left + 5), static_cast<WORD>(r.bottom + 20)));
    afx::test::ProcessEvents();
    EXPECT_TRUE(host.commands.empty());
    EXPECT_EQ(menu, CBCGPPopupMenu::GetActiveMenu());
}

TEST_F(UndoDropDown, TheBarHasItsSizeAndTheStatusLineBelowTheList)
{
    CUndoMenu* menu = Open(ID_UNDO_DROPDOWN);
    ASSERT_NE(menu, nullptr);
    CRect window, list;
    menu->GetWindowRect(&window);
    EXPECT_EQ(CSize(300, 200), window.Size());
    Bar(menu).GetList().GetWindowRect(&list);
    menu->ScreenToClient(&list);
    EXPECT_EQ(5, list.left);
    EXPECT_EQ(5, list.top);
    EXPECT_LT(list.bottom, 200 - 5 - 10);
    // Hovering over the third action, as the user sees it.
    Bar(menu).GetList().SendMessage(WM_MOUSEMOVE, 0, AtLine(Bar(menu).GetList(), 2));
    afx::test::ProcessEvents();
    EXPECT_TRUE(
        afx::test::SavePng(menu->m_hWnd, testkit::PicturePath("screenshot_undo_dropdown.png").c_str()));
}

TEST_F(UndoDropDown, AMainWindowWithoutTheListsOrADisabledButtonGivesNoActions)
{
    CBCGPFrameWnd plain;
    theApp.m_pMainWnd = &plain;
    CUndoMenu* menu = Open(ID_UNDO_DROPDOWN);
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(0, Bar(menu).GetList().GetCount());
    menu->CloseMenu();

    CUndoButton disabled(ID_UNDO_DROPDOWN, -1);
    disabled.m_nStyle |= TBBS_DISABLED;
    EXPECT_EQ(nullptr, disabled.OpenPopupMenu(&host, CPoint(0, 0)));
    disabled.OnChangeParentWnd(&host);
    EXPECT_TRUE(disabled.m_bDrawDownArrow);
}

TEST(UndoClasses, AreRegisteredForDynamicCreation)
{
    for (const char* name : {"CUndoButton", "CUndoMenu", "CUndoBar", "CUndoListBox"})
    {
        CRuntimeClass* cls = CRuntimeClass::FromName(name);
        ASSERT_NE(cls, nullptr) << name;
        EXPECT_EQ(1u, cls->m_wSchema) << name;
        std::unique_ptr<CObject> object(cls->CreateObject());
        EXPECT_NE(object, nullptr) << name;
    }
}
