// The text lists: their files, the translations compared with the base language, the manifest.
#include "script.h"

#include <algorithm>
#include <cstring>
#include <win32/textformat.h>
#include <win32/winuser.h>

namespace krrc
{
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
        if (std::string why = win32::textformat::ForeignDirective(line); !why.empty())
        {
            Error(file, number, "list " + lists.back().name + ": " + why);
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
        if (m_manifest.emplace(Upper(words[0]), e).second)
            m_manifestOrder.push_back(Upper(words[0]));
        else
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
} // namespace krrc
