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
    std::string base = folder + "/" + HashName(name);
    auto s = std::make_shared<SemaphoreState>();
    s->name = name;
    int flags = O_RDWR | O_CLOEXEC | (create ? O_CREAT : 0);
    s->existFd = ::open((base + ".lock").c_str(), flags, 0600);
    if (s->existFd < 0)
    {
        SetLastError(errno == ENOENT && !create ? ERROR_FILE_NOT_FOUND : win32::ErrorFromErrno(errno));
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
    s->waitFd = ::open((base + ".wait").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (s->waitFd < 0)
    {
        SetLastError(win32::ErrorFromErrno(errno));
        return nullptr;
    }
    g_named[name] = s;
    return s;
}
} // namespace

namespace
{
// Why the user's runtime folder cannot take the program's locks and sockets, or empty when it can: it must
// be an absolute path of a folder of the user's own that no one else may write and the user may.
std::string RuntimeFolderProblem(const std::string& folder)
{
    if (folder.front() != '/')
        return "it is not an absolute path";
    struct stat st
    {
    };
    if (::stat(folder.c_str(), &st) != 0)
        return std::strerror(errno);
    if (!S_ISDIR(st.st_mode))
        return "it is not a folder";
    if (st.st_uid != ::geteuid())
        return "it belongs to another user";
    if ((st.st_mode & (S_IWGRP | S_IWOTH)) != 0)
        return "other users may write in it";
    if (::access(folder.c_str(), W_OK | X_OK) != 0)
        return std::strerror(errno);
    return {};
}
} // namespace

namespace win32
{
std::string RuntimeFolder()
{
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    if (runtime == nullptr || *runtime == '\0')
        return {};
    const std::string folder = runtime;
    const std::string problem = RuntimeFolderProblem(folder);
    if (problem.empty())
        return folder;
    // Said once a run, in the words of the system where it has them.
    static std::once_flag said;
    std::call_once(said,
                   [&]
                   {
                       const std::string text = "The runtime folder '" + DisplayPath(InsidePath(folder)) +
                                                "' (XDG_RUNTIME_DIR) cannot be used: " + problem +
                                                ". The program keeps its locks in the temporary folder.";
                       MessageBoxA(nullptr, text.c_str(), "Warning", MB_OK | MB_ICONEXCLAMATION);
                   });
    return {};
}

std::string LockFolder()
{
    std::string folder;
    if (const std::string runtime = RuntimeFolder(); !runtime.empty())
        folder = runtime + "/krvlb-locks";
    else
    {
        const char* tmp = std::getenv("TMPDIR");
        folder = std::string(tmp && *tmp ? tmp : "/tmp") + "/krvlb-locks-" + std::to_string(getuid());
    }
    mkdir(folder.c_str(), 0700);
    return folder;
}
} // namespace win32

HANDLE CreateSemaphoreA(SECURITY_ATTRIBUTES*, LONG initialCount, LONG maximumCount, LPCSTR name)
{
    if (maximumCount <= 0 || initialCount < 0 || initialCount > maximumCount)
    {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    const std::string folder = name == nullptr || *name == 0 ? std::string() : win32::LockFolder();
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
    const std::string folder = win32::LockFolder();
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
