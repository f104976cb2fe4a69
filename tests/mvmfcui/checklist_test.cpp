// The two-column check list box: clicks by check style, the columns' tool tips, disabled lines, dragging a
// state over lines, the column commands of its context menu, the line records and the drawing of both boxes.
#include "fixture.h"

#include <mvmfc/MvMfcState.h>
#include <mvmfc/MvMultiCheckListBox.h>
#include <pictures.h>

using namespace uitest;
namespace test = afx::test;

namespace
{
class Combinations : public CDialog
{
public:
    CMvMultiCheckListBox list;
    int changes = 0;
    void DoDataExchange(CDataExchange* dx) override { DDX_Control(dx, 1054, list); }
    afx_msg void OnCheckChange() { ++changes; }
    DECLARE_MESSAGE_MAP()

public:
    bool Make(UINT checkStyle, int lines = 6)
    {
        if (!CreateIndirect(Dialog(
                180, 120,
                {Item(WC_LISTBOX, 1054, "",
                      LBS_OWNERDRAWFIXED | LBS_HASSTRINGS | LBS_NOINTEGRALHEIGHT | kList, 5, 5, 160, 100)})))
            return false;
        list.SetCheckStyle(checkStyle);
        for (int i = 0; i < lines; ++i)
        {
            CString text;
            text.Format("2 x %d mm", 10 + 2 * i);
            list.AddString(text);
        }
        ShowWindow(SW_SHOW);
        return true;
    }
    // A point in box 1 or 2 (0: the text) of a line.
    CPoint In(int line, int box)
    {
        CRect r;
        list.GetItemRect(line, &r);
        const int w = AfxGetMvMfcSrcState()->GetCheckCellWidth();
        return CPoint(r.left + (box == 0 ? 2 * w + 20 : box == 1 ? w / 2 : w + 2 + w / 2), r.CenterPoint().y);
    }
    void Click(int line, int box)
    {
        CPoint p = In(line, box);
        test::Click(list.m_hWnd, p.x, p.y);
    }
};
BEGIN_MESSAGE_MAP(Combinations, CDialog)
ON_CLBN_CHKCHANGE(1054, &Combinations::OnCheckChange)
END_MESSAGE_MAP()
} // namespace

TEST(MultiCheckList, EachColumnOfBoxesHasItsToolTip)
{
    Combinations dlg;
    ASSERT_TRUE(dlg.Make(BS_AUTOCHECKBOX));
    test::ProcessEvents();
    auto tip = [&dlg](int line, int box)
    {
        const CPoint p = dlg.In(line, box);
        return std::string(test::ToolTipAt(dlg.list.m_hWnd, p.x, p.y).GetString());
    };
    EXPECT_EQ(tip(1, 1), "") << "no tips given, none shown";
    dlg.list.m_strTip1 = "Combination in detail";
    dlg.list.m_strTip2 = "Combination in table";
    EXPECT_EQ(tip(1, 1), "Combination in detail");
    EXPECT_EQ(tip(2, 2), "Combination in table");
    EXPECT_EQ(tip(2, 0), "") << "the text of a line has none";
    dlg.DestroyWindow();
}

TEST(MultiCheckList, ClicksCycleTheBoxByCheckStyle)
{
    struct Case
    {
        UINT style;
        int box;
        std::vector<int> states; // after each of three clicks
    };
    const Case cases[] = {
        {BS_AUTOCHECKBOX, 1, {1, 0, 1}}, {BS_AUTOCHECKBOX, 2, {1, 0, 1}}, {BS_AUTO3STATE, 1, {1, 2, 0}},
        {BS_AUTO3STATE, 2, {1, 2, 0}},   {BS_CHECKBOX, 1, {0, 0, 0}},     {BS_3STATE, 2, {0, 0, 0}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << "style " << c.style << " box " << c.box);
        Combinations dlg;
        ASSERT_TRUE(dlg.Make(c.style));
        std::vector<int> states;
        for (int i = 0; i < 3; ++i)
        {
            dlg.Click(2, c.box);
            states.push_back(c.box == 1 ? dlg.list.GetCheck1(2) : dlg.list.GetCheck2(2));
        }
        EXPECT_EQ(states, c.states);
        EXPECT_EQ(c.box == 1 ? dlg.list.GetCheck2(2) : dlg.list.GetCheck1(2), 0) << "the other column stays";
        const bool toggles = c.style == BS_AUTOCHECKBOX || c.style == BS_AUTO3STATE;
        EXPECT_EQ(dlg.changes, toggles ? 3 : 0);
        EXPECT_EQ(dlg.list.GetCurSel(), 2) << "a click selects the line";
        dlg.DestroyWindow();
    }
}

TEST(MultiCheckList, DisabledLinesTakeNoClickAndTextClicksOnlySelect)
{
    Combinations dlg;
    ASSERT_TRUE(dlg.Make(BS_AUTOCHECKBOX));
    dlg.list.SetCurSel(0);
    dlg.list.Enable(3, FALSE);
    dlg.Click(3, 1);
    dlg.Click(3, 2);
    EXPECT_EQ(dlg.list.GetCheck1(3) + dlg.list.GetCheck2(3), 0);
    EXPECT_EQ(dlg.list.GetCurSel(), 0);
    dlg.Click(4, 0);
    EXPECT_EQ(dlg.list.GetCurSel(), 4);
    EXPECT_EQ(dlg.list.GetCheck1(4) + dlg.list.GetCheck2(4), 0);
    EXPECT_EQ(dlg.changes, 0);
    dlg.DestroyWindow();
}

TEST(MultiCheckList, DraggingPaintsTheNewStateOverFurtherLinesWithOneNotification)
{
    Combinations dlg;
    ASSERT_TRUE(dlg.Make(BS_AUTOCHECKBOX));
    dlg.list.SetCheck1(2, 1);
    test::Drag(dlg.list.m_hWnd, dlg.In(0, 1), dlg.In(3, 1), 6);
    for (int line = 0; line < 4; ++line)
        EXPECT_EQ(dlg.list.GetCheck1(line), 1) << line;
    EXPECT_EQ(dlg.list.GetCheck1(4), 0);
    EXPECT_EQ(dlg.changes, 1);
    // A drag in the second column that starts on a checked box clears.
    dlg.list.SetCheck2(4, 1);
    dlg.list.SetCheck2(5, 1);
    test::Drag(dlg.list.m_hWnd, dlg.In(4, 2), dlg.In(5, 2), 3);
    EXPECT_EQ(dlg.list.GetCheck2(4) + dlg.list.GetCheck2(5), 0);
    EXPECT_EQ(dlg.list.GetCheck1(4), 0);
    dlg.DestroyWindow();
}

TEST(MultiCheckList, ContextMenuSetsOrClearsAWholeColumn)
{
    Combinations dlg;
    ASSERT_TRUE(dlg.Make(BS_AUTOCHECKBOX));
    dlg.list.SetCheck1(1, 1);
    const std::pair<UINT, std::vector<int>> steps[] = {
        {30052, {0, 1, 1, 1, 0, 1, 0, 1, 0, 1, 0, 1}}, // column 2 on
        {30050, {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}}, // column 1 on
        {30053, {1, 0, 1, 0, 1, 0, 1, 0, 1, 0, 1, 0}}, // column 2 off, column 1 untouched
        {30051, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    };
    for (const auto& [command, expected] : steps)
    {
        CMenu::ScriptNextChoice(command);
        CPoint p = dlg.In(0, 0);
        dlg.list.ClientToScreen(&p);
        dlg.list.SendMessage(WM_CONTEXTMENU, reinterpret_cast<WPARAM>(dlg.list.m_hWnd), MAKELONG(p.x, p.y));
        std::vector<int> states;
        for (int i = 0; i < dlg.list.GetCount(); ++i)
        {
            states.push_back(dlg.list.GetCheck1(i));
            states.push_back(dlg.list.GetCheck2(i));
        }
        EXPECT_EQ(states, expected) << command;
    }
    EXPECT_EQ(dlg.changes, 0) << "the column commands do not notify";
    dlg.DestroyWindow();
}

TEST(MultiCheckList, RecordsHoldBothStatesAndTheUserData)
{
    CMvMultiCheckListBox list; // no window needed
    list.SetCheckStyle(BS_AUTOCHECKBOX);
    for (const char* s : {"a", "b", "c"})
        list.AddString(s);
    list.SetCheck1(0, 1);
    EXPECT_EQ(list.GetItemData(0), 0u) << "a line that only got a check has no user data";
    list.SetCheck1(1, 2);
    EXPECT_EQ(list.GetCheck1(1), 0) << "no third state for an auto check box";
    list.SetItemData(2, 77);
    list.SetCheck2(2, 1);
    EXPECT_EQ(list.GetItemData(2), 77u);
    EXPECT_EQ(list.GetCheck(2), 1) << "the base's check is the second column";
    EXPECT_EQ(list.CListBox::GetItemData(2), 77u) << "the base reads the same user data";
    EXPECT_EQ(list.GetCheck1(5), 0);
    list.SetCheck1(5, 1); // an invalid line changes nothing
    list.SetCheckStyle(BS_AUTO3STATE);
    list.SetCheck1(1, 2);
    EXPECT_EQ(list.GetCheck1(1), 2);
    list.DeleteString(0);
    EXPECT_EQ(list.GetCheck1(0), 2) << "records move with their lines";
}

TEST(MultiCheckList, BothBoxesAreDrawnFromTheCheckImages)
{
    Combinations dlg;
    ASSERT_TRUE(dlg.Make(BS_AUTOCHECKBOX, 3));
    dlg.list.SetCheck1(0, 1);
    dlg.list.SetCheck2(1, 1);
    dlg.list.Enable(2, FALSE);
    test::ProcessEvents();
    const win32::BitmapData& images = AfxGetMvMfcSrcState()->GetCheckBitmap();
    const int w = AfxGetMvMfcSrcState()->GetCheckCellWidth(), h = AfxGetMvMfcSrcState()->GetCheckCellHeight();
    ASSERT_EQ(w, 9);
    // Every pixel of a box's image equals the cell of the line's state (disabled lines: cells 3 to 5).
    auto matches = [&](int line, int box, int cell)
    {
        CRect r;
        dlg.list.GetItemRect(line, &r);
        const int offset = std::max(0, (r.Height() - h) / 2);
        const int left = r.left + (box - 1) * (w + 4) + 2, top = r.top + offset + 2;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
            {
                const std::uint32_t argb =
                    images.pixels[static_cast<size_t>(y * images.width + cell * w + x)];
                if (test::PixelAt(dlg.list.m_hWnd, left + x, top + y) !=
                    RGB(argb >> 16 & 0xFF, argb >> 8 & 0xFF, argb & 0xFF))
                    return false;
            }
        return true;
    };
    EXPECT_TRUE(matches(0, 1, 1));
    EXPECT_TRUE(matches(0, 2, 0));
    EXPECT_TRUE(matches(1, 1, 0));
    EXPECT_TRUE(matches(1, 2, 1));
    EXPECT_TRUE(matches(2, 1, 3));
    EXPECT_FALSE(matches(0, 1, 0));
    // The grey frame around the first box.
    CRect r;
    dlg.list.GetItemRect(0, &r);
    EXPECT_EQ(test::PixelAt(dlg.list.m_hWnd, r.left + 1, r.top + std::max(0, (r.Height() - h) / 2) + 1),
              RGB(128, 128, 128));
    dlg.DestroyWindow();
}

// Space toggles the tick of the focused line as in any check list: the base's, the second column (the
// combination in the table); the screen shows it at once. A disabled line or a list whose boxes do not
// toggle keeps its ticks.
TEST(MultiCheckList, SpaceTogglesTheSecondBoxOfTheFocusedLineOnTheScreen)
{
    Combinations dlg;
    ASSERT_TRUE(dlg.Make(BS_AUTOCHECKBOX));
    dlg.list.Enable(4, FALSE);
    dlg.Click(2, 0);
    test::PressKey(VK_DOWN);
    test::ProcessEvents();
    ASSERT_EQ(dlg.list.GetCurSel(), 3);
    // What the screen shows of the line's boxes is what the list paints now.
    auto shownAsPainted = [&dlg](int line)
    {
        CRect r;
        dlg.list.GetItemRect(line, &r);
        const int w = AfxGetMvMfcSrcState()->GetCheckCellWidth();
        for (int x = r.left; x < r.left + 2 * w + 8; ++x)
            if (test::ShownPixelAt(dlg.list.m_hWnd, x, r.CenterPoint().y) !=
                test::PixelAt(dlg.list.m_hWnd, x, r.CenterPoint().y))
                return false;
        return true;
    };
    for (int expected : {1, 0})
    {
        test::PressKey(VK_SPACE);
        test::ProcessEvents();
        EXPECT_EQ(dlg.list.GetCheck2(3), expected);
        EXPECT_EQ(dlg.list.GetCheck1(3), 0) << "the first column stays";
        EXPECT_TRUE(shownAsPainted(3));
    }
    EXPECT_EQ(dlg.changes, 2);
    test::PressKey(VK_SPACE);
    test::ProcessEvents();
    for (int scale : {1, 2})
        EXPECT_TRUE(test::SavePng(
            dlg.m_hWnd,
            testkit::PicturePath("checklist-space-" + std::to_string(scale * 100) + ".png").c_str(), scale));
    test::PressKey(VK_SPACE);
    test::ProcessEvents();
    test::PressKey(VK_DOWN);
    test::PressKey(VK_SPACE);
    test::ProcessEvents();
    EXPECT_EQ(dlg.list.GetCheck2(4), 0) << "a disabled line";
    dlg.list.SetCheckStyle(BS_CHECKBOX);
    dlg.list.SetCurSel(1);
    test::PressKey(VK_SPACE);
    test::ProcessEvents();
    EXPECT_EQ(dlg.list.GetCheck2(1), 0) << "boxes that do not toggle";
    EXPECT_EQ(dlg.changes, 4);
    dlg.DestroyWindow();
}

// Shift+Space cycles the first box of the focused line (Space the second): by the check style, not on a
// disabled line, with the change told to the parent.
TEST(MultiCheckList, ShiftSpaceTogglesTheFirstBoxOfTheFocusedLine)
{
    const struct
    {
        UINT style;
        std::vector<int> states; // after each of three presses
    } cases[] = {{BS_AUTOCHECKBOX, {1, 0, 1}}, {BS_AUTO3STATE, {1, 2, 0}}, {BS_CHECKBOX, {0, 0, 0}}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.style);
        Combinations dlg;
        ASSERT_TRUE(dlg.Make(c.style));
        dlg.list.Enable(4, FALSE);
        dlg.Click(2, 0);
        test::PressKey(VK_DOWN);
        test::ProcessEvents();
        ASSERT_EQ(dlg.list.GetCaretIndex(), 3);
        std::vector<int> states;
        for (int i = 0; i < 3; ++i)
        {
            test::PressKey(VK_SPACE, test::Shift);
            test::ProcessEvents();
            states.push_back(dlg.list.GetCheck1(3));
        }
        EXPECT_EQ(states, c.states);
        EXPECT_EQ(dlg.list.GetCheck2(3), 0) << "the second column stays";
        const bool toggles = c.style != BS_CHECKBOX;
        EXPECT_EQ(dlg.changes, toggles ? 3 : 0);
        test::PressKey(VK_DOWN);
        test::PressKey(VK_SPACE, test::Shift);
        test::ProcessEvents();
        EXPECT_EQ(dlg.list.GetCheck1(4), 0) << "a disabled line";
        dlg.DestroyWindow();
    }
}

// The line the keys act on names the first box's key at its right end while the list has the focus; the
// other lines do not, nor any line once the focus has gone.
TEST(MultiCheckList, TheFocusedLineShowsTheFirstBoxsKey)
{
    Combinations dlg;
    ASSERT_TRUE(dlg.Make(BS_AUTOCHECKBOX, 4));
    dlg.list.m_strKey1 = "Shift+Space: detail";
    // Anything but the line's background across the right half of its middle, inside the focus frame.
    auto inked = [&dlg](int line)
    {
        CRect r;
        dlg.list.GetItemRect(line, &r);
        const int y = r.CenterPoint().y;
        const COLORREF background = test::PixelAt(dlg.list.m_hWnd, r.right - 2, y);
        for (int x = r.CenterPoint().x; x < r.right - 2; ++x)
            if (test::PixelAt(dlg.list.m_hWnd, x, y) != background)
                return true;
        return false;
    };
    dlg.Click(1, 0);
    test::ProcessEvents();
    ASSERT_EQ(::GetFocus(), dlg.list.m_hWnd);
    EXPECT_TRUE(inked(1));
    EXPECT_FALSE(inked(0));
    EXPECT_FALSE(inked(2));
    test::PressKey(VK_DOWN);
    test::ProcessEvents();
    EXPECT_FALSE(inked(1));
    EXPECT_TRUE(inked(2));
    for (int scale : {1, 2})
        EXPECT_TRUE(test::SavePng(
            dlg.m_hWnd, testkit::PicturePath("checklist-key-" + std::to_string(scale * 100) + ".png").c_str(),
            scale));
    CButton other;
    ASSERT_TRUE(other.Create("OK", WS_CHILD | WS_VISIBLE | WS_TABSTOP, CRect(0, 0, 40, 20), &dlg, 1));
    other.SetFocus();
    test::ProcessEvents();
    ASSERT_EQ(::GetFocus(), other.m_hWnd);
    EXPECT_FALSE(inked(2)) << "no focus, no key";
    dlg.list.SetFocus();
    test::ProcessEvents();
    EXPECT_TRUE(inked(2));
    // A line whose text leaves no room keeps its text whole: its right half looks as without a key.
    const int longLine = dlg.list.AddString("3 x 12 mm + 1 x 16 mm + 2 x 12 mm + 1 x 10 mm");
    dlg.list.SetCurSel(longLine);
    test::ProcessEvents();
    auto row = [&dlg](int line)
    {
        CRect r;
        dlg.list.GetItemRect(line, &r);
        std::vector<COLORREF> pixels;
        for (int x = r.CenterPoint().x; x < r.right; ++x)
            pixels.push_back(test::PixelAt(dlg.list.m_hWnd, x, r.CenterPoint().y));
        return pixels;
    };
    const std::vector<COLORREF> withKey = row(longLine);
    dlg.list.m_strKey1.Empty();
    dlg.list.Invalidate();
    test::ProcessEvents();
    EXPECT_EQ(row(longLine), withKey);
    dlg.list.SetCurSel(2);
    test::ProcessEvents();
    EXPECT_FALSE(inked(2)) << "none given, none shown";
    dlg.DestroyWindow();
}
