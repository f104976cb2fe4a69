// The list window: it shows the pages of an overview file, refreshes, says why a file cannot be shown,
// says when its pages are out of date, tells its main window where it is and leaves printing to it without
// staying above it, and goes when destroyed.
#include <krgrf/krgrf.h>
#include <krinv/krinv.h>

#include <mfc/afxtesting.h>
#include <mfc/afxwin.h>
#include <pictures.h>
#include <testkit.h>

#include <gtest/gtest.h>

#include <QAction>
#include <QLabel>
#include <QWidget>
#include <mfc/afxqt.h>

namespace test = afx::test;

namespace
{
// Writes an overview of pages pages to C:\out.ovz, each with a heading and a filled box.
void WriteOverview(int pages)
{
    tagTHDC ctx;
    krg_InitthDC(&ctx, "krvlb", "", 1, 0, 2, 0, nullptr);
    krg_InitOleMeta(&ctx, "C:\\out.ovz", "C:\\", "KRVB");
    krg_InitMdeskthDC(&ctx, 168, 250, 0);
    krg_Init(&ctx, nullptr, nullptr, 4);
    for (int p = 0; p < pages; ++p)
    {
        if (p > 0)
            krg_NextPage(&ctx);
        krg_Sel_font(&ctx, 3);
        krg_Printf(&ctx, "Top reinforcement table %d", p + 1);
        krg_Sel_font(&ctx, 2);
        krg_PrintUnderLine(&ctx);
        krg_SetAttrib(&ctx, " FF            H");
        krg_Printf(&ctx, "MRd = 83.1 kNm q = 45");
        krg_SetAttrib(&ctx, nullptr);
        krg_FigStart(&ctx, 40);
        krg_Init_Fig(&ctx, ctx.fLeftOffset, ctx.fYPos, 60, 40, 0, 0, 0, 300, 200, TRUE, 1);
        KRG_PUNT box[4] = {{0, 0}, {300, 0}, {300, 40}, {0, 40}};
        const int four = 4;
        krg_PolyPolyFill(&ctx, box, &four, 1, 0, 0, 0, 1);
        krg_MoveTo(&ctx, 0, 0);
        krg_LineTo(&ctx, 0, 200);
        krg_LineTo(&ctx, 300, 200);
        krg_LineTo(&ctx, 300, 0);
        krg_FigEnd(&ctx);
    }
    ASSERT_TRUE(krg_End(&ctx));
}

TEST(ListWindow, ShowsRefreshesAndGoes)
{
    testkit::TempDrive drive;
    WriteOverview(2);
    HWND created = nullptr;
    HWND window = CreateLstoutWindowEx(nullptr, nullptr, "Output - beam", "C:\\out.ovz", 20, 20, 700, 600, 3,
                                       nullptr, &created);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(created, window);
    EXPECT_TRUE(::IsWindowVisible(window));
    test::ProcessEvents();
    EXPECT_TRUE(test::SavePng(window, testkit::PicturePath("list_window.png").c_str()));
    // A white sheet in grey around it.
    const COLORREF grey = test::PixelAt(window, 3, 200);
    EXPECT_EQ(grey, RGB(128, 128, 128));

    WriteOverview(3);
    EXPECT_TRUE(UpdateLstoutWindow(window, 0));
    drive.WriteFile("out.ovz", "KRGRF 1\nsheet 210 297 10 10 10 10\npage 1\nline -1 1 1\nend\n");
    EXPECT_FALSE(UpdateLstoutWindow(window, 0));
    test::ProcessEvents();
    EXPECT_TRUE(test::SavePng(window, testkit::PicturePath("list_window_damaged.png").c_str()));
    DestroyLstoutWindow(window);
    test::ProcessEvents();
    EXPECT_FALSE(::IsWindow(window));
    EXPECT_FALSE(UpdateLstoutWindow(window, 0));
}
// The main window of the list window: counts the moves it hears of, the print and the preview commands.
class Owner : public CWnd
{
public:
    int moved = 0;
    int printed = 0;
    int previewed = 0;
    afx_msg LRESULT OnMoved(WPARAM, LPARAM)
    {
        ++moved;
        return 0;
    }
    afx_msg void OnPrint() { ++printed; }
    afx_msg void OnPreview() { ++previewed; }
    DECLARE_MESSAGE_MAP()
};
BEGIN_MESSAGE_MAP(Owner, CWnd)
ON_MESSAGE(WM_USER + 100, &Owner::OnMoved)
ON_COMMAND(57607, &Owner::OnPrint)
ON_COMMAND(57609, &Owner::OnPreview)
END_MESSAGE_MAP()

void Trigger(HWND window, const char* action)
{
    for (QAction* a : afx::QtWidgetOf(window)->findChildren<QAction*>())
        if (a->text() == action)
            a->trigger();
}

TEST(ListWindow, ItsBarsHaveTheirBackgroundAndItsPagesCanBeOutOfDate)
{
    testkit::TempDrive drive;
    WriteOverview(1);
    HWND window = CreateLstoutWindowEx(nullptr, nullptr, "Output", "C:\\out.ovz", 20, 20, 700, 600, 0,
                                       nullptr, nullptr);
    ASSERT_NE(window, nullptr);
    test::ProcessEvents();
    // The tool bar's free end, right of its buttons.
    const COLORREF bar = test::PixelAt(window, 690, 8);
    EXPECT_NE(bar, RGB(0, 0, 0)) << "the tool bar is not black";
    EXPECT_NE(bar, CLR_NONE);

    EXPECT_FALSE(KRINV_GetUitvoerResultatenVerouderd(window));
    EXPECT_TRUE(KRINV_SetUitvoerResultatenVerouderd(window, 1));
    EXPECT_TRUE(KRINV_GetUitvoerResultatenVerouderd(window));
    test::ProcessEvents();
    EXPECT_TRUE(test::SavePng(window, testkit::PicturePath("list_window_out_of_date.png").c_str()));
    // It says what Print prints: not the pages shown.
    bool said = false;
    for (QLabel* label : afx::QtWidgetOf(window)->findChildren<QLabel*>())
        said = said || (label->isVisible() && label->text().contains("Print and Refresh make the output anew "
                                                                     "from the input as it now is"));
    EXPECT_TRUE(said);
    // Reading the same file again keeps the mark; a new output takes it away.
    for (QAction* a : afx::QtWidgetOf(window)->findChildren<QAction*>())
        if (a->text() == "Refresh")
            a->trigger();
    EXPECT_TRUE(KRINV_GetUitvoerResultatenVerouderd(window));
    EXPECT_TRUE(UpdateLstoutWindow(window, 0));
    EXPECT_FALSE(KRINV_GetUitvoerResultatenVerouderd(window));
    DestroyLstoutWindow(window);
    test::ProcessEvents();
    EXPECT_FALSE(KRINV_SetUitvoerResultatenVerouderd(window, 1)) << "no window, nothing marked";
}

TEST(ListWindow, TellsItsOwnerWhereItIsAndLeavesPrintingAndRefreshingToIt)
{
    testkit::TempDrive drive;
    WriteOverview(1);
    Owner owner;
    ASSERT_TRUE(owner.CreateEx(0, nullptr, "main", WS_OVERLAPPEDWINDOW, 0, 0, 300, 200, nullptr, nullptr));
    HWND window = CreateLstoutWindowEx(nullptr, owner.m_hWnd, "Output", "C:\\out.ovz", 20, 20, 500, 400, 0,
                                       nullptr, nullptr);
    ASSERT_NE(window, nullptr);
    test::ProcessEvents();
    // A window of its own, not one that stays above the main window and hides its input.
    const QWidget* top = afx::QtWidgetOf(window)->window();
    EXPECT_EQ(top->windowType(), Qt::Window);
    EXPECT_EQ(top->parentWidget(), nullptr);
    owner.moved = 0;
    ::SetWindowPos(window, nullptr, 60, 50, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    EXPECT_EQ(owner.moved, 1) << "a move";
    ::SetWindowPos(window, nullptr, 0, 0, 640, 480, SWP_NOMOVE | SWP_NOZORDER);
    EXPECT_EQ(owner.moved, 2) << "a new size";

    Trigger(window, "Print");
    test::ProcessEvents();
    EXPECT_EQ(owner.printed, 1) << "the owner prints the output on its sheets";
    // Its file holds the output as it was made: the owner makes it anew from the input as it now is.
    Trigger(window, "Refresh");
    test::ProcessEvents();
    EXPECT_EQ(owner.previewed, 1) << "the owner makes the output again";
    DestroyLstoutWindow(window);
    owner.DestroyWindow();
    test::ProcessEvents();
}

// Escape and Ctrl+W close the window; other keys and Ctrl+Shift+W leave it.
TEST(ListWindow, EscapeAndCtrlWCloseIt)
{
    testkit::TempDrive drive;
    WriteOverview(1);
    const struct
    {
        UINT key;
        UINT modifiers;
        bool closes;
    } cases[] = {{VK_ESCAPE, 0, true},
                 {'W', test::Control, true},
                 {'W', 0, false},
                 {'W', test::Control | test::Shift, false},
                 {VK_ESCAPE, test::Shift, false}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(std::to_string(c.key) + " " + std::to_string(c.modifiers));
        HWND window = CreateLstoutWindowEx(nullptr, nullptr, "Output", "C:\\out.ovz", 20, 20, 500, 400, 0,
                                           nullptr, nullptr);
        ASSERT_NE(window, nullptr);
        test::ProcessEvents();
        test::PressKey(c.key, c.modifiers, window);
        test::ProcessEvents();
        EXPECT_EQ(::IsWindow(window) == FALSE, c.closes);
        DestroyLstoutWindow(window);
        test::ProcessEvents();
    }
}
} // namespace
