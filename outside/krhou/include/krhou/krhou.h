// The timber library KRHOU: what this program uses of it, its start for a document's norm.
#pragma once

#include <krlib/norm.h>
#include <win32/types.h>

// Starts the library for a norm code (one krlib::IsKnownNorm takes): the record of the timber domain takes
// the norm. 1 on success, 0 for a code the library does not know.
int Init_Hout_Dlls(HWND owner, SHORT norm, NormFnRecord* record);
void Desel_Hout_Dlls(NormFnRecord* record);
