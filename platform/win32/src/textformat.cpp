// The printf formats of the text lists: which directives C defines and the program fills.
#include <win32/textformat.h>

#include <cstddef>
#include <cstdint>
#include <cstring>

namespace win32::textformat
{
namespace
{
bool OneOf(char c, const char* set)
{
    return c != '\0' && std::strchr(set, c) != nullptr;
}

bool IsAsciiLetter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

constexpr const char* kIntegerConversions = "diouxX";
constexpr const char* kFloatConversions = "aAeEfFgG";

// The kind of an integer argument of the size the C library reads for a length modifier: 'd' for an int (or
// one promoted to it), 'l' for one of eight bytes.
template <class T>
constexpr char IntegerOf()
{
    static_assert(sizeof(T) == sizeof(int) || sizeof(T) == sizeof(long long));
    return sizeof(T) == sizeof(int) ? 'd' : 'l';
}

// The argument a conversion takes with its length modifier, 0 when C defines no such pair or the program
// has no argument of that kind (wide texts, long doubles, "%n").
char ValueKind(std::string_view modifier, char conversion)
{
    const bool integer = OneOf(conversion, kIntegerConversions);
    const bool floating = OneOf(conversion, kFloatConversions);
    if (modifier.empty())
        return integer || conversion == 'c' ? 'd'
               : floating                   ? 'f'
               : conversion == 's'          ? 's'
               : conversion == 'p'          ? 'p'
                                            : 0;
    if (modifier == "l")
        return integer ? IntegerOf<long>() : floating ? 'f' : 0;
    if (!integer || modifier == "L")
        return 0;
    // "hh" and "h" read an int, as the caller passes a char or short; the others their own type's size.
    return modifier == "ll"  ? IntegerOf<long long>()
           : modifier == "j" ? IntegerOf<std::intmax_t>()
           : modifier == "z" ? IntegerOf<std::size_t>()
           : modifier == "t" ? IntegerOf<std::ptrdiff_t>()
                             : 'd';
}

// Whether text begins with a field picture of a report line: "%", an optional "." (for D, E, F and G only),
// then a picture letter.
bool IsPicture(std::string_view text)
{
    if (text.size() > 2 && text[1] == '.')
        return OneOf(text[2], "DEFG");
    return text.size() > 1 && OneOf(text[1], "ABCDEFGISa");
}

// ForeignDirective for one format: the whole of a plain line, or one variant of a "{norm}" line.
std::size_t ForeignInFormat(std::string_view text, bool report)
{
    std::size_t loose = std::string_view::npos;
    bool converts = false;
    for (std::size_t i = 0; i < text.size(); ++i)
    {
        if (text[i] != '%')
            continue;
        if (report && IsPicture(text.substr(i)))
        {
            converts = true;
            continue;
        }
        const Directive d = ReadDirective(text.substr(i));
        if (d.shaped && !d.fills)
            return i;
        if (!d.shaped && loose == std::string_view::npos)
            loose = i;
        converts = converts || d.takes[0] != '\0';
        i += d.length - 1;
    }
    return converts ? loose : std::string_view::npos;
}

// The offset of what ForeignDirective names, or npos.
std::size_t ForeignAt(std::string_view line)
{
    const std::size_t norm = line.find("{norm}");
    const bool report = !line.empty() && line[0] == '~';
    if (norm == std::string_view::npos)
        return ForeignInFormat(line, report);
    if (std::size_t at = ForeignInFormat(line.substr(0, norm), report); at != std::string_view::npos)
        return at;
    // One format per variant: "|TAG:" opens one, the next "|" ends it.
    for (std::size_t bar = line.find('|', norm); bar != std::string_view::npos;)
    {
        const std::size_t colon = line.find(':', bar);
        const std::size_t next = line.find('|', bar + 1);
        if (colon == std::string_view::npos || (next != std::string_view::npos && next < colon))
        {
            bar = next;
            continue;
        }
        const std::string_view variant = line.substr(
            colon + 1, next == std::string_view::npos ? std::string_view::npos : next - colon - 1);
        const bool layout = !variant.empty() && (variant[0] == '~' || variant[0] == '&');
        if (std::size_t at = ForeignInFormat(variant, layout); at != std::string_view::npos)
            return colon + 1 + at;
        bar = next;
    }
    return std::string_view::npos;
}
} // namespace

Directive ReadDirective(std::string_view text)
{
    auto at = [text](std::size_t i) { return i < text.size() ? text[i] : '\0'; };
    Directive d;
    if (at(1) == '%')
    {
        d.length = 2;
        d.shaped = d.fills = true;
        d.conversion = '%';
        return d;
    }
    std::size_t i = 1;
    bool defined = true; // nothing outside C, nothing too wide
    std::size_t taken = 0;
    std::string_view flags;
    auto readFlags = [&]
    {
        const std::size_t start = i;
        while (OneOf(at(i), "-+ #0'"))
            ++i;
        flags = text.substr(start, i - start);
    };
    auto readField = [&]
    {
        if (at(i) == '*')
        {
            d.takes[taken++] = 'd';
            ++i;
            return;
        }
        long n = 0;
        for (; at(i) >= '0' && at(i) <= '9'; ++i)
            n = n > kLargestField ? n : n * 10 + (at(i) - '0');
        defined = defined && n <= kLargestField;
    };
    readFlags();
    readField();
    if (at(i) == '$') // a positional argument
    {
        defined = false;
        ++i;
        readFlags();
        readField();
    }
    const bool precision = at(i) == '.';
    if (precision)
    {
        ++i;
        if (taken < 2)
            readField();
    }
    if (!IsAsciiLetter(at(i)))
    {
        d = {};
        return d;
    }
    d.shaped = true;
    std::size_t modifier = 0;
    if ((at(i) == 'h' && at(i + 1) == 'h') || (at(i) == 'l' && at(i + 1) == 'l'))
        modifier = 2;
    else if (OneOf(at(i), "hljztL"))
        modifier = 1;
    const std::string_view modifiers = text.substr(i, modifier);
    i += modifier;
    const char c = at(i);
    if (!OneOf(c, "diouxXaAeEfFgGcspn"))
    {
        // A second modifier or a letter C does not define: the directive runs to the letter after them.
        while (OneOf(at(i), "hlLjztqIw"))
            ++i;
        d.length = IsAsciiLetter(at(i)) ? i + 1 : i;
        d.takes[0] = '\0';
        return d;
    }
    d.conversion = c;
    d.length = i + 1;
    const char kind = ValueKind(modifiers, c);
    const bool floating = OneOf(c, kFloatConversions);
    // C leaves "#" undefined but for o, x, X and the floating conversions, "0" but for the numbers, and a
    // precision for c and p; "'" is no flag of C.
    defined = defined && kind != 0 && flags.find('\'') == std::string_view::npos &&
              (flags.find('#') == std::string_view::npos || floating || OneOf(c, "oxX")) &&
              (flags.find('0') == std::string_view::npos || floating || OneOf(c, kIntegerConversions)) &&
              !(precision && (c == 'c' || c == 'p'));
    if (!defined)
    {
        d.takes[0] = '\0';
        return d;
    }
    d.fills = true;
    d.takes[taken] = kind;
    return d;
}

bool FormatFits(std::string_view format, std::string_view kinds)
{
    std::size_t next = 0;
    for (std::size_t i = 0; i < format.size(); ++i)
    {
        if (format[i] != '%')
            continue;
        const Directive d = ReadDirective(format.substr(i));
        if (!d.fills)
            return false;
        for (const char* take = d.takes; *take != '\0'; ++take)
        {
            if (next >= kinds.size())
                return false;
            const char kind = kinds[next++];
            if (kind != *take && !(*take == 'p' && kind == 's'))
                return false;
        }
        i += d.length - 1;
    }
    return true;
}

std::string ForeignDirective(std::string_view line)
{
    const std::size_t at = ForeignAt(line);
    if (at == std::string_view::npos)
        return "";
    const Directive d = ReadDirective(line.substr(at));
    if (!d.shaped)
        return "a '%' that begins no conversion in a line with conversions (write it as %%)";
    return "'" + std::string(line.substr(at, d.length)) +
           "' is no printf conversion of C that the program fills";
}
} // namespace win32::textformat
