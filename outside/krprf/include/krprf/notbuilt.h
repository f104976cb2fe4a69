// The functions of the profile library that the self-test's procedures call and that are not written
// yet, in the shapes the procedures call them (src/notbuilt.cpp): each answers with a value no profile
// has (NaN, an impossible code, the text "<not built>"), so that its verdicts fail. A function that is
// written here moves to its own header and leaves this one.
#pragma once

#include <win32/types.h>

extern "C"
{
    float KRPRF_raat_ber_Agemiddeld(float h, float b, float tf, float tw, float r, float A, float hs);
}
