// EN 1992-1-1 5.10: prestressing forces, losses, the concrete stress at transfer and the prestress in the
// limit states.
//
// Units: N, mm, N/mm2. A function with a status leaves its outputs 0 when it refuses.
#pragma once

#include <krbet/section.h>
#include <krbet/types.h>

#include <cstddef>

// The concrete stress at transfer of prestress (5.10.2.2(5)): thirteen doubles, 104 bytes.
struct KRBET_VOORSPANNING_AFLATEN
{
    double P;          // prestressing force at transfer [N]
    double e;          // its eccentricity below the centroid of the section [mm]
    double sigmaOnder; // concrete stress at the bottom fibre, tension positive [N/mm2]
    double sigmaBoven; // at the top fibre [N/mm2]
    double xpos;       // position in the beam [mm]
    double factor;     // sigma_max / fck(t) used [-]
    double k6;         // k6 of 5.10.2.2(5) [-]
    double fck_t0;     // fck(t) at transfer [N/mm2]
    double sigma_max;  // the largest allowed compressive stress [N/mm2]
    double Myg;        // moment of the self-weight, sagging positive [Nmm]
    double sigmaDruk;  // the largest compressive stress found, positive [N/mm2]
    double sigmaTrek;  // the largest tensile stress found [N/mm2]
    double dReserve;
};
static_assert(sizeof(KRBET_VOORSPANNING_AFLATEN) == 104);
static_assert(offsetof(KRBET_VOORSPANNING_AFLATEN, xpos) == 32 &&
              offsetof(KRBET_VOORSPANNING_AFLATEN, k6) == 48 &&
              offsetof(KRBET_VOORSPANNING_AFLATEN, fck_t0) == 56 &&
              offsetof(KRBET_VOORSPANNING_AFLATEN, sigma_max) == 64);

// EN 1992-1-1 5.10.2.1(1) (5.41): Pmax = Ap sigma_p,max [N]; Ap [mm2], sigma_p,max [N/mm2].
Ok_or_Not_Ok EN2_P11_5_10_2_1_frm5_41(const NormFnRecord* norm, double Ap, double sigma_p_max, double* P_max);
// EN 1992-1-1 5.10.2.1(1), (2): k1 and k2 of sigma_p,max = min(k1 fpk, k2 fp0,1k) and k3 of the
// overstressing k3 fp0,1k [-]; FALSE and zeros for a norm without them.
BOOL EN2_P11_NA_5_10_2_1_k(const NormFnRecord* norm, double* k1, double* k2, double* k3);
// EN 1992-1-1 5.10.2.2(5): k6 of the stress at transfer in pre-tensioned elements [-].
double EN2_P11_NA_5_10_2_2_h5_k6(const NormFnRecord* norm);
// EN 1992-1-1 5.10.2.2(5): the largest compressive concrete stress at transfer, 0.6 fck(t), or k6 fck(t) when
// longitudinal cracks are shown not to occur [N/mm2]; into the block (fck_t0, xpos 0, k6, factor,
// sigma_max) and *sigma_max.
Ok_or_Not_Ok EN2_P11_5_10_2_2_h5(const NormFnRecord* norm, double fck_t0, BOOL bLangsscheurenTredenNietOp,
                                 KRBET_VOORSPANNING_AFLATEN* pBlok, double* sigma_max);
// EN 1992-1-1 5.10.2.2(5) for a section at transfer: the prestress is the bar stress p [N/mm2] that each bar
// item carries in its reserved value dReserve1, the self-weight moment Myg [Nmm] sags (bottom in tension);
// stresses on the uncracked section with the bars transformed by Es / Eb,t0. *eGoodBad GOOD when the largest
// compressive stress stays within sigma_max of 5.10.2.2(5), on the cracked section (7.1(2)) where a fibre of
// the uncracked one exceeds fbr,t0 in tension; BAD otherwise, and for a section or input refused.
void EN2_P11_NA_5_10_2_2_h5_Obsolete(const NormFnRecord* norm, const BETONDRSN* pDrsn, double fck_t0,
                                     double fbr_t0, double Eb_t0, double Myg, BOOL bLangsscheurenTredenNietOp,
                                     KRBET_VOORSPANNING_AFLATEN* pBlok, GOOD_BAD* eGoodBad);
// EN 1992-1-1 5.10.3(1): Pm0 = Pmax - delta_Pi [N]; losses larger than Pmax are refused.
Ok_or_Not_Ok EN2_P11_5_10_3_h2(const NormFnRecord* norm, double P_max, double Delta_P_i, double* Pm0);
// EN 1992-1-1 5.10.3(2): sigma_pm0 <= min(k7 fpk, k8 fp0,1k) [N/mm2].
double EN2_P11_5_10_3_h2_sigma_pm0_toegestaan(const NormFnRecord* norm, double fpk, double fp01k);
// EN 1992-1-1 5.10.3(2): Pm0 <= Ap min(k7 fpk, k8 fp0,1k) [N]; Ap [mm2].
Ok_or_Not_Ok EN2_P11_5_10_3_h2_Pm0_toegestaan(const NormFnRecord* norm, double fpk, double fp01k, double Ap,
                                              double* Pm0_toegestaan);
// EN 1992-1-1 5.10.4 and 5.10.5: the immediate losses, elastic deformation, short-term relaxation, friction
// and anchorage slip, delta_Pi = sum [N].
Ok_or_Not_Ok EN2_P11_5_10_3_h3(const NormFnRecord* norm, double Delta_P_el, double Delta_P_r,
                               double Delta_P_mu, double Delta_P_sl, double* Delta_P_i);
// EN 1992-1-1 5.10.6(2) (5.46): time-dependent loss delta_sigma_p,c+s+r [N/mm2]; eps_cs [-], Ep,
// delta_sigma_pr, Ecm, sigma_c,QP [N/mm2], phi [-], Ap, Ac [mm2], Ic [mm4], z_cp [mm].
Ok_or_Not_Ok EN2_P11_5_10_6(const NormFnRecord* norm, double eps_cs, double Ep, double Delta_sigma_pr,
                            double Ecm, double phi, double sigma_c_QP, double Ap, double Ac, double Ic,
                            double z_cp, double* delta_sigma_csr);
// EN 1992-1-1 5.10.8(1): Pd,t = gamma_P Pm,t [N].
Ok_or_Not_Ok EN2_P11_5_10_8_h1(const NormFnRecord* norm, double gamma_P, double Pm_t, double* Pd_t);
// EN 1992-1-1 5.10.8(2) under the started norm: delta_sigma_p,ULS [N/mm2].
Ok_or_Not_Ok EN2_P11_5_10_8_h2(double* delta_sigma_P_UGT);
// EN 1992-1-1 5.10.8(3): delta_sigma_pd = gamma_delta_P delta_sigma_p [N/mm2].
Ok_or_Not_Ok EN2_P11_5_10_8_h3(const NormFnRecord* norm, double Delta_sigma_p, double gamma_delta_P,
                               double* Delta_sigma_pd);
// EN 1992-1-1 5.10.8(3) under the started norm: gamma_delta_P,inf and gamma_delta_P,sup, both the value for
// a linear analysis with uncracked sections when that is made [-].
Ok_or_Not_Ok EN2_P11_5_10_8_h3_Opm(bool lineaireBerekeningMetNietGescheurdeDoorsnede,
                                   double* gamma_delta_P_inf, double* gamma_delta_P_sup);
// EN 1992-1-1 5.10.9(1) (5.47), (5.48): Pk,sup = r_sup Pm,t and Pk,inf = r_inf Pm,t [N].
Ok_or_Not_Ok EN2_P11_5_10_9_h1(const NormFnRecord* norm, double r_sup, double r_inf, double Pm_t,
                               double* Pk_sup, double* Pk_inf);
// EN 1992-1-1 5.10.9(1): r_sup and r_inf [-].
Ok_or_Not_Ok EN2_P11_NA_5_10_9_Opm(const NormFnRecord* norm, double* r_sup, double* r_inf);
