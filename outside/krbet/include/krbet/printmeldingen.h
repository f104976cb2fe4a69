// The printout of a message list through the graphics library.
#pragma once

#include <krbet/messages.h>
#include <krgrf/krgrf.h>

// Prints every message of the list, in list order, as "[number] text" with its values, long texts
// wrapped under their first word. Messages without a text are left out.
void KRBET_PrintMeldingen(const NormFnRecord* norm, tagTHDC* ctx, int iReserve1, int iReserve2,
                          const KRBET_MELDINGEN* pLijst);
