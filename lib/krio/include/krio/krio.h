// KRIO, the file utility library: plain functions over Windows handles and 260-character path buffers,
// path tests and splitting, and the string functions the file code shares. C-string positions are
// 1-based (0: not found); CString positions 0-based (-1: not found).
#pragma once

#include <functional>
#include <mfc/afx.h>
#include <string>

// Bit 31 of an open mode: open for appending.
#define MV_MODE_APPEND 0x80000000u

// Slashes and names.
void MV_AddBackslash(char* path);
void MV_RemoveTrailingSlash(char* path);
const char* MV_GetFileNamePart(const char* path);

// Files.
bool MV_FileExists(const char* path);
// The message for a file that cannot be opened because its name leads to no file: "Can not find file
// '%s'." for a name that names nothing, else "Can not open file '%s'." with the system's reason ("Too many
// levels of symbolic links"), in the words of the text list "IDTXT_MVEXCEPTION".
CString MV_FileNotFoundText(const char* path);
HANDLE MV_OpenFile(const char* fileName, OFSTRUCT* status, DWORD mode);
bool MV_CloseFile(HANDLE file);
bool MV_IsValidHandle(HANDLE file);
DWORD MV_ReadFile(HANDLE file, void* buffer, DWORD count, CArchive* ar);
DWORD MV_WriteFile(HANDLE file, const void* buffer, DWORD count, CArchive* ar);
int MV_ReadLine(HANDLE file, char* buffer, int size, bool skipRest);
LONGLONG MV_GetFileSize(const char* path);
bool MV_IsFileNewer(const char* pathA, const char* pathB);
double MV_GetFileVersion(const char* settingsFile);
bool MV_IsVersionNewer(const char* pathA, const char* pathB);
bool MV_MakeBackupName(char* path, int size, int mode);
bool MV_MakeBackup(const char* path, int mode);
bool MV_CopyFileIfNeeded(const char* name, const char* sourceFolder, const char* targetFolder, DWORD flags);
bool MV_CopyFileIfNeededEx(const char* name, const char* sourceFolder, const char* targetFolder, DWORD flags,
                           const char* const* search, const char* const* replace, int pairs, bool ignoreCase);
bool MV_CopyTextFileReplacing(const char* source, const char* target, const char* const* search,
                              const char* const* replace, int pairs, bool ignoreCase);
void MV_QuoteIfSpaces(char* path, int size);
void MV_MakeValidFileName(char* name, const char* replacement);
void MV_ShowLastError(HWND owner, const char* caption, const char* prefix);
// Copies the section-profile database and the profile bitmaps of the package into the user's library
// folder when the master settings file announces an update that was not copied yet, or the database is
// missing; the result of the last copy made, or true when nothing was due.
bool MV_UpdateProfielDatabase(const char* programFolder, const char* libraryFolder, DWORD flags);
// A text of the machine-wide master settings file (mvwin_master.xml), or the default.
void GetMvWinXmlMasterEntry(const char* section, const char* key, const char* defaultValue, char* buffer,
                            int size);

// Library identity.
extern "C" int Init_of_Exit_KRIO(const char* applicationName, int init);
extern "C" float Rel_Info_KRIO();
extern "C" int KRIO_MSVS_CheckVersie();

// Paths.
bool MV_IsDirectoryPath(const char* path);
bool MV_IsFilePath(const char* path);
bool MV_SplitDirAndName(const char* path, char* folder, int folderSize, char* name, int nameSize);
void MV_SplitPath(const char* path, int pathSize, char* drive, int driveSize, char* folder, int folderSize,
                  char* name, int nameSize, char* ext, int extSize);
bool MV_MakeAbsolutePath(CString& path);
bool MV_PrepareDirectoryPath(CString& path);
bool MV_IsValidPathPart(const CString& part);
bool MV_CreateDirectoryRecursive(const char* path);
// Asks for a folder, starting in start; the chosen folder in a buffer shared by all calls, or null when
// cancelled or when no picker is installed.
const char* MV_PickFolder(const char* start, const char* title);

namespace krio
{
// The folder dialog behind MV_PickFolder, installed by the window layer: shows the dialog with the start
// folder and title, puts the chosen folder (inside form) into chosen and returns true, or false when
// cancelled. Returns the previous picker.
using FolderPicker = std::function<bool(const char* start, const char* title, std::string& chosen)>;
FolderPicker SetFolderPicker(FolderPicker picker);
} // namespace krio

// Strings.
int MV_FindNoCase(const CString& text, const CString& search, int start);
CString MV_ReplaceNoCase(const CString& text, const CString& search, const CString& replacement);
CString MV_IntToBitString(int value, bool grouping);
void MV_SplitCommandLine(const CString& commandLine, CStringArray& items);
int MV_StrPos(int start, const char* text, const char* search);
int MV_StrPosNoCase(int start, const char* text, const char* search);
const char* MV_StrStrNoCase(const char* text, const char* search);
char* MV_ReplaceFirst(char* buffer, int size, const char* search, const char* replacement);
char* MV_ReplaceFirstNoCase(char* buffer, int size, const char* search, const char* replacement);
// Every occurrence, from left to right (a replacement is not searched again); the result is cut at the
// buffer's end. Returns the buffer.
char* MV_ReplaceAll(char* buffer, int size, const char* search, const char* replacement);
int MV_Trim(char* buffer);
int MV_TrimRight(char* buffer);
int MV_TrimLeft(char* buffer);
void MV_StripQuotes(char* buffer, int size);
char* MV_FormatFloat(double value, const char* prefix, char* buffer, int size);
int MV_SplitString(char* buffer, const char* separators, char** pointers, int maxCount);
