// The output-settings dialog: font heights, printer margins, the RTF page and the graphics library's sheet
// numbering. OK stores them in the application information, saves the settings and rebuilds the fonts.
#pragma once

#include <kit/bcgcbpro.h>

class CMvApplicationInfo;

class CCfgUitvoer : public CBCGPDialog
{
public:
    // info: the application information (default: the one the file dialogs use).
    explicit CCfgUitvoer(CWnd* parent = nullptr, CMvApplicationInfo* info = nullptr);

    int m_iFontTabelKop = 0;
    int m_iFontTabel = 0;
    int m_iFontGrafiek = 0;
    int m_iKantlijnLinks = 0;
    int m_iKantlijnOnder = 0;
    int m_iKantlijnRechts = 0;
    int m_iKantlijnBoven = 0;
    int m_iHoogteKop = 0;
    int m_iPaginaBreedte = 0;
    int m_iPaginaHoogte = 0;
    float m_fMaxHoogteGrafiek = 0;
    int m_iBladPrefixBron = 0; // 0 program setting, 1 project file
    int m_iPaginaNummering = 0;

protected:
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    afx_msg BOOL OnHelpInfo(HELPINFO* info);
    DECLARE_MESSAGE_MAP()

private:
    CMvApplicationInfo* m_pInfo;
};
