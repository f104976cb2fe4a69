// CMvTmpStr, CStringEx and CMvStringParser.
#include <gtest/gtest.h>
#include <mvmfc/MvTmpStr.h>
#include <mvmfc/StringEx.h>

namespace
{
TEST(CStringEx, PartsAroundACharacter)
{
    CStringEx s(" \t ABCDEFG 1234567890 ABCDEFG\r\n\v\f ");
    s.Trim();
    EXPECT_STREQ(s, "ABCDEFG 1234567890 ABCDEFG");
    EXPECT_STREQ(s.RightOf('B', 1), "CDEFG 1234567890 ABCDEFG");
    EXPECT_STREQ(s.RightOf('B', 2), "CDEFG");
    EXPECT_STREQ(s.RightOf('Z', 1), "");
    EXPECT_STREQ(s.RightOf('B', 0), s);
    EXPECT_STREQ(s.RightOfLastChar('C'), "DEFG");
    EXPECT_STREQ(s.LeftOf('B', 1), "A");
    EXPECT_STREQ(s.LeftOf('B', 2), "ABCDEFG 1234567890 A");
    EXPECT_STREQ(s.LeftOf('Z', 1), s);
    EXPECT_STREQ(s.LeftOf('B', 0), "");
    EXPECT_STREQ(s.LeftOfLastChar('B'), "ABCDEFG 1234567890 A");
    EXPECT_STREQ(s.LeftOfLastChar('Z'), "");
    EXPECT_STREQ(CStringEx(static_cast<char>(65)), "A");
    EXPECT_STREQ(CStringEx('\0'), "");
}

TEST(CStringEx, NumbersWithDigitGrouping)
{
    EXPECT_STREQ(CStringEx(1234.5, "%.02lf", true), "1,234.50");
    EXPECT_STREQ(CStringEx(-987654321.1234, "%+.04lf", true), "-987,654,321.1234");
    EXPECT_STREQ(CStringEx(1234.5, "%.02lf", false), "1234.50");
    EXPECT_STREQ(CStringEx(1.5, "%02lf", false), "1.500000");
    EXPECT_STREQ(CStringEx(4, "%x whatever", false), "4");
    EXPECT_STREQ(CStringEx(1234567, "", true), "1,234,567");
    const std::pair<const char*, const char*> groups[] = {
        {"999", "999"}, {"1000", "1,000"}, {"-1000", "-1,000"}, {"+1234.5", "+1,234.5"}};
    for (auto [in, out] : groups)
        EXPECT_STREQ(CStringEx::GroupThousands(in), out);
}

TEST(CStringExCG, FieldsAndTextBetweenMarkers)
{
    CStringExCG f("Abc:Def");
    EXPECT_STREQ(f.GetField(":", 0), "Abc");
    EXPECT_STREQ(f.GetField(":", 1), "Def");
    EXPECT_STREQ(f.GetField(":", 2), "");
    EXPECT_STREQ(f.GetField(":", -1), "");
    EXPECT_STREQ(CStringExCG("AbcAbc").GetField(":", 0), "AbcAbc");
    CStringExCG b("(12) x (34)");
    EXPECT_STREQ(b.GetBetween("(", ")", 0), "12");
    EXPECT_STREQ(b.GetBetween("(", ")", 1), "34");
    EXPECT_STREQ(b.GetBetween("(", ")", 2), "");
    EXPECT_STREQ(b.GetBetween("(", "]", 0), "");
}

TEST(CStringEx, TheOtherNamesOfThePartsAndFieldsGiveTheSameTexts)
{
    const CStringEx s("ABCDEFG 1234567890 ABCDEFG");
    const struct
    {
        char ch;
        int n;
        const char* left;
        const char* right;
    } parts[] = {{'B', 1, "A", "CDEFG 1234567890 ABCDEFG"},
                 {'B', 2, "ABCDEFG 1234567890 A", "CDEFG"},
                 {'Z', 1, "ABCDEFG 1234567890 ABCDEFG", ""}};
    for (const auto& p : parts)
    {
        EXPECT_STREQ(s.LeftOfNth(p.ch, p.n), p.left) << p.ch << p.n;
        EXPECT_STREQ(s.RightOfNth(p.ch, p.n), p.right) << p.ch << p.n;
    }

    const struct
    {
        const char* text;
        const char* separator;
        int n;
        const char* field;
    } fields[] = {{"AbcAbc", ":", 0, "AbcAbc"}, {"AbcAbc", ":", 1, ""},
                  {"Abc:Def", ":", 0, "Abc"},   {"Abc:Def", ":", 1, "Def"},
                  {"Abc:Def", ":", 2, ""},      {"Name: Rivko", "Name: ", 1, "Rivko"}};
    for (const auto& f : fields)
        EXPECT_STREQ(MvStrGetField(f.text, f.separator, f.n), f.field) << f.text << " " << f.n;
    EXPECT_STREQ(MvStrGetBetween("(302) 555-0144", "(", ")", 0), "302");
    EXPECT_STREQ(MvStrGetBetween("(302) 555-0144", "(", ")", 1), "");
    EXPECT_STREQ(MvStrGetBetween("(302) 555-0144", "[", "]", 0), "");
}

std::vector<std::string> Tokens(const CMvStringParser& p)
{
    std::vector<std::string> t;
    for (int i = 1; i <= p.GetCount(); ++i)
        t.emplace_back(p.GetToken(i));
    return t;
}

TEST(CMvStringParser, TokensFromOneWithQuotedSections)
{
    using V = std::vector<std::string>;
    CMvStringParser p("1,2,3", ',', 0);
    EXPECT_EQ(p.GetCount(), 3);
    EXPECT_STREQ(p.GetToken(0), "1,2,3");
    EXPECT_STREQ(p.GetToken(4), "ERROR: Array index out of range.");
    EXPECT_EQ(Tokens(CMvStringParser("a,,b", ',', 0)), (V{"a", "", "b"}));
    EXPECT_EQ(Tokens(CMvStringParser("a,b,", ',', 0)), (V{"a", "b", ""}));
    EXPECT_EQ(Tokens(CMvStringParser("", ',', 0)), (V{""}));
    EXPECT_EQ(Tokens(CMvStringParser("a,b", 0, 0)), (V{"a,b"}));
    CMvStringParser q("\"x,y\",z", ',', '"');
    EXPECT_EQ(Tokens(q), (V{"\"x,y\"", "z"}));
    EXPECT_STREQ(q.GetToken(1, true), "x,y");
    bool threw = false;
    try
    {
        q.GetToken(-1);
    }
    catch (CInvalidArgException* e)
    {
        threw = true;
        e->Delete();
    }
    EXPECT_TRUE(threw);
}

TEST(CMvTmpStr, FormatsAtMost1022Characters)
{
    std::string big(2000, 'z');
    CMvTmpStr t("%s", big.c_str());
    EXPECT_EQ(t.GetString().GetLength(), 1022);
    CMvTmpStr s("%d-%s", 7, "x");
    char* a = s.GetCopy();
    EXPECT_STREQ(a, "7-x");
    char* b = s.GetCopy(); // frees a
    EXPECT_NE(a, b);
    EXPECT_STREQ(b, "7-x");
    EXPECT_EQ(Rel_Info_MVMFC(), 2.36f);
    EXPECT_EQ(MVMFC_MSVS_CheckVersie(), 17);
}
} // namespace
