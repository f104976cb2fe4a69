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

errno_t _splitpath_s(const char* path, char* drive, size_t driveSize, char* dir, size_t dirSize, char* fname,
                     size_t fnameSize, char* ext, size_t extSize)
{
    if (path == nullptr)
        return EINVAL;
    const char* p = path;
    size_t driveLen = 0;
    if (p[0] != 0 && p[1] == ':')
        driveLen = 2;
    const char* rest = p + driveLen;
    const char* lastSep = nullptr;
    for (const char* q = rest; *q; ++q)
        if (*q == '\\' || *q == '/')
            lastSep = q;
    const char* nameStart = lastSep ? lastSep + 1 : rest;
    const char* lastDot = nullptr;
    for (const char* q = nameStart; *q; ++q)
        if (*q == '.')
            lastDot = q;
    const char* end = nameStart + std::strlen(nameStart);
    const char* nameEnd = lastDot ? lastDot : end;
    bool ok = PutPart(drive, driveSize, p, driveLen) &&
              PutPart(dir, dirSize, rest, static_cast<size_t>(nameStart - rest)) &&
              PutPart(fname, fnameSize, nameStart, static_cast<size_t>(nameEnd - nameStart)) &&
              PutPart(ext, extSize, nameEnd, static_cast<size_t>(end - nameEnd));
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
