// Writing a file whole: into a temporary file beside it that replaces it when every byte is on disk.
#include <algorithm>
#include <atomic>
#include <cerrno>
#include <climits>
#include <cstdint>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <string>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>
#include <win32/replace.h>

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

namespace
{
// The process id a temporary's name holds after "<file>.tmp-": "<pid>" or "<pid>-<n>"; 0 for any other
// name, which is never ours to remove.
long OwnerOf(const std::string& rest)
{
    size_t digits = std::min(rest.find_first_not_of("0123456789"), rest.size());
    if (digits == 0 || digits > 9)
        return 0;
    if (digits < rest.size() && (rest[digits] != '-' || rest.size() == digits + 1 ||
                                 rest.find_first_not_of("0123456789", digits + 1) != std::string::npos))
        return 0;
    return std::stol(rest.substr(0, digits));
}

} // namespace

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
// The own part of a temporary of CreateTemporaryBeside: "<pid>-<n>", each at most 10 digits.
constexpr size_t kTemporaryOwn = 21;

// A path's folder and name.
std::pair<std::string, std::string> FolderAndName(const std::string& path)
{
    const size_t slash = path.rfind('/');
    if (slash == std::string::npos)
        return {".", path};
    return {slash == 0 ? "/" : path.substr(0, slash), path.substr(slash + 1)};
}
} // namespace

bool TemporaryFits(const std::string& target)
{
    return TemporaryStem(target, ".tmp-", kTemporaryOwn).size() + kTemporaryOwn < PATH_MAX;
}

void RemoveStaleTemporaries(const std::string& target)
{
    const std::string folder = FolderAndName(target).first;
    const std::string prefix = FolderAndName(TemporaryStem(target, ".tmp-", kTemporaryOwn)).second;
    DIR* dir = ::opendir(folder.c_str());
    if (dir == nullptr)
        return;
    while (dirent* e = ::readdir(dir))
    {
        std::string name = e->d_name;
        if (name.compare(0, prefix.size(), prefix) != 0)
            continue;
        long pid = OwnerOf(name.substr(prefix.size()));
        if (pid <= 0 || pid == ::getpid() || ::kill(static_cast<pid_t>(pid), 0) == 0 || errno != ESRCH)
            continue;
        ::unlinkat(::dirfd(dir), name.c_str(), 0);
    }
    ::closedir(dir);
}

namespace
{
bool CopyFile(const std::string& from, const std::string& to)
{
    int in = ::open(from.c_str(), O_RDONLY | O_CLOEXEC);
    if (in < 0)
        return false;
    struct stat st
    {
    };
    int out = ::fstat(in, &st) == 0
                  ? ::open(to.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, st.st_mode & 07777)
                  : -1;
    bool ok = out >= 0 && CopyAll(in, out);
    ok = ok && ::fsync(out) == 0;
    if (out >= 0)
        ok = ::close(out) == 0 && ok;
    ::close(in);
    if (!ok && out >= 0)
        ::unlink(to.c_str());
    return ok;
}
} // namespace

int CreateTemporaryBeside(const std::string& target, std::string& temporary)
{
    RemoveStaleTemporaries(target);
    static std::atomic<unsigned> counter{0};
    const std::string stem = TemporaryStem(target, ".tmp-", kTemporaryOwn) + std::to_string(::getpid()) + "-";
    for (int attempt = 0; attempt < 100; ++attempt)
    {
        temporary = stem + std::to_string(counter++);
        int fd = ::open(temporary.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && errno == EEXIST)
            continue;
        if (fd < 0)
            return -1;
        struct stat st
        {
        };
        if (::stat(target.c_str(), &st) == 0 && ::fchmod(fd, st.st_mode & 07777) != 0)
        {
            int error = errno;
            ::close(fd);
            ::unlink(temporary.c_str());
            errno = error;
            return -1;
        }
        return fd;
    }
    errno = EEXIST;
    return -1;
}

namespace
{
// The file a target names: a symbolic link resolved (false, ENOENT, when it leads nowhere).
bool Resolve(const std::string& target, std::string& file)
{
    struct stat st
    {
    };
    file = target;
    if (::lstat(target.c_str(), &st) != 0 || !S_ISLNK(st.st_mode))
        return true;
    char* resolved = ::realpath(target.c_str(), nullptr);
    if (resolved == nullptr)
    {
        // A link that leads to a pipe or a device without a name ("/dev/stdout" into a pipe: "pipe:[...]")
        // is written in place through the link.
        struct stat to
        {
        };
        return ::stat(target.c_str(), &to) == 0 && !S_ISREG(to.st_mode) && !S_ISDIR(to.st_mode);
    }
    file = resolved;
    std::free(resolved);
    return true;
}

// Flushes the folder of a file that was just renamed, so that the new name survives a crash too.
bool FlushFolderOf(const std::string& file)
{
    size_t slash = file.rfind('/');
    std::string folder = slash == std::string::npos ? "." : slash == 0 ? "/" : file.substr(0, slash);
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return false;
    bool ok = ::fsync(fd) == 0 || errno == EINVAL;
    ::close(fd);
    return ok;
}
} // namespace

bool WriteFileReplacing(const std::string& target, const std::string& data, const std::string& keepOldAs)
{
    std::string file, temporary;
    if (!Resolve(target, file))
        return false;
    int fd = CreateTemporaryBeside(file, temporary);
    if (fd < 0)
        return false;
    bool ok = WriteAll(fd, data.data(), data.size());
    ok = ok && ::fsync(fd) == 0;
    ok = ::close(fd) == 0 && ok;
    if (ok && !keepOldAs.empty() && ::access(file.c_str(), F_OK) == 0)
        ok = ::link(file.c_str(), keepOldAs.c_str()) == 0 || CopyFile(file, keepOldAs);
    ok = ok && std::rename(temporary.c_str(), file.c_str()) == 0;
    if (!ok)
    {
        int error = errno;
        ::unlink(temporary.c_str());
        errno = error;
        return false;
    }
    FlushFolderOf(file);
    return true;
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
}

bool OutputFile::Open(const std::string& target)
{
    Abandon();
    m_error = 0;
    if (target.empty())
    {
        errno = ENOENT;
        return false;
    }
    if (!Resolve(target, m_file))
        return false;
    struct stat st
    {
    };
    const bool exists = ::stat(m_file.c_str(), &st) == 0;
    if (exists && S_ISDIR(st.st_mode))
    {
        errno = EISDIR;
        return false;
    }
    // A write-protected file stays as it is (on Windows it cannot be overwritten either), though its folder
    // would let a new file take its place.
    if (exists && ((st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0 || ::access(m_file.c_str(), W_OK) != 0))
    {
        errno = EACCES;
        return false;
    }
    if (exists && !S_ISREG(st.st_mode))
        m_fd = ::open(m_file.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC);
    else
        m_fd = CreateTemporaryBeside(m_file, m_temporary);
    if (m_fd < 0)
    {
        m_temporary.clear();
        return false;
    }
    return true;
}

bool OutputFile::Write(const void* data, size_t size)
{
    if (m_fd < 0)
    {
        errno = EBADF;
        return false;
    }
    if (m_error == 0 && !WriteAll(m_fd, data, size))
        m_error = errno != 0 ? errno : EIO;
    errno = m_error;
    return m_error == 0;
}

bool OutputFile::Commit()
{
    if (m_fd < 0)
    {
        errno = EBADF;
        return false;
    }
    const bool replaced = !m_temporary.empty();
    // A pipe or a device cannot be flushed: what it took is what was written.
    if (m_error == 0 && replaced && ::fsync(m_fd) != 0)
        m_error = errno;
    if (::close(m_fd) != 0 && m_error == 0)
        m_error = errno;
    m_fd = -1;
    if (m_error == 0 && replaced && std::rename(m_temporary.c_str(), m_file.c_str()) != 0)
        m_error = errno;
    if (m_error != 0)
    {
        const int error = m_error;
        Abandon();
        errno = error;
        return false;
    }
    m_temporary.clear();
    if (replaced)
        FlushFolderOf(m_file);
    return true;
}

bool WriteOutputFile(const std::string& target, const std::string& data)
{
    OutputFile out;
    return out.Open(target) && out.Write(data.data(), data.size()) && out.Commit();
}
} // namespace win32
