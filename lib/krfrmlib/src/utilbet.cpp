// Materials and steel classes.
#include <krfrmlib/utilbet.h>

#include "betonregels.h"
#include "voorspantypen.h"

#include <krbet/bars.h>
#include <krbet/materials.h>
#include <krdlg/dekking.h>
#include <krfrmlib/meldingen.h>
#include <krio/folders.h>
#include <krio/krio.h>
#include <krlib/krlib.h>
#include <win32/crt.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <new>
#include <span>
#include <vector>

const BetonstaalNEN KRFRMLIB_BetonstaalNEN[KRFRMLIB_AANTAL_BETONSTAAL_NEN] = {
    {"FeB 220 HWL", 220, 0, 0, 1, 1}, {"FeB 400 HWL", 400, 0, 0, 2, 2}, {"FeB 400 HK", 400, 0, 0, 2, 3},
    {"FeB 500 HWL", 500, 0, 0, 3, 4}, {"FeB 500 HK", 500, 0, 0, 3, 5},  {"FeB 500 HKN", 500, 1, 0, 4, 6},
    {"FeB 500 HWN", 500, 0, 1, 5, 7},
};

const BetonstaalEN KRFRMLIB_BetonstaalEN[KRFRMLIB_AANTAL_BETONSTAAL_EN] = {
    {"B400A", 400, 0, 2.5, 1}, {"B400B", 400, 0, 5.0, 2}, {"B400C", 400, 0, 7.5, 3},
    {"B500A", 500, 1, 2.5, 4}, {"B500B", 500, 0, 5.0, 5}, {"B500C", 500, 0, 7.5, 6},
    {"B600A", 600, 0, 2.5, 7}, {"B600B", 600, 0, 5.0, 8}, {"B600C", 600, 0, 7.5, 9},
    {"User", 0, 0, 0, 10},
};

const VoorspanstaalItem KRFRMLIB_VoorspanstaalNEN[KRFRMLIB_AANTAL_VOORSPANSTAAL_NEN] = {
    {"FeP 1030", 1030, 0, 0, 0, 11}, {"FeP 1080", 1080, 0, 0, 0, 12}, {"FeP 1230", 1230, 0, 0, 0, 13},
    {"FeP 1670", 1670, 0, 0, 0, 14}, {"FeP 1770", 1770, 0, 0, 0, 15}, {"FeP 1860", 1860, 0, 0, 0, 16},
};

namespace
{
constexpr double EPS = 2.220446049250313e-16;

constexpr const char* TAG_CACHE = "MateriaalLijst";
constexpr const char* STANDAARD_MATERIAAL = "Standaard Materiaal";

// The material cache: the qualities of one norm under one filter, in a heap array that grows 12 records at
// a time.
struct MateriaalCache
{
    MateriaalSoort* pRecords = nullptr;
    INT nAantal = 0;
    INT nCapaciteit = 0;
    SHORT nNorm = 0;
    KRPRF_ZoekFilter filter{-1, -1, 1};
    INT iSorteerFamilie = 0;

    std::span<const MateriaalSoort> Records() const { return {pRecords, static_cast<size_t>(nAantal)}; }
    void Vrij()
    {
        KRLIB_Free(TAG_CACHE, &pRecords, static_cast<size_t>(nCapaciteit) * sizeof(MateriaalSoort), __FILE__,
                   __LINE__);
        nAantal = 0;
        nCapaciteit = 0;
    }
};

MateriaalCache& Cache()
{
    static MateriaalCache cache;
    return cache;
}

const MateriaalSoort& StiffRecord()
{
    static const MateriaalSoort stijf = []
    {
        MateriaalSoort s{};
        s.nSoort = KRPRF_MAT_STIJF;
        std::strcpy(s.szNaam, "Stijf");
        s.fE = 1000.0f;
        return s;
    }();
    return stijf;
}

void Load(SHORT nNorm, const KRPRF_ZoekFilter* pFilter)
{
    MateriaalCache& c = Cache();
    c.nAantal = 0;
    char szNorm[16] = {};
    KRPRF_GetNormNaam(nNorm, szNorm, sizeof szNorm);
    MateriaalKwaliteitItem* pLijst = nullptr;
    INT n = 0;
    KRPRF_GetMaterialenKwaliteitLijst(&pLijst, "", szNorm, pFilter, &n);
    for (INT i = 0; i < n; ++i)
    {
        if (_stricmp(pLijst[i].szNorm, szNorm) != 0)
            continue;
        if (c.nAantal == c.nCapaciteit)
        {
            const INT nNieuw = c.nCapaciteit + 12;
            void* p = KRLIB_realloc(TAG_CACHE, c.pRecords,
                                    static_cast<size_t>(nNieuw) * sizeof(MateriaalSoort), __FILE__, __LINE__);
            if (p == nullptr)
            {
                KRPRF_FreeData(pLijst);
                c.Vrij();
                OutOfMemoryAbort();
            }
            c.pRecords = static_cast<MateriaalSoort*>(p);
            c.nCapaciteit = nNieuw;
        }
        if (KRPRF_ReadMatSoort(nNorm, pFilter, pLijst[i].szNaam, pLijst[i].szSoortNaam,
                               &c.pRecords[c.nAantal]) == 0)
            ++c.nAantal;
    }
    KRPRF_FreeData(pLijst);
    c.nNorm = nNorm;
    KRPRF_CopyZoekFilter(&c.filter, pFilter);
}

// The cache for (norm, filter), reloaded when it is empty or was loaded for another norm or filter.
std::span<const MateriaalSoort> ValidGrades(SHORT nNorm, const KRPRF_ZoekFilter* pFilter)
{
    MateriaalCache& c = Cache();
    KRPRF_ZoekFilter filter{};
    if (pFilter != nullptr)
        KRPRF_CopyZoekFilter(&filter, pFilter);
    else
        KRPRF_InitZoekFilter(&filter, -1, -1, 1);
    if (c.nAantal == 0 || c.nNorm != nNorm || !KRPRF_IsIdenticalFilter(&c.filter, &filter))
        Load(nNorm, &filter);
    return c.Records();
}

// Stands in for the timber library's strength class of a name: the number in it (C24 -> 24, GL28h -> 28).
int TimberClass(int /*iFamilie*/, const char* szNaam)
{
    const char* p = szNaam;
    while (*p != '\0' && (*p < '0' || *p > '9'))
        ++p;
    return std::atoi(p);
}

bool SortsBefore(const MateriaalSoort& a, const MateriaalSoort& b, int iFamilie)
{
    if (a.nSoort != b.nSoort)
        return a.nSoort < b.nSoort;
    if (a.nSoort == KRPRF_MAT_STAAL || a.nSoort == KRPRF_MAT_BETON)
        return a.fSterkte < b.fSterkte;
    if (a.nSoort == KRPRF_MAT_HOUT)
    {
        const int ka = TimberClass(iFamilie, a.szNaam);
        const int kb = TimberClass(iFamilie, b.szNaam);
        if (ka != kb)
            return ka < kb;
    }
    return std::strcmp(a.szNaam, b.szNaam) < 0;
}

void Copy(char* szDoel, INT nGrootte, const char* szBron, size_t nMax)
{
    if (szDoel == nullptr || nGrootte < 1)
        return;
    const size_t n = std::min({std::strlen(szBron), nMax, static_cast<size_t>(nGrootte - 1)});
    std::memcpy(szDoel, szBron, n);
    szDoel[n] = '\0';
}

std::vector<VoorspanStaalRecord>& PrestressTable()
{
    static std::vector<VoorspanStaalRecord> tabel;
    return tabel;
}
} // namespace

extern "C" void KRFRMLIB_GetStandaardMateriaal(INT iType, INT iSubType, char* szNaam)
{
    const char* szSleutel = KRPRF_TotaleMateriaalNaam(iType, iSubType);
    if (szNaam == nullptr || *szSleutel == '\0')
        return;
    MV_SettingGetString(STANDAARD_MATERIAAL, szSleutel, "", szNaam, 16, MV_GetStandaardMateriaalXml(), 0);
}

extern "C" void KRFRMLIB_SetStandaardMateriaal(INT iType, INT iSubType, const char* szNaam)
{
    const char* szSleutel = KRPRF_TotaleMateriaalNaam(iType, iSubType);
    if (*szSleutel == '\0')
        return;
    MV_SettingSetString(STANDAARD_MATERIAAL, szSleutel, szNaam != nullptr ? szNaam : "",
                        MV_GetStandaardMateriaalXml());
}

extern "C" BOOL KRFRMLIB_IsStandaardMateriaalBestand()
{
    return MV_FileExists(MV_GetStandaardMateriaalXml()) ? TRUE : FALSE;
}

extern "C" BOOL KRFRMLIB_IsEurocodeNorm()
{
    return KRLIB_GetNormBeton() != NORM_NEN ? TRUE : FALSE;
}

extern "C" const MateriaalSoort* KRFRMLIB_GetMateriaalUitSterkte(SHORT nNorm, INT nSoort, float fSterkte,
                                                                 const KRPRF_ZoekFilter* pFilter)
{
    const std::span<const MateriaalSoort> records = ValidGrades(nNorm, pFilter);
    const MateriaalSoort* pBeste = nullptr;
    float fGrens = 1e10f;
    for (const MateriaalSoort& m : records)
    {
        if (m.nSoort != nSoort)
            continue;
        const float d = m.fSterkte - fSterkte;
        if (d >= 0 && d < fGrens)
        {
            fGrens = d;
            pBeste = &m;
        }
    }
    return pBeste;
}

extern "C" const MateriaalSoort* KRFRMLIB_GetMateriaalUitNaam(SHORT nNorm, const char* szNaam,
                                                              const KRPRF_ZoekFilter* pFilter)
{
    if (szNaam == nullptr)
        return nullptr;
    const std::span<const MateriaalSoort> records = ValidGrades(nNorm, pFilter);
    if (records.empty())
        return nullptr;
    for (const MateriaalSoort& m : records)
        if (_stricmp(m.szNaam, szNaam) == 0)
            return &m;
    return KRPRF_IsStijfProfiel(szNaam) ? &StiffRecord() : nullptr;
}

extern "C" const MateriaalSoort* KRFRMLIB_GetMateriaal(SHORT nNorm, INT iIndex,
                                                       const KRPRF_ZoekFilter* pFilter)
{
    const std::span<const MateriaalSoort> records = ValidGrades(nNorm, pFilter);
    if (iIndex < 0 || static_cast<size_t>(iIndex) >= records.size())
        return nullptr;
    return &records[static_cast<size_t>(iIndex)];
}

extern "C" INT KRFRMLIB_GetMaterialenLijst(INT nSoort, SHORT nNorm, MateriaalSoort* pDoel, INT nGrootte,
                                           const KRPRF_ZoekFilter* pFilter)
{
    const std::span<const MateriaalSoort> records = ValidGrades(nNorm, pFilter);
    if (records.empty() || pDoel == nullptr)
        return 0;
    INT n = 0;
    for (const MateriaalSoort& m : records)
    {
        if (nSoort != -1 && m.nSoort != nSoort)
            continue;
        if (n >= nGrootte)
            return nGrootte; // more than fit: the copies stay in cache order
        pDoel[n++] = m;
    }
    KRFRMLIB_SetSorteerNormFamilie(nNorm);
    const int iFamilie = KRFRMLIB_GetSorteerNormFamilie();
    std::stable_sort(pDoel, pDoel + n,
                     [iFamilie](const MateriaalSoort& a, const MateriaalSoort& b)
                     { return SortsBefore(a, b, iFamilie); });
    return n;
}

INT GetProfileGeneralValue()
{
    INT iWaarde = 0;
    KRPRF_GetAlgemeen(1, &iWaarde);
    return iWaarde;
}

extern "C" INT KRFRMLIB_GetMaterialenLijstStd(INT nSoort, SHORT nNorm, MateriaalSoort* pDoel, INT nGrootte)
{
    KRPRF_ZoekFilter filter{};
    KRPRF_InitZoekFilter(&filter, 0, 99, GetProfileGeneralValue() > 6 ? 0 : 1);
    return KRFRMLIB_GetMaterialenLijst(nSoort, nNorm, pDoel, nGrootte, &filter);
}

extern "C" void KRFRMLIB_FreeMaterialenLijst()
{
    MateriaalCache& c = Cache();
    c.nNorm = 0;
    KRPRF_InitZoekFilter(&c.filter, -1, -1, 1);
    c.Vrij();
}

extern "C" void KRFRMLIB_SetSorteerNormFamilie(INT iFamilie)
{
    Cache().iSorteerFamilie = iFamilie;
}

extern "C" INT KRFRMLIB_GetSorteerNormFamilie()
{
    return Cache().iSorteerFamilie != 0 ? Cache().iSorteerFamilie : NORM_EC_NL;
}

extern "C" void KRFRMLIB_GetBetonstaalEigenschappen(const NormFnRecord* pNorm, SHORT nNorm,
                                                    const char* szNaam, INT* piStaalType, double* pdFyk,
                                                    double* pdTweede, INT* piKlasse, INT* piRij)
{
    *piStaalType = -1;
    *pdFyk = 0;
    *pdTweede = 0;
    *piKlasse = -1;
    *piRij = -1;
    if (szNaam == nullptr)
        return;
    const NormFnRecord* pNormRecord = pNorm;
    if (nNorm == NORM_NEN)
    {
        for (int i = 0; i < KRFRMLIB_AANTAL_BETONSTAAL_NEN; ++i)
        {
            if (_stricmp(KRFRMLIB_BetonstaalNEN[i].szNaam, szNaam) != 0)
                continue;
            const int iCode = krfrmlib::regels::VbcStaalSoort(KRFRMLIB_BetonstaalNEN[i].iSoort);
            double dFyk = 0, dTweede = 0;
            if (krfrmlib::regels::NenBetonstaal(pNormRecord, iCode, &dFyk, &dTweede) == 1)
            {
                *piStaalType = iCode;
                *pdFyk = dFyk;
                *pdTweede = dTweede;
                *piRij = i;
            }
            return;
        }
        for (int j = 0; j < KRFRMLIB_AANTAL_VOORSPANSTAAL_NEN; ++j)
        {
            if (_stricmp(KRFRMLIB_VoorspanstaalNEN[j].szNaam, szNaam) != 0)
                continue;
            const INT iId = KRFRMLIB_VoorspanstaalNEN[j].iId;
            double dFpk = 0, dTweede = 0;
            if (krfrmlib::regels::NenVoorspanstaal(pNormRecord, iId, &dFpk, &dTweede) == 1)
            {
                *piStaalType = iId;
                *pdFyk = dFpk;
                *pdTweede = dTweede;
                *piRij = j;
            }
            return;
        }
        return;
    }
    for (int k = 0; k < KRFRMLIB_AANTAL_BETONSTAAL_EN; ++k)
    {
        if (_stricmp(KRFRMLIB_BetonstaalEN[k].szNaam, szNaam) != 0)
            continue;
        *pdFyk = KRFRMLIB_BetonstaalEN[k].dFyk;
        *pdTweede = KRFRMLIB_BetonstaalEN[k].dEpsUk / 100;
        *piKlasse = EN2_P11_Bijlage_C_Table_C1_GetStaalKlasse(*pdTweede);
        *piRij = k;
        return;
    }
}

extern "C" void KRFRMLIB_BepaalBetonstaalUitEigenschappen(const NormFnRecord* pNorm, SHORT nDoelNorm,
                                                          INT iTabelId, double dFyk, double dTweede,
                                                          INT /*iOngebruikt*/, char* szNaam, INT nGrootte,
                                                          INT* piRij, INT* pbVoorspan)
{
    if (szNaam != nullptr && nGrootte > 0)
        szNaam[0] = '\0';
    *piRij = -1;
    *pbVoorspan = 0;
    double best1 = 9999;
    double best2 = 9999;

    if (nDoelNorm == NORM_NEN)
    {
        int iBeste = -1;
        bool bBesteHWL = false;
        bool bKlaar = false;
        for (int i = 0; i < KRFRMLIB_AANTAL_BETONSTAAL_NEN && !bKlaar; ++i)
        {
            const BetonstaalNEN& rij = KRFRMLIB_BetonstaalNEN[i];
            if (iTabelId >= 0)
            {
                if (rij.iId == iTabelId)
                {
                    iBeste = i;
                    bKlaar = true;
                }
                continue;
            }
            INT iType = 0, iKlasse = 0, iRij = 0;
            double dRijFyk = 0, dRijTweede = 0;
            KRFRMLIB_GetBetonstaalEigenschappen(pNorm, NORM_NEN, rij.szNaam, &iType, &dRijFyk, &dRijTweede,
                                                &iKlasse, &iRij);
            const double d1 = std::fabs(dFyk - dRijFyk);
            const double d2 = std::fabs(dTweede - dRijTweede);
            bool bNieuw = false;
            if (d1 < best1 - 0.001)
            {
                best1 = d1;
                best2 = d2;
                bNieuw = true;
            }
            else if (d1 <= best1 + 0.001)
            {
                if (d2 < best2 - 1e-5)
                {
                    best2 = d2;
                    bNieuw = true;
                }
                else if (d2 <= best2 + 1e-5 && !bBesteHWL)
                {
                    bNieuw = true; // a tie replaces the best only while that is no HWL grade
                }
            }
            if (bNieuw)
            {
                iBeste = i;
                bBesteHWL = std::strstr(rij.szNaam, "HWL") != nullptr;
            }
        }
        for (int j = 0; j < KRFRMLIB_AANTAL_VOORSPANSTAAL_NEN && !bKlaar; ++j)
        {
            const VoorspanstaalItem& rij = KRFRMLIB_VoorspanstaalNEN[j];
            if (iTabelId >= 0)
            {
                if (rij.iId == iTabelId)
                {
                    iBeste = j;
                    *pbVoorspan = 1;
                    bKlaar = true;
                }
                continue;
            }
            INT iType = 0, iKlasse = 0, iRij = 0;
            double dRijFpk = 0, dRijTweede = 0;
            KRFRMLIB_GetBetonstaalEigenschappen(pNorm, NORM_NEN, rij.szNaam, &iType, &dRijFpk, &dRijTweede,
                                                &iKlasse, &iRij);
            const double d1 = std::fabs(dFyk - dRijFpk);
            const double d2 = std::fabs(dTweede - dRijTweede);
            if (d1 + d2 <= best1)
            {
                best1 = d1 + d2;
                best2 = d2;
                iBeste = j;
                *pbVoorspan = 1;
            }
        }
        if (iBeste >= 0)
        {
            const char* szGekozen = *pbVoorspan ? KRFRMLIB_VoorspanstaalNEN[iBeste].szNaam
                                                : KRFRMLIB_BetonstaalNEN[iBeste].szNaam;
            Copy(szNaam, nGrootte, szGekozen, 31);
            *piRij = iBeste;
        }
        return;
    }

    // EN 1992-1-1: the reinforcing grades, then the distinct prestressing grades.
    std::vector<VoorspanstaalItem> items;
    int nTabel = 0;
    const VoorspanStaalRecord* pTabel = nullptr;
    if (KRFRMLIB_InitVoorspanstaalTabel())
        pTabel = krfrmlib::VoorspanstaalTabel(&nTabel);
    for (int i = 0; i < nTabel && items.size() < 46; ++i)
    {
        if (items.empty() || std::fabs(pTabel[i].dTensileStrength - items.back().dFpk) > EPS)
        {
            VoorspanstaalItem item{};
            KRFRMLIB_KopieerVoorspanstaal(&pTabel[i], &item);
            items.push_back(item);
        }
    }
    int iBeste = -1;
    for (int k = 0; k < KRFRMLIB_AANTAL_BETONSTAAL_EN; ++k)
    {
        const double d = std::fabs(dFyk - KRFRMLIB_BetonstaalEN[k].dFyk) +
                         std::fabs(dTweede - KRFRMLIB_BetonstaalEN[k].dEpsUk / 100);
        if (d <= best1)
        {
            best1 = d;
            iBeste = k;
        }
    }
    for (size_t k = 0; k < items.size(); ++k)
    {
        const double d = std::fabs(dFyk - items[k].dFpk) + std::fabs(dTweede - items[k].dRek / 100);
        if (d <= best1)
        {
            best1 = d;
            iBeste = static_cast<int>(k);
            *pbVoorspan = 1;
        }
    }
    if (iBeste >= 0)
    {
        const char* szGekozen =
            *pbVoorspan ? items[static_cast<size_t>(iBeste)].szNaam : KRFRMLIB_BetonstaalEN[iBeste].szNaam;
        Copy(szNaam, nGrootte, szGekozen, 31);
        *piRij = iBeste;
    }
}

extern "C" INT KRFRMLIB_InitVoorspanstaalTabel()
{
    std::vector<VoorspanStaalRecord>& tabel = PrestressTable();
    if (!tabel.empty())
        return 1;
    try
    {
        const int n = krfrmlib::regels::VoorspanstaalAantal();
        tabel.resize(static_cast<size_t>(n));
        for (int i = 0; i < n; ++i)
            krfrmlib::regels::VoorspanstaalData(i, &tabel[static_cast<size_t>(i)]);
        if (KRFRMLIB_IsStandaardMateriaalBestand())
            krfrmlib::LeesVoorspanTypen(MV_GetStandaardMateriaalXml(), tabel);
    }
    catch (const std::bad_alloc&)
    {
        tabel.clear();
        tabel.shrink_to_fit();
        OutOfMemoryAbort();
    }
    for (VoorspanStaalRecord& r : tabel)
    {
        if (r.dMass < 1e-5)
            r.dMass = EN2_P11_3_3_6_h4_SM_voorspanstaal() / 1000 * r.dCrossSection;
        r.iStaafType = KRBET_BepaalWapStaafType_Uit_TypenaamEnIndented(r.szName, r.szType, r.bIndented);
        if (r.iStaafType == 0)
            r.iStaafType = KRBET_BepaalWapStaafType_Uit_TypenaamEnIndented("Unknown", "S", 0);
        r.iStaafKlasse = _stricmp(r.szType, "H") == 0 || (r.iStaafType >= 3 && r.iStaafType <= 6) ? 2 : 1;
    }
    return 1;
}

const VoorspanStaalRecord* krfrmlib::VoorspanstaalTabel(int* pnAantal)
{
    *pnAantal = static_cast<int>(PrestressTable().size());
    return PrestressTable().data();
}

void krfrmlib::VergeetVoorspanstaalTabel()
{
    PrestressTable().clear();
}

extern "C" void KRFRMLIB_KopieerVoorspanstaal(const VoorspanStaalRecord* pRecord, VoorspanstaalItem* pDoel)
{
    *pDoel = VoorspanstaalItem{};
    // The short name ends at the first "-"; a name without one is kept whole.
    const char* szStreep =
        static_cast<const char*>(std::memchr(pRecord->szName, '-', sizeof pRecord->szName));
    const size_t nLengte = szStreep != nullptr ? static_cast<size_t>(szStreep - pRecord->szName)
                                               : strnlen(pRecord->szName, sizeof pRecord->szName);
    std::memcpy(pDoel->szNaam, pRecord->szName, std::min<size_t>(nLengte, 31));
    pDoel->dFpk = pRecord->dTensileStrength;
    pDoel->dFp01k = pRecord->dFp01k;
    pDoel->dWaarde3 = pRecord->dWaarde88;
    pDoel->dRek = pRecord->dRek;
    pDoel->iId = 19;
}

extern "C" void KRFRMLIB_BepaalDekkingAfstanden(const DekkingZijde* pZijden, INT bVlag, float fA, float fB,
                                                DekkingAfstanden* pUit)
{
    for (int f = 0; f < 2; ++f)
    {
        const DekkingZijde& z = pZijden[f];
        DekkingAfstanden& u = pUit[f];
        u.iCode[0] = z.iVolgorde;
        u.iCode[1] = 3 - z.iVolgorde;
        u.dWaarde[0] = z.dLaagP;
        u.dWaarde[1] = z.dLaagQ;
        const double dOpteller0 = z.iVolgorde == 1 ? 0 : z.dLaagQ;
        const double dOpteller1 = z.iVolgorde == 1 ? z.dLaagP : 0;
        u.dAfstand[0] = z.dDekking + dOpteller0;
        u.dAfstand[1] = z.dDekking + dOpteller1;
    }
    if (bVlag)
    {
        // Face 1 measured from the other side.
        const DekkingZijde& z1 = pZijden[0];
        const DekkingZijde& z2 = pZijden[1];
        double x = static_cast<float>(z2.dDekking);
        if (z2.iVolgorde > 1)
            x += z2.dLaagQ;
        if (z1.iVolgorde == 1)
        {
            pUit[0].dAfstand[0] = fB - (x + fA + z1.dLaagQ + z1.dLaagP);
            pUit[0].dAfstand[1] = pUit[0].dAfstand[0] + z1.dLaagP;
        }
        else
        {
            pUit[0].dAfstand[1] = fB - (x + fA + z1.dLaagQ);
            pUit[0].dAfstand[0] = pUit[0].dAfstand[1] + z1.dLaagQ;
        }
    }
}

extern "C" void KRFRMLIB_WisMilieuklassen(MilieuklassenRecord* pRecord, INT bOokVorstEnChemisch, INT iBijlage)
{
    if (pRecord == nullptr || !krlib::IsEurocodeNorm(iBijlage))
        return;
    for (STR_MILIEUGEGEVENS& m : pRecord->milieu)
    {
        m.iX0 = 0;
        m.iXC = 0;
        m.iXD = 0;
        m.iXS = 0;
        m.iKlasse = 0;
        if (bOokVorstEnChemisch)
        {
            m.iXF = 0;
            m.iXA = 0;
        }
    }
}

extern "C" INT KRFRMLIB_ConverteerMilieuklassen(MilieuklassenRecord* pRecord, INT bConverteer,
                                                INT bOokVorstEnChemisch, INT iBijlage)
{
    if (!bConverteer || pRecord == nullptr)
        return 0;
    if (iBijlage < 0 || iBijlage > NORM_EC_CEN)
    {
        MV_Warning("FALSE", __FILE__, __LINE__, "Unknown Eurocode NA");
        return 0;
    }
    KRFRMLIB_WisMilieuklassen(pRecord, bOokVorstEnChemisch, iBijlage);
    int nGelukt = 0;
    for (int f = 0; f < 2; ++f)
        nGelukt += KRDLGDLL_BetonMilieuklasseConverter_Simpel(iBijlage != NORM_NEN, &pRecord->iKlasse[f],
                                                              &pRecord->milieu[f]) != 0;
    return nGelukt == 2 ? 1 : 0;
}

extern "C" double KRFRMLIB_BepaalDichtheid(INT nSoort, double dGewicht)
{
    if (nSoort == KRPRF_MAT_BETON && dGewicht >= 24 && dGewicht <= 26)
        return EN2_P11_3_1_2_Rho_Sterkte(static_cast<KRMAT_TYPE>(nSoort));
    return dGewicht / 10 * 1000;
}

extern "C" void KRFRMLIB_NormaliseerJaar(struct tm* pTijd)
{
    if (pTijd != nullptr && pTijd->tm_year < 1900)
        pTijd->tm_year += 1900;
}
