// Window classes by name with their window procedures, and the clipboard's text.
#include "classes.h"

#include <mfc/afxwinclass.h>

#include <QApplication>
#include <QClipboard>

#include <cstring>
#include <map>

namespace afx
{
namespace
{
// The system classes: their names and the tag by which a copy of their fields is known.
struct SystemClass
{
    const char* name;
    std::unique_ptr<WndState> (*make)();
};
// The position in this table is the class's number: GetClassInfoA adds it to the tag,
// ClassRecord::system stores it, and the cases in NewRegisteredClassState repeat it. Reorder or
// extend all of them together.
const SystemClass kSystemClasses[] = {
    {WC_EDIT, NewEditState},       {WC_BUTTON, NewButtonState},        {WC_STATIC, NewStaticState},
    {WC_LISTBOX, NewListBoxState}, {WC_COMBOBOX, NewComboBoxState},    {UPDOWN_CLASS, NewUpDownState},
    {WC_TABCONTROL, NewTabState},  {PROGRESS_CLASS, NewProgressState}, {"#32770", NewDialogState},
};
// GetClassInfoA puts this plus the table index into cbWndExtra, so a copy of WC_STATIC's fields,
// index 2, carries 0x4B560002. RegisterClassA subtracts it again to learn which class was copied.
constexpr int kSystemTag = 0x4B560000;

// A window of a class with a registered procedure: the procedure first, the class's behaviour after it.
struct ClassProcHost
{
    virtual ~ClassProcHost() = default;
    // The way past the registered procedure. Were the default handling to call Proc instead, it
    // would land in the same procedure again and never end.
    virtual LRESULT BaseProc(CWnd* wnd, UINT message, WPARAM wParam, LPARAM lParam) = 0;
};

template <class Base>
struct ClassProcState : Base, ClassProcHost
{
    explicit ClassProcState(WNDPROC procedure) : proc(procedure) {}
    LRESULT Proc(CWnd* wnd, UINT message, WPARAM wParam, LPARAM lParam) override
    {
        // The registered procedure works on handles, so messages before the window has one go
        // straight to the base.
        if (wnd->m_hWnd && proc)
            return proc(wnd->m_hWnd, message, wParam, lParam);
        return Base::Proc(wnd, message, wParam, lParam);
    }
    LRESULT BaseProc(CWnd* wnd, UINT message, WPARAM wParam, LPARAM lParam) override
    {
        return Base::Proc(wnd, message, wParam, lParam);
    }
    WNDPROC proc;
};

// Gives ClassProcState a base for classes that copy no system class.
struct PlainState : WndState
{
};

// The window of a class of C++ objects.
struct ObjectClassState : WndState
{
    bool focusable = false;
    UINT dlgCode = 0;
    bool Focusable() const override { return focusable; }
    UINT DlgCode() const override { return dlgCode; }
    QWidget* MakeWidget(HWND hwnd, QWidget* parent) override
    {
        QWidget* w = WndState::MakeWidget(hwnd, parent);
        if (focusable)
            w->setFocusPolicy(Qt::StrongFocus);
        return w;
    }
};

// Holds one of two kinds of class: one with a window procedure in wc, or one whose factory makes
// C++ objects. A set factory tells them apart.
struct ClassRecord
{
    CString name;
    ATOM atom = 0;
    WNDCLASSA wc{};
    int system = -1; // the system class whose fields the class has, or -1
    WindowFactory factory;
    bool focusable = false;
    UINT dlgCode = 0;
};

std::map<CString, ClassRecord>& Classes()
{
    // Records in a std::map stay where they are as others come and go, so pointers into a record
    // hold until its class is unregistered.
    static std::map<CString, ClassRecord> classes;
    return classes;
}

ATOM& LastAtom()
{
    // Raised before use, so the first class gets 0xC001. Numbers of unregistered classes are not
    // given out again.
    static ATOM atom = 0xC000;
    return atom;
}

CString Key(const char* name)
{
    // Upper case makes "MyClass" and "MYCLASS" the same class, as Windows does.
    CString k = name ? name : "";
    k.MakeUpper();
    return k;
}

int SystemIndex(const char* name)
{
    for (size_t i = 0; i < std::size(kSystemClasses); ++i)
        if (name && CString(name).CompareNoCase(kSystemClasses[i].name) == 0)
            return static_cast<int>(i);
    return -1;
}

// The default procedure behind both DefWindowProcA and the copied system classes. For a window
// with a registered procedure it goes to the class's own behaviour through BaseProc; for others it
// calls the state directly.
LRESULT SystemClassProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    CWnd* wnd = CWnd::FromHandle(window);
    if (!wnd)
        return 0;
    if (auto* host = dynamic_cast<ClassProcHost*>(wnd->State()))
        return host->BaseProc(wnd, message, wParam, lParam);
    return wnd->State()->Proc(wnd, message, wParam, lParam);
}

HWND CreateFor(CWnd* wnd, CREATESTRUCT& cs, std::unique_ptr<WndState> state)
{
    if ((static_cast<DWORD>(cs.style) & WS_CHILD) && !IsLive(cs.hwndParent))
        return nullptr;
    return CreateWindowFor(wnd, cs, std::move(state));
}

// The clipboard while no Qt application runs; the edits' copy, cut and paste share it.
CString& HeadlessClipboard()
{
    static CString text;
    return text;
}
} // namespace

// The state of a window of a registered class with a procedure; null for other names.
std::unique_ptr<WndState> NewRegisteredClassState(const CString& name, DWORD style)
{
    auto it = Classes().find(Key(name));
    // A class with a factory also gives null; CreateWindowExA makes its state itself.
    if (it == Classes().end() || it->second.factory)
        return nullptr;
    const ClassRecord& c = it->second;
    std::unique_ptr<WndState> s;
    switch (c.system)
    {
#define KR_SYSTEM_CASE(n, T)                                                                                 \
    case n:                                                                                                  \
        s = std::make_unique<ClassProcState<T>>(c.wc.lpfnWndProc);                                           \
        break;
        // Each number must match the entry's place in kSystemClasses.
        KR_SYSTEM_CASE(0, EditState)
        KR_SYSTEM_CASE(1, ButtonState)
        KR_SYSTEM_CASE(2, StaticState)
        KR_SYSTEM_CASE(3, ListBoxState)
        KR_SYSTEM_CASE(4, ComboBoxState)
        KR_SYSTEM_CASE(5, UpDownState)
        KR_SYSTEM_CASE(6, TabState)
        KR_SYSTEM_CASE(7, ProgressState)
        KR_SYSTEM_CASE(8, DialogState)
#undef KR_SYSTEM_CASE
    default:
        // The class copied no system class, so its procedure sits on plain window behaviour.
        s = std::make_unique<ClassProcState<PlainState>>(c.wc.lpfnWndProc);
        break;
    }
    s->className = c.name;
    s->style = style;
    return s;
}

ATOM RegisterObjectClass(LPCSTR name, WindowFactory factory, bool focusable, UINT dlgCode)
{
    // Refuses a missing name or factory, a name already registered and the name of a system class;
    // 0 means failure.
    if (!name || !*name || !factory || Classes().count(Key(name)) || SystemIndex(name) >= 0)
        return 0;
    ClassRecord& c = Classes()[Key(name)];
    c.name = name;
    c.atom = ++LastAtom();
    c.factory = std::move(factory);
    c.focusable = focusable;
    c.dlgCode = dlgCode;
    return c.atom;
}

void SetClipboardText(const CString& text)
{
    // The text is also kept here when an application runs, so that it can still be read once there
    // is none.
    HeadlessClipboard() = text;
    if (QCoreApplication::instance())
        QGuiApplication::clipboard()->setText(ToQt(text));
}

CString GetClipboardText()
{
    if (QCoreApplication::instance())
        return FromQt(QGuiApplication::clipboard()->text());
    return HeadlessClipboard();
}
} // namespace afx

using namespace afx;

ATOM RegisterClassA(const WNDCLASSA* wc)
{
    if (!wc || !wc->lpszClassName || !*wc->lpszClassName || !wc->lpfnWndProc)
        return 0;
    // A name can be registered once, whichever kind of class holds it, and system names cannot be
    // taken over.
    if (Classes().count(Key(wc->lpszClassName)) || SystemIndex(wc->lpszClassName) >= 0)
        return 0;
    ClassRecord& c = Classes()[Key(wc->lpszClassName)];
    c.name = wc->lpszClassName;
    c.wc = *wc;
    c.wc.lpszClassName = nullptr; // the record's name is kept in c.name
    // With cbWndExtra 0x4B560001 the tag is 1 and the class builds on WC_BUTTON. An ordinary value
    // such as 0 gives a negative tag and so -1.
    const int tag = wc->cbWndExtra - kSystemTag;
    c.system = tag >= 0 && tag < static_cast<int>(std::size(kSystemClasses)) ? tag : -1;
    c.atom = ++LastAtom();
    return c.atom;
}

BOOL UnregisterClassA(LPCSTR name, HINSTANCE)
{
    // Windows of the class live on, as each holds its own copy of the procedure's address.
    return Classes().erase(Key(name)) ? TRUE : FALSE;
}

BOOL GetClassInfoA(HINSTANCE instance, LPCSTR name, WNDCLASSA* wc)
{
    if (!wc || !name)
        return FALSE;
    // This is how a system class is extended: the caller takes these fields, puts in another name
    // and procedure and registers them. It must leave cbWndExtra alone, or the link to the system
    // class is lost.
    if (const int i = SystemIndex(name); i >= 0)
    {
        *wc = WNDCLASSA{};
        wc->lpfnWndProc = SystemClassProc;
        wc->cbWndExtra = kSystemTag + i;
        wc->hInstance = instance;
        wc->lpszClassName = kSystemClasses[i].name;
        return TRUE;
    }
    auto it = Classes().find(Key(name));
    if (it == Classes().end() || it->second.factory)
        return FALSE;
    *wc = it->second.wc;
    // The pointer leads into the record, so it is good only until the class is unregistered.
    wc->lpszClassName = it->second.name.GetString();
    return TRUE;
}

int GetClassNameA(HWND window, LPSTR buffer, int size)
{
    WndState* s = IsLive(window) ? StateOf(window) : nullptr;
    if (!s || !buffer || size <= 0)
        return 0;
    // One place is kept for the closing zero: "Button" in a buffer of 5 gives "Butt" and returns
    // 4.
    const int n = std::min(s->className.GetLength(), size - 1);
    std::memcpy(buffer, s->className.GetString(), static_cast<size_t>(n));
    buffer[n] = 0;
    return n;
}

HWND CreateWindowExA(DWORD exStyle, LPCSTR className, LPCSTR windowName, DWORD style, int x, int y, int width,
                     int height, HWND parent, HMENU menu, HINSTANCE, LPVOID param)
{
    if (!className)
        return nullptr;
    EnsureApplication();
    CREATESTRUCT cs{};
    cs.dwExStyle = exStyle;
    cs.lpszClass = className;
    cs.lpszName = windowName;
    cs.style = static_cast<LONG>(style);
    cs.x = x;
    cs.y = y;
    cs.cx = width;
    cs.cy = height;
    cs.hwndParent = parent;
    cs.hMenu = menu;
    cs.lpCreateParams = param;
    auto it = Classes().find(Key(className));
    if (it != Classes().end() && it->second.factory)
    {
        const ClassRecord& c = it->second;
        CWnd* wnd = c.factory();
        if (!wnd)
            return nullptr;
        // Tested while the object still belongs to this function and can be deleted here.
        if ((style & WS_CHILD) && !IsLive(parent))
        {
            delete wnd;
            return nullptr;
        }
        auto state = std::make_unique<ObjectClassState>();
        state->className = c.name;
        state->focusable = c.focusable;
        state->dlgCode = c.dlgCode;
        // From here on the window owns the object, also when creation fails.
        return CreateFor(wnd, cs, std::move(state));
    }
    std::unique_ptr<WndState> state = NewRegisteredClassState(className, style);
    if (!state)
    {
        // Neither a system class nor a registered one: the name is unknown and nothing is created.
        if (SystemIndex(className) < 0 && it == Classes().end())
            return nullptr;
        state = NewStateForClass(className, style);
    }
    // The class brings no C++ object, so a plain CWnd stands in. On success the window's record
    // owns it and DestroyHwnd frees it; on failure it goes when this function returns.
    auto obj = std::make_unique<CWnd>();
    HWND h = CreateFor(obj.get(), cs, std::move(state));
    if (h)
        Rec(h)->systemWnd = std::move(obj);
    return h;
}

LRESULT CallWindowProcA(WNDPROC proc, HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    // Calls the procedure directly, so the message is not pushed for CurrentMessage() and
    // exceptions reach the caller.
    return proc ? proc(window, message, wParam, lParam) : 0;
}

LRESULT DefWindowProcA(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    // For a registered class this means the behaviour of the class it was built on, so a procedure
    // can pass on what it does not handle.
    return SystemClassProc(window, message, wParam, lParam);
}
