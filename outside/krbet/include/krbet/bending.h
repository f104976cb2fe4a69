// EN 1992-1-1 6.1: bending with axial force, M-N-kappa diagrams and the moment capacity.
#pragma once

#include <krbet/section.h>

// EN 1992-1-1 6.1: the moment capacity of a section under the axial force dN [N] for the moment direction
// dRichting (positive: top face in tension). Computes diagram 0 and returns its ultimate point of that
// direction: MRd [Nmm] (signed) and the lever arm z [mm]. Returns 1 when a capacity was found; the status
// is KRBET_STATUS_OK, KRBET_STATUS_GEEN_EVENWICHT when no equilibrium can be reached, or
// KRBET_STATUS_ONGELDIGE_INVOER for a section that cannot be computed. With bMinimumWapening set, the
// minimum-reinforcement rules follow a capacity: when MRd lies below the cracking moment of the section
// (bars transformed, fctm) the status is KRBET_STATUS_MCR_NL (NEN, EC-NL) or KRBET_STATUS_MCR_EN (EC-B,
// EC-CEN) and MRd and z are those of the bar area divided by KRBET_GetMinimumWapeningFactor, held in diagram
// 5; else, when the area of the bars on the tension side is below As,min of 7.3.2, KRBET_STATUS_ASMIN_NL or
// KRBET_STATUS_ASMIN_EN with MRd unchanged. Diagram 5 is empty unless the capacity was reduced.
int KRBET_Bepaal_Opneembaar_Moment(const NormFnRecord* norm, BETONDRSN* pDrsn, double dN, double dRichting,
                                   int iReserve1, int iReserve2, double dMaxMoment, double dFactorAs,
                                   double dReserve1, double dReserve2, int iReserve3, double* pMRd,
                                   double* pZ, int bMinimumWapening, int iReserve4, int iReserve5,
                                   double dReserve3, int iReserve6, int iReserve7, int* pStatus);
// Divisor of the bar area credited when MRd lies below the cracking moment: 1.25 under the Dutch codes
// (NORM_NEN, NORM_EC_NL), 1.2 under the others (9.2.1.1(1) Note 2: As,min may be 1.2 times the area
// required).
double KRBET_GetMinimumWapeningFactor(const NormFnRecord* norm);
// EN 1992-1-1 6.1 and 7: M-N-kappa diagram iDiagram under the axial force dN [N] with nTussen points between
// the origin and each ultimate state, under the laws of its kind: the design laws for kinds 0, 4 and 5 (kind
// 5 with the bar area divided by KRBET_GetMinimumWapeningFactor), the serviceability laws for kinds 1 (short
// term, Ecm), 2 and 3 (Ec,eff = Ecm / (1 + phi)); fire (6, 7) is refused. *pFlag is 1 when both ultimate
// states were found. Returns 1 when the diagram was made (it then has at least its origin point).
int KRBET_Bepaal_MnkDiagram(const NormFnRecord* norm, BETONDRSN* pDrsn, double dN, int iDiagram,
                            int iReserve1, int nTussen, int iReserve2, int* pFlag, int iReserve3);
// EN 1992-1-1 6.1 with the national annex: kx,max = eps_cu / (eps_cu + fyd / Es) [-]; fck [N/mm2].
double EN2_P11_NA_6_1_h9_d(const NormFnRecord* norm, const BETONDRSN* pDrsn, double dN,
                           const Materiaal* pStaal, double fck, double eps_cu);
// Text of a governing condition code.
const char* KRBET_GetToestandTekst(int iToestand);
// Sign of a bending moment: MOMENT_POS for a positive moment, else MOMENT_NEG.
POS_or_NEG KRBET_BepBuigrichting(double Myd);
// A moment of exactly zero [Nmm] becomes the unit moment that puts the face's reinforcement in tension
// (+1 for the top face, -1 for the bottom face); any other moment is returned as it is.
double KRBET_Forceer_Momentrichting(double dMoment, WAP_ZIJDE eZijde);
