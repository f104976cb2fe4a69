// EN 1992-1-1 section 4: exposure classes, structural classes and the concrete cover; EN 206-1 Table F.1.
#pragma once

#include <krbet/types.h>

// Environment data of one face (28 bytes in the project file): the exposure classes of each attack and the
// governing class code in the last field.
struct STR_MILIEUGEGEVENS
{
    INT iX0;     // 1 when the face is X0
    INT iXC;     // carbonation: 0 none, 1..4 XC1..XC4
    INT iXD;     // chlorides other than sea water: 0 none, 1..3
    INT iXS;     // chlorides from sea water: 0 none, 1..3
    INT iXF;     // freeze/thaw: 0 none, 1..4
    INT iXA;     // chemical attack: 0 none, 1..3
    INT iKlasse; // governing exposure class, MIL_milieuklassen
};
static_assert(sizeof(STR_MILIEUGEGEVENS) == 28);

// Input and results of the minimum cover of EN 1992-1-1 4.4.1 for the main bars and the stirrups of a face.
struct EN_min_dekking_str
{
    // input
    INT iMilieuklasse;        // exposure class, MIL_milieuklassen
    INT iConstructieklasse;   // structural class before the modifications of Table 4.3N; 0: the annex's
    INT iReferentiePeriode;   // design working life [years]
    double dFck;              // concrete strength [N/mm2]; 0: read from szBetonKlasse
    char szBetonKlasse[48];   // strength class text such as "C30/37"
    INT bPlaatGeometrie;      // member with slab geometry (Table 4.3N)
    INT bBijzondereKwaliteit; // special quality control of the concrete production (Table 4.3N)
    INT bKwaliteitsborging;   // quality assurance with measurement of the cover (4.4.1.3(3))
    INT bVoorspanstaal;       // prestressing steel: Table 4.5N instead of 4.4N
    double dGrootsteKorrel;   // largest aggregate size dg [mm]
    double dDiameterStaaf;    // main bar diameter, or the equivalent diameter of a bundle [mm]
    double dDiameterBeugel;   // stirrup diameter [mm]; 0: no stirrups
    double dDeltaCdurGamma;   // < 0: the annex's value [mm]
    double dDeltaCdurSt;      // < 0: the annex's value [mm]
    double dDeltaCdurAdd;     // < 0: the annex's value [mm]
    double dDeltaCdev;        // < 0: the annex's value [mm]
    // results
    INT iConstructieklasseBerekend;                // structural class after Table 4.3N
    double dCminDur;                               // cmin,dur of Table 4.4N or 4.5N [mm]
    double dCminDurPlus;                           // cmin,dur + dc,dur,gamma - dc,dur,st - dc,dur,add [mm]
    double dDeltaCdevGebruikt;                     // [mm]
    double dCminBStaaf, dCminStaaf, dCnomStaaf;    // main bars [mm]
    double dCminBBeugel, dCminBeugel, dCnomBeugel; // stirrups [mm]
};

// EN 1992-1-1 4.4.1: cmin and cnom of the main bars and the stirrups of the record; 1 on success, 0 when an
// input is unknown (exposure class, norm) or not a finite non-negative size.
int KRBET_bepaal_min_dekking_str(const NormFnRecord* norm, EN_min_dekking_str* pDekking);

// EN 1992-1-1 4.4.1.2(5) Table 4.3N: structural class after its modifications; fck [N/mm2], design working
// life [years].
int EN2_P11_4_4_1_2_table_4_3_N(const NormFnRecord* norm, int eBasisKlasse, MIL_milieuklassen eMilieu,
                                int iReferentiePeriode, double fck, BOOL bPlaatGeometrie,
                                BOOL bBijzondereKwaliteit);
// EN 1992-1-1 4.4.1.2(5) Table 4.4N: cmin,dur for reinforcing steel [mm].
double EN2_P11_4_4_1_2_table_4_4_N(const NormFnRecord* norm, EN2_struct_classes eKlasse,
                                   MIL_milieuklassen eMilieu);
// EN 1992-1-1 4.4.1.2(5) Table 4.5N: cmin,dur for prestressing steel [mm].
double EN2_P11_4_4_1_2_table_4_5_N(const NormFnRecord* norm, EN2_struct_classes eKlasse,
                                   MIL_milieuklassen eMilieu);
// EN 1992-1-1 4.4.1.2(3) Table 4.2: cmin,b of a bar or equivalent diameter [mm] with aggregate dg [mm].
double EN2_P11_4_4_1_2_table_4_2(double diameter, double dg);
// EN 1992-1-1 4.4.1.2(2) (4.2): cmin [mm] from cmin,b, cmin,dur and the three allowances [mm].
double EN2_P11_4_4_1_2_h2_cmin(double cmin_b, double cmin_dur, double delta_c_dur_gamma,
                               double delta_c_dur_st, double delta_c_dur_add);
// EN 1992-1-1 4.4.1.2(2) (4.2): the absolute minimum cover, 10 mm.
double EN2_P11_4_4_1_h4_2_Min();
// EN 1992-1-1 4.4.1.2(9): lowest strength class (fck [N/mm2]) for the reduced cover at an interface.
double EN2_P11_4_4_1_2_h9_min_sterkte(const NormFnRecord* norm);
// EN 1992-1-1 4.4.1.2(6), (7), (8): dc,dur,gamma, dc,dur,st and dc,dur,add [mm].
void EN2_P11_NA_4_4_1_2(const NormFnRecord* norm, double* delta_c_dur_gamma, double* delta_c_dur_st,
                        double* delta_c_dur_add);
// EN 1992-1-1 4.4.1.3(1) and (3): dc,dev without or with quality assurance [mm].
double EN2_P11_NA_4_4_1_3_delta_c_dev_kwal(const NormFnRecord* norm, NEE_JA eKwaliteitsborging);
// EN 1992-1-1 4.4.1.1(2) (4.1): cnom = cmin + dc,dev [mm].
double EN2_P11_4_4_1_1_h2_cnom(double cmin, double delta_c_dev);
// EN 1992-1-1 4.2 Table 4.1: the exposure class of an exposure class of the older Dutch code (1..9); a class
// of 1000 or more comes back as it is.
MIL_milieuklassen EN2_P11_4_2_h3_milieu_oud2nieuw(const NormFnRecord* norm, int milieu_oud);
// The same conversion as EN2_P11_4_2_h3_milieu_oud2nieuw.
int KRBET_milieu_oud2nieuw(const NormFnRecord* norm, int milieu_oud);
// Fills the environment data of one exposure class; 1 on success, 0 for an unknown class (the record is then
// cleared). The two integer arguments are reserved.
int KRBET_milieu_2_milieustruct(const NormFnRecord* norm, int iKlasse, int iReserve1, int iReserve2,
                                STR_MILIEUGEGEVENS* pMilieu);
// The governing exposure class of environment data (the most demanding of Tables 4.4N and F.1).
int KRBET_milieustruct_2_milieu(const NormFnRecord* norm, const STR_MILIEUGEGEVENS* pMilieu);
// EN 206-1 Table F.1: largest w/c ratio, least cement content [kg/m3] and lowest strength class of an
// exposure class.
Ok_or_Not_Ok EN_206_1_Tabel_F1_Bepaal_WCF_Cement(const NormFnRecord* norm, MIL_milieuklassen milieu,
                                                 double* wcf, double* cement, char* MinimumBetonklasse,
                                                 int dimMinimumBetonklasse);
