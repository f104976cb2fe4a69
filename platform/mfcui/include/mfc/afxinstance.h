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
// The time a sender waits for the answer, all told (milliseconds); the listener gives a connection as long
// to bring its record, each connection on its own.
inline constexpr int kCopyDataAnswerTime = 5000;

// Sends the answer back: true when the sender has it, false when it no longer waits for it (it gave up or
// ended). Only the first call sends.
using CopyDataReply = std::function<bool(LRESULT answer)>;
// The listener's decision on what it receives, as a window answers WM_COPYDATA: it answers through reply
// (nonzero: taken), and drops again what it took when reply says that the sender does not have the answer;
// what it does not answer is answered 0. It runs on the listener's thread, not the window's: it touches no
// window, and hands the window's part of the work to RunInWindowThread.
using CopyDataAnswer = std::function<void(const COPYDATASTRUCT& data, const CopyDataReply& reply)>;

// Answers what other processes of this user send under the name; FALSE when the name is taken by a running
// process (also one that does not serve it now).
BOOL ListenForCopyData(LPCSTR name, CopyDataAnswer answer);
// Ends the listening, once an answer being given is given.
void StopListeningForCopyData(LPCSTR name);
// Runs the function in the window thread's event loop (from any thread), when it next serves its events.
void RunInWindowThread(std::function<void()> function);
// Sends the data to the process that listens under the name; TRUE once that process has answered, with
// its answer in result (nonzero: it took the data; 0: it refused it), FALSE when no process listens or
// none answers within the timeout (milliseconds, the connection included), or the data is too long. An
// answer that comes after the timeout is not taken: the listener learns that this sender did not get it.
BOOL SendCopyDataToInstance(LPCSTR name, const COPYDATASTRUCT& data, LRESULT* result,
                            int timeout = kCopyDataAnswerTime);
} // namespace afx
