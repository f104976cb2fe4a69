// CCPPath.
#include <gtest/gtest.h>
#include <string>
#include <mvmfc/CPPath.h>
#include <testkit.h>

namespace
{
std::vector<std::string> Components(CCPPath& p)
{
    std::vector<std::string> parts;
    for (int i = 0; i < p.GetDirectoryCount(); ++i)
        parts.emplace_back(p.GetDirectoryPart(i));
    return parts;
}

TEST(CCPPath, ParsesAFilePath)
{
    CCPPath p("C:\\a\\b\\c.txt");
    EXPECT_STREQ(p.GetDrive(), "C:");
    EXPECT_STREQ(p.GetDirectoryPart(-1), "\\a\\b\\");
    EXPECT_STREQ(p.GetFileTitle(), "c");
    EXPECT_STREQ(p.GetExtension(), "txt");
    EXPECT_STREQ(p.GetDotExtension(), ".txt");
    EXPECT_STREQ(p.GetFileName(), "c.txt");
    EXPECT_STREQ(p.GetDirectoryPath(), "C:\\a\\b\\");
    EXPECT_EQ(Components(p), (std::vector<std::string>{"a", "b"}));
    EXPECT_STREQ(p.GetDirectoryPart(2), "");
    EXPECT_TRUE(p.HasAbsoluteDrive());
    EXPECT_TRUE(p.HasFileName());
    EXPECT_STREQ(static_cast<LPCTSTR>(p), "C:\\a\\b\\c.txt");

    p.SetFileTitle("d");
    EXPECT_STREQ(p.GetFullPath(), "C:\\a\\b\\d.txt");
    EXPECT_STREQ(p.GetFullPath(false, true), "C:\\a\\b\\c.txt");

    p = "C:/x/archive.tar.gz";
    EXPECT_STREQ(p.GetDirectoryPath(), "C:\\x\\");
    EXPECT_STREQ(p.GetFileTitle(), "archive.tar");
    EXPECT_STREQ(p.GetExtension(), "gz");
    EXPECT_EQ(Components(p), (std::vector<std::string>{"x"}));
}

TEST(CCPPath, NamesAreKeptAsTheFileSystemHoldsThem)
{
    // path, title, extension
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"C:\\a\\.hidden", ".hidden", ""},   {"C:\\a\\report.", "report.", ""},
        {"C:\\a\\report..", "report..", ""}, {"C:\\a\\.config.xml", ".config", "xml"},
        {"C:\\a\\plain", "plain", ""},
    };
    for (const auto& [text, title, extension] : cases)
    {
        CCPPath p(text);
        EXPECT_STREQ(p.GetFileTitle(), title) << text;
        EXPECT_STREQ(p.GetExtension(), extension) << text;
        EXPECT_STREQ(p.GetFullPath(), text) << text;
        EXPECT_TRUE(p.HasFileName()) << text;
    }
}

TEST(CCPPath, RelativeRootedAndNetworkFolders)
{
    const std::tuple<const char*, std::vector<std::string>, bool> cases[] = {
        {"a\\b.txt", {"a"}, false},
        {"b.txt", {}, false},
        {"C:a\\b\\c.txt", {"a", "b"}, false},
        {"\\a\\b\\c.txt", {"a", "b"}, false},
        {"\\\\server\\share\\w\\f.txt", {"server", "share", "w"}, false},
        {"Z:\\", {}, true},
    };
    for (const auto& [text, parts, absolute] : cases)
    {
        CCPPath p(text);
        EXPECT_EQ(Components(p), parts) << text;
        EXPECT_EQ(p.HasAbsoluteDrive(), absolute) << text;
    }
    CCPPath empty("");
    EXPECT_STREQ(empty.GetFullPath(), "");
    EXPECT_EQ(empty.GetDirectoryCount(), 0);
    EXPECT_FALSE(empty.HasFileName());
}

TEST(CCPPath, ExistingFoldersAndTheDirectoryHint)
{
    testkit::TempDrive c;
    c.WriteFile("data.old/x", "");
    CCPPath existing("C:\\data.old");
    EXPECT_STREQ(existing.GetDirectoryPart(-1), "\\data.old\\");
    EXPECT_STREQ(existing.GetFileTitle(), "");
    EXPECT_STREQ(existing.GetExtension(), "");
    EXPECT_STREQ(existing.GetFileName(), "");
    EXPECT_STREQ(existing.GetFullPath(), "C:\\data.old\\");
    EXPECT_TRUE(existing.DirectoryExists());
    EXPECT_STREQ(existing.GetLongPath(), "C:\\data.old\\");

    CCPPath hinted("C:\\new.dir", true);
    EXPECT_STREQ(hinted.GetDirectoryPath(), "C:\\new.dir\\");
    EXPECT_FALSE(hinted.DirectoryExists());
    EXPECT_STREQ(hinted.GetLongPath(), "");

    CCPPath file("C:\\data.old\\x");
    EXPECT_STREQ(file.GetFileName(), "x");
    EXPECT_TRUE(file.DirectoryExists());
}

TEST(CCPPath, CommandLineArguments)
{
    CCPPath p("\"C:\\prog.exe\" /d x", false, true);
    EXPECT_STREQ(p.GetFullPath(), "C:\\prog.exe");
    EXPECT_STREQ(p.GetArgument(-1, false), "/d x");
    ASSERT_EQ(p.GetArgumentCount(), 1);
    EXPECT_STREQ(p.GetArgument(0, true), "d");
    EXPECT_STREQ(p.GetArgument(0, false), "x");
    EXPECT_STREQ(p.GetArgument(1, false), "");
    EXPECT_STREQ(p.GetFullPath(true), "C:\\prog.exe /d x");

    CCPPath q("C:\\prog.exe /d \"C:\\My files\\a.vlb\" -x 3 extra /last", false, true);
    ASSERT_EQ(q.GetArgumentCount(), 4);
    const std::pair<const char*, const char*> expected[] = {
        {"d", "C:\\My files\\a.vlb"}, {"x", "3"}, {"", "extra"}, {"last", ""}};
    for (int i = 0; i < 4; ++i)
    {
        auto [name, value] = expected[i];
        EXPECT_STREQ(q.GetArgument(i, true), name) << i;
        EXPECT_STREQ(q.GetArgument(i, false), value) << i;
    }

    CCPPath::CArgument a;
    a.SetName("-o u t");
    a.m_value = "C:\\My files\\r.txt";
    EXPECT_EQ(a.m_switch, '-');
    EXPECT_STREQ(a.ToString(), " -out \"C:\\My files\\r.txt\"");

    CCPPath unclosed("C:\\prog.exe \"open", false, true);
    EXPECT_EQ(unclosed.GetArgumentCount(), 0);
}

TEST(CCPPath, LongPathsAndCommandLinesAreParsedWholeNeverCut)
{
    const std::string folder = "C:\\" + std::string(200, 'f') + "\\";
    const std::string file = folder + std::string(50, 'n') + "." + std::string(20, 'e');
    CCPPath p(file.c_str());
    EXPECT_EQ(std::string(p.GetFullPath()), file);
    EXPECT_EQ(std::string(p.GetExtension()), std::string(20, 'e'));
    const std::string value(300, 'v');
    CCPPath q(("C:\\prog.exe /d " + value).c_str(), false, true);
    EXPECT_STREQ(q.GetFullPath(), "C:\\prog.exe");
    ASSERT_EQ(q.GetArgumentCount(), 1);
    EXPECT_EQ(std::string(q.GetArgument(0, false)), value);
    // Parts longer than the Windows buffers (_MAX_DIR, _MAX_FNAME) are parsed whole: a folder of 300
    // characters, a name of 255 bytes that the inside form writes in more (every byte escaped).
    const std::string deep = "C:\\" + std::string(300, 'f') + "\\" + std::string(240, 'n') + ".vlb";
    CCPPath r(deep.c_str());
    EXPECT_EQ(std::string(r.GetFullPath()), deep);
    EXPECT_EQ(std::string(r.GetDirectoryPath()), "C:\\" + std::string(300, 'f') + "\\");
    EXPECT_EQ(std::string(r.GetFileTitle()), std::string(240, 'n'));
}

TEST(PathFunctions, SlashesAndExtensions)
{
    const std::tuple<const char*, bool, const char*> slashes[] = {
        {"", false, ""},
        {"C:\\a", false, "C:\\a\\"},
        {"C:\\a", true, "C:\\a/"},
        {"C:\\a/", false, "C:\\a/"},
        {"C:\\a\\", true, "C:\\a\\"},
    };
    for (auto [in, forward, out] : slashes)
        EXPECT_STREQ(MvAddSlash(in, forward), out) << in;
    EXPECT_STREQ(MvRemoveSlash("C:\\a\\"), "C:\\a");
    EXPECT_STREQ(MvRemoveSlash("C:\\a//"), "C:\\a/");
    EXPECT_STREQ(MvRemoveSlash(""), "");

    const std::tuple<const char*, const char*, const char*> extensions[] = {
        {"a.dxf", "txt", "a.txt"},
        {"a.dxf", ".txt", "a.txt"},
        {"a", ".txt", "a.txt"},
        {"a", "txt", "a.txt"},
        // Only the file name has an extension.
        {"C:\\my.dir\\file", "dxf", "C:\\my.dir\\file.dxf"},
        {"Z:\\work.2024/beam", "txt", "Z:\\work.2024/beam.txt"},
        {"C:\\my.dir\\.beam", "txt", "C:\\my.dir\\.beam.txt"},
        {"C:\\my.dir\\.beam.vlb", "txt", "C:\\my.dir\\.beam.txt"},
    };
    for (auto [path, ext, out] : extensions)
        EXPECT_STREQ(MvReplaceExtension(path, ext), out) << path << " " << ext;
}

TEST(PathFunctions, CreateDirectoriesOnDisk)
{
    testkit::TempDrive c;
    c.WriteFile("file", "");
    EXPECT_FALSE(MvIsExistingDirectory(""));
    EXPECT_FALSE(MvIsExistingDirectory("C:\\file"));
    EXPECT_TRUE(MvIsExistingDirectory("C:\\"));

    EXPECT_TRUE(MvCreateDirectories("C:\\t\\u\\v\\"));
    EXPECT_TRUE(c.Exists("t/u/v"));
    // A text without a closing slash names a file: its folder is made.
    EXPECT_TRUE(MvCreateDirectories("C:\\p\\q\\report.txt"));
    EXPECT_TRUE(c.Exists("p/q"));
    EXPECT_FALSE(c.Exists("p/q/report.txt"));
    EXPECT_TRUE(MvCreateDirectories("C:\\t\\u\\"));

    EXPECT_FALSE(MvCreateDirectories(""));
    EXPECT_FALSE(MvCreateDirectories("C:\\file\\sub\\"));
    EXPECT_FALSE(MvCreateDirectories("Q:\\unmapped\\x\\"));
    EXPECT_FALSE(MvCreateDirectories("\\\\server\\share\\x\\")); // Partial: no network paths
}
} // namespace
