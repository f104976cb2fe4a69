// RTF: the text flow as paragraphs of exact height at the model's positions, figures as metafiles.
#include <krgrf/devices.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace krgrf
{
namespace
{
int Twips(float mm)
{
    return static_cast<int>(std::lround(mm * 1440.0f / 25.4f));
}

int HalfPoints(float mm)
{
    return std::max(2, static_cast<int>(std::lround(mm / (25.4f / 72.0f) * 2)));
}

// The horizontal extent of a label on the sheet (a text at an angle near 90 degrees stands upright).
void Extent(const Document& doc, const Text& t, float& left, float& right)
{
    const Font& f = doc.FontOf(t.font);
    float dx = 0, dy = 0;
    TextOffset(t, f, dx, dy);
    const float along = f.height * kMonoAdvance * static_cast<float>(ShownLength(t.text));
    const bool upright = std::fabs(std::fmod(t.angle, 180.0f)) > 45.0f;
    left = upright ? t.at.x - f.height : t.at.x + std::min(dx, dx + along);
    right = upright ? t.at.x + f.height : t.at.x + std::max(dx, dx + along);
}

int ScriptSize(int halfPoints)
{
    return std::max(2, static_cast<int>(std::lround(halfPoints * 0.7)));
}

// A sub- or superscript at 0.7 of the size, lowered or raised as the other devices do.
std::string Script(bool sub, int halfPoints)
{
    const int shift = static_cast<int>(std::lround(halfPoints * (sub ? 0.25 : 0.4)));
    return std::string(sub ? "{\\dn" : "{\\up") + std::to_string(shift) + "\\fs" +
           std::to_string(ScriptSize(halfPoints)) + ' ';
}

int Attribute(std::string_view attr, size_t i)
{
    const char a = i < attr.size() ? attr[i] : ' ';
    return a == 'F' ? 1 : a == 'G' ? 2 : 0;
}

void Escaped(std::string& out, std::string_view text, std::string_view attr, int halfPoints = 20)
{
    int open = 0; // 1 sub, 2 super
    size_t runStart = 0;
    for (size_t i = 0, length = 1; i < text.size(); i += length)
    {
        const int want = Attribute(attr, i);
        if (want != open)
        {
            if (open)
                out += '}';
            if (want)
                out += Script(want == 1, halfPoints);
            open = want;
            runStart = i;
        }
        std::string ch;
        auto c = static_cast<unsigned char>(text[i]);
        // A symbol, or a character of a file name beyond 1252: Unicode (a pair of UTF-16 units above
        // U+FFFF, each a signed 16-bit number).
        char32_t u = CharAt(text, attr, i, length);
        const bool unicode = (i < attr.size() && attr[i] == 'H') || length > 1;
        if (unicode && u < 0x80)
            c = static_cast<unsigned char>(u);
        if (unicode && u >= 0x80)
        {
            auto unit = [](char32_t v) { return "\\u" + std::to_string(static_cast<int16_t>(v)) + "?"; };
            if (u > 0xFFFF)
                ch = unit(0xD800 + ((u - 0x10000) >> 10)) + unit(0xDC00 + ((u - 0x10000) & 0x3FF));
            else
                ch = unit(u);
        }
        else if (c == '\\' || c == '{' || c == '}')
        {
            ch = {'\\', static_cast<char>(c)};
        }
        else if (c >= 0x80 || c < 0x20)
        {
            char hex[8];
            std::snprintf(hex, sizeof hex, "\\'%02x", c);
            ch = hex;
        }
        else
        {
            ch = static_cast<char>(c);
        }
        // The smaller characters of a script stand together; the space after its last one makes up the
        // cells, so that the columns after it stay in line.
        if (open && (i + length == text.size() || Attribute(attr, i + length) != open))
        {
            const int cells = static_cast<int>(i + length - runStart);
            const long twips = std::lround((halfPoints - ScriptSize(halfPoints)) * kMonoAdvance * 10 * cells);
            out += "{\\expndtw" + std::to_string(twips) + ' ' + ch + '}';
        }
        else
        {
            out += ch;
        }
    }
    if (open)
        out += '}';
}

void Picture(std::string& out, const std::string& emf, float w, float h)
{
    static const char digits[] = "0123456789abcdef";
    out += "{\\pict\\emfblip\\picw" + std::to_string(std::lround(w * 100)) + "\\pich" +
           std::to_string(std::lround(h * 100)) + "\\picwgoal" + std::to_string(Twips(w)) + "\\pichgoal" +
           std::to_string(Twips(h)) + "\n";
    for (size_t i = 0; i < emf.size(); ++i)
    {
        const auto c = static_cast<unsigned char>(emf[i]);
        out += digits[c >> 4];
        out += digits[c & 15];
        if (i % 64 == 63)
            out += '\n';
    }
    out += "}";
}

class Writer
{
public:
    Writer(const Document& doc, std::string& out, float marginRight)
        : m_doc(doc), m_out(out), m_marginRight(marginRight)
    {
    }

    void Page(const krgrf::Page& page, bool first)
    {
        m_breakBefore = !first;
        m_y = m_doc.marginTop;
        std::vector<bool> done(page.figures.size(), false);
        for (const Element& e : page.elements)
        {
            if (e.figure >= 0)
            {
                if (!done[static_cast<size_t>(e.figure)])
                    Figure(page, e.figure, done);
                continue;
            }
            if (const auto* t = std::get_if<Text>(&e.item))
                FlowText(*t);
            else if (const auto* l = std::get_if<Line>(&e.item); l && l->rule)
                Rule(l->a.y);
        }
        if (m_breakBefore)
        {
            // An empty page still takes its page.
            Paragraph(0, 0.5f);
            m_out += "\\par\n";
        }
    }

private:
    // Starts a paragraph whose top is at y and whose height is exact.
    void Paragraph(float top, float height, int indent = 0, bool right = false)
    {
        const float before = std::max(0.0f, top - m_y);
        m_out += "\\pard\\plain\\nowidctlpar";
        if (m_breakBefore)
            m_out += "\\pagebb";
        m_breakBefore = false;
        m_out += "\\sb" + std::to_string(Twips(before)) + "\\sa0";
        if (height > 0)
            m_out += "\\sl-" + std::to_string(std::max(1, Twips(height))) + "\\slmult0";
        if (indent > 0)
            m_out += "\\li" + std::to_string(indent);
        if (right)
            m_out += "\\qr";
        m_out += ' ';
        m_y = std::max(m_y, top) + height;
    }

    void FlowText(const Text& t)
    {
        const Font& f = m_doc.FontOf(t.font);
        const float lh = f.height * kLineFactor;
        const float top = t.at.y - f.height * 0.95f;
        const bool right = t.align == AlignRightBase;
        Paragraph(top, lh, right ? 0 : Twips(std::max(0.0f, t.at.x - m_doc.marginLeft)), right);
        const int font = t.font == 1 ? 1 : 0;
        m_out += "{\\f" + std::to_string(font) + "\\fs" + std::to_string(HalfPoints(f.height)) +
                 (f.bold ? "\\b " : " ");
        Escaped(m_out, t.text, t.attr, HalfPoints(f.height));
        m_out += "}\\par\n";
    }

    void Rule(float y)
    {
        const float height = std::max(0.05f, y - m_y);
        Paragraph(m_y, height);
        m_out += "\\brdrb\\brdrs\\brdrw10\\brsp0{\\fs2 }\\par\n";
    }

    void Figure(const krgrf::Page& page, int index, std::vector<bool>& done)
    {
        // The boxes that stand at the same height as this one make one picture.
        const krgrf::Figure& first = page.figures[static_cast<size_t>(index)];
        std::vector<int> group;
        float x0 = first.x, y0 = first.y, x1 = first.x + first.w, y1 = first.y + first.h;
        float reserved = 0;
        for (size_t i = static_cast<size_t>(index); i < page.figures.size(); ++i)
        {
            const krgrf::Figure& f = page.figures[i];
            if (std::fabs(f.y - first.y) > 0.01f || done[i])
                continue;
            group.push_back(static_cast<int>(i));
            done[i] = true;
            x0 = std::min(x0, f.x);
            x1 = std::max(x1, f.x + f.w);
            y1 = std::max(y1, f.y + f.h);
            reserved = std::max(reserved, f.reserved);
        }
        // Labels may reach outside the boxes: the picture takes them in, within the margins.
        for (const Element& e : page.elements)
        {
            const auto* t = std::get_if<Text>(&e.item);
            if (t == nullptr || std::find(group.begin(), group.end(), e.figure) == group.end())
                continue;
            float left = 0, right = 0;
            Extent(m_doc, *t, left, right);
            x0 = std::min(x0, left - 1);
            x1 = std::max(x1, right + 1);
        }
        x0 = std::max(m_doc.marginLeft, x0);
        x1 = std::min(m_doc.pageWidth - m_marginRight, x1);
        const std::string emf = Emf(m_doc, page, group, x0, y0, x1 - x0, y1 - y0);
        if (emf.empty())
            return;
        if (reserved > 0)
        {
            Paragraph(y0, 0, Twips(x0 - m_doc.marginLeft));
            Picture(m_out, emf, x1 - x0, y1 - y0);
            m_out += "\\par\n";
            m_y = std::max(m_y, y0 + std::max(reserved, y1 - y0));
            return;
        }
        // A figure beside the text: a picture shape anchored to an empty paragraph here, at its place
        // below that paragraph's top, without wrapping and without fill or frame.
        const float top = m_y;
        Paragraph(m_y, 0.05f);
        m_out += "{\\shp{\\*\\shpinst\\shpleft" + std::to_string(Twips(x0 - m_doc.marginLeft)) + "\\shptop" +
                 std::to_string(Twips(y0 - top)) + "\\shpright" +
                 std::to_string(Twips(x1 - m_doc.marginLeft)) + "\\shpbottom" +
                 std::to_string(Twips(y1 - top)) +
                 "\\shpbxcolumn\\shpbypara\\shpwr3\\shpwrk0\\shpfblwtxt0\\shpz0"
                 "{\\sp{\\sn shapeType}{\\sv 75}}{\\sp{\\sn fLine}{\\sv 0}}{\\sp{\\sn fFilled}{\\sv 0}}"
                 "{\\sp{\\sn pib}{\\sv ";
        Picture(m_out, emf, x1 - x0, y1 - y0);
        m_out += "}}}}\\par\n";
    }

    const Document& m_doc;
    std::string& m_out;
    float m_marginRight;
    float m_y = 0;
    bool m_breakBefore = false;
};
} // namespace

std::string Rtf(const Document& doc)
{
    std::string out;
    out.reserve(doc.pages.size() * 8192);
    const Font& table = doc.FontOf(2);
    const Font& figure = doc.FontOf(1);
    out += "{\\rtf1\\ansi\\ansicpg1252\\deff0\\uc1\n{\\fonttbl{\\f0\\fmodern\\fprq1\\fcharset0 ";
    Escaped(out, table.face, {});
    out += ";}{\\f1\\fmodern\\fprq1\\fcharset0 ";
    Escaped(out, figure.face, {});
    out += ";}}\n";
    // A reader wraps a line that is longer than the text width; the right margin gives way to the longest
    // line and to the labels of the figures (the layout keeps its own line breaks and page breaks).
    float longest = 0;
    for (const Page& page : doc.pages)
    {
        for (const Element& e : page.elements)
        {
            const auto* t = std::get_if<Text>(&e.item);
            if (t == nullptr)
                continue;
            if (e.figure >= 0)
            {
                float left = 0, right = 0;
                Extent(doc, *t, left, right);
                longest = std::max(longest, right + 1 - doc.marginLeft);
                continue;
            }
            if (!t->flow)
                continue;
            const size_t used = t->text.find_last_not_of(' ');
            const float chars = used == std::string::npos ? 0.0f : static_cast<float>(used + 1);
            longest = std::max(longest, t->at.x - doc.marginLeft + doc.CharWidth(t->font) * chars + 1);
        }
    }
    const float right = std::clamp(doc.pageWidth - doc.marginLeft - longest, std::min(5.0f, doc.marginRight),
                                   doc.marginRight);
    out += "\\paperw" + std::to_string(Twips(doc.pageWidth)) + "\\paperh" +
           std::to_string(Twips(doc.pageHeight)) + "\\margl" + std::to_string(Twips(doc.marginLeft)) +
           "\\margr" + std::to_string(Twips(right)) + "\\margt" + std::to_string(Twips(doc.marginTop)) +
           // A little more room at the foot than the layout uses: the reader must not break before we do.
           "\\margb" + std::to_string(Twips(std::max(2.0f, doc.marginBottom - 8))) + "\\sectd\n";
    Writer writer(doc, out, right);
    for (size_t i = 0; i < doc.pages.size(); ++i)
        writer.Page(doc.pages[i], i == 0);
    out += "}\n";
    return out;
}
} // namespace krgrf
