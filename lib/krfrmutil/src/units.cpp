// Units, value texts and the trimming of number texts.
#include <krfrmlib/numberlists.h>
#include <krfrmlib/units.h>

#include <krio/krio.h>

#include <algorithm>
#include <clocale>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <locale.h>
#include <string>

const structEenheden g_Eenheden = {0, 0, 0, 1};

namespace
{
constexpr double kForceFactors[] = {1.0, 0.001, 0.004449741149700001};
constexpr double kAngleFactors[] = {1.0, 0.017453292519943295, 0.015707963267948967};
constexpr double kLengthFactors[] = {1.0, 0.1, 0.01, 0.001, 0.0254, 0.3048, 0.3048};
constexpr int kFeetInch = 6;

// The factor of a unit choice; an unknown choice is the base unit.
template <size_t N>
double FactorOf(const double (&factors)[N], int unit)
{
    return unit >= 0 && static_cast<size_t>(unit) < N ? factors[unit] : 1.0;
}

double StressFactor(int unit)
{
    return unit == 1 || unit == 3 ? 1000.0 : unit == 2 ? 6.897112576260154 : 1.0;
}

locale_t CLocale()
{
    static locale_t c = newlocale(LC_ALL_MASK, "C", nullptr);
    return c;
}

// Formats and reads numbers in the C locale, whatever the process's.
class CLocaleScope
{
public:
    CLocaleScope() : m_old(uselocale(CLocale())) {}
    ~CLocaleScope() { uselocale(m_old); }
    CLocaleScope(const CLocaleScope&) = delete;
    CLocaleScope& operator=(const CLocaleScope&) = delete;

private:
    locale_t m_old;
};

// atof in the C locale, of decimal numbers only ("nan" and "inf" read as 0).
double ReadNumber(const char* p)
{
    if (p == nullptr)
        return 0.0;
    const char* q = p;
    while (*q == ' ' || *q == '\t')
        ++q;
    if (*q == '+' || *q == '-')
        ++q;
    if (!(*q >= '0' && *q <= '9') && *q != '.')
        return 0.0;
    return strtod_l(p, nullptr, CLocale());
}

int ToIntSaturated(double x)
{
    if (!(x > -2147483648.0))
        return x != x ? 0 : -2147483647 - 1;
    return x < 2147483647.0 ? static_cast<int>(x) : 2147483647;
}

void CopyTo(char* szBuffer, int nSize, const std::string& text)
{
    if (szBuffer != nullptr && nSize > 0)
        std::snprintf(szBuffer, static_cast<size_t>(nSize), "%s", text.c_str());
}

std::string Trimmed(std::string s)
{
    const size_t a = s.find_first_not_of(' ');
    if (a == std::string::npos)
        return "";
    return s.substr(a, s.find_last_not_of(' ') - a + 1);
}
} // namespace

double PowInt(double x, int n)
{
    long long e = n;
    const bool bInvert = e < 0;
    if (bInvert)
        e = -e;
    double result = 1.0;
    while (e > 0)
    {
        if (e & 1)
            result *= x;
        x *= x;
        e >>= 1;
    }
    return bInvert ? 1.0 / result : result;
}

double GetUnitFactor(const structEenheden* pUnits, UINT uDimension)
{
    const structEenheden& u = pUnits != nullptr ? *pUnits : g_Eenheden;
    if (uDimension == DIM_STRESS)
        return StressFactor(u.iStress);
    const double force = FactorOf(kForceFactors, u.iForce);
    const double angle = FactorOf(kAngleFactors, u.iAngle);
    const double length = FactorOf(kLengthFactors, u.iLength);
    double factor = 1.0;
    if (uDimension & DIM_FORCE)
        factor *= force;
    if (uDimension & DIM_ANGLE)
        factor *= angle;
    if (const int n = static_cast<int>((uDimension & DIM_LENGTH_MASK) >> 20); n != 0)
        factor *= PowInt(length, n);
    if (uDimension & DIM_PER_FORCE)
        factor /= force;
    if (uDimension & DIM_PER_ANGLE)
        factor /= angle;
    if (const int n = static_cast<int>((uDimension & DIM_PER_LENGTH_MASK) >> 4); n != 0)
        factor /= PowInt(length, n);
    return factor;
}

int GetUnitDecimals(const structEenheden* pUnits, UINT uDimension)
{
    const structEenheden& u = pUnits != nullptr ? *pUnits : g_Eenheden;
    if (uDimension == DIM_STRESS)
        return 0;
    int decimals = 0;
    if (uDimension & DIM_FORCE)
        decimals = u.iForce == 0 ? 3 : u.iForce == 2 ? 2 : decimals;
    if (uDimension & DIM_ANGLE)
    {
        if (u.iAngle == 0 && decimals < 3)
            decimals = 2;
        else if ((u.iAngle == 1 || u.iAngle == 2) && decimals < 2)
            decimals = 1;
    }
    if (uDimension & DIM_LENGTH_MASK)
    {
        switch (u.iLength)
        {
        case 0:
        case 5:
            decimals = 3;
            break;
        case 1:
        case 4:
            if (decimals < 3)
                decimals = 2;
            break;
        case 2:
            if (decimals < 2)
                decimals = 1;
            break;
        default:
            break;
        }
    }
    return decimals;
}

const char* GetUnitFormat(const structEenheden* pUnits, UINT uDimension, int iWidth)
{
    static char szFormat[32];
    int decimals = GetUnitDecimals(pUnits, uDimension);
    if (iWidth > 0)
    {
        decimals = std::max(0, std::min(decimals, iWidth - 3));
        std::snprintf(szFormat, sizeof szFormat, "%%%d.%dlf", iWidth, decimals);
    }
    else
        std::snprintf(szFormat, sizeof szFormat, "%%.%dlf", decimals);
    return szFormat;
}

double ParseValueWithUnit(const char* szText, const structEenheden* pUnits, UINT uDimension)
{
    const structEenheden& u = pUnits != nullptr ? *pUnits : g_Eenheden;
    std::string text = szText != nullptr ? szText : "";
    DecimalToPoint(text.data());
    if (uDimension == DIM_LENGTH && u.iLength == kFeetInch)
    {
        char szFeet[64];
        ParseFeetInch(text.c_str(), szFeet, sizeof szFeet);
        text = szFeet;
    }
    return ReadNumber(text.c_str()) * GetUnitFactor(&u, uDimension);
}

char* FormatValueWithUnit(char* szBuffer, int nSize, double dValue, const structEenheden* pUnits,
                          UINT uDimension, BOOL bTrim)
{
    if (szBuffer == nullptr || nSize <= 0)
        return szBuffer;
    const structEenheden& u = pUnits != nullptr ? *pUnits : g_Eenheden;
    const double value = dValue / static_cast<double>(static_cast<float>(GetUnitFactor(&u, uDimension)));
    if (uDimension == DIM_LENGTH && u.iLength == kFeetInch)
        FormatFeetInch(value, 32, szBuffer, nSize);
    else
    {
        char szFormat[32];
        std::snprintf(szFormat, sizeof szFormat, "%s", GetUnitFormat(&u, uDimension, 0));
        FormatLocal(szBuffer, nSize, szFormat, value);
        if (bTrim)
            TrimNumber(szBuffer, static_cast<int>(std::strlen(szBuffer)), TRUE, FALSE);
    }
    return PointToDecimal(szBuffer);
}

char* FormatFeetInch(double dFeet, int iFraction, char* szBuffer, int nSize)
{
    if (iFraction < 1)
        iFraction = 1;
    const char* szSign = "";
    if (dFeet < 0)
    {
        szSign = "-";
        dFeet = -dFeet;
    }
    const int feet = ToIntSaturated(dFeet + 1.0 / (24.0 * iFraction));
    const double inches = (dFeet - feet) * 12.0;
    int wholeInches = ToIntSaturated(inches + 0.5 / iFraction);
    int n = ToIntSaturated(std::floor((inches - wholeInches) * iFraction + 0.5));
    int d = iFraction;
    char szFraction[32] = "";
    if (n == d)
        ++wholeInches;
    else if (n != 0)
    {
        while (n % 2 == 0 && d % 2 == 0)
        {
            n /= 2;
            d /= 2;
        }
        std::snprintf(szFraction, sizeof szFraction, " %d/%d", n, d);
    }
    if (szBuffer != nullptr && nSize > 0)
        std::snprintf(szBuffer, static_cast<size_t>(nSize), "%s%d' %d%s%c", szSign, feet, wholeInches,
                      szFraction, '"');
    return szBuffer;
}

char* ParseFeetInch(const char* szText, char* szBuffer, int nSize)
{
    std::string text = Trimmed(szText != nullptr ? szText : "");
    const char* szSign = "";
    if (!text.empty() && text[0] == '-')
    {
        szSign = "-";
        text.erase(0, 1);
    }
    double feet = 0.0;
    std::string rest = text;
    if (const size_t apostrophe = text.find('\''); apostrophe != std::string::npos)
    {
        feet = ReadNumber(text.substr(0, apostrophe).c_str());
        rest = text.substr(apostrophe + 1);
    }
    rest = Trimmed(rest);
    if (const size_t mark = rest.find('"'); mark != std::string::npos)
        rest = Trimmed(rest.substr(0, mark));

    // p/q: false when the text is no fraction.
    auto fraction = [](const std::string& f, double& value)
    {
        const size_t slash = f.find('/');
        if (slash == std::string::npos)
            return false;
        const double q = ReadNumber(f.substr(slash + 1).c_str());
        if (q == 0.0)
            return false;
        value = ReadNumber(f.substr(0, slash).c_str()) / q;
        return true;
    };
    double inches = 0.0;
    double part = 0.0;
    if (const size_t blank = rest.find(' '); blank != std::string::npos)
    {
        inches = ReadNumber(rest.substr(0, blank).c_str());
        if (!fraction(Trimmed(rest.substr(blank + 1)), part))
        {
            CopyTo(szBuffer, nSize, "ERROR!");
            return szBuffer;
        }
    }
    else if (rest.find('/') != std::string::npos)
    {
        if (!fraction(rest, part))
        {
            CopyTo(szBuffer, nSize, "ERROR!");
            return szBuffer;
        }
    }
    else
        inches = ReadNumber(rest.c_str());
    feet += inches / 12.0 + part / 12.0;
    CLocaleScope c;
    return MV_FormatFloat(feet, szSign, szBuffer, nSize);
}

int FormatLocal(char* szBuffer, int nSize, const char* szFormat, ...)
{
    if (szBuffer == nullptr || nSize <= 0 || szFormat == nullptr)
        return -1;
    va_list args;
    va_start(args, szFormat);
    int result;
    {
        CLocaleScope c;
        result = std::vsnprintf(szBuffer, static_cast<size_t>(nSize), szFormat, args);
    }
    va_end(args);
    PointToDecimal(szBuffer);
    return result;
}

int FormatDoubleTrimmed(char* szBuffer, int nSize, const char* szFormat, double dValue)
{
    if (szBuffer == nullptr || nSize <= 0 || szFormat == nullptr)
        return -1;
    const int result = FormatLocal(szBuffer, nSize, szFormat, dValue);
    TrimNumber(szBuffer, static_cast<int>(std::strlen(szBuffer)), TRUE, FALSE);
    return result;
}

int TrimTrailingChar(char* szText, int nLength, char c, int nCount)
{
    if (szText == nullptr)
        return 0;
    int n = std::max(0, nLength);
    int removed = 0;
    while (n > 1 && szText[n - 1] == c && (nCount < 0 || removed < nCount))
    {
        --n;
        ++removed;
    }
    szText[n] = 0;
    return n;
}

int TrimNumber(char* szText, int nLength, BOOL bLeadingZeros, BOOL bPoint)
{
    if (szText == nullptr || nLength <= 0)
        return 0;
    const char s = GetDecimalSeparator();
    std::string text(szText, strnlen(szText, static_cast<size_t>(nLength)));
    auto holdsSeparator = [&](const std::string& t)
    { return t.find(s) != std::string::npos || (bPoint && t.find('.') != std::string::npos); };
    // The fraction's trailing zeros, then one separator.
    auto trimFraction = [&](std::string& t)
    {
        std::string buffer = t;
        int n = TrimTrailingChar(buffer.data(), static_cast<int>(buffer.size()), '0', -1);
        n = TrimTrailingChar(buffer.data(), n, s, 1);
        if (bPoint)
            n = TrimTrailingChar(buffer.data(), n, '.', 1);
        t.resize(static_cast<size_t>(n));
    };

    const size_t e = text.find_last_of("eE");
    if (e != std::string::npos)
    {
        if (e + 1 >= text.size() || (text[e + 1] != '+' && text[e + 1] != '-'))
            return static_cast<int>(text.size());
        std::string mantissa = text.substr(0, e);
        std::string digits = text.substr(e + 2);
        digits.erase(0, std::min(digits.find_first_not_of('0'), digits.size()));
        if (holdsSeparator(mantissa))
            trimFraction(mantissa);
        text = digits.empty() ? mantissa : mantissa + text[e] + text[e + 1] + digits;
    }
    else if (text.find_first_of(".,") != std::string::npos)
    {
        std::string buffer = text;
        int n = TrimTrailingChar(buffer.data(), static_cast<int>(buffer.size()), '0', -1);
        n = TrimTrailingChar(buffer.data(), n, s, 1);
        if (bPoint)
            n = TrimTrailingChar(buffer.data(), n, '.', 1);
        text.resize(static_cast<size_t>(n));
    }
    if (bLeadingZeros)
        while (text.size() > 1 && text[0] == '0')
            text.erase(0, 1);
    std::memcpy(szText, text.c_str(), text.size() + 1);
    return static_cast<int>(text.size());
}

char* FormatNdmValue(const double* pdRecord, char* szBuffer, int nSize, int iMode)
{
    if (szBuffer == nullptr || nSize <= 0)
        return szBuffer;
    const double N = pdRecord != nullptr ? pdRecord[0] : 0.0;
    const double D = pdRecord != nullptr ? pdRecord[2] : 0.0;
    const double M = pdRecord != nullptr ? pdRecord[4] : 0.0;
    std::string field = "NDM      ";
    if (N < 1)
        field[0] = '-';
    if (D < 1)
        field[1] = '-';
    char szValue[64] = "";
    if (iMode == 2)
        std::snprintf(szValue, sizeof szValue, "V  .....");
    else if (M < 1)
        std::snprintf(szValue, sizeof szValue, "-");
    else if (M < 1000000.0)
        std::snprintf(szValue, sizeof szValue, "V%*.0f", nSize >= 4 && nSize <= 11 ? nSize - 4 : 7, M);
    else if (M < 9e14)
    {
        // w significant digits and the exponent that makes them M.
        const int w = nSize >= 7 && nSize <= 11 ? nSize - 7 : 4;
        char szMantissa[64];
        std::snprintf(szMantissa, sizeof szMantissa, "%.*e", std::max(w - 1, 0), M);
        std::string digits;
        const char* p = szMantissa;
        for (; *p != 0 && *p != 'e'; ++p)
            if (*p != '.')
                digits += *p;
        const int exponent = *p == 'e' ? std::atoi(p + 1) : 0;
        std::snprintf(szValue, sizeof szValue, "V%*se%02d", w, digits.c_str(), exponent + 1 - w);
    }
    if (szValue[0] != 0)
        field.replace(2, std::string::npos,
                      std::string(szValue) + field.substr(std::min(field.size(), 2 + std::strlen(szValue))));
    CopyTo(szBuffer, nSize, field);
    return szBuffer;
}
