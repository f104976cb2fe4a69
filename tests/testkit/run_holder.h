// Another run of the program that holds what it made (a work folder, a temporary file) until it ends: a
// child process that holds the path with win32::RunHold. Its process number says nothing of it: a test
// names a folder by another number (one no process has, as a run of another PID namespace looks) or gives
// this number to a folder it does not hold (a living process that took an ended run's number).
#pragma once

#include <win32/runhold.h>

#include <csignal>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace testkit
{
class RunHolder
{
public:
    // Holds native when it is given (empty: holds nothing, a living process only).
    explicit RunHolder(const std::string& native = {})
    {
        int ready[2];
        if (::pipe(ready) != 0)
            return;
        m_pid = ::fork();
        if (m_pid == 0)
        {
            ::close(ready[0]);
            win32::RunHold hold;
            const char held = native.empty() || hold.Hold(native) ? 'y' : 'n';
            if (::write(ready[1], &held, 1) == 1)
                for (;;)
                    ::pause(); // until it is killed
            ::_exit(0);
        }
        ::close(ready[1]);
        char held = 'n';
        m_ready = m_pid > 0 && ::read(ready[0], &held, 1) == 1 && held == 'y';
        ::close(ready[0]);
    }
    ~RunHolder() { Kill(); }
    RunHolder(const RunHolder&) = delete;
    RunHolder& operator=(const RunHolder&) = delete;

    // Whether it runs and holds what it was given.
    bool Ready() const { return m_ready; }
    pid_t Pid() const { return m_pid; }
    // Ends it as a crash does (SIGKILL): nothing of its own clean-up runs.
    void Kill()
    {
        if (m_pid <= 0)
            return;
        ::kill(m_pid, SIGKILL);
        ::waitpid(m_pid, nullptr, 0);
        m_pid = -1;
    }

private:
    pid_t m_pid = -1;
    bool m_ready = false;
};

// A process number that no process has now: that of a child that has ended.
inline pid_t EndedProcessNumber()
{
    const pid_t child = ::fork();
    if (child == 0)
        ::_exit(0);
    ::waitpid(child, nullptr, 0);
    return child;
}
} // namespace testkit
