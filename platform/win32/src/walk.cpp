// A path walked once, name by name, on held folder descriptors.
#include <win32/walk.h>

#include <atomic>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <fcntl.h>
#include <linux/magic.h>
#include <linux/openat2.h>
#include <string>
#include <sys/fsuid.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/vfs.h>
#include <unistd.h>
#include <vector>

#include "steps.h"

namespace win32
{
namespace
{
std::atomic<StepHook> g_stepHook{nullptr};
} // namespace

void SetStepHook(StepHook hook)
{
    g_stepHook.store(hook);
}

namespace detail
{
StepHook CurrentStepHook()
{
    return g_stepHook.load(std::memory_order_relaxed);
}
} // namespace detail

HeldDescriptor& HeldDescriptor::operator=(HeldDescriptor&& other) noexcept
{
    if (this != &other)
    {
        Reset(other.m_fd);
        other.m_fd = -1;
    }
    return *this;
}

void HeldDescriptor::Reset(int fd)
{
    if (m_fd >= 0)
        ::close(m_fd);
    m_fd = fd;
}

namespace
{
// The most links one walk follows, as the kernel's limit.
constexpr int kMostLinks = 40;

bool AllDigits(const std::string& text, size_t from, size_t to)
{
    if (from >= to)
        return false;
    for (size_t i = from; i < to; ++i)
        if (text[i] < '0' || text[i] > '9')
            return false;
    return true;
}

// A folder of this process's open descriptors as the walk reached it: "/proc/<pid>/fd" or a thread's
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

// The names of a path, pushed so that the first is walked next (the last of the vector); a "/" at its end
// asks for a folder there (a "." after it).
void PushNames(const std::string& path, std::vector<std::string>& rest)
{
    if (path.size() > 1 && path.back() == '/')
        rest.emplace_back(".");
    for (size_t end = path.size(); end != std::string::npos && end > 0;)
    {
        const size_t slash = path.rfind('/', end - 1);
        const size_t start = slash == std::string::npos ? 0 : slash + 1;
        if (end > start)
            rest.push_back(path.substr(start, end - start));
        end = slash;
    }
}

// The text of a link read from its own descriptor; false (errno set) when it cannot be read.
bool ReadLink(int link, std::string& target)
{
    target.assign(PATH_MAX, '\0');
    const ssize_t n = ::readlinkat(link, "", target.data(), target.size());
    if (n < 0)
        return false;
    if (n == 0 || static_cast<size_t>(n) >= target.size())
    {
        errno = n == 0 ? ENOENT : ENAMETOOLONG;
        return false;
    }
    target.resize(static_cast<size_t>(n));
    return true;
}

bool OnProc(int folder)
{
    struct statfs system
    {
    };
    return ::fstatfs(folder, &system) == 0 && system.f_type == PROC_SUPER_MAGIC;
}

bool ExistsByText(const std::string& path)
{
    struct stat st
    {
    };
    return ::fstatat(AT_FDCWD, path.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0;
}

std::string Joined(const std::string& folder, const std::string& name)
{
    return folder + "/" + name; // the root is ""
}

// This process's user as the rule sees it: its file-system user (setfsuid with an invalid id changes
// nothing and tells the one in force).
uid_t RuleUser()
{
    return static_cast<uid_t>(::setfsuid(static_cast<uid_t>(-1)));
}

// Whether the rule refuses a link of this owner in the folder of this status: the folder is one every user
// may write with the sticky bit, and the link belongs neither to this process's user nor to the folder's
// owner.
bool Refuses(const struct stat& folder, uid_t owner)
{
    const uid_t user = RuleUser();
    return (folder.st_mode & (S_ISVTX | S_IWOTH)) == (S_ISVTX | S_IWOTH) && owner != user &&
           owner != folder.st_uid;
}

thread_local struct
{
    std::string path;
    RefusedLink link;
} t_refusedOpen;

// The current folder's path ("" for the root), or "." where it has none (removed).
std::string CurrentFolder()
{
    char* cwd = ::getcwd(nullptr, 0);
    const std::string text = cwd == nullptr ? "." : std::string(cwd) == "/" ? "" : cwd;
    std::free(cwd);
    return text;
}

// Opens the path as the kernel resolves it where no symbolic link is on the way (openat2 with
// RESOLVE_NO_SYMLINKS: a link anywhere, at the last name too, and every link of /proc fails with ELOOP),
// in one resolution and with one descriptor: what the walk would reach, for a path the rule has nothing
// to say about. -1 (errno set) otherwise; ENOSYS where the kernel has no openat2.
int OpenWithoutLinks(const std::string& native, int flags, mode_t mode)
{
    open_how how{};
    how.flags = static_cast<__u64>(flags | O_CLOEXEC);
    how.mode = (flags & (O_CREAT | O_TMPFILE)) != 0 ? mode : 0;
    how.resolve = RESOLVE_NO_SYMLINKS;
    return static_cast<int>(::syscall(SYS_openat2, AT_FDCWD, native.c_str(), &how, sizeof how));
}

// Whether the kernel could not resolve the path without following a link: the walk decides then.
bool NeedsTheWalk(int error)
{
    return error == ELOOP || error == ENOSYS || error == EINVAL || error == E2BIG;
}

// The path as the walk's text takes it where no link is on the way: absolute, "." dropped, ".." taking the
// name before it off.
std::string WithoutLinksText(const std::string& native)
{
    std::string text = native[0] == '/' ? "" : CurrentFolder();
    std::vector<std::string> names;
    PushNames(native, names);
    for (auto it = names.rbegin(); it != names.rend(); ++it)
    {
        if (*it == "..")
            text.erase(std::min(text.rfind('/'), text.size()));
        else if (*it != ".")
            text = Joined(text, *it);
    }
    return text;
}

class Walk
{
public:
    Walk(const std::string& native, LastLink last, WalkedPath& walked) : m_last(last), m_walked(walked)
    {
        PushNames(native, m_rest);
        if (native[0] == '/')
            m_at.Reset(::open("/", O_PATH | O_DIRECTORY | O_CLOEXEC));
        else
        {
            m_at.Reset(::open(".", O_PATH | O_DIRECTORY | O_CLOEXEC));
            m_text = CurrentFolder();
        }
    }

    bool Run()
    {
        if (!m_at.Valid())
            return Failed(errno, {});
        while (!m_rest.empty())
        {
            const std::string name = m_rest.back();
            if (detail::Stepping())
                detail::AtStep("before a name of the path", Joined(m_text, name));
            m_rest.pop_back();
            const bool last = m_rest.empty();
            if (name == ".")
                continue;
            if (name == "..")
            {
                // The folder above the one the walk stands in, whatever name led into it.
                HeldDescriptor up(::openat(m_at.Get(), "..", O_PATH | O_DIRECTORY | O_CLOEXEC));
                if (!up.Valid())
                    return Failed(errno, name);
                m_at = std::move(up);
                m_text.erase(std::min(m_text.rfind('/'), m_text.size()));
                continue;
            }
            HeldDescriptor entry(::openat(m_at.Get(), name.c_str(), O_PATH | O_NOFOLLOW | O_CLOEXEC));
            if (!entry.Valid())
            {
                if (errno == ENOENT && last)
                    return End(name);
                return Failed(errno, name);
            }
            struct stat st
            {
            };
            if (::fstat(entry.Get(), &st) != 0)
                return Failed(errno, name);
            if (S_ISLNK(st.st_mode))
            {
                if (last && m_last == LastLink::Keep)
                    return End(name);
                if (!(OnProc(m_at.Get()) ? KernelLink(name, entry, last) : Link(name, entry, st, last)))
                    return false;
                if (m_done)
                    return true;
                continue;
            }
            if (last)
                return End(name);
            if (!S_ISDIR(st.st_mode))
                return Failed(ENOTDIR, name);
            m_at = std::move(entry);
            m_text = Joined(m_text, name);
        }
        return End({});
    }

private:
    // A link of a folder that is no /proc: refused by the rule, or its target walked on.
    bool Link(const std::string& name, const HeldDescriptor& link, const struct stat& st, bool last)
    {
        struct stat holder
        {
        };
        if (::fstat(m_at.Get(), &holder) != 0)
            return Failed(errno, name);
        if (Refuses(holder, st.st_uid))
        {
            m_walked.refused = {Joined(m_text, name), m_text.empty() ? "/" : m_text, st.st_uid};
            return Failed(EACCES, name);
        }
        std::string target;
        if (++m_links > kMostLinks)
            return Failed(ELOOP, name);
        if (!ReadLink(link.Get(), target))
            return Failed(errno, name);
        if (last)
            m_walked.lastWasLink = true;
        if (target[0] == '/')
            return FromTheRoot(target, name);
        PushNames(target, m_rest);
        return true;
    }

    // Goes on with the names of the absolute target of the link name, from the root.
    bool FromTheRoot(const std::string& target, const std::string& name)
    {
        m_at.Reset(::open("/", O_PATH | O_DIRECTORY | O_CLOEXEC));
        m_text.clear();
        if (!m_at.Valid())
            return Failed(errno, name);
        PushNames(target, m_rest);
        return true;
    }

    // A link of /proc: the kernel's own, which leads to the open file or folder itself rather than to the
    // text it reads. A folder is walked on from where it leads; at the last name, a descriptor of this
    // process, or what has no name (a pipe), ends the walk at the link, and a file that has one is walked
    // on by its name, under the rule.
    bool KernelLink(const std::string& name, const HeldDescriptor& link, bool last)
    {
        std::string target;
        const bool read = ReadLink(link.Get(), target);
        std::string text = Joined(m_text, name);
        if (read && target[0] == '/')
            text = target == "/" ? "" : target;
        else if (read && target.find(':') == std::string::npos)
            text = Joined(m_text, target); // "self": "<pid>"
        if (last && IsDescriptorFolder(m_text) && AllDigits(name, 0, name.size()) && name.size() <= 9)
        {
            m_walked.descriptor = std::atoi(name.c_str());
            return KernelEnd(name);
        }
        if (++m_links > kMostLinks)
            return Failed(ELOOP, name);
        HeldDescriptor reached(::openat(m_at.Get(), name.c_str(), O_PATH | O_CLOEXEC));
        struct stat st
        {
        };
        if (!reached.Valid() || ::fstat(reached.Get(), &st) != 0)
            return Failed(errno, name);
        if (S_ISDIR(st.st_mode))
        {
            m_at = std::move(reached);
            m_text = text;
            return true;
        }
        if (!last)
            return Failed(ENOTDIR, name);
        if (read && target[0] == '/' && ExistsByText(target))
            return FromTheRoot(target, name);
        return KernelEnd(name);
    }

    bool KernelEnd(const std::string& name)
    {
        m_walked.kernelLink = true;
        return End(name);
    }

    bool End(const std::string& name)
    {
        m_walked.folder = std::move(m_at);
        m_walked.name = name;
        m_walked.path = name.empty() ? (m_text.empty() ? "/" : m_text) : Joined(m_text, name);
        m_done = true;
        return true;
    }

    bool Failed(int error, const std::string& name)
    {
        m_walked.path = m_text.empty() ? "/" : m_text;
        m_walked.unwalked = name;
        for (auto it = m_rest.rbegin(); it != m_rest.rend(); ++it)
            m_walked.unwalked += (m_walked.unwalked.empty() ? "" : "/") + *it;
        errno = error;
        return false;
    }

    LastLink m_last;
    WalkedPath& m_walked;
    std::vector<std::string> m_rest; // the names still to walk, the next one last
    HeldDescriptor m_at;             // the folder the walk stands in
    std::string m_text;              // its path as walked ("" for the root)
    int m_links = 0;
    bool m_done = false;
};
// The walk where no link is on the way to the last name's folder, nor at a last name that is followed: the
// folder opened in one resolution (OpenWithoutLinks). False where the walk decides.
bool WithoutLinks(const std::string& native, LastLink last, WalkedPath& walked)
{
    const size_t slash = native.rfind('/');
    const std::string name = slash == std::string::npos ? native : native.substr(slash + 1);
    if (name.empty() || name == "." || name == "..")
        return false;
    HeldDescriptor folder(OpenWithoutLinks(slash == std::string::npos ? "."
                                           : slash == 0               ? "/"
                                                                      : native.substr(0, slash),
                                           O_PATH | O_DIRECTORY, 0));
    if (folder.Valid())
        detail::AtStep("before the last name", native);
    struct stat st
    {
    };
    if (!folder.Valid() ||
        (last == LastLink::Follow && ::fstatat(folder.Get(), name.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0 &&
         S_ISLNK(st.st_mode)))
        return false;
    walked.folder = std::move(folder);
    walked.name = name;
    walked.path = WithoutLinksText(native);
    return true;
}
} // namespace

bool WalkPath(const std::string& native, LastLink last, WalkedPath& walked)
{
    walked = {};
    if (native.empty() || native.size() >= PATH_MAX)
    {
        // As the kernel takes a path: none longer than it takes, though each name is walked on its own.
        errno = native.empty() ? ENOENT : ENAMETOOLONG;
        return false;
    }
    if (!WithoutLinks(native, last, walked))
    {
        walked = {};
        if (!Walk(native, last, walked).Run())
            return false;
    }
    detail::AtStep("after the walk", native);
    return true;
}

bool StatWalked(const WalkedPath& walked, struct stat& st)
{
    if (walked.name.empty())
        return ::fstat(walked.folder.Get(), &st) == 0;
    return ::fstatat(walked.folder.Get(), walked.name.c_str(), &st,
                     walked.kernelLink ? 0 : AT_SYMLINK_NOFOLLOW) == 0;
}

int OpenWalked(const WalkedPath& walked, int flags, mode_t mode)
{
    if (walked.name.empty())
        return ::openat(walked.folder.Get(), ".", flags | O_CLOEXEC, mode);
    return ::openat(walked.folder.Get(), walked.name.c_str(),
                    flags | O_CLOEXEC | (walked.kernelLink ? 0 : O_NOFOLLOW), mode);
}

int OpenPath(const std::string& native, int flags, mode_t mode)
{
    t_refusedOpen = {};
    // One resolution and one descriptor where no link is on the way, as a plain open takes.
    const int fd = OpenWithoutLinks(native, flags, mode);
    if (fd >= 0 || !NeedsTheWalk(errno))
        return fd;
    const bool made = (flags & (O_CREAT | O_EXCL)) == (O_CREAT | O_EXCL);
    WalkedPath walked;
    if (!WalkPath(native, made ? LastLink::Keep : LastLink::Follow, walked))
    {
        if (!walked.refused.link.empty())
            t_refusedOpen = {native, walked.refused};
        return -1;
    }
    const int opened = OpenWalked(walked, flags, mode);
    // A link at the last name since the walk, which the open does not follow (O_NOFOLLOW: ELOOP, EACCES with
    // O_CREAT): refused as the walk would have refused it.
    if (RefusedLink refused; opened < 0 && !walked.kernelLink &&
                             RefusedLinkAt(walked.folder.Get(), walked.name, walked.path, refused))
    {
        t_refusedOpen = {native, refused};
        errno = EACCES;
    }
    return opened;
}

bool OpenRefusedAt(const std::string& native, RefusedLink& refused)
{
    if (t_refusedOpen.link.link.empty() || t_refusedOpen.path != native)
        return false;
    refused = t_refusedOpen.link;
    return true;
}

bool RefusedLinkAt(int folder, const std::string& name, const std::string& path, RefusedLink& refused)
{
    struct stat link
    {
    }, holder{};
    if (name.empty() || ::fstatat(folder, name.c_str(), &link, AT_SYMLINK_NOFOLLOW) != 0 ||
        !S_ISLNK(link.st_mode) || ::fstat(folder, &holder) != 0 || !Refuses(holder, link.st_uid))
        return false;
    const size_t slash = path.rfind('/');
    refused = {path, slash == 0 || slash == std::string::npos ? "/" : path.substr(0, slash), link.st_uid};
    return true;
}
} // namespace win32
