// The concrete rules' scenario of EN 1992-1-1 section 8: detailing of reinforcement.
#pragma once

#include <krlib/norm.h>
#include <krunittest/context.h>

BOOL TEST_EN2_8(STR_MVLIB_UNITTEST_CONTEXT* context, NormFnRecord* norm);
