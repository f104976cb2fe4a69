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
            ClickIn(dialog, 1118); // a maximum ratio of 0 would be below the minimum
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

TEST_F(Dialogs, AFilterMinimumAboveItsMaximumIsRefusedAndCancelKeepsWhatTheProjectHeld)
{
    // Each pair of limits: the check boxes and fields of its minimum and maximum, what is typed, the message.
    const struct
    {
        int minCheck, minEdit, maxCheck, maxEdit;
        const char *minimum, *maximum, *told;
    } cases[] = {
        {1109, 1111, 1110, 1112, "400", "300",
         "Minimum reinforcement surface (400 mm2) is above Maximum reinforcement surface (300 mm2)."},
        {1117, 1119, 1118, 1120, "0,02", "0.01",
         "Minimum reinforcement ratio (0.02) is above Maximum reinforcement ratio (0.01)."},
        {1121, 1123, 1122, 1124, "300", "100", "Minimum MRd (300 kNm) is above Maximum MRd (100 kNm)."},
        {1125, 1127, 1126, 1128, "80.5", "80", "Minimum MRk (80.5 kNm) is above Maximum MRk (80 kNm)."},
    };
    CFilter& f = doc->filter;
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.told);
        const size_t shown = boxes.Boxes().size();
        bool stillOpen = false;
        test::WhenModal(
            [&](HWND dialog)
            {
                ClickIn(dialog, c.minCheck);
                TypeIn(dialog, c.minEdit, c.minimum);
                ClickIn(dialog, c.maxCheck);
                TypeIn(dialog, c.maxEdit, c.maximum);
                ClickIn(dialog, 1116);
                ClickIn(dialog, IDOK);
                stillOpen = IsWindowVisible(dialog) != FALSE;
                EXPECT_EQ(GetFocus(), GetDlgItem(dialog, c.minEdit)) << "the minimum has the focus";
                test::PressKey(VK_ESCAPE);
            });
        EXPECT_EQ(f.DoModal(), IDCANCEL);
        EXPECT_TRUE(stillOpen);
        ASSERT_EQ(boxes.Boxes().size(), shown + 1);
        EXPECT_EQ(BoxText(shown), c.told);
        // Cancel leaves the project as it was: no switch and no value of the dialog is taken.
        EXPECT_EQ(f.filterToepassenSelectie, 0);
        for (const CMvFloatEdit* value : {&f.minOppervlak, &f.maxOppervlak, &f.minPercentage,
                                          &f.maxPercentage, &f.minMu, &f.maxMu, &f.minMrep, &f.maxMrep})
            EXPECT_EQ(const_cast<CMvFloatEdit*>(value)->ValueField(), 0.0);
        EXPECT_FALSE(doc->IsModified());
    }
    // A minimum equal to its maximum is a filter.
    test::WhenModal(
        [&](HWND dialog)
        {
            ClickIn(dialog, 1121);
            TypeIn(dialog, 1123, "100");
            ClickIn(dialog, 1122);
            TypeIn(dialog, 1124, "100");
            ClickIn(dialog, IDOK);
        });
    EXPECT_EQ(f.DoModal(), IDOK);
    EXPECT_EQ(f.minMu.ValueField(), 100.0);
    EXPECT_EQ(f.maxMu.ValueField(), 100.0);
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

    doc->algemeen.norm = NORM_NEN;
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
