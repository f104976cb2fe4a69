// Dialogs: windows built from dialog templates, the dialog manager's keyboard and CDialog.
#include "classes.h"
#include "gdiimpl.h"

#include <mfc/afxdocview.h>
#include <win32/resources.h>

#include <QApplication>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QPaintEvent>

#include <cmath>
#include <cstring>

namespace
{
afx::DialogTemplateLoader& Loader()
{
    // The templates of the module's resources (the text library's).
    static afx::DialogTemplateLoader loader = [](HINSTANCE module, LPCSTR name, win32::DialogTemplate& out)
    { return win32::LoadDialogTemplate(module, name, out); };
    return loader;
}

HINSTANCE g_resourceHandle = nullptr;
} // namespace

HINSTANCE AfxGetResourceHandle()
{
    return g_resourceHandle;
}

void AfxSetResourceHandle(HINSTANCE module)
{
    g_resourceHandle = module;
}

HINSTANCE AfxGetInstanceHandle()
{
    return nullptr;
}

namespace afx
{
DialogTemplateLoader SetDialogTemplateLoader(DialogTemplateLoader loader)
{
    DialogTemplateLoader old = std::move(Loader());
    Loader() = std::move(loader);
    return old;
}

bool LoadDialogTemplate(HINSTANCE module, LPCSTR name, win32::DialogTemplate& out)
{
    return Loader() && Loader()(module, name, out);
}

namespace
{
class DialogWidget : public QWidget
{
public:
    DialogWidget(HWND h, QWidget* parent) : QWidget(parent), hwnd(h) { setAutoFillBackground(true); }

protected:
    void paintEvent(QPaintEvent* event) override { PaintWindow(hwnd, this, event->rect(), CLR_NONE); }

private:
    HWND hwnd;
};

bool IsControlParent(HWND h)
{
    WndState* s = StateOf(h);
    return s &&
           ((s->exStyle & WS_EX_CONTROLPARENT) || (dynamic_cast<DialogState*>(s) && (s->style & WS_CHILD)));
}

bool Usable(HWND h)
{
    return IsWindowVisible(h) && IsWindowEnabled(h);
}

// The controls of a dialog in tab order; children that are control parents (pages) add theirs.
void CollectControls(HWND parent, std::vector<HWND>& out)
{
    HWND__* r = Rec(parent);
    if (!r)
        return;
    for (HWND c : r->children)
    {
        if (!IsLive(c))
            continue;
        if (IsControlParent(c))
        {
            if (Usable(c))
                CollectControls(c, out);
            continue;
        }
        out.push_back(c);
    }
}

// The dialog whose keyboard rules apply to a control: the outermost dialog of nested control parents.
HWND NavigationRoot(HWND dialog)
{
    HWND root = dialog;
    while (HWND__* r = Rec(root))
    {
        if (!r->parent || !(StateOf(root)->style & WS_CHILD))
            break;
        if (!IsControlParent(root) && !dynamic_cast<DialogState*>(StateOf(root)))
            break;
        HWND p = r->parent;
        if (!IsControlParent(p) && !dynamic_cast<DialogState*>(StateOf(p)))
            break;
        root = p;
    }
    return root;
}

bool IsTabStop(HWND h)
{
    WndState* s = StateOf(h);
    if (!s || !(s->style & WS_TABSTOP) || !Usable(h))
        return false;
    // A read-only field takes nothing from the keyboard: Tab goes past it (a click still reaches it).
    return !(StateAs<EditState>(h) && (s->style & ES_READONLY));
}

bool IsGroupStart(HWND h)
{
    WndState* s = StateOf(h);
    return s && (s->style & WS_GROUP);
}

HWND DefaultButton(HWND dialog)
{
    LRESULT def = SendMessageA(dialog, DM_GETDEFID, 0, 0);
    int id = HIWORD(def) == DC_HASDEFID ? LOWORD(def) : IDOK;
    return GetDlgItem(dialog, id);
}

// The dialog that directly holds a control (the page of a control inside a page).
HWND DialogOf(HWND control)
{
    HWND p = GetParent(control);
    return p ? p : control;
}
} // namespace

HWND NextTabItem(HWND root, HWND control, bool previous)
{
    std::vector<HWND> all;
    CollectControls(root, all);
    if (all.empty())
        return nullptr;
    const int n = static_cast<int>(all.size());
    int at = -1;
    for (int i = 0; i < n; ++i)
        if (all[static_cast<size_t>(i)] == control)
            at = i;
    for (int k = 1; k <= n; ++k)
    {
        int i = at < 0 ? (previous ? n - k : k - 1) : ((at + (previous ? -k : k)) % n + n) % n;
        HWND c = all[static_cast<size_t>(i)];
        if (IsTabStop(c))
        {
            // In a radio group the checked button is the one Tab goes to.
            auto* b = StateAs<ButtonState>(c);
            if (b && b->IsRadio())
            {
                HWND checked = nullptr;
                for (HWND g = c;;)
                {
                    auto* gb = StateAs<ButtonState>(g);
                    if (gb && gb->IsRadio() && gb->check == BST_CHECKED && Usable(g))
                        checked = g;
                    HWND next = GetWindow(g, GW_HWNDNEXT);
                    if (!next || IsGroupStart(next))
                        break;
                    g = next;
                }
                if (checked)
                    return checked;
            }
            return c;
        }
    }
    return nullptr;
}

HWND NextGroupItem(HWND control, bool previous)
{
    // The group: from the previous WS_GROUP sibling to the one before the next.
    HWND__* r = Rec(control);
    HWND__* p = r ? Rec(r->parent) : nullptr;
    if (!p)
        return nullptr;
    auto& sib = p->children;
    auto it = std::find(sib.begin(), sib.end(), control);
    if (it == sib.end())
        return nullptr;
    auto first = it;
    while (first != sib.begin() && !IsGroupStart(*first))
        --first;
    auto last = it + 1;
    while (last != sib.end() && !IsGroupStart(*last))
        ++last;
    std::vector<HWND> group(first, last);
    const int n = static_cast<int>(group.size());
    int at = static_cast<int>(std::find(group.begin(), group.end(), control) - group.begin());
    for (int k = 1; k < n; ++k)
    {
        HWND c = group[static_cast<size_t>(((at + (previous ? -k : k)) % n + n) % n)];
        if (Usable(c) && !StateAs<StaticState>(c) &&
            !(StateAs<ButtonState>(c) && StateAs<ButtonState>(c)->IsGroupBox()))
            return c;
    }
    return control;
}

void SyncQtFocus()
{
    HWND f = GetFocus();
    QWidget* w = WidgetOf(f);
    if (!w || !w->isVisible())
        return;
    QWidget* top = w->window();
    if (!top->isActiveWindow())
        QApplication::setActiveWindow(top);
    QWidget* target = w->focusProxy() ? w->focusProxy() : w;
    if (target->focusPolicy() == Qt::NoFocus)
        target->setFocusPolicy(Qt::ClickFocus);
    if (!target->hasFocus())
        target->setFocus(Qt::OtherFocusReason);
}

// Puts the focus on a control as the dialog manager does (selecting an edit's text). Moved there by a key,
// the control shows its focus mark, as every control of its window does from then on.
void DialogFocus(HWND control, bool byKey = false)
{
    if (!control)
        return;
    if (QWidget* w = byKey ? WidgetOf(control) : nullptr)
        w->window()->setAttribute(Qt::WA_KeyboardFocusChange);
    ::SetFocus(control);
    if (SendMessageA(control, WM_GETDLGCODE, 0, 0) & DLGC_HASSETSEL)
        SendMessageA(control, EM_SETSEL, 0, -1);
    if (QWidget* w = byKey ? WidgetOf(control) : nullptr)
        w->update();
}

std::unique_ptr<WndState> NewDialogState()
{
    return std::make_unique<DialogState>();
}

QWidget* DialogState::MakeWidget(HWND hwnd, QWidget* parent)
{
    auto* w = new DialogWidget(hwnd, parent);
    if (!(style & WS_CHILD))
    {
        w->setWindowFlags(TopLevelFlags(style, exStyle, parent != nullptr));
        w->setWindowTitle(ToQt(text));
    }
    w->setFont(info.font);
    return w;
}

void DialogState::AfterChildren(HWND) {}

QWidget* FormViewState::MakeWidget(HWND hwnd, QWidget* parent)
{
    auto* area = new QScrollArea(parent);
    area->setFrameShape(QFrame::NoFrame);
    area->setWidgetResizable(false);
    auto* inside = new DialogWidget(hwnd, nullptr);
    inside->setFont(info.font);
    area->setWidget(inside);
    TagWidget(inside, hwnd);
    Rec(hwnd)->client = inside;
    // A control that takes the focus is scrolled into sight.
    QObject::connect(qApp, &QApplication::focusChanged, area,
                     [area](QWidget*, QWidget* now)
                     {
                         if (now != nullptr && area->widget() != nullptr && area->widget()->isAncestorOf(now))
                             area->ensureWidgetVisible(now, 8, 8);
                     });
    return area;
}

LRESULT FormViewState::Proc(CWnd* wnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    // The wheel that no control took scrolls the view (sideways where it cannot scroll down).
    if (message == WM_MOUSEWHEEL)
    {
        HWND__* r = Rec(wnd->m_hWnd);
        if (auto* area = r != nullptr ? qobject_cast<QScrollArea*>(r->widget.data()) : nullptr)
        {
            QScrollBar* bar = area->verticalScrollBar();
            if (bar->maximum() <= bar->minimum() || (GetKeyState(VK_SHIFT) & 0x8000))
                bar = area->horizontalScrollBar();
            const int notches = static_cast<short>(HIWORD(wParam)) / WHEEL_DELTA;
            bar->setValue(bar->value() - notches * 3 * bar->singleStep());
            return 0;
        }
    }
    return DialogState::Proc(wnd, message, wParam, lParam);
}

void FormViewState::Resized(HWND hwnd)
{
    HWND__* r = Rec(hwnd);
    auto* area = r != nullptr ? qobject_cast<QScrollArea*>(r->widget.data()) : nullptr;
    if (area == nullptr || area->widget() == nullptr)
        return;
    // The scroll bars that the view's size leaves room for, as the scroll area places them.
    const int width = std::max<LONG>(0, rect.right - rect.left);
    const int height = std::max<LONG>(0, rect.bottom - rect.top);
    const int bar = area->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, area);
    bool vertical = scrollSize.cy > height;
    const bool horizontal = scrollSize.cx > width - (vertical ? bar : 0);
    vertical = scrollSize.cy > height - (horizontal ? bar : 0);
    const int seenWidth = width - (vertical ? bar : 0);
    const int seenHeight = height - (horizontal ? bar : 0);
    area->widget()->resize(std::max<int>(seenWidth, scrollSize.cx), std::max<int>(seenHeight, scrollSize.cy));
}

LRESULT DialogState::Proc(CWnd* wnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    HWND hwnd = wnd->m_hWnd;
    switch (message)
    {
    case WM_CLOSE:
    {
        // Closing a dialog is its Cancel button.
        HWND cancel = GetDlgItem(hwnd, IDCANCEL);
        if (!cancel || IsWindowEnabled(cancel))
            SendMessageA(hwnd, WM_COMMAND, MAKELONG(IDCANCEL, BN_CLICKED), reinterpret_cast<LPARAM>(cancel));
        return 0;
    }
    case DM_GETDEFID:
        return info.defId ? MAKELONG(static_cast<WORD>(info.defId), DC_HASDEFID) : 0;
    case DM_SETDEFID:
    {
        UINT old = info.defId;
        info.defId = static_cast<UINT>(wParam);
        for (UINT id : {old, info.defId})
            if (HWND b = GetDlgItem(hwnd, static_cast<int>(id)))
                if (auto* bs = StateAs<ButtonState>(b); bs && bs->IsPush())
                    SendMessageA(b, BM_SETSTYLE, id == info.defId ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON, TRUE);
        return TRUE;
    }
    case WM_NEXTDLGCTL:
    {
        HWND root = NavigationRoot(hwnd);
        HWND next = lParam ? reinterpret_cast<HWND>(wParam) : NextTabItem(root, GetFocus(), wParam != 0);
        if (next)
            DialogFocus(next);
        return 0;
    }
    case WM_SETFOCUS:
    {
        // The dialog hands the focus on to the control that had it last, or to its first control.
        HWND to = IsLive(lastFocus) && IsChild(hwnd, lastFocus) && Usable(lastFocus)
                      ? lastFocus
                      : NextTabItem(hwnd, nullptr, false);
        if (to && to != hwnd)
            ::SetFocus(to);
        return 0;
    }
    case WM_ERASEBKGND:
        return 0;
    default:
        return WndState::Proc(wnd, message, wParam, lParam);
    }
}

// Builds the window of a dialog from its template.
HWND BuildDialog(CWnd* dialog, const win32::DialogTemplate& t, HWND parent, bool modal, LPVOID createParams)
{
    EnsureApplication();
    std::unique_ptr<DialogState> state;
    if (dynamic_cast<CFormView*>(dialog) != nullptr)
        state = std::make_unique<FormViewState>();
    else
        state = std::make_unique<DialogState>();
    DialogState* ds = state.get();
    ds->info.font = DialogFont(t.fontFace.c_str(), t.fontSize);
    ds->info.units = DialogBaseUnits(t.fontFace.c_str(), t.fontSize);
    const double bx = ds->info.units.baseX, by = ds->info.units.baseY;
    auto px = [bx](int v) { return static_cast<int>(std::lround(v * bx / 4.0)); };
    auto py = [by](int v) { return static_cast<int>(std::lround(v * by / 8.0)); };

    DWORD style = t.style & ~WS_VISIBLE;
    if (!(style & WS_CHILD))
        style |= WS_POPUP;
    if (style & DS_CONTROL)
        ds->exStyle |= WS_EX_CONTROLPARENT;
    CREATESTRUCT cs{};
    cs.lpszClass = "#32770";
    cs.lpszName = t.caption.c_str();
    cs.style = static_cast<LONG>(style);
    cs.dwExStyle = t.exStyle | ((style & DS_CONTROL) ? WS_EX_CONTROLPARENT : 0u);
    cs.cx = px(t.cx);
    cs.cy = py(t.cy);
    cs.hwndParent = parent;
    cs.lpCreateParams = createParams;
    if (style & WS_CHILD)
    {
        cs.x = px(t.x);
        cs.y = py(t.y);
    }
    else
    {
        POINT origin{0, 0};
        if (parent)
            ClientToScreen(parent, &origin);
        cs.x = origin.x + px(t.x);
        cs.y = origin.y + py(t.y);
    }
    // The dialog's font for WM_GETFONT and its controls.
    LOGFONTA lf = LogFontOf(ds->info.font);
    if (!t.fontFace.empty())
        std::strncpy(lf.lfFaceName, t.fontFace.c_str(), LF_FACESIZE - 1);
    ds->font = CreateFontIndirectA(&lf);
    HFONT font = ds->font;
    HWND h = CreateWindowFor(dialog, cs, std::move(state));
    if (!h)
        return nullptr;
    (void)modal;

    // Controls in template order.
    QWidget* first = nullptr;
    QWidget* previous = nullptr;
    std::vector<QWidget*> widgets;
    for (const win32::DialogItemTemplate& item : t.items)
    {
        auto obj = std::make_unique<CWnd>();
        CREATESTRUCT ic{};
        ic.lpszClass = item.className.c_str();
        ic.lpszName = item.text.c_str();
        ic.style = static_cast<LONG>(item.style | WS_CHILD);
        ic.dwExStyle = item.exStyle;
        ic.x = px(item.x);
        ic.y = py(item.y);
        ic.cx = px(item.cx);
        ic.cy = py(item.cy);
        ic.hwndParent = h;
        ic.hMenu = reinterpret_cast<HMENU>(static_cast<INT_PTR>(item.id));
        std::unique_ptr<WndState> s = NewStateForClass(item.className.c_str(), item.style | WS_CHILD);
        s->font = font;
        if (auto* b = dynamic_cast<ButtonState*>(s.get());
            b && b->Type() == BS_DEFPUSHBUTTON && !ds->info.defId)
            ds->info.defId = static_cast<UINT>(item.id);
        HWND c = CreateWindowFor(obj.get(), ic, std::move(s));
        if (!c)
            continue;
        Rec(c)->systemWnd = std::move(obj);
        QWidget* w = WidgetOf(c);
        if (w)
        {
            w->setFont(ds->info.font);
            widgets.push_back(w);
            if (w->focusPolicy() != Qt::NoFocus)
            {
                if (previous)
                    QWidget::setTabOrder(previous, w);
                previous = w;
                if (!first)
                    first = w;
            }
        }
    }
    // The first control lies on top; group boxes lie under everything.
    for (auto it = widgets.rbegin(); it != widgets.rend(); ++it)
        (*it)->raise();
    for (size_t i = 0; i < widgets.size(); ++i)
        if (auto* b = StateAs<ButtonState>(WindowOfWidget(widgets[i])); b && b->IsGroupBox())
            widgets[i]->lower();
    ds->AfterChildren(h);
    return h;
}
} // namespace afx

using namespace afx;

// CDialog
// ------------------------------------------------------------------------------------------------------

IMPLEMENT_DYNAMIC(CDialog, CWnd)

BEGIN_MESSAGE_MAP(CDialog, CWnd)
ON_COMMAND(IDOK, &CDialog::OnOK)
ON_COMMAND(IDCANCEL, &CDialog::OnCancel)
ON_COMMAND(IDHELP, &CDialog::OnHelp)
ON_MESSAGE(WM_INITDIALOG, &CDialog::HandleInitDialog)
ON_WM_CLOSE()
ON_MESSAGE(WM_NEXTDLGCTL, &CDialog::OnNextDlgCtl)
ON_WM_HELPINFO()
END_MESSAGE_MAP()

CDialog::CDialog() = default;

CDialog::CDialog(UINT templateId, CWnd* parent) : m_pParentWnd(parent)
{
    m_lpszTemplateName = MAKEINTRESOURCEA(templateId);
    m_nIDHelp = templateId;
}

CDialog::CDialog(LPCTSTR templateName, CWnd* parent) : m_pParentWnd(parent)
{
    if (templateName && !IS_INTRESOURCE(templateName))
    {
        m_strTemplateName = templateName;
        m_lpszTemplateName = m_strTemplateName;
    }
    else
        m_lpszTemplateName = templateName;
}

CDialog::~CDialog() = default;

WndState* CDialog::NewState() const
{
    return NewDialogState().release();
}

const win32::DialogTemplate* CDialog::GetTemplate()
{
    if (!m_template && m_lpszTemplateName)
    {
        auto t = std::make_unique<win32::DialogTemplate>();
        if (afx::LoadDialogTemplate(AfxGetResourceHandle(), m_lpszTemplateName, *t))
            m_template = std::move(t);
    }
    return m_template.get();
}

BOOL CDialog::Create(UINT templateId, CWnd* parent)
{
    m_lpszTemplateName = MAKEINTRESOURCEA(templateId);
    m_template.reset();
    if (!m_nIDHelp)
        m_nIDHelp = templateId;
    const win32::DialogTemplate* t = GetTemplate();
    return t ? CreateFromTemplate(*t, parent, false) : FALSE;
}

BOOL CDialog::Create(LPCTSTR templateName, CWnd* parent)
{
    if (templateName && !IS_INTRESOURCE(templateName))
    {
        m_strTemplateName = templateName;
        m_lpszTemplateName = m_strTemplateName;
    }
    else
        m_lpszTemplateName = templateName;
    m_template.reset();
    const win32::DialogTemplate* t = GetTemplate();
    return t ? CreateFromTemplate(*t, parent, false) : FALSE;
}

BOOL CDialog::CreateIndirect(const win32::DialogTemplate& dialogTemplate, CWnd* parent)
{
    m_template = std::make_unique<win32::DialogTemplate>(dialogTemplate);
    return CreateFromTemplate(*m_template, parent, false);
}

BOOL CDialog::InitModalIndirect(const win32::DialogTemplate& dialogTemplate, CWnd* parent)
{
    m_template = std::make_unique<win32::DialogTemplate>(dialogTemplate);
    if (parent)
        m_pParentWnd = parent;
    return TRUE;
}

BOOL CDialog::CreateFromTemplate(const win32::DialogTemplate& t, CWnd* parent, bool modal)
{
    if (m_hWnd)
        return FALSE;
    m_pParentWnd = parent ? parent : m_pParentWnd;
    HWND parentHwnd = parent ? parent->m_hWnd : nullptr;
    if (!parentHwnd && !(t.style & WS_CHILD))
        if (CWnd* main = AfxGetMainWnd(); main && main != this)
            parentHwnd = main->GetTopLevelParent() ? main->GetTopLevelParent()->m_hWnd : main->m_hWnd;
    HWND h = BuildDialog(this, t, parentHwnd, modal);
    if (!h)
        return FALSE;
    // WM_INITDIALOG; TRUE puts the focus on the first control of the tab order.
    HWND firstControl = NextTabItem(h, nullptr, false);
    LRESULT setFocus = CallWndProc(this, h, WM_INITDIALOG, reinterpret_cast<WPARAM>(firstControl), 0);
    if (!IsLive(h))
        return modal;
    if (setFocus && firstControl && IsLive(firstControl))
        DialogFocus(firstControl);
    const bool show = modal || (t.style & WS_VISIBLE);
    if (show && IsLive(h))
    {
        if (!(t.style & WS_CHILD) && (t.style & DS_CENTER || (t.x == 0 && t.y == 0)))
            CenterWindow();
        ShowWindow(SW_SHOWNORMAL);
        SyncQtFocus();
    }
    return TRUE;
}

INT_PTR CDialog::DoModal()
{
    const win32::DialogTemplate* t = GetTemplate();
    if (!t)
        return -1;
    // The owner: the given parent's top-level window, or the main window; it is disabled while the
    // dialog runs.
    CWnd* owner = m_pParentWnd ? m_pParentWnd : AfxGetMainWnd();
    HWND ownerHwnd = owner && owner->m_hWnd
                         ? (owner->GetTopLevelParent() ? owner->GetTopLevelParent()->m_hWnd : owner->m_hWnd)
                         : nullptr;
    HWND focusBefore = ::GetFocus();
    m_bOwnerDisabled = FALSE;
    if (ownerHwnd && ::IsWindowEnabled(ownerHwnd))
    {
        ::EnableWindow(ownerHwnd, FALSE);
        m_bOwnerDisabled = TRUE;
    }
    m_nModalResult = -1;
    m_nFlags |= WF_CONTINUEMODAL;
    CWnd* ownerWnd = CWnd::FromHandle(ownerHwnd);
    BOOL created = CreateFromTemplate(*t, ownerWnd, true);
    if (created && IsLive(m_hWnd))
    {
        if (QWidget* w = WidgetOf(m_hWnd))
            w->setWindowModality(ownerHwnd ? Qt::WindowModal : Qt::ApplicationModal);
        if (m_nFlags & WF_CONTINUEMODAL)
            RunModalLoop();
    }
    m_nFlags &= ~(WF_CONTINUEMODAL | WF_MODALLOOP);
    if (m_hWnd)
        ::SetWindowPos(m_hWnd, nullptr, 0, 0, 0, 0,
                       SWP_HIDEWINDOW | SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    if (m_bOwnerDisabled && IsLive(ownerHwnd))
        ::EnableWindow(ownerHwnd, TRUE);
    m_bOwnerDisabled = FALSE;
    if (ownerHwnd && IsLive(ownerHwnd))
        ::SetForegroundWindow(ownerHwnd);
    DestroyWindow();
    if (IsLive(focusBefore))
    {
        ::SetFocus(focusBefore);
        SyncQtFocus();
    }
    return created ? m_nModalResult : -1;
}

void CDialog::EndDialog(int result)
{
    if (m_nFlags & (WF_MODALLOOP | WF_CONTINUEMODAL))
        EndModalLoop(result);
    else
        m_nModalResult = result;
    if (m_hWnd && !(GetStyle() & WS_CHILD))
        ::ShowWindow(m_hWnd, SW_HIDE);
}

BOOL CDialog::OnInitDialog()
{
    // The controls get their data; a failing exchange is reported by the exchange itself.
    UpdateData(FALSE);
    return TRUE;
}

LRESULT CDialog::HandleInitDialog(WPARAM, LPARAM)
{
    return OnInitDialog();
}

void CDialog::OnSetFont(CFont*) {}

void CDialog::OnOK()
{
    if (!UpdateData(TRUE))
        return;
    EndDialog(IDOK);
}

void CDialog::OnCancel()
{
    EndDialog(IDCANCEL);
}

void CDialog::OnClose()
{
    Default();
}

void CDialog::OnHelp()
{
    if (m_nIDHelp)
        WinHelp(m_nIDHelp, 1);
}

BOOL CDialog::OnHelpInfo(HELPINFO*)
{
    OnHelp();
    return TRUE;
}

LRESULT CDialog::OnNextDlgCtl(WPARAM, LPARAM)
{
    return Default();
}

void CDialog::NextDlgCtrl() const
{
    ::SendMessageA(m_hWnd, WM_NEXTDLGCTL, 0, 0);
}

void CDialog::PrevDlgCtrl() const
{
    ::SendMessageA(m_hWnd, WM_NEXTDLGCTL, 1, 0);
}

void CDialog::GotoDlgCtrl(CWnd* control)
{
    if (control)
        ::SendMessageA(m_hWnd, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(control->m_hWnd), 1);
}

void CDialog::SetDefID(UINT id)
{
    SendMessage(DM_SETDEFID, id);
}

DWORD CDialog::GetDefID() const
{
    return static_cast<DWORD>(const_cast<CDialog*>(this)->SendMessage(DM_GETDEFID));
}

void CDialog::MapDialogRect(LPRECT rect) const
{
    DialogUnits u{6, 13};
    if (auto* s = dynamic_cast<DialogState*>(State()))
        u = s->info.units;
    auto px = [&u](LONG v) { return static_cast<LONG>(std::lround(v * u.baseX / 4.0)); };
    auto py = [&u](LONG v) { return static_cast<LONG>(std::lround(v * u.baseY / 8.0)); };
    *rect = RECT{px(rect->left), py(rect->top), px(rect->right), py(rect->bottom)};
}

BOOL CDialog::IsDialogMessage(MSG* msg)
{
    return DialogKeyboard(this, msg);
}

BOOL afx::DialogKeyboard(CWnd* dialog, MSG* msg)
{
    const HWND m_hWnd = dialog ? dialog->m_hWnd : nullptr;
    if (!m_hWnd || !msg)
        return FALSE;
    const UINT m = msg->message;
    if (m != WM_KEYDOWN && m != WM_CHAR && m != WM_SYSKEYDOWN && m != WM_KEYUP)
        return FALSE;
    HWND target = msg->hwnd;
    if (target != m_hWnd && !::IsChild(m_hWnd, target))
        return FALSE;
    const UINT code =
        static_cast<UINT>(::SendMessageA(target, WM_GETDLGCODE, msg->wParam, reinterpret_cast<LPARAM>(msg)));
    if (code & DLGC_WANTALLKEYS)
        return FALSE;
    const HWND root = NavigationRoot(m_hWnd);
    if (m == WM_CHAR)
    {
        // The characters of the keys the dialog used.
        UINT ch = static_cast<UINT>(msg->wParam);
        if (ch == VK_TAB && !(code & DLGC_WANTTAB))
            return TRUE;
        if (ch == VK_RETURN || ch == VK_ESCAPE)
            return TRUE;
        return FALSE;
    }
    if (m != WM_KEYDOWN)
        return FALSE;
    const bool ctrl = (::GetKeyState(VK_CONTROL) & 0x8000) != 0;
    const bool shift = (::GetKeyState(VK_SHIFT) & 0x8000) != 0;
    switch (msg->wParam)
    {
    case VK_TAB:
    {
        if ((code & DLGC_WANTTAB) || ctrl)
            return FALSE;
        HWND next = NextTabItem(root, target, shift);
        if (next)
            DialogFocus(next, true);
        return TRUE;
    }
    case VK_LEFT:
    case VK_RIGHT:
    case VK_UP:
    case VK_DOWN:
    {
        if (code & DLGC_WANTARROWS)
            return FALSE;
        bool previous = msg->wParam == VK_LEFT || msg->wParam == VK_UP;
        HWND next = NextGroupItem(target, previous);
        if (next && next != target)
        {
            DialogFocus(next, true);
            auto* b = StateAs<ButtonState>(next);
            if (b && b->Type() == BS_AUTORADIOBUTTON)
                ::SendMessageA(next, BM_CLICK, 0, 0);
        }
        return TRUE;
    }
    case VK_RETURN:
    {
        HWND dlg = DialogOf(target);
        HWND button = nullptr;
        if (code & DLGC_DEFPUSHBUTTON || code & DLGC_UNDEFPUSHBUTTON)
            button = target;
        else
        {
            button = DefaultButton(root);
            if (!button && dlg != root)
                button = DefaultButton(dlg);
        }
        int id = button ? GetDlgCtrlID(button) : IDOK;
        if (button && !IsWindowEnabled(button))
            return TRUE;
        HWND to = button ? GetParent(button) : root;
        ::SendMessageA(to, WM_COMMAND, MAKELONG(static_cast<WORD>(id), BN_CLICKED),
                       reinterpret_cast<LPARAM>(button));
        return TRUE;
    }
    case VK_ESCAPE:
    {
        HWND cancel = GetDlgItem(root, IDCANCEL);
        if (cancel && !IsWindowEnabled(cancel))
            return TRUE;
        ::SendMessageA(root, WM_COMMAND, MAKELONG(IDCANCEL, BN_CLICKED), reinterpret_cast<LPARAM>(cancel));
        return TRUE;
    }
    default:
        return FALSE;
    }
}

BOOL CDialog::PreTranslateMessage(MSG* msg)
{
    if (msg->message >= WM_KEYDOWN && msg->message <= 0x0109u /* WM_KEYLAST */)
        return IsDialogMessage(msg);
    return FALSE;
}

BOOL CDialog::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo)
{
    if (CWnd::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo))
        return TRUE;
    if ((nCode != CN_COMMAND && nCode != static_cast<int>(CN_UPDATE_COMMAND_UI)) || nID >= 0xF000 || nID == 0)
        return FALSE;
    // Commands the dialog does not handle go to its owner and the application.
    if (CWnd* owner = GetParent(); owner && owner != this && !(GetStyle() & WS_CHILD))
        if (owner->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo))
            return TRUE;
    if (CWinApp* app = AfxGetApp(); app && app->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo))
        return TRUE;
    return FALSE;
}
