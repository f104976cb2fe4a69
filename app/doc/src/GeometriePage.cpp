// The geometry page's window: shape and dimensions, concrete grades, element type, compression layer,
// the dimension check in red and the section preview.
#include <vlbdoc/Geometrie.h>

#include "PageControls.h"
#include "Record.h"

#include <cstdlib>
#include <cstring>
#include <vector>
#include <krfrmlib/sectionrules.h>
#include <krfrmlib/utilbet.h>
#include <krlib/krlib.h>
#include <krutl/contour.h>
#include <mvmfc/MvMsgBox.h>
#include <mvmfc/MvRct.h>
#include <mvmfc/MvTabUtil.h>
#include <vlbdoc/Preview.h>
#include <vlbdoc/VelbarnDoc.h>

using namespace vlbdoc;

namespace
{
const int IDC_B = 1010;
const int IDC_H = 1011;
const int IDC_B1 = 1012;
const int IDC_H1 = 1013;
const int IDC_B2 = 1014;
const int IDC_H2 = 1015;
const int IDC_BETONKWALITEIT = 1017;
const int IDC_ELEMENTTYPE = 1018;
const int IDC_DRUKLAAG = 1019;
const int IDC_HOOGTE_DRUKLAAG = 1020;
const int IDC_KWALITEIT_DRUKLAAG = 1021;
const int IDC_VORM = 1069;
const int IDC_FOUT = 1080;
const int IDC_PREVIEW = 130;
// Beside the controls and above the error text, in dialog units.
const CRect kPreviewRect(115, 2, 340, 148);

// The shapes the combo offers: up to VORM_I2 (the round shape comes only from files).
const int kAantalVormen = VORM_I2 + 1;
const KRPRF_ZoekFilter kBetonFilter = {KRPRF_MAT_BETON, 13, 1};

const char* MaterialName(const MateriaalSoort& m, char (&naam)[sizeof(MateriaalSoort::szNaam) + 1])
{
    std::memcpy(naam, m.szNaam, sizeof m.szNaam);
    naam[sizeof m.szNaam] = '\0';
    return naam;
}
} // namespace

BEGIN_MESSAGE_MAP(CGeometrie, CMvPropertyViewPage)
ON_CBN_SELCHANGE(IDC_BETONKWALITEIT, &CGeometrie::OnBetonKwaliteit)
ON_CBN_SELCHANGE(IDC_KWALITEIT_DRUKLAAG, &CGeometrie::OnBetonKwaliteitDruklaag)
ON_CBN_SELCHANGE(IDC_ELEMENTTYPE, &CGeometrie::OnElementType)
ON_CBN_SELCHANGE(IDC_VORM, &CGeometrie::OnVorm)
ON_CONTROL_RANGE(EN_CHANGE, IDC_B, IDC_H2, &CGeometrie::OnEditChange)
ON_CONTROL_RANGE(EN_CHANGE, IDC_HOOGTE_DRUKLAAG, IDC_HOOGTE_DRUKLAAG, &CGeometrie::OnEditChange)
ON_CONTROL_RANGE(EN_KILLFOCUS, IDC_B, IDC_B, &CGeometrie::OnEditKillFocus)
ON_CONTROL_RANGE(EN_KILLFOCUS, IDC_B1, IDC_H2, &CGeometrie::OnEditKillFocus)
ON_EN_KILLFOCUS(IDC_H, &CGeometrie::OnHoogteKillFocus)
ON_EN_KILLFOCUS(IDC_HOOGTE_DRUKLAAG, &CGeometrie::OnHoogteDruklaagKillFocus)
ON_BN_CLICKED(IDC_DRUKLAAG, &CGeometrie::OnDruklaag)
ON_WM_SHOWWINDOW()
ON_WM_DESTROY()
END_MESSAGE_MAP()

void CGeometrie::GebruikteMaten(int code, bool& b1h1, bool& b2, bool& h2)
{
    b1h1 = b2 = h2 = false;
    if (IsVormMetEenSparing(static_cast<SHORT>(code)))
        b1h1 = true;
    else if (code >= VORM_B1 && code <= VORM_B3)
        b1h1 = b2 = true;
    else if ((code >= VORM_T1 && code <= VORM_KR2) || (code >= VORM_KOKER && code <= VORM_A2) ||
             code == VORM_I2)
        b1h1 = b2 = h2 = true;
}

int CGeometrie::CheckGeometrie()
{
    // A cut of the shape with a side of 0, unless a rule of the dimensions holds.
    int code = CheckSectionDimensions(MV_SettingGetCurrentFamilie(), static_cast<SHORT>(vorm), b.ValueField(),
                                      h.ValueField(), b1.ValueField(), h1.ValueField(), b2.ValueField(),
                                      h2.ValueField(), hoogteDruklaag.ValueField());
    if (code == 0)
        code = CheckSectionCuts(static_cast<SHORT>(vorm), b1.ValueField(), h1.ValueField(), b2.ValueField(),
                                h2.ValueField());
    if (vorm == VORM_RECHTHOEK && m_pDoc != nullptr)
    {
        // The bars of the top face with their stirrup and side cover must leave 50 mm of the width.
        double* diameters = nullptr;
        int aantal = 0;
        m_pDoc->wapening.GetDiameters(0, &diameters, &aantal);
        const double zij = m_pDoc->dekking.zijDekking.ValueField();
        const double beugel = m_pDoc->wapening.beugelDiameter.ValueField();
        const double breedte = b.ValueField();
        for (int i = 0; i < aantal; ++i)
        {
            if (breedte - 2.0 * (zij + beugel + diameters[i]) < 50.0)
                code = 22;
            else if (breedte <= 10000.0)
                break;
            else
                code = 22;
        }
        std::free(diameters);
    }
    geometrieFout = code != 0 ? 1 : 0;
    return code;
}

void CGeometrie::DoDataExchange(CDataExchange* dx)
{
    CMvPropertyViewPage::DoDataExchange(dx);
    DDX_Control(dx, IDC_VORM, m_vormen);
    DDX_Control(dx, IDC_BETONKWALITEIT, m_betonKwaliteiten);
    DDX_Control(dx, IDC_ELEMENTTYPE, m_elementTypen);
    DDX_Control(dx, IDC_KWALITEIT_DRUKLAAG, m_druklaagKwaliteiten);
    DDX_Control(dx, IDC_FOUT, m_fout);
    DDX_IntEdit(dx, IDC_B, b);
    DDX_IntEdit(dx, IDC_H, h);
    DDX_IntEdit(dx, IDC_B1, b1);
    DDX_IntEdit(dx, IDC_H1, h1);
    DDX_IntEdit(dx, IDC_B2, b2);
    DDX_IntEdit(dx, IDC_H2, h2);
    const bool getypt =
        dx->m_bSaveAndValidate && hoogteDruklaag.GetSafeHwnd() != nullptr && hoogteDruklaag.GetModify();
    DDX_IntEdit(dx, IDC_HOOGTE_DRUKLAAG, hoogteDruklaag);
    // A layer height the page refuses never reaches the document, whatever takes the page's values.
    if (getypt && !DruklaagHoogteGoed(hoogteDruklaag.ValueField()))
    {
        hoogteDruklaag = hoogteDruklaag.GetPrevValue();
        hoogteDruklaag.SetModify(FALSE);
        if (!druklaag && m_pDoc != nullptr)
            m_pDoc->MarkeerInvoerGewijzigd();
    }
}

BOOL CGeometrie::OnInitDialog()
{
    CMvPropertyViewPage::OnInitDialog();
    preview = new CPreview;
    CRect plaats = kPreviewRect;
    MapDialogRect(&plaats);
    if (!preview->Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, plaats, this, IDC_PREVIEW))
    {
        // A view that never had a window does not delete itself.
        delete preview;
        preview = nullptr;
    }
    SetWarningStaticText(&m_fout, "", FALSE);
    const std::pair<CMvIntEdit*, InvoerVeld> maten[] = {{&b, InvoerVeld::Breedte},
                                                        {&h, InvoerVeld::Hoogte},
                                                        {&b1, InvoerVeld::Breedte1},
                                                        {&h1, InvoerVeld::Hoogte1},
                                                        {&b2, InvoerVeld::B2},
                                                        {&h2, InvoerVeld::H2},
                                                        {&hoogteDruklaag, InvoerVeld::HoogteDruklaag}};
    for (const auto& [maat, veld] : maten)
        ApplyRange(*maat, veld);
    VulVormen();
    VulBetonKwaliteiten();
    m_elementTypen.ResetContent();
    CMvRct typen("ELEM_TYPE");
    for (int regel = 1; regel <= 2 && regel < typen.GetCount(); ++regel)
        m_elementTypen.AddString(typen.GetText(regel));
    UpdateControls();
    return preview != nullptr;
}

BOOL CGeometrie::DestroyWindow()
{
    if (GetSafeHwnd() != nullptr)
        UpdateData(TRUE);
    return CMvPropertyViewPage::DestroyWindow();
}

void CGeometrie::OnDestroy()
{
    preview = nullptr;
    CMvPropertyViewPage::OnDestroy();
}

void CGeometrie::OnShowWindow(BOOL show, UINT status)
{
    CMvPropertyViewPage::OnShowWindow(show, status);
    if (show)
        UpdateControls();
}

void CGeometrie::VulVormen()
{
    m_vormen.ResetContent();
    CMvRct namen("PROFTDLG_VORMEN");
    for (int code = 0; code < kAantalVormen && code < namen.GetCount(); ++code)
    {
        const int regel = m_vormen.AddString(namen.GetText(code));
        m_vormen.SetItemData(regel, static_cast<DWORD_PTR>(code));
    }
}

void CGeometrie::VulBetonKwaliteiten()
{
    const short norm = m_pDoc ? m_pDoc->GetNorm() : short(NORM_EC_NL);
    for (CComboBox* combo : {&m_betonKwaliteiten, &m_druklaagKwaliteiten})
        combo->ResetContent();
    for (int i = 0;; ++i)
    {
        const MateriaalSoort* m = KRFRMLIB_GetMateriaal(norm, i, &kBetonFilter);
        if (m == nullptr)
            break;
        if (m->nSoort != KRPRF_MAT_BETON)
            continue;
        char naam[sizeof(MateriaalSoort::szNaam) + 1];
        for (CComboBox* combo : {&m_betonKwaliteiten, &m_druklaagKwaliteiten})
            combo->AddString(MaterialName(*m, naam));
    }
    KRFRMLIB_FreeMaterialenLijst();
}

void CGeometrie::LeesVorm()
{
    const int keuze = m_vormen.GetCurSel();
    if (keuze >= 0)
        vorm = static_cast<WORD>(m_vormen.GetItemData(keuze));
    bool b1h1 = false, b2Aan = false, h2Aan = false;
    GebruikteMaten(vorm, b1h1, b2Aan, h2Aan);
    const std::pair<int, bool> velden[] = {{IDC_B1, b1h1}, {IDC_H1, b1h1}, {IDC_B2, b2Aan}, {IDC_H2, h2Aan}};
    for (const auto& [id, aan] : velden)
        vlbdoc::EnableControls(*this, {id}, aan);
    Invalidate();
}

CString CGeometrie::GeometrieFoutBericht()
{
    const int code = CheckGeometrie();
    if (code <= 0)
        return CString();
    CMvRct teksten("IDTXT_GEOMETRIE_TAB_DLL");
    CString bericht = code < teksten.GetCount() ? teksten.GetText(code) : CString();
    if (bericht.IsEmpty())
        bericht.Format("IDTXT_GEOMETRIE_TAB_DLL %d", code);
    // The fields of the rule with their values.
    using V = InvoerVeld;
    std::vector<InvoerVeld> velden;
    switch (code)
    {
    case 3:
        velden = {V::Hoogte};
        break;
    case 11:
    case 17:
        velden = {V::Breedte1, V::Breedte};
        break;
    case 12:
    case 19:
        velden = {V::Hoogte1, V::Hoogte};
        break;
    case 13:
    case 21:
        velden = {V::Breedte1, V::B2, V::Breedte};
        break;
    case 14:
    case 20:
        velden = {V::H2, V::Hoogte};
        break;
    case 15:
        velden = {V::Hoogte1, V::H2, V::Hoogte};
        break;
    case 16:
    case 18:
        velden = {V::B2, V::Breedte};
        break;
    case 22:
        velden = {V::Breedte, V::ZijDekking, V::BeugelDiameter, V::DiametersBoven};
        break;
    case 24:
    {
        bool b1h1 = false, b2Aan = false, h2Aan = false;
        GebruikteMaten(vorm, b1h1, b2Aan, h2Aan);
        velden = {V::Breedte1, V::Hoogte1};
        if (b2Aan && h2Aan)
            velden.insert(velden.end(), {V::B2, V::H2});
        break;
    }
    default:
        break;
    }
    if (m_pDoc != nullptr && !velden.empty())
        bericht += "\n" + VeldWaarden(*m_pDoc, velden);
    return bericht;
}

void CGeometrie::ShowGeometrieFout()
{
    SetWarningStaticText(&m_fout, "", FALSE);
    const int code = CheckGeometrie();
    if (code <= 0)
        return;
    CMvRct teksten("IDTXT_GEOMETRIE_TAB_DLL");
    if (code < teksten.GetCount())
        SetWarningStaticText(&m_fout, teksten.GetText(code), TRUE);
}

void CGeometrie::UpdatePreview()
{
    if (GetSafeHwnd() == nullptr)
        return;
    UpdateData(TRUE);
    std::vector<ContourPunt> doorsnede, druklaagContour;
    std::vector<std::vector<ContourPunt>> banden;
    CCombinationGenerator* rekenen = CCombinaties::GetGenerator();
    if (!geometrieFout && rekenen != nullptr && m_pDoc != nullptr &&
        !rekenen->PreviewContouren(*m_pDoc, doorsnede, druklaagContour, banden))
    {
        doorsnede.clear();
        banden.clear();
    }
    if (geometrieFout || !druklaag)
        druklaagContour.clear();
    if (preview != nullptr)
    {
        preview->SetContouren(std::move(doorsnede), std::move(druklaagContour));
        preview->SetBanden(std::move(banden));
    }
    Invalidate();
}

void CGeometrie::Vernieuw(BOOL rebuild)
{
    ShowGeometrieFout();
    UpdatePreview();
    if (m_pDoc != nullptr)
        m_pDoc->DocumentGewijzigd(rebuild);
}

void CGeometrie::MarkeerGewijzigd()
{
    if (m_pDoc != nullptr)
        m_pDoc->MarkeerInvoerGewijzigd();
    UpdateData(TRUE);
    Invalidate();
}

void CGeometrie::UpdateControls()
{
    if (GetSafeHwnd() == nullptr)
        return;
    m_vormen.SetCurSel(-1);
    for (int regel = 0; regel < m_vormen.GetCount(); ++regel)
        if (m_vormen.GetItemData(regel) == vorm)
            m_vormen.SetCurSel(regel);
    LeesVorm();
    UpdateData(FALSE);
    // Showing the page's values again changes nothing in the project.
    ShowGeometrieFout();
    UpdatePreview();
    VulBetonKwaliteiten();
    const short norm = m_pDoc ? m_pDoc->GetNorm() : short(NORM_EC_NL);
    const std::pair<CComboBox*, double> kwaliteiten[] = {{&m_betonKwaliteiten, betonKwaliteit},
                                                         {&m_druklaagKwaliteiten, betonKwaliteitDruklaag}};
    for (const auto& [combo, sterkte] : kwaliteiten)
    {
        combo->SetCurSel(-1);
        if (const MateriaalSoort* m = KRFRMLIB_GetMateriaalUitSterkte(
                norm, KRPRF_MAT_BETON, static_cast<float>(sterkte), &kBetonFilter))
        {
            char naam[sizeof(MateriaalSoort::szNaam) + 1];
            combo->SetCurSel(combo->FindStringExact(-1, MaterialName(*m, naam)));
        }
    }
    laatsteBetonKeuze = m_betonKwaliteiten.GetCurSel();
    laatsteDruklaagKeuze = m_druklaagKwaliteiten.GetCurSel();
    m_elementTypen.SetCurSel(elementType);
    CheckDlgButton(IDC_DRUKLAAG, druklaag ? BST_CHECKED : BST_UNCHECKED);
}

bool CGeometrie::DruklaagHoogteGoed(int getypt)
{
    const int hoogte = h.ValueField();
    // A layer switched on has a height. The height from before comes back; where that is none either, the
    // layer is switched off, so that no layer without height stays.
    if (druklaag && getypt < 1)
    {
        CString bericht = BereikBericht(InvoerVeld::HoogteDruklaag, 1, hoogte - 1);
        const int voor = hoogteDruklaag.GetPrevValue();
        if (voor < 1)
        {
            bericht += "\n" + DruklaagUit(voor);
            druklaag = 0;
            CheckDlgButton(IDC_DRUKLAAG, BST_UNCHECKED);
        }
        RefuseInput(*this, bericht);
        return false;
    }
    if (getypt < hoogte)
        return true;
    TelAfgewezen();
    if (!IsTestAuto())
        ResTekstMessageBox(GetSafeHwnd(), KRLIB_GetTxtLib(), "TXT_GEOMETRIE_MESSAGE_BOX", MB_ICONEXCLAMATION,
                           getypt, hoogte);
    return false;
}

void CGeometrie::OnEditChange(UINT id)
{
    auto* edit = static_cast<CEdit*>(GetDlgItem(static_cast<int>(id)));
    if (m_pDoc != nullptr && edit != nullptr && edit->GetModify())
        m_pDoc->SetModifiedFlag(TRUE);
}

void CGeometrie::OnEditKillFocus(UINT id)
{
    auto* edit = static_cast<CEdit*>(GetDlgItem(static_cast<int>(id)));
    if (edit == nullptr || !edit->GetModify())
        return;
    MarkeerGewijzigd();
    edit->SetModify(FALSE);
    // The widths change the room for the bars, so the combination lists are made anew.
    Vernieuw(id == IDC_B || id == IDC_B1 || id == IDC_B2);
    UpdateData(FALSE);
}

void CGeometrie::OnHoogteKillFocus()
{
    OnEditKillFocus(IDC_H);
    if (vorm == VORM_ROND)
        b = h.ValueField();
    UpdateData(FALSE);
    if (h.IsChanged() && m_pDoc != nullptr)
        m_pDoc->wapening.BerekenEffectieveHoogte();
}

void CGeometrie::OnHoogteDruklaagKillFocus()
{
    CString tekst;
    GetDlgItemText(IDC_HOOGTE_DRUKLAAG, tekst);
    // A height outside the field's range has been refused (and told) by the field itself; a layer switched on
    // is then left with the height from before, and without one it goes off.
    if (!InBereik(InvoerVeld::HoogteDruklaag, std::atoi(tekst)))
    {
        if (druklaag && hoogteDruklaag.ValueField() < 1)
        {
            druklaag = 0;
            CheckDlgButton(IDC_DRUKLAAG, BST_UNCHECKED);
            RefuseInput(*this, DruklaagUit(hoogteDruklaag.ValueField()));
            DruklaagUitgezet();
        }
        return;
    }
    const int aan = druklaag;
    if (DruklaagHoogteGoed(std::atoi(tekst)))
    {
        OnEditKillFocus(IDC_HOOGTE_DRUKLAAG);
        return;
    }
    // The field shows its value from before the typing again.
    hoogteDruklaag = hoogteDruklaag.GetPrevValue();
    hoogteDruklaag.SetModify(FALSE);
    if (aan && !druklaag)
        DruklaagUitgezet();
}

void CGeometrie::DruklaagUitgezet()
{
    MarkeerGewijzigd();
    ShowGeometrieFout();
    UpdatePreview();
    if (m_pDoc != nullptr)
        m_pDoc->DocumentGewijzigd(FALSE);
}

void CGeometrie::OnDruklaag()
{
    const int aan = vlbdoc::CheckedValue(*this, IDC_DRUKLAAG);
    if (aan != druklaag)
        MarkeerGewijzigd();
    druklaag = aan;
    ShowGeometrieFout();
    UpdatePreview();
    if (m_pDoc != nullptr)
        m_pDoc->DocumentGewijzigd(FALSE);
    // A layer switched on without a height: its field is next.
    if (aan && hoogteDruklaag.ValueField() < 1)
        if (CWnd* veld = GetDlgItem(IDC_HOOGTE_DRUKLAAG))
            GotoDlgCtrl(veld);
}

void CGeometrie::OnVorm()
{
    const WORD oud = vorm;
    LeesVorm();
    const BOOL gewijzigd = vorm != oud;
    if (gewijzigd)
        MarkeerGewijzigd();
    Vernieuw(gewijzigd);
}

void CGeometrie::OnBetonKwaliteit()
{
    const int keuze = m_betonKwaliteiten.GetCurSel();
    if (keuze < 0)
        return;
    CString naam;
    m_betonKwaliteiten.GetLBText(keuze, naam);
    std::memset(betonNaam, 0, sizeof betonNaam);
    std::strncpy(betonNaam, naam, sizeof betonNaam - 1);
    const short norm = m_pDoc ? m_pDoc->GetNorm() : short(NORM_EC_NL);
    if (const MateriaalSoort* m = KRFRMLIB_GetMateriaalUitNaam(norm, betonNaam, &kBetonFilter))
        betonKwaliteit = m->fSterkte;
    if (keuze == laatsteBetonKeuze)
        return;
    laatsteBetonKeuze = keuze;
    if (m_pDoc != nullptr)
    {
        m_pDoc->DocumentGewijzigd(FALSE);
        MarkeerGewijzigd();
        m_pDoc->dekking.LeegTeksten();
    }
}

void CGeometrie::OnBetonKwaliteitDruklaag()
{
    const int keuze = m_druklaagKwaliteiten.GetCurSel();
    if (keuze < 0)
        return;
    CString naam;
    m_druklaagKwaliteiten.GetLBText(keuze, naam);
    const short norm = m_pDoc ? m_pDoc->GetNorm() : short(NORM_EC_NL);
    if (const MateriaalSoort* m = KRFRMLIB_GetMateriaalUitNaam(norm, naam, &kBetonFilter))
        betonKwaliteitDruklaag = m->fSterkte;
    if (m_pDoc == nullptr)
        return;
    if (keuze != laatsteDruklaagKeuze)
    {
        laatsteDruklaagKeuze = keuze;
        m_pDoc->DocumentGewijzigd(FALSE);
        MarkeerGewijzigd();
        m_pDoc->dekking.LeegTeksten();
    }
    m_pDoc->SetModifiedFlag(TRUE);
}

void CGeometrie::OnElementType()
{
    const int keuze = m_elementTypen.GetCurSel();
    if (keuze < 0 || keuze == elementType || m_pDoc == nullptr)
        return;
    elementType = keuze;
    m_pDoc->DocumentGewijzigd(TRUE);
    MarkeerGewijzigd();
    m_pDoc->dekking.ZetElementType(elementType);
    // A slab has one layer per face: the beam's second layers are kept for when it is a beam again, and
    // nothing of a slab reads them.
    CWapening& wapening = m_pDoc->wapening;
    UpdatePreview();
    m_pDoc->dekking.LeegTeksten();
    wapening.UpdateElementType(elementType);
}
