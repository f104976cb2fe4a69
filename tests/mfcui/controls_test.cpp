// Controls: their state without a window, taken over by a subclass and kept after the window is gone;
// typing through WM_CHAR; list, combo and check list boxes.
#include <templates.h>

#include <gtest/gtest.h>
#include <mfc/afxtesting.h>
#include <mfc/afxwinclass.h>

using namespace uitest;
namespace test = afx::test;

// Checks that a control object carries its own state: text, selection, lines and checks work
// before a window exists, are taken over from the template's window when DDX_Control attaches the
// member, and remain after DestroyWindow. The later tests drive real dialogs with simulated keys
// and clicks from afx::test and read the result through the control's members. Small dialog
// classes supply the exchange and the message maps, and a counting record type shows when the
// check list box frees what it holds for its lines.
TEST(ControlState, EditWorksWithoutAWindow)
{
    CEdit e;
    e.SetWindowText("abcd");
    EXPECT_FALSE(e.GetModify());
    e.SetSel(1, 3);
    int s = 0, t = 0;
    e.GetSel(s, t);
    EXPECT_EQ(s, 1);
    EXPECT_EQ(t, 3);
    // The selection runs from 1 up to but not including 3, so bc is replaced.
    e.ReplaceSel("X");
    CString text;
    e.GetWindowText(text);
    EXPECT_EQ(text, "aXd");
    // An end of -1 means the end of the text, which is now three characters long.
    e.SetSel(0, -1);
    e.GetSel(s, t);
    EXPECT_EQ(t, 3);
    e.SetSel(-1, 0);
    e.GetSel(s, t);
    EXPECT_EQ(s, t) << "start -1 removes the selection";
    e.SetModify();
    EXPECT_TRUE(e.GetModify());
    e.SetWindowText("new");
    EXPECT_FALSE(e.GetModify()) << "writing the text clears the modified flag";
}

// The edits and the rest of the layer (the table's copy) hold one clipboard.
TEST(ControlState, EditCopiesAndPastesThroughTheLayersClipboard)
{
    CEdit e;
    e.SetWindowText("beam 300");
    e.SetSel(5, 8);
    e.Copy();
    EXPECT_EQ(afx::GetClipboardText(), "300");
    // Copy left the selection in place, so Cut takes the same three characters.
    e.Cut();
    EXPECT_EQ(afx::GetClipboardText(), "300");
    afx::SetClipboardText("column 2\r\nsecond line");
    e.SetSel(0, -1);
    e.Paste();
    CString text;
    e.GetWindowText(text);
    EXPECT_EQ(text, "column 2") << "a paste takes the first line";

    e.SetWindowText("secret");
    // The style is added after the text is set, so Copy has to look at the style when it is
    // called. The clipboard then still holds the two lines put there before.
    e.ModifyStyle(0, ES_PASSWORD);
    e.SetSel(0, -1);
    e.Copy();
    EXPECT_EQ(afx::GetClipboardText(), "column 2\r\nsecond line") << "a password is not copied";
}

TEST(ControlState, ListsAndCombosWorkWithoutAWindow)
{
    CListBox list;
    // The sort style must be set before the lines are added, as it decides where AddString inserts
    // them.
    list.ModifyStyle(0, LBS_SORT);
    // AddString returns the place the line was sorted into, so the data is set by that index and
    // not by the order of adding. The result is Apple, fig, pear.
    for (const char* s : {"pear", "Apple", "fig"})
        list.SetItemData(list.AddString(s), reinterpret_cast<DWORD_PTR>(s));
    CString first;
    list.GetText(0, first);
    EXPECT_EQ(first, "Apple");
    // The search ignores case, and -1 starts it at the first line.
    EXPECT_EQ(list.FindStringExact(-1, "FIG"), 1);
    EXPECT_EQ(list.FindString(-1, "pe"), 2);
    EXPECT_EQ(list.SetCurSel(1), 1);
    EXPECT_EQ(list.GetCurSel(), 1);
    // Removing the selected line leaves no selection; it does not pass to the neighbour.
    list.DeleteString(1);
    EXPECT_EQ(list.GetCurSel(), LB_ERR);
    EXPECT_EQ(list.GetCount(), 2);

    CComboBox combo;
    combo.AddString("8");
    combo.AddString("10");
    combo.SetItemData(1, 77);
    // SelectString matches by prefix: 8 does not begin with 1, but 10 at index 1 does.
    EXPECT_EQ(combo.SelectString(-1, "1"), 1);
    EXPECT_EQ(combo.GetCurSel(), 1);
    EXPECT_EQ(combo.GetItemData(1), 77u);
    CString shown;
    combo.GetWindowText(shown);
    EXPECT_EQ(shown, "10");
}

TEST(ControlState, ASubclassTakesTheWindowsStateAndKeepsItAfterTheWindow)
{
    class Page : public CDialog
    {
    public:
        CEdit edit;
        CButton check;
        void DoDataExchange(CDataExchange* dx) override
        {
            DDX_Control(dx, 1, edit);
            DDX_Control(dx, 2, check);
        }
    } page;
    // Creating the dialog runs the data exchange, and DDX_Control there ties the members to the
    // template's windows.
    ASSERT_TRUE(page.CreateIndirect(Dialog(100, 50,
                                           {Item(WC_EDIT, 1, "from template", kEdit, 5, 5, 80, 12),
                                            Item(WC_BUTTON, 2, "Check", kCheck, 5, 20, 80, 10)})));
    CString text;
    page.edit.GetWindowText(text);
    EXPECT_EQ(text, "from template");
    EXPECT_EQ(page.GetDlgItem(1), &page.edit) << "the window's object is now the member";
    page.edit.SetWindowText("typed");
    page.check.SetCheck(BST_CHECKED);
    page.DestroyWindow();
    EXPECT_EQ(page.edit.m_hWnd, nullptr);
    // With m_hWnd null, this text can only come from the member's own record.
    page.edit.GetWindowText(text);
    EXPECT_EQ(text, "typed");
    EXPECT_EQ(page.check.GetCheck(), BST_CHECKED);
}

TEST(ControlState, BothStyleWordsChangeInTheRecordAndInTheWindow)
{
    // Pairs the index of a style word with its two accessors and a bit to flip, so that one loop
    // body covers the plain and the extended style.
    struct Word
    {
        int index;
        BOOL (CWnd::*modify)(DWORD, DWORD, UINT);
        DWORD (CWnd::*get)() const;
        DWORD bit;
    };
    for (const Word& w : {Word{GWL_STYLE, &CWnd::ModifyStyle, &CWnd::GetStyle, WS_BORDER},
                          Word{GWL_EXSTYLE, &CWnd::ModifyStyleEx, &CWnd::GetExStyle, WS_EX_CLIENTEDGE}})
    {
        CEdit alone;
        // TRUE means that the word changed. Setting the same bit again therefore gives FALSE.
        EXPECT_TRUE((alone.*w.modify)(0, w.bit, 0)) << w.index;
        EXPECT_FALSE((alone.*w.modify)(0, w.bit, 0)) << w.index << ": nothing changes";
        EXPECT_NE((alone.*w.get)() & w.bit, 0u) << w.index;

        class Page : public CDialog
        {
        public:
            CEdit edit;
            void DoDataExchange(CDataExchange* dx) override { DDX_Control(dx, 1, edit); }
        } page;
        ASSERT_TRUE(page.CreateIndirect(Dialog(100, 50, {Item(WC_EDIT, 1, "", kEdit, 5, 5, 80, 12)})));
        (page.edit.*w.modify)(w.bit, 0, 0);
        // The bit was cleared just before, so setting it is a real change whatever style the
        // control started with.
        EXPECT_TRUE((page.edit.*w.modify)(0, w.bit, SWP_FRAMECHANGED)) << w.index;
        // Read from the window itself, since the object's getter alone would not show that the
        // window was changed.
        EXPECT_NE(static_cast<DWORD>(::GetWindowLongA(page.edit.m_hWnd, w.index)) & w.bit, 0u) << w.index;
        EXPECT_TRUE((page.edit.*w.modify)(w.bit, 0, 0)) << w.index;
        EXPECT_EQ((page.edit.*w.get)() & w.bit, 0u) << w.index;
        page.DestroyWindow();
    }
}

namespace
{
// Refuses digits, as the character filters of numeric fields refuse letters.
class NoDigits : public CEdit
{
public:
    afx_msg void OnChar(UINT ch, UINT repeat, UINT flags)
    {
        if (ch >= '0' && ch <= '9')
        {
            // Returning without calling the base class drops the character, and the beep gives the
            // test something to count.
            MessageBeep(MB_ICONASTERISK);
            return;
        }
        CEdit::OnChar(ch, repeat, flags);
    }
    DECLARE_MESSAGE_MAP()
};
BEGIN_MESSAGE_MAP(NoDigits, CEdit)
ON_WM_CHAR()
END_MESSAGE_MAP()
} // namespace

TEST(EditTyping, CharactersPassTheSubclassAndTheSelectionOutlivesTheFocus)
{
    class Dlg : public CDialog
    {
    public:
        NoDigits edit;
        void DoDataExchange(CDataExchange* dx) override { DDX_Control(dx, 1, edit); }
    } dlg;
    // The second edit is there to give Tab somewhere to move the focus.
    ASSERT_TRUE(dlg.CreateIndirect(Dialog(
        100, 50, {Item(WC_EDIT, 1, "", kEdit, 5, 5, 80, 12), Item(WC_EDIT, 2, "", kEdit, 5, 20, 80, 12)})));
    dlg.ShowWindow(SW_SHOW);
    dlg.edit.SetFocus();
    // The counter is not reset, so the test compares the difference: two digits typed, two beeps.
    const int beeps = test::Beeps();
    test::Type("a1b2c");
    CString text;
    dlg.edit.GetWindowText(text);
    EXPECT_EQ(text, "abc");
    EXPECT_EQ(test::Beeps() - beeps, 2);
    EXPECT_TRUE(dlg.edit.GetModify());
    // Backspace arrives as a character too and passes the filter, because it is no digit.
    test::Type("\b");
    dlg.edit.GetWindowText(text);
    EXPECT_EQ(text, "ab");
    // Typing replaces the selection.
    dlg.edit.SetSel(0, 1);
    test::Type("X");
    dlg.edit.GetWindowText(text);
    EXPECT_EQ(text, "Xb");

    dlg.edit.SetSel(0, 2);
    test::PressKey(VK_TAB);
    EXPECT_NE(CWnd::GetFocus(), &dlg.edit);
    // Starts with values that are no selection, so the expected 0 and 2 must come from GetSel.
    int s = -1, e = -1;
    dlg.edit.GetSel(s, e);
    EXPECT_EQ(s, 0);
    EXPECT_EQ(e, 2);
    dlg.DestroyWindow();
}

namespace
{
class Checks : public CDialog
{
public:
    CCheckListBox list;
    // Counts the notifications that reach the parent through the message map.
    int changes = 0;
    void DoDataExchange(CDataExchange* dx) override { DDX_Control(dx, 1, list); }
    afx_msg void OnCheckChange() { ++changes; }
    DECLARE_MESSAGE_MAP()
};
BEGIN_MESSAGE_MAP(Checks, CDialog)
ON_CLBN_CHKCHANGE(1, &Checks::OnCheckChange)
END_MESSAGE_MAP()
} // namespace

TEST(CheckListBox, ClicksInTheBoxToggleAndUserDataStaysApart)
{
    Checks dlg;
    // A check list box draws its own lines and keeps their strings, so its template needs both of
    // these styles.
    ASSERT_TRUE(dlg.CreateIndirect(Dialog(
        120, 80, {Item(WC_LISTBOX, 1, "", LBS_OWNERDRAWFIXED | LBS_HASSTRINGS | kList, 5, 5, 100, 60)})));
    dlg.ShowWindow(SW_SHOW);
    for (const char* s : {"one", "two", "three"})
        dlg.list.AddString(s);
    dlg.list.SetItemData(0, 500);
    EXPECT_EQ(dlg.list.GetItemData(0), 500u);
    EXPECT_EQ(dlg.list.GetCheck(0), 0) << "user data does not touch the check";
    dlg.list.Enable(2, FALSE);

    CRect line;
    dlg.list.GetItemRect(1, &line);
    // Four pixels from the left edge lies inside the check box of the line.
    test::Click(dlg.list.m_hWnd, line.left + 4, line.CenterPoint().y);
    EXPECT_EQ(dlg.list.GetCheck(1), 1);
    EXPECT_EQ(dlg.changes, 1);
    EXPECT_EQ(dlg.list.GetCurSel(), 1);
    // Beside the box a click selects only; a disabled line takes nothing.
    test::Click(dlg.list.m_hWnd, line.right - 4, line.CenterPoint().y);
    EXPECT_EQ(dlg.list.GetCheck(1), 1);
    dlg.list.GetItemRect(2, &line);
    test::Click(dlg.list.m_hWnd, line.left + 4, line.CenterPoint().y);
    EXPECT_EQ(dlg.list.GetCheck(2), 0);
    EXPECT_EQ(dlg.list.GetCurSel(), 1);
    EXPECT_EQ(dlg.changes, 1);
    // Deleting a line frees its record; the others keep theirs.
    dlg.list.DeleteString(0);
    // Line two has moved from index 1 to 0 and brought its check along. Its user data is 0, as the
    // 500 belonged to the deleted line.
    EXPECT_EQ(dlg.list.GetCheck(0), 1);
    EXPECT_EQ(dlg.list.GetItemData(0), 0u);
    dlg.DestroyWindow();
}
namespace
{
// A record that counts the live ones.
struct CountedCheck : AFX_CHECK_DATA
{
    // Goes up and down with the records, so it shows both a leak and a record freed too early.
    static inline int alive = 0;
    CountedCheck() { ++alive; }
    // Being an override, it also runs when a record is deleted through a pointer to the base type.
    ~CountedCheck() override { --alive; }
};
class CountedCheckList : public CCheckListBox
{
protected:
    // The list box obtains its records here, which lets the test put in the counting type.
    AFX_CHECK_DATA* NewCheckData() const override { return new CountedCheck; }
};
class RebuiltChecks : public CDialog
{
public:
    CountedCheckList list;
    void DoDataExchange(CDataExchange* dx) override { DDX_Control(dx, 1, list); }
};
} // namespace

TEST(CheckListBox, RebuildingTheWindowFreesTheOldLinesRecords)
{
    const auto t = Dialog(
        120, 80, {Item(WC_LISTBOX, 1, "", LBS_OWNERDRAWFIXED | LBS_HASSTRINGS | kList, 5, 5, 100, 60)});
    {
        // The dialog lives in its own scope, so its destructor has run before the final count.
        RebuiltChecks dlg;
        // The second round matters: the list still holds two lines from the first when it gets a
        // new window, and these must go together with their records.
        for (int round = 0; round < 2; ++round)
        {
            ASSERT_TRUE(dlg.CreateIndirect(t));
            EXPECT_EQ(dlg.list.GetCount(), 0) << "the new window starts empty";
            for (const char* s : {"one", "two"})
                dlg.list.SetCheck(dlg.list.AddString(s), 1);
            dlg.list.SetItemData(0, 7);
            // Two lines, two records. Old records left over from the first round would make it
            // four, and user data adds none of its own.
            EXPECT_EQ(CountedCheck::alive, 2);
            dlg.DestroyWindow();
            EXPECT_EQ(dlg.list.GetCheck(1), 1) << "the list keeps its lines after the window is gone";
        }
    }
    // The last two records outlived their window and are freed with the list object.
    EXPECT_EQ(CountedCheck::alive, 0);
}
