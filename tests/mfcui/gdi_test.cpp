// Drawing: a memory context on a bitmap, a window that paints itself in WM_PAINT, the screen's context.
#include <templates.h>

#include <gtest/gtest.h>
#include <mfc/afxtesting.h>

#include <vector>

namespace test = afx::test;

TEST(Drawing, AMemoryContextDrawsOnItsBitmap)
{
    CBitmap bitmap;
    ASSERT_TRUE(bitmap.CreateBitmap(40, 30, 1, 32, nullptr));
    CDC dc;
    ASSERT_TRUE(dc.CreateCompatibleDC(nullptr));
    CBitmap* old = dc.SelectObject(&bitmap);
    dc.FillSolidRect(0, 0, 40, 30, RGB(255, 255, 255));
    CPen red(PS_SOLID, 0, RGB(255, 0, 0));
    CPen* oldPen = dc.SelectObject(&red);
    dc.MoveTo(0, 5);
    dc.LineTo(20, 5);
    EXPECT_EQ(dc.GetPixel(10, 5), RGB(255, 0, 0));
    EXPECT_EQ(dc.GetPixel(25, 5), RGB(255, 255, 255));
    // A filled polygon with its own brush; the origins move logical coordinates.
    CBrush blue(RGB(0, 0, 255));
    CBrush* oldBrush = dc.SelectObject(&blue);
    dc.SetViewportOrg(20, 10);
    POINT square[] = {{0, 0}, {10, 0}, {10, 10}, {0, 10}};
    dc.Polygon(square, 4);
    EXPECT_EQ(dc.GetPixel(5, 5), RGB(0, 0, 255));
    dc.SetViewportOrg(0, 0);
    EXPECT_EQ(dc.GetPixel(25, 15), RGB(0, 0, 255));
    EXPECT_EQ(dc.GetPixel(15, 15), RGB(255, 255, 255));
    // SaveDC and RestoreDC bring back pen and origins.
    int saved = dc.SaveDC();
    dc.SelectStockObject(BLACK_PEN);
    dc.SetViewportOrg(3, 3);
    dc.RestoreDC(saved);
    EXPECT_EQ(dc.GetCurrentPen(), &red);
    EXPECT_EQ(dc.GetViewportOrg(), CPoint(0, 0));
    dc.SelectObject(oldBrush);
    dc.SelectObject(oldPen);
    dc.SelectObject(old);
    // The bitmap is free to go once no context holds it.
    EXPECT_TRUE(bitmap.DeleteObject());
}

namespace
{
class Painted : public CWnd
{
public:
    int erases = 0;
    afx_msg BOOL OnEraseBkgnd(CDC*)
    {
        ++erases;
        return TRUE;
    }
    afx_msg void OnPaint()
    {
        CPaintDC dc(this);
        CRect r;
        GetClientRect(&r);
        dc.FillSolidRect(r, RGB(255, 255, 255));
        dc.FillSolidRect(10, 10, 20, 20, RGB(0, 128, 0));
        dc.SetTextColor(RGB(0, 0, 0));
        dc.SetBkMode(TRANSPARENT);
        dc.TextOut(40, 10, "Text");
    }
    DECLARE_MESSAGE_MAP()
};
BEGIN_MESSAGE_MAP(Painted, CWnd)
ON_WM_ERASEBKGND()
ON_WM_PAINT()
END_MESSAGE_MAP()
} // namespace

TEST(Drawing, AContextWhoseHandleWasWrappedIsStillDeletedByItsOwner)
{
    HDC handle = nullptr;
    {
        CDC dc;
        ASSERT_TRUE(dc.CreateCompatibleDC(nullptr));
        handle = dc.GetSafeHdc();
        CDC* wrapper = CDC::FromHandle(handle);
        ASSERT_NE(nullptr, wrapper);
        EXPECT_NE(&dc, wrapper);
        EXPECT_EQ(wrapper, CDC::FromHandle(handle)) << "one wrapper a handle";
    }
    EXPECT_EQ(nullptr, CDC::FromHandle(handle)) << "the owner's context is gone, its wrapper with it";
}

TEST(Drawing, AWindowPaintsInWmPaint)
{
    Painted w;
    ASSERT_TRUE(
        w.CreateEx(0, nullptr, "painted", WS_POPUP | WS_VISIBLE, 100, 100, 120, 60, nullptr, nullptr));
    test::ProcessEvents();
    EXPECT_EQ(test::PixelAt(w.m_hWnd, 15, 15), RGB(0, 128, 0));
    EXPECT_EQ(test::PixelAt(w.m_hWnd, 5, 5), RGB(255, 255, 255));
    EXPECT_GE(w.erases, 1);
    // Text went somewhere right of the square.
    bool dark = false;
    for (int x = 40; x < 80 && !dark; ++x)
        for (int y = 10; y < 25 && !dark; ++y)
            dark = GetRValue(test::PixelAt(w.m_hWnd, x, y)) < 100;
    EXPECT_TRUE(dark);
    w.DestroyWindow();
}

// Partial: there is no desktop window; its null handle stands for the screen.
TEST(Drawing, TheDesktopWindowsContextMeasuresTheScreen)
{
    HDC screen = GetDC(GetDesktopWindow());
    ASSERT_NE(screen, nullptr);
    CDC dc;
    ASSERT_TRUE(dc.Attach(screen));
    EXPECT_EQ(dc.GetDeviceCaps(HORZRES), GetSystemMetrics(SM_CXSCREEN));
    EXPECT_GT(dc.GetDeviceCaps(VERTRES), 0);
    EXPECT_GT(dc.GetDeviceCaps(LOGPIXELSX), 0);
    dc.Detach();
    EXPECT_EQ(ReleaseDC(GetDesktopWindow(), screen), 1);
}

TEST(Drawing, TheScreensAreTheWindowLayersAndItsContextKnowsTheirSize)
{
    // Every screen of the window layer is a monitor (the offscreen platform has one); the primary one is
    // named as the first display.
    std::vector<RECT> rects;
    const MONITORENUMPROC collect = [](HMONITOR monitor, HDC, LPRECT rect, LPARAM data) -> BOOL
    {
        MONITORINFOEX info{};
        info.cbSize = sizeof info;
        EXPECT_TRUE(GetMonitorInfoA(monitor, &info));
        EXPECT_TRUE(EqualRect(rect, &info.rcMonitor));
        reinterpret_cast<std::vector<RECT>*>(data)->push_back(*rect);
        return TRUE;
    };
    EXPECT_TRUE(EnumDisplayMonitors(nullptr, nullptr, collect, reinterpret_cast<LPARAM>(&rects)));
    ASSERT_EQ(static_cast<size_t>(GetSystemMetrics(SM_CMONITORS)), rects.size());
    ASSERT_FALSE(rects.empty());
    EXPECT_EQ(GetSystemMetrics(SM_CXSCREEN), rects[0].right - rects[0].left);
    EXPECT_EQ(GetSystemMetrics(SM_CYSCREEN), rects[0].bottom - rects[0].top);
    const RECT origin{0, 0, 1, 1};
    MONITORINFOEX primary{};
    primary.cbSize = sizeof primary;
    ASSERT_TRUE(GetMonitorInfoA(MonitorFromRect(&origin, MONITOR_DEFAULTTOPRIMARY), &primary));
    EXPECT_EQ(MONITORINFOF_PRIMARY, primary.dwFlags);
    EXPECT_STREQ("\\\\.\\DISPLAY1", primary.szDevice);

    HDC dc = GetDC(nullptr);
    ASSERT_NE(dc, nullptr);
    // The physical size in millimetres gives a screen resolution in the range of real screens.
    ASSERT_GT(GetDeviceCaps(dc, HORZSIZE), 0);
    ASSERT_GT(GetDeviceCaps(dc, VERTSIZE), 0);
    const double dpi = GetDeviceCaps(dc, HORZRES) * 25.4 / GetDeviceCaps(dc, HORZSIZE);
    EXPECT_GT(dpi, 50.0);
    EXPECT_LT(dpi, 400.0);
    EXPECT_EQ(GetSystemMetrics(SM_CYSCREEN), GetDeviceCaps(dc, VERTRES));
    EXPECT_EQ(MM_TEXT, SetMapMode(dc, MM_TEXT));
    EXPECT_EQ(0, SetMapMode(dc, MM_HIMETRIC)) << "only the pixel mode exists";
    EXPECT_EQ(1, ReleaseDC(nullptr, dc));
    EXPECT_EQ(0, GetDeviceCaps(nullptr, HORZRES));
    EXPECT_EQ(0, SetMapMode(nullptr, MM_TEXT));
}
