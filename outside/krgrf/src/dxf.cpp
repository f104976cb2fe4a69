// DXF R12 entities: lines, filled and hatched polygons and texts of every page, pages stacked downwards.
#include <krgrf/devices.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace krgrf
{
namespace
{
constexpr float kPageGap = 20; // mm between stacked pages

// Turns drawing elements into DXF group pairs appended to one string. It keeps references to the
// layers and the output, so both must outlive it, and SetPage must be called before the elements
// of each page because Y depends on it.
class DxfWriter
{
public:
    DxfWriter(const DxfLayers& layers, std::string& out) : m_layers(layers), m_out(out) {}

    void SetPage(float top) { m_top = top; }
    double X(float x) const { return x; }
    // Page coordinates grow downwards and DXF coordinates upwards. With the page top at 297, a
    // point 10 below it lands at 287.
    double Y(float y) const { return m_top - y; }

    void Group(int code, const std::string& value)
    {
        char buffer[16];
        // A pair is two lines, the code padded to three columns and then the value.
        std::snprintf(buffer, sizeof buffer, "%3d\r\n", code);
        m_out += buffer;
        m_out += value;
        m_out += "\r\n";
    }
    void Group(int code, double value)
    {
        char buffer[48];
        std::snprintf(buffer, sizeof buffer, "%3d\r\n%.4f\r\n", code, value);
        m_out += buffer;
    }

    void Line(Point a, Point b, int penStyle)
    {
        // Code 0 starts a new entity and the pairs after it belong to that entity until the next
        // code 0, so it has to be written first.
        Group(0, "LINE");
        Group(8, m_layers.lines);
        LineType(penStyle);
        Group(10, X(a.x));
        Group(20, Y(a.y));
        Group(30, 0.0);
        Group(11, X(b.x));
        Group(21, Y(b.y));
        Group(31, 0.0);
    }

    void Polygon(const krgrf::Polygon& p)
    {
        const auto& q = p.points;
        if (p.brush.style == Brush::Solid)
        {
            // Triangles of a fan (the polygons drawn here are convex); four corners make one SOLID.
            if (q.size() == 4)
                Solid(q[0], q[1], q[3], q[2]);
            else
                for (size_t i = 1; i + 1 < q.size(); ++i)
                    Solid(q[0], q[i], q[i + 1], q[i + 1]);
        }
        else if (p.brush.style == Brush::Hatched)
        {
            // Only the end points of the hatch lines are used; the color passed along doesn't
            // reach the output.
            for (const krgrf::Line& l : HatchLines(q, p.brush.hatch, kHatchSpacing, p.brush.color))
                Line(l.a, l.b, Pen::Solid);
        }
        // A hatched area gets its border even when no outline is asked for.
        if (p.outline || p.brush.style == Brush::Hatched)
        {
            for (size_t i = 0; i < q.size(); ++i)
                Line(q[i], q[(i + 1) % q.size()], p.pen.style);
        }
    }

    void Text(const Document& doc, const krgrf::Text& t)
    {
        const Font& f = doc.FontOf(t.font);
        const float cw = f.height * kMonoAdvance;
        float dx = 0, dy = 0;
        TextOffset(t, f, dx, dy);
        const double a = t.angle * 3.14159265358979 / 180.0;
        const float ca = static_cast<float>(std::cos(a)), sa = static_cast<float>(std::sin(a));
        const float height = t.flow ? f.height * 0.7f : m_layers.textHeight;
        // Pieces between runs of blanks keep their columns.
        size_t i = 0;
        while (i < t.text.size())
        {
            while (i < t.text.size() && t.text[i] == ' ')
                ++i;
            if (i >= t.text.size())
                break;
            size_t end = i;
            while (end < t.text.size() &&
                   !(t.text[end] == ' ' && end + 1 < t.text.size() && t.text[end + 1] == ' '))
                ++end;
            while (end > i && t.text[end - 1] == ' ')
                --end;
            const float ux = dx + cw * static_cast<float>(i);
            const float px = t.at.x + ux * ca + dy * sa, py = t.at.y - ux * sa + dy * ca;
            Group(0, "TEXT");
            Group(8, m_layers.texts);
            Group(10, X(px));
            Group(20, Y(py));
            Group(30, 0.0);
            Group(40, static_cast<double>(height));
            Group(1, Encode(t.text.substr(i, end - i),
                            t.attr.size() > i ? t.attr.substr(i, end - i) : std::string()));
            if (t.angle != 0)
                Group(50, static_cast<double>(t.angle));
            i = end;
        }
    }

private:
    void LineType(int penStyle)
    {
        if (penStyle == Pen::Dash)
            Group(6, "HIDDEN");
        else if (penStyle == Pen::Dot)
            Group(6, "DOT");
    }

    void Solid(Point a, Point b, Point c, Point d)
    {
        Group(0, "SOLID");
        Group(8, m_layers.lines);
        const Point pts[4] = {a, b, c, d};
        for (int k = 0; k < 4; ++k)
        {
            Group(10 + k, X(pts[k].x));
            Group(20 + k, Y(pts[k].y));
            Group(30 + k, 0.0);
        }
    }

    static std::string Encode(const std::string& text, const std::string& attr)
    {
        std::string out;
        for (size_t i = 0, length = 1; i < text.size(); i += length)
        {
            const auto c = static_cast<unsigned char>(text[i]);
            // A symbol, or a character of a file name beyond 1252 (a character above U+FFFF shows as
            // U+FFFD: R12 takes four digits).
            const char32_t u = CharAt(text, attr, i, length);
            if ((i < attr.size() && attr[i] == 'H') || length > 1)
            {
                if (u >= 0x80 || length > 1)
                {
                    char buffer[16];
                    std::snprintf(buffer, sizeof buffer, "\\U+%04X",
                                  static_cast<unsigned>(u > 0xFFFF ? 0xFFFD : u));
                    out += buffer;
                    continue;
                }
            }
            if (c == 0xD8)
                out += "%%c";
            else if (c == 0xB0)
                out += "%%d";
            else if (c == 0xB1)
                out += "%%p";
            else if (c == '%' && i + 1 < text.size() && text[i + 1] == '%')
                out += "%%%";
            else if (c >= 0x20)
                out += static_cast<char>(c);
        }
        return out;
    }

    const DxfLayers& m_layers;
    std::string& m_out;
    float m_top = 0;
};
} // namespace

std::string DxfEntities(const Document& doc, const DxfLayers& layers)
{
    std::string out;
    DxfWriter w(layers, out);
    float top = doc.pageHeight;
    for (const Page& page : doc.pages)
    {
        w.SetPage(top);
        for (const Element& e : page.elements)
        {
            if (const auto* l = std::get_if<Line>(&e.item))
                w.Line(l->a, l->b, l->pen.style);
            else if (const auto* p = std::get_if<Polygon>(&e.item))
                w.Polygon(*p);
            else if (const auto* t = std::get_if<Text>(&e.item))
                w.Text(doc, *t);
        }
        top -= doc.pageHeight + kPageGap;
    }
    return out;
}
} // namespace krgrf
