// The window classes of the controls: their state records and behaviour (the class procedures).
#pragma once

#include "wndimpl.h"

#include <QImage>

class QLineEdit;

namespace afx
{
Qt::WindowFlags TopLevelFlags(DWORD style, DWORD exStyle, bool owned);

std::unique_ptr<WndState> NewEditState();
std::unique_ptr<WndState> NewButtonState();
std::unique_ptr<WndState> NewStaticState();
std::unique_ptr<WndState> NewListBoxState();
std::unique_ptr<WndState> NewComboBoxState();
std::unique_ptr<WndState> NewUpDownState();
std::unique_ptr<WndState> NewTabState();
std::unique_ptr<WndState> NewProgressState();
std::unique_ptr<WndState> NewDialogState();

struct EditState : WndState
{
    EditState() { className = WC_EDIT; }
    int selStart = 0;
    int selEnd = 0;
    BOOL modified = FALSE;
    UINT limit = 30000;
    CString undoText;
    bool canUndo = false;
    bool updating = false; // the layer writes the widget

    LRESULT Proc(CWnd* wnd, UINT message, WPARAM wParam, LPARAM lParam) override;
    QWidget* MakeWidget(HWND hwnd, QWidget* parent) override;
    void Mirror(HWND hwnd) override;
    bool Focusable() const override { return true; }
    UINT DlgCode() const override { return DLGC_WANTCHARS | DLGC_HASSETSEL | DLGC_WANTARROWS; }

    QLineEdit* Line(HWND hwnd) const;
    void ShowText(HWND hwnd);
    void ShowSelection(HWND hwnd);
    // Replaces the selection (the user typed, pasted or cut); false when the limit refuses it.
    bool Replace(HWND hwnd, const CString& insert, bool byUser);
    void TextChangedByUser(HWND hwnd);

    // The class's messages, one member each.
    LRESULT OnSetText(HWND hwnd, LPARAM lParam);
    LRESULT GetSel(WPARAM wParam, LPARAM lParam);
    LRESULT SetSel(HWND hwnd, WPARAM wParam, LPARAM lParam);
    LRESULT LimitText(HWND hwnd, WPARAM wParam);
    LRESULT SetReadOnly(HWND hwnd, WPARAM wParam);
    LRESULT Undo(HWND hwnd);
    LRESULT Copy();
    LRESULT CutOrClear(HWND hwnd, UINT message);
    LRESULT Paste(HWND hwnd);
    LRESULT OnChar(CWnd* wnd, HWND hwnd, WPARAM wParam);
    LRESULT OnKeyDown(HWND hwnd, WPARAM wParam);
};

struct ButtonState : WndState
{
    ButtonState() { className = WC_BUTTON; }
    int check = BST_UNCHECKED;
    bool pushed = false;
    bool updating = false;

    UINT Type() const { return style & BS_TYPEMASK; }
    bool IsRadio() const { return Type() == BS_RADIOBUTTON || Type() == BS_AUTORADIOBUTTON; }
    bool IsCheck() const
    {
        UINT t = Type();
        return t == BS_CHECKBOX || t == BS_AUTOCHECKBOX || t == BS_3STATE || t == BS_AUTO3STATE;
    }
    bool IsGroupBox() const { return Type() == BS_GROUPBOX; }
    bool IsPush() const
    {
        return Type() == BS_PUSHBUTTON || Type() == BS_DEFPUSHBUTTON || Type() == BS_OWNERDRAW;
    }

    LRESULT Proc(CWnd* wnd, UINT message, WPARAM wParam, LPARAM lParam) override;
    QWidget* MakeWidget(HWND hwnd, QWidget* parent) override;
    void Mirror(HWND hwnd) override;
    bool Focusable() const override { return !IsGroupBox(); }
    UINT DlgCode() const override;
    // The click of the user (or BM_CLICK): the automatic buttons change their check, the parent hears it.
    void Clicked(HWND hwnd);
    void SetCheckState(HWND hwnd, int check);
};

struct StaticState : WndState
{
    StaticState() { className = WC_STATIC; }
    COLORREF textColor = CLR_DEFAULT;

    LRESULT Proc(CWnd* wnd, UINT message, WPARAM wParam, LPARAM lParam) override;
    QWidget* MakeWidget(HWND hwnd, QWidget* parent) override;
    void Mirror(HWND hwnd) override;
    UINT DlgCode() const override { return DLGC_STATIC; }
};

struct ListItem
{
    CString text;
    DWORD_PTR data = 0;
    bool selected = false;
    int image = -1;
};

// What the list box and the combo box do alike with their items; -1 is LB_ERR and CB_ERR.
// Where a new item goes: an insert at wParam (-1 the end, -1 returned beyond it), else sorted by its text
// ignoring case, else at the end.
int ItemIndexForNew(const std::vector<ListItem>& items, bool insert, WPARAM wParam, bool sorted,
                    const CString& text);
// Copies the item's text with its terminator (or, when items are data, its data) to the buffer; returns the
// length copied.
LRESULT CopyItemOut(const ListItem& item, bool isData, LPARAM buffer);
// Whether the text is the one asked (exact) or begins with it, ignoring case.
bool ItemTextMatches(const CString& text, const CString& asked, bool exact);
// The first index after wParam, going round, that matches; -1 when none does.
template <class Match>
int FindItemAfter(int count, WPARAM wParam, Match match)
{
    int start = static_cast<int>(static_cast<INT_PTR>(wParam));
    if (start < -1 || start >= count)
        start = -1;
    for (int k = 1; k <= count; ++k)
        if (const int i = (start + k) % count; match(i))
            return i;
    return -1;
}
// The text of a list item in a string, through the control's length and text messages; empty when there
// is no such item.
void GetItemString(const CWnd& control, UINT lengthMessage, UINT textMessage, int index, CString& text);

struct ListBoxState : WndState
{
    ListBoxState() { className = WC_LISTBOX; }
    std::vector<ListItem> items;
    int cur = -1; // the caret line (the selection of a single-selection list)
    int anchor = -1;
    int top = 0;
    int itemHeight = 0; // 0 until measured
    bool measured = false;
    int dragAnchor = -1;
    bool tracking = false;
    // The records a check list box hangs on the lines; they go with the lines when a rebuilt window's
    // state replaces this one.
    std::vector<std::unique_ptr<AFX_CHECK_DATA>> checkRecords;

    bool MultiSel() const { return (style & (LBS_MULTIPLESEL | LBS_EXTENDEDSEL)) != 0; }
    bool OwnerDraw() const { return (style & (LBS_OWNERDRAWFIXED | LBS_OWNERDRAWVARIABLE)) != 0; }
    bool HasStrings() const { return !OwnerDraw() || (style & LBS_HASSTRINGS); }

    LRESULT Proc(CWnd* wnd, UINT message, WPARAM wParam, LPARAM lParam) override;
    QWidget* MakeWidget(HWND hwnd, QWidget* parent) override;
    void Mirror(HWND hwnd) override;
    bool Focusable() const override { return true; }
    UINT DlgCode() const override { return DLGC_WANTARROWS | DLGC_WANTCHARS; }

    int ItemHeight(HWND hwnd);
    int VisibleLines(HWND hwnd);
    void Refresh(HWND hwnd);
    void EnsureVisible(HWND hwnd, int index);
    int HitTest(HWND hwnd, POINT p);
    void SelectOnly(int index);
    void Notify(HWND hwnd, UINT code);
    bool Valid(INT_PTR index) const { return index >= 0 && index < static_cast<INT_PTR>(items.size()); }

    // The class's messages, one member each.
    LRESULT AddItem(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT DeleteItem(HWND hwnd, WPARAM wParam);
    LRESULT ResetContent(HWND hwnd);
    LRESULT SetItemImage(HWND hwnd, WPARAM wParam, LPARAM lParam);
    LRESULT GetItemImage(WPARAM wParam);
    LRESULT GetItemText(WPARAM wParam, LPARAM lParam);
    LRESULT GetItemTextLength(WPARAM wParam);
    LRESULT GetItemData(WPARAM wParam);
    LRESULT SetItemData(WPARAM wParam, LPARAM lParam);
    LRESULT FindItem(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT GetCurSel();
    LRESULT SetCurSel(HWND hwnd, WPARAM wParam);
    LRESULT GetSel(WPARAM wParam);
    LRESULT SetSel(HWND hwnd, WPARAM wParam, LPARAM lParam);
    LRESULT SelectRange(HWND hwnd, WPARAM wParam, LPARAM lParam);
    LRESULT GetSelCount();
    LRESULT GetSelItems(WPARAM wParam, LPARAM lParam);
    LRESULT SetCaretIndex(HWND hwnd, WPARAM wParam);
    LRESULT SetTopIndex(HWND hwnd, WPARAM wParam);
    LRESULT GetItemRect(HWND hwnd, WPARAM wParam, LPARAM lParam);
    LRESULT SetItemHeight(HWND hwnd, LPARAM lParam);
    LRESULT ItemFromPoint(HWND hwnd, LPARAM lParam);
    LRESULT OnMouseSelect(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT OnKeyDown(HWND hwnd, WPARAM wParam);
    LRESULT OnMouseWheel(HWND hwnd, WPARAM wParam);
    LRESULT OnVScroll(HWND hwnd, WPARAM wParam);
    LRESULT OnSetFont(CWnd* wnd, HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
};

struct ComboBoxState : WndState
{
    ComboBoxState() { className = WC_COMBOBOX; }
    std::vector<ListItem> items;
    int cur = -1;
    int editStart = 0, editEnd = 0;
    UINT limit = 30000;
    bool updating = false;
    int itemHeight = 0;

    UINT Kind() const { return style & 3u; }
    bool Editable() const { return Kind() == CBS_DROPDOWN || Kind() == CBS_SIMPLE; }

    LRESULT Proc(CWnd* wnd, UINT message, WPARAM wParam, LPARAM lParam) override;
    QWidget* MakeWidget(HWND hwnd, QWidget* parent) override;
    void Mirror(HWND hwnd) override;
    bool Focusable() const override { return true; }
    UINT DlgCode() const override
    {
        return DLGC_WANTARROWS | DLGC_WANTCHARS | (Editable() ? DLGC_HASSETSEL : 0);
    }
    void ShowItems(HWND hwnd);
    void ShowSelection(HWND hwnd);
    bool Valid(INT_PTR index) const { return index >= 0 && index < static_cast<INT_PTR>(items.size()); }
    // Owner-drawn items without strings: an item is its data.
    bool ItemsAreData() const
    {
        return (style & (CBS_OWNERDRAWFIXED | CBS_OWNERDRAWVARIABLE)) && !(style & CBS_HASSTRINGS);
    }

    // The class's messages, one member each.
    LRESULT AddItem(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT DeleteItem(HWND hwnd, WPARAM wParam);
    LRESULT ResetContent(HWND hwnd);
    LRESULT SetCurSel(HWND hwnd, WPARAM wParam);
    LRESULT GetItemText(WPARAM wParam, LPARAM lParam);
    LRESULT GetItemTextLength(WPARAM wParam);
    LRESULT GetItemData(WPARAM wParam);
    LRESULT SetItemData(WPARAM wParam, LPARAM lParam);
    LRESULT FindItem(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT GetEditSel(HWND hwnd, WPARAM wParam, LPARAM lParam);
    LRESULT SetEditSel(HWND hwnd, LPARAM lParam);
    LRESULT LimitText(HWND hwnd, WPARAM wParam);
    LRESULT ShowDropDown(HWND hwnd, WPARAM wParam);
    LRESULT GetDroppedState(HWND hwnd);
    LRESULT OnSetText(HWND hwnd, LPARAM lParam);
    LRESULT OnGetText(CWnd* wnd, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT LeaveInputToQt(HWND hwnd);
};

struct UpDownState : WndState
{
    UpDownState() { className = UPDOWN_CLASS; }
    int lower = 100; // Windows' default range: 100 down to 0
    int upper = 0;
    int pos = 0;
    HWND buddy = nullptr;
    int base = 10;

    LRESULT Proc(CWnd* wnd, UINT message, WPARAM wParam, LPARAM lParam) override;
    QWidget* MakeWidget(HWND hwnd, QWidget* parent) override;
    void Mirror(HWND hwnd) override;
    // One step up (+1) or down (-1), as a click on an arrow does.
    void Step(HWND hwnd, int direction);
    // The position read from the buddy's text (SETBUDDYINT); false when the text is not a number.
    bool ReadBuddy(HWND hwnd, int& value) const;
    void WriteBuddy(HWND hwnd);
    void AttachBuddy(HWND hwnd, HWND newBuddy);
    // A position within the range (which may run either way).
    int Clamp(int v) const { return std::clamp(v, std::min(lower, upper), std::max(lower, upper)); }

    // The class's messages, one member each.
    LRESULT OnCreate(HWND hwnd);
    LRESULT SetBuddy(HWND hwnd, WPARAM wParam);
    LRESULT SetRange(LPARAM lParam);
    LRESULT SetRange32(WPARAM wParam, LPARAM lParam);
    LRESULT GetRange32(WPARAM wParam, LPARAM lParam);
    LRESULT SetPos(HWND hwnd, UINT message, LPARAM lParam);
    LRESULT GetPos(HWND hwnd, UINT message, LPARAM lParam);
    LRESULT SetBase(HWND hwnd, WPARAM wParam);
    LRESULT OnLButtonDown(HWND hwnd, LPARAM lParam);
    LRESULT OnLButtonUp(HWND hwnd);
    LRESULT OnDestroy(HWND hwnd);
};

struct TabState : WndState
{
    TabState() { className = WC_TABCONTROL; }
    struct Item
    {
        CString text;
        LPARAM param = 0;
        int image = -1;
    };
    std::vector<Item> items;
    int cur = -1;
    bool updating = false;

    LRESULT Proc(CWnd* wnd, UINT message, WPARAM wParam, LPARAM lParam) override;
    QWidget* MakeWidget(HWND hwnd, QWidget* parent) override;
    void Mirror(HWND hwnd) override;
    bool Focusable() const override { return true; }
    UINT DlgCode() const override { return DLGC_WANTARROWS; }
};

struct ProgressState : WndState
{
    ProgressState() { className = PROGRESS_CLASS; }
    int lower = 0, upper = 100, pos = 0, step = 10;
    LRESULT Proc(CWnd* wnd, UINT message, WPARAM wParam, LPARAM lParam) override;
    QWidget* MakeWidget(HWND hwnd, QWidget* parent) override;
    void Mirror(HWND hwnd) override;
};

struct DialogState : WndState
{
    DialogState() { className = "#32770"; }
    DialogInfo info;
    HWND lastFocus = nullptr; // the control that had the focus when the dialog lost it
    LRESULT Proc(CWnd* wnd, UINT message, WPARAM wParam, LPARAM lParam) override;
    QWidget* MakeWidget(HWND hwnd, QWidget* parent) override;
    void AfterChildren(HWND hwnd) override;
};

// A form view: the dialog's controls stand on an inside that scrolls in the view's widget when the view
// is smaller than its scroll size. The inside is the view's client area: never smaller than the view.
struct FormViewState : DialogState
{
    SIZE scrollSize{0, 0};
    LRESULT Proc(CWnd* wnd, UINT message, WPARAM wParam, LPARAM lParam) override;
    QWidget* MakeWidget(HWND hwnd, QWidget* parent) override;
    void Resized(HWND hwnd) override;
};

// The arrow keys of an up-down control's buddy step the up-down (UDS_ARROWKEYS); false when not.
bool BuddyArrowKey(HWND buddy, UINT key);
// Draws a line of a list or combo box as a plain list does.
void DefaultDrawItem(const DRAWITEMSTRUCT* dis);
// The keyboard of a dialog (Tab, arrows, Enter, Escape) for a dialog or form view; TRUE when used.
BOOL DialogKeyboard(CWnd* dialog, MSG* msg);
// Builds a dialog's window from its template (a child when the style says so).
HWND BuildDialog(CWnd* dialog, const win32::DialogTemplate& t, HWND parent, bool modal,
                 LPVOID createParams = nullptr);
// Moves Qt's keyboard focus to the window that has the focus (after its top-level window was shown).
void SyncQtFocus();

// The state of a window of a class, when it is that class.
template <class T>
T* StateAs(HWND hwnd)
{
    return dynamic_cast<T*>(StateOf(hwnd));
}

// Text of a control without the '&' of its mnemonic ("&&" stays one "&").
QString WithoutMnemonic(const CString& text);
// The texts a status bar shows in its panes, "|" between them, each cut as the bar cuts it.
CString ShownStatusText(HWND hwnd);
// Text of a button with its mnemonic for Qt.
QString ButtonText(const CString& text);
} // namespace afx
