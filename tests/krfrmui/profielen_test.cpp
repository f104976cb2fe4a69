// The standard-materials dialog through its controls (its defaults, the stored choices, what OK writes and
// what a failed write keeps), the profile figure, and the profile-type dialog through its controls; the
// dialogs' layout and pictures.
#include "fixture.h"
#include "tekenvel.h"

#include <pictures.h>

#include <eurocode_fixture.h>
#include <krfrmlib/mvtabel.h>
#include <krfrmlib/profieldlg.h>
#include <krfrmlib/profielelement.h>
#include <krlib/krlib.h>
#include <krfrmlib/standaardmaterialen.h>
#include <krfrmlib/utilbet.h>
#include <krlib/msgbox.h>
#include <krlib/settings.h>

#include <filesystem>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <set>
#include <string>
#include <tuple>

namespace test = afx::test;

namespace
{
// The combos in the dialog's order with the standard setting each stands for.
struct Combo
{
    int id;
    // Together these are the key of the stored setting. Type 12 occurs twice and only the subtype,
    // 1 or 2, tells those two apart.
    INT type, subType;
};
// The arrays of expected names in the tests follow this order by index, so a change here must be
// made there too.
constexpr Combo COMBOS[6] = {{13938, 2, 0},  {13939, 1, 0},  {13943, 16, 0},
                             {13940, 12, 1}, {13941, 12, 2}, {13942, 3, 0}};

CString Selected(HWND dialog, int id)
{
    HWND combo = GetDlgItem(dialog, id);
    const int i = static_cast<int>(SendMessageA(combo, CB_GETCURSEL, 0, 0));
    // With nothing selected the list returns -1, which is reported as an empty text. That is how
    // the combo without qualities shows up in the tests.
    if (i < 0)
        return "";
    char text[64]{};
    SendMessageA(combo, CB_GETLBTEXT, i, reinterpret_cast<LPARAM>(text));
    return text;
}

void Select(HWND dialog, int id, const char* text)
{
    // The search starts before the first entry and takes the first one that begins with the text.
    // The message sends no selection notification, so the dialog learns the choice only when it
    // reads its combos on OK.
    SendMessageA(GetDlgItem(dialog, id), CB_SELECTSTRING, static_cast<WPARAM>(-1),
                 reinterpret_cast<LPARAM>(text));
}

std::string Stored(INT type, INT subType)
{
    // The preset "?" differs from each expected name, so a call that left the name untouched would
    // not pass for an empty setting.
    char name[16] = "?";
    KRFRMLIB_GetStandaardMateriaal(type, subType, name);
    return name;
}

void CheckAndShoot(HWND dialog, const char* name)
{
    // Layout problems are added as failures that do not stop the function, so the pictures are
    // still made and show what went wrong.
    for (const test::LayoutProblem& p : test::CheckLayout(dialog))
        ADD_FAILURE() << name << ": control " << p.id1 << " and " << p.id2 << ": " << p.what.GetString();
    for (double scale : {1.0, 2.0})
    {
        const std::string file = std::string("screenshot_") + name + (scale > 1 ? "_200" : "") + ".png";
        EXPECT_TRUE(test::SavePng(dialog, testkit::PicturePath(file).c_str(), scale)) << file;
    }
}

using StandaardMaterialen = EurocodeUser;
} // namespace

TEST_F(StandaardMaterialen, WithoutAFileEachComboShowsTheDefaultOfItsKind)
{
    ASSERT_FALSE(KRFRMLIB_IsStandaardMateriaalBestand());
    // In the order of COMBOS, not of the control ids: the third name belongs to 13943.
    const char* expected[6] = {"C25/30", "S235", "S235", "S235", "C25/30", ""}; // no timber qualities
    // The function runs once the modal dialog is open, so it must be set before the dialog is
    // shown. It also has to close the dialog, because the call that shows it returns only then.
    test::WhenModal(
        [&](HWND d)
        {
            for (int i = 0; i < 6; ++i)
                EXPECT_STREQ(expected[i], Selected(d, COMBOS[i].id)) << COMBOS[i].id;
            EXPECT_EQ(16, SendMessageA(GetDlgItem(d, 13938), CB_GETCOUNT, 0, 0));
            CheckAndShoot(d, "standard_materials");
            SendMessageA(d, WM_COMMAND, IDCANCEL, 0);
        });
    EXPECT_EQ(1, KRFRMLIB_ToonStandaardMaterialen());
    EXPECT_FALSE(KRFRMLIB_IsStandaardMateriaalBestand()) << "Cancel writes nothing";
}

TEST_F(StandaardMaterialen, StoredChoicesAreShownAndOkWritesAllSix)
{
    KRFRMLIB_SetStandaardMateriaal(2, 0, "C30/37");
    KRFRMLIB_SetStandaardMateriaal(12, 1, "S355");
    // The third setting names a quality the combo does not offer. The dialog must then keep its
    // default selected instead of showing an empty combo.
    KRFRMLIB_SetStandaardMateriaal(12, 2, "C99/999"); // no longer in the list: the default stays
    ASSERT_TRUE(MV_SettingFlushIniOrXmlFile(MV_GetStandaardMateriaalXml()));
    // Dropping the settings held in memory makes the dialog read the flushed file, so the test
    // covers the way through the file as well.
    krlib::ResetSettingsStore();
    test::WhenModal(
        [&](HWND d)
        {
            EXPECT_STREQ("C30/37", Selected(d, 13938));
            EXPECT_STREQ("S355", Selected(d, 13940));
            EXPECT_STREQ("C25/30", Selected(d, 13941));
            Select(d, 13939, "S460");
            Select(d, 13943, "S275");
            SendMessageA(d, WM_COMMAND, IDOK, 0);
        });
    CStandaardMaterialenDlg dlg;
    EXPECT_EQ(IDOK, dlg.DoModal());
    krlib::ResetSettingsStore(); // as the next program reads them
    // Two combos were changed by the user, the others are written as they were shown. The unknown
    // C99/999 is thereby replaced by the default C25/30, and the combo without qualities stores an
    // empty name.
    const char* stored[6] = {"C30/37", "S460", "S275", "S355", "C25/30", ""};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(stored[i], Stored(COMBOS[i].type, COMBOS[i].subType)) << COMBOS[i].id;
}

TEST_F(StandaardMaterialen, AFailedWriteIsReportedAndKeepsWhatWasThere)
{
    // a file in the place of the file's folder: the new file cannot be made
    const std::filesystem::path file = win32::NativePath(MV_GetStandaardMateriaalXml());
    // The folder is removed and a plain file takes its name. A folder cannot be made where a file
    // stands, so the write fails without any need for access rights.
    std::filesystem::remove_all(file.parent_path());
    std::ofstream(file.parent_path()) << "kept";
    krlib::MessageBoxRecorder boxes;
    bool stillOpen = false;
    test::WhenModal(
        [&](HWND d)
        {
            Select(d, 13938, "C45/55");
            SendMessageA(d, WM_COMMAND, IDOK, 0);
            // Sending OK returns after the dialog has handled it, so the window can be checked at
            // once. Cancel then ends the modal loop and gives the IDCANCEL expected below.
            stillOpen = IsWindowVisible(d) != FALSE;
            SendMessageA(d, WM_COMMAND, IDCANCEL, 0);
        });
    CStandaardMaterialenDlg dlg;
    EXPECT_EQ(IDCANCEL, dlg.DoModal());
    EXPECT_TRUE(stillOpen) << "the user can try again or cancel";
    ASSERT_EQ(1u, boxes.Boxes().size());
    EXPECT_NE(std::string::npos, boxes.Boxes()[0].text.find("cannot be written")) << boxes.Boxes()[0].text;
    std::ifstream kept(file.parent_path());
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), "kept");
}

// ---- the profile figure ----

namespace
{
ProfielElementLijst TweeElementen()
{
    ProfielElementLijst e;
    // Elements are referred to by numbers that count from 1, so a top layer with element 2 takes
    // the second entry. The two are given different values of dE.
    e.elementen.resize(2);
    e.elementen[0].dE = 30000;
    e.elementen[1].dE = 15000;
    return e;
}
} // namespace

TEST(ProfielFiguurTekenen, EveryParametrisedShapeFillsItsOutlineCentredOnTheBottomEdge)
{
    const ProfielElementLijst elementen = TweeElementen();
    for (SHORT vorm = 0; vorm <= 26; ++vorm)
    {
        // 0.4 x 0.6 m (the circle 0.6 across) at 150 px/m: 60 (90) x 90 px, centred, its lowest point on
        // the bottom edge
        const int w = vorm == 26 ? 90 : 60, x0 = 60 - w / 2;
        ProfielData p;
        // The height comes before the width here. w / 150.0 turns the pixels back into metres: 60
        // gives 0.4 and 90 gives 0.6.
        KRFRMLIB_InitRechthoekDoorsnede(&p, vorm, 0.6, w / 150.0, 0.08, 0.08, 0.08, 0.08);
        Tekenvel vel(120, 120);
        ASSERT_EQ(1, ProfDlg_TekenDoorsnede(&vel.dc, p, elementen, 150, 120, 120)) << vorm;
        const int n = vel.Getekend(120, 120);
        // The bounds are wide because the shapes differ. For a width of 60 pixels at least 60 x 90
        // / 5 = 1080 must be coloured, which an outline alone does not reach; the upper bound is
        // the full rectangle with its border, 61 x 91.
        EXPECT_GT(n, w * 90 / 5) << vorm << ": filled";
        EXPECT_LE(n, (w + 1) * 91) << vorm;
        EXPECT_TRUE(vel.Wit(x0 - 2, 60) && vel.Wit(x0 + w + 2, 60)) << vorm << ": nothing beside it";
        // The figure is 90 pixels high and stands on row 120, so its top is at 30 and row 27 must
        // still be white.
        EXPECT_TRUE(vel.Wit(60, 27)) << vorm << ": nothing above it";
        // One coloured pixel in the last row is enough, as some shapes, such as the circle, touch
        // the edge only in a small part.
        bool onderrand = false;
        for (int x = x0; x <= x0 + w; ++x)
            onderrand = onderrand || !vel.Wit(x, 119);
        EXPECT_TRUE(onderrand) << vorm << ": it stands on the bottom edge";
    }
}

TEST(ProfielFiguurTekenen, HolesTopLayersAndMissingShapes)
{
    const ProfielElementLijst elementen = TweeElementen();
    // a box: its hole in the dialog's colour
    ProfielData koker;
    KRFRMLIB_InitRechthoekDoorsnede(&koker, 15, 0.6, 0.4, 0.1, 0.1, 0.1, 0.1);
    Tekenvel vel(120, 120);
    ASSERT_EQ(1, ProfDlg_TekenDoorsnede(&vel.dc, koker, elementen, 150, 120, 120));
    // The box spans x 30 to 90 and y 30 to 120. Its walls of 0.1 m are 15 pixels, which leaves a
    // hole from 45 to 75 by 45 to 105; (60, 75) is its middle.
    EXPECT_EQ(GetBtnFaceColor(), vel.dc.GetPixel(60, 75));

    // a top layer in the second colour: the background of its hatch differs from the main part's
    ProfielData balk;
    KRFRMLIB_InitRechthoekDoorsnede(&balk, 0, 0.6, 0.4, 0, 0, 0, 0);
    // The layer is part of the height of 0.6 m: its 0.2 m take the upper 30 pixels, rows 30 to 60.
    // Row 45 is therefore in the layer and row 100 in the main part.
    balk.dDruklaag = 0.2;
    balk.iDruklaagElement = 2;
    Tekenvel twee(120, 120);
    ASSERT_EQ(1, ProfDlg_TekenDoorsnede(&twee.dc, balk, elementen, 150, 120, 120));
    std::set<COLORREF> boven, onder;
    for (int x = 32; x < 88; ++x)
    {
        boven.insert(twee.dc.GetPixel(x, 45));
        onder.insert(twee.dc.GetPixel(x, 100));
    }
    // Black is the colour of the hatch lines. Without it one background colour must be left in
    // each row, and those two are compared.
    boven.erase(RGB(0, 0, 0));
    onder.erase(RGB(0, 0, 0));
    ASSERT_EQ(1u, boven.size());
    ASSERT_EQ(1u, onder.size());
    EXPECT_NE(*boven.begin(), *onder.begin());

    // a library shape of more than 1,024 points is drawn whole; an unknown one draws nothing
    ProfielData kp;
    kp.nSoort = KRPRF_SOORT_KANAALPLAAT;
    std::snprintf(kp.szNaam, sizeof kp.szNaam, "KP200");
    Tekenvel plaat(200, 60);
    ASSERT_EQ(1, ProfDlg_TekenDoorsnede(&plaat.dc, kp, elementen, 150, 200, 60));
    // The slab is 1.2 m wide, 180 pixels, so its left edge is at 100 - 90 = 10. The first core
    // lies 0.1 m, or 15 pixels, further in. The slab is 30 pixels high, which puts its middle at
    // row 45.
    EXPECT_EQ(GetBtnFaceColor(), plaat.dc.GetPixel(100 - 90 + 15, 45)) << "the middle of the first core";
    ProfielData onbekend = kp;
    // The kind is right but the name is not in the library, so the failure must come from looking
    // up the name.
    std::snprintf(onbekend.szNaam, sizeof onbekend.szNaam, "KP999");
    Tekenvel leeg(60, 60);
    EXPECT_EQ(0, ProfDlg_TekenDoorsnede(&leeg.dc, onbekend, elementen, 150, 60, 60));
    EXPECT_EQ(0, leeg.Getekend(60, 60));
}

TEST(ProfielFiguurTekenen, SteelConcreteProfilesShowTheirCoreAndBars)
{
    const ProfielElementLijst elementen = TweeElementen();
    const COLORREF basis = RGB(200, 200, 200);
    // a filled box 200 x 200 x 10 at 500 px/m: x 10..110, y 20..120; four bars of 20 under 30 mm cover, their
    // centres 50 mm from the middle
    ProfielData k;
    ASSERT_EQ(0, KRPRF_GetProfielData("CC-K 200x200x10", &k));
    ASSERT_EQ(PRF_CC_K, k.nSoort);
    k.wapening.nAantal = 4;
    k.wapening.dDiameter = 0.02;
    k.wapening.dDekking = 0.03;
    // The centre of the box is at pixel (60, 70). Wall 10, cover 30 and half a bar 10 make 50 mm
    // from the outside, which is also 50 mm from the middle, or 25 pixels: x is 35 or 85, y is 45
    // or 95.
    const POINT staven[] = {{35, 95}, {85, 95}, {35, 45}, {85, 45}};
    for (const INT bGeenStaven : {0, 1})
    {
        // With the flag set the same four points must show the base colour of the core, so the
        // loop proves that the black pixels come from the bars.
        k.wapening.bGeenStaven = bGeenStaven;
        Tekenvel vel(120, 120);
        ASSERT_EQ(1, ProfDlg_TekenDoorsnede(&vel.dc, k, elementen, 500, 120, 120));
        // the core solid in the base colour; the steel hatched on it
        for (int y = 62; y < 78; ++y)
            for (int x = 52; x < 68; ++x)
                ASSERT_EQ(basis, vel.dc.GetPixel(x, y)) << x << "," << y;
        std::set<COLORREF> wand;
        for (int y = 30; y < 110; ++y)
            for (int x = 11; x < 15; ++x)
                wand.insert(vel.dc.GetPixel(x, y));
        EXPECT_EQ((std::set<COLORREF>{RGB(0, 0, 0), basis}), wand);
        for (const POINT& p : staven)
            EXPECT_EQ(bGeenStaven ? basis : RGB(0, 0, 0), vel.dc.GetPixel(p.x, p.y))
                << p.x << "," << p.y << " bars off " << bGeenStaven;
        EXPECT_EQ(basis, vel.dc.GetPixel(60, 95)) << "no bar between";
    }

    // a filled tube 219.1 x 8 with six bars round its core: one at the top of the circle
    ProfielData b;
    ASSERT_EQ(0, KRPRF_GetProfielData("CC-B 219.1x8", &b));
    b.wapening = k.wapening;
    b.wapening.bGeenStaven = 0;
    b.wapening.nAantal = 6;
    const std::vector<ProfielStaaf> gelegd = [&]
    {
        std::vector<ProfielRing> ringen;
        // The rings have to be collected first, since the bars are laid along them. The function
        // is called on the spot so that the result can be const.
        EXPECT_EQ(PROFRINGEN_OK, ProfDlg_VerzamelRingen(b, nullptr, 0, ringen));
        return ProfDlg_LegStaven(b, ringen);
    }();
    ASSERT_EQ(6u, gelegd.size());
    for (const ProfielStaaf& s : gelegd)
        EXPECT_NEAR(0.1015 - 0.04, std::hypot(s.x, s.y - 0.10955), 2e-3) << "on the circle";
    Tekenvel vel(120, 120);
    ASSERT_EQ(1, ProfDlg_TekenDoorsnede(&vel.dc, b, elementen, 500, 120, 120));
    // The y axis of the canvas points down, hence the subtraction from 120: 0.17105 x 500 is cut
    // to 85, which gives row 35.
    EXPECT_EQ(RGB(0, 0, 0), vel.dc.GetPixel(60, 120 - static_cast<int>((0.10955 + 0.0615) * 500)));
    EXPECT_EQ(basis, vel.dc.GetPixel(60, 65)) << "the middle of the core";
}

TEST(ProfielFiguurTekenen, ScaleToFit)
{
    ProfielData p;
    KRFRMLIB_InitRechthoekDoorsnede(&p, 0, 0.5, 0.25, 0, 0, 0, 0);
    // The smaller of the two ratios decides. 100 / 0.25 and 200 / 0.5 both give 400; with a height
    // of 100 the second becomes 200. Lying, the 0.5 m is set against the width of 100 and gives
    // 200 again.
    EXPECT_DOUBLE_EQ(400, ProfDlg_BepaalSchaal(p, 100, 200));
    EXPECT_DOUBLE_EQ(200, ProfDlg_BepaalSchaal(p, 100, 100));
    p.nSoort = KRPRF_SOORT_I;
    p.nRichting = 1; // lying: width and height exchanged
    EXPECT_DOUBLE_EQ(200, ProfDlg_BepaalSchaal(p, 100, 200));
    // A profile without a width has no ratio to divide by, so the scale falls back to 1.
    p.dB = 0;
    EXPECT_DOUBLE_EQ(1, ProfDlg_BepaalSchaal(p, 100, 200));
}

// ---- the profile-type dialog ----

namespace
{
enum
{
    // The expand button is on the dialog itself; the other controls are on its first page. The
    // tests must send their commands to the window that owns the control.
    IDC_BIBLIOTHEEK = 13000,
    IDC_UITBREIDEN = 13015,
    IDC_NAAM = 13021,
    IDC_PROFIEL = 60001,
    IDC_TOEVOEGEN = 13966,
    IDC_VERWIJDEREN = 13967,
};

// Drives the profile-type dialog through messages and reads its state from the shared context of
// ProfDlg_GetContext. That context is filled only while the dialog is open, so the helpers are
// called from inside the WhenModal function.
class ProfielTypeDialoog : public StandaardMaterialen
{
protected:
    HWND Pagina() const { return ProfDlg_GetContext()->hPagina[0]; }
    // Asked for anew at each use, because choosing another kind of profile replaces the sub-dialog
    // and a handle kept from before would then be dead. Without a sub-dialog the result is null.
    HWND Sub() const
    {
        auto* sub = ProfDlg_GetContext()->pSubDlg;
        return sub ? sub->m_hWnd : nullptr;
    }
    // A click, and what the window system does after it.
    static void Klik(HWND venster, int id)
    {
        // This sends the notification only and does not tick a check box. A test sets the state
        // with CheckDlgButton first and then calls this.
        SendMessageA(venster, WM_COMMAND, MAKELONG(id, BN_CLICKED),
                     reinterpret_cast<LPARAM>(GetDlgItem(venster, id)));
        // Lets posted messages run, so that a change which is not finished during the click itself
        // is visible to the next check.
        test::ProcessEvents();
    }
    // Types into a field of the sub-dialog and leaves it.
    void Vul(int id, const char* tekst)
    {
        HWND edit = GetDlgItem(Sub(), id);
        SetWindowTextA(edit, tekst);
        // Setting the text clears the edit field's modified flag, so the flag must be set after
        // the text. Without it the field would look as if the user had typed nothing when the
        // focus leaves.
        SendMessageA(edit, EM_SETMODIFY, TRUE, 0);
        SendMessageA(Sub(), WM_COMMAND, MAKELONG(id, EN_KILLFOCUS), reinterpret_cast<LPARAM>(edit));
    }
    CString Tekst(HWND venster, int id) const { return GetDlgItemCString(venster, id); }
    // Makes profile i current through the profile combo.
    void Kies(int i)
    {
        HWND combo = GetDlgItem(Pagina(), IDC_PROFIEL);
        // Setting the selection from code sends no notification, so the change is announced to the
        // page by hand.
        SendMessageA(combo, CB_SETCURSEL, static_cast<WPARAM>(i), 0);
        SendMessageA(Pagina(), WM_COMMAND, MAKELONG(IDC_PROFIEL, CBN_SELCHANGE),
                     reinterpret_cast<LPARAM>(combo));
    }
    static int Breedte(HWND w)
    {
        RECT rc{};
        GetWindowRect(w, &rc);
        return rc.right - rc.left;
    }
};
} // namespace

TEST_F(ProfielTypeDialoog, EditsAConcreteSectionAndHandsTheListBackOnOk)
{
    krlib::MessageBoxRecorder boxes;
    std::vector<ProfielData> profielen(1);
    KRFRMLIB_InitRechthoekDoorsnede(&profielen[0], 0, 0.5, 0.3, 0, 0, 0, 0);
    ProfielElementLijst elementen;
    test::WhenModal(
        [&](HWND d)
        {
            ASSERT_NE(nullptr, Sub());
            // An untouched name is kept as it was given, without decimals. Only a typed size makes
            // a new name, with one decimal.
            EXPECT_STREQ("B*H 300*500", Tekst(Pagina(), IDC_NAAM));
            EXPECT_STREQ("150000", Tekst(Sub(), 13027)) << "area in mm2";
            EXPECT_STREQ("1:C12/15",
                         [&]
                         {
                             char t[64]{};
                             GetDlgItemTextA(Sub(), 13019, t, sizeof t);
                             return CString(t);
                         }())
                << "the weakest concrete of the norm as its element";
            // first opening in the process: collapsed; the button expands and collapses
            const int smal = Breedte(d);
            EXPECT_FALSE(IsWindowVisible(GetDlgItem(Pagina(), IDC_BIBLIOTHEEK)));
            Klik(d, IDC_UITBREIDEN);
            EXPECT_GT(Breedte(d), smal + 100);
            EXPECT_TRUE(IsWindowVisible(GetDlgItem(Pagina(), IDC_BIBLIOTHEEK)));
            EXPECT_STREQ("<<", Tekst(d, IDC_UITBREIDEN));
            CheckAndShoot(d, "profile_type");
            Klik(d, IDC_UITBREIDEN);
            EXPECT_EQ(smal, Breedte(d));
            CheckAndShoot(d, "profile_type_collapsed");

            // the width renames the section and gives its values
            Vul(13017, "400");
            EXPECT_STREQ("B*H 400.0*500.0", Tekst(Pagina(), IDC_NAAM));
            EXPECT_STREQ("200000", Tekst(Sub(), 13027));
            // the notional size follows the section until the user gives his own
            EXPECT_STREQ("222.2", Tekst(Sub(), 13743)) << "2A/u = 2 x 200000 / 1800";
            EXPECT_FALSE(IsWindowEnabled(GetDlgItem(Sub(), 13743)));
            // Ticked before the click is reported, since the command by itself does not change the
            // box. The field for the user's own size is enabled as a result.
            CheckDlgButton(Sub(), 13742, BST_CHECKED);
            Klik(Sub(), 13742);
            EXPECT_TRUE(IsWindowEnabled(GetDlgItem(Sub(), 13743)));
            Vul(13743, "150");
            // With a height of 600 the computed size would be 2 x 240000 / 2000 = 240. The field
            // must keep 150 because the user has given his own value.
            Vul(13018, "600");
            EXPECT_STREQ("150", Tekst(Sub(), 13743));
            // a calculation axis outside the section is brought back and reported
            Vul(13026, "400");
            // The axis is measured from mid-height. The section is 600 high, so the furthest value
            // is 300, and 400 is brought back to that.
            EXPECT_STREQ("300", Tekst(Sub(), 13026));
            ASSERT_EQ(1u, boxes.Boxes().size());
            // The message numbers the profile from 1, so the first profile is nr 1.
            EXPECT_NE(std::string::npos, boxes.Boxes()[0].text.find("(nr:1)"));
            // a second profile, appended and current; the first is kept
            Klik(Pagina(), IDC_TOEVOEGEN);
            EXPECT_EQ(2, SendDlgItemMessageA(Pagina(), IDC_PROFIEL, CB_GETCOUNT, 0, 0));
            EXPECT_EQ(1, SendDlgItemMessageA(Pagina(), IDC_PROFIEL, CB_GETCURSEL, 0, 0));
            // The new profile starts with a width of 300. Only its height is changed, which gives
            // the name B*H 300.0*800.0 at the end and leaves the first profile at 400 x 600.
            Vul(13018, "800");

            // the reinforcement page: its lists, and the reference level shared with the profile page
            HWND tab = GetDlgItem(d, 13301);
            // Selecting a tab from code does not notify the dialog. The notification is sent by
            // hand, because the pages are exchanged in answer to it.
            SendMessageA(tab, TCM_SETCURSEL, 1, 0);
            NMHDR nm{tab, 13301, TCN_SELCHANGE};
            SendMessageA(d, WM_NOTIFY, 13301, reinterpret_cast<LPARAM>(&nm));
            HWND wapening = ProfDlg_GetContext()->hPagina[1];
            ASSERT_TRUE(IsWindowVisible(wapening));
            EXPECT_FALSE(IsWindowVisible(Pagina()));
            EXPECT_EQ(3, SendDlgItemMessageA(wapening, 13090, CB_GETCOUNT, 0, 0));
            EXPECT_EQ(8, SendDlgItemMessageA(wapening, 13094, CB_GETCOUNT, 0, 0));
            EXPECT_STREQ("12", Tekst(wapening, 13094)) << "a new profile's bars";
            HWND ref = GetDlgItem(wapening, 13091);
            SendMessageA(ref, CB_SETCURSEL, 2, 0); // "Bottom": reference type 1
            SendMessageA(wapening, WM_COMMAND, MAKELONG(13091, CBN_SELCHANGE), reinterpret_cast<LPARAM>(ref));
            HWND staal = GetDlgItem(wapening, 13093);
            // The third entry of the steel list; the profile stores the quality 500 for it, not
            // the index 2.
            SendMessageA(staal, CB_SETCURSEL, 2, 0);
            SendMessageA(wapening, WM_COMMAND, MAKELONG(13093, CBN_SELCHANGE),
                         reinterpret_cast<LPARAM>(staal));
            CheckAndShoot(d, "profile_type_reinforcement");
            Klik(d, IDOK);
        });
    EXPECT_EQ(IDOK, KRFRMLIB_ToonProfielTypeDlg(nullptr, profielen, elementen, PROFDLG_OPTIE_BETON));
    ASSERT_EQ(2u, profielen.size());
    EXPECT_STREQ("B*H 400.0*600.0", profielen[0].szNaam);
    // The fields show millimetres and the profile stores metres: 150 becomes 0.15, the axis of 300
    // becomes 0.3, and 400 x 600 gives an area of 0.24.
    EXPECT_DOUBLE_EQ(0.15, profielen[0].dFictieveDikte);
    EXPECT_DOUBLE_EQ(0.3, profielen[0].dRekenAs);
    EXPECT_NEAR(0.24, profielen[0].dA, 1e-12);
    EXPECT_STREQ("B*H 300.0*800.0", profielen[1].szNaam);
    EXPECT_EQ(1, profielen[1].iReferentie);
    EXPECT_EQ(500, profielen[1].wapening.iStaalKwaliteit);
    EXPECT_EQ(0, profielen[0].iReferentie);
    // The list was empty when the dialog opened. The one element is the concrete the dialog added
    // for the first section, and the second profile uses it too.
    EXPECT_EQ(1u, elementen.elementen.size());
}

TEST_F(ProfielTypeDialoog, LibraryProfilesDeletingAndCancel)
{
    krlib::MessageBoxRecorder boxes;
    std::vector<ProfielData> profielen(2);
    KRFRMLIB_InitRechthoekDoorsnede(&profielen[0], 0, 0.5, 0.3, 0, 0, 0, 0);
    KRFRMLIB_InitRechthoekDoorsnede(&profielen[1], 15, 0.6, 0.4, 0.1, 0.1, 0.1, 0.1);
    // A copy from before the dialog, to show that Cancel undoes the replaced and the deleted
    // profile alike.
    const std::vector<ProfielData> voor = profielen;
    ProfielElementLijst elementen;
    test::WhenModal(
        [&](HWND d)
        {
            EXPECT_FALSE(IsWindowVisible(GetDlgItem(Pagina(), IDC_BIBLIOTHEEK))) << "opens as it was left";
            Klik(d, IDC_UITBREIDEN);
            // a library profile replaces the current one and brings its own sub-dialog and material
            HWND lijst = GetDlgItem(Pagina(), IDC_BIBLIOTHEEK);
            SendMessageA(lijst, LB_SELECTSTRING, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>("IPE300"));
            // As with the combos, selecting from code is silent; it is the notification that makes
            // the library profile the current one.
            SendMessageA(Pagina(), WM_COMMAND, MAKELONG(IDC_BIBLIOTHEEK, LBN_SELCHANGE),
                         reinterpret_cast<LPARAM>(lijst));
            ASSERT_EQ(UINT(PROFDLG_SUB_BIBLIOTHEEK), ProfDlg_GetContext()->uSubTemplate);
            EXPECT_STREQ("IPE300", Tekst(Sub(), 13799));
            EXPECT_EQ(KRPRF_SOORT_I, ProfDlg_GetContext()->huidig.nSoort);
            EXPECT_NEAR(0.3, ProfDlg_GetContext()->huidig.dH, 1e-9);
            EXPECT_EQ(2u, ProfDlg_GetContext()->elementen.elementen.size()) << "steel added";
            // its torsion constant is the profile library's as soon as it is chosen (IPE300: 20.12 cm4 in
            // the section tables)
            EXPECT_NEAR(2.012e-7, ProfDlg_GetContext()->huidig.dIt, 0.01e-7);
            // The field shows mm4: 2.012e-7 m4 is 201200 mm4.
            EXPECT_NEAR(201200, std::atof(Tekst(Sub(), 13030)), 1000);
            CheckAndShoot(d, "profile_type_library");
            EXPECT_FALSE(IsWindowEnabled(GetDlgItem(Sub(), 13018))) << "a steel section's height is its own";
            EXPECT_FALSE(IsWindowVisible(GetDlgItem(Sub(), 13740))) << "hot or cold: tubes and boxes only";
            // a hollow-core slab under a top layer: the height is the slab's and the layer's together
            SendMessageA(lijst, LB_SELECTSTRING, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>("KP200"));
            SendMessageA(Pagina(), WM_COMMAND, MAKELONG(IDC_BIBLIOTHEEK, LBN_SELCHANGE),
                         reinterpret_cast<LPARAM>(lijst));
            EXPECT_STREQ("200", Tekst(Sub(), 13018));
            EXPECT_STREQ("0", Tekst(Sub(), 13020));
            Vul(13018, "260");
            EXPECT_STREQ("60", Tekst(Sub(), 13020));
            const double kernen = 6 * 3.14159265 * 75 * 75;
            // The slab is 1200 x 200 = 240000, less six cores with a radius of 75, about 106029,
            // plus the layer of 1200 x 60 = 72000. That makes about 205971 mm2.
            EXPECT_NEAR(240000 - kernen + 72000, std::atof(Tekst(Sub(), 13027)), 150);
            CheckAndShoot(d, "profile_type_slab");
            // A total of 150 is less than the slab's own 200. The height then goes back to the
            // bare slab with a layer of 0, not to the 260 that was there before.
            Vul(13018, "150");
            EXPECT_STREQ("200", Tekst(Sub(), 13018));
            EXPECT_STREQ("0", Tekst(Sub(), 13020));
            ASSERT_EQ(1u, boxes.Boxes().size());
            EXPECT_NE(std::string::npos, boxes.Boxes()[0].text.find("less than the element height"));
            SendMessageA(lijst, LB_SELECTSTRING, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>("IPE300"));
            SendMessageA(Pagina(), WM_COMMAND, MAKELONG(IDC_BIBLIOTHEEK, LBN_SELCHANGE),
                         reinterpret_cast<LPARAM>(lijst));
            // an unknown name is refused, with the library beside it
            Klik(d, IDC_UITBREIDEN);
            EXPECT_FALSE(IsWindowVisible(GetDlgItem(Pagina(), IDC_BIBLIOTHEEK)));
            Vul(13799, "IPE999");
            EXPECT_STREQ("IPE300", Tekst(Sub(), 13799));
            EXPECT_TRUE(IsWindowVisible(GetDlgItem(Pagina(), IDC_BIBLIOTHEEK)));
            ASSERT_EQ(2u, boxes.Boxes().size());
            // deleting asks first
            boxes.Answer(IDNO);
            Klik(Pagina(), IDC_VERWIJDEREN);
            EXPECT_EQ(2, SendDlgItemMessageA(Pagina(), IDC_PROFIEL, CB_GETCOUNT, 0, 0));
            boxes.Answer(IDYES);
            Klik(Pagina(), IDC_VERWIJDEREN);
            EXPECT_EQ(1, SendDlgItemMessageA(Pagina(), IDC_PROFIEL, CB_GETCOUNT, 0, 0));
            Klik(d, IDCANCEL);
        });
    EXPECT_EQ(IDCANCEL, KRFRMLIB_ToonProfielTypeDlg(nullptr, profielen, elementen, PROFDLG_OPTIE_BETON));
    ASSERT_EQ(2u, profielen.size()) << "Cancel leaves the list";
    EXPECT_TRUE(KRFRMLIB_IsGelijkProfiel(&voor[1], &profielen[1]));
    // The steel and concrete the dialog had added went into its own copy of the elements, so the
    // caller's list is still empty.
    EXPECT_TRUE(elementen.elementen.empty());
    EXPECT_EQ(nullptr, ProfDlg_GetContext()->pSubDlg) << "the sub-dialog is gone with the dialog";
}

TEST_F(ProfielTypeDialoog, AFixedListCannotGrowOrShrink)
{
    std::vector<ProfielData> profielen(1);
    KRFRMLIB_InitRechthoekDoorsnede(&profielen[0], 0, 0.5, 0.3, 0, 0, 0, 0);
    ProfielElementLijst elementen;
    test::WhenModal(
        [&](HWND d)
        {
            for (int id : {13965, int(IDC_TOEVOEGEN), int(IDC_VERWIJDEREN)})
                EXPECT_FALSE(IsWindowEnabled(GetDlgItem(Pagina(), id))) << id;
            EXPECT_FALSE(IsWindowEnabled(GetDlgItem(d, 13936)));
            Klik(d, IDCANCEL);
        });
    // The fixed list is an extra flag beside the concrete option. A caller that combines them
    // keeps the sections editable but not their number.
    EXPECT_EQ(IDCANCEL, KRFRMLIB_ToonProfielTypeDlg(nullptr, profielen, elementen,
                                                    PROFDLG_OPTIE_BETON | PROFDLG_OPTIE_VAST));
}

namespace
{
ProfielData Balk(double b, double h, SHORT vorm = 0)
{
    ProfielData p;
    // Width comes first in this helper and height first in the call, so the two change places. The
    // thicknesses of 0.1 matter for the box, shape 15; a plain rectangle of 300 x 500 still has an
    // area of 150000 mm2.
    KRFRMLIB_InitRechthoekDoorsnede(&p, vorm, h, b, 0.1, 0.1, 0.1, 0.1);
    return p;
}
} // namespace

TEST(ProfielVerwijzingen, RulesAndNumbering)
{
    // 1 and 3 rectangles, 2 a box; 3 takes the reinforcement of 1
    std::vector<ProfielData> lijst{Balk(0.3, 0.5), Balk(0.3, 0.5, 15), Balk(0.4, 0.6)};
    lijst[0].wapening.nAantal = 4;
    // References count from 1 and 0 means none, while the functions take an index from 0. The
    // third profile, index 2, therefore refers to index 0.
    lijst[2].wapening.iWapeningVan = 1;
    EXPECT_TRUE(ProfDlg_IsVerwezen(lijst, 0));
    EXPECT_FALSE(ProfDlg_IsVerwezen(lijst, 2));
    EXPECT_TRUE(ProfDlg_KanVerwijzenNaar(lijst, 2, 0));
    EXPECT_FALSE(ProfDlg_KanVerwijzenNaar(lijst, 0, 1)) << "another shape";
    EXPECT_FALSE(ProfDlg_KanVerwijzenNaar(lijst, 0, 2)) << "one that refers itself";
    EXPECT_FALSE(ProfDlg_KanVerwijzenNaar(lijst, 0, 0)) << "itself";

    struct Geval
    {
        int i;
        SHORT vorm;
        INT van;
        INT verwacht;
    };
    // Each case proposes a shape and a reference for one profile. In the second, profile 1 would
    // become a box while profile 3 still uses its reinforcement; in the third it would refer to
    // another while being referred to. The last asks profile 2 to refer to number 2, which is
    // itself.
    const Geval gevallen[] = {
        {0, 0, 0, PROFVERW_OK},            // unchanged
        {0, 15, 0, PROFVERW_DOOR_ANDEREN}, // 3 refers to it: it keeps its shape
        {0, 0, 3, PROFVERW_VERWEZEN},      // referred to: it refers to no other
        {2, 0, 1, PROFVERW_OK},            // as it is
        {2, 15, 1, PROFVERW_ANDER},        // another shape than the one it refers to
        {2, 15, 0, PROFVERW_OK},           // without the reference any shape
        {1, 15, 2, PROFVERW_ANDER},        // itself
    };
    for (const Geval& g : gevallen)
    {
        // The proposal is a copy. The list keeps its state, so each case is judged against the
        // same three profiles.
        ProfielData nieuw = lijst[static_cast<size_t>(g.i)];
        nieuw.nVorm = g.vorm;
        nieuw.wapening.iWapeningVan = g.van;
        EXPECT_EQ(g.verwacht, ProfDlg_ControleerVerwijzing(lijst, g.i, nieuw)) << g.i << " " << g.vorm;
    }

    // Copies the reinforcement of the profile referred to, 4 bars here, and leaves the reference
    // in place, so that a later change can be followed again.
    ProfDlg_VolgVerwijzingen(lijst);
    EXPECT_EQ(4, lijst[2].wapening.nAantal);
    EXPECT_EQ(1, lijst[2].wapening.iWapeningVan);
    // a profile inserted before the first: the reference follows; deleting the referred one drops it
    lijst.insert(lijst.begin(), Balk(0.2, 0.2));
    // The list is changed first and renumbered after. With a profile inserted at index 0 the
    // reference 1 becomes 2, and the profile that holds it has moved to index 3.
    ProfDlg_HernummerVerwijzingen(lijst, 0, 1);
    EXPECT_EQ(2, lijst[3].wapening.iWapeningVan);
    lijst.erase(lijst.begin() + 1);
    // Index 1 was the profile with number 2, the one referred to. Its reference becomes 0, since
    // keeping a 2 would point at the profile that took its place.
    ProfDlg_HernummerVerwijzingen(lijst, 1, -1);
    EXPECT_EQ(0, lijst[2].wapening.iWapeningVan);
}

TEST_F(ProfielTypeDialoog, ListKeysAndReinforcementReferences)
{
    krlib::MessageBoxRecorder boxes;
    std::vector<ProfielData> profielen{Balk(0.3, 0.5), Balk(0.3, 0.5, 15), Balk(0.4, 0.6)};
    profielen[0].wapening.nAantal = 4;
    profielen[0].wapening.dDiameter = 0.016;
    ProfielElementLijst elementen;
    test::WhenModal(
        [&](HWND d)
        {
            HWND lijst = GetDlgItem(Pagina(), IDC_BIBLIOTHEEK);
            // The key goes straight to the list box, so it needs neither the focus nor an expanded
            // dialog.
            auto toets = [&](UINT k) { SendMessageA(lijst, WM_KEYDOWN, k, 0); };
            // profile 3 takes the reinforcement of profile 1; the box (2) cannot be chosen
            Kies(2);
            HWND combo = GetDlgItem(Sub(), 13745);
            EXPECT_FALSE(IsWindowEnabled(combo));
            // Of the two other profiles only the first can be chosen: the box has another shape.
            // The combo is filled but disabled until the check box is ticked.
            ASSERT_EQ(1, SendMessageA(combo, CB_GETCOUNT, 0, 0));
            CheckDlgButton(Sub(), 13744, BST_CHECKED);
            Klik(Sub(), 13744);
            EXPECT_TRUE(IsWindowEnabled(combo));
            EXPECT_STREQ("1:B*H 300*500", Tekst(Sub(), 13745));
            EXPECT_EQ(4, ProfDlg_GetContext()->huidig.wapening.nAantal);
            HWND wapening = ProfDlg_GetContext()->hPagina[1];
            // The diameter of 0.016 m comes from profile 1 and is shown in millimetres. It can be
            // changed only in the profile that owns it.
            EXPECT_STREQ("16", Tekst(wapening, 13094));
            EXPECT_FALSE(IsWindowEnabled(GetDlgItem(wapening, 13094))) << "another's reinforcement is shown";
            CheckAndShoot(d, "profile_type_reference");

            // profile 1 keeps its shape and stays while profile 3 refers to it
            Kies(0);
            EXPECT_FALSE(IsWindowEnabled(GetDlgItem(Sub(), 13744))) << "it refers to no other";
            HWND vorm = GetDlgItem(Sub(), 13062);
            SendMessageA(vorm, CB_SETCURSEL, 15, 0);
            SendMessageA(Sub(), WM_COMMAND, MAKELONG(13062, CBN_SELCHANGE), reinterpret_cast<LPARAM>(vorm));
            // The refused shape must leave no trace: the profile keeps shape 0 and the combo,
            // already set to 15, goes back to it.
            EXPECT_EQ(0, ProfDlg_GetContext()->huidig.nVorm);
            EXPECT_EQ(0, SendMessageA(vorm, CB_GETCURSEL, 0, 0));
            ASSERT_EQ(1u, boxes.Boxes().size());
            EXPECT_NE(std::string::npos, boxes.Boxes()[0].text.find("must stay the same"));
            toets(VK_DELETE);
            // The delete is refused with a message of its own before any question is asked, so no
            // answer had to be set.
            ASSERT_EQ(2u, boxes.Boxes().size());
            EXPECT_NE(std::string::npos, boxes.Boxes()[1].text.find("cannot be deleted"));
            EXPECT_EQ(3u, ProfDlg_GetContext()->profielen.size());

            // Insert asks, then puts a new profile before the current one; the reference follows
            boxes.Answer(IDNO);
            toets(VK_INSERT);
            EXPECT_EQ(3u, ProfDlg_GetContext()->profielen.size());
            boxes.Answer(IDYES);
            toets(VK_INSERT);
            ASSERT_EQ(4u, ProfDlg_GetContext()->profielen.size());
            // The new profile takes the current one's index, 0, and becomes current. The others
            // move up by one: profile 3 is now at index 3 and its reference has changed from 1 to
            // 2.
            EXPECT_EQ(0, ProfDlg_GetContext()->iHuidig);
            EXPECT_EQ(2, ProfDlg_GetContext()->profielen[3].wapening.iWapeningVan);
            // Delete asks with the profile's name
            toets(VK_DELETE);
            EXPECT_NE(std::string::npos, boxes.Boxes().back().text.find("'B*H 300*500'"));
            EXPECT_EQ(3u, ProfDlg_GetContext()->profielen.size());
            EXPECT_EQ(1, ProfDlg_GetContext()->profielen[2].wapening.iWapeningVan);

            // F3 finds the current profile's name in the list, case aside, from where it last found it
            Kies(1);
            Klik(d, IDC_UITBREIDEN);
            SendMessageA(lijst, LB_SELECTSTRING, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>("HEA200"));
            SendMessageA(Pagina(), WM_COMMAND, MAKELONG(IDC_BIBLIOTHEEK, LBN_SELCHANGE),
                         reinterpret_cast<LPARAM>(lijst));
            ASSERT_STREQ("HEA200", ProfDlg_GetContext()->huidig.szNaam);
            // The name is put in lower case directly in the context, so that the search has to
            // ignore case. The selection is then moved to the top, which does not change the
            // current profile, and F3 must bring it back.
            std::snprintf(ProfDlg_GetContext()->huidig.szNaam, 48, "hea200");
            SendMessageA(lijst, LB_SETCURSEL, 0, 0);
            toets(VK_F3);
            const auto gevonden = SendMessageA(lijst, LB_GETCURSEL, 0, 0);
            char t[64]{};
            SendMessageA(lijst, LB_GETTEXT, static_cast<WPARAM>(gevonden), reinterpret_cast<LPARAM>(t));
            EXPECT_STREQ("HEA200", t);
            Klik(d, IDCANCEL);
        });
    EXPECT_EQ(IDCANCEL, KRFRMLIB_ToonProfielTypeDlg(nullptr, profielen, elementen, PROFDLG_OPTIE_BETON));
}

namespace
{
ProfielElement Element(const char* naam)
{
    const KRPRF_ZoekFilter filter{-1, -1, 1};
    const MateriaalSoort* m = KRFRMLIB_GetMateriaalUitNaam(KRLIB_GetNormBeton(), naam, &filter);
    // If the name is unknown the element stays zeroed and its name empty. The test that uses this
    // helper therefore checks a name before it goes on.
    ProfielElement e{};
    if (m != nullptr)
        KRFRMLIB_KopieerMateriaal(&e, m, FALSE);
    return e;
}

// A grid of the dialog: a cell clicked, a value typed and confirmed.
void Typ(const MVTABEL* tabel, int rij, int kolom, const char* tekst)
{
    auto* grid = DYNAMIC_DOWNCAST(CTabulixTable, tabel->pGrid);
    ASSERT_NE(nullptr, grid);
    const CPoint p = grid->GetCellRect(rij, kolom).CenterPoint();
    // The click makes the cell current, typing opens it and Return commits. A refused value leaves
    // the cell open, so the caller must press Escape before going to another cell.
    test::Click(tabel->hWnd, p.x, p.y);
    test::Type(tekst);
    test::PressKey(VK_RETURN);
    test::ProcessEvents();
}

CString Cel(const MVTABEL* tabel, int rij, int kolom)
{
    auto* grid = DYNAMIC_DOWNCAST(CTabulixTable, tabel->pGrid);
    // The "?" stands for a table without a grid and differs from an empty cell.
    return grid != nullptr ? grid->GetCellText(rij, kolom) : CString("?");
}
} // namespace

TEST_F(ProfielTypeDialoog, StackedProfilesAndTheElementTable)
{
    krlib::MessageBoxRecorder boxes;
    std::vector<ProfielData> profielen{Balk(0.3, 0.5)};
    ProfielElementLijst elementen;
    elementen.elementen = {Element("C20/25"), Element("S235")};
    ASSERT_STREQ("S235", elementen.elementen[1].szNaam);
    test::WhenModal(
        [&](HWND d)
        {
            ProfDlgContext* ctx = ProfDlg_GetContext();
            // the stacked shape brings its own sub-dialog with the section as its one part
            HWND vorm = GetDlgItem(Sub(), 13062);
            // Entry 27 follows the parametrised shapes 0 to 26. Choosing it replaces the
            // sub-dialog, so handles of its controls from before this point must be fetched again.
            SendMessageA(vorm, CB_SETCURSEL, 27, 0);
            SendMessageA(Sub(), WM_COMMAND, MAKELONG(13062, CBN_SELCHANGE), reinterpret_cast<LPARAM>(vorm));
            test::ProcessEvents();
            ASSERT_EQ(UINT(PROFDLG_SUB_GESTAPELD), ctx->uSubTemplate);
            ASSERT_EQ(1u, ctx->huidig.delen.size());
            // The parts are kept in millimetres, while the sizes of the profile as a whole are in
            // metres.
            EXPECT_EQ(500.0, ctx->huidig.delen[0].d);
            EXPECT_STREQ("150000", Tekst(Sub(), 13027));
            HWND raster = GetDlgItem(Sub(), 13810);
            ASSERT_NE(nullptr, raster);
            // The grid window carries a pointer to its table as a window property, which is how a
            // test gets from a control id to the table.
            const MVTABEL* delen = static_cast<const MVTABEL*>(GetPropA(raster, "MVTABEL"));
            ASSERT_NE(nullptr, delen);
            EXPECT_EQ("1:C20/25", Cel(delen, 0, 7));

            // a flange on top: 600 x 100 at level 500, 150 to the left of the web
            for (auto [kolom, tekst] :
                 {std::pair{0, "500"}, {1, "100"}, {2, "600"}, {3, "600"}, {4, "-150"}, {5, "-150"}})
                Typ(delen, 1, kolom, tekst);
            ASSERT_EQ(2u, ctx->huidig.delen.size());
            // 300 x 500 plus 600 x 100 is 210000. The flange reaches from -150 to 450, so the
            // whole is 600 wide, and its top is at 500 + 100 = 600.
            EXPECT_STREQ("210000", Tekst(Sub(), 13027));
            EXPECT_NEAR(0.6, ctx->huidig.dH, 1e-9);
            EXPECT_NEAR(0.6, ctx->huidig.dB, 1e-9);
            EXPECT_EQ(1, ctx->huidig.delen[1].iMateriaal) << "the main material for a new part";
            // the calculation axis through the centroid: 335.7 above the bottom, 35.7 above mid-height
            CheckDlgButton(Sub(), 13716, BST_CHECKED);
            Klik(Sub(), 13716);
            // The centroid lies at (150000 x 250 + 60000 x 550) / 210000 = 335.7 above the bottom.
            // The axis is given from mid-height, so 300 is taken off.
            EXPECT_STREQ("35.7", Tekst(Sub(), 13026));
            EXPECT_FALSE(IsWindowEnabled(GetDlgItem(Sub(), 13026)));
            // a part of steel is refused
            Typ(delen, 1, 7, "2");
            ASSERT_EQ(1u, boxes.Boxes().size());
            EXPECT_NE(std::string::npos, boxes.Boxes()[0].text.find("only consist of concrete"));
            test::PressKey(VK_ESCAPE);
            EXPECT_EQ(1, ctx->huidig.delen[1].iMateriaal);
            CheckAndShoot(d, "profile_type_stacked");

            // the table's menu: a copy of the current part inserted, then deleted again
            SendMessageA(Sub(), WM_COMMAND, 1128, 0);
            EXPECT_EQ(3u, ctx->huidig.delen.size());
            // The parts and the rows of the grid are counted apart, since the command has to
            // change both.
            EXPECT_EQ(3, DYNAMIC_DOWNCAST(CTabulixTable, delen->pGrid)->GetRowCount());
            SendMessageA(Sub(), WM_COMMAND, 1129, 0);
            EXPECT_EQ(2u, ctx->huidig.delen.size());

            // the element table: another concrete for element 1; steel is no quality for it
            HWND elementRaster = GetDlgItem(Pagina(), 13506);
            ASSERT_NE(nullptr, elementRaster);
            const MVTABEL* el = static_cast<const MVTABEL*>(GetPropA(elementRaster, "MVTABEL"));
            ASSERT_NE(nullptr, el);
            EXPECT_EQ("C20/25", Cel(el, 0, 0));
            EXPECT_EQ("S235", Cel(el, 1, 0));
            // The first letters are enough: C30 selects C30/37, and the other values of the row,
            // such as the 33000 beside it, come along.
            Typ(el, 0, 0, "C30");
            EXPECT_STREQ("C30/37", ctx->elementen.elementen[0].szNaam);
            EXPECT_EQ("33000", Cel(el, 0, 1));
            EXPECT_EQ("1:C30/37", Cel(delen, 0, 7)) << "the parts' list follows";
            // No concrete begins with S3, so the element's kind cannot be changed by typing a
            // steel name. Escape restores the quality.
            Typ(el, 0, 0, "S3");
            EXPECT_NE(std::string::npos, boxes.Boxes().back().text.find("Invalid input"));
            test::PressKey(VK_ESCAPE);
            EXPECT_STREQ("C30/37", ctx->elementen.elementen[0].szNaam);

            // back to a parametrised shape: the parts go
            vorm = GetDlgItem(Sub(), 13062);
            SendMessageA(vorm, CB_SETCURSEL, 0, 0);
            SendMessageA(Sub(), WM_COMMAND, MAKELONG(13062, CBN_SELCHANGE), reinterpret_cast<LPARAM>(vorm));
            test::ProcessEvents();
            EXPECT_EQ(UINT(PROFDLG_SUB_BETON), ctx->uSubTemplate);
            Klik(d, IDOK);
        });
    EXPECT_EQ(IDOK, KRFRMLIB_ToonProfielTypeDlg(nullptr, profielen, elementen, PROFDLG_OPTIE_BETON));
    ASSERT_EQ(1u, profielen.size());
    EXPECT_EQ(0, profielen[0].nVorm);
    EXPECT_TRUE(profielen[0].delen.empty());
    EXPECT_STREQ("C30/37", elementen.elementen[0].szNaam);
}

TEST_F(ProfielTypeDialoog, NamesTheLibraryRefusesAndTheMarkOfATube)
{
    krlib::MessageBoxRecorder boxes;
    std::vector<ProfielData> profielen(1);
    std::snprintf(profielen[0].szNaam, sizeof profielen[0].szNaam, "IPE300");
    // The name and its kind are set by hand and no sizes are filled in; the kind is what leads the
    // dialog to the library sub-dialog at once.
    profielen[0].nSoort = KRPRF_GetType("IPE300");
    ProfielElementLijst elementen;
    test::WhenModal(
        [&](HWND d)
        {
            ASSERT_EQ(UINT(PROFDLG_SUB_BIBLIOTHEEK), ProfDlg_GetContext()->uSubTemplate);
            const struct
            {
                const char* naam;
                // A fragment to be found in the message, not its full text.
                const char* melding;
            } gevallen[] = {
                {"IPE999", "not in the profile library"},
                {"B*H 300*500", "not in the profile library"}, // a concrete section is no library profile
                {"2xIPE200+2xUPE200", "The profiles of the combination differ in type."},
                {"Sigmabeam H400/22/40", "A Sigmabeam cannot be used here."},
            };
            for (const auto& g : gevallen)
            {
                // Counting from the number of boxes before each name shows that a refusal gives
                // exactly one message. The field must go back to IPE300 each time, so the cases do
                // not influence each other.
                const size_t voor = boxes.Boxes().size();
                Vul(13799, g.naam);
                EXPECT_STREQ("IPE300", Tekst(Sub(), 13799)) << g.naam;
                ASSERT_EQ(voor + 1, boxes.Boxes().size()) << g.naam;
                EXPECT_NE(std::string::npos, boxes.Boxes().back().text.find(g.melding))
                    << g.naam << ": " << boxes.Boxes().back().text;
            }
            // a box: hot-finished unless the user says otherwise, and its name says which
            const size_t voor = boxes.Boxes().size();
            Vul(13799, "RHS 200x100x8");
            EXPECT_EQ(voor, boxes.Boxes().size());
            EXPECT_EQ(KRPRF_SOORT_KOKER, ProfDlg_GetContext()->huidig.nSoort);
            HWND warm = GetDlgItem(Sub(), 13740);
            EXPECT_TRUE(IsWindowVisible(warm));
            EXPECT_TRUE(IsWindowVisible(GetDlgItem(Sub(), 13741)));
            EXPECT_FALSE(IsWindowVisible(GetDlgItem(Sub(), 13034))) << "a box is no flat bar";
            EXPECT_EQ(BST_CHECKED, IsDlgButtonChecked(Sub(), 13740));
            // cold formed (code 2) and hot rolled (code 1) mark the name
            for (auto [id, naam, methode] : {std::tuple{13741, "RHS 200x100x8CF", 2},
                                             {13740, "RHS 200x100x8HF", 1},
                                             {13741, "RHS 200x100x8CF", 2}})
            {
                // Both buttons are set, as a radio pair would be after a click, because the
                // notification alone changes neither of them.
                CheckDlgButton(Sub(), 13740, id == 13740 ? BST_CHECKED : BST_UNCHECKED);
                CheckDlgButton(Sub(), 13741, id == 13741 ? BST_CHECKED : BST_UNCHECKED);
                Klik(Sub(), id);
                EXPECT_STREQ(naam, Tekst(Sub(), 13799)) << id;
                EXPECT_EQ(methode, ProfDlg_GetContext()->huidig.nProdMethode) << id;
                EXPECT_EQ(methode == 2 ? BST_CHECKED : BST_UNCHECKED, IsDlgButtonChecked(Sub(), 13741));
            }
            CheckAndShoot(d, "profile_type_box");
            // a filled box with its bars
            Vul(13799, "CC-K 300x200x10");
            EXPECT_EQ(voor, boxes.Boxes().size());
            ASSERT_EQ(PRF_CC_K, ProfDlg_GetContext()->huidig.nSoort);
            // The steel is the outer box less the inner one: 300 x 200 - 280 x 180 = 9600 mm2. The
            // concrete core is not counted in it.
            EXPECT_STREQ("9600", Tekst(Sub(), 13027)) << "the area of its steel";
            EXPECT_FALSE(IsWindowVisible(GetDlgItem(Sub(), 13740)))
                << "a filled box's name has no hot or cold mark";
            ProfDlg_GetContext()->huidig.wapening.nAantal = 8;
            ProfDlg_GetContext()->huidig.wapening.dDiameter = 0.02;
            ProfDlg_GetContext()->huidig.wapening.nPerLaag = 3;
            ProfDlg_GetContext()->huidig.wapening.dDekking = 0.03;
            // The bars were written straight into the context, past the controls, so the dialog
            // does not know that its figure has to be drawn again.
            InvalidateRect(d, nullptr, TRUE);
            test::ProcessEvents();
            CheckAndShoot(d, "profile_type_composite");
            Vul(13799, "RHS 200x100x8CF");
            Klik(d, IDOK);
        });
    EXPECT_EQ(IDOK, KRFRMLIB_ToonProfielTypeDlg(nullptr, profielen, elementen, PROFDLG_OPTIE_BETON));
    EXPECT_STREQ("RHS 200x100x8CF", profielen[0].szNaam);
}

namespace
{
// The entries of a combo as "<text>=<item data>".
std::vector<std::string> Regels(HWND combo)
{
    std::vector<std::string> r;
    const int n = static_cast<int>(SendMessageA(combo, CB_GETCOUNT, 0, 0));
    for (int k = 0; k < n; ++k)
    {
        char tekst[64]{};
        SendMessageA(combo, CB_GETLBTEXT, static_cast<WPARAM>(k), reinterpret_cast<LPARAM>(tekst));
        // The item data is compared along with the text, because the filter leaves elements out:
        // the position in the combo then no longer gives the number of the element.
        r.push_back(std::string(tekst) + "=" + std::to_string(SendMessageA(combo, CB_GETITEMDATA, k, 0)));
    }
    return r;
}

ProfielElement Getypeerd(const char* naam, SHORT nType, SHORT nMethode)
{
    // Sets the type and method directly, so that pairs can be tested which copying a material
    // would not give.
    ProfielElement e{};
    std::snprintf(e.szNaam, sizeof e.szNaam, "%s", naam);
    e.nType = nType;
    e.nProdMethode = nMethode;
    return e;
}

// A drop-down list in a dialog, for the element combo to fill.
class ElementCombo : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dlg.CreateIndirect(uitest::Dialog(160, 60, {})));
        // The combo is made without the sorting style, so its entries keep the order in which they
        // are filled in. It is a child of the dialog and is destroyed with it.
        combo = CreateWindowExA(0, "COMBOBOX", "", WS_CHILD | WS_VISIBLE | CBS_DROPDOWNLIST, 5, 5, 150, 100,
                                dlg.m_hWnd, reinterpret_cast<HMENU>(1), nullptr, nullptr);
        ASSERT_NE(nullptr, combo);
    }

    CDialog dlg;
    HWND combo = nullptr;
};
} // namespace

TEST_F(ElementCombo, FiltersByTypeBitAndUnderOptionSixByProductionMethod)
{
    ProfielElementLijst e;
    e.elementen = {Getypeerd("C30/37", 2, 0),  Getypeerd("S235", 1, 1),  Getypeerd("S235JR", 1, 2),
                   Getypeerd("B500B", 13, 0),  Getypeerd("Type5", 5, 2), Getypeerd("Hout", 3, 0),
                   Getypeerd("Type33", 33, 0), // 33 & 31 is bit 1
                   Getypeerd("", 2, 0)};
    // The name fills its 24 characters completely. The text must be cut at that length, or it
    // would run on into the fields behind it.
    std::memcpy(e.elementen[7].szNaam, "A name of 24 characters!", 24); // no terminator
    const std::string lang = "8:A name of 24 characters!";
    struct Geval
    {
        INT iMasker, nMethode, nOptieCode;
        std::vector<std::string> verwacht;
    };
    // The mask has a bit for each type. -1 has all bits set and lets each element through, even
    // with option 6 and a method that does not match; 0 lets none through.
    const Geval gevallen[] = {
        {-1,
         0,
         0,
         {"1:C30/37=1", "2:S235=2", "3:S235JR=3", "4:B500B=4", "5:Type5=5", "6:Hout=6", "7:Type33=7",
          lang + "=8"}},
        {-1,
         1,
         6,
         {"1:C30/37=1", "2:S235=2", "3:S235JR=3", "4:B500B=4", "5:Type5=5", "6:Hout=6", "7:Type33=7",
          lang + "=8"}},
        {1 << 2, 0, 0, {"1:C30/37=1", lang + "=8"}},
        {1 << 1, 0, 0, {"2:S235=2", "3:S235JR=3", "7:Type33=7"}},
        {(1 << 1) | (1 << 3), 0, 0, {"2:S235=2", "3:S235JR=3", "6:Hout=6", "7:Type33=7"}},
        {0, 0, 0, {}},
        // option 6: steels come in where concrete is asked, those with a method only when it matches
        {1 << 2, 1, 6, {"1:C30/37=1", "2:S235=2", "4:B500B=4", lang + "=8"}},
        {1 << 2, 2, 6, {"1:C30/37=1", "3:S235JR=3", "4:B500B=4", "5:Type5=5", lang + "=8"}},
        {1 << 1, 2, 6, {"3:S235JR=3", "7:Type33=7"}},
        {1 << 3, 1, 6, {"6:Hout=6"}},
    };
    for (const Geval& g : gevallen)
    {
        // An entry from before the call, which must be gone afterwards: filling starts by emptying
        // the combo.
        SendMessageA(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>("left over"));
        ProfDlg_VulElementCombo(combo, e, g.iMasker, g.nMethode, g.nOptieCode);
        EXPECT_EQ(g.verwacht, Regels(combo))
            << std::hex << g.iMasker << std::dec << " method " << g.nMethode << " option " << g.nOptieCode;
    }
}

TEST_F(ElementCombo, TheProfileGivesTheMaskAndTheMethod)
{
    // elements as the dialog makes them from the qualities
    ProfielElementLijst e;
    const MateriaalSoort materialen[] = {{KRPRF_MAT_BETON, 0, 0, "C30/37", 30, 33000, 33000, 25, {}},
                                         {KRPRF_MAT_STAAL, 0, 0, "S235", 235, 210000, 210000, 78.5, {}},
                                         {KRPRF_MAT_STAAL, 0, 0, "S235JR", 235, 210000, 210000, 78.5, {}}};
    e.elementen.resize(3);
    for (size_t i = 0; i < 3; ++i)
        KRFRMLIB_KopieerMateriaal(&e.elementen[i], &materialen[i], FALSE);
    // The production method is not given in the material but follows on copying: 1 for S235 and 2
    // for S235JR. The cases below depend on these values, so they are checked first.
    ASSERT_EQ(KRPRF_MAT_BETON, e.elementen[0].nType);
    ASSERT_EQ(1, e.elementen[1].nProdMethode);
    ASSERT_EQ(2, e.elementen[2].nProdMethode);
    ProfielData balk;
    KRFRMLIB_InitRechthoekDoorsnede(&balk, 0, 0.5, 0.3, 0, 0, 0, 0);
    // The third profile is left as constructed, without a type, and stands for a profile that has
    // not been chosen yet.
    ProfielData warm, koud, geen;
    ASSERT_EQ(0, KRPRF_GetProfielData("RHS 200x100x8", &warm));
    ASSERT_EQ(0, KRPRF_GetProfielData("RHS 200x100x8CF", &koud));
    struct Geval
    {
        const ProfielData* p;
        INT nOptieCode;
        std::vector<std::string> verwacht;
    };
    // The two tubes differ only in their production method. Without an option both steels are
    // offered for the hot one; option 6 leaves S235 for the hot tube and S235JR for the cold one.
    const Geval gevallen[] = {
        {&balk, 0, {"1:C30/37=1", "2:S235=2", "3:S235JR=3"}}, // a concrete section also takes steel
        {&warm, 0, {"2:S235=2", "3:S235JR=3"}},
        {&warm, 6, {"2:S235=2"}},
        {&koud, 6, {"3:S235JR=3"}},
        {&geen, 6, {"1:C30/37=1", "2:S235=2", "3:S235JR=3"}}, // no type: every element
    };
    for (const Geval& g : gevallen)
    {
        // The same filling as in the test above, but mask and method are now taken from the
        // profile.
        ProfDlg_VulElementComboVoorProfiel(combo, *g.p, e, g.nOptieCode);
        EXPECT_EQ(g.verwacht, Regels(combo)) << g.p->szNaam << " option " << g.nOptieCode;
    }
}
