// The version block.
#include "script.h"

#include <algorithm>
#include <cstring>
#include <win32/winuser.h>

namespace krrc
{
// Gathers the statements up to "end" and packs them into one resource, type #16, name #1. Nothing
// is written until the loop is done, so different kinds of statement may come in any order. The
// data passed to AddResource is flat, not the nested VS_VERSIONINFO tree: thirteen fixed words,
// the counted translations, the table name and the counted values.
void Compiler::Version(Tokens& t)
{
    Tokens::Line head = t.Current();
    ++t.at;
    // Slots follow VS_FIXEDFILEINFO; those not set below stay zero, among them the subtype and the
    // date.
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
        // The higher part goes in the high half: 1 2 3 4 gives 0x00010002 and 0x00030004.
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
            // Base 0 accepts both decimal and 0x forms.
            if (ToNumber(l.words[1], 0xFFFFFFFF, flags, 0))
                fixed[7] = static_cast<std::uint32_t>(flags);
            else
                Error(t.file, l.number, "file flags " + l.words[1] + " are no 32-bit number");
        }
        else if (w == "translation" && l.words.size() == 3)
        {
            unsigned long language = 0, codePage = 0;
            // The language is the low half: 0x409 with 1252 gives 0x04E40409.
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
    // No statement reaches these three slots; the loop fills only 2 to 5 and 7.
    fixed[6] = 0x3F;       // file flags mask
    fixed[8] = 0x00040004; // VOS_NT_WINDOWS32
    fixed[9] = 2;          // VFT_DLL
    std::string data;
    for (std::uint32_t v : fixed)
        PutU32(data, v);
    PutU16(data, static_cast<unsigned>(translations.size()));
    // A zero word after the count makes a four-byte header.
    PutU16(data, 0);
    for (std::uint32_t v : translations)
        PutU32(data, v);
    data += table;
    data.push_back('\0');
    PutU16(data, static_cast<unsigned>(values.size()));
    PutU16(data, 0);
    // Pairs keep the script's order, repeated names included. Each string ends in a null with no
    // padding, so only the count tells where the list stops.
    for (auto& [k, v] : values)
    {
        data += k;
        data.push_back('\0');
        data += v;
        data.push_back('\0');
    }
    AddResource(t.file, head.number, "#16", "#1", data);
}
} // namespace krrc
