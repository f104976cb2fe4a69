// A profile as weighted surfaces for the section integrator, also at a station of a tapered member, and
// the section values of a profile from them.
#pragma once

#include <krprf/profiel.h>
#include <krutl/doorsnede.h>
#include <krutl/gestapeld.h>

extern "C"
{
    // The surfaces of a member between a start (station a) and an end record (station b) at station e,
    // moved up by the offset interpolated from c (start) to d (end); lengths in the surfaces in millimetres.
    // Shapes 0-26: the contour, and a top layer cut off as a second surface weighted by its element's
    // stiffness over the main element's (an element number the list does not hold counts as weight 1); shape
    // 27: one surface per stacked part; every other profile kind (precast 97-99, steel): the profile
    // library's shape (with its top layer).
    // Untapered: the record twice and all five numbers 0. 1 done (*pnAantal and *ppOppervlakken handed out;
    // the caller frees them with KRUTL_FreeOppervlakken; a shape code outside these gives 1 with none), 0
    // failure with none handed out: e outside [a, b], different shape codes or stacked part counts, a shape
    // the contour or the profile library cannot build, no memory.
    INT KRFRMLIB_CreateOppervlakVerlopendProfielStruct(const ProfielData* pStart, const ProfielData* pEind,
                                                       const ProfielElement* pElementen, INT nElementen,
                                                       double a, double b, double c, double d, double e,
                                                       INT* pnAantal, Oppervlak** ppOppervlakken);
    // Area, second moments, centroid and gross area of the profile from its surfaces. 1 done, 0 when no
    // section could be built or integrated (the values stay as they were).
    INT KRFRMLIB_BepaalProfielDoorsnedeWaarden(ProfielData* pProfiel, const ProfielElement* pElementen,
                                               INT nElementen);
    void InitGestapeldProfiel(GestapeldProfiel* pProfiel);
}
