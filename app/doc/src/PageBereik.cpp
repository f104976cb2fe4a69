// The pages' side of the field ranges: a value outside its range is refused where it is typed.
#include "PageControls.h"

#include <mfc/afxdialog.h>
#include <mvmfc/MvMsgBox.h>
#include <mvmfc/MvPropertyViewPage.h>
#include <mvmfc/MvRct.h>

namespace vlbdoc
{
namespace
{
unsigned g_refused = 0;
} // namespace

unsigned AfgewezenInvoer()
{
    // The integer fields refuse a value outside their range themselves.
    return g_refused + CMvIntEdit::GetRangeRefusals();
}

void TelAfgewezen()
{
    ++g_refused;
}

void RefuseInput(const CWnd& page, const CString& bericht)
{
    TelAfgewezen();
    WarnOfInput(page, bericht);
}

void WarnOfInput(const CWnd& page, const CString& bericht)
{
    const CMvRct teksten("IDTXT_INVOER_BEREIK");
    AppMessageBox(page.GetSafeHwnd(), bericht, teksten.GetCount() > 0 ? teksten.GetText(0) : CString(),
                  MB_ICONEXCLAMATION);
}

void ApplyRange(CMvIntEdit& edit, InvoerVeld veld)
{
    const VeldBereik& b = Bereik(veld);
    // The message is whole already: a "%" in it is no printf picture.
    CString bericht = BereikBericht(veld);
    bericht.Replace("%", "%%");
    edit.SetRange(static_cast<int>(b.min), static_cast<int>(b.max), bericht);
}

bool TakeTypedNumber(const CWnd& page, CMvFloatEdit& edit, InvoerVeld veld, CVelbarnDoc* doc)
{
    if (edit.GetSafeHwnd() == nullptr || !edit.GetModify())
        return true;
    const double voor = edit.ValueField();
    edit.UpdateValueFromText();
    const CString fout =
        doc != nullptr ? GetalFout(*doc, veld, edit.ValueField()) : GetalFout(veld, edit.ValueField());
    if (fout.IsEmpty())
        return true;
    edit.ValueField() = voor;
    edit.SetModify(FALSE);
    edit.UpdateText();
    RefuseInput(page, fout);
    return false;
}

bool TakeTypedText(const CWnd& page, int id, CString& waarde, InvoerVeld veld)
{
    CString tekst;
    page.GetDlgItemText(id, tekst);
    // The text the project holds is its own, not typed: nothing to take or refuse.
    if (tekst == waarde)
        return true;
    const CString fout = TekstFout(veld, tekst);
    if (fout.IsEmpty())
    {
        waarde = tekst;
        return true;
    }
    const_cast<CWnd&>(page).SetDlgItemText(id, waarde);
    RefuseInput(page, fout);
    return false;
}

bool DDX_FloatEditInRange(CDataExchange* dx, int id, CMvFloatEdit& edit, InvoerVeld veld, CVelbarnDoc* doc)
{
    DDX_Control(dx, id, edit);
    bool genomen = true;
    if (dx->m_bSaveAndValidate)
    {
        dx->PrepareEditCtrl(id);
        genomen = TakeTypedNumber(*dx->m_pDlgWnd, edit, veld, doc);
        // A dialog's field takes its text when it is left, without a page to check it: the value from
        // before the typing comes back here. A page checks what is typed when its field is left; a value
        // it holds untyped is the project's own (its calculation names it), never replaced by another.
        const bool pagina = dynamic_cast<CMvPropertyViewPage*>(dx->m_pDlgWnd) != nullptr;
        if (genomen && !pagina && !InBereik(veld, edit.ValueField()))
        {
            const VeldBereik& b = Bereik(veld);
            const double voor = edit.GetPrevValue();
            edit.ValueField() = InBereik(veld, voor) ? voor : b.min;
            RefuseInput(*dx->m_pDlgWnd, BereikBericht(veld));
            genomen = false;
        }
    }
    edit.UpdateText();
    return genomen;
}

bool DDX_TextInRange(CDataExchange* dx, int id, CString& waarde, InvoerVeld veld)
{
    if (!dx->m_bSaveAndValidate)
    {
        DDX_Text(dx, id, waarde);
        return true;
    }
    // A page without the field leaves its member alone.
    if (dx->PrepareEditCtrl(id) == nullptr)
        return true;
    return TakeTypedText(*dx->m_pDlgWnd, id, waarde, veld);
}
} // namespace vlbdoc
