// Interpolation, tables and polynomials.
#include <krutl/utl.h>

#include "constants.h"

#include <cmath>
#include <cstdint>
#include <cstring>

namespace
{
// Interpolates in tables held as plain arrays or as records with a byte stride, evaluates parabola
// segments and polynomials, and fits a polynomial by least squares. Table lookups take the first
// interval that contains x, whether the table rises or falls, and pass its ends to one linear
// interpolation. Record fields are copied out bytewise, so their addresses need no alignment.
bool LessOrEqual(double a, double b)
{
    return a <= b || std::fabs(a - b) < EPS;
}

// x lies in the interval between a and b, in either order, ends included within EPS.
bool InInterval(double a, double b, double x)
{
    return (LessOrEqual(a, x) && LessOrEqual(x, b)) || (LessOrEqual(b, x) && LessOrEqual(x, a));
}

double ReadDoubleAt(const unsigned char* p)
{
    double d = 0;
    std::memcpy(&d, p, sizeof d);
    return d;
}
} // namespace

extern "C" double KRUTL_IntPol(double xmin, double xmax, double x, double ymin, double ymax)
{
    // An interval without width has no slope, so its first y is used.
    if (std::fabs(xmax - xmin) < 1e-15)
        return ymin;
    return (ymax - ymin) / (xmax - xmin) * (x - xmin) + ymin;
}

// The two x bounds must differ, as their difference is the divisor.
extern "C" double KRUTL_dInterpolatie(double dXgezocht, double dXonder, double dXboven, double dYonder,
                                      double dYboven)
{
    return (dXgezocht - dXonder) * (dYboven - dYonder) / (dXboven - dXonder) + dYonder;
}

extern "C" float KRUTL_fInterpolatie(float fXgezocht, float fXonder, float fXboven, float fYonder,
                                     float fYboven)
{
    return static_cast<float>(KRUTL_dInterpolatie(fXgezocht, fXonder, fXboven, fYonder, fYboven));
}

// Without a matching interval the result stays -1e38 and the found flag 0. When x equals an inner
// table point, the earlier interval supplies the value, which decides the outcome at a jump with
// two equal x values.
extern "C" void KRUTL_dIntPolTabel(const double* pX, const double* pY, UINT nAantal, double x,
                                   double* pResultaat, INT* pGevonden)
{
    *pResultaat = -1e38;
    *pGevonden = 0;
    for (UINT i = 1; i < nAantal; ++i)
    {
        if (InInterval(pX[i - 1], pX[i], x))
        {
            *pResultaat = KRUTL_IntPol(pX[i - 1], pX[i], x, pY[i - 1], pY[i]);
            *pGevonden = 1;
            return;
        }
    }
}

// The step iStap is in bytes, and the width selects the type: 8 reads a double, 4 a float. Another
// width, a null start or an index outside the table gives 0.
extern "C" double KRUTL_GetArrayWaarde(const void* /*pBasis*/, const void* pEerste, INT iStap, INT iBreedte,
                                       INT nAantal, INT iIndex)
{
    if (pEerste == nullptr || iIndex < 0 || iIndex >= nAantal)
        return 0;
    const auto* p = static_cast<const unsigned char*>(pEerste) + static_cast<std::ptrdiff_t>(iIndex) * iStap;
    if (iBreedte == 8)
        return ReadDoubleAt(p);
    if (iBreedte == 4)
    {
        float f = 0;
        std::memcpy(&f, p, sizeof f);
        return f;
    }
    return 0;
}

// Both columns share step and count but may differ in width. Extrapolation happens only when
// bExtrapoleer is exactly 1, and it leaves the found flag at 0. With x 0, 10 and y 0, 20, asking
// for 15 gives 30 and flag 0.
extern "C" void KRUTL_dIntPolRecords(const void* pBasis, const void* pEersteX, INT iBreedteX,
                                     const void* pEersteY, INT iBreedteY, INT iStap, INT nAantal, double x,
                                     INT bExtrapoleer, double* pResultaat, INT* pGevonden)
{
    *pResultaat = -1e38;
    *pGevonden = 0;
    auto X = [&](INT i) { return KRUTL_GetArrayWaarde(pBasis, pEersteX, iStap, iBreedteX, nAantal, i); };
    auto Y = [&](INT i) { return KRUTL_GetArrayWaarde(pBasis, pEersteY, iStap, iBreedteY, nAantal, i); };
    for (INT i = 1; i < nAantal; ++i)
    {
        if (InInterval(X(i - 1), X(i), x))
        {
            *pResultaat = KRUTL_IntPol(X(i - 1), X(i), x, Y(i - 1), Y(i));
            *pGevonden = 1;
            return;
        }
    }
    if (bExtrapoleer != 1 || nAantal < 2)
        return;
    // Beyond an end of the table: on the side of the end record away from its neighbour.
    auto voorbij = [&](INT iEind, INT iBuur) { return X(iBuur) >= X(iEind) ? x < X(iEind) : x > X(iEind); };
    if (voorbij(0, 1))
        *pResultaat = KRUTL_IntPol(X(0), X(1), x, Y(0), Y(1));
    else if (voorbij(nAantal - 1, nAantal - 2))
        *pResultaat = KRUTL_IntPol(X(nAantal - 2), X(nAantal - 1), x, Y(nAantal - 2), Y(nAantal - 1));
}

extern "C" INT KRUTL_GetWaardeUitParabolen(const void* pKromme, double x, double* pResultaat)
{
    *pResultaat = 0;
    if (pKromme == nullptr)
        return 0;
    const auto* pRecord = static_cast<const unsigned char*>(pKromme);
    std::int32_t nPunten = 0;
    std::memcpy(&nPunten, pRecord + KRUTL_PARABOLEN_AANTAL, sizeof nPunten);
    const unsigned char* pSegmenten = nullptr;
    std::memcpy(&pSegmenten, pRecord + KRUTL_PARABOLEN_SEGMENTEN, sizeof pSegmenten);
    // There is one segment fewer than there are points, so a single point describes no curve.
    if (nPunten - 1 <= 0 || pSegmenten == nullptr)
        return 0;
    for (std::int32_t i = 0; i < nPunten - 1; ++i)
    {
        const unsigned char* s = pSegmenten + static_cast<std::ptrdiff_t>(i) * KRUTL_PARABOOL_GROOTTE;
        // Both ends are widened by 5e-11, so a value on a shared boundary is found despite
        // rounding and belongs to the earlier segment. The parabola is evaluated at x itself, not
        // at the distance from the segment's start.
        if (x + 5e-11 > ReadDoubleAt(s + KRUTL_PARABOOL_XBEGIN) &&
            ReadDoubleAt(s + KRUTL_PARABOOL_XEIND) > x - 5e-11)
        {
            *pResultaat = (ReadDoubleAt(s + KRUTL_PARABOOL_A) * x) * x +
                          ReadDoubleAt(s + KRUTL_PARABOOL_B) * x + ReadDoubleAt(s + KRUTL_PARABOOL_C);
            return 1;
        }
    }
    return 0;
}

extern "C" double KRUTL_Polynoom3(double par3, double par2, double par1, double par0, double x)
{
    // Nested multiplication avoids separate powers; par0 is the constant term.
    return ((par3 * x + par2) * x + par1) * x + par0;
}

extern "C" double KRUTL_Polynoom4(double par4, double par3, double par2, double par1, double par0, double x)
{
    return (((par4 * x + par3) * x + par2) * x + par1) * x + par0;
}

// Solves the normal equations for degree n, at most 5, and needs more points than n. It writes n +
// 1 coefficients, constant term first, the reverse of the KRUTL_Polynoom3 parameter order. On 0
// pCoeff is left untouched.
extern "C" INT KRUTL_PolynoomFit(const double* pX, const double* pY, INT nAantal, INT n, double* pCoeff)
{
    constexpr int MAXGRAAD = 5;
    if (n < 0 || n >= nAantal || n > MAXGRAAD || pX == nullptr || pY == nullptr || pCoeff == nullptr)
        return 0;
    const int m = n + 1;

    // S[k] sums x^k and T[k] sums y * x^k. The loop below fills S up to index 2n + 2, which is 12
    // at the highest degree and the last element.
    double S[2 * MAXGRAAD + 3] = {};
    double T[MAXGRAAD + 1] = {};
    S[0] = nAantal;
    for (INT p = 0; p < nAantal; ++p)
    {
        double xk = 1;
        for (int k = 1; k <= 2 * n + 2; ++k)
        {
            xk *= pX[p];
            S[k] += xk;
        }
        xk = 1;
        for (int k = 0; k <= n; ++k)
        {
            T[k] += pY[p] * xk;
            xk *= pX[p];
        }
    }

    // The left half holds the sums and the right half the identity; reducing the left to the
    // identity turns the right into the inverse.
    double M[MAXGRAAD + 1][2 * (MAXGRAAD + 1)] = {};
    for (int i = 0; i < m; ++i)
    {
        for (int j = 0; j < m; ++j)
            M[i][j] = S[i + j];
        M[i][m + i] = 1;
    }
    for (int c = 0; c < m; ++c)
    {
        const double dPivot = M[c][c];
        // Rows are not exchanged, so a zero pivot ends the fit. Two points with the same x = 1 and
        // n = 1 give rows 2 2 and 2 2, and the second pivot becomes 0.
        if (dPivot == 0)
            return 0;
        for (int j = 0; j < 2 * m; ++j)
            M[c][j] /= dPivot;
        for (int r = 0; r < m; ++r)
        {
            if (r == c)
                continue;
            const double f = M[r][c];
            for (int j = 0; j < 2 * m; ++j)
                M[r][j] -= f * M[c][j];
        }
    }
    for (int i = 0; i < m; ++i)
    {
        double dSom = 0;
        for (int k = 0; k < m; ++k)
            dSom += M[i][m + k] * T[k];
        pCoeff[i] = dSom;
    }
    return 1;
}
