// The plastic section modulus of a shape: the axis that halves the area, and the first moments of the
// two halves about it.
#include "helpers.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace
{
struct PlasticPoint
{
    double u, v; // v across the axis
};

struct PlasticRing
{
    std::vector<PlasticPoint> punten;
    double f; // +1 solid, -1 hole, whichever way the ring runs
};

// Area and first moment about v = c of the part of a ring at v >= c (the ring clipped by the line).
void AddPartAbove(const PlasticRing& r, double c, double* pA, double* pS)
{
    std::vector<PlasticPoint> q;
    const size_t n = r.punten.size();
    for (size_t i = 0; i < n; ++i)
    {
        const PlasticPoint& p0 = r.punten[i];
        const PlasticPoint& p1 = r.punten[(i + 1) % n];
        const bool b0 = p0.v >= c, b1 = p1.v >= c;
        if (b0)
            q.push_back(p0);
        if (b0 != b1)
        {
            const double t = (c - p0.v) / (p1.v - p0.v);
            q.push_back({p0.u + t * (p1.u - p0.u), c});
        }
    }
    double a = 0, s = 0;
    for (size_t i = 0; i < q.size(); ++i)
    {
        const PlasticPoint& p0 = q[i];
        const PlasticPoint& p1 = q[(i + 1) % q.size()];
        const double k = p0.u * p1.v - p1.u * p0.v;
        a += k / 2;
        s += (p0.v + p1.v) * k / 6;
    }
    *pA += r.f * std::fabs(a);
    *pS += r.f * (a < 0 ? -1.0 : 1.0) * (s - c * a);
}
} // namespace

double krprf::PlasticModulus(const std::vector<VProfielVormPunt>& punten, bool bHorizontaleAs)
{
    // the rings, their kind as the shape marks them (1 solid, 2 hole, other kinds as the ring before)
    std::vector<PlasticRing> ringen;
    bool bGat = false;
    double vMin = 1e300, vMax = -1e300;
    for (size_t i = 0; i < punten.size(); ++i)
    {
        const VProfielVormPunt& p = punten[i];
        if (i == 0 || p.iSoort > 0)
        {
            if (p.iSoort == 1 || p.iSoort == 2)
                bGat = p.iSoort == 2;
            ringen.push_back({{}, bGat ? -1.0 : 1.0});
        }
        const PlasticPoint q = bHorizontaleAs ? PlasticPoint{p.x, p.y} : PlasticPoint{p.y, p.x};
        ringen.back().punten.push_back(q);
        vMin = std::min(vMin, q.v);
        vMax = std::max(vMax, q.v);
    }
    if (ringen.empty() || !(vMax > vMin))
        return 0;
    auto boven = [&](double c, double* pA, double* pS)
    {
        *pA = *pS = 0;
        for (const PlasticRing& r : ringen)
            AddPartAbove(r, c, pA, pS);
    };
    double a = 0, s = 0;
    boven(vMin, &a, &s);
    const double aTotaal = a, sTotaalMin = s; // the first moment about vMin
    if (!(aTotaal > 0))
        return 0;
    // the axis that halves the area
    double lo = vMin, hi = vMax;
    for (int i = 0; i < 100 && hi - lo > 1e-12 * (vMax - vMin); ++i)
    {
        const double c = (lo + hi) / 2;
        boven(c, &a, &s);
        (a > aTotaal / 2 ? lo : hi) = c;
    }
    const double c = (lo + hi) / 2;
    boven(c, &a, &s);
    // above: s; below: the whole's moment about c less the part above, with its sign turned
    const double sTotaal = sTotaalMin - (c - vMin) * aTotaal;
    return 2 * s - sTotaal;
}
