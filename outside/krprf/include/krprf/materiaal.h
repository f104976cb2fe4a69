// The material-quality database of the profile library: concrete, lightweight concrete, reinforcing and
// prestressing steel per norm, the search filter and the record the program reads.
#pragma once

#include <win32/types.h>

#include <cstddef>

// Material kinds.
enum : WORD
{
    KRPRF_MAT_STAAL = 1,
    KRPRF_MAT_BETON = 2,
    KRPRF_MAT_HOUT = 3,
    KRPRF_MAT_DAMWANDSTAAL = 5,  // steel of sheet piles
    KRPRF_MAT_DAKPLAATSTAAL = 6, // steel of roof sheets
    KRPRF_MAT_LICHTBETON = 11,
    KRPRF_MAT_STAALBETON = 12, // steel-concrete composite
    KRPRF_MAT_BETONSTAAL = 13,
    KRPRF_MAT_VOORSPANSTAAL = 14,
    KRPRF_MAT_GEINTEGREERD = 16, // integrated steel
    KRPRF_MAT_STIJF = 17,
};

// One material quality (68 bytes). Strengths and moduli in N/mm2, weight in kN/m3.
struct MateriaalSoort
{
    WORD nSoort;    // material kind
    WORD wReserve;  //
    INT bStandaard; // 1: the default material of its kind
    char szNaam[16];
    float fSterkte;      // 24: characteristic strength (fck, fyk, fpk)
    float fE;            // 28: modulus of elasticity
    float fEAlternatief; // 32: modulus for the alternative calculation (here the same)
    float fGewicht;      // 36: weight
    float fReserve[7];
};
static_assert(sizeof(MateriaalSoort) == 68);
static_assert(offsetof(MateriaalSoort, szNaam) == 8 && offsetof(MateriaalSoort, fSterkte) == 24 &&
              offsetof(MateriaalSoort, fE) == 28 && offsetof(MateriaalSoort, fEAlternatief) == 32);

// One entry of the quality list (64 bytes): the name from byte 2, the norm name from byte 26, the kind's
// name from byte 42.
struct MateriaalKwaliteitItem
{
    SHORT nSoort;
    char szNaam[24];
    char szNorm[16];
    char szSoortNaam[22];
};
static_assert(sizeof(MateriaalKwaliteitItem) == 64);
static_assert(offsetof(MateriaalKwaliteitItem, szNorm) == 26 &&
              offsetof(MateriaalKwaliteitItem, szSoortNaam) == 42);

// Search filter: the material kind (0 or -1: every kind), the highest kind taken (-1: no bound), and
// whether qualities withdrawn from the database are taken as well (this database holds none).
struct KRPRF_ZoekFilter
{
    INT iSoort;
    INT iMaxSoort;
    INT bIngetrokken;
};

extern "C"
{
    // The norm's name in the database: 1 "NEN", 2 to 4 "Eurocode EN", else empty.
    void KRPRF_GetNormNaam(SHORT nNorm, char* szNaam, INT nGrootte);

    void KRPRF_InitZoekFilter(KRPRF_ZoekFilter* pFilter, INT iSoort, INT iMaxSoort, INT bIngetrokken);
    void KRPRF_CopyZoekFilter(KRPRF_ZoekFilter* pDoel, const KRPRF_ZoekFilter* pBron);
    BOOL KRPRF_IsIdenticalFilter(const KRPRF_ZoekFilter* pA, const KRPRF_ZoekFilter* pB);

    // The qualities of a norm (szNorm, compared case-insensitively; szMateriaal "" for every name) that pass
    // the filter, as a new list the caller frees with KRPRF_FreeData. 0 on success (also for an empty list).
    INT KRPRF_GetMaterialenKwaliteitLijst(MateriaalKwaliteitItem** ppLijst, const char* szMateriaal,
                                          const char* szNorm, const KRPRF_ZoekFilter* pFilter, INT* pnAantal);
    void KRPRF_FreeData(void* pData);

    // Reads the quality of that name and kind name under the norm into *pSoort: 0 when found, else 1.
    INT KRPRF_ReadMatSoort(SHORT nNorm, const KRPRF_ZoekFilter* pFilter, const char* szNaam,
                           const char* szSoortNaam, MateriaalSoort* pSoort);

    // The name of a material type and subtype as the settings of the standard materials key it: steel (1, 0),
    // concrete (2, 0), timber (3, 0), lightweight concrete (11, 0), the steel and the concrete of a
    // steel-concrete composite (12, 1) and (12, 2), reinforcing steel (13, 0), prestressing steel (14, 0),
    // integrated steel (16, 0); empty for any other pair.
    const char* KRPRF_TotaleMateriaalNaam(INT iType, INT iSubType);

    // A profile name that stands for a stiff element ("Stijf", "Steif", "Stiff", "Rigid" in any case), in
    // the product family whose profiles know stiff elements (family 2 of the general library).
    BOOL KRPRF_IsStijfProfiel(const char* szProfiel);

    // General database values: database 1 (profiles) and 2 (materials) and their versions. 0 on success.
    INT KRPRF_GetAlgemeen(INT iDatabase, INT* piVersie);
    // Writes the version of database 1 or 2 for this process. 0 on success.
    INT KRPRF_SetAlgemeen(INT iDatabase, INT iVersie);

    // Material names: a lightweight concrete class ("LC" and a digit), a structural steel ("S" and its
    // yield strength); yes 1, no 0.
    INT KRPRF_IsLichtBeton(const char* szMateriaal);
    INT KRPRF_IsStaal(const char* szMateriaal);
}
