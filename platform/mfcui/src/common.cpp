// The common controls: the up-down control, the tab control and the progress bar.
#include "classes.h"

#include <QMouseEvent>
#include <QPainter>
#include <QProgressBar>
#include <QStyle>
#include <QStyleOption>
#include <QTabBar>
#include <QTimer>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>

namespace afx
{
namespace
{
// Holding an arrow down steps at once and then every kRepeatDelay milliseconds.
constexpr int kRepeatDelay = 400;

// Two arrow buttons; the class procedure does the clicking (WM_LBUTTONDOWN on a half).
class UpDownWidget : public QWidget
{
public:
    // Each timer tick looks the state up again through the handle and steps in the stored
    // direction, so a tick that finds no state, or no pressed arrow, does nothing. Passing the
    // widget as context object also ends the connection when the widget is destroyed.
    UpDownWidget(HWND h, QWidget* parent) : QWidget(parent), hwnd(h)
    {
        QObject::connect(&repeat, &QTimer::timeout, this,
                         [this]
                         {
                             if (auto* s = StateAs<UpDownState>(hwnd); s && pressed)
                                 s->Step(hwnd, pressed);
                         });
    }
    HWND hwnd;
    int pressed = 0; // +1 up, -1 down, 0 none
    QTimer repeat;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        auto* s = StateAs<UpDownState>(hwnd);
        const bool horizontal = s && (s->style & UDS_HORZ);
        // The second half takes whatever the integer division leaves over, so the two rectangles
        // cover the widget without a gap: a width of 17 gives halves of 8 and 9. With no state the
        // layout falls back to vertical.
        QRect first = horizontal ? QRect(0, 0, width() / 2, height()) : QRect(0, 0, width(), height() / 2);
        QRect second = horizontal ? QRect(width() / 2, 0, width() - width() / 2, height())
                                  : QRect(0, height() / 2, width(), height() - height() / 2);
        auto drawHalf = [&](const QRect& r, bool down, QStyle::PrimitiveElement arrow)
        {
            QStyleOptionButton b;
            b.initFrom(this);
            b.rect = r;
            b.state |= down ? QStyle::State_Sunken : QStyle::State_Raised;
            style()->drawPrimitive(QStyle::PE_PanelButtonCommand, &b, &p, this);
            QStyleOption a;
            a.initFrom(this);
            a.rect = r.adjusted(r.width() / 4, r.height() / 4, -r.width() / 4, -r.height() / 4);
            style()->drawPrimitive(arrow, &a, &p, this);
        };
        // The first half means -1 when horizontal (left) but +1 when vertical (top). This has to
        // match the direction that OnLButtonDown works out, or the wrong arrow would be drawn
        // sunken.
        drawHalf(first, pressed == (horizontal ? -1 : 1),
                 horizontal ? QStyle::PE_IndicatorArrowLeft : QStyle::PE_IndicatorArrowUp);
        drawHalf(second, pressed == (horizontal ? 1 : -1),
                 horizontal ? QStyle::PE_IndicatorArrowRight : QStyle::PE_IndicatorArrowDown);
    }
};

// Converts a whole string or fails, and writes value only on success, so callers can pass in a
// variable that already holds a fallback. Surrounding blanks are trimmed; empty text and trailing
// characters, as in "12px", are refused.
bool ParseInt(const CString& text, int base, int& value)
{
    CString t = text;
    t.Trim();
    if (t.IsEmpty())
        return false;
    char* end = nullptr;
    // strtol sets errno on overflow but does not reset it on success, so a leftover ERANGE would
    // make a good number fail.
    errno = 0;
    // Base 16 accepts an optional 0x prefix, which lets the text that WriteBuddy formats be read
    // back: "0x00FF" gives 255.
    long v = std::strtol(t, &end, base == 16 ? 16 : 10);
    // A number an int does not hold is no position: it never wraps round into the range.
    if (!end || *end || errno == ERANGE || v < INT_MIN || v > INT_MAX)
        return false;
    value = static_cast<int>(v);
    return true;
}
} // namespace

std::unique_ptr<WndState> NewUpDownState()
{
    return std::make_unique<UpDownState>();
}

// The widget refuses the focus, so clicking an arrow leaves the keyboard where it was, for example
// in the buddy. Arrow keys reach the control through BuddyArrowKey instead.
QWidget* UpDownState::MakeWidget(HWND hwnd, QWidget* parent)
{
    auto* w = new UpDownWidget(hwnd, parent);
    w->setFocusPolicy(Qt::NoFocus);
    return w;
}

void UpDownState::Mirror(HWND hwnd)
{
    WndState::Mirror(hwnd);
    if (QWidget* w = WidgetOf(hwnd))
        w->update();
}

// Returns false, leaving value unchanged, when the buddy has no state or its text is not a number
// in the current base. The length excludes the terminator, hence n + 1: "123" needs a buffer of 4.
bool UpDownState::ReadBuddy(HWND, int& value) const
{
    WndState* b = StateOf(buddy);
    if (!b)
        return false;
    CString text;
    int n = GetWindowTextLengthA(buddy);
    if (n > 0)
    {
        GetWindowTextA(buddy, text.GetBuffer(n + 1), n + 1);
        text.ReleaseBuffer();
    }
    return ParseInt(text, base, value);
}

// Does nothing unless the style asks for buddy text and the buddy still exists, so callers need no
// check of their own. Position 255 becomes "255" in base 10 and "0x00FF" in base 16.
void UpDownState::WriteBuddy(HWND)
{
    if (!(style & UDS_SETBUDDYINT) || !IsLive(buddy))
        return;
    char text[32];
    if (base == 16)
        std::snprintf(text, sizeof text, "0x%04X", static_cast<unsigned>(pos));
    else
        std::snprintf(text, sizeof text, "%d", pos);
    SetWindowTextA(buddy, text);
}

// Keeps a two-way link: buddy here and upDown in the buddy's state. The old buddy's link is
// cleared only if it still names this control, since another up-down may have claimed it
// meanwhile. A handle without state is stored, but nothing is linked, moved or written.
void UpDownState::AttachBuddy(HWND hwnd, HWND newBuddy)
{
    if (WndState* old = StateOf(buddy); old && old->upDown == hwnd)
        old->upDown = nullptr;
    buddy = newBuddy;
    WndState* b = StateOf(buddy);
    if (!b)
        return;
    b->upDown = hwnd;
    if (style & (UDS_ALIGNRIGHT | UDS_ALIGNLEFT))
    {
        // The up-down takes the buddy's height beside it; the buddy gives up the width.
        const int width = std::max<LONG>(rect.right - rect.left, 12);
        RECT r = b->rect;
        if (style & UDS_ALIGNRIGHT)
        {
            // The buddy is narrowed first because its new edge is where the up-down starts. With a
            // width of 16, a buddy spanning 0 to 100 ends up at 0 to 84 and the up-down at 84 to
            // 100.
            r.right -= width;
            rect = RECT{r.right, r.top, r.right + width, r.bottom};
        }
        else
        {
            r.left += width;
            rect = RECT{r.left - width, r.top, r.left, r.bottom};
        }
        b->rect = r;
        ApplyGeometry(buddy);
        ApplyGeometry(hwnd);
    }
    // The new buddy shows the current position at once, without waiting for the first step.
    WriteBuddy(hwnd);
}

// One step for a click, a timer tick or a buddy arrow key. It takes over the buddy's number, asks
// the parent, moves the position, rewrites the buddy and finally sends the parent a scroll
// message. A disabled control does none of this.
void UpDownState::Step(HWND hwnd, int direction)
{
    if (!Enabled())
        return;
    // A number typed into the buddy becomes the starting point of the step. If the text cannot be
    // read, the stored position is used.
    int current = pos;
    if ((style & UDS_SETBUDDYINT) && ReadBuddy(hwnd, current))
        pos = current;
    // Up means towards upper, not towards larger numbers. With lower 100 and upper 0, pressing up
    // at 50 gives a delta of -1 and leads to 49.
    const int toward = upper >= lower ? 1 : -1;
    NMUPDOWN nm{};
    nm.hdr.code = UDN_DELTAPOS;
    nm.iPos = pos;
    nm.iDelta = direction * toward;
    // A nonzero answer cancels the step. The parent's handler runs arbitrary code and may destroy
    // this control, so the handle is checked before a member is touched again. The handler may
    // also change iDelta, which is why the new position is computed from nm and not from
    // direction.
    if (NotifyParent(hwnd, &nm.hdr) != 0 || !IsLive(hwnd))
        return;
    // The limits are sorted so that a reversed range works too. Wrapping lands exactly on the
    // opposite limit and drops the excess: in 0 to 10, a delta of 5 from 8 gives 0 with UDS_WRAP
    // and 10 without it.
    const int lo = std::min(lower, upper), hi = std::max(lower, upper);
    int now = pos + nm.iDelta;
    if (now > hi)
        now = (style & UDS_WRAP) ? lo : hi;
    else if (now < lo)
        now = (style & UDS_WRAP) ? hi : lo;
    pos = now;
    WriteBuddy(hwnd);
    // The parent is told even if the position stayed at a limit. The message carries just the low
    // 16 bits of the position, so 70000 arrives as 4464; a handler for large ranges has to ask
    // with UDM_GETPOS32.
    if (HWND__* r = Rec(hwnd); r && r->parent)
        SendMessageA(r->parent, (style & UDS_HORZ) ? WM_HSCROLL : WM_VSCROLL,
                     MAKELONG(SB_THUMBPOSITION, static_cast<WORD>(pos)), reinterpret_cast<LPARAM>(hwnd));
}

LRESULT UpDownState::Proc(CWnd* wnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    HWND hwnd = wnd->m_hWnd;
    switch (message)
    {
    case WM_CREATE:
        return OnCreate(hwnd);
    case UDM_SETBUDDY:
        return SetBuddy(hwnd, wParam);
    case UDM_GETBUDDY:
        // The stored handle can outlive the buddy's window, so a dead one is reported as null.
        return reinterpret_cast<LRESULT>(IsLive(buddy) ? buddy : nullptr);
    case UDM_SETRANGE:
        return SetRange(lParam);
    case UDM_SETRANGE32:
        return SetRange32(wParam, lParam);
    case UDM_GETRANGE:
        // Upper goes in the low word and lower in the high word, the same order SetRange unpacks.
        // Each limit is cut to 16 bits; UDM_GETRANGE32 returns them whole.
        return MAKELONG(static_cast<WORD>(upper), static_cast<WORD>(lower));
    case UDM_GETRANGE32:
        return GetRange32(wParam, lParam);
    case UDM_SETPOS:
    case UDM_SETPOS32:
        return SetPos(hwnd, message, lParam);
    case UDM_GETPOS:
    case UDM_GETPOS32:
        return GetPos(hwnd, message, lParam);
    case UDM_SETBASE:
        return SetBase(hwnd, wParam);
    case WM_LBUTTONDOWN:
        return OnLButtonDown(hwnd, lParam);
    case WM_LBUTTONUP:
        return OnLButtonUp(hwnd);
    case WM_DESTROY:
        return OnDestroy(hwnd);
    default:
        return WndState::Proc(wnd, message, wParam, lParam);
    }
}

// With UDS_AUTOBUDDY the previous sibling in window order becomes the buddy, so that window must
// exist before the up-down is created.
LRESULT UpDownState::OnCreate(HWND hwnd)
{
    if ((style & UDS_AUTOBUDDY) && hwnd)
        if (HWND prev = GetWindow(hwnd, GW_HWNDPREV))
            AttachBuddy(hwnd, prev);
    return 0;
}

LRESULT UpDownState::SetBuddy(HWND hwnd, WPARAM wParam)
{
    HWND old = buddy;
    AttachBuddy(hwnd, reinterpret_cast<HWND>(wParam));
    return reinterpret_cast<LRESULT>(old);
}

// The SHORT casts restore the sign, so a word of 0xFFFF means -1. Narrowing the range may move the
// position, but the buddy's text is not rewritten here.
LRESULT UpDownState::SetRange(LPARAM lParam)
{
    upper = static_cast<SHORT>(LOWORD(lParam));
    lower = static_cast<SHORT>(HIWORD(lParam));
    pos = Clamp(pos);
    return 0;
}

LRESULT UpDownState::SetRange32(WPARAM wParam, LPARAM lParam)
{
    // Going through INT_PTR keeps a negative limit negative, although WPARAM is unsigned.
    lower = static_cast<int>(static_cast<INT_PTR>(wParam));
    upper = static_cast<int>(lParam);
    pos = Clamp(pos);
    return 0;
}

// Either pointer may be null when the caller wants just one limit.
LRESULT UpDownState::GetRange32(WPARAM wParam, LPARAM lParam)
{
    if (wParam)
        *reinterpret_cast<int*>(wParam) = lower;
    if (lParam)
        *reinterpret_cast<int*>(lParam) = upper;
    return 0;
}

// Returns the position held before the call. UDM_SETPOS carries a signed 16-bit value in the low
// word, UDM_SETPOS32 a full int; both are fitted into the range, so 150 in a range of 0 to 100
// stores and displays 100.
LRESULT UpDownState::SetPos(HWND hwnd, UINT message, LPARAM lParam)
{
    int old = pos;
    pos = Clamp(message == UDM_SETPOS ? static_cast<SHORT>(LOWORD(lParam)) : static_cast<int>(lParam));
    WriteBuddy(hwnd);
    return old;
}

// This query can change state: a number in the buddy that lies within the range becomes the
// position. Text that is unreadable or out of range leaves the position alone and raises the error
// flag. Without UDS_SETBUDDYINT or a live buddy the stored position is returned with no error.
LRESULT UpDownState::GetPos(HWND hwnd, UINT message, LPARAM lParam)
{
    bool error = false;
    if ((style & UDS_SETBUDDYINT) && IsLive(buddy))
    {
        int v = 0;
        if (ReadBuddy(hwnd, v) && v >= std::min(lower, upper) && v <= std::max(lower, upper))
            pos = v;
        else
            error = true;
    }
    if (message == UDM_GETPOS32)
    {
        if (lParam)
            *reinterpret_cast<BOOL*>(lParam) = error;
        return pos;
    }
    // The short form packs the error flag into the high word: position 5 with an error comes back
    // as 65541.
    return MAKELONG(static_cast<WORD>(pos), error ? 1 : 0);
}

// Only 10 and 16 are accepted; for other values the result is 0 and nothing changes. A change
// reformats the buddy at once, so 26 turns from "26" into "0x001A".
LRESULT UpDownState::SetBase(HWND hwnd, WPARAM wParam)
{
    int old = base;
    if (wParam == 10 || wParam == 16)
        base = static_cast<int>(wParam);
    else
        return 0;
    WriteBuddy(hwnd);
    return old;
}

LRESULT UpDownState::OnLButtonDown(HWND hwnd, LPARAM lParam)
{
    // Mouse coordinates are signed words and can be negative when the pointer is left of or above
    // the window.
    int y = static_cast<SHORT>(HIWORD(lParam)), x = static_cast<SHORT>(LOWORD(lParam));
    const int h = rect.bottom - rect.top, w = rect.right - rect.left;
    // Vertically the top half steps up: at a height of 20, y = 9 is up and y = 10 is down.
    // Horizontally the left half steps down.
    int direction = (style & UDS_HORZ) ? (x < w / 2 ? -1 : 1) : (y < h / 2 ? 1 : -1);
    // The widget is set up before Step, because the handlers that Step calls may destroy the
    // window and the widget with it. Without a widget the click still makes its single step, but
    // does not repeat.
    if (auto* widget = dynamic_cast<UpDownWidget*>(WidgetOf(hwnd)))
    {
        widget->pressed = direction;
        widget->repeat.start(kRepeatDelay);
        widget->update();
    }
    Step(hwnd, direction);
    return 0;
}

LRESULT UpDownState::OnLButtonUp(HWND hwnd)
{
    // Acts only when a press is under way, so a stray button-up sends no SB_ENDSCROLL. The pressed
    // state and the timer are cleared before the parent is called, so its handler already finds
    // the arrow released.
    if (auto* widget = dynamic_cast<UpDownWidget*>(WidgetOf(hwnd)); widget && widget->pressed)
    {
        widget->pressed = 0;
        widget->repeat.stop();
        widget->update();
        if (HWND__* r = Rec(hwnd); r && r->parent)
            SendMessageA(r->parent, (style & UDS_HORZ) ? WM_HSCROLL : WM_VSCROLL,
                         MAKELONG(SB_ENDSCROLL, static_cast<WORD>(pos)), reinterpret_cast<LPARAM>(hwnd));
    }
    return 0;
}

LRESULT UpDownState::OnDestroy(HWND hwnd)
{
    // Removes the buddy's link to this handle, so that BuddyArrowKey does not go on looking up a
    // destroyed control. A link that now names another up-down is left alone.
    if (WndState* b = StateOf(buddy); b && b->upDown == hwnd)
        b->upDown = nullptr;
    return 0;
}

// The arrow keys of an up-down's buddy (UDS_ARROWKEYS) step the up-down.
bool BuddyArrowKey(HWND buddy, UINT key)
{
    WndState* b = StateOf(buddy);
    if (!b || (key != VK_UP && key != VK_DOWN))
        return false;
    auto* u = StateAs<UpDownState>(b->upDown);
    // Both directions of the link must agree: the up-down found through the buddy has to name that
    // same buddy in return.
    if (!u || !(u->style & UDS_ARROWKEYS) || u->buddy != buddy)
        return false;
    // The key counts as used even if the step has no effect, for instance because the up-down is
    // disabled or the parent refuses.
    u->Step(b->upDown, key == VK_UP ? 1 : -1);
    return true;
}

// Tab control ---------------------------------------------------------------------------------------------

namespace
{
class TabWidget : public QTabBar
{
public:
    TabWidget(HWND h, QWidget* parent) : QTabBar(parent), hwnd(h) {}
    HWND hwnd;
};
} // namespace

std::unique_ptr<WndState> NewTabState()
{
    return std::make_unique<TabState>();
}

QWidget* TabState::MakeWidget(HWND hwnd, QWidget* parent)
{
    auto* t = new TabWidget(hwnd, parent);
    t->setExpanding(false);
    t->setDrawBase(true);
    // Handles tab changes made in the widget. It ignores signals raised while Mirror is updating
    // the bar, signals for a handle that no longer belongs to this state, and a change to the tab
    // already selected.
    QObject::connect(t, &QTabBar::currentChanged, t,
                     [this, hwnd](int index)
                     {
                         if (updating || StateOf(hwnd) != this || index == cur)
                             return;
                         // The parent may refuse the change (TCN_SELCHANGING returns TRUE).
                         NMHDR nm{};
                         nm.code = TCN_SELCHANGING;
                         if (NotifyParent(hwnd, &nm) != 0)
                         {
                             // cur still holds the old index here, so mirroring the state moves
                             // the bar back to the previous tab.
                             Mirror(hwnd);
                             return;
                         }
                         // Set before TCN_SELCHANGE, so a parent that asks for the selection in
                         // its handler gets the new tab. During TCN_SELCHANGING it still gets the
                         // old one.
                         cur = index;
                         NMHDR done{};
                         done.code = TCN_SELCHANGE;
                         NotifyParent(hwnd, &done);
                     });
    return t;
}

// Makes the tab bar match items and cur, reusing existing tabs. Surplus tabs are taken from the
// end and the rest relabelled: after A is deleted from A, B, C, the bar loses its last tab and the
// other two become B and C.
void TabState::Mirror(HWND hwnd)
{
    WndState::Mirror(hwnd);
    auto* t = qobject_cast<QTabBar*>(WidgetOf(hwnd));
    if (!t)
        return;
    // Adding, removing and selecting tabs can make QTabBar emit currentChanged. Without this flag
    // those signals would be taken for the user's choice and reported to the parent.
    updating = true;
    while (t->count() > static_cast<int>(items.size()))
        t->removeTab(t->count() - 1);
    for (int i = 0; i < static_cast<int>(items.size()); ++i)
    {
        if (i < t->count())
            t->setTabText(i, WithoutMnemonic(items[static_cast<size_t>(i)].text));
        else
            t->addTab(WithoutMnemonic(items[static_cast<size_t>(i)].text));
    }
    t->setCurrentIndex(cur);
    updating = false;
}

// The items list and cur hold the truth, and each message that changes them ends by calling
// Mirror. Note that count is taken on entry and is out of date once an item has been inserted or
// erased.
LRESULT TabState::Proc(CWnd* wnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    HWND hwnd = wnd->m_hWnd;
    const int count = static_cast<int>(items.size());
    switch (message)
    {
    case TCM_GETITEMCOUNT:
        return count;
    case TCM_INSERTITEMA:
    {
        auto* item = reinterpret_cast<TCITEMA*>(lParam);
        // An index outside the list is moved to the nearest end: with three tabs, -1 inserts at 0
        // and 99 appends at 3. The index actually used is returned.
        int index = std::clamp(static_cast<int>(static_cast<INT_PTR>(wParam)), 0, count);
        Item it;
        if (item && (item->mask & TCIF_TEXT) && item->pszText)
            it.text = item->pszText;
        if (item && (item->mask & TCIF_PARAM))
            it.param = item->lParam;
        if (item && (item->mask & TCIF_IMAGE))
            it.image = item->iImage;
        items.insert(items.begin() + index, it);
        // The first tab added becomes the selected one. Later, an insertion at or before the
        // selection moves cur along, so the same tab stays selected: with cur 1, inserting at 0
        // makes it 2.
        if (cur < 0)
            cur = 0;
        else if (cur >= index && count > 0)
            ++cur;
        Mirror(hwnd);
        return index;
    }
    case TCM_GETITEMA:
    {
        int i = static_cast<int>(static_cast<INT_PTR>(wParam));
        auto* item = reinterpret_cast<TCITEMA*>(lParam);
        if (i < 0 || i >= count || !item)
            return FALSE;
        const Item& it = items[static_cast<size_t>(i)];
        if ((item->mask & TCIF_TEXT) && item->pszText && item->cchTextMax > 0)
        {
            // Text that is too long is cut and still terminated: with cchTextMax 4, "General"
            // comes back as "Gen".
            std::snprintf(item->pszText, static_cast<size_t>(item->cchTextMax), "%s", it.text.GetString());
        }
        if (item->mask & TCIF_PARAM)
            item->lParam = it.param;
        if (item->mask & TCIF_IMAGE)
            item->iImage = it.image;
        return TRUE;
    }
    case TCM_DELETEITEM:
    {
        int i = static_cast<int>(static_cast<INT_PTR>(wParam));
        if (i < 0 || i >= count)
            return FALSE;
        items.erase(items.begin() + i);
        // Keeps cur inside the list: deleting the last of three tabs while it is selected moves
        // cur from 2 to 1, and deleting the only tab leaves -1, meaning no selection.
        if (cur >= static_cast<int>(items.size()))
            cur = static_cast<int>(items.size()) - 1;
        Mirror(hwnd);
        return TRUE;
    }
    case TCM_DELETEALLITEMS:
        items.clear();
        cur = -1;
        Mirror(hwnd);
        return TRUE;
    case TCM_GETCURSEL:
        return cur;
    // Selecting by message sends the parent no notification, because Mirror silences the widget's
    // signal. An invalid index changes nothing and returns -1, which is also the result when no
    // tab was selected before.
    case TCM_SETCURSEL:
    {
        int i = static_cast<int>(static_cast<INT_PTR>(wParam));
        if (i < 0 || i >= count)
            return -1;
        int old = cur;
        cur = i;
        Mirror(hwnd);
        return old;
    }
    // Converts between the whole control and the page area below the tabs by moving the top edge
    // alone. For a strip 30 high, wParam 0 turns a top of 0 into 30, and nonzero turns 30 back
    // into 0. The height of 24 serves when there is no widget.
    case TCM_ADJUSTRECT:
    {
        auto* r = reinterpret_cast<RECT*>(lParam);
        int h = 24;
        if (auto* t = qobject_cast<QTabBar*>(WidgetOf(hwnd)))
            h = t->sizeHint().height();
        if (r)
        {
            if (wParam)
                r->top -= h;
            else
                r->top += h;
        }
        return 0;
    }
    case WM_KEYDOWN:
    case WM_LBUTTONDOWN:
    case WM_LBUTTONUP:
        // Keys and clicks are left to QTabBar; a tab change that follows comes back through the
        // currentChanged handler in MakeWidget.
        if (InQtEvent(hwnd))
            WantQtDefault(hwnd);
        return 0;
    default:
        return WndState::Proc(wnd, message, wParam, lParam);
    }
}

// Progress bar
// -----------------------------------------------------------------------------------------------

std::unique_ptr<WndState> NewProgressState()
{
    return std::make_unique<ProgressState>();
}

QWidget* ProgressState::MakeWidget(HWND, QWidget* parent)
{
    auto* p = new QProgressBar(parent);
    p->setTextVisible(false);
    return p;
}

void ProgressState::Mirror(HWND hwnd)
{
    WndState::Mirror(hwnd);
    if (auto* p = qobject_cast<QProgressBar*>(WidgetOf(hwnd)))
    {
        // An upper limit below lower is treated as equal to lower, here and in Proc, because
        // std::clamp is undefined when its limits are reversed. A range of 10 to 5 thus acts as 10
        // to 10.
        p->setRange(lower, std::max(lower, upper));
        p->setValue(std::clamp(pos, lower, std::max(lower, upper)));
    }
}

// Cases that break share the ending: the position is clamped to the current range, the widget is
// updated and the previous position is returned, for range changes as well. Cases that return
// directly leave the bar as it is.
LRESULT ProgressState::Proc(CWnd* wnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    HWND hwnd = wnd->m_hWnd;
    int old = pos;
    switch (message)
    {
    // Here lower is in the low word, the reverse of the up-down's order, and both words are read
    // as unsigned, giving 0 to 65535.
    case PBM_SETRANGE:
        lower = LOWORD(lParam);
        upper = HIWORD(lParam);
        break;
    case PBM_SETRANGE32:
        lower = static_cast<int>(static_cast<INT_PTR>(wParam));
        upper = static_cast<int>(lParam);
        break;
    case PBM_GETRANGE:
        if (lParam)
        {
            reinterpret_cast<int*>(lParam)[0] = lower;
            reinterpret_cast<int*>(lParam)[1] = upper;
        }
        // The return value is one limit, chosen by wParam, whether or not the pair was also filled
        // in.
        return wParam ? lower : upper;
    case PBM_SETPOS:
        pos = static_cast<int>(static_cast<INT_PTR>(wParam));
        break;
    case PBM_DELTAPOS:
        pos += static_cast<int>(static_cast<INT_PTR>(wParam));
        break;
    case PBM_SETSTEP:
    {
        int s = step;
        step = static_cast<int>(static_cast<INT_PTR>(wParam));
        return s;
    }
    case PBM_STEPIT:
        // Running past the end starts again from lower and carries the excess: in 0 to 100, a step
        // of 10 from 95 gives 105 and then 5. A negative step does not wrap but stops at lower in
        // the clamp below.
        pos += step;
        if (pos > upper)
            pos = lower + (pos - upper);
        break;
    case PBM_GETPOS:
        return pos;
    default:
        return WndState::Proc(wnd, message, wParam, lParam);
    }
    pos = std::clamp(pos, lower, std::max(lower, upper));
    Mirror(hwnd);
    return old;
}
} // namespace afx

using namespace afx;

// The wrapper classes
// ----------------------------------------------------------------------------------------

IMPLEMENT_DYNAMIC(CSpinButtonCtrl, CWnd)
IMPLEMENT_DYNAMIC(CTabCtrl, CWnd)
IMPLEMENT_DYNAMIC(CProgressCtrl, CWnd)

WndState* CSpinButtonCtrl::NewState() const
{
    // release() gives up ownership, so the caller of NewState becomes responsible for the state
    // object.
    return NewUpDownState().release();
}

BOOL CSpinButtonCtrl::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id)
{
    return CWnd::Create(UPDOWN_CLASS, nullptr, style, rect, parent, id);
}

// A null buddy sends a null handle, which detaches the present one. The result stands for the
// buddy before the call.
CWnd* CSpinButtonCtrl::SetBuddy(CWnd* buddy)
{
    return CWnd::FromHandle(reinterpret_cast<HWND>(
        SendMessage(UDM_SETBUDDY, reinterpret_cast<WPARAM>(buddy ? buddy->m_hWnd : nullptr))));
}

CWnd* CSpinButtonCtrl::GetBuddy() const
{
    return CWnd::FromHandle(
        reinterpret_cast<HWND>(const_cast<CSpinButtonCtrl*>(this)->SendMessage(UDM_GETBUDDY)));
}

void CSpinButtonCtrl::SetRange(short lower, short upper)
{
    // The words are swapped compared with the parameter order, because the message expects upper
    // in the low word.
    SendMessage(UDM_SETRANGE, 0, MAKELONG(static_cast<WORD>(upper), static_cast<WORD>(lower)));
}

void CSpinButtonCtrl::SetRange32(int lower, int upper)
{
    SendMessage(UDM_SETRANGE32, static_cast<WPARAM>(lower), upper);
}

void CSpinButtonCtrl::GetRange32(int& lower, int& upper) const
{
    const_cast<CSpinButtonCtrl*>(this)->SendMessage(UDM_GETRANGE32, reinterpret_cast<WPARAM>(&lower),
                                                    reinterpret_cast<LPARAM>(&upper));
}

DWORD CSpinButtonCtrl::GetRange() const
{
    return static_cast<DWORD>(const_cast<CSpinButtonCtrl*>(this)->SendMessage(UDM_GETRANGE));
}

int CSpinButtonCtrl::SetPos(int pos)
{
    // The result is narrowed to a signed 16-bit value, so a previous position outside that range
    // is not returned intact; SetPos32 returns it whole.
    return static_cast<int>(
        static_cast<short>(SendMessage(UDM_SETPOS, 0, MAKELONG(static_cast<WORD>(pos), 0))));
}

// Returns the packed result, not a bare position: the high word is 1 when the buddy's text was not
// usable. Take the low word for the position, or call GetPos32.
int CSpinButtonCtrl::GetPos() const
{
    return static_cast<int>(const_cast<CSpinButtonCtrl*>(this)->SendMessage(UDM_GETPOS));
}

int CSpinButtonCtrl::SetPos32(int pos)
{
    return static_cast<int>(SendMessage(UDM_SETPOS32, 0, pos));
}

// error may be null if the caller does not need the flag.
int CSpinButtonCtrl::GetPos32(LPBOOL error) const
{
    return static_cast<int>(
        const_cast<CSpinButtonCtrl*>(this)->SendMessage(UDM_GETPOS32, 0, reinterpret_cast<LPARAM>(error)));
}

UINT CSpinButtonCtrl::SetBase(int base)
{
    return static_cast<UINT>(SendMessage(UDM_SETBASE, static_cast<WPARAM>(base)));
}

BOOL CSpinButtonCtrl::SetAccel(int, UDACCEL*)
{
    return TRUE;
}

WndState* CTabCtrl::NewState() const
{
    return NewTabState().release();
}

BOOL CTabCtrl::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id)
{
    return CWnd::Create(WC_TABCONTROL, nullptr, style, rect, parent, id);
}

int CTabCtrl::GetItemCount() const
{
    return static_cast<int>(const_cast<CTabCtrl*>(this)->SendMessage(TCM_GETITEMCOUNT));
}

LONG CTabCtrl::InsertItem(int index, LPCTSTR text)
{
    TCITEMA item{};
    // Only the text is marked as present, so the new tab keeps the default param and image. The
    // insert handler just reads pszText, which is why casting away const is acceptable.
    item.mask = TCIF_TEXT;
    item.pszText = const_cast<LPSTR>(text);
    return InsertItem(index, &item);
}

LONG CTabCtrl::InsertItem(int index, TCITEMA* item)
{
    return static_cast<LONG>(
        SendMessage(TCM_INSERTITEMA, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(item)));
}

BOOL CTabCtrl::DeleteItem(int index)
{
    return static_cast<BOOL>(SendMessage(TCM_DELETEITEM, static_cast<WPARAM>(index)));
}

BOOL CTabCtrl::DeleteAllItems()
{
    return static_cast<BOOL>(SendMessage(TCM_DELETEALLITEMS));
}

int CTabCtrl::GetCurSel() const
{
    return static_cast<int>(const_cast<CTabCtrl*>(this)->SendMessage(TCM_GETCURSEL));
}

// Returns the previously selected index, or -1 for an invalid one, and does not trigger the TCN_
// notifications that a user's click does.
int CTabCtrl::SetCurSel(int index)
{
    return static_cast<int>(SendMessage(TCM_SETCURSEL, static_cast<WPARAM>(index)));
}

BOOL CTabCtrl::GetItem(int index, TCITEMA* item) const
{
    return static_cast<BOOL>(const_cast<CTabCtrl*>(this)->SendMessage(
        TCM_GETITEMA, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(item)));
}

void CTabCtrl::AdjustRect(BOOL larger, LPRECT rect)
{
    SendMessage(TCM_ADJUSTRECT, larger, reinterpret_cast<LPARAM>(rect));
}

WndState* CProgressCtrl::NewState() const
{
    return NewProgressState().release();
}

BOOL CProgressCtrl::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id)
{
    return CWnd::Create(PROGRESS_CLASS, nullptr, style, rect, parent, id);
}

void CProgressCtrl::SetRange32(int lower, int upper)
{
    SendMessage(PBM_SETRANGE32, static_cast<WPARAM>(lower), upper);
}

void CProgressCtrl::GetRange(int& lower, int& upper) const
{
    // The message writes lower to the first element and upper to the second, so both must sit in
    // one array. Starting from zeros gives a defined result even if nothing is written.
    int r[2] = {0, 0};
    const_cast<CProgressCtrl*>(this)->SendMessage(PBM_GETRANGE, 0, reinterpret_cast<LPARAM>(r));
    lower = r[0];
    upper = r[1];
}

int CProgressCtrl::SetPos(int pos)
{
    return static_cast<int>(SendMessage(PBM_SETPOS, static_cast<WPARAM>(pos)));
}

int CProgressCtrl::GetPos() const
{
    return static_cast<int>(const_cast<CProgressCtrl*>(this)->SendMessage(PBM_GETPOS));
}

// Returns the position before the move, like SetPos and StepIt. A negative delta survives the trip
// through WPARAM because the handler casts it back to a signed value.
int CProgressCtrl::OffsetPos(int delta)
{
    return static_cast<int>(SendMessage(PBM_DELTAPOS, static_cast<WPARAM>(delta)));
}

int CProgressCtrl::SetStep(int step)
{
    return static_cast<int>(SendMessage(PBM_SETSTEP, static_cast<WPARAM>(step)));
}

// The result is the position before the step: from 95 in 0 to 100 with a step of 10 it returns 95,
// while GetPos then gives 5.
int CProgressCtrl::StepIt()
{
    return static_cast<int>(SendMessage(PBM_STEPIT));
}
