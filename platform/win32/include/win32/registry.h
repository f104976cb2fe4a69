// The registry: keys with typed values, kept in an XML settings file per user (<win32/settingsdoc.h>;
// one section per key, named by its full path, "HKEY_CURRENT_USER\Software\..."). Reads of
// HKEY_LOCAL_MACHINE also look into the machine-wide file after the user's; every write goes to the
// user's file.
//   user's file         $KRVLB_REGISTRY, else APPDATA\krvlb\registry.xml
//   machine-wide file   $KRVLB_MACHINE_REGISTRY, else registry.xml beside the program (read only)
#pragma once

#include <string>
#include <win32/settingsdoc.h>
#include <win32/types.h>

using REGSAM = DWORD;
using PHKEY = HKEY*;

#define HKEY_CLASSES_ROOT (reinterpret_cast<HKEY>(static_cast<ULONG_PTR>(0x80000000u)))
#define HKEY_CURRENT_USER (reinterpret_cast<HKEY>(static_cast<ULONG_PTR>(0x80000001u)))
#define HKEY_LOCAL_MACHINE (reinterpret_cast<HKEY>(static_cast<ULONG_PTR>(0x80000002u)))
#define HKEY_USERS (reinterpret_cast<HKEY>(static_cast<ULONG_PTR>(0x80000003u)))

#define KEY_QUERY_VALUE 0x0001u
#define KEY_SET_VALUE 0x0002u
#define KEY_CREATE_SUB_KEY 0x0004u
#define KEY_ENUMERATE_SUB_KEYS 0x0008u
#define KEY_READ 0x20019u
#define KEY_WRITE 0x20006u
#define KEY_ALL_ACCESS 0xF003Fu
#define REG_OPTION_NON_VOLATILE 0u
#define REG_CREATED_NEW_KEY 1u
#define REG_OPENED_EXISTING_KEY 2u

LONG RegCreateKeyExA(HKEY key, LPCSTR subKey, DWORD reserved, LPSTR keyClass, DWORD options, REGSAM access,
                     void* security, PHKEY result, LPDWORD disposition);
LONG RegOpenKeyExA(HKEY key, LPCSTR subKey, DWORD options, REGSAM access, PHKEY result);
LONG RegCloseKey(HKEY key);
// type and size may be null; data null asks for the size. Strings are returned with their NUL.
LONG RegQueryValueExA(HKEY key, LPCSTR name, LPDWORD reserved, LPDWORD type, LPBYTE data, LPDWORD size);
LONG RegSetValueExA(HKEY key, LPCSTR name, DWORD reserved, DWORD type, const BYTE* data, DWORD size);
LONG RegDeleteValueA(HKEY key, LPCSTR name);
// Deletes a key that has no sub-keys.
LONG RegDeleteKeyA(HKEY key, LPCSTR subKey);
LONG RegEnumKeyExA(HKEY key, DWORD index, LPSTR name, LPDWORD nameSize, LPDWORD reserved, LPSTR keyClass,
                   LPDWORD classSize, void* lastWrite);
LONG RegEnumValueA(HKEY key, DWORD index, LPSTR name, LPDWORD nameSize, LPDWORD reserved, LPDWORD type,
                   LPBYTE data, LPDWORD dataSize);

// win.ini as Windows maps it into the registry: the section "Intl" is the key
// HKEY_CURRENT_USER\Control Panel\International; other sections are empty. Copies the value, or the
// default when there is none, cut to size - 1 characters; returns the characters copied.
DWORD GetProfileStringA(LPCSTR section, LPCSTR key, LPCSTR defaultValue, LPSTR buffer, DWORD size);

namespace win32
{
// The user's file (inside path), where every write goes.
std::string UserRegistryFile();
// The full path of an open key ("HKEY_CURRENT_USER\Software\..."), empty for a handle that is none.
std::string RegistryKeyPath(HKEY key);
// Forgets what was read, so that the next call reads the files again (tests, other processes).
void ReloadRegistry();
} // namespace win32
