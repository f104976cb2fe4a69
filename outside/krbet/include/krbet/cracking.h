// EN 1992-1-1 section 7: the cracking moment, minimum reinforcement against cracking (7.3.2), control of
// cracking without calculation (7.3.3), crack widths (7.3.4) and the moment the crack criterion allows; the
// interpolation of deformations of 7.4.3.
//
// Units: mm, mm2, N/mm2, N, Nmm. Moment directions as in the capacity: positive puts the top face in tension.
#pragma once

#include <krbet/section.h>

// Minimum reinforcement against cracking as the calculation keeps it (24 bytes).
struct KRBET_WAPRES
{
    double dAsMin; // As,min of 7.3.2 [mm2]
    INT iStatus;   // 0 computed, -1 not computed, 1099 not computable
    INT iRichting; // moment direction it belongs to: 1 top face in tension, -1 bottom face, 0 none
    double dAct;   // area of the tension zone just before cracking [mm2]
};
static_assert(sizeof(KRBET_WAPRES) == 24);

// Sets a minimum-reinforcement result.
void KRBET_InitWapRes(KRBET_WAPRES* pRes, double dAsMin, int iStatus, int iRichting);
// Copies a minimum-reinforcement result.
void KRBET_CopyWapRes(KRBET_WAPRES* pDoel, const KRBET_WAPRES* pBron);
// The larger (by As,min) of two results; a result that was not computed loses.
void KRBET_MaxWapRes(KRBET_WAPRES* pDoel, const KRBET_WAPRES* pA, const KRBET_WAPRES* pB);

// EN 1992-1-1 7.3.2 for one moment direction of a section: As,min = kc k fct,eff Act / sigma_s, computed per
// web and flange (7.3.2(2)) on the concrete alone, so that the bars do not matter.
struct KRBET_MINWAP_7_3_2
{
    KRBET_WAPRES wapRes;    // the result
    double h;               // height of the section [mm]
    double fctEff;          // fct,eff = fctm of the concrete at the tension face [N/mm2]
    double sigmaS;          // sigma_s = fyk [N/mm2]
    double zNul;            // neutral axis just before cracking [mm]
    double hcr;             // height of the tension zone just before cracking [mm]
    double bw;              // web width, the least width of the section [mm]
    double bFlens;          // largest width in the tension zone [mm]
    double ActLijf;         // tension zone of the web, bw hcr [mm2]
    double ActFlens;        // tension zone of the flanges [mm2]
    double Fcr;             // tensile force in the flanges just before cracking [N]
    double kLijf, kFlens;   // k of 7.3.2(2) for the web (by h) and the flanges (by their width)
    double kcLijf, kcFlens; // kc by (7.2) for the web and by (7.3) for the flanges
    double sigmaC;          // mean concrete stress, compression positive [N/mm2]
};

// EN 1992-1-1 7.3.2 of a section for the moment direction dRichting under the axial force dN [N]: fills the
// record; 1 on success. *pStatus is 0, or 1099 when the section cannot be computed (no concrete, no steel
// grade: the bars' steel or else the stirrup steel gives fyk).
int EN2_P11_7_3_2(const NormFnRecord* norm, BETONDRSN* pDrsn, double dN, double dRichting, double dReserve,
                  int iReserve, KRBET_MINWAP_7_3_2* pRecord, int* pStatus);

// Uncracked section, concrete gross and the bars transformed with alpha_e = Es/Ecm: transformed area [mm2]
// and section modulus to the tension fibre of dRichting [mm3]; 1 on success.
int KRBET_BepaalOngescheurdeOppervlakEnWeerstandsmoment(const NormFnRecord* norm, BETONDRSN* pDrsn,
                                                        double dRichting, double* pA, double* pW);
// EN 1992-1-1 7.1(2), 9.2.1.1(1): the cracking moment of the uncracked section (concrete gross, the bars as
// set transformed) in direction dRichting under the axial force dN [N, tension positive]: the least moment at
// which a concrete part reaches its own fctm at its fibre furthest in tension, each part's stress by its Ecm
// [Nmm, with the sign of dRichting; 0 when N alone cracks a part]; 1 on success.
int KRBET_BepaalScheurMoment(const NormFnRecord* norm, BETONDRSN* pDrsn, double dRichting, double dN,
                             double* pMcr);
// Strength data of concrete part iOppervlak: fck, fcd, Ecm and fctm [N/mm2]; 1 on success.
int KRBET_BepaalBetonGegevensVanOppervlak(const BETONDRSN* pDrsn, int iOppervlak, int iReserve, double* pFck,
                                          double* pFcd, double* pEcm, double* pFctm);
// Cracking load of an uncracked section of area A [mm2] and section modulus W [mm3] under the axial force dN
// [N, tension positive]: the stress of dN [N/mm2], the cracking moment Mcr = (fct - N/A) W [Nmm] with the
// sign of dRichting (0 when N alone cracks the section) and the cracking axial force fct A [N]; 1 on success.
int KRBET_BepaalScheurBelasting(const NormFnRecord* norm, double dRichting, double dN, double dA, double dW,
                                double dFct, double* pSigmaN, double* pMcr, double* pNcr);

// Intermediate results of the crack check of a section at one moment (7.3.3 and 7.3.4); the crack-width
// printout and the detail read them.
struct KRBET_SCHEUR_TUSSEN
{
    int iType;             // 1 control without calculation (7.3.3), 2 calculation of crack widths (7.3.4)
    double M;              // moment of the state [Nmm]
    int bGeenTrek;         // 1 when no reinforcement is in tension: no crack
    double sigmaS;         // stress of the most strained tension bar, cracked section [N/mm2]
    double x;              // height of the compression zone [mm]
    double d;              // effective depth [mm]
    double h;              // height of the section [mm]
    double b;              // mean width of the effective tension area, Ac,eff / hc,ef [mm]
    double Es, Ecm;        // [N/mm2]
    double alphaE;         // Es / Ecm of (7.9)
    double kt;             // of (7.9)
    double fctEff;         // [N/mm2]
    double k1, k2, k3, k4; // of (7.11)
    double hcEfFormule;    // min(2.5 (h - d), (h - x)/3, h/2) [mm]
    double cPlusPhi;       // c + Ø [mm]
    int bHcEfVerhoogd;     // 1 when hc,ef was raised to c + Ø (message 101)
    double hcEf;           // hc,ef used [mm]
    double AcEff;          // [mm2]
    double As;             // tension bars within Ac,eff [mm2]
    double rhoPEff;        // As / Ac,eff
    double c;              // cover to the longitudinal bars [mm]
    double phi;            // Øeq of (7.12) [mm]
    double s;              // spacing of the bars [mm]
    double sMax714;        // 5 (c + Ø/2) [mm]
    int bFormule714;       // 1 when (7.14) gives sr,max
    double srMax;          // [mm]
    double epsA;           // (7.9) [-]
    double epsB;           // 0.6 sigma_s / Es [-]
    double epsSmCm;        // the larger [-]
    double wk;             // [mm]
    double kx;             // factor on wmax (Dutch annex: cnom / cmin,dur within 1..2)
    double wmax71N;        // wmax of Table 7.1N [mm]
    double wmax;           // kx wmax71N [mm]
    double verhouding;     // wk / wmax
    // 7.3.3
    double kc;           // (7.2), bending: 0.4
    double hcr;          // height of the tension zone just before cracking [mm]
    double phiStar;      // Ø*s of Table 7.2N that the bars correspond to, (7.6N) or (7.7N) [mm]
    double phiStarSigma; // Ø*s of Table 7.2N at sigma_s, which (7.6N) or (7.7N) turns into phiKm [mm]
    double phiKm;        // largest bar diameter allowed at sigma_s [mm]
    double sMax73N;      // largest spacing of Table 7.3N at sigma_s [mm]
    double sigmaLim72N;  // steel stress allowed by Table 7.2N for Ø*s [N/mm2]
    double sigmaLim73N;  // steel stress allowed by Table 7.3N for s [N/mm2]
    double sigmaLim;     // the larger: either table suffices (7.3.3(2)) [N/mm2]
    // 7.2(5)
    double sigmaK3;    // k3 fyk of the most strained tension bar (0: no limit) [N/mm2]
    int bSigmaK3Grens; // 1 when MR is the moment at sigma_s = k3 fyk, below the crack criterion's
};

// Handle of intermediate results; released with EN2_Delete_TussenResultaten.
struct KRBET_TUSSENRESULTATEN
{
    INT iSoort; // 7 for the crack check, 0 empty
    INT iReserve;
    KRBET_SCHEUR_TUSSEN* pScheur;
};

// Releases what a handle holds and empties it.
void EN2_Delete_TussenResultaten(KRBET_TUSSENRESULTATEN* pTussen);

// Result of the crack-width check (7.3.4) of KRBET_Bepaal_Scheurwijdte.
struct KRBET_SCHEURWIJDTE
{
    double M;                      // moment of the state [Nmm]
    double MR;                     // moment the crack criterion allows [Nmm] (0 when not asked)
    double sigmaS;                 // [N/mm2]
    double x;                      // [mm]
    double srMax;                  // [mm]
    double epsSmCm;                // [-]
    double dWk;                    // crack width [mm]; 0 when no reinforcement is in tension
    double wmax;                   // [mm]
    double verhouding;             // wk / wmax
    INT bHcEfVerhoogd;             // message 101
    INT bFormule714;               // (7.14) gave sr,max
    KRBET_TUSSENRESULTATEN tussen; // left empty: the intermediate results go to the call's own handle
};

// Statuses of the crack checks.
enum KRBET_SCHEUR_STATUS : INT
{
    KRBET_SCHEUR_OK = 0,
    KRBET_SCHEUR_GEEN_TREK = 1,           // no reinforcement in tension: no crack
    KRBET_SCHEUR_ONGELDIGE_INVOER = 1099, // unknown exposure class, no section or no valid cover
};

// EN 1992-1-1 7.3.4: crack width of a section. pAfstand = {c to the longitudinal bars, cover of the
// stirrups} and pNominaal = {cnom of the main bars, cnom of the stirrups} [mm]; klasse the exposure class
// (wmax, Table 7.1N); dN the axial force [N]. iModus 1: dMoment gives the direction and *pMR receives the
// moment at which wk = wmax (the state at MR is reported); iModus 0: the state at the moment dMoment [Nmm]
// (*pMR = dMoment). Fills the crack record, the intermediate results (when pTussen is not null; release with
// EN2_Delete_TussenResultaten) and the section's crack state. Returns 1 when a state was found.
int KRBET_Bepaal_Scheurwijdte(const NormFnRecord* norm, BETONDRSN* pDrsn, int klasse, const double* pAfstand,
                              const double* pNominaal, int iReserve1, int nBeugels, double dN, double dMoment,
                              int iModus, int iReserve2, int iReserve3, int iReserve4, int iProgramma,
                              double* pMR, KRBET_SCHEURWIJDTE* pScheur, int* pStatus,
                              KRBET_TUSSENRESULTATEN* pTussen);

// EN 1992-1-1 7.3.3: control of cracking without calculation. Arguments as KRBET_Bepaal_Scheurwijdte;
// iModus 2: dMoment gives the direction and MR is the moment at which sigma_s reaches the larger of the
// stresses Table 7.2N (with Ø*s) and Table 7.3N allow; iModus 1: the state at dMoment. Outputs: sigma_s,
// the allowed stress, Øeq (7.12), the allowed diameter Økm at sigma_s, the bar spacing s, smax of Table 7.3N
// at sigma_s, MR [Nmm] and wmax. Returns 1 when a state was found, 0 otherwise (outputs then 0).
int KRBET_Scheur_Volledig(const NormFnRecord* norm, BETONDRSN* pDrsn, int klasse, const double* pAfstand,
                          const double* pNominaal, int nBeugels, double dN, double dMoment, int iModus,
                          double* pSigmaS, double* pSigmaToel, double* pPhiGem, double* pPhiToel, double* pS,
                          double* pSMax, double* pMR, double* pWmax, KRBET_TUSSENRESULTATEN* pTussen);

// EN 1992-1-1 Table 7.1N (and the Dutch annex): wmax [mm] of an exposure class; kx (Dutch annex,
// cnom / cmin,dur within 1..2, else 1; cnom 0: none given) and the table value go to the outputs. cmin,dur
// is that of Table 4.4N at the annex's structural class.
double KRBET_Bepaal_Wmax(const NormFnRecord* norm, int klasse, double cnom, double* pKx, double* pWmax71N);
// The same with the cmin,dur of the cover [mm] (the structural class after Table 4.3N); 0: as above.
double KRBET_Bepaal_Wmax_CminDur(const NormFnRecord* norm, int klasse, double cnom, double cminDur,
                                 double* pKx, double* pWmax71N);

// EN 1992-1-1 7.2(5): k3, the share of fyk the steel stress may reach under the characteristic combination
// [-]; NaN for a code without it.
double EN2_P11_7_2_h5_k3(const NormFnRecord* norm);

// EN 1992-1-1 7.3.2(3) (7.5): xi1 = sqrt(xi Øs / Øp) [-]; sqrt(xi) without reinforcing steel, 0 without
// tendons.
double EN2_P11_7_3_2_ksi1(double ksi, double phi_s, double phi_p);
// EN 1992-1-1 7.3.2(2): k = 1.0 for h (or a flange width) <= 300 mm, 0.65 for >= 800 mm, linear between.
double EN2_P11_7_3_2_Bepaal_k(double h, NEE_JA flange, double b_flange);
// EN 1992-1-1 7.3.2(2): k1 = 1.5 for compression (Nx < 0), 2 h* / (3 h) for tension [-].
double EN2_P11_7_3_2_Bepaal_k1(double Nx, double h, double h_asteric);
// EN 1992-1-1 7.3.2(3) Fig. 7.1: hc,ef = min(2.5 (h - d), (h - x)/3, h/2) [mm]; x <= 0: a member in
// tension, min(2.5 (h - d), h/2). bEN_DU: the German annex, (h - x)/2. The variant code is reserved.
double EN2_P11_7_3_2_h_cef(double h, double d, double x, BOOL bEN_DU, int iVariant);
// EN 1992-1-1 7.3.3 Table 7.2N: largest bar diameter [mm] at steel stress sigma_staal [N/mm2] and wk [mm],
// interpolated; *bBinnenTabel false (and 0) outside the table (wk < 0.2 mm, sigma above the table); a
// compressive stress is within the table with 0. wk above 0.4 mm takes the 0.4 column.
double EN2_P11_7_3_3_table_7_2_N(const NormFnRecord* norm, double sigma_staal, double wk, bool* bBinnenTabel);
// EN 1992-1-1 7.3.3 Table 7.2N read the other way: the steel stress [N/mm2] at which diam [mm] is the largest
// diameter for wk [mm]; 0 when diam lies outside the table.
double EN2_P11_7_3_3b_table_7_2_N(const NormFnRecord* norm, double diam, double wk);
// EN 1992-1-1 7.3.3 Table 7.3N: largest bar spacing [mm] at sigma_s [N/mm2] and wk [mm]; 0 outside the table.
double EN2_P11_7_3_3_table_7_3_N(const NormFnRecord* norm, double sigma_staal, double wk);
// EN 1992-1-1 7.3.3 Table 7.3N read the other way: the steel stress [N/mm2] allowed for the bar spacing s
// [mm] at wk [mm]; 0 when s exceeds the table.
double EN2_P11_7_3_3b_table_7_3_N(const NormFnRecord* norm, double s, double wk);
// EN 1992-1-1 7.3.4(2): alpha_e = Es / Ecm [-].
double EN2_P11_7_3_4_alpha_e(const NormFnRecord* norm, double E_s, double E_cm);
// EN 1992-1-1 7.3.4(2) (7.9): esm - ecm [-] by the formula (d_eps_A) and its lower bound 0.6 sigma_s / Es
// (d_eps_B); returns the larger. Stresses [N/mm2].
double EN2_P11_7_3_4_eps_sm_Min_eps_cm(double sigma_s, double k_t, double f_cteff, double rho_peff,
                                       double alpha_e, double E_s, double* d_eps_A, double* d_eps_B);
// EN 1992-1-1 7.3.4(1) (7.8): wk = sr,max (esm - ecm) [mm].
double EN2_P11_7_3_4_h1(double s_rmax, double deltaEpsilon);
// EN 1992-1-1 7.3.4(3) (7.11): k3 [-].
double EN2_P11_7_3_4_k3(const NormFnRecord* norm);
// EN 1992-1-1 7.3.4(3) (7.11): k4 [-].
double EN2_P11_7_3_4_k4(const NormFnRecord* norm);
// EN 1992-1-1 7.3.4(2) under the started norm: kt of the load duration of a diagram kind: 0.6 short term
// (kinds 1 and 6; 0.4 under the Dutch annex), 0.4 long term (kinds 0, 2, 3, 4 and 5) [-]. Kind 7 is refused:
// its combinations are of either duration, and a combination's kt is that of its type's duration
// (EN2_P11_7_3_4_kt_Belastingsduur with KRBET_Get_Belastingsduur_via_CombType).
double EN2_P11_7_3_4_kt(MNK_diagrammen mnk_type);
// EN 1992-1-1 7.3.4(2) under the started norm: kt of a load duration: 0.6 short-term loading (0.4 under the
// Dutch annex), 0.4 long-term loading [-].
double EN2_P11_7_3_4_kt_Belastingsduur(KRBET_BELASTINGSDUUR eDuur);
// EN 1992-1-1 7.3.4(3) (7.11): sr,max = k3 c + k1 k2 k4 Ø / rho_p,eff [mm].
double EN2_P11_7_3_4_h3_srmax(double c, double phi, double rho_peff, double k1, double k2, double k3,
                              double k4);
// EN 1992-1-1 7.3.3(2) (7.6N): Øs = Ø*s (fct,eff / 2.9) kc hcr / (2 (h - d)) [mm], bending; fct,eff [N/mm2],
// hcr, h, d [mm].
double EN2_P11_7_3_3_h2_frm_7_6N(double phi_s_star, double f_cteff, double k_c, double h_cr, double h,
                                 double d);
// EN 1992-1-1 7.3.3(2) (7.7N): Øs = Ø*s (fct,eff / 2.9) hcr / (8 (h - d)) [mm], tension.
double EN2_P11_7_3_3_h2_frm_7_7N(double phi_s_star, double f_cteff, double h_cr, double h, double d);
// EN 1992-1-1 7.3.4(2) (7.10): rho_p,eff = (As + xi1^2 Ap') / Ac,eff [-]; areas [mm2].
double EN2_P11_7_3_4_h2_frm_7_10(double A_s, double ksi1, double A_p, double A_ceff);
// EN 1992-1-1 7.3.4(3): k1 of the bond of a bar kind, 0.8 high bond, 1.6 effectively plain [-].
double EN2_P11_7_3_4_h3_k1(type_wapeningstaven staaftype);
// EN 1992-1-1 7.3.4(3) (7.12): Øeq = sum ni Øi^2 / sum ni Øi [mm], from the two sums [mm2, mm].
double EN2_P11_7_3_4_h3_frm_7_12(double sum_n_phi2, double sum_n_phi);
// EN 1992-1-1 7.3.4(3) (7.13): k2 = (eps1 + eps2) / (2 eps1) with eps1 >= eps2 the strains at the boundaries
// of the section, 1.0 for pure tension; 0.5 for bending (eps2 <= 0) [-].
double EN2_P11_7_3_4_h3_frm_7_13(double eps_1, double eps_2);
// EN 1992-1-1 7.3.4(3) (7.14): sr,max = 1.3 (h - x) [mm].
double EN2_P11_7_3_4_h3_frm_7_14(double h, double x);
// EN 1992-1-1 7.3.4(3): the bar spacing 5 (c + Ø/2) beyond which (7.14) gives sr,max [mm].
double EN2_P11_7_3_4_h3_frm_7_14_grens(double c, double phi);
// EN 1992-1-1 7.4.3(3) (7.18): alpha = zeta alpha_II + (1 - zeta) alpha_I.
void EN2_P11_7_4_3_h3_formule_7_18(double zeta, double alpha_I, double alpha_II, double* alpha);
// EN 1992-1-1 7.4.3(3) (7.19): zeta = 1 - beta (sigma_sr / sigma_s)^2, at least 0 [-].
void EN2_P11_7_4_3_h3_formule_7_19(double beta, double sigma_s, double sigma_sr, double* zeta);
// EN 1992-1-1 7.4.3(3): beta of a diagram kind, 1.0 single short-term loading (kinds 1, 6, 7), 0.5 sustained
// or repeated loading (kind 2); the program's numbering, as its cases give it.
double EN2_P11_7_4_3_h3_formule_7_19_beta(MNK_diagrammen type_mnk_diagram);
