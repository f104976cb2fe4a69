// The settings store of the general library: values by section, key and settings-file path.
//
// A file is read on first use (or by MV_SettingStartXML) and kept in memory; changes are written by
// MV_SettingFlushIniOrXmlFile or MV_SettingEndXML with the save flag, and only when something changed.
// A ".xml" file is an XML settings file, any other an INI file (<win32/settingsdoc.h>). A missing file,
// section or key gives the caller's default; a file that cannot be read gives defaults too and is never
// replaced by less than it held (it is kept as "<name>.damaged" when it is written).
//
// Values are texts; numbers as decimal text, doubles with 15 significant digits, a rectangle as
// "left,top,right,bottom", a window placement as "flags,show,minX,minY,maxX,maxY,left,top,right,bottom".
// Reading a number from a text that holds none gives the default.
#pragma once

#include <string>
#include <win32/types.h>

#define MV_SETTING_FILE_INI 1
#define MV_SETTING_FILE_REGISTRY 2
#define MV_SETTING_FILE_XML 3

// Opening and closing. The package folder makes a file name without a folder a path in that folder.
BOOL MV_SettingStartXML(LPCSTR pakketDir, LPCSTR file);
BOOL MV_SettingEndXML(LPCSTR file, BOOL save);
BOOL MV_SettingFlushIniOrXmlFile(LPCSTR file);
BOOL MV_SettingStart(LPCSTR file);
BOOL MV_SettingEnd(LPCSTR file);
int MV_SettingGetFileType(LPCSTR file);
// TRUE when the file was read without error or does not exist yet.
BOOL MV_SettingIsFileReadable(LPCSTR file);
// TRUE when the file holds the section. A file that is there but lacks it counts as damaged: it is moved
// aside as an unreadable one is, the user is told once, and its values are the defaults.
BOOL MV_SettingRequireSection(LPCSTR file, LPCSTR section);

// Typed access. MV_SettingGetString returns TRUE when the key was found (the buffer then holds its
// value, cut to the size); otherwise the default is copied.
BOOL MV_SettingGetString(LPCSTR section, LPCSTR key, LPCSTR defaultValue, LPSTR buffer, DWORD size,
                         LPCSTR file, int flag);
int MV_SettingGetInt(LPCSTR section, LPCSTR key, int defaultValue, LPCSTR file);
double MV_SettingGetDouble(LPCSTR section, LPCSTR key, double defaultValue, LPCSTR file);
RECT MV_SettingGetRect(LPCSTR section, LPCSTR key, RECT defaultValue, LPCSTR file);
WINDOWPLACEMENT MV_SettingGetWndPlacement(LPCSTR section, LPCSTR key, const WINDOWPLACEMENT& defaultValue,
                                          LPCSTR file);
BOOL MV_SettingSetString(LPCSTR section, LPCSTR key, LPCSTR value, LPCSTR file);
BOOL MV_SettingSetInt(LPCSTR section, LPCSTR key, int value, LPCSTR file);
BOOL MV_SettingSetDouble(LPCSTR section, LPCSTR key, double value, LPCSTR file);
BOOL MV_SettingSetRect(LPCSTR section, LPCSTR key, int left, int top, int right, int bottom, LPCSTR file);
BOOL MV_SettingSetWndPlacement(LPCSTR section, LPCSTR key, const WINDOWPLACEMENT& value, LPCSTR file);
BOOL MV_SettingDeleteKey(LPCSTR section, LPCSTR key, LPCSTR file);

// One-call forms: mode 0 reads (the value or the default comes back), mode 1 writes the value.
int MV_SettingPrivStr(int mode, LPCSTR section, LPCSTR key, LPCSTR defaultValue, LPSTR buffer, int size,
                      LPCSTR file);
int MV_SettingPrivInt(int mode, LPCSTR section, LPCSTR key, int defaultValue, int* value, LPCSTR file);
int MV_SettingPrivShort(int mode, LPCSTR section, LPCSTR key, SHORT defaultValue, SHORT* value, LPCSTR file);
int MV_SettingPrivRl(int mode, LPCSTR section, LPCSTR key, float defaultValue, float* value, LPCSTR file);
double MV_SettingPrivDbl(LPCSTR section, LPCSTR key, double defaultValue, LPCSTR file, int mode);
// Arrays as "a;b;c"; missing entries take the default.
int MV_SettingPrivIntArr(int mode, LPCSTR section, LPCSTR key, int defaultValue, int* values, int count,
                         LPCSTR file);
int MV_SettingPrivShortArr(int mode, LPCSTR section, LPCSTR key, SHORT defaultValue, SHORT* values, int count,
                           LPCSTR file);
int MV_SettingPrivRlArr(int mode, LPCSTR section, LPCSTR key, float defaultValue, float* values, int count,
                        LPCSTR file);

// The program's own settings file and the application's current settings section in it.
LPCSTR GetProgramXmlFile();
void ReSetProgramXmlFileLocation(LPCSTR file);
BOOL FlushProgramXmlFile();
// SetIniFile (family, settings group, XML file name, settings sub-folder, package sub-folder, library
// folder, INI file name, INI section, registry application name, allow-create flag, resource module):
// names the program settings file (the per-user settings folder + sub-folder + name), creates it from
// the package folder's copy or empty when it is missing (without the allow-create flag a missing file
// reads as empty and is not made), and reads it. FALSE when it cannot be read or made.
BOOL SetIniFile(int family, LPCSTR settingsGroup, LPCSTR xmlFile, LPCSTR settingsSubDir, LPCSTR pakketSubDir,
                LPCSTR libraryDir, LPCSTR iniFile, LPCSTR iniSection, LPCSTR registryApp, BOOL allowCreate,
                HINSTANCE resources);
// One-call settings of the program file's section "Standaard"-style reads: mode 0 reads into value.
int MV_SettingInt(int mode, LPCSTR section, LPCSTR key, int* value);
int MV_SettingDouble(int mode, LPCSTR section, LPCSTR key, double* value);
int MV_SettingCString(int mode, LPCSTR section, LPCSTR key, char* value, int size);

// The handler that expands symbolic folder names in values read with MV_SettingGetString (the file
// library installs MV_GetSymbolicPath_Handler here).
using MvSymbolicPathHandler = void (*)(const char* key, char* path, int size);
void MV_SettingSetSymbolicPathHandler(MvSymbolicPathHandler handler);

// Registry keys, optionally redirected into a settings file: after MV_SettingStartRegKey (file, key path,
// number) the key of that path keeps its values in the file, in the section named by the path, until
// MV_SettingEndRegKey. Without a redirection the calls go to the registry.
int MV_SettingGetFileNameVolgNr(LPCSTR file, int mode);
BOOL MV_SettingStartRegKey(LPCSTR file, LPCSTR keyPath, int volgNr);
BOOL MV_SettingEndRegKey(LPCSTR file, HKEY key);
LONG MV_Setting_RegCreateKeyEx(HKEY root, LPCSTR subKey, DWORD reserved, LPSTR keyClass, DWORD options,
                               DWORD access, void* security, HKEY* result, LPDWORD disposition);
LONG MV_Setting_RegOpenKeyEx(HKEY root, LPCSTR subKey, DWORD options, DWORD access, HKEY* result);
LONG MV_Setting_RegQueryValueEx(HKEY key, LPCSTR name, LPDWORD reserved, LPDWORD type, LPBYTE data,
                                LPDWORD size);
LONG MV_Setting_RegSetValueEx(HKEY key, LPCSTR name, DWORD reserved, DWORD type, const BYTE* data,
                              DWORD size);
LONG MV_Setting_RegCloseKey(HKEY key);

// Copies every section and value of one settings file into another, in memory (the target is written by
// the next flush); TRUE when the source could be read.
BOOL MV_SettingCopyFile(LPCSTR from, LPCSTR to);

namespace krlib
{
// Drops every file from memory without writing (tests).
void ResetSettingsStore();
// The settings under folder (inside path) cannot be written (the folder cannot be made, or written): the
// user is told once that the program goes on with its default settings and does not keep them, and from
// then on a settings file there that cannot be written is kept in memory only, without a word.
void SettingsNotKept(const std::string& folder);
// A settings file (inside path) that exists could not be written (its folder or itself write-protected, a
// full disk): unless the user was told of settings not kept already, told once that the program goes on
// and does not keep changes of its settings; its folder then counts as one whose settings are not kept.
void SettingsFileNotKept(const std::string& file);
// Whether the settings of the file are kept on disk (false once they lie under a folder SettingsNotKept
// was told of).
bool AreSettingsKept(const std::string& file);
} // namespace krlib
