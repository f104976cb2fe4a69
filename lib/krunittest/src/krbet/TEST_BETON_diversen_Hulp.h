// The concrete rules' scenarios of the small functions: bending direction, whole numbers, steel kinds and
// descriptions, strength classes, bar and column areas, EN 1536 7.1.5.
#pragma once

#include <krlib/norm.h>
#include <krunittest/context.h>

BOOL TEST_BETON_diversen_Hulpfuncties(STR_MVLIB_UNITTEST_CONTEXT* context);
BOOL TEST_BETON_diversen_Oppervlak(STR_MVLIB_UNITTEST_CONTEXT* context, NormFnRecord* norm);
// Runs under the codes 2, 3 and 4 in turn, written into the record, and gives the record its code back.
BOOL TEST_BETON_diversen_Betonkwaliteit(STR_MVLIB_UNITTEST_CONTEXT* context, NormFnRecord* norm);
// As TEST_BETON_diversen_Betonkwaliteit.
BOOL TEST_BETON_diversen_Staalsoort(STR_MVLIB_UNITTEST_CONTEXT* context, NormFnRecord* norm);
BOOL TEST_BETON_diversen_EigenBetonStaal(STR_MVLIB_UNITTEST_CONTEXT* context, NormFnRecord* norm);
BOOL TEST_BETON_diversen_EN1536(STR_MVLIB_UNITTEST_CONTEXT* context, NormFnRecord* norm);
// No case under the Eurocode's codes.
BOOL TEST_BETON_diversen_Staalkwaliteit(STR_MVLIB_UNITTEST_CONTEXT* context, NormFnRecord* norm);
BOOL TEST_BETON_diversen_NormLus(STR_MVLIB_UNITTEST_CONTEXT* context, NormFnRecord* norm);
