// The load rules library KRBEL: what this program uses of it, its start for a document's norm and its
// identity.
#pragma once

#include <krlib/norm.h>
#include <win32/types.h>

// Starts the library for a norm code (1 NEN, 2 to 4 the Eurocode variants): the record of the loads
// domain takes the norm. 1 on success, 0 for a code the library does not know (the record is left).
int Init_Last_Dlls(HWND owner, SHORT norm, NormFnRecord* record);
// Stops it: the record has no norm any more.
void Desel_Last_Dlls(NormFnRecord* record);

int Init_of_Exit_KRBEL(const char* application, int init);
float Rel_Info_KRBEL();
int KRBEL_MSVS_CheckVersie();
