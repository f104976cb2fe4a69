// Messages between instances of the program in place of WM_COPYDATA across processes: a process listens
// under a name on a local (Unix domain) socket of the user, in its private folder; another process sends it
// a COPYDATASTRUCT and gets its answer back. A thread of the listener's own answers, at once, however long
// the window is busy. The data is bounded (kMaxCopyData bytes); more is refused unread.
#pragma once

#include <mfc/afxwnd.h>

#include <functional>

namespace afx
{
inline constexpr DWORD kMaxCopyData = 32 * 1024;

// The listener's answer to what it receives (nonzero: taken), as a window answers WM_COPYDATA. It runs on
// the listener's thread, not the window's: it touches no window, and hands the window's part of the work to
// RunInWindowThread.
using CopyDataAnswer = std::function<LRESULT(const COPYDATASTRUCT& data)>;

// Answers what other processes of this user send under the name; FALSE when the name is taken by a running
// process.
BOOL ListenForCopyData(LPCSTR name, CopyDataAnswer answer);
// Ends the listening, once an answer being given is given.
void StopListeningForCopyData(LPCSTR name);
// Runs the function in the window thread's event loop (from any thread), when it next serves its events.
void RunInWindowThread(std::function<void()> function);
// Sends the data to the process that listens under the name; TRUE once that process has answered, with
// its answer in result (nonzero: it took the data; 0: it refused it), FALSE when no process listens or
// answers within the timeout (milliseconds) or the data is too long.
BOOL SendCopyDataToInstance(LPCSTR name, const COPYDATASTRUCT& data, LRESULT* result, int timeout = 5000);
} // namespace afx
