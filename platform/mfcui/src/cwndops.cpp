// CWnd's window operations: text and style, the window tree, focus and activation, showing and placing,
// painting, dialog items, the modal loop, timers and data exchange.
#include "records.h"

#include <mfc/afxdocview.h>

#include <QEventLoop>
#include <QTimer>

#include <algorithm>

using namespace afx;

// Texts and style
void CWnd::SetWindowText(LPCTSTR text)
{
    // Goes through SendMessage, so the text can be set without a window too. A null text is sent
    // as an empty one.
    SendMessage(WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text ? text : ""));
}

// The size includes the terminating null, and the result is the number of characters without it. A
// missing or empty buffer is never written to.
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
    // One extra character is needed for the terminator: "abc" has length 3 and needs a buffer of
    // 4. ReleaseBuffer then sets the string's length from that terminator.
    char* p = text.GetBuffer(n + 1);
    GetWindowText(p, n + 1);
    text.ReleaseBuffer();
}

int CWnd::GetWindowTextLength() const
{
    return static_cast<int>(const_cast<CWnd*>(this)->SendMessage(WM_GETTEXTLENGTH));
}

// A live window is the authority for its style; the state answers only while there is none.
// GetExStyle follows the same rule.
DWORD CWnd::GetStyle() const
{
    return m_hWnd ? static_cast<DWORD>(::GetWindowLongA(m_hWnd, GWL_STYLE)) : State()->style;
}

DWORD CWnd::GetExStyle() const
{
    return m_hWnd ? static_cast<DWORD>(::GetWindowLongA(m_hWnd, GWL_EXSTYLE)) : State()->exStyle;
}

namespace
{
// Changes one of the style words (GWL_STYLE or GWL_EXSTYLE); the record holds it while there is no
// window. Flags other than 0 pass to SetWindowPos. FALSE when nothing changes.
BOOL ModifyStyleWord(CWnd& wnd, int index, DWORD& stored, DWORD remove, DWORD add, UINT flags)
{
    DWORD old = wnd.m_hWnd ? static_cast<DWORD>(::GetWindowLongA(wnd.m_hWnd, index)) : stored;
    // Bits are removed before others are added, so a bit named in both ends up set. With old 0x5,
    // remove 0x1 and add 0x2 the result is 0x6.
    DWORD now = (old & ~remove) | add;
    if (old == now)
        return FALSE;
    if (wnd.m_hWnd)
        ::SetWindowLongA(wnd.m_hWnd, index, static_cast<LONG>(now));
    else
        stored = now;
    // The added flags keep size, position, order and activation as they are, so only the caller's
    // flags, such as SWP_FRAMECHANGED, take effect. An unchanged style has returned before this
    // point.
    if (flags && wnd.m_hWnd)
        ::SetWindowPos(wnd.m_hWnd, nullptr, 0, 0, 0, 0,
                       SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | flags);
    return TRUE;
}
} // namespace

BOOL CWnd::ModifyStyle(DWORD remove, DWORD add, UINT flags)
{
    return ModifyStyleWord(*this, GWL_STYLE, State()->style, remove, add, flags);
}

BOOL CWnd::ModifyStyleEx(DWORD remove, DWORD add, UINT flags)
{
    return ModifyStyleWord(*this, GWL_EXSTYLE, State()->exStyle, remove, add, flags);
}

int CWnd::GetDlgCtrlID() const
{
    return State()->id;
}

int CWnd::SetDlgCtrlID(int id)
{
    int old = State()->id;
    // The id lives in the state, with or without a window, and GetDescendantWindow compares
    // against this same value.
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

// Moves a child to another parent and returns the old one. A window with no parent at present, or
// a new parent without a record, is refused with null.
CWnd* CWnd::SetParent(CWnd* parent)
{
    HWND__* r = Rec(m_hWnd);
    HWND__* p = parent ? Rec(parent->m_hWnd) : nullptr;
    if (!r || !r->parent || !p)
        return nullptr;
    CWnd* old = FromHandle(r->parent);
    // The handle leaves the old parent's list before it joins the new one, so it is never listed
    // under two parents. It is added at the end of the new list.
    if (HWND__* op = Rec(r->parent))
        op->children.erase(std::remove(op->children.begin(), op->children.end(), m_hWnd), op->children.end());
    r->parent = parent->m_hWnd;
    p->children.push_back(m_hWnd);
    if (r->widget)
    {
        // Visibility has to be read first, because QWidget::setParent hides the widget and moves
        // it to the new parent's origin. The two calls after it restore place and visibility.
        bool visible = State()->Visible();
        // Children belong in the parent's client widget when it has one, otherwise in its main
        // widget.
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
    // An owner set with SetOwner wins; without one the parent serves as owner. SetOwner(nullptr)
    // brings that fallback back.
    return FromHandle(r->owner ? r->owner : r->parent);
}

void CWnd::SetOwner(CWnd* owner)
{
    if (HWND__* r = Rec(m_hWnd))
        r->owner = owner ? owner->m_hWnd : nullptr;
}

// Climbs the records until one has no parent. If this window has no record the result is null; a
// top-level window gives itself.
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
    return GetTopLevelParent();
}

CFrameWnd* CWnd::GetParentFrame() const
{
    // The search begins at the parent, so a frame never finds itself here.
    for (CWnd* w = GetParent(); w; w = w->GetParent())
        if (w->IsKindOf(RUNTIME_CLASS(CFrameWnd)))
            return static_cast<CFrameWnd*>(w);
    return nullptr;
}

// Begins with the window itself if it is a frame, then keeps asking for the next frame outward.
// For a view in a child frame inside a main frame the answer is the main frame.
CFrameWnd* CWnd::GetTopLevelFrame() const
{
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
    // All direct children are compared before any of them is searched, so a match at this level
    // wins over a deeper one with the same id.
    for (HWND c : r->children)
    {
        CWnd* w = onlyPermanent ? FromHandlePermanent(c) : FromHandle(c);
        if (w && w->State()->id == id)
            return w;
    }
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
    // Read before the activation, which changes the answer.
    CWnd* old = GetActiveWindow();
    ::SetForegroundWindow(m_hWnd);
    return old;
}

void CWnd::BringWindowToTop()
{
    if (QWidget* w = WidgetOf(m_hWnd))
        w->raise();
}

// Returns whether the window was disabled before the call, not whether it succeeded. Without a
// window the WS_DISABLED bit in the state keeps the setting.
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

BOOL CWnd::ShowWindow(int command)
{
    if (m_hWnd)
        return ::ShowWindow(m_hWnd, command);
    WndState* s = State();
    BOOL was = s->Visible();
    // Without a window there is only shown or hidden, so each command other than SW_HIDE sets
    // WS_VISIBLE. The result is the earlier visibility.
    if (command == SW_HIDE)
        s->style &= ~WS_VISIBLE;
    else
        s->style |= WS_VISIBLE;
    return was;
}

BOOL CWnd::IsWindowVisible() const
{
    // Without a window the answer is FALSE, even if the state already carries WS_VISIBLE.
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
    // These special values are small handle constants cast to CWnd pointers, not objects. They
    // must be compared before the last branch, which reads m_hWnd through the pointer. A null
    // pointer stays null, which equals HWND_TOP.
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
    // The call fails without a window; the rectangle kept in the state is given in its place.
    if (!::GetWindowRect(m_hWnd, rect))
        *rect = State()->rect;
}

void CWnd::GetClientRect(LPRECT rect) const
{
    if (!::GetClientRect(m_hWnd, rect))
    {
        // The client area starts at 0, 0, so the stored rectangle is reduced to its size.
        const RECT& r = State()->rect;
        *rect = RECT{0, 0, r.right - r.left, r.bottom - r.top};
    }
}

void CWnd::ScreenToClient(LPPOINT point) const
{
    ::ScreenToClient(m_hWnd, point);
}

// A RECT has the layout of two POINTs, left/top and right/bottom, so the second call converts the
// lower right corner. The other RECT versions rely on the same layout.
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

void CWnd::CenterWindow(CWnd* alternateOwner)
{
    HWND__* r = Rec(m_hWnd);
    if (!r)
        return;
    RECT me{};
    GetWindowRect(&me);
    RECT area{};
    CWnd* owner = alternateOwner ? alternateOwner : GetOwner();
    // A child is centred in its parent's client area, in the parent's coordinates, and the
    // alternate owner plays no part. A top-level window uses its owner if that is visible,
    // otherwise the work area of its monitor.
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
    // Half of the spare room goes on each side: an area from 100 to 900 and a width of 300 give
    // 100 + (800 - 300) / 2 = 350.
    int x = area.left + (area.right - area.left - w) / 2;
    int y = area.top + (area.bottom - area.top - h) / 2;
    if (!r->parent)
    {
        MONITORINFO mi{};
        mi.cbSize = sizeof mi;
        ::GetMonitorInfoA(::MonitorFromRect(&area, MONITOR_DEFAULTTONEAREST), &mi);
        // Keeps a top-level window inside the work area. The left edge is applied last and wins:
        // with a work area of 0 to 1000 and a width of 1200, min gives at most -200 and max brings
        // it back to 0.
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

// The caller owns the new DC and must hand it back to ReleaseDC, which deletes it.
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

int CWnd::GetCheckedRadioButton(int firstId, int lastId)
{
    // Returns the first id in the range whose state is not 0. A missing control reads as
    // unchecked, and 0 means that none is checked.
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
        // A missing control still leaves a terminated, empty text in the caller's buffer.
        if (buffer && size > 0)
            buffer[0] = 0;
        return 0;
    }
    return w->GetWindowText(buffer, size);
}

int CWnd::GetDlgItemText(int id, CString& text) const
{
    // Emptied first, so a missing control yields an empty string and length 0 and not the caller's
    // old text.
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
    // EndModalLoop clears WF_CONTINUEMODAL to finish. The CWnd object must outlive the loop, since
    // its flags and result are used after the window may be gone.
    m_nFlags |= WF_MODALLOOP | WF_CONTINUEMODAL;
    // An event loop that ends while the flag is still set and the window lives is followed by a
    // new one.
    while (ContinueModal() && IsLive(m_hWnd))
    {
        QEventLoop loop;
        auto* r = Rec(m_hWnd);
        // If the window is destroyed without EndModalLoop, its bridge object goes too and ends the
        // loop, which would otherwise keep waiting.
        QObject::connect(r->bridge, &QObject::destroyed, &loop, &QEventLoop::quit);
        // The address of this local loop is left on the bridge, where EndModalLoop finds it.
        r->bridge->setProperty("krvlb_modal_loop", QVariant::fromValue(static_cast<void*>(&loop)));
        if (!ModalHooks().empty())
        {
            // One hook is taken per pass and removed from the list before it runs, so a modal loop
            // nested inside the action takes the next one and not the same again.
            std::function<void(HWND)> action = std::move(ModalHooks().front());
            ModalHooks().erase(ModalHooks().begin());
            HWND h = m_hWnd;
            // The zero delay makes the action run only once exec is processing events. With the
            // loop as context, the call is dropped if the loop is gone first.
            QTimer::singleShot(0, &loop,
                               [action, h]
                               {
                                   if (IsLive(h))
                                       action(h);
                               });
        }
        loop.exec(QEventLoop::DialogExec);
        // The record is fetched again because the window may have been destroyed during exec. If
        // it lives, the property is cleared before the local loop it points to goes out of scope.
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

// Stores the result for RunModalLoop to return. Outside a modal loop that is all it does.
void CWnd::EndModalLoop(int result)
{
    m_nModalResult = result;
    if (m_nFlags & WF_CONTINUEMODAL)
    {
        // Cleared before the exit, so that the while condition in RunModalLoop fails and no
        // further event loop is started.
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
    // Keeps the handle and not a CWnd pointer, so each tick goes to whatever object the window has
    // at that moment. The timer repeats until KillTimer, and a tick for a dead window does
    // nothing.
    WindowTimer(HWND h, UINT_PTR id, UINT elapse) : hwnd(h), timerId(id)
    {
        setInterval(static_cast<int>(elapse));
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

// Partial: no timer procedure; the window gets WM_TIMER.
UINT_PTR CWnd::SetTimer(UINT_PTR id, UINT elapse, void*)
{
    HWND__* r = Rec(m_hWnd);
    if (!r)
        return 0;
    // A timer already running under this id is replaced, so there is at most one for each id of a
    // window.
    KillTimer(id);
    auto* t = new WindowTimer(m_hWnd, id, elapse);
    // The record keeps the timer under its id, which is how KillTimer finds it again.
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
    // KillTimer may be called from the WM_TIMER handler, while this timer is still emitting its
    // signal; deleting it at once would pull the object away underneath. The stop above already
    // prevents further ticks.
    it->second->deleteLater();
    r->timers.erase(it);
    return TRUE;
}

int CWnd::MessageBox(LPCTSTR text, LPCTSTR caption, UINT type)
{
    return ::MessageBoxA(m_hWnd, text, caption, type);
}

BOOL CWnd::EnableToolTips(BOOL enable)
{
    const BOOL was = m_bToolTips;
    m_bToolTips = enable;
    return was;
}

INT_PTR CWnd::OnToolHitTest(CPoint, TOOLINFO*) const
{
    // -1 means that no tool lies under the point; windows with tools override this.
    return -1;
}

void CWnd::WinHelp(DWORD_PTR data, UINT command)
{
    if (CWinApp* app = AfxGetApp())
        app->WinHelp(data, command);
}

BOOL CWnd::UpdateData(BOOL saveAndValidate)
{
    // Without a window there are no controls to exchange with, and this counts as success.
    if (!m_hWnd)
        return TRUE;
    CDataExchange dx(this, saveAndValidate);
    try
    {
        // The override moves the data: from controls to members when saveAndValidate is TRUE, the
        // other way when it is FALSE.
        DoDataExchange(&dx);
        return TRUE;
    }
    catch (CUserException* e)
    {
        // A failed validation arrives as a CUserException and is turned into FALSE. The catcher
        // has to release an MFC exception with Delete. Exceptions of other types pass on to the
        // caller.
        e->Delete();
        return FALSE;
    }
}

void CWnd::DoDataExchange(CDataExchange*) {}
