// The program's private folder: in the user's runtime folder, else in a temporary folder, never one that
// another user made or may use.
#include <win32/privatefolder.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <dirent.h>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <mutex>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>
#include <win32/msgbox.h>
#include <win32/paths.h>
#include <win32/replace.h>
#include <win32/runhold.h>

namespace
{
// Why the user's runtime folder cannot take the program's private folder, or empty when it can: it must be
// an absolute path of a folder of the user's own that no one else may write and the user may.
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

std::string Shown(const std::string& native)
{
    return "'" + win32::DisplayPath(win32::InsidePath(native)) + "'";
}

// Makes (mode 700) or takes the private folder in parent: empty when it serves, else why not, naming the
// folder that fails ("what" says which folder the parent is).
std::string Take(const std::string& parent, const std::string& what, const std::string& folder)
{
    struct stat st
    {
    };
    if (parent.front() != '/')
        return Shown(parent) + " (" + what + "): it is not an absolute path";
    if (::stat(parent.c_str(), &st) != 0)
        return Shown(parent) + " (" + what + "): " + std::strerror(errno);
    if (!S_ISDIR(st.st_mode))
        return Shown(parent) + " (" + what + "): it is not a folder";
    if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST)
        return Shown(folder) + " (in " + what + "): " + std::strerror(errno);
    const std::string problem = win32::PrivateFolderProblem(folder, ::geteuid());
    return problem.empty() ? problem : Shown(folder) + " (in " + what + "): " + problem;
}

std::string Environment(const char* name)
{
    const char* value = std::getenv(name);
    return value != nullptr ? value : "";
}
} // namespace

namespace win32
{
std::string RuntimeFolder()
{
    const std::string folder = Environment("XDG_RUNTIME_DIR");
    if (folder.empty())
        return {};
    const std::string problem = RuntimeFolderProblem(folder);
    if (problem.empty())
        return folder;
    // Said once a run, in the words of the system where it has them.
    static std::once_flag said;
    std::call_once(said,
                   [&]
                   {
                       const std::string text = "The runtime folder " + Shown(folder) +
                                                " (XDG_RUNTIME_DIR) cannot be used: " + problem +
                                                ". The program keeps its locks in the temporary folder.";
                       MessageBoxA(nullptr, text.c_str(), "Warning", MB_OK | MB_ICONEXCLAMATION);
                   });
    return {};
}

std::string PrivateFolderProblem(const std::string& folder, uid_t owner)
{
    struct stat st
    {
    };
    if (::lstat(folder.c_str(), &st) != 0)
        return std::strerror(errno);
    if (S_ISLNK(st.st_mode))
        return "it is a symbolic link";
    if (!S_ISDIR(st.st_mode))
        return "it is not a folder";
    if (st.st_uid != owner)
        return "it belongs to another user";
    if ((st.st_mode & (S_IRWXG | S_IRWXO)) != 0)
        return "other users may use it";
    if (::access(folder.c_str(), W_OK | X_OK) != 0)
        return std::strerror(errno);
    return {};
}

namespace
{
// The mark a run puts in a folder of its own as it makes it: a file of the user's that names the folder it
// was made in (its device and inode). No other user can put a file of the user's into a folder, and a copy
// of it names another folder: a folder of a run's name form without it is none that a run made (another
// user may have renamed a folder of the user's into the form, where the temporary folder is open to
// everyone without the sticky bit).
const char kRunsMark[] = "krvlb-run";

std::string MarkText(const struct stat& folder)
{
    return std::to_string(folder.st_dev) + ":" + std::to_string(folder.st_ino) + "\n";
}

// The names in the open folder fd but "." and "..", or false where it cannot be listed.
bool EntriesOf(int fd, std::vector<std::string>& names)
{
    const int listed = ::fcntl(fd, F_DUPFD_CLOEXEC, 0);
    DIR* entries = listed >= 0 ? ::fdopendir(listed) : nullptr;
    if (entries == nullptr)
    {
        if (listed >= 0)
            ::close(listed);
        return false;
    }
    ::rewinddir(entries);
    names.clear();
    while (const dirent* entry = ::readdir(entries))
        if (std::strcmp(entry->d_name, ".") != 0 && std::strcmp(entry->d_name, "..") != 0)
            names.emplace_back(entry->d_name);
    ::closedir(entries);
    return true;
}

// Takes a folder just made, open as fd, as the run's own while it is what was made (the user's, empty:
// no folder was put in its place), and marks it so. A mark that cannot be written leaves it unmarked: it
// serves, and what it holds stays when the run ends.
bool TakeAsRunsOwn(int fd)
{
    struct stat folder
    {
    };
    std::vector<std::string> names;
    if (::fstat(fd, &folder) != 0 || !S_ISDIR(folder.st_mode) || folder.st_uid != ::geteuid() ||
        !EntriesOf(fd, names) || !names.empty())
        return false;
    const int mark = ::openat(fd, kRunsMark, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (mark >= 0)
    {
        const std::string text = MarkText(folder);
        win32::WriteAll(mark, text.data(), text.size());
        ::close(mark);
    }
    return true;
}

// Whether the open folder fd holds a run's mark that names it.
bool IsMarked(int fd)
{
    struct stat folder
    {
    }, st{};
    const int mark = ::openat(fd, kRunsMark, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (mark < 0)
        return false;
    char text[64];
    size_t done = 0;
    const bool read = ::fstat(fd, &folder) == 0 && ::fstat(mark, &st) == 0 && S_ISREG(st.st_mode) &&
                      st.st_uid == ::geteuid() && win32::ReadAll(mark, text, sizeof text, done);
    ::close(mark);
    return read && std::string(text, done) == MarkText(folder);
}

bool HexDigits(const std::string& text, size_t from, size_t count)
{
    if (text.size() < from + count)
        return false;
    for (size_t i = from; i < from + count; ++i)
        if (!std::isxdigit(static_cast<unsigned char>(text[i])) ||
            std::isupper(static_cast<unsigned char>(text[i])))
            return false;
    return true;
}

// Whether an entry of a folder a run marked as its own is what a run puts there: its named locks ("<16 hex
// digits>.lock" and ".wait", files), its temporaries ("tmp-" and six letters or digits: files, and
// folders that hold what the run put in them) and its sockets ("krvlb-<16 hex digits>.sock"), each of the
// user.
bool IsRunsOwn(const std::string& name, const struct stat& st)
{
    if (st.st_uid != ::geteuid())
        return false;
    if (S_ISREG(st.st_mode) && name.size() == 21 && HexDigits(name, 0, 16) &&
        (name.compare(16, 5, ".lock") == 0 || name.compare(16, 5, ".wait") == 0))
        return true;
    if ((S_ISREG(st.st_mode) || S_ISDIR(st.st_mode)) && name.size() == 10 && name.compare(0, 4, "tmp-") == 0)
        return std::all_of(name.begin() + 4, name.end(), win32::IsLetterOrDigit);
    return S_ISSOCK(st.st_mode) && name.size() == 27 && name.compare(0, 6, "krvlb-") == 0 &&
           HexDigits(name, 6, 16) && name.compare(22, 5, ".sock") == 0;
}

// Removes the entry name of the open folder fd, and all it holds where it is a folder, never through a link.
void RemoveAt(int fd, const std::string& name)
{
    struct stat st
    {
    };
    if (::fstatat(fd, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0)
        return;
    if (!S_ISDIR(st.st_mode))
    {
        ::unlinkat(fd, name.c_str(), 0);
        return;
    }
    const int inner = ::openat(fd, name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    std::vector<std::string> names;
    if (inner >= 0 && EntriesOf(inner, names))
        for (const std::string& held : names)
            RemoveAt(inner, held);
    if (inner >= 0)
        ::close(inner);
    ::unlinkat(fd, name.c_str(), AT_REMOVEDIR);
}

// Removes what a run put in a folder of its own, open as fd (the held one, where it is held), and then the
// folder while its name still leads to it. Only a folder that a run marked is cleared, and only when it
// holds nothing else: any other is left as it is, with all it holds, but for an empty one (a run ended
// before its mark, or after it had removed it). Everything is reached through fd: a folder put in the
// place of its name meanwhile is not touched.
void ClearRunsFolder(int fd, const std::string& folder)
{
    std::vector<std::string> names;
    if (IsMarked(fd) && EntriesOf(fd, names))
    {
        std::vector<std::string> own;
        bool other = false;
        for (const std::string& name : names)
        {
            struct stat st
            {
            };
            if (name == kRunsMark)
                continue;
            if (::fstatat(fd, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0 && IsRunsOwn(name, st))
                own.push_back(name);
            else
                other = true;
        }
        if (other)
            return;
        for (const std::string& name : own)
            RemoveAt(fd, name);
        ::unlinkat(fd, kRunsMark, 0);
    }
    struct stat held
    {
    }, named{};
    if (::fstat(fd, &held) == 0 && ::lstat(folder.c_str(), &named) == 0 && held.st_dev == named.st_dev &&
        held.st_ino == named.st_ino)
        ::rmdir(folder.c_str());
}

// The same for the folder held, or where nothing is held (a file system without locks), by its name.
void ClearRunsFolder(const std::string& folder, const win32::RunHold& hold)
{
    if (hold.Held())
    {
        ClearRunsFolder(hold.Descriptor(), folder);
        return;
    }
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return;
    ClearRunsFolder(fd, folder);
    ::close(fd);
}

// The folder of this run's own, made where the program's fixed name is taken by something not the user's
// own: what other copies of the user cannot find, and why.
struct Unshared
{
    std::string parent;
    std::string folder;
    std::string why;
    pid_t maker = 0;
    win32::RunHold hold; // while the run lives: a run that finds it left by an ended run removes it
    ~Unshared()
    {
        // Nothing of it serves another run; a child process leaves it to its parent. Only while its name
        // still leads to the folder held: a folder put in its place is not the run's.
        if (!folder.empty() && maker == ::getpid() && (!hold.Held() || hold.Holds(folder)))
            ClearRunsFolder(folder, hold);
    }
};

std::mutex g_unsharedMutex;
Unshared& UnsharedFolder()
{
    static Unshared unshared;
    return unshared;
}

// A folder of this run's own in parent, with a name no one can guess (mode 700), or empty (errno set).
std::string MakeUnshared(const std::string& parent, const std::string& name, const std::string& why)
{
    std::lock_guard lock(g_unsharedMutex);
    Unshared& unshared = UnsharedFolder();
    // The folder made before serves while its name leads to it (the folder held).
    if (unshared.parent == parent && !unshared.folder.empty() &&
        win32::PrivateFolderProblem(unshared.folder, ::geteuid()).empty() &&
        (!unshared.hold.Held() || unshared.hold.Holds(unshared.folder)))
        return unshared.folder;
    // Held from its making: another run's clean-up that takes it first (no run held it yet) removes it, and
    // another is made. Marked as the run's while it is the empty folder made.
    std::string made;
    win32::RunHold hold;
    for (int attempt = 0; attempt < 10 && made.empty(); ++attempt)
    {
        const std::string folder = win32::CreateTemporaryFolderIn(parent, name.substr(1) + "-");
        if (folder.empty() || !win32::PrivateFolderProblem(folder, ::geteuid()).empty())
            return {};
        if (!hold.Hold(folder) && errno == ENOENT)
            continue;
        // Else held, or on a file system without locks, where the folder serves unheld.
        const int fd = hold.Held() ? hold.Descriptor()
                                   : ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        if (fd >= 0 && TakeAsRunsOwn(fd))
            made = folder;
        if (fd >= 0 && !hold.Held())
            ::close(fd);
        if (made.empty())
            hold.Release();
    }
    if (made.empty())
        return {};
    if (!unshared.folder.empty() && unshared.maker == ::getpid() &&
        (!unshared.hold.Held() || unshared.hold.Holds(unshared.folder)))
        ClearRunsFolder(unshared.folder, unshared.hold);
    unshared.parent = parent;
    unshared.folder = made;
    unshared.why = why;
    unshared.maker = ::getpid();
    unshared.hold = std::move(hold);
    return made;
}

// The folders of the run's own that runs of this user which have ended left in the temporary folders
// (killed, or ended before their clean-up): each is cleared while this run holds it.
void RemoveLeftUnshared(const std::vector<std::pair<std::string, std::string>>& parents,
                        const std::string& name)
{
    const std::string prefix = name.substr(1) + "-";
    for (const auto& parent : parents)
    {
        DIR* folder = ::opendir(parent.first.c_str());
        if (folder == nullptr)
            continue;
        std::vector<std::string> left;
        while (const dirent* entry = ::readdir(folder))
        {
            const std::string entryName = entry->d_name;
            struct stat st
            {
            };
            const std::string path = parent.first + "/" + entryName;
            if (entryName.size() == prefix.size() + 6 && entryName.compare(0, prefix.size(), prefix) == 0 &&
                ::lstat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == ::geteuid())
                left.push_back(path);
        }
        ::closedir(folder);
        for (const std::string& path : left)
        {
            win32::RunHold taken;
            if (win32::IsLeftByEndedRun(path, &taken))
                ClearRunsFolder(path, taken);
        }
    }
}

bool IsFolder(const std::string& path)
{
    struct stat st
    {
    };
    return !path.empty() && path.front() == '/' && ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

} // namespace

std::string PrivateFolder()
{
    const std::string name = "/krvlb-" + std::to_string(::geteuid());
    const std::string tmpdir = Environment("TMPDIR");
    std::string system = Environment("KRVLB_SYSTEM_TMPDIR");
    if (system.empty())
        system = "/tmp";
    std::vector<std::pair<std::string, std::string>> parents; // the temporary folders and what they are
    if (!tmpdir.empty())
        parents.emplace_back(tmpdir, "TMPDIR");
    if (system != tmpdir)
        parents.emplace_back(system, "the system's temporary folder");
    static std::once_flag cleared;
    std::call_once(cleared, [&] { RemoveLeftUnshared(parents, name); });
    std::vector<std::string> tried;
    if (const std::string runtime = RuntimeFolder(); !runtime.empty())
    {
        const std::string folder = runtime + "/krvlb";
        const std::string problem = Take(runtime, "XDG_RUNTIME_DIR", folder);
        if (problem.empty())
            return folder;
        tried.push_back(problem);
    }
    else
        tried.push_back(Environment("XDG_RUNTIME_DIR").empty() ? "XDG_RUNTIME_DIR is not set"
                                                               : "XDG_RUNTIME_DIR cannot be used");
    for (const auto& [parent, what] : parents)
    {
        const std::string problem = Take(parent, what, parent + name);
        if (problem.empty())
            return parent + name;
        tried.push_back(problem);
    }
    // The fixed name is taken by something that is not the user's own alone (another user may have made
    // it first): a folder of this run's own with a name no one can guess, which other copies cannot find.
    std::string taken;
    for (size_t i = 0; i < tried.size(); ++i)
        taken += (i > 0 ? "; " : "") + tried[i];
    for (const auto& parent : parents)
        if (IsFolder(parent.first))
            if (const std::string made = MakeUnshared(parent.first, name, taken); !made.empty())
                return made;
    static std::once_flag said;
    std::call_once(said,
                   [&]
                   {
                       const std::string text =
                           "No folder of the user's own can take the program's locks: " + taken +
                           ". The program runs without them.";
                       MessageBoxA(nullptr, text.c_str(), "Error", MB_OK | MB_ICONEXCLAMATION);
                   });
    return {};
}

std::string PrivateFolderUnshared()
{
    const std::string folder = PrivateFolder();
    std::lock_guard lock(g_unsharedMutex);
    const Unshared& unshared = UnsharedFolder();
    return !folder.empty() && folder == unshared.folder ? unshared.why : std::string();
}

int CreatePrivateTemporary(std::string& path)
{
    const std::string folder = PrivateFolder();
    if (folder.empty())
    {
        errno = ENOENT;
        return -1;
    }
    int fd = -1;
    const auto make = [&](const std::string& name)
    { return (fd = ::open(name.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600)) >= 0; };
    return win32::MakeUnderNewName(folder + "/tmp-", 6, path, make) ? fd : -1;
}

std::string CreatePrivateTemporaryFolder()
{
    const std::string folder = PrivateFolder();
    if (folder.empty())
    {
        errno = ENOENT;
        return {};
    }
    return CreateTemporaryFolderIn(folder, "tmp-");
}

std::string CreateTemporaryFolderIn(const std::string& folder, const std::string& prefix)
{
    std::string path;
    const auto make = [](const std::string& name) { return ::mkdir(name.c_str(), 0700) == 0; };
    return win32::MakeUnderNewName(folder + "/" + prefix, 6, path, make) ? path : std::string();
}
} // namespace win32
