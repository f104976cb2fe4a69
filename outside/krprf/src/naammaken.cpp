// Making profile names from dimensions, and numbers as text.
#include "helpers.h"

#include <krprf/database.h>
#include <krprf/naammaken.h>
#include <krprf/profielnaam.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <initializer_list>
#include <string>

using krprf::AllFinite;

namespace
{
// A number with at most n decimals, without trailing zeros.
std::string WithDecimals(double v, int n)
{
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.*f", std::max(0, std::min(n, 15)), v);
    std::string s = buf;
    if (s.find('.') != std::string::npos)
    {
        s.erase(s.find_last_not_of('0') + 1);
        if (s.back() == '.')
            s.pop_back();
    }
    return s == "-0" ? "0" : s;
}

// A dimension in a name: whole values without decimals.
std::string DimensionText(double v, INT n_digits)
{
    return WithDecimals(v, n_digits);
}

// The production suffix of hollow sections.
const char* ProductionSuffix(INT eProductieMethode)
{
    return eProductieMethode == PRODMETH_WARM ? "HF" : eProductieMethode == PRODMETH_KOUD ? "CF" : "";
}

INT StoreName(char* szProfiel, INT dimProfiel, const std::string& s)
{
    if (szProfiel == nullptr || dimProfiel <= 0)
        return KRPRF_FOUT;
    if (s.size() >= static_cast<size_t>(dimProfiel))
    {
        szProfiel[0] = '\0';
        return KRPRF_FOUT;
    }
    std::memcpy(szProfiel, s.c_str(), s.size() + 1);
    return KRPRF_OK;
}

INT MakeName(char* szProfiel, INT dimProfiel, std::initializer_list<double> waarden, const std::string& s)
{
    if (!AllFinite(waarden))
    {
        StoreName(szProfiel, dimProfiel, "");
        return KRPRF_FOUT;
    }
    return StoreName(szProfiel, dimProfiel, s);
}

std::string TextOf(const char* sz)
{
    return sz != nullptr ? sz : "";
}

// "I=h/b/tw/tf/r" with one decimal each.
void WriteIName(char* szNaam, INT dim, double h, double b, double tw, double tf, double r)
{
    if (szNaam == nullptr || dim <= 0)
        return;
    char buf[160];
    std::snprintf(buf, sizeof buf, "I=%.1f/%.1f/%.1f/%.1f/%.1f", h, b, tw, tf, r);
    StoreName(szNaam, dim, AllFinite({h, b, tw, tf, r}) ? buf : "");
}
} // namespace

extern "C" void KRPRF_ConvertDoubleToText(char* string, INT lenstring, double waarde, INT n_digits,
                                          double bExacteDecimalen)
{
    if (string == nullptr || lenstring <= 0)
        return;
    std::string s;
    if (!std::isfinite(waarde))
        s = "";
    else if (bExacteDecimalen != 0)
        s = WithDecimals(waarde, n_digits);
    else
    {
        // n digits after the first significant one, the integer part whole
        const double a = std::fabs(waarde);
        const int nEerste = a > 0 ? static_cast<int>(std::floor(std::log10(a))) : 0;
        s = WithDecimals(waarde, std::max(0, n_digits - nEerste));
    }
    std::snprintf(string, static_cast<size_t>(lenstring), "%s", s.c_str());
}

extern "C" INT KRPRF_MakeProfName1(char* szProfiel, INT dimProfiel, const char* szType, float v1,
                                   INT n_digits)
{
    return MakeName(szProfiel, dimProfiel, {v1}, TextOf(szType) + DimensionText(v1, n_digits));
}

extern "C" INT KRPRF_MakeProfName2(char* szProfiel, INT dimProfiel, const char* szType, float v1,
                                   const char* szSeparator, float v2, INT n_digits)
{
    return MakeName(szProfiel, dimProfiel, {v1, v2},
                    TextOf(szType) + DimensionText(v1, n_digits) + TextOf(szSeparator) +
                        DimensionText(v2, n_digits));
}

extern "C" INT KRPRF_MakeProfName3(char* szProfiel, INT dimProfiel, const char* szType, float v1, float v2,
                                   float v3, INT n_digits)
{
    return MakeName(szProfiel, dimProfiel, {v1, v2, v3},
                    TextOf(szType) + DimensionText(v1, n_digits) + "/" + DimensionText(v2, n_digits) + "/" +
                        DimensionText(v3, n_digits));
}

extern "C" INT KRPRF_MakeProfNameBuis(char* szProfiel, INT dimProfiel, const char* strProfielTypeNaam,
                                      double v1, double v2, INT n_digits, INT eProductieMethode)
{
    return MakeName(szProfiel, dimProfiel, {v1, v2},
                    TextOf(strProfielTypeNaam) + DimensionText(v1, n_digits) + "/" +
                        DimensionText(v2, n_digits) + ProductionSuffix(eProductieMethode));
}

extern "C" INT KRPRF_MakeProfNameKoker(char* szProfiel, INT dimProfiel, const char* strProfielTypeNaam,
                                       double v1, double v2, double v3, INT n_digits, INT eProductieMethode)
{
    return MakeName(szProfiel, dimProfiel, {v1, v2, v3},
                    TextOf(strProfielTypeNaam) + DimensionText(v1, n_digits) + "/" +
                        DimensionText(v2, n_digits) + "/" + DimensionText(v3, n_digits) +
                        ProductionSuffix(eProductieMethode));
}

extern "C" INT KRPRF_MakeProfNameKoker5(char* szProfiel, INT dimProfiel, const char* strProfielTypeNaam,
                                        double v1, double v2, double v3, double v4, double v5, INT n_digits,
                                        INT eProductieMethode)
{
    return MakeName(szProfiel, dimProfiel, {v1, v2, v3, v4, v5},
                    TextOf(strProfielTypeNaam) + DimensionText(v1, n_digits) + "/" +
                        DimensionText(v2, n_digits) + "/" + DimensionText(v3, n_digits) + "/" +
                        DimensionText(v4, n_digits) + "/" + DimensionText(v5, n_digits) +
                        ProductionSuffix(eProductieMethode));
}

extern "C" INT KRPRF_MakeProfNameRaat(char* szProfiel, INT dimProfiel, KRPRF_TYPE ePrfType, double h,
                                      double a_Tstuk, double hs_Tstuk, double sn_Tstuk)
{
    const char* szBasis = ePrfType == PRF_RAAT_IPE   ? "IPE"
                          : ePrfType == PRF_RAAT_HEA ? "HEA"
                          : ePrfType == PRF_RAAT_HEB ? "HEB"
                          : ePrfType == PRF_RAAT_HEM ? "HEM"
                                                     : nullptr;
    if (szBasis == nullptr)
    {
        StoreName(szProfiel, dimProfiel, "");
        return KRPRF_FOUT;
    }
    std::string s = std::string("RAAT-") + szBasis + DimensionText(h, 1);
    // the parts after the last that is not 0 are left out
    const double delen[] = {a_Tstuk, hs_Tstuk, sn_Tstuk};
    int nDelen = 3;
    while (nDelen > 0 && delen[nDelen - 1] == 0)
        --nDelen;
    for (int i = 0; i < nDelen; ++i)
        s += "-" + DimensionText(delen[i], 1);
    return MakeName(szProfiel, dimProfiel, {h, a_Tstuk, hs_Tstuk, sn_Tstuk}, s);
}

extern "C" void KRPRF_MakeProfNameVerlI(char* szProfnaam, INT dim_ProfNaam, double hi, double hj, double bi,
                                        double bj, double lengtefactor, double tw, double tf, double r,
                                        double verm_factor)
{
    const double f = verm_factor;
    WriteIName(szProfnaam, dim_ProfNaam, (hi + (hj - hi) * lengtefactor) * f,
               (bi + (bj - bi) * lengtefactor) * f, tw * f, tf * f, r * f);
}

extern "C" void KRPRF_MakeProfNameVerlopendI(char* szProfNaam, INT dim_ProfNaam, double h, double b,
                                             double tw, double tf, double r, double verm_factor)
{
    WriteIName(szProfNaam, dim_ProfNaam, h * verm_factor, b * verm_factor, tw * verm_factor, tf * verm_factor,
               r * verm_factor);
}
