// CDC's drawing: lines, shapes, fills, frames, pixels and copies of bitmaps.
#include "dcimpl.h"

#include <vector>

namespace
{

// Draws by shifting logical points to device points with Dev and handing them to the context's
// painter, whose own transform isn't used. Outlined shapes turn the selected pen and brush into Qt
// ones just before drawing, so a selection needs no painter call of its own; fills and frames take
// a colour or brush directly. Copies read the bitmap selected in the source context, never a
// window's pixels. Methods here expect an attached, living context.
void ApplyPen(HDC dc)
{
    dc->painter->setPen(afx::ToQPen(dc->pen));
}

void ApplyBrush(HDC dc)
{
    dc->painter->setBrush(afx::ToQBrush(dc->brush));
}

} // namespace

using namespace afx;

// The position is kept in logical points, so changing an origin before LineTo shifts the start of
// the line as well.
CPoint CDC::MoveTo(int x, int y)
{
    QPoint old = m_hDC->pos;
    m_hDC->pos = QPoint(x, y);
    return CPoint(old.x(), old.y());
}

BOOL CDC::LineTo(int x, int y)
{
    ApplyPen(m_hDC);
    QPoint from = Dev(m_hDC, m_hDC->pos.x(), m_hDC->pos.y());
    QPoint to = Dev(m_hDC, x, y);
    // Qt would paint a dot for a line of no length, so it is skipped; the position is still
    // updated.
    if (from != to)
        m_hDC->painter->drawLine(from, to);
    m_hDC->pos = QPoint(x, y);
    return TRUE;
}

CPoint CDC::GetCurrentPosition() const
{
    return CPoint(m_hDC->pos.x(), m_hDC->pos.y());
}

// Draws its own points only: the current position is neither the start nor changed by the call.
BOOL CDC::Polyline(const POINT* points, int count)
{
    if (!points || count < 2)
        return FALSE;
    ApplyPen(m_hDC);
    std::vector<QPoint> q;
    q.reserve(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i)
        q.push_back(Dev(m_hDC, points[i].x, points[i].y));
    m_hDC->painter->drawPolyline(q.data(), count);
    return TRUE;
}

BOOL CDC::Polygon(const POINT* points, int count)
{
    if (!points || count < 2)
        return FALSE;
    ApplyPen(m_hDC);
    ApplyBrush(m_hDC);
    std::vector<QPoint> q;
    q.reserve(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i)
        q.push_back(Dev(m_hDC, points[i].x, points[i].y));
    // Qt closes the figure from the last point to the first. With odd-even filling, a region
    // enclosed twice stays empty, such as the middle of a five-pointed star drawn in one stroke.
    m_hDC->painter->drawPolygon(q.data(), count, Qt::OddEvenFill);
    return TRUE;
}

BOOL CDC::Rectangle(int l, int t, int r, int b)
{
    ApplyPen(m_hDC);
    ApplyBrush(m_hDC);
    QPoint a = Dev(m_hDC, l, t);
    if (r - l < 1 || b - t < 1)
        return FALSE;
    // Qt's outline reaches one pixel past the width it is given, so with a one-pixel pen l 0 and r
    // 10 need width 9 to cover columns 0 to 9. A box one pixel wide gives width 0 and still draws.
    m_hDC->painter->drawRect(QRect(a.x(), a.y(), r - l - 1, b - t - 1));
    return TRUE;
}

BOOL CDC::Ellipse(int l, int t, int r, int b)
{
    ApplyPen(m_hDC);
    ApplyBrush(m_hDC);
    QPoint a = Dev(m_hDC, l, t);
    // One less in each direction, for the same reason as in Rectangle.
    m_hDC->painter->drawEllipse(QRect(a.x(), a.y(), r - l - 1, b - t - 1));
    return TRUE;
}

void CDC::FillRect(LPCRECT rect, CBrush* brush)
{
    QPoint a = Dev(m_hDC, rect->left, rect->top);
    // No -1 here: a fill covers exactly its width, so left 0 and right 10 fill columns 0 to 9.
    m_hDC->painter->fillRect(QRect(a.x(), a.y(), rect->right - rect->left, rect->bottom - rect->top),
                             ToQBrush(brush ? static_cast<HBRUSH>(brush->m_hObject) : nullptr));
}

void CDC::FillSolidRect(LPCRECT rect, COLORREF color)
{
    FillSolidRect(rect->left, rect->top, rect->right - rect->left, rect->bottom - rect->top, color);
}

void CDC::FillSolidRect(int x, int y, int cx, int cy, COLORREF color)
{
    QPoint a = Dev(m_hDC, x, y);
    m_hDC->painter->fillRect(QRect(a.x(), a.y(), cx, cy), ToQColor(color));
    // The fill colour stays behind as the background colour, so opaque text drawn afterwards sits
    // on the same colour. Callers that need the old one must set it again.
    m_hDC->bkColor = color;
}

// Builds the frame from four strips one pixel thick, all inside the rectangle: with left 0 and
// right 10 the right strip is column 9. It uses the brush, so the selected pen has no effect.
void CDC::FrameRect(LPCRECT rect, CBrush* brush)
{
    QBrush b = ToQBrush(brush ? static_cast<HBRUSH>(brush->m_hObject) : nullptr);
    QPoint a = Dev(m_hDC, rect->left, rect->top);
    int w = rect->right - rect->left, h = rect->bottom - rect->top;
    if (w <= 0 || h <= 0)
        return;
    QPainter* p = m_hDC->painter;
    p->fillRect(QRect(a.x(), a.y(), w, 1), b);
    p->fillRect(QRect(a.x(), a.y() + h - 1, w, 1), b);
    p->fillRect(QRect(a.x(), a.y(), 1, h), b);
    p->fillRect(QRect(a.x() + w - 1, a.y(), 1, h), b);
}

void CDC::Draw3dRect(LPCRECT rect, COLORREF topLeft, COLORREF bottomRight)
{
    Draw3dRect(rect->left, rect->top, rect->right - rect->left, rect->bottom - rect->top, topLeft,
               bottomRight);
}

void CDC::Draw3dRect(int x, int y, int cx, int cy, COLORREF topLeft, COLORREF bottomRight)
{
    QPoint a = Dev(m_hDC, x, y);
    QPainter* p = m_hDC->painter;
    // The top and left strips stop one pixel short, leaving the top-right and bottom-left corners
    // to the other colour. With cx 10 the top covers columns 0 to 8, and column 9 belongs to the
    // right strip.
    p->fillRect(QRect(a.x(), a.y(), cx - 1, 1), ToQColor(topLeft));
    p->fillRect(QRect(a.x(), a.y(), 1, cy - 1), ToQColor(topLeft));
    p->fillRect(QRect(a.x() + cx - 1, a.y(), 1, cy), ToQColor(bottomRight));
    p->fillRect(QRect(a.x(), a.y() + cy - 1, cx, 1), ToQColor(bottomRight));
}

void CDC::DrawFocusRect(LPCRECT rect)
{
    QPoint a = Dev(m_hDC, rect->left, rect->top);
    QPen pen(Qt::black, 0, Qt::DotLine);
    // The dotted pen and empty brush are for this outline alone; the painter gets its former ones
    // back.
    m_hDC->painter->save();
    m_hDC->painter->setPen(pen);
    m_hDC->painter->setBrush(Qt::NoBrush);
    m_hDC->painter->drawRect(QRect(a.x(), a.y(), rect->right - rect->left - 1, rect->bottom - rect->top - 1));
    m_hDC->painter->restore();
}

BOOL CDC::DrawEdge(LPRECT rect, UINT edge, UINT)
{
    COLORREF light = GetSysColor(COLOR_BTNHIGHLIGHT), dark = GetSysColor(COLOR_BTNSHADOW);
    // Either sunken flag puts the shadow at the top left, which looks pressed in; other edges get
    // the highlight there and look raised.
    if (edge & (BDR_SUNKENOUTER | BDR_SUNKENINNER))
        Draw3dRect(rect, dark, light);
    else
        Draw3dRect(rect, light, dark);
    return TRUE;
}

COLORREF CDC::SetPixel(int x, int y, COLORREF color)
{
    QPoint a = Dev(m_hDC, x, y);
    m_hDC->painter->fillRect(QRect(a.x(), a.y(), 1, 1), ToQColor(color));
    return color;
}

// Pixels can be read only from a selected bitmap. A context without one, such as a window's, gives
// CLR_NONE, and so does a point outside the image.
COLORREF CDC::GetPixel(int x, int y) const
{
    QPoint a = Dev(m_hDC, x, y);
    QImage* image = m_hDC->bitmap ? BitmapImage(m_hDC->bitmap) : nullptr;
    if (!image || !image->valid(a))
        return CLR_NONE;
    return FromQColor(QColor(image->pixel(a)));
}

BOOL CDC::BitBlt(int x, int y, int width, int height, CDC* source, int xSrc, int ySrc, DWORD rop)
{
    QPoint a = Dev(m_hDC, x, y);
    QPainter* p = m_hDC->painter;
    // These two and PATCOPY read no source, so they are handled before the source is checked and a
    // null source is fine for them.
    if (rop == BLACKNESS || rop == WHITENESS)
    {
        p->fillRect(QRect(a.x(), a.y(), width, height), rop == BLACKNESS ? Qt::black : Qt::white);
        return TRUE;
    }
    if (rop == PATCOPY)
    {
        p->fillRect(QRect(a.x(), a.y(), width, height), ToQBrush(m_hDC->brush));
        return TRUE;
    }
    if (!source || !IsLiveDC(source->m_hDC) || !source->m_hDC->bitmap)
        return FALSE;
    QImage* image = BitmapImage(source->m_hDC->bitmap);
    if (!image)
        return FALSE;
    QPoint s = Dev(source->m_hDC, xSrc, ySrc);
    // A separate copy is drawn, so a bitmap can be copied onto itself, even where the two areas
    // overlap, without reading pixels already overwritten.
    QImage part = image->copy(s.x(), s.y(), width, height);
    p->save();
    // Combines source and destination bits. With SRCAND a white mask pixel keeps the destination
    // (255 & d = d) and a black one clears it (0 & d = 0), after which SRCPAINT can add a picture
    // on a black ground. Codes not listed are drawn as a plain copy.
    switch (rop)
    {
    case SRCAND:
        p->setCompositionMode(QPainter::RasterOp_SourceAndDestination);
        break;
    case SRCPAINT:
        p->setCompositionMode(QPainter::RasterOp_SourceOrDestination);
        break;
    case SRCINVERT:
        p->setCompositionMode(QPainter::RasterOp_SourceXorDestination);
        break;
    default:
        break;
    }
    p->drawImage(a, part);
    p->restore();
    return TRUE;
}

BOOL CDC::StretchBlt(int x, int y, int width, int height, CDC* source, int xSrc, int ySrc, int srcWidth,
                     int srcHeight, DWORD)
{
    if (!source || !IsLiveDC(source->m_hDC) || !source->m_hDC->bitmap)
        return FALSE;
    QImage* image = BitmapImage(source->m_hDC->bitmap);
    if (!image)
        return FALSE;
    QPoint a = Dev(m_hDC, x, y);
    QPoint s = Dev(source->m_hDC, xSrc, ySrc);
    // Qt scales the source box to the target box, so a 16 x 16 part drawn to 32 x 32 doubles in
    // size. Each corner was shifted by its own context's origins.
    m_hDC->painter->drawImage(QRect(a.x(), a.y(), width, height), *image,
                              QRect(s.x(), s.y(), srcWidth, srcHeight));
    return TRUE;
}
