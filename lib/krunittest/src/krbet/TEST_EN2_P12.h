// The concrete rules' scenarios of EN 1992-1-2 (fire design) and of the isotherm method.
#pragma once

#include <krlib/norm.h>
#include <krunittest/context.h>

BOOL TEST_EN2_P12(STR_MVLIB_UNITTEST_CONTEXT* context, NormFnRecord* norm);
BOOL TEST_EN2_P12_Isotherm(STR_MVLIB_UNITTEST_CONTEXT* context, NormFnRecord* norm);
