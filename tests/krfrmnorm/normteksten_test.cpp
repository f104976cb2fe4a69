// Norm names, norm variants and report pictures of text lines, and the table of applied standards.
#include <cstring>
#include <gtest/gtest.h>
#include <krfrmlib/normteksten.h>
#include <krlib/krlib.h>
#include <string>
#include <vector>

namespace
{
// Runs one line through the post-processing and returns it with the substitution count.
std::pair<std::string, int> Process(const std::string& line, SHORT norm)
{
    std::vector<char> buffer(line.begin(), line.end());
    buffer.push_back('\0');
    char* lines[1] = {buffer.data()};
    int n = KRFRMLIB_PostProcessNormTeksten(lines, 1, norm);
    return {buffer.data(), n};
}
} // namespace

TEST(NormTexts, TheVariantsOfSeveralTextsAreAppliedInPlace)
{
    const std::string plain = "Wringing wordt gecontroleerd volgens NEN 6770 art. 11.2.5:\n";
    const std::string all = "{norm}|EC-NL:Wringing wordt gecontroleerd volgens NT_EC_NL|EC-B:Wringing wordt "
                            "gecontroleerd volgens NT_EC_B|EC-CEN:Wringing wordt gecontroleerd volgens "
                            "NT_EC_CEN|ELSE:onbekende norm|\n";
    const std::string dutch =
        "{norm}|EC-NL:Wringing wordt gecontroleerd volgens NT_EC_NL|ELSE:onbekende norm\n";
    const std::string unknown = "onbekende norm\n";
    const auto text = [](const char* code)
    { return "Wringing wordt gecontroleerd volgens " + std::string(code) + "\n"; };
    const struct
    {
        SHORT norm;
        std::string second, third;
    } cases[] = {{0, unknown, unknown},
                 {NORM_NEN, unknown, unknown},
                 {NORM_EC_NL, text("NT_EC_NL"), text("NT_EC_NL")},
                 {NORM_EC_B, text("NT_EC_B"), unknown},
                 {NORM_EC_CEN, text("NT_EC_CEN"), unknown}};
    for (const auto& c : cases)
    {
        std::vector<std::vector<char>> buffers;
        for (const std::string* t : {&plain, &all, &dutch})
        {
            buffers.emplace_back(400, '\0');
            std::memcpy(buffers.back().data(), t->c_str(), t->size());
        }
        char* lines[3] = {buffers[0].data(), buffers[1].data(), buffers[2].data()};
        EXPECT_EQ(2, ApplyNormTextVariants(lines, 3, c.norm)) << c.norm;
        EXPECT_EQ(plain, lines[0]) << c.norm;
        EXPECT_EQ(c.second, lines[1]) << c.norm;
        EXPECT_EQ(c.third, lines[2]) << c.norm;
    }
}

TEST(NormTexts, VariantsArePickedPerNormWithTheElseVariantAsFallback)
{
    struct Case
    {
        const char* line;
        SHORT norm;
        const char* result;
        int substituted;
    };
    const Case cases[] = {
        {"{norm}|EC-NL:A|ELSE:B", NORM_EC_NL, "A", 1},
        {"{norm}|EC-NL:A|ELSE:B", 0, "B", 1},
        {"{norm}|EC-NL:A|ELSE:B", NORM_NEN, "B", 1},
        {"{norm}|EC-NL:A|ELSE:B", NORM_EC_B, "B", 1},
        {"{norm}|EC-NL:A|ELSE:B", NORM_EC_CEN, "B", 1},
        {"{norm}|EC-NL:A|ELSE:B", 7, "B", 1},
        {"{norm}|EC-NL:|ELSE:B", NORM_EC_NL, "B", 1},
        {"{norm}|EC-NL:A|EC-CEN:C", NORM_EC_B, "{norm}|EC-NL:A|EC-CEN:C", 0},
        {"{norm}|EC-B:Belgian|EC-CEN:Plain|ELSE:Dutch", NORM_EC_CEN, "Plain", 1},
        {"{norm}|EC-NL:A|ELSE:B\n", NORM_EC_CEN, "B\n", 1},
        {"{norm}|EC-NL:~MR = %DDDD.DD|ELSE:~Mcr = %DDD", NORM_EC_NL, "MR = %8.2lf", 1},
        {"~%DDDD.D  %AAAAAAAAAA %DDDD", 0, "%7.1lf  %-11s %5.0lf", 0},
        {"~Total", 0, "Total", 0},
        {"~%d pieces", 0, "%d pieces", 0},
        {"&%AAA", 0, "&%AAA", 0}, // "&" lines are converted only as variants
        {"{norm}|ELSE:&%AAA", 0, "%-4s", 1},
        {"~%III %aaa %FF.FF %EEEEEEEEEE %GGGGGGGGGG", 0, "%4d %4s %6.2f %11.3e %11.3g", 0},
        {"plain %AAA", 0, "plain %AAA", 0},
    };
    for (const Case& c : cases)
    {
        auto [text, n] = Process(c.line, c.norm);
        EXPECT_EQ(text, c.result) << c.line << " norm " << c.norm;
        EXPECT_EQ(n, c.substituted) << c.line;
    }
}

TEST(NormTexts, ALineNeverGrows)
{
    // The variant's conversion is longer than the picture: it is cut to the line's own length.
    auto [text, n] = Process("{norm}|ELSE:~%D", 0);
    EXPECT_EQ(n, 1);
    EXPECT_LE(text.size(), std::strlen("{norm}|ELSE:~%D"));
    EXPECT_EQ(text, "%2.0lf");
    // A report line whose conversion reaches its length loses its trailing blanks.
    EXPECT_EQ(Process("~%A   ", 0).first, "%-2s");
}

TEST(NormNames, AbbreviationsAndStatusBarNames)
{
    char buffer[16];
    GetNormAbbreviation(NORM_EC_NL, buffer, 16);
    EXPECT_STREQ(buffer, "Eurocode NL");
    GetNormAbbreviation(NORM_EC_NL, buffer, 15);
    EXPECT_STREQ(buffer, "EC NL");
    GetNormAbbreviation(NORM_EC_CEN + 1, buffer, 16);
    EXPECT_STREQ(buffer, "-");
    GetNormAbbreviation(NORM_EC_CEN, buffer, 16);
    EXPECT_STREQ(buffer, "Eurocode CEN");

    int status = 0;
    HINSTANCE library =
        KRLIB_OpenTaalDll(nullptr, "krvlbte.dll", "_Rel_Info_KRVLBTN@4", "", 6.7201, 0, &status);
    ASSERT_NE(library, nullptr);
    const char* expected[] = {"No norm",        "NEN",         "Eurocode (NL)", "Eurocode (B)",
                              "Eurocode (CEN)", "Invalid norm"};
    for (SHORT norm = 0; norm <= NORM_EC_CEN + 1; ++norm)
    {
        char name[20];
        GetNormStatusBarName(norm, name, sizeof name);
        EXPECT_STREQ(name, expected[norm]) << norm;
    }
    KRLIB_CloseTaalDll(library);
}

TEST(AppliedNorms, EntriesAreAddedOncePerKeyAndNeverFillTheList)
{
    structToegepasteNorm list[30];
    int count = 0;
    AddAppliedNormEntries(NORM_EC_NL, DOMEIN_BELASTINGEN, 9, 30, list, &count);
    EXPECT_EQ(count, 1);
    AddAppliedNormEntries(NORM_EC_NL, DOMEIN_BELASTINGEN, 9, 30, list, &count);
    EXPECT_EQ(count, 1);
    AddAppliedNormEntries(NORM_EC_NL, DOMEIN_BESTAANDE_BOUW, 20, 30, list,
                          &count); // nothing under the Dutch annex, nor under the older code
    EXPECT_EQ(count, 1);
    AddAppliedNormEntries(NORM_NEN, DOMEIN_BELASTINGEN, 9, 30, list, &count);
    ASSERT_EQ(count, 3);
    EXPECT_EQ(int{list[1].index}, 1); // packed fields: read by value
    EXPECT_EQ(int{list[2].index}, 2);
    AddAppliedNormEntries(NORM_EC_NL, DOMEIN_STAAL, -1, 30, list, &count);
    AddAppliedNormEntries(NORM_EC_NL, DOMEIN_STAAL, -1, 30, list, &count);
    EXPECT_EQ(count, 5); // topic -1 adds one entry each time
    AddAppliedNormEntries(NORM_EC_NL, DOMEIN_OVERIG + 1, 1, 30, list, &count); // domain out of range
    EXPECT_EQ(count, 5);

    count = 29;
    AddAppliedNormEntries(NORM_EC_CEN, DOMEIN_BETON, 1, 30, list, &count);
    EXPECT_EQ(count, 29);
    count = 31; // a count above the capacity starts the list anew
    AddAppliedNormEntries(NORM_EC_CEN, DOMEIN_BETON, 1, 30, list, &count);
    EXPECT_EQ(count, 1);
}

TEST(AppliedNorms, TextsOfTheTable)
{
    EXPECT_EQ(CountAppliedNormRows(NORM_NEN, DOMEIN_BELASTINGEN, 9), 2);
    EXPECT_EQ(CountAppliedNormRows(NORM_EC_NL, DOMEIN_BELASTINGEN, 999), 2);
    EXPECT_EQ(FindAppliedNormRow(0, -1, -1, 0), -1); // the empty rows match nothing
    char name[70] = {}, amendments[28] = {}, annex[44] = {};
    FillAppliedNormTexts(NORM_EC_NL, DOMEIN_BETON, 1, 1, name, 70, amendments, 28, annex, 32);
    EXPECT_STREQ(name, "NEN-EN 1992-1-1:2011(nl)");
    EXPECT_STREQ(amendments, "C2/A1:2015(nl)");
    EXPECT_STREQ(annex, "NB:2016(nl)");
    std::strcpy(amendments, "own");
    FillAppliedNormTexts(NORM_EC_CEN, DOMEIN_BETON, 1, 1, name, 70, amendments, 28, annex, 32);
    EXPECT_STREQ(name, "EN 1992-1-1:2005");
    EXPECT_STREQ(amendments, "own"); // only empty buffers are filled
    FillAppliedNormTexts(NORM_EC_CEN, DOMEIN_BETON, 1, 9, name, 70, amendments, 28, annex, 32);
    EXPECT_STREQ(name, "");
    EXPECT_STREQ(amendments, "");
    EXPECT_STREQ(annex, "");
}
