// Files: create, read, write, copy, move, delete, attributes and times.
#include "internal.h"

#include <cerrno>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <string>
#include <sys/file.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>
#include <win32/codepage.h>
#include <win32/files.h>
#include <win32/identity.h>
#include <win32/replace.h>
#include <win32/paths.h>
#include <win32/walk.h>

#include "filecalls.h"

using win32::detail::SetPathError;
using win32::detail::StatNamed;
using win32::detail::ToNative;
using win32::detail::Walked;

namespace
{
constexpr std::int64_t kEpochDifference = 116444736000000000LL; // 1601 to 1970 in 100 ns

struct FileObject : win32::detail::KernelObject
{
    int fd = -1;
    bool isDirectory = false;
    // A file created anew is written through the one writer, which owns fd and puts the file in place
    // when the handle is closed.
    std::unique_ptr<win32::OutputFile> output;
    ~FileObject() override
    {
        if (output == nullptr && fd >= 0)
            ::close(fd);
    }
    bool Close() override
    {
        if (output == nullptr || output->Commit())
            return true;
        win32::SetLastErrorFromErrno();
        return false;
    }
};

FileObject* FileOf(HANDLE h)
{
    FileObject* f = win32::detail::Lookup<FileObject>(h);
    if (f == nullptr)
        SetLastError(ERROR_INVALID_HANDLE);
    return f;
}

FILETIME FromTimespec(const struct timespec& ts)
{
    return win32::FileTimeFromUnix(ts.tv_sec, ts.tv_nsec);
}

struct timespec ToTimespec(const FILETIME& ft)
{
    std::int64_t v = (static_cast<std::int64_t>(ft.dwHighDateTime) << 32) | ft.dwLowDateTime;
    v -= kEpochDifference;
    struct timespec ts;
    ts.tv_sec = static_cast<time_t>(v / 10000000);
    ts.tv_nsec = static_cast<long>((v % 10000000) * 100);
    if (ts.tv_nsec < 0)
    {
        ts.tv_nsec += 1000000000;
        ts.tv_sec -= 1;
    }
    return ts;
}

// Creation time: the birth time where the file system keeps one, else the last change.
FILETIME CreationTime(int dirfd, const char* path, int flags, const struct stat& st)
{
    struct statx sx;
    if (statx(dirfd, path, flags, STATX_BTIME, &sx) == 0 && (sx.stx_mask & STATX_BTIME))
        return win32::FileTimeFromUnix(sx.stx_btime.tv_sec, sx.stx_btime.tv_nsec);
    return FromTimespec(st.st_ctim);
}

DWORD AttributesOf(const std::string& native, const struct stat& st)
{
    DWORD a = 0;
    if (S_ISDIR(st.st_mode))
        a |= FILE_ATTRIBUTE_DIRECTORY;
    else
        a |= FILE_ATTRIBUTE_ARCHIVE;
    if (!(st.st_mode & S_IWUSR))
        a |= FILE_ATTRIBUTE_READONLY;
    size_t slash = native.find_last_of('/');
    std::string base = slash == std::string::npos ? native : native.substr(slash + 1);
    if (base.size() > 1 && base[0] == '.' && base != "..")
        a |= FILE_ATTRIBUTE_HIDDEN;
    return a;
}

// The state of an open file; false with the last error set.
bool StatOf(const FileObject& f, struct stat& st)
{
    if (fstat(f.fd, &st) == 0)
        return true;
    win32::SetLastErrorFromErrno();
    return false;
}

// The file of a handle and its status; null (the last error set) for a bad handle or a failed fstat.
FileObject* StatOfHandle(HANDLE file, struct stat& st)
{
    FileObject* f = FileOf(file);
    return f != nullptr && StatOf(*f, st) ? f : nullptr;
}

// The file of a read or write, its count set to 0; null (the last error set) for a bad handle or a missing
// buffer.
FileObject* TransferFile(HANDLE file, const void* buffer, DWORD size, LPDWORD count)
{
    if (count != nullptr)
        *count = 0;
    FileObject* f = FileOf(file);
    if (f != nullptr && buffer == nullptr && size > 0)
    {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    return f;
}

// The end of a read or write: the bytes it moved, and the last error when it failed.
BOOL TransferDone(bool ok, size_t done, LPDWORD count)
{
    if (!ok)
        win32::SetLastErrorFromErrno();
    if (count != nullptr)
        *count = static_cast<DWORD>(done);
    return ok ? TRUE : FALSE;
}

// The last error of a write through the one writer that failed.
void SetWriteError(const std::string& native, const win32::WriteFailure& failure)
{
    switch (failure.error)
    {
    case EEXIST:
        SetLastError(ERROR_FILE_EXISTS);
        break;
    case EISDIR:
        SetLastError(ERROR_ACCESS_DENIED);
        break;
    default:
        errno = failure.error;
        SetPathError(native);
        break;
    }
}

// The copy is written through the one writer: a failed copy (a full disk) leaves the target as it was and
// no half file.
bool CopyNative(const std::string& from, const std::string& to, bool failIfExists)
{
    int in = win32::OpenPath(from, O_RDONLY);
    if (in < 0)
    {
        SetPathError(from);
        return false;
    }
    struct stat st;
    if (fstat(in, &st) != 0 || S_ISDIR(st.st_mode))
    {
        ::close(in);
        SetLastError(ERROR_ACCESS_DENIED);
        return false;
    }
    win32::OutputFile out;
    const bool ok = out.Open(to, failIfExists ? win32::OutputFile::Existing::Refuse
                                              : win32::OutputFile::Existing::Replace) &&
                    out.Copy(in) && out.Commit();
    ::close(in);
    if (!ok)
        SetWriteError(to, out.Failure());
    return ok;
}
} // namespace

namespace win32::detail
{
// Last error of a failed path call: ENOENT with a missing folder is "path not found", as on Windows.
void SetPathError(const std::string& native)
{
    int err = errno;
    DWORD code = ErrorFromErrno(err);
    if (err == ENOENT)
    {
        size_t slash = native.find_last_of('/');
        std::string parent = slash == std::string::npos ? "." : (slash == 0 ? "/" : native.substr(0, slash));
        struct stat st;
        if (stat(parent.c_str(), &st) != 0 || !S_ISDIR(st.st_mode))
            code = ERROR_PATH_NOT_FOUND;
    }
    SetLastError(code);
}

bool ToNative(LPCSTR name, std::string& native)
{
    if (name == nullptr || *name == 0)
    {
        SetLastError(name == nullptr ? ERROR_INVALID_PARAMETER : ERROR_PATH_NOT_FOUND);
        return false;
    }
    return NativePath(name, native);
}

// The native path of a name and what it leads to; false with the last error set when it leads nowhere.
bool StatNamed(LPCSTR name, std::string& native, struct stat& st)
{
    if (!ToNative(name, native))
        return false;
    if (stat(native.c_str(), &st) == 0)
        return true;
    SetPathError(native);
    return false;
}

// A native path walked once (<win32/walk.h>), for a call that acts in the folder it reached; false with the
// last error set (ERROR_ACCESS_DENIED through another user's link in a shared folder: not followed, as the
// kernel's rule has it).
bool Walked(const std::string& native, LastLink last, WalkedPath& walked)
{
    if (WalkPath(native, last, walked))
        return true;
    if (!walked.refused.link.empty())
        SetLastError(ERROR_ACCESS_DENIED);
    else
        SetPathError(native);
    return false;
}
} // namespace win32::detail

namespace win32
{
FILETIME FileTimeFromUnix(std::int64_t seconds, std::int64_t nanoseconds)
{
    std::int64_t v = seconds * 10000000 + nanoseconds / 100 + kEpochDifference;
    FILETIME ft;
    ft.dwLowDateTime = static_cast<DWORD>(v & 0xFFFFFFFF);
    ft.dwHighDateTime = static_cast<DWORD>(static_cast<std::uint64_t>(v) >> 32);
    return ft;
}

std::int64_t UnixSecondsFromFileTime(const FILETIME& fileTime)
{
    std::int64_t v = (static_cast<std::int64_t>(fileTime.dwHighDateTime) << 32) | fileTime.dwLowDateTime;
    v -= kEpochDifference;
    return v >= 0 ? v / 10000000 : -((-v + 9999999) / 10000000);
}

int FileDescriptor(HANDLE file)
{
    FileObject* f = detail::Lookup<FileObject>(file);
    return f ? f->fd : -1;
}

HANDLE CreateMemoryFile(const char* name)
{
    const int fd = ::memfd_create(name != nullptr ? name : "", MFD_CLOEXEC);
    if (fd < 0)
    {
        SetLastError(ErrorFromErrno(errno));
        return INVALID_HANDLE_VALUE;
    }
    auto obj = std::make_unique<FileObject>();
    obj->fd = fd;
    return detail::RegisterHandle(std::move(obj));
}

bool ReadWholeFile(HANDLE file, std::string& bytes)
{
    bytes.clear();
    const int fd = FileDescriptor(file);
    if (fd < 0)
        return false;
    char buffer[65536];
    for (off_t at = 0;;)
    {
        const ssize_t n = ::pread(fd, buffer, sizeof buffer, at);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return false;
        if (n == 0)
            return true;
        bytes.append(buffer, static_cast<size_t>(n));
        at += n;
    }
}
} // namespace win32

// Partial: share modes, security attributes and template files are not applied; LockFile locks hold.
HANDLE CreateFileA(LPCSTR name, DWORD access, DWORD, LPSECURITY_ATTRIBUTES, DWORD creation, DWORD flags,
                   HANDLE)
{
    std::string native;
    if (!ToNative(name, native))
        return INVALID_HANDLE_VALUE;
    bool wantRead = access & (GENERIC_READ | GENERIC_ALL | FILE_READ_DATA);
    bool wantWrite = access & (GENERIC_WRITE | GENERIC_ALL | FILE_WRITE_DATA | FILE_APPEND_DATA);
    int oflags = O_CLOEXEC;
    if (wantRead && wantWrite)
        oflags |= O_RDWR;
    else if (wantWrite)
        oflags |= O_WRONLY;
    else
        oflags |= O_RDONLY;
    bool existed = false;
    {
        struct stat st;
        existed = stat(native.c_str(), &st) == 0;
        if (existed && S_ISDIR(st.st_mode))
        {
            if (!(flags & FILE_FLAG_BACKUP_SEMANTICS) || wantWrite)
            {
                SetLastError(ERROR_ACCESS_DENIED);
                return INVALID_HANDLE_VALUE;
            }
        }
    }
    switch (creation)
    {
    case CREATE_NEW:
        oflags |= O_CREAT | O_EXCL;
        break;
    case CREATE_ALWAYS:
        oflags |= O_CREAT | O_TRUNC;
        break;
    case OPEN_EXISTING:
        break;
    case OPEN_ALWAYS:
        oflags |= O_CREAT;
        break;
    case TRUNCATE_EXISTING:
        oflags |= O_TRUNC;
        break;
    default:
        SetLastError(ERROR_INVALID_PARAMETER);
        return INVALID_HANDLE_VALUE;
    }
    if ((oflags & (O_CREAT | O_TRUNC)) && !wantWrite)
    {
        // Creating or emptying a file needs write access on Linux; Windows allows it with any access.
        oflags = (oflags & ~(O_RDONLY | O_WRONLY | O_RDWR)) | (wantRead ? O_RDWR : O_WRONLY);
    }
    auto obj = std::make_unique<FileObject>();
    if (creation == CREATE_ALWAYS)
    {
        // A file made anew replaces the old one only when it is whole, at CloseHandle.
        obj->output = std::make_unique<win32::OutputFile>();
        if (!obj->output->Open(native))
        {
            SetWriteError(native, obj->output->Failure());
            return INVALID_HANDLE_VALUE;
        }
        obj->fd = obj->output->Descriptor();
    }
    else
    {
        // The path walked once (another user's link in a shared folder is not followed, as the kernel's
        // rule has it), the file opened where that walk ends.
        obj->fd = win32::OpenPath(native, oflags, 0666);
    }
    if (obj->fd < 0)
    {
        if (errno == EEXIST)
            SetLastError(ERROR_FILE_EXISTS);
        else
            SetPathError(native);
        return INVALID_HANDLE_VALUE;
    }
    struct stat st;
    obj->isDirectory = fstat(obj->fd, &st) == 0 && S_ISDIR(st.st_mode);
    HANDLE h = win32::detail::RegisterHandle(std::move(obj));
    SetLastError((existed && (creation == CREATE_ALWAYS || creation == OPEN_ALWAYS)) ? ERROR_ALREADY_EXISTS
                                                                                     : ERROR_SUCCESS);
    return h;
}

BOOL ReadFile(HANDLE file, LPVOID buffer, DWORD toRead, LPDWORD read, LPOVERLAPPED)
{
    FileObject* f = TransferFile(file, buffer, toRead, read);
    if (f == nullptr)
        return FALSE;
    size_t done = 0;
    const bool ok = win32::ReadAll(f->fd, buffer, toRead, done);
    return TransferDone(ok, done, read);
}

BOOL WriteFile(HANDLE file, LPCVOID buffer, DWORD toWrite, LPDWORD written, LPOVERLAPPED)
{
    FileObject* f = TransferFile(file, buffer, toWrite, written);
    if (f == nullptr)
        return FALSE;
    size_t done = 0;
    const bool ok = f->output != nullptr ? f->output->Write(buffer, toWrite, &done)
                                         : win32::WriteAll(f->fd, buffer, toWrite, &done);
    return TransferDone(ok, done, written);
}

BOOL SetFilePointerEx(HANDLE file, LARGE_INTEGER distance, PLARGE_INTEGER newPosition, DWORD method)
{
    FileObject* f = FileOf(file);
    if (f == nullptr)
        return FALSE;
    int whence = method == FILE_BEGIN ? SEEK_SET : method == FILE_CURRENT ? SEEK_CUR : SEEK_END;
    if (method > FILE_END)
    {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    off_t target = lseek(f->fd, 0, SEEK_CUR);
    if (whence == SEEK_END)
    {
        struct stat st;
        if (!StatOf(*f, st))
            return FALSE;
        target = st.st_size;
    }
    else if (whence == SEEK_SET)
        target = 0;
    if (target + distance.QuadPart < 0)
    {
        SetLastError(ERROR_NEGATIVE_SEEK);
        return FALSE;
    }
    off_t pos = lseek(f->fd, static_cast<off_t>(distance.QuadPart), whence);
    if (pos < 0)
    {
        win32::SetLastErrorFromErrno();
        return FALSE;
    }
    if (newPosition)
        newPosition->QuadPart = pos;
    SetLastError(ERROR_SUCCESS);
    return TRUE;
}

DWORD SetFilePointer(HANDLE file, LONG distance, LONG* distanceHigh, DWORD method)
{
    LARGE_INTEGER d;
    if (distanceHigh)
        d.QuadPart = (static_cast<LONGLONG>(*distanceHigh) << 32) | static_cast<DWORD>(distance);
    else
        d.QuadPart = distance;
    LARGE_INTEGER pos;
    if (!SetFilePointerEx(file, d, &pos, method))
        return INVALID_SET_FILE_POINTER;
    if (distanceHigh)
        *distanceHigh = pos.u.HighPart;
    return pos.u.LowPart;
}

BOOL SetEndOfFile(HANDLE file)
{
    FileObject* f = FileOf(file);
    if (f == nullptr)
        return FALSE;
    off_t pos = lseek(f->fd, 0, SEEK_CUR);
    if (pos < 0 || ftruncate(f->fd, pos) != 0)
    {
        win32::SetLastErrorFromErrno();
        return FALSE;
    }
    return TRUE;
}

BOOL FlushFileBuffers(HANDLE file)
{
    FileObject* f = FileOf(file);
    if (f == nullptr)
        return FALSE;
    if (fsync(f->fd) != 0 && errno != EINVAL)
    {
        win32::SetLastErrorFromErrno();
        return FALSE;
    }
    return TRUE;
}

BOOL GetFileSizeEx(HANDLE file, PLARGE_INTEGER size)
{
    struct stat st;
    FileObject* f = StatOfHandle(file, st);
    if (f == nullptr)
        return FALSE;
    if (size)
        size->QuadPart = st.st_size;
    return TRUE;
}

DWORD GetFileSize(HANDLE file, LPDWORD sizeHigh)
{
    LARGE_INTEGER s;
    if (!GetFileSizeEx(file, &s))
        return INVALID_FILE_SIZE;
    if (sizeHigh)
        *sizeHigh = static_cast<DWORD>(s.u.HighPart);
    SetLastError(ERROR_SUCCESS);
    return s.u.LowPart;
}

BOOL GetFileTime(HANDLE file, LPFILETIME creation, LPFILETIME lastAccess, LPFILETIME lastWrite)
{
    struct stat st;
    FileObject* f = StatOfHandle(file, st);
    if (f == nullptr)
        return FALSE;
    if (creation)
        *creation = CreationTime(f->fd, "", AT_EMPTY_PATH, st);
    if (lastAccess)
        *lastAccess = FromTimespec(st.st_atim);
    if (lastWrite)
        *lastWrite = FromTimespec(st.st_mtim);
    return TRUE;
}

// Partial: Linux keeps no settable creation time; only the access and write times are set.
BOOL SetFileTime(HANDLE file, const FILETIME*, const FILETIME* lastAccess, const FILETIME* lastWrite)
{
    FileObject* f = FileOf(file);
    if (f == nullptr)
        return FALSE;
    struct timespec times[2];
    times[0].tv_nsec = UTIME_OMIT;
    times[1].tv_nsec = UTIME_OMIT;
    if (lastAccess)
        times[0] = ToTimespec(*lastAccess);
    if (lastWrite)
        times[1] = ToTimespec(*lastWrite);
    if (futimens(f->fd, times) != 0)
    {
        win32::SetLastErrorFromErrno();
        return FALSE;
    }
    return TRUE;
}

namespace
{
// Sets (lock) or clears an open-file-description lock on a byte range; sets `failure` when refused. A handle
// open for reading only takes a shared lock: it still holds against writers, not against other readers.
BOOL LockRange(HANDLE file, bool lock, DWORD offsetLow, DWORD offsetHigh, DWORD bytesLow, DWORD bytesHigh,
               DWORD failure)
{
    FileObject* f = FileOf(file);
    if (f == nullptr)
        return FALSE;
    struct flock fl = {};
    fl.l_type = !lock ? F_UNLCK : (fcntl(f->fd, F_GETFL) & O_ACCMODE) == O_RDONLY ? F_RDLCK : F_WRLCK;
    fl.l_whence = SEEK_SET;
    fl.l_start = static_cast<off_t>((static_cast<std::uint64_t>(offsetHigh) << 32) | offsetLow);
    fl.l_len = static_cast<off_t>((static_cast<std::uint64_t>(bytesHigh) << 32) | bytesLow);
    if (fcntl(f->fd, F_OFD_SETLK, &fl) != 0)
    {
        SetLastError(failure);
        return FALSE;
    }
    return TRUE;
}
} // namespace

BOOL LockFile(HANDLE file, DWORD offsetLow, DWORD offsetHigh, DWORD bytesLow, DWORD bytesHigh)
{
    return LockRange(file, true, offsetLow, offsetHigh, bytesLow, bytesHigh, ERROR_LOCK_VIOLATION);
}

BOOL UnlockFile(HANDLE file, DWORD offsetLow, DWORD offsetHigh, DWORD bytesLow, DWORD bytesHigh)
{
    return LockRange(file, false, offsetLow, offsetHigh, bytesLow, bytesHigh, ERROR_NOT_OWNER);
}

DWORD GetFileAttributesA(LPCSTR name)
{
    std::string native;
    struct stat st;
    if (!StatNamed(name, native, st))
        return INVALID_FILE_ATTRIBUTES;
    return AttributesOf(native, st);
}

BOOL SetFileAttributesA(LPCSTR name, DWORD attributes)
{
    std::string native;
    win32::WalkedPath walked;
    struct stat st;
    if (!ToNative(name, native) || !Walked(native, win32::LastLink::Follow, walked))
        return FALSE;
    if (!win32::StatWalked(walked, st))
    {
        SetPathError(native);
        return FALSE;
    }
    mode_t mode = st.st_mode & 07777;
    if (attributes & FILE_ATTRIBUTE_READONLY)
        mode &= ~static_cast<mode_t>(S_IWUSR | S_IWGRP | S_IWOTH);
    else
        mode |= S_IWUSR;
    // The mode of what the walk reached, never of a link put at its name since.
    if (fchmodat(walked.folder.Get(), walked.name.empty() ? "." : walked.name.c_str(), mode,
                 walked.kernelLink || walked.name.empty() ? 0 : AT_SYMLINK_NOFOLLOW) != 0)
    {
        SetPathError(native);
        return FALSE;
    }
    return TRUE;
}

BOOL GetFileAttributesExA(LPCSTR name, GET_FILEEX_INFO_LEVELS, LPVOID info)
{
    std::string native;
    struct stat st;
    if (!StatNamed(name, native, st))
        return FALSE;
    auto* data = static_cast<WIN32_FILE_ATTRIBUTE_DATA*>(info);
    data->dwFileAttributes = AttributesOf(native, st);
    data->ftCreationTime = CreationTime(AT_FDCWD, native.c_str(), 0, st);
    data->ftLastAccessTime = FromTimespec(st.st_atim);
    data->ftLastWriteTime = FromTimespec(st.st_mtim);
    std::uint64_t size = S_ISDIR(st.st_mode) ? 0 : static_cast<std::uint64_t>(st.st_size);
    data->nFileSizeHigh = static_cast<DWORD>(size >> 32);
    data->nFileSizeLow = static_cast<DWORD>(size & 0xFFFFFFFF);
    return TRUE;
}

BOOL CopyFileA(LPCSTR existing, LPCSTR target, BOOL failIfExists)
{
    std::string from, to;
    if (!ToNative(existing, from) || !ToNative(target, to))
        return FALSE;
    return CopyNative(from, to, failIfExists != FALSE) ? TRUE : FALSE;
}

BOOL MoveFileExA(LPCSTR existing, LPCSTR target, DWORD flags)
{
    std::string from, to;
    win32::WalkedPath source, place;
    if (!ToNative(existing, from) || !ToNative(target, to) || !Walked(from, win32::LastLink::Keep, source) ||
        !Walked(to, win32::LastLink::Keep, place))
        return FALSE;
    struct stat st;
    if (!win32::StatWalked(source, st))
    {
        SetPathError(from);
        return FALSE;
    }
    struct stat tst;
    if (source.name.empty() || place.name.empty() ||
        (win32::StatWalked(place, tst) && !(flags & MOVEFILE_REPLACE_EXISTING)))
    {
        SetLastError(ERROR_ALREADY_EXISTS);
        return FALSE;
    }
    // Each name in the folder its walk reached.
    if (renameat(source.folder.Get(), source.name.c_str(), place.folder.Get(), place.name.c_str()) == 0)
        return TRUE;
    if (errno == EXDEV && (flags & MOVEFILE_COPY_ALLOWED) && !S_ISDIR(st.st_mode))
    {
        if (!CopyNative(from, to, false))
            return FALSE;
        unlinkat(source.folder.Get(), source.name.c_str(), 0);
        return TRUE;
    }
    SetPathError(to);
    return FALSE;
}

BOOL MoveFileA(LPCSTR existing, LPCSTR target)
{
    return MoveFileExA(existing, target, MOVEFILE_COPY_ALLOWED);
}

BOOL DeleteFileA(LPCSTR name)
{
    std::string native;
    win32::WalkedPath walked;
    if (!ToNative(name, native) || !Walked(native, win32::LastLink::Keep, walked))
        return FALSE;
    struct stat st;
    if (walked.name.empty() || (win32::StatWalked(walked, st) && S_ISDIR(st.st_mode)))
    {
        SetLastError(ERROR_ACCESS_DENIED);
        return FALSE;
    }
    if (unlinkat(walked.folder.Get(), walked.name.c_str(), 0) != 0)
    {
        SetPathError(native);
        return FALSE;
    }
    return TRUE;
}
