// A value outside its field's range, typed into a page, is refused where it is typed: one message that
// names the field and its range, the field shows the value from before and the project keeps it.
#include "pages.h"

#include <functional>

using namespace pagetest;

namespace
{
// Field ids the shared list of the page tests leaves out.
enum
{
    IDC_SPACING_TOP = 1028,
    IDC_STIRRUP_SPACINGS = 1039,
    IDC_GRAIN = 1041,
    IDC_STIRRUP_COVER_TOP = 1057,
};

struct Refusal
{
    int id;
    const char* typed;
    const char* message;
};

class Refusals : public PageTest
{
protected:
    // One refusal: one box, and the field's text and the project's value as they were.
    void ExpectRefused(CMvPropertyViewPage& page, const Refusal& r, const std::function<CString()>& member)
    {
        const CString before = Text(page, r.id);
        const CString held = member();
        const size_t shown = boxes.Boxes().size();
        TypeInto(page, r.id, r.typed);
        ASSERT_EQ(boxes.Boxes().size(), shown + 1) << r.typed;
        EXPECT_EQ(BoxText(shown), r.message);
        EXPECT_EQ(boxes.Boxes()[shown].caption, "Report") << "as every numeric field reports";
        EXPECT_EQ(Text(page, r.id), before) << r.typed;
        EXPECT_EQ(member(), held) << r.typed;
    }
};

CString Int(CMvIntEdit& edit)
{
    CString text;
    text.Format("%d", edit.ValueField());
    return text;
}
} // namespace

TEST_F(Refusals, GeometryDimensionsOutsideTheirRange)
{
    CGeometrie& g = doc->geometrie;
    Open(g, CGeometrie::IDD);
    const std::pair<Refusal, CMvIntEdit*> cases[] = {
        {{IDC_H, "500600", "Height h must lie between 50 and 10000 mm."}, &g.h},
        {{IDC_H, "49", "Height h must lie between 50 and 10000 mm."}, &g.h},
        {{IDC_B, "0", "Width b must lie between 50 and 10000 mm."}, &g.b},
        {{IDC_B, "10001", "Width b must lie between 50 and 10000 mm."}, &g.b},
    };
    for (const auto& [r, edit] : cases)
        ExpectRefused(g, r, [edit] { return Int(*edit); });
    EXPECT_EQ(Text(g, IDC_ERROR), "") << "no dimension error follows a refused value";

    // A layer height outside its range gives its range's message only, not the layer's own as well.
    ClickOn(g, IDC_LAYER);
    TypeInto(g, IDC_LAYER_HEIGHT, "80");
    ExpectRefused(
        g, {IDC_LAYER_HEIGHT, "20000", "Height of the compression layer must lie between 0 and 10000 mm."},
        [&g] { return Int(g.hoogteDruklaag); });

    // Within the range the field takes the value.
    TypeInto(g, IDC_H, "10000");
    EXPECT_EQ(g.h.ValueField(), 10000);
}

TEST_F(Refusals, CoversAndTheReferencePeriodOutsideTheirRange)
{
    CDekking& d = doc->dekking;
    Open(d, CDekking::IDD);
    ExpectRefused(d, {IDC_STIRRUP_COVER_TOP, "1001", "Chosen coverage top must lie between 0 and 1000 mm."},
                  [&d] { return Int(d.dekkingBeugel[0]); });
    ExpectRefused(d, {IDC_SIDE, "2080374754", "Side coverage must lie between 0 and 1000 mm."},
                  [&d] { return Int(d.zijDekking); });

    CAlgemeen& a = doc->algemeen;
    Open(a, CAlgemeen::IDD);
    ExpectRefused(a, {IDC_PERIOD, "500", "De referentieperiode moet liggen tussen 1 en 100 jaar"},
                  [&a] { return Int(a.referentiePeriode); });
}

TEST_F(Refusals, ReinforcementNumbersAndListsOutsideTheirRange)
{
    CWapening& w = doc->wapening;
    Open(w, CWapening::IDD);
    auto number = [](CMvFloatEdit& e) { return [&e] { return e.FormatValue(); }; };
    auto text = [](CString& s) { return [&s] { return s; }; };
    const std::pair<Refusal, std::function<CString()>> cases[] = {
        {{IDC_DIAMETERS_TOP, "12;abc;-16;999",
          "Preset diameters top: \"abc\" is no number between 4 and 50 mm."},
         text(w.diameters[0])},
        {{IDC_DIAMETERS_BOTTOM, "12;-16;999",
          "Preset diameters bottom: \"-16\" is no number between 4 and 50 mm."},
         text(w.diameters[1])},
        {{IDC_DIAMETERS_TOP, "8;0", "Preset diameters top: \"0\" is no number between 4 and 50 mm."},
         text(w.diameters[0])},
        {{IDC_STIRRUP_SPACINGS, "250;-100",
          "c-to-c distances of the stirrups: \"-100\" is no number between 10 and 10000 mm."},
         text(w.beugelAfstanden)},
        {{IDC_STIRRUP_SPACINGS, "1e-300",
          "c-to-c distances of the stirrups: \"1e-300\" is no number between 10 and 10000 mm."},
         text(w.beugelAfstanden)},
        {{IDC_STIRRUP_DIAMETER, "60", "Stirrup diameter must lie between 4 and 50 mm."},
         number(w.beugelDiameter)},
        // No stirrup, and a clear distance below the 20 mm of EN 1992-1-1 8.2(2), cannot be built.
        {{IDC_STIRRUP_DIAMETER, "0", "Stirrup diameter must lie between 4 and 50 mm."},
         number(w.beugelDiameter)},
        {{IDC_SPACING_TOP, "1e9", "Minimum spacing top must lie between 20 and 1000 mm."},
         number(w.tussenruimte[0])},
        {{IDC_SPACING_TOP, "5", "Minimum spacing top must lie between 20 and 1000 mm."},
         number(w.tussenruimte[0])},
        {{IDC_GRAIN, "101", "Diameter largest grain must lie between 5 and 100 mm."},
         number(w.grootsteKorrel)},
        {{IDC_STIRRUP_STEEL, "500 N", "Steel quality of the stirrups must lie between 220 and 600 N/mm2."},
         text(w.staalSoortBeugel)},
    };
    for (const auto& [r, member] : cases)
        ExpectRefused(w, r, member);
    EXPECT_FALSE(doc->IsModified()) << "nothing refused reached the project";

    // Any diameter within the range is taken, also one the steel has no bar of.
    TypeInto(w, IDC_STIRRUP_DIAMETER, "7");
    EXPECT_EQ(w.beugelDiameter.ValueField(), 7.0);
    TypeInto(w, IDC_SPACING_TOP, "20");
    EXPECT_EQ(w.tussenruimte[0].ValueField(), 20.0);
    doc->SetModifiedFlag(FALSE);

    // A refused list asks nothing about the combinations; a good one is taken, with a decimal point.
    boxes.Answer(IDYES);
    TypeInto(w, IDC_DIAMETERS_TOP, "10; 13.5");
    EXPECT_EQ(w.diameters[0], "10; 13.5");
    double* values = nullptr;
    int count = 0;
    w.GetDiameters(0, &values, &count);
    ASSERT_EQ(count, 2);
    EXPECT_EQ(values[1], 13.5);
    std::free(values);
}

TEST_F(Refusals, ADateTheCalendarDoesNotHave)
{
    CAlgemeen& a = doc->algemeen;
    Open(a, CAlgemeen::IDD);
    auto date = [&a] { return a.datum; };
    for (const char* typed : {"31/02/2026", "29-02-2025", "0/1/2026", "12/13/2026", "2026-04-31"})
    {
        const std::string message =
            std::string("Date: \"") + typed + "\" is no date of the calendar (day/month/year).";
        ExpectRefused(a, {IDC_DATE, typed, message.c_str()}, date);
    }
    // Dates of the calendar, and texts that are no day/month/year, are the project's.
    for (const char* typed : {"29/02/2028", "1.6.26", "2026-06-01", "June 2026"})
    {
        const size_t shown = boxes.Boxes().size();
        TypeInto(a, IDC_DATE, typed);
        EXPECT_EQ(boxes.Boxes().size(), shown) << typed;
        EXPECT_EQ(a.datum, typed);
    }
}

TEST_F(Refusals, ATypedValueTakenWithoutLeavingTheFieldIsRefusedAllTheSame)
{
    // A save takes the pages' values while the caret is still in the field.
    CWapening& w = doc->wapening;
    Open(w, CWapening::IDD);
    for (int id : {IDC_DIAMETERS_TOP, IDC_STIRRUP_DIAMETER})
    {
        CWnd* field = w.GetDlgItem(id);
        field->SetFocus();
        field->SendMessage(EM_SETSEL, 0, -1);
        test::Type("999", field->m_hWnd);
        w.UpdateData(TRUE);
    }
    ASSERT_EQ(boxes.Boxes().size(), 2u);
    EXPECT_EQ(w.diameters[0], "8;10;12;16");
    EXPECT_EQ(w.beugelDiameter.ValueField(), 6.0);
}

TEST_F(Refusals, AFilterLimitOutsideItsRangeKeepsTheDialogOpenOnIt)
{
    CFilter& f = doc->filter;
    bool stillOpen = false;
    test::WhenModal(
        [&](HWND dialog)
        {
            HWND check = GetDlgItem(dialog, 1110);
            SetFocus(check);
            test::PressKey(VK_SPACE, 0, check);
            HWND field = GetDlgItem(dialog, 1112);
            SetFocus(field);
            SendMessageA(field, EM_SETSEL, 0, -1);
            test::Type("1e9", field);
            HWND ok = GetDlgItem(dialog, IDOK);
            SetFocus(ok);
            test::PressKey(VK_SPACE, 0, ok);
            test::ProcessEvents();
            stillOpen = IsWindowVisible(dialog) != FALSE;
            EXPECT_EQ(GetFocus(), field) << "the refused field has the focus";
            test::PressKey(VK_ESCAPE);
        });
    EXPECT_EQ(f.DoModal(), IDCANCEL);
    EXPECT_TRUE(stillOpen);
    ASSERT_FALSE(boxes.Boxes().empty());
    EXPECT_EQ(BoxText(0), "Maximum reinforcement surface must lie between 0 and 100000000 mm2.");
    EXPECT_EQ(f.maxOppervlak.ValueField(), 0.0);
    EXPECT_EQ(f.maxOppervlakSelectie, 0) << "a refused OK takes nothing";
}
