// The general page's window: the project texts, the reference period and the choice of norm.
#include <vlbdoc/Algemeen.h>

#include "PageControls.h"
#include "Record.h"

#include <krlib/krlib.h>
#include <mvmfc/MvApplicationInfo.h>
#include <mvmfc/MvMsgBox.h>
#include <vlbdoc/VelbarnDoc.h>

using namespace vlbdoc;

namespace
{
const int IDC_PROJECT = 31780;
const int IDC_ONDERDEEL = 31782;
const int IDC_DIMENSIES = 31785;
const int IDC_DATUM = 31786;
const int IDC_REFERENTIEPERIODE = 31787;
const int IDC_NORM_NL = 31789;
const int IDC_NORM_CEN = 31790;

bool HasReferencePeriod(WORD norm)
{
    return krlib::IsOfferedNorm(norm);
}
} // namespace

BEGIN_MESSAGE_MAP(CAlgemeen, CMvPropertyViewPage)
ON_BN_CLICKED(IDC_NORM_NL, &CAlgemeen::OnNormNL)
ON_BN_CLICKED(IDC_NORM_CEN, &CAlgemeen::OnNormCEN)
ON_CONTROL_RANGE(EN_CHANGE, IDC_PROJECT, IDC_REFERENTIEPERIODE, &CAlgemeen::OnEditChange)
ON_CONTROL_RANGE(EN_KILLFOCUS, IDC_PROJECT, IDC_REFERENTIEPERIODE, &CAlgemeen::OnEditKillFocus)
ON_WM_SHOWWINDOW()
END_MESSAGE_MAP()

void CAlgemeen::DoDataExchange(CDataExchange* dx)
{
    CMvPropertyViewPage::DoDataExchange(dx);
    DDX_Text(dx, IDC_PROJECT, project);
    DDX_Text(dx, IDC_ONDERDEEL, onderdeel);
    DDX_Text(dx, IDC_DIMENSIES, dimensies);
    DDX_TextInRange(dx, IDC_DATUM, datum, InvoerVeld::Datum);
    DDX_IntEdit(dx, IDC_REFERENTIEPERIODE, referentiePeriode);
}

BOOL CAlgemeen::OnInitDialog()
{
    CMvPropertyViewPage::OnInitDialog();
    vlbdoc::EnableControls(*this, {IDC_NORM_NL, IDC_NORM_CEN}, TRUE);
    ApplyRange(referentiePeriode, InvoerVeld::ReferentiePeriode);
    UpdateReferentiePeriode();
    UpdateNormControls();
    return TRUE;
}

void CAlgemeen::OnShowWindow(BOOL show, UINT status)
{
    CMvPropertyViewPage::OnShowWindow(show, status);
    if (show)
        UpdateNormControls();
}

void CAlgemeen::UpdateReferentiePeriode()
{
    if (GetSafeHwnd() == nullptr)
        return;
    referentiePeriode.UpdateText();
    vlbdoc::EnableControls(*this, {IDC_REFERENTIEPERIODE}, HasReferencePeriod(norm));
}

void CAlgemeen::UpdateNormControls()
{
    if (GetSafeHwnd() == nullptr)
        return;
    UpdateData(FALSE);
    // Started by a host program: its project and part, not to be edited here.
    CMvApplicationInfo* info = CMvDocument::GetApplicationInfo();
    if (info != nullptr && info->IsKoppeling())
    {
        SetDlgItemText(IDC_PROJECT, info->GetKoppelingProject());
        SetDlgItemText(IDC_ONDERDEEL, info->GetKoppelingOnderdeel());
        vlbdoc::EnableControls(*this, {IDC_PROJECT, IDC_ONDERDEEL}, FALSE);
    }
    CheckDlgButton(IDC_NORM_NL, norm == NORM_EC_NL ? BST_CHECKED : BST_UNCHECKED);
    CheckDlgButton(IDC_NORM_CEN, norm == NORM_EC_CEN ? BST_CHECKED : BST_UNCHECKED);
    if (m_pDoc != nullptr)
    {
        if (auto* frame = dynamic_cast<IMvDocumentFrame*>(AfxGetMainWnd()))
            frame->UpdateStatusPanes(m_pDoc);
        m_pDoc->InitNormDlls(nullptr);
    }
    UpdateReferentiePeriode();
    converteerBeton = 0;
}

BOOL CAlgemeen::VraagNormConversie()
{
    return ResTekstMessageBox(GetSafeHwnd(), KRLIB_GetTxtLib(), "TXT_ALGEMEEN_MESSAGE_BOX",
                              MB_OKCANCEL | MB_ICONEXCLAMATION) == IDOK;
}

void CAlgemeen::WisselNorm(WORD doel)
{
    if (norm == doel)
        return;
    if (VraagNormConversie())
    {
        const auto oud = static_cast<short>(norm);
        const auto nieuw = static_cast<short>(doel);
        if (norm == NORM_NEN && m_pDoc != nullptr)
            m_pDoc->combinaties.SetGegenereerd(0);
        converteerBeton = norm == NORM_NEN ? 1 : 0;
        ConverteerStaalSoort(oud, nieuw);
        ConverteerBetonKwaliteit(oud, nieuw);
        ConverteerFilterPercentages(oud, nieuw);
        vlbdoc::EnableControls(*this, {IDC_REFERENTIEPERIODE}, TRUE);
        if (m_pDoc != nullptr)
            m_pDoc->MeldInvoerGewijzigd();
        norm = doel;
        PasMilieuklassenAan();
    }
    UpdateNormControls();
}

void CAlgemeen::OnNormNL()
{
    WisselNorm(NORM_EC_NL);
}

void CAlgemeen::OnNormCEN()
{
    WisselNorm(NORM_EC_CEN);
}

void CAlgemeen::OnEditChange(UINT id)
{
    // Only the user's typing changes the project; the program's own writing of a field does not.
    auto* edit = static_cast<CEdit*>(GetDlgItem(static_cast<int>(id)));
    if (m_pDoc != nullptr && edit != nullptr && edit->GetModify())
        m_pDoc->SetModifiedFlag(TRUE);
}

void CAlgemeen::OnEditKillFocus(UINT id)
{
    auto* edit = static_cast<CEdit*>(GetDlgItem(static_cast<int>(id)));
    if (edit == nullptr || !edit->GetModify())
        return;
    UpdateData(TRUE);
    if (m_pDoc != nullptr && m_pDoc->IsModified())
        m_pDoc->MeldInvoerGewijzigd();
    edit->SetModify(FALSE);
}
