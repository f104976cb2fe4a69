// Helpers shared by the window classes of the class library.
#pragma once

#include <mfc/afx.h>
#include <mvmfc/MvRct.h>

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
} // namespace mvmfc
