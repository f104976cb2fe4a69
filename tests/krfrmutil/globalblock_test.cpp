// Memory blocks, the file search and the small system services.
#include <krfrmlib/globalblock.h>
#include <krfrmlib/services.h>

#include <krlib/krlib.h>
#include <krlib/msgbox.h>
#include <testkit.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

namespace
{
std::vector<std::string> Texts(const structGlobalBlock& block)
{
    std::vector<std::string> texts;
    for (int i = 0; i < block.nCount; ++i)
        texts.push_back(static_cast<char**>(block.pData)[i]);
    return texts;
}

std::vector<std::string> Sorted(std::vector<std::string> v)
{
    std::sort(v.begin(), v.end());
    return v;
}
} // namespace

TEST(GlobalBlock, GrowsKeepingItsContentsAndZeroFillsWhatIsNew)
{
    structGlobalBlock block;
    block.nElementSize = sizeof(int);
    block.nMaximum = 77;
    ASSERT_EQ(0, GlobalBlock_Resize(&block, 0, 0)); // 0 elements means one
    EXPECT_EQ(1, block.nCapacity);
    ASSERT_NE(nullptr, block.pData);
    static_cast<int*>(block.pData)[0] = 42;
    block.nCount = 1;
    block.nCurrent = 1;
    ASSERT_EQ(0, GlobalBlock_Resize(&block, 1000, 0));
    EXPECT_EQ(1000, block.nCapacity);
    EXPECT_EQ(1, block.nCount);
    const int* data = static_cast<int*>(block.pData);
    EXPECT_EQ(42, data[0]);
    EXPECT_TRUE(std::all_of(data + 1, data + 1000, [](int v) { return v == 0; }));

    // More than a 32-bit program can address: refused, the block keeps what it had.
    EXPECT_EQ(1, GlobalBlock_Resize(&block, 0x7FFFFFFF, 0));
    EXPECT_EQ(1000, block.nCapacity);
    EXPECT_EQ(data, block.pData);
    EXPECT_EQ(42, data[0]);

    ASSERT_EQ(0, GlobalBlock_Reset(&block, 10, 0));
    EXPECT_EQ(10, block.nCapacity);
    EXPECT_EQ(0, block.nCount);
    EXPECT_EQ(0, static_cast<int*>(block.pData)[0]);
    GlobalBlock_Free(&block);
    EXPECT_EQ(nullptr, block.pData);
    EXPECT_EQ(nullptr, block.hMem);
    EXPECT_EQ(0, block.nCapacity);
    EXPECT_EQ(0, block.nCurrent);
    EXPECT_EQ(77, block.nMaximum);
    GlobalBlock_Free(nullptr);
}

TEST(GlobalBlock, AnEmptyBlockThatCannotGetMemoryStopsTheProgram)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            krlib::MessageBoxRecorder boxes;
            structGlobalBlock block;
            block.nElementSize = 1 << 20;
            GlobalBlock_Resize(&block, 4096, 0);
        },
        testing::ExitedWithCode(3), "");
}

TEST(BlockOfTexts, GrowsByTwiceItsCountAnd25AndOwnsItsCopies)
{
    structGlobalBlock block;
    block.nElementSize = sizeof(char*);
    ASSERT_EQ(0, GlobalBlock_Resize(&block, 25, 0));
    std::string text = "text";
    for (int i = 0; i < 25; ++i)
        ASSERT_EQ(1, AddTextToBlock((text + std::to_string(i)).c_str(), &block));
    EXPECT_EQ(25, block.nCapacity);
    ASSERT_EQ(1, AddTextToBlock(text.c_str(), &block));
    EXPECT_EQ(75, block.nCapacity);
    EXPECT_EQ(26, block.nCount);
    text = "changed";
    EXPECT_EQ("text0", Texts(block)[0]);
    EXPECT_EQ("text", Texts(block)[25]);
    EXPECT_EQ(0, AddTextToBlock(nullptr, &block));

    block.nCurrent = 5;
    FreeBlockTexts(&block);
    EXPECT_EQ(0, block.nCount);
    EXPECT_EQ(0, block.nCurrent);
    EXPECT_EQ(75, block.nCapacity);
    EXPECT_EQ(nullptr, static_cast<char**>(block.pData)[0]);
    GlobalBlock_Destroy(&block);
    EXPECT_EQ(nullptr, block.pData);

    structGlobalBlock fresh; // a block of texts without memory yet
    ASSERT_EQ(1, AddTextToBlock("a", &fresh));
    EXPECT_EQ(25, fresh.nCapacity);
    GlobalBlock_Destroy(&fresh);
}

TEST(FileSearch, FindsEveryPatternInEveryFolderAndBelowOne)
{
    testkit::TempDrive c;
    c.WriteFile("A/one.txt", "");
    c.WriteFile("A/two.ini", "");
    c.WriteFile("A/skip.doc", "");
    c.WriteFile("B/three.TXT", "");
    c.WriteFile("A/sub/four.txt", "");
    c.WriteFile("A/sub/deeper/five.ini", "");
    structGlobalBlock block;
    block.nElementSize = sizeof(char*);
    AddTextToBlock("left from before", &block);

    // Patterns match names with their case.
    ASSERT_EQ(1, FindFilesInDirs("C:\\A;C:\\B\\", "*.txt;*.ini;*.TXT", FALSE, &block));
    EXPECT_EQ(Sorted({"C:\\A\\one.txt", "C:\\A\\two.ini", "C:\\B\\three.TXT"}), Sorted(Texts(block)));
    ASSERT_EQ(1, FindFilesInDirs("C:\\B\\", "*.txt", FALSE, &block));
    EXPECT_EQ(0, block.nCount);
    // Recursion takes the folder list as one folder: two folders find nothing below them.
    ASSERT_EQ(1, FindFilesInDirs("C:\\A;C:\\B", "*.txt;*.ini;*.TXT", TRUE, &block));
    EXPECT_EQ(3, block.nCount);
    ASSERT_EQ(1, FindFilesInDirs("C:\\A", "*.txt;*.ini", TRUE, &block));
    EXPECT_EQ(
        Sorted({"C:\\A\\one.txt", "C:\\A\\two.ini", "C:\\A\\sub\\four.txt", "C:\\A\\sub\\deeper\\five.ini"}),
        Sorted(Texts(block)));
    // Folders match too, "." and ".." included; a long pattern is used whole.
    ASSERT_EQ(1, FindFilesInDirs("C:\\A\\sub", "*;deeperlong*;C:\\missing", FALSE, &block));
    EXPECT_EQ(Sorted({"C:\\A\\sub\\.", "C:\\A\\sub\\..", "C:\\A\\sub\\deeper", "C:\\A\\sub\\four.txt"}),
              Sorted(Texts(block)));
    EXPECT_EQ(1, FindFilesInSubDirs("C:\\missing", "*", &block));
    GlobalBlock_Destroy(&block);
}

TEST(Versions, AsNumberAndAsText)
{
    EXPECT_FLOAT_EQ(6.72f, VersionToFloat(6, 72, 1, 0));
    EXPECT_FLOAT_EQ(6.7201f, VersionToFloat(6, 72, 1, 1));
    EXPECT_FLOAT_EQ(6.720150f, VersionToFloat(6, 72, 150, 1));
    EXPECT_EQ(0.0f, VersionToFloat(6, 72, 1, 2));

    EXPECT_STREQ("6.72", FormatVersionString(6, 72, 1, 7320, TRUE, TRUE, 0, 0));
    EXPECT_STREQ("6.72a", FormatVersionString(6, 72, 1, 7320, FALSE, FALSE, 0, 1));
    EXPECT_STREQ("6.72.  30", FormatVersionString(6, 72, 30, 7320, FALSE, FALSE, 0, 1));
    EXPECT_STREQ("6.72b BETA (debug)", FormatVersionString(6, 72, 2, 7320, TRUE, TRUE, 0, 2));
    EXPECT_STREQ("6.72a (build 7320)", FormatVersionString(6, 72, 1, 7320, FALSE, FALSE, 0, 3));
    EXPECT_STREQ("6.72a (build 7320)", FormatVersionString(7, 0, 0, 0, FALSE, FALSE, 0, 4)); // unchanged
}

TEST(Services, XmlFileNamesInAnyCase)
{
    EXPECT_TRUE(IsXmlFileName("C:\\data\\krvlb.XML"));
    EXPECT_TRUE(IsXmlFileName("settings.xml"));
    EXPECT_FALSE(IsXmlFileName("C:\\data.xml\\krvlb.ini"));
    EXPECT_FALSE(IsXmlFileName("xml"));
    EXPECT_FALSE(IsXmlFileName(nullptr));
}

TEST(Colours, HueLightnessSaturationBothWays)
{
    struct Case
    {
        COLORREF rgb;
        WORD h, l, s;
    } const cases[] = {
        {RGB(255, 0, 0), 0, 120, 240},     {RGB(0, 255, 0), 80, 120, 240}, {RGB(0, 0, 255), 160, 120, 240},
        {RGB(255, 255, 255), 160, 240, 0}, {RGB(0, 0, 0), 160, 0, 0},      {RGB(128, 128, 128), 160, 120, 0},
    };
    for (const Case& c : cases)
    {
        WORD h = 1, l = 1, s = 1;
        RgbToHls(c.rgb, &h, &l, &s);
        EXPECT_EQ(c.h, h) << std::hex << c.rgb;
        EXPECT_EQ(c.l, l) << std::hex << c.rgb;
        EXPECT_EQ(c.s, s) << std::hex << c.rgb;
    }
    EXPECT_EQ(RGB(255, 0, 0), HlsToRgb(0, 120, 240));
    EXPECT_EQ(RGB(0, 0, 255), HlsToRgb(160, 120, 240));
    EXPECT_EQ(RGB(127, 127, 127), HlsToRgb(77, 120, 0)); // grey: lightness * 255 / 240
    // A colour goes round within one step per channel.
    for (COLORREF rgb : {RGB(12, 200, 90), RGB(240, 240, 10), RGB(60, 30, 200)})
    {
        WORD h, l, s;
        RgbToHls(rgb, &h, &l, &s);
        const COLORREF back = HlsToRgb(h, l, s);
        for (int shift : {0, 8, 16})
            EXPECT_NEAR(static_cast<int>((rgb >> shift) & 0xFF), static_cast<int>((back >> shift) & 0xFF), 3)
                << std::hex << rgb;
    }
    EXPECT_EQ(HlsToRgb(240, 240, 240), HlsToRgb(999, 999, 999)); // beyond 240 is 240
}
