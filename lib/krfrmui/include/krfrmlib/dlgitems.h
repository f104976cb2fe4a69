// The Win32 dialog toolkit: control descriptors that bind each control of a dialog template to a variable
// (type, format, limits, unit, enable state), the routines that copy between variables and controls and
// check typed values, the numeric edit window class "MV-EDIT-CLASS", the page routines over a dialog
// context, the "APPDATA" window property, and CMvWin32Dialog, a kit dialog that hands its events to
// Win32-style callbacks.
#pragma once

#include <kit/bcgcbpro.h>
#include <mfc/afxwinclass.h>

struct MVTABEL;
class CBCGPTabWnd;

// Value types.
enum
{
    DLGVAL_DOUBLE = -2,
    DLGVAL_FLOAT = -1,
    DLGVAL_SHORT = 0,
    DLGVAL_CHARS = 1,
    DLGVAL_INT = 2,
    DLGVAL_CSTRING = 5,
};

// Control kinds.
enum
{
    DLGITEM_TREE = -12,
    DLGITEM_GROUP = -11,     // a group box of the kit that can be checked
    DLGITEM_LINECOMBO = -10, // a line-style combo box of the kit
    DLGITEM_TEXT = 0,        // read-only text
    DLGITEM_EDIT = 1,
    DLGITEM_LIST = 2,
    DLGITEM_EDITCOMBO = 3, // combo box with an edit field
    DLGITEM_CHECK = 4,
    DLGITEM_RADIO = 5,
    DLGITEM_COMBO = 6,     // combo box by position
    DLGITEM_LISTDATA = 7,  // list box by item data
    DLGITEM_COMBODATA = 8, // combo box by item data
    DLGITEM_SPIN = 9,
};

// Kit objects attached to the controls.
enum
{
    DLGSUB_NONE = 0,
    DLGSUB_LIST = 1,
    DLGSUB_COMBO = 2,
    DLGSUB_LINECOMBO = 3,
    DLGSUB_GROUP = 4,
    DLGSUB_TREE = 5,
    DLGSUB_BUTTON = 6,
    DLGSUB_INTEDIT = 7,
    DLGSUB_FLOATEDIT = 8,
};

#define DLGITEM_OWNNAME 0x1234 // (flags & 0x1234) == 0x1234: the descriptor carries its field name
#define DLGITEM_UNIT 0x1235    // (flags & 0x1235) == 0x1235: the value also has a unit dimension

// One control of a page; an array ends with a descriptor whose id is -1.
struct structDlgItemDef
{
    int iValueType;
    int iKind;
    const char* pszFormat; // printf format of the value and its limits
    float fMin;            // the limits hold when the maximum is above the minimum
    float fMax;
    int iId; // -1 ends the array; 0 and below are skipped by the page routines
    int iUnused;
    int iFlags;
    char szName[36]; // the name in range messages
    void* pVar;
    int iExtra;      // chars: the length; lists by position: the value of the first entry; check boxes and
                     // groups: the bit mask; radio buttons: the value of the button
    double dScale;   // shown = value * scale for values without a unit dimension
    int iEnable;     // 0 leave, 1 enabled, else disabled
    UINT uDimension; // the unit dimension of <krfrmlib/units.h>
    int iSubclassKind;
    CWnd* pSubclass; // owned; deleted by DestroyDlgItemControls
    int iPage;
};

// A field name kept outside the descriptors, one per descriptor.
struct structDlgItemName
{
    int iId;
    char szName[36];
};

// A page of a dialog of the toolkit.
struct structDlgPage
{
    void (*pfnRefresh)(HWND page);
    int (*pfnValidate)(HWND page); // 0 refuses
    MVTABEL* pTables[3];           // the tables of the page (<krfrmlib/mvtabel.h>)
};

// The record a dialog of the toolkit keeps in the user data of its main window (GWLP_USERDATA).
struct structDlgContext
{
    structDlgPage* pPages;
    int nPages;
    structDlgItemDef* pItems; // of the current page
    int iPage;                // the current page, -1 none
    CBCGPTabWnd* pTabWnd;     // the kit's tab object, or null
    HWND hTab;                // the tab control's window, or null
    int bValid;               // the result of the last check
    int bSkipCheck;           // a page check passes at once
    int bIgnoreChanges;       // DlgItemToData reads nothing
    int bWriting;
    int bRefreshing;
};

// ---- the numeric edit window class ----
ATOM RegisterEditClass(HINSTANCE instance);
// Loads the list "EDITCLAS" once the class is registered; the class atom when nothing is loaded, else
// the number of lines.
int LoadEditClassTexts(HINSTANCE textModule);
void UnregisterEditClass(HINSTANCE instance);
LRESULT EditFilterWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
// The descriptor of the field that has the focus (copied); null forgets it.
void SetCurrentEditDescriptor(const structDlgItemDef* def, const structDlgItemName* name);
int SelectCurrentEditDescriptor(int id, const structDlgItemDef* defs, const structDlgItemName* names);
BOOL AreEditMessagesOn();
BOOL SetEditMessagesOn(BOOL on); // the previous state

// ---- descriptors ----
structDlgItemDef* FindDlgItemDef(int id, structDlgItemDef* defs);
int FindDlgItemIndex(int id, const structDlgItemDef* defs);
void DataToDlgItem(HWND control, structDlgItemDef* def);
void DlgItemToData(HWND control, structDlgItemDef* def);
char* DlgItemValueToText(const structDlgItemDef* def, char* buffer, int size, BOOL trim);
void DlgItemValueFromText(const char* text, structDlgItemDef* def);
int ValidateEditValue(HWND control, const structDlgItemDef* def, const char* text, int size, const char* name,
                      BOOL trim);
int ValidateDlgItems(HWND dialog, structDlgItemDef* defs, const structDlgItemName* names, BOOL focus,
                     BOOL trim);
BOOL CheckFloatRange(double value, const structDlgItemDef* def);
BOOL CheckIntRange(int value, const structDlgItemDef* def);
void ShowRangeError(const char* name, const char* minimum, const char* maximum, HWND control, BOOL modified);
void SetEditText(HWND control, const char* text, BOOL modified);
void WriteDlgItems(HWND page, structDlgItemDef* defs);
void ReadDlgItems(HWND page, structDlgItemDef* defs);
int ReadDlgItemsChecked(HWND page, structDlgItemDef* defs, int (*validate)(HWND), BOOL focus);
void EnableDlgItemDefs(HWND page, const structDlgItemDef* defs);
void SetDlgItemEnableState(HWND page, int id, structDlgItemDef* defs, int state);
int ValidateOnFocusChange(HWND dialog, int id, HWND control, UINT code, structDlgItemDef* defs);
int OnDlgItemCommand(HWND dialog, int id, HWND control, UINT code, structDlgItemDef* defs);
void SubclassDlgItemControls(HWND dialog, structDlgItemDef* defs, int page);
void DDX_DlgItemDefs(CDataExchange* dx, structDlgItemDef* defs, int page);
void DestroyDlgItemControls(structDlgItemDef* defs, int firstPage);

// ---- pages of a dialog context ----
structDlgContext* GetDialogContext(HWND window);
int GetCurrentTabIndex(HWND window);
void SetDlgIgnoreChanges(HWND window, BOOL ignore);
void RefreshDlgPage(HWND page);
int ReadPageDlgItems(HWND page, BOOL focus);
void EnablePageDlgItem(HWND page, int id, int state);
int OnPageDlgItemCommand(HWND page, int id, HWND control, UINT code);

// ---- small services ----
// The first entry from the start (a start beyond the count starts at 0), wrapping round once, whose item
// data is the value; -1 when none.
int FindComboItemByData(HWND combo, int start, DWORD_PTR value);
int FindListItemByData(HWND list, int start, DWORD_PTR value);
CString GetDlgItemCString(HWND dialog, int id); // at most 199 characters
void EnableDlgItem(HWND dialog, int id, BOOL enable);
CBCGPButton* GetDlgItemButton(HWND dialog, int id);

// The window property "APPDATA": a dialog's own data.
BOOL SetAppDataProp(HWND window, void* data);
void* GetAppDataProp(HWND window); // a box when the window has none
void* RemoveAppDataProp(HWND window);

// The cached button-face colour and brush.
HBRUSH GetBtnFaceBrush();
COLORREF GetBtnFaceColor();
void UpdateBtnFaceColors();

// ---- the dialog of callbacks ----
using MvDlgInitProc = void (*)(HWND dialog);
using MvDlgCommandProc = void (*)(HWND dialog, int id, HWND control, UINT code, int* goOn);
using MvDlgNotifyProc = LRESULT (*)(HWND dialog, int id, NMHDR* header, int unused);
using MvDlgDestroyProc = void (*)(HWND dialog);

class CMvWin32Dialog : public CBCGPDialog
{
    DECLARE_DYNAMIC(CMvWin32Dialog)
public:
    CMvWin32Dialog(UINT templateId, HWND parent, MvDlgInitProc init, MvDlgCommandProc command,
                   MvDlgNotifyProc notify, MvDlgDestroyProc destroy);

protected:
    BOOL OnInitDialog() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override;
    afx_msg void OnDestroy();
    DECLARE_MESSAGE_MAP()

    MvDlgInitProc m_pfnInit;
    MvDlgCommandProc m_pfnCommand;
    MvDlgNotifyProc m_pfnNotify;
    MvDlgDestroyProc m_pfnDestroy;
};

// Ends a dialog: a dialog object's EndDialog, else the window is destroyed.
void EndDialogEx(HWND dialog, int result);

// The generic figure control: the kit static's paint, then the figure's own drawing.
class CGenFiguur : public CBCGPStatic
{
    DECLARE_DYNAMIC(CGenFiguur)
public:
    CGenFiguur() = default;
    virtual void OnDraw(CDC* dc);

protected:
    // A figure created here paints through WM_PAINT (a static of the window layer draws only its text).
    afx::WndState* NewState() const override;
    afx_msg void OnPaint();
    DECLARE_MESSAGE_MAP()
};
