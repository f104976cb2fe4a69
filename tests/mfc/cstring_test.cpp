// CString.
#include <gtest/gtest.h>
#include <win32/codepage.h>
#include <mfc/afx.h>
#include <testkit.h>

namespace
{
struct SliceCase
{
    const char* op;
    int a, b;
    const char* expected;
};

TEST(CString, SlicesClampTheirBoundsLikeMfc)
{
    const CString s("abcdef");
    const SliceCase cases[] = {
        {"mid", 2, 2, "cd"},   {"mid", -3, 2, "ab"},       {"mid", 4, 10, "ef"},      {"mid", 9, 2, ""},
        {"mid", 2, -1, ""},    {"mid1", 3, 0, "def"},      {"mid1", -1, 0, "abcdef"}, {"mid1", 6, 0, ""},
        {"left", 3, 0, "abc"}, {"left", -1, 0, ""},        {"left", 99, 0, "abcdef"}, {"right", 2, 0, "ef"},
        {"right", 0, 0, ""},   {"right", 99, 0, "abcdef"},
    };
    for (const auto& c : cases)
    {
        CString r;
        std::string op = c.op;
        if (op == "mid")
            r = s.Mid(c.a, c.b);
        else if (op == "mid1")
            r = s.Mid(c.a);
        else if (op == "left")
            r = s.Left(c.a);
        else
            r = s.Right(c.a);
        EXPECT_STREQ(r, c.expected) << op << "(" << c.a << "," << c.b << ")";
    }
}

TEST(CString, FindAndReverseFindReportPositionsOrMinusOne)
{
    CString s("a.b.c");
    EXPECT_EQ(s.Find('.'), 1);
    EXPECT_EQ(s.Find('.', 2), 3);
    EXPECT_EQ(s.Find('.', 5), -1);
    EXPECT_EQ(s.Find('.', -1), -1);
    EXPECT_EQ(s.Find("b.c"), 2);
    EXPECT_EQ(s.Find("", 5), 5);
    EXPECT_EQ(s.Find("x", 6), -1);
    EXPECT_EQ(s.ReverseFind('.'), 3);
    EXPECT_EQ(s.ReverseFind('x'), -1);
    EXPECT_EQ(s.FindOneOf("cb"), 2);
}

TEST(CString, EditingMembersReturnCountsAndLengths)
{
    CString s("one two one");
    EXPECT_EQ(s.Replace("one", "three"), 2);
    EXPECT_STREQ(s, "three two three");
    EXPECT_EQ(s.Replace("", "x"), 0);
    EXPECT_EQ(s.Replace('e', 'E'), 4);
    EXPECT_EQ(s.Remove('E'), 4);
    EXPECT_STREQ(s, "thr two thr");
    EXPECT_EQ(s.Insert(100, '!'), 12);
    EXPECT_EQ(s.Insert(0, ">"), 13);
    EXPECT_EQ(s.Delete(1, 4), 9);
    EXPECT_STREQ(s, ">two thr!");
    EXPECT_EQ(s.Delete(50, 2), 9);
    CString r("abc");
    EXPECT_STREQ(r.MakeReverse(), "cba");
}

TEST(CString, TrimTakesWhiteSpaceOrTheGivenCharacters)
{
    CString s(" \t\r\nabc \v\f");
    EXPECT_STREQ(s.Trim(), "abc");
    CString t("xxaxbxx");
    EXPECT_STREQ(t.TrimLeft('x'), "axbxx");
    EXPECT_STREQ(t.TrimRight("bx"), "a");
    CString u("  ");
    EXPECT_STREQ(u.Trim(), "");
}

TEST(CString, CaseMappingCoversCodePage1252Letters)
{
    // a-z, e acute, s caron, oe, z caron, y diaeresis; sharp s and the multiplication sign stay.
    CString s("az\xE9\x9A\x9C\x9E\xFF\xDF\xF7");
    CString upper = s;
    upper.MakeUpper();
    EXPECT_STREQ(upper, "AZ\xC9\x8A\x8C\x8E\x9F\xDF\xF7");
    CString lower = upper;
    lower.MakeLower();
    EXPECT_STREQ(lower, "az\xE9\x9A\x9C\x9E\xFF\xDF\xF7");
    EXPECT_EQ(CString("\xC9t\xE9").CompareNoCase("\xE9T\xC9"), 0);
    EXPECT_LT(CString("abc").CompareNoCase("ABD"), 0);
    EXPECT_GT(CString("abcd").CompareNoCase("ABC"), 0);
}

TEST(CString, ComparisonTakesBytesAsUnsigned)
{
    EXPECT_LT(CString("a"), CString("\xE9"));
    EXPECT_GT(CString("\xE9"), "z");
    EXPECT_EQ(CString("x"), "x");
    EXPECT_NE("y", CString("x"));
    EXPECT_EQ(CString("abc").Compare("abd"), -1);
}

TEST(CString, FormatHandlesLongOutputAndAppends)
{
    std::string big(5000, 'q');
    CString s;
    s.Format("%s|%d|%.2f", big.c_str(), -42, 2.5);
    EXPECT_EQ(s.GetLength(), 5000 + 9);
    EXPECT_STREQ(s.Right(10), "q|-42|2.50");
    s.AppendFormat("%c", 'z');
    EXPECT_EQ(s.Right(1), "z");
}

TEST(CString, BufferAccessKeepsTextAndTakesTheNewLength)
{
    CString s("abc");
    char* p = s.GetBuffer(10);
    EXPECT_STREQ(p, "abc");
    std::strcpy(p, "hello");
    s.ReleaseBuffer();
    EXPECT_EQ(s.GetLength(), 5);
    p = s.GetBuffer(0);
    p[2] = 0;
    s.ReleaseBuffer();
    EXPECT_STREQ(s, "he");
    s.GetBufferSetLength(4)[3] = 'x';
    s.ReleaseBuffer(4);
    EXPECT_EQ(s.GetLength(), 4);
    EXPECT_EQ(s[3], 'x');
    EXPECT_TRUE(testkit::Throws<CInvalidArgException>([&] { (void)s.GetAt(4); }));
}

TEST(CString, TokenizeSkipsRunsOfSeparators)
{
    CString s(";a;;bc;");
    int pos = 0;
    std::vector<std::string> got;
    for (CString t = s.Tokenize(";", pos); pos != -1; t = s.Tokenize(";", pos))
        got.emplace_back(t);
    EXPECT_EQ(got, (std::vector<std::string>{"a", "bc"}));
    EXPECT_STREQ(CString("key=value").SpanExcluding("="), "key");
    EXPECT_STREQ(CString("123abc").SpanIncluding("0123456789"), "123");
}

TEST(CString, EveryHighByteSurvivesTheUtf8Boundary)
{
    std::string all;
    for (int c = 1; c < 256; ++c)
        all += static_cast<char>(c);
    CString s(all.c_str());
    std::string utf8 = s.ToUtf8();
    EXPECT_EQ(CString::FromUtf8(utf8), s);
    // Known code points: euro sign, e acute, left double quote.
    EXPECT_EQ(CString("\x80").ToUtf8(), "\xE2\x82\xAC");
    EXPECT_EQ(CString("\xE9").ToUtf8(), "\xC3\xA9");
    EXPECT_EQ(CString("\x93").ToUtf8(), "\xE2\x80\x9C");
    // A character outside 1252 and malformed UTF-8 become '?'.
    EXPECT_STREQ(CString::FromUtf8("\xE2\x88\x9E|\xC3"), "?|?");
    EXPECT_STREQ(CString(u"\u20AC\u03A9"), "\x80?");
}

TEST(CString, ANameInATextIsShownAsTheFileSystemHasIt)
{
    // The names of <win32/codepage.h>: CJK, an emoji and a newline in a message.
    const std::string native = "plan \xE5\xB7\xA5 \xF0\x9F\x98\x80\n.txt";
    CString text;
    text.Format("The file '%s' is saved.", win32::InsideName(native).c_str());
    EXPECT_EQ(text.ToUtf8(), "The file '" + native + "' is saved.");
    EXPECT_EQ(text.ToUtf16(), u"The file 'plan \u5DE5 \U0001F600\n.txt' is saved.");
}

TEST(CString, ConcatenationOperators)
{
    CString a("x");
    CString b = a + "y" + 'z' + CString("!");
    EXPECT_STREQ(b, "xyz!");
    EXPECT_STREQ("<" + a, "<x");
    a += b;
    a += '.';
    EXPECT_STREQ(a, "xxyz!.");
    CString empty(static_cast<const char*>(nullptr));
    EXPECT_TRUE(empty.IsEmpty());
}
} // namespace
