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
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace win32
{
namespace
{
bool AllDigits(const std::string& text)
{
    return !text.empty() && text.find_first_not_of("0123456789") == std::string::npos;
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
    WalkedPath walked;
    struct stat st
    {
    };
    if (!WalkPath(native, LastLink::Follow, walked) || !StatWalked(walked, st))
        return {};
    return walked.path;
}

std::string WritePlace(const std::string& native)
{
    WalkedPath walked;
    if (WalkPath(native, LastLink::Follow, walked))
        return walked.path;
    if (native.empty() || walked.unwalked.empty())
        return AbsolutePath(native);
    return (walked.path == "/" ? "" : walked.path) + "/" + walked.unwalked;
}

bool FindRefusedLink(const std::string& native, RefusedLink& refused)
{
    WalkedPath walked;
    if (WalkPath(native, LastLink::Follow, walked) || walked.refused.link.empty())
        return false;
    refused = walked.refused;
    return true;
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
    WalkedPath walked;
    return WalkPath(native, LastLink::Follow, walked) ? walked.descriptor : -1;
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
            if (AllDigits(name) && name.size() <= 9 && std::atoi(name.c_str()) != own)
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
