// KRINV, the output list window: the pages of an overview file (the page engine's display list) with
// page navigation, zoom, scrolling, printing and refresh.
#pragma once

#include <win32/types.h>

class CMvApplicationInfo;

// Creates and shows the window over the overview file, at the rectangle (left, top, width, height) on the
// screen: a window of its own, which does not stay above the main window; its texts come from the list
// "KRINVIEW_TEKSTEN" of resources (null: the text library handed over). arg is kept for the caller; a
// docking host is not supported (null). The window, or null. When it moves or changes its size it sends the
// main window WM_USER + 100; its Print asks the main window to print (command 57607), its Refresh to make
// the output anew (command 57609). Escape and Ctrl+W close it.
HWND CreateLstoutWindowEx(HINSTANCE resources, HWND mainWindow, const char* title, const char* overviewFile,
                          int left, int top, int width, int height, int arg, HWND dockHost, HWND* created);
// Reads the overview file again and shows it (the page and zoom stay where they can); the pages are no
// longer out of date. FALSE when the window is none or the file cannot be read (the window then says why).
BOOL UpdateLstoutWindow(HWND window, int flags);
void DestroyLstoutWindow(HWND window);
// Marks the pages shown as out of date (the input changed since; the window says so) or current. FALSE
// when the window is none.
BOOL KRINV_SetUitvoerResultatenVerouderd(HWND window, int outOfDate);
BOOL KRINV_GetUitvoerResultatenVerouderd(HWND window);

// What the program hands the library, kept for the life of the process: the application information, and
// the text library with the visual theme.
void KRINV_SetAppInfo(CMvApplicationInfo* info);
CMvApplicationInfo* KRINV_GetAppInfo();
void KRINV_SetBcgStyle(HINSTANCE resources, int theme);
HINSTANCE KRINV_GetResources();
int KRINV_GetBcgStyle();

// The library's identity: the start and stop hook (it writes the library-start trace as "KRINV") and the
// release.
int Init_of_Exit_KRINV(const char* application, int init);
float Rel_Info_KRINVIEW();
