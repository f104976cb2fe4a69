// What a run keeps while it runs, and what an ended run left: a lock the maker holds while it lives.
#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>
#include <win32/runhold.h>

namespace win32
{
namespace
{
// Opens the folder or regular file of this user the name in the folder names (AT_FDCWD: a path), never
// through a symbolic link at its end, and only while the name still leads to what was opened; -1 (errno
// set) otherwise.
int OpenOwn(int folder, const std::string& native, FileIdentity& identity)
{
    struct stat named
    {
    };
    if (::fstatat(folder, native.c_str(), &named, AT_SYMLINK_NOFOLLOW) != 0)
        return -1;
    if ((!S_ISDIR(named.st_mode) && !S_ISREG(named.st_mode)) || named.st_uid != ::geteuid())
    {
        errno = EPERM;
        return -1;
    }
    const int common = O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;
    int fd = -1;
    if (S_ISDIR(named.st_mode))
        fd = ::openat(folder, native.c_str(), O_RDONLY | O_DIRECTORY | common);
    else
        // Open to write where it may be: a file system that lends flock from record locks takes an
        // exclusive one only on such a descriptor.
        for (int mode : {O_RDWR, O_RDONLY, O_WRONLY})
            if ((fd = ::openat(folder, native.c_str(), mode | common)) >= 0 || errno != EACCES)
                break;
    if (fd < 0)
        return -1;
    struct stat held
    {
    };
    if (::fstat(fd, &held) != 0 || held.st_dev != named.st_dev || held.st_ino != named.st_ino)
    {
        ::close(fd);
        errno = ENOENT;
        return -1;
    }
    identity = {held.st_dev, held.st_ino};
    return fd;
}

// Whether the name in the folder still leads to the file of fd, and that file was not removed meanwhile.
bool StillNamed(int fd, int folder, const std::string& native)
{
    struct stat held
    {
    }, named{};
    return ::fstat(fd, &held) == 0 && held.st_nlink > 0 &&
           ::fstatat(folder, native.c_str(), &named, AT_SYMLINK_NOFOLLOW) == 0 &&
           named.st_dev == held.st_dev && named.st_ino == held.st_ino;
}

void Pause()
{
    const timespec wait{0, 20 * 1000 * 1000};
    ::nanosleep(&wait, nullptr);
}
} // namespace

RunHold::~RunHold()
{
    Release();
}

RunHold::RunHold(RunHold&& other) noexcept
    : m_fd(other.m_fd), m_identity(other.m_identity), m_place(std::move(other.m_place))
{
    other.m_fd = -1;
}

RunHold& RunHold::operator=(RunHold&& other) noexcept
{
    if (this != &other)
    {
        Release();
        m_fd = other.m_fd;
        m_identity = other.m_identity;
        m_place = std::move(other.m_place);
        other.m_fd = -1;
    }
    return *this;
}

void RunHold::Release()
{
    if (m_fd >= 0)
        ::close(m_fd); // the lock goes with the last descriptor of its open file description
    m_fd = -1;
    m_identity = {};
    m_place.clear();
}

bool RunHold::Hold(const std::string& native)
{
    Release();
    // A clean-up holds what it took over only while it removes it: then the name is made again.
    for (int attempt = 0; attempt < 100; ++attempt)
    {
        FileIdentity identity;
        const int fd = OpenOwn(AT_FDCWD, native, identity);
        if (fd < 0)
            return false;
        if (::flock(fd, LOCK_SH | LOCK_NB) != 0)
        {
            const int error = errno;
            ::close(fd);
            if (error != EWOULDBLOCK && error != EINTR)
            {
                errno = error;
                return false;
            }
            Pause();
            continue;
        }
        if (!StillNamed(fd, AT_FDCWD, native))
        {
            ::close(fd);
            continue;
        }
        m_fd = fd;
        m_identity = identity;
        m_place = WritePlace(native);
        return true;
    }
    errno = EWOULDBLOCK;
    return false;
}

bool RunHold::Holds(const std::string& native) const
{
    if (m_fd < 0)
        return false;
    FileIdentity identity;
    if (IdentityOf(native, identity))
        return identity == m_identity;
    return WritePlace(native) == m_place;
}

bool IsLeftByEndedRun(const std::string& native, RunHold* taken)
{
    if (!IsLeftByEndedRunAt(AT_FDCWD, native, taken))
        return false;
    if (taken != nullptr)
        taken->m_place = WritePlace(native);
    return true;
}

bool IsLeftByEndedRunAt(int folder, const std::string& name, RunHold* taken)
{
    FileIdentity identity;
    const int fd = OpenOwn(folder, name, identity);
    if (fd < 0)
        return false;
    // Taken only when no run holds it, and only while its name still leads to it.
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0 || !StillNamed(fd, folder, name))
    {
        ::close(fd);
        return false;
    }
    if (taken == nullptr)
    {
        ::close(fd);
        return true;
    }
    taken->Release();
    taken->m_fd = fd;
    taken->m_identity = identity;
    return true;
}
} // namespace win32
