// EN 1992-1-1 sections 8 and 9: bar spacing, bundles, and the detailing of members (without the shear
// and punching rules); EN 1536 7.1.5 for bored piles.
#pragma once

#include <krbet/bars.h>
#include <krbet/types.h>

// EN 1992-1-1 8.2(2): least clear distance max(k1 Ø, dg + k2, 20 mm) [mm]; Ø and dg [mm]. The bar
// arrangement (0 beam, 1 slab) does not change it. Returns 1.
int KRBET_bepaal_min_tussenruimte(int iStaafType, double dMaxDiameter, double dGrootsteKorrel,
                                  double* pMinAfstand);
// EN 1992-1-1 8.2(2) under the started norm: least clear distance [mm]; Ø and dg [mm].
void EN2_P11_NA_8_2_h2(double diam, double dg, double* min_tus);
// Largest centre-to-centre spacing of main bars of a member kind [mm] (see EN2_P11_9_Max_hoh); returns 1.
int KRBET_max_hoh(const NormFnRecord* norm, int iStaafType, double b, double h, double dMinDiameter,
                  int eVoorspanWapening, double* pMaxHoh);
// Largest spacing of main bars [mm]: slabs 9.3.1.1(3) 2h <= 250, walls 9.6.2(3) 3h <= 400, columns
// 9.5.3(3) min(20 Ø, b, h, 400), beams 300 mm, the other bar arrangements (4, 5) 400 mm; b, h, Ø [mm].
double EN2_P11_9_Max_hoh(const NormFnRecord* norm, EN2_TYPE type_konstruktiedeel, double b, double h,
                         double MinHoofdDiameter, NEE_JA VoorspanWapening);
// EN 1992-1-1 8.9.1(2) (8.14): equivalent diameter of a bundle of nb equal bars [mm], nb at most 4 for
// vertical bars in compression and bars in a lap, else 3; Øn at most 55 mm.
double EN2_P11_8_9_1_h2_frm_8_14(double dPhi, int nStavenInBundel, NEE_JA eVertDrukStavenOfInOverlap);
// EN 1992-1-1 8.9.1(2) (8.14) for bars of different diameters: sqrt(sum Ø^2) over the first n bars [mm].
double EN2_P11_8_9_1_h2_frm_8_14_verschillende_diameters(const double* pDiameters, int nStavenInBundel,
                                                         NEE_JA eVertDrukStavenOfInOverlap);
// EN 1992-1-1 8.9.1(2) (8.14): equivalent diameter of a bundle [mm].
double KRBET_BepaalFictieveKenmiddellijnBijBundels(const NormFnRecord* norm, double dDiameter, int nStaven,
                                                   NEE_JA eVertDrukStavenOfInOverlap);
// EN 1992-1-1 8.9.1(1): the largest ratio of the diameters of bars in one bundle.
double EN2_P11_8_9_1_h1_diameterVerhouding();
// EN 1992-1-1 8.9.1 with 8.2(2): lays the bars of one layer of a member of width b [mm] in bundles on the
// places that the bars of pPlaatsen take (one bar of pPlaatsen a place; pPlaatsen is part of pComb). The
// other bars of pComb go in turn, the thickest first, onto the places, the thickest first. A bundle holds at
// most 3 bars (4 with eVertDrukStavenOfInOverlap JA, 8.9.1(2)) of diameters within the ratio of 8.9.1(1),
// its equivalent diameter (8.14) is at most 55 mm, it is as wide as its two thickest bars side by side, and
// the clear distance between places is that of 8.2(2) for the largest equivalent diameter (8.9.1(3)); the
// bars must fit between the covers [mm] to the links of diameter dBeugelDiameter [mm], which with the links
// must be at least the largest equivalent diameter (4.4.1.2(3)). On success each group of pComb whose bars
// lie in bundles gets the largest bundle it lies in and the kind 1 ("B"), the others 0 and 0, and
// *pNietGelukt is 0; otherwise pComb is left as it is and *pNietGelukt is 1, also for input refused. The
// five integers before eVertDrukStavenOfInOverlap are not used.
void KRBET_wap_bundel(WapComb* pComb, const WapComb* pPlaatsen, int, int, int, int, int,
                      NEE_JA eVertDrukStavenOfInOverlap, double dBreedte, double dBeugelDiameter,
                      double dGrootsteKorrel, double dDekkingLinks, double dDekkingRechts, int* pNietGelukt);

// Minimum dimensions of the national annex: beam width and slab thickness, max(100 or 80 mm, 2.5 D) with
// D the largest aggregate [mm].
void EN2_P11_NA_9_2_1_h1(const NormFnRecord* norm, double b, NEE_JA dubbel_wap, double D, double* hmin,
                         double* bmin, Doorsnede_Detaillering* detailError);
Ok_or_Not_Ok EN2_P11_NA_9_Minimale_Afmetingen(const NormFnRecord* norm, double h, double b, double l,
                                              TYPE_ELEMENT elementtype, NEE_JA dubbel_wapeningsnet, double D,
                                              double* hmin, double* bmin,
                                              Doorsnede_Detaillering* detailError);
void EN2_P11_NA_9_4_h1(const NormFnRecord* norm, double h, double D, double* hmin,
                       Doorsnede_Detaillering* detailError);
// EN 1992-1-1 9.3.2(1): least thickness of a slab with shear reinforcement, 200 mm.
void EN2_P11_9_3_2_h1(const NormFnRecord* norm, bool IsDwarsrachtWapeningAanwezig, double h, double* hmin,
                      Doorsnede_Detaillering* errorDetaillering);
// EN 1992-1-1 9.2.1.3(2): a bar end shifted by a_l in its direction, within the span and clear of half the
// support; a_l = z (cot theta - cot alpha)/2 with z = 0.9 d and d = h - c_trek, or a_l = d when theta is not
// given (members without shear reinforcement, and slabs by 9.3.1.1(4)). Lengths [mm], angles [degrees].
Ok_or_Not_Ok EN2_P11_9_2_1_3(const NormFnRecord* norm, EN2_TYPE type_konstruktiedeel, double h, double c_trek,
                             double breedte_oplegging, POS_TYPE richting, double positie, double veldoffset,
                             double veldlengte, double alfa_bgl, double theta, double* nieuwe_positie,
                             BOOL IsToevInklemming);
// EN 1992-1-1 9.2.1.1(1) Note 2 (9.1N): As,min = 0.26 fctm / fyk bt d >= 0.0013 bt d [mm2]; fctm, fyk
// [N/mm2], bt the mean width of the tension zone and d [mm].
double EN2_P11_9_2_1_1_h1_frm_9_1N(double fctm, double fyk, double bt, double d);
// EN 1992-1-1 9.2.1.1(3): largest area of tension or compression reinforcement outside and at laps [mm2].
void EN2_P11_NA_9_2_1_1_h3(const NormFnRecord* norm, double Ac, double* Asmax_normaal, double* Asmax_overlap);
// EN 1992-1-1 9.2.1.1 annex addition.
double EN2_P11_NA_9_2_1_1_h5(const NormFnRecord* norm);
// EN 1992-1-1 9.2.1.2(1): beta1 of the bottom reinforcement at end supports [-].
double EN2_P11_NA_9_2_1_2_h1(const NormFnRecord* norm);
// EN 1992-1-1 9.3.1.1(3): largest spacing of principal bars of slabs in areas of maximum moment, 2h <= 250
// mm.
double EN2_P11_9_3_1_1_h3(const NormFnRecord* norm, double h);
double EN2_P11_NA_9_3_1_1_h3(const NormFnRecord* norm, double h);
// EN 1992-1-1 9.3.1.1 annex additions.
double EN2_P11_NA_9_3_1_1_h5(const NormFnRecord* norm);
double EN2_P11_NA_9_3_1_1_h6(const NormFnRecord* norm);
// EN 1992-1-1 9.3.1.2(3): whether the rule of 9.2.1.1(1) applies with or without accidental restraint.
void EN2_P11_NA_9_3_1_2_h3(const NormFnRecord* norm, NEE_JA toev_inklemming,
                           BOOL* bIs_EN2_P11_9_2_1_1_h1_VanToepassing);
// EN 1992-1-1 9.3.2(5): largest transverse spacing of shear assemblies in slabs, 1.5 d [mm].
double EN2_P11_9_3_2_h5(const NormFnRecord* norm, double d);
// EN 1992-1-1 9.5.1(1): the largest ratio of the sides of a column, 4.
double EN2_P11_9_5_1_h1(const NormFnRecord* norm);
double EN2_P11_NA_9_5_1_h2(const NormFnRecord* norm);
// EN 1992-1-1 9.5.2(1): least diameter of longitudinal bars of columns [mm].
double EN2_P11_NA_9_5_2_h1(const NormFnRecord* norm);
// EN 1992-1-1 9.5.2(2) (9.12N): As,min = max(0.10 NEd / fyd, 0.002 Ac) [mm2]; NEd [N], fyd [N/mm2], Ac [mm2].
Ok_or_Not_Ok EN2_P11_NA_9_5_2_h2(const NormFnRecord* norm, double Nsd, double fyd, double Ac, double* As_min);
// EN 1992-1-1 9.5.2(3): largest longitudinal reinforcement of columns outside and at laps [mm2].
void EN2_P11_NA_9_5_2_h3(const NormFnRecord* norm, double Ac, double* Asmax_normaal, double* Asmax_overlap);
// EN 1992-1-1 9.5.2(4): least number of bars in a circular column.
int EN2_P11_9_5_2_h4(const NormFnRecord* norm);
// EN 1992-1-1 9.5.3(1): least diameter of column links [mm], max(6, Ømax/4), 5 for welded mesh.
double EN2_P11_9_5_3_h2(const NormFnRecord* norm, double MaxHoofdDiameter, NEE_JA WapeningsNet);
// EN 1992-1-1 9.5.3(3): largest link spacing min(20 Ømin, least column dimension, 400) [mm].
double EN2_P11_NA_9_5_3_h3(const NormFnRecord* norm, double MinHoofdDiameter, double KleinsteKolomAfmeting,
                           NEE_JA VoorspanWapening);
// EN 1992-1-1 9.5.3(6): largest distance of a bar in a compression zone from a restrained bar [mm].
double EN2_P11_9_5_3_h6(const NormFnRecord* norm, BOOL bDrukzone);
// EN 1992-1-1 9.6.1(1): the least ratio of length to thickness of a wall, 4.
double EN2_P11_9_6_1_h1(const NormFnRecord* norm);
// EN 1992-1-1 9.6.1 annex additions.
double EN2_P11_NA_9_6_1_h3(const NormFnRecord* norm);
double EN2_P11_NA_9_6_1_h2d(const NormFnRecord* norm);
double EN2_P11_NA_9_6_1_h2f(const NormFnRecord* norm, double korrelafmeting);
// EN 1992-1-1 9.6.2(1) Note 1: least vertical reinforcement of walls [mm2].
void EN2_P11_NA_9_6_2_h1_Note1(const NormFnRecord* norm, double Ac, double* Asmin);
// EN 1992-1-1 9.6.2(1) Note 2: largest vertical reinforcement outside and at laps [mm2].
void EN2_P11_NA_9_6_2_h1_Note2(const NormFnRecord* norm, double Ac, double* Asmax_normaal,
                               double* Asmax_overlap);
// EN 1992-1-1 9.6.2(3): largest spacing of vertical bars of walls, 3h <= 400 mm.
double EN2_P11_9_6_2_h3(const NormFnRecord* norm, double h);
// EN 1992-1-1 9.6.3(1): least horizontal reinforcement of walls max(0.25 As,v, 0.001 Ac) [mm2].
void EN2_P11_NA_9_6_3_h2(const NormFnRecord* norm, double Ac, double As_v, double* Asmin);

// EN 1992-1-1 9.8.5(3) Table 9.6N under the started norm: least longitudinal reinforcement [mm2], least bar
// diameter [mm] and least number of bars of a bored pile of diameter D [mm] with area Ac [mm2] and bars of
// diameter Ø [mm].
void EN2_P11_9_8_5_h3(double dPaalDiameter, double Ac, double dStaafDiameter, double* As_bpmin,
                      double* min_stf_diameter, int* min_aantal);
// EN 1992-1-1 9.8.5(4): JA when an unreinforced bored pile may be used (allowed and compression only).
NEE_JA EN2_P11_9_8_5_h4(NEE_JA eKeuzeBoorPaalOngewapendToestaan, NEE_JA eIsAlleenDrukAanwezig);
// EN 1536 7.1.5: the same rule.
NEE_JA EN1536_7_1_5(NEE_JA eKeuzeBoorPaalOngewapendToestaan, NEE_JA eIsAlleenDrukAanwezig);
// JA when a bored pile of diameter D [mm] may stay unreinforced: allowed, compression (N < 0 [N]), no moment
// [Nmm] and no area needed for strength [mm2].
NEE_JA KRBET_IsOngewapendToegestaanBijBoorpaal(const NormFnRecord* norm, double dDiameter, double dNxd,
                                               double dMyd, const double* pAbenodigd, NEE_JA eKeuze);
// EN 1992-1-1 9.8.5(3) for a pile of diameter D [mm] and bars Ø [mm].
void KRBET_BepaalMinimaleWapeningBoorpaal(const NormFnRecord* norm, double dDiameter, double dStaafDiameter,
                                          double* pAmin, double* pMinDiameter, int* pAantal);
// The minimum reinforcement of a bored pile, or none when it may stay unreinforced.
void KRBET_BepaalMinimaleWapeningBoorpaalOfOngewapend(const NormFnRecord* norm, double dDiameter, double dNxd,
                                                      double dMyd, double dStaafDiameter,
                                                      const double* pAbenodigd, NEE_JA eKeuze,
                                                      int* pToepassen, double* pAmin, double* pMinDiameter,
                                                      int* pAantal);
// Least length of the reinforcement at the head of an unreinforced bored pile [m].
double KRBET_BepaalMinimaleLengteKopWapeningBoorpaal();

// Default strut angle of 6.2.3(2) for a norm code [degrees]: the flattest, cot(theta) = 2.5.
double KRBET_GetDefaultTheta(int eNorm);
// Message code of the concrete rules for an error code of the shear check.
int KRBET_ConvertDwkError2BetonMelding(int eDwkError);
