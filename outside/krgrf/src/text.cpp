// Characters of the page model: code page 1252, the symbol font and runs of one attribute.
#include <krgrf/page.h>

#include <win32/codepage.h>

#include <algorithm>
#include <cmath>

namespace krgrf
{
namespace
{
// The Symbol encoding from 0x20 to 0x7E; 0 keeps the ASCII character.
constexpr char16_t kSymbolLow[95] = {
    0,      0,      0x2200, 0,      0x2203, 0,      0,      0x220B, 0,      0,      0x2217, 0,
    0,      0x2212, 0,      0,      0,      0,      0,      0,      0,      0,      0,      0,
    0,      0,      0,      0,      0,      0,      0,      0,      0x2245, 0x0391, 0x0392, 0x03A7,
    0x0394, 0x0395, 0x03A6, 0x0393, 0x0397, 0x0399, 0x03D1, 0x039A, 0x039B, 0x039C, 0x039D, 0x039F,
    0x03A0, 0x0398, 0x03A1, 0x03A3, 0x03A4, 0x03A5, 0x03C2, 0x03A9, 0x039E, 0x03A8, 0x0396, 0,
    0x2234, 0,      0x22A5, 0,      0x203E, 0x03B1, 0x03B2, 0x03C7, 0x03B4, 0x03B5, 0x03C6, 0x03B3,
    0x03B7, 0x03B9, 0x03D5, 0x03BA, 0x03BB, 0x03BC, 0x03BD, 0x03BF, 0x03C0, 0x03B8, 0x03C1, 0x03C3,
    0x03C4, 0x03C5, 0x03D6, 0x03C9, 0x03BE, 0x03C8, 0x03B6, 0,      0,      0,      0x223C};

// The Symbol encoding from 0xA0 to 0xFF; 0 for a position without a character.
constexpr char16_t kSymbolHigh[96] = {
    0x20AC, 0x03D2, 0x2032, 0x2264, 0x2044, 0x221E, 0x0192, 0x2663, 0x2666, 0x2665, 0x2660, 0x2194,
    0x2190, 0x2191, 0x2192, 0x2193, 0x00B0, 0x00B1, 0x2033, 0x2265, 0x00D7, 0x221D, 0x2202, 0x2022,
    0x00F7, 0x2260, 0x2261, 0x2248, 0x2026, 0x23D0, 0x23AF, 0x21B5, 0x2135, 0x2111, 0x211C, 0x2118,
    0x2297, 0x2295, 0x2205, 0x2229, 0x222A, 0x2283, 0x2287, 0x2284, 0x2282, 0x2286, 0x2208, 0x2209,
    0x2220, 0x2207, 0x00AE, 0x00A9, 0x2122, 0x220F, 0x221A, 0x22C5, 0x00AC, 0x2227, 0x2228, 0x21D4,
    0x21D0, 0x21D1, 0x21D2, 0x21D3, 0x25CA, 0x2329, 0x00AE, 0x00A9, 0x2122, 0x2211, 0x239B, 0x239C,
    0x239D, 0x23A1, 0x23A2, 0x23A3, 0x23A7, 0x23A8, 0x23A9, 0x23AA, 0,      0x232A, 0x222B, 0x2320,
    0x23AE, 0x2321, 0x239E, 0x239F, 0x23A0, 0x23A4, 0x23A5, 0x23A6, 0x23AB, 0x23AC, 0x23AD, 0};

Run::Kind KindOf(char a)
{
    return a == 'F' ? Run::Sub : a == 'G' ? Run::Super : Run::Plain;
}

// A raised 1, 2 or 3 (the power of a unit, mm2) drawn as the font's own superscript character: in its full
// cell, where a smaller figure raised in a cell of the fixed pitch leaves a gap beside it ("mm2 ]").
char32_t Superscript(unsigned char c)
{
    return c == '1' ? 0x00B9 : c == '2' ? 0x00B2 : c == '3' ? 0x00B3 : 0;
}
} // namespace

char32_t SymbolToUnicode(unsigned char c)
{
    if (c >= 0x20 && c <= 0x7E)
    {
        return kSymbolLow[c - 0x20] ? kSymbolLow[c - 0x20] : c;
    }
    if (c >= 0xA0 && kSymbolHigh[c - 0xA0])
    {
        return kSymbolHigh[c - 0xA0];
    }
    return win32::UnicodeFromAnsi(c);
}

char32_t CharAt(std::string_view text, std::string_view attr, size_t i, size_t& length)
{
    const auto c = static_cast<unsigned char>(text[i]);
    length = 1;
    if (i < attr.size() && attr[i] == 'H')
        return SymbolToUnicode(c);
    if (c != static_cast<unsigned char>(win32::kNameEscape) ||
        (length = win32::InsideCharLength(text, i)) == 1)
        return win32::UnicodeFromAnsi(c);
    const std::u16string units = win32::Utf16FromInside(text.substr(i, length));
    if (units.size() == 2 && units[0] >= 0xD800 && units[0] <= 0xDBFF)
        return 0x10000 + ((static_cast<char32_t>(units[0]) - 0xD800) << 10) + (units[1] - 0xDC00);
    if (units.size() != 1)
        return 0xFFFD;
    // A control character of a name (a tab, a newline) shows as its picture: the line stays one line.
    if (units[0] < 0x20)
        return 0x2400 + units[0];
    return units[0] == 0x7F ? 0x2421 : units[0];
}

size_t ShownLength(std::string_view text)
{
    size_t n = 0;
    for (size_t i = 0; i < text.size(); i += win32::InsideCharLength(text, i))
        ++n;
    return n;
}

std::vector<Run> SplitRuns(std::string_view text, std::string_view attr)
{
    std::vector<Run> runs;
    int column = 0;
    for (size_t i = 0, length = 1; i < text.size(); i += length, ++column)
    {
        const char a = i < attr.size() ? attr[i] : ' ';
        const char32_t power = KindOf(a) == Run::Super ? Superscript(static_cast<unsigned char>(text[i])) : 0;
        const Run::Kind kind = power != 0 ? Run::Plain : KindOf(a);
        const bool symbol = a == 'H';
        if (runs.empty() || runs.back().kind != kind || runs.back().symbol != symbol)
        {
            Run r;
            r.kind = kind;
            r.symbol = symbol;
            r.column = column;
            runs.push_back(std::move(r));
        }
        const char32_t shown = CharAt(text, attr, i, length);
        win32::AppendUtf8(runs.back().utf8, power != 0 ? power : shown);
        ++runs.back().length;
    }
    return runs;
}

std::string PlainUtf8(std::string_view text, std::string_view attr)
{
    std::string out;
    out.reserve(text.size() + 8);
    for (size_t i = 0, length = 1; i < text.size(); i += length)
    {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c < 0x80 && c != static_cast<unsigned char>(win32::kNameEscape) &&
            (i >= attr.size() || attr[i] != 'H'))
        {
            out += static_cast<char>(c);
            length = 1;
        }
        else
        {
            win32::AppendUtf8(out, CharAt(text, attr, i, length));
        }
    }
    return out;
}

void TextOffset(const Text& t, const Font& f, float& dx, float& dy)
{
    const float width = f.height * kMonoAdvance * static_cast<float>(ShownLength(t.text));
    dx = 0;
    dy = 0;
    if (t.align == AlignRightBase || t.align == AlignRightMiddle)
        dx = -width;
    else if (t.align == AlignCentreMiddle || t.align == AlignCentreAbove)
        dx = -width / 2;
    if (t.align == AlignLeftMiddle || t.align == AlignRightMiddle || t.align == AlignCentreMiddle)
        dy = f.height * 0.35f;
    else if (t.align == AlignCentreAbove)
        dy = -f.height * 0.3f;
}

std::vector<Line> HatchLines(const std::vector<Point>& q, int hatch, float spacing, std::uint32_t color)
{
    std::vector<Line> lines;
    if (q.size() < 3 || spacing <= 0)
        return lines;
    // Families of lines by direction d (unit) with normal n: horizontal, vertical, falling (down to the
    // right on the sheet, y down) and rising.
    const float r = std::sqrt(0.5f);
    struct Family
    {
        float dx, dy;
    };
    std::vector<Family> families;
    if (hatch == 0 || hatch == 4)
        families.push_back({1, 0});
    if (hatch == 1 || hatch == 4)
        families.push_back({0, 1});
    if (hatch == 2 || hatch == 5)
        families.push_back({r, r});
    if (hatch == 3 || hatch == 5)
        families.push_back({r, -r});
    for (const Family& f : families)
    {
        const float nx = -f.dy, ny = f.dx;
        float cMin = 1e30f, cMax = -1e30f;
        for (const Point& p : q)
        {
            cMin = std::min(cMin, nx * p.x + ny * p.y);
            cMax = std::max(cMax, nx * p.x + ny * p.y);
        }
        for (float c = std::ceil(cMin / spacing) * spacing; c <= cMax; c += spacing)
        {
            std::vector<float> along;
            for (size_t i = 0; i < q.size(); ++i)
            {
                const Point a = q[i], b = q[(i + 1) % q.size()];
                const float ca = nx * a.x + ny * a.y, cb = nx * b.x + ny * b.y;
                if ((ca <= c && cb > c) || (cb <= c && ca > c))
                {
                    const float t = (c - ca) / (cb - ca);
                    along.push_back(f.dx * (a.x + t * (b.x - a.x)) + f.dy * (a.y + t * (b.y - a.y)));
                }
            }
            std::sort(along.begin(), along.end());
            for (size_t k = 0; k + 1 < along.size(); k += 2)
            {
                Line l;
                l.a = {c * nx + along[k] * f.dx, c * ny + along[k] * f.dy};
                l.b = {c * nx + along[k + 1] * f.dx, c * ny + along[k + 1] * f.dy};
                l.pen.width = 0.15f;
                l.pen.color = color;
                lines.push_back(l);
            }
        }
    }
    return lines;
}

const Font& Document::FontOf(int number) const
{
    static const Font fallback{"DejaVu Sans Mono", 3.5f, false, true};
    if (number >= 0 && number < static_cast<int>(fonts.size()))
    {
        return fonts[number];
    }
    return fonts.size() > 2 ? fonts[2] : fallback;
}

// Whether the letters of a label (unrotated) touch a line: their box, with a quarter of a millimetre
// around it, crosses the line.
Box TextBox(const Text& t, const Font& f)
{
    const size_t first = t.text.find_first_not_of(' '), last = t.text.find_last_not_of(' ');
    if (first == std::string::npos)
        return {1, 0, 0, 0};
    float dx = 0, dy = 0;
    TextOffset(t, f, dx, dy);
    // Counted in the characters a person sees (an escaped character of a name is one cell).
    const float cell = f.height * kMonoAdvance;
    const float a = dx + cell * static_cast<float>(ShownLength(std::string_view(t.text).substr(0, first))),
                b = dx + cell * static_cast<float>(ShownLength(std::string_view(t.text).substr(0, last + 1)));
    const float up = dy - 0.75f * f.height, down = dy + 0.25f * f.height;
    // Along the text (cos, -sin) and down across it (sin, cos) on the sheet, whose y runs downwards.
    const float radians = t.angle * 3.14159265f / 180;
    const float c = std::cos(radians), s = std::sin(radians);
    Box box{1e30f, 1e30f, -1e30f, -1e30f};
    for (float u : {a, b})
        for (float v : {up, down})
        {
            const float x = t.at.x + u * c + v * s, y = t.at.y - u * s + v * c;
            box = {std::min(box.x0, x), std::min(box.y0, y), std::max(box.x1, x), std::max(box.y1, y)};
        }
    return box;
}

bool LineCrossesBox(const Line& l, const Box& box)
{
    // The part of the line inside the box (Liang-Barsky).
    const float ddx = l.b.x - l.a.x, ddy = l.b.y - l.a.y;
    const float p[4] = {-ddx, ddx, -ddy, ddy};
    const float q[4] = {l.a.x - box.x0, box.x1 - l.a.x, l.a.y - box.y0, box.y1 - l.a.y};
    float t0 = 0, t1 = 1;
    for (int i = 0; i < 4; ++i)
    {
        if (p[i] == 0)
        {
            if (q[i] < 0)
                return false;
            continue;
        }
        const float r = q[i] / p[i];
        if (p[i] < 0)
            t0 = std::max(t0, r);
        else
            t1 = std::min(t1, r);
    }
    return t0 <= t1;
}
} // namespace krgrf
