// The keyboard in a dialog as a user sees it: the focus mark of buttons reached by a key, Tab past
// read-only fields, the selection shown only in the field that has the focus, radio buttons that only an
// arrow's focus reaches.
#include <pictures.h>
#include <templates.h>

#include <gtest/gtest.h>
#include <mfc/afxtesting.h>

#include <fstream>
#include <iterator>
#include <string>

using namespace uitest;
namespace test = afx::test;

namespace
{
enum
{
    IDC_FIRST = 10,
    IDC_READONLY = 11,
    IDC_LAST = 12,
    IDC_RADIO1 = 20,
    IDC_RADIO2 = 21,
    IDC_PLAIN1 = 22,
    IDC_PLAIN2 = 23,
    IDC_BUTTON = 30,
};

win32::DialogTemplate KeyboardTemplate()
{
    return Dialog(
        200, 130,
        {Item(WC_EDIT, IDC_FIRST, "first", kEdit, 10, 5, 80, 12),
         Item(WC_EDIT, IDC_READONLY, "read only", kEdit | ES_READONLY, 10, 20, 80, 12),
         Item(WC_EDIT, IDC_LAST, "last", kEdit, 10, 35, 80, 12),
         Item(WC_BUTTON, IDC_RADIO1, "Auto one", BS_AUTORADIOBUTTON | WS_GROUP | WS_TABSTOP, 10, 55, 80, 10),
         Item(WC_BUTTON, IDC_RADIO2, "Auto two", BS_AUTORADIOBUTTON, 100, 55, 80, 10),
         Item(WC_BUTTON, IDC_PLAIN1, "Plain one", BS_RADIOBUTTON | WS_GROUP | WS_TABSTOP, 10, 75, 80, 10),
         Item(WC_BUTTON, IDC_PLAIN2, "Plain two", BS_RADIOBUTTON, 100, 75, 80, 10),
         Item(WC_BUTTON, IDC_BUTTON, "Push", kPush | WS_GROUP, 10, 100, 60, 14)});
}

// The dialog, its clicks counted per control.
class KeyboardDialog : public CDialog
{
public:
    int clicks[64] = {};
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override
    {
        if (HIWORD(wParam) == BN_CLICKED && LOWORD(wParam) < 64)
            ++clicks[LOWORD(wParam)];
        return CDialog::OnCommand(wParam, lParam);
    }
};

// The picture of a control as the screen shows it, as bytes.
std::string Picture(HWND control, const char* name)
{
    const std::string file = testkit::PicturePath(name);
    EXPECT_TRUE(test::SavePng(control, file.c_str()));
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

struct Shown
{
    Shown()
    {
        EXPECT_TRUE(dlg.CreateIndirect(KeyboardTemplate()));
        dlg.ShowWindow(SW_SHOW);
        test::ProcessEvents();
    }
    ~Shown() { dlg.DestroyWindow(); }
    HWND Item(int id) const { return ::GetDlgItem(dlg.m_hWnd, id); }
    KeyboardDialog dlg;
};
} // namespace

// A radio button and a push button that Tab reaches show that they have the focus.
TEST(Keyboard, ButtonsReachedByTabShowTheirFocus)
{
    Shown d;
    const std::string radio = Picture(d.Item(IDC_RADIO1), "keyboard_radio.png");
    const std::string button = Picture(d.Item(IDC_BUTTON), "keyboard_button.png");
    ::SetFocus(d.Item(IDC_LAST));
    test::PressKey(VK_TAB);
    ASSERT_EQ(::GetFocus(), d.Item(IDC_RADIO1));
    EXPECT_TRUE(Picture(d.Item(IDC_RADIO1), "keyboard_radio_focus.png") != radio);
    test::PressKey(VK_TAB);
    test::PressKey(VK_TAB);
    ASSERT_EQ(::GetFocus(), d.Item(IDC_BUTTON));
    EXPECT_TRUE(Picture(d.Item(IDC_BUTTON), "keyboard_button_focus.png") != button);
}

// Tab and Shift+Tab go past a read-only field, also one made read-only later, and stop at it again once
// it can be edited.
TEST(Keyboard, TabGoesPastReadOnlyFields)
{
    Shown d;
    ::SetFocus(d.Item(IDC_FIRST));
    test::PressKey(VK_TAB);
    EXPECT_EQ(::GetFocus(), d.Item(IDC_LAST));
    test::PressKey(VK_TAB, test::Shift);
    EXPECT_EQ(::GetFocus(), d.Item(IDC_FIRST));

    ::SendMessageA(d.Item(IDC_READONLY), EM_SETREADONLY, FALSE, 0);
    test::PressKey(VK_TAB);
    EXPECT_EQ(::GetFocus(), d.Item(IDC_READONLY));
    ::SendMessageA(d.Item(IDC_LAST), EM_SETREADONLY, TRUE, 0);
    test::PressKey(VK_TAB);
    EXPECT_EQ(::GetFocus(), d.Item(IDC_RADIO1)) << "the field made read-only is passed";
}

// Of two fields only the one with the focus shows its selection: a field left keeps its selection (it
// comes back with the focus) without showing it, also when its text is selected while it has no focus.
TEST(Keyboard, OnlyTheFieldWithTheFocusShowsItsSelection)
{
    Shown d;
    HWND first = d.Item(IDC_FIRST);
    ::SetFocus(d.Item(IDC_LAST));
    const std::string plain = Picture(first, "keyboard_edit.png");
    ::SetFocus(first);
    ::SendMessageA(first, EM_SETSEL, 0, -1);
    const std::string selected = Picture(first, "keyboard_edit_selected.png");
    EXPECT_TRUE(selected != plain);

    test::PressKey(VK_TAB);
    ASSERT_EQ(::GetFocus(), d.Item(IDC_LAST));
    EXPECT_TRUE(Picture(first, "keyboard_edit_left.png") == plain);
    // A field's own handler selects its text after it lost the focus.
    ::SendMessageA(first, EM_SETSEL, 0, -1);
    EXPECT_TRUE(Picture(first, "keyboard_edit_selected_unfocused.png") == plain);
    DWORD start = 9, end = 9;
    ::SendMessageA(first, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    EXPECT_EQ(start, 0u);
    EXPECT_EQ(end, 5u);

    ::SetFocus(first);
    test::ProcessEvents();
    EXPECT_TRUE(Picture(first, "keyboard_edit_back.png") == selected) << "the selection shows again";
}

// An arrow key moves the focus to a plain radio button without choosing it (its dialog decides on a
// click or Space); in a group of automatic ones it chooses the button, as before.
TEST(Keyboard, AnArrowOnlyMovesTheFocusToAPlainRadioButton)
{
    Shown d;
    ::CheckDlgButton(d.dlg.m_hWnd, IDC_PLAIN1, BST_CHECKED);
    ::SetFocus(d.Item(IDC_PLAIN1));
    test::PressKey(VK_RIGHT);
    EXPECT_EQ(::GetFocus(), d.Item(IDC_PLAIN2));
    EXPECT_EQ(d.dlg.clicks[IDC_PLAIN2], 0);
    EXPECT_EQ(::IsDlgButtonChecked(d.dlg.m_hWnd, IDC_PLAIN1), 1u);
    test::PressKey(VK_SPACE);
    EXPECT_EQ(d.dlg.clicks[IDC_PLAIN2], 1) << "Space asks";
    EXPECT_EQ(::IsDlgButtonChecked(d.dlg.m_hWnd, IDC_PLAIN2), 0u) << "the dialog checks it, not the key";

    ::SetFocus(d.Item(IDC_RADIO1));
    test::PressKey(VK_RIGHT);
    EXPECT_EQ(d.dlg.clicks[IDC_RADIO2], 1);
    EXPECT_EQ(::IsDlgButtonChecked(d.dlg.m_hWnd, IDC_RADIO2), 1u);
}
