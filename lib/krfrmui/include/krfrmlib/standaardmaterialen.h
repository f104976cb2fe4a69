// The standard-materials dialog: per kind of construction material the material new profiles get.
#pragma once

#include <kit/bcgcbpro.h>
#include <krprf/materiaal.h>

class CStandaardMaterialenDlg : public CBCGPDialog
{
public:
    enum
    {
        IDD = 13813
    };
    explicit CStandaardMaterialenDlg(CWnd* parent = nullptr);

    // Fills a combo with the materials of a kind and selects the last default-marked one.
    void VulCombo(CComboBox& combo, INT nSoort);
    // Stores the combo's selected text as the standard material of (type, subtype); nothing without one.
    void BewaarKeuze(CComboBox& combo, INT iType, INT iSubType);
    // Selects the first entry that begins with the name; the selection stays when none does.
    static void SelecteerNaam(CComboBox& combo, const char* szNaam);

protected:
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    afx_msg void OnHelp();
    afx_msg BOOL OnHelpInfo(HELPINFO* info);
    DECLARE_MESSAGE_MAP()

    CBCGPButton m_ok;
    CBCGPButton m_cancel;
    CBCGPButton m_help;
    // concrete, steel, integrated, composite steel, composite concrete, timber
    CBCGPComboBox m_combos[6];
    int m_nMaterialen = -1;
    MateriaalSoort m_materialen[100]{};
};

extern "C"
{
    // Runs the dialog without a parent; 1 whatever the user chose.
    INT KRFRMLIB_ToonStandaardMaterialen();
}
