#include "betonregels.h"

#include <win32/crt.h>

#include <cstring>
#include <vector>

namespace
{
std::vector<VoorspanStaalRecord> EN10138Kwaliteiten()
{
    std::vector<VoorspanStaalRecord> records;
    KRPRF_ZoekFilter filter{};
    KRPRF_InitZoekFilter(&filter, KRPRF_MAT_VOORSPANSTAAL, -1, 1);
    char szNorm[16] = {};
    KRPRF_GetNormNaam(4, szNorm, sizeof szNorm);
    MateriaalKwaliteitItem* pLijst = nullptr;
    INT n = 0;
    if (KRPRF_GetMaterialenKwaliteitLijst(&pLijst, "", szNorm, &filter, &n) != 0)
        return records;
    for (INT i = 0; i < n; ++i)
    {
        MateriaalSoort soort{};
        if (KRPRF_ReadMatSoort(4, &filter, pLijst[i].szNaam, pLijst[i].szSoortNaam, &soort) != 0)
            continue;
        VoorspanStaalRecord r{};
        std::strncpy(r.szName, soort.szNaam, sizeof r.szName - 1);
        // The grade's last letter tells the product: H bar, C wire, S3/S7 strand.
        const char* szS = std::strchr(soort.szNaam, 'S');
        r.szType[0] = szS != nullptr ? 'S' : (std::strchr(soort.szNaam, 'H') != nullptr ? 'H' : 'C');
        r.dTensileStrength = soort.fSterkte;
        r.dRek = 3.5;
        records.push_back(r);
    }
    KRPRF_FreeData(pLijst);
    return records;
}

const std::vector<VoorspanStaalRecord>& Bron()
{
    static const std::vector<VoorspanStaalRecord> bron = EN10138Kwaliteiten();
    return bron;
}
} // namespace

namespace krfrmlib::regels
{
int VbcStaalSoort(int iSoort)
{
    return iSoort;
}

int NenBetonstaal(const NormFnRecord* /*pNorm*/, int iCode, double* pdFyk, double* pdTweede)
{
    for (const BetonstaalNEN& rij : KRFRMLIB_BetonstaalNEN)
    {
        if (rij.iSoort == iCode)
        {
            *pdFyk = rij.dFyk;
            *pdTweede = 0;
            return 1;
        }
    }
    return 0;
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
    return static_cast<int>(Bron().size());
}

void VoorspanstaalData(int i, VoorspanStaalRecord* pRecord)
{
    *pRecord = i >= 0 && i < VoorspanstaalAantal() ? Bron()[static_cast<size_t>(i)] : VoorspanStaalRecord{};
}

} // namespace krfrmlib::regels
