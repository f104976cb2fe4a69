// The text file and the display list (also the overview file of the list window).
#include <krgrf/devices.h>

#include <win32/codepage.h>

#include <cstdio>
#include <cstdlib>
#include <sstream>

namespace krgrf
{
namespace
{
// DisplayList writes this as the first line and ReadDisplayList compares it with the whole first
// line, so a file carrying any other value is refused.
constexpr char kMagic[] = "KRGRF 1";

// Appends single-byte ANSI text as one quoted UTF-8 token, which Tokens::String turns back. Quotes
// and backslashes get a backslash in front, so a quote inside the text can't end the token early.
void Quoted(std::string& out, std::string_view ansi)
{
    out += '"';
    for (const unsigned char c : ansi)
    {
        if (c == '"' || c == '\\')
        {
            out += '\\';
            out += static_cast<char>(c);
        }
        else if (c < 0x20)
        {
            // Control characters go out as hex because a raw line break would split the record in
            // two: byte 0x0A becomes the four characters \x0A.
            char hex[8];
            std::snprintf(hex, sizeof hex, "\\x%02X", c);
            out += hex;
        }
        else if (c < 0x80)
        {
            out += static_cast<char>(c);
        }
        else
        {
            win32::AppendUtf8(out, win32::UnicodeFromAnsi(c));
        }
    }
    out += '"';
}

void Num(std::string& out, float v)
{
    // The leading blank separates the value from the field before it. Two decimals are kept, so
    // values come back rounded: 12.3456 is written as 12.35.
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, " %.2f", static_cast<double>(v));
    out += buffer;
}

// The wide parameter takes flags, indices, counts and unsigned 32-bit colors alike without
// changing their sign.
void Int(std::string& out, long long v)
{
    out += ' ';
    out += std::to_string(v);
}

// Tokens of one line: words and quoted texts (returned in code page 1252).
class Tokens
{
public:
    // Only a view is kept, so the characters of the line must outlive this object.
    explicit Tokens(std::string_view line) : m_line(line) {}

    // Fails if the line is used up or a quoted text comes next; the quote is then left in place
    // for String. A word that is returned has at least one character and runs to the next blank.
    bool Word(std::string& out)
    {
        Skip();
        if (m_pos >= m_line.size() || m_line[m_pos] == '"')
            return false;
        const size_t start = m_pos;
        while (m_pos < m_line.size() && m_line[m_pos] != ' ')
            ++m_pos;
        out.assign(m_line.substr(start, m_pos - start));
        return true;
    }
    bool Float(float& v)
    {
        std::string w;
        if (!Word(w))
            return false;
        char* end = nullptr;
        v = std::strtof(w.c_str(), &end);
        // The number must use up the whole word, so "1.5x" fails. Comparing v with itself turns
        // away NaN, which strtof accepts as a word.
        return end && *end == '\0' && v == v;
    }
    bool Integer(int& v)
    {
        std::string w;
        if (!Word(w))
            return false;
        char* end = nullptr;
        const long n = std::strtol(w.c_str(), &end, 10);
        // Characters left over after the digits, as in "12a" or "1.5", make the value invalid.
        if (!end || *end != '\0' || n < -2147483647L || n > 2147483647L)
            return false;
        v = static_cast<int>(n);
        return true;
    }
    // Reads through Integer, so the accepted range is 0 to 2147483647.
    bool Unsigned(std::uint32_t& v)
    {
        int n = 0;
        if (!Integer(n) || n < 0)
            return false;
        v = static_cast<std::uint32_t>(n);
        return true;
    }
    bool String(std::string& out)
    {
        Skip();
        if (m_pos >= m_line.size() || m_line[m_pos] != '"')
            return false;
        // The bytes are gathered as UTF-8 and converted only at the closing quote, because one
        // character can span several bytes. Without a closing quote the result is false and the
        // output string stays untouched.
        std::string utf8;
        for (++m_pos; m_pos < m_line.size(); ++m_pos)
        {
            const char c = m_line[m_pos];
            if (c == '"')
            {
                ++m_pos;
                out = win32::AnsiFromUtf8(utf8);
                return true;
            }
            if (c == '\\' && m_pos + 1 < m_line.size())
            {
                const char n = m_line[++m_pos];
                // The position is on the x here, and both hex digits must still lie inside the
                // line. After they are taken, the loop's own increment steps past the second one.
                if (n == 'x' && m_pos + 2 < m_line.size())
                {
                    utf8 += static_cast<char>(
                        std::strtol(std::string(m_line.substr(m_pos + 1, 2)).c_str(), nullptr, 16));
                    m_pos += 2;
                }
                else
                {
                    // Another escaped character stands for itself, which undoes the backslash that
                    // Quoted puts before quotes and backslashes.
                    utf8 += n;
                }
                continue;
            }
            utf8 += c;
        }
        return false;
    }
    // Trailing blanks are allowed; ReadDisplayList uses this to refuse a line with surplus values.
    bool AtEnd()
    {
        Skip();
        return m_pos >= m_line.size();
    }

private:
    void Skip()
    {
        // Only the space character separates tokens; a tab would become part of a word.
        while (m_pos < m_line.size() && m_line[m_pos] == ' ')
            ++m_pos;
    }
    std::string_view m_line;
    size_t m_pos = 0;
};

// Accepts -1 or the index of a figure already read for this page. With two figures read, -1, 0 and
// 1 pass and 2 fails, so figure lines must come before the elements that refer to them.
bool ReadFigureIndex(Tokens& t, const Page& page, int& figure)
{
    return t.Integer(figure) && figure >= -1 && figure < static_cast<int>(page.figures.size());
}
} // namespace

std::string TextFile(const Document& doc)
{
    std::string out;
    // Adds up the exact length first, one extra byte per line for the line feed, so the text is
    // built in one allocation: "ab" and an empty line need 3 + 1 = 4 bytes.
    size_t size = 0;
    for (const auto& line : doc.lines)
        size += line.size() + 1;
    out.reserve(size);
    for (const auto& line : doc.lines)
    {
        out += line;
        out += '\n';
    }
    return out;
}

// Writes one record per line, a keyword followed by its values. The order of values within a
// record must match the order in which ReadDisplayList takes them, as the fields carry no names. A
// change to one function needs the same change in the other.
std::string DisplayList(const Document& doc)
{
    std::string out = kMagic;
    out += "\nsheet";
    for (float v :
         {doc.pageWidth, doc.pageHeight, doc.marginLeft, doc.marginTop, doc.marginRight, doc.marginBottom})
        Num(out, v);
    out += '\n';
    for (size_t i = 0; i < doc.fonts.size(); ++i)
    {
        out += "font";
        // The font number is written out because text records refer to fonts by it.
        Int(out, static_cast<long long>(i));
        Num(out, doc.fonts[i].height);
        Int(out, doc.fonts[i].bold);
        Int(out, doc.fonts[i].mono);
        out += ' ';
        Quoted(out, doc.fonts[i].face);
        out += '\n';
    }
    // Empty header texts are written too, which keeps the number and position of the entries; the
    // help and program records below are left out when empty.
    for (const auto& h : doc.header)
    {
        out += "header ";
        Quoted(out, h);
        out += '\n';
    }
    if (!doc.helpFile.empty())
    {
        out += "help ";
        Quoted(out, doc.helpFile);
        out += '\n';
    }
    if (!doc.programCode.empty())
    {
        out += "program ";
        Quoted(out, doc.programCode);
        out += '\n';
    }
    for (const auto& e : doc.toc)
    {
        out += "toc";
        Int(out, e.code);
        Int(out, e.page);
        out += ' ';
        Quoted(out, e.text);
        out += '\n';
    }
    for (const Page& page : doc.pages)
    {
        out += "page";
        Int(out, page.number);
        out += '\n';
        // Figures go before the elements of their page, since the reader checks each element's
        // figure index against the figures it has read so far.
        for (const Figure& f : page.figures)
        {
            out += "figure";
            for (float v : {f.x, f.y, f.w, f.h, f.reserved})
                Num(out, v);
            out += '\n';
        }
        for (const Element& e : page.elements)
        {
            if (const auto* t = std::get_if<Text>(&e.item))
            {
                out += "text";
                Int(out, e.figure);
                Num(out, t->at.x);
                Num(out, t->at.y);
                Num(out, t->angle);
                Int(out, t->align);
                Int(out, t->font);
                Int(out, t->flow);
                Int(out, t->color);
                out += ' ';
                Quoted(out, t->text);
                out += ' ';
                Quoted(out, t->attr);
            }
            else if (const auto* l = std::get_if<Line>(&e.item))
            {
                out += "line";
                Int(out, e.figure);
                for (float v : {l->a.x, l->a.y, l->b.x, l->b.y})
                    Num(out, v);
                Int(out, l->pen.style);
                Num(out, l->pen.width);
                Int(out, l->pen.color);
                Int(out, l->rule);
            }
            else if (const auto* p = std::get_if<Polygon>(&e.item))
            {
                out += "poly";
                Int(out, e.figure);
                Int(out, p->brush.style);
                Int(out, p->brush.hatch);
                Int(out, p->brush.color);
                Int(out, p->pen.style);
                Num(out, p->pen.width);
                Int(out, p->pen.color);
                Int(out, p->outline);
                // The point count comes before the coordinates and tells the reader how many pairs
                // to expect.
                Int(out, static_cast<long long>(p->points.size()));
                for (const Point& q : p->points)
                {
                    Num(out, q.x);
                    Num(out, q.y);
                }
            }
            out += '\n';
        }
    }
    out += "end\n";
    return out;
}

// Reads the records line by line and returns true only once the end record has been reached. On
// failure the error text says why, and the document may hold the part read up to then, so callers
// must go by the return value. On success the error string is not touched.
bool ReadDisplayList(std::string_view text, Document& doc, std::string& error)
{
    doc = Document();
    size_t pos = 0;
    int lineNo = 0;
    bool ended = false;
    auto fail = [&](const char* what)
    {
        error = "line " + std::to_string(lineNo) + ": " + what;
        return false;
    };
    while (pos < text.size() && !ended)
    {
        const size_t eol = text.find('\n', pos);
        // The last line may lack its line feed; the rest of the text is then taken as the line.
        std::string_view line =
            text.substr(pos, eol == std::string_view::npos ? text.size() - pos : eol - pos);
        pos = eol == std::string_view::npos ? text.size() : eol + 1;
        ++lineNo;
        // Files with CR LF line ends are accepted; the CR would otherwise stick to the last word
        // or count as surplus.
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        if (lineNo == 1)
        {
            if (line != kMagic)
                return fail("not a page file");
            continue;
        }
        Tokens t(line);
        std::string key;
        // A blank line ends up here as well, so blank lines are not permitted between records.
        if (!t.Word(key))
            return fail("no keyword");
        bool ok = true;
        if (key == "sheet")
        {
            // The values are taken strictly from left to right, and the first one that fails stops
            // the chain. The page size must be above 0 and below 10000 in both directions.
            ok = t.Float(doc.pageWidth) && t.Float(doc.pageHeight) && t.Float(doc.marginLeft) &&
                 t.Float(doc.marginTop) && t.Float(doc.marginRight) && t.Float(doc.marginBottom) &&
                 doc.pageWidth > 0 && doc.pageHeight > 0 && doc.pageWidth < 10000 && doc.pageHeight < 10000;
        }
        else if (key == "font")
        {
            int n = 0, bold = 0, mono = 0;
            Font f;
            // The limit of 16 font numbers also bounds the resize below.
            ok = t.Integer(n) && n >= 0 && n < 16 && t.Float(f.height) && f.height > 0 && f.height < 1000 &&
                 t.Integer(bold) && t.Integer(mono) && t.String(f.face);
            if (ok)
            {
                f.bold = bold != 0;
                f.mono = mono != 0;
                // Font records may come in any order. Font 3 read into a shorter list makes it
                // four entries long, with default fonts in the gaps, and a repeated number
                // replaces the earlier font.
                if (doc.fonts.size() <= static_cast<size_t>(n))
                    doc.fonts.resize(static_cast<size_t>(n) + 1);
                doc.fonts[static_cast<size_t>(n)] = f;
            }
        }
        else if (key == "header" || key == "help" || key == "program")
        {
            std::string s;
            ok = t.String(s);
            // The text is stored before the result is checked; that does no harm, as a failed read
            // ends the whole function at the bottom of the loop.
            if (key == "header")
                doc.header.push_back(s);
            else if (key == "help")
                doc.helpFile = s;
            else
                doc.programCode = s;
        }
        else if (key == "toc")
        {
            TocEntry e;
            ok = t.Integer(e.code) && t.Integer(e.page) && t.String(e.text);
            doc.toc.push_back(e);
        }
        else if (key == "page")
        {
            Page p;
            ok = t.Integer(p.number);
            doc.pages.push_back(std::move(p));
        }
        else if (key == "end")
        {
            // Stops the loop after this line, so text behind the end record is ignored. Surplus
            // values on the end line itself still fail.
            ended = true;
        }
        else if (doc.pages.empty())
        {
            // This test must stay ahead of the drawing keywords, because their branches use the
            // last page and calling back() on an empty list is undefined.
            return fail("a drawing before the first page");
        }
        else if (key == "figure")
        {
            Figure f;
            ok = t.Float(f.x) && t.Float(f.y) && t.Float(f.w) && t.Float(f.h) && t.Float(f.reserved);
            doc.pages.back().figures.push_back(f);
        }
        else if (key == "text")
        {
            Text x;
            Element e;
            int flow = 0;
            ok = ReadFigureIndex(t, doc.pages.back(), e.figure) && t.Float(x.at.x) && t.Float(x.at.y) &&
                 t.Float(x.angle) && t.Integer(x.align) && t.Integer(x.font) && t.Integer(flow) &&
                 t.Unsigned(x.color) && t.String(x.text) && t.String(x.attr);
            x.flow = flow != 0;
            e.item = std::move(x);
            doc.pages.back().elements.push_back(std::move(e));
        }
        else if (key == "line")
        {
            Line l;
            Element e;
            int rule = 0;
            ok = ReadFigureIndex(t, doc.pages.back(), e.figure) && t.Float(l.a.x) && t.Float(l.a.y) &&
                 t.Float(l.b.x) && t.Float(l.b.y) && t.Integer(l.pen.style) && t.Float(l.pen.width) &&
                 t.Unsigned(l.pen.color) && t.Integer(rule);
            l.rule = rule != 0;
            e.item = l;
            doc.pages.back().elements.push_back(std::move(e));
        }
        else if (key == "poly")
        {
            Polygon p;
            Element e;
            int outline = 0, n = 0;
            // The cap of 100000 points keeps a damaged count from growing the list without bound;
            // the loop below also stops at the first coordinate that can't be read.
            ok = ReadFigureIndex(t, doc.pages.back(), e.figure) && t.Integer(p.brush.style) &&
                 t.Integer(p.brush.hatch) && t.Unsigned(p.brush.color) && t.Integer(p.pen.style) &&
                 t.Float(p.pen.width) && t.Unsigned(p.pen.color) && t.Integer(outline) && t.Integer(n) &&
                 n >= 0 && n <= 100000;
            p.outline = outline != 0;
            for (int i = 0; ok && i < n; ++i)
            {
                Point q;
                ok = t.Float(q.x) && t.Float(q.y);
                p.points.push_back(q);
            }
            e.item = std::move(p);
            doc.pages.back().elements.push_back(std::move(e));
        }
        else
        {
            return fail("unknown keyword");
        }
        // Shared check for the records above: a missing, malformed or surplus value ends the
        // reading with the number of this line.
        if (!ok || !t.AtEnd())
            return fail("damaged values");
    }
    // The line counter is still 0 only if the text was empty.
    if (lineNo == 0)
        error = "empty file";
    else if (!ended)
        error = "the file ends before its end mark";
    return ended;
}
} // namespace krgrf
