// Every clause function refuses an argument that is no number or lies outside its formula's domain: a value
// comes back as NaN, a function with a return code says so by it and leaves its outputs 0.
#include "scenario.h"
#include "section_fixture.h"

#include <krbet/anchorage.h>
#include <krbet/bars.h>
#include <krbet/cover.h>
#include <krbet/cracking.h>
#include <krbet/detailing.h>
#include <krbet/materials.h>
#include <krbet/punching.h>
#include <krbet/shear.h>

#include <cmath>
#include <functional>
#include <limits>

using namespace krbet_test;

namespace
{

struct Refusal
{
    const char* function;
    std::function<bool(const NormFnRecord*)> refused;
};

bool Nan(double v)
{
    return std::isnan(v);
}

// A function with outputs: the first output NaN and the others NaN or not used.
bool Nans(const std::function<void(double*, double*, double*)>& call)
{
    double a = 1, b = 1, c = 1;
    call(&a, &b, &c);
    return std::isnan(a) && (b == 1 || std::isnan(b)) && (c == 1 || std::isnan(c));
}

// A function with a return code: the failure value, its outputs 0.
bool Fails(const std::function<int(double*, double*)>& call)
{
    double a = 1, b = 1;
    return call(&a, &b) == 0 && a == 0.0 && b == 0.0;
}

// A function without a norm's parameters to read.
const NormFnRecord noNorm{0, DOMEIN_BETON, 0};

// Each function of the table refuses its argument under the CEN norm.
template <size_t N>
void ExpectRefused(const Refusal (&table)[N])
{
    Norm n(NORM_EC_CEN);
    for (const Refusal& r : table)
        EXPECT_TRUE(r.refused(n.Rec())) << r.function;
}

} // namespace

// Sections 2 and 3: basis of design and materials.
TEST(Refusal, MaterialsAndBasisOfDesign)
{
    const Refusal table[] = {
        {"EN2_P11_NA_2_4_2_4_tabel_2_1N",
         [](auto)
         {
             return Fails([](double* a, double* b)
                          { return int(EN2_P11_NA_2_4_2_4_tabel_2_1N(COMB_ONBEKEND, a, b, b)); });
         }},
        {"EN2_P11_NA_2_4_2_2_h1",
         [](auto)
         {
             return Nans([](double* a, double*, double*)
                         { EN2_P11_NA_2_4_2_2_h1(static_cast<OntwerpSituatie>(7), a); });
         }},
        {"EN2_P11_2_4_2_5_h2_gamma_c", [](auto n) { return Nan(EN2_P11_2_4_2_5_h2_gamma_c(n, TRUE, -1.5)); }},
        {"EN2_P11_2_4_2_5_h2_k_f", [&](auto) { return Nan(EN2_P11_2_4_2_5_h2_k_f(&noNorm)); }},
        {"EN2_P11_2_3_4_2_BepaalRekenkundigeDiameter",
         [](auto) { return Nan(EN2_P11_2_3_4_2_BepaalRekenkundigeDiameter(TRUE, kNaN)); }},
        {"EN2_P11_3_1_1_fcm", [](auto) { return Nan(EN2_P11_3_1_1_fcm(-30)); }},
        {"EN2_P11_3_1_1_fctm", [](auto) { return Nan(EN2_P11_3_1_1_fctm(kNaN)); }},
        {"EN2_P11_3_1_1_fctk05", [](auto) { return Nan(EN2_P11_3_1_1_fctk05(0)); }},
        {"EN2_P11_3_1_1_fctk95", [](auto) { return Nan(EN2_P11_3_1_1_fctk95(kInf)); }},
        {"EN2_P11_3_1_1_Ecm", [](auto) { return Nan(EN2_P11_3_1_1_Ecm(-1)); }},
        {"EN2_P11_3_1_1_eps_c23",
         [](auto) { return Nan(EN2_P11_3_1_1_eps_c23(30, static_cast<EN2_SPAN_REK_BETON>(7))); }},
        {"EN2_P11_3_1_1_eps_cu23",
         [](auto) { return Nan(EN2_P11_3_1_1_eps_cu23(kNaN, SPAN_REK_BETON_PARABOOL)); }},
        {"EN2_P11_3_1_1_n", [](auto) { return Nan(EN2_P11_3_1_1_n(0)); }},
        {"EN2_P11_3_1_1_eps_cu23_mat", [](auto) { return Nan(EN2_P11_3_1_1_eps_cu23_mat(nullptr)); }},
        {"Bepaal_fck", [](auto) { return Nan(Bepaal_fck(nullptr)); }},
        {"EN2_P11_3_1_1_Poisson",
         [](auto n) { return Nan(EN2_P11_3_1_1_Poisson(n, static_cast<NEE_JA>(5))); }},
        {"EN2_P11_3_1_2_Rho_Sterkte",
         [](auto) { return Nan(EN2_P11_3_1_2_Rho_Sterkte(static_cast<KRMAT_TYPE>(99))); }},
        {"EN2_P11_3_1_2_h9_Bepaal_s", [](auto) { return Nan(EN2_P11_3_1_2_h9_Bepaal_s(CEMENT_ONBEKEND)); }},
        {"EN2_P11_3_1_4_h6_epscs",
         [](auto) { return Nan(EN2_P11_3_1_4_h6_epscs(30, 200, 150, 7, CEMENT_N, 100, nullptr)); }},
        {"EN2_P11_Bijlage_B1_tbv_3_1_4_h4",
         [](auto) { return Nan(EN2_P11_Bijlage_B1_tbv_3_1_4_h4(30, -200, 50, 7, CEMENT_N, 100, nullptr)); }},
        {"EN2_P11_3_1_8_Bep_fctm_fl", [](auto)
         { return Nans([](double* a, double* b, double*) { EN2_P11_3_1_8_Bep_fctm_fl(0, 2.9, a, b); }); }},
        {"EN2_P11_NA_3_1_6", [&](auto)
         { return Fails([&](double* a, double* b) { return int(EN2_P11_NA_3_1_6(&noNorm, a, b)); }); }},
        {"KRBET_Bepaling_Alpha_cc_en_ct",
         [](auto n)
         {
             return Nans([&](double* a, double* b, double*)
                         { KRBET_Bepaling_Alpha_cc_en_ct(n, static_cast<toeslag_beton>(3), JA, a, b); });
         }},
        {"EN2_P11_3_2_7_Bepaal_eps_sud", [](auto) { return Nan(EN2_P11_3_2_7_Bepaal_eps_sud(-0.05)); }},
        {"EN2_P11_3_3_6_Bepaal_eps_sud", [](auto) { return Nan(EN2_P11_3_3_6_Bepaal_eps_sud(kNaN)); }},
        {"EN2_P11_3_3_2", [](auto) { return Nan(EN2_P11_3_3_2(1000, RELAXATIE_KLASSE_2, -750, 500)); }},
        {"KRBET_Bepaal_Relaxatie_Verlies",
         [](auto) {
             return Nan(KRBET_Bepaal_Relaxatie_Verlies(1000, static_cast<EN2_RELAXATIE_KLASSE>(4), 750, 500));
         }},
        {"EN2_P11_Bijlage_C_Table_C1_GetStaalKlasse",
         [](auto) { return EN2_P11_Bijlage_C_Table_C1_GetStaalKlasse(kNaN) == STAALKLASSE_ONBEKEND; }},
        {"EN2_P11_Bijlage_C_Table_C1",
         [](auto n)
         {
             return Fails(
                 [&](double* a, double* b)
                 { return int(EN2_P11_Bijlage_C_Table_C1(n, STAALKLASSE_B, kNaN, a, b, b, b, nullptr, 0)); });
         }},
    };
    ExpectRefused(table);
}

// Section 4: covers and exposure.
TEST(Refusal, Covers)
{
    const Refusal table[] = {
        {"EN2_P11_4_4_1_2_table_4_3_N",
         [](auto n) { return EN2_P11_4_4_1_2_table_4_3_N(n, 4, MIL_XC3, 50, kNaN, FALSE, FALSE) == 0; }},
        {"EN2_P11_4_4_1_2_table_4_4_N", [](auto n)
         { return Nan(EN2_P11_4_4_1_2_table_4_4_N(n, static_cast<EN2_struct_classes>(0), MIL_XC3)); }},
        {"EN2_P11_4_4_1_2_table_4_5_N",
         [](auto n) { return Nan(EN2_P11_4_4_1_2_table_4_5_N(n, EN2_S4, MIL_GEEN)); }},
        {"EN2_P11_4_4_1_2_table_4_2", [](auto) { return Nan(EN2_P11_4_4_1_2_table_4_2(-16, 16)); }},
        {"EN2_P11_4_4_1_2_h2_cmin", [](auto) { return Nan(EN2_P11_4_4_1_2_h2_cmin(16, kNaN, 0, 0, 0)); }},
        {"EN2_P11_NA_4_4_1_3_delta_c_dev_kwal",
         [&](auto) { return Nan(EN2_P11_NA_4_4_1_3_delta_c_dev_kwal(&noNorm, NEE)); }},
        {"EN2_P11_4_4_1_1_h2_cnom", [](auto) { return Nan(EN2_P11_4_4_1_1_h2_cnom(-25, 10)); }},
        {"EN2_P11_4_2_h3_milieu_oud2nieuw",
         [](auto n) { return EN2_P11_4_2_h3_milieu_oud2nieuw(n, 55) == MIL_GEEN; }},
        {"EN_206_1_Tabel_F1_Bepaal_WCF_Cement",
         [](auto n)
         {
             return Fails(
                 [&](double* a, double* b)
                 {
                     char t[20];
                     return int(EN_206_1_Tabel_F1_Bepaal_WCF_Cement(n, MIL_GEEN, a, b, t, 20));
                 });
         }},
    };
    ExpectRefused(table);
}

// Section 6: bending, shear, torsion, struts and ties.
TEST(Refusal, Shear)
{
    const Refusal table[] = {
        {"EN2_P11_6_1_h2_Max_Spanning", [&](auto) { return Nan(EN2_P11_6_1_h2_Max_Spanning(&noNorm)); }},
        {"EN2_P11_6_2",
         [](auto n) { return Nans([&](double* a, double*, double*) { EN2_P11_6_2(n, 1e5, 300, 0, a); }); }},
        {"EN2_P11_6_2_b", [](auto n)
         { return Nans([&](double* a, double*, double*) { EN2_P11_6_2_b(n, kNaN, 300, 450, a); }); }},
        {"EN2_P11_6_2_2_theta", [](auto n) { return Nan(EN2_P11_6_2_2_theta(n, -4, 30)); }},
        {"NA2_P11_6_4_3_frm_6_6N", [](auto n) { return Nan(NA2_P11_6_4_3_frm_6_6N(n, 300)); }},
        {"NA2_P11_6_2_2_h1_frm_6_3N_vmin",
         [](auto n) { return Nan(NA2_P11_6_2_2_h1_frm_6_3N_vmin(n, 30, 0)); }},
        {"NA2_P11_6_2_2_h1_CRd_c", [](auto n) { return Nan(NA2_P11_6_2_2_h1_CRd_c(n, 0)); }},
        {"EN2_P11_6_2_2_h1_k", [](auto) { return Nan(EN2_P11_6_2_2_h1_k(0)); }},
        {"NA2_P11_6_2_2_h1_k1", [&](auto) { return Nan(NA2_P11_6_2_2_h1_k1(&noNorm)); }},
        {"EN2_P11_6_2_2_h1_rho_l",
         [](auto) { return Nan(EN2_P11_6_2_2_h1_rho_l(-804, 300, 450, FALSE, 0, 0)); }},
        {"EN2_P11_6_2_2_h1_sigma_cp", [](auto) { return Nan(EN2_P11_6_2_2_h1_sigma_cp(0, 1e5, 30, 1.5)); }},
        {"EN2_P11_NA_6_2_3_sigma_cp", [](auto) { return Nan(EN2_P11_NA_6_2_3_sigma_cp(1e5, 0)); }},
        {"EN2_P11_6_2_Bep_tau_s", [](auto) { return Nan(EN2_P11_6_2_Bep_tau_s(kInf)); }},
        {"EN2_P11_NA_6_2_3_frm_6_13_VRd_s",
         [](auto) { return Nan(EN2_P11_NA_6_2_3_frm_6_13_VRd_s(100, 200, 405, 435, kNaN, 90)); }},
        {"EN2_P11_NA_6_2_3_frm_6_14_FRd_max",
         [](auto) { return Nan(EN2_P11_NA_6_2_3_frm_6_14_FRd_max(1, 300, 405, 0.5, 20, 21.8, 0)); }},
        {"EN2_P11_NA_6_2_3_frm_6_15_Asw_max",
         [](auto) { return Nan(EN2_P11_NA_6_2_3_frm_6_15_Asw_max(1, 0.5, 20, 90, 300, 200, 0)); }},
        {"EN2_P11_6_2_2_h1_frm_6_2_a",
         [](auto) { return Nan(EN2_P11_6_2_2_h1_frm_6_2_a(0.12, 1, 2, 0.01, 0, 0.15, 0, 300, 450)); }},
        {"EN2_P11_6_2_2_h1_frm_6_2_b",
         [](auto) { return Nan(EN2_P11_6_2_2_h1_frm_6_2_b(0.4, 0.15, kNaN, 300, 450)); }},
        {"EN2_P11_NA_6_2_3_frm_6_11_alpha_cw",
         [](auto) { return Nan(EN2_P11_NA_6_2_3_frm_6_11_alpha_cw(1e5, 5, 0)); }},
        {"EN2_P11_6_2_5_Bepaal_c_en_mu",
         [](auto)
         {
             return Fails([](double* a, double* b)
                          { return int(EN2_P11_6_2_5_Bepaal_c_en_mu(AANSLUITVLAK_ONBEKEND, a, b)); });
         }},
        {"EN2_P11_6_3_2_h1_u", [](auto n)
         { return Nans([&](double* a, double*, double*) { EN2_P11_6_3_2_h1_u(n, -200, 500, a); }); }},
        {"EN2_P11_6_7_h2_b2d2",
         [](auto) {
             return Nans([](double* a, double* b, double*)
                         { EN2_P11_6_7_h2_b2d2(0, 400, 30, 40, 50, a, b); });
         }},
        {"EN2_P11_6_7_h2_kb", [](auto) { return Nan(EN2_P11_6_7_h2_kb(300, 400, -30, 40, 50)); }},
        {"EN2_P11_6_8_2_h2", [](auto) { return Nan(EN2_P11_6_8_2_h2(12.5, -100)); }},
        {"EN2_P11_6_8_2_t6_2", [](auto) { return Nan(EN2_P11_6_8_2_t6_2(STAAF_ONBEKEND, FALSE, 30)); }},
    };
    ExpectRefused(table);
}

// Punching (6.4) and its reinforcement (9.4.3).
TEST(Refusal, Punching)
{
    const Refusal table[] = {
        {"EN2_P11_11_6_4_1_h1_frm_11_6_47_vlRd_c",
         [](auto)
         {
             return Nans(
                 [](double* a, double* b, double* c)
                 { EN2_P11_11_6_4_1_h1_frm_11_6_47_vlRd_c(0.15, 2, 0.02, 0, 0.8, 0.08, 0, 0.3, a, b, c); });
         }},
        {"EN2_P11_11_6_4_1_h2_frm_11_6_50_vlRd_c",
         [](auto)
         {
             return Nans(
                 [](double* a, double* b, double* c)
                 { EN2_P11_11_6_4_1_h2_frm_11_6_50_vlRd_c(0.15, 2, 0.02, 30, 0.8, 200, 0, 0.3, a, b, c); });
         }},
        {"EN2_P11_6_4_2_h1_eerste_u1", [](auto) { return Nan(EN2_P11_6_4_2_h1_eerste_u1(-200)); }},
        {"EN2_P11_6_4_2_h1_eerste_u1_incl",
         [](auto) { return Nan(EN2_P11_6_4_2_h1_eerste_u1_incl(200, kNaN)); }},
        {"NA2_P11_6_4_3_h6_BetaBovenGrens_fig_6_21N",
         [](auto n)
         {
             return Fails(
                 [&](double* a, double* b)
                 {
                     *b = 0;
                     return int(NA2_P11_6_4_3_h6_BetaBovenGrens_fig_6_21N(n, PONS_PLAATS_ONGELDIG, a));
                 });
         }},
        {"EN2_P11_6_4_3_h4_u1ster", [](auto)
         { return Nan(EN2_P11_6_4_3_h4_u1ster(PONS_PLAATS_MIDDEN, PONS_VORM_RECHTHOEKIG, 400, 300, 200)); }},
        {"EN2_P11_6_4_5_fywd_ef", [](auto) { return Nan(EN2_P11_6_4_5_fywd_ef(200, -435)); }},
        {"EN2_P11_6_4_5_Asw_sr", [](auto) { return Nan(EN2_P11_6_4_5_Asw_sr(0.5, 200, 150, 300, 0, 90)); }},
        {"EN2_P11_6_4_4_h1_k", [](auto) { return Nan(EN2_P11_6_4_4_h1_k(0)); }},
        {"EN2_P11_6_4_5_v_Rd_s", [](auto) { return Nan(EN2_P11_6_4_5_v_Rd_s(kNaN, 0.5)); }},
        {"EN2_P11_6_4_5_u_out_ef", [](auto) { return Nan(EN2_P11_6_4_5_u_out_ef(1.15, 3e5, 0, 200)); }},
        {"EN2_P11_6_4_3_v_Ed", [](auto) { return Nan(EN2_P11_6_4_3_v_Ed(1.15, 3e5, 0, 200)); }},
        {"EN2_P11_6_4_3_h3_frm_6_39_beta",
         [](auto) { return Nan(EN2_P11_6_4_3_h3_frm_6_39_beta(0.6, 20, 0, 30, 6)); }},
        {"EN2_P11_6_4_3_h3_frm_6_41_W1",
         [](auto) { return Nan(EN2_P11_6_4_3_h3_frm_6_41_W1(300, -200, 150)); }},
        {"EN2_P11_6_4_3_h3_frm_6_42_beta",
         [](auto) { return Nan(EN2_P11_6_4_3_h3_frm_6_42_beta(200, 0, 150)); }},
        {"EN2_P11_6_4_3_h3_frm_6_43_beta",
         [](auto) { return Nan(EN2_P11_6_4_3_h3_frm_6_43_beta(10, 0, 15, 200)); }},
        {"EN2_P11_6_4_3_h3_frm_6_44_beta",
         [](auto) { return Nan(EN2_P11_6_4_3_h3_frm_6_44_beta(10, 0, 2, 25, 15)); }},
        {"EN2_P11_6_4_3_h3_frm_6_45_W1",
         [](auto) { return Nan(EN2_P11_6_4_3_h3_frm_6_45_W1(kNaN, 200, 150)); }},
        {"EN2_P11_6_4_3_h3_frm_6_46_beta", [](auto) { return Nan(EN2_P11_6_4_3_h3_frm_6_46_beta(10, 0)); }},
        {"EN2_P11_6_4_3_h3_T_6_1", [](auto) { return Nan(EN2_P11_6_4_3_h3_T_6_1(-1)); }},
        {"EN2_P11_6_4_5_v_Rd_cs_frm_6_52_ongereduceerd", [](auto)
         { return Nan(EN2_P11_6_4_5_v_Rd_cs_frm_6_52_ongereduceerd(0.5, 0, 150, 250, 435, 1100, 90)); }},
        {"EN2_P11_6_4_5_v_Rd_cs_frm_6_52",
         [](auto) { return Nan(EN2_P11_6_4_5_v_Rd_cs_frm_6_52(0.5, 200, 0, 250, 435, 1100, 90, 1.5)); }},
        {"EN2_P11_6_4_5_v_Rd_cs_frm_6_52_max",
         [](auto) { return Nan(EN2_P11_6_4_5_v_Rd_cs_frm_6_52_max(0, 0.5)); }},
        {"EN2_P11_6_4_5_v_Rd_s_frm_6_52_max",
         [](auto n)
         {
             return Nans(
                 [&](double* a, double* b, double* c)
                 { EN2_P11_6_4_5_v_Rd_s_frm_6_52_max(n, 0.5, 200, 150, 250, 435, 0, 90, a, b, c, c); });
         }},
        {"NA2_P11_6_4_5_h1_k_max", [&](auto) { return Nan(NA2_P11_6_4_5_h1_k_max(&noNorm)); }},
        {"NA2_P11_6_4_5_h4_k", [&](auto) { return Nan(NA2_P11_6_4_5_h4_k(&noNorm)); }},
        {"NA2_P11_6_4_5_h3_vRd_max", [](auto n) { return Nan(NA2_P11_6_4_5_h3_vRd_max(n, -0.5, 20)); }},
        {"NA2_P11_6_4_4_h1_k1", [](auto n) { return Nan(NA2_P11_6_4_4_h1_k1(n, static_cast<EN2_LOAD>(9))); }},
        {"EN2_P11_6_4_2_BepRondeKolom_c1_c2", [](auto)
         { return Nans([](double* a, double* b, double*) { EN2_P11_6_4_2_BepRondeKolom_c1_c2(0, a, b); }); }},
        {"EN2_P11_6_4_2_h8_frm_6_33", [](auto) { return Nan(EN2_P11_6_4_2_h8_frm_6_33(350, 0, 300)); }},
        {"EN2_P11_6_4_2_h8_frm_6_34", [](auto) { return Nan(EN2_P11_6_4_2_h8_frm_6_34(200, -300, 250)); }},
        {"EN2_P11_6_4_2_h8_frm_6_35", [](auto) { return Nan(EN2_P11_6_4_2_h8_frm_6_35(200, kNaN)); }},
        {"EN2_P11_6_4_2_h8_Bep_l1", [](auto) { return Nan(EN2_P11_6_4_2_h8_Bep_l1(-400, 300)); }},
        {"EN2_P11_6_4_2_h8_Bep_l2", [](auto) { return Nan(EN2_P11_6_4_2_h8_Bep_l2(450, kInf)); }},
        {"EN2_P11_6_4_2_h9_IsControleKopEnPlaatNodig",
         [](auto) { return EN2_P11_6_4_2_h9_IsControleKopEnPlaatNodig(kNaN, 100) == FALSE; }},
        {"EN2_P11_6_4_2_h11_frm_6_36", [](auto) { return Nan(EN2_P11_6_4_2_h11_frm_6_36(350, -100, 300)); }},
        {"EN2_P11_6_4_2_h11_frm_6_37", [](auto) { return Nan(EN2_P11_6_4_2_h11_frm_6_37(-450, 100, 300)); }},
        {"EN2_P11_6_4_4_h1_frm_6_47_vRd_c",
         [](auto)
         {
             return Nans([](double* a, double* b, double* c)
                         { EN2_P11_6_4_4_h1_frm_6_47_vRd_c(0.12, 2, -0.02, 35, 0.1, 2, 0.5, a, b, c); });
         }},
        {"EN2_P11_6_4_4_h2_frm_6_50_vRd_c",
         [](auto)
         {
             return Nans([](double* a, double* b, double* c)
                         { EN2_P11_6_4_4_h2_frm_6_50_vRd_c(0.12, 2, 0.02, 35, 250, 0, 0.5, a, b, c); });
         }},
        {"EN2_P11_6_4_4_v_Rd_c",
         [](auto)
         {
             return Nan(EN2_P11_6_4_4_v_Rd_c(NEE, static_cast<PonsPlaatsOnderOfOpVloer>(0), 0.12, 2, 0.02, 35,
                                             0.1, 0, 0.5, 250, 150, 1, 0));
         }},
        {"EN2_P11_6_4_5_h3_u0", [](auto)
         { return Nan(EN2_P11_6_4_5_h3_u0(PONS_PLAATS_ONGELDIG, PONS_VORM_RECHTHOEKIG, 400, 300, 250)); }},
        {"EN2_P11_6_4_2_VormRechthoek_Omtrek",
         [](auto) { return Nan(EN2_P11_6_4_2_VormRechthoek_Omtrek(400, 300, 4, -100, 0, 0, 0, 0)); }},
        {"EN2_P11_6_4_2_VormRond_Omtrek",
         [](auto) { return Nan(EN2_P11_6_4_2_VormRond_Omtrek(kNaN, 4, 100, 0, 0, 0, 0)); }},
        {"EN2_P11_6_4_2_r_out",
         [](auto)
         {
             return Nan(EN2_P11_6_4_2_r_out(UITV_KOLOMKOP_GEEN, PONS_PLAATS_ONGELDIG, PONS_VORM_RECHTHOEKIG,
                                            400, 300, 50, 200, 100, 1700));
         }},
        {"EN2_P11_6_4_2_OmtrekEnOppervlakPonsControleDoorsnede",
         [](auto)
         {
             return Nans(
                 [](double* a, double* b, double*)
                 {
                     EN2_P11_6_4_2_OmtrekEnOppervlakPonsControleDoorsnede(
                         UITV_KOLOMKOP_GEEN, PONS_PLAATS_MIDDEN, PONS_VORM_RECHTHOEKIG, 0,
                         PONS_VORM_RECHTHOEKIG, -400, 300, 350, 250, 350, 150, a, b);
                 });
         }},
        {"EN2_P11_6_4_Bepaal_AfstandRandTotPeriferieBijLengteRechthoekig",
         [](auto)
         {
             return Nan(EN2_P11_6_4_Bepaal_AfstandRandTotPeriferieBijLengteRechthoekig(PONS_PLAATS_MIDDEN,
                                                                                       400, 300, 0, 0, kNaN));
         }},
        {"EN2_P11_6_4_Bepaal_AfstandRandTotPeriferieBijLengteRond",
         [](auto)
         {
             return Nan(EN2_P11_6_4_Bepaal_AfstandRandTotPeriferieBijLengteRond(PONS_PLAATS_ONGELDIG, 500, 0,
                                                                                0, 5000));
         }},
        {"EN2_P11_9_4_3_St_Max", [](auto n) { return Nan(EN2_P11_9_4_3_St_Max(n, 400, 401, 0)); }},
        {"EN2_P11_9_4_3_Sr_Max", [](auto n) { return Nan(EN2_P11_9_4_3_Sr_Max(n, -400)); }},
        {"EN2_P11_9_4_3_Afstand_kd", [](auto n) { return Nan(EN2_P11_9_4_3_Afstand_kd(n, kNaN, 400)); }},
        {"EN2_P11_9_4_3_Asw_min", [](auto n) { return Nan(EN2_P11_9_4_3_Asw_min(n, 30, 0, 800, 700, 30)); }},
    };
    ExpectRefused(table);
}

// Section 7: stresses, cracks and deflections.
TEST(Refusal, CracksAndDeflections)
{
    const Refusal table[] = {
        {"KRBET_Bepaal_Wmax",
         [](auto n) { return Nan(KRBET_Bepaal_Wmax(n, MIL_XC3, -35, nullptr, nullptr)); }},
        {"EN2_P11_7_3_2_ksi1", [](auto) { return Nan(EN2_P11_7_3_2_ksi1(-0.5, 8, 11.7)); }},
        {"EN2_P11_7_3_2_Bepaal_k", [](auto) { return Nan(EN2_P11_7_3_2_Bepaal_k(kNaN, NEE, 0)); }},
        {"EN2_P11_7_3_2_Bepaal_k1", [](auto) { return Nan(EN2_P11_7_3_2_Bepaal_k1(1e6, 0, 350)); }},
        {"EN2_P11_7_3_2_h_cef", [](auto) { return Nan(EN2_P11_7_3_2_h_cef(400, 450, 100, FALSE, 0)); }},
        {"EN2_P11_7_3_3_table_7_2_N",
         [](auto n) { return Nan(EN2_P11_7_3_3_table_7_2_N(n, kNaN, 0.3, nullptr)); }},
        {"EN2_P11_7_3_3b_table_7_2_N", [](auto n) { return Nan(EN2_P11_7_3_3b_table_7_2_N(n, -16, 0.3)); }},
        {"EN2_P11_7_3_3_table_7_3_N", [](auto n) { return Nan(EN2_P11_7_3_3_table_7_3_N(n, 240, kNaN)); }},
        {"EN2_P11_7_3_3b_table_7_3_N", [](auto n) { return Nan(EN2_P11_7_3_3b_table_7_3_N(n, 0, 0.3)); }},
        {"EN2_P11_7_3_4_alpha_e", [](auto n) { return Nan(EN2_P11_7_3_4_alpha_e(n, 2e5, 0)); }},
        {"EN2_P11_7_3_4_eps_sm_Min_eps_cm",
         [](auto)
         {
             return Nans([](double* a, double* b, double* c)
                         { *c = EN2_P11_7_3_4_eps_sm_Min_eps_cm(240, 0.4, 2.9, 0, 6, 2e5, a, b); });
         }},
        {"EN2_P11_7_3_4_h1", [](auto) { return Nan(EN2_P11_7_3_4_h1(-270, 9e-4)); }},
        {"EN2_P11_7_3_4_k3", [&](auto) { return Nan(EN2_P11_7_3_4_k3(&noNorm)); }},
        {"EN2_P11_7_3_4_k4", [&](auto) { return Nan(EN2_P11_7_3_4_k4(&noNorm)); }},
        {"EN2_P11_7_3_4_kt", [](auto) { return Nan(EN2_P11_7_3_4_kt(MNK_ONBEKEND)); }},
        {"EN2_P11_7_3_4_kt_Belastingsduur",
         [](auto) { return Nan(EN2_P11_7_3_4_kt_Belastingsduur(BELASTINGSDUUR_ONBEKEND)); }},
        {"EN2_P11_7_3_4_h3_srmax",
         [](auto) { return Nan(EN2_P11_7_3_4_h3_srmax(42, 16, 0, 0.8, 0.5, 3.4, 0.425)); }},
        {"EN2_P11_7_3_3_h2_frm_7_6N",
         [](auto) { return Nan(EN2_P11_7_3_3_h2_frm_7_6N(16, 2.9, 0.4, 200, 500, 500)); }},
        {"EN2_P11_7_3_3_h2_frm_7_7N",
         [](auto) { return Nan(EN2_P11_7_3_3_h2_frm_7_7N(16, 0, 500, 500, 450)); }},
        {"EN2_P11_7_3_4_h2_frm_7_10", [](auto) { return Nan(EN2_P11_7_3_4_h2_frm_7_10(804, 0, 0, 0)); }},
        {"EN2_P11_7_3_4_h3_k1", [](auto) { return Nan(EN2_P11_7_3_4_h3_k1(STAAF_ONBEKEND)); }},
        {"EN2_P11_7_3_4_h3_frm_7_12", [](auto) { return Nan(EN2_P11_7_3_4_h3_frm_7_12(1712, 0)); }},
        {"EN2_P11_7_3_4_h3_frm_7_13", [](auto) { return Nan(EN2_P11_7_3_4_h3_frm_7_13(-1e-3, -2e-3)); }},
        {"EN2_P11_7_3_4_h3_frm_7_14", [](auto) { return Nan(EN2_P11_7_3_4_h3_frm_7_14(500, 600)); }},
        {"EN2_P11_7_3_4_h3_frm_7_14_grens", [](auto) { return Nan(EN2_P11_7_3_4_h3_frm_7_14_grens(35, 0)); }},
        {"EN2_P11_7_4_3_h3_formule_7_18", [](auto)
         { return Nans([](double* a, double*, double*) { EN2_P11_7_4_3_h3_formule_7_18(1.5, 1, 2, a); }); }},
        {"EN2_P11_7_4_3_h3_formule_7_19", [](auto)
         { return Nans([](double* a, double*, double*) { EN2_P11_7_4_3_h3_formule_7_19(1, kNaN, 1, a); }); }},
        {"EN2_P11_7_4_3_h3_formule_7_19_beta",
         [](auto) { return Nan(EN2_P11_7_4_3_h3_formule_7_19_beta(MNK_UGT)); }},
    };
    ExpectRefused(table);
}

// Sections 8 and 9: anchorage and detailing; bar areas.
TEST(Refusal, DetailingAndBars)
{
    const Refusal table[] = {
        {"EN2_P11_8_3_table_8_1N", [](auto n) { return std::isnan(EN2_P11_8_3_table_8_1N(n, -12.0f)); }},
        {"EN2_P11_8_4_1_fig_8_1", [](auto n) { return Nan(EN2_P11_8_4_1_fig_8_1(n, 0)); }},
        {"EN2_P11_8_4_2_Fig8_2", [](auto n) { return EN2_P11_8_4_2_Fig8_2(n, kNaN, 50, 90) == -1; }},
        {"EN2_P11_8_4_1_lb",
         [](auto) { return Nan(EN2_P11_8_4_1_lb(VERANKERING_RECHT, JA, -500, 400, 50, 0)); }},
        {"EN2_P11_8_10_2_2_alpha2", [](auto) { return Nan(EN2_P11_8_10_2_2_alpha2(STAAF_ONBEKEND)); }},
        {"EN2_P11_8_10_2_2_eta_p1",
         [](auto) { return Nan(EN2_P11_8_10_2_2_eta_p1(static_cast<type_wapeningstaven>(9))); }},
        {"EN2_P11_8_10_2_3_eta_p2", [](auto) { return Nan(EN2_P11_8_10_2_3_eta_p2(STAAF_ONBEKEND)); }},
        {"EN2_P11_NA_8_2_h2",
         [](auto) { return Nans([](double* a, double*, double*) { EN2_P11_NA_8_2_h2(0, 16, a); }); }},
        {"KRBET_bepaal_min_tussenruimte",
         [](auto)
         {
             return Fails(
                 [](double* a, double* b)
                 {
                     *b = 0;
                     return KRBET_bepaal_min_tussenruimte(0, kNaN, 16, a);
                 });
         }},
        {"KRBET_max_hoh",
         [](auto n)
         {
             return Fails(
                 [&](double* a, double* b)
                 {
                     *b = 0;
                     return KRBET_max_hoh(n, -1, 300, 400, 12, 0, a);
                 });
         }},
        {"EN2_P11_9_Max_hoh", [](auto n) { return Nan(EN2_P11_9_Max_hoh(n, EN2_PLAAT, 300, 0, 12, NEE)); }},
        {"EN2_P11_8_9_1_h2_frm_8_14", [](auto) { return Nan(EN2_P11_8_9_1_h2_frm_8_14(10, 0, NEE)); }},
        {"EN2_P11_8_9_1_h2_frm_8_14_verschillende_diameters",
         [](auto)
         {
             const double d[] = {16, -20};
             return Nan(EN2_P11_8_9_1_h2_frm_8_14_verschillende_diameters(d, 2, NEE));
         }},
        {"KRBET_BepaalFictieveKenmiddellijnBijBundels",
         [](auto n) { return Nan(KRBET_BepaalFictieveKenmiddellijnBijBundels(n, kNaN, 2, NEE)); }},
        {"EN2_P11_NA_9_2_1_h1",
         [](auto n)
         {
             return Nans([&](double* a, double*, double*)
                         { EN2_P11_NA_9_2_1_h1(n, 300, NEE, -16, nullptr, a, nullptr); });
         }},
        {"EN2_P11_NA_9_Minimale_Afmetingen",
         [](auto n)
         {
             return Fails(
                 [&](double* a, double* b) {
                     return int(EN2_P11_NA_9_Minimale_Afmetingen(n, 200, 300, 0, ELEMENT_BALK, NEE, kNaN, a,
                                                                 b, nullptr));
                 });
         }},
        {"EN2_P11_NA_9_4_h1", [](auto n)
         { return Nans([&](double* a, double*, double*) { EN2_P11_NA_9_4_h1(n, kNaN, 16, a, nullptr); }); }},
        {"EN2_P11_9_3_2_h1", [](auto n)
         { return Nans([&](double* a, double*, double*) { EN2_P11_9_3_2_h1(n, true, -1, a, nullptr); }); }},
        {"EN2_P11_9_2_1_3",
         [](auto n)
         {
             return Fails(
                 [&](double* a, double* b)
                 {
                     *b = 0;
                     return int(
                         EN2_P11_9_2_1_3(n, EN2_BALK, 300, 50, 0, POS_RECHTS, kNaN, 0, 0, 90, 45, a, FALSE));
                 });
         }},
        {"EN2_P11_NA_9_2_1_1_h3", [](auto n)
         { return Nans([&](double* a, double* b, double*) { EN2_P11_NA_9_2_1_1_h3(n, -1e5, a, b); }); }},
        {"EN2_P11_NA_9_2_1_1_h5", [&](auto) { return Nan(EN2_P11_NA_9_2_1_1_h5(&noNorm)); }},
        {"EN2_P11_9_2_1_1_h1_frm_9_1N",
         [](auto) { return Nan(EN2_P11_9_2_1_1_h1_frm_9_1N(2.9, 0, 300, 450)); }},
        {"EN2_P11_7_2_h5_k3", [&](auto) { return Nan(EN2_P11_7_2_h5_k3(&noNorm)); }},
        {"EN2_P11_NA_9_2_1_2_h1", [&](auto) { return Nan(EN2_P11_NA_9_2_1_2_h1(&noNorm)); }},
        {"EN2_P11_9_3_1_1_h3", [](auto n) { return Nan(EN2_P11_9_3_1_1_h3(n, 0)); }},
        {"EN2_P11_NA_9_3_1_1_h3", [](auto n) { return Nan(EN2_P11_NA_9_3_1_1_h3(n, kNaN)); }},
        {"EN2_P11_NA_9_3_1_1_h5", [&](auto) { return Nan(EN2_P11_NA_9_3_1_1_h5(&noNorm)); }},
        {"EN2_P11_NA_9_3_1_1_h6", [&](auto) { return Nan(EN2_P11_NA_9_3_1_1_h6(&noNorm)); }},
        {"EN2_P11_9_3_2_h5", [](auto n) { return Nan(EN2_P11_9_3_2_h5(n, -200)); }},
        {"EN2_P11_NA_9_5_1_h2", [&](auto) { return Nan(EN2_P11_NA_9_5_1_h2(&noNorm)); }},
        {"EN2_P11_NA_9_5_2_h1", [&](auto) { return Nan(EN2_P11_NA_9_5_2_h1(&noNorm)); }},
        {"EN2_P11_NA_9_5_2_h2",
         [](auto n)
         {
             return Fails(
                 [&](double* a, double* b)
                 {
                     *b = 0;
                     return int(EN2_P11_NA_9_5_2_h2(n, 4e5, 0, 1e5, a));
                 });
         }},
        {"EN2_P11_NA_9_5_2_h3", [](auto n)
         { return Nans([&](double* a, double* b, double*) { EN2_P11_NA_9_5_2_h3(n, kNaN, a, b); }); }},
        {"EN2_P11_9_5_3_h2", [](auto n) { return Nan(EN2_P11_9_5_3_h2(n, -32, NEE)); }},
        {"EN2_P11_NA_9_5_3_h3", [](auto n) { return Nan(EN2_P11_NA_9_5_3_h3(n, 16, 0, NEE)); }},
        {"EN2_P11_NA_9_6_1_h3", [&](auto) { return Nan(EN2_P11_NA_9_6_1_h3(&noNorm)); }},
        {"EN2_P11_NA_9_6_1_h2d", [&](auto) { return Nan(EN2_P11_NA_9_6_1_h2d(&noNorm)); }},
        {"EN2_P11_NA_9_6_1_h2f", [](auto n) { return Nan(EN2_P11_NA_9_6_1_h2f(n, -10)); }},
        {"EN2_P11_NA_9_6_2_h1_Note1", [](auto n)
         { return Nans([&](double* a, double*, double*) { EN2_P11_NA_9_6_2_h1_Note1(n, kNaN, a); }); }},
        {"EN2_P11_NA_9_6_2_h1_Note2", [](auto n)
         { return Nans([&](double* a, double* b, double*) { EN2_P11_NA_9_6_2_h1_Note2(n, -1, a, b); }); }},
        {"EN2_P11_9_6_2_h3", [](auto n) { return Nan(EN2_P11_9_6_2_h3(n, 0)); }},
        {"EN2_P11_NA_9_6_3_h2", [](auto n)
         { return Nans([&](double* a, double*, double*) { EN2_P11_NA_9_6_3_h2(n, 1e5, -500, a); }); }},
        {"EN2_P11_9_8_5_h3",
         [](auto) {
             return Nans([](double* a, double* b, double*) { EN2_P11_9_8_5_h3(500, 0, 16, a, b, nullptr); });
         }},
        {"KRBET_GetDefaultTheta", [](auto) { return Nan(KRBET_GetDefaultTheta(0)); }},
        // shear reinforcement of 9.2.2
        {"EN2_P11_9_2_2_h5_frm_9_4",
         [](auto n) { return Nan(EN2_P11_9_2_2_h5_frm_9_4(n, 1000, 0, 250, 45)); }},
        {"EN2_P11_9_2_2_h5_frm_9_4_reverse",
         [](auto n) { return Nan(EN2_P11_9_2_2_h5_frm_9_4_reverse(n, 0.028, 200, 250, 0)); }},
        {"EN2_P11_NA_9_2_2_h5_frm_9_5N", [](auto n) { return Nan(EN2_P11_NA_9_2_2_h5_frm_9_5N(n, 30, 0)); }},
        {"EN2_P11_NA_9_2_2_h5",
         [](auto n)
         {
             return Fails([&](double* a, double* b)
                          { return EN2_P11_NA_9_2_2_h5(n, 30, kNaN, 0, 300, 1000, 90, a, b, b, b); });
         }},
        {"EN2_P11_NA_9_2_2_h6", [](auto n) { return Nan(EN2_P11_NA_9_2_2_h6(n, 0, TRUE, 90)); }},
        {"EN2_P11_NA_9_2_2_h7", [](auto n) { return Nan(EN2_P11_NA_9_2_2_h7(n, 1000, 180)); }},
        {"EN2_P11_NA_9_2_2_h8", [](auto n) { return Nan(EN2_P11_NA_9_2_2_h8(n, 400, kNaN, 9999)); }},
        {"EN2_P11_NA_9_2_2_h9", [&](auto) { return Nan(EN2_P11_NA_9_2_2_h9(&noNorm)); }},
        // bars
        {"KRBET_WapOpp", [](auto) { return Nan(KRBET_WapOpp(-16)); }},
        {"KRBET_Opp", [](auto) { return Nan(KRBET_Opp(0, 300, kNaN)); }},
        {"KRBET_Trgh", [](auto) { return Nan(KRBET_Trgh(1, -300, 0)); }},
        {"KRBET_Bepaal_Staaf_Oppervlak",
         [](auto) { return Nan(KRBET_Bepaal_Staaf_Oppervlak(0, STAAF_GERIBD, 0, 0)); }},
    };
    ExpectRefused(table);
}
