// Buttons: push buttons, check boxes, radio buttons and group boxes. The state decides the check: Qt's
// buttons never toggle themselves, the class procedure does it as Windows does (automatic styles only)
// and tells the parent BN_CLICKED.
#include "classes.h"

#include <QCheckBox>
#include <QMouseEvent>
#include <QPainter>
#include <QRegularExpression>
#include <QStyle>
#include <QStyleOptionButton>
#include <functional>
#include <QPushButton>
#include <QRadioButton>

// Maps Windows button messages onto Qt widgets. ButtonState holds the style, check, pushed flag
// and text of one window; MakeWidget builds the Qt widget to match the style, and Mirror copies
// the state into it. A Qt click runs Clicked, which works out the next check, stores it through
// SetCheckState and then notifies the parent. Messages from code enter at Proc and end in the same
// methods, so the widget follows the state and not the reverse. The CButton methods mostly wrap
// those messages.
#define BS_NOTIFY 0x00004000u

namespace afx
{
namespace
{
// The whole rectangle of a check box or radio button takes its clicks, as in Windows.
class CheckWidget : public QCheckBox
{
public:
    using QCheckBox::QCheckBox;

protected:
    // Qt calls this before it emits clicked. Left empty, the click still reaches
    // ButtonState::Clicked, but the check stays as Mirror last set it.
    void nextCheckState() override {}
    bool hitButton(const QPoint& pos) const override { return rect().contains(pos); }
};

class RadioWidget : public QRadioButton
{
public:
    using QRadioButton::QRadioButton;

protected:
    void nextCheckState() override {}
    bool hitButton(const QPoint& pos) const override { return rect().contains(pos); }
};

// A group box as Windows draws it: an etched frame whose top line runs through the middle of the title.
// Once a check has been set on it from code it shows a check mark before the title, which clicks toggle.
class GroupWidget : public QWidget
{
public:
    // The callback runs on a click on the title's check mark; the widget does not change its own
    // fields there, it waits for Mirror to write them.
    GroupWidget(QWidget* parent, std::function<void()> clicked)
        : QWidget(parent), onClicked(std::move(clicked))
    {
    }
    QString title;
    Qt::Alignment alignment = Qt::AlignLeft;
    bool checkable = false;
    bool checked = false;

    // Centres the mark on the title line: with a font height of 17 and an indicator of 13 it
    // starts at y = 2. Painting takes only the y and the size from here, since x depends on the
    // alignment.
    QRect CheckRect() const
    {
        const int size = style()->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, this);
        const int h = fontMetrics().height();
        return QRect(TitleLeft(), (h - size) / 2, size, size);
    }
    int TitleLeft() const { return std::max(4, fontMetrics().averageCharWidth()); }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        const QFontMetrics fm = fontMetrics();
        const int top = fm.height() / 2;
        // The frame is kept one pixel short so that the light copy, shifted by one, still fits. In
        // a 100 by 50 widget with a font height of 16, the dark lines run from (0, 8) to (98, 48)
        // and the light ones from (1, 9) to (99, 49).
        const QRect frame = rect().adjusted(0, top, -1, -1);
        p.setPen(palette().color(QPalette::Mid));
        p.drawRect(frame.adjusted(0, 0, -1, -1));
        p.setPen(palette().color(QPalette::Light));
        p.drawRect(frame.adjusted(1, 1, 0, 0));
        // A single & marks the access key and is not drawn, while a doubled one stands for a real
        // &: "R&&D &list" is shown as "R&D list".
        const QString shown = QString(title)
                                  .remove(QRegularExpression(QStringLiteral("&(?!&)")))
                                  .replace(QStringLiteral("&&"), QStringLiteral("&"));
        int x = TitleLeft();
        int width = fm.horizontalAdvance(shown);
        const int check = checkable ? CheckRect().width() + 4 : 0;
        if (shown.isEmpty() && !checkable)
            return;
        // With a 13 pixel indicator and 40 pixels of text, check is 17 and total 61. In a box 200
        // wide a centred title then starts at x = 69.
        const int total = check + width + 4;
        if (alignment & Qt::AlignHCenter)
            x = (this->width() - total) / 2;
        else if (alignment & Qt::AlignRight)
            x = this->width() - total - TitleLeft();
        // Wipes the frame's top line behind the title; it has to come after the frame and before
        // the mark and the text.
        p.fillRect(QRect(x, 0, total, fm.height()), palette().color(QPalette::Window));
        if (checkable)
        {
            QStyleOptionButton o;
            o.initFrom(this);
            o.rect = QRect(x + 2, CheckRect().y(), CheckRect().width(), CheckRect().height());
            o.state |= checked ? QStyle::State_On : QStyle::State_Off;
            style()->drawPrimitive(QStyle::PE_IndicatorCheckBox, &o, &p, this);
        }
        p.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
        p.drawText(QRect(x + 2 + check, 0, width + 2, fm.height()), Qt::AlignLeft | Qt::AlignVCenter, shown);
    }
    void mouseReleaseEvent(QMouseEvent* e) override
    {
        if (checkable && e->button() == Qt::LeftButton && e->position().y() < fontMetrics().height() &&
            e->position().x() <
                TitleLeft() + CheckRect().width() + 8 + fontMetrics().horizontalAdvance(title))
            onClicked();
    }

private:
    std::function<void()> onClicked;
};

// The buttons of a radio group: from the previous WS_GROUP sibling (included) to the next (excluded).
std::vector<HWND> GroupOf(HWND button)
{
    // With siblings A (WS_GROUP), B, C and D (WS_GROUP), asking for C walks back to A and collects
    // A, B and C. Where no earlier sibling has the style, the group starts at the first child.
    // Controls that are not buttons are collected too, so the caller must filter. The result is a
    // copy, which stays valid if the children change while it is used.
    std::vector<HWND> group;
    HWND__* r = Rec(button);
    HWND__* p = r ? Rec(r->parent) : nullptr;
    if (!p)
        return {button};
    auto& sib = p->children;
    auto it = std::find(sib.begin(), sib.end(), button);
    if (it == sib.end())
        return {button};
    auto first = it;
    while (first != sib.begin() && !(StateOf(*first)->style & WS_GROUP))
        --first;
    for (auto i = first; i != sib.end(); ++i)
    {
        if (i != first && (StateOf(*i)->style & WS_GROUP))
            break;
        group.push_back(*i);
    }
    return group;
}
} // namespace

std::unique_ptr<WndState> NewButtonState()
{
    return std::make_unique<ButtonState>();
}

QString ButtonText(const CString& text)
{
    return ToQt(text);
}

// Tells the dialog code how to treat the button; for push buttons the answer also says whether it
// is the default one at this moment, as BM_SETSTYLE can change that.
UINT ButtonState::DlgCode() const
{
    if (IsGroupBox())
        return DLGC_STATIC;
    if (IsRadio())
        return DLGC_BUTTON | DLGC_RADIOBUTTON;
    if (IsPush())
        return DLGC_BUTTON | (Type() == BS_DEFPUSHBUTTON ? DLGC_DEFPUSHBUTTON : DLGC_UNDEFPUSHBUTTON);
    return DLGC_BUTTON;
}

// Picks the widget by the style at creation. The click handlers act only when Mirror is not
// writing to the widget and this object is still the state of hwnd.
QWidget* ButtonState::MakeWidget(HWND hwnd, QWidget* parent)
{
    QAbstractButton* button = nullptr;
    if (IsGroupBox())
    {
        return new GroupWidget(parent,
                               [this, hwnd]
                               {
                                   if (!updating && StateOf(hwnd) == this)
                                       Clicked(hwnd);
                               });
    }
    if (IsCheck())
        button = new CheckWidget(parent);
    else if (IsRadio())
    {
        button = new RadioWidget(parent);
        // Qt would otherwise make all radio buttons of one parent exclusive and refuse to uncheck
        // the checked one. Here the groups follow WS_GROUP, and Clicked clears the others itself.
        button->setAutoExclusive(false);
    }
    else
        button = new QPushButton(parent);
    QObject::connect(button, &QAbstractButton::clicked, button,
                     [this, hwnd](bool)
                     {
                         if (!updating && StateOf(hwnd) == this)
                             Clicked(hwnd);
                     });
    return button;
}

void ButtonState::Mirror(HWND hwnd)
{
    WndState::Mirror(hwnd);
    QWidget* w = WidgetOf(hwnd);
    if (!w)
        return;
    // Marks the changes below as coming from the state, so that the click handlers made in
    // MakeWidget ignore them.
    updating = true;
    if (auto* g = dynamic_cast<GroupWidget*>(w))
    {
        g->title = ButtonText(text);
        g->setFocusPolicy(Qt::NoFocus);
        // BS_CENTER is BS_LEFT and BS_RIGHT together, so it must be compared whole and before
        // BS_RIGHT.
        g->alignment = (style & BS_CENTER) == BS_CENTER ? Qt::AlignHCenter
                       : (style & BS_RIGHT)             ? Qt::AlignRight
                                                        : Qt::AlignLeft;
        g->checked = check == BST_CHECKED;
        g->update();
    }
    else if (auto* b = qobject_cast<QAbstractButton*>(w))
    {
        b->setText(ButtonText(text));
        // Without WS_TABSTOP the button is left out of the Tab order but still takes the focus on
        // a click.
        b->setFocusPolicy((style & WS_TABSTOP) ? Qt::StrongFocus : Qt::ClickFocus);
        if (auto* c = qobject_cast<QCheckBox*>(b))
        {
            c->setTristate(Type() == BS_3STATE || Type() == BS_AUTO3STATE);
            c->setCheckState(check == BST_CHECKED         ? Qt::Checked
                             : check == BST_INDETERMINATE ? Qt::PartiallyChecked
                                                          : Qt::Unchecked);
            // Right to left layout puts the box on the right of its text, which is what
            // BS_LEFTTEXT asks for.
            c->setLayoutDirection((style & BS_LEFTTEXT) ? Qt::RightToLeft : Qt::LeftToRight);
        }
        else if (auto* r = qobject_cast<QRadioButton*>(b))
        {
            r->setCheckable(true);
            r->setChecked(check == BST_CHECKED);
            r->setLayoutDirection((style & BS_LEFTTEXT) ? Qt::RightToLeft : Qt::LeftToRight);
        }
        else if (auto* p = qobject_cast<QPushButton*>(b))
        {
            p->setDefault(Type() == BS_DEFPUSHBUTTON);
            // Qt can make a push button in a dialog the default by itself; only BS_DEFPUSHBUTTON
            // may do so here.
            p->setAutoDefault(false);
            p->setDown(pushed);
        }
    }
    updating = false;
}

// Shared by Qt clicks and BM_CLICK. The check is changed before BN_CLICKED goes out, so a handler
// that reads it gets the new value.
void ButtonState::Clicked(HWND hwnd)
{
    if (!Enabled())
        return;
    switch (Type())
    {
    case BS_AUTOCHECKBOX:
        SetCheckState(hwnd, check == BST_CHECKED ? BST_UNCHECKED : BST_CHECKED);
        break;
    case BS_AUTO3STATE:
        // Goes round the three values: unchecked (0), checked (1), indeterminate (2), then 0
        // again.
        SetCheckState(hwnd, (check + 1) % 3);
        break;
    case BS_AUTORADIOBUTTON:
        for (HWND other : GroupOf(hwnd))
        {
            // Only checked automatic radio buttons of the group are cleared. The message, rather
            // than a direct call, lets a window's own handlers see the change.
            auto* b = StateAs<ButtonState>(other);
            if (other != hwnd && b && b->Type() == BS_AUTORADIOBUTTON && b->check)
                SendMessageA(other, BM_SETCHECK, BST_UNCHECKED, 0);
        }
        SetCheckState(hwnd, BST_CHECKED);
        // The messages sent above can run handlers that destroy this window, hence the test before
        // it is used again.
        if (IsLive(hwnd) && ::GetFocus() != hwnd && (style & WS_CHILD))
            ::SetFocus(hwnd);
        break;
    case BS_GROUPBOX:
        // A group box with a check mark (once it has been checked from code) behaves as a check box.
        SetCheckState(hwnd, check == BST_CHECKED ? BST_UNCHECKED : BST_CHECKED);
        break;
    default:
        // The other styles leave the check to the parent, so the widget is set back to the stored
        // value and only the notification follows.
        if (auto* w = qobject_cast<QAbstractButton*>(WidgetOf(hwnd)))
        {
            updating = true;
            w->setChecked(check == BST_CHECKED);
            updating = false;
        }
        break;
    }
    if (IsLive(hwnd))
        NotifyParent(hwnd, BN_CLICKED);
}

void ButtonState::SetCheckState(HWND hwnd, int now)
{
    // A button without a third state takes indeterminate as checked.
    if (now == BST_INDETERMINATE && Type() != BS_3STATE && Type() != BS_AUTO3STATE && !IsGroupBox())
        now = BST_CHECKED;
    check = now;
    if (IsRadio())
    {
        // A checked radio button is the one the Tab key goes to.
        if (check == BST_CHECKED)
            style |= WS_TABSTOP;
        else if (HWND__* r = Rec(hwnd); r && r->parent)
            style &= ~WS_TABSTOP;
    }
    // Any BM_SETCHECK, even one that unchecks, makes the mark appear, and it stays from then on.
    if (IsGroupBox())
        if (auto* g = dynamic_cast<GroupWidget*>(WidgetOf(hwnd)))
            g->checkable = true;
    Mirror(hwnd);
}

LRESULT ButtonState::Proc(CWnd* wnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    HWND hwnd = wnd ? wnd->m_hWnd : nullptr;
    switch (message)
    {
    case WM_SETTEXT:
        WndState::Proc(wnd, message, wParam, lParam);
        Mirror(hwnd);
        return TRUE;
    case BM_GETCHECK:
        return check;
    case BM_SETCHECK:
        SetCheckState(hwnd, static_cast<int>(wParam));
        return 0;
    case BM_GETSTATE:
        // The check is in the low bits and the flags are added to it: checked, pushed and focused
        // gives 1 + 4 + 8 = 13. The test of hwnd keeps a missing window from matching a null
        // focus.
        return check | (pushed ? BST_PUSHED : 0u) | (::GetFocus() == hwnd && hwnd ? BST_FOCUS : 0u);
    case BM_SETSTATE:
        pushed = wParam != 0;
        Mirror(hwnd);
        return 0;
    case BM_SETSTYLE:
        // Only the low word holds button styles; the WS_ bits above it, such as WS_CHILD, must
        // survive.
        style = (style & 0xFFFF0000u) | LOWORD(wParam);
        Mirror(hwnd);
        return 0;
    case BM_CLICK:
        if (Enabled())
            Clicked(hwnd);
        return 0;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONUP:
    case WM_LBUTTONDBLCLK:
    case WM_KEYDOWN:
    case WM_KEYUP:
        // Input that came from a Qt event is left to Qt's button, whose clicked signal leads to
        // Clicked. Sent from code, these messages do nothing.
        if (InQtEvent(hwnd))
            WantQtDefault(hwnd);
        return 0;
    case WM_CHAR:
        return 0;
    case WM_SETFOCUS:
        // Focus notifications are sent only to parents that asked for them with BS_NOTIFY;
        // BN_CLICKED needs no such style.
        if (style & BS_NOTIFY)
            NotifyParent(hwnd, BN_SETFOCUS);
        return 0;
    case WM_KILLFOCUS:
        if (style & BS_NOTIFY)
            NotifyParent(hwnd, BN_KILLFOCUS);
        return 0;
    default:
        return WndState::Proc(wnd, message, wParam, lParam);
    }
}
} // namespace afx

IMPLEMENT_DYNAMIC(CButton, CWnd)

afx::WndState* CButton::NewState() const
{
    // The caller takes ownership of the state.
    return afx::NewButtonState().release();
}

BOOL CButton::Create(LPCTSTR text, DWORD style, const RECT& rect, CWnd* parent, UINT id)
{
    return CWnd::Create(WC_BUTTON, text, style, rect, parent, id);
}

int CButton::GetCheck() const
{
    // SendMessage is not const, hence the cast; the query itself changes nothing.
    return static_cast<int>(const_cast<CButton*>(this)->SendMessage(BM_GETCHECK));
}

void CButton::SetCheck(int check)
{
    SendMessage(BM_SETCHECK, static_cast<WPARAM>(check));
}

UINT CButton::GetState() const
{
    return static_cast<UINT>(const_cast<CButton*>(this)->SendMessage(BM_GETSTATE));
}

// Changes only the pushed look and the BST_PUSHED flag; the check stays and the parent is not
// told.
void CButton::SetState(BOOL highlight)
{
    SendMessage(BM_SETSTATE, highlight);
}

UINT CButton::GetButtonStyle() const
{
    return GetStyle() & 0xFFFFu;
}

void CButton::SetButtonStyle(UINT style, BOOL redraw)
{
    SendMessage(BM_SETSTYLE, style, redraw);
}

// Acts as a user's click, with the check change and BN_CLICKED, and does nothing on a disabled
// button.
void CButton::Click()
{
    SendMessage(BM_CLICK);
}
