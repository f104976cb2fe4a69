// The window calls, through the window system's backend.
#include <win32/codepage.h>
#include <win32/window.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>

namespace
{
// The one backend pointer behind the calls in this file. It starts null, and the calls that reach
// it through Sys() test it first and answer 0, FALSE or null while no backend is set.
win32::WindowSystem* g_system = nullptr;

win32::WindowSystem* Sys()
{
    return g_system;
}

// Builds the key for the message table. A null text gives an empty string.
std::string Upper1252(LPCSTR text)
{
    std::string s = text ? text : "";
    // The cast to unsigned char keeps letters above 0x7F from turning negative on their way into
    // the code page function.
    for (char& c : s)
        c = static_cast<char>(win32::AnsiToUpper(static_cast<unsigned char>(c)));
    return s;
}
} // namespace

namespace win32
{
// Returns the system that was set before, so that a caller can put it back later. Nothing is
// deleted here: both objects stay with their owners. Passing null brings back the answers given
// without a backend.
WindowSystem* SetWindowSystem(WindowSystem* system)
{
    WindowSystem* old = g_system;
    g_system = system;
    return old;
}

WindowSystem* GetWindowSystem()
{
    return g_system;
}
} // namespace win32

LRESULT SendMessageA(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    return Sys() ? Sys()->Send(window, message, wParam, lParam) : 0;
}

BOOL PostMessageA(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    return Sys() ? Sys()->Post(window, message, wParam, lParam) : FALSE;
}

// A result of 0 can mean that the item is missing as well as that the item answered 0.
LRESULT SendDlgItemMessageA(HWND dialog, int id, UINT message, WPARAM wParam, LPARAM lParam)
{
    HWND item = GetDlgItem(dialog, id);
    return item ? SendMessageA(item, message, wParam, lParam) : 0;
}

void PostQuitMessage(int exitCode)
{
    if (Sys())
        Sys()->PostQuit(exitCode);
}

UINT RegisterWindowMessageA(LPCSTR name)
{
    // Registered messages lie in 0xC000-0xFFFF; the same name (ignoring case) gives the same id.
    static std::map<std::string, UINT> table;
    // 0 lies outside the range of ids, so a caller can tell it from a registered message.
    if (!name || !*name)
        return 0;
    // emplace leaves an existing entry alone, so a known name keeps its id. A new name gets 0 as a
    // placeholder, and the table's size already counts it: the first name gets 0xC000 + (1 - 1) =
    // 0xC000, the second 0xC001. Entries must not be removed, or a later name could get an id
    // already in use.
    auto [it, added] = table.emplace(Upper1252(name), 0);
    if (added)
        it->second = 0xC000u + static_cast<UINT>(table.size() - 1);
    return it->second;
}

BOOL IsWindow(HWND window)
{
    return window && Sys() ? Sys()->IsWindow(window) : FALSE;
}

// Climbs from the window through its parents until it meets the given parent or runs out. The
// climb starts at the window's parent, so a window is not its own child.
BOOL IsChild(HWND parent, HWND window)
{
    if (!IsWindow(parent) || !IsWindow(window))
        return FALSE;
    for (HWND p = GetParent(window); p; p = GetParent(p))
        if (p == parent)
            return TRUE;
    return FALSE;
}

HWND GetParent(HWND window)
{
    return Sys() ? Sys()->GetParent(window) : nullptr;
}

HWND GetWindow(HWND window, UINT relation)
{
    return Sys() ? Sys()->GetWindow(window, relation) : nullptr;
}

HWND GetDlgItem(HWND dialog, int id)
{
    return Sys() ? Sys()->GetDlgItem(dialog, id) : nullptr;
}

int GetDlgCtrlID(HWND window)
{
    return static_cast<int>(GetWindowLongPtrA(window, GWL_ID));
}

// Partial: there is no desktop window; the null handle stands for the screen, as GetDC takes it.
HWND GetDesktopWindow()
{
    return nullptr;
}

BOOL DestroyWindow(HWND window)
{
    return Sys() ? Sys()->Destroy(window) : FALSE;
}

BOOL EnableWindow(HWND window, BOOL enable)
{
    return Sys() ? Sys()->Enable(window, enable) : FALSE;
}

// Looks at the window's own style only, not at a disabled parent. The IsWindow test is needed
// because without a backend the style reads as 0, which would pass for enabled.
BOOL IsWindowEnabled(HWND window)
{
    return IsWindow(window) && (GetWindowLongA(window, GWL_STYLE) & WS_DISABLED) == 0;
}

BOOL ShowWindow(HWND window, int command)
{
    return Sys() ? Sys()->Show(window, command) : FALSE;
}

BOOL IsWindowVisible(HWND window)
{
    // Visible when the window and all its parents carry WS_VISIBLE.
    if (!IsWindow(window))
        return FALSE;
    // The climb starts at the window itself, so a window that carries the style still counts as
    // hidden when one parent lacks it.
    for (HWND w = window; w; w = GetParent(w))
        if ((GetWindowLongA(w, GWL_STYLE) & WS_VISIBLE) == 0)
            return FALSE;
    return TRUE;
}

BOOL IsZoomed(HWND window)
{
    return IsWindow(window) && (GetWindowLongA(window, GWL_STYLE) & WS_MAXIMIZE) != 0;
}

BOOL IsIconic(HWND window)
{
    return IsWindow(window) && (GetWindowLongA(window, GWL_STYLE) & WS_MINIMIZE) != 0;
}

// Narrows the value to a LONG, so a pointer or handle wider than that has to go through
// GetWindowLongPtrA.
LONG GetWindowLongA(HWND window, int index)
{
    return static_cast<LONG>(GetWindowLongPtrA(window, index));
}

LONG SetWindowLongA(HWND window, int index, LONG value)
{
    return static_cast<LONG>(SetWindowLongPtrA(window, index, value));
}

LONG_PTR GetWindowLongPtrA(HWND window, int index)
{
    return Sys() ? Sys()->GetLong(window, index) : 0;
}

LONG_PTR SetWindowLongPtrA(HWND window, int index, LONG_PTR value)
{
    return Sys() ? Sys()->SetLong(window, index, value) : 0;
}

BOOL SetPropA(HWND window, LPCSTR name, HANDLE data)
{
    return Sys() && name ? Sys()->SetProp(window, name, data) : FALSE;
}

// Shares the backend's GetProp with RemovePropA; the last argument says whether the entry is also
// taken away.
HANDLE GetPropA(HWND window, LPCSTR name)
{
    return Sys() && name ? Sys()->GetProp(window, name, false) : nullptr;
}

HANDLE RemovePropA(HWND window, LPCSTR name)
{
    return Sys() && name ? Sys()->GetProp(window, name, true) : nullptr;
}

// The text travels as a WM_SETTEXT message, so the window itself decides what to do with it. A
// null text is sent as an empty string.
BOOL SetWindowTextA(HWND window, LPCSTR text)
{
    if (!IsWindow(window))
        return FALSE;
    return static_cast<BOOL>(SendMessageA(window, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text ? text : "")));
}

int GetWindowTextA(HWND window, LPSTR buffer, int size)
{
    if (!buffer || size <= 0)
        return 0;
    // Cleared before the window is checked, so that the caller has a terminated string even when
    // the window does not exist. GetDlgItemInt relies on this for its local buffer.
    buffer[0] = 0;
    if (!IsWindow(window))
        return 0;
    // The size counts the terminating null, as WM_GETTEXT expects.
    return static_cast<int>(
        SendMessageA(window, WM_GETTEXT, static_cast<WPARAM>(size), reinterpret_cast<LPARAM>(buffer)));
}

int GetWindowTextLengthA(HWND window)
{
    return IsWindow(window) ? static_cast<int>(SendMessageA(window, WM_GETTEXTLENGTH, 0, 0)) : 0;
}

// A missing item gives a null handle, which SetWindowTextA turns into FALSE.
BOOL SetDlgItemTextA(HWND dialog, int id, LPCSTR text)
{
    return SetWindowTextA(GetDlgItem(dialog, id), text);
}

UINT GetDlgItemTextA(HWND dialog, int id, LPSTR buffer, int size)
{
    return static_cast<UINT>(GetWindowTextA(GetDlgItem(dialog, id), buffer, size));
}

BOOL SetDlgItemInt(HWND dialog, int id, UINT value, BOOL isSigned)
{
    // The longest text is "-2147483648", 11 characters and the null, so 16 bytes are enough.
    char text[16];
    // The same bits print differently: 0xFFFFFFFF becomes "-1" when signed and "4294967295" when
    // not.
    if (isSigned)
        std::snprintf(text, sizeof text, "%d", static_cast<int>(value));
    else
        std::snprintf(text, sizeof text, "%u", value);
    return SetDlgItemTextA(dialog, id, text);
}

// Parses the item's text by hand: blanks, an optional minus, digits, blanks, end. Failure returns
// 0, the same as a real zero, so only translated tells them apart; it becomes TRUE after the last
// check.
UINT GetDlgItemInt(HWND dialog, int id, BOOL* translated, BOOL isSigned)
{
    // Leading and trailing blanks are allowed; anything else makes the text untranslatable.
    if (translated)
        *translated = FALSE;
    char text[64];
    if (!GetDlgItem(dialog, id))
        return 0;
    GetDlgItemTextA(dialog, id, text, sizeof text);
    const char* p = text;
    while (*p == ' ')
        ++p;
    bool negative = false;
    // A minus is accepted for signed reading only. In an unsigned reading it stays in place and
    // fails the digit test below.
    if (isSigned && *p == '-')
    {
        negative = true;
        ++p;
    }
    // At least one digit is needed, so an empty text or a lone "-" is refused.
    if (*p < '0' || *p > '9')
        return 0;
    unsigned long long v = 0;
    while (*p >= '0' && *p <= '9')
    {
        v = v * 10 + static_cast<unsigned>(*p - '0');
        // Tested after each digit, so v cannot overflow however long the text is. "4294967295"
        // passes, "4294967296" stops at its last digit.
        if (v > 0xFFFFFFFFull)
            return 0;
        ++p;
    }
    while (*p == ' ')
        ++p;
    if (*p)
        return 0;
    // The negative side reaches one further: "-2147483648" is accepted, "2147483648" is not.
    if (isSigned && (negative ? v > 0x80000000ull : v > 0x7FFFFFFFull))
        return 0;
    if (translated)
        *translated = TRUE;
    // Negated in 64 bits, so that 0x80000000 has a positive counterpart to start from. "-5"
    // returns 0xFFFFFFFB, which the caller casts back to int.
    return negative ? static_cast<UINT>(-static_cast<long long>(v)) : static_cast<UINT>(v);
}

BOOL CheckDlgButton(HWND dialog, int id, UINT check)
{
    HWND item = GetDlgItem(dialog, id);
    if (!item)
        return FALSE;
    // The answer to the message is not used: TRUE only says that the item exists.
    SendMessageA(item, BM_SETCHECK, check, 0);
    return TRUE;
}

UINT IsDlgButtonChecked(HWND dialog, int id)
{
    HWND item = GetDlgItem(dialog, id);
    return item ? static_cast<UINT>(SendMessageA(item, BM_GETCHECK, 0, 0)) : 0;
}

BOOL CheckRadioButton(HWND dialog, int firstId, int lastId, int checkId)
{
    // Both ends belong to the group. Ids without an item are passed over, and a checkId outside
    // the range leaves the whole group unchecked.
    for (int id = firstId; id <= lastId; ++id)
        CheckDlgButton(dialog, id, id == checkId ? BST_CHECKED : BST_UNCHECKED);
    return TRUE;
}

BOOL GetWindowRect(HWND window, LPRECT rect)
{
    return Sys() && rect ? Sys()->GetWindowRect(window, rect) : FALSE;
}

BOOL GetClientRect(HWND window, LPRECT rect)
{
    return Sys() && rect ? Sys()->GetClientRect(window, rect) : FALSE;
}

BOOL MoveWindow(HWND window, int x, int y, int width, int height, BOOL repaint)
{
    // The null insertAfter has no effect because SWP_NOZORDER keeps the window's place in the
    // order.
    return SetWindowPos(window, nullptr, x, y, width, height,
                        SWP_NOZORDER | SWP_NOACTIVATE | (repaint ? 0u : SWP_NOREDRAW));
}

BOOL SetWindowPos(HWND window, HWND insertAfter, int x, int y, int cx, int cy, UINT flags)
{
    return Sys() ? Sys()->SetPos(window, insertAfter, x, y, cx, cy, flags) : FALSE;
}

BOOL ScreenToClient(HWND window, LPPOINT point)
{
    POINT origin;
    // The origin is fetched before the point is touched, so a failed call leaves the point as it
    // was.
    if (!Sys() || !point || !Sys()->ClientOrigin(window, &origin))
        return FALSE;
    point->x -= origin.x;
    point->y -= origin.y;
    return TRUE;
}

BOOL ClientToScreen(HWND window, LPPOINT point)
{
    POINT origin;
    if (!Sys() || !point || !Sys()->ClientOrigin(window, &origin))
        return FALSE;
    point->x += origin.x;
    point->y += origin.y;
    return TRUE;
}

// Moves points from one window's client coordinates to another's; a null handle stands for the
// screen, whose origin is (0, 0). With from at (100, 50) and to at (30, 20) the shift is (70, 30),
// so (5, 5) becomes (75, 35).
int MapWindowPoints(HWND from, HWND to, LPPOINT points, UINT count)
{
    POINT a{0, 0}, b{0, 0};
    // Both origins must be known before the first point moves, so failure never leaves the array
    // half converted.
    if (from && (!Sys() || !Sys()->ClientOrigin(from, &a)))
        return 0;
    if (to && (!Sys() || !Sys()->ClientOrigin(to, &b)))
        return 0;
    const LONG dx = a.x - b.x, dy = a.y - b.y;
    for (UINT i = 0; i < count; ++i)
    {
        points[i].x += dx;
        points[i].y += dy;
    }
    // The shift is packed as two 16-bit halves, x low and y high. Two windows with the same origin
    // give 0, which is also the answer on failure.
    return MAKELONG(static_cast<WORD>(dx), static_cast<WORD>(dy));
}

BOOL GetWindowPlacement(HWND window, WINDOWPLACEMENT* placement)
{
    return Sys() && placement ? Sys()->GetPlacement(window, placement) : FALSE;
}

BOOL SetWindowPlacement(HWND window, const WINDOWPLACEMENT* placement)
{
    return Sys() && placement ? Sys()->SetPlacement(window, placement) : FALSE;
}

BOOL InvalidateRect(HWND window, const RECT* rect, BOOL erase)
{
    return Sys() ? Sys()->Invalidate(window, rect, erase) : FALSE;
}

BOOL UpdateWindow(HWND window)
{
    return Sys() ? Sys()->Update(window) : FALSE;
}

// Partial: a region is not used; the rectangle (or the whole window) is redrawn.
BOOL RedrawWindow(HWND window, const RECT* rect, void*, UINT flags)
{
    if (!Sys())
        return FALSE;
    // Any of the three flags marks the area, but the background is erased only when RDW_ERASE is
    // among them.
    if (flags & (RDW_INVALIDATE | RDW_ERASE | RDW_FRAME))
        Sys()->Invalidate(window, rect, (flags & RDW_ERASE) != 0);
    // Must follow the invalidation, so that the area just marked is included in the immediate
    // update.
    if (flags & RDW_UPDATENOW)
        Sys()->Update(window);
    return TRUE;
}

HWND SetFocus(HWND window)
{
    return Sys() ? Sys()->SetFocus(window) : nullptr;
}

HWND GetFocus()
{
    return Sys() ? Sys()->GetFocus() : nullptr;
}

HWND GetActiveWindow()
{
    return Sys() ? Sys()->GetActiveWindow() : nullptr;
}

// No distinction is made between the foreground and the active window, so both calls give the same
// handle.
HWND GetForegroundWindow()
{
    return GetActiveWindow();
}

BOOL SetForegroundWindow(HWND window)
{
    return Sys() ? Sys()->SetForeground(window) : FALSE;
}

SHORT GetKeyState(int key)
{
    return Sys() ? Sys()->KeyState(key) : 0;
}

SHORT GetAsyncKeyState(int key)
{
    return GetKeyState(key);
}

BOOL GetCursorPos(LPPOINT point)
{
    if (!point)
        return FALSE;
    if (Sys())
        return Sys()->CursorPos(point);
    // Without a backend the cursor is reported at (0, 0) and the call still succeeds.
    point->x = point->y = 0;
    return TRUE;
}

BOOL MessageBeep(UINT type)
{
    if (Sys())
        Sys()->Beep(type);
    return TRUE;
}

int GetSystemMetrics(int index)
{
    return Sys() ? Sys()->SystemMetrics(index) : 0;
}

HMONITOR MonitorFromRect(LPCRECT rect, DWORD flags)
{
    return Sys() && rect ? Sys()->MonitorFromRect(rect, flags) : nullptr;
}

DWORD GetSysColor(int index)
{
    // The backend's colours come first; the fixed ones below serve only while none is set.
    if (Sys())
        return Sys()->SysColor(index);
    switch (index)
    {
    case COLOR_WINDOW:
    case COLOR_BTNHIGHLIGHT:
        return RGB(255, 255, 255);
    case COLOR_WINDOWTEXT:
    case COLOR_BTNTEXT:
        return RGB(0, 0, 0);
    case COLOR_HIGHLIGHT:
        return RGB(0, 120, 215);
    case COLOR_HIGHLIGHTTEXT:
        return RGB(255, 255, 255);
    case COLOR_GRAYTEXT:
    case COLOR_BTNSHADOW:
        return RGB(160, 160, 160);
    default:
        return RGB(240, 240, 240);
    }
}

// Computes number * numerator / denominator in 64 bits, where the product of two ints always fits.
// Returns -1 for a zero denominator or a result outside int, which cannot be told from a true
// result of -1.
int MulDiv(int number, int numerator, int denominator)
{
    if (denominator == 0)
        return -1;
    long long p = static_cast<long long>(number) * numerator;
    // Rounded half away from zero, as Windows does.
    long long half = std::llabs(static_cast<long long>(denominator)) / 2;
    // The sign is worked out apart and the division done on absolute values, so that both signs
    // round alike. MulDiv(5, 1, 2) gives (5 + 1) / 2 = 3, and MulDiv(-5, 1, 2) gives -3.
    bool negative = (p < 0) != (denominator < 0);
    long long q = (std::llabs(p) + half) / std::llabs(static_cast<long long>(denominator));
    q = negative ? -q : q;
    if (q > INT32_MAX || q < INT32_MIN)
        return -1;
    return static_cast<int>(q);
}

BOOL SetRect(LPRECT rect, int left, int top, int right, int bottom)
{
    if (!rect)
        return FALSE;
    *rect = RECT{left, top, right, bottom};
    return TRUE;
}

BOOL SetRectEmpty(LPRECT rect)
{
    return SetRect(rect, 0, 0, 0, 0);
}

BOOL CopyRect(LPRECT to, const RECT* from)
{
    if (!to || !from)
        return FALSE;
    *to = *from;
    return TRUE;
}

// A null rectangle counts as empty, and so does one with its edges crossed.
BOOL IsRectEmpty(const RECT* rect)
{
    return !rect || rect->right <= rect->left || rect->bottom <= rect->top;
}

// Compares the edges as numbers, so two empty rectangles with different edges are not equal. A
// null on either side gives FALSE, even when both are null.
BOOL EqualRect(const RECT* a, const RECT* b)
{
    return a && b && a->left == b->left && a->top == b->top && a->right == b->right && a->bottom == b->bottom;
}

BOOL OffsetRect(LPRECT rect, int dx, int dy)
{
    if (!rect)
        return FALSE;
    rect->left += dx;
    rect->right += dx;
    rect->top += dy;
    rect->bottom += dy;
    return TRUE;
}

// Negative amounts shrink the rectangle and may cross its edges: 0 to 10 with dx = -6 becomes 6 to
// 4, which IsRectEmpty reports as empty.
BOOL InflateRect(LPRECT rect, int dx, int dy)
{
    if (!rect)
        return FALSE;
    rect->left -= dx;
    rect->right += dx;
    rect->top -= dy;
    rect->bottom += dy;
    return TRUE;
}

// The left and top edges belong to the rectangle, the right and bottom ones do not: in 0 to 10, x
// = 0 is inside and x = 10 is outside.
BOOL PtInRect(const RECT* rect, POINT point)
{
    return rect && point.x >= rect->left && point.x < rect->right && point.y >= rect->top &&
           point.y < rect->bottom;
}

BOOL IntersectRect(LPRECT result, const RECT* a, const RECT* b)
{
    if (!result || !a || !b)
        return FALSE;
    // Built in a local, so that result may be the same object as a or b. Rectangles that only
    // touch give no overlap: 0 to 10 and 10 to 20 yield left = right = 10.
    RECT r{std::max(a->left, b->left), std::max(a->top, b->top), std::min(a->right, b->right),
           std::min(a->bottom, b->bottom)};
    if (IsRectEmpty(&r))
    {
        SetRectEmpty(result);
        return FALSE;
    }
    *result = r;
    return TRUE;
}

BOOL UnionRect(LPRECT result, const RECT* a, const RECT* b)
{
    if (!result || !a || !b)
        return FALSE;
    // An empty rectangle is left out, since its edges would otherwise stretch the union towards a
    // place that covers nothing.
    if (IsRectEmpty(a))
        *result = *b;
    else if (IsRectEmpty(b))
        *result = *a;
    else
        *result = RECT{std::min(a->left, b->left), std::min(a->top, b->top), std::max(a->right, b->right),
                       std::max(a->bottom, b->bottom)};
    return !IsRectEmpty(result);
}

BOOL IsCharAlphaNumericA(CHAR ch)
{
    unsigned char c = static_cast<unsigned char>(ch);
    return win32::AnsiIsAlpha(c) || (c >= '0' && c <= '9');
}
