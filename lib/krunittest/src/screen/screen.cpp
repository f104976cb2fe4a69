// The screen report: the desktop's capabilities, its size in pixels and inches, and each monitor.
#include "screen.h"

#include <krlib/trace.h>

#include <iterator>

#if KRUNITTEST_LIST_WINDOW
#include <mfc/afxgdi.h>

namespace
{
constexpr double kMillimetresPerInch = 25.4;

// One line of the desktop's context: its capabilities, printed, after the mapping mode when one is named.
template <class Print>
void DesktopLine(int mapMode, Print print)
{
    HWND desktop = GetDesktopWindow();
    HDC dc = GetDC(desktop);
    if (mapMode != 0 && SetMapMode(dc, mapMode) == 0)
        KRFRMLIB_DebugPrint("Error in setting mapping mode MM_HIMETRIC\n");
    else
        print(dc);
    ReleaseDC(desktop, dc);
}

void Inches(int mapMode, const char* format)
{
    DesktopLine(mapMode,
                [&](HDC dc)
                {
                    const unsigned width = static_cast<unsigned>(GetDeviceCaps(dc, HORZSIZE));
                    const unsigned height = static_cast<unsigned>(GetDeviceCaps(dc, VERTSIZE));
                    KRFRMLIB_DebugPrint(format, width / kMillimetresPerInch, height / kMillimetresPerInch);
                });
}

void Pair(int mapMode, const char* format, int first, int second)
{
    DesktopLine(mapMode, [&](HDC dc)
                { KRFRMLIB_DebugPrint(format, GetDeviceCaps(dc, first), GetDeviceCaps(dc, second)); });
}

// The monitor's size (its height as top - bottom) and its sides.
void PrintRect(const char* format, int index, const RECT& r)
{
    KRFRMLIB_DebugPrint(format, index, static_cast<int>(r.right - r.left), static_cast<int>(r.top - r.bottom),
                        static_cast<int>(r.left), static_cast<int>(r.right), static_cast<int>(r.top),
                        static_cast<int>(r.bottom));
}

// The system metrics the report prints, with what each holds.
const SystemMetricEntry kSystemMetrics[] = {
    {1, 1,
     " The height of the screen of the primary display monitor, in pixels. This is the same value "
     "obtained by "
     "calling GetDeviceCaps as follows: GetDeviceCaps( hdcPrimaryMonitor, VERTRES). "},
    {2, 2, " The width of a vertical scroll bar, in pixels. "},
    {3, 3, " The height of a horizontal scroll bar, in pixels. "},
    {4, 4, " The height of a caption area, in pixels. "},
    {5, 5,
     " The width of a window border, in pixels; the same as the width of a three-dimensional edge for "
     "a window without the three-dimensional look. "},
    {6, 6,
     " The height of a window border, in pixels; the same as the height of a three-dimensional edge "
     "for a window without the three-dimensional look. "},
    {7, 7, " This value is the same as SM_CXFIXEDFRAME. "},
    {7, 7,
     " The thickness of the frame around the perimeter of a window that has a caption but cannot be "
     "sized, in pixels: the width of the vertical border. "},
    {8, 8, " This value is the same as SM_CYFIXEDFRAME. "},
    {8, 8,
     " The thickness of the frame around the perimeter of a window that has a caption but cannot be "
     "sized, in pixels: the height of the horizontal border. "},
    {9, 9, " The height of the thumb box in a vertical scroll bar, in pixels. "},
    {10, 10, " The width of the thumb box in a horizontal scroll bar, in pixels. "},
    {11, 11, " The default width of an icon, in pixels; icons are loaded in this width by default. "},
    {12, 12, " The default height of an icon, in pixels; icons are loaded in this height by default. "},
    {13, 13, " The width of a cursor, in pixels; the system cannot create cursors of other sizes. "},
    {14, 14, " The height of a cursor, in pixels; the system cannot create cursors of other sizes. "},
    {15, 15, " The height of a single-line menu bar, in pixels. "},
    {16, 16,
     " The width of the client area of a full-screen window on the primary display monitor, in "
     "pixels. "},
    {17, 17,
     " The height of the client area of a full-screen window on the primary display monitor, in "
     "pixels. "},
    {18, 18,
     " For double-byte character set versions of the system, the height of the Kanji window at the "
     "bottom of the screen, in pixels. "},
    {19, 19,
     " Nonzero if a mouse is installed; otherwise, 0. The value is rarely zero, since virtual mice "
     "count too. "},
    {20, 20, " The height of the arrow bitmap on a vertical scroll bar, in pixels. "},
    {21, 21, " The width of the arrow bitmap on a horizontal scroll bar, in pixels. "},
    {22, 22, " Nonzero if the debug version of User.exe is installed; otherwise, 0. "},
    {23, 23, " Nonzero if the meanings of the left and right mouse buttons are swapped; otherwise, 0. "},
    {28, 28, " The minimum width of a window, in pixels. "},
    {29, 29, " The minimum height of a window, in pixels. "},
    {30, 30, " The width of a button in a window caption or title bar, in pixels. "},
    {31, 31, " The height of a button in a window caption or title bar, in pixels. "},
    {32, 32, " This value is the same as SM_CXSIZEFRAME. "},
    {32, 32,
     " The thickness of the sizing border around the perimeter of a window that can be resized, in "
     "pixels: the width of the horizontal border. "},
    {33, 33, " This value is the same as SM_CYSIZEFRAME. "},
    {33, 33,
     " The thickness of the sizing border around the perimeter of a window that can be resized, in "
     "pixels: the height of the vertical border. "},
    {34, 34,
     " The minimum tracking width of a window, in pixels: a window cannot be dragged smaller than "
     "this. "},
    {35, 35,
     " The minimum tracking height of a window, in pixels: a window cannot be dragged smaller than "
     "this. "},
    {36, 36,
     " The width of the rectangle around the first click of a double-click, in pixels; the second "
     "click must fall within it. "},
    {37, 37,
     " The height of the rectangle around the first click of a double-click, in pixels; the second "
     "click must fall within it. "},
    {38, 38,
     " The width of a grid cell for items in large icon view, in pixels; always at least the icon "
     "width. "},
    {39, 39,
     " The height of a grid cell for items in large icon view, in pixels; always at least the icon "
     "height. "},
    {40, 40,
     " Nonzero if drop-down menus are right-aligned with the corresponding menu-bar item; 0 if they "
     "are left-aligned. "},
    {41, 41,
     " Nonzero if the Microsoft Windows for Pen computing extensions are installed; zero otherwise. "},
    {42, 42, " Nonzero if User32.dll supports double-byte character sets; otherwise, 0. "},
    {43, 43, " The number of buttons on a mouse, or zero if no mouse is installed. "},
    {44, 44, " This system metric should be ignored; it always returns 0. "},
    {45, 45,
     " The width of a three-dimensional border, in pixels; the three-dimensional counterpart of "
     "SM_CXBORDER. "},
    {46, 46,
     " The height of a three-dimensional border, in pixels; the three-dimensional counterpart of "
     "SM_CYBORDER. "},
    {47, 47,
     " The width of a grid cell for a minimized window, in pixels; at least the width of a "
     "minimized window. "},
    {48, 48,
     " The height of a grid cell for a minimized window, in pixels; at least the height of a "
     "minimized window. "},
    {49, 49,
     " The recommended width of a small icon, in pixels, as it appears in window captions and in "
     "small icon view. "},
    {50, 50,
     " The recommended height of a small icon, in pixels, as it appears in window captions and in "
     "small icon view. "},
    {51, 51, " The height of a small caption, in pixels, as tool windows have it. "},
    {52, 52, " The width of small caption buttons, in pixels. "},
    {53, 53, " The height of small caption buttons, in pixels. "},
    {54, 54,
     " The width of menu-bar buttons, such as the child window close button of a multiple document "
     "interface, in pixels. "},
    {55, 55,
     " The height of menu-bar buttons, such as the child window close button of a multiple document "
     "interface, in pixels. "},
    {56, 56,
     " The flags that say how the system arranged minimized windows: the starting corner and the "
     "direction. "},
    {57, 57, " The width of a minimized window, in pixels. "},
    {58, 58, " The height of a minimized window, in pixels. "},
    {59, 59,
     " The default maximum width of a window that has a caption and sizing borders, in pixels; a "
     "window cannot be dragged larger than the virtual screen. "},
    {60, 60,
     " The default maximum height of a window that has a caption and sizing borders, in pixels; a "
     "window cannot be dragged larger than the virtual screen. "},
    {61, 61,
     " The default width of a maximized top-level window on the primary display monitor, in "
     "pixels. "},
    {62, 62,
     " The default height of a maximized top-level window on the primary display monitor, in "
     "pixels. "},
    {63, 63,
     " The least significant bit is set if a network is present; otherwise, it is cleared. The "
     "other bits are reserved. "},
    {67, 67, " The value that specifies how the system is started: "},
    {68, 68,
     " The number of pixels on either side of a mouse-down point that the mouse pointer can move "
     "before a drag operation begins, horizontally. "},
    {69, 69,
     " The number of pixels above and below a mouse-down point that the mouse pointer can move "
     "before a drag operation begins, vertically. "},
    {70, 70,
     " Nonzero if the user requires an application to present information visually in situations "
     "where it would otherwise present it only in audible form; otherwise, 0. "},
    {71, 71, " The width of the default menu check-mark bitmap, in pixels. "},
    {72, 72, " The height of the default menu check-mark bitmap, in pixels. "},
    {73, 73, " Nonzero if the computer has a low-end (slow) processor; otherwise, 0. "},
    {74, 74, " Nonzero if the system is enabled for Hebrew and Arabic languages, 0 if not. "},
    {75, 75, " Nonzero if a mouse with a vertical scroll wheel is installed; otherwise 0. "},
    {76, 76,
     " The coordinate for the left side of the virtual screen, which is the bounding rectangle of "
     "all display monitors. "},
    {77, 77,
     " The coordinate for the top of the virtual screen, which is the bounding rectangle of all "
     "display monitors. "},
    {78, 78,
     " The width of the virtual screen, in pixels: the bounding rectangle of all display "
     "monitors. "},
    {79, 79,
     " The height of the virtual screen, in pixels: the bounding rectangle of all display "
     "monitors. "},
    {80, 80, " The number of display monitors on a desktop; only visible monitors count. "},
    {81, 81, " Nonzero if all the display monitors have the same colour format, otherwise, 0. "},
    {82, 82, " Nonzero if Input Method Manager and Input Method Editor features are enabled; otherwise, 0. "},
    {83, 83,
     " The width of the left and right edges of the focus rectangle that DrawFocusRect draws, in "
     "pixels. "},
    {84, 84,
     " The height of the top and bottom edges of the focus rectangle that DrawFocusRect draws, in "
     "pixels. "},
    {86, 86,
     " Nonzero if the current operating system is the Windows XP Tablet PC edition or later with "
     "the Tablet PC Input service started; otherwise, 0. "},
    {87, 87, " Nonzero if the current operating system is the Windows XP Media Center edition, 0 if not. "},
    {88, 88, " Nonzero if the current operating system is a Starter edition of Windows; otherwise, 0. "},
    {89, 89, " The build number if the system is Windows Server 2003 R2; otherwise, 0. "},
    {91, 91, " Nonzero if a mouse with a horizontal scroll wheel is installed; otherwise 0. "},
    {92, 92, " The amount of border padding for captioned windows, in pixels. "},
    {4096, 4096,
     " Nonzero if the calling process is associated with a Terminal Services client session; "
     "0 if it runs on the console session. "},
    {8192, 8192, " Nonzero if the current session is shutting down; otherwise, 0. "},
    {8193, 8193, " Nonzero if the current session is remotely controlled; otherwise, 0. "},
};
} // namespace

void TEST_KRLIB_ScreenSizeInches()
{
    Inches(0, "Your screen size in inches is %f x  %f\n");
}

void TEST_KRLIB_ScreenSizePixels()
{
    Pair(0, "Your screen size in pixels is %d x %d\n", HORZRES, VERTRES);
}

void TEST_KRLIB_ScreenSizeLogicalPixels()
{
    Pair(0, "Your screen size in logical pixels is %d x %d\n", LOGPIXELSX, LOGPIXELSY);
}

void TEST_KRLIB_ScreenSizeInchesHimetric()
{
    Inches(MM_HIMETRIC, "Your screen size in inches using MM_HIMETRIC is %f x %f\n");
}

void TEST_KRLIB_ScreenSizePixelsHimetric()
{
    Pair(MM_HIMETRIC, "Your screen size in pixels using MM_HIMETRIC is %d x %d\n", HORZRES, VERTRES);
}

void TEST_KRLIB_ScreenSizeLogicalPixelsHimetric()
{
    Pair(MM_HIMETRIC, "Your screen size in logical pixels using MM_HIMETRIC is %d x %d\n", LOGPIXELSX,
         LOGPIXELSY);
}

double TestDpiVersion1()
{
    SetProcessDPIAware();
    HDC dc = GetDC(nullptr);
    const double horzRes = GetDeviceCaps(dc, HORZRES);
    const double horzSize = GetDeviceCaps(dc, HORZSIZE);
    const double vertRes = GetDeviceCaps(dc, VERTRES);
    const double vertSize = GetDeviceCaps(dc, VERTSIZE);
    ReleaseDC(nullptr, dc);
    return (horzRes / horzSize * kMillimetresPerInch + vertRes / vertSize * kMillimetresPerInch) * 0.5;
}

double TestDpiVersion2()
{
    SetProcessDPIAware();
    HDC dc = GetDC(nullptr);
    const double x = GetDeviceCaps(dc, LOGPIXELSX);
    const double y = GetDeviceCaps(dc, LOGPIXELSY);
    ReleaseDC(nullptr, dc);
    return (x + y) * 0.5;
}

MonitorRects::MonitorRects()
{
    EnumDisplayMonitors(nullptr, nullptr, &MonitorRects::CollectProc, reinterpret_cast<LPARAM>(this));
}

MonitorRects::~MonitorRects() = default;

BOOL MonitorRects::CollectProc(HMONITOR, HDC, LPRECT rect, LPARAM data)
{
    reinterpret_cast<MonitorRects*>(data)->m_rects.push_back(*rect);
    return TRUE;
}

BOOL PrintMonitorInfoProc(HMONITOR monitor, HDC, LPRECT, LPARAM)
{
    MONITORINFOEX info{};
    info.cbSize = sizeof info;
    GetMonitorInfoA(monitor, &info);
    const RECT& m = info.rcMonitor;
    const RECT& w = info.rcWork;
    KRFRMLIB_DebugPrint(
        "Monitor %20s dwFlags %5d primary %d Monitor %5d x %5d (L %5d R %5d T %5d B %5d) Work %5d x "
        "%5d (L %5d R %5d T %5d B %5d)\n",
        info.szDevice, static_cast<int>(info.dwFlags), info.dwFlags == MONITORINFOF_PRIMARY ? 1 : 0,
        static_cast<int>(m.right - m.left), static_cast<int>(m.top - m.bottom), static_cast<int>(m.left),
        static_cast<int>(m.right), static_cast<int>(m.top), static_cast<int>(m.bottom),
        static_cast<int>(w.right - w.left), static_cast<int>(w.top - w.bottom), static_cast<int>(w.left),
        static_cast<int>(w.right), static_cast<int>(w.top), static_cast<int>(w.bottom));
    return TRUE;
}

void TEST_KRLIB_ScreenInfo()
{
    TEST_KRLIB_ScreenSizeInches();
    TEST_KRLIB_ScreenSizePixels();
    TEST_KRLIB_ScreenSizeLogicalPixels();
    TEST_KRLIB_ScreenSizeInchesHimetric();
    TEST_KRLIB_ScreenSizePixelsHimetric();
    TEST_KRLIB_ScreenSizeLogicalPixelsHimetric();
    KRFRMLIB_DebugPrint("TestDpiVersion1 () = %f\n", TestDpiVersion1());
    KRFRMLIB_DebugPrint("TestDpiVersion2 () = %f\n", TestDpiVersion2());
    MonitorRects monitors;
    KRFRMLIB_DebugPrint("You have %d monitors connected.\n", static_cast<int>(monitors.m_rects.size()));
    for (size_t i = 0; i < monitors.m_rects.size(); ++i)
        PrintRect("Monitor %d  %5d x %5d (L %5d R %5d T %5d B %5d)\n", static_cast<int>(i),
                  monitors.m_rects[i]);
    EnumDisplayMonitors(nullptr, nullptr, &PrintMonitorInfoProc, 0);
}

void TEST_KRLIB_SystemMetrics()
{
    for (size_t i = 0; i < std::size(kSystemMetrics); ++i)
    {
        const SystemMetricEntry& entry = kSystemMetrics[i];
        const int value = GetSystemMetrics(entry.metric);
        KRFRMLIB_DebugPrint("%3d %6d (%4x) %6d (%4x) %s\n", static_cast<int>(i), entry.metric,
                            static_cast<unsigned>(entry.metric), value, static_cast<unsigned>(value),
                            entry.description);
    }
}
#else
// Without a window layer there are no screens to report.
void TEST_KRLIB_ScreenInfo() {}
void TEST_KRLIB_SystemMetrics() {}
#endif
