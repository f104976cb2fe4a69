// Small functions of the concrete rules that belong to no single clause.
//
// Readings: the density is that of EN 1991-1-1 Table A.1 for normal-weight concrete under every Eurocode
// norm; the older Dutch code's shear rule (tau_1 deducted) and its density are not known here, so under
// code 1 those functions refuse. The punching functions take the clause functions of 6.4 and 9.4.3. The
// minimum leg diameter of punching reinforcement is the least whole millimetre that gives the area.
#include <krbet/helpers.h>

#include <krbet/analysis.h>
#include <krbet/materials.h>
#include <krbet/shear.h>

#include "annex.h"
#include "util.h"

#include <cmath>
#include <numbers>

using krbet::AnnexOf;
using krbet::Finite;
using krbet::kRefused;
using krbet::NonNegative;
using krbet::Positive;
using krbet::Store;

namespace
{

constexpr double kLinkMinDiameter = 6.0;       // 9.5.3(1) [mm]
constexpr double kLinkMinDiameterRatio = 0.25; // 9.5.3(1), of the largest main bar [-]
constexpr double kMeshMinDiameter = 5.0;       // 9.5.3(1) wires of welded mesh [mm]

bool IsNeeJa(NEE_JA v)
{
    return v == NEE || v == JA;
}

} // namespace

double KRBET_Bepaal_SM_Beton(toeslag_beton soort_toeslag, NEE_JA eGewapend)
{
    if (soort_toeslag != TOESLAG_GRIND || !IsNeeJa(eGewapend) ||
        !krlib::IsEurocodeNorm(KRBET_GetGestarteNorm()))
    {
        return kRefused;
    }
    return eGewapend == JA ? 2500.0 : 2400.0;
}

double KRBET_Bep_tau_s(double tau_d, double)
{
    return krlib::IsEurocodeNorm(KRBET_GetGestarteNorm()) ? EN2_P11_6_2_Bep_tau_s(tau_d) : kRefused;
}

double KRBET_BepaalTangentieleAfstandPonswapening(const NormFnRecord* norm, double dAfstandWapening,
                                                  double dAfstandControle, double d)
{
    return EN2_P11_9_4_3_St_Max(norm, dAfstandWapening, dAfstandControle, d);
}

Ok_or_Not_Ok KRBET_BepaalVerhoudingsgetalPonsOmtrek(const NormFnRecord* norm, PonsPlaatsKolom plaatskolom,
                                                    double* beta)
{
    return NA2_P11_6_4_3_h6_BetaBovenGrens_fig_6_21N(norm, plaatskolom, beta);
}

double KRBET_BepaalStraalUiterstePerimeterPonsWapening(const NormFnRecord* norm, double k, double d,
                                                       double r_out, double* kd)
{
    const double distance = EN2_P11_9_4_3_Afstand_kd(norm, k, d);
    const bool ok = Finite(distance) && Positive(r_out) && distance <= r_out;
    Store(kd, ok ? distance : kRefused);
    return ok ? r_out - distance : kRefused;
}

double KRBET_BepaalRadialeAfstandPonswapening(const NormFnRecord* norm, double d)
{
    return EN2_P11_9_4_3_Sr_Max(norm, d);
}

Ok_or_Not_Ok KRBET_BepaalMinimumOppervlakPonsWapening(const NormFnRecord* norm, double fck, double fyk,
                                                      double s_r, double s_t, double alpha, double* Aswmin,
                                                      double* diam)
{
    const double area = EN2_P11_9_4_3_Asw_min(norm, fck, fyk, s_r, s_t, alpha);
    const bool ok = Finite(area);
    Store(Aswmin, ok ? area : 0.0);
    Store(diam, ok ? std::ceil(std::sqrt(4.0 * area / std::numbers::pi) - 1e-9) : 0.0);
    return ok ? Ok : Not_Ok;
}

double KRBET_FactorToevalligeInklemming(const NormFnRecord*, int eNormType)
{
    return krlib::IsKnownNorm(eNormType) ? AnnexOf(static_cast<SHORT>(eNormType)).beta1Support : kRefused;
}

double KRBET_IntPol(const NormFnRecord*, double x_min, double x_max, double x, double y_min, double y_max)
{
    if (!Finite(x_min, x_max, x, y_min, y_max) || x_max == x_min)
    {
        return kRefused;
    }
    return y_min + (y_max - y_min) * (x - x_min) / (x_max - x_min);
}

Ok_or_Not_Ok KRBET_Bepaal_Elasticiteitsmodulus_Beton(const NormFnRecord*, double fck, double* Eb)
{
    const double E = EN2_P11_3_1_1_Ecm(fck);
    Store(Eb, Finite(E) ? E : 0.0);
    return Finite(E) ? Ok : Not_Ok;
}

GOOD_BAD KRBET_bepaal_min_diameter(const NormFnRecord* norm, EN2_TYPE type_konstruktiedeel,
                                   NEE_JA eHoofdwapening, NEE_JA eWapeningsnet, double dMaxDiameter,
                                   double* dMinDiameter)
{
    const krbet::Annex& a = AnnexOf(norm);
    double least = kRefused;
    if (IsNeeJa(eHoofdwapening) && IsNeeJa(eWapeningsnet) && NonNegative(dMaxDiameter))
    {
        switch (type_konstruktiedeel)
        {
        case EN2_BALK:
            least = a.minBarDiameterBeam;
            break;
        case EN2_PLAAT:
            least = a.minBarDiameterSlab;
            break;
        case EN2_WAND:
            least = a.minBarDiameterWall;
            break;
        case EN2_KOLOM:
            if (eHoofdwapening == JA)
            {
                least = a.columnBarMinDiameter;
            }
            else if (eWapeningsnet == JA)
            {
                least = Finite(a.columnBarMinDiameter) ? kMeshMinDiameter : kRefused;
            }
            else
            {
                least = Finite(a.columnBarMinDiameter)
                            ? krbet::Max(kLinkMinDiameter, kLinkMinDiameterRatio * dMaxDiameter)
                            : kRefused;
            }
            break;
        default:
            break;
        }
    }
    Store(dMinDiameter, Finite(least) ? least : 0.0);
    return Finite(least) ? GOOD : BAD;
}

GOOD_BAD KRBET_bepaal_aanhechting(const NormFnRecord* norm, double hoogte, double wap_pos, double wap_hoek,
                                  EN2_AANHECHTING* bovenstaven_aanhechting)
{
    const EN2_AANHECHTING bond = EN2_P11_8_4_2_Fig8_2(norm, hoogte, wap_pos, wap_hoek);
    const bool ok = bond == AANHECHTING_GOED || bond == AANHECHTING_SLECHT;
    Store(bovenstaven_aanhechting, ok ? bond : AANHECHTING_GOED);
    return ok ? GOOD : BAD;
}

BOOL KRBET_MinimumWapeningScheurenInstelbaar()
{
    return AnnexOf(KRBET_GetGestarteNorm()).minCrackReinforcementSettable;
}

double KRBET_BepaalMinimumBeugelDiameter(const NormFnRecord* norm)
{
    return AnnexOf(norm).minLinkDiameter;
}

Ok_or_Not_Ok KRBET_Bepaal_Scheurtype(EC_type_scheur* scheur)
{
    Store(scheur, SCHEUR_BEREKEND);
    return Ok;
}

NEE_JA KRBET_Is_Gedrongen_Ligger(const NormFnRecord* norm, BOOL bAllowGedrongen, double h, double l,
                                 double lov)
{
    return bAllowGedrongen ? EN2_P11_5_3_1_h3_Is_Gedrongen(norm, h, l, lov) : NEE;
}

VBC_TYPE_KON KRBET_convert_type_konstruktiedeel_vbc(EN2_TYPE type_konstruktiedeel)
{
    switch (type_konstruktiedeel)
    {
    case EN2_BALK:
        return VBC_KON_BALK;
    case EN2_PLAAT:
        return VBC_KON_PLAAT;
    case EN2_KOLOM:
        return VBC_KON_KOLOM;
    case EN2_WAND:
        return VBC_KON_WAND;
    default:
        return VBC_KON_ONBEKEND;
    }
}

WAPLAAG_12 KRBET_GetLaagTellerFromLaagNr(WAPLAAG_NR waplaag_nr)
{
    if (waplaag_nr < WAPLAAG_ONDER_1 || waplaag_nr > WAPLAAG_BOVEN_2)
    {
        return WAPLAAG_GEEN;
    }
    return waplaag_nr <= WAPLAAG_BOVEN_1 ? WAPLAAG_1 : WAPLAAG_2;
}

WAP_POS KRBET_GetWapPosFromLaagNr(WAPLAAG_NR waplaag_nr)
{
    const WAP_ZIJDE face = KRBET_GetWapZijdeFromLaagNr(waplaag_nr);
    if (face == ZIJDE_BOVEN)
    {
        return WAP_POS_POSITIEF;
    }
    return face == ZIJDE_ONDER ? WAP_POS_NEGATIEF : WAP_POS_ONBEKEND;
}

WAP_ZIJDE KRBET_GetWapZijdeFromLaagNr(WAPLAAG_NR waplaag_nr)
{
    if (waplaag_nr < WAPLAAG_ONDER_1 || waplaag_nr > WAPLAAG_BOVEN_2)
    {
        return static_cast<WAP_ZIJDE>(-1);
    }
    return waplaag_nr % 2 == 0 ? ZIJDE_ONDER : ZIJDE_BOVEN;
}
