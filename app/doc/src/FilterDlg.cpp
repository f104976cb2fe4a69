// The filter dialog's window: each limit's check box switches its value field.
#include <vlbdoc/Filter.h>

#include "PageControls.h"

#include <krlib/krlib.h>
#include <vlbdoc/VelbarnDoc.h>

#include <iterator>
#include <utility>
#include <vector>

namespace
{
const int IDC_TOEPASSEN = 1116;
const int IDC_SYMMETRISCH = 1115;
const int IDC_PROCENT_MIN = 1144;
const int IDC_PROCENT_MAX = 1145;
const int kHelpFilter = 50;

// A limit's check box, its value field and the members they show.
struct Veld
{
    int check;
    int edit;
    int CFilter::*vlag;
    CMvFloatEdit CFilter::*waarde;
    vlbdoc::InvoerVeld bereik;
};

using vlbdoc::InvoerVeld;
const Veld kVelden[] = {
    {1109, 1111, &CFilter::minOppervlakSelectie, &CFilter::minOppervlak, InvoerVeld::MinOppervlak},
    {1110, 1112, &CFilter::maxOppervlakSelectie, &CFilter::maxOppervlak, InvoerVeld::MaxOppervlak},
    {1117, 1119, &CFilter::minPercentageSelectie, &CFilter::minPercentage, InvoerVeld::MinPercentage},
    {1118, 1120, &CFilter::maxPercentageSelectie, &CFilter::maxPercentage, InvoerVeld::MaxPercentage},
    {1121, 1123, &CFilter::minMuSelectie, &CFilter::minMu, InvoerVeld::MinMu},
    {1122, 1124, &CFilter::maxMuSelectie, &CFilter::maxMu, InvoerVeld::MaxMu},
    {1125, 1127, &CFilter::minMrepSelectie, &CFilter::minMrep, InvoerVeld::MinMrep},
    {1126, 1128, &CFilter::maxMrepSelectie, &CFilter::maxMrep, InvoerVeld::MaxMrep},
};

// The limits in pairs of a minimum and its maximum (indices into kVelden).
const std::pair<int, int> kParen[] = {{0, 1}, {2, 3}, {4, 5}, {6, 7}};
} // namespace

BEGIN_MESSAGE_MAP(CFilter, CBCGPDialog)
ON_CONTROL_RANGE(BN_CLICKED, 1109, 1110, &CFilter::OnSelectie)
ON_CONTROL_RANGE(BN_CLICKED, 1117, 1118, &CFilter::OnSelectie)
ON_CONTROL_RANGE(BN_CLICKED, 1121, 1122, &CFilter::OnSelectie)
ON_CONTROL_RANGE(BN_CLICKED, 1125, 1126, &CFilter::OnSelectie)
END_MESSAGE_MAP()

void CFilter::DoDataExchange(CDataExchange* dx)
{
    CBCGPDialog::DoDataExchange(dx);
    // A value outside its range keeps the dialog open on its field.
    for (const Veld& veld : kVelden)
        if (!vlbdoc::DDX_FloatEditInRange(dx, veld.edit, this->*veld.waarde, veld.bereik))
            dx->Fail();
}

BOOL CFilter::OnInitDialog()
{
    EnableVisualManagerStyle(TRUE, TRUE);
    CBCGPDialog::OnInitDialog();
    m_nIDHelp = kHelpFilter;
    // What Cancel brings back: a value field takes its text when it is left.
    for (size_t i = 0; i < std::size(kVelden); ++i)
        m_waardenBijOpenen[i] = (this->*kVelden[i].waarde).ValueField();
    for (const Veld& veld : kVelden)
        CheckDlgButton(veld.check, this->*veld.vlag ? BST_CHECKED : BST_UNCHECKED);
    CheckDlgButton(IDC_TOEPASSEN, filterToepassenSelectie ? BST_CHECKED : BST_UNCHECKED);
    CheckDlgButton(IDC_SYMMETRISCH, symmetrischSelectie ? BST_CHECKED : BST_UNCHECKED);
    for (int id : {IDC_PROCENT_MIN, IDC_PROCENT_MAX})
        if (CWnd* procent = GetDlgItem(id))
            procent->ShowWindow(SW_HIDE);
    UpdateVelden();
    return TRUE;
}

void CFilter::UpdateVelden()
{
    if (GetSafeHwnd() == nullptr)
        return;
    for (const Veld& veld : kVelden)
        if (CWnd* edit = GetDlgItem(veld.edit))
            edit->EnableWindow(IsDlgButtonChecked(veld.check) == BST_CHECKED);
    Invalidate();
}

void CFilter::OnSelectie(UINT)
{
    UpdateVelden();
}

void CFilter::OnOK()
{
    // What the project holds, to tell a change.
    auto waarden = [this]
    {
        std::vector<double> alle{static_cast<double>(filterToepassenSelectie),
                                 static_cast<double>(symmetrischSelectie)};
        for (const Veld& veld : kVelden)
            alle.insert(alle.end(),
                        {static_cast<double>(this->*veld.vlag), (this->*veld.waarde).ValueField()});
        return alle;
    };
    const std::vector<double> voor = waarden();
    // The values first: a refused one keeps the dialog open with nothing taken, and lists made again at
    // once are made with the limits as typed.
    if (!UpdateData(TRUE))
        return;
    // A minimum above its maximum leaves no combination: refused, with the dialog open on the minimum.
    for (const auto& [laag, hoog] : kParen)
    {
        const Veld& a = kVelden[laag];
        const Veld& b = kVelden[hoog];
        const double minimum = (this->*a.waarde).ValueField(), maximum = (this->*b.waarde).ValueField();
        if (IsDlgButtonChecked(a.check) == BST_CHECKED && IsDlgButtonChecked(b.check) == BST_CHECKED &&
            minimum > maximum)
        {
            vlbdoc::RefuseInput(*this, vlbdoc::BovenMaximum(a.bereik, minimum, b.bereik, maximum));
            if (CWnd* veld = GetDlgItem(a.edit))
                GotoDlgCtrl(veld);
            return;
        }
    }
    for (const Veld& veld : kVelden)
        this->*veld.vlag = IsDlgButtonChecked(veld.check) == BST_CHECKED ? 1 : 0;
    filterToepassenSelectie = IsDlgButtonChecked(IDC_TOEPASSEN) == BST_CHECKED ? 1 : 0;
    symmetrischSelectie = IsDlgButtonChecked(IDC_SYMMETRISCH) == BST_CHECKED ? 1 : 0;
    // A changed filter is a change of the project, as any input.
    if (m_pDoc != nullptr && waarden() != voor)
        m_pDoc->MarkeerInvoerGewijzigd();
    if (m_pDoc != nullptr)
    {
        CCombinaties& combinaties = m_pDoc->combinaties;
        combinaties.SetGegenereerd(0);
        if (combinaties.GetSafeHwnd() != nullptr && combinaties.IsWindowVisible())
            combinaties.VulLijsten();
    }
    CBCGPDialog::OnOK();
}

void CFilter::OnCancel()
{
    // Nothing typed reaches the project: each value as the dialog opened with it.
    for (size_t i = 0; i < std::size(kVelden); ++i)
        (this->*kVelden[i].waarde).ValueField() = m_waardenBijOpenen[i];
    CBCGPDialog::OnCancel();
}

void CFilter::WinHelp(DWORD_PTR, UINT)
{
    MvWinHelpMFC(kHelpFilter, 0);
}
