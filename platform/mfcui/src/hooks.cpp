// Mouse hooks: an application-wide event filter shows every button press to the hook procedures before the
// window it is meant for gets it.
#include "classes.h"

#include <mfc/afxwinclass.h>

#include <QApplication>
#include <QMouseEvent>

#include <algorithm>
#include <vector>

struct HHOOK__
{
    HOOKPROC proc;
};

namespace afx
{
namespace
{
// Installed hooks, the last installed first.
std::vector<HHOOK__*>& Hooks()
{
    static std::vector<HHOOK__*> hooks;
    return hooks;
}

// The hook that runs (its place in the list), for CallNextHookEx.
size_t g_running = 0;

LRESULT CallHook(size_t index, int code, WPARAM wParam, LPARAM lParam)
{
    if (index >= Hooks().size())
        return 0;
    const size_t outer = g_running;
    g_running = index;
    const LRESULT result = Hooks()[index]->proc(code, wParam, lParam);
    g_running = outer;
    return result;
}

class HookFilter : public QObject
{
public:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::MouseButtonRelease)
            m_last = nullptr;
        if (event->type() != QEvent::MouseButtonPress || Hooks().empty() || event == m_last)
            return false;
        auto* e = static_cast<QMouseEvent*>(event);
        if (e->button() != Qt::LeftButton && e->button() != Qt::RightButton)
            return false;
        auto* widget = qobject_cast<QWidget*>(watched);
        HWND hwnd = widget ? WindowOfWidget(widget) : nullptr;
        if (!hwnd)
            return false;
        // The same press may be shown again to the widget's parents (until its release): the hooks see it
        // once.
        m_last = event;
        const QPoint g = e->globalPosition().toPoint();
        MOUSEHOOKSTRUCT data{};
        data.pt = POINT{g.x(), g.y()};
        data.hwnd = hwnd;
        data.wHitTestCode = HTCLIENT;
        const UINT message = e->button() == Qt::LeftButton ? WM_LBUTTONDOWN : WM_RBUTTONDOWN;
        return CallHook(0, HC_ACTION, message, reinterpret_cast<LPARAM>(&data)) != 0;
    }

private:
    const QEvent* m_last = nullptr;
};

void EnsureFilter()
{
    static HookFilter* filter = nullptr;
    EnsureApplication();
    if (!filter)
    {
        filter = new HookFilter;
        qApp->installEventFilter(filter);
    }
}
} // namespace
} // namespace afx

using namespace afx;

HHOOK SetWindowsHookExA(int kind, HOOKPROC proc, HINSTANCE, DWORD)
{
    if (kind != WH_MOUSE || !proc)
        return nullptr;
    EnsureFilter();
    auto* hook = new HHOOK__{proc};
    Hooks().insert(Hooks().begin(), hook);
    return hook;
}

BOOL UnhookWindowsHookEx(HHOOK hook)
{
    auto it = std::find(Hooks().begin(), Hooks().end(), hook);
    if (it == Hooks().end())
        return FALSE;
    Hooks().erase(it);
    delete hook;
    return TRUE;
}

LRESULT CallNextHookEx(HHOOK hook, int code, WPARAM wParam, LPARAM lParam)
{
    // As on Windows NT the handle need not be given: the hook after the one that runs is called.
    auto it = std::find(Hooks().begin(), Hooks().end(), hook);
    const size_t index = it != Hooks().end() ? static_cast<size_t>(it - Hooks().begin()) : g_running;
    return CallHook(index + 1, code, wParam, lParam);
}
