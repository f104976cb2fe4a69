// The table control of the outside table library: a grid of rows, each a text of fixed-width column
// fields, under a header of column titles; the window class "Tabulix-Table32". The grid keeps its rows
// and cells itself, so it is filled and read through its messages with or without a window.
//
// The user moves the current cell with the arrows, Tab, Home, End and the mouse; Shift with them (or a
// drag) selects a range, which Ctrl+C copies as lines of tab-separated cells. Typing, F2 or a double
// click edits a cell in an edit window over it; a list column also shows its list box below the cell.
// Leaving the cell (or Enter) commits the text, Escape takes it back. A click or the space bar on a check
// cell asks the owner for its new value. The row after the last is open for a new row while any column
// takes input. Dragging a header border changes a column's width.
#pragma once

#include <mfc/afxwin.h>

#include <memory>
#include <string>
#include <vector>

#define TABULIX_CLASS "Tabulix-Table32"

// Messages (lParam points to the record named).
#define TBM_SETDEFINITION (WM_USER + 1034) // TBX_DEFINITION; low word of the result 0: success
#define TBM_GETDEFINITION (WM_USER + 1035) // TBX_DEFINITION (the columns are the grid's own records)
#define TBM_SETCURCELL (WM_USER + 1036)    // TBX_CELL
#define TBM_GETCURCELL (WM_USER + 1037)    // TBX_CELL; 0: success
#define TBM_APPENDROW (WM_USER + 1038)     // TBX_ROW
#define TBM_DELETEALLROWS (WM_USER + 1041)
#define TBM_REPLACEROW (WM_USER + 1044)        // TBX_ROW; a row at or beyond the count is appended
#define TBM_GETROWCOUNT (WM_USER + 1046)       // int (also the result)
#define TBM_GETCELLTEXTLENGTH (WM_USER + 1052) // TBX_CELL; the result
#define TBM_ISEDITING (WM_USER + 1053)         // int (also the result)
#define TBM_GETEDITWINDOW (WM_USER + 1054)     // wParam column; HWND (also the result)
#define TBM_GETLISTBOX (WM_USER + 1055)     // wParam column; HWND (also the result), null for other columns
#define TBM_GETCELLTEXT (WM_USER + 1058)    // TBX_CELL with a buffer of the length + 1; the length
#define TBM_SETCELLTEXT (WM_USER + 1059)    // TBX_CELL
#define TBM_GETSELROWCOUNT (WM_USER + 1066) // int (also the result)
#define TBM_SETSETTINGS (WM_USER + 1096)    // TBX_SETTINGS
#define TBM_GETSETTINGS (WM_USER + 1097)    // TBX_SETTINGS
#define TBM_COMMITNEWROW (WM_USER + 1926)   // a new row being edited becomes a row

// Notifications to the definition's callback: (window, code, first value, second value, pointer).
#define TBN_BEGINEDIT 2 // the user starts to edit a cell, or picked a list entry: row, column
#define TBN_MOVED 3     // the window moved
#define TBN_SIZED 5     // the window changed its size
#define TBN_CELLCHANGE                                                                                       \
    10                     // TBX_CELLPOS* old, TBX_CELLPOS* new, DWORD* flags; 3 keeps the old cell, flag
                           // TBF_PLACED: the callback has set the current cell itself
#define TBN_NEEDDATA 20    // not sent by this grid
#define TBN_DESTROY 21     // the window goes away
#define TBN_CHECKCLICK 41  // row, column, int* the new value (in: the value now); 3 keeps it
#define TBN_CONTEXTMENU 54 // x, y in client coordinates

#define TBF_EDITED 1u // the old cell's text was edited
#define TBF_PLACED 8u // the callback placed the current cell

#define TBX_HASSETTINGS 0x80000u // definition flag: the grid keeps a settings record

enum TBX_KIND
{
    TBX_TEXT = 0,
    TBX_NUMBER = 1, // right-aligned
    TBX_LIST = 2,   // the cell offers the column's list box
    TBX_CHECK = 4,  // the field is a 4-byte int shown as a check box
};

struct TBX_COLUMN
{
    int iKind;
    int bReadOnly;
    int iWidth;  // pixels
    int iOffset; // of the field in a row's text
    int iLength; // of the field
    char szTitle[40];
};

using TBX_NOTIFY = LRESULT (*)(HWND window, int code, LPARAM first, LPARAM second, void* pointer);

struct TBX_DEFINITION
{
    DWORD dwFlags;
    HFONT hFont;
    TBX_NOTIFY pfnNotify;
    int iRowLength;
    int nColumns;
    TBX_COLUMN* pColumns;
};

struct TBX_CELL
{
    int iColumn;
    int iRow;
    int iReserved;
    char* pszText;
};

struct TBX_CELLPOS
{
    int iColumn;
    int iRow;
    int bEdited;
};

struct TBX_ROW
{
    int iReserved;
    int iRow;
    int iReserved2;
    const char* pszText; // the row length of the definition
};

// Heights of 0 take the font's.
struct TBX_SETTINGS
{
    short sRowHeight;
    short sHeaderHeight;
    short sReserved1;
    short sReserved2;
    DWORD dwReserved;
    char szComment[40];
};

class CTabulixEdit;

class CTabulixTable : public CWnd
{
    DECLARE_DYNAMIC(CTabulixTable)
public:
    CTabulixTable();
    ~CTabulixTable() override;

    // Registers the window class; its windows are objects of this class that delete themselves.
    static BOOL RegisterTableClass();

    int GetRowCount() const { return static_cast<int>(m_rows.size()); }
    int GetColumnCount() const { return static_cast<int>(m_columns.size()); }
    CString GetCellText(int row, int column) const;
    int GetCurrentRow() const { return m_row; }
    int GetCurrentColumn() const { return m_column; }
    bool IsEditing() const { return m_editing; }
    // The range as lines of tab-separated cells (the current cell without a range).
    CString GetSelectionText() const;
    // A cell's rectangle in the client area (empty when it is scrolled away).
    CRect GetCellRect(int row, int column) const;
    int GetColumnWidth(int column) const;

protected:
    void PostNcDestroy() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

    afx_msg int OnCreate(LPCREATESTRUCT cs);
    afx_msg void OnDestroy();
    afx_msg void OnPaint();
    afx_msg void OnSize(UINT type, int cx, int cy);
    afx_msg void OnMove(int x, int y);
    afx_msg void OnLButtonDown(UINT flags, CPoint point);
    afx_msg void OnLButtonUp(UINT flags, CPoint point);
    afx_msg void OnLButtonDblClk(UINT flags, CPoint point);
    afx_msg void OnRButtonDown(UINT flags, CPoint point);
    afx_msg void OnMouseMove(UINT flags, CPoint point);
    afx_msg BOOL OnMouseWheel(UINT flags, short delta, CPoint point);
    afx_msg void OnKeyDown(UINT key, UINT repeat, UINT flags);
    afx_msg void OnChar(UINT ch, UINT repeat, UINT flags);
    afx_msg void OnContextMenu(CWnd* window, CPoint point);
    afx_msg void OnSetFocus(CWnd* oldWnd);
    afx_msg UINT OnGetDlgCode();
    afx_msg LRESULT OnSetFont(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnGetFont(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnSetDefinition(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnGetDefinition(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnSetCurCell(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnGetCurCell(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnAppendRow(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnDeleteAllRows(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnReplaceRow(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnGetRowCount(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnGetCellTextLength(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnIsEditing(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnGetEditWindow(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnGetListBox(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnGetCellText(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnSetCellText(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnGetSelRowCount(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnSetSettings(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnGetSettings(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnCommitNewRow(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

private:
    friend class CTabulixEdit;

    LRESULT Notify(int code, LPARAM first, LPARAM second, void* pointer);
    bool Writable(int column) const;
    bool AnyWritable() const;
    // Rows the current cell may reach: the rows, and the new row after them when input is taken.
    int LastRow() const;
    void SetCell(int row, int column, const CString& text);
    // Moves the current cell, asking the owner first; false when the owner keeps the old cell.
    bool MoveTo(int row, int column, bool extend);
    // Ends the edit: commits (asking the owner, who may refuse) or takes the text back.
    bool EndEdit(bool commit);
    void BeginEdit(const CString* typed);
    void PlaceEditor();
    void ShowList(bool show);
    void PickListEntry();
    void ToggleCheck(int row, int column);
    void CopySelection();
    void EnsureVisible(int row, int column);
    void CreateChildren();
    int RowHeight() const;
    int HeaderHeight() const;
    int ColumnLeft(int column) const;
    // The cell at a point of the client area; false in the header or beyond the cells.
    bool HitCell(CPoint point, int& row, int& column) const;
    // The column whose right header border lies at the point, or -1.
    int HitBorder(CPoint point) const;
    void Redraw();

    std::vector<TBX_COLUMN> m_columns;
    std::vector<std::string> m_rows;
    std::string m_newRow; // the row after the last, open for input
    int m_rowLength = 0;
    DWORD m_flags = 0;
    TBX_NOTIFY m_notify = nullptr;
    HFONT m_font = nullptr;
    TBX_SETTINGS m_settings{};
    int m_row = 0;
    int m_column = 0;
    int m_anchorRow = 0;
    int m_anchorColumn = 0;
    int m_topRow = 0;
    int m_leftColumn = 0;
    bool m_editing = false;
    CString m_editOriginal;
    bool m_inNotify = false;
    int m_resizing = -1; // the column whose border is dragged
    bool m_selecting = false;
    std::unique_ptr<CTabulixEdit> m_edit;
    std::vector<std::unique_ptr<CListBox>> m_lists; // per column; null for other columns
    bool m_autoDelete = false;
};
