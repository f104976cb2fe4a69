// EN 1992-1-1 6.4: punching shear; 11.6.4.1 for lightweight concrete.
//
// Perimeters: rectangular at a distance from the faces (sides, round quadrants, runs to the edges), round
// about the centre of a column of diameter c1; with a column head r_out is taken from the centre, except for
// a rectangular perimeter at a corner column. Table 6.2 counts profiled wires as ribbed bars, 8.10.2 as
// indented wires.
#include <krbet/punching.h>

#include "annex.h"
#include "util.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace krbet
{
namespace
{

constexpr double kPi = std::numbers::pi;

// Round quadrants of the perimeter of a column position (4 interior, 2 edge, 1 corner); 0 when unknown.
int Quadrants(PonsPlaatsKolom position)
{
    switch (position)
    {
    case PONS_PLAATS_MIDDEN:
        return 4;
    case PONS_PLAATS_RAND:
        return 2;
    case PONS_PLAATS_HOEK:
        return 1;
    default:
        return 0;
    }
}

// Sides and runs to the edges of the perimeter of a rectangular column at a distance from its faces:
// interior 2 (c1 + c2); edge 2 c1 + c2 and two runs of eY; corner c1 + c2 and runs of eY and eZ.
double RectStraight(PonsPlaatsKolom position, double c1, double c2, double eY, double eZ)
{
    switch (position)
    {
    case PONS_PLAATS_MIDDEN:
        return 2.0 * (c1 + c2);
    case PONS_PLAATS_RAND:
        return 2.0 * c1 + c2 + 2.0 * eY;
    case PONS_PLAATS_HOEK:
        return c1 + c2 + eY + eZ;
    default:
        return 0.0;
    }
}

// Runs from the centre line of a round column of diameter D to the edges.
double RoundStraight(PonsPlaatsKolom position, double D, double eY, double eZ)
{
    switch (position)
    {
    case PONS_PLAATS_RAND:
        return 2.0 * (eY + D / 2.0);
    case PONS_PLAATS_HOEK:
        return (eY + D / 2.0) + (eZ + D / 2.0);
    default:
        return 0.0;
    }
}

double Sine(double degrees)
{
    return std::sin(degrees * kPi / 180.0);
}

} // namespace
} // namespace krbet

using namespace krbet;

namespace
{

// Writes NaN to the three outputs of a refused vRd,c.
void RefuseThree(double* a, double* b, double* c)
{
    Store(a, kRefused);
    Store(b, kRefused);
    Store(c, kRefused);
}

bool KnownPosition(PonsPlaatsKolom position)
{
    return Quadrants(position) > 0;
}

bool KnownShape(PonsKolomvormen shape)
{
    return shape == PONS_VORM_RECHTHOEKIG || shape == PONS_VORM_ROND;
}

} // namespace

void EN2_P11_11_6_4_1_h1_frm_11_6_47_vlRd_c(double CRd_c, double k, double rho_l, double fck, double eta1,
                                            double k2, double Sigma_cp, double vmin, double* vRd_c1,
                                            double* vRd_c2, double* vRd_c)
{
    if (!NonNegative(CRd_c, k, rho_l, k2, vmin) || !Positive(fck, eta1) || !std::isfinite(Sigma_cp))
    {
        RefuseThree(vRd_c1, vRd_c2, vRd_c);
        return;
    }
    const double v1 = CRd_c * k * eta1 * std::cbrt(100.0 * rho_l * fck) + k2 * Sigma_cp;
    const double v2 = eta1 * vmin + k2 * Sigma_cp;
    Store(vRd_c1, v1);
    Store(vRd_c2, v2);
    Store(vRd_c, std::fmax(v1, v2));
}

void EN2_P11_11_6_4_1_h2_frm_11_6_50_vlRd_c(double CRd_c, double k, double rho_l, double fck, double eta1,
                                            double d, double a, double vmin, double* vRd_c1, double* vRd_c2,
                                            double* vRd_c)
{
    if (!NonNegative(CRd_c, k, rho_l, vmin) || !Positive(fck, eta1, d, a))
    {
        RefuseThree(vRd_c1, vRd_c2, vRd_c);
        return;
    }
    const double f = 2.0 * d / a;
    const double v1 = CRd_c * k * eta1 * std::cbrt(100.0 * rho_l * fck) * f;
    const double v2 = eta1 * vmin * f;
    Store(vRd_c1, v1);
    Store(vRd_c2, v2);
    Store(vRd_c, std::fmax(v1, v2));
}

double EN2_P11_6_4_2_h1_eerste_u1(double d)
{
    return Positive(d) ? 2.0 * d : kRefused;
}

double EN2_P11_6_4_2_h1_eerste_u1_incl(double d, double c)
{
    return Positive(d) && NonNegative(c) ? 2.0 * d + c / 2.0 : kRefused;
}

Ok_or_Not_Ok NA2_P11_6_4_3_h6_BetaBovenGrens_fig_6_21N(const NormFnRecord* norm, PonsPlaatsKolom plaatskolom,
                                                       double* beta)
{
    const double b = KnownPosition(plaatskolom) ? AnnexOf(norm).punchingBeta[plaatskolom] : kRefused;
    Store(beta, std::isnan(b) ? 0.0 : b);
    return std::isnan(b) ? Not_Ok : Ok;
}

double EN2_P11_6_4_3_h4_u1ster(PonsPlaatsKolom KolomSoort, PonsKolomvormen eVormOmtrek, double c1, double c2,
                               double d)
{
    if ((KolomSoort != PONS_PLAATS_RAND && KolomSoort != PONS_PLAATS_HOEK) || !KnownShape(eVormOmtrek) ||
        !Positive(c1, c2, d))
    {
        return kRefused; // an interior column has no reduced perimeter
    }
    if (eVormOmtrek == PONS_VORM_ROND)
    {
        // the part of the basic perimeter pi (D + 4d) on the slab's side
        return kPi * (c1 + 4.0 * d) * (KolomSoort == PONS_PLAATS_RAND ? 0.5 : 0.25);
    }
    const double a1 = std::fmin(0.5 * c1, 1.5 * d);
    if (KolomSoort == PONS_PLAATS_RAND)
    {
        return 2.0 * a1 + c2 + 2.0 * kPi * d;
    }
    return a1 + std::fmin(0.5 * c2, 1.5 * d) + kPi * d;
}

double EN2_P11_6_4_5_fywd_ef(double d, double fywd)
{
    return Positive(d, fywd) ? std::fmin(250.0 + 0.25 * d, fywd) : kRefused;
}

double EN2_P11_6_4_5_Asw_sr(double vRd_s, double d, double Sr, double fywd_ef, double u1, double dAlphaGrad)
{
    const double sinA = Sine(dAlphaGrad);
    if (!Finite(vRd_s, d) || !Positive(Sr, fywd_ef, u1, sinA))
    {
        return kRefused;
    }
    return vRd_s * Sr * u1 / (1.5 * fywd_ef * sinA);
}

double EN2_P11_6_4_4_h1_k(double d0)
{
    return Positive(d0) ? std::fmin(1.0 + std::sqrt(200.0 / d0), 2.0) : kRefused;
}

double EN2_P11_6_4_5_v_Rd_s(double vRd_cs, double vRd_c)
{
    return Finite(vRd_cs, vRd_c) ? vRd_cs - 0.75 * vRd_c : kRefused;
}

double EN2_P11_6_4_5_u_out_ef(double beta, double VEd, double vRd_c, double d)
{
    return Finite(VEd) && Positive(beta, vRd_c, d) ? beta * VEd / (vRd_c * d) : kRefused;
}

double EN2_P11_6_4_3_v_Ed(double beta, double VEd, double ui, double d)
{
    return Finite(VEd) && Positive(beta, ui, d) ? beta * VEd / (ui * d) : kRefused;
}

double EN2_P11_6_4_3_h3_frm_6_39_beta(double k, double MEd, double VEd, double u1, double W1)
{
    if (!Finite(k, MEd, VEd) || VEd == 0.0 || !NonNegative(k, u1) || !Positive(W1))
    {
        return kRefused;
    }
    return 1.0 + k * MEd / VEd * u1 / W1;
}

double EN2_P11_6_4_3_h3_frm_6_41_W1(double c1, double c2, double d)
{
    if (!Positive(c1, c2, d))
    {
        return kRefused;
    }
    return c1 * c1 / 2.0 + c1 * c2 + 4.0 * c2 * d + 16.0 * d * d + 2.0 * kPi * d * c1;
}

double EN2_P11_6_4_3_h3_frm_6_42_beta(double e, double D, double d)
{
    return Finite(e) && Positive(D, d) ? 1.0 + 0.6 * kPi * e / (D + 4.0 * d) : kRefused;
}

double EN2_P11_6_4_3_h3_frm_6_43_beta(double ey, double bz, double ez, double by)
{
    if (!Finite(ey, ez) || !Positive(bz, by))
    {
        return kRefused;
    }
    const double a = ey / bz, b = ez / by;
    return 1.0 + 1.8 * std::sqrt(a * a + b * b);
}

double EN2_P11_6_4_3_h3_frm_6_44_beta(double u1, double u1ster, double k, double W1, double e_par)
{
    if (!Finite(e_par) || !NonNegative(u1, k) || !Positive(u1ster, W1))
    {
        return kRefused;
    }
    return u1 / u1ster + k * u1 / W1 * e_par;
}

double EN2_P11_6_4_3_h3_frm_6_45_W1(double c1, double c2, double d)
{
    if (!Positive(c1, c2, d))
    {
        return kRefused;
    }
    return c2 * c2 / 4.0 + c1 * c2 + 4.0 * c1 * d + 8.0 * d * d + kPi * d * c2;
}

double EN2_P11_6_4_3_h3_frm_6_46_beta(double u1, double u1ster)
{
    return NonNegative(u1) && Positive(u1ster) ? u1 / u1ster : kRefused;
}

double EN2_P11_6_4_3_h3_T_6_1(double c1c2)
{
    static constexpr double kRatio[] = {0.5, 1.0, 2.0, 3.0};
    static constexpr double kK[] = {0.45, 0.60, 0.70, 0.80};
    if (!NonNegative(c1c2))
    {
        return kRefused;
    }
    if (c1c2 <= kRatio[0])
    {
        return kK[0];
    }
    for (int i = 0; i < 3; ++i)
    {
        if (c1c2 <= kRatio[i + 1])
        {
            return kK[i] + (c1c2 - kRatio[i]) / (kRatio[i + 1] - kRatio[i]) * (kK[i + 1] - kK[i]);
        }
    }
    return kK[3];
}

double EN2_P11_6_4_5_v_Rd_cs_frm_6_52_ongereduceerd(double vRd_c, double d, double Sr, double Asw,
                                                    double fywd_ef, double u1, double dAlphaGrad)
{
    const double sinA = Sine(dAlphaGrad);
    if (!Finite(vRd_c, sinA) || !Positive(d, Sr, u1) || !NonNegative(Asw, fywd_ef))
    {
        return kRefused;
    }
    return 0.75 * vRd_c + 1.5 * (d / Sr) * Asw * fywd_ef * sinA / (u1 * d);
}

double EN2_P11_6_4_5_v_Rd_cs_frm_6_52(double vRd_c, double d, double Sr, double Asw, double fywd_ef,
                                      double u1, double dAlphaGrad, double k_max)
{
    return Min(EN2_P11_6_4_5_v_Rd_cs_frm_6_52_ongereduceerd(vRd_c, d, Sr, Asw, fywd_ef, u1, dAlphaGrad),
               EN2_P11_6_4_5_v_Rd_cs_frm_6_52_max(k_max, vRd_c));
}

double EN2_P11_6_4_5_v_Rd_cs_frm_6_52_max(double k_max, double vRd_c)
{
    return Finite(vRd_c) && Positive(k_max) ? k_max * vRd_c : kRefused;
}

void EN2_P11_6_4_5_v_Rd_s_frm_6_52_max(const NormFnRecord* norm, double vRd_c, double d, double Sr,
                                       double Asw, double fywd_ef, double u1, double dAlphaGrad,
                                       double* k_max, double* vRd_cs, double* vRd_cs_bovengrens,
                                       double* vRd_s)
{
    const double kmax = NA2_P11_6_4_5_h1_k_max(norm);
    const double vcs =
        EN2_P11_6_4_5_v_Rd_cs_frm_6_52_ongereduceerd(vRd_c, d, Sr, Asw, fywd_ef, u1, dAlphaGrad);
    const double bound = EN2_P11_6_4_5_v_Rd_cs_frm_6_52_max(kmax, vRd_c);
    const bool ok = Finite(kmax, vcs, bound);
    Store(k_max, ok ? kmax : kRefused);
    Store(vRd_cs, ok ? vcs : kRefused);
    Store(vRd_cs_bovengrens, ok ? bound : kRefused);
    Store(vRd_s, !ok ? kRefused : vcs > 0.0 ? EN2_P11_6_4_5_v_Rd_s(vcs, vRd_c) : 0.0);
}

double NA2_P11_6_4_5_h1_k_max(const NormFnRecord* norm)
{
    return AnnexOf(norm).punchingKMax;
}

double NA2_P11_6_4_5_h4_k(const NormFnRecord* norm)
{
    return AnnexOf(norm).punchingK;
}

double NA2_P11_6_4_5_h3_vRd_max(const NormFnRecord* norm, double nu, double fcd)
{
    return NonNegative(nu, fcd) ? AnnexOf(norm).punchingVRdMaxFactor * nu * fcd : kRefused;
}

double NA2_P11_6_4_4_h1_k1(const NormFnRecord* norm, EN2_LOAD eTrekOfDruk)
{
    const Annex& a = AnnexOf(norm);
    switch (eTrekOfDruk)
    {
    case EN2_LOAD_TREK:
        return a.k1PunchingTension;
    case EN2_LOAD_DRUK:
        return a.k1PunchingCompression;
    default:
        return kRefused;
    }
}

void EN2_P11_6_4_2_BepRondeKolom_c1_c2(double D, double* c1, double* c2)
{
    const double c = Positive(D) ? kPi * D / 4.0 : kRefused;
    Store(c1, c);
    Store(c2, c);
}

double EN2_P11_6_4_2_h8_frm_6_33(double l_H, double d, double c)
{
    return NonNegative(l_H, c) && Positive(d) ? 2.0 * d + l_H + 0.5 * c : kRefused;
}

double EN2_P11_6_4_2_h8_frm_6_34(double d, double l1, double l2)
{
    return NonNegative(l1, l2) && Positive(d) ? 2.0 * d + 0.56 * std::sqrt(l1 * l2) : kRefused;
}

double EN2_P11_6_4_2_h8_frm_6_35(double d, double l1)
{
    return NonNegative(l1) && Positive(d) ? 2.0 * d + 0.69 * l1 : kRefused;
}

double EN2_P11_6_4_2_h8_Bep_l1(double c1, double l_H1)
{
    return NonNegative(c1, l_H1) ? c1 + 2.0 * l_H1 : kRefused;
}

double EN2_P11_6_4_2_h8_Bep_l2(double c2, double l_H2)
{
    return NonNegative(c2, l_H2) ? c2 + 2.0 * l_H2 : kRefused;
}

BOOL EN2_P11_6_4_2_h9_IsControleKopEnPlaatNodig(double l_H, double h_H)
{
    return NonNegative(l_H, h_H) && l_H > 2.0 * h_H ? TRUE : FALSE;
}

double EN2_P11_6_4_2_h11_frm_6_36(double l_H, double d, double c)
{
    return NonNegative(l_H, c) && Positive(d) ? l_H + 2.0 * d + 0.5 * c : kRefused;
}

double EN2_P11_6_4_2_h11_frm_6_37(double h_H, double d, double c)
{
    return NonNegative(h_H, c) && Positive(d) ? 2.0 * (d + h_H) + 0.5 * c : kRefused;
}

void EN2_P11_6_4_4_h1_frm_6_47_vRd_c(double CRd_c, double k, double rho_l, double fck, double k1,
                                     double Sigma_cp, double vmin, double* vRd_c1, double* vRd_c2,
                                     double* vRd_c)
{
    if (!NonNegative(CRd_c, k, rho_l, k1, vmin) || !Positive(fck) || !std::isfinite(Sigma_cp))
    {
        RefuseThree(vRd_c1, vRd_c2, vRd_c);
        return;
    }
    const double v1 = CRd_c * k * std::cbrt(100.0 * rho_l * fck) + k1 * Sigma_cp;
    const double v2 = vmin + k1 * Sigma_cp;
    Store(vRd_c1, v1);
    Store(vRd_c2, v2);
    Store(vRd_c, std::fmax(v1, v2));
}

void EN2_P11_6_4_4_h2_frm_6_50_vRd_c(double CRd_c, double k, double rho_l, double fck, double d, double a,
                                     double vmin, double* vRd_c1, double* vRd_c2, double* vRd_c)
{
    if (!NonNegative(CRd_c, k, rho_l, vmin) || !Positive(fck, d, a))
    {
        RefuseThree(vRd_c1, vRd_c2, vRd_c);
        return;
    }
    const double f = 2.0 * d / a;
    const double v1 = CRd_c * k * std::cbrt(100.0 * rho_l * fck) * f;
    const double v2 = vmin * f;
    Store(vRd_c1, v1);
    Store(vRd_c2, v2);
    Store(vRd_c, std::fmax(v1, v2));
}

double EN2_P11_6_4_4_v_Rd_c(NEE_JA lightweight, PonsPlaatsOnderOfOpVloer OnderOpVloer, double CRd_c, double k,
                            double rho_l, double fck, double k1, double Sigma_cp, double vmin, double d,
                            double aa, double eta1, double k2)
{
    if ((lightweight != NEE && lightweight != JA) ||
        (OnderOpVloer != PONS_FUNDERING && OnderOpVloer != PONS_VLOER) || !Finite(d, aa, eta1, k1, k2))
    {
        return kRefused;
    }
    double v = kRefused;
    const bool foundation = OnderOpVloer == PONS_FUNDERING;
    if (lightweight == JA)
    {
        foundation ? EN2_P11_11_6_4_1_h2_frm_11_6_50_vlRd_c(CRd_c, k, rho_l, fck, eta1, d, aa, vmin, nullptr,
                                                            nullptr, &v)
                   : EN2_P11_11_6_4_1_h1_frm_11_6_47_vlRd_c(CRd_c, k, rho_l, fck, eta1, k2, Sigma_cp, vmin,
                                                            nullptr, nullptr, &v);
    }
    else
    {
        foundation
            ? EN2_P11_6_4_4_h2_frm_6_50_vRd_c(CRd_c, k, rho_l, fck, d, aa, vmin, nullptr, nullptr, &v)
            : EN2_P11_6_4_4_h1_frm_6_47_vRd_c(CRd_c, k, rho_l, fck, k1, Sigma_cp, vmin, nullptr, nullptr, &v);
    }
    return v;
}

double EN2_P11_6_4_5_h3_u0(PonsPlaatsKolom KolomSoort, PonsKolomvormen eVormKolom, double b_y, double b_z,
                           double d)
{
    if (!KnownPosition(KolomSoort) || !KnownShape(eVormKolom) || !Positive(b_y, d) ||
        !(eVormKolom == PONS_VORM_ROND ? std::isfinite(b_z) : Positive(b_z)))
    {
        return kRefused;
    }
    double c1 = b_y, c2 = b_z;
    if (eVormKolom == PONS_VORM_ROND)
    {
        EN2_P11_6_4_2_BepRondeKolom_c1_c2(b_y, &c1, &c2);
    }
    switch (KolomSoort)
    {
    case PONS_PLAATS_MIDDEN:
        return 2.0 * (c1 + c2);
    case PONS_PLAATS_RAND:
        return std::fmin(c2 + 3.0 * d, c2 + 2.0 * c1);
    default:
        return std::fmin(3.0 * d, c1 + c2);
    }
}

double EN2_P11_6_4_2_VormRechthoek_Omtrek(double dAfm1, double dAfm2, int nKwadrantenRond,
                                          double dAfstandTotPeriferie, int nRandAfstandY,
                                          double dRandAfstandY, int nRandAfstandZ, double dRandAfstandZ)
{
    if (!NonNegative(dAfm1, dAfm2, dAfstandTotPeriferie, dRandAfstandY, dRandAfstandZ) ||
        nKwadrantenRond < 0 || nKwadrantenRond > 4 || nRandAfstandY < 0 || nRandAfstandZ < 0)
    {
        return kRefused;
    }
    // sides: all four for an interior column, three at an edge, two at a corner
    const int n1 = nKwadrantenRond >= 2 ? 2 : 1, n2 = nKwadrantenRond >= 4 ? 2 : 1;
    return n1 * dAfm1 + n2 * dAfm2 + nKwadrantenRond * kPi / 2.0 * dAfstandTotPeriferie +
           nRandAfstandY * dRandAfstandY + nRandAfstandZ * dRandAfstandZ;
}

double EN2_P11_6_4_2_VormRond_Omtrek(double dDiameter, int nKwadrantenRond, double dAfstandTotPeriferie,
                                     int nRandAfstandY, double dRandAfstandY, int nRandAfstandZ,
                                     double dRandAfstandZ)
{
    if (!NonNegative(dDiameter, dAfstandTotPeriferie, dRandAfstandY, dRandAfstandZ) || nKwadrantenRond < 0 ||
        nKwadrantenRond > 4 || nRandAfstandY < 0 || nRandAfstandZ < 0)
    {
        return kRefused;
    }
    const double r = dDiameter / 2.0;
    return nKwadrantenRond * kPi / 2.0 * (r + dAfstandTotPeriferie) + nRandAfstandY * (dRandAfstandY + r) +
           nRandAfstandZ * (dRandAfstandZ + r);
}

double EN2_P11_6_4_2_r_out(UITV_KOLOMKOP Uitvoering, PonsPlaatsKolom KolomSoort, PonsKolomvormen eVormOmtrek,
                           double c1, double c2, double d, double RandAfstandy, double RandAfstandz,
                           double u_out_ef)
{
    const int q = Quadrants(KolomSoort);
    if (q == 0 || Uitvoering < UITV_KOLOMKOP_GEEN || Uitvoering > UITV_KOLOMKOP_SCHUIN ||
        !KnownShape(eVormOmtrek) || !std::isfinite(d) ||
        !NonNegative(c1, c2, RandAfstandy, RandAfstandz, u_out_ef))
    {
        return kRefused;
    }
    const double arc = q * kPi / 2.0; // length of the quadrants per unit radius
    const bool head = Uitvoering != UITV_KOLOMKOP_GEEN;
    const bool faces = eVormOmtrek != PONS_VORM_ROND && (!head || KolomSoort == PONS_PLAATS_HOEK);
    if (faces)
    {
        return std::fmax((u_out_ef - RectStraight(KolomSoort, c1, c2, RandAfstandy, RandAfstandz)) / arc,
                         0.0);
    }
    const double R = (u_out_ef - RoundStraight(KolomSoort, c1, RandAfstandy, RandAfstandz)) / arc;
    return std::fmax(head ? R : R - c1 / 2.0, 0.0);
}

void EN2_P11_6_4_2_OmtrekEnOppervlakPonsControleDoorsnede(
    UITV_KOLOMKOP, PonsPlaatsKolom KolomSoort, PonsKolomvormen, int, PonsKolomvormen eVormOmtrek, double c1,
    double c2, double RandAfstandy, double RandAfstandz, double AfstandPeriferieTotMiddenKolom,
    double AfstandPeriferieTotRand, double* ui, double* Ai)
{
    const int q = Quadrants(KolomSoort);
    if (q == 0 || !KnownShape(eVormOmtrek) ||
        !NonNegative(c1, c2, RandAfstandy, RandAfstandz, AfstandPeriferieTotMiddenKolom,
                     AfstandPeriferieTotRand))
    {
        Store(ui, kRefused);
        Store(Ai, kRefused);
        return;
    }
    double u = 0.0, A = 0.0;
    if (eVormOmtrek == PONS_VORM_ROND)
    {
        const double R = AfstandPeriferieTotMiddenKolom;
        const double ly = RandAfstandy + c1 / 2.0, lz = RandAfstandz + c1 / 2.0;
        u = q * kPi / 2.0 * R + RoundStraight(KolomSoort, c1, RandAfstandy, RandAfstandz);
        A = q * kPi / 4.0 * R * R;
        if (KolomSoort == PONS_PLAATS_RAND)
        {
            A += 2.0 * R * ly;
        }
        else if (KolomSoort == PONS_PLAATS_HOEK)
        {
            A += R * ly + R * lz + ly * lz;
        }
    }
    else
    {
        const double a = AfstandPeriferieTotRand, ey = RandAfstandy, ez = RandAfstandz;
        u = RectStraight(KolomSoort, c1, c2, ey, ez) + q * kPi / 2.0 * a;
        A = c1 * c2 + q * kPi / 4.0 * a * a;
        switch (KolomSoort)
        {
        case PONS_PLAATS_MIDDEN:
            A += 2.0 * (c1 + c2) * a;
            break;
        case PONS_PLAATS_RAND:
            A += (2.0 * c1 + c2) * a + ey * (c2 + 2.0 * a);
            break;
        default:
            A += (c1 + c2) * a + ey * (c2 + a) + ez * (c1 + a) + ey * ez;
            break;
        }
    }
    Store(ui, u);
    Store(Ai, A);
}

double EN2_P11_6_4_Bepaal_AfstandRandTotPeriferieBijLengteRechthoekig(PonsPlaatsKolom KolomSoort, double c1,
                                                                      double c2, double randafstand_y,
                                                                      double randafstand_z,
                                                                      double lengte_periferie)
{
    const int q = Quadrants(KolomSoort);
    if (q == 0 || !NonNegative(c1, c2, randafstand_y, randafstand_z, lengte_periferie))
    {
        return kRefused;
    }
    const double straight = RectStraight(KolomSoort, c1, c2, randafstand_y, randafstand_z);
    return std::fmax((lengte_periferie - straight) / (q * kPi / 2.0), 0.0);
}

double EN2_P11_6_4_Bepaal_AfstandRandTotPeriferieBijLengteRond(PonsPlaatsKolom KolomSoort, double c1,
                                                               double randafstand_y, double randafstand_z,
                                                               double lengte_periferie)
{
    const int q = Quadrants(KolomSoort);
    if (q == 0 || !NonNegative(c1, randafstand_y, randafstand_z, lengte_periferie))
    {
        return kRefused;
    }
    const double R =
        (lengte_periferie - RoundStraight(KolomSoort, c1, randafstand_y, randafstand_z)) / (q * kPi / 2.0);
    return std::fmax(R - c1 / 2.0, 0.0);
}

double EN2_P11_9_4_3_St_Max(const NormFnRecord*, double dAfstandWapening, double dAfstandControle, double d)
{
    if (!Finite(dAfstandWapening, dAfstandControle) || !Positive(d))
    {
        return kRefused;
    }
    return (dAfstandWapening < dAfstandControle ? 1.5 : 2.0) * d;
}

double EN2_P11_9_4_3_Sr_Max(const NormFnRecord*, double d)
{
    return Positive(d) ? 0.75 * d : kRefused;
}

double EN2_P11_9_4_3_Afstand_kd(const NormFnRecord*, double k, double d)
{
    return Positive(k, d) ? k * d : kRefused;
}

double EN2_P11_9_4_3_Asw_min(const NormFnRecord*, double fck, double fyk, double sr, double st, double alpha)
{
    const double a = alpha * kPi / 180.0;
    const double den = 1.5 * std::sin(a) + std::cos(a);
    if (!Positive(fck, fyk, den) || !NonNegative(sr, st))
    {
        return kRefused;
    }
    return 0.08 * std::sqrt(fck) / fyk * sr * st / den;
}
