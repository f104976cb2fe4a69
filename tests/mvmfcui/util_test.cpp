// The progress window, the tab-window set-up, the message label and the combo fillers (keyed text lists
// and ";" lists).
#include "fixture.h"

#include <krfrmlib/combos.h>
#include <mvmfc/MvProgressWnd.h>
#include <mvmfc/MvRct.h>
#include <mvmfc/MvTabUtil.h>

#include <string>
#include <vector>

using namespace uitest;
namespace test = afx::test;

namespace
{
class Owner : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(owner.CreateIndirect(Dialog(200, 120,
                                                {Item(WC_EDIT, 5, "", kEdit, 5, 100, 80, 12),
                                                 Item(WC_COMBOBOX, 6, "", kCombo, 100, 5, 80, 60),
                                                 Item(WC_STATIC, 7, "", SS_LEFT, 5, 5, 90, 10)})));
        owner.ShowWindow(SW_SHOW);
    }
    void TearDown() override { owner.DestroyWindow(); }
    CComboBox& Combo() { return *static_cast<CComboBox*>(owner.GetDlgItem(6)); }
    // The entries of the combo box with their item data.
    std::vector<std::pair<std::string, int>> Shown()
    {
        std::vector<std::pair<std::string, int>> out;
        for (int i = 0; i < Combo().GetCount(); ++i)
        {
            CString text;
            Combo().GetLBText(i, text);
            out.emplace_back(text.GetString(), static_cast<int>(Combo().GetItemData(i)));
        }
        return out;
    }
    CDialog owner;
};
using Entries = std::vector<std::pair<std::string, int>>;
} // namespace

TEST_F(Owner, ProgressWindowKeepsItsStateWithoutAWindowAndFreesItsOwner)
{
    auto progress = std::make_unique<CMvProgressWnd>(&owner, "", 1, 0, 5, 1);
    EXPECT_EQ(progress->Params().m_strCaption, "Progress");
    progress->SetStatusFormat("file %d", 1);
    EXPECT_EQ(progress->Params().m_strMessage, ".") << "nothing is stored before the start";
    EXPECT_EQ(progress->SetPos(3), 0);
    EXPECT_TRUE(owner.IsWindowEnabled());

    progress->Start();
    ASSERT_NE(progress->m_hWnd, nullptr);
    EXPECT_FALSE(owner.IsWindowEnabled());
    EXPECT_NE(::GetForegroundWindow(), progress->m_hWnd) << "no-foreground flag";
    progress->SetStatusFormat("File %d of %d: %s", 2, 5, "beam.vlb");
    EXPECT_EQ(progress->Params().m_strMessage, "File 2 of 5: beam.vlb");
    progress->SetMessage2("second");
    progress->SetPos(2);
    EXPECT_EQ(progress->GetPos(), 2);
    EXPECT_FALSE(progress->IsCancelRequested());
    test::Click(progress->GetDlgItem(IDCANCEL)->m_hWnd, 4, 4);
    EXPECT_TRUE(progress->IsCancelRequested());
    EXPECT_FALSE(progress->IsCancelRequested()) << "read and cleared";
    progress->ShowWindow(SW_HIDE);
    progress->EnsureVisible();
    EXPECT_TRUE(progress->GetStyle() & WS_VISIBLE);

    HWND window = progress->m_hWnd;
    progress.reset();
    EXPECT_FALSE(::IsWindow(window));
    EXPECT_TRUE(owner.IsWindowEnabled());

    CMvProgressWnd own(&owner, "Morvatest", 0, 0, 3, 1);
    own.Start();
    EXPECT_EQ(own.Params().m_strCaption, "Morvatest");
    EXPECT_EQ(::GetForegroundWindow(), own.m_hWnd);
    own.Close(TRUE);
    EXPECT_EQ(own.m_hWnd, nullptr);
    EXPECT_TRUE(owner.IsWindowEnabled());
}

TEST_F(Owner, TabWindowSetUpLeavesTheFocusWhereItIs)
{
    CBCGPTabWnd tabs;
    ASSERT_TRUE(tabs.Create(CBCGPTabWnd::STYLE_3D, CRect(0, 0, 250, 150), &owner, 10));
    CDialog pages[2];
    for (CDialog& p : pages)
    {
        ASSERT_TRUE(p.CreateIndirect(
            Dialog(100, 40, {Item(WC_EDIT, 1, "", kEdit, 5, 5, 80, 12)}, WS_CHILD | DS_CONTROL), &owner));
        tabs.AddTab(&p, "Page");
    }
    const BOOL saved = CBCGPTabWnd::m_bEnableActivate;
    SetupTabWnd(&tabs, TRUE, FALSE, FALSE, TRUE);
    CWnd* field = owner.GetDlgItem(5);
    field->SetFocus();
    tabs.SetActiveTab(1);
    EXPECT_EQ(CWnd::GetFocus(), field);
    EXPECT_EQ(tabs.GetTabStyle(), CBCGPTabWnd::STYLE_3D);
    SetupTabWnd(&tabs, FALSE, TRUE, FALSE, FALSE);
    EXPECT_EQ(tabs.GetTabStyle(), CBCGPTabWnd::STYLE_3D_ROUNDED_SCROLL);
    CBCGPTabWnd::m_bEnableActivate = saved;
}

TEST_F(Owner, WarningLabelIsRedOnlyForAHighlightedText)
{
    CBCGPStatic label;
    label.SubclassDlgItem(7, &owner);
    SetWarningStaticText(&label, "Too small", TRUE);
    EXPECT_EQ(TextOf(label), "Too small");
    EXPECT_EQ(label.m_clrText, RGB(255, 0, 0));
    // Thin strokes are smoothed into the background: a pixel that is mostly red.
    bool red = false;
    for (int x = 0; x < 60 && !red; ++x)
        for (int y = 0; y < 14 && !red; ++y)
        {
            const COLORREF c = test::PixelAt(label.m_hWnd, x, y);
            red = GetRValue(c) > 200 && GetGValue(c) < 120 && GetBValue(c) < 120;
        }
    EXPECT_TRUE(red) << "the text is drawn in red";
    SetWarningStaticText(&label, "Note", FALSE);
    EXPECT_EQ(label.m_clrText, RGB(0, 0, 0));
    SetWarningStaticText(&label, "", TRUE);
    EXPECT_EQ(label.m_clrText, RGB(0, 0, 0));
    EXPECT_EQ(TextOf(label), "");
    label.UnsubclassWindow();

    CBCGPStatic windowless;
    windowless.SetWindowText("kept");
    SetWarningStaticText(&windowless, "new", TRUE);
    EXPECT_EQ(TextOf(windowless), "kept");
}

TEST_F(Owner, ComboFilledFromAKeyedListLeavesCheckLinesOut)
{
    const char list[] = "Zero\n#CHECKLINE_A\nOne\nTwo\n#CHECKLINE_B\nThree\n";
    HINSTANCE texts = KRLIB_GetTxtLib();
    win32::RegisterResource(texts, "MV-TEKST", "TEST_CHECKLINES", list, sizeof list);
    CMvRct lines("TEST_CHECKLINES");
    FillComboBoxFromRct(&Combo(), lines, 1, -1, 10);
    EXPECT_EQ(Shown(), (Entries{{"One", 10}, {"Two", 11}, {"Three", 12}}));
    CMvRct types("ELEM_TYPE");
    FillComboBoxFromRct(&Combo(), types, 1, 2, 0);
    EXPECT_EQ(Shown(), (Entries{{"Bar", 0}, {"Floor", 1}}));
    win32::UnregisterResources(texts);

    CComboBox windowless;
    FillComboBoxFromRct(&windowless, types, 0, 0, 5);
    EXPECT_EQ(windowless.GetCount(), 1);
    EXPECT_EQ(windowless.GetItemData(0), 5u);
}

TEST_F(Owner, MaterialCombosFromTextListsAndSemicolonLists)
{
    HINSTANCE texts = KRLIB_GetTxtLib();
    EXPECT_EQ(KRFRMLIB_VulComboUitResTekst(Combo().m_hWnd, texts, "ELEM_TYPE", TRUE, 2), 6);
    EXPECT_EQ(Shown(), (Entries{{"Floor", 2}, {"Column", 3}, {"Wall", 4}, {"Wide-slab floor", 5}}));
    EXPECT_EQ(KRFRMLIB_VulComboUitResTekst(nullptr, texts, "ELEM_TYPE", TRUE, 0), 0);
    EXPECT_TRUE(KRFRMLIB_IsResTekstAanwezig(texts, "ELEM_TYPE"));
    EXPECT_FALSE(KRFRMLIB_IsResTekstAanwezig(texts, "NO_SUCH_LIST"));

    Combo().ResetContent();
    KRFRMLIB_VulComboUitLijst(owner.m_hWnd, 6, "300;150;;100");
    EXPECT_EQ(Shown(), (Entries{{"300", 0}, {"150", 0}})) << "the list ends at the empty entry";
    Combo().ResetContent();
    const int data[] = {7, 8};
    KRFRMLIB_VulComboUitLijstMetData(owner.m_hWnd, 6, "B500A;B500B;B500C", data, 2);
    EXPECT_EQ(Shown(), (Entries{{"B500A", 7}, {"B500B", 8}, {"B500C", 0}}));
}
