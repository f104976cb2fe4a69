// The string functions of krio.
#include <cstdio>
#include <gtest/gtest.h>
#include <krio/krio.h>

namespace
{
TEST(KrioStrings, FindAndReplaceIgnoringCase)
{
    EXPECT_EQ(MV_FindNoCase("Abc", "BC", 0), 1);
    EXPECT_EQ(MV_FindNoCase("Abc", "BC", 2), -1);
    EXPECT_EQ(MV_FindNoCase("Abc", "BC", 4), -1);
    EXPECT_STREQ(MV_ReplaceNoCase("a%User%b%USER%", "%user%", "x"), "axbx");
    EXPECT_STREQ(MV_ReplaceNoCase("a%User%b%USER%", "%user%", "%USER%x"), "a%USER%xb%USER%x");
    EXPECT_STREQ(MV_ReplaceNoCase("abc", "", "x"), "abc");
}

TEST(KrioStrings, BinaryDigitsInGroupsOfFour)
{
    const std::tuple<int, bool, const char*> cases[] = {
        {0, false, ""},          {5, false, "0101"},       {8, false, "1000"},  {16, false, "10000"},
        {16, true, "0001 0000"}, {255, true, "1111 1111"}, {-3, false, "0011"},
    };
    for (auto [v, g, text] : cases)
        EXPECT_STREQ(MV_IntToBitString(v, g), text) << v;
}

TEST(KrioStrings, CommandLineSplitKeepsQuotedItems)
{
    CStringArray items;
    MV_SplitCommandLine("\"C:\\Program Files\\k.exe\" \"C:\\My files\\a.vlb\" /rtf", items);
    ASSERT_EQ(items.GetSize(), 3);
    EXPECT_STREQ(items[0], "\"C:\\Program Files\\k.exe\"");
    EXPECT_STREQ(items[1], "\"C:\\My files\\a.vlb\"");
    EXPECT_STREQ(items[2], "/rtf");
    items.RemoveAll();
    MV_SplitCommandLine("a/b", items);
    ASSERT_EQ(items.GetSize(), 2);
    EXPECT_STREQ(items[1], "/b");
}

TEST(KrioStrings, CStringFunctionsWithOneBasedPositions)
{
    EXPECT_EQ(MV_StrPos(3, "abcb", "b"), 4);
    EXPECT_EQ(MV_StrPos(1, "abcb", "x"), 0);
    EXPECT_EQ(MV_StrPosNoCase(1, "abCb", "cB"), 3);
    const char* t = "Hello";
    EXPECT_EQ(MV_StrStrNoCase(t, "LL"), t + 2);
    EXPECT_EQ(MV_StrStrNoCase(t, ""), t);
    EXPECT_EQ(MV_StrStrNoCase("", ""), nullptr);
    char buf[12] = "one two one";
    MV_ReplaceFirst(buf, sizeof buf, "one", "three");
    EXPECT_STREQ(buf, "three two o"); // cut at the buffer's end
    char nc[20] = "A-b-B";
    MV_ReplaceFirstNoCase(nc, sizeof nc, "B", "x");
    EXPECT_STREQ(nc, "A-x-B");
    char sp[20] = "  a b  ";
    EXPECT_EQ(MV_TrimRight(sp), 5);
    EXPECT_EQ(MV_Trim(sp), 3);
    EXPECT_STREQ(sp, "a b");
    char blanks[5] = "   ";
    EXPECT_EQ(MV_TrimRight(blanks), 0);
    char q[10] = "\"ab\"";
    MV_StripQuotes(q, sizeof q);
    EXPECT_STREQ(q, "ab");
    char q2[10] = "\"ab";
    MV_StripQuotes(q2, sizeof q2);
    EXPECT_STREQ(q2, "a");
}

TEST(KrioStrings, ReplaceAllTakesEveryOccurrenceOnceWithinTheBuffer)
{
    const struct
    {
        const char* text;
        int size;
        const char* search;
        const char* replacement;
        const char* result;
    } cases[] = {
        {"a.b.c", 20, ".", "\\", "a\\b\\c"},
        {"%USER%\\x\\%USER%", 40, "%USER%", "ann", "ann\\x\\ann"},
        {"aaa", 20, "a", "aa", "aaaaaa"},                   // a replacement is not searched again
        {"aaaa", 20, "aa", "b", "bb"},                      // occurrences do not overlap
        {"one two one", 12, "one", "three", "three two t"}, // cut at the buffer's end
        {"Abc abc", 20, "abc", "x", "Abc x"},               // case counts
        {"abc", 20, "x", "y", "abc"},
        {"abc", 20, "", "y", "abc"},
        {"abc", 20, "b", nullptr, "ac"},
    };
    for (const auto& c : cases)
    {
        char buffer[40] = {};
        std::snprintf(buffer, sizeof buffer, "%s", c.text);
        EXPECT_EQ(buffer, MV_ReplaceAll(buffer, c.size, c.search, c.replacement));
        EXPECT_STREQ(buffer, c.result) << c.text << " / " << c.search;
    }
    EXPECT_EQ(nullptr, MV_ReplaceAll(nullptr, 10, "a", "b"));
    char untouched[4] = "abc";
    MV_ReplaceAll(untouched, 0, "a", "b");
    EXPECT_STREQ(untouched, "abc");
}

TEST(KrioStrings, FloatsLoseTrailingZeros)
{
    char buf[100];
    EXPECT_STREQ(MV_FormatFloat(1.5, "x=", buf, sizeof buf), "x=1.5");
    EXPECT_STREQ(MV_FormatFloat(2.0, nullptr, buf, sizeof buf), "2");
    EXPECT_STREQ(MV_FormatFloat(0.0, nullptr, buf, sizeof buf), "0");
    EXPECT_STREQ(MV_FormatFloat(-120.25, nullptr, buf, sizeof buf), "-120.25");
}

TEST(KrioStrings, SplitStringFillsAtMostTheMaximum)
{
    char text[] = "a;b;c";
    char* p[3] = {};
    EXPECT_EQ(MV_SplitString(text, ";", p, 2), 2);
    EXPECT_STREQ(p[0], "a");
    EXPECT_STREQ(p[1], "b");
    char text2[] = "a;b";
    char* q[4] = {};
    EXPECT_EQ(MV_SplitString(text2, ";", q, 4), 2);
    EXPECT_EQ(q[2], nullptr);
    char empty[] = "";
    EXPECT_EQ(MV_SplitString(empty, ";", q, 4), 0);
}
} // namespace
