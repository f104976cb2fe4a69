// The load rules' suite: its logs per norm code, the user's norm given back, and the scenarios' blocks
// under a code they have no cases for.
#include "fixture.h"

#include <krunittest/krbel_scenarios.h>
#include <krunittest/register.h>
#include <krunittest/suites.h>

#include <folders_fixture.h>
#include <krbel/krbel.h>
#include <krio/mvtest.h>
#include <krlib/krlib.h>
#include <krlib/msgbox.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>

namespace
{
class LoadRulesSuite : public FreshUser
{
protected:
    void SetUp() override
    {
        FreshUser::SetUp();
        selftest::StartAutomaticTestMode();
    }
    void TearDown() override
    {
        Desel_Last_Dlls(loads);
        loads->bTestModus = 0;
        MVTEST_ResetPars(KRLIB_GetMorvaTestPars());
        FreshUser::TearDown();
    }
    // The log of a code, or an empty one.
    krunittest::SuiteLogContents Log(int norm)
    {
        const std::string text = c.ReadFile("results/1bel-unittest-" + std::to_string(norm) + ".log.htm");
        return krunittest::ReadSuiteLog(text, "KRBEL", norm);
    }

    NormFnRecord* loads = KRLIB_GetNormFnPointer(DOMEIN_BELASTINGEN);
    std::unique_ptr<STR_MVLIB_UNITTEST_CONTEXT> context = std::make_unique<STR_MVLIB_UNITTEST_CONTEXT>();
};

// Codes 2 and 4 each leave a log that opens with the release check of the library; code 3 starts the
// library and leaves nothing; the failures of both logs are returned once.
TEST_F(LoadRulesSuite, RunsCodesTwoAndFourAndGivesTheUsersNormBack)
{
    for (SHORT user : std::initializer_list<SHORT>{NORM_NEN, 0})
    {
        SCOPED_TRACE(user);
        Desel_Last_Dlls(loads);
        Init_Last_Dlls(nullptr, user, loads); // no start for 0
        loads->bTestModus = 0;
        context = std::make_unique<STR_MVLIB_UNITTEST_CONTEXT>();
        const int failed = KRBEL_Unit_Test(context.get());

        EXPECT_EQ(user, KRLIB_GetNormLast());
        EXPECT_EQ(1, loads->bTestModus);
        EXPECT_FALSE(std::filesystem::exists(c.Native("results/1bel-unittest-3.log.htm")));
        int logged = 0, passed = 0;
        for (int norm : {NORM_EC_NL, NORM_EC_CEN})
        {
            const krunittest::SuiteLogContents log = Log(norm);
            ASSERT_TRUE(log.summary) << norm;
            ASSERT_FALSE(log.headers.empty());
            EXPECT_EQ("[TESTPROC_KRBEL_Check_EN2006-test-1]", log.headers.front());
            // each log holds its own code's records
            EXPECT_NE(log.headers.end(), std::find(log.headers.begin(), log.headers.end(),
                                                   "[TESTPROC_KRBEL_SneeuwPlatEnEenzijdig-test-1 (Norm=" +
                                                       std::to_string(norm) + ")]"));
            logged += log.failed;
            passed += log.passed;
        }
        EXPECT_GT(failed, 0); // the functions that are not built
        EXPECT_EQ(logged, failed);
        EXPECT_EQ(passed, context->iTotaalGoed);
        EXPECT_EQ(failed, context->iTotaalFout);
    }
}

// Under a code a block has no cases for, the block warns ("Unknown Eurocode NA", one box each where its
// form asks for one) and runs none of its cases; code-free cases and other blocks still run.
TEST_F(LoadRulesSuite, BlocksWithoutCasesForTheCodeWarnAndRunNothing)
{
    struct Case
    {
        const char* name;
        bool (*scenario)(STR_MVLIB_UNITTEST_CONTEXT*, NormFnRecord*);
        SHORT norm;
        size_t warnings;
        size_t records;
    };
    KRLIB_SetMorvaTestAuto(FALSE); // the warnings are shown as boxes
    const Case cases[] = {
        // release, the crack-width block (it knows code 0), load-case categories and fire curves
        {"TEST_KRBEL", &TEST_KRBEL, 0, 7, 1 + 12 + 16 + 13},
        {"TEST_KRBEL", &TEST_KRBEL, 5, 8, 1 + 16 + 13},
        {"TEST_EN0", &TEST_EN0, 0, 0, 2},         // reference period, horizontal limits with the fallback
        {"TEST_EN0", &TEST_EN0, NORM_EC_B, 0, 3}, // and xi
        {"TEST_EN1_P13", &TEST_EN1_P13, 0, 5, 19},
        {"TEST_EN1_P13", &TEST_EN1_P13, NORM_NEN, 1, 1 + 1 + 10 + 6 + 19},
        {"TEST_EN1_P13_cw_max", &TEST_EN1_P13_cw_max, NORM_NEN, 1, 0},
        {"TEST_EN1_P13_WaterAccumulatie", &TEST_EN1_P13_WaterAccumulatie, 0, 4, 0},
        {"TEST_EN1_P13_WaterAccumulatie", &TEST_EN1_P13_WaterAccumulatie, NORM_EC_B, 0, 1},
        {"TEST_EN1_P14", &TEST_EN1_P14, 0, 1, 2},
        {"TEST_EN1_P14", &TEST_EN1_P14, NORM_NEN, 0, 2},
    };
    for (const Case& k : cases)
    {
        SCOPED_TRACE(std::string(k.name) + " under code " + std::to_string(k.norm));
        if (krlib::IsKnownNorm(k.norm))
            Init_Last_Dlls(nullptr, k.norm, loads);
        else
        {
            Desel_Last_Dlls(loads);
            loads->sNorm = k.norm;
        }
        context = std::make_unique<STR_MVLIB_UNITTEST_CONTEXT>();
        krlib::MessageBoxRecorder boxes;
        MvLib_UnitTest_OpenLog(context.get(), "C:\\logs\\frame.log.htm", &loads->bTestModus);
        const bool verdict = k.scenario(context.get(), loads);
        MvLib_UnitTest_CloseLog(context.get(), &loads->bTestModus);

        ASSERT_EQ(k.warnings, boxes.Boxes().size());
        for (const auto& box : boxes.Boxes())
            EXPECT_NE(std::string::npos, box.text.find("Description Unknown Eurocode NA")) << box.text;
        const krunittest::SuiteLogContents log =
            krunittest::ReadSuiteLog(c.ReadFile("logs/frame.log.htm"), "KRBEL", k.norm);
        EXPECT_EQ(k.records, log.headers.size());
        EXPECT_EQ(k.records, static_cast<size_t>(log.passed + log.failed));
        EXPECT_EQ(log.failed == 0, verdict);
    }
}
} // namespace
