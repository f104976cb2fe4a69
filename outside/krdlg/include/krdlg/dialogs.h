// The dialogs of the dialog library that the cover page opens: the environment classes of a face
// (template 12146) and its minimum and nominal cover (template 12147). Both take their templates and
// texts from the current resource module (the text library).
#pragma once

#include <kit/kitcontrols.h>
#include <krdlg/dekking.h>

// The exposure classes of one face by attack (X0, carbonation, chlorides, sea water, freeze/thaw,
// chemical); the record's class becomes the governing one of the attacks chosen. 1 on OK (the record
// then holds the choice), 0 on Cancel (the record is as it was). The element type and the face's
// minimum-cover records are not read.
int ShowMilieuKlassenEx(STR_MILIEUGEGEVENS* pMilieu, HWND hParent, HINSTANCE hInstance,
                        const NormFnRecord* pNorm, int iElementType, EN_min_dekking_inv* pRecords);

// The minimum and nominal cover of the main bars and the stirrups of one face (EN 1992-1-1 4.4.1) with
// the choices the record leaves to the user (structural class, quality control, quality assurance of the
// cover, own allowances); the results follow every change. On OK the record takes the choices and the
// results; 1 on OK, 0 on Cancel. Help shows help context helpId.
int ShowMinimumDekking(EN_min_dekking_inv* pRecord, int iVlak, int iProgramma, HWND hParent,
                       HINSTANCE hInstance, UINT helpId, const NormFnRecord* pNorm);

// The environment-class dialog (template 12146).
class CMilieuKlassenDlg : public CBCGPDialog
{
public:
    enum
    {
        IDD = 12146
    };
    CMilieuKlassenDlg(STR_MILIEUGEGEVENS& milieu, const NormFnRecord* norm, CWnd* parent = nullptr);

    const STR_MILIEUGEGEVENS& Milieu() const { return m_milieu; }
    // Help (its button and F1): the program's help at the dialog's topic.
    void WinHelp(DWORD_PTR data, UINT command = 1) override;

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;
    afx_msg void OnX0();
    afx_msg void OnKeuze();
    DECLARE_MESSAGE_MAP()

    // The record from the controls, and the governing class shown.
    void LeesKeuzes();
    void ToonKlasse();

    STR_MILIEUGEGEVENS m_milieu;
    const NormFnRecord* m_pNorm;
    CComboBox m_aanvallen[5]; // XC, XD, XS, XF, XA
};

// The minimum-cover dialog (template 12147).
class CMinimumDekkingDlg : public CBCGPDialog
{
public:
    enum
    {
        IDD = 12147
    };
    CMinimumDekkingDlg(const EN_min_dekking_inv& record, int vlak, const NormFnRecord* norm, UINT helpId,
                       CWnd* parent = nullptr);

    const EN_min_dekking_inv& Record() const { return m_record; }
    void WinHelp(DWORD_PTR data, UINT command = 1) override;

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;
    afx_msg void OnKeuze();
    afx_msg void OnToeslag(UINT id);
    DECLARE_MESSAGE_MAP()

    // The choices from the controls; false (with the message, the field's old value back) when an
    // allowance is out of its range.
    bool LeesKeuzes();
    // Computes the covers of the working record and shows them.
    void Bereken();

    EN_min_dekking_inv m_record;
    int m_nVlak;
    const NormFnRecord* m_pNorm;
    UINT m_nHelpId;
    CComboBox m_klassen;
};
