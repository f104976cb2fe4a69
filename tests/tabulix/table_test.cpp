// The table control: its rows and cells with and without a window, and what the user does with it.
#include <tabulix/tabulix.h>

#include <mfc/afxtesting.h>
#include <mfc/afxwinclass.h>

#include "templates.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace
{
// Rows of a name (10 characters), a number (6) and a check (4-byte int).
struct Layout
{
    // The fields lie end to end in the row: the name in bytes 0 to 9, the number in 10 to 15, the
    // check's int in 16 to 19. That makes the row length of 20 below, so a changed offset or
    // length must be carried through to the definition and to Row().
    std::vector<TBX_COLUMN> columns{
        {TBX_TEXT, 0, 80, 0, 10, "Name"},
        {TBX_NUMBER, 0, 60, 10, 6, "Value"},
        {TBX_CHECK, 0, 40, 16, 4, "On"},
    };
    TBX_DEFINITION definition{0, nullptr, nullptr, 20, 3, nullptr};
    Layout(TBX_NOTIFY notify = nullptr)
    {
        // The definition points into this object's own vector. A copied Layout would still point
        // at the columns of the one it was copied from, and growing the vector would leave the
        // pointer behind.
        definition.pColumns = columns.data();
        definition.pfnNotify = notify;
    }
};

// Builds one record in the layout above: text fields are padded with blanks and carry no
// terminator, and the int is copied in as raw bytes. A name over 10 characters would run into the
// number. With check 0 the record holds zero bytes, so its length comes from the layout and not
// from strlen.
std::string Row(const char* name, const char* value, int check)
{
    std::string row(20, ' ');
    std::memcpy(row.data(), name, std::strlen(name));
    std::memcpy(row.data() + 10, value, std::strlen(value));
    std::memcpy(row.data() + 16, &check, sizeof check);
    return row;
}

// The record only borrows the row's characters, and callers pass a temporary that is gone after
// the statement. The tests read the cells later, so they rely on the table keeping the bytes
// itself.
void Append(CWnd& grid, const std::string& row)
{
    TBX_ROW record{0, 0, 0, row.c_str()};
    grid.SendMessage(TBM_APPENDROW, 0, reinterpret_cast<LPARAM>(&record));
}

// The notifications of a grid, and the answers to give.
struct Notifications
{
    // The two cells are filled in for TBN_CELLCHANGE only; for other codes they stay zero.
    struct Entry
    {
        int code;
        TBX_CELLPOS oldCell{};
        TBX_CELLPOS newCell{};
    };
    std::vector<Entry> entries;
    // The answer to TBN_CELLCHANGE: 0 lets the change happen, and the tests use 3 to refuse it.
    LRESULT refuseChange = 0;
    int checkValue = -1; // the value 41 answers with; -1: the inverse
};
// The callback is a plain function, so it finds the running test's notes through this pointer.
// Record() uses it unchecked: it must be set before a table with that callback can notify.
Notifications* g_notes = nullptr;

// Stands in for the owner of the table. It copies the cells out of the pointers it is handed, and
// notes the call before answering, so a refused change is in the list as well.
LRESULT Record(HWND, int code, LPARAM first, LPARAM second, void* pointer)
{
    Notifications::Entry e{code};
    if (code == TBN_CELLCHANGE)
    {
        e.oldCell = *reinterpret_cast<TBX_CELLPOS*>(first);
        e.newCell = *reinterpret_cast<TBX_CELLPOS*>(second);
    }
    g_notes->entries.push_back(e);
    if (code == TBN_CELLCHANGE)
        return g_notes->refuseChange;
    if (code == TBN_CHECKCLICK)
    {
        // The value goes both ways: it comes in as the cell's present one and leaves as the one to
        // store. With checkValue at -1, 0 becomes 1 and anything else 0; with 5 it becomes 5.
        int& value = *static_cast<int*>(pointer);
        value = g_notes->checkValue >= 0 ? g_notes->checkValue : (value ? 0 : 1);
    }
    return 0;
}

// A table of three rows in a shown dialog, with the focus and cell (0, 0) current. The notes and
// the layout are members, so they outlive the window, which TearDown destroys before the members
// go.
class GridWindow : public ::testing::Test
{
protected:
    void SetUp() override
    {
        g_notes = &notes;
        ASSERT_TRUE(CTabulixTable::RegisterTableClass());
        ASSERT_TRUE(parent.CreateIndirect(uitest::Dialog(260, 140, {})));
        hwnd = CreateWindowExA(0, TABULIX_CLASS, "Grid", WS_CHILD | WS_VISIBLE | WS_BORDER, 10, 10, 400, 200,
                               parent.m_hWnd, reinterpret_cast<HMENU>(100), nullptr, nullptr);
        ASSERT_NE(hwnd, nullptr);
        // The window was made by class name alone, without a C++ object from the test. Only a
        // permanent CTabulixTable behind the handle passes here, so this also checks that the
        // window class makes its own object.
        grid = DYNAMIC_DOWNCAST(CTabulixTable, CWnd::FromHandlePermanent(hwnd));
        ASSERT_NE(grid, nullptr);
        ASSERT_EQ(0, grid->SendMessage(TBM_SETDEFINITION, 0, reinterpret_cast<LPARAM>(&layout.definition)));
        Append(*grid, Row("beam", "1.5", 0));
        Append(*grid, Row("column", "2", 1));
        Append(*grid, Row("slab", "3", 0));
        parent.ShowWindow(SW_SHOW);
        grid->SetFocus();
        afx::test::ProcessEvents();
        // Whatever was notified while filling, showing and focusing is dropped, so the tests can
        // count from their own first action.
        notes.entries.clear();
    }
    void TearDown() override
    {
        // The table goes with its parent, and may still notify while it does; the pointer is
        // therefore cleared afterwards.
        parent.DestroyWindow();
        g_notes = nullptr;
    }
    CPoint CellCentre(int row, int column) const { return grid->GetCellRect(row, column).CenterPoint(); }
    void Key(UINT key, UINT modifiers = 0) { afx::test::PressKey(key, modifiers); }

    Notifications notes;
    Layout layout{Record};
    CDialog parent;
    HWND hwnd = nullptr;
    CTabulixTable* grid = nullptr;
};
} // namespace

TEST(TableWithoutWindow, IsFilledAndReadThroughItsMessages)
{
    // No window is ever created here: the messages have to work on the bare object.
    CTabulixTable grid;
    Layout layout;
    ASSERT_EQ(0, grid.SendMessage(TBM_SETDEFINITION, 0, reinterpret_cast<LPARAM>(&layout.definition)));
    Append(grid, Row("beam", "1.5", 0));
    Append(grid, Row("column", "-20", 7));
    EXPECT_EQ(2, grid.SendMessage(TBM_GETROWCOUNT));
    EXPECT_EQ("column", grid.GetCellText(1, 0));
    EXPECT_EQ("-20", grid.GetCellText(1, 1));
    EXPECT_EQ("7", grid.GetCellText(1, 2));

    // Replacing the row after the last appends it; a cell's text through the cell record.
    const std::string third = Row("slab", "3", 0);
    TBX_ROW record{0, 2, 0, third.c_str()};
    grid.SendMessage(TBM_REPLACEROW, 0, reinterpret_cast<LPARAM>(&record));
    EXPECT_EQ(3, grid.SendMessage(TBM_GETROWCOUNT));
    char text[] = "wall";
    // The column stands before the row in this record: {0, 2} is the name in row 2, which the
    // replace above has just added.
    TBX_CELL cell{0, 2, 0, text};
    grid.SendMessage(TBM_SETCELLTEXT, 0, reinterpret_cast<LPARAM>(&cell));
    EXPECT_EQ(4, grid.SendMessage(TBM_GETCELLTEXTLENGTH, 0, reinterpret_cast<LPARAM>(&cell)));
    // Room for the 4 characters and their terminator; a full name field would need 11 bytes.
    char read[8] = {};
    cell.pszText = read;
    EXPECT_EQ(4, grid.SendMessage(TBM_GETCELLTEXT, 0, reinterpret_cast<LPARAM>(&cell)));
    EXPECT_STREQ("wall", read);
    char tooLong[] = "a name longer than its field";
    cell.pszText = tooLong;
    grid.SendMessage(TBM_SETCELLTEXT, 0, reinterpret_cast<LPARAM>(&cell));
    EXPECT_EQ("a name lon", grid.GetCellText(2, 0));
    EXPECT_EQ("3", grid.GetCellText(2, 1)); // the neighbour keeps its field

    // The current cell, without a window too.
    TBX_CELL current{1, 2, 0, nullptr};
    grid.SendMessage(TBM_SETCURCELL, 0, reinterpret_cast<LPARAM>(&current));
    TBX_CELL back{};
    EXPECT_EQ(0, grid.SendMessage(TBM_GETCURCELL, 0, reinterpret_cast<LPARAM>(&back)));
    EXPECT_EQ(2, back.iRow);
    EXPECT_EQ(1, back.iColumn);
    EXPECT_EQ(0, grid.SendMessage(TBM_ISEDITING));
    EXPECT_EQ(nullptr, reinterpret_cast<HWND>(grid.SendMessage(TBM_GETEDITWINDOW, 0)));

    grid.SendMessage(TBM_DELETEALLROWS);
    EXPECT_EQ(0, grid.SendMessage(TBM_GETROWCOUNT));
}

TEST(TableWithoutWindow, RefusesADefinitionWhoseFieldsLeaveTheRow)
{
    CTabulixTable grid;
    Layout layout;
    ASSERT_EQ(0, grid.SendMessage(TBM_SETDEFINITION, 0, reinterpret_cast<LPARAM>(&layout.definition)));
    Append(grid, Row("beam", "1.5", 0));
    // In turn: 15 + 6 = 21 passes the row's 20 bytes; a negative offset; a check whose 4-byte int
    // would end at 22 although its length says 0; a negative row length; a negative column count;
    // and a count far above the single column behind the pointer, which has to be refused before
    // the columns are walked.
    struct Case
    {
        int offset, length, kind, rowLength, columns;
    } const bad[] = {
        {15, 6, TBX_TEXT, 20, 1}, {-1, 2, TBX_TEXT, 20, 1}, {18, 0, TBX_CHECK, 20, 1},
        {0, 2, TBX_TEXT, -5, 1},  {0, 2, TBX_TEXT, 20, -1}, {0, 2, TBX_TEXT, 20, 100000},
    };
    for (const Case& c : bad)
    {
        TBX_COLUMN column{c.kind, 0, 40, c.offset, c.length, "X"};
        TBX_DEFINITION def{0, nullptr, nullptr, c.rowLength, c.columns, &column};
        EXPECT_NE(0, LOWORD(grid.SendMessage(TBM_SETDEFINITION, 0, reinterpret_cast<LPARAM>(&def))))
            << c.offset << " " << c.length;
    }
    EXPECT_NE(0, grid.SendMessage(TBM_SETDEFINITION, 0, 0));
    EXPECT_EQ(3, grid.GetColumnCount()); // the old definition and rows stay
    EXPECT_EQ("1.5", grid.GetCellText(0, 1));
}

TEST_F(GridWindow, KeysMoveTheCurrentCellAndTellTheOwner)
{
    Key(VK_RIGHT);
    EXPECT_EQ(1, grid->GetCurrentColumn());
    Key(VK_DOWN);
    EXPECT_EQ(1, grid->GetCurrentRow());
    // One notification for each move; the assertion also guards the index used below.
    ASSERT_EQ(2u, notes.entries.size());
    EXPECT_EQ(TBN_CELLCHANGE, notes.entries[1].code);
    EXPECT_EQ(0, notes.entries[1].oldCell.iRow);
    EXPECT_EQ(1, notes.entries[1].newCell.iRow);
    EXPECT_EQ(0, notes.entries[1].oldCell.bEdited);

    Key(VK_END);
    EXPECT_EQ(2, grid->GetCurrentColumn());
    Key(VK_TAB); // past the last column: the first of the next row
    EXPECT_EQ(2, grid->GetCurrentRow());
    EXPECT_EQ(0, grid->GetCurrentColumn());
    Key(VK_DOWN); // the row after the last is open for a new row
    EXPECT_EQ(3, grid->GetCurrentRow());
    Key(VK_DOWN);
    EXPECT_EQ(3, grid->GetCurrentRow());
    Key(VK_HOME, afx::test::Control);
    EXPECT_EQ(0, grid->GetCurrentRow());

    // The owner keeps the cell.
    notes.refuseChange = 3;
    Key(VK_DOWN);
    EXPECT_EQ(0, grid->GetCurrentRow());
}

TEST_F(GridWindow, ShiftSelectsARangeThatCtrlCCopies)
{
    Key(VK_DOWN, afx::test::Shift);
    Key(VK_RIGHT, afx::test::Shift);
    // The range runs from the cell where Shift was first held, (0, 0), to the current one, (1, 1).
    // Its text has a tab between cells and a line end after each row, the last included.
    EXPECT_EQ(2, grid->SendMessage(TBM_GETSELROWCOUNT));
    Key('C', afx::test::Control);
    EXPECT_EQ("beam\t1.5\r\ncolumn\t2\r\n", afx::GetClipboardText());
    Key(VK_DOWN); // without Shift the range is one cell again
    // A single cell counts as no selection: 0 rows, not 1.
    EXPECT_EQ(0, grid->SendMessage(TBM_GETSELROWCOUNT));

    // Dragging with the mouse selects too.
    afx::test::Drag(hwnd, CellCentre(0, 1), CellCentre(2, 2));
    EXPECT_EQ(3, grid->SendMessage(TBM_GETSELROWCOUNT));
    EXPECT_EQ("1.5\t0\r\n2\t1\r\n3\t0\r\n", grid->GetSelectionText());
}

TEST_F(GridWindow, TypingEditsTheCellAndLeavingItCommits)
{
    Key(VK_RIGHT);
    // The first character typed opens the edit and replaces the old text: the cell reads "42", not
    // "1.542".
    afx::test::Type("42");
    EXPECT_TRUE(grid->IsEditing());
    ASSERT_FALSE(notes.entries.empty());
    EXPECT_EQ(TBN_BEGINEDIT, notes.entries.back().code);
    EXPECT_EQ("42", grid->GetCellText(0, 1)); // the edited text, while it is edited
    Key(VK_DOWN);
    EXPECT_FALSE(grid->IsEditing());
    EXPECT_EQ("42", grid->GetCellText(0, 1));
    // A reference into the vector, which the next notification may reallocate: use it before
    // sending another key.
    const auto& change = notes.entries.back();
    EXPECT_EQ(TBN_CELLCHANGE, change.code);
    EXPECT_EQ(1, change.oldCell.bEdited);
    EXPECT_EQ(0, change.oldCell.iRow);
    EXPECT_EQ(1, change.newCell.iRow);

    // Escape takes the text back; F2 edits the text as it is.
    afx::test::Type("9");
    Key(VK_ESCAPE);
    EXPECT_FALSE(grid->IsEditing());
    EXPECT_EQ("2", grid->GetCellText(1, 1));
    Key(VK_F2);
    EXPECT_TRUE(grid->IsEditing());
    CString shown;
    // FromHandle may give a temporary object, so it is used within the statement and not kept.
    CWnd::FromHandle(reinterpret_cast<HWND>(grid->SendMessage(TBM_GETEDITWINDOW, 1)))->GetWindowText(shown);
    EXPECT_EQ("2", shown);
}

TEST_F(GridWindow, ARefusedCommitKeepsTheCellInEdit)
{
    afx::test::Type("bad");
    notes.refuseChange = 3;
    // Return asks the owner through the same notification as a move. Refused, the editor stays
    // open with its text, and Down cannot leave the cell either.
    Key(VK_RETURN);
    EXPECT_TRUE(grid->IsEditing());
    EXPECT_EQ(0, grid->GetCurrentRow());
    Key(VK_DOWN);
    EXPECT_EQ(0, grid->GetCurrentRow());
    EXPECT_TRUE(grid->IsEditing());
    notes.refuseChange = 0;
    Key(VK_RETURN);
    EXPECT_FALSE(grid->IsEditing());
    EXPECT_EQ("bad", grid->GetCellText(0, 0));
    // Read-only columns take no edit.
    layout.columns[0].bReadOnly = 1;
    grid->SendMessage(TBM_SETDEFINITION, 0, reinterpret_cast<LPARAM>(&layout.definition));
    afx::test::Type("x");
    EXPECT_FALSE(grid->IsEditing());
}

TEST_F(GridWindow, ACheckCellTakesTheValueTheOwnerGives)
{
    // The click makes the cell current and toggles it in one go: the row "column" starts at 1, so
    // the inverse is 0. Space then works on that same cell.
    afx::test::Click(hwnd, CellCentre(1, 2).x, CellCentre(1, 2).y);
    EXPECT_EQ("0", grid->GetCellText(1, 2));
    EXPECT_EQ(TBN_CHECKCLICK, notes.entries.back().code);
    Key(VK_SPACE);
    EXPECT_EQ("1", grid->GetCellText(1, 2));
    notes.checkValue = 5;
    Key(VK_SPACE);
    EXPECT_EQ("5", grid->GetCellText(1, 2));
}

TEST_F(GridWindow, ListCellsPickTheirEntries)
{
    // The kind is changed in the test's own columns, so the definition is sent again before the
    // list is asked for.
    layout.columns[0].iKind = TBX_LIST;
    grid->SendMessage(TBM_SETDEFINITION, 0, reinterpret_cast<LPARAM>(&layout.definition));
    CListBox* list = DYNAMIC_DOWNCAST(
        CListBox, CWnd::FromHandlePermanent(reinterpret_cast<HWND>(grid->SendMessage(TBM_GETLISTBOX, 0))));
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(nullptr, reinterpret_cast<HWND>(grid->SendMessage(TBM_GETLISTBOX, 1)));
    for (const char* entry : {"Concrete", "Steel", "Timber"})
        list->AddString(entry);
    // Letter case does not matter: "st" finds "Steel", entry 1.
    afx::test::Type("st");
    EXPECT_TRUE(list->IsWindowVisible());
    EXPECT_EQ(1, list->GetCurSel());
    Key(VK_DOWN); // the arrows walk the list
    EXPECT_EQ(2, list->GetCurSel());
    // Back from "Timber" to "Steel", so that Return takes the entry the typed letters had found.
    Key(VK_UP);
    Key(VK_RETURN); // the first letters stand for the entry
    EXPECT_EQ("Steel", grid->GetCellText(0, 0));
    EXPECT_FALSE(list->IsWindowVisible());
}

TEST_F(GridWindow, DraggingAHeaderBorderChangesTheColumnWidth)
{
    const CRect cell = grid->GetCellRect(0, 0);
    // The column's right edge, at a height of 4 within the header above the rows. Dragging it 30
    // to the right makes the width 80 + 30 = 110.
    const CPoint border(cell.right, 4);
    afx::test::Drag(hwnd, border, CPoint(border.x + 30, 4));
    EXPECT_EQ(110, grid->GetColumnWidth(0));
    TBX_DEFINITION def{};
    grid->SendMessage(TBM_GETDEFINITION, 0, reinterpret_cast<LPARAM>(&def));
    EXPECT_EQ(110, def.pColumns[0].iWidth);
}
