// The printout of the applied standards under the page header of an output.
#pragma once

#include <krfrmlib/normteksten.h>
#include <krgrf/krgrf.h>

// Prints the list of applied standards (entries without texts get them from the table) through the
// graphics library, with the formats and names of the text lists 19000, 19001 and 19002 of textModule:
// a title with the norm's name, then per domain its entries. Nothing when the list is empty, a list is
// missing or short, or (outside the automatic test mode) the user's setting "LijstToegepasteNormenAfdrukken"
// is 0. The certification logo is not supplied: the logo switch is ignored.
void PrintAppliedNorms(tagTHDC* ctx, HINSTANCE textModule, SHORT norm, structToegepasteNorm* list, int count,
                       int logo, int mode);
