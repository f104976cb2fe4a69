// The helpers of the file calls (files.cpp, folders.cpp): a name's native path, its walk, and the last error
// of a call that failed on it.
#pragma once

#include <string>
#include <sys/stat.h>
#include <win32/types.h>
#include <win32/walk.h>

namespace win32::detail
{
// Last error of a failed path call (errno): ENOENT with a missing folder is "path not found", as on
// Windows.
void SetPathError(const std::string& native);
// The native path of a name; false with the last error set for no name or one that names nothing here.
bool ToNative(LPCSTR name, std::string& native);
// The native path of a name and what it leads to; false with the last error set when it leads nowhere.
bool StatNamed(LPCSTR name, std::string& native, struct stat& st);
// A native path walked once (<win32/walk.h>), for a call that acts in the folder it reached; false with the
// last error set (ERROR_ACCESS_DENIED through another user's link in a shared folder: not followed, as the
// kernel's rule has it).
bool Walked(const std::string& native, LastLink last, WalkedPath& walked);
} // namespace win32::detail
