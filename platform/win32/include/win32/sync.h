// Named semaphores as lock files held with flock, under $XDG_RUNTIME_DIR (or the temporary folder, when
// it is not set or cannot be used) in "krvlb-locks", named by a hash of the Windows name. The lock vanishes
// with the process.
//
// A semaphore exists while some handle of it is open in any process: CreateSemaphoreA sets
// ERROR_ALREADY_EXISTS then. Counting is binary: a wait takes the one unit, ReleaseSemaphore gives it
// back. Within one process, handles of one name share the state as kernel objects do.
#pragma once

#include <string>
#include <win32/types.h>

#define WAIT_OBJECT_0 0x00000000u
#define WAIT_ABANDONED 0x00000080u
#define WAIT_FAILED 0xFFFFFFFFu
#define INFINITE 0xFFFFFFFFu
#define SEMAPHORE_ALL_ACCESS 0x1F0003u
#define SYNCHRONIZE 0x00100000u
#define SEMAPHORE_MODIFY_STATE 0x0002u

struct SECURITY_ATTRIBUTES;
HANDLE CreateSemaphoreA(SECURITY_ATTRIBUTES* security, LONG initialCount, LONG maximumCount, LPCSTR name);
HANDLE OpenSemaphoreA(DWORD access, BOOL inherit, LPCSTR name);
BOOL ReleaseSemaphore(HANDLE semaphore, LONG releaseCount, LPLONG previousCount);
DWORD WaitForSingleObject(HANDLE object, DWORD milliseconds);

namespace win32
{
// The user's runtime folder ($XDG_RUNTIME_DIR), or empty when it is not set or cannot be used (not a
// folder, another user's, open to others' writes, not writable): then the first call of the run says why
// (MessageBoxA), and the program's locks and sockets go where they go when it is not set.
std::string RuntimeFolder();
// Folder that holds the lock files.
std::string LockFolder();
} // namespace win32
