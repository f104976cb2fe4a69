// The secure CRT functions (strcpy_s, sprintf_s, _splitpath_s, ...).
#include <win32/crt.h>

#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <string>

errno_t strcpy_s(char* dst, size_t size, const char* src)
{
    if (dst == nullptr || size == 0)
        return EINVAL;
    if (src == nullptr)
    {
        dst[0] = 0;
        return EINVAL;
    }
    size_t n = std::strlen(src);
    if (n >= size)
    {
        dst[0] = 0;
        return ERANGE;
    }
    std::memcpy(dst, src, n + 1);
    return 0;
}

errno_t strncpy_s(char* dst, size_t size, const char* src, size_t count)
{
    if (dst == nullptr || size == 0)
        return EINVAL;
    if (src == nullptr)
    {
        dst[0] = 0;
        return EINVAL;
    }
    size_t n = strnlen(src, count == _TRUNCATE ? size : count);
    if (count == _TRUNCATE && n >= size)
    {
        std::memcpy(dst, src, size - 1);
        dst[size - 1] = 0;
        return STRUNCATE;
    }
    if (n >= size)
    {
        dst[0] = 0;
        return ERANGE;
    }
    std::memcpy(dst, src, n);
    dst[n] = 0;
    return 0;
}

int vsprintf_s(char* dst, size_t size, const char* format, va_list args)
{
    if (dst == nullptr || size == 0 || format == nullptr)
        return -1;
    int n = std::vsnprintf(dst, size, format, args);
    if (n < 0 || static_cast<size_t>(n) >= size)
    {
        dst[0] = 0;
        return -1;
    }
    return n;
}

int sprintf_s(char* dst, size_t size, const char* format, ...)
{
    va_list args;
    va_start(args, format);
    int n = vsprintf_s(dst, size, format, args);
    va_end(args);
    return n;
}

int _vsnprintf_s(char* dst, size_t size, size_t count, const char* format, va_list args)
{
    if (dst == nullptr || size == 0 || format == nullptr)
        return -1;
    size_t limit = (count == _TRUNCATE || count >= size) ? size - 1 : count;
    va_list copy;
    va_copy(copy, args);
    int full = std::vsnprintf(nullptr, 0, format, copy);
    va_end(copy);
    if (full < 0)
    {
        dst[0] = 0;
        return -1;
    }
    std::string text(static_cast<size_t>(full) + 1, '\0');
    std::vsnprintf(text.data(), text.size(), format, args);
    size_t n = static_cast<size_t>(full) < limit ? static_cast<size_t>(full) : limit;
    std::memcpy(dst, text.data(), n);
    dst[n] = 0;
    if (static_cast<size_t>(full) > limit)
    {
        if (count != _TRUNCATE && count >= size)
            dst[0] = 0; // did not fit and truncation was not asked for
        return -1;
    }
    return full;
}

char* strtok_s(char* text, const char* delimiters, char** context)
{
    return strtok_r(text, delimiters, context);
}

int _stricmp(const char* a, const char* b)
{
    return strcasecmp(a, b);
}

int _strnicmp(const char* a, const char* b, size_t count)
{
    return strncasecmp(a, b, count);
}

namespace
{
bool PutPart(char* dst, size_t size, const char* from, size_t n)
{
    if (dst == nullptr || size == 0)
        return true;
    if (n >= size)
        return false;
    std::memcpy(dst, from, n);
    dst[n] = 0;
    return true;
}

void ClearPart(char* dst, size_t size)
{
    if (dst != nullptr && size > 0)
        dst[0] = 0;
}
} // namespace

namespace win32
{
PathParts SplitPath(std::string_view path)
{
    const size_t driveLength = path.size() >= 2 && path[1] == ':' ? 2 : 0;
    const size_t separator = path.find_last_of("\\/");
    const size_t nameStart =
        separator == std::string_view::npos || separator < driveLength ? driveLength : separator + 1;
    const size_t dot = path.rfind('.');
    const size_t nameEnd = dot == std::string_view::npos || dot < nameStart ? path.size() : dot;
    return {std::string(path.substr(0, driveLength)),
            std::string(path.substr(driveLength, nameStart - driveLength)),
            std::string(path.substr(nameStart, nameEnd - nameStart)), std::string(path.substr(nameEnd))};
}
} // namespace win32

errno_t _splitpath_s(const char* path, char* drive, size_t driveSize, char* dir, size_t dirSize, char* fname,
                     size_t fnameSize, char* ext, size_t extSize)
{
    if (path == nullptr)
        return EINVAL;
    const win32::PathParts parts = win32::SplitPath(path);
    const bool ok = PutPart(drive, driveSize, parts.drive.data(), parts.drive.size()) &&
                    PutPart(dir, dirSize, parts.dir.data(), parts.dir.size()) &&
                    PutPart(fname, fnameSize, parts.name.data(), parts.name.size()) &&
                    PutPart(ext, extSize, parts.ext.data(), parts.ext.size());
    if (!ok)
    {
        ClearPart(drive, driveSize);
        ClearPart(dir, dirSize);
        ClearPart(fname, fnameSize);
        ClearPart(ext, extSize);
        return ERANGE;
    }
    return 0;
}
