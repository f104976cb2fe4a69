// Message maps fed from real (synthetic) input: clicks, focus changes, selection changes, posted and
// sent messages, reflection, id ranges and exceptions escaping a handler.
#include <templates.h>

#include <gtest/gtest.h>
#include <mfc/afxtesting.h>

#include <string>
#include <vector>

using namespace uitest;
namespace test = afx::test;

namespace
{
// The range entry in Recorder's map spans IDC_R1 to IDC_R3 inclusive, 200 to 202, so these three
// must stay consecutive. Another button numbered within that span would reach OnRange too.
enum
{
    IDC_BUTTON = 100,
    IDC_EDIT1 = 101,
    IDC_EDIT2 = 102,
    IDC_COMBO = 103,
    IDC_LIST = 104,
    IDC_R1 = 200,
    IDC_R2 = 201,
    IDC_R3 = 202,
    IDC_THROW = 300
};
// Numbers from WM_APP upwards are left to applications, so no system message can collide with this
// one.
const UINT WM_PRIVATE = WM_APP + 7;

// An edit that takes its own EN_CHANGE back from the parent.
class ReflectingEdit : public CEdit
{
public:
    // Counted in the control rather than in the parent's log, so a test can tell which of the two
    // took the notification.
    int changes = 0;
    afx_msg void OnReflectedChange() { ++changes; }
    DECLARE_MESSAGE_MAP()
};
BEGIN_MESSAGE_MAP(ReflectingEdit, CEdit)
ON_CONTROL_REFLECT(EN_CHANGE, &ReflectingEdit::OnReflectedChange)
END_MESSAGE_MAP()

class Recorder : public CDialog
{
public:
    // Handlers append in the order they run. Comparing the whole vector therefore checks the order
    // and also that nothing extra arrived.
    std::vector<std::string> log;
    ReflectingEdit edit2;

    // Runs through UpdateData. DDX_Control attaches edit2 to the dialog's control of that id, and
    // only an attached object can have its message map consulted for reflected notifications.
    void DoDataExchange(CDataExchange* dx) override { DDX_Control(dx, IDC_EDIT2, edit2); }
    afx_msg void OnButton() { log.push_back("clicked"); }
    afx_msg void OnEdit1Set() { log.push_back("set 101"); }
    afx_msg void OnEdit1Kill() { log.push_back("kill 101"); }
    afx_msg void OnEdit2Set() { log.push_back("set 102"); }
    afx_msg void OnEdit1Change() { log.push_back("change 101"); }
    // Stays silent while edit2 handles its own EN_CHANGE; an entry from here would mean the
    // notification got past the reflection.
    afx_msg void OnEdit2Change() { log.push_back("parent change 102"); }
    afx_msg void OnComboSel()
    {
        // The index is read while the notification is being handled, so the entry shows the new
        // zero-based selection, not the old one.
        log.push_back("combo " + std::to_string(static_cast<CComboBox*>(GetDlgItem(IDC_COMBO))->GetCurSel()));
    }
    afx_msg void OnListSel()
    {
        log.push_back("list " + std::to_string(static_cast<CListBox*>(GetDlgItem(IDC_LIST))->GetCurSel()));
    }
    afx_msg void OnRange(UINT id) { log.push_back("range " + std::to_string(id)); }
    // The file name is passed along because the test looks for it in the text of the reported
    // message.
    afx_msg void OnThrow() { AfxThrowFileException(CFileException::accessDenied, -1, "C:\\x.vlb"); }
    afx_msg LRESULT OnPrivate(WPARAM w, LPARAM l)
    {
        log.push_back("private " + std::to_string(w));
        // The sum depends on both parameters, so the sender's result shows that each of them
        // arrived: 3 and 4 give 7.
        return static_cast<LRESULT>(w + static_cast<WPARAM>(l));
    }
    DECLARE_MESSAGE_MAP()
};
BEGIN_MESSAGE_MAP(Recorder, CDialog)
ON_BN_CLICKED(IDC_BUTTON, &Recorder::OnButton)
ON_EN_SETFOCUS(IDC_EDIT1, &Recorder::OnEdit1Set)
ON_EN_KILLFOCUS(IDC_EDIT1, &Recorder::OnEdit1Kill)
ON_EN_SETFOCUS(IDC_EDIT2, &Recorder::OnEdit2Set)
ON_EN_CHANGE(IDC_EDIT1, &Recorder::OnEdit1Change)
ON_EN_CHANGE(IDC_EDIT2, &Recorder::OnEdit2Change)
ON_CBN_SELCHANGE(IDC_COMBO, &Recorder::OnComboSel)
ON_LBN_SELCHANGE(IDC_LIST, &Recorder::OnListSel)
ON_CONTROL_RANGE(BN_CLICKED, IDC_R1, IDC_R3, &Recorder::OnRange)
ON_BN_CLICKED(IDC_THROW, &Recorder::OnThrow)
ON_MESSAGE(WM_PRIVATE, &Recorder::OnPrivate)
END_MESSAGE_MAP()

class Dispatch : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The handler being replaced is kept so that TearDown can put it back; the setting is
        // global and would otherwise leak into other tests.
        previous = win32::SetMessageBoxHandler(&RecordBox);
        g_boxes.clear();
        // Template order is also tab order, so IDC_EDIT2 has to follow IDC_EDIT1 directly for the
        // focus test. The combo's height of 60 includes its dropped list.
        auto t = Dialog(200, 150,
                        {Item(WC_BUTTON, IDC_BUTTON, "&Press", kPush, 5, 5, 50, 14),
                         Item(WC_EDIT, IDC_EDIT1, "", kEdit, 5, 25, 60, 12),
                         Item(WC_EDIT, IDC_EDIT2, "", kEdit, 70, 25, 60, 12),
                         Item(WC_COMBOBOX, IDC_COMBO, "", kCombo, 5, 45, 60, 60),
                         Item(WC_LISTBOX, IDC_LIST, "", kList, 70, 45, 60, 50),
                         Item(WC_BUTTON, IDC_R1, "One", BS_PUSHBUTTON, 5, 100, 30, 14),
                         Item(WC_BUTTON, IDC_R2, "Two", BS_PUSHBUTTON, 40, 100, 30, 14),
                         Item(WC_BUTTON, IDC_R3, "Three", BS_PUSHBUTTON, 75, 100, 30, 14),
                         Item(WC_BUTTON, IDC_THROW, "Throw", BS_PUSHBUTTON, 110, 100, 30, 14)});
        ASSERT_TRUE(dlg.CreateIndirect(t));
        dlg.ShowWindow(SW_SHOW);
        auto* combo = static_cast<CComboBox*>(dlg.GetDlgItem(IDC_COMBO));
        for (const char* s : {"alpha", "beta", "gamma"})
            combo->AddString(s);
        auto* list = static_cast<CListBox*>(dlg.GetDlgItem(IDC_LIST));
        for (const char* s : {"one", "two", "three"})
            list->AddString(s);
        // Events left over from showing and filling the dialog are run first and the log is
        // cleared after them. The other way round, start-up focus notifications could land in a
        // test's log.
        test::ProcessEvents();
        dlg.log.clear();
    }
    void TearDown() override
    {
        dlg.DestroyWindow();
        // Drained before the old handler returns, so a box raised during destruction is still
        // recorded.
        test::ProcessEvents();
        win32::SetMessageBoxHandler(previous);
    }

    // The result of GetDlgItem is dereferenced unchecked, so the id must belong to a control that
    // still exists.
    HWND Ctl(int id) { return dlg.GetDlgItem(id)->m_hWnd; }
    void ClickCenter(int id)
    {
        // The click goes in as mouse input at the middle of the control, not as a ready-made
        // WM_COMMAND, so the control's enabled state has its effect.
        POINT c = test::Center(Ctl(id));
        test::Click(Ctl(id), c.x, c.y);
    }

    Recorder dlg;
    win32::MessageBoxHandler previous = nullptr;
};
} // namespace

TEST_F(Dispatch, ClicksReachTheirHandlersOnlyWhenEnabled)
{
    ClickCenter(IDC_BUTTON);
    EXPECT_EQ(dlg.log, std::vector<std::string>{"clicked"});
    dlg.GetDlgItem(IDC_BUTTON)->EnableWindow(FALSE);
    ClickCenter(IDC_BUTTON);
    // A disabled button takes no mouse input, so the count stays at the one earlier click.
    EXPECT_EQ(dlg.log.size(), 1u);
    // A range handler learns which id was clicked.
    ClickCenter(IDC_R2);
    ClickCenter(IDC_R3);
    EXPECT_EQ(dlg.log, (std::vector<std::string>{"clicked", "range 201", "range 202"}));
}

TEST_F(Dispatch, FocusChangesArriveInOrder)
{
    dlg.GetDlgItem(IDC_EDIT1)->SetFocus();
    // Tab moves on to the next edit. The old control must report its loss before the new one
    // reports its gain.
    test::PressKey(VK_TAB);
    EXPECT_EQ(dlg.log, (std::vector<std::string>{"set 101", "kill 101", "set 102"}));
    EXPECT_EQ(CWnd::GetFocus(), dlg.GetDlgItem(IDC_EDIT2));
}

TEST_F(Dispatch, SelectionChangesComeFromTheUserOnly)
{
    auto* combo = static_cast<CComboBox*>(dlg.GetDlgItem(IDC_COMBO));
    combo->SetCurSel(0);
    auto* list = static_cast<CListBox*>(dlg.GetDlgItem(IDC_LIST));
    list->SetCurSel(0);
    // Setting a selection from code sends no notification, so both calls leave the log empty. They
    // also give the user input below a known start at index 0.
    EXPECT_TRUE(dlg.log.empty());

    combo->SetFocus();
    test::PressKey(VK_DOWN);
    EXPECT_EQ(combo->GetCurSel(), 1);

    // Item 2 is the third line, "three"; the click aims at its vertical middle.
    RECT line{};
    list->GetItemRect(2, &line);
    test::Click(list->m_hWnd, 5, (line.top + line.bottom) / 2);
    // The second click hits the line already selected, which changes nothing and so must add no
    // second "list 2".
    test::Click(list->m_hWnd, 5, (line.top + line.bottom) / 2);
    EXPECT_EQ(dlg.log, (std::vector<std::string>{"combo 1", "list 2"}));
}

TEST_F(Dispatch, TypedTextReportsChangesAndReflectionTakesTheControlsOwn)
{
    dlg.UpdateData(FALSE); // binds edit2
    dlg.GetDlgItem(IDC_EDIT1)->SetFocus();
    dlg.log.clear();
    test::Type("ab");
    // One notification for each typed character, so "ab" gives two.
    EXPECT_EQ(dlg.log, (std::vector<std::string>{"change 101", "change 101"}));
    dlg.log.clear();
    dlg.edit2.SetFocus();
    // Moving the focus logs "kill 101" and "set 102", since only EN_CHANGE is reflected. Clearing
    // again leaves just what the typing causes.
    dlg.log.clear();
    test::Type("x");
    EXPECT_EQ(dlg.edit2.changes, 1);
    EXPECT_TRUE(dlg.log.empty()) << "the reflected notification does not reach the parent";
}

TEST_F(Dispatch, PostedMessagesWaitForTheQueueSentOnesAnswerAtOnce)
{
    EXPECT_EQ(dlg.SendMessage(WM_PRIVATE, 3, 4), 7);
    EXPECT_EQ(dlg.log, std::vector<std::string>{"private 3"});
    dlg.PostMessage(WM_PRIVATE, 5, 0);
    // The posted message is still queued here, so the log holds only the entry of the sent one.
    EXPECT_EQ(dlg.log.size(), 1u);
    test::ProcessEvents();
    EXPECT_EQ(dlg.log.back(), "private 5");
    // A message posted to a window that is gone is dropped.
    HWND gone = Ctl(IDC_R1);
    // The handle was taken beforehand because GetDlgItem can't find the control once it is
    // destroyed.
    dlg.GetDlgItem(IDC_R1)->DestroyWindow();
    EXPECT_FALSE(::PostMessageA(gone, WM_PRIVATE, 0, 0));
}

TEST_F(Dispatch, ExceptionsOfHandlersAreReportedAndTheWindowGoesOn)
{
    ClickCenter(IDC_THROW);
    // The exception from OnThrow must be caught by the message dispatch and end in exactly one
    // box, instead of unwinding through the click into the test.
    ASSERT_EQ(g_boxes.size(), 1u);
    EXPECT_NE(g_boxes[0].find("x.vlb"), std::string::npos);
    ClickCenter(IDC_BUTTON);
    EXPECT_EQ(dlg.log.back(), "clicked");
}
