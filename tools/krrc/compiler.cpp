// The script: its lines and tokens, the statements that name a file or a resource kind, the
// resources collected and the compiled blob.
#include "script.h"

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

// The kinds the script writes with statements of their own, never as raw data: menus, dialogs, string
// tables, accelerators, the version and tool bars.
bool IsStatementKind(const std::string& type)
{
    for (int kind : {rf::kMenu, rf::kDialog, rf::kString, rf::kAccelerator, rf::kVersion, rf::kToolbar})
        if (type == IdName(static_cast<unsigned long>(kind)))
            return true;
    return false;
}
} // namespace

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

bool ToNumber(const std::string& s, unsigned long highest, unsigned long& value, int base)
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

std::string ResourceName(const std::string& token)
{
    if (!IsNumber(token))
        return Upper(token);
    unsigned long id = 0;
    return ToNumber(token, 65535, id) && id != 0 ? IdName(id) : std::string();
}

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
    Tokens t = Tokenize(path, text);
    while (t.More())
        Statement(path, t);
    CheckManifest();
    AddTextLists();
    return m_errors.empty();
}

Compiler::Tokens Compiler::Tokenize(const std::string& path, const std::string& text)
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
        AddLine(t, number, raw);
        if (end == text.size())
            break;
    }
    return t;
}

void Compiler::AddLine(Tokens& t, int number, const std::string& raw)
{
    Tokens::Line line;
    line.number = number;
    size_t i = 0;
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
            std::optional<std::string> word = QuotedText(t.file, number, raw, i);
            if (!word)
                return;
            line.words.push_back(*word);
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
    if (!line.words.empty())
        t.lines.push_back(std::move(line));
}

std::optional<std::string> Compiler::QuotedText(const std::string& path, int number, const std::string& raw,
                                                size_t& i)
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
        return std::nullopt;
    }
    std::string converted, bad;
    if (!Utf8To1252(word, converted, bad))
    {
        Error(path, number, "character '" + bad + "' has no code page 1252 form");
        return std::nullopt;
    }
    if (converted.size() > 65535)
    {
        Error(path, number, "text longer than 65535 bytes");
        return std::nullopt;
    }
    return converted;
}

void Compiler::Statement(const std::string& path, Tokens& t)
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
    else if (w == "textlists" && (l.words.size() == 2 || (l.words.size() == 3 && l.words[2] == "override")))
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
        AddRawResource(path, l.number, ResourceName(l.words[1]), ResourceName(l.words[2]), l.words[3]);
        ++t.at;
    }
    else if (w == "file" && l.words.size() == 4)
    {
        std::string file = Resolve(path, l.words[3]);
        std::optional<std::string> data = Read(file);
        if (!data)
            Error(path, l.number, "cannot read " + file);
        else
            AddRawResource(path, l.number, ResourceName(l.words[1]), ResourceName(l.words[2]), *data);
        ++t.at;
    }
    else
    {
        Error(path, l.number, "unknown statement '" + w + "'");
        ++t.at;
    }
}

void Compiler::AddTextLists()
{
    // With a manifest the module holds the lists in its order, whichever file each list is written in.
    for (const std::string& name : m_haveManifest ? m_manifestOrder : m_listOrder)
    {
        auto it = m_lists.find(name);
        if (it == m_lists.end())
            continue; // missing: an error already
        const TextList& list = it->second;
        std::string data;
        for (const std::string& line : list.lines)
            data += line + "\n";
        data.push_back('\0');
        AddResource(list.file, list.line, "MV-TEKST", ResourceName(name), data);
    }
    m_listOrder.clear();
}

void Compiler::AddResource(const std::string& file, int line, std::string type, std::string name,
                           std::string data)
{
    if (type.empty() || name.empty())
    {
        Error(file, line, "resource id out of range (1..65535)");
        return;
    }
    if (type == IdName(rf::kBitmap) &&
        !rf::IsReadableBitmap(reinterpret_cast<const unsigned char*>(data.data()), data.size()))
    {
        Error(file, line, "bitmap " + name + " is not of 32 bits a pixel and 1 to 4096 pixels each way");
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

void Compiler::AddRawResource(const std::string& file, int line, std::string type, std::string name,
                              std::string data)
{
    if (IsStatementKind(type))
        Error(file, line, "resource type " + type + " is written by its own statement, not as raw data");
    else
        AddResource(file, line, std::move(type), std::move(name), std::move(data));
}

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
