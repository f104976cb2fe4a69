// The profile library's suite: its log from the release check on, the beam-type tests left out where the
// database lacks the beam family, the database open after it, and its failures returned.
#include "fixture.h"

#include <krunittest/register.h>
#include <krunittest/suites.h>

#include <folders_fixture.h>
#include <krio/mvtest.h>
#include <krlib/krlib.h>
#include <krprf/database.h>

#include <algorithm>
#include <memory>
#include <string>

namespace
{
class ProfileSuite : public FreshUser
{
protected:
    void SetUp() override
    {
        FreshUser::SetUp();
        selftest::StartAutomaticTestMode();
        selftest::InstallProfileDatabase();
    }
    void TearDown() override
    {
        KRPRF_Closedb();
        MVTEST_ResetPars(KRLIB_GetMorvaTestPars());
        FreshUser::TearDown();
    }

    std::unique_ptr<STR_MVLIB_UNITTEST_CONTEXT> context = std::make_unique<STR_MVLIB_UNITTEST_CONTEXT>();
};

TEST_F(ProfileSuite, RunsEveryTestButTheBeamTypesAndLeavesTheDatabaseOpen)
{
    ASSERT_EQ(0, KRPRF_IsMDBmetSigmabeam());
    const int failed = KRPRF_Unit_Test(context.get());

    const krunittest::SuiteLogContents log =
        krunittest::ReadSuiteLog(c.ReadFile("results/krprf-unittest.log.htm"), "KRPRF", 0);
    ASSERT_TRUE(log.summary);
    ASSERT_GT(log.headers.size(), 2u);
    EXPECT_EQ("[TESTPROC_Rel_Info_KRPRF-test-1]", log.headers[0]);
    // the database closed and opened again with its folders written with placeholders
    EXPECT_EQ("[TESTPROC_KRPRF_Closedb-test-1]", log.headers[1]);
    EXPECT_TRUE(KRPRF_IsOpendb());
    const auto has = [&](const std::string& header)
    { return std::find(log.headers.begin(), log.headers.end(), header) != log.headers.end(); };
    EXPECT_FALSE(has("[TESTPROC_TESTMAIN_KRPRF_ProfielenTest_XS_SigmaBeam-test-1]"));
    for (const char* header :
         {"[TESTPROC_TESTMAIN_KRPRF_ProfielenTest-test-1]", "[TESTPROC_KRPRF_GetType-test-1]",
          "[TESTPROC_KRPRF_nrProfVanNaam-test-128]", "[TESTPROC_KRPRF_MakeProfNameVerlI-test-1]"})
        EXPECT_TRUE(has(header)) << header;
    EXPECT_EQ("[TESTPROC_KRPRF_OpenSection_It-test-2]", log.headers.back());
    // the returned count is the log's, whatever test failed
    EXPECT_EQ(log.failed, failed);
    EXPECT_EQ(failed, context->iTotaalFout);
    EXPECT_EQ(log.passed, context->iTotaalGoed);
}
} // namespace
