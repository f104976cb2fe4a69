// The path functions of krio.
#include <gtest/gtest.h>
#include <krio/krio.h>
#include <testkit.h>
#include <unistd.h>

namespace
{
TEST(KrioPaths, DirectoryAndFileTests)
{
    EXPECT_TRUE(MV_IsDirectoryPath(""));
    EXPECT_TRUE(MV_IsFilePath(""));
    EXPECT_TRUE(MV_IsDirectoryPath(nullptr));
    EXPECT_TRUE(MV_IsDirectoryPath("C:\\a\\"));
    EXPECT_TRUE(MV_IsDirectoryPath("C:"));
    EXPECT_FALSE(MV_IsDirectoryPath("C:\\a"));
    EXPECT_TRUE(MV_IsFilePath("C:\\a.txt"));
    EXPECT_FALSE(MV_IsFilePath("C:\\a/"));
    char folder[MAX_PATH] = "unchanged", name[MAX_PATH];
    MV_SplitDirAndName("file.txt", folder, MAX_PATH, name, MAX_PATH);
    EXPECT_STREQ(folder, "unchanged");
    EXPECT_STREQ(name, "file.txt");
    MV_SplitDirAndName("C:\\a\\b.txt", folder, MAX_PATH, name, MAX_PATH);
    EXPECT_STREQ(folder, "C:\\a\\");
    EXPECT_STREQ(name, "b.txt");
}

TEST(KrioPaths, SplitIntoFourParts)
{
    const std::array<const char*, 5> cases[] = {
        {"g:\\work\\tools\\file.txt", "g:", "\\work\\tools", "file", "txt"},
        {"\\\\server\\share\\work\\tools\\file.txt", "\\\\server\\share", "\\work\\tools", "file", "txt"},
        {"\\\\server\\share", "\\\\server\\share", "", "", ""},
        {"C:\\a.b\\noext", "C:", "\\a.b", "noext", ""},
    };
    for (const auto& c : cases)
    {
        char d[MAX_PATH], f[MAX_PATH], n[MAX_PATH], e[MAX_PATH];
        MV_SplitPath(c[0], MAX_PATH, d, MAX_PATH, f, MAX_PATH, n, MAX_PATH, e, MAX_PATH);
        EXPECT_STREQ(d, c[1]) << c[0];
        EXPECT_STREQ(f, c[2]) << c[0];
        EXPECT_STREQ(n, c[3]) << c[0];
        EXPECT_STREQ(e, c[4]) << c[0];
    }
}

TEST(KrioPaths, MakeAbsoluteAgainstTheCurrentFolder)
{
    testkit::TempDrive c;
    c.WriteFile("w/x/v/keep", "");
    char old[PATH_MAX];
    ASSERT_NE(getcwd(old, sizeof old), nullptr);
    ASSERT_TRUE(SetCurrentDirectoryA("C:\\w\\x\\v"));
    const std::tuple<const char*, const char*, bool> cases[] = {
        {"..\\..\\y\\z.txt", "C:\\w\\y\\z.txt", true},
        {"\\q.txt", "C:\\q.txt", true},
        {"q.txt", "C:\\w\\x\\v\\q.txt", true},
        {"C:\\a?b", "C:\\a?b", false},
        {"..\\..\\..\\..\\..\\r.txt", "C:\\r.txt", true},
    };
    for (auto [in, out, ok] : cases)
    {
        CString p(in);
        EXPECT_EQ(MV_MakeAbsolutePath(p), ok) << in;
        EXPECT_STREQ(p, out);
    }
    char cur[MAX_PATH];
    GetCurrentDirectoryA(MAX_PATH, cur);
    EXPECT_STREQ(cur, "C:\\w\\x\\v");
    ASSERT_EQ(chdir(old), 0);
}

TEST(KrioPaths, CreateFoldersWithAllParents)
{
    testkit::TempDrive c;
    EXPECT_TRUE(MV_CreateDirectoryRecursive("C:\\t\\u"));
    EXPECT_TRUE(c.Exists("t/u"));
    EXPECT_TRUE(MV_CreateDirectoryRecursive("C:/t/u/v/"));
    EXPECT_TRUE(c.Exists("t/u/v"));
    EXPECT_FALSE(MV_CreateDirectoryRecursive(""));
    EXPECT_FALSE(MV_CreateDirectoryRecursive("C:\\bad?name"));
    EXPECT_FALSE(c.Exists("bad?name"));
}
} // namespace

namespace
{
TEST(KrioPaths, PickFolderThroughTheInstalledDialog)
{
    EXPECT_EQ(MV_PickFolder("C:\\", "Base folder"), nullptr); // no dialog installed
    std::string seenStart, seenTitle;
    bool accept = true;
    auto previous = krio::SetFolderPicker(
        [&](const char* start, const char* title, std::string& chosen)
        {
            seenStart = start;
            seenTitle = title;
            chosen = "C:\\Program Files\\Calcora\\";
            return accept;
        });
    const char* first = MV_PickFolder("C:\\start", "Base folder");
    ASSERT_NE(first, nullptr);
    EXPECT_STREQ(first, "C:\\Program Files\\Calcora\\");
    EXPECT_EQ(seenStart, "C:\\start");
    EXPECT_EQ(seenTitle, "Base folder");
    accept = false;
    EXPECT_EQ(MV_PickFolder("C:\\", "x"), nullptr);
    EXPECT_STREQ(first, "C:\\Program Files\\Calcora\\"); // the shared buffer keeps the last choice
    krio::SetFolderPicker(previous);
}
} // namespace
