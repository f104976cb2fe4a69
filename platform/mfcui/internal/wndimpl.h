// Internals of the window layer: window records, class procedures and the Qt bridge.
#pragma once

#include <mfc/afxcmn.h>
#include <mfc/afxdialog.h>

#include <QEvent>
#include <QObject>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

class QTimer;

namespace afx
{
class Bridge;
struct WndState;
} // namespace afx

// One window: its place in the window tree, its widget and the object attached to it. The state of the
// window lives in the attached object (CWnd::m_state).
struct HWND__
{
    CWnd* wnd = nullptr;             // the attached object
    std::unique_ptr<CWnd> systemWnd; // the object the layer made for a window nobody subclassed
    HWND parent = nullptr;           // child windows: the parent; top-level windows: null
    HWND owner = nullptr;            // top-level windows: the owner
    std::vector<HWND> children;      // in creation order (the z-order and the dialog's tab order)
    QPointer<QWidget> widget;        // the window's widget
    QPointer<QWidget> client;        // where the children's widgets live (the widget itself mostly)
    afx::Bridge* bridge = nullptr;   // event filter, signal receiver and posted-message target
    bool destroying = false;
    std::map<UINT_PTR, QTimer*> timers;
    HMENU menu = nullptr;        // the menu bar of a top-level window
    WINDOWPLACEMENT placement{}; // normal position and show state of top-level windows
    bool shown = false;          // top-level windows: shown once
    bool fitPending = false;     // shown first: the frame is fitted into the screen once the frame is known
};

namespace afx
{
// The state of a window, kept by the object attached to it. The dynamic type is the window class.
struct WndState
{
    WndState() = default;
    virtual ~WndState() = default;
    WndState(const WndState&) = delete;
    WndState& operator=(const WndState&) = delete;

    CString className;
    CString text;
    DWORD style = 0;
    DWORD exStyle = 0;
    int id = 0;
    RECT rect{0, 0, 0, 0}; // in the parent's client area; on the screen for top-level windows
    LONG_PTR userData = 0;
    HFONT font = nullptr;
    std::map<std::string, HANDLE> props;
    HWND upDown = nullptr; // the up-down control whose buddy this window is

    // The class's window procedure (DefWindowProc). The base handles what every window does.
    virtual LRESULT Proc(CWnd* wnd, UINT message, WPARAM wParam, LPARAM lParam);
    // Makes the widget of a window of this class inside parent (null: a top-level window).
    virtual QWidget* MakeWidget(HWND hwnd, QWidget* parent);
    // Writes the whole state into the widget (after creation and after an object took the window over).
    virtual void Mirror(HWND hwnd);
    // The class accepts the focus (buttons, edits, lists ...).
    virtual bool Focusable() const { return false; }
    // The keys the control wants from the dialog manager (WM_GETDLGCODE).
    virtual UINT DlgCode() const { return 0; }
    // Called after the window's children exist (dialogs join buddies and radio groups here).
    virtual void AfterChildren(HWND) {}
    // Lays out what a top-level window shows around its client area (a frame's menu bar).
    virtual void LayoutNonClient(HWND) {}
    // Called after the window's rectangle went to its widget (a form view sizes its scrolled inside).
    virtual void Resized(HWND) {}

    bool Visible() const { return (style & WS_VISIBLE) != 0; }
    bool Enabled() const { return (style & WS_DISABLED) == 0; }
};

// A new state record of a window class (by its Windows class name); a plain window for unknown names.
std::unique_ptr<WndState> NewStateForClass(const CString& className, DWORD style);

// The attached object's state (never null for a live window).
WndState* StateOf(HWND hwnd);
bool IsLive(HWND hwnd);
HWND__* Rec(HWND hwnd);
// The widget of a window, or null.
QWidget* WidgetOf(HWND hwnd);
// The window of a widget (or of the nearest widget above it that belongs to a window).
HWND WindowOfWidget(const QWidget* widget);
// Marks a widget as belonging to a window (the widget and its inner widgets, e.g. a combo's edit).
void TagWidget(QWidget* widget, HWND hwnd);

// Sends WM_COMMAND with a notification code from a control to its parent.
void NotifyParent(HWND control, UINT code);
// Sends WM_NOTIFY to the parent.
LRESULT NotifyParent(HWND control, NMHDR* header);

// While a Qt input event is translated into window messages, the class procedures ask for Qt's own
// handling of the event (instead of doing the work themselves) with this.
bool InQtEvent(HWND hwnd);
void WantQtDefault(HWND hwnd);

// Pixels of the dialog's font for dialog units.
QFont DialogFont(const CString& face, int pointSize);
QFont FontOf(HFONT font);
QString ToQt(const CString& text);
QString ToQt(const char* text);
CString FromQt(const QString& text);
QColor ToQColor(COLORREF color);
COLORREF FromQColor(const QColor& color);

// The application object of Qt, made on first use when the program has not made one.
void EnsureApplication();

// The translation of Qt events into window messages for one window.
class Bridge : public QObject
{
public:
    explicit Bridge(HWND hwnd);
    ~Bridge() override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void Watch(QWidget* widget);

    HWND hwnd;
    int translating = 0;    // depth of Qt events being translated for this window
    bool qtDefault = false; // a class procedure asked for Qt's handling of the event

protected:
    void customEvent(QEvent* event) override;

private:
    bool Key(QEvent* event);
    bool Mouse(QWidget* widget, QEvent* event);
};

// Posted window messages travel as Qt events.
class PostedMessage : public QEvent
{
public:
    static QEvent::Type TypeId();
    PostedMessage(UINT message, WPARAM wParam, LPARAM lParam)
        : QEvent(TypeId()), message(message), wParam(wParam), lParam(lParam)
    {
    }
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
};

// Calls a window's procedure (through its object) and reports exceptions that escape a handler.
LRESULT CallWndProc(CWnd* wnd, HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
// Sends a message, translating it like a Qt input event when asked (the event's Qt default is wanted
// back): returns whether a class procedure asked for Qt's handling.
bool SendTranslated(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result = nullptr);

// Keyboard state of the last input event (for GetKeyState).
void SetModifierState(Qt::KeyboardModifiers modifiers);
Qt::KeyboardModifiers ModifierState();
// Virtual key of a Qt key; 0 when none.
UINT VirtualKey(int qtKey);
int QtKey(UINT virtualKey);
// The 1252 character a key event types; 0 when none.
char CharOfKey(int qtKey, Qt::KeyboardModifiers modifiers, const QString& text);
// The control character Ctrl+letter types (Ctrl+C 3, Ctrl+V 22 ...); Backspace, Tab, Enter and Escape type
// the characters of their virtual keys.
constexpr UINT CtrlChar(char letter)
{
    return static_cast<UINT>(letter - 'A' + 1);
}

// Creates the window of an object: used by CWnd::CreateEx and the dialog builder. state: the state to give
// the object when it has none of the right class (taken over).
HWND CreateWindowFor(CWnd* wnd, CREATESTRUCT& cs, std::unique_ptr<WndState> state);
// Destroys a window and its children and owned windows.
BOOL DestroyHwnd(HWND hwnd);
// Moves the state from one object to another (the window changes hands).
void MoveState(CWnd* from, CWnd* to);
void ApplyGeometry(HWND hwnd);
// A top-level window shown for the first time: its frame (with the window manager's title and borders)
// goes into the free area of its screen, a sizeable window shrunk where it is larger. The window manager
// tells the frame's size after the window shows: the fit is made again then.
void FitIntoScreen(HWND hwnd);
void ApplyVisibility(HWND hwnd);
void ApplyEnabled(HWND hwnd);

// The dialog font and units of a dialog window (set when it is built from a template).
struct DialogInfo
{
    QFont font;
    DialogUnits units{6, 13};
    UINT defId = 0;
};

// The counted beeps of MessageBeep (tests read them).
int& BeepCounter();
// The text of the tool tip shown last ("" after a point without one; tests read it).
CString& LastToolTip();
// Actions waiting for the next modal loop (tests).
std::vector<std::function<void(HWND)>>& ModalHooks();
} // namespace afx
