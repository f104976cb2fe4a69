// The signals that end a window's run: read from a pipe that their handler writes into, in the loop.
#include <mfc/afxending.h>

#include <mfc/afxdocview.h>

#include <QCoreApplication>
#include <QSocketNotifier>
#include <QThread>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <iterator>
#include <memory>
#include <unistd.h>

namespace
{
constexpr int kEndingSignals[] = {SIGTERM, SIGHUP, SIGINT};
int g_endingPipe = -1;

void OnEndingSignal(int signal)
{
    const int saved = errno;
    const auto byte = static_cast<unsigned char>(signal);
    if (::write(g_endingPipe, &byte, 1) < 0)
    {
        // A full pipe already holds a signal that ends the run.
    }
    errno = saved;
}
} // namespace

namespace afx
{
struct EndingSignals::State
{
    int pipe[2] = {-1, -1};
    struct sigaction previous[std::size(kEndingSignals)]{};
    std::unique_ptr<QSocketNotifier> notifier;
    int loopLevel = 0; // of the loop that runs the window, one above where the object was made

    // A loop above the window's own runs a question or dialog: no user can be asked anything more now.
    bool Asking() const { return QThread::currentThread()->loopLevel() > loopLevel; }

    void React()
    {
        CWinApp* app = AfxGetApp();
        CWnd* main = app != nullptr ? app->m_pMainWnd : nullptr;
        if (main != nullptr && main->GetSafeHwnd() != nullptr && !Asking())
        {
            main->SendMessage(WM_COMMAND, ID_APP_EXIT, 0);
            return;
        }
        std::exit(app != nullptr ? app->ExitInstance() : 0);
    }
};

EndingSignals::EndingSignals() : m_state(std::make_unique<State>())
{
    State& s = *m_state;
    if (g_endingPipe >= 0 || ::pipe2(s.pipe, O_CLOEXEC | O_NONBLOCK) != 0)
        return;
    s.loopLevel = QThread::currentThread()->loopLevel() + 1;
    g_endingPipe = s.pipe[1];
    struct sigaction caught
    {
    };
    caught.sa_handler = &OnEndingSignal;
    sigemptyset(&caught.sa_mask);
    caught.sa_flags = SA_RESTART;
    for (size_t i = 0; i < std::size(kEndingSignals); ++i)
        ::sigaction(kEndingSignals[i], &caught, &s.previous[i]);
    s.notifier = std::make_unique<QSocketNotifier>(s.pipe[0], QSocketNotifier::Read);
    QObject::connect(s.notifier.get(), &QSocketNotifier::activated,
                     [&s]
                     {
                         unsigned char pending[16];
                         while (::read(s.pipe[0], pending, sizeof pending) > 0)
                         {
                         }
                         // Out of the notifier's own call, so that a question it raises can take the next.
                         QMetaObject::invokeMethod(
                             s.notifier.get(), [&s] { s.React(); }, Qt::QueuedConnection);
                     });
}

EndingSignals::~EndingSignals()
{
    State& s = *m_state;
    if (s.pipe[0] < 0)
        return;
    for (size_t i = 0; i < std::size(kEndingSignals); ++i)
        ::sigaction(kEndingSignals[i], &s.previous[i], nullptr);
    g_endingPipe = -1;
    s.notifier.reset();
    ::close(s.pipe[0]);
    ::close(s.pipe[1]);
}
} // namespace afx
