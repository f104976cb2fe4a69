// The printf formats of the text lists ("MV-TEKST"): one rule for the resource compiler (tools/krrc), the
// readers of the lists and the guard before every format of a list is filled (krlib::FormatFits).
//
// A format holds "%%" and the conversions C defines: flags (- + blank # 0), a width and a precision (digits
// or "*") where C defines them for the conversion, at most one length modifier that goes with it (hh h l ll
// j z t L), and the conversion letter. The program fills those its arguments can take: integers
// (d i o u x X c, and a "*" width or precision), doubles (a A e E f F g G, also with l), C strings (s) and
// pointers (p); an integer's length modifier says its size, which must be that of the argument as the caller
// passes it ("%d", "%hd" an int, "%ld", "%lld", "%zd", "%jd", "%td" eight bytes). Never "%n", wide texts
// ("%ls", "%lc"), long doubles ("%Lf"), positional arguments ("%1$s"), the "'" flag nor a width or precision
// above kLargestField: a damaged or foreign library cannot make a caller read past its arguments, write
// through one, or ask for gigabytes.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace win32::textformat
{
// The widest field a line can need.
inline constexpr int kLargestField = 1000;

// What a "%" of a text begins.
struct Directive
{
    std::size_t length = 1; // its characters, the "%" included
    // "%%" or the shape of a conversion: flags, width and precision, then a letter. A "%" of another shape
    // ("100%", "%1 exists") begins none: a text that is no format may hold it, a format may not.
    bool shaped = false;
    // "%%" or a conversion the program fills (above); false for any other shape.
    bool fills = false;
    // The arguments it takes in their order: 'd' an int (also a "*" width or precision), 'l' an integer of
    // eight bytes (a long, long long, size_t ...), 'f' a double, 's' a C string, 'p' a pointer (a C string or
    // another); none for "%%".
    char takes[4] = {};
    char conversion = 0; // the conversion letter, '%' for "%%"
};

// The directive at text[0], a "%".
Directive ReadDirective(std::string_view text);

// Whether format can be filled with the arguments that kinds describes, one letter each as the directive
// takes them ('d' an int or smaller integer, 'l' an integer of eight bytes). Every "%" must begin a
// directive that fills, each argument it takes must be the kind at its place ('p' takes 's' too; an integer
// of another size never fits, for the C library reads as many bytes as the modifier says); fewer
// conversions than arguments fit.
bool FormatFits(std::string_view format, std::string_view kinds);

// What a line of a text list holds that no format may, in words naming it, or "" when it holds nothing of
// the kind: the shape of a conversion that does not fill, or, in a line that holds a conversion, a "%" that
// begins none. The field pictures of report lines (lines that begin with "~"; the variants of a "{norm}"
// line that begin with "~" or "&") are conversions.
std::string ForeignDirective(std::string_view line);
} // namespace win32::textformat
