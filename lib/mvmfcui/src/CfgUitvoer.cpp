// The output-settings dialog (template 34100).
#include <mvmfc/CfgUitvoer.h>

#include <krgrf/krgrf.h>
#include <krlib/krlib.h>
#include <mvmfc/MvApplicationInfo.h>
#include <mvmfc/MvFileDialog.h>

namespace
{
constexpr int IDD_CFGUITVOER = 34100;
constexpr int IDC_HELP_TOPIC = 30; // "InstellingenUitvoer"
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
    DDX_Text(dx, 34101, m_iFontTabelKop);
    DDV_MinMaxInt(dx, m_iFontTabelKop, 4, 16);
    DDX_Text(dx, 34102, m_iFontTabel);
    DDV_MinMaxInt(dx, m_iFontTabel, 4, 16);
    DDX_Text(dx, 34104, m_iFontGrafiek);
    DDV_MinMaxInt(dx, m_iFontGrafiek, 4, 16);
    DDX_Text(dx, 34108, m_iKantlijnLinks);
    DDV_MinMaxInt(dx, m_iKantlijnLinks, 5, 25);
    DDX_Text(dx, 34110, m_iKantlijnOnder);
    DDV_MinMaxInt(dx, m_iKantlijnOnder, 5, 25);
    DDX_Text(dx, 34109, m_iKantlijnRechts);
    DDV_MinMaxInt(dx, m_iKantlijnRechts, 5, 25);
    DDX_Text(dx, 34107, m_iKantlijnBoven);
    DDV_MinMaxInt(dx, m_iKantlijnBoven, 5, 25);
    DDX_Text(dx, 34111, m_iHoogteKop);
    DDV_MinMaxInt(dx, m_iHoogteKop, 5, 50);
    DDX_Text(dx, 34113, m_iPaginaBreedte);
    DDV_MinMaxInt(dx, m_iPaginaBreedte, 50, 200);
    DDX_Text(dx, 34112, m_iPaginaHoogte);
    DDV_MinMaxInt(dx, m_iPaginaHoogte, 50, 250);
    DDX_Text(dx, 34106, m_fMaxHoogteGrafiek);
    DDV_MinMaxFloat(dx, m_fMaxHoogteGrafiek, 30, 200);
    DDX_Radio(dx, 1420, m_iBladPrefixBron);
    DDX_Radio(dx, 1424, m_iPaginaNummering);
}

BOOL CCfgUitvoer::OnInitDialog()
{
    CBCGPDialog::OnInitDialog();
    if (m_pInfo && m_pInfo->GetFamilie() == 21)
    {
        for (int id : {34105, 34106})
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
