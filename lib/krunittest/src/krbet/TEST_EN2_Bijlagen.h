// The concrete rules' scenario of the annexes of EN 1992-1-1: B.1, C and E.
#pragma once

#include <krlib/norm.h>
#include <krunittest/context.h>

BOOL TEST_EN2_Bijlagen(STR_MVLIB_UNITTEST_CONTEXT* context, NormFnRecord* norm);
