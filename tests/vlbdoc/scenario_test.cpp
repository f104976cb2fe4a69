// A rectangular beam typed into the pages from a new project: the combinations generated and marked, the
// table calculated from them, the project saved and opened again with every value in place.
#include "environment.h"
#include "pages.h"
#include "testkit.h"

#include <vlbcalc/BetonRekenen.h>
#include <vlbcalc/Document.h>

using namespace pagetest;

namespace
{

class Scenario : public PageTest
{
protected:
    int LineOf(CComboBox& combo, const char* text) { return combo.FindStringExact(-1, text); }
};

} // namespace

TEST_F(Scenario, ABeamTypedIntoThePagesIsCalculatedSavedAndOpenedAgain)
{
    Open(doc->algemeen, CAlgemeen::IDD);
    TypeInto(doc->algemeen, IDC_PROJECT, "Office block");
    TypeInto(doc->algemeen, IDC_PART, "Beam B1");
    doc->algemeen.DestroyWindow();

    CGeometrie& g = doc->geometrie;
    Open(g, CGeometrie::IDD);
    TypeInto(g, IDC_B, "300");
    TypeInto(g, IDC_H, "500");
    auto* grades = static_cast<CComboBox*>(g.GetDlgItem(IDC_GRADE));
    const int c30 = LineOf(*grades, "C30/37");
    ASSERT_GE(c30, 0);
    ChooseLine(g, IDC_GRADE, c30);
    EXPECT_EQ(Text(g, 1080), "") << "no dimension error";
    g.DestroyWindow();

    CWapening& w = doc->wapening;
    Open(w, CWapening::IDD);
    TypeInto(w, IDC_DIAMETERS_TOP, "10;12");
    TypeInto(w, IDC_DIAMETERS_BOTTOM, "12;16;20");
    TypeInto(w, IDC_STIRRUP_DIAMETER, "8");
    w.DestroyWindow();

    Open(doc->dekking, CDekking::IDD);
    TypeInto(doc->dekking, IDC_STIRRUP_COVER_BOTTOM, "35");
    doc->dekking.DestroyWindow();

    CCombinaties& c = doc->combinaties;
    Open(c, CCombinaties::IDD);
    ASSERT_GT(c.lijst[1].GetCount(), 0);
    c.lijst[1].SetCheck1(0, 1); // a detail of the first bottom combination
    const auto marked = static_cast<INT_PTR>(c.lijst[1].GetItemData(0));
    c.OnKillActive();
    c.DestroyWindow();
    EXPECT_TRUE(doc->IsModified());

    // The table of both faces with the detail asked for.
    CBetonRekenen calc;
    calc.ReadInput(InputFromDocument(*doc));
    calc.SetCombinaties(0, c.GetCombinaties(0));
    calc.SetCombinaties(1, c.GetCombinaties(1));
    CBerekeningResultaat result = calc.CalculateTable();
    ASSERT_TRUE(result);
    EXPECT_FALSE(result->regels[0].empty());
    EXPECT_FALSE(result->regels[1].empty());
    EXPECT_FALSE(result->details[2].empty()) << "the strength detail of the bottom face";
    calc.FreeSection();

    testkit::TempDrive drive;
    ASSERT_TRUE(doc->OnSaveDocument("C:\\beam.vlb"));
    EXPECT_FALSE(doc->IsModified());

    CVelbarnDoc again;
    ASSERT_TRUE(again.OnOpenDocument("C:\\beam.vlb"));
    EXPECT_EQ(again.algemeen.project, "Office block");
    EXPECT_EQ(again.algemeen.onderdeel, "Beam B1");
    EXPECT_EQ(again.geometrie.b.ValueField(), 300);
    EXPECT_EQ(again.geometrie.h.ValueField(), 500);
    EXPECT_DOUBLE_EQ(again.geometrie.betonKwaliteit, 30.0);
    EXPECT_EQ(again.wapening.diameters[0], "10;12");
    EXPECT_EQ(again.wapening.diameters[1], "12;16;20");
    EXPECT_EQ(again.wapening.beugelDiameter.ValueField(), 8);
    EXPECT_EQ(again.dekking.dekkingBeugel[1].ValueField(), 35);
    EXPECT_DOUBLE_EQ(again.wapening.posLangswapening.ValueField(),
                     doc->wapening.posLangswapening.ValueField());
    ASSERT_NE(again.combinaties.GetCombinaties(1), nullptr);
    ASSERT_EQ(again.combinaties.GetCombinaties(1)->GetSize(), c.GetCombinaties(1)->GetSize());
    EXPECT_EQ((*again.combinaties.GetCombinaties(1))[marked].detail, 1);
    EXPECT_EQ(doctest::Store(again), drive.ReadFile("beam.vlb")) << "every value in place";
}

TEST_F(Scenario, ANewProjectIsWhatEveryOpenPageShowsAtOnce)
{
    CMvPropertyViewPage* const pages[] = {&doc->algemeen, &doc->geometrie, &doc->wapening, &doc->dekking};
    Open(doc->algemeen, CAlgemeen::IDD);
    Open(doc->geometrie, CGeometrie::IDD);
    Open(doc->wapening, CWapening::IDD);
    Open(doc->dekking, CDekking::IDD);
    const std::string fresh = doctest::Store(*doc);

    TypeInto(doc->algemeen, IDC_PROJECT, "Office block");
    TypeInto(doc->geometrie, IDC_B, "450");
    ClickOn(doc->wapening, IDC_USER_HEIGHT);
    TypeInto(doc->wapening, IDC_HEIGHT, "200");
    boxes.Answer(IDYES); // the diameter list's question: the selection is reset
    TypeInto(doc->wapening, IDC_DIAMETERS_TOP, "12;16");
    TypeInto(doc->dekking, IDC_SIDE, "40");
    ASSERT_EQ(doc->wapening.posLangswapUser, 1);

    doc->ResetPages();
    doc->SetModifiedFlag(FALSE);
    // Each page's values taken, as leaving its tab or a save does, are the new project's.
    for (CMvPropertyViewPage* page : pages)
        EXPECT_TRUE(page->UpdateData(TRUE));
    EXPECT_FALSE(doc->IsModified());
    EXPECT_EQ(doc->wapening.posLangswapUser, 0);
    EXPECT_FALSE(Enabled(doc->wapening, IDC_HEIGHT));
    EXPECT_EQ(-1, doctest::FirstDifference(doctest::Store(*doc), fresh));
}
