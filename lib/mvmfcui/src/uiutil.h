// Helpers shared by the window classes of the class library.
#pragma once

#include <mfc/afx.h>
#include <mvmfc/MvRct.h>

#include <cmath>
#include <cstdlib>

namespace mvmfc
{
// Line n of a text list read through the keyed text table with default options; empty when the list or
// the line is missing.
inline CString RctLine(const char* list, int line)
{
    try
    {
        CMvRct texts(list);
        return texts.GetText(line);
    }
    catch (CException* e)
    {
        e->Delete();
        return CString();
    }
}

// Nothing but blanks and tabs up to the end.
inline bool OnlyBlanks(const char* p)
{
    while (*p == ' ' || *p == '\t')
        ++p;
    return *p == '\0';
}

// A finite number with nothing but blanks around it (not "inf", "nan" or an overflowing exponent).
inline bool ReadDouble(const CString& text, double& value)
{
    const char* p = text.GetString();
    char* end = nullptr;
    const double v = std::strtod(p, &end);
    if (end == p || !OnlyBlanks(end) || !std::isfinite(v))
        return false;
    value = v;
    return true;
}
} // namespace mvmfc
