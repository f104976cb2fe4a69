// The prestressing-steel products of EN 10138 the library knows: wires, strands and bars with their nominal
// diameter and cross-section, and for those with a grade the mass per metre and characteristic forces.
#pragma once

#include <win32/types.h>

// One product. Millimetres, mm2, N/mm2, g/m and kN.
struct KRPRF_VoorspanProduct
{
    char szNaam[20];  // grade and nominal diameter, "Y1860S7-15.7"
    char szSoort[4];  // "S" strand, "H" bar ("C" a wire, which the list does not offer)
    INT nDraden;      // wires of a strand, 1 for a bar
    double dDiameter; // nominal diameter
    double dDoorsnede;
    double dRm;    // tensile strength
    double dMassa; // mass per metre
    double dFm;    // characteristic maximum force
    double dFmMax; // maximum value of the maximum force
    double dFp01;  // characteristic 0.1 % proof force
    double dAgt;   // elongation at maximum force, per cent
};

extern "C"
{
    // The number of products offered: those with a grade.
    INT KRPRF_VoorspanProductAantal();
    // Product i into *pProduct; FALSE (the record cleared) past the end.
    BOOL KRPRF_GetVoorspanProduct(INT i, KRPRF_VoorspanProduct* pProduct);
    // Whether the table holds a product of the kind ('C' wire, 'S' strand, 'H' bar) and number of wires at
    // the nominal diameter [mm] (within 0.05 mm), with or without a grade; its cross-section [mm2] (0 if
    // none) into *pdDoorsnede, which may be null.
    BOOL KRPRF_ZoekVoorspanProduct(char cSoort, INT nDraden, double dDiameter, double* pdDoorsnede);
}
