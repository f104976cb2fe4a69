// EN 1992-1-1 sections 2 and 3: partial factors, concrete and steel properties, material records.
#pragma once

#include <krbet/types.h>

#include <cstddef>

// One branch of a design stress-strain diagram: sigma = a*eps^2 + b*eps + c on [epsBegin, epsEind].
// Strains are positive in tension, stresses in N/mm2. 80 bytes with the values at 36, 44, 52, 60 and 68, as
// the contour library's curve reader expects them.
#pragma pack(push, 4)
struct KRBET_PARABOOL_SEGMENT
{
    INT iReserve[9];
    double epsBegin;
    double epsEind;
    double a;
    double b;
    double c;
    INT iReserve2;
};
#pragma pack(pop)
static_assert(sizeof(KRBET_PARABOOL_SEGMENT) == 80);

// A design stress-strain diagram as quadratic branches in rising strain order: nPunten is the number of
// branch ends (branches + 1), at byte 84, and the branches' address follows at byte 88.
struct KRBET_PARABOLEN
{
    static constexpr int kMaxSegmenten = 16;
    char szNaam[80];
    INT iSoort;
    INT nPunten;
    KRBET_PARABOOL_SEGMENT* pSegmenten; // points into segmenten
    KRBET_PARABOOL_SEGMENT segmenten[kMaxSegmenten];
};

// Intermediate results of the shrinkage strain (EN 1992-1-1 3.1.4 and B.2).
struct KRBET_KRIMP
{
    double fcm, betaRH, eps_cd0, beta_ds, kh, eps_cd, eps_ca_inf, beta_as, eps_ca, eps_cs;
};

// The inputs and intermediate results of the creep coefficient (EN 1992-1-1 Annex B.1). 140 bytes with
// t0_corr at 44, fcm at 52, phi_0 at 116 and beta_c at 124, where the self-test reads them.
#pragma pack(push, 4)
struct KRBET_KRUIP
{
    double fck, h0, RH, t0;
    EC_CEMENT_KLASSE eCement;
    double t;
    double t0_corr, fcm, alpha1, alpha2, alpha3, phi_RH, beta_fcm, beta_t0, beta_H, phi_0, beta_c, phi;
};
#pragma pack(pop)
static_assert(sizeof(KRBET_KRUIP) == 140 && offsetof(KRBET_KRUIP, t0_corr) == 44 &&
              offsetof(KRBET_KRUIP, fcm) == 52 && offsetof(KRBET_KRUIP, phi_0) == 116 &&
              offsetof(KRBET_KRUIP, beta_c) == 124);

static_assert(offsetof(KRBET_PARABOLEN, nPunten) == 84 && offsetof(KRBET_PARABOLEN, pSegmenten) == 88);
static_assert(offsetof(KRBET_PARABOOL_SEGMENT, epsBegin) == 36 && offsetof(KRBET_PARABOOL_SEGMENT, c) == 68);

// A concrete or reinforcing-steel material of the concrete rules; made by KRBET_Create_Beton or
// KRBET_Create_BetonStaal, freed by KRBET_Delete_Materiaal.
struct Materiaal
{
    KRMAT_TYPE eSoort; // KRMAT_BETON or KRMAT_STAAL
    SHORT sNorm;

    // concrete, EN 1992-1-1 Table 3.1 and 3.1.6 [N/mm2, strains as fractions]
    double fck, fcm, fctm, fctk005, fctk095, Ecm;
    double eps_c2, eps_cu2, n, eps_c3, eps_cu3;
    double alpha_cc, gamma_c, fcd;
    EN2_SPAN_REK_BETON eDiagramBeton;
    double dKruipcoefficient; // creep coefficient phi of the concrete (0: short term)
    double dHoogte;           // height of the concrete part [mm]
    double Ematerialen[4];    // moduli of the material list, kept as given

    // reinforcing steel, EN 1992-1-1 3.2 and Annex C [N/mm2, strains as fractions]
    double fyk, eps_uk, k, gamma_s, fyd, Es, eps_ud;
    EN2_STAALKLASSE_BIJLAGE_C eKlasse;
    EN2_SPAN_REK_STAAL eDiagramStaal;

    KRBET_PARABOLEN sigmaEps; // design stress-strain diagram
};

// Creates a concrete of strength fck [N/mm2] with design law eTypeSpanRek; 1 on success, 0 when refused.
int KRBET_Create_Beton(const NormFnRecord* norm, double dFck, int eTypeSpanRek, int eToeslag, double dKruip,
                       int eCementKlasse, int iReserve1, int iReserve2, int eGewapend, int iReserve3,
                       double dE1, double dE2, double dE3, double dE4, double dHoogte, int eMateriaalSoort,
                       Materiaal** ppMateriaal);
// Creates a reinforcing steel of yield strength fyk [N/mm2] and eps_uk [-]; 1 on success, 0 when refused.
int KRBET_Create_BetonStaal(const NormFnRecord* norm, int iNummer, double dFyk, double dEpsUk,
                            int eTypeSpanRek, int iReserve1, int iReserve2, Materiaal** ppMateriaal,
                            int iReserve3);
// Frees a material and nulls the pointer; 1 when there was one.
int KRBET_Delete_Materiaal(const NormFnRecord* norm, Materiaal** ppMateriaal);
// fck of a concrete material [N/mm2].
double Bepaal_fck(const Materiaal* pMateriaal);
// EN 1992-1-1 Table 3.1: eps_cu2 or eps_cu3 of a concrete material by its design law [-].
double EN2_P11_3_1_1_eps_cu23_mat(const Materiaal* pMateriaal);
// The design stress-strain diagram of a material (the second argument is reserved).
const KRBET_PARABOLEN* KRBET_GetSigmaEpsDiagram_Indirect(const Materiaal* pMateriaal, int iReserve);
// The stress-strain diagram of a concrete under the laws of an M-N-kappa diagram kind, the law the concrete
// stresses of its points come from (the crack state's: MNK_BGT_QUASI_BLIJVEND): the design diagram for the
// ultimate kinds; for the serviceability kinds linear with Ec,eff of 7.4.3(5) (7.20) up to fck, then
// horizontal to eps_cu2 (or fck / Ec,eff when larger), none in tension. 1 on success; 0 without a concrete or
// for a kind without laws (6, 7), the diagram then empty.
int KRBET_GetSigmaEpsDiagram_Beton(const Materiaal* pBeton, MNK_diagrammen eType_MNK,
                                   KRBET_PARABOLEN* pDiagram);
// Value of a diagram at strain eps; 1 when eps lies on a branch.
int KRBET_GetWaardeUitParabolen(const KRBET_PARABOLEN* pDiagram, double eps, double* pWaarde);

// EN 1992-1-1 2.4.2.4 Table 2.1N: gamma_c, gamma_s, gamma_p of a combination under the started norm.
Ok_or_Not_Ok EN2_P11_NA_2_4_2_4_tabel_2_1N(Combinatie eComb, double* gammac, double* gammas, double* gammap);
// EN 1992-1-1 2.4.2.2(1): gamma_P,fav of a design situation under the started norm.
void EN2_P11_NA_2_4_2_2_h1(OntwerpSituatie eSituatie, double* gamma_P_fav);
// EN 1992-1-1 2.4.2.5(2): gamma_c raised by k_f when asked [-].
double EN2_P11_2_4_2_5_h2_gamma_c(const NormFnRecord* norm, BOOL bKfToepassen, double gammac);
// EN 1992-1-1 2.4.2.5(2): the factor k_f [-].
double EN2_P11_2_4_2_5_h2_k_f(const NormFnRecord* norm);
// EN 1992-1-1 2.3.4.2(2): design diameter of a cast-in-place pile from its nominal diameter [mm].
double EN2_P11_2_3_4_2_BepaalRekenkundigeDiameter(BOOL bReductie, double dNominaal);

// EN 1992-1-1 Table 3.1: fcm = fck + 8 [N/mm2].
double EN2_P11_3_1_1_fcm(double fck);
// EN 1992-1-1 Table 3.1: fctm [N/mm2] from fck [N/mm2].
double EN2_P11_3_1_1_fctm(double fck);
// EN 1992-1-1 Table 3.1: fctk,0.05 [N/mm2] from fck [N/mm2].
double EN2_P11_3_1_1_fctk05(double fck);
// EN 1992-1-1 Table 3.1: fctk,0.95 [N/mm2] from fck [N/mm2].
double EN2_P11_3_1_1_fctk95(double fck);
// EN 1992-1-1 Table 3.1: Ecm [N/mm2] from fck [N/mm2].
double EN2_P11_3_1_1_Ecm(double fck);
// EN 1992-1-1 Table 3.1: eps_c2 (parabola-rectangle) or eps_c3 (bilinear) [-] from fck [N/mm2].
double EN2_P11_3_1_1_eps_c23(double fck, EN2_SPAN_REK_BETON eType);
// EN 1992-1-1 Table 3.1: eps_cu2 (parabola-rectangle) or eps_cu3 (bilinear) [-] from fck [N/mm2].
double EN2_P11_3_1_1_eps_cu23(double fck, EN2_SPAN_REK_BETON eType);
// EN 1992-1-1 Table 3.1: exponent n of the parabola [-] from fck [N/mm2].
double EN2_P11_3_1_1_n(double fck);
// EN 1992-1-1 3.1.3(4): Poisson's ratio, 0.2 uncracked and 0 cracked [-].
double EN2_P11_3_1_1_Poisson(const NormFnRecord* norm, NEE_JA eGescheurd);
// Density of a material kind for self-weight [kg/m3].
double EN2_P11_3_1_2_Rho_Sterkte(KRMAT_TYPE eMatType);
// EN 1992-1-1 3.1.2(6): coefficient s of the cement class [-].
double EN2_P11_3_1_2_h9_Bepaal_s(EC_CEMENT_KLASSE eCement);
// EN 1992-1-1 3.1.4(6) with Annex B.2: total shrinkage strain eps_cs [-]; fck [N/mm2], h0 [mm], RH [%],
// ts and t [days]. The intermediate results go into pTussen when it is not null.
double EN2_P11_3_1_4_h6_epscs(double fck, double h0, double RH, double ts, EC_CEMENT_KLASSE eCement, double t,
                              KRBET_KRIMP* pTussen);
// EN 1992-1-1 Annex B.1: creep coefficient phi(t, t0) [-]; fck [N/mm2], h0 [mm], RH [%], t0 and t [days].
double EN2_P11_Bijlage_B1_tbv_3_1_4_h4(double fck, double h0, double RH, double t0, EC_CEMENT_KLASSE eCement,
                                       double t, KRBET_KRUIP* pTussen);
// EN 1992-1-1 3.1.8(1): fctm,fl before the lower bound and fctm,fl [N/mm2]; h [mm], fctm [N/mm2].
void EN2_P11_3_1_8_Bep_fctm_fl(double h, double fctm, double* fctm_fl_formule, double* fctm_fl);
// EN 1992-1-1 3.1.2 Table 3.1 and 11.3.1 Table 11.3.1: name of the strength class of fck [N/mm2].
Ok_or_Not_Ok EN2_P11_3_1_SetBetonKwaliteit(double fck, toeslag_beton soorttoeslag, int size,
                                           char* betonkwaliteit);
// Reads a strength-class text such as "C30/37" or "LC30/33" into its two numbers [N/mm2].
Ok_or_Not_Ok EN2_Str2Betonkwaliteit(const NormFnRecord* norm, const char* beton, double* fcc, double* fck);
// The same reading as EN2_Str2Betonkwaliteit.
Ok_or_Not_Ok KRBET_Str2Betonkwaliteit(const NormFnRecord* norm, const char* szBeton, double* fcc,
                                      double* fck);
// EN 1992-1-1 3.1.2(2): JA for a high-strength concrete, fck > 50 N/mm2.
NEE_JA EN2_P11_IsHogeSterkteBeton(const NormFnRecord* norm, double fck);
// EN 1992-1-1 3.1.6(1) and (2): alpha_cc and alpha_ct [-].
Ok_or_Not_Ok EN2_P11_NA_3_1_6(const NormFnRecord* norm, double* alpha_cc, double* alpha_ct);
// EN 1992-1-1 3.1.6 and 11.3.5: alpha_cc and alpha_ct of an aggregate kind, reinforced or plain [-].
void KRBET_Bepaling_Alpha_cc_en_ct(const NormFnRecord* norm, toeslag_beton soort_toeslag,
                                   NEE_JA eGewapendBeton, double* alpha_cc, double* alpha_ct);

// EN 1992-1-1 3.2.7(4): Es [N/mm2].
double EN2_P11_3_2_7_Es(const NormFnRecord* norm);
// EN 1992-1-1 3.2.7(4): Es of reinforcing steel [N/mm2].
double KRBET_Bepaal_Emodulus_BetonStaal(const NormFnRecord* norm);
// EN 1992-1-1 3.2.7(2): eps_ud = 0.9 eps_uk [-].
double EN2_P11_3_2_7_Bepaal_eps_sud(double eps_uk);
// EN 1992-1-1 3.3.6(7): eps_ud = 0.9 eps_uk of prestressing steel [-].
double EN2_P11_3_3_6_Bepaal_eps_sud(double eps_uk);
// EN 1992-1-1 3.2.7(3): density of reinforcing steel [kg/m3].
double EN2_P11_3_2_7_h3_SM_betonstaal();
// EN 1992-1-1 3.3.6(4): density of prestressing steel [kg/m3].
double EN2_P11_3_3_6_h4_SM_voorspanstaal();
// EN 1992-1-1 3.3.2(7): relaxation loss [N/mm2]; fpk and sigma_pi [N/mm2], t [hours].
double EN2_P11_3_3_2(double fpk, EN2_RELAXATIE_KLASSE eKlasse, double sigma_pi, double t);
// EN 1992-1-1 3.3.2(7): relaxation loss [N/mm2]; fpk and sigma_pi [N/mm2], t [hours].
double KRBET_Bepaal_Relaxatie_Verlies(double fpk, EN2_RELAXATIE_KLASSE eKlasse, double sigma_pi, double t);

// EN 1992-1-1 Annex C Table C.1: ductility class of eps_uk [-].
EN2_STAALKLASSE_BIJLAGE_C EN2_P11_Bijlage_C_Table_C1_GetStaalKlasse(double eps_uk_waarde);
// EN 1992-1-1 Annex C Table C.1: properties of a class at a yield strength [N/mm2]; TRUE when known (class
// code 0 gives class A).
BOOL EN2_P11_Bijlage_C_Table_C1(const NormFnRecord* norm, EN2_STAALKLASSE_BIJLAGE_C StaalKlasse,
                                double dStaalKwaliteit, double* fyk, double* ftk, double* eps_uk_waarde,
                                double* k, char* Naam, int dimNaam);
// EN 1992-1-1 Annex C(1): highest and lowest fyk of Annex C and the lowest fyk accepted [N/mm2].
void EN2_P11_Bijlage_C_C1_GrenzenBetonstaal(double* fyk_max, double* fyk_min, double* fyk_min_toeg);

// Steel and concrete stress-strain diagrams of an M-N-kappa diagram kind.
void KRBET_Bepaal_SE_diagrammen(MNK_diagrammen eType_MNK, int* eStaal, int* eBeton);
// The M-N-kappa diagram kind of a load combination type (BCT_TYPE of the load rules): the ultimate types 1
// and 6 the ultimate combination's kind, the characteristic and quasi-permanent types 2, 3 and 8 the
// serviceability combination's, the frequent type 7 and the short-term types 4 and 5 the short-term kind;
// any other type MNK_ONBEKEND. The program's numbering of both.
MNK_diagrammen KRBET_Get_MNK_Type_via_CombType(int eBCType);
// The load duration of a load combination type (BCT_TYPE of the load rules) for kt of EN 1992-1-1 7.3.4(2):
// long-term loading the quasi-permanent types 3 and 8 (EN 1990 6.5.3: for long-term effects), short-term
// loading the other types of 1 to 8; any other type BELASTINGSDUUR_ONBEKEND.
KRBET_BELASTINGSDUUR KRBET_Get_Belastingsduur_via_CombType(int eBCType);
