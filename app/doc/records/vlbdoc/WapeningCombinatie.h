// One candidate reinforcement combination of one face, as the combinations page keeps it and the
// calculation reads it. A face has at most two layers; each layer has a main bar group and an optional
// second group of another diameter between its bars. The counts are bar counts for a beam and
// centre-to-centre spacings in mm for a slab; a count below 1 is an absent group or layer.
#pragma once

#include <mfc/afxtempl.h>

struct structWapeningCombinatie
{
    int aantal1 = 0;
    int aantal1b = 0;
    int aantal2 = 0;
    int aantal2b = 0;
    double diameter1 = 0.0; // mm
    double diameter1b = 0.0;
    double diameter2 = 0.0;
    double diameter2b = 0.0;
    int buiging = 0; // computed, with a table row
    int detail = 0;  // with detail records
    int past = 0;    // fit check: 1 fits
};

using CWapeningCombinatieArray = CArray<structWapeningCombinatie, const structWapeningCombinatie&>;
