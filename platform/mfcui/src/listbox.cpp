// The list box: lines of text and item data, single, multiple or extended selection, owner drawing
// through WM_MEASUREITEM and WM_DRAWITEM to the parent (reflected to the control object), and the check
// list box on top of it.
#include "classes.h"
#include "gdiimpl.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QPaintEvent>
#include <QScrollBar>

#include <cstring>

namespace afx
{
namespace
{
// The list's widget: paints the visible lines and scrolls; input goes to the class procedure.
class ListWidget : public QAbstractScrollArea
{
public:
    ListWidget(HWND h, QWidget* parent) : QAbstractScrollArea(parent), hwnd(h)
    {
        setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        viewport()->setAutoFillBackground(true);
        QObject::connect(verticalScrollBar(), &QScrollBar::valueChanged, this,
                         [this](int v)
                         {
                             if (auto* s = StateAs<ListBoxState>(hwnd); s && !syncing && s->top != v)
                             {
                                 s->top = v;
                                 viewport()->update();
                             }
                         });
    }
    HWND hwnd;
    bool syncing = false;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override
    {
        QAbstractScrollArea::resizeEvent(event);
        if (auto* s = StateAs<ListBoxState>(hwnd))
            s->Refresh(hwnd);
    }
};

void DrawPlainItem(HDC dc, const DRAWITEMSTRUCT& dis, const CString& text, bool enabled)
{
    CDC* cdc = CDC::FromHandle(dc);
    CRect r(dis.rcItem);
    const bool selected = (dis.itemState & ODS_SELECTED) != 0;
    cdc->FillSolidRect(r, GetSysColor(selected && enabled ? COLOR_HIGHLIGHT : COLOR_WINDOW));
    cdc->SetBkMode(TRANSPARENT);
    cdc->SetTextColor(GetSysColor(!enabled   ? COLOR_GRAYTEXT
                                  : selected ? COLOR_HIGHLIGHTTEXT
                                             : COLOR_WINDOWTEXT));
    CRect t = r;
    t.left += 2;
    cdc->DrawText(text, t, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
    if (dis.itemState & ODS_FOCUS)
        cdc->DrawFocusRect(r);
}
} // namespace

std::unique_ptr<WndState> NewListBoxState()
{
    return std::make_unique<ListBoxState>();
}

// Draws a line of a list box (or combo box) as a plain list does: the default of an owner-drawn line
// that nobody draws.
void DefaultDrawItem(const DRAWITEMSTRUCT* dis)
{
    if (!dis || !IsLiveDC(dis->hDC))
        return;
    CString text;
    bool enabled = true;
    if (auto* s = StateAs<ListBoxState>(dis->hwndItem))
    {
        if (dis->itemID < s->items.size())
            text = s->items[dis->itemID].text;
        enabled = s->Enabled();
    }
    else if (auto* c = StateAs<ComboBoxState>(dis->hwndItem))
    {
        if (dis->itemID < c->items.size())
            text = c->items[dis->itemID].text;
    }
    DrawPlainItem(dis->hDC, *dis, text, enabled);
}

void ListWidget::paintEvent(QPaintEvent*)
{
    auto* s = StateAs<ListBoxState>(hwnd);
    HWND__* r = Rec(hwnd);
    if (!s || !r)
        return;
    QPainter painter(viewport());
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.fillRect(viewport()->rect(), s->Enabled() ? palette().color(QPalette::Base)
                                                      : QApplication::palette().color(QPalette::Window));
    const int h = s->ItemHeight(hwnd);
    const int width = viewport()->width();
    const bool focused = ::GetFocus() == hwnd;
    for (int i = s->top; i < static_cast<int>(s->items.size()); ++i)
    {
        const int y = (i - s->top) * h;
        if (y >= viewport()->height())
            break;
        DRAWITEMSTRUCT dis{};
        dis.CtlType = ODT_LISTBOX;
        dis.CtlID = static_cast<UINT>(s->id);
        dis.itemID = static_cast<UINT>(i);
        dis.itemAction = ODA_DRAWENTIRE;
        dis.itemState = (s->items[static_cast<size_t>(i)].selected ? ODS_SELECTED : 0u) |
                        (focused && i == s->cur ? ODS_FOCUS : 0u) | (s->Enabled() ? 0u : ODS_DISABLED);
        dis.hwndItem = hwnd;
        dis.rcItem = RECT{0, y, width, y + h};
        dis.itemData = s->items[static_cast<size_t>(i)].data;
        HDC dc = NewPainterDC(&painter, hwnd);
        dis.hDC = dc;
        if (s->OwnerDraw() && r->parent)
            SendMessageA(r->parent, WM_DRAWITEM, static_cast<WPARAM>(s->id), reinterpret_cast<LPARAM>(&dis));
        else
            DrawPlainItem(dc, dis, s->items[static_cast<size_t>(i)].text, s->Enabled());
        FreeDC(dc);
        if (!IsLive(hwnd))
            return;
        s = StateAs<ListBoxState>(hwnd);
        if (!s)
            return;
    }
}

int ListBoxState::ItemHeight(HWND hwnd)
{
    if (itemHeight > 0 && (measured || !OwnerDraw()))
        return itemHeight;
    QWidget* w = WidgetOf(hwnd);
    if (!w)
        return itemHeight > 0 ? itemHeight : 16; // without a window there is no font to measure
    QFont f = font ? FontOf(font) : (w ? w->font() : QApplication::font());
    int base = QFontMetrics(f).height() + 1;
    if (!itemHeight)
        itemHeight = base;
    if (OwnerDraw() && !measured && hwnd)
    {
        HWND__* r = Rec(hwnd);
        if (r && r->parent)
        {
            measured = true;
            MEASUREITEMSTRUCT mis{};
            mis.CtlType = ODT_LISTBOX;
            mis.CtlID = static_cast<UINT>(id);
            mis.itemID = 0;
            mis.itemHeight = static_cast<UINT>(itemHeight);
            mis.itemWidth = static_cast<UINT>(rect.right - rect.left);
            SendMessageA(r->parent, WM_MEASUREITEM, static_cast<WPARAM>(id), reinterpret_cast<LPARAM>(&mis));
            if (mis.itemHeight > 0)
                itemHeight = static_cast<int>(mis.itemHeight);
        }
    }
    return itemHeight;
}

int ListBoxState::VisibleLines(HWND hwnd)
{
    HWND__* r = Rec(hwnd);
    int h = ItemHeight(hwnd);
    int height = r && r->client ? r->client->height() : rect.bottom - rect.top;
    return std::max(1, height / std::max(1, h));
}

void ListBoxState::Refresh(HWND hwnd)
{
    auto* w = dynamic_cast<ListWidget*>(WidgetOf(hwnd));
    if (!w)
        return;
    const int count = static_cast<int>(items.size());
    const int visible = VisibleLines(hwnd);
    const int maxTop = std::max(0, count - visible);
    top = std::clamp(top, 0, maxTop);
    w->syncing = true;
    w->verticalScrollBar()->setRange(0, maxTop);
    w->verticalScrollBar()->setPageStep(visible);
    w->verticalScrollBar()->setValue(top);
    w->syncing = false;
    w->viewport()->update();
}

void ListBoxState::EnsureVisible(HWND hwnd, int index)
{
    if (index < 0)
        return;
    int visible = VisibleLines(hwnd);
    if (index < top)
        top = index;
    else if (index >= top + visible)
        top = index - visible + 1;
    Refresh(hwnd);
}

int ListBoxState::HitTest(HWND hwnd, POINT p)
{
    int h = ItemHeight(hwnd);
    if (p.y < 0 || h <= 0)
        return -1;
    int i = top + p.y / h;
    return i < static_cast<int>(items.size()) ? i : -1;
}

void ListBoxState::SelectOnly(int index)
{
    for (size_t i = 0; i < items.size(); ++i)
        items[i].selected = static_cast<int>(i) == index;
}

void ListBoxState::Notify(HWND hwnd, UINT code)
{
    if (style & LBS_NOTIFY)
        NotifyParent(hwnd, code);
}

QWidget* ListBoxState::MakeWidget(HWND hwnd, QWidget* parent)
{
    auto* w = new ListWidget(hwnd, parent);
    TagWidget(w->viewport(), hwnd);
    Rec(hwnd)->client = w->viewport();
    return w;
}

void ListBoxState::Mirror(HWND hwnd)
{
    WndState::Mirror(hwnd);
    auto* w = dynamic_cast<ListWidget*>(WidgetOf(hwnd));
    if (!w)
        return;
    if (HWND__* r = Rec(hwnd); r && r->bridge)
        r->bridge->Watch(w->viewport());
    w->setFocusPolicy(Qt::StrongFocus);
    w->setFrameStyle((style & WS_BORDER) || (exStyle & (WS_EX_CLIENTEDGE | WS_EX_STATICEDGE))
                         ? (QFrame::StyledPanel | QFrame::Sunken)
                         : QFrame::NoFrame);
    w->setVerticalScrollBarPolicy(
        (style & WS_VSCROLL) ? ((style & LBS_DISABLENOSCROLL) ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAsNeeded)
                             : Qt::ScrollBarAlwaysOff);
    Refresh(hwnd);
}

LRESULT ListBoxState::Proc(CWnd* wnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    HWND hwnd = wnd->m_hWnd;
    switch (message)
    {
    case LB_ADDSTRING:
    case LB_INSERTSTRING:
        return AddItem(hwnd, message, wParam, lParam);
    case LB_DELETESTRING:
        return DeleteItem(hwnd, wParam);
    case LB_RESETCONTENT:
        return ResetContent(hwnd);
    case LB_GETCOUNT:
        return static_cast<LRESULT>(items.size());
    case LBX_SETITEMIMAGE:
        return SetItemImage(hwnd, wParam, lParam);
    case LBX_GETITEMIMAGE:
        return GetItemImage(wParam);
    case LB_GETTEXT:
        return GetItemText(wParam, lParam);
    case LB_GETTEXTLEN:
        return GetItemTextLength(wParam);
    case LB_GETITEMDATA:
        return GetItemData(wParam);
    case LB_SETITEMDATA:
        return SetItemData(wParam, lParam);
    case LB_FINDSTRING:
    case LB_FINDSTRINGEXACT:
    case LB_SELECTSTRING:
        return FindItem(hwnd, message, wParam, lParam);
    case LB_GETCURSEL:
        return GetCurSel();
    case LB_SETCURSEL:
        return SetCurSel(hwnd, wParam);
    case LB_GETSEL:
        return GetSel(wParam);
    case LB_SETSEL:
        return SetSel(hwnd, wParam, lParam);
    case LB_SELITEMRANGE:
        return SelectRange(hwnd, wParam, lParam);
    case LB_GETSELCOUNT:
        return GetSelCount();
    case LB_GETSELITEMS:
        return GetSelItems(wParam, lParam);
    case LB_GETCARETINDEX:
        return cur;
    case LB_SETCARETINDEX:
        return SetCaretIndex(hwnd, wParam);
    case LB_GETANCHORINDEX:
        return anchor;
    case LB_SETANCHORINDEX:
        anchor = static_cast<int>(static_cast<INT_PTR>(wParam));
        return 0;
    case LB_GETTOPINDEX:
        return top;
    case LB_SETTOPINDEX:
        return SetTopIndex(hwnd, wParam);
    case LB_GETITEMRECT:
        return GetItemRect(hwnd, wParam, lParam);
    case LB_SETITEMHEIGHT:
        return SetItemHeight(hwnd, lParam);
    case LB_GETITEMHEIGHT:
        return ItemHeight(hwnd);
    case LB_ITEMFROMPOINT:
        return ItemFromPoint(hwnd, lParam);
    case WM_LBUTTONDOWN:
    case WM_MOUSEMOVE:
        return OnMouseSelect(hwnd, message, wParam, lParam);
    case WM_LBUTTONUP:
        tracking = false;
        return 0;
    case WM_LBUTTONDBLCLK:
        Notify(hwnd, LBN_DBLCLK);
        return 0;
    case WM_KEYDOWN:
        return OnKeyDown(hwnd, wParam);
    case WM_CHAR:
        return 0;
    case WM_MOUSEWHEEL:
        return OnMouseWheel(hwnd, wParam);
    case WM_VSCROLL:
        return OnVScroll(hwnd, wParam);
    case WM_SETFOCUS:
        Refresh(hwnd);
        Notify(hwnd, LBN_SETFOCUS);
        return 0;
    case WM_KILLFOCUS:
        Refresh(hwnd);
        Notify(hwnd, LBN_KILLFOCUS);
        return 0;
    case WM_ENABLE:
        Refresh(hwnd);
        return 0;
    case WM_SETFONT:
        return OnSetFont(wnd, hwnd, message, wParam, lParam);
    default:
        return WndState::Proc(wnd, message, wParam, lParam);
    }
}

LRESULT ListBoxState::AddItem(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    ListItem item;
    if (HasStrings())
        item.text = lParam ? reinterpret_cast<const char*>(lParam) : "";
    else
        item.data = static_cast<DWORD_PTR>(lParam);
    const int index = ItemIndexForNew(items, message == LB_INSERTSTRING, wParam,
                                      (style & LBS_SORT) && HasStrings(), item.text);
    if (index < 0)
        return LB_ERR;
    items.insert(items.begin() + index, item);
    if (cur >= index)
        ++cur;
    if (anchor >= index)
        ++anchor;
    Refresh(hwnd);
    return index;
}

LRESULT ListBoxState::DeleteItem(HWND hwnd, WPARAM wParam)
{
    INT_PTR i = static_cast<INT_PTR>(wParam);
    if (!Valid(i))
        return LB_ERR;
    ListItem gone = items[static_cast<size_t>(i)];
    items.erase(items.begin() + i);
    if (cur == i)
        cur = -1;
    else if (cur > i)
        --cur;
    if (anchor >= i)
        anchor = std::max(-1, anchor - 1);
    if ((OwnerDraw() || gone.data) && hwnd)
        if (HWND__* r = Rec(hwnd); r && r->parent)
        {
            DELETEITEMSTRUCT d{ODT_LISTBOX, static_cast<UINT>(id), static_cast<UINT>(i), hwnd, gone.data};
            SendMessageA(r->parent, WM_DELETEITEM, static_cast<WPARAM>(id), reinterpret_cast<LPARAM>(&d));
        }
    Refresh(hwnd);
    return static_cast<LRESULT>(items.size());
}

LRESULT ListBoxState::ResetContent(HWND hwnd)
{
    std::vector<ListItem> gone;
    gone.swap(items);
    cur = anchor = -1;
    top = 0;
    if (hwnd)
        if (HWND__* r = Rec(hwnd); r && r->parent)
            for (size_t i = 0; i < gone.size(); ++i)
                if (OwnerDraw() || gone[i].data)
                {
                    DELETEITEMSTRUCT d{ODT_LISTBOX, static_cast<UINT>(id), static_cast<UINT>(i), hwnd,
                                       gone[i].data};
                    SendMessageA(r->parent, WM_DELETEITEM, static_cast<WPARAM>(id),
                                 reinterpret_cast<LPARAM>(&d));
                }
    Refresh(hwnd);
    return 0;
}

LRESULT ListBoxState::SetItemImage(HWND hwnd, WPARAM wParam, LPARAM lParam)
{
    INT_PTR i = static_cast<INT_PTR>(wParam);
    if (!Valid(i))
        return LB_ERR;
    items[static_cast<size_t>(i)].image = static_cast<int>(lParam);
    Refresh(hwnd);
    return 0;
}

LRESULT ListBoxState::GetItemImage(WPARAM wParam)
{
    INT_PTR i = static_cast<INT_PTR>(wParam);
    return Valid(i) ? items[static_cast<size_t>(i)].image : LB_ERR;
}

LRESULT ListBoxState::GetItemText(WPARAM wParam, LPARAM lParam)
{
    INT_PTR i = static_cast<INT_PTR>(wParam);
    if (!Valid(i) || !lParam)
        return LB_ERR;
    return CopyItemOut(items[static_cast<size_t>(i)], !HasStrings(), lParam);
}

LRESULT ListBoxState::GetItemTextLength(WPARAM wParam)
{
    INT_PTR i = static_cast<INT_PTR>(wParam);
    if (!Valid(i))
        return LB_ERR;
    return HasStrings() ? items[static_cast<size_t>(i)].text.GetLength()
                        : static_cast<LRESULT>(sizeof(DWORD_PTR));
}

LRESULT ListBoxState::GetItemData(WPARAM wParam)
{
    INT_PTR i = static_cast<INT_PTR>(wParam);
    return Valid(i) ? static_cast<LRESULT>(items[static_cast<size_t>(i)].data) : LB_ERR;
}

LRESULT ListBoxState::SetItemData(WPARAM wParam, LPARAM lParam)
{
    INT_PTR i = static_cast<INT_PTR>(wParam);
    if (i == -1)
    {
        for (ListItem& it : items)
            it.data = static_cast<DWORD_PTR>(lParam);
        return 0;
    }
    if (!Valid(i))
        return LB_ERR;
    items[static_cast<size_t>(i)].data = static_cast<DWORD_PTR>(lParam);
    return 0;
}

LRESULT ListBoxState::FindItem(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    const CString what = lParam ? reinterpret_cast<const char*>(lParam) : "";
    const int i = FindItemAfter(static_cast<int>(items.size()), wParam,
                                [&](int k)
                                {
                                    const ListItem& it = items[static_cast<size_t>(k)];
                                    return HasStrings()
                                               ? ItemTextMatches(it.text, what, message == LB_FINDSTRINGEXACT)
                                               : it.data == static_cast<DWORD_PTR>(lParam);
                                });
    if (i < 0)
        return LB_ERR;
    if (message == LB_SELECTSTRING)
    {
        if (MultiSel())
            return LB_ERR;
        SelectOnly(i);
        cur = anchor = i;
        EnsureVisible(hwnd, i);
    }
    return i;
}

LRESULT ListBoxState::GetCurSel()
{
    const int count = static_cast<int>(items.size());
    if (MultiSel())
        return cur >= 0 ? cur : 0;
    return cur >= 0 && cur < count && items[static_cast<size_t>(cur)].selected ? cur : LB_ERR;
}

LRESULT ListBoxState::SetCurSel(HWND hwnd, WPARAM wParam)
{
    if (MultiSel())
        return LB_ERR;
    INT_PTR i = static_cast<INT_PTR>(wParam);
    if (!Valid(i))
    {
        SelectOnly(-1);
        cur = -1;
        Refresh(hwnd);
        return LB_ERR;
    }
    SelectOnly(static_cast<int>(i));
    cur = anchor = static_cast<int>(i);
    EnsureVisible(hwnd, cur);
    return i;
}

LRESULT ListBoxState::GetSel(WPARAM wParam)
{
    INT_PTR i = static_cast<INT_PTR>(wParam);
    return Valid(i) ? (items[static_cast<size_t>(i)].selected ? 1 : 0) : LB_ERR;
}

LRESULT ListBoxState::SetSel(HWND hwnd, WPARAM wParam, LPARAM lParam)
{
    if (!MultiSel())
        return LB_ERR;
    INT_PTR i = static_cast<INT_PTR>(lParam);
    if (i == -1)
    {
        for (ListItem& it : items)
            it.selected = wParam != 0;
    }
    else if (Valid(i))
    {
        items[static_cast<size_t>(i)].selected = wParam != 0;
        cur = static_cast<int>(i);
        if (wParam)
            anchor = static_cast<int>(i);
        EnsureVisible(hwnd, cur);
    }
    else
        return LB_ERR;
    Refresh(hwnd);
    return 0;
}

LRESULT ListBoxState::SelectRange(HWND hwnd, WPARAM wParam, LPARAM lParam)
{
    const int count = static_cast<int>(items.size());
    if (!MultiSel())
        return LB_ERR;
    int a = LOWORD(lParam), b = HIWORD(lParam);
    for (int i = std::max(0, std::min(a, b)); i <= std::min(count - 1, std::max(a, b)); ++i)
        items[static_cast<size_t>(i)].selected = wParam != 0;
    Refresh(hwnd);
    return 0;
}

LRESULT ListBoxState::GetSelCount()
{
    if (!MultiSel())
        return LB_ERR;
    return std::count_if(items.begin(), items.end(), [](const ListItem& it) { return it.selected; });
}

LRESULT ListBoxState::GetSelItems(WPARAM wParam, LPARAM lParam)
{
    const int count = static_cast<int>(items.size());
    if (!MultiSel())
        return LB_ERR;
    int* out = reinterpret_cast<int*>(lParam);
    int n = 0;
    for (int i = 0; i < count && n < static_cast<int>(wParam); ++i)
        if (items[static_cast<size_t>(i)].selected)
            out[n++] = i;
    return n;
}

LRESULT ListBoxState::SetCaretIndex(HWND hwnd, WPARAM wParam)
{
    INT_PTR i = static_cast<INT_PTR>(wParam);
    if (!Valid(i))
        return LB_ERR;
    cur = static_cast<int>(i);
    EnsureVisible(hwnd, cur);
    return 0;
}

LRESULT ListBoxState::SetTopIndex(HWND hwnd, WPARAM wParam)
{
    const int count = static_cast<int>(items.size());
    INT_PTR i = static_cast<INT_PTR>(wParam);
    if (!Valid(i) && !(i == 0 && count == 0))
        return LB_ERR;
    top = static_cast<int>(i);
    Refresh(hwnd);
    return 0;
}

LRESULT ListBoxState::GetItemRect(HWND hwnd, WPARAM wParam, LPARAM lParam)
{
    INT_PTR i = static_cast<INT_PTR>(wParam);
    if (!Valid(i) || !lParam)
        return LB_ERR;
    int h = ItemHeight(hwnd);
    RECT client{};
    if (!::GetClientRect(hwnd, &client))
        client = RECT{0, 0, rect.right - rect.left, rect.bottom - rect.top};
    *reinterpret_cast<RECT*>(lParam) =
        RECT{0, (static_cast<int>(i) - top) * h, client.right, (static_cast<int>(i) - top + 1) * h};
    return 0;
}

LRESULT ListBoxState::SetItemHeight(HWND hwnd, LPARAM lParam)
{
    if (LOWORD(lParam) == 0 || LOWORD(lParam) > 255)
        return LB_ERR;
    itemHeight = LOWORD(lParam);
    measured = true;
    Refresh(hwnd);
    return 0;
}

LRESULT ListBoxState::ItemFromPoint(HWND hwnd, LPARAM lParam)
{
    const int count = static_cast<int>(items.size());
    POINT p{static_cast<SHORT>(LOWORD(lParam)), static_cast<SHORT>(HIWORD(lParam))};
    int i = HitTest(hwnd, p);
    if (i < 0)
        return MAKELONG(static_cast<WORD>(std::max(0, count - 1)), 1);
    return MAKELONG(static_cast<WORD>(i), 0);
}

LRESULT ListBoxState::OnMouseSelect(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    const int count = static_cast<int>(items.size());
    if (message == WM_MOUSEMOVE && (!tracking || !(wParam & MK_LBUTTON)))
        return 0;
    if (message == WM_LBUTTONDOWN)
    {
        if (hwnd && ::GetFocus() != hwnd)
            ::SetFocus(hwnd);
        tracking = true;
    }
    POINT p{static_cast<SHORT>(LOWORD(lParam)), static_cast<SHORT>(HIWORD(lParam))};
    int i = HitTest(hwnd, p);
    if (i < 0)
        return 0;
    std::vector<bool> before;
    for (const ListItem& it : items)
        before.push_back(it.selected);
    if (style & LBS_MULTIPLESEL)
    {
        if (message == WM_LBUTTONDOWN)
        {
            items[static_cast<size_t>(i)].selected = !items[static_cast<size_t>(i)].selected;
            cur = anchor = i;
        }
    }
    else if (style & LBS_EXTENDEDSEL)
    {
        if (message == WM_LBUTTONDOWN && (wParam & MK_CONTROL))
        {
            items[static_cast<size_t>(i)].selected = !items[static_cast<size_t>(i)].selected;
            anchor = i;
        }
        else if ((wParam & MK_SHIFT) || message == WM_MOUSEMOVE)
        {
            int a = anchor < 0 ? i : anchor;
            for (int k = 0; k < count; ++k)
                items[static_cast<size_t>(k)].selected = k >= std::min(a, i) && k <= std::max(a, i);
        }
        else
        {
            SelectOnly(i);
            anchor = i;
        }
        cur = i;
    }
    else
    {
        SelectOnly(i);
        cur = anchor = i;
    }
    EnsureVisible(hwnd, i);
    bool changed = false;
    for (size_t k = 0; k < items.size(); ++k)
        changed = changed || items[k].selected != before[k];
    Refresh(hwnd);
    if (changed)
        Notify(hwnd, LBN_SELCHANGE);
    return 0;
}

LRESULT ListBoxState::OnKeyDown(HWND hwnd, WPARAM wParam)
{
    const int count = static_cast<int>(items.size());
    int next = cur;
    const int page = std::max(1, VisibleLines(hwnd) - 1);
    switch (wParam)
    {
    case VK_UP:
        next = cur <= 0 ? 0 : cur - 1;
        break;
    case VK_DOWN:
        next = cur < 0 ? 0 : std::min(count - 1, cur + 1);
        break;
    case VK_HOME:
        next = 0;
        break;
    case VK_END:
        next = count - 1;
        break;
    case VK_PRIOR:
        next = std::max(0, cur - page);
        break;
    case VK_NEXT:
        next = std::min(count - 1, cur + page);
        break;
    case VK_SPACE:
        if ((style & LBS_MULTIPLESEL) && Valid(cur))
        {
            items[static_cast<size_t>(cur)].selected = !items[static_cast<size_t>(cur)].selected;
            Refresh(hwnd);
            Notify(hwnd, LBN_SELCHANGE);
        }
        return 0;
    default:
        return 0;
    }
    if (count == 0 || next < 0)
        return 0;
    if (style & LBS_MULTIPLESEL)
        cur = next;
    else if ((style & LBS_EXTENDEDSEL) && (ModifierState() & Qt::ShiftModifier))
    {
        int a = anchor < 0 ? next : anchor;
        for (int k = 0; k < count; ++k)
            items[static_cast<size_t>(k)].selected = k >= std::min(a, next) && k <= std::max(a, next);
        cur = next;
    }
    else
    {
        bool changed = next != cur || !items[static_cast<size_t>(next)].selected;
        SelectOnly(next);
        cur = anchor = next;
        EnsureVisible(hwnd, next);
        if (changed)
            Notify(hwnd, LBN_SELCHANGE);
        return 0;
    }
    EnsureVisible(hwnd, next);
    Notify(hwnd, LBN_SELCHANGE);
    return 0;
}

LRESULT ListBoxState::OnMouseWheel(HWND hwnd, WPARAM wParam)
{
    // Three rows a notch of the wheel.
    const int delta = static_cast<short>(HIWORD(wParam));
    top = std::max(0, top - delta * 3 / WHEEL_DELTA);
    Refresh(hwnd);
    return 0;
}

LRESULT ListBoxState::OnVScroll(HWND hwnd, WPARAM wParam)
{
    const int count = static_cast<int>(items.size());
    switch (LOWORD(wParam))
    {
    case SB_LINEUP:
        --top;
        break;
    case SB_LINEDOWN:
        ++top;
        break;
    case SB_PAGEUP:
        top -= VisibleLines(hwnd);
        break;
    case SB_PAGEDOWN:
        top += VisibleLines(hwnd);
        break;
    case SB_TOP:
        top = 0;
        break;
    case SB_BOTTOM:
        top = count;
        break;
    case SB_THUMBPOSITION:
    case SB_THUMBTRACK:
        top = static_cast<SHORT>(HIWORD(wParam));
        break;
    default:
        break;
    }
    Refresh(hwnd);
    return 0;
}

LRESULT ListBoxState::OnSetFont(CWnd* wnd, HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    WndState::Proc(wnd, message, wParam, lParam);
    if (!OwnerDraw())
        itemHeight = 0;
    Refresh(hwnd);
    return 0;
}
int ItemIndexForNew(const std::vector<ListItem>& items, bool insert, WPARAM wParam, bool sorted,
                    const CString& text)
{
    const int count = static_cast<int>(items.size());
    if (insert)
    {
        const int index = static_cast<int>(static_cast<INT_PTR>(wParam));
        return index < 0 ? count : (index > count ? -1 : index);
    }
    int index = count;
    if (sorted)
    {
        index = 0;
        while (index < count && items[static_cast<size_t>(index)].text.CompareNoCase(text) <= 0)
            ++index;
    }
    return index;
}

LRESULT CopyItemOut(const ListItem& item, bool isData, LPARAM buffer)
{
    if (isData)
    {
        std::memcpy(reinterpret_cast<void*>(buffer), &item.data, sizeof(DWORD_PTR));
        return sizeof(DWORD_PTR);
    }
    std::memcpy(reinterpret_cast<char*>(buffer), item.text.GetString(),
                static_cast<size_t>(item.text.GetLength()) + 1);
    return item.text.GetLength();
}

bool ItemTextMatches(const CString& text, const CString& asked, bool exact)
{
    if (exact)
        return text.CompareNoCase(asked) == 0;
    return text.GetLength() >= asked.GetLength() && text.Left(asked.GetLength()).CompareNoCase(asked) == 0;
}

void GetItemString(const CWnd& control, UINT lengthMessage, UINT textMessage, int index, CString& text)
{
    auto& wnd = const_cast<CWnd&>(control);
    const int n = static_cast<int>(wnd.SendMessage(lengthMessage, static_cast<WPARAM>(index)));
    if (n == -1)
    {
        text.Empty();
        return;
    }
    char* p = text.GetBuffer(n + 1);
    wnd.SendMessage(textMessage, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(p));
    text.ReleaseBuffer();
}
} // namespace afx

using namespace afx;

// CListBox
// ---------------------------------------------------------------------------------------------------

IMPLEMENT_DYNAMIC(CListBox, CWnd)

WndState* CListBox::NewState() const
{
    return NewListBoxState().release();
}

BOOL CListBox::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id)
{
    return CWnd::Create(WC_LISTBOX, nullptr, style, rect, parent, id);
}

int CListBox::GetCount() const
{
    return static_cast<int>(const_cast<CListBox*>(this)->SendMessage(LB_GETCOUNT));
}

int CListBox::AddString(LPCTSTR text)
{
    return static_cast<int>(SendMessage(LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text)));
}

int CListBox::InsertString(int index, LPCTSTR text)
{
    return static_cast<int>(
        SendMessage(LB_INSERTSTRING, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(text)));
}

int CListBox::DeleteString(UINT index)
{
    return static_cast<int>(SendMessage(LB_DELETESTRING, index));
}

void CListBox::ResetContent()
{
    SendMessage(LB_RESETCONTENT);
}

int CListBox::GetText(int index, LPTSTR buffer) const
{
    return static_cast<int>(const_cast<CListBox*>(this)->SendMessage(LB_GETTEXT, static_cast<WPARAM>(index),
                                                                     reinterpret_cast<LPARAM>(buffer)));
}

void CListBox::GetText(int index, CString& text) const
{
    afx::GetItemString(*this, LB_GETTEXTLEN, LB_GETTEXT, index, text);
}

int CListBox::GetTextLen(int index) const
{
    return static_cast<int>(
        const_cast<CListBox*>(this)->SendMessage(LB_GETTEXTLEN, static_cast<WPARAM>(index)));
}

DWORD_PTR CListBox::GetItemData(int index) const
{
    return static_cast<DWORD_PTR>(
        const_cast<CListBox*>(this)->SendMessage(LB_GETITEMDATA, static_cast<WPARAM>(index)));
}

int CListBox::SetItemData(int index, DWORD_PTR data)
{
    return static_cast<int>(
        SendMessage(LB_SETITEMDATA, static_cast<WPARAM>(index), static_cast<LPARAM>(data)));
}

int CListBox::FindString(int startAfter, LPCTSTR text) const
{
    return static_cast<int>(const_cast<CListBox*>(this)->SendMessage(
        LB_FINDSTRING, static_cast<WPARAM>(startAfter), reinterpret_cast<LPARAM>(text)));
}

int CListBox::FindStringExact(int startAfter, LPCTSTR text) const
{
    return static_cast<int>(const_cast<CListBox*>(this)->SendMessage(
        LB_FINDSTRINGEXACT, static_cast<WPARAM>(startAfter), reinterpret_cast<LPARAM>(text)));
}

int CListBox::SelectString(int startAfter, LPCTSTR text)
{
    return static_cast<int>(
        SendMessage(LB_SELECTSTRING, static_cast<WPARAM>(startAfter), reinterpret_cast<LPARAM>(text)));
}

int CListBox::GetCurSel() const
{
    return static_cast<int>(const_cast<CListBox*>(this)->SendMessage(LB_GETCURSEL));
}

int CListBox::SetCurSel(int select)
{
    return static_cast<int>(SendMessage(LB_SETCURSEL, static_cast<WPARAM>(select)));
}

int CListBox::GetSel(int index) const
{
    return static_cast<int>(const_cast<CListBox*>(this)->SendMessage(LB_GETSEL, static_cast<WPARAM>(index)));
}

int CListBox::SetSel(int index, BOOL select)
{
    return static_cast<int>(SendMessage(LB_SETSEL, static_cast<WPARAM>(select), index));
}

int CListBox::GetSelCount() const
{
    return static_cast<int>(const_cast<CListBox*>(this)->SendMessage(LB_GETSELCOUNT));
}

int CListBox::GetSelItems(int max, LPINT items) const
{
    return static_cast<int>(const_cast<CListBox*>(this)->SendMessage(LB_GETSELITEMS, static_cast<WPARAM>(max),
                                                                     reinterpret_cast<LPARAM>(items)));
}

int CListBox::SelItemRange(BOOL select, int first, int last)
{
    return static_cast<int>(SendMessage(LB_SELITEMRANGE, static_cast<WPARAM>(select),
                                        MAKELONG(static_cast<WORD>(first), static_cast<WORD>(last))));
}

int CListBox::GetCaretIndex() const
{
    return static_cast<int>(const_cast<CListBox*>(this)->SendMessage(LB_GETCARETINDEX));
}

int CListBox::SetCaretIndex(int index, BOOL scroll)
{
    return static_cast<int>(SendMessage(LB_SETCARETINDEX, static_cast<WPARAM>(index), scroll));
}

int CListBox::GetAnchorIndex() const
{
    return static_cast<int>(const_cast<CListBox*>(this)->SendMessage(LB_GETANCHORINDEX));
}

int CListBox::GetTopIndex() const
{
    return static_cast<int>(const_cast<CListBox*>(this)->SendMessage(LB_GETTOPINDEX));
}

int CListBox::SetTopIndex(int index)
{
    return static_cast<int>(SendMessage(LB_SETTOPINDEX, static_cast<WPARAM>(index)));
}

int CListBox::GetItemRect(int index, LPRECT rect) const
{
    return static_cast<int>(const_cast<CListBox*>(this)->SendMessage(
        LB_GETITEMRECT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(rect)));
}

int CListBox::SetItemHeight(int index, UINT height)
{
    return static_cast<int>(SendMessage(LB_SETITEMHEIGHT, static_cast<WPARAM>(index), MAKELONG(height, 0)));
}

int CListBox::GetItemHeight(int index) const
{
    return static_cast<int>(
        const_cast<CListBox*>(this)->SendMessage(LB_GETITEMHEIGHT, static_cast<WPARAM>(index)));
}

UINT CListBox::ItemFromPoint(CPoint point, BOOL& outside) const
{
    DWORD r = static_cast<DWORD>(const_cast<CListBox*>(this)->SendMessage(
        LB_ITEMFROMPOINT, 0, MAKELONG(static_cast<WORD>(point.x), static_cast<WORD>(point.y))));
    outside = HIWORD(r);
    return LOWORD(r);
}

void CListBox::DrawItem(LPDRAWITEMSTRUCT dis)
{
    DefaultDrawItem(dis);
}

void CListBox::MeasureItem(LPMEASUREITEMSTRUCT) {}

int CListBox::CompareItem(LPCOMPAREITEMSTRUCT)
{
    return 0;
}

void CListBox::DeleteItem(LPDELETEITEMSTRUCT) {}

BOOL CListBox::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result)
{
    switch (message)
    {
    case WM_DRAWITEM:
        DrawItem(reinterpret_cast<LPDRAWITEMSTRUCT>(lParam));
        return TRUE;
    case WM_MEASUREITEM:
        MeasureItem(reinterpret_cast<LPMEASUREITEMSTRUCT>(lParam));
        return TRUE;
    case WM_COMPAREITEM:
        if (result)
            *result = CompareItem(reinterpret_cast<LPCOMPAREITEMSTRUCT>(lParam));
        return TRUE;
    case WM_DELETEITEM:
        DeleteItem(reinterpret_cast<LPDELETEITEMSTRUCT>(lParam));
        return TRUE;
    default:
        return CWnd::OnChildNotify(message, wParam, lParam, result);
    }
}

// CCheckListBox
// ------------------------------------------------------------------------------------------------

IMPLEMENT_DYNAMIC(CCheckListBox, CListBox)

BEGIN_MESSAGE_MAP(CCheckListBox, CListBox)
ON_WM_LBUTTONDOWN()
ON_WM_LBUTTONDBLCLK()
ON_WM_KEYDOWN()
ON_MESSAGE(LB_GETITEMDATA, &CCheckListBox::OnLBGetItemData)
ON_MESSAGE(LB_SETITEMDATA, &CCheckListBox::OnLBSetItemData)
ON_MESSAGE(LB_DELETESTRING, &CCheckListBox::OnLBDeleteString)
ON_MESSAGE(LB_RESETCONTENT, &CCheckListBox::OnLBResetContent)
END_MESSAGE_MAP()

namespace
{
const int kCheckSize = 13;

// Frees a record of the list's lines.
void FreeCheckRecord(WndState* state, AFX_CHECK_DATA* record)
{
    if (auto* lines = dynamic_cast<ListBoxState*>(state))
        std::erase_if(lines->checkRecords, [record](const auto& owned) { return owned.get() == record; });
}
} // namespace

// The records belong to the lines' state and go with it.
CCheckListBox::~CCheckListBox() = default;

BOOL CCheckListBox::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id)
{
    return CListBox::Create(style | LBS_OWNERDRAWFIXED | LBS_HASSTRINGS, rect, parent, id);
}

AFX_CHECK_DATA* CCheckListBox::CheckData(int index, bool create) const
{
    auto* self = const_cast<CCheckListBox*>(this);
    LRESULT r = self->CWnd::DefWindowProc(LB_GETITEMDATA, static_cast<WPARAM>(index), 0);
    if (r == LB_ERR)
        return nullptr;
    auto* data = reinterpret_cast<AFX_CHECK_DATA*>(r);
    auto* lines = dynamic_cast<ListBoxState*>(State());
    if (!data && create && lines)
    {
        data = lines->checkRecords.emplace_back(NewCheckData()).get();
        self->CWnd::DefWindowProc(LB_SETITEMDATA, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(data));
    }
    return data;
}

void CCheckListBox::SetCheckStyle(UINT style)
{
    m_nStyle = style;
}

void CCheckListBox::SetCheck(int index, int check)
{
    if (check == 2 && (m_nStyle == BS_CHECKBOX || m_nStyle == BS_AUTOCHECKBOX))
        return;
    if (AFX_CHECK_DATA* d = CheckData(index, true))
    {
        d->m_nCheck = check;
        InvalidateCheck(index);
    }
}

int CCheckListBox::GetCheck(int index) const
{
    AFX_CHECK_DATA* d = CheckData(index, false);
    return d ? d->m_nCheck : 0;
}

void CCheckListBox::Enable(int index, BOOL enabled)
{
    if (AFX_CHECK_DATA* d = CheckData(index, true))
    {
        d->m_bEnabled = enabled;
        CRect r;
        if (GetItemRect(index, &r) != LB_ERR)
            InvalidateRect(&r);
    }
}

BOOL CCheckListBox::IsEnabled(int index) const
{
    AFX_CHECK_DATA* d = CheckData(index, false);
    return d ? d->m_bEnabled : TRUE;
}

CRect CCheckListBox::OnGetCheckPosition(CRect, CRect checkBox)
{
    return checkBox;
}

int CCheckListBox::CalcMinimumItemHeight()
{
    CClientDC dc(this);
    TEXTMETRICA tm{};
    dc.GetTextMetrics(&tm);
    return std::max<int>(tm.tmHeight, kCheckSize + 2);
}

void CCheckListBox::InvalidateCheck(int index)
{
    // The whole line: a derived list may draw its boxes elsewhere in it (a keyboard toggle would not show).
    CRect r;
    if (m_hWnd && GetItemRect(index, &r) != LB_ERR)
        InvalidateRect(&r, FALSE);
}

void CCheckListBox::MeasureItem(LPMEASUREITEMSTRUCT mis)
{
    mis->itemHeight = static_cast<UINT>(CalcMinimumItemHeight());
}

void CCheckListBox::DeleteItem(LPDELETEITEMSTRUCT dis)
{
    auto* d = reinterpret_cast<AFX_CHECK_DATA*>(dis->itemData);
    if (d)
    {
        dis->itemData = d->m_dwUserData;
        FreeCheckRecord(State(), d);
    }
    CListBox::DeleteItem(dis);
}

void CCheckListBox::DrawItem(LPDRAWITEMSTRUCT dis)
{
    // The text of the line: window text colour, grey when disabled, highlight when selected.
    CDC* dc = CDC::FromHandle(dis->hDC);
    if (!dc || static_cast<int>(dis->itemID) < 0)
        return;
    CRect r(dis->rcItem);
    AFX_CHECK_DATA* d = CheckData(static_cast<int>(dis->itemID), false);
    const bool enabled = IsWindowEnabled() && (!d || d->m_bEnabled);
    const bool selected = (dis->itemState & ODS_SELECTED) != 0 && enabled;
    dc->FillSolidRect(r, GetSysColor(selected ? COLOR_HIGHLIGHT : COLOR_WINDOW));
    CString text;
    GetText(static_cast<int>(dis->itemID), text);
    dc->SetBkMode(TRANSPARENT);
    dc->SetTextColor(GetSysColor(!enabled   ? COLOR_GRAYTEXT
                                 : selected ? COLOR_HIGHLIGHTTEXT
                                            : COLOR_WINDOWTEXT));
    CRect t = r;
    t.left += 2;
    dc->DrawText(text, t, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
    if (dis->itemState & ODS_FOCUS)
        dc->DrawFocusRect(r);
}

void CCheckListBox::PreDrawItem(LPDRAWITEMSTRUCT dis)
{
    CDC* dc = CDC::FromHandle(dis->hDC);
    if (!dc)
        return;
    const int index = static_cast<int>(dis->itemID);
    AFX_CHECK_DATA* d = CheckData(index, false);
    const int check = d ? d->m_nCheck : 0;
    const bool enabled = IsWindowEnabled() && (!d || d->m_bEnabled);
    CRect item(dis->rcItem);
    const int offset = std::max(0, (item.Height() - kCheckSize) / 2);
    CRect box(item.left + 1, item.top + offset, item.left + 1 + kCheckSize, item.top + offset + kCheckSize);
    dc->FillSolidRect(CRect(item.left, item.top, item.left + kCheckSize + 4, item.bottom),
                      GetSysColor(COLOR_WINDOW));
    box = OnGetCheckPosition(item, box);
    dc->FillSolidRect(box, enabled ? RGB(255, 255, 255) : GetSysColor(COLOR_BTNFACE));
    CBrush frame(RGB(128, 128, 128));
    dc->FrameRect(box, &frame);
    if (check)
    {
        CPen pen(PS_SOLID, 2, check == 2 || !enabled ? RGB(128, 128, 128) : RGB(0, 0, 0));
        CPen* old = dc->SelectObject(&pen);
        dc->MoveTo(box.left + 3, box.top + 6);
        dc->LineTo(box.left + 5, box.top + 9);
        dc->LineTo(box.right - 3, box.top + 3);
        dc->SelectObject(old);
    }
    DRAWITEMSTRUCT text = *dis;
    text.rcItem.left += kCheckSize + 4;
    DrawItem(&text);
}

BOOL CCheckListBox::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result)
{
    if (message == WM_DRAWITEM)
    {
        PreDrawItem(reinterpret_cast<LPDRAWITEMSTRUCT>(lParam));
        return TRUE;
    }
    return CListBox::OnChildNotify(message, wParam, lParam, result);
}

int CCheckListBox::CheckFromPoint(CPoint point, BOOL& inCheck)
{
    inCheck = FALSE;
    BOOL outside = FALSE;
    int index = static_cast<int>(ItemFromPoint(point, outside));
    if (outside || index < 0 || index >= GetCount())
        return -1;
    CRect r;
    GetItemRect(index, &r);
    inCheck = point.x < r.left + kCheckSize + 4;
    return index;
}

void CCheckListBox::SetSelectionCheck(int check)
{
    for (int i = 0; i < GetCount(); ++i)
        if (GetSel(i) > 0 && IsEnabled(i))
            SetCheck(i, check);
}

void CCheckListBox::OnLButtonDown(UINT flags, CPoint point)
{
    SetFocus();
    BOOL inCheck = FALSE;
    int index = CheckFromPoint(point, inCheck);
    if (index >= 0 && !IsEnabled(index))
        return;
    if (index >= 0 && inCheck && (m_nStyle == BS_AUTOCHECKBOX || m_nStyle == BS_AUTO3STATE))
    {
        int n = m_nStyle == BS_AUTO3STATE ? 3 : 2;
        SetCheck(index, (GetCheck(index) + 1) % n);
        CWnd::OnLButtonDown(flags, point);
        if (CWnd* parent = GetParent())
            parent->SendMessage(WM_COMMAND, MAKELONG(static_cast<WORD>(GetDlgCtrlID()), CLBN_CHKCHANGE),
                                reinterpret_cast<LPARAM>(m_hWnd));
        return;
    }
    CWnd::OnLButtonDown(flags, point);
}

void CCheckListBox::OnLButtonDblClk(UINT flags, CPoint point)
{
    BOOL inCheck = FALSE;
    int index = CheckFromPoint(point, inCheck);
    if (index >= 0 && inCheck)
    {
        OnLButtonDown(flags, point);
        return;
    }
    CWnd::OnLButtonDblClk(flags, point);
}

void CCheckListBox::OnKeyDown(UINT ch, UINT repeat, UINT flags)
{
    if (ch == VK_SPACE && (m_nStyle == BS_AUTOCHECKBOX || m_nStyle == BS_AUTO3STATE))
    {
        int index = GetCaretIndex();
        if (index >= 0 && IsEnabled(index))
        {
            int n = m_nStyle == BS_AUTO3STATE ? 3 : 2;
            int check = (GetCheck(index) + 1) % n;
            if (GetStyle() & (LBS_MULTIPLESEL | LBS_EXTENDEDSEL))
                SetSelectionCheck(check);
            else
                SetCheck(index, check);
            if (CWnd* parent = GetParent())
                parent->SendMessage(WM_COMMAND, MAKELONG(static_cast<WORD>(GetDlgCtrlID()), CLBN_CHKCHANGE),
                                    reinterpret_cast<LPARAM>(m_hWnd));
        }
        return;
    }
    CWnd::OnKeyDown(ch, repeat, flags);
}

LRESULT CCheckListBox::OnLBGetItemData(WPARAM wParam, LPARAM)
{
    LRESULT r = CWnd::DefWindowProc(LB_GETITEMDATA, wParam, 0);
    if (r == LB_ERR)
        return LB_ERR;
    auto* d = reinterpret_cast<AFX_CHECK_DATA*>(r);
    return d ? static_cast<LRESULT>(d->m_dwUserData) : 0;
}

LRESULT CCheckListBox::OnLBSetItemData(WPARAM wParam, LPARAM lParam)
{
    int index = static_cast<int>(static_cast<INT_PTR>(wParam));
    if (index < 0 || index >= GetCount())
        return LB_ERR;
    if (AFX_CHECK_DATA* d = CheckData(index, true))
        d->m_dwUserData = static_cast<DWORD_PTR>(lParam);
    return 0;
}

LRESULT CCheckListBox::OnLBDeleteString(WPARAM wParam, LPARAM lParam)
{
    int index = static_cast<int>(static_cast<INT_PTR>(wParam));
    if (AFX_CHECK_DATA* d = CheckData(index, false))
    {
        CWnd::DefWindowProc(LB_SETITEMDATA, wParam, 0);
        FreeCheckRecord(State(), d);
    }
    return CWnd::DefWindowProc(LB_DELETESTRING, wParam, lParam);
}

LRESULT CCheckListBox::OnLBResetContent(WPARAM wParam, LPARAM lParam)
{
    for (int i = 0; i < GetCount(); ++i)
        if (AFX_CHECK_DATA* d = CheckData(i, false))
        {
            CWnd::DefWindowProc(LB_SETITEMDATA, static_cast<WPARAM>(i), 0);
            FreeCheckRecord(State(), d);
        }
    return CWnd::DefWindowProc(LB_RESETCONTENT, wParam, lParam);
}
