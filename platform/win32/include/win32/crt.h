// The Microsoft C run-time functions the code calls that the C library here lacks.
#pragma once

#include <cstdarg>
#include <cstddef>
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>
#include <win32/types.h>

using errno_t = int;
#ifndef _TRUNCATE
#define _TRUNCATE (static_cast<size_t>(-1))
#endif
#ifndef STRUNCATE
#define STRUNCATE 80
#endif
#define _MAX_PATH 260
#define _MAX_DRIVE 3
#define _MAX_DIR 256
#define _MAX_FNAME 256
#define _MAX_EXT 256

errno_t strcpy_s(char* dst, size_t size, const char* src);
errno_t strncpy_s(char* dst, size_t size, const char* src, size_t count);
int sprintf_s(char* dst, size_t size, const char* format, ...) __attribute__((format(printf, 3, 4)));
int vsprintf_s(char* dst, size_t size, const char* format, va_list args)
    __attribute__((format(printf, 3, 0)));
// Writes at most count characters (or as many as fit with _TRUNCATE); -1 when the text was cut.
int _vsnprintf_s(char* dst, size_t size, size_t count, const char* format, va_list args)
    __attribute__((format(printf, 4, 0)));
char* strtok_s(char* text, const char* delimiters, char** context);
int _stricmp(const char* a, const char* b);
int _strnicmp(const char* a, const char* b, size_t count);

// Splits a Windows path into drive ("C:"), folder (with its closing separator), name and extension
// (with its dot); a null buffer with size 0 skips that part. ERANGE when a part does not fit.
errno_t _splitpath_s(const char* path, char* drive, size_t driveSize, char* dir, size_t dirSize, char* fname,
                     size_t fnameSize, char* ext, size_t extSize);

namespace win32
{
// The parts of a path as _splitpath_s finds them, each whole however long the path is.
struct PathParts
{
    std::string drive, dir, name, ext;
};
PathParts SplitPath(std::string_view path);
} // namespace win32
