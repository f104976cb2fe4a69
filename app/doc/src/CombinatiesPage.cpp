// The combinations page's window: the lists of both faces with their two marks, the faces' switches and
// the symmetry of the section.
#include <vlbdoc/Combinaties.h>

#include "PageControls.h"
#include "Record.h"

#include <mvmfc/MvRct.h>
#include <vlbdoc/VelbarnDoc.h>

using namespace vlbdoc;

namespace
{
const int IDC_LIJST_BOVEN = 1054;
const int IDC_LIJST_ONDER = 1053;
const int IDC_BOVEN = 1084;
const int IDC_ONDER = 1083;
const int IDC_SYMMETRISCH = 1144;
const int kLijstId[2] = {IDC_LIJST_BOVEN, IDC_LIJST_ONDER};
} // namespace

BEGIN_MESSAGE_MAP(CCombinaties, CMvPropertyViewPage)
ON_BN_CLICKED(IDC_BOVEN, &CCombinaties::OnBoven)
ON_BN_CLICKED(IDC_ONDER, &CCombinaties::OnOnder)
ON_CLBN_CHKCHANGE(IDC_LIJST_BOVEN, &CCombinaties::OnVinkGewijzigd)
ON_CLBN_CHKCHANGE(IDC_LIJST_ONDER, &CCombinaties::OnVinkGewijzigd)
END_MESSAGE_MAP()

void CCombinaties::DoDataExchange(CDataExchange* dx)
{
    CMvPropertyViewPage::DoDataExchange(dx);
    DDX_Control(dx, IDC_LIJST_BOVEN, lijst[0]);
    DDX_Control(dx, IDC_LIJST_ONDER, lijst[1]);
}

BOOL CCombinaties::OnInitDialog()
{
    CMvPropertyViewPage::OnInitDialog();
    CMvRct teksten("IDTXT_COMBINATIES_TAB");
    if (teksten.GetCount() >= 4)
        for (CMvMultiCheckListBox& l : lijst)
        {
            // The second marks are the table's, the first the detail's.
            l.m_strMenu2On = teksten.GetText(0);
            l.m_strMenu2Off = teksten.GetText(1);
            l.m_strMenu1On = teksten.GetText(2);
            l.m_strMenu1Off = teksten.GetText(3);
            // The two columns of boxes say what they mark, and the line the keys act on the detail's key.
            if (teksten.GetCount() >= 7)
            {
                l.m_strTip1 = teksten.GetText(4);
                l.m_strTip2 = teksten.GetText(5);
                l.m_strKey1 = teksten.GetText(6);
            }
        }
    VulLijsten();
    return TRUE;
}

BOOL CCombinaties::OnSetActive()
{
    const BOOL result = CMvPropertyViewPage::OnSetActive();
    VulLijsten();
    return result;
}

BOOL CCombinaties::OnKillActive()
{
    if (GetSafeHwnd() != nullptr)
        UpdateData(TRUE);
    LeesVinkjes();
    return CMvPropertyViewPage::OnKillActive();
}

BOOL CCombinaties::DestroyWindow()
{
    if (GetSafeHwnd() != nullptr)
    {
        UpdateData(TRUE);
        LeesVinkjes();
    }
    return CMvPropertyViewPage::DestroyWindow();
}

void CCombinaties::VulLijsten()
{
    if (GetSafeHwnd() == nullptr || m_pDoc == nullptr)
        return;
    if (!IsTestAuto() && !gegenereerd)
    {
        GenereerMetBehoud();
        gegenereerd = 1;
    }
    for (CMvMultiCheckListBox& l : lijst)
        l.ResetContent();
    ToonSymmetrie();
    if (!IsTestAuto())
    {
        CCombinationGenerator* generator = GetGenerator();
        for (int face = 0; face < 2; ++face)
        {
            if (!combinaties[face])
                continue;
            const CWapeningCombinatieArray& array = *combinaties[face];
            CStringArray regels;
            if (generator != nullptr)
                generator->CombinatieTeksten(*m_pDoc, array, regels);
            for (INT_PTR i = 0; i < array.GetSize(); ++i)
            {
                const CString tekst = i < regels.GetSize() ? regels[i] : CString();
                const int regel = lijst[face].AddString(tekst);
                lijst[face].SetItemData(regel, static_cast<DWORD_PTR>(i));
                lijst[face].SetCheck2(regel, array[i].buiging);
                lijst[face].SetCheck1(regel, array[i].detail);
            }
        }
    }
    CheckDlgButton(IDC_BOVEN, bovenSelectie ? BST_CHECKED : BST_UNCHECKED);
    CheckDlgButton(IDC_ONDER, onderSelectie ? BST_CHECKED : BST_UNCHECKED);
    OnBoven();
    OnOnder();
}

void CCombinaties::ToonVinkjes(int face)
{
    if (!combinaties[face])
        return;
    const CWapeningCombinatieArray& array = *combinaties[face];
    for (int regel = 0; regel < lijst[face].GetCount(); ++regel)
    {
        const auto index = static_cast<INT_PTR>(lijst[face].GetItemData(regel));
        if (index < 0 || index >= array.GetSize())
            continue;
        lijst[face].SetCheck2(regel, array[index].buiging);
        lijst[face].SetCheck1(regel, array[index].detail);
    }
}

void CCombinaties::LeesVinkjes()
{
    if (IsTestAuto() || lijst[0].GetSafeHwnd() == nullptr)
        return;
    for (int face = 0; face < 2; ++face)
    {
        if (!combinaties[face])
            continue;
        CWapeningCombinatieArray& array = *combinaties[face];
        for (int regel = 0; regel < lijst[face].GetCount(); ++regel)
        {
            const auto index = static_cast<INT_PTR>(lijst[face].GetItemData(regel));
            if (index < 0 || index >= array.GetSize())
                continue;
            array[index].buiging = lijst[face].GetCheck2(regel);
            array[index].detail = lijst[face].GetCheck1(regel);
        }
    }
}

void CCombinaties::ToonSymmetrie()
{
    if (GetSafeHwnd() == nullptr)
        return;
    const bool symmetrisch = IsSymmetric();
    CheckDlgButton(IDC_ONDER, symmetrisch || !onderSelectie ? BST_UNCHECKED : BST_CHECKED);
    if (CWnd* tekst = GetDlgItem(IDC_SYMMETRISCH))
        tekst->ShowWindow(symmetrisch ? SW_SHOW : SW_HIDE);
    OnOnder();
}

void CCombinaties::OnBoven()
{
    bovenSelectie = vlbdoc::CheckedValue(*this, IDC_BOVEN);
    for (int regel = 0; regel < lijst[0].GetCount(); ++regel)
        lijst[0].Enable(regel, bovenSelectie);
    lijst[0].Invalidate();
}

void CCombinaties::OnOnder()
{
    onderSelectie = vlbdoc::CheckedValue(*this, IDC_ONDER);
    for (int regel = 0; regel < lijst[1].GetCount(); ++regel)
        lijst[1].Enable(regel, onderSelectie);
    lijst[1].Invalidate();
}

void CCombinaties::OnVinkGewijzigd()
{
    if (m_pDoc != nullptr)
        m_pDoc->MarkeerInvoerGewijzigd();
}
