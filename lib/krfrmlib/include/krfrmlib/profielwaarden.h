// The section values of a profile through the profile library, the scale factors of an element, the name
// of a lying flat bar and the dimension options of the profile sub-dialog.
#pragma once

#include <krprf/profiel.h>
#include <krprf/profwaarden.h>
#include <win32/types.h>

extern "C"
{
    // The section values of a profile into its record (metres): concrete beams from their shape code and
    // cut-outs (a cut-out check first: overlapping cut-outs show "SPAR_OVERLAP" when bMelden is set, with
    // hDlg as owner), other profiles from the library by szNaam (the profile's own name when null); h and
    // b are rounded to 0.1 mm. bWissen clears the values first. The element, when given, gets its scale
    // factors. 1 done; 0 for overlapping cut-outs or a profile the library has no values of (the values
    // then stay, or stay cleared).
    INT KRFRMLIB_BepaalProfielWaarden(HWND hDlg, ProfielData* pProfiel, ProfielElement* pElement,
                                      const char* szNaam, BOOL bMelden, BOOL bWissen);
    // The element's two scale factors: 1 for products whose values count per metre; otherwise the
    // profile's width (its height when it lies, direction 1 or 3) over the element's reference measure,
    // and 1 while the element has no reference.
    void KRFRMLIB_BepaalEenheidsFactoren(const ProfWaarden* pWaarden, ProfielElement* pElement);
    // A lying flat bar "STRIP<b>x<t>~1" (or ~3) becomes the standing "STRIP<t>x<b>" with b and h (metres)
    // from the name and no direction; other profiles stay as they are. 1 when the profile changed.
    INT KRFRMLIB_RekenStripNaam(ProfielData* pProfiel);
    // The four dimension options of the profile sub-dialog for a profile type: (0) its own dimensions
    // (not for beams, tubes, bars and flat bars), (1) a second thickness (T sections, angles, doubly
    // symmetric I sections, boxes and channels), (2) a flange side (T, U and L shapes), (3) a leg (T
    // sections, channels, angles).
    void ProfDlg_BepaalMaatOpties(WORD nType, BOOL abOpties[4]);
}
