// The numeric edits: keys refused and accepted, values read when the field is left or the data exchange
// saves, the range message, values kept and stored without a window, and the spin on its buddy.
#include "fixture.h"

#include <krlib/msgbox.h>
#include <mfc/afxfile.h>
#include <mvmfc/MvEdit.h>
#include <mvmfc/MvPropertyViewPage.h>
#include <testkit.h>

#include <climits>

using namespace uitest;
namespace test = afx::test;

namespace
{
enum
{
    IDC_INT = 10,
    IDC_FLOAT,
    IDC_YEARS,
    IDC_WIDTH,
    IDC_COUNT,
    IDC_SPIN,
    IDC_OTHER
};

// A dialog with the filter edits, the value edits and an integer edit with its spin.
class Fields : public CDialog
{
public:
    CGenIntEdit genInt;
    CGenFloatEdit genFloat;
    CMvIntEdit years;
    CMvFloatEdit width;
    CMvIntEdit count;
    CMvIntSpinEdit spin;
    void DoDataExchange(CDataExchange* dx) override
    {
        DDX_Control(dx, IDC_INT, genInt);
        DDX_Control(dx, IDC_FLOAT, genFloat);
        DDX_IntEdit(dx, IDC_YEARS, years);
        DDX_FloatEdit(dx, IDC_WIDTH, width);
        DDX_IntEdit(dx, IDC_COUNT, count);
        DDX_Control(dx, IDC_SPIN, spin);
    }
    bool Make()
    {
        if (!CreateIndirect(Dialog(150, 110,
                                   {Item(WC_EDIT, IDC_INT, "", kEdit, 5, 5, 60, 12),
                                    Item(WC_EDIT, IDC_FLOAT, "", kEdit, 5, 20, 60, 12),
                                    Item(WC_EDIT, IDC_YEARS, "", kEdit, 5, 35, 60, 12),
                                    Item(WC_EDIT, IDC_WIDTH, "", kEdit, 5, 50, 60, 12),
                                    Item(WC_EDIT, IDC_COUNT, "", kEdit | ES_NUMBER, 5, 65, 60, 12),
                                    Item(UPDOWN_CLASS, IDC_SPIN, "", kUpDown, 0, 0, 10, 12),
                                    Item(WC_EDIT, IDC_OTHER, "", kEdit, 5, 80, 60, 12)})))
            return false;
        ShowWindow(SW_SHOW);
        return true;
    }
    void Leave() { GetDlgItem(IDC_OTHER)->SetFocus(); }
};

struct Key
{
    const char* text; // the field's text before
    int selStart, selEnd;
    bool negatives;
    char typed;
    const char* after; // the text after (equal to text when refused)
};

void Check(CEdit& edit, const Key& k, BYTE& allow)
{
    SCOPED_TRACE(testing::Message() << "text '" << k.text << "' sel " << k.selStart << "-" << k.selEnd
                                    << " key " << int(static_cast<unsigned char>(k.typed)));
    allow = k.negatives;
    edit.SetWindowText(k.text);
    edit.SetFocus();
    edit.SetSel(k.selStart, k.selEnd);
    const int beeps = test::Beeps();
    if (k.typed > 0 && k.typed < 0x20 && k.typed != '\b')
        test::PressKey('A' + k.typed - 1, test::Control, edit.m_hWnd); // Ctrl+V and the like
    else
    {
        const char typed[2] = {k.typed, 0};
        test::Type(typed, edit.m_hWnd);
    }
    EXPECT_EQ(TextOf(edit), k.after);
    EXPECT_EQ(test::Beeps() - beeps, std::string(k.text) == k.after && k.typed != '\b' ? 1 : 0);
}

// Exposes the allow-negative switch of the filter edits for the table of keys.
template <class Edit>
BYTE& AllowOf(Edit& e)
{
    struct Open : Edit
    {
        using Edit::m_bAllowNegative;
    };
    return static_cast<Open&>(e).m_bAllowNegative;
}
} // namespace

TEST(NumericEdit, IntegerFieldAcceptsDigitsBackspaceAndOneMinus)
{
    Fields dlg;
    ASSERT_TRUE(dlg.Make());
    const Key keys[] = {
        {"", 0, 0, false, '5', "5"},    {"12", 2, 2, false, 'a', "12"},
        {"12", 2, 2, false, '+', "12"}, {"12", 2, 2, false, '.', "12"},
        {"12", 2, 2, false, ' ', "12"}, {"12", 2, 2, false, '-', "12"},
        {"12", 0, 0, true, '-', "-12"}, {"-5", 0, 2, true, '-', "-"},
        {"-5", 1, 2, true, '-', "-5"},  {"12", 2, 2, false, 0x16, "12"},
        {"12", 2, 2, false, '\b', "1"}, {"12", 2, 2, false, '\xE9', "12"}, // a letter of code page 1252
    };
    for (const Key& k : keys)
        Check(dlg.genInt, k, AllowOf(dlg.genInt));
    dlg.DestroyWindow();
}

TEST(NumericEdit, CtrlASelectsTheWholeNumberAndCtrlCCopiesIt)
{
    Fields dlg;
    ASSERT_TRUE(dlg.Make());
    for (CEdit* edit : {static_cast<CEdit*>(&dlg.genInt), static_cast<CEdit*>(&dlg.genFloat),
                        static_cast<CEdit*>(&dlg.years)})
    {
        edit->SetWindowText("500");
        edit->SetFocus();
        edit->SetSel(3, 3);
        const int beeps = test::Beeps();
        test::PressKey('A', test::Control, edit->m_hWnd);
        test::PressKey('C', test::Control, edit->m_hWnd);
        test::Type("600", edit->m_hWnd);
        EXPECT_EQ(TextOf(*edit), "600") << "the typed number replaces the selected one";
        EXPECT_EQ(test::Beeps(), beeps) << "neither key is refused";
    }
    dlg.DestroyWindow();
}

TEST(NumericEdit, DecimalFieldTakesOneSeparatorOfEachKindAndAnExponent)
{
    Fields dlg;
    ASSERT_TRUE(dlg.Make());
    const Key keys[] = {
        {"1.5", 3, 3, false, '.', "1.5"}, {"1.5", 3, 3, false, ',', "1.5,"}, {"1.5", 0, 3, false, '.', "."},
        {"", 0, 0, false, 'e', ""},       {"-", 1, 1, true, 'e', "-"},       {"1E5", 3, 3, false, 'e', "1E5"},
        {"12", 0, 0, false, 'E', "12"},   {"12", 2, 2, false, 'e', "12e"},   {"1e", 2, 2, false, '-', "1e-"},
        {"12", 2, 2, false, '-', "12"},   {"12", 0, 0, true, '-', "-12"},    {"-1", 2, 2, true, '-', "-1"},
        {"12", 2, 2, false, 'x', "12"},   {"12", 2, 2, false, 0x16, "12"},   {"12", 2, 2, false, ';', "12"},
    };
    for (const Key& k : keys)
        Check(dlg.genFloat, k, AllowOf(dlg.genFloat));
    dlg.DestroyWindow();
}

TEST(NumericEdit, ValuesAreReadWhenTheFieldIsLeft)
{
    Fields dlg;
    dlg.width = 2.0;
    dlg.years = 50;
    ASSERT_TRUE(dlg.Make());
    EXPECT_EQ(TextOf(dlg.width), "2.00") << "binding writes the value";
    EXPECT_EQ(TextOf(dlg.years), "50");

    dlg.width.SetFocus();
    test::Type("1,5", dlg.width.m_hWnd);
    EXPECT_EQ(dlg.width.ValueField(), 2.0) << "typing alone does not change the value";
    dlg.Leave();
    EXPECT_EQ(dlg.width.ValueField(), 1.5);
    EXPECT_EQ(TextOf(dlg.width), "1.50");
    EXPECT_TRUE(dlg.width.IsChanged());
    dlg.width.SetDecimals(9);
    dlg.width = 0.125;
    EXPECT_EQ(TextOf(dlg.width), "0.125000") << "at most six decimals";

    // Unreadable text keeps the value; leaving without typing removes the selection of a decimal field
    // and keeps that of an integer field.
    dlg.years.SetFocus();
    test::Type("x", dlg.years.m_hWnd);
    dlg.years.SetWindowText("abc");
    dlg.years.SetModify(TRUE);
    dlg.Leave();
    EXPECT_EQ(dlg.years.GetValue(), 50);
    EXPECT_EQ(TextOf(dlg.years), "50");
    int s = 0, e = 0;
    dlg.years.SetFocus();
    dlg.Leave();
    dlg.years.GetSel(s, e);
    EXPECT_EQ(e - s, 2);
    dlg.width.SetFocus();
    dlg.Leave();
    dlg.width.GetSel(s, e);
    EXPECT_EQ(e - s, 0);
    dlg.DestroyWindow();
}

TEST(NumericEdit, TextThatIsNoFiniteNumberOfTheFieldKeepsTheValue)
{
    Fields dlg;
    dlg.width = 2.0;
    dlg.years = 50;
    ASSERT_TRUE(dlg.Make());
    const std::pair<CMvFloatEdit*, const char*> decimals[] = {
        {&dlg.width, "1e999"}, {&dlg.width, "-1e999"},  {&dlg.width, "inf"},
        {&dlg.width, "nan"},   {&dlg.width, "1.234,5"}, {&dlg.width, "1,5.5"},
    };
    for (auto [edit, text] : decimals)
    {
        edit->SetFocus();
        edit->SetWindowText(text);
        edit->SetModify(TRUE);
        dlg.Leave();
        EXPECT_EQ(edit->GetValue(), 2.0) << text;
        EXPECT_EQ(TextOf(*edit), "2.00") << text;
    }
    for (const char* text : {"99999999999", "-2147483649", "12 3"})
    {
        dlg.years.SetFocus();
        dlg.years.SetWindowText(text);
        dlg.years.SetModify(TRUE);
        dlg.Leave();
        EXPECT_EQ(dlg.years.GetValue(), 50) << text;
        EXPECT_EQ(TextOf(dlg.years), "50") << text;
    }
    // The extremes of the types are numbers still.
    dlg.years.SetWindowText(" -2147483648 ");
    dlg.years.SetModify(TRUE);
    EXPECT_EQ(dlg.years.GetValue(), INT_MIN);
    dlg.width.SetWindowText("-1e308");
    dlg.width.SetModify(TRUE);
    EXPECT_EQ(dlg.width.GetValue(), -1e308);
    dlg.DestroyWindow();
}

TEST(NumericEdit, OutOfRangeIntegerIsReportedAndRevertedWithoutFailingTheExchange)
{
    krlib::MessageBoxRecorder boxes;
    Fields dlg;
    dlg.years = 20;
    dlg.years.SetRange(1, 100, "De referentieperiode moet liggen tussen %d en %d jaar");
    ASSERT_TRUE(dlg.Make());
    dlg.years.SetFocus();
    test::Type("150", dlg.years.m_hWnd);
    dlg.Leave();
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    EXPECT_EQ(boxes.Boxes()[0].text, "De referentieperiode moet liggen tussen 1 en 100 jaar");
    EXPECT_EQ(boxes.Boxes()[0].caption, "Report");
    EXPECT_EQ(boxes.Boxes()[0].type, static_cast<UINT>(MB_ICONEXCLAMATION));
    EXPECT_EQ(dlg.years.GetValue(), 20);
    EXPECT_EQ(TextOf(dlg.years), "20") << "the value it had when it got the focus";

    // The data exchange reads and reverts the same way and still succeeds.
    dlg.years.SetWindowText("0");
    dlg.years.SetModify(TRUE);
    EXPECT_TRUE(dlg.UpdateData(TRUE));
    EXPECT_EQ(boxes.Boxes().size(), 2u);
    EXPECT_EQ(dlg.years.GetValue(), 20);
    dlg.years.SetWindowText("100");
    dlg.years.SetModify(TRUE);
    EXPECT_TRUE(dlg.UpdateData(TRUE));
    EXPECT_EQ(dlg.years.GetValue(), 100);
    EXPECT_EQ(boxes.Boxes().size(), 2u);

    // A negative bound lets the minus in; without a range nothing is checked.
    dlg.years.SetRange(-5, 5, "0-3");
    dlg.years.SetWindowText("");
    dlg.years.SetFocus();
    test::Type("-4", dlg.years.m_hWnd);
    EXPECT_EQ(dlg.years.GetValue(), -4);
    dlg.years.ClearRange();
    dlg.years.SetWindowText("999");
    dlg.years.SetModify(TRUE);
    EXPECT_EQ(dlg.years.GetValue(), 999);
    EXPECT_EQ(boxes.Boxes().size(), 2u);
    dlg.DestroyWindow();
}

TEST(NumericEdit, RangeMessageThatDoesNotFitItsTwoBoundsIsShownUnfilled)
{
    krlib::MessageBoxRecorder boxes;
    Fields dlg;
    dlg.years = 20;
    dlg.years.SetRange(1, 100, "Between %d and %d, not %s");
    ASSERT_TRUE(dlg.Make());
    dlg.years.SetFocus();
    test::Type("150", dlg.years.m_hWnd);
    dlg.Leave();
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    EXPECT_EQ(boxes.Boxes()[0].text, "Between %d and %d, not %s");
    EXPECT_EQ(dlg.years.GetValue(), 20);
    dlg.DestroyWindow();
}

TEST(NumericEdit, DataExchangeBothWays)
{
    Fields dlg;
    ASSERT_TRUE(dlg.Make());
    dlg.years.ValueField() = 7;
    dlg.width.ValueField() = 3.25;
    dlg.UpdateData(FALSE);
    EXPECT_EQ(TextOf(dlg.years), "7");
    EXPECT_EQ(TextOf(dlg.width), "3.25");
    dlg.years.SetWindowText("12");
    dlg.years.SetModify(TRUE);
    dlg.width.SetWindowText("4.5");
    dlg.width.SetModify(TRUE);
    EXPECT_TRUE(dlg.UpdateData(TRUE));
    EXPECT_EQ(dlg.years.ValueField(), 12);
    EXPECT_EQ(dlg.width.ValueField(), 4.5);
    EXPECT_EQ(TextOf(dlg.width), "4.50");
    // A text that was written, not typed, is not read.
    dlg.width.SetWindowText("9");
    EXPECT_TRUE(dlg.UpdateData(TRUE));
    EXPECT_EQ(dlg.width.ValueField(), 4.5);
    dlg.DestroyWindow();
}

namespace
{
// A page with its values and their project-file serialisation, as the application's pages hold them.
class PageValues : public CMvPropertyViewPage
{
public:
    PageValues() : CMvPropertyViewPage(102, 0) {}
    CMvIntEdit years;
    CMvFloatEdit width;
    CMvFloatEdit cover; // a value of a later file version
    void Serialize(CArchive& ar, bool coverPresent)
    {
        MV_Serialize(ar, "Jaren", years);
        MV_Serialize(ar, TRUE, width);
        MV_Serialize(ar, "Dekking", cover, coverPresent, 25.0);
    }
};
} // namespace

TEST(NumericEdit, PageValuesWithoutWindowsAreStoredAndReadBack)
{
    PageValues page;
    page.years = 50;
    page.width = 300.0;
    page.cover = 35.0;
    EXPECT_EQ(page.years.GetValue(), 50);
    EXPECT_TRUE(page.years.IsChanged());
    EXPECT_TRUE(page.width > 299);
    EXPECT_TRUE(page.width != 300.5);

    CMemFile file;
    {
        CArchive ar(&file, CArchive::store);
        page.Serialize(ar, true);
    }
    EXPECT_EQ(file.GetLength(), 4u + 8u + 8u) << "an int and two doubles, little-endian";
    file.SeekToBegin();
    PageValues read;
    read.cover = 40.0;
    {
        CArchive ar(&file, CArchive::load);
        read.Serialize(ar, false);
    }
    EXPECT_EQ(read.years.GetValue(), 50);
    EXPECT_EQ(read.width.GetValue(), 300.0);
    EXPECT_EQ(read.cover.GetValue(), 25.0) << "a value the file does not have takes the default";
    EXPECT_EQ(read.cover.GetPrevValue(), 40.0);
    EXPECT_TRUE(read.cover.IsChanged());
    EXPECT_EQ(read.m_hWnd, nullptr);
    EXPECT_EQ(page.m_hWnd, nullptr) << "no window was made for any of this";

    // The wrong direction throws the archive's exception and leaves the value.
    CMemFile other;
    CArchive storing(&other, CArchive::store);
    EXPECT_EQ(testkit::CauseOf<CArchiveException>([&] { storing >> read.years; }),
              CArchiveException::writeOnly);
    EXPECT_EQ(read.years.GetValue(), 50);
}

TEST(NumericEdit, StoringTakesTheValueNotTheTypedText)
{
    Fields dlg;
    dlg.width = 1.25;
    ASSERT_TRUE(dlg.Make());
    dlg.width.SetFocus();
    dlg.width.SetSel(0, -1);
    test::Type("7.5", dlg.width.m_hWnd);
    CMemFile file;
    {
        CArchive ar(&file, CArchive::store);
        ar << dlg.width;
    }
    file.SeekToBegin();
    double stored = 0;
    file.Read(&stored, sizeof stored);
    EXPECT_EQ(stored, 1.25);
    // Assigning takes the typed text over first, so it becomes the previous value.
    dlg.width = 2.0;
    EXPECT_EQ(dlg.width.GetPrevValue(), 7.5);
    dlg.DestroyWindow();
    EXPECT_EQ(dlg.width.GetValue(), 2.0) << "the value outlives the window";
}

TEST(NumericEdit, AssigningAnIntegerNeverShowsItsRangeMessage)
{
    // The integer field does not read typed text on an assignment (that would check its range): the
    // typed text is dropped and the previous value is the one it held.
    krlib::MessageBoxRecorder boxes;
    Fields dlg;
    dlg.years = 20;
    dlg.years.SetRange(1, 100, "Between %d and %d");
    ASSERT_TRUE(dlg.Make());
    dlg.years.SetFocus();
    dlg.years.SetSel(0, -1);
    test::Type("150", dlg.years.m_hWnd);
    dlg.years = 30;
    EXPECT_TRUE(boxes.Boxes().empty());
    EXPECT_EQ(dlg.years.GetPrevValue(), 20);
    EXPECT_EQ(dlg.years.GetValue(), 30);
    EXPECT_EQ(TextOf(dlg.years), "30");
    dlg.DestroyWindow();
}

TEST(NumericEdit, SpinWorksOnItsBuddyAndRemembersTheLastGoodPosition)
{
    Fields dlg;
    dlg.count = 3;
    ASSERT_TRUE(dlg.Make());
    EXPECT_EQ(dlg.spin.GetBuddy(), &dlg.count);
    dlg.spin.SetRange32(3, 0, 10);
    EXPECT_EQ(dlg.spin.GetPos32(), 3);
    CRect r;
    dlg.spin.GetClientRect(&r);
    test::Click(dlg.spin.m_hWnd, r.CenterPoint().x, r.top + 2);
    EXPECT_EQ(TextOf(dlg.count), "4");
    EXPECT_EQ(dlg.count.GetValue(), 4) << "the click marks the buddy's text as typed";
    EXPECT_EQ(dlg.spin.GetPos32(), 4);
    dlg.spin.SetPos32(8);
    EXPECT_EQ(dlg.spin.GetPrevPos(), 4);
    EXPECT_EQ(TextOf(dlg.count), "8");
    dlg.count.SetWindowText("abc");
    EXPECT_EQ(dlg.spin.GetPos32(), 8) << "the control reports an error";
    dlg.DestroyWindow();

    CMvIntSpinEdit alone;
    EXPECT_TRUE(alone.SetRange32(5, 1, 9));
    EXPECT_EQ(alone.GetPos32(), 5);
    alone.SetPos32(6);
    EXPECT_EQ(alone.GetPrevPos(), 5);
}
