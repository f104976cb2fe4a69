// Bitmaps drawn in the script: their colours and rows of pixels.
#include "script.h"

#include <algorithm>
#include <cstring>
#include <win32/winuser.h>

namespace krrc
{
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
} // namespace krrc
