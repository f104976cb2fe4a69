// The sheet-settings and output-settings dialogs and the print-abort box: their checks, what OK stores,
// their layout and pictures.
#include "fixture.h"

#include <pictures.h>

#include <krgrf/krgrf.h>
#include <krlib/msgbox.h>
#include <mvmfc/CfgUitvoer.h>
#include <mvmfc/MvApplicationInfo.h>
#include <mvmfc/MvBladInstellingen.h>

#include <string>

using namespace uitest;
namespace test = afx::test;

namespace
{
void SetText(HWND dialog, int id, const char* text)
{
    ::SetWindowTextA(GetDlgItem(dialog, id), text);
}

void CheckAndShoot(HWND dialog, const char* name)
{
    for (const test::LayoutProblem& p : test::CheckLayout(dialog))
        ADD_FAILURE() << name << ": control " << p.id1
                      << (p.id2 ? " and " + std::to_string(p.id2) : std::string()) << ": "
                      << p.what.GetString();
    for (double scale : {1.0, 2.0})
    {
        const std::string file = std::string("screenshot_") + name + (scale > 1 ? "_200" : "") + ".png";
        EXPECT_TRUE(test::SavePng(dialog, testkit::PicturePath(file).c_str(), scale)) << file;
    }
}

TEST(BladInstellingen, TakesASheetNumberInItsRangeAndAShortPrefix)
{
    krlib::MessageBoxRecorder boxes;
    const struct
    {
        const char* sheet;
        const char* prefix;
        bool accepted;
    } cases[] = {{"12", "K-", true}, {"99999", "", true}, {"0", "K-", false}, {"100000", "", false}};
    for (const auto& c : cases)
    {
        CMvBladInstellingen dlg;
        dlg.m_iEersteBlad = 7;
        dlg.m_strBladPrefix = "A";
        bool firstLook = true;
        test::WhenModal(
            [&](HWND d)
            {
                if (firstLook)
                {
                    // The first sheet has the focus, its text selected.
                    EXPECT_EQ(::GetDlgCtrlID(::GetFocus()), 31802);
                    CheckAndShoot(d, "sheet_settings");
                    firstLook = false;
                }
                SetText(d, 31802, c.sheet);
                SetText(d, 31801, c.prefix);
                ::SendMessageA(d, WM_COMMAND, IDOK, 0);
                if (::IsWindowVisible(d)) // refused: still open
                    ::SendMessageA(d, WM_COMMAND, IDCANCEL, 0);
            });
        const INT_PTR result = dlg.DoModal();
        EXPECT_EQ(result, c.accepted ? IDOK : IDCANCEL) << c.sheet << " " << c.prefix;
        if (c.accepted)
        {
            EXPECT_EQ(dlg.m_iEersteBlad, std::stoi(c.sheet));
            EXPECT_STREQ(dlg.m_strBladPrefix, c.prefix);
        }
    }
    EXPECT_EQ(boxes.Boxes().size(), 2u); // one range message for each refused value
}

TEST(CfgUitvoer, RefusesAMarginOutOfRangeAndStoresWhatItAccepts)
{
    krlib::MessageBoxRecorder boxes;
    CMvApplicationInfo info;
    info.InitFamilie(1);
    krg_SetGebruikVanBladPrefixUitXmlOfProject(1);
    krg_SetPaginaNummeringInstelling(0);
    for (const char* top : {"4", "25"})
    {
        CCfgUitvoer dlg(nullptr, &info);
        test::WhenModal(
            [&](HWND d)
            {
                // The prefix source 1 shows the first button.
                EXPECT_EQ(::SendMessageA(GetDlgItem(d, 1420), BM_GETCHECK, 0, 0), BST_CHECKED);
                if (std::string(top) == "25")
                    CheckAndShoot(d, "output_media");
                SetText(d, 34107, top);
                SetText(d, 34102, "9");
                ::SendMessageA(GetDlgItem(d, 1420), BM_SETCHECK, BST_UNCHECKED, 0);
                ::SendMessageA(GetDlgItem(d, 1421), BM_SETCHECK, BST_CHECKED, 0);
                ::SendMessageA(GetDlgItem(d, 1424), BM_SETCHECK, BST_UNCHECKED, 0);
                ::SendMessageA(GetDlgItem(d, 1426), BM_SETCHECK, BST_CHECKED, 0);
                ::SendMessageA(d, WM_COMMAND, IDOK, 0);
                if (::IsWindowVisible(d)) // refused: still open
                    ::SendMessageA(d, WM_COMMAND, IDCANCEL, 0);
            });
        const INT_PTR result = dlg.DoModal();
        if (std::string(top) == "4")
        {
            EXPECT_EQ(result, IDCANCEL);
            EXPECT_EQ(info.GetKantlijnBoven(), 10); // nothing stored
            EXPECT_EQ(krg_GetPaginaNummeringInstelling(), 0);
        }
        else
        {
            EXPECT_EQ(result, IDOK);
            EXPECT_EQ(info.GetKantlijnBoven(), 25);
            EXPECT_EQ(info.GetFonthoogteTabel(1), 9);
            EXPECT_EQ(info.GetFonthoogteTabel(0), 10); // the screen's height is not this dialog's
            EXPECT_EQ(krg_GetGebruikVanBladPrefixUitXmlOfProject(), 2);
            EXPECT_EQ(krg_GetPaginaNummeringInstelling(), 2);
            // The printer fonts were rebuilt with the new table height.
            EXPECT_EQ(krg_GetFontsTmBuffer(1, 2)->tmAveCharWidth, 19); // 9 pt: 3.18 mm, 0.6 em
        }
    }
    krg_SetGebruikVanBladPrefixUitXmlOfProject(1);
    krg_SetPaginaNummeringInstelling(0);
    krg_DestroyDefaultFonts();
}

TEST(CfgUitvoer, AValueRefusedIsToldWithItsFieldRangeAndUnit)
{
    krlib::MessageBoxRecorder boxes;
    CMvApplicationInfo info;
    info.InitFamilie(1);
    const struct
    {
        int id;
        const char* typed;
        const char* message;
    } cases[] = {
        {34101, "17", "Font height of the table heading must lie between 4 and 16 pt."},
        {34102, "abc", "Font height of the table text must lie between 4 and 16 pt."},
        {34104, "9.5", "Font height of the drawing text must lie between 4 and 16 pt."},
        {34106, "20", "Drawing height must lie between 30 and 200 mm."},
        {34107, "4", "Top margin must lie between 5 and 25 mm."},
        {34112, "300", "Page height of RTF files must lie between 50 and 250 mm."},
    };
    for (const auto& c : cases)
    {
        CCfgUitvoer dlg(nullptr, &info);
        test::WhenModal(
            [&](HWND d)
            {
                SetText(d, c.id, c.typed);
                ::SendMessageA(d, WM_COMMAND, IDOK, 0);
                ::SendMessageA(d, WM_COMMAND, IDCANCEL, 0);
            });
        EXPECT_EQ(dlg.DoModal(), IDCANCEL) << c.typed << ": OK left the dialog open";
        ASSERT_FALSE(boxes.Boxes().empty());
        EXPECT_EQ(boxes.Boxes().back().text, c.message);
    }
    // The font heights say their unit; in family 21 the drawing height goes with its unit.
    CCfgUitvoer dlg(nullptr, &info);
    test::WhenModal(
        [&](HWND d)
        {
            int points = 0;
            for (HWND child = GetWindow(d, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT))
            {
                char text[8] = {};
                GetWindowTextA(child, text, sizeof text);
                points += std::string(text) == "pt";
            }
            EXPECT_EQ(points, 3);
            EXPECT_STREQ(test::ShownText(GetDlgItem(d, 34114)), "mm");
            ::SendMessageA(d, WM_COMMAND, IDCANCEL, 0);
        });
    EXPECT_EQ(dlg.DoModal(), IDCANCEL) << "the dialog was shown and looked at";
}

TEST(CfgUitvoer, FamilyTwentyOneCannotEditTheFigureHeightButKeepsIt)
{
    CMvApplicationInfo info;
    info.InitFamilie(21);
    info.SetMaxHoogteGrafiek(120);
    CCfgUitvoer dlg(nullptr, &info);
    test::WhenModal(
        [&](HWND d)
        {
            for (int id : {34105, 34106, 34114})
                EXPECT_FALSE(::IsWindowVisible(GetDlgItem(d, id))) << id;
            ::SendMessageA(d, WM_COMMAND, IDOK, 0);
        });
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_DOUBLE_EQ(info.GetMaxHoogteGrafiek(), 120);
    krg_DestroyDefaultFonts();
}

TEST(PrintAbortBox, IsBuiltFromItsTemplate)
{
    CDialog box;
    ASSERT_TRUE(box.Create("ABORTDLGBOX"));
    box.SetDlgItemText(1001, "Printing sheet 12");
    box.ShowWindow(SW_SHOW);
    test::ProcessEvents();
    EXPECT_STREQ(test::ShownText(box.GetDlgItem(1001)->m_hWnd), "Printing sheet 12");
    CheckAndShoot(box.m_hWnd, "print_abort");
    box.DestroyWindow();
}
} // namespace
