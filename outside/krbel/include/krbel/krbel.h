// The load rules library KRBEL (EN 1990 and EN 1991): its start for a document's norm and its identity.
// The rules themselves: <krbel/combinations.h> (EN 1990), <krbel/weights.h> (EN 1991-1-1),
// <krbel/fire.h> (EN 1991-1-2), <krbel/snow.h> (EN 1991-1-3), <krbel/wind.h> (EN 1991-1-4) and
// <krbel/general.h>.
#pragma once

#include <krlib/norm.h>
#include <win32/types.h>

extern "C"
{

    // Starts the library for a norm code (one krlib::IsKnownNorm takes): the rules run under it and the
    // record of the loads domain takes it. 1 on success, 0 for a code the library does not know (nothing
    // changes).
    int Init_Last_Dlls(HWND owner, SHORT norm, NormFnRecord* record);
    // Stops it: the rules run under no norm, the record has none.
    void Desel_Last_Dlls(NormFnRecord* record);

    int Init_of_Exit_KRBEL(const char* application, int init);
    float Rel_Info_KRBEL();
    int KRBEL_MSVS_CheckVersie();
    // 1: the rules are those of the Eurocode editions (EN 1990:2002, EN 1991-1-x:2002-2005) with their
    // annexes.
    int KRBEL_Check_EN2006();
}
