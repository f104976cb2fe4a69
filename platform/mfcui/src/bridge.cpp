// The Qt event bridge: Qt's input, focus, geometry and posted events become window messages; the Qt
// application and the conversions between Qt's types and the layer's.
#include "records.h"

#include <mfc/afxbusy.h>
#include <mfc/afxdocview.h>

#include <clocale>
#include <cstdlib>
#include <QApplication>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QStyleFactory>
#include <QToolTip>
#include <QWheelEvent>

namespace
{
Qt::KeyboardModifiers g_modifiers;

// Input for a window that takes none (its top-level window disabled: the owner of a modal dialog, the main
// window while work runs) is refused wherever it comes in, also at a part of a control that no bridge
// watches (the tabs of a tab bar, a scroll bar's arrows), as the wheel, and as a shortcut: the menu bar's
// Alt+letter comes as a shortcut event, not as a key press.
class InputGuard : public QObject
{
public:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        switch (event->type())
        {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove:
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::ShortcutOverride:
        case QEvent::Shortcut:
        case QEvent::Wheel:
        case QEvent::ContextMenu:
        case QEvent::TouchBegin:
        case QEvent::TabletPress:
            break;
        default:
            return false;
        }
        // Only in a window of the layer: a dialog of Qt's own (a file or message dialog) that belongs to one
        // takes its input.
        const auto* widget = qobject_cast<const QWidget*>(watched);
        const HWND window = widget != nullptr ? afx::WindowOfWidget(widget) : nullptr;
        const QWidget* its = window != nullptr ? afx::WidgetOf(window) : nullptr;
        return its != nullptr && its->window() == widget->window() && afx::InputBlocked(window);
    }
};
} // namespace

namespace afx
{
QString ToQt(const CString& text)
{
    return QString::fromStdU16String(text.ToUtf16());
}

QString ToQt(const char* text)
{
    return ToQt(CString(text));
}

CString FromQt(const QString& text)
{
    return CString(reinterpret_cast<const WCHAR*>(text.utf16()));
}

QColor ToQColor(COLORREF c)
{
    return QColor(GetRValue(c), GetGValue(c), GetBValue(c));
}

COLORREF FromQColor(const QColor& c)
{
    return RGB(c.red(), c.green(), c.blue());
}

void EnsureApplication()
{
    if (!QCoreApplication::instance())
    {
        static int argc = 1;
        static char name[] = "krvlb";
        static char* argv[] = {name, nullptr};
        new QApplication(argc, argv);
        // Qt takes the desktop's locale; numbers in files, fields and outputs are written and read with a
        // point.
        std::setlocale(LC_NUMERIC, "C");
        if (QStyle* style = QStyleFactory::create("Fusion"))
            QApplication::setStyle(style);
    }
    // Also where the program's main made the application.
    static QObject* guard = nullptr;
    if (guard == nullptr)
    {
        guard = new InputGuard; // lives as long as the application
        QCoreApplication::instance()->installEventFilter(guard);
    }
}

void SetModifierState(Qt::KeyboardModifiers modifiers)
{
    g_modifiers = modifiers;
}

Qt::KeyboardModifiers ModifierState()
{
    return g_modifiers;
}

bool InQtEvent(HWND hwnd)
{
    HWND__* r = Rec(hwnd);
    return r && r->bridge && r->bridge->translating > 0;
}

void WantQtDefault(HWND hwnd)
{
    HWND__* r = Rec(hwnd);
    if (r && r->bridge)
        r->bridge->qtDefault = true;
}

bool SendTranslated(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result)
{
    HWND__* r = Rec(hwnd);
    if (!r || !r->wnd)
        return false;
    Bridge* b = r->bridge;
    bool outerDefault = false;
    if (b)
    {
        outerDefault = b->qtDefault;
        b->qtDefault = false;
        ++b->translating;
    }
    LRESULT res = CallWndProc(r->wnd, hwnd, message, wParam, lParam);
    if (result)
        *result = res;
    // The window may be gone now.
    bool wanted = false;
    if (HWND__* r2 = Rec(hwnd); r2 && r2->bridge == b && b)
    {
        wanted = b->qtDefault;
        --b->translating;
        b->qtDefault = outerDefault;
    }
    return wanted;
}

QEvent::Type PostedMessage::TypeId()
{
    static const QEvent::Type type = static_cast<QEvent::Type>(QEvent::registerEventType());
    return type;
}

Bridge::Bridge(HWND h) : hwnd(h) {}

Bridge::~Bridge() = default;

void Bridge::Watch(QWidget* widget)
{
    widget->installEventFilter(this);
}

void Bridge::customEvent(QEvent* event)
{
    if (event->type() != PostedMessage::TypeId() || !IsLive(hwnd))
        return;
    auto* m = static_cast<PostedMessage*>(event);
    MSG msg{};
    msg.hwnd = hwnd;
    msg.message = m->message;
    msg.wParam = m->wParam;
    msg.lParam = m->lParam;
    CWinThread* thread = AfxGetThread();
    if (thread && thread->PreTranslateMessage(&msg))
        return;
    SendMessageA(hwnd, m->message, m->wParam, m->lParam);
}

CString& LastToolTip()
{
    static CString text;
    return text;
}

bool Bridge::eventFilter(QObject* watched, QEvent* event)
{
    if (!hwnd || !IsLive(hwnd))
        return false;
    HWND__* r = Rec(hwnd);
    QWidget* widget = qobject_cast<QWidget*>(watched);
    switch (event->type())
    {
    // (input for a window that takes none the application's InputGuard has refused)
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
        return Key(event);
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
        return Mouse(widget, event);
    case QEvent::Wheel:
    {
        auto* e = static_cast<QWheelEvent*>(event);
        QPoint g = e->globalPosition().toPoint();
        SetModifierState(e->modifiers());
        const short delta = static_cast<short>(e->angleDelta().y());
        return !SendTranslated(hwnd, WM_MOUSEWHEEL, MAKELONG(0, static_cast<WORD>(delta)),
                               MAKELONG(static_cast<WORD>(g.x()), static_cast<WORD>(g.y())));
    }
    case QEvent::ToolTip:
    {
        if (r == nullptr || r->wnd == nullptr || !r->wnd->ToolTipsEnabled())
            return false;
        auto* e = static_cast<QHelpEvent*>(event);
        QWidget* client = r->client ? r->client.data() : widget;
        const QPoint p = client->mapFromGlobal(e->globalPos());
        TOOLINFO info{};
        info.cbSize = sizeof info;
        info.hwnd = hwnd;
        const INT_PTR tool = r->wnd->OnToolHitTest(CPoint(p.x(), p.y()), &info);
        LastToolTip() = tool >= 0 && info.lpszText != nullptr ? info.lpszText : "";
        if (!LastToolTip().IsEmpty())
            QToolTip::showText(e->globalPos(), ToQt(LastToolTip()), client);
        else
            QToolTip::hideText();
        std::free(info.lpszText);
        return true;
    }
    case QEvent::ContextMenu:
    {
        auto* e = static_cast<QContextMenuEvent*>(event);
        QPoint g = e->globalPos();
        LPARAM pos = e->reason() == QContextMenuEvent::Keyboard
                         ? static_cast<LPARAM>(-1)
                         : MAKELONG(static_cast<WORD>(g.x()), static_cast<WORD>(g.y()));
        return !SendTranslated(hwnd, WM_CONTEXTMENU, reinterpret_cast<WPARAM>(hwnd), pos);
    }
    case QEvent::FocusIn:
        if (FocusWindow() != hwnd)
        {
            HWND old = FocusWindow();
            FocusWindow() = hwnd;
            NoteFocus(hwnd);
            if (IsLive(old))
                SendMessageA(old, WM_KILLFOCUS, reinterpret_cast<WPARAM>(hwnd), 0);
            if (IsLive(hwnd) && FocusWindow() == hwnd)
                SendTranslated(hwnd, WM_SETFOCUS, reinterpret_cast<WPARAM>(old), 0);
        }
        return false;
    case QEvent::FocusOut:
    {
        // The focus leaves for a widget of no window (or the window is deactivated): the window loses it.
        QWidget* next = QApplication::focusWidget();
        HWND to = next ? WindowOfWidget(next) : nullptr;
        auto* fe = static_cast<QFocusEvent*>(event);
        if (FocusWindow() == hwnd && to != hwnd && fe->reason() != Qt::ActiveWindowFocusReason &&
            fe->reason() != Qt::PopupFocusReason)
        {
            if (!to)
            {
                FocusWindow() = nullptr;
                SendTranslated(hwnd, WM_KILLFOCUS, 0, 0);
            }
            // With a next window, its FocusIn sends both messages.
        }
        return false;
    }
    case QEvent::Resize:
    case QEvent::Move:
        if (!r->parent && widget == r->widget && r->wnd)
        {
            WndState* s = r->wnd->State();
            // The place of the frame, as move() takes it, and the size that resize() takes: geometry()
            // would give the inside of a captioned window's frame, a few pixels off every time.
            const QPoint p = r->widget->pos();
            const QSize z = r->widget->size();
            RECT now{p.x(), p.y(), p.x() + z.width(), p.y() + z.height()};
            if (!EqualRect(&now, &s->rect))
            {
                bool sized = (now.right - now.left) != (s->rect.right - s->rect.left) ||
                             (now.bottom - now.top) != (s->rect.bottom - s->rect.top);
                s->rect = now;
                s->LayoutNonClient(hwnd);
                if (sized)
                {
                    RECT client{};
                    GetClientRect(hwnd, &client);
                    UINT type = r->widget->isMaximized() ? SIZE_MAXIMIZED : SIZE_RESTORED;
                    SendMessageA(hwnd, WM_SIZE, type, MAKELONG(client.right, client.bottom));
                }
                else
                    SendMessageA(hwnd, WM_MOVE, 0,
                                 MAKELONG(static_cast<WORD>(now.left), static_cast<WORD>(now.top)));
            }
            if (r->fitPending)
                FitIntoScreen(hwnd);
        }
        else if (r->parent && widget == r->client && r->client != r->widget)
        {
            RECT client{};
            GetClientRect(hwnd, &client);
            SendMessageA(hwnd, WM_SIZE, SIZE_RESTORED, MAKELONG(client.right, client.bottom));
        }
        return false;
    case QEvent::Close:
        if (!r->parent && widget == r->widget)
        {
            // The window closes only when its object destroys or hides it. While it takes no input its
            // close box does nothing, but the main window's while work runs (a print): its close waits
            // for the work.
            event->ignore();
            const CWnd* main = AfxGetMainWnd();
            if (!InputBlocked(hwnd) || (afx::BusyWork::Running() && main != nullptr && main->m_hWnd == hwnd))
                SendMessageA(hwnd, WM_SYSCOMMAND, SC_CLOSE, 0);
            return true;
        }
        return false;
    case QEvent::WindowActivate:
    case QEvent::WindowDeactivate:
        if (!r->parent && widget == r->widget)
            SendMessageA(hwnd, WM_ACTIVATE, event->type() == QEvent::WindowActivate ? WA_ACTIVE : WA_INACTIVE,
                         0);
        return false;
    default:
        return false;
    }
}

bool Bridge::Key(QEvent* event)
{
    auto* e = static_cast<QKeyEvent*>(event);
    SetModifierState(e->modifiers());
    const UINT vk = VirtualKey(e->key());
    const bool press = event->type() == QEvent::KeyPress;
    const LPARAM lParam =
        static_cast<LPARAM>(1 | (e->isAutoRepeat() ? 0x40000000 : 0) | (press ? 0 : 0xC0000000));
    const HWND target = hwnd;
    if (!vk)
        return false;
    MSG msg{};
    msg.hwnd = target;
    msg.message = press ? WM_KEYDOWN : WM_KEYUP;
    msg.wParam = vk;
    msg.lParam = lParam;
    if (e->modifiers() & Qt::AltModifier)
        msg.message = press ? WM_SYSKEYDOWN : WM_SYSKEYUP;
    CWinThread* thread = AfxGetThread();
    if (thread ? thread->PreTranslateMessage(&msg) : CWnd::WalkPreTranslateTree(nullptr, &msg))
        return true;
    if (!IsLive(target))
        return true;
    bool wantQt = SendTranslated(target, msg.message, msg.wParam, msg.lParam);
    if (press && IsLive(target))
    {
        char ch = CharOfKey(e->key(), e->modifiers(), e->text());
        if (ch)
        {
            MSG cm{};
            cm.hwnd = target;
            cm.message = WM_CHAR;
            cm.wParam = static_cast<unsigned char>(ch);
            cm.lParam = lParam;
            if (thread ? thread->PreTranslateMessage(&cm) : CWnd::WalkPreTranslateTree(nullptr, &cm))
                return true;
            if (IsLive(target))
                wantQt = SendTranslated(target, WM_CHAR, cm.wParam, cm.lParam) || wantQt;
        }
    }
    return !wantQt;
}

bool Bridge::Mouse(QWidget* widget, QEvent* event)
{
    auto* e = static_cast<QMouseEvent*>(event);
    SetModifierState(e->modifiers());
    HWND__* r = Rec(hwnd);
    QWidget* client = r->client ? r->client.data() : widget;
    QPoint p = client->mapFromGlobal(e->globalPosition().toPoint());
    UINT keys = 0;
    if (e->buttons() & Qt::LeftButton)
        keys |= MK_LBUTTON;
    if (e->buttons() & Qt::RightButton)
        keys |= MK_RBUTTON;
    if (e->modifiers() & Qt::ShiftModifier)
        keys |= MK_SHIFT;
    if (e->modifiers() & Qt::ControlModifier)
        keys |= MK_CONTROL;
    UINT message = 0;
    const bool left = e->button() == Qt::LeftButton;
    const bool right = e->button() == Qt::RightButton;
    switch (event->type())
    {
    case QEvent::MouseButtonPress:
        message = left ? WM_LBUTTONDOWN : right ? WM_RBUTTONDOWN : 0;
        break;
    case QEvent::MouseButtonRelease:
        message = left ? WM_LBUTTONUP : right ? WM_RBUTTONUP : 0;
        break;
    case QEvent::MouseButtonDblClick:
        message = left ? WM_LBUTTONDBLCLK : right ? WM_RBUTTONDBLCLK : 0;
        break;
    case QEvent::MouseMove:
        message = WM_MOUSEMOVE;
        break;
    default:
        break;
    }
    if (!message)
        return false;
    MSG msg{};
    msg.hwnd = hwnd;
    msg.message = message;
    msg.wParam = keys;
    msg.lParam = MAKELONG(static_cast<WORD>(p.x()), static_cast<WORD>(p.y()));
    CWinThread* thread = AfxGetThread();
    if (message != WM_MOUSEMOVE &&
        (thread ? thread->PreTranslateMessage(&msg) : CWnd::WalkPreTranslateTree(nullptr, &msg)))
        return true;
    return !SendTranslated(hwnd, message, msg.wParam, msg.lParam);
}
} // namespace afx
