// The yield-stress check of the reinforcement page: the Annex C limits under the Eurocode norms, with the
// boxes of the English text library.
#include <gtest/gtest.h>
#include <krbet/materials.h>
#include <krlib/krlib.h>
#include <krlib/msgbox.h>
#include <vlbdoc/YieldStrength.h>
#include <win32/win32.h>

#include <cstdio>

TEST(YieldStrength, LimitsOfAnnexCUnderTheEurocodeNorms)
{
    HMODULE library = LoadLibraryA("krvlbte.dll");
    ASSERT_NE(library, nullptr);
    HINSTANCE previous = KRLIB_GetTxtLib();
    KRLIB_SetTxtLib(library);
    double upper = 0, lowest = 0, annexLower = 0;
    EN2_P11_Bijlage_C_C1_GrenzenBetonstaal(&upper, &lowest, &annexLower);
    struct Case
    {
        short norm;
        UINT value;
        int result;
        const char* caption; // null: no box
        UINT type;
    };
    const UINT below = static_cast<UINT>(lowest) - 1, between = static_cast<UINT>(annexLower) - 1;
    const Case cases[] = {
        {NORM_EC_NL, 500, 0, nullptr, 0},
        {NORM_EC_CEN, static_cast<UINT>(upper), 0, nullptr, 0},
        {NORM_EC_NL, static_cast<UINT>(annexLower), 0, nullptr, 0},
        {NORM_EC_NL, static_cast<UINT>(lowest), 0, "Information", MB_ICONINFORMATION},
        {NORM_EC_CEN, between, 0, "Information", MB_ICONINFORMATION},
        {NORM_EC_NL, below, static_cast<int>(lowest), "Error", MB_ICONEXCLAMATION},
        {NORM_EC_CEN, static_cast<UINT>(upper) + 1, static_cast<int>(upper), "Error", MB_ICONEXCLAMATION},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << "norm " << c.norm << " value " << c.value);
        krlib::MessageBoxRecorder recorder;
        EXPECT_EQ(CheckYieldStrength(nullptr, c.norm, c.value), c.result);
        ASSERT_EQ(recorder.Boxes().size(), c.caption ? 1u : 0u);
        if (c.caption)
        {
            EXPECT_EQ(recorder.Boxes()[0].caption, c.caption);
            EXPECT_EQ(recorder.Boxes()[0].type, c.type);
        }
    }
    krlib::MessageBoxRecorder recorder;
    CheckYieldStrength(nullptr, NORM_EC_NL, 700);
    char expected[200];
    std::snprintf(expected, sizeof expected,
                  "Entered characteristic yield stress is bigger than the maximum value of %1.0f N/mm\xB2.\n",
                  upper);
    ASSERT_EQ(recorder.Boxes().size(), 1u);
    EXPECT_EQ(recorder.Boxes()[0].text, expected);
    KRLIB_SetTxtLib(previous);
}
