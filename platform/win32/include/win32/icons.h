// Icons and cursors of a module's resources. An icon (RT_GROUP_ICON) or cursor (RT_GROUP_CURSOR)
// resource holds one SVG image here; the handles are shared, as Windows' LoadIcon gives them, and live
// as long as the process.
#pragma once

#include <string>
#include <win32/resources.h>

#define RT_GROUP_CURSOR MAKEINTRESOURCE(12)
#define RT_GROUP_ICON MAKEINTRESOURCE(14)

HICON LoadIconA(HINSTANCE module, LPCSTR name);
HCURSOR LoadCursorA(HINSTANCE module, LPCSTR name);
// Shared handles need no destroying; TRUE for a handle of this layer.
BOOL DestroyIcon(HICON icon);

namespace win32
{
// The SVG image of an icon or cursor handle, empty for none.
std::string IconImage(HICON icon);
} // namespace win32
