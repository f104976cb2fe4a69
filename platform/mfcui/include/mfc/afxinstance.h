// Messages between instances of the program in place of WM_COPYDATA across processes: a window listens
// under a name on a local (Unix domain) socket of the user, in $XDG_RUNTIME_DIR; another process sends it a
// COPYDATASTRUCT, which arrives as WM_COPYDATA, and gets the window's answer back. The data is bounded
// (kMaxCopyData bytes); more is refused unread.
#pragma once

#include <mfc/afxwnd.h>

namespace afx
{
inline constexpr DWORD kMaxCopyData = 32 * 1024;

// The window receives what other processes of this user send under the name; FALSE when the name is
// taken by a running process.
BOOL ListenForCopyData(HWND window, LPCSTR name);
void StopListeningForCopyData(LPCSTR name);
// Sends the data to the process that listens under the name; TRUE once that process has answered, with
// its window's answer to WM_COPYDATA in result (nonzero: the window took the data; 0: it refused it, or
// there is no window), FALSE when no process listens or answers within the timeout (milliseconds) or the
// data is too long.
BOOL SendCopyDataToInstance(LPCSTR name, const COPYDATASTRUCT& data, LRESULT* result, int timeout = 5000);
} // namespace afx
