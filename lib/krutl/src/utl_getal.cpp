// Comparisons, means, statistics, rounding and angles.
#include <krutl/utl.h>

#include "constants.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <limits>

namespace
{
// Gathers small numeric helpers: tolerant comparisons, means and spread, rounding, and
// trigonometry in degrees. The trigonometric functions convert between degrees and radians around
// the standard library calls, and the float variants compute in double through their double
// counterparts and narrow the result. Roundings that pass through a 32-bit integer share one
// saturating conversion, which limits their range. No state is kept between calls.
double ToRadians(double dGraden)
{
    return dGraden * PI / 180;
}

double ToDegrees(double dRad)
{
    return dRad * 180 / PI;
}

// Truncation towards zero to a 32-bit integer, saturating instead of overflowing (NaN gives 0).
INT RoundedInt(double d)
{
    if (std::isnan(d))
        return 0;
    // Both limits are tested before the cast, because converting a double outside the integer
    // range is undefined behaviour.
    if (d >= 2147483647.0)
        return std::numeric_limits<INT>::max();
    if (d <= -2147483648.0)
        return std::numeric_limits<INT>::min();
    return static_cast<INT>(d);
}
} // namespace

extern "C" BOOL KRUTL_dTestEqualRel(double a, double b, double tol)
{
    const double d = std::fabs(a - b);
    const double m = std::max(std::fabs(a), std::fabs(b));
    // Near zero a purely relative limit shrinks to almost nothing, so for differences up to 1e-10
    // the magnitude is taken as at least tol. Comparing 0 with 1e-12 at tol 1e-5 gives a limit of
    // 1e-10 and passes, where m * tol would be 1e-17 and fail.
    const double dGrens = d > 1e-10 ? std::fabs(m * tol) : std::fabs(std::max(m, tol) * tol);
    return d <= dGrens;
}

extern "C" BOOL KRUTL_fTestEqualRel(float a, float b, float tol)
{
    const float d = std::fabs(a - b);
    const float m = std::max(std::fabs(a), std::fabs(b));
    // The product is formed in double so that a small limit is not rounded to float first.
    const double dGrens = d > 1e-10
                              ? std::fabs(static_cast<double>(m) * tol)
                              : std::fabs(std::max(static_cast<double>(m), static_cast<double>(tol)) * tol);
    return d <= dGrens;
}

extern "C" BOOL KRUTL_TestEqualRelAbs(double a, double b, double cRel, double dAbs)
{
    const double d = std::fabs(a - b);
    if (d <= dAbs)
        return TRUE;
    return d <= std::fabs(std::max(std::fabs(a), std::fabs(b)) * cRel);
}

// The comparison is strict, so a precision of 0 gives false even for a whole number.
extern "C" BOOL KRUTL_IsIntegerGetal(double dGetal, double dPrecisie)
{
    return std::fabs(dGetal - KRUTL_dRound(dGetal, 0)) < dPrecisie;
}

extern "C" BOOL KRUTL_IsDeelbaar(INT iGetal, INT iVeelvoud)
{
    if (iVeelvoud == 0)
        return FALSE; // no multiple of 0 but 0 itself; refused rather than divided by
    // Every integer divides by -1, and the smallest INT % -1 would overflow.
    if (iVeelvoud == -1)
        return TRUE;
    return iGetal % iVeelvoud == 0;
}

extern "C" BOOL MvIsDigit(UINT cChar)
{
    return cChar < 256 && cChar >= '0' && cChar <= '9';
}

extern "C" double KRUTL_BepaalGemiddelde(double a, double b)
{
    return (a + b) / 2;
}

extern "C" double KRUTL_BepaalGewogenGemiddelde(double dWaardeI, double dLengteI, double dWaardeJ,
                                                double dLengteJ)
{
    const double dLengte = dLengteI + dLengteJ;
    // Written as a negated test so that a NaN length also gives 0. Values 10 and 20 over lengths 1
    // and 3 give 70 / 4 = 17.5.
    if (!(dLengte > 0))
        return 0;
    return (dWaardeI * dLengteI + dWaardeJ * dLengteJ) / dLengte;
}

extern "C" double KRUTL_dSafeDivide(double a, double b, double dAnders, double eps)
{
    return std::fabs(b) > eps ? a / b : dAnders;
}

// Kind 1 divides the squared deviations by n, kind 2 by n - 1; another kind yields only sum and
// mean. For 2, 4, 6 the sum is 12, the mean 4 and the squared deviations 8, so kind 2 gives
// variance 4, deviation 2 and a coefficient of 50 percent.
extern "C" void KRUTL_BepaalStdAfwEnVarCoeff(const double* dArray, INT nArray, INT iSoort, double* pSom,
                                             double* pGemiddelde, double* pVariantie, double* pStdAfw,
                                             double* pVarCoeff)
{
    *pSom = 0;
    *pGemiddelde = 0;
    *pVariantie = 0;
    *pStdAfw = 0;
    *pVarCoeff = 0;
    if (nArray < 1 || dArray == nullptr)
        return;
    double dSom = 0;
    for (INT i = 0; i < nArray; ++i)
        dSom += dArray[i];
    const double dGem = dSom / nArray;
    double s = 0;
    for (INT i = 0; i < nArray; ++i)
        s += (dArray[i] - dGem) * (dArray[i] - dGem);
    *pSom = dSom;
    *pGemiddelde = dGem;
    double dVar = 0;
    if (iSoort == 1)
        dVar = s / nArray;
    else if (iSoort == 2)
        dVar = nArray < 2 ? 0 : s / (nArray - 1);
    else
        return;
    *pVariantie = dVar;
    *pStdAfw = std::sqrt(dVar);
    *pVarCoeff = KRUTL_dSafeDivide(*pStdAfw, dGem, 0, 1e-15) * 100;
}

extern "C" double KRUTL_BepaalHoekGrad(double dx, double dy)
{
    return ToDegrees(KRUTL_BepaalHoekRad(dx, dy));
}

extern "C" double KRUTL_BepaalHoekRad(double dx, double dy)
{
    // A vector this short has no usable direction and counts as angle 0.
    if (std::fabs(dx) < 1e-10 && std::fabs(dy) < 1e-10)
        return 0;
    return std::atan2(dy, dx);
}

extern "C" double KRUTL_dGetAngle(double dX1, double dY1, double dX2, double dY2)
{
    const double dx = dX2 - dX1;
    const double dy = dY2 - dY1;
    // A vertical direction is settled before the division by dx; coinciding points also land here
    // and give -90.
    if (dx == 0)
        return dY2 > dY1 ? 90 : -90;
    const double a = KRUTL_dAtan(dy / dx);
    if (dx > 0)
        return a;
    // The arctangent cannot tell opposite directions apart, so the left half-plane is shifted by
    // 180: from (0,0) to (-1,-1) it gives 45, which becomes -135.
    return dy < 0 ? a - 180 : a + 180;
}

extern "C" float KRUTL_fGetAngle(float fX1, float fY1, float fX2, float fY2)
{
    return static_cast<float>(KRUTL_dGetAngle(fX1, fY1, fX2, fY2));
}

extern "C" double KRUTL_dSin(double dHoekInGraden)
{
    return std::sin(ToRadians(dHoekInGraden));
}

extern "C" double KRUTL_dCos(double dHoekInGraden)
{
    return std::cos(ToRadians(dHoekInGraden));
}

extern "C" double KRUTL_dTan(double dHoekInGraden)
{
    return std::tan(ToRadians(dHoekInGraden));
}

extern "C" double KRUTL_dAtan(double dValue)
{
    return ToDegrees(std::atan(dValue));
}

extern "C" float KRUTL_fSin(float fHoekInGraden)
{
    return static_cast<float>(KRUTL_dSin(fHoekInGraden));
}

extern "C" float KRUTL_fCos(float fHoekInGraden)
{
    return static_cast<float>(KRUTL_dCos(fHoekInGraden));
}

extern "C" float KRUTL_fTan(float fHoekInGraden)
{
    return static_cast<float>(KRUTL_dTan(fHoekInGraden));
}

extern "C" float KRUTL_fAtan(float fValue)
{
    return static_cast<float>(KRUTL_dAtan(fValue));
}

extern "C" double KRUTL_dRound(double dWaarde, INT nDecimalen)
{
    const double dSchaal = std::pow(10.0, nDecimalen);
    if (dSchaal == 0)
        return 0; // a step beyond the largest double: every value rounds to 0
    const double b = std::pow(10.0, static_cast<double>(nDecimalen) + 1) * dWaarde;
    if (std::isfinite(dWaarde) && !std::isfinite(b))
        return dWaarde; // the value has no digits left to round at this decimal
    // One extra decimal is kept and 5 added to it away from zero, so halves round outwards: 12.5
    // at 0 decimals becomes 125, 130, 13, and -12.5 becomes -13. Negative decimals work too: 1234
    // at -2 gives 1200.
    const double t = dWaarde < 0 ? (b - 5) / 10 : (b + 5) / 10;
    return std::trunc(t) / dSchaal;
}

extern "C" double mv_round(double dbl_val, INT decimals)
{
    const double p = std::pow(10.0, decimals);
    if (p == 0)
        return 0; // a step beyond the largest double: every value rounds to 0
    // Halves go upwards here, so -2.5 becomes -2 where KRUTL_dRound gives -3. The scaled value
    // must fit 32 bits: at 2 decimals the result stops at 21474836.47.
    return RoundedInt(std::floor(p * dbl_val + 0.5)) / p;
}

extern "C" double mv_remainder(double totaal, double gedeelte)
{
    // The quotient is cut towards zero, so the remainder keeps the sign of totaal: -7.5 by 2 gives
    // -3 and -1.5. A gedeelte of 0 returns totaal, since the saturated quotient is multiplied by
    // 0.
    const INT t = RoundedInt(totaal / gedeelte);
    return totaal - t * gedeelte;
}

extern "C" INT iRound(INT iAantal, INT iAfrondAantal)
{
    if (iAfrondAantal == 0)
        return iAantal; // no multiple to round to
    // For a positive step the result moves away from zero: 12 by 5 gives 2.4, then 3, then 15, and
    // -12 gives -15.
    const double q = static_cast<double>(iAantal) / iAfrondAantal;
    if (iAantal >= 0)
        return RoundedInt(std::ceil(q) * iAfrondAantal + 0.5);
    return RoundedInt(std::floor(q) * iAfrondAantal - 0.5);
}

extern "C" void KRUTL_fSwap(float* pA, float* pB)
{
    std::swap(*pA, *pB);
}
