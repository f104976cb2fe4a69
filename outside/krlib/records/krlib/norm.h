// The general library's norm record of one rule domain (1 loads, 2 concrete, 5 timber). The rule
// libraries set its active norm code when they start for a document; the self-test keeps its flag here.
#pragma once

#include <win32/types.h>

struct NormFnRecord
{
    SHORT sNorm = 0; // active norm code: 1 NEN, 2 EC-NL, 3 EC-B, 4 EC-CEN
    SHORT sDomein = 2;
    INT bTestModus = 0;
};
