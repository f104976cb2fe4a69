// The text libraries: loading one by language, and reading lines of its text lists ("MV-TEKST").
#pragma once

#include <win32/types.h>

// Opens a text library (file name "krvlbt?.dll" with the language letter) and makes it the current
// one: checks the release export against the version (within 0.00005) and the language export when
// the library has it. A library that is not installed falls back to the English one ("e" for the
// language letter). With report set, a failure is shown in a message box. The status: 0 opened,
// 1 not found, 2 no release export, 3 another release.
HINSTANCE KRLIB_OpenTaalDll(HINSTANCE program, LPCSTR fileName, LPCSTR relInfoExport, LPCSTR languageExport,
                            double version, int report, int* status);
void KRLIB_CloseTaalDll(HINSTANCE library);
// Whether the text library of that file name is installed and opens as KRLIB_OpenTaalDll opens it (its
// release export within 0.00005 of the version), without falling back to another language; nothing is
// kept open.
BOOL KRLIB_TaalDllAanwezig(LPCSTR fileName, LPCSTR relInfoExport, double version);
// The current text library's module, or null (lists then come from the program's own module).
HINSTANCE KRLIB_GetTxtLib();
void KRLIB_SetTxtLib(HINSTANCE module);
// The library's language number (0 Dutch, 5 English, 4 German); 9999 until one is set.
int KRLIB_GetTaal();
void KRLIB_SetTaal(int number, HINSTANCE resources);

// A text list's data (the text up to its zero byte), or null; the resource handle goes to *resource.
LPCSTR LoadResTekst(HINSTANCE module, LPCSTR listName, HRSRC* resource);
// Line n (from 0, empty lines skipped) of a list, cut to the buffer; null module: the current text
// library, else the program. The buffer is empty when the list or the line is missing or the line is
// refused (krlib::RefusesLine); the result is the buffer.
LPSTR GetResTekst(HINSTANCE module, LPCSTR listName, int line, LPSTR buffer, int size);
// The number of lines of the list last read by GetResTekst.
int GetResTekstAantal();
// All lines (at most maxLines, 0: all) as a table of texts, a refused line (krlib::RefusesLine) empty;
// the count goes to *count. Free with FreeResTeksten. Null when the list is missing.
char** GetResTeksten(HINSTANCE module, LPCSTR listName, int* count, int maxLines);
void FreeResTeksten(char** table, int count);

namespace krlib
{
// Whether a printf format that comes from a text list can be filled with the arguments that kinds
// describes, one letter an argument: 'd' an int (or a smaller integer, promoted), 'l' an integer of eight
// bytes (long, long long, size_t), 'f' a double, 's' a C string, 'p' another pointer. The format holds only
// "%%" and conversions that C defines and the program fills (<win32/textformat.h>): no repeated length
// modifier, "%n", "%L" floats, wide texts, positional arguments or unknown conversions, nor a lone "%".
// Each conversion must take the kind at its place ("%d", "%hd", "%c" and a "*" width or precision an int,
// "%ld", "%lld", "%zu", "%jd", "%td" an integer of eight bytes, "%p" any pointer);
// fewer conversions than arguments fit. So a damaged or foreign library cannot make the caller read past
// its arguments.
bool FormatFits(const char* format, const char* kinds);
// Whether a line of a text list (line from 0, empty lines skipped) holds what no format of the lists may
// (a conversion C does not define or the program does not fill, <win32/textformat.h>). The readers refuse
// such a line: they read it as an empty line, and the debugger output names the list, the line and why.
bool RefusesLine(LPCSTR listName, int line, const char* text);
} // namespace krlib
