// Text libraries opened by language, and lines of their lists.
#include <algorithm>
#include <gtest/gtest.h>
#include <krlib/krlib.h>
#include <printf.h>
#include <string>
#include <string_view>
#include <win32/debug.h>
#include <win32/resources.h>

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

// A format, the kinds of the arguments given and whether the guard lets it be filled with them.
struct FormatCase
{
    const char* format;
    const char* kinds;
    bool fits;
};

// The arguments the C library reads for a format, in the letters of FormatFits ('?' for one the program never
// passes: a long double, a pointer to write through).
std::string KindsTheLibraryReads(const char* format)
{
    int types[16];
    const size_t n = std::min<size_t>(parse_printf_format(format, 16, types), 16);
    std::string kinds;
    for (size_t i = 0; i < n; ++i)
    {
        const int type = types[i] & ~PA_FLAG_MASK;
        const bool longDouble = type == PA_DOUBLE && (types[i] & PA_FLAG_LONG_DOUBLE) != 0;
        const bool wide = (types[i] & (PA_FLAG_LONG | PA_FLAG_LONG_LONG)) != 0; // eight bytes
        kinds += (types[i] & PA_FLAG_PTR) != 0 || longDouble ? '?'
                 : type == PA_INT && wide                    ? 'l'
                 : type == PA_INT || type == PA_CHAR         ? 'd'
                 : type == PA_DOUBLE                         ? 'f'
                 : type == PA_STRING                         ? 's'
                 : type == PA_POINTER                        ? 'p'
                                                             : '?';
    }
    return kinds;
}

// Each case as the guard judges it; where it fits, the C library must read no other arguments than given.
template <size_t N>
void ExpectFits(const FormatCase (&cases)[N])
{
    for (const FormatCase& c : cases)
    {
        EXPECT_EQ(krlib::FormatFits(c.format, c.kinds), c.fits) << c.format << " / " << c.kinds;
        if (!c.fits)
            continue;
        const std::string read = KindsTheLibraryReads(c.format), given = c.kinds;
        bool same = read.size() <= given.size();
        for (size_t i = 0; same && i < read.size(); ++i)
            same = read[i] == given[i] || (read[i] == 'p' && given[i] == 's');
        EXPECT_TRUE(same) << c.format << " is read as '" << read << "', given '" << given << "'";
    }
}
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

TEST_F(Texts, ALineWhoseFormatIsNotCsIsReadAsEmptyAndNamed)
{
    static const char list[] =
        "Save %s?\nBad %hhhd %s\n~%FFF.FF %AAAA\nShape %1 already exists.\nDone %s: 100%\n"
        "{norm}|EC-NL:~%DDD.DD|ELSE:%zzp %s\n";
    win32::RegisterResource(nullptr, "MV-TEKST", "FORMATS", list, sizeof list);
    std::string trace;
    auto previous = win32::SetDebugSink([&](std::string_view s) { trace += s; });
    char line[64];
    EXPECT_STREQ(GetResTekst(nullptr, "FORMATS", 0, line, sizeof line), "Save %s?");
    EXPECT_STREQ(GetResTekst(nullptr, "FORMATS", 1, line, sizeof line), "");
    EXPECT_NE(trace.find("Text list 'FORMATS' line 1: '%hhhd' is no printf conversion of C"),
              std::string::npos)
        << trace;
    EXPECT_EQ(GetResTekstAantal(), 6);
    EXPECT_STREQ(GetResTekst(nullptr, "FORMATS", 2, line, sizeof line), "~%FFF.FF %AAAA"); // field pictures
    EXPECT_STREQ(GetResTekst(nullptr, "FORMATS", 3, line, sizeof line), "Shape %1 already exists.");

    trace.clear();
    int count = 0;
    char** lines = GetResTeksten(nullptr, "FORMATS", &count, 0);
    win32::SetDebugSink(previous);
    ASSERT_EQ(count, 6); // the refused lines keep their places
    EXPECT_STREQ(lines[0], "Save %s?");
    EXPECT_STREQ(lines[1], "");
    EXPECT_STREQ(lines[3], "Shape %1 already exists.");
    EXPECT_STREQ(lines[4], "");
    EXPECT_STREQ(lines[5], "");
    FreeResTeksten(lines, count);
    EXPECT_NE(trace.find("line 4: a '%' that begins no conversion"), std::string::npos) << trace;
    EXPECT_NE(trace.find("line 5: '%zzp' is no printf conversion"), std::string::npos) << trace;
    win32::UnregisterResources(nullptr);
}

TEST(TextFormats, ConversionsMustFitTheArgumentsGiven)
{
    const FormatCase cases[] = {
        {"No conversions, 100%% sure", "", true},
        {"%%d", "", true},
        {"Save %s with %d pages?", "sd", true},
        {"Only %s", "sd", true},               // fewer conversions than arguments
        {"%1.0f to %1.0f N/mm2", "fff", true}, // the yield-stress warning
        {"code %ld.\n%s", "ls", true},         // a long
        {"%-8.3e|%+05d|%#x|%c|%hu|%lld|%zu", "fddddll", true},
        {"%p", "s", true},
        {"Save %s with %d pages?", "s", false}, // one conversion more than arguments
        {"%s %s %s %s %s %s %s %s", "s", false},
        {"%d", "s", false}, // another kind at its place
        {"%s", "d", false},
        {"%s", "f", false},
        {"%f", "d", false},
        {"%p", "d", false},
        {"%n", "p", false},         // writes through its argument
        {"%2$s %1$s", "ss", false}, // positional
        {"%y", "d", false},         // unknown conversion
        {"ends with %", "d", false},
        {"ends with %-", "d", false},
        {"50%", "", false}, // a "%" that begins no conversion
        {"%5%", "", false},
    };
    ExpectFits(cases);
    EXPECT_FALSE(krlib::FormatFits(nullptr, "s"));
    EXPECT_TRUE(krlib::FormatFits("plain", nullptr));
    EXPECT_FALSE(krlib::FormatFits("%d", nullptr));
}

TEST(TextFormats, OnlyTheFlagsWidthsAndPrecisionsCDefinesForAConversion)
{
    const FormatCase cases[] = {
        {"%-8.3e|%+05d|% i|%#x|%#o|%#.3g|%c|%5.2s|%-10p", "fddddfdsp", true},
        {"%*d and %.*f", "dddf", true}, // "*" widths and precisions take integers
        {"%-*.*s", "dds", true},
        {"%*d", "d", false},
        {"%*d", "fd", false},
        {"%.*f", "ff", false},
        {"%#d", "d", false}, // "#" is C's for o, x, X and the floating conversions only
        {"%#s", "s", false},
        {"%05s", "s", false}, // "0" for the numbers only
        {"%0p", "p", false},
        {"%.3c", "d", false}, // a precision for neither c nor p
        {"%.8p", "p", false},
        {"%'d", "d", false},        // POSIX's thousands flag is no flag of C
        {"%1000.1000f", "f", true}, // widths a line can hold
        {"%-.767777777G", "f", false},
        {"%1001d", "d", false},
        {"%.1001s", "s", false},
        {"%99999999999999999999999s", "s", false},
    };
    ExpectFits(cases);
}

TEST(TextFormats, OneLengthModifierThatGoesWithItsConversion)
{
    // Each modifier with the conversions it may go with, and the argument each takes: an integer modifier
    // says how many bytes the C library reads, an int's ("hh", "h": a char or short is passed as an int) or
    // eight ("l", "ll", "j", "z", "t"), so it takes an integer of that size; "l" leaves a floating
    // conversion a double; a long double, a wide character or text is no argument the program passes.
    const FormatCase cases[] = {
        {"%hhd %hhi %hho %hhu %hhx %hhX", "dddddd", true},
        {"%hd %hi %ho %hu %hx %hX", "dddddd", true},
        {"%ld %li %lo %lu %lx %lX", "llllll", true},
        {"%lld %lli %llo %llu %llx %llX", "llllll", true},
        {"%jd %ji %jo %ju %jx %jX", "llllll", true},
        {"%zd %zi %zo %zu %zx %zX", "llllll", true},
        {"%td %ti %to %tu %tx %tX", "llllll", true},
        {"%ld", "d", false}, // eight bytes read of an int's slot: -1 printed 4294967295
        {"%lld", "d", false},
        {"%zd", "d", false},
        {"%ju", "d", false},
        {"%tx", "d", false},
        {"%d", "l", false}, // four bytes of a long
        {"%hd", "l", false},
        {"%c", "l", false},
        {"%*d", "ld", false}, // a "*" width is an int
        {"%.*ld", "dl", true},
        {"%lf %lF %le %lE %lg %lG %la %lA", "ffffffff", true},
        {"%ld", "f", false},
        {"%lf", "d", false},
        {"%hhf", "f", false}, // integer modifiers go with integer conversions only
        {"%hs", "s", false},
        {"%jc", "d", false},
        {"%zp", "p", false},
        {"%tn", "p", false},
        {"%lc", "d", false}, // a wide character
        {"%ls", "s", false}, // a wide text
        {"%lp", "p", false},
        {"%Lf", "f", false}, // a long double
        {"%Le", "f", false},
        {"%LG", "f", false},
        {"%La", "f", false},
        {"%Ld", "d", false},
        {"%qd", "d", false}, // no modifier of C
        {"%I64d", "d", false},
        {"%hhhd", "d", false}, // repeated modifiers, on which the C library reads past its arguments
        {"%hhhd %s", "ds", false},
        {"%Lzd %s", "ds", false},
        {"%zzp %s", "ps", false},
        {"%hhlp %s", "ps", false},
        {"%lhd", "d", false},
        {"%llld", "d", false},
    };
    ExpectFits(cases);
    // Every integer modifier and conversion with an argument of each size: the guard lets through exactly
    // what the C library reads.
    for (const char* modifier : {"", "hh", "h", "l", "ll", "j", "z", "t"})
        for (const char conversion : std::string_view("diouxX"))
            for (const char* kind : {"d", "l"})
            {
                const std::string format = std::string("%") + modifier + conversion;
                EXPECT_EQ(krlib::FormatFits(format.c_str(), kind),
                          KindsTheLibraryReads(format.c_str()) == kind)
                    << format << " / " << kind;
            }
}
