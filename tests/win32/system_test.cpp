// Errors, environment and known folders, processes and semaphores of the Win32 layer.
#include "fixture.h"

#include <cerrno>
#include <gtest/gtest.h>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <testkit.h>
#include <unistd.h>
#include <vector>
#include <win32/win32.h>

namespace
{
using win32test::InChild;

TEST(Errors, ErrnoValuesBecomeWindowsCodes)
{
    const std::pair<int, DWORD> table[] = {
        {ENOENT, ERROR_FILE_NOT_FOUND},
        {EACCES, ERROR_ACCESS_DENIED},
        {EEXIST, ERROR_FILE_EXISTS},
        {ENOSPC, ERROR_DISK_FULL},
        {EMFILE, ERROR_TOO_MANY_OPEN_FILES},
        {ENOTEMPTY, ERROR_DIR_NOT_EMPTY},
        {EBADF, ERROR_INVALID_HANDLE},
        {EIO, ERROR_IO_DEVICE},
        {ENAMETOOLONG, ERROR_FILENAME_EXCED_RANGE},
    };
    for (auto [err, code] : table)
        EXPECT_EQ(win32::ErrorFromErrno(err), code) << err;
    char* text = nullptr;
    ASSERT_GT(FormatMessageA(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_ALLOCATE_BUFFER, nullptr,
                             ERROR_FILE_NOT_FOUND, LANG_USER_DEFAULT, reinterpret_cast<LPSTR>(&text), 0,
                             nullptr),
              0u);
    EXPECT_STREQ(text, "The system cannot find the file specified.\r\n");
    LocalFree(text);
}

TEST(Environment, KnownFoldersAndExpansionUseTheXdgFolders)
{
    testkit::TempDrive c;
    setenv("XDG_CONFIG_HOME", c.Native("cfg").c_str(), 1);
    setenv("XDG_DATA_HOME", c.Native("data").c_str(), 1);
    char buf[MAX_PATH];
    ASSERT_EQ(SHGetFolderPathA(nullptr, CSIDL_APPDATA | CSIDL_FLAG_CREATE, nullptr, 0, buf), S_OK);
    EXPECT_STREQ(buf, "C:\\cfg");
    EXPECT_TRUE(c.Exists("cfg"));
    ASSERT_EQ(SHGetFolderPathA(nullptr, CSIDL_LOCAL_APPDATA, nullptr, 0, buf), S_OK);
    EXPECT_STREQ(buf, "C:\\data");
    DWORD n = ExpandEnvironmentStringsA("%APPDATA%\\x;%localappdata%;%NO_SUCH_VAR%;%SYSTEMDRIVE%;50%", buf,
                                        MAX_PATH);
    EXPECT_STREQ(buf, "C:\\cfg\\x;C:\\data;%NO_SUCH_VAR%;Z:;50%");
    EXPECT_EQ(n, std::strlen(buf) + 1);
    ASSERT_TRUE(SetEnvironmentVariableA("KRVLB_T", "caf\xE9"));
    EXPECT_STREQ(std::getenv("KRVLB_T"), "caf\xC3\xA9"); // UTF-8 outside
    EXPECT_EQ(GetEnvironmentVariableA("KRVLB_T", buf, MAX_PATH), 4u);
    EXPECT_STREQ(buf, "caf\xE9");
    EXPECT_EQ(GetEnvironmentVariableA("KRVLB_T", buf, 2), 5u);
    SetEnvironmentVariableA("KRVLB_T", nullptr);
    EXPECT_EQ(GetEnvironmentVariableA("KRVLB_T", buf, MAX_PATH), 0u);
    EXPECT_EQ(GetLastError(), ERROR_ENVVAR_NOT_FOUND);

    // A folder named "%TEMP%" and a value that holds a "%" are taken as they are, however often the text
    // is expanded (the settings folders were "Z:\tmp" inside the home folder).
    setenv("XDG_CONFIG_HOME", c.Native("%TEMP%").c_str(), 1);
    setenv("KRVLB_T", "a%TEMP%b", 1);
    ExpandEnvironmentStringsA("%APPDATA%\\x;%KRVLB_T%", buf, MAX_PATH);
    char again[MAX_PATH];
    ExpandEnvironmentStringsA(buf, again, MAX_PATH);
    EXPECT_STREQ(again, buf);
    EXPECT_EQ(win32::NativeName(buf), "C:\\%TEMP%\\x;a%TEMP%b");
    EXPECT_EQ(win32::NativePath(std::string(buf).substr(0, std::string(buf).find(';'))),
              c.Native("%TEMP%/x"));
    unsetenv("KRVLB_T");
    unsetenv("XDG_CONFIG_HOME");
    unsetenv("XDG_DATA_HOME");
}

TEST(Processes, ListHoldsThisProcessByItsExecutableName)
{
    HANDLE snap = CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0);
    ASSERT_NE(snap, INVALID_HANDLE_VALUE);
    PROCESSENTRY32 pe;
    pe.dwSize = sizeof pe;
    bool found = false;
    for (BOOL ok = Process32First(snap, &pe); ok; ok = Process32Next(snap, &pe))
        if (pe.th32ProcessID == GetCurrentProcessId())
        {
            found = true;
            EXPECT_STREQ(pe.szExeFile, "test_win32");
        }
    EXPECT_EQ(GetLastError(), ERROR_NO_MORE_FILES);
    CloseHandle(snap);
    EXPECT_TRUE(found);
    EXPECT_FALSE(Process32First(snap, &pe));
    EXPECT_EQ(GetLastError(), ERROR_INVALID_HANDLE);
    EXPECT_EQ(CreateToolhelp32Snapshot(0x4 /* threads */, 0), INVALID_HANDLE_VALUE);
    EXPECT_EQ(GetLastError(), ERROR_NOT_SUPPORTED);
    char exe[MAX_PATH];
    ASSERT_GT(GetModuleFileNameA(nullptr, exe, MAX_PATH), 0u);
    EXPECT_STREQ(PathFindFileNameA(exe), "test_win32");
    pid_t child = fork();
    if (child == 0)
        _exit(0);
    waitpid(child, nullptr, 0);
    EXPECT_FALSE(win32::IsProcessRunning(static_cast<DWORD>(child)));
    EXPECT_TRUE(win32::IsProcessRunning(GetCurrentProcessId()));
}

TEST(Semaphores, NamedSemaphoreIsSeenByOtherProcessesAndVanishesWithIts)
{
    std::string name = "C:/proj/" + std::to_string(getpid()) + ".vlb";
    HANDLE h = CreateSemaphoreA(nullptr, 1, 999, name.c_str());
    ASSERT_NE(h, nullptr);
    EXPECT_EQ(GetLastError(), ERROR_SUCCESS);
    HANDLE again = CreateSemaphoreA(nullptr, 1, 999, name.c_str());
    EXPECT_EQ(GetLastError(), ERROR_ALREADY_EXISTS);
    CloseHandle(again);
    HANDLE opened = OpenSemaphoreA(SEMAPHORE_ALL_ACCESS, FALSE, name.c_str());
    EXPECT_NE(opened, nullptr);
    CloseHandle(opened);
    EXPECT_EQ(InChild(
                  [&]
                  {
                      HANDLE c = CreateSemaphoreA(nullptr, 1, 999, name.c_str());
                      return GetLastError() == ERROR_ALREADY_EXISTS && c ? 7 : 1;
                  }),
              7);
    CloseHandle(h);
    EXPECT_EQ(InChild(
                  [&]
                  {
                      HANDLE c = CreateSemaphoreA(nullptr, 1, 999, name.c_str());
                      return GetLastError() == ERROR_SUCCESS && c ? 7 : 1;
                  }),
              7);
    EXPECT_EQ(OpenSemaphoreA(SEMAPHORE_ALL_ACCESS, FALSE, name.c_str()), nullptr);
}

TEST(Semaphores, WaitTakesTheUnitAcrossProcesses)
{
    std::string name = "MvWorkClear-test-" + std::to_string(getpid());
    HANDLE h = CreateSemaphoreA(nullptr, 1, 1, name.c_str());
    ASSERT_NE(h, nullptr);
    EXPECT_EQ(WaitForSingleObject(h, 10), WAIT_OBJECT_0);
    EXPECT_EQ(WaitForSingleObject(h, 10), static_cast<DWORD>(WAIT_TIMEOUT));
    EXPECT_EQ(InChild(
                  [&]
                  {
                      HANDLE c = CreateSemaphoreA(nullptr, 1, 1, name.c_str());
                      return WaitForSingleObject(c, 10) == WAIT_TIMEOUT ? 7 : 1;
                  }),
              7);
    ASSERT_TRUE(ReleaseSemaphore(h, 1, nullptr));
    EXPECT_FALSE(ReleaseSemaphore(h, 1, nullptr));
    EXPECT_EQ(GetLastError(), ERROR_TOO_MANY_POSTS);
    EXPECT_EQ(InChild(
                  [&]
                  {
                      HANDLE c = CreateSemaphoreA(nullptr, 1, 1, name.c_str());
                      return WaitForSingleObject(c, 10) == WAIT_OBJECT_0 ? 7 : 1;
                  }),
              7);
    CloseHandle(h);
}

TEST(Semaphores, AnUnusableRuntimeFolderIsLeftAsIfUnsetAndTheRunSaysOnceWhy)
{
    // A runtime folder that was a file (or another user's, after su) stopped every run: "Out of memory.".
    testkit::TempDrive c;
    c.WriteFile("file", "not a folder");
    c.WriteFile("open/.keep", "");
    chmod(c.Native("open").c_str(), 0777);
    c.WriteFile("other/.keep", "");
    c.WriteFile("own/.keep", "");
    const char* old = getenv("XDG_RUNTIME_DIR");
    const std::string kept = old != nullptr ? old : "";
    unsetenv("XDG_RUNTIME_DIR");
    const std::string unset = win32::PrivateFolder();
    struct Case
    {
        std::string folder;
        const char* why;
    };
    std::vector<Case> cases = {{c.Native("file"), "it is not a folder"},
                               {c.Native("missing"), "No such file or directory"},
                               {"relative/run", "it is not an absolute path"},
                               {c.Native("open"), "other users may write in it"}};
    if (geteuid() == 0 && chown(c.Native("other").c_str(), 65534, 65534) == 0)
        cases.push_back({c.Native("other"), "it belongs to another user"});
    for (const Case& k : cases)
    {
        SCOPED_TRACE(k.folder);
        // A run of its own: the locks where they are without the setting, the reason said once.
        const int status = InChild(
            [&]
            {
                const std::vector<std::string>& said = win32test::RecordMessageBoxes();
                setenv("XDG_RUNTIME_DIR", k.folder.c_str(), 1);
                const std::string name = "C:/proj/runtime-" + std::to_string(getpid()) + ".vlb";
                HANDLE h = CreateSemaphoreA(nullptr, 1, 999, name.c_str());
                HANDLE again = CreateSemaphoreA(nullptr, 1, 999, name.c_str());
                const bool locked =
                    h != nullptr && again != nullptr && GetLastError() == ERROR_ALREADY_EXISTS;
                if (!locked || win32::PrivateFolder() != unset || !win32::RuntimeFolder().empty())
                    return 1;
                if (said.size() != 1)
                    return 2;
                const std::string expected = "'" + k.folder + "' (XDG_RUNTIME_DIR) cannot be used: " + k.why;
                return said[0].find(expected) != std::string::npos ? 7 : 3;
            });
        EXPECT_EQ(status, 7);
    }
    // A folder of the user's own takes the locks.
    setenv("XDG_RUNTIME_DIR", c.Native("own").c_str(), 1);
    EXPECT_EQ(win32::RuntimeFolder(), c.Native("own"));
    EXPECT_EQ(win32::PrivateFolder(), c.Native("own") + "/krvlb");
    if (kept.empty())
        unsetenv("XDG_RUNTIME_DIR");
    else
        setenv("XDG_RUNTIME_DIR", kept.c_str(), 1);
}
} // namespace
