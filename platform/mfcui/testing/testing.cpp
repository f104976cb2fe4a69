// Test support: synthetic input through Qt's event delivery, pictures and layout checks.
#include "classes.h"

#include <mfc/afxdocview.h>
#include <mfc/afxtesting.h>

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QAbstractScrollArea>
#include <QHelpEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QStyle>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <memory>
#include <utility>
#include <vector>

namespace afx::test
{
namespace
{
Qt::KeyboardModifiers Modifiers(UINT m)
{
    Qt::KeyboardModifiers q;
    if (m & Shift)
        q |= Qt::ShiftModifier;
    if (m & Control)
        q |= Qt::ControlModifier;
    if (m & Alt)
        q |= Qt::AltModifier;
    return q;
}

QWidget* KeyTarget(HWND window)
{
    if (window)
    {
        QWidget* w = WidgetOf(window);
        if (!w)
            return nullptr;
        if (QWidget* f = QApplication::focusWidget(); f && WindowOfWidget(f) == window)
            return f;
        return w->focusProxy() ? w->focusProxy() : w;
    }
    if (QWidget* f = QApplication::focusWidget())
        return f;
    return WidgetOf(::GetFocus());
}

void SendKey(QWidget* target, int key, Qt::KeyboardModifiers mods, const QString& text)
{
    if (!target)
        return;
    QPointer<QWidget> guard(target);
    QKeyEvent press(QEvent::KeyPress, key, mods, text);
    QApplication::sendEvent(target, &press);
    if (!guard)
        return;
    QKeyEvent release(QEvent::KeyRelease, key, mods, text);
    QApplication::sendEvent(guard, &release);
}

struct MouseTarget
{
    QPointer<QWidget> widget;
    QPoint local;
    QPoint global;
};

MouseTarget TargetAt(HWND window, int x, int y)
{
    HWND__* r = Rec(window);
    if (!r || !r->widget)
        return {};
    QWidget* client = r->client ? r->client.data() : r->widget.data();
    QWidget* w = client->childAt(x, y);
    if (!w)
        w = client;
    QPoint global = client->mapToGlobal(QPoint(x, y));
    return MouseTarget{w, w->mapFromGlobal(global), global};
}

void SendMouse(const MouseTarget& t, QEvent::Type type, Qt::MouseButton button, Qt::MouseButtons buttons,
               Qt::KeyboardModifiers mods)
{
    if (!t.widget)
        return;
    QMouseEvent e(type, QPointF(t.local), QPointF(t.global), button, buttons, mods);
    QApplication::sendEvent(t.widget, &e);
}
} // namespace

void ProcessEvents()
{
    EnsureApplication();
    for (int i = 0; i < 3; ++i)
    {
        QCoreApplication::sendPostedEvents(nullptr, 0);
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

void PressKey(UINT virtualKey, UINT modifiers, HWND window)
{
    int key = QtKey(virtualKey);
    if (!key)
        return;
    QString text;
    const Qt::KeyboardModifiers mods = Modifiers(modifiers);
    if (!(modifiers & (Control | Alt)))
    {
        if (virtualKey >= 'A' && virtualKey <= 'Z')
            text = QChar((modifiers & Shift) ? virtualKey : virtualKey + 32);
        else if (virtualKey >= '0' && virtualKey <= '9')
            text = QChar(virtualKey);
        else if (virtualKey == VK_SPACE)
            text = QStringLiteral(" ");
    }
    SendKey(KeyTarget(window), key, mods, text);
}

void Type(const char* text, HWND window)
{
    if (!text)
        return;
    const QString all = ToQt(text);
    for (QChar c : all)
    {
        int key;
        const char16_t u = c.unicode();
        if (u >= u'a' && u <= u'z')
            key = Qt::Key_A + (u - u'a');
        else if (u >= u'A' && u <= u'Z')
            key = Qt::Key_A + (u - u'A');
        else if (u >= u'0' && u <= u'9')
            key = Qt::Key_0 + (u - u'0');
        else if (u == u' ')
            key = Qt::Key_Space;
        else if (u == u'\b')
        {
            SendKey(KeyTarget(window), Qt::Key_Backspace, Qt::NoModifier, QString(QChar(8)));
            continue;
        }
        else
            key = static_cast<int>(u);
        Qt::KeyboardModifiers mods = (u >= u'A' && u <= u'Z') ? Qt::ShiftModifier : Qt::NoModifier;
        SendKey(KeyTarget(window), key, mods, QString(c));
    }
}

void Click(HWND window, int x, int y, UINT modifiers, bool right)
{
    MouseTarget t = TargetAt(window, x, y);
    const Qt::MouseButton button = right ? Qt::RightButton : Qt::LeftButton;
    const Qt::KeyboardModifiers mods = Modifiers(modifiers);
    SendMouse(t, QEvent::MouseButtonPress, button, button, mods);
    SendMouse(t, QEvent::MouseButtonRelease, button, Qt::NoButton, mods);
}

void DoubleClick(HWND window, int x, int y)
{
    MouseTarget t = TargetAt(window, x, y);
    SendMouse(t, QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    SendMouse(t, QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    SendMouse(t, QEvent::MouseButtonDblClick, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    SendMouse(t, QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
}

void Drag(HWND window, POINT from, POINT to, int steps)
{
    MouseTarget start = TargetAt(window, from.x, from.y);
    SendMouse(start, QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    for (int i = 1; i <= steps; ++i)
    {
        int x = from.x + (to.x - from.x) * i / steps, y = from.y + (to.y - from.y) * i / steps;
        // The pressed widget keeps the mouse while the button is down.
        MouseTarget t = start;
        if (start.widget)
        {
            t.global = start.global + QPoint(x - from.x, y - from.y);
            t.local = start.widget->mapFromGlobal(t.global);
        }
        SendMouse(t, QEvent::MouseMove, Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    }
    MouseTarget end = start;
    if (start.widget)
    {
        end.global = start.global + QPoint(to.x - from.x, to.y - from.y);
        end.local = start.widget->mapFromGlobal(end.global);
    }
    SendMouse(end, QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
}

POINT Center(HWND window)
{
    RECT r{};
    GetClientRect(window, &r);
    return POINT{r.right / 2, r.bottom / 2};
}

int Beeps()
{
    return BeepCounter();
}

BOOL SavePng(HWND window, const char* nativePath, double scale)
{
    QWidget* w = WidgetOf(window);
    if (!w || !nativePath)
        return FALSE;
    w->ensurePolished();
    QPixmap pm(w->size() * scale);
    pm.setDevicePixelRatio(scale);
    pm.fill(w->palette().color(QPalette::Window));
    w->render(&pm, QPoint(), QRegion(), QWidget::DrawChildren | QWidget::DrawWindowBackground);
    return pm.save(QString::fromUtf8(nativePath), "PNG");
}

void SaveNextMessageBoxPng(const char* nativePath)
{
    const QString path = QString::fromUtf8(nativePath);
    QTimer::singleShot(0,
                       [path]
                       {
                           QWidget* box = QApplication::activeModalWidget();
                           if (box == nullptr)
                               return;
                           box->ensurePolished();
                           box->adjustSize();
                           box->grab().save(path, "PNG");
                           box->close();
                       });
}

namespace
{
// The widget of a window's client area, or null.
QWidget* ClientWidget(HWND window)
{
    QWidget* w = WidgetOf(window);
    HWND__* r = Rec(window);
    if (!w || !r)
        return nullptr;
    return r->client ? r->client.data() : w;
}
} // namespace

COLORREF PixelAt(HWND window, int x, int y)
{
    QWidget* client = ClientWidget(window);
    if (!client)
        return CLR_NONE;
    QImage image = client->grab().toImage();
    QPoint p(x, y);
    p *= image.devicePixelRatio();
    if (!image.valid(p))
        return CLR_NONE;
    return FromQColor(image.pixelColor(p));
}

COLORREF ShownPixelAt(HWND window, int x, int y)
{
    QWidget* client = ClientWidget(window);
    if (!client || !client->rect().contains(x, y) || !client->window()->screen())
        return CLR_NONE;
    // The screen's picture of the top-level window holds what was painted into it, not a new rendering.
    QWidget* top = client->window();
    const QPoint p = client->mapTo(top, QPoint(x, y));
    const QImage image = top->screen()->grabWindow(top->winId(), p.x(), p.y(), 1, 1).toImage();
    return image.isNull() ? CLR_NONE : FromQColor(image.pixelColor(0, 0));
}

namespace
{
QRect RectOf(HWND h)
{
    WndState* s = StateOf(h);
    return QRect(QPoint(s->rect.left, s->rect.top), QPoint(s->rect.right - 1, s->rect.bottom - 1));
}

bool IsGroupBox(HWND h)
{
    auto* b = StateAs<ButtonState>(h);
    return b && b->IsGroupBox();
}
} // namespace

CString ToolTipAt(HWND window, int x, int y)
{
    HWND__* r = Rec(window);
    QWidget* client = r ? (r->client ? r->client.data() : r->widget.data()) : nullptr;
    if (!client)
        return CString();
    LastToolTip().Empty();
    QHelpEvent event(QEvent::ToolTip, QPoint(x, y), client->mapToGlobal(QPoint(x, y)));
    QCoreApplication::sendEvent(client, &event);
    return LastToolTip();
}

CString ShownText(HWND window)
{
    QWidget* w = WidgetOf(window);
    if (auto* l = qobject_cast<QLabel*>(w))
        return FromQt(l->text());
    if (auto* b = qobject_cast<QAbstractButton*>(w))
        return FromQt(b->text());
    if (auto* b = StateAs<ButtonState>(window); b && b->IsGroupBox())
        return b->text;
    if (dynamic_cast<CStatusBar*>(CWnd::FromHandle(window)))
        return ShownStatusText(window);
    return CString();
}

int NeededTextWidth(HWND window)
{
    QWidget* w = WidgetOf(window);
    if (!w)
        return 0;
    QFontMetrics fm(w->font());
    if (auto* l = qobject_cast<QLabel*>(w))
    {
        int widest = 0;
        for (const QString& line : l->text().split(QLatin1Char('\n')))
            widest = std::max(widest, fm.horizontalAdvance(line));
        return widest;
    }
    if (auto* b = qobject_cast<QAbstractButton*>(w);
        b && (qobject_cast<QCheckBox*>(w) || qobject_cast<QRadioButton*>(w)))
    {
        const bool radio = qobject_cast<QRadioButton*>(w) != nullptr;
        QStyle* s = w->style();
        const int indicator = s->pixelMetric(
            radio ? QStyle::PM_ExclusiveIndicatorWidth : QStyle::PM_IndicatorWidth, nullptr, w);
        if (b->text().isEmpty())
            return indicator;
        return indicator +
               s->pixelMetric(radio ? QStyle::PM_RadioButtonLabelSpacing : QStyle::PM_CheckBoxLabelSpacing,
                              nullptr, w) +
               fm.horizontalAdvance(QString(b->text()).remove(QLatin1Char('&')));
    }
    if (auto* b = qobject_cast<QPushButton*>(w))
        return fm.horizontalAdvance(QString(b->text()).remove(QLatin1Char('&'))) + 6;
    if (auto* b = StateAs<ButtonState>(window); b && b->IsGroupBox())
        return fm.horizontalAdvance(WithoutMnemonic(b->text)) + 2 * fm.averageCharWidth() + 4;
    if (auto* l = StateAs<ListBoxState>(window))
    {
        // The widest line's text (what an owner draws beside it is the owner's).
        int widest = 0;
        for (const ListItem& item : l->items)
            widest = std::max(widest, fm.horizontalAdvance(ToQt(item.text)));
        return widest + 4;
    }
    if (auto* e = qobject_cast<QLineEdit*>(w))
    {
        // The text with the edit's frame and its inner margins (Qt keeps 2 pixels on each side).
        const QMargins m = e->textMargins();
        const int frame =
            e->hasFrame() ? e->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, e) : 0;
        return fm.horizontalAdvance(e->text()) + 2 * frame + 4 + m.left() + m.right();
    }
    return 0;
}

int AvailableTextWidth(HWND window)
{
    QWidget* w = WidgetOf(window);
    if (auto* l = qobject_cast<QAbstractScrollArea*>(w); l && StateAs<ListBoxState>(window))
        return l->viewport()->width();
    return w ? w->width() : 0;
}

std::vector<LayoutProblem> CheckLayout(HWND parent)
{
    std::vector<LayoutProblem> out;
    HWND__* r = Rec(parent);
    if (!r)
        return out;
    RECT client{};
    GetClientRect(parent, &client);
    const QRect area(0, 0, client.right, client.bottom);
    std::vector<HWND> shown;
    for (HWND c : r->children)
        if (StateOf(c)->Visible())
            shown.push_back(c);
    for (HWND a : shown)
    {
        const int idA = StateOf(a)->id;
        if (!area.contains(RectOf(a)))
            out.push_back({idA, 0, "leaves the dialog"});
        // Text that does not fit. A label may wrap over its lines.
        QWidget* w = WidgetOf(a);
        if (auto* l = qobject_cast<QLabel*>(w); l && !l->text().isEmpty())
        {
            QFontMetrics fm(l->font());
            int flags = Qt::AlignLeft | Qt::AlignTop | (l->wordWrap() ? Qt::TextWordWrap : 0);
            QRect need = fm.boundingRect(QRect(0, 0, l->width(), 10000), flags, l->text());
            if (need.width() > l->width() || need.height() > l->height())
                out.push_back({idA, 0, "text cut off: " + FromQt(l->text())});
        }
        // (The text of an edit and the lines of a list scroll: long ones are not faults of the layout.)
        else if (!qobject_cast<QLineEdit*>(w) && !StateAs<ListBoxState>(a) &&
                 NeededTextWidth(a) > AvailableTextWidth(a))
            out.push_back({idA, 0, "text cut off: " + ShownText(a)});
    }
    for (size_t i = 0; i < shown.size(); ++i)
        for (size_t j = i + 1; j < shown.size(); ++j)
        {
            HWND a = shown[i], b = shown[j];
            QRect ra = RectOf(a), rb = RectOf(b);
            if (!ra.intersects(rb))
                continue;
            const bool ga = IsGroupBox(a), gb = IsGroupBox(b);
            if (ga && gb)
            {
                if (!ra.contains(rb) && !rb.contains(ra))
                    out.push_back({StateOf(a)->id, StateOf(b)->id, "group boxes cross"});
                continue;
            }
            if (ga || gb)
            {
                QRect box = ga ? ra : rb, inner = ga ? rb : ra;
                // Inside the frame (below the title line) or outside it.
                QWidget* bw = WidgetOf(ga ? a : b);
                const int title = bw ? bw->fontMetrics().height() / 2 : 6;
                QRect inside = box.adjusted(1, title, -1, -1);
                if (!inside.contains(inner))
                    out.push_back({StateOf(a)->id, StateOf(b)->id, "crosses a group box's frame"});
                continue;
            }
            out.push_back({StateOf(a)->id, StateOf(b)->id, "overlap"});
        }
    return out;
}

void WhenModal(std::function<void(HWND dialog)> action)
{
    ModalHooks().push_back(std::move(action));
}

size_t ForgetWhenModal()
{
    const size_t pending = ModalHooks().size();
    ModalHooks().clear();
    return pending;
}

namespace
{
// The dialog's own window of the window layer, or null: a Qt dialog over a window of the layer (a message
// box, a file dialog) has none of its own.
HWND OwnWindowOf(QWidget* dialog)
{
    const HWND window = WindowOfWidget(dialog);
    return window != nullptr && ::IsWindow(window) && WidgetOf(window) == dialog ? window : nullptr;
}

// Cancels the dialog as Escape or its Cancel would; forced, ends its modal run whatever it does with Cancel.
void CancelDialog(QWidget* dialog, bool forced)
{
    const HWND own = OwnWindowOf(dialog);
    auto* qtDialog = qobject_cast<QDialog*>(dialog);
    if (own != nullptr && !forced)
        ::SendMessage(own, WM_COMMAND, IDCANCEL, 0);
    else if (auto* layerDialog = own != nullptr ? dynamic_cast<CDialog*>(CWnd::FromHandle(own)) : nullptr)
        layerDialog->EndDialog(IDCANCEL);
    else if (qtDialog != nullptr && !forced)
        qtDialog->reject();
    else if (qtDialog != nullptr)
        qtDialog->done(QDialog::Rejected);
    else
        dialog->close();
}

struct DialogWatch
{
    using Clock = std::chrono::steady_clock;
    struct Shown
    {
        QPointer<QWidget> dialog;
        Clock::time_point since;
        bool cancelled = false;
    };
    std::chrono::milliseconds limit{0};
    std::function<void(const std::string&)> report;
    // The modal dialogs shown, oldest first; the newest is the one a loop waits for.
    std::vector<Shown> shown;
    QPointer<QTimer> timer;

    void Look()
    {
        const auto now = Clock::now();
        std::vector<QWidget*> modal;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible() &&
                (w->windowModality() != Qt::NonModal || w == QApplication::activeModalWidget()))
                modal.push_back(w);
        std::erase_if(
            shown, [&](const Shown& s)
            { return s.dialog.isNull() || std::find(modal.begin(), modal.end(), s.dialog) == modal.end(); });
        for (QWidget* w : modal)
            if (std::none_of(shown.begin(), shown.end(), [w](const Shown& s) { return s.dialog == w; }))
                shown.push_back({w, now});
        if (shown.empty())
            return;
        Shown& newest = shown.back();
        // Cancelled and still open a while later: its Cancel does not end it, so its run is ended.
        if (now - newest.since < (newest.cancelled ? std::min(limit, kCancelGrace) : limit))
            return;
        QWidget* dialog = newest.dialog;
        std::string what = "the dialog '" + dialog->windowTitle().toStdString() + "'";
        if (auto* box = qobject_cast<QMessageBox*>(dialog))
            what += " saying '" + box->text().toStdString() + "'";
        const bool forced = std::exchange(newest.cancelled, true);
        newest.since = now;
        report(forced
                   ? what + " stayed open after its Cancel; its run is ended"
                   : what + " was left open " + Duration(limit) + ": nothing answered it; it is cancelled");
        CancelDialog(dialog, forced);
    }
    static constexpr std::chrono::milliseconds kCancelGrace{1000};
    static std::string Duration(std::chrono::milliseconds time)
    {
        return time.count() % 1000 == 0 ? std::to_string(time.count() / 1000) + " s"
                                        : std::to_string(time.count()) + " ms";
    }
};

DialogWatch& Watch()
{
    static DialogWatch watch;
    return watch;
}
} // namespace

void ReportDialogsLeftOpen(std::chrono::milliseconds limit,
                           std::function<void(const std::string& what)> report)
{
    DialogWatch& watch = Watch();
    delete watch.timer.data();
    watch.shown.clear();
    watch.limit = limit;
    watch.report = std::move(report);
    if (limit <= std::chrono::milliseconds(0))
        return;
    watch.timer = new QTimer(QCoreApplication::instance()); // until the next call, or for the process
    QObject::connect(watch.timer, &QTimer::timeout, [] { Watch().Look(); });
    // (looked at four times within the time, at least every quarter of a second)
    watch.timer->start(static_cast<int>(std::clamp<long long>(limit.count() / 4, 10, 250)));
}
} // namespace afx::test
