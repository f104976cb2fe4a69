// Enumerations of the load rules. The numbers are those the program and its project files use; where the
// program has more members than these rules read, only the members read here are named.
#pragma once

// NORM_TYPE (norm codes), KRMAT_TYPE (material kinds) and Ok_or_Not_Ok are the general library's.
#include <krlib/norm.h>
#include <win32/types.h>

// Load combinations (EN 1990 section 6). The program numbers more: 4 and 5 are short-term serviceability
// types and 6 an ultimate type, which these rules do not read; the concrete rules give every type the
// M-N-kappa diagram kind of its limit state and its load duration (KRBET_Get_MNK_Type_via_CombType,
// KRBET_Get_Belastingsduur_via_CombType).
enum BCT_TYPE : INT
{
    BCT_GEEN = 0,
    BCT_FUNDAMENTEEL = 1,   // ULS, persistent and transient situations, 6.4.3.2 (6.10)
    BCT_KARAKTERISTIEK = 2, // SLS characteristic, 6.5.3 (6.14b)
    BCT_QUASI_BLIJVEND = 3, // SLS quasi-permanent, 6.5.3 (6.16b)
    BCT_FREQUENT = 7,       // SLS frequent, 6.5.3 (6.15b)
    BCT_QUASI_BLIJVEND_SCHEUR =
        8, // SLS quasi-permanent, as the crack-width check of the Dutch annex takes it
};

// Kinds of load case.
enum BGT_TYPE : INT
{
    BGT_PERMANENT = 1,
    BGT_VERANDERLIJK = 2,
};

// Reliability classes of EN 1990 Annex B (B3.2), RC1 to RC3.
enum EC_BETROUWBAARHEIDSKLASSE : INT
{
    RC1 = 1,
    RC2 = 2,
    RC3 = 3,
};

// Kinds of existing building (assessment of existing structures); only "none" is read here.
enum BestBouwType : INT
{
    BESTBOUW_GEEN = 0,
};

// Nominal temperature-time curves of EN 1991-1-2 3.2 and the Dutch annex.
enum BRANDKROMME : INT
{
    BRANDKROMME_GEEN = 0,
    BRANDKROMME_STANDAARD = 1,     // 3.2.1 (3.4)
    BRANDKROMME_BUITEN = 2,        // 3.2.2 (3.5), external fire
    BRANDKROMME_KOOLWATERSTOF = 3, // 3.2.3 (3.6), hydrocarbon fire
    BRANDKROMME_RWS = 4,           // Dutch annex 3.2.4 Figure NB.1, the RWS tunnel curve
};

// Literature references (clause numbers) the printout names for a fire curve.
enum BEL_LIT_ART : INT
{
    BEL_LIT_GEEN = 0,
    BEL_LIT_EN1_P12_3_2_1 = 37211,
    BEL_LIT_EN1_P12_3_2_2 = 37212,
    BEL_LIT_EN1_P12_3_2_3 = 37213,
    BEL_LIT_NA1_P12_3_2_4 = 37214,
};

// Wind areas of the Dutch annex to EN 1991-1-4 (Figure NB.1); 0 is no area.
enum WINDGEBIED : INT
{
    WINDGEBIED_GEEN = 0,
    WINDGEBIED_I = 1,
    WINDGEBIED_II = 2,
    WINDGEBIED_III = 3,
};

// Months of the season factor, January 0.
enum month : INT
{
    JANUARI = 0,
    FEBRUARI,
    MAART,
    APRIL,
    MEI,
    JUNI,
    JULI,
    AUGUSTUS,
    SEPTEMBER,
    OKTOBER,
    NOVEMBER,
    DECEMBER,
};

// Wind directions and value sets of EN 1991-1-4 Table 7.4: theta = 0 with the smallest values of each zone,
// theta = 0 with the largest values (7.2.5 Note 1 of Table 7.4a), theta = 90.
enum theta_types : INT
{
    THETA_0_ZUIGING = 0,
    THETA_0_DRUK = 1,
    THETA_90 = 2,
};

// The program's classes of a roof slope for snow: level within 2 degrees, else the side it falls to.
enum BELGEN_DAKHELLING : INT
{
    DAKHELLING_NEGATIEF = -1,
    DAKHELLING_VLAK = 0,
    DAKHELLING_POSITIEF = 1,
};

// Types the library passes as the program's numbers, or of functions it does not compute (see README.md);
// declared by their widths only.
enum CategoryOfBuildingArea : SHORT;
enum BELGENSTAAFTYPE : SHORT;
enum GEBR_TYPE_EN : INT;
enum GEBR_TYPE_EN_STATUS : INT;
enum ActionCategory : INT;
enum DRBTYP_NORM : INT;
