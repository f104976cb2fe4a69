// The list window: it shows the pages of an overview file, refreshes, says why a file cannot be shown,
// and goes when destroyed.
#include <krgrf/krgrf.h>
#include <krinv/krinv.h>

#include <mfc/afxtesting.h>
#include <mfc/afxwin.h>
#include <testkit.h>

#include <gtest/gtest.h>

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
    EXPECT_TRUE(test::SavePng(window, KRVLB_PICTURES "/list_window.png"));
    // A white sheet in grey around it.
    const COLORREF grey = test::PixelAt(window, 3, 200);
    EXPECT_EQ(grey, RGB(128, 128, 128));

    WriteOverview(3);
    EXPECT_TRUE(UpdateLstoutWindow(window, 0));
    drive.WriteFile("out.ovz", "KRGRF 1\nsheet 210 297 10 10 10 10\npage 1\nline -1 1 1\nend\n");
    EXPECT_FALSE(UpdateLstoutWindow(window, 0));
    test::ProcessEvents();
    EXPECT_TRUE(test::SavePng(window, KRVLB_PICTURES "/list_window_damaged.png"));
    DestroyLstoutWindow(window);
    test::ProcessEvents();
    EXPECT_FALSE(::IsWindow(window));
    EXPECT_FALSE(UpdateLstoutWindow(window, 0));
}
} // namespace
