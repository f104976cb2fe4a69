// Dialog templates written in code for the tests of the window layer.
#pragma once

#include <mfc/afxcmn.h>
#include <mfc/afxwin.h>

#include <string>
#include <vector>

namespace uitest
{
// Message boxes recorded instead of shown, each answered with OK: RecordBox as the handler, or a
// BoxCapture for a scope.
inline std::vector<std::string> g_boxes;
inline int RecordBox(HWND, LPCSTR text, LPCSTR, UINT)
{
    g_boxes.emplace_back(text ? text : "");
    return IDOK;
}

struct BoxCapture
{
    BoxCapture()
    {
        g_boxes.clear();
        previous = win32::SetMessageBoxHandler(&RecordBox);
    }
    ~BoxCapture() { win32::SetMessageBoxHandler(previous); }
    win32::MessageBoxHandler previous;
};

inline win32::DialogItemTemplate Item(const char* cls, int id, const char* text, DWORD style, short x,
                                      short y, short cx, short cy)
{
    win32::DialogItemTemplate it;
    it.className = cls;
    it.id = id;
    it.text = text;
    it.style = WS_CHILD | WS_VISIBLE | style;
    it.x = x;
    it.y = y;
    it.cx = cx;
    it.cy = cy;
    return it;
}

inline win32::DialogTemplate Dialog(short cx, short cy, std::vector<win32::DialogItemTemplate> items,
                                    DWORD style = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME)
{
    win32::DialogTemplate t;
    t.caption = "Test";
    t.fontFace = "MS Sans Serif";
    t.fontSize = 8;
    t.style = style | DS_SETFONT;
    t.cx = cx;
    t.cy = cy;
    t.items = std::move(items);
    return t;
}

inline const DWORD kEdit = ES_LEFT | ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP;
inline const DWORD kCheck = BS_AUTOCHECKBOX | WS_TABSTOP;
inline const DWORD kPush = BS_PUSHBUTTON | WS_TABSTOP;
inline const DWORD kDefPush = BS_DEFPUSHBUTTON | WS_TABSTOP;
inline const DWORD kList = LBS_NOTIFY | WS_VSCROLL | WS_BORDER | WS_TABSTOP;
inline const DWORD kCombo = CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP;
inline const DWORD kUpDown = UDS_ALIGNRIGHT | UDS_AUTOBUDDY | UDS_ARROWKEYS | UDS_SETBUDDYINT;
} // namespace uitest
