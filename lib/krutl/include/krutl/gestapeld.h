// Stacked profiles: a section built from trapezoidal parts stacked on one another.
#pragma once

#include <krprf/profiel.h> // GestapeldDeel
#include <krutl/doorsnede.h>

#include <cstddef>

struct GestapeldProfiel
{
    INT nDelen;
    GestapeldDeel* pDelen;
};

// Sort key of a part: by mid-height, then by mid-x.
struct SortData
{
    INT iDeel;
    double dMidHoogte;
    double dMidX;
};

extern "C"
{
    // One closed clockwise five-point surface per part (points tag "Contour", array tag "Opperv"), shifted
    // so that the leftmost corner lies at x = 0; top-layer parts get the factor, the others 1.0.
    // 1, or 0 when memory fails (nothing handed out).
    INT KRUTL_CreateGestapeldProfielOppervlakken(const GestapeldProfiel* pProfiel, double dFactor,
                                                 Oppervlak** ppOppervlakken);

    // The smallest corner x of all parts (1e15 for none).
    double KRUTL_GetMinXGestapeld(const GestapeldProfiel* pProfiel);

    // Area, perimeter (faces shared with another part counted off) and 2A/u of the parts; top-layer parts
    // only when bMetDruklaag is non-zero.
    void KRUTL_BepaalFictieveDikteGestapeld(const GestapeldProfiel* pProfiel, INT bMetDruklaag, double* pA,
                                            double* pOmtrek, double* pH0);

    // The thickness in metres and the material element of the top layer: the highest (then rightmost) part
    // when it is a top-layer part, else 0 and material 0.
    double KRUTL_BepaalDruklaagGestapeld(const GestapeldProfiel* pProfiel, INT* piMateriaal);

    // Comparator of SortData for qsort: -1, 1 or 0.
    int KRUTL_CompareSortData(const void* pA, const void* pB);
}
