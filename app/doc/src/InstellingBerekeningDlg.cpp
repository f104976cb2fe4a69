// The calculation-settings dialog's window: one radio button per diagram and per kind of crack control.
#include <vlbdoc/InstellingBerekening.h>

#include <krlib/krlib.h>
#include <vlbdoc/VelbarnDoc.h>

namespace
{
const int kHelpId = 40;

// A radio button and the value it gives its member.
struct RadioChoice
{
    int id;
    int CInstellingBerekening::*member;
    int value;
};

const RadioChoice kChoices[] = {
    {1175, &CInstellingBerekening::typeSpanRekBeton, 3},
    {1176, &CInstellingBerekening::typeSpanRekBeton, 2},
    {1177, &CInstellingBerekening::typeSpanRekStaal, 2},
    {1178, &CInstellingBerekening::typeSpanRekStaal, 1},
    {1146, &CInstellingBerekening::scheurBerekeningsType, 1},
    {1147, &CInstellingBerekening::scheurBerekeningsType, 2},
};
// The group box of the diagrams with its two labels.
const int kDiagramLabels[] = {1179, 1180, 1181};
} // namespace

BEGIN_MESSAGE_MAP(CInstellingBerekening, CBCGPDialog)
ON_CONTROL_RANGE(BN_CLICKED, 1146, 1147, &CInstellingBerekening::OnKeuze)
ON_CONTROL_RANGE(BN_CLICKED, 1175, 1178, &CInstellingBerekening::OnKeuze)
END_MESSAGE_MAP()

BOOL CInstellingBerekening::OnInitDialog()
{
    EnableVisualManagerStyle(TRUE, TRUE);
    CBCGPDialog::OnInitDialog();
    m_nIDHelp = kHelpId;
    m_bij[0] = typeSpanRekBeton;
    m_bij[1] = typeSpanRekStaal;
    m_bij[2] = scheurBerekeningsType;
    // Only the norms the program offers let the settings be chosen.
    const short norm = m_pDoc ? m_pDoc->GetNorm() : short(NORM_EC_NL);
    const BOOL kiesbaar = krlib::IsOfferedNorm(norm);
    for (const RadioChoice& keuze : kChoices)
    {
        CheckDlgButton(keuze.id, this->*keuze.member == keuze.value ? BST_CHECKED : BST_UNCHECKED);
        if (CWnd* radio = GetDlgItem(keuze.id))
            radio->EnableWindow(kiesbaar);
    }
    for (int id : kDiagramLabels)
        if (CWnd* tekst = GetDlgItem(id))
            tekst->EnableWindow(kiesbaar);
    return TRUE;
}

void CInstellingBerekening::OnCancel()
{
    typeSpanRekBeton = m_bij[0];
    typeSpanRekStaal = m_bij[1];
    scheurBerekeningsType = m_bij[2];
    CBCGPDialog::OnCancel();
}

void CInstellingBerekening::OnOK()
{
    const bool gewijzigd =
        typeSpanRekBeton != m_bij[0] || typeSpanRekStaal != m_bij[1] || scheurBerekeningsType != m_bij[2];
    if (gewijzigd && m_pDoc != nullptr)
        m_pDoc->MarkeerInvoerGewijzigd();
    CBCGPDialog::OnOK();
}

void CInstellingBerekening::OnKeuze(UINT id)
{
    for (const RadioChoice& keuze : kChoices)
        if (keuze.id == static_cast<int>(id))
            this->*keuze.member = keuze.value;
}

void CInstellingBerekening::WinHelp(DWORD_PTR, UINT)
{
    MvWinHelpMFC(kHelpId, 0);
}
