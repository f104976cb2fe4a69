// EN 1992-1-2: structural fire design.
//
// Tables 3.2a and 3.2b are read linearly between their temperatures; below 20 °C the steel keeps its
// strength, from 1200 °C it has none. Table B.1 is read linearly between its fire resistances, as the
// tabulated data of the standard may be; below R60 the width of R60 holds, beyond R240 the table gives none.
// Section 6 concerns high-strength concrete: up to C50/60 the factors k and km are 1. Class 3 asks for more
// accurate methods, so its k and km are refused. Table 6.2N stops at h = 50 mm; a thinner slab is refused.
//
// Not built: the temperature profiles of Annex A (figures without numbers), and ks of class X compression
// reinforcement (Figure 4.2b, whose curve no text available here gives as numbers).
#include <krbet/fire.h>

#include "annex.h"
#include "util.h"

#include <cmath>
#include <iterator>

using krbet::AnnexOf;
using krbet::Finite;
using krbet::kRefused;
using krbet::NonNegative;
using krbet::Positive;
using krbet::Store;

namespace
{

// Temperatures of Tables 3.2a and 3.2b [°C].
constexpr double kTemperatures[] = {20, 100, 200, 300, 400, 500, 600, 700, 800, 900, 1000, 1100, 1200};
// fsy,theta/fyk: Table 3.2a hot rolled and cold worked, Table 3.2b [-]
constexpr double kTable32aHotRolled[] = {1, 1, 1, 1, 1, 0.78, 0.47, 0.23, 0.11, 0.06, 0.04, 0.02, 0};
constexpr double kTable32aColdWorked[] = {1, 1, 1, 1, 0.94, 0.67, 0.40, 0.12, 0.11, 0.08, 0.05, 0.03, 0};
constexpr double kTable32b[] = {1, 1, 1, 1, 0.90, 0.70, 0.47, 0.23, 0.11, 0.06, 0.04, 0.02, 0};
static_assert(std::size(kTable32aHotRolled) == std::size(kTemperatures) &&
              std::size(kTable32aColdWorked) == std::size(kTemperatures) &&
              std::size(kTable32b) == std::size(kTemperatures));

// Table B.1: fire resistance [minutes] and least width [mm].
constexpr double kTableB1Resistance[] = {60, 90, 120, 180, 240};
constexpr double kTableB1Width[] = {90, 120, 160, 200, 280};

constexpr double kIsothermTemperature = 500.0; // B.1.1(1) [°C]
constexpr double kNormalStrengthMaxFck = 50.0; // C50/60: section 6 does not apply [N/mm2]

// A table read linearly in x, the end values held beyond its ends.
template <std::size_t N>
double InterpolateLinear(const double (&xs)[N], const double (&ys)[N], double x)
{
    if (x <= xs[0])
    {
        return ys[0];
    }
    for (std::size_t i = 1; i < N; ++i)
    {
        if (x <= xs[i])
        {
            return ys[i - 1] + (ys[i] - ys[i - 1]) * (x - xs[i - 1]) / (xs[i] - xs[i - 1]);
        }
    }
    return ys[N - 1];
}

// fsy,theta/fyk of a steel table.
double SteelTable(const double (&table)[std::size(kTemperatures)], double theta)
{
    return Finite(theta) ? InterpolateLinear(kTemperatures, table, theta) : kRefused;
}

// Index 0 or 1 of the classes 1 and 2 of Table 6.1N; -1 for class 3 or a strength refused.
int HighStrengthClassIndex(const NormFnRecord* norm, double fck)
{
    const BETON_BRANDKLASSE c = EN2_P12_NA_6_1(norm, fck);
    return c == BRANDKLASSE_1 ? 0 : c == BRANDKLASSE_2 ? 1 : -1;
}

} // namespace

void EN2_P12_NA_2_3_Gamma_M_fi(double* dGamma_M_fi_thermal, double* dGamma_M_fi_mech)
{
    const krbet::Annex& a = AnnexOf(KRBET_GetGestarteNorm());
    Store(dGamma_M_fi_thermal, a.gammaMFiThermal);
    Store(dGamma_M_fi_mech, a.gammaMFiMechanical);
}

double EN2_P12_3_2_3_Tabel_3_2a(const NormFnRecord*, double theta,
                                type_bewerkingswijze_wapeningsstaaf eBewerking)
{
    switch (eBewerking)
    {
    case STAAF_WARMGEWALST:
        return SteelTable(kTable32aHotRolled, theta);
    case STAAF_KOUDBEWERKT:
        return SteelTable(kTable32aColdWorked, theta);
    default:
        return kRefused;
    }
}

double EN2_P12_3_2_3_Tabel_3_2b(const NormFnRecord*, double theta)
{
    return SteelTable(kTable32b, theta);
}

double EN2_P12_4_2_4_3_ks_Compression_Class_N(double theta)
{
    if (!Finite(theta))
    {
        return kRefused;
    }
    if (theta <= 100.0)
    {
        return 1.0;
    }
    if (theta <= 400.0)
    {
        return 0.7 - 0.3 * (theta - 400.0) / 300.0;
    }
    if (theta <= 500.0)
    {
        return 0.57 - 0.13 * (theta - 500.0) / 100.0;
    }
    if (theta <= 700.0)
    {
        return 0.1 - 0.47 * (theta - 700.0) / 200.0;
    }
    if (theta <= 1200.0)
    {
        return 0.1 * (1200.0 - theta) / 500.0;
    }
    return 0.0;
}

double EN2_P12_4_2_4_3_ks(const NormFnRecord* norm, double theta, EN2_WAPSTAAL_KLASSE_BIJ_BRAND eKlasse,
                          type_bewerkingswijze_wapeningsstaaf eBewerking, NEE_JA eTrek)
{
    if (eBewerking != STAAF_WARMGEWALST && eBewerking != STAAF_KOUDBEWERKT)
    {
        return kRefused;
    }
    if (eKlasse == WAPSTAAL_KLASSE_N && eTrek == JA)
    {
        return EN2_P12_3_2_3_Tabel_3_2a(norm, theta, eBewerking);
    }
    if (eKlasse == WAPSTAAL_KLASSE_N && eTrek == NEE)
    {
        return EN2_P12_4_2_4_3_ks_Compression_Class_N(theta);
    }
    if (eKlasse == WAPSTAAL_KLASSE_X && eTrek == JA)
    {
        return EN2_P12_3_2_3_Tabel_3_2b(norm, theta);
    }
    return kRefused;
}

BETON_BRANDKLASSE EN2_P12_NA_6_1(const NormFnRecord* norm, double fck)
{
    const krbet::Annex& a = AnnexOf(norm);
    if (!Positive(fck) || !Finite(a.fireClass1MaxFck, a.fireClass2MaxFck))
    {
        return BRANDKLASSE_ONBEKEND;
    }
    return fck <= a.fireClass1MaxFck   ? BRANDKLASSE_1
           : fck <= a.fireClass2MaxFck ? BRANDKLASSE_2
                                       : BRANDKLASSE_3;
}

double EN2_P12_NA_6_4_2_1_h3(const NormFnRecord* norm, TYPE_ELEMENT elementtype, double fck)
{
    if (!Positive(fck) || elementtype < ELEMENT_BALK || elementtype > ELEMENT_POER)
    {
        return kRefused;
    }
    if ((elementtype != ELEMENT_WAND && elementtype != ELEMENT_KOLOM) || fck <= kNormalStrengthMaxFck)
    {
        return 1.0;
    }
    const int c = HighStrengthClassIndex(norm, fck);
    return c >= 0 ? AnnexOf(norm).fireColumnK[c] : kRefused;
}

double EN2_P12_NA_6_4_2_2_h2(const NormFnRecord* norm, TYPE_ELEMENT elementtype, double fck, double h,
                             verhittingszijde eVerhittingszijde, WAP_ZIJDE eTrekzijde)
{
    if (!Positive(fck) || elementtype < ELEMENT_BALK || elementtype > ELEMENT_POER)
    {
        return kRefused;
    }
    if ((elementtype != ELEMENT_BALK && elementtype != ELEMENT_VLOER) || fck <= kNormalStrengthMaxFck)
    {
        return 1.0;
    }
    const int c = HighStrengthClassIndex(norm, fck);
    if (c < 0)
    {
        return kRefused;
    }
    const krbet::Annex& a = AnnexOf(norm);
    if (elementtype == ELEMENT_BALK)
    {
        return a.fireKmBeam[c];
    }
    if (eVerhittingszijde < VERHIT_BOVEN || eVerhittingszijde > VERHIT_BEIDE ||
        (eTrekzijde != ZIJDE_ONDER && eTrekzijde != ZIJDE_BOVEN) || !NonNegative(h))
    {
        return kRefused;
    }
    const int tensionFace = eTrekzijde == ZIJDE_ONDER ? VERHIT_ONDER : VERHIT_BOVEN;
    if ((eVerhittingszijde & tensionFace) == 0)
    {
        return a.fireKmSlabCompression[c];
    }
    if (h < 50.0)
    {
        return kRefused;
    }
    if (h >= 120.0)
    {
        return a.fireKmSlabTension120[c];
    }
    return a.fireKmSlabTension50[c] +
           (a.fireKmSlabTension120[c] - a.fireKmSlabTension50[c]) * (h - 50.0) / 70.0;
}

double EN2_P12_Bijlage_B_1()
{
    return kIsothermTemperature;
}

double EN2_P12_Bijlage_B1_1_Tabel_B1_a(double R)
{
    if (!NonNegative(R) || R > kTableB1Resistance[std::size(kTableB1Resistance) - 1])
    {
        return kRefused;
    }
    return InterpolateLinear(kTableB1Resistance, kTableB1Width, R);
}

double KRBET_Bep_TempGrens_Isotherm_Methode()
{
    return EN2_P12_Bijlage_B_1();
}

double KRBET_Bep_Min_Wanddikte_Bij_Brand(double R)
{
    return EN2_P12_Bijlage_B1_1_Tabel_B1_a(R);
}
