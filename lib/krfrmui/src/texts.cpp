// The texts of the toolkit and the table wrapper.
#include "texts.h"

#include <krlib/texts.h>

#include <string>

namespace krfrmui
{
namespace
{
const char* const kEditClass[] = {"Input error", "%s: input allowed from %s to %s."};

const char* const kTabel[] = {
    "Error",
    "Cannot create table",
    "Try closing other tables first",
    "Input error",
    "Input from %s to %s.",
    "&Insert before line:%ld",
    "&Delete line:%d",
    "&Delete selected lines",
    "",
    "&Help",
    "&Interrupt",
    "",
    "",
    "",
    "Character:%c not permitted in this input field",
    "Colomn:%s value:%s is not allowed, continue?",
    "Copy row",
    "Copy All rows",
    "Paste rows",
    "Insert not allowed",
    "Delete not allowed",
    "Calc",
    "Copy",
    "Paste",
    "",
    "Delete double combinations",
    "Error pasting: There are to many columns.",
    "Internal error pasting",
    "Convert all combinations to 'custom'",
};

char** g_editClass = nullptr;
int g_editClassCount = 0;
char** g_tabel = nullptr;
int g_tabelCount = 0;
bool g_tabelTried = false;
} // namespace

const char* EditClassText(int line)
{
    if (g_editClass && line >= 0 && line < g_editClassCount && g_editClass[line])
        return g_editClass[line];
    return line >= 0 && line < static_cast<int>(std::size(kEditClass)) ? kEditClass[line] : "";
}

bool LoadEditClassList(HINSTANCE module, int& count)
{
    if (g_editClass)
        return false;
    g_editClass = GetResTeksten(module, "EDITCLAS", &g_editClassCount, 5);
    count = g_editClass ? g_editClassCount : 0;
    return g_editClass != nullptr;
}

void FreeEditClassList()
{
    if (g_editClass)
        FreeResTeksten(g_editClass, g_editClassCount);
    g_editClass = nullptr;
    g_editClassCount = 0;
}

const char* TabelText(int line)
{
    if (!g_tabelTried)
    {
        g_tabelTried = true;
        g_tabel = GetResTeksten(KRLIB_GetTxtLib(), "MV_TABEL", &g_tabelCount, 40);
    }
    if (g_tabel && line >= 0 && line < g_tabelCount && g_tabel[line] && *g_tabel[line])
        return g_tabel[line];
    return line >= 0 && line < static_cast<int>(std::size(kTabel)) ? kTabel[line] : "";
}

CString FormatText(const char* format, const char* a1, const char* a2, const char* a3)
{
    const char* args[] = {a1, a2, a3};
    std::string text;
    size_t next = 0;
    for (const char* p = format ? format : ""; *p; ++p)
    {
        if (*p != '%')
        {
            text += *p;
            continue;
        }
        if (p[1] == '%')
        {
            text += '%';
            ++p;
            continue;
        }
        const char* conversion = p + 1;
        if (*conversion == 'l')
            ++conversion;
        if ((*conversion != 's' && *conversion != 'c' && *conversion != 'd') || next >= std::size(args) ||
            !args[next])
            return CString(format);
        text += args[next++];
        p = conversion;
    }
    return CString(text.c_str());
}
} // namespace krfrmui
