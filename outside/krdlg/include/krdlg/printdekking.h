// The printout of the concrete cover of the faces of a section.
#pragma once

#include <krdlg/dekking.h>
#include <krgrf/krgrf.h>

// What the cover page shows of one face, for the printout beside the face's minimum-cover record.
struct EN_DEKKING_PRINT
{
    INT iMilieuKlasse = 0;          // exposure class code, 1000..1017
    STR_MILIEUGEGEVENS milieu{};    // environment data of the face
    INT iGeaccepteerd = 0;          // a cover below the nominal cover was accepted
    char szNominaalHoofd[16] = {};  // shown nominal cover of the main bars ("25" or "25/30")
    char szNominaalBeugel[16] = {}; // shown nominal cover of the stirrups
    char szHoofdDekking[16] = {};   // shown cover of the main bars
    INT iDekkingBeugel = 0;         // chosen cover of the stirrups [mm]
    INT iZijDekking = -1;           // side cover [mm]; below 0: none (slabs)
    INT iReserve1 = -1, iReserve2 = -1;
    double dBeugelDiameter = 0.0; // [mm]
};

// Prints a table of the cover of the faces (two: top and bottom) through the graphics library, with the
// texts of the list "AFD_TOB_DEKKING" of module: exposure class, bar diameter, the minimum covers and
// allowances of EN 1992-1-1 4.4.1, the nominal covers of the main bars and the stirrups, the chosen cover
// of the stirrups, the resulting cover of the main bars and the side cover. Nothing when the list is
// missing or short, or the records are null.
void EN_PrintDekking(tagTHDC* ctx, HINSTANCE module, int program, int norm, const EN_DEKKING_PRINT* pPrint,
                     const EN_min_dekking_inv* pRecords, int nVlakken, int iReserve, int bTitel);
