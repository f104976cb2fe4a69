// The sheet-settings dialog (template 31800).
#include <mvmfc/MvBladInstellingen.h>

namespace
{
constexpr int IDD_BLADINSTELLINGEN = 31800;
constexpr int IDC_BLADPREFIX = 31801;
constexpr int IDC_EERSTEBLAD = 31802;
} // namespace

CMvBladInstellingen::CMvBladInstellingen(CWnd* parent) : CBCGPDialog(IDD_BLADINSTELLINGEN, parent)
{
    EnableVisualManagerStyle(TRUE, TRUE);
}

void CMvBladInstellingen::DoDataExchange(CDataExchange* dx)
{
    CBCGPDialog::DoDataExchange(dx);
    DDX_Text(dx, IDC_EERSTEBLAD, m_iEersteBlad);
    DDV_MinMaxInt(dx, m_iEersteBlad, 1, 99999);
    DDX_Text(dx, IDC_BLADPREFIX, m_strBladPrefix);
    DDV_MaxChars(dx, m_strBladPrefix, 19);
}

BOOL CMvBladInstellingen::OnInitDialog()
{
    CBCGPDialog::OnInitDialog();
    if (CEdit* sheet = static_cast<CEdit*>(GetDlgItem(IDC_EERSTEBLAD)))
    {
        GotoDlgCtrl(sheet);
        sheet->SetSel(0, -1);
        // Once more when the dialog is up: showing it may hand the focus to its first control.
        PostMessage(WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(sheet->GetSafeHwnd()), TRUE);
    }
    return FALSE; // the focus has been set
}
