#include "krrc.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <win32/resformat.h>
#include <win32/winuser.h>

namespace krrc
{
namespace
{
namespace rf = win32::resformat;

// 1252 bytes 0x80-0x9F and their code points; 0 where 1252 leaves the byte undefined.
constexpr char32_t kHigh[32] = {0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
                                0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

int From1252(char32_t cp)
{
    if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF))
        return static_cast<int>(cp);
    for (int i = 0; i < 32; ++i)
        if (kHigh[i] != 0 && kHigh[i] == cp)
            return 0x80 + i;
    return -1;
}

void PutU16(std::string& b, unsigned v)
{
    b.push_back(static_cast<char>(v & 0xFF));
    b.push_back(static_cast<char>((v >> 8) & 0xFF));
}

void PutU32(std::string& b, std::uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        b.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
}

void PutStr(std::string& b, const std::string& s)
{
    PutU16(b, static_cast<unsigned>(s.size()));
    b += s;
}

std::string Upper(std::string s)
{
    for (char& c : s)
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    return s;
}

bool IsNumber(const std::string& s)
{
    return !s.empty() && s.find_first_not_of("0123456789") == std::string::npos;
}

// A resource named by a word (a dialog "ABORTDLGBOX") rather than a number.
bool IsName(const std::string& s)
{
    return !s.empty() && !std::isdigit(static_cast<unsigned char>(s[0])) &&
           s.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789_") ==
               std::string::npos;
}

std::string IdName(unsigned long id)
{
    std::string s("#");
    s += std::to_string(id);
    return s;
}

// A whole number in the base (0: "0x" for hex, as strtoul reads it) that is no larger than highest.
bool ToNumber(const std::string& s, unsigned long highest, unsigned long& value, int base = 10)
{
    if (s.empty() || s[0] == '-' || s[0] == '+' || s[0] == ' ')
        return false;
    char* end = nullptr;
    errno = 0;
    unsigned long long v = std::strtoull(s.c_str(), &end, base);
    if (errno != 0 || end != s.c_str() + s.size() || v > highest)
        return false;
    value = static_cast<unsigned long>(v);
    return true;
}

// A resource's number (1..65535) as "#<n>", or its name in upper case; empty for a number out of range.
std::string ResourceName(const std::string& token)
{
    if (!IsNumber(token))
        return Upper(token);
    unsigned long id = 0;
    return ToNumber(token, 65535, id) && id != 0 ? IdName(id) : std::string();
}

// Decodes one UTF-8 character at i; -1 when malformed.
long NextCodePoint(const std::string& s, size_t& i)
{
    auto c = static_cast<unsigned char>(s[i]);
    int extra = c < 0x80 ? 0 : (c >> 5) == 6 ? 1 : (c >> 4) == 14 ? 2 : (c >> 3) == 30 ? 3 : -1;
    if (extra < 0 || i + static_cast<size_t>(extra) >= s.size() + (extra == 0 ? 1 : 0))
    {
        ++i;
        return -1;
    }
    long cp = extra == 0 ? c : c & (0x3F >> extra);
    for (int k = 1; k <= extra; ++k)
    {
        auto d = static_cast<unsigned char>(s[i + static_cast<size_t>(k)]);
        if ((d & 0xC0) != 0x80)
        {
            ++i;
            return -1;
        }
        cp = (cp << 6) | (d & 0x3F);
    }
    i += static_cast<size_t>(extra) + 1;
    return cp;
}

// Marks of the text-list files: carriage return inside a line, and a significant blank.
constexpr char32_t kReturnMark = 0x23CE; // ⏎
constexpr char32_t kBlankMark = 0x2423;  // ␣

bool ListLineTo1252(const std::string& utf8, std::string& out, std::string& bad)
{
    out.clear();
    for (size_t i = 0; i < utf8.size();)
    {
        size_t start = i;
        long cp = NextCodePoint(utf8, i);
        if (cp == kReturnMark)
            out.push_back('\r');
        else if (cp == kBlankMark)
            out.push_back(' ');
        else
        {
            int b = cp < 0 ? -1 : From1252(static_cast<char32_t>(cp));
            if (b < 0 || b == '\r' || b == '\n' || b == 0)
            {
                bad = utf8.substr(start, i - start);
                return false;
            }
            out.push_back(static_cast<char>(b));
        }
    }
    return true;
}

// ---- printf signatures ----

bool IsPictureLetter(char c)
{
    return std::strchr("ABCDEFGISa", c) != nullptr && c != '\0';
}

// Length of a field picture at text[i] == '%', 0 when there is none (the rules of the text table).
size_t PictureLength(const std::string& text, size_t i, char& letter)
{
    size_t j = i + 1;
    bool dot = false;
    if (j < text.size() && text[j] == '.')
    {
        dot = true;
        ++j;
    }
    if (j >= text.size() || !IsPictureLetter(text[j]))
        return 0;
    letter = text[j];
    bool decimals = std::strchr("DEFG", letter) != nullptr;
    if (dot && !decimals)
        return 0;
    ++j;
    while (j < text.size())
    {
        if (text[j] == letter)
            ++j;
        else if (text[j] == '.' && decimals && !dot)
        {
            dot = true;
            ++j;
        }
        else
            break;
    }
    return j - i;
}

char PictureClass(char letter)
{
    return letter == 'I' ? 'd' : std::strchr("DEFG", letter) ? 'f' : 's';
}

// Length of a printf conversion at text[i] == '%' and its class; 0 when there is none.
size_t PrintfLength(const std::string& text, size_t i, char& cls)
{
    size_t j = i + 1;
    while (j < text.size() && std::strchr("-+ #0", text[j]) && text[j] != '\0')
        ++j;
    while (j < text.size() && (std::isdigit(static_cast<unsigned char>(text[j])) || text[j] == '*'))
        ++j;
    if (j < text.size() && text[j] == '.')
    {
        ++j;
        while (j < text.size() && (std::isdigit(static_cast<unsigned char>(text[j])) || text[j] == '*'))
            ++j;
    }
    while (j < text.size() && std::strchr("hlLqjzt", text[j]) && text[j] != '\0')
        ++j;
    if (j < text.size() && text.compare(j, 3, "I64") == 0)
        j += 3;
    if (j >= text.size())
        return 0;
    char c = text[j];
    if (std::strchr("diouxX", c))
        cls = 'd';
    else if (std::strchr("eEfgGaA", c))
        cls = 'f';
    else if (c == 's' || c == 'S')
        cls = 's';
    else if (c == 'c' || c == 'C')
        cls = 'c';
    else if (c == 'p')
        cls = 'p';
    else if (c == 'n')
        cls = 'n';
    else
        return 0;
    return j + 1 - i;
}

std::string Signature(const std::string& text, bool layout)
{
    std::string sig;
    for (size_t i = 0; i < text.size(); ++i)
    {
        if (text[i] != '%')
            continue;
        if (i + 1 < text.size() && text[i + 1] == '%')
        {
            ++i;
            continue;
        }
        char letter = 0, cls = 0;
        size_t n = layout ? PictureLength(text, i, letter) : 0;
        if (n > 0)
            cls = PictureClass(letter);
        else
            n = PrintfLength(text, i, cls);
        if (n > 0)
        {
            sig.push_back(cls);
            i += n - 1;
        }
    }
    return sig;
}
} // namespace

bool Utf8To1252(const std::string& utf8, std::string& out, std::string& bad)
{
    out.clear();
    for (size_t i = 0; i < utf8.size();)
    {
        size_t start = i;
        long cp = NextCodePoint(utf8, i);
        int b = cp < 0 ? -1 : From1252(static_cast<char32_t>(cp));
        if (b < 0 || (b >= 0x80 && b <= 0x9F && kHigh[b - 0x80] == 0))
        {
            bad = utf8.substr(start, i - start);
            return false;
        }
        out.push_back(static_cast<char>(b));
    }
    return true;
}

std::string ConversionSignature(const std::string& text)
{
    size_t norm = text.find("{norm}");
    if (norm == std::string::npos)
        return Signature(text, !text.empty() && text[0] == '~');
    // One signature per variant, in the order written: "|TAG:" opens a variant.
    std::string sig;
    size_t pos = text.find('|', norm);
    while (pos != std::string::npos)
    {
        size_t colon = text.find(':', pos);
        if (colon == std::string::npos)
            break;
        size_t next = text.find('|', colon);
        std::string variant =
            text.substr(colon + 1, next == std::string::npos ? std::string::npos : next - colon - 1);
        sig += Signature(variant, !variant.empty() && (variant[0] == '~' || variant[0] == '&'));
        sig.push_back('|');
        pos = next;
    }
    return sig;
}

// ---- script tokens ----

struct Compiler::Tokens
{
    struct Line
    {
        int number = 0;
        std::vector<std::string> words;
        std::vector<bool> quoted;
    };
    std::string file;
    std::vector<Line> lines;
    size_t at = 0;

    bool More() const { return at < lines.size(); }
    Line& Current() { return lines[at]; }
};

Compiler::Compiler(FileReader reader) : m_reader(std::move(reader)) {}

void Compiler::Error(const std::string& file, int line, const std::string& message)
{
    m_errors.push_back({file, line, message});
}

std::optional<std::string> Compiler::Read(const std::string& path)
{
    std::optional<std::string> text = m_reader(path);
    if (text)
        m_dependencies.push_back(path);
    return text;
}

std::string Compiler::Resolve(const std::string& from, const std::string& path) const
{
    if (!path.empty() && path[0] == '/')
        return path;
    size_t slash = from.rfind('/');
    return slash == std::string::npos ? path : from.substr(0, slash + 1) + path;
}

bool Compiler::CompileScript(const std::string& path)
{
    std::optional<std::string> text = Read(path);
    if (!text)
    {
        Error(path, 0, "cannot read the script");
        return false;
    }
    return Run(path, *text);
}

bool Compiler::CompileText(const std::string& path, const std::string& text)
{
    return Run(path, text);
}

bool Compiler::Run(const std::string& path, const std::string& text)
{
    Tokens t;
    t.file = path;
    int number = 0;
    size_t pos = 0;
    while (pos <= text.size())
    {
        size_t end = text.find('\n', pos);
        if (end == std::string::npos)
            end = text.size();
        std::string raw = text.substr(pos, end - pos);
        pos = end + 1;
        ++number;
        Tokens::Line line;
        line.number = number;
        size_t i = 0;
        bool ok = true;
        while (i < raw.size())
        {
            char c = raw[i];
            if (c == ' ' || c == '\t' || c == '\r')
            {
                ++i;
                continue;
            }
            if (c == '#' && line.words.empty())
                break;
            if (c == '"')
            {
                std::string word;
                ++i;
                bool closed = false;
                while (i < raw.size())
                {
                    char d = raw[i++];
                    if (d == '"')
                    {
                        closed = true;
                        break;
                    }
                    if (d == '\\' && i < raw.size())
                    {
                        char e = raw[i++];
                        word.push_back(e == 'n' ? '\n' : e == 'r' ? '\r' : e == 't' ? '\t' : e);
                    }
                    else
                        word.push_back(d);
                }
                if (!closed)
                {
                    Error(path, number, "unterminated text");
                    ok = false;
                    break;
                }
                std::string converted, bad;
                if (!Utf8To1252(word, converted, bad))
                {
                    Error(path, number, "character '" + bad + "' has no code page 1252 form");
                    ok = false;
                    break;
                }
                if (converted.size() > 65535)
                {
                    Error(path, number, "text longer than 65535 bytes");
                    ok = false;
                    break;
                }
                line.words.push_back(converted);
                line.quoted.push_back(true);
                continue;
            }
            size_t j = i;
            while (j < raw.size() && raw[j] != ' ' && raw[j] != '\t' && raw[j] != '\r')
                ++j;
            line.words.push_back(raw.substr(i, j - i));
            line.quoted.push_back(false);
            i = j;
        }
        if (ok && !line.words.empty())
            t.lines.push_back(std::move(line));
        if (end == text.size())
            break;
    }

    while (t.More())
    {
        Tokens::Line& l = t.Current();
        const std::string& w = l.words[0];
        if (w == "language" && l.words.size() == 2 && IsNumber(l.words[1]))
        {
            unsigned long language = 0;
            if (ToNumber(l.words[1], 65535, language))
                m_language = static_cast<std::uint16_t>(language);
            else
                Error(path, l.number, "language " + l.words[1] + " is out of range (0..65535)");
            ++t.at;
        }
        else if (w == "textlists" &&
                 (l.words.size() == 2 || (l.words.size() == 3 && l.words[2] == "override")))
        {
            ReadLists(Resolve(path, l.words[1]), l.words.size() == 3);
            ++t.at;
        }
        else if (w == "manifest" && l.words.size() == 2)
        {
            ReadManifest(Resolve(path, l.words[1]));
            ++t.at;
        }
        else if (w == "strings")
            Strings(t);
        else if (w == "dialog")
            Dialog(t);
        else if (w == "menu")
            Menu(t);
        else if (w == "accelerators")
            Accelerators(t);
        else if (w == "toolbar")
            Toolbar(t);
        else if (w == "version")
            Version(t);
        else if (w == "bitmap")
            Bitmap(t);
        else if (w == "rawtext" && l.words.size() == 4 && l.quoted[3])
        {
            AddResource(path, l.number, ResourceName(l.words[1]), ResourceName(l.words[2]), l.words[3]);
            ++t.at;
        }
        else if (w == "file" && l.words.size() == 4)
        {
            std::string file = Resolve(path, l.words[3]);
            std::optional<std::string> data = Read(file);
            if (!data)
                Error(path, l.number, "cannot read " + file);
            else
                AddResource(path, l.number, ResourceName(l.words[1]), ResourceName(l.words[2]), *data);
            ++t.at;
        }
        else
        {
            Error(path, l.number, "unknown statement '" + w + "'");
            ++t.at;
        }
    }
    CheckManifest();

    for (const std::string& name : m_listOrder)
    {
        const TextList& list = m_lists.at(name);
        std::string data;
        for (const std::string& line : list.lines)
            data += line + "\n";
        data.push_back('\0');
        AddResource(list.file, list.line, "MV-TEKST", ResourceName(name), data);
    }
    m_listOrder.clear();
    return m_errors.empty();
}

void Compiler::AddResource(const std::string& file, int line, std::string type, std::string name,
                           std::string data)
{
    if (type.empty() || name.empty())
    {
        Error(file, line, "resource id out of range (1..65535)");
        return;
    }
    auto key = std::make_pair(type, name);
    if (m_resourceIndex.count(key) != 0)
    {
        Error(file, line, "resource " + type + " " + name + " is defined twice");
        return;
    }
    m_resourceIndex[key] = m_resources.size();
    m_resources.push_back({std::move(type), std::move(name), m_language, std::move(data)});
}

// ---- text lists ----

void Compiler::ReadLists(const std::string& file, bool override)
{
    std::optional<std::string> text = Read(file);
    if (!text)
    {
        Error(file, 0, "cannot read the text lists");
        return;
    }
    std::vector<TextList> lists;
    int number = 0;
    size_t pos = 0;
    while (pos < text->size())
    {
        size_t end = text->find('\n', pos);
        if (end == std::string::npos)
            end = text->size();
        std::string raw = text->substr(pos, end - pos);
        pos = end + 1;
        ++number;
        if (!raw.empty() && raw.back() == '\r')
        {
            Error(file, number, "carriage return at the end of a line (write it as \u23CE)");
            continue;
        }
        if (raw.rfind("@#", 0) == 0)
            continue;
        if (raw.rfind("@list ", 0) == 0)
        {
            std::string name = Upper(raw.substr(6));
            if (name.empty() ||
                name.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789_") != std::string::npos)
                Error(file, number, "bad list name '" + name + "'");
            lists.push_back({name, {}, file, number});
            continue;
        }
        if (raw.rfind("@@", 0) == 0)
            raw.erase(0, 1);
        else if (!raw.empty() && raw[0] == '@')
        {
            Error(file, number, "unknown directive '" + raw + "'");
            continue;
        }
        if (lists.empty())
        {
            if (!raw.empty())
                Error(file, number, "text before the first @list");
            continue;
        }
        if (!raw.empty() && (raw.back() == ' ' || raw.back() == '\t'))
        {
            Error(file, number, "trailing blank (write a significant blank as \u2423)");
            continue;
        }
        std::string line, bad;
        if (!ListLineTo1252(raw, line, bad))
        {
            Error(file, number, "character '" + bad + "' has no code page 1252 form");
            continue;
        }
        lists.back().lines.push_back(line);
    }
    std::set<std::string> seen;
    for (TextList& list : lists)
    {
        while (!list.lines.empty() && list.lines.back().empty())
            list.lines.pop_back();
        if (!seen.insert(list.name).second)
        {
            Error(file, list.line, "list " + list.name + " is written twice");
            continue;
        }
        auto it = m_lists.find(list.name);
        if (!override)
        {
            if (it != m_lists.end())
                Error(file, list.line, "list " + list.name + " is defined twice");
            else
            {
                m_listOrder.push_back(list.name);
                m_lists[list.name] = list;
            }
            continue;
        }
        if (it == m_lists.end())
        {
            Error(file, list.line, "list " + list.name + " replaces no list");
            continue;
        }
        auto kind = m_manifest.count(list.name) ? m_manifest[list.name].kind : ListKind::List;
        size_t before = m_errors.size();
        CompareLists(it->second, list, kind);
        if (m_errors.size() == before)
            it->second = list;
    }
}

void Compiler::CompareLists(const TextList& base, const TextList& translated, ListKind kind)
{
    auto nonEmpty = [](const TextList& l)
    {
        std::vector<std::string> v;
        for (const std::string& s : l.lines)
            if (!s.empty())
                v.push_back(s);
        return v;
    };
    std::vector<std::string> a = nonEmpty(base), b = nonEmpty(translated);
    if (kind == ListKind::Block)
    {
        std::string sa, sb;
        for (size_t i = 1; i < a.size(); ++i)
            sa += ConversionSignature(a[i]);
        for (size_t i = 1; i < b.size(); ++i)
            sb += ConversionSignature(b[i]);
        if (sa != sb)
            Error(translated.file, translated.line,
                  "message " + translated.name + ": printf conversions '" + sb + "' differ from '" + sa +
                      "' of " + base.file);
        return;
    }
    if (a.size() != b.size())
    {
        Error(translated.file, translated.line,
              "list " + translated.name + " has " + std::to_string(b.size()) + " lines, " + base.file +
                  " has " + std::to_string(a.size()));
        return;
    }
    for (size_t i = 0; i < a.size(); ++i)
    {
        std::string sa = ConversionSignature(a[i]), sb = ConversionSignature(b[i]);
        if (sa != sb)
            Error(translated.file, translated.line,
                  "list " + translated.name + " line " + std::to_string(i) + ": printf conversions '" + sb +
                      "' differ from '" + sa + "' of " + base.file);
    }
}

void Compiler::ReadManifest(const std::string& file)
{
    std::optional<std::string> text = Read(file);
    if (!text)
    {
        Error(file, 0, "cannot read the manifest");
        return;
    }
    m_haveManifest = true;
    int number = 0;
    size_t pos = 0;
    while (pos < text->size())
    {
        size_t end = text->find('\n', pos);
        if (end == std::string::npos)
            end = text->size();
        std::string raw = text->substr(pos, end - pos);
        pos = end + 1;
        ++number;
        std::vector<std::string> words;
        for (size_t i = 0; i < raw.size();)
        {
            size_t j = raw.find_first_of(" \t", i);
            if (j == std::string::npos)
                j = raw.size();
            if (j > i)
                words.push_back(raw.substr(i, j - i));
            i = j + 1;
        }
        if (words.empty() || words[0][0] == '#')
            continue;
        static const std::map<std::string, ListKind> kinds = {{"list", ListKind::List},
                                                              {"block", ListKind::Block},
                                                              {"template", ListKind::Template},
                                                              {"check", ListKind::Check}};
        if (words.size() != 3 || kinds.count(words[1]) == 0 ||
            (words[2] != "program" && words[2] != "outside"))
        {
            Error(file, number, "expected: NAME list|block|template|check program|outside");
            continue;
        }
        ManifestEntry e;
        e.kind = kinds.at(words[1]);
        e.program = words[2] == "program";
        if (!m_manifest.emplace(Upper(words[0]), e).second)
            Error(file, number, "list " + words[0] + " named twice");
    }
}

void Compiler::CheckManifest()
{
    if (!m_haveManifest)
        return;
    for (const auto& [name, entry] : m_manifest)
        if (m_lists.count(name) == 0)
            Error("", 0, "missing list " + name);
    for (const auto& [name, list] : m_lists)
        if (m_manifest.count(name) == 0)
            Error(list.file, list.line, "list " + name + " is not in the manifest");
}

// ---- strings ----

void Compiler::Strings(Tokens& t)
{
    ++t.at;
    std::map<int, std::string> block;
    while (t.More() && t.Current().words[0] != "end")
    {
        Tokens::Line& l = t.Current();
        if (l.words.size() != 2 || !IsNumber(l.words[0]) || !l.quoted[1])
            Error(t.file, l.number, "expected: <id> \"text\"");
        else
        {
            unsigned long id = 0;
            if (!ToNumber(l.words[0], 65535, id) ||
                !m_strings.emplace(static_cast<int>(id), l.words[1]).second)
                Error(t.file, l.number, "string " + l.words[0] + " is defined twice or out of range");
        }
        ++t.at;
    }
    if (!t.More())
        Error(t.file, 0, "strings without end");
    ++t.at;
    // Rebuild the string blocks from all strings so far.
    std::map<int, std::string> blocks;
    for (const auto& [id, text] : m_strings)
        blocks[(id >> 4) + 1];
    for (auto& [number, data] : blocks)
    {
        for (int i = 0; i < 16; ++i)
        {
            auto it = m_strings.find((number - 1) * 16 + i);
            PutStr(data, it == m_strings.end() ? std::string() : it->second);
        }
        auto key = std::make_pair(std::string("#6"), IdName(static_cast<unsigned long>(number)));
        auto found = m_resourceIndex.find(key);
        if (found != m_resourceIndex.end())
            m_resources[found->second].data = data;
        else
            AddResource(t.file, 0, key.first, key.second, data);
    }
}

// ---- dialogs ----

namespace
{
struct ControlKind
{
    const char* name;
    const char* className;
    std::uint32_t style;
};

const ControlKind kControls[] = {
    {"label", WC_STATIC, SS_LEFT | WS_GROUP},
    {"label-right", WC_STATIC, SS_RIGHT | WS_GROUP},
    {"label-center", WC_STATIC, SS_CENTER | WS_GROUP},
    {"rect-grey", WC_STATIC, SS_GRAYRECT},
    {"groupbox", WC_BUTTON, BS_GROUPBOX},
    {"edit", WC_EDIT, ES_LEFT | ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP},
    {"check", WC_BUTTON, BS_AUTOCHECKBOX | WS_TABSTOP},
    {"radio", WC_BUTTON, BS_AUTORADIOBUTTON},
    {"button", WC_BUTTON, BS_PUSHBUTTON | WS_TABSTOP},
    {"defbutton", WC_BUTTON, BS_DEFPUSHBUTTON | WS_TABSTOP},
    {"droplist", WC_COMBOBOX, CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP},
    {"dropdown", WC_COMBOBOX, CBS_DROPDOWN | CBS_AUTOHSCROLL | WS_VSCROLL | WS_TABSTOP},
    {"listbox-owner", WC_LISTBOX,
     LBS_OWNERDRAWFIXED | LBS_HASSTRINGS | LBS_NOTIFY | LBS_NOINTEGRALHEIGHT | WS_VSCROLL | WS_BORDER |
         WS_TABSTOP},
    {"updown", UPDOWN_CLASS, UDS_ALIGNRIGHT | UDS_AUTOBUDDY | UDS_ARROWKEYS | UDS_SETBUDDYINT},
    {"listbox", WC_LISTBOX, LBS_NOTIFY | LBS_NOINTEGRALHEIGHT | WS_VSCROLL | WS_BORDER | WS_TABSTOP},
    {"tab", WC_TABCONTROL, WS_TABSTOP},
};

const std::map<std::string, std::uint32_t> kControlFlags = {{"disabled", WS_DISABLED},
                                                            {"group", WS_GROUP | WS_TABSTOP},
                                                            {"tabstop", WS_TABSTOP},
                                                            {"readonly", ES_READONLY},
                                                            {"multiline", ES_MULTILINE}};

const std::map<std::string, std::uint32_t> kDialogFlags = {{"child", WS_CHILD},
                                                           {"popup", WS_POPUP},
                                                           {"caption", WS_CAPTION},
                                                           {"sysmenu", WS_SYSMENU},
                                                           {"modalframe", DS_MODALFRAME},
                                                           {"visible", WS_VISIBLE},
                                                           {"clipchildren", WS_CLIPCHILDREN},
                                                           {"clipsiblings", WS_CLIPSIBLINGS},
                                                           {"control", DS_CONTROL},
                                                           {"3dlook", DS_3DLOOK},
                                                           {"center", DS_CENTER},
                                                           {"contexthelp", DS_CONTEXTHELP}};

bool ToShort(const std::string& s, std::int16_t& v)
{
    try
    {
        size_t used = 0;
        int n = std::stoi(s, &used);
        if (used != s.size() || n < -32768 || n > 32767)
            return false;
        v = static_cast<std::int16_t>(n);
        return true;
    }
    catch (...)
    {
        return false;
    }
}
} // namespace

void Compiler::Dialog(Tokens& t)
{
    Tokens::Line head = t.Current();
    ++t.at;
    std::int16_t rect[4] = {};
    if (head.words.size() != 7 || !(IsNumber(head.words[1]) || IsName(head.words[1])) || !head.quoted[6] ||
        !ToShort(head.words[2], rect[0]) || !ToShort(head.words[3], rect[1]) ||
        !ToShort(head.words[4], rect[2]) || !ToShort(head.words[5], rect[3]))
    {
        Error(t.file, head.number, "expected: dialog <id> <x> <y> <cx> <cy> \"caption\"");
        while (t.More() && t.Current().words[0] != "end")
            ++t.at;
        ++t.at;
        return;
    }
    std::uint32_t style = DS_SETFONT, exStyle = 0;
    std::string face = "MS Sans Serif";
    unsigned fontSize = 8;
    std::string items;
    unsigned count = 0;
    std::set<int> ids;
    while (t.More() && t.Current().words[0] != "end")
    {
        Tokens::Line& l = t.Current();
        ++t.at;
        const std::string& w = l.words[0];
        if (w == "style")
        {
            for (size_t i = 1; i < l.words.size(); ++i)
            {
                auto f = kDialogFlags.find(l.words[i]);
                if (f == kDialogFlags.end())
                    Error(t.file, l.number, "unknown dialog style '" + l.words[i] + "'");
                else
                    style |= f->second;
            }
            continue;
        }
        if (w == "exstyle")
        {
            for (size_t i = 1; i < l.words.size(); ++i)
                if (l.words[i] == "modalframe")
                    exStyle |= WS_EX_DLGMODALFRAME;
                else if (l.words[i] == "controlparent")
                    exStyle |= WS_EX_CONTROLPARENT;
                else
                    Error(t.file, l.number, "unknown extended style '" + l.words[i] + "'");
            continue;
        }
        if (w == "font" && l.words.size() == 3 && l.quoted[1] && IsNumber(l.words[2]))
        {
            unsigned long size = 0;
            if (ToNumber(l.words[2], 65535, size))
            {
                face = l.words[1];
                fontSize = static_cast<unsigned>(size);
            }
            else
                Error(t.file, l.number, "font size " + l.words[2] + " is out of range (0..65535)");
            continue;
        }
        const ControlKind* kind = nullptr;
        for (const ControlKind& k : kControls)
            if (w == k.name)
                kind = &k;
        std::int16_t r[4] = {};
        int id = -1;
        bool idOk = l.words.size() >= 7 && (l.words[1] == "-" || IsNumber(l.words[1]));
        unsigned long number = 0;
        if (idOk && l.words[1] != "-")
        {
            if (!ToNumber(l.words[1], 65535, number))
            {
                Error(t.file, l.number, "control id " + l.words[1] + " is out of range (0..65535)");
                continue;
            }
            id = static_cast<int>(number);
        }
        if (kind == nullptr || !idOk || !l.quoted[2] || !ToShort(l.words[3], r[0]) ||
            !ToShort(l.words[4], r[1]) || !ToShort(l.words[5], r[2]) || !ToShort(l.words[6], r[3]))
        {
            Error(t.file, l.number, "expected: <kind> <id|-> \"text\" <x> <y> <cx> <cy> [flags]");
            continue;
        }
        if (id != -1 && !ids.insert(id).second)
            Error(t.file, l.number,
                  "control id " + std::to_string(id) + " is used twice in dialog " + head.words[1]);
        // A combo box's height is that of its dropped list, which may reach past the dialog.
        int shownHeight = std::strcmp(kind->className, WC_COMBOBOX) == 0 ? std::min<int>(r[3], 12) : r[3];
        if (r[0] < 0 || r[1] < 0 || r[0] + r[2] > rect[2] || r[1] + shownHeight > rect[3])
            Error(t.file, l.number, "control " + std::to_string(id) + " lies outside the dialog");
        std::uint32_t cs = WS_CHILD | WS_VISIBLE | kind->style;
        for (size_t i = 7; i < l.words.size(); ++i)
        {
            if (l.words[i] == "hidden")
                cs &= ~WS_VISIBLE;
            else if (l.words[i] == "notab")
                cs &= ~WS_TABSTOP;
            else if (kControlFlags.count(l.words[i]))
                cs |= kControlFlags.at(l.words[i]);
            else
                Error(t.file, l.number, "unknown control flag '" + l.words[i] + "'");
        }
        PutU32(items, cs);
        PutU32(items, 0);
        for (std::int16_t v : r)
            PutU16(items, static_cast<std::uint16_t>(v));
        PutU32(items, static_cast<std::uint32_t>(id));
        PutStr(items, kind->className);
        PutStr(items, l.words[2]);
        ++count;
    }
    if (!t.More())
        Error(t.file, head.number, "dialog without end");
    ++t.at;
    std::string data;
    PutU32(data, style);
    PutU32(data, exStyle);
    for (std::int16_t v : rect)
        PutU16(data, static_cast<std::uint16_t>(v));
    PutU16(data, fontSize);
    PutU16(data, count);
    PutStr(data, head.words[6]);
    PutStr(data, face);
    data += items;
    AddResource(t.file, head.number, "#5", ResourceName(head.words[1]), data);
}

// ---- menus ----

void Compiler::Menu(Tokens& t)
{
    Tokens::Line head = t.Current();
    ++t.at;
    if (head.words.size() != 2)
        Error(t.file, head.number, "expected: menu <id>");
    // Items are written depth first; each popup's count is patched when its end is seen.
    std::string data;
    std::vector<std::pair<size_t, unsigned>> open = {{0, 0}};
    PutU16(data, 0);
    while (t.More() && !(t.Current().words[0] == "end" && open.size() == 1))
    {
        Tokens::Line& l = t.Current();
        ++t.at;
        const std::string& w = l.words[0];
        if (w == "end")
        {
            auto [at, n] = open.back();
            data[at] = static_cast<char>(n & 0xFF);
            data[at + 1] = static_cast<char>(n >> 8);
            open.pop_back();
            continue;
        }
        ++open.back().second;
        if (w == "separator" && l.words.size() == 1)
        {
            PutU16(data, MF_SEPARATOR);
            PutU16(data, 0);
            PutStr(data, "");
        }
        else if (w == "popup" && l.words.size() >= 2 && l.quoted[1])
        {
            PutU16(data, MF_POPUP);
            PutU16(data, 0);
            PutStr(data, l.words[1]);
            open.emplace_back(data.size(), 0);
            PutU16(data, 0);
        }
        else if (w == "item" && l.words.size() >= 3 && l.quoted[1] && IsNumber(l.words[2]))
        {
            unsigned flags = 0;
            for (size_t i = 3; i < l.words.size(); ++i)
                if (l.words[i] == "checked")
                    flags |= MF_CHECKED;
                else if (l.words[i] == "grayed")
                    flags |= MF_GRAYED;
                else
                    Error(t.file, l.number, "unknown menu flag '" + l.words[i] + "'");
            unsigned long id = 0;
            if (!ToNumber(l.words[2], 65535, id) || id == 0)
                Error(t.file, l.number, "menu command id out of range");
            PutU16(data, flags);
            PutU16(data, id);
            PutStr(data, l.words[1]);
        }
        else
            Error(t.file, l.number,
                  "expected: popup \"text\" | item \"text\" <id> [checked|grayed] | separator | end");
    }
    if (!t.More())
        Error(t.file, head.number, "menu without end");
    ++t.at;
    data[0] = static_cast<char>(open[0].second & 0xFF);
    data[1] = static_cast<char>(open[0].second >> 8);
    if (head.words.size() == 2)
        AddResource(t.file, head.number, "#4", ResourceName(head.words[1]), data);
}

// ---- accelerators ----

void Compiler::Accelerators(Tokens& t)
{
    Tokens::Line head = t.Current();
    ++t.at;
    static const std::map<std::string, unsigned> keys = {
        {"Backspace", VK_BACK}, {"Tab", VK_TAB},       {"Enter", VK_RETURN},  {"Escape", VK_ESCAPE},
        {"Space", VK_SPACE},    {"Insert", VK_INSERT}, {"Delete", VK_DELETE}, {"Home", VK_HOME},
        {"End", VK_END},        {"F1", VK_F1},         {"F2", VK_F2},         {"F3", VK_F3},
        {"F4", VK_F4},          {"F5", VK_F5},         {"F6", VK_F6},         {"F7", VK_F7},
        {"F8", VK_F8},          {"F9", VK_F9},         {"F10", VK_F10},       {"F11", VK_F11},
        {"F12", VK_F12}};
    std::string entries;
    unsigned count = 0;
    while (t.More() && t.Current().words[0] != "end")
    {
        Tokens::Line& l = t.Current();
        ++t.at;
        unsigned long command = 0;
        if (l.words.size() != 2 || !IsNumber(l.words[1]))
        {
            Error(t.file, l.number, "expected: <keys> <id>");
            continue;
        }
        if (!ToNumber(l.words[1], 65535, command))
        {
            Error(t.file, l.number, "command id " + l.words[1] + " is out of range (0..65535)");
            continue;
        }
        unsigned flags = FVIRTKEY | FNOINVERT, key = 0;
        std::string chord = l.words[0];
        size_t pos = 0;
        for (;;)
        {
            size_t plus = chord.find('+', pos);
            std::string part = chord.substr(pos, plus == std::string::npos ? std::string::npos : plus - pos);
            if (plus == std::string::npos)
            {
                if (part.size() == 1 && std::isalnum(static_cast<unsigned char>(part[0])))
                    key = static_cast<unsigned>(std::toupper(static_cast<unsigned char>(part[0])));
                else if (keys.count(part))
                    key = keys.at(part);
                break;
            }
            if (part == "Ctrl")
                flags |= FCONTROL;
            else if (part == "Shift")
                flags |= FSHIFT;
            else if (part == "Alt")
                flags |= FALT;
            else
                break;
            pos = plus + 1;
        }
        if (key == 0)
        {
            Error(t.file, l.number, "unknown key '" + chord + "'");
            continue;
        }
        PutU16(entries, flags);
        PutU16(entries, key);
        PutU16(entries, static_cast<unsigned>(command));
        ++count;
    }
    if (!t.More())
        Error(t.file, head.number, "accelerators without end");
    ++t.at;
    std::string data;
    PutU16(data, count);
    data += entries;
    if (head.words.size() == 2)
        AddResource(t.file, head.number, "#9", ResourceName(head.words[1]), data);
    else
        Error(t.file, head.number, "expected: accelerators <id>");
}

// ---- toolbars ----

void Compiler::Toolbar(Tokens& t)
{
    Tokens::Line head = t.Current();
    ++t.at;
    std::vector<unsigned> ids;
    while (t.More() && t.Current().words[0] != "end")
    {
        Tokens::Line& l = t.Current();
        ++t.at;
        unsigned long id = 0;
        for (const std::string& w : l.words)
            if (w == "-")
                ids.push_back(0);
            else if (ToNumber(w, 65535, id))
                ids.push_back(static_cast<unsigned>(id));
            else
                Error(t.file, l.number, "expected command ids or '-'");
    }
    if (!t.More())
        Error(t.file, head.number, "toolbar without end");
    ++t.at;
    unsigned long width = 0, height = 0;
    if (head.words.size() != 4 || !ToNumber(head.words[2], 65535, width) ||
        !ToNumber(head.words[3], 65535, height))
    {
        Error(t.file, head.number, "expected: toolbar <id> <width> <height> (0..65535)");
        return;
    }
    std::string data;
    PutU16(data, 1);
    PutU16(data, static_cast<unsigned>(width));
    PutU16(data, static_cast<unsigned>(height));
    PutU16(data, static_cast<unsigned>(ids.size()));
    for (unsigned id : ids)
        PutU16(data, id);
    AddResource(t.file, head.number, "#241", ResourceName(head.words[1]), data);
}

// ---- version ----

void Compiler::Version(Tokens& t)
{
    Tokens::Line head = t.Current();
    ++t.at;
    std::uint32_t fixed[13] = {0xFEEF04BDu, 0x00010000u};
    std::vector<std::uint32_t> translations;
    std::string table = "040904e4";
    std::vector<std::pair<std::string, std::string>> values;
    auto version = [&](Tokens::Line& l, int slot)
    {
        unsigned long n[4] = {};
        if (l.words.size() != 5 || !ToNumber(l.words[1], 65535, n[0]) || !ToNumber(l.words[2], 65535, n[1]) ||
            !ToNumber(l.words[3], 65535, n[2]) || !ToNumber(l.words[4], 65535, n[3]))
        {
            Error(t.file, l.number, "expected four numbers (0..65535)");
            return;
        }
        fixed[slot] = static_cast<std::uint32_t>(n[0] << 16 | n[1]);
        fixed[slot + 1] = static_cast<std::uint32_t>(n[2] << 16 | n[3]);
    };
    while (t.More() && t.Current().words[0] != "end")
    {
        Tokens::Line& l = t.Current();
        ++t.at;
        const std::string& w = l.words[0];
        if (w == "fileversion")
            version(l, 2);
        else if (w == "productversion")
            version(l, 4);
        else if (w == "fileflags" && l.words.size() == 2)
        {
            unsigned long flags = 0;
            if (ToNumber(l.words[1], 0xFFFFFFFF, flags, 0))
                fixed[7] = static_cast<std::uint32_t>(flags);
            else
                Error(t.file, l.number, "file flags " + l.words[1] + " are no 32-bit number");
        }
        else if (w == "translation" && l.words.size() == 3)
        {
            unsigned long language = 0, codePage = 0;
            if (ToNumber(l.words[1], 0xFFFF, language, 0) && ToNumber(l.words[2], 0xFFFF, codePage, 0))
                translations.push_back(static_cast<std::uint32_t>(language | codePage << 16));
            else
                Error(t.file, l.number, "expected: translation <language> <code page> (0..0xFFFF)");
        }
        else if (w == "stringtable" && l.words.size() == 2 && l.words[1].size() == 8)
            table = l.words[1];
        else if (w == "value" && l.words.size() == 3 && l.quoted[1] && l.quoted[2])
            values.emplace_back(l.words[1], l.words[2]);
        else
            Error(t.file, l.number, "unknown version statement '" + w + "'");
    }
    if (!t.More())
        Error(t.file, head.number, "version without end");
    ++t.at;
    fixed[6] = 0x3F;       // file flags mask
    fixed[8] = 0x00040004; // VOS_NT_WINDOWS32
    fixed[9] = 2;          // VFT_DLL
    std::string data;
    for (std::uint32_t v : fixed)
        PutU32(data, v);
    PutU16(data, static_cast<unsigned>(translations.size()));
    PutU16(data, 0);
    for (std::uint32_t v : translations)
        PutU32(data, v);
    data += table;
    data.push_back('\0');
    PutU16(data, static_cast<unsigned>(values.size()));
    PutU16(data, 0);
    for (auto& [k, v] : values)
    {
        data += k;
        data.push_back('\0');
        data += v;
        data.push_back('\0');
    }
    AddResource(t.file, head.number, "#16", "#1", data);
}

// ---- bitmaps ----

void Compiler::Bitmap(Tokens& t)
{
    Tokens::Line head = t.Current();
    ++t.at;
    std::map<char, std::uint32_t> colours;
    std::vector<std::string> rows;
    while (t.More() && t.Current().words[0] != "end")
    {
        Tokens::Line& l = t.Current();
        ++t.at;
        if (l.words[0] == "color" && l.words.size() == 3 && l.words[1].size() == 1 &&
            l.words[2].size() == 9 && l.words[2][0] == '#' &&
            l.words[2].find_first_not_of("0123456789abcdefABCDEF", 1) == std::string::npos)
            colours[l.words[1][0]] =
                static_cast<std::uint32_t>(std::strtoul(l.words[2].c_str() + 1, nullptr, 16));
        else if (l.words[0] == "row" && l.words.size() == 2 && l.quoted[1])
            rows.push_back(l.words[1]);
        else
            Error(t.file, l.number, "expected: color <char> #AARRGGBB | row \"pixels\"");
    }
    if (!t.More())
        Error(t.file, head.number, "bitmap without end");
    ++t.at;
    if (head.words.size() != 2 || rows.empty())
    {
        Error(t.file, head.number, "expected: bitmap <name> with rows");
        return;
    }
    size_t width = rows[0].size();
    std::string data;
    PutU32(data, 40);
    PutU32(data, static_cast<std::uint32_t>(width));
    PutU32(data, static_cast<std::uint32_t>(rows.size()));
    PutU16(data, 1);
    PutU16(data, 32);
    for (int i = 0; i < 6; ++i)
        PutU32(data, 0);
    for (auto it = rows.rbegin(); it != rows.rend(); ++it)
    {
        if (it->size() != width)
        {
            Error(t.file, head.number, "bitmap rows differ in width");
            return;
        }
        for (char c : *it)
        {
            if (colours.count(c) == 0)
            {
                Error(t.file, head.number, std::string("no color for '") + c + "'");
                return;
            }
            std::uint32_t argb = colours[c];
            data.push_back(static_cast<char>(argb & 0xFF));
            data.push_back(static_cast<char>((argb >> 8) & 0xFF));
            data.push_back(static_cast<char>((argb >> 16) & 0xFF));
            data.push_back(static_cast<char>(argb >> 24));
        }
    }
    AddResource(t.file, head.number, "#2", ResourceName(head.words[1]), data);
}

// ---- output ----

std::string Compiler::Blob() const
{
    std::string strings, data, entries;
    std::map<std::string, std::uint32_t> stringAt;
    const std::uint32_t tableEnd =
        rf::kHeaderSize + rf::kEntrySize * static_cast<std::uint32_t>(m_resources.size());
    auto text = [&](const std::string& s)
    {
        auto it = stringAt.find(s);
        if (it != stringAt.end())
            return it->second;
        std::uint32_t at = tableEnd + static_cast<std::uint32_t>(strings.size());
        strings += s;
        strings.push_back('\0');
        stringAt[s] = at;
        return at;
    };
    std::vector<std::pair<std::uint32_t, std::uint32_t>> names;
    for (const Resource& r : m_resources)
        names.emplace_back(text(r.type), text(r.name));
    while (strings.size() % 4 != 0)
        strings.push_back('\0');
    const std::uint32_t dataStart = tableEnd + static_cast<std::uint32_t>(strings.size());
    for (size_t i = 0; i < m_resources.size(); ++i)
    {
        const Resource& r = m_resources[i];
        PutU32(entries, names[i].first);
        PutU32(entries, names[i].second);
        PutU32(entries, dataStart + static_cast<std::uint32_t>(data.size()));
        PutU32(entries, static_cast<std::uint32_t>(r.data.size()));
        PutU16(entries, r.language);
        PutU16(entries, 0);
        data += r.data;
        while (data.size() % 4 != 0)
            data.push_back('\0');
    }
    std::string blob(rf::kMagic, 8);
    PutU32(blob, static_cast<std::uint32_t>(m_resources.size()));
    PutU32(blob, 0);
    return blob + entries + strings + data;
}
} // namespace krrc
