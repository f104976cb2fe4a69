// The table control: rows of fixed-width fields, the current cell and range, editing, painting.
#include <tabulix/tabulix.h>

#include <mfc/afxwinclass.h>

#include <algorithm>
#include <cstring>

namespace
{
constexpr int kEditId = 1;
constexpr int kFirstListId = 100;
constexpr int kPadding = 3;
constexpr int kBorderGrip = 3; // pixels either side of a header border that start a resize
constexpr int kMinColumnWidth = 8;
constexpr int kListLines = 8;
constexpr int kWheelRows = 3;
constexpr int kMaxColumns = 1000;
constexpr int kMaxRowLength = 1 << 20;
constexpr COLORREF kGridLine = RGB(208, 208, 208);
constexpr COLORREF kReadOnly = RGB(240, 240, 240);

bool Ctrl()
{
    return (GetKeyState(VK_CONTROL) & 0x8000) != 0;
}

bool ShiftDown()
{
    return (GetKeyState(VK_SHIFT) & 0x8000) != 0;
}
} // namespace

// The edit window over the cell being edited: Enter, Escape, Tab and the arrows up and down belong to the
// table.
class CTabulixEdit : public CEdit
{
public:
    explicit CTabulixEdit(CTabulixTable* table) : m_table(table) {}

protected:
    afx_msg void OnKeyDown(UINT key, UINT repeat, UINT flags);
    afx_msg void OnChar(UINT ch, UINT repeat, UINT flags);
    afx_msg UINT OnGetDlgCode() { return DLGC_WANTALLKEYS | DLGC_WANTARROWS | DLGC_WANTCHARS | DLGC_WANTTAB; }
    DECLARE_MESSAGE_MAP()

private:
    CTabulixTable* m_table;
};

BEGIN_MESSAGE_MAP(CTabulixEdit, CEdit)
ON_WM_KEYDOWN()
ON_WM_CHAR()
ON_WM_GETDLGCODE()
END_MESSAGE_MAP()

void CTabulixEdit::OnKeyDown(UINT key, UINT, UINT)
{
    CTabulixTable& t = *m_table;
    CListBox* list =
        t.m_lists.size() > static_cast<size_t>(t.m_column) ? t.m_lists[t.m_column].get() : nullptr;
    const bool listShown = list && list->m_hWnd && list->IsWindowVisible();
    switch (key)
    {
    case VK_RETURN:
        if (t.EndEdit(true))
            t.SetFocus();
        return;
    case VK_ESCAPE:
        t.EndEdit(false);
        t.SetFocus();
        return;
    case VK_TAB:
        if (t.MoveTo(t.m_row, t.m_column + (ShiftDown() ? -1 : 1), false))
            t.SetFocus();
        return;
    case VK_UP:
    case VK_DOWN:
        if (listShown)
        {
            const int count = list->GetCount();
            int sel = list->GetCurSel() + (key == VK_DOWN ? 1 : -1);
            sel = std::clamp(sel, 0, std::max(0, count - 1));
            if (count > 0)
            {
                list->SetCurSel(sel);
                CString entry;
                list->GetText(sel, entry);
                SetWindowText(entry);
                SetSel(0, -1);
            }
        }
        else if (t.MoveTo(t.m_row + (key == VK_DOWN ? 1 : -1), t.m_column, false))
            t.SetFocus();
        return;
    case VK_F4:
        if (list)
            t.ShowList(!listShown);
        return;
    default:
        Default();
    }
}

void CTabulixEdit::OnChar(UINT ch, UINT, UINT)
{
    if (ch == '\r' || ch == '\t' || ch == 27)
        return;
    Default();
}

IMPLEMENT_DYNAMIC(CTabulixTable, CWnd)

BEGIN_MESSAGE_MAP(CTabulixTable, CWnd)
ON_WM_CREATE()
ON_WM_DESTROY()
ON_WM_PAINT()
ON_WM_SIZE()
ON_WM_MOVE()
ON_WM_LBUTTONDOWN()
ON_WM_LBUTTONUP()
ON_WM_LBUTTONDBLCLK()
ON_WM_RBUTTONDOWN()
ON_WM_MOUSEMOVE()
ON_WM_MOUSEWHEEL()
ON_WM_KEYDOWN()
ON_WM_CHAR()
ON_WM_CONTEXTMENU()
ON_WM_SETFOCUS()
ON_WM_GETDLGCODE()
ON_MESSAGE(WM_SETFONT, &CTabulixTable::OnSetFont)
ON_MESSAGE(WM_GETFONT, &CTabulixTable::OnGetFont)
ON_MESSAGE(TBM_SETDEFINITION, &CTabulixTable::OnSetDefinition)
ON_MESSAGE(TBM_GETDEFINITION, &CTabulixTable::OnGetDefinition)
ON_MESSAGE(TBM_SETCURCELL, &CTabulixTable::OnSetCurCell)
ON_MESSAGE(TBM_GETCURCELL, &CTabulixTable::OnGetCurCell)
ON_MESSAGE(TBM_APPENDROW, &CTabulixTable::OnAppendRow)
ON_MESSAGE(TBM_DELETEALLROWS, &CTabulixTable::OnDeleteAllRows)
ON_MESSAGE(TBM_REPLACEROW, &CTabulixTable::OnReplaceRow)
ON_MESSAGE(TBM_GETROWCOUNT, &CTabulixTable::OnGetRowCount)
ON_MESSAGE(TBM_GETCELLTEXTLENGTH, &CTabulixTable::OnGetCellTextLength)
ON_MESSAGE(TBM_ISEDITING, &CTabulixTable::OnIsEditing)
ON_MESSAGE(TBM_GETEDITWINDOW, &CTabulixTable::OnGetEditWindow)
ON_MESSAGE(TBM_GETLISTBOX, &CTabulixTable::OnGetListBox)
ON_MESSAGE(TBM_GETCELLTEXT, &CTabulixTable::OnGetCellText)
ON_MESSAGE(TBM_SETCELLTEXT, &CTabulixTable::OnSetCellText)
ON_MESSAGE(TBM_GETSELROWCOUNT, &CTabulixTable::OnGetSelRowCount)
ON_MESSAGE(TBM_SETSETTINGS, &CTabulixTable::OnSetSettings)
ON_MESSAGE(TBM_GETSETTINGS, &CTabulixTable::OnGetSettings)
ON_MESSAGE(TBM_COMMITNEWROW, &CTabulixTable::OnCommitNewRow)
END_MESSAGE_MAP()

CTabulixTable::CTabulixTable() = default;
CTabulixTable::~CTabulixTable() = default;

BOOL CTabulixTable::RegisterTableClass()
{
    // The program's mouse hook, when it exports one, keeps the user in a cell whose value it refused.
    static const HHOOK hook = []
    {
        const FARPROC found = GetProcAddress(GetModuleHandleA(nullptr), "_MvTabelMouseHook@12");
        if (!found)
            return static_cast<HHOOK>(nullptr);
        HOOKPROC proc = nullptr;
        std::memcpy(&proc, &found, sizeof proc);
        return SetWindowsHookExA(WH_MOUSE, proc, nullptr, 0);
    }();
    (void)hook;
    static const ATOM atom = afx::RegisterObjectClass(
        TABULIX_CLASS,
        []
        {
            auto* table = new CTabulixTable;
            table->m_autoDelete = true;
            return static_cast<CWnd*>(table);
        },
        true, DLGC_WANTARROWS | DLGC_WANTCHARS | DLGC_WANTTAB);
    return atom != 0;
}

void CTabulixTable::PostNcDestroy()
{
    if (m_autoDelete)
        delete this;
}

// ---- cells ----

CString CTabulixTable::GetCellText(int row, int column) const
{
    if (column < 0 || column >= GetColumnCount() || row < 0 || row > GetRowCount())
        return CString();
    if (m_editing && row == m_row && column == m_column && m_edit && m_edit->m_hWnd)
    {
        CString text;
        m_edit->GetWindowText(text);
        return text;
    }
    const TBX_COLUMN& c = m_columns[column];
    const std::string& data = row < GetRowCount() ? m_rows[row] : m_newRow;
    if (c.iKind == TBX_CHECK)
    {
        int value = 0;
        std::memcpy(&value, data.data() + c.iOffset, sizeof value);
        CString text;
        text.Format("%d", value);
        return text;
    }
    std::string field = data.substr(c.iOffset, c.iLength);
    const size_t end = field.find_last_not_of(std::string(" \0", 2));
    field.resize(end == std::string::npos ? 0 : end + 1);
    return CString(field.c_str());
}

void CTabulixTable::SetCell(int row, int column, const CString& text)
{
    if (column < 0 || column >= GetColumnCount() || row < 0 || row > GetRowCount())
        return;
    const TBX_COLUMN& c = m_columns[column];
    std::string& data = row < GetRowCount() ? m_rows[row] : m_newRow;
    if (c.iKind == TBX_CHECK)
    {
        const int value = std::atoi(text);
        std::memcpy(data.data() + c.iOffset, &value, sizeof value);
    }
    else
    {
        const size_t n =
            std::min<size_t>(static_cast<size_t>(text.GetLength()), static_cast<size_t>(c.iLength));
        std::memset(data.data() + c.iOffset, ' ', static_cast<size_t>(c.iLength));
        std::memcpy(data.data() + c.iOffset, text.GetString(), n);
    }
    if (m_editing && row == m_row && column == m_column && m_edit && m_edit->m_hWnd)
    {
        m_edit->SetWindowText(text);
        m_edit->SetSel(0, -1);
    }
    Redraw();
}

bool CTabulixTable::Writable(int column) const
{
    return column >= 0 && column < GetColumnCount() && !m_columns[column].bReadOnly;
}

bool CTabulixTable::AnyWritable() const
{
    return std::any_of(m_columns.begin(), m_columns.end(), [](const TBX_COLUMN& c) { return !c.bReadOnly; });
}

int CTabulixTable::LastRow() const
{
    return AnyWritable() ? GetRowCount() : std::max(0, GetRowCount() - 1);
}

CString CTabulixTable::GetSelectionText() const
{
    const int r0 = std::min(m_row, m_anchorRow),
              r1 = std::min(std::max(m_row, m_anchorRow), GetRowCount() - 1);
    const int c0 = std::min(m_column, m_anchorColumn), c1 = std::max(m_column, m_anchorColumn);
    CString text;
    for (int r = r0; r <= r1; ++r)
    {
        for (int c = c0; c <= c1 && c < GetColumnCount(); ++c)
        {
            if (c > c0)
                text += '\t';
            text += GetCellText(r, c);
        }
        text += "\r\n";
    }
    return text;
}

void CTabulixTable::CopySelection()
{
    afx::SetClipboardText(GetSelectionText());
}

// ---- notifications and moves ----

LRESULT CTabulixTable::Notify(int code, LPARAM first, LPARAM second, void* pointer)
{
    return m_notify ? m_notify(m_hWnd, code, first, second, pointer) : 0;
}

bool CTabulixTable::MoveTo(int row, int column, bool extend)
{
    if (m_columns.empty())
        return false;
    row = std::clamp(row, 0, LastRow());
    column = std::clamp(column, 0, GetColumnCount() - 1);
    const bool moves = row != m_row || column != m_column;
    if (!moves && !m_editing)
    {
        if (!extend)
        {
            m_anchorRow = row;
            m_anchorColumn = column;
            Redraw();
        }
        return true;
    }
    TBX_CELLPOS oldCell{m_column, m_row, m_editing ? 1 : 0};
    TBX_CELLPOS newCell{column, row, 0};
    DWORD flags = m_editing ? TBF_EDITED : 0;
    const CString editOriginal = m_editOriginal;
    if (m_editing)
    {
        CString text;
        m_edit->GetWindowText(text);
        m_editing = false;
        ShowList(false);
        m_edit->ShowWindow(SW_HIDE);
        SetCell(oldCell.iRow, oldCell.iColumn, text);
    }
    const LRESULT result = Notify(TBN_CELLCHANGE, reinterpret_cast<LPARAM>(&oldCell),
                                  reinterpret_cast<LPARAM>(&newCell), &flags);
    if (result == 3)
    {
        // The owner keeps the old cell: its text (maybe replaced by the owner) is edited again.
        if (oldCell.bEdited)
        {
            m_row = oldCell.iRow;
            m_column = oldCell.iColumn;
            BeginEdit(nullptr);
            m_editOriginal = editOriginal;
        }
        return false;
    }
    if (!(flags & TBF_PLACED))
    {
        m_row = row;
        m_column = column;
    }
    if (!extend)
    {
        m_anchorRow = m_row;
        m_anchorColumn = m_column;
    }
    EnsureVisible(m_row, m_column);
    Redraw();
    return true;
}

bool CTabulixTable::EndEdit(bool commit)
{
    if (!m_editing)
        return true;
    CString text;
    m_edit->GetWindowText(text);
    CListBox* list = m_lists.size() > static_cast<size_t>(m_column) ? m_lists[m_column].get() : nullptr;
    if (commit && list && list->m_hWnd && list->GetCurSel() >= 0)
    {
        // The first letters of the selected entry stand for the entry.
        CString entry;
        list->GetText(list->GetCurSel(), entry);
        if (!text.IsEmpty() && entry.Left(text.GetLength()).CompareNoCase(text) == 0)
            text = entry;
    }
    m_editing = false;
    ShowList(false);
    m_edit->ShowWindow(SW_HIDE);
    if (!commit)
    {
        SetCell(m_row, m_column, m_editOriginal);
        return true;
    }
    const CString original = m_editOriginal;
    SetCell(m_row, m_column, text);
    TBX_CELLPOS cell{m_column, m_row, 1};
    DWORD flags = TBF_EDITED;
    if (Notify(TBN_CELLCHANGE, reinterpret_cast<LPARAM>(&cell), reinterpret_cast<LPARAM>(&cell), &flags) == 3)
    {
        BeginEdit(nullptr);
        m_editOriginal = original;
        return false;
    }
    return true;
}

void CTabulixTable::BeginEdit(const CString* typed)
{
    if (!m_hWnd || !Writable(m_column) || m_columns[m_column].iKind == TBX_CHECK || m_editing)
        return;
    CreateChildren();
    EnsureVisible(m_row, m_column);
    m_editOriginal = GetCellText(m_row, m_column);
    m_editing = true;
    // A list starts at the cell's entry; typing then selects the entry the text begins.
    if (CListBox* list = m_lists[m_column].get())
        list->SetCurSel(list->FindStringExact(-1, m_editOriginal));
    PlaceEditor();
    m_edit->SetWindowText(typed ? *typed : m_editOriginal);
    if (typed)
        m_edit->SetSel(typed->GetLength(), typed->GetLength());
    else
        m_edit->SetSel(0, -1);
    m_edit->ShowWindow(SW_SHOW);
    m_edit->SetFocus();
    ShowList(true);
    Redraw();
    Notify(TBN_BEGINEDIT, m_row, m_column, nullptr);
}

void CTabulixTable::PlaceEditor()
{
    CRect r = GetCellRect(m_row, m_column);
    r.DeflateRect(1, 1);
    m_edit->MoveWindow(r);
    ShowList(m_lists[m_column] && m_lists[m_column]->IsWindowVisible());
}

void CTabulixTable::ShowList(bool show)
{
    if (static_cast<size_t>(m_column) >= m_lists.size() || !m_lists[m_column] || !m_lists[m_column]->m_hWnd)
        return;
    CListBox* list = m_lists[m_column].get();
    if (!show || !m_editing)
    {
        list->ShowWindow(SW_HIDE);
        return;
    }
    CRect cell = GetCellRect(m_row, m_column);
    CRect client;
    GetClientRect(client);
    const int lines = std::clamp(list->GetCount(), 1, kListLines);
    const int height = lines * RowHeight() + 4;
    const int width = std::max(cell.Width(), 120);
    CRect r(cell.left, cell.bottom, cell.left + width, cell.bottom + height);
    if (r.bottom > client.bottom && cell.top - height >= HeaderHeight())
        r.OffsetRect(0, -(height + cell.Height()));
    list->MoveWindow(r);
    list->ShowWindow(SW_SHOW);
    list->BringWindowToTop();
}

void CTabulixTable::PickListEntry()
{
    CListBox* list = m_lists[m_column].get();
    const int sel = list ? list->GetCurSel() : -1;
    if (!m_editing || sel < 0)
        return;
    CString entry;
    list->GetText(sel, entry);
    m_edit->SetWindowText(entry);
    m_edit->SetSel(0, -1);
    SetCell(m_row, m_column, entry);
    ShowList(false);
    m_edit->SetFocus();
    Notify(TBN_BEGINEDIT, m_row, m_column, nullptr);
}

void CTabulixTable::ToggleCheck(int row, int column)
{
    if (!Writable(column) || m_columns[column].iKind != TBX_CHECK || row < 0 || row > GetRowCount())
        return;
    int value = std::atoi(GetCellText(row, column));
    int next = value != 0 ? 0 : 1;
    if (m_notify)
    {
        next = value;
        if (Notify(TBN_CHECKCLICK, row, column, &next) == 3)
            return;
    }
    if (row == GetRowCount())
    {
        m_rows.push_back(m_newRow);
        m_newRow.assign(static_cast<size_t>(m_rowLength), ' ');
    }
    CString text;
    text.Format("%d", next);
    SetCell(row, column, text);
}

// ---- geometry ----

int CTabulixTable::RowHeight() const
{
    if (m_settings.sRowHeight > 0)
        return m_settings.sRowHeight;
    if (!m_hWnd)
        return 16;
    CClientDC dc(const_cast<CTabulixTable*>(this));
    CFont* font = m_font ? CFont::FromHandle(m_font) : nullptr;
    CGdiObject* old = font ? dc.SelectObject(font) : dc.SelectStockObject(DEFAULT_GUI_FONT);
    const int height = dc.GetTextExtent("Xg", 2).cy + 2 * kPadding;
    dc.SelectObject(old);
    return height;
}

int CTabulixTable::HeaderHeight() const
{
    return m_settings.sHeaderHeight > 0 ? m_settings.sHeaderHeight : RowHeight() + 2;
}

int CTabulixTable::GetColumnWidth(int column) const
{
    return column >= 0 && column < GetColumnCount() ? m_columns[column].iWidth : 0;
}

int CTabulixTable::ColumnLeft(int column) const
{
    int x = 0;
    for (int c = m_leftColumn; c < column && c < GetColumnCount(); ++c)
        x += m_columns[c].iWidth;
    return x;
}

CRect CTabulixTable::GetCellRect(int row, int column) const
{
    if (row < m_topRow || column < m_leftColumn || column >= GetColumnCount())
        return CRect();
    const int y = HeaderHeight() + (row - m_topRow) * RowHeight();
    const int x = ColumnLeft(column);
    return CRect(x, y, x + m_columns[column].iWidth, y + RowHeight());
}

bool CTabulixTable::HitCell(CPoint point, int& row, int& column) const
{
    if (point.y < HeaderHeight() || point.x < 0)
        return false;
    row = m_topRow + (point.y - HeaderHeight()) / RowHeight();
    if (row > LastRow())
        return false;
    int x = 0;
    for (int c = m_leftColumn; c < GetColumnCount(); ++c)
    {
        x += m_columns[c].iWidth;
        if (point.x < x)
        {
            column = c;
            return true;
        }
    }
    return false;
}

int CTabulixTable::HitBorder(CPoint point) const
{
    if (point.y < 0 || point.y >= HeaderHeight())
        return -1;
    int x = 0;
    for (int c = m_leftColumn; c < GetColumnCount(); ++c)
    {
        x += m_columns[c].iWidth;
        if (std::abs(point.x - x) <= kBorderGrip)
            return c;
    }
    return -1;
}

void CTabulixTable::EnsureVisible(int row, int column)
{
    if (!m_hWnd)
        return;
    CRect client;
    GetClientRect(client);
    const int rows = std::max(1, (client.Height() - HeaderHeight()) / RowHeight());
    if (row < m_topRow)
        m_topRow = row;
    else if (row >= m_topRow + rows)
        m_topRow = row - rows + 1;
    if (column < m_leftColumn)
        m_leftColumn = column;
    else
        while (m_leftColumn < column && ColumnLeft(column) + m_columns[column].iWidth > client.Width())
            ++m_leftColumn;
    if (m_editing)
        PlaceEditor();
}

void CTabulixTable::Redraw()
{
    if (m_hWnd)
        Invalidate(FALSE);
}

void CTabulixTable::CreateChildren()
{
    if (!m_hWnd)
        return;
    if (!m_edit)
    {
        m_edit = std::make_unique<CTabulixEdit>(this);
        m_edit->Create(WS_CHILD | ES_AUTOHSCROLL, CRect(0, 0, 10, 10), this, kEditId);
        if (m_font)
            m_edit->SendMessage(WM_SETFONT, reinterpret_cast<WPARAM>(m_font), FALSE);
    }
    m_lists.resize(m_columns.size());
    for (size_t c = 0; c < m_columns.size(); ++c)
    {
        if (m_columns[c].iKind != TBX_LIST || m_lists[c])
            continue;
        m_lists[c] = std::make_unique<CListBox>();
        m_lists[c]->Create(WS_CHILD | WS_BORDER | WS_VSCROLL | LBS_NOTIFY, CRect(0, 0, 10, 10), this,
                           kFirstListId + static_cast<UINT>(c));
        if (m_font)
            m_lists[c]->SendMessage(WM_SETFONT, reinterpret_cast<WPARAM>(m_font), FALSE);
    }
}

// ---- window messages ----

int CTabulixTable::OnCreate(LPCREATESTRUCT)
{
    CreateChildren();
    return 0;
}

void CTabulixTable::OnDestroy()
{
    Notify(TBN_DESTROY, 0, 0, nullptr);
    m_notify = nullptr;
    CWnd::OnDestroy();
}

void CTabulixTable::OnSize(UINT, int, int)
{
    Notify(TBN_SIZED, 0, 0, nullptr);
    if (m_editing)
        PlaceEditor();
}

void CTabulixTable::OnMove(int, int)
{
    Notify(TBN_MOVED, 0, 0, nullptr);
}

void CTabulixTable::OnPaint()
{
    CPaintDC dc(this);
    CRect client;
    GetClientRect(client);
    dc.FillSolidRect(client, GetSysColor(COLOR_WINDOW));
    CFont* font = m_font ? CFont::FromHandle(m_font) : nullptr;
    CGdiObject* oldFont = font ? dc.SelectObject(font) : dc.SelectStockObject(DEFAULT_GUI_FONT);
    dc.SetBkMode(TRANSPARENT);
    CPen gridPen(PS_SOLID, 1, kGridLine);
    CPen* oldPen = dc.SelectObject(&gridPen);

    const int header = HeaderHeight();
    const int height = RowHeight();
    const int r0 = std::min(m_row, m_anchorRow), r1 = std::max(m_row, m_anchorRow);
    const int c0 = std::min(m_column, m_anchorColumn), c1 = std::max(m_column, m_anchorColumn);
    const bool range = r0 != r1 || c0 != c1;
    int x = 0;
    for (int c = m_leftColumn; c < GetColumnCount() && x < client.right; ++c)
    {
        const TBX_COLUMN& col = m_columns[c];
        CRect head(x, 0, x + col.iWidth, header);
        dc.FillSolidRect(head, GetSysColor(COLOR_BTNFACE));
        dc.Draw3dRect(head, GetSysColor(COLOR_BTNHIGHLIGHT), GetSysColor(COLOR_BTNSHADOW));
        dc.SetTextColor(GetSysColor(COLOR_BTNTEXT));
        CRect title = head;
        title.DeflateRect(kPadding, 0);
        CString titleText(col.szTitle, static_cast<int>(strnlen(col.szTitle, sizeof col.szTitle)));
        dc.DrawText(titleText, title, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX | DT_END_ELLIPSIS);
        for (int r = m_topRow, y = header; r <= LastRow() && y < client.bottom; ++r, y += height)
        {
            CRect cell(x, y, x + col.iWidth, y + height);
            const bool selected = range && r >= r0 && r <= r1 && c >= c0 && c <= c1;
            if (selected)
                dc.FillSolidRect(cell, GetSysColor(COLOR_HIGHLIGHT));
            else if (col.bReadOnly)
                dc.FillSolidRect(cell, kReadOnly);
            dc.MoveTo(cell.left, cell.bottom - 1);
            dc.LineTo(cell.right - 1, cell.bottom - 1);
            dc.LineTo(cell.right - 1, cell.top - 1);
            if (m_editing && r == m_row && c == m_column)
                continue;
            const CString text = GetCellText(r, c);
            if (col.iKind == TBX_CHECK)
            {
                const int box = std::min(13, height - 4);
                CRect b(cell.CenterPoint().x - box / 2, cell.CenterPoint().y - box / 2, 0, 0);
                b.right = b.left + box;
                b.bottom = b.top + box;
                dc.FillSolidRect(b, GetSysColor(COLOR_WINDOW));
                dc.Draw3dRect(b, GetSysColor(COLOR_BTNSHADOW), GetSysColor(COLOR_BTNSHADOW));
                if (r < GetRowCount() && std::atoi(text) != 0)
                {
                    CPen mark(PS_SOLID, 2, GetSysColor(COLOR_WINDOWTEXT));
                    CPen* before = dc.SelectObject(&mark);
                    dc.MoveTo(b.left + 3, b.top + box / 2);
                    dc.LineTo(b.left + box / 2 - 1, b.bottom - 4);
                    dc.LineTo(b.right - 3, b.top + 3);
                    dc.SelectObject(before);
                }
                continue;
            }
            dc.SetTextColor(GetSysColor(selected ? COLOR_HIGHLIGHTTEXT : COLOR_WINDOWTEXT));
            CRect inner = cell;
            inner.DeflateRect(kPadding, 0);
            dc.DrawText(text, inner,
                        (col.iKind == TBX_NUMBER ? DT_RIGHT : DT_LEFT) | DT_VCENTER | DT_SINGLELINE |
                            DT_NOPREFIX | DT_END_ELLIPSIS);
        }
        x += col.iWidth;
    }
    // The current cell.
    if (!m_columns.empty())
    {
        CRect cur = GetCellRect(m_row, m_column);
        if (!cur.IsRectEmpty())
        {
            CPen framePen(PS_SOLID, 2, GetSysColor(COLOR_WINDOWTEXT));
            dc.SelectObject(&framePen);
            dc.SelectStockObject(NULL_BRUSH);
            dc.Rectangle(cur.left + 1, cur.top + 1, cur.right, cur.bottom);
            dc.SelectObject(&gridPen);
        }
    }
    if (GetStyle() & WS_BORDER)
        dc.Draw3dRect(client, GetSysColor(COLOR_BTNSHADOW), GetSysColor(COLOR_BTNSHADOW));
    dc.SelectObject(oldPen);
    dc.SelectObject(oldFont);
}

void CTabulixTable::OnLButtonDown(UINT, CPoint point)
{
    SetFocus();
    if (const int border = HitBorder(point); border >= 0)
    {
        m_resizing = border;
        return;
    }
    int row = 0, column = 0;
    if (!HitCell(point, row, column))
        return;
    const bool same = row == m_row && column == m_column;
    if (!same && !MoveTo(row, column, ShiftDown()))
        return;
    if (m_columns[column].iKind == TBX_CHECK)
        ToggleCheck(row, column);
    else if (same && m_columns[column].iKind == TBX_LIST)
        BeginEdit(nullptr);
    m_selecting = true;
}

void CTabulixTable::OnLButtonUp(UINT, CPoint)
{
    m_resizing = -1;
    m_selecting = false;
}

void CTabulixTable::OnMouseMove(UINT flags, CPoint point)
{
    if (m_resizing >= 0 && (flags & MK_LBUTTON))
    {
        m_columns[m_resizing].iWidth = std::max(kMinColumnWidth, point.x - ColumnLeft(m_resizing));
        if (m_editing)
            PlaceEditor();
        Redraw();
        return;
    }
    int row = 0, column = 0;
    if (m_selecting && (flags & MK_LBUTTON) && !m_editing && HitCell(point, row, column) &&
        (row != m_row || column != m_column))
        MoveTo(row, column, true);
}

void CTabulixTable::OnLButtonDblClk(UINT, CPoint point)
{
    int row = 0, column = 0;
    if (HitCell(point, row, column) && row == m_row && column == m_column)
        BeginEdit(nullptr);
}

void CTabulixTable::OnRButtonDown(UINT, CPoint point)
{
    SetFocus();
    int row = 0, column = 0;
    if (HitCell(point, row, column) && (row != m_row || column != m_column))
        MoveTo(row, column, false);
}

void CTabulixTable::OnContextMenu(CWnd*, CPoint point)
{
    if (point.x == -1 && point.y == -1)
        point = GetCellRect(m_row, m_column).CenterPoint();
    else
        ScreenToClient(&point);
    Notify(TBN_CONTEXTMENU, point.x, point.y, nullptr);
}

BOOL CTabulixTable::OnMouseWheel(UINT, short delta, CPoint)
{
    const int rows = delta > 0 ? -kWheelRows : kWheelRows;
    m_topRow = std::clamp(m_topRow + rows, 0, LastRow());
    if (m_editing)
        PlaceEditor();
    Redraw();
    return TRUE;
}

void CTabulixTable::OnKeyDown(UINT key, UINT, UINT)
{
    const bool shift = ShiftDown();
    CRect client;
    GetClientRect(client);
    const int page = std::max(1, (client.Height() - HeaderHeight()) / RowHeight());
    switch (key)
    {
    case VK_LEFT:
        MoveTo(m_row, m_column - 1, shift);
        break;
    case VK_RIGHT:
        MoveTo(m_row, m_column + 1, shift);
        break;
    case VK_UP:
        MoveTo(m_row - 1, m_column, shift);
        break;
    case VK_DOWN:
        MoveTo(m_row + 1, m_column, shift);
        break;
    case VK_PRIOR:
        MoveTo(m_row - page, m_column, shift);
        break;
    case VK_NEXT:
        MoveTo(m_row + page, m_column, shift);
        break;
    case VK_HOME:
        MoveTo(Ctrl() ? 0 : m_row, 0, shift);
        break;
    case VK_END:
        MoveTo(Ctrl() ? LastRow() : m_row, GetColumnCount() - 1, shift);
        break;
    case VK_TAB:
        if (shift)
            MoveTo(m_column > 0 ? m_row : m_row - 1, m_column > 0 ? m_column - 1 : GetColumnCount() - 1,
                   false);
        else
            MoveTo(m_column + 1 < GetColumnCount() ? m_row : m_row + 1,
                   m_column + 1 < GetColumnCount() ? m_column + 1 : 0, false);
        break;
    case VK_F2:
    case VK_F4:
        BeginEdit(nullptr);
        break;
    default:
        Default();
    }
}

void CTabulixTable::OnChar(UINT ch, UINT, UINT)
{
    if (ch == 3) // Ctrl+C
    {
        CopySelection();
        return;
    }
    if (ch < 32 || m_columns.empty())
        return;
    if (m_columns[m_column].iKind == TBX_CHECK)
    {
        if (ch == ' ')
            ToggleCheck(m_row, m_column);
        return;
    }
    const CString typed(static_cast<char>(ch));
    BeginEdit(&typed);
}

void CTabulixTable::OnSetFocus(CWnd*)
{
    Redraw();
}

UINT CTabulixTable::OnGetDlgCode()
{
    return DLGC_WANTARROWS | DLGC_WANTCHARS | DLGC_WANTTAB;
}

BOOL CTabulixTable::OnCommand(WPARAM wParam, LPARAM)
{
    const UINT id = LOWORD(wParam);
    const UINT code = HIWORD(wParam);
    if (id == kEditId && code == EN_CHANGE && m_editing && static_cast<size_t>(m_column) < m_lists.size() &&
        m_lists[m_column])
    {
        // Typing selects the first entry that begins with the text.
        CString text;
        m_edit->GetWindowText(text);
        CListBox* list = m_lists[m_column].get();
        for (int i = 0; i < list->GetCount() && !text.IsEmpty(); ++i)
        {
            CString entry;
            list->GetText(i, entry);
            if (entry.Left(text.GetLength()).CompareNoCase(text) == 0)
            {
                list->SetCurSel(i);
                break;
            }
        }
        return TRUE;
    }
    if (id >= static_cast<UINT>(kFirstListId) && (code == LBN_SELCHANGE || code == LBN_DBLCLK))
    {
        PickListEntry();
        return TRUE;
    }
    return FALSE;
}

LRESULT CTabulixTable::OnSetFont(WPARAM wParam, LPARAM)
{
    m_font = reinterpret_cast<HFONT>(wParam);
    if (m_edit && m_edit->m_hWnd)
        m_edit->SendMessage(WM_SETFONT, wParam, FALSE);
    for (auto& list : m_lists)
        if (list && list->m_hWnd)
            list->SendMessage(WM_SETFONT, wParam, FALSE);
    Redraw();
    return Default();
}

LRESULT CTabulixTable::OnGetFont(WPARAM, LPARAM)
{
    return reinterpret_cast<LRESULT>(m_font);
}

// ---- the messages of the table ----

LRESULT CTabulixTable::OnSetDefinition(WPARAM, LPARAM lParam)
{
    const auto* def = reinterpret_cast<const TBX_DEFINITION*>(lParam);
    if (!def || def->nColumns < 0 || def->nColumns > kMaxColumns || (def->nColumns > 0 && !def->pColumns) ||
        def->iRowLength < 0 || def->iRowLength > kMaxRowLength)
        return 1;
    for (int c = 0; c < def->nColumns; ++c)
    {
        const TBX_COLUMN& col = def->pColumns[c];
        const int length = col.iKind == TBX_CHECK ? static_cast<int>(sizeof(int)) : col.iLength;
        if (col.iOffset < 0 || col.iLength < 0 || length > def->iRowLength - col.iOffset || col.iWidth < 0)
            return 1;
    }
    if (m_editing)
    {
        m_editing = false;
        ShowList(false);
        m_edit->ShowWindow(SW_HIDE);
    }
    for (auto& list : m_lists)
        if (list && list->m_hWnd)
            list->DestroyWindow();
    m_lists.clear();
    m_columns.assign(def->pColumns, def->pColumns + def->nColumns);
    m_rowLength = def->iRowLength;
    m_flags = def->dwFlags;
    m_notify = def->pfnNotify;
    if (def->hFont)
        SendMessage(WM_SETFONT, reinterpret_cast<WPARAM>(def->hFont), FALSE);
    for (std::string& row : m_rows)
        row.resize(static_cast<size_t>(m_rowLength), ' ');
    m_newRow.assign(static_cast<size_t>(m_rowLength), ' ');
    m_column = std::clamp(m_column, 0, std::max(0, GetColumnCount() - 1));
    m_row = std::clamp(m_row, 0, LastRow());
    m_anchorRow = m_row;
    m_anchorColumn = m_column;
    m_leftColumn = 0;
    CreateChildren();
    Redraw();
    return 0;
}

LRESULT CTabulixTable::OnGetDefinition(WPARAM, LPARAM lParam)
{
    auto* def = reinterpret_cast<TBX_DEFINITION*>(lParam);
    if (!def)
        return 1;
    def->dwFlags = m_flags;
    def->hFont = m_font;
    def->pfnNotify = m_notify;
    def->iRowLength = m_rowLength;
    def->nColumns = GetColumnCount();
    def->pColumns = m_columns.data();
    return 0;
}

LRESULT CTabulixTable::OnSetCurCell(WPARAM, LPARAM lParam)
{
    const auto* cell = reinterpret_cast<const TBX_CELL*>(lParam);
    if (!cell || m_columns.empty())
        return 1;
    const int row = std::clamp(cell->iRow, 0, LastRow());
    const int column = std::clamp(cell->iColumn, 0, GetColumnCount() - 1);
    if (m_editing && (row != m_row || column != m_column))
    {
        // The edited text stays in its cell.
        CString text;
        m_edit->GetWindowText(text);
        m_editing = false;
        ShowList(false);
        m_edit->ShowWindow(SW_HIDE);
        SetCell(m_row, m_column, text);
    }
    m_row = m_anchorRow = row;
    m_column = m_anchorColumn = column;
    EnsureVisible(m_row, m_column);
    Redraw();
    return 0;
}

LRESULT CTabulixTable::OnGetCurCell(WPARAM, LPARAM lParam)
{
    auto* cell = reinterpret_cast<TBX_CELL*>(lParam);
    if (!cell)
        return 1;
    cell->iColumn = m_column;
    cell->iRow = m_row;
    return 0;
}

LRESULT CTabulixTable::OnAppendRow(WPARAM, LPARAM lParam)
{
    const auto* row = reinterpret_cast<const TBX_ROW*>(lParam);
    std::string text(static_cast<size_t>(m_rowLength), ' ');
    if (row && row->pszText)
        text.assign(row->pszText, static_cast<size_t>(m_rowLength));
    m_rows.push_back(std::move(text));
    // A new row being edited becomes this row.
    if (m_row == GetRowCount() - 1)
        m_newRow.assign(static_cast<size_t>(m_rowLength), ' ');
    Redraw();
    return 0;
}

LRESULT CTabulixTable::OnDeleteAllRows(WPARAM, LPARAM)
{
    if (m_editing)
    {
        m_editing = false;
        ShowList(false);
        m_edit->ShowWindow(SW_HIDE);
    }
    m_rows.clear();
    m_newRow.assign(static_cast<size_t>(m_rowLength), ' ');
    m_row = m_anchorRow = 0;
    m_topRow = 0;
    Redraw();
    return 0;
}

LRESULT CTabulixTable::OnReplaceRow(WPARAM wParam, LPARAM lParam)
{
    const auto* row = reinterpret_cast<const TBX_ROW*>(lParam);
    if (!row || row->iRow < 0)
        return 1;
    if (row->iRow >= GetRowCount())
        return OnAppendRow(wParam, lParam);
    if (row->pszText)
        m_rows[row->iRow].assign(row->pszText, static_cast<size_t>(m_rowLength));
    else
        m_rows[row->iRow].assign(static_cast<size_t>(m_rowLength), ' ');
    Redraw();
    return 0;
}

LRESULT CTabulixTable::OnGetRowCount(WPARAM, LPARAM lParam)
{
    if (auto* count = reinterpret_cast<int*>(lParam))
        *count = GetRowCount();
    return GetRowCount();
}

LRESULT CTabulixTable::OnGetCellTextLength(WPARAM, LPARAM lParam)
{
    const auto* cell = reinterpret_cast<const TBX_CELL*>(lParam);
    return cell ? GetCellText(cell->iRow, cell->iColumn).GetLength() : 0;
}

LRESULT CTabulixTable::OnIsEditing(WPARAM, LPARAM lParam)
{
    if (auto* editing = reinterpret_cast<int*>(lParam))
        *editing = m_editing ? 1 : 0;
    return m_editing ? 1 : 0;
}

LRESULT CTabulixTable::OnGetEditWindow(WPARAM wParam, LPARAM lParam)
{
    HWND edit = m_edit && static_cast<int>(wParam) < GetColumnCount() ? m_edit->m_hWnd : nullptr;
    if (auto* out = reinterpret_cast<HWND*>(lParam))
        *out = edit;
    return reinterpret_cast<LRESULT>(edit);
}

LRESULT CTabulixTable::OnGetListBox(WPARAM wParam, LPARAM lParam)
{
    HWND list = wParam < m_lists.size() && m_lists[wParam] ? m_lists[wParam]->m_hWnd : nullptr;
    if (auto* out = reinterpret_cast<HWND*>(lParam))
        *out = list;
    return reinterpret_cast<LRESULT>(list);
}

LRESULT CTabulixTable::OnGetCellText(WPARAM, LPARAM lParam)
{
    auto* cell = reinterpret_cast<TBX_CELL*>(lParam);
    if (!cell || !cell->pszText)
        return 0;
    const CString text = GetCellText(cell->iRow, cell->iColumn);
    std::memcpy(cell->pszText, text.GetString(), static_cast<size_t>(text.GetLength()) + 1);
    return text.GetLength();
}

LRESULT CTabulixTable::OnSetCellText(WPARAM, LPARAM lParam)
{
    const auto* cell = reinterpret_cast<const TBX_CELL*>(lParam);
    if (!cell)
        return 1;
    SetCell(cell->iRow, cell->iColumn, cell->pszText ? cell->pszText : "");
    return 0;
}

LRESULT CTabulixTable::OnGetSelRowCount(WPARAM, LPARAM lParam)
{
    const bool range = m_row != m_anchorRow || m_column != m_anchorColumn;
    const int rows = range ? std::min(std::abs(m_row - m_anchorRow) + 1, GetRowCount()) : 0;
    if (auto* out = reinterpret_cast<int*>(lParam))
        *out = rows;
    return rows;
}

LRESULT CTabulixTable::OnSetSettings(WPARAM, LPARAM lParam)
{
    const auto* settings = reinterpret_cast<const TBX_SETTINGS*>(lParam);
    if (!settings)
        return 1;
    m_settings = *settings;
    m_settings.szComment[sizeof m_settings.szComment - 1] = 0;
    if (m_editing)
        PlaceEditor();
    Redraw();
    return 0;
}

LRESULT CTabulixTable::OnGetSettings(WPARAM, LPARAM lParam)
{
    auto* settings = reinterpret_cast<TBX_SETTINGS*>(lParam);
    if (!settings)
        return 1;
    *settings = m_settings;
    return 0;
}

LRESULT CTabulixTable::OnCommitNewRow(WPARAM, LPARAM)
{
    if (m_editing && m_row == GetRowCount())
    {
        CString text;
        m_edit->GetWindowText(text);
        m_rows.push_back(m_newRow);
        m_newRow.assign(static_cast<size_t>(m_rowLength), ' ');
        const bool editing = m_editing;
        m_editing = false;
        SetCell(m_row, m_column, text);
        m_editing = editing;
    }
    return 0;
}
