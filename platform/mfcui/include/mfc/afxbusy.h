// Work of the program that lets the window's events in while it runs, without a dialog of its own (a print
// pumps them once a sheet): nothing it uses may go under it. While such work runs the main window takes no
// input, as while a dialog of it is open, and a close of the main window (its close box, File > Exit, a
// signal that ends the run) does not destroy it: the work is asked to end (EndAsked), and once the last work
// has ended the main window is closed as File > Exit closes it.
#pragma once

namespace afx
{
class BusyWork
{
public:
    BusyWork();
    ~BusyWork();
    BusyWork(const BusyWork&) = delete;
    BusyWork& operator=(const BusyWork&) = delete;

    // Whether such work runs now.
    static bool Running();
    // Whether the main window waits to close: the work ends as soon as it can, and leaves nothing half
    // made.
    static bool EndAsked();
    // The main window is to close while work runs: the work is asked to end, and the window closes after.
    static void CloseWhenDone();
    // Whether the main window is free for what waits for it (a project handed over by a second start): it
    // takes input, no such work runs, and no dialog, question, menu or other loop runs above the window's
    // own loop.
    static bool WindowFree();
    // The loop that runs the main window begins (CWinThread::Run): loops above it are nested.
    static void WindowLoopBegins();
};
} // namespace afx
