// Linux names inside the program: any bytes but "/" and NUL reach the file system unchanged and are shown
// unchanged, and a temporary beside a file of the longest name still fits.
#include <gtest/gtest.h>
#include <testkit.h>
#include <win32/replace.h>
#include <win32/win32.h>

#include <climits>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace
{
std::string Repeat(const std::string& text, size_t times)
{
    std::string out;
    for (size_t i = 0; i < times; ++i)
        out += text;
    return out;
}

// Names a Linux user can give, each as the file system holds it.
const std::vector<std::string>& Names()
{
    static const std::vector<std::string> names = {
        "plan \xE5\xB7\xA5\xE7\xA8\x8B.txt", // CJK
        "\xC5\x81\xC3\xB3"
        "d\xC5\xBA.txt",              // Polish: L with stroke has no 1252 form
        "\xF0\x9F\x98\x80 smile.txt", // emoji, four bytes
        "caf\xC3\xA9.txt",            // 1252 holds it: stays one byte
        "x\\y.txt",                   // a backslash is no folder
        "a\"b.txt",                   // a quote is no quoting
        "t\tb.txt",                   // tab
        "n\nb.txt",                   // newline
        "-lead.txt",                  // a leading dash is no switch
        "c:d*e?f<g>h|i.txt",          // what Windows forbids
        "100%USER%.txt",              // a "%" is never expanded
        "del\x7F"
        "7F.txt",                         // the escape byte itself, before hex digits
        "bad\xFF\xFE\xC3.txt",            // no UTF-8
        Repeat("L", 251) + ".txt",        // NAME_MAX bytes
        Repeat("\xC5\x81", 125) + ".txt", // NAME_MAX bytes, every one escaped in the inside form
    };
    return names;
}

TEST(Names, EveryNameComesBackByteForByteAndIsAWindowsName)
{
    for (const std::string& native : Names())
    {
        SCOPED_TRACE(native);
        const std::string inside = win32::InsideName(native);
        EXPECT_EQ(win32::NativeName(inside), native);
        // Nothing of it that the program's path handling would take for a separator, a drive, a wildcard,
        // a quote or a name to expand, and no control character but the escape.
        for (char c : inside)
        {
            const auto b = static_cast<unsigned char>(c);
            EXPECT_TRUE(std::string("\\/\":*?<>|%").find(c) == std::string::npos && (b >= 0x20 || b == 0))
                << static_cast<int>(b);
        }
    }
    // A name that 1252 holds keeps its one form.
    EXPECT_EQ(win32::InsideName("caf\xC3\xA9 r\xC3\xA9sum\xC3\xA9.txt"), "caf\xE9 r\xE9sum\xE9.txt");
}

TEST(Names, EveryNameReachesTheFileSystemUnchangedAndComesBackFromAFolder)
{
    testkit::TempDrive c;
    for (const std::string& native : Names())
    {
        SCOPED_TRACE(native);
        const std::string inside = "C:\\" + win32::InsideName(native);
        EXPECT_EQ(win32::NativePath(inside), c.Root() + "/" + native);
        EXPECT_EQ(win32::InsidePath(c.Root() + "/" + native), inside);
        HANDLE f = CreateFileA(inside.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL,
                               nullptr);
        ASSERT_NE(f, INVALID_HANDLE_VALUE);
        CloseHandle(f);
        EXPECT_TRUE(std::filesystem::exists(c.Root() + "/" + native));
        // A folder's list gives the name back in the form it was given.
        WIN32_FIND_DATAA found{};
        HANDLE list = FindFirstFileA(inside.c_str(), &found);
        ASSERT_NE(list, INVALID_HANDLE_VALUE);
        EXPECT_EQ(std::string(found.cFileName), inside.substr(3));
        FindClose(list);
        // Shown natively, and as the name is.
        EXPECT_EQ(win32::NativeName(win32::DisplayPath(inside)), c.Root() + "/" + native);
        std::filesystem::remove(c.Root() + "/" + native);
    }
}

TEST(Names, ACutLineKeepsEveryCharacterOfANameWhole)
{
    const std::string inside = win32::InsideName("\xE5\xB7\xA5\xF0\x9F\x98\x80x");
    EXPECT_EQ(win32::InsideCharLength(inside, 0), 9u);  // three escaped bytes
    EXPECT_EQ(win32::InsideCharLength(inside, 9), 12u); // four
    EXPECT_EQ(win32::InsideCharLength(inside, 21), 1u);
    // A lone byte that is no UTF-8 stands alone.
    EXPECT_EQ(win32::InsideCharLength(win32::InsideName("\xFF\xE5"), 0), 3u);
    // The recent-file menu shortens a path in the middle, by characters, never inside one.
    const std::string path = "Z:\\" + win32::InsideName(Repeat("\xE5\xB7\xA5", 30)) + "\\plan.vlb";
    const std::string shown = win32::ShortDisplayPath(path, 20);
    EXPECT_EQ(win32::NativeName(shown), "/" + Repeat("\xE5\xB7\xA5", 9) + "\xE2\x80\xA6/plan.vlb");
}

TEST(TemporaryNames, ANameOfNameMaxBytesGetsATemporaryThatFitsAndKeepsItsOwnName)
{
    testkit::TempDrive c;
    for (const std::string& name :
         {Repeat("L", 255), Repeat("\xC5\x81", 127) + "x", std::string("short.txt")})
    {
        SCOPED_TRACE(name.size());
        const std::string target = c.Root() + "/" + name;
        std::string temporary;
        const int fd = win32::CreateTemporaryBeside(target, temporary);
        ASSERT_GE(fd, 0) << std::strerror(errno);
        close(fd);
        EXPECT_LE(std::filesystem::path(temporary).filename().string().size(), size_t{NAME_MAX});
        std::filesystem::remove(temporary);
        ASSERT_TRUE(win32::WriteOutputFile(target, "whole")) << std::strerror(errno);
        EXPECT_EQ(c.ReadFile(name), "whole");
        // The temporary of a killed writer is known as its own and goes with the next write.
        std::ofstream(c.Root() + "/" + win32::TemporaryPrefix(name) + "LeftByAKilledRun") << "left";
        ASSERT_TRUE(win32::WriteOutputFile(target, "again"));
        size_t files = 0;
        for (const auto& entry : std::filesystem::directory_iterator(c.Root()))
            files += entry.is_regular_file() ? 1 : 0;
        EXPECT_EQ(files, 1u);
        // A copy onto it goes through a temporary of its own, which fits too.
        c.WriteFile("source", "copied");
        ASSERT_TRUE(CopyFileA("C:\\source", ("C:\\" + win32::InsideName(name)).c_str(), FALSE));
        EXPECT_EQ(c.ReadFile(name), "copied");
        std::filesystem::remove(c.Native("source"));
        std::filesystem::remove(target);
    }
}
} // namespace

namespace
{
// A folder under root whose path is length bytes long (names of at most 200 bytes).
std::string FolderOfLength(const std::string& root, size_t length)
{
    std::string folder = root;
    while (folder.size() < length)
    {
        const size_t left = length - folder.size() - 1;
        folder += "/" + std::string(left > 200 && left - 200 < 2 ? 150 : std::min<size_t>(left, 200), 'd');
    }
    std::filesystem::create_directories(folder);
    return folder;
}

TEST(TemporaryNames, APathJustUnderPathMaxGetsATemporaryThatFitsAndOneWithoutRoomIsTooLong)
{
    // A target of 4,090 to 4,095 bytes was refused: its temporary, the target's path and its own part, was
    // longer than the system takes.
    testkit::TempDrive c;
    const std::string folder = FolderOfLength(c.Root(), PATH_MAX - 80);
    for (size_t length = PATH_MAX - 6; length < PATH_MAX; ++length)
    {
        SCOPED_TRACE(length);
        const std::string target = folder + "/" + std::string(length - folder.size() - 1, 'n');
        ASSERT_EQ(target.size(), length);
        EXPECT_TRUE(win32::TemporaryFits(target));
        std::string temporary;
        const int fd = win32::CreateTemporaryBeside(target, temporary);
        ASSERT_GE(fd, 0) << std::strerror(errno);
        close(fd);
        EXPECT_LT(temporary.size(), size_t{PATH_MAX});
        std::filesystem::remove(temporary);
        ASSERT_TRUE(win32::WriteOutputFile(target, "whole")) << std::strerror(errno);
        // The temporary a killed writer left there is known as its own.
        const std::string left = win32::TemporaryPrefix(target) + "LeftByAKilledRun";
        ASSERT_LT(left.size(), size_t{PATH_MAX});
        std::ofstream(left) << "left";
        ASSERT_TRUE(win32::WriteOutputFile(target, "again"));
        EXPECT_FALSE(std::filesystem::exists(left));
        std::ifstream in(target);
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "again");
        std::filesystem::remove(target);
    }
    // A folder that leaves no room for a temporary: the target is too long, and said so.
    const std::string deep = FolderOfLength(c.Root(), PATH_MAX - 20);
    const std::string target = deep + "/" + std::string(10, 'n');
    EXPECT_FALSE(win32::TemporaryFits(target));
    errno = 0;
    EXPECT_FALSE(win32::WriteOutputFile(target, "never"));
    EXPECT_EQ(errno, ENAMETOOLONG);
    EXPECT_FALSE(std::filesystem::exists(target));
}
} // namespace
