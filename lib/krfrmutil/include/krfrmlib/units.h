// Physical values in the user's units: the unit record, the dimension code of a value, the conversion
// between a value in base units and its text, and the trimming of number texts. Numbers are read and
// written in the C locale whatever the desktop's; the decimal separator is that of <krfrmlib/numberlists.h>.
#pragma once

#include <win32/types.h>

// One unit choice per basic quantity.
struct structEenheden
{
    int iForce;  // 0 base unit, 1 factor 0.001, 2 factor 0.0044497...
    int iAngle;  // 0 radian, 1 degree, 2 gon
    int iLength; // 0 m, 1 dm, 2 cm, 3 mm, 4 inch, 5 foot, 6 foot with feet and inches
    int iStress; // only for a stress (force per length squared): 1 and 3 factor 1000, 2 factor 6.897...
};

// The process's unit record: base units, stresses in thousands.
extern const structEenheden g_Eenheden;

// Dimension codes: force, angle and the length exponent in the numerator and in the denominator.
constexpr UINT DIM_FORCE = 0x10000000u;
constexpr UINT DIM_ANGLE = 0x01000000u;
constexpr UINT DIM_LENGTH_MASK = 0x00700000u;
constexpr UINT DIM_PER_FORCE = 0x00001000u;
constexpr UINT DIM_PER_ANGLE = 0x00000100u;
constexpr UINT DIM_PER_LENGTH_MASK = 0x00000070u;
constexpr UINT DIM_LENGTH = 0x00100000u; // a plain length
constexpr UINT DIM_STRESS = 0x10000020u; // force per length squared

// The factor that turns a value in the user's unit into the base unit.
double GetUnitFactor(const structEenheden* pUnits, UINT uDimension);
// The number of decimals a value of the dimension is shown with.
int GetUnitDecimals(const structEenheden* pUnits, UINT uDimension);
// "%.3lf", or with a width "%10.3lf" (decimals at most width - 3), in a buffer shared by all calls.
const char* GetUnitFormat(const structEenheden* pUnits, UINT uDimension, int iWidth);
// The value of a text in the user's unit, in base units; a text that is no number reads as 0.
double ParseValueWithUnit(const char* szText, const structEenheden* pUnits, UINT uDimension);
// Writes a value in base units in the user's unit (trimmed on request); returns the buffer.
char* FormatValueWithUnit(char* szBuffer, int nSize, double dValue, const structEenheden* pUnits,
                          UINT uDimension, BOOL bTrim);

// Feet and inches: 5.5417 feet is 5' 6 1/2" with the finest fraction 1/32.
char* FormatFeetInch(double dFeet, int iFraction, char* szBuffer, int nSize);
// The decimal feet of a feet-and-inches text ("5.541667"), or "ERROR!" for a broken fraction.
char* ParseFeetInch(const char* szText, char* szBuffer, int nSize);

// printf into the buffer (cut at its size) with "." turned into the decimal separator; the formatter's
// result.
int FormatLocal(char* szBuffer, int nSize, const char* szFormat, ...) __attribute__((format(printf, 3, 4)));
// FormatLocal of one double, then TrimNumber with leading zeros removed.
int FormatDoubleTrimmed(char* szBuffer, int nSize, const char* szFormat, double dValue);
// Removes insignificant zeros (of the fraction, the exponent and, on request, in front) and a separator
// then last; "." counts as a separator too with the point switch. Returns the new length.
int TrimNumber(char* szText, int nLength, BOOL bLeadingZeros, BOOL bPoint);
// Removes up to count copies (-1: all) of the character from the end, never the first character.
int TrimTrailingChar(char* szText, int nLength, char c, int nCount);
// A fixed-width field of flags and a value from the first, third and fifth of six doubles: "NDV999999".
char* FormatNdmValue(const double* pdRecord, char* szBuffer, int nSize, int iMode);
// x to the power n.
double PowInt(double x, int n);
