// The utility library's suite: the enumeration operators, the logged cases of the numeric and geometry
// functions, then the matrix, the polynomial fit and the precision report, which count nothing.
#include "utlextra/utlextra.h"

#include <krunittest/suites.h>
#include <krunittest/wrappers.h>
#include <krutl/identity.h>
#include <krutl/utl.h>

#include <cmath>
#include <cstring>

namespace
{
// The 13 cases of two bars in line with each other; bar 1 runs from (1000, 100) to (9000, 100) except
// in case 9.
bool TEST_KRUTL_LijnenInElkaarsVerlengde(STR_MVLIB_UNITTEST_CONTEXT* context)
{
    const double tol = 0.001;
    const double s1 = 1000.0 * KRUTL_dSin(1.0);
    const double s15 = 1000.0 * KRUTL_dSin(1.5);
    struct Case
    {
        double x1s1, z1s1, x2s1, z2s1, x1s2, z1s2, x2s2, z2s2, loodrecht, evenwijdig, hoek;
        bool expected;
    };
    const Case cases[] = {
        {1000, 100, 9000, 100, -1000, 100, 0, 100, 0.001, 1000.1, 0.001, true},
        {1000, 100, 9000, 100, -1000, 100, 0, 100, 0.001, 999, 0.001, false},
        {1000, 100, 9000, 100, 10000, 100, 12000, 100, 0.001, 1000.1, 0.001, true},
        {1000, 100, 9000, 100, 10000, 100, 12000, 100, 0.001, 999, 0.001, false},
        {1000, 100, 9000, 100, 10000, 100 + 10 - 0.01, 12000, 100 + 10 - 0.01, 10, 1000.1, 0.001, true},
        {1000, 100, 9000, 100, 10000, 100 - 10 + 0.01, 12000, 100 - 10 + 0.01, 10, 1000.1, 0.001, true},
        {1000, 100, 9000, 100, 10000, 100 + 10 + 0.1, 12000, 100 + 10 + 0.1, 10, 1000.1, 0.001, false},
        {1000, 100, 9000, 100, 10000, 100 - 10 - 0.1, 12000, 100 - 10 - 0.1, 10, 1000.1, 0.001, false},
        {1000, 100, 5000, 3100, 5400, 3400, 9400, 6400, 0.001, 500, 0.001, true},
        {1000, 100, 9000, 100, 9000, 100, 10000, 100 + s1, s1 + 0.001, 1000.1, 1, true},
        {1000, 100, 9000, 100, 9000, 100 + s1, 10000, 100, s1 + 0.001, 1000.1, 1, true},
        {1000, 100, 9000, 100, 9000, 100, 10000, 100 + s15, s15 + 0.001, 1000.1, 1, false},
        {1000, 100, 9000, 100, 9000, 100 + s15, 10000, 100, s15 + 0.001, 1000.1, 1, false},
    };
    bool ok = true;
    for (const Case& c : cases)
        ok &= TESTPROC_LiggenLijnenInelkaarsVerlengde(context, c.x1s1, c.z1s1, c.x2s1, c.z2s1, c.x1s2, c.z1s2,
                                                      c.x2s2, c.z2s2, c.loodrecht, c.evenwijdig, c.hoek,
                                                      c.expected, tol);
    return ok;
}

void TEST_KRUTL_StdAfw1(STR_MVLIB_UNITTEST_CONTEXT* context)
{
    const double tol = 0.001;
    double values[] = {1, 2, 4, 4, 9};
    const double som = 20, gem = 4, var = 9.5, std = 3.08, vac = 77;
    TESTPROC_KRUTL_BepaalStdAfwEnVarCoeff(context, values, 5, 2, som, gem, var, std, vac, tol);
    for (double& v : values)
        v *= 2;
    TESTPROC_KRUTL_BepaalStdAfwEnVarCoeff(context, values, 5, 2, 2 * som, 2 * gem, 4 * var, 2 * std, vac,
                                          tol);
    TESTPROC_KRUTL_BepaalStdAfwEnVarCoeff(context, values, 0, 2, 0, 0, 0, 0, 0, tol);
}

void TEST_KRUTL_StdAfw2(STR_MVLIB_UNITTEST_CONTEXT* context)
{
    const double values[] = {3, 5, 3, 1, 6, 4, 1, 3, 2, 4};
    TESTPROC_KRUTL_BepaalStdAfwEnVarCoeff(context, values, 10, 2, 32, 3.2, 2.62, 1.62, 50.6, 0.001);
}

void TEST_KRUTL_StdAfw3(STR_MVLIB_UNITTEST_CONTEXT* context)
{
    const double tol = 0.001;
    const double equal[] = {100, 100, 100};
    TESTPROC_KRUTL_BepaalStdAfwEnVarCoeff(context, equal, 3, 1, 300, 100, 0, 0, 0, tol);
    const double spread[] = {90, 100, 110};
    TESTPROC_KRUTL_BepaalStdAfwEnVarCoeff(context, spread, 3, 1, 300, 100, 66.67, 8.16, 8.16, tol);
    const double wide[] = {1, 5, 6, 8, 10, 40, 65, 88};
    TESTPROC_KRUTL_BepaalStdAfwEnVarCoeff(context, wide, 8, 1, 223, 27.875, 947.36, 30.78, 110.4, tol);
}

// The table lookups run without a comparison.
void TEST_KRUTL_IntPolTabel()
{
    const double x[] = {30, 60, 90, 120};
    const double y[] = {530, 777, 920, 987};
    for (double at : {80.0, 31.0, 120.0, 29.0, 121.0})
    {
        double value = 0;
        INT found = 0;
        KRUTL_dIntPolTabel(x, y, 4, at, &value, &found);
    }
}

void TEST_KRUTL_IntPolRecords()
{
    constexpr int kRecord = 28, kX = 2, kY = 16;
    unsigned char records[4 * kRecord] = {};
    const double x[] = {30, 60, 90, 120};
    const double y[] = {530, 777, 920, 987};
    for (int i = 0; i < 4; ++i)
    {
        std::memcpy(records + i * kRecord + kX, &x[i], sizeof(double));
        std::memcpy(records + i * kRecord + kY, &y[i], sizeof(double));
    }
    KRUTL_GetArrayWaarde(records, records + kX, kRecord, 8, 4, 0);
    KRUTL_GetArrayWaarde(records, records + kY, kRecord, 8, 4, 0);
    KRUTL_GetArrayWaarde(records, records + kX, kRecord, 8, 4, 2);
    KRUTL_GetArrayWaarde(records, records + kY, kRecord, 8, 4, 3);
    KRUTL_GetArrayWaarde(records, records + kY, kRecord, 8, 4, 4);
    const auto lookUp = [&](double at, INT extrapolate)
    {
        double value = 0;
        INT found = 0;
        KRUTL_dIntPolRecords(records, records + kX, 8, records + kY, 8, kRecord, 4, at, extrapolate, &value,
                             &found);
    };
    for (double at : {80.0, 31.0, 120.0, 29.0, 121.0})
        lookUp(at, 0);
    for (double at : {29.0, 0.0, 121.0, 150.0})
        lookUp(at, 1);
}

void TEST_KRUTL_StatistiekEnTabellen(STR_MVLIB_UNITTEST_CONTEXT* context)
{
    TEST_KRUTL_StdAfw1(context);
    TEST_KRUTL_StdAfw2(context);
    TEST_KRUTL_StdAfw3(context);
    TEST_KRUTL_IntPolTabel();
    TEST_KRUTL_IntPolRecords();
}

void TESTMAIN_KRUTL(STR_MVLIB_UNITTEST_CONTEXT* context)
{
    const double tol = 0.001;
    const double tol3 = tol / 10; // three decimals
    char path[260] = {};
    MvLib_UnitTest_GetLogPath("krutl-unittest.log.htm", 0, path, sizeof path);
    int saved = 1;
    MvLib_UnitTest_OpenLog(context, path, &saved);

    TESTPROC_Rel_Info_UTL(context, static_cast<float>(Rel_Info_UTL()), tol);
    TESTPROC_Init_of_Exit_KRUTL(context, "KRUTL", 1);

    TESTPROC_KRUTL_Polynoom4(context, 4, 5, 6, 7, 8, 1.5,
                             4 * std::pow(1.5, 4) + 5 * std::pow(1.5, 3) + 6 * 1.5 * 1.5 + 7 * 1.5 + 8, tol);
    TESTPROC_KRUTL_Polynoom3(context, 5, 6, 7, 8, 1.5, 5 * std::pow(1.5, 3) + 6 * 1.5 * 1.5 + 7 * 1.5 + 8,
                             tol);

    const double sqrt2 = std::sqrt(2.0), sqrt3 = std::sqrt(3.0);
    TESTPROC_GetAfstPuntTotLijn(context, 0, 0, 0, 5, -1, -1, -1, -1, false, tol);
    TESTPROC_GetAfstPuntTotLijn(context, 0, 0, 5, 0, -1, -1, 1, -1, false, tol);
    TESTPROC_GetAfstPuntTotLijn(context, 0, 0, 5, 5, -1, -1, 0, -sqrt2, false, tol);
    TESTPROC_GetAfstPuntTotLijn(context, 0, 0, 5, 5, 1, 1, 0, sqrt2, true, tol);

    TESTPROC_BepaalLijnLengte(context, 1, 0, 5, 0, 4, tol);
    TESTPROC_BepaalLijnLengte(context, 0, 1, 0, 5, 4, tol);
    TESTPROC_BepaalLijnLengte(context, 1, 1, 5, 5, 4 * sqrt2, tol);
    TESTPROC_BepaalLijnLengte3D(context, 1, 0, 0, 5, 0, 0, 4, tol);
    TESTPROC_BepaalLijnLengte3D(context, 0, 1, 0, 0, 5, 0, 4, tol);
    TESTPROC_BepaalLijnLengte3D(context, 0, 0, 1, 0, 0, 5, 4, tol);
    TESTPROC_BepaalLijnLengte3D(context, 1, 1, 0, 5, 5, 0, 4 * sqrt2, tol);
    TESTPROC_BepaalLijnLengte3D(context, 0, 1, 1, 0, 5, 5, 4 * sqrt2, tol);
    TESTPROC_BepaalLijnLengte3D(context, 1, 1, 1, 5, 5, 5, 4 * sqrt3, tol);

    // Rounding: value, decimals, expected; three decimals compare within a tenth of the tolerance.
    struct Rounding
    {
        double value;
        int decimals;
        double expected;
    };
    const Rounding roundings[] = {{1.2345678, 3, 1.235}, {1.2345678, 2, 1.23}, {1.2345678, 1, 1.2},
                                  {1.2345678, 0, 1},     {1.2345678, -1, 0},   {8.7654321, 3, 8.765},
                                  {8.7654321, 2, 8.77},  {8.7654321, 1, 8.8},  {8.7654321, 0, 9},
                                  {8.7654321, -1, 10}};
    for (const Rounding& r : roundings)
        TESTPROC_mv_round(context, r.value, r.decimals, r.expected, r.decimals == 3 ? tol3 : tol);
    for (const Rounding& r : roundings)
        TESTPROC_KRUTL_dRound(context, r.value, r.decimals, r.expected, r.decimals == 3 ? tol3 : tol);
    TESTPROC_KRUTL_dRound(context, 8765.4321, -1, 8770, tol);
    TESTPROC_KRUTL_dRound(context, 8765.4321, -2, 8800, tol);
    TESTPROC_KRUTL_dRound(context, 8765.4321, -3, 9000, tol);

    struct EqualRelAbs
    {
        double a, b, rel, abs;
        bool expected;
    };
    const EqualRelAbs equals[] = {
        {0, 0, 0.02, 0.1, true},      {10, 10, 0.02, 0.1, true},      {1e10, 1e10, 0.02, 0.1, true},
        {0, 0.2, 0.02, 0.2, true},    {10, 10.2, 0.02, 0.2, true},    {1e10, 1.02e10, 0.02, 0.2, true},
        {0, 0.2, 0.019, 0.19, false}, {10, 10.2, 0.019, 0.19, false}, {1e10, 1.02e10, 0.019, 0.19, false},
        {0.2, 0, 0.019, 0.19, false}, {10.2, 10, 0.019, 0.19, false}, {1.02e10, 1e10, 0.019, 0.19, false},
        {0, 0.4, 0.02, 0.401, true},  {10, 10.4, 0.02, 0.401, true},  {1e10, 1.04e10, 0.02, 4.01e8, true},
        {0, 0.4, 0.02, 0.399, false}, {10, 10.4, 0.02, 0.399, false}, {1e10, 1.04e10, 0.02, 399000, false},
        {0, 0.3, 0.02, 0.2, false},   {10, 10.3, 0.02, 0.2, false},   {1e10, 1.03e10, 0.02, 0.2, false},
    };
    for (const EqualRelAbs& e : equals)
        TESTPROC_KRUTL_TestEqualRelAbs(context, e.a, e.b, e.rel, e.abs, e.expected, tol);

    TESTPROC_KRUTL_BepaalGewogenGemiddelde(context, 4000, 0.5, 2000, 1.5, 2500, tol);
    TESTPROC_KRUTL_BepaalGewogenGemiddelde(context, 4000, 0.5, 0, 1.5, 1000, tol);
    TESTPROC_KRUTL_BepaalGewogenGemiddelde(context, 4000, 0.5, 0, 0, 4000, tol);
    TESTPROC_KRUTL_BepaalGewogenGemiddelde(context, 0, 0.5, 2000, 1.5, 1500, tol);
    TESTPROC_KRUTL_BepaalGewogenGemiddelde(context, 0, 0, 2000, 1.5, 2000, tol);
    TESTPROC_KRUTL_BepaalGewogenGemiddelde(context, 4000, 0, 2000, 0, 0, tol);
    TESTPROC_KRUTL_BepaalGemiddelde(context, 40, 100, 70, tol);

    TESTPROC_KRUTL_fInterpolatie(context, 12, 10, 20, 40, 0, 32, tol);
    TESTPROC_KRUTL_fInterpolatie(context, 18, 10, 20, 40, 0, 8, tol);
    TESTPROC_KRUTL_dInterpolatie(context, 12, 10, 20, 40, 0, 32, tol);
    TESTPROC_KRUTL_dInterpolatie(context, 18, 10, 20, 40, 0, 8, tol);

    TESTPROC_KRUTL_Inhoud_Rechte_Cirkelcilinder(context, 2, 1.75, 21.991, tol);
    TESTPROC_KRUTL_Inhoud_Afgeknotte_Cirkelkegel(context, 2, 1.5, 3, 29.0597, tol);

    TESTPROC_KRUTL_fTan(context, 30.0f, 0.57735f, tol);
    TESTPROC_KRUTL_fSin(context, 30.0f, 0.5f, tol);
    TESTPROC_KRUTL_fCos(context, 30.0f, 0.866f, tol);
    TESTPROC_KRUTL_fAtan(context, 30.0f, 88.0908f, tol);
    TESTPROC_KRUTL_dTan(context, 30.0, 0.57735, tol);
    TESTPROC_KRUTL_dSin(context, 30.0, 0.5, tol);
    TESTPROC_KRUTL_dCos(context, 30.0, 0.866, tol);
    TESTPROC_KRUTL_dAtan(context, 30.0, 88.0908, tol);

    TESTPROC_KRUTL_IsIntegerGetal(context, 5.0, 1e-5, true, tol);
    TESTPROC_KRUTL_IsIntegerGetal(context, 5.09, 0.1, true, tol);
    TESTPROC_KRUTL_IsIntegerGetal(context, 5.1, 0.1, true, tol);
    TESTPROC_KRUTL_IsIntegerGetal(context, 5.11, 0.1, false, tol);

    TESTPROC_KRUTL_GetKernRondeDoorsnede(context, 8000, 1000, tol);

    struct Angle
    {
        double x1, y1, x2, y2, expected;
    };
    const Angle angles[] = {{0, 0, 10, 0, 0},     {0, 0, 0, 10, 90},    {0, 0, 0, -10, -90},
                            {0, 0, 10, 10, 45},   {0, 0, -10, 10, 135}, {0, 0, -10, -10, -135},
                            {0, 0, 10, -10, -45}, {4, 4, 14, -6, -45}};
    for (const Angle& a : angles)
        TESTPROC_KRUTL_dGetAngle(context, a.x1, a.y1, a.x2, a.y2, a.expected, tol);
    for (const Angle& a : angles)
        TESTPROC_KRUTL_fGetAngle(context, static_cast<float>(a.x1), static_cast<float>(a.y1),
                                 static_cast<float>(a.x2), static_cast<float>(a.y2),
                                 static_cast<float>(a.expected), tol);

    TESTPROC_KRUTL_BepaalHoekGrad(context, 4, 3, 36.87, tol);
    TESTPROC_KRUTL_BepaalHoekRad(context, 4, 3, 0.6435, tol);

    TESTPROC_KRUTL_IntPol(context, 10, 20, 12, 40, 0, 32, tol);
    TESTPROC_KRUTL_IntPol(context, 10, 20, 18, 40, 0, 8, tol);

    TESTPROC_MvIsDigit(context, 'A', false);
    TESTPROC_MvIsDigit(context, 'z', false);
    TESTPROC_MvIsDigit(context, '0', true);
    TESTPROC_MvIsDigit(context, '9', true);

    TEST_KRUTL_LijnenInElkaarsVerlengde(context);

    TESTPROC_KRUTL_IsDeelbaar(context, 65, 22, false);
    TESTPROC_KRUTL_IsDeelbaar(context, 66, 22, true);
    TESTPROC_KRUTL_IsDeelbaar(context, 67, 22, false);
    TESTPROC_mv_remainder(context, 65, 22, 21, tol);
    TESTPROC_mv_remainder(context, 66, 22, 0, tol);
    TESTPROC_mv_remainder(context, 67, 22, 1, tol);
    TESTPROC_iRound(context, 65, 22, 66);
    TESTPROC_iRound(context, 66, 22, 66);
    TESTPROC_iRound(context, 67, 22, 88);

    TEST_KRUTL_StatistiekEnTabellen(context);

    MvLib_UnitTest_CloseLog(context, &saved);
}
} // namespace

int KRUTL_Unit_Test(STR_MVLIB_UNITTEST_CONTEXT* context)
{
    TEST_KRUTL_EnumOperators(context);
    TESTMAIN_KRUTL(context);
    TEST_KRUTL_Matrix(context);
    TEST_KRUTL_Solver(context);
    TEST_KRUTL_Precisie(context);
    return MvLib_UnitTest_NonNegative(context->iAantalFout);
}
