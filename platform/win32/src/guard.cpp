// The guard of an open project: a read lock of an open file description on the file itself.
#include "guardcarry.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <nettle/sha2.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>
#include <win32/guard.h>
#include <win32/walk.h>

namespace win32
{
namespace detail
{
struct GuardEntry
{
    int fd = -1;           // holds the lock; -1 while the file is not made yet
    FileIdentity identity; // of the file held
    std::string place;     // where the file is (WritePlace), for one not made yet
};
} // namespace detail

using detail::GuardEntry;

namespace
{
// The guards of this process. The list outlives every guard: a holder that is destroyed by the exit
// handlers (Qt ends the process through exit() when the display is lost) still finds it.
struct GuardList
{
    std::mutex mutex;
    std::vector<GuardEntry*> entries;
};
GuardList& TheGuards()
{
    static auto* guards = new GuardList;
    return *guards;
}

struct flock WholeFile(short type)
{
    struct flock range
    {
    };
    range.l_type = type;
    range.l_whence = SEEK_SET;
    range.l_start = 0;
    range.l_len = 0; // to the end, however the file grows
    range.l_pid = 0;
    return range;
}

bool TakeLock(int fd)
{
    struct flock range = WholeFile(F_RDLCK);
    return ::fcntl(fd, F_OFD_SETLK, &range) == 0;
}

// Whether an open file description other than fd's holds a lock on the file.
bool LockedByOther(int fd)
{
    struct flock range = WholeFile(F_WRLCK);
    return ::fcntl(fd, F_OFD_GETLK, &range) == 0 && range.l_type != F_UNLCK;
}

// Opens the file to read, walked once under the rule for links in shared folders (<win32/walk.h>).
int OpenToRead(const std::string& native)
{
    return OpenPath(native, O_RDONLY | O_NONBLOCK | O_NOCTTY);
}

bool IdentityOfOpen(int fd, FileIdentity& identity)
{
    struct stat st
    {
    };
    if (::fstat(fd, &st) != 0)
        return false;
    identity = {st.st_dev, st.st_ino};
    return true;
}
} // namespace

bool StampOf(int fd, FileStamp& stamp)
{
    struct stat st
    {
    };
    if (::fstat(fd, &st) != 0)
        return false;
    if (!S_ISREG(st.st_mode))
    {
        errno = EINVAL;
        return false;
    }
    // SHA-256 of the bytes (nettle: no state beyond the context, so that a save made by the exit handlers
    // finds nothing ended).
    sha256_ctx digest;
    sha256_init(&digest);
    off_t size = 0;
    char buffer[64 * 1024];
    for (ssize_t n; (n = ::pread(fd, buffer, sizeof buffer, size)) != 0; size += n)
    {
        if (n < 0 && errno == EINTR)
            n = 0;
        else if (n < 0)
            return false;
        sha256_update(&digest, static_cast<size_t>(n), reinterpret_cast<const uint8_t*>(buffer));
    }
    stamp = {true, size, {}};
    static_assert(sizeof stamp.digest == SHA256_DIGEST_SIZE);
    sha256_digest(&digest, stamp.digest.size(), stamp.digest.data());
    return true;
}

bool StampOf(const std::string& native, FileStamp& stamp)
{
    const int fd = native.empty() ? -1 : OpenToRead(native);
    if (fd < 0)
        return false;
    const bool read = StampOf(fd, stamp);
    const int error = errno;
    ::close(fd);
    errno = error;
    return read;
}

FileGuard::FileGuard() = default;

FileGuard::~FileGuard()
{
    Release();
}

void FileGuard::Release()
{
    if (!m_entry)
        return;
    std::lock_guard lock(TheGuards().mutex);
    std::erase(TheGuards().entries, m_entry.get());
    if (m_entry->fd >= 0)
        ::close(m_entry->fd);
    m_entry.reset();
}

bool FileGuard::Hold(const std::string& native)
{
    Release();
    auto entry = std::make_unique<GuardEntry>();
    entry->place = WritePlace(native);
    const int fd = OpenToRead(native);
    struct stat st
    {
    };
    if (fd < 0 && errno != ENOENT)
        return true; // nothing to guard: the reading says why it cannot be read
    if (fd >= 0 && (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)))
    {
        ::close(fd);
        return true;
    }
    if (fd >= 0 && !TakeLock(fd))
    {
        const int error = errno;
        ::close(fd);
        errno = error;
        return false;
    }
    if (fd >= 0)
    {
        entry->fd = fd;
        entry->identity = {st.st_dev, st.st_ino};
    }
    std::lock_guard lock(TheGuards().mutex);
    m_entry = std::move(entry);
    TheGuards().entries.push_back(m_entry.get());
    return true;
}

bool FileGuard::Guards(const std::string& native) const
{
    if (!m_entry)
        return false;
    FileIdentity identity;
    if (m_entry->fd >= 0)
        return IdentityOf(native, identity) && identity == m_entry->identity;
    return !IdentityOf(native, identity) && WritePlace(native) == m_entry->place;
}

bool IsGuardedElsewhere(const std::string& native, const FileGuard* mine)
{
    FileIdentity identity;
    if (!IdentityOf(native, identity))
        return false;
    // Asked through mine, its own lock does not count.
    if (mine != nullptr && mine->m_entry && mine->m_entry->fd >= 0 && mine->m_entry->identity == identity)
        return LockedByOther(mine->m_entry->fd);
    // One the user may write but not read is opened to write, to ask for its locks (nothing is written).
    int fd = OpenToRead(native);
    if (fd < 0)
        fd = OpenPath(native, O_WRONLY | O_NONBLOCK | O_NOCTTY);
    if (fd < 0)
        return false;
    const bool locked = LockedByOther(fd);
    ::close(fd);
    return locked;
}

namespace detail
{
GuardCarry::~GuardCarry()
{
    for (const auto& taken : m_taken)
        ::close(taken.second);
}

void GuardCarry::Prepare(int fd, int folder, const std::string& temporary, const std::string& name,
                         const std::string& place)
{
    m_lock = std::unique_lock(TheGuards().mutex);
    if (TheGuards().entries.empty())
        return;
    struct stat st
    {
    };
    const bool exists = ::fstatat(folder, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0;
    const FileIdentity identity{st.st_dev, st.st_ino};
    FileIdentity made;
    if (!IdentityOfOpen(fd, made))
        return;
    for (GuardEntry* entry : TheGuards().entries)
    {
        if (entry->fd >= 0 ? !exists || !(entry->identity == identity) : exists || entry->place != place)
            continue;
        // A description of its own on the temporary, so that the writer's closing does not end the lock.
        const int own = ::openat(folder, temporary.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        FileIdentity opened;
        if (own >= 0 && IdentityOfOpen(own, opened) && opened == made && TakeLock(own))
            m_taken.emplace_back(entry, own);
        else if (own >= 0)
            ::close(own);
    }
}

void GuardCarry::Commit(const std::string& place)
{
    for (const auto& [entry, fd] : m_taken)
    {
        if (entry->fd >= 0)
            ::close(entry->fd);
        entry->fd = fd;
        IdentityOfOpen(fd, entry->identity);
        entry->place = place;
    }
    m_taken.clear();
}
} // namespace detail
} // namespace win32
