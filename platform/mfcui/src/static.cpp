// Static controls: labels (top-aligned, wrapped unless SS_LEFTNOWORDWRAP or SS_SIMPLE, "&" marks the
// mnemonic unless SS_NOPREFIX), rectangles, frames and etched lines. The text colour comes from the
// parent's WM_CTLCOLORSTATIC (which a control may take back by reflection) or from the state.
#include "classes.h"
#include "gdiimpl.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QMouseEvent>

namespace afx
{
namespace
{
// Maps the letters of a text in the Symbol font to Unicode. The tables follow the Latin letters of
// that font, not the Greek alphabet: "a" takes entry 0, U+03B1, and "c" entry 2, U+03C7. Digits,
// signs and other characters stay as they are.
QString SymbolText(const QString& text)
{
    // The Symbol font's letters are Greek.
    static const char16_t lower[] =
        u"\u03b1\u03b2\u03c7\u03b4\u03b5\u03c6\u03b3\u03b7\u03b9\u03d5\u03ba\u03bb\u03bc"
        u"\u03bd\u03bf\u03c0\u03b8\u03c1\u03c3\u03c4\u03c5\u03d6\u03c9\u03be\u03c8\u03b6";
    static const char16_t upper[] =
        u"\u0391\u0392\u03a7\u0394\u0395\u03a6\u0393\u0397\u0399\u03d1\u039a\u039b\u039c"
        u"\u039d\u039f\u03a0\u0398\u03a1\u03a3\u03a4\u03a5\u03c2\u03a9\u039e\u03a8\u0396";
    QString out = text;
    for (auto& ch : out)
    {
        char16_t c = ch.unicode();
        if (c >= u'a' && c <= u'z')
            ch = QChar(lower[c - u'a']);
        else if (c >= u'A' && c <= u'Z')
            ch = QChar(upper[c - u'A']);
    }
    return out;
}

bool IsSymbolFont(HFONT font)
{
    // The kind is checked before the font fields are read, as a handle may belong to another sort
    // of GDI object. No object means no Symbol font.
    GdiObject* o = ObjectOf(font);
    return o && o->kind == GdiObject::Font && CString(o->font.lfFaceName).CompareNoCase("Symbol") == 0;
}

// The label asks its parent for its colours each time it paints.
class StaticWidget : public QLabel
{
public:
    // Only the handle is kept. The state is looked up at each paint, so a label whose window is
    // gone but whose widget still waits for deletion paints with the palette it has.
    StaticWidget(HWND h, QWidget* parent) : QLabel(parent), hwnd(h) {}

protected:
    void paintEvent(QPaintEvent* event) override
    {
        if (auto* s = StateAs<StaticState>(hwnd))
        {
            COLORREF color = s->textColor;
            HWND__* r = Rec(hwnd);
            if (r && r->parent)
            {
                // This DC has no painter; it only carries the colour to the parent's handler and
                // back. The brush the handler returns is not used.
                HDC dc = NewPainterDC(nullptr, hwnd);
                dc->textColor = color == CLR_DEFAULT ? GetSysColor(COLOR_WINDOWTEXT) : color;
                COLORREF before = dc->textColor;
                SendMessageA(r->parent, WM_CTLCOLORSTATIC, reinterpret_cast<WPARAM>(dc),
                             reinterpret_cast<LPARAM>(hwnd));
                // A colour counts as the parent's choice only if the handler changed it; otherwise
                // the state's colour stands. The handler may also have destroyed the label, hence
                // the check of the handle.
                if (IsLive(hwnd) && dc->textColor != before)
                    color = dc->textColor;
                FreeDC(dc);
            }
            QColor want =
                color == CLR_DEFAULT ? QApplication::palette().color(QPalette::WindowText) : ToQColor(color);
            // Setting a palette asks for another repaint, so doing it at each paint would keep the
            // label repainting without end.
            if (palette().color(QPalette::WindowText) != want)
            {
                QPalette pal = palette();
                pal.setColor(QPalette::WindowText, want);
                setPalette(pal);
            }
        }
        QLabel::paintEvent(event);
    }

private:
    HWND hwnd;
};

UINT Kind(DWORD style)
{
    // The type is one number in the masked bits, not a set of flags. Compare it for equality after
    // masking, or styles such as SS_NOTIFY would spoil the comparison.
    return style & SS_TYPEMASK;
}

bool IsText(DWORD style)
{
    // Owner-drawn statics get a label too; the types not named here become a QFrame in MakeWidget.
    UINT k = Kind(style);
    return k == SS_LEFT || k == SS_CENTER || k == SS_RIGHT || k == SS_SIMPLE || k == SS_LEFTNOWORDWRAP ||
           k == SS_OWNERDRAW;
}
} // namespace

std::unique_ptr<WndState> NewStaticState()
{
    return std::make_unique<StaticState>();
}

// A single "&" is dropped and a double one becomes one, so "Save && &Quit" gives "Save & Quit". A
// lone "&" at the end disappears.
QString WithoutMnemonic(const CString& text)
{
    QString in = ToQt(text), out;
    out.reserve(in.size());
    for (int i = 0; i < in.size(); ++i)
    {
        if (in[i] == QLatin1Char('&'))
        {
            if (i + 1 < in.size() && in[i + 1] == QLatin1Char('&'))
            {
                out += QLatin1Char('&');
                // Steps over the second half of the pair, which would otherwise be read as the
                // start of another mnemonic.
                ++i;
            }
            continue;
        }
        out += in[i];
    }
    return out;
}

QWidget* StaticState::MakeWidget(HWND hwnd, QWidget* parent)
{
    // The choice between label and frame is made once, at creation. Mirror works on whichever
    // widget it finds, so a later change of the type bits cannot turn one into the other.
    if (IsText(style))
    {
        auto* l = new StaticWidget(hwnd, parent);
        // By default a QLabel guesses the format and would render text that looks like HTML.
        l->setTextFormat(Qt::PlainText);
        return l;
    }
    auto* f = new QFrame(parent);
    return f;
}

void StaticState::Mirror(HWND hwnd)
{
    WndState::Mirror(hwnd);
    QWidget* w = WidgetOf(hwnd);
    if (!w)
        return;
    w->setFocusPolicy(Qt::NoFocus);
    // QLabel derives from QFrame, so the label has to be tried first.
    if (auto* l = qobject_cast<QLabel*>(w))
    {
        QString shown = (style & SS_NOPREFIX) ? ToQt(text) : WithoutMnemonic(text);
        // Done after the mnemonics are resolved and only on the shown copy; the state's text keeps
        // its Latin letters.
        if (IsSymbolFont(font))
            shown = SymbolText(shown);
        l->setText(shown);
        const UINT k = Kind(style);
        // Only the three aligned types wrap. SS_SIMPLE and SS_LEFTNOWORDWRAP stay on one line, as
        // does an owner-drawn label.
        l->setWordWrap(k == SS_LEFT || k == SS_CENTER || k == SS_RIGHT);
        Qt::Alignment h = k == SS_CENTER ? Qt::AlignHCenter : k == SS_RIGHT ? Qt::AlignRight : Qt::AlignLeft;
        l->setAlignment(h | ((style & SS_CENTERIMAGE) ? Qt::AlignVCenter : Qt::AlignTop));
        l->setFrameStyle((style & SS_SUNKEN) ? (QFrame::Panel | QFrame::Sunken) : QFrame::NoFrame);
        l->setContentsMargins(0, 0, 0, 0);
        l->setMargin(0);
        l->setIndent(0);
        l->update();
    }
    else if (auto* f = qobject_cast<QFrame*>(w))
    {
        QPalette pal = f->palette();
        // Mirror can run again on the same frame, so the fill is switched off first and only the
        // rectangles switch it back on.
        f->setAutoFillBackground(false);
        switch (Kind(style))
        {
        case SS_BLACKRECT:
        case SS_GRAYRECT:
        case SS_WHITERECT:
            f->setFrameStyle(QFrame::NoFrame);
            pal.setColor(QPalette::Window, Kind(style) == SS_BLACKRECT ? QColor(Qt::black)
                                           : Kind(style) == SS_WHITERECT
                                               ? QColor(Qt::white)
                                               : QApplication::palette().color(QPalette::Mid));
            f->setPalette(pal);
            // A child widget does not paint its Window colour by itself; without this the
            // rectangle would stay invisible.
            f->setAutoFillBackground(true);
            break;
        case SS_ETCHEDHORZ:
            f->setFrameStyle(QFrame::HLine | QFrame::Sunken);
            break;
        case SS_ETCHEDVERT:
            f->setFrameStyle(QFrame::VLine | QFrame::Sunken);
            break;
        // These four share one sunken box; the colours in their names make no difference.
        case SS_ETCHEDFRAME:
        case SS_BLACKFRAME:
        case SS_GRAYFRAME:
        case SS_WHITEFRAME:
            f->setFrameStyle(QFrame::Box | QFrame::Sunken);
            break;
        default:
            f->setFrameStyle(QFrame::NoFrame);
            break;
        }
    }
}

LRESULT StaticState::Proc(CWnd* wnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    HWND hwnd = wnd->m_hWnd;
    switch (message)
    {
    case WM_SETTEXT:
        // The base handles the new text first, because Mirror then reads it from the state. The
        // font below follows the same order.
        WndState::Proc(wnd, message, wParam, lParam);
        Mirror(hwnd);
        return TRUE;
    case WM_SETFONT:
        WndState::Proc(wnd, message, wParam, lParam);
        Mirror(hwnd);
        return 0;
    case WM_LBUTTONDOWN:
        return 0;
    case WM_LBUTTONUP:
        // The parent hears of a click when the button is released, and only if the style asks for
        // it.
        if (style & SS_NOTIFY)
            NotifyParent(hwnd, STN_CLICKED);
        return 0;
    case WM_LBUTTONDBLCLK:
        if (style & SS_NOTIFY)
            NotifyParent(hwnd, STN_DBLCLK);
        return 0;
    default:
        return WndState::Proc(wnd, message, wParam, lParam);
    }
}
} // namespace afx

IMPLEMENT_DYNAMIC(CStatic, CWnd)

afx::WndState* CStatic::NewState() const
{
    // The caller takes over the released pointer.
    return afx::NewStaticState().release();
}

BOOL CStatic::Create(LPCTSTR text, DWORD style, const RECT& rect, CWnd* parent, UINT id)
{
    return CWnd::Create(WC_STATIC, text, style, rect, parent, id);
}
