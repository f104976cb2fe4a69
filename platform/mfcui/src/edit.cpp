// The edit control: one line of text with a selection, a modified flag and a limit. Typing reaches it as
// WM_CHAR (so that a subclass can refuse characters); the layer inserts the character itself. The
// selection survives losing the focus, as in Windows, but is shown only while the edit has the focus
// (unless ES_NOHIDESEL): of two fields only the one in use looks selected.
#include "classes.h"

#include <mfc/afxwinclass.h>

#include <QApplication>
#include <QLineEdit>

#include <cstring>
#include <functional>

namespace afx
{
namespace
{
// The edit's widget: a line edit whose selection the state keeps; focusIn shows it again when the focus
// comes back (also with the window's activation, which sends no WM_SETFOCUS).
class EditWidget : public QLineEdit
{
public:
    EditWidget(QWidget* parent, std::function<void()> focusIn)
        : QLineEdit(parent), m_focusIn(std::move(focusIn))
    {
    }

protected:
    void focusInEvent(QFocusEvent* event) override
    {
        QLineEdit::focusInEvent(event);
        m_focusIn();
    }
    void focusOutEvent(QFocusEvent* event) override
    {
        QLineEdit::focusOutEvent(event);
        // Qt keeps the selection shown when the window loses the activation or a popup opens.
        if (hasSelectedText())
        {
            const int cursor = cursorPosition();
            deselect();
            setCursorPosition(cursor);
        }
    }

private:
    std::function<void()> m_focusIn;
};
} // namespace

std::unique_ptr<WndState> NewEditState()
{
    return std::make_unique<EditState>();
}

QLineEdit* EditState::Line(HWND hwnd) const
{
    return qobject_cast<QLineEdit*>(WidgetOf(hwnd));
}

void EditState::ShowText(HWND hwnd)
{
    if (QLineEdit* e = Line(hwnd))
    {
        updating = true;
        e->setText(ToQt(text));
        updating = false;
        ShowSelection(hwnd);
    }
}

void EditState::ShowSelection(HWND hwnd)
{
    QLineEdit* e = Line(hwnd);
    if (!e)
        return;
    updating = true;
    const int n = text.GetLength();
    int s = std::clamp(selStart, 0, n), t = std::clamp(selEnd, 0, n);
    if (s == t || (!e->hasFocus() && !(style & ES_NOHIDESEL)))
    {
        e->deselect();
        e->setCursorPosition(t);
    }
    else
        e->setSelection(s, t - s);
    updating = false;
}

QWidget* EditState::MakeWidget(HWND hwnd, QWidget* parent)
{
    auto* e = new EditWidget(parent,
                             [this, hwnd]
                             {
                                 if (IsLive(hwnd) && StateOf(hwnd) == this)
                                     ShowSelection(hwnd);
                             });
    QObject::connect(e, &QLineEdit::textEdited, e,
                     [this, hwnd](const QString& now)
                     {
                         // The window first: a widget outlives its window (and this state) a little.
                         if (!IsLive(hwnd) || StateOf(hwnd) != this || updating)
                             return;
                         undoText = text;
                         canUndo = true;
                         text = FromQt(now);
                         if (QLineEdit* line = Line(hwnd))
                         {
                             selStart = selEnd = line->cursorPosition();
                         }
                         TextChangedByUser(hwnd);
                     });
    QObject::connect(e, &QLineEdit::selectionChanged, e,
                     [this, hwnd]
                     {
                         if (StateOf(hwnd) != this)
                             return;
                         QLineEdit* line = Line(hwnd);
                         if (!line || updating || !line->hasFocus())
                             return;
                         if (line->hasSelectedText())
                         {
                             selStart = line->selectionStart();
                             selEnd = selStart + static_cast<int>(line->selectedText().size());
                         }
                         else
                             selStart = selEnd = line->cursorPosition();
                     });
    QObject::connect(e, &QLineEdit::cursorPositionChanged, e,
                     [this, hwnd](int, int now)
                     {
                         if (StateOf(hwnd) != this)
                             return;
                         QLineEdit* line = Line(hwnd);
                         if (!line || updating || !line->hasFocus() || line->hasSelectedText())
                             return;
                         selStart = selEnd = now;
                     });
    return e;
}

void EditState::Mirror(HWND hwnd)
{
    WndState::Mirror(hwnd);
    QLineEdit* e = Line(hwnd);
    if (!e)
        return;
    updating = true;
    e->setReadOnly((style & ES_READONLY) != 0);
    QPalette pal = e->palette();
    pal.setColor(QPalette::Base, (style & ES_READONLY) ? QApplication::palette().color(QPalette::Window)
                                                       : QApplication::palette().color(QPalette::Base));
    e->setPalette(pal);
    Qt::Alignment align = (style & ES_RIGHT)    ? Qt::AlignRight
                          : (style & ES_CENTER) ? Qt::AlignHCenter
                                                : Qt::AlignLeft;
    e->setAlignment(align | Qt::AlignVCenter);
    e->setEchoMode((style & ES_PASSWORD) ? QLineEdit::Password : QLineEdit::Normal);
    e->setFrame((style & WS_BORDER) || (exStyle & (WS_EX_CLIENTEDGE | WS_EX_STATICEDGE)));
    e->setMaxLength(static_cast<int>(std::min<UINT>(limit, 0x7FFFFFFF)));
    e->setFocusPolicy(Qt::StrongFocus);
    e->setContextMenuPolicy(Qt::DefaultContextMenu);
    updating = false;
    ShowText(hwnd);
}

void EditState::TextChangedByUser(HWND hwnd)
{
    modified = TRUE;
    NotifyParent(hwnd, EN_UPDATE);
    if (IsLive(hwnd))
        NotifyParent(hwnd, EN_CHANGE);
}

bool EditState::Replace(HWND hwnd, const CString& insertText, bool byUser)
{
    const int n = text.GetLength();
    int s = std::clamp(std::min(selStart, selEnd), 0, n);
    int t = std::clamp(std::max(selStart, selEnd), 0, n);
    CString insert = insertText;
    if (style & ES_UPPERCASE)
        insert.MakeUpper();
    if (style & ES_LOWERCASE)
        insert.MakeLower();
    const int room = static_cast<int>(limit) - (n - (t - s));
    if (byUser && room < insert.GetLength())
    {
        insert = insert.Left(std::max(0, room));
        if (insert.IsEmpty())
        {
            MessageBeep(0);
            NotifyParent(hwnd, EN_MAXTEXT);
            return false;
        }
    }
    undoText = text;
    canUndo = true;
    text = text.Left(s) + insert + text.Mid(t);
    selStart = selEnd = s + insert.GetLength();
    ShowText(hwnd);
    if (byUser)
        TextChangedByUser(hwnd);
    else
    {
        NotifyParent(hwnd, EN_UPDATE);
        if (IsLive(hwnd) || !hwnd)
            NotifyParent(hwnd, EN_CHANGE);
    }
    return true;
}

LRESULT EditState::Proc(CWnd* wnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    HWND hwnd = wnd->m_hWnd;
    switch (message)
    {
    case WM_SETTEXT:
        return OnSetText(hwnd, lParam);
    case EM_GETSEL:
        return GetSel(wParam, lParam);
    case EM_SETSEL:
        return SetSel(hwnd, wParam, lParam);
    case EM_REPLACESEL:
        Replace(hwnd, lParam ? reinterpret_cast<const char*>(lParam) : "", false);
        return 0;
    case EM_GETMODIFY:
        return modified;
    case EM_SETMODIFY:
        modified = wParam ? TRUE : FALSE;
        return 0;
    case EM_LIMITTEXT:
        return LimitText(hwnd, wParam);
    case EM_GETLIMITTEXT:
        return limit;
    case EM_SETREADONLY:
        return SetReadOnly(hwnd, wParam);
    case EM_SCROLLCARET:
        return TRUE;
    case EM_CANUNDO:
        return canUndo;
    case EM_EMPTYUNDOBUFFER:
        canUndo = false;
        return 0;
    case EM_UNDO:
    case WM_UNDO:
        return Undo(hwnd);
    case WM_COPY:
        return Copy();
    case WM_CUT:
    case WM_CLEAR:
        return CutOrClear(hwnd, message);
    case WM_PASTE:
        return Paste(hwnd);
    case WM_CHAR:
        return OnChar(wnd, hwnd, wParam);
    case WM_KEYDOWN:
        return OnKeyDown(hwnd, wParam);
    case WM_SETFOCUS:
        ShowSelection(hwnd);
        NotifyParent(hwnd, EN_SETFOCUS);
        return 0;
    case WM_KILLFOCUS:
        NotifyParent(hwnd, EN_KILLFOCUS);
        return 0;
    case WM_GETDLGCODE:
        return DlgCode();
    default:
        return WndState::Proc(wnd, message, wParam, lParam);
    }
}

LRESULT EditState::OnSetText(HWND hwnd, LPARAM lParam)
{
    CString now = lParam ? reinterpret_cast<const char*>(lParam) : "";
    if (static_cast<UINT>(now.GetLength()) > limit && limit > 0)
        now = now.Left(static_cast<int>(limit));
    text = now;
    modified = FALSE;
    canUndo = false;
    selStart = selEnd = 0;
    ShowText(hwnd);
    NotifyParent(hwnd, EN_UPDATE);
    if (IsLive(hwnd))
        NotifyParent(hwnd, EN_CHANGE);
    return TRUE;
}

LRESULT EditState::GetSel(WPARAM wParam, LPARAM lParam)
{
    int s = std::min(selStart, selEnd), t = std::max(selStart, selEnd);
    if (wParam)
        *reinterpret_cast<DWORD*>(wParam) = static_cast<DWORD>(s);
    if (lParam)
        *reinterpret_cast<DWORD*>(lParam) = static_cast<DWORD>(t);
    return MAKELONG(static_cast<WORD>(std::min(s, 0xFFFF)), static_cast<WORD>(std::min(t, 0xFFFF)));
}

LRESULT EditState::SetSel(HWND hwnd, WPARAM wParam, LPARAM lParam)
{
    const int n = text.GetLength();
    int s = static_cast<int>(static_cast<INT_PTR>(wParam));
    int t = static_cast<int>(lParam);
    if (s == -1)
    {
        // Deselects: the caret stays where the selection ended.
        int caret = std::clamp(selEnd, 0, n);
        selStart = selEnd = caret;
    }
    else
    {
        if (t == -1 || t > n)
            t = n;
        s = std::clamp(s, 0, n);
        t = std::clamp(t, 0, n);
        if (s > t)
            std::swap(s, t);
        selStart = s;
        selEnd = t;
    }
    ShowSelection(hwnd);
    return 0;
}

LRESULT EditState::LimitText(HWND hwnd, WPARAM wParam)
{
    limit = wParam ? static_cast<UINT>(wParam) : 0x7FFFFFFEu;
    if (QLineEdit* e = Line(hwnd))
        e->setMaxLength(static_cast<int>(std::min<UINT>(limit, 0x7FFFFFFF)));
    return 0;
}

LRESULT EditState::SetReadOnly(HWND hwnd, WPARAM wParam)
{
    if (wParam)
        style |= ES_READONLY;
    else
        style &= ~ES_READONLY;
    Mirror(hwnd);
    return TRUE;
}

LRESULT EditState::Undo(HWND hwnd)
{
    if (!canUndo)
        return FALSE;
    CString before = text;
    text = undoText;
    undoText = before;
    selStart = selEnd = text.GetLength();
    ShowText(hwnd);
    TextChangedByUser(hwnd);
    return TRUE;
}

LRESULT EditState::Copy()
{
    int s = std::min(selStart, selEnd), t = std::max(selStart, selEnd);
    if (t > s && !(style & ES_PASSWORD))
        SetClipboardText(text.Mid(s, t - s));
    return 0;
}

LRESULT EditState::CutOrClear(HWND hwnd, UINT message)
{
    if (style & ES_READONLY)
        return 0;
    int s = std::min(selStart, selEnd), t = std::max(selStart, selEnd);
    if (t <= s)
        return 0;
    if (message == WM_CUT && !(style & ES_PASSWORD))
        SetClipboardText(text.Mid(s, t - s));
    Replace(hwnd, "", true);
    return 0;
}

LRESULT EditState::Paste(HWND hwnd)
{
    if (style & ES_READONLY)
        return 0;
    CString clip = GetClipboardText();
    int eol = clip.FindOneOf("\r\n");
    if (eol >= 0)
        clip = clip.Left(eol);
    Replace(hwnd, clip, true);
    return 0;
}

LRESULT EditState::OnChar(CWnd* wnd, HWND hwnd, WPARAM wParam)
{
    const unsigned char ch = static_cast<unsigned char>(wParam);
    switch (ch)
    {
    case CtrlChar('A'):
        selStart = 0;
        selEnd = text.GetLength();
        ShowSelection(hwnd);
        return 0;
    case CtrlChar('C'):
        return Proc(wnd, WM_COPY, 0, 0);
    case CtrlChar('V'):
        return Proc(wnd, WM_PASTE, 0, 0);
    case CtrlChar('X'):
        return Proc(wnd, WM_CUT, 0, 0);
    case CtrlChar('Z'):
        return Proc(wnd, WM_UNDO, 0, 0);
    case VK_BACK:
    {
        if (style & ES_READONLY)
        {
            MessageBeep(0);
            return 0;
        }
        if (selStart == selEnd)
        {
            if (selStart == 0)
                return 0;
            selStart = std::max(0, selStart - 1);
        }
        Replace(hwnd, "", true);
        return 0;
    }
    default:
        break;
    }
    if (ch < 0x20)
        return 0;
    if (style & ES_READONLY)
    {
        MessageBeep(0);
        return 0;
    }
    if ((style & ES_NUMBER) && (ch < '0' || ch > '9'))
    {
        MessageBeep(0);
        return 0;
    }
    Replace(hwnd, CString(static_cast<char>(ch)), true);
    return 0;
}

LRESULT EditState::OnKeyDown(HWND hwnd, WPARAM wParam)
{
    if (BuddyArrowKey(hwnd, static_cast<UINT>(wParam)))
        return 0;
    // Moving the caret and deleting forward are Qt's line edit's (the state follows its signals);
    // characters come as WM_CHAR.
    if (InQtEvent(hwnd))
    {
        switch (wParam)
        {
        case VK_LEFT:
        case VK_RIGHT:
        case VK_UP:
        case VK_DOWN:
        case VK_HOME:
        case VK_END:
        case VK_PRIOR:
        case VK_NEXT:
        case VK_DELETE:
        case VK_INSERT:
            WantQtDefault(hwnd);
            break;
        default:
            break;
        }
    }
    else if (wParam == VK_DELETE && !(style & ES_READONLY))
    {
        if (selStart == selEnd && selEnd < text.GetLength())
            selEnd = selStart + 1;
        Replace(hwnd, "", true);
    }
    return 0;
}
} // namespace afx

// CEdit
// ------------------------------------------------------------------------------------------------------

IMPLEMENT_DYNAMIC(CEdit, CWnd)

afx::WndState* CEdit::NewState() const
{
    return afx::NewEditState().release();
}

BOOL CEdit::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id)
{
    return CWnd::Create(WC_EDIT, nullptr, style, rect, parent, id);
}

void CEdit::GetSel(int& start, int& end) const
{
    DWORD s = 0, e = 0;
    const_cast<CEdit*>(this)->SendMessage(EM_GETSEL, reinterpret_cast<WPARAM>(&s),
                                          reinterpret_cast<LPARAM>(&e));
    start = static_cast<int>(s);
    end = static_cast<int>(e);
}

DWORD CEdit::GetSel() const
{
    return static_cast<DWORD>(const_cast<CEdit*>(this)->SendMessage(EM_GETSEL));
}

void CEdit::SetSel(int start, int end, BOOL noScroll)
{
    SendMessage(EM_SETSEL, static_cast<WPARAM>(static_cast<INT_PTR>(start)), end);
    if (!noScroll)
        SendMessage(EM_SCROLLCARET);
}

void CEdit::SetSel(DWORD selection, BOOL noScroll)
{
    SetSel(static_cast<int>(static_cast<short>(LOWORD(selection))),
           static_cast<int>(static_cast<short>(HIWORD(selection))), noScroll);
}

void CEdit::ReplaceSel(LPCTSTR text, BOOL canUndo)
{
    SendMessage(EM_REPLACESEL, canUndo, reinterpret_cast<LPARAM>(text));
}

BOOL CEdit::GetModify() const
{
    return static_cast<BOOL>(const_cast<CEdit*>(this)->SendMessage(EM_GETMODIFY));
}

void CEdit::SetModify(BOOL modified)
{
    SendMessage(EM_SETMODIFY, modified);
}

void CEdit::SetLimitText(UINT max)
{
    SendMessage(EM_LIMITTEXT, max);
}

UINT CEdit::GetLimitText() const
{
    return static_cast<UINT>(const_cast<CEdit*>(this)->SendMessage(EM_GETLIMITTEXT));
}

BOOL CEdit::SetReadOnly(BOOL readOnly)
{
    return static_cast<BOOL>(SendMessage(EM_SETREADONLY, readOnly));
}

BOOL CEdit::CanUndo() const
{
    return static_cast<BOOL>(const_cast<CEdit*>(this)->SendMessage(EM_CANUNDO));
}

BOOL CEdit::Undo()
{
    return static_cast<BOOL>(SendMessage(EM_UNDO));
}

void CEdit::EmptyUndoBuffer()
{
    SendMessage(EM_EMPTYUNDOBUFFER);
}

void CEdit::Cut()
{
    SendMessage(WM_CUT);
}

void CEdit::Copy()
{
    SendMessage(WM_COPY);
}

void CEdit::Paste()
{
    SendMessage(WM_PASTE);
}

void CEdit::Clear()
{
    SendMessage(WM_CLEAR);
}
