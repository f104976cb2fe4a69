// Integrated floor beams: names, bottom plates and shapes of the IFB (half an I section on a plate), the
// SFB (an I section on a plate), the THQ (a box of two webs and a top plate on a plate) and the Sigmabeam.
#include "helpers.h"

#include <krprf/profielnaam.h>
#include <krprf/sigmabeam.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>

namespace krprf
{
void BouwSigmabeam(const XS_Sigmabeam& s, Shape& v);
}

namespace
{
using namespace krprf;

// Reads a key from left to right.
class KeyReader
{
public:
    explicit KeyReader(const std::string& s) : m_p(s.c_str()) {}
    bool Word(const char* sz)
    {
        const size_t n = std::strlen(sz);
        if (std::strncmp(m_p, sz, n) != 0)
            return false;
        m_p += n;
        return true;
    }
    bool Number(double& d)
    {
        if (!std::isdigit(static_cast<unsigned char>(*m_p)) && *m_p != '.')
            return false;
        char* eind = nullptr;
        d = std::strtod(m_p, &eind);
        m_p = eind;
        return std::isfinite(d) && d > 0;
    }
    // The rest up to (not including) c, or to the end.
    std::string UpTo(char c)
    {
        const char* e = std::strchr(m_p, c);
        const std::string s = e != nullptr ? std::string(m_p, e) : std::string(m_p);
        m_p += s.size();
        return s;
    }
    bool AtEnd() const { return *m_p == '\0'; }

private:
    const char* m_p;
};

struct IntegratedBeam
{
    WORD nType = PRF_GEEN;
    double bu1 = 0, bu2 = 0, tu = 0;       // bottom plate left and right of the web's centre, thickness
    double d = 0;                          // IFB: depth of the half section
    const IDimensions* pI = nullptr;       // IFB, SFB: the I section
    double hw = 0, tw = 0, bo = 0, to = 0; // THQ
    XS_Sigmabeam sigma{};
};

// "<bu>*<tu>" or "<bu1>/<bu2>*<tu>".
bool ReadBottomPlate(KeyReader& l, IntegratedBeam& g)
{
    double b1 = 0, b2 = 0;
    if (!l.Number(b1))
        return false;
    if (l.Word("/"))
    {
        if (!l.Number(b2))
            return false;
    }
    else
    {
        b1 /= 2;
        b2 = b1;
    }
    g.bu1 = b1;
    g.bu2 = b2;
    return l.Word("*") && l.Number(g.tu);
}

bool ReadISection(const std::string& s, IntegratedBeam& g)
{
    WORD nType = 0;
    g.pI = FindI(s, &nType);
    return g.pI != nullptr;
}

// The beam a key names; false for another key or one that cannot be read.
bool ReadIntegrated(const std::string& s, IntegratedBeam& g)
{
    KeyReader l(s);
    if (l.Word("IFB"))
    {
        // IFB<d>-<plate>+<I>
        g.nType = PRF_IFB;
        return l.Number(g.d) && l.Word("-") && ReadBottomPlate(l, g) && l.Word("+") &&
               ReadISection(l.UpTo('\0'), g) && g.d > g.pI->tf + g.pI->r && g.d <= g.pI->h &&
               g.bu1 > g.pI->tw / 2 && g.bu2 > g.pI->tw / 2;
    }
    if (l.Word("SFB"))
    {
        // SFB<h>-<I>+<plate>
        double h = 0;
        g.nType = PRF_SFB;
        return l.Number(h) && l.Word("-") && ReadISection(l.UpTo('+'), g) && l.Word("+") &&
               ReadBottomPlate(l, g) && l.AtEnd();
    }
    if (l.Word("THQ"))
    {
        // THQ<hw>*<tw>-<bo>*<to>-<plate>
        g.nType = PRF_THQ;
        return l.Number(g.hw) && l.Word("*") && l.Number(g.tw) && l.Word("-") && l.Number(g.bo) &&
               l.Word("*") && l.Number(g.to) && l.Word("-") && ReadBottomPlate(l, g) && l.AtEnd() &&
               g.to < g.hw && std::min(g.bu1, g.bu2) >= g.bo / 2 + g.tw;
    }
    if (KRPRF_XS_Sigmabeam_GetData(s.c_str(), &g.sigma, nullptr))
    {
        g.nType = PRF_SIGMABEAM;
        g.bu1 = g.bu2 = g.sigma.bu / 2;
        g.tu = g.sigma.tu;
        return true;
    }
    return false;
}

// Half an I section, flange on top, its web cut at depth d, standing on the plate.
void BuildIFB(const IntegratedBeam& g, INT iDetail, Shape& v)
{
    const double xw = g.pI->tw / 2;
    v.Ring(1);
    v.Point(-g.bu1, 0);
    v.Point(-g.bu1, g.tu);
    v.Point(-xw, g.tu);
    ITopFlange(v, *g.pI, g.tu + g.d, iDetail);
    v.Point(xw, g.tu);
    v.Point(g.bu2, g.tu);
    v.Point(g.bu2, 0);
}

void BuildSFB(const IntegratedBeam& g, INT iDetail, Shape& v)
{
    v.Ring(1);
    v.Point(-g.bu1, 0);
    v.Point(-g.bu1, g.tu);
    IOutline(v, *g.pI, g.tu, iDetail);
    v.Point(g.bu2, g.tu);
    v.Point(g.bu2, 0);
}

// The webs stand on the plate beside the top plate; the box's inside is a hole.
void BuildTHQ(const IntegratedBeam& g, Shape& v)
{
    const double xo = g.bo / 2 + g.tw, yt = g.tu + g.hw;
    v.Ring(1);
    v.Point(-g.bu1, 0);
    v.Point(-g.bu1, g.tu);
    v.Point(-xo, g.tu);
    v.Point(-xo, yt);
    v.Point(xo, yt);
    v.Point(xo, g.tu);
    v.Point(g.bu2, g.tu);
    v.Point(g.bu2, 0);
    v.Rectangle(-g.bo / 2, g.tu, g.bo / 2, yt - g.to, 2);
}
} // namespace

namespace krprf
{
bool BuildIntegratedBeam(const std::string& s, INT iDetail, Shape& v, WORD* pnType)
{
    IntegratedBeam g;
    if (!ReadIntegrated(s, g))
        return false;
    switch (g.nType)
    {
    case PRF_IFB:
        BuildIFB(g, iDetail, v);
        break;
    case PRF_SFB:
        BuildSFB(g, iDetail, v);
        break;
    case PRF_THQ:
        BuildTHQ(g, v);
        break;
    default:
        BouwSigmabeam(g.sigma, v);
        break;
    }
    *pnType = g.nType;
    return true;
}
} // namespace krprf

extern "C" INT KRPRF_Intlig_IsRandligNameType(const char* szNaam, KRPRF_TYPE nType, double* pdBu1,
                                              double* pdBu2, INT* piFout)
{
    IntegratedBeam g;
    const bool bGeintegreerd = KRPRF_IsGeintegreerdProfiel(nType) != FALSE;
    const bool bGelezen = bGeintegreerd && ReadIntegrated(NameKey(szNaam), g) && g.nType == nType;
    if (!bGelezen)
        g = IntegratedBeam{};
    if (pdBu1 != nullptr)
        *pdBu1 = g.bu1;
    if (pdBu2 != nullptr)
        *pdBu2 = g.bu2;
    if (piFout != nullptr)
        *piFout = bGeintegreerd && !bGelezen ? 1 : 0;
    if (g.bu2 > g.bu1)
        return INTLIG_BREDER_RECHTS;
    return g.bu1 > g.bu2 ? INTLIG_BREDER_LINKS : INTLIG_SYMMETRISCH;
}

extern "C" void KRPRF_Intlig_Get_BovenEnOnderplaatBreedte(const char* profiel, double* botw, double* bu1,
                                                          double* bu2)
{
    IntegratedBeam g;
    if (!ReadIntegrated(NameKey(profiel), g))
        g = IntegratedBeam{};
    double bo = 0;
    if (g.nType == PRF_IFB || g.nType == PRF_SFB)
        bo = g.pI->b;
    else if (g.nType == PRF_THQ)
        bo = g.bo + 2 * g.tw;
    else if (g.nType == PRF_SIGMABEAM)
        bo = g.sigma.bo;
    if (botw != nullptr)
        *botw = bo;
    if (bu1 != nullptr)
        *bu1 = g.bu1;
    if (bu2 != nullptr)
        *bu2 = g.bu2;
}
