// Shapes of the profiles that a name describes by its dimensions: boxes "K<h>/<b>/<t>" and tubes
// "B<d>/<t>" (a suffix "CF" cold-formed, else hot-finished), round bars "ROND<d>", and welded or tapered I
// sections "I=<h>/<b>/<tw>/<tf>/<r>"; their torsion constants.
#include "helpers.h"

#include <krprf/doorsnede.h>
#include <krprf/profwaarden.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstring>
#include <string>

namespace
{
// A rectangle of width b and height h from (x0, 0), its corners rounded by r, clockwise (y up).
void RoundedRectangle(krprf::Shape& v, double b, double h, double y0, double r, INT iDetail, int iSoort)
{
    using krprf::PI;
    const double x0 = -b / 2, x1 = b / 2, y1 = y0 + h;
    if (!(r > 0))
    {
        v.Rectangle(x0, y0, x1, y1, iSoort);
        return;
    }
    const int n = krprf::ArcSteps(iDetail);
    v.Ring(iSoort);
    v.Arc(x0 + r, y0 + r, r, 3 * PI / 2, PI, n);
    v.Arc(x0 + r, y1 - r, r, PI, PI / 2, n);
    v.Arc(x1 - r, y1 - r, r, PI / 2, 0, n);
    v.Arc(x1 - r, y0 + r, r, 0, -PI / 2, n);
}

// The dimensions after a family's designation, "/", "X" or "*" between them; the production suffix goes
// to *piMethode.
int NamedDimensions(const std::string& s, const char* szPrefix, double* v, int n, int* piMethode)
{
    const size_t nPrefix = std::strlen(szPrefix);
    if (s.compare(0, nPrefix, szPrefix) != 0 || s.size() == nPrefix ||
        !std::isdigit(static_cast<unsigned char>(s[nPrefix])))
        return 0;
    std::string maten = s.substr(nPrefix);
    const int iMethode = krprf::CutProductionSuffix(maten);
    if (piMethode != nullptr)
        *piMethode = iMethode;
    else if (iMethode != 0)
        return 0;
    return krprf::ReadNumbers(maten.c_str(), "/X*", v, n);
}

bool ReadBox(const std::string& s, double* v, int* piMethode)
{
    return NamedDimensions(s, "KOKER", v, 3, piMethode) == 3 || NamedDimensions(s, "K", v, 3, piMethode) == 3;
}

bool ReadTube(const std::string& s, double* v)
{
    int iMethode = 0;
    return NamedDimensions(s, "BUIS", v, 2, &iMethode) == 2 || NamedDimensions(s, "B", v, 2, &iMethode) == 2;
}

// The corner radii of a box: EN 10219-2 for cold-formed, else EN 10210-2.
void BoxRadii(double t, int iMethode, float* ri, float* ro)
{
    if (iMethode == 2)
        KRPRF_EN_10219_2_A2_KokerStralenKoud(static_cast<float>(t), ri, ro);
    else
        KRPRF_EN_10210_2_A2_KokerStralenWarm(static_cast<float>(t), ri, ro);
}

bool ReadWeldedI(const std::string& s, krprf::IDimensions* p)
{
    double v[5] = {};
    if (s.compare(0, 2, "I=") != 0 || krprf::ReadNumbers(s.c_str() + 2, "/", v, 5) != 5)
        return false;
    *p = {v[0], v[1], v[2], v[3], v[4]};
    return 2 * p->tf < p->h && p->tw < p->b && p->r < (p->b - p->tw) / 2 && p->r < p->h / 2 - p->tf;
}
} // namespace

bool krprf::BuildNamedShape(const std::string& s, INT iDetail, Shape& v, WORD* pnType)
{
    double m[3] = {};
    int iMethode = 0;
    IDimensions p{};
    if (ReadBox(s, m, &iMethode) && 2 * m[2] < std::min(m[0], m[1]))
    {
        float ri = 0, ro = 0;
        BoxRadii(m[2], iMethode, &ri, &ro);
        *pnType = PRF_KOKER;
        RoundedRectangle(v, m[1], m[0], 0, std::min<double>(ro, std::min(m[0], m[1]) / 2), iDetail, 1);
        RoundedRectangle(v, m[1] - 2 * m[2], m[0] - 2 * m[2], m[2], ri, iDetail, 2);
        return true;
    }
    if (ReadTube(s, m) && m[1] < m[0] / 2)
    {
        *pnType = PRF_BUIS;
        v.Circle(0, m[0] / 2, m[0] / 2, krprf::CirclePoints(iDetail), 1);
        v.Circle(0, m[0] / 2, m[0] / 2 - m[1], krprf::CirclePoints(iDetail), 2);
        return true;
    }
    if (NamedDimensions(s, "ROND", m, 1, nullptr) == 1)
    {
        *pnType = PRF_ROND;
        v.Circle(0, m[0] / 2, m[0] / 2, krprf::CirclePoints(iDetail), 1);
        return true;
    }
    if (ReadWeldedI(s, &p))
    {
        *pnType = PRF_IPE;
        v.Ring(1);
        IOutline(v, p, 0, iDetail);
        return true;
    }
    return false;
}

bool krprf::TorsionNamedShape(const std::string& s, WORD nType, ProfWaarden& w, double* pIt)
{
    double m[3] = {};
    int iMethode = 0;
    IDimensions p{};
    if (nType == PRF_KOKER && ReadBox(s, m, &iMethode))
    {
        // EN 10210-2 annex A: It = t^3 h / 3 + 2 K A_h over the wall's centre line
        float ri = 0, ro = 0;
        BoxRadii(m[2], iMethode, &ri, &ro);
        const double t = m[2], rc = (double{ri} + ro) / 2;
        const double ah = (m[1] - t) * (m[0] - t) - rc * rc * (4 - PI);
        const double omtrek = 2 * ((m[1] - t) + (m[0] - t)) - 2 * rc * (4 - PI);
        *pIt = t * t * t * omtrek / 3 + 2 * (2 * ah * t / omtrek) * ah;
        w.fTw = w.fTf = static_cast<float>(t);
        return true;
    }
    if (nType == PRF_BUIS && ReadTube(s, m))
    {
        *pIt = PI / 32 * (std::pow(m[0], 4) - std::pow(m[0] - 2 * m[1], 4));
        w.fTw = w.fTf = static_cast<float>(m[1]);
        return true;
    }
    if (nType == PRF_ROND && NamedDimensions(s, "ROND", m, 1, nullptr) == 1)
    {
        *pIt = PI / 32 * std::pow(m[0], 4);
        return true;
    }
    if (nType == PRF_IPE && ReadWeldedI(s, &p))
    {
        w.fTw = static_cast<float>(p.tw);
        w.fTf = static_cast<float>(p.tf);
        w.fR = static_cast<float>(p.r);
        *pIt = KRPRF_I_It(static_cast<float>(p.h), static_cast<float>(p.b), static_cast<float>(p.tf),
                          static_cast<float>(p.tw), static_cast<float>(p.r), KRPRF_IT_MET_STRALEN);
        return true;
    }
    return false;
}
