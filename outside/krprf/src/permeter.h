// The library's sheet piles.
#pragma once

#include <win32/types.h>

#include <string>

namespace krprf
{
struct Damwand
{
    const char* szNaam;
    WORD nType;
    double b, h, t, s; // mm
    double dA, dI, dW; // per metre: cm2, cm4, cm3
};

// The sheet pile of a key, null for another key.
const Damwand* ZoekDamwand(const std::string& s);
} // namespace krprf
