// Menus, accelerator tables and toolbars.
#include "script.h"

#include <algorithm>
#include <cstring>
#include <win32/winuser.h>

namespace krrc
{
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
} // namespace krrc
