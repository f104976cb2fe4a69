// The reinforcement page's window: its controls, the beam and slab forms, and the change reporting of
// every control through one table.
#include <vlbdoc/Wapening.h>

#include <krgrf/windows.h>

#include "PageControls.h"
#include "Record.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <krbet/bars.h>
#include <krfrmlib/profielelement.h>
#include <krfrmlib/utilbet.h>
#include <krlib/krlib.h>
#include <mvmfc/MvMsgBox.h>
#include <mvmfc/MvRct.h>
#include <vlbdoc/VelbarnDoc.h>
#include <vlbdoc/YieldStrength.h>

using namespace vlbdoc;

namespace
{
enum : int
{
    IDC_STAALSOORT = 1022,
    IDC_DETAILLERING = 1023,
    IDC_DIAMETERS_BOVEN = 1024,
    IDC_DIAMETERS_ONDER = 1025,
    IDC_SPIN_BOVEN = 1026,
    IDC_SPIN_ONDER = 1027,
    IDC_TUSSENRUIMTE_BOVEN = 1028,
    IDC_TUSSENRUIMTE_ONDER = 1029,
    IDC_2ELAAG_BOVEN = 1030,
    IDC_2ELAAG_ONDER = 1031,
    IDC_AFSTAND_BOVEN = 1032,
    IDC_AFSTAND_ONDER = 1033,
    IDC_HOH_BOVEN = 1034,
    IDC_HOH_ONDER = 1035,
    IDC_BEUGELDIAMETER = 1036,
    IDC_POSITIE_GEBRUIKER = 1037,
    IDC_STAALSOORT_BEUGEL = 1038,
    IDC_BEUGELAFSTANDEN = 1039,
    IDC_STORTSLEUF = 1040,
    IDC_KORREL = 1041,
    IDC_HEFBOOMSARM = 1042,
    IDC_SNEDEN = 1043,
    IDC_LABEL_HOH = 1076,
    IDC_LABEL_AFSTAND = 1077,
    IDC_LABEL_2ELAAG = 1082,
    IDC_GROEP_BEUGELS = 1095,
    IDC_LABEL_BEUGELDIAMETER = 1096,
    IDC_MM_AFSTAND_BOVEN = 1099,
    IDC_MM_AFSTAND_ONDER = 1100,
    IDC_MM_HOH_BOVEN = 1101,
    IDC_MM_HOH_ONDER = 1102,
    IDC_LANGSWAPENING = 1117,
    IDC_POSITIE = 1118,
    IDC_ONTWERP = 1145,
    IDC_CONTROLE = 1146,
    IDC_VARIATIE_BOVEN = 1182,
    IDC_VARIATIE_ONDER = 1183,
    IDC_THETA = 32790,
    IDC_THETA_EENHEID = 32793,
    IDC_THETA_LABEL = 32794,
    IDC_THETA_SYMBOOL = 32795,
};

using W = WapeningWijziging;

// Every control of the page with how its change is reported.
const WapeningWijziging kWijzigingen[] = {
    {IDC_STAALSOORT, W::Keuze, W::Nooit, false, false},
    {IDC_DETAILLERING, W::Klik, W::BijWijziging, false, false},
    {IDC_DIAMETERS_BOVEN, W::FocusWeg, W::BijWijziging, true, true},
    {IDC_DIAMETERS_ONDER, W::FocusWeg, W::BijWijziging, true, true},
    {IDC_SPIN_BOVEN, W::Spin, W::BijWijziging, false, false},
    {IDC_SPIN_ONDER, W::Spin, W::BijWijziging, false, false},
    {IDC_TUSSENRUIMTE_BOVEN, W::FocusWeg, W::BijWijziging, false, false},
    {IDC_TUSSENRUIMTE_ONDER, W::FocusWeg, W::BijWijziging, false, false},
    {IDC_2ELAAG_BOVEN, W::Klik, W::BijWijziging, false, false},
    {IDC_2ELAAG_ONDER, W::Klik, W::BijWijziging, false, false},
    {IDC_AFSTAND_BOVEN, W::FocusWeg, W::BijWijziging, false, false},
    {IDC_AFSTAND_ONDER, W::FocusWeg, W::BijWijziging, false, false},
    {IDC_HOH_BOVEN, W::FocusWeg, W::BijWijziging, false, false},
    {IDC_HOH_ONDER, W::FocusWeg, W::BijWijziging, false, false},
    {IDC_BEUGELDIAMETER, W::FocusWeg, W::Nooit, true, true},
    {IDC_POSITIE_GEBRUIKER, W::Klik, W::Nooit, false, true},
    {IDC_STAALSOORT_BEUGEL, W::FocusWeg, W::Nooit, false, false},
    {IDC_BEUGELAFSTANDEN, W::FocusWeg, W::Nooit, false, false},
    {IDC_STORTSLEUF, W::FocusWeg, W::Nooit, false, false},
    {IDC_KORREL, W::FocusWeg, W::Nooit, true, false},
    {IDC_HEFBOOMSARM, W::Keuze, W::Nooit, false, false},
    {IDC_SNEDEN, W::FocusWeg, W::Nooit, false, false},
    {IDC_LANGSWAPENING, W::FocusWeg, W::Nooit, false, false},
    {IDC_POSITIE, W::FocusWeg, W::Nooit, false, false},
    {IDC_ONTWERP, W::Klik, W::Nooit, false, false},
    {IDC_CONTROLE, W::Klik, W::Nooit, false, false},
    {IDC_VARIATIE_BOVEN, W::FocusWeg, W::BijWijziging, false, false},
    {IDC_VARIATIE_ONDER, W::FocusWeg, W::BijWijziging, false, false},
    {IDC_THETA, W::FocusWeg, W::Nooit, false, false},
};

// The controls a beam shows and a slab hides.
const int kAlleenBalk[] = {1097,
                           IDC_STAALSOORT_BEUGEL,
                           1098,
                           IDC_BEUGELAFSTANDEN,
                           1103,
                           IDC_THETA_LABEL,
                           IDC_THETA,
                           IDC_THETA_EENHEID,
                           IDC_THETA_SYMBOOL};
// The rows below the stirrups' steel and spacings, which a slab hides: they close up in a slab.
const int kOnderBeugels[] = {1119, 1117, 1106, 1120, 1118, 1107, IDC_POSITIE_GEBRUIKER};
// The template's distance of those rows from the stirrups' steel (dialog units): two rows.
const int kTweeRijen = 32;
// The controls a slab enables and a beam disables: its spacing lists.
const int kAlleenPlaat[] = {IDC_HOH_BOVEN, IDC_MM_HOH_BOVEN, IDC_HOH_ONDER, IDC_MM_HOH_ONDER, IDC_LABEL_HOH};

const double kThetaMax = 45.0;

// The ranges of a face's fields.
struct Velden
{
    InvoerVeld diameters, tussenruimte, afstand, hoh;
};
const Velden kVelden[2] = {{InvoerVeld::DiametersBoven, InvoerVeld::TussenruimteBoven,
                            InvoerVeld::AfstandTussenLagenBoven, InvoerVeld::HohAfstandenBoven},
                           {InvoerVeld::DiametersOnder, InvoerVeld::TussenruimteOnder,
                            InvoerVeld::AfstandTussenLagenOnder, InvoerVeld::HohAfstandenOnder}};

int Face(UINT id, UINT boven)
{
    return id == boven ? 0 : 1;
}
} // namespace

bool CWapening::Balk() const
{
    return m_pDoc == nullptr || m_pDoc->geometrie.elementType == 0;
}

BEGIN_MESSAGE_MAP(CWapening, CMvPropertyViewPage)
ON_CBN_SELCHANGE(IDC_STAALSOORT, &CWapening::OnStaalSoort)
ON_BN_CLICKED(IDC_DETAILLERING, &CWapening::OnDetailleringsEisen)
ON_CONTROL_RANGE(EN_KILLFOCUS, IDC_DIAMETERS_BOVEN, IDC_DIAMETERS_ONDER, &CWapening::OnDiametersKillFocus)
ON_NOTIFY_RANGE(UDN_DELTAPOS, IDC_SPIN_BOVEN, IDC_SPIN_ONDER, &CWapening::OnSpinVariatie)
ON_CONTROL_RANGE(EN_KILLFOCUS, IDC_VARIATIE_BOVEN, IDC_VARIATIE_ONDER, &CWapening::OnVariatieKillFocus)
ON_CONTROL_RANGE(BN_CLICKED, IDC_2ELAAG_BOVEN, IDC_2ELAAG_ONDER, &CWapening::OnTweedeLaag)
ON_CONTROL_RANGE(EN_KILLFOCUS, IDC_TUSSENRUIMTE_BOVEN, IDC_TUSSENRUIMTE_ONDER, &CWapening::OnFloatKillFocus)
ON_CONTROL_RANGE(EN_KILLFOCUS, IDC_AFSTAND_BOVEN, IDC_AFSTAND_ONDER, &CWapening::OnFloatKillFocus)
ON_CONTROL_RANGE(EN_KILLFOCUS, IDC_BEUGELDIAMETER, IDC_BEUGELDIAMETER, &CWapening::OnFloatKillFocus)
ON_CONTROL_RANGE(EN_KILLFOCUS, IDC_STORTSLEUF, IDC_KORREL, &CWapening::OnFloatKillFocus)
ON_CONTROL_RANGE(EN_KILLFOCUS, IDC_SNEDEN, IDC_SNEDEN, &CWapening::OnFloatKillFocus)
ON_CONTROL_RANGE(EN_KILLFOCUS, IDC_POSITIE, IDC_POSITIE, &CWapening::OnFloatKillFocus)
ON_CONTROL_RANGE(EN_KILLFOCUS, IDC_THETA, IDC_THETA, &CWapening::OnFloatKillFocus)
ON_CONTROL_RANGE(EN_KILLFOCUS, IDC_HOH_BOVEN, IDC_HOH_ONDER, &CWapening::OnTekstKillFocus)
ON_CONTROL_RANGE(EN_KILLFOCUS, IDC_BEUGELAFSTANDEN, IDC_BEUGELAFSTANDEN, &CWapening::OnTekstKillFocus)
ON_BN_CLICKED(IDC_POSITIE_GEBRUIKER, &CWapening::OnPositieDoorGebruiker)
ON_CBN_KILLFOCUS(IDC_STAALSOORT_BEUGEL, &CWapening::OnStaalSoortBeugel)
ON_CBN_SELCHANGE(IDC_HEFBOOMSARM, &CWapening::OnHefboomsArm)
ON_CONTROL_RANGE(BN_CLICKED, IDC_ONTWERP, IDC_CONTROLE, &CWapening::OnSnedeBerekening)
ON_EN_KILLFOCUS(IDC_LANGSWAPENING, &CWapening::OnLangswapening)
ON_WM_SHOWWINDOW()
END_MESSAGE_MAP()

std::span<const WapeningWijziging> CWapening::Wijzigingen()
{
    return kWijzigingen;
}

void CWapening::Meld(UINT id, bool gewijzigd)
{
    if (m_pDoc == nullptr)
        return;
    const auto rij = std::find_if(std::begin(kWijzigingen), std::end(kWijzigingen),
                                  [id](const WapeningWijziging& w) { return w.id == id; });
    if (rij == std::end(kWijzigingen))
        return;
    if (gewijzigd)
        m_pDoc->MarkeerInvoerGewijzigd();
    if (rij->herbouw == W::BijWijziging && gewijzigd)
        m_pDoc->DocumentGewijzigd(TRUE);
    if (!gewijzigd)
        return;
    if (rij->dekkingTeksten)
        m_pDoc->dekking.LeegTeksten();
    if (rij->effectieveHoogte)
    {
        BerekenEffectieveHoogte();
        posLangswapening.UpdateText();
    }
}

void CWapening::DoDataExchange(CDataExchange* dx)
{
    CMvPropertyViewPage::DoDataExchange(dx);
    DDX_Control(dx, IDC_STAALSOORT, m_staalSoorten);
    DDX_Control(dx, IDC_STAALSOORT_BEUGEL, m_staalSoortenBeugel);
    DDX_Control(dx, IDC_HEFBOOMSARM, m_hefboomsArmen);
    DDX_Control(dx, IDC_SPIN_BOVEN, spinVariatie[0]);
    DDX_Control(dx, IDC_SPIN_ONDER, spinVariatie[1]);
    DDX_FloatEdit(dx, IDC_THETA, theta);
    if (dx->m_bSaveAndValidate)
        BegrensTheta();
    DDX_Check(dx, IDC_DETAILLERING, detailleringsEisen);
    const int diameterIds[2] = {IDC_DIAMETERS_BOVEN, IDC_DIAMETERS_ONDER};
    const int variatieIds[2] = {IDC_VARIATIE_BOVEN, IDC_VARIATIE_ONDER};
    const int ruimteIds[2] = {IDC_TUSSENRUIMTE_BOVEN, IDC_TUSSENRUIMTE_ONDER};
    const int laagIds[2] = {IDC_2ELAAG_BOVEN, IDC_2ELAAG_ONDER};
    const int afstandIds[2] = {IDC_AFSTAND_BOVEN, IDC_AFSTAND_ONDER};
    const int hohIds[2] = {IDC_HOH_BOVEN, IDC_HOH_ONDER};
    for (int face = 0; face < 2; ++face)
    {
        const Velden& v = kVelden[face];
        DDX_TextInRange(dx, diameterIds[face], diameters[face], v.diameters);
        DDX_IntEdit(dx, variatieIds[face], diamVariatie[face]);
        DDX_FloatEditInRange(dx, ruimteIds[face], tussenruimte[face], v.tussenruimte);
        // A slab shows no second layer; a beam's stays in the project for when it is a beam again.
        if (Balk())
            DDX_Check(dx, laagIds[face], wap2eLaag[face]);
        else if (!dx->m_bSaveAndValidate)
            CheckDlgButton(laagIds[face], BST_UNCHECKED);
        const double afstandVoor = afstandTussenLagen[face].ValueField();
        if (DDX_FloatEditInRange(dx, afstandIds[face], afstandTussenLagen[face], v.afstand) &&
            dx->m_bSaveAndValidate && afstandTussenLagen[face].ValueField() != afstandVoor &&
            !LaagAfstandGoed(face, afstandVoor))
            Meld(afstandIds[face], afstandTussenLagen[face].ValueField() != afstandVoor);
        DDX_TextInRange(dx, hohIds[face], hohAfstanden[face], v.hoh);
    }
    DDX_FloatEditInRange(dx, IDC_BEUGELDIAMETER, beugelDiameter, InvoerVeld::BeugelDiameter);
    const CString beugelsVoor = beugelAfstanden;
    if (DDX_TextInRange(dx, IDC_BEUGELAFSTANDEN, beugelAfstanden, InvoerVeld::BeugelAfstanden) &&
        dx->m_bSaveAndValidate && beugelAfstanden != beugelsVoor)
        BeugelAfstandenGoed(beugelsVoor);
    // The main reinforcement text reaches the project only when it reads as an area or as bars.
    if (dx->m_bSaveAndValidate)
        OnLangswapening();
    else
        DDX_Text(dx, IDC_LANGSWAPENING, langswapening);
    DDX_FloatEditInRange(dx, IDC_POSITIE, posLangswapening, InvoerVeld::PosLangswapening, m_pDoc);
    DDX_FloatEditInRange(dx, IDC_STORTSLEUF, stortSleuf, InvoerVeld::StortSleuf);
    DDX_FloatEditInRange(dx, IDC_KORREL, grootsteKorrel, InvoerVeld::GrootsteKorrel);
    DDX_Check(dx, IDC_POSITIE_GEBRUIKER, posLangswapUser);
    DDX_FloatEditInRange(dx, IDC_SNEDEN, aantalBeugelSneden, InvoerVeld::AantalBeugelSneden);
}

BOOL CWapening::OnInitDialog()
{
    CMvPropertyViewPage::OnInitDialog();
    theta.SetDecimals(5);
    aantalBeugelSneden.SetDecimals(0);
    ZetVariatieBereik();
    // The strut angle's sign: a theta in the Symbol font.
    if (CWnd* symbool = GetDlgItem(IDC_THETA_SYMBOOL))
        krg_ChangeFont(symbool->GetSafeHwnd(), "Symbol");
    UpdateControls();
    return TRUE;
}

BOOL CWapening::DestroyWindow()
{
    if (GetSafeHwnd() != nullptr)
        UpdateData(TRUE);
    return CMvPropertyViewPage::DestroyWindow();
}

void CWapening::OnShowWindow(BOOL show, UINT status)
{
    CMvPropertyViewPage::OnShowWindow(show, status);
    if (show)
        UpdateControls();
}

void CWapening::UpdateControls()
{
    if (GetSafeHwnd() == nullptr)
        return;
    m_staalSoorten.ResetContent();
    for (const BetonstaalEN& rij : KRFRMLIB_BetonstaalEN)
        if (CString(rij.szNaam) != "User")
            m_staalSoorten.AddString(rij.szNaam);
    m_staalSoorten.SetCurSel(staalSoort - 1);
    m_staalSoortenBeugel.ResetContent();
    CMvRct sterktes("IDTXT_BETONSTAAL_EN");
    for (int i = 0; i < sterktes.GetCount(); ++i)
        m_staalSoortenBeugel.AddString(sterktes.GetText(i));
    m_hefboomsArmen.ResetContent();
    CMvRct armen("IDTXT_INWHEFBOOMSARM_EN");
    for (int i = 0; i < armen.GetCount(); ++i)
        m_hefboomsArmen.AddString(armen.GetText(i));
    m_hefboomsArmen.SetCurSel(inwendigeHefboomsArm == 3 ? 1 : 0);

    // The members are written without the variation's range message; the range holds again after.
    for (CMvIntEdit& variatie : diamVariatie)
        variatie.ClearRange();
    for (int face = 0; face < 2; ++face)
        if (spinVariatie[face].GetSafeHwnd() != nullptr)
            spinVariatie[face].SetPos32(diamVariatie[face].ValueField());
    UpdateData(FALSE);
    m_staalSoortenBeugel.SetWindowText(staalSoortBeugel);
    ZetVariatieBereik();

    // What the handlers of the effective-height switch and the diameter lists set up.
    vlbdoc::EnableControls(*this, {IDC_POSITIE}, posLangswapUser != 0);
    for (int face = 0; face < 2; ++face)
        VolgDiameters(face);
    BerekenEffectieveHoogte();
    posLangswapening.UpdateText();

    const int elementType = m_pDoc ? m_pDoc->geometrie.elementType : 0;
    vlbdoc::EnableControls(*this, {IDC_THETA, IDC_THETA_EENHEID, IDC_THETA_LABEL}, TRUE);
    UpdateElementType(elementType);
    vlbdoc::EnableControls(*this, {IDC_SNEDEN}, elementType == 0 && beugelSnedeBerekening == 1);
}

void CWapening::ZetVariatieBereik()
{
    ApplyRange(diamVariatie[0], InvoerVeld::DiamVariatieBoven);
    ApplyRange(diamVariatie[1], InvoerVeld::DiamVariatieOnder);
}

void CWapening::UpdateTweedeLaag(BOOL enable)
{
    if (GetSafeHwnd() == nullptr)
        return;
    vlbdoc::EnableControls(*this, {IDC_LABEL_2ELAAG, IDC_2ELAAG_BOVEN, IDC_2ELAAG_ONDER}, enable);
    const bool boven = enable && IsDlgButtonChecked(IDC_2ELAAG_BOVEN) == BST_CHECKED;
    const bool onder = enable && IsDlgButtonChecked(IDC_2ELAAG_ONDER) == BST_CHECKED;
    vlbdoc::EnableControls(*this, {IDC_AFSTAND_BOVEN, IDC_MM_AFSTAND_BOVEN}, boven);
    vlbdoc::EnableControls(*this, {IDC_AFSTAND_ONDER, IDC_MM_AFSTAND_ONDER}, onder);
    vlbdoc::EnableControls(*this, {IDC_LABEL_AFSTAND}, boven || onder);
}

void CWapening::UpdateElementType(int elementType)
{
    if (GetSafeHwnd() == nullptr)
        return;
    const bool balk = elementType == 0;
    CMvRct teksten("IDD_TAB_WAPENING_DYNAMIC_TEXTS");
    if (teksten.GetCount() >= 4)
    {
        SetDlgItemText(IDC_GROEP_BEUGELS, teksten.GetText(balk ? 0 : 2));
        SetDlgItemText(IDC_LABEL_BEUGELDIAMETER, teksten.GetText(balk ? 1 : 3));
    }
    for (int id : kAlleenBalk)
        GetDlgItem(id)->ShowWindow(balk ? SW_SHOW : SW_HIDE);
    // The rows below the hidden ones leave no gap: they stand two rows up in a slab.
    CWnd* staal = GetDlgItem(1097);
    CWnd* onder = GetDlgItem(kOnderBeugels[0]);
    if (staal != nullptr && onder != nullptr)
    {
        CRect rijen(0, 0, 0, kTweeRijen), boven, nu;
        MapDialogRect(&rijen);
        staal->GetWindowRect(&boven);
        onder->GetWindowRect(&nu);
        const int verschuiving = boven.top + (balk ? rijen.Height() : 0) - nu.top;
        for (int id : kOnderBeugels)
            if (CWnd* veld = GetDlgItem(id); veld != nullptr && verschuiving != 0)
            {
                CRect r;
                veld->GetWindowRect(&r);
                ScreenToClient(&r);
                veld->SetWindowPos(nullptr, r.left, r.top + verschuiving, 0, 0,
                                   SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
            }
    }
    vlbdoc::EnableControls(*this, kAlleenPlaat, !balk);
    vlbdoc::EnableControls(*this, {IDC_ONTWERP, IDC_CONTROLE}, balk);
    if (!balk)
        vlbdoc::EnableControls(*this, {IDC_SNEDEN}, FALSE);
    // The second layers a beam has, none for a slab.
    CheckDlgButton(IDC_2ELAAG_BOVEN, balk && wap2eLaag[0] ? BST_CHECKED : BST_UNCHECKED);
    CheckDlgButton(IDC_2ELAAG_ONDER, balk && wap2eLaag[1] ? BST_CHECKED : BST_UNCHECKED);
    UpdateTweedeLaag(balk);
    CheckDlgButton(IDC_ONTWERP, beugelSnedeBerekening == 0 ? BST_CHECKED : BST_UNCHECKED);
    CheckDlgButton(IDC_CONTROLE, beugelSnedeBerekening == 1 ? BST_CHECKED : BST_UNCHECKED);
}

void CWapening::VolgDiameters(int face)
{
    double* lijst = nullptr;
    int n = 0;
    GetDiameters(face, &lijst, &n);
    std::free(lijst);
    const int variatieId = face == 0 ? IDC_VARIATIE_BOVEN : IDC_VARIATIE_ONDER;
    CMvIntSpinEdit& spin = spinVariatie[face];
    if (n > 0)
    {
        // The spin steps up to the last diameter of the list; a larger variation the user gave stays his
        // (it counts again when the list grows), and the spin's range keeps it.
        const int hoogste = n == 1 ? 0 : n - 1;
        const int variatie = diamVariatie[face].ValueField();
        spin.SetRange32(variatie, 0, std::max(hoogste, variatie));
    }
    if (GetSafeHwnd() == nullptr)
        return;
    spin.EnableWindow(n > 0);
    vlbdoc::EnableControls(*this, {variatieId}, n > 0);
}

void CWapening::OnStaalSoort()
{
    const int keuze = m_staalSoorten.GetCurSel();
    if (keuze < 0)
        return;
    const bool gewijzigd = keuze + 1 != staalSoort;
    staalSoort = keuze + 1;
    Meld(IDC_STAALSOORT, gewijzigd);
}

void CWapening::OnDetailleringsEisen()
{
    const int oud = detailleringsEisen;
    UpdateData(TRUE);
    const bool gewijzigd = detailleringsEisen != oud;
    Meld(IDC_DETAILLERING, gewijzigd);
    // The automatic test mode makes the lists anew whatever the change.
    if (!gewijzigd && IsTestAuto() && m_pDoc != nullptr)
        m_pDoc->DocumentGewijzigd(TRUE);
}

void CWapening::OnDiametersKillFocus(UINT id)
{
    const int face = Face(id, IDC_DIAMETERS_BOVEN);
    const CString oud = diameters[face];
    UpdateData(TRUE);
    if (diameters[face] != oud && m_pDoc != nullptr)
    {
        const bool opnieuw = !IsTestAuto() && ResTekstMessageBox(GetSafeHwnd(), KRLIB_GetTxtLib(),
                                                                 "VRAAG_COMBINATIE_SELECTIE_RESETTEN",
                                                                 MB_YESNO | MB_ICONQUESTION) == IDYES;
        if (opnieuw)
        {
            // The selection starts afresh: no mark of the old lists is kept.
            m_pDoc->combinaties.ClearLists();
            Meld(id, true);
        }
        else
        {
            // The lists are made anew at once, keeping the marks of the combinations that stay.
            m_pDoc->MarkeerInvoerGewijzigd();
            m_pDoc->dekking.LeegTeksten();
            BerekenEffectieveHoogte();
            m_pDoc->combinaties.GenereerMetBehoud();
        }
        MeldTweedeLaag({face});
    }
    VolgDiameters(face);
    posLangswapening.UpdateText();
}

void CWapening::OnSpinVariatie(UINT id, NMHDR* nm, LRESULT* result)
{
    const auto* stap = reinterpret_cast<const NMUPDOWN*>(nm);
    const int face = Face(id, IDC_SPIN_BOVEN);
    int laag = 0, hoog = 0;
    spinVariatie[face].GetRange32(laag, hoog);
    const int nieuw = std::clamp(stap->iPos + stap->iDelta, std::min(laag, hoog), std::max(laag, hoog));
    const bool gewijzigd = nieuw != stap->iPos;
    if (gewijzigd)
        diamVariatie[face] = nieuw;
    Meld(id, gewijzigd);
    *result = 0;
}

void CWapening::OnVariatieKillFocus(UINT id)
{
    const int face = Face(id, IDC_VARIATIE_BOVEN);
    CMvIntEdit& variatie = diamVariatie[face];
    const bool gewijzigd = variatie.GetModify() && variatie.IsChanged();
    variatie.SetModify(FALSE);
    spinVariatie[face].SetPos32(variatie.ValueField());
    Meld(id, gewijzigd);
    if (gewijzigd)
        UpdateControls();
}

void CWapening::OnTweedeLaag(UINT id)
{
    UpdateData(TRUE);
    UpdateTweedeLaag(TRUE);
    Meld(id, true);
    MeldTweedeLaag({Face(id, IDC_2ELAAG_BOVEN)});
}

void CWapening::OnFloatKillFocus(UINT id)
{
    CMvFloatEdit* edit = nullptr;
    // The strut angle has no range to refuse: the page brings it within its limits.
    InvoerVeld veld = InvoerVeld::Theta;
    switch (id)
    {
    case IDC_TUSSENRUIMTE_BOVEN:
    case IDC_TUSSENRUIMTE_ONDER:
        edit = &tussenruimte[Face(id, IDC_TUSSENRUIMTE_BOVEN)];
        veld = kVelden[Face(id, IDC_TUSSENRUIMTE_BOVEN)].tussenruimte;
        break;
    case IDC_AFSTAND_BOVEN:
    case IDC_AFSTAND_ONDER:
        edit = &afstandTussenLagen[Face(id, IDC_AFSTAND_BOVEN)];
        veld = kVelden[Face(id, IDC_AFSTAND_BOVEN)].afstand;
        break;
    case IDC_BEUGELDIAMETER:
        edit = &beugelDiameter;
        veld = InvoerVeld::BeugelDiameter;
        break;
    case IDC_STORTSLEUF:
        edit = &stortSleuf;
        veld = InvoerVeld::StortSleuf;
        break;
    case IDC_KORREL:
        edit = &grootsteKorrel;
        veld = InvoerVeld::GrootsteKorrel;
        break;
    case IDC_SNEDEN:
        edit = &aantalBeugelSneden;
        veld = InvoerVeld::AantalBeugelSneden;
        break;
    case IDC_POSITIE:
        edit = &posLangswapening;
        veld = InvoerVeld::PosLangswapening;
        break;
    case IDC_THETA:
        edit = &theta;
        break;
    default:
        return;
    }
    bool gewijzigd = false;
    if (edit->GetModify())
    {
        const double voor = edit->ValueField();
        if (id == IDC_THETA)
            edit->UpdateValueFromText();
        gewijzigd = (id == IDC_THETA || TakeTypedNumber(*this, *edit, veld, m_pDoc)) && edit->IsChanged();
        edit->SetModify(FALSE);
        if (gewijzigd && (id == IDC_AFSTAND_BOVEN || id == IDC_AFSTAND_ONDER) &&
            !LaagAfstandGoed(Face(id, IDC_AFSTAND_BOVEN), voor))
            gewijzigd = edit->ValueField() != voor;
    }
    Meld(id, gewijzigd);
    if (id == IDC_KORREL && gewijzigd)
        MeldTweedeLaag({0, 1});
    if (id == IDC_THETA)
        BegrensTheta();
    edit->UpdateText();
}

void CWapening::BegrensTheta()
{
    // The strut angle lies between cot = 2.5 and 45 degrees.
    if (theta.ValueField() < kThetaMin)
        theta = kThetaMin;
    else if (theta.ValueField() > 45.001)
        theta = kThetaMax;
}

void CWapening::OnTekstKillFocus(UINT id)
{
    const bool beugel = id == IDC_BEUGELAFSTANDEN;
    CString* lid = beugel ? &beugelAfstanden : &hohAfstanden[Face(id, IDC_HOH_BOVEN)];
    const CString oud = *lid;
    if (!TakeTypedText(*this, static_cast<int>(id), *lid,
                       beugel ? InvoerVeld::BeugelAfstanden : kVelden[Face(id, IDC_HOH_BOVEN)].hoh))
        return;
    if (beugel && *lid != oud && !BeugelAfstandenGoed(oud))
        return;
    Meld(id, *lid != oud);
}

bool CWapening::BeugelAfstandenGoed(const CString& oud)
{
    // The stirrups of a beam stand at least the clear distance of bars apart; a slab has none.
    const CString fout = Balk() ? BeugelAfstandFout(beugelDiameter.ValueField(), beugelAfstanden) : CString();
    if (fout.IsEmpty())
        return true;
    beugelAfstanden = oud;
    SetDlgItemText(IDC_BEUGELAFSTANDEN, oud);
    RefuseInput(*this, fout);
    return false;
}

bool CWapening::LaagAfstandGoed(int face, double oud)
{
    CCombinationGenerator* rekenen = CCombinaties::GetGenerator();
    if (m_pDoc == nullptr || rekenen == nullptr)
        return true;
    CMvFloatEdit& afstand = afstandTussenLagen[face];
    const double minimum = rekenen->MinAfstandTussenLagen(*m_pDoc, face);
    const CString fout = LaagAfstandFout(kVelden[face].afstand, afstand.ValueField(), minimum);
    if (fout.IsEmpty())
        return true;
    // What comes back is a distance the page takes: the one before, or the least when that is refused too.
    afstand.ValueField() = LaagAfstandFout(kVelden[face].afstand, oud, minimum).IsEmpty() ? oud : minimum;
    afstand.SetModify(FALSE);
    afstand.UpdateText();
    RefuseInput(*this, fout);
    return false;
}

void CWapening::MeldTweedeLaag(std::initializer_list<int> faces)
{
    if (m_pDoc == nullptr)
        return;
    CString bericht;
    for (int face : faces)
    {
        double minimum = 0.0, diameter = 0.0;
        if (TweedeLaagTeDicht(*m_pDoc, face, minimum, diameter))
            bericht += (bericht.IsEmpty() ? "" : "\n") +
                       TweedeLaagMelding(kVelden[face].afstand, afstandTussenLagen[face].ValueField(),
                                         minimum, diameter);
    }
    if (!bericht.IsEmpty())
        WarnOfInput(*this, bericht);
}

void CWapening::OnPositieDoorGebruiker()
{
    const int aan = vlbdoc::CheckedValue(*this, IDC_POSITIE_GEBRUIKER);
    const bool gewijzigd = aan != posLangswapUser;
    UpdateData(TRUE);
    vlbdoc::EnableControls(*this, {IDC_POSITIE}, aan);
    BerekenEffectieveHoogte();
    posLangswapening.UpdateText();
    Meld(IDC_POSITIE_GEBRUIKER, gewijzigd);
}

void CWapening::OnStaalSoortBeugel()
{
    CString tekst;
    m_staalSoortenBeugel.GetWindowText(tekst);
    if (tekst == staalSoortBeugel)
        return;
    // A text that is no number is refused; the calculation takes the whole number of the rest.
    double getal = 0;
    if (!LeesGetal(tekst, getal))
    {
        m_staalSoortenBeugel.SetWindowText(staalSoortBeugel);
        RefuseInput(*this, BereikBericht(InvoerVeld::StaalSoortBeugel));
        return;
    }
    staalSoortBeugel = tekst;
    if (getal != std::floor(getal))
        staalSoortBeugel.Format("%d", std::atoi(tekst));
    // A yield strength outside the limits of its norm is replaced by the limit.
    const short norm = m_pDoc ? m_pDoc->GetNorm() : short(NORM_EC_NL);
    const int grens =
        CheckYieldStrength(GetSafeHwnd(), norm, static_cast<UINT>(std::max(0, std::atoi(tekst))));
    if (grens != 0)
    {
        // Told and replaced by the limit: an output asked for meanwhile shows it first.
        TelAfgewezen();
        staalSoortBeugel.Format("%d", grens);
        m_staalSoortenBeugel.SetWindowText(staalSoortBeugel);
    }
    Meld(IDC_STAALSOORT_BEUGEL, true);
}

void CWapening::OnHefboomsArm()
{
    const int keuze = m_hefboomsArmen.GetCurSel();
    const int arm = keuze == 1 ? 3 : 1;
    const bool gewijzigd = keuze >= 0 && arm != inwendigeHefboomsArm;
    if (gewijzigd)
        inwendigeHefboomsArm = arm;
    Meld(IDC_HEFBOOMSARM, gewijzigd);
}

void CWapening::OnSnedeBerekening(UINT id)
{
    UpdateData(TRUE);
    const int nieuw = id == IDC_CONTROLE ? 1 : 0;
    const bool gewijzigd = nieuw != beugelSnedeBerekening;
    beugelSnedeBerekening = nieuw;
    vlbdoc::EnableControls(*this, {IDC_SNEDEN}, nieuw == 1);
    Meld(id, gewijzigd);
}

bool CWapening::BepaalOppLangswapening(const CString& tekst, double& oppervlak)
{
    const int elementType = m_pDoc ? m_pDoc->geometrie.elementType : 0;
    const INT type = KRFRMLIB_WapCombTypeUitIndex(KRFRMLIB_CheckWapTypeIndex(elementType));
    const double breedte = m_pDoc ? m_pDoc->geometrie.b.ValueField() : 1000.0;
    WapComb combinatie{};
    if (KRBET_wapstr2WapComb(tekst, type, breedte, 0.0, &combinatie))
    {
        oppervlak = combinatie.dOppervlak;
        return true;
    }
    StaafGroep groepen[2]{};
    double hoh = 0.0;
    if (KRBET_str2diam(tekst, type, 1000.0, groepen, 2, 0.0, &oppervlak, &hoh) == -1)
        return true;
    // The rules read a plain number as an area only when asked for one.
    return KRBET_str2diam(tekst, WAPCOMB_OPPERVLAK, 1000.0, groepen, 2, 0.0, &oppervlak, &hoh) == -1;
}

void CWapening::OnLangswapening()
{
    CString tekst;
    GetDlgItemText(IDC_LANGSWAPENING, tekst);
    if (tekst == langswapening)
    {
        Meld(IDC_LANGSWAPENING, false);
        return;
    }
    double oppervlak = 0.0;
    if (!BepaalOppLangswapening(tekst, oppervlak))
    {
        // Neither an area nor bars: refused where it was typed, the previous input stays.
        TelAfgewezen();
        ResTekstMessageBox(GetSafeHwnd(), KRLIB_GetTxtLib(), "VRAAG_FOUT_IN_HOOFDWAP_STR",
                           MB_ICONEXCLAMATION);
        SetDlgItemText(IDC_LANGSWAPENING, langswapening);
        return;
    }
    // An area larger than the section can hold is refused with the section's b x h.
    const CString teGroot = m_pDoc != nullptr ? LangswapeningFout(oppervlak, m_pDoc->geometrie.b.ValueField(),
                                                                  m_pDoc->geometrie.h.ValueField())
                                              : CString();
    if (!teGroot.IsEmpty())
    {
        SetDlgItemText(IDC_LANGSWAPENING, langswapening);
        RefuseInput(*this, teGroot);
        return;
    }
    langswapening = tekst;
    oppLangswapening = oppervlak;
    Meld(IDC_LANGSWAPENING, true);
}
