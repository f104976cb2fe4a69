// The log core: the suite log with its banner and summary, the test records, each typed value and check
// line, the counting, and the texts with placeholders.
#include "fixture.h"

#include <krio/folders.h>
#include <krlib/krlib.h>

#include <climits>
#include <clocale>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <locale.h>
#include <unistd.h>

namespace
{
using selftest::Columns;
using selftest::LogTest;

const std::string kDash(61, '-');

TEST_F(LogTest, ASuiteLogIsAnHtmlPageWithBannerRecordsAndSummary)
{
    Open();
    EXPECT_EQ(1, flag); // the caller's flag is 1 while the log is open
    MvLib_UnitTest_BeginTest(context.get(), "EN1536_7_1_5", NORM_EC_NL);
    for (int i = 0; i < 10; ++i)
        MvLib_UnitTest_CountResult(context.get(), 1,
                                   MvLib_UnitTest_GetCounter(context.get(), krunittest::slots::EN1536_7_1_5));
    const std::vector<std::string> expected = {"<html>",
                                               "<head>",
                                               "<title>",
                                               "</title>",
                                               "</head>",
                                               "<body>",
                                               "<pre>",
                                               kDash,
                                               "Logfile unit-testing: C:\\logs\\suite.log.htm",
                                               kDash,
                                               " ",
                                               kDash,
                                               "[TESTPROC_EN1536_7_1_5-test-1 (Norm=2)]",
                                               kDash,
                                               "Samenvatting van : C:\\logs\\suite.log.htm",
                                               "     Aantal GOED doorlopen testen:   10",
                                               "     Aantal FOUT doorlopen testen:    0",
                                               "   Totaal aantal doorlopen testen:   10",
                                               kDash,
                                               "",
                                               "Conclusie: GOED ",
                                               "</pre>",
                                               "</body>",
                                               "</html>"};
    EXPECT_EQ(expected, Close());
    EXPECT_EQ(7, flag); // and its own value again afterwards
    EXPECT_EQ(10, context->iTotaalGoed);
    EXPECT_EQ(0, context->iTotaalFout);
    EXPECT_EQ(nullptr, context->hLogFile);
}

TEST_F(LogTest, AFailedSuiteConcludesFoutAndItsCountsAddToTheRunTotals)
{
    context->iTotaalGoed = 5;
    context->iTotaalFout = 1;
    Open();
    STR_MVLIB_UNITTEST_COUNTER* slot =
        MvLib_UnitTest_GetCounter(context.get(), krunittest::slots::KRPRF_Buis_A);
    MvLib_UnitTest_CountResult(context.get(), 1, slot);
    MvLib_UnitTest_CountResult(context.get(), 0, slot);
    MvLib_UnitTest_CountResult(context.get(), 0, slot);
    const std::vector<std::string> lines = Close();
    ASSERT_GE(lines.size(), 6u);
    EXPECT_EQ("     Aantal GOED doorlopen testen:    1", lines[lines.size() - 9]);
    EXPECT_EQ("     Aantal FOUT doorlopen testen:    2", lines[lines.size() - 8]);
    EXPECT_EQ("   Totaal aantal doorlopen testen:    3", lines[lines.size() - 7]);
    EXPECT_EQ("****** Conclusie: FOUT ******", lines[lines.size() - 4]);
    EXPECT_EQ(6, context->iTotaalGoed);
    EXPECT_EQ(3, context->iTotaalFout);
    EXPECT_EQ(2, slot->iAantalFout);
    EXPECT_EQ(0, slot->iAantalCalls); // raised by the procedure, not by the counting
    // The suite counts stay until the next log opens; a negative failure count adds nothing.
    EXPECT_EQ(2, context->iAantalFout);
    context->iAantalFout = -4;
    MvLib_UnitTest_CloseLog(context.get(), &flag);
    EXPECT_EQ(3, context->iTotaalFout);
    EXPECT_EQ(7, context->iTotaalGoed);
}

TEST_F(LogTest, InTheAutomaticTestModeTheLogIsNamedByItsFileName)
{
    KRLIB_SetMorvaTestAuto(TRUE);
    Open();
    const std::vector<std::string> lines = Close();
    KRLIB_SetMorvaTestAuto(FALSE);
    ASSERT_GE(lines.size(), 15u);
    EXPECT_EQ("Logfile unit-testing: suite.log.htm", lines[8]);
    EXPECT_EQ("Samenvatting van : suite.log.htm", lines[11]);
}

TEST_F(LogTest, EachTypedValueLineAndCheckLine)
{
    using Write = std::function<void(STR_MVLIB_UNITTEST_CONTEXT*)>;
    struct Case
    {
        const char* what;
        Write write;
        std::vector<std::string> lines;
    };
    const std::string ok = "(result=OK)";
    const std::vector<Case> cases = {
        {"BOOL",
         [](auto* c) { MvLib_UnitTest_LogBOOL(c, "BOOL", "var_bGeribd", 1, "i geribd"); },
         {Columns("BOOL", "var_bGeribd", "1", "i geribd")}},
        {"bool",
         [](auto* c) { MvLib_UnitTest_LogBool(c, "bool", "var_b", 0, "i b"); },
         {Columns("bool", "var_b", "0", "i b")}},
        {"enum",
         [](auto* c) { MvLib_UnitTest_LogEnum(c, "enum NEE_JA", "var_eKeuze", -3, "i keuze"); },
         {Columns("enum NEE_JA", "var_eKeuze", "-3", "i keuze")}},
        {"enum2, 16 bits signed",
         [](auto* c) { MvLib_UnitTest_LogEnum2(c, "enum2 KRPRF_TYPE", "var_eType", 0x1FFFF, "i type"); },
         {Columns("enum2 KRPRF_TYPE", "var_eType", "-1", "i type")}},
        {"double",
         [](auto* c) { MvLib_UnitTest_LogDouble(c, "double", "var_dDiameter", 100.05, "i d"); },
         {Columns("double", "var_dDiameter", "100.050000", "i d")}},
        {"float",
         [](auto* c) { MvLib_UnitTest_LogFloat(c, "float", "var_f", 0.25f, "i f"); },
         {Columns("float", "var_f", "0.250000", "i f")}},
        {"text",
         [](auto* c) { MvLib_UnitTest_LogText(c, "char", "var_szNaam", "HE 200 A", "i naam"); },
         {Columns("char", "var_szNaam", "HE 200 A", "i naam")}},
        {"no elements",
         [](auto* c) { MvLib_UnitTest_LogDoubleArray(c, "double", "var_a", nullptr, 0, "x"); },
         {}},
        {"elements",
         [](auto* c)
         {
             const double values[] = {1.5, -2};
             MvLib_UnitTest_LogDoubleArray(c, "double", "var_a", values, 2, "x");
         },
         {Columns("double", "var_a", "1.500000", "[  0] x"),
          Columns("double", "var_a", "-2.000000", "[  1] x")}},
        {"double within the relative tolerance",
         [](auto* c) { MvLib_UnitTest_CheckDouble(c, "double", "test_rcode", 100.0, 100.05, 0.001, "u"); },
         {Columns("double", "test_rcode", "100.050000", ok.c_str())}},
        {"double outside it",
         [](auto* c) { MvLib_UnitTest_CheckDouble(c, "double", "test_rcode", 100.0, 100.2, 0.001, "u"); },
         {Columns("double", "test_rcode", "100.200000", "(result=FAIL, should be=        100.000000)")}},
        {"float",
         [](auto* c) { MvLib_UnitTest_CheckFloat(c, "float", "test_f", 0.00667f, 0.00668f, 0.001, "u"); },
         {Columns("float", "test_f", "0.006680", "(result=FAIL, should be=          0.006670)")}},
        {"enum",
         [](auto* c) { MvLib_UnitTest_CheckEnum(c, "enum STAT", "test_rcode", 2, 2, "u"); },
         {Columns("enum STAT", "test_rcode", "2", ok.c_str())}},
        {"enum2 compares 16 bits",
         [](auto* c) { MvLib_UnitTest_CheckEnum2(c, "short", "test_s", 0x10001, 1, "u"); },
         {Columns("short", "test_s", "1", ok.c_str())}},
        {"BOOL",
         [](auto* c) { MvLib_UnitTest_CheckBOOL(c, "BOOL", "test_b", 1, 0, "u"); },
         {Columns("BOOL", "test_b", "0", "(result=FAIL, should be=                 1)")}},
        {"bool",
         [](auto* c) { MvLib_UnitTest_CheckBool(c, "bool", "test_b", 0, 0, "u"); },
         {Columns("bool", "test_b", "0", ok.c_str())}},
        {"text",
         [](auto* c) { MvLib_UnitTest_CheckText(c, "char", "var_szNaam", "IPE 200", "IPE 220", "u"); },
         {Columns("char", "var_szNaam", "IPE 220", "(result=FAIL, should be=IPE 200)")}},
        {"a record's closing line: expected 1, the verdict actual",
         [](auto* c) { MvLib_UnitTest_LogTestResult(c, false); },
         {"[result]", Columns("BOOL", "bTestResult", "0", "(result=FAIL, should be=                 1)")}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        Open();
        c.write(context.get());
        EXPECT_EQ(c.lines, Body(Close()));
    }
}

TEST_F(LogTest, ChecksReturnTheirVerdict)
{
    STR_MVLIB_UNITTEST_CONTEXT* c = context.get();
    EXPECT_TRUE(MvLib_UnitTest_CheckDouble(c, "double", "d", 100.0, 100.05, 0.001, ""));
    EXPECT_FALSE(MvLib_UnitTest_CheckDouble(c, "double", "d", 100.0, 100.2, 0.001, ""));
    EXPECT_FALSE(MvLib_UnitTest_CheckEnum(c, "int", "i", 1, 2, ""));
    EXPECT_TRUE(MvLib_UnitTest_CheckEnum2(c, "short", "s", -1, 0xFFFF, ""));
    EXPECT_TRUE(MvLib_UnitTest_CheckText(c, "char", "t", "abc", "abc", ""));
    EXPECT_FALSE(MvLib_UnitTest_CheckText(c, "char", "t", "Abc", "abc", ""));
    EXPECT_TRUE(MvLib_UnitTest_LogTestResult(c, true));
}

TEST_F(LogTest, RecordHeadersNumberOnlyImmediateRepetitions)
{
    struct Call
    {
        const char* name;
        int norm;
        const char* header;
    };
    const std::string longName(100, 'N');
    const std::string longHeader = "[TESTPROC_" + std::string(79, 'N') + "-test-2]";
    const Call calls[] = {
        {"A", 0, "[TESTPROC_A-test-1]"},
        {"A", 0, "[TESTPROC_A-test-2]"},
        {"A", NORM_EC_CEN, "[TESTPROC_A-test-3 (Norm=4)]"},
        {"B", -2, "[TESTPROC_B-test-1]"},
        {"A", 0x1FFFE, "[TESTPROC_A-test-1]"}, // low 16 bits -2: no norm
        {"A", 0x10002, "[TESTPROC_A-test-2 (Norm=2)]"},
        {longName.c_str(), 0, nullptr},            // a long name is cut to 79 characters ...
        {longName.c_str(), 0, longHeader.c_str()}, // ... and still numbers its repetitions
    };
    Open();
    for (const Call& call : calls)
        MvLib_UnitTest_BeginTest(context.get(), call.name, call.norm);
    const std::vector<std::string> body = Body(Close());
    ASSERT_EQ(3 * std::size(calls), body.size());
    for (size_t i = 0; i < std::size(calls); ++i)
    {
        EXPECT_EQ(" ", body[3 * i]);
        EXPECT_EQ(kDash, body[3 * i + 1]);
        if (calls[i].header != nullptr)
        {
            EXPECT_EQ(calls[i].header, body[3 * i + 2]) << i;
        }
    }
}

TEST_F(LogTest, AProcedureWritesItsWholeRecordAndCountsItsFunction)
{
    Open();
    EXPECT_TRUE(selftest::TESTPROC_BepaalLijnLengte(context.get(), 0, 0, 3, 4, 5.0, 0.001));
    EXPECT_FALSE(selftest::TESTPROC_BepaalLijnLengte(context.get(), 0, 0, 3, 4, 6.0, 0.001));
    EXPECT_TRUE(selftest::TESTPROC_MakeName(context.get(), "IPE", 200, 8, "IPE-200", 1));
    EXPECT_FALSE(selftest::TESTPROC_MakeName(context.get(), "IPE", 200, 4, "IPE-200", 1)); // cut short
    const std::vector<std::string> expected = {
        " ", kDash, "[TESTPROC_BepaalLijnLengte-test-1]", "[input]",
        Columns("double", "var_x1", "0.000000", "i x1"), Columns("double", "var_y1", "0.000000", "i y1"),
        Columns("double", "var_x2", "3.000000", "i x2"), Columns("double", "var_y2", "4.000000", "i y2"),
        "[output]", Columns("double", "test_rcode", "5.000000", "(result=OK)"), "[result]",
        Columns("BOOL", "bTestResult", "1", "(result=OK)"),
        // the same function again: the next number
        " ", kDash, "[TESTPROC_BepaalLijnLengte-test-2]", "[input]",
        Columns("double", "var_x1", "0.000000", "i x1"), Columns("double", "var_y1", "0.000000", "i y1"),
        Columns("double", "var_x2", "3.000000", "i x2"), Columns("double", "var_y2", "4.000000", "i y2"),
        "[output]",
        Columns("double", "test_rcode", "5.000000", "(result=FAIL, should be=          6.000000)"),
        "[result]", Columns("BOOL", "bTestResult", "0", "(result=FAIL, should be=                 1)"), " ",
        kDash, "[TESTPROC_MakeName-test-1 (Norm=2)]", "[input]",
        Columns("char", "var_prefix", "IPE", "i prefix"), Columns("int", "var_number", "200", "i number"),
        Columns("int", "var_size", "8", "i {[size]}"), "[output]",
        Columns("char", "var_name", "IPE-200", "(result=OK)"),
        Columns("int", "test_rcode", "1", "(result=OK)"), "[result]",
        Columns("BOOL", "bTestResult", "1", "(result=OK)"), " ", kDash, "[TESTPROC_MakeName-test-2 (Norm=2)]",
        "[input]", Columns("char", "var_prefix", "IPE", "i prefix"),
        Columns("int", "var_number", "200", "i number"), Columns("int", "var_size", "4", "i {[size]}"),
        "[output]", Columns("char", "var_name", "IPE", "(result=FAIL, should be=IPE-200)"),
        Columns("int", "test_rcode", "0", "(result=FAIL, should be=                 1)"), "[result]",
        Columns("BOOL", "bTestResult", "0", "(result=FAIL, should be=                 1)")};
    EXPECT_EQ(expected, Body(Close()));
    const STR_MVLIB_UNITTEST_COUNTER* length =
        MvLib_UnitTest_GetCounter(context.get(), krunittest::slots::BepaalLijnLengte);
    EXPECT_EQ(2, length->iAantalCalls);
    EXPECT_EQ(1, length->iAantalFout);
    const STR_MVLIB_UNITTEST_COUNTER* name =
        MvLib_UnitTest_GetCounter(context.get(), krunittest::slots::KRFRMLIB_Handwritten);
    EXPECT_EQ(2, name->iAantalCalls);
    EXPECT_EQ(1, name->iAantalFout);
    EXPECT_EQ(2, context->iAantalGoed);
    EXPECT_EQ(2, context->iAantalFout);
}

TEST_F(LogTest, ALineAfterTheLogIsClosedIsDroppedAndTheLogKept)
{
    Open();
    MvLib_UnitTest_WriteLine(context.get(), "inside");
    const std::vector<std::string> lines = Close();
    MvLib_UnitTest_WriteLine(context.get(), "after the close");
    MvLib_UnitTest_BeginTest(context.get(), "Late", 0);
    EXPECT_EQ(lines, selftest::LogLines(drive.ReadFile("logs/suite.log.htm")));
    EXPECT_EQ(nullptr, context->hLogFile);
    // Before any log the lines go nowhere either.
    auto fresh = std::make_unique<STR_MVLIB_UNITTEST_CONTEXT>();
    MvLib_UnitTest_WriteLine(fresh.get(), "nothing open");
    EXPECT_EQ(nullptr, fresh->hLogFile);
}

TEST_F(LogTest, ALogThatIsALinkNeverWritesIntoTheFileItLeadsTo)
{
    // The log was emptied and written in place: a log named by a link to a user's file wrote over the
    // text of that file, under each of its names.
    drive.WriteFile("user/notes.txt", "the user's notes");
    std::filesystem::create_hard_link(drive.Native("user/notes.txt"), drive.Native("user/kept.txt"));
    std::filesystem::create_directories(drive.Native("logs"));
    std::filesystem::create_symlink("../user/notes.txt", drive.Native("logs/suite.log.htm"));
    Open();
    MvLib_UnitTest_WriteLine(context.get(), "a line of the log");
    const std::vector<std::string> lines = Close();
    EXPECT_EQ(std::vector<std::string>{"a line of the log"}, Body(lines));
    EXPECT_EQ("the user's notes", drive.ReadFile("user/kept.txt"));
    EXPECT_TRUE(std::filesystem::is_symlink(drive.Native("logs/suite.log.htm")));
    EXPECT_EQ(lines, selftest::LogLines(drive.ReadFile("user/notes.txt")));
}

TEST_F(LogTest, ASuiteWhoseLogCannotBeMadeStillCountsFromZero)
{
    Open("first.log.htm");
    MvLib_UnitTest_CountResult(context.get(), 0, nullptr);
    MvLib_UnitTest_CountResult(context.get(), 1, nullptr);
    Close("first.log.htm");
    // A folder where the log should be: the file cannot be made.
    drive.WriteFile("logs/blocked.log.htm/x", "");
    Open("blocked.log.htm");
    EXPECT_EQ(INVALID_HANDLE_VALUE, context->hLogFile);
    EXPECT_EQ(0, context->iAantalGoed);
    EXPECT_EQ(0, context->iAantalFout);
    MvLib_UnitTest_BeginTest(context.get(), "Dropped", 0); // its lines go nowhere
    MvLib_UnitTest_CountResult(context.get(), 1, nullptr);
    MvLib_UnitTest_CloseLog(context.get(), &flag);
    EXPECT_EQ(7, flag);
    EXPECT_EQ(nullptr, context->hLogFile);
    EXPECT_EQ(2, context->iTotaalGoed); // the first suite's pass once, the second's once
    EXPECT_EQ(1, context->iTotaalFout);
}

TEST_F(LogTest, NumbersAreWrittenWithAPointWhateverTheLocale)
{
    // A locale of numbers with a decimal comma, made for this test.
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("krvlb-selftest-locale-" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    std::ofstream(dir / "comma") << "LC_NUMERIC\ndecimal_point \"<U002C>\"\nthousands_sep \"<U002E>\"\n"
                                    "grouping 3;3\nEND LC_NUMERIC\n";
    const std::string make = "localedef -c -i '" + (dir / "comma").string() + "' -f ANSI_X3.4-1968 '" +
                             (dir / "xx_XX").string() + "' >/dev/null 2>&1";
    ASSERT_NE(-1, std::system(make.c_str()));
    setenv("LOCPATH", dir.c_str(), 1);
    const std::string previous = std::setlocale(LC_NUMERIC, nullptr);
    const bool comma = std::setlocale(LC_NUMERIC, "xx_XX") != nullptr;
    Open();
    MvLib_UnitTest_LogDouble(context.get(), "double", "var_d", 1.5, "");
    MvLib_UnitTest_CheckFloat(context.get(), "float", "test_f", 2.5f, 2.5f, 0.001, "");
    std::setlocale(LC_NUMERIC, previous.c_str());
    unsetenv("LOCPATH");
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
    ASSERT_TRUE(comma) << "the test's locale was not made";
    EXPECT_EQ((std::vector<std::string>{Columns("double", "var_d", "1.500000", ""),
                                        Columns("float", "test_f", "2.500000", "(result=OK)")}),
              Body(Close()));
}

TEST(SelfTestRounding, HalfAwayFromZeroAtAnyMagnitude)
{
    struct Case
    {
        double value;
        int decimals;
        double rounded;
    };
    const Case cases[] = {
        {2.345, 2, 2.35},
        {-2.345, 2, -2.35},
        {2.344, 2, 2.34},
        {1.2345678, 3, 1.235},
        {1.2345678, -1, 0},
        {8.7654321, -1, 10},
        {8765.4321, -2, 8800},
        {8765.4321, -3, 9000},
        {0, 2, 0},
        // Beyond the range of a 32-bit (and of a 64-bit) integer the value keeps its magnitude.
        {3.0e9 + 0.125, 2, 3.0e9 + 0.13},
        {-3.0e9 - 0.125, 2, -3.0e9 - 0.13},
        {1.0e12 + 0.5, 0, 1.0e12 + 1},
        {1.0e300, 2, 1.0e300},
        {5.5, 400, 5.5},
        {5.5, INT_MAX, 5.5},
        {8765.4321, -400, 0},
        {8765.4321, INT_MIN, 0},
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(c.rounded, MvLib_UnitTest_RoundHalfAway(c.value, c.decimals))
            << c.value << " to " << c.decimals;
}

class SelfTestTexts : public LogTest
{
protected:
    void SetUp() override
    {
        for (auto [name, folder] : {std::pair{"XDG_CONFIG_HOME", "config"}, std::pair{"HOME", "home"}})
        {
            drive.WriteFile(std::string(folder) + "/.keep", "");
            const char* old = std::getenv(name);
            saved.emplace_back(name, old != nullptr ? old : "");
            setenv(name, drive.Native(folder).c_str(), 1);
        }
        krio::ResetFolderCaches();
    }
    void TearDown() override
    {
        for (auto& [name, old] : saved)
            if (old.empty())
                unsetenv(name.c_str());
            else
                setenv(name.c_str(), old.c_str(), 1);
        unsetenv("KRVLB_SRC_DIR");
        krio::ResetFolderCaches();
    }
    std::vector<std::pair<std::string, std::string>> saved;
};

TEST_F(SelfTestTexts, PlaceholdersStandForTheFoldersAndTheUser)
{
    setenv("KRVLB_SRC_DIR", drive.Native("src").c_str(), 1);
    char user[260] = {};
    KRLIB_GetComputerUserName(user, sizeof user);
    ASSERT_NE('\0', user[0]);
    const std::string appData = MV_GetAppDataDir();
    const std::string programFiles = MV_GetProgramFilesDir();
    const std::string sources = KRLIB_GetMVUserSourceBaseDir(KRLIB_GetMVUserNameShort());
    ASSERT_FALSE(appData.empty());
    ASSERT_FALSE(sources.empty());
    struct Case
    {
        std::string expected, actual;
        bool caseSensitive;
        bool equal;
        std::string shown;
    };
    // A path compares with case: two names that differ in case are two files.
    std::string upperUser = user;
    for (char& ch : upperUser)
        ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
    const Case cases[] = {
        // The folder as the system gives it becomes the placeholder; the rest compares with case.
        {"%APPDATA%\\Morvath Calcora\\mvwin.xml", appData + "Morvath Calcora\\mvwin.xml", false, true,
         "%APPDATA%\\Morvath Calcora\\mvwin.xml"},
        {"%APPDATA%\\Morvath Calcora\\mvwin.xml", appData + "MORVATH CALCORA\\MVWIN.XML", false, false,
         "%APPDATA%\\MORVATH CALCORA\\MVWIN.XML"},
        {"%APPDATA%\\x.xml", appData + "y.xml", true, false, "%APPDATA%\\y.xml"},
        {"%PROGRAMFILES%\\Morvath Calcora\\", programFiles + "Morvath Calcora\\", true, true,
         "%PROGRAMFILES%\\Morvath Calcora\\"},
        // The source folder and the user name are found only as they are written.
        {"%SRC_DIR%\\Velbarn\\", sources + "Velbarn\\", true, true, "%SRC_DIR%\\Velbarn\\"},
        {"%SRC_DIR%\\velbarn\\", sources + "Velbarn\\", false, false, "%SRC_DIR%\\Velbarn\\"},
        {"C:\\Users\\%USER%\\x", std::string("C:\\Users\\") + user + "\\x", true, true,
         "C:\\Users\\%USER%\\x"},
        {"C:\\Users\\%USER%\\x", "C:\\Users\\" + upperUser + "\\x", false, upperUser == user,
         upperUser == user ? "C:\\Users\\%USER%\\x" : "C:\\Users\\" + upperUser + "\\x"},
        // No placeholder: a path compares with case, other texts as asked.
        {"C:\\Data\\Beam.vlb", "C:\\Data\\Beam.vlb", false, true, "C:\\Data\\Beam.vlb"},
        {"C:\\Data\\Beam.vlb", "c:\\data\\BEAM.VLB", false, false, "c:\\data\\BEAM.VLB"},
        {"Abc", "abc", true, false, "abc"},
        {"Abc", "abc", false, true, "abc"},
        {"", "", true, true, ""},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.expected);
        std::string shown;
        EXPECT_EQ(c.equal,
                  MvLib_UnitTest_ComparePath(c.expected.c_str(), c.actual.c_str(), c.caseSensitive, &shown));
        EXPECT_EQ(c.shown, shown);
    }
    // Without a source folder nothing stands for the placeholder.
    unsetenv("KRVLB_SRC_DIR");
    EXPECT_FALSE(MvLib_UnitTest_ComparePath("%SRC_DIR%\\a", "b\\a", true));
}

TEST_F(SelfTestTexts, TheTextRecordsOfStrcmpAndStricmp)
{
    Open();
    STR_MVLIB_UNITTEST_CONTEXT* c = context.get();
    EXPECT_EQ(-1, MvLib_UnitTest_strcmp(c, "Abc", "abc"));
    EXPECT_EQ(0, MvLib_UnitTest_stricmp(c, "Abc", "abc"));
    const std::string inAppData = std::string(MV_GetAppDataDir()) + "a.txt";
    EXPECT_EQ(0, MvLib_UnitTest_strcmp(c, "%APPDATA%\\a.txt", inAppData.c_str()));
    // A path compares with case also where other texts do not.
    EXPECT_EQ(-1, MvLib_UnitTest_stricmp(c, "%APPDATA%\\A.txt", inAppData.c_str()));
    const std::vector<std::string> expected = {
        " ", kDash, "[TESTPROC_MvLib_UnitTest_strcmp-test-1]",
        Columns("char *", "strcmp test", "abc", "(result=FAIL, should be=Abc)"), " ", kDash,
        "[TESTPROC_MvLib_UnitTest_stricmp-test-1]", Columns("char *", "stricmp test", "abc", "(result=OK)"),
        " ", kDash, "[TESTPROC_MvLib_UnitTest_strcmp-test-1]",
        Columns("char *", "strcmp test", "%APPDATA%\\a.txt", "(result=OK)"),
        // stricmp writes the texts as they were given
        " ", kDash, "[TESTPROC_MvLib_UnitTest_stricmp-test-1]",
        Columns("char *", "stricmp test", inAppData.c_str(), "(result=FAIL, should be=%APPDATA%\\A.txt)")};
    EXPECT_EQ(expected, Body(Close()));
    const STR_MVLIB_UNITTEST_COUNTER* texts =
        MvLib_UnitTest_GetCounter(c, krunittest::slots::KRIO_Handwritten);
    EXPECT_EQ(4, texts->iAantalCalls);
    EXPECT_EQ(2, texts->iAantalFout);
}
} // namespace
