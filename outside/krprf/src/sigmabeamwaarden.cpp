// The section values of a Sigmabeam given by its record.
#include <krprf/profwaarden.h>
#include <krprf/sigmabeam.h>

#include <cstring>

extern "C" INT KRPRF_XS_Sigmabeam_ber(ProfWaarden* pWaarden, const XS_Sigmabeam* pData, INT iDetail)
{
    (void)iDetail; // plates have no arcs
    if (pWaarden == nullptr || pData == nullptr)
        return 600;
    char szNaam[sizeof pWaarden->szNaam] = {};
    std::memcpy(szNaam, pWaarden->szNaam, sizeof szNaam - 1);
    // the values of the section that the record names, under the record's own name
    char szSectie[128] = {};
    const INT iStatus = KRPRF_MakeProfNameSigmabeam(szSectie, sizeof szSectie, pData)
                            ? KRPRF_GetProfWaarden(szSectie, pWaarden, nullptr, PRFW_MM, 0, 1)
                            : 600;
    std::memcpy(pWaarden->szNaam, szNaam, sizeof szNaam);
    return iStatus;
}
