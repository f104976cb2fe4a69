// The table-control wrapper.
#include <krfrmlib/mvtabel.h>
#include <krfrmlib/meldingen.h>
#include <krfrmlib/numberlists.h>
#include <krfrmlib/units.h>

#include "texts.h"
#include "wholevalue.h"

#include <krlib/krlib.h>
#include <krlib/morvatest.h>
#include <mvmfc/MvPlacement.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <map>
#include <string>
#include <vector>

namespace
{
// Commands of the context menu.
enum : UINT
{
    CMD_MENU_AROUND = 1125, // sent to the menu owner before and after the menu, with the table
    CMD_PASTE_ROWS = 1127,
    CMD_INSERT = 1128,
    CMD_DELETE = 1129,
    CMD_CALC = 1130,
    CMD_COPY_ROW = 1131,
    CMD_COPY_ALL = 1133,
    CMD_COPY = 1135,
    CMD_PASTE = 1136,
    CMD_HELP = 9,
    CMD_INTERRUPT = 0,
};

// The cell in which a grid last reported the start of an edit; a null table means there is none.
// There is one for all tables, so an edit that begins in another table first commits this one.
struct PendingEdit
{
    structMvTabel* table = nullptr;
    int row = 0;
    int column = 0;
};

PendingEdit g_pending;
// Preferred over the grid's parent as the receiver of menu commands, as long as the window still
// exists.
HWND g_menuOwner = nullptr;
HWND g_tracked = nullptr;
// Set while the mouse hook works. Committing an edit can open a message box, and the clicks in
// that box come through the same hook.
bool g_inHook = false;
// Each function in it may be null and is tested before it is called.
MvTabelFontHooks g_fonts;

// Without a window the result is 0 and nothing is written through lParam, so callers that receive
// data that way must initialise it first, as GridRowCount and CurrentCell do.
LRESULT Send(const structMvTabel* t, UINT message, WPARAM wParam = 0, LPARAM lParam = 0)
{
    if (t->pGrid)
        return t->pGrid->SendMessage(message, wParam, lParam);
    return t->hWnd ? SendMessageA(t->hWnd, message, wParam, lParam) : 0;
}

// The usable columns: the list ends at the first descriptor with id -1, even when the definition
// has more. With 8 defined columns and -1 at index 5 the count is 5. Without descriptors it is 0,
// so loops up to this count never touch the null pointer.
int ColumnCount(const structMvTabel* t)
{
    int n = t->pDefinition ? t->pDefinition->nColumns : 0;
    for (int c = 0; c < n; ++c)
        if (!t->pColumnDefs || t->pColumnDefs[c].iId == -1)
            return c;
    return n;
}

// Counts the rows in the application's block. The grid's own number, from GridRowCount, can
// differ, for instance until a new row has been stored.
int RowCount(const structMvTabel* t)
{
    return t->pRows ? t->pRows->nCount : 0;
}

int GridRowCount(const structMvTabel* t)
{
    int count = 0;
    Send(t, TBM_GETROWCOUNT, 0, reinterpret_cast<LPARAM>(&count));
    return count;
}

TBX_CELL CurrentCell(const structMvTabel* t)
{
    TBX_CELL cell{};
    Send(t, TBM_GETCURCELL, 0, reinterpret_cast<LPARAM>(&cell));
    return cell;
}

CString CellText(const structMvTabel* t, int row, int column)
{
    TBX_CELL cell{column, row, 0, nullptr};
    const LRESULT length = Send(t, TBM_GETCELLTEXTLENGTH, 0, reinterpret_cast<LPARAM>(&cell));
    // One byte more than the length, for the terminator. A negative length counts as zero, so the
    // buffer is never empty.
    std::string buffer(static_cast<size_t>(std::max<LRESULT>(length, 0)) + 1, '\0');
    cell.pszText = buffer.data();
    Send(t, TBM_GETCELLTEXT, 0, reinterpret_cast<LPARAM>(&cell));
    buffer.resize(static_cast<size_t>(std::max<LRESULT>(length, 0)));
    return CString(buffer.c_str());
}

void SetCellText(const structMvTabel* t, int row, int column, const char* text)
{
    // The same structure serves for reading and writing a cell, hence the cast that takes away
    // const.
    TBX_CELL cell{column, row, 0, const_cast<char*>(text)};
    Send(t, TBM_SETCELLTEXT, 0, reinterpret_cast<LPARAM>(&cell));
}

HWND ListOf(const structMvTabel* t, int column)
{
    return reinterpret_cast<HWND>(Send(t, TBM_GETLISTBOX, static_cast<WPARAM>(column), 0));
}

CString ListEntry(HWND list, int index)
{
    const LRESULT n = SendMessageA(list, LB_GETTEXTLEN, static_cast<WPARAM>(index), 0);
    // The list box answers with a negative number for an index it doesn't have; the entry then
    // reads as empty.
    if (n < 0)
        return CString();
    std::string buffer(static_cast<size_t>(n) + 1, '\0');
    SendMessageA(list, LB_GETTEXT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(buffer.data()));
    return CString(buffer.c_str());
}

char* RowElement(const structMvTabel* t, int row)
{
    // The caller must have checked that the block has data and that the row lies within it. The
    // product is formed in size_t so that a large table doesn't overflow an int.
    return static_cast<char*>(t->pRows->pData) +
           static_cast<size_t>(row) * static_cast<size_t>(t->pRows->nElementSize);
}

// A message of the wrapper: shown only when the toolkit's messages are on, with the grid's parent disabled
// meanwhile, and the focus back where it was.
void Message(const structMvTabel* t, const CString& text, const char* caption)
{
    if (!AreEditMessagesOn())
        return;
    HWND focus = GetFocus();
    HWND parent = t->hWnd ? GetParent(t->hWnd) : nullptr;
    // EnableWindow returns nonzero when the window was already disabled. Only a parent that was
    // enabled before is enabled again below, so a caller's own disabling survives the message.
    const BOOL wasDisabled = parent ? EnableWindow(parent, FALSE) : FALSE;
    MvMessageBoxRegular(t->hWnd, text, caption, MB_ICONEXCLAMATION);
    if (parent && !wasDisabled)
        EnableWindow(parent, TRUE);
    // The window that had the focus may be gone by the time the box closes, or there may have been
    // none.
    if (IsWindow(focus))
        SetFocus(focus);
}

CString ColumnGroup(const structMvTabel* t)
{
    CString group;
    // Table set 3 on placeholder 1200 gives "MV_TABEL_DATA-3-1200". Storing and reading share this
    // name, so a change here makes the widths stored earlier unreachable.
    group.Format("MV_TABEL_DATA-%d-%d", t->iTableSet, t->iPlaceholderId);
    return group;
}

CString PlacementName(const structMvTabel* t)
{
    CString name;
    name.Format("Tabel_%d", t->iTabelNr);
    return name;
}

void StoreColumnWidths(const structMvTabel* t)
{
    // Only a table with a positive set number has stored widths, and nothing is written while
    // either KRLIB call reports true.
    if (t->iTableSet <= 0 || KRLIB_GetMorvaTestAuto() || KRLIB_Get2ndBootExit())
        return;
    // The widths come from the grid's own definition, because a width changed in the grid need not
    // be in the table's columns.
    TBX_DEFINITION def{};
    if (Send(t, TBM_GETDEFINITION, 0, reinterpret_cast<LPARAM>(&def)) != 0 || !def.pColumns)
        return;
    const CString group = ColumnGroup(t);
    SetAlgInstStr(group, "comment", t->pszTitle ? t->pszTitle : "");
    for (int c = 0; c < def.nColumns; ++c)
    {
        CString key, value;
        key.Format("%d", c);
        value.Format("%d", def.pColumns[c].iWidth);
        SetAlgInstStr(group, key, value);
    }
}

void ReadColumnWidths(structMvTabel* t)
{
    if (t->iTableSet <= 0 || !t->pColumns)
        return;
    const CString group = ColumnGroup(t);
    // The key is the column's index. When columns are inserted or reordered in a definition, the
    // stored widths stay with the positions, not with the titles.
    for (int c = 0; c < ColumnCount(t); ++c)
    {
        CString key, fallback;
        key.Format("%d", c);
        // The present width is the fallback, so a missing key changes nothing.
        fallback.Format("%d", t->pColumns[c].iWidth);
        char value[32];
        GetAlgInstStr(group, key, fallback, value, sizeof value);
        const int width = std::atoi(value);
        // Text that is no number reads as 0 and is dropped, as is a width of 10000 or more; the
        // column then keeps the width from its definition.
        if (width > 0 && width < 10000)
            t->pColumns[c].iWidth = width;
    }
}

// "&Insert before line:%ld" and the like, with the number; the English text when the line is no such
// format.
CString LineItem(int line, long number)
{
    char digits[24];
    std::snprintf(digits, sizeof digits, "%ld", number);
    return krfrmui::FormatText(krfrmui::TabelText(line), digits);
}

// What the insert and delete items may do at this moment. The current row counts from 0; the menu
// texts add 1.
struct MenuState
{
    bool insert = false;
    bool remove = false;
    bool removeSelected = false;
    long current = 0;
};

MenuState InsertDeleteState(const structMvTabel* t)
{
    MenuState s;
    const int count = GridRowCount(t);
    s.current = CurrentCell(t).iRow;
    // A block without a positive maximum counts as unlimited.
    const int maximum = t->pRows && t->pRows->nMaximum > 0 ? t->pRows->nMaximum : 0x7FFFFFFF;
    // Inserting needs an existing row under the cursor. With 5 rows (0 to 4) a cursor on row 5
    // stands on the new row below the table, so the item is grayed.
    s.insert = count > 0 && s.current < count && count < maximum;
    s.removeSelected = Send(t, TBM_GETSELROWCOUNT) > 0;
    // Selected rows are enough for deleting, even when the cursor itself stands below the last
    // row.
    s.remove = count > 0 && (s.removeSelected || s.current < count);
    return s;
}

// The states and texts of the items 1127 to 1135, as the context menu has them.
void InitMenu(const structMvTabel* t, CMenu& menu)
{
    const UINT copy = (t->iOptions & 1) ? MF_ENABLED : MF_GRAYED;
    menu.EnableMenuItem(CMD_COPY_ROW, MF_BYCOMMAND | copy);
    menu.EnableMenuItem(CMD_COPY_ALL, MF_BYCOMMAND | copy);
    // Pasting rows needs both the option bit and a table that may be changed; copying needs only
    // its option bit.
    menu.EnableMenuItem(CMD_PASTE_ROWS,
                        MF_BYCOMMAND | ((t->iOptions & 2) && t->IsWijzigbaar() ? MF_ENABLED : MF_GRAYED));
    // GetMenuState gives this value for an item the menu doesn't have. The context menu leaves out
    // insert and delete for a table that can't be changed or has no rows, and then there is no
    // text to set.
    if (menu.GetMenuState(CMD_INSERT, MF_BYCOMMAND) == 0xFFFFFFFF)
        return;
    const MenuState s = InsertDeleteState(t);
    if (s.insert)
        menu.ModifyMenu(CMD_INSERT, MF_BYCOMMAND | MF_STRING, CMD_INSERT, LineItem(5, s.current + 1));
    else
        menu.ModifyMenu(CMD_INSERT, MF_BYCOMMAND | MF_STRING | MF_GRAYED, CMD_INSERT, krfrmui::TabelText(19));
    if (s.remove)
        menu.ModifyMenu(CMD_DELETE, MF_BYCOMMAND | MF_STRING, CMD_DELETE,
                        s.removeSelected ? CString(krfrmui::TabelText(7)) : LineItem(6, s.current + 1));
    else
        menu.ModifyMenu(CMD_DELETE, MF_BYCOMMAND | MF_STRING | MF_GRAYED, CMD_DELETE, krfrmui::TabelText(20));
}

void ContextMenu(structMvTabel* t, int x, int y)
{
    // The open edit is ended first, so that the menu's states and commands work on stored values
    // rather than on half-typed text.
    MvTabel_CommitPendingEdit();
    HWND owner = g_menuOwner && IsWindow(g_menuOwner) ? g_menuOwner : GetParent(t->hWnd);
    if (!owner)
        return;
    // Sent, not posted: the owner knows which table is meant before the menu is built.
    SendMessageA(owner, WM_COMMAND, CMD_MENU_AROUND, reinterpret_cast<LPARAM>(t));
    CMenu menu;
    menu.CreatePopupMenu();
    using krfrmui::TabelText;
    menu.AppendMenu(MF_STRING, CMD_COPY, TabelText(22));
    menu.AppendMenu(MF_STRING, CMD_PASTE, TabelText(23));
    menu.AppendMenu(MF_SEPARATOR);
    menu.AppendMenu(MF_STRING, CMD_COPY_ROW, TabelText(16));
    menu.AppendMenu(MF_STRING, CMD_COPY_ALL, TabelText(17));
    menu.AppendMenu(MF_STRING, CMD_PASTE_ROWS, TabelText(18));
    menu.AppendMenu(MF_SEPARATOR);
    if (t->bInsertDelete && t->IsWijzigbaar())
    {
        int editing = 0;
        Send(t, TBM_ISEDITING, 0, reinterpret_cast<LPARAM>(&editing));
        // A row still being typed below the last one is not yet a row of the grid. It is committed
        // here so that the row count tested next includes it and the insert and delete items can
        // appear.
        if (editing && CurrentCell(t).iRow >= GridRowCount(t))
            Send(t, TBM_COMMITNEWROW);
        if (GridRowCount(t) > 0)
        {
            menu.AppendMenu(MF_STRING, CMD_INSERT, TabelText(5));
            menu.AppendMenu(MF_STRING, CMD_DELETE, TabelText(6));
            menu.AppendMenu(MF_SEPARATOR);
        }
    }
    // Must come after the items are appended, because it looks them up by command, and before the
    // application's call, so that the application gets the last word on their states.
    InitMenu(t, menu);
    if (t->pfnApp)
        t->pfnApp(t, -1, 3, reinterpret_cast<LPARAM>(menu.m_hMenu));
    menu.AppendMenu(MF_STRING, CMD_CALC, TabelText(21));
    menu.AppendMenu(MF_STRING, CMD_HELP, TabelText(9));
    menu.AppendMenu(MF_SEPARATOR);
    menu.AppendMenu(MF_STRING, CMD_INTERRUPT, TabelText(10));
    POINT p{x, y};
    ClientToScreen(t->hWnd, &p);
    // The handle is kept apart because the table may lose its window while the menu is open.
    // Afterwards this copy shows whether the grid still exists; if not, the owner gets null
    // instead of the table.
    HWND grid = t->hWnd;
    menu.TrackPopupMenu(TPM_LEFTBUTTON, p.x, p.y, CWnd::FromHandle(owner));
    if (IsWindow(owner))
        SendMessageA(owner, WM_COMMAND, CMD_MENU_AROUND,
                     reinterpret_cast<LPARAM>(IsWindow(grid) ? t : nullptr));
    menu.DestroyMenu();
}

// The grid's text of a list column's value: the entry at its position (or the entry that reads as it),
// else the number.
CString ListColumnText(const structMvTabel* t, int column, const structDlgItemDef* def)
{
    HWND list = ListOf(t, column);
    const int v = WholeValue(def);
    char number[24];
    std::snprintf(number, sizeof number, "%d", v);
    if (list)
    {
        const int count = static_cast<int>(SendMessageA(list, LB_GETCOUNT, 0, 0));
        // In a list-data column the value is the data attached to an entry, not its position, so
        // no position is tried for it.
        if (def->iKind == DLGITEM_LISTDATA)
        {
            if (const int i = FindListItemByData(list, 0, static_cast<DWORD_PTR>(v)); i >= 0)
                return ListEntry(list, i);
            return number;
        }
        // The value counts from iExtra: with iExtra 1 the value 3 shows the entry at index 2.
        if (const int i = v - def->iExtra; i >= 0 && i < count)
            return ListEntry(list, i);
        // For a value outside the positions, the entry may itself be the number: 250 finds the
        // entry "250" in a list of three.
        const LRESULT found =
            SendMessageA(list, LB_FINDSTRINGEXACT, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(number));
        if (found >= 0)
            return ListEntry(list, static_cast<int>(found));
    }
    return number;
}

// The number at the start of an entry when the entry is all digits or digits and ":".
bool LeadingNumber(const CString& entry, int& value)
{
    int n = 0;
    while (n < entry.GetLength() && entry[n] >= '0' && entry[n] <= '9')
        ++n;
    // "12" and "12:oak" both give 12; "12 mm", "oak" and an empty entry are no numbers, and value
    // is then left untouched.
    if (n == 0 || (n < entry.GetLength() && entry[n] != ':'))
        return false;
    value = std::atoi(entry.Left(n));
    return true;
}

// The characters a cell of the descriptor takes; empty: any.
std::string Allowed(const structDlgItemDef* def)
{
    if (def->iValueType == DLGVAL_DOUBLE || def->iValueType == DLGVAL_FLOAT)
    {
        std::string set = GetRealCharSet();
        if ((def->iFlags & DLGITEM_UNIT) == DLGITEM_UNIT && def->uDimension == DIM_LENGTH &&
            g_Eenheden.iLength == 6)
            set += "/'\"";
        return set;
    }
    if (IsWhole(def))
        return GetIntCharSet();
    return std::string();
}

// Takes the choice of a list cell into the row buffer. It returns 1 only when it has put the
// selected entry into the cell; refused is then set too, and the 1 keeps the caller from
// overwriting that entry.
int EndListCell(structMvTabel* t, int row, int column, structDlgItemDef* def, bool& refused)
{
    HWND list = ListOf(t, column);
    const CString text = CellText(t, row, column);
    int sel = list ? static_cast<int>(SendMessageA(list, LB_GETCURSEL, 0, 0)) : -1;
    // Nothing is selected, so the typed text has to find the entry. A number is tried first, as
    // item data or as a position counted from iExtra, and then the text as the beginning of an
    // entry. What is found becomes the selection.
    if (sel < 0)
    {
        int number = 0;
        // Only the number at the front is read, so trailing text doesn't stop the match.
        if (list && IsWhole(def) && std::sscanf(text, "%d", &number) == 1)
        {
            if (def->iKind == DLGITEM_LISTDATA)
                sel = FindListItemByData(list, 0, static_cast<DWORD_PTR>(number));
            else if (const int count = static_cast<int>(SendMessageA(list, LB_GETCOUNT, 0, 0));
                     number - def->iExtra >= 0 && number - def->iExtra < count)
                sel = number - def->iExtra;
        }
        // LB_FINDSTRING matches the beginning of an entry and ignores case, so "ste" finds
        // "Steel". An empty cell without a selection is not searched for and ends as refused.
        if (sel < 0 && list && !text.IsEmpty())
            sel = static_cast<int>(SendMessageA(list, LB_FINDSTRING, static_cast<WPARAM>(-1),
                                                reinterpret_cast<LPARAM>(text.GetString())));
        if (sel < 0)
        {
            refused = true;
            return 0;
        }
        SendMessageA(list, LB_SETCURSEL, static_cast<WPARAM>(sel), 0);
    }
    const CString entry = ListEntry(list, sel);
    // The selection counts only when the cell's text is the beginning of its entry, ignoring case.
    // Otherwise the cell is set to the entry and no value is taken in this call. An empty text
    // fits any entry, so the selection is then accepted.
    if (entry.Left(text.GetLength()).CompareNoCase(text) != 0)
    {
        SetCellText(t, row, column, entry);
        refused = true;
        return 1; // the cell shows the entry
    }
    int value = 0;
    // What is stored depends on the kind of column. With DLGITEM_OWNNAME, for example, "12:oak"
    // stores 12, while a plain "oak" at position 2 with iExtra 1 stores 3. Without any of these
    // cases the entry is read as ordinary text.
    if (def->iKind == DLGITEM_LISTDATA)
        SetWholeValue(def, static_cast<int>(SendMessageA(list, LB_GETITEMDATA, static_cast<WPARAM>(sel), 0)));
    else if (def->iKind == DLGITEM_COMBO)
        SetWholeValue(def, sel + static_cast<int>(def->fMin));
    else if ((def->iFlags & DLGITEM_OWNNAME) == DLGITEM_OWNNAME)
        SetWholeValue(def, LeadingNumber(entry, value) ? value : sel + def->iExtra);
    else
        DlgItemValueFromText(entry, def);
    return 0;
}
} // namespace

void MvTabel_SetMenuOwner(HWND owner)
{
    g_menuOwner = owner;
}

void MvTabel_SetFontHooks(const MvTabelFontHooks& hooks)
{
    // Must be set before a table is created, because the fonts are chosen during creation.
    g_fonts = hooks;
}

// ---- creation ----

int MvTabel_CreateInPlace(HWND dialog, structMvTabel* table)
{
    if (!table)
        return 0;
    HWND placeholder = GetDlgItem(dialog, table->iPlaceholderId);
    if (!placeholder)
    {
        table->hWnd = nullptr;
        return 0;
    }
    RECT rect{};
    // The table takes the place of the placeholder control. The rectangle has to be in the
    // dialog's client coordinates, as a child window is positioned in those.
    GetWindowRectInClient(placeholder, dialog, &rect);
    HWND parent = GetParent(dialog);
    // The application data hangs on the dialog's parent, not on the dialog; without a parent the
    // table gets null.
    void* appData = parent ? GetPropA(parent, "APPDATA") : nullptr;
    return MvTabel_Create(dialog, table, &rect, appData);
}

// Completes the definition and then creates the window. The callback, title, column titles and
// widths must all be in place before MvTabel_CreateWindow, which hands the definition to the grid.
int MvTabel_Create(HWND dialog, structMvTabel* table, const RECT* rect, void* appData)
{
    if (!table || !table->pDefinition || !rect)
        return 0;
    TBX_DEFINITION& def = *table->pDefinition;
    def.pfnNotify = MvTabel_NotifyCallback;
    // The fixed font applies only when flexible fonts are off. A flexible font needs the window's
    // handle and is therefore set in MvTabel_CreateWindow.
    if (!(g_fonts.GetFlexFontSysteem && g_fonts.GetFlexFontSysteem()) && g_fonts.GetFontHandle)
        def.hFont = g_fonts.GetFontHandle(1);
    // "title;settings text;column titles..."
    std::vector<std::string> items;
    {
        // The length is bounded because the text may fill the array up to its last byte without a
        // terminator.
        const std::string text(table->szDefinition, strnlen(table->szDefinition, sizeof table->szDefinition));
        size_t start = 0;
        // "Loads;v1;x;y" gives the title "Loads", the settings text "v1" and the column titles "x"
        // and "y". Two adjacent semicolons give an empty item, so later titles keep their columns.
        // At most 150 items are read.
        while (items.size() < 150)
        {
            const size_t end = text.find(';', start);
            items.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
            if (end == std::string::npos)
                break;
            start = end + 1;
        }
    }
    if (items.size() >= 3)
    {
        // pszTitle only points at its characters, so they must outlive this call. Entries of a
        // std::map don't move when others are added, and creating the same table again replaces
        // its own entry.
        static std::map<const structMvTabel*, std::string> titles;
        table->pszTitle = (titles[table] = items[0]).c_str();
        if (table->pSettings)
            std::snprintf(table->pSettings->szComment, sizeof table->pSettings->szComment, "%s",
                          items[1].c_str());
        // Column titles start at item 2, so item i belongs to column i - 2. Surplus titles are
        // ignored, and columns without an item keep the title they have.
        for (size_t i = 2; i < items.size() && table->pColumns && static_cast<int>(i - 2) < def.nColumns; ++i)
            std::snprintf(table->pColumns[i - 2].szTitle, sizeof table->pColumns[i - 2].szTitle, "%s",
                          items[i].c_str());
    }
    ReadColumnWidths(table);
    def.pColumns = table->pColumns;
    return MvTabel_CreateWindow(dialog, table, rect, appData) ? 1 : 0;
}

HWND MvTabel_CreateWindow(HWND dialog, structMvTabel* table, const RECT* rect, void* appData)
{
    CTabulixTable::RegisterTableClass();
    // -1 marks the row buffer as holding no row, so the first MvTabel_LoadRow really reads.
    table->iBufferedRow = -1;
    HWND grid =
        CreateWindowExA(0, TABULIX_CLASS, table->pszTitle ? table->pszTitle : "",
                        WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_CLIPCHILDREN | WS_BORDER, rect->left,
                        rect->top, rect->right - rect->left, rect->bottom - rect->top, dialog,
                        reinterpret_cast<HMENU>(static_cast<INT_PTR>(table->iMenuId)), nullptr, nullptr);
    bool ok = grid != nullptr;
    if (ok)
    {
        table->hWnd = grid;
        // There may be no permanent CWnd for the handle; pGrid is then null and Send uses the
        // handle. Both must be set before the first Send below.
        table->pGrid = CWnd::FromHandlePermanent(grid);
        TBX_DEFINITION& def = *table->pDefinition;
        if (g_fonts.GetFlexFontSysteem && g_fonts.GetFlexFontSysteem() && g_fonts.GetTabelFont &&
            g_fonts.CreateOrGetHfontTabel)
        {
            float size = 0;
            char face[64] = {};
            g_fonts.GetTabelFont(&size, face);
            def.hFont = g_fonts.CreateOrGetHfontTabel(grid, face, size);
            SendMessageA(grid, WM_SETFONT, reinterpret_cast<WPARAM>(def.hFont), TRUE);
        }
        // The grid stays hidden until MvTabel_Show or MvTabel_Refresh shows it, normally once it
        // has rows.
        ShowWindow(grid, SW_HIDE);
        if (table->IsWijzigbaar())
            ok = LOWORD(Send(table, TBM_SETDEFINITION, 0, reinterpret_cast<LPARAM>(&def))) == 0;
        else
        {
            // The read-only marks go on a copy of the columns. The table's own definition keeps
            // its marks and can serve again if the table becomes changeable.
            std::vector<TBX_COLUMN> readOnly(def.pColumns, def.pColumns + std::max(def.nColumns, 0));
            for (TBX_COLUMN& c : readOnly)
                c.bReadOnly = 1;
            TBX_DEFINITION copy = def;
            copy.pColumns = readOnly.data();
            ok = LOWORD(Send(table, TBM_SETDEFINITION, 0, reinterpret_cast<LPARAM>(&copy))) == 0;
        }
        SetPropA(grid, "APPDATA", appData);
        // MvTabel_NotifyCallback finds the table through this property. A notification that
        // arrives before this point is answered with 3.
        SetPropA(grid, "MVTABEL", table);
        if (ok && (def.dwFlags & TBX_HASSETTINGS) && table->pSettings)
        {
            // The grid's settings are read first and only the fields below replaced, so that
            // whatever else the structure holds goes back unchanged.
            TBX_SETTINGS settings{};
            Send(table, TBM_GETSETTINGS, 0, reinterpret_cast<LPARAM>(&settings));
            const TBX_SETTINGS& mine = *table->pSettings;
            settings.sRowHeight = mine.sRowHeight;
            settings.sHeaderHeight = mine.sHeaderHeight;
            settings.sReserved1 = mine.sReserved1;
            settings.sReserved2 = mine.sReserved2;
            settings.dwReserved = mine.dwReserved;
            std::memcpy(settings.szComment, mine.szComment, sizeof settings.szComment);
            Send(table, TBM_SETSETTINGS, 0, reinterpret_cast<LPARAM>(&settings));
        }
    }
    if (!ok)
    {
        if (grid)
        {
            // Removed before the window is destroyed, so that the destroy notification no longer
            // finds the table and neither stores widths nor commits an edit for a grid that
            // failed.
            RemovePropA(grid, "MVTABEL");
            DestroyWindow(grid);
        }
        table->hWnd = nullptr;
        table->pGrid = nullptr;
        CString text;
        text.Format("%s\n '%s' \n", krfrmui::TabelText(1), table->pszTitle ? table->pszTitle : "");
        MvMessageBoxRegular(dialog, text, krfrmui::TabelText(0), 0);
        return nullptr;
    }
    return grid;
}

// ---- rows ----

void MvTabel_LoadRow(structMvTabel* t, int row)
{
    // Called on every load, also when the row is already in the buffer, so the application always
    // learns which row is meant.
    if (t->pfnRowSelect)
        t->pfnRowSelect(t, row);
    // A row already in the buffer is not read again, which keeps changes not yet stored. To force
    // a fresh read, set iBufferedRow to -1 first.
    if (!t->pRowBuffer || !t->pRows || row == t->iBufferedRow)
        return;
    const size_t size = static_cast<size_t>(std::max(t->pRows->nElementSize, 0));
    // A row outside the block, such as the new one below the last, starts with all bytes zero.
    if (row >= 0 && row < RowCount(t) && t->pRows->pData)
        std::memcpy(t->pRowBuffer, RowElement(t, row), size);
    else
        std::memset(t->pRowBuffer, 0, size);
    t->iBufferedRow = row;
}

// Copies the row buffer back into the block, making the block larger if needed. It doesn't raise
// nCount: a caller that stores a new row must do that itself.
int MvTabel_StoreRow(structMvTabel* t)
{
    if (!t->pRowBuffer || !t->pRows || t->iBufferedRow < 0)
        return 0;
    if (t->iBufferedRow >= t->pRows->nCapacity || !t->pRows->pData)
    {
        // Ten elements are added beyond the row index: row 20 in a full block of 20 asks for 30.
        // The first test keeps that sum from overflowing.
        if (t->iBufferedRow > 0x7FFFFFFF - 10 || GlobalBlock_Resize(t->pRows, t->iBufferedRow + 10, 0) != 0)
            return 0;
    }
    std::memcpy(RowElement(t, t->iBufferedRow), t->pRowBuffer, static_cast<size_t>(t->pRows->nElementSize));
    return 1;
}

void MvTabel_CopyField(void* destination, const void* source, const structMvTabel* t, int column)
{
    if (!destination || !source || !t || !t->pColumnDefs || !t->pRowBuffer)
        return;
    const structDlgItemDef& def = t->pColumnDefs[column];
    // The descriptor's variable lies inside the row buffer, and its distance from the buffer's
    // start is the field's offset in every row: 16 bytes into the buffer means 16 bytes into both
    // rows. Both pointers must therefore be the starts of complete rows, and the column a valid
    // index.
    const std::ptrdiff_t offset =
        static_cast<const char*>(def.pVar) - static_cast<const char*>(t->pRowBuffer);
    auto* to = static_cast<char*>(destination) + offset;
    const auto* from = static_cast<const char*>(source) + offset;
    switch (def.iValueType)
    {
    case DLGVAL_SHORT:
        std::memcpy(to, from, sizeof(short));
        break;
    case DLGVAL_CHARS:
        // For characters iExtra is the size of the array; a negative size copies nothing.
        std::memcpy(to, from, static_cast<size_t>(std::max(def.iExtra, 0)));
        break;
    case DLGVAL_INT:
    case DLGVAL_FLOAT:
        std::memcpy(to, from, 4);
        break;
    // Copied by assignment: a plain byte copy would leave two strings on one buffer without
    // counting the second.
    case DLGVAL_CSTRING:
        *reinterpret_cast<CString*>(to) = *reinterpret_cast<const CString*>(from);
        break;
    case DLGVAL_DOUBLE:
        std::memcpy(to, from, sizeof(double));
        break;
    default:
        break;
    }
}

void MvTabel_WriteRow(structMvTabel* t, int row, BOOL append)
{
    if (!t || !t->pDefinition)
        return;
    const int length = std::max(t->pDefinition->iRowLength, 0);
    // The grid takes a row as one text with fixed places, each column at its iOffset. Starting
    // with spaces pads short values and fills the gaps between columns.
    std::string text(static_cast<size_t>(length) + 32, ' ');
    // The descriptors point into the row buffer, so the row must be loaded before any column can
    // be formatted.
    MvTabel_LoadRow(t, row);
    // Called between loading and formatting, so what the application changes in the row buffer
    // here shows up in the grid.
    if (t->pfnApp)
        t->pfnApp(t, row, 6, 0);
    for (int c = 0; c < ColumnCount(t); ++c)
    {
        structDlgItemDef* def = &t->pColumnDefs[c];
        const TBX_COLUMN& col = t->pColumns[c];
        CString cell;
        const bool real = def->iValueType == DLGVAL_DOUBLE || def->iValueType == DLGVAL_FLOAT;
        if (def->iKind == DLGITEM_CHECK)
        {
            const int value = WholeValue(def);
            // A check column holds the four bytes of an int, not text. It is written whole or not
            // at all, hence the test on all four.
            if (col.iOffset >= 0 && col.iOffset + 4 <= length)
                std::memcpy(text.data() + col.iOffset, &value, sizeof value);
            continue;
        }
        if (!real && IsWhole(def) &&
            (def->iKind == DLGITEM_LIST || def->iKind == DLGITEM_COMBO || def->iKind == DLGITEM_LISTDATA))
            cell = ListColumnText(t, c, def);
        else
        {
            char buffer[1500];
            cell = DlgItemValueToText(def, buffer, sizeof buffer, FALSE);
        }
        // The value is cut to the shortest of its own length, the column and the rest of the
        // record: at offset 20 in a record of 25 at most 5 characters are written, even in a
        // column of 10.
        if (col.iOffset >= 0 && col.iOffset < length)
            std::memcpy(text.data() + col.iOffset, cell.GetString(),
                        std::min<size_t>({static_cast<size_t>(cell.GetLength()),
                                          static_cast<size_t>(std::max(col.iLength, 0)),
                                          static_cast<size_t>(length - col.iOffset)}));
    }
    TBX_ROW record{0, row, 0, text.c_str()};
    // A row the grid doesn't have yet can't be replaced, so it is appended even when the caller
    // asked for replacing.
    Send(t, append || row >= GridRowCount(t) ? TBM_APPENDROW : TBM_REPLACEROW, 0,
         reinterpret_cast<LPARAM>(&record));
}

// Shows one field of the row buffer in the grid. The row must have been loaded before, since the
// cell is taken from iBufferedRow; without a buffered row nothing happens.
void MvTabel_WriteCell(structMvTabel* t, int column)
{
    if (!t || column < 0 || column >= ColumnCount(t) || t->iBufferedRow < 0)
        return;
    structDlgItemDef* def = &t->pColumnDefs[column];
    char buffer[1500];
    CString cell;
    // A single cell is sent as text, so a check value goes as a number in characters here, unlike
    // the raw bytes in MvTabel_WriteRow.
    if (def->iKind == DLGITEM_CHECK)
        cell.Format("%d", WholeValue(def));
    else if (IsWhole(def) &&
             (def->iKind == DLGITEM_LIST || def->iKind == DLGITEM_COMBO || def->iKind == DLGITEM_LISTDATA))
        cell = ListColumnText(t, column, def);
    else
        cell = DlgItemValueToText(def, buffer, sizeof buffer, FALSE);
    SetCellText(t, t->iBufferedRow, column, cell);
}

void MvTabel_SetCurrentCell(structMvTabel* t, int row, int column)
{
    TBX_CELL cell{column, row, 0, nullptr};
    Send(t, TBM_SETCURCELL, 0, reinterpret_cast<LPARAM>(&cell));
    // The block's current row is kept in step with the grid's cursor.
    if (t->pRows)
        t->pRows->nCurrent = row;
}

int MvTabel_GetCurrentColumn(structMvTabel* t)
{
    return CurrentCell(t).iColumn;
}

void MvTabel_Show(HWND grid)
{
    if (!grid)
        return;
    EnableWindow(grid, TRUE);
    SetWindowPos(grid, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    ShowWindow(grid, SW_SHOW);
}

BOOL MvTabel_IsHidden(const structMvTabel* t)
{
    return t && t->iMode == 2;
}

void MvTabel_Reload(structMvTabel* t)
{
    if (!t || !t->pRows)
        return;
    // An edit still open in this table is dropped, not stored: its row is about to be deleted and
    // written again from the block.
    if (g_pending.table == t)
        g_pending = PendingEdit();
    // The application may have changed the block, so the buffered row can no longer be relied on.
    t->iBufferedRow = -1;
    // Asked before the rows are deleted, as the cursor has to be put back afterwards.
    TBX_CELL cur = CurrentCell(t);
    // When the block has shrunk, the cursor goes to the last row, column 1: a cursor on row 11
    // with 8 rows left ends on row 7. With no rows at all it is not adjusted here.
    if (RowCount(t) > 0 && cur.iRow > RowCount(t) - 1)
    {
        cur.iRow = RowCount(t) - 1;
        cur.iColumn = 1;
    }
    Send(t, TBM_DELETEALLROWS);
    if (MvTabel_IsHidden(t))
    {
        if (t->hWnd)
        {
            EnableWindow(t->hWnd, FALSE);
            ShowWindow(t->hWnd, SW_HIDE);
        }
        return;
    }
    // With no rows left to write, the edit window would go on showing the text of a deleted cell.
    if (RowCount(t) == 0)
        if (HWND edit = reinterpret_cast<HWND>(Send(t, TBM_GETEDITWINDOW, static_cast<WPARAM>(cur.iColumn))))
            SetWindowTextA(edit, "");
    for (int r = 0; r < RowCount(t); ++r)
        MvTabel_WriteRow(t, r, TRUE);
    // Writing the current row once more brings it back into the row buffer, where the loop above
    // left the last row.
    if (cur.iRow >= 0 && cur.iRow < RowCount(t))
        MvTabel_WriteRow(t, cur.iRow, FALSE);
    MvTabel_SetCurrentCell(t, std::max(cur.iRow, 0), cur.iColumn);
}

void MvTabel_Refresh(structMvTabel* t, int row, int column, BOOL focus)
{
    if (!t)
        return;
    MvTabel_Reload(t);
    if (MvTabel_IsHidden(t))
        return;
    if (focus && t->hWnd)
    {
        // Enabled and shown first, because a disabled window can't take the focus.
        MvTabel_Show(t->hWnd);
        SetFocus(t->hWnd);
    }
    // The old row -1 tells the application that the cursor comes from no cell. It may change row
    // and column through the pointers before the cursor is set.
    if (t->pfnCellMoved)
        t->pfnCellMoved(t->hWnd, t, -1, column, &row, &column);
    MvTabel_SetCurrentCell(t, row, column);
    if (t->hWnd && !IsWindowVisible(t->hWnd))
    {
        EnableWindow(t->hWnd, TRUE);
        ShowWindow(t->hWnd, SW_SHOW);
    }
}

void MvTabel_RefreshAndFocus(structMvTabel* t, int row, int column)
{
    MvTabel_Refresh(t, row, column, TRUE);
}

// ---- editing ----

int MvTabel_EndCellEdit(structMvTabel* t, int row, int column, int flags)
{
    if (!t || column < 0 || column >= ColumnCount(t))
        return 3;
    t->iLastFlags = flags;
    structDlgItemDef* def = &t->pColumnDefs[column];
    MvTabel_LoadRow(t, row);
    bool refused = false;
    bool listShown = false;
    double read = 0.0;
    if (t->pColumns[column].iKind == TBX_LIST)
        listShown = EndListCell(t, row, column, def, refused) == 1;
    else
    {
        const CString text = CellText(t, row, column);
        // The finished text is checked character by character, so characters that were pasted
        // instead of typed are caught as well. An empty set skips the check.
        const std::string allowed = Allowed(def);
        for (int i = 0; i < text.GetLength() && !allowed.empty(); ++i)
            if (!std::strchr(allowed.c_str(), text[i]))
            {
                const char bad[2] = {text[i], 0};
                Message(t, krfrmui::FormatText(krfrmui::TabelText(14), bad), krfrmui::TabelText(0));
                refused = true;
                break;
            }
        if (!refused)
        {
            // The value into a scratch variable of the descriptor, checked against its limits.
            double real = 0.0;
            int whole = 0;
            structDlgItemDef scratch = *def;
            const bool isReal = def->iValueType == DLGVAL_DOUBLE || def->iValueType == DLGVAL_FLOAT;
            if (isReal)
            {
                // A float is read as a double, so that the limits are tested on the value before
                // it is narrowed.
                scratch.iValueType = DLGVAL_DOUBLE;
                scratch.pVar = &real;
            }
            else if (IsWhole(def))
            {
                // A short is read as an int for the same reason: 70000 is tested as 70000 and not
                // as the 4464 that is left in 16 bits.
                scratch.iValueType = DLGVAL_INT;
                scratch.pVar = &whole;
            }
            DlgItemValueFromText(text, &scratch);
            read = isReal ? real : whole;
            // Values that are neither real nor whole have no limits and always pass. A real value
            // must also be finite.
            const bool inRange = isReal ? CheckFloatRange(real, def) && std::isfinite(real)
                                        : !IsWhole(def) || CheckIntRange(whole, def);
            if (!inRange)
            {
                const double factor = (def->iFlags & DLGITEM_UNIT) == DLGITEM_UNIT
                                          ? GetUnitFactor(&g_Eenheden, def->uDimension)
                                          : 1.0;
                char lo[64], hi[64];
                if ((def->iFlags & DLGITEM_UNIT) == DLGITEM_UNIT)
                {
                    FormatValueWithUnit(lo, sizeof lo, def->fMin, &g_Eenheden, def->uDimension, TRUE);
                    FormatValueWithUnit(hi, sizeof hi, def->fMax, &g_Eenheden, def->uDimension, TRUE);
                }
                else if (isReal)
                {
                    FormatLocal(lo, sizeof lo, def->pszFormat ? def->pszFormat : "%g", def->fMin / factor);
                    FormatLocal(hi, sizeof hi, def->pszFormat ? def->pszFormat : "%g", def->fMax / factor);
                }
                else
                {
                    std::snprintf(lo, sizeof lo, def->pszFormat ? def->pszFormat : "%d",
                                  static_cast<int>(def->fMin));
                    std::snprintf(hi, sizeof hi, def->pszFormat ? def->pszFormat : "%d",
                                  static_cast<int>(def->fMax));
                }
                Message(t, krfrmui::FormatText(krfrmui::TabelText(4), lo, hi), krfrmui::TabelText(3));
                refused = true;
            }
            else
                DlgItemValueFromText(text, def);
        }
    }
    if (refused)
    {
        // A list cell that has just been set to its entry is left alone; other refused cells get a
        // replacement text.
        if (!listShown)
        {
            char replacement[400];
            std::snprintf(replacement, sizeof replacement, "%7.f",
                          std::isfinite(read) ? std::fabs(read) : 0.0);
            SetCellText(t, row, column, replacement);
        }
        t->iBufferedRow = -1; // the record keeps its value
        return 3;
    }
    // The application is asked while the new value is only in the row buffer. Its refusal
    // therefore leaves the block as it was, and forgetting the buffered row is enough to undo the
    // change.
    if (t->pfnRowChanged && !t->pfnRowChanged(t->hWnd, t, row, column))
    {
        t->iBufferedRow = -1;
        if (listShown || t->pColumns[column].iKind == TBX_LIST)
        {
            // a list cell refused by the application shows the record's entry again
            MvTabel_LoadRow(t, row);
            const CString entry = ListColumnText(t, column, def);
            SetCellText(t, row, column, entry);
            if (HWND list = ListOf(t, column))
                SendMessageA(
                    list, LB_SETCURSEL,
                    static_cast<WPARAM>(SendMessageA(list, LB_FINDSTRINGEXACT, static_cast<WPARAM>(-1),
                                                     reinterpret_cast<LPARAM>(entry.GetString()))),
                    0);
            t->iBufferedRow = -1;
        }
        return 3;
    }
    if (!MvTabel_StoreRow(t))
        OutOfMemoryAbort();
    // The first value typed in the row below the last makes it a real one: row 5 of a table of 5
    // raises the count to 6. The whole row is then written, so that its other fields show their
    // values too.
    if (row >= RowCount(t))
    {
        t->pRows->nCount = row + 1;
        MvTabel_WriteRow(t, row, FALSE);
    }
    return 0;
}

// Ends the open edit from outside the grid, before a menu or a click elsewhere. It returns 1 when
// nothing is pending or the edit was taken, and 0 when the value was refused.
int MvTabel_CommitPendingEdit()
{
    structMvTabel* t = g_pending.table;
    if (!t)
        return 1;
    int editing = 0;
    Send(t, TBM_ISEDITING, 0, reinterpret_cast<LPARAM>(&editing));
    if (editing)
    {
        // Old and new cell are the same, so MvTabel_NotifyCallback ends the edit without a move.
        // The 1 marks the cell as edited; without it the text would not be read.
        TBX_CELLPOS cell{g_pending.column, g_pending.row, 1};
        DWORD flags = TBF_EDITED;
        if (MvTabel_NotifyCallback(t->hWnd, TBN_CELLCHANGE, reinterpret_cast<LPARAM>(&cell),
                                   reinterpret_cast<LPARAM>(&cell), &flags) == 3)
            return 0;
    }
    g_pending = PendingEdit();
    return 1;
}

// Moves a wanted cell on to one the cursor may enter, marked by a nonzero entry in inputColumns.
// newRow and newColumn hold the wanted cell on entry and the result on return; the result 1 says
// they were changed.
int MvTabel_NextCell(int oldRow, int oldColumn, int* newRow, int* newColumn, const int* inputColumns,
                     int columnCount, int rowCount)
{
    if (!newRow || !newColumn || !inputColumns || columnCount <= 0)
        return 0;
    const int startRow = *newRow, startColumn = *newColumn;
    // Staying in the same cell counts as forward.
    const bool forward = *newRow > oldRow || (*newRow == oldRow && *newColumn >= oldColumn);
    int row = *newRow;
    // A column outside the table starts the search at column 0.
    int column = *newColumn >= columnCount || *newColumn < 0 ? 0 : *newColumn;
    auto first = [&]
    {
        for (int c = 0; c < columnCount; ++c)
            if (inputColumns[c])
                return c;
        return -1;
    };
    // Without a single input column there is nowhere to go, and the wanted cell is left as it is.
    if (first() < 0)
        return 0;
    if (forward)
    {
        while (column < columnCount && !inputColumns[column])
            ++column;
        // Past the last input column the search goes on in the next row. With the marks 0,1,1,0, a
        // move to column 3 of row 4 out of 10 ends in row 5, column 1. In the last row it returns
        // to the first input column of that same row.
        if (column >= columnCount)
        {
            if (row < rowCount - 1)
                ++row;
            column = first();
        }
    }
    else
    {
        while (column >= 0 && !inputColumns[column])
            --column;
        // Going back never changes the row: with nothing to the left the cursor stops at the first
        // input column. With the marks 0,1,1,0, a move to column 0 ends in column 1.
        if (column < 0)
            column = first();
    }
    *newRow = row;
    *newColumn = column;
    return row != startRow || column != startColumn ? 1 : 0;
}

// ---- notifications ----

LRESULT MvTabel_NotifyCallback(HWND grid, int code, LPARAM first, LPARAM second, void* pointer)
{
    // The grid knows only its window, so the table is found through the property set at creation.
    // Without it the notification is answered with 3, the same answer as a refusal.
    auto* t = grid ? static_cast<structMvTabel*>(GetPropA(grid, "MVTABEL")) : nullptr;
    if (!t)
        return 3;
    switch (code)
    {
    case TBN_BEGINEDIT:
    {
        const int row = static_cast<int>(first), column = static_cast<int>(second);
        // There is room for one pending edit only, so the one in another table is ended before it
        // is overwritten.
        if (g_pending.table && g_pending.table != t)
            MvTabel_CommitPendingEdit();
        g_pending = PendingEdit{t, row, column};
        // In a list column the choice goes into the record at once, without waiting for the cursor
        // to leave the cell.
        if (column >= 0 && column < ColumnCount(t) && t->pColumns[column].iKind == TBX_LIST)
            return MvTabel_EndCellEdit(t, row, column, 16);
        return 0;
    }
    case TBN_MOVED:
    case TBN_SIZED:
        SaveWindowPos(grid, PlacementName(t));
        SaveWindowSize(grid, PlacementName(t));
        return 0;
    case TBN_CELLCHANGE:
    {
        auto* oldCell = reinterpret_cast<TBX_CELLPOS*>(first);
        auto* newCell = reinterpret_cast<TBX_CELLPOS*>(second);
        auto* flags = static_cast<DWORD*>(pointer);
        if (!oldCell || !newCell)
            return 3;
        // Cleared before the edit is ended: a message box may open meanwhile, and a click in it
        // must not make the mouse hook commit the same cell again.
        g_pending = PendingEdit();
        // A cell that was not edited is left without reading its text. A refusal returns 3 before
        // the application hears of the move.
        if (oldCell->bEdited && MvTabel_EndCellEdit(t, oldCell->iRow, oldCell->iColumn,
                                                    flags ? static_cast<int>(*flags) : 0) == 3)
            return 3;
        int row = newCell->iRow, column = newCell->iColumn;
        // The application may send the cursor elsewhere by changing row and column and returning
        // nonzero. The cursor is then set here, and TBF_PLACED reports that in the flags.
        if (t->pfnCellMoved && t->pfnCellMoved(grid, t, oldCell->iRow, oldCell->iColumn, &row, &column))
        {
            MvTabel_SetCurrentCell(t, row, column);
            if (flags)
                *flags |= TBF_PLACED;
        }
        if (t->pRows)
            t->pRows->nCurrent = row;
        return 0;
    }
    case TBN_NEEDDATA:
        MvMessageBoxRegular(grid, "TNM_NEEDDATA", "DefTabel CallBack", 0);
        return 0;
    case TBN_DESTROY:
    {
        RemovePropA(grid, "APPDATA");
        // Widths and placement are saved while the grid still exists, since both are asked from
        // its window.
        StoreColumnWidths(t);
        SaveWindowPos(grid, PlacementName(t));
        SaveWindowSize(grid, PlacementName(t));
        if (g_pending.table == t && !MvTabel_CommitPendingEdit())
        {
            RemovePropA(grid, "MVTABEL");
            return 3;
        }
        if (g_pending.table == t)
            g_pending = PendingEdit();
        RemovePropA(grid, "MVTABEL");
        // The table outlives its window. With both cleared, a later Send does nothing and returns
        // 0.
        t->hWnd = nullptr;
        t->pGrid = nullptr;
        return 0;
    }
    case TBN_CHECKCLICK:
    {
        const int row = static_cast<int>(first), column = static_cast<int>(second);
        if (column < 0 || column >= ColumnCount(t))
            return 3;
        structDlgItemDef* def = &t->pColumnDefs[column];
        MvTabel_LoadRow(t, row);
        // Every nonzero value counts as checked and becomes 0; 0 becomes 1. The grid gets the new
        // value through the pointer.
        const int value = WholeValue(def) != 0 ? 0 : 1;
        SetWholeValue(def, value);
        if (pointer)
            *static_cast<int*>(pointer) = value;
        // The same order as in MvTabel_EndCellEdit: the application may refuse while the block is
        // still unchanged.
        if (t->pfnRowChanged && !t->pfnRowChanged(grid, t, row, column))
        {
            t->iBufferedRow = -1;
            return 3;
        }
        if (!MvTabel_StoreRow(t))
            OutOfMemoryAbort();
        if (row >= RowCount(t))
            t->pRows->nCount = row + 1;
        return 0;
    }
    case TBN_CONTEXTMENU:
        ContextMenu(t, static_cast<int>(first), static_cast<int>(second));
        return 0;
    case 55:
    {
        HWND owner = g_menuOwner && IsWindow(g_menuOwner) ? g_menuOwner : GetParent(grid);
        // The owner is first told which table is meant, by a direct call. The command itself is
        // posted, so it runs only after this notification has returned to the grid.
        SendMessageA(owner, WM_COMMAND, CMD_MENU_AROUND, reinterpret_cast<LPARAM>(t));
        PostMessageA(owner, WM_COMMAND, static_cast<WPARAM>(first), 0);
        return 0;
    }
    case 278:
    {
        CMenu menu;
        if (menu.Attach(reinterpret_cast<HMENU>(first)))
        {
            InitMenu(t, menu);
            // Without Detach the CMenu would destroy the menu at the end of the block, although it
            // belongs to the sender.
            menu.Detach();
        }
        return 0;
    }
    default:
        return 0;
    }
}

// ---- the mouse hook ----

extern "C" LRESULT MvTabelMouseHook(int code, WPARAM message, LPARAM data)
{
    const bool press = message == WM_NCLBUTTONDOWN || message == WM_NCRBUTTONDOWN ||
                       message == WM_LBUTTONDOWN || message == WM_RBUTTONDOWN;
    // A negative code must go straight on to the next hook. Only button presses matter, and not
    // those that arrive while this hook is already at work.
    if (code >= 0 && press && !g_inHook && data)
    {
        g_inHook = true;
        const auto* mouse = reinterpret_cast<const MOUSEHOOKSTRUCT*>(data);
        // The mouse position is in screen coordinates and is converted for each window. Only the
        // client area counts as inside, so a press on a border or scroll bar is outside.
        auto outside = [&](HWND window)
        {
            RECT client{};
            GetClientRect(window, &client);
            POINT p = mouse->pt;
            ScreenToClient(window, &p);
            return !PtInRect(&client, p);
        };
        if (g_tracked && (!IsWindow(g_tracked) || outside(g_tracked)))
            g_tracked = nullptr;
        structMvTabel* t = g_pending.table;
        // A press in one of the grid's child windows doesn't leave the cell, nor does one made
        // while a window owned by the grid is active. Any other press outside ends the pending
        // edit first.
        if (t && t->hWnd && IsWindow(t->hWnd) && GetParent(GetActiveWindow()) != t->hWnd &&
            outside(t->hWnd) && !IsChild(t->hWnd, mouse->hwnd))
        {
            if (!MvTabel_CommitPendingEdit())
            {
                // Back into the refused cell.
                const HWND edit =
                    reinterpret_cast<HWND>(Send(t, TBM_GETEDITWINDOW, static_cast<WPARAM>(g_pending.column)));
                SetFocus(edit && IsWindowVisible(edit) ? edit : t->hWnd);
                g_inHook = false;
                // A nonzero result swallows the press, so the control that was clicked doesn't
                // react while the refused value is still open.
                return 1;
            }
        }
        g_inHook = false;
    }
    return CallNextHookEx(nullptr, code, message, data);
}
