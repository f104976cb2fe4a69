// Device contexts on Qt's painter: their handles, a window's paint, and CDC's state, coordinates and
// clipping.
#include "dcimpl.h"

#include <QGuiApplication>
#include <QScreen>

#include <map>
#include <optional>
#include <unordered_set>

namespace
{
// Joins GDI handles, colours and origins to a QPainter, either borrowed from a running widget
// paint or owned and aimed at an image. NewPainterDC enters a context in g_dcs and FreeDC takes it
// out; SelectObject and FromHandle look it up there first, while most CDC state methods go
// straight through m_hDC and need an attached, living context. PaintWindow publishes its painter
// in g_paints while it sends WM_PAINT, and BeginPaint picks it up there. Selected pens, brushes
// and fonts are only stored until something draws; clipping goes to the painter at once.
std::unordered_set<HDC> g_dcs;
// A wrapper of a context it does not own lets go of the handle before it goes.
struct ForgetDC
{
    void operator()(CDC* dc) const
    {
        dc->m_hDC = dc->m_hAttribDC = nullptr;
        delete dc;
    }
};
// Holds one wrapper for a context, made by the first FromHandle and handed out again by later
// calls. FreeDC erases it, so a pointer from FromHandle must not be kept longer than the context.
std::map<HDC, std::unique_ptr<CDC, ForgetDC>> g_tempDCs;

// The painter is a local of PaintWindow, so an entry may stay in g_paints only while that call
// runs.
struct PaintSession
{
    QPainter* painter;
    QRect area;
};
std::map<HWND, PaintSession> g_paints;
} // namespace

namespace afx
{
// With a painter, the context borrows it and the caller keeps it alive until FreeDC. Without one,
// the context owns a painter on a 1 x 1 image: drawing shows nowhere, but fonts can be measured
// and state can be set.
HDC NewPainterDC(QPainter* painter, HWND hwnd)
{
    auto* dc = new HDC__;
    dc->hwnd = hwnd;
    if (painter)
        dc->painter = painter;
    else
    {
        EnsureApplication();
        dc->scratch = QImage(1, 1, QImage::Format_RGB32);
        dc->ownPainter = std::make_unique<QPainter>(&dc->scratch);
        dc->painter = dc->ownPainter.get();
    }
    dc->pen = static_cast<HPEN>(::GetStockObject(BLACK_PEN));
    dc->brush = static_cast<HBRUSH>(::GetStockObject(WHITE_BRUSH));
    dc->font = static_cast<HFONT>(::GetStockObject(SYSTEM_FONT));
    if (QWidget* w = WidgetOf(hwnd))
    {
        // A window's context draws with the window's font.
        HWND__* r = Rec(hwnd);
        // A font set on the window's state wins. Otherwise the widget's Qt font is turned into a
        // GDI font, and without a window record the stock font stays.
        if (WndState* s = StateOf(hwnd); s && s->font)
            dc->font = s->font;
        else if (r)
        {
            // Shared by all contexts and keyed by the font's description, so repeated paints reuse
            // one handle instead of creating a new font each time. Detach keeps the handle alive
            // after the local CFont goes.
            static std::map<QString, HFONT> fonts;
            QString key = w->font().toString();
            auto it = fonts.find(key);
            if (it == fonts.end())
            {
                CFont f;
                LOGFONTA lf = LogFontOf(w->font());
                f.CreateFontIndirect(&lf);
                it = fonts.emplace(key, static_cast<HFONT>(f.Detach())).first;
            }
            dc->font = it->second;
        }
    }
    // Matched by the last restore in FreeDC, which gives a borrowed painter back in the state it
    // came in.
    dc->painter->save();
    g_dcs.insert(dc);
    return dc;
}

void FreeDC(HDC dc)
{
    // Leaving the set comes first, so a null handle or a second call for the same context ends
    // here.
    if (!g_dcs.erase(dc))
        return;
    if (dc->painter && dc->painter->isActive())
    {
        // Levels left open by SaveDC are unwound first; only then does the restore below meet the
        // save made in NewPainterDC.
        while (!dc->saved.empty())
        {
            dc->painter->restore();
            dc->saved.pop_back();
        }
        dc->painter->restore();
    }
    if (dc->bitmap)
        if (GdiObject* o = ObjectOf(dc->bitmap))
            o->selectedIn = nullptr;
    // The painter must end before the image under it goes, be it the default bitmap deleted next
    // or the scratch image deleted with the context.
    dc->ownPainter.reset();
    if (dc->defaultBitmap)
        ::DeleteObject(dc->defaultBitmap);
    g_tempDCs.erase(dc);
    delete dc;
}

bool IsLiveDC(HDC dc)
{
    return g_dcs.count(dc) != 0;
}

// Runs one paint of a widget in two steps: WM_ERASEBKGND with a context of its own, then WM_PAINT,
// whose handler gets the painter through BeginPaint. A nonzero answer to the first message means
// the window filled its background itself; CLR_NONE also leaves it unfilled.
void PaintWindow(HWND hwnd, QWidget* widget, const QRect& area, COLORREF background)
{
    if (!IsLive(hwnd))
        return;
    QPainter painter(widget);
    painter.setRenderHint(QPainter::Antialiasing, false);
    PaintSession session{&painter, area};
    // A paint of the same window can begin inside another. The outer session is kept here and put
    // back at the end, so that a later BeginPaint in the outer paint doesn't find the ended
    // painter.
    auto previous =
        g_paints.find(hwnd) != g_paints.end() ? std::optional<PaintSession>(g_paints[hwnd]) : std::nullopt;
    g_paints[hwnd] = session;
    HDC dc = NewPainterDC(&painter, hwnd);
    LRESULT erased = SendMessageA(hwnd, WM_ERASEBKGND, reinterpret_cast<WPARAM>(dc), 0);
    if (!erased && background != CLR_NONE)
        painter.fillRect(area, ToQColor(background));
    // Undoes what the erase handler did to the painter's state, so WM_PAINT starts afresh.
    FreeDC(dc);
    // The erase handler may have destroyed the window, so it is looked up again.
    if (IsLive(hwnd))
        SendMessageA(hwnd, WM_PAINT, 0, 0);
    if (previous)
        g_paints[hwnd] = *previous;
    else
        g_paints.erase(hwnd);
}
} // namespace afx

using namespace afx;

// Puts the object in the slot for its kind and returns the one it replaces, or null when the
// context or object is unknown or the bitmap is refused.
HGDIOBJ SelectObject(HDC dc, HGDIOBJ object)
{
    GdiObject* o = ObjectOf(object);
    if (!IsLiveDC(dc) || !o)
        return nullptr;
    HGDIOBJ old = nullptr;
    switch (o->kind)
    {
    case GdiObject::Pen:
        old = dc->pen;
        dc->pen = static_cast<HPEN>(object);
        break;
    case GdiObject::Brush:
        old = dc->brush;
        dc->brush = static_cast<HBRUSH>(object);
        break;
    case GdiObject::Font:
        old = dc->font;
        dc->font = static_cast<HFONT>(object);
        break;
    case GdiObject::Bitmap:
    {
        // Only a memory context takes a bitmap; its painter then draws on the bitmap.
        if (!dc->defaultBitmap)
            return nullptr;
        // A bitmap belongs to one context at a time; selecting it again in the same one is
        // allowed.
        if (o->selectedIn && o->selectedIn != dc)
            return nullptr;
        old = dc->bitmap;
        // Cleared before the new owner is set, so reselecting the same bitmap still ends with
        // selectedIn pointing at this context.
        if (GdiObject* prev = ObjectOf(dc->bitmap))
            prev->selectedIn = nullptr;
        // The old painter ends before the new one begins, since Qt allows one active painter on an
        // image. Clipping goes with it, while pen, brush and font live in the context and carry
        // over. The save on the new painter keeps FreeDC's last restore matched.
        dc->painter->restore();
        dc->ownPainter.reset();
        dc->bitmap = static_cast<HBITMAP>(object);
        o->selectedIn = dc;
        dc->ownPainter = std::make_unique<QPainter>(&o->image);
        dc->painter = dc->ownPainter.get();
        dc->painter->save();
        break;
    }
    default:
        return nullptr;
    }
    return old;
}

// Inside PaintWindow the context shares the widget's painter. The caller must hand it back through
// EndPaint before that painter ends.
HDC BeginPaint(HWND window, PAINTSTRUCT* paint)
{
    auto it = g_paints.find(window);
    HDC dc;
    if (it != g_paints.end())
    {
        dc = NewPainterDC(it->second.painter, window);
        if (paint)
        {
            const QRect& a = it->second.area;
            // RECT excludes its right and bottom edges, so they come from the width and height: x
            // 10 with width 5 gives right 15, where QRect::right() would give 14.
            paint->rcPaint = RECT{a.x(), a.y(), a.x() + a.width(), a.y() + a.height()};
        }
    }
    else
    {
        // Outside a paint of the widget nothing reaches the screen; the window is repainted instead.
        dc = NewPainterDC(nullptr, window);
        if (paint)
            GetClientRect(window, &paint->rcPaint);
        ::InvalidateRect(window, nullptr, TRUE);
    }
    if (paint)
    {
        paint->hdc = dc;
        paint->fErase = FALSE;
    }
    return dc;
}

BOOL EndPaint(HWND, const PAINTSTRUCT* paint)
{
    if (paint)
        FreeDC(paint->hdc);
    return TRUE;
}

// The context has only the 1 x 1 image to draw on. It serves for measuring text with the window's
// font, not for reaching the screen.
HDC GetDC(HWND window)
{
    return NewPainterDC(nullptr, window);
}

int ReleaseDC(HWND, HDC dc)
{
    FreeDC(dc);
    return 1;
}

namespace
{
// Every context draws for the screen: its capabilities are the primary screen's.
int ScreenCaps(int index)
{
    EnsureApplication();
    const QScreen* screen = QGuiApplication::primaryScreen();
    switch (index)
    {
    case LOGPIXELSX:
    // Fixed at 96 whatever the screen reports, so sizes worked out from it, such as font heights
    // from points, don't vary between displays.
    case LOGPIXELSY:
        return 96;
    case HORZRES:
        return GetSystemMetrics(SM_CXSCREEN);
    case VERTRES:
        return GetSystemMetrics(SM_CYSCREEN);
    case HORZSIZE:
        // Millimetres, as Qt gives them; 0 when there is no screen.
        return screen ? qRound(screen->physicalSize().width()) : 0;
    case VERTSIZE:
        return screen ? qRound(screen->physicalSize().height()) : 0;
    default:
        return 0;
    }
}
} // namespace

int GetDeviceCaps(HDC dc, int index)
{
    return IsLiveDC(dc) ? ScreenCaps(index) : 0;
}

// MM_TEXT is the one mode supported, one unit to a pixel, so the previous mode is MM_TEXT too and
// 0 reports a refusal.
int SetMapMode(HDC dc, int mode)
{
    return IsLiveDC(dc) && mode == MM_TEXT ? MM_TEXT : 0;
}

// CDC -----------------------------------------------------------------------------------------------------

IMPLEMENT_DYNCREATE(CDC, CObject)
IMPLEMENT_DYNAMIC(CPaintDC, CDC)
IMPLEMENT_DYNAMIC(CClientDC, CDC)
IMPLEMENT_DYNAMIC(CWindowDC, CClientDC)

CDC* afx::DCFromHandle(HDC dc)
{
    return CDC::FromHandle(dc);
}

CDC::~CDC()
{
    // A temporary wrapper (FromHandle) forgets its handle before it goes; the context's owner deletes it,
    // also when a wrapper of it was made.
    const auto temp = g_tempDCs.find(m_hDC);
    if (m_hDC && (temp == g_tempDCs.end() || temp->second.get() != this))
        DeleteDC();
}

// Takes over the handle; one already held is overwritten without being freed, so detach or delete
// it first.
BOOL CDC::Attach(HDC dc)
{
    if (!dc)
        return FALSE;
    m_hDC = m_hAttribDC = dc;
    return TRUE;
}

HDC CDC::Detach()
{
    HDC dc = m_hDC;
    m_hDC = m_hAttribDC = nullptr;
    return dc;
}

// Null for a handle that isn't live. The wrapper doesn't own the context, and callers must not
// delete it.
CDC* CDC::FromHandle(HDC dc)
{
    if (!IsLiveDC(dc))
        return nullptr;
    auto it = g_tempDCs.find(dc);
    if (it != g_tempDCs.end())
        return it->second.get();
    std::unique_ptr<CDC, ForgetDC> w(new CDC);
    w->m_hDC = w->m_hAttribDC = dc;
    CDC* p = w.get();
    g_tempDCs.emplace(dc, std::move(w));
    return p;
}

BOOL CDC::CreateCompatibleDC(CDC*)
{
    HDC dc = NewPainterDC(nullptr, nullptr);
    // A memory context draws on its bitmap: a 1 x 1 one until another is selected.
    CBitmap one;
    one.CreateBitmap(1, 1, 1, 32, nullptr);
    // Must be set before the selection below, because SelectObject takes bitmaps only for a
    // context with a default one. Detach passes the bitmap to the context, and FreeDC deletes it.
    dc->defaultBitmap = static_cast<HBITMAP>(one.Detach());
    ::SelectObject(dc, dc->defaultBitmap);
    return Attach(dc);
}

BOOL CDC::DeleteDC()
{
    HDC dc = Detach();
    if (!dc)
        return FALSE;
    FreeDC(dc);
    return TRUE;
}

CWnd* CDC::GetWindow() const
{
    return IsLiveDC(m_hDC) ? CWnd::FromHandle(m_hDC->hwnd) : nullptr;
}

CPen* CDC::SelectObject(CPen* pen)
{
    // The cast holds because SelectObject returns what was in the slot of the same kind as the
    // object passed in. The overloads below rely on this too.
    return pen ? static_cast<CPen*>(CGdiObject::FromHandle(::SelectObject(m_hDC, pen->m_hObject))) : nullptr;
}

CBrush* CDC::SelectObject(CBrush* brush)
{
    return brush ? static_cast<CBrush*>(CGdiObject::FromHandle(::SelectObject(m_hDC, brush->m_hObject)))
                 : nullptr;
}

CFont* CDC::SelectObject(CFont* font)
{
    return font ? static_cast<CFont*>(CGdiObject::FromHandle(::SelectObject(m_hDC, font->m_hObject)))
                : nullptr;
}

CBitmap* CDC::SelectObject(CBitmap* bitmap)
{
    return bitmap ? static_cast<CBitmap*>(CGdiObject::FromHandle(::SelectObject(m_hDC, bitmap->m_hObject)))
                  : nullptr;
}

CGdiObject* CDC::SelectObject(CGdiObject* object)
{
    return object ? CGdiObject::FromHandle(::SelectObject(m_hDC, object->m_hObject)) : nullptr;
}

CGdiObject* CDC::SelectStockObject(int index)
{
    return CGdiObject::FromHandle(::SelectObject(m_hDC, GetStockObject(index)));
}

CPen* CDC::GetCurrentPen() const
{
    return IsLiveDC(m_hDC) ? CPen::FromHandle(m_hDC->pen) : nullptr;
}

CBrush* CDC::GetCurrentBrush() const
{
    return IsLiveDC(m_hDC) ? CBrush::FromHandle(m_hDC->brush) : nullptr;
}

CFont* CDC::GetCurrentFont() const
{
    return IsLiveDC(m_hDC) ? CFont::FromHandle(m_hDC->font) : nullptr;
}

CBitmap* CDC::GetCurrentBitmap() const
{
    return IsLiveDC(m_hDC) && m_hDC->bitmap ? CBitmap::FromHandle(m_hDC->bitmap) : nullptr;
}

int CDC::SetBkMode(int mode)
{
    int old = m_hDC->bkMode;
    m_hDC->bkMode = mode;
    return old;
}

int CDC::GetBkMode() const
{
    return m_hDC->bkMode;
}

COLORREF CDC::SetBkColor(COLORREF color)
{
    COLORREF old = m_hDC->bkColor;
    m_hDC->bkColor = color;
    return old;
}

COLORREF CDC::GetBkColor() const
{
    return m_hDC->bkColor;
}

COLORREF CDC::SetTextColor(COLORREF color)
{
    COLORREF old = m_hDC->textColor;
    m_hDC->textColor = color;
    return old;
}

COLORREF CDC::GetTextColor() const
{
    return m_hDC->textColor;
}

UINT CDC::SetTextAlign(UINT flags)
{
    UINT old = m_hDC->textAlign;
    m_hDC->textAlign = flags;
    return old;
}

int CDC::SetMapMode(int)
{
    return MM_TEXT;
}

// Only later drawing is shifted; a clip already set stays where it is on the device.
CPoint CDC::SetViewportOrg(int x, int y)
{
    QPoint old = m_hDC->viewportOrg;
    m_hDC->viewportOrg = QPoint(x, y);
    return CPoint(old.x(), old.y());
}

CPoint CDC::GetViewportOrg() const
{
    return CPoint(m_hDC->viewportOrg.x(), m_hDC->viewportOrg.y());
}

CPoint CDC::SetWindowOrg(int x, int y)
{
    QPoint old = m_hDC->windowOrg;
    m_hDC->windowOrg = QPoint(x, y);
    return CPoint(old.x(), old.y());
}

CPoint CDC::GetWindowOrg() const
{
    return CPoint(m_hDC->windowOrg.x(), m_hDC->windowOrg.y());
}

// Takes the offset away. With the viewport at (10, 20) and the window at (0, 5) the offset is (10,
// 15), so device point (12, 18) becomes (2, 3); LPtoDP goes back the other way.
void CDC::DPtoLP(LPPOINT points, int count) const
{
    QPoint o = Offset(m_hDC);
    for (int i = 0; i < count; ++i)
    {
        points[i].x -= o.x();
        points[i].y -= o.y();
    }
}

void CDC::DPtoLP(LPRECT rect) const
{
    // A RECT is laid out as two points, left-top then right-bottom, so both corners are converted
    // in one call.
    DPtoLP(reinterpret_cast<LPPOINT>(rect), 2);
}

void CDC::LPtoDP(LPPOINT points, int count) const
{
    QPoint o = Offset(m_hDC);
    for (int i = 0; i < count; ++i)
    {
        points[i].x += o.x();
        points[i].y += o.y();
    }
}

void CDC::LPtoDP(LPRECT rect) const
{
    LPtoDP(reinterpret_cast<LPPOINT>(rect), 2);
}

int CDC::GetDeviceCaps(int index) const
{
    return ScreenCaps(index);
}

// Returns the new depth, 1 for the first save, which RestoreDC accepts as its argument. The
// current position and the selected bitmap aren't part of the saved state.
int CDC::SaveDC()
{
    HDC dc = m_hDC;
    dc->saved.push_back(HDC__::Saved{dc->pen, dc->brush, dc->font, dc->bkMode, dc->bkColor, dc->textColor,
                                     dc->textAlign, dc->windowOrg, dc->viewportOrg});
    dc->painter->save();
    return static_cast<int>(dc->saved.size());
}

BOOL CDC::RestoreDC(int saved)
{
    HDC dc = m_hDC;
    int n = static_cast<int>(dc->saved.size());
    // A negative number counts back from the newest save, a positive one names a level. With three
    // saved, -1 gives target 2 and drops one, while 1 gives target 0 and drops all three; 0, 4 and
    // -4 fall outside and fail.
    int target = saved < 0 ? n + saved : saved - 1;
    if (target < 0 || target >= n)
        return FALSE;
    while (static_cast<int>(dc->saved.size()) > target)
    {
        // A reference into the vector, so its fields must be copied before pop_back. The painter
        // is restored once for each level, which brings back that level's clipping.
        const HDC__::Saved& s = dc->saved.back();
        dc->pen = s.pen;
        dc->brush = s.brush;
        dc->font = s.font;
        dc->bkMode = s.bkMode;
        dc->bkColor = s.bkColor;
        dc->textColor = s.textColor;
        dc->textAlign = s.textAlign;
        dc->windowOrg = s.windowOrg;
        dc->viewportOrg = s.viewportOrg;
        dc->saved.pop_back();
        dc->painter->restore();
    }
    return TRUE;
}

int CDC::IntersectClipRect(int l, int t, int r, int b)
{
    QPoint o = Offset(m_hDC);
    // A QRect built from two corners includes both, hence the -1: l 0 and r 10 cover columns 0 to
    // 9.
    QRect rect(QPoint(l, t) + o, QPoint(r - 1, b - 1) + o);
    m_hDC->painter->setClipRect(rect, m_hDC->painter->hasClipping() ? Qt::IntersectClip : Qt::ReplaceClip);
    return rect.isEmpty() ? NULLREGION : SIMPLEREGION;
}

int CDC::SelectClipRgn(CRgn* region)
{
    if (!region)
    {
        // Lifts the context's own clip altogether instead of leaving an empty one that would hide
        // everything.
        m_hDC->painter->setClipping(false);
        return SIMPLEREGION;
    }
    GdiObject* o = ObjectOf(region->m_hObject);
    if (!o)
        return ERROR_REGION;
    m_hDC->painter->setClipRect(o->region.translated(Offset(m_hDC)));
    return SIMPLEREGION;
}

int CDC::GetClipBox(LPRECT rect) const
{
    QRect r = m_hDC->painter->hasClipping()
                  ? m_hDC->painter->clipBoundingRect().toRect()
                  : QRect(QPoint(0, 0),
                          m_hDC->painter->device()->width() > 0
                              ? QSize(m_hDC->painter->device()->width(), m_hDC->painter->device()->height())
                              : QSize());
    // Both sources are in device points; taking the offset away gives the caller logical ones.
    r.translate(-Offset(m_hDC));
    *rect = RECT{r.x(), r.y(), r.x() + r.width(), r.y() + r.height()};
    return SIMPLEREGION;
}

CPaintDC::CPaintDC(CWnd* window) : m_hWnd(window ? window->m_hWnd : nullptr)
{
    Attach(BeginPaint(m_hWnd, &m_ps));
}

CPaintDC::~CPaintDC()
{
    HDC dc = Detach();
    // If the caller has already detached the handle, this is null and EndPaint frees nothing. The
    // base destructor then finds no handle either.
    m_ps.hdc = dc;
    EndPaint(m_hWnd, &m_ps);
}

CClientDC::CClientDC(CWnd* window) : m_hWnd(window ? window->m_hWnd : nullptr)
{
    Attach(::GetDC(m_hWnd));
}

CClientDC::~CClientDC()
{
    ::ReleaseDC(m_hWnd, Detach());
}
