// Named semaphores across processes and waiting on them.
#include "internal.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <win32/errors.h>
#include <win32/files.h>
#include <win32/msgbox.h>
#include <win32/paths.h>
#include <win32/privatefolder.h>
#include <win32/sync.h>

namespace
{
// One named semaphore as seen by this process; shared by all its handles.
struct SemaphoreState
{
    std::string name;
    int existFd = -1; // held shared while a handle is open: the semaphore exists
    int waitFd = -1;  // held exclusive while the unit is taken
    bool taken = false;
    ~SemaphoreState()
    {
        if (waitFd >= 0)
            ::close(waitFd);
        if (existFd >= 0)
            ::close(existFd);
    }
};

struct SemaphoreObject : win32::detail::KernelObject
{
    std::shared_ptr<SemaphoreState> state;
};

std::mutex g_syncMutex;
std::map<std::string, std::weak_ptr<SemaphoreState>> g_named;

std::string HashName(const std::string& name)
{
    std::uint64_t h = 1469598103934665603ULL;
    for (unsigned char c : name)
    {
        h ^= c;
        h *= 1099511628211ULL;
    }
    char buf[17];
    std::snprintf(buf, sizeof buf, "%016llx", static_cast<unsigned long long>(h));
    return buf;
}

// A lock file: a regular file opened without following a link, or -1 (errno set).
int OpenLockFile(const std::string& path, int flags)
{
    const int fd = ::open(path.c_str(), flags, 0600);
    struct stat st
    {
    };
    if (fd >= 0 && (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)))
    {
        ::close(fd);
        errno = EINVAL;
        return -1;
    }
    return fd;
}

// A lock file that cannot be made (a full disk, no free inode, a quota): said once a run, with the
// system's reason, since what needs the lock does without it.
void SayLockNotMade(const std::string& path, int error)
{
    static std::once_flag said;
    std::call_once(said,
                   [&]
                   {
                       const std::string text = "The program cannot make its lock '" +
                                                win32::DisplayPath(win32::InsidePath(path)) +
                                                "': " + std::strerror(error) + ".";
                       MessageBoxA(nullptr, text.c_str(), "Warning", MB_OK | MB_ICONEXCLAMATION);
                   });
}

bool TryTake(SemaphoreState& s)
{
    if (s.taken)
        return false;
    if (s.waitFd >= 0 && flock(s.waitFd, LOCK_EX | LOCK_NB) != 0)
        return false;
    s.taken = true;
    return true;
}

// The state of a named semaphore; its lock files are in folder (found before the lock is taken: finding it
// may say why the runtime folder is not used).
std::shared_ptr<SemaphoreState> OpenState(const std::string& name, bool create, bool& existed,
                                          const std::string& folder)
{
    auto it = g_named.find(name);
    if (it != g_named.end())
        if (auto s = it->second.lock())
        {
            existed = true;
            return s;
        }
    if (folder.empty())
    {
        SetLastError(ERROR_PATH_NOT_FOUND); // no folder of the user's own: said where it was looked for
        return nullptr;
    }
    std::string base = folder + "/" + HashName(name);
    auto s = std::make_shared<SemaphoreState>();
    s->name = name;
    // Never through a link, never another kind of file: the lock is a file of the user's own folder.
    int flags = O_RDWR | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK | (create ? O_CREAT : 0);
    s->existFd = OpenLockFile(base + ".lock", flags);
    if (s->existFd < 0)
    {
        const int error = errno;
        if (create)
            SayLockNotMade(base + ".lock", error);
        SetLastError(error == ENOENT && !create ? ERROR_FILE_NOT_FOUND : win32::ErrorFromErrno(error));
        return nullptr;
    }
    if (flock(s->existFd, LOCK_EX | LOCK_NB) == 0)
    {
        existed = false;
        flock(s->existFd, LOCK_SH);
    }
    else
    {
        existed = true;
        flock(s->existFd, LOCK_SH);
    }
    if (!create && !existed)
    {
        SetLastError(ERROR_FILE_NOT_FOUND);
        return nullptr; // nobody holds it: it does not exist
    }
    s->waitFd = OpenLockFile(base + ".wait", O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
    if (s->waitFd < 0)
    {
        const int error = errno;
        SayLockNotMade(base + ".wait", error);
        SetLastError(win32::ErrorFromErrno(error));
        return nullptr;
    }
    g_named[name] = s;
    return s;
}
} // namespace

HANDLE CreateSemaphoreA(SECURITY_ATTRIBUTES*, LONG initialCount, LONG maximumCount, LPCSTR name)
{
    if (maximumCount <= 0 || initialCount < 0 || initialCount > maximumCount)
    {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    const std::string folder = name == nullptr || *name == 0 ? std::string() : win32::PrivateFolder();
    std::lock_guard lock(g_syncMutex);
    std::shared_ptr<SemaphoreState> state;
    bool existed = false;
    if (name == nullptr || *name == 0)
        state = std::make_shared<SemaphoreState>();
    else
    {
        state = OpenState(name, true, existed, folder);
        if (!state)
            return nullptr;
    }
    if (!existed && initialCount == 0)
        TryTake(*state);
    auto obj = std::make_unique<SemaphoreObject>();
    obj->state = std::move(state);
    HANDLE h = win32::detail::RegisterHandle(std::move(obj));
    SetLastError(existed ? ERROR_ALREADY_EXISTS : ERROR_SUCCESS);
    return h;
}

HANDLE OpenSemaphoreA(DWORD, BOOL, LPCSTR name)
{
    if (name == nullptr || *name == 0)
    {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    const std::string folder = win32::PrivateFolder();
    std::lock_guard lock(g_syncMutex);
    bool existed = false;
    auto state = OpenState(name, false, existed, folder);
    if (!state)
        return nullptr;
    auto obj = std::make_unique<SemaphoreObject>();
    obj->state = std::move(state);
    SetLastError(ERROR_SUCCESS);
    return win32::detail::RegisterHandle(std::move(obj));
}

BOOL ReleaseSemaphore(HANDLE semaphore, LONG releaseCount, LPLONG previousCount)
{
    auto* obj = win32::detail::Lookup<SemaphoreObject>(semaphore);
    if (obj == nullptr || releaseCount <= 0)
    {
        SetLastError(obj ? ERROR_INVALID_PARAMETER : ERROR_INVALID_HANDLE);
        return FALSE;
    }
    std::lock_guard lock(g_syncMutex);
    SemaphoreState& s = *obj->state;
    if (!s.taken || releaseCount > 1)
    {
        SetLastError(ERROR_TOO_MANY_POSTS);
        return FALSE;
    }
    if (s.waitFd >= 0)
        flock(s.waitFd, LOCK_UN);
    s.taken = false;
    if (previousCount)
        *previousCount = 0;
    return TRUE;
}

DWORD WaitForSingleObject(HANDLE object, DWORD milliseconds)
{
    auto* obj = win32::detail::Lookup<SemaphoreObject>(object);
    if (obj == nullptr)
    {
        SetLastError(ERROR_INVALID_HANDLE);
        return WAIT_FAILED;
    }
    ULONGLONG start = GetTickCount64();
    for (;;)
    {
        {
            std::lock_guard lock(g_syncMutex);
            if (TryTake(*obj->state))
                return WAIT_OBJECT_0;
        }
        ULONGLONG waited = GetTickCount64() - start;
        if (milliseconds != INFINITE && waited >= milliseconds)
            return WAIT_TIMEOUT;
        Sleep(1);
    }
}
