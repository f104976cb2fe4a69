// Qt's side of a window, for the layers that may use Qt themselves (platform/, outside/krgrf,
// outside/krinv): a window whose content they paint with their own widgets.
#pragma once

#include <win32/types.h>

class QWidget;

namespace afx
{
// The widget of a window (its client area for a frame), or null.
QWidget* QtWidgetOf(HWND window);
} // namespace afx
