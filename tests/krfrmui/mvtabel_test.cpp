// The table-control wrapper: a grid over a dialog's placeholder, fed from a block of records, edited and
// checked through the column descriptors, its menu and its memory; and screenshots of such a dialog.
#include <krfrmlib/mvtabel.h>

#include "fixture.h"

#include <krlib/msgbox.h>
#include <krlib/morvatest.h>
#include <krlib/settings.h>
#include <mvmfc/MvPlacement.h>
#include <pictures.h>
#include <testkit.h>

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace
{
// Builds a real dialog with a table over a hidden placeholder, drives it with simulated clicks and
// keys, and compares what the grid shows with what the records hold. The Table fixture owns the
// chain under test: a block of Layer records, a buffer for one record, descriptors that point into
// that buffer, and grid columns that show the formatted text. SetUp must fill the material list
// before its refresh, since those cells show list texts for stored numbers. Two tests need no
// dialog: one writes rows to a bare grid object, the other checks the rule that picks the next
// input column.
enum
{
    IDC_PLACEHOLDER = 200,
    IDC_OTHER = 201,
    IDC_LABEL = 202,
    IDC_SPACING = 203,
    ID_GRID = 300,
};

struct Layer
{
    char szName[12];
    double dCover;
    int iMaterial; // item data of the material list
    int iActive;
};

// Characters in one grid row. The four columns below take 11, 10, 12 and 4 characters from offsets
// 0, 11, 21 and 33, so they end at 37 and fit in 40.
constexpr int kRowLength = 40;

// A dialog that notes the commands it gets.
class TableDialog : public CDialog
{
public:
    std::vector<std::pair<UINT, LPARAM>> commands;

protected:
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override
    {
        // Notes only the numbers the tests look at: those from 1125 up, which the table's menu
        // sends, and 9 and 0. Notifications from the edit field (203) or the grid (300) are left
        // out, so a test can compare the exact count of commands.
        if (LOWORD(wParam) >= 1125 || LOWORD(wParam) == 9 || LOWORD(wParam) == 0)
            commands.emplace_back(LOWORD(wParam), lParam);
        if (LOWORD(wParam) == IDC_OTHER)
            commands.emplace_back(IDC_OTHER, 0);
        return CDialog::OnCommand(wParam, lParam);
    }
};

win32::DialogTemplate TableTemplate()
{
    using namespace uitest;
    // The placeholder is a hidden frame that the grid covers.
    win32::DialogItemTemplate placeholder = Item(WC_STATIC, IDC_PLACEHOLDER, "", SS_LEFT, 8, 20, 234, 90);
    // The frame gives the grid its rectangle and stays unseen itself; left visible it would lie
    // under the grid and count as a second control in the same place.
    placeholder.style &= ~WS_VISIBLE;
    return Dialog(250, 150,
                  {
                      Item(WC_STATIC, IDC_LABEL, "Reinforcement layers:", SS_LEFT, 8, 8, 120, 9),
                      placeholder,
                      Item(WC_STATIC, 0, "Spacing:", SS_LEFT, 8, 118, 40, 9),
                      Item(WC_EDIT, IDC_SPACING, "150", kEdit, 50, 116, 50, 12),
                      Item(WC_BUTTON, IDC_OTHER, "Other", kPush, 140, 130, 50, 14),
                      Item(WC_BUTTON, IDOK, "OK", kDefPush, 194, 130, 50, 14),
                  });
}

class Table : public ::testing::Test
{
protected:
    void SetUp() override
    {
        std::memset(buffer, 0, sizeof buffer);
        layers = {{"top", 30.0, 2, 1}, {"bottom", 45.5, 1, 0}};
        block.nElementSize = sizeof(Layer);
        block.nMaximum = 10;
        // Room for four records while two are in use: a test can fill slot 2 directly without a
        // resize. The count is set afterwards, once the records have been copied in.
        GlobalBlock_Resize(&block, 4, 0);
        std::memcpy(block.pData, layers.data(), sizeof(Layer) * layers.size());
        block.nCount = 2;

        // Each entry gives the type, the width in pixels (90 for the first), then the offset and
        // length of its text in the row. The titles stay empty here because they come from
        // szDefinition when the grid is made.
        columns = {
            {TBX_TEXT, 0, 90, 0, 11, ""},
            {TBX_NUMBER, 0, 80, 11, 10, ""},
            {TBX_LIST, 0, 90, 21, 12, ""},
            {TBX_CHECK, 0, 50, 33, 4, ""},
        };
        // The definition keeps a pointer into the vector, so columns may be changed in place but
        // must not grow or be reassigned while the grid lives.
        definition = TBX_DEFINITION{TBX_HASSETTINGS, nullptr, nullptr, kRowLength, 4, columns.data()};
        settings.sRowHeight = 0;
        auto def =
            [this](int id, int type, int kind, void* var, const char* format, float lo, float hi, int extra)
        {
            structDlgItemDef d{};
            d.iId = id;
            d.iValueType = type;
            d.iKind = kind;
            d.pVar = var;
            d.pszFormat = format;
            d.fMin = lo;
            d.fMax = hi;
            d.iExtra = extra;
            d.dScale = 1.0;
            (void)this;
            return d;
        };
        // The descriptors point at the fields of the row buffer, not at a record in the block. One
        // set of descriptors therefore serves each row: a record passes through the buffer on its
        // way to or from the grid.
        Layer* row = reinterpret_cast<Layer*>(buffer);
        defs[0] = def(1, DLGVAL_CHARS, DLGITEM_EDIT, row->szName, nullptr, 0, 0, sizeof row->szName);
        // The limits 10 and 100 are what a typed cover is checked against, and the format also
        // shapes the limits in the message: "Input from 10.0 to 100.0."
        defs[1] = def(2, DLGVAL_DOUBLE, DLGITEM_EDIT, &row->dCover, "%.1f", 10, 100, 0);
        // The record stores the item data of the chosen entry, not its index: Steel is entry 1 of
        // the list but is stored as 2.
        defs[2] = def(3, DLGVAL_INT, DLGITEM_LISTDATA, &row->iMaterial, "%d", 0, 0, 0);
        defs[3] = def(4, DLGVAL_INT, DLGITEM_CHECK, &row->iActive, "%d", 0, 0, 1);
        // The id -1 closes the list, so the array has one entry more than there are columns.
        defs[4] = def(-1, 0, 0, nullptr, nullptr, 0, 0, 0);

        table = MVTABEL{};
        table.iTabelNr = 7;
        table.pRows = &block;
        table.pColumns = columns.data();
        table.pDefinition = &definition;
        table.pSettings = &settings;
        table.pColumnDefs = defs;
        table.bInsertDelete = 1;
        table.iOptions = 0;
        std::snprintf(table.szDefinition, sizeof table.szDefinition, "%s",
                      "Layers;layers of the face;Name;Cover [mm];Material;Active");
        table.iPlaceholderId = IDC_PLACEHOLDER;
        table.iMenuId = ID_GRID;
        // No record is in the buffer yet. A row number here would claim that the zeroed buffer
        // already holds that row.
        table.iBufferedRow = -1;
        table.pRowBuffer = buffer;

        ASSERT_TRUE(dlg.CreateIndirect(TableTemplate()));
        ASSERT_EQ(1, MvTabel_CreateInPlace(dlg.m_hWnd, &table));
        grid = DYNAMIC_DOWNCAST(CTabulixTable, table.pGrid);
        ASSERT_NE(grid, nullptr);
        // Asks for the list box of column 2, Material. It exists only once the grid has been made,
        // so the entries cannot be added any earlier.
        CListBox* list = DYNAMIC_DOWNCAST(
            CListBox, CWnd::FromHandle(reinterpret_cast<HWND>(grid->SendMessage(TBM_GETLISTBOX, 2))));
        ASSERT_NE(list, nullptr);
        for (auto [text, data] : {std::pair{"Concrete", 1}, {"Steel", 2}, {"Timber", 3}})
            list->SetItemData(list->AddString(text), static_cast<DWORD_PTR>(data));
        // The rows are written again now that the list has its entries; before that, the material
        // numbers 2 and 1 had no texts to be shown as.
        MvTabel_Refresh(&table, 0, 0, TRUE);
        dlg.ShowWindow(SW_SHOW);
        grid->SetFocus();
        afx::test::ProcessEvents();
    }
    void TearDown() override
    {
        // One test destroys the dialog itself, hence the check. The window goes before the block
        // is freed, because the grid still refers to the table and its records while it is being
        // destroyed.
        if (IsWindow(dlg.m_hWnd))
            dlg.DestroyWindow();
        GlobalBlock_Free(&block);
    }
    const Layer& Record(int row) const { return static_cast<const Layer*>(block.pData)[row]; }
    void Key(UINT key, UINT modifiers = 0) { afx::test::PressKey(key, modifiers); }
    void GoTo(int row, int column)
    {
        // Clicks the middle of the cell in the grid's own client coordinates. In a check column
        // the click does more than move: it also inverts the value.
        const CPoint p = grid->GetCellRect(row, column).CenterPoint();
        afx::test::Click(table.hWnd, p.x, p.y);
    }

    std::vector<Layer> layers;
    structGlobalBlock block;
    std::vector<TBX_COLUMN> columns;
    TBX_DEFINITION definition{};
    TBX_SETTINGS settings{};
    structDlgItemDef defs[5];
    alignas(double) char buffer[sizeof(Layer)];
    MVTABEL table{};
    TableDialog dlg;
    CTabulixTable* grid = nullptr;
};
} // namespace

TEST_F(Table, TheGridTakesThePlaceholdersPlaceAndShowsTheRecords)
{
    RECT placeholder{}, shown{};
    GetWindowRectInClient(GetDlgItem(dlg.m_hWnd, IDC_PLACEHOLDER), dlg.m_hWnd, &placeholder);
    GetWindowRectInClient(table.hWnd, dlg.m_hWnd, &shown);
    EXPECT_TRUE(EqualRect(&placeholder, &shown));
    EXPECT_EQ(ID_GRID, GetDlgCtrlID(table.hWnd));
    CString title;
    CWnd::FromHandle(table.hWnd)->GetWindowText(title);
    EXPECT_EQ("Layers", title);
    // The definition text is split at the semicolons: first the window title, then the comment,
    // then a title for each column in order. "Cover [mm]" is the fourth part and so belongs to
    // column 1.
    EXPECT_STREQ("Cover [mm]", columns[1].szTitle);
    TBX_SETTINGS gridSettings{};
    grid->SendMessage(TBM_GETSETTINGS, 0, reinterpret_cast<LPARAM>(&gridSettings));
    EXPECT_STREQ("layers of the face", gridSettings.szComment);

    ASSERT_EQ(2, grid->GetRowCount());
    EXPECT_EQ("top", grid->GetCellText(0, 0));
    EXPECT_EQ("30.0", grid->GetCellText(0, 1));
    EXPECT_EQ("Steel", grid->GetCellText(0, 2));
    EXPECT_EQ("1", grid->GetCellText(0, 3));
    EXPECT_EQ("Concrete", grid->GetCellText(1, 2));

    // Without a placeholder there is no grid.
    MVTABEL none = table;
    // The copy still carries the handle of the live grid. The failing call has to clear it,
    // otherwise the caller would take the first table's window for its own.
    none.iPlaceholderId = 999;
    EXPECT_EQ(0, MvTabel_CreateInPlace(dlg.m_hWnd, &none));
    EXPECT_EQ(nullptr, none.hWnd);
}

TEST_F(Table, ATypedValueGoesIntoItsRecordAndTheCurrentRowFollows)
{
    GoTo(0, 1);
    afx::test::Type("42.5");
    // The arrow key both commits the value and moves on, so the record is already changed when the
    // current row becomes 1. Return commits as well, as the second half shows.
    Key(VK_DOWN);
    EXPECT_EQ(42.5, Record(0).dCover);
    EXPECT_EQ(1, block.nCurrent);
    GoTo(1, 0);
    afx::test::Type("middle");
    Key(VK_RETURN);
    EXPECT_STREQ("middle", Record(1).szName);
}

TEST_F(Table, ARefusedValueIsReportedAndTheUserStaysInTheCell)
{
    krlib::MessageBoxRecorder boxes;
    GoTo(0, 1);
    afx::test::Type("500");
    Key(VK_DOWN);
    // 500 lies above the limit of 100. The key is used up by the refusal: the row does not change,
    // the record keeps 30.0, and the cell stays open with the refused text aligned to the right.
    ASSERT_EQ(1u, boxes.Boxes().size());
    EXPECT_EQ("Input error", boxes.Boxes()[0].caption);
    EXPECT_EQ("Input from 10.0 to 100.0.", boxes.Boxes()[0].text);
    EXPECT_EQ(static_cast<UINT>(MB_ICONEXCLAMATION), boxes.Boxes()[0].type);
    EXPECT_EQ(30.0, Record(0).dCover);
    EXPECT_EQ(0, grid->GetCurrentRow());
    EXPECT_TRUE(grid->IsEditing());
    EXPECT_EQ("    500", grid->GetCellText(0, 1));

    // A click outside the grid is swallowed while the value is refused.
    afx::test::Click(GetDlgItem(dlg.m_hWnd, IDC_OTHER), 10, 5);
    EXPECT_TRUE(dlg.commands.empty());
    // Leaving the grid tries to commit again, which gives the second message; the button never
    // gets its click.
    EXPECT_EQ(2u, boxes.Boxes().size());
    EXPECT_TRUE(grid->IsEditing());

    // A character no number has.
    afx::test::Type("\b\b\b\b\b\b\b12x");
    Key(VK_RETURN);
    EXPECT_EQ("Character:x not permitted in this input field", boxes.Boxes().back().text);
    EXPECT_EQ("Error", boxes.Boxes().back().caption);

    // Once the value passes, the click goes through.
    afx::test::Type("\b\b\b\b\b\b\b\b\b\b55");
    afx::test::Click(GetDlgItem(dlg.m_hWnd, IDC_OTHER), 10, 5);
    EXPECT_EQ(55.0, Record(0).dCover);
    ASSERT_EQ(1u, dlg.commands.size());
    EXPECT_EQ(static_cast<UINT>(IDC_OTHER), dlg.commands[0].first);
}

TEST_F(Table, AValueInTheNewRowMakesARecord)
{
    GoTo(1, 0);
    // Down from the last record leads to an empty row below it, row 2. The block gets no record
    // until a value is committed there.
    Key(VK_DOWN);
    EXPECT_EQ(2, grid->GetCurrentRow());
    afx::test::Type("extra");
    Key(VK_RETURN);
    EXPECT_EQ(3, block.nCount);
    EXPECT_EQ(3, grid->GetRowCount());
    EXPECT_STREQ("extra", Record(2).szName);
    // The fields that were not typed are zero. The cover of 0.0 is accepted although a typed value
    // must be at least 10: the limits apply to the cell that is being edited.
    EXPECT_EQ(0.0, Record(2).dCover);
    EXPECT_EQ("0.0", grid->GetCellText(2, 1));
}

TEST_F(Table, ACheckCellInvertsItsValue)
{
    // Inverting is a logical not: 5 counts as set and becomes 0, and the next time 0 becomes 1.
    // The record is changed behind the grid's back, so a reload must come before the click.
    static_cast<Layer*>(block.pData)[0].iActive = 5;
    MvTabel_Reload(&table);
    GoTo(0, 3);
    EXPECT_EQ(0, Record(0).iActive);
    EXPECT_EQ("0", grid->GetCellText(0, 3));
    Key(VK_SPACE);
    EXPECT_EQ(1, Record(0).iActive);
    EXPECT_EQ("1", grid->GetCellText(0, 3));
}

TEST_F(Table, AListCellTakesTheFirstLettersOfItsEntryInAnyCase)
{
    GoTo(1, 2);
    afx::test::Type("sT");
    Key(VK_RETURN);
    EXPECT_EQ(2, Record(1).iMaterial);
    EXPECT_EQ("Steel", grid->GetCellText(1, 2));

    // A text that begins no entry: the cell shows the selected entry again and the record keeps it.
    krlib::MessageBoxRecorder boxes;
    afx::test::Type("xy");
    Key(VK_RETURN);
    EXPECT_EQ("Steel", grid->GetCellText(1, 2));
    EXPECT_EQ(2, Record(1).iMaterial);
}

TEST_F(Table, AHiddenTableIsReloadedEmptyAndDisabled)
{
    // Mode 2 hides the table. The block still holds its two records; only the grid is emptied.
    table.iMode = 2;
    MvTabel_Reload(&table);
    EXPECT_EQ(0, grid->GetRowCount());
    EXPECT_FALSE(IsWindowVisible(table.hWnd));
    EXPECT_FALSE(IsWindowEnabled(table.hWnd));
}

TEST_F(Table, WritingTheRowAfterTheGridsLastAppendsIt)
{
    // The record and the count are set by hand first, because the call only copies a record to the
    // grid. Row 2 equals the grid's row count at that moment and is therefore appended.
    static_cast<Layer*>(block.pData)[2] = Layer{"third", 20, 3, 0};
    block.nCount = 3;
    MvTabel_WriteRow(&table, 2, FALSE);
    ASSERT_EQ(3, grid->GetRowCount());
    EXPECT_EQ("Timber", grid->GetCellText(2, 2));
    MvTabel_WriteRow(&table, 0, FALSE); // a row that exists is replaced
    EXPECT_EQ(3, grid->GetRowCount());
}

TEST_F(Table, TheMenuItemsFollowTheOptionsAndTheRows)
{
    CMenu menu;
    menu.CreatePopupMenu();
    for (UINT id : {1135u, 1136u, 1131u, 1133u, 1127u, 1128u, 1129u})
        menu.AppendMenu(MF_STRING, id, "item");
    auto grayed = [&menu](UINT id) { return (menu.GetMenuState(id, MF_BYCOMMAND) & MF_GRAYED) != 0; };
    auto text = [&menu](UINT id)
    {
        CString t;
        menu.GetMenuString(id, t, MF_BYCOMMAND);
        return t;
    };
    MvTabel_NotifyCallback(table.hWnd, 278, reinterpret_cast<LPARAM>(menu.m_hMenu), 0, nullptr);
    EXPECT_TRUE(grayed(1131));
    EXPECT_TRUE(grayed(1133));
    EXPECT_TRUE(grayed(1127));
    EXPECT_EQ("&Insert before line:1", text(1128));
    EXPECT_EQ("&Delete line:1", text(1129));

    table.iOptions = 3;
    // The limit equals the number of records, so inserting is grayed and its text says why. Shift
    // with Down selects two rows, which changes the delete text from one line to the selected
    // lines.
    block.nMaximum = 2; // full
    GoTo(0, 0);
    Key(VK_DOWN, afx::test::Shift);
    MvTabel_NotifyCallback(table.hWnd, 278, reinterpret_cast<LPARAM>(menu.m_hMenu), 0, nullptr);
    EXPECT_FALSE(grayed(1131));
    EXPECT_FALSE(grayed(1127));
    EXPECT_TRUE(grayed(1128));
    EXPECT_EQ("Insert not allowed", text(1128));
    EXPECT_EQ("&Delete selected lines", text(1129));
    table.iMode = 3; // read-only: no pasting
    MvTabel_NotifyCallback(table.hWnd, 278, reinterpret_cast<LPARAM>(menu.m_hMenu), 0, nullptr);
    EXPECT_TRUE(grayed(1127));
}

TEST_F(Table, TheContextMenuSendsItsCommandToTheDialog)
{
    // The choice has to be set before the menu opens, since the popup would otherwise wait for a
    // user. The dialog then gets 1125, the chosen 1128 and 1125 again.
    CMenu::ScriptNextChoice(1128);
    const CPoint p = grid->GetCellRect(1, 0).CenterPoint();
    afx::test::Click(table.hWnd, p.x, p.y, 0, true); // the right button takes the current cell along
    POINT screen = p;
    ClientToScreen(table.hWnd, &screen);
    SendMessageA(table.hWnd, WM_CONTEXTMENU, reinterpret_cast<WPARAM>(table.hWnd),
                 MAKELONG(static_cast<WORD>(screen.x), static_cast<WORD>(screen.y)));
    ASSERT_EQ(3u, dlg.commands.size());
    EXPECT_EQ(1125u, dlg.commands[0].first);
    EXPECT_EQ(reinterpret_cast<LPARAM>(&table), dlg.commands[0].second);
    EXPECT_EQ(1128u, dlg.commands[1].first);
    EXPECT_EQ(1125u, dlg.commands[2].first);
    EXPECT_EQ(1, grid->GetCurrentRow());
}

TEST_F(Table, ColumnWidthsAndPlacementAreRememberedWhenTheGridGoesAway)
{
    testkit::TempDrive c;
    ReSetProgramXmlFileLocation("C:\\krvlb.xml");
    table.iTableSet = 3;
    const CRect border = grid->GetCellRect(0, 0);
    // Dragging the right border by 25 pixels makes the column 90 + 25 = 115 wide. Nothing has to
    // be saved by hand: destroying the dialog writes the widths.
    afx::test::Drag(table.hWnd, CPoint(border.right, 3), CPoint(border.right + 25, 3));
    dlg.DestroyWindow();
    EXPECT_EQ(nullptr, table.hWnd);
    char value[32];
    // The section name holds the table set (3) and the placeholder's id (200), and the key is the
    // column index. The placement is stored apart under the table number, 7.
    GetAlgInstStr("MV_TABEL_DATA-3-200", "0", "none", value, sizeof value);
    EXPECT_STREQ("115", value);
    GetAlgInstStr("MV_TABEL_DATA-3-200", "comment", "none", value, sizeof value);
    EXPECT_STREQ("Layers", value);
    MvDialogSize size{};
    LoadDialogSize("Tabel_7", &size);
    EXPECT_TRUE(size.bValid);

    // The next grid of the set takes the stored width.
    columns[0].iWidth = 90;
    ASSERT_TRUE(dlg.CreateIndirect(TableTemplate()));
    ASSERT_EQ(1, MvTabel_CreateInPlace(dlg.m_hWnd, &table));
    EXPECT_EQ(115, DYNAMIC_DOWNCAST(CTabulixTable, table.pGrid)->GetColumnWidth(0));
    ReSetProgramXmlFileLocation("");
}

TEST(TableWithoutWindow, RowsAreWrittenToAGridObject)
{
    Layer rows[2] = {{"top", 30, 2, 1}, {"bottom", 45.5, 1, 0}};
    structGlobalBlock block;
    block.nElementSize = sizeof(Layer);
    // The block borrows the local array, so this test must neither resize nor free it.
    block.pData = rows;
    block.nCount = 2;
    block.nCapacity = 2;
    TBX_COLUMN columns[2] = {{TBX_TEXT, 0, 90, 0, 11, "Name"}, {TBX_NUMBER, 0, 70, 11, 10, "Cover"}};
    TBX_DEFINITION definition{0, nullptr, nullptr, 21, 2, columns};
    Layer buffer{};
    structDlgItemDef defs[3]{};
    defs[0].iId = 1;
    defs[0].iValueType = DLGVAL_CHARS;
    defs[0].iKind = DLGITEM_EDIT;
    defs[0].pVar = buffer.szName;
    defs[0].iExtra = sizeof buffer.szName;
    defs[1].iId = 2;
    defs[1].iValueType = DLGVAL_DOUBLE;
    defs[1].iKind = DLGITEM_EDIT;
    defs[1].pVar = &buffer.dCover;
    defs[1].pszFormat = "%.2f";
    defs[2].iId = -1;
    CTabulixTable grid;
    grid.SendMessage(TBM_SETDEFINITION, 0, reinterpret_cast<LPARAM>(&definition));
    MVTABEL table{};
    table.pRows = &block;
    table.pColumns = columns;
    table.pDefinition = &definition;
    table.pColumnDefs = defs;
    table.iBufferedRow = -1;
    table.pRowBuffer = &buffer;
    table.pGrid = &grid;
    MvTabel_Reload(&table);
    ASSERT_EQ(2, grid.GetRowCount());
    EXPECT_EQ("bottom", grid.GetCellText(1, 0));
    EXPECT_EQ("45.50", grid.GetCellText(1, 1));
}

TEST(NextCell, MovesToTheNextInputColumnWrappingToTheNextRow)
{
    // Columns 1 and 3 take input. The call gets 5 columns and 3 rows, so row 2 is the last. In the
    // second case column 4 follows the last input column and the search goes on in row 1 at column
    // 1; from row 2 there is no next row and it stays there.
    const int input[5] = {0, 1, 0, 1, 0};
    struct Case
    {
        int oldRow, oldColumn, newRow, newColumn;
        int row, column, changed;
    } const cases[] = {
        {0, 1, 0, 2, 0, 3, 1}, // forward past a column without input
        {0, 3, 0, 4, 1, 1, 1}, // past the last: the next row's first
        {2, 3, 2, 4, 2, 1, 1}, // on the last row: its own first
        {0, 3, 0, 2, 0, 1, 1}, // back to the previous
        {0, 1, 0, 0, 0, 1, 1}, // back before the first: the first
        {0, 0, 0, 9, 0, 1, 1}, // a column beyond the count is 0
        {0, 0, 0, 1, 0, 1, 0}, // already an input column
    };
    for (const Case& c : cases)
    {
        // Row and column go in as the wished cell and come out as the cell to take, so each case
        // works on copies.
        int row = c.newRow, column = c.newColumn;
        EXPECT_EQ(c.changed, MvTabel_NextCell(c.oldRow, c.oldColumn, &row, &column, input, 5, 3))
            << c.newRow << "," << c.newColumn;
        EXPECT_EQ(c.row, row) << c.newRow << "," << c.newColumn;
        EXPECT_EQ(c.column, column) << c.newRow << "," << c.newColumn;
    }
}

TEST_F(Table, ScreenshotsAt100And200Percent)
{
    MvTabel_Reload(&table);
    GoTo(1, 1);
    EXPECT_TRUE(
        afx::test::SavePng(dlg.m_hWnd, testkit::PicturePath("screenshot_table_dialog.png").c_str(), 1.0));
    EXPECT_TRUE(
        afx::test::SavePng(dlg.m_hWnd, testkit::PicturePath("screenshot_table_dialog_200.png").c_str(), 2.0));
    for (const afx::test::LayoutProblem& p : afx::test::CheckLayout(dlg.m_hWnd))
        ADD_FAILURE() << "control " << p.id1 << " and " << p.id2 << ": " << p.what.GetString();
}
