// The concrete rules' scenario of EN 1992-1-1 section 4 and EN 206-1 Table F.1: durability and cover.
#pragma once

#include <krlib/norm.h>
#include <krunittest/context.h>

BOOL TEST_EN2_4(STR_MVLIB_UNITTEST_CONTEXT* context, NormFnRecord* norm);
