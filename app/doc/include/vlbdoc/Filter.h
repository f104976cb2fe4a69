// CFilter: the filter dialog (template 101) that limits the generated combinations by steel area,
// reinforcement ratio (a fraction under the Eurocode norms), MRd and MRk, and to symmetric ones.
#pragma once

#include <kit/kitcontrols.h>
#include <mvmfc/MvEdit.h>

class CVelbarnDoc;

class CFilter : public CBCGPDialog
{
    DECLARE_DYNAMIC(CFilter)
public:
    enum
    {
        IDD = 101
    };
    explicit CFilter(CWnd* parent = nullptr);

    void SetDefaults();
    void Serialize(CArchive& ar) override;
    // The document whose combination lists the filter limits.
    void SetDocument(CVelbarnDoc* document) { m_pDoc = document; }
    // Each value field enabled exactly when its check box is marked.
    void UpdateVelden();
    void WinHelp(DWORD_PTR data, UINT command = 1) override;

    int filterToepassenSelectie = 0;
    int minOppervlakSelectie = 0;
    CMvFloatEdit minOppervlak;
    int maxOppervlakSelectie = 0;
    CMvFloatEdit maxOppervlak;
    int minPercentageSelectie = 0;
    CMvFloatEdit minPercentage;
    int maxPercentageSelectie = 0;
    CMvFloatEdit maxPercentage;
    int minMuSelectie = 0;
    CMvFloatEdit minMu;
    int maxMuSelectie = 0;
    CMvFloatEdit maxMu;
    int minMrepSelectie = 0;
    CMvFloatEdit minMrep;
    int maxMrepSelectie = 0;
    CMvFloatEdit maxMrep;
    int symmetrischSelectie = 0;

protected:
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;
    afx_msg void OnSelectie(UINT id);
    DECLARE_MESSAGE_MAP()

private:
    CVelbarnDoc* m_pDoc = nullptr;
    double m_waardenBijOpenen[8] = {}; // the eight values as the dialog opened with them
};
