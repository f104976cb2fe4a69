// Internals of the drawing layer: device contexts and drawing objects over Qt's painter.
#pragma once

#include "wndimpl.h"

#include <QFont>
#include <QImage>
#include <QPainter>

#include <vector>

namespace afx
{
struct GdiObject
{
    enum Kind
    {
        Pen,
        Brush,
        Font,
        Bitmap,
        Region
    };
    Kind kind = Pen;
    bool stock = false;
    LOGPEN pen{};
    LOGBRUSH brush{};
    LOGFONTA font{};
    QImage image; // bitmaps: 32-bit RGB
    QRect region;
    HDC selectedIn = nullptr; // the memory context a bitmap is selected into
};

GdiObject* ObjectOf(HGDIOBJ handle);
HGDIOBJ NewObject(GdiObject* object);
QPen ToQPen(HPEN pen);
QBrush ToQBrush(HBRUSH brush);
QImage* BitmapImage(HBITMAP bitmap);
// A bitmap handle over an image (the layer keeps it until DeleteObject).
HBITMAP NewBitmap(const QImage& image);
LOGFONTA LogFontOf(const QFont& font);
} // namespace afx

struct HDC__
{
    QPainter* painter = nullptr;          // the painter drawn with
    std::unique_ptr<QPainter> ownPainter; // a painter the context made itself
    QImage scratch;                       // the device of a context without one (measuring)
    HWND hwnd = nullptr;
    HBITMAP bitmap = nullptr;        // memory contexts: the selected bitmap
    HBITMAP defaultBitmap = nullptr; // memory contexts: their 1 x 1 bitmap
    HPEN pen = nullptr;
    HBRUSH brush = nullptr;
    HFONT font = nullptr;
    int bkMode = OPAQUE;
    COLORREF bkColor = RGB(255, 255, 255);
    COLORREF textColor = RGB(0, 0, 0);
    UINT textAlign = 0;
    QPoint pos{0, 0};
    QPoint windowOrg{0, 0};
    QPoint viewportOrg{0, 0};
    struct Saved
    {
        HPEN pen;
        HBRUSH brush;
        HFONT font;
        int bkMode;
        COLORREF bkColor, textColor;
        UINT textAlign;
        QPoint windowOrg, viewportOrg;
    };
    std::vector<Saved> saved;
};

namespace afx
{
// A context drawing with a painter (owned elsewhere).
HDC NewPainterDC(QPainter* painter, HWND hwnd);
void FreeDC(HDC dc);
bool IsLiveDC(HDC dc);
// Paints a window from its widget's paint event: WM_ERASEBKGND, then WM_PAINT (BeginPaint hands out a
// context on the painter of this paint).
void PaintWindow(HWND hwnd, QWidget* widget, const QRect& area, COLORREF background);
} // namespace afx
