// Frame windows: menu bar, accelerators, control bars (tool bar and status bar) and the view.
#include "classes.h"
#include "menuimpl.h"

#include <mfc/afxbusy.h>
#include <mfc/afxdocview.h>
#include <win32/resources.h>

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QSvgRenderer>
#include <QToolButton>

#include <utility>

#define FWS_ADDTOTITLE 0x00008000u
// With this bit the document's name leads, as in "Plan - App"; without it the same title reads
// "App - Plan". It matters only when FWS_ADDTOTITLE lets the name in at all.
#define FWS_PREFIXTITLE 0x00004000u

namespace afx
{
namespace
{
// The top-level widget of a frame: the menu bar above the client area.
struct FrameState : WndState
{
    FrameState() { className = "AfxFrameOrView"; }
    QPointer<QMenuBar> menuBar;
    QPointer<QWidget> clientArea;

    // Builds two layers: the outer widget is the window itself, and the client area inside it is
    // what the window's record gets as its client. The menu bar starts hidden, so the client has
    // the whole height until BuildMenuBar shows the bar.
    QWidget* MakeWidget(HWND hwnd, QWidget* parent) override
    {
        auto* outer = new QWidget(parent);
        outer->setWindowFlags(TopLevelFlags(style, exStyle, parent != nullptr));
        outer->setWindowTitle(ToQt(text));
        menuBar = new QMenuBar(outer);
        menuBar->hide();
        clientArea = new QWidget(outer);
        clientArea->setAutoFillBackground(true);
        TagWidget(clientArea, hwnd);
        Rec(hwnd)->client = clientArea;
        // An empty rectangle still gives a widget of 1 by 1. The resize comes before Layout, which
        // reads the outer widget's size.
        outer->resize(std::max<LONG>(rect.right - rect.left, 1), std::max<LONG>(rect.bottom - rect.top, 1));
        Layout(outer);
        return outer;
    }

    void LayoutNonClient(HWND hwnd) override
    {
        if (HWND__* r = Rec(hwnd); r && r->widget)
            Layout(r->widget);
    }

    LRESULT Proc(CWnd* wnd, UINT message, WPARAM wParam, LPARAM lParam) override
    {
        // The base class handles the message first, so that the title set by ShowTitle is the last
        // one and keeps its "[*]" mark.
        const LRESULT result = WndState::Proc(wnd, message, wParam, lParam);
        if (message == WM_SETTEXT)
            ShowTitle(wnd->m_hWnd);
        return result;
    }

    void Mirror(HWND hwnd) override
    {
        WndState::Mirror(hwnd);
        ShowTitle(hwnd);
    }

    // The title with the desktop's mark of unsaved changes: Qt shows "[*]" as an asterisk while the
    // window is marked modified (its document's changes), and not at all otherwise.
    void ShowTitle(HWND hwnd)
    {
        // Only a window without a parent has a title of its own to show; the others are left
        // alone.
        if (HWND__* r = Rec(hwnd); r && r->widget && !r->parent)
            r->widget->setWindowTitle(ToQt(text) + QStringLiteral("[*]"));
    }

    void Layout(QWidget* outer)
    {
        int top = 0;
        // isVisibleTo asks whether the bar would show once its parent does. Plain isVisible is
        // false while the frame is still hidden, and the client would then be laid out over the
        // menu bar's place.
        if (menuBar && menuBar->isVisibleTo(outer))
        {
            top = menuBar->sizeHint().height();
            menuBar->setGeometry(0, 0, outer->width(), top);
        }
        // With an outer height of 600 and a menu bar of 25 the client starts at 25 and is 575
        // high. The max keeps the height from going negative in a window lower than its menu bar.
        if (clientArea)
            clientArea->setGeometry(0, top, outer->width(), std::max(0, outer->height() - top));
    }
};

// The frame's menu bar from its menu.
void BuildMenuBar(HWND hwnd)
{
    HWND__* r = Rec(hwnd);
    // The cast picks out frames: for a window with another kind of state the call does nothing.
    auto* fs = dynamic_cast<FrameState*>(StateOf(hwnd));
    if (!r || !fs || !fs->menuBar)
        return;
    QMenuBar* bar = fs->menuBar;
    bar->clear();
    HMENU menu = r->menu;
    // A frame without a usable menu, or with an empty one, hides the bar and lays out again, so
    // that the client gets the bar's height back.
    if (!IsMenu(menu) || menu->items.empty())
    {
        bar->hide();
        fs->Layout(r->widget);
        return;
    }
    for (const MenuItem& it : menu->items)
    {
        // An item without a submenu is a command right on the bar, so it gets an action instead of
        // a drop-down.
        if (!it.sub)
        {
            QAction* a = bar->addAction(ToQt(it.text));
            // The id is copied because the handler runs long after the loop, when the reference to
            // the item may no longer hold. The handler also checks the window, which may be gone
            // by then.
            const UINT id = it.id;
            QObject::connect(a, &QAction::triggered, a,
                             [hwnd, id]
                             {
                                 if (IsLive(hwnd))
                                     PostMessageA(hwnd, WM_COMMAND, MAKELONG(static_cast<WORD>(id), 0), 0);
                             });
            continue;
        }
        QMenu* m = bar->addMenu(ToQt(it.text));
        HMENU sub = it.sub;
        QObject::connect(m, &QMenu::aboutToShow, m,
                         [m, sub, hwnd]
                         {
                             // Sent, not posted: the frame's OnInitMenuPopup has to update the
                             // items' state and text before FillQMenu carries them over to the Qt
                             // menu.
                             if (IsLive(hwnd))
                                 SendMessageA(hwnd, WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(sub), 0);
                             FillQMenu(m, sub, hwnd);
                         });
        // This is the first fill; the handler above fills the same menu again each time it is
        // about to open.
        FillQMenu(m, sub, hwnd);
    }
    // The bar is shown before the layout, since Layout reserves height only for a bar that is not
    // hidden.
    bar->show();
    fs->Layout(r->widget);
}

// A status bar: panes of text in sunken boxes; the stretching pane takes the room left.
struct StatusState : WndState
{
    StatusState() { className = "msctls_statusbar32"; }
    CStatusBar* bar = nullptr;
    QWidget* MakeWidget(HWND hwnd, QWidget* parent) override;
};

// The panes of a status bar as it shows them at a width: each pane's box and its text as it fits there
// (elided where it does not).
struct ShownPane
{
    QRect box;
    QString text;
    bool border = true;
};

// Works in two passes: the first finds the widths, the second places the boxes. At width 400 with
// a stretching pane and two of 60, fixed is 2 + 62 + 62 = 126 and the stretching pane gets 400 -
// 126 - 4 = 270; the boxes start at 2, 274 and 336. Painting and ShownStatusText both use it, so
// the text reported is the text drawn.
std::vector<ShownPane> StatusPanes(const CStatusBar& bar, const QFontMetrics& fm, int width, int height)
{
    const int n = static_cast<int>(bar.m_panes.size());
    std::vector<int> widths(static_cast<size_t>(n));
    int fixed = 0, stretch = -1;
    for (int i = 0; i < n; ++i)
    {
        const CStatusBar::Pane& pane = bar.m_panes[static_cast<size_t>(i)];
        // Only the first pane with the stretch style stretches. A later one with that style is
        // measured like the others.
        if ((pane.style & SBPS_STRETCH) && stretch < 0)
            stretch = i;
        else
            widths[static_cast<size_t>(i)] =
                pane.width > 0 ? pane.width : fm.horizontalAdvance(ToQt(pane.text)) + 8;
        // The stretching pane's width is still 0 here, so it adds only its gap of 2.
        fixed += widths[static_cast<size_t>(i)] + 2;
    }
    // When the fixed panes already fill the bar, the stretching pane shrinks to 0 and the panes
    // after it run past the right edge.
    if (stretch >= 0)
        widths[static_cast<size_t>(stretch)] = std::max(0, width - fixed - 4);
    std::vector<ShownPane> shown;
    int x = 2;
    for (int i = 0; i < n; ++i)
    {
        const CStatusBar::Pane& pane = bar.m_panes[static_cast<size_t>(i)];
        const QRect r(x, 2, widths[static_cast<size_t>(i)], height - 4);
        // The 6 pixels taken off for the eliding are the insets of 3 on each side that paintEvent
        // leaves around the text; the two must change together.
        shown.push_back(
            {r, fm.elidedText(WithoutMnemonic(pane.text), Qt::ElideRight, std::max(0, r.width() - 6)),
             !(pane.style & SBPS_NOBORDERS)});
        x += r.width() + 2;
    }
    return shown;
}

class StatusWidget : public QWidget
{
public:
    StatusWidget(HWND h, QWidget* parent) : QWidget(parent), hwnd(h) { setAutoFillBackground(true); }
    HWND hwnd;

protected:
    void paintEvent(QPaintEvent*) override
    {
        // The bar object is looked up at each paint instead of being kept, so a widget whose
        // handle has no status bar object paints no panes.
        auto* bar = dynamic_cast<CStatusBar*>(CWnd::FromHandle(hwnd));
        if (!bar)
            return;
        QPainter p(this);
        for (const ShownPane& pane : StatusPanes(*bar, QFontMetrics(font()), width(), height()))
        {
            if (pane.border)
            {
                p.setPen(palette().color(QPalette::Mid));
                // drawRect with a thin pen covers one pixel more than the rectangle's width and
                // height, hence the -1 to stay inside the pane.
                p.drawRect(pane.box.adjusted(0, 0, -1, -1));
            }
            p.setPen(palette().color(QPalette::WindowText));
            p.drawText(pane.box.adjusted(3, 0, -3, 0), Qt::AlignVCenter | Qt::AlignLeft, pane.text);
        }
    }
};

QWidget* StatusState::MakeWidget(HWND hwnd, QWidget* parent)
{
    return new StatusWidget(hwnd, parent);
}

// A tool bar: a row of buttons with the images of the text library (SVG per command), or their texts.
struct ToolState : WndState
{
    ToolState() { className = "ToolbarWindow32"; }
    QWidget* MakeWidget(HWND, QWidget* parent) override
    {
        auto* w = new QWidget(parent);
        auto* layout = new QHBoxLayout(w);
        layout->setContentsMargins(2, 2, 2, 2);
        layout->setSpacing(1);
        // The stretch at the end keeps the buttons to the left. SetButtons empties the layout,
        // this item included, and adds a new one.
        layout->addStretch(1);
        w->setAutoFillBackground(true);
        return w;
    }
};

// A null icon is the answer for a missing or invalid SVG, and SetButtons then falls back to text.
QIcon CommandIcon(UINT id, int size)
{
    std::string svg;
    if (!win32::LoadResourceBytes(AfxGetResourceHandle(), MAKEINTRESOURCEA(id), "SVG", svg))
        return QIcon();
    QSvgRenderer renderer(QByteArray::fromStdString(svg));
    if (!renderer.isValid())
        return QIcon();
    QIcon icon;
    // One image for normal screens and one for double density: for size 24 these are 24x24 and
    // 48x48 pixels. The pixel ratio set below makes the larger one count as 24x24 too.
    for (int scale : {1, 2})
    {
        QPixmap pm(size * scale, size * scale);
        pm.fill(Qt::transparent);
        QPainter p(&pm);
        renderer.render(&p);
        // The painter has to let go of the pixmap before the pixmap is changed and copied into the
        // icon.
        p.end();
        pm.setDevicePixelRatio(scale);
        icon.addPixmap(pm);
    }
    return icon;
}

CString CommandTip(UINT id)
{
    // The tool tip is the part of the command's string after its line feed.
    LPSTR text = nullptr;
    // With a buffer size of 0 the call hands back a pointer to the string itself, through text,
    // and its length. The string is therefore built with n and does not count on a terminating
    // zero.
    int n = LoadStringA(AfxGetResourceHandle(), id, reinterpret_cast<LPSTR>(&text), 0);
    if (n <= 0 || !text)
        return CString();
    CString s(text, n);
    int lf = s.Find('\n');
    // "Save the file\nSave" has its line feed at 13 and gives "Save"; a string without one is used
    // whole.
    return lf >= 0 ? s.Mid(lf + 1) : s;
}

// The update of menu items, tool bar buttons and status panes.
class MenuCmdUI : public CCmdUI
{
public:
    void Enable(BOOL on) override
    {
        m_pMenu->EnableMenuItem(m_nIndex, MF_BYPOSITION | (on ? MF_ENABLED : MF_GRAYED));
        // Tells DoUpdate that a handler has decided the state, so that it does not grey the item
        // for want of one.
        m_bEnableChanged = TRUE;
    }
    void SetCheck(int check) override
    {
        m_pMenu->CheckMenuItem(m_nIndex, MF_BYPOSITION | (check ? MF_CHECKED : MF_UNCHECKED));
    }
    void SetText(LPCTSTR text) override
    {
        // ModifyMenu sets the item's flags anew, so the grey and check marks are read first and
        // passed along. Otherwise a new text would undo an earlier Enable or SetCheck.
        UINT state = m_pMenu->GetMenuState(m_nIndex, MF_BYPOSITION);
        m_pMenu->ModifyMenu(m_nIndex, MF_BYPOSITION | MF_STRING | (state & (MF_GRAYED | MF_CHECKED)), m_nID,
                            text);
    }
};

class ToolCmdUI : public CCmdUI
{
public:
    CToolBar* bar = nullptr;
    void Enable(BOOL on) override
    {
        // Only the state is recorded here. OnUpdateCmdUI carries it to the Qt buttons after its
        // round of updates.
        bar->m_states[m_nIndex].enabled = on != FALSE;
        m_bEnableChanged = TRUE;
    }
    void SetCheck(int check) override { bar->m_states[m_nIndex].check = check; }
};

class StatusCmdUI : public CCmdUI
{
public:
    CStatusBar* bar = nullptr;
    void Enable(BOOL on) override
    {
        m_bEnableChanged = TRUE;
        // Switching a pane off blanks its text; switching it on changes nothing, so the text has
        // to come through SetText.
        if (!on)
            bar->SetPaneText(static_cast<int>(m_nIndex), "", TRUE);
    }
    void SetText(LPCTSTR text) override { bar->SetPaneText(static_cast<int>(m_nIndex), text, TRUE); }
};
} // namespace

void RebuildMenuBar(HWND hwnd)
{
    BuildMenuBar(hwnd);
}

void LayoutFrame(HWND hwnd)
{
    HWND__* r = Rec(hwnd);
    if (auto* fs = dynamic_cast<FrameState*>(StateOf(hwnd)); fs && r && r->widget)
        fs->Layout(r->widget);
}

CString ShownStatusText(HWND hwnd)
{
    auto* bar = dynamic_cast<CStatusBar*>(CWnd::FromHandle(hwnd));
    QWidget* w = WidgetOf(hwnd);
    if (!bar || !w)
        return CString();
    QString all;
    // The divider goes in only once there is some text before it, so empty panes in front leave no
    // trace: "", "A", "B" gives "A|B", while "A", "", "B" gives "A||B".
    for (const ShownPane& pane : StatusPanes(*bar, QFontMetrics(w->font()), w->width(), w->height()))
        all += (all.isEmpty() ? "" : "|") + pane.text;
    return FromQt(all);
}
} // namespace afx

using namespace afx;

// Menus of windows ------------------------------------------------------------------------------------------

CMenu* CWnd::GetMenu() const
{
    HWND__* r = Rec(m_hWnd);
    return r ? CMenu::FromHandle(r->menu) : nullptr;
}

BOOL CWnd::SetMenu(CMenu* menu)
{
    HWND__* r = Rec(m_hWnd);
    // Only a window without a parent can carry a menu bar.
    if (!r || r->parent)
        return FALSE;
    // The record keeps the handle, not the CMenu object. The frame's own menu is its member m_menu
    // and so lives as long as the frame object.
    r->menu = menu ? menu->m_hMenu : nullptr;
    RebuildMenuBar(m_hWnd);
    return TRUE;
}

void CWnd::DrawMenuBar()
{
    // The Qt bar is a copy of the menu's top level, so a change to that level shows only after a
    // rebuild.
    RebuildMenuBar(m_hWnd);
}

// Control bars
// ------------------------------------------------------------------------------------------------

IMPLEMENT_DYNAMIC(CControlBar, CWnd)
IMPLEMENT_DYNAMIC(CStatusBar, CControlBar)
IMPLEMENT_DYNAMIC(CToolBar, CControlBar)

int CControlBar::BarHeight() const
{
    CRect r;
    GetWindowRect(&r);
    return r.Height();
}

void CControlBar::OnUpdateCmdUI(CFrameWnd*, BOOL) {}

CStatusBar::CStatusBar() = default;
CStatusBar::~CStatusBar() = default;

WndState* CStatusBar::NewState() const
{
    return new StatusState;
}

BOOL CStatusBar::Create(CWnd* parent, DWORD style, UINT id)
{
    // The full style is kept here because the low 16 bits, which hold the CBRS_ bits, are masked
    // out of the window's style below. RecalcLayout reads the alignment from this member.
    m_dwStyle = style;
    if (!parent)
        return FALSE;
    if (!CWnd::CreateEx(0, "msctls_statusbar32", nullptr, (style & 0xFFFF0000u) | WS_CHILD,
                        CRect(0, 0, 10, 22), parent, id))
        return FALSE;
    if (auto* f = dynamic_cast<CFrameWnd*>(parent))
    {
        // The bar must be in the frame's list before the layout runs, for RecalcLayout places only
        // the bars it finds there. This also replaces the provisional 10 by 22 size.
        f->AddControlBar(this);
        f->RecalcLayout();
    }
    return TRUE;
}

// Replaces all the panes. With ids null the panes get id 0, the separator, so they are empty and
// take no part in command updates.
BOOL CStatusBar::SetIndicators(const UINT* ids, int count)
{
    m_panes.clear();
    for (int i = 0; i < count; ++i)
    {
        Pane p;
        p.id = ids ? ids[i] : 0;
        // Only a separator in first place becomes the stretching pane without a border, the one
        // SetMessageText writes to. A separator further on is an ordinary pane without text.
        p.style = p.id == ID_SEPARATOR && i == 0 ? (SBPS_STRETCH | SBPS_NOBORDERS) : SBPS_NORMAL;
        if (p.id != ID_SEPARATOR)
        {
            // The pane's text is its string resource (its width follows from it).
            LPSTR text = nullptr;
            int n = LoadStringA(AfxGetResourceHandle(), p.id, reinterpret_cast<LPSTR>(&text), 0);
            if (n > 0 && text)
                p.text = CString(text, n);
        }
        m_panes.push_back(p);
    }
    Invalidate();
    return TRUE;
}

int CStatusBar::CommandToIndex(UINT id) const
{
    for (size_t i = 0; i < m_panes.size(); ++i)
        if (m_panes[i].id == id)
            return static_cast<int>(i);
    return -1;
}

UINT CStatusBar::GetItemID(int index) const
{
    // A bad index gives 0, which is also the id of a separator.
    return index >= 0 && index < GetCount() ? m_panes[static_cast<size_t>(index)].id : 0;
}

int CStatusBar::GetCount() const
{
    return static_cast<int>(m_panes.size());
}

BOOL CStatusBar::SetPaneText(int index, LPCTSTR text, BOOL update)
{
    if (index < 0 || index >= GetCount())
        return FALSE;
    // A null text clears the pane. With update off the text is stored and shows at the next
    // repaint.
    m_panes[static_cast<size_t>(index)].text = text ? text : "";
    if (update)
        Invalidate();
    return TRUE;
}

CString CStatusBar::GetPaneText(int index) const
{
    return index >= 0 && index < GetCount() ? m_panes[static_cast<size_t>(index)].text : CString();
}

void CStatusBar::SetPaneInfo(int index, UINT id, UINT style, int width)
{
    if (index < 0 || index >= GetCount())
        return;
    Pane& p = m_panes[static_cast<size_t>(index)];
    p.id = id;
    p.style = style;
    p.width = width;
    Invalidate();
}

void CStatusBar::GetPaneInfo(int index, UINT& id, UINT& style, int& width) const
{
    // A bad index leaves the three outputs as they were, so the caller should set them beforehand
    // if it cannot be sure of the index.
    if (index < 0 || index >= GetCount())
        return;
    const Pane& p = m_panes[static_cast<size_t>(index)];
    id = p.id;
    style = p.style;
    width = p.width;
}

void CStatusBar::SetPaneStyle(int index, UINT style)
{
    if (index >= 0 && index < GetCount())
    {
        m_panes[static_cast<size_t>(index)].style = style;
        Invalidate();
    }
}

UINT CStatusBar::GetPaneStyle(int index) const
{
    return index >= 0 && index < GetCount() ? m_panes[static_cast<size_t>(index)].style : 0;
}

int CStatusBar::BarHeight() const
{
    QWidget* w = WidgetOf(m_hWnd);
    // The height follows the font: a font height of 17 gives 25. Before there is a widget the
    // answer is 22, the height used at creation.
    return w ? w->fontMetrics().height() + 8 : 22;
}

void CStatusBar::OnUpdateCmdUI(CFrameWnd* target, BOOL disableIfNoHandler)
{
    StatusCmdUI ui;
    ui.bar = this;
    ui.m_pOther = this;
    for (size_t i = 0; i < m_panes.size(); ++i)
    {
        // Separators have no command to ask about, so the message pane keeps the text it was
        // given.
        if (m_panes[i].id == ID_SEPARATOR)
            continue;
        ui.m_nID = m_panes[i].id;
        ui.m_nIndex = static_cast<UINT>(i);
        // The second argument is always false: a pane without a handler must keep its text, and
        // disabling it would blank it through StatusCmdUI::Enable.
        ui.DoUpdate(target, disableIfNoHandler && false);
    }
}

CToolBar::CToolBar() = default;
CToolBar::~CToolBar() = default;

WndState* CToolBar::NewState() const
{
    return new ToolState;
}

BOOL CToolBar::Create(CWnd* parent, DWORD style, UINT id)
{
    return CreateEx(parent, TBSTYLE_FLAT, style, CRect(0, 0, 0, 0), id);
}

// The control style and the rectangle are not used: the window gets a provisional size and the
// frame's layout gives it its place.
BOOL CToolBar::CreateEx(CWnd* parent, DWORD, DWORD style, CRect, UINT id)
{
    m_dwStyle = style;
    if (!parent)
        return FALSE;
    if (!CWnd::CreateEx(0, "ToolbarWindow32", nullptr, (style & 0xFFFF0000u) | WS_CHILD, CRect(0, 0, 10, 30),
                        parent, id))
        return FALSE;
    if (auto* f = dynamic_cast<CFrameWnd*>(parent))
    {
        f->AddControlBar(this);
        f->RecalcLayout();
    }
    return TRUE;
}

BOOL CToolBar::LoadToolBar(UINT id)
{
    win32::ToolbarTemplate t;
    if (!win32::LoadToolbarTemplate(AfxGetResourceHandle(), MAKEINTRESOURCEA(id), t))
        return FALSE;
    // Only the command ids are taken from the template; the images are loaded per command in
    // SetButtons.
    return SetButtons(t.ids.data(), static_cast<int>(t.ids.size()));
}

// Sets the ids and fresh states first, then rebuilds the Qt buttons if there is a window. Both
// lists count the separators too, so one index fits both. The pointer must lead to count ids.
BOOL CToolBar::SetButtons(const UINT* ids, int count)
{
    m_buttons.assign(ids, ids + count);
    m_states.assign(static_cast<size_t>(count), ButtonState{});
    QWidget* w = WidgetOf(m_hWnd);
    if (!w)
        return TRUE;
    // The cast relies on ToolState::MakeWidget having given the widget a QHBoxLayout.
    auto* layout = static_cast<QHBoxLayout*>(w->layout());
    while (layout->count() > 0)
    {
        // takeAt hands the item over to the caller, so both the item and its button are deleted
        // here. For spacing and stretch the widget is null, and deleting null does nothing.
        QLayoutItem* item = layout->takeAt(0);
        delete item->widget();
        delete item;
    }
    // The click handler keeps the handle rather than the object, so that it can ask whether the
    // bar's window still lives.
    HWND self = m_hWnd;
    for (int i = 0; i < count; ++i)
    {
        const UINT cmd = ids[i];
        if (cmd == ID_SEPARATOR)
        {
            layout->addSpacing(8);
            continue;
        }
        auto* b = new QToolButton(w);
        b->setAutoRaise(true);
        // A click must not take the focus from the field being edited.
        b->setFocusPolicy(Qt::NoFocus);
        QIcon icon = CommandIcon(cmd, 24);
        if (icon.isNull())
            b->setText(ToQt(CommandTip(cmd)));
        else
        {
            b->setIcon(icon);
            b->setIconSize(QSize(24, 24));
        }
        b->setToolTip(ToQt(CommandTip(cmd)));
        // Ties the button back to its command: OnUpdateCmdUI reads this property, under the same
        // name, to find the button's state.
        b->setProperty("krvlb_command", cmd);
        QObject::connect(b, &QToolButton::clicked, b,
                         [self, cmd]
                         {
                             if (!IsLive(self))
                                 return;
                             // The command goes to the top-level window above the bar, or to the
                             // bar's parent if no such window object is found. It is posted, so
                             // its handler runs after the click is over and may even replace the
                             // buttons.
                             HWND frame = ::GetParent(self);
                             if (CWnd* f = CWnd::FromHandle(frame))
                                 if (CWnd* top = f->GetTopLevelParent())
                                     frame = top->m_hWnd;
                             ::PostMessageA(frame, WM_COMMAND, MAKELONG(static_cast<WORD>(cmd), 0), 0);
                         });
        layout->addWidget(b);
    }
    layout->addStretch(1);
    return TRUE;
}

int CToolBar::GetCount() const
{
    return static_cast<int>(m_buttons.size());
}

UINT CToolBar::GetItemID(int index) const
{
    return index >= 0 && index < GetCount() ? m_buttons[static_cast<size_t>(index)] : 0;
}

int CToolBar::CommandToIndex(UINT id) const
{
    // The first match wins, so if a command stands on the bar twice, both buttons show the first
    // one's state.
    for (size_t i = 0; i < m_buttons.size(); ++i)
        if (m_buttons[i] == id)
            return static_cast<int>(i);
    return -1;
}

int CToolBar::BarHeight() const
{
    // Less the layout's margins of 2 above and below, this leaves 30 for buttons with icons of 24.
    return 34;
}

void CToolBar::OnUpdateCmdUI(CFrameWnd* target, BOOL disableIfNoHandler)
{
    ToolCmdUI ui;
    ui.bar = this;
    ui.m_pOther = this;
    for (size_t i = 0; i < m_buttons.size(); ++i)
    {
        if (m_buttons[i] == ID_SEPARATOR)
            continue;
        ui.m_nID = m_buttons[i];
        ui.m_nIndex = static_cast<UINT>(i);
        ui.DoUpdate(target, disableIfNoHandler);
    }
    // The second step: the states gathered above go to the buttons. Separators have no button, so
    // the match is by command and not by position.
    if (QWidget* w = WidgetOf(m_hWnd))
        for (QToolButton* b : w->findChildren<QToolButton*>())
        {
            int index = CommandToIndex(b->property("krvlb_command").toUInt());
            if (index >= 0)
            {
                b->setEnabled(m_states[static_cast<size_t>(index)].enabled);
                // Qt ignores setChecked on a button that is not checkable, so this comes first. A
                // button without a check is not checkable at all, and a click cannot leave it
                // pressed down.
                b->setCheckable(m_states[static_cast<size_t>(index)].check != 0);
                b->setChecked(m_states[static_cast<size_t>(index)].check != 0);
            }
        }
}

// CFrameWnd
// ------------------------------------------------------------------------------------------------------

IMPLEMENT_DYNCREATE(CFrameWnd, CWnd)

BEGIN_MESSAGE_MAP(CFrameWnd, CWnd)
ON_WM_CREATE()
ON_WM_DESTROY()
ON_WM_CLOSE()
ON_WM_SIZE()
ON_WM_INITMENUPOPUP()
ON_WM_SETFOCUS()
ON_COMMAND(ID_APP_EXIT, &CFrameWnd::OnClose)
END_MESSAGE_MAP()

CFrameWnd::CFrameWnd() = default;

WndState* CFrameWnd::NewState() const
{
    return new FrameState;
}

CFrameWnd::~CFrameWnd()
{
    // PostNcDestroy does this for a frame whose window is destroyed; here it covers a frame
    // deleted without that, so that the thread keeps no dangling pointer.
    if (CWinThread* t = AfxGetThread(); t && t->m_pMainWnd == this)
        t->m_pMainWnd = nullptr;
}

// One resource id serves for the title string, the accelerators, the menu and the help. A missing
// string falls back to the application's name, and a missing accelerator table is no failure.
BOOL CFrameWnd::LoadFrame(UINT idResource, DWORD style, CWnd* parent, CCreateContext* context)
{
    m_nIDHelp = idResource;
    // The title: the first part of the resource's string.
    LPSTR text = nullptr;
    int n = LoadStringA(AfxGetResourceHandle(), idResource, reinterpret_cast<LPSTR>(&text), 0);
    CString full = n > 0 && text ? CString(text, n) : CString(AfxGetAppName());
    int lf = full.Find('\n');
    m_strTitle = lf >= 0 ? full.Left(lf) : full;
    std::vector<ACCEL> accel;
    if (win32::LoadAcceleratorTable(AfxGetResourceHandle(), MAKEINTRESOURCEA(idResource), accel))
        for (const ACCEL& a : accel)
            m_accelerators.push_back(Accel{a.fVirt, a.key, a.cmd});
    // The empty rectangle makes Create choose the size and place itself.
    if (!Create(nullptr, m_strTitle, style, CRect(), parent, MAKEINTRESOURCEA(idResource), 0, context))
        return FALSE;
    return TRUE;
}

BOOL CFrameWnd::Create(LPCTSTR className, LPCTSTR title, DWORD style, const RECT& rect, CWnd* parent,
                       LPCTSTR menuName, DWORD exStyle, CCreateContext* context)
{
    m_strTitle = title ? title : "";
    if (menuName)
        m_menu.LoadMenu(menuName);
    CRect r(rect);
    // An all-zero rectangle means a default place: at most 1024x768, centred in the work area. For
    // a work area of 1920x1040 at the origin that is left 448, top 136, right 1472, bottom 904.
    if (r.IsRectNull())
    {
        MONITORINFO mi{};
        mi.cbSize = sizeof mi;
        RECT probe{0, 0, 1, 1};
        // Qt knows no screens until its application object exists, so this must precede the
        // monitor query.
        afx::EnsureApplication();
        GetMonitorInfoA(MonitorFromRect(&probe, MONITOR_DEFAULTTOPRIMARY), &mi);
        CRect work(mi.rcWork);
        int w = std::min(1024, work.Width()), h = std::min(768, work.Height());
        r = CRect(work.left + (work.Width() - w) / 2, work.top + (work.Height() - h) / 2, 0, 0);
        r.right = r.left + w;
        r.bottom = r.top + h;
    }
    // The context belongs to the caller, so the member points to it only while CreateEx runs.
    // OnCreate receives it through the creation parameters.
    m_pCreateContext = context;
    BOOL ok =
        CreateEx(exStyle, className ? className : "AfxFrameOrView", m_strTitle, style & ~WS_CHILD, r.left,
                 r.top, r.Width(), r.Height(), parent ? parent->m_hWnd : nullptr, nullptr, context);
    m_pCreateContext = nullptr;
    if (!ok)
        return FALSE;
    // SetMenu works on the window's record, so it has to wait until the window exists.
    if (m_menu.m_hMenu)
        SetMenu(&m_menu);
    return TRUE;
}

BOOL CFrameWnd::PreTranslateMessage(MSG* msg)
{
    // A disabled frame, as under a modal dialog, takes no shortcuts.
    if ((msg->message != WM_KEYDOWN && msg->message != WM_SYSKEYDOWN) || !m_hWnd || !IsWindowEnabled())
        return FALSE;
    const bool ctrl = (::GetKeyState(VK_CONTROL) & 0x8000) != 0;
    const bool shift = (::GetKeyState(VK_SHIFT) & 0x8000) != 0;
    const bool alt = (::GetKeyState(VK_MENU) & 0x8000) != 0;
    for (const Accel& a : m_accelerators)
    {
        if (!(a.flags & FVIRTKEY) || a.key != msg->wParam)
            continue;
        // The modifiers must match exactly: an entry for Ctrl+S does not fire on Ctrl+Shift+S.
        if (((a.flags & FCONTROL) != 0) != ctrl || ((a.flags & FSHIFT) != 0) != shift ||
            ((a.flags & FALT) != 0) != alt)
            continue;
        // The 1 in the high word marks a command from an accelerator; menus and tool buttons send
        // 0. The key counts as used whether or not the command finds a handler.
        SendMessage(WM_COMMAND, MAKELONG(a.cmd, 1), 0);
        return TRUE;
    }
    return FALSE;
}

namespace
{
// WM_CREATE of frames runs with the creation context that CreateEx passed on.
}

int CFrameWnd::OnCreate(LPCREATESTRUCT cs)
{
    // A result of -1 here, or below when the client cannot be made, makes the creation of the
    // window fail.
    if (CWnd::OnCreate(cs) == -1)
        return -1;
    auto* context = cs ? static_cast<CCreateContext*>(cs->lpCreateParams) : nullptr;
    if (!OnCreateClient(cs, context))
        return -1;
    // The view was created with no size; this first layout gives it one.
    RecalcLayout();
    return 0;
}

BOOL CFrameWnd::OnCreateClient(LPCREATESTRUCT, CCreateContext* context)
{
    // A frame without a view class is fine and stays without a view. The id given here is the one
    // RecalcLayout looks for.
    if (context && context->m_pNewViewClass)
        return CreateView(context, AFX_IDW_PANE_FIRST) != nullptr;
    return TRUE;
}

CWnd* CFrameWnd::CreateView(CCreateContext* context, UINT id)
{
    if (!context || !context->m_pNewViewClass)
        return nullptr;
    CObject* o = context->m_pNewViewClass->CreateObject();
    auto* view = dynamic_cast<CWnd*>(o);
    if (!view)
    {
        // The class made an object that is no window, or none at all; nobody else holds it, so it
        // is deleted here.
        delete o;
        return nullptr;
    }
    if (!view->Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, CRect(0, 0, 0, 0), this, id, context))
    {
        // A view that was never created deletes itself only through its window; here it has none.
        if (!view->m_hWnd)
            delete view;
        return nullptr;
    }
    // The first view created becomes the active one, without a call to OnActivateView. Later ones
    // leave it in place.
    if (auto* v = dynamic_cast<CView*>(view); v && !m_pViewActive)
        m_pViewActive = v;
    return view;
}

// Bars take their strips in list order, from the top or the bottom edge inwards, and the view gets
// the rest. In a client 600 high, a tool bar of 34 and a status bar of 25 leave the view from 34
// to 575, a height of 541.
void CFrameWnd::RecalcLayout(BOOL)
{
    if (!m_hWnd)
        return;
    // The menu bar is settled first, because it decides how high the client area measured next is.
    LayoutFrame(m_hWnd);
    CRect client;
    GetClientRect(&client);
    int top = 0, bottom = client.bottom;
    // A bar counts by its own style: while the frame is still hidden (at its creation) no window of it is
    // visible on the screen, yet its bars take their places.
    for (CControlBar* bar : m_bars)
    {
        if (!bar->m_hWnd || !(bar->GetStyle() & WS_VISIBLE))
            continue;
        int h = bar->BarHeight();
        if (bar->m_dwStyle & CBRS_ALIGN_BOTTOM)
        {
            bottom -= h;
            bar->SetWindowPos(nullptr, 0, bottom, client.Width(), h, SWP_NOZORDER | SWP_NOACTIVATE);
        }
        else
        {
            bar->SetWindowPos(nullptr, 0, top, client.Width(), h, SWP_NOZORDER | SWP_NOACTIVATE);
            top += h;
        }
    }
    if (CWnd* pane = GetDlgItem(AFX_IDW_PANE_FIRST))
        pane->SetWindowPos(nullptr, 0, top, client.Width(), std::max(0, bottom - top),
                           SWP_NOZORDER | SWP_NOACTIVATE);
}

void CFrameWnd::OnSize(UINT, int, int)
{
    RecalcLayout();
}

void CFrameWnd::OnSetFocus(CWnd* oldWnd)
{
    // The frame holds no input of its own: the focus goes on to the active view, which gives it back to the
    // control that had it (the one left now, when the frame took the focus to have a field stored).
    CView* view = m_pViewActive;
    if (view == nullptr || !::IsWindow(view->m_hWnd) || !view->IsWindowVisible())
    {
        CWnd::OnSetFocus(oldWnd);
        return;
    }
    // The control is noted before the view gets the focus, since the view's SetFocus is what gives
    // it back.
    if (auto* form = dynamic_cast<CFormView*>(view); form != nullptr && oldWnd != nullptr)
        form->SaveFocusControl(oldWnd->m_hWnd);
    view->SetFocus();
}

void CFrameWnd::InitialUpdateFrame(CDocument* doc, BOOL makeVisible)
{
    CView* view = m_pViewActive;
    if (!view)
        if (CWnd* pane = GetDlgItem(AFX_IDW_PANE_FIRST))
            view = dynamic_cast<CView*>(pane);
    if (doc)
    {
        // Only the document's views inside this frame are started; views of it in other frames are
        // left alone. GetNextView moves pos on and ends the loop.
        POSITION pos = doc->GetFirstViewPosition();
        while (pos)
            if (CView* v = doc->GetNextView(pos); v && v->GetParentFrame() == this)
                v->OnInitialUpdate();
    }
    else if (view)
        view->OnInitialUpdate();
    if (view)
        SetActiveView(view, FALSE);
    OnUpdateFrameTitle(TRUE);
    if (makeVisible)
    {
        // The start's show state is the main window's first one only: a new or opened project later keeps
        // the window's size and state (maximised stays maximised).
        int show = -1;
        // The exchange leaves -1 behind, so a second call finds no start state to apply.
        if (CWinApp* app = AfxGetApp(); app && AfxGetMainWnd() == this)
            show = std::exchange(app->m_nCmdShow, -1);
        // Without a start state a hidden window is shown, a minimised one restored, and one
        // already on the screen gets -1, meaning no ShowWindow call.
        if (show == -1 || show == SW_HIDE)
            show = !IsWindowVisible() ? SW_SHOW : IsIconic() ? SW_RESTORE : -1;
        if (show != -1)
            ShowWindow(show);
        if (view)
            view->SetFocus();
        SyncQtFocus();
    }
}

void CFrameWnd::SetActiveView(CView* view, BOOL notify)
{
    CView* old = m_pViewActive;
    m_pViewActive = view;
    // Only the new view is told, and it gets the former one as the last argument. Passing no view
    // just clears the active one.
    if (notify && view)
        view->OnActivateView(TRUE, view, old);
}

CDocument* CFrameWnd::GetActiveDocument()
{
    return m_pViewActive ? m_pViewActive->GetDocument() : nullptr;
}

void CFrameWnd::OnUpdateFrameTitle(BOOL addToTitle)
{
    CDocument* doc = GetActiveDocument();
    if (addToTitle && (GetStyle() & FWS_ADDTOTITLE) && doc)
        UpdateFrameTitleForDocument(doc->GetTitle());
    else
        UpdateFrameTitleForDocument(nullptr);
}

void CFrameWnd::UpdateFrameTitleForDocument(LPCTSTR docName)
{
    CString title;
    if (!docName || !*docName)
        title = m_strTitle;
    else if (GetStyle() & FWS_PREFIXTITLE)
        title.Format("%s - %s", docName, m_strTitle.GetString());
    else
        title.Format("%s - %s", m_strTitle.GetString(), docName);
    CString now;
    GetWindowText(now);
    // Setting the title sends a message and redraws the caption, so an unchanged title is left
    // alone.
    if (now != title)
        SetWindowText(title);
}

// The way back from a command to its key. Like PreTranslateMessage it considers only virtual-key
// entries. The pointer leads into the frame's list and holds until that list changes.
const CFrameWnd::Accel* CFrameWnd::FindAccelerator(UINT command) const
{
    for (const Accel& a : m_accelerators)
        if (a.cmd == command && (a.flags & FVIRTKEY))
            return &a;
    return nullptr;
}

void CFrameWnd::AddControlBar(CControlBar* bar)
{
    // Adding a bar twice has no effect, or it would take its strip twice. The order of adding is
    // the order of layout, and the list does not own the bars.
    if (std::find(m_bars.begin(), m_bars.end(), bar) == m_bars.end())
        m_bars.push_back(bar);
}

void CFrameWnd::RemoveControlBar(CControlBar* bar)
{
    m_bars.erase(std::remove(m_bars.begin(), m_bars.end(), bar), m_bars.end());
}

CControlBar* CFrameWnd::GetControlBar(UINT id)
{
    for (CControlBar* b : m_bars)
        if (b->GetDlgCtrlID() == static_cast<int>(id))
            return b;
    return nullptr;
}

void CFrameWnd::ShowControlBar(CControlBar* bar, BOOL show, BOOL)
{
    if (!bar)
        return;
    bar->ShowWindow(show ? SW_SHOWNA : SW_HIDE);
    // A hidden bar gives up its strip, so the layout has to follow the change of visibility.
    RecalcLayout();
}

void CFrameWnd::SetMessageText(LPCTSTR text)
{
    // Goes to the first pane, and does nothing in a frame without a status bar under the standard
    // id.
    if (auto* bar = dynamic_cast<CStatusBar*>(GetControlBar(AFX_IDW_STATUS_BAR)))
        bar->SetPaneText(0, text);
}

void CFrameWnd::OnUpdateControlBarsCmdUI()
{
    // Hidden bars are skipped, so their states are brought up to date only in a round after they
    // show again.
    for (CControlBar* b : m_bars)
        if (b->m_hWnd && (b->GetStyle() & WS_VISIBLE))
            b->OnUpdateCmdUI(this, TRUE);
}

BOOL CFrameWnd::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo)
{
    // The active view is asked first, then the frame, then the application; the first that handles
    // the command ends the search.
    if (m_pViewActive && m_pViewActive->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo))
        return TRUE;
    if (CWnd::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo))
        return TRUE;
    CWinApp* app = AfxGetApp();
    return app && app->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
}

void CFrameWnd::OnInitMenuPopup(CMenu* popup, UINT, BOOL sysMenu)
{
    if (sysMenu || !popup)
        return;
    MenuCmdUI ui;
    ui.m_pMenu = popup;
    ui.m_nIndexMax = popup->GetMenuItemCount();
    // An update may put items in (the recent files); it moves the index and the count with them.
    for (ui.m_nIndex = 0; ui.m_nIndex < ui.m_nIndexMax; ++ui.m_nIndex)
    {
        UINT id = popup->GetMenuItemID(static_cast<int>(ui.m_nIndex));
        // Separators (0) and items that open a submenu (all bits set) have no command to update.
        if (id == 0 || id == 0xFFFFFFFFu)
            continue;
        ui.m_nID = id;
        // Items without a handler are greyed only when the frame allows it, and never from 0xF000
        // up, the range of the system commands.
        ui.DoUpdate(this, m_bAutoMenuEnable && id < 0xF000);
    }
}

void CFrameWnd::OnClose()
{
    // Work that lets the events in (a print) uses the window: the close waits for it to end.
    if (AfxGetMainWnd() == this && afx::BusyWork::Running())
    {
        afx::BusyWork::CloseWhenDone();
        return;
    }
    // A close that comes while this one asks about the project (one posted before it) is this close.
    if (m_bClosing)
        return;
    m_bClosing = TRUE;
    // The handle is copied because destroying the window ends in PostNcDestroy, which deletes this
    // object. Afterwards only the local handle may be used, and a member only if that window still
    // exists.
    const HWND self = m_hWnd;
    CDocument* doc = GetActiveDocument();
    if (!doc || doc->CanCloseFrame(this))
    {
        // For the main window with a document that deletes itself, the close goes through the
        // document; otherwise the frame destroys its own window.
        if (doc && doc->m_bAutoDelete && AfxGetApp() && AfxGetMainWnd() == this)
            doc->OnCloseDocument();
        else
            DestroyWindow();
    }
    // Still here: it stays (Cancel), and a later close asks again.
    if (::IsWindow(self))
        m_bClosing = FALSE;
}

void CFrameWnd::OnDestroy()
{
    CWnd::OnDestroy();
}

BOOL CFrameWnd::DestroyWindow()
{
    return CWnd::DestroyWindow();
}

void CFrameWnd::PostNcDestroy()
{
    if (CWinThread* t = AfxGetThread(); t && t->m_pMainWnd == this)
    {
        // Cleared before the quit message and the delete, so that nothing finds a dead main window
        // through the thread.
        t->m_pMainWnd = nullptr;
        PostQuitMessage(0);
    }
    // The frame owns itself: it must have been made with new, and nothing may touch it after this
    // call.
    delete this;
}
