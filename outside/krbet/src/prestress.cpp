// EN 1992-1-1 5.10: prestress.
//
// Readings: the functions with a status refuse input outside their formula (a negative area or force,
// losses larger than the force they come from, a zero modulus or area in (5.46)) with Not_Ok and outputs 0.
// The stress at transfer of a section (the "_Obsolete" check) is taken on the uncracked section, the bars
// transformed by alpha_e = Es / Eb,t0; where a fibre exceeds the flexural tensile strength at transfer the
// section cracks (7.1(2)) and the compressive stress is that of the cracked section: concrete linear without
// tension, the bars in its compression zone with alpha_e - 1 and in the tension zone with alpha_e.
#include <krbet/prestress.h>

#include "annex.h"
#include "engine.h"
#include "util.h"

#include <algorithm>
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

// Writes a result through a status function's output: the value when ok, else 0.
Ok_or_Not_Ok StatusResult(double* out, bool ok, double value)
{
    ok = ok && Finite(value);
    Store(out, ok ? value : 0.0);
    return ok ? Ok : Not_Ok;
}

double SigmaPm0Limit(const krbet::Annex& a, double fpk, double fp01k)
{
    if (!Positive(fpk, fp01k))
    {
        return kRefused;
    }
    return krbet::Min(a.prestressK7 * fpk, a.prestressK8 * fp01k);
}

} // namespace

Ok_or_Not_Ok EN2_P11_5_10_2_1_frm5_41(const NormFnRecord*, double Ap, double sigma_p_max, double* P_max)
{
    return StatusResult(P_max, NonNegative(Ap, sigma_p_max), Ap * sigma_p_max);
}

BOOL EN2_P11_NA_5_10_2_1_k(const NormFnRecord* norm, double* k1, double* k2, double* k3)
{
    const krbet::Annex& a = AnnexOf(norm);
    const bool ok = Finite(a.prestressK1, a.prestressK2, a.prestressK3);
    Store(k1, ok ? a.prestressK1 : 0.0);
    Store(k2, ok ? a.prestressK2 : 0.0);
    Store(k3, ok ? a.prestressK3 : 0.0);
    return ok ? TRUE : FALSE;
}

double EN2_P11_NA_5_10_2_2_h5_k6(const NormFnRecord* norm)
{
    return AnnexOf(norm).prestressK6;
}

Ok_or_Not_Ok EN2_P11_5_10_2_2_h5(const NormFnRecord* norm, double fck_t0, BOOL bLangsscheurenTredenNietOp,
                                 KRBET_VOORSPANNING_AFLATEN* pBlok, double* sigma_max)
{
    const double k6 = AnnexOf(norm).prestressK6;
    const double factor = bLangsscheurenTredenNietOp ? k6 : 0.6;
    const bool ok = Positive(fck_t0) && Finite(k6);
    if (pBlok != nullptr)
    {
        pBlok->fck_t0 = ok ? fck_t0 : 0.0;
        pBlok->xpos = 0.0;
        pBlok->k6 = ok ? k6 : 0.0;
        pBlok->factor = ok ? factor : 0.0;
        pBlok->sigma_max = ok ? factor * fck_t0 : 0.0;
    }
    return StatusResult(sigma_max, ok, factor * fck_t0);
}

namespace
{

// The largest compressive stress [N/mm2] of the cracked section under the compressive force P [N] at height
// zp and the moment Myg [Nmm, sagging positive], the top face compressed when topCompressed; false when no
// cracked state is in equilibrium. Stresses compression positive: sigma = c (z - zn) above the neutral axis
// zn (top compressed), and the equilibrium N = P, M about z = 0 = Myg + P zp.
bool CrackedCompression(const BETONDRSN& drsn, double Eb_t0, double P, double zp, double Myg,
                        bool topCompressed, double* sigma)
{
    const KrbetDrsnIntern& s = *drsn.pIntern;
    const double side = topCompressed ? 1.0 : -1.0;
    // N / c and M / c of a neutral axis at zn
    auto resultants = [&](double zn, double* n, double* m)
    {
        const krbet::ZoneMoments z = krbet::SectionZone(s, zn, topCompressed);
        *n = side * (z.S - zn * z.A);
        *m = side * (z.I - zn * z.S);
        for (int i = 0; i < drsn.nLangsWap; ++i)
        {
            const KRBET_LANGSWAPITEM& bar = drsn.pLangsWap[i];
            const double As = bar.dFactor * 0.25 * std::numbers::pi * bar.diameter * bar.diameter;
            const double lever = side * (bar.y - zn);
            const double alphaE = bar.pStaal->Es / Eb_t0;
            const double weight = (lever > 0.0 ? alphaE - 1.0 : alphaE) * As;
            *n += weight * lever;
            *m += weight * lever * bar.y;
        }
    };
    const double Mext = Myg + P * zp;
    auto balance = [&](double zn)
    {
        double n = 0.0, m = 0.0;
        resultants(zn, &n, &m);
        return n * Mext - m * P;
    };
    // the neutral axis between the faces where the compression resultant is positive
    constexpr int kSteps = 200;
    const double h = drsn.zBoven - drsn.zOnder;
    for (int i = 0; i < kSteps; ++i)
    {
        double a = drsn.zOnder + h * i / kSteps, b = drsn.zOnder + h * (i + 1) / kSteps;
        double fa = balance(a), fb = balance(b);
        if ((fa > 0.0) == (fb > 0.0) && fa != 0.0 && fb != 0.0)
        {
            continue;
        }
        const double zn = krbet::FindRoot(balance, a, fa, b, fb, 1e-9 * h, 0.0);
        double n = 0.0, m = 0.0;
        resultants(zn, &n, &m);
        const double c = P > 0.0 ? P / n : Mext / m;
        if (Finite(c) && c > 0.0)
        {
            *sigma = c * (topCompressed ? drsn.zBoven - zn : zn - drsn.zOnder);
            return true;
        }
    }
    return false;
}

} // namespace

void EN2_P11_NA_5_10_2_2_h5_Obsolete(const NormFnRecord* norm, const BETONDRSN* pDrsn, double fck_t0,
                                     double fbr_t0, double Eb_t0, double Myg, BOOL bLangsscheurenTredenNietOp,
                                     KRBET_VOORSPANNING_AFLATEN* pBlok, GOOD_BAD* eGoodBad)
{
    Store(eGoodBad, BAD);
    KRBET_VOORSPANNING_AFLATEN blok{};
    double sigmaMax = 0.0;
    if (EN2_P11_5_10_2_2_h5(norm, fck_t0, bLangsscheurenTredenNietOp, &blok, &sigmaMax) != Ok ||
        pDrsn == nullptr || pDrsn->pIntern == nullptr ||
        !Positive(Eb_t0, pDrsn->dOppervlak, pDrsn->dTraagheid) || !NonNegative(fbr_t0) || !Finite(Myg) ||
        pDrsn->nLangsWap < 0 || (pDrsn->nLangsWap > 0 && pDrsn->pLangsWap == nullptr))
    {
        Store(pBlok, blok);
        return;
    }
    // the uncracked section with the bars transformed by alpha_e = Es / Eb,t0; the prestress P of the bars
    // at the height of its resultant
    double area = pDrsn->dOppervlak;
    double first = area * pDrsn->dZwaartelijn;
    double second = pDrsn->dTraagheid + area * pDrsn->dZwaartelijn * pDrsn->dZwaartelijn;
    double P = 0.0, Pz = 0.0;
    for (int i = 0; i < pDrsn->nLangsWap; ++i)
    {
        const KRBET_LANGSWAPITEM& bar = pDrsn->pLangsWap[i];
        const double As = bar.dFactor * 0.25 * std::numbers::pi * bar.diameter * bar.diameter;
        if (bar.pStaal == nullptr || !Positive(As, bar.pStaal->Es) || !Finite(bar.y) ||
            !NonNegative(bar.dReserve1))
        {
            Store(pBlok, blok);
            return;
        }
        const double added = (bar.pStaal->Es / Eb_t0 - 1.0) * As;
        area += added;
        first += added * bar.y;
        second += added * bar.y * bar.y;
        P += bar.dReserve1 * As;
        Pz += bar.dReserve1 * As * bar.y;
    }
    const double zc = first / area;
    const double I = second - area * zc * zc;
    const double e = P > 0.0 ? zc - Pz / P : 0.0; // below the centroid positive
    // N = -P at the eccentricity e, the sagging moment Myg: stress at height z, tension positive
    auto stress = [&](double z) { return -P / area + (Myg - P * e) * (zc - z) / I; };
    blok.P = P;
    blok.e = e;
    blok.sigmaOnder = stress(pDrsn->zOnder);
    blok.sigmaBoven = stress(pDrsn->zBoven);
    blok.Myg = Myg;
    blok.sigmaDruk = std::max(0.0, -std::min(blok.sigmaOnder, blok.sigmaBoven));
    blok.sigmaTrek = std::max(0.0, std::max(blok.sigmaOnder, blok.sigmaBoven));
    bool ok = Finite(blok.sigmaDruk, blok.sigmaTrek);
    if (ok && blok.sigmaTrek > fbr_t0)
    {
        // 7.1(2): cracked; the face in tension keeps no concrete stress, sigmaTrek the stress that cracked it
        const bool topCompressed = blok.sigmaOnder > blok.sigmaBoven;
        double sigma = 0.0;
        ok = CrackedCompression(*pDrsn, Eb_t0, P, zc - e, Myg, topCompressed, &sigma);
        blok.sigmaDruk = ok ? sigma : 0.0;
        (topCompressed ? blok.sigmaBoven : blok.sigmaOnder) = -blok.sigmaDruk;
        (topCompressed ? blok.sigmaOnder : blok.sigmaBoven) = 0.0;
    }
    Store(pBlok, blok);
    if (ok && blok.sigmaDruk <= sigmaMax)
    {
        Store(eGoodBad, GOOD);
    }
}

Ok_or_Not_Ok EN2_P11_5_10_3_h2(const NormFnRecord*, double P_max, double Delta_P_i, double* Pm0)
{
    return StatusResult(Pm0, NonNegative(P_max, Delta_P_i) && Delta_P_i <= P_max, P_max - Delta_P_i);
}

double EN2_P11_5_10_3_h2_sigma_pm0_toegestaan(const NormFnRecord* norm, double fpk, double fp01k)
{
    return SigmaPm0Limit(AnnexOf(norm), fpk, fp01k);
}

Ok_or_Not_Ok EN2_P11_5_10_3_h2_Pm0_toegestaan(const NormFnRecord* norm, double fpk, double fp01k, double Ap,
                                              double* Pm0_toegestaan)
{
    return StatusResult(Pm0_toegestaan, NonNegative(Ap), Ap * SigmaPm0Limit(AnnexOf(norm), fpk, fp01k));
}

Ok_or_Not_Ok EN2_P11_5_10_3_h3(const NormFnRecord*, double Delta_P_el, double Delta_P_r, double Delta_P_mu,
                               double Delta_P_sl, double* Delta_P_i)
{
    return StatusResult(Delta_P_i, NonNegative(Delta_P_el, Delta_P_r, Delta_P_mu, Delta_P_sl),
                        Delta_P_el + Delta_P_r + Delta_P_mu + Delta_P_sl);
}

Ok_or_Not_Ok EN2_P11_5_10_6(const NormFnRecord*, double eps_cs, double Ep, double Delta_sigma_pr, double Ecm,
                            double phi, double sigma_c_QP, double Ap, double Ac, double Ic, double z_cp,
                            double* delta_sigma_csr)
{
    const bool ok =
        Positive(Ep, Ecm, Ac, Ic) && NonNegative(phi, Ap, Delta_sigma_pr) && Finite(eps_cs, sigma_c_QP, z_cp);
    if (!ok)
    {
        return StatusResult(delta_sigma_csr, false, 0.0);
    }
    const double n = Ep / Ecm;
    const double numerator = eps_cs * Ep + 0.8 * Delta_sigma_pr + n * phi * sigma_c_QP;
    const double denominator = 1.0 + n * Ap / Ac * (1.0 + Ac / Ic * z_cp * z_cp) * (1.0 + 0.8 * phi);
    return StatusResult(delta_sigma_csr, true, numerator / denominator);
}

Ok_or_Not_Ok EN2_P11_5_10_8_h1(const NormFnRecord*, double gamma_P, double Pm_t, double* Pd_t)
{
    return StatusResult(Pd_t, NonNegative(gamma_P, Pm_t), gamma_P * Pm_t);
}

Ok_or_Not_Ok EN2_P11_5_10_8_h2(double* delta_sigma_P_UGT)
{
    return StatusResult(delta_sigma_P_UGT, true, AnnexOf(KRBET_GetGestarteNorm()).deltaSigmaPULS);
}

Ok_or_Not_Ok EN2_P11_5_10_8_h3(const NormFnRecord*, double Delta_sigma_p, double gamma_delta_P,
                               double* Delta_sigma_pd)
{
    return StatusResult(Delta_sigma_pd, Finite(Delta_sigma_p) && NonNegative(gamma_delta_P),
                        gamma_delta_P * Delta_sigma_p);
}

Ok_or_Not_Ok EN2_P11_5_10_8_h3_Opm(bool lineaireBerekeningMetNietGescheurdeDoorsnede,
                                   double* gamma_delta_P_inf, double* gamma_delta_P_sup)
{
    const krbet::Annex& a = AnnexOf(KRBET_GetGestarteNorm());
    const double inf = lineaireBerekeningMetNietGescheurdeDoorsnede ? a.gammaDeltaPLinear : a.gammaDeltaPInf;
    const double sup = lineaireBerekeningMetNietGescheurdeDoorsnede ? a.gammaDeltaPLinear : a.gammaDeltaPSup;
    const bool ok = Finite(inf, sup);
    Store(gamma_delta_P_inf, ok ? inf : 0.0);
    Store(gamma_delta_P_sup, ok ? sup : 0.0);
    return ok ? Ok : Not_Ok;
}

Ok_or_Not_Ok EN2_P11_5_10_9_h1(const NormFnRecord*, double r_sup, double r_inf, double Pm_t, double* Pk_sup,
                               double* Pk_inf)
{
    const bool ok = NonNegative(r_sup, r_inf, Pm_t);
    Store(Pk_sup, ok ? r_sup * Pm_t : 0.0);
    Store(Pk_inf, ok ? r_inf * Pm_t : 0.0);
    return ok ? Ok : Not_Ok;
}

Ok_or_Not_Ok EN2_P11_NA_5_10_9_Opm(const NormFnRecord* norm, double* r_sup, double* r_inf)
{
    const krbet::Annex& a = AnnexOf(norm);
    const bool ok = Finite(a.rSup, a.rInf);
    Store(r_sup, ok ? a.rSup : 0.0);
    Store(r_inf, ok ? a.rInf : 0.0);
    return ok ? Ok : Not_Ok;
}
