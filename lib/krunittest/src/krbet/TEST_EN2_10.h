// The concrete rules' scenario of EN 1992-1-1 section 10 under the Dutch annex: precast elements.
#pragma once

#include <krlib/norm.h>
#include <krunittest/context.h>

BOOL TEST_EN2_10(STR_MVLIB_UNITTEST_CONTEXT* context, NormFnRecord* norm);
