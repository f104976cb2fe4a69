// The reinforcement page through its controls: what a change of each control reports (one table), the
// diameter lists with the variation's spin, the effective height, the strut angle, the main
// reinforcement text and the slab form.
#include "pages.h"

#include <cstdlib>
#include <functional>
#include <map>

using namespace pagetest;

namespace
{

class ReinforcementPage : public PageTest
{
protected:
    void SetUp() override
    {
        PageTest::SetUp();
        Open(doc->wapening, CWapening::IDD);
    }
    CWapening& page() { return doc->wapening; }

    std::vector<double> Diameters(int face)
    {
        double* values = nullptr;
        int count = 0;
        page().GetDiameters(face, &values, &count);
        std::vector<double> out(values, values + count);
        std::free(values);
        return out;
    }
    void SpinRange(int id, int& lower, int& upper)
    {
        static_cast<CSpinButtonCtrl*>(page().GetDlgItem(id))->GetRange32(lower, upper);
    }
};
} // namespace

TEST_F(ReinforcementPage, EveryControlReportsItsChangeAsTheTableSays)
{
    using W = WapeningWijziging;
    // Per control: whether the combination lists are made anew, the cover page's nominal covers emptied
    // and the effective height computed again; and how the user changes it.
    struct Row
    {
        UINT id;
        W::Herbouw rebuild;
        bool covers;
        bool height;
        std::function<void()> change;
    };
    auto type = [this](int id, const char* text) { return [=, this] { TypeInto(page(), id, text); }; };
    auto click = [this](int id) { return [=, this] { ClickOn(page(), id); }; };
    auto choose = [this](int id, int line) { return [=, this] { ChooseLine(page(), id, line); }; };
    auto spin = [this](int buddy)
    {
        return [=, this]
        {
            CWnd* edit = page().GetDlgItem(buddy);
            edit->SetFocus();
            test::PressKey(VK_UP, 0, edit->m_hWnd);
            test::ProcessEvents();
        };
    };
    const Row rows[] = {
        {1022, W::Nooit, false, false, choose(1022, 0)},
        {1023, W::BijWijziging, false, false, click(1023)},
        {1024, W::BijWijziging, true, true, type(1024, "10;12")},
        {1025, W::BijWijziging, true, true, type(1025, "10;12;20")},
        {1026, W::BijWijziging, false, false, spin(1182)},
        {1027, W::BijWijziging, false, false, spin(1183)},
        {1028, W::BijWijziging, false, false, type(1028, "40")},
        {1029, W::BijWijziging, false, false, type(1029, "40")},
        {1030, W::BijWijziging, false, false, click(1030)},
        {1031, W::BijWijziging, false, false, click(1031)},
        {1032, W::BijWijziging, false, false, type(1032, "60")},
        {1033, W::BijWijziging, false, false, type(1033, "60")},
        {1034, W::BijWijziging, false, false, type(1034, "200;100")},
        {1035, W::BijWijziging, false, false, type(1035, "200;100")},
        {1036, W::Nooit, true, true, type(1036, "8")},
        {1037, W::Nooit, false, true, click(1037)},
        {1038, W::Nooit, false, false, type(1038, "400")},
        {1039, W::Nooit, false, false, type(1039, "200;100")},
        {1040, W::Nooit, false, false, type(1040, "40")},
        {1041, W::Nooit, true, false, type(1041, "16")},
        {1042, W::Nooit, false, false, choose(1042, 1)},
        {1043, W::Nooit, false, false, type(1043, "4")},
        {1117, W::Nooit, false, false, type(1117, "500")},
        {1118, W::Nooit, false, false, type(1118, "250")},
        {1145, W::Nooit, false, false, click(1145)},
        {1146, W::Nooit, false, false, click(1146)},
        {1182, W::BijWijziging, false, false, type(1182, "2")},
        {1183, W::BijWijziging, false, false, type(1183, "2")},
        {32790, W::Nooit, false, false, type(32790, "30")},
    };
    // What a control needs before the user can change it.
    const std::map<UINT, std::function<void(CVelbarnDoc&)>> before = {
        {1032, [](CVelbarnDoc& d) { d.wapening.wap2eLaag[0] = 1; }},
        {1033, [](CVelbarnDoc& d) { d.wapening.wap2eLaag[1] = 1; }},
        {1034, [](CVelbarnDoc& d) { d.geometrie.elementType = 1; }},
        {1035, [](CVelbarnDoc& d) { d.geometrie.elementType = 1; }},
        {1043, [](CVelbarnDoc& d) { d.wapening.beugelSnedeBerekening = 1; }},
        {1118, [](CVelbarnDoc& d) { d.wapening.posLangswapUser = 1; }},
        {1037, [](CVelbarnDoc& d) { d.wapening.posLangswapUser = 1; }},
        {1145, [](CVelbarnDoc& d) { d.wapening.beugelSnedeBerekening = 1; }},
    };
    boxes.Answer(IDYES); // the diameter lists' question: the selection is reset
    boxes.Answer(IDYES);

    std::vector<UINT> tableIds;
    for (const WapeningWijziging& w : CWapening::Wijzigingen())
        tableIds.push_back(w.id);
    std::vector<UINT> rowIds;
    for (const Row& row : rows)
        rowIds.push_back(row.id);
    EXPECT_EQ(tableIds, rowIds) << "every control of the page has its row";

    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.id);
        doc->ResetPages();
        if (auto it = before.find(row.id); it != before.end())
            it->second(*doc);
        page().UpdateControls();
        doc->combinaties.SetGegenereerd(1);
        doc->SetModifiedFlag(FALSE);
        doc->dekking.teksten[0] = "30";
        page().posLangswapening.ValueField() = -1.0;
        outOfDate = 0;

        row.change();

        EXPECT_TRUE(doc->IsModified());
        EXPECT_GT(outOfDate, 0) << "the output is out of date";
        EXPECT_EQ(doc->combinaties.gegenereerd, row.rebuild == W::Nooit ? 1 : 0);
        EXPECT_EQ(doc->dekking.teksten[0].IsEmpty(), row.covers);
        if (row.height)
        {
            EXPECT_GT(page().posLangswapening.ValueField(), 0.0) << "the effective height is computed";
        }

        // Leaving a field that did not change reports nothing.
        if (CWnd* field = page().GetDlgItem(static_cast<int>(row.id));
            field != nullptr && (field->SendMessage(WM_GETDLGCODE) & DLGC_HASSETSEL) &&
            field->IsWindowEnabled())
        {
            doc->combinaties.SetGegenereerd(1);
            doc->SetModifiedFlag(FALSE);
            field->SetFocus();
            test::PressKey(VK_TAB);
            test::ProcessEvents();
            EXPECT_FALSE(doc->IsModified());
            EXPECT_EQ(doc->combinaties.gegenereerd, 1) << "the user's marks stay";
        }
    }
}

TEST_F(ReinforcementPage, TheDiameterListsSetTheVariationsSpin)
{
    int lower = -1, upper = -1;
    SpinRange(IDC_SPIN_TOP, lower, upper);
    EXPECT_EQ(lower, 0);
    EXPECT_EQ(upper, 3) << "four diameters";

    boxes.Answer(IDYES);
    TypeInto(page(), IDC_DIAMETERS_TOP, "12;8; 12");
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    EXPECT_EQ(BoxText(0),
              "The selection in reinforcement diameters is completely or partially changed.\nDo you "
              "want to reset the selection for the reinforcements combinations?");
    EXPECT_EQ(Diameters(0), (std::vector<double>{8, 12}));
    SpinRange(IDC_SPIN_TOP, lower, upper);
    EXPECT_EQ(upper, 1);
    EXPECT_EQ(page().diamVariatie[0].ValueField(), 1);

    // One diameter varies not, but the variation typed stays the user's: it counts again when the list
    // grows back.
    boxes.Answer(IDYES);
    TypeInto(page(), IDC_DIAMETERS_TOP, "16");
    SpinRange(IDC_SPIN_TOP, lower, upper);
    EXPECT_EQ(upper, 1) << "the spin keeps the variation";
    EXPECT_EQ(page().diamVariatie[0].ValueField(), 1);
    EXPECT_EQ(Text(page(), IDC_VARIATION_TOP), "1");
    EXPECT_TRUE(Enabled(page(), IDC_VARIATION_TOP));
    boxes.Answer(IDYES);
    TypeInto(page(), IDC_DIAMETERS_TOP, "12;16;20");
    SpinRange(IDC_SPIN_TOP, lower, upper);
    EXPECT_EQ(upper, 2);
    EXPECT_EQ(page().diamVariatie[0].ValueField(), 1);
    boxes.Answer(IDYES);
    TypeInto(page(), IDC_DIAMETERS_TOP, "16");

    boxes.Answer(IDYES);
    TypeInto(page(), IDC_DIAMETERS_TOP, "\b"); // the list emptied
    EXPECT_TRUE(Diameters(0).empty());
    EXPECT_FALSE(Enabled(page(), IDC_VARIATION_TOP));
    EXPECT_FALSE(Enabled(page(), IDC_SPIN_TOP));

    // The variation's own range is refused where it is typed.
    boxes.Answer(IDYES);
    TypeInto(page(), IDC_DIAMETERS_TOP, "8;10;12;16");
    const size_t shown = boxes.Boxes().size();
    TypeInto(page(), IDC_VARIATION_TOP, "5");
    ASSERT_EQ(boxes.Boxes().size(), shown + 1);
    EXPECT_EQ(BoxText(shown), "Max diameter variation top must lie between 0 and 3.");
    EXPECT_EQ(page().diamVariatie[0].ValueField(), 1);
    EXPECT_EQ(Text(page(), IDC_VARIATION_TOP), "1");
}

TEST_F(ReinforcementPage, ACommaInAListSeparatesItsItemsAsThePrintoutWritesThem)
{
    // The list fields as the program reads them: the diameters of a face, the spacings of a slab's face
    // and the stirrups' spacings.
    auto diameters = [this] { return Diameters(0); };
    auto spacings = [this]
    {
        double* values = nullptr;
        int count = 0;
        page().GetHohAfstanden(0, &values, &count);
        std::vector<double> out(values, values + count);
        std::free(values);
        return out;
    };
    auto stirrups = [this]
    {
        double* values = nullptr;
        int count = 0;
        page().GetBeugelAfstanden(&values, &count);
        std::vector<double> out(values, values + count);
        std::free(values);
        return out;
    };
    const struct
    {
        int id;
        const char* typed;
        std::function<std::vector<double>()> read;
        std::vector<double> items;
    } cases[] = {
        {IDC_DIAMETERS_TOP, "10,12", diameters, {10, 12}},
        {IDC_DIAMETERS_TOP, " 8, 10 ;12 ", diameters, {8, 10, 12}},
        {IDC_DIAMETERS_TOP, "10;13.5", diameters, {10, 13.5}},
        {1034, "250,200", spacings, {200, 250}},
        {1039, "250,200", stirrups, {250, 200}},
    };
    doc->geometrie.elementType = 1; // a slab's spacing lists are open
    page().UpdateControls();
    for (const auto& c : cases)
    {
        boxes.Answer(IDYES);
        TypeInto(page(), c.id, c.typed);
        EXPECT_EQ(c.read(), c.items) << c.typed;
        EXPECT_EQ(Text(page(), c.id), c.typed);
    }
    // A comma never joins two numbers into one: what it leaves that is no number is refused.
    const size_t shown = boxes.Boxes().size();
    TypeInto(page(), IDC_DIAMETERS_TOP, "10,,12,x");
    ASSERT_EQ(boxes.Boxes().size(), shown + 1);
    EXPECT_EQ(BoxText(shown), "Preset diameters top: \"x\" is no number between 4 and 50 mm.");
    EXPECT_EQ(Diameters(0), (std::vector<double>{10, 13.5}));
}

TEST_F(ReinforcementPage, TheEffectiveHeightFollowsTheInputUntilTheUserGivesIt)
{
    // 300 - cover 25 - stirrup 6 - half the largest diameter 16.
    EXPECT_EQ(Text(page(), IDC_HEIGHT), "261.00");
    EXPECT_FALSE(Enabled(page(), IDC_HEIGHT));
    TypeInto(page(), IDC_STIRRUP_DIAMETER, "10");
    EXPECT_DOUBLE_EQ(page().posLangswapening.ValueField(), 257.0);
    EXPECT_EQ(Text(page(), IDC_HEIGHT), "257.00");

    ClickOn(page(), IDC_USER_HEIGHT);
    EXPECT_TRUE(Enabled(page(), IDC_HEIGHT));
    TypeInto(page(), IDC_HEIGHT, "240");
    TypeInto(page(), IDC_STIRRUP_DIAMETER, "8");
    EXPECT_DOUBLE_EQ(page().posLangswapening.ValueField(), 240.0) << "the user's height stays";
    ClickOn(page(), IDC_USER_HEIGHT);
    EXPECT_DOUBLE_EQ(page().posLangswapening.ValueField(), 259.0);
}

TEST_F(ReinforcementPage, AGivenEffectiveHeightLiesWhereTheBarsCan)
{
    // h 300 less the bottom cover 25 and the stirrup 6; at least the top cover 25 and the stirrup.
    ClickOn(page(), IDC_USER_HEIGHT);
    for (const char* typed : {"900", "269.5", "30.9", "5"})
    {
        const size_t shown = boxes.Boxes().size();
        TypeInto(page(), IDC_HEIGHT, typed);
        ASSERT_EQ(boxes.Boxes().size(), shown + 1) << typed;
        EXPECT_EQ(BoxText(shown), "Effective height must lie between 31 and 269 mm.") << typed;
        EXPECT_DOUBLE_EQ(page().posLangswapening.ValueField(), 261.0) << typed;
        EXPECT_EQ(Text(page(), IDC_HEIGHT), "261.00") << typed;
    }
    for (const char* typed : {"31", "269", "150"})
    {
        TypeInto(page(), IDC_HEIGHT, typed);
        EXPECT_DOUBLE_EQ(page().posLangswapening.ValueField(), std::atof(typed));
    }
    EXPECT_EQ(boxes.Boxes().size(), 4u);
    EXPECT_EQ(vlbdoc::InvoerFout(*doc), "");
    EXPECT_DOUBLE_EQ(InputFromDocument(*doc).posLangswapening, 150.0) << "the calculation takes it as typed";

    // A height that the section no longer holds is not calculated: the calculation names the field.
    doc->geometrie.h = 150;
    EXPECT_EQ(vlbdoc::InvoerFout(*doc), "Effective height must lie between 31 and 119 mm.");
}

TEST_F(ReinforcementPage, ADistanceOfTheLayersThatNoDiameterKeepsIsRefusedWhereTyped)
{
    // The list's smallest bar, Ø8, keeps from a layer of Ø8 the clear distance of bars, dg 31.5 + 5 = 36.5
    // (EN 1992-1-1 8.2(2)), at 8 + 36.5 mm c-to-c; with a largest grain of 16 at 8 + 21.
    ClickOn(page(), IDC_SECOND_TOP);
    ASSERT_TRUE(Enabled(page(), 1032));
    const struct
    {
        const char *korrel, *typed;
        double value;
        const char* refusal;
    } cases[] = {
        {"31.5", "10", 50,
         "c-to-c dist. between 1st and 2nd layer top: 10 mm leaves every diameter of the list closer to the "
         "1st layer than the clear distance of bars (EN 1992-1-1 8.2(2)): it must be at least 44.5 mm."},
        {"31.5", "44.4", 50,
         "c-to-c dist. between 1st and 2nd layer top: 44.4 mm leaves every diameter of the list closer to "
         "the "
         "1st layer than the clear distance of bars (EN 1992-1-1 8.2(2)): it must be at least 44.5 mm."},
        {"31.5", "44.5", 44.5, ""},
        {"16", "29", 29, ""},
        {"16", "28", 29,
         "c-to-c dist. between 1st and 2nd layer top: 28 mm leaves every diameter of the list closer to the "
         "1st "
         "layer than the clear distance of bars (EN 1992-1-1 8.2(2)): it must be at least 29 mm."},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.typed);
        TypeInto(page(), 1041, c.korrel);
        const size_t shown = boxes.Boxes().size();
        TypeInto(page(), 1032, c.typed);
        EXPECT_DOUBLE_EQ(page().afstandTussenLagen[0].ValueField(), c.value);
        if (*c.refusal == '\0')
        {
            EXPECT_EQ(boxes.Boxes().size(), shown);
            continue;
        }
        ASSERT_EQ(boxes.Boxes().size(), shown + 1);
        EXPECT_EQ(BoxText(shown), c.refusal);
        EXPECT_EQ(Text(page(), 1032).Left(2), CString(std::to_string(static_cast<int>(c.value)).c_str()));
    }
}

// A ticked 2nd layer whose distance no diameter of the face's list keeps (EN 1992-1-1 8.2(2)) is said
// where the tick, the grain or the list makes it so; the value is taken (the printout says it under the
// face's table), and a typed distance refused while the one before is refused too gets the least.
TEST_F(ReinforcementPage, ASecondLayerThatNoDiameterKeepsIsSaidWhereItIsMadeSo)
{
    // Ø16 keeps max(16, 31.5 + 5, 20) = 36.5 mm clear: 16 + 36.5 = 52.5 mm c-to-c; Ø8 with a grain of 40
    // keeps 45 mm: 8 + 45 = 53.
    auto said = [](const char* face, const char* afstand, const char* bar, const char* least)
    {
        return std::string("c-to-c dist. between 1st and 2nd layer ") + face + ": " + afstand +
               " mm leaves every diameter of the list closer to the 1st layer than the clear distance of "
               "bars "
               "(EN 1992-1-1 8.2(2)): the smallest, \xD8" +
               bar + ", needs at least " + least +
               " mm. Until the distance is raised no combination of this face has a 2nd layer.";
    };
    // The list's question is answered No: the marks stay.
    auto typeList = [this]
    {
        boxes.Answer(IDNO);
        TypeInto(page(), IDC_DIAMETERS_TOP, "16;20");
    };
    const struct
    {
        const char* name;
        std::function<void(CVelbarnDoc&)> before;
        std::function<void()> change;
        std::string told; // "" for nothing
    } cases[] = {
        {"the tick", [](CVelbarnDoc& d) { d.wapening.diameters[0] = "16;20;25"; },
         [this] { ClickOn(page(), IDC_SECOND_TOP); }, said("top", "50", "16", "52.5")},
        {"the tick at a distance Ø16 keeps",
         [](CVelbarnDoc& d)
         {
             d.wapening.diameters[1] = "16;20;25";
             d.wapening.afstandTussenLagen[1] = 52.5;
         },
         [this] { ClickOn(page(), IDC_SECOND_BOTTOM); }, ""},
        {"the grain", [](CVelbarnDoc& d) { d.wapening.wap2eLaag[1] = 1; },
         [this] { TypeInto(page(), 1041, "40"); }, said("bottom", "50", "8", "53")},
        {"the grain of a face without a 2nd layer", [](CVelbarnDoc&) {},
         [this] { TypeInto(page(), 1041, "40"); }, ""},
        {"the list", [](CVelbarnDoc& d) { d.wapening.wap2eLaag[0] = 1; }, typeList,
         said("top", "50", "16", "52.5")},
        {"the list of a slab",
         [](CVelbarnDoc& d)
         {
             d.wapening.wap2eLaag[0] = 1;
             d.geometrie.elementType = 1;
         },
         typeList, ""},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        doc->ResetPages();
        c.before(*doc);
        page().UpdateControls();
        const size_t shown = boxes.Boxes().size();
        const unsigned refused = vlbdoc::AfgewezenInvoer();
        c.change();
        std::vector<std::string> texts;
        for (size_t i = shown; i < boxes.Boxes().size(); ++i)
            if (boxes.Boxes()[i].text.find("selection") == std::string::npos)
                texts.push_back(BoxText(i));
        EXPECT_EQ(texts, c.told.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.told});
        // Told, not refused: the value stays.
        EXPECT_EQ(vlbdoc::AfgewezenInvoer(), refused);
    }

    // A distance typed below the least while the one before is below it too: the least, not the one before,
    // whether the field is left or the page's values are taken with the caret still in it.
    const std::pair<const char*, std::function<void()>> ways[] = {
        {"left", [this] { TypeInto(page(), 1032, "52"); }},
        {"taken",
         [this]
         {
             CWnd* field = page().GetDlgItem(1032);
             field->SetFocus();
             field->SendMessage(EM_SETSEL, 0, -1);
             test::Type("52", field->m_hWnd);
             page().UpdateData(TRUE);
         }},
    };
    for (const auto& [way, type] : ways)
    {
        SCOPED_TRACE(way);
        doc->ResetPages();
        doc->wapening.wap2eLaag[0] = 1;
        page().UpdateControls();
        TypeInto(page(), 1041, "40");
        doc->SetModifiedFlag(FALSE);
        const size_t shown = boxes.Boxes().size();
        type();
        ASSERT_EQ(boxes.Boxes().size(), shown + 1);
        EXPECT_EQ(BoxText(shown),
                  "c-to-c dist. between 1st and 2nd layer top: 52 mm leaves every diameter of the list "
                  "closer to the 1st layer than the clear distance of bars (EN 1992-1-1 8.2(2)): it "
                  "must be at least 53 mm.");
        EXPECT_DOUBLE_EQ(page().afstandTussenLagen[0].ValueField(), 53.0);
        EXPECT_EQ(Text(page(), 1032).Left(2), "53");
        EXPECT_TRUE(doc->IsModified());
    }
}

TEST_F(ReinforcementPage, TheStrutAngleStaysWithinItsLimits)
{
    const struct
    {
        const char* typed;
        const char* shown;
        double value;
    } cases[] = {{"50", "45.00000", 45.0}, {"10", "21.80141", 21.80141}, {"30", "30.00000", 30.0}};
    for (const auto& c : cases)
    {
        TypeInto(page(), IDC_THETA, c.typed);
        EXPECT_EQ(Text(page(), IDC_THETA), c.shown) << c.typed;
        EXPECT_DOUBLE_EQ(page().theta.ValueField(), c.value) << c.typed;
    }
}

TEST_F(ReinforcementPage, AMainReinforcementTextThatIsNoInputIsRefusedWhereTyped)
{
    TypeInto(page(), IDC_MAIN_TEXT, "4x16");
    EXPECT_EQ(page().langswapening, "4x16");
    EXPECT_NEAR(page().oppLangswapening, 4 * 201.06, 0.1);
    EXPECT_TRUE(boxes.Boxes().empty());

    TypeInto(page(), IDC_MAIN_TEXT, "4x");
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    EXPECT_EQ(boxes.Boxes()[0].caption, "Error");
    EXPECT_EQ(Text(page(), IDC_MAIN_TEXT), "4x16");
    EXPECT_EQ(page().langswapening, "4x16");
    EXPECT_NEAR(page().oppLangswapening, 4 * 201.06, 0.1);

    TypeInto(page(), IDC_MAIN_TEXT, "650");
    EXPECT_DOUBLE_EQ(page().oppLangswapening, 650.0);
}

TEST_F(ReinforcementPage, StirrupSpacingsAndAMainAreaThatCannotBeBuiltAreRefusedWhereTyped)
{
    const struct
    {
        int id;
        const char* typed;
        const char* told; // empty: taken
    } cases[] = {
        // A stirrup of 6 with 20 mm between it and the next (EN 1992-1-1 8.2(2)).
        {1039, "300;10",
         "c-to-c distances of the stirrups: \"10\" leaves less than 20 mm between stirrups of 6 mm."},
        {1039, "300;25.9",
         "c-to-c distances of the stirrups: \"25.9\" leaves less than 20 mm between stirrups of 6 mm."},
        {1039, "300;26", ""},
        // The section of 300 x 300 holds no more steel than its area.
        {IDC_MAIN_TEXT, "99999999",
         "Area main reinforcement 99999999 mm2 is more than the section holds: b x h = 90000 mm2."},
        {IDC_MAIN_TEXT, "90000", ""},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.typed);
        const CString before = Text(page(), c.id);
        const size_t shown = boxes.Boxes().size();
        TypeInto(page(), c.id, c.typed);
        if (*c.told == '\0')
        {
            EXPECT_EQ(boxes.Boxes().size(), shown);
            EXPECT_EQ(Text(page(), c.id), c.typed);
            continue;
        }
        ASSERT_EQ(boxes.Boxes().size(), shown + 1);
        EXPECT_EQ(BoxText(shown), c.told);
        EXPECT_EQ(Text(page(), c.id), before);
    }
    EXPECT_EQ(page().beugelAfstanden, "300;26");
    EXPECT_DOUBLE_EQ(page().oppLangswapening, 90000.0);
    // A stirrup changed later leaves spacings the calculation refuses, naming them.
    page().beugelDiameter = 8;
    EXPECT_EQ(vlbdoc::InvoerFout(*doc),
              "c-to-c distances of the stirrups: \"26\" leaves less than 20 mm between stirrups of 8 mm.");
}

TEST_F(ReinforcementPage, AStirrupSteelOutsideItsLimitsBecomesTheLimit)
{
    TypeInto(page(), IDC_STIRRUP_STEEL, "900");
    EXPECT_FALSE(boxes.Boxes().empty()) << "the limit is told";
    const int limit = std::atoi(page().staalSoortBeugel);
    EXPECT_GT(limit, 0);
    EXPECT_LT(limit, 900);
    EXPECT_EQ(Text(page(), IDC_STIRRUP_STEEL), page().staalSoortBeugel);
}

TEST_F(ReinforcementPage, ASlabShowsItsDistributedReinforcementAndSpacingLists)
{
    EXPECT_EQ(Text(page(), IDC_STIRRUP_GROUP), "Stirrups");
    EXPECT_FALSE(Enabled(page(), 1034));
    ClickOn(page(), IDC_CHECK);
    EXPECT_TRUE(Enabled(page(), IDC_LEGS));

    doc->geometrie.elementType = 1;
    page().UpdateElementType(1);
    EXPECT_EQ(Text(page(), IDC_STIRRUP_GROUP), "Distributed reinforcement");
    EXPECT_EQ(Text(page(), IDC_STIRRUP_LABEL), "Diameter");
    for (int id : {1097, 1038, 1098, 1039, 1103, 32794, 32790, 32793, 32795})
        EXPECT_FALSE(Visible(page(), id)) << id;
    for (int id : {1034, 1101, 1035, 1102, 1076})
        EXPECT_TRUE(Enabled(page(), id)) << id;
    for (int id : {IDC_DESIGN, IDC_CHECK, IDC_LEGS, IDC_SECOND_TOP, IDC_SECOND_BOTTOM})
        EXPECT_FALSE(Enabled(page(), id)) << id;
    EXPECT_EQ(page().IsDlgButtonChecked(IDC_CHECK), static_cast<UINT>(BST_CHECKED));
}
