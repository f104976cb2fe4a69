// Preloaded into the program by the tests: a folder that takes no new file, as a file system without a
// free inode or over its quota. Every open that would make a file in $FAILCREATE_FOLDER fails with
// $FAILCREATE_ERRNO ("ENOSPC" or "EDQUOT").
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdarg>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <interpose.h>
#include <unistd.h>

namespace
{
// Whether the open makes a file in the folder: its path, or a name in the open folder at (its path as
// the kernel tells it).
bool Refused(int at, const char* path, int flags)
{
    const char* folder = std::getenv("FAILCREATE_FOLDER");
    if (folder == nullptr || path == nullptr || (flags & O_CREAT) == 0)
        return false;
    const size_t n = std::strlen(folder);
    if (path[0] != '/' && at != AT_FDCWD)
    {
        char link[64], held[PATH_MAX];
        std::snprintf(link, sizeof link, "/proc/self/fd/%d", at);
        const ssize_t length = ::readlink(link, held, sizeof held);
        const size_t size = length > 0 ? static_cast<size_t>(length) : 0;
        return size >= n && std::strncmp(held, folder, n) == 0 && (size == n || held[n] == '/');
    }
    return std::strncmp(path, folder, n) == 0 && path[n] == '/';
}

int Refuse()
{
    const char* error = std::getenv("FAILCREATE_ERRNO");
    errno = error != nullptr && std::strcmp(error, "EDQUOT") == 0 ? EDQUOT : ENOSPC;
    return -1;
}

mode_t ModeOf(int flags, va_list& rest)
{
    return (flags & (O_CREAT | O_TMPFILE)) != 0 ? static_cast<mode_t>(va_arg(rest, int)) : 0;
}

} // namespace

extern "C"
{
    int open(const char* path, int flags, ...)
    {
        va_list rest;
        va_start(rest, flags);
        const mode_t mode = ModeOf(flags, rest);
        va_end(rest);
        if (Refused(AT_FDCWD, path, flags))
            return Refuse();
        return testkit::NextDefinition<int (*)(const char*, int, ...)>("open")(path, flags, mode);
    }

    int open64(const char* path, int flags, ...)
    {
        va_list rest;
        va_start(rest, flags);
        const mode_t mode = ModeOf(flags, rest);
        va_end(rest);
        if (Refused(AT_FDCWD, path, flags))
            return Refuse();
        return testkit::NextDefinition<int (*)(const char*, int, ...)>("open64")(path, flags, mode);
    }

    int openat(int folder, const char* path, int flags, ...)
    {
        va_list rest;
        va_start(rest, flags);
        const mode_t mode = ModeOf(flags, rest);
        va_end(rest);
        if (Refused(folder, path, flags))
            return Refuse();
        return testkit::NextDefinition<int (*)(int, const char*, int, ...)>("openat")(folder, path, flags,
                                                                                      mode);
    }

    int openat64(int folder, const char* path, int flags, ...)
    {
        va_list rest;
        va_start(rest, flags);
        const mode_t mode = ModeOf(flags, rest);
        va_end(rest);
        if (Refused(folder, path, flags))
            return Refuse();
        return testkit::NextDefinition<int (*)(int, const char*, int, ...)>("openat64")(folder, path, flags,
                                                                                        mode);
    }
}
