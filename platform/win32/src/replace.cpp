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

#include "guardcarry.h"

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

// Takes the lock of a temporary just made, while its name still leads to it: false when a clean-up took
// it first (and so removes it). A file system without locks leaves it unlocked: no clean-up takes it then.
bool Hold(int fd, const std::string& temporary)
{
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK)
        return false;
    struct stat held
    {
    }, named{};
    return ::fstat(fd, &held) == 0 && held.st_nlink > 0 && ::lstat(temporary.c_str(), &named) == 0 &&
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

void RemoveStaleTemporaries(const std::string& target)
{
    const std::string folder = FolderAndName(target).first;
    const std::string prefix = FolderAndName(TemporaryPrefix(target)).second;
    DIR* dir = ::opendir(folder.c_str());
    if (dir == nullptr)
        return;
    while (dirent* e = ::readdir(dir))
    {
        const std::string name = e->d_name;
        if (name.compare(0, prefix.size(), prefix) != 0 || !IsOwnPart(name.substr(prefix.size())))
            continue;
        // Abandoned only when no writer holds it; removed while this run holds it.
        const std::string temporary = (folder == "/" ? "" : folder) + "/" + name;
        RunHold taken;
        struct stat named
        {
        };
        if (::lstat(temporary.c_str(), &named) == 0 && S_ISREG(named.st_mode) &&
            IsLeftByEndedRun(temporary, &taken))
            ::unlink(temporary.c_str());
    }
    ::closedir(dir);
}

namespace
{
// A copy of from made as to through the one writer, where no name to is.
bool CopyFile(const std::string& from, const std::string& to)
{
    int in = ::open(from.c_str(), O_RDONLY | O_CLOEXEC);
    if (in < 0)
        return false;
    OutputFile copy;
    const bool ok = copy.Open(to, OutputFile::Existing::Refuse) && copy.Copy(in) && copy.Commit();
    const int error = errno;
    ::close(in);
    errno = error;
    return ok;
}
} // namespace

int CreateTemporaryBeside(const std::string& target, std::string& temporary)
{
    RemoveStaleTemporaries(target);
    // A name no one can guess: another user who may write in the folder cannot make it first. A name that a
    // clean-up took before it was held counts as taken.
    int fd = -1;
    const auto make = [&fd](const std::string& name)
    {
        fd = ::open(name.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0666);
        if (fd < 0 || Hold(fd, name))
            return fd >= 0;
        ::close(fd);
        errno = EEXIST;
        return false;
    };
    if (!MakeUnderNewName(TemporaryPrefix(target), kTemporaryOwn, temporary, make))
        return -1;
    struct stat st
    {
    };
    if (::stat(target.c_str(), &st) == 0 && ::fchmod(fd, st.st_mode & 07777) != 0)
    {
        int error = errno;
        ::unlink(temporary.c_str());
        ::close(fd);
        errno = error;
        return -1;
    }
    return fd;
}

namespace
{
// The file a write to target reaches: where it lands (WritePlace); false (errno set) when target is a
// symbolic link that leads to no file, or loops.
bool Resolve(const std::string& target, std::string& file)
{
    file = WritePlace(target);
    struct stat st
    {
    };
    return ::lstat(target.c_str(), &st) != 0 || !S_ISLNK(st.st_mode) || ::stat(target.c_str(), &st) == 0;
}

// Puts the temporary in the file's place; with Refuse only where no file has its name.
bool PutInPlace(const std::string& temporary, const std::string& file, OutputFile::Existing existing)
{
    if (existing == OutputFile::Existing::Replace)
        return std::rename(temporary.c_str(), file.c_str()) == 0;
    return RenameNoReplace(temporary, file);
}

// Flushes the folder of a file that was just renamed, so that the new name survives a crash too.
bool FlushFolderOf(const std::string& file)
{
    int fd = ::open(FolderAndName(file).first.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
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
    struct stat st
    {
    };
    if (!keepOldAs.empty() && ::stat(out.File().c_str(), &st) == 0 && S_ISREG(st.st_mode) &&
        ::link(out.File().c_str(), keepOldAs.c_str()) != 0 && !CopyFile(out.File(), keepOldAs))
        return false;
    return out.Commit();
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
        ::unlink(m_temporary.c_str());
    m_temporary.clear();
    if (m_lockFd >= 0)
        ::close(m_lockFd);
    m_lockFd = -1;
}

bool OutputFile::Fail(WriteFailure::Cause cause, int error, const std::string& folder)
{
    Abandon();
    m_failure = {cause, error, folder, {}, 0};
    t_lastFailure = m_failure;
    errno = error;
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
    // Another user's link in a shared folder is not followed, as the kernel's rule has it.
    if (RefusedLink refused; FindRefusedLink(target, refused))
    {
        Fail(WriteFailure::RefusedLink, EACCES, refused.folder);
        m_failure.link = refused.link;
        m_failure.owner = refused.owner;
        t_lastFailure = m_failure;
        errno = EACCES;
        return false;
    }
    struct stat named
    {
    };
    if (existing == Existing::Refuse && ::lstat(target.c_str(), &named) == 0)
        return Fail(WriteFailure::System, EEXIST);
    // A name of an open descriptor ("/dev/stdout" into a file, a pipe, a terminal) is that descriptor,
    // written where it stands: the file behind it is never replaced, and a shell's ">>" appends. Only a
    // descriptor the process was given is the caller's: any other number is closed, or one of the
    // program's own files.
    if (const int descriptor = DescriptorOf(target); descriptor >= 0)
    {
        if (!IsGivenDescriptor(descriptor))
            return Fail(WriteFailure::System, EBADF);
        const int flags = ::fcntl(descriptor, F_GETFL);
        if (flags < 0)
            return Fail(WriteFailure::System, errno);
        if ((flags & O_ACCMODE) == O_RDONLY)
            return Fail(WriteFailure::ReadOnlyDescriptor, EBADF);
        m_fd = ::fcntl(descriptor, F_DUPFD_CLOEXEC, 0);
        if (m_fd < 0)
            return Fail(WriteFailure::System, errno);
        m_file = target;
        return true;
    }
    if (!Resolve(target, m_file))
        return Fail(errno == ENOENT ? WriteFailure::NowhereLink : WriteFailure::System, errno);
    struct stat st
    {
    };
    const bool exists = ::stat(m_file.c_str(), &st) == 0;
    if (exists && S_ISDIR(st.st_mode))
        return Fail(WriteFailure::Folder, EISDIR);
    if (exists && S_ISSOCK(st.st_mode))
        return Fail(WriteFailure::Socket, ENXIO);
    // A write-protected file stays as it is (on Windows it cannot be overwritten either), though its folder
    // would let a new file take its place.
    if (exists && ((st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0 || ::access(m_file.c_str(), W_OK) != 0))
        return Fail(WriteFailure::System, EACCES);
    if (exists && !S_ISREG(st.st_mode))
    {
        m_fd = ::open(m_file.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC);
        return m_fd >= 0 || Fail(WriteFailure::System, errno);
    }
    m_fd = CreateTemporaryBeside(m_file, m_temporary);
    if (m_fd < 0)
    {
        const int error = errno;
        m_temporary.clear();
        // The file may be written, its folder not: the whole-file rule needs a new file beside it.
        if (error == EACCES || error == EPERM || error == EROFS)
            return Fail(WriteFailure::FolderNotWritable, error, FolderAndName(AbsolutePath(m_file)).first);
        return Fail(WriteFailure::System, error);
    }
    m_lockFd = KeepLock(m_fd);
    if (m_lockFd < 0)
        return Fail(WriteFailure::System, errno);
    return true;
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
        guards.Prepare(m_lockFd, m_temporary, m_file);
        StampOf(m_lockFd, made);
    }
    if (m_error == 0 && replaced && !PutInPlace(m_temporary, m_file, m_existing))
        m_error = errno;
    if (m_error != 0)
        return Fail(WriteFailure::System, m_error);
    m_temporary.clear();
    m_written = made;
    if (replaced)
    {
        guards.Commit(m_file);
        FlushFolderOf(m_file);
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
