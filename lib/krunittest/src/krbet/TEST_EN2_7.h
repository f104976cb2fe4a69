// The concrete rules' scenario of EN 1992-1-1 section 7: crack control and deflection.
#pragma once

#include <krlib/norm.h>
#include <krunittest/context.h>

BOOL TEST_EN2_7(STR_MVLIB_UNITTEST_CONTEXT* context, NormFnRecord* norm);
