// The concrete rules' scenario of EN 1992-1-1 section 11: lightweight aggregate concrete.
#pragma once

#include <krlib/norm.h>
#include <krunittest/context.h>

BOOL TEST_EN2_11(STR_MVLIB_UNITTEST_CONTEXT* context, NormFnRecord* norm);
