// The list window of the main window's preview: where it opens, its Refresh after an input change, that it
// goes with its project.
#include "shell_fixture.h"

#include <mfc/afxdlgs.h>

#include <krinv/krinv.h>
#include <krlib/msgbox.h>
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

// The place of the list window that the preview opens (an empty rectangle when it opens none).
CRect PreviewPlace()
{
    AcceptOutputSelection();
    Command(ID_FILE_PRINT_PREVIEW);
    CRect shown;
    if (HWND list = GetLstoutVenster())
        ::GetWindowRect(list, &shown);
    return shown;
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
    // The first run's place, as high as the screen.
    const RECT firstRun{20, 20, 780, GetSystemMetrics(SM_CYSCREEN) - 20};
    const RECT chosen{120, pagesTop + 30, 520, pagesTop + 230};
    for (const RECT& stored : {firstRun, chosen})
    {
        TheApplicationInfo().SetViewRect(stored);
        const CRect shown = PreviewPlace();
        ASSERT_FALSE(shown.IsRectEmpty());
        EXPECT_GE(shown.top, pagesTop);
        // Room below it for its title bar too, which would else push it up over the tabs.
        EXPECT_LE(shown.bottom + GetSystemMetrics(SM_CYCAPTION), GetSystemMetrics(SM_CYSCREEN));
        EXPECT_EQ(shown.left, stored.left);
        if (&stored == &chosen)
        {
            EXPECT_TRUE(::EqualRect(&shown, &chosen)) << "the place the user chose";
        }
        CloseListWindow();
    }
}

// Where the screen has room beside the main window a new list window opens there, as high as the main
// window, on the right or else on the left: it hides none of its input. A place the user gave it clear of
// the main window is kept.
TEST(ListWindow, OpensBesideTheMainWindowWhereTheScreenHasRoom)
{
    ASSERT_TRUE(TheApp().OpenProjectFile(ListWindowProject("beam-300x500.vlb")));
    CloseListWindow();
    const int screen = GetSystemMetrics(SM_CXSCREEN);
    const struct
    {
        int left;
        RECT stored;
        const char* where;
    } cases[] = {{0, {20, 20, 780, 580}, "right"},
                 {screen - 380, {20, 20, 780, 580}, "left"},
                 {0, {screen - 400, 300, screen - 10, 560}, "kept"}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.where);
        Frame()->SetWindowPos(nullptr, c.left, 20, 380, 500, SWP_NOZORDER | SWP_NOACTIVATE);
        afx::test::ProcessEvents();
        CRect main;
        Frame()->GetWindowRect(&main);
        ASSERT_EQ(main.Width(), 380);
        TheApplicationInfo().SetViewRect(c.stored);
        const CRect shown = PreviewPlace();
        ASSERT_FALSE(shown.IsRectEmpty());
        if (std::string(c.where) == "kept")
        {
            EXPECT_TRUE(::EqualRect(&shown, &c.stored));
        }
        else
        {
            EXPECT_TRUE(std::string(c.where) == "right" ? shown.left >= main.right
                                                        : shown.right <= main.left);
            EXPECT_EQ(shown.top, main.top);
            EXPECT_EQ(shown.Height(), main.Height());
            EXPECT_GE(shown.Width(), 360);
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
// open. An open the user cancels, or of a file that does not open, leaves it.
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
    // A file that does not open leaves the project, and so its list window (it went before the file was
    // read).
    const std::string cut = std::string(getenv("HOME")) + "/cut-short.vlb";
    std::ofstream(cut, std::ios::binary) << ReadBytes(Example("slab-250.vlb")).substr(0, 1000);
    {
        krlib::MessageBoxRecorder boxes;
        afx::FileDialogScript files;
        files.Choose(win32::InsidePath(cut).c_str());
        Command(ID_FILE_OPEN);
        EXPECT_EQ(boxes.Boxes().size(), 1u) << "it does not open";
    }
    EXPECT_NE(GetLstoutVenster(), nullptr) << "a file that does not open";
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
