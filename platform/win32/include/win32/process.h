// Processes: own id and executable, and the process list read from /proc.
#pragma once

#include <string>
#include <vector>
#include <win32/types.h>

DWORD GetCurrentProcessId();
// The program's own file in inside form (module null); 0 and ERROR_INSUFFICIENT_BUFFER when it is cut.
DWORD GetModuleFileNameA(HMODULE module, LPSTR buffer, DWORD size);

// Starts a program: the command line (the program first, quoted when it holds blanks) is split into
// arguments as Windows does and the program is started on its own, not waited for. The handles in the
// information record are null (nothing here waits for the process). FALSE when it cannot be started.
struct STARTUPINFOA
{
    DWORD cb;
};
struct PROCESS_INFORMATION
{
    HANDLE hProcess;
    HANDLE hThread;
    DWORD dwProcessId;
    DWORD dwThreadId;
};
#define CREATE_NEW_CONSOLE 0x00000010u
BOOL CreateProcessA(LPCSTR application, LPSTR commandLine, void* processAttributes, void* threadAttributes,
                    BOOL inheritHandles, DWORD flags, void* environment, LPCSTR currentFolder,
                    STARTUPINFOA* startup, PROCESS_INFORMATION* information);

#define TH32CS_SNAPPROCESS 0x00000002u

struct PROCESSENTRY32
{
    DWORD dwSize;
    DWORD cntUsage;
    DWORD th32ProcessID;
    ULONG_PTR th32DefaultHeapID;
    DWORD th32ModuleID;
    DWORD cntThreads;
    DWORD th32ParentProcessID;
    LONG pcPriClassBase;
    DWORD dwFlags;
    CHAR szExeFile[MAX_PATH];
};
using LPPROCESSENTRY32 = PROCESSENTRY32*;

HANDLE CreateToolhelp32Snapshot(DWORD flags, DWORD processId);
BOOL Process32First(HANDLE snapshot, LPPROCESSENTRY32 entry);
BOOL Process32Next(HANDLE snapshot, LPPROCESSENTRY32 entry);

namespace win32
{
// Windows' splitting of a command line: blanks and tabs separate, quotes group and are removed.
std::vector<std::string> SplitCommandLine(const std::string& line);

struct ProcessInfo
{
    DWORD id;
    DWORD parentId;
    std::string exeName; // base name of the process's exe link (1252), or its command name
};
// Running processes (those whose /proc entry can be read).
std::vector<ProcessInfo> ListProcesses();
bool IsProcessRunning(DWORD id);
// The one running process of that id (without listing them all); false when none runs.
bool ProcessOf(DWORD id, ProcessInfo& info);
} // namespace win32
