// A dialog item's variable read and written as a whole number (short or int).
#pragma once

#include <krfrmlib/dlgitems.h>

inline bool IsWhole(const structDlgItemDef* def)
{
    return def->iValueType == DLGVAL_SHORT || def->iValueType == DLGVAL_INT;
}

inline int WholeValue(const structDlgItemDef* def)
{
    if (!def->pVar)
        return 0;
    return def->iValueType == DLGVAL_SHORT ? *static_cast<const short*>(def->pVar)
                                           : *static_cast<const int*>(def->pVar);
}

inline void SetWholeValue(structDlgItemDef* def, int value)
{
    if (!def->pVar)
        return;
    if (def->iValueType == DLGVAL_SHORT)
        *static_cast<short*>(def->pVar) = static_cast<short>(value);
    else if (def->iValueType == DLGVAL_INT)
        *static_cast<int*>(def->pVar) = value;
}
