// The general page by the keyboard: the norm's radio buttons ask before converting only when chosen, and
// Tab goes past the read-only dimensions.
#include "shell_fixture.h"

#include <krlib/msgbox.h>
#include <win32/paths.h>

namespace
{
using namespace shelltest;

constexpr int kPart = 31782;
constexpr int kDimensions = 31785;
constexpr int kDate = 31786;
constexpr int kNormNL = 31789;
constexpr int kNormCEN = 31790;

// An arrow on the norm moves the focus to the other norm without choosing it: no "Standard conversion"
// question. Space chooses it and asks; Cancel keeps the norm and its mark.
TEST(GeneralPageKeys, AnArrowOnTheNormAsksNothingSpaceAsks)
{
    ASSERT_TRUE(TheApp().OpenProjectFile(win32::InsidePath(Example("beam-300x500.vlb")).c_str()));
    Command(32780);
    CAlgemeen& page = Document()->algemeen;
    ASSERT_EQ(Document()->GetNorm(), NORM_EC_NL);
    page.GetDlgItem(kNormNL)->SetFocus();
    afx::test::ProcessEvents();
    krlib::MessageBoxRecorder boxes;
    afx::test::PressKey(VK_RIGHT);
    afx::test::ProcessEvents();
    EXPECT_TRUE(boxes.Boxes().empty()) << boxes.Boxes()[0].text;
    EXPECT_EQ(::GetFocus(), page.GetDlgItem(kNormCEN)->m_hWnd);
    EXPECT_EQ(Document()->GetNorm(), NORM_EC_NL);
    EXPECT_EQ(page.IsDlgButtonChecked(kNormNL), 1u);
    EXPECT_EQ(page.IsDlgButtonChecked(kNormCEN), 0u);

    boxes.Answer(IDCANCEL);
    afx::test::PressKey(VK_SPACE);
    afx::test::ProcessEvents();
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    EXPECT_EQ(boxes.Boxes()[0].caption, "Standard conversion");
    EXPECT_EQ(Document()->GetNorm(), NORM_EC_NL);
    EXPECT_EQ(page.IsDlgButtonChecked(kNormNL), 1u);
    EXPECT_EQ(page.IsDlgButtonChecked(kNormCEN), 0u);
    EXPECT_FALSE(Document()->IsModified());
}

TEST(GeneralPageKeys, TabGoesPastTheReadOnlyDimensions)
{
    ASSERT_TRUE(TheApp().OpenProjectFile(win32::InsidePath(Example("beam-300x500.vlb")).c_str()));
    Command(32780);
    CAlgemeen& page = Document()->algemeen;
    ASSERT_TRUE(page.GetDlgItem(kDimensions)->GetStyle() & ES_READONLY);
    page.GetDlgItem(kPart)->SetFocus();
    afx::test::ProcessEvents();
    afx::test::PressKey(VK_TAB);
    EXPECT_EQ(::GetFocus(), page.GetDlgItem(kDate)->m_hWnd);
    afx::test::PressKey(VK_TAB, afx::test::Shift);
    EXPECT_EQ(::GetFocus(), page.GetDlgItem(kPart)->m_hWnd);
}
} // namespace
