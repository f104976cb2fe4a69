// The keyed text table on the built English text library, bound as the program binds it, and on the
// program file's own lists when no text library is loaded.
#include <gtest/gtest.h>
#include <krlib/krlib.h>
#include <mvmfc/MvRct.h>
#include <testkit.h>
#include <win32/debug.h>

namespace
{
class EnglishLibrary : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        int status = -1;
        // The Dutch library is asked for first; only the English one is installed.
        s_library = KRLIB_OpenTaalDll(nullptr, "krvlbtn.dll", "_Rel_Info_KRVLBTN@4", "_TaalBit@0", 6.7201, 1,
                                      &status);
    }
    static void TearDownTestSuite() { KRLIB_CloseTaalDll(s_library); }
    static HINSTANCE s_library;
};
HINSTANCE EnglishLibrary::s_library = nullptr;

// A list registered in the program's own module for the cases that need a list of their own.
class OwnList
{
public:
    OwnList(const char* name, std::string data) : m_data(std::move(data))
    {
        win32::RegisterResource(nullptr, "MV-TEKST", name, m_data.c_str(),
                                static_cast<DWORD>(m_data.size() + 1));
    }
    ~OwnList() { win32::UnregisterResources(nullptr); }

private:
    std::string m_data;
};
} // namespace

TEST_F(EnglishLibrary, LinesByIndexWithEmptyLinesSkipped)
{
    ASSERT_NE(s_library, nullptr);
    CMvRct tabs("IDTXT_VELBTAB_VIEW");
    ASSERT_EQ(tabs.GetCount(), 5);
    EXPECT_STREQ(tabs.GetText(2), "Reinforcement");
    EXPECT_TRUE(testkit::Throws<CInvalidArgException>([&] { tabs.GetText(5); }));

    CMvRct exception("IDTXT_MVEXCEPTION");
    EXPECT_STREQ(exception.GetText(3), "3"); // a placeholder keeps the numbering
    EXPECT_STREQ(exception.GetText(4), "Can not find file '%s'.");

    CMvRct nothing("NO_SUCH_LIST");
    EXPECT_EQ(nothing.GetCount(), 10);
    EXPECT_STREQ(nothing.GetText(9), "");
}

TEST_F(EnglishLibrary, ReportLinePicturesBecomePrintfFormats)
{
    CMvRct input("VELBTAB_INVOER");
    EXPECT_STREQ(input.GetText(10), "Concrete grade                           : %s");
    EXPECT_STREQ(input.GetText(39), "%2.0lf");
    EXPECT_STREQ(input.GetText(40), "Preselect diameters                : %19s       %19s");
    EXPECT_STREQ(input.GetText(41),
                 "Max diameter variation             :                  %2d                        %2d");
    EXPECT_STREQ(input.GetText(63), "Side coverage                      :%3d");
    EXPECT_STREQ(input.GetText(50), " "); // a line that must show nothing is one blank

    CMvRct table("VELBTAB_TABEL");
    EXPECT_STREQ(table.GetText(16), "%-19s  %-9s %5.0lf %6.1lf %6.1lf %4.0lf %7.4lf %7.4lf %7s");
    CString row;
    row.Format(table.GetText(17), "4 x 12", 452.0, 98.76, 61.3, 412.0, 0.1234, 0.5432, "[2]");
    EXPECT_STREQ(row, "4 x 12                           452   98.8   61.3  412  0.1234  0.5432     [2]");
}

TEST_F(EnglishLibrary, NormVariantsAreResolvedPerCode)
{
    struct Case
    {
        short norm;
        const char* moment;
        const char* detail;
    };
    const Case cases[] = {{2, "Cracking moment (MR;freq)", "MR;freq = %8.2lf"},
                          {4, "Cracking moment (MR;qp)", "MR;qp   = %8.2lf"},
                          {3, "Cracking moment (MR;qp)", "MR;qp   = %8.2lf"},
                          {7, "Cracking moment (MR;qp)", "MR;qp   = %8.2lf"}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.norm);
        CMvRct selection("IDTXT_UITVOERSELECTIE", c.norm);
        EXPECT_STREQ(selection.GetText(13), c.moment);
        EXPECT_STREQ(selection.GetText(12), "Moment strength (MRd)");
        CMvRct detail("VELBTAB_DETAIL", c.norm);
        EXPECT_STREQ(detail.GetText(101), c.detail);
    }
    // The options' norm code does the same; without one the variants stay.
    short norm = NORM_EC_NL;
    auto* options = CMvRct::NewDefaultOptions();
    options->normCode = &norm;
    EXPECT_STREQ(CMvRct("IDTXT_UITVOERSELECTIE", options).GetText(13), "Cracking moment (MR;freq)");
    EXPECT_EQ(CString(CMvRct("IDTXT_UITVOERSELECTIE").GetText(13)).Find("{norm}"), 0);
}

TEST(OwnLists, SplittingNumberingAndPictures)
{
    struct Case
    {
        const char* data;
        std::vector<const char*> lines;
    };
    const Case cases[] = {
        {"a\n\nb\n", {"a", "b"}},
        {"a\nlast", {"a", "last"}},
        {"~Name %AAAA @%FF.FF\n", {"Name %-5s @%6.2f"}},
        {"~%DDD\n~%.DD\n~%FFF.\n", {"%4.0lf", "%4.2lf", "%5.0f"}},
        {"~%A.A\n~%.A\n", {"%-2s.A", "%.A"}},
        {"~%d items %BBB %CCC %SSS %aa %III %EEEEEEEEEE %GGGG\n",
         {"%d items %-4.4s %4.4s %4s %3s %4d %11.3e %5.0g"}},
        {"%AAA\n", {"%AAA"}},
        {"", {}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.data);
        OwnList list("OWN", c.data);
        CMvRct rct("OWN");
        ASSERT_EQ(rct.GetCount(), static_cast<int>(c.lines.size()));
        for (size_t i = 0; i < c.lines.size(); ++i)
            EXPECT_STREQ(rct.GetText(static_cast<int>(i)), c.lines[i]);
    }

    OwnList numbered("NUMBERED", "3;Three\n1;One\n");
    auto* options = CMvRct::NewDefaultOptions();
    options->numbered = true;
    CMvRct rct("NUMBERED", options);
    EXPECT_EQ(rct.GetCount(), 2);
    EXPECT_STREQ(rct.GetText(1), "One");
    EXPECT_STREQ(rct.GetText(3), "Three");
    EXPECT_STREQ(rct.GetText(2), "Three"); // an unknown number gives the first line
}

TEST(OwnLists, ANumberBelowOneIsRefusedAndUnreadableDataIsReported)
{
    {
        OwnList zero("ZERO", "0;Zero\n");
        auto* options = CMvRct::NewDefaultOptions();
        options->numbered = true;
        EXPECT_TRUE(testkit::Throws<CNotSupportedException>([&] { CMvRct rct("ZERO", options); }));
    }
    krlib::MessageBoxRecorder boxes;
    win32::RegisterResource(nullptr, "MV-TEKST", "BROKEN", nullptr, 0);
    CMvRct broken("BROKEN");
    EXPECT_EQ(broken.GetCount(), 10);
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    EXPECT_EQ(boxes.Boxes()[0].text, "Can not find text resource: \nBROKEN");
    EXPECT_EQ(boxes.Boxes()[0].caption, "Error !");
    EXPECT_EQ(boxes.Boxes()[0].type, static_cast<UINT>(MB_ICONEXCLAMATION));
    win32::UnregisterResources(nullptr);
}

TEST(OwnLists, ALineWhoseFormatIsNotCsIsReadAsEmptyAndNamed)
{
    OwnList list("FORMATS", "Save %s?\nLayers %Lzd of %s\n~%FFF.FF %AAAA\nShape %1 exists\n~%FF.F %\n");
    std::string trace;
    auto previous = win32::SetDebugSink([&](std::string_view s) { trace += s; });
    CMvRct table("FORMATS");
    win32::SetDebugSink(previous);
    ASSERT_EQ(table.GetCount(), 5); // the refused lines keep their places
    EXPECT_STREQ(table.GetText(0), "Save %s?");
    EXPECT_STREQ(table.GetText(1), "");
    EXPECT_STREQ(table.GetText(2), "%7.2f %-5s");
    EXPECT_STREQ(table.GetText(3), "Shape %1 exists"); // no format: its "%" is text
    EXPECT_STREQ(table.GetText(4), "");
    EXPECT_NE(trace.find("Text list 'FORMATS' line 1: '%Lzd' is no printf conversion of C"),
              std::string::npos)
        << trace;
    EXPECT_NE(trace.find("Text list 'FORMATS' line 4: a '%' that begins no conversion"), std::string::npos)
        << trace;
}

TEST(ProgramFile, ListsServeInDutchWithoutATextLibrary)
{
    ASSERT_EQ(KRLIB_GetTxtLib(), nullptr);
    EXPECT_STREQ(CMvRct("IDTXT_BESTANDAFHANDELING").GetText(0), "Naamloos");
    EXPECT_STREQ(CMvRct("IDTXT_MVEXCEPTION").GetText(4), "Kan bestand '%s' niet vinden.");
    // A list without Dutch lines serves in English, with the same numbering as the library's.
    EXPECT_STREQ(CMvRct("IDTXT_VELBTAB_VIEW").GetText(4), "Combinations");
    // Lists with a number for a name are found by "#" and the number, as on Windows.
    EXPECT_EQ(CMvRct("19001").GetCount(), 10);
    EXPECT_STREQ(CMvRct("#19001").GetText(10), "Bestaande bouw");
}
