// Castellated beams: the parts of their names and the pitch of their holes.
#include "helpers.h"

#include <krprf/doorsnede.h>
#include <krprf/profielnaam.h>
#include <krprf/profieltypen.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>

using namespace krprf;

namespace
{
constexpr INT CASTELLATED_NOT_OK = 0, CASTELLATED_OK = 1;

// Up to three numbers of 0 or more separated by "-": false for anything else.
bool ReadCastellatedParts(const std::string& s, double* delen)
{
    const char* p = s.c_str();
    for (int i = 0; i < 3; ++i)
    {
        char* eind = nullptr;
        delen[i] = std::strtod(p, &eind);
        if (eind == p || !std::isfinite(delen[i]) || delen[i] < 0 || *p == '+' || *p == '-')
            return false;
        if (*eind == '\0')
            return true;
        if (*eind != '-')
            return false;
        p = eind + 1;
    }
    return false;
}
} // namespace

extern "C" INT KRPRF_raat_afm(const char* szProfiel, double* a, double* hs, double* sn,
                              char* szUitgangsProfiel, INT dimUitgangsProfiel, double* h)
{
    double uit[4] = {0, 0, 0, 0}; // a, hs, sn, h
    std::string basis;
    INT iResultaat = CASTELLATED_NOT_OK;
    const std::string s = NameKey(szProfiel);
    if (KRPRF_IsRaatProfiel(KRPRF_GetType(szProfiel)))
    {
        const std::string rest = s.substr(5);
        const size_t streep = rest.find('-');
        basis = rest.substr(0, streep);
        double delen[3] = {0, 0, 0};
        const bool bDelen =
            streep == std::string::npos || ReadCastellatedParts(rest.substr(streep + 1), delen);
        WORD nType = 0;
        const IDimensions* pI = FindI(basis, &nType);
        if (pI != nullptr && bDelen && basis.size() < static_cast<size_t>(std::max(dimUitgangsProfiel, 0)))
        {
            uit[0] = delen[0];
            uit[1] = delen[1];
            uit[2] = delen[2] > 0 ? delen[2] : 2 * delen[0];
            uit[3] = pI->h;
            // the cut stays within the web
            iResultaat = uit[0] < pI->h / 2 - pI->tf ? CASTELLATED_OK : CASTELLATED_NOT_OK;
        }
        else
            basis.clear();
    }
    double* doelen[4] = {a, hs, sn, h};
    for (int i = 0; i < 4; ++i)
        if (doelen[i] != nullptr)
            *doelen[i] = uit[i];
    if (szUitgangsProfiel != nullptr && dimUitgangsProfiel > 0)
        std::memcpy(szUitgangsProfiel, basis.c_str(), basis.size() + 1);
    return iResultaat;
}

extern "C" INT KRPRF_Raatligger_Steek_Gaten(KRPRF_TYPE ePrfType, double a_Tstuk, double sn_Tstuk,
                                            double* s_netto, double* s)
{
    double dNetto = 0, dSteek = 0;
    const bool bRaat = KRPRF_IsRaatProfiel(ePrfType) && std::isfinite(a_Tstuk) && std::isfinite(sn_Tstuk);
    if (bRaat)
    {
        dNetto = sn_Tstuk > 0 ? sn_Tstuk : 2 * a_Tstuk;
        dSteek = 2 * (dNetto + a_Tstuk);
    }
    if (s_netto != nullptr)
        *s_netto = dNetto;
    if (s != nullptr)
        *s = dSteek;
    return bRaat ? CASTELLATED_OK : CASTELLATED_NOT_OK;
}

extern "C" float KRPRF_raat_ber_Agemiddeld(float h, float b, float tf, float tw, float r, float A, float hs)
{
    const double aVol = KRPRF_I_Opp(h, b, tf, tw, r);
    // the opening's height: the web the full section has more
    const double hGat = tw > 0 ? (aVol - A) / tw : std::numeric_limits<double>::quiet_NaN();
    if (!std::isfinite(aVol) || !std::isfinite(hGat) || !(A > 0) || !(hs >= 0) || !(hGat > 0) || hs > hGat)
        return std::numeric_limits<float>::quiet_NaN();
    // per pitch 6a: the hexagon of height hGat - hs and width 3a on average, the plate's strip hs x 4a
    return static_cast<float>((aVol + A) / 2 - double{tw} * hs / 6);
}
