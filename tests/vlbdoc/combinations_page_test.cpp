// The combinations page through its controls: the lists of both faces with their two marks and their
// keys, the faces' switches, the symmetry, and generation that keeps the user's marks.
#include "pages.h"

#include <mvmfc/MvMfcState.h>
#include <pictures.h>

using namespace pagetest;

namespace
{

class CombinationsPage : public PageTest
{
protected:
    CCombinaties& page() { return doc->combinaties; }
    CMvMultiCheckListBox& list(int face) { return page().lijst[face]; }
    // A section whose faces are alike in everything the symmetry looks at.
    void MakeSymmetric() { doc->wapening.stortSleuf = 40; }
    // The line of a combination's text (its trailing blanks aside), -1 when the list has none.
    int LineOf(int face, const char* text)
    {
        for (int i = 0; i < list(face).GetCount(); ++i)
        {
            CString line;
            list(face).GetText(i, line);
            line.TrimRight();
            if (line == text)
                return i;
        }
        return -1;
    }
    // A click in a line's first (detail) or second (in the table) box, or on its text (0).
    void ClickLine(int face, int line, int box)
    {
        CRect r;
        list(face).GetItemRect(line, &r);
        const int w = AfxGetMvMfcSrcState()->GetCheckCellWidth();
        const int x = box == 1 ? w / 2 : box == 2 ? w + 2 + w / 2 : 2 * w + 20;
        test::Click(list(face).m_hWnd, r.left + x, r.CenterPoint().y);
        test::ProcessEvents();
    }
    // The element type chosen on the geometry page (0 bar, 1 floor), the combinations page hidden
    // meanwhile as the tabs do, and shown again with the lists of the type.
    void ShowTypeOnCombinations(int type)
    {
        page().OnKillActive();
        page().ShowWindow(SW_HIDE);
        if (doc->geometrie.GetSafeHwnd() == nullptr)
            Open(doc->geometrie, CGeometrie::IDD);
        doc->geometrie.ShowWindow(SW_SHOW);
        ChooseLine(doc->geometrie, IDC_TYPE, type);
        doc->geometrie.ShowWindow(SW_HIDE);
        page().ShowWindow(SW_SHOW);
        page().OnSetActive();
    }
};
} // namespace

TEST_F(CombinationsPage, TheListsShowTheGeneratedCombinationsWithTheirMarks)
{
    Open(page(), CCombinaties::IDD);
    EXPECT_EQ(page().gegenereerd, 1) << "showing the page generates the lists";
    ASSERT_TRUE(page().combinaties[0] && page().combinaties[1]);
    ASSERT_EQ(list(0).GetCount(), page().combinaties[0]->GetSize());
    EXPECT_GE(LineOf(0, "2\xD8 8"), 0);
    EXPECT_GE(LineOf(0, "2\xD8 8   + 1\xD8"
                        "10"),
              0)
        << "a second group after its layer";
    for (int i = 0; i < list(0).GetCount(); ++i)
    {
        EXPECT_EQ(list(0).GetCheck2(i), 1) << "every combination in the table";
        EXPECT_EQ(list(0).GetCheck1(i), 0) << "no detail";
    }
    EXPECT_FALSE(Visible(page(), IDC_SYMMETRIC)) << "the pouring width of 50 makes the faces differ";
    EXPECT_EQ(page().IsDlgButtonChecked(IDC_BOTTOM), static_cast<UINT>(BST_CHECKED));

    // Marks set in the list reach the arrays when the calculation asks for them.
    const int line = LineOf(0, "3\xD8"
                               "12");
    ASSERT_GE(line, 0);
    list(0).SetCheck1(line, 1);
    list(0).SetCheck2(line, 0);
    const auto index = static_cast<INT_PTR>(list(0).GetItemData(line));
    CWapeningCombinatieArray* top = page().GetCombinaties(0);
    EXPECT_EQ((*top)[index].detail, 1);
    EXPECT_EQ((*top)[index].buiging, 0);
}

TEST_F(CombinationsPage, ASymmetricSectionSwitchesTheBottomTableOff)
{
    MakeSymmetric();
    Open(page(), CCombinaties::IDD);
    EXPECT_TRUE(Visible(page(), IDC_SYMMETRIC));
    EXPECT_EQ(Text(page(), IDC_SYMMETRIC), "(symmetrical)");
    EXPECT_EQ(page().IsDlgButtonChecked(IDC_BOTTOM), static_cast<UINT>(BST_UNCHECKED));
    EXPECT_EQ(page().onderSelectie, 0);
    ASSERT_GT(list(1).GetCount(), 0);
    for (int i = 0; i < list(1).GetCount(); ++i)
        EXPECT_FALSE(list(1).IsEnabled(i));
    for (int i = 0; i < list(0).GetCount(); ++i)
        EXPECT_TRUE(list(0).IsEnabled(i));

    // The user switches the top table off and on again.
    ClickOn(page(), IDC_TOP);
    EXPECT_EQ(page().bovenSelectie, 0);
    EXPECT_FALSE(list(0).IsEnabled(0));
    ClickOn(page(), IDC_TOP);
    EXPECT_EQ(page().bovenSelectie, 1);
    EXPECT_TRUE(list(0).IsEnabled(0));

    // A different top face ends the symmetry.
    doc->wapening.diameters[0] = "10;12";
    page().VulLijsten();
    EXPECT_FALSE(Visible(page(), IDC_SYMMETRIC));
}

TEST_F(CombinationsPage, ANewDiameterListKeepsTheMarksOfTheCombinationsThatStay)
{
    Open(page(), CCombinaties::IDD);
    const int kept = LineOf(0, "3\xD8"
                               "12");
    const int gone = LineOf(0, "3\xD8 8");
    ASSERT_GE(kept, 0);
    ASSERT_GE(gone, 0);
    list(0).SetCheck1(kept, 1);
    list(0).SetCheck2(kept, 0);
    list(0).SetCheck1(gone, 1);
    page().OnKillActive();

    // The user answers No to the reset question on the reinforcement page.
    Open(doc->wapening, CWapening::IDD);
    boxes.Answer(IDNO);
    TypeInto(doc->wapening, IDC_DIAMETERS_TOP, "10;12;16");
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    EXPECT_EQ(page().gegenereerd, 1) << "made again at once";
    page().VulLijsten();
    EXPECT_EQ(LineOf(0, "3\xD8 8"), -1);
    const int line = LineOf(0, "3\xD8"
                               "12");
    ASSERT_GE(line, 0);
    EXPECT_EQ(list(0).GetCheck1(line), 1);
    EXPECT_EQ(list(0).GetCheck2(line), 0);
    const int other = LineOf(0, "2\xD8"
                                "16");
    ASSERT_GE(other, 0);
    EXPECT_EQ(list(0).GetCheck1(other), 0);
    EXPECT_EQ(list(0).GetCheck2(other), 1);
}

TEST_F(CombinationsPage, AnInputThatRemakesTheListsKeepsTheMarksUnlessTheUserStartsAfresh)
{
    // Per change: the page it is typed on, and whether the marks start afresh (Yes to the question of
    // the diameter list).
    struct Change
    {
        const char* what;
        CMvPropertyViewPage* page;
        UINT templateId;
        int id;
        const char* typed;
        int answer;
        bool afresh;
    };
    const Change changes[] = {
        {"minimum spacing", &doc->wapening, CWapening::IDD, 1028, "40", 0, false},
        {"width", &doc->geometrie, CGeometrie::IDD, IDC_B, "320", 0, false},
        {"side cover", &doc->dekking, CDekking::IDD, IDC_SIDE, "30", 0, false},
        {"diameters, No", &doc->wapening, CWapening::IDD, IDC_DIAMETERS_TOP, "8;10;12;16;20", IDNO, false},
        {"diameters, Yes", &doc->wapening, CWapening::IDD, IDC_DIAMETERS_TOP, "8;10;12;16", IDYES, true},
    };
    Open(page(), CCombinaties::IDD);
    for (const Change& c : changes)
    {
        SCOPED_TRACE(c.what);
        page().ShowWindow(SW_SHOW);
        page().OnSetActive();
        const int line = LineOf(0, "3\xD8"
                                   "12");
        ASSERT_GE(line, 0);
        list(0).SetCheck1(line, 1);
        list(0).SetCheck2(line, 0);
        page().OnKillActive();
        page().ShowWindow(SW_HIDE);

        if (c.page->GetSafeHwnd() == nullptr)
            Open(*c.page, c.templateId);
        c.page->ShowWindow(SW_SHOW);
        if (c.answer != 0)
            boxes.Answer(c.answer);
        TypeInto(*c.page, c.id, c.typed);
        if (c.answer != IDNO)
        {
            EXPECT_EQ(page().gegenereerd, 0) << "the lists are to be made anew";
        }
        c.page->ShowWindow(SW_HIDE);

        page().ShowWindow(SW_SHOW);
        page().OnSetActive();
        const int now = LineOf(0, "3\xD8"
                                  "12");
        ASSERT_GE(now, 0);
        EXPECT_EQ(list(0).GetCheck1(now), c.afresh ? 0 : 1) << "the detail";
        EXPECT_EQ(list(0).GetCheck2(now), c.afresh ? 1 : 0) << "in the table";
        // The calculation takes what the list shows.
        const auto index = static_cast<INT_PTR>(list(0).GetItemData(now));
        EXPECT_EQ((*page().GetCombinaties(0))[index].detail, c.afresh ? 0 : 1);
    }
}

TEST_F(CombinationsPage, CombinationsWithinOnePercentCountAsTheSame)
{
    page().Genereer();
    ASSERT_TRUE(page().combinaties[0]);
    CWapeningCombinatieArray& top = *page().combinaties[0];
    INT_PTR twelve = -1;
    for (INT_PTR i = 0; i < top.GetSize(); ++i)
        if (top[i].aantal1 == 3 && top[i].diameter1 == 12.0 && top[i].aantal1b == 0)
            twelve = i;
    ASSERT_GE(twelve, 0);
    top[twelve].detail = 1;
    // Stored as 12.1: within 1 % of the 12 a new generation makes.
    top[twelve].diameter1 = 12.1;
    page().GenereerMetBehoud();
    bool marked = false;
    for (INT_PTR i = 0; i < page().combinaties[0]->GetSize(); ++i)
    {
        const structWapeningCombinatie& c = (*page().combinaties[0])[i];
        if (c.aantal1 == 3 && c.diameter1 == 12.0 && c.aantal1b == 0)
            marked = c.detail == 1;
    }
    EXPECT_TRUE(marked);
}

TEST_F(CombinationsPage, TheMarksOfTheListsAreSavedWithTheProject)
{
    Open(page(), CCombinaties::IDD);
    list(0).SetCheck1(0, 1);
    CMemFile file;
    {
        CArchive ar(&file, CArchive::store);
        doc->Serialize(ar);
    }
    EXPECT_EQ((*page().combinaties[0])[static_cast<INT_PTR>(list(0).GetItemData(0))].detail, 1)
        << "saving takes the marks from the list";
}

// Space ticks the table box of the line the keys are on, Shift+Space its detail box; the line names that
// key at its right end while the list has the focus.
TEST_F(CombinationsPage, TheDetailBoxHasItsKeyAndTheFocusedLineShowsIt)
{
    Open(page(), CCombinaties::IDD);
    const int line = LineOf(0, "3\xD8"
                               "12");
    ASSERT_GE(line, 0);
    ClickLine(0, line, 0);
    ASSERT_EQ(::GetFocus(), list(0).m_hWnd);
    ASSERT_EQ(list(0).GetCaretIndex(), line);
    EXPECT_STREQ(list(0).m_strKey1, "Shift+Space: detail");
    EXPECT_STREQ(list(0).m_strTip1, "Combination in detail (Shift+Space)");
    for (int scale : {1, 2})
        EXPECT_TRUE(test::SavePng(
            page().m_hWnd,
            testkit::PicturePath("page-combinations-keys-" + std::to_string(scale * 100) + ".png").c_str(),
            scale));
    test::PressKey(VK_SPACE, test::Shift);
    test::ProcessEvents();
    EXPECT_EQ(list(0).GetCheck1(line), 1) << "the detail";
    EXPECT_EQ(list(0).GetCheck2(line), 1) << "the table box stays";
    EXPECT_TRUE(doc->IsModified());
    test::PressKey(VK_SPACE);
    test::ProcessEvents();
    EXPECT_EQ(list(0).GetCheck1(line), 1);
    EXPECT_EQ(list(0).GetCheck2(line), 0);
    const auto index = static_cast<INT_PTR>(list(0).GetItemData(line));
    EXPECT_EQ((*page().GetCombinaties(0))[index].detail, 1);
    EXPECT_EQ((*page().GetCombinaties(0))[index].buiging, 0);
}

// A beam made a slab, its slab's lists shown, and a beam again: each round the user marks the beam's 3Ø12,
// and the beam's lists come back with the marks the user gave last; Yes to the reset question of the
// diameter list starts them afresh.
TEST_F(CombinationsPage, ABeamMadeASlabAndBackHasTheMarksTheUserGaveLast)
{
    const struct
    {
        const char* what;
        int detail, table; // set by clicks before the slab
        bool afresh;
    } rounds[] = {{"both marks changed", 1, 0, false},
                  {"back to a new line's marks", 0, 1, false},
                  {"the detail alone", 1, 1, false},
                  {"Yes to the reset question", 1, 0, true}};
    Open(page(), CCombinaties::IDD);
    for (const auto& r : rounds)
    {
        SCOPED_TRACE(r.what);
        const int line = LineOf(0, "3\xD8"
                                   "12");
        ASSERT_GE(line, 0);
        if (list(0).GetCheck1(line) != r.detail)
            ClickLine(0, line, 1);
        if (list(0).GetCheck2(line) != r.table)
            ClickLine(0, line, 2);
        ShowTypeOnCombinations(1);
        EXPECT_EQ(LineOf(0, "3\xD8"
                            "12"),
                  -1)
            << "the slab's lines";
        if (r.afresh)
        {
            page().ShowWindow(SW_HIDE);
            if (doc->wapening.GetSafeHwnd() == nullptr)
                Open(doc->wapening, CWapening::IDD);
            doc->wapening.ShowWindow(SW_SHOW);
            boxes.Answer(IDYES);
            TypeInto(doc->wapening, IDC_DIAMETERS_TOP, "8;10;12;16;20");
            doc->wapening.ShowWindow(SW_HIDE);
            page().ShowWindow(SW_SHOW);
            page().OnSetActive();
        }
        ShowTypeOnCombinations(0);
        const int now = LineOf(0, "3\xD8"
                                  "12");
        ASSERT_GE(now, 0);
        EXPECT_EQ(list(0).GetCheck1(now), r.afresh ? 0 : r.detail) << "the detail";
        EXPECT_EQ(list(0).GetCheck2(now), r.afresh ? 1 : r.table) << "in the table";
    }
}
