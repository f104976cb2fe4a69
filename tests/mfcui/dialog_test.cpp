// Dialogs from templates: modal runs ended by OK and Cancel, tab order, radio groups, up-down buddies,
// dialog units and data exchange in both directions.
#include <templates.h>

#include <gtest/gtest.h>
#include <mfc/afxdlgs.h>
#include <mfc/afxqt.h>
#include <mfc/afxtesting.h>
#include <testkit.h>
#include <win32/paths.h>

#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include <locale.h>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <unistd.h>
#include <vector>

using namespace uitest;
namespace test = afx::test;

namespace
{

enum
{
    IDC_COUNT = 10,
    IDC_FACTOR = 11,
    IDC_NAME = 12,
    IDC_FLAG = 13,
    IDC_CHOICE = 14
};

// A dialog with values of several kinds.
class ValuesDialog : public CDialog
{
public:
    int count = 42;
    double factor = 2.5;
    CString name = "beam";
    int flag = 1;
    int choice = 2;
    int oks = 0;

    void DoDataExchange(CDataExchange* dx) override
    {
        DDX_Text(dx, IDC_COUNT, count);
        DDV_MinMaxInt(dx, count, 0, 100);
        DDX_Text(dx, IDC_FACTOR, factor);
        DDX_Text(dx, IDC_NAME, name);
        DDX_Check(dx, IDC_FLAG, flag);
        DDX_CBIndex(dx, IDC_CHOICE, choice);
    }
    BOOL OnInitDialog() override
    {
        auto* combo = static_cast<CComboBox*>(GetDlgItem(IDC_CHOICE));
        for (const char* s : {"low", "middle", "high"})
            combo->AddString(s);
        return CDialog::OnInitDialog();
    }
    void OnOK() override
    {
        ++oks;
        CDialog::OnOK();
    }
};

win32::DialogTemplate ValuesTemplate()
{
    return Dialog(180, 120,
                  {Item(WC_EDIT, IDC_COUNT, "", kEdit, 60, 5, 50, 12),
                   Item(WC_EDIT, IDC_FACTOR, "", kEdit, 60, 20, 50, 12),
                   Item(WC_EDIT, IDC_NAME, "", kEdit, 60, 35, 80, 12),
                   Item(WC_BUTTON, IDC_FLAG, "Flag", kCheck, 60, 50, 60, 10),
                   Item(WC_COMBOBOX, IDC_CHOICE, "", kCombo, 60, 65, 60, 60),
                   Item(WC_BUTTON, IDOK, "OK", kDefPush, 10, 100, 50, 14),
                   Item(WC_BUTTON, IDCANCEL, "Cancel", kPush, 70, 100, 50, 14)});
}

int TextInt(HWND dialog, int id)
{
    return static_cast<int>(GetDlgItemInt(dialog, id, nullptr, TRUE));
}
} // namespace

TEST(ModalDialog, EndsWithTheIdOfOkOrCancel)
{
    struct Case
    {
        const char* how;
        std::function<void(HWND)> action;
        INT_PTR result;
        int oks;
    };
    const Case cases[] = {
        {"Enter presses the default button", [](HWND) { test::PressKey(VK_RETURN); }, IDOK, 1},
        {"Escape is Cancel", [](HWND) { test::PressKey(VK_ESCAPE); }, IDCANCEL, 0},
        {"clicking Cancel",
         [](HWND d)
         {
             HWND b = GetDlgItem(d, IDCANCEL);
             POINT c = test::Center(b);
             test::Click(b, c.x, c.y);
         },
         IDCANCEL, 0},
        {"clicking OK",
         [](HWND d)
         {
             HWND b = GetDlgItem(d, IDOK);
             POINT c = test::Center(b);
             test::Click(b, c.x, c.y);
         },
         IDOK, 1},
        {"the close box", [](HWND d) { SendMessageA(d, WM_SYSCOMMAND, SC_CLOSE, 0); }, IDCANCEL, 0},
        {"EndDialog with another result",
         [](HWND d) { static_cast<CDialog*>(CWnd::FromHandle(d))->EndDialog(7); }, 7, 0},
    };
    for (const Case& c : cases)
    {
        ValuesDialog dlg;
        dlg.InitModalIndirect(ValuesTemplate());
        test::WhenModal(c.action);
        EXPECT_EQ(dlg.DoModal(), c.result) << c.how;
        EXPECT_EQ(dlg.oks, c.oks) << c.how;
        EXPECT_EQ(dlg.m_hWnd, nullptr) << c.how << ": the window is gone after the run";
    }
}

TEST(ModalDialog, AFailingExchangeKeepsItOpenAndDisablesTheOwnerMeanwhile)
{
    BoxCapture boxes;
    CDialog owner;
    ASSERT_TRUE(owner.CreateIndirect(Dialog(100, 60, {})));
    owner.ShowWindow(SW_SHOW);
    ValuesDialog dlg;
    dlg.InitModalIndirect(ValuesTemplate(), &owner);
    bool ownerDisabled = false;
    bool stillOpenAfterBadOk = false;
    test::WhenModal(
        [&](HWND d)
        {
            ownerDisabled = !owner.IsWindowEnabled();
            SetDlgItemTextA(d, IDC_COUNT, "150");
            test::PressKey(VK_RETURN);
            stillOpenAfterBadOk = IsWindowVisible(d) != FALSE;
            // The focus is back on the refused field with its text selected.
            EXPECT_EQ(GetFocus(), GetDlgItem(d, IDC_COUNT));
            DWORD s = 0, e = 0;
            SendMessageA(GetDlgItem(d, IDC_COUNT), EM_GETSEL, reinterpret_cast<WPARAM>(&s),
                         reinterpret_cast<LPARAM>(&e));
            EXPECT_EQ(s, 0u);
            EXPECT_EQ(e, 3u);
            SetDlgItemTextA(d, IDC_COUNT, "99");
            test::PressKey(VK_RETURN);
        });
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_TRUE(ownerDisabled);
    EXPECT_TRUE(stillOpenAfterBadOk);
    EXPECT_TRUE(owner.IsWindowEnabled());
    ASSERT_EQ(g_boxes.size(), 1u);
    EXPECT_EQ(g_boxes[0], "Please enter an integer between 0 and 100.");
    EXPECT_EQ(dlg.count, 99);
    owner.DestroyWindow();
}

namespace
{
// A dialog whose Cancel does nothing.
class StubbornDialog : public CDialog
{
public:
    void OnCancel() override {}
};
} // namespace

TEST(DialogWatch, ADialogNobodyAnswersIsReportedAndEndsWhateverItIsAndWhatIsUnderIt)
{
    // A Qt dialog over a window of the layer (the program's message boxes, its file dialogs) was "cancelled"
    // by a Cancel sent to that window, which ended nothing: reported again every time, it held the test for
    // good.
    // A main window: a Cancel sent to it does nothing.
    auto* frame = new CFrameWnd; // deletes itself with its window
    ASSERT_TRUE(frame->Create(nullptr, "main", WS_OVERLAPPEDWINDOW, CRect(0, 0, 400, 300)));
    frame->ShowWindow(SW_SHOW);
    CWnd& owner = *frame;
    const struct
    {
        const char* what;
        std::function<void(std::function<void()>& end)>
            run;        // end: how the test ends it when the watch does not
        size_t reports; // a dialog that its Cancel does not end is reported twice
    } cases[] = {
        {"a dialog of the layer",
         [&](std::function<void()>& end)
         {
             ValuesDialog dialog;
             dialog.InitModalIndirect(ValuesTemplate(), &owner);
             end = [&] { dialog.EndDialog(IDCANCEL); };
             EXPECT_EQ(dialog.DoModal(), IDCANCEL);
         },
         1},
        {"a dialog of the layer that its Cancel does not end",
         [&](std::function<void()>& end)
         {
             StubbornDialog dialog;
             dialog.InitModalIndirect(Dialog(100, 60, {}), &owner);
             end = [&] { dialog.EndDialog(IDCANCEL); };
             EXPECT_EQ(dialog.DoModal(), IDCANCEL);
         },
         2},
        {"a message box over a window of the layer",
         [&](std::function<void()>&)
         { EXPECT_EQ(AfxQtMessageBox(owner.m_hWnd, "Nobody reads this.", "Unread", MB_OK), IDOK); },
         1},
        {"a question over a window of the layer",
         [&](std::function<void()>&)
         { EXPECT_EQ(AfxQtMessageBox(owner.m_hWnd, "Save?", "Unread", MB_YESNOCANCEL), IDCANCEL); },
         1},
        {"a file dialog over a window of the layer",
         [&](std::function<void()>&)
         {
             QFileDialog dialog(afx::QtWidgetOf(owner.m_hWnd)->window());
             EXPECT_EQ(dialog.exec(), QDialog::Rejected);
         },
         1},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        std::vector<std::string> reports;
        test::ReportDialogsLeftOpen(std::chrono::milliseconds(200),
                                    [&](const std::string& what) { reports.push_back(what); });
        // Where the watch ends nothing, the test ends it, late, and fails.
        std::function<void()> end;
        QTimer late;
        late.setSingleShot(true);
        QObject::connect(&late, &QTimer::timeout,
                         [&]
                         {
                             ADD_FAILURE() << "the watch left it open";
                             if (end)
                                 end();
                             else if (auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
                                 d->done(QDialog::Rejected);
                         });
        late.start(10000);
        c.run(end);
        late.stop();
        test::ReportDialogsLeftOpen(std::chrono::milliseconds(0), nullptr);
        EXPECT_EQ(reports.size(), c.reports);
        if (reports.size() != c.reports)
            continue;
        EXPECT_NE(reports[0].find("left open 200 ms: nothing answered it; it is cancelled"),
                  std::string::npos)
            << reports[0];
        if (c.reports == 2)
        {
            EXPECT_NE(reports[1].find("stayed open after its Cancel; its run is ended"), std::string::npos)
                << reports[1];
        }
    }
    frame->DestroyWindow();
}

TEST(WindowRecords, WindowsStillThereWhenTheProcessExitsEndItWithoutAFault)
{
    // Qt ends the process through exit() when its display is lost. The exit handlers destroyed the window
    // records with the windows still in them: a control's window object reached records already freed
    // (heap-use-after-free, SIGSEGV).
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            auto* owner = new CDialog; // a window no one destroys, as a main window is then
            if (owner->CreateIndirect(ValuesTemplate()))
                owner->ShowWindow(SW_SHOW);
            std::exit(3);
        },
        ::testing::ExitedWithCode(3), "");
}

TEST(DataExchange, WritesTheDataAndReadsTheControlsBack)
{
    BoxCapture boxes;
    ValuesDialog dlg;
    ASSERT_TRUE(dlg.CreateIndirect(ValuesTemplate()));
    HWND d = dlg.m_hWnd;
    // OnInitDialog wrote the data.
    EXPECT_EQ(TextInt(d, IDC_COUNT), 42);
    char text[64];
    GetDlgItemTextA(d, IDC_FACTOR, text, sizeof text);
    EXPECT_STREQ(text, "2.5");
    GetDlgItemTextA(d, IDC_NAME, text, sizeof text);
    EXPECT_STREQ(text, "beam");
    EXPECT_EQ(IsDlgButtonChecked(d, IDC_FLAG), 1u);
    EXPECT_EQ(SendDlgItemMessageA(d, IDC_CHOICE, CB_GETCURSEL, 0, 0), 2);

    SetDlgItemTextA(d, IDC_COUNT, " 7 ");
    SetDlgItemTextA(d, IDC_FACTOR, "0.125");
    SetDlgItemTextA(d, IDC_NAME, "slab");
    CheckDlgButton(d, IDC_FLAG, BST_UNCHECKED);
    SendDlgItemMessageA(d, IDC_CHOICE, CB_SETCURSEL, 0, 0);
    ASSERT_TRUE(dlg.UpdateData(TRUE));
    EXPECT_EQ(dlg.count, 7);
    EXPECT_DOUBLE_EQ(dlg.factor, 0.125);
    EXPECT_EQ(dlg.name, "slab");
    EXPECT_EQ(dlg.flag, 0);
    EXPECT_EQ(dlg.choice, 0);

    // Unreadable numbers fail the exchange with the standard message; earlier values are already taken.
    SetDlgItemTextA(d, IDC_COUNT, "12");
    SetDlgItemTextA(d, IDC_FACTOR, "1,5x");
    EXPECT_FALSE(dlg.UpdateData(TRUE));
    EXPECT_EQ(dlg.count, 12);
    EXPECT_DOUBLE_EQ(dlg.factor, 0.125);
    ASSERT_EQ(g_boxes.size(), 1u);
    EXPECT_EQ(g_boxes[0], "Please enter a number.");
    dlg.DestroyWindow();
}

namespace
{
// An integer, a double and a float field, for texts that are no numbers of their type.
class NumberDialog : public CDialog
{
public:
    int count = 1;
    double factor = 2.5;
    float ratio = 0.5f;
    void DoDataExchange(CDataExchange* dx) override
    {
        DDX_Text(dx, IDC_COUNT, count);
        DDX_Text(dx, IDC_FACTOR, factor);
        DDX_Text(dx, IDC_NAME, ratio);
    }
};
} // namespace

TEST(DataExchange, TextsThatAreNoFiniteNumberOfTheFieldsTypeAreRefusedAndLongOnesReadWhole)
{
    BoxCapture boxes;
    NumberDialog dlg;
    ASSERT_TRUE(dlg.CreateIndirect(ValuesTemplate()));
    HWND d = dlg.m_hWnd;
    const std::pair<int, const char*> refused[] = {
        {IDC_FACTOR, "inf"}, {IDC_FACTOR, "-Infinity"}, {IDC_FACTOR, "nan"}, {IDC_FACTOR, "1e999"},
        {IDC_NAME, "1e300"}, {IDC_NAME, "-1e39"},       {IDC_NAME, "NAN"},
    };
    for (auto [id, text] : refused)
    {
        SetDlgItemTextA(d, IDC_COUNT, "1");
        SetDlgItemTextA(d, IDC_FACTOR, "2.5");
        SetDlgItemTextA(d, IDC_NAME, "0.5");
        SetDlgItemTextA(d, id, text);
        g_boxes.clear();
        EXPECT_FALSE(dlg.UpdateData(TRUE)) << text;
        EXPECT_EQ(dlg.factor, 2.5) << text;
        EXPECT_EQ(dlg.ratio, 0.5f) << text;
        ASSERT_EQ(g_boxes.size(), 1u) << text;
        EXPECT_EQ(g_boxes[0], "Please enter a number.");
    }
    // Texts longer than any buffer are read whole, never cut to another number.
    SetDlgItemTextA(d, IDC_COUNT, (std::string(600, '0') + "7").c_str());
    SetDlgItemTextA(d, IDC_FACTOR, ("0." + std::string(600, '0') + "1e601").c_str());
    SetDlgItemTextA(d, IDC_NAME, "3.4e38");
    ASSERT_TRUE(dlg.UpdateData(TRUE));
    EXPECT_EQ(dlg.count, 7);
    EXPECT_DOUBLE_EQ(dlg.factor, 1.0);
    EXPECT_FLOAT_EQ(dlg.ratio, 3.4e38f);
    dlg.DestroyWindow();
}

TEST(DataExchange, NumbersKeepTheirPointOnADesktopWhoseNumbersHaveAComma)
{
    // A locale of numbers with a decimal comma, made for the test and named by the environment that the
    // window system reads when it starts (in this test's own process).
    std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("krvlb-locale-" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    std::ofstream(dir / "comma") << "LC_NUMERIC\ndecimal_point \"<U002C>\"\nthousands_sep \"<U002E>\"\n"
                                    "grouping 3;3\nEND LC_NUMERIC\n";
    std::string make = "localedef -c -i '" + (dir / "comma").string() + "' -f ANSI_X3.4-1968 '" +
                       (dir / "xx_XX").string() + "' >/dev/null 2>&1";
    ASSERT_NE(std::system(make.c_str()), -1);
    setenv("LOCPATH", dir.c_str(), 1);
    setenv("LC_NUMERIC", "xx_XX", 1);
    unsetenv("LC_ALL");
    locale_t comma = newlocale(LC_NUMERIC_MASK, "xx_XX", nullptr);
    ASSERT_NE(comma, nullptr) << "the test's locale was not made";
    freelocale(comma);

    BoxCapture boxes;
    NumberDialog dlg;
    ASSERT_TRUE(dlg.CreateIndirect(ValuesTemplate()));
    char text[64];
    GetDlgItemTextA(dlg.m_hWnd, IDC_FACTOR, text, sizeof text);
    EXPECT_STREQ(text, "2.5");
    SetDlgItemTextA(dlg.m_hWnd, IDC_FACTOR, "1.25");
    EXPECT_TRUE(dlg.UpdateData(TRUE));
    EXPECT_EQ(dlg.factor, 1.25);
    EXPECT_TRUE(g_boxes.empty());
    dlg.DestroyWindow();
    unsetenv("LC_NUMERIC");
    unsetenv("LOCPATH");
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
}

TEST(DialogLayout, TemplateOrderIsTheTabOrder)
{
    // The controls lie right to left; Tab follows the template, skipping what cannot take the focus.
    CDialog dlg;
    auto t = Dialog(
        200, 60,
        {Item(WC_EDIT, 1, "", kEdit, 150, 5, 40, 12), Item(WC_STATIC, 2, "label", SS_LEFT, 110, 5, 30, 8),
         Item(WC_EDIT, 3, "", kEdit, 60, 5, 40, 12), Item(WC_EDIT, 4, "", kEdit | WS_DISABLED, 10, 5, 40, 12),
         Item(WC_BUTTON, 5, "Go", kPush, 10, 30, 40, 14),
         Item(WC_EDIT, 6, "", ES_LEFT | WS_BORDER, 60, 30, 40, 12)});
    ASSERT_TRUE(dlg.CreateIndirect(t));
    dlg.ShowWindow(SW_SHOW);
    dlg.GetDlgItem(1)->SetFocus();
    std::vector<int> forward;
    for (int i = 0; i < 3; ++i)
    {
        test::PressKey(VK_TAB);
        forward.push_back(CWnd::GetFocus()->GetDlgCtrlID());
    }
    EXPECT_EQ(forward, (std::vector<int>{3, 5, 1}));
    test::PressKey(VK_TAB, test::Shift);
    EXPECT_EQ(CWnd::GetFocus()->GetDlgCtrlID(), 5);
    dlg.DestroyWindow();
}

TEST(DialogLayout, DialogUnitsFollowTheFont)
{
    afx::DialogUnits u8 = afx::DialogBaseUnits("MS Sans Serif", 8);
    afx::DialogUnits u12 = afx::DialogBaseUnits("MS Sans Serif", 12);
    EXPECT_GT(u12.baseX, u8.baseX);
    EXPECT_GT(u12.baseY, u8.baseY);
    CDialog dlg;
    ASSERT_TRUE(dlg.CreateIndirect(Dialog(100, 80, {Item(WC_EDIT, 1, "", kEdit, 20, 16, 40, 12)})));
    CRect expected(20, 16, 60, 28);
    dlg.MapDialogRect(&expected);
    CRect r;
    dlg.GetDlgItem(1)->GetWindowRect(&r);
    dlg.ScreenToClient(&r);
    EXPECT_EQ(r, expected);
    EXPECT_NEAR(expected.Width(), 40 * u8.baseX / 4, 1);
    CRect client;
    dlg.GetClientRect(&client);
    EXPECT_NEAR(client.Height(), 80 * u8.baseY / 8, 1);
    dlg.DestroyWindow();
}

namespace
{
win32::DialogTemplate RadioTemplate()
{
    return Dialog(150, 80,
                  {Item(WC_BUTTON, 21, "A", BS_AUTORADIOBUTTON | WS_GROUP | WS_TABSTOP, 5, 5, 40, 10),
                   Item(WC_BUTTON, 22, "B", BS_AUTORADIOBUTTON, 5, 17, 40, 10),
                   Item(WC_BUTTON, 23, "C", BS_AUTORADIOBUTTON, 5, 29, 40, 10),
                   Item(WC_STATIC, -1, "other", SS_LEFT | WS_GROUP, 60, 5, 40, 8),
                   Item(WC_BUTTON, 24, "D", BS_AUTORADIOBUTTON | WS_GROUP | WS_TABSTOP, 60, 17, 40, 10),
                   Item(WC_BUTTON, 25, "E", BS_AUTORADIOBUTTON, 60, 29, 40, 10),
                   Item(WC_EDIT, 26, "", kEdit, 5, 50, 40, 12)});
}
} // namespace

TEST(RadioGroups, ClicksAndArrowsStayInsideTheirGroup)
{
    class RadioDialog : public CDialog
    {
    public:
        int first = 0, second = 1;
        void DoDataExchange(CDataExchange* dx) override
        {
            DDX_Radio(dx, 21, first);
            DDX_Radio(dx, 24, second);
        }
    } dlg;
    ASSERT_TRUE(dlg.CreateIndirect(RadioTemplate()));
    dlg.ShowWindow(SW_SHOW);
    HWND d = dlg.m_hWnd;
    EXPECT_EQ(IsDlgButtonChecked(d, 21), 1u);
    EXPECT_EQ(IsDlgButtonChecked(d, 25), 1u);

    HWND b = GetDlgItem(d, 22);
    POINT c = test::Center(b);
    test::Click(b, c.x, c.y);
    EXPECT_EQ(IsDlgButtonChecked(d, 21), 0u);
    EXPECT_EQ(IsDlgButtonChecked(d, 22), 1u);
    EXPECT_EQ(IsDlgButtonChecked(d, 25), 1u) << "the other group keeps its choice";

    // Arrows move within the group, wrapping, and check the button they land on.
    test::PressKey(VK_DOWN);
    EXPECT_EQ(GetFocus(), GetDlgItem(d, 23));
    EXPECT_EQ(IsDlgButtonChecked(d, 23), 1u);
    test::PressKey(VK_DOWN);
    EXPECT_EQ(GetFocus(), GetDlgItem(d, 21));
    // Tab enters a group at its checked button.
    GetDlgItem(d, 26) ? (void)::SetFocus(GetDlgItem(d, 26)) : (void)0;
    test::PressKey(VK_TAB);
    EXPECT_EQ(GetFocus(), GetDlgItem(d, 21));
    test::PressKey(VK_TAB);
    EXPECT_EQ(GetFocus(), GetDlgItem(d, 25));

    ASSERT_TRUE(dlg.UpdateData(TRUE));
    EXPECT_EQ(dlg.first, 0);
    EXPECT_EQ(dlg.second, 1);
    dlg.first = 2;
    dlg.UpdateData(FALSE);
    EXPECT_EQ(IsDlgButtonChecked(d, 23), 1u);
    EXPECT_EQ(IsDlgButtonChecked(d, 21), 0u);
    dlg.DestroyWindow();
}

namespace
{
class SpinDialog : public CDialog
{
public:
    std::vector<int> deltas;
    std::vector<int> scrolled;
    bool veto = false;
    afx_msg void OnDelta(NMHDR* header, LRESULT* result)
    {
        deltas.push_back(reinterpret_cast<NMUPDOWN*>(header)->iDelta);
        *result = veto ? 1 : 0;
    }
    afx_msg void OnVScroll(UINT code, UINT pos, CScrollBar*)
    {
        if (code == SB_THUMBPOSITION)
            scrolled.push_back(static_cast<int>(pos));
    }
    DECLARE_MESSAGE_MAP()
};
BEGIN_MESSAGE_MAP(SpinDialog, CDialog)
ON_NOTIFY(UDN_DELTAPOS, 11, &SpinDialog::OnDelta)
ON_WM_VSCROLL()
END_MESSAGE_MAP()
} // namespace

TEST(UpDown, JoinsItsBuddyAndSteps)
{
    SpinDialog dlg;
    ASSERT_TRUE(dlg.CreateIndirect(Dialog(120, 40,
                                          {Item(WC_EDIT, 10, "", kEdit, 10, 10, 40, 12),
                                           Item(UPDOWN_CLASS, 11, "", kUpDown, 50, 10, 10, 12)})));
    dlg.ShowWindow(SW_SHOW);
    CWnd* edit = dlg.GetDlgItem(10);
    auto* spin = static_cast<CSpinButtonCtrl*>(dlg.GetDlgItem(11));
    EXPECT_EQ(spin->GetBuddy(), edit);
    // The up-down sits at the right edge of its buddy, which gave up the room.
    CRect e, s;
    edit->GetWindowRect(&e);
    spin->GetWindowRect(&s);
    CRect template_(10, 10, 50, 22);
    dlg.MapDialogRect(&template_);
    EXPECT_EQ(s.right - e.left, template_.Width());
    EXPECT_EQ(e.right, s.left);
    EXPECT_EQ(e.top, s.top);
    EXPECT_EQ(e.Height(), s.Height());

    spin->SetRange32(0, 5);
    spin->SetPos32(2);
    CString text;
    edit->GetWindowText(text);
    EXPECT_EQ(text, "2");
    // The upper half steps up; the parent hears UDN_DELTAPOS and WM_VSCROLL.
    test::Click(spin->m_hWnd, s.Width() / 2, 2);
    test::Click(spin->m_hWnd, s.Width() / 2, 2);
    spin->SendMessage(WM_LBUTTONUP);
    EXPECT_EQ(spin->GetPos32(), 4);
    EXPECT_EQ(dlg.deltas, (std::vector<int>{1, 1}));
    EXPECT_EQ(dlg.scrolled, (std::vector<int>{3, 4}));
    // Arrow keys in the buddy step too; the range stops them.
    edit->SetFocus();
    test::PressKey(VK_UP);
    test::PressKey(VK_UP);
    EXPECT_EQ(spin->GetPos32(), 5);
    edit->GetWindowText(text);
    EXPECT_EQ(text, "5");
    // A typed number is read before the next step; a vetoed step changes nothing.
    edit->SetWindowText("1");
    dlg.veto = true;
    test::PressKey(VK_DOWN);
    EXPECT_EQ(spin->GetPos32(), 1);
    // Text that is no number is an error; the position stays the last good one.
    edit->SetWindowText("x");
    BOOL error = FALSE;
    EXPECT_EQ(spin->GetPos32(&error), 1);
    EXPECT_TRUE(error);
    // Nor is one that an int cannot hold, though it would wrap round into the range; a long text is read
    // whole.
    for (const char* big : {"4294967299", "-4294967295", "99999999999999999999"})
    {
        edit->SetWindowText(big);
        error = FALSE;
        EXPECT_EQ(spin->GetPos32(&error), 1) << big;
        EXPECT_TRUE(error) << big;
    }
    edit->SetWindowText((std::string(70, '0') + "3").c_str());
    EXPECT_EQ(spin->GetPos32(&error), 3);
    EXPECT_FALSE(error);
    dlg.DestroyWindow();
}

namespace
{
// Runs the open or save dialog on the screen (no script) and accepts what it shows, after the folder, when
// given, is entered and type is typed into the name field.
CString AcceptOnScreen(bool save, const std::string& initialDir, const std::string& proposed,
                       const QString& typed = {})
{
    char file[KRVLB_MAX_INSIDE_PATH] = {};
    std::snprintf(file, sizeof file, "%s", proposed.c_str());
    OPENFILENAMEA ofn{};
    ofn.lStructSize = sizeof ofn;
    ofn.lpstrFile = file;
    ofn.nMaxFile = sizeof file;
    ofn.lpstrInitialDir = initialDir.c_str();
    ofn.Flags = OFN_HIDEREADONLY;
    if (QApplication::instance() == nullptr)
    {
        static int argc = 1;
        static char name[] = "test";
        static char* argv[] = {name, nullptr};
        new QApplication(argc, argv); // kept for the process, as the window layer keeps its own
    }
    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout,
                     [&]
                     {
                         for (QWidget* w : QApplication::topLevelWidgets())
                             if (auto* dialog = qobject_cast<QFileDialog*>(w); dialog && dialog->isVisible())
                             {
                                 if (auto* edit = dialog->findChild<QLineEdit*>("fileNameEdit");
                                     edit && !typed.isEmpty())
                                     edit->setText(typed);
                                 static_cast<QDialog*>(dialog)->accept();
                             }
                     });
    timer.start(10);
    const BOOL ok = save ? GetSaveFileNameA(&ofn) : GetOpenFileNameA(&ofn);
    timer.stop();
    return ok ? CString(file) : CString();
}

TEST(FileDialogs, OnTheScreenANameThatIsNoUtf8ComesBackByItsBytes)
{
    // Qt holds such a byte as U+FFFD: the dialog gave back "Balk\uFFFD.pdf", another file, and it cannot show
    // a folder of such a name at all (it started in the current folder).
    testkit::TempDrive c;
    const std::string folder = "dir\xE9", name = "Balk\xE9.pdf", twin = "Balk\xEF\xBF\xBD.pdf";
    c.WriteFile(folder + "/.keep", "");
    c.WriteFile(folder + "/" + twin, "another file");
    c.WriteFile("plain/.keep", "");
    const std::string insideFolder = win32::InsidePath(c.Native(folder));
    const std::string insidePlain = win32::InsidePath(c.Native("plain"));
    const struct
    {
        const char* what;
        bool save;
        std::string folder, proposed;
        QString typed;
        std::string chosen; // native
    } cases[] = {
        // The folder's name is no UTF-8: the dialog starts in the one above it.
        {"the proposed name", true, insideFolder, win32::InsideName(name), {}, c.Native(name)},
        {"a name typed there", true, insideFolder, win32::InsideName(name), "new.pdf", c.Native("new.pdf")},
        {"the proposed name in a plain folder",
         true,
         insidePlain,
         win32::InsideName(name),
         {},
         c.Native("plain/" + name)},
        {"a name that is UTF-8",
         false,
         insidePlain,
         "\xE9t\xE9.vlb",
         {},
         c.Native("plain/\xC3\xA9t\xC3\xA9.vlb")},
    };
    for (const auto& k : cases)
    {
        SCOPED_TRACE(k.what);
        const CString chosen = AcceptOnScreen(k.save, k.folder, k.proposed, k.typed);
        EXPECT_EQ(win32::NativePath(chosen.GetString()), k.chosen);
    }
    EXPECT_EQ(c.ReadFile(folder + "/" + twin), "another file");
}
} // namespace

TEST(SaveDialog, TheTypesExtensionIsAddedBeforeTheDialogAsksToReplaceAFile)
{
    test::ProcessEvents(); // the application the dialog runs in
    testkit::TempDrive drive('C');
    drive.WriteFile("balk.v2.vlb", "old");
    const struct
    {
        const char* typed;
        const char* chosen;
        bool asksToReplace;
    } cases[] = {{"Balk B1.2", "Balk B1.2.vlb", false},
                 {"balk.v2", "balk.v2.vlb", true},
                 {"beam.vlb", "beam.vlb", false},
                 {"Hall.VLB", "Hall.VLB", false}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.typed);
        char file[260] = "";
        OPENFILENAMEA ofn{};
        ofn.lStructSize = sizeof ofn;
        ofn.lpstrFilter = "Projects (*.vlb)\0*.vlb\0\0";
        ofn.lpstrFile = file;
        ofn.nMaxFile = sizeof file;
        ofn.lpstrInitialDir = "C:\\";
        ofn.lpstrDefExt = "vlb";
        ofn.Flags = OFN_OVERWRITEPROMPT;
        // The user types the name into the dialog on the screen and presses Enter; a question whether to
        // replace a file is answered Yes.
        QString question;
        QTimer timer;
        QObject::connect(&timer, &QTimer::timeout,
                         [&]
                         {
                             for (QWidget* w : QApplication::topLevelWidgets())
                             {
                                 if (auto* box = qobject_cast<QMessageBox*>(w); box && box->isVisible())
                                 {
                                     question = box->text();
                                     box->button(QMessageBox::Yes)->click();
                                     return;
                                 }
                                 auto* dialog = qobject_cast<QFileDialog*>(w);
                                 auto* edit =
                                     dialog ? dialog->findChild<QLineEdit*>("fileNameEdit") : nullptr;
                                 if (edit != nullptr && dialog->isVisible() && edit->text().isEmpty())
                                 {
                                     edit->setText(QString::fromUtf8(c.typed));
                                     QMetaObject::invokeMethod(dialog, "accept", Qt::QueuedConnection);
                                 }
                             }
                         });
        timer.start(10);
        ASSERT_TRUE(GetSaveFileNameA(&ofn));
        timer.stop();
        EXPECT_EQ(std::string(file), std::string("C:\\") + c.chosen);
        EXPECT_EQ(question.contains(QString::fromUtf8(c.chosen)), c.asksToReplace) << question.toStdString();
    }
}
