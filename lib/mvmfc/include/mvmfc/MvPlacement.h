// Keeping windows on the screen and remembering where they were: fitting or centring a rectangle in the
// monitor that holds most of it, telling whether there is more than one monitor, and the position and
// size of a window by name in the program's settings (groups "DIALOGPOS" and "DIALOGSIZE").
#pragma once

#include <win32/types.h>

// Flags of PlaceWindowRect.
#define MV_PLACE_CENTER 0x01u
#define MV_PLACE_FILL 0x02u
#define MV_PLACE_WORKAREA 0x10u

// A stored position: valid flag, top-left corner on the screen, same-monitor flag (the window was on its
// parent's or owner's monitor, or the system has one monitor).
struct MvDialogPos
{
    int bValid;
    int x;
    int y;
    int bSameMonitor;
};
// A stored size: valid flag, width, height (pixels).
struct MvDialogSize
{
    int bValid;
    int cx;
    int cy;
};

// Centres (MV_PLACE_CENTER), fills (MV_PLACE_FILL) or else moves the rectangle into the full area or the
// work area (MV_PLACE_WORKAREA) of the monitor nearest to it.
void PlaceWindowRect(RECT* rect, UINT flags);
// The virtual screen is wider or higher than the primary screen by more than 100 pixels.
BOOL IsMultiMonitor();
BOOL AreRectsOnSameMonitor(const RECT* a, const RECT* b);
BOOL IsOnSameMonitorAsParent(HWND parent, HWND window);

void LoadDialogPos(LPCSTR name, MvDialogPos* pos);
void LoadDialogSize(LPCSTR name, MvDialogSize* size);
// Not written for an empty name, for a minimised window's coordinates (beyond 30000) or in the automatic
// test mode.
void SaveDialogPos(LPCSTR name, const MvDialogPos* pos);
void SaveDialogSize(LPCSTR name, const MvDialogSize* size);
// The window's present position or size (a maximised or minimised window keeps the stored one).
void SaveWindowPos(HWND window, LPCSTR name);
void SaveWindowSize(HWND window, LPCSTR name);

void ScreenToClientRect(HWND window, RECT* rect);
// The window's rectangle, in the client coordinates of other when given; 0 when window is no window.
BOOL GetWindowRectInClient(HWND window, HWND other, RECT* rect);

// Zeroes the shared placement area (the automatic test mode does it before each run).
void ClearPlacementBuffer();

// A value of the program's settings file (GetProgramXmlFile) by group and name: the stored text or the
// default, cut to the buffer; and writing one.
void GetAlgInstStr(LPCSTR group, LPCSTR name, LPCSTR defaultValue, LPSTR buffer, int size);
BOOL SetAlgInstStr(LPCSTR group, LPCSTR name, LPCSTR value);
