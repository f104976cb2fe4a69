// Window records, message dispatch, CCmdTarget and CWnd, the Qt bridge and the window-system backend.
#include "records.h"

#include <mfc/afxdocview.h>

#include <clocale>
#include <QApplication>
#include <QContextMenuEvent>
#include <QCursor>
#include <QEventLoop>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScreen>
#include <QStyleFactory>
#include <QTimer>
#include <QWheelEvent>

#include <algorithm>
#include <cstring>
#include <exception>
#include <unordered_map>

namespace
{
// Window handles are numbers that are never reused; they index the records.
std::unordered_map<HWND, std::unique_ptr<HWND__>> g_windows;
// NewHandle adds 4 before it hands out a value, so the first handle is 0x10004 and the next
// 0x10008. Zero stays free to mean no window.
ULONG_PTR g_nextHandle = 0x10000;
// The messages now being dispatched, outermost first. A handler that sends another message puts
// that one on top until the inner dispatch returns.
std::vector<MSG> g_messageStack;

// The new record is empty and the caller links it to an object and a widget. Since the map holds
// the record through a unique_ptr, a HWND__* stays valid when the map grows and dies only when
// DestroyHwnd erases the entry.
HWND NewHandle()
{
    g_nextHandle += 4;
    HWND h = reinterpret_cast<HWND>(g_nextHandle);
    g_windows.emplace(h, std::make_unique<HWND__>());
    return h;
}

// The dynamic property that leads from a Qt widget back to its window: TagWidget writes it,
// WindowOfWidget reads it and DestroyHwnd clears it.
const char* const kHwndProperty = "krvlb_hwnd";

// Keeps a message on g_messageStack for as long as its dispatch lasts. The destructor does the
// pop, so the stack stays balanced on early returns and exceptions too.
struct MessageScope
{
    MessageScope(HWND h, UINT m, WPARAM w, LPARAM l)
    {
        MSG msg{};
        msg.hwnd = h;
        msg.message = m;
        msg.wParam = w;
        msg.lParam = l;
        g_messageStack.push_back(msg);
    }
    ~MessageScope() { g_messageStack.pop_back(); }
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
// Handed out by reference so that readers and writers share one variable. DestroyHwnd sets it to
// null when the focused window goes.
HWND& FocusWindow()
{
    static HWND focus = nullptr;
    return focus;
}

// Tells each dialog above hwnd that focus went there, so with nested dialogs both the inner and
// the outer one remember it. The walk starts at the parent, hence a dialog does not record itself.
// The handle must be null or live, because its record is read without a test.
void NoteFocus(HWND hwnd)
{
    for (HWND p = hwnd ? Rec(hwnd)->parent : nullptr; p; p = Rec(p) ? Rec(p)->parent : nullptr)
        if (auto* d = dynamic_cast<DialogState*>(StateOf(p)))
            d->lastFocus = hwnd;
}

// The pointer leads into the vector and may dangle once a nested dispatch pushes another message.
// Copy the MSG before sending anything, as Default does.
const MSG* CurrentMessage()
{
    return g_messageStack.empty() ? nullptr : &g_messageStack.back();
}

// Turns a handle into its record, or null for a null handle and for a window that is already
// destroyed. Callers use this to find out whether a window survived a handler.
HWND__* Rec(HWND hwnd)
{
    if (!hwnd)
        return nullptr;
    auto it = g_windows.find(hwnd);
    return it == g_windows.end() ? nullptr : it->second.get();
}

bool IsLive(HWND hwnd)
{
    return Rec(hwnd) != nullptr;
}

// Null also for a live window whose object has let go, as happens after WM_NCDESTROY. Otherwise
// State() makes the state if there is none yet.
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

// Climbs from the given widget to the nearest one tagged with a live handle, so an untagged inner
// widget resolves to the window that contains it. A tag whose window is gone is passed over and
// the climb goes on.
HWND WindowOfWidget(const QWidget* widget)
{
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
    // Stored as qulonglong because WindowOfWidget reads the same type back; the two casts have to
    // stay in step.
    widget->setProperty(kHwndProperty,
                        QVariant::fromValue(static_cast<qulonglong>(reinterpret_cast<ULONG_PTR>(hwnd))));
}

// Sends WM_COMMAND as a control does: the id in the low word, the code in the high word. Id 100
// with code 5 gives wParam 0x00050064. The control's handle in lParam is what lets OnCommand tell
// this from a menu command.
void NotifyParent(HWND control, UINT code)
{
    HWND__* r = Rec(control);
    if (!r || !r->parent || !r->wnd)
        return;
    const int id = r->wnd->State()->id;
    SendMessageA(r->parent, WM_COMMAND, MAKELONG(static_cast<WORD>(id), static_cast<WORD>(code)),
                 reinterpret_cast<LPARAM>(control));
}

// Fills in the sender's handle and id, so the caller has to set just the code and any data after
// the header. Returns the parent's answer, or 0 if there is no parent or no object to ask.
LRESULT NotifyParent(HWND control, NMHDR* header)
{
    HWND__* r = Rec(control);
    if (!r || !r->parent || !r->wnd)
        return 0;
    header->hwndFrom = control;
    header->idFrom = static_cast<UINT_PTR>(r->wnd->State()->id);
    return SendMessageA(r->parent, WM_NOTIFY, header->idFrom, reinterpret_cast<LPARAM>(header));
}

// Runs a window procedure with its message on the stack and stops MFC and standard exceptions
// here, so that they do not travel on into the event loop. The scope object stands outside the try
// block, so the message is still current while an error is reported.
LRESULT CallWndProc(CWnd* wnd, HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (!wnd)
        return 0;
    MessageScope scope(hwnd, message, wParam, lParam);
    try
    {
        return wnd->WindowProc(message, wParam, lParam);
    }
    catch (CException* e)
    {
        // A CUserException by MFC convention means that the user has already been told, so it is
        // dropped without a second box. The exception arrives by pointer and has to be released
        // with Delete.
        if (!e->IsKindOf(RUNTIME_CLASS(CUserException)))
            e->ReportError(MB_ICONEXCLAMATION);
        e->Delete();
    }
    catch (const std::exception& e)
    {
        ReportEscaped(e.what());
    }
    // Reached after a caught exception. For WM_CREATE the value -1 makes CreateWindowFor take the
    // half-built window down again; for other messages 0 is a neutral answer.
    return message == WM_CREATE ? -1 : 0;
}

// Hands the window's contents to another object, replacing whatever state that object had. If the
// source has none yet, the target gets a fresh default, so it ends up with a state either way.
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
    const RECT& rc = s->rect;
    // A child's rect is relative to its parent's client area. An inverted rect is clamped to size
    // 0: left 50 and right 40 give width 0, not -10.
    if (r->parent)
        r->widget->setGeometry(rc.left, rc.top, std::max<LONG>(0, rc.right - rc.left),
                               std::max<LONG>(0, rc.bottom - rc.top));
    else
    {
        // For a top-level window Qt's move places the corner of the frame, whereas setGeometry
        // would place the area inside it. The size is kept at 1 or more in both directions.
        r->widget->move(rc.left, rc.top);
        r->widget->resize(std::max<LONG>(1, rc.right - rc.left), std::max<LONG>(1, rc.bottom - rc.top));
    }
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
    // A disabled top-level window keeps its look; its input is refused by the bridge.
    if (r->parent)
        r->widget->setEnabled(s->Enabled());
}

// A top-level window refuses input while it (the owner of a modal dialog) is disabled.
bool InputBlocked(HWND hwnd)
{
    HWND top = hwnd;
    // Follows parent links to the top, so a control in a disabled frame counts as blocked even if
    // its own style is enabled. Owners play no part, which leaves a modal dialog usable while its
    // owner is disabled.
    while (HWND__* r = Rec(top))
    {
        if (!r->parent)
            break;
        top = r->parent;
    }
    WndState* s = StateOf(top);
    return s && !s->Enabled();
}

// Builds a window in a fixed order: state, record, widget and bridge, then WM_CREATE, WM_SIZE and
// at last showing it. Returns null on failure. Handlers run during the last steps and may destroy
// the window, so liveness is tested again after the first two messages.
HWND CreateWindowFor(CWnd* wnd, CREATESTRUCT& cs, std::unique_ptr<WndState> state)
{
    EnsureApplication();
    CString cls = cs.lpszClass ? cs.lpszClass : "";
    // A state passed in wins. Otherwise the object keeps the state it has if the class name
    // matches without regard to case, which preserves what was set before creation; a different
    // class name replaces it.
    if (state)
        wnd->m_state = std::move(state);
    else if (!cls.IsEmpty() && wnd->State()->className.CompareNoCase(cls) != 0)
        wnd->m_state = NewStateForClass(cls, static_cast<DWORD>(cs.style));
    WndState* s = wnd->State();
    const bool child = (static_cast<DWORD>(cs.style) & WS_CHILD) != 0;
    HWND parent = child ? cs.hwndParent : nullptr;
    // Tested before a handle is allocated, so a child without a live parent fails without leaving
    // a record behind.
    if (child && !IsLive(parent))
        return nullptr;
    s->text = cs.lpszName ? cs.lpszName : "";
    // The window starts out hidden whatever the caller asked for. ShowWindow at the end sets it
    // visible, once the handlers of WM_CREATE and WM_SIZE have run.
    s->style = static_cast<DWORD>(cs.style) & ~WS_VISIBLE;
    s->exStyle = cs.dwExStyle;
    s->rect = RECT{cs.x, cs.y, cs.x + cs.cx, cs.y + cs.cy};
    // For a child window the hMenu field carries the control id instead of a menu.
    if (child)
        s->id = static_cast<int>(reinterpret_cast<INT_PTR>(cs.hMenu));

    HWND h = NewHandle();
    HWND__* r = Rec(h);
    // Object and record are linked both ways before the widget exists, so that a message sent
    // while the widget is being made already finds its object.
    r->wnd = wnd;
    wnd->m_hWnd = h;
    r->parent = parent;
    // For a window that is not a child, hwndParent names the owner. A dialog opened over a frame
    // thus has a null parent and the frame as owner, and is destroyed along with it.
    r->owner = child ? nullptr : (IsLive(cs.hwndParent) ? cs.hwndParent : nullptr);
    if (parent)
        Rec(parent)->children.push_back(h);
    if (!child && !cs.hwndParent)
        r->placement.showCmd = SW_SHOWNORMAL;

    // A child goes into the parent's client widget if there is one, so that its coordinates count
    // from there. An owned window gets the owner's top-level widget as its Qt parent.
    QWidget* parentWidget = nullptr;
    if (parent)
        parentWidget = Rec(parent)->client ? Rec(parent)->client.data() : Rec(parent)->widget.data();
    else if (r->owner && Rec(r->owner)->widget)
        parentWidget = Rec(r->owner)->widget->window();
    QWidget* widget = s->MakeWidget(h, parentWidget);
    r->widget = widget;
    // MakeWidget received the handle and may have filled in a separate client widget. If it did
    // not, the window is its own client area.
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
    // The handler of WM_CREATE may have destroyed the window, and the object may have deleted
    // itself with it. From here on wnd, r and s may be used only if the handle is still live.
    if (!IsLive(h))
        return nullptr;
    if (created == -1)
    {
        DestroyHwnd(h);
        return nullptr;
    }
    // Gives the object its first size after WM_CREATE, when the children made there already exist
    // and can be laid out. Width is in the low word and height in the high word: 300 by 200 is
    // 0x00C8012C.
    RECT client{};
    GetClientRect(h, &client);
    CallWndProc(wnd, h, WM_SIZE, SIZE_RESTORED, MAKELONG(client.right, client.bottom));
    if (!IsLive(h))
        return nullptr;
    // Looks at cs.style, because the bit was taken out of the state's own style above.
    if (static_cast<DWORD>(cs.style) & WS_VISIBLE)
        ShowWindow(h, SW_SHOW);
    return h;
}

// Takes a window down from the outside in: owned windows, WM_DESTROY, children, WM_NCDESTROY, then
// the links, the widget and the record. Handlers of WM_DESTROY can therefore still reach the child
// windows. Returns FALSE for a dead handle or one already on its way out.
BOOL DestroyHwnd(HWND hwnd)
{
    HWND__* r = Rec(hwnd);
    if (!r || r->destroying)
        return FALSE;
    // Set before any handler runs, so a handler that destroys the same window again gets FALSE
    // instead of a second pass. The children also read it to learn that their parent widget is
    // going.
    r->destroying = true;
    // Owned windows go first.
    std::vector<HWND> owned;
    // The handles are collected first because each DestroyHwnd erases entries from g_windows,
    // which would invalidate the iterator of this loop.
    for (auto& [h, rec] : g_windows)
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
    // A copy, since every child removes itself from r->children while it is destroyed.
    std::vector<HWND> children = r->children;
    for (HWND c : children)
        DestroyHwnd(c);
    for (auto& [id, timer] : r->timers)
        delete timer;
    r->timers.clear();
    // OnNcDestroy clears r->wnd before it calls PostNcDestroy. An object that deletes itself there
    // is thus out of the record's reach when the next test looks at r->wnd.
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
        // The bridge may be in the middle of delivering the event that led here, so it is cut off
        // from the handle now and deleted later. Its destroyed signal also ends a modal loop that
        // still runs on the window.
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
            // The parent widget lives on, so this widget leaves it at once, while the deletion
            // waits for the event loop because Qt may still be inside one of the widget's events.
            r->widget->setParent(nullptr);
            r->widget->deleteLater();
        }
    }
    // The record leaves the map before the layer's own CWnd in it is deleted, so that object's
    // destructor sees no live handle and starts no second destruction.
    auto keep = std::move(g_windows[hwnd]);
    g_windows.erase(hwnd);
    keep->systemWnd.reset();
    return TRUE;
}

} // namespace afx

using namespace afx;

namespace
{
// The update of a command that arrives from an accelerator: is it enabled?
class CTestCmdUI : public CCmdUI
{
public:
    // Notes the answer of the update handler, which CWnd::OnCommand reads after routing; no menu
    // item or button is touched.
    void Enable(BOOL on) override
    {
        m_bEnabled = on;
        m_bEnableChanged = TRUE;
    }
    // Starts as TRUE, so a command that has no update handler counts as enabled.
    BOOL m_bEnabled = TRUE;
};
} // namespace

// CWnd ---------------------------------------------------------------------------------------------------

IMPLEMENT_DYNCREATE(CWnd, CCmdTarget)

BEGIN_MESSAGE_MAP(CWnd, CCmdTarget)
ON_WM_CTLCOLOR()
ON_WM_DRAWITEM()
ON_WM_MEASUREITEM()
ON_WM_NCDESTROY()
END_MESSAGE_MAP()

CWnd* afx::WndFromHandle(HWND window)
{
    return CWnd::FromHandle(window);
}

CWnd::CWnd() = default;

// An object that goes away takes its window along. The record's link is cleared first, because by
// now the derived parts are gone and WM_DESTROY and WM_NCDESTROY must not reach this object any
// more. Child windows still get theirs.
CWnd::~CWnd()
{
    if (IsLive(m_hWnd))
    {
        HWND h = m_hWnd;
        Rec(h)->wnd = nullptr;
        m_hWnd = nullptr;
        DestroyHwnd(h);
    }
}

// Made on first use and then kept. The state belongs to the object and not to the window, so text,
// style and id can be read and set before a window exists.
WndState* CWnd::State() const
{
    if (!m_state)
        m_state.reset(NewState());
    return m_state.get();
}

// Gives up ownership of the result; State() puts it into m_state.
WndState* CWnd::NewState() const
{
    auto s = NewStateForClass("AfxWnd", 0);
    return s.release();
}

// Returns whatever object the window has, including one that the layer made for itself; null for a
// dead handle or a window without an object.
CWnd* CWnd::FromHandle(HWND window)
{
    HWND__* r = Rec(window);
    return r ? r->wnd : nullptr;
}

// Leaves out the objects that the layer keeps in systemWnd. Routing and reflection use this form,
// so they call on objects that the program created or attached.
CWnd* CWnd::FromHandlePermanent(HWND window)
{
    HWND__* r = Rec(window);
    if (!r || !r->wnd || r->wnd == r->systemWnd.get())
        return nullptr;
    return r->wnd;
}

// Makes this object the window's object. Fails if the handle is dead or this object already has a
// window. The window's state moves in from the previous object, so anything set on this one
// beforehand is replaced.
BOOL CWnd::Attach(HWND window)
{
    HWND__* r = Rec(window);
    if (!r || m_hWnd)
        return FALSE;
    if (r->wnd && r->wnd != this)
    {
        MoveState(r->wnd, this);
        if (r->wnd != r->systemWnd.get())
            r->wnd->m_hWnd = nullptr;
    }
    // The layer's own object is deleted only after the record points to the new one. Its handle is
    // set to null first, because the destructor of a CWnd with a live handle destroys the window.
    CWnd* system = r->systemWnd.release();
    r->wnd = this;
    m_hWnd = window;
    if (system && system != this)
    {
        system->m_hWnd = nullptr;
        delete system;
    }
    return TRUE;
}

HWND CWnd::Detach()
{
    HWND h = m_hWnd;
    HWND__* r = Rec(h);
    m_hWnd = nullptr;
    // If the window is gone or belongs to another object by now, there is nothing to hand over and
    // just the handle is forgotten.
    if (!r || r->wnd != this)
        return h;
    // The window stays; the layer gives it an object of its own with a copy of the class.
    auto system = std::make_unique<CWnd>();
    system->m_state = NewStateForClass(State()->className, State()->style);
    WndState* from = State();
    WndState* to = system->m_state.get();
    to->text = from->text;
    to->style = from->style;
    to->exStyle = from->exStyle;
    to->id = from->id;
    to->rect = from->rect;
    system->m_hWnd = h;
    // Has to come before the next line, since the move leaves the local pointer null.
    r->wnd = system.get();
    r->systemWnd = std::move(system);
    return h;
}

BOOL CWnd::SubclassWindow(HWND window)
{
    if (!Attach(window))
        return FALSE;
    // Runs after Attach, so an override already finds m_hWnd and the window's state in place.
    PreSubclassWindow();
    return TRUE;
}

BOOL CWnd::SubclassDlgItem(UINT id, CWnd* parent)
{
    HWND item = parent ? ::GetDlgItem(parent->m_hWnd, static_cast<int>(id)) : nullptr;
    return item ? SubclassWindow(item) : FALSE;
}

HWND CWnd::UnsubclassWindow()
{
    return Detach();
}

// Turns the edges of the rect into a size and forces WS_CHILD: {10, 20, 110, 60} becomes position
// 10, 20 with 100 by 40. The id travels in the menu argument and the context as the creation
// parameter.
BOOL CWnd::Create(LPCTSTR className, LPCTSTR windowName, DWORD style, const RECT& rect, CWnd* parent, UINT id,
                  CCreateContext* context)
{
    return CreateEx(0, className, windowName, style | WS_CHILD, rect.left, rect.top, rect.right - rect.left,
                    rect.bottom - rect.top, parent ? parent->m_hWnd : nullptr,
                    reinterpret_cast<HMENU>(static_cast<UINT_PTR>(id)), context);
}

BOOL CWnd::CreateEx(DWORD exStyle, LPCTSTR className, LPCTSTR windowName, DWORD style, const RECT& rect,
                    CWnd* parent, UINT id, LPVOID param)
{
    return CreateEx(exStyle, className, windowName, style, rect.left, rect.top, rect.right - rect.left,
                    rect.bottom - rect.top, parent ? parent->m_hWnd : nullptr,
                    reinterpret_cast<HMENU>(static_cast<UINT_PTR>(id)), param);
}

BOOL CWnd::CreateEx(DWORD exStyle, LPCTSTR className, LPCTSTR windowName, DWORD style, int x, int y,
                    int width, int height, HWND parent, HMENU idOrMenu, LPVOID param)
{
    if (m_hWnd)
        return FALSE;
    CREATESTRUCT cs{};
    cs.dwExStyle = exStyle;
    cs.lpszClass = className;
    cs.lpszName = windowName;
    cs.style = static_cast<LONG>(style);
    cs.x = x;
    cs.y = y;
    cs.cx = width;
    cs.cy = height;
    cs.hwndParent = parent;
    cs.hMenu = idOrMenu;
    cs.lpCreateParams = param;
    // PreCreateWindow may change the structure or refuse. On refusal PostNcDestroy runs as it does
    // at the end of a window's life, so an object that deletes itself there is not leaked; nothing
    // may touch this afterwards.
    if (!PreCreateWindow(cs))
    {
        PostNcDestroy();
        return FALSE;
    }
    // The result is taken from the local h and not from m_hWnd, because a failed creation may
    // already have deleted this object.
    HWND h = CreateWindowFor(this, cs, nullptr);
    return h != nullptr;
}

BOOL CWnd::PreCreateWindow(CREATESTRUCT&)
{
    return TRUE;
}

void CWnd::PreSubclassWindow() {}

void CWnd::PostNcDestroy() {}

void CWnd::CalcWindowRect(LPRECT, UINT) {}

BOOL CWnd::DestroyWindow()
{
    if (!m_hWnd)
        return FALSE;
    return DestroyHwnd(m_hWnd);
}

void CWnd::OnNcDestroy()
{
    HWND h = m_hWnd;
    // The link is cleared only if the record still names this object, since another one may have
    // taken the window over.
    if (HWND__* r = Rec(h); r && r->wnd == this)
        r->wnd = nullptr;
    m_hWnd = nullptr;
    // The object may delete itself here (views and frames).
    PostNcDestroy();
}

LRESULT CWnd::SendMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (m_hWnd)
        return ::SendMessageA(m_hWnd, message, wParam, lParam);
    // Without a window the object answers through its message map and then its state (the window class's
    // behaviour), as a window would.
    return CallWndProc(this, nullptr, message, wParam, lParam);
}

BOOL CWnd::PostMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    return ::PostMessageA(m_hWnd, message, wParam, lParam);
}

void CWnd::SendMessageToDescendants(UINT message, WPARAM wParam, LPARAM lParam, BOOL deep)
{
    HWND__* r = Rec(m_hWnd);
    if (!r)
        return;
    // Works on a copy and tests each handle again, because a handler may create, move or destroy
    // siblings during the loop.
    std::vector<HWND> children = r->children;
    for (HWND c : children)
    {
        if (!IsLive(c))
            continue;
        ::SendMessageA(c, message, wParam, lParam);
        if (deep)
            if (CWnd* w = FromHandle(c))
                w->SendMessageToDescendants(message, wParam, lParam, TRUE);
    }
}

// The message map comes first; what it leaves unhandled goes to the state, which supplies the
// behaviour of the window class.
LRESULT CWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    LRESULT result = 0;
    if (!OnWndMsg(message, wParam, lParam, &result))
        result = DefWindowProc(message, wParam, lParam);
    return result;
}

// WM_COMMAND and WM_NOTIFY are routed by control id and code through OnCommand and OnNotify; other
// messages are looked up by number in the message map. FALSE means unhandled, and WindowProc then
// turns to DefWindowProc.
BOOL CWnd::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result)
{
    LRESULT r = 0;
    if (message == WM_COMMAND)
    {
        if (OnCommand(wParam, lParam))
        {
            if (result)
                *result = 1;
            return TRUE;
        }
        return FALSE;
    }
    if (message == WM_NOTIFY)
    {
        auto* header = reinterpret_cast<NMHDR*>(lParam);
        if (header && header->hwndFrom && OnNotify(wParam, lParam, &r))
        {
            if (result)
                *result = r;
            return TRUE;
        }
        return FALSE;
    }
    const AFX_MSGMAP_ENTRY* e = FindMessageEntry(message, 0, 0);
    if (!e)
        return FALSE;
    // The entry's function unpacks the parameters for the handler it stands for and leaves the
    // return value in call.result.
    MsgCall call{message, wParam, lParam, 0, nullptr, 0};
    e->pfn(this, call);
    if (result)
        *result = call.result;
    return TRUE;
}

LRESULT CWnd::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    return State()->Proc(this, message, wParam, lParam);
}

// Passes the message now being handled on to the window class with its original parameters, so
// values a handler changed in its own arguments have no effect. Outside a dispatch there is no
// message and the answer is 0.
LRESULT CWnd::Default()
{
    const MSG* current = CurrentMessage();
    if (!current)
        return 0;
    MSG m = *current;
    return DefWindowProc(m.message, m.wParam, m.lParam);
}

const MSG* CWnd::GetCurrentMessage()
{
    return CurrentMessage();
}

// A zero lParam marks a menu or accelerator command, otherwise lParam is the control that sent the
// notification. The two kinds take different paths and meet in OnCmdMsg.
BOOL CWnd::OnCommand(WPARAM wParam, LPARAM lParam)
{
    UINT id = LOWORD(wParam);
    HWND control = reinterpret_cast<HWND>(lParam);
    int code = HIWORD(wParam);
    if (!control)
    {
        if (id == 0)
            return FALSE;
        // A menu or accelerator command runs only when it is enabled.
        CTestCmdUI state;
        state.m_nID = id;
        OnCmdMsg(id, static_cast<int>(CN_UPDATE_COMMAND_UI), &state, nullptr);
        // TRUE reports the command as handled, so a disabled command is swallowed here and does
        // not go on to the default processing.
        if (!state.m_bEnabled)
            return TRUE;
        // Replaces the high word of wParam, which for a menu or accelerator command is no
        // notification code.
        code = CN_COMMAND;
    }
    else
    {
        // The control itself is asked first through reflection. Only if it declines does the
        // notification go to this window's handlers.
        if (CWnd* child = FromHandlePermanent(control))
            if (child->OnChildNotify(WM_COMMAND, wParam, lParam, nullptr))
                return TRUE;
    }
    return OnCmdMsg(id, code, nullptr, nullptr);
}

BOOL CWnd::OnNotify(WPARAM, LPARAM lParam, LRESULT* result)
{
    auto* header = reinterpret_cast<NMHDR*>(lParam);
    if (CWnd* child = FromHandlePermanent(header->hwndFrom))
        if (child->OnChildNotify(WM_NOTIFY, 0, lParam, result))
            return TRUE;
    AFX_NOTIFY notify{result, header};
    // Packs the low 16 bits of the code together with WM_NOTIFY, so that it cannot be mistaken for
    // a plain WM_COMMAND code. Code -2 gives 0xFFFE and, with WM_NOTIFY being 0x4E, the value
    // 0x004EFFFE.
    return OnCmdMsg(static_cast<UINT>(header->idFrom), MAKELONG(static_cast<WORD>(header->code), WM_NOTIFY),
                    &notify, nullptr);
}

BOOL CWnd::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result)
{
    return ReflectChildNotify(message, wParam, lParam, result);
}

// Looks for a handler of the control's own notification in the control's own map. WM_REFLECT_BASE
// is added to the message, so these entries stay apart from those for notifications of the
// control's children.
BOOL CWnd::ReflectChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result)
{
    switch (message)
    {
    case WM_COMMAND:
        // Names CCmdTarget explicitly to bypass overrides of OnCmdMsg that would route the command
        // on to other objects. The id is 0 because the control is looking for itself.
        if (CCmdTarget::OnCmdMsg(0, MAKELONG(HIWORD(wParam), WM_REFLECT_BASE + WM_COMMAND), nullptr, nullptr))
        {
            if (result)
                *result = 1;
            return TRUE;
        }
        return FALSE;
    case WM_NOTIFY:
    {
        auto* header = reinterpret_cast<NMHDR*>(lParam);
        LRESULT local = 0;
        // Handlers write through this pointer, so a local takes the answer when the caller did not
        // ask for one.
        AFX_NOTIFY notify{result ? result : &local, header};
        return CCmdTarget::OnCmdMsg(0, MAKELONG(static_cast<WORD>(header->code), WM_REFLECT_BASE + WM_NOTIFY),
                                    &notify, nullptr);
    }
    default:
    {
        const AFX_MSGMAP_ENTRY* e = FindMessageEntry(WM_REFLECT_BASE + message, 0, 0);
        if (!e)
            return FALSE;
        MsgCall call{message, wParam, lParam, 0, nullptr, 0};
        e->pfn(this, call);
        if (result)
            *result = call.result;
        return TRUE;
    }
    }
}

// Reflects the message on top of the stack, so it has to be called while the parent is still
// handling that message. FALSE if the child has no object of the program's own or nothing is being
// dispatched.
BOOL CWnd::ReflectLastMsg(HWND child, LRESULT* result)
{
    CWnd* w = FromHandlePermanent(child);
    const MSG* m = GetCurrentMessage();
    if (!w || !m)
        return FALSE;
    return w->OnChildNotify(m->message, m->wParam, m->lParam, result);
}

BOOL CWnd::PreTranslateMessage(MSG*)
{
    return FALSE;
}

// Offers the message to the target window first and then to its parents, up to and including stop.
// The first object that returns TRUE ends the walk; with a null stop it runs to the top.
BOOL CWnd::WalkPreTranslateTree(HWND stop, MSG* msg)
{
    for (HWND h = msg->hwnd; h; h = ::GetParent(h))
    {
        if (CWnd* w = FromHandlePermanent(h))
            if (w->PreTranslateMessage(msg))
                return TRUE;
        if (h == stop)
            break;
    }
    return FALSE;
}

BOOL CWnd::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo)
{
    return CCmdTarget::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
}

// Default handlers: the window class's behaviour.
int CWnd::OnCreate(LPCREATESTRUCT)
{
    return static_cast<int>(Default());
}
void CWnd::OnDestroy()
{
    Default();
}
void CWnd::OnClose()
{
    Default();
}
void CWnd::OnPaint()
{
    Default();
}
void CWnd::OnNcPaint()
{
    Default();
}
BOOL CWnd::OnEraseBkgnd(CDC*)
{
    return static_cast<BOOL>(Default());
}
void CWnd::OnSize(UINT, int, int)
{
    Default();
}
void CWnd::OnMove(int, int)
{
    Default();
}
void CWnd::OnSetFocus(CWnd*)
{
    Default();
}
void CWnd::OnKillFocus(CWnd*)
{
    Default();
}
void CWnd::OnChar(UINT, UINT, UINT)
{
    Default();
}
void CWnd::OnKeyDown(UINT, UINT, UINT)
{
    Default();
}
void CWnd::OnKeyUp(UINT, UINT, UINT)
{
    Default();
}
void CWnd::OnLButtonDown(UINT, CPoint)
{
    Default();
}
void CWnd::OnLButtonUp(UINT, CPoint)
{
    Default();
}
void CWnd::OnLButtonDblClk(UINT, CPoint)
{
    Default();
}
void CWnd::OnRButtonDown(UINT, CPoint)
{
    Default();
}
void CWnd::OnRButtonUp(UINT, CPoint)
{
    Default();
}
void CWnd::OnMouseMove(UINT, CPoint)
{
    Default();
}
BOOL CWnd::OnMouseWheel(UINT, short, CPoint)
{
    return static_cast<BOOL>(Default());
}
void CWnd::OnContextMenu(CWnd*, CPoint)
{
    Default();
}
void CWnd::OnTimer(UINT_PTR)
{
    Default();
}
BOOL CWnd::OnHelpInfo(HELPINFO*)
{
    return static_cast<BOOL>(Default());
}
BOOL CWnd::OnCopyData(CWnd*, COPYDATASTRUCT*)
{
    return static_cast<BOOL>(Default());
}
void CWnd::OnDrawItem(int, LPDRAWITEMSTRUCT dis)
{
    // Owner-drawn controls draw themselves (reflected); menus and the rest get the default.
    if (dis && dis->CtlType != ODT_MENU && ReflectLastMsg(dis->hwndItem))
        return;
    Default();
}
void CWnd::OnMeasureItem(int, LPMEASUREITEMSTRUCT mis)
{
    // The structure carries a control id but no window handle, so the control has to be looked up
    // before the message can be reflected.
    if (mis && mis->CtlType != ODT_MENU)
        if (HWND item = ::GetDlgItem(m_hWnd, static_cast<int>(mis->CtlID)); item && ReflectLastMsg(item))
            return;
    Default();
}
void CWnd::OnHScroll(UINT, UINT, CScrollBar* bar)
{
    // Without a scroll bar object there is no control to reflect to, and the message goes straight
    // to the window class.
    if (bar && ReflectLastMsg(bar->m_hWnd))
        return;
    Default();
}
void CWnd::OnVScroll(UINT, UINT, CScrollBar* bar)
{
    if (bar && ReflectLastMsg(bar->m_hWnd))
        return;
    Default();
}
void CWnd::OnShowWindow(BOOL, UINT)
{
    Default();
}
void CWnd::OnActivate(UINT, CWnd*, BOOL)
{
    Default();
}
void CWnd::OnEnable(BOOL)
{
    Default();
}
UINT CWnd::OnGetDlgCode()
{
    return static_cast<UINT>(Default());
}
void CWnd::OnInitMenuPopup(CMenu*, UINT, BOOL)
{
    Default();
}
void CWnd::OnGetMinMaxInfo(MINMAXINFO*)
{
    Default();
}
void CWnd::OnSysCommand(UINT, LPARAM)
{
    Default();
}
HBRUSH CWnd::OnCtlColor(CDC*, CWnd* window, UINT)
{
    // A control may answer for itself (reflection).
    LRESULT result = 0;
    if (window && ReflectLastMsg(window->m_hWnd, &result))
        return reinterpret_cast<HBRUSH>(result);
    return reinterpret_cast<HBRUSH>(Default());
}

// Texts and style
void CWnd::SetWindowText(LPCTSTR text)
{
    // A null text is sent as an empty one, so the receiver gets a valid string.
    SendMessage(WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text ? text : ""));
}

int CWnd::GetWindowText(LPTSTR buffer, int size) const
{
    if (!buffer || size <= 0)
        return 0;
    return static_cast<int>(const_cast<CWnd*>(this)->SendMessage(WM_GETTEXT, static_cast<WPARAM>(size),
                                                                 reinterpret_cast<LPARAM>(buffer)));
}

void CWnd::GetWindowText(CString& text) const
{
    int n = GetWindowTextLength();
    // One more than the length leaves room for the closing zero: a text of 5 characters needs a
    // buffer of 6. ReleaseBuffer then sets the string's length by that zero.
    char* p = text.GetBuffer(n + 1);
    GetWindowText(p, n + 1);
    text.ReleaseBuffer();
}

int CWnd::GetWindowTextLength() const
{
    return static_cast<int>(const_cast<CWnd*>(this)->SendMessage(WM_GETTEXTLENGTH));
}

// With a window the style is asked of the window layer, without one it comes from the object's
// state.
DWORD CWnd::GetStyle() const
{
    return m_hWnd ? static_cast<DWORD>(::GetWindowLongA(m_hWnd, GWL_STYLE)) : State()->style;
}

DWORD CWnd::GetExStyle() const
{
    return m_hWnd ? static_cast<DWORD>(::GetWindowLongA(m_hWnd, GWL_EXSTYLE)) : State()->exStyle;
}

BOOL CWnd::ModifyStyle(DWORD remove, DWORD add, UINT flags)
{
    DWORD old = GetStyle();
    // Bits are removed before others are added, so a bit named in both ends up set. Old 0x5 with
    // remove 0x1 and add 0x2 gives 0x6.
    DWORD now = (old & ~remove) | add;
    if (old == now)
        return FALSE;
    if (m_hWnd)
        ::SetWindowLongA(m_hWnd, GWL_STYLE, static_cast<LONG>(now));
    else
        State()->style = now;
    // Nonzero flags ask for a SetWindowPos on top of the style change; size, position, order and
    // activation are held fixed there.
    if (flags && m_hWnd)
        ::SetWindowPos(m_hWnd, nullptr, 0, 0, 0, 0,
                       SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | flags);
    return TRUE;
}

BOOL CWnd::ModifyStyleEx(DWORD remove, DWORD add, UINT flags)
{
    DWORD old = GetExStyle();
    DWORD now = (old & ~remove) | add;
    if (old == now)
        return FALSE;
    if (m_hWnd)
        ::SetWindowLongA(m_hWnd, GWL_EXSTYLE, static_cast<LONG>(now));
    else
        State()->exStyle = now;
    (void)flags;
    return TRUE;
}

int CWnd::GetDlgCtrlID() const
{
    return State()->id;
}

int CWnd::SetDlgCtrlID(int id)
{
    int old = State()->id;
    State()->id = id;
    return old;
}

void CWnd::SetFont(CFont* font, BOOL redraw)
{
    SendMessage(WM_SETFONT, reinterpret_cast<WPARAM>(font ? font->m_hObject : nullptr), redraw);
}

CFont* CWnd::GetFont() const
{
    HFONT f = reinterpret_cast<HFONT>(const_cast<CWnd*>(this)->SendMessage(WM_GETFONT));
    return f ? CFont::FromHandle(f) : nullptr;
}

// Tree
CWnd* CWnd::GetParent() const
{
    return FromHandle(::GetParent(m_hWnd));
}

// Moves a child window to another live parent and returns the former one. A top-level window, or a
// missing new parent, gives null and changes nothing.
CWnd* CWnd::SetParent(CWnd* parent)
{
    HWND__* r = Rec(m_hWnd);
    HWND__* p = parent ? Rec(parent->m_hWnd) : nullptr;
    if (!r || !r->parent || !p)
        return nullptr;
    CWnd* old = FromHandle(r->parent);
    if (HWND__* op = Rec(r->parent))
        op->children.erase(std::remove(op->children.begin(), op->children.end(), m_hWnd), op->children.end());
    r->parent = parent->m_hWnd;
    p->children.push_back(m_hWnd);
    if (r->widget)
    {
        // Read before the move, because Qt's setParent hides the widget and places it at 0, 0 of
        // the new parent. Geometry and visibility are therefore applied again from the state.
        bool visible = State()->Visible();
        r->widget->setParent(p->client ? p->client.data() : p->widget.data());
        ApplyGeometry(m_hWnd);
        r->widget->setVisible(visible);
    }
    return old;
}

CWnd* CWnd::GetOwner() const
{
    HWND__* r = Rec(m_hWnd);
    if (!r)
        return nullptr;
    // An owner set explicitly comes before the parent, so for an ordinary child without one this
    // is the parent.
    return FromHandle(r->owner ? r->owner : r->parent);
}

// The link has weight beyond GetOwner: DestroyHwnd destroys the windows whose owner is the window
// that goes.
void CWnd::SetOwner(CWnd* owner)
{
    if (HWND__* r = Rec(m_hWnd))
        r->owner = owner ? owner->m_hWnd : nullptr;
}

// Follows parent links and ignores owners, so a control in an owned dialog leads to the dialog and
// not to the frame behind it.
CWnd* CWnd::GetTopLevelParent() const
{
    HWND h = m_hWnd;
    while (HWND__* r = Rec(h))
    {
        if (!r->parent)
            break;
        h = r->parent;
    }
    return FromHandle(h);
}

CWnd* CWnd::GetParentOwner() const
{
    HWND h = m_hWnd;
    while (HWND__* r = Rec(h))
    {
        if (!r->parent)
            break;
        h = r->parent;
    }
    return FromHandle(h);
}

// Finds the nearest frame above this window. The search starts at the parent, so a frame does not
// find itself.
CFrameWnd* CWnd::GetParentFrame() const
{
    for (CWnd* w = GetParent(); w; w = w->GetParent())
        if (w->IsKindOf(RUNTIME_CLASS(CFrameWnd)))
            return static_cast<CFrameWnd*>(w);
    return nullptr;
}

CFrameWnd* CWnd::GetTopLevelFrame() const
{
    // Starts with this window if it is a frame itself, then climbs from frame to frame. For a
    // child frame inside a main frame the result is the main frame.
    CFrameWnd* frame = IsKindOf(RUNTIME_CLASS(CFrameWnd)) ? static_cast<CFrameWnd*>(const_cast<CWnd*>(this))
                                                          : GetParentFrame();
    while (frame)
    {
        CFrameWnd* next = frame->GetParentFrame();
        if (!next)
            break;
        frame = next;
    }
    return frame;
}

CWnd* CWnd::GetWindow(UINT relation) const
{
    return FromHandle(::GetWindow(m_hWnd, relation));
}

CWnd* CWnd::GetDlgItem(int id) const
{
    return FromHandle(::GetDlgItem(m_hWnd, id));
}

void CWnd::GetDlgItem(int id, HWND* window) const
{
    *window = ::GetDlgItem(m_hWnd, id);
}

CWnd* CWnd::GetDescendantWindow(int id, BOOL onlyPermanent) const
{
    HWND__* r = Rec(m_hWnd);
    if (!r)
        return nullptr;
    // All direct children are tried before any of them is searched in depth, so a direct child
    // wins over a deeper window with the same id.
    for (HWND c : r->children)
    {
        CWnd* w = onlyPermanent ? FromHandlePermanent(c) : FromHandle(c);
        if (w && w->State()->id == id)
            return w;
    }
    // Descends through FromHandle even if onlyPermanent is set, so that wanted objects below a
    // window with a layer-made object are still found.
    for (HWND c : r->children)
        if (CWnd* w = FromHandle(c))
            if (CWnd* found = w->GetDescendantWindow(id, onlyPermanent))
                return found;
    return nullptr;
}

BOOL CWnd::IsChild(const CWnd* window) const
{
    return window && ::IsChild(m_hWnd, window->m_hWnd);
}

CWnd* CWnd::GetFocus()
{
    return FromHandle(::GetFocus());
}

CWnd* CWnd::SetFocus()
{
    return FromHandle(::SetFocus(m_hWnd));
}

CWnd* CWnd::GetActiveWindow()
{
    return FromHandle(::GetActiveWindow());
}

CWnd* CWnd::GetForegroundWindow()
{
    return FromHandle(::GetForegroundWindow());
}

BOOL CWnd::SetForegroundWindow()
{
    return ::SetForegroundWindow(m_hWnd);
}

CWnd* CWnd::SetActiveWindow()
{
    CWnd* old = GetActiveWindow();
    ::SetForegroundWindow(m_hWnd);
    return old;
}

void CWnd::BringWindowToTop()
{
    if (QWidget* w = WidgetOf(m_hWnd))
        w->raise();
}

// Returns whether the window was disabled before the call, not whether the call succeeded. Without
// a window just the style bit in the state changes.
BOOL CWnd::EnableWindow(BOOL enable)
{
    if (m_hWnd)
        return ::EnableWindow(m_hWnd, enable);
    WndState* s = State();
    BOOL wasDisabled = !s->Enabled();
    if (enable)
        s->style &= ~WS_DISABLED;
    else
        s->style |= WS_DISABLED;
    return wasDisabled;
}

BOOL CWnd::IsWindowEnabled() const
{
    return m_hWnd ? ::IsWindowEnabled(m_hWnd) : State()->Enabled();
}

// Returns the visibility before the call. Without a window, any command other than SW_HIDE sets
// the visible bit in the state.
BOOL CWnd::ShowWindow(int command)
{
    if (m_hWnd)
        return ::ShowWindow(m_hWnd, command);
    WndState* s = State();
    BOOL was = s->Visible();
    if (command == SW_HIDE)
        s->style &= ~WS_VISIBLE;
    else
        s->style |= WS_VISIBLE;
    return was;
}

BOOL CWnd::IsWindowVisible() const
{
    return m_hWnd ? ::IsWindowVisible(m_hWnd) : FALSE;
}

BOOL CWnd::IsIconic() const
{
    return ::IsIconic(m_hWnd);
}

BOOL CWnd::IsZoomed() const
{
    return ::IsZoomed(m_hWnd);
}

BOOL CWnd::GetWindowPlacement(WINDOWPLACEMENT* placement) const
{
    return ::GetWindowPlacement(m_hWnd, placement);
}

BOOL CWnd::SetWindowPlacement(const WINDOWPLACEMENT* placement)
{
    return ::SetWindowPlacement(m_hWnd, placement);
}

// Without a window the rect is kept in the state as edges: 10, 20, 100, 40 is stored as {10, 20,
// 110, 60}.
void CWnd::MoveWindow(int x, int y, int width, int height, BOOL repaint)
{
    if (m_hWnd)
        ::MoveWindow(m_hWnd, x, y, width, height, repaint);
    else
        State()->rect = RECT{x, y, x + width, y + height};
}

void CWnd::MoveWindow(LPCRECT rect, BOOL repaint)
{
    MoveWindow(rect->left, rect->top, rect->right - rect->left, rect->bottom - rect->top, repaint);
}

BOOL CWnd::SetWindowPos(const CWnd* insertAfter, int x, int y, int cx, int cy, UINT flags)
{
    HWND after = nullptr;
    // The special positions are small constants cast to CWnd pointers and not objects, so they
    // have to be recognised before m_hWnd is read through the pointer.
    if (insertAfter == reinterpret_cast<const CWnd*>(HWND_BOTTOM))
        after = HWND_BOTTOM;
    else if (insertAfter == reinterpret_cast<const CWnd*>(HWND_TOPMOST))
        after = HWND_TOPMOST;
    else if (insertAfter == reinterpret_cast<const CWnd*>(HWND_NOTOPMOST))
        after = HWND_NOTOPMOST;
    else if (insertAfter)
        after = insertAfter->m_hWnd;
    return ::SetWindowPos(m_hWnd, after, x, y, cx, cy, flags);
}

void CWnd::GetWindowRect(LPRECT rect) const
{
    if (!::GetWindowRect(m_hWnd, rect))
        *rect = State()->rect;
}

void CWnd::GetClientRect(LPRECT rect) const
{
    if (!::GetClientRect(m_hWnd, rect))
    {
        // Falls back on the stored rect moved to the origin: {10, 20, 110, 60} gives {0, 0, 100,
        // 40}.
        const RECT& r = State()->rect;
        *rect = RECT{0, 0, r.right - r.left, r.bottom - r.top};
    }
}

void CWnd::ScreenToClient(LPPOINT point) const
{
    ::ScreenToClient(m_hWnd, point);
}

// Treats the rect as two points in a row, left and top followed by right and bottom, and converts
// each of them.
void CWnd::ScreenToClient(LPRECT rect) const
{
    ::ScreenToClient(m_hWnd, reinterpret_cast<LPPOINT>(rect));
    ::ScreenToClient(m_hWnd, reinterpret_cast<LPPOINT>(rect) + 1);
}

void CWnd::ClientToScreen(LPPOINT point) const
{
    ::ClientToScreen(m_hWnd, point);
}

void CWnd::ClientToScreen(LPRECT rect) const
{
    ::ClientToScreen(m_hWnd, reinterpret_cast<LPPOINT>(rect));
    ::ClientToScreen(m_hWnd, reinterpret_cast<LPPOINT>(rect) + 1);
}

void CWnd::MapWindowPoints(CWnd* to, LPPOINT points, UINT count) const
{
    ::MapWindowPoints(m_hWnd, to ? to->m_hWnd : nullptr, points, count);
}

void CWnd::MapWindowPoints(CWnd* to, LPRECT rect) const
{
    ::MapWindowPoints(m_hWnd, to ? to->m_hWnd : nullptr, reinterpret_cast<LPPOINT>(rect), 2);
}

// Centres a child in its parent's client area, another window over its visible owner, and
// otherwise in the work area of the nearest monitor. For a child alternateOwner does not matter.
void CWnd::CenterWindow(CWnd* alternateOwner)
{
    HWND__* r = Rec(m_hWnd);
    if (!r)
        return;
    RECT me{};
    GetWindowRect(&me);
    RECT area{};
    CWnd* owner = alternateOwner ? alternateOwner : GetOwner();
    if (r->parent)
        ::GetClientRect(r->parent, &area);
    else if (owner && owner->m_hWnd && owner->IsWindowVisible())
        owner->GetWindowRect(&area);
    else
    {
        MONITORINFO mi{};
        mi.cbSize = sizeof mi;
        ::GetMonitorInfoA(::MonitorFromRect(&me, MONITOR_DEFAULTTONEAREST), &mi);
        area = mi.rcWork;
    }
    int w = me.right - me.left, h = me.bottom - me.top;
    // Half of the spare room goes to each side: a window 300 wide in an area from 0 to 800 starts
    // at 250. If the window is wider than the area, the offset becomes negative.
    int x = area.left + (area.right - area.left - w) / 2;
    int y = area.top + (area.bottom - area.top - h) / 2;
    if (!r->parent)
    {
        MONITORINFO mi{};
        mi.cbSize = sizeof mi;
        ::GetMonitorInfoA(::MonitorFromRect(&area, MONITOR_DEFAULTTONEAREST), &mi);
        // Keeps a top-level window on the monitor. With a work area from 0 to 1000 and a width of
        // 300, x = 850 becomes 700. The left and top limits are applied last, so a window too
        // large for the screen still shows its upper left corner.
        x = std::max<int>(mi.rcWork.left, std::min<int>(x, mi.rcWork.right - w));
        y = std::max<int>(mi.rcWork.top, std::min<int>(y, mi.rcWork.bottom - h));
    }
    ::SetWindowPos(m_hWnd, nullptr, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void CWnd::Invalidate(BOOL erase)
{
    ::InvalidateRect(m_hWnd, nullptr, erase);
}

void CWnd::InvalidateRect(LPCRECT rect, BOOL erase)
{
    ::InvalidateRect(m_hWnd, rect, erase);
}

void CWnd::UpdateWindow()
{
    ::UpdateWindow(m_hWnd);
}

BOOL CWnd::RedrawWindow(LPCRECT rect, CRgn*, UINT flags)
{
    return ::RedrawWindow(m_hWnd, rect, nullptr, flags);
}

void CWnd::SetRedraw(BOOL redraw)
{
    if (QWidget* w = WidgetOf(m_hWnd))
        w->setUpdatesEnabled(redraw != FALSE);
}

// The caller owns the result and gives it back through ReleaseDC, which deletes it.
CDC* CWnd::GetDC()
{
    return new CClientDC(this);
}

int CWnd::ReleaseDC(CDC* dc)
{
    delete dc;
    return 1;
}

void CWnd::CheckDlgButton(int id, UINT check)
{
    if (CWnd* w = GetDlgItem(id))
        w->SendMessage(BM_SETCHECK, check);
}

UINT CWnd::IsDlgButtonChecked(int id) const
{
    CWnd* w = GetDlgItem(id);
    return w ? static_cast<UINT>(w->SendMessage(BM_GETCHECK)) : 0;
}

void CWnd::CheckRadioButton(int firstId, int lastId, int checkId)
{
    ::CheckRadioButton(m_hWnd, firstId, lastId, checkId);
}

// Returns the first checked id in the range, both ends included, or 0 if none is checked. Ids
// without a control count as unchecked.
int CWnd::GetCheckedRadioButton(int firstId, int lastId)
{
    for (int id = firstId; id <= lastId; ++id)
        if (IsDlgButtonChecked(id))
            return id;
    return 0;
}

void CWnd::SetDlgItemText(int id, LPCTSTR text)
{
    if (CWnd* w = GetDlgItem(id))
        w->SetWindowText(text);
}

int CWnd::GetDlgItemText(int id, LPTSTR buffer, int size) const
{
    CWnd* w = GetDlgItem(id);
    if (!w)
    {
        // Without the control the buffer still becomes a valid empty string.
        if (buffer && size > 0)
            buffer[0] = 0;
        return 0;
    }
    return w->GetWindowText(buffer, size);
}

int CWnd::GetDlgItemText(int id, CString& text) const
{
    text.Empty();
    if (CWnd* w = GetDlgItem(id))
        w->GetWindowText(text);
    return text.GetLength();
}

void CWnd::SetDlgItemInt(int id, UINT value, BOOL isSigned)
{
    ::SetDlgItemInt(m_hWnd, id, value, isSigned);
}

UINT CWnd::GetDlgItemInt(int id, BOOL* translated, BOOL isSigned) const
{
    return ::GetDlgItemInt(m_hWnd, id, translated, isSigned);
}

LRESULT CWnd::SendDlgItemMessage(int id, UINT message, WPARAM wParam, LPARAM lParam) const
{
    CWnd* w = GetDlgItem(id);
    return w ? w->SendMessage(message, wParam, lParam) : 0;
}

// Modal loops
int CWnd::RunModalLoop(DWORD)
{
    // Runs nested event loops until EndModalLoop clears WF_CONTINUEMODAL or the window is gone.
    // The object has to outlive the loop, because its flags and result are read afterwards.
    m_nFlags |= WF_MODALLOOP | WF_CONTINUEMODAL;
    while (ContinueModal() && IsLive(m_hWnd))
    {
        QEventLoop loop;
        auto* r = Rec(m_hWnd);
        // Without this a window destroyed by one of its handlers would leave exec running with
        // nothing to end it.
        QObject::connect(r->bridge, &QObject::destroyed, &loop, &QEventLoop::quit);
        // Leaves the address of the local loop on the bridge, where EndModalLoop finds it.
        r->bridge->setProperty("krvlb_modal_loop", QVariant::fromValue(static_cast<void*>(&loop)));
        if (!ModalHooks().empty())
        {
            // Takes one queued action per pass and removes it before it runs, so a modal loop
            // started by the action gets the next one. The zero timer fires once the loop is
            // running, and is bound to it, so it is dropped if the loop ends first.
            std::function<void(HWND)> action = std::move(ModalHooks().front());
            ModalHooks().erase(ModalHooks().begin());
            HWND h = m_hWnd;
            QTimer::singleShot(0, &loop,
                               [action, h]
                               {
                                   if (IsLive(h))
                                       action(h);
                               });
        }
        loop.exec(QEventLoop::DialogExec);
        // The record is looked up again because the window may have died during exec. The stored
        // address is cleared before the local loop goes out of scope.
        if (HWND__* r2 = Rec(m_hWnd); r2 && r2->bridge)
            r2->bridge->setProperty("krvlb_modal_loop", QVariant());
    }
    m_nFlags &= ~(WF_MODALLOOP | WF_CONTINUEMODAL);
    return m_nModalResult;
}

BOOL CWnd::ContinueModal()
{
    return (m_nFlags & WF_CONTINUEMODAL) != 0;
}

// Stores the result, then clears the flag before it stops the event loop, so that RunModalLoop
// does not start another pass. A further call merely replaces the result.
void CWnd::EndModalLoop(int result)
{
    m_nModalResult = result;
    if (m_nFlags & WF_CONTINUEMODAL)
    {
        m_nFlags &= ~WF_CONTINUEMODAL;
        if (HWND__* r = Rec(m_hWnd); r && r->bridge)
        {
            QVariant v = r->bridge->property("krvlb_modal_loop");
            if (v.isValid())
                if (auto* loop = static_cast<QEventLoop*>(v.value<void*>()))
                    loop->exit(0);
        }
    }
}

namespace
{
// One timer of a window: WM_TIMER with its id.
class WindowTimer : public QTimer
{
public:
    WindowTimer(HWND h, UINT_PTR id, UINT elapse) : hwnd(h), timerId(id)
    {
        setInterval(static_cast<int>(elapse));
        // A tick after the window is gone sends nothing. The timer repeats at its interval until
        // KillTimer or the end of the window.
        connect(this, &QTimer::timeout, this,
                [this]
                {
                    if (IsLive(hwnd))
                        SendMessageA(hwnd, WM_TIMER, timerId, 0);
                });
    }
    HWND hwnd;
    UINT_PTR timerId;
};
} // namespace

UINT_PTR CWnd::SetTimer(UINT_PTR id, UINT elapse, void*)
{
    HWND__* r = Rec(m_hWnd);
    if (!r)
        return 0;
    // Starting a timer with an id already in use replaces the old one, so a window has at most one
    // timer for each id.
    KillTimer(id);
    auto* t = new WindowTimer(m_hWnd, id, elapse);
    r->timers[id] = t;
    t->start();
    return id;
}

BOOL CWnd::KillTimer(UINT_PTR id)
{
    HWND__* r = Rec(m_hWnd);
    if (!r)
        return FALSE;
    auto it = r->timers.find(id);
    if (it == r->timers.end())
        return FALSE;
    it->second->stop();
    // The call may come from this timer's own WM_TIMER handler, so the timer is stopped now and
    // deleted once Qt is out of it.
    it->second->deleteLater();
    r->timers.erase(it);
    return TRUE;
}

int CWnd::MessageBox(LPCTSTR text, LPCTSTR caption, UINT type)
{
    return ::MessageBoxA(m_hWnd, text, caption, type);
}

void CWnd::WinHelp(DWORD_PTR data, UINT command)
{
    if (CWinApp* app = AfxGetApp())
        app->WinHelp(data, command);
}

// Moves data between controls and members through DoDataExchange: TRUE reads the controls and
// validates, FALSE fills them. Without a window nothing is exchanged and the answer is TRUE.
BOOL CWnd::UpdateData(BOOL saveAndValidate)
{
    if (!m_hWnd)
        return TRUE;
    CDataExchange dx(this, saveAndValidate);
    try
    {
        DoDataExchange(&dx);
        return TRUE;
    }
    catch (CUserException* e)
    {
        // A CUserException is how the exchange reports a failed check, so it becomes FALSE here.
        // Other exceptions go on to the caller.
        e->Delete();
        return FALSE;
    }
}

void CWnd::DoDataExchange(CDataExchange*) {}
