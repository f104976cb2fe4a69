// The signals that end a window's run from outside: SIGTERM (kill, the end of a session), SIGHUP (its
// terminal or session gone) and SIGINT (Ctrl+C in its terminal). While the object lives, such a signal
// does what File > Exit does (the main window is closed, and a changed project is asked about); where no
// user can answer, because a question or dialog is open (also the one the first signal raised), the run
// ends as a session ends on Windows: no question, nothing saved, ExitInstance, and the process ends with
// its result. The window's message loop (CWinThread::Run) holds one.
#pragma once

#include <memory>

namespace afx
{
class EndingSignals
{
public:
    EndingSignals();
    ~EndingSignals();
    EndingSignals(const EndingSignals&) = delete;
    EndingSignals& operator=(const EndingSignals&) = delete;

private:
    struct State;
    std::unique_ptr<State> m_state;
};
} // namespace afx
