// Writing a file whole: into a temporary file beside it that replaces it when every byte is on disk.
#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <functional>
#include <string>
#include <string_view>
#include <sys/file.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>
#include <win32/guard.h>
#include <win32/identity.h>
#include <win32/replace.h>
#include <win32/runhold.h>
#include <win32/walk.h>

#include "guardcarry.h"
#include "steps.h"

namespace win32
{
bool WriteAll(int fd, const void* data, size_t size, size_t* done)
{
    const char* bytes = static_cast<const char*>(data);
    size_t written = 0;
    bool ok = true;
    while (written < size)
    {
        ssize_t n = ::write(fd, bytes + written, size - written);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
        {
            if (n == 0)
                errno = EIO; // nothing taken: never wait for it in a loop
            ok = false;
            break;
        }
        written += static_cast<size_t>(n);
    }
    if (done != nullptr)
        *done = written;
    return ok;
}

bool ReadAll(int fd, void* data, size_t size, size_t& done)
{
    done = 0;
    while (done < size)
    {
        ssize_t n = ::read(fd, static_cast<char*>(data) + done, size - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return false;
        if (n == 0)
            break;
        done += static_cast<size_t>(n);
    }
    return true;
}

bool CopyAll(int in, int out)
{
    char buffer[65536];
    for (;;)
    {
        ssize_t n = ::read(in, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return n == 0;
        if (!WriteAll(out, buffer, static_cast<size_t>(n)))
            return false;
    }
}

bool IsLetterOrDigit(char c)
{
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

bool RandomBytes(void* data, size_t size)
{
    size_t done = 0;
    while (done < size)
    {
        const ssize_t n = ::getrandom(static_cast<char*>(data) + done, size - done, 0);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        done += static_cast<size_t>(n);
    }
    return true;
}

bool RandomLetters(size_t count, std::string& letters)
{
    static const char kLetters[] = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
    constexpr unsigned kKinds = sizeof kLetters - 1;
    letters.clear();
    while (letters.size() < count)
    {
        unsigned char bytes[32];
        if (!RandomBytes(bytes, sizeof bytes))
            return false;
        // Only bytes below a whole multiple of the letters' count: each letter as likely as any other.
        for (size_t i = 0; i < sizeof bytes && letters.size() < count; ++i)
            if (bytes[i] < 256 / kKinds * kKinds)
                letters += kLetters[bytes[i] % kKinds];
    }
    return true;
}

bool MakeUnderNewName(const std::string& stem, size_t count, std::string& path,
                      const std::function<bool(const std::string& path)>& make)
{
    for (int attempt = 0; attempt < 100; ++attempt)
    {
        std::string letters;
        if (!RandomLetters(count, letters))
            return false;
        path = stem + letters;
        if (make(path))
            return true;
        if (errno != EEXIST)
            return false;
    }
    return false;
}

std::string TemporaryStem(const std::string& path, const std::string& mark, size_t own)
{
    const size_t slash = path.rfind('/');
    const size_t start = slash == std::string::npos ? 0 : slash + 1;
    const std::string_view name = std::string_view(path).substr(start);
    // The temporary's name fits NAME_MAX, and its whole path PATH_MAX (with its NUL).
    const size_t fixed = mark.size() + own;
    const size_t room =
        std::min<size_t>(NAME_MAX - fixed, start + fixed < PATH_MAX ? PATH_MAX - 1 - start - fixed : 0);
    if (name.size() <= room)
        return path + mark;
    // The name gives way (its first bytes, whole UTF-8 characters, and a hash of all of it), never the
    // folder or the temporary's own part.
    std::uint32_t hash = 2166136261u;
    for (char c : name)
        hash = (hash ^ static_cast<unsigned char>(c)) * 16777619u;
    char tag[16];
    std::snprintf(tag, sizeof tag, "~%08x", static_cast<unsigned>(hash));
    // A folder that leaves no room even for the hash: the system refuses the temporary as too long.
    if (room < std::strlen(tag))
        return path + mark;
    size_t keep = room - std::strlen(tag);
    while (keep > 0 && (static_cast<unsigned char>(name[keep]) & 0xC0) == 0x80)
        --keep;
    return path.substr(0, start + keep) + tag + mark;
}

namespace
{
// The mark of the writer's temporaries, a name no user is likely to give, and their own part after it:
// random letters and digits.
const char kMark[] = ".krvlb-tmp-";
constexpr size_t kTemporaryOwn = 16;

// A path's folder and name.
std::pair<std::string, std::string> FolderAndName(const std::string& path)
{
    const size_t slash = path.rfind('/');
    if (slash == std::string::npos)
        return {".", path};
    return {slash == 0 ? "/" : path.substr(0, slash), path.substr(slash + 1)};
}

// The own part of a temporary's name.
bool IsOwnPart(const std::string& rest)
{
    return rest.size() == kTemporaryOwn && std::all_of(rest.begin(), rest.end(), IsLetterOrDigit);
}

// Takes the lock of a temporary just made, while its name in the folder still leads to it: false when a
// clean-up took it first (and so removes it). A file system without locks leaves it unlocked: no clean-up
// takes it then.
bool Hold(int fd, int folder, const std::string& temporary)
{
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK)
        return false;
    struct stat held
    {
    }, named{};
    return ::fstat(fd, &held) == 0 && held.st_nlink > 0 &&
           ::fstatat(folder, temporary.c_str(), &named, AT_SYMLINK_NOFOLLOW) == 0 &&
           named.st_dev == held.st_dev && named.st_ino == held.st_ino;
}

thread_local WriteFailure t_lastFailure;
thread_local FileStamp t_lastWritten;
} // namespace

std::string TemporaryPrefix(const std::string& target)
{
    return TemporaryStem(target, kMark, kTemporaryOwn);
}

bool TemporaryFits(const std::string& target)
{
    return TemporaryPrefix(target).size() + kTemporaryOwn < PATH_MAX;
}

namespace
{
// The temporaries of the name beside it in the folder held that writers which have ended left: each is
// removed while this run holds it, in that folder.
void RemoveStaleTemporariesAt(int folder, const std::string& prefix)
{
    const int listed = ::openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    DIR* dir = listed >= 0 ? ::fdopendir(listed) : nullptr;
    if (dir == nullptr)
    {
        if (listed >= 0)
            ::close(listed);
        return;
    }
    while (dirent* e = ::readdir(dir))
    {
        const std::string name = e->d_name;
        if (name.compare(0, prefix.size(), prefix) != 0 || !IsOwnPart(name.substr(prefix.size())))
            continue;
        // Abandoned only when no writer holds it; removed while this run holds it.
        RunHold taken;
        struct stat named
        {
        };
        if (::fstatat(folder, name.c_str(), &named, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(named.st_mode) &&
            IsLeftByEndedRunAt(folder, name, &taken))
            ::unlinkat(folder, name.c_str(), 0);
    }
    ::closedir(dir);
}

// The name of the temporaries of a file that the walk reached.
std::string TemporaryNamePrefix(const WalkedPath& walked)
{
    return FolderAndName(TemporaryPrefix(walked.path)).second;
}
} // namespace

void RemoveStaleTemporaries(const std::string& target)
{
    WalkedPath walked;
    if (WalkPath(target, LastLink::Follow, walked) && !walked.name.empty() && !walked.kernelLink)
        RemoveStaleTemporariesAt(walked.folder.Get(), TemporaryNamePrefix(walked));
}

namespace
{
// A copy of the file named in the folder held made as to through the one writer, where no name to is.
bool CopyFileAt(int folder, const std::string& name, const std::string& to)
{
    int in = ::openat(folder, name.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (in < 0)
        return false;
    OutputFile copy;
    const bool ok = copy.Open(to, OutputFile::Existing::Refuse) && copy.Copy(in) && copy.Commit();
    const int error = errno;
    ::close(in);
    errno = error;
    return ok;
}

// Makes an empty temporary for the file the walk reached, in its folder held (see CreateTemporaryBeside); its
// name in name.
int CreateTemporaryAt(const WalkedPath& walked, std::string& name)
{
    // Its path within the length the system takes for one, as the file's own.
    if (!TemporaryFits(walked.path))
    {
        errno = ENAMETOOLONG;
        return -1;
    }
    const int folder = walked.folder.Get();
    const std::string prefix = TemporaryNamePrefix(walked);
    RemoveStaleTemporariesAt(folder, prefix);
    // A name no one can guess: another user who may write in the folder cannot make it first. A name that a
    // clean-up took before it was held counts as taken.
    int fd = -1;
    const auto make = [&fd, folder](const std::string& temporary)
    {
        fd = ::openat(folder, temporary.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0666);
        if (fd < 0 || Hold(fd, folder, temporary))
            return fd >= 0;
        ::close(fd);
        errno = EEXIST;
        return false;
    };
    if (!MakeUnderNewName(prefix, kTemporaryOwn, name, make))
        return -1;
    detail::AtStep("before the temporary takes the file's mode", walked.path);
    struct stat st
    {
    };
    if (StatWalked(walked, st) && S_ISREG(st.st_mode) && ::fchmod(fd, st.st_mode & 07777) != 0)
    {
        int error = errno;
        ::unlinkat(folder, name.c_str(), 0);
        ::close(fd);
        errno = error;
        return -1;
    }
    return fd;
}
} // namespace

int CreateTemporaryBeside(const std::string& target, std::string& temporary)
{
    WalkedPath walked;
    if (!WalkPath(target, LastLink::Follow, walked))
        return -1;
    if (walked.name.empty())
    {
        errno = EISDIR;
        return -1;
    }
    std::string name;
    const int fd = CreateTemporaryAt(walked, name);
    if (fd >= 0)
        temporary = FolderAndName(walked.path).first + "/" + name;
    return fd;
}

namespace
{
// Flushes the folder held of a file that was just renamed, so that the new name survives a crash too.
bool FlushFolder(int folder)
{
    int fd = ::openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return false;
    bool ok = ::fsync(fd) == 0 || errno == EINVAL;
    ::close(fd);
    return ok;
}

// A second descriptor of a temporary's open file that keeps its lock after the first is closed.
int KeepLock(int fd)
{
    return ::fcntl(fd, F_DUPFD_CLOEXEC, 0);
}

// Renames from to to in the folder held only where no name to is, also one made since the caller looked.
bool RenameNoReplaceAt(int folder, const std::string& from, const std::string& to)
{
    if (::renameat2(folder, from.c_str(), folder, to.c_str(), RENAME_NOREPLACE) == 0)
        return true;
    if (errno != EINVAL && errno != ENOSYS)
        return false;
    // A file system without the flag: a new link fails where a name is there.
    if (::linkat(folder, from.c_str(), folder, to.c_str(), 0) != 0)
        return false;
    ::unlinkat(folder, from.c_str(), 0);
    return true;
}
} // namespace

bool RenameNoReplace(const std::string& from, const std::string& to)
{
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0)
        return true;
    if (errno != EINVAL && errno != ENOSYS)
        return false;
    // A file system without the flag: a new link fails where a name is there.
    if (::link(from.c_str(), to.c_str()) != 0)
        return false;
    ::unlink(from.c_str());
    return true;
}

bool WriteFailure::FullOrProtected() const
{
    if (cause != System)
        return false;
    switch (error)
    {
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
    case EIO:
    case EACCES:
    case EPERM:
    case EROFS:
        return true;
    default:
        return false;
    }
}

const WriteFailure& LastWriteFailure()
{
    return t_lastFailure;
}

bool WriteFileReplacing(const std::string& target, const std::string& data, const std::string& keepOldAs)
{
    OutputFile out;
    if (!out.Open(target) || !out.Write(data.data(), data.size()))
        return false;
    return (keepOldAs.empty() || out.KeepOld(keepOldAs)) && out.Commit();
}

OutputFile::~OutputFile()
{
    Abandon();
}

void OutputFile::Abandon()
{
    if (m_fd >= 0)
        ::close(m_fd);
    m_fd = -1;
    if (!m_temporary.empty())
        ::unlinkat(m_folder.Get(), m_temporary.c_str(), 0);
    m_temporary.clear();
    if (m_lockFd >= 0)
        ::close(m_lockFd);
    m_lockFd = -1;
    m_folder.Reset();
}

bool OutputFile::Fail(WriteFailure::Cause cause, int error, const std::string& folder)
{
    Abandon();
    m_failure = {cause, error, folder, {}, 0};
    t_lastFailure = m_failure;
    errno = error;
    return false;
}

bool OutputFile::FailAt(const RefusedLink& refused)
{
    Fail(WriteFailure::RefusedLink, EACCES, refused.folder);
    m_failure.link = refused.link;
    m_failure.owner = refused.owner;
    t_lastFailure = m_failure;
    errno = EACCES;
    return false;
}

bool OutputFile::Failed(int error)
{
    if (m_error == 0)
        m_error = error != 0 ? error : EIO;
    m_failure = {WriteFailure::System, m_error, {}, {}, 0};
    t_lastFailure = m_failure;
    errno = m_error;
    return false;
}

bool OutputFile::Open(const std::string& target, Existing existing)
{
    Abandon();
    m_error = 0;
    m_failure = {};
    m_existing = existing;
    if (target.empty())
        return Fail(WriteFailure::System, ENOENT);
    // The way is walked once; what follows acts on the folder it reached, by the last name, never by the path
    // again. Another user's link in a shared folder is not followed, as the kernel's rule has it.
    WalkedPath walked;
    if (!WalkPath(target, existing == Existing::Refuse ? LastLink::Keep : LastLink::Follow, walked))
    {
        const int error = errno;
        if (walked.lastWasLink && (error == ENOENT || error == ENOTDIR))
            return Fail(WriteFailure::NowhereLink, ENOENT);
        if (walked.refused.link.empty())
            return Fail(WriteFailure::System, error);
        return FailAt(walked.refused);
    }
    struct stat st
    {
    };
    bool exists = StatWalked(walked, st);
    if (existing == Existing::Refuse && exists)
        return Fail(WriteFailure::System, EEXIST);
    // A name of an open descriptor ("/dev/stdout" into a file, a pipe, a terminal) is that descriptor,
    // written where it stands: the file behind it is never replaced, and a shell's ">>" appends. Only a
    // descriptor the process was given is the caller's: any other number is closed, or one of the
    // program's own files.
    if (walked.descriptor >= 0)
    {
        if (!IsGivenDescriptor(walked.descriptor))
            return Fail(WriteFailure::System, EBADF);
        const int flags = ::fcntl(walked.descriptor, F_GETFL);
        if (flags < 0)
            return Fail(WriteFailure::System, errno);
        if ((flags & O_ACCMODE) == O_RDONLY)
            return Fail(WriteFailure::ReadOnlyDescriptor, EBADF);
        m_fd = ::fcntl(walked.descriptor, F_DUPFD_CLOEXEC, 0);
        if (m_fd < 0)
            return Fail(WriteFailure::System, errno);
        m_file = target;
        return true;
    }
    m_file = walked.path;
    if (walked.name.empty() || (exists && S_ISDIR(st.st_mode)))
        return Fail(WriteFailure::Folder, EISDIR);
    if (!exists && walked.lastWasLink)
        return Fail(WriteFailure::NowhereLink, ENOENT);
    // A link that another user put at the name since the walk is not followed: the new file takes its place,
    // or its folder's rule refuses that.
    if (exists && S_ISLNK(st.st_mode))
        exists = false;
    if (exists && S_ISSOCK(st.st_mode))
        return Fail(WriteFailure::Socket, ENXIO);
    const int folder = walked.folder.Get();
    detail::AtStep("before the temporary", walked.path);
    // A write-protected file stays as it is (on Windows it cannot be overwritten either), though its folder
    // would let a new file take its place.
    if (exists &&
        ((st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0 ||
         ::faccessat(folder, walked.name.c_str(), W_OK, walked.kernelLink ? 0 : AT_SYMLINK_NOFOLLOW) != 0))
        return Fail(WriteFailure::System, EACCES);
    if (exists && !S_ISREG(st.st_mode))
    {
        m_fd = OpenWalked(walked, O_WRONLY | O_NOCTTY);
        if (RefusedLink refused;
            m_fd < 0 && !walked.kernelLink && RefusedLinkAt(folder, walked.name, walked.path, refused))
            return FailAt(refused);
        return m_fd >= 0 || Fail(WriteFailure::System, errno);
    }
    m_fd = CreateTemporaryAt(walked, m_temporary);
    if (m_fd < 0)
    {
        const int error = errno;
        m_temporary.clear();
        // The file may be written, its folder not: the whole-file rule needs a new file beside it.
        if (error == EACCES || error == EPERM || error == EROFS)
            return Fail(WriteFailure::FolderNotWritable, error, FolderAndName(m_file).first);
        return Fail(WriteFailure::System, error);
    }
    m_folder = std::move(walked.folder);
    m_name = walked.name;
    m_lockFd = KeepLock(m_fd);
    if (m_lockFd < 0)
        return Fail(WriteFailure::System, errno);
    return true;
}

bool OutputFile::KeepOld(const std::string& keepAs)
{
    struct stat st
    {
    };
    if (m_temporary.empty() || ::fstatat(m_folder.Get(), m_name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0 ||
        !S_ISREG(st.st_mode))
        return true;
    return ::linkat(m_folder.Get(), m_name.c_str(), AT_FDCWD, keepAs.c_str(), 0) == 0 ||
           CopyFileAt(m_folder.Get(), m_name, keepAs);
}

bool OutputFile::Write(const void* data, size_t size, size_t* done)
{
    if (done != nullptr)
        *done = 0;
    if (m_fd < 0)
    {
        errno = EBADF;
        return false;
    }
    if (m_error == 0 && !WriteAll(m_fd, data, size, done))
        return Failed(errno);
    return m_error == 0 || Failed(m_error);
}

bool OutputFile::Copy(int in)
{
    if (m_fd < 0)
    {
        errno = EBADF;
        return false;
    }
    if (m_error == 0 && !CopyAll(in, m_fd))
        return Failed(errno);
    struct stat st
    {
    };
    if (m_error == 0 && !m_temporary.empty() && ::fstat(in, &st) == 0)
    {
        const struct timespec times[2] = {st.st_atim, st.st_mtim};
        if (::futimens(m_fd, times) != 0 || ::fchmod(m_fd, st.st_mode & 0777) != 0)
            return Failed(errno);
    }
    return m_error == 0 || Failed(m_error);
}

bool OutputFile::Commit()
{
    if (m_fd < 0)
    {
        errno = EBADF;
        return false;
    }
    const bool replaced = !m_temporary.empty();
    // A pipe, a device or a descriptor's file is not flushed: what it took is what was written.
    if (m_error == 0 && replaced && ::fsync(m_fd) != 0)
        m_error = errno;
    if (::close(m_fd) != 0 && m_error == 0)
        m_error = errno;
    m_fd = -1;
    // The guards of this process on the file hold the new one before it takes the old one's place; what it
    // holds is read before, so that no other writer's change can pass for this one's.
    detail::GuardCarry guards;
    FileStamp made;
    if (m_error == 0 && replaced)
    {
        guards.Prepare(m_lockFd, m_folder.Get(), m_temporary, m_name, m_file);
        StampOf(m_lockFd, made);
    }
    // In the folder the walk reached, by the name it reached there: a link that another user made there
    // since is replaced by the new file, or its folder's rule refuses the rename, which then names the link
    // as the walk names one it met.
    if (m_error == 0 && replaced)
        detail::AtStep("before the rename", m_file);
    if (m_error == 0 && replaced &&
        !(m_existing == Existing::Replace
              ? ::renameat(m_folder.Get(), m_temporary.c_str(), m_folder.Get(), m_name.c_str()) == 0
              : RenameNoReplaceAt(m_folder.Get(), m_temporary, m_name)))
    {
        m_error = errno;
        if (RefusedLink refused;
            (m_error == EPERM || m_error == EACCES) && RefusedLinkAt(m_folder.Get(), m_name, m_file, refused))
            return FailAt(refused);
    }
    if (m_error != 0)
        return Fail(WriteFailure::System, m_error);
    m_temporary.clear();
    m_written = made;
    if (replaced)
    {
        guards.Commit(m_file);
        FlushFolder(m_folder.Get());
    }
    t_lastWritten = m_written;
    Abandon();
    return true;
}

const FileStamp& LastWrittenStamp()
{
    return t_lastWritten;
}

bool WriteOutputFile(const std::string& target, const std::string& data)
{
    OutputFile out;
    return out.Open(target) && out.Write(data.data(), data.size()) && out.Commit();
}
} // namespace win32
