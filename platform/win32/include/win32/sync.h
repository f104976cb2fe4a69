// Named semaphores as lock files held with flock in the program's private folder (<win32/privatefolder.h>),
// named by a hash of the Windows name; a lock file is opened only as a regular file, never through a link.
// The lock vanishes with the process. Without a private folder no named semaphore can be made
// (ERROR_PATH_NOT_FOUND; the folder's choice said why).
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
