// The path functions of the Win32 layer.
#include <gtest/gtest.h>
#include <testkit.h>
#include <unistd.h>
#include <win32/win32.h>

namespace
{
TEST(PathBoundary, DrivesMapToNativeFolders)
{
    testkit::TempDrive c;
    c.WriteFile("a/x", "");
    const std::pair<const char*, std::string> cases[] = {
        {"Z:\\home\\ann\\beam.vlb", "/home/ann/beam.vlb"},
        {"z:/home/ann/beam.vlb", "/home/ann/beam.vlb"},
        {"Z:\\", "/"},
        {"C:\\a\\..\\b\\.\\c\\", c.Root() + "/b/c"},
        {"C:/x\\y", c.Root() + "/x/y"},
        {"C:\\..\\..", c.Root()},
        {"rel\\sub/f.txt", "rel/sub/f.txt"},
    };
    for (const auto& [inside, native] : cases)
        EXPECT_EQ(win32::NativePath(inside), native) << inside;
    std::string out;
    SetLastError(0);
    EXPECT_FALSE(win32::NativePath("Q:\\nothing", out));
    EXPECT_EQ(GetLastError(), ERROR_PATH_NOT_FOUND);
    // Partial: network paths are not supported.
    EXPECT_FALSE(win32::NativePath("\\\\server\\share\\f", out));
    EXPECT_EQ(GetLastError(), ERROR_BAD_NETPATH);
}

// Two names that differ only in case are two files, whether the other one exists or not: a name is
// looked up exactly as given.
TEST(PathBoundary, NamesAreLookedUpExactlyAsGiven)
{
    testkit::TempDrive c;
    c.WriteFile("Data/File.TXT", "x");
    c.WriteFile("Twice/a.txt", "1");
    c.WriteFile("Twice/A.TXT", "2");
    c.WriteFile("\xC3\x89t\xC3\xA9/\xC3\xA9.txt", "3"); // Ete/e.txt with accents
    const struct
    {
        const char* inside;
        std::string native;
        bool exists;
    } cases[] = {
        {"C:\\Data\\File.TXT", c.Root() + "/Data/File.TXT", true},
        {"C:\\DATA\\file.txt", c.Root() + "/DATA/file.txt", false},
        {"C:\\data\\File.TXT", c.Root() + "/data/File.TXT", false},
        {"C:\\Data\\file.txt", c.Root() + "/Data/file.txt", false},
        {"C:\\Twice\\A.TXT", c.Root() + "/Twice/A.TXT", true},
        {"C:\\Twice\\a.txt", c.Root() + "/Twice/a.txt", true},
        {"C:\\Twice\\a.Txt", c.Root() + "/Twice/a.Txt", false},
        {"C:\\\xC9t\xE9\\\xE9.txt", c.Root() + "/\xC3\x89t\xC3\xA9/\xC3\xA9.txt", true},
        {"C:\\\xC9t\xE9\\\xC9.txt", c.Root() + "/\xC3\x89t\xC3\xA9/\xC3\x89.txt", false},
        {"C:\\\xE9t\xE9\\\xE9.txt", c.Root() + "/\xC3\xA9t\xC3\xA9/\xC3\xA9.txt", false},
    };
    for (const auto& k : cases)
    {
        EXPECT_EQ(win32::NativePath(k.inside), k.native) << k.inside;
        EXPECT_EQ(GetFileAttributesA(k.inside) != INVALID_FILE_ATTRIBUTES, k.exists) << k.inside;
    }
    EXPECT_EQ(GetFileAttributesA("C:\\data"), INVALID_FILE_ATTRIBUTES);
}

// ".." means what it means to the kernel: after a symbolic link, the folder that holds the link's target;
// after a name that is no folder, nothing the kernel finds.
TEST(PathBoundary, DotDotIsTakenAsTheKernelTakesIt)
{
    testkit::TempDrive c;
    c.WriteFile("x/y/in.txt", "");
    c.WriteFile("o/report.txt", "o");
    c.WriteFile("file", "");
    ASSERT_EQ(symlink("../x/y", c.Native("o/sub").c_str()), 0);
    ASSERT_EQ(symlink(c.Native("x/y").c_str(), c.Native("abs").c_str()), 0);
    ASSERT_EQ(symlink("nowhere", c.Native("dangling").c_str()), 0);
    ASSERT_EQ(symlink("file", c.Native("tofile").c_str()), 0);
    // A link is followed to where the system has its target.
    const std::string real = std::filesystem::canonical(c.Root()).string();
    const std::pair<const char*, std::string> cases[] = {
        {"C:\\o\\sub\\..\\report.txt", real + "/x/report.txt"},
        {"C:\\o\\sub\\..\\..\\f", real + "/f"},
        {"C:\\o\\sub\\in.txt", c.Root() + "/o/sub/in.txt"},
        {"C:\\abs\\..\\y\\in.txt", real + "/x/y/in.txt"},
        {"C:\\x\\y\\..\\f", c.Root() + "/x/f"},
        {"C:\\missing\\..\\f", c.Root() + "/missing/../f"},
        {"C:\\file\\..\\f", c.Root() + "/file/../f"},
        {"C:\\dangling\\..\\f", c.Root() + "/dangling/../f"},
        {"C:\\tofile\\..\\f", c.Root() + "/tofile/../f"},
        {"C:\\missing\\..\\..\\f", c.Root() + "/missing/../../f"},
    };
    for (const auto& [inside, native] : cases)
        EXPECT_EQ(win32::NativePath(inside), native) << inside;

    // The full path says the same, in inside form; the file it names is the one the kernel finds.
    char full[MAX_PATH];
    ASSERT_NE(GetFullPathNameA("C:\\o\\sub\\..\\report.txt", MAX_PATH, full, nullptr), 0u);
    EXPECT_STREQ(full, "C:\\x\\report.txt");
    ASSERT_NE(GetFullPathNameA("C:\\o\\.\\..\\o\\report.txt", MAX_PATH, full, nullptr), 0u);
    EXPECT_STREQ(full, "C:\\o\\report.txt");
    ASSERT_NE(GetFullPathNameA("C:\\missing\\..\\f", MAX_PATH, full, nullptr), 0u);
    EXPECT_STREQ(full, "C:\\missing\\..\\f");
    EXPECT_EQ(GetFileAttributesA("C:\\o\\sub\\..\\report.txt"), INVALID_FILE_ATTRIBUTES);
    EXPECT_EQ(GetFileAttributesA("C:\\missing\\..\\o\\report.txt"), INVALID_FILE_ATTRIBUTES);
    EXPECT_NE(GetFileAttributesA("C:\\o\\sub\\..\\y\\in.txt"), INVALID_FILE_ATTRIBUTES);
}

TEST(PathBoundary, NativePathsComeInByTheLongestDriveRoot)
{
    testkit::TempDrive c;
    EXPECT_EQ(win32::InsidePath(c.Root() + "/a/b.txt"), "C:\\a\\b.txt");
    EXPECT_EQ(win32::InsidePath(c.Root()), "C:\\");
    EXPECT_EQ(win32::InsidePath("/usr/lib"), "Z:\\usr\\lib");
    EXPECT_EQ(win32::InsidePath("/"), "Z:\\");
    EXPECT_EQ(win32::InsidePath("sub/f"), "sub\\f");
    EXPECT_EQ(win32::InsidePath("/tmp/caf\xC3\xA9"), "Z:\\tmp\\caf\xE9");
    EXPECT_EQ(win32::DisplayPath("C:\\a\\caf\xE9.txt"), c.Root() + "/a/caf\xE9.txt");
    EXPECT_EQ(win32::DisplayPath("Z:\\home\\ann\\beam.vlb"), "/home/ann/beam.vlb");
    // Shortened in the middle, the file name whole.
    const struct
    {
        const char* inside;
        const char* shown;
    } shortened[] = {{"Z:\\home\\ann\\beam.vlb", "/home/ann/beam.vlb"},
                     {"Z:\\home\\ann\\projects\\2025\\beam.vlb", "/home/ann/proje\x85/beam.vlb"},
                     {"Z:\\work\\t-beam-compression-layer.vlb", "\x85/t-beam-compression-layer.vlb"}};
    for (const auto& s : shortened)
        EXPECT_EQ(win32::ShortDisplayPath(s.inside, 25), s.shown) << s.inside;
    EXPECT_EQ(win32::InsideArgument(c.Root()), "C:\\");
    EXPECT_EQ(win32::InsideArgument("/rtf"), "/rtf");
    EXPECT_EQ(win32::InsideArgument("taal=e"), "taal=e");
}

TEST(PathBoundary, DriveTableComesFromTheEnvironment)
{
    setenv("KRVLB_DRIVES", "D:=/srv/data;e=/mnt/e/;bad;1=/x", 1);
    win32::ResetDriveTable();
    EXPECT_EQ(win32::GetDriveRoot('d'), "/srv/data");
    EXPECT_EQ(win32::GetDriveRoot('E'), "/mnt/e");
    EXPECT_EQ(win32::GetDriveRoot('Z'), "/");
    EXPECT_EQ(win32::NativePath("E:\\f"), "/mnt/e/f");
    unsetenv("KRVLB_DRIVES");
    win32::ResetDriveTable();
    EXPECT_EQ(win32::GetDriveRoot('D'), "");
}

TEST(PathBoundary, CurrentFolderIsShownAndSetInInsideForm)
{
    testkit::TempDrive c;
    c.WriteFile("Work/sub/x.txt", "");
    char old[PATH_MAX];
    ASSERT_NE(getcwd(old, sizeof old), nullptr);
    EXPECT_FALSE(SetCurrentDirectoryA("C:\\work\\SUB")); // names with their case
    ASSERT_TRUE(SetCurrentDirectoryA("C:\\Work\\sub"));
    char buf[MAX_PATH];
    EXPECT_EQ(GetCurrentDirectoryA(MAX_PATH, buf), 11u);
    EXPECT_STREQ(buf, "C:\\Work\\sub");
    EXPECT_EQ(GetCurrentDirectoryA(5, buf), 12u); // too small: the size needed
    EXPECT_NE(GetFileAttributesA("x.txt"), INVALID_FILE_ATTRIBUTES);
    EXPECT_NE(GetFileAttributesA("\\Work\\sub\\x.txt"),
              INVALID_FILE_ATTRIBUTES); // rooted on the current drive
    const std::pair<const char*, const char*> full[] = {
        {"..\\y.txt", "C:\\Work\\y.txt"},
        {"\\q.txt", "C:\\q.txt"},
        {"q.txt", "C:\\Work\\sub\\q.txt"},
        {"C:\\Work\\.\\sub\\..\\c", "C:\\Work\\c"},
        {"C:\\a\\", "C:\\a\\"},
        // A ".." after a folder that is not there is the kernel's to refuse.
        {"D:\\a\\.\\b\\..\\c", "D:\\a\\b\\..\\c"},
    };
    for (const auto& [in, expected] : full)
    {
        EXPECT_EQ(GetFullPathNameA(in, MAX_PATH, buf, nullptr), std::strlen(expected)) << in;
        EXPECT_STREQ(buf, expected);
    }
    ASSERT_EQ(chdir(old), 0);
}
} // namespace
