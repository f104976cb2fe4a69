// The scenarios of the load rules' suite: fixed cases of the load library's functions under the norm code
// the library runs with, each through its test procedure. A scenario reads the code afresh for every block
// of cases (KRLIB_GetNormLast), runs every case and returns the AND of their verdicts; a block without
// cases for the code it finds writes the warning "Unknown Eurocode NA" (MV_Warning) where its form asks
// for one. The norm record is handed on only.
#pragma once

#include <krunittest/context.h>

#include <krlib/norm.h>

// General functions: release, default load factors, crack-width and deflection combinations, rain
// intensity, bar angle, interpolation, load-case categories, fire curves.
bool TEST_KRBEL(STR_MVLIB_UNITTEST_CONTEXT* context, NormFnRecord* loads);
// EN 1990: deflection limits, reference period, xi, horizontal displacement limits.
bool TEST_EN0(STR_MVLIB_UNITTEST_CONTEXT* context, NormFnRecord* loads);
// EN 1991-1-1: categories of use and unit weights.
bool TEST_EN1_P11(STR_MVLIB_UNITTEST_CONTEXT* context, NormFnRecord* loads);
// EN 1991-1-2: the fire curves and heat flux (TEST_EN1_P12 runs TEST_EN1_P12_Brand).
bool TEST_EN1_P12(STR_MVLIB_UNITTEST_CONTEXT* context, NormFnRecord* loads);
bool TEST_EN1_P12_Brand(STR_MVLIB_UNITTEST_CONTEXT* context, NormFnRecord* loads);
// EN 1991-1-3: snow (with TEST_EN1_P13_cw_max) and the rain-water ponding of the national annex.
bool TEST_EN1_P13(STR_MVLIB_UNITTEST_CONTEXT* context, NormFnRecord* loads);
bool TEST_EN1_P13_cw_max(STR_MVLIB_UNITTEST_CONTEXT* context, NormFnRecord* loads);
bool TEST_EN1_P13_WaterAccumulatie(STR_MVLIB_UNITTEST_CONTEXT* context, NormFnRecord* loads);
// EN 1991-1-4: wind factors and Table 7.4 (TEST_EN1_P14 runs TEST_EN1_P14_Tabel_7_4 first).
bool TEST_EN1_P14(STR_MVLIB_UNITTEST_CONTEXT* context, NormFnRecord* loads);
bool TEST_EN1_P14_Tabel_7_4(STR_MVLIB_UNITTEST_CONTEXT* context, NormFnRecord* loads);

// One norm code's run of the scenarios with its log "1bel-unittest-<code>.log.htm", under the code the
// load library runs with.
void TESTMAIN_KRBEL(STR_MVLIB_UNITTEST_CONTEXT* context);
