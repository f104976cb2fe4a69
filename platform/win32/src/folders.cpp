// Folders and path names: make and remove folders, the current folder, full and long names, temporary
// names, and the path text helpers.
#include <cctype>
#include <cerrno>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>
#include <win32/codepage.h>
#include <win32/files.h>
#include <win32/paths.h>
#include <win32/replace.h>
#include <win32/walk.h>

#include "filecalls.h"

using win32::detail::SetPathError;
using win32::detail::StatNamed;
using win32::detail::ToNative;
using win32::detail::Walked;

BOOL CreateDirectoryA(LPCSTR name, LPSECURITY_ATTRIBUTES)
{
    std::string native;
    win32::WalkedPath walked;
    if (!ToNative(name, native))
        return FALSE;
    if (!Walked(native, win32::LastLink::Keep, walked))
    {
        if (GetLastError() == ERROR_FILE_NOT_FOUND)
            SetLastError(ERROR_PATH_NOT_FOUND);
        return FALSE;
    }
    if (walked.name.empty())
        errno = EEXIST; // "/", "." or "..": a folder that is there
    if (walked.name.empty() || mkdirat(walked.folder.Get(), walked.name.c_str(), 0777) != 0)
    {
        if (errno == EEXIST)
            SetLastError(ERROR_ALREADY_EXISTS);
        else if (errno == ENOENT)
            SetLastError(ERROR_PATH_NOT_FOUND);
        else
            win32::SetLastErrorFromErrno();
        return FALSE;
    }
    return TRUE;
}

namespace
{
// A call on a folder failed: a name that is not a folder says so, else the path's error.
BOOL FolderCallFailed(const std::string& native)
{
    if (errno == ENOTDIR)
        SetLastError(ERROR_DIRECTORY);
    else
        SetPathError(native);
    return FALSE;
}
} // namespace

BOOL RemoveDirectoryA(LPCSTR name)
{
    std::string native;
    win32::WalkedPath walked;
    if (!ToNative(name, native) || !Walked(native, win32::LastLink::Keep, walked))
        return FALSE;
    if (walked.name.empty())
    {
        // "." or "..": the kernel's answer for the folder named so.
        return rmdir(native.c_str()) == 0 || FolderCallFailed(native);
    }
    return unlinkat(walked.folder.Get(), walked.name.c_str(), AT_REMOVEDIR) == 0 || FolderCallFailed(native);
}

namespace
{
DWORD CopyOut(const std::string& text, DWORD size, LPSTR buffer)
{
    if (buffer == nullptr || size <= text.size())
        return static_cast<DWORD>(text.size() + 1);
    std::memcpy(buffer, text.c_str(), text.size() + 1);
    return static_cast<DWORD>(text.size());
}

std::string CurrentInside()
{
    char cwd[PATH_MAX];
    if (getcwd(cwd, sizeof cwd) == nullptr)
        return "Z:\\";
    std::string inside = win32::InsidePath(cwd);
    if (inside.size() > 3 && inside.back() == '\\')
        inside.pop_back();
    return inside;
}
} // namespace

DWORD GetCurrentDirectoryA(DWORD size, LPSTR buffer)
{
    return CopyOut(CurrentInside(), size, buffer);
}

BOOL SetCurrentDirectoryA(LPCSTR name)
{
    std::string native;
    if (!ToNative(name, native))
        return FALSE;
    return chdir(native.c_str()) == 0 || FolderCallFailed(native);
}

DWORD GetFullPathNameA(LPCSTR name, DWORD size, LPSTR buffer, LPSTR* filePart)
{
    if (name == nullptr || *name == 0)
    {
        SetLastError(ERROR_INVALID_NAME);
        return 0;
    }
    std::string s(name);
    for (char& c : s)
        if (c == '/')
            c = '\\';
    if (s.size() >= 2 && s[0] == '\\' && s[1] == '\\')
        return CopyOut(s, size, buffer);
    std::string cur = CurrentInside();
    std::string prefix, rest;
    if (s.size() >= 2 && s[1] == ':')
    {
        prefix = s.substr(0, 2);
        rest = s.substr(2);
        if (rest.empty() || rest[0] != '\\')
            rest = (std::toupper(static_cast<unsigned char>(s[0])) ==
                            std::toupper(static_cast<unsigned char>(cur[0]))
                        ? cur.substr(2) + "\\"
                        : std::string("\\")) +
                   rest;
    }
    else if (!s.empty() && s[0] == '\\')
    {
        prefix = cur.substr(0, 2);
        rest = s;
    }
    else
    {
        prefix = cur.substr(0, 2);
        rest = cur.substr(2) + "\\" + s;
    }
    std::vector<std::string> parts;
    auto joined = [&prefix, &parts]()
    {
        std::string full = prefix;
        for (const auto& p : parts)
            full += "\\" + p;
        return full;
    };
    // A ".." as the kernel takes it (NativePath): after a symbolic link, the folder that holds its target.
    bool byKernel = false;
    size_t pos = 0;
    while (pos <= rest.size())
    {
        size_t end = rest.find('\\', pos);
        if (end == std::string::npos)
            end = rest.size();
        std::string part = rest.substr(pos, end - pos);
        pos = end + 1;
        if (part.empty() || part == ".")
            continue;
        if (part == ".." && !byKernel)
        {
            if (parts.empty())
                continue;
            std::string native, parent;
            if (win32::NativePath(joined(), native) && win32::ParentFolder(native, parent))
            {
                parts.pop_back();
                std::string lexical;
                if (win32::NativePath(joined(), lexical) && lexical != parent)
                {
                    const std::string inside = win32::InsidePath(parent);
                    prefix = inside.substr(0, 2);
                    parts.clear();
                    for (size_t from = 3; from < inside.size();)
                    {
                        size_t slash = inside.find('\\', from);
                        if (slash == std::string::npos)
                            slash = inside.size();
                        parts.push_back(inside.substr(from, slash - from));
                        from = slash + 1;
                    }
                }
                continue;
            }
            byKernel = true;
        }
        parts.push_back(part);
    }
    std::string full = joined();
    bool trailing = !s.empty() && s.back() == '\\';
    if (parts.empty() || trailing)
        full += "\\";
    DWORD r = CopyOut(full, size, buffer);
    if (filePart && buffer && r < size)
    {
        char* slash = std::strrchr(buffer, '\\');
        *filePart = (slash && slash[1]) ? slash + 1 : nullptr;
    }
    return r;
}

DWORD GetLongPathNameA(LPCSTR shortPath, LPSTR longPath, DWORD size)
{
    std::string native;
    struct stat st;
    if (!StatNamed(shortPath, native, st))
        return 0;
    return CopyOut(shortPath, size, longPath);
}

UINT GetTempFileNameA(LPCSTR path, LPCSTR prefix, UINT unique, LPSTR tempFileName)
{
    if (path == nullptr || tempFileName == nullptr)
    {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    std::string folder(path);
    if (!folder.empty() && folder.back() != '\\' && folder.back() != '/')
        folder += '\\';
    std::string pre = prefix ? std::string(prefix).substr(0, 3) : std::string();
    // The numbers tried start where no one can guess: from the kernel's random source.
    UINT start = unique;
    std::uint16_t drawn = 0;
    if (start == 0 && !win32::RandomBytes(&drawn, sizeof drawn))
    {
        win32::SetLastErrorFromErrno();
        return 0;
    }
    if (start == 0)
        start = drawn;
    for (UINT k = 0; k < 0x10000; ++k)
    {
        UINT n = (start + k) & 0xFFFF;
        if (n == 0)
            continue;
        char name[32];
        std::snprintf(name, sizeof name, "%X.tmp", n);
        std::string full = folder + pre + name;
        if (full.size() >= MAX_PATH)
        {
            SetLastError(ERROR_FILENAME_EXCED_RANGE);
            return 0;
        }
        if (unique != 0)
        {
            std::memcpy(tempFileName, full.c_str(), full.size() + 1);
            return n;
        }
        HANDLE h =
            CreateFileA(full.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
        if (h != INVALID_HANDLE_VALUE)
        {
            CloseHandle(h);
            std::memcpy(tempFileName, full.c_str(), full.size() + 1);
            return n;
        }
        if (GetLastError() == ERROR_PATH_NOT_FOUND)
        {
            // The folder is missing or is a file.
            SetLastError(ERROR_DIRECTORY);
            return 0;
        }
        if (GetLastError() != ERROR_FILE_EXISTS)
            return 0;
    }
    SetLastError(ERROR_FILE_EXISTS);
    return 0;
}

BOOL PathFileExistsA(LPCSTR path)
{
    return GetFileAttributesA(path) != INVALID_FILE_ATTRIBUTES ? TRUE : FALSE;
}

LPSTR PathGetArgsA(LPCSTR path)
{
    if (path == nullptr)
        return nullptr;
    bool quoted = false;
    const char* p = path;
    for (; *p; ++p)
    {
        if (*p == '"')
            quoted = !quoted;
        else if (*p == ' ' && !quoted)
            return const_cast<LPSTR>(p + 1);
    }
    return const_cast<LPSTR>(p);
}

void PathRemoveArgsA(LPSTR path)
{
    if (path == nullptr)
        return;
    char* args = PathGetArgsA(path);
    if (*args)
        args[-1] = 0; // the blank before the arguments
    else if (args > path && args[-1] == ' ')
        args[-1] = 0;
    size_t n = std::strlen(path);
    while (n > 0 && path[n - 1] == ' ')
        path[--n] = 0;
}

BOOL PathUnquoteSpacesA(LPSTR path)
{
    if (path == nullptr)
        return FALSE;
    size_t n = std::strlen(path);
    if (n >= 2 && path[0] == '"' && path[n - 1] == '"')
    {
        std::memmove(path, path + 1, n - 2);
        path[n - 2] = 0;
        return TRUE;
    }
    return FALSE;
}

LPSTR PathFindFileNameA(LPCSTR path)
{
    const char* last = path;
    for (const char* p = path; p && *p; ++p)
        if ((*p == '\\' || *p == '/' || *p == ':') && p[1] != 0)
            last = p + 1;
    return const_cast<LPSTR>(last);
}

LPSTR PathFindExtensionA(LPCSTR path)
{
    const char* dot = nullptr;
    const char* p = path;
    for (; p && *p; ++p)
    {
        if (*p == '\\' || *p == '/' || *p == ' ')
            dot = nullptr;
        else if (*p == '.')
            dot = p;
    }
    return const_cast<LPSTR>(dot ? dot : p);
}

BOOL PathRemoveFileSpecA(LPSTR path)
{
    if (path == nullptr)
        return FALSE;
    char* slash = std::strrchr(path, '\\');
    if (slash == nullptr)
    {
        bool changed = *path != 0;
        *path = 0;
        return changed ? TRUE : FALSE;
    }
    if (slash == path + 2 && path[1] == ':')
    {
        if (slash[1] == 0)
            return FALSE;
        slash[1] = 0; // keep the root "C:\"
        return TRUE;
    }
    *slash = 0;
    return TRUE;
}
