// Bars: areas, reinforcement texts and combinations, steel kinds and descriptions.
#pragma once

#include <krbet/types.h>

// One group of a reinforcement text: bar diameter [mm], number of bars (fractional for spacing texts),
// bundle size and bundle kind (0 none, 1 "B", 2 "BV").
struct StaafGroep
{
    double dDiameter;
    double dAantal;
    double dBundel;
    double dBundelSoort;
};

// One bar group of a combination (24 bytes): number of bars, diameter [mm], bundle size and bundle kind.
struct WapCombGroep
{
    double dAantal;
    double dDiameter;
    INT nBundel;
    INT eBundelSoort;
};

// A reinforcement combination of at most two bar groups, with its total area [mm2] (56 bytes).
struct WapComb
{
    WapCombGroep groep[2];
    double dOppervlak;
};
static_assert(sizeof(WapCombGroep) == 24 && sizeof(WapComb) == 56);

// Reinforcement-text types: bars by number and diameter ("4x16", "4Ø16", "2x16 (2B) + 3x20"), bars by
// diameter and spacing ("Ø8-250 + 10-150"), an area ("201").
enum WAPCOMB_TYPE : INT
{
    WAPCOMB_STAVEN = 2,
    WAPCOMB_HOH = 3,
    WAPCOMB_OPPERVLAK = 6,
};

// Area of a bar of diameter d [mm2]; d [mm].
double KRBET_WapOpp(double diameter);
// Area of a column section [mm2]: shape 1 circle of diameter x, otherwise rectangle x by y [mm].
double KRBET_Opp(int eVorm, double x, double y);
// Second moment of area of a column section [mm4]: shape 1 circle of diameter x, otherwise x y^3 / 12.
double KRBET_Trgh(int eVorm, double x, double y);
// Total area of two lists of bar groups (numbers and diameters [mm]) [mm2]; 1 on success.
int KRBET_opp_diameter(const NormFnRecord* norm, int nGroepen1, const int* pAantallen1,
                       const double* pDiameters1, int nGroepen2, const int* pAantallen2,
                       const double* pDiameters2, double* pAs);
// Area of a reinforcing or prestressing bar, wire or strand [mm2]; a positive dOpp is returned as it is.
double KRBET_Bepaal_Staaf_Oppervlak(double dDiameter, type_wapeningstaven eType, int iReserve, double dOpp);

// Reads a reinforcement text into bar groups; returns the number of groups, -1 for an area text (its area
// then in *pOppervlak and the first group cleared), 0 for a text that cannot be read or needs more than
// nMax groups. Spacing texts count width / spacing bars per group; *pHoh is the spacing of a single group.
int KRBET_str2diam(const char* szTekst, int eType, double dBreedte, StaafGroep* pGroepen, int nMax,
                   double dReserve, double* pOppervlak, double* pHoh);
// Reads a reinforcement text into a combination of at most two diameters (groups of one diameter and
// bundle are merged); 1 on success, 0 when the text cannot be read or has more diameters.
int KRBET_wapstr2WapComb(const char* szTekst, int eType, double dBreedte, double dReserve, WapComb* pComb);
// The sum of two combinations; 1 on success, 0 when it would need more than two groups.
int KRBET_add_wapcomb2WapComb(const WapComb* pA, const WapComb* pB, double dBreedte, WapComb* pSom);
// Non-zero when two combinations hold the same bars, in any group order.
int KRBET_IsWapCombGelijk(const WapComb* pA, const WapComb* pB);

// Bar kind of a steel quality fyk [N/mm2]: smooth up to 220, else ribbed.
type_wapeningstaven KRBET_BepWapStaafTypeUitKwaliteit(double dStaalKwaliteit);
// Bar kind of a prestressing grade such as "Y1860S7-15.7", its type letter and whether it is indented.
type_wapeningstaven KRBET_BepaalWapStaafType_Uit_TypenaamEnIndented(const char* szVoorspanKwaliteit,
                                                                    const char* type, BOOL indented);
// TRUE for ribbed steel (fyk above 220 N/mm2).
BOOL KRBET_IsGeribd(double staal_kwal);
// Steel kind of the older Dutch code for a quality and the choice among the FeB 500 kinds; 0 under the
// Eurocode.
VBC_staalsoorten KRBET_BepStaalSoort(const NormFnRecord* norm, double StaKwa, int code_feb_500);
// Number of steel descriptions of a norm code.
int KRBET_CountBetonStaalOmschrijvingen(SHORT e2NormType);
// TRUE when a steel number exists under a norm code.
BOOL KRBET_ControleerTypeWapeningsstaal(SHORT e2NormType, int soortstaal);
// Description of a steel number under a norm code into a buffer of dim bytes.
Ok_or_Not_Ok KRBET_BetonStaalOmschrijving(SHORT e2NormType, int soort, char* omschrijving,
                                          int dimOmschrijving);
// EN 10138-2, -3: a prestressing product of nominal diameter diam [mm] of the profile library's table: a
// wire (kind 4) before a strand (seven wires before three; kind 5 or 6), with its nominal area [mm2]; a
// diameter the table does not hold is refused (Not_Ok). The steel kind, the grade the maker's table gives
// each product, is not built: it stays an impossible code.
Ok_or_Not_Ok KRBET_Bepaal_Staaf_Gegevens_Voorspanstaal(const NormFnRecord* norm, double diam,
                                                       VBC_staalsoorten* eVoorspanStaalSoort,
                                                       type_wapeningstaven* type, double* A);
// TRUE for the user-defined steel number of the Eurocode table.
BOOL KRBET_IsEigenBetonStaal(int betonstaalnummer);
// TRUE when a number of bars is whole (within 1e-4).
BOOL KRBET_IsGeheelAantal(double aantal);
