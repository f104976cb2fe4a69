// CWnd: the object and its window, creation and destruction, message dispatch and reflection, and the
// default message handlers.
#include "records.h"

using namespace afx;

namespace
{
// The update of a command that arrives from an accelerator: is it enabled?
class CTestCmdUI : public CCmdUI
{
public:
    void Enable(BOOL on) override
    {
        m_bEnabled = on;
        m_bEnableChanged = TRUE;
    }
    // Starts TRUE, so a command that has no update handler counts as enabled in OnCommand.
    BOOL m_bEnabled = TRUE;
};
} // namespace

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

// An object that still has a live window takes the window down with it. After Detach, or once
// OnNcDestroy has run, m_hWnd is null and nothing is destroyed here.
CWnd::~CWnd()
{
    if (IsLive(m_hWnd))
    {
        HWND h = m_hWnd;
        // The link is cut before DestroyHwnd, so that a lookup by handle during the destruction
        // gets null and not this half-destroyed object.
        Rec(h)->wnd = nullptr;
        m_hWnd = nullptr;
        DestroyHwnd(h);
    }
}

// The state is made on first use, which lets style, id, text and rectangle be read and set before
// any window exists.
WndState* CWnd::State() const
{
    if (!m_state)
        m_state.reset(NewState());
    return m_state.get();
}

WndState* CWnd::NewState() const
{
    auto s = NewStateForClass("AfxWnd", 0);
    return s.release();
}

// Gives whatever object the record holds, including one the layer made itself (systemWnd). An
// unknown handle gives null.
CWnd* CWnd::FromHandle(HWND window)
{
    HWND__* r = Rec(window);
    return r ? r->wnd : nullptr;
}

// Gives only an object the program attached or created. The layer's own systemWnd counts as none,
// which keeps reflection and PreTranslateMessage away from such objects.
CWnd* CWnd::FromHandlePermanent(HWND window)
{
    HWND__* r = Rec(window);
    if (!r || !r->wnd || r->wnd == r->systemWnd.get())
        return nullptr;
    return r->wnd;
}

// Takes over a window that already exists. It fails when the handle has no record or when this
// object already holds a window, so a caller must Detach first.
BOOL CWnd::Attach(HWND window)
{
    HWND__* r = Rec(window);
    if (!r || m_hWnd)
        return FALSE;
    if (r->wnd && r->wnd != this)
    {
        // The state moves along with the window, so its text, style and class behaviour carry on
        // under the new object. A previous program object only loses its handle here; it is not
        // deleted.
        MoveState(r->wnd, this);
        if (r->wnd != r->systemWnd.get())
            r->wnd->m_hWnd = nullptr;
    }
    // Ownership is taken out of the record first, so the system object stays alive until r->wnd
    // points to the new one.
    CWnd* system = r->systemWnd.release();
    r->wnd = this;
    m_hWnd = window;
    if (system && system != this)
    {
        // The handle must be null before the delete: ~CWnd destroys any live window it still
        // holds, which here would be the very window just attached.
        system->m_hWnd = nullptr;
        delete system;
    }
    return TRUE;
}

// This object gives up the handle in every case. The window gets a system object only when the
// record still points here; otherwise the old handle is returned as it was.
HWND CWnd::Detach()
{
    HWND h = m_hWnd;
    HWND__* r = Rec(h);
    m_hWnd = nullptr;
    if (!r || r->wnd != this)
        return h;
    // The window stays; the layer gives it an object of its own with a copy of the class.
    auto system = std::make_unique<CWnd>();
    system->m_state = NewStateForClass(State()->className, State()->style);
    // The fields are copied, not moved, so this object keeps its own state after the window is
    // gone from it.
    WndState* from = State();
    WndState* to = system->m_state.get();
    to->text = from->text;
    to->style = from->style;
    to->exStyle = from->exStyle;
    to->id = from->id;
    to->rect = from->rect;
    system->m_hWnd = h;
    // r->wnd only observes while systemWnd owns. The raw pointer has to be read before the move
    // leaves the local pointer empty.
    r->wnd = system.get();
    r->systemWnd = std::move(system);
    return h;
}

BOOL CWnd::SubclassWindow(HWND window)
{
    if (!Attach(window))
        return FALSE;
    // Runs after Attach, so an override already finds m_hWnd set and the earlier object's state in
    // place.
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

BOOL CWnd::Create(LPCTSTR className, LPCTSTR windowName, DWORD style, const RECT& rect, CWnd* parent, UINT id,
                  CCreateContext* context)
{
    // WS_CHILD is added whatever the caller passes, and the control id travels in the menu
    // argument, as is usual for child windows. A rectangle of {10, 20, 110, 50} becomes position
    // 10, 20 and size 100 x 30.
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

// The other creation functions end here. The object must not have a window yet.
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
    // The structure is passed by reference, so an override can still change class, style or size
    // before the window is made; returning FALSE cancels the creation.
    if (!PreCreateWindow(cs))
    {
        // No window was made, so no WM_NCDESTROY will follow. Calling PostNcDestroy directly lets
        // an object that deletes itself there do so now, which means the caller must not count on
        // the object after FALSE.
        PostNcDestroy();
        return FALSE;
    }
    HWND h = CreateWindowFor(this, cs, nullptr);
    return h != nullptr;
}

BOOL CWnd::PreCreateWindow(CREATESTRUCT&)
{
    return TRUE;
}

void CWnd::PreSubclassWindow() {}

void CWnd::PostNcDestroy() {}

// Partial: windows here have no frame around the client area, so the rectangle stays as it is.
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
    if (HWND__* r = Rec(h); r && r->wnd == this)
        r->wnd = nullptr;
    // Both links are cleared before PostNcDestroy. If that deletes the object, the destructor
    // finds no handle and does not destroy the window a second time. Nothing may touch the object
    // after the call.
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
    // Works on a copy, because a handler may create or destroy children and so change the record's
    // list during the loop.
    std::vector<HWND> children = r->children;
    for (HWND c : children)
    {
        // A message to an earlier sibling may have destroyed this one.
        if (!IsLive(c))
            continue;
        ::SendMessageA(c, message, wParam, lParam);
        if (deep)
            if (CWnd* w = FromHandle(c))
                w->SendMessageToDescendants(message, wParam, lParam, TRUE);
    }
}

// The message map is tried first; whatever it leaves unhandled goes to the state's Proc through
// DefWindowProc.
LRESULT CWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    LRESULT result = 0;
    if (!OnWndMsg(message, wParam, lParam, &result))
        result = DefWindowProc(message, wParam, lParam);
    return result;
}

// Returns TRUE when a handler took the message. Commands and notifications have their own routes,
// by id and code; other messages are looked up in the map by number alone.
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
        // OnNotify reads the header without a check, so a null header or one with no sender is
        // turned away here.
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
    // The entry's function gets the raw parameters in this structure and leaves its answer in
    // call.result.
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

// Runs the default behaviour for the message now being handled, with its original parameters. A
// handler that passes altered arguments to its base class therefore does not change what the
// default sees. With no current message the result is 0.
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

// Splits the command: a wParam of 0x03000064 means id 100 and code 0x300. A null control handle
// marks a menu or accelerator command.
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
        // A disabled command is reported as handled, so it stops here and does not go on to the
        // default processing.
        if (!state.m_bEnabled)
            return TRUE;
        // The high word differs between a menu (0) and an accelerator (1); replacing it with
        // CN_COMMAND brings both to the same handler.
        code = CN_COMMAND;
    }
    else
    {
        // The control's own object gets the first chance through reflection. Only if it declines
        // does the parent's command routing see the notification.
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
    // Id and code identify the handler, with WM_NOTIFY in the high word to keep these apart from
    // plain commands. Notification codes are mostly negative and are cut to 16 bits: NM_CLICK (-2)
    // becomes 0xFFFE, giving 0x004EFFFE.
    return OnCmdMsg(static_cast<UINT>(header->idFrom), MAKELONG(static_cast<WORD>(header->code), WM_NOTIFY),
                    &notify, nullptr);
}

BOOL CWnd::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result)
{
    return ReflectChildNotify(message, wParam, lParam, result);
}

// Offers a message that was sent to the parent to the control's own map, under its number plus
// WM_REFLECT_BASE.
BOOL CWnd::ReflectChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result)
{
    switch (message)
    {
    case WM_COMMAND:
        // The qualified call bypasses OnCmdMsg overrides, so a reflected command is not routed on
        // to other targets. Its id is 0 because the control is itself the sender.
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
        // A caller may pass no result; the local then gives the handler a valid place to write.
        AFX_NOTIFY notify{result ? result : &local, header};
        return CCmdTarget::OnCmdMsg(0, MAKELONG(static_cast<WORD>(header->code), WM_REFLECT_BASE + WM_NOTIFY),
                                    &notify, nullptr);
    }
    default:
    {
        const AFX_MSGMAP_ENTRY* e = FindMessageEntry(WM_REFLECT_BASE + message, 0, 0);
        if (!e)
            return FALSE;
        // The entry is found under the reflected number, but the handler receives the plain
        // message.
        MsgCall call{message, wParam, lParam, 0, nullptr, 0};
        e->pfn(this, call);
        if (result)
            *result = call.result;
        return TRUE;
    }
    }
}

// Passes the message now being handled to the child it concerns, so it works only while a message
// is being dispatched. FALSE tells the caller to go on with its default.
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

// Goes from the message's window up through its parents until one takes the message. The stop
// window is still asked before the walk ends; if it is not among the parents, the walk runs to the
// top.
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
    // The structure carries only the control's id and no handle, so the control is looked up among
    // this window's items before reflecting.
    if (mis && mis->CtlType != ODT_MENU)
        if (HWND item = ::GetDlgItem(m_hWnd, static_cast<int>(mis->CtlID)); item && ReflectLastMsg(item))
            return;
    Default();
}
void CWnd::OnHScroll(UINT, UINT, CScrollBar* bar)
{
    // The bar is null when the window's own scroll bar sent the message; there is then no control
    // to reflect to.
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
    // Once the control has handled the message its brush is final, and the default is not asked
    // for another.
    if (window && ReflectLastMsg(window->m_hWnd, &result))
        return reinterpret_cast<HBRUSH>(result);
    return reinterpret_cast<HBRUSH>(Default());
}
