// Window records: handles, creation and destruction, the calls of window procedures, and the focus.
#include "records.h"

#include <QScreen>

#include <mfc/afxdocview.h>

#include <QTimer>

#include <algorithm>
#include <exception>
#include <unordered_map>

namespace
{
// Window handles are numbers that are never reused; they index the records. The records and the stack of
// messages outlive every window: a window that is still there when the process ends (Qt ends it through
// exit() when its display is lost) is not destroyed by the exit handlers, nor does it reach freed records.
std::unordered_map<HWND, std::unique_ptr<HWND__>>& Windows()
{
    static auto* windows = new std::unordered_map<HWND, std::unique_ptr<HWND__>>;
    return *windows;
}
// NewHandle adds 4 before it hands a number out, so the first window gets 0x10004 and the second
// 0x10008. The counter only grows, which keeps an old handle from ever meaning a newer window.
ULONG_PTR g_nextHandle = 0x10000;
std::vector<MSG>& MessageStack()
{
    static auto* stack = new std::vector<MSG>;
    return *stack;
}

// The empty record goes into the map together with the number, so Rec() finds it at once and the
// caller can fill it in.
HWND NewHandle()
{
    g_nextHandle += 4;
    HWND h = reinterpret_cast<HWND>(g_nextHandle);
    Windows().emplace(h, std::make_unique<HWND__>());
    return h;
}

// Name of the dynamic property that ties a widget to its window: TagWidget writes it,
// WindowOfWidget reads it and DestroyHwnd clears it.
const char* const kHwndProperty = "krvlb_hwnd";

// Keeps one message on the stack for as long as its handler runs. The destructor takes it off
// again even when an exception leaves the scope, so nested sends always uncover the message they
// interrupted.
struct MessageScope
{
    MessageScope(HWND h, UINT m, WPARAM w, LPARAM l)
    {
        MSG msg{};
        msg.hwnd = h;
        msg.message = m;
        msg.wParam = w;
        msg.lParam = l;
        MessageStack().push_back(msg);
    }
    ~MessageScope() { MessageStack().pop_back(); }
};

void ReportEscaped(const char* what)
{
    CString text = "An internal error occurred: ";
    text += what;
    AfxMessageBox(text, MB_ICONEXCLAMATION);
}
} // namespace

namespace afx
{
// Returned by reference because callers assign through it as well; DestroyHwnd sets it to null
// this way.
HWND& FocusWindow()
{
    static HWND focus = nullptr;
    return focus;
}

void NoteFocus(HWND hwnd)
{
    // The walk starts at the parent, so a dialog is not recorded as its own last focus. It goes on
    // to the top, so with nested dialogs each one around the control remembers it. A non-null hwnd
    // has to be live, because its record is read unchecked.
    for (HWND p = hwnd ? Rec(hwnd)->parent : nullptr; p; p = Rec(p) ? Rec(p)->parent : nullptr)
        if (auto* d = dynamic_cast<DialogState*>(StateOf(p)))
            d->lastFocus = hwnd;
}

const MSG* CurrentMessage()
{
    // The pointer leads into the vector, so it holds only until the next message is pushed or
    // popped. Copy the MSG if it is needed across a send.
    return MessageStack().empty() ? nullptr : &MessageStack().back();
}

HWND__* Rec(HWND hwnd)
{
    if (!hwnd)
        return nullptr;
    // A destroyed window's handle is simply not found, since its number is not given out again.
    // Callers can therefore keep a handle across calls and ask here whether it still counts.
    auto it = Windows().find(hwnd);
    return it == Windows().end() ? nullptr : it->second.get();
}

bool IsLive(HWND hwnd)
{
    return Rec(hwnd) != nullptr;
}

WndState* StateOf(HWND hwnd)
{
    HWND__* r = Rec(hwnd);
    return r && r->wnd ? r->wnd->State() : nullptr;
}

QWidget* WidgetOf(HWND hwnd)
{
    HWND__* r = Rec(hwnd);
    return r ? r->widget.data() : nullptr;
}

HWND WindowOfWidget(const QWidget* widget)
{
    // Climbs from the widget through its parents, so an inner part of a compound widget leads to
    // the window around it. A tag whose window is gone is passed over and the climb continues.
    for (const QWidget* w = widget; w; w = w->parentWidget())
    {
        QVariant v = w->property(kHwndProperty);
        if (v.isValid())
        {
            HWND h = reinterpret_cast<HWND>(v.value<qulonglong>());
            if (IsLive(h))
                return h;
        }
    }
    return nullptr;
}

void TagWidget(QWidget* widget, HWND hwnd)
{
    widget->setProperty(kHwndProperty,
                        QVariant::fromValue(static_cast<qulonglong>(reinterpret_cast<ULONG_PTR>(hwnd))));
}

void NotifyParent(HWND control, UINT code)
{
    HWND__* r = Rec(control);
    // Without a parent or an object there is nobody to tell, and the call does nothing. Otherwise
    // the id goes into the low word and the code into the high word: id 5 with code 1 arrives as
    // 0x00010005.
    if (!r || !r->parent || !r->wnd)
        return;
    const int id = r->wnd->State()->id;
    SendMessageA(r->parent, WM_COMMAND, MAKELONG(static_cast<WORD>(id), static_cast<WORD>(code)),
                 reinterpret_cast<LPARAM>(control));
}

LRESULT NotifyParent(HWND control, NMHDR* header)
{
    HWND__* r = Rec(control);
    if (!r || !r->parent || !r->wnd)
        return 0;
    // The sender's handle and id are filled in here; the rest of the header, such as its code, is
    // the caller's. The parent's answer goes back to the caller, or 0 if there is no parent.
    header->hwndFrom = control;
    header->idFrom = static_cast<UINT_PTR>(r->wnd->State()->id);
    return SendMessageA(r->parent, WM_NOTIFY, header->idFrom, reinterpret_cast<LPARAM>(header));
}

LRESULT CallWndProc(CWnd* wnd, HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (!wnd)
        return 0;
    // Stands outside the try block, so CurrentMessage() still names this message while the
    // handlers below report the exception.
    MessageScope scope(hwnd, message, wParam, lParam);
    try
    {
        return wnd->WindowProc(message, wParam, lParam);
    }
    catch (CException* e)
    {
        // A CUserException means by MFC convention that the user has already been told, so it ends
        // the message without a second box.
        if (!e->IsKindOf(RUNTIME_CLASS(CUserException)))
            e->ReportError(MB_ICONEXCLAMATION);
        e->Delete();
    }
    catch (const std::exception& e)
    {
        ReportEscaped(e.what());
    }
    // Reached only after an exception. For WM_CREATE the -1 makes CreateWindowFor destroy the
    // half-made window; other messages count as answered with 0.
    return message == WM_CREATE ? -1 : 0;
}

void MoveState(CWnd* from, CWnd* to)
{
    if (from == to)
        return;
    to->m_state = std::move(from->m_state);
    if (!to->m_state)
        to->State();
}

void ApplyGeometry(HWND hwnd)
{
    HWND__* r = Rec(hwnd);
    WndState* s = StateOf(hwnd);
    if (!r || !s || !r->widget)
        return;
    const RECT rc = s->rect; // a copy: moving a shown window reports its old size back into s->rect
    // A child may shrink to nothing, while a top-level window keeps at least one pixel each way. A
    // rect with left 10 and right 4 thus gives a child width 0 and a top-level window width 1.
    if (r->parent)
        r->widget->setGeometry(rc.left, rc.top, std::max<LONG>(0, rc.right - rc.left),
                               std::max<LONG>(0, rc.bottom - rc.top));
    else
    {
        r->widget->move(rc.left, rc.top);
        const QSize size(std::max<LONG>(1, rc.right - rc.left), std::max<LONG>(1, rc.bottom - rc.top));
        // A captioned window without a sizing border (a dialog) has the size it is given: the window
        // manager offers neither resizing nor maximising.
        if ((s->style & WS_CAPTION) == WS_CAPTION && !(s->style & WS_THICKFRAME))
            r->widget->setFixedSize(size);
        else
            r->widget->resize(size);
    }
    s->Resized(hwnd);
}

void FitIntoScreen(HWND hwnd)
{
    HWND__* r = Rec(hwnd);
    WndState* s = StateOf(hwnd);
    if (!r || !s || !r->widget || r->parent || !r->fitPending)
        return;
    QWidget* w = r->widget;
    QScreen* screen = w->screen();
    if (!screen || w->isMaximized() || w->isMinimized() || w->isFullScreen())
    {
        // A maximised, minimised or full-screen window is not moved, and the request is dropped
        // rather than kept for later.
        r->fitPending = false;
        return;
    }
    const QRect area = screen->availableGeometry();
    const QRect frame = w->frameGeometry();
    const QRect inside = w->geometry();
    // A captioned window's frame is known once the window manager has framed it.
    const bool framed = (s->style & WS_CAPTION) != WS_CAPTION || frame != inside;
    // What the frame adds around the client area. Both are 0 while the window has no frame yet; a
    // captioned window then keeps fitPending, so that a later call can fit it again with the real
    // frame.
    const int extraW = frame.width() - inside.width(), extraH = frame.height() - inside.height();
    int width = inside.width(), height = inside.height();
    if (s->style & WS_THICKFRAME)
    {
        // Only a window with a sizing border is made smaller; others keep their size and are just
        // moved.
        width = std::max(1, std::min(width, area.width() - extraW));
        height = std::max(1, std::min(height, area.height() - extraH));
    }
    // The inner min pulls the right edge into the area, the outer max then favours the left edge.
    // With an area from 0 to 1920, a frame 810 wide at x 1500 moves to 1110; one wider than the
    // area starts at its left edge.
    const int x = std::max(area.left(), std::min(frame.x(), area.left() + area.width() - (width + extraW)));
    const int y = std::max(area.top(), std::min(frame.y(), area.top() + area.height() - (height + extraH)));
    // Cleared before the window is moved, so a call that the move itself brings about returns at
    // the top.
    if (framed)
        r->fitPending = false;
    if (width != inside.width() || height != inside.height())
        ::SetWindowPos(hwnd, nullptr, x, y, width, height, SWP_NOZORDER | SWP_NOACTIVATE);
    else if (x != frame.x() || y != frame.y())
        ::SetWindowPos(hwnd, nullptr, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void ApplyVisibility(HWND hwnd)
{
    HWND__* r = Rec(hwnd);
    WndState* s = StateOf(hwnd);
    if (!r || !s || !r->widget)
        return;
    r->widget->setVisible(s->Visible());
}

void ApplyEnabled(HWND hwnd)
{
    HWND__* r = Rec(hwnd);
    WndState* s = StateOf(hwnd);
    if (!r || !s || !r->widget)
        return;
    // A disabled top-level window keeps its look; its input is refused by the application's input guard.
    if (r->parent)
        r->widget->setEnabled(s->Enabled());
}

// A top-level window refuses input while it (the owner of a modal dialog) is disabled.
bool InputBlocked(HWND hwnd)
{
    // Climbs parent links only, not owners, and then asks the top-level window. A handle that is
    // not live blocks nothing.
    HWND top = hwnd;
    while (HWND__* r = Rec(top))
    {
        if (!r->parent)
            break;
        top = r->parent;
    }
    WndState* s = StateOf(top);
    return s && !s->Enabled();
}

// Turns a CWnd into a live window: settle the state, make the record and its links, build the
// widget, then send WM_CREATE and WM_SIZE. Returns null if the parent is missing or a handler
// refuses or destroys the window.
HWND CreateWindowFor(CWnd* wnd, CREATESTRUCT& cs, std::unique_ptr<WndState> state)
{
    EnsureApplication();
    CString cls = cs.lpszClass ? cs.lpszClass : "";
    // A state handed in wins. Otherwise the object keeps its own unless the requested class has
    // another name, compared without regard to case.
    if (state)
        wnd->m_state = std::move(state);
    else if (!cls.IsEmpty() && wnd->State()->className.CompareNoCase(cls) != 0)
        wnd->m_state = NewStateForClass(cls, static_cast<DWORD>(cs.style));
    WndState* s = wnd->State();
    const bool child = (static_cast<DWORD>(cs.style) & WS_CHILD) != 0;
    HWND parent = child ? cs.hwndParent : nullptr;
    if (child && !IsLive(parent))
        return nullptr;
    s->text = cs.lpszName ? cs.lpszName : "";
    // The visible bit is held back so that the window stays hidden while its handlers set it up;
    // ShowWindow at the end acts on the caller's style.
    s->style = static_cast<DWORD>(cs.style) & ~WS_VISIBLE;
    s->exStyle = cs.dwExStyle;
    s->rect = RECT{cs.x, cs.y, cs.x + cs.cx, cs.y + cs.cy};
    // For a child, hMenu carries the control id instead of a menu, as the Windows API has it.
    if (child)
        s->id = static_cast<int>(reinterpret_cast<INT_PTR>(cs.hMenu));

    HWND h = NewHandle();
    HWND__* r = Rec(h);
    r->wnd = wnd;
    wnd->m_hWnd = h;
    r->parent = parent;
    // The owner is not a parent: it does not list this window among its children, but DestroyHwnd
    // takes the window down with it.
    r->owner = child ? nullptr : (IsLive(cs.hwndParent) ? cs.hwndParent : nullptr);
    if (parent)
        Rec(parent)->children.push_back(h);
    if (!child && !cs.hwndParent)
        r->placement.showCmd = SW_SHOWNORMAL;

    QWidget* parentWidget = nullptr;
    // Children go into the parent's client widget where there is one. An owned window hangs under
    // its owner's top-level widget instead.
    if (parent)
        parentWidget = Rec(parent)->client ? Rec(parent)->client.data() : Rec(parent)->widget.data();
    else if (r->owner && Rec(r->owner)->widget)
        parentWidget = Rec(r->owner)->widget->window();
    QWidget* widget = s->MakeWidget(h, parentWidget);
    r->widget = widget;
    // MakeWidget may have set a separate client widget already; if not, the widget is its own
    // client area.
    if (!r->client)
        r->client = widget;
    TagWidget(widget, h);
    r->bridge = new Bridge(h);
    r->bridge->Watch(widget);
    widget->hide();
    s->Mirror(h);
    ApplyGeometry(h);
    ApplyEnabled(h);

    LRESULT created = CallWndProc(wnd, h, WM_CREATE, 0, reinterpret_cast<LPARAM>(&cs));
    // A handler may destroy the window, and its record is freed then. The handle is checked after
    // each message, and r must not be used from here on.
    if (!IsLive(h))
        return nullptr;
    if (created == -1)
    {
        DestroyHwnd(h);
        return nullptr;
    }
    RECT client{};
    GetClientRect(h, &client);
    CallWndProc(wnd, h, WM_SIZE, SIZE_RESTORED, MAKELONG(client.right, client.bottom));
    if (!IsLive(h))
        return nullptr;
    if (static_cast<DWORD>(cs.style) & WS_VISIBLE)
        ShowWindow(h, SW_SHOW);
    return h;
}

BOOL DestroyHwnd(HWND hwnd)
{
    HWND__* r = Rec(hwnd);
    // The flag makes a second call for the same window, say from its own WM_DESTROY handler,
    // return FALSE instead of starting over.
    if (!r || r->destroying)
        return FALSE;
    r->destroying = true;
    // Owned windows go first.
    std::vector<HWND> owned;
    // The handles are collected first, because each DestroyHwnd erases from the map and would
    // upset this loop.
    for (auto& [h, rec] : Windows())
        if (rec->owner == hwnd)
            owned.push_back(h);
    for (HWND h : owned)
        DestroyHwnd(h);
    if (r->widget)
        r->widget->hide();
    if (FocusWindow() == hwnd)
        FocusWindow() = nullptr;
    if (r->wnd)
        CallWndProc(r->wnd, hwnd, WM_DESTROY, 0, 0);
    // A copy, since every child removes itself from r->children as it goes.
    std::vector<HWND> children = r->children;
    for (HWND c : children)
        DestroyHwnd(c);
    for (auto& [id, timer] : r->timers)
        delete timer;
    r->timers.clear();
    // The last message the object gets; its children and timers are gone by now. An object may
    // delete itself in answer, as CView does in PostNcDestroy.
    if (r->wnd)
        CallWndProc(r->wnd, hwnd, WM_NCDESTROY, 0, 0);
    // An object that did not detach itself (a handler without the base's OnNcDestroy) is let go here.
    if (r->wnd && r->wnd->m_hWnd == hwnd)
        r->wnd->m_hWnd = nullptr;
    r->wnd = nullptr;
    if (r->parent)
        if (HWND__* p = Rec(r->parent))
            p->children.erase(std::remove(p->children.begin(), p->children.end(), hwnd), p->children.end());
    if (r->bridge)
    {
        // deleteLater leaves the bridge alive until the event loop runs, so it is cut off from the
        // handle now.
        r->bridge->hwnd = nullptr;
        r->bridge->deleteLater();
        r->bridge = nullptr;
    }
    if (r->widget)
    {
        r->widget->setProperty(kHwndProperty, QVariant());
        // A widget whose parent widget goes too is deleted with it.
        bool parentGoes = r->parent && Rec(r->parent) && Rec(r->parent)->destroying;
        if (!parentGoes)
        {
            // Taking the widget out of a parent that stays removes it at once. The deletion itself
            // waits for the event loop, because this call may come from one of the widget's own
            // events.
            r->widget->setParent(nullptr);
            r->widget->deleteLater();
        }
    }
    // The record leaves the map before systemWnd is destroyed, so the handle is already dead to
    // anything that destructor calls.
    auto keep = std::move(Windows()[hwnd]);
    Windows().erase(hwnd);
    keep->systemWnd.reset();
    return TRUE;
}
} // namespace afx
