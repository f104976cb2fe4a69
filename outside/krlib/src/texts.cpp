// Text libraries by language, and lines of their text lists.
#include "internal.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <krlib/krlib.h>
#include <string>
#include <vector>
#include <win32/debug.h>
#include <win32/errors.h>
#include <win32/resources.h>
#include <win32/textformat.h>

namespace
{
// Opens text libraries, checks their release and reads single lines or whole lists from their
// "MV-TEKST" resources. A successful open makes its library the current one, which the list
// readers use when they get a null module. Both readers load the list, split it into lines and
// blank a line that RefusesLine rejects. The current handle, the language number and the last line
// count are shared by the whole process.
HINSTANCE g_txtLib = nullptr;
int g_taal = 9999;
int g_lastCount = 0;

// Empty lines are dropped and get no index: "a\n\nb" gives two lines, with "b" at index 1. A final
// newline adds no line.
std::vector<std::string> Lines(const char* text)
{
    std::vector<std::string> lines;
    size_t start = 0;
    std::string all(text);
    while (start < all.size())
    {
        size_t end = all.find('\n', start);
        if (end == std::string::npos)
            end = all.size();
        if (end > start)
            lines.push_back(all.substr(start, end - start));
        start = end + 1;
    }
    return lines;
}

HINSTANCE ModuleOrCurrent(HINSTANCE module)
{
    return module != nullptr ? module : KRLIB_GetTxtLib();
}

using RelInfo = float* (*)(float*);

// Opens one file; 0 when opened, else the status of the failure.
int TryOpen(const std::string& file, LPCSTR relInfoExport, LPCSTR languageExport, double version,
            HINSTANCE& module)
{
    module = LoadLibraryA(file.c_str());
    if (module == nullptr)
        return 1;
    // Without the release export the file counts as foreign, so it is unloaded again and gives
    // status 2.
    FARPROC proc = relInfoExport ? GetProcAddress(module, relInfoExport) : nullptr;
    if (proc == nullptr)
    {
        FreeLibrary(module);
        module = nullptr;
        return 2;
    }
    RelInfo relInfo;
    std::memcpy(&relInfo, &proc, sizeof relInfo);
    float release = 0;
    relInfo(&release);
    // The release comes back as a float, so an exact comparison with the double would fail: 5.1 is
    // held as about 5.0999999. The tolerance accepts that, yet still refuses a difference of
    // 0.0001.
    if (std::fabs(release - version) > 0.00005)
    {
        FreeLibrary(module);
        // The handle is cleared along with the release, so a caller never receives a module that
        // is already unloaded.
        module = nullptr;
        return 3;
    }
    // The language export is optional: the libraries of this program carry none.
    (void)languageExport;
    return 0;
}
} // namespace

// On success the library becomes the current one; an earlier current library is not freed here, so
// its handle stays with whoever opened it. On failure the current library is left as it was.
HINSTANCE KRLIB_OpenTaalDll(HINSTANCE, LPCSTR fileName, LPCSTR relInfoExport, LPCSTR languageExport,
                            double version, int report, int* status)
{
    std::string file(fileName ? fileName : "");
    HINSTANCE module = nullptr;
    int result = file.empty() ? 1 : TryOpen(file, relInfoExport, languageExport, version, module);
    // A language whose library is not installed falls back to the English one.
    size_t dot = file.rfind('.');
    // Only status 1 leads to a second try, with the last letter before the extension replaced:
    // "textd.dll" becomes "texte.dll". A name that already ends in e would give the same file
    // again.
    if (result == 1 && dot != std::string::npos && dot > 0 && file[dot - 1] != 'e' && file[dot - 1] != 'E')
    {
        std::string english = file;
        english[dot - 1] = 'e';
        result = TryOpen(english, relInfoExport, languageExport, version, module);
        if (result == 0)
            KRFRMLIB_DebugPrint("Text library '%s' is not installed; '%s' is used\n", file.c_str(),
                                english.c_str());
    }
    if (status != nullptr)
        *status = result;
    if (result != 0)
    {
        if (report)
        {
            std::string text =
                result == 1   ? "The text library '" + file + "' cannot be found."
                : result == 2 ? "'" + file + "' is not a text library of this program."
                              : "The text library '" + file + "' belongs to another version of the program.";
            MvMessageBoxRegular(nullptr, (text + "\nPlease reinstall the program.").c_str(),
                                KRLIB_GetProductName(), MB_ICONEXCLAMATION);
        }
        return nullptr;
    }
    g_txtLib = module;
    return module;
}

// Probes exactly the named file, without the English fallback, and unloads it again; the current
// library does not change.
BOOL KRLIB_TaalDllAanwezig(LPCSTR fileName, LPCSTR relInfoExport, double version)
{
    HINSTANCE module = nullptr;
    if (fileName == nullptr || *fileName == 0 ||
        TryOpen(fileName, relInfoExport, nullptr, version, module) != 0)
        return FALSE;
    FreeLibrary(module);
    return TRUE;
}

void KRLIB_CloseTaalDll(HINSTANCE library)
{
    if (library == nullptr)
        return;
    // Forgetting the handle before the unload keeps later reads with a null module from using a
    // library that is gone.
    if (library == g_txtLib)
        g_txtLib = nullptr;
    FreeLibrary(library);
}

HINSTANCE KRLIB_GetTxtLib()
{
    return g_txtLib;
}

void KRLIB_SetTxtLib(HINSTANCE module)
{
    g_txtLib = module;
}

int KRLIB_GetTaal()
{
    return g_taal;
}

void KRLIB_SetTaal(int number, HINSTANCE resources)
{
    g_taal = number;
    // A null handle changes the language number alone and keeps the current library.
    if (resources != nullptr)
        g_txtLib = resources;
}

// The result points into the module's own resource data: it is not to be freed and holds only
// while the module stays loaded.
LPCSTR LoadResTekst(HINSTANCE module, LPCSTR listName, HRSRC* resource)
{
    if (resource != nullptr)
        *resource = nullptr;
    if (listName == nullptr)
        return nullptr;
    HRSRC res = FindResourceA(module, listName, "MV-TEKST");
    if (res == nullptr)
        return nullptr;
    DWORD size = SizeofResource(module, res);
    const char* data = static_cast<const char*>(LockResource(LoadResource(module, res)));
    // Every list ends with its zero byte; a list that does not is no list.
    if (data == nullptr || size == 0 || std::memchr(data, 0, size) == nullptr)
        return nullptr;
    if (resource != nullptr)
        *resource = res;
    return data;
}

LPSTR GetResTekst(HINSTANCE module, LPCSTR listName, int line, LPSTR buffer, int size)
{
    if (buffer == nullptr || size <= 0)
        return buffer;
    buffer[0] = '\0';
    // Reset first, so a list that cannot be loaded reports 0 lines through GetResTekstAantal.
    g_lastCount = 0;
    const char* text = LoadResTekst(ModuleOrCurrent(module), listName, nullptr);
    if (text == nullptr)
        return buffer;
    std::vector<std::string> lines = Lines(text);
    g_lastCount = static_cast<int>(lines.size());
    // The index counts from 0. An index out of range or a refused line leaves the buffer empty,
    // but the count still covers the full list.
    if (line >= 0 && line < g_lastCount &&
        !krlib::RefusesLine(listName, line, lines[static_cast<size_t>(line)].c_str()))
    {
        const std::string& l = lines[static_cast<size_t>(line)];
        // One byte is kept for the closing zero: a size of 4 turns "Beam" into "Bea".
        size_t n = std::min(l.size(), static_cast<size_t>(size) - 1);
        std::memcpy(buffer, l.data(), n);
        buffer[n] = '\0';
    }
    return buffer;
}

int GetResTekstAantal()
{
    return g_lastCount;
}

// The caller owns the table and returns it to FreeResTeksten. A maxLines of 0 or less sets no
// limit.
char** GetResTeksten(HINSTANCE module, LPCSTR listName, int* count, int maxLines)
{
    if (count != nullptr)
        *count = 0;
    const char* text = LoadResTekst(ModuleOrCurrent(module), listName, nullptr);
    if (text == nullptr)
        return nullptr;
    std::vector<std::string> lines = Lines(text);
    if (maxLines > 0 && lines.size() > static_cast<size_t>(maxLines))
        lines.resize(static_cast<size_t>(maxLines));
    auto** table = new char*[lines.size() + 1];
    for (size_t i = 0; i < lines.size(); ++i)
    {
        // A refused line becomes an empty string instead of being removed, so the lines after it
        // keep their index.
        if (krlib::RefusesLine(listName, static_cast<int>(i), lines[i].c_str()))
            lines[i].clear();
        table[i] = new char[lines[i].size() + 1];
        std::memcpy(table[i], lines[i].c_str(), lines[i].size() + 1);
    }
    table[lines.size()] = nullptr;
    if (count != nullptr)
        *count = static_cast<int>(lines.size());
    return table;
}

void FreeResTeksten(char** table, int)
{
    if (table == nullptr)
        return;
    // The closing null pointer ends the walk, not the count argument, so entries must not be set
    // to null beforehand.
    for (char** line = table; *line != nullptr; ++line)
        delete[] * line;
    delete[] table;
}

bool krlib::FormatFits(const char* format, const char* kinds)
{
    return format != nullptr && win32::textformat::FormatFits(format, kinds != nullptr ? kinds : "");
}

bool krlib::RefusesLine(LPCSTR listName, int line, const char* text)
{
    const std::string why = win32::textformat::ForeignDirective(text != nullptr ? text : "");
    if (why.empty())
        return false;
    // A list name may be a number packed into the pointer, which must not be read as text; list 12
    // is logged as "#12".
    const std::string name = listName == nullptr ? std::string()
                             : IS_INTRESOURCE(listName)
                                 ? "#" + std::to_string(reinterpret_cast<ULONG_PTR>(listName))
                                 : std::string(listName);
    OutputDebugStringA(("Text list '" + name + "' line " + std::to_string(line) + ": " + why +
                        "; the line is read as empty\n")
                           .c_str());
    return true;
}
