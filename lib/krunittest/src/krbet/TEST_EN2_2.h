// The concrete rules' scenario of EN 1992-1-1 section 2: partial factors, k_f and the pile diameter.
#pragma once

#include <krlib/norm.h>
#include <krunittest/context.h>

BOOL TEST_EN2_2(STR_MVLIB_UNITTEST_CONTEXT* context, NormFnRecord* norm);
