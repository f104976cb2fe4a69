// Work that lets the window's events in: the main window takes no input meanwhile, and waits to close.
#include <mfc/afxbusy.h>

#include <mfc/afxwin.h>

#include <QThread>

#include <utility>

namespace
{
int g_running = 0;
bool g_closeAsked = false;
// What the outermost work changed, to be put back when it ends: the main window it disabled, the focus.
HWND g_disabled = nullptr;
HWND g_focus = nullptr;
// The level of the loop that runs the main window (0 where no loop runs it, as in tests).
int g_windowLoop = 0;
} // namespace

namespace afx
{
BusyWork::BusyWork()
{
    if (g_running++ > 0)
        return;
    CWnd* main = AfxGetMainWnd();
    const HWND window = main != nullptr ? main->GetSafeHwnd() : nullptr;
    if (window != nullptr && ::IsWindowEnabled(window))
    {
        g_focus = ::GetFocus();
        ::EnableWindow(window, FALSE);
        g_disabled = window;
    }
}

BusyWork::~BusyWork()
{
    if (--g_running > 0)
        return;
    if (const HWND window = std::exchange(g_disabled, nullptr); window != nullptr && ::IsWindow(window))
    {
        ::EnableWindow(window, TRUE);
        if (const HWND focus = std::exchange(g_focus, nullptr); focus != nullptr && ::IsWindow(focus))
            ::SetFocus(focus);
    }
    // The close that waited: from the window's own loop, once the command that ran the work has returned.
    if (std::exchange(g_closeAsked, false))
        if (CWnd* main = AfxGetMainWnd(); main != nullptr && main->GetSafeHwnd() != nullptr)
            main->PostMessage(WM_CLOSE);
}

bool BusyWork::Running()
{
    return g_running > 0;
}

bool BusyWork::EndAsked()
{
    return g_running > 0 && g_closeAsked;
}

void BusyWork::CloseWhenDone()
{
    if (g_running > 0)
        g_closeAsked = true;
}

bool BusyWork::WindowFree()
{
    CWnd* main = AfxGetMainWnd();
    return g_running == 0 && main != nullptr && main->GetSafeHwnd() != nullptr && main->IsWindowEnabled() &&
           QThread::currentThread()->loopLevel() <= g_windowLoop;
}

void BusyWork::WindowLoopBegins()
{
    g_windowLoop = QThread::currentThread()->loopLevel() + 1;
}
} // namespace afx
