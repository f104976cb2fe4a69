// Stacked profiles: a section built from trapezoidal parts stacked on one another.
#pragma once

#include <krutl/doorsnede.h>

#include <cstddef>

// One trapezoidal part; 56 bytes, the layout the profile record holds. Lengths in millimetres.
struct GestapeldDeel
{
    double y0;      // level of the bottom face
    double d;       // height (top face at y0 + d)
    double c;       // width of the bottom face
    double e;       // width of the top face
    INT bDruklaag;  // non-zero: the part belongs to a top layer of another material
    INT iMateriaal; // material element number, 1-based
    double h;       // x of the bottom-left corner
    double g;       // x of the top-left corner
};
static_assert(sizeof(GestapeldDeel) == 56);
static_assert(offsetof(GestapeldDeel, bDruklaag) == 32 && offsetof(GestapeldDeel, h) == 40 &&
              offsetof(GestapeldDeel, g) == 48);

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
