// The standard folders that the suite's programs share, the shared settings files, the process's work
// folder and the clean-up of the work folders of ended processes. Folder texts end in "\"; each
// function keeps its value in a buffer of its own, computed on first use (functions with an argument
// recompute when the argument changes).
#pragma once

#include <string>
#include <win32/types.h>

// Base locations (the shell's known folders).
const char* MV_GetAppDataDir();
const char* MV_GetLocalAppDataDir();
const char* MV_GetPersonalDir();
const char* MV_GetProgramFilesDir();
// Appends the suite folder "Morvath Calcora" (or, for a custom build, the sub-folder).
void MV_AppendSuiteOrSubDir(char* buffer, int size, const char* subDir);

// The installation base folder: the registry value "MvBaseDir" of HKEY_LOCAL_MACHINE\Software\Morvath
// Calcora when that folder holds mvwin_master.xml; else the parent of the program's folder, or the
// program's own folder, when it holds mvwin_master.xml; else the folder the user picks (program files +
// "Morvath Calcora" when none). A folder that had to be found is written to the registry value only when
// it holds mvwin_master.xml.
const char* MV_GetBaseDir();
const char* MV_GetMvWinMasterXml();
// APPDATA\Morvath Calcora\mvwin.xml, made from the master file (with "{User}" in the library folders
// replaced by the user name) when it is missing.
const char* MV_GetMvWinXml();
// A key of the current settings group of mvwin.xml, or the default (one shared buffer).
const char* MV_GetMvWinSetting(const char* key, const char* defaultValue);
const char* MV_GetProfielSectionsDefault();
const char* MV_GetBibliotheekDirProfiel();
// The folder of the section-profile database (without a closing "\") and the database's file name, into
// buffers of 258 characters; the same for every family and for test runs.
struct MorvaTestPars;
void GetProfBiblDir(const MorvaTestPars* pars, int family, char* folder, char* name);
const char* MV_GetProfielLibraryBase();
const char* MV_GetBibliotheekDirDefault(const char* subDir);
const char* MV_GetPakketBase(const char* subDir);
const char* MV_GetPakketDir(const char* subDir);
const char* MV_GetUserDirDefault(const char* subDir);
const char* MV_GetProjektDirDefault();
const char* MV_GetWerkDirDefault();
// The base work folder of all instances.
const char* MV_GetWerkDir();
// The process's own work folder: base work folder + package id + "\~<pid>\" (created) when the general
// library asks for process-dependent work folders (held by this run while it lives), else the base work
// folder.
const char* MV_GetProcessWerkDir();
const char* MV_GetStandaardMateriaalXml();
// APPDATA\Morvath Calcora\MorvaTest\MorvTest.ini (the folder is made; a missing file is reported).
const char* MV_GetMorvaTestIni();

// Symbolic folder names in stored paths.
const char* MV_ExpandSymbolicPath(const char* path, int size);
const char* MV_UnExpandSymbolicPath(const char* path, int length);
// Expands the path in place for the standard folder keys (and for values that hold a known
// placeholder); the buffer is never overrun.
void MV_GetSymbolicPath_Handler(const char* key, char* path, int size);

BOOL MV_IsLimitedSizeRoamingProfile();
// Write probes: "iTestNr" of section "Morvath-special" negated, flushed and read back.
BOOL MV_IsPakketXmlWritable(const char* file, BOOL placeholders = TRUE);
BOOL MV_IsMvWinXmlWritable();

// Work folders of ended runs: under the named semaphore "MvWorkClear" (10 ms wait), folders "~..." that
// no run holds (MV_IsWerkMapInUse) are removed when older than 7 days, and the oldest until 15 remain,
// but never one younger than a day.
void MV_CheckOudeWerkMappen();
// Deletes the ".wmf" and ".wmfovz" files of the process's work folder.
void MV_Remove_AllWmfFiles();
// Removes the process's own work folder ("~<pid>") when nothing is left in it, so that a start leaves no
// empty folder behind; a folder that still holds files waits for a later clean-up.
void MV_RemoveProcessWerkDirIfEmpty();
// Whether a run holds the work folder (its maker holds it from MV_GetProcessWerkDir on): false only for a
// folder left by a run that has ended (win32::IsLeftByEndedRun), whatever number its name holds.
BOOL MV_IsWerkMapInUse(const char* path);
const char* MV_GetOwnExeName();
const char* MV_GetCurrentProcessExe();

BOOL MV_ReadRegistryValue(HKEY root, const char* keyPath, const char* name, DWORD type, void* buffer,
                          DWORD size);
BOOL MV_WriteRegistryValue(HKEY root, const char* keyPath, const char* name, DWORD type, const void* data,
                           DWORD size);

namespace krio
{
// Forgets every kept folder (tests that change the environment).
void ResetFolderCaches();
// Removes a folder (inside form) and everything in it, a file or a link in its place too; a link is removed,
// never followed. True when nothing is left there; false at the first entry that cannot be removed, with
// its reason as the last error.
bool RemoveFolderTree(const std::string& path);
} // namespace krio
