// Messages between instances of the program in place of WM_COPYDATA across processes: a window listens
// under a name on a local (Unix domain) socket of the user, in $XDG_RUNTIME_DIR; another process sends it a
// COPYDATASTRUCT, which arrives as WM_COPYDATA. The data is bounded (kMaxCopyData bytes); more is refused
// unread.
#pragma once

#include <mfc/afxwnd.h>

namespace afx
{
inline constexpr DWORD kMaxCopyData = 32 * 1024;

// The window receives what other processes of this user send under the name; FALSE when the name is
// taken by a running process.
BOOL ListenForCopyData(HWND window, LPCSTR name);
void StopListeningForCopyData(LPCSTR name);
// Sends the data to the process that listens under the name; TRUE (and 1 in result) once that process
// took it (its window gets WM_COPYDATA right after), FALSE when no process listens within the timeout
// (milliseconds) or the data is too long.
BOOL SendCopyDataToInstance(LPCSTR name, const COPYDATASTRUCT& data, LRESULT* result, int timeout = 5000);
} // namespace afx
