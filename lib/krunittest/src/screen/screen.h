// The report of the screens and the system metrics after the general library's suite: lines to the
// debug print only, nothing logged or counted. Without a window layer there is nothing to report.
#pragma once

#include <win32/types.h>
#include <win32/window.h>

#include <vector>

void TEST_KRLIB_ScreenInfo();
void TEST_KRLIB_SystemMetrics();

// The screen's dots per inch from its physical size, and from its logical pixels.
double TestDpiVersion1();
double TestDpiVersion2();
void TEST_KRLIB_ScreenSizeInches();
void TEST_KRLIB_ScreenSizePixels();
void TEST_KRLIB_ScreenSizeLogicalPixels();
void TEST_KRLIB_ScreenSizeInchesHimetric();
void TEST_KRLIB_ScreenSizePixelsHimetric();
void TEST_KRLIB_ScreenSizeLogicalPixelsHimetric();

// The monitors' rectangles in the order the system gives them.
class MonitorRects
{
public:
    MonitorRects();
    ~MonitorRects();
    static BOOL CollectProc(HMONITOR monitor, HDC dc, LPRECT rect, LPARAM data);

    std::vector<RECT> m_rects;
};
BOOL PrintMonitorInfoProc(HMONITOR monitor, HDC dc, LPRECT rect, LPARAM data);

struct SystemMetricEntry
{
    int key;    // the metric's index too
    int metric; // the index of GetSystemMetrics
    const char* description;
};
