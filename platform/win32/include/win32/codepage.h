// Code page 1252 (the ANSI code page of the program's texts) and its conversion at the UTF-8/UTF-16
// boundary. Bytes that 1252 leaves undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D) map to the C1 controls of
// the same value, as Windows does, so every byte survives a round trip through UTF-8.
#pragma once

#include <string>
#include <string_view>
#include <win32/types.h>

namespace win32
{
// Unicode code point of one 1252 byte.
char32_t UnicodeFromAnsi(unsigned char c);
// 1252 byte of a code point, or 0 when it has none.
unsigned char AnsiFromUnicode(char32_t cp);

// Appends the UTF-8 form of one code point.
void AppendUtf8(std::string& out, char32_t cp);
std::string Utf8FromAnsi(std::string_view ansi);
// Characters without a 1252 form (and malformed UTF-8) become '?'.
std::string AnsiFromUtf8(std::string_view utf8);
std::u16string Utf16FromAnsi(std::string_view ansi);
std::string AnsiFromUtf16(std::u16string_view utf16);

// Names of the file system inside the program. A Linux name holds any byte but "/" and NUL; the program
// holds it in code page 1252, where each byte of a character that 1252 cannot carry (and of malformed
// UTF-8), each character a Windows name may not hold (\ " : * ? < > |, the controls and the escape
// byte itself) and "%" (a name is never expanded as "%NAME%") is written as kNameEscape and two
// hexadecimal digits ("plan \x7F" "E5\x7F" "B7..."). The form is a valid Windows name, survives the
// program's path handling (splitting at "\", expanding "%NAME%", quoting of command lines) and comes back
// byte for byte.
inline constexpr char kNameEscape = '\x7F';
// The inside form of native bytes (UTF-8 as a rule); a "/" stays a "/".
std::string InsideName(std::string_view native);
// The native bytes of an inside form: the escapes undone, everything else from 1252 into UTF-8. Of a text
// that holds names it is also what a person is shown (Qt, standard error, output files).
std::string NativeName(std::string_view inside);
// NativeName as UTF-16 (what a widget shows; bytes that are no UTF-8 show as U+FFFD).
std::u16string Utf16FromInside(std::string_view inside);
// The bytes that the character at position i of an inside form takes: 1, or the escapes of one whole
// UTF-8 character; a line or a field that is cut there keeps names whole.
size_t InsideCharLength(std::string_view inside, size_t i);

// Case mapping of 1252 letters, accented ones included.
unsigned char AnsiToUpper(unsigned char c);
unsigned char AnsiToLower(unsigned char c);
bool AnsiIsAlpha(unsigned char c);
// Case-insensitive comparison of 1252 texts (<0, 0, >0), by upper-case byte values.
int AnsiCompareNoCase(std::string_view a, std::string_view b);
} // namespace win32

BOOL IsCharAlphaA(CHAR c);
