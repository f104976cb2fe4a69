// Enhanced metafiles through libEMF. libEMF brings its own Windows types, so this file includes
// nothing of the platform layer.
#include <krgrf/devices.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstdio>
#include <limits>
#include <memory>

#include <libEMF/emf.h>
#undef min
#undef max

namespace krgrf
{
namespace
{
// Logical units of the metafile: hundredths of a millimetre.
constexpr float kUnit = 100.0f;

std::u16string Utf16(const std::string& utf8)
{
    std::u16string out;
    for (size_t i = 0; i < utf8.size();)
    {
        const auto c = static_cast<unsigned char>(utf8[i]);
        char32_t cp = c;
        int extra = c >= 0xF0 ? 3 : c >= 0xE0 ? 2 : c >= 0xC0 ? 1 : 0;
        cp = extra == 3 ? c & 0x07 : extra == 2 ? c & 0x0F : extra == 1 ? c & 0x1F : c;
        ++i;
        for (; extra > 0 && i < utf8.size(); --extra, ++i)
            cp = (cp << 6) | (static_cast<unsigned char>(utf8[i]) & 0x3F);
        if (cp >= 0x10000)
        {
            cp -= 0x10000;
            out += static_cast<char16_t>(0xD800 + (cp >> 10));
            out += static_cast<char16_t>(0xDC00 + (cp & 0x3FF));
        }
        else
        {
            out += static_cast<char16_t>(cp);
        }
    }
    return out;
}

std::vector<WCHAR> Wide(const std::string& utf8)
{
    const std::u16string s = Utf16(utf8);
    std::vector<WCHAR> out(s.begin(), s.end());
    out.push_back(0);
    return out;
}

class Painter
{
public:
    Painter(HDC dc, float x0, float y0) : m_dc(dc), m_x0(x0), m_y0(y0) {}

    INT X(float x) const { return static_cast<INT>(std::lround((x - m_x0) * kUnit)); }
    INT Y(float y) const { return static_cast<INT>(std::lround((y - m_y0) * kUnit)); }

    void Line(const krgrf::Line& l)
    {
        HPEN pen = MakePen(l.pen);
        HGDIOBJ old = SelectObject(m_dc, pen);
        MoveToEx(m_dc, X(l.a.x), Y(l.a.y), nullptr);
        LineTo(m_dc, X(l.b.x), Y(l.b.y));
        SelectObject(m_dc, old);
        DeleteObject(pen);
    }

    void Poly(const krgrf::Polygon& p)
    {
        std::vector<POINT> pts;
        for (const Point& q : p.points)
            pts.push_back({X(q.x), Y(q.y)});
        // A hatch is drawn as lines: readers render hatch brushes each their own way.
        LOGBRUSH lb{};
        lb.lbColor = p.brush.color;
        lb.lbStyle = p.brush.style == Brush::Solid ? BS_SOLID : BS_NULL;
        HBRUSH brush = CreateBrushIndirect(&lb);
        HPEN pen = p.outline ? MakePen(p.pen) : CreatePen(PS_NULL, 0, 0);
        HGDIOBJ oldBrush = SelectObject(m_dc, brush);
        HGDIOBJ oldPen = SelectObject(m_dc, pen);
        ::Polygon(m_dc, pts.data(), static_cast<INT>(pts.size()));
        SelectObject(m_dc, oldPen);
        SelectObject(m_dc, oldBrush);
        DeleteObject(pen);
        DeleteObject(brush);
        if (p.brush.style == Brush::Hatched)
            for (const krgrf::Line& l : HatchLines(p.points, p.brush.hatch, kHatchSpacing, p.brush.color))
                Line(l);
    }

    void Text(const Document& doc, const krgrf::Text& t)
    {
        const Font& f = doc.FontOf(t.font);
        const float cw = f.height * kMonoAdvance;
        float dx = 0, dy = 0;
        TextOffset(t, f, dx, dy);
        const double a = t.angle * 3.14159265358979 / 180.0;
        const float ca = static_cast<float>(std::cos(a)), sa = static_cast<float>(std::sin(a));
        SetBkMode(m_dc, TRANSPARENT);
        SetTextColor(m_dc, t.color);
        SetTextAlign(m_dc, TA_BASELINE | TA_LEFT);
        for (const Run& r : SplitRuns(t.text, t.attr))
        {
            const float scale = r.kind == Run::Plain ? 1.0f : 0.7f;
            const float lift = r.kind == Run::Sub     ? -0.25f * f.height
                               : r.kind == Run::Super ? 0.4f * f.height
                                                      : 0;
            const float ux = dx + cw * static_cast<float>(r.column), uy = dy - lift;
            // Rotation counter-clockwise on the sheet (y down).
            const float px = t.at.x + ux * ca + uy * sa, py = t.at.y - ux * sa + uy * ca;
            const std::vector<WCHAR> face = Wide(f.face);
            HFONT font = CreateFontW(
                -static_cast<INT>(std::lround(f.height * scale * kUnit)), 0,
                static_cast<INT>(std::lround(t.angle * 10)), static_cast<INT>(std::lround(t.angle * 10)),
                f.bold ? FW_BOLD : FW_NORMAL, 0, 0, 0, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
                CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, FIXED_PITCH | FF_MODERN, face.data());
            HGDIOBJ old = SelectObject(m_dc, font);
            std::vector<WCHAR> text = Wide(r.utf8);
            // Every character one cell of the fixed pitch, whatever the viewer's font.
            std::vector<INT> dxs(text.size(), static_cast<INT>(std::lround(cw * scale * kUnit)));
            ExtTextOutW(m_dc, X(px), Y(py), 0, nullptr, text.data(), static_cast<UINT>(text.size() - 1),
                        dxs.data());
            SelectObject(m_dc, old);
            DeleteObject(font);
        }
    }

private:
    HPEN MakePen(const Pen& p)
    {
        const INT style = p.style == Pen::Dash   ? PS_DASH
                          : p.style == Pen::Dot  ? PS_DOT
                          : p.style == Pen::None ? PS_NULL
                                                 : PS_SOLID;
        const INT width = style == PS_SOLID ? static_cast<INT>(std::lround(p.width * kUnit)) : 0;
        return CreatePen(style, width, p.color);
    }

    HDC m_dc;
    float m_x0, m_y0;
};

// Draws the elements of the figures (all when none is named) of the area (x, y, w, h) of the sheet into a
// metafile on the stream; false when libEMF failed.
bool Record(std::FILE* file, const Document& doc, const Page& page, const std::vector<int>& figures, float x,
            float y, float w, float h)
{
    const RECT frame{0, 0, static_cast<LONG>(std::lround(w * kUnit)),
                     static_cast<LONG>(std::lround(h * kUnit))};
    // The description is two texts, each ending in a zero, and one more zero after them.
    static const char description[] = "KRGRF\0page\0";
    HDC dc = CreateEnhMetaFileWithFILEA(0, file, &frame, description);
    if (!dc)
        return false;
    // Logical units of 0.01 mm on the reference device.
    SetMapMode(dc, MM_ANISOTROPIC);
    SetWindowExtEx(dc, frame.right, frame.bottom, nullptr);
    const float pxPerMmX =
        static_cast<float>(GetDeviceCaps(dc, HORZRES)) / static_cast<float>(GetDeviceCaps(dc, HORZSIZE));
    const float pxPerMmY =
        static_cast<float>(GetDeviceCaps(dc, VERTRES)) / static_cast<float>(GetDeviceCaps(dc, VERTSIZE));
    SetViewportExtEx(dc, static_cast<INT>(std::lround(w * pxPerMmX)),
                     static_cast<INT>(std::lround(h * pxPerMmY)), nullptr);
    Painter painter(dc, x, y);
    auto wanted = [&](int figure)
    { return figures.empty() || std::find(figures.begin(), figures.end(), figure) != figures.end(); };
    for (const Element& e : page.elements)
    {
        if (!wanted(e.figure))
            continue;
        if (const auto* l = std::get_if<krgrf::Line>(&e.item))
            painter.Line(*l);
        else if (const auto* p = std::get_if<krgrf::Polygon>(&e.item))
            painter.Poly(*p);
        else if (const auto* t = std::get_if<krgrf::Text>(&e.item))
            painter.Text(doc, *t);
    }
    HENHMETAFILE meta = CloseEnhMetaFileWithFILE(dc);
    if (!meta)
        return false;
    DeleteEnhMetaFile(meta);
    return std::fflush(file) == 0;
}
} // namespace

std::string Emf(const Document& doc, const Page& page)
{
    return Emf(doc, page, {}, 0, 0, doc.pageWidth, doc.pageHeight);
}

std::string Emf(const Document& doc, const Page& page, const std::vector<int>& figures, float x, float y,
                float w, float h)
{
    if (w <= 0 || h <= 0)
        return {};
    // The metafile is made in memory: no disk (a full one) can stop it half way.
    char* memory = nullptr;
    size_t size = 0;
    std::FILE* file = open_memstream(&memory, &size);
    if (file == nullptr)
        return {};
    bool made = false;
    try
    {
        made = Record(file, doc, page, figures, x, y, w, h);
    }
    catch (const std::exception&)
    {
        made = false; // libEMF could not write its stream
    }
    std::fclose(file);
    std::string bytes = made && memory != nullptr ? std::string(memory, size) : std::string();
    std::free(memory);
    return bytes;
}
} // namespace krgrf
