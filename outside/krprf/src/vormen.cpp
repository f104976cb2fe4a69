// Section values of simple shapes and hollow sections, the corner radii of hollow sections, the height an
// opening leaves, and the weight of a section.
//
// Hollow sections: the corner radii for calculating section values are those of EN 10219-2 annex A (cold-
// formed: outer radius 2 t up to 6 mm, 2.5 t up to 10 mm, 3 t above; inner radius the outer less t) and EN
// 10210-2 annex A (hot-finished: outer 1.5 t, inner t); the torsion modulus is the annexes' C_t; other
// values are exact for the rounded corners.
#include "helpers.h"

#include <krprf/doorsnede.h>

#include <win32/crt.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <utility>

using krprf::AllFinite;
using krprf::NOT_A_NUMBER;
using krprf::PI;

namespace
{
// The first moment about the centre line of the upper half of a rectangle h x b with its corners rounded
// by r.
double HalfRectangleS(double h, double b, double r)
{
    if (!(h > 0) || !(b > 0))
        return 0;
    r = std::clamp(r, 0.0, std::min(h, b) / 2);
    const double a = (1 - PI / 4) * r * r;
    const double e = r * (10 - 3 * PI) / (12 - 3 * PI);
    return b * h * h / 8 - 2 * a * (h / 2 - e);
}

// The area of a rectangle h x b with its corners rounded by r.
double RoundedArea(double h, double b, double r)
{
    if (!(h > 0) || !(b > 0))
        return 0;
    r = std::clamp(r, 0.0, std::min(h, b) / 2);
    return h * b - (4 - PI) * r * r;
}

// The wall of a tube: at most half the diameter.
double TubeWall(double d, double t)
{
    return std::clamp(t, 0.0, d / 2);
}

// Factors of the units of a weight's terms: to m2, to kN/m3, from kN/m.
double UnitFactor(const char* sz, std::initializer_list<std::pair<const char*, double>> eenheden)
{
    if (sz != nullptr)
        for (const auto& [szNaam, f] : eenheden)
            if (_stricmp(sz, szNaam) == 0)
                return f;
    return NOT_A_NUMBER;
}
} // namespace

extern "C" double KRPRF_K_Sy(double h, double b, double tw, double r1, double r2)
{
    if (!AllFinite({h, b, tw, r1, r2}))
        return NOT_A_NUMBER;
    return HalfRectangleS(h, b, r2) - HalfRectangleS(h - 2 * tw, b - 2 * tw, r1);
}

extern "C" double KRPRF_K_Wt(float h, float b, float tw, float r1, float r2)
{
    const double t = tw, rc = (double{r1} + r2) / 2;
    if (!AllFinite({h, b, t, rc}) || !(t > 0))
        return NOT_A_NUMBER;
    // EN 10210-2 annex A: the area inside the wall's centre line, its perimeter, K and C_t
    const double ah = (b - t) * (h - t) - rc * rc * (4 - PI);
    const double p = 2 * ((b - t) + (h - t)) - 2 * rc * (4 - PI);
    if (!(p > 0))
        return NOT_A_NUMBER;
    const double k = 2 * ah * t / p;
    const double it = t * t * t * p / 3 + 2 * k * ah;
    return it / (t + k / t);
}

extern "C" double KRPRF_K_A_intern(double h, double b, double tw, double r1, double r2)
{
    (void)r2;
    if (!AllFinite({h, b, tw, r1}))
        return NOT_A_NUMBER;
    return RoundedArea(h - 2 * tw, b - 2 * tw, r1);
}

extern "C" float KRPRF_Koker_It_Simpel(float h1, float t1, float h2, float t2)
{
    const double b1 = h1, b2 = h2;
    const double i1 = std::max(0.0, b1 - 2.0 * t2), i2 = std::max(0.0, b2 - 2.0 * t1);
    return static_cast<float>((b1 * b2 * (b1 * b1 + b2 * b2) - i1 * i2 * (i1 * i1 + i2 * i2)) / 12);
}

extern "C" void KRPRF_EN_10219_2_A2_KokerStralenKoud(float t, float* rinw, float* ruiw)
{
    const float ro = t <= 6 ? 2.0f * t : t <= 10 ? 2.5f * t : 3.0f * t;
    if (ruiw != nullptr)
        *ruiw = ro;
    if (rinw != nullptr)
        *rinw = ro - t;
}

extern "C" void KRPRF_EN_10210_2_A2_KokerStralenWarm(float t, float* rinw, float* ruiw)
{
    if (ruiw != nullptr)
        *ruiw = 1.5f * t;
    if (rinw != nullptr)
        *rinw = t;
}

extern "C" double KRPRF_Rond_A(double dDiameter)
{
    return PI / 4 * dDiameter * dDiameter;
}

extern "C" double KRPRF_Rond_Omtrek(double dDiameter)
{
    return PI * dDiameter;
}

extern "C" double KRPRF_Rond_I(double dDiameter)
{
    return PI / 64 * std::pow(dDiameter, 4);
}

extern "C" double KRPRF_Buis_A(double dDiameter, double dWandDikte)
{
    const double di = dDiameter - 2 * TubeWall(dDiameter, dWandDikte);
    return KRPRF_Rond_A(dDiameter) - KRPRF_Rond_A(di);
}

extern "C" double KRPRF_Buis_Omtrek(double dDiameter)
{
    return KRPRF_Rond_Omtrek(dDiameter);
}

extern "C" double KRPRF_Buis_I(double dDiameter, double dWandDikte)
{
    const double di = dDiameter - 2 * TubeWall(dDiameter, dWandDikte);
    return KRPRF_Rond_I(dDiameter) - KRPRF_Rond_I(di);
}

extern "C" double KRPRF_Vierkant_A(double dAfmeting)
{
    return dAfmeting * dAfmeting;
}

extern "C" double KRPRF_Vierkant_Omtrek(double dAfmeting)
{
    return 4 * dAfmeting;
}

extern "C" double KRPRF_Vierkant_I(double dAfmeting)
{
    return std::pow(dAfmeting, 4) / 12;
}

extern "C" double KRPRF_Rechthoek_A(double dHoogte, double dBreedte)
{
    return dHoogte * dBreedte;
}

extern "C" double KRPRF_Rechthoek_Omtrek(double dHoogte, double dBreedte)
{
    return 2 * (dHoogte + dBreedte);
}

extern "C" double KRPRF_Rechthoek_Iy(double dHoogte, double dBreedte)
{
    return dBreedte * std::pow(dHoogte, 3) / 12;
}

extern "C" double KRPRF_Rechthoek_Iz(double dHoogte, double dBreedte)
{
    return dHoogte * std::pow(dBreedte, 3) / 12;
}

extern "C" double KRPRF_StaalBetonBuis_A(double dDiameter, double dWandDikte, double dEModulusStaal,
                                         double dEModulusBeton)
{
    if (!(dEModulusStaal > 0))
        return NOT_A_NUMBER;
    const double di = dDiameter - 2 * TubeWall(dDiameter, dWandDikte);
    return KRPRF_Buis_A(dDiameter, dWandDikte) + dEModulusBeton / dEModulusStaal * KRPRF_Rond_A(di);
}

extern "C" double KRPRF_StaalBetonBuis_I(double dDiameter, double dWandDikte, double dEModulusStaal,
                                         double dEModulusBeton)
{
    if (!(dEModulusStaal > 0))
        return NOT_A_NUMBER;
    const double di = dDiameter - 2 * TubeWall(dDiameter, dWandDikte);
    return KRPRF_Buis_I(dDiameter, dWandDikte) + dEModulusBeton / dEModulusStaal * KRPRF_Rond_I(di);
}

extern "C" double KRPRF_ReduceerHoogteMetSparing(double posDrsnOnder, double posDrsnBoven, double posGatOnder,
                                                 double posGatBoven, BOOL* HoogteIsGereduceerd)
{
    const double hoogte = std::max(0.0, posDrsnBoven - posDrsnOnder);
    double overlap = 0;
    if (posDrsnBoven > posDrsnOnder && posGatBoven > posGatOnder)
        overlap = std::max(0.0, std::min(posDrsnBoven, posGatBoven) - std::max(posDrsnOnder, posGatOnder));
    if (HoogteIsGereduceerd != nullptr)
        *HoogteIsGereduceerd = overlap > 0 ? TRUE : FALSE;
    return hoogte - overlap;
}

extern "C" double KRPRF_BepaalProfielGewicht(double dA, double dSG, const char* szEenheidA,
                                             const char* szEenheidSG, const char* szEenheidG)
{
    const double fA = UnitFactor(szEenheidA, {{"[mm2]", 1e-6}, {"[cm2]", 1e-4}, {"[m2]", 1.0}});
    const double fSG = UnitFactor(szEenheidSG, {{"[kN/m3]", 1.0}, {"[N/mm3]", 1e6}, {"[N/m3]", 1e-3}});
    // from kN/m; 1 kN weighs 100 kg
    const double fG = UnitFactor(
        szEenheidG, {{"[kN/m]", 1.0}, {"[kN/mm]", 1e-3}, {"[N/m]", 1e3}, {"[N/mm]", 1.0}, {"[kg/m]", 100.0}});
    return dA * fA * dSG * fSG * fG;
}
