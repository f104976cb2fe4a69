// Code page 1252: the strict conversion of UTF-8, the lines of the text-list files, and the printf
// signatures by which two languages' lists are compared.
#include "script.h"

#include <cstring>
#include <win32/textformat.h>

namespace krrc
{
namespace
{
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
        char letter = 0;
        if (size_t n = layout ? PictureLength(text, i, letter) : 0; n > 0)
        {
            sig.push_back(PictureClass(letter));
            i += n - 1;
            continue;
        }
        // Each argument of a conversion: "*" widths as integers, a character as 'c'.
        const win32::textformat::Directive d =
            win32::textformat::ReadDirective(std::string_view(text).substr(i));
        for (const char* take = d.takes; *take != '\0'; ++take)
            sig.push_back(take[1] == '\0' && d.conversion == 'c' ? 'c' : *take);
        i += d.length - 1;
    }
    return sig;
}
} // namespace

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
} // namespace krrc
