// Basic types of the concrete rules: the norm record, enumerations and status codes.
//
// Bad input: every function refuses an argument that is not a finite number or lies outside its formula's
// domain. A function with a status (a return code or a status output) says so by it - 1099, 0, Not_Ok, FALSE,
// NEE or -1 - and leaves its outputs 0; a function without one gives NaN for each result. A status of 0, or a
// return of 1, comes with finite results.
#pragma once

#include <win32/types.h>

// The general library's norm record of one rule domain (the concrete rules read its active norm code) with
// the norm codes, material kinds and Ok_or_Not_Ok, and the contour point; the concrete rules read x and y of
// every point and integrate over all edges, whatever their flags.
#include <krlib/contourpunt.h>
#include <krlib/norm.h>

enum NEE_JA : INT
{
    NEE = 0,
    JA = 1,
};

// Outcome of a check: 0 satisfied, 1 not satisfied (or refused).
enum GOOD_BAD : INT
{
    GOOD = 0,
    BAD = 1,
};

// Exposure classes of EN 206-1 / EN 1992-1-1 Table 4.1; 0 is no class.
enum MIL_milieuklassen : INT
{
    MIL_GEEN = 0,
    MIL_X0 = 1000,
    MIL_XC1,
    MIL_XC2,
    MIL_XC3,
    MIL_XC4,
    MIL_XD1,
    MIL_XD2,
    MIL_XD3,
    MIL_XS1,
    MIL_XS2,
    MIL_XS3,
    MIL_XF1,
    MIL_XF2,
    MIL_XF3,
    MIL_XF4,
    MIL_XA1,
    MIL_XA2,
    MIL_XA3,
};

// Structural classes of Table 4.3N.
enum EN2_struct_classes : INT
{
    EN2_S1 = 1,
    EN2_S2,
    EN2_S3,
    EN2_S4,
    EN2_S5,
    EN2_S6,
};

// Member kinds of the detailing rules.
enum EN2_TYPE : INT
{
    EN2_BALK = 0,
    EN2_PLAAT = 1,
    EN2_KOLOM = 2,
    EN2_WAND = 3,
};

// Element kinds of the minimum-dimension and fire rules.
enum TYPE_ELEMENT : INT
{
    ELEMENT_BALK = 0,
    ELEMENT_VLOER = 1,
    ELEMENT_WAND = 2,
    ELEMENT_KOLOM = 3,
    ELEMENT_POER = 4,
};

// Detailing error flag of the minimum-dimension rules.
enum Doorsnede_Detaillering : INT
{
    DETAILLERING_OK = 0,
    DETAILLERING_BREEDTE_TE_KLEIN = 1,
    DETAILLERING_HOOGTE_TE_KLEIN = 2,
};

// Aggregate kind: 0 normal weight, 6 lightweight.
enum toeslag_beton : INT
{
    TOESLAG_GRIND = 0,
    TOESLAG_LICHT = 6,
};

// Design stress-strain law of concrete: 3 parabola-rectangle, 2 bilinear.
enum EN2_SPAN_REK_BETON : INT
{
    SPAN_REK_BETON_ONBEKEND = 0,
    SPAN_REK_BETON_BILINEAIR = 2,
    SPAN_REK_BETON_PARABOOL = 3,
};

// Design stress-strain law of reinforcing steel: 2 inclined top branch, 1 horizontal top branch.
enum EN2_SPAN_REK_STAAL : INT
{
    SPAN_REK_STAAL_ONBEKEND = 0,
    SPAN_REK_STAAL_HORIZONTAAL = 1,
    SPAN_REK_STAAL_STIJGEND = 2,
};

// Cement classes S, N, R.
enum EC_CEMENT_KLASSE : INT
{
    CEMENT_ONBEKEND = 0,
    CEMENT_S = 1,
    CEMENT_N = 2,
    CEMENT_R = 3,
};

// Ductility classes of Annex C, by the codes the self-test passes (0 is taken as class A where a class is
// asked for).
enum EN2_STAALKLASSE_BIJLAGE_C : INT
{
    STAALKLASSE_ONBEKEND = -1,
    STAALKLASSE_A = 1,
    STAALKLASSE_B = 2,
    STAALKLASSE_C = 3,
};

// Relaxation classes of 3.3.2.
enum EN2_RELAXATIE_KLASSE : INT
{
    RELAXATIE_GEEN = 0,
    RELAXATIE_KLASSE_1 = 1,
    RELAXATIE_KLASSE_2 = 2,
    RELAXATIE_KLASSE_3 = 3,
};

// Load combinations of Table 2.1N.
enum Combinatie : INT
{
    COMB_ONBEKEND = -1,
    COMB_BLIJVEND = 0,
    COMB_BUITENGEWOON = 1,
};

// Design situations of 2.4.2.2.
enum OntwerpSituatie : INT
{
    SITUATIE_BLIJVEND = 0,
    SITUATIE_BUITENGEWOON = 1,
    SITUATIE_VERMOEIING = 2,
};

// Kinds of reinforcing and prestressing bars.
enum type_wapeningstaven : INT
{
    STAAF_ONBEKEND = 0,
    STAAF_GLAD = 1,
    STAAF_GERIBD = 2,
    STAAF_DRAAD = 3,
    STAAF_DRAAD_GEPROFILEERD = 4,
    STAAF_STRENG_7 = 5,
    STAAF_STRENG_3 = 6,
};

// Sign of a bending moment: 0 positive, 1 zero or negative.
enum POS_or_NEG : INT
{
    MOMENT_POS = 0,
    MOMENT_NEG = 1,
};

// Direction in which a bar end points: 0 towards the start of the span, 1 towards its end.
enum POS_TYPE : INT
{
    POS_LINKS = 0,
    POS_RECHTS = 1,
};

// Face of a section for a forced moment direction: 0 bottom, 1 top.
enum WAP_ZIJDE : INT
{
    ZIJDE_ONDER = 0,
    ZIJDE_BOVEN = 1,
};

// Steel kinds of the older Dutch code.
enum VBC_staalsoorten : INT
{
    VBC_GEEN = 0,
    VBC_FEB220 = 1,
    VBC_FEB400 = 2,
    VBC_FEB400_HK = 3,
    VBC_FEB500_HWL = 4,
    VBC_FEB500_HK = 5,
    VBC_FEB500_HKN = 6,
};

// M-N-kappa diagram kinds; the index of a diagram in the section is its kind. A kind has its stress-strain
// laws (KRBET_Bepaal_SE_diagrammen: steel law 0 design, 1 characteristic) and beta of 7.4.3 (single
// short-term loading 1, 6 and 7, sustained 2). A load combination takes the kind of its limit state
// (KRBET_Get_MNK_Type_via_CombType) and its load duration from its type, not from the kind: kind 7 holds
// characteristic (short-term) and quasi-permanent (long-term) combinations. None is a fire kind.
enum MNK_diagrammen : INT
{
    MNK_ONBEKEND = -1,
    MNK_UGT = 0,                 // the capacity: design laws
    MNK_BGT_KORT = 1,            // serviceability, short term
    MNK_BGT_FREQUENT = 2,        // serviceability, sustained or repeated loading
    MNK_BGT_QUASI_BLIJVEND = 3,  // serviceability: the crack state
    MNK_UGT_BIJZONDER = 4,       // design laws
    MNK_UGT_MINIMUMWAPENING = 5, // the capacity with the minimum reinforcement
    MNK_UGT_COMBINATIE = 6,      // an ultimate combination: design steel law, concrete law 4, short term
    MNK_BGT_COMBINATIE = 7,      // a serviceability combination: characteristic steel law, concrete law 5
    MNK_AANTAL = 8,
};

// Load durations of kt in EN 1992-1-1 7.3.4(2); a load combination's is its type's
// (KRBET_Get_Belastingsduur_via_CombType).
enum KRBET_BELASTINGSDUUR : INT
{
    BELASTINGSDUUR_ONBEKEND = -1,
    BELASTINGSDUUR_KORT = 0, // short-term loading
    BELASTINGSDUUR_LANG = 1, // long-term loading
};

// Capacity statuses; the condition codes of a diagram point are KRBET_TOESTAND_...
enum KRBET_STATUS : INT
{
    KRBET_STATUS_OK = 0,
    KRBET_STATUS_GEEN_EVENWICHT = 1006,
    KRBET_STATUS_MCR_NL = 1007, // MRd below the cracking moment: the area credited is As / 1.25 (NEN, EC-NL)
    KRBET_STATUS_MCR_EN = 1011, // the same with As / 1.2 (EC-B, EC-CEN, 9.2.1.1(1) Note 2)
    KRBET_STATUS_ASMIN_NL = 1016, // As below As,min of 7.3.2 (NEN, EC-NL)
    KRBET_STATUS_ASMIN_EN = 1017, // As below As,min of 7.3.2 (EC-B, EC-CEN)
    KRBET_STATUS_ONGELDIGE_INVOER = 1099,
};

// Governing condition of a diagram point (line code - 999 of the condition texts).
enum KRBET_TOESTAND : INT
{
    KRBET_TOESTAND_BETON_BREEKT_TREK = 1000,
    KRBET_TOESTAND_BETON_VLOEIT_TREK = 1001,
    KRBET_TOESTAND_BETON_VLOEIT_DRUK = 1002,
    KRBET_TOESTAND_BETON_VLOEIT_DRUK_3_7 = 1003,
    KRBET_TOESTAND_BETON_BREEKT_DRUK = 1004,
    KRBET_TOESTAND_STAAL_BREEKT_DRUK = 1005,
    KRBET_TOESTAND_STAAL_VLOEIT_DRUK = 1006,
    KRBET_TOESTAND_STAAL_VLOEIT_TREK = 1007,
    KRBET_TOESTAND_STAAL_BREEKT_TREK = 1008,
    KRBET_TOESTAND_BETON_VLOEIT_DRUK_1_2 = 1009,
    KRBET_TOESTAND_ONBEKEND = 1010,
};

// Starts the concrete rules under a norm code and writes it into the record; 1 on success.
int Init_Beton_Dlls(HWND hOwner, SHORT sNorm, NormFnRecord* pNorm);
// Stops the concrete rules.
void Desel_Beton_Dlls(NormFnRecord* pNorm);
// Norm code the concrete rules were started with (0 when stopped).
SHORT KRBET_GetGestarteNorm();
// Release number of the concrete rules.
float Rel_Info_KRBET();
// Start (init 1) and stop (0) hook of the library table; only traces.
int Init_of_Exit_KRBET(const char* application, int init);
int KRBET_MSVS_CheckVersie();
