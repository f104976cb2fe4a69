// What the compiler's sources share: the byte writers, the numbers and names of the script, the lines
// of the text-list files and the script's tokens.
#pragma once

#include "krrc.h"

#include <cstdint>
#include <string>
#include <vector>

namespace krrc
{
// Little-endian words of a resource's bytes; PutStr writes the length (16 bits), then the bytes.
void PutU16(std::string& b, unsigned v);
void PutU32(std::string& b, std::uint32_t v);
void PutStr(std::string& b, const std::string& s);

std::string Upper(std::string s);
bool IsNumber(const std::string& s);
// A resource named by a word (a dialog "ABORTDLGBOX") rather than a number.
bool IsName(const std::string& s);
// "#<id>".
std::string IdName(unsigned long id);
// A whole number in the base (0: "0x" for hex, as strtoul reads it) that is no larger than highest.
bool ToNumber(const std::string& s, unsigned long highest, unsigned long& value, int base = 10);
// A resource's number (1..65535) as "#<n>", or its name in upper case; empty for a number out of range.
std::string ResourceName(const std::string& token);

// A line of a text-list file in 1252, its marks turned into a carriage return and a blank; false (and
// the offending character in bad) for a character 1252 cannot hold, a line break or a null.
bool ListLineTo1252(const std::string& utf8, std::string& out, std::string& bad);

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
} // namespace krrc
