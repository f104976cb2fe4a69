// The support library: product caption, the boxes and when they show, the hand-over of the theme.
#include <krgen/krgen.h>

#include <kit/bcgcbpro.h>
#include <mfc/afxtesting.h>
#include <win32/msgbox.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
// One entry per box that was answered, so the vector's size counts the boxes that really appeared.
struct Shown
{
    std::string caption;
    std::string text;
};

// Answers the next modal box with the button and records what it showed.
void AnswerNextBox(std::vector<Shown>& shown, int button)
{
    // Set this before the call that opens the box, because that call does not return until the box
    // is answered. The lambda keeps a reference to shown, so the vector must still exist when the
    // box appears.
    afx::test::WhenModal(
        [&shown, button](HWND dialog)
        {
            CWnd* box = CWnd::FromHandle(dialog);
            CString caption;
            box->GetWindowText(caption);
            shown.push_back({caption.GetString(), ""});
            // A WM_COMMAND with the button's id and notification code 0 is what a click sends. It
            // can end the dialog, so the caption is read first.
            box->SendMessage(WM_COMMAND, static_cast<WPARAM>(button), 0);
        });
}

// The Windows boxes (MessageBoxA and the indirect form) that reach the platform's handler.
struct WindowsBoxes
{
    struct Box
    {
        std::string text, caption;
        UINT type;
    };
    static std::vector<Box>& Log()
    {
        // Handler is a plain function without an object, so its log has to be static. It outlives
        // each WindowsBoxes, which is why the constructor clears it.
        static std::vector<Box> log;
        return log;
    }
    static int Handler(HWND, LPCSTR text, LPCSTR caption, UINT type)
    {
        // A std::string may not be built from a null pointer, so null is logged as an empty text.
        Log().push_back({text ? text : "", caption ? caption : "", type});
        return IDOK;
    }
    WindowsBoxes() : previous(win32::SetMessageBoxHandler(&Handler)) { Log().clear(); }
    // Puts back the handler found at construction, so that later tests do not end up in this log.
    ~WindowsBoxes() { win32::SetMessageBoxHandler(previous); }
    win32::MessageBoxHandler previous;
};

TEST(Krgen, ProductNameGetsTheMakerAndLosesVersionAndPlatform)
{
    const struct
    {
        const char* name;
        const char* expected;
    } cases[] = {
        {"Velbarn voor Windows V6", "Morvath Velbarn"},
        {"Morvath Sectora V5", "Morvath Sectora"},
        {"Kolom_V6", "Morvath Kolom"},
        {"Morvath Velbarn", "Morvath Velbarn"},
    };
    for (const auto& c : cases)
    {
        krgen::KRLIB_SetProductName(c.name);
        EXPECT_STREQ(krgen::KRLIB_GetProductName(), c.expected) << c.name;
    }
}

TEST(Krgen, BoxesStaySilentInTheTestModeUntilForcedOrSwitchedOff)
{
    krgen::KRLIB_SetProductName("Velbarn voor Windows V6");
    // Until a program sets the flag, the library counts as in the automatic test mode.
    ASSERT_EQ(KrGen_GetMorvaTestAuto(), -1);
    EXPECT_TRUE(krgen::KRLIB_GetMorvaTestAuto());

    std::vector<Shown> shown;
    AnswerNextBox(shown, IDYES);
    // 0 is no button's id (IDOK is 1), so it means that no box was shown. The IDYES answer stays
    // waiting and serves the forced box below.
    EXPECT_EQ(krgen::MvMessageBoxAfx("not shown", MB_YESNO, 0), 0);
    EXPECT_TRUE(shown.empty());

    EXPECT_EQ(krgen::ForceMessageBoxOnOff(1), 1);
    EXPECT_EQ(krgen::isMessageBoxOn(), 1);
    EXPECT_EQ(krgen::MvMessageBoxAfx("forced", MB_YESNO, 0), IDYES);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].caption, "Morvath Velbarn");

    // Forcing ends before the flag becomes 0, so the next box appears because of the flag alone.
    krgen::ForceMessageBoxOnOff(0);
    KrGen_SetMorvaTestAuto(0);
    EXPECT_FALSE(krgen::KRLIB_GetMorvaTestAuto());
    AnswerNextBox(shown, IDNO);
    EXPECT_EQ(krgen::MvMessageBoxAfx("asked", MB_YESNO, 0), IDNO);
    EXPECT_EQ(shown.size(), 2u);
    KrGen_SetMorvaTestAuto(-1);
}

TEST(Krgen, ABoxWithHelpIsAWindowsBoxWithoutItsIcon)
{
    KrGen_SetMorvaTestAuto(0);
    krgen::KRLIB_SetProductName("Velbarn");
    WindowsBoxes boxes;
    // The help id 77 is what sets this call apart from the boxes above, which pass 0. IDOK comes
    // from Handler.
    EXPECT_EQ(krgen::MvMessageBoxAfx("with help", MB_OKCANCEL | MB_ICONEXCLAMATION, 77), IDOK);
    ASSERT_EQ(WindowsBoxes::Log().size(), 1u);
    EXPECT_EQ(WindowsBoxes::Log()[0].text, "with help");
    EXPECT_EQ(WindowsBoxes::Log()[0].caption, "Morvath Velbarn");
    // MB_OKCANCEL | MB_ICONEXCLAMATION is 0x01 | 0x30 = 0x31; only 0x01 may arrive.
    EXPECT_EQ(WindowsBoxes::Log()[0].type, MB_OKCANCEL);
    KrGen_SetMorvaTestAuto(-1);
}

TEST(Krgen, TheInternalBoxIsTheKitsOnlyWithATextLibrary)
{
    WindowsBoxes boxes;
    KrGen_SetCurrentTxtLib(nullptr);
    EXPECT_EQ(krgen::KRLIB_Intern_BCG_MessageBox(nullptr, "plain", "Caption", MB_OK), IDOK);
    EXPECT_EQ(WindowsBoxes::Log().size(), 1u);

    HINSTANCE library = LoadLibraryA("krvlbte.dll");
    ASSERT_NE(library, nullptr);
    KrGen_SetCurrentTxtLib(library);
    EXPECT_EQ(krgen::KRLIB_GetTxtLib(), library);
    std::vector<Shown> shown;
    AnswerNextBox(shown, IDRETRY);
    // IDRETRY can only come from the waiting answer, as Handler returns IDOK.
    EXPECT_EQ(krgen::KRLIB_Intern_BCG_MessageBox(nullptr, "kit", "Kit caption", MB_RETRYCANCEL), IDRETRY);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].caption, "Kit caption");
    // Still the one entry of the plain box: the kit's box did not pass through the Windows
    // handler.
    EXPECT_EQ(WindowsBoxes::Log().size(), 1u);
    KrGen_SetCurrentTxtLib(nullptr);
}

TEST(Krgen, TheLibrarysApplicationObjectTakesTheTheme)
{
    // The library's application object exists from its load (no other is made in this test).
    auto* app = dynamic_cast<CBCGPWinApp*>(AfxGetApp());
    ASSERT_NE(app, nullptr);
    KRGEN_SetBcgStyle(nullptr, 22);
    EXPECT_EQ(app->GetVisualTheme(), 22);
    // A second, different value shows that the theme follows the call and was not 22 already.
    KRGEN_SetBcgStyle(nullptr, 31);
    EXPECT_EQ(app->GetVisualTheme(), 31);
    EXPECT_EQ(KrGen_MSVS_CheckVersie(), 17);
    EXPECT_FLOAT_EQ(KrGen_RelInfo(), 1.20f);
}
} // namespace
