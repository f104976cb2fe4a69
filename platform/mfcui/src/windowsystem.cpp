// The window-system backend: the window functions of the Win32 layer, answered from the window records and
// from Qt's screens, palette and input state.
#include "records.h"

#include <QApplication>
#include <QCursor>
#include <QGuiApplication>
#include <QScreen>

#include <algorithm>

int& afx::BeepCounter()
{
    static int count = 0;
    return count;
}

std::vector<std::function<void(HWND)>>& afx::ModalHooks()
{
    static std::vector<std::function<void(HWND)>> hooks;
    return hooks;
}

using namespace afx;

namespace
{
QScreen* ScreenOf(HMONITOR monitor)
{
    const auto screens = QGuiApplication::screens();
    auto index = reinterpret_cast<ULONG_PTR>(monitor);
    if (index == 0 || index > static_cast<ULONG_PTR>(screens.size()))
        return nullptr;
    return screens[static_cast<int>(index - 1)];
}

RECT ToRect(const QRect& r)
{
    return RECT{r.x(), r.y(), r.x() + r.width(), r.y() + r.height()};
}

class QtWindowSystem : public win32::WindowSystem
{
public:
    LRESULT Send(HWND window, UINT message, WPARAM wParam, LPARAM lParam) override
    {
        HWND__* r = Rec(window);
        if (!r || !r->wnd)
            return 0;
        return CallWndProc(r->wnd, window, message, wParam, lParam);
    }

    BOOL Post(HWND window, UINT message, WPARAM wParam, LPARAM lParam) override
    {
        HWND__* r = Rec(window);
        if (!r || !r->bridge)
            return FALSE;
        QCoreApplication::postEvent(r->bridge, new PostedMessage(message, wParam, lParam));
        return TRUE;
    }

    void PostQuit(int exitCode) override
    {
        if (QCoreApplication::instance())
            QCoreApplication::exit(exitCode);
    }

    BOOL IsWindow(HWND window) override { return IsLive(window); }

    HWND GetParent(HWND window) override
    {
        HWND__* r = Rec(window);
        if (!r)
            return nullptr;
        return r->parent ? r->parent : r->owner;
    }

    HWND GetWindow(HWND window, UINT relation) override
    {
        HWND__* r = Rec(window);
        if (!r)
            return nullptr;
        if (relation == GW_CHILD)
            return r->children.empty() ? nullptr : r->children.front();
        if (relation == GW_OWNER)
            return r->owner;
        HWND__* p = Rec(r->parent);
        if (!p)
            return nullptr;
        auto& sib = p->children;
        auto it = std::find(sib.begin(), sib.end(), window);
        if (it == sib.end())
            return nullptr;
        switch (relation)
        {
        case GW_HWNDFIRST:
            return sib.front();
        case GW_HWNDLAST:
            return sib.back();
        case GW_HWNDNEXT:
            return it + 1 == sib.end() ? nullptr : *(it + 1);
        case GW_HWNDPREV:
            return it == sib.begin() ? nullptr : *(it - 1);
        default:
            return nullptr;
        }
    }

    HWND GetDlgItem(HWND dialog, int id) override
    {
        HWND__* r = Rec(dialog);
        if (!r)
            return nullptr;
        for (HWND c : r->children)
            if (HWND__* cr = Rec(c); cr && cr->wnd && cr->wnd->State()->id == id)
                return c;
        return nullptr;
    }

    BOOL Destroy(HWND window) override
    {
        HWND__* r = Rec(window);
        if (!r)
            return FALSE;
        if (r->wnd)
            return r->wnd->DestroyWindow();
        return DestroyHwnd(window);
    }

    BOOL Enable(HWND window, BOOL enable) override
    {
        WndState* s = StateOf(window);
        if (!s)
            return FALSE;
        BOOL wasDisabled = !s->Enabled();
        if (enable)
            s->style &= ~WS_DISABLED;
        else
            s->style |= WS_DISABLED;
        if (wasDisabled == !enable)
            return wasDisabled;
        // A window that loses its input loses the focus first (and Qt does not pass it on).
        if (!enable && FocusWindow() == window)
            ::SetFocus(nullptr);
        ApplyEnabled(window);
        SendMessageA(window, WM_ENABLE, enable, 0);
        return wasDisabled;
    }

    BOOL Show(HWND window, int command) override
    {
        HWND__* r = Rec(window);
        WndState* s = StateOf(window);
        if (!r || !s)
            return FALSE;
        BOOL was = s->Visible();
        QWidget* w = r->widget;
        if (command == SW_HIDE)
        {
            if (!was)
                return FALSE;
            s->style &= ~WS_VISIBLE;
            if (w)
                w->hide();
            if (FocusWindow() && (FocusWindow() == window || ::IsChild(window, FocusWindow())))
                FocusWindow() = nullptr;
            SendMessageA(window, WM_SHOWWINDOW, FALSE, 0);
            return TRUE;
        }
        s->style |= WS_VISIBLE;
        if (command == SW_SHOWMINIMIZED || command == SW_MINIMIZE || command == SW_SHOWMINNOACTIVE)
            s->style = (s->style | WS_MINIMIZE) & ~WS_MAXIMIZE;
        else if (command == SW_SHOWMAXIMIZED)
            s->style = (s->style | WS_MAXIMIZE) & ~WS_MINIMIZE;
        else if (command == SW_RESTORE || command == SW_SHOWNORMAL)
            s->style &= ~(WS_MAXIMIZE | WS_MINIMIZE);
        if (!r->parent)
            r->placement.showCmd = static_cast<UINT>(
                command == SW_SHOW || command == SW_SHOWNA ? r->placement.showCmd : command);
        if (!was)
            SendMessageA(window, WM_SHOWWINDOW, TRUE, 0);
        if (!IsLive(window) || !w)
            return was;
        if (r->parent)
            w->show();
        else
        {
            if (s->style & WS_MAXIMIZE)
                w->showMaximized();
            else if (s->style & WS_MINIMIZE)
                w->showMinimized();
            else
                w->showNormal();
            if (!r->shown)
            {
                // A first window never opens larger than the free area of its screen.
                r->shown = true;
                r->fitPending = !(s->style & (WS_MAXIMIZE | WS_MINIMIZE));
                FitIntoScreen(window);
            }
            const bool activate =
                command != SW_SHOWNA && command != SW_SHOWNOACTIVATE && command != SW_SHOWMINNOACTIVE;
            if (activate)
                SetForeground(window);
        }
        return was;
    }

    LONG_PTR GetLong(HWND window, int index) override
    {
        WndState* s = StateOf(window);
        if (!s)
            return 0;
        switch (index)
        {
        case GWL_STYLE:
            return static_cast<LONG_PTR>(s->style);
        case GWL_EXSTYLE:
            return static_cast<LONG_PTR>(s->exStyle);
        case GWL_ID:
            return s->id;
        case GWLP_USERDATA:
            return s->userData;
        default:
            return 0;
        }
    }

    LONG_PTR SetLong(HWND window, int index, LONG_PTR value) override
    {
        WndState* s = StateOf(window);
        if (!s)
            return 0;
        LONG_PTR old = GetLong(window, index);
        switch (index)
        {
        case GWL_STYLE:
        {
            DWORD keep = s->style & WS_VISIBLE;
            s->style = (static_cast<DWORD>(value) & ~WS_VISIBLE) | keep;
            s->Mirror(window);
            ApplyEnabled(window);
            break;
        }
        case GWL_EXSTYLE:
            s->exStyle = static_cast<DWORD>(value);
            break;
        case GWL_ID:
            s->id = static_cast<int>(value);
            break;
        case GWLP_USERDATA:
            s->userData = value;
            break;
        default:
            break;
        }
        return old;
    }

    BOOL SetProp(HWND window, LPCSTR name, HANDLE data) override
    {
        WndState* s = StateOf(window);
        if (!s)
            return FALSE;
        s->props[CString(name).MakeUpper().Bytes()] = data;
        return TRUE;
    }

    HANDLE GetProp(HWND window, LPCSTR name, bool remove) override
    {
        WndState* s = StateOf(window);
        if (!s)
            return nullptr;
        auto it = s->props.find(CString(name).MakeUpper().Bytes());
        if (it == s->props.end())
            return nullptr;
        HANDLE h = it->second;
        if (remove)
            s->props.erase(it);
        return h;
    }

    BOOL GetWindowRect(HWND window, LPRECT rect) override
    {
        HWND__* r = Rec(window);
        WndState* s = StateOf(window);
        if (!r || !s)
            return FALSE;
        *rect = s->rect;
        if (r->parent)
        {
            POINT o{0, 0};
            ClientOrigin(r->parent, &o);
            OffsetRect(rect, o.x, o.y);
        }
        return TRUE;
    }

    BOOL GetClientRect(HWND window, LPRECT rect) override
    {
        HWND__* r = Rec(window);
        WndState* s = StateOf(window);
        if (!r || !s)
            return FALSE;
        if (r->client && r->client != r->widget)
            *rect = RECT{0, 0, r->client->width(), r->client->height()};
        else
            *rect = RECT{0, 0, s->rect.right - s->rect.left, s->rect.bottom - s->rect.top};
        return TRUE;
    }

    BOOL SetPos(HWND window, HWND insertAfter, int x, int y, int cx, int cy, UINT flags) override
    {
        HWND__* r = Rec(window);
        WndState* s = StateOf(window);
        if (!r || !s)
            return FALSE;
        RECT old = s->rect;
        RECT now = old;
        if (!(flags & SWP_NOMOVE))
            OffsetRect(&now, x - old.left, y - old.top);
        if (!(flags & SWP_NOSIZE))
        {
            now.right = now.left + std::max(0, cx);
            now.bottom = now.top + std::max(0, cy);
        }
        s->rect = now;
        ApplyGeometry(window);
        if (!(flags & SWP_NOZORDER) && r->widget)
        {
            if (insertAfter == HWND_TOP || insertAfter == HWND_TOPMOST)
                r->widget->raise();
            else if (insertAfter == HWND_BOTTOM)
                r->widget->lower();
            else if (QWidget* a = WidgetOf(insertAfter))
                r->widget->stackUnder(a);
        }
        if (flags & SWP_SHOWWINDOW)
            Show(window, (flags & SWP_NOACTIVATE) ? SW_SHOWNA : SW_SHOW);
        if (flags & SWP_HIDEWINDOW)
            Show(window, SW_HIDE);
        const bool sized = (now.right - now.left) != (old.right - old.left) ||
                           (now.bottom - now.top) != (old.bottom - old.top);
        const bool moved = now.left != old.left || now.top != old.top;
        if (sized && IsLive(window))
        {
            RECT client{};
            GetClientRect(window, &client);
            SendMessageA(window, WM_SIZE, SIZE_RESTORED, MAKELONG(client.right, client.bottom));
        }
        if (moved && IsLive(window))
            SendMessageA(window, WM_MOVE, 0,
                         MAKELONG(static_cast<WORD>(now.left), static_cast<WORD>(now.top)));
        return TRUE;
    }

    BOOL ClientOrigin(HWND window, POINT* origin) override
    {
        HWND__* r = Rec(window);
        WndState* s = StateOf(window);
        if (!r || !s)
            return FALSE;
        if (!r->parent)
        {
            *origin = POINT{s->rect.left, s->rect.top};
            if (r->widget)
            {
                // The rectangle's place is the frame's; the inside begins past the frame and the caption.
                const QPoint inside = r->widget->geometry().topLeft() - r->widget->pos();
                origin->x += inside.x();
                origin->y += inside.y();
            }
            if (r->client && r->client != r->widget && r->widget)
            {
                QPoint p = r->client->mapTo(r->widget, QPoint(0, 0));
                origin->x += p.x();
                origin->y += p.y();
            }
            return TRUE;
        }
        POINT parent{0, 0};
        ClientOrigin(r->parent, &parent);
        origin->x = parent.x + s->rect.left;
        origin->y = parent.y + s->rect.top;
        if (r->client && r->client != r->widget && r->widget)
        {
            QPoint p = r->client->mapTo(r->widget, QPoint(0, 0));
            origin->x += p.x();
            origin->y += p.y();
        }
        return TRUE;
    }

    BOOL GetPlacement(HWND window, WINDOWPLACEMENT* placement) override
    {
        HWND__* r = Rec(window);
        WndState* s = StateOf(window);
        if (!r || !s)
            return FALSE;
        placement->length = sizeof(WINDOWPLACEMENT);
        placement->flags = 0;
        placement->ptMinPosition = POINT{-1, -1};
        placement->ptMaxPosition = POINT{-1, -1};
        if (s->style & WS_MINIMIZE)
            placement->showCmd = SW_SHOWMINIMIZED;
        else if (s->style & WS_MAXIMIZE)
            placement->showCmd = SW_SHOWMAXIMIZED;
        else
            placement->showCmd = s->Visible() ? SW_SHOWNORMAL : SW_HIDE;
        RECT normal = s->rect;
        if (!r->parent && r->widget && (s->style & (WS_MINIMIZE | WS_MAXIMIZE)))
        {
            QRect n = r->widget->normalGeometry();
            if (n.isValid())
                normal = ToRect(n);
        }
        placement->rcNormalPosition = normal;
        return TRUE;
    }

    BOOL SetPlacement(HWND window, const WINDOWPLACEMENT* placement) override
    {
        HWND__* r = Rec(window);
        WndState* s = StateOf(window);
        if (!r || !s)
            return FALSE;
        const RECT& n = placement->rcNormalPosition;
        SetPos(window, nullptr, n.left, n.top, n.right - n.left, n.bottom - n.top,
               SWP_NOZORDER | SWP_NOACTIVATE);
        if (placement->showCmd != SW_HIDE)
            Show(window, static_cast<int>(placement->showCmd));
        return TRUE;
    }

    BOOL Invalidate(HWND window, const RECT* rect, BOOL) override
    {
        QWidget* w = WidgetOf(window);
        if (!w)
            return FALSE;
        HWND__* r = Rec(window);
        QWidget* target = r->client ? r->client.data() : w;
        if (rect)
            target->update(QRect(rect->left, rect->top, rect->right - rect->left, rect->bottom - rect->top));
        else
            target->update();
        return TRUE;
    }

    BOOL Update(HWND window) override
    {
        QWidget* w = WidgetOf(window);
        if (!w)
            return FALSE;
        if (w->isVisible())
            w->repaint();
        return TRUE;
    }

    HWND SetFocus(HWND window) override
    {
        HWND old = FocusWindow();
        if (!window)
        {
            if (old && IsLive(old))
            {
                FocusWindow() = nullptr;
                if (QWidget* fw = QApplication::focusWidget(); fw && WindowOfWidget(fw) == old)
                    fw->clearFocus();
                if (IsLive(old))
                    SendMessageA(old, WM_KILLFOCUS, 0, 0);
            }
            return old;
        }
        HWND__* r = Rec(window);
        if (!r)
            return nullptr;
        if (window == old)
            return old;
        QWidget* w = r->widget;
        bool viaQt = false;
        if (w && w->isVisible())
        {
            QWidget* top = w->window();
            if (!top->isActiveWindow())
                QApplication::setActiveWindow(top);
            if (top->isActiveWindow())
            {
                QWidget* target = w->focusProxy() ? w->focusProxy() : w;
                if (target->focusPolicy() == Qt::NoFocus)
                    target->setFocusPolicy(Qt::ClickFocus);
                target->setFocus(Qt::OtherFocusReason);
                viaQt = FocusWindow() == window;
            }
        }
        if (!viaQt && IsLive(window))
        {
            // A window that Qt does not give the focus to (hidden, or inactive) still gets the messages.
            FocusWindow() = window;
            NoteFocus(window);
            if (IsLive(old))
                SendMessageA(old, WM_KILLFOCUS, reinterpret_cast<WPARAM>(window), 0);
            if (IsLive(window) && FocusWindow() == window)
                SendMessageA(window, WM_SETFOCUS, reinterpret_cast<WPARAM>(old), 0);
        }
        return old;
    }

    HWND GetFocus() override
    {
        if (FocusWindow() && !IsLive(FocusWindow()))
            FocusWindow() = nullptr;
        return FocusWindow();
    }

    HWND GetActiveWindow() override
    {
        QWidget* w = QApplication::activeWindow();
        return w ? WindowOfWidget(w) : nullptr;
    }

    BOOL SetForeground(HWND window) override
    {
        QWidget* w = WidgetOf(window);
        if (!w || !w->isVisible())
            return FALSE;
        QWidget* top = w->window();
        if (QGuiApplication::platformName() != QLatin1String("offscreen"))
            top->raise();
        top->activateWindow();
        QApplication::setActiveWindow(top);
        return TRUE;
    }

    SHORT KeyState(int key) override
    {
        Qt::KeyboardModifiers m = ModifierState();
        bool down = false;
        switch (key)
        {
        case VK_CONTROL:
            down = m & Qt::ControlModifier;
            break;
        case VK_SHIFT:
            down = m & Qt::ShiftModifier;
            break;
        case VK_MENU:
            down = m & Qt::AltModifier;
            break;
        case VK_LBUTTON:
            down = QCoreApplication::instance() && (QGuiApplication::mouseButtons() & Qt::LeftButton);
            break;
        case VK_RBUTTON:
            down = QCoreApplication::instance() && (QGuiApplication::mouseButtons() & Qt::RightButton);
            break;
        default:
            break;
        }
        return down ? static_cast<SHORT>(0x8000) : 0;
    }

    BOOL CursorPos(POINT* point) override
    {
        QPoint p = QCoreApplication::instance() ? QCursor::pos() : QPoint();
        *point = POINT{p.x(), p.y()};
        return TRUE;
    }

    void Beep(UINT) override
    {
        ++BeepCounter();
        if (QCoreApplication::instance())
            QApplication::beep();
    }

    int SystemMetrics(int index) override
    {
        EnsureApplication();
        QScreen* primary = QGuiApplication::primaryScreen();
        QRect p = primary ? primary->geometry() : QRect(0, 0, 1024, 768);
        QRect virt = primary ? primary->virtualGeometry() : p;
        switch (index)
        {
        case SM_CXSCREEN:
            return p.width();
        case SM_CYSCREEN:
            return p.height();
        case SM_XVIRTUALSCREEN:
            return virt.x();
        case SM_YVIRTUALSCREEN:
            return virt.y();
        case SM_CXVIRTUALSCREEN:
            return virt.width();
        case SM_CYVIRTUALSCREEN:
            return virt.height();
        case SM_CMONITORS:
            return static_cast<int>(QGuiApplication::screens().size());
        case SM_CXVSCROLL:
        case SM_CYHSCROLL:
            return 17;
        case SM_CYCAPTION:
            return 23;
        case SM_CXBORDER:
        case SM_CYBORDER:
            return 1;
        case SM_CXDLGFRAME:
        case SM_CYDLGFRAME:
            return 3;
        case SM_CXICON:
        case SM_CYICON:
            return 32;
        case SM_CXSMICON:
        case SM_CYSMICON:
            return 16;
        case SM_CYMENU:
            return 20;
        case SM_CXFULLSCREEN:
            return primary ? primary->availableGeometry().width() : p.width();
        case SM_CYFULLSCREEN:
            return primary ? primary->availableGeometry().height() : p.height();
        default:
            return 0;
        }
    }

    HMONITOR MonitorFromRect(const RECT* rect, DWORD flags) override
    {
        EnsureApplication();
        const auto screens = QGuiApplication::screens();
        if (screens.isEmpty())
            return nullptr;
        QRect q(rect->left, rect->top, std::max<LONG>(1, rect->right - rect->left),
                std::max<LONG>(1, rect->bottom - rect->top));
        int best = -1;
        long long bestArea = 0;
        for (int i = 0; i < screens.size(); ++i)
        {
            QRect inter = screens[i]->geometry().intersected(q);
            long long area = inter.isEmpty() ? 0 : static_cast<long long>(inter.width()) * inter.height();
            if (area > bestArea)
            {
                bestArea = area;
                best = i;
            }
        }
        if (best < 0)
        {
            if (flags == MONITOR_DEFAULTTONULL)
                return nullptr;
            if (flags == MONITOR_DEFAULTTOPRIMARY)
                best = static_cast<int>(screens.indexOf(QGuiApplication::primaryScreen()));
            else
            {
                // The nearest screen by the distance of the rectangle's centre.
                QPoint c = q.center();
                long long bestDist = -1;
                for (int i = 0; i < screens.size(); ++i)
                {
                    QRect g = screens[i]->geometry();
                    long long dx = std::max({0, g.left() - c.x(), c.x() - g.right()});
                    long long dy = std::max({0, g.top() - c.y(), c.y() - g.bottom()});
                    long long d = dx * dx + dy * dy;
                    if (bestDist < 0 || d < bestDist)
                    {
                        bestDist = d;
                        best = i;
                    }
                }
            }
        }
        return reinterpret_cast<HMONITOR>(static_cast<ULONG_PTR>(best + 1));
    }

    std::vector<HMONITOR> Monitors() override
    {
        EnsureApplication();
        std::vector<HMONITOR> all;
        for (qsizetype i = 0; i < QGuiApplication::screens().size(); ++i)
            all.push_back(reinterpret_cast<HMONITOR>(static_cast<ULONG_PTR>(i + 1)));
        return all;
    }

    BOOL MonitorInfo(HMONITOR monitor, MONITORINFO* info) override
    {
        QScreen* s = ScreenOf(monitor);
        if (!s)
            return FALSE;
        info->rcMonitor = ToRect(s->geometry());
        info->rcWork = ToRect(s->availableGeometry());
        info->dwFlags = s == QGuiApplication::primaryScreen() ? MONITORINFOF_PRIMARY : 0;
        return TRUE;
    }

    DWORD SysColor(int index) override
    {
        EnsureApplication();
        QPalette p = QApplication::palette();
        switch (index)
        {
        case COLOR_WINDOW:
            return FromQColor(p.color(QPalette::Base));
        case COLOR_WINDOWTEXT:
        case COLOR_BTNTEXT:
            return FromQColor(p.color(QPalette::WindowText));
        case COLOR_HIGHLIGHT:
            return FromQColor(p.color(QPalette::Highlight));
        case COLOR_HIGHLIGHTTEXT:
            return FromQColor(p.color(QPalette::HighlightedText));
        case COLOR_GRAYTEXT:
            return FromQColor(p.color(QPalette::Disabled, QPalette::WindowText));
        case COLOR_BTNSHADOW:
            return FromQColor(p.color(QPalette::Dark));
        case COLOR_BTNHIGHLIGHT:
            return FromQColor(p.color(QPalette::Light));
        case COLOR_3DDKSHADOW:
            return FromQColor(p.color(QPalette::Shadow));
        case COLOR_3DLIGHT:
            return FromQColor(p.color(QPalette::Midlight));
        case COLOR_BTNFACE:
        case COLOR_MENU:
        default:
            return FromQColor(p.color(QPalette::Window));
        }
    }
};

QtWindowSystem g_system;

struct InstallSystem
{
    InstallSystem() { win32::SetWindowSystem(&g_system); }
    ~InstallSystem()
    {
        if (win32::GetWindowSystem() == &g_system)
            win32::SetWindowSystem(nullptr);
    }
} g_install;
} // namespace
