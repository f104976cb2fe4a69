// Code page 1252 to and from UTF-8 and UTF-16; case and letters of the code page.
#include <win32/codepage.h>

#include <cstring>
#include <win32/errors.h>

namespace
{
// Code points of the bytes 0x80..0x9F; the five bytes 1252 leaves undefined keep their C1 value.
constexpr char16_t kHigh[32] = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
                                0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// Decodes one UTF-8 sequence at s[i]; advances i; returns U+FFFD for a malformed one.
char32_t DecodeUtf8(std::string_view s, size_t& i)
{
    unsigned char c = static_cast<unsigned char>(s[i++]);
    if (c < 0x80)
        return c;
    int extra;
    char32_t cp;
    if ((c & 0xE0) == 0xC0)
    {
        extra = 1;
        cp = c & 0x1F;
    }
    else if ((c & 0xF0) == 0xE0)
    {
        extra = 2;
        cp = c & 0x0F;
    }
    else if ((c & 0xF8) == 0xF0)
    {
        extra = 3;
        cp = c & 0x07;
    }
    else
        return 0xFFFD;
    for (int k = 0; k < extra; ++k)
    {
        if (i >= s.size() || (static_cast<unsigned char>(s[i]) & 0xC0) != 0x80)
            return 0xFFFD;
        cp = (cp << 6) | (static_cast<unsigned char>(s[i++]) & 0x3F);
    }
    static constexpr char32_t kMin[4] = {0, 0x80, 0x800, 0x10000};
    if (cp < kMin[extra] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
        return 0xFFFD;
    return cp;
}

} // namespace

namespace win32
{
void AppendUtf8(std::string& out, char32_t cp)
{
    if (cp < 0x80)
        out += static_cast<char>(cp);
    else if (cp < 0x800)
    {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
    else if (cp < 0x10000)
    {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
    else
    {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

char32_t UnicodeFromAnsi(unsigned char c)
{
    if (c >= 0x80 && c < 0xA0)
        return kHigh[c - 0x80];
    return c;
}

unsigned char AnsiFromUnicode(char32_t cp)
{
    if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF))
        return static_cast<unsigned char>(cp);
    for (int k = 0; k < 32; ++k)
        if (kHigh[k] == cp)
            return static_cast<unsigned char>(0x80 + k);
    return 0;
}

std::string Utf8FromAnsi(std::string_view ansi)
{
    std::string out;
    out.reserve(ansi.size());
    for (char c : ansi)
        AppendUtf8(out, UnicodeFromAnsi(static_cast<unsigned char>(c)));
    return out;
}

std::string AnsiFromUtf8(std::string_view utf8)
{
    std::string out;
    out.reserve(utf8.size());
    size_t i = 0;
    while (i < utf8.size())
    {
        char32_t cp = DecodeUtf8(utf8, i);
        unsigned char b = AnsiFromUnicode(cp);
        out += (b != 0 || cp == 0) ? static_cast<char>(b) : '?';
    }
    return out;
}

std::u16string Utf16FromAnsi(std::string_view ansi)
{
    std::u16string out;
    out.reserve(ansi.size());
    for (char c : ansi)
        out += static_cast<char16_t>(UnicodeFromAnsi(static_cast<unsigned char>(c)));
    return out;
}

std::string AnsiFromUtf16(std::u16string_view utf16)
{
    std::string out;
    out.reserve(utf16.size());
    for (size_t i = 0; i < utf16.size(); ++i)
    {
        char32_t cp = utf16[i];
        if (cp >= 0xD800 && cp <= 0xDBFF && i + 1 < utf16.size() && utf16[i + 1] >= 0xDC00 &&
            utf16[i + 1] <= 0xDFFF)
        {
            cp = 0x10000 + ((cp - 0xD800) << 10) + (utf16[i + 1] - 0xDC00);
            ++i;
        }
        unsigned char b = AnsiFromUnicode(cp);
        out += (b != 0 || cp == 0) ? static_cast<char>(b) : '?';
    }
    return out;
}

namespace
{
// Characters that a Windows name may not hold, the escape byte itself, and "%", so that no expansion of
// "%NAME%" reaches a name of the file system: escaped in an inside name.
bool Reserved(unsigned char b)
{
    return b < 0x20 || b == static_cast<unsigned char>(win32::kNameEscape) || b == '\\' || b == '"' ||
           b == ':' || b == '*' || b == '?' || b == '<' || b == '>' || b == '|' || b == '%';
}

int HexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}

// The byte escaped at position i, or -1 when no escape stands there.
int EscapedByte(std::string_view s, size_t i)
{
    if (i + 2 >= s.size() || s[i] != win32::kNameEscape)
        return -1;
    const int high = HexValue(s[i + 1]), low = HexValue(s[i + 2]);
    return high < 0 || low < 0 ? -1 : high * 16 + low;
}

void AppendEscaped(std::string& out, unsigned char b)
{
    static const char kDigits[] = "0123456789ABCDEF";
    out += win32::kNameEscape;
    out += kDigits[b >> 4];
    out += kDigits[b & 15];
}

// The number of continuation bytes a UTF-8 lead byte announces; -1 for a byte that leads nothing.
int Continuations(unsigned char b)
{
    if (b >= 0xC2 && b <= 0xDF)
        return 1;
    if (b >= 0xE0 && b <= 0xEF)
        return 2;
    if (b >= 0xF0 && b <= 0xF4)
        return 3;
    return -1;
}
} // namespace

std::string InsideName(std::string_view native)
{
    std::string out;
    out.reserve(native.size());
    size_t i = 0;
    while (i < native.size())
    {
        const size_t start = i;
        const char32_t cp = DecodeUtf8(native, i);
        // Malformed UTF-8 decodes as U+FFFD, which has no 1252 form either: its bytes are escaped.
        const unsigned char b = AnsiFromUnicode(cp);
        if (b != 0 && !Reserved(b))
            out += static_cast<char>(b);
        else
            for (size_t k = start; k < i; ++k)
                AppendEscaped(out, static_cast<unsigned char>(native[k]));
    }
    return out;
}

std::string NativeName(std::string_view inside)
{
    std::string out;
    out.reserve(inside.size());
    for (size_t i = 0; i < inside.size();)
    {
        if (const int b = EscapedByte(inside, i); b >= 0)
        {
            out += static_cast<char>(b);
            i += 3;
            continue;
        }
        AppendUtf8(out, UnicodeFromAnsi(static_cast<unsigned char>(inside[i])));
        ++i;
    }
    return out;
}

std::u16string Utf16FromInside(std::string_view inside)
{
    const std::string utf8 = NativeName(inside);
    std::u16string out;
    out.reserve(utf8.size());
    for (size_t i = 0; i < utf8.size();)
    {
        const char32_t cp = DecodeUtf8(utf8, i);
        if (cp >= 0x10000)
        {
            out += static_cast<char16_t>(0xD800 + ((cp - 0x10000) >> 10));
            out += static_cast<char16_t>(0xDC00 + ((cp - 0x10000) & 0x3FF));
        }
        else
            out += static_cast<char16_t>(cp);
    }
    return out;
}

size_t InsideCharLength(std::string_view inside, size_t i)
{
    const int lead = EscapedByte(inside, i);
    if (lead < 0)
        return i < inside.size() ? 1 : 0;
    const int more = Continuations(static_cast<unsigned char>(lead));
    size_t length = 3;
    for (int k = 0; k < more; ++k)
    {
        const int next = EscapedByte(inside, i + length);
        if (next < 0x80 || next > 0xBF)
            return 3;
        length += 3;
    }
    return length;
}

unsigned char AnsiToUpper(unsigned char c)
{
    if (c >= 'a' && c <= 'z')
        return static_cast<unsigned char>(c - 32);
    if (c >= 0xE0 && c <= 0xFE && c != 0xF7)
        return static_cast<unsigned char>(c - 32);
    switch (c)
    {
    case 0x9A:
        return 0x8A;
    case 0x9C:
        return 0x8C;
    case 0x9E:
        return 0x8E;
    case 0xFF:
        return 0x9F;
    default:
        return c;
    }
}

unsigned char AnsiToLower(unsigned char c)
{
    if (c >= 'A' && c <= 'Z')
        return static_cast<unsigned char>(c + 32);
    if (c >= 0xC0 && c <= 0xDE && c != 0xD7)
        return static_cast<unsigned char>(c + 32);
    switch (c)
    {
    case 0x8A:
        return 0x9A;
    case 0x8C:
        return 0x9C;
    case 0x8E:
        return 0x9E;
    case 0x9F:
        return 0xFF;
    default:
        return c;
    }
}

bool AnsiIsAlpha(unsigned char c)
{
    return AnsiToUpper(c) != AnsiToLower(c) || c == 0xDF || c == 0xAA || c == 0xBA || c == 0x83 || c == 0xB5;
}

int AnsiCompareNoCase(std::string_view a, std::string_view b)
{
    size_t n = a.size() < b.size() ? a.size() : b.size();
    for (size_t i = 0; i < n; ++i)
    {
        int ca = AnsiToUpper(static_cast<unsigned char>(a[i]));
        int cb = AnsiToUpper(static_cast<unsigned char>(b[i]));
        if (ca != cb)
            return ca - cb;
    }
    return a.size() < b.size() ? -1 : (a.size() > b.size() ? 1 : 0);
}
} // namespace win32

BOOL IsCharAlphaA(CHAR c)
{
    return win32::AnsiIsAlpha(static_cast<unsigned char>(c));
}
