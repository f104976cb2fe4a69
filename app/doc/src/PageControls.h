// Small operations the input pages do on their own controls.
#pragma once

#include <initializer_list>
#include <mfc/afxwin.h>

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
} // namespace vlbdoc
