// The material-quality database.
#include <krprf/materiaal.h>

#include <krlib/krlib.h>
#include <win32/crt.h>

#include <cstring>
#include <vector>

namespace
{
// The norm family of a quality: the older Dutch code's or the Eurocode's.
constexpr const char* kFamilyNen = "NEN";
constexpr const char* kFamilyEurocode = "Eurocode EN";
constexpr float WEIGHT_CONCRETE = 25.0f;    // reinforced normal-weight concrete, EN 1991-1-1 Table A.1
constexpr float WEIGHT_LIGHTWEIGHT = 21.5f; // reinforced, density class D2.0, EN 1992-1-1 Table 11.1
constexpr float WEIGHT_STEEL = 78.5f;       // EN 1992-1-1 3.2.7(3), 3.3.6(4)
constexpr float ES = 200000;                // reinforcing steel, EN 1992-1-1 3.2.7(4)
constexpr float EA = 210000;                // structural steel, EN 1993-1-1 3.2.6(1)
constexpr float EP_WIRE_BAR = 205000;       // wires and bars, EN 1992-1-1 3.3.6(2)
constexpr float EP_STRAND = 195000;         // strands, EN 1992-1-1 3.3.6(3)
// Lightweight concrete of density class D2.0: Elcm = Ecm * (rho / 2200)^2, EN 1992-1-1 11.3.2(1).
constexpr float ETA_E = (2000.0f / 2200.0f) * (2000.0f / 2200.0f);

struct Quality
{
    const char* szNorm;
    WORD nSoort;
    const char* szNaam;
    float fSterkte;
    float fE;
    float fGewicht;
    bool bStandaard;
};

// Concrete by EN 1992-1-1 Table 3.1 (fck, Ecm), with the classes C28/35 and C53/65 of the Dutch annex;
// lightweight concrete by Table 11.3.1; structural steel by EN 1993-1-1 Table 3.1 (fy for t <= 40 mm);
// sheet-pile steel by EN 10248-1 (hot rolled) and EN 10249-1 (cold formed) and roof-sheet steel by EN 10346,
// their yield strengths those their names give; reinforcing steel by Annex C; prestressing steel by EN
// 10138; and the
// qualities of the old Dutch norm, kept for projects made under it (their moduli are not kept).
const Quality QUALITIES[] = {
    {kFamilyEurocode, KRPRF_MAT_BETON, "C12/15", 12, 27000, WEIGHT_CONCRETE, false},
    {kFamilyEurocode, KRPRF_MAT_BETON, "C16/20", 16, 29000, WEIGHT_CONCRETE, false},
    {kFamilyEurocode, KRPRF_MAT_BETON, "C20/25", 20, 30000, WEIGHT_CONCRETE, false},
    {kFamilyEurocode, KRPRF_MAT_BETON, "C25/30", 25, 31000, WEIGHT_CONCRETE, true},
    {kFamilyEurocode, KRPRF_MAT_BETON, "C28/35", 28, 32000, WEIGHT_CONCRETE, false},
    {kFamilyEurocode, KRPRF_MAT_BETON, "C30/37", 30, 33000, WEIGHT_CONCRETE, false},
    {kFamilyEurocode, KRPRF_MAT_BETON, "C35/45", 35, 34000, WEIGHT_CONCRETE, false},
    {kFamilyEurocode, KRPRF_MAT_BETON, "C40/50", 40, 35000, WEIGHT_CONCRETE, false},
    {kFamilyEurocode, KRPRF_MAT_BETON, "C45/55", 45, 36000, WEIGHT_CONCRETE, false},
    {kFamilyEurocode, KRPRF_MAT_BETON, "C50/60", 50, 37000, WEIGHT_CONCRETE, false},
    {kFamilyEurocode, KRPRF_MAT_BETON, "C53/65", 53, 38000, WEIGHT_CONCRETE, false},
    {kFamilyEurocode, KRPRF_MAT_BETON, "C55/67", 55, 38000, WEIGHT_CONCRETE, false},
    {kFamilyEurocode, KRPRF_MAT_BETON, "C60/75", 60, 39000, WEIGHT_CONCRETE, false},
    {kFamilyEurocode, KRPRF_MAT_BETON, "C70/85", 70, 41000, WEIGHT_CONCRETE, false},
    {kFamilyEurocode, KRPRF_MAT_BETON, "C80/95", 80, 42000, WEIGHT_CONCRETE, false},
    {kFamilyEurocode, KRPRF_MAT_BETON, "C90/105", 90, 44000, WEIGHT_CONCRETE, false},
    {kFamilyEurocode, KRPRF_MAT_LICHTBETON, "LC12/13", 12, 27000 * ETA_E, WEIGHT_LIGHTWEIGHT, false},
    {kFamilyEurocode, KRPRF_MAT_LICHTBETON, "LC16/18", 16, 29000 * ETA_E, WEIGHT_LIGHTWEIGHT, false},
    {kFamilyEurocode, KRPRF_MAT_LICHTBETON, "LC20/22", 20, 30000 * ETA_E, WEIGHT_LIGHTWEIGHT, false},
    {kFamilyEurocode, KRPRF_MAT_LICHTBETON, "LC25/28", 25, 31000 * ETA_E, WEIGHT_LIGHTWEIGHT, true},
    {kFamilyEurocode, KRPRF_MAT_LICHTBETON, "LC30/33", 30, 33000 * ETA_E, WEIGHT_LIGHTWEIGHT, false},
    {kFamilyEurocode, KRPRF_MAT_LICHTBETON, "LC35/38", 35, 34000 * ETA_E, WEIGHT_LIGHTWEIGHT, false},
    {kFamilyEurocode, KRPRF_MAT_LICHTBETON, "LC40/44", 40, 35000 * ETA_E, WEIGHT_LIGHTWEIGHT, false},
    {kFamilyEurocode, KRPRF_MAT_LICHTBETON, "LC45/50", 45, 36000 * ETA_E, WEIGHT_LIGHTWEIGHT, false},
    {kFamilyEurocode, KRPRF_MAT_LICHTBETON, "LC50/55", 50, 37000 * ETA_E, WEIGHT_LIGHTWEIGHT, false},
    {kFamilyEurocode, KRPRF_MAT_LICHTBETON, "LC55/60", 55, 38000 * ETA_E, WEIGHT_LIGHTWEIGHT, false},
    {kFamilyEurocode, KRPRF_MAT_LICHTBETON, "LC60/66", 60, 39000 * ETA_E, WEIGHT_LIGHTWEIGHT, false},
    {kFamilyEurocode, KRPRF_MAT_LICHTBETON, "LC70/77", 70, 41000 * ETA_E, WEIGHT_LIGHTWEIGHT, false},
    {kFamilyEurocode, KRPRF_MAT_LICHTBETON, "LC80/88", 80, 42000 * ETA_E, WEIGHT_LIGHTWEIGHT, false},
    {kFamilyEurocode, KRPRF_MAT_STAAL, "S235", 235, EA, WEIGHT_STEEL, true},
    {kFamilyEurocode, KRPRF_MAT_STAAL, "S275", 275, EA, WEIGHT_STEEL, false},
    {kFamilyEurocode, KRPRF_MAT_STAAL, "S355", 355, EA, WEIGHT_STEEL, false},
    {kFamilyEurocode, KRPRF_MAT_STAAL, "S420", 420, EA, WEIGHT_STEEL, false},
    {kFamilyEurocode, KRPRF_MAT_STAAL, "S460", 460, EA, WEIGHT_STEEL, false},
    {kFamilyEurocode, KRPRF_MAT_DAMWANDSTAAL, "S240GP", 240, EA, WEIGHT_STEEL, true},
    {kFamilyEurocode, KRPRF_MAT_DAMWANDSTAAL, "S270GP", 270, EA, WEIGHT_STEEL, false},
    {kFamilyEurocode, KRPRF_MAT_DAMWANDSTAAL, "S320GP", 320, EA, WEIGHT_STEEL, false},
    {kFamilyEurocode, KRPRF_MAT_DAMWANDSTAAL, "S355GP", 355, EA, WEIGHT_STEEL, false},
    {kFamilyEurocode, KRPRF_MAT_DAMWANDSTAAL, "S390GP", 390, EA, WEIGHT_STEEL, false},
    {kFamilyEurocode, KRPRF_MAT_DAMWANDSTAAL, "S430GP", 430, EA, WEIGHT_STEEL, false},
    {kFamilyEurocode, KRPRF_MAT_DAMWANDSTAAL, "S235JRC", 235, EA, WEIGHT_STEEL, false},
    {kFamilyEurocode, KRPRF_MAT_DAMWANDSTAAL, "S275JRC", 275, EA, WEIGHT_STEEL, false},
    {kFamilyEurocode, KRPRF_MAT_DAMWANDSTAAL, "S355JRC", 355, EA, WEIGHT_STEEL, false},
    {kFamilyEurocode, KRPRF_MAT_DAKPLAATSTAAL, "S320GD", 320, EA, WEIGHT_STEEL, true},
    {kFamilyEurocode, KRPRF_MAT_BETONSTAAL, "B400A", 400, ES, WEIGHT_STEEL, false},
    {kFamilyEurocode, KRPRF_MAT_BETONSTAAL, "B400B", 400, ES, WEIGHT_STEEL, false},
    {kFamilyEurocode, KRPRF_MAT_BETONSTAAL, "B400C", 400, ES, WEIGHT_STEEL, false},
    {kFamilyEurocode, KRPRF_MAT_BETONSTAAL, "B500A", 500, ES, WEIGHT_STEEL, false},
    {kFamilyEurocode, KRPRF_MAT_BETONSTAAL, "B500B", 500, ES, WEIGHT_STEEL, true},
    {kFamilyEurocode, KRPRF_MAT_BETONSTAAL, "B500C", 500, ES, WEIGHT_STEEL, false},
    {kFamilyEurocode, KRPRF_MAT_BETONSTAAL, "B600A", 600, ES, WEIGHT_STEEL, false},
    {kFamilyEurocode, KRPRF_MAT_BETONSTAAL, "B600B", 600, ES, WEIGHT_STEEL, false},
    {kFamilyEurocode, KRPRF_MAT_BETONSTAAL, "B600C", 600, ES, WEIGHT_STEEL, false},
    {kFamilyEurocode, KRPRF_MAT_VOORSPANSTAAL, "Y1030H", 1030, EP_WIRE_BAR, WEIGHT_STEEL, false},
    {kFamilyEurocode, KRPRF_MAT_VOORSPANSTAAL, "Y1100H", 1100, EP_WIRE_BAR, WEIGHT_STEEL, false},
    {kFamilyEurocode, KRPRF_MAT_VOORSPANSTAAL, "Y1230H", 1230, EP_WIRE_BAR, WEIGHT_STEEL, false},
    {kFamilyEurocode, KRPRF_MAT_VOORSPANSTAAL, "Y1570C", 1570, EP_WIRE_BAR, WEIGHT_STEEL, false},
    {kFamilyEurocode, KRPRF_MAT_VOORSPANSTAAL, "Y1670C", 1670, EP_WIRE_BAR, WEIGHT_STEEL, false},
    {kFamilyEurocode, KRPRF_MAT_VOORSPANSTAAL, "Y1770C", 1770, EP_WIRE_BAR, WEIGHT_STEEL, false},
    {kFamilyEurocode, KRPRF_MAT_VOORSPANSTAAL, "Y1860C", 1860, EP_WIRE_BAR, WEIGHT_STEEL, false},
    {kFamilyEurocode, KRPRF_MAT_VOORSPANSTAAL, "Y1860S3", 1860, EP_STRAND, WEIGHT_STEEL, false},
    {kFamilyEurocode, KRPRF_MAT_VOORSPANSTAAL, "Y1960S3", 1960, EP_STRAND, WEIGHT_STEEL, false},
    {kFamilyEurocode, KRPRF_MAT_VOORSPANSTAAL, "Y2060S3", 2060, EP_STRAND, WEIGHT_STEEL, false},
    {kFamilyEurocode, KRPRF_MAT_VOORSPANSTAAL, "Y1770S7", 1770, EP_STRAND, WEIGHT_STEEL, false},
    {kFamilyEurocode, KRPRF_MAT_VOORSPANSTAAL, "Y1860S7", 1860, EP_STRAND, WEIGHT_STEEL, true},
    {kFamilyNen, KRPRF_MAT_BETON, "B15", 15, 0, WEIGHT_CONCRETE, false},
    {kFamilyNen, KRPRF_MAT_BETON, "B25", 25, 0, WEIGHT_CONCRETE, false},
    {kFamilyNen, KRPRF_MAT_BETON, "B35", 35, 0, WEIGHT_CONCRETE, true},
    {kFamilyNen, KRPRF_MAT_BETON, "B45", 45, 0, WEIGHT_CONCRETE, false},
    {kFamilyNen, KRPRF_MAT_BETON, "B55", 55, 0, WEIGHT_CONCRETE, false},
    {kFamilyNen, KRPRF_MAT_BETON, "B65", 65, 0, WEIGHT_CONCRETE, false},
    {kFamilyNen, KRPRF_MAT_BETONSTAAL, "FeB 220 HWL", 220, 0, WEIGHT_STEEL, false},
    {kFamilyNen, KRPRF_MAT_BETONSTAAL, "FeB 400 HWL", 400, 0, WEIGHT_STEEL, false},
    {kFamilyNen, KRPRF_MAT_BETONSTAAL, "FeB 400 HK", 400, 0, WEIGHT_STEEL, false},
    {kFamilyNen, KRPRF_MAT_BETONSTAAL, "FeB 500 HWL", 500, 0, WEIGHT_STEEL, false},
    {kFamilyNen, KRPRF_MAT_BETONSTAAL, "FeB 500 HK", 500, 0, WEIGHT_STEEL, false},
    {kFamilyNen, KRPRF_MAT_BETONSTAAL, "FeB 500 HKN", 500, 0, WEIGHT_STEEL, true},
    {kFamilyNen, KRPRF_MAT_BETONSTAAL, "FeB 500 HWN", 500, 0, WEIGHT_STEEL, false},
    {kFamilyNen, KRPRF_MAT_VOORSPANSTAAL, "FeP 1030", 1030, 0, WEIGHT_STEEL, false},
    {kFamilyNen, KRPRF_MAT_VOORSPANSTAAL, "FeP 1080", 1080, 0, WEIGHT_STEEL, false},
    {kFamilyNen, KRPRF_MAT_VOORSPANSTAAL, "FeP 1230", 1230, 0, WEIGHT_STEEL, false},
    {kFamilyNen, KRPRF_MAT_VOORSPANSTAAL, "FeP 1670", 1670, 0, WEIGHT_STEEL, false},
    {kFamilyNen, KRPRF_MAT_VOORSPANSTAAL, "FeP 1770", 1770, 0, WEIGHT_STEEL, false},
    {kFamilyNen, KRPRF_MAT_VOORSPANSTAAL, "FeP 1860", 1860, 0, WEIGHT_STEEL, true},
};

constexpr const char* KRPRF_TAG_DATA = "KRPRF data";

const char* KindName(WORD nSoort)
{
    switch (nSoort)
    {
    case KRPRF_MAT_STAAL:
        return "Staal";
    case KRPRF_MAT_BETON:
        return "Beton";
    case KRPRF_MAT_DAMWANDSTAAL:
        return "Damwandstaal";
    case KRPRF_MAT_DAKPLAATSTAAL:
        return "Dakplaatstaal";
    case KRPRF_MAT_LICHTBETON:
        return "Lichtbeton";
    case KRPRF_MAT_BETONSTAAL:
        return "Betonstaal";
    case KRPRF_MAT_VOORSPANSTAAL:
        return "Voorspanstaal";
    default:
        return "";
    }
}

bool Matches(const Quality& k, const KRPRF_ZoekFilter* pFilter)
{
    if (pFilter == nullptr)
        return true;
    return (pFilter->iSoort <= 0 || k.nSoort == pFilter->iSoort) &&
           (pFilter->iMaxSoort < 0 || k.nSoort <= pFilter->iMaxSoort);
}

void CopyCut(char* szDoel, size_t nGrootte, const char* szBron)
{
    std::strncpy(szDoel, szBron, nGrootte - 1);
    szDoel[nGrootte - 1] = '\0';
}
} // namespace

extern "C" void KRPRF_GetNormNaam(SHORT nNorm, char* szNaam, INT nGrootte)
{
    if (szNaam == nullptr || nGrootte < 1)
        return;
    const char* s = nNorm == NORM_NEN ? kFamilyNen : (krlib::IsEurocodeNorm(nNorm) ? kFamilyEurocode : "");
    CopyCut(szNaam, static_cast<size_t>(nGrootte), s);
}

extern "C" void KRPRF_InitZoekFilter(KRPRF_ZoekFilter* pFilter, INT iSoort, INT iMaxSoort, INT bIngetrokken)
{
    pFilter->iSoort = iSoort;
    pFilter->iMaxSoort = iMaxSoort;
    pFilter->bIngetrokken = bIngetrokken;
}

extern "C" void KRPRF_CopyZoekFilter(KRPRF_ZoekFilter* pDoel, const KRPRF_ZoekFilter* pBron)
{
    *pDoel = *pBron;
}

extern "C" BOOL KRPRF_IsIdenticalFilter(const KRPRF_ZoekFilter* pA, const KRPRF_ZoekFilter* pB)
{
    return pA->iSoort == pB->iSoort && pA->iMaxSoort == pB->iMaxSoort && pA->bIngetrokken == pB->bIngetrokken;
}

extern "C" INT KRPRF_GetMaterialenKwaliteitLijst(MateriaalKwaliteitItem** ppLijst, const char* szMateriaal,
                                                 const char* szNorm, const KRPRF_ZoekFilter* pFilter,
                                                 INT* pnAantal)
{
    *ppLijst = nullptr;
    *pnAantal = 0;
    std::vector<const Quality*> gevonden;
    for (const Quality& k : QUALITIES)
    {
        if (szNorm != nullptr && _stricmp(k.szNorm, szNorm) != 0)
            continue;
        if (szMateriaal != nullptr && *szMateriaal != '\0' && _stricmp(k.szNaam, szMateriaal) != 0)
            continue;
        if (Matches(k, pFilter))
            gevonden.push_back(&k);
    }
    if (gevonden.empty())
        return 0;
    auto* pLijst = static_cast<MateriaalKwaliteitItem*>(
        KRLIB_calloc(KRPRF_TAG_DATA, gevonden.size(), sizeof(MateriaalKwaliteitItem), __FILE__, __LINE__));
    if (pLijst == nullptr)
        return 1;
    for (size_t i = 0; i < gevonden.size(); ++i)
    {
        pLijst[i].nSoort = static_cast<SHORT>(gevonden[i]->nSoort);
        CopyCut(pLijst[i].szNaam, sizeof pLijst[i].szNaam, gevonden[i]->szNaam);
        CopyCut(pLijst[i].szNorm, sizeof pLijst[i].szNorm, gevonden[i]->szNorm);
        CopyCut(pLijst[i].szSoortNaam, sizeof pLijst[i].szSoortNaam, KindName(gevonden[i]->nSoort));
    }
    *ppLijst = pLijst;
    *pnAantal = static_cast<INT>(gevonden.size());
    return 0;
}

extern "C" void KRPRF_FreeData(void* pData)
{
    KRLIB_Free(KRPRF_TAG_DATA, &pData, 0, __FILE__, __LINE__);
}

extern "C" INT KRPRF_ReadMatSoort(SHORT nNorm, const KRPRF_ZoekFilter* pFilter, const char* szNaam,
                                  const char* szSoortNaam, MateriaalSoort* pSoort)
{
    char szNorm[16] = {};
    KRPRF_GetNormNaam(nNorm, szNorm, sizeof szNorm);
    if (szNaam == nullptr || pSoort == nullptr)
        return 1;
    for (const Quality& k : QUALITIES)
    {
        if (_stricmp(k.szNorm, szNorm) != 0 || _stricmp(k.szNaam, szNaam) != 0 || !Matches(k, pFilter))
            continue;
        if (szSoortNaam != nullptr && *szSoortNaam != '\0' && _stricmp(KindName(k.nSoort), szSoortNaam) != 0)
            continue;
        *pSoort = MateriaalSoort{};
        pSoort->nSoort = k.nSoort;
        pSoort->bStandaard = k.bStandaard ? 1 : 0;
        CopyCut(pSoort->szNaam, sizeof pSoort->szNaam, k.szNaam);
        pSoort->fSterkte = k.fSterkte;
        pSoort->fE = k.fE;
        pSoort->fEAlternatief = k.fE;
        pSoort->fGewicht = k.fGewicht;
        return 0;
    }
    return 1;
}

extern "C" const char* KRPRF_TotaleMateriaalNaam(INT iType, INT iSubType)
{
    static const struct
    {
        INT iType, iSubType;
        const char* szNaam;
    } NAMEN[] = {
        {KRPRF_MAT_STAAL, 0, "Staal"},
        {KRPRF_MAT_BETON, 0, "Beton"},
        {KRPRF_MAT_HOUT, 0, "Hout"},
        {KRPRF_MAT_LICHTBETON, 0, "Lichtbeton"},
        {KRPRF_MAT_STAALBETON, KRPRF_MAT_STAAL, "Staalbeton Staal"},
        {KRPRF_MAT_STAALBETON, KRPRF_MAT_BETON, "Staalbeton Beton"},
        {KRPRF_MAT_BETONSTAAL, 0, "Betonstaal"},
        {KRPRF_MAT_VOORSPANSTAAL, 0, "Voorspanstaal"},
        {KRPRF_MAT_GEINTEGREERD, 0, "Geintegreerd"},
    };
    for (const auto& n : NAMEN)
        if (n.iType == iType && n.iSubType == iSubType)
            return n.szNaam;
    return "";
}

extern "C" BOOL KRPRF_IsStijfProfiel(const char* szProfiel)
{
    if (szProfiel == nullptr || MV_SettingGetCurrentFamilie() != 2)
        return FALSE;
    for (const char* s : {"Stijf", "Steif", "Stiff", "Rigid"})
        if (_stricmp(szProfiel, s) == 0)
            return TRUE;
    return FALSE;
}
