// Window classes by name with their window procedures, mouse hooks and clipboard text: the Win32 calls of
// code written against the Windows API directly (dialog procedures, registered controls) on the window
// layer.
//
// A window class registered with the fields of a system class (GetClassInfoA of "edit", then a new name
// and procedure) makes windows of that system class whose messages pass its procedure first; the
// procedure hands what it does not handle to the system class's procedure (CallWindowProcA). A class
// with fields of its own makes plain windows. A class of C++ window objects (afx::RegisterObjectClass)
// makes one object per window with its factory.
#pragma once

#include <functional>
#include <mfc/afxwnd.h>

using WNDPROC = LRESULT (*)(HWND, UINT, WPARAM, LPARAM);

struct WNDCLASSA
{
    UINT style;
    WNDPROC lpfnWndProc;
    int cbClsExtra;
    int cbWndExtra; // the system classes: the layer's own window data
    HINSTANCE hInstance;
    HICON hIcon;
    HCURSOR hCursor;
    HBRUSH hbrBackground;
    LPCSTR lpszMenuName;
    LPCSTR lpszClassName;
};
using WNDCLASS = WNDCLASSA;

// The atom of the class; 0 when the name is taken or missing.
ATOM RegisterClassA(const WNDCLASSA* wc);
// Registered classes only; windows already made keep their procedure.
BOOL UnregisterClassA(LPCSTR name, HINSTANCE instance);
// System classes ("edit", "button", "static", "listbox", "combobox" ...) and registered ones.
BOOL GetClassInfoA(HINSTANCE instance, LPCSTR name, WNDCLASSA* wc);
int GetClassNameA(HWND window, LPSTR buffer, int size);
// A window of a system or registered class; the menu argument of a child is its id.
HWND CreateWindowExA(DWORD exStyle, LPCSTR className, LPCSTR windowName, DWORD style, int x, int y, int width,
                     int height, HWND parent, HMENU menu, HINSTANCE instance, LPVOID param);
LRESULT CallWindowProcA(WNDPROC proc, HWND window, UINT message, WPARAM wParam, LPARAM lParam);
// The behaviour of a window's class without its registered procedure.
LRESULT DefWindowProcA(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
#define RegisterClass RegisterClassA
#define UnregisterClass UnregisterClassA
#define GetClassInfo GetClassInfoA
#define GetClassName GetClassNameA
#define CreateWindowEx CreateWindowExA
#define CallWindowProc CallWindowProcA

// Mouse hooks: the procedure sees every button press before the window it is meant for; a non-zero
// result swallows the press.
using HHOOK = struct HHOOK__*;
using HOOKPROC = LRESULT (*)(int code, WPARAM wParam, LPARAM lParam);
struct MOUSEHOOKSTRUCT
{
    POINT pt; // screen coordinates
    HWND hwnd;
    UINT wHitTestCode;
    ULONG_PTR dwExtraInfo;
};
#define WH_MOUSE 7
#define HC_ACTION 0
#define HTCLIENT 1
#define WM_NCLBUTTONDOWN 0x00A1u
#define WM_NCRBUTTONDOWN 0x00A4u
// Only WH_MOUSE; null for another kind.
HHOOK SetWindowsHookExA(int kind, HOOKPROC proc, HINSTANCE instance, DWORD threadId);
BOOL UnhookWindowsHookEx(HHOOK hook);
// Passes the event to the hook installed before this one (before the hook that runs, when the handle is
// null); 0 when there is none.
LRESULT CallNextHookEx(HHOOK hook, int code, WPARAM wParam, LPARAM lParam);
#define SetWindowsHookEx SetWindowsHookExA

namespace afx
{
// A class whose windows are objects made by the factory; the object belongs to its window (it deletes
// itself in PostNcDestroy). focusable: the window takes the focus and a place in its dialog's tab order;
// dlgCode: the keys it wants from the dialog (WM_GETDLGCODE).
using WindowFactory = std::function<CWnd*()>;
ATOM RegisterObjectClass(LPCSTR name, WindowFactory factory, bool focusable, UINT dlgCode);

// The clipboard's text, in code page 1252.
void SetClipboardText(const CString& text);
CString GetClipboardText();
} // namespace afx
