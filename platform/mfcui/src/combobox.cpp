// The combo box: a list of lines with item data and a selection, shown closed with a drop-down list;
// CBS_DROPDOWN adds an edit field. The template's height is the height of the dropped list; the closed
// box takes the height of its font.
#include "classes.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QLineEdit>

#include <cstring>

namespace afx
{
namespace
{
// Keeps a combo box's lines, selection and text in ComboBoxState and shows them in a QComboBox.
// Messages reach Proc, which changes the state and then has ShowItems or ShowSelection write it to
// the widget. User input goes the other way: the signals connected in MakeWidget store the new
// text or selection first and then notify the parent. The updating flag separates the two
// directions. Since a parent's handler may destroy the window, it is checked again between
// notifications. The CComboBox methods wrap the messages.
class ComboWidget : public QComboBox
{
public:
    ComboWidget(HWND h, QWidget* parent) : QComboBox(parent), hwnd(h) {}
    HWND hwnd;

protected:
    void showPopup() override
    {
        // Sent before the list opens, so that the parent can still fill it. The handler may
        // destroy the window, and then nothing is opened.
        NotifyParent(hwnd, CBN_DROPDOWN);
        if (IsLive(hwnd))
            QComboBox::showPopup();
    }
    void hidePopup() override
    {
        // The list is closed first, so a CBN_CLOSEUP handler finds it gone.
        QComboBox::hidePopup();
        if (IsLive(hwnd))
            NotifyParent(hwnd, CBN_CLOSEUP);
    }
};
} // namespace

std::unique_ptr<WndState> NewComboBoxState()
{
    return std::make_unique<ComboBoxState>();
}

QWidget* ComboBoxState::MakeWidget(HWND hwnd, QWidget* parent)
{
    auto* c = new ComboWidget(hwnd, parent);
    c->setEditable(Editable());
    // Without this, Qt would add typed text to the list on Enter, and the widget would hold a line
    // that items lacks.
    c->setInsertPolicy(QComboBox::NoInsert);
    if (Editable())
    {
        // Qt's completer would fill in text that the user did not type.
        c->setCompleter(nullptr);
        TagWidget(c->lineEdit(), hwnd);
        // Qt emits textEdited for the user's edits only, not for setText, so text set from code
        // sends no edit notifications.
        QObject::connect(c->lineEdit(), &QLineEdit::textEdited, c,
                         [this, hwnd](const QString& now)
                         {
                             if (updating || StateOf(hwnd) != this)
                                 return;
                             // Stored before the notifications, so a handler that asks for the
                             // text gets what was just typed. The selection in cur is not touched
                             // by typing.
                             text = FromQt(now);
                             NotifyParent(hwnd, CBN_EDITUPDATE);
                             if (IsLive(hwnd))
                                 NotifyParent(hwnd, CBN_EDITCHANGE);
                         });
    }
    QObject::connect(c, QOverload<int>::of(&QComboBox::activated), c,
                     [this, hwnd](int index)
                     {
                         if (updating || StateOf(hwnd) != this)
                             return;
                         // Qt emits activated even when the same line is picked again.
                         // CBN_SELCHANGE is sent only for a different line, CBN_SELENDOK for both.
                         bool changed = index != cur;
                         cur = index;
                         if (index >= 0 && index < static_cast<int>(items.size()))
                             text = items[static_cast<size_t>(index)].text;
                         if (changed)
                             NotifyParent(hwnd, CBN_SELCHANGE);
                         if (IsLive(hwnd))
                             NotifyParent(hwnd, CBN_SELENDOK);
                     });
    // The closed box is as high as its font wants; the template's height was the dropped list's.
    const int dropped = rect.bottom - rect.top;
    const int closed = std::max(c->fontMetrics().height() + 8, 20);
    // A CBS_SIMPLE box keeps the template's height, as its list is always open.
    if (Kind() != CBS_SIMPLE)
    {
        rect.bottom = rect.top + closed;
        const int line = std::max(1, c->fontMetrics().height() + 2);
        c->setMaxVisibleItems(std::max(4, (dropped - closed) / line));
    }
    return c;
}

// Rebuilds the whole list from items. Clearing and refilling moves Qt's current index, so
// ShowSelection has to follow.
void ComboBoxState::ShowItems(HWND hwnd)
{
    auto* c = qobject_cast<QComboBox*>(WidgetOf(hwnd));
    if (!c)
        return;
    updating = true;
    c->clear();
    for (const ListItem& it : items)
        c->addItem(ToQt(it.text));
    updating = false;
    ShowSelection(hwnd);
}

void ComboBoxState::ShowSelection(HWND hwnd)
{
    auto* c = qobject_cast<QComboBox*>(WidgetOf(hwnd));
    if (!c)
        return;
    updating = true;
    // Changing the index also rewrites the edit field, so the stored text must be put in
    // afterwards. Otherwise typed text that matches no line would be lost.
    c->setCurrentIndex(cur >= 0 && cur < static_cast<int>(items.size()) ? cur : -1);
    if (Editable() && c->lineEdit())
        c->lineEdit()->setText(ToQt(text));
    updating = false;
}

void ComboBoxState::Mirror(HWND hwnd)
{
    WndState::Mirror(hwnd);
    auto* c = qobject_cast<QComboBox*>(WidgetOf(hwnd));
    if (!c)
        return;
    c->setFocusPolicy(Qt::StrongFocus);
    // The edit field is a widget of its own inside the combo box and gets its own events, so the
    // bridge has to watch it too.
    if (Editable() && c->lineEdit())
        if (HWND__* r = Rec(hwnd); r && r->bridge)
            r->bridge->Watch(c->lineEdit());
    ShowItems(hwnd);
}

LRESULT ComboBoxState::Proc(CWnd* wnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    HWND hwnd = wnd->m_hWnd;
    switch (message)
    {
    case CB_ADDSTRING:
    case CB_INSERTSTRING:
        return AddItem(hwnd, message, wParam, lParam);
    case CB_DELETESTRING:
        return DeleteItem(hwnd, wParam);
    case CB_RESETCONTENT:
        return ResetContent(hwnd);
    case CB_GETCOUNT:
        return static_cast<LRESULT>(items.size());
    case CB_GETCURSEL:
        // No selection is reported as CB_ERR.
        return Valid(cur) ? cur : CB_ERR;
    case CB_SETCURSEL:
        return SetCurSel(hwnd, wParam);
    case CB_GETLBTEXT:
        return GetItemText(wParam, lParam);
    case CB_GETLBTEXTLEN:
        return GetItemTextLength(wParam);
    case CB_GETITEMDATA:
        return GetItemData(wParam);
    case CB_SETITEMDATA:
        return SetItemData(wParam, lParam);
    case CB_FINDSTRING:
    case CB_FINDSTRINGEXACT:
    case CB_SELECTSTRING:
        return FindItem(hwnd, message, wParam, lParam);
    case CB_GETEDITSEL:
        return GetEditSel(hwnd, wParam, lParam);
    case CB_SETEDITSEL:
        return SetEditSel(hwnd, lParam);
    case CB_LIMITTEXT:
        return LimitText(hwnd, wParam);
    case CB_SHOWDROPDOWN:
        return ShowDropDown(hwnd, wParam);
    case CB_GETDROPPEDSTATE:
        return GetDroppedState(hwnd);
    case CB_SETITEMHEIGHT:
        // One height serves the whole box; the index in wParam is not used.
        itemHeight = static_cast<int>(lParam);
        return 0;
    case CB_GETITEMHEIGHT:
        return itemHeight > 0 ? itemHeight : 16;
    case WM_SETTEXT:
        return OnSetText(hwnd, lParam);
    case WM_GETTEXT:
    case WM_GETTEXTLENGTH:
        return OnGetText(wnd, message, wParam, lParam);
    case WM_SETFOCUS:
        // Sent whatever the style; there is no counterpart to BS_NOTIFY here.
        NotifyParent(hwnd, CBN_SETFOCUS);
        return 0;
    case WM_KILLFOCUS:
        NotifyParent(hwnd, CBN_KILLFOCUS);
        return 0;
    case WM_CHAR:
    case WM_KEYDOWN:
    case WM_KEYUP:
    case WM_LBUTTONDOWN:
    case WM_LBUTTONUP:
    case WM_MOUSEWHEEL:
        return LeaveInputToQt(hwnd);
    default:
        return WndState::Proc(wnd, message, wParam, lParam);
    }
}

LRESULT ComboBoxState::AddItem(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    ListItem item;
    // In a box whose items are data, lParam is the value itself and must not be read as a string
    // pointer.
    if (ItemsAreData())
        item.data = static_cast<DWORD_PTR>(lParam);
    else
        item.text = lParam ? reinterpret_cast<const char*>(lParam) : "";
    // The place depends on the message: CB_INSERTSTRING names it in wParam, and CBS_SORT counts
    // only for items that have text.
    const int index = ItemIndexForNew(items, message == CB_INSERTSTRING, wParam,
                                      (style & CBS_SORT) && !ItemsAreData(), item.text);
    if (index < 0)
        return CB_ERR;
    items.insert(items.begin() + index, item);
    if (cur >= index)
        ++cur;
    ShowItems(hwnd);
    return index;
}

LRESULT ComboBoxState::DeleteItem(HWND hwnd, WPARAM wParam)
{
    INT_PTR i = static_cast<INT_PTR>(wParam);
    if (!Valid(i))
        return CB_ERR;
    items.erase(items.begin() + i);
    // Deleting the selected line leaves no selection; deleting one above it moves the selection
    // up, from 3 to 2 for example.
    if (cur == i)
        cur = -1;
    else if (cur > i)
        --cur;
    ShowItems(hwnd);
    return static_cast<LRESULT>(items.size());
}

LRESULT ComboBoxState::ResetContent(HWND hwnd)
{
    items.clear();
    cur = -1;
    // An edit field keeps what the user typed when the list is emptied.
    if (!Editable())
        text.Empty();
    ShowItems(hwnd);
    return 0;
}

// Selecting from code sends the parent no CBN_SELCHANGE, since Qt's activated signal comes from
// the user only.
LRESULT ComboBoxState::SetCurSel(HWND hwnd, WPARAM wParam)
{
    INT_PTR i = static_cast<INT_PTR>(wParam);
    if (!Valid(i))
    {
        // An index out of range, usually -1, clears the selection. CB_ERR is returned in that case
        // too, so it need not mean a failure.
        cur = -1;
        if (Editable())
            text.Empty();
        ShowSelection(hwnd);
        return CB_ERR;
    }
    cur = static_cast<int>(i);
    text = items[static_cast<size_t>(i)].text;
    ShowSelection(hwnd);
    return cur;
}

LRESULT ComboBoxState::GetItemText(WPARAM wParam, LPARAM lParam)
{
    INT_PTR i = static_cast<INT_PTR>(wParam);
    // The message carries no buffer size; the caller must make room for the length from
    // CB_GETLBTEXTLEN and the closing zero.
    if (!Valid(i) || !lParam)
        return CB_ERR;
    return CopyItemOut(items[static_cast<size_t>(i)], ItemsAreData(), lParam);
}

LRESULT ComboBoxState::GetItemTextLength(WPARAM wParam)
{
    INT_PTR i = static_cast<INT_PTR>(wParam);
    return Valid(i) ? items[static_cast<size_t>(i)].text.GetLength() : CB_ERR;
}

LRESULT ComboBoxState::GetItemData(WPARAM wParam)
{
    INT_PTR i = static_cast<INT_PTR>(wParam);
    // An item whose data is -1 cannot be told from a bad index by the result alone.
    return Valid(i) ? static_cast<LRESULT>(items[static_cast<size_t>(i)].data) : CB_ERR;
}

LRESULT ComboBoxState::SetItemData(WPARAM wParam, LPARAM lParam)
{
    INT_PTR i = static_cast<INT_PTR>(wParam);
    if (!Valid(i))
        return CB_ERR;
    items[static_cast<size_t>(i)].data = static_cast<DWORD_PTR>(lParam);
    return 0;
}

// Serves three messages. Only CB_FINDSTRINGEXACT asks for an exact match; CB_SELECTSTRING matches
// as CB_FINDSTRING does and also selects the line. When nothing matches, the selection stays as it
// was.
LRESULT ComboBoxState::FindItem(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    const CString what = lParam ? reinterpret_cast<const char*>(lParam) : "";
    const int i = FindItemAfter(
        static_cast<int>(items.size()), wParam,
        [&](int k)
        { return ItemTextMatches(items[static_cast<size_t>(k)].text, what, message == CB_FINDSTRINGEXACT); });
    if (i < 0)
        return CB_ERR;
    if (message == CB_SELECTSTRING)
    {
        cur = i;
        text = items[static_cast<size_t>(i)].text;
        ShowSelection(hwnd);
    }
    return i;
}

LRESULT ComboBoxState::GetEditSel(HWND hwnd, WPARAM wParam, LPARAM lParam)
{
    // The stored positions answer when there is no widget or nothing is selected in it.
    int s = editStart, e = editEnd;
    if (auto* c = qobject_cast<QComboBox*>(WidgetOf(hwnd));
        c && c->lineEdit() && c->lineEdit()->hasSelectedText())
    {
        s = c->lineEdit()->selectionStart();
        // Three characters selected from position 2 give 2 and 5, returned as 0x00050002. The
        // result has 16 bits for each position, while the pointers receive the full values.
        e = s + static_cast<int>(c->lineEdit()->selectedText().size());
    }
    if (wParam)
        *reinterpret_cast<DWORD*>(wParam) = static_cast<DWORD>(s);
    if (lParam)
        *reinterpret_cast<DWORD*>(lParam) = static_cast<DWORD>(e);
    return MAKELONG(static_cast<WORD>(s), static_cast<WORD>(e));
}

LRESULT ComboBoxState::SetEditSel(HWND hwnd, LPARAM lParam)
{
    if (!Editable())
        return CB_ERR;
    const int n = text.GetLength();
    // Read as signed words so that -1 can be recognised. In "Hello", 0 and -1 select 0 to 5, 1 and
    // 9 select 1 to 5, and a start of -1 puts the caret at 5 with nothing selected.
    int s = static_cast<SHORT>(LOWORD(lParam)), e = static_cast<SHORT>(HIWORD(lParam));
    if (s < 0)
        s = e = n;
    if (e < 0 || e > n)
        e = n;
    editStart = std::min(s, n);
    editEnd = e;
    if (auto* c = qobject_cast<QComboBox*>(WidgetOf(hwnd)); c && c->lineEdit())
        c->lineEdit()->setSelection(editStart, editEnd - editStart);
    return TRUE;
}

LRESULT ComboBoxState::LimitText(HWND hwnd, WPARAM wParam)
{
    // Zero means practically no limit. OnSetText cuts text to the same value, so it holds for code
    // as well as for typing.
    limit = wParam ? static_cast<UINT>(wParam) : 0x7FFFFFFEu;
    if (auto* c = qobject_cast<QComboBox*>(WidgetOf(hwnd)); c && c->lineEdit())
        c->lineEdit()->setMaxLength(static_cast<int>(std::min<UINT>(limit, 0x7FFFFFFF)));
    return TRUE;
}

LRESULT ComboBoxState::ShowDropDown(HWND hwnd, WPARAM wParam)
{
    // A box that is not visible cannot drop its list. The calls go through ComboWidget, so the
    // parent gets CBN_DROPDOWN and CBN_CLOSEUP here as well.
    if (auto* c = qobject_cast<QComboBox*>(WidgetOf(hwnd)); c && c->isVisible())
    {
        if (wParam)
            c->showPopup();
        else
            c->hidePopup();
    }
    return TRUE;
}

LRESULT ComboBoxState::GetDroppedState(HWND hwnd)
{
    if (auto* c = qobject_cast<QComboBox*>(WidgetOf(hwnd)))
        return c->view() && c->view()->isVisible();
    return FALSE;
}

LRESULT ComboBoxState::OnSetText(HWND hwnd, LPARAM lParam)
{
    const int count = static_cast<int>(items.size());
    CString now = lParam ? reinterpret_cast<const char*>(lParam) : "";
    if (!Editable())
    {
        // Without an edit field, setting the text means selecting the first line equal to it,
        // ignoring case. If there is none, the old selection stays.
        for (int i = 0; i < count; ++i)
            if (items[static_cast<size_t>(i)].text.CompareNoCase(now) == 0)
            {
                cur = i;
                text = items[static_cast<size_t>(i)].text;
                ShowSelection(hwnd);
                return TRUE;
            }
        return CB_ERR;
    }
    // The edit field takes text that need not be in the list; cur is left alone.
    text = now.Left(static_cast<int>(std::min<UINT>(limit, 0x7FFFFFFF)));
    ShowSelection(hwnd);
    return TRUE;
}

LRESULT ComboBoxState::OnGetText(CWnd* wnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    // Deleting a line changes cur but not text, so the text of a box without an edit field is
    // taken anew from the selection before the base class answers.
    if (!Editable())
        text = Valid(cur) ? items[static_cast<size_t>(cur)].text : CString();
    return WndState::Proc(wnd, message, wParam, lParam);
}

LRESULT ComboBoxState::LeaveInputToQt(HWND hwnd)
{
    // Qt's own combo box handles keys, clicks and the wheel when they come from a Qt event; the
    // results return through the signals. Sent from code, they have no effect.
    if (InQtEvent(hwnd))
        WantQtDefault(hwnd);
    return 0;
}
} // namespace afx

IMPLEMENT_DYNAMIC(CComboBox, CWnd)

afx::WndState* CComboBox::NewState() const
{
    // Ownership passes to the caller.
    return afx::NewComboBoxState().release();
}

BOOL CComboBox::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id)
{
    return CWnd::Create(WC_COMBOBOX, nullptr, style, rect, parent, id);
}

int CComboBox::GetCount() const
{
    // The cast is needed because SendMessage is not const; the other queries below do the same.
    return static_cast<int>(const_cast<CComboBox*>(this)->SendMessage(CB_GETCOUNT));
}

int CComboBox::AddString(LPCTSTR text)
{
    return static_cast<int>(SendMessage(CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text)));
}

int CComboBox::InsertString(int index, LPCTSTR text)
{
    return static_cast<int>(
        SendMessage(CB_INSERTSTRING, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(text)));
}

// Returns the number of lines left, or CB_ERR for a bad index.
int CComboBox::DeleteString(UINT index)
{
    return static_cast<int>(SendMessage(CB_DELETESTRING, index));
}

void CComboBox::ResetContent()
{
    SendMessage(CB_RESETCONTENT);
}

int CComboBox::GetLBText(int index, LPTSTR buffer) const
{
    return static_cast<int>(const_cast<CComboBox*>(this)->SendMessage(
        CB_GETLBTEXT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(buffer)));
}

void CComboBox::GetLBText(int index, CString& text) const
{
    // Passes both messages, since the length has to be known before the text can be fetched.
    afx::GetItemString(*this, CB_GETLBTEXTLEN, CB_GETLBTEXT, index, text);
}

int CComboBox::GetLBTextLen(int index) const
{
    return static_cast<int>(
        const_cast<CComboBox*>(this)->SendMessage(CB_GETLBTEXTLEN, static_cast<WPARAM>(index)));
}

DWORD_PTR CComboBox::GetItemData(int index) const
{
    return static_cast<DWORD_PTR>(
        const_cast<CComboBox*>(this)->SendMessage(CB_GETITEMDATA, static_cast<WPARAM>(index)));
}

int CComboBox::SetItemData(int index, DWORD_PTR data)
{
    return static_cast<int>(
        SendMessage(CB_SETITEMDATA, static_cast<WPARAM>(index), static_cast<LPARAM>(data)));
}

int CComboBox::FindString(int startAfter, LPCTSTR text) const
{
    return static_cast<int>(const_cast<CComboBox*>(this)->SendMessage(
        CB_FINDSTRING, static_cast<WPARAM>(startAfter), reinterpret_cast<LPARAM>(text)));
}

int CComboBox::FindStringExact(int startAfter, LPCTSTR text) const
{
    return static_cast<int>(const_cast<CComboBox*>(this)->SendMessage(
        CB_FINDSTRINGEXACT, static_cast<WPARAM>(startAfter), reinterpret_cast<LPARAM>(text)));
}

int CComboBox::SelectString(int startAfter, LPCTSTR text)
{
    return static_cast<int>(
        SendMessage(CB_SELECTSTRING, static_cast<WPARAM>(startAfter), reinterpret_cast<LPARAM>(text)));
}

int CComboBox::GetCurSel() const
{
    return static_cast<int>(const_cast<CComboBox*>(this)->SendMessage(CB_GETCURSEL));
}

int CComboBox::SetCurSel(int select)
{
    // Passing -1 clears the selection and returns CB_ERR.
    return static_cast<int>(SendMessage(CB_SETCURSEL, static_cast<WPARAM>(select)));
}

DWORD CComboBox::GetEditSel() const
{
    // Without pointers to fill, only the packed result is left: start in the low word, end in the
    // high word.
    return static_cast<DWORD>(const_cast<CComboBox*>(this)->SendMessage(CB_GETEDITSEL));
}

BOOL CComboBox::SetEditSel(int start, int end)
{
    return static_cast<BOOL>(
        SendMessage(CB_SETEDITSEL, 0, MAKELONG(static_cast<WORD>(start), static_cast<WORD>(end))));
}

BOOL CComboBox::LimitText(int max)
{
    return static_cast<BOOL>(SendMessage(CB_LIMITTEXT, static_cast<WPARAM>(max)));
}

void CComboBox::ShowDropDown(BOOL show)
{
    SendMessage(CB_SHOWDROPDOWN, show);
}

BOOL CComboBox::GetDroppedState() const
{
    return static_cast<BOOL>(const_cast<CComboBox*>(this)->SendMessage(CB_GETDROPPEDSTATE));
}

int CComboBox::SetItemHeight(int index, UINT height)
{
    return static_cast<int>(SendMessage(CB_SETITEMHEIGHT, static_cast<WPARAM>(index), height));
}

int CComboBox::GetItemHeight(int index) const
{
    return static_cast<int>(
        const_cast<CComboBox*>(this)->SendMessage(CB_GETITEMHEIGHT, static_cast<WPARAM>(index)));
}
