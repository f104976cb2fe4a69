// The prestressing-steel products of EN 10138.
//
// Strands (EN 10138-3): the nominal diameters and cross-sections of the seven-wire strand Y1860S7 as listed
// from EN 10138-3 (March 2011) in the material module of the xc finite-element program
// (github.com/xcfem/xc, python_modules/materials/ehe/EHE_materials.py); the three-wire strands and the
// Y1770S7 strands of 6.9 and 9.0 mm from the FprEN 10138-3:2009 table a producer publishes (Stalkanat,
// stalkanat.com.ua, "Reinforcing stabilized strands"); Y1770S7 15.7 from the same table as published by
// Fapricela (fapricela.pt, seven-wire strand) and DYWIDAG (post-tensioning catalogue 2006). The calculated
// values follow that table's notes: mass from the cross-section at a density of 7.81 kg/dm3, Fm = Sn Rm,
// Fp0.1 = 0.88 Fm, and Fm,max = 1.15 Fm, each to three significant figures (four for the mass) as the
// table prints them; these rules give every row those sources print.
//
// Bars: the DYWIDAG prestressing threadbars of grades 900/1100 (Y1100H) and 950/1050 (Y1050H), with their
// cross-section, mass, Fm and Fp0.1 as DSI UK publishes them ("DYWIDAG Prestressing Steel Threadbar
// System"); that sheet gives no Fm,max (0 here).
//
// Agt: the minimum elongation at maximum force of EN 10138, 3.5 %.
#include <krprf/voorspanstaal.h>

#include <cmath>
#include <cstdio>
#include <iterator>

namespace
{
struct Strand
{
    int nRm;
    int nDraden;
    double dDiameter;
    double dDoorsnede;
};

// The seven-wire strand Y1860S7 before the three-wire one: a grade's first product stands for it where
// only the grade counts.
constexpr Strand STRANDS[] = {
    {1770, 7, 6.9, 29.0},   {1770, 7, 9.0, 50.0},   {1770, 7, 15.7, 150.0}, {1860, 7, 6.9, 29.0},
    {1860, 7, 7.0, 30.0},   {1860, 7, 8.0, 38.0},   {1860, 7, 9.0, 50.0},   {1860, 7, 9.3, 52.0},
    {1860, 7, 9.6, 55.0},   {1860, 7, 11.0, 70.0},  {1860, 7, 11.3, 75.0},  {1860, 7, 12.5, 93.0},
    {1860, 7, 12.9, 100.0}, {1860, 7, 13.0, 102.0}, {1860, 7, 15.2, 139.0}, {1860, 7, 15.3, 140.0},
    {1860, 7, 15.7, 150.0}, {1860, 3, 6.5, 21.2},   {1860, 3, 6.9, 23.4},   {1860, 3, 8.6, 37.4},
};

struct Bar
{
    int nRm;
    double dDiameter;
    double dDoorsnede;
    double dMassa; // g/m
    double dFm;
    double dFp01;
};

constexpr Bar BARS[] = {
    {1050, 26.5, 551.0, 4480.0, 579.0, 523.0},   {1050, 32.0, 804.0, 6530.0, 844.0, 764.0},
    {1050, 36.0, 1018.0, 8270.0, 1069.0, 967.0}, {1050, 40.0, 1257.0, 10210.0, 1320.0, 1194.0},
    {1100, 15.0, 177.0, 1440.0, 195.0, 159.0},   {1100, 20.0, 314.0, 2560.0, 345.0, 283.0},
};

constexpr INT PRODUCT_COUNT = static_cast<INT>(std::size(BARS) + std::size(STRANDS));

// v to n significant figures, halves away from zero.
double Significant(double v, int n)
{
    if (v <= 0)
        return v;
    const double schaal = std::pow(10.0, n - 1 - static_cast<int>(std::floor(std::log10(v))));
    return std::round(v * schaal * (1 + 1e-12)) / schaal; // 1171.5 g/m is 1172, not 1171.4999...
}
} // namespace

extern "C" INT KRPRF_VoorspanProductAantal()
{
    return PRODUCT_COUNT;
}

extern "C" BOOL KRPRF_GetVoorspanProduct(INT i, KRPRF_VoorspanProduct* p)
{
    if (p == nullptr)
        return FALSE;
    *p = KRPRF_VoorspanProduct{};
    if (i < 0 || i >= PRODUCT_COUNT)
        return FALSE;
    p->dAgt = 3.5;
    const auto nStaven = static_cast<INT>(std::size(BARS));
    if (i < nStaven)
    {
        const Bar& s = BARS[i];
        std::snprintf(p->szNaam, sizeof p->szNaam, "Y%dH-%g", s.nRm, s.dDiameter);
        p->szSoort[0] = 'H';
        p->nDraden = 1;
        p->dDiameter = s.dDiameter;
        p->dDoorsnede = s.dDoorsnede;
        p->dRm = s.nRm;
        p->dMassa = s.dMassa;
        p->dFm = s.dFm;
        p->dFp01 = s.dFp01;
        return TRUE;
    }
    const Strand& s = STRANDS[i - nStaven];
    std::snprintf(p->szNaam, sizeof p->szNaam, "Y%dS%d-%.1f", s.nRm, s.nDraden, s.dDiameter);
    p->szSoort[0] = 'S';
    p->nDraden = s.nDraden;
    p->dDiameter = s.dDiameter;
    p->dDoorsnede = s.dDoorsnede;
    p->dRm = s.nRm;
    p->dMassa = Significant(s.dDoorsnede * 7.81, 4);
    p->dFm = Significant(s.dDoorsnede * s.nRm / 1000.0, 3);
    p->dFp01 = Significant(0.88 * p->dFm, 3);
    p->dFmMax = Significant(1.15 * p->dFm, 3);
    return TRUE;
}
