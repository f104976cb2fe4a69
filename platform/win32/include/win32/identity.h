// What a path names, as the kernel finds it (native paths, POSIX only, so that build tools can use it
// too): the one answer to "is this the same file" and "where does a write land".
// A path is never compared by its text: "p.vlb", "./p.vlb", "/w//p.vlb", "sub/../p.vlb" and a link to it
// are one file.
#pragma once

#include <string>
#include <sys/types.h>
#include <win32/walk.h>

namespace win32
{
// A file as the file system knows it.
struct FileIdentity
{
    dev_t device = 0;
    ino_t inode = 0;
    bool operator==(const FileIdentity& other) const
    {
        return device == other.device && inode == other.inode;
    }
};

// The file a path names, its links followed; false (errno set) when nothing is there.
bool IdentityOf(const std::string& native, FileIdentity& identity);

// The path made absolute against the current folder, nothing in it resolved ("a/../b" stays so).
std::string AbsolutePath(const std::string& native);

// The path with every link and ".." resolved as WalkPath walks it (<win32/walk.h>), or empty (errno set)
// when it leads nowhere or through a link the rule for shared folders refuses (EACCES).
std::string ResolvedPath(const std::string& native);

// Where a write to the path lands, as WalkPath reaches it: absolute, its folder resolved (links, ".."), and
// its last name followed while it is a symbolic link, also to a file not there yet. A name that leads to an
// open descriptor of this process ends there ("/proc/<pid>/fd/1" for "/dev/stdout"), and so does a link of
// the kernel's own that leads to a pipe or a device without a name ("pipe:[...]"). Where a folder is not
// there, or the way goes through a refused link, the rest stays as given. For comparisons: a writer opens
// what its own walk reached (<win32/replace.h>).
std::string WritePlace(const std::string& native);

// The first link that the rule for shared folders refuses on the way to the path (RefusedLink,
// <win32/walk.h>): at its last name, in a folder of the path, or in a link's target, walked as the kernel
// walks it (WalkPath). The program applies the rule itself, whatever the system's setting, also where it
// resolves a link itself. False when the walk meets none.
bool FindRefusedLink(const std::string& native, RefusedLink& refused);

// Whether two paths name one file: the same device and inode when both exist, else the same place a
// write lands.
bool IsSameFile(const std::string& a, const std::string& b);

// The descriptor of this process a name leads to ("/dev/stdout", "/dev/stderr", "/dev/fd/N",
// "/proc/self/fd/N", "/proc/<own pid>/fd/N", or a link to one of them), or -1 for any other name. Whether
// the descriptor may be written is IsGivenDescriptor's answer.
int DescriptorOf(const std::string& native);

// Whether the descriptor is one the process was given when it started and still holds (the same open
// file): only such a descriptor is the caller's. Any other one (closed, or opened since by the program:
// its locks, its settings) is no descriptor of the caller's, whatever its name.
bool IsGivenDescriptor(int descriptor);

// Takes the descriptors the process holds now as the ones it was given. This library takes them as it is
// loaded, before the program's own code runs; a test that opens a descriptor to hand over takes them
// again.
void TakeGivenDescriptors();
} // namespace win32
