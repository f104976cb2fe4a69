// EN 1992-1-1 6.4: punching shear, with the punching resistance of lightweight concrete of 11.6.4.1.
//
// Units: mm, mm2, N/mm2, N, Nmm; angles in degrees. Column position 0 interior, 1 edge, 2 corner. Edge
// distances run from the column's face to the slab edge; c1 is the column side perpendicular to the edge, and
// a round perimeter is taken about a column of diameter c1.
#pragma once

#include <krbet/types.h>

enum PonsPlaatsKolom : INT
{
    PONS_PLAATS_ONGELDIG = -1,
    PONS_PLAATS_MIDDEN = 0,
    PONS_PLAATS_RAND = 1,
    PONS_PLAATS_HOEK = 2,
};

// Shape of a column, a column head or a control perimeter.
enum PonsKolomvormen : INT
{
    PONS_VORM_RECHTHOEKIG = 0,
    PONS_VORM_ROND = 1,
};

enum UITV_KOLOMKOP : INT
{
    UITV_KOLOMKOP_GEEN = 0,
    UITV_KOLOMKOP_EVENWIJDIG = 1,
    UITV_KOLOMKOP_SCHUIN = 2,
};

// Where the punching check lies: a column base on a footing (6.4.4(2)) or a slab on a column (6.4.4(1)).
enum PonsPlaatsOnderOfOpVloer : INT
{
    PONS_FUNDERING = 3,
    PONS_VLOER = 4,
};

// Axial stress of 6.4.4(1): tension or compression.
enum EN2_LOAD : INT
{
    EN2_LOAD_TREK = 2,
    EN2_LOAD_DRUK = 3,
};

// EN 1992-1-1 11.6.4.1(1) (11.6.47): vlRd,c = ClRd,c k eta1 (100 rho_l flck)^(1/3) + k2 sigma_cp [N/mm2] and
// its lower bound eta1 vl,min + k2 sigma_cp; the larger goes to vRd_c.
void EN2_P11_11_6_4_1_h1_frm_11_6_47_vlRd_c(double CRd_c, double k, double rho_l, double fck, double eta1,
                                            double k2, double Sigma_cp, double vmin, double* vRd_c1,
                                            double* vRd_c2, double* vRd_c);
// EN 1992-1-1 11.6.4.1(2) (11.6.50): column bases in lightweight concrete, ClRd,c k eta1 (100 rho_l
// flck)^(1/3) 2d/a and its lower bound eta1 vl,min 2d/a [N/mm2]; the larger goes to vRd_c.
void EN2_P11_11_6_4_1_h2_frm_11_6_50_vlRd_c(double CRd_c, double k, double rho_l, double fck, double eta1,
                                            double d, double a, double vmin, double* vRd_c1, double* vRd_c2,
                                            double* vRd_c);
// EN 1992-1-1 6.4.2(1): distance of the basic control perimeter from the loaded area, 2d [mm].
double EN2_P11_6_4_2_h1_eerste_u1(double d);
// EN 1992-1-1 6.4.2(1): distance of the basic control perimeter from the centre of a column of size c, 2d +
// c/2.
double EN2_P11_6_4_2_h1_eerste_u1_incl(double d, double c);
// EN 1992-1-1 6.4.3(6) Fig. 6.21N: beta of a column position; Not_Ok and 0 for an unknown position.
Ok_or_Not_Ok NA2_P11_6_4_3_h6_BetaBovenGrens_fig_6_21N(const NormFnRecord* norm, PonsPlaatsKolom plaatskolom,
                                                       double* beta);
// EN 1992-1-1 6.4.3(4) Fig. 6.20: reduced basic control perimeter u1* of an edge or corner column [mm]; an
// interior column has none.
double EN2_P11_6_4_3_h4_u1ster(PonsPlaatsKolom KolomSoort, PonsKolomvormen eVormOmtrek, double c1, double c2,
                               double d);
// EN 1992-1-1 6.4.5(1): fywd,ef = 250 + 0.25 d <= fywd [N/mm2].
double EN2_P11_6_4_5_fywd_ef(double d, double fywd);
// EN 1992-1-1 6.4.5(1) (6.52) for Asw: the punching reinforcement of one perimeter that carries vRd,s,
// vRd,s sr u1 / (1.5 fywd,ef sin alpha) [mm2].
double EN2_P11_6_4_5_Asw_sr(double vRd_s, double d, double Sr, double fywd_ef, double u1, double dAlphaGrad);
// EN 1992-1-1 6.4.4(1): k = 1 + sqrt(200/d) <= 2.0 [-].
double EN2_P11_6_4_4_h1_k(double d0);
// EN 1992-1-1 6.4.5(1): the share of the reinforcement, vRd,cs - 0.75 vRd,c.
double EN2_P11_6_4_5_v_Rd_s(double vRd_cs, double vRd_c);
// EN 1992-1-1 6.4.5(4) (6.54): u_out,ef = beta VEd / (vRd,c d) [mm].
double EN2_P11_6_4_5_u_out_ef(double beta, double VEd, double vRd_c, double d);
// EN 1992-1-1 6.4.3(3) (6.38): vEd = beta VEd / (ui d) [N/mm2].
double EN2_P11_6_4_3_v_Ed(double beta, double VEd, double ui, double d);
// EN 1992-1-1 6.4.3(3) (6.39): beta = 1 + k MEd/VEd u1/W1.
double EN2_P11_6_4_3_h3_frm_6_39_beta(double k, double MEd, double VEd, double u1, double W1);
// EN 1992-1-1 6.4.3(3) (6.41): W1 of a rectangular interior column [mm2].
double EN2_P11_6_4_3_h3_frm_6_41_W1(double c1, double c2, double d);
// EN 1992-1-1 6.4.3(3) (6.42): beta = 1 + 0.6 pi e / (D + 4d) of a round interior column.
double EN2_P11_6_4_3_h3_frm_6_42_beta(double e, double D, double d);
// EN 1992-1-1 6.4.3(3) (6.43): beta = 1 + 1.8 sqrt((ey/bz)^2 + (ez/by)^2).
double EN2_P11_6_4_3_h3_frm_6_43_beta(double ey, double bz, double ez, double by);
// EN 1992-1-1 6.4.3(4) (6.44): beta = u1/u1* + k u1/W1 e_par of an edge column.
double EN2_P11_6_4_3_h3_frm_6_44_beta(double u1, double u1ster, double k, double W1, double e_par);
// EN 1992-1-1 6.4.3(4) (6.45): W1 of an edge column [mm2].
double EN2_P11_6_4_3_h3_frm_6_45_W1(double c1, double c2, double d);
// EN 1992-1-1 6.4.3(4) (6.46): beta = u1 / u1* of a corner column.
double EN2_P11_6_4_3_h3_frm_6_46_beta(double u1, double u1ster);
// EN 1992-1-1 6.4.3(3) Table 6.1: k of the ratio c1/c2, interpolated; 0.45 up to 0.5 and 0.80 from 3.0.
double EN2_P11_6_4_3_h3_T_6_1(double c1c2);
// EN 1992-1-1 6.4.5(1) (6.52): vRd,cs = 0.75 vRd,c + 1.5 (d/sr) Asw fywd,ef sin alpha / (u1 d) [N/mm2].
double EN2_P11_6_4_5_v_Rd_cs_frm_6_52_ongereduceerd(double vRd_c, double d, double Sr, double Asw,
                                                    double fywd_ef, double u1, double dAlphaGrad);
// EN 1992-1-1 6.4.5(1) (6.52) limited to kmax vRd,c (6.4.5(3) Note) [N/mm2].
double EN2_P11_6_4_5_v_Rd_cs_frm_6_52(double vRd_c, double d, double Sr, double Asw, double fywd_ef,
                                      double u1, double dAlphaGrad, double k_max);
// EN 1992-1-1 6.4.5(3) Note: the upper bound kmax vRd,c of vRd,cs.
double EN2_P11_6_4_5_v_Rd_cs_frm_6_52_max(double k_max, double vRd_c);
// EN 1992-1-1 6.4.5(1) (6.52) under the norm: kmax, vRd,cs without its bound, the bound kmax vRd,c and the
// share of the reinforcement vRd,s.
void EN2_P11_6_4_5_v_Rd_s_frm_6_52_max(const NormFnRecord* norm, double vRd_c, double d, double Sr,
                                       double Asw, double fywd_ef, double u1, double dAlphaGrad,
                                       double* k_max, double* vRd_cs, double* vRd_cs_bovengrens,
                                       double* vRd_s);
// EN 1992-1-1 6.4.5(3) Note: kmax, 1.5 (Dutch annex 1.6).
double NA2_P11_6_4_5_h1_k_max(const NormFnRecord* norm);
// EN 1992-1-1 6.4.5(4): the outer perimeter lies at most k d within u_out,ef: k = 1.5.
double NA2_P11_6_4_5_h4_k(const NormFnRecord* norm);
// EN 1992-1-1 6.4.5(3) Note: vRd,max = 0.4 nu fcd [N/mm2].
double NA2_P11_6_4_5_h3_vRd_max(const NormFnRecord* norm, double nu, double fcd);
// EN 1992-1-1 6.4.4(1): k1 of the axial stress: 0.1 (Dutch annex: 0.5 for tension).
double NA2_P11_6_4_4_h1_k1(const NormFnRecord* norm, EN2_LOAD eTrekOfDruk);
// Square column of the same perimeter as a round column of diameter D: c1 = c2 = pi D / 4 [mm].
void EN2_P11_6_4_2_BepRondeKolom_c1_c2(double D, double* c1, double* c2);
// EN 1992-1-1 6.4.2(8) (6.33): rcont = 2d + lH + 0.5 c of a circular column with a head, lH < 2 hH [mm].
double EN2_P11_6_4_2_h8_frm_6_33(double l_H, double d, double c);
// EN 1992-1-1 6.4.2(8) (6.34): rcont = 2d + 0.56 sqrt(l1 l2) of a rectangular column with a head [mm].
double EN2_P11_6_4_2_h8_frm_6_34(double d, double l1, double l2);
// EN 1992-1-1 6.4.2(8) (6.35): rcont = 2d + 0.69 l1 [mm].
double EN2_P11_6_4_2_h8_frm_6_35(double d, double l1);
// EN 1992-1-1 6.4.2(8): l1 = c1 + 2 lH1 [mm].
double EN2_P11_6_4_2_h8_Bep_l1(double c1, double l_H1);
// EN 1992-1-1 6.4.2(8): l2 = c2 + 2 lH2 [mm].
double EN2_P11_6_4_2_h8_Bep_l2(double c2, double l_H2);
// EN 1992-1-1 6.4.2(9), (10): TRUE when a head with lH > 2 hH needs the check both in the head and in the
// slab.
BOOL EN2_P11_6_4_2_h9_IsControleKopEnPlaatNodig(double l_H, double h_H);
// EN 1992-1-1 6.4.2(11) (6.36): rcont,ext = lH + 2d + 0.5 c [mm].
double EN2_P11_6_4_2_h11_frm_6_36(double l_H, double d, double c);
// EN 1992-1-1 6.4.2(11) (6.37): rcont,int = 2 (d + hH) + 0.5 c [mm].
double EN2_P11_6_4_2_h11_frm_6_37(double h_H, double d, double c);
// EN 1992-1-1 6.4.4(1) (6.47): vRd,c = CRd,c k (100 rho_l fck)^(1/3) + k1 sigma_cp and its bound vmin + k1
// sigma_cp [N/mm2]; the larger goes to vRd_c.
void EN2_P11_6_4_4_h1_frm_6_47_vRd_c(double CRd_c, double k, double rho_l, double fck, double k1,
                                     double Sigma_cp, double vmin, double* vRd_c1, double* vRd_c2,
                                     double* vRd_c);
// EN 1992-1-1 6.4.4(2) (6.50): column bases, CRd,c k (100 rho_l fck)^(1/3) 2d/a and vmin 2d/a [N/mm2].
void EN2_P11_6_4_4_h2_frm_6_50_vRd_c(double CRd_c, double k, double rho_l, double fck, double d, double a,
                                     double vmin, double* vRd_c1, double* vRd_c2, double* vRd_c);
// EN 1992-1-1 6.4.4: vRd,c of a slab (6.47) or a column base (6.50), in lightweight concrete (11.6.47,
// 11.6.50) with eta1 and k2 [N/mm2].
double EN2_P11_6_4_4_v_Rd_c(NEE_JA lightweight, PonsPlaatsOnderOfOpVloer OnderOpVloer, double CRd_c, double k,
                            double rho_l, double fck, double k1, double Sigma_cp, double vmin, double d,
                            double aa, double eta1, double k2);
// EN 1992-1-1 6.4.5(3): u0 of an interior (periphery), edge (c2 + 3d <= c2 + 2 c1) or corner column (3d <=
// c1 + c2) [mm]; a round column counts as the square of the same perimeter.
double EN2_P11_6_4_5_h3_u0(PonsPlaatsKolom KolomSoort, PonsKolomvormen eVormKolom, double b_y, double b_z,
                           double d);
// EN 1992-1-1 6.4.2 Fig. 6.13, 6.15: perimeter at a distance from a rectangular column: the sides, the round
// quadrants and the runs to the edges [mm].
double EN2_P11_6_4_2_VormRechthoek_Omtrek(double dAfm1, double dAfm2, int nKwadrantenRond,
                                          double dAfstandTotPeriferie, int nRandAfstandY,
                                          double dRandAfstandY, int nRandAfstandZ, double dRandAfstandZ);
// The same about a round column: quadrants of radius D/2 + distance, runs from the centre line to the edges.
double EN2_P11_6_4_2_VormRond_Omtrek(double dDiameter, int nKwadrantenRond, double dAfstandTotPeriferie,
                                     int nRandAfstandY, double dRandAfstandY, int nRandAfstandZ,
                                     double dRandAfstandZ);
// EN 1992-1-1 6.4.5(4): radius of the outer perimeter u_out,ef [mm]: from the column face, or from the centre
// with a column head (a rectangular perimeter at a corner column follows the faces).
double EN2_P11_6_4_2_r_out(UITV_KOLOMKOP Uitvoering, PonsPlaatsKolom KolomSoort, PonsKolomvormen eVormOmtrek,
                           double c1, double c2, double d, double RandAfstandy, double RandAfstandz,
                           double u_out_ef);
// EN 1992-1-1 6.4.2: length ui and enclosed area Ai of a control perimeter: rectangular at a distance from
// the faces, or round at a distance from the centre, cut off by the edges.
void EN2_P11_6_4_2_OmtrekEnOppervlakPonsControleDoorsnede(
    UITV_KOLOMKOP Uitvoering, PonsPlaatsKolom KolomSoort, PonsKolomvormen eVormKolom, int eVormKolomKop,
    PonsKolomvormen eVormOmtrek, double c1, double c2, double RandAfstandy, double RandAfstandz,
    double AfstandPeriferieTotMiddenKolom, double AfstandPeriferieTotRand, double* ui, double* Ai);
// The distance from a rectangular column's faces at which the perimeter has a given length [mm].
double EN2_P11_6_4_Bepaal_AfstandRandTotPeriferieBijLengteRechthoekig(PonsPlaatsKolom KolomSoort, double c1,
                                                                      double c2, double randafstand_y,
                                                                      double randafstand_z,
                                                                      double lengte_periferie);
// The same for a round column of diameter c1.
double EN2_P11_6_4_Bepaal_AfstandRandTotPeriferieBijLengteRond(PonsPlaatsKolom KolomSoort, double c1,
                                                               double randafstand_y, double randafstand_z,
                                                               double lengte_periferie);

// EN 1992-1-1 9.4.3(1): largest tangential spacing of punching reinforcement [mm]: 1.5 d within the basic
// control perimeter, 2 d outside it (perimeter of the reinforcement and first control perimeter measured
// alike).
double EN2_P11_9_4_3_St_Max(const NormFnRecord* norm, double dAfstandWapening, double dAfstandControle,
                            double d);
// EN 1992-1-1 9.4.3(1): largest radial spacing of the perimeters of punching reinforcement, 0.75 d [mm].
double EN2_P11_9_4_3_Sr_Max(const NormFnRecord* norm, double d);
// EN 1992-1-1 6.4.5(4), 9.4.3(1): the distance k d within the outer perimeter [mm].
double EN2_P11_9_4_3_Afstand_kd(const NormFnRecord* norm, double k, double d);
// EN 1992-1-1 9.4.3(2) (9.11): least area of one leg of punching reinforcement, 0.08 sqrt(fck)/fyk sr st /
// (1.5 sin alpha + cos alpha) [mm2].
double EN2_P11_9_4_3_Asw_min(const NormFnRecord* norm, double fck, double fyk, double sr, double st,
                             double alpha);
