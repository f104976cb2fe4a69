// The concrete rules' scenarios on the log core: the norm code picks each block's cases, a block without
// values for the code warns and skips them, a failed case ends nothing; and the suite runs codes 2 and 4
// in their logs and gives the user's norm code back.
#include "fixture.h"

#include "krbet/TEST_EN2_2.h"
#include "krbet/TEST_EN2_4.h"
#include "krbet/TEST_EN2_6.h"
#include "krbet/TEST_EN2_8.h"

#include <krbet/types.h>
#include <krlib/krlib.h>
#include <krlib/morvatest.h>
#include <krlib/msgbox.h>
#include <krunittest/suites.h>

#include <folders_fixture.h>
#include <krio/mvtest.h>

#include <algorithm>
#include <cstdint>
#include <string>

namespace
{
// The concrete record with the library started under a code for the life of a test.
class ConcreteScenario : public selftest::LogTest
{
protected:
    NormFnRecord* Start(SHORT code)
    {
        Init_Beton_Dlls(nullptr, code, norm);
        return norm;
    }
    void TearDown() override { Init_Beton_Dlls(nullptr, kept, norm); }
    static int Records(const std::vector<std::string>& lines, const std::string& function = "")
    {
        return static_cast<int>(std::count_if(lines.begin(), lines.end(),
                                              [&](const std::string& line)
                                              { return line.rfind("[TESTPROC_" + function, 0) == 0; }));
    }
    NormFnRecord* norm = KRLIB_GetNormFnPointer(DOMEIN_BETON);
    SHORT kept = norm->sNorm;
    krlib::MessageBoxRecorder boxes;
};

// The scenarios' half of a concrete log: each record's header and its input lines, which the rules'
// answers do not touch, one line each; and the number of records.
struct ScenarioHalf
{
    size_t records = 0;
    std::string lines;
};

ScenarioHalf ScenarioLines(const std::string& log)
{
    ScenarioHalf half;
    bool input = false;
    for (const std::string& line : selftest::LogLines(log))
    {
        if (line.rfind("[TESTPROC_", 0) == 0)
        {
            ++half.records;
            half.lines += line + '\n';
        }
        else if (line == "[input]" || line == "[output]" || line == "[result]")
            input = line == "[input]";
        else if (input)
            half.lines += line + '\n';
    }
    return half;
}

// FNV-1a, 64 bits: the same on every platform.
std::uint64_t Fingerprint(const std::string& text)
{
    std::uint64_t hash = 14695981039346656037ull;
    for (unsigned char c : text)
        hash = (hash ^ c) * 1099511628211ull;
    return hash;
}

bool UnknownEurocode(const krlib::MessageBoxRecorder::Box& box, const std::string& source)
{
    return box.text.rfind("MV warning: FALSE\nFile " + source + "\nLine ", 0) == 0 &&
           box.text.find("\nDescription Unknown Eurocode NA\n") != std::string::npos &&
           box.caption == "Warning";
}
} // namespace

TEST_F(ConcreteScenario, ABlockWithoutValuesForTheCodeWarnsAndRunsNoneOfItsCases)
{
    Open();
    // The Belgian annex: no partial factors (silent), k_f 0, no pile diameter and no prestress (warned).
    EXPECT_EQ(1, TEST_EN2_2(context.get(), Start(NORM_EC_B)));
    const std::vector<std::string> lines = Close();
    EXPECT_EQ(1, Records(lines));
    EXPECT_EQ(1, Records(lines, "EN2_P11_2_4_2_5_h2_k_f-test-1 (Norm=3)"));
    ASSERT_EQ(2u, boxes.Boxes().size());
    for (const auto& box : boxes.Boxes())
        EXPECT_TRUE(UnknownEurocode(box, "lib/krunittest/src/krbet/TEST_EN2_2.cpp")) << box.text;
    EXPECT_NE(boxes.Boxes()[0].text, boxes.Boxes()[1].text); // each block's own line
}

TEST_F(ConcreteScenario, FallbackValuesRunUnderACodeWithoutDataAndAFailedCaseEndsNothing)
{
    Open();
    // The older code: no Table F.1 and no allowance for deviation, one fallback call each of Table 2.1N
    // and Table 4.5N (whose refusals fail), the seven code-free calls.
    EXPECT_EQ(0, TEST_EN2_4(context.get(), Start(NORM_NEN)));
    const std::vector<std::string> lines = Close();
    EXPECT_EQ(9, Records(lines));
    EXPECT_EQ(1, Records(lines, "EN2_P11_NA_2_4_2_4_tabel_2_1N"));
    EXPECT_EQ(1, Records(lines, "EN2_P11_4_4_1_2_table_4_5_N"));
    EXPECT_EQ(0, Records(lines, "EN_206_1_Tabel_F1_Bepaal_WCF_Cement"));
    EXPECT_EQ(4, Records(lines, "EN2_P11_4_2_h3_milieu_oud2nieuw"));
    EXPECT_EQ(2, context->iAantalFout);
    EXPECT_TRUE(boxes.Boxes().empty());
}

TEST_F(ConcreteScenario, EachCodeRunsItsOwnBranches)
{
    for (SHORT code : {NORM_EC_NL, NORM_EC_CEN})
    {
        Open();
        TEST_EN2_8(context.get(), Start(code));
        const std::vector<std::string> lines = Close();
        EXPECT_EQ(code == NORM_EC_CEN ? 2 : 0, Records(lines, "EN2_P11_8_3_table_8_1N")) << code;
        EXPECT_EQ(2, Records(lines, "EN2_P11_8_4_1_fig_8_1")) << code;
        EXPECT_EQ(code == NORM_EC_CEN ? 66 : 64, Records(lines)) << code;
    }
    // Under a code no block knows the first six blocks run and the last two warn.
    Open();
    TEST_EN2_8(context.get(), Start(5));
    EXPECT_EQ(62, Records(Close()));
    ASSERT_EQ(2u, boxes.Boxes().size());
    EXPECT_TRUE(UnknownEurocode(boxes.Boxes()[1], "lib/krunittest/src/krbet/TEST_EN2_8.cpp"));
}

TEST_F(ConcreteScenario, SectionSixRunsItsFiveScenariosWithPunchingAndNotPartiallyLoadedAreas)
{
    Open();
    TEST_EN2_6(context.get(), Start(NORM_EC_CEN));
    const std::vector<std::string> lines = Close();
    EXPECT_EQ(1, Records(lines, "EN2_P11_6_1_h2_Max_Spanning"));
    EXPECT_EQ(7, Records(lines, "EN2_P11_6_2_2_h1_rho_l"));
    EXPECT_EQ(1, Records(lines, "EN2_P11_6_3_2_h1_u"));
    EXPECT_EQ(27, Records(lines, "EN2_P11_6_4_2_OmtrekEnOppervlakPonsControleDoorsnede"));
    EXPECT_EQ(7, Records(lines, "EN2_P11_6_8_2_t6_2"));
    EXPECT_EQ(0, Records(lines, "EN2_P11_6_7_"));
    EXPECT_TRUE(boxes.Boxes().empty());
}

class ConcreteSuite : public FreshUser
{
protected:
    void SetUp() override
    {
        FreshUser::SetUp();
        selftest::StartAutomaticTestMode();
    }
    void TearDown() override
    {
        MVTEST_ResetPars(KRLIB_GetMorvaTestPars());
        FreshUser::TearDown();
    }
};

TEST_F(ConcreteSuite, RunsCodes2And4InTheirLogsAndGivesTheUsersNormBack)
{
    NormFnRecord* norm = KRLIB_GetNormFnPointer(DOMEIN_BETON);
    const SHORT kept = norm->sNorm;
    Init_Beton_Dlls(nullptr, NORM_NEN, norm);
    auto context = std::make_unique<STR_MVLIB_UNITTEST_CONTEXT>();
    const int failed = KRBET_Unit_Test(context.get());
    EXPECT_EQ(NORM_NEN, norm->sNorm);
    EXPECT_EQ(NORM_NEN, KRLIB_GetNormBeton());
    EXPECT_EQ(1, norm->bTestModus);
    EXPECT_EQ(context->iTotaalFout, failed); // the code 3 start adds nothing
    EXPECT_GT(failed, 0);
    EXPECT_GT(context->iTotaalGoed, 0);
    for (int code : {NORM_EC_NL, NORM_EC_CEN})
    {
        const std::string log = c.ReadFile("results/2bet-unittest-" + std::to_string(code) + ".log.htm");
        EXPECT_NE(std::string::npos, log.find("[TESTPROC_Rel_Info_KRBET-test-1]")) << code;
        EXPECT_NE(std::string::npos, log.find("(Norm=" + std::to_string(code) + ")]")) << code;
        // a function of each scenario the test main runs under both codes
        for (const char* function : {"KRBET_Str2Betonkwaliteit",
                                     "KRBET_Bepaal_SM_Beton",
                                     "EN2_P11_NA_2_4_2_4_tabel_2_1N",
                                     "EN2_P11_3_1_1_fctm",
                                     "EN2_P11_4_4_1_2_table_4_5_N",
                                     "EN2_P11_5_10_2_2_h5",
                                     "EN2_P11_6_2_2_h1_k",
                                     "EN2_P11_6_4_4_h1_k",
                                     "EN2_P11_6_7_h2_kb",
                                     "EN2_P11_7_3_4_kt",
                                     "EN2_P11_8_4_1_lb",
                                     "EN2_P11_9_Max_hoh",
                                     "NA2_P11_11_3_5",
                                     "EN2_P11_12_6_1_h3",
                                     "EN2_P11_Bijlage_B1_Bepaal_alpha",
                                     "EN2_P12_NA_6_1",
                                     "KRBET_Bep_TempGrens_Isotherm_Methode",
                                     "KRBET_BepaalMinimaleWapeningBoorpaal",
                                     "KRBET_BepaalFictieveKenmiddellijnBijBundels",
                                     "EN2_P11_8_9_1_h2_frm_8_14_verschillende_diameters"})
            EXPECT_NE(std::string::npos, log.find("[TESTPROC_" + std::string(function) + "-test-1"))
                << code << " " << function;
    }
    EXPECT_FALSE(c.Exists("results/2bet-unittest-3.log.htm"));
    Init_Beton_Dlls(nullptr, kept, norm);
}

// The scenarios feed the rules the cases they fed when the fingerprints were taken: every record in its
// place with its inputs. A change of a case on purpose takes the fingerprint the failure prints, after the
// logs (build/selftest) have been read against the previous ones line by line.
TEST_F(ConcreteSuite, TheScenariosFeedTheSameCasesInTheSameOrder)
{
    struct Expected
    {
        int code;
        size_t records;
        std::uint64_t fingerprint;
    };
    static constexpr Expected expected[] = {{NORM_EC_NL, 1406, 0x6b11c4323c45c7f4},
                                            {NORM_EC_CEN, 1366, 0x3c7d71733cab2b92}};
    NormFnRecord* norm = KRLIB_GetNormFnPointer(DOMEIN_BETON);
    const SHORT kept = norm->sNorm;
    auto context = std::make_unique<STR_MVLIB_UNITTEST_CONTEXT>();
    KRBET_Unit_Test(context.get());
    for (const Expected& e : expected)
    {
        const ScenarioHalf half =
            ScenarioLines(c.ReadFile("results/2bet-unittest-" + std::to_string(e.code) + ".log.htm"));
        EXPECT_EQ(e.records, half.records) << e.code;
        EXPECT_EQ(e.fingerprint, Fingerprint(half.lines))
            << e.code << ": 0x" << std::hex << Fingerprint(half.lines);
    }
    Init_Beton_Dlls(nullptr, kept, norm);
}
