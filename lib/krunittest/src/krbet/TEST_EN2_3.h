// The concrete rules' scenario of EN 1992-1-1 section 3: materials, creep and shrinkage, strength classes.
#pragma once

#include <krlib/norm.h>
#include <krunittest/context.h>

BOOL TEST_EN2_3(STR_MVLIB_UNITTEST_CONTEXT* context, NormFnRecord* norm);
BOOL TEST_EN2_3_Str2Betonkwaliteit(STR_MVLIB_UNITTEST_CONTEXT* context, NormFnRecord* norm);

// The procedures of the shrinkage and creep functions, which take a block of intermediate results: the
// expected creep block holds the four doubles the case compares at their offsets (44 t0 corrected, 52
// fcm, 116 phi_0, 124 beta_c).
bool TESTPROC_EN2_P11_3_1_4_h6_epscs(STR_MVLIB_UNITTEST_CONTEXT* context, NormFnRecord* norm, double fck,
                                     double h0, double RH, double ts, int cement, double t, double eps_cs,
                                     double tolerance);
bool TESTPROC_EN2_P11_Bijlage_B1_tbv_3_1_4_h4(STR_MVLIB_UNITTEST_CONTEXT* context, NormFnRecord* norm,
                                              double fck, double h0, double RH, double t0, int cement,
                                              double t, const unsigned char* expected, double phi,
                                              double tolerance);
