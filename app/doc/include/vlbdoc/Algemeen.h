// CAlgemeen: the general page (template 102): project texts, reference period and the norm of the
// whole document, with the conversions of the other pages' input when the norm changes.
#pragma once

#include <krlib/norm.h>
#include <mvmfc/MvEdit.h>
#include <mvmfc/MvPropertyViewPage.h>

class CVelbarnDoc;

class CAlgemeen : public CMvPropertyViewPage
{
    DECLARE_DYNAMIC(CAlgemeen)
public:
    enum
    {
        IDD = 102
    };
    explicit CAlgemeen(CVelbarnDoc* document = nullptr);

    short GetNorm() const { return static_cast<short>(norm); }
    void SetDefaults();
    void Serialize(CArchive& ar) override;

    // Input of the other pages under a new norm: the main steel grade, the concrete grades (only while
    // converteerBeton is set), the filter's reinforcement ratios.
    void ConverteerStaalSoort(short oudeNorm, short nieuweNorm);
    void ConverteerBetonKwaliteit(short oudeNorm, short nieuweNorm);
    void ConverteerFilterPercentages(short oudeNorm, short nieuweNorm);
    // The environment classes of the cover page under the (changed) norm.
    void PasMilieuklassenAan();

    // The page's window: the reference period's field, the norm's radios and the change to a norm.
    void UpdateReferentiePeriode();
    void UpdateNormControls();
    // Asks whether the input may be converted to another norm; TRUE on OK.
    BOOL VraagNormConversie();
    void WisselNorm(WORD doel);

    CString project;
    CString onderdeel;
    CString dimensies;
    CString datum;
    CMvIntEdit referentiePeriode; // years
    WORD norm = NORM_EC_NL;
    int converteerBeton = 0;

protected:
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    afx_msg void OnNormNL();
    afx_msg void OnNormCEN();
    afx_msg void OnEditChange(UINT id);
    afx_msg void OnEditKillFocus(UINT id);
    afx_msg void OnShowWindow(BOOL show, UINT status);
    DECLARE_MESSAGE_MAP()

private:
    CVelbarnDoc* m_pDoc = nullptr; // set once the defaults stand
};
