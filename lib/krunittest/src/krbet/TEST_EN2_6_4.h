// The concrete rules' scenario of punching shear, 6.4 and 11.6.4.1 of EN 1992-1-1.
#pragma once

#include <krlib/norm.h>
#include <krunittest/context.h>

// Control perimeters, the eccentricity factor, the resistances and the annex's factors of punching shear.
BOOL TEST_EN2_6_4(STR_MVLIB_UNITTEST_CONTEXT* context, NormFnRecord* norm);
