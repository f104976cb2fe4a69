// CCPFileFinder.
#include <algorithm>
#include <gtest/gtest.h>
#include <mvmfc/FileFinder.h>
#include <testkit.h>
#include <vector>

namespace
{
std::vector<std::string> Results(const CCPFileFinder& f)
{
    std::vector<std::string> files;
    for (int i = 0; i < f.GetCount(); ++i)
        files.emplace_back(f.GetFile(i));
    return files;
}

struct Events
{
    std::vector<std::pair<int, std::string>> seen;
    int stopAfterAccepted = -1;
};

void Record(CCPFileFinder* finder, int code, void* data)
{
    auto* events = static_cast<Events*>(data);
    events->seen.emplace_back(code, code == CCPFileFinder::ScanningFolder
                                        ? std::string(finder->GetCurrentFolder())
                                        : std::string());
    if (code == CCPFileFinder::FileAccepted && --events->stopAfterAccepted == 0)
        finder->Stop();
}

TEST(CCPFileFinder, SubFoldersFirstAndFoldersAsResults)
{
    testkit::TempDrive c;
    c.WriteFile("a/x.txt", "x");
    c.WriteFile("a/b/y.txt", "y");
    c.WriteFile("a/b/c/z.ini", "z");

    CCPFileFinder finder;
    Events events;
    finder.SetCallback(Record, &events);
    CCPFindOptions options;
    options.m_folder = "C:\\a";
    options.m_subFolders = true;
    EXPECT_EQ(finder.FindFiles(options), 5);
    EXPECT_STREQ(options.m_folder, "C:\\a\\");
    EXPECT_EQ(Results(finder), (std::vector<std::string>{"C:\\a\\b\\c\\z.ini", "C:\\a\\b\\c\\",
                                                         "C:\\a\\b\\y.txt", "C:\\a\\b\\", "C:\\a\\x.txt"}));
    const std::vector<std::pair<int, std::string>> expected = {
        {2, "C:\\a\\b\\c\\"}, {0, ""}, {2, "C:\\a\\b\\"}, {0, ""}, {0, ""}, {2, "C:\\a\\"}, {0, ""}, {0, ""}};
    EXPECT_EQ(events.seen, expected);

    // Results accumulate until cleared; files only, by mask.
    options.Reset();
    options.m_folder = "C:\\a\\";
    options.m_mask = "*.txt";
    options.m_subFolders = true;
    options.SetFilesOnly();
    EXPECT_EQ(finder.FindFiles(options), 7);
    finder.Clear();
    EXPECT_EQ(finder.FindFiles(options), 2);
    EXPECT_EQ(Results(finder), (std::vector<std::string>{"C:\\a\\b\\y.txt", "C:\\a\\x.txt"}));
    EXPECT_STREQ(finder.GetFile(2), "");
    EXPECT_STREQ(finder.GetFile(-1), "");

    // The callback can stop the search.
    finder.Clear();
    events = Events{{}, 1};
    finder.FindFiles(options);
    EXPECT_EQ(Results(finder), (std::vector<std::string>{"C:\\a\\b\\y.txt"}));

    // A folder that cannot be listed is passed over.
    options.m_folder = "C:\\missing";
    finder.Clear();
    EXPECT_EQ(finder.FindFiles(options), 0);
}

TEST(CCPFileFinder, SizeTimeAndTextFilters)
{
    testkit::TempDrive c;
    c.WriteFile("f/small.txt", "abc");
    c.WriteFile("f/large.txt", std::string(500, 'q') + "Needle");
    c.WriteFile("f/old.txt", "needle");
    FILETIME old = win32::FileTimeFromUnix(1000000000, 0);
    HANDLE h = CreateFileA("C:\\f\\old.txt", GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(h, INVALID_HANDLE_VALUE);
    ASSERT_TRUE(SetFileTime(h, nullptr, nullptr, &old));
    CloseHandle(h);

    auto find = [](CCPFindOptions& o)
    {
        CCPFileFinder finder;
        finder.FindFiles(o);
        auto files = Results(finder);
        std::sort(files.begin(), files.end());
        return files;
    };
    CCPFindOptions o;
    o.m_folder = "C:\\f";
    o.m_filters = CCPFindOptions::FilterSize;
    o.m_minSize = 3;
    o.m_maxSize = 6;
    EXPECT_EQ(find(o), (std::vector<std::string>{"C:\\f\\old.txt", "C:\\f\\small.txt"}));

    o.Reset();
    o.m_folder = "C:\\f";
    o.m_filters = CCPFindOptions::FilterLastWrite;
    o.m_lastWriteFrom = 999999999;
    o.m_lastWriteTo = 1000000000;
    EXPECT_EQ(find(o), (std::vector<std::string>{"C:\\f\\old.txt"}));

    o.Reset();
    o.m_folder = "C:\\f";
    o.m_filters = CCPFindOptions::FilterText;
    o.m_text = "NEEDLE";
    EXPECT_EQ(find(o), (std::vector<std::string>{"C:\\f\\large.txt", "C:\\f\\old.txt"}));
    o.m_filters |= CCPFindOptions::FilterSize; // size is tested first
    o.m_minSize = 0;
    o.m_maxSize = 100;
    EXPECT_EQ(find(o), (std::vector<std::string>{"C:\\f\\old.txt"}));
}

TEST(CCPFileFinder, TextAcrossBlocksAndNulBytes)
{
    testkit::TempDrive c;
    CCPFileFinder finder;
    // The first block holds 128 - 3 bytes: "ab" ends it and "c" begins the next.
    c.WriteFile("boundary.bin", std::string(123, 'x') + "abc" + std::string(300, 'y'));
    EXPECT_TRUE(finder.FileContainsText("C:\\boundary.bin", "ABC"));
    c.WriteFile("nul.bin", std::string("zz a\0b\0\0c zz", 12));
    EXPECT_TRUE(finder.FileContainsText("C:\\nul.bin", "ABC"));
    EXPECT_FALSE(finder.FileContainsText("C:\\nul.bin", "ABD"));
    EXPECT_FALSE(finder.FileContainsText("C:\\nul.bin", ""));
    EXPECT_FALSE(finder.FileContainsText("C:\\missing.bin", "abc"));

    // A long text (window of twice its length) found at the end of a large file; progress every 10 blocks.
    std::string key(100, 'k');
    key += "END";
    c.WriteFile("long.bin", std::string(5000, 'k') + "\xE9t\xE9" + key);
    Events events;
    finder.SetCallback(Record, &events);
    EXPECT_TRUE(finder.FileContainsText("C:\\long.bin", CString(key.c_str())));
    EXPECT_TRUE(finder.FileContainsText("C:\\long.bin", "\xC9T\xC9")); // 1252 letters ignore case too
    EXPECT_GE(std::count(events.seen.begin(), events.seen.end(), std::pair<int, std::string>{3, ""}), 4);
}
} // namespace
