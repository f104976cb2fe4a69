// Outlines of the parametrised section shapes.
#include <krutl/contour.h>
#include <krutl/geheugen.h>

#include "constants.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <initializer_list>
#include <utility>

namespace
{
struct Pt
{
    double x;
    double y;
};

// A checked value must be at least the bound; NaN and infinite values never pass.
bool Refused(double dWaarde, double dGrens)
{
    // Written as a negated acceptance, because a comparison with NaN is false and would otherwise
    // let it through.
    return !(std::isfinite(dWaarde) && dWaarde >= dGrens);
}

// For sizes that must be truly positive. Callers pass differences as well, such as a width minus a
// notch, so that a notch can never use up the whole side.
bool AnyBelowEps(std::initializer_list<double> waarden)
{
    return std::any_of(waarden.begin(), waarden.end(), [](double d) { return Refused(d, EPS); });
}

// For differences that may be zero, as when two chamfers meet in a point; the small negative bound
// absorbs rounding.
bool AnyBelowMinusEps(std::initializer_list<double> waarden)
{
    return std::any_of(waarden.begin(), waarden.end(), [](double d) { return Refused(d, -EPS); });
}

// Copies the corners into a new array that the caller owns. The flags are 0, so all edges count,
// and the last corner need not repeat the first. Without memory the outputs stay as they were.
INT Hand(std::initializer_list<Pt> punten, ContourPunt** ppPunten, INT* pnPunten)
{
    const auto n = static_cast<INT>(punten.size());
    ContourPunt* p = KRUTL_ALLOC(ContourPunt, KRUTL_TAG_CONTOUR, punten.size());
    if (p == nullptr)
        return 0;
    INT i = 0;
    for (const Pt& pt : punten)
    {
        p[i].x = pt.x;
        p[i].y = pt.y;
        p[i].flag = 0;
        ++i;
    }
    *ppPunten = p;
    *pnPunten = n;
    return 1;
}

void Reverse(ContourPunt* p, INT n)
{
    for (INT i = 0; i < n / 2; ++i)
        std::swap(p[i], p[n - 1 - i]);
}

// Mirror a built base shape: in x (x := -x) and/or in y (y := -h - y); one mirror reverses the order.
void Mirror(ContourPunt* p, INT n, double h, bool bInX, bool bInY)
{
    for (INT i = 0; i < n; ++i)
    {
        if (bInX)
            p[i].x = -p[i].x;
        // The shapes hang from y = 0 down to -h, and this keeps them in that range: with h = 200 a
        // point at -50 goes to -150.
        if (bInY)
            p[i].y = -h - p[i].y;
    }
    // A single mirror turns clockwise into counterclockwise, which would make the area negative.
    // Two mirrors amount to a half turn and keep the direction.
    if (bInX != bInY)
        Reverse(p, n);
}

// Sets the frame the other cornered shapes share: centred on x = 0, top at y = 0, clockwise from
// the top left. With h = 200 and b = 100 the corners are (-50, 0), (50, 0), (50, -200) and (-50,
// -200).
INT Rechthoek(double h, double b, ContourPunt** pp, INT* pn)
{
    if (AnyBelowEps({h, b}))
        return 0;
    const double w = b / 2;
    return Hand({{-w, 0}, {w, 0}, {w, -h}, {-w, -h}}, pp, pn);
}

// A rectangle with a notch of D4 wide and D3 high taken from its top right corner. With b = 300, h
// = 500, D3 = 350 and D4 = 200 an upright of 100 remains on a foot 150 high.
INT L1(double h, double b, double D3, double D4, ContourPunt** pp, INT* pn)
{
    if (AnyBelowEps({h, b, b - D4, h - D3}))
        return 0;
    const double w = b / 2;
    return Hand({{-w, 0}, {w - D4, 0}, {w - D4, -D3}, {w, -D3}, {w, -h}, {-w, -h}}, pp, pn);
}

// Both lower corners are cut away, D4 by D3 on the left and D6 by D5 on the right, so the web is b
// - D4 - D6 wide: 600 - 200 - 200 = 200.
INT T1(double h, double b, double D3, double D4, double D5, double D6, ContourPunt** pp, INT* pn)
{
    if (AnyBelowEps({h, b, b - D4 - D6, h - D3, h - D5}))
        return 0;
    const double w = b / 2;
    return Hand({{-w, 0},
                 {w, 0},
                 {w, -h + D5},
                 {w - D6, -h + D5},
                 {w - D6, -h},
                 {-w + D4, -h},
                 {-w + D4, -h + D3},
                 {-w, -h + D3}},
                pp, pn);
}

// The left side stays straight; the right loses D4 by D3 at the top and D6 by D5 at the bottom.
// The check on h - D3 - D5 keeps a full-width band between the two notches.
INT T3(double h, double b, double D3, double D4, double D5, double D6, ContourPunt** pp, INT* pn)
{
    if (AnyBelowEps({h, b, b - D4, b - D6, h - D3 - D5}))
        return 0;
    const double w = b / 2;
    return Hand({{-w, 0},
                 {w - D4, 0},
                 {w - D4, -D3},
                 {w, -D3},
                 {w, -h + D5},
                 {w - D6, -h + D5},
                 {w - D6, -h},
                 {-w, -h}},
                pp, pn);
}

// Symmetric about the vertical axis: D4 by D3 goes from both upper corners and D6 by D5 from both
// lower ones, hence the doubled widths in the checks.
INT KR1(double h, double b, double D3, double D4, double D5, double D6, ContourPunt** pp, INT* pn)
{
    if (AnyBelowEps({h, b, b - 2 * D4, b - 2 * D6, h - D3 - D5}))
        return 0;
    const double w = b / 2;
    return Hand({{-w + D4, 0},
                 {w - D4, 0},
                 {w - D4, -D3},
                 {w, -D3},
                 {w, -h + D5},
                 {w - D6, -h + D5},
                 {w - D6, -h},
                 {-w + D6, -h},
                 {-w + D6, -h + D5},
                 {-w, -h + D5},
                 {-w, -D3},
                 {-w + D4, -D3}},
                pp, pn);
}

// Here the notches pair up by side: D4 by D3 from both left corners and D6 by D5 from both right
// ones, hence the doubled heights in the checks.
INT KR2(double h, double b, double D3, double D4, double D5, double D6, ContourPunt** pp, INT* pn)
{
    if (AnyBelowEps({h, b, b - D4 - D6, h - 2 * D3, h - 2 * D5}))
        return 0;
    const double w = b / 2;
    return Hand({{-w + D4, 0},
                 {w - D6, 0},
                 {w - D6, -D5},
                 {w, -D5},
                 {w, -h + D5},
                 {w - D6, -h + D5},
                 {w - D6, -h},
                 {-w + D4, -h},
                 {-w + D4, -h + D3},
                 {-w, -h + D3},
                 {-w, -D3},
                 {-w + D4, -D3}},
                pp, pn);
}

// A slot of D4 wide and D3 deep, centred in the top face.
INT U1(double h, double b, double D3, double D4, ContourPunt** pp, INT* pn)
{
    if (AnyBelowEps({h, b, b - D4, h - D3}))
        return 0;
    const double w = b / 2;
    return Hand(
        {{-w, 0}, {-D4 / 2, 0}, {-D4 / 2, -D3}, {D4 / 2, -D3}, {D4 / 2, 0}, {w, 0}, {w, -h}, {-w, -h}}, pp,
        pn);
}

INT U3(double h, double b, double D3, double D4, ContourPunt** pp, INT* pn)
{
    if (AnyBelowEps({h, b, b - D4, h - D3}))
        return 0;
    const double w = b / 2;
    // The slot is D3 high and centred on half the height: h = 400 and D3 = 200 place it between
    // -100 and -300.
    const double yBoven = -(h - D3) / 2;
    const double yOnder = -(h + D3) / 2;
    return Hand(
        {{-w, 0}, {w, 0}, {w, yBoven}, {w - D4, yBoven}, {w - D4, yOnder}, {w, yOnder}, {w, -h}, {-w, -h}},
        pp, pn);
}

// A box with wall thicknesses D3 at the top, D5 at the bottom, D4 on the left and D6 on the right,
// all of which must be positive. The outer ring runs clockwise and the inner one counterclockwise,
// so the signed area of the hole is subtracted. The edge joining the rings is walked once each
// way, and its two contributions to the area cancel.
INT Koker(double h, double b, double D3, double D4, double D5, double D6, ContourPunt** pp, INT* pn)
{
    if (AnyBelowEps({h, b, D3, D4, D5, D6, b - D4 - D6, h - D3 - D5}))
        return 0;
    const double w = b / 2;
    return Hand({{-w, 0},
                 {w, 0},
                 {w, -h},
                 {-w, -h},
                 {-w, 0},
                 {-w + D4, -D3},
                 {-w + D4, -h + D5},
                 {w - D6, -h + D5},
                 {w - D6, -D3},
                 {-w + D4, -D3},
                 {-w, 0}},
                pp, pn);
}

// Recesses at half the height on both sides, D4 deep and D3 high on the left, D6 deep and D5 high
// on the right. The check on b - D4 - D6 keeps a web between them.
INT I(double h, double b, double D3, double D4, double D5, double D6, ContourPunt** pp, INT* pn)
{
    if (AnyBelowEps({h, b, b - D4 - D6, h - D3, h - D5}))
        return 0;
    const double w = b / 2;
    return Hand({{-w, 0},
                 {w, 0},
                 {w, -(h - D5) / 2},
                 {w - D6, -(h - D5) / 2},
                 {w - D6, -(h + D5) / 2},
                 {w, -(h + D5) / 2},
                 {w, -h},
                 {-w, -h},
                 {-w, -(h + D3) / 2},
                 {-w + D4, -(h + D3) / 2},
                 {-w + D4, -(h - D3) / 2},
                 {-w, -(h - D3) / 2}},
                pp, pn);
}

// Slots centred on x = 0, one from the top of D4 wide and D3 deep and one from the bottom of D6
// wide and D5 deep. Material of h - D3 - D5 has to remain between them.
INT H(double h, double b, double D3, double D4, double D5, double D6, ContourPunt** pp, INT* pn)
{
    if (AnyBelowEps({h, b, b - D4, b - D6, h - D3 - D5}))
        return 0;
    const double w = b / 2;
    return Hand({{-w, 0},
                 {-D4 / 2, 0},
                 {-D4 / 2, -D3},
                 {D4 / 2, -D3},
                 {D4 / 2, 0},
                 {w, 0},
                 {w, -h},
                 {D6 / 2, -h},
                 {D6 / 2, -h + D5},
                 {-D6 / 2, -h + D5},
                 {-D6 / 2, -h},
                 {-w, -h}},
                pp, pn);
}

// Notches at two opposite corners: D6 by D5 at the top right and D4 by D3 at the bottom left.
INT Z1(double h, double b, double D3, double D4, double D5, double D6, ContourPunt** pp, INT* pn)
{
    if (AnyBelowEps({h, b, b - D4, b - D6, h - D3, h - D5}))
        return 0;
    const double w = b / 2;
    return Hand({{-w, 0},
                 {w - D6, 0},
                 {w - D6, -D5},
                 {w, -D5},
                 {w, -h},
                 {-w + D4, -h},
                 {-w + D4, -h + D3},
                 {-w, -h + D3}},
                pp, pn);
}

// Bevels both upper corners, over D4 by D3 on the left and D6 by D5 on the right. The looser check
// allows D4 + D6 = b, where the top face shrinks to a point.
INT A1(double h, double b, double D3, double D4, double D5, double D6, ContourPunt** pp, INT* pn)
{
    if (AnyBelowEps({h, b}) || AnyBelowMinusEps({b - D4 - D6, h - D3, h - D5}))
        return 0;
    const double w = b / 2;
    return Hand({{-w + D4, 0}, {w - D6, 0}, {w, -D5}, {w, -h}, {-w, -h}, {-w, -D3}}, pp, pn);
}

// The lower right corner steps in by D6 at the height D3 above the bottom and then slopes in by
// another D4 down to the bottom face.
INT B1(double h, double b, double D3, double D4, double D6, ContourPunt** pp, INT* pn)
{
    if (AnyBelowEps({h, b, D6, b - D4 - D6, h - D3}))
        return 0;
    const double w = b / 2;
    return Hand({{-w, 0}, {w, 0}, {w, -h + D3}, {w - D6, -h + D3}, {w - D4 - D6, -h}, {-w, -h}}, pp, pn);
}

// The stepped and sloping corner on both sides. With b = 600, D4 = 50 and D6 = 150 the web is 300
// wide at its top and 200 at the bottom.
INT B3(double h, double b, double D3, double D4, double D6, ContourPunt** pp, INT* pn)
{
    if (AnyBelowEps({h, b, D6, b - 2 * D4 - 2 * D6, h - D3}))
        return 0;
    const double w = b / 2;
    return Hand({{-w, 0},
                 {w, 0},
                 {w, -h + D3},
                 {w - D6, -h + D3},
                 {w - D4 - D6, -h},
                 {-w + D4 + D6, -h},
                 {-w + D6, -h + D3},
                 {-w, -h + D3}},
                pp, pn);
}

INT I2(double h, double b, double D3, double D4, double D5, double D6, ContourPunt** pp, INT* pn)
{
    // b - 2·max(D4, D6) checked as both differences, so that a NaN in either is refused as well.
    if (AnyBelowEps({h, b, b - 2 * D4, b - 2 * D6, h - D3 - D5}))
        return 0;
    // The wider pair of projections sets the web, so that the wider flange has the full width b.
    // With b = 300, D4 = 100 and D6 = 50 the web is 2 * 50 = 100, the top flange 300 and the
    // bottom flange 200.
    const double m = std::max(D4, D6);
    const double v = b / 2 - m;
    return Hand({{-v - D4, 0},
                 {v + D4, 0},
                 {v + D4, -D3},
                 {v, -D3},
                 {v, -h + D5},
                 {v + D6, -h + D5},
                 {v + D6, -h},
                 {-v - D6, -h},
                 {-v - D6, -h + D5},
                 {-v, -h + D5},
                 {-v, -D3},
                 {-v - D4, -D3}},
                pp, pn);
}

// Bevels all four corners, D4 by D3 at the top and D6 by D5 at the bottom. The bevels on a side
// may meet, which leaves no straight part between them.
INT A3(double h, double b, double D3, double D4, double D5, double D6, ContourPunt** pp, INT* pn)
{
    if (AnyBelowEps({h, b}) || AnyBelowMinusEps({b - 2 * D4, b - 2 * D6, h - D3 - D5}))
        return 0;
    const double w = b / 2;
    return Hand({{-w + D4, 0},
                 {w - D4, 0},
                 {w, -D3},
                 {w, -h + D5},
                 {w - D6, -h},
                 {-w + D6, -h},
                 {-w, -h + D5},
                 {-w, -D3}},
                pp, pn);
}

// A regular polygon around the origin, so unlike the cornered shapes it does not hang from y = 0.
// Its sides are about 50 long within the limits on the number of points.
INT Rond(double D1, ContourPunt** pp, INT* pn)
{
    if (AnyBelowEps({D1}))
        return 0;
    const double r = D1 / 2;
    const double dTweePi = 360 / 57.29577951308232;
    // k = circumference / 50 truncated; held as a double so that a huge diameter cannot overflow an int.
    const double k = std::trunc(dTweePi * r / 50);
    INT n = 180;
    if (k < 1e6)
    {
        const auto iK = static_cast<INT>(k);
        // One more than a multiple of 4, so that the closed polygon has corners on both axes. A
        // diameter of 1000 gives k = 62 and 4 * 15 + 5 = 65 points, or 64 sides of about 49.
        n = 4 * ((std::abs(iK) - 2) / 4) + 5;
    }
    // Small circles still get 24 sides; a very large one keeps to 180 points.
    n = std::clamp<INT>(n, 25, 180);

    ContourPunt* p = KRUTL_ALLOC(ContourPunt, KRUTL_TAG_CONTOUR, static_cast<size_t>(n));
    if (p == nullptr)
        return 0;
    for (INT i = 0; i < n; ++i)
    {
        // The negative angle makes the circle clockwise like the other shapes. Dividing by n - 1
        // brings the last point back onto the first, up to rounding.
        const double t = -i * dTweePi / (n - 1);
        p[i].x = r * std::cos(t);
        p[i].y = r * std::sin(t);
        p[i].flag = 0;
    }
    *pp = p;
    *pn = n;
    return 1;
}

// Only base shapes have a builder; their variants are the same contour mirrored afterwards.
// Mirroring waits for success, since a refused shape leaves no points to work on.
INT Build(SHORT nVorm, double D1, double D2, double D3, double D4, double D5, double D6, ContourPunt** pp,
          INT* pn)
{
    const double h = D1;
    INT iResult = 0;
    switch (nVorm)
    {
    case VORM_RECHTHOEK:
        return Rechthoek(h, D2, pp, pn);
    case VORM_L1:
    case VORM_L2:
    case VORM_L3:
    case VORM_L4:
        iResult = L1(h, D2, D3, D4, pp, pn);
        // L2 is mirrored in x, L3 in y and L4 in both; L1 stays as built.
        if (iResult)
            Mirror(*pp, *pn, h, nVorm == VORM_L2 || nVorm == VORM_L4, nVorm == VORM_L3 || nVorm == VORM_L4);
        return iResult;
    case VORM_T1:
    case VORM_T2:
        iResult = T1(h, D2, D3, D4, D5, D6, pp, pn);
        if (iResult && nVorm == VORM_T2)
            Mirror(*pp, *pn, h, false, true);
        return iResult;
    case VORM_T3:
    case VORM_T4:
        iResult = T3(h, D2, D3, D4, D5, D6, pp, pn);
        if (iResult && nVorm == VORM_T4)
            Mirror(*pp, *pn, h, true, false);
        return iResult;
    case VORM_KR1:
        return KR1(h, D2, D3, D4, D5, D6, pp, pn);
    case VORM_KR2:
        return KR2(h, D2, D3, D4, D5, D6, pp, pn);
    case VORM_U1:
    case VORM_U2:
        iResult = U1(h, D2, D3, D4, pp, pn);
        if (iResult && nVorm == VORM_U2)
            Mirror(*pp, *pn, h, false, true);
        return iResult;
    case VORM_U3:
    case VORM_U4:
        iResult = U3(h, D2, D3, D4, pp, pn);
        if (iResult && nVorm == VORM_U4)
            Mirror(*pp, *pn, h, true, false);
        return iResult;
    case VORM_KOKER:
        return Koker(h, D2, D3, D4, D5, D6, pp, pn);
    case VORM_I:
        return I(h, D2, D3, D4, D5, D6, pp, pn);
    case VORM_H:
        return H(h, D2, D3, D4, D5, D6, pp, pn);
    case VORM_Z1:
    case VORM_Z2:
        iResult = Z1(h, D2, D3, D4, D5, D6, pp, pn);
        if (iResult && nVorm == VORM_Z2)
            Mirror(*pp, *pn, h, false, true);
        return iResult;
    case VORM_A1:
    case VORM_A2:
        iResult = A1(h, D2, D3, D4, D5, D6, pp, pn);
        if (iResult && nVorm == VORM_A2)
            Mirror(*pp, *pn, h, false, true);
        return iResult;
    case VORM_B1:
    case VORM_B2:
        iResult = B1(h, D2, D3, D4, D6, pp, pn);
        if (iResult && nVorm == VORM_B2)
            Mirror(*pp, *pn, h, true, false);
        return iResult;
    case VORM_B3:
        return B3(h, D2, D3, D4, D6, pp, pn);
    case VORM_I2:
        return I2(h, D2, D3, D4, D5, D6, pp, pn);
    case VORM_ROND:
        return Rond(D1, pp, pn);
    case VORM_A3:
        return A3(h, D2, D3, D4, D5, D6, pp, pn);
    default:
        return 0; // 27 (stacked), 29 (polygon) and unknown codes have no builder here
    }
}
} // namespace

// Builds the shape in its own frame, turns it about the origin by dHoek degrees, positive being
// counterclockwise, and then shifts it by dx and dy. The order matters: a shift first would swing
// the shape around the origin. On success the caller owns the points.
extern "C" INT create_contour(SHORT nVorm, double D1, double D2, double D3, double D4, double D5, double D6,
                              double dx, double dy, double dHoek, double /*d10*/, ContourPunt** ppPunten,
                              INT* pnPunten)
{
    *ppPunten = nullptr;
    *pnPunten = 0;
    // A refused shape leaves a null array and a count of 0, so the loops below do nothing and the
    // result 0 is passed on.
    const INT iResult = Build(nVorm, D1, D2, D3, D4, D5, D6, ppPunten, pnPunten);

    ContourPunt* p = *ppPunten;
    const INT n = *pnPunten;
    if (std::fabs(dHoek) > EPS)
    {
        const double r = dHoek * PI / 180;
        const double c = std::cos(r);
        const double s = std::sin(r);
        for (INT i = 0; i < n; ++i)
        {
            // Both old coordinates are needed for both new ones, so they are copied before the
            // point is overwritten. At 90 degrees (50, 0) becomes (0, 50).
            const double x = p[i].x;
            const double y = p[i].y;
            p[i].x = x * c - y * s;
            p[i].y = y * c + x * s;
        }
    }
    if (std::fabs(dx) > EPS || std::fabs(dy) > EPS)
    {
        for (INT i = 0; i < n; ++i)
        {
            p[i].x += dx;
            p[i].y += dy;
        }
    }
    // A placement that is no number, or one that carries a point beyond the range of a double, is refused
    // like a failed check rather than handed out as a contour of NaN or infinite points.
    for (INT i = 0; i < n; ++i)
    {
        if (!std::isfinite(p[i].x) || !std::isfinite(p[i].y))
        {
            KRUTL_FREE(KRUTL_TAG_CONTOUR, *ppPunten, static_cast<size_t>(n));
            *pnPunten = 0;
            return 0;
        }
    }
    return iResult;
}
