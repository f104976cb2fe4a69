// The steel tables of the old Dutch norm and the EN prestressing-steel records.
#include "betonregels.h"

#include <krprf/voorspanstaal.h>

#include <cstring>

namespace krfrmlib::regels
{
int VbcStaalSoort(int iSoort)
{
    switch (iSoort)
    {
    case 1:
        return VBC_FEB220;
    case 2:
        return VBC_FEB400;
    case 3:
    case 5:
        return VBC_FEB500_HWL;
    case 4:
        return VBC_FEB500_HKN;
    default:
        return VBC_GEEN;
    }
}

int NenBetonstaal(const NormFnRecord* /*pNorm*/, int iCode, double* pdFyk, double* pdTweede)
{
    switch (iCode)
    {
    case VBC_FEB220:
        *pdFyk = 220;
        break;
    case VBC_FEB400:
    case VBC_FEB400_HK:
        *pdFyk = 400;
        break;
    case VBC_FEB500_HWL:
    case VBC_FEB500_HK:
    case VBC_FEB500_HKN:
        *pdFyk = 500;
        break;
    default:
        return 0;
    }
    *pdTweede = 0;
    return 1;
}

int NenVoorspanstaal(const NormFnRecord* /*pNorm*/, int iId, double* pdFpk, double* pdTweede)
{
    for (const VoorspanstaalItem& rij : KRFRMLIB_VoorspanstaalNEN)
    {
        if (rij.iId == iId)
        {
            *pdFpk = rij.dFpk;
            *pdTweede = 0;
            return 1;
        }
    }
    return 0;
}

int VoorspanstaalAantal()
{
    return KRPRF_VoorspanProductAantal();
}

void VoorspanstaalData(int i, VoorspanStaalRecord* pRecord)
{
    *pRecord = VoorspanStaalRecord{};
    KRPRF_VoorspanProduct p{};
    if (!KRPRF_GetVoorspanProduct(i, &p))
        return;
    static_assert(sizeof pRecord->szName == sizeof p.szNaam && sizeof pRecord->szType == sizeof p.szSoort);
    std::memcpy(pRecord->szName, p.szNaam, sizeof p.szNaam);
    std::memcpy(pRecord->szType, p.szSoort, sizeof p.szSoort);
    pRecord->dNumber = p.nDraden;
    pRecord->dDiameter = p.dDiameter;
    pRecord->dCrossSection = p.dDoorsnede;
    pRecord->dTensileStrength = p.dRm;
    pRecord->dMass = p.dMassa;
    pRecord->dFm = p.dFm;
    pRecord->dFmMax = p.dFmMax;
    pRecord->dFp01k = p.dFp01;
    pRecord->dRek = p.dAgt;
}
} // namespace krfrmlib::regels
