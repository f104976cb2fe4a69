// The self-test run with suites of the tests' own, and its three reports.
#include "fixture.h"

#include <krunittest/unittest.h>

#include <folders_fixture.h>
#include <krio/folders.h>
#include <krio/krio.h>
#include <krio/mvtest.h>
#include <krlib/msgbox.h>
#include <krprf/database.h>
#include <win32/paths.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>

namespace
{
using selftest::LogLines;

// A suite of the tests: one log, two records of one function (one fails) and one of another.
int FixtureSuite(STR_MVLIB_UNITTEST_CONTEXT* context)
{
    char path[260] = {};
    MvLib_UnitTest_GetLogPath("fixture-unittest-%d.log.htm", NORM_EC_CEN, path, sizeof path);
    int flag = 0;
    MvLib_UnitTest_OpenLog(context, path, &flag);
    selftest::TESTPROC_BepaalLijnLengte(context, 0, 0, 3, 4, 5.0, 0.001);
    selftest::TESTPROC_BepaalLijnLengte(context, 0, 0, 3, 4, 6.0, 0.001);
    selftest::TESTPROC_MakeName(context, "HEA", 100, 10, "HEA-100", 1);
    MvLib_UnitTest_CloseLog(context, &flag);
    return MvLib_UnitTest_NonNegative(context->iAantalFout);
}

class SelfTestRun : public FreshUser
{
protected:
    void SetUp() override
    {
        FreshUser::SetUp();
        KRLIB_SetMVUserLevel(4);
        selftest::StartAutomaticTestMode();
        krunittest::SetSuitesForTest({{"FIXTURE", &FixtureSuite}});
        ASSERT_TRUE(KRUTL_LibCheck_Create(&table));
    }
    void TearDown() override
    {
        krunittest::SetSuitesForTest({});
        KRUTL_LibCheck_Free(&table);
        MVTEST_ResetPars(KRLIB_GetMorvaTestPars());
        KRPRF_Closedb();
        FreshUser::TearDown();
    }
    int Run() { return KRAPP_Unit_Test_Main("KRVLB", nullptr, TRUE, 0, &table); }
    std::vector<std::string> Report(const std::string& name)
    {
        return LogLines(c.ReadFile("results/" + name));
    }

    structMvCheckDllEnLib table{};
    krlib::MessageBoxRecorder boxes;
};

const std::vector<std::string> kHead = {"<html>",  "<head>", "<title>", "</title>",
                                        "</head>", "<body>", "<pre>"};
const std::vector<std::string> kTail = {"</pre>", "</body>", "</html>"};

std::vector<std::string> Framed(std::vector<std::string> body)
{
    body.insert(body.begin(), kHead.begin(), kHead.end());
    body.insert(body.end(), kTail.begin(), kTail.end());
    return body;
}

// The lines from the one that equals first up to and including the count that follow it.
std::vector<std::string> Section(const std::vector<std::string>& lines, const std::string& first,
                                 size_t count)
{
    const auto at = std::find(lines.begin(), lines.end(), first);
    if (at == lines.end() || static_cast<size_t>(lines.end() - at) < count)
        return {};
    return std::vector<std::string>(at, at + static_cast<std::ptrdiff_t>(count));
}

TEST_F(SelfTestRun, RunsOnlyForDevelopersAndWhenTheTestFolderAsksForIt)
{
    KRLIB_SetMVUserLevel(3);
    EXPECT_EQ(-1, Run());
    KRLIB_SetMVUserLevel(4);
    std::snprintf(KRLIB_GetMorvaTestPars()->szTestPath, 260, "C:\\mv-vlb\\projects\\");
    EXPECT_EQ(-1, Run());
    EXPECT_FALSE(c.Exists("results"));
}

TEST_F(SelfTestRun, TheSummaryLogCountsTheRunsVerdicts)
{
    ForceMessageBoxOnOff(1);
    EXPECT_EQ(1, Run());
    EXPECT_TRUE(c.Exists("results/fixture-unittest-4.log.htm"));
    const std::string dash(61, '-');
    EXPECT_EQ(Framed({dash, "UNIT TESTING pakket KRVLB - bibliotheken", dash, dash, "OK    =     2",
                      "FAIL  =     1 ???? ", dash, "", "****** Conclusie: FOUT = FAIL ******"}),
              Report("unittest_KRVLB.log.htm"));
    // The flags are as before the run.
    EXPECT_TRUE(KRLIB_GetMorvaTestAuto());
    EXPECT_FALSE(KRLIB_GetMorvaTestUnit());
    EXPECT_EQ(1, isMessageBoxOn());
    ForceMessageBoxOnOff(0);
    // The run is stored for the schedule; the automatic mode shows no box.
    EXPECT_EQ(1, MV_SettingGetInt("UnitTesting_KRVLB", "LastRunErrorCount", -1, MV_GetMorvaTestIni()));
    EXPECT_TRUE(boxes.Boxes().empty());

    // A run without failures concludes GOED.
    krunittest::SetSuitesForTest({{"EMPTY", nullptr}});
    EXPECT_EQ(0, Run());
    EXPECT_EQ(Framed({dash, "UNIT TESTING pakket KRVLB - bibliotheken", dash, dash, "OK    =     0", dash, "",
                      "Conclusie: GOED "}),
              Report("unittest_KRVLB.log.htm"));
}

TEST_F(SelfTestRun, TheDetailPageCountsAFailedCallOnce)
{
    ASSERT_EQ(1, Run());
    const std::vector<std::string> lines = Report("unittest_KRVLB_details.res.htm");
    const std::string dash(59, '-');
    // The utility library: function 56 ran twice (once failing), the others not.
    const std::vector<std::string> ran = Section(lines, "Overzicht KRUTL-functies MET UNIT-tests", 5);
    EXPECT_EQ((std::vector<std::string>{"Overzicht KRUTL-functies MET UNIT-tests", dash,
                                        "   1 -   56    2 BepaalLijnLengte", dash,
                                        "Aantal calls = 1  Gem. per functie = 2.00 "}),
              ran);
    const std::vector<std::string> notRan = Section(lines, "Overzicht KRUTL-functies ZONDER UNIT-tests", 5);
    EXPECT_EQ(
        (std::vector<std::string>{"Overzicht KRUTL-functies ZONDER UNIT-tests", dash, "   1 -    0    0 ",
                                  "   2 -    1    0 Rel_Info_UTL", "   3 -    2    0 Init_of_Exit_KRUTL"}),
        notRan);
    // Number 0 of the section library is its hand-written procedures'.
    EXPECT_EQ(
        (std::vector<std::string>{"Overzicht KRFRMLIB-functies MET UNIT-tests", dash, "   1 -    0    1 ",
                                  dash, "Aantal calls = 1  Gem. per functie = 1.00 "}),
        Section(lines, "Overzicht KRFRMLIB-functies MET UNIT-tests", 5));
    // A library without runs lists no function as run; libraries without a name table are left out.
    EXPECT_EQ((std::vector<std::string>{"Overzicht KRDLGDLL-functies MET UNIT-tests", dash, dash,
                                        "Aantal calls = 0  "}),
              Section(lines, "Overzicht KRDLGDLL-functies MET UNIT-tests", 4));
    EXPECT_TRUE(Section(lines, "Overzicht KRVOX-functies MET UNIT-tests", 1).empty());
    EXPECT_EQ(2, table.pEntries[1].piAantalCalls[56]);
}

TEST_F(SelfTestRun, TheResultPageGivesTheCoverageOfTheLibrariesThatRan)
{
    ASSERT_EQ(1, Run());
    const std::vector<std::string> lines = Report("unittest_KRVLB.res.htm");
    const std::string dash(67, '-');
    // Utility library: 1 of 57 functions ran, 34 without a procedure; it has a failed verdict.
    EXPECT_EQ(
        (std::vector<std::string>{
            "Bibliotheek          TOTAAL       WEL      NIET     TOTAAL WEL+NIET", dash,
            " 0  KRUTL                91         1        56       1.1%    1.8%      1 FAIL(S) !!", dash}),
        Section(lines, "Bibliotheek          TOTAAL       WEL      NIET     TOTAAL WEL+NIET", 4));
    EXPECT_EQ("LET OP: FAILURES! Niet inchecken svp!", lines[lines.size() - 4]);
    EXPECT_EQ(" 0     KRPRF            253       140       113      55.3%",
              Section(lines, "Bibliotheek          TOTAAL       WEL      NIET       PERC", 3)[2]);
}

TEST(SelfTestReports, CoverageRowsAndTotalsOfASmallTable)
{
    testkit::TempDrive drive{'C'};
    auto context = std::make_unique<STR_MVLIB_UNITTEST_CONTEXT>();
    structMvCheckDllEnLib table{};
    table.pEntries = static_cast<structMvCheckDllEnLib_SingleEntry*>(
        KRLIB_calloc("structMvCheckDllEnLib_SingleEntry *", 30, sizeof(structMvCheckDllEnLib_SingleEntry),
                     __FILE__, __LINE__));
    ASSERT_TRUE(KRUTL_LibCheck_AddEntry(&table, 0, "KRUTL    ", 1, 4, 6));
    ASSERT_TRUE(KRUTL_LibCheck_AddEntry(&table, 2, "KRBET    ", 17, 10, 0));
    ASSERT_TRUE(KRUTL_LibCheck_AddEntry(&table, 0, "KRIO     ", 3, 2, 1));
    table.pEntries[1].piAantalCalls[1] = 3; // utility: 2 of 4 ran
    table.pEntries[1].piAantalCalls[4] = 1;
    table.pEntries[17].piAantalCalls[0] = 5; // concrete: only number 0 (not a generated procedure)
    context->aTellers[1][4].iAantalFout = 2;
    context->aTellers[1][2].iAantalFout = -1; // a negative count adds nothing
    HANDLE file = MV_OpenFile("C:\\coverage.txt", nullptr, 0x1000 | 2);
    KRAPP_Unit_Test_WriteCoverageSummary(file, context.get(), &table);
    KRAPP_Unit_Test_WriteGeneratedOverview(file, &table);
    MV_CloseFile(file);
    const std::string d67(67, '-'), d59(59, '-');
    const std::vector<std::string> expected = {
        "", "", d67, "Samenvatting percentages code met actieve unit testing testset",
        std::string(54, ' ') + "PERC. t.o.v. ",
        "Bibliotheek          TOTAAL       WEL      NIET     TOTAAL WEL+NIET", d67,
        " 0  KRUTL                10         2         2      20.0%   50.0%      2 FAIL(S) !!", d67,
        // totals: 7 without, 2 tested, 2 + 10 + 2 not tested
        "Totalen                  23         2        14       8.7%   12.5%", d67, "", "", d59,
        "Overzicht automatisch gegenereerde unit test functies", d59,
        "Bibliotheek          TOTAAL       WEL      NIET       PERC", d59,
        " 0     KRPRF              0         0         0       0.0%",
        " 0     KRUTL             10         4         6      40.0%",
        " 0  KRFRMLIB              0         0         0       0.0%",
        " 0     KRVOX              0         0         0       0.0%",
        " 0      KRIO              3         2         1      66.7%",
        " 0     MDESK              0         0         0       0.0%",
        " 0     MDKAV              0         0         0       0.0%",
        " 0     MVMFC              0         0         0       0.0%",
        " 0     KRLIB              0         0         0       0.0%",
        " 1     KRBEL              0         0         0       0.0%",
        " 1     KRNUF              0         0         0       0.0%",
        " 2     KRBET             10        10         0     100.0%",
        " 2  KRBET_UI              0         0         0       0.0%",
        " 2  KRDLGDLL              0         0         0       0.0%",
        " 3     KRMAJ              0         0         0       0.0%",
        " 3  KRFRMMAJ              0         0         0       0.0%",
        " 4     KRQES              0         0         0       0.0%",
        " 5    KRHOUT              0         0         0       0.0%",
        " 6     KRBAZ              0         0         0       0.0%",
        " 7     KRLUN              0         0         0       0.0%",
        " 7  KRLUN_UI              0         0         0       0.0%", d59,
        "Totalen                  23        16         7      69.6%"};
    EXPECT_EQ(expected, LogLines(drive.ReadFile("coverage.txt")));
    EXPECT_EQ(2, table.pEntries[1].iAantalGetest);
    EXPECT_EQ(2, table.pEntries[1].iAantalNietGetest);
    EXPECT_EQ(0, table.pEntries[17].iAantalGetest);
    EXPECT_EQ(10, table.pEntries[17].iAantalNietGetest);
    KRUTL_LibCheck_Free(&table);
}

TEST(SelfTestReports, PercentagesAndTheTablesCounts)
{
    EXPECT_STREQ("          253       140       113      55.3%",
                 KRAPP_Unit_Test_FormatPercentages(1, 0, 140, 113));
    EXPECT_STREQ("            0         0         0       0.0%",
                 KRAPP_Unit_Test_FormatPercentages(1, 0, 0, 0));
    EXPECT_STREQ(" 55.3%", KRAPP_Unit_Test_FormatPercentages(0, 7, 140, 113));
    EXPECT_STREQ("  0.0%", KRAPP_Unit_Test_FormatPercentages(0, 7, 0, 0)); // no share of nothing
    structMvCheckDllEnLib table{};
    EXPECT_EQ(0, KRAPP_Unit_Test_GetTotaalAantalMet(nullptr));
    EXPECT_EQ(0, KRAPP_Unit_Test_GetTotaalAantalMet(&table));
    ASSERT_TRUE(KRUTL_LibCheck_Create(&table));
    EXPECT_EQ(140, KRAPP_Unit_Test_GetAantalMet(&table, 0));
    EXPECT_EQ(361, KRAPP_Unit_Test_GetAantalZonder(&table, 17));
    EXPECT_EQ(0, KRAPP_Unit_Test_GetAantalMet(&table, 30));
    EXPECT_EQ(0, KRAPP_Unit_Test_GetAantalZonder(&table, -1));
    EXPECT_EQ(2209, KRAPP_Unit_Test_GetTotaalAantalMet(&table));
    EXPECT_EQ(1404, KRAPP_Unit_Test_GetTotaalAantalZonder(&table));
    KRUTL_LibCheck_Free(&table);
}

TEST(SelfTestReports, TheFunctionNameTables)
{
    struct Case
    {
        int index, number;
        const char* name; // null: none
    };
    const Case cases[] = {
        {0, 0, ""},
        {0, 1, "Rel_Info_KRPRF"},
        {0, 139, "KRPRF_StaalBetonBuis_I"},
        {0, 140, ""}, // empty although a procedure counts on it
        {0, 141, nullptr},
        {1, 56, "BepaalLijnLengte"},
        {2, 4, "KRFRMLIB_BepaalVormTypeMogelijkheden"},
        {3, 10, "MV_Remove_AllWmfFiles"},
        {12, 5, "fRound"},
        {13, 58, "KRLIB_FreeVerklarendeWoordenlijstItems"},
        {15, 194, "NEN6702_Art_8_7_1_3_RegenIntensiteit"},
        {17, 1, "Rel_Info_KRBET"},
        {17, 356, "NEN6720_6_1_beton_oud2nieuw"},
        {18, 2, "KRBET_UI_Pons_IsKolomKopAanwezig"},
        {19, 1, "KRDLGDLL_MSVS_CheckVersie"},
        {19, -1, nullptr},
        {4, 1, nullptr}, // KRVOX has no table
        {30, 0, nullptr},
    };
    for (const Case& c : cases)
    {
        const char* name = KRAPP_Unit_Test_GetFunctionName(c.index, c.number);
        if (c.name == nullptr)
            EXPECT_EQ(nullptr, name) << c.index << " " << c.number;
        else
            EXPECT_STREQ(c.name, name) << c.index << " " << c.number;
    }
    int rows = 0;
    for (int index = 0; index < 30; ++index)
        for (int n = 1; KRAPP_Unit_Test_GetFunctionName(index, n) != nullptr; ++n)
            ++rows;
    EXPECT_EQ(827, rows);
}
} // namespace

namespace
{
// A suite that opens or closes the profile database and then throws.
int OpenProfilesAndThrow(STR_MVLIB_UNITTEST_CONTEXT*)
{
    char folder[260] = {}, name[260] = {};
    GetProfBiblDir(KRLIB_GetMorvaTestPars(), 23, folder, name);
    KRPRF_Opendb(folder, name, 23);
    throw std::runtime_error("suite failed");
}

int CloseProfilesAndThrow(STR_MVLIB_UNITTEST_CONTEXT*)
{
    KRPRF_Closedb();
    throw std::runtime_error("suite failed");
}
} // namespace

TEST_F(SelfTestRun, ASuiteThatThrowsLeavesTheFlagsAndTheProfileDatabaseAsTheyWere)
{
    // The user's profile library, where the run opens the database again.
    char folder[260] = {}, name[260] = {};
    GetProfBiblDir(KRLIB_GetMorvaTestPars(), 23, folder, name);
    ASSERT_NE('\0', folder[0]);
    std::filesystem::create_directories(win32::NativePath(folder));
    std::ofstream(win32::NativePath(std::string(folder) + "\\" + name)) << "KRPRF profile database";

    struct Case
    {
        bool openBefore;
        int (*suite)(STR_MVLIB_UNITTEST_CONTEXT*);
    };
    for (const Case& c : {Case{false, &OpenProfilesAndThrow}, Case{true, &CloseProfilesAndThrow}})
    {
        SCOPED_TRACE(c.openBefore ? "open before" : "closed before");
        if (c.openBefore)
            ASSERT_EQ(0, KRPRF_Opendb(folder, name, 23));
        else
            KRPRF_Closedb();
        krunittest::SetSuitesForTest({{"THROWS", c.suite}});
        ForceMessageBoxOnOff(1);
        EXPECT_THROW(Run(), std::runtime_error);
        EXPECT_EQ(c.openBefore, KRPRF_IsOpendb() != FALSE);
        EXPECT_TRUE(KRLIB_GetMorvaTestAuto());
        EXPECT_FALSE(KRLIB_GetMorvaTestUnit());
        EXPECT_EQ(1, isMessageBoxOn());
        ForceMessageBoxOnOff(0);
    }
    // The same for a run outside the automatic mode (due by its schedule).
    KRLIB_SetMorvaTestAuto(FALSE);
    krunittest::SetSuitesForTest({{"THROWS", &OpenProfilesAndThrow}});
    KRPRF_Closedb();
    EXPECT_THROW(KRAPP_Unit_Test_Main("KRVLB", nullptr, FALSE, 0, &table), std::runtime_error);
    EXPECT_FALSE(KRLIB_GetMorvaTestAuto());
    EXPECT_FALSE(KRPRF_IsOpendb());
}

TEST_F(SelfTestRun, ALogOrReportThatAFullDiskCutsShortIsSaidWithItsReason)
{
    // On a full disk the logs and reports were cut or left empty without a word in the automatic mode.
    static std::string said;
    said.clear();
    auto previous = krlib::SetUnshownMessageSink([](const char* text, const char*, UINT)
                                                 { said += std::string(text) + "\n"; });
    {
        testkit::FileSizeLimit full(600);
        EXPECT_EQ(1, Run());
    }
    krlib::SetUnshownMessageSink(previous);
    for (const char* file :
         {"fixture-unittest-4.log.htm", "unittest_KRVLB_details.res.htm", "unittest_KRVLB.res.htm"})
        EXPECT_NE(said.find(std::string(file) + ". (There is not enough space on the disk.)"),
                  std::string::npos)
            << said;
}
