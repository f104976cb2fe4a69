// CMvMultiCheckListBox: an owner-drawn list box with two check boxes in front of every line. The base's
// check state is the second column, a state of this class the first. A click in a box cycles its state (by
// the check style), dragging with the button held paints the same state over further lines, and a context
// menu sets or clears a whole column. Space cycles the focused line's second box (the base's key),
// Shift+Space its first. After a click or a key has changed a box the parent gets CLBN_CHKCHANGE.
#pragma once

#include <mfc/afxctl.h>

// The record of a line: the base's fields (second state, enabled flag, user data) and the first state.
struct MV_MULTI_CHECK_DATA : AFX_CHECK_DATA
{
    int m_nCheck1 = 0;
};

class CMvMultiCheckListBox : public CCheckListBox
{
    DECLARE_DYNAMIC(CMvMultiCheckListBox)
public:
    CMvMultiCheckListBox();

    int GetCheck1(int index) const;
    int GetCheck2(int index) const { return GetCheck(index); }
    // State 2 is refused with BS_CHECKBOX and BS_AUTOCHECKBOX; the parent is not notified.
    void SetCheck1(int index, int check);
    void SetCheck2(int index, int check);
    // The user data of the line's record (0 when it has none).
    DWORD_PTR GetItemData(int index) const;
    int SetItemData(int index, DWORD_PTR data);

    BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) override;
    void DrawItem(LPDRAWITEMSTRUCT dis) override;
    // The tool tip of a box: the text of its column (none when empty).
    INT_PTR OnToolHitTest(CPoint point, TOOLINFO* info) const override;

    // The texts of the context menu, for the owner to replace.
    CString m_strMenu1On = "Checkbox 1 alles aan";
    CString m_strMenu1Off = "Checkbox 1 alles uit";
    CString m_strMenu2On = "Checkbox 2 alles aan";
    CString m_strMenu2Off = "Checkbox 2 alles uit";
    // The tool tips of the two columns of boxes, for the owner to give (none at first).
    CString m_strTip1;
    CString m_strTip2;
    // What the focused line of the list with the focus shows at its right end where its text leaves room:
    // the first box's key, for the owner to give (none at first).
    CString m_strKey1;

    enum
    {
        ID_CHECK1_ALL_ON = 30050,
        ID_CHECK1_ALL_OFF = 30051,
        ID_CHECK2_ALL_ON = 30052,
        ID_CHECK2_ALL_OFF = 30053
    };

protected:
    AFX_CHECK_DATA* NewCheckData() const override { return new MV_MULTI_CHECK_DATA; }
    MV_MULTI_CHECK_DATA* Record(int index, bool create) const;
    // The line under a point (-1 for none) and the box it is in (0 none, 1 first, 2 second).
    int HitTest(CPoint point, int& box) const;
    void SetColumn(int column, int check);
    void DrawBox(CDC* dc, CRect area, int state, bool enabled);

    afx_msg void OnLButtonDown(UINT flags, CPoint point);
    afx_msg void OnMouseMove(UINT flags, CPoint point);
    afx_msg void OnLButtonUp(UINT flags, CPoint point);
    afx_msg void OnKeyDown(UINT ch, UINT repeat, UINT flags);
    afx_msg void OnContextMenu(CWnd* window, CPoint point);
    afx_msg void OnCheck1AllOn() { SetColumn(1, 1); }
    afx_msg void OnCheck1AllOff() { SetColumn(1, 0); }
    afx_msg void OnCheck2AllOn() { SetColumn(2, 1); }
    afx_msg void OnCheck2AllOff() { SetColumn(2, 0); }
    DECLARE_MESSAGE_MAP()

    int m_nDragColumn = 0;
    int m_nDragState1 = 0;
    int m_nDragState2 = 0;
    int m_cxCheck;
    int m_cyCheck;
};
