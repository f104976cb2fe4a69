// The standard-materials dialog: one combo per kind of construction material, stored in the settings file
// of the standard materials.
#include <krfrmlib/standaardmaterialen.h>
#include <krfrmlib/utilbet.h>
#include <krio/folders.h>
#include <krlib/krlib.h>
#include <krlib/settings.h>
#include <krlib/texts.h>
#include <mvmfc/MvMsgBox.h>

#include <cstring>

namespace
{
// The dialog lets the user pick a standard material for six uses, driven by one table that ties a
// combo to a material kind and a setting. OnInitDialog fills the combos and preselects the
// library's default, then puts stored names over it when a settings file exists. OnOK hands the
// chosen names to the settings store and then flushes the file.
enum : int
{
    IDC_HELP_BUTTON = 9,
    IDC_BETON = 13938,
    IDC_STAAL = 13939,
    IDC_STAALBETON_STAAL = 13940,
    IDC_STAALBETON_BETON = 13941,
    IDC_HOUT = 13942,
    IDC_GEINTEGREERD = 13943,
};

// The combos in member order: the control, the material kind it lists and the standard setting it stands
// for (type, subtype).
struct Keuze
{
    int id;
    INT nSoort;
    INT iType;
    INT iSubType;
};
// The position is also the index into m_combos, so a reordering here moves the exchange, the
// filling and the saving together.
constexpr Keuze KEUZES[6] = {
    {IDC_BETON, KRPRF_MAT_BETON, 2, 0},
    {IDC_STAAL, KRPRF_MAT_STAAL, 1, 0},
    {IDC_GEINTEGREERD, KRPRF_MAT_STAAL, 16, 0},
    {IDC_STAALBETON_STAAL, KRPRF_MAT_STAAL, 12, 1},
    {IDC_STAALBETON_BETON, KRPRF_MAT_BETON, 12, 2},
    {IDC_HOUT, KRPRF_MAT_HOUT, 3, 0},
};
} // namespace

BEGIN_MESSAGE_MAP(CStandaardMaterialenDlg, CBCGPDialog)
ON_BN_CLICKED(IDC_HELP_BUTTON, &CStandaardMaterialenDlg::OnHelp)
ON_WM_HELPINFO()
END_MESSAGE_MAP()

CStandaardMaterialenDlg::CStandaardMaterialenDlg(CWnd* parent) : CBCGPDialog(IDD, parent)
{
    EnableVisualManagerStyle(TRUE, TRUE);
}

void CStandaardMaterialenDlg::DoDataExchange(CDataExchange* dx)
{
    CBCGPDialog::DoDataExchange(dx);
    DDX_Control(dx, IDOK, m_ok);
    DDX_Control(dx, IDCANCEL, m_cancel);
    DDX_Control(dx, IDC_HELP_BUTTON, m_help);
    for (int i = 0; i < 6; ++i)
        DDX_Control(dx, KEUZES[i].id, m_combos[i]);
}

void CStandaardMaterialenDlg::VulCombo(CComboBox& combo, INT nSoort)
{
    // m_materialen and m_nMaterialen are scratch space, overwritten for the next combo, with room
    // for 100 materials.
    m_nMaterialen = KRFRMLIB_GetMaterialenLijstStd(nSoort, KRLIB_GetNormBeton(), m_materialen, 100);
    combo.ResetContent();
    int iStandaard = -1;
    for (int i = 0; i < m_nMaterialen; ++i)
    {
        // One byte more than the field, zeroed beforehand, so a name that fills the whole field
        // still ends in a zero.
        char szNaam[sizeof m_materialen[i].szNaam + 1]{};
        std::memcpy(szNaam, m_materialen[i].szNaam, sizeof m_materialen[i].szNaam);
        combo.AddString(szNaam);
        if (m_materialen[i].bStandaard == 1)
            iStandaard = i;
    }
    // Without a flagged material iStandaard is still -1, which leaves the combo without a
    // selection.
    combo.SetCurSel(iStandaard);
}

void CStandaardMaterialenDlg::BewaarKeuze(CComboBox& combo, INT iType, INT iSubType)
{
    const int i = combo.GetCurSel();
    if (i < 0)
        return;
    CString tekst;
    combo.GetLBText(i, tekst);
    if (tekst.IsEmpty())
        return;
    // Fifteen characters plus the terminating zero fit the 16-byte buffer that OnInitDialog reads
    // the name back into.
    KRFRMLIB_SetStandaardMateriaal(iType, iSubType, tekst.Left(15));
}

void CStandaardMaterialenDlg::SelecteerNaam(CComboBox& combo, const char* szNaam)
{
    // SelectString leaves the selection alone when nothing matches, so the default chosen by
    // VulCombo stays.
    if (szNaam != nullptr && *szNaam != '\0')
        combo.SelectString(-1, szNaam);
}

BOOL CStandaardMaterialenDlg::OnInitDialog()
{
    CBCGPDialog::OnInitDialog();
    for (int i = 0; i < 6; ++i)
        VulCombo(m_combos[i], KEUZES[i].nSoort);
    if (KRFRMLIB_IsStandaardMateriaalBestand())
        for (int i = 0; i < 6; ++i)
        {
            char szNaam[16]{};
            KRFRMLIB_GetStandaardMateriaal(KEUZES[i].iType, KEUZES[i].iSubType, szNaam);
            SelecteerNaam(m_combos[i], szNaam);
        }
    return TRUE;
}

void CStandaardMaterialenDlg::OnOK()
{
    if (!UpdateData(TRUE))
        return;
    for (int i = 0; i < 6; ++i)
        BewaarKeuze(m_combos[i], KEUZES[i].iType, KEUZES[i].iSubType);
    // The store writes the whole file to a temporary beside it and renames it: a failure keeps the old file.
    const char* szBestand = MV_GetStandaardMateriaalXml();
    if (!MV_SettingFlushIniOrXmlFile(szBestand))
    {
        ResTekstMessageBox(m_hWnd, KRLIB_GetTxtLib(), "BEST_WRITE_ERR", MB_OK | MB_ICONEXCLAMATION,
                           szBestand);
        // The dialog stays open after a failed write, so the user can try again or cancel.
        return;
    }
    CBCGPDialog::OnOK();
}

void CStandaardMaterialenDlg::OnHelp()
{
    MvWinHelpMFC(KRLIB_FindHelpId("StdMat", nullptr, 0), 1);
}

BOOL CStandaardMaterialenDlg::OnHelpInfo(HELPINFO*)
{
    OnHelp();
    return TRUE;
}

extern "C" INT KRFRMLIB_ToonStandaardMaterialen()
{
    CStandaardMaterialenDlg dlg;
    dlg.DoModal();
    return 1;
}
