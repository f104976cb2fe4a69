// The register of expected failures: reading the logs and the register, and holding one against the other
// both ways.
#include "fixture.h"

#include <krunittest/register.h>
#include <krunittest/unittest.h>

#include <folders_fixture.h>
#include <krio/mvtest.h>
#include <win32/paths.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <utility>

namespace
{
using krunittest::FailedCheck;
using krunittest::SuiteLogContents;

// A log written by the log core: two records of one function (the second fails), one with two failed
// outputs, and one whose only failed line is its closing line.
class RegisterTest : public selftest::LogTest
{
protected:
    SuiteLogContents WriteAndRead()
    {
        Open("2bet-unittest-2.log.htm");
        selftest::TESTPROC_BepaalLijnLengte(context.get(), 0, 0, 3, 4, 5.0, 0.001);
        selftest::TESTPROC_BepaalLijnLengte(context.get(), 0, 0, 3, 4, 6.0, 0.001);
        selftest::TESTPROC_MakeName(context.get(), "IPE", 200, 4, "IPE-200", 1);
        MvLib_UnitTest_BeginTest(context.get(), "Direct", NORM_EC_NL);
        MvLib_UnitTest_WriteLine(context.get(), "[output]");
        MvLib_UnitTest_LogTestResult(context.get(), false);
        MvLib_UnitTest_CountResult(context.get(), 0, nullptr);
        MvLib_UnitTest_CloseLog(context.get(), &flag);
        return krunittest::ReadSuiteLog(drive.ReadFile("logs/2bet-unittest-2.log.htm"), "KRBET", NORM_EC_NL);
    }
    static FailedCheck Row(const char* header, const char* variable,
                           const char* reason = "not built: stand-in")
    {
        return FailedCheck{"KRBET", 2, header, variable, reason, 1};
    }
};

std::vector<std::string> Keys(const std::vector<FailedCheck>& checks)
{
    std::vector<std::string> keys;
    for (const FailedCheck& c : checks)
        keys.push_back(c.suite + " " + std::to_string(c.norm) + " " + c.header + " " + c.variable);
    return keys;
}

TEST_F(RegisterTest, ALogGivesItsFailedChecksRecordsAndCounts)
{
    const SuiteLogContents log = WriteAndRead();
    EXPECT_TRUE(log.summary);
    EXPECT_EQ(1, log.passed);
    EXPECT_EQ(3, log.failed);
    // A failed record's closing line stands for it only when nothing else of it failed.
    EXPECT_EQ((std::vector<std::string>{"KRBET 2 [TESTPROC_BepaalLijnLengte-test-2] test_rcode",
                                        "KRBET 2 [TESTPROC_MakeName-test-1 (Norm=2)] var_name",
                                        "KRBET 2 [TESTPROC_MakeName-test-1 (Norm=2)] test_rcode",
                                        "KRBET 2 [TESTPROC_Direct-test-1 (Norm=2)] bTestResult"}),
              Keys(log.failures));
    EXPECT_EQ(4u, log.headers.size());
    EXPECT_NE(log.passedChecks.end(), std::find(log.passedChecks.begin(), log.passedChecks.end(),
                                                "[TESTPROC_BepaalLijnLengte-test-1]\ttest_rcode"));
    EXPECT_EQ("EN2_P11_NA_9_2_2_h8",
              krunittest::HeaderFunction("[TESTPROC_EN2_P11_NA_9_2_2_h8-test-3 (Norm=4)]"));
    EXPECT_EQ("", krunittest::HeaderFunction("[input]"));
    // A log cut off before its summary says so.
    EXPECT_FALSE(krunittest::ReadSuiteLog("[TESTPROC_A-test-1]\r\n", "KRBET", NORM_EC_NL).summary);
}

TEST_F(RegisterTest, EveryFailureMustBeListedAndEveryListedOneMustFail)
{
    const SuiteLogContents log = WriteAndRead();
    const FailedCheck lengthFails = Row("[TESTPROC_BepaalLijnLengte-test-2]", "test_rcode");
    const FailedCheck nameFails = Row("[TESTPROC_MakeName-test-1 (Norm=2)]", "var_name");
    const FailedCheck statusFails = Row("[TESTPROC_MakeName-test-1 (Norm=2)]", "test_rcode");
    const FailedCheck directFails = Row("[TESTPROC_Direct-test-1 (Norm=2)]", "bTestResult");
    const std::vector<FailedCheck> all = {lengthFails, nameFails, statusFails, directFails};

    krunittest::RegisterCheck check = krunittest::CompareWithRegister({log}, all);
    EXPECT_TRUE(check.Passed()) << krunittest::DescribeCheck(check);
    EXPECT_EQ(4, check.run);
    EXPECT_EQ(3, check.failed);
    EXPECT_EQ(4, check.matched);

    struct Case
    {
        const char* what;
        std::vector<FailedCheck> rows;
        std::string error; // the start of the one error; empty: none
        size_t notRunYet;
    };
    std::vector<FailedCheck> withoutName = {lengthFails, statusFails, directFails};
    std::vector<FailedCheck> twice = all;
    twice.push_back(nameFails);
    std::vector<FailedCheck> passing = all;
    passing.push_back(Row("[TESTPROC_BepaalLijnLengte-test-1]", "test_rcode"));
    std::vector<FailedCheck> gone = all;
    gone.push_back(Row("[TESTPROC_BepaalLijnLengte-test-3]", "test_rcode"));
    std::vector<FailedCheck> otherNorm = all;
    otherNorm.push_back(
        FailedCheck{"KRBET", 4, "[TESTPROC_BepaalLijnLengte-test-2]", "test_rcode", "EN 1", 9});
    std::vector<FailedCheck> notRun = all;
    notRun.push_back(Row("[TESTPROC_EN2_P11_6_4_3_h3_T_6_1-test-1 (Norm=2)]", "test_rcode"));
    const Case cases[] = {
        {"a failure not listed", withoutName, "fails and is not in the register", 0},
        {"a row listed twice", twice, "listed twice", 0},
        {"a listed check that passes", passing, "passes now", 0},
        {"a listed record that is gone although its function ran", gone, "is not in its log", 0},
        {"a row of a log that did not run", otherNorm, "", 1},
        {"a row of a function that has not run yet", notRun, "", 1},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        check = krunittest::CompareWithRegister({log}, c.rows);
        if (c.error.empty())
            EXPECT_TRUE(check.Passed()) << krunittest::DescribeCheck(check);
        else
        {
            ASSERT_EQ(1u, check.errors.size()) << krunittest::DescribeCheck(check);
            EXPECT_EQ(0u, check.errors[0].find(c.error)) << check.errors[0];
        }
        EXPECT_EQ(c.notRunYet, check.notRunYet.size());
    }
}

// Two scenarios can number a function's records alike: each record keeps its own row, so a row of the
// first does not excuse a new failure of the second.
TEST(RegisterRows, ARepeatedHeaderNamesItsRecordByOccurrence)
{
    const std::string text =
        "[TESTPROC_A-test-1]\r\n" + selftest::Columns("float", "test_rcode", "1.0", "(result=OK)") +
        "\r\n[TESTPROC_A-test-1]\r\n" +
        selftest::Columns("float", "test_rcode", "2.0", "(result=FAIL, should be= 1.0)") + "\r\n";
    const SuiteLogContents log = krunittest::ReadSuiteLog(text, "KRBET", NORM_EC_NL);
    EXPECT_EQ(std::vector<std::string>{"KRBET 2 [TESTPROC_A-test-1] #2 test_rcode"}, Keys(log.failures));
    const auto row = [](const char* header)
    { return FailedCheck{"KRBET", 2, header, "test_rcode", "EN 1992-1-1 6.2", 1}; };
    EXPECT_TRUE(krunittest::CompareWithRegister({log}, {row("[TESTPROC_A-test-1] #2")}).Passed());
    const krunittest::RegisterCheck first =
        krunittest::CompareWithRegister({log}, {row("[TESTPROC_A-test-1]")});
    ASSERT_EQ(2u, first.errors.size()) << krunittest::DescribeCheck(first);
    EXPECT_EQ(0u, first.errors[0].find("fails and is not in the register")) << first.errors[0];
    EXPECT_EQ(0u, first.errors[1].find("passes now")) << first.errors[1];
}

TEST(RegisterRows, EveryRowNeedsItsColumnsAndAReason)
{
    const std::string text =
        "# suite\tnorm\theader\tvariable\treason\n"
        "\n"
        "KRBET\t4\t[TESTPROC_A-test-1 (Norm=4)]\ttest_rcode\tEN 1992-1-1 9.2.2(8): 0.75 d\n"
        "KRBET\t2\t[TESTPROC_B-test-1 (Norm=2)]\ttest_x\trefused input: no area to divide by\r\n"
        "KRBEL\t0\t[TESTPROC_C-test-2]\tbTestResult\tnot built: no public table\n"
        "KRBET\t4\t[TESTPROC_D-test-1]\ttest_rcode\tfails\n"
        "KRBET\t4\t[TESTPROC_E-test-1]\ttest_rcode\tnot built:\n"
        "KRBET\tfour\t[TESTPROC_F-test-1]\ttest_rcode\tEN 1992-1-1 6.2\n"
        "KRBET\t4\t[TESTPROC_G-test-1]\ttest_rcode\n"
        "KRBET\t4\t[input]\ttest_rcode\tEN 1992-1-1 6.2\n"
        "KRIO\t0\t[TESTPROC_H-test-1]\ttest_rcode\tLinux: no drive letters\n"
        "KRBET\t4\t[TESTPROC_I-test-1]\ttest_rcode\tLinux: no drive letters\n"
        "KRUTL\t0\t[TESTPROC_J-test-1]\ttest_rcode\tLinux: \n";
    std::vector<std::string> errors;
    const std::vector<FailedCheck> rows = krunittest::ReadRegister(text, errors);
    ASSERT_EQ(4u, rows.size());
    EXPECT_EQ("KRIO", rows[3].suite);
    EXPECT_EQ("Linux: no drive letters", rows[3].reason);
    EXPECT_EQ("KRBEL", rows[2].suite);
    EXPECT_EQ(0, rows[2].norm);
    EXPECT_EQ("bTestResult", rows[2].variable);
    EXPECT_EQ("refused input: no area to divide by", rows[1].reason);
    EXPECT_EQ(5, rows[2].line);
    ASSERT_EQ(7u, errors.size());
    EXPECT_EQ("register line 6: the reason 'fails' is none of 'EN <clause>: ...', 'refused input: ...', "
              "'not built: ...', 'model: ...', 'rounding: ...', 'Linux: ...'",
              errors[0]);
    EXPECT_EQ(0u, errors[1].find("register line 7: the reason"));
    EXPECT_EQ("register line 8: the norm code 'four' is no number", errors[2]);
    EXPECT_EQ("register line 9: not the five columns suite, norm, header, variable, reason", errors[3]);
    EXPECT_EQ(0u, errors[4].find("register line 10: '[input]' is no test record header"));
    // A Linux reason stands only in the suites of the program's own libraries, and says what.
    EXPECT_EQ("register line 12: a Linux reason stands only in the suites of the program's own libraries, "
              "not in KRBET",
              errors[5]);
    EXPECT_EQ(0u, errors[6].find("register line 13: the reason 'Linux:'"));
}

// A log of records, each "header:variable=result" with result ok or fail, and its summary.
SuiteLogContents
LogOf(const std::vector<std::pair<std::string, std::vector<std::pair<std::string, bool>>>>& records,
      const char* suite = "KRBET", int norm = NORM_EC_NL)
{
    std::string text;
    int passed = 0, failed = 0;
    for (const auto& [header, checks] : records)
    {
        text += header + "\r\n";
        bool ok = true;
        for (const auto& [variable, pass] : checks)
        {
            text += selftest::Columns("double", variable.c_str(), "1.0",
                                      pass ? "(result=OK)" : "(result=FAIL, should be= 2.0)") +
                    "\r\n";
            ok = ok && pass;
        }
        (ok ? passed : failed)++;
    }
    text += "Aantal GOED doorlopen testen: " + std::to_string(passed) +
            "\r\nAantal FOUT doorlopen testen: " + std::to_string(failed) + "\r\n";
    return krunittest::ReadSuiteLog(text, suite, norm);
}

// Cases inserted before failing ones renumber their records: the rows follow their records in order and
// keep their reasons; a row whose check passes now goes, a function that did not run keeps its rows, a new
// failure is named for a row by hand. A run that changed nothing leaves the text as it is.
TEST(RegisterRows, AnUpdateReKeysTheRowsAfterCasesWereInserted)
{
    // the register groups its rows by reason, not in the order of the log
    const std::string before = "# the register\n"
                               "KRBET\t2\t[TESTPROC_A-test-2]\tx\trefused input: second\n"
                               "KRBET\t2\t[TESTPROC_A-test-2]\ty\trefused input: second\n"
                               "KRBET\t2\t[TESTPROC_A-test-1]\tx\tEN 1992-1-1 6.2: first\n"
                               "# a function that does not run here\n"
                               "KRBET\t2\t[TESTPROC_B-test-1]\tx\tnot built: stand-in\n"
                               "KRBET\t2\t[TESTPROC_C-test-1]\tz\tmodel: Bredt gives 5, the case 6\n";
    const auto fail = [](const char* v) { return std::pair<std::string, bool>{v, false}; };
    const auto pass = [](const char* v) { return std::pair<std::string, bool>{v, true}; };
    const SuiteLogContents inserted = LogOf({{"[TESTPROC_A-test-1]", {pass("x")}},
                                             {"[TESTPROC_A-test-2]", {fail("x")}},
                                             {"[TESTPROC_A-test-3]", {pass("x"), pass("y")}},
                                             {"[TESTPROC_A-test-4]", {pass("x"), fail("y")}},
                                             {"[TESTPROC_A-test-5]", {fail("w")}},
                                             {"[TESTPROC_C-test-1]", {pass("z")}}});
    const krunittest::RegisterUpdate u = krunittest::UpdateRegister({inserted}, before);
    // a record that fails in fewer of its variables keeps the rows of those
    EXPECT_EQ("# the register\n"
              "KRBET\t2\t[TESTPROC_A-test-4]\ty\trefused input: second\n"
              "KRBET\t2\t[TESTPROC_A-test-2]\tx\tEN 1992-1-1 6.2: first\n"
              "# a function that does not run here\n"
              "KRBET\t2\t[TESTPROC_B-test-1]\tx\tnot built: stand-in\n",
              u.text);
    EXPECT_EQ(2, u.rekeyed);
    EXPECT_EQ((std::vector<std::string>{"KRBET 2 [TESTPROC_A-test-2] x (refused input: second)",
                                        "KRBET 2 [TESTPROC_C-test-1] z (model: Bredt gives 5, the case 6)"}),
              u.dropped);
    EXPECT_EQ(std::vector<std::string>{"KRBET 2 [TESTPROC_A-test-5] w"}, u.missing);
    std::vector<std::string> errors;
    const krunittest::RegisterCheck check =
        krunittest::CompareWithRegister({inserted}, krunittest::ReadRegister(u.text, errors));
    EXPECT_TRUE(errors.empty());
    ASSERT_EQ(1u, check.errors.size()) << krunittest::DescribeCheck(check);
    EXPECT_EQ(0u, check.errors[0].find("fails and is not in the register")) << check.errors[0];

    // the same run again: nothing moves
    const krunittest::RegisterUpdate again = krunittest::UpdateRegister({inserted}, u.text);
    EXPECT_EQ(u.text, again.text);
    EXPECT_EQ(0, again.rekeyed);
    EXPECT_TRUE(again.dropped.empty());
}

// The totals per log and the register's rows of each log by the kind of their reason.
TEST(RegisterRows, TheCheckCountsEachLogAndItsRowsByKind)
{
    const auto fail = [](const char* v) { return std::pair<std::string, bool>{v, false}; };
    const auto pass = [](const char* v) { return std::pair<std::string, bool>{v, true}; };
    const SuiteLogContents two =
        LogOf({{"[TESTPROC_A-test-1]", {fail("x"), fail("y")}}, {"[TESTPROC_A-test-2]", {pass("x")}}});
    const SuiteLogContents four = LogOf({{"[TESTPROC_A-test-1]", {fail("x")}}}, "KRBET", 4);
    std::vector<std::string> errors;
    const std::vector<FailedCheck> rows =
        krunittest::ReadRegister("KRBET\t2\t[TESTPROC_A-test-1]\tx\tmodel: Roark's formula gives 3\n"
                                 "KRBET\t2\t[TESTPROC_A-test-1]\ty\tEN 1992-1-1 6.2: the clause\n"
                                 "KRBET\t4\t[TESTPROC_A-test-1]\tx\tnot built: no table\n",
                                 errors);
    ASSERT_TRUE(errors.empty()) << errors[0];
    const krunittest::RegisterCheck check = krunittest::CompareWithRegister({two, four}, rows);
    EXPECT_TRUE(check.Passed()) << krunittest::DescribeCheck(check);
    ASSERT_EQ(2u, check.tallies.size());
    EXPECT_EQ(2, check.tallies[0].run);
    EXPECT_EQ(1, check.tallies[0].failed);
    EXPECT_EQ((std::map<std::string, int>{{"EN", 1}, {"model", 1}}), check.tallies[0].rowsByKind);
    EXPECT_EQ((std::map<std::string, int>{{"model", 1}}), check.tallies[0].verdictsByKind);
    EXPECT_EQ((std::map<std::string, int>{{"not built", 1}}), check.tallies[1].rowsByKind);
    EXPECT_NE(std::string::npos,
              krunittest::DescribeCheck(check).find(
                  "  KRBET 2: 2 run, 1 passed, 1 failed, model 1; rows 2, EN 1, model 1\n"));
    EXPECT_EQ("refused input", krunittest::ReasonKind("refused input: x"));
    EXPECT_EQ("rounding", krunittest::ReasonKind("rounding: 1.1475, which the clause writes 1.15"));
    EXPECT_EQ("", krunittest::ReasonKind("modelled: x"));
}

class RegisterOfARun : public FreshUser
{
protected:
    void SetUp() override
    {
        FreshUser::SetUp();
        selftest::InstallProfileDatabase();
        KRLIB_SetMVUserLevel(4);
        selftest::StartAutomaticTestMode();
        ASSERT_TRUE(KRUTL_LibCheck_Create(&table));
    }
    void TearDown() override
    {
        KRUTL_LibCheck_Free(&table);
        MVTEST_ResetPars(KRLIB_GetMorvaTestPars());
        FreshUser::TearDown();
    }
    structMvCheckDllEnLib table{};
};

TEST_F(RegisterOfARun, TheProgramsSuitesWriteEveryLogAndTheReportsTheRegisterIsHeldTo)
{
    // An in-house developer, whose source folder "%SRC_DIR%\" names, as the program's self-test runs.
    Set("KRVLB_SRC_DIR", c.Native("src"));
    const int failed = KRAPP_Unit_Test_Main("KRVLB", nullptr, TRUE, 0, &table);
    std::ifstream in(KRUNITTEST_REGISTER_FILE);
    const std::string registerText{std::istreambuf_iterator<char>(in), {}};
    const std::string folder = c.Native("results");
    krunittest::RegisterCheck check = krunittest::CheckAgainstRegister(folder, registerText, "KRVLB");
    EXPECT_TRUE(check.Passed()) << krunittest::DescribeCheck(check);
    EXPECT_EQ(failed, check.failed);

    // A log that is missing, or that counts otherwise than the run's summary, fails the check.
    const std::string totals = "counts " + std::to_string(check.passed) + " passed and " +
                               std::to_string(check.failed) + " failed, the suite logs ";
    std::filesystem::remove(folder + "/krlib-unittest.log.htm");
    std::string log = c.ReadFile("results/1bel-unittest-4.log.htm");
    const std::string label = "GOED doorlopen testen:";
    const size_t at = log.find(label) + label.size();
    char raised[16];
    std::snprintf(raised, sizeof raised, "%5d", std::stoi(log.substr(at, 5)) + 3);
    log.replace(at, 5, raised);
    c.WriteFile("results/1bel-unittest-4.log.htm", log);
    check = krunittest::CheckAgainstRegister(folder, registerText, "KRVLB");
    ASSERT_EQ(2u, check.errors.size()) << krunittest::DescribeCheck(check);
    EXPECT_EQ("the suite log krlib-unittest.log.htm is missing", check.errors[0]);
    EXPECT_EQ(0u, check.errors[1].find("the report unittest_KRVLB.log.htm " + totals));
    // No run at all.
    EXPECT_EQ("the report unittest_KRVLB.log.htm is missing: the self-test did not run",
              krunittest::CheckAgainstRegister(c.Native("nothing"), "", "KRVLB").errors.back());
}
} // namespace
