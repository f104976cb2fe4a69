// The string table.
#include "script.h"

#include <algorithm>
#include <cstring>
#include <win32/winuser.h>

namespace krrc
{
// Adds the id and text pairs up to "end" to m_strings, then builds the type #6 resources from the
// whole map, sixteen strings to a block. A later table can add to a block an earlier one began.
// Such a block, found in m_resourceIndex, gets new data instead of a second resource.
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
    // Id 100 goes to block 7 (100 >> 4 is 6), slot 4.
    for (const auto& [id, text] : m_strings)
        blocks[(id >> 4) + 1];
    for (auto& [number, data] : blocks)
    {
        for (int i = 0; i < 16; ++i)
        {
            auto it = m_strings.find((number - 1) * 16 + i);
            // A missing id still takes its slot, as a zero length, because strings are found by
            // position.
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
} // namespace krrc
