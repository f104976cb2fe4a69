// Drawing objects on Qt: pens, brushes, fonts, bitmaps and regions, their handles and their wrappers.
#include "gdiimpl.h"

#include <win32/resources.h>

#include <QFontInfo>

#include <cstring>
#include <map>
#include <unordered_map>

namespace
{
// The table owns the objects, and a handle is simply the object's own pointer. Handles are looked
// up here before they are dereferenced, and erasing an entry destroys the object.
std::unordered_map<HGDIOBJ, std::unique_ptr<afx::GdiObject>> g_objects;
// Wrappers of handles that no object owns, and the objects that own theirs.
// A wrapper of a handle it does not own lets go of the handle before it goes.
struct ForgetObject
{
    void operator()(CGdiObject* o) const
    {
        // With the handle null, the destructor's DeleteObject returns at once, so it neither
        // searches the wrapper tables, one of which may be in the middle of an erase, nor deletes
        // the GDI object.
        o->m_hObject = nullptr;
        delete o;
    }
};
std::map<HGDIOBJ, std::unique_ptr<CGdiObject, ForgetObject>> g_tempObjects;
// These pointers do not own their wrappers. Attach adds an entry and Detach removes it, which the
// destructor reaches through DeleteObject.
std::map<HGDIOBJ, CGdiObject*> g_permanentObjects;

HGDIOBJ StockObject(int index)
{
    // Each stock object is built on first request and its handle kept here, so later calls with
    // the same index return the same handle.
    static HGDIOBJ stock[20] = {};
    if (index < 0 || index >= 20)
        return nullptr;
    if (stock[index])
        return stock[index];
    auto* o = new afx::GdiObject;
    // The flag makes DeleteObject refuse the handle, which keeps the cached value valid for the
    // rest of the run.
    o->stock = true;
    switch (index)
    {
    case WHITE_BRUSH:
    case LTGRAY_BRUSH:
    case GRAY_BRUSH:
    case DKGRAY_BRUSH:
    case BLACK_BRUSH:
    {
        static const COLORREF colors[] = {RGB(255, 255, 255), RGB(192, 192, 192), RGB(128, 128, 128),
                                          RGB(64, 64, 64), RGB(0, 0, 0)};
        o->kind = afx::GdiObject::Brush;
        // The index doubles as the position in the color table, because the brush constants run
        // from WHITE_BRUSH at 0 to BLACK_BRUSH at 4. DKGRAY_BRUSH is 3 and picks RGB(64, 64, 64).
        o->brush = LOGBRUSH{BS_SOLID, colors[index], 0};
        break;
    }
    case NULL_BRUSH:
        o->kind = afx::GdiObject::Brush;
        o->brush = LOGBRUSH{BS_NULL, 0, 0};
        break;
    case WHITE_PEN:
    case BLACK_PEN:
        o->kind = afx::GdiObject::Pen;
        o->pen = LOGPEN{PS_SOLID, POINT{0, 0}, index == WHITE_PEN ? RGB(255, 255, 255) : RGB(0, 0, 0)};
        break;
    case NULL_PEN:
        o->kind = afx::GdiObject::Pen;
        o->pen = LOGPEN{PS_NULL, POINT{0, 0}, 0};
        break;
    // All remaining indexes below 20 get the same dialog font; the negative height means an em
    // height of 11 pixels.
    default:
        o->kind = afx::GdiObject::Font;
        std::strcpy(o->font.lfFaceName, "MS Shell Dlg");
        o->font.lfHeight = -11;
        o->font.lfWeight = FW_NORMAL;
        break;
    }
    stock[index] = afx::NewObject(o);
    return stock[index];
}

} // namespace

namespace afx
{
// A null or already deleted handle is not in the table and gives null, so callers test the result
// instead of the handle.
GdiObject* ObjectOf(HGDIOBJ handle)
{
    auto it = g_objects.find(handle);
    return it == g_objects.end() ? nullptr : it->second.get();
}

// Takes ownership: from here on the object is freed through DeleteObject, not by the caller.
HGDIOBJ NewObject(GdiObject* object)
{
    HGDIOBJ h = object;
    g_objects.emplace(h, std::unique_ptr<GdiObject>(object));
    return h;
}

// A handle that is unknown or not a pen still gives a usable thin black pen, so drawing code needs
// no error path.
QPen ToQPen(HPEN handle)
{
    GdiObject* o = ObjectOf(handle);
    if (!o || o->kind != GdiObject::Pen)
        return QPen(Qt::black, 0);
    const LOGPEN& p = o->pen;
    if (p.lopnStyle == PS_NULL)
        return QPen(Qt::NoPen);
    // Width 0 is Qt's cosmetic pen, one device pixel wide whatever the painter's scale. Widths 0
    // and 1 both become that, while 3 stays 3 and scales.
    QPen pen(ToQColor(p.lopnColor), p.lopnWidth.x <= 1 ? 0 : p.lopnWidth.x);
    switch (p.lopnStyle)
    {
    case PS_DASH:
        pen.setStyle(Qt::DashLine);
        break;
    case PS_DOT:
        pen.setStyle(Qt::DotLine);
        break;
    case PS_DASHDOT:
        pen.setStyle(Qt::DashDotLine);
        break;
    case PS_DASHDOTDOT:
        pen.setStyle(Qt::DashDotDotLine);
        break;
    default:
        pen.setStyle(Qt::SolidLine);
        break;
    }
    // Qt's defaults are a square cap, which runs past the end point, and a bevel join, which cuts
    // corners off.
    pen.setCapStyle(Qt::FlatCap);
    pen.setJoinStyle(Qt::MiterJoin);
    return pen;
}

QBrush ToQBrush(HBRUSH handle)
{
    GdiObject* o = ObjectOf(handle);
    if (!o || o->kind != GdiObject::Brush)
        return QBrush(Qt::white);
    const LOGBRUSH& b = o->brush;
    if (b.lbStyle == BS_NULL)
        return QBrush(Qt::NoBrush);
    if (b.lbStyle == BS_HATCHED)
    {
        static const Qt::BrushStyle hatches[] = {Qt::HorPattern,   Qt::VerPattern,   Qt::FDiagPattern,
                                                 Qt::BDiagPattern, Qt::CrossPattern, Qt::DiagCrossPattern};
        // The hatch number indexes the table in the order of the HS_ constants, so 4 gives the
        // upright cross. Numbers from 6 up fall back to a solid fill.
        return QBrush(ToQColor(b.lbColor), b.lbHatch < 6 ? hatches[b.lbHatch] : Qt::SolidPattern);
    }
    return QBrush(ToQColor(b.lbColor));
}

// The pointer leads into the object itself, so painting on it changes the bitmap, and it is valid
// only until the handle is deleted.
QImage* BitmapImage(HBITMAP handle)
{
    GdiObject* o = ObjectOf(handle);
    return o && o->kind == GdiObject::Bitmap ? &o->image : nullptr;
}

HBITMAP NewBitmap(const QImage& image)
{
    auto* o = new GdiObject;
    o->kind = GdiObject::Bitmap;
    // One format for all bitmaps lets GetObjectA always report 32 bits per pixel. The conversion
    // discards any alpha.
    o->image = image.convertToFormat(QImage::Format_RGB32);
    return static_cast<HBITMAP>(NewObject(o));
}

// QFontInfo is asked because QFont's own pixelSize is -1 when the font was set in points.
LOGFONTA LogFontOf(const QFont& font)
{
    LOGFONTA lf{};
    // A negative height is the character (em) height, which is Qt's pixel size: read back through
    // FontOf the font is the same size again.
    lf.lfHeight = -QFontInfo(font).pixelSize();
    lf.lfWeight = font.bold() ? FW_BOLD : FW_NORMAL;
    lf.lfItalic = font.italic();
    lf.lfUnderline = font.underline();
    CString face = FromQt(font.family());
    // The structure starts zeroed and the last byte is left alone, so a cut name is still
    // terminated.
    std::strncpy(lf.lfFaceName, face, LF_FACESIZE - 1);
    return lf;
}
} // namespace afx

using namespace afx;

// GDI calls ------------------------------------------------------------------------------------------------

HGDIOBJ GetStockObject(int index)
{
    return StockObject(index);
}

BOOL DeleteObject(HGDIOBJ object)
{
    GdiObject* o = ObjectOf(object);
    if (!o || o->stock)
        return FALSE;
    // A bitmap still selected somewhere must stay alive, so the call fails until it is deselected.
    if (o->kind == GdiObject::Bitmap && o->selectedIn)
        return FALSE;
    // The temporary wrapper goes first, while its handle is still valid. A pointer that FromHandle
    // returned for it is dead after this.
    g_tempObjects.erase(object);
    g_objects.erase(object);
    return TRUE;
}

HPEN CreatePen(int style, int width, COLORREF color)
{
    auto* o = new GdiObject;
    o->kind = GdiObject::Pen;
    o->pen = LOGPEN{static_cast<UINT>(style), POINT{width, 0}, color};
    return static_cast<HPEN>(NewObject(o));
}

HBRUSH CreateSolidBrush(COLORREF color)
{
    auto* o = new GdiObject;
    o->kind = GdiObject::Brush;
    o->brush = LOGBRUSH{BS_SOLID, color, 0};
    return static_cast<HBRUSH>(NewObject(o));
}

// Brushes are shared per index and marked as stock, so a caller's DeleteObject leaves them alone.
// The color is the one in force at the first call for that index.
HBRUSH GetSysColorBrush(int index)
{
    static std::map<int, HBRUSH> brushes;
    auto it = brushes.find(index);
    if (it != brushes.end())
        return it->second;
    HBRUSH b = CreateSolidBrush(GetSysColor(index));
    ObjectOf(b)->stock = true;
    brushes[index] = b;
    return b;
}

HFONT CreateFontIndirectA(const LOGFONTA* font)
{
    if (!font)
        return nullptr;
    auto* o = new GdiObject;
    o->kind = GdiObject::Font;
    o->font = *font;
    // The caller's face name may fill the whole array, so the last byte is forced to zero before
    // it is read as a string.
    o->font.lfFaceName[LF_FACESIZE - 1] = 0;
    return static_cast<HFONT>(NewObject(o));
}

// Returns the size of the structure for the object's kind, even without a buffer, so a caller can
// ask for the size first. Data is written only when the buffer holds the whole structure. Unknown
// handles and regions give 0.
int GetObjectA(HGDIOBJ object, int size, LPVOID buffer)
{
    GdiObject* o = ObjectOf(object);
    if (!o)
        return 0;
    switch (o->kind)
    {
    case GdiObject::Pen:
        if (buffer && size >= static_cast<int>(sizeof(LOGPEN)))
            *static_cast<LOGPEN*>(buffer) = o->pen;
        return sizeof(LOGPEN);
    case GdiObject::Brush:
        if (buffer && size >= static_cast<int>(sizeof(LOGBRUSH)))
            *static_cast<LOGBRUSH*>(buffer) = o->brush;
        return sizeof(LOGBRUSH);
    case GdiObject::Font:
        if (buffer && size >= static_cast<int>(sizeof(LOGFONTA)))
            *static_cast<LOGFONTA*>(buffer) = o->font;
        return sizeof(LOGFONTA);
    case GdiObject::Bitmap:
        if (buffer && size >= static_cast<int>(sizeof(BITMAP)))
        {
            BITMAP bm{};
            bm.bmWidth = o->image.width();
            bm.bmHeight = o->image.height();
            // At four bytes per pixel a bitmap 10 pixels wide has rows of 40 bytes.
            bm.bmWidthBytes = static_cast<LONG>(o->image.bytesPerLine());
            bm.bmPlanes = 1;
            bm.bmBitsPixel = 32;
            bm.bmBits = o->image.bits();
            *static_cast<BITMAP*>(buffer) = bm;
        }
        return sizeof(BITMAP);
    default:
        return 0;
    }
}

// Wrapper classes
// --------------------------------------------------------------------------------------------

IMPLEMENT_DYNCREATE(CGdiObject, CObject)
IMPLEMENT_DYNAMIC(CPen, CGdiObject)
IMPLEMENT_DYNAMIC(CBrush, CGdiObject)
IMPLEMENT_DYNAMIC(CFont, CGdiObject)
IMPLEMENT_DYNAMIC(CBitmap, CGdiObject)
IMPLEMENT_DYNAMIC(CRgn, CGdiObject)

CGdiObject::~CGdiObject()
{
    DeleteObject();
}

BOOL CGdiObject::Attach(HGDIOBJ object)
{
    // Refusing null here lets the Create methods pass on a handle unchecked and return the result
    // as their own.
    if (!object)
        return FALSE;
    m_hObject = object;
    if (!g_tempObjects.count(object))
        g_permanentObjects[object] = this;
    return TRUE;
}

HGDIOBJ CGdiObject::Detach()
{
    HGDIOBJ h = m_hObject;
    m_hObject = nullptr;
    // Another wrapper may have registered the same handle later, and its entry must survive this
    // one letting go.
    if (auto it = g_permanentObjects.find(h); it != g_permanentObjects.end() && it->second == this)
        g_permanentObjects.erase(it);
    return h;
}

BOOL CGdiObject::DeleteObject()
{
    if (!m_hObject)
        return FALSE;
    // Detaching first clears the member and the table entry, so nothing here still points at the
    // handle when it is freed.
    HGDIOBJ h = Detach();
    // A handle with a temporary wrapper is not owned by this object, so it is let go but not
    // deleted.
    if (g_tempObjects.count(h))
        return FALSE;
    return ::DeleteObject(h);
}

BOOL CGdiObject::CreateStockObject(int index)
{
    // The wrapper's destructor may later try to delete this handle; the stock flag makes that
    // attempt fail harmlessly.
    return Attach(GetStockObject(index));
}

int CGdiObject::GetObject(int size, LPVOID buffer) const
{
    return GetObjectA(m_hObject, size, buffer);
}

// Looks for the owning wrapper first, then for a temporary one, and makes a temporary only when
// both are missing. Repeated calls therefore give the same pointer. The caller must not delete a
// temporary, since the table owns it.
CGdiObject* CGdiObject::FromHandle(HGDIOBJ object)
{
    GdiObject* o = ObjectOf(object);
    if (!o)
        return nullptr;
    if (auto p = g_permanentObjects.find(object); p != g_permanentObjects.end())
        return p->second;
    auto it = g_tempObjects.find(object);
    if (it != g_tempObjects.end())
        return it->second.get();
    std::unique_ptr<CGdiObject, ForgetObject> w;
    switch (o->kind)
    {
    case GdiObject::Pen:
        w.reset(new CPen);
        break;
    case GdiObject::Brush:
        w.reset(new CBrush);
        break;
    case GdiObject::Font:
        w.reset(new CFont);
        break;
    case GdiObject::Bitmap:
        w.reset(new CBitmap);
        break;
    default:
        w.reset(new CRgn);
        break;
    }
    // Set directly, because Attach would find no temporary entry yet and register the wrapper as
    // permanent.
    w->m_hObject = object;
    // The raw pointer is taken before the move, which leaves w empty.
    CGdiObject* p = w.get();
    g_tempObjects.emplace(object, std::move(w));
    return p;
}

CPen::CPen(int style, int width, COLORREF color)
{
    CreatePen(style, width, color);
}

BOOL CPen::CreatePen(int style, int width, COLORREF color)
{
    return Attach(::CreatePen(style, width, color));
}

BOOL CPen::CreatePenIndirect(const LOGPEN* pen)
{
    // Only the x part of the width counts; y is ignored.
    return pen && CreatePen(static_cast<int>(pen->lopnStyle), pen->lopnWidth.x, pen->lopnColor);
}

CBrush::CBrush(COLORREF color)
{
    CreateSolidBrush(color);
}

CBrush::CBrush(int hatch, COLORREF color)
{
    CreateHatchBrush(hatch, color);
}

BOOL CBrush::CreateSolidBrush(COLORREF color)
{
    return Attach(::CreateSolidBrush(color));
}

BOOL CBrush::CreateHatchBrush(int hatch, COLORREF color)
{
    auto* o = new GdiObject;
    o->kind = GdiObject::Brush;
    // A negative hatch turns into a huge unsigned number here, which ToQBrush then draws as solid.
    o->brush = LOGBRUSH{BS_HATCHED, color, static_cast<ULONG_PTR>(hatch)};
    return Attach(NewObject(o));
}

BOOL CBrush::CreateSysColorBrush(int index)
{
    // Makes a brush of its own instead of using the shared one from GetSysColorBrush, so it is
    // freed with this wrapper.
    return CreateSolidBrush(GetSysColor(index));
}

BOOL CBrush::CreateBrushIndirect(const LOGBRUSH* brush)
{
    if (!brush)
        return FALSE;
    auto* o = new GdiObject;
    o->kind = GdiObject::Brush;
    o->brush = *brush;
    return Attach(NewObject(o));
}

BOOL CFont::CreateFontIndirect(const LOGFONTA* font)
{
    return Attach(::CreateFontIndirectA(font));
}

BOOL CFont::CreateFont(int height, int width, int escapement, int orientation, int weight, BYTE italic,
                       BYTE underline, BYTE strikeOut, BYTE charSet, BYTE outPrecision, BYTE clipPrecision,
                       BYTE quality, BYTE pitchAndFamily, LPCTSTR faceName)
{
    LOGFONTA lf{};
    lf.lfHeight = height;
    lf.lfWidth = width;
    lf.lfEscapement = escapement;
    lf.lfOrientation = orientation;
    lf.lfWeight = weight;
    lf.lfItalic = italic;
    lf.lfUnderline = underline;
    lf.lfStrikeOut = strikeOut;
    lf.lfCharSet = charSet;
    lf.lfOutPrecision = outPrecision;
    lf.lfClipPrecision = clipPrecision;
    lf.lfQuality = quality;
    lf.lfPitchAndFamily = pitchAndFamily;
    if (faceName)
        std::strncpy(lf.lfFaceName, faceName, LF_FACESIZE - 1);
    return CreateFontIndirect(&lf);
}

BOOL CFont::CreatePointFont(int pointSize, LPCTSTR faceName, CDC* dc)
{
    int dpi = dc ? dc->GetDeviceCaps(LOGPIXELSY) : 96;
    LOGFONTA lf{};
    // The size is in tenths of a point and an inch has 72 points, hence 720. A size of 90 at 96
    // dpi gives 90 * 96 / 720 = 12, stored as -12 to mean em height.
    lf.lfHeight = -MulDiv(pointSize, dpi, 720);
    lf.lfWeight = FW_NORMAL;
    if (faceName)
        std::strncpy(lf.lfFaceName, faceName, LF_FACESIZE - 1);
    return CreateFontIndirect(&lf);
}

BOOL CBitmap::CreateBitmap(int width, int height, UINT, UINT bitsPerPixel, const void* bits)
{
    if (width <= 0 || height <= 0)
        return FALSE;
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::white);
    // Only 32-bit source data is copied, from rows packed without padding: at width 10, row 2
    // starts at byte 80. With other depths or no data the bitmap stays white.
    if (bits && bitsPerPixel == 32)
        for (int y = 0; y < height; ++y)
            std::memcpy(image.scanLine(y),
                        static_cast<const BYTE*>(bits) + static_cast<size_t>(y) * width * 4,
                        static_cast<size_t>(width) * 4);
    return Attach(NewBitmap(image));
}

BOOL CBitmap::CreateCompatibleBitmap(CDC*, int width, int height)
{
    // The device context does not matter, because all bitmaps share one format.
    return CreateBitmap(width, height, 1, 32, nullptr);
}

BOOL CBitmap::LoadBitmap(LPCTSTR name)
{
    win32::BitmapData data;
    if (!win32::LoadBitmapData(AfxGetResourceHandle(), name, data) || data.width <= 0 || data.height <= 0)
        return FALSE;
    QImage image(data.width, data.height, QImage::Format_ARGB32);
    // Rows are copied one by one because the image sets its own row stride. The source offset
    // counts elements of pixels, not bytes as in CreateBitmap.
    for (int y = 0; y < data.height; ++y)
        std::memcpy(image.scanLine(y), data.pixels.data() + static_cast<size_t>(y) * data.width,
                    static_cast<size_t>(data.width) * 4);
    return Attach(NewBitmap(image));
}

BOOL CBitmap::LoadBitmap(UINT id)
{
    // The id travels inside the pointer value, so the overload taking a name serves both forms.
    return LoadBitmap(MAKEINTRESOURCEA(id));
}

CSize CBitmap::GetBitmapDimension() const
{
    QImage* i = BitmapImage(static_cast<HBITMAP>(m_hObject));
    return i ? CSize(i->width(), i->height()) : CSize();
}

BOOL CBitmap::SavePng(LPCTSTR nativePath) const
{
    QImage* i = BitmapImage(static_cast<HBITMAP>(m_hObject));
    return i && nativePath && i->save(QString::fromUtf8(nativePath), "PNG");
}

BOOL CRgn::CreateRectRgn(int l, int t, int r, int b)
{
    auto* o = new GdiObject;
    o->kind = GdiObject::Region;
    // The right and bottom edges are exclusive, but QRect's corner points are inclusive. From 0 to
    // 10 the last column is 9 and the width 10; equal edges give an empty region.
    o->region = QRect(QPoint(l, t), QPoint(r - 1, b - 1));
    return Attach(NewObject(o));
}
