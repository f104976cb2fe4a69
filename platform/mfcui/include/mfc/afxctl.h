// The standard controls: static, button, edit, list box, check list box, combo box, scroll bar. Their
// member functions work with and without a window (see <mfc/afxwnd.h>).
#pragma once

#include <mfc/afxwnd.h>

using LPINT = int*;

// The image index of a list box line (the layer keeps it with the line; -1 none).
#define LBX_SETITEMIMAGE 0x01C0u
#define LBX_GETITEMIMAGE 0x01C1u

class CStatic : public CWnd
{
    DECLARE_DYNAMIC(CStatic)
public:
    CStatic() = default;
    BOOL Create(LPCTSTR text, DWORD style, const RECT& rect, CWnd* parent, UINT id = 0xFFFF);

protected:
    afx::WndState* NewState() const override;
};

class CButton : public CWnd
{
    DECLARE_DYNAMIC(CButton)
public:
    CButton() = default;
    BOOL Create(LPCTSTR text, DWORD style, const RECT& rect, CWnd* parent, UINT id);
    int GetCheck() const;
    void SetCheck(int check);
    UINT GetState() const;
    void SetState(BOOL highlight);
    UINT GetButtonStyle() const;
    void SetButtonStyle(UINT style, BOOL redraw = TRUE);
    // Clicks the button as the user would (BM_CLICK).
    void Click();

protected:
    afx::WndState* NewState() const override;
};

class CEdit : public CWnd
{
    DECLARE_DYNAMIC(CEdit)
public:
    CEdit() = default;
    BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);
    // Selection as byte positions; end is past the last selected character.
    void GetSel(int& start, int& end) const;
    DWORD GetSel() const;
    // start -1 removes the selection; end -1 selects to the end.
    void SetSel(int start, int end, BOOL noScroll = FALSE);
    void SetSel(DWORD selection, BOOL noScroll = FALSE);
    void ReplaceSel(LPCTSTR text, BOOL canUndo = FALSE);
    BOOL GetModify() const;
    void SetModify(BOOL modified = TRUE);
    void SetLimitText(UINT max);
    void LimitText(int max = 0) { SetLimitText(static_cast<UINT>(max)); }
    UINT GetLimitText() const;
    BOOL SetReadOnly(BOOL readOnly = TRUE);
    BOOL CanUndo() const;
    BOOL Undo();
    void EmptyUndoBuffer();
    void Cut();
    void Copy();
    void Paste();
    void Clear();

protected:
    afx::WndState* NewState() const override;
};

class CListBox : public CWnd
{
    DECLARE_DYNAMIC(CListBox)
public:
    CListBox() = default;
    BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);

    int GetCount() const;
    int AddString(LPCTSTR text);
    int InsertString(int index, LPCTSTR text);
    int DeleteString(UINT index);
    void ResetContent();
    int GetText(int index, LPTSTR buffer) const;
    void GetText(int index, CString& text) const;
    int GetTextLen(int index) const;
    DWORD_PTR GetItemData(int index) const;
    int SetItemData(int index, DWORD_PTR data);
    void* GetItemDataPtr(int index) const { return reinterpret_cast<void*>(GetItemData(index)); }
    int SetItemDataPtr(int index, void* data)
    {
        return SetItemData(index, reinterpret_cast<DWORD_PTR>(data));
    }
    int FindString(int startAfter, LPCTSTR text) const;
    int FindStringExact(int startAfter, LPCTSTR text) const;
    int SelectString(int startAfter, LPCTSTR text);

    // Single selection
    int GetCurSel() const;
    int SetCurSel(int select);
    // Multiple selection
    int GetSel(int index) const;
    int SetSel(int index, BOOL select = TRUE);
    int GetSelCount() const;
    int GetSelItems(int max, LPINT items) const;
    int SelItemRange(BOOL select, int first, int last);
    int GetCaretIndex() const;
    int SetCaretIndex(int index, BOOL scroll = TRUE);
    int GetAnchorIndex() const;

    int GetTopIndex() const;
    int SetTopIndex(int index);
    int GetItemRect(int index, LPRECT rect) const;
    int SetItemHeight(int index, UINT height);
    int GetItemHeight(int index) const;
    UINT ItemFromPoint(CPoint point, BOOL& outside) const;

    // Owner-drawn lists
    virtual void DrawItem(LPDRAWITEMSTRUCT dis);
    virtual void MeasureItem(LPMEASUREITEMSTRUCT mis);
    virtual int CompareItem(LPCOMPAREITEMSTRUCT cis);
    virtual void DeleteItem(LPDELETEITEMSTRUCT dis);
    BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) override;

protected:
    afx::WndState* NewState() const override;
};
// The record a check list box keeps as each line's item data.
struct AFX_CHECK_DATA
{
    AFX_CHECK_DATA() = default;
    virtual ~AFX_CHECK_DATA() = default;
    int m_nCheck = 0;
    BOOL m_bEnabled = TRUE;
    DWORD_PTR m_dwUserData = 0;
};

// An owner-drawn list box with a check box in front of every line. GetItemData/SetItemData reach the
// user data of the line's record; LB_GETITEMDATA sent to DefWindowProc gives the record itself.
class CCheckListBox : public CListBox
{
    DECLARE_DYNAMIC(CCheckListBox)
public:
    CCheckListBox() = default;
    ~CCheckListBox() override;
    BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);

    void SetCheckStyle(UINT style);
    UINT GetCheckStyle() const { return m_nStyle; }
    void SetCheck(int index, int check);
    int GetCheck(int index) const;
    void Enable(int index, BOOL enabled = TRUE);
    BOOL IsEnabled(int index) const;
    virtual CRect OnGetCheckPosition(CRect item, CRect checkBox);
    int CalcMinimumItemHeight();

    void DrawItem(LPDRAWITEMSTRUCT dis) override;
    void MeasureItem(LPMEASUREITEMSTRUCT mis) override;
    void DeleteItem(LPDELETEITEMSTRUCT dis) override;
    BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) override;

protected:
    // The line's record, created when asked to (null otherwise).
    AFX_CHECK_DATA* CheckData(int index, bool create) const;
    // A new record for a line; derived lists return their own larger record.
    virtual AFX_CHECK_DATA* NewCheckData() const { return new AFX_CHECK_DATA; }
    void PreDrawItem(LPDRAWITEMSTRUCT dis);
    void InvalidateCheck(int index);
    int CheckFromPoint(CPoint point, BOOL& inCheck);
    void SetSelectionCheck(int check);

    afx_msg void OnLButtonDown(UINT flags, CPoint point);
    afx_msg void OnLButtonDblClk(UINT flags, CPoint point);
    afx_msg void OnKeyDown(UINT ch, UINT repeat, UINT flags);
    afx_msg LRESULT OnLBGetItemData(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnLBSetItemData(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnLBDeleteString(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnLBResetContent(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

    UINT m_nStyle = BS_AUTOCHECKBOX;
};

class CComboBox : public CWnd
{
    DECLARE_DYNAMIC(CComboBox)
public:
    CComboBox() = default;
    BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);

    int GetCount() const;
    int AddString(LPCTSTR text);
    int InsertString(int index, LPCTSTR text);
    int DeleteString(UINT index);
    void ResetContent();
    int GetLBText(int index, LPTSTR buffer) const;
    void GetLBText(int index, CString& text) const;
    int GetLBTextLen(int index) const;
    DWORD_PTR GetItemData(int index) const;
    int SetItemData(int index, DWORD_PTR data);
    void* GetItemDataPtr(int index) const { return reinterpret_cast<void*>(GetItemData(index)); }
    int SetItemDataPtr(int index, void* data)
    {
        return SetItemData(index, reinterpret_cast<DWORD_PTR>(data));
    }
    int FindString(int startAfter, LPCTSTR text) const;
    int FindStringExact(int startAfter, LPCTSTR text) const;
    int SelectString(int startAfter, LPCTSTR text);
    int GetCurSel() const;
    int SetCurSel(int select);
    DWORD GetEditSel() const;
    BOOL SetEditSel(int start, int end);
    BOOL LimitText(int max);
    void ShowDropDown(BOOL show = TRUE);
    BOOL GetDroppedState() const;
    int SetItemHeight(int index, UINT height);
    int GetItemHeight(int index) const;

protected:
    afx::WndState* NewState() const override;
};

class CScrollBar : public CWnd
{
    DECLARE_DYNAMIC(CScrollBar)
public:
    CScrollBar() = default;
};
