// The plain window class (views, frames, custom windows), the behaviour every window shares, and the
// table of window classes.
#include "classes.h"
#include "gdiimpl.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QPaintEvent>

#include <cstring>

namespace afx
{
namespace
{
// A window that paints itself through WM_PAINT.
class PaintWidget : public QWidget
{
public:
    PaintWidget(HWND h, QWidget* parent, COLORREF background)
        : QWidget(parent), hwnd(h), background(background)
    {
        setAttribute(Qt::WA_NoSystemBackground, background == CLR_NONE);
    }

protected:
    void paintEvent(QPaintEvent* event) override { PaintWindow(hwnd, this, event->rect(), background); }

private:
    HWND hwnd;
    COLORREF background;
};
} // namespace

Qt::WindowFlags TopLevelFlags(DWORD style, DWORD exStyle, bool owned)
{
    Qt::WindowFlags f =
        owned || (style & DS_MODALFRAME) || (exStyle & WS_EX_DLGMODALFRAME) ? Qt::Dialog : Qt::Window;
    if (style & WS_CAPTION)
    {
        f |= Qt::WindowTitleHint;
        if (style & WS_SYSMENU)
            f |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
        if (style & WS_MINIMIZEBOX)
            f |= Qt::WindowMinimizeButtonHint;
        if (style & WS_MAXIMIZEBOX)
            f |= Qt::WindowMaximizeButtonHint;
        f |= Qt::CustomizeWindowHint;
    }
    else if (style & WS_POPUP)
        f |= Qt::FramelessWindowHint;
    return f;
}

LRESULT WndState::Proc(CWnd* wnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    HWND hwnd = wnd->m_hWnd;
    switch (message)
    {
    case WM_SETTEXT:
        text = lParam ? reinterpret_cast<const char*>(lParam) : "";
        if (HWND__* r = Rec(hwnd); r && r->widget && !r->parent)
            r->widget->setWindowTitle(ToQt(text));
        return TRUE;
    case WM_GETTEXT:
    {
        if (wParam == 0 || !lParam)
            return 0;
        const int n = std::min<int>(text.GetLength(), static_cast<int>(wParam) - 1);
        std::memcpy(reinterpret_cast<char*>(lParam), text.GetString(), static_cast<size_t>(n));
        reinterpret_cast<char*>(lParam)[n] = 0;
        return n;
    }
    case WM_GETTEXTLENGTH:
        return text.GetLength();
    case WM_SETFONT:
        font = reinterpret_cast<HFONT>(wParam);
        if (QWidget* w = WidgetOf(hwnd))
            w->setFont(font ? FontOf(font) : QFont());
        return 0;
    case WM_GETFONT:
        return reinterpret_cast<LRESULT>(font);
    case WM_CLOSE:
        if (hwnd)
            ::DestroyWindow(hwnd);
        return 0;
    case WM_SYSCOMMAND:
        if ((wParam & 0xFFF0u) == SC_CLOSE && hwnd)
            SendMessageA(hwnd, WM_CLOSE, 0, 0);
        return 0;
    case WM_ERASEBKGND:
        return 0;
    case WM_DRAWITEM:
        // An owner-drawn list that nobody draws shows its lines plainly.
        DefaultDrawItem(reinterpret_cast<const DRAWITEMSTRUCT*>(lParam));
        return TRUE;
    case WM_GETDLGCODE:
        return DlgCode();
    case WM_CONTEXTMENU:
    case WM_MOUSEWHEEL:
    case WM_HELP:
        // Unhandled, they go up to the parent.
        if (HWND__* r = Rec(hwnd); r && r->parent)
            return SendMessageA(r->parent, message, message == WM_CONTEXTMENU ? wParam : wParam, lParam);
        if (InQtEvent(hwnd) && message != WM_HELP)
            WantQtDefault(hwnd);
        return 0;
    case WM_KEYDOWN:
    case WM_KEYUP:
    case WM_SYSKEYDOWN:
    case WM_SYSKEYUP:
    case WM_LBUTTONDOWN:
    case WM_LBUTTONUP:
    case WM_LBUTTONDBLCLK:
    case WM_RBUTTONDOWN:
    case WM_RBUTTONUP:
    case WM_RBUTTONDBLCLK:
    case WM_MOUSEMOVE:
        if (InQtEvent(hwnd))
            WantQtDefault(hwnd);
        if (message == WM_KEYDOWN && wParam == VK_F1 && hwnd)
        {
            HELPINFO info{};
            info.cbSize = sizeof info;
            info.iCtrlId = id;
            info.hItemHandle = hwnd;
            SendMessageA(hwnd, WM_HELP, 0, reinterpret_cast<LPARAM>(&info));
        }
        return 0;
    case WM_NCDESTROY:
    case WM_DESTROY:
    case WM_CREATE:
    case WM_PAINT:
    default:
        return 0;
    }
}

QWidget* WndState::MakeWidget(HWND hwnd, QWidget* parent)
{
    COLORREF background = CLR_NONE;
    if (className.CompareNoCase("AfxFrameOrView") == 0)
        background = GetSysColor(COLOR_WINDOW);
    auto* w = new PaintWidget(hwnd, parent, background);
    if (!(style & WS_CHILD))
    {
        w->setWindowFlags(TopLevelFlags(style, exStyle, parent != nullptr));
        w->setWindowTitle(ToQt(text));
    }
    return w;
}

void WndState::Mirror(HWND hwnd)
{
    if (QWidget* w = WidgetOf(hwnd))
    {
        if (font)
            w->setFont(FontOf(font));
        if (!(style & WS_CHILD))
            w->setWindowTitle(ToQt(text));
    }
}

namespace
{
struct WindowState : WndState
{
};
} // namespace

std::unique_ptr<WndState> NewStateForClass(const CString& cls, DWORD style)
{
    std::unique_ptr<WndState> s;
    if (cls.CompareNoCase(WC_EDIT) == 0)
        s = NewEditState();
    else if (cls.CompareNoCase(WC_BUTTON) == 0)
        s = NewButtonState();
    else if (cls.CompareNoCase(WC_STATIC) == 0)
        s = NewStaticState();
    else if (cls.CompareNoCase(WC_LISTBOX) == 0)
        s = NewListBoxState();
    else if (cls.CompareNoCase(WC_COMBOBOX) == 0)
        s = NewComboBoxState();
    else if (cls.CompareNoCase(UPDOWN_CLASS) == 0)
        s = NewUpDownState();
    else if (cls.CompareNoCase(WC_TABCONTROL) == 0)
        s = NewTabState();
    else if (cls.CompareNoCase(PROGRESS_CLASS) == 0)
        s = NewProgressState();
    else if (cls.CompareNoCase("#32770") == 0)
        s = NewDialogState();
    else
        s = std::make_unique<WindowState>();
    if (s->className.IsEmpty())
        s->className = cls.IsEmpty() ? CString("AfxWnd") : cls;
    s->style = style;
    return s;
}

namespace
{
CString MapFace(const CString& face)
{
    CString f = face;
    f.MakeUpper();
    if (f.IsEmpty() || f == "MS SANS SERIF" || f == "MS SHELL DLG" || f == "MS SHELL DLG 2" ||
        f == "TAHOMA" || f == "SEGOE UI" || f == "ARIAL" || f == "VERDANA" || f == "SYSTEM" || f == "HELV")
        return CString();
    if (f == "COURIER NEW" || f == "COURIER" || f == "CONSOLAS" || f == "LUCIDA CONSOLE")
        return CString("Monospace");
    if (f == "TIMES NEW ROMAN" || f == "TIMES" || f == "GEORGIA")
        return CString("Serif");
    return face;
}
} // namespace

QFont DialogFont(const CString& face, int pointSize)
{
    EnsureApplication();
    QFont font = QApplication::font();
    CString mapped = MapFace(face);
    if (!mapped.IsEmpty())
        font.setFamily(ToQt(mapped));
    font.setPointSizeF(pointSize > 0 ? pointSize : 8);
    font.setStyleHint(QFont::SansSerif);
    return font;
}

QFont FontOf(HFONT handle)
{
    EnsureApplication();
    GdiObject* o = ObjectOf(handle);
    if (!o || o->kind != GdiObject::Font)
        return QApplication::font();
    const LOGFONTA& lf = o->font;
    QFont font = QApplication::font();
    CString mapped = MapFace(lf.lfFaceName);
    if (!mapped.IsEmpty())
        font.setFamily(ToQt(mapped));
    if (lf.lfHeight < 0)
        font.setPixelSize(static_cast<int>(-lf.lfHeight));
    else if (lf.lfHeight > 0)
        font.setPixelSize(std::max(1, static_cast<int>(lf.lfHeight * 0.85 + 0.5)));
    if (lf.lfWeight)
        font.setWeight(lf.lfWeight >= FW_BOLD       ? QFont::Bold
                       : lf.lfWeight >= FW_SEMIBOLD ? QFont::DemiBold
                                                    : QFont::Normal);
    font.setItalic(lf.lfItalic != 0);
    font.setUnderline(lf.lfUnderline != 0);
    font.setStrikeOut(lf.lfStrikeOut != 0);
    return font;
}

DialogUnits DialogBaseUnits(const CString& face, int pointSize)
{
    QFontMetricsF fm(DialogFont(face, pointSize));
    const double width =
        fm.horizontalAdvance(QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
    return DialogUnits{width / 52.0, std::ceil(fm.height())};
}
} // namespace afx
