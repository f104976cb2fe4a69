// FindFirstFileA and FindNextFileA over a folder and a mask.
#include "internal.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <string>
#include <sys/stat.h>
#include <vector>
#include <win32/codepage.h>
#include <win32/files.h>
#include <win32/paths.h>

namespace
{
struct FindObject : win32::detail::KernelObject
{
    std::vector<WIN32_FIND_DATAA> entries;
    size_t next = 0;
};

// Windows wildcard match of a 1252 name, with case (two names that differ in case are two files): "*" any
// run, "?" one character.
bool Glob(const char* mask, const char* name)
{
    const char* starMask = nullptr;
    const char* starName = nullptr;
    while (*name)
    {
        if (*mask == '*')
        {
            starMask = ++mask;
            starName = name;
        }
        else if (*mask == '?' || *mask == *name)
        {
            ++mask;
            ++name;
        }
        else if (starMask)
        {
            mask = starMask;
            name = ++starName;
        }
        else
            return false;
    }
    while (*mask == '*')
        ++mask;
    return *mask == 0;
}

bool MatchMask(const std::string& mask, const std::string& name)
{
    if (mask == "*" || mask == "*.*")
        return true;
    if (Glob(mask.c_str(), name.c_str()))
        return true;
    // "name.*" also matches a name without extension, and "*." only names without one.
    if (mask.size() >= 2 && mask.compare(mask.size() - 2, 2, ".*") == 0 &&
        name.find('.') == std::string::npos)
        return Glob(mask.substr(0, mask.size() - 2).c_str(), name.c_str());
    if (!mask.empty() && mask.back() == '.' && name.find('.') == std::string::npos)
        return Glob(mask.substr(0, mask.size() - 1).c_str(), name.c_str());
    return false;
}

void Fill(WIN32_FIND_DATAA& d, const std::string& folder, const std::string& ansiName)
{
    d = {};
    std::string inside = folder + ansiName;
    WIN32_FILE_ATTRIBUTE_DATA a;
    if (GetFileAttributesExA(inside.c_str(), GetFileExInfoStandard, &a))
    {
        d.dwFileAttributes = a.dwFileAttributes;
        d.ftCreationTime = a.ftCreationTime;
        d.ftLastAccessTime = a.ftLastAccessTime;
        d.ftLastWriteTime = a.ftLastWriteTime;
        d.nFileSizeHigh = a.nFileSizeHigh;
        d.nFileSizeLow = a.nFileSizeLow;
    }
    else
        d.dwFileAttributes = FILE_ATTRIBUTE_NORMAL;
    size_t n = std::min(ansiName.size(), sizeof d.cFileName - 1);
    std::memcpy(d.cFileName, ansiName.data(), n);
    d.cFileName[n] = 0;
}
} // namespace

HANDLE FindFirstFileA(LPCSTR pattern, LPWIN32_FIND_DATAA data)
{
    if (pattern == nullptr || *pattern == 0 || data == nullptr)
    {
        SetLastError(pattern && *pattern ? ERROR_INVALID_PARAMETER : ERROR_FILE_NOT_FOUND);
        return INVALID_HANDLE_VALUE;
    }
    std::string p(pattern);
    size_t sep = p.find_last_of("\\/");
    std::string folder = sep == std::string::npos ? (p.size() >= 2 && p[1] == ':' ? p.substr(0, 2) : "")
                                                  : p.substr(0, sep + 1);
    std::string mask = p.substr(folder.size());
    if (mask.empty())
    {
        SetLastError(ERROR_FILE_NOT_FOUND);
        return INVALID_HANDLE_VALUE;
    }
    std::string native;
    if (!win32::NativePath(folder.empty() ? std::string(".") : folder + ".", native))
        return INVALID_HANDLE_VALUE;
    DIR* dir = opendir(native.c_str());
    if (dir == nullptr)
    {
        SetLastError(errno == ENOTDIR ? ERROR_DIRECTORY : ERROR_PATH_NOT_FOUND);
        return INVALID_HANDLE_VALUE;
    }
    std::vector<std::string> names;
    while (dirent* e = readdir(dir))
    {
        std::string ansi = win32::InsideName(e->d_name);
        if (MatchMask(mask, ansi))
            names.push_back(ansi);
    }
    closedir(dir);
    if (names.empty())
    {
        SetLastError(ERROR_FILE_NOT_FOUND);
        return INVALID_HANDLE_VALUE;
    }
    std::sort(names.begin(), names.end(),
              [](const std::string& a, const std::string& b)
              {
                  int c = win32::AnsiCompareNoCase(a, b);
                  return c != 0 ? c < 0 : a < b;
              });
    auto obj = std::make_unique<FindObject>();
    obj->entries.resize(names.size());
    for (size_t i = 0; i < names.size(); ++i)
        Fill(obj->entries[i], folder, names[i]);
    *data = obj->entries[0];
    obj->next = 1;
    SetLastError(ERROR_SUCCESS);
    return win32::detail::RegisterHandle(std::move(obj));
}

BOOL FindNextFileA(HANDLE find, LPWIN32_FIND_DATAA data)
{
    FindObject* f = win32::detail::Lookup<FindObject>(find);
    if (f == nullptr)
    {
        SetLastError(ERROR_INVALID_HANDLE);
        return FALSE;
    }
    if (f->next >= f->entries.size())
    {
        SetLastError(ERROR_NO_MORE_FILES);
        return FALSE;
    }
    *data = f->entries[f->next++];
    return TRUE;
}

BOOL FindClose(HANDLE find)
{
    if (win32::detail::Lookup<FindObject>(find) == nullptr)
    {
        SetLastError(ERROR_INVALID_HANDLE);
        return FALSE;
    }
    return CloseHandle(find);
}
