// Section properties of weighted polygon surfaces, and contour utilities.
//
// Orientation: with y pointing up, a clockwise ring has a positive trapezoid sum
// sum (x[i+1] - x[i]) * (y[i+1] + y[i]) / 2 and counts as positive area. Edge flags as at ContourPunt:
// a flagged edge (one that ends at a flagged point) is skipped. Coordinates are in millimetres.
#pragma once

#include <krutl/contour.h>
#include <krprf/vprofielvorm.h>

// One weighted surface: one or more rings of a contour with their weights and results.
struct Oppervlak
{
    INT nPunten;
    ContourPunt* pPunten; // owned by the owner of the surface array
    INT bOmgekeerd;       // non-zero: the points are traversed in reverse order
    double dFactor1;      // weight of area and moments
    double dFactor2;      // weight of the side areas of the axis values only
    INT iDeelIndex;       // part that produced the surface, -1 for none
    double dOppervlak;    // result: weighted area
    double dIxx0;         // result: weighted integral of y^2 about the x axis of the contour frame
    double dIyy0;         // result: weighted integral of x^2 about the y axis of the contour frame
};

inline constexpr const char* KRUTL_TAG_OPPERV = "Opperv";
inline constexpr const char* KRUTL_TAG_CONTOUR_VDL = "Contour VDL";
inline constexpr const char* KRUTL_TAG_CONTOUR_VPV = "Contour VPV";

// Results of KRUTL_BepaalDoorsnedeGrootheden.
enum : INT
{
    KRUTL_DSG_OK = 0,
    KRUTL_DSG_TE_WEINIG_PUNTEN = 1,
    KRUTL_DSG_GEEN_OPPERVLAK = 2,
};

extern "C"
{
    // Frees each surface's point array (tag "Contour") and then the surface array (tag "Opperv").
    // A null array and surfaces without points are allowed; the caller's pointer is not cleared.
    void KRUTL_FreeOppervlakken(Oppervlak* pOppervlakken, INT nOppervlakken);

    // Fills a surface; the label names the creating step and is not kept. A null surface does nothing.
    void InitOppervlak(Oppervlak* pOpp, ContourPunt* pPunten, INT nPunten, INT bOmgekeerd, double dFactor1,
                       double dFactor2, INT iDeelIndex, const char* szLabel);

    // Section properties of n surfaces. Type 1: area, centroid, centroidal second moments and product
    // moment, principal angle (degrees) and moments. Type 2 adds for the two centroidal axes the width, the
    // factor2-areas on either side and the first moment of the upper (right) side; type 3 adds the equal-area
    // axes and the plastic moduli. Every output is set to 0 first (null outputs are allowed).
    // Result 0, 1 when a surface has fewer than 3 points, 2 when the total area is below 1e-9.
    INT KRUTL_BepaalDoorsnedeGrootheden(Oppervlak* pOppervlakken, INT nOppervlakken, INT iType, double* pA,
                                        double* pXc, double* pYc, double* pIxx, double* pIyy, double* pIxy,
                                        double* pHoek, double* pI1, double* pI2, double* pBreedteH,
                                        double* pOppBovenH, double* pOppOnderH, double* pMomentBovenH,
                                        double* pBreedteV, double* pOppRechtsV, double* pOppLinksV,
                                        double* pMomentRechtsV, double* pPosV, double* pPosH, double* pWplH,
                                        double* pWplV);

    // Edge i of a ring of n points, forward (bOmgekeerd 0, step +1) or reversed (step -1): its start and end
    // point and the point whose flag decides whether the edge counts (always the stored edge's end point).
    void KRUTL_GetRandIndices(INT bOmgekeerd, INT i, INT n, INT iStap, INT* piStart, INT* piEind,
                              INT* piVlagPunt);

    // Reverses the points when the ring's orientation differs from the wanted one (1 clockwise,
    // 0 counter-clockwise, anything else: no change). The flags of the first and the last point stay.
    void KRUTL_OrienteerContour(ContourPunt* pPunten, INT nPunten, INT iGewenst);

    // A closed clockwise five-point rectangle (tag "Contour VDL"). 1, or 0 when memory fails.
    INT KRUTL_CreateContourRechthoek(double dXLinks, double dXRechts, double dYOnder, double dHoogte,
                                     ContourPunt** ppPunten, INT* pnPunten);

    // The contour of a profile shape: rings joined by flagged points, outer rings clockwise and holes
    // counter-clockwise, placed vertically by reference type (tag "Contour VPV"). 1, or 0 for fewer than
    // 3 entries or no memory.
    INT KRUTL_CreateContourVProfielVorm(const VProfielVorm* pVorm, ContourPunt** ppPunten, INT* pnPunten,
                                        INT iReferentieType, double dHoogte);

    // Moves the contour vertically so that its top lies at 0 (reference type 0 and others), at the height
    // (type 1) or at half the height (type 2); dHoogte in metres, the contour in millimetres.
    void KRUTL_PlaatsContourVerticaal(ContourPunt* pPunten, INT nPunten, INT iReferentieType, double dHoogte);

    // Writes point *pn and increments *pn; the caller guarantees the room.
    void KRUTL_AddContourPunt(double x, double y, INT flag, ContourPunt* pPunten, INT* pn);

    // Perimeter of the outline edges (flagged edges left out), the area, and 2A/u (0 when u is 0).
    void KRUTL_BepaalFictieveDikte(const ContourPunt* pPunten, INT nPunten, double* pA, double* pOmtrek,
                                   double* pH0);
}
