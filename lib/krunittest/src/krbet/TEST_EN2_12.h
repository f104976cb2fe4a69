// The concrete rules' scenario of EN 1992-1-1 section 12: plain and lightly reinforced concrete.
#pragma once

#include <krlib/norm.h>
#include <krunittest/context.h>

BOOL TEST_EN2_12(STR_MVLIB_UNITTEST_CONTEXT* context, NormFnRecord* norm);
