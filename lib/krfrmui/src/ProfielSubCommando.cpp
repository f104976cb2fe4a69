// The sub-dialog of the profile-type dialog: its fields per template, their commands and checks, and the
// element combos.
#include "profdlg_intern.h"

#include <krfrmlib/combos.h>
#include <krlib/krlib.h>
#include <krlib/texts.h>
#include <krprf/sigmabeam.h>
#include <krutl/contour.h>
#include <mvmfc/MvMsgBox.h>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace profdlg
{
// Sets the reference controls from g_ctx.huidig. The combo has to be filled before its selection
// can be restored and its entries counted. A sub-dialog without IDC_ELEMENT is left as it is.
void SchrijfElementKeuze(HWND sub)
{
    HWND combo = GetDlgItem(sub, IDC_ELEMENT);
    if (combo == nullptr)
        return;
    ProfDlg_VulVerwijzingCombo(combo, g_ctx.profielen, g_ctx.iHuidig);
    ProfDlg_SelecteerElementCombo(sub);
    const bool bAan = g_ctx.huidig.wapening.iWapeningVan > 0;
    CheckDlgButton(sub, IDC_ELEMENT_AAN, bAan ? BST_CHECKED : BST_UNCHECKED);
    EnableWindow(combo, bAan);
    // With a reference set, the check box stays enabled even when the combo is empty, so that the
    // reference can still be switched off. Without one it needs at least one candidate.
    EnableWindow(GetDlgItem(sub, IDC_ELEMENT_AAN), bAan || SendMessageA(combo, CB_GETCOUNT, 0, 0) > 0);
}

bool VerwijzingToegestaan(HWND owner, const ProfielData& nieuw)
{
    // The result of the check is the index into this table, so a new result code needs its own
    // entry here. Entry 0 has no text.
    static const char* const MELDINGEN[] = {nullptr, "PROF_WAPVERWERR", "PROF_WAPVERWERR2",
                                            "PROF_WAPVERWERR3"};
    const INT r = ProfDlg_ControleerVerwijzing(g_ctx.profielen, g_ctx.iHuidig, nieuw);
    if (r == PROFVERW_OK)
        return true;
    ResTekstMessageBox(owner, KRLIB_GetTxtLib(), MELDINGEN[r], MB_OK | MB_ICONSTOP);
    return false;
}

// Returns false, without a message, for a name that is accepted: its type is known, is neither a
// Sigmabeam nor a concrete beam type, and its data can be looked up. Any other name gets one
// message box and returns true, and the caller must then put the old name back.
bool NaamGeweigerd(HWND owner, const char* szNaam)
{
    const WORD nSoort = KRPRF_GetType(szNaam);
    ProfielData waarden;
    if (nSoort != PRF_GEEN && nSoort != PRF_SIGMABEAM && !KRPRF_IsBalkProfiel(nSoort) &&
        KRPRF_GetProfielData(szNaam, &waarden) == 0)
        return false;
    // the library beside the message, unless the user is about to collapse it
    if (HWND dlg = ProfDlg_VensterStaat().hDlg;
        dlg != nullptr && GetFocus() != GetDlgItem(dlg, IDC_UITBREIDEN))
        ProfDlg_SetUitgebreid(TRUE);
    // Starts zeroed, so iFout is 0 unless the lookup fills it. The specific message needs an
    // unknown type, a name recognised as composed, a lookup that returns 0 and an iFout above 0.
    // Anything less gets the general message.
    SamenGesteldProfiel samen{};
    if (nSoort == PRF_SIGMABEAM)
        ResTekstMessageBox(owner, KRLIB_GetTxtLib(), "PROFTDLG_NAAMERR_SIGMABEAM",
                           MB_OK | MB_ICONEXCLAMATION);
    else if (nSoort == PRF_GEEN && KRPRF_IsSamenGesteldProf(szNaam) &&
             !KRPRF_GetSamenGesteldProfielType(szNaam, &samen) && samen.iFout > 0)
    {
        const CString fout = Regel("PROFTDLG_SAMENGEST_ERR", samen.iFout);
        ResTekstMessageBox(owner, KRLIB_GetTxtLib(), "PROFTDLG_NAAMERR2", MB_OK | MB_ICONEXCLAMATION,
                           fout.GetString());
    }
    else
        ResTekstMessageBox(owner, KRLIB_GetTxtLib(), "PROFTDLG_NAAMERR1", MB_OK | MB_ICONEXCLAMATION);
    return true;
}

// Builds the list that ties control ids to fields of g_ctx.huidig. The entries hold addresses
// inside that object, so a profile must be loaded by assigning to it, not by replacing the object.
// Each branch ends its list with Einde(), the end mark for the functions that receive just a
// pointer to the first entry.
void MaakSubItems(UINT uTemplate)
{
    ProfielData& p = g_ctx.huidig;
    auto& v = g_ctx.subItems;
    v.clear();
    // the section values and the notional size that close the concrete and stacked pages
    auto SectieWaarden = [&]
    {
        // The stored values are in metres and the factors turn them into millimetres: a section of
        // 0.3 by 0.5 m has an area of 0.15 m2, shown as 150000, and an Ixx of 0.003125 m4, shown
        // as 3.1250e+09.
        v.insert(v.end(), {Uitkomst(IDC_A, &p.dA, "%.0f", 1e6), Uitkomst(IDC_IXX, &p.dIxx, "%.4e", 1e12),
                           Uitkomst(IDC_ZS, &p.dYc, "%.1f", 1000.0), Uitkomst(IDC_YS, &p.dXc, "%.1f", 1000.0),
                           Def(DLGVAL_INT, DLGITEM_CHECK, nullptr, 0, 0, IDC_EIGEN_H0, "Own h0",
                               &p.bFictieveDikteEigen, 1),
                           Maat(IDC_H0, "Notional size", &p.dFictieveDikte), Einde()});
    };
    if (uTemplate == PROFDLG_SUB_BETON)
    {
        v = {
            Def(DLGVAL_SHORT, DLGITEM_COMBO, nullptr, 0, 0, IDC_VORM, "Shape", &p.nVorm),
            Maat(IDC_B, "Width", &p.dB, 0.001f),
            Maat(IDC_H, "Height", &p.dH, 0.001f),
            Maat(IDC_W1, "Cut-out w1", &p.aSparing[0].w),
            Maat(IDC_H1, "Cut-out h1", &p.aSparing[0].h),
            Maat(IDC_W2, "Cut-out w2", &p.aSparing[1].w),
            Maat(IDC_H2, "Cut-out h2", &p.aSparing[1].h),
            Maat(IDC_DRUKLAAG, "Top layer", &p.dDruklaag),
            Maat(IDC_REKENAS, "Calc. axis", &p.dRekenAs, -100.0f),
            Def(DLGVAL_INT, DLGITEM_CHECK, nullptr, 0, 0, IDC_REKENAS_YS, "Calc. axis on Ys",
                &p.bRekenAsInZwaartepunt, 1),
            Def(DLGVAL_INT, DLGITEM_COMBODATA, nullptr, 0, 0, IDC_REFERENTIE, "Reference", &p.iReferentie),
            Def(DLGVAL_SHORT, DLGITEM_COMBODATA, nullptr, 0, 0, IDC_MATERIAAL, "Material", &p.nHoofdElement),
            Def(DLGVAL_INT, DLGITEM_COMBODATA, nullptr, 0, 0, IDC_DRUKLAAG_MATERIAAL, "Top layer material",
                &p.iDruklaagElement),
            Def(DLGVAL_SHORT, DLGITEM_COMBO, nullptr, 0, 0, IDC_TYPE, "Element type", &p.nElementType),
            Def(DLGVAL_CHARS, DLGITEM_EDIT, nullptr, 0, 0, IDC_OMSCHRIJVING, "Description", p.szOmschrijving,
                sizeof p.szOmschrijving),
        };
        // This adds the end mark as well, so it has to stay the last addition to the list.
        SectieWaarden();
    }
    else if (uTemplate == PROFDLG_SUB_GESTAPELD)
    {
        v = {
            Def(DLGVAL_SHORT, DLGITEM_COMBO, nullptr, 0, 0, IDC_VORM, "Shape", &p.nVorm),
            Maat(IDC_REKENAS, "Calc. axis", &p.dRekenAs, -100.0f),
            Def(DLGVAL_INT, DLGITEM_CHECK, nullptr, 0, 0, IDC_REKENAS_YS, "Calc. axis on Ys",
                &p.bRekenAsInZwaartepunt, 1),
            Def(DLGVAL_INT, DLGITEM_COMBODATA, nullptr, 0, 0, IDC_REFERENTIE, "Reference", &p.iReferentie),
        };
        SectieWaarden();
    }
    else
    {
        // area, second moment and torsion constant are edits, read-only but for a profile described by them
        // (mm2 and mm4 shown; at most 10 m2 and 10 m4)
        auto Waarde = [](int iId, const char* szNaam, double* pVar, double dSchaal)
        { return Def(DLGVAL_DOUBLE, DLGITEM_EDIT, "%.6g", 0.0f, 10.0f, iId, szNaam, pVar, 0, dSchaal); };
        // The top layer is an outcome here, 0.05 m reading as 50.0, while the concrete page has an
        // input field under the same control id. IDC_BIBNAAM writes straight into p.szNaam, so by
        // the time its command is handled the old name survives only in szNaamBijOpenen.
        v = {Def(DLGVAL_CHARS, DLGITEM_EDIT, nullptr, 0, 0, IDC_BIBNAAM, "Name", p.szNaam, sizeof p.szNaam),
             Maat(IDC_H, "Height", &p.dH, 0.001f),
             Uitkomst(IDC_DRUKLAAG, &p.dDruklaag, "%.1f", 1000.0),
             Def(DLGVAL_INT, DLGITEM_COMBODATA, nullptr, 0, 0, IDC_DRUKLAAG_MATERIAAL, "Top layer material",
                 &p.iDruklaagElement),
             Waarde(IDC_A, "Area", &p.dA, 1e6),
             Waarde(IDC_IXX, "Ixx", &p.dIxx, 1e12),
             Waarde(IDC_IT, "It", &p.dIt, 1e12),
             Einde()};
    }
}

// Fills the combos the current template uses. It depends on g_ctx.uSubTemplate, which must be set
// before the sub-dialog is initialised.
void VulSubCombos(HWND sub)
{
    // Mask -1 has all bits set, so every element is listed and the production method 0 plays no
    // part.
    ProfDlg_VulElementCombo(GetDlgItem(sub, IDC_DRUKLAAG_MATERIAAL), g_ctx.elementen, -1, 0,
                            g_ctx.nOptieCode);
    if (g_ctx.uSubTemplate == PROFDLG_SUB_BIBLIOTHEEK)
    {
        // a Sigmabeam's catalogue sections, and its reinforcement plates after "none"
        HWND serie = GetDlgItem(sub, IDC_SIGMA_SERIE), versterking = GetDlgItem(sub, IDC_SIGMA_VERSTERKING);
        SendMessageA(serie, CB_RESETCONTENT, 0, 0);
        // The library ends the series with a null name. KiesSigmabeam uses the position in the
        // combo as the series number, so the entries must keep the library's order.
        for (INT i = 0; const char* naam = KRPRF_XS_Sigmabeam_GetSerieNaam(i); ++i)
            SendMessageA(serie, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(naam));
        SendMessageA(versterking, CB_RESETCONTENT, 0, 0);
        // The dash takes position 0, which moves library plate i to position i + 1. KiesSigmabeam
        // relies on this: its iVersterking is the combo position, with 0 for no plate.
        SendMessageA(versterking, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>("-"));
        for (INT i = 0; const char* naam = KRPRF_XS_Sigmabeam_GetVersterkingNaam(i); ++i)
            SendMessageA(versterking, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(naam));
        return;
    }
    if (g_ctx.uSubTemplate == PROFDLG_SUB_BETON)
        KRFRMLIB_VulComboUitResTekst(GetDlgItem(sub, IDC_TYPE), KRLIB_GetTxtLib(), "ELEM_TYPE", FALSE, 0);
    KRFRMLIB_VulComboUitResTekst(GetDlgItem(sub, IDC_VORM), KRLIB_GetTxtLib(), "PROFTDLG_VORMEN", FALSE, 0);
    // the parametrised shapes and the stacked profile (27), which has a sub-dialog of its own
    HWND vorm = GetDlgItem(sub, IDC_VORM);
    // Entries 0 to 27 stay. Deleting shifts the later ones down, so the index remains 28: with 31
    // texts, three deletions at 28 are enough.
    while (SendMessageA(vorm, CB_GETCOUNT, 0, 0) > 28)
        SendMessageA(vorm, CB_DELETESTRING, 28, 0);
    SendMessageA(GetDlgItem(sub, IDC_REFERENTIE), CB_RESETCONTENT, 0, 0);
    for (int i = 0; i < 3; ++i)
    {
        const CString t = Regel("PROF_REFERENTIE", i);
        const auto k = SendMessageA(GetDlgItem(sub, IDC_REFERENTIE), CB_ADDSTRING, 0,
                                    reinterpret_cast<LPARAM>(t.GetString()));
        // iReferentie is bound as combo data, so the profile stores this value and not the
        // position. It is attached to the index that CB_ADDSTRING returned.
        SendMessageA(GetDlgItem(sub, IDC_REFERENTIE), CB_SETITEMDATA, static_cast<WPARAM>(k),
                     REFERENTIE_DATA[i]);
    }
    ProfDlg_VulElementCombo(GetDlgItem(sub, IDC_MATERIAAL), g_ctx.elementen, -1, 0, g_ctx.nOptieCode);
}

void SubInit(HWND sub)
{
    // The combos come first, because a selection can only be written to entries that exist. The
    // parts table comes last and is made for the stacked page alone.
    VulSubCombos(sub);
    WriteDlgItems(sub, g_ctx.subItems.data());
    if (g_ctx.uSubTemplate == PROFDLG_SUB_GESTAPELD)
        MaakDelenTabel(sub);
}

UINT SubTemplate(const ProfielData& p)
{
    // The concrete test goes first: nVorm is looked at for concrete sections only, and any other
    // profile gets the library page.
    if (!IsBeton(p))
        return PROFDLG_SUB_BIBLIOTHEEK;
    return p.nVorm == VORM_GESTAPELD ? PROFDLG_SUB_GESTAPELD : PROFDLG_SUB_BETON;
}

// One part as the section is: the stacked profile a parametrised one becomes.
void MaakDelen(ProfielData& p)
{
    // Parts that already exist are kept, so changing to another shape and back does not lose a
    // stacked profile.
    if (!p.delen.empty())
        return;
    // Parts are in millimetres and the profile in metres. Each size is at least 1 mm, so an empty
    // section still gives a part with some extent.
    const double b = std::max(p.dB, 0.001) * 1000.0, h = std::max(p.dH, 0.001) * 1000.0;
    // A section of 0.3 by 0.5 m becomes one part {0, 500, 300, 300, ...}. Element numbers count
    // from 1, so a main element of 0 becomes 1.
    p.delen.push_back(GestapeldDeel{0, h, b, b, 0, std::max<INT>(p.nHoofdElement, 1), 0, 0});
}

// The profile looked up again by its name: type, direction, production method, dimensions and values.
void HerLees(ProfielData& p)
{
    char naam[sizeof p.szNaam];
    // The lookup writes into the record that holds the name, so it is given a copy that cannot
    // change while it is being read.
    std::memcpy(naam, p.szNaam, sizeof naam);
    KRPRF_GetProfielData(naam, &p);
}

// Writes a direction into the profile's name and reads the profile again; its factor rounded.
void ZetRichting(ProfielData& p, INT iRichting)
{
    // The name is the source of the direction: it is changed first and the other data follow from
    // reading it again. The factor is rounded last, since HerLees fills the record anew.
    KRPRF_ZetProfielRichtingInProfielnaam(p.szNaam, iRichting, sizeof p.szNaam);
    HerLees(p);
    p.dFactor = ProfDlg_RondWaardeAf(&p);
}

// A Sigmabeam named from the section and reinforcement plate chosen in the combos; FALSE when the
// combination names none.
bool KiesSigmabeam(HWND sub, ProfielData& p)
{
    XS_Sigmabeam d{};
    INT iFout = 0;
    // Starts from the data of the present name, so whatever the two combos do not set is carried
    // over into the new name.
    KRPRF_XS_Sigmabeam_GetData(p.szNaam, &d, &iFout);
    d.iSerie = static_cast<INT>(SendDlgItemMessageA(sub, IDC_SIGMA_SERIE, CB_GETCURSEL, 0, 0));
    // CB_GETCURSEL gives -1 when nothing is selected; that counts as position 0, no plate.
    d.iVersterking = std::max<INT>(
        0, static_cast<INT>(SendDlgItemMessageA(sub, IDC_SIGMA_VERSTERKING, CB_GETCURSEL, 0, 0)));
    // A plate the chosen section does not offer falls back to none: with 2 available, a choice of
    // 3 becomes 0.
    if (KRPRF_XS_Sigmabeam_AantallenVersterkingenUitParameters(&d) < d.iVersterking)
        d.iVersterking = 0;
    char naam[128]{};
    // Until here p is only read, so a combination without a name leaves the profile as it was.
    if (!KRPRF_MakeProfNameSigmabeam(naam, sizeof naam, &d))
        return false;
    // The profile keeps the part of the name before the first dollar sign.
    if (char* dollar = std::strchr(naam, '$'))
        *dollar = '\0';
    // At most 47 characters of the name are taken over.
    std::snprintf(p.szNaam, sizeof p.szNaam, "%.47s", naam);
    HerLees(p);
    return true;
}

// A top layer as high as the section, or a calculation axis outside it, is set right and reported.
void ControleerMaten(HWND sub, int id)
{
    ProfielData& p = g_ctx.huidig;
    // Acts on the field that was just left, not on both. A top layer equal to the height is
    // refused too, since it would leave nothing of the section below it.
    if (id == IDC_DRUKLAAG && p.dDruklaag >= p.dH)
    {
        p.dDruklaag = 0;
        AppMessageBox(sub, Regel("PROFTDLG_ALG_DIV", 1), nullptr, MB_OK | MB_ICONEXCLAMATION);
    }
    // The axis may lie up to half the height to either side of the middle, with 0.01 mm of
    // tolerance for rounding. With a height of 0.5 m, -0.3 becomes -0.25, because copysign keeps
    // the side.
    if (id == IDC_REKENAS && std::fabs(p.dRekenAs) > p.dH / 2 + 1e-5)
    {
        p.dRekenAs = std::copysign(p.dH / 2, p.dRekenAs);
        ResTekstMessageBox(sub, KRLIB_GetTxtLib(), "PROF_EXCERR1", MB_OK | MB_ICONEXCLAMATION,
                           g_ctx.iHuidig + 1);
    }
}
} // namespace profdlg

using namespace profdlg;

// Shows the sub-dialog for a template under the controls of the page. The order matters: the old
// window goes while its item list still exists, then the new list is made, then the window that
// uses it.
void ProfDlg_MaakSubDlg(HWND page, UINT templateId)
{
    // The same template in a live window is kept as it is. Nothing is rewritten here, so
    // refreshing its fields is up to the caller.
    if (g_ctx.pSubDlg != nullptr && g_ctx.uSubTemplate == templateId && IsWindow(g_ctx.pSubDlg->m_hWnd))
        return;
    if (g_ctx.pSubDlg != nullptr && IsWindow(g_ctx.pSubDlg->m_hWnd))
    {
        // the profile it showed is committed; its fields are not read into the next one
        structDlgContext* ctx = GetDialogContext(page);
        // The earlier flag is remembered and put back, so a caller that was already ignoring
        // changes does not lose that state halfway.
        const int bNegeer = ctx != nullptr ? ctx->bIgnoreChanges : 0;
        SetDlgIgnoreChanges(page, TRUE);
        // From here until the new dialog is stored, g_ctx.pSubDlg points to an object that no
        // longer exists and must not be used.
        g_ctx.pSubDlg->DestroyWindow(); // deletes itself
        SetDlgIgnoreChanges(page, bNegeer);
    }
    MaakSubItems(templateId);
    auto* sub = new CProfielenSubDlg(templateId, page, SubInit, ProfDlg_OnSubDlgCommand, nullptr,
                                     ProfDlg_OnSubDlgDestroy);
    // Both are set before Create, because SubInit reads uSubTemplate to choose the combos and to
    // decide on the parts table.
    g_ctx.pSubDlg = sub;
    g_ctx.uSubTemplate = templateId;
    // On failure the context goes back to having no sub-dialog, so the next call starts afresh and
    // does not take this template as already shown.
    if (!sub->Create(templateId, CWnd::FromHandle(page)))
    {
        g_ctx.pSubDlg = nullptr;
        g_ctx.uSubTemplate = 0;
        delete sub;
        return;
    }
    // below the page's own controls
    RECT rc{};
    GetWindowRect(GetDlgItem(page, IDC_INVOEGEN), &rc);
    // The rectangle is in screen coordinates and the child is placed in those of the page, hence
    // the conversion. The dialog then starts 4 pixels below the button.
    MapWindowPoints(nullptr, page, reinterpret_cast<POINT*>(&rc), 2);
    SetWindowPos(sub->m_hWnd, nullptr, 0, rc.bottom + 4, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    ShowWindow(sub->m_hWnd, SW_SHOW);
}

void ProfDlg_OnSubDlgDestroy(HWND dialog)
{
    // the grid goes before the rows it shows
    if (HWND grid = DelenTabel()->hWnd)
        DestroyWindow(grid);
    // Clears the handles and frees the rows, so later refreshes see that there is no table.
    SluitDelenTabel();
    structDlgContext* ctx = GetDialogContext(dialog);
    // Values still in the fields are stored when the dialog goes, unless changes are being ignored
    // or there is no item list to read them with.
    if (ctx != nullptr && !ctx->bIgnoreChanges && !g_ctx.subItems.empty())
    {
        ReadDlgItems(dialog, g_ctx.subItems.data());
        ProfDlg_CommitProfiel(dialog);
    }
}

// Handles a command in three stages. Parts and reference commands are dealt with first, as they
// have no entry in subItems. OnDlgItemCommand then transfers the field to g_ctx.huidig, and the
// chain below corrects or completes the profile. Branches that do not return share the
// recalculation, commit and refresh at the end.
void ProfDlg_OnSubDlgCommand(HWND sub, int id, HWND control, UINT code, int*)
{
    // Nothing is handled while bBezig is set or before there is an item list.
    if (g_ctx.bBezig || g_ctx.subItems.empty())
        return;
    const bool bKeuze = code == CBN_SELCHANGE;
    const bool bKlik = code == BN_CLICKED;
    // These are posted commands, without a control. The null handle tells them from button clicks,
    // since BN_CLICKED is 0 as well.
    if (g_ctx.uSubTemplate == PROFDLG_SUB_GESTAPELD && code == 0 && control == nullptr &&
        (id == IDC_DELEN_GEWIJZIGD || id == IDC_TABEL_INVOEGEN || id == IDC_TABEL_VERWIJDEREN))
    {
        DelenCommando(id);
        return;
    }
    if ((id == IDC_ELEMENT_AAN && bKlik) || (id == IDC_ELEMENT && bKeuze))
    {
        // The refresh also follows when the choice was refused or changed nothing, so the controls
        // are set again from the stored reference.
        ProfDlg_LeesElementKeuze(sub);
        g_ctx.bGewijzigd = TRUE;
        ProfDlg_CommitProfiel(sub);
        Ververs();
        return;
    }
    // Past this point p already holds the new value, so a branch that rejects it has to restore
    // the old one itself.
    if (OnDlgItemCommand(sub, id, control, code, g_ctx.subItems.data()) != 1)
        return;
    ProfielData& p = g_ctx.huidig;
    const bool bVerlaten = code == EN_KILLFOCUS;
    if (id == IDC_VORM && bKeuze && !VerwijzingToegestaan(sub, p))
    {
        // The list still has the last committed shape, as the new one has not been committed yet.
        p.nVorm = g_ctx.profielen[static_cast<size_t>(g_ctx.iHuidig)].nVorm;
        Ververs();
        return;
    }
    if (id == IDC_VORM && bKeuze && SubTemplate(p) != g_ctx.uSubTemplate)
    {
        // the other sub-dialog replaces this one once its command is done
        if (p.nVorm == VORM_GESTAPELD)
            MaakDelen(p);
        g_ctx.bGewijzigd = TRUE;
        // The commit has to come before the switch: MaakSubDlg destroys this window without
        // reading its fields.
        ProfDlg_CommitProfiel(sub);
        PostMessageA(g_ctx.hPagina[0], WM_COMMAND, MAKELONG(IDC_VORM_WISSEL, 0), 0);
        return;
    }
    if ((id == IDC_B || id == IDC_H) && bVerlaten && IsBeton(p))
    {
        // Back at the sizes the profile was opened with, it gets its original name again. Other
        // sizes make a new one: 0.3 by 0.5 m gives "B*H 300.0*500.0".
        if (std::fabs(p.dB - g_ctx.dBBijOpenen) < 1e-9 && std::fabs(p.dH - g_ctx.dHBijOpenen) < 1e-9)
            std::memcpy(p.szNaam, g_ctx.szNaamBijOpenen, sizeof p.szNaam);
        else
            std::snprintf(p.szNaam, sizeof p.szNaam, "B*H %.1lf*%.1lf", p.dB * 1000.0, p.dH * 1000.0);
    }
    else if (id == IDC_H && bVerlaten && IsPlaat(p) && p.dH < p.dElementHoogte)
    {
        // The total cannot be less than the element itself. At that minimum nothing is left for a
        // top layer, so it becomes 0.
        p.dH = p.dElementHoogte;
        p.dDruklaag = 0;
        ResTekstMessageBox(sub, KRLIB_GetTxtLib(), "PROFTDLG_H_ERR1", MB_OK | MB_ICONEXCLAMATION);
    }
    else if ((id == IDC_DRUKLAAG || id == IDC_REKENAS) && bVerlaten)
        ControleerMaten(sub, id);
    else if ((id == IDC_A || id == IDC_IXX || id == IDC_IT) && bVerlaten)
    {
        // the user's values of a profile described by them; a user second moment leaves the other axis's
        // unknown (the section moduli follow below)
        if (!HeeftEigenWaarden(p) || SendMessageA(control, EM_GETMODIFY, 0, 0) == 0)
            return;
        if (id == IDC_IXX)
            p.dIyy = 0;
    }
    else if (id == IDC_BIBNAAM && bVerlaten)
    {
        // a sheet pile's or roof sheet's name is not edited (its edit is read-only); a refused name, or one
        // that a reference does not allow, goes back to the name the profile had
        ProfielData nieuw = p;
        // A trial copy gets the new type, so the reference can be checked while p still has the
        // old one.
        nieuw.nSoort = KRPRF_GetType(p.szNaam);
        // The order decides on the message: a fixed name is put back silently, a refused name has
        // had its message from NaamGeweigerd, and the reference check runs only for a name that
        // passed.
        if (NaamVast(p) || NaamGeweigerd(sub, p.szNaam) || !VerwijzingToegestaan(sub, nieuw))
        {
            std::memcpy(p.szNaam, g_ctx.szNaamBijOpenen, sizeof p.szNaam);
            Ververs();
            return;
        }
        p.nSoort = nieuw.nSoort;
        INT iGewalst = 0, iMethode = 0;
        // Production method and direction belong to the old name until they are derived again from
        // the new one.
        KRPRF_GetDefaultProdMethode(p.szNaam, &iGewalst, &iMethode);
        p.nProdMethode = static_cast<SHORT>(iMethode);
        p.nRichting = static_cast<SHORT>(KRPRF_BepaalProfielRichtingUitProfielnaam(p.szNaam));
        // Commits and reloads the profile by its index, then returns, so the shared ending is
        // skipped for a new name.
        ProfDlg_CommitProfiel(sub);
        LaadProfiel(g_ctx.iHuidig);
        return;
    }
    else if (id >= IDC_RICHTING0 && id <= IDC_RICHTING3 && bKlik)
    {
        // a direction other than the one the profile has (0 only from another)
        const INT iRichting = id - IDC_RICHTING0;
        // Clicking the direction the profile already has must not rewrite the name or mark the
        // dialog as changed.
        if (iRichting == ProfDlg_IsLiggend(&p))
            return;
        ZetRichting(p, iRichting);
    }
    else if ((id == IDC_LIGGEND || id == IDC_STAAND) && bKlik)
    {
        const INT iLigt = ProfDlg_IsLiggend(&p);
        const INT iNaam = KRPRF_BepaalProfielRichtingUitProfielnaam(p.szNaam);
        // Odd directions are lying, even ones standing. From 0, "lying" sets 1. From 3, with 3 in
        // the name as well, "standing" sets 0. If the name itself has an even direction,
        // "standing" changes nothing.
        if (id == IDC_LIGGEND && iLigt % 2 == 0)
            ZetRichting(p, 1);
        else if (id == IDC_STAAND && iLigt % 2 == 1 && iNaam % 2 == 1)
            ZetRichting(p, 0);
    }
    else if ((id == IDC_SIGMA_SERIE || id == IDC_SIGMA_VERSTERKING) && bKeuze)
    {
        // Without a valid name nothing is marked as changed or committed.
        if (!KiesSigmabeam(sub, p))
            return;
    }
    else if (id == IDC_REKENAS_YS && bKlik)
    {
        // the axis follows the centroid from now on (the values below place it)
    }
    else if (id == IDC_EIGEN_H0 && bKlik)
    {
        // without its own value the profile takes the section's again
    }
    else if ((id == IDC_WARM || id == IDC_KOUD) && bKlik)
    {
        // a round tube's or box's name carries its production method: 1 hot rolled, 2 cold formed
        const SHORT nCode = id == IDC_WARM ? 1 : 2;
        if (!KRPRF_WijzigBuisKokerNaam_WarmOfKoud(p.szNaam, nCode, sizeof p.szNaam))
            return;
        // The dimensions and values are read again because they belong to the changed name.
        HerLees(p);
    }
    else if (!(bVerlaten || bKeuze))
        return;
    // Reached by accepted clicks, fields that were left and combo choices. The values are computed
    // before the commit, so the list receives the section together with its derived values.
    g_ctx.bGewijzigd = TRUE;
    BepaalWaarden(p);
    ProfDlg_CommitProfiel(sub);
    Ververs();
    ZetElementOmschrijving();
}

// Lists the elements whose type bit is in iMasker. Text and item data carry the 1-based number
// from the full list, so numbers may skip: if only the third element fits, the combo shows "3:"
// and its data is 3.
void ProfDlg_VulElementCombo(HWND combo, const ProfielElementLijst& elementen, INT iMasker, INT nMethode,
                             INT nOptieCode)
{
    SendMessageA(combo, CB_RESETCONTENT, 0, 0);
    const auto masker = static_cast<DWORD>(iMasker);
    for (size_t i = 0; i < elementen.elementen.size(); ++i)
    {
        const ProfielElement& el = elementen.elementen[i];
        // The mask keeps the shift below 32, the width of the DWORD.
        DWORD bits = 1u << (static_cast<unsigned>(el.nType) & 31u);
        if (nOptieCode == 6 && iMasker != -1)
        {
            // steels also count where concrete (bit 2) is asked; those with a production method must
            // have the given one
            const bool bStaal = el.nType == 1 || el.nType == 5 || el.nType == 6 || el.nType == 13;
            if (bStaal)
                bits |= 1u << 2;
            // Type 13 counts as steel above but is exempt from the comparison of production
            // methods.
            if (bStaal && el.nType != 13 && el.nProdMethode != nMethode)
                continue;
        }
        if ((masker & bits) == 0)
            continue;
        char tekst[31];
        // The buffer cuts the text, number included, at 30 characters.
        std::snprintf(tekst, sizeof tekst, "%d:%s", static_cast<int>(i + 1), ProfDlg_ElementNaam(el).c_str());
        const auto k = SendMessageA(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(tekst));
        SendMessageA(combo, CB_SETITEMDATA, static_cast<WPARAM>(k), static_cast<LPARAM>(i + 1));
    }
}

std::string ProfDlg_ElementNaam(const ProfielElement& element)
{
    // The name may fill its array without a terminator, so its length is bounded by the array
    // size.
    return std::string(element.szNaam, strnlen(element.szNaam, sizeof element.szNaam));
}

// Returns one bit per material kind that suits the profile, or -1, which lets all elements
// through, when no particular kind is needed.
INT ProfDlg_ElementMasker(const ProfielData& profiel)
{
    const INT nNodig = KRFRMLIB_BenodigdeMateriaalSoort(&profiel);
    if (nNodig < 0)
        return -1;
    // integrated steel is steel in the element list
    DWORD m = 1u << (nNodig == KRPRF_MAT_GEINTEGREERD ? KRPRF_MAT_STAAL : nNodig);
    if (KRPRF_IsBalkProfiel(profiel.nSoort)) // concrete sections also take steel, timber and lightweight
        m |= (1u << KRPRF_MAT_STAAL) | (1u << KRPRF_MAT_HOUT) | (1u << KRPRF_MAT_LICHTBETON);
    return static_cast<INT>(m);
}

void ProfDlg_VulElementComboVoorProfiel(HWND combo, const ProfielData& profiel,
                                        const ProfielElementLijst& elementen, INT nOptieCode)
{
    // The production method comes from the name and not from nProdMethode. The combo uses it for
    // option code 6 only.
    INT iGewalst = 0, iMethode = 0;
    KRPRF_GetDefaultProdMethode(profiel.szNaam, &iGewalst, &iMethode);
    ProfDlg_VulElementCombo(combo, elementen, ProfDlg_ElementMasker(profiel), iMethode, nOptieCode);
}

void ProfDlg_VulVerwijzingCombo(HWND combo, const std::vector<ProfielData>& lijst, int i)
{
    SendMessageA(combo, CB_RESETCONTENT, 0, 0);
    for (size_t k = 0; k < lijst.size(); ++k)
    {
        // The reference in use stays in the list even if it would not be allowed now, otherwise it
        // could not be shown as selected. The bounds on i are tested before lijst is indexed with
        // it.
        if (!ProfDlg_KanVerwijzenNaar(lijst, i, static_cast<int>(k)) &&
            (i < 0 || static_cast<size_t>(i) >= lijst.size() ||
             lijst[static_cast<size_t>(i)].wapening.iWapeningVan != static_cast<INT>(k + 1)))
            continue;
        char tekst[80];
        std::snprintf(tekst, sizeof tekst, "%d:%.47s", static_cast<int>(k + 1), lijst[k].szNaam);
        tekst[30] = '\0'; // at most 30 characters
        const auto n = SendMessageA(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(tekst));
        SendMessageA(combo, CB_SETITEMDATA, static_cast<WPARAM>(n), static_cast<LPARAM>(k + 1));
    }
}

// Selects the entry whose data equals the current reference and returns its position. Without a
// match, -1 clears the selection.
int ProfDlg_SelecteerElementCombo(HWND window)
{
    HWND combo = GetDlgItem(window, IDC_ELEMENT);
    const int n = static_cast<int>(SendMessageA(combo, CB_GETCOUNT, 0, 0));
    int gekozen = -1;
    for (int k = 0; k < n; ++k)
        if (SendMessageA(combo, CB_GETITEMDATA, static_cast<WPARAM>(k), 0) ==
            g_ctx.huidig.wapening.iWapeningVan)
            gekozen = k;
    SendMessageA(combo, CB_SETCURSEL, static_cast<WPARAM>(gekozen), 0);
    return gekozen;
}

int ProfDlg_LeesElementKeuze(HWND window)
{
    // The choice is tried on a copy, with 0 for no reference when the box is off. g_ctx.huidig
    // changes only after the check has accepted it.
    ProfielData nieuw = g_ctx.huidig;
    nieuw.wapening.iWapeningVan = 0;
    HWND combo = GetDlgItem(window, IDC_ELEMENT);
    if (IsDlgButtonChecked(window, IDC_ELEMENT_AAN) == BST_CHECKED)
    {
        int k = static_cast<int>(SendMessageA(combo, CB_GETCURSEL, 0, 0));
        if (k < 0 && SendMessageA(combo, CB_GETCOUNT, 0, 0) > 0)
            k = 0; // just switched on: the first that may be taken
        if (k >= 0)
            nieuw.wapening.iWapeningVan = static_cast<INT>(SendMessageA(combo, CB_GETITEMDATA, k, 0));
    }
    if (nieuw.wapening.iWapeningVan != g_ctx.huidig.wapening.iWapeningVan &&
        VerwijzingToegestaan(window, nieuw))
        g_ctx.huidig.wapening.iWapeningVan = nieuw.wapening.iWapeningVan;
    // The result is the index of the current profile, not the chosen reference.
    return g_ctx.iHuidig;
}
