// Section-property integrator and contour utilities.
#include <krutl/doorsnede.h>
#include <krutl/geheugen.h>

#include "constants.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace
{
// Each coordinate may differ by up to 0.001. A single point counts as closed and so yields no
// edge.
bool IsClosed(const ContourPunt* p, INT n)
{
    return n > 0 && std::fabs(p[n - 1].x - p[0].x) <= 0.001 && std::fabs(p[n - 1].y - p[0].y) <= 0.001;
}

// Calls f(start, end) for every edge of the surface that counts (its tested flag is 0).
template <class F>
void ForEachEdge(const Oppervlak& opp, F&& f)
{
    const INT n = opp.nPunten;
    const ContourPunt* p = opp.pPunten;
    if (n < 1 || p == nullptr)
        return;
    // A closed contour repeats its first point, so 5 points make 4 edges; an open one of 4 points
    // also makes 4, because the last edge wraps round to the first point.
    const INT nRanden = IsClosed(p, n) ? n - 1 : n;
    const INT iStap = opp.bOmgekeerd ? -1 : 1;
    for (INT i = 0; i < nRanden; ++i)
    {
        INT s = 0;
        INT e = 0;
        INT v = 0;
        KRUTL_GetRandIndices(opp.bOmgekeerd, i, n, iStap, &s, &e, &v);
        // A nonzero flag marks a bridge between two rings of one contour. It is no real side, so
        // it must not enter an area, a width or a perimeter.
        if (p[v].flag != 0)
            continue;
        f(p[s], p[e]);
    }
}

// Lets a caller pass null for a result it does not need.
void Store(double* p, double d)
{
    if (p != nullptr)
        *p = d;
}

// The sums of one trial line, in the frame of the pass (rotated for the vertical axis).
struct LineSums
{
    // The width is not weighed by a factor. Of the areas, the first pair carries dFactor1 and the
    // second dFactor2; the moments carry dFactor1.
    double dBreedte = 0;
    double dOpp1Boven = 0;
    double dOpp1Onder = 0;
    double dOpp2Boven = 0;
    double dOpp2Onder = 0;
    double dMomentBoven = 0;
    double dMomentOnder = 0;
};

// Splits each edge at the level p and adds the strip between the edge and the line to the side it
// lies on. The pieces need no closing edge along the line, since an edge at height 0 above it adds
// nothing.
LineSums EvaluateLine(const Oppervlak* pOpp, INT nOpp, double p, bool bGedraaid)
{
    LineSums s;
    // The trial line is a segment from x = -99999 to 99999, so the section has to lie within that
    // span for its edges to be cut.
    const HomogeenPunt A{-99999, p, 1};
    const HomogeenPunt B{99999, p, 1};
    for (INT k = 0; k < nOpp; ++k)
    {
        const double f1 = pOpp[k].dFactor1;
        const double f2 = pOpp[k].dFactor2;
        auto stuk = [&](double xa, double ya, double xb, double yb, bool bBoven)
        {
            // Heights are measured from the trial line, so they are negative below it. For a
            // clockwise contour the lower edges also run to the left, which makes the area below
            // positive too.
            const double ha = ya - p;
            const double hb = yb - p;
            const double dx = xb - xa;
            const double dOpp = (ha + hb) * dx / 2;
            // The strip is a rectangle of height hb plus a triangle of height ha - hb, each area
            // times the height of its centroid. The height enters squared, so the moment below the
            // line of a clockwise contour comes out negative.
            const double dMoment = dx * hb * hb / 2 + dx * (ha - hb) / 2 * ((ha - hb) / 3 + hb);
            if (bBoven)
            {
                s.dOpp1Boven += f1 * dOpp;
                s.dOpp2Boven += f2 * dOpp;
                s.dMomentBoven += f1 * dMoment;
            }
            else
            {
                s.dOpp1Onder += f1 * dOpp;
                s.dOpp2Onder += f2 * dOpp;
                s.dMomentOnder += f1 * dMoment;
            }
        };
        ForEachEdge(pOpp[k],
                    [&](const ContourPunt& ps, const ContourPunt& pe)
                    {
                        // A quarter turn counterclockwise maps (x, y) to (-y, x), so a vertical
                        // line x = p becomes the level p and what lies to its right comes out
                        // above it. A turn, unlike a mirror, keeps the direction of the contour
                        // and thereby the signs.
                        const double sx = bGedraaid ? -ps.y : ps.x;
                        const double sy = bGedraaid ? ps.x : ps.y;
                        const double ex = bGedraaid ? -pe.y : pe.x;
                        const double ey = bGedraaid ? pe.x : pe.y;
                        const HomogeenPunt S{sx, sy, 1};
                        const HomogeenPunt E{ex, ey, 1};
                        HomogeenPunt X{};
                        if (KRUTL_SnijpuntLijnstukken(&A, &B, &S, &E, &X) >= 100)
                        {
                            // A clockwise contour goes down through the line on its right side and
                            // up on its left, so adding one and subtracting the other gives the
                            // width: a rectangle from -50 to 50 yields 50 - (-50) = 100. Holes,
                            // running the other way, subtract their own width.
                            if (ey < sy)
                            {
                                s.dBreedte += X.x;
                                stuk(sx, sy, X.x, X.y, true);
                                stuk(X.x, X.y, ex, ey, false);
                            }
                            else
                            {
                                s.dBreedte -= X.x;
                                stuk(sx, sy, X.x, X.y, false);
                                stuk(X.x, X.y, ex, ey, true);
                            }
                        }
                        else
                        {
                            // The line does not cut this edge, so its start alone decides the
                            // side.
                            stuk(sx, sy, ex, ey, sy > p);
                        }
                    });
    }
    return s;
}

double SignOf(double d)
{
    return d < 0 ? -1.0 : 1.0; // zero counts as positive
}

// What one pass yields: at the line through the centroid its width, the areas on either side and the
// moment of the upper one; for type 3 the equal-area line and the plastic modulus about it.
struct AxisValues
{
    double dBreedte = 0;
    double dOppBoven = 0;
    double dOppOnder = 0;
    double dMomentBoven = 0;
    double dPositie = 0;
    double dWpl = 0;
};

// One pass of the axis values: the line through the centroid and, for type 3, the equal-area search.
AxisValues AxisPass(const Oppervlak* pOpp, INT nOpp, double p, bool bGedraaid, INT iType)
{
    AxisValues w;
    // The first step of the search, in the units of the coordinates; it is halved at each change
    // of sign.
    double dStap = 50;
    double dVorigVerschil = 0;
    for (int iEvaluatie = 1;; ++iEvaluatie)
    {
        const LineSums s = EvaluateLine(pOpp, nOpp, p, bGedraaid);
        // The first evaluation is the line through the centroid. Its values are kept here, because
        // the search moves p away from it. The areas use the second factor, the moment the first.
        if (iEvaluatie == 1)
        {
            w.dBreedte = s.dBreedte;
            w.dOppBoven = s.dOpp2Boven;
            w.dOppOnder = s.dOpp2Onder;
            w.dMomentBoven = s.dMomentBoven;
        }
        if (iType != 3)
            return w;
        // Equal area is judged with dFactor1, and a difference of at most 1 in absolute value ends
        // the search.
        const double dVerschil = s.dOpp1Boven - s.dOpp1Onder;
        if (std::fabs(dVerschil) <= 1)
        {
            w.dPositie = p;
            // The two moments have opposite signs for a clockwise contour, so their absolute
            // values are added; a plain sum would let them cancel.
            w.dWpl = std::fabs(s.dMomentOnder) + std::fabs(s.dMomentBoven);
            return w;
        }
        // Bounds the search when the difference never gets down to 1. Position and modulus then
        // are 0, while the centroid values stay as found.
        if (iEvaluatie >= 1001)
        {
            w.dPositie = 0;
            w.dWpl = 0;
            return w;
        }
        // More area above than below moves the line up, less moves it down.
        double dRichting = SignOf(dVerschil);
        // The test on the previous difference keeps the first evaluation, where it is still 0,
        // from counting as a change of sign. Example: from p = 100 the line goes up to 150; if the
        // lower area is larger there, it returns to 100 and moves 25 to 125.
        if (std::fabs(dVorigVerschil) > 1 && SignOf(dVorigVerschil) != SignOf(dVerschil))
        {
            // The last move overshot: undo it and take half of it in the same direction.
            p -= SignOf(dVorigVerschil) * dStap;
            dStap /= 2;
            dRichting = SignOf(dVorigVerschil);
        }
        p += dRichting * dStap;
        dVorigVerschil = dVerschil;
    }
}

// The sums over the surfaces, each weighed by its factor: the area, the first moments about the x and the
// y axis, the second moments and the product about the origin.
struct SurfaceSums
{
    double A = 0;
    double Sx = 0;
    double Sy = 0;
    double Ixx = 0;
    double Iyy = 0;
    double Ixy = 0;
};

// Integrates the edges of every surface into the sums; each surface keeps its own area and second
// moments about the origin. False for a surface of fewer than three points.
bool IntegrateSurfaces(Oppervlak* pOppervlakken, INT nOppervlakken, SurfaceSums& s)
{
    for (INT k = 0; k < nOppervlakken; ++k)
    {
        Oppervlak& opp = pOppervlakken[k];
        // One such surface fails the whole section, though the surfaces before it have already
        // received their own results.
        if (opp.nPunten < 3 || opp.pPunten == nullptr)
            return false;
        SurfaceSums one; // of this surface, unweighed
        ForEachEdge(opp,
                    [&](const ContourPunt& p1, const ContourPunt& p2)
                    {
                        // The strip between an edge and the x axis is taken as a rectangle of
                        // height y2 and a right triangle of height h, with the right angle at (x1,
                        // y2). All terms are signed by dx, so strips under the lower edges cancel
                        // and a clockwise contour has a positive area.
                        const double x1 = p1.x;
                        const double y2 = p2.y;
                        const double dx = p2.x - p1.x;
                        const double h = p1.y - p2.y;
                        const double xm = (p1.x + p2.x) / 2;
                        const double dDriehoek = dx * h / 2;
                        // The centroid of the triangle lies at a third of each leg from the right
                        // angle.
                        const double xd = x1 + dx / 3;
                        const double yd = y2 + h / 3;
                        // For a clockwise rectangle of 100 by 200 standing on the x axis only the
                        // top edge counts: A = 20000 and Sx = 100 * 200 * 200 / 2 = 2000000, which
                        // puts the centroid at y = 100.
                        one.A += (p1.y + p2.y) * dx / 2;
                        one.Sx += dx * y2 * y2 / 2 + yd * dDriehoek;
                        one.Sy += xm * dx * y2 + xd * dDriehoek;
                        // Each piece adds its second moment about its own centroid and its area
                        // times the squared distance to the axis.
                        one.Ixx += dx * y2 * y2 * y2 / 12 + (y2 / 2) * (y2 / 2) * dx * y2 +
                                   dx * h * h * h / 36 + yd * yd * dDriehoek;
                        one.Iyy += xm * xm * dx * y2 + dx * dx * dx * y2 / 12 + h * dx * dx * dx / 36 +
                                   xd * xd * dDriehoek;
                        // The squares in the /72 term are right for both directions of an edge:
                        // mirroring the triangle changes the sign of its product, and the reversed
                        // edge changes the sign of its area.
                        one.Ixy += xm * dx * y2 * (y2 / 2) - dx * dx * h * h / 72 + xd * yd * dDriehoek;
                    });
        const double f = opp.dFactor1;
        // These stay about the origin and not about the centroid, so they can be added over
        // surfaces.
        opp.dOppervlak = f * one.A;
        opp.dIxx0 = f * one.Ixx;
        opp.dIyy0 = f * one.Iyy;
        s.A += f * one.A;
        s.Sx += f * one.Sx;
        s.Sy += f * one.Sy;
        s.Ixx += f * one.Ixx;
        s.Iyy += f * one.Iyy;
        s.Ixy += f * one.Ixy;
    }
    return true;
}

// The principal axes of the second moments about the centroid: the angle of the first axis (radians)
// and the two moments.
struct PrincipalAxes
{
    double alfa = 0;
    double I1 = 0;
    double I2 = 0;
};

// The arctangent alone gives an angle between -45 and 45 degrees. The added quarter turn for a
// negative D makes I1 the larger moment there too: with Ixx = 10, Iyy = 30 and Ixy = 0 the angle
// is 90 degrees, I1 = 30 and I2 = 10.
PrincipalAxes PrincipalAxesOf(double Ixx, double Iyy, double Ixy)
{
    const double D = Ixx - Iyy;
    double alfa = 0;
    if (std::fabs(D) > 0.1)
    {
        alfa = 0.5 * std::atan(-2 * Ixy / D);
        if (D < 0)
            alfa += PI / 2;
    }
    else
    {
        // With both moments nearly equal the division by D would be meaningless; the axes then lie
        // at 45 degrees, with the sign that follows Ixy.
        alfa = Ixy > 0.1 ? -PI / 4 : PI / 4;
    }
    if (std::fabs(alfa * 57.29577951308232) < 0.1 && Iyy > Ixx)
        alfa = PI / 2;
    // The second moment about an axis turned by the angle a.
    auto hoofd = [&](double a)
    { return (Ixx + Iyy) / 2 + (D / 2) * std::cos(2 * a) - Ixy * std::sin(2 * a); };
    return {alfa, hoofd(alfa), hoofd(alfa + PI / 2)};
}
} // namespace

// The surfaces own their contours, so the points go first and the array that holds the pointers
// last. A null array is ignored.
extern "C" void KRUTL_FreeOppervlakken(Oppervlak* pOppervlakken, INT nOppervlakken)
{
    if (pOppervlakken == nullptr)
        return;
    for (INT i = 0; i < nOppervlakken; ++i)
    {
        if (pOppervlakken[i].pPunten != nullptr)
            KRUTL_FREE(KRUTL_TAG_CONTOUR, pOppervlakken[i].pPunten,
                       static_cast<size_t>(std::max(pOppervlakken[i].nPunten, 0)));
    }
    KRUTL_FREE(KRUTL_TAG_OPPERV, pOppervlakken, static_cast<size_t>(std::max(nOppervlakken, 0)));
}

// Keeps the pointer to the points and makes no copy, so they have to live as long as the surface
// is used. The computed fields start at 0 and the label is not used.
extern "C" void InitOppervlak(Oppervlak* pOpp, ContourPunt* pPunten, INT nPunten, INT bOmgekeerd,
                              double dFactor1, double dFactor2, INT iDeelIndex, const char* /*szLabel*/)
{
    if (pOpp == nullptr)
        return;
    pOpp->pPunten = pPunten;
    pOpp->nPunten = nPunten;
    pOpp->bOmgekeerd = bOmgekeerd;
    pOpp->dFactor1 = dFactor1;
    pOpp->dFactor2 = dFactor2;
    pOpp->iDeelIndex = iDeelIndex;
    pOpp->dOppervlak = 0;
    pOpp->dIxx0 = 0;
    pOpp->dIyy0 = 0;
}

// Expects iStap 1 going forward and -1 in reverse. The flag is read from the end of the edge as
// stored, so a bridge stays a bridge in both directions: with n = 5, edge 1 forward is 2 for i = 1
// (1 to 2, flag at 2), and in reverse i = 2 walks that edge from 2 to 1 with the flag still at 2.
extern "C" void KRUTL_GetRandIndices(INT bOmgekeerd, INT i, INT n, INT iStap, INT* piStart, INT* piEind,
                                     INT* piVlagPunt)
{
    const INT iStart = bOmgekeerd ? n - 1 - i : i;
    INT iEind = iStart + iStap;
    if (iEind >= n)
        iEind = 0;
    else if (iEind < 0)
        iEind = n - 1;
    *piStart = iStart;
    *piEind = iEind;
    *piVlagPunt = bOmgekeerd ? iStart : iEind;
}

// Integrates all edges, moves the result to the centroid, derives the principal axes and, for
// types 2 and 3, runs the axis passes. Results are written only after all of them prove finite, so
// a refusal leaves the outputs at 0. The surfaces themselves do receive their own area and second
// moments.
extern "C" INT KRUTL_BepaalDoorsnedeGrootheden(
    Oppervlak* pOppervlakken, INT nOppervlakken, INT iType, double* pA, double* pXc, double* pYc,
    double* pIxx, double* pIyy, double* pIxy, double* pHoek, double* pI1, double* pI2, double* pBreedteH,
    double* pOppBovenH, double* pOppOnderH, double* pMomentBovenH, double* pBreedteV, double* pOppRechtsV,
    double* pOppLinksV, double* pMomentRechtsV, double* pPosV, double* pPosH, double* pWplH, double* pWplV)
{
    for (double* p : {pA,
                      pXc,
                      pYc,
                      pIxx,
                      pIyy,
                      pIxy,
                      pHoek,
                      pI1,
                      pI2,
                      pBreedteH,
                      pOppBovenH,
                      pOppOnderH,
                      pMomentBovenH,
                      pBreedteV,
                      pOppRechtsV,
                      pOppLinksV,
                      pMomentRechtsV,
                      pPosV,
                      pPosH,
                      pWplH,
                      pWplV})
        Store(p, 0);
    if (pOppervlakken == nullptr || nOppervlakken < 0)
        return KRUTL_DSG_GEEN_OPPERVLAK;

    SurfaceSums sums;
    if (!IntegrateSurfaces(pOppervlakken, nOppervlakken, sums))
        return KRUTL_DSG_TE_WEINIG_PUNTEN;
    const double A = sums.A;
    // Protects the divisions below and also catches a count of zero surfaces. The absolute value
    // lets a counterclockwise contour, whose area is negative, pass.
    if (std::fabs(A) < 1e-9)
        return KRUTL_DSG_GEEN_OPPERVLAK;

    const double xc = sums.Sy / A;
    const double yc = sums.Sx / A;
    // The parallel axis rule takes the moments from the origin to the centroid. The rectangle of
    // 100 by 200 on the x axis goes from 266.7e6 to 266.7e6 - 20000 * 100 * 100 = 66.7e6.
    const double Ixx = sums.Ixx - A * yc * yc;
    const double Iyy = sums.Iyy - A * xc * xc;
    const double Ixy = sums.Ixy - A * xc * yc;
    const PrincipalAxes axes = PrincipalAxesOf(Ixx, Iyy, Ixy);
    const double alfa = axes.alfa;
    const double I1 = axes.I1;
    const double I2 = axes.I2;
    const bool bAssen = iType == 2 || iType == 3;
    AxisValues h;
    AxisValues v;
    if (bAssen)
    {
        h = AxisPass(pOppervlakken, nOppervlakken, yc, false, iType);
        // Same routine in the turned frame, so above means right and below means left in these
        // values.
        v = AxisPass(pOppervlakken, nOppervlakken, xc, true, iType);
    }
    // A point or weight that is no number, or sums beyond the range of a double, leave no usable section:
    // refused like a section without area, every output staying 0.
    for (double d : {A,
                     xc,
                     yc,
                     Ixx,
                     Iyy,
                     Ixy,
                     alfa,
                     I1,
                     I2,
                     h.dBreedte,
                     h.dOppBoven,
                     h.dOppOnder,
                     h.dMomentBoven,
                     h.dPositie,
                     h.dWpl,
                     v.dBreedte,
                     v.dOppBoven,
                     v.dOppOnder,
                     v.dMomentBoven,
                     v.dPositie,
                     v.dWpl})
        if (!std::isfinite(d))
            return KRUTL_DSG_GEEN_OPPERVLAK;

    Store(pA, A);
    Store(pXc, xc);
    Store(pYc, yc);
    Store(pIxx, Ixx);
    Store(pIyy, Iyy);
    Store(pIxy, Ixy);
    Store(pHoek, alfa * 180 / PI);
    Store(pI1, I1);
    Store(pI2, I2);
    if (!bAssen)
        return KRUTL_DSG_OK;

    Store(pBreedteH, h.dBreedte);
    Store(pOppBovenH, h.dOppBoven);
    Store(pOppOnderH, h.dOppOnder);
    Store(pMomentBovenH, h.dMomentBoven);
    Store(pBreedteV, v.dBreedte);
    Store(pOppRechtsV, v.dOppBoven);
    Store(pOppLinksV, v.dOppOnder);
    Store(pMomentRechtsV, v.dMomentBoven);
    if (iType == 3)
    {
        Store(pPosV, v.dPositie);
        Store(pPosH, h.dPositie);
        Store(pWplH, h.dWpl);
        Store(pWplV, v.dWpl);
    }
    return KRUTL_DSG_OK;
}

// A value of 1 asks for clockwise, which is a positive sum, and 0 for counterclockwise. The sum
// has no closing edge, so the contour should repeat its first point. A contour without area is
// left as it is.
extern "C" void KRUTL_OrienteerContour(ContourPunt* pPunten, INT nPunten, INT iGewenst)
{
    if (pPunten == nullptr || nPunten < 2 || (iGewenst != 0 && iGewenst != 1))
        return;
    double dSom = 0;
    for (INT i = 0; i + 1 < nPunten; ++i)
        dSom += (pPunten[i + 1].x - pPunten[i].x) * (pPunten[i + 1].y + pPunten[i].y) / 2;
    const bool bOmkeren = iGewenst == 1 ? dSom < 0 : dSom > 0;
    if (!bOmkeren)
        return;
    for (INT i = 0; i < nPunten / 2; ++i)
        std::swap(pPunten[i], pPunten[nPunten - 1 - i]);
    // The flag of the first point marks the bridge that leads into this ring. The reversal carried
    // it to the last point, so it is put back.
    std::swap(pPunten[0].flag, pPunten[nPunten - 1].flag);
}

// The corners are entered counterclockwise for a positive width and height, and
// KRUTL_OrienteerContour then turns them clockwise. On success the caller owns the points; on
// failure the outputs are untouched.
extern "C" INT KRUTL_CreateContourRechthoek(double dXLinks, double dXRechts, double dYOnder, double dHoogte,
                                            ContourPunt** ppPunten, INT* pnPunten)
{
    ContourPunt* p = KRUTL_ALLOC(ContourPunt, KRUTL_TAG_CONTOUR_VDL, 5);
    if (p == nullptr)
        return 0;
    INT n = 0;
    KRUTL_AddContourPunt(dXLinks, dYOnder, 0, p, &n);
    KRUTL_AddContourPunt(dXRechts, dYOnder, 0, p, &n);
    KRUTL_AddContourPunt(dXRechts, dYOnder + dHoogte, 0, p, &n);
    KRUTL_AddContourPunt(dXLinks, dYOnder + dHoogte, 0, p, &n);
    KRUTL_AddContourPunt(dXLinks, dYOnder, 0, p, &n);
    KRUTL_OrienteerContour(p, n, 1);
    *ppPunten = p;
    *pnPunten = n;
    return 1;
}

// Joins the rings of a shape into one point list with flagged bridges between them. An outer ring
// of 4 points and a hole of 4 become 5 + 5 points plus one bridge back, 11 in all, exactly the
// room reserved.
extern "C" INT KRUTL_CreateContourVProfielVorm(const VProfielVorm* pVorm, ContourPunt** ppPunten,
                                               INT* pnPunten, INT iReferentieType, double dHoogte)
{
    if (pVorm == nullptr || pVorm->pPunten == nullptr || pVorm->nPunten < 3)
        return 0;
    const INT nIn = pVorm->nPunten;
    const VProfielVormPunt* pIn = pVorm->pPunten;
    // Room for every entry, a closing point per ring and the final bridge back to the first point; the
    // rings are counted here as well, so that a shape whose ring count is short cannot overrun the array.
    INT nRingen = 1;
    for (INT i = 1; i < nIn; ++i)
        if (pIn[i].iSoort > 0)
            ++nRingen;
    const INT nRuimte = nIn + std::max<INT>(nRingen, pVorm->nRingen) + 1;
    ContourPunt* p = KRUTL_ALLOC(ContourPunt, KRUTL_TAG_CONTOUR_VPV, static_cast<size_t>(nRuimte));
    if (p == nullptr)
        return 0;

    INT n = 0;
    INT iRingStart = 0;
    INT iOrientatie = 1;
    for (INT i = 0; i < nIn; ++i)
    {
        const INT iSoort = pIn[i].iSoort;
        // A positive iSoort opens a ring: 1 makes it clockwise, 2 counterclockwise so that its
        // area is subtracted. Other values keep the direction of the ring before.
        if (i == 0 || iSoort > 0)
        {
            iRingStart = n;
            if (iSoort == 1)
                iOrientatie = 1;
            else if (iSoort == 2)
                iOrientatie = 0;
        }
        // The first point of each later ring is flagged, because the edge that ends there comes
        // from the previous ring.
        KRUTL_AddContourPunt(pIn[i].x, pIn[i].y, i > 0 && n == iRingStart ? 1 : 0, p, &n);

        const bool bRingEinde = i == nIn - 1 || pIn[i + 1].iSoort > 0;
        if (bRingEinde)
        {
            // A copy, since the points may be reordered and the array is being extended.
            const ContourPunt eerste = p[iRingStart];
            if (std::fabs(p[n - 1].x - eerste.x) >= 1e-10 || std::fabs(p[n - 1].y - eerste.y) >= 1e-10)
                KRUTL_AddContourPunt(eerste.x, eerste.y, 0, p, &n);
            KRUTL_OrienteerContour(p + iRingStart, n - iRingStart, iOrientatie);
        }
    }
    // After several rings the list ends away from its start; this flagged edge closes it. With a
    // single ring the two points already coincide.
    if (std::fabs(p[n - 1].x - p[0].x) >= 1e-10 || std::fabs(p[n - 1].y - p[0].y) >= 1e-10)
        KRUTL_AddContourPunt(p[0].x, p[0].y, 1, p, &n);
    KRUTL_OrienteerContour(p, n, 1);
    KRUTL_PlaatsContourVerticaal(p, n, iReferentieType, dHoogte);
    *ppPunten = p;
    *pnPunten = n;
    return 1;
}

// Moves the contour as a whole so that its top lands at dHoogte * 1000 for type 1, at half of that
// for type 2 and at 0 otherwise. With dHoogte = 0.5 and type 2 a top at 300 goes to 250, so all
// points drop by 50.
extern "C" void KRUTL_PlaatsContourVerticaal(ContourPunt* pPunten, INT nPunten, INT iReferentieType,
                                             double dHoogte)
{
    double dTop = -1e35;
    for (INT i = 0; i < nPunten; ++i)
    {
        const double y = pPunten[i].y; // a copy: the packed field may lie unaligned
        dTop = std::max(dTop, y);
    }
    // Computed in single precision, which limits the target level to about seven digits.
    const float fHoogte = static_cast<float>(dHoogte) * 1000.0f;
    double a = 0;
    if (iReferentieType == 1)
        a = fHoogte;
    else if (iReferentieType == 2)
        a = fHoogte / 2;
    for (INT i = 0; i < nPunten; ++i)
        pPunten[i].y = pPunten[i].y - dTop + a;
}

// Does not check for room: the caller must have allocated more than *pn points.
extern "C" void KRUTL_AddContourPunt(double x, double y, INT flag, ContourPunt* pPunten, INT* pn)
{
    pPunten[*pn].x = x;
    pPunten[*pn].y = y;
    pPunten[*pn].flag = flag;
    ++*pn;
}

// Twice the area over the perimeter, for one contour. The edges of a hole lengthen the perimeter
// and reduce the area, while flagged bridges count in neither. A clockwise rectangle of 1000 by
// 200 gives 2 * 200000 / 2400 = 166.7.
extern "C" void KRUTL_BepaalFictieveDikte(const ContourPunt* pPunten, INT nPunten, double* pA,
                                          double* pOmtrek, double* pH0)
{
    *pA = 0;
    *pOmtrek = 0;
    *pH0 = 0;
    if (pPunten == nullptr || nPunten < 1)
        return;
    Oppervlak opp{};
    // The const is cast away only to fit the structure; the walk over the edges reads the points
    // and changes nothing.
    InitOppervlak(&opp, const_cast<ContourPunt*>(pPunten), nPunten, 0, 1, 1, -1, "FictieveDikte");
    double A = 0;
    double u = 0;
    ForEachEdge(opp,
                [&](const ContourPunt& p1, const ContourPunt& p2)
                {
                    u += std::hypot(p2.x - p1.x, p2.y - p1.y);
                    A += (p1.y + p2.y) * (p2.x - p1.x) / 2;
                });
    *pA = A;
    *pOmtrek = u;
    if (std::fabs(u) > EPS)
        *pH0 = 2 * A / u;
}
