// The geometry page through its controls: the fields each shape uses, the dimension check in red, the
// compression layer's height refused where it is typed, and what a change of each field sets going.
#include "pages.h"

#include <vlbdoc/Preview.h>

#include <map>
#include <string>

using namespace pagetest;

namespace
{

class GeometryPage : public PageTest
{
protected:
    void SetUp() override
    {
        PageTest::SetUp();
        Open(doc->geometrie, CGeometrie::IDD);
    }
    CGeometrie& page() { return doc->geometrie; }
};
} // namespace

TEST_F(GeometryPage, ANewProjectShowsARectangleOfC25OnABeam)
{
    EXPECT_EQ(Text(page(), IDC_SHAPE), "Rectangle");
    EXPECT_EQ(Text(page(), IDC_B), "300");
    EXPECT_EQ(Text(page(), IDC_H), "300");
    EXPECT_EQ(Text(page(), IDC_GRADE), "C25/30");
    EXPECT_EQ(Text(page(), IDC_TYPE), "Bar");
    EXPECT_EQ(page().IsDlgButtonChecked(IDC_LAYER), 0u);
    EXPECT_EQ(Text(page(), IDC_ERROR), "");
    ASSERT_NE(page().preview, nullptr);
    EXPECT_EQ(page().preview->Doorsnede().size(), 4u);
    EXPECT_TRUE(page().preview->Druklaag().empty());
    EXPECT_FALSE(page().preview->Banden().empty()) << "the bands of both faces";
    EXPECT_FALSE(doc->IsModified()) << "showing the page changes nothing";
}

TEST_F(GeometryPage, EachShapeEnablesTheDimensionsItUses)
{
    // b1 and h1, b2, h2 per shape code, as the shapes are drawn.
    struct Case
    {
        int code;
        bool b1h1, b2, h2;
    };
    std::vector<Case> cases;
    for (int code = 0; code <= 25; ++code)
    {
        const bool corner = (code >= 1 && code <= 4) || (code >= 11 && code <= 14);
        const bool tapered = code >= 22 && code <= 24;
        const bool all = (code >= 5 && code <= 10) || (code >= 15 && code <= 21) || code == 25;
        cases.push_back({code, corner || tapered || all, tapered || all, all});
    }
    for (const Case& c : cases)
    {
        ChooseLine(page(), IDC_SHAPE, c.code);
        EXPECT_EQ(page().vorm, c.code);
        EXPECT_TRUE(Enabled(page(), IDC_B) && Enabled(page(), IDC_H)) << c.code;
        EXPECT_EQ(Enabled(page(), IDC_B1), c.b1h1) << c.code;
        EXPECT_EQ(Enabled(page(), IDC_H1), c.b1h1) << c.code;
        EXPECT_EQ(Enabled(page(), IDC_B2), c.b2) << c.code;
        EXPECT_EQ(Enabled(page(), IDC_H2), c.h2) << c.code;
    }
    // The round shape comes only from files: no line shows it and it uses no part dimension.
    page().vorm = 26;
    page().UpdateControls();
    EXPECT_EQ(Text(page(), IDC_SHAPE), "");
    EXPECT_FALSE(Enabled(page(), IDC_B1) || Enabled(page(), IDC_B2) || Enabled(page(), IDC_H2));
}

TEST_F(GeometryPage, ALayerAsHighAsTheSectionIsRefusedWhereTypedAndTheOldHeightStays)
{
    ClickOn(page(), IDC_LAYER);
    EXPECT_EQ(page().druklaag, 1);
    TypeInto(page(), IDC_LAYER_HEIGHT, "120");
    EXPECT_EQ(page().hoogteDruklaag.ValueField(), 120);
    EXPECT_TRUE(boxes.Boxes().empty());
    EXPECT_FALSE(page().preview->Druklaag().empty()) << "the layer shows in the preview";

    TypeInto(page(), IDC_LAYER_HEIGHT, "300");
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    EXPECT_EQ(BoxText(0), "Compression layer 300 too big (>= h = 300)");
    EXPECT_EQ(page().hoogteDruklaag.ValueField(), 120);
    EXPECT_EQ(Text(page(), IDC_LAYER_HEIGHT), "120");

    // Typed and then taken by the page without leaving the field (a save): refused all the same.
    CWnd* field = page().GetDlgItem(IDC_LAYER_HEIGHT);
    field->SetFocus();
    field->SendMessage(EM_SETSEL, 0, -1);
    test::Type("450", field->m_hWnd);
    EXPECT_EQ(doc->UpdateViews(TRUE), 1);
    page().UpdateData(TRUE);
    EXPECT_EQ(page().hoogteDruklaag.ValueField(), 120);
    EXPECT_EQ(boxes.Boxes().size(), 2u);
    EXPECT_EQ(BoxText(1), "Compression layer 450 too big (>= h = 300)");
}

TEST_F(GeometryPage, ALayerSwitchedOnHasAHeight)
{
    // Switched on, the layer's field has the focus: it has no height yet.
    ClickOn(page(), IDC_LAYER);
    EXPECT_EQ(page().druklaag, 1);
    EXPECT_EQ(CWnd::GetFocus(), page().GetDlgItem(IDC_LAYER_HEIGHT));
    // Refused, and with no height from before to come back the layer goes off: no layer without height
    // stays on the page, also where the field is left untouched or with a height above the field's range.
    for (const char* typed : {"0", "", "20000"})
    {
        SCOPED_TRACE(typed);
        const size_t shown = boxes.Boxes().size();
        if (!page().druklaag)
            ClickOn(page(), IDC_LAYER);
        ASSERT_EQ(page().druklaag, 1);
        doc->SetModifiedFlag(FALSE);
        if (*typed != '\0')
            TypeInto(page(), IDC_LAYER_HEIGHT, typed);
        else
            test::PressKey(VK_TAB);
        test::ProcessEvents();
        ASSERT_GT(boxes.Boxes().size(), shown);
        EXPECT_EQ(boxes.Boxes().back().text,
                  *typed == '2' ? "The compression layer of 0 mm is switched off."
                                : "Height of the compression layer must lie between 1 and 299 mm.\n"
                                  "The compression layer of 0 mm is switched off.");
        EXPECT_EQ(page().hoogteDruklaag.ValueField(), 0);
        EXPECT_EQ(page().druklaag, 0);
        EXPECT_EQ(page().IsDlgButtonChecked(IDC_LAYER), 0u);
        EXPECT_TRUE(page().preview->Druklaag().empty());
        EXPECT_TRUE(doc->IsModified());
        EXPECT_EQ(vlbdoc::InvoerFout(*doc), "");
    }
    // A thin layer is a layer: it is calculated as it is.
    const size_t shown = boxes.Boxes().size();
    ClickOn(page(), IDC_LAYER);
    TypeInto(page(), IDC_LAYER_HEIGHT, "5");
    EXPECT_EQ(page().hoogteDruklaag.ValueField(), 5);
    EXPECT_EQ(boxes.Boxes().size(), shown);
    EXPECT_EQ(vlbdoc::InvoerFout(*doc), "");
    // Refused with a height from before, the layer keeps it.
    TypeInto(page(), IDC_LAYER_HEIGHT, "0");
    EXPECT_EQ(boxes.Boxes().size(), shown + 1);
    EXPECT_EQ(page().hoogteDruklaag.ValueField(), 5);
    EXPECT_EQ(page().druklaag, 1);
}

TEST_F(GeometryPage, WidthsRemakeTheCombinationListsAndTheHeightMovesTheEffectiveHeight)
{
    doc->combinaties.SetGegenereerd(1);
    TypeInto(page(), IDC_H, "500");
    EXPECT_EQ(page().h.ValueField(), 500);
    EXPECT_TRUE(doc->IsModified());
    EXPECT_GT(outOfDate, 0);
    EXPECT_EQ(doc->combinaties.gegenereerd, 1) << "the height leaves the lists";
    // 500 - cover 25 - stirrup 6 - half the largest diameter 16.
    EXPECT_DOUBLE_EQ(doc->wapening.posLangswapening.ValueField(), 461.0);

    for (int id : {IDC_B, IDC_B1, IDC_B2})
    {
        ChooseLine(page(), IDC_SHAPE, 7); // T3 uses every width
        doc->combinaties.SetGegenereerd(1);
        TypeInto(page(), id, id == IDC_B ? "400" : "60");
        EXPECT_EQ(doc->combinaties.gegenereerd, 0) << id;
    }
    doc->combinaties.SetGegenereerd(1);
    TypeInto(page(), IDC_H1, "80");
    EXPECT_EQ(doc->combinaties.gegenereerd, 1);
}

TEST_F(GeometryPage, ARectangleTooNarrowForItsBarsShowsTheErrorAndNoSection)
{
    TypeInto(page(), IDC_B, "100");
    EXPECT_EQ(Text(page(), IDC_ERROR), "Opening error: Reinforcement does not fit in the section!");
    EXPECT_EQ(page().geometrieFout, 1);
    EXPECT_TRUE(page().preview->Doorsnede().empty());
    // 300 wide with side cover 30, stirrup 8 and the smallest bar 12 leaves 200 mm.
    doc->dekking.zijDekking = 30;
    doc->wapening.beugelDiameter = 8;
    doc->wapening.diameters[0] = "12;16";
    TypeInto(page(), IDC_B, "300");
    EXPECT_EQ(Text(page(), IDC_ERROR), "");
    EXPECT_EQ(page().geometrieFout, 0);
    EXPECT_EQ(page().preview->Doorsnede().size(), 4u);
    // An opening rule of a shape.
    ChooseLine(page(), IDC_SHAPE, 1);
    TypeInto(page(), IDC_B1, "300");
    EXPECT_EQ(Text(page(), IDC_ERROR), "Opening error: b1> = b");
}

TEST_F(GeometryPage, ACutOfZeroIsRefusedAndTheErrorNamesItsFieldsWithTheirValues)
{
    // L1 without its cut is a rectangle that the printout would call L1.
    ChooseLine(page(), IDC_SHAPE, 1);
    EXPECT_EQ(Text(page(), IDC_ERROR),
              "Opening error: a cut of the shape is 0 wide or high, so the section is "
              "another shape");
    EXPECT_EQ(page().geometrieFout, 1);
    EXPECT_EQ(page().GeometrieFoutBericht(), "Opening error: a cut of the shape is 0 wide or high, so the "
                                             "section is another shape\nb1 = 0 mm, h1 = 0 mm.");
    TypeInto(page(), IDC_B1, "100");
    EXPECT_EQ(page().geometrieFout, 1) << "a cut 100 wide and 0 high";
    TypeInto(page(), IDC_H1, "150");
    EXPECT_EQ(Text(page(), IDC_ERROR), "");
    EXPECT_EQ(page().GeometrieFoutBericht(), "");

    // A rule of the dimensions decides before the cut, and is told with its fields.
    const struct
    {
        int shape;
        const char *field, *typed, *told;
    } cases[] = {
        {1, "b1", "300", "Opening error: b1> = b\nb1 = 300 mm, Width b = 300 mm."},
        {5, "h2", "300", "Opening error: h2> = h\nh2 = 300 mm, Height h = 300 mm."},
        {7, "h1", "200", "Opening error: h1 + h2> = h\nh1 = 200 mm, h2 = 100 mm, Height h = 300 mm."},
        // a Z's cut across the whole width leaves no web between the chords
        {19, "b1", "300", "Opening error: b1> = b\nb1 = 300 mm, Width b = 300 mm."},
        {5, "b2", "10",
         "Opening error: a cut of the shape is 0 wide or high, so the section is another shape\n"
         "b1 = 100 mm, h1 = 200 mm, b2 = 10 mm, h2 = 0 mm."},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.told);
        page().b1 = 100;
        page().h1 = 150;
        page().b2 = 0;
        page().h2 = 100;
        page().UpdateControls();
        ChooseLine(page(), IDC_SHAPE, c.shape);
        if (c.shape == 5)
            page().h2 = 0;
        if (c.shape == 5 && std::string(c.field) == "b2")
            page().h1 = 200;
        page().UpdateControls();
        const std::map<std::string, int> ids = {
            {"b1", IDC_B1}, {"h1", IDC_H1}, {"b2", IDC_B2}, {"h2", IDC_H2}};
        TypeInto(page(), ids.at(c.field), c.typed);
        EXPECT_EQ(page().GeometrieFoutBericht(), c.told);
    }
}

TEST_F(GeometryPage, ASlabHasOneLayerPerFaceAndNoSideCover)
{
    doc->wapening.wap2eLaag[0] = doc->wapening.wap2eLaag[1] = 1;
    doc->combinaties.SetGegenereerd(1);
    ChooseLine(page(), IDC_TYPE, 1);
    EXPECT_EQ(page().elementType, 1);
    const CalculationInput slab = InputFromDocument(*doc);
    EXPECT_EQ(slab.vlak[0].wap2eLaag + slab.vlak[1].wap2eLaag, 0) << "a slab has one layer";
    EXPECT_EQ(doc->dekking.minDekking[0].bPlaat + doc->dekking.minDekking[1].bPlaat, 2);
    EXPECT_EQ(doc->combinaties.gegenereerd, 0);
    EXPECT_TRUE(doc->IsModified());
}

TEST_F(GeometryPage, ABeamMadeASlabAndABeamAgainKeepsItsSecondLayersAndTheirMarks)
{
    // A beam 300 x 600 with a second layer at the bottom (the defaults' Ø8 keeps the clear distance of
    // bars, EN 1992-1-1 8.2(2), at 50 mm), its lists made and one of its two-layer combinations in detail.
    Open(doc->wapening, CWapening::IDD);
    doc->geometrie.h = 600;
    doc->wapening.diameters[1] = "8";
    doc->wapening.wap2eLaag[1] = 1;
    doc->wapening.UpdateControls();
    doc->combinaties.Genereer();
    CWapeningCombinatieArray* lijst = doc->combinaties.GetCombinaties(1);
    ASSERT_NE(lijst, nullptr);
    auto tweeLagen = [](const CWapeningCombinatieArray& l)
    {
        std::vector<structWapeningCombinatie> uit;
        for (INT_PTR i = 0; i < l.GetSize(); ++i)
            if (l[i].aantal2 > 0)
                uit.push_back(l[i]);
        return uit;
    };
    ASSERT_FALSE(tweeLagen(*lijst).empty());
    for (INT_PTR i = 0; i < lijst->GetSize(); ++i)
        if (lijst->ElementAt(i).aantal2 > 0)
            lijst->ElementAt(i).detail = 1;

    ChooseLine(page(), IDC_TYPE, 1);
    EXPECT_EQ(doc->wapening.IsDlgButtonChecked(IDC_SECOND_BOTTOM), 0u) << "a slab shows no second layer";
    EXPECT_FALSE(Enabled(doc->wapening, IDC_SECOND_BOTTOM));
    doc->wapening.UpdateData(TRUE);
    ChooseLine(page(), IDC_TYPE, 0);
    EXPECT_EQ(doc->wapening.wap2eLaag[1], 1);
    EXPECT_EQ(doc->wapening.IsDlgButtonChecked(IDC_SECOND_BOTTOM), static_cast<UINT>(BST_CHECKED));
    EXPECT_TRUE(Enabled(doc->wapening, IDC_SECOND_BOTTOM));
    EXPECT_EQ(InputFromDocument(*doc).vlak[1].wap2eLaag, 1);

    // The lists are made anew for the beam: its two-layer combinations are there with their marks.
    lijst = doc->combinaties.GetCombinaties(1);
    ASSERT_NE(lijst, nullptr);
    const std::vector<structWapeningCombinatie> terug = tweeLagen(*lijst);
    ASSERT_FALSE(terug.empty());
    for (const structWapeningCombinatie& c : terug)
        EXPECT_EQ(c.detail, 1) << c.aantal1 << " + " << c.aantal2;
}

TEST_F(GeometryPage, AGradeChoiceSetsItsStrengthAndEmptiesTheNominalCovers)
{
    doc->dekking.teksten[0] = "30";
    const int line = page().GetDlgItem(IDC_GRADE)->SendMessage(CB_FINDSTRINGEXACT, static_cast<WPARAM>(-1),
                                                               reinterpret_cast<LPARAM>("C30/37"));
    ASSERT_GE(line, 0);
    ChooseLine(page(), IDC_GRADE, line);
    EXPECT_STREQ(page().betonNaam, "C30/37");
    EXPECT_DOUBLE_EQ(page().betonKwaliteit, 30.0);
    EXPECT_TRUE(doc->dekking.teksten[0].IsEmpty());
    EXPECT_TRUE(doc->IsModified());
}
