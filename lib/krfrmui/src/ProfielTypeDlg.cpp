// The profile-type dialog: its state, its two pages, the profile list's commands, the library list, and
// expanding and collapsing.
#include "profdlg_intern.h"

#include <krfrmlib/combos.h>
#include <krfrmlib/profieloppervlak.h>
#include <krfrmlib/standaardmaterialen.h>
#include <krlib/krlib.h>
#include <krlib/texts.h>
#include <krprf/profieltypen.h>
#include <krprf/profwaarden.h>
#include <krprf/sigmabeam.h>
#include <krutl/contour.h>
#include <mvmfc/MvMsgBox.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <memory>

namespace profdlg
{
// Working state shared by the pages, the sub-dialog and the element tables. huidig is a separate
// copy of profielen[iHuidig]: the fields edit the copy, and an edit reaches the list when
// ProfDlg_CommitProfiel stores it. There is one instance, so one dialog can be open at a time.
ProfDlgContext g_ctx;
// Item data for the rows of the reference combo, indexed by row. The stored value differs from the
// row number: the middle row stores 2 and the bottom row 1, so iReferentie must go through the
// item data and not through the selected index.
const int REFERENTIE_DATA[3] = {0, 2, 1}; // top, middle, bottom
} // namespace profdlg

namespace
{
// bUitgebreid outlives the window, so the dialog opens again as wide as it was left. hDlg is null
// while no dialog is open.
ProfDlgVensterStaat g_venster;
structDlgPage g_paginas[2]{};
structDlgContext g_dlgCtx{};
// The item tables hold raw pointers into g_ctx.huidig. Profiles are therefore switched by
// assigning to huidig; its address has to stay the same while a page is open.
std::vector<structDlgItemDef> g_pagina1;
std::vector<structDlgItemDef> g_pagina2;
std::unique_ptr<CMvWin32Dialog> g_paginaVensters[2];
} // namespace

namespace profdlg
{
// Decided by the kind of profile, not by the material of its main element.
bool IsBeton(const ProfielData& p)
{
    return KRPRF_IsBalkProfiel(p.nSoort) != FALSE;
}

// Hollow-core and double-T slabs: a precast element under a top layer cast on site.
bool IsPlaat(const ProfielData& p)
{
    return p.nSoort == KRPRF_SOORT_KANAALPLAAT || p.nSoort == KRPRF_SOORT_TTPLAAT;
}

// Kinds whose area and second moments are entered instead of derived from a contour. BepaalWaarden
// returns early for them, and VerversBibliotheek opens their value fields for editing.
bool HeeftEigenWaarden(const ProfielData& p)
{
    return p.nSoort == PRF_ZONDER_MATERIAAL || p.nSoort == PRF_STAAL_VRIJ || p.nSoort == PRF_HOUT ||
           p.nSoort == PRF_STIJF;
}

bool NaamVast(const ProfielData& p)
{
    return KRPRF_IsDamwandProfiel(p.nSoort) || KRPRF_IsDakPlaatProfiel(p.nSoort);
}

// Null while there is no sub-dialog; callers test for that before they read or write its fields.
HWND SubVenster()
{
    return g_ctx.pSubDlg != nullptr ? g_ctx.pSubDlg->m_hWnd : nullptr;
}

CString Regel(const char* szLijst, int n)
{
    char buffer[256]{};
    GetResTekst(KRLIB_GetTxtLib(), szLijst, n, buffer, sizeof buffer);
    return buffer;
}

// Height and width of a library profile from its shape, its torsion constant from the profile library;
// section values of every profile. A profile described by its values keeps its area and second moments;
// its section moduli follow from them.
void BepaalWaarden(ProfielData& p)
{
    if (HeeftEigenWaarden(p))
    {
        // Takes the centroid at mid-height and mid-width. With dIxx 0.003125 and dH 0.5 this gives
        // 0.003125 / 0.25 = 0.0125. A height or width of zero gives 0 instead of a division by
        // zero.
        p.dWxx = p.dH > 0 ? p.dIxx / (p.dH / 2) : 0.0;
        p.dWyy = p.dB > 0 ? p.dIyy / (p.dB / 2) : 0.0;
        // A value the user entered himself is kept; otherwise it is computed again, and a negative
        // result becomes 0.
        if (!p.bFictieveDikteEigen)
            p.dFictieveDikte = std::max(ProfDlg_BepaalFictieveDikte(p), 0.0);
        return;
    }
    // Without parts the extremes below would keep their start values of 1e300 and give a
    // meaningless size, so an empty list leaves dB and dH as they are.
    if (IsBeton(p) && p.nVorm == VORM_GESTAPELD && !p.delen.empty())
    {
        // height and width of the stacked parts together (millimetres in the parts)
        double x0 = 1e300, x1 = -1e300, y0 = 1e300, y1 = -1e300;
        for (const GestapeldDeel& d : p.delen)
        {
            // Both horizontal spans of a part count: h to h + c and g to g + e. Spans of 0 to 300
            // and -100 to 400 together give a width of 500, stored as 0.5.
            x0 = std::min({x0, d.h, d.g});
            x1 = std::max({x1, d.h + d.c, d.g + d.e});
            y0 = std::min(y0, d.y0);
            y1 = std::max(y1, d.y0 + d.d);
        }
        p.dB = (x1 - x0) / 1000.0;
        p.dH = (y1 - y0) / 1000.0;
    }
    if (!IsBeton(p))
    {
        // the element's own size, without its top layer and unturned
        ProfielData kaal = p;
        // Changes a copy, so the profile itself keeps its top layer and the direction in its name.
        // When the rings cannot be collected, dB and dH keep their old values.
        kaal.dDruklaag = 0;
        KRPRF_ZetProfielRichtingInProfielnaam(kaal.szNaam, 0, sizeof kaal.szNaam);
        std::vector<ProfielRing> ringen;
        if (ProfDlg_VerzamelRingen(kaal, nullptr, 0, ringen) == PROFRINGEN_OK)
        {
            double x0 = 1e300, x1 = -1e300, y0 = 1e300, y1 = -1e300;
            for (const ProfielRing& r : ringen)
                for (const ProfielRingPunt& q : r.punten)
                {
                    x0 = std::min(x0, q.x);
                    x1 = std::max(x1, q.x);
                    y0 = std::min(y0, q.y);
                    y1 = std::max(y1, q.y);
                }
            p.dB = x1 - x0;
            if (IsPlaat(p))
            {
                // the height is the element's and the top layer's together
                p.dElementHoogte = y1 - y0;
                p.dDruklaagBreedte = p.dB;
                // dH is the total height and is never less than the element's. An element of 0.20
                // with dH 0.27 gets a top layer of 0.07; with dH 0.15, dH is raised to 0.20 and
                // the layer is 0. A difference of up to 0.001 counts as no layer.
                p.dH = std::max(p.dH, p.dElementHoogte);
                p.dDruklaag = p.dH - p.dElementHoogte > 0.001 ? p.dH - p.dElementHoogte : 0.0;
            }
            else
                p.dH = y1 - y0;
        }
        // the contour gives no torsion constant: the profile library's, as a profile read again has it
        ProfWaarden w{};
        // A result other than 0 sets dIt to 0, so the value of an earlier profile does not linger.
        p.dIt = KRPRF_GetProfWaarden(p.szNaam, &w, nullptr, PRFW_M, 0, 1) == 0 ? w.fIt : 0.0;
    }
    KRFRMLIB_BepaalProfielDoorsnedeWaarden(&p, g_ctx.elementen.elementen.data(),
                                           static_cast<INT>(g_ctx.elementen.elementen.size()));
    if (!p.bFictieveDikteEigen)
        p.dFictieveDikte = std::max(ProfDlg_BepaalFictieveDikte(p), 0.0);
    // Done last, because dH has to be final. With dH 0.5 and dYc 0.3 the result is 0.3 - 0.25 =
    // 0.05.
    if (IsBeton(p) && p.bRekenAsInZwaartepunt)
        p.dRekenAs = p.dYc - p.dH / 2; // h/2 - the centroid's depth below the top
}

void VulProfielCombo(HWND page)
{
    // Rebuilds the numbers from 1, in list order, so that row i is profile i; Page1Command relies
    // on that when it passes the selected row to LaadProfiel. CB_SETCURSEL sends no CBN_SELCHANGE,
    // so filling the combo does not load a profile again.
    HWND combo = GetDlgItem(page, IDC_PROFIEL);
    SendMessageA(combo, CB_RESETCONTENT, 0, 0);
    for (size_t i = 0; i < g_ctx.profielen.size(); ++i)
    {
        char tekst[16];
        std::snprintf(tekst, sizeof tekst, "%d", static_cast<int>(i + 1));
        SendMessageA(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(tekst));
    }
    SendMessageA(combo, CB_SETCURSEL, static_cast<WPARAM>(g_ctx.iHuidig), 0);
}

// The controls of a library profile that its kind has: the production mark of round tubes and boxes, lying
// or standing for profiles that turn, the section and plate of a Sigmabeam; the name of a sheet pile or roof
// sheet cannot be edited; the values of a profile described by them can.
void VerversBibliotheek(HWND sub)
{
    const ProfielData& p = g_ctx.huidig;
    auto toon = [&](std::initializer_list<int> ids, bool bToon)
    {
        for (int id : ids)
            ShowWindow(GetDlgItem(sub, id), bToon ? SW_SHOW : SW_HIDE);
    };
    const bool bEigen = HeeftEigenWaarden(p);
    EnableWindow(GetDlgItem(sub, IDC_H), IsPlaat(p) || bEigen);
    EnableWindow(GetDlgItem(sub, IDC_DRUKLAAG_MATERIAAL), IsPlaat(p));
    for (int id : {IDC_A, IDC_IXX, IDC_IT})
        SendDlgItemMessageA(sub, id, EM_SETREADONLY, !bEigen, 0);
    // Counts through the ids, so the four direction controls need consecutive resource ids.
    for (int id = IDC_RICHTING0; id <= IDC_RICHTING3; ++id)
        EnableWindow(GetDlgItem(sub, id), !bEigen); // its name has no direction
    const WORD nSoort = p.nSoort;
    SendDlgItemMessageA(sub, IDC_BIBNAAM, EM_SETREADONLY, NaamVast(p), 0);
    // hot rolled or cold formed: boxes and round tubes only, not filled ones (their names carry no such mark)
    const bool bWarmOfKoud = (KRPRF_IsKokerProfiel(nSoort) || KRPRF_IsRondeBuisProfiel(nSoort)) &&
                             !KRPRF_IsStaalBetonProfiel(nSoort);
    toon({IDC_WARM, IDC_KOUD}, bWarmOfKoud);
    // Only method 2 is shown as cold formed; every other value, 0 included, shows as hot rolled.
    CheckDlgButton(sub, IDC_WARM, p.nProdMethode != 2 ? BST_CHECKED : BST_UNCHECKED);
    CheckDlgButton(sub, IDC_KOUD, p.nProdMethode == 2 ? BST_CHECKED : BST_UNCHECKED);
    const bool bSigma = nSoort == PRF_SIGMABEAM;
    // lying or standing: profiles that turn (not round ones, hollow ones, sheet piles or a profile described
    // by its values), in the row the production mark leaves free
    const bool bDraait = !bWarmOfKoud && !bSigma && !KRPRF_IsRondProfiel(nSoort) &&
                         !KRPRF_IsDamwandProfiel(nSoort) && !bEigen && nSoort != PRF_GEEN;
    toon({IDC_LIGGEND, IDC_STAAND}, bDraait);
    // An odd result means lying: 1 and 3 lie, 0 and 2 stand.
    const bool bLigt = ProfDlg_IsLiggend(&p) % 2 == 1;
    CheckDlgButton(sub, IDC_LIGGEND, bLigt ? BST_CHECKED : BST_UNCHECKED);
    CheckDlgButton(sub, IDC_STAAND, bLigt ? BST_UNCHECKED : BST_CHECKED);
    toon({IDC_SIGMA_SERIE, IDC_SIGMA_VERSTERKING, IDC_SIGMA_SERIE_TITEL, IDC_SIGMA_VERSTERKING_TITEL},
         bSigma);
    if (bSigma)
    {
        XS_Sigmabeam d{};
        INT iFout = 0;
        KRPRF_XS_Sigmabeam_GetData(p.szNaam, &d, &iFout);
        SendDlgItemMessageA(sub, IDC_SIGMA_SERIE, CB_SETCURSEL, static_cast<WPARAM>(d.iSerie), 0);
        // A negative series means that the name gives none; -1 then clears the selection instead
        // of showing the first row.
        SendDlgItemMessageA(sub, IDC_SIGMA_VERSTERKING, CB_SETCURSEL,
                            static_cast<WPARAM>(d.iSerie >= 0 ? d.iVersterking : -1), 0);
        // Can be chosen only when the section read from the name has at least one plate to choose.
        EnableWindow(GetDlgItem(sub, IDC_SIGMA_VERSTERKING),
                     KRPRF_XS_Sigmabeam_AantallenVersterkingenUitParameters(&d) >= 1);
    }
}

// Under option code 6 the page's line shows the main element's description (its name), one blank without
// one; a line that holds a text keeps it.
void ZetElementOmschrijving()
{
    HWND page = g_ctx.hPagina[0];
    HWND regel = page != nullptr ? GetDlgItem(page, IDC_MELDING) : nullptr;
    if (regel == nullptr)
        return;
    ShowWindow(regel, g_ctx.nOptieCode == 6 ? SW_SHOW : SW_HIDE);
    // The single blank written below also counts as text, so a later call leaves the line alone
    // even when the first profile had no main element.
    if (g_ctx.nOptieCode != 6 || GetWindowTextLengthA(regel) > 0)
        return;
    // nHoofdElement counts from 1, and 0 means none. For 0 the subtraction gives -1, which becomes
    // a huge size_t and fails the bounds test, so the name stays empty.
    const auto i = static_cast<size_t>(g_ctx.huidig.nHoofdElement - 1);
    const std::string naam =
        i < g_ctx.elementen.elementen.size() ? ProfDlg_ElementNaam(g_ctx.elementen.elementen[i]) : "";
    SetWindowTextA(regel, naam.empty() ? " " : naam.c_str());
}

// Rewrites the sub-dialog's fields and the page, and redraws the figure.
void Ververs()
{
    if (HWND sub = SubVenster())
    {
        // Setting the text of an edit control sends EN_CHANGE to its parent. bBezig is TRUE during
        // the writes so that these messages can be told from the user's own input; it must be
        // cleared again before the user can type.
        g_ctx.bBezig = TRUE;
        WriteDlgItems(sub, g_ctx.subItems.data());
        if (g_ctx.uSubTemplate == PROFDLG_SUB_BIBLIOTHEEK)
            VerversBibliotheek(sub);
        else
        {
            // Each of these two fields is open only while the user supplies its value. In the
            // other state BepaalWaarden computes it and would overwrite what was typed.
            EnableWindow(GetDlgItem(sub, IDC_H0), g_ctx.huidig.bFictieveDikteEigen != 0);
            EnableWindow(GetDlgItem(sub, IDC_REKENAS), g_ctx.huidig.bRekenAsInZwaartepunt == 0);
        }
        SchrijfElementKeuze(sub);
        g_ctx.bBezig = FALSE;
        if (HWND figuur = GetDlgItem(sub, IDC_FIGUUR))
            InvalidateRect(figuur, nullptr, TRUE);
    }
    if (HWND page = g_ctx.hPagina[0])
    {
        SetDlgItemTextA(page, IDC_NAAM, g_ctx.huidig.szNaam);
        VulProfielCombo(page);
    }
    if (HWND page = g_ctx.hPagina[1])
    {
        WriteDlgItems(page, g_pagina2.data());
        // a profile that takes another's reinforcement shows it unchanged
        for (int id : {IDC_TREKDRUK, IDC_STAAL, IDC_DIAMETER, IDC_BEUGEL, IDC_AANTAL, IDC_PERLAAG})
            EnableWindow(GetDlgItem(page, id), g_ctx.huidig.wapening.iWapeningVan == 0);
    }
}

// Makes profile i current: its element, values and sub-dialog.
void LaadProfiel(int i)
{
    if (g_ctx.profielen.empty())
        return;
    // An index outside the list is moved to the nearest profile, so callers may pass one that has
    // just gone out of range.
    g_ctx.iHuidig = std::clamp(i, 0, static_cast<int>(g_ctx.profielen.size()) - 1);
    // Overwrites huidig, so edits that were not committed are lost here. Callers that want to keep
    // them run LeesEnBewaar first.
    g_ctx.huidig = g_ctx.profielen[static_cast<size_t>(g_ctx.iHuidig)];
    ProfielData& p = g_ctx.huidig;
    const KRPRF_ZoekFilter filter{-1, -1, 1};
    // The call works with indices from 0, nHoofdElement with numbers from 1: a result of 2 is
    // stored as 3. A negative result leaves the main element as it was. This comes before
    // BepaalWaarden, which works on the profile and the element list.
    const INT e =
        KRFRMLIB_BepaalElementMateriaal(&g_ctx.elementen, &p, 1, 0x01, p.nHoofdElement - 1, &filter);
    if (e >= 0)
        p.nHoofdElement = static_cast<SHORT>(e + 1);
    BepaalWaarden(p);
    // Remembers the name and size as loaded. Taken after BepaalWaarden, so that they hold the
    // computed width and height. The copy is as long as szNaam, so szNaamBijOpenen must be at
    // least that large.
    std::memcpy(g_ctx.szNaamBijOpenen, p.szNaam, sizeof p.szNaam);
    g_ctx.dBBijOpenen = p.dB;
    g_ctx.dHBijOpenen = p.dH;
    // Stores the computed values in the list directly, without ProfDlg_CommitProfiel and without
    // setting bGewijzigd: merely looking at a profile is not a change.
    g_ctx.profielen[static_cast<size_t>(g_ctx.iHuidig)] = p;
    // The sub-dialog has to fit the kind of profile before Ververs writes fields into it, so it is
    // made first.
    if (g_ctx.hPagina[0] != nullptr)
        ProfDlg_MaakSubDlg(g_ctx.hPagina[0], SubTemplate(p));
    VerversDelenTabel();
    VerversElementTabel();
    Ververs();
    ZetElementOmschrijving();
}

// A new profile: a concrete section of 300 x 500 with the reinforcement of the first state record's
// defaults (B500, "2x12", stirrups of 8 under 35 mm cover).
ProfielData NieuwProfiel()
{
    const ProfDlgStandaard& st = ProfDlg_Standaard(0);
    ProfielData p;
    KRFRMLIB_InitRechthoekDoorsnede(&p, 0, 0.5, 0.3, 0, 0, 0, 0);
    // The defaults are in millimetres and the profile in metres, hence the divisions by 1000.
    p.wapening.iStaalKwaliteit = static_cast<INT>(st.dFyk);
    p.wapening.dDiameter = st.dDiameter / 1000.0;
    p.wapening.dBeugel = st.dBeugel / 1000.0;
    p.wapening.dDekking = st.dDekking / 1000.0;
    // the bar text gives the number of bars and their diameter
    int n = 0, d = 0;
    // "2x12" gives 2 bars and a diameter of 0.012, which replaces the one set above. A text of
    // another form, or with a number that is not positive, leaves the values as they were.
    if (std::sscanf(st.szStaafTekst, "%dx%d", &n, &d) == 2 && n > 0 && d > 0)
    {
        p.wapening.nAantal = n;
        p.wapening.dDiameter = d / 1000.0;
    }
    return p;
}

bool LijstVol(HWND owner)
{
    // Shows the message itself when the list is full, so callers only have to stop. OnKeyDown
    // calls it for that message alone.
    if (static_cast<INT>(g_ctx.profielen.size()) < g_ctx.nMax)
        return false;
    ResTekstMessageBox(owner, KRLIB_GetTxtLib(), "PROFTDLG_MAXDIM", MB_OK | MB_ICONEXCLAMATION, g_ctx.nMax);
    return true;
}

// Reads the sub-dialog's fields (checked) into the profile and writes it into the list.
bool LeesEnBewaar(HWND window)
{
    // Fails when a field does not pass its check; nothing is committed then, and the list entry
    // stays as it was. Callers must then stay on the current profile, page or dialog.
    if (HWND sub = SubVenster(); sub && !ReadDlgItemsChecked(sub, g_ctx.subItems.data(), nullptr, TRUE))
        return false;
    if (HWND page = g_ctx.hPagina[1]; page && !ReadDlgItemsChecked(page, g_pagina2.data(), nullptr, TRUE))
        return false;
    ProfDlg_CommitProfiel(window);
    return true;
}

void KiesBibliotheekProfiel(HWND page, bool bToevoegen)
{
    HWND dlg = page;
    HWND lijst = GetDlgItem(page, IDC_BIBLIOTHEEK);
    const int i = static_cast<int>(SendMessageA(lijst, LB_GETCURSEL, 0, 0));
    // The current profile is stored before the index moves; when one of its fields is wrong, the
    // choice has no effect. bToevoegen comes from the Shift key: with it the library profile is
    // appended, without it the current profile is replaced.
    if (i < 0 || !LeesEnBewaar(dlg))
        return;
    char naam[64]{};
    SendMessageA(lijst, LB_GETTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(naam));
    if (bToevoegen)
    {
        if (LijstVol(dlg))
            return;
        // Only makes room at the end and moves the index there; the entry is overwritten with the
        // library profile below.
        g_ctx.profielen.push_back(NieuwProfiel());
        g_ctx.iHuidig = static_cast<int>(g_ctx.profielen.size()) - 1;
    }
    // Starts from an empty profile, so nothing of the replaced one is carried over, its
    // reinforcement included. The main element of 0 leaves it to LaadProfiel to find one.
    ProfielData p;
    std::snprintf(p.szNaam, sizeof p.szNaam, "%.47s", naam);
    p.nSoort = KRPRF_GetType(naam);
    INT iGewalst = 0, iMethode = 0;
    KRPRF_GetDefaultProdMethode(naam, &iGewalst, &iMethode);
    p.nProdMethode = static_cast<SHORT>(iMethode);
    p.nHoofdElement = 0;
    // Asked before the list is touched, so a refusal leaves the current profile unchanged.
    if (!bToevoegen && !VerwijzingToegestaan(dlg, p))
        return;
    g_ctx.profielen[static_cast<size_t>(g_ctx.iHuidig)] = p;
    g_ctx.bGewijzigd = TRUE;
    LaadProfiel(g_ctx.iHuidig);
}

// A new profile before index waar (the end: appended), made current.
void VoegProfielIn(HWND owner, size_t waar)
{
    // Storing comes first, because the insertion shifts the indices and iHuidig would then point
    // at another profile.
    if (!LeesEnBewaar(owner) || LijstVol(owner))
        return;
    g_ctx.profielen.insert(g_ctx.profielen.begin() + static_cast<std::ptrdiff_t>(waar), NieuwProfiel());
    // Profiles from this index on have moved up one place: inserting at 1 in a list of three turns
    // 1 and 2 into 2 and 3. References to them have to move along.
    ProfDlg_HernummerVerwijzingen(g_ctx.profielen, static_cast<int>(waar), 1);
    g_ctx.bGewijzigd = TRUE;
    LaadProfiel(static_cast<int>(waar));
}

// Deletes the current profile when the user agrees; one whose reinforcement others take stays.
void VerwijderProfiel(HWND owner)
{
    if (g_ctx.profielen.size() <= 1)
        return; // the dialog always holds a profile
    // Tested before the question, so the user is not asked to confirm something that is then
    // refused.
    if (ProfDlg_IsVerwezen(g_ctx.profielen, g_ctx.iHuidig))
    {
        ResTekstMessageBox(owner, KRLIB_GetTxtLib(), "PROF_WAPVERWERR", MB_OK | MB_ICONSTOP);
        return;
    }
    if (ResTekstMessageBox(owner, KRLIB_GetTxtLib(), "PROFTDLG_DEL", MB_YESNO | MB_ICONQUESTION,
                           static_cast<const char*>(g_ctx.huidig.szNaam)) != IDYES)
        return;
    g_ctx.profielen.erase(g_ctx.profielen.begin() + g_ctx.iHuidig);
    ProfDlg_HernummerVerwijzingen(g_ctx.profielen, g_ctx.iHuidig, -1);
    g_ctx.bGewijzigd = TRUE;
    // After a deletion the next profile takes the same index. When the last one of three goes,
    // index 2 no longer exists and min(2, 1) selects index 1.
    LaadProfiel(std::min(g_ctx.iHuidig, static_cast<int>(g_ctx.profielen.size()) - 1));
}
} // namespace profdlg

namespace
{
using namespace profdlg;

// The profile list's keys: Delete and Insert work on the current profile, F3 finds the next entry of
// the current profile's name.
class CProfielLijst : public CListBox
{
public:
    // Row of the last hit; -1 makes the first search start at row 0.
    int m_iZoekPositie = -1;

protected:
    afx_msg void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags)
    {
        // With fixed profiles Delete and Insert do nothing special and go to the list box like any
        // other key.
        const bool bVast = (g_ctx.dwOpties & PROFDLG_OPTIE_VAST) != 0;
        HWND page = ::GetParent(m_hWnd);
        if (nChar == VK_DELETE && !bVast)
            VerwijderProfiel(page);
        else if (nChar == VK_INSERT && !bVast)
        {
            // Tested before the question, so the user does not agree to an insertion that cannot
            // be made.
            if (static_cast<INT>(g_ctx.profielen.size()) >= g_ctx.nMax)
                LijstVol(page);
            else if (ResTekstMessageBox(page, KRLIB_GetTxtLib(), "PROFTDLG_INS",
                                        MB_YESNO | MB_ICONQUESTION) == IDYES)
                VoegProfielIn(page, static_cast<size_t>(g_ctx.iHuidig));
        }
        else if (nChar == VK_F3)
            ZoekVolgende();
        else
            CListBox::OnKeyDown(nChar, nRepCnt, nFlags);
    }
    void ZoekVolgende()
    {
        const int n = GetCount();
        for (int k = 1; k <= n; ++k)
        {
            // Starts after the last hit and wraps round: with 5 rows and a hit at 3 the order is
            // 4, 0, 1, 2, 3. An empty list never enters the loop, so there is no division by zero.
            // SetCurSel sends no LBN_SELCHANGE, so F3 marks the row without loading it.
            const int i = (m_iZoekPositie + k + n) % n;
            CString tekst;
            GetText(i, tekst);
            if (tekst.CompareNoCase(g_ctx.huidig.szNaam) == 0)
            {
                m_iZoekPositie = i;
                SetCurSel(i);
                return;
            }
        }
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CProfielLijst, CListBox)
ON_WM_KEYDOWN()
END_MESSAGE_MAP()

std::unique_ptr<CProfielLijst> g_lijst;

// ---- pages ----

void Page1Command(HWND page, int id, HWND control, UINT code, int*)
{
    const bool bKlik = code == BN_CLICKED;
    // A null control with code 0 marks a message sent by the program, not by a control.
    // LaadProfiel reads from the list, so the sender must have stored the changed profile there
    // first.
    if (control == nullptr && code == 0 && id == IDC_VORM_WISSEL)
        LaadProfiel(g_ctx.iHuidig);
    else if (control == nullptr && code == 0 && id == IDC_ELEMENTEN_GEWIJZIGD)
    {
        // another quality in an element: its names in the lists, the values of the profile
        if (HWND sub = SubVenster())
            VulSubCombos(sub);
        // The values are computed before the commit, so the list receives the new ones; the tables
        // and fields are refreshed after it.
        BepaalWaarden(g_ctx.huidig);
        ProfDlg_CommitProfiel(page);
        VerversDelenTabel();
        VerversElementTabel();
        Ververs();
    }
    else if (id == IDC_BIBLIOTHEEK && (code == LBN_SELCHANGE || code == LBN_DBLCLK))
        KiesBibliotheekProfiel(page, (GetKeyState(VK_SHIFT) & 0x8000) != 0);
    else if (id == IDC_PROFIEL && code == CBN_SELCHANGE)
    {
        const int i = static_cast<int>(SendDlgItemMessageA(page, IDC_PROFIEL, CB_GETCURSEL, 0, 0));
        if (!LeesEnBewaar(page))
        {
            VulProfielCombo(page); // back to the current one
            return;
        }
        LaadProfiel(i);
    }
    else if (bKlik && (id == IDC_INVOEGEN || id == IDC_TOEVOEGEN))
        VoegProfielIn(page, id == IDC_INVOEGEN ? static_cast<size_t>(g_ctx.iHuidig) : g_ctx.profielen.size());
    else if (bKlik && id == IDC_VERWIJDEREN)
        VerwijderProfiel(page);
}

void Page2Init(HWND page)
{
    // Runs while the page is being created, so DialogInit has to fill g_pagina2 beforehand.
    KRFRMLIB_VulComboUitResTekst(GetDlgItem(page, IDC_TREKDRUK), KRLIB_GetTxtLib(), "STF_TYPE_TREKDRUK",
                                 FALSE, 0);
    HWND ref = GetDlgItem(page, IDC_REF_NIVEAU);
    for (int i = 0; i < 3; ++i)
    {
        const CString t = Regel("PROF_REFERENTIE", i);
        const auto k = SendMessageA(ref, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(t.GetString()));
        // Uses the row returned by CB_ADDSTRING, so the data stays with its text even if the combo
        // sorts its rows.
        SendMessageA(ref, CB_SETITEMDATA, static_cast<WPARAM>(k), REFERENTIE_DATA[i]);
    }
    KRFRMLIB_VulComboUitResTekst(GetDlgItem(page, IDC_ELEMENTTYPE), KRLIB_GetTxtLib(), "ELEM_TYPE", FALSE, 0);
    KRFRMLIB_VulComboUitLijst(page, IDC_STAAL, "220;400;500");
    KRFRMLIB_VulComboUitLijst(page, IDC_DIAMETER, "8;10;12;16;20;25;32;40");
    KRFRMLIB_VulComboUitLijst(page, IDC_BEUGEL, "8;10;12;16;20;25;32;40");
    KRFRMLIB_VulComboUitLijst(page, IDC_AANTAL, "0;4;8;12");
    KRFRMLIB_VulComboUitLijst(page, IDC_PERLAAG, "0;4;6;8;10;12;14;16");
    WriteDlgItems(page, g_pagina2.data());
}

void Page2Command(HWND page, int id, HWND control, UINT code, int*)
{
    if (OnDlgItemCommand(page, id, control, code, g_pagina2.data()) == 1 && code == CBN_SELCHANGE)
    {
        // A choice from a list goes into the profile list at once. Other changes on this page are
        // left to LeesEnBewaar.
        g_ctx.bGewijzigd = TRUE;
        ProfDlg_CommitProfiel(page);
        if (HWND sub = SubVenster())
            WriteDlgItems(sub, g_ctx.subItems.data()); // the reference is on both
    }
}

// The pages fill the tab control's display area.
void PlacePages(HWND tab)
{
    RECT rc{};
    GetClientRect(tab, &rc);
    // TCM_ADJUSTRECT with FALSE turns the whole client area into the part below the tabs. The
    // result is in the tab control's own coordinates, which suits the pages because they are its
    // children.
    SendMessageA(tab, TCM_ADJUSTRECT, FALSE, reinterpret_cast<LPARAM>(&rc));
    for (HWND page : g_ctx.hPagina)
        if (page != nullptr)
            SetWindowPos(page, nullptr, rc.left, rc.top, rc.right - rc.left, rc.bottom - rc.top,
                         SWP_NOACTIVATE | SWP_NOZORDER);
}

void ShowPage(int i)
{
    // DialogNotify returns to this page when the fields do not pass their check.
    g_dlgCtx.iPage = i;
    g_dlgCtx.pItems = i == 0 ? g_pagina1.data() : g_pagina2.data();
    for (int k = 0; k < 2; ++k)
        if (g_ctx.hPagina[k] != nullptr)
            ShowWindow(g_ctx.hPagina[k], k == i ? SW_SHOW : SW_HIDE);
    // The profile may have changed while the page was hidden, so its fields are written again.
    if (i == 1 && g_ctx.hPagina[1] != nullptr)
        WriteDlgItems(g_ctx.hPagina[1], g_pagina2.data());
}

// ---- the dialog ----

void DialogInit(HWND dlg)
{
    g_venster.hDlg = dlg;
    g_dlgCtx = structDlgContext{};
    g_dlgCtx.pPages = g_paginas;
    g_dlgCtx.nPages = 2;
    g_dlgCtx.iPage = -1;
    g_dlgCtx.hTab = GetDlgItem(dlg, IDC_TAB);
    g_dlgCtx.bValid = 1;
    SetWindowLongPtrA(dlg, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(&g_dlgCtx));

    ProfielData& p = g_ctx.huidig;
    ProfielWapening& w = p.wapening;
    g_pagina1 = {Def(DLGVAL_CHARS, DLGITEM_TEXT, nullptr, 0, 0, IDC_NAAM, "", p.szNaam, sizeof p.szNaam),
                 Einde()};
    // Both diameters are stored in metres and shown in millimetres through the factor 1000: 0.012
    // appears as 12.
    g_pagina2 = {
        Def(DLGVAL_INT, DLGITEM_COMBO, nullptr, 0, 0, IDC_TREKDRUK, "Tension/compression", &w.iTrekDruk),
        Def(DLGVAL_INT, DLGITEM_COMBODATA, nullptr, 0, 0, IDC_REF_NIVEAU, "Reference", &p.iReferentie),
        Def(DLGVAL_SHORT, DLGITEM_COMBO, nullptr, 0, 0, IDC_ELEMENTTYPE, "Element type", &p.nElementType),
        Def(DLGVAL_INT, DLGITEM_EDITCOMBO, "%d", 0, 0, IDC_STAAL, "Steel quality", &w.iStaalKwaliteit),
        Def(DLGVAL_DOUBLE, DLGITEM_EDITCOMBO, "%.0f", 0, 0, IDC_DIAMETER, "Bar diameter", &w.dDiameter, 0,
            1000.0),
        Def(DLGVAL_DOUBLE, DLGITEM_EDITCOMBO, "%.0f", 0, 0, IDC_BEUGEL, "Stirrup diameter", &w.dBeugel, 0,
            1000.0),
        Def(DLGVAL_INT, DLGITEM_EDITCOMBO, "%d", 0, 0, IDC_AANTAL, "Number of bars", &w.nAantal),
        Def(DLGVAL_INT, DLGITEM_EDITCOMBO, "%d", 0, 0, IDC_PERLAAG, "Bars per layer", &w.nPerLaag),
        Einde()};

    // the tab control and the pages in its display area
    HWND tab = GetDlgItem(dlg, IDC_TAB);
    for (int i = 0; i < 2; ++i)
    {
        TCITEMA item{};
        item.mask = TCIF_TEXT;
        CString titel = Regel("PROFTDLG_TITLES", i);
        // pszText is not const in the structure, but inserting an item only reads it. titel lives
        // until the message has been handled.
        item.pszText = const_cast<char*>(titel.GetString());
        SendMessageA(tab, TCM_INSERTITEMA, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(&item));
    }
    RECT rcTab{};
    GetWindowRect(tab, &rcTab);
    MapWindowPoints(nullptr, dlg, reinterpret_cast<POINT*>(&rcTab), 2);
    g_paginaVensters[0] = std::make_unique<CMvWin32Dialog>(PROFDLG_PAGINA_PROFIEL, dlg, nullptr, Page1Command,
                                                           nullptr, nullptr);
    g_paginaVensters[1] = std::make_unique<CMvWin32Dialog>(PROFDLG_PAGINA_WAPENING, dlg, Page2Init,
                                                           Page2Command, nullptr, nullptr);
    for (int i = 0; i < 2; ++i)
    {
        CMvWin32Dialog& v = *g_paginaVensters[i];
        v.Create(i == 0 ? PROFDLG_PAGINA_PROFIEL : PROFDLG_PAGINA_WAPENING, CWnd::FromHandle(tab));
        g_ctx.hPagina[i] = v.m_hWnd;
    }
    PlacePages(tab); // the pages are children of the tab control
    SetAppDataProp(g_ctx.hPagina[0], &g_ctx);

    // widths: expanded as the template is; collapsed, the tab control ends just before the library list
    RECT rcVenster{}, rcClient{}, rcLijst{};
    GetWindowRect(dlg, &rcVenster);
    GetClientRect(dlg, &rcClient);
    GetWindowRect(GetDlgItem(g_ctx.hPagina[0], IDC_BIBLIOTHEEK), &rcLijst);
    MapWindowPoints(nullptr, dlg, reinterpret_cast<POINT*>(&rcLijst), 2);
    g_venster.iBreedteUit = rcVenster.right - rcVenster.left;
    g_venster.iTabMarge = rcClient.right - rcTab.right;
    // Example: a window 800 wide, the tab control's right edge at 780 and the list's left edge at
    // 600 give 800 - (780 - 600 - 4) = 624. The tab control then ends at 604.
    g_venster.iBreedteIn = g_venster.iBreedteUit - (rcTab.right - rcLijst.left - 4);
    if (!g_venster.bUitgebreid)
    {
        // The window starts at its expanded width. The state is set to match first, because
        // ProfDlg_SetUitgebreid returns at once when the requested state is already the recorded
        // one.
        g_venster.bUitgebreid = TRUE;
        ProfDlg_SetUitgebreid(FALSE);
    }
    else
        SetDlgItemTextA(dlg, IDC_UITBREIDEN, "<<");

    HWND lijst = GetDlgItem(g_ctx.hPagina[0], IDC_BIBLIOTHEEK);
    MaakElementTabel(g_ctx.hPagina[0]);
    g_lijst = std::make_unique<CProfielLijst>();
    g_lijst->SubclassWindow(lijst);
    // The library signals its end with a null name.
    for (INT i = 0; const char* naam = KRPRF_GetBibliotheekProfiel(i); ++i)
        SendMessageA(lijst, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(naam));

    if (g_ctx.dwOpties & PROFDLG_OPTIE_VAST)
    {
        for (int id : {IDC_INVOEGEN, IDC_TOEVOEGEN, IDC_VERWIJDEREN})
            EnableWindow(GetDlgItem(g_ctx.hPagina[0], id), FALSE);
        EnableWindow(GetDlgItem(dlg, IDC_STDMAT), FALSE);
    }
    EnableWindow(GetDlgItem(dlg, IDC_DXF), FALSE); // no DXF import in this program
    // LaadProfiel does nothing on an empty list, so the dialog puts a profile in first;
    // VerwijderProfiel then keeps at least one.
    if (g_ctx.profielen.empty())
        g_ctx.profielen.push_back(NieuwProfiel());
    ShowPage(0);
    LaadProfiel(g_ctx.iHuidig);
}

void DialogCommand(HWND dlg, int id, HWND, UINT code, int* goOn)
{
    if (id == IDOK)
    {
        // Setting goOn to 0 keeps the dialog open when a field does not pass its check.
        if (!LeesEnBewaar(dlg))
            *goOn = 0;
    }
    else if (id == IDC_UITBREIDEN && code == BN_CLICKED)
        ProfDlg_SetUitgebreid(!g_venster.bUitgebreid);
    else if (id == IDC_STDMAT && code == BN_CLICKED)
        KRFRMLIB_ToonStandaardMaterialen();
    else if (id == IDC_HELP_KNOP && code == BN_CLICKED)
        MvWinHelpMFC(
            KRLIB_FindHelpId(g_ctx.uSubTemplate == PROFDLG_SUB_GESTAPELD ? "ProfDlgGestapeld" : "ProfDlg",
                             nullptr, 0),
            1);
}

LRESULT DialogNotify(HWND dlg, int id, NMHDR* header, int)
{
    if (id == IDC_TAB && header != nullptr && header->code == TCN_SELCHANGE)
    {
        const int nieuw = static_cast<int>(SendDlgItemMessageA(dlg, IDC_TAB, TCM_GETCURSEL, 0, 0));
        // TCN_SELCHANGE arrives after the tab has already switched, so a refusal has to set it
        // back. TCM_SETCURSEL does not send the notification again.
        if (nieuw != g_dlgCtx.iPage && !LeesEnBewaar(dlg))
        {
            SendDlgItemMessageA(dlg, IDC_TAB, TCM_SETCURSEL, static_cast<WPARAM>(g_dlgCtx.iPage), 0);
            return 0;
        }
        ShowPage(nieuw);
    }
    return 0;
}

void DialogDestroy(HWND dlg)
{
    // Cleans up while the windows still exist: first the property and the element table, then the
    // list's subclassing, and the pages last, since the list box is a child of the first page.
    if (g_ctx.hPagina[0] != nullptr)
        RemoveAppDataProp(g_ctx.hPagina[0]);
    if (HWND grid = ElementTabel()->hWnd)
        DestroyWindow(grid);
    SluitElementTabel();
    if (g_lijst && g_lijst->m_hWnd != nullptr)
        g_lijst->UnsubclassWindow();
    g_lijst.reset();
    for (auto& v : g_paginaVensters)
        if (v && IsWindow(v->m_hWnd))
            v->DestroyWindow();
    // Code that tests these handles then skips the destroyed pages.
    g_ctx.hPagina[0] = g_ctx.hPagina[1] = nullptr;
    SetWindowLongPtrA(dlg, GWLP_USERDATA, 0);
    g_venster.hDlg = nullptr;
}

} // namespace

ProfDlgContext* ProfDlg_GetContext()
{
    return &g_ctx;
}

const ProfDlgStandaard& ProfDlg_Standaard(int iVariant)
{
    static const ProfDlgStandaard standaard[2] = {
        {"300;150;100;75;60;50", "10;12;16", "2x12", 500.0, 31.5, 50.0, 0.0325, 8.0, 12.0, 35.0, 30.0, 6.0,
         1001},
        {},
    };
    // Variant 1 is the empty record; any other number gives the first one.
    return standaard[iVariant == 1 ? 1 : 0];
}

ProfDlgVensterStaat& ProfDlg_VensterStaat()
{
    return g_venster;
}

void ProfDlg_SetUitgebreid(BOOL bUitgebreid)
{
    HWND dlg = g_venster.hDlg;
    // The negations reduce both flags to true or false, so that two different nonzero BOOL values
    // count as equal.
    if (dlg == nullptr || !bUitgebreid == !g_venster.bUitgebreid)
        return;
    g_venster.bUitgebreid = bUitgebreid;
    RECT rc{}, rcClient{}, rcTab{};
    GetWindowRect(dlg, &rc);
    GetClientRect(dlg, &rcClient);
    HWND tab = GetDlgItem(dlg, IDC_TAB);
    GetWindowRect(tab, &rcTab);
    MapWindowPoints(nullptr, dlg, reinterpret_cast<POINT*>(&rcTab), 2);
    const int w = bUitgebreid ? g_venster.iBreedteUit : g_venster.iBreedteIn;
    // the tab control keeps its right margin; it shrinks before the dialog and grows after it
    const int iClientRechts = rcClient.right + (w - (rc.right - rc.left));
    // Example: going from 800 to 624 with a client width of 790 moves the client edge to 614; with
    // a margin of 10 the tab control ends at 604.
    const int iTabRechts = iClientRechts - g_venster.iTabMarge;
    auto zetTab = [&](int iRechts)
    {
        SetWindowPos(tab, nullptr, 0, 0, iRechts - rcTab.left, rcTab.bottom - rcTab.top,
                     SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    };
    if (!bUitgebreid)
        zetTab(iTabRechts);
    SetWindowPos(dlg, nullptr, 0, 0, w, rc.bottom - rc.top, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    if (bUitgebreid)
        zetTab(iTabRechts);
    // The pages do not follow the tab control by themselves, so they are placed after it has its
    // final size.
    PlacePages(tab);
    SetDlgItemTextA(dlg, IDC_UITBREIDEN, bUitgebreid ? "<<" : ">>");
    for (int id : {IDC_BIBLIOTHEEK, IDC_BIBLIOTHEEK_TITEL})
        ShowWindow(GetDlgItem(g_ctx.hPagina[0], id), bUitgebreid ? SW_SHOW : SW_HIDE);
}

void ProfDlg_CommitProfiel(HWND)
{
    if (g_ctx.profielen.empty())
        return;
    // Only a stacked section keeps its parts; after a change to another shape they are dropped
    // here.
    if (g_ctx.huidig.nVorm != VORM_GESTAPELD)
        g_ctx.huidig.delen.clear();
    // a free text stays only with a main element of concrete, lightweight concrete or timber
    ProfielData& p = g_ctx.huidig;
    const auto iHoofd = static_cast<size_t>(p.nHoofdElement - 1);
    const SHORT nType =
        iHoofd < g_ctx.elementen.elementen.size() ? g_ctx.elementen.elementen[iHoofd].nType : 0;
    // Without a valid main element nType is 0 and is judged like any other type.
    if (p.szOmschrijving[0] != '\0' && nType != KRPRF_MAT_BETON && nType != KRPRF_MAT_LICHTBETON &&
        nType != KRPRF_MAT_HOUT)
        std::memset(p.szOmschrijving, 0, sizeof p.szOmschrijving);
    const size_t i = static_cast<size_t>(std::max(g_ctx.iHuidig, 0));
    if (g_ctx.profielen.size() <= i)
        g_ctx.profielen.resize(i + 1);
    // The references are followed in the list as a whole, which can change the current entry too.
    // huidig is therefore copied back, or the next commit would overwrite the result with old
    // values.
    g_ctx.profielen[i] = g_ctx.huidig;
    ProfDlg_VolgVerwijzingen(g_ctx.profielen);
    g_ctx.huidig = g_ctx.profielen[i];
}

INT_PTR KRFRMLIB_ToonProfielTypeDlg(HWND parent, std::vector<ProfielData>& profielen,
                                    ProfielElementLijst& elementen, DWORD dwOpties, INT nOptieCode)
{
    // The dialog works on copies. The caller's lists are replaced only after OK; any other way of
    // closing leaves them untouched.
    g_ctx.profielen = profielen;
    g_ctx.elementen = elementen;
    g_ctx.dwOpties = dwOpties;
    g_ctx.nOptieCode = nOptieCode;
    g_ctx.iHuidig = 0;
    g_ctx.bGewijzigd = FALSE;
    CMvWin32Dialog dlg(PROFDLG_IDD, parent, DialogInit, DialogCommand, DialogNotify, DialogDestroy);
    const INT_PTR r = dlg.DoModal();
    if (r == IDOK)
    {
        profielen = g_ctx.profielen;
        elementen = g_ctx.elementen;
    }
    return r;
}
