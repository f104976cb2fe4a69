// The utility library's statistics procedure: mean, standard deviation and coefficient of variation.
#include "utlextra.h"

#include <krunittest/slots.h>
#include <krutl/utl.h>

bool TESTPROC_KRUTL_BepaalStdAfwEnVarCoeff(STR_MVLIB_UNITTEST_CONTEXT* context, const double* values,
                                           int count, int type, double som, double gem, double var,
                                           double std, double vac, double tolerance)
{
    STR_MVLIB_UNITTEST_COUNTER* slot =
        MvLib_UnitTest_GetCounter(context, krunittest::slots::KRUTL_Handwritten);
    ++slot->iAantalCalls;
    MvLib_UnitTest_BeginTest(context, "KRUTL_BepaalStdAfwEnVarCoeff", 0);
    MvLib_UnitTest_WriteLine(context, "[input]");
    MvLib_UnitTest_LogDoubleArray(context, "double[]", "dArray", values, count, "");
    MvLib_UnitTest_LogEnum(context, "int", "nArray", count, "");
    double actual[5] = {};
    KRUTL_BepaalStdAfwEnVarCoeff(values, count, type, &actual[0], &actual[1], &actual[2], &actual[3],
                                 &actual[4]);
    MvLib_UnitTest_WriteLine(context, "[output]");
    const char* names[5] = {"som", "gem", "var", "std", "vac"};
    const double expected[5] = {som, gem, var, std, vac};
    bool verdict = true;
    for (int i = 0; i < 5; ++i)
        verdict &=
            MvLib_UnitTest_CheckDouble(context, "double", names[i], expected[i], actual[i], tolerance, "u ");
    MvLib_UnitTest_LogTestResult(context, verdict);
    MvLib_UnitTest_CountResult(context, verdict, slot);
    return verdict;
}
