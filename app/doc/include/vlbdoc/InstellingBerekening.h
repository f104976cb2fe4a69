// CInstellingBerekening: the calculation-settings dialog (template 146): the stress-strain diagrams of
// concrete and steel and the kind of crack control.
#pragma once

#include <kit/kitcontrols.h>

class CVelbarnDoc;

class CInstellingBerekening : public CBCGPDialog
{
    DECLARE_DYNAMIC(CInstellingBerekening)
public:
    enum
    {
        IDD = 146
    };
    explicit CInstellingBerekening(CVelbarnDoc* document = nullptr, CWnd* parent = nullptr);

    void SetDefaults();
    void Serialize(CArchive& ar) override;
    void WinHelp(DWORD_PTR data, UINT command = 1) override;

    int typeSpanRekBeton = 3;      // 3 parabolic-rectangular, 2 bi-linear, 0 not set
    int typeSpanRekStaal = 2;      // 2 rising branch, 1 horizontal branch, 0 not set
    int scheurBerekeningsType = 1; // 1 without calculation, 2 crack widths

protected:
    BOOL OnInitDialog() override;
    // Cancel leaves the values as they were when the dialog opened; OK with other values is a change of
    // the project.
    void OnCancel() override;
    void OnOK() override;
    afx_msg void OnKeuze(UINT id);
    DECLARE_MESSAGE_MAP()

private:
    CVelbarnDoc* m_pDoc;
    int m_bij[3] = {}; // the values when the dialog opened
};
