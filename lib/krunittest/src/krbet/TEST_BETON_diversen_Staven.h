// The concrete rules' scenarios of reinforcement texts, bundles and bored piles.
#pragma once

#include <krlib/norm.h>
#include <krunittest/context.h>

// Formula (8.14) of EN 1992-1-1 for bars of different diameters.
BOOL TEST_BETON_diversen_Bundels(STR_MVLIB_UNITTEST_CONTEXT* context, NormFnRecord* norm);
// Unreinforced bored piles and their minimum reinforcement (9.8.5, EN 1536 7.1.5); 1 at once under code 1.
BOOL TEST_BETON_diversen_Boorpaal(STR_MVLIB_UNITTEST_CONTEXT* context, NormFnRecord* norm);
// The equivalent diameter of bundles of equal bars and, under the Dutch annex, the bundling of
// combinations.
BOOL TEST_BETON_diversen_FictieveDiameter(STR_MVLIB_UNITTEST_CONTEXT* context, NormFnRecord* norm);
// The sum of two reinforcement texts.
BOOL TEST_BETON_diversen_WapCombOptellen(STR_MVLIB_UNITTEST_CONTEXT* context, NormFnRecord* norm);
// The reading of reinforcement texts into bar groups.
BOOL TEST_BETON_diversen_Str2Diam(STR_MVLIB_UNITTEST_CONTEXT* context, NormFnRecord* norm);
