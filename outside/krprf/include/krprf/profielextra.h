// The extra record of a profile: data of special profile kinds that its name alone does not carry.
#pragma once

#include <krprf/sigmabeam.h>
#include <win32/types.h>

#include <cstddef>

// 288 bytes; the rest of the record is the library's reserve.
struct ProfielExtra
{
    SHORT nType; // the type the record was filled for, -1 for none
    SHORT nReserve;
    INT iReserve;
    XS_Sigmabeam sigmabeam; // a Sigmabeam's plates
    char reserve[208];
};
static_assert(sizeof(ProfielExtra) == 288);
static_assert(offsetof(ProfielExtra, sigmabeam) == 8);
