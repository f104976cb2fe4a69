// Section values of rolled I sections with their root fillets, and the torsion of open and closed sections:
// tees, angles, castellated and integrated floor beams, rectangles.
//
// Sources: the fillet terms are exact (a fillet is a square less a quarter circle); the torsion constant
// of rolled sections is the section tables' formula (flanges (b - 0.63 tf) tf^3 / 3, web (h - 2 tf) tw^3
// / 3, and at each web-flange junction alpha D^4 with D the circle inscribed in the fillet); welded plates
// count as thin plates l t^3 / 3 and closed cells by Bredt's formula; the rectangle by Saint-Venant's
// series, whose values Roark's tables give; the angle by Roark's formula with its fillet term.
#include "helpers.h"

#include <krprf/doorsnede.h>
#include <krprf/profiel.h>

#include <algorithm>
#include <cmath>
#include <limits>

using krprf::AllFinite;
using krprf::NOT_A_NUMBER;
using krprf::PI;

namespace
{
// A root fillet of radius r: its area, the distance of its centroid from the flange face (and from the
// web face), and its second moment about its own centroid (the same about both axes).
struct Fillet
{
    double a, e, i;
};

Fillet FilletOf(double r)
{
    const double pi = PI;
    const double a = (1 - pi / 4) * r * r;
    const double e = r * (10 - 3 * pi) / (12 - 3 * pi);
    // about the flange face: the square r x r less the quarter circle centred at its far corner
    const double yq = r - 4 * r / (3 * pi);
    const double iq = (pi / 16 - 4 / (9 * pi)) * std::pow(r, 4) + pi / 4 * r * r * yq * yq;
    const double i0 = std::pow(r, 4) / 3 - iq;
    return {a, e, i0 - a * e * e};
}

// One web-flange junction of a rolled section: alpha D^4.
double JunctionTerm(double tf, double tw, double r)
{
    if (!(tf > 0))
        return 0;
    const double alfa = tw / tf * (0.145 + 0.1 * r / tf);
    const double d = ((r + tw / 2) * (r + tw / 2) + (r + tf) * (r + tf) - r * r) / (2 * r + tf);
    return alfa * std::pow(d, 4);
}

// The rolled I section's torsion constant by the section tables' formula.
double RolledITorsion(double h, double b, double tf, double tw, double r)
{
    return 2.0 / 3 * (b - 0.63 * tf) * std::pow(tf, 3) + (h - 2 * tf) * std::pow(tw, 3) / 3 +
           2 * JunctionTerm(tf, tw, r);
}

double ThinPlate(double l, double t)
{
    return l > 0 && t > 0 ? l * t * t * t / 3 : 0;
}

// Roark's rectangle l x t (l >= t) with both ends free (ends 2) or one (ends 1).
double RoarkPlate(double l, double t, int nEinden)
{
    if (!(l > 0) || !(t > 0))
        return 0;
    const double r = t / l;
    if (nEinden == 2)
        return l * t * t * t * (1.0 / 3 - 0.21 * r * (1 - std::pow(r, 4) / 12));
    return l * t * t * t * (1.0 / 3 - 0.105 * r * (1 - std::pow(r, 4) / 192));
}

// Saint-Venant's rectangle b x t (b >= t): beta of It = beta b t^3 and the factor k of tau = G theta t k.
void SaintVenant(double b, double t, double* beta, double* k)
{
    const double pi = PI;
    const double l = b / t;
    double somBeta = 0, somK = 0;
    for (int n = 1; n < 200; n += 2)
    {
        const double x = n * pi * l / 2;
        somBeta += std::tanh(x) / std::pow(n, 5);
        // 1 / cosh(x) without overflow
        somK += x > 700 ? 0 : 1 / (n * n * std::cosh(x));
    }
    *beta = (1 - 192 / std::pow(pi, 5) / l * somBeta) / 3;
    *k = 1 - 8 / (pi * pi) * somK;
}
} // namespace

extern "C" float KRPRF_I_Opp(float h, float b, float tf, float tw, float r)
{
    const double rr = r;
    return static_cast<float>(2.0 * b * tf + (h - 2.0 * tf) * tw + (4 - PI) * rr * rr);
}

extern "C" float KRPRF_I_Averf(float h, float b, float tf, float tw, float r)
{
    (void)tf;
    return static_cast<float>(2.0 * h + 4.0 * b - 2.0 * tw + (2 * PI - 8) * r);
}

extern "C" float KRPRF_I_Iy(float h, float b, float tf, float tw, float r)
{
    const Fillet v = FilletOf(r);
    const double afstand = h / 2.0 - tf - v.e;
    return static_cast<float>((b * std::pow(double{h}, 3) - (b - tw) * std::pow(h - 2.0 * tf, 3)) / 12 +
                              4 * (v.i + v.a * afstand * afstand));
}

extern "C" float KRPRF_I_Iz(float h, float b, float tf, float tw, float r)
{
    const Fillet v = FilletOf(r);
    const double afstand = tw / 2.0 + v.e;
    return static_cast<float>((2.0 * tf * std::pow(double{b}, 3) + (h - 2.0 * tf) * std::pow(double{tw}, 3)) /
                                  12 +
                              4 * (v.i + v.a * afstand * afstand));
}

extern "C" float KRPRF_I_It(float h, float b, float tf, float tw, float r, INT eBerFormule)
{
    if (eBerFormule == KRPRF_IT_DUNWANDIG)
        return static_cast<float>(
            (2.0 * b * std::pow(double{tf}, 3) + (h - 2.0 * tf) * std::pow(double{tw}, 3)) / 3);
    if (eBerFormule == KRPRF_IT_MET_STRALEN)
        return static_cast<float>(RolledITorsion(h, b, tf, tw, r));
    return std::numeric_limits<float>::quiet_NaN();
}

extern "C" double KRPRF_I_Sy(double h, double b, double tf, double tw, double r)
{
    const Fillet v = FilletOf(r);
    return b * tf * (h - tf) / 2 + tw * (h / 2 - tf) * (h / 2 - tf) / 2 + 2 * v.a * (h / 2 - tf - v.e);
}

extern "C" double KRPRF_I_Sz(double h, double b, double tf, double tw, double r)
{
    const Fillet v = FilletOf(r);
    return tf * b * b / 4 + (h - 2 * tf) * tw * tw / 8 + 2 * v.a * (tw / 2 + v.e);
}

extern "C" double KRPRF_I_Wt(float h, float b, float tf, float tw, float r)
{
    // tau_max = T t_max / It in the thickest plate
    const double tMax = std::max(tf, tw);
    return tMax > 0 ? RolledITorsion(h, b, tf, tw, r) / tMax : NOT_A_NUMBER;
}

extern "C" double KRPRF_I_WelvingX(KRPRF_TYPE ePrfType, float h, float b, float tw, float tf)
{
    const double hs = double{h} - tf; // between the flanges' centres
    if (KRPRF_IsProfKenmerk_I_Vormig(ePrfType) && KRPRF_IsProfKenmerk_DubbelSymmetrisch(ePrfType))
        return tf * std::pow(double{b}, 3) * hs * hs / 24;
    if (KRPRF_IsProfKenmerk_U_Vormig(ePrfType))
    {
        // a channel: flanges b' = b - tw/2 from the web's centre line
        const double bb = b - tw / 2.0;
        return tf * std::pow(bb, 3) * hs * hs / 12 * (3 * bb * tf + 2 * hs * tw) / (6 * bb * tf + hs * tw);
    }
    return 0;
}

extern "C" double KRPRF_Tprof_It(double h, double b, double tf, double tw, double r)
{
    (void)r; // the fillet is not counted
    if (!AllFinite({h, b, tf, tw}))
        return NOT_A_NUMBER;
    return RoarkPlate(std::max(b, tf), std::min(b, tf), 2) + RoarkPlate(h - tf, tw, 1);
}

extern "C" double KRPRF_Hoekstaal_It(double h, double b, double t, double r)
{
    if (!AllFinite({h, b, t, r}) || !(t > 0))
        return NOT_A_NUMBER;
    // Roark: the long leg whole, the other from the inside face of the first, and the heel with its fillet
    const double a = std::max(h, b), c = std::min(h, b) - t;
    const double alfa = 0.07 + 0.076 * r / t;
    const double d = 2 * (2 * t + 3 * r - std::sqrt(2 * (2 * r + t) * (2 * r + t)));
    return RoarkPlate(a, t, 2) + RoarkPlate(c, t, 1) + alfa * std::pow(d, 4);
}

extern "C" double KRPRF_OpenSection_It(double d, double t)
{
    return AllFinite({d, t}) ? ThinPlate(d, t) : NOT_A_NUMBER;
}

extern "C" double KRPRF_Raat_It(double a, double b, double tf, double tw, double r)
{
    // through a hole: two tees of depth a, flange to flange the I section of height 2a
    return AllFinite({a, b, tf, tw, r}) ? RolledITorsion(2 * a, b, tf, tw, r) : NOT_A_NUMBER;
}

extern "C" double KRPRF_IFB_It(double h, double b, double tf, double tw, double r, double bu, double tu)
{
    if (!AllFinite({h, b, tf, tw, r, bu, tu}))
        return NOT_A_NUMBER;
    // half a rolled I section (one flange, its web to the depth h) on a welded plate
    const double tee =
        (b - 0.63 * tf) * std::pow(tf, 3) / 3 + (h - tf) * std::pow(tw, 3) / 3 + JunctionTerm(tf, tw, r);
    return tee + ThinPlate(bu, tu);
}

extern "C" double KRPRF_SFB_It(double h, double b, double tf, double tw, double r, double bu, double tu)
{
    if (!AllFinite({h, b, tf, tw, r, bu, tu}))
        return NOT_A_NUMBER;
    return RolledITorsion(h, b, tf, tw, r) + ThinPlate(bu, tu);
}

extern "C" double KRPRF_THQ_It(double h_vloer, double tw, double bo, double to, double bu1, double bu2,
                               double tu)
{
    if (!AllFinite({h_vloer, tw, bo, to, bu1, bu2, tu}) || !(tw > 0) || !(to > 0) || !(tu > 0))
        return NOT_A_NUMBER;
    // the cell: two webs of height h_vloer on the bottom plate, the top plate between them (Bredt), then
    // the bottom plate's parts outside the webs
    const double bm = bo + tw, hm = h_vloer - to / 2 + tu / 2;
    if (!(bm > 0) || !(hm > 0))
        return NOT_A_NUMBER;
    const double am = bm * hm;
    const double bredt = 4 * am * am / (2 * hm / tw + bm / to + bm / tu);
    const double buiten = bo / 2 + tw;
    return bredt + ThinPlate(bu1 - buiten, tu) + ThinPlate(bu2 - buiten, tu);
}

extern "C" double KRPRF_XS_Sigmabeam_It(double h_tot, double tw, double bo, double to, double bu1, double bu2,
                                        double tu)
{
    if (!AllFinite({h_tot, tw, bo, to, bu1, bu2, tu}))
        return NOT_A_NUMBER;
    return ThinPlate(bo, to) + ThinPlate(h_tot - to - tu, tw) + ThinPlate(bu1 + bu2, tu);
}

extern "C" void KRPRF_GetRoarkTorsionalFactorsOTW(double b, double t, double* alpha, double* beta)
{
    double dBeta = NOT_A_NUMBER, dK = NOT_A_NUMBER;
    if (AllFinite({b, t}) && b > 0 && t > 0)
        SaintVenant(std::max(b, t), std::min(b, t), &dBeta, &dK);
    if (alpha != nullptr)
        *alpha = dBeta / dK;
    if (beta != nullptr)
        *beta = dBeta;
}

extern "C" double KRPRF_Balk_It(double b, double h)
{
    double alfa = 0, beta = 0;
    KRPRF_GetRoarkTorsionalFactorsOTW(b, h, &alfa, &beta);
    return beta * std::max(b, h) * std::pow(std::min(b, h), 3);
}

extern "C" double KRPRF_Balk_Averf(double b, double h)
{
    return 2 * (b + h);
}
