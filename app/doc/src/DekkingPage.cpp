// The cover page's window: environment classes, chosen covers, the nominal covers the rules ask for, the
// dialogs of the dialog library and the checks of the chosen covers.
#include <vlbdoc/Dekking.h>

#include "PageControls.h"
#include "Record.h"

#include <algorithm>
#include <cstdlib>
#include <krdlg/dialogs.h>
#include <krlib/krlib.h>
#include <krlib/texts.h>
#include <mvmfc/MvMsgBox.h>
#include <mvmfc/MvRct.h>
#include <vlbdoc/VelbarnDoc.h>

using namespace vlbdoc;

namespace
{
enum : int
{
    IDC_KLASSE_BOVEN = 1042,
    IDC_KLASSE_ONDER = 1043,
    IDC_HOOFD_BOVEN = 1046,
    IDC_HOOFD_ONDER = 1047,
    IDC_NOMINAAL_BOVEN = 1048,
    IDC_NOMINAAL_ONDER = 1049,
    IDC_ZIJDEKKING = 1050,
    IDC_BEUGEL_BOVEN = 1057,
    IDC_NOMINAAL_BEUGEL_BOVEN = 1058,
    IDC_BEUGEL_ONDER = 1059,
    IDC_NOMINAAL_BEUGEL_ONDER = 1060,
    IDC_ZIJDEKKING_LABEL = 1106,
    IDC_ZIJDEKKING_EENHEID = 1107,
    IDC_MILIEU_BOVEN = 1121,
    IDC_MILIEU_ONDER = 1122,
    IDC_MINDEKKING_BOVEN = 1123,
    IDC_MINDEKKING_ONDER = 1124,
};

// The six shown texts in member order.
const int kTekstIds[6] = {IDC_NOMINAAL_BOVEN,        IDC_NOMINAAL_BEUGEL_BOVEN, IDC_NOMINAAL_ONDER,
                          IDC_NOMINAAL_BEUGEL_ONDER, IDC_HOOFD_BOVEN,           IDC_HOOFD_ONDER};
// Per face: the texts of the nominal main cover, the nominal stirrup cover and the main bars' cover.
const int kNominaalHoofd[2] = {0, 2};
const int kNominaalBeugel[2] = {1, 3};
const int kHoofd[2] = {4, 5};
const int kBeugelIds[2] = {IDC_BEUGEL_BOVEN, IDC_BEUGEL_ONDER};
// The lines of "TXT_DEKKING_MESSAGE_BOX".
const int kRegelWaarschuwing = 0;
const int kRegelFout = 2;
const int kRegelTeGroot = 3;
const int kRegelHoofd[2] = {1, 5};
const int kRegelBeugel[2] = {6, 7};
const int kRegelZijTeGroot = 8;
const int kRegelZijOnder = 9;

const int kProgrammaNummer = 23;
// The main window's command that shows this page's tab.
const UINT kTabDekking = 32783;
const UINT kHelpNominaleDekking = 34701;

CString WholeText(double waarde, const char* formaat = "%.0f")
{
    CString tekst;
    tekst.Format(formaat, waarde);
    return tekst;
}
} // namespace

BEGIN_MESSAGE_MAP(CDekking, CMvPropertyViewPage)
ON_CONTROL_RANGE(CBN_SELCHANGE, IDC_KLASSE_BOVEN, IDC_KLASSE_ONDER, &CDekking::OnMilieuKlasse)
ON_EN_KILLFOCUS(IDC_ZIJDEKKING, &CDekking::OnZijDekking)
ON_CONTROL_RANGE(EN_KILLFOCUS, IDC_BEUGEL_BOVEN, IDC_BEUGEL_BOVEN, &CDekking::OnDekkingBeugel)
ON_CONTROL_RANGE(EN_KILLFOCUS, IDC_BEUGEL_ONDER, IDC_BEUGEL_ONDER, &CDekking::OnDekkingBeugel)
ON_CONTROL_RANGE(BN_CLICKED, IDC_MILIEU_BOVEN, IDC_MILIEU_ONDER, &CDekking::OnMilieuDialoog)
ON_CONTROL_RANGE(BN_CLICKED, IDC_MINDEKKING_BOVEN, IDC_MINDEKKING_ONDER, &CDekking::OnMinDekkingDialoog)
ON_WM_SHOWWINDOW()
END_MESSAGE_MAP()

void CDekking::DoDataExchange(CDataExchange* dx)
{
    CMvPropertyViewPage::DoDataExchange(dx);
    DDX_Control(dx, IDC_KLASSE_BOVEN, m_klassen[0]);
    DDX_Control(dx, IDC_KLASSE_ONDER, m_klassen[1]);
    DDX_IntEdit(dx, IDC_BEUGEL_BOVEN, dekkingBeugel[0]);
    DDX_IntEdit(dx, IDC_BEUGEL_ONDER, dekkingBeugel[1]);
    DDX_IntEdit(dx, IDC_ZIJDEKKING, zijDekking);
}

BOOL CDekking::OnInitDialog()
{
    CMvPropertyViewPage::OnInitDialog();
    ApplyRange(dekkingBeugel[0], InvoerVeld::DekkingBeugelBoven);
    ApplyRange(dekkingBeugel[1], InvoerVeld::DekkingBeugelOnder);
    ApplyRange(zijDekking, InvoerVeld::ZijDekking);
    UpdateControls();
    return TRUE;
}

BOOL CDekking::DestroyWindow()
{
    if (GetSafeHwnd() != nullptr)
        UpdateData(TRUE);
    return CMvPropertyViewPage::DestroyWindow();
}

void CDekking::OnShowWindow(BOOL show, UINT status)
{
    CMvPropertyViewPage::OnShowWindow(show, status);
    if (show)
        UpdateControls();
}

void CDekking::UpdateControls()
{
    if (GetSafeHwnd() == nullptr)
        return;
    CMvRct klassen("IDTXT_MILIEU_DLL_EN_BEPERKT");
    for (int face = 0; face < 2; ++face)
    {
        m_klassen[face].ResetContent();
        for (int i = 0; i < klassen.GetCount(); ++i)
            m_klassen[face].AddString(klassen.GetText(i));
        // The freeze and chemical classes come from the environment dialog only: no line shows them.
        m_klassen[face].SetCurSel(
            milieuKlasse[face] - 1000 < m_klassen[face].GetCount() ? milieuKlasse[face] - 1000 : -1);
    }
    BerekenNominaleDekking();
    UpdateData(FALSE);
    ToonTeksten();
    UpdateZijDekking();
}

void CDekking::ToonTeksten()
{
    for (int i = 0; i < 6; ++i)
        SetDlgItemText(kTekstIds[i], teksten[i]);
}

bool CDekking::HuidigeRecords(EN_min_dekking_inv (&kopie)[2], double (&nominaal)[2][2])
{
    CCombinationGenerator* rekenen = CCombinaties::GetGenerator();
    if (m_pDoc == nullptr || rekenen == nullptr)
        return false;
    for (EN_min_dekking_inv& record : minDekking)
        record.dBetonSterkte = m_pDoc->geometrie.betonKwaliteit;
    // Copies: showing the page leaves the project as it was read.
    for (int face = 0; face < 2; ++face)
        kopie[face] = minDekking[face];
    return rekenen->NominaleDekking(*m_pDoc, kopie, nominaal) != FALSE;
}

void CDekking::BerekenNominaleDekking()
{
    if (GetSafeHwnd() != nullptr)
        UpdateData(TRUE);
    EN_min_dekking_inv kopie[2];
    double nominaal[2][2] = {};
    if (!HuidigeRecords(kopie, nominaal))
        return;
    for (int face = 0; face < 2; ++face)
    {
        teksten[kNominaalHoofd[face]] =
            nominaal[face][0] != nominaal[face][1]
                ? WholeText(nominaal[face][0]) + "/" + WholeText(nominaal[face][1])
                : WholeText(nominaal[face][0]);
        teksten[kNominaalBeugel[face]] = WholeText(kopie[face].beugel.dCnom);
        teksten[kHoofd[face]] = WholeText(dekkingBeugel[face].ValueField() + kopie[face].beugel.dDiameter);
    }
}

void CDekking::UpdateZijDekking()
{
    if (GetSafeHwnd() == nullptr)
        return;
    const bool plaat = m_pDoc != nullptr && m_pDoc->geometrie.elementType == 1;
    vlbdoc::EnableControls(*this, {IDC_ZIJDEKKING_LABEL, IDC_ZIJDEKKING, IDC_ZIJDEKKING_EENHEID}, !plaat);
}

int CDekking::DekkingBericht(int captionRegel, int regel, UINT type, int a, int b)
{
    CMvRct teksten_("TXT_DEKKING_MESSAGE_BOX");
    if (regel >= teksten_.GetCount() || captionRegel >= teksten_.GetCount())
        return GetDefaultMessageBoxAnswer(type);
    const CString formaat = teksten_.GetText(regel);
    CString bericht = formaat;
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
#pragma GCC diagnostic ignored "-Wformat-security"
    // The message comes from the text library: it is filled only when it takes the two numbers.
    if (krlib::FormatFits(formaat, "dd"))
        bericht.Format(formaat.GetString(), a, b);
#pragma GCC diagnostic pop
    return AppMessageBox(GetSafeHwnd(), bericht, teksten_.GetText(captionRegel), type);
}

CDekking::Antwoord CDekking::VraagOnderNominaal(int face)
{
    CMvIntEdit& beugelEdit = dekkingBeugel[face];
    const int cs = beugelEdit.ValueField();
    const int ns = std::atoi(teksten[kNominaalBeugel[face]]);
    const int cm = std::atoi(teksten[kHoofd[face]]);
    const int nm = std::atoi(teksten[kNominaalHoofd[face]]);
    auto vraag = [&](int regel, int a, int b)
    {
        if (geaccepteerd[face])
            return Antwoord::Eerder;
        if (DekkingBericht(kRegelWaarschuwing, regel, MB_YESNO | MB_ICONEXCLAMATION, a, b) == IDYES)
        {
            geaccepteerd[face] = 1;
            return Antwoord::Ja;
        }
        geaccepteerd[face] = 0;
        TelAfgewezen();
        TerugNaar(beugelEdit);
        return Antwoord::Nee;
    };
    if (ns > cs)
        return vraag(kRegelBeugel[face], cs, ns);
    if (cm < nm)
        return vraag(kRegelHoofd[face], cm, nm);
    geaccepteerd[face] = 0;
    return Antwoord::Goed;
}

void CDekking::ControleerDekking(int face)
{
    if (m_pDoc == nullptr)
        return;
    const Antwoord antwoord = VraagOnderNominaal(face);
    if (antwoord == Antwoord::Eerder || antwoord == Antwoord::Nee)
        return;

    CMvIntEdit& beugelEdit = dekkingBeugel[face];
    const int cs = beugelEdit.ValueField();
    const int grens =
        m_pDoc->geometrie.h.ValueField() / 2 - static_cast<int>(m_pDoc->wapening.beugelDiameter.ValueField());
    if (cs <= grens)
        return;
    if (beugelEdit.GetSafeHwnd() != nullptr)
        beugelEdit.UpdateText();
    if (!IsTestAuto())
        DekkingBericht(kRegelFout, kRegelTeGroot, MB_OK | MB_ICONEXCLAMATION, cs, grens);
    TelAfgewezen();
    TerugNaar(beugelEdit);
}

CDekking::Antwoord CDekking::VraagZijOnderNominaal()
{
    if (m_pDoc == nullptr || m_pDoc->geometrie.elementType != 0)
        return Antwoord::Goed;
    // The sides against the larger nominal stirrup cover of the faces: the sides lie in both.
    const int zij = zijDekking.ValueField();
    const int ns = std::max(std::atoi(teksten[kNominaalBeugel[0]]), std::atoi(teksten[kNominaalBeugel[1]]));
    if (zij >= ns)
    {
        geaccepteerdZij = 0;
        return Antwoord::Goed;
    }
    if (geaccepteerdZij)
        return Antwoord::Eerder;
    if (DekkingBericht(kRegelWaarschuwing, kRegelZijOnder, MB_YESNO | MB_ICONEXCLAMATION, zij, ns) == IDYES)
    {
        geaccepteerdZij = 1;
        return Antwoord::Ja;
    }
    TelAfgewezen();
    TerugNaar(zijDekking);
    return Antwoord::Nee;
}

BOOL CDekking::DekkingenGeaccepteerd()
{
    if (m_pDoc == nullptr)
        return TRUE;
    // The covers of the project as it is now, whichever page was shown last.
    BerekenNominaleDekking();
    if (GetSafeHwnd() != nullptr)
        ToonTeksten();
    for (int face = 0; face < 2; ++face)
        if (VraagOnderNominaal(face) == Antwoord::Nee)
            return FALSE;
    return VraagZijOnderNominaal() != Antwoord::Nee;
}

void CDekking::TerugNaar(CWnd& veld)
{
    if (GetSafeHwnd() == nullptr || veld.GetSafeHwnd() == nullptr)
        return;
    // The page's tab first when another one is shown (the main window's command of this tab).
    if (!IsWindowVisible())
        if (CWnd* main = AfxGetMainWnd())
            main->SendMessage(WM_COMMAND, kTabDekking);
    // After the focus change under way (the check runs when a field is left).
    PostMessage(WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(veld.m_hWnd), TRUE);
}

void CDekking::OnMilieuKlasse(UINT id)
{
    const int face = id == IDC_KLASSE_BOVEN ? 0 : 1;
    const int keuze = m_klassen[face].GetCurSel();
    if (keuze < 0 || keuze + 1000 == milieuKlasse[face] || m_pDoc == nullptr)
        return;
    milieuKlasse[face] = keuze + 1000;
    KRBET_milieu_2_milieustruct(KRLIB_GetNormFnPointer(DOMEIN_BETON), milieuKlasse[face], 1, 0,
                                &milieugegevens[face]);
    minDekking[face].iMilieuklasse = milieuKlasse[face];
    UpdateControls();
    ControleerDekking(face);
    m_pDoc->DocumentGewijzigd(FALSE);
    m_pDoc->MarkeerInvoerGewijzigd();
}

void CDekking::OnMilieuDialoog(UINT id)
{
    const int face = id == IDC_MILIEU_BOVEN ? 0 : 1;
    if (m_pDoc == nullptr)
        return;
    STR_MILIEUGEGEVENS kopie = milieugegevens[face];
    if (ShowMilieuKlassenEx(&kopie, GetSafeHwnd(), AfxGetResourceHandle(),
                            KRLIB_GetNormFnPointer(DOMEIN_BETON), m_pDoc->geometrie.elementType,
                            minDekking) != 1)
        return;
    // The attacks chosen in the dialog stay as they were chosen; the class is the one that governs.
    milieugegevens[face] = kopie;
    milieuKlasse[face] = kopie.iKlasse;
    minDekking[face].iMilieuklasse = kopie.iKlasse;
    UpdateControls();
    ControleerDekking(face);
    m_pDoc->DocumentGewijzigd(FALSE);
    m_pDoc->MarkeerInvoerGewijzigd();
}

void CDekking::ToonDekkingVanRecord(int face)
{
    const EN_min_dekking_inv& record = minDekking[face];
    const double hoofd = dekkingBeugel[face].ValueField() + record.beugel.dDiameter;
    teksten[kNominaalHoofd[face]] = WholeText(record.staaf.dCnom);
    teksten[kNominaalBeugel[face]] = WholeText(record.beugel.dCnom);
    teksten[kHoofd[face]] = WholeText(hoofd);
    if (GetSafeHwnd() == nullptr)
        return;
    SetDlgItemText(kTekstIds[kNominaalHoofd[face]], WholeText(record.staaf.dCnom, "%3.0f"));
    SetDlgItemText(kTekstIds[kNominaalBeugel[face]], WholeText(record.beugel.dCnom, "%3.0f"));
    SetDlgItemText(kTekstIds[kHoofd[face]], WholeText(hoofd, "%3.0f"));
}

void CDekking::OnMinDekkingDialoog(UINT id)
{
    const int face = id == IDC_MINDEKKING_BOVEN ? 0 : 1;
    if (m_pDoc == nullptr)
        return;
    // The dialog works on the project as it is now, as the page and the printout do; a cancelled dialog
    // leaves everything as it was.
    EN_min_dekking_inv kopie[2] = {minDekking[0], minDekking[1]};
    double nominaal[2][2] = {};
    if (GetSafeHwnd() != nullptr)
        UpdateData(TRUE);
    HuidigeRecords(kopie, nominaal);
    EN_min_dekking_inv record = kopie[face];
    if (ShowMinimumDekking(&record, face, kProgrammaNummer, GetSafeHwnd(), AfxGetResourceHandle(),
                           kHelpNominaleDekking, KRLIB_GetNormFnPointer(DOMEIN_BETON)) != 1)
        return;
    minDekking[face] = record;
    ToonDekkingVanRecord(face);
    UpdateData(FALSE);
    ControleerDekking(face);
    m_pDoc->MarkeerInvoerGewijzigd();
}

void CDekking::OnDekkingBeugel(UINT id)
{
    const int face = id == IDC_BEUGEL_BOVEN ? 0 : 1;
    CMvIntEdit& edit = dekkingBeugel[face];
    if (!edit.GetModify() || !edit.IsChanged() || m_pDoc == nullptr)
        return;
    edit.SetModify(FALSE);
    m_pDoc->MarkeerInvoerGewijzigd();
    geaccepteerd[face] = 0;
    m_pDoc->DocumentGewijzigd(FALSE);
    UpdateData(TRUE);
    m_pDoc->wapening.BerekenEffectieveHoogte();
    // Every derived cover follows at once, with the stirrup the project has now.
    BerekenNominaleDekking();
    ToonTeksten();
    SetDlgItemText(kTekstIds[kHoofd[face]], WholeText(std::atof(teksten[kHoofd[face]]), "%3.0f"));
    ControleerDekking(face);
}

void CDekking::OnZijDekking()
{
    if (!zijDekking.GetModify() || !zijDekking.IsChanged() || m_pDoc == nullptr)
        return;
    zijDekking.SetModify(FALSE);
    // Both sides' covers and stirrups within the width: a cover past its half is refused where typed.
    const int getypt = zijDekking.ValueField();
    const int grens =
        m_pDoc->geometrie.b.ValueField() / 2 - static_cast<int>(m_pDoc->wapening.beugelDiameter.ValueField());
    if (m_pDoc->geometrie.elementType == 0 && getypt > grens)
    {
        zijDekking = zijDekking.GetPrevValue();
        TelAfgewezen();
        DekkingBericht(kRegelFout, kRegelZijTeGroot, MB_OK | MB_ICONEXCLAMATION, getypt, grens);
        return;
    }
    m_pDoc->MarkeerInvoerGewijzigd();
    m_pDoc->DocumentGewijzigd(TRUE);
    geaccepteerdZij = 0;
    VraagZijOnderNominaal();
}
