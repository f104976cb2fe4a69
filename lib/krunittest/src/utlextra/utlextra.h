// The utility library's tests outside its log (the enumeration operators, the matrix, the polynomial
// fit and the precision report) and its statistics procedure.
#pragma once

#include <krunittest/context.h>

// Steps and combines an enumeration with every operator function; compares nothing.
void TEST_KRUTL_EnumOperators(STR_MVLIB_UNITTEST_CONTEXT* context);
// Three elements of a 3 x 4 matrix written and read back.
bool TEST_KRUTL_Matrix(STR_MVLIB_UNITTEST_CONTEXT* context);
// The degree-4 fit through five points: its coefficients and values at and between the points.
bool TEST_KRUTL_Solver(STR_MVLIB_UNITTEST_CONTEXT* context);
// The fitted polynomial (coefficients constant first) at x against the expected value.
bool TEST_KRUTL_PolynoomFitPunt(const double* coefficients, double x, double expected, double tolerance);
// Roots and rounding in float, double and long double, to the debug print; always true.
bool TEST_KRUTL_Precisie(STR_MVLIB_UNITTEST_CONTEXT* context);
void TEST_KRUTL_WortelsFloat(float a, float b, float c);
void TEST_KRUTL_WortelsDouble(double a, double b, double c);
void TEST_KRUTL_WortelsLongDouble(long double a, long double b, long double c);

// The test record of KRUTL_BepaalStdAfwEnVarCoeff: the array and its count in, the five outputs
// compared; counted on the utility library's first slot.
bool TESTPROC_KRUTL_BepaalStdAfwEnVarCoeff(STR_MVLIB_UNITTEST_CONTEXT* context, const double* values,
                                           int count, int type, double som, double gem, double var,
                                           double std, double vac, double tolerance);
