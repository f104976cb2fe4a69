// The small mappings through which the calculation and the project pages describe a reinforced-concrete
// section to the rules: list indexes to type codes, and the search for a number of bars or legs.
#pragma once

#include <win32/types.h>

extern "C"
{
    // Reinforcement-combination type of a list index: 0..4 give 2..6, anything else 0.
    INT KRFRMLIB_WapCombTypeUitIndex(INT iIndex);
    // The index itself for 0..3, else -1.
    INT KRFRMLIB_CheckWapTypeIndex(INT iIndex);
    // Bar-arrangement code of a list index: 0, 1, 2, 3, 5, 4 for 0..5 (4 and 5 exchanged), else -1.
    INT KRFRMLIB_StaafTypeUitIndex(INT iIndex);
    // Raises *pnAantal in steps of iStap until the spacing over the width, (width - 2 cover - diameter) /
    // (n - 1) (the width itself for one bar), is at most dMaxAfstand; the last spacing goes to *pdAfstand.
    // The search starts from the count the caller holds. A step below 1 or a largest spacing that is no
    // positive finite number leaves the count as it is and gives the spacing of that count.
    void KRFRMLIB_BepaalAantalStaven(double dBreedte, double dDekking, double dDiameter, double dMaxAfstand,
                                     INT iStap, INT* pnAantal, double* pdAfstand);
}
