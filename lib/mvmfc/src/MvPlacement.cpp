// Window placement and the remembered positions and sizes of windows.
#include <mvmfc/MvPlacement.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <krlib/morvatest.h>
#include <krlib/settings.h>
#include <win32/window.h>

namespace
{
// The one position record of SaveWindowPos and the shared placement area.
MvDialogPos g_windowPos{};
unsigned char g_placementBuffer[600];

RECT MonitorArea(const RECT* rect, bool workArea)
{
    MONITORINFO info{};
    info.cbSize = sizeof info;
    if (GetMonitorInfoA(MonitorFromRect(rect, MONITOR_DEFAULTTONEAREST), &info))
        return workArea ? info.rcWork : info.rcMonitor;
    return RECT{0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
}
} // namespace

void PlaceWindowRect(RECT* rect, UINT flags)
{
    const int width = rect->right - rect->left;
    const int height = rect->bottom - rect->top;
    const RECT area = MonitorArea(rect, (flags & MV_PLACE_WORKAREA) != 0);
    int x = rect->left, y = rect->top;
    if (flags & MV_PLACE_CENTER)
    {
        x = area.left + (area.right - area.left - width) / 2;
        y = area.top + (area.bottom - area.top - height) / 2;
    }
    else if (flags & MV_PLACE_FILL)
    {
        *rect = area;
        return;
    }
    else
    {
        x = std::max(static_cast<int>(area.left), std::min(x, static_cast<int>(area.right) - width));
        y = std::max(static_cast<int>(area.top), std::min(y, static_cast<int>(area.bottom) - height));
    }
    *rect = RECT{x, y, x + width, y + height};
}

BOOL IsMultiMonitor()
{
    return GetSystemMetrics(SM_CXVIRTUALSCREEN) - GetSystemMetrics(SM_CXSCREEN) > 100 ||
           GetSystemMetrics(SM_CYVIRTUALSCREEN) - GetSystemMetrics(SM_CYSCREEN) > 100;
}

BOOL AreRectsOnSameMonitor(const RECT* a, const RECT* b)
{
    if (!IsMultiMonitor())
        return TRUE;
    return MonitorFromRect(a, MONITOR_DEFAULTTONEAREST) == MonitorFromRect(b, MONITOR_DEFAULTTONEAREST);
}

BOOL IsOnSameMonitorAsParent(HWND parent, HWND window)
{
    if (!IsMultiMonitor())
        return TRUE;
    RECT a{}, b{};
    if (!GetWindowRect(parent, &a) || !GetWindowRect(window, &b))
        return FALSE;
    return AreRectsOnSameMonitor(&a, &b);
}

void GetAlgInstStr(LPCSTR group, LPCSTR name, LPCSTR defaultValue, LPSTR buffer, int size)
{
    MV_SettingGetString(group, name, defaultValue, buffer, static_cast<DWORD>(size), GetProgramXmlFile(), 0);
}

BOOL SetAlgInstStr(LPCSTR group, LPCSTR name, LPCSTR value)
{
    return MV_SettingSetString(group, name, value, GetProgramXmlFile());
}

void LoadDialogPos(LPCSTR name, MvDialogPos* pos)
{
    pos->bValid = 0;
    if (name == nullptr || *name == '\0')
        return;
    char text[80];
    GetAlgInstStr("DIALOGPOS", name, "0 0 0", text, sizeof text);
    *pos = MvDialogPos{};
    if (std::sscanf(text, "%d %d %d %d", &pos->bValid, &pos->x, &pos->y, &pos->bSameMonitor) < 4)
        pos->bSameMonitor = 1;
}

void LoadDialogSize(LPCSTR name, MvDialogSize* size)
{
    size->bValid = 0;
    if (name == nullptr || *name == '\0')
        return;
    char text[80];
    GetAlgInstStr("DIALOGSIZE", name, "0 0 0", text, sizeof text);
    *size = MvDialogSize{};
    std::sscanf(text, "%d %d %d", &size->bValid, &size->cx, &size->cy);
}

void SaveDialogPos(LPCSTR name, const MvDialogPos* pos)
{
    if (name == nullptr || *name == '\0' || std::abs(pos->x) > 30000 || std::abs(pos->y) > 30000 ||
        KRLIB_GetMorvaTestAuto())
        return;
    char text[80];
    std::snprintf(text, sizeof text, "%d %d %d %d", pos->bValid, pos->x, pos->y, pos->bSameMonitor);
    SetAlgInstStr("DIALOGPOS", name, text);
}

void SaveDialogSize(LPCSTR name, const MvDialogSize* size)
{
    if (name == nullptr || *name == '\0')
        return;
    char text[80];
    std::snprintf(text, sizeof text, "%d %d %d", size->bValid, size->cx, size->cy);
    SetAlgInstStr("DIALOGSIZE", name, text);
}

void SaveWindowPos(HWND window, LPCSTR name)
{
    if (name == nullptr || *name == '\0')
        return;
    RECT rect{};
    GetWindowRect(window, &rect);
    if (IsZoomed(window) || IsIconic(window))
    {
        LoadDialogPos(name, &g_windowPos);
        g_windowPos.bValid = 1;
        SaveDialogPos(name, &g_windowPos);
        return;
    }
    HWND relative = GetParent(window);
    if (relative == nullptr)
        relative = GetWindow(window, GW_OWNER);
    // Every window of this layer has its window object; a handle that is no window counts as none.
    g_windowPos.bSameMonitor = IsWindow(window) ? IsOnSameMonitorAsParent(relative, window) : 0;
    g_windowPos.bValid = 1;
    g_windowPos.x = rect.left;
    g_windowPos.y = rect.top;
    SaveDialogPos(name, &g_windowPos);
}

void SaveWindowSize(HWND window, LPCSTR name)
{
    if (name == nullptr || *name == '\0')
        return;
    MvDialogSize size{};
    if (IsZoomed(window) || IsIconic(window))
        LoadDialogSize(name, &size);
    else
    {
        RECT rect{};
        GetWindowRect(window, &rect);
        size.cx = rect.right - rect.left;
        size.cy = rect.bottom - rect.top;
    }
    size.bValid = 1;
    SaveDialogSize(name, &size);
}

void ScreenToClientRect(HWND window, RECT* rect)
{
    POINT topLeft{rect->left, rect->top}, bottomRight{rect->right, rect->bottom};
    ScreenToClient(window, &topLeft);
    ScreenToClient(window, &bottomRight);
    *rect = RECT{topLeft.x, topLeft.y, bottomRight.x, bottomRight.y};
}

BOOL GetWindowRectInClient(HWND window, HWND other, RECT* rect)
{
    if (window == nullptr || !IsWindow(window))
        return 0;
    GetWindowRect(window, rect);
    if (other != nullptr)
        ScreenToClientRect(other, rect);
    return 1;
}

void ClearPlacementBuffer()
{
    std::memset(g_placementBuffer, 0, sizeof g_placementBuffer);
}
