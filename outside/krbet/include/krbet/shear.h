// EN 1992-1-1 6.1 to 6.8 without punching: shear (6.2), torsion (6.3), partially loaded areas (6.7), fatigue
// (6.8), and the shear reinforcement rules of 9.2.2; the shear check of a section as the calculation makes
// it.
//
// Units: mm, mm2, N/mm2, N; angles in degrees. Shear stresses vRd are forces per bw d.
#pragma once

#include <krbet/section.h>

// Joint surfaces of 6.2.5(2).
enum EN2_aansluitvlak_beton : INT
{
    AANSLUITVLAK_ONBEKEND = 0,
    AANSLUITVLAK_ZEER_GLAD = 11,
    AANSLUITVLAK_GLAD = 12,
    AANSLUITVLAK_RUW = 13,
    AANSLUITVLAK_VERTAND = 14,
};

// Lever-arm kinds of the shear check: 1 from the moment capacity, 3 as 0.9 d.
enum KRBET_HEFBOOMSARM_SOORT : INT
{
    HEFBOOMSARM_MRD = 1,
    HEFBOOMSARM_09D = 3,
};

// Lever arm of the shear check: z [mm], the kind asked and the kind used.
struct KRBET_HEFBOOMSARM
{
    double z;
    INT iGevraagd;
    INT iGebruikt;
};

// EN 1992-1-1 6.1: the largest design stress of B500 reinforcement, 500 / gamma_s [N/mm2].
double EN2_P11_6_1_h2_Max_Spanning(const NormFnRecord* norm);
// EN 1992-1-1 6.2: shear stress tau = Vd / (bw d) [N/mm2]. Vd [N], bw and d [mm].
void EN2_P11_6_2(const NormFnRecord* norm, double Vd, double bw, double d, double* tau);
// EN 1992-1-1 6.2: shear force Vd = tau bw d [N].
void EN2_P11_6_2_b(const NormFnRecord* norm, double tau, double bw, double d, double* Vd);
// EN 1992-1-1 6.2.3(2): the flattest strut angle theta within 1 <= cot theta <= 2.5 at which vRd,max =
// nu fcd / (cot theta + tan theta) reaches vEd [degrees]; 45 when even theta = 45 does not.
double EN2_P11_6_2_2_theta(const NormFnRecord* norm, double vEd, double fck);
// EN 1992-1-1 6.2.2(6) (6.6N): nu = 0.6 (1 - fck/250) [-], the nu1 of 6.2.3 and 6.4.5.
double NA2_P11_6_4_3_frm_6_6N(const NormFnRecord* norm, double fck);
// EN 1992-1-1 6.2.2(1) (6.3N): vmin = 0.035 k^1.5 fck^0.5 [N/mm2].
double NA2_P11_6_2_2_h1_frm_6_3N_vmin(const NormFnRecord* norm, double fck, double k);
// EN 1992-1-1 6.2.2(1): CRd,c = 0.18 / gamma_c [-].
double NA2_P11_6_2_2_h1_CRd_c(const NormFnRecord* norm, double gamma_c);
// EN 1992-1-1 6.2.2(1): k = 1 + sqrt(200/d) <= 2.0 [-]; d [mm].
double EN2_P11_6_2_2_h1_k(double d);
// EN 1992-1-1 6.2.2(1): k1 = 0.15 [-].
double NA2_P11_6_2_2_h1_k1(const NormFnRecord* norm);
// EN 1992-1-1 6.2.2(1): rho_l = Asl / (bw d) <= 0.02; in fire (EN 1992-1-2) times fsd,fi / fyk.
double EN2_P11_6_2_2_h1_rho_l(double Asl, double bw, double d, BOOL isBrandBerekening, double fsdfi,
                              double fyk);
// EN 1992-1-1 6.2.2(1): sigma_cp = NEd / Ac < 0.2 fcd with fcd = fck / gamma_c [N/mm2]; NEd [N], compression
// positive.
double EN2_P11_6_2_2_h1_sigma_cp(double Ac, double NEd, double fck, double gamma_c);
// EN 1992-1-1 6.2.3(3): sigma_cp = NEd / Ac [N/mm2].
double EN2_P11_NA_6_2_3_sigma_cp(double NEd, double Ac);
// EN 1992-1-1 6.2.3: the shear stress the links carry, all of tau_d [N/mm2] (no concrete part).
double EN2_P11_6_2_Bep_tau_s(double tau_d);
// EN 1992-1-1 6.2.3(4) (6.13): VRd,s = Asw / s z fywd (cot theta + cot alpha) sin alpha [N].
double EN2_P11_NA_6_2_3_frm_6_13_VRd_s(double Asw, double s, double z, double fywd, double theta_grad,
                                       double alpha_grad);
// EN 1992-1-1 6.2.3(4) (6.14): VRd,max = alpha_cw bw z nu1 fcd (cot theta + cot alpha) / (1 + cot^2 theta)
// [N].
double EN2_P11_NA_6_2_3_frm_6_14_FRd_max(double alpha_cw, double bw, double z, double nu1, double fcd,
                                         double theta_grad, double alpha_grad);
// EN 1992-1-1 6.2.3(4) (6.15): Asw,max = 0.5 alpha_cw nu1 fcd bw s / (sin alpha fywd) [mm2].
double EN2_P11_NA_6_2_3_frm_6_15_Asw_max(double alpha_cw, double nu1, double fcd, double alpha_grad,
                                         double bw, double s, double fywd);
// EN 1992-1-1 6.2.2(1) (6.2a): VRd,c = [CRd,c eta1 k (100 rho fck)^(1/3) + k1 sigma_cp] bw d [N] (eta1 of
// 11.6.1 for lightweight concrete).
double EN2_P11_6_2_2_h1_frm_6_2_a(double CRd_c, double eta1, double k, double rho1, double fck, double k1,
                                  double Sigma_cp, double bw, double d);
// EN 1992-1-1 6.2.2(1) (6.2b): VRd,c = (vmin + k1 sigma_cp) bw d [N].
double EN2_P11_6_2_2_h1_frm_6_2_b(double vmin, double k1, double Sigma_cp, double bw, double d);
// EN 1992-1-1 6.2.3(3) (6.11N): alpha_cw [-]; 1 without prestress (Npw = 0).
double EN2_P11_NA_6_2_3_frm_6_11_alpha_cw(double Npw, double Sigma_cp, double fcd);
// EN 1992-1-1 6.2.5(2): c and mu of a joint surface; Not_Ok for an unknown surface.
Ok_or_Not_Ok EN2_P11_6_2_5_Bepaal_c_en_mu(EN2_aansluitvlak_beton aansluitvlak, double* c, double* mu);
// EN 1992-1-1 6.3.2(1): outer circumference u = 2 (bw + h) of a rectangular section [mm].
void EN2_P11_6_3_2_h1_u(const NormFnRecord* norm, double bw, double h, double* u);
// EN 1992-1-1 6.7(2) Fig. 6.29: the distribution area b2 x d2 of a loaded area b1 x d1 [mm]: at most 3 b1
// (3 d1), b1 + h (d1 + h) for the height h, and b1 + 2 ar (d1 + 2 br) within the edges.
void EN2_P11_6_7_h2_b2d2(double b1, double d1, double ar, double br, double h, double* b2, double* d2);
// EN 1992-1-1 6.7(2) (6.63): FRdu / (Ac0 fcd) = sqrt(Ac1 / Ac0) <= 3.0 [-].
double EN2_P11_6_7_h2_kb(double a, double b, double ar, double br, double h);
// EN 1992-1-1 6.8.2(2): equivalent diameter of a bundle of prestressing steel, 1.6 sqrt(Ap) [mm]; without
// area the strand's own diameter.
double EN2_P11_6_8_2_h2(double dStreng, double Ap);
// EN 1992-1-1 6.8.2 Table 6.2: ratio xi of bond strengths of prestressing steel to reinforcing steel [-];
// pre-tensioned, or post-tensioned (isNagerekt) up to C50/60 and above; 0 where the table has none.
double EN2_P11_6_8_2_t6_2(type_wapeningstaven staaftype, BOOL isNagerekt, double fck);

// EN 1992-1-1 9.2.2(5) (9.4): rho_w = Asw / (s bw sin alpha) [-].
double EN2_P11_9_2_2_h5_frm_9_4(const NormFnRecord* norm, double Asw, double s, double bw, double alpha_grad);
// EN 1992-1-1 9.2.2(5) (9.4) for Asw: rho_w s bw sin alpha [mm2].
double EN2_P11_9_2_2_h5_frm_9_4_reverse(const NormFnRecord* norm, double rho_wmin, double s, double bw,
                                        double alpha_grad);
// EN 1992-1-1 9.2.2(5) (9.5N): rho_w,min = 0.08 sqrt(fck) / fyk [-].
double EN2_P11_NA_9_2_2_h5_frm_9_5N(const NormFnRecord* norm, double fck, double fyk);
// EN 1992-1-1 9.2.2(5) for a web of width bw and a length s [mm]: rho_w,min, Asw,min / s [mm2/mm], Asw,min
// over s [mm2] and the fyk used; 0 (and zeros) when fyk is missing or bw, s are not positive.
int EN2_P11_NA_9_2_2_h5(const NormFnRecord* norm, double fck, double fyk, double dReserve, double bw,
                        double s, double alpha_grad, double* rho_w_min, double* Asw_s_min, double* Asw_min,
                        double* fyk_gebruikt);
// EN 1992-1-1 9.2.2(6) (9.6N): largest longitudinal spacing of shear assemblies 0.75 d (1 + cot alpha) [mm];
// the Dutch annex at most 300 mm.
double EN2_P11_NA_9_2_2_h6(const NormFnRecord* norm, double d, BOOL bDwarskrachtwapeningVereist,
                           double alpha_grad);
// EN 1992-1-1 9.2.2(7) (9.7N): largest longitudinal spacing of bent-up bars 0.6 d (1 + cot alpha) [mm].
double EN2_P11_NA_9_2_2_h7(const NormFnRecord* norm, double d, double alpha_grad);
// EN 1992-1-1 9.2.2(8) (9.8N): largest transverse spacing of the legs 0.75 d <= 600 mm; the Dutch annex
// 500 mm, and 0.75 d <= 500 mm when VEd exceeds 2/3 VRd,max [mm].
double EN2_P11_NA_9_2_2_h8(const NormFnRecord* norm, double d, double VEd, double VRd_max);
// EN 1992-1-1 9.2.2, annex value h9: 5.
double EN2_P11_NA_9_2_2_h9(const NormFnRecord* norm);

// EN 1992-1-1 6.2.2(1): vRd,c [N/mm2] of a section of web width bw with the longitudinal reinforcement Asl
// [mm2] in tension, d from the band of the reinforcement set from a face (that face compressed), else from
// the section's bars; NEd [N, tension positive as in the bending calls] over Ac
// [mm2]. Also the values of (6.2a) and (6.2b). Returns 1 on success. When axial tension makes both negative,
// vRd,c is 0: the concrete has no shear resistance, and the caller adds message KRBETMLD_VRDC_NUL.
int KRBET_tau_opneembaar_beton(const NormFnRecord* norm, double fck, BETONDRSN* pDrsn, double bw, double NEd,
                               double Ac, double dReserve1, double Asl, double dReserve2, double* vRdc,
                               double* vRdc_a, double* vRdc_b);
// EN 1992-1-1 6.2.3(3) (6.9): vRd,max = alpha_cw nu1 fcd (z/d) (cot theta + cot alpha) / (1 + cot^2 theta)
// [N/mm2] with theta kept within 1 <= cot theta <= 2.5; nu1 of (6.6N). The lever arm of the kind asked (from
// the capacity of the section's bars, else 0.9 d) goes to the record with the kind used. Returns 1 on
// success.
int KRBET_bepaal_tau_max(const NormFnRecord* norm, double fck, int iReserve1, double dReserve1, int iReserve2,
                         double dReserve2, double dReserve3, double dReserve4, int iReserve3,
                         BETONDRSN* pDrsn, double bw, double h, double alpha_grad, double theta_grad,
                         int iHefboomsArm, double dReserve5, double dFactor, double dReserve6, int iReserve4,
                         double dReserve7, KRBET_HEFBOOMSARM* pHefboomsArm, double* vRdmax, double* pNu1,
                         int* pGebruikt);
// EN 1992-1-1 6.2.3(3) (6.8) and (6.13): vRd,s = Asw/s z fywd (cot theta + cot alpha) sin alpha / (bw d)
// [N/mm2] for the link area per length Asw_s [mm2/mm] of the link steel; 0 and a return of 0 without link
// steel or with no area per length.
int KRBET_bepaal_tau_staal(const NormFnRecord* norm, int iReserve1, double dReserve1, int iReserve2,
                           double dReserve2, double dReserve3, double dReserve4, int iReserve3,
                           BETONDRSN* pDrsn, double bw, double h, double alpha_grad, double theta_grad,
                           double Asw_s, const Materiaal* pBeugelStaal, double dReserve5, double dFactor,
                           double dReserve6, int iHefboomsArm, int iReserve7, double dReserve8, double* vRds,
                           double* pZ);
// EN 1992-1-1 9.2.2(6), (7), (8) for a member of height h with the longitudinal bars a from the face (d =
// h - a): the largest longitudinal spacing of links, of bent-up bars and the transverse spacing of the legs
// [mm]; returns the last.
double KRBET_bep_max_hoh_bgl(const NormFnRecord* norm, double h, double bw, double a, int iDwarskrachtVereist,
                             double alpha_bgl, double alpha_opgebogen, int iReserve, double dReserve,
                             double VEd, double VRd_max, double* sl_max, double* sb_max, double* st_max);
