// What the sources of the device context share: logical points in device coordinates.
#pragma once

#include "gdiimpl.h"

namespace afx
{
// The shift from logical to device points: the viewport's origin less the window's.
inline QPoint Offset(HDC dc)
{
    return dc->viewportOrg - dc->windowOrg;
}

// A logical point of a context in device coordinates.
inline QPoint Dev(HDC dc, int x, int y)
{
    return QPoint(x, y) + Offset(dc);
}
} // namespace afx
