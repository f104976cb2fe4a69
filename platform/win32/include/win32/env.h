// Environment variables and the user's known folders. Values cross the boundary as 1252 text; the
// folder names below are synthesised from the XDG folders and given in inside form.
//   APPDATA      $XDG_CONFIG_HOME (default ~/.config)
//   LOCALAPPDATA $XDG_DATA_HOME (default ~/.local/share)
//   PROGRAMFILES $KRVLB_PROGRAMFILES, else the folder above the program's own folder
//   USERPROFILE  $HOME;  SYSTEMDRIVE "Z:";  TEMP and TMP the temporary folder
#pragma once

#include <string>
#include <win32/types.h>

DWORD GetEnvironmentVariableA(LPCSTR name, LPSTR buffer, DWORD size);
BOOL SetEnvironmentVariableA(LPCSTR name, LPCSTR value);
// Replaces each %NAME% by its value (synthesised names included); unknown names stay as written. A value
// is taken as it is: a "%" in it stays a "%" of its name (escaped in the inside form) and is never expanded.
DWORD ExpandEnvironmentStringsA(LPCSTR source, LPSTR destination, DWORD size);
BOOL GetUserNameA(LPSTR buffer, LPDWORD size);
BOOL GetComputerNameA(LPSTR buffer, LPDWORD size);

#define CSIDL_PERSONAL 0x0005
#define CSIDL_APPDATA 0x001a
#define CSIDL_LOCAL_APPDATA 0x001c
#define CSIDL_COMMON_APPDATA 0x0023
#define CSIDL_PROGRAM_FILES 0x0026
#define CSIDL_PROFILE 0x0028
#define CSIDL_FLAG_CREATE 0x8000
#define SHGFP_TYPE_CURRENT 0
using HRESULT = LONG;
#define S_OK 0L
#define S_FALSE 1L
#define E_FAIL static_cast<HRESULT>(0x80004005L)
#define E_INVALIDARG static_cast<HRESULT>(0x80070057L)
#define SUCCEEDED(hr) (static_cast<HRESULT>(hr) >= 0)
#define FAILED(hr) (static_cast<HRESULT>(hr) < 0)

// The known folder in inside form, without a closing "\"; path holds MAX_PATH characters.
HRESULT SHGetFolderPathA(HWND owner, int csidl, HANDLE token, DWORD flags, LPSTR path);

namespace win32
{
// Value of a variable (synthesised names included) as 1252 text; false when it is not set.
bool GetEnvironment(const std::string& name, std::string& value);
} // namespace win32
