// Cutting a contour with a horizontal line, and the segment intersection classifier it rests on.
#include <krutl/contour.h>
#include <krutl/geheugen.h>

#include <cmath>

namespace
{
// Splits an outline at height y = c into two point lists by walking its edges, intersecting them
// with a very long horizontal segment and switching the receiving part at a real crossing. Points
// and lines are homogeneous triples: the cross product of two points is the line through them,
// that of two lines their intersection. Each part fills a fixed buffer, is then thinned and only
// afterwards closed, because a closing copy of the first point would make that point look
// redundant to the thinning.
HomogeenPunt Cross(const HomogeenPunt& a, const HomogeenPunt& b)
{
    return {a.y * b.w - a.w * b.y, a.w * b.x - a.x * b.w, a.x * b.y - a.y * b.x};
}

double Distance(const HomogeenPunt& a, const HomogeenPunt& b)
{
    return std::sqrt((a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y));
}

// A part under construction: a fixed room, never exceeded.
struct Deel
{
    ContourPunt* p = nullptr;
    INT n = 0;
    INT nRuimte = 0;

    // A point within 1e-8 of the previous one is dropped, so a crossing that falls on a vertex is
    // stored once, with the flag that came first.
    void Voegtoe(double x, double y, INT flag)
    {
        if (n > 0 && std::hypot(x - p[n - 1].x, y - p[n - 1].y) < 1e-8)
            return;
        if (n >= nRuimte)
            return;
        p[n].x = x;
        p[n].y = y;
        p[n].flag = flag;
        ++n;
    }

    // Drop points in the middle of a straight run, points that double back and repeated points.
    void VerwijderOverbodig()
    {
        INT i = 0;
        while (i < n)
        {
            const ContourPunt& vorig = p[i == 0 ? n - 1 : i - 1];
            const ContourPunt& volgend = p[i == n - 1 ? 0 : i + 1];
            const double ux = p[i].x - vorig.x;
            const double uy = p[i].y - vorig.y;
            const double vx = volgend.x - p[i].x;
            const double vy = volgend.y - p[i].y;
            // This is twice the area of the triangle of the three points, an absolute measure:
            // edges of 0.001 and 0.0005 at a right angle give 5e-7, so the point goes. With one or
            // two points left it is 0, so a part that merely touched the line ends up empty.
            if (std::fabs(ux * vy - uy * vx) <= 1e-6)
            {
                // The next point slides into place i, so i must not advance or that point would be
                // skipped.
                for (INT k = i; k + 1 < n; ++k)
                    p[k] = p[k + 1];
                --n;
            }
            else
            {
                ++i;
            }
        }
    }

    void Sluit()
    {
        if (n >= 3 && (std::fabs(p[0].x - p[n - 1].x) > 0.001 || std::fabs(p[0].y - p[n - 1].y) > 0.001))
            Voegtoe(p[0].x, p[0].y, 0);
    }
};
} // namespace

// Returns 100 or more when the segments meet, 3 to 6 when the intersection lies on just one of
// them, 2 when it lies on neither, and 0 for near-parallel lines. The distances use x and y
// directly, so the input points must have w = 1.
extern "C" INT KRUTL_SnijpuntLijnstukken(const HomogeenPunt* pA, const HomogeenPunt* pB,
                                         const HomogeenPunt* pC, const HomogeenPunt* pD,
                                         HomogeenPunt* pSnijpunt)
{
    const HomogeenPunt& A = *pA;
    const HomogeenPunt& B = *pB;
    const HomogeenPunt& C = *pC;
    const HomogeenPunt& D = *pD;
    const HomogeenPunt L1 = Cross(A, B);
    const HomogeenPunt L2 = Cross(C, D);
    HomogeenPunt P = Cross(L1, L2);
    *pSnijpunt = P;
    // Here w is the cross product of the two direction vectors and grows with both lengths; the
    // output then keeps the undivided triple.
    if (std::fabs(P.w) < 0.00025)
        return 0;

    P.x /= P.w;
    P.y /= P.w;
    P.w = 1;
    *pSnijpunt = P;
    const double r = std::fabs((P.x * L1.x + P.y * L1.y + L1.w) + (P.x * L2.x + P.y * L2.y + L2.w));

    const double dA = Distance(A, P);
    const double dB = Distance(B, P);
    const double dAB = Distance(A, B);
    const double dC = Distance(C, P);
    const double dD = Distance(D, P);
    const double dCD = Distance(C, D);
    const bool bOpAB = std::fabs(dA + dB - dAB) < 1e-6;
    const bool bOpCD = std::fabs(dC + dD - dCD) < 1e-6;

    if (bOpAB && bOpCD)
    {
        // The tens digit marks an end of AB and the units digit an end of CD: a meeting inside AB
        // at point D gives 102.
        INT iCode = 100;
        if (dA < 1e-6)
            iCode += 10;
        if (dB < 1e-6)
            iCode += 20;
        if (dC < 1e-6)
            iCode += 1;
        if (dD < 1e-6)
            iCode += 2;
        return iCode;
    }
    if (bOpAB)
        return dC > dD ? 4 : 3;
    if (bOpCD)
        return dA > dB ? 6 : 5;
    return r <= 0.0025 ? 2 : 0;
}

// Part A starts with the first point, whichever side of the line that is on. On success the caller
// owns both arrays, each with room for 2n + 2 points although only the used count is returned; on
// 0 the outputs are not written.
extern "C" INT split_contour(const ContourPunt* pPunten, INT nPunten, double c, ContourPunt** ppDeelA,
                             INT* pnDeelA, ContourPunt** ppDeelB, INT* pnDeelB, INT bSluiten)
{
    const INT n = nPunten > 0 && pPunten != nullptr ? nPunten : 0;
    // Every edge adds one vertex to the current part and at most one crossing to each part, and closing adds
    // one point: 2n + 2 points always suffice, also for an outline that crosses the line many times.
    const INT nRuimte = 2 * n + 2;

    Deel deelA;
    Deel deelB;
    deelA.p = KRUTL_ALLOC(ContourPunt, KRUTL_TAG_CONTOUR, static_cast<size_t>(nRuimte));
    if (deelA.p == nullptr)
        return 0;
    deelB.p = KRUTL_ALLOC(ContourPunt, KRUTL_TAG_CONTOUR, static_cast<size_t>(nRuimte));
    if (deelB.p == nullptr)
    {
        KRUTL_FREE(KRUTL_TAG_CONTOUR, deelA.p, static_cast<size_t>(nRuimte));
        return 0;
    }
    deelA.nRuimte = nRuimte;
    deelB.nRuimte = nRuimte;

    if (n > 0)
    {
        const bool bOpen = std::fabs(pPunten[n - 1].x - pPunten[0].x) > 0.001 ||
                           std::fabs(pPunten[n - 1].y - pPunten[0].y) > 0.001;
        // A repeated last point already closes the outline; otherwise one extra edge runs from the
        // last point back to point 0.
        const INT nRanden = n - 1 + (bOpen ? 1 : 0);
        const HomogeenPunt A{-99999, c, 1};
        const HomogeenPunt B{99999, c, 1};
        Deel* pHuidig = &deelA;
        for (INT i = 0; i < nRanden; ++i)
        {
            const INT j = i == n - 1 ? 0 : i + 1;
            const ContourPunt& pi = pPunten[i];
            const ContourPunt& pj = pPunten[j];
            pHuidig->Voegtoe(pi.x, pi.y, pi.flag);
            if (pj.flag != 0)
                continue;

            const HomogeenPunt C{pi.x, pi.y, 1};
            const HomogeenPunt D{pj.x, pj.y, 1};
            HomogeenPunt P{};
            const INT iCode = KRUTL_SnijpuntLijnstukken(&A, &B, &C, &D, &P);
            if (iCode < 100)
                continue;
            deelA.Voegtoe(P.x, P.y, 0);
            deelB.Voegtoe(P.x, P.y, 0);
            // A vertex on the line is seen by two edges, so only the edge lying below it switches.
            // Passing through switches once; touching from below switches twice and returns to the
            // same part; touching from above does not switch.
            bool bWissel = false;
            if (iCode == 100)
                bWissel = true;
            else if (iCode == 101)
                bWissel = c > pj.y; // crossing on point i: the edge leaves the line downwards
            else if (iCode == 102)
                bWissel = c > pi.y; // crossing on point j: the edge arrives at the line from below
            if (bWissel)
                pHuidig = pHuidig == &deelA ? &deelB : &deelA;
        }
    }

    deelA.VerwijderOverbodig();
    deelB.VerwijderOverbodig();
    if (bSluiten)
    {
        deelA.Sluit();
        deelB.Sluit();
    }

    *ppDeelA = deelA.p;
    *pnDeelA = deelA.n;
    *ppDeelB = deelB.p;
    *pnDeelB = deelB.n;
    return 1;
}
