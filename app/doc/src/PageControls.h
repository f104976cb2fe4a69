// Small operations the input pages do on their own controls.
#pragma once

#include <initializer_list>
#include <mfc/afxwin.h>
#include <mvmfc/MvEdit.h>
#include <vlbdoc/InvoerBereik.h>

namespace vlbdoc
{
// Enables or disables the page's controls with these ids; a control the page does not have is skipped.
template <class Ids>
void EnableControls(const CWnd& page, const Ids& ids, BOOL enable)
{
    for (int id : ids)
        if (CWnd* control = page.GetDlgItem(id))
            control->EnableWindow(enable);
}
inline void EnableControls(const CWnd& page, std::initializer_list<int> ids, BOOL enable)
{
    EnableControls<std::initializer_list<int>>(page, ids, enable);
}

// 1 when the page's check box is checked, else 0.
inline int CheckedValue(const CWnd& page, int id)
{
    return page.IsDlgButtonChecked(id) == BST_CHECKED ? 1 : 0;
}

// The input a page refuses, told over the page.
void RefuseInput(const CWnd& page, const CString& bericht);
// Input a page takes and warns of, told over the page: no refusal.
void WarnOfInput(const CWnd& page, const CString& bericht);
// An integer field refuses, where it is typed, a value outside its range with the range's message.
void ApplyRange(CMvIntEdit& edit, InvoerVeld veld);
// Takes the typed number of a float field (only while its text is modified). A number outside the field's
// range (with a project, also the range its other fields set) is told and the value from before the typing
// comes back into the field: false.
bool TakeTypedNumber(const CWnd& page, CMvFloatEdit& edit, InvoerVeld veld, CVelbarnDoc* doc = nullptr);
// The same for a list or number text: the text the project holds comes back into the field.
bool TakeTypedText(const CWnd& page, int id, CString& waarde, InvoerVeld veld);
// DDX_FloatEdit and DDX_Text with the field's range: what the field refuses never reaches the member;
// false when the exchange refused the typed input.
bool DDX_FloatEditInRange(CDataExchange* dx, int id, CMvFloatEdit& edit, InvoerVeld veld,
                          CVelbarnDoc* doc = nullptr);
bool DDX_TextInRange(CDataExchange* dx, int id, CString& waarde, InvoerVeld veld);
} // namespace vlbdoc
