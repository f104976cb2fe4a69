// The environment-class dialog: the exposure classes of one face by attack, and the governing class.
#include <krdlg/dialogs.h>

#include "texts.h"

#include <krlib/krlib.h>

namespace
{
enum : int
{
    IDC_X0 = 1001,
    IDC_XC = 1002,
    IDC_XD = 1003,
    IDC_XS = 1004,
    IDC_XF = 1005,
    IDC_XA = 1006,
    IDC_KLASSE = 1007,
};

// An attack: its combo, the record's grade field, its highest grade and the line of its first class in
// the list of class names (X0 is line 0).
struct Aanval
{
    int id;
    INT STR_MILIEUGEGEVENS::*graad;
    int hoogste;
    int eersteRegel;
};

const Aanval kAanvallen[5] = {
    {IDC_XC, &STR_MILIEUGEGEVENS::iXC, 4, 1},  {IDC_XD, &STR_MILIEUGEGEVENS::iXD, 3, 5},
    {IDC_XS, &STR_MILIEUGEGEVENS::iXS, 3, 8},  {IDC_XF, &STR_MILIEUGEGEVENS::iXF, 4, 11},
    {IDC_XA, &STR_MILIEUGEGEVENS::iXA, 3, 15},
};

const char kKlassen[] = "IDTXT_MILIEU_DLL_EN_VOLLEDIG";
} // namespace

BEGIN_MESSAGE_MAP(CMilieuKlassenDlg, CBCGPDialog)
ON_BN_CLICKED(IDC_X0, &CMilieuKlassenDlg::OnX0)
ON_CBN_SELCHANGE(IDC_XC, &CMilieuKlassenDlg::OnKeuze)
ON_CBN_SELCHANGE(IDC_XD, &CMilieuKlassenDlg::OnKeuze)
ON_CBN_SELCHANGE(IDC_XS, &CMilieuKlassenDlg::OnKeuze)
ON_CBN_SELCHANGE(IDC_XF, &CMilieuKlassenDlg::OnKeuze)
ON_CBN_SELCHANGE(IDC_XA, &CMilieuKlassenDlg::OnKeuze)
END_MESSAGE_MAP()

CMilieuKlassenDlg::CMilieuKlassenDlg(STR_MILIEUGEGEVENS& milieu, const NormFnRecord* norm, CWnd* parent)
    : CBCGPDialog(IDD, parent), m_milieu(milieu), m_pNorm(norm)
{
    // The dialog's help topic is its template, as the framework numbers a dialog's topic.
    m_nIDHelp = IDD;
}

void CMilieuKlassenDlg::WinHelp(DWORD_PTR, UINT)
{
    MvWinHelpMFC(static_cast<int>(m_nIDHelp), 0);
}

BOOL CMilieuKlassenDlg::OnInitDialog()
{
    EnableVisualManagerStyle(TRUE, TRUE);
    CBCGPDialog::OnInitDialog();
    for (int i = 0; i < 5; ++i)
    {
        const Aanval& a = kAanvallen[i];
        m_aanvallen[i].SubclassDlgItem(a.id, this);
        m_aanvallen[i].ResetContent();
        m_aanvallen[i].AddString("-");
        for (int graad = 1; graad <= a.hoogste; ++graad)
            m_aanvallen[i].AddString(krdlg::Regel(kKlassen, a.eersteRegel + graad - 1));
        const int huidig = m_milieu.*a.graad;
        m_aanvallen[i].SetCurSel(huidig >= 0 && huidig <= a.hoogste ? huidig : 0);
    }
    CheckDlgButton(IDC_X0, m_milieu.iX0 ? BST_CHECKED : BST_UNCHECKED);
    OnX0();
    return TRUE;
}

void CMilieuKlassenDlg::OnX0()
{
    // X0 is the absence of every attack.
    const bool x0 = IsDlgButtonChecked(IDC_X0) == BST_CHECKED;
    for (CComboBox& combo : m_aanvallen)
    {
        if (x0)
            combo.SetCurSel(0);
        combo.EnableWindow(!x0);
    }
    LeesKeuzes();
    ToonKlasse();
}

void CMilieuKlassenDlg::OnKeuze()
{
    LeesKeuzes();
    ToonKlasse();
}

void CMilieuKlassenDlg::LeesKeuzes()
{
    m_milieu.iX0 = IsDlgButtonChecked(IDC_X0) == BST_CHECKED ? 1 : 0;
    for (int i = 0; i < 5; ++i)
        m_milieu.*kAanvallen[i].graad = std::max(0, m_aanvallen[i].GetCurSel());
}

void CMilieuKlassenDlg::ToonKlasse()
{
    m_milieu.iKlasse = KRBET_milieustruct_2_milieu(m_pNorm, &m_milieu);
    const int regel = m_milieu.iKlasse - MIL_X0;
    SetDlgItemText(IDC_KLASSE, m_milieu.iKlasse >= MIL_X0 && m_milieu.iKlasse <= MIL_XA3
                                   ? krdlg::Regel(kKlassen, regel)
                                   : CString());
}

void CMilieuKlassenDlg::OnOK()
{
    LeesKeuzes();
    ToonKlasse();
    if (m_milieu.iKlasse == MIL_GEEN)
    {
        krdlg::Bericht(GetSafeHwnd(), "IDTXT_KRDLGDLL_INVOER", MB_OK | MB_ICONEXCLAMATION);
        GotoDlgCtrl(GetDlgItem(IDC_X0));
        return;
    }
    CBCGPDialog::OnOK();
}

int ShowMilieuKlassenEx(STR_MILIEUGEGEVENS* pMilieu, HWND hParent, HINSTANCE hInstance,
                        const NormFnRecord* pNorm, int, EN_min_dekking_inv*)
{
    if (pMilieu == nullptr || pNorm == nullptr)
        return 0;
    krdlg::Hulpbron bron(hInstance);
    CMilieuKlassenDlg dialoog(*pMilieu, pNorm, CWnd::FromHandle(hParent));
    if (dialoog.DoModal() != IDOK)
        return 0;
    *pMilieu = dialoog.Milieu();
    return 1;
}
