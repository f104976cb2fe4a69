// The concrete rules' main scenario of the functions that belong to no single clause.
#pragma once

#include <krlib/norm.h>
#include <krunittest/context.h>

BOOL TEST_BETON_diversen(STR_MVLIB_UNITTEST_CONTEXT* context, NormFnRecord* norm);
