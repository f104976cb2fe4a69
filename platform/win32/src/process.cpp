// Processes: the current one, the module file name and the snapshot of running processes.
#include "modules.h"
#include "internal.h"

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fstream>
#include <string>
#include <unistd.h>
#include <win32/codepage.h>
#include <win32/errors.h>
#include <win32/paths.h>
#include <win32/process.h>

namespace
{
// The list is filled once, when the snapshot is made, and stays as it was while processes come and
// go. next is the index of the entry handed out next, so all walks through one handle share one
// position.
struct SnapshotObject : win32::detail::KernelObject
{
    std::vector<win32::ProcessInfo> processes;
    size_t next = 0;
};

// Reads /proc/<pid>/stat for the state and parent, then the exe link for the name. info is written
// only after the stat line has passed every check, so a false return leaves it untouched.
bool ReadProcess(DWORD pid, win32::ProcessInfo& info)
{
    std::string base = "/proc/" + std::to_string(pid);
    std::ifstream stat(base + "/stat");
    std::string line;
    if (!std::getline(stat, line))
        return false;
    // pid (comm) state ppid ...; comm may hold blanks and parentheses.
    size_t open = line.find('(');
    // Searching from the end finds the parenthesis that closes comm even when comm holds one
    // itself: "7 (a) b) S 1" gives comm "a) b", state S and parent 1.
    size_t close = line.rfind(')');
    if (open == std::string::npos || close == std::string::npos || close < open)
        return false;
    std::string comm = line.substr(open + 1, close - open - 1);
    char state = 0;
    unsigned ppid = 0;
    if (std::sscanf(line.c_str() + close + 1, " %c %u", &state, &ppid) != 2)
        return false;
    if (state == 'Z' || state == 'X')
        return false; // ended, only not yet reaped
    info.id = pid;
    info.parentId = ppid;
    char exe[PATH_MAX];
    // readlink adds no terminator, so the path is built from the returned length. Where the link
    // cannot be read, as for a kernel thread, the name falls back to comm.
    ssize_t n = readlink((base + "/exe").c_str(), exe, sizeof exe - 1);
    if (n > 0)
    {
        std::string path(exe, static_cast<size_t>(n));
        // Linux appends this text to the link of a program whose file was removed while it runs:
        // "/opt/a (deleted)" has to become "/opt/a" before the name is cut out.
        const std::string deleted = " (deleted)";
        if (path.size() > deleted.size() &&
            path.compare(path.size() - deleted.size(), deleted.size(), deleted) == 0)
            path.resize(path.size() - deleted.size());
        size_t slash = path.find_last_of('/');
        info.exeName = win32::AnsiFromUtf8(slash == std::string::npos ? path : path.substr(slash + 1));
    }
    else
        info.exeName = win32::AnsiFromUtf8(comm);
    return true;
}
} // namespace

namespace win32
{
std::vector<ProcessInfo> ListProcesses()
{
    std::vector<ProcessInfo> list;
    DIR* d = opendir("/proc");
    if (d == nullptr)
        return list;
    while (dirent* e = readdir(d))
    {
        char* end = nullptr;
        unsigned long pid = std::strtoul(e->d_name, &end, 10);
        // Only names that are numbers from first to last are processes: "self" converts nothing
        // and "12x" stops early, so both are skipped.
        if (end == e->d_name || *end != 0)
            continue;
        ProcessInfo info;
        // A process can end between the directory read and this one; it is then simply left out of
        // the list.
        if (ReadProcess(static_cast<DWORD>(pid), info))
            list.push_back(std::move(info));
    }
    closedir(d);
    return list;
}

bool ProcessOf(DWORD id, ProcessInfo& info)
{
    return ReadProcess(id, info);
}

// A process that has ended but is not yet reaped counts as not running, because ReadProcess
// refuses states Z and X.
bool IsProcessRunning(DWORD id)
{
    ProcessInfo info;
    return ReadProcess(id, info);
}
} // namespace win32

DWORD GetCurrentProcessId()
{
    return static_cast<DWORD>(getpid());
}

// A null module means the running program, found through /proc/self/exe. The result is the length
// without the terminator, 0 on failure, or size itself when the path was cut.
DWORD GetModuleFileNameA(HMODULE module, LPSTR buffer, DWORD size)
{
    std::string native;
    if (module != nullptr)
    {
        if (!win32::detail::ModuleNativePath(module, native))
        {
            SetLastError(ERROR_INVALID_HANDLE);
            return 0;
        }
    }
    else
    {
        char exe[PATH_MAX];
        ssize_t n = readlink("/proc/self/exe", exe, sizeof exe - 1);
        if (n <= 0)
        {
            win32::SetLastErrorFromErrno();
            return 0;
        }
        native.assign(exe, static_cast<size_t>(n));
    }
    std::string inside = win32::InsidePath(native);
    if (buffer == nullptr || size == 0)
    {
        SetLastError(ERROR_INSUFFICIENT_BUFFER);
        return 0;
    }
    // The terminator needs a place too, hence >=. A path of 10 characters needs size 11; with size
    // 10 the caller gets 9 characters, a terminator and the result 10.
    if (inside.size() >= size)
    {
        std::memcpy(buffer, inside.data(), size - 1);
        buffer[size - 1] = 0;
        SetLastError(ERROR_INSUFFICIENT_BUFFER);
        return size;
    }
    std::memcpy(buffer, inside.c_str(), inside.size() + 1);
    SetLastError(ERROR_SUCCESS);
    return static_cast<DWORD>(inside.size());
}

// Other flags given beside TH32CS_SNAPPROCESS are ignored, and so is the second parameter.
HANDLE CreateToolhelp32Snapshot(DWORD flags, DWORD)
{
    if (!(flags & TH32CS_SNAPPROCESS))
    {
        SetLastError(ERROR_NOT_SUPPORTED);
        return INVALID_HANDLE_VALUE;
    }
    auto obj = std::make_unique<SnapshotObject>();
    obj->processes = win32::ListProcesses();
    return win32::detail::RegisterHandle(std::move(obj));
}

namespace
{
// The one step behind Process32First and Process32Next; first only moves the position back to the
// start. The caller must set dwSize beforehand, as a smaller structure is refused before anything
// is written to it.
BOOL NextProcess(HANDLE snapshot, LPPROCESSENTRY32 entry, bool first)
{
    auto* s = win32::detail::Lookup<SnapshotObject>(snapshot);
    if (s == nullptr || entry == nullptr || entry->dwSize < sizeof(PROCESSENTRY32))
    {
        SetLastError(s ? ERROR_INVALID_PARAMETER : ERROR_INVALID_HANDLE);
        return FALSE;
    }
    if (first)
        s->next = 0;
    if (s->next >= s->processes.size())
    {
        SetLastError(ERROR_NO_MORE_FILES);
        return FALSE;
    }
    const win32::ProcessInfo& p = s->processes[s->next++];
    DWORD size = entry->dwSize;
    // Clearing the entry also wipes the caller's dwSize, which is why it is saved and put back.
    // The zeros left behind also terminate szExeFile when strncpy fills all the characters it may.
    std::memset(entry, 0, sizeof(PROCESSENTRY32));
    entry->dwSize = size;
    entry->th32ProcessID = p.id;
    entry->th32ParentProcessID = p.parentId;
    entry->cntThreads = 1;
    std::strncpy(entry->szExeFile, p.exeName.c_str(), MAX_PATH - 1);
    return TRUE;
}
} // namespace

BOOL Process32First(HANDLE snapshot, LPPROCESSENTRY32 entry)
{
    return NextProcess(snapshot, entry, true);
}

BOOL Process32Next(HANDLE snapshot, LPPROCESSENTRY32 entry)
{
    return NextProcess(snapshot, entry, false);
}
