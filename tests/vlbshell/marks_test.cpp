// The user's marks on the combinations tab through a change of the element type and back, whichever tab
// or window the user shows meanwhile, and the printout that follows them.
#include "shell_fixture.h"

#include <krinv/krinv.h>
#include <krlib/msgbox.h>
#include <mfc/afxdlgs.h>
#include <mvmfc/MvMfcState.h>
#include <mvmfc/MvMultiCheckListBox.h>
#include <pictures.h>

#include <cctype>
#include <cstdio>
#include <sstream>
#include <vector>

namespace
{
using namespace shelltest;

constexpr UINT kGeneral = 32780, kGeometry = 32781, kReinforcement = 32782, kCover = 32783,
               kCombinations = 32784;
constexpr int kElementType = 1018;
// The combinations the user marks, as the list (code page 1252) and the text printout (UTF-8) write them.
constexpr const char* kList2x12 = "2\xD8"
                                  "12";
constexpr const char* kList3x16 = "3\xD8"
                                  "16";
constexpr const char* kPrinted2x12 = "2\xC3\x98"
                                     "12";
constexpr const char* kPrinted3x12 = "3\xC3\x98"
                                     "12";
constexpr const char* kPrinted3x16 = "3\xC3\x98"
                                     "16";
constexpr const char* kPrinted4x16 = "4\xC3\x98"
                                     "16";

CMvMultiCheckListBox& TopList()
{
    return Document()->combinaties.lijst[0];
}

// The line of the top list that shows a combination, -1 when none does.
int LineOf(const char* combination)
{
    for (int i = 0; i < TopList().GetCount(); ++i)
    {
        CString line;
        TopList().GetText(i, line);
        line.TrimRight();
        if (line == combination)
            return i;
    }
    return -1;
}

// A click in a line's first (detail) or second (in the table) box, or on its text (0).
void ClickLine(int line, int box)
{
    CRect r;
    TopList().GetItemRect(line, &r);
    const int w = AfxGetMvMfcSrcState()->GetCheckCellWidth();
    const int x = box == 1 ? w / 2 : box == 2 ? w + 2 + w / 2 : 2 * w + 20;
    afx::test::Click(TopList().m_hWnd, r.left + x, r.CenterPoint().y);
    afx::test::ProcessEvents();
}

// Bar (0) or Floor (1), chosen on the geometry tab with the arrow keys.
void ChooseElementType(int type)
{
    Command(kGeometry);
    CWnd* combo = Document()->geometrie.GetDlgItem(kElementType);
    combo->SetFocus();
    afx::test::ProcessEvents();
    afx::test::PressKey(type == 1 ? VK_DOWN : VK_UP, 0, combo->m_hWnd);
    afx::test::ProcessEvents();
    ASSERT_EQ(Document()->geometrie.elementType, type);
}

// The lines of the text printout from one line that starts with `from` up to the next that starts with
// `to` (or the end).
std::vector<std::string> LinesBetween(const std::string& text, const std::string& from, const std::string& to)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    bool inside = false;
    for (std::string line; std::getline(in, line);)
    {
        if (inside && line.starts_with(to))
            break;
        inside = inside || line.starts_with(from);
        if (inside)
            lines.push_back(line);
    }
    return lines;
}

// The row of a table for a combination alone: its text, blanks, then the first number.
bool HasRow(const std::vector<std::string>& lines, const std::string& combination)
{
    for (const std::string& line : lines)
        if (line.starts_with(combination))
        {
            const size_t next = line.find_first_not_of(' ', combination.size());
            if (next > combination.size() && next != std::string::npos && std::isdigit(line[next]))
                return true;
        }
    return false;
}

// A line of the printout as it stands, its trailing blanks aside.
bool HasLine(const std::string& text, const std::string& wanted)
{
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
    {
        line.erase(line.find_last_not_of(' ') + 1);
        if (line == wanted)
            return true;
    }
    return false;
}

// On the beam example, "in table" of 2Ø12 off (a click) and the detail of 3Ø16 on (its key) in the top
// list; Floor, a tab or the preview shown, Bar again: the marks are the user's, on the tab and on paper (the
// example's own detail of the bottom's 4Ø16 too).
TEST(Marks, ATypeSwitchAndBackKeepsTheUsersMarksWhateverWasShownBetween)
{
    const struct
    {
        const char* between;
        UINT command;
    } cases[] = {{"general", kGeneral}, {"geometry", kGeometry},         {"reinforcement", kReinforcement},
                 {"cover", kCover},     {"combinations", kCombinations}, {"preview", ID_FILE_PRINT_PREVIEW}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.between);
        ASSERT_TRUE(TheApp().OpenProjectFile(CopyOfExample("beam-300x500.vlb", "marks.vlb")));
        Frame()->SetForegroundWindow();
        Command(kCombinations);
        ASSERT_GE(LineOf(kList2x12), 0);
        ASSERT_GE(LineOf(kList3x16), 0);
        ClickLine(LineOf(kList2x12), 2);
        // The detail by its key, on the line clicked.
        ClickLine(LineOf(kList3x16), 0);
        afx::test::PressKey(VK_SPACE, afx::test::Shift);
        afx::test::ProcessEvents();

        ChooseElementType(1);
        krlib::MessageBoxRecorder boxes; // what a slab of the beam's sizes has to say
        if (c.command == ID_FILE_PRINT_PREVIEW)
            ConfirmSelection();
        Command(c.command);
        if (c.command == kCombinations)
        {
            EXPECT_EQ(LineOf(kList3x16), -1) << "the tab shows the slab's combinations";
        }
        ChooseElementType(0);
        Command(kCombinations);
        const int twelve = LineOf(kList2x12);
        const int sixteen = LineOf(kList3x16);
        ASSERT_GE(twelve, 0);
        ASSERT_GE(sixteen, 0);
        EXPECT_EQ(TopList().GetCheck2(twelve), 0) << "2Ø12 not in the table";
        EXPECT_EQ(TopList().GetCheck1(twelve), 0);
        EXPECT_EQ(TopList().GetCheck2(sixteen), 1);
        EXPECT_EQ(TopList().GetCheck1(sixteen), 1) << "3Ø16 in detail";
        if (c.command == kCombinations)
        {
            // The tab as the user sees it, the keys on the line of 3Ø16.
            ClickLine(sixteen, 0);
            for (int scale : {1, 2})
            {
                const std::string picture = testkit::PicturePath("main-5-combinations-marks-kept-" +
                                                                 std::to_string(scale * 100) + ".png");
                EXPECT_TRUE(afx::test::SavePng(Frame()->GetSafeHwnd(), picture.c_str(), scale)) << picture;
            }
        }

        // The text printout: no 2Ø12 in the top table, the detail sheets of both faces.
        const std::string file = std::string(getenv("HOME")) + "/marks.txt";
        std::remove(file.c_str());
        afx::FileDialogScript files;
        files.Choose(win32::InsidePath(file).c_str());
        ConfirmSelection();
        ASSERT_EQ(Frame()->Calculate(8), 0);
        const std::string text = ReadBytes(file);
        const std::vector<std::string> top =
            LinesBetween(text, "Top reinforcement table", "Bottom reinforcement");
        EXPECT_TRUE(HasRow(top, kPrinted3x12));
        EXPECT_FALSE(HasRow(top, kPrinted2x12));
        EXPECT_TRUE(HasLine(text, std::string("Detail output MRd top reinforcement   : ") + kPrinted3x16));
        EXPECT_TRUE(HasLine(text, std::string("Detail output MRd bottom reinforcement: ") + kPrinted4x16));
        Document()->SetModifiedFlag(FALSE);
        if (HWND list = GetLstoutVenster())
            ::DestroyWindow(list);
        afx::test::ProcessEvents();
    }
}
} // namespace
