// The generated test procedures: one of every kind, made by the self-test's generator from
// data/wrapper-kinds.tsv and run against the stand-ins of wrapper_kinds.h, against a golden log; and the
// procedures of functions not built, which must fail.
#include "fixture.h"
#include "wrapper_kinds.h"

#include <kinds/slots.h>
#include <kinds/wrappers.h>
#include <krlib/krlib.h>
#include <krunittest/wrappers.h>

#include <algorithm>
#include <fstream>
#include <functional>

using namespace wrapperkinds;

namespace
{
std::vector<std::string> GoldenLines(const std::string& file)
{
    std::ifstream in(std::string(KRUNITTEST_TEST_DATA) + "/" + file);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

class WrapperKinds : public selftest::LogTest
{
protected:
    NormFnRecord dutch{NORM_EC_NL, DOMEIN_BETON, 0};
    NormFnRecord recommended{NORM_EC_CEN, DOMEIN_BETON, 0};
    NormFnRecord none{0, DOMEIN_BETON, 0};
    SHORT loadsNorm = 0;

    void SetUp() override
    {
        g_calls = Calls{};
        loadsNorm = KRLIB_GetNormFnPointer(DOMEIN_BELASTINGEN)->sNorm;
        Open();
    }
    void TearDown() override { KRLIB_GetNormFnPointer(DOMEIN_BELASTINGEN)->sNorm = loadsNorm; }
    // The counter of a slot the generator named.
    const STR_MVLIB_UNITTEST_COUNTER& Slot(krunittest::CounterSlot slot) const
    {
        return *MvLib_UnitTest_GetCounter(context.get(), slot);
    }
};

// Every kind of procedure in turn; the log between the banner and the summary is the golden one.
TEST_F(WrapperKinds, WriteTheirRecordsAsTheGoldenLog)
{
    // A number result, three times in a row: the headers count 1, 2, 3; the second fails.
    EXPECT_TRUE(TESTPROC_Lengte(context.get(), 3, 4, 5, 0.001));
    EXPECT_FALSE(TESTPROC_Lengte(context.get(), 3, 4, 6, 0.001));
    EXPECT_TRUE(TESTPROC_Lengte(context.get(), 3, 4, 5, 0.001));
    // Several outputs and a status, the record passed on: the wrong q fails, every other check still runs.
    EXPECT_FALSE(TESTPROC_Waarden(context.get(), &dutch, 1.5, 3, JA, 2.0, 1, 0.001));
    EXPECT_EQ(2, g_calls.norm);
    // A text in and out of a buffer whose size is passed without a line.
    EXPECT_TRUE(TESTPROC_Vertaal(context.get(), SOORT_IPE, "IPE", "IPE-4", 48));
    // A text output whose size is an input; the record for the header only.
    EXPECT_TRUE(TESTPROC_Naam(context.get(), &recommended, 30, 21, "C30", 1, 0.001));
    // A 16-bit enumeration result, widened with its sign.
    EXPECT_TRUE(TESTPROC_Soort(context.get(), "HEA", SOORT_ONBEKEND));
    // A BOOL output is compared as stored (2 is not 1); a bool output.
    EXPECT_FALSE(TESTPROC_Vlag(context.get(), JA, TRUE, true));
    // A BOOL result is read as 0 or 1.
    EXPECT_TRUE(TESTPROC_IsJa(context.get(), 5, true));
    // No outputs; the flag reaches the function as 0 or 1.
    EXPECT_TRUE(TESTPROC_Zet(context.get(), 5));
    EXPECT_EQ(1, g_calls.zetAan);
    // Not called: the header and a passed result line.
    EXPECT_TRUE(TESTPROC_Vergeet(context.get()));
    EXPECT_EQ(0, g_calls.vergeet);
    // Rounded in the procedure, half away from zero.
    EXPECT_TRUE(TESTPROC_Afronden(context.get(), 2.345, 2, 2.35, 1e-9));
    EXPECT_TRUE(TESTPROC_Afronden(context.get(), -2.345, 2, -2.35, 1e-9));
    // The load rules' last norm code in the header: the Dutch annex's, then -1 (none).
    KRLIB_GetNormFnPointer(DOMEIN_BELASTINGEN)->sNorm = NORM_EC_NL;
    EXPECT_TRUE(TESTPROC_Last(context.get(), 10, 30, 0.001));
    KRLIB_GetNormFnPointer(DOMEIN_BELASTINGEN)->sNorm = -1;
    EXPECT_TRUE(TESTPROC_Last(context.get(), 10, 30, 0.001));
    // A number in and out: a wall cast in situ keeps the value passed in; a record of code 0.
    EXPECT_TRUE(TESTPROC_Dikte(context.get(), &none, FALSE, 250, 0.001));
    EXPECT_EQ(1, g_calls.dikte);
    // A short result; the low byte of a result; another function called in the tested one's place; a
    // tolerance no check reads; an enumeration in and out, compared with the value passed in.
    EXPECT_TRUE(TESTPROC_Korter(context.get(), -5, -6));
    EXPECT_TRUE(TESTPROC_Laag(context.get(), true));
    EXPECT_TRUE(TESTPROC_Oud(context.get(), 3, 30));
    EXPECT_TRUE(TESTPROC_IsGroot(context.get(), 150, true, -1));
    EXPECT_FALSE(TESTPROC_Draai(context.get(), 1, 2));

    const std::vector<std::string> body = Body(Close());
    const std::vector<std::string> golden = GoldenLines("wrapper-kinds.log");
    ASSERT_FALSE(golden.empty());
    EXPECT_EQ(golden, body);
    EXPECT_EQ(17, context->iAantalGoed);
    EXPECT_EQ(4, context->iAantalFout);
}

// Each procedure counts on the slot named after its function.
TEST_F(WrapperKinds, CountOnTheirOwnSlots)
{
    TESTPROC_Lengte(context.get(), 3, 4, 5, 0.001);
    TESTPROC_Lengte(context.get(), 3, 4, 6, 0.001);
    TESTPROC_Vergeet(context.get());
    TESTPROC_Vlag(context.get(), JA, TRUE, true);
    EXPECT_EQ(2, Slot(slots::Lengte).iAantalCalls);
    EXPECT_EQ(1, Slot(slots::Lengte).iAantalFout);
    EXPECT_EQ(1, Slot(slots::Vergeet).iAantalCalls);
    EXPECT_EQ(0, Slot(slots::Vergeet).iAantalFout);
    EXPECT_EQ(1, Slot(slots::Vlag).iAantalCalls);
    EXPECT_EQ(1, Slot(slots::Vlag).iAantalFout);
    EXPECT_EQ(0, Slot(slots::Waarden).iAantalCalls);
}

// A text buffer that cannot be had: false, no line, nothing counted, the function not called.
TEST_F(WrapperKinds, WithoutTheirBufferLogAndCountNothing)
{
    EXPECT_FALSE(TESTPROC_Naam(context.get(), &recommended, 30, -1, "C30", 1, 0.001));
    EXPECT_FALSE(TESTPROC_Vertaal(context.get(), SOORT_IPE, "IPE", "IPE-4", -5));
    EXPECT_EQ(0, Slot(slots::Naam).iAantalCalls);
    EXPECT_EQ(0, Slot(slots::Vertaal).iAantalCalls);
    EXPECT_EQ(0, context->iAantalGoed + context->iAantalFout);
    EXPECT_TRUE(Body(Close()).empty());
}

// A text passed in is cut to the buffer before the call.
TEST_F(WrapperKinds, CutATextToItsBuffer)
{
    EXPECT_TRUE(TESTPROC_Vertaal(context.get(), SOORT_IPE, "ABCDEFGH", "ABCDE", 6));
    EXPECT_EQ(5u, g_calls.naam);
}

// The self-test's procedures of functions not built fail their verdicts whatever is expected of them.
class NotBuilt : public selftest::LogTest
{
protected:
    void SetUp() override { Open(); }
};

TEST_F(NotBuilt, FailTheirVerdicts)
{
    NormFnRecord dutch{NORM_EC_NL, DOMEIN_BETON, 0};
    STR_MVLIB_UNITTEST_CONTEXT* c = context.get();
    // load rules: two numbers each; concrete rules: two numbers, a record; profile library: a number
    const struct
    {
        const char* function;
        std::function<bool()> run;
    } cases[] = {
        {"NA1_P13_7_2_h2", [&] { return TESTPROC_NA1_P13_7_2_h2(c, 1.3, 1); }},
        {"NA0_Bijlage_A_1_4_3_Eisen_Vert_Verpl",
         [&] { return TESTPROC_NA0_Bijlage_A_1_4_3_Eisen_Vert_Verpl(c, 2, 0.004f, 0.003f, 0.001); }},
        {"EN2_P11_NA_NL_10_9_4_3_h8_k2",
         [&] { return TESTPROC_EN2_P11_NA_NL_10_9_4_3_h8_k2(c, 1, 1, 1, 1); }},
        {"EN2_P12_4_2_4_3_ks_Compression_Class_X",
         [&] { return TESTPROC_EN2_P12_4_2_4_3_ks_Compression_Class_X(c, 200, 0.933, 0.001); }},
        {"EN2_P12_Bijlage_A_2_Bepaal_theta",
         [&] { return TESTPROC_EN2_P12_Bijlage_A_2_Bepaal_theta(c, &dutch, 10, 60, 500, 1); }},
        {"KRPRF_raat_ber_Agemiddeld", [&]
         { return TESTPROC_KRPRF_raat_ber_Agemiddeld(c, 400, 180, 13.5f, 8.6f, 21, 8446, 600, 7592, 0.01); }},
    };
    for (const auto& k : cases)
        EXPECT_FALSE(k.run()) << k.function;
    EXPECT_EQ(0, context->iAantalGoed);
    EXPECT_EQ(6, context->iAantalFout);
}
} // namespace
