// The Sigmabeam: its catalogue, its names and its plates.
#include "helpers.h"

#include <krprf/sigmabeam.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

namespace
{
// The catalogue's plates besides the ones a section is named by (mm).
constexpr double TW = 12, BO = 300, BU = 500;

struct CatalogueSection
{
    const char* szNaam;
    double h, tu, to;
};
constexpr CatalogueSection SERIES[] = {
    {"H200/15/20", 200, 15, 20}, {"H200/15/25", 200, 15, 25}, {"H200/18/30", 200, 18, 30},
    {"H200/18/35", 200, 18, 35}, {"H265/15/20", 265, 15, 20}, {"H265/15/25", 265, 15, 25},
    {"H265/18/30", 265, 18, 30}, {"H265/18/35", 265, 18, 35}, {"H320/15/20", 320, 15, 20},
    {"H320/18/25", 320, 18, 25}, {"H320/18/30", 320, 18, 30}, {"H320/20/35", 320, 20, 35},
    {"H320/20/40", 320, 20, 40}, {"H400/20/25", 400, 20, 25}, {"H400/20/30", 400, 20, 30},
    {"H400/22/35", 400, 22, 35}, {"H400/22/40", 400, 22, 40},
};
constexpr INT N_SERIES = sizeof SERIES / sizeof SERIES[0];

struct Plate
{
    const char* szNaam;
    double b, t;
};
constexpr Plate REINFORCEMENTS[] = {{"225*15", 225, 15}, {"225*20", 225, 20}, {"225*25", 225, 25}};
constexpr INT N_REINFORCEMENTS = sizeof REINFORCEMENTS / sizeof REINFORCEMENTS[0];

bool IsValidSigmabeam(const XS_Sigmabeam& s)
{
    const bool bPlaat = s.bv > 0 && s.tv > 0;
    return s.tw > 0 && s.bo > s.tw && s.bu > s.tw && s.to > 0 && s.tu > 0 && s.h > s.to + s.tu &&
           (bPlaat || (s.bv == 0 && s.tv == 0)) && std::isfinite(s.h + s.bo + s.bu + s.bv + s.tv);
}

// The catalogue's values into the record.
void FillFromCatalogue(XS_Sigmabeam& s, INT iSerie, INT iVersterking)
{
    const CatalogueSection& r = SERIES[iSerie];
    s.h = r.h;
    s.tw = TW;
    s.bo = BO;
    s.to = r.to;
    s.bu = BU;
    s.tu = r.tu;
    s.iSerie = iSerie;
    s.iVersterking = iVersterking;
    s.bv = iVersterking > 0 ? REINFORCEMENTS[iVersterking - 1].b : 0;
    s.tv = iVersterking > 0 ? REINFORCEMENTS[iVersterking - 1].t : 0;
}
} // namespace

namespace krprf
{
// The outline, clockwise from the bottom left, origin at the bottom centre.
void BouwSigmabeam(const XS_Sigmabeam& s, Shape& v)
{
    const double y0 = s.tv, y1 = y0 + s.tu, y3 = y0 + s.h, y2 = y3 - s.to;
    v.Ring(1);
    if (s.tv > 0)
    {
        v.Point(-s.bv / 2, 0);
        v.Point(-s.bv / 2, y0);
    }
    v.Point(-s.bu / 2, y0);
    v.Point(-s.bu / 2, y1);
    v.Point(-s.tw / 2, y1);
    v.Point(-s.tw / 2, y2);
    v.Point(-s.bo / 2, y2);
    v.Point(-s.bo / 2, y3);
    v.Point(s.bo / 2, y3);
    v.Point(s.bo / 2, y2);
    v.Point(s.tw / 2, y2);
    v.Point(s.tw / 2, y1);
    v.Point(s.bu / 2, y1);
    v.Point(s.bu / 2, y0);
    if (s.tv > 0)
    {
        v.Point(s.bv / 2, y0);
        v.Point(s.bv / 2, 0);
    }
}
} // namespace krprf

extern "C" INT KRPRF_XS_Sigmabeam_GetData(const char* szNaam, XS_Sigmabeam* pData, INT* piFout)
{
    if (piFout != nullptr)
        *piFout = 0;
    if (pData == nullptr)
        return 0;
    *pData = XS_Sigmabeam{};
    pData->iSerie = -1;
    std::string naam = szNaam != nullptr ? szNaam : "";
    naam = naam.substr(0, naam.find('$'));
    std::string s = krprf::NameKey(naam.c_str());
    if (s.compare(0, 2, "XS") == 0)
        s.erase(0, 2);
    if (s.compare(0, 9, "SIGMABEAM") != 0)
        return 0;
    s.erase(0, 9);
    auto fout = [piFout]
    {
        if (piFout != nullptr)
            *piFout = 1;
        return 0;
    };
    XS_Sigmabeam r{};
    r.iSerie = -1;
    const size_t plus = s.find('+');
    if (plus != std::string::npos)
    {
        double v[2] = {0, 0};
        if (krprf::ReadNumbers(s.c_str() + plus + 1, "*", v, 2) != 2)
            return fout();
        r.bv = v[0];
        r.tv = v[1];
        s.erase(plus);
    }
    bool bGelezen = false;
    if (!s.empty() && s[0] == 'H')
    {
        for (INT i = 0; i < N_SERIES && !bGelezen; ++i)
            if (s.compare(1, std::string::npos, SERIES[i].szNaam + 1) == 0)
            {
                const double bv = r.bv, tv = r.tv;
                FillFromCatalogue(r, i, 0);
                r.bv = bv;
                r.tv = tv;
                for (INT k = 0; k < N_REINFORCEMENTS; ++k)
                    if (bv == REINFORCEMENTS[k].b && tv == REINFORCEMENTS[k].t)
                        r.iVersterking = k + 1;
                bGelezen = true;
            }
    }
    else
    {
        double v[6] = {};
        if (krprf::ReadNumbers(s.c_str(), "*-", v, 6) == 6)
        {
            r.h = v[0];
            r.tw = v[1];
            r.bo = v[2];
            r.to = v[3];
            r.bu = v[4];
            r.tu = v[5];
            bGelezen = true;
        }
    }
    if (!bGelezen || !IsValidSigmabeam(r))
        return fout();
    *pData = r;
    return 1;
}

extern "C" BOOL KRPRF_MakeProfNameSigmabeam(char* szNaam, INT nGrootte, const XS_Sigmabeam* pData)
{
    if (szNaam == nullptr || nGrootte <= 0 || pData == nullptr)
        return FALSE;
    XS_Sigmabeam s = *pData;
    char buf[128] = {};
    if (s.iSerie >= 0)
    {
        if (s.iSerie >= N_SERIES || s.iVersterking < 0 || s.iVersterking > N_REINFORCEMENTS)
            return FALSE;
        FillFromCatalogue(s, s.iSerie, s.iVersterking);
        std::snprintf(buf, sizeof buf, "Sigmabeam %s", SERIES[s.iSerie].szNaam);
        if (s.iVersterking > 0)
            std::snprintf(buf + std::strlen(buf), sizeof buf - std::strlen(buf), "+%s",
                          REINFORCEMENTS[s.iVersterking - 1].szNaam);
    }
    else
    {
        if (!IsValidSigmabeam(s))
            return FALSE;
        std::snprintf(buf, sizeof buf, "Sigmabeam %g*%g-%g*%g-%g*%g", s.h, s.tw, s.bo, s.to, s.bu, s.tu);
        if (s.bv > 0)
            std::snprintf(buf + std::strlen(buf), sizeof buf - std::strlen(buf), "+%g*%g", s.bv, s.tv);
    }
    if (std::strlen(buf) >= static_cast<size_t>(nGrootte))
        return FALSE;
    std::memcpy(szNaam, buf, std::strlen(buf) + 1);
    return TRUE;
}

extern "C" INT KRPRF_XS_Sigmabeam_AantallenVersterkingenUitParameters(const XS_Sigmabeam* pData)
{
    return pData != nullptr && pData->iSerie >= 0 && pData->iSerie < N_SERIES ? N_REINFORCEMENTS : 0;
}

extern "C" const char* KRPRF_XS_Sigmabeam_GetSerieNaam(INT i)
{
    return i >= 0 && i < N_SERIES ? SERIES[i].szNaam : nullptr;
}

extern "C" const char* KRPRF_XS_Sigmabeam_GetVersterkingNaam(INT i)
{
    return i >= 0 && i < N_REINFORCEMENTS ? REINFORCEMENTS[i].szNaam : nullptr;
}
