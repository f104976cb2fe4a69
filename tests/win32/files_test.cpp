// The file functions of the Win32 layer.
#include <filesystem>
#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <testkit.h>
#include <win32/win32.h>

namespace
{
HANDLE Open(const char* name, DWORD access, DWORD creation)
{
    return CreateFileA(name, access, FILE_SHARE_READ, nullptr, creation, FILE_ATTRIBUTE_NORMAL, nullptr);
}

TEST(Files, CreationModesAndTheirErrors)
{
    testkit::TempDrive c;
    c.WriteFile("old.txt", "content");
    HANDLE h = Open("C:\\old.txt", GENERIC_WRITE, CREATE_NEW);
    EXPECT_EQ(h, INVALID_HANDLE_VALUE);
    EXPECT_EQ(GetLastError(), ERROR_FILE_EXISTS);
    EXPECT_EQ(Open("C:\\none.txt", GENERIC_READ, OPEN_EXISTING), INVALID_HANDLE_VALUE);
    EXPECT_EQ(GetLastError(), ERROR_FILE_NOT_FOUND);
    EXPECT_EQ(Open("C:\\no\\dir.txt", GENERIC_READ, OPEN_EXISTING), INVALID_HANDLE_VALUE);
    EXPECT_EQ(GetLastError(), ERROR_PATH_NOT_FOUND);
    h = Open("C:\\old.txt", GENERIC_WRITE, CREATE_ALWAYS);
    ASSERT_NE(h, INVALID_HANDLE_VALUE);
    EXPECT_EQ(GetLastError(), ERROR_ALREADY_EXISTS);
    EXPECT_EQ(GetFileSize(h, nullptr), 0u);
    CloseHandle(h);
    EXPECT_FALSE(CloseHandle(h)); // a handle closes once
    EXPECT_EQ(GetLastError(), ERROR_INVALID_HANDLE);
    EXPECT_EQ(GetFileSize(h, nullptr), INVALID_FILE_SIZE);
    EXPECT_EQ(GetLastError(), ERROR_INVALID_HANDLE);
    c.WriteFile("dir/f", "");
    EXPECT_EQ(Open("C:\\dir", GENERIC_READ, OPEN_EXISTING), INVALID_HANDLE_VALUE);
    EXPECT_EQ(GetLastError(), ERROR_ACCESS_DENIED);
}

TEST(Files, ReadWriteSeekAndTruncate)
{
    testkit::TempDrive c;
    HANDLE h = Open("C:\\f.bin", GENERIC_READ | GENERIC_WRITE, OPEN_ALWAYS);
    ASSERT_NE(h, INVALID_HANDLE_VALUE);
    DWORD n = 0;
    ASSERT_TRUE(WriteFile(h, "0123456789", 10, &n, nullptr));
    EXPECT_EQ(n, 10u);
    EXPECT_EQ(SetFilePointer(h, 4, nullptr, FILE_BEGIN), 4u);
    char buf[20] = {};
    ASSERT_TRUE(ReadFile(h, buf, 20, &n, nullptr));
    EXPECT_EQ(n, 6u);
    EXPECT_STREQ(buf, "456789");
    ASSERT_TRUE(ReadFile(h, buf, 20, &n, nullptr)); // end of file: success, nothing read
    EXPECT_EQ(n, 0u);
    EXPECT_EQ(SetFilePointer(h, -20, nullptr, FILE_CURRENT), INVALID_SET_FILE_POINTER);
    EXPECT_EQ(GetLastError(), ERROR_NEGATIVE_SEEK);
    SetFilePointer(h, 3, nullptr, FILE_BEGIN);
    ASSERT_TRUE(SetEndOfFile(h));
    LARGE_INTEGER size;
    ASSERT_TRUE(GetFileSizeEx(h, &size));
    EXPECT_EQ(size.QuadPart, 3);
    CloseHandle(h);
    EXPECT_EQ(c.ReadFile("f.bin"), "012");
}

TEST(Files, ByteRangeLocksHoldAgainstOtherHandles)
{
    testkit::TempDrive c;
    c.WriteFile("l.bin", "0123456789");
    HANDLE a = Open("C:\\l.bin", GENERIC_READ | GENERIC_WRITE, OPEN_EXISTING);
    HANDLE b = Open("C:\\l.bin", GENERIC_READ, OPEN_EXISTING);
    ASSERT_NE(a, INVALID_HANDLE_VALUE);
    ASSERT_NE(b, INVALID_HANDLE_VALUE);
    ASSERT_TRUE(LockFile(a, 2, 0, 4, 0));
    EXPECT_FALSE(LockFile(b, 5, 0, 1, 0)); // overlaps bytes 2-5
    EXPECT_EQ(GetLastError(), ERROR_LOCK_VIOLATION);
    EXPECT_TRUE(LockFile(b, 6, 0, 2, 0)); // beside it
    ASSERT_TRUE(UnlockFile(a, 2, 0, 4, 0));
    EXPECT_TRUE(LockFile(b, 2, 0, 4, 0));
    EXPECT_FALSE(LockFile(nullptr, 0, 0, 1, 0));
    CloseHandle(a);
    CloseHandle(b);
}

TEST(Files, AttributesAndTimes)
{
    testkit::TempDrive c;
    c.WriteFile("d/.hidden", "");
    c.WriteFile("d/f.txt", "abc");
    EXPECT_EQ(GetFileAttributesA("C:\\d") & FILE_ATTRIBUTE_DIRECTORY, FILE_ATTRIBUTE_DIRECTORY);
    EXPECT_EQ(GetFileAttributesA("C:\\d\\f.txt"), FILE_ATTRIBUTE_ARCHIVE);
    EXPECT_TRUE(GetFileAttributesA("C:\\d\\.hidden") & FILE_ATTRIBUTE_HIDDEN);
    EXPECT_EQ(GetFileAttributesA("C:\\d\\none"), INVALID_FILE_ATTRIBUTES);
    EXPECT_EQ(GetLastError(), ERROR_FILE_NOT_FOUND);
    ASSERT_TRUE(SetFileAttributesA("C:\\d\\f.txt", FILE_ATTRIBUTE_READONLY));
    EXPECT_TRUE(GetFileAttributesA("C:\\d\\f.txt") & FILE_ATTRIBUTE_READONLY);
    ASSERT_TRUE(SetFileAttributesA("C:\\d\\f.txt", FILE_ATTRIBUTE_NORMAL));
    EXPECT_FALSE(SetFileAttributesA("C:\\d\\none", FILE_ATTRIBUTE_NORMAL));
    EXPECT_EQ(GetLastError(), ERROR_FILE_NOT_FOUND);

    HANDLE h = Open("C:\\d\\f.txt", GENERIC_WRITE, OPEN_EXISTING);
    ASSERT_NE(h, INVALID_HANDLE_VALUE);
    FILETIME set = win32::FileTimeFromUnix(1000000000, 0), got;
    // Partial: Linux keeps no settable creation time; the write time is set.
    ASSERT_TRUE(SetFileTime(h, nullptr, nullptr, &set));
    ASSERT_TRUE(GetFileTime(h, nullptr, nullptr, &got));
    EXPECT_EQ(CompareFileTime(&set, &got), 0);
    CloseHandle(h);
    WIN32_FILE_ATTRIBUTE_DATA data;
    ASSERT_TRUE(GetFileAttributesExA("C:\\d\\f.txt", GetFileExInfoStandard, &data));
    EXPECT_EQ(data.nFileSizeLow, 3u);
    EXPECT_EQ(CompareFileTime(&set, &data.ftLastWriteTime), 0);
}

std::vector<std::string> Find(const char* pattern)
{
    std::vector<std::string> names;
    WIN32_FIND_DATAA fd;
    HANDLE h = FindFirstFileA(pattern, &fd);
    if (h == INVALID_HANDLE_VALUE)
        return names;
    do
        names.emplace_back(fd.cFileName);
    while (FindNextFileA(h, &fd));
    EXPECT_EQ(GetLastError(), ERROR_NO_MORE_FILES);
    FindClose(h);
    return names;
}

TEST(Files, FindFirstAndNextMatchWindowsMasks)
{
    testkit::TempDrive c;
    for (const char* f : {"b.txt", "A.TXT", "abc.vlb", "noext", "sub/inner.txt"})
        c.WriteFile(f, "");
    c.WriteFile("caf\xC3\xA9.txt", "");
    using V = std::vector<std::string>;
    // Names and masks match with case: two names that differ in case are two files.
    EXPECT_EQ(Find("C:\\*.txt"), (V{"b.txt", "caf\xE9.txt"}));
    EXPECT_EQ(Find("C:\\*.TXT"), (V{"A.TXT"}));
    EXPECT_EQ(Find("C:\\*.*"), (V{".", "..", "A.TXT", "abc.vlb", "b.txt", "caf\xE9.txt", "noext", "sub"}));
    EXPECT_EQ(Find("C:/a?c.*"), (V{"abc.vlb"}));
    EXPECT_EQ(Find("C:\\noext.*"), (V{"noext"}));
    EXPECT_EQ(Find("C:\\sub\\*"), (V{".", "..", "inner.txt"}));
    EXPECT_EQ(Find("C:\\SUB\\*"), V{});
    EXPECT_EQ(Find("C:\\b.txt"), (V{"b.txt"}));
    EXPECT_EQ(Find("C:\\b.TXT"), V{});
    EXPECT_EQ(Find("C:\\CAF\xC9.txt"), V{});
    WIN32_FIND_DATAA fd;
    EXPECT_EQ(FindFirstFileA("C:\\*.dxf", &fd), INVALID_HANDLE_VALUE);
    EXPECT_EQ(GetLastError(), ERROR_FILE_NOT_FOUND);
    EXPECT_EQ(FindFirstFileA("C:\\nope\\*.*", &fd), INVALID_HANDLE_VALUE);
    EXPECT_EQ(GetLastError(), ERROR_PATH_NOT_FOUND);
    HANDLE h = CreateFileA("C:\\caf\xE9.txt", GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    EXPECT_NE(h, INVALID_HANDLE_VALUE);
    CloseHandle(h);
}

TEST(Files, FailedCopyLeavesTheTargetAsItWasAndNoHalfFile)
{
    testkit::TempDrive c;
    const std::string big(200000, 'n');
    c.WriteFile("big.bin", big);
    c.WriteFile("old.bin", "old contents");
    {
        testkit::FileSizeLimit full(50000); // the disk fills up during the copy
        EXPECT_FALSE(CopyFileA("C:\\big.bin", "C:\\old.bin", FALSE));
        EXPECT_FALSE(CopyFileA("C:\\big.bin", "C:\\new.bin", TRUE));
    }
    EXPECT_EQ(c.ReadFile("old.bin"), "old contents");
    EXPECT_FALSE(c.Exists("new.bin"));
    size_t files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(c.Root()))
        files += entry.is_regular_file() ? 1 : 0;
    EXPECT_EQ(files, 2u) << "a temporary file was left";

    // A copy that succeeds replaces the target; through a link, the file it names.
    ASSERT_TRUE(CopyFileA("C:\\big.bin", "C:\\old.bin", FALSE));
    EXPECT_EQ(c.ReadFile("old.bin"), big);
    ASSERT_EQ(symlink(c.Native("old.bin").c_str(), c.Native("link.bin").c_str()), 0);
    c.WriteFile("small.bin", "small");
    ASSERT_TRUE(CopyFileA("C:\\small.bin", "C:\\link.bin", FALSE));
    EXPECT_EQ(c.ReadFile("old.bin"), "small");
    struct stat st;
    ASSERT_EQ(lstat(c.Native("link.bin").c_str(), &st), 0);
    EXPECT_TRUE(S_ISLNK(st.st_mode));
    EXPECT_FALSE(CopyFileA("C:\\small.bin", "C:\\link.bin", TRUE));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_FILE_EXISTS));
}

TEST(Files, CopyMoveDeleteAndFolders)
{
    testkit::TempDrive c;
    c.WriteFile("src.txt", "data");
    struct timespec old[2] = {{0, UTIME_OMIT}, {946684800, 0}};
    utimensat(AT_FDCWD, c.Native("src.txt").c_str(), old, 0);
    ASSERT_TRUE(CopyFileA("C:\\src.txt", "C:\\copy.txt", TRUE));
    EXPECT_EQ(c.ReadFile("copy.txt"), "data");
    struct stat st;
    ASSERT_EQ(stat(c.Native("copy.txt").c_str(), &st), 0);
    EXPECT_EQ(st.st_mtime, 946684800); // the copy keeps the last-write time
    EXPECT_FALSE(CopyFileA("C:\\src.txt", "C:\\copy.txt", TRUE));
    EXPECT_EQ(GetLastError(), ERROR_FILE_EXISTS);
    EXPECT_FALSE(MoveFileA("C:\\src.txt", "C:\\copy.txt"));
    EXPECT_EQ(GetLastError(), ERROR_ALREADY_EXISTS);
    ASSERT_TRUE(MoveFileExA("C:\\src.txt", "C:\\copy.txt", MOVEFILE_REPLACE_EXISTING));
    EXPECT_FALSE(c.Exists("src.txt"));
    ASSERT_TRUE(CreateDirectoryA("C:\\dir", nullptr));
    EXPECT_FALSE(CreateDirectoryA("C:\\dir", nullptr));
    EXPECT_EQ(GetLastError(), ERROR_ALREADY_EXISTS);
    ASSERT_TRUE(CreateDirectoryA("C:\\DIR", nullptr)); // another folder
    EXPECT_TRUE(RemoveDirectoryA("C:\\DIR"));
    EXPECT_FALSE(CreateDirectoryA("C:\\x\\y", nullptr));
    EXPECT_EQ(GetLastError(), ERROR_PATH_NOT_FOUND);
    ASSERT_TRUE(MoveFileA("C:\\copy.txt", "C:\\dir\\moved.txt"));
    EXPECT_FALSE(RemoveDirectoryA("C:\\dir"));
    EXPECT_EQ(GetLastError(), ERROR_DIR_NOT_EMPTY);
    EXPECT_FALSE(DeleteFileA("C:\\dir"));
    EXPECT_EQ(GetLastError(), ERROR_ACCESS_DENIED);
    EXPECT_FALSE(DeleteFileA("C:\\dir\\MOVED.txt"));
    EXPECT_EQ(GetLastError(), ERROR_FILE_NOT_FOUND);
    ASSERT_TRUE(DeleteFileA("C:\\dir\\moved.txt"));
    EXPECT_TRUE(RemoveDirectoryA("C:\\dir"));
    EXPECT_FALSE(DeleteFileA("C:\\dir\\moved.txt"));
    EXPECT_EQ(GetLastError(), ERROR_PATH_NOT_FOUND);
}

TEST(Files, TempFileNamesAreNewFilesWithThePrefix)
{
    testkit::TempDrive c;
    char first[MAX_PATH] = {}, second[MAX_PATH] = {};
    ASSERT_NE(GetTempFileNameA("C:\\", "krvlb", 0, first), 0u);
    ASSERT_NE(GetTempFileNameA("C:\\", "krvlb", 0, second), 0u);
    EXPECT_STRNE(first, second);
    EXPECT_EQ(std::string(first).substr(0, 6), "C:\\krv"); // the first three letters of the prefix
    EXPECT_TRUE(PathFileExistsA(first));
    EXPECT_EQ(GetTempFileNameA("C:\\none", "krv", 0, first), 0u);
    EXPECT_EQ(GetLastError(), ERROR_DIRECTORY);
    c.WriteFile("file", "");
    EXPECT_EQ(GetTempFileNameA("C:\\file", "krv", 0, first), 0u);
    EXPECT_EQ(GetLastError(), ERROR_DIRECTORY);
}

TEST(Files, ShellPathHelpers)
{
    char path[MAX_PATH] = "\"C:\\My files\\prog.exe\" /d x";
    EXPECT_STREQ(PathGetArgsA(path), "/d x");
    PathRemoveArgsA(path);
    EXPECT_STREQ(path, "\"C:\\My files\\prog.exe\"");
    EXPECT_TRUE(PathUnquoteSpacesA(path));
    EXPECT_STREQ(path, "C:\\My files\\prog.exe");
    EXPECT_STREQ(PathFindFileNameA(path), "prog.exe");
    EXPECT_STREQ(PathFindExtensionA(path), ".exe");
    EXPECT_TRUE(PathRemoveFileSpecA(path));
    EXPECT_STREQ(path, "C:\\My files");
    EXPECT_TRUE(PathRemoveFileSpecA(path));
    EXPECT_STREQ(path, "C:\\");
    EXPECT_FALSE(PathRemoveFileSpecA(path)); // the root stays
    char drive[3], dir[256], name[256], ext[256];
    ASSERT_EQ(_splitpath_s("g:\\work\\tools\\file.tar.gz", drive, 3, dir, 256, name, 256, ext, 256), 0);
    EXPECT_STREQ(drive, "g:");
    EXPECT_STREQ(dir, "\\work\\tools\\");
    EXPECT_STREQ(name, "file.tar");
    EXPECT_STREQ(ext, ".gz");
    EXPECT_EQ(_splitpath_s("C:\\abc\\x.txt", drive, 3, dir, 2, nullptr, 0, nullptr, 0), ERANGE);
}
} // namespace
