// Exact stress resultants of the design laws of EN 1992-1-1 3.1.7 and 3.2.7 over polygons.
//
// Green's theorem turns the area integral of sigma(eps(z)) over a polygon into the sum over its edges of
// the integral of x(z) sigma(eps(z)) dz. The strain is linear in z and every branch of the concrete law is a
// polynomial in the strain (the parabola of Table 3.1 with n = 2, the bilinear law, the plateau), so each
// edge piece between the strain breakpoints integrates in closed form. For n != 2 the power branch
// integrates in closed form by substitution; a piece over which the strain hardly changes (where that form
// would cancel) takes a five-point Gauss-Legendre rule, exact to rounding there.
#include "engine.h"

#include <algorithm>
#include <cmath>

namespace krbet
{

double ConcreteLaw::Stress(double eps) const
{
    if (eps >= 0.0)
    {
        return 0.0;
    }
    if (eps <= -epsC)
    {
        return -fcd;
    }
    if (!parabola)
    {
        return fcd * eps / epsC;
    }
    const double t = 1.0 + eps / epsC;
    return -fcd * (1.0 - (squareN ? t * t : std::pow(t, n)));
}

double SteelLaw::Stress(double eps) const
{
    const double a = std::fabs(eps);
    double s;
    if (a <= epsYd)
    {
        s = Es * a;
    }
    else if (!inclined)
    {
        s = fyd;
    }
    else
    {
        s = fyd + slope * ((a < epsUd ? a : epsUd) - epsYd); // no call to fmin in the hot path
    }
    return eps < 0.0 ? -s : s;
}

namespace
{

// Integral of (xa + bx s) * (p0 + p1 s + p2 s^2) and of the same times (ya + s), s from 0 to L.
inline void PolyPiece(double xa, double bx, double ya, double L, double p0, double p1, double p2, double& n,
                      double& m)
{
    const double L2 = L * L, L3 = L2 * L, L4 = L3 * L, L5 = L4 * L;
    const double i0 = p0 * L + p1 * L2 / 2.0 + p2 * L3 / 3.0;        // int sigma
    const double i1 = p0 * L2 / 2.0 + p1 * L3 / 3.0 + p2 * L4 / 4.0; // int sigma s
    const double i2 = p0 * L3 / 3.0 + p1 * L4 / 4.0 + p2 * L5 / 5.0; // int sigma s^2
    const double in = xa * i0 + bx * i1;
    n += in;
    m += ya * in + xa * i1 + bx * i2;
}

// Integrals J_j = int_0^L s^j t(s)^n ds for j = 0, 1, 2, with t = ta + tau s, t >= 0.
inline void PowerMoments(double ta, double tau, double L, double n, double J[3])
{
    const double tb = ta + tau * L;
    const double dt = tb - ta;
    if (std::fabs(dt) > 0.05 * std::fmax(std::fabs(ta), std::fabs(tb)))
    {
        // s = (t - ta)/tau: J_j = tau^-(j+1) int (t - ta)^j t^n dt
        const double a = std::fmax(ta, 0.0), b = std::fmax(tb, 0.0);
        const double pa = std::pow(a, n) * a, pb = std::pow(b, n) * b; // t^(n+1)
        const double f0 = (pb - pa) / (n + 1.0);
        const double f1 = (pb * b - pa * a) / (n + 2.0);
        const double f2 = (pb * b * b - pa * a * a) / (n + 3.0);
        J[0] = f0 / tau;
        J[1] = (f1 - ta * f0) / (tau * tau);
        J[2] = (f2 - 2.0 * ta * f1 + ta * ta * f0) / (tau * tau * tau);
        return;
    }
    static constexpr double kX[5] = {-0.9061798459386640, -0.5384693101056831, 0.0, 0.5384693101056831,
                                     0.9061798459386640};
    static constexpr double kW[5] = {0.2369268850561891, 0.4786286704993665, 0.5688888888888889,
                                     0.4786286704993665, 0.2369268850561891};
    J[0] = J[1] = J[2] = 0.0;
    for (int i = 0; i < 5; ++i)
    {
        const double s = 0.5 * L * (kX[i] + 1.0);
        const double w = 0.5 * L * kW[i] * std::pow(std::fmax(ta + tau * s, 0.0), n);
        J[0] += w;
        J[1] += w * s;
        J[2] += w * s * s;
    }
}

// One edge piece from z = ya (x = xa) over a signed length L, inside one branch of the law.
inline void Piece(const ConcreteLaw& law, double e0, double k, double xa, double bx, double ya, double L,
                  double& n, double& m)
{
    const double epsA = e0 + k * ya;
    const double epsMid = epsA + 0.5 * k * L;
    if (epsMid >= 0.0)
    {
        return; // no tension in concrete
    }
    if (epsMid <= -law.epsC)
    {
        PolyPiece(xa, bx, ya, L, -law.fcd, 0.0, 0.0, n, m);
        return;
    }
    if (!law.parabola)
    {
        const double c = law.fcd / law.epsC; // sigma = c eps
        PolyPiece(xa, bx, ya, L, c * epsA, c * k, 0.0, n, m);
        return;
    }
    if (law.squareN)
    {
        // sigma = fcd (2 eps/epsC + eps^2/epsC^2)
        const double c1 = 2.0 * law.fcd / law.epsC, c2 = law.fcd / (law.epsC * law.epsC);
        PolyPiece(xa, bx, ya, L, c1 * epsA + c2 * epsA * epsA, (c1 + 2.0 * c2 * epsA) * k, c2 * k * k, n, m);
        return;
    }
    // sigma = -fcd + fcd t^n, t = 1 + eps/epsC
    PolyPiece(xa, bx, ya, L, -law.fcd, 0.0, 0.0, n, m);
    double J[3];
    PowerMoments(1.0 + epsA / law.epsC, k / law.epsC, L, law.n, J);
    const double in = xa * J[0] + bx * J[1];
    n += law.fcd * in;
    m += law.fcd * (ya * in + xa * J[1] + bx * J[2]);
}

} // namespace

Resultant IntegratePart(const ConcretePart& part, const Edge* edges, double e0, double k)
{
    Resultant r;
    const ConcreteLaw& law = part.law;
    if (k == 0.0)
    {
        const double s = law.Stress(e0);
        r.N = s * part.area;
        r.M0 = s * part.firstMoment;
        return r;
    }
    // heights where the law changes branch
    const double zb0 = -e0 / k;
    const double zb1 = (-law.epsC - e0) / k;
    double n = 0.0, m = 0.0;
    for (int i = 0; i < part.edgeCount; ++i)
    {
        const Edge& e = edges[part.firstEdge + i];
        const double dz = e.y2 - e.y1;
        const double bx = (e.x2 - e.x1) / dz;
        const double lo = e.y1 < e.y2 ? e.y1 : e.y2, hi = e.y1 < e.y2 ? e.y2 : e.y1;
        double cuts[2];
        int nc = 0;
        if (zb0 > lo && zb0 < hi)
        {
            cuts[nc++] = zb0;
        }
        if (zb1 > lo && zb1 < hi)
        {
            cuts[nc++] = zb1;
        }
        if (nc == 2 && (cuts[0] - cuts[1]) * dz > 0.0)
        {
            std::swap(cuts[0], cuts[1]); // in the direction of the edge
        }
        double ya = e.y1;
        for (int c = 0; c <= nc; ++c)
        {
            const double yb = c < nc ? cuts[c] : e.y2;
            const double xa = e.x1 + bx * (ya - e.y1);
            Piece(law, e0, k, xa, bx, ya, yb - ya, n, m);
            ya = yb;
        }
    }
    r.N = part.orientation * n;
    r.M0 = part.orientation * m;
    return r;
}

Resultant IntegrateSection(const KrbetDrsnIntern& s, double e0, double k)
{
    Resultant r;
    const Edge* edges = s.edges.data();
    for (const ConcretePart& part : s.parts)
    {
        const Resultant p = IntegratePart(part, edges, e0, k);
        r.N += p.N;
        r.M0 += p.M0;
    }
    for (const BarGroup& b : s.barGroups)
    {
        const double f = b.law.Stress(e0 + k * b.y) * b.area;
        r.N += f;
        r.M0 += f * b.y;
    }
    return r;
}

} // namespace krbet
