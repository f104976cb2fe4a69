// EN 1992-1-1 6.1 to 6.8 without punching (6.4) and the shear reinforcement rules of 9.2.2.
//
// d from the band of the reinforcement set from a face (the effective depth given, that face compressed);
// without it from the bars set (the side of the gravity line with the larger area is in tension), else 0.9 h.
// k, rho_l and z take that one d, and z from the capacity is found in the direction it names. vRd,c by
// (6.2a/b) with CRd,c = 0.18/gamma_c, k1 0.15, and 0 when axial tension makes both negative (message 134,
// which the caller adds); vRd,max by (6.9)/(6.14) with nu1 = nu (6.6N), alpha_cw 1 and cot theta
// within 1..2.5; vRd,s by (6.8)/(6.13) with fywd = fyk/gamma_s of the link steel; z from the capacity of the
// bars set (kind 1) or 0.9 d (kind 3, also when the capacity cannot be found: the kind used is reported).
// rho_w,min by (9.5N); no fyk or no link steel gives 0 and a return of 0.
//
// 9.2.2(6): 0.75 d (1 + cot alpha), at most 300 mm under the Dutch annex; 9.2.2(8): 0.75 d <= 600 mm, under
// the Dutch annex 500 mm and 0.75 d <= 500 mm when VEd exceeds 2/3 VRd,max (the threshold is ours: the values
// given fix only VEd = 0 and VEd = VRd,max).
#include <krbet/bending.h>
#include <krbet/shear.h>

#include "annex.h"
#include "engine.h"
#include "util.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace krbet
{
namespace
{

constexpr double kDegree = std::numbers::pi / 180.0;

double Cot(double degrees)
{
    return 1.0 / std::tan(degrees * kDegree);
}

// A strut angle strictly between 0 and 90 degrees; a link angle strictly between 0 and 180 degrees.
bool StrutAngle(double theta_grad)
{
    return Finite(theta_grad) && theta_grad > 0.0 && theta_grad < 90.0;
}
bool LinkAngle(double alpha_grad)
{
    return Finite(alpha_grad) && alpha_grad > 0.0 && alpha_grad < 180.0;
}

// cot theta of a strut angle kept within 6.2.3(2) (6.7N); NaN for an angle that is none.
double StrutCot(const Annex& a, double theta_grad)
{
    return StrutAngle(theta_grad) ? Clamp(Cot(theta_grad), a.cotThetaMin, a.cotThetaMax) : kRefused;
}

// fcd = alpha_cc fck / gamma_c of the norm [N/mm2].
double Fcd(const Annex& a, double fck)
{
    return a.alphaCC * fck / a.gammaC;
}

// Effective depth of the shear check. A band of the reinforcement that reaches from one face into the
// section is the effective depth the caller gives: that face is the compressed one and d the band's depth,
// wherever the gravity line lies (bars between it and that face are not taken for the other face's bars in
// tension). Without such a band, the bars on the side of the gravity line that holds the larger area are the
// tension bars and d is the depth of their centroid from the other face; without bars either, 0.9 h.
double ShearDepth(BETONDRSN* drsn, int* dir)
{
    *dir = -1;
    const double h = drsn->zBoven - drsn->zOnder;
    const double tol = 1e-9 * std::fmax(h, 1.0);
    const double hi = std::fmax(drsn->zWapA, drsn->zWapB), lo = std::fmin(drsn->zWapA, drsn->zWapB);
    const bool fromTop = std::fabs(hi - drsn->zBoven) <= tol,
               fromBottom = std::fabs(lo - drsn->zOnder) <= tol;
    if (std::isfinite(hi - lo) && hi - lo > tol && hi - lo < h - tol && fromTop != fromBottom)
    {
        *dir = fromTop ? -1 : 1;
        return hi - lo;
    }
    if (drsn->pIntern == nullptr || !PrepareBars(drsn) || drsn->pIntern->bars.empty())
    {
        return 0.9 * h;
    }
    double below = 0.0, belowY = 0.0, above = 0.0, aboveY = 0.0;
    for (const SteelBar& bar : drsn->pIntern->bars)
    {
        if (bar.y < drsn->dZwaartelijn)
        {
            below += bar.area;
            belowY += bar.area * bar.y;
        }
        else
        {
            above += bar.area;
            aboveY += bar.area * bar.y;
        }
    }
    if (below >= above)
    {
        return drsn->zBoven - belowY / below; // bottom bars in tension
    }
    *dir = 1;
    return aboveY / above - drsn->zOnder;
}

// Lever arm of the kind asked: that of the internal forces at the ultimate state with the bars in tension and
// the face of d compressed, as MRd has it (kind 1), else 0.9 d.
double LeverArm(BETONDRSN* drsn, int kind, double d, int dir, int* used)
{
    *used = HEFBOOMSARM_09D;
    if (kind == HEFBOOMSARM_MRD)
    {
        double z = 0.0;
        if (UltimateLeverArm(drsn, dir, &z) && z > 0.0 && z < d)
        {
            *used = HEFBOOMSARM_MRD;
            return z;
        }
    }
    return 0.9 * d;
}

} // namespace
} // namespace krbet

using namespace krbet;

double EN2_P11_6_1_h2_Max_Spanning(const NormFnRecord* norm)
{
    return 500.0 / AnnexOf(norm).gammaS;
}

void EN2_P11_6_2(const NormFnRecord*, double Vd, double bw, double d, double* tau)
{
    Store(tau, Finite(Vd) && Positive(bw, d) ? Vd / (bw * d) : kRefused);
}

void EN2_P11_6_2_b(const NormFnRecord*, double tau, double bw, double d, double* Vd)
{
    Store(Vd, Finite(tau) && NonNegative(bw, d) ? tau * bw * d : kRefused);
}

double EN2_P11_6_2_2_theta(const NormFnRecord* norm, double vEd, double fck)
{
    const Annex& a = AnnexOf(norm);
    const double nuFcd = NA2_P11_6_4_3_frm_6_6N(norm, fck) * Fcd(a, fck);
    if (!NonNegative(vEd) || !Positive(nuFcd, a.cotThetaMin, a.cotThetaMax))
    {
        return kRefused;
    }
    if (vEd == 0.0)
    {
        return std::atan(1.0 / a.cotThetaMax) / kDegree;
    }
    const double r = nuFcd / vEd; // cot + tan = r
    if (r < 2.0)
    {
        return 45.0;
    }
    const double cot = Clamp(0.5 * (r + std::sqrt(r * r - 4.0)), a.cotThetaMin, a.cotThetaMax);
    return std::atan(1.0 / cot) / kDegree;
}

double NA2_P11_6_4_3_frm_6_6N(const NormFnRecord* norm, double fck)
{
    const Annex& a = AnnexOf(norm);
    if (!Positive(fck) || !(fck < a.nuFck))
    {
        return kRefused;
    }
    return a.nuFactor * (1.0 - fck / a.nuFck);
}

double NA2_P11_6_2_2_h1_frm_6_3N_vmin(const NormFnRecord* norm, double fck, double k)
{
    return Positive(fck, k) ? AnnexOf(norm).vMinFactor * std::pow(k, 1.5) * std::sqrt(fck) : kRefused;
}

double NA2_P11_6_2_2_h1_CRd_c(const NormFnRecord* norm, double gamma_c)
{
    return Positive(gamma_c) ? AnnexOf(norm).cRdcNumerator / gamma_c : kRefused;
}

double EN2_P11_6_2_2_h1_k(double d)
{
    return Positive(d) ? std::fmin(1.0 + std::sqrt(200.0 / d), 2.0) : kRefused;
}

double NA2_P11_6_2_2_h1_k1(const NormFnRecord* norm)
{
    return AnnexOf(norm).k1Shear;
}

double EN2_P11_6_2_2_h1_rho_l(double Asl, double bw, double d, BOOL isBrandBerekening, double fsdfi,
                              double fyk)
{
    if (!NonNegative(Asl) || !Positive(bw, d) || !Finite(fsdfi, fyk) ||
        (isBrandBerekening && (!NonNegative(fsdfi) || !Positive(fyk))))
    {
        return kRefused;
    }
    double rho = Asl / (bw * d);
    if (isBrandBerekening)
    {
        rho *= fsdfi / fyk; // EN 1992-1-2
    }
    return std::fmin(rho, 0.02);
}

double EN2_P11_6_2_2_h1_sigma_cp(double Ac, double NEd, double fck, double gamma_c)
{
    if (!Positive(Ac, gamma_c) || !Finite(NEd) || !NonNegative(fck))
    {
        return kRefused;
    }
    return std::fmin(NEd / Ac, 0.2 * fck / gamma_c);
}

double EN2_P11_NA_6_2_3_sigma_cp(double NEd, double Ac)
{
    return Finite(NEd) && Positive(Ac) ? NEd / Ac : kRefused;
}

double EN2_P11_6_2_Bep_tau_s(double tau_d)
{
    return Finite(tau_d) ? tau_d : kRefused;
}

double EN2_P11_NA_6_2_3_frm_6_13_VRd_s(double Asw, double s, double z, double fywd, double theta_grad,
                                       double alpha_grad)
{
    if (!NonNegative(Asw, z, fywd) || !Positive(s) || !StrutAngle(theta_grad) || !LinkAngle(alpha_grad))
    {
        return kRefused;
    }
    return Asw / s * z * fywd * (Cot(theta_grad) + Cot(alpha_grad)) * std::sin(alpha_grad * kDegree);
}

double EN2_P11_NA_6_2_3_frm_6_14_FRd_max(double alpha_cw, double bw, double z, double nu1, double fcd,
                                         double theta_grad, double alpha_grad)
{
    if (!NonNegative(alpha_cw, bw, z, nu1, fcd) || !StrutAngle(theta_grad) || !LinkAngle(alpha_grad))
    {
        return kRefused;
    }
    const double cot = Cot(theta_grad);
    return alpha_cw * bw * z * nu1 * fcd * (cot + Cot(alpha_grad)) / (1.0 + cot * cot);
}

double EN2_P11_NA_6_2_3_frm_6_15_Asw_max(double alpha_cw, double nu1, double fcd, double alpha_grad,
                                         double bw, double s, double fywd)
{
    if (!NonNegative(alpha_cw, nu1, fcd, bw, s) || !Positive(fywd) || !LinkAngle(alpha_grad))
    {
        return kRefused;
    }
    return 0.5 * alpha_cw * nu1 * fcd * bw * s / (std::sin(alpha_grad * kDegree) * fywd);
}

double EN2_P11_6_2_2_h1_frm_6_2_a(double CRd_c, double eta1, double k, double rho1, double fck, double k1,
                                  double Sigma_cp, double bw, double d)
{
    if (!NonNegative(CRd_c, eta1, k, rho1, k1, bw, d) || !Positive(fck) || !Finite(Sigma_cp))
    {
        return kRefused;
    }
    return (CRd_c * eta1 * k * std::cbrt(100.0 * rho1 * fck) + k1 * Sigma_cp) * bw * d;
}

double EN2_P11_6_2_2_h1_frm_6_2_b(double vmin, double k1, double Sigma_cp, double bw, double d)
{
    if (!NonNegative(vmin, k1, bw, d) || !Finite(Sigma_cp))
    {
        return kRefused;
    }
    return (vmin + k1 * Sigma_cp) * bw * d;
}

double EN2_P11_NA_6_2_3_frm_6_11_alpha_cw(double Npw, double Sigma_cp, double fcd)
{
    if (!Finite(Npw, Sigma_cp) || !Positive(fcd))
    {
        return kRefused;
    }
    if (Npw == 0.0 || !(Sigma_cp > 0.0))
    {
        return 1.0;
    }
    const double r = Sigma_cp / fcd;
    if (r <= 0.25)
    {
        return 1.0 + r;
    }
    if (r <= 0.5)
    {
        return 1.25;
    }
    return r < 1.0 ? 2.5 * (1.0 - r) : 0.0;
}

Ok_or_Not_Ok EN2_P11_6_2_5_Bepaal_c_en_mu(EN2_aansluitvlak_beton aansluitvlak, double* c, double* mu)
{
    double cc = 0.0, m = 0.0;
    switch (aansluitvlak)
    {
    case AANSLUITVLAK_ZEER_GLAD:
        cc = 0.025, m = 0.5;
        break;
    case AANSLUITVLAK_GLAD:
        cc = 0.2, m = 0.6;
        break;
    case AANSLUITVLAK_RUW:
        cc = 0.4, m = 0.7;
        break;
    case AANSLUITVLAK_VERTAND:
        cc = 0.5, m = 0.9;
        break;
    default:
        Store(c, 0.0);
        Store(mu, 0.0);
        return Not_Ok;
    }
    Store(c, cc);
    Store(mu, m);
    return Ok;
}

void EN2_P11_6_3_2_h1_u(const NormFnRecord*, double bw, double h, double* u)
{
    Store(u, Positive(bw, h) ? 2.0 * (bw + h) : kRefused);
}

void EN2_P11_6_7_h2_b2d2(double b1, double d1, double ar, double br, double h, double* b2, double* d2)
{
    if (!Positive(b1, d1) || !NonNegative(ar, br, h))
    {
        Store(b2, kRefused);
        Store(d2, kRefused);
        return;
    }
    Store(b2, std::fmax(std::min({3.0 * b1, b1 + h, b1 + 2.0 * ar}), b1));
    Store(d2, std::fmax(std::min({3.0 * d1, d1 + h, d1 + 2.0 * br}), d1));
}

double EN2_P11_6_7_h2_kb(double a, double b, double ar, double br, double h)
{
    double b2 = kRefused, d2 = kRefused;
    EN2_P11_6_7_h2_b2d2(a, b, ar, br, h, &b2, &d2);
    return Min(std::sqrt(b2 * d2 / (a * b)), 3.0);
}

double EN2_P11_6_8_2_h2(double dStreng, double Ap)
{
    if (!NonNegative(Ap) || !Finite(dStreng))
    {
        return kRefused;
    }
    return Ap > 0.0 ? 1.6 * std::sqrt(Ap) : (dStreng > 0.0 ? dStreng : kRefused);
}

double EN2_P11_6_8_2_t6_2(type_wapeningstaven staaftype, BOOL isNagerekt, double fck)
{
    // columns: smooth bars and wires, strands, indented wires, ribbed bars (profiled wires count as ribbed)
    int column;
    switch (staaftype)
    {
    case STAAF_GLAD:
    case STAAF_DRAAD:
        column = 0;
        break;
    case STAAF_STRENG_7:
    case STAAF_STRENG_3:
        column = 1;
        break;
    case STAAF_GERIBD:
    case STAAF_DRAAD_GEPROFILEERD:
        column = 3;
        break;
    default:
        return kRefused;
    }
    if (!NonNegative(fck))
    {
        return kRefused;
    }
    static constexpr double kPre[] = {0.0, 0.6, 0.7, 0.8};         // smooth bars pre-tensioned: no value (0)
    static constexpr double kPostLow[] = {0.3, 0.5, 0.6, 0.7};     // up to C50/60
    static constexpr double kPostHigh[] = {0.15, 0.25, 0.3, 0.35}; // from C70/85
    if (!isNagerekt)
    {
        return kPre[column];
    }
    const double t = std::clamp((fck - 50.0) / 20.0, 0.0, 1.0);
    return kPostLow[column] + t * (kPostHigh[column] - kPostLow[column]);
}

double EN2_P11_9_2_2_h5_frm_9_4(const NormFnRecord*, double Asw, double s, double bw, double alpha_grad)
{
    if (!NonNegative(Asw) || !Positive(s, bw) || !LinkAngle(alpha_grad))
    {
        return kRefused;
    }
    return Asw / (s * bw * std::sin(alpha_grad * kDegree));
}

double EN2_P11_9_2_2_h5_frm_9_4_reverse(const NormFnRecord*, double rho_wmin, double s, double bw,
                                        double alpha_grad)
{
    if (!NonNegative(rho_wmin, s, bw) || !LinkAngle(alpha_grad))
    {
        return kRefused;
    }
    return rho_wmin * s * bw * std::sin(alpha_grad * kDegree);
}

double EN2_P11_NA_9_2_2_h5_frm_9_5N(const NormFnRecord* norm, double fck, double fyk)
{
    return Positive(fck, fyk) ? AnnexOf(norm).rhoWMinFactor * std::sqrt(fck) / fyk : kRefused;
}

int EN2_P11_NA_9_2_2_h5(const NormFnRecord* norm, double fck, double fyk, double, double bw, double s,
                        double alpha_grad, double* rho_w_min, double* Asw_s_min, double* Asw_min,
                        double* fyk_gebruikt)
{
    Store(rho_w_min, 0.0);
    Store(Asw_s_min, 0.0);
    Store(Asw_min, 0.0);
    Store(fyk_gebruikt, 0.0);
    const double sinA = std::sin(alpha_grad * kDegree);
    const double rho = EN2_P11_NA_9_2_2_h5_frm_9_5N(norm, fck, fyk);
    if (!Positive(bw, s, rho) || !LinkAngle(alpha_grad))
    {
        return 0; // no link steel: nothing to divide by
    }
    Store(rho_w_min, rho);
    Store(Asw_s_min, rho * bw * sinA);
    Store(Asw_min, EN2_P11_9_2_2_h5_frm_9_4_reverse(norm, rho, s, bw, alpha_grad));
    Store(fyk_gebruikt, fyk);
    return 1;
}

double EN2_P11_NA_9_2_2_h6(const NormFnRecord* norm, double d, BOOL, double alpha_grad)
{
    if (!Positive(d) || !LinkAngle(alpha_grad))
    {
        return kRefused;
    }
    const Annex& a = AnnexOf(norm);
    return Min(a.slMaxFactor * d * (1.0 + Cot(alpha_grad)), a.slMaxLimit);
}

double EN2_P11_NA_9_2_2_h7(const NormFnRecord* norm, double d, double alpha_grad)
{
    if (!Positive(d) || !LinkAngle(alpha_grad))
    {
        return kRefused;
    }
    return AnnexOf(norm).sbMaxFactor * d * (1.0 + Cot(alpha_grad));
}

double EN2_P11_NA_9_2_2_h8(const NormFnRecord* norm, double d, double VEd, double VRd_max)
{
    if (!Positive(d) || !Finite(VEd, VRd_max))
    {
        return kRefused;
    }
    const Annex& a = AnnexOf(norm);
    const bool lowShear =
        !std::isnan(a.stMaxLowShearRatio) && VRd_max > 0.0 && VEd <= a.stMaxLowShearRatio * VRd_max;
    return lowShear ? a.stMaxLowShear : Min(a.stMaxFactor * d, a.stMaxLimit);
}

double EN2_P11_NA_9_2_2_h9(const NormFnRecord* norm)
{
    return AnnexOf(norm).shearAddition9;
}

int KRBET_tau_opneembaar_beton(const NormFnRecord* norm, double fck, BETONDRSN* pDrsn, double bw, double NEd,
                               double Ac, double, double Asl, double, double* vRdc, double* vRdc_a,
                               double* vRdc_b)
{
    Store(vRdc, 0.0);
    Store(vRdc_a, 0.0);
    Store(vRdc_b, 0.0);
    if (pDrsn == nullptr || !Positive(fck, bw) || !Finite(NEd, Ac) || Ac < 0.0 ||
        (NEd != 0.0 && !(Ac > 0.0)) || !NonNegative(Asl))
    {
        return 0;
    }
    int dir = -1;
    const double d = ShearDepth(pDrsn, &dir);
    if (!(d > 0.0))
    {
        return 0;
    }
    const Annex& a = AnnexOf(norm);
    const double gammaC = a.gammaC;
    const double k = EN2_P11_6_2_2_h1_k(d);
    const double rho = EN2_P11_6_2_2_h1_rho_l(Asl, bw, d, FALSE, 0.0, 0.0);
    // the clause takes sigma_cp with compression positive
    const double sigmaCp = Ac > 0.0 ? EN2_P11_6_2_2_h1_sigma_cp(Ac, -NEd, a.alphaCC * fck, gammaC) : 0.0;
    const double k1 = NA2_P11_6_2_2_h1_k1(norm);
    const double va = EN2_P11_6_2_2_h1_frm_6_2_a(NA2_P11_6_2_2_h1_CRd_c(norm, gammaC), 1.0, k, rho, fck, k1,
                                                 sigmaCp, 1.0, 1.0);
    const double vb =
        EN2_P11_6_2_2_h1_frm_6_2_b(NA2_P11_6_2_2_h1_frm_6_3N_vmin(norm, fck, k), k1, sigmaCp, 1.0, 1.0);
    if (!std::isfinite(va) || !std::isfinite(vb))
    {
        return 0; // a strength beyond what a double holds
    }
    Store(vRdc_a, va);
    Store(vRdc_b, vb);
    Store(vRdc, std::fmax(std::fmax(va, vb), 0.0)); // a negative resistance is none
    return 1;
}

int KRBET_bepaal_tau_max(const NormFnRecord* norm, double fck, int, double, int, double, double, double, int,
                         BETONDRSN* pDrsn, double bw, double, double alpha_grad, double theta_grad,
                         int iHefboomsArm, double, double, double, int, double,
                         KRBET_HEFBOOMSARM* pHefboomsArm, double* vRdmax, double* pNu1, int* pGebruikt)
{
    Store(vRdmax, 0.0);
    Store(pNu1, 0.0);
    if (pHefboomsArm != nullptr)
    {
        pHefboomsArm->z = 0.0;
        pHefboomsArm->iGebruikt = 0;
    }
    if (pDrsn == nullptr || !(fck > 0.0) || !std::isfinite(fck) || !(bw > 0.0) || !(alpha_grad > 0.0) ||
        !(alpha_grad <= 90.0))
    {
        Store(pGebruikt, 0);
        return 0;
    }
    int dir = -1;
    const double d = ShearDepth(pDrsn, &dir);
    if (!(d > 0.0))
    {
        Store(pGebruikt, 0);
        return 0;
    }
    int used = HEFBOOMSARM_09D;
    const double z = LeverArm(pDrsn, iHefboomsArm, d, dir, &used);
    const Annex& a = AnnexOf(norm);
    const double fcd = Fcd(a, fck);
    const double nu1 = NA2_P11_6_4_3_frm_6_6N(norm, fck);
    const double cot = StrutCot(a, theta_grad);
    const double theta = std::atan(1.0 / cot) / kDegree;
    const double alphaCw = EN2_P11_NA_6_2_3_frm_6_11_alpha_cw(0.0, 0.0, fcd);
    const double vmax = EN2_P11_NA_6_2_3_frm_6_14_FRd_max(alphaCw, 1.0, z / d, nu1, fcd, theta, alpha_grad);
    if (!std::isfinite(vmax) || !std::isfinite(nu1))
    {
        Store(pGebruikt, 0);
        return 0; // a strength beyond what a double holds
    }
    Store(vRdmax, vmax);
    Store(pNu1, nu1);
    if (pHefboomsArm != nullptr)
    {
        pHefboomsArm->z = z;
        pHefboomsArm->iGebruikt = used;
    }
    Store(pGebruikt, used);
    return 1;
}

int KRBET_bepaal_tau_staal(const NormFnRecord* norm, int, double, int, double, double, double, int,
                           BETONDRSN* pDrsn, double bw, double, double alpha_grad, double theta_grad,
                           double Asw_s, const Materiaal* pBeugelStaal, double, double, double,
                           int iHefboomsArm, int, double, double* vRds, double* pZ)
{
    Store(vRds, 0.0);
    Store(pZ, 0.0);
    if (pDrsn == nullptr || pBeugelStaal == nullptr || pBeugelStaal->eSoort != KRMAT_STAAL ||
        !(pBeugelStaal->fyd > 0.0) || !(bw > 0.0) || !(Asw_s > 0.0) || !std::isfinite(Asw_s) ||
        !(alpha_grad > 0.0) || !(alpha_grad <= 90.0))
    {
        return 0;
    }
    int dir = -1;
    const double d = ShearDepth(pDrsn, &dir);
    if (!(d > 0.0))
    {
        return 0;
    }
    int used = HEFBOOMSARM_09D;
    const double z = LeverArm(pDrsn, iHefboomsArm, d, dir, &used);
    const double theta = std::atan(1.0 / StrutCot(AnnexOf(norm), theta_grad)) / kDegree;
    const double VRds = EN2_P11_NA_6_2_3_frm_6_13_VRd_s(Asw_s, 1.0, z, pBeugelStaal->fyd, theta, alpha_grad);
    if (!std::isfinite(VRds / (bw * d)))
    {
        return 0; // a link area or strength beyond what a double holds
    }
    Store(vRds, VRds / (bw * d));
    Store(pZ, z);
    return 1;
}

double KRBET_bep_max_hoh_bgl(const NormFnRecord* norm, double h, double, double a, int iDwarskrachtVereist,
                             double alpha_bgl, double alpha_opgebogen, int, double, double VEd,
                             double VRd_max, double* sl_max, double* sb_max, double* st_max)
{
    const double d = std::fmax(h - a, 0.0);
    const double sl = EN2_P11_NA_9_2_2_h6(norm, d, iDwarskrachtVereist != 0 ? TRUE : FALSE, alpha_bgl);
    const double sb = EN2_P11_NA_9_2_2_h7(norm, d, alpha_opgebogen);
    const double st = EN2_P11_NA_9_2_2_h8(norm, d, VEd, VRd_max);
    const bool ok = std::isfinite(sl) && std::isfinite(sb) && std::isfinite(st);
    Store(sl_max, ok ? sl : 0.0);
    Store(sb_max, ok ? sb : 0.0);
    Store(st_max, ok ? st : 0.0);
    return ok ? st : 0.0;
}
