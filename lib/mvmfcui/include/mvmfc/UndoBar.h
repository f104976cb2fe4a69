// The undo/redo drop-down of a tool bar: a menu button whose popup lists the actions that can be undone
// (or redone) above a status line. Moving the mouse down the list selects the actions up to the one under
// the pointer; a click posts the undo (or redo) command once for every selected action. The texts come
// from the process-wide list g_UndoActions, which the main frame fills when it is a CRekMainFrame.
#pragma once

#include <kit/bcgcbpro.h>

#define ID_UNDO_DROPDOWN 15000u
#define ID_REDO_DROPDOWN 15050u

// The action texts of the drop-down that opens, most recent first.
extern CStringList g_UndoActions;

// A main frame that offers the lists of actions to undo and to redo.
class CRekMainFrame : public CBCGPFrameWnd
{
    DECLARE_DYNAMIC(CRekMainFrame)
public:
    CRekMainFrame() = default;
    virtual void GetUndoActions(CStringList& actions);
    virtual void GetRedoActions(CStringList& actions);
};

class CUndoBar;

class CUndoListBox : public CBCGPListBox
{
    DECLARE_SERIAL(CUndoListBox)
public:
    CUndoListBox() = default;
    explicit CUndoListBox(CUndoBar* bar) : m_pBar(bar) {}
    // The line the pointer was last over, -1 when none.
    int GetLastLine() const { return m_nLast; }

protected:
    afx_msg void OnMouseMove(UINT flags, CPoint point);
    afx_msg void OnLButtonUp(UINT flags, CPoint point);
    DECLARE_MESSAGE_MAP()

    CUndoBar* m_pBar = nullptr;
    int m_nLast = -1;
};

class CUndoBar : public CBCGPPopupMenuBar
{
    DECLARE_SERIAL(CUndoBar)
public:
    CUndoBar();
    CSize CalcSize() override;
    void SetStatusText(const CString& text);
    const CString& GetStatusText() const { return m_strStatus; }
    // Posts the command once for every selected action and closes the popup.
    void Execute();
    UINT GetCommand() const;
    CUndoListBox& GetList() { return m_wndList; }

protected:
    afx_msg int OnCreate(LPCREATESTRUCT cs);
    afx_msg void OnSize(UINT type, int cx, int cy);
    afx_msg BOOL OnEraseBkgnd(CDC* dc);
    afx_msg void OnPaint();
    DECLARE_MESSAGE_MAP()

    CUndoListBox m_wndList;
    CRect m_rectStatus;
    int m_nStatusHeight = 0;
    CString m_strStatus;
};

class CUndoMenu : public CBCGPPopupMenu
{
    DECLARE_SERIAL(CUndoMenu)
public:
    CUndoMenu() = default;
    CBCGPPopupMenuBar* GetMenuBar() override { return &m_wndUndoBar; }
    // The command the actions are posted with (ID_UNDO_DROPDOWN or ID_REDO_DROPDOWN).
    UINT m_nCommand = ID_UNDO_DROPDOWN;

protected:
    afx_msg int OnCreate(LPCREATESTRUCT cs);
    afx_msg BOOL OnMouseWheel(UINT flags, short delta, CPoint point);
    DECLARE_MESSAGE_MAP()

    CUndoBar m_wndUndoBar;
};

class CUndoButton : public CBCGPToolbarMenuButton
{
    DECLARE_SERIAL(CUndoButton)
public:
    CUndoButton() = default;
    CUndoButton(UINT id, int image, LPCTSTR text = nullptr) : CBCGPToolbarMenuButton(id, nullptr, image, text)
    {
    }
    CBCGPPopupMenu* CreatePopupMenu() override;
    BOOL IsEmptyMenuAllowed() const override { return TRUE; }
    void OnChangeParentWnd(CWnd* parent) override;
};
