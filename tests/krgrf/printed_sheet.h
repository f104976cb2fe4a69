// A sheet of the printer's page model (no printer behind it) with lines of text printed on it: for the tests
// of what stays together where a sheet ends.
#pragma once

#include <krgrf/krgrf.h>

namespace krgrftest
{
struct PrintedSheet
{
    // "line 0", "line 1" ... on a sheet between margins of 20 mm at the sides and `margin` at the top and the
    // bottom; started is whether the output began.
    PrintedSheet(int lines, float margin)
    {
        krg_InitthDC(&ctx, "krvlb", "", 1, 0, 2, 0, nullptr);
        krg_InitPrnthDC(&ctx, 1, 20, margin, 20, margin);
        started = krg_Init(&ctx, nullptr, nullptr, 2) != FALSE;
        for (int i = 0; i < lines; ++i)
            krg_Printf(&ctx, "line %d", i);
    }
    PrintedSheet(const PrintedSheet&) = delete;
    PrintedSheet& operator=(const PrintedSheet&) = delete;
    tagTHDC ctx;
    bool started = false;
};
} // namespace krgrftest
