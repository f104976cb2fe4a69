// The printing of the concrete rules' crack-width printout (the part "KRBET_UI" that the program carries;
// its identity, rules and the lines of the printout are the calculation's, <vlbcalc/KrbetUi.h>).
#pragma once

#include <krbet/cracking.h>
#include <krgrf/krgrf.h>

struct KRBET_UI_OPTIES
{
    INT iProgramma = 23;
    SHORT sNorm = 0; // the norm code of the result the detail belongs to
};

// The page head of the printout.
void KRBET_UI_PrintKop(tagTHDC* ctx);
// The crack-width calculation (EN 1992-1-1 7.3.4) of a crack detail, from the intermediate results its
// handle points to, under the norm of the options. Nothing for the old Dutch norm or none, an aborted
// printout, a missing text list or missing intermediate results.
void KRBET_UI_PrintScheurwijdteDetail(tagTHDC* ctx, const KRBET_UI_OPTIES* options,
                                      const KRBET_SCHEURWIJDTE* scheurRecord,
                                      const KRBET_TUSSENRESULTATEN* tussen);
