// The concrete rules' scenarios of EN 1992-1-1 section 6: stress limit, shear, torsion, punching,
// partially loaded areas and fatigue.
#pragma once

#include <krlib/norm.h>
#include <krunittest/context.h>

// 6.1, 6.2, 6.3, 6.4 and 6.8 in this order; the verdict of all five.
BOOL TEST_EN2_6(STR_MVLIB_UNITTEST_CONTEXT* context, NormFnRecord* norm);
BOOL TEST_EN2_6_1(STR_MVLIB_UNITTEST_CONTEXT* context, NormFnRecord* norm);
BOOL TEST_EN2_6_2(STR_MVLIB_UNITTEST_CONTEXT* context, NormFnRecord* norm);
BOOL TEST_EN2_6_3(STR_MVLIB_UNITTEST_CONTEXT* context, NormFnRecord* norm);
// Partially loaded areas, run by the suite on its own after TEST_EN2_6.
BOOL TEST_EN2_6_7(STR_MVLIB_UNITTEST_CONTEXT* context, NormFnRecord* norm);
BOOL TEST_EN2_6_8(STR_MVLIB_UNITTEST_CONTEXT* context, NormFnRecord* norm);
