// The minimum-cover dialog: the choices of one face's minimum-cover record and the covers of EN 1992-1-1
// 4.4.1 that follow from them.
#include <krdlg/dialogs.h>

#include "texts.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <krlib/krlib.h>

namespace
{
enum : int
{
    IDC_VLAK = 1001,
    IDC_CLASS_TEXT = 1002,
    IDC_STERKTE = 1003,
    IDC_LEVENSDUUR = 1004,
    IDC_KORREL = 1005,
    IDC_CONSTRUCTIEKLASSE = 1006,
    IDC_PLAAT = 1007,
    IDC_BIJZONDER = 1008,
    IDC_BORGING = 1009,
    IDC_EIGEN = 1010,
    IDC_GAMMA = 1011,
    IDC_ST = 1012,
    IDC_ADD = 1013,
    IDC_DEV = 1014,
    IDC_STAAF = 1020, // diameter, cmin,b, cmin,dur with allowances, cnom of the main bars
    IDC_KLASSE_GEBRUIKT = 1024,
    IDC_BEUGEL = 1030, // the same of the stirrups
};

const char kTeksten[] = "IDTXT_DEK_TAB_DLL";
const char kFout[] = "TXT_KRDLGDLL_INVOER_DEKKING";
const int kHoogsteKlasse = 6;
// An own allowance lies in 0 .. 100 mm.
const int kToeslagMax = 100;

// The own allowances in the record, by field.
double EN_min_dekking_inv::*const kToeslagen[4] = {
    &EN_min_dekking_inv::dDeltaCdurGamma, &EN_min_dekking_inv::dDeltaCdurSt,
    &EN_min_dekking_inv::dDeltaCdurAdd, &EN_min_dekking_inv::dDeltaCdev};

CString NumberText(double waarde)
{
    CString tekst;
    tekst.Format("%g", waarde);
    return tekst;
}

// A number and nothing else (blanks around it allowed, a comma for the point).
bool ReadNumber(CString tekst, double& waarde)
{
    tekst.Replace(',', '.');
    tekst.Trim();
    if (tekst.IsEmpty())
        return false;
    char* einde = nullptr;
    errno = 0;
    const double v = std::strtod(tekst, &einde);
    if (*einde != '\0' || errno != 0 || !std::isfinite(v))
        return false;
    waarde = v;
    return true;
}
} // namespace

BEGIN_MESSAGE_MAP(CMinimumDekkingDlg, CBCGPDialog)
ON_CBN_SELCHANGE(IDC_CONSTRUCTIEKLASSE, &CMinimumDekkingDlg::OnKeuze)
ON_BN_CLICKED(IDC_BIJZONDER, &CMinimumDekkingDlg::OnKeuze)
ON_BN_CLICKED(IDC_BORGING, &CMinimumDekkingDlg::OnKeuze)
ON_BN_CLICKED(IDC_EIGEN, &CMinimumDekkingDlg::OnKeuze)
ON_CONTROL_RANGE(EN_KILLFOCUS, IDC_GAMMA, IDC_DEV, &CMinimumDekkingDlg::OnToeslag)
END_MESSAGE_MAP()

CMinimumDekkingDlg::CMinimumDekkingDlg(const EN_min_dekking_inv& record, int vlak, const NormFnRecord* norm,
                                       UINT helpId, CWnd* parent)
    : CBCGPDialog(IDD, parent), m_record(record), m_nVlak(vlak), m_pNorm(norm), m_nHelpId(helpId)
{
}

BOOL CMinimumDekkingDlg::OnInitDialog()
{
    EnableVisualManagerStyle(TRUE, TRUE);
    CBCGPDialog::OnInitDialog();
    m_nIDHelp = m_nHelpId;
    SetDlgItemText(IDC_VLAK, krdlg::Regel(kTeksten, m_nVlak == 0 ? 0 : 1));
    const int klasse = m_record.iMilieuklasse - MIL_X0;
    SetDlgItemText(IDC_CLASS_TEXT, klasse >= 0 && klasse <= MIL_XA3 - MIL_X0
                                       ? krdlg::Regel("IDTXT_MILIEU_DLL_EN_VOLLEDIG", klasse)
                                       : CString());
    CString sterkte(m_record.szBetonKlasse,
                    static_cast<int>(strnlen(m_record.szBetonKlasse, sizeof m_record.szBetonKlasse)));
    SetDlgItemText(IDC_STERKTE, sterkte);
    SetDlgItemInt(IDC_LEVENSDUUR, static_cast<UINT>(m_record.iReferentiePeriode));
    SetDlgItemText(IDC_KORREL, NumberText(m_record.dGrootsteKorrel));

    m_klassen.SubclassDlgItem(IDC_CONSTRUCTIEKLASSE, this);
    m_klassen.ResetContent();
    m_klassen.AddString(krdlg::Regel(kTeksten, 2));
    for (int s = 1; s <= kHoogsteKlasse; ++s)
    {
        CString naam;
        naam.Format("S%d", s);
        m_klassen.AddString(naam);
    }
    const int gekozen = m_record.iConstructieklasse;
    m_klassen.SetCurSel(gekozen >= 0 && gekozen <= kHoogsteKlasse ? gekozen : 0);
    CheckDlgButton(IDC_PLAAT, m_record.bPlaat ? BST_CHECKED : BST_UNCHECKED);
    CheckDlgButton(IDC_BIJZONDER, m_record.bBijzondereKwaliteit ? BST_CHECKED : BST_UNCHECKED);
    CheckDlgButton(IDC_BORGING, m_record.bKwaliteitsborging ? BST_CHECKED : BST_UNCHECKED);
    CheckDlgButton(IDC_EIGEN, m_record.bEigenToeslagen ? BST_CHECKED : BST_UNCHECKED);
    for (int i = 0; i < 4; ++i)
        SetDlgItemText(IDC_GAMMA + i, NumberText(m_record.*kToeslagen[i]));
    Bereken();
    return TRUE;
}

bool CMinimumDekkingDlg::LeesKeuzes()
{
    m_record.iConstructieklasse = std::max(0, m_klassen.GetCurSel());
    m_record.bBijzondereKwaliteit = IsDlgButtonChecked(IDC_BIJZONDER) == BST_CHECKED ? 1 : 0;
    m_record.bKwaliteitsborging = IsDlgButtonChecked(IDC_BORGING) == BST_CHECKED ? 1 : 0;
    const int eigen = IsDlgButtonChecked(IDC_EIGEN) == BST_CHECKED ? 1 : 0;
    if (eigen && !m_record.bEigenToeslagen)
    {
        // Own allowances start from the annex's.
        double gamma = 0.0, st = 0.0, add = 0.0;
        EN2_P11_NA_4_4_1_2(m_pNorm, &gamma, &st, &add);
        const double dev =
            EN2_P11_NA_4_4_1_3_delta_c_dev_kwal(m_pNorm, m_record.bKwaliteitsborging ? JA : NEE);
        const double annex[4] = {gamma, st, add, dev};
        for (int i = 0; i < 4; ++i)
        {
            m_record.*kToeslagen[i] = annex[i];
            SetDlgItemText(IDC_GAMMA + i, NumberText(annex[i]));
        }
    }
    m_record.bEigenToeslagen = eigen;
    for (int i = 0; i < 4 && eigen; ++i)
    {
        CString tekst;
        GetDlgItemText(IDC_GAMMA + i, tekst);
        double waarde = 0.0;
        if (!ReadNumber(tekst, waarde) || waarde < 0.0 || waarde > kToeslagMax)
        {
            // Refused where it was typed: the message, and the value it had.
            krdlg::Bericht(GetSafeHwnd(), kFout, MB_OK | MB_ICONEXCLAMATION, 0, kToeslagMax);
            SetDlgItemText(IDC_GAMMA + i, NumberText(m_record.*kToeslagen[i]));
            GotoDlgCtrl(GetDlgItem(IDC_GAMMA + i));
            return false;
        }
        m_record.*kToeslagen[i] = waarde;
    }
    return true;
}

void CMinimumDekkingDlg::Bereken()
{
    for (int i = 0; i < 4; ++i)
        if (CWnd* veld = GetDlgItem(IDC_GAMMA + i))
            veld->EnableWindow(m_record.bEigenToeslagen != 0);
    EN_min_dekking_str str{};
    EN_min_dekking_inv_2_str(&m_record, &str);
    const bool gelukt = KRBET_bepaal_min_dekking_str(m_pNorm, &str) != 0;
    if (gelukt)
        EN_min_dekking_str_2_inv(&str, &m_record);
    const EN_min_dekking_staaf* staven[2] = {&m_record.staaf, &m_record.beugel};
    const int kolom[2] = {IDC_STAAF, IDC_BEUGEL};
    for (int k = 0; k < 2; ++k)
    {
        const EN_min_dekking_staaf& s = *staven[k];
        const double waarden[4] = {s.dDiameterKopie, s.dCminB, s.dCminDurPlus, s.dCnom};
        for (int r = 0; r < 4; ++r)
            SetDlgItemText(kolom[k] + r, gelukt || r == 0 ? NumberText(waarden[r]) : CString());
    }
    CString klasse;
    if (gelukt)
        klasse.Format("S%d", m_record.iConstructieklasseBerekend);
    SetDlgItemText(IDC_KLASSE_GEBRUIKT, klasse);
    if (!m_record.bEigenToeslagen)
    {
        // The annex's allowances, as the rules used them.
        double gamma = 0.0, st = 0.0, add = 0.0;
        EN2_P11_NA_4_4_1_2(m_pNorm, &gamma, &st, &add);
        const double annex[4] = {gamma, st, add, gelukt ? str.dDeltaCdevGebruikt : 0.0};
        for (int i = 0; i < 4; ++i)
            SetDlgItemText(IDC_GAMMA + i, NumberText(annex[i]));
    }
}

void CMinimumDekkingDlg::OnKeuze()
{
    if (LeesKeuzes())
        Bereken();
}

void CMinimumDekkingDlg::OnToeslag(UINT)
{
    if (!m_record.bEigenToeslagen)
        return;
    if (LeesKeuzes())
        Bereken();
}

void CMinimumDekkingDlg::OnOK()
{
    if (!LeesKeuzes())
        return;
    Bereken();
    CBCGPDialog::OnOK();
}

void CMinimumDekkingDlg::WinHelp(DWORD_PTR, UINT)
{
    MvWinHelpMFC(static_cast<int>(m_nHelpId), 0);
}

int ShowMinimumDekking(EN_min_dekking_inv* pRecord, int iVlak, int, HWND hParent, HINSTANCE hInstance,
                       UINT helpId, const NormFnRecord* pNorm)
{
    if (pRecord == nullptr || pNorm == nullptr)
        return 0;
    krdlg::Hulpbron bron(hInstance);
    CMinimumDekkingDlg dialoog(*pRecord, iVlak, pNorm, helpId, CWnd::FromHandle(hParent));
    if (dialoog.DoModal() != IDOK)
        return 0;
    *pRecord = dialoog.Record();
    return 1;
}
