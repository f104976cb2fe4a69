// Surfaces, notional thickness and top layer of stacked profiles.
#include <krutl/geheugen.h>
#include <krutl/gestapeld.h>

#include "constants.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace
{
// The tolerance is absolute, so for values of 1 and more this comes down to exact equality.
bool NearlyEqual(double a, double b)
{
    return std::fabs(a - b) < EPS;
}
} // namespace

extern "C" double KRUTL_GetMinXGestapeld(const GestapeldProfiel* pProfiel)
{
    // The seed is also the answer for a profile without parts, so a caller has to rule out an
    // empty profile before subtracting the result from coordinates.
    double dMin = 1e15;
    if (pProfiel == nullptr || pProfiel->pDelen == nullptr)
        return dMin;
    for (INT i = 0; i < pProfiel->nDelen; ++i)
        dMin = std::min({dMin, pProfiel->pDelen[i].h, pProfiel->pDelen[i].g});
    return dMin;
}

// Gives each part its own closed contour of five points, moved so that the leftmost corner of the
// whole profile lies at x = 0. On success the caller owns the array and releases it with
// KRUTL_FreeOppervlakken; an empty profile succeeds with a null array.
extern "C" INT KRUTL_CreateGestapeldProfielOppervlakken(const GestapeldProfiel* pProfiel, double dFactor,
                                                        Oppervlak** ppOppervlakken)
{
    const INT n = pProfiel != nullptr && pProfiel->pDelen != nullptr ? std::max(pProfiel->nDelen, 0) : 0;
    if (n == 0)
    {
        *ppOppervlakken = nullptr;
        return 1;
    }
    const double m = KRUTL_GetMinXGestapeld(pProfiel);
    Oppervlak* pOpp = KRUTL_ALLOC(Oppervlak, KRUTL_TAG_OPPERV, static_cast<size_t>(n));
    if (pOpp == nullptr)
        return 0;
    for (INT i = 0; i < n; ++i)
    {
        const GestapeldDeel& d = pProfiel->pDelen[i];
        ContourPunt* p = KRUTL_ALLOC(ContourPunt, KRUTL_TAG_CONTOUR, 5);
        if (p == nullptr)
        {
            // This walks all n entries, so the ones not filled yet must hold null points.
            KRUTL_FreeOppervlakken(pOpp, n);
            return 0;
        }
        INT k = 0;
        // Clockwise, so that the signed area of the integrator comes out positive: with h = g = 0,
        // c = e = 100, d = 200 and y0 = 0 the top edge yields +20000 and the others nothing.
        KRUTL_AddContourPunt(d.h - m, d.y0, 0, p, &k);
        KRUTL_AddContourPunt(d.g - m, d.y0 + d.d, 0, p, &k);
        KRUTL_AddContourPunt(d.g + d.e - m, d.y0 + d.d, 0, p, &k);
        KRUTL_AddContourPunt(d.h + d.c - m, d.y0, 0, p, &k);
        KRUTL_AddContourPunt(d.h - m, d.y0, 0, p, &k);
        const double f = d.bDruklaag ? dFactor : 1.0;
        InitOppervlak(&pOpp[i], p, k, 0, f, f, 0, "GestapeldProfiel");
    }
    *ppOppervlakken = pOpp;
    return 1;
}

// Adds up the areas and perimeters of the parts that count and deducts contact lengths from both
// touching faces. A part 1000 wide and 200 high under one of 1000 by 50 gives A = 250000 and u =
// 2400 + 2100 - 2 * 1000 = 2500, so the notional thickness is 200.
extern "C" void KRUTL_BepaalFictieveDikteGestapeld(const GestapeldProfiel* pProfiel, INT bMetDruklaag,
                                                   double* pA, double* pOmtrek, double* pH0)
{
    *pA = 0;
    *pOmtrek = 0;
    *pH0 = 0;
    if (pProfiel == nullptr || pProfiel->pDelen == nullptr)
        return;
    const GestapeldDeel* pDelen = pProfiel->pDelen;
    const INT n = pProfiel->nDelen;
    auto doetMee = [&](INT i) { return bMetDruklaag || !pDelen[i].bDruklaag; };

    double A = 0;
    double u = 0;
    for (INT i = 0; i < n; ++i)
    {
        if (!doetMee(i))
            continue;
        const GestapeldDeel& d = pDelen[i];
        A += (d.c + d.e) * d.d / 2;
        // Each slanted side is the hypotenuse of half the width difference and the height; both
        // sides count as equally long.
        u += d.c + d.e + 2 * std::sqrt(((d.c - d.e) / 2) * ((d.c - d.e) / 2) + d.d * d.d);

        // The bottom face, then the top face: a part that touches it at the same level shares the overlap.
        const double niveaus[2] = {d.y0, d.y0 + d.d};
        const double links[2] = {d.h, d.g};
        const double rechts[2] = {d.h + d.c, d.g + d.e};
        for (int f = 0; f < 2; ++f)
        {
            for (INT j = 0; j < n; ++j)
            {
                if (!doetMee(j))
                    continue;
                const GestapeldDeel& o = pDelen[j];
                // Passes over the part itself and parts spanning the same two levels, which lie
                // beside it and not on or under it.
                if (NearlyEqual(o.y0, d.y0) && NearlyEqual(o.y0 + o.d, d.y0 + d.d))
                    continue;
                double dOverlap = 0;
                if (NearlyEqual(niveaus[f], o.y0))
                    dOverlap = std::min(rechts[f], o.h + o.c) - std::max(links[f], o.h);
                else if (NearlyEqual(niveaus[f], o.y0 + o.d))
                    dOverlap = std::min(rechts[f], o.g + o.e) - std::max(links[f], o.g);
                else
                    continue;
                if (dOverlap > 0)
                {
                    u -= dOverlap;
                    break;
                }
            }
        }
    }
    *pA = A;
    *pOmtrek = u;
    if (std::fabs(u) > EPS)
        *pH0 = 2 * A / u;
}

// Orders by mid height and then by mid x, so that qsort leaves the highest part last and, among
// equally high ones, the rightmost.
extern "C" int KRUTL_CompareSortData(const void* pA, const void* pB)
{
    const auto* a = static_cast<const SortData*>(pA);
    const auto* b = static_cast<const SortData*>(pB);
    if (a->dMidHoogte < b->dMidHoogte)
        return -1;
    if (a->dMidHoogte > b->dMidHoogte)
        return 1;
    if (a->dMidX < b->dMidX)
        return -1;
    if (a->dMidX > b->dMidX)
        return 1;
    return 0;
}

// A result of 0 with material 0 covers a highest part that is no top layer, a profile without
// parts and a failed allocation alike.
extern "C" double KRUTL_BepaalDruklaagGestapeld(const GestapeldProfiel* pProfiel, INT* piMateriaal)
{
    *piMateriaal = 0;
    if (pProfiel == nullptr || pProfiel->pDelen == nullptr || pProfiel->nDelen < 1)
        return 0;
    const INT n = pProfiel->nDelen;
    SortData* pSort = KRUTL_ALLOC(SortData, "SortData", static_cast<size_t>(n));
    if (pSort == nullptr)
        return 0;
    for (INT i = 0; i < n; ++i)
    {
        const GestapeldDeel& d = pProfiel->pDelen[i];
        pSort[i].iDeel = i;
        pSort[i].dMidHoogte = d.y0 + d.d / 2;
        pSort[i].dMidX = ((d.h + d.c / 2) + (d.g + d.e / 2)) / 2;
    }
    std::qsort(pSort, static_cast<size_t>(n), sizeof(SortData), KRUTL_CompareSortData);
    // The reference points into pDelen, not into pSort, so it stays valid after the sort array is
    // freed.
    const GestapeldDeel& hoogste = pProfiel->pDelen[pSort[n - 1].iDeel];
    KRUTL_FREE("SortData", pSort, static_cast<size_t>(n));
    if (!hoogste.bDruklaag)
        return 0;
    *piMateriaal = hoogste.iMateriaal;
    return ((hoogste.y0 + hoogste.d) - hoogste.y0) / 1000;
}
