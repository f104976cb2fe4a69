// The filter and calculation-settings dialogs through their controls.
#include "pages.h"

#include <functional>

using namespace pagetest;

namespace
{
class Dialogs : public PageTest
{
};

// A click on a control of a running dialog, as the user makes it.
void ClickIn(HWND dialog, int id)
{
    HWND control = GetDlgItem(dialog, id);
    SetFocus(control);
    test::PressKey(VK_SPACE, 0, control);
    test::ProcessEvents();
}

CString TextIn(HWND dialog, int id)
{
    char text[64] = {};
    GetWindowTextA(GetDlgItem(dialog, id), text, sizeof text);
    return text;
}

void TypeIn(HWND dialog, int id, const char* text)
{
    HWND field = GetDlgItem(dialog, id);
    SetFocus(field);
    SendMessageA(field, EM_SETSEL, 0, -1);
    test::Type(text, field);
}
} // namespace

TEST_F(Dialogs, AFilterValueIsEditableExactlyWhileItsBoxIsMarked)
{
    // Check box and value field of each limit.
    const std::pair<int, int> limits[] = {{1109, 1111}, {1110, 1112}, {1117, 1119}, {1118, 1120},
                                          {1121, 1123}, {1122, 1124}, {1125, 1127}, {1126, 1128}};
    doc->combinaties.SetGegenereerd(1);
    test::WhenModal(
        [&](HWND dialog)
        {
            EXPECT_FALSE(IsWindowVisible(GetDlgItem(dialog, 1144))) << "the percent signs are hidden";
            for (const auto& [check, edit] : limits)
            {
                EXPECT_FALSE(IsWindowEnabled(GetDlgItem(dialog, edit))) << edit;
                ClickIn(dialog, check);
                EXPECT_TRUE(IsWindowEnabled(GetDlgItem(dialog, edit))) << edit;
            }
            ClickIn(dialog, 1110);
            EXPECT_FALSE(IsWindowEnabled(GetDlgItem(dialog, 1112)));
            TypeIn(dialog, 1111, "400");
            TypeIn(dialog, 1119, "0,012");
            ClickIn(dialog, 1116);
            ClickIn(dialog, 1);
        });
    EXPECT_EQ(doc->filter.DoModal(), IDOK);
    CFilter& f = doc->filter;
    EXPECT_EQ(f.filterToepassenSelectie, 1);
    EXPECT_EQ(f.minOppervlakSelectie, 1);
    EXPECT_EQ(f.maxOppervlakSelectie, 0);
    EXPECT_EQ(f.minPercentageSelectie, 1);
    EXPECT_DOUBLE_EQ(f.minOppervlak.ValueField(), 400.0);
    EXPECT_DOUBLE_EQ(f.minPercentage.ValueField(), 0.012);
    EXPECT_EQ(doc->combinaties.gegenereerd, 0) << "the lists are made anew under the filter";

    // Switching the filter off keeps the values; Cancel changes nothing.
    test::WhenModal(
        [&](HWND dialog)
        {
            EXPECT_TRUE(IsWindowEnabled(GetDlgItem(dialog, 1111))) << "the dialog shows the flags kept";
            EXPECT_EQ(TextIn(dialog, 1111), "400");
            ClickIn(dialog, 1116);
            ClickIn(dialog, 1);
        });
    doc->filter.DoModal();
    EXPECT_EQ(f.filterToepassenSelectie, 0);
    EXPECT_DOUBLE_EQ(f.minOppervlak.ValueField(), 400.0);
    test::WhenModal(
        [&](HWND dialog)
        {
            ClickIn(dialog, 1109);
            TypeIn(dialog, 1112, "9");
            test::PressKey(VK_ESCAPE);
        });
    EXPECT_EQ(doc->filter.DoModal(), IDCANCEL);
    EXPECT_EQ(f.minOppervlakSelectie, 1);
}

TEST_F(Dialogs, TheFilterRemakesTheShownListsWithItsNewLimitsAtOnce)
{
    Open(doc->combinaties, CCombinaties::IDD);
    const int all = doc->combinaties.lijst[0].GetCount();
    ASSERT_GT(all, 0);
    test::WhenModal(
        [&](HWND dialog)
        {
            ClickIn(dialog, 1110);
            TypeIn(dialog, 1112, "300");
            ClickIn(dialog, 1116);
            ClickIn(dialog, 1);
        });
    doc->filter.DoModal();
    const int limited = doc->combinaties.lijst[0].GetCount();
    EXPECT_GT(limited, 0);
    EXPECT_LT(limited, all) << "combinations above 300 mm2 are left out";
}

TEST_F(Dialogs, SettingsCancelLeavesTheValuesAndOldNormsCannotChangeThem)
{
    CInstellingBerekening& s = doc->instellingBerekening;
    test::WhenModal(
        [&](HWND dialog)
        {
            EXPECT_EQ(IsDlgButtonChecked(dialog, 1175), static_cast<UINT>(BST_CHECKED));
            EXPECT_EQ(IsDlgButtonChecked(dialog, 1177), static_cast<UINT>(BST_CHECKED));
            EXPECT_EQ(IsDlgButtonChecked(dialog, 1146), static_cast<UINT>(BST_CHECKED));
            ClickIn(dialog, 1176);
            ClickIn(dialog, 1147);
            EXPECT_EQ(s.typeSpanRekBeton, 2) << "a radio sets its value at once";
            test::PressKey(VK_ESCAPE);
        });
    EXPECT_EQ(s.DoModal(), IDCANCEL);
    EXPECT_EQ(s.typeSpanRekBeton, 3);
    EXPECT_EQ(s.scheurBerekeningsType, 1);

    test::WhenModal(
        [&](HWND dialog)
        {
            ClickIn(dialog, 1178);
            ClickIn(dialog, 1147);
            ClickIn(dialog, 1);
        });
    EXPECT_EQ(s.DoModal(), IDOK);
    EXPECT_EQ(s.typeSpanRekStaal, 1);
    EXPECT_TRUE(doc->IsScheurBerekeningsType2());

    doc->algemeen.norm = 1;
    test::WhenModal(
        [&](HWND dialog)
        {
            for (int id : {1146, 1147, 1175, 1176, 1177, 1178, 1179, 1180, 1181})
                EXPECT_FALSE(IsWindowEnabled(GetDlgItem(dialog, id))) << id;
            test::PressKey(VK_ESCAPE);
        });
    s.DoModal();
}

TEST_F(Dialogs, AChangeInTheFilterOrTheSettingsIsAChangeOfTheProject)
{
    // Per dialog: what the user does before OK (nothing, or a change); Cancel after a change.
    const struct
    {
        const char* what;
        CDialog* dialog;
        std::function<void(HWND)> change;
    } cases[] = {
        {"filter limit", &doc->filter,
         [](HWND dialog)
         {
             ClickIn(dialog, 1109);
             TypeIn(dialog, 1111, "400");
         }},
        {"filter switch", &doc->filter, [](HWND dialog) { ClickIn(dialog, 1116); }},
        {"crack control", &doc->instellingBerekening, [](HWND dialog) { ClickIn(dialog, 1147); }},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        for (const int button : {IDOK, IDCANCEL})
        {
            doc->SetModifiedFlag(FALSE);
            outOfDate = 0;
            test::WhenModal([&](HWND dialog) { ClickIn(dialog, button); });
            c.dialog->DoModal();
            EXPECT_FALSE(doc->IsModified()) << "closed without a change";
            test::WhenModal(
                [&](HWND dialog)
                {
                    c.change(dialog);
                    ClickIn(dialog, button);
                });
            c.dialog->DoModal();
            EXPECT_EQ(doc->IsModified(), button == IDOK) << button;
            EXPECT_EQ(outOfDate > 0, button == IDOK) << "the output is out of date";
            doc->filter.SetDefaults();
            doc->instellingBerekening.SetDefaults();
        }
    }
}
