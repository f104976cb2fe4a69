// The list window of the main window's preview: where it opens, its Refresh after an input change, that it
// goes with its project.
#include "shell_fixture.h"

#include <mfc/afxdlgs.h>

#include <krinv/krinv.h>
#include <mfc/afxqt.h>
#include <win32/paths.h>

#include <QAction>
#include <QWidget>

#include <fstream>
#include <iterator>

namespace
{
using namespace shelltest;

// A copy of an example in the test's home, in inside form.
CString ListWindowProject(const char* name)
{
    std::ifstream in(Example(name), std::ios::binary);
    const std::string target = std::string(getenv("HOME")) + "/list-window.vlb";
    std::ofstream(target, std::ios::binary) << std::string(std::istreambuf_iterator<char>(in), {});
    return win32::InsidePath(target).c_str();
}

// The output-selection dialog's OK, as the user gives it.
void AcceptOutputSelection()
{
    afx::test::WhenModal([](HWND dialog) { CWnd::FromHandle(dialog)->SendMessage(WM_COMMAND, IDOK, 0); });
}

void CloseListWindow()
{
    if (HWND list = GetLstoutVenster())
        ::DestroyWindow(list);
    afx::test::ProcessEvents();
}

// A first list window (the place of a first run, the screen's top left corner) opens below the tabs, so
// that menu, tool bars and tabs stay in sight; a place the user chose below them is kept.
TEST(ListWindow, OpensClearOfTheMenuToolBarsAndTabs)
{
    ASSERT_TRUE(TheApp().OpenProjectFile(ListWindowProject("beam-300x500.vlb")));
    CloseListWindow();
    Frame()->SetWindowPos(nullptr, 40, 30, 700, 520, SWP_NOZORDER | SWP_NOACTIVATE);
    afx::test::ProcessEvents();
    const int pagesTop = PagesTop();
    ASSERT_GT(pagesTop, 30 + 40) << "menu, tool bars and tabs stand above the pages";
    const RECT firstRun{20, 20, 780, 580};
    const RECT chosen{120, pagesTop + 30, 520, pagesTop + 230};
    for (const RECT& stored : {firstRun, chosen})
    {
        TheApplicationInfo().SetViewRect(stored);
        AcceptOutputSelection();
        Command(ID_FILE_PRINT_PREVIEW);
        HWND list = GetLstoutVenster();
        ASSERT_NE(list, nullptr);
        CRect shown;
        ::GetWindowRect(list, &shown);
        EXPECT_GE(shown.top, pagesTop);
        EXPECT_LE(shown.bottom, GetSystemMetrics(SM_CYSCREEN));
        EXPECT_EQ(shown.left, stored.left);
        if (&stored == &chosen)
        {
            EXPECT_TRUE(::EqualRect(&shown, &chosen)) << "the place the user chose";
        }
        CloseListWindow();
    }
}

// Refresh in the list window shows the output of the input as it now is: a width typed after the preview
// is on its pages, and they are no longer marked out of date.
TEST(ListWindow, RefreshShowsTheInputAsItNowIs)
{
    ASSERT_TRUE(TheApp().OpenProjectFile(ListWindowProject("beam-300x500.vlb")));
    AcceptOutputSelection();
    Command(ID_FILE_PRINT_PREVIEW);
    HWND list = GetLstoutVenster();
    ASSERT_NE(list, nullptr);
    Command(32781);
    TypeWithoutLeaving(Document()->geometrie, 1010, "350");
    Document()->geometrie.GetDlgItem(1011)->SetFocus();
    afx::test::ProcessEvents();
    ASSERT_TRUE(KRINV_GetUitvoerResultatenVerouderd(list));

    AcceptOutputSelection();
    int refreshes = 0;
    for (QAction* action : afx::QtWidgetOf(list)->findChildren<QAction*>())
        if (action->text() == "Refresh")
        {
            action->trigger();
            ++refreshes;
        }
    ASSERT_EQ(refreshes, 1);
    afx::test::ProcessEvents();
    EXPECT_EQ(GetLstoutVenster(), list) << "the same window";
    EXPECT_FALSE(KRINV_GetUitvoerResultatenVerouderd(list));
    std::string overview;
    ASSERT_TRUE(
        win32::NativePath((TheApplicationInfo().GetWerkDir() + "KRVLBOUT.wmfovz").GetString(), overview));
    std::ifstream in(overview, std::ios::binary);
    const std::string pages(std::istreambuf_iterator<char>(in), {});
    EXPECT_NE(pages.find("Width  :  350"), std::string::npos) << "the pages show the new width";
    Document()->SetModifiedFlag(FALSE);
    CloseListWindow();
}

// The list window shows the output of the project open: when another takes its place (File > Open, File >
// New) the window goes, so that neither its pages, nor its Print or Refresh are of a project no longer
// open. An open the user cancels leaves it.
TEST(ListWindow, GoesWhenAnotherProjectTakesThePlaceOfItsOwn)
{
    ASSERT_TRUE(TheApp().OpenProjectFile(ListWindowProject("t-beam-compression-layer.vlb")));
    const CString beam = win32::InsidePath(Example("beam-300x500.vlb")).c_str();
    auto preview = []
    {
        AcceptOutputSelection();
        Command(ID_FILE_PRINT_PREVIEW);
        return GetLstoutVenster() != nullptr;
    };
    ASSERT_TRUE(preview());
    {
        afx::FileDialogScript files; // no answer: the dialog is cancelled
        Command(ID_FILE_OPEN);
    }
    EXPECT_NE(GetLstoutVenster(), nullptr) << "the same project is open";
    {
        afx::FileDialogScript files;
        files.Choose(beam);
        Command(ID_FILE_OPEN);
    }
    ASSERT_STREQ(Document()->GetPathName(), beam);
    EXPECT_EQ(GetLstoutVenster(), nullptr) << "File > Open";
    ASSERT_TRUE(preview());
    Command(ID_FILE_NEW);
    EXPECT_EQ(GetLstoutVenster(), nullptr) << "File > New";
}
} // namespace
