// The rules that keep the inner parts of a cross-section (flanges, webs, haunches) smaller than the whole.
#pragma once

#include <win32/types.h>

// Tests the dimensions (millimetres) of a section of the shape code against the rules of its shape and,
// in product family 22, the height c of the compression layer. 0 when they fit, else the code of the
// last rule that holds: 3 too low a height, 11 to 21 the shape rules, 23 the compression layer.
int CheckSectionDimensions(int iFamilie, SHORT sVorm, double b, double h, double b1, double h1, double b2,
                           double h2, double c);

// The cuts out of the rectangle b x h that a shape is made of (L, U: b1 x h1; T, cross, I, H, Z: b1 x h1 and
// b2 x h2): a cut with a side of 0 cuts nothing, and the section is then another shape than the one named
// (L1 with b1 = h1 = 0 a rectangle). 24 when the shape has such a cut, else 0.
int CheckSectionCuts(SHORT sVorm, double b1, double h1, double b2, double h2);
