// The cover page through its controls: the nominal covers shown, the checks of the chosen covers with
// their questions, and the dialogs of the dialog library opened from the page.
#include "pages.h"

#include <cstdlib>
#include <krbet/types.h>

using namespace pagetest;

namespace
{

class CoverPage : public PageTest
{
protected:
    void SetUp() override
    {
        PageTest::SetUp();
        Open(doc->dekking, CDekking::IDD);
    }
    CDekking& page() { return doc->dekking; }
    // A new project typed into the pages as a user does: C30/37, main bars of 32 and stirrups of 8.
    void TypeC30WithBarsOf32()
    {
        CGeometrie& g = doc->geometrie;
        Open(g, CGeometrie::IDD);
        auto* grades = static_cast<CComboBox*>(g.GetDlgItem(IDC_GRADE));
        ChooseLine(g, IDC_GRADE, grades->FindStringExact(-1, "C30/37"));
        g.DestroyWindow();
        CWapening& w = doc->wapening;
        Open(w, CWapening::IDD);
        TypeInto(w, IDC_DIAMETERS_TOP, "32");
        TypeInto(w, IDC_DIAMETERS_BOTTOM, "32");
        TypeInto(w, IDC_STIRRUP_DIAMETER, "8");
        w.DestroyWindow();
        page().ShowWindow(SW_HIDE);
        page().ShowWindow(SW_SHOW);
        test::ProcessEvents();
    }
};
} // namespace

TEST_F(CoverPage, ANewProjectShowsTheNominalCoversOfXC1)
{
    EXPECT_EQ(Text(page(), IDC_CLASS_TOP), "XC1");
    // XC1, structural class S4: cmin,dur 15; the bars 8 to 16 and the stirrup 6 ask no more; dc,dev 5.
    EXPECT_EQ(Text(page(), IDC_NOMINAL_STIRRUP_TOP), "20");
    EXPECT_EQ(Text(page(), IDC_NOMINAL_TOP), "20/21");
    EXPECT_EQ(Text(page(), IDC_MAIN_TOP), "31") << "stirrup cover 25 and stirrup 6";
    EXPECT_EQ(Text(page(), IDC_STIRRUP_TOP), "25");
    EXPECT_EQ(Text(page(), IDC_SIDE), "25");
    EXPECT_FALSE(doc->IsModified());
}

TEST_F(CoverPage, AStirrupCoverBelowTheNominalOneIsAskedOnceUntilItIsEditedAgain)
{
    boxes.Answer(IDYES);
    TypeInto(page(), IDC_STIRRUP_TOP, "15");
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    EXPECT_EQ(BoxText(0), "Coverage stirrup top 15 < nominal coverage 20.\rDo you want to continue?");
    EXPECT_EQ(boxes.Boxes()[0].caption, "Warning");
    EXPECT_EQ(page().geaccepteerd[0], 1);
    EXPECT_EQ(page().dekkingBeugel[0].ValueField(), 15) << "the warning does not refuse";
    EXPECT_DOUBLE_EQ(doc->wapening.posLangswapening.ValueField(), 300 - 25 - 6 - 8)
        << "the larger cover counts";

    // Another change that checks the covers again does not ask again.
    ChooseLine(page(), IDC_CLASS_TOP, 2);
    EXPECT_EQ(page().milieuKlasse[0], 1002);
    EXPECT_EQ(boxes.Boxes().size(), 1u);

    // Editing the stirrup cover again asks again; No puts the focus back on it.
    boxes.Answer(IDNO);
    TypeInto(page(), IDC_STIRRUP_TOP, "16");
    ASSERT_EQ(boxes.Boxes().size(), 2u);
    EXPECT_EQ(page().geaccepteerd[0], 0);
    EXPECT_EQ(CWnd::GetFocus(), page().GetDlgItem(IDC_STIRRUP_TOP));
}

TEST_F(CoverPage, MainBarsWithALargerNominalCoverAreAskedForWithTheirOwnText)
{
    doc->wapening.diameters[0] = "32";
    page().UpdateControls();
    boxes.Answer(IDYES);
    TypeInto(page(), IDC_STIRRUP_TOP, "24");
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    const int nominal = std::atoi(page().teksten[0]);
    EXPECT_GT(nominal, 30);
    EXPECT_EQ(BoxText(0), "Coverage main reinforcement top 30 < nominal coverage " + std::to_string(nominal) +
                              ".\rDo you want to continue?");
}

TEST_F(CoverPage, AStirrupCoverAboveHalfTheHeightIsAnError)
{
    doc->wapening.beugelDiameter = 8;
    const struct
    {
        const char* typed;
        size_t boxes;
    } cases[] = {{"142", 0}, {"143", 1}};
    for (const auto& c : cases)
    {
        boxes.Answer(IDYES);
        const size_t before = boxes.Boxes().size();
        TypeInto(page(), IDC_STIRRUP_TOP, c.typed);
        EXPECT_EQ(boxes.Boxes().size() - before, c.boxes) << c.typed;
    }
    ASSERT_FALSE(boxes.Boxes().empty());
    EXPECT_EQ(boxes.Boxes().back().caption, "Error");
    EXPECT_EQ(BoxText(boxes.Boxes().size() - 1), "Coverage 143 too big (> 0.5h = 142)");
}

TEST_F(CoverPage, TheSideCoverRemakesTheListsAndASlabHasNone)
{
    doc->combinaties.SetGegenereerd(1);
    TypeInto(page(), IDC_SIDE, "30");
    EXPECT_EQ(page().zijDekking.ValueField(), 30);
    EXPECT_EQ(doc->combinaties.gegenereerd, 0);
    doc->geometrie.elementType = 1;
    page().ZetElementType(1);
    EXPECT_FALSE(Enabled(page(), IDC_SIDE));
    doc->geometrie.elementType = 0;
    page().ZetElementType(0);
    EXPECT_TRUE(Enabled(page(), IDC_SIDE));
}

TEST_F(CoverPage, ASideCoverPastHalfTheWidthIsRefusedAndOneBelowTheNominalCoverIsAsked)
{
    // 300 / 2 - stirrup 6: the bars and stirrups of both sides need the room between the side covers.
    TypeInto(page(), IDC_SIDE, "500");
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    EXPECT_EQ(BoxText(0), "Side coverage 500 too big (> 0.5b = 144)");
    EXPECT_EQ(page().zijDekking.ValueField(), 25);
    EXPECT_EQ(Text(page(), IDC_SIDE), "25");
    EXPECT_FALSE(doc->IsModified());

    // Below the nominal stirrup cover (20) it is asked as the covers of the faces are; No puts the focus
    // back on it.
    boxes.Answer(IDNO);
    TypeInto(page(), IDC_SIDE, "0");
    ASSERT_EQ(boxes.Boxes().size(), 2u);
    EXPECT_EQ(BoxText(1), "Side coverage 0 < nominal coverage 20.\rDo you want to continue?");
    EXPECT_EQ(page().zijDekking.ValueField(), 0) << "the warning does not refuse";
    EXPECT_EQ(CWnd::GetFocus(), page().GetDlgItem(IDC_SIDE));
    boxes.Answer(IDYES);
    TypeInto(page(), IDC_SIDE, "15");
    ASSERT_EQ(boxes.Boxes().size(), 3u);
    EXPECT_EQ(page().DekkingenGeaccepteerd(), TRUE);
    EXPECT_EQ(boxes.Boxes().size(), 3u) << "accepted, it is not asked again";
}

TEST_F(CoverPage, TheEnvironmentDialogKeepsTheAttacksChosenAndSetsTheGoverningClass)
{
    test::WhenModal(
        [](HWND dialog)
        {
            // Chlorides XD2 besides the carbonation XC1.
            HWND chlorides = GetDlgItem(dialog, 1003);
            SetFocus(chlorides);
            test::PressKey(VK_HOME, 0, chlorides);
            test::PressKey(VK_DOWN, 0, chlorides);
            test::PressKey(VK_DOWN, 0, chlorides);
            test::PressKey(VK_RETURN);
        });
    ClickOn(page(), IDC_ENVIRONMENT_TOP);
    EXPECT_EQ(page().milieuKlasse[0], MIL_XD2);
    EXPECT_EQ(page().milieugegevens[0].iXC, 1);
    EXPECT_EQ(page().milieugegevens[0].iXD, 2);
    EXPECT_EQ(page().minDekking[0].iMilieuklasse, MIL_XD2);
    EXPECT_EQ(Text(page(), IDC_CLASS_TOP), "XD2");
    EXPECT_TRUE(doc->IsModified());

    // Freeze/thaw alone: a class the combo has no line for.
    test::WhenModal(
        [](HWND dialog)
        {
            for (int id : {1002, 1003})
            {
                HWND combo = GetDlgItem(dialog, id);
                SetFocus(combo);
                test::PressKey(VK_HOME, 0, combo);
            }
            HWND frost = GetDlgItem(dialog, 1005);
            SetFocus(frost);
            test::PressKey(VK_DOWN, 0, frost);
            test::PressKey(VK_RETURN);
        });
    ClickOn(page(), IDC_ENVIRONMENT_TOP);
    EXPECT_EQ(page().milieuKlasse[0], MIL_XF1);
    EXPECT_EQ(Text(page(), IDC_CLASS_TOP), "");

    // Cancel leaves everything.
    doc->SetModifiedFlag(FALSE);
    test::WhenModal([](HWND) { test::PressKey(VK_ESCAPE); });
    ClickOn(page(), IDC_ENVIRONMENT_TOP);
    EXPECT_EQ(page().milieuKlasse[0], MIL_XF1);
    EXPECT_FALSE(doc->IsModified());
}

TEST_F(CoverPage, TheNominalCoverDialogsResultsComeBackIntoThePage)
{
    const double before = page().minDekking[0].staaf.dCnom;
    test::WhenModal(
        [](HWND dialog)
        {
            // The structural class two steps up: S6 asks more cover than S4.
            HWND klasse = GetDlgItem(dialog, 1006);
            SetFocus(klasse);
            test::PressKey(VK_END, 0, klasse);
            test::PressKey(VK_RETURN);
        });
    ClickOn(page(), IDC_MINIMUM_TOP);
    const EN_min_dekking_inv& record = page().minDekking[0];
    EXPECT_EQ(record.iConstructieklasse, 6);
    EXPECT_GT(record.staaf.dCnom, before);
    CString expected;
    expected.Format("%3.0f", record.beugel.dCnom);
    EXPECT_EQ(Text(page(), IDC_NOMINAL_STIRRUP_TOP), expected);
    EXPECT_EQ(std::atoi(page().teksten[1]), static_cast<int>(record.beugel.dCnom));
}

// The top face of a section with a compression layer lies in the layer: its cover is the layer's concrete
// (EN 1992-1-1 4.4.1.2(5)). XC3 under the Dutch annex: Table 4.3N takes S4 one class down from C35/45, so
// the section's C40/50 gives S3, cmin,dur 20 (Table 4.4N), and the layer's C20/25 stays S4, cmin,dur 25.
// With the bars 8 to 16 (cmin,b at most 16) and dc,dev 5 the top face's nominal cover is 25 + 5 = 30, the
// bottom face's 20 + 5 = 25; the nominal-cover dialog computes the top face with the layer's grade too.
TEST_F(CoverPage, AFaceInTheCompressionLayerTakesTheLayersConcrete)
{
    CGeometrie& g = doc->geometrie;
    g.betonKwaliteit = 40.0;
    std::strcpy(g.betonNaam, "C40/50");
    g.druklaag = 1;
    g.hoogteDruklaag = 60;
    g.betonKwaliteitDruklaag = 20.0;
    for (int face = 0; face < 2; ++face)
    {
        page().milieuKlasse[face] = MIL_XC3;
        KRBET_milieu_2_milieustruct(KRLIB_GetNormFnPointer(DOMEIN_BETON), MIL_XC3, 0, 0,
                                    &page().milieugegevens[face]);
    }
    page().InitMinDekking();
    page().UpdateControls();
    EXPECT_EQ(Text(page(), IDC_NOMINAL_TOP), "30");
    EXPECT_EQ(Text(page(), IDC_NOMINAL_STIRRUP_TOP), "30");
    EXPECT_EQ(page().teksten[2], "25");

    test::WhenModal([](HWND) { test::PressKey(VK_RETURN); });
    ClickOn(page(), IDC_MINIMUM_TOP);
    const EN_min_dekking_inv& record = page().minDekking[0];
    EXPECT_EQ(record.dBetonSterkte, 20.0);
    EXPECT_STREQ(record.szBetonKlasse, "C20/25");
    EXPECT_EQ(record.staaf.dCminDur, 25.0);
    EXPECT_EQ(record.staaf.dCnom, 30.0);
}

TEST_F(CoverPage, TheNominalCoverDialogWorksOnTheProjectAsItIsNow)
{
    TypeC30WithBarsOf32();
    // cmin,b of a bar of 32 and dc,dev 5; the main bars lie on the stirrup of 8.
    EXPECT_EQ(Text(page(), IDC_NOMINAL_TOP), "37");
    EXPECT_EQ(Text(page(), IDC_MAIN_TOP), "33");
    CString grade, bar, stirrup;
    test::WhenModal(
        [&](HWND dialog)
        {
            CWnd* shown = CWnd::FromHandle(dialog);
            shown->GetDlgItemText(1003, grade);
            shown->GetDlgItemText(1020, bar);
            shown->GetDlgItemText(1030, stirrup);
            test::PressKey(VK_RETURN);
        });
    ClickOn(page(), IDC_MINIMUM_TOP);
    EXPECT_EQ(grade, "C30/37");
    EXPECT_EQ(bar, "32");
    EXPECT_EQ(stirrup, "8");
    // OK keeps the covers the page and the printout compute.
    EXPECT_EQ(std::atoi(Text(page(), IDC_NOMINAL_TOP)), 37);
    EXPECT_EQ(std::atoi(Text(page(), IDC_MAIN_TOP)), 33);
    EXPECT_DOUBLE_EQ(page().minDekking[0].staaf.dCnom, 37.0);
}

TEST_F(CoverPage, TheMainBarsCoverFollowsATypedStirrupCoverAtOnce)
{
    TypeC30WithBarsOf32();
    const size_t asked = boxes.Boxes().size();
    TypeInto(page(), IDC_STIRRUP_COVER_BOTTOM, "30");
    EXPECT_EQ(std::atoi(Text(page(), 1047)), 38) << "30 and the stirrup of 8";
    EXPECT_EQ(std::atoi(page().teksten[5]), 38);
    EXPECT_EQ(boxes.Boxes().size(), asked) << "38 is no less than the nominal 37";
}
