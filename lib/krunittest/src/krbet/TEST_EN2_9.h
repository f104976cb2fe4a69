// The concrete rules' scenarios of section 9 of EN 1992-1-1: detailing of members.
#pragma once

#include <krlib/norm.h>
#include <krunittest/context.h>

// Beams, slabs, punching reinforcement, columns, walls, bored piles, bar spacings and the annex's least
// dimensions; returns 1 at once under norm code 1.
BOOL TEST_EN2_9(STR_MVLIB_UNITTEST_CONTEXT* context, NormFnRecord* norm);
