// Command strings from the text library and the check-mark images of the class library.
#include <gtest/gtest.h>
#include <krlib/krlib.h>
#include <mvmfc/MvMfcState.h>
#include <mvmfc/MvResString.h>
#include <string>
#include <vector>

namespace
{
// A string block of the program file (ids 16..31) with the given texts from id 16 on.
class CommandStrings : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_previousLibrary = KRLIB_GetTxtLib();
        KRLIB_SetTxtLib(nullptr);
        const std::vector<std::string> texts = {"Open\nOpen file", "Open\n", "Open", "",
                                                "\nTip only",      "a\nb\nc"};
        for (int i = 0; i < 16; ++i)
        {
            std::string t = i < static_cast<int>(texts.size()) ? texts[i] : "";
            std::uint16_t n = static_cast<std::uint16_t>(t.size());
            m_block.append(reinterpret_cast<const char*>(&n), 2);
            m_block += t;
        }
        win32::RegisterResource(nullptr, RT_STRING, MAKEINTRESOURCE(2), m_block.data(),
                                static_cast<DWORD>(m_block.size()));
    }
    void TearDown() override
    {
        win32::UnregisterResources(nullptr);
        MvSetToolTipHook(nullptr);
        KRLIB_SetTxtLib(m_previousLibrary);
    }
    std::string m_block;
    HINSTANCE m_previousLibrary = nullptr;
};

const char* NoToolTipInfo(UINT)
{
    return "No Tooltipinfo";
}

TEST_F(CommandStrings, PromptAndToolTipParts)
{
    const std::tuple<UINT, const char*, const char*> cases[] = {
        {16, "Open", "Open file"}, {17, "Open", "Open"}, {18, "", ""},
        {20, "", "Tip only"},      {21, "a", "b\nc"},
    };
    for (auto [id, prompt, tip] : cases)
    {
        EXPECT_STREQ(MvGetResStringPrompt(id), prompt) << id;
        EXPECT_STREQ(MvGetResStringPart(id), tip) << id;
    }
}

TEST_F(CommandStrings, NoStringFallsBackOnTheToolTip)
{
    EXPECT_EQ(GetToolTipText(19), nullptr);
    EXPECT_STREQ(MvGetResStringPrompt(19), "");
    EXPECT_STREQ(MvGetResStringPart(4711), "");
    MvSetToolTipHook(NoToolTipInfo);
    EXPECT_STREQ(GetToolTipText(4711), "No Tooltipinfo");
    EXPECT_STREQ(MvGetResStringPrompt(19), "No Tooltipinfo");
    EXPECT_STREQ(MvGetResStringPart(4711), "No Tooltipinfo");
    EXPECT_STREQ(MvGetResStringPrompt(16), "Open"); // a string wins over the hook
}

TEST_F(CommandStrings, FromTheBoundTextLibrary)
{
    HMODULE library = LoadLibraryA("krvlbte.dll");
    ASSERT_NE(library, nullptr);
    KRLIB_SetTxtLib(library);
    EXPECT_STREQ(MvGetResStringPrompt(32930), "List with modifications relative to previous version");
    EXPECT_STREQ(MvGetResStringPart(32930), "Modifications list");
    EXPECT_STREQ(MvGetResStringPrompt(16), ""); // the program file's strings are not the library's
    KRLIB_SetTxtLib(nullptr);
    FreeLibrary(library);
}
} // namespace

namespace
{
TEST(MvMfcState, CheckImagesFromTheCurrentResourceModule)
{
    HMODULE library = LoadLibraryA("krvlbte.dll");
    ASSERT_NE(library, nullptr);
    HINSTANCE previous = KRLIB_GetTxtLib();
    KRLIB_SetTxtLib(library);
    _AFX_MVMFCSRC_STATE* state = AfxGetMvMfcSrcState();
    EXPECT_EQ(state, AfxGetMvMfcSrcState());
    const win32::BitmapData& check = state->GetCheckBitmap();
    EXPECT_EQ(check.width, 54);
    EXPECT_EQ(check.height, 9);
    ASSERT_EQ(check.pixels.size(), 54u * 9u);
    EXPECT_EQ(state->GetCheckCellWidth(), 9);
    EXPECT_EQ(state->GetCheckCellHeight(), 9);
    // Kept for the life of the process, whatever module is current later.
    KRLIB_SetTxtLib(previous);
    EXPECT_EQ(&state->GetCheckBitmap(), &check);
    EXPECT_EQ(state->GetCheckBitmap().width, 54);
}
} // namespace
