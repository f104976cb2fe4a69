// What a path names, as the kernel finds it (native paths, POSIX only, so that build tools can use it
// too): the one answer to "is this the same file" and "where does a write land".
// A path is never compared by its text: "p.vlb", "./p.vlb", "/w//p.vlb", "sub/../p.vlb" and a link to it
// are one file.
#pragma once

#include <string>
#include <sys/types.h>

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

// The path with every link and ".." resolved (realpath), or empty (errno set) when it leads nowhere.
std::string ResolvedPath(const std::string& native);

// Where a write to the path lands: absolute, its folder as the kernel resolves it (links, ".."), and its
// last name followed while it is a symbolic link, also to a file not there yet. A name that leads to an
// open descriptor of this process ends there ("/proc/<pid>/fd/1" for "/dev/stdout"). Where a folder is
// not there, the rest stays as given.
std::string WritePlace(const std::string& native);

// Whether two paths name one file: the same device and inode when both exist, else the same place a
// write lands.
bool IsSameFile(const std::string& a, const std::string& b);

// The open descriptor of this process a name leads to ("/dev/stdout", "/dev/stderr", "/dev/fd/N",
// "/proc/self/fd/N", "/proc/<own pid>/fd/N", or a link to one of them), or -1 for any other name.
int DescriptorOf(const std::string& native);
} // namespace win32
