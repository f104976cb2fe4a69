// The table-control wrapper: puts a grid of the outside table library ("Tabulix-Table32") in place of a
// placeholder control of a dialog, feeds it the records of a global block as rows, turns typed cells back
// into record fields through one control descriptor per column, checks them, answers the grid's
// notifications, builds its context menu and remembers its column widths and placement.
#pragma once

#include <krfrmlib/dlgitems.h>
#include <krfrmlib/globalblock.h>
#include <tabulix/tabulix.h>

struct MVTABEL;
using structMvTabel = MVTABEL;

struct MVTABEL
{
    int iTabelNr;                  // the placement is stored as "Tabel_%d"
    structGlobalBlock* pRows;      // one record per row; current: the current row; maximum: the most rows
    HWND hWnd;                     // the grid's window, null while there is none
    const char* pszTitle;          // window text and stored comment
    TBX_COLUMN* pColumns;          // the grid's column records
    TBX_DEFINITION* pDefinition;   // sent whole to the grid
    TBX_SETTINGS* pSettings;       // put into the grid's settings record (definition flag TBX_HASSETTINGS)
    structDlgItemDef* pColumnDefs; // one per column, ending with id -1; the variables lie in the row buffer
    int bInsertDelete;             // the context menu offers inserting and deleting rows
    int iOptions;                  // bit 0 copy commands, bit 1 pasting rows
    int iTableSet;                 // above 0: the column widths are stored in the settings
    LRESULT (*pfnApp)(MVTABEL* table, int row, int code, LPARAM value); // 6 before a row's texts, 3 menu
    char szDefinition[512]; // "title;settings text;column title;..."
    int iPlaceholderId;
    int iMenuId; // the child id of the grid window
    int iBufferedRow;
    void* pRowBuffer;
    int (*pfnRowChanged)(HWND grid, MVTABEL* table, int row, int column); // 0 refuses a change
    // Non-zero when it moved the position itself; also called with row -1 when the table is refreshed.
    int (*pfnCellMoved)(HWND grid, MVTABEL* table, int row, int column, int* newRow, int* newColumn);
    int iMode; // 2 hides and disables the grid; 2 and 3 make it read-only
    void (*pfnRowSelect)(MVTABEL* table, int row);
    int iLastFlags;
    // The grid object the wrapper talks to; set at creation, or by the caller for a grid without a window.
    CWnd* pGrid;

    // The table may be changed (mode neither 2 nor 3).
    BOOL IsWijzigbaar() const { return iMode != 2 && iMode != 3; }
};

int MvTabel_CreateInPlace(HWND dialog, structMvTabel* table);
int MvTabel_Create(HWND dialog, structMvTabel* table, const RECT* rect, void* appData);
HWND MvTabel_CreateWindow(HWND dialog, structMvTabel* table, const RECT* rect, void* appData);
void MvTabel_Refresh(structMvTabel* table, int row, int column, BOOL focus);
void MvTabel_RefreshAndFocus(structMvTabel* table, int row, int column);
void MvTabel_Reload(structMvTabel* table);
void MvTabel_WriteRow(structMvTabel* table, int row, BOOL append);
void MvTabel_WriteCell(structMvTabel* table, int column);
void MvTabel_LoadRow(structMvTabel* table, int row);
int MvTabel_StoreRow(structMvTabel* table);
void MvTabel_SetCurrentCell(structMvTabel* table, int row, int column);
int MvTabel_GetCurrentColumn(structMvTabel* table);
void MvTabel_Show(HWND grid);
BOOL MvTabel_IsHidden(const structMvTabel* table);
// 0 when the value of the cell being edited is refused.
int MvTabel_CommitPendingEdit();
// Checks the edited cell and stores it in its record: 0, or 3 when refused.
int MvTabel_EndCellEdit(structMvTabel* table, int row, int column, int flags);
void MvTabel_CopyField(void* destination, const void* source, const structMvTabel* table, int column);
// Moves the new position to the next (or previous) input column; 0 when the position did not change.
int MvTabel_NextCell(int oldRow, int oldColumn, int* newRow, int* newColumn, const int* inputColumns,
                     int columnCount, int rowCount);
LRESULT MvTabel_NotifyCallback(HWND grid, int code, LPARAM first, LPARAM second, void* pointer);
// The window that receives the commands of the context menu (the grid's dialog by default).
void MvTabel_SetMenuOwner(HWND owner);

// The graphics library's table font, when the application hands it over: whether the flexible font system
// is on, the fixed font, and the table font's face and size and its font for a window.
struct MvTabelFontHooks
{
    BOOL (*GetFlexFontSysteem)() = nullptr;
    HFONT (*GetFontHandle)(int index) = nullptr;
    void (*GetTabelFont)(float* size, char* face) = nullptr; // face: 64 characters
    HFONT (*CreateOrGetHfontTabel)(HWND window, const char* face, float size) = nullptr;
};
void MvTabel_SetFontHooks(const MvTabelFontHooks& hooks);

extern "C" LRESULT MvTabelMouseHook(int code, WPARAM message, LPARAM data);
