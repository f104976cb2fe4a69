// The guard of an open project (native paths, POSIX only, so that build tools can use it too): a read lock
// of an open file description (F_OFD_SETLK) on the whole file itself, held while a window has the file
// open. Every copy of the program that can open the file sees it, whatever its user or environment, and on
// another host where the file system passes locks on; it is found by what the file is, never by how its
// name is typed; it ends with the process that holds it, so a crash leaves nothing behind. A write of this
// process that replaces a guarded file whole (OutputFile) takes the lock on the new file before it takes
// the old one's place, so that the file is never unguarded.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <sys/types.h>
#include <win32/identity.h>

namespace win32
{
namespace detail
{
struct GuardEntry;
}

// What a file holds: its size and a digest (SHA-256) of its bytes. Another writer that changes what the
// file holds, in place or by putting another file in its place, changes it, whatever the size and times;
// a change of the file's metadata alone (another link, its mode, its times, a rename away and back, the
// same bytes written again) does not.
struct FileStamp
{
    bool valid = false;
    off_t size = 0;
    std::array<unsigned char, 32> digest{};
    bool operator==(const FileStamp& other) const = default;
};
// The stamp of the regular file a path names, its links followed (its bytes are read); false (errno set)
// when nothing is there, or it cannot be read or is no regular file.
bool StampOf(const std::string& native, FileStamp& stamp);
// The stamp of an open regular file, read from its start (its offset stays where it is).
bool StampOf(int fd, FileStamp& stamp);

class FileGuard
{
public:
    FileGuard();
    ~FileGuard();
    FileGuard(const FileGuard&) = delete;
    FileGuard& operator=(const FileGuard&) = delete;

    // Guards the file the path names in place of the one guarded before: its lock is held when it is a
    // file that can be opened (a read lock: a file and folder the user may only read are guarded too); a
    // name where no file is yet is guarded from the moment a write of this process makes the file there.
    // False (errno set) when the file is there but its lock cannot be held (a file system without locks,
    // ENOLCK): then nothing is guarded. A name that cannot be opened, or that is no regular file, guards
    // nothing and is not refused: its reading says why.
    bool Hold(const std::string& native);
    void Release();
    // Whether this is the guard of the file the path names now: the same file, or for a file not made yet
    // the same place. False when another writer replaced the file since.
    bool Guards(const std::string& native) const;

private:
    friend bool IsGuardedElsewhere(const std::string& native, const FileGuard* mine);
    std::unique_ptr<detail::GuardEntry> m_entry;
};

// Whether a copy of the program other than the one that holds mine (another process, or another guard of
// this one) holds the guard of the file the path names: any copy at all without mine.
bool IsGuardedElsewhere(const std::string& native, const FileGuard* mine = nullptr);
} // namespace win32
