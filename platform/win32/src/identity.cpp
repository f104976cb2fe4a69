// What a path names: its identity, where a write lands, the descriptor it leads to.
#include <win32/identity.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <dirent.h>
#include <fcntl.h>
#include <mutex>
#include <string>
#include <linux/magic.h>
#include <sys/fsuid.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/vfs.h>
#include <unistd.h>
#include <vector>

namespace win32
{
namespace
{
bool AllDigits(const std::string& text, size_t from, size_t to)
{
    if (from >= to)
        return false;
    for (size_t i = from; i < to; ++i)
        if (text[i] < '0' || text[i] > '9')
            return false;
    return true;
}

// A folder of this process's open descriptors, as the kernel resolves it: "/proc/<pid>/fd" or a thread's
// "/proc/<pid>/task/<tid>/fd".
bool IsDescriptorFolder(const std::string& folder)
{
    const std::string own = "/proc/" + std::to_string(::getpid());
    if (folder == own + "/fd")
        return true;
    const std::string task = own + "/task/";
    const size_t end = folder.size() >= 3 ? folder.size() - 3 : 0;
    return folder.size() > task.size() + 3 && folder.compare(0, task.size(), task) == 0 &&
           folder.compare(end, 3, "/fd") == 0 && AllDigits(folder, task.size(), end);
}

// The walk of WritePlace; descriptor is set when the place is one of this process's open descriptors.
std::string Walk(const std::string& native, int& descriptor)
{
    descriptor = -1;
    std::string path = AbsolutePath(native);
    for (int links = 0; links <= 40; ++links)
    {
        const size_t slash = path.rfind('/');
        const std::string name = path.substr(slash + 1);
        if (name.empty() || name == "." || name == "..")
        {
            const std::string real = ResolvedPath(path);
            return real.empty() ? path : real;
        }
        const std::string folder = ResolvedPath(slash == 0 ? "/" : path.substr(0, slash));
        if (folder.empty())
            return path;
        path = (folder == "/" ? "" : folder) + "/" + name;
        if (IsDescriptorFolder(folder))
        {
            if (AllDigits(name, 0, name.size()) && name.size() <= 9)
                descriptor = std::atoi(name.c_str());
            return path;
        }
        struct stat st
        {
        };
        if (::lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode))
            return path;
        std::string target(PATH_MAX, '\0');
        const ssize_t n = ::readlink(path.c_str(), target.data(), target.size());
        if (n <= 0 || static_cast<size_t>(n) >= target.size())
            return path;
        target.resize(static_cast<size_t>(n));
        const std::string next = target[0] == '/' ? target : (folder == "/" ? "" : folder) + "/" + target;
        // A link of the kernel's own that leads to a pipe or a device without a name ("pipe:[...]"): the
        // write goes through the link itself.
        struct stat reached
        {
        };
        if (::stat(path.c_str(), &reached) == 0 && ::lstat(next.c_str(), &st) != 0)
            return path;
        path = next;
    }
    return path;
}

// A descriptor the process was given, with the file it held then.
struct GivenDescriptor
{
    int descriptor;
    FileIdentity file;
};

struct GivenDescriptors
{
    std::mutex mutex;
    std::vector<GivenDescriptor> given;
};

// Never destroyed: an output written while the process ends still asks it.
GivenDescriptors& Given()
{
    static GivenDescriptors* given = new GivenDescriptors;
    return *given;
}

void AddIfOpen(int descriptor, std::vector<GivenDescriptor>& given)
{
    struct stat st
    {
    };
    if (::fstat(descriptor, &st) == 0)
        given.push_back({descriptor, {st.st_dev, st.st_ino}});
}

// Before the code of any library that stands on this one runs, so that no file of the program's own is
// taken for one the process was given.
[[gnu::constructor(101)]] void TakeAtStart()
{
    TakeGivenDescriptors();
}
} // namespace

bool IdentityOf(const std::string& native, FileIdentity& identity)
{
    struct stat st
    {
    };
    if (native.empty() || ::stat(native.c_str(), &st) != 0)
        return false;
    identity = {st.st_dev, st.st_ino};
    return true;
}

std::string AbsolutePath(const std::string& native)
{
    if (native.empty() || native[0] == '/')
        return native;
    char* cwd = ::getcwd(nullptr, 0);
    if (cwd == nullptr)
        return native;
    std::string absolute = cwd;
    std::free(cwd);
    return (absolute == "/" ? "" : absolute) + "/" + native;
}

std::string ResolvedPath(const std::string& native)
{
    char* real = native.empty() ? nullptr : ::realpath(native.c_str(), nullptr);
    if (real == nullptr)
        return {};
    std::string resolved = real;
    std::free(real);
    return resolved;
}

std::string WritePlace(const std::string& native)
{
    int descriptor = -1;
    return Walk(native, descriptor);
}

bool FindRefusedLink(const std::string& native, RefusedLink& refused)
{
    // setfsuid with an invalid id changes nothing and tells the one in force.
    const uid_t user = static_cast<uid_t>(::setfsuid(static_cast<uid_t>(-1)));
    // The names still to walk, the next one last; done is the folder reached, every link in it resolved
    // ("" for the root).
    std::vector<std::string> rest;
    const auto push = [&rest](const std::string& path)
    {
        for (size_t end = path.size(); end != std::string::npos && end > 0;)
        {
            const size_t slash = path.rfind('/', end - 1);
            const size_t start = slash == std::string::npos ? 0 : slash + 1;
            if (end > start)
                rest.push_back(path.substr(start, end - start));
            end = slash;
        }
    };
    push(AbsolutePath(native));
    std::string done;
    for (int links = 0; !rest.empty();)
    {
        const std::string name = rest.back();
        rest.pop_back();
        if (name == ".")
            continue;
        if (name == "..")
        {
            done.erase(std::min(done.rfind('/'), done.size()));
            continue;
        }
        const std::string path = done + "/" + name;
        struct stat st
        {
        };
        if (::lstat(path.c_str(), &st) != 0)
            return false; // the rest is not there: nothing more is followed
        if (!S_ISLNK(st.st_mode))
        {
            done = path;
            continue;
        }
        const std::string folder = done.empty() ? "/" : done;
        struct stat holder
        {
        };
        struct statfs system
        {
        };
        // A link of /proc leads to the open file itself, not to the text it reads.
        if (::stat(folder.c_str(), &holder) != 0 || ::statfs(folder.c_str(), &system) != 0 ||
            system.f_type == PROC_SUPER_MAGIC)
            return false;
        if ((holder.st_mode & (S_ISVTX | S_IWOTH)) == (S_ISVTX | S_IWOTH) && st.st_uid != user &&
            st.st_uid != holder.st_uid)
        {
            refused = {path, folder, st.st_uid};
            return true;
        }
        std::string target(PATH_MAX, '\0');
        const ssize_t n = ::readlink(path.c_str(), target.data(), target.size());
        if (++links > 40 || n <= 0 || static_cast<size_t>(n) >= target.size())
            return false; // the system refuses it on its own
        target.resize(static_cast<size_t>(n));
        if (target[0] == '/')
            done.clear();
        push(target);
    }
    return false;
}

bool IsSameFile(const std::string& a, const std::string& b)
{
    FileIdentity ia, ib;
    if (IdentityOf(a, ia) && IdentityOf(b, ib))
        return ia == ib;
    return WritePlace(a) == WritePlace(b);
}

int DescriptorOf(const std::string& native)
{
    int descriptor = -1;
    Walk(native, descriptor);
    return descriptor;
}

bool IsGivenDescriptor(int descriptor)
{
    struct stat st
    {
    };
    if (descriptor < 0 || ::fstat(descriptor, &st) != 0)
        return false;
    GivenDescriptors& g = Given();
    const std::lock_guard<std::mutex> hold(g.mutex);
    for (const GivenDescriptor& d : g.given)
        if (d.descriptor == descriptor)
            return d.file == FileIdentity{st.st_dev, st.st_ino};
    return false;
}

void TakeGivenDescriptors()
{
    std::vector<GivenDescriptor> given;
    if (DIR* folder = ::opendir("/proc/self/fd"))
    {
        const int own = ::dirfd(folder);
        while (const dirent* entry = ::readdir(folder))
        {
            const std::string name = entry->d_name;
            if (AllDigits(name, 0, name.size()) && name.size() <= 9 && std::atoi(name.c_str()) != own)
                AddIfOpen(std::atoi(name.c_str()), given);
        }
        ::closedir(folder);
    }
    else
    {
        // No list of them (no /proc, or no descriptor left to read it): each one the limit allows is asked.
        struct rlimit limit
        {
        };
        rlim_t most = 1024;
        if (::getrlimit(RLIMIT_NOFILE, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY)
            most = std::min<rlim_t>(limit.rlim_cur, 1 << 16);
        for (int descriptor = 0; static_cast<rlim_t>(descriptor) < most; ++descriptor)
            if (::fcntl(descriptor, F_GETFD) != -1)
                AddIfOpen(descriptor, given);
    }
    GivenDescriptors& g = Given();
    const std::lock_guard<std::mutex> hold(g.mutex);
    g.given = std::move(given);
}

} // namespace win32
