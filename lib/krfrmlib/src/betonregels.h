// Concrete-rules services the materials code needs and the concrete library does not offer yet: the
// steel tables of the old Dutch norm and the EN prestressing-steel records. Each function
// stands in for the named concrete-library function and gives way to it once the library has it.
#pragma once

#include <krbet/types.h>
#include <krfrmlib/utilbet.h>

namespace krfrmlib::regels
{
// KRBET_GetVbcStlSrtEnum: the concrete library's steel-type code of a NEN reinforcing kind.
int VbcStaalSoort(int iSoort);

// NEN6720_6_2_T_12: fyk and the second property of a NEN reinforcing steel type; 1 when known. The second
// property is not kept here and reads 0.
int NenBetonstaal(const NormFnRecord* pNorm, int iCode, double* pdFyk, double* pdTweede);

// NEN6720_6_3_T_13: fpk and the second property of a NEN prestressing steel; 1 when known.
int NenVoorspanstaal(const NormFnRecord* pNorm, int iId, double* pdFpk, double* pdTweede);

// KRBET_VoorspanStaal_Data_Nr_origineel: record i of the EN prestressing steels; the number of records.
// Here one record per EN 10138 grade of the profile library's database: name, type letter, tensile
// strength and the minimum elongation at maximum force of EN 10138-1 (3.5 %).
int VoorspanstaalAantal();
void VoorspanstaalData(int i, VoorspanStaalRecord* pRecord);
} // namespace krfrmlib::regels
