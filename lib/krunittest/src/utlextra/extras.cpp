// The utility library's extras: enumeration operators, the matrix, the polynomial fit and precision.
#include "utlextra.h"

#include <krlib/trace.h>
#include <krutl/enumops.h>
#include <krutl/testmatrix.h>
#include <krutl/utl.h>

#include <cmath>

namespace
{
enum KRUTL_TESTENUM : int
{
    KRUTL_TESTENUM_0 = 0
};

KRUTL_TESTENUM E(int value)
{
    return static_cast<KRUTL_TESTENUM>(value);
}
} // namespace

void TEST_KRUTL_EnumOperators(STR_MVLIB_UNITTEST_CONTEXT*)
{
    KRUTL_TESTENUM e = E(3);
    EnumOp_Inc(e);              // 4
    EnumOp_SubAssign(e, 2);     // 2
    EnumOp_Dec(e);              // 1
    EnumOp_AddAssign(e, 3);     // 4
    e = EnumOp_Add(E(3), 1);    // 4
    e = EnumOp_Sub(E(4), 1);    // 3
    e = EnumOp_Or(E(1), E(2));  // 3
    e = EnumOp_And(E(1), E(3)); // 1
    e = E(2);
    EnumOp_OrAssign(e, E(1));  // 3
    EnumOp_AndAssign(e, E(2)); // 2
    e = EnumOp_Not(E(0));      // all bits
    e = EnumOp_Not(E(1));
    e = EnumOp_Xor(E(1), E(1)); // 0
    e = EnumOp_Xor(E(1), E(0)); // 1
    e = EnumOp_Xor(E(1), E(2)); // 3
    for (e = E(1); e <= 5; EnumOp_Inc(e))
    {
    }
    for (e = E(4); e >= 2; EnumOp_Dec(e))
    {
    }
}

bool TEST_KRUTL_Matrix(STR_MVLIB_UNITTEST_CONTEXT*)
{
    const double tol = 0.001;
    TestMatrix matrix(3, 4, FALSE);
    matrix.Row(0)[1] = 9901;
    matrix.Row(1)[2] = 9912;
    matrix.Row(1)[3] = 9913;
    bool ok = KRUTL_dTestEqualRel(matrix.Row(0)[1], 9901, tol) != FALSE;
    ok &= KRUTL_dTestEqualRel(matrix.Row(1)[2], 9912, tol) != FALSE;
    ok &= KRUTL_dTestEqualRel(matrix.Row(1)[3], 9913, tol) != FALSE;
    return ok;
}

bool TEST_KRUTL_PolynoomFitPunt(const double* c, double x, double expected, double tolerance)
{
    return KRUTL_dTestEqualRel(KRUTL_Polynoom4(c[4], c[3], c[2], c[1], c[0], x), expected, tolerance) !=
           FALSE;
}

bool TEST_KRUTL_Solver(STR_MVLIB_UNITTEST_CONTEXT*)
{
    const double tol = 0.01;
    const double x[] = {0, 30, 60, 90, 120};
    const double y[] = {0, 530, 777, 920, 987};
    double c[5] = {};
    bool ok = KRUTL_PolynoomFit(x, y, 5, 4, c) == 1;
    const double expected[] = {-3.572e-12, 25.63056, -0.3335648, 0.002503086, -7.7674897e-6};
    for (int i = 0; i < 5; ++i)
        ok &= KRUTL_dTestEqualRel(expected[i], c[i], tol) != FALSE;
    for (int i = 0; i < 5; ++i)
        ok &= TEST_KRUTL_PolynoomFitPunt(c, x[i], y[i], tol);
    ok &= TEST_KRUTL_PolynoomFitPunt(c, 15, 317, tol);
    ok &= TEST_KRUTL_PolynoomFitPunt(c, 45, 674, tol);
    ok &= TEST_KRUTL_PolynoomFitPunt(c, 75, 856, tol);
    ok &= TEST_KRUTL_PolynoomFitPunt(c, 105, 967, tol);
    return ok;
}

void TEST_KRUTL_WortelsFloat(float a, float b, float c)
{
    const float d = std::sqrt(b * b - 4 * a * c);
    KRFRMLIB_DebugPrint("%f\t%f\n", static_cast<double>((-b + d) / (2 * a)),
                        static_cast<double>((-b - d) / (2 * a)));
}

void TEST_KRUTL_WortelsDouble(double a, double b, double c)
{
    const double d = std::sqrt(b * b - 4 * a * c);
    KRFRMLIB_DebugPrint("%lf\t%lf\n", (-b + d) / (2 * a), (-b - d) / (2 * a));
}

// The long double is printed through a double ("%lf").
void TEST_KRUTL_WortelsLongDouble(long double a, long double b, long double c)
{
    const long double d = std::sqrt(b * b - 4 * a * c);
    KRFRMLIB_DebugPrint("%lf\t%lf\n", static_cast<double>((-b + d) / (2 * a)),
                        static_cast<double>((-b - d) / (2 * a)));
}

bool TEST_KRUTL_Precisie(STR_MVLIB_UNITTEST_CONTEXT*)
{
    KRFRMLIB_DebugPrint("roots of equation x^2 - 4.0000000 x + 3.9999999 = 0 are : \n");
    KRFRMLIB_DebugPrint("for float values: \n");
    TEST_KRUTL_WortelsFloat(1.0f, -4.0f, 3.9999999f);
    KRFRMLIB_DebugPrint("for double values: \n");
    TEST_KRUTL_WortelsDouble(1.0, -4.0, 3.9999999);
    KRFRMLIB_DebugPrint("for long double values: \n");
    TEST_KRUTL_WortelsLongDouble(1.0L, -4.0L, 3.9999999L);

    float f = 1234567890123456.8f;
    double d = 1234567890123456.8;
    long double l = 1234567890123456.8L;
    KRFRMLIB_DebugPrint("startwaarde float       : %f \n", static_cast<double>(f));
    KRFRMLIB_DebugPrint("startwaarde double      : %lf\n", d);
    KRFRMLIB_DebugPrint("startwaarde long double : %lf\n", static_cast<double>(l));
    const float multiplierF = 1.9876543210987654e20f;
    const double multiplierD = 1.9876543210987654e20;
    const long double multiplierL = 1.9876543210987654e20L;
    const float sineF = 50 * std::sin(1.2345678901234567f);
    const double sineD = 50 * std::sin(1.2345678901234567);
    const long double sineL = 50 * std::sin(1.2345678901234567L);
    for (int i = 0; i < 10000; ++i)
    {
        f = (f * multiplierF + sineF - sineF) / multiplierF;
        d = (d * multiplierD + sineD - sineD) / multiplierD;
        l = (l * multiplierL + sineL - sineL) / multiplierL;
    }
    KRFRMLIB_DebugPrint("eind waarde float       : %lf\n", static_cast<double>(f));
    KRFRMLIB_DebugPrint("eind waarde double      : %lf\n", d);
    KRFRMLIB_DebugPrint("eind waarde long double : %lf\n", static_cast<double>(l));

    double s = std::sqrt(3.0);
    KRFRMLIB_DebugPrint("s=%lf s^2=%lf\n", s, s * s);
    int steps = 0;
    while (s * s < 3)
    {
        s += 2.220446049250313e-16;
        KRFRMLIB_DebugPrint("%lf %lf \n", s, s * s);
        ++steps;
    }
    KRFRMLIB_DebugPrint(
        "sqrt(3L) is approximately %d multiples of LDBL_EPSILON away from the correct value.\n", steps);
    return true;
}
