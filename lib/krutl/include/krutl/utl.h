// Small numeric and plane-geometry helpers. Angles in degrees are converted with pi = 3.141592653589793.
// Functions whose name holds a lower-case f work on floats: computed in double, rounded to float.
#pragma once

#include <win32/types.h>

extern "C"
{
    // Comparisons and tests.
    BOOL KRUTL_dTestEqualRel(double a, double b, double tol);
    BOOL KRUTL_fTestEqualRel(float a, float b, float tol);
    BOOL KRUTL_TestEqualRelAbs(double a, double b, double cRel, double dAbs);
    BOOL KRUTL_IsIntegerGetal(double dGetal, double dPrecisie);
    BOOL KRUTL_IsDeelbaar(INT iGetal, INT iVeelvoud);
    BOOL MvIsDigit(UINT cChar);

    // Means, statistics, safe division.
    double KRUTL_BepaalGemiddelde(double a, double b);
    double KRUTL_BepaalGewogenGemiddelde(double dWaardeI, double dLengteI, double dWaardeJ, double dLengteJ);
    double KRUTL_dSafeDivide(double a, double b, double dAnders, double eps);
    // iSoort 1: population, 2: sample; the coefficient of variation in per cent.
    void KRUTL_BepaalStdAfwEnVarCoeff(const double* dArray, INT nArray, INT iSoort, double* pSom,
                                      double* pGemiddelde, double* pVariantie, double* pStdAfw,
                                      double* pVarCoeff);

    // Angles and trigonometry in degrees.
    double KRUTL_BepaalHoekGrad(double dx, double dy);
    double KRUTL_BepaalHoekRad(double dx, double dy);
    double KRUTL_dGetAngle(double dX1, double dY1, double dX2, double dY2);
    float KRUTL_fGetAngle(float fX1, float fY1, float fX2, float fY2);
    double KRUTL_dSin(double dHoekInGraden);
    double KRUTL_dCos(double dHoekInGraden);
    double KRUTL_dTan(double dHoekInGraden);
    double KRUTL_dAtan(double dValue);
    float KRUTL_fSin(float fHoekInGraden);
    float KRUTL_fCos(float fHoekInGraden);
    float KRUTL_fTan(float fHoekInGraden);
    float KRUTL_fAtan(float fValue);

    // Interpolation and tables.
    double KRUTL_IntPol(double xmin, double xmax, double x, double ymin, double ymax);
    double KRUTL_dInterpolatie(double dXgezocht, double dXonder, double dXboven, double dYonder,
                               double dYboven);
    float KRUTL_fInterpolatie(float fXgezocht, float fXonder, float fXboven, float fYonder, float fYboven);
    // Result -1e38 and found 0 when x lies in no interval of the (ascending or descending) table.
    void KRUTL_dIntPolTabel(const double* pX, const double* pY, UINT nAantal, double x, double* pResultaat,
                            INT* pGevonden);
    // The value of record iIndex of a column: a double (width 8) or a float (width 4) at pEerste +
    // iIndex * iStap bytes; 0 for another width or an index outside 0 to nAantal-1. pBasis is not read.
    double KRUTL_GetArrayWaarde(const void* pBasis, const void* pEerste, INT iStap, INT iBreedte, INT nAantal,
                                INT iIndex);
    // KRUTL_dIntPolTabel over two columns of records; with bExtrapoleer 1 a value beyond the table is
    // extrapolated from the first or last interval (found stays 0).
    void KRUTL_dIntPolRecords(const void* pBasis, const void* pEersteX, INT iBreedteX, const void* pEersteY,
                              INT iBreedteY, INT iStap, INT nAantal, double x, INT bExtrapoleer,
                              double* pResultaat, INT* pGevonden);
    // The value at x of a piecewise quadratic curve of the concrete library (see the layout below);
    // 1 when x lies in a segment, else 0 with result 0.
    INT KRUTL_GetWaardeUitParabolen(const void* pKromme, double x, double* pResultaat);
    double KRUTL_Polynoom3(double par3, double par2, double par1, double par0, double x);
    double KRUTL_Polynoom4(double par4, double par3, double par2, double par1, double par0, double x);
    // Least-squares polynomial of degree n (at most 5, below the point count); coefficients constant first.
    INT KRUTL_PolynoomFit(const double* pX, const double* pY, INT nAantal, INT n, double* pCoeff);

    // Rounding.
    double KRUTL_dRound(double dWaarde, INT nDecimalen);
    double mv_round(double dbl_val, INT decimals);
    double mv_remainder(double totaal, double gedeelte);
    INT iRound(INT iAantal, INT iAfrondAantal);

    // Points and lines.
    double BepaalLijnLengte(double x1, double y1, double x2, double y2);
    double BepaalLijnLengte3D(double x1, double y1, double z1, double x2, double y2, double z2);
    // Signed distance of p from the line i-j (positive on the right of i -> j) and the distance along the
    // line from i to the foot; TRUE when the foot lies on the segment.
    BOOL GetAfstPuntTotLijn(double xi, double yi, double xj, double yj, double xp, double yp, double* pAfsLr,
                            double* pAfsEvenw);
    INT ProjecteerPuntOpLijn(double xp, double yp, double x1, double y1, double x2, double y2, double* pXVoet,
                             double* pYVoet);
    BOOL LiggenLijnenInelkaarsVerlengde(double x1s1, double z1s1, double x2s1, double z2s1, double x1s2,
                                        double z1s2, double x2s2, double z2s2, double afwijkingLoodrecht,
                                        double afwijkingEvenwijdig, double afwijkingHoek);

    // Volumes and sections.
    double KRUTL_Inhoud_Rechte_Cirkelcilinder(double r, double h);
    double KRUTL_Inhoud_Afgeknotte_Cirkelkegel(double R, double r, double h);
    double KRUTL_GetKernRondeDoorsnede(double dDiameter);

    void KRUTL_fSwap(float* pA, float* pB);
}

// Layout of the concrete library's curve record that KRUTL_GetWaardeUitParabolen reads: a 32-bit point
// count and, right after it, the address of the segments; per segment of 80 bytes the x range and the
// coefficients a, b, c of a·x² + b·x + c as doubles.
inline constexpr int KRUTL_PARABOLEN_AANTAL = 84;
inline constexpr int KRUTL_PARABOLEN_SEGMENTEN = 88;
inline constexpr int KRUTL_PARABOOL_GROOTTE = 80;
inline constexpr int KRUTL_PARABOOL_XBEGIN = 36;
inline constexpr int KRUTL_PARABOOL_XEIND = 44;
inline constexpr int KRUTL_PARABOOL_A = 52;
inline constexpr int KRUTL_PARABOOL_B = 60;
inline constexpr int KRUTL_PARABOOL_C = 68;
