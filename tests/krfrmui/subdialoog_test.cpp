// The profile sub-dialog's reactions through its controls: turning a library profile, a Sigmabeam's
// section and plate, a concrete section's type and description, the free text a commit keeps, the element
// line of option code 6; the figure's beam mode and a Sigmabeam's web; the defaults of a new profile.
#include "fixture.h"
#include "tekenvel.h"

#include <pictures.h>

#include <eurocode_fixture.h>
#include <krfrmlib/profieldlg.h>
#include <krfrmlib/profielelement.h>
#include <krlib/msgbox.h>

#include <cstdio>
#include <string>

namespace sub = afx::test;

namespace
{
// The tests drive the real profile dialog. Each gives WhenModal a lambda and then calls
// KRFRMLIB_ToonProfielTypeDlg, which runs modally; the lambda works the controls, compares them
// with the shared dialog context and ends the dialog with IDOK or IDCANCEL, after which the test
// looks at the caller's profiles. Klik and Kies send the notifications a control would send to its
// parent, so what is checked is the dialog's reaction and not the control's own. The figure tests
// need no dialog: they draw on a bitmap and probe single pixels.
class SubDialoog : public EurocodeUser
{
protected:
    // The context is dereferenced unchecked, so it is used only inside the lambdas, while the
    // dialog is up.
    static ProfDlgContext& Ctx() { return *ProfDlg_GetContext(); }
    // Asked for anew on each call instead of being kept, so a test that switches to another
    // profile follows whatever sub-dialog the context then points to.
    static HWND Sub() { return Ctx().pSubDlg ? Ctx().pSubDlg->m_hWnd : nullptr; }
    static void Klik(int id)
    {
        // Only the notification is sent, not a click on the button itself. A check mark seen
        // afterwards was therefore set by the dialog's code.
        SendMessageA(Sub(), WM_COMMAND, MAKELONG(id, BN_CLICKED),
                     reinterpret_cast<LPARAM>(GetDlgItem(Sub(), id)));
        // Handles messages that are still waiting, so that the next expectation sees the finished
        // state.
        sub::ProcessEvents();
    }
    static void Kies(int id, int i)
    {
        HWND combo = GetDlgItem(Sub(), id);
        // CB_SETCURSEL moves the selection without notifying the parent, so CBN_SELCHANGE has to
        // follow by hand.
        SendMessageA(combo, CB_SETCURSEL, static_cast<WPARAM>(i), 0);
        SendMessageA(Sub(), WM_COMMAND, MAKELONG(id, CBN_SELCHANGE), reinterpret_cast<LPARAM>(combo));
        sub::ProcessEvents();
    }
    static CString Tekst(int id) { return GetDlgItemCString(Sub(), id); }
    static bool Zichtbaar(int id) { return IsWindowVisible(GetDlgItem(Sub(), id)) != FALSE; }
    // Fills in the name and the kind that follows from it, no dimensions. Values such as the
    // height come from the dialog's own reading of the library.
    static ProfielData Bibliotheek(const char* naam)
    {
        ProfielData p;
        // Bounded by the array: a name that is too long is cut off but still ends in a zero.
        std::snprintf(p.szNaam, sizeof p.szNaam, "%s", naam);
        p.nSoort = KRPRF_GetType(naam);
        return p;
    }
    // Pictures of the dialog at 100 % and 200 %.
    static void Schiet(HWND d, const char* naam)
    {
        // ADD_FAILURE does not stop the test, so all layout problems are reported and the pictures
        // are still made.
        for (const sub::LayoutProblem& p : sub::CheckLayout(d))
            ADD_FAILURE() << naam << ": control " << p.id1 << " and " << p.id2 << ": " << p.what.GetString();
        // The double size gets its own file: "profile_type_lying" gives
        // screenshot_profile_type_lying.png and screenshot_profile_type_lying_200.png.
        for (double schaal : {1.0, 2.0})
        {
            const std::string bestand =
                std::string("screenshot_") + naam + (schaal > 1 ? "_200" : "") + ".png";
            EXPECT_TRUE(sub::SavePng(d, testkit::PicturePath(bestand).c_str(), schaal)) << bestand;
        }
    }
};
} // namespace

TEST_F(SubDialoog, ALibraryProfileTurnsByItsName)
{
    // The direction is part of the name: plain "IPE300" is direction 0, and "IPE300~1" to
    // "IPE300~3" are the directions 1 to 3.
    std::vector<ProfielData> profielen{Bibliotheek("IPE300")};
    ProfielElementLijst elementen;
    sub::WhenModal(
        [&](HWND d)
        {
            ASSERT_EQ(UINT(PROFDLG_SUB_BIBLIOTHEEK), Ctx().uSubTemplate);
            EXPECT_TRUE(Zichtbaar(13034));
            EXPECT_FALSE(Zichtbaar(13740)) << "an I section has no production mark";
            EXPECT_FALSE(Zichtbaar(13958)) << "nor a Sigmabeam's section";
            // Direction 0 counts as standing, so 13038 carries the check mark at the start and
            // 13034 does not.
            EXPECT_EQ(BST_CHECKED, IsDlgButtonChecked(Sub(), 13038));
            // the direction buttons write a direction other than the profile's
            Klik(13955);
            EXPECT_STREQ("IPE300~1", Tekst(13799));
            // The name and nRichting have to change together, as the name is what the caller's
            // profile is checked on at the end.
            EXPECT_EQ(1, Ctx().huidig.nRichting);
            EXPECT_EQ(BST_CHECKED, IsDlgButtonChecked(Sub(), 13034)) << "it lies now";
            Klik(13956);
            EXPECT_STREQ("IPE300~2", Tekst(13799));
            // Back to direction 0 takes the suffix off altogether; no "~0" is written.
            Klik(13954);
            EXPECT_STREQ("IPE300", Tekst(13799));
            // lying sets direction 1 on a standing profile; standing takes it off a lying one
            Klik(13038);
            EXPECT_STREQ("IPE300", Tekst(13799)) << "it stands already";
            Klik(13034);
            EXPECT_STREQ("IPE300~1", Tekst(13799));
            // A second click must not toggle: 13034 on a lying profile leaves direction 1 as it
            // is.
            Klik(13034);
            EXPECT_STREQ("IPE300~1", Tekst(13799)) << "it lies already";
            Schiet(d, "profile_type_lying");
            Klik(13038);
            EXPECT_STREQ("IPE300", Tekst(13799));
            EXPECT_EQ(0, Ctx().huidig.nRichting);
            // Direction 3 is set last, just before OK. The caller's profile began as "IPE300", so
            // finding "~3" there shows that the commit carried the change over.
            Klik(13957);
            SendMessageA(d, WM_COMMAND, IDOK, 0);
        });
    EXPECT_EQ(IDOK, KRFRMLIB_ToonProfielTypeDlg(nullptr, profielen, elementen, PROFDLG_OPTIE_BETON));
    EXPECT_STREQ("IPE300~3", profielen[0].szNaam);
}

TEST_F(SubDialoog, ASigmabeamTakesItsSectionAndPlateFromTheCombos)
{
    std::vector<ProfielData> profielen{Bibliotheek("Sigmabeam H400/22/40")};
    // Guards the rest: if the name were not recognised as a Sigmabeam, the combos below would be
    // missing for another reason.
    ASSERT_EQ(PRF_SIGMABEAM, profielen[0].nSoort);
    ProfielElementLijst elementen;
    sub::WhenModal(
        [&](HWND d)
        {
            ASSERT_TRUE(Zichtbaar(13958) && Zichtbaar(13959));
            EXPECT_FALSE(Zichtbaar(13034));
            EXPECT_EQ(17, SendDlgItemMessageA(Sub(), 13958, CB_GETCOUNT, 0, 0));
            EXPECT_EQ(4, SendDlgItemMessageA(Sub(), 13959, CB_GETCOUNT, 0, 0)) << "none and three plates";
            // The last of the 17 entries; the starting profile H400/22/40 is found back in the
            // list by its name.
            EXPECT_EQ(16, SendDlgItemMessageA(Sub(), 13958, CB_GETCURSEL, 0, 0));
            EXPECT_EQ(0, SendDlgItemMessageA(Sub(), 13959, CB_GETCURSEL, 0, 0));
            EXPECT_TRUE(IsWindowEnabled(GetDlgItem(Sub(), 13959))) << "a catalogue section takes plates";
            // Kept from before the change, to show that a new choice reads the dimensions again
            // and does not merely rewrite the name.
            const double h = Ctx().huidig.dH;
            Kies(13958, 0);
            // Entry 0 of the sections is H200/15/20. The plate combo still stands at none, so the
            // name has no plate part.
            EXPECT_STREQ("Sigmabeam H200/15/20", Tekst(13799));
            EXPECT_LT(Ctx().huidig.dH, h) << "read again: the lower section";
            // Entry 0 is no plate, so entry 2 is the second of the three plates. It is added to
            // the section's name as "+225*20".
            Kies(13959, 2);
            EXPECT_STREQ("Sigmabeam H200/15/20+225*20", Tekst(13799));
            // The name with a plate is still recognised as the same kind.
            EXPECT_EQ(PRF_SIGMABEAM, Ctx().huidig.nSoort);
            Schiet(d, "profile_type_sigmabeam");
            SendMessageA(d, WM_COMMAND, IDOK, 0);
        });
    EXPECT_EQ(IDOK, KRFRMLIB_ToonProfielTypeDlg(nullptr, profielen, elementen, PROFDLG_OPTIE_BETON));
    EXPECT_STREQ("Sigmabeam H200/15/20+225*20", profielen[0].szNaam);
}

TEST_F(SubDialoog, TypeDescriptionAndTheFreeTextACommitKeeps)
{
    // Two profiles: the dialog opens on the first, the concrete one. The second, in steel, is not
    // opened until the second run of the dialog.
    std::vector<ProfielData> profielen(2);
    KRFRMLIB_InitRechthoekDoorsnede(&profielen[0], 0, 0.5, 0.3, 0, 0, 0, 0);
    profielen[1] = Bibliotheek("HEA200");
    // Has to come after the assignment above, which replaces the whole record and its description
    // with it.
    std::snprintf(profielen[1].szOmschrijving, sizeof profielen[1].szOmschrijving, "Column A");
    ProfielElementLijst elementen;
    sub::WhenModal(
        [&](HWND d)
        {
            ASSERT_EQ(UINT(PROFDLG_SUB_BETON), Ctx().uSubTemplate);
            // The position in this combo is the element type itself: entry 2 gives nElementType 2.
            EXPECT_EQ(6, SendDlgItemMessageA(Sub(), 13059, CB_GETCOUNT, 0, 0));
            Kies(13059, 2);
            EXPECT_EQ(2, Ctx().huidig.nElementType);
            HWND omschrijving = GetDlgItem(Sub(), 13060);
            SetWindowTextA(omschrijving, "Floor A");
            // Setting the text from code clears the edit's modified flag. It is set again here so
            // that the text counts as typed by the user.
            SendMessageA(omschrijving, EM_SETMODIFY, TRUE, 0);
            // The description is taken over when the field loses the focus, so the test sends that
            // notification itself.
            SendMessageA(Sub(), WM_COMMAND, MAKELONG(13060, EN_KILLFOCUS),
                         reinterpret_cast<LPARAM>(omschrijving));
            EXPECT_STREQ("Floor A", Ctx().huidig.szOmschrijving);
            EXPECT_FALSE(IsWindowVisible(GetDlgItem(Ctx().hPagina[0], 14113))) << "option code 6 only";
            Schiet(d, "profile_type_concrete_type");
            SendMessageA(d, WM_COMMAND, IDOK, 0);
        });
    EXPECT_EQ(IDOK, KRFRMLIB_ToonProfielTypeDlg(nullptr, profielen, elementen, PROFDLG_OPTIE_BETON));
    EXPECT_EQ(2, profielen[0].nElementType);
    EXPECT_STREQ("Floor A", profielen[0].szOmschrijving) << "a concrete element keeps it";
    // the steel section's text goes once it is committed (opening it in the dialog does)
    sub::WhenModal(
        [&](HWND d)
        {
            // This combo is on the page and not on the sub-dialog, so Kies cannot be used. Its
            // entry 1 is the second profile, HEA200.
            HWND combo = GetDlgItem(Ctx().hPagina[0], 60001);
            SendMessageA(combo, CB_SETCURSEL, 1, 0);
            SendMessageA(Ctx().hPagina[0], WM_COMMAND, MAKELONG(60001, CBN_SELCHANGE),
                         reinterpret_cast<LPARAM>(combo));
            // Turns the steel section, so there is a real change to commit besides the opening.
            Klik(13955);
            SendMessageA(d, WM_COMMAND, IDOK, 0);
        });
    EXPECT_EQ(IDOK, KRFRMLIB_ToonProfielTypeDlg(nullptr, profielen, elementen, PROFDLG_OPTIE_BETON));
    // "Column A" is gone, while the concrete profile's text below survives a run in which the
    // other profile was chosen.
    EXPECT_STREQ("", profielen[1].szOmschrijving);
    EXPECT_STREQ("Floor A", profielen[0].szOmschrijving);
}

TEST_F(SubDialoog, UnderOptionSixThePageShowsTheMainElement)
{
    std::vector<ProfielData> profielen(1);
    // A plain rectangle, 0.5 m high and 0.3 m wide, with no text for the element line set by the
    // test.
    KRFRMLIB_InitRechthoekDoorsnede(&profielen[0], 0, 0.5, 0.3, 0, 0, 0, 0);
    ProfielElementLijst elementen;
    sub::WhenModal(
        [&](HWND d)
        {
            HWND regel = GetDlgItem(Ctx().hPagina[0], 14113);
            ASSERT_TRUE(IsWindowVisible(regel));
            // The line is filled by the dialog, since the test supplied nothing for it.
            EXPECT_STREQ("C12/15", GetDlgItemCString(Ctx().hPagina[0], 14113));
            // a text that is there stays
            SetWindowTextA(regel, "kept");
            // A command on the sub-dialog must not write the element line again over a text that
            // is already there.
            Klik(13742);
            EXPECT_STREQ("kept", GetDlgItemCString(Ctx().hPagina[0], 14113));
            // a new profile has the bars of the defaults
            SendMessageA(Ctx().hPagina[0], WM_COMMAND, MAKELONG(13966, BN_CLICKED),
                         reinterpret_cast<LPARAM>(GetDlgItem(Ctx().hPagina[0], 13966)));
            // The bars come from the defaults record 0: two of 12 mm, steel 500, with 35 mm cover,
            // lengths being kept in metres. The record's bar text is added to the message, so a
            // failure shows what was read.
            EXPECT_EQ(2, Ctx().huidig.wapening.nAantal) << ProfDlg_Standaard(0).szStaafTekst;
            EXPECT_DOUBLE_EQ(0.012, Ctx().huidig.wapening.dDiameter);
            EXPECT_EQ(500, Ctx().huidig.wapening.iStaalKwaliteit);
            EXPECT_DOUBLE_EQ(0.035, Ctx().huidig.wapening.dDekking);
            SendMessageA(d, WM_COMMAND, IDCANCEL, 0);
        });
    // The last argument is the option code. The calls that leave it out get the dialog with the
    // element line hidden.
    EXPECT_EQ(IDCANCEL, KRFRMLIB_ToonProfielTypeDlg(nullptr, profielen, elementen, PROFDLG_OPTIE_BETON, 6));
    EXPECT_STREQ("", ProfDlg_Standaard(1).szStaafTekst) << "the stacked variant's record is empty";
}

TEST(ProfielFiguurModus, TheBeamModeDrawsTheLocalAxesBesideTheSection)
{
    // the axes alone: Z up and Y left from the origin, a circle round it
    Tekenvel assen(80, 80);
    // The origin is at (50, 50). The axes are probed 20 pixels away from it and the circle 7
    // pixels away.
    ProfDlg_TekenBalkAssen(&assen.dc, 50, 50);
    EXPECT_FALSE(assen.Wit(50, 30)) << "Z";
    EXPECT_FALSE(assen.Wit(30, 50)) << "Y";
    EXPECT_FALSE(assen.Wit(57, 50)) << "the circle";
    EXPECT_FALSE(assen.Wit(50, 50)) << "the cross";
    EXPECT_TRUE(assen.Wit(50, 70)) << "nothing below";
    EXPECT_TRUE(assen.Wit(70, 50)) << "nor right of the circle";

    // a 300 x 500 beam in 200 x 200: room of 45 pixels right and 27 below, the origin 25 right of the
    // section and 20 below it
    ProfDlgContext ctx;
    // Height 0.5 and width 0.3, in metres.
    KRFRMLIB_InitRechthoekDoorsnede(&ctx.huidig, 0, 0.5, 0.3, 0, 0, 0, 0);
    ctx.nOptieCode = PROFDLG_BALKMODUS;
    Tekenvel vel(200, 200);
    ProfDlg_TekenFiguurIn(&vel.dc, ctx, 200, 200);
    // The integer arithmetic has to round as the drawing does. Height 200 - 27 = 173, width 173 *
    // 300 / 500 = 103, and centred in the 155 pixels left over the right edge is (155 + 103) / 2 =
    // 129. The axes' origin is then at (154, 193).
    const int hf = 200 - 27, s = hf * 300 / 500, rechts = (200 - 45 + s) / 2;
    EXPECT_FALSE(vel.Wit(rechts - 3, hf - 3)) << "the section";
    // 7 pixels right of the origin, at (161, 193), which is outside the section.
    EXPECT_FALSE(vel.Wit(rechts + 25 + 7, hf + 20)) << "the circle";
    EXPECT_FALSE(vel.Wit(rechts + 25, hf + 20 - 20)) << "Z";
    // a calculation axis far off the middle makes the section smaller: twice it fits in 180 pixels
    ctx.huidig.dRekenAs = 0.9;
    // A fresh bitmap for each figure, so that no pixel of an earlier drawing is left to be
    // counted.
    Tekenvel klein(200, 200);
    ProfDlg_TekenFiguurIn(&klein.dc, ctx, 200, 200);
    // The axis at 0.9 m asks for 1.8 m in 180 pixels, so 100 pixels per metre. The section now
    // reaches up from 173 to about 123, and the height of 60 probed here lies well above it.
    EXPECT_TRUE(klein.Wit(rechts - 3, 60)) << "100 pixels per metre: 50 pixels high";
    // At 30 pixels wide its left edge is at (155 - 30) / 2 = 62. The point probed, (64, 171), is
    // just inside the lower left corner.
    EXPECT_FALSE(klein.Wit((155 - 30) / 2 + 2, hf - 2));
    // without the beam mode no axes
    ctx.nOptieCode = 0;
    // Set back to 0, so that the missing mode is what differs from the first figure.
    ctx.huidig.dRekenAs = 0;
    Tekenvel gewoon(200, 200);
    ProfDlg_TekenFiguurIn(&gewoon.dc, ctx, 200, 200);
    EXPECT_TRUE(gewoon.Wit(199, 199));
    // Without room for the axes the section is 200 * 0.6 = 120 pixels wide and centred, so it ends
    // at 160. The circle would then touch column 160 + 25 + 7 = 192, and the whole column is
    // counted because its height is not fixed by anything here.
    EXPECT_EQ(0,
              [&]
              {
                  int n = 0;
                  for (int y = 0; y < 200; ++y)
                      n += gewoon.Wit(160 + 25 + 7, y) ? 0 : 1;
                  return n;
              }());
}

TEST(ProfielFiguurModus, ASigmabeamsWebHasFiveOpenings)
{
    ProfielData p;
    // 0 means the library found the profile; the drawing below needs its real dimensions.
    ASSERT_EQ(0, KRPRF_GetProfielData("Sigmabeam H400/22/40", &p));
    ASSERT_EQ(PRF_SIGMABEAM, p.nSoort);
    // 400 mm high at 500 px/m: the web from 22 to 360 mm, bands of 37.6 mm, 18.8 pixels
    const ProfielElementLijst geen;
    Tekenvel vel(300, 220);
    ASSERT_EQ(1, ProfDlg_TekenDoorsnede(&vel.dc, p, geen, 500, 300, 220));
    // The middle of the width, where the web is. The bottom of the web lies 22 mm up, which is 11
    // pixels at half a pixel per millimetre, so at 209.
    const int x = 150, yOnder = 220 - static_cast<int>(22 * 0.5);
    // 338 mm of web in nine equal bands gives 37.6 mm, or 18.8 pixels, each.
    const double band = (360.0 - 22.0) / 9 * 0.5;
    for (int k = 0; k < 9; ++k)
    {
        // Probes the middle of a band, away from its edges, so that a rounding of one pixel does
        // no harm. Band 0 is read at 209 - 9 = 200 and band 8 at 209 - 159 = 50.
        const int y = yOnder - static_cast<int>((k + 0.5) * band);
        // The even bands, 0, 2, 4, 6 and 8, are the five openings. They are painted in the button
        // face colour; the four odd ones between them must have another colour.
        EXPECT_EQ(k % 2 == 0, vel.dc.GetPixel(x, y) == GetBtnFaceColor()) << "band " << k;
    }
}

TEST_F(SubDialoog, TheBeamModeShowsTheLocalAxesInTheDialog)
{
    std::vector<ProfielData> profielen(1);
    KRFRMLIB_InitRechthoekDoorsnede(&profielen[0], 1, 0.6, 0.4, 0.12, 0.15, 0, 0);
    ProfielElementLijst elementen;
    sub::WhenModal(
        [&](HWND d)
        {
            // Forces a repaint and waits for it, so that the pictures show the figure as it is
            // drawn in this mode.
            InvalidateRect(d, nullptr, TRUE);
            sub::ProcessEvents();
            Schiet(d, "profile_type_beam_mode");
            SendMessageA(d, WM_COMMAND, IDCANCEL, 0);
        });
    // The beam mode is passed as an option code, in the same place as code 6 above.
    EXPECT_EQ(IDCANCEL, KRFRMLIB_ToonProfielTypeDlg(nullptr, profielen, elementen, PROFDLG_OPTIE_BETON,
                                                    PROFDLG_BALKMODUS));
}

namespace
{
// The text of an edit as the user leaves it.
void Typ(HWND sub, int id, const char* tekst, BOOL bGewijzigd = TRUE)
{
    HWND edit = GetDlgItem(sub, id);
    SetWindowTextA(edit, tekst);
    // Has to follow SetWindowTextA, which clears the flag.
    SendMessageA(edit, EM_SETMODIFY, bGewijzigd, 0);
    SendMessageA(sub, WM_COMMAND, MAKELONG(id, EN_KILLFOCUS), reinterpret_cast<LPARAM>(edit));
    // The parameter sub does not hide the namespace here: before "::" only namespaces and types
    // are looked up.
    sub::ProcessEvents();
}

// Read-only is a style bit and something else than disabled, for which the tests use
// IsWindowEnabled.
bool AlleenLezen(HWND sub, int id)
{
    return (GetWindowLongA(GetDlgItem(sub, id), GWL_STYLE) & ES_READONLY) != 0;
}
} // namespace

// A profile described by its values takes the user's area, second moment (the other axis's goes) and
// torsion constant, and its section modulus follows; a library profile's values are not the user's.
TEST_F(SubDialoog, AProfileDescribedByItsValuesTakesTheUsersValues)
{
    std::vector<ProfielData> profielen(2);
    profielen[0].nSoort = PRF_STAAL_VRIJ;
    std::snprintf(profielen[0].szNaam, sizeof profielen[0].szNaam, "Own steel");
    profielen[0].dH = 0.2;
    // A value other than 0, so that its clearing further on can be seen.
    profielen[0].dIyy = 5e-6;
    profielen[1] = Bibliotheek("IPE300");
    ProfielElementLijst elementen;
    sub::WhenModal(
        [&](HWND d)
        {
            ASSERT_EQ(UINT(PROFDLG_SUB_BIBLIOTHEEK), Ctx().uSubTemplate);
            for (int id : {13027, 13028, 13030})
                EXPECT_FALSE(AlleenLezen(Sub(), id)) << id;
            EXPECT_TRUE(IsWindowEnabled(GetDlgItem(Sub(), 13018))) << "its height gives the section modulus";
            EXPECT_FALSE(Zichtbaar(13034)) << "nothing to turn by its name";
            EXPECT_FALSE(IsWindowEnabled(GetDlgItem(Sub(), 13955)));
            Typ(Sub(), 13028, "4e7", FALSE); // passed over without a change: the other axis stays
            EXPECT_DOUBLE_EQ(5e-6, Ctx().huidig.dIyy);
            // The field is in square millimetres and the profile in square metres: 5380 becomes
            // 5.38e-3.
            Typ(Sub(), 13027, "5380");
            EXPECT_NEAR(5.38e-3, Ctx().huidig.dA, 1e-12);
            // Millimetres to the fourth power: 8.356e7 * 1e-12 = 8.356e-5.
            Typ(Sub(), 13028, "8.356e7");
            EXPECT_NEAR(8.356e-5, Ctx().huidig.dIxx, 1e-15);
            EXPECT_EQ(0.0, Ctx().huidig.dIyy) << "a user second moment clears the other axis's";
            // The second moment over half the height: 8.356e-5 / (0.2 / 2) = 8.356e-4 cubic
            // metres.
            EXPECT_NEAR(8.356e-5 / 0.1, Ctx().huidig.dWxx, 1e-12) << "the section modulus follows";
            Typ(Sub(), 13030, "201200");
            EXPECT_NEAR(2.012e-7, Ctx().huidig.dIt, 1e-15);
            // The field still shows the user's unit after the value has been converted and stored.
            EXPECT_STREQ("5380", Tekst(13027));
            Schiet(d, "profile_type_own_values");
            // a library profile's values are the library's
            HWND combo = GetDlgItem(Ctx().hPagina[0], 60001);
            SendMessageA(combo, CB_SETCURSEL, 1, 0);
            SendMessageA(Ctx().hPagina[0], WM_COMMAND, MAKELONG(60001, CBN_SELCHANGE),
                         reinterpret_cast<LPARAM>(combo));
            sub::ProcessEvents();
            for (int id : {13027, 13028, 13030})
                EXPECT_TRUE(AlleenLezen(Sub(), id)) << id;
            EXPECT_FALSE(IsWindowEnabled(GetDlgItem(Sub(), 13018)));
            // OK comes while the second profile is shown, so the values found afterwards in the
            // first show that switching kept them.
            SendMessageA(d, WM_COMMAND, IDOK, 0);
        });
    EXPECT_EQ(IDOK, KRFRMLIB_ToonProfielTypeDlg(nullptr, profielen, elementen, PROFDLG_OPTIE_BETON));
    EXPECT_NEAR(5.38e-3, profielen[0].dA, 1e-12);
    EXPECT_NEAR(2.012e-7, profielen[0].dIt, 1e-15);
    EXPECT_EQ(0.0, profielen[0].dIyy);
}

// The production mark for round tubes and boxes only; a sheet pile's or roof sheet's name is no edit.
TEST_F(SubDialoog, TheProductionMarkAndTheNameEditByKind)
{
    // One row for each kind: whether the production mark shows, and whether the name is read-only.
    const struct
    {
        const char* naam;
        bool bMerk, bNaamVast;
    } soorten[] = {{"CHS 219.1x8", true, false},
                   {"RHS 200x100x8", true, false},
                   {"ROND25", false, false},
                   {"AZ18", false, true},
                   {"IPE300", false, false}};
    for (const auto& s : soorten)
    {
        std::vector<ProfielData> profielen{Bibliotheek(s.naam)};
        // An unknown name would also show no mark, so the row proves something only if the library
        // knows it.
        ASSERT_NE(PRF_GEEN, profielen[0].nSoort) << s.naam;
        ProfielElementLijst elementen;
        sub::WhenModal(
            [&](HWND d)
            {
                EXPECT_EQ(s.bMerk, Zichtbaar(13740)) << s.naam;
                EXPECT_EQ(s.bMerk, Zichtbaar(13741)) << s.naam;
                EXPECT_EQ(s.bNaamVast, AlleenLezen(Sub(), 13799)) << s.naam;
                if (s.bNaamVast)
                {
                    // The edit is marked as modified here, and the text must still be refused.
                    Typ(Sub(), 13799, "AZ26"); // passed over: the name stays as the profile has it
                    EXPECT_STREQ(s.naam, Tekst(13799));
                    EXPECT_EQ(PRF_AZ, Ctx().huidig.nSoort);
                }
                SendMessageA(d, WM_COMMAND, IDCANCEL, 0);
            });
        EXPECT_EQ(IDCANCEL, KRFRMLIB_ToonProfielTypeDlg(nullptr, profielen, elementen, PROFDLG_OPTIE_BETON));
        // Cancel leaves the caller's record as it was.
        EXPECT_STREQ(s.naam, profielen[0].szNaam);
    }
}
