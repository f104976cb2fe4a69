// The output-settings dialog (template 34100).
#include <mvmfc/CfgUitvoer.h>

#include <krgrf/krgrf.h>
#include <krlib/krlib.h>
#include <mvmfc/MvApplicationInfo.h>
#include <mvmfc/MvFileDialog.h>

#include "uiutil.h"

#include <cmath>
#include <type_traits>

namespace
{
constexpr int IDD_CFGUITVOER = 34100;
constexpr int IDC_HELP_TOPIC = 30; // "InstellingenUitvoer"
// The text list of the fields: line 0 the range message, then per field its name and unit ("name|unit").
constexpr char kVelden[] = "IDTXT_UITVOER_VELDEN";

// A field of the dialog: its control, its line in kVelden and its range.
struct Veld
{
    int id;
    int regel;
    double min, max;
};
constexpr Veld kTabelKop{34101, 1, 4, 16}, kTabel{34102, 2, 4, 16}, kGrafiek{34104, 3, 4, 16},
    kMaxHoogte{34106, 4, 30, 200}, kBoven{34107, 5, 5, 25}, kLinks{34108, 6, 5, 25}, kRechts{34109, 7, 5, 25},
    kOnder{34110, 8, 5, 25}, kKop{34111, 9, 5, 50}, kHoogte{34112, 10, 50, 250}, kBreedte{34113, 11, 50, 200};

// "Font height of the table heading must lie between 4 and 16 pt."
CString BereikBericht(const Veld& veld)
{
    const CString regel = mvmfc::RctLine(kVelden, veld.regel);
    const int streep = regel.Find('|');
    const CString naam = streep >= 0 ? regel.Left(streep) : regel;
    const CString eenheid = streep >= 0 ? " " + regel.Mid(streep + 1) : CString();
    CString min, max;
    min.Format("%g", veld.min);
    max.Format("%g", veld.max);
    const CString vorm = mvmfc::RctLine(kVelden, 0);
    if (naam.IsEmpty() || vorm.IsEmpty() || !krlib::FormatFits(vorm, "ssss"))
        return "Please enter a number between " + min + " and " + max + ".";
    // The name, the range and the unit.
    CString bericht;
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
#pragma GCC diagnostic ignored "-Wformat-security"
    bericht.Format(vorm, naam.GetString(), min.GetString(), max.GetString(), eenheid.GetString());
#pragma GCC diagnostic pop
    return bericht;
}

// A number field with its range: what is no number or lies outside the range is told with the field's
// name and range, and the dialog stays open on the field.
template <class T>
void DDX_Bereik(CDataExchange* dx, T& waarde, const Veld& veld)
{
    if (!dx->m_bSaveAndValidate)
    {
        DDX_Text(dx, veld.id, waarde);
        return;
    }
    if (dx->PrepareEditCtrl(veld.id) == nullptr)
        return;
    CString tekst;
    dx->m_pDlgWnd->GetDlgItemText(veld.id, tekst);
    double gelezen = 0;
    if (!mvmfc::ReadDouble(tekst, gelezen) || (std::is_integral_v<T> && gelezen != std::floor(gelezen)) ||
        gelezen < veld.min || gelezen > veld.max)
    {
        AfxMessageBox(BereikBericht(veld), MB_ICONEXCLAMATION);
        dx->Fail();
        return;
    }
    waarde = static_cast<T>(gelezen);
}
} // namespace

BEGIN_MESSAGE_MAP(CCfgUitvoer, CBCGPDialog)
ON_WM_HELPINFO()
END_MESSAGE_MAP()

CCfgUitvoer::CCfgUitvoer(CWnd* parent, CMvApplicationInfo* info)
    : CBCGPDialog(IDD_CFGUITVOER, parent), m_pInfo(info ? info : CFileDialogEx::GetApplicationInfo())
{
    EnableVisualManagerStyle(TRUE, TRUE);
    KRG_INSTELLINGEN defaults{};
    krg_Init_Instellingen(&defaults);
    m_iFontTabelKop = defaults.iFontTabelKop;
    m_iFontTabel = defaults.iFontTabel;
    m_iFontGrafiek = defaults.iFontGrafiek;
    m_iKantlijnLinks = defaults.iKantlijnLinks;
    m_iKantlijnOnder = defaults.iKantlijnOnder;
    m_iKantlijnRechts = defaults.iKantlijnRechts;
    m_iKantlijnBoven = defaults.iKantlijnBoven;
    m_iHoogteKop = defaults.iHoogteKop;
    m_iPaginaBreedte = defaults.iPaginaBreedte;
    m_iPaginaHoogte = defaults.iPaginaHoogte;
    m_fMaxHoogteGrafiek = defaults.fMaxHoogteGrafiek;
    if (m_pInfo == nullptr)
        return;
    CMvApplicationInfo& a = *m_pInfo;
    m_iFontTabelKop = a.GetFonthoogteTabelKop(1);
    m_iFontTabel = a.GetFonthoogteTabel(1);
    m_iFontGrafiek = a.GetFonthoogteGrafiek(1);
    m_iKantlijnLinks = a.GetKantlijnLinks();
    m_iKantlijnOnder = a.GetKantlijnOnder();
    m_iKantlijnRechts = a.GetKantlijnRechts();
    m_iKantlijnBoven = a.GetKantlijnBoven();
    m_iHoogteKop = a.GetHoogteKopTD();
    m_iPaginaBreedte = a.GetPaginaBreedteTD();
    m_iPaginaHoogte = a.GetPaginaHoogteTD();
    m_fMaxHoogteGrafiek = static_cast<float>(a.GetMaxHoogteGrafiek());
}

void CCfgUitvoer::DoDataExchange(CDataExchange* dx)
{
    CBCGPDialog::DoDataExchange(dx);
    DDX_Bereik(dx, m_iFontTabelKop, kTabelKop);
    DDX_Bereik(dx, m_iFontTabel, kTabel);
    DDX_Bereik(dx, m_iFontGrafiek, kGrafiek);
    DDX_Bereik(dx, m_iKantlijnLinks, kLinks);
    DDX_Bereik(dx, m_iKantlijnOnder, kOnder);
    DDX_Bereik(dx, m_iKantlijnRechts, kRechts);
    DDX_Bereik(dx, m_iKantlijnBoven, kBoven);
    DDX_Bereik(dx, m_iHoogteKop, kKop);
    DDX_Bereik(dx, m_iPaginaBreedte, kBreedte);
    DDX_Bereik(dx, m_iPaginaHoogte, kHoogte);
    DDX_Bereik(dx, m_fMaxHoogteGrafiek, kMaxHoogte);
    DDX_Radio(dx, 1420, m_iBladPrefixBron);
    DDX_Radio(dx, 1424, m_iPaginaNummering);
}

BOOL CCfgUitvoer::OnInitDialog()
{
    CBCGPDialog::OnInitDialog();
    if (m_pInfo && m_pInfo->GetFamilie() == 21)
    {
        for (int id : {34105, 34106, 34114})
            if (CWnd* w = GetDlgItem(id))
                w->ShowWindow(SW_HIDE);
    }
    m_iBladPrefixBron = std::max(0, krg_GetGebruikVanBladPrefixUitXmlOfProject() - 1);
    m_iPaginaNummering = krg_GetPaginaNummeringInstelling();
    UpdateData(FALSE);
    return TRUE;
}

void CCfgUitvoer::OnOK()
{
    if (!UpdateData(TRUE))
        return;
    if (m_pInfo)
    {
        CMvApplicationInfo& a = *m_pInfo;
        a.SetFonthoogteTabelKop(m_iFontTabelKop, 1);
        a.SetFonthoogteTabel(m_iFontTabel, 1);
        a.SetFonthoogteGrafiek(m_iFontGrafiek, 1);
        a.SetKantlijnLinks(m_iKantlijnLinks);
        a.SetKantlijnOnder(m_iKantlijnOnder);
        a.SetKantlijnRechts(m_iKantlijnRechts);
        a.SetKantlijnBoven(m_iKantlijnBoven);
        a.SetHoogteKopTD(m_iHoogteKop);
        a.SetPaginaBreedteTD(m_iPaginaBreedte);
        a.SetPaginaHoogteTD(m_iPaginaHoogte);
        a.SetMaxHoogteGrafiek(m_fMaxHoogteGrafiek);
    }
    krg_SetGebruikVanBladPrefixUitXmlOfProject(m_iBladPrefixBron + 1);
    krg_SetPaginaNummeringInstelling(m_iPaginaNummering);
    if (m_pInfo)
    {
        if (krg_GetGebruikVanBladPrefixUitXmlOfProject() == 1)
            m_pInfo->RefreshBladPrefix("");
        m_pInfo->SaveSettings();
        const CMvApplicationInfo& a = *m_pInfo;
        krg_RecreateFonts(
            GetSafeHwnd(), static_cast<float>(a.GetFonthoogteTabelKop(0)),
            static_cast<float>(a.GetFonthoogteTabel(0)), static_cast<float>(a.GetFonthoogteGrafiek(0)),
            static_cast<float>(a.GetFonthoogteTabelKop(1)), static_cast<float>(a.GetFonthoogteTabel(1)),
            static_cast<float>(a.GetFonthoogteGrafiek(1)), a.GetTabelFontName(), a.GetSecondFontName());
    }
    CBCGPDialog::OnOK();
}

BOOL CCfgUitvoer::OnHelpInfo(HELPINFO*)
{
    MvWinHelpMFC(IDC_HELP_TOPIC, 1);
    return TRUE;
}
