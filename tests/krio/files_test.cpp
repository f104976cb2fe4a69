// The file functions of krio.
#include <algorithm>
#include <filesystem>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <map>
#include <sys/stat.h>
#include <krio/krio.h>
#include <krlib/msgbox.h>
#include <krlib/settings.h>
#include <testkit.h>
#include <unistd.h>
#include <vector>
#include <win32/identity.h>
#include <win32/paths.h>
#include <win32/resources.h>

namespace
{
TEST(KrioFiles, SlashAndNameFunctions)
{
    const std::pair<const char*, const char*> add[] = {
        {"C:\\data", "C:\\data\\"}, {"C:\\data/", "C:\\data/"}, {"C:\\data\\", "C:\\data\\"}, {"", "\\"}};
    for (auto [in, out] : add)
    {
        char buf[MAX_PATH];
        std::strcpy(buf, in);
        MV_AddBackslash(buf);
        EXPECT_STREQ(buf, out);
    }
    char r[MAX_PATH] = "C:\\a\\";
    MV_RemoveTrailingSlash(r);
    EXPECT_STREQ(r, "C:\\a");
    EXPECT_STREQ(MV_GetFileNamePart("C:\\a\\b.txt"), "b.txt");
    EXPECT_STREQ(MV_GetFileNamePart("C:/a/b.txt"), "C:/a/b.txt");
}

TEST(KrioFiles, OpenModesAppendCreateAndStatus)
{
    testkit::TempDrive c;
    c.WriteFile("log.txt", "ab");
    HANDLE h = MV_OpenFile("C:\\log.txt", nullptr, 0x80001000);
    ASSERT_TRUE(MV_IsValidHandle(h));
    EXPECT_EQ(MV_WriteFile(h, "cd", 2, nullptr), 2u);
    MV_CloseFile(h);
    EXPECT_EQ(c.ReadFile("log.txt"), "abcd");
    h = MV_OpenFile("C:\\log.txt", nullptr, 0x1000);
    MV_CloseFile(h);
    EXPECT_EQ(MV_GetFileSize("C:\\log.txt"), 0);
    OFSTRUCT status = {};
    EXPECT_EQ(MV_OpenFile("C:\\none.txt", &status, 0), INVALID_HANDLE_VALUE);
    EXPECT_EQ(status.nErrCode, 2);
    EXPECT_EQ(MV_GetFileSize("C:\\none.txt"), -1);
    EXPECT_TRUE(MV_FileExists("C:\\log.txt"));
    EXPECT_FALSE(MV_FileExists("C:\\LOG.TXT")); // another name
    EXPECT_FALSE(MV_FileExists(nullptr));
    EXPECT_EQ(Rel_Info_KRIO(), 1.89f);
    EXPECT_EQ(KRIO_MSVS_CheckVersie(), 17);
}

std::vector<int> Lines(const char* file, int size, bool skip, std::vector<std::string>* texts = nullptr)
{
    HANDLE h = MV_OpenFile(file, nullptr, 0);
    std::vector<int> results;
    std::vector<char> buf(static_cast<size_t>(size));
    int n;
    do
    {
        n = MV_ReadLine(h, buf.data(), size, skip);
        results.push_back(n);
        if (texts && n >= 0)
            texts->emplace_back(buf.data());
    } while (n >= 0);
    MV_CloseFile(h);
    return results;
}

TEST(KrioFiles, ReadLineHandlesLineEndsAndShortBuffers)
{
    testkit::TempDrive c;
    c.WriteFile("crlf.txt", "ab\r\n\r\ncd\r\n");
    c.WriteFile("lf.txt", "ab\n\ncd");
    c.WriteFile("long.txt", "abcd\n");
    EXPECT_EQ(Lines("C:\\crlf.txt", 100, false), (std::vector<int>{2, 0, 2, -1}));
    EXPECT_EQ(Lines("C:\\lf.txt", 100, false), (std::vector<int>{2, 0, 2, -1}));
    std::vector<std::string> texts;
    // The line feed after a full buffer is left for the next call, which reads an empty line.
    EXPECT_EQ(Lines("C:\\long.txt", 3, false, &texts), (std::vector<int>{2, 2, 0, -1}));
    EXPECT_EQ(texts, (std::vector<std::string>{"ab", "cd", ""}));
    EXPECT_EQ(Lines("C:\\long.txt", 3, true), (std::vector<int>{2, -1}));
}

TEST(KrioFiles, BackupNames)
{
    const std::tuple<const char*, int, bool, const char*> cases[] = {
        {"x.vlb", 2, true, "x.vlb.bak"},
        {"x.vlb", 1, true, "x.bak"},
        {"C:\\a.b\\file", 1, true, "C:\\a.b\\file.bak"},
        {"abc", 1, true, "abc.bak"},
        {"x.vlb", 0, false, "x.vlb"},
    };
    for (auto [in, mode, ok, out] : cases)
    {
        char buf[MAX_PATH];
        std::strcpy(buf, in);
        EXPECT_EQ(MV_MakeBackupName(buf, MAX_PATH, mode), ok) << in;
        EXPECT_STREQ(buf, out);
    }
    char full[MAX_PATH];
    std::string longName(MAX_PATH - 2, 'n');
    std::strcpy(full, longName.c_str());
    EXPECT_FALSE(MV_MakeBackupName(full, MAX_PATH, 2)); // refused, no overflow
}

TEST(KrioFiles, ConditionalCopyByFlagsAndTimes)
{
    testkit::TempDrive c;
    c.WriteFile("src/a.txt", "new");
    c.WriteFile("dst/a.txt", "old");
    struct timespec older[2] = {{0, UTIME_OMIT}, {1000, 0}};
    utimensat(AT_FDCWD, c.Native("dst/a.txt").c_str(), older, 0);
    EXPECT_TRUE(MV_CopyFileIfNeeded("a.txt", "C:\\src", "C:\\dst", 0x01));
    EXPECT_EQ(c.ReadFile("dst/a.txt"), "old");
    EXPECT_TRUE(MV_CopyFileIfNeeded("a.txt", "C:\\src", "C:\\dst\\", 0x05 | 0x08));
    EXPECT_EQ(c.ReadFile("dst/a.txt"), "new");
    EXPECT_EQ(c.ReadFile("dst/a.txt.bak"), "old");
    EXPECT_TRUE(MV_CopyFileIfNeeded("a.txt", "C:\\src", "C:\\deep\\er", 0x01)); // folders are made
    EXPECT_EQ(c.ReadFile("deep/er/a.txt"), "new");
}

TEST(KrioFiles, VersionFlagComparesRoundedVersions)
{
    testkit::TempDrive c;
    auto version = [&](const std::string& file, const char* v)
    {
        c.WriteFile(file, std::string("<MvSettings><Section Name=\"Info\"><Key Name=\"Version\">") + v +
                              "</Key></Section></MvSettings>");
    };
    krlib::MessageBoxRecorder boxes;
    version("s/u.xml", "1.2344");
    version("t/u.xml", "1.2341");
    EXPECT_DOUBLE_EQ(MV_GetFileVersion("C:\\s\\u.xml"), 1.234);
    EXPECT_TRUE(MV_CopyFileIfNeeded("u.xml", "C:\\s", "C:\\t", 0x20));
    EXPECT_NE(c.ReadFile("t/u.xml").find("1.2341"), std::string::npos); // same rounded version: kept
    version("t/u.xml", "1.2344");
    version("s/u.xml", "1.2346");
    EXPECT_TRUE(MV_CopyFileIfNeeded("u.xml", "C:\\s", "C:\\t", 0x20));
    EXPECT_NE(c.ReadFile("t/u.xml").find("1.2346"), std::string::npos);
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    // The message names the file as the user knows it.
    EXPECT_NE(boxes.Boxes()[0].text.find(c.Native("t/u.xml")), std::string::npos) << boxes.Boxes()[0].text;
    krlib::ResetSettingsStore();
}

TEST(KrioFiles, NewerVersionMessageTakesOnlyATextListThatEndsAndFitsItsTwoNames)
{
    testkit::TempDrive c;
    krlib::MessageBoxRecorder boxes;
    auto copyNewer = [&]
    {
        c.WriteFile(
            "t/u.xml",
            "<MvSettings><Section Name=\"Info\"><Key Name=\"Version\">1.0</Key></Section></MvSettings>");
        c.WriteFile(
            "s/u.xml",
            "<MvSettings><Section Name=\"Info\"><Key Name=\"Version\">2.0</Key></Section></MvSettings>");
        krlib::ResetSettingsStore();
        EXPECT_TRUE(MV_CopyFileIfNeeded("u.xml", "C:\\s", "C:\\t", 0x20));
        EXPECT_FALSE(boxes.Boxes().empty());
        return boxes.Boxes().empty() ? std::string() : boxes.Boxes().back().text;
    };
    const std::string target = c.Native("t/u.xml"), source = c.Native("s/u.xml");
    const std::string plain = target + " " + source;
    // A list without its closing zero byte, held in exactly its own size.
    const std::string text = "Update\nReplace %s by %s?\n";
    std::vector<char> open(text.begin(), text.end());
    win32::RegisterResource(nullptr, "MV-TEKST", "TXT_KRIO_TEKSTEN", open.data(),
                            static_cast<DWORD>(open.size()));
    EXPECT_EQ(copyNewer(), plain);
    static const char more[] = "Update\nReplace %s by %s in %s at %d?\n";
    win32::RegisterResource(nullptr, "MV-TEKST", "TXT_KRIO_TEKSTEN", more, sizeof more);
    EXPECT_EQ(copyNewer(), plain);
    win32::RegisterResource(nullptr, "MV-TEKST", "TXT_KRIO_TEKSTEN", text.c_str(),
                            static_cast<DWORD>(text.size() + 1));
    EXPECT_EQ(copyNewer(), "Replace " + target + " by " + source + "?");
    EXPECT_EQ(boxes.Boxes().back().caption, "Update");
    win32::UnregisterResources(nullptr);
    krlib::ResetSettingsStore();
}

TEST(KrioFiles, PathsLongerThanTheNameBufferAreNeverCutToAnotherFile)
{
    testkit::TempDrive c;
    // A copy into a folder deeper than MAX_PATH lands there, not beside a cut name of it.
    std::string deep;
    while (deep.size() < MAX_PATH + 20)
        deep += std::string(60, 'd') + "/";
    std::string inside = "C:\\" + deep;
    std::replace(inside.begin(), inside.end(), '/', '\\');
    c.WriteFile("src/a.txt", "new");
    c.WriteFile(deep + "other.txt", "");
    EXPECT_TRUE(MV_CopyFileIfNeeded("a.txt", "C:\\src", inside.c_str(), 0x01));
    EXPECT_EQ(c.ReadFile(deep + "a.txt"), "new");

    // A backup of a project whose path is too long is refused. Cut to MAX_PATH - 1 characters the path
    // would end in ".abcd", and the backup name made of that would be another file of the folder.
    const std::string folder(120, 'b');              // "C:\" + folder + "\": 124
    const std::string stem(MAX_PATH - 6 - 124, 'x'); // the cut's dot at 254
    c.WriteFile(folder + "/" + stem + ".abcdefgh.vlb", "project");
    c.WriteFile(folder + "/" + stem + ".bak", "another file");
    EXPECT_FALSE(MV_MakeBackup(("C:\\" + folder + "\\" + stem + ".abcdefgh.vlb").c_str(), 2));
    EXPECT_EQ(c.ReadFile(folder + "/" + stem + ".bak"), "another file");
    EXPECT_EQ(c.ReadFile(folder + "/" + stem + ".abcdefgh.vlb"), "project");
}

TEST(KrioFiles, LineCopyReplacesFirstOccurrencesAndEndsLinesWithCrLf)
{
    testkit::TempDrive c;
    c.WriteFile("in.txt", "path=%APP% %APP%\nNAME=%user%");
    const char* search[] = {"%APP%", "%USER%"};
    const char* replace[] = {"C:\\x", "ann"};
    EXPECT_TRUE(MV_CopyTextFileReplacing("C:\\in.txt", "C:\\out.txt", search, replace, 2, true));
    EXPECT_EQ(c.ReadFile("out.txt"), "path=C:\\x %APP%\r\nNAME=ann\r\n");
    EXPECT_TRUE(MV_CopyTextFileReplacing("C:\\in.txt", "C:\\out.txt", search, replace, 2, false));
    EXPECT_EQ(c.ReadFile("out.txt"), "path=C:\\x %APP%\r\nNAME=%user%\r\n");
    EXPECT_FALSE(MV_CopyTextFileReplacing("C:\\missing.txt", "C:\\out.txt", search, replace, 2, true));
}

TEST(KrioFiles, LineCopyPutsAWholeTargetInPlaceAndWritesADescriptorWhereItStands)
{
    // The target was emptied and written in place: a full disk left half of it, and "/dev/fd/N" emptied the
    // file behind the descriptor.
    testkit::TempDrive c;
    c.WriteFile("in.txt", std::string(3000, 'x') + "\nend");
    c.WriteFile("out.txt", "old");
    const char* search[] = {"end"};
    const char* replace[] = {"END"};
    {
        testkit::FileSizeLimit full(1000);
        EXPECT_FALSE(MV_CopyTextFileReplacing("C:\\in.txt", "C:\\out.txt", search, replace, 1, false));
    }
    EXPECT_EQ(c.ReadFile("out.txt"), "old");
    EXPECT_EQ(
        std::distance(std::filesystem::directory_iterator(c.Root()), std::filesystem::directory_iterator()),
        2)
        << "no temporary is left";

    const int log = open(c.Native("out.txt").c_str(), O_WRONLY | O_APPEND | O_CLOEXEC);
    ASSERT_GE(log, 0);
    win32::TakeGivenDescriptors();
    c.WriteFile("short.txt", "end");
    const std::string target = "/dev/fd/" + std::to_string(log);
    EXPECT_TRUE(MV_CopyTextFileReplacing("C:\\short.txt", win32::InsidePath(target).c_str(), search, replace,
                                         1, false));
    close(log);
    EXPECT_EQ(c.ReadFile("out.txt"), "oldEND\r\n");
}

TEST(KrioFiles, QuotesAndValidNames)
{
    char a[MAX_PATH] = "C:\\My files\\x";
    MV_QuoteIfSpaces(a, MAX_PATH);
    EXPECT_STREQ(a, "\"C:\\My files\\x\"");
    MV_QuoteIfSpaces(a, MAX_PATH);
    EXPECT_STREQ(a, "\"C:\\My files\\x\"");
    char b[MAX_PATH] = "C:\\x";
    MV_QuoteIfSpaces(b, MAX_PATH);
    EXPECT_STREQ(b, "C:\\x");
    char n[] = "a:b*c/d<e>f\"g?h|i\\j";
    MV_MakeValidFileName(n, "_");
    EXPECT_STREQ(n, "a_b_c_d_e_f_g_h_i\\j");
}

TEST(KrioFiles, ArchiveVariantsCatchTheArchiveExceptions)
{
    BYTE data[2] = {1, 2};
    CMemFile file(data, 2);
    CArchive ar(&file, CArchive::load);
    char buf[4];
    EXPECT_EQ(MV_ReadFile(INVALID_HANDLE_VALUE, buf, 4, &ar), 2u);
    EXPECT_EQ(MV_WriteFile(INVALID_HANDLE_VALUE, buf, 4, &ar), 0u); // a loading archive refuses
}
} // namespace
