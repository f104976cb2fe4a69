// Text libraries opened by language, and lines of their lists.
#include <gtest/gtest.h>
#include <krlib/krlib.h>

namespace
{
class Texts : public ::testing::Test
{
protected:
    void TearDown() override
    {
        KRLIB_CloseTaalDll(KRLIB_GetTxtLib());
        KRLIB_SetTxtLib(nullptr);
    }
};
} // namespace

TEST_F(Texts, DutchLibraryFallsBackToTheInstalledEnglishOne)
{
    int status = -1;
    HINSTANCE lib =
        KRLIB_OpenTaalDll(nullptr, "krvlbtn.dll", "_Rel_Info_KRVLBTN@4", "_TaalBit@0", 6.7201, 1, &status);
    ASSERT_NE(lib, nullptr);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(KRLIB_GetTxtLib(), lib);
    char line[64];
    EXPECT_STREQ(GetResTekst(nullptr, "TXT_NEEJA", 1, line, sizeof line), "Yes");
    EXPECT_EQ(GetResTekstAantal(), 2);
    EXPECT_STREQ(GetResTekst(nullptr, "TXT_NEEJA", 2, line, sizeof line), ""); // past the end
    EXPECT_STREQ(GetResTekst(nullptr, "NO_SUCH_LIST", 0, line, sizeof line), "");
    EXPECT_STREQ(GetResTekst(lib, "TXT_NORMNAAM_STATUSBALK", 3, line, 6), "Euroc"); // cut to the buffer

    int count = 0;
    char** lines = GetResTeksten(nullptr, "IDTXT_VELBTAB_VIEW", &count, 0);
    ASSERT_NE(lines, nullptr);
    ASSERT_EQ(count, 5);
    EXPECT_STREQ(lines[4], "Combinations");
    FreeResTeksten(lines, count);
    lines = GetResTeksten(nullptr, "IDTXT_VELBTAB_VIEW", &count, 2);
    EXPECT_EQ(count, 2);
    FreeResTeksten(lines, count);
    EXPECT_EQ(GetResTeksten(nullptr, "NO_SUCH_LIST", &count, 0), nullptr);
    EXPECT_EQ(count, 0);
}

TEST_F(Texts, LibraryOfAnotherReleaseOrNoneIsRefusedWithAMessage)
{
    krlib::MessageBoxRecorder boxes;
    int status = -1;
    EXPECT_EQ(KRLIB_OpenTaalDll(nullptr, "krvlbte.dll", "_Rel_Info_KRVLBTN@4", "", 6.71, 1, &status),
              nullptr);
    EXPECT_EQ(status, 3);
    EXPECT_EQ(KRLIB_OpenTaalDll(nullptr, "krvlbte.dll", "_Rel_Info_Other@4", "", 6.7201, 0, &status),
              nullptr);
    EXPECT_EQ(status, 2);
    EXPECT_EQ(KRLIB_OpenTaalDll(nullptr, "nothing.dll", "_Rel_Info_KRVLBTN@4", "", 6.7201, 1, &status),
              nullptr);
    EXPECT_EQ(status, 1);
    ASSERT_EQ(boxes.Boxes().size(), 2u); // the call without report showed nothing
    EXPECT_NE(boxes.Boxes()[0].text.find("another version"), std::string::npos);
    EXPECT_EQ(KRLIB_GetTxtLib(), nullptr);
}

TEST(TextFormats, ConversionsMustFitTheArgumentsGiven)
{
    struct Case
    {
        const char* format;
        const char* kinds;
        bool fits;
    };
    const Case cases[] = {
        {"No conversions, 100%% sure", "", true},
        {"Save %s with %d pages?", "sd", true},
        {"Only %s", "sd", true},               // fewer conversions than arguments
        {"%1.0f to %1.0f N/mm2", "fff", true}, // the yield-stress warning
        {"code %ld.\n%s", "ds", true},         // integers of any size
        {"%-8.3e|%+05d|%#x|%c|%hu|%lld|%zu", "fdddddd", true},
        {"%*d and %.*f", "dddf", true}, // star widths take integers
        {"%p", "s", true},
        {"Save %s with %d pages?", "s", false}, // one conversion more than arguments
        {"%s %s %s %s %s %s %s %s", "s", false},
        {"%d", "s", false}, // another kind at its place
        {"%s", "d", false},
        {"%s", "f", false},
        {"%f", "d", false},
        {"%*d", "d", false},
        {"%n", "p", false},  // writes through its argument
        {"%Lf", "f", false}, // reads a long double
        {"%ls", "s", false}, // wide text
        {"%lc", "d", false},
        {"%2$s %1$s", "ss", false}, // positional
        {"%y", "d", false},         // unknown conversion
        {"ends with %", "d", false},
        {"ends with %-", "d", false},
        {"%1000.1000f", "f", true}, // widths a line can hold
        {"%-.767777777G", "f", false},
        {"%1001d", "d", false},
        {"%.1001s", "s", false},
        {"%99999999999999999999999s", "s", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(krlib::FormatFits(c.format, c.kinds), c.fits) << c.format << " / " << c.kinds;
    EXPECT_FALSE(krlib::FormatFits(nullptr, "s"));
    EXPECT_TRUE(krlib::FormatFits("plain", nullptr));
    EXPECT_FALSE(krlib::FormatFits("%d", nullptr));
}
