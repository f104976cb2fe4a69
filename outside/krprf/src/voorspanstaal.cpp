// The prestressing-steel products of EN 10138: one table of wires (EN 10138-2), strands (EN 10138-3) and
// bars, which both the profile library's product list and the concrete rules' products by diameter read.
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
// Products without a grade, whose dimensions only are known here: the three-wire strands of 5.2, 6.8 and
// 7.5 mm and the seven-wire strand of 18.0 mm of the edition of EN 10138-3 the concrete rules were first
// written from (its text is not at hand; a three-wire strand of wires w has the diameter 2.15 w and the
// cross-section 3 pi w2 / 4, which these rows fit), and the wires of EN 10138-2 of 4 to 8 mm in whole
// millimetres (4, 5 and 7 mm as Nordimpianti's table of prestressing wires prints them), whose nominal
// cross-section is that of their circle (the standard's 12.6, 19.6, 28.3, 38.5 and 50.3 mm2 to three
// figures). The standard's other wire diameters are not in the table: no public copy of its table is at
// hand. The product list offers the products with a grade only (its forces need one).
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
#include <numbers>

namespace
{
// One product: its kind ('C' wire, 'S' strand, 'H' bar), wires, grade (0: none known here), nominal
// diameter [mm] and cross-section [mm2]; mass [g/m], Fm and Fp0.1 [kN] where a source gives them for a bar.
struct Product
{
    char cSoort;
    int nDraden;
    int nRm;
    double dDiameter;
    double dDoorsnede;
    double dMassa = 0;
    double dFm = 0;
    double dFp01 = 0;
};

constexpr double Circle(double d)
{
    return std::numbers::pi * d * d / 4.0;
}

// The bars, then the seven-wire strands before the three-wire ones (a grade's first product stands for it
// where only the grade counts), then the products without a grade.
constexpr Product PRODUCTS[] = {
    {'H', 1, 1050, 26.5, 551.0, 4480.0, 579.0, 523.0},
    {'H', 1, 1050, 32.0, 804.0, 6530.0, 844.0, 764.0},
    {'H', 1, 1050, 36.0, 1018.0, 8270.0, 1069.0, 967.0},
    {'H', 1, 1050, 40.0, 1257.0, 10210.0, 1320.0, 1194.0},
    {'H', 1, 1100, 15.0, 177.0, 1440.0, 195.0, 159.0},
    {'H', 1, 1100, 20.0, 314.0, 2560.0, 345.0, 283.0},
    {'S', 7, 1770, 6.9, 29.0},
    {'S', 7, 1770, 9.0, 50.0},
    {'S', 7, 1770, 15.7, 150.0},
    {'S', 7, 1860, 6.9, 29.0},
    {'S', 7, 1860, 7.0, 30.0},
    {'S', 7, 1860, 8.0, 38.0},
    {'S', 7, 1860, 9.0, 50.0},
    {'S', 7, 1860, 9.3, 52.0},
    {'S', 7, 1860, 9.6, 55.0},
    {'S', 7, 1860, 11.0, 70.0},
    {'S', 7, 1860, 11.3, 75.0},
    {'S', 7, 1860, 12.5, 93.0},
    {'S', 7, 1860, 12.9, 100.0},
    {'S', 7, 1860, 13.0, 102.0},
    {'S', 7, 1860, 15.2, 139.0},
    {'S', 7, 1860, 15.3, 140.0},
    {'S', 7, 1860, 15.7, 150.0},
    {'S', 3, 1860, 6.5, 21.2},
    {'S', 3, 1860, 6.9, 23.4},
    {'S', 3, 1860, 8.6, 37.4},
    {'S', 7, 0, 18.0, 200.0},
    {'S', 3, 0, 5.2, 13.6},
    {'S', 3, 0, 6.8, 23.4},
    {'S', 3, 0, 7.5, 29.0},
    {'C', 1, 0, 4.0, Circle(4.0)},
    {'C', 1, 0, 5.0, Circle(5.0)},
    {'C', 1, 0, 6.0, Circle(6.0)},
    {'C', 1, 0, 7.0, Circle(7.0)},
    {'C', 1, 0, 8.0, Circle(8.0)},
};

// The products of the list: those with a grade, which come first.
constexpr INT PRODUCT_COUNT = []
{
    INT n = 0;
    while (n < static_cast<INT>(std::size(PRODUCTS)) && PRODUCTS[n].nRm > 0)
        ++n;
    return n;
}();

// Two nominal diameters of one product: the tables print them to 0.1 mm.
constexpr double DIAMETER_TOLERANCE = 0.05;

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
    const Product& s = PRODUCTS[i];
    p->dAgt = 3.5;
    p->szSoort[0] = s.cSoort;
    p->nDraden = s.nDraden;
    p->dDiameter = s.dDiameter;
    p->dDoorsnede = s.dDoorsnede;
    p->dRm = s.nRm;
    if (s.cSoort == 'H')
    {
        std::snprintf(p->szNaam, sizeof p->szNaam, "Y%dH-%g", s.nRm, s.dDiameter);
        p->dMassa = s.dMassa;
        p->dFm = s.dFm;
        p->dFp01 = s.dFp01;
        return TRUE;
    }
    std::snprintf(p->szNaam, sizeof p->szNaam, "Y%dS%d-%.1f", s.nRm, s.nDraden, s.dDiameter);
    p->dMassa = Significant(s.dDoorsnede * 7.81, 4);
    p->dFm = Significant(s.dDoorsnede * s.nRm / 1000.0, 3);
    p->dFp01 = Significant(0.88 * p->dFm, 3);
    p->dFmMax = Significant(1.15 * p->dFm, 3);
    return TRUE;
}

extern "C" BOOL KRPRF_ZoekVoorspanProduct(char cSoort, INT nDraden, double dDiameter, double* pdDoorsnede)
{
    if (pdDoorsnede != nullptr)
        *pdDoorsnede = 0;
    for (const Product& s : PRODUCTS)
    {
        if (s.cSoort == cSoort && s.nDraden == nDraden &&
            std::fabs(s.dDiameter - dDiameter) < DIAMETER_TOLERANCE)
        {
            if (pdDoorsnede != nullptr)
                *pdDoorsnede = s.dDoorsnede;
            return TRUE;
        }
    }
    return FALSE;
}
