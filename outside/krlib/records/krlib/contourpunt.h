// One vertex of a section contour, shared by the contour library and the concrete rules.
#pragma once

#include <win32/types.h>

#include <cstddef>

// 20 bytes without padding. Edge flags: the flag on point k concerns the edge that ENDS at point k, i.e. the
// edge from point k-1 to point k (for k = 0 the edge from the last point to point 0). Flag 0: that edge is
// part of the outline. Non-zero: that edge is no outline edge but a bridge between rings or a cut edge; every
// reader skips it (split_contour does not cut it, the integrator and the perimeter sums leave it out). All
// non-zero values mean the same here; other code may store its own non-zero values in the flag.
#pragma pack(push, 1)
struct ContourPunt
{
    double x; // positive to the right
    double y; // positive upwards
    INT flag;
};
#pragma pack(pop)
static_assert(sizeof(ContourPunt) == 20);
static_assert(offsetof(ContourPunt, y) == 8 && offsetof(ContourPunt, flag) == 16);
