// Materials: the cached material qualities of a norm, the reinforcing and prestressing steel grades of the
// old Dutch norm and of EN 1992-1-1, the distances of the reinforcement layers from the faces and a density.
#pragma once

#include <krbet/cover.h>
#include <krprf/materiaal.h>

#include <ctime>

// A reinforcing-steel grade of the old Dutch norm.
struct BetonstaalNEN
{
    char szNaam[20];
    double dFyk;
    INT iVlag1;
    INT iVlag2;
    INT iSoort; // kind handed to the concrete library
    INT iId;
};

// A reinforcing-steel grade of EN 1992-1-1.
struct BetonstaalEN
{
    char szNaam[20];
    double dFyk;
    INT iVlag;
    double dEpsUk; // per cent
    INT iId;
};

// A prestressing-steel grade as the grade choice compares them: the old Dutch rows and the distinct grades
// of the EN table (the tensile strength, Fp0.1k, a further value and the elongation in per cent).
struct VoorspanstaalItem
{
    char szNaam[32];
    double dFpk;
    double dFp01k;
    double dWaarde3;
    double dRek; // per cent
    INT iId;
};

// A record of the EN prestressing-steel table; the leading fields are the columns of the settings table
// "EcVspTypen". Forces in N, areas in mm2, strengths in N/mm2.
struct VoorspanStaalRecord
{
    char szName[20];
    char szType[4];
    double dNumber;
    double dDiameter;
    double dCrossSection;
    double dTensileStrength;
    double dMass;
    double dFm;
    double dFmMax;
    double dFp01k;
    double dWaarde88;
    double dRek; // per cent
    INT iReserve;
    INT bIndented;
    INT iStaafType;
    INT iStaafKlasse;
};
static_assert(sizeof(VoorspanStaalRecord) == 120);

inline constexpr int KRFRMLIB_AANTAL_BETONSTAAL_NEN = 7;
inline constexpr int KRFRMLIB_AANTAL_BETONSTAAL_EN = 10;
inline constexpr int KRFRMLIB_AANTAL_VOORSPANSTAAL_NEN = 6;
extern const BetonstaalNEN KRFRMLIB_BetonstaalNEN[KRFRMLIB_AANTAL_BETONSTAAL_NEN];
extern const BetonstaalEN KRFRMLIB_BetonstaalEN[KRFRMLIB_AANTAL_BETONSTAAL_EN];
extern const VoorspanstaalItem KRFRMLIB_VoorspanstaalNEN[KRFRMLIB_AANTAL_VOORSPANSTAAL_NEN];

// Inputs and outputs of KRFRMLIB_BepaalDekkingAfstanden, per face.
struct DekkingZijde
{
    double dDekking;
    double dLaagP;
    double dLaagQ;
    INT iVolgorde; // 1 or 2
};
struct DekkingAfstanden
{
    INT iCode[2];
    double dWaarde[2];
    double dAfstand[2];
};

// The environment classes of both faces (index 0: the top face): the class codes as entered, converted in
// place, and the environment data they give.
struct MilieuklassenRecord
{
    INT iKlasse[2];
    STR_MILIEUGEGEVENS milieu[2];
};

extern "C"
{
    // The user's standard material of a material type and subtype, kept in the settings file of the standard
    // materials (section "Standaard Materiaal", key KRPRF_TotaleMateriaalNaam): at most 15 characters into
    // szNaam (16 bytes), "" when none is stored. A pair without a key leaves szNaam as it is.
    void KRFRMLIB_GetStandaardMateriaal(INT iType, INT iSubType, char* szNaam);
    // Stores it (written to the file when the settings file is flushed); nothing for a pair without a key.
    void KRFRMLIB_SetStandaardMateriaal(INT iType, INT iSubType, const char* szNaam);
    // TRUE when the settings file of the standard materials exists.
    BOOL KRFRMLIB_IsStandaardMateriaalBestand();
    // TRUE when the active concrete norm is not NEN 6720 (NORM_NEN).
    BOOL KRFRMLIB_IsEurocodeNorm();

    // The cached quality of that kind with the smallest strength not below fSterkte (the first on ties),
    // or null. The cache is (re)loaded for the norm and the filter whenever they differ from the last.
    const MateriaalSoort* KRFRMLIB_GetMateriaalUitSterkte(SHORT nNorm, INT nSoort, float fSterkte,
                                                          const KRPRF_ZoekFilter* pFilter);
    // The cached quality of that name (case-insensitive); for a stiff profile name without a record the
    // stiff default record; else null.
    const MateriaalSoort* KRFRMLIB_GetMateriaalUitNaam(SHORT nNorm, const char* szNaam,
                                                       const KRPRF_ZoekFilter* pFilter);
    // Record iIndex of the cache, null past its end.
    const MateriaalSoort* KRFRMLIB_GetMateriaal(SHORT nNorm, INT iIndex, const KRPRF_ZoekFilter* pFilter);
    // Copies the qualities of a kind (-1: all) into pDoel and sorts them; the number copied. When more
    // qualify than fit, pDoel is filled in cache order and nGrootte is returned.
    INT KRFRMLIB_GetMaterialenLijst(INT nSoort, SHORT nNorm, MateriaalSoort* pDoel, INT nGrootte,
                                    const KRPRF_ZoekFilter* pFilter);
    // The same with the filter of the profile database's version (GetProfileGeneralValue).
    INT KRFRMLIB_GetMaterialenLijstStd(INT nSoort, SHORT nNorm, MateriaalSoort* pDoel, INT nGrootte);
    void KRFRMLIB_FreeMaterialenLijst();
    void KRFRMLIB_SetSorteerNormFamilie(INT iFamilie);
    INT KRFRMLIB_GetSorteerNormFamilie();

    // Properties of a reinforcing-steel grade (NORM_NEN: the old Dutch tables, with prestressing steel;
    // other norms: the EN table with the class of Annex C). Outputs start as -1, 0, 0, -1, -1.
    void KRFRMLIB_GetBetonstaalEigenschappen(const NormFnRecord* pNorm, SHORT nNorm, const char* szNaam,
                                             INT* piStaalType, double* pdFyk, double* pdTweede, INT* piKlasse,
                                             INT* piRij);
    // The grade of the target norm nearest to the properties; its name goes to szNaam.
    void KRFRMLIB_BepaalBetonstaalUitEigenschappen(const NormFnRecord* pNorm, SHORT nDoelNorm, INT iTabelId,
                                                   double dFyk, double dTweede, INT iOngebruikt, char* szNaam,
                                                   INT nGrootte, INT* piRij, INT* pbVoorspan);
    // Builds the EN prestressing-steel table once, with the rows of the settings table "EcVspTypen" of the
    // standard materials' settings file over the concrete rules' records: 1 when it is ready. Out of memory
    // stops the program.
    INT KRFRMLIB_InitVoorspanstaalTabel();
    void KRFRMLIB_KopieerVoorspanstaal(const VoorspanStaalRecord* pRecord, VoorspanstaalItem* pDoel);

    // Distances of the two reinforcement layers of both faces (index 0: face 1) from the faces; with bVlag
    // face 1 is measured from the other side over the height fB.
    void KRFRMLIB_BepaalDekkingAfstanden(const DekkingZijde* pZijden, INT bVlag, float fA, float fB,
                                         DekkingAfstanden* pUit);

    // For the annex codes of the Eurocode: clears the environment data of both faces (the freeze and chemical
    // attacks only with bOokVorstEnChemisch).
    void KRFRMLIB_WisMilieuklassen(MilieuklassenRecord* pRecord, INT bOokVorstEnChemisch, INT iBijlage);
    // Converts both faces' classes for the annex (0 to NORM_EC_CEN) through the dialog library's converter,
    // after clearing as above: 1 when both faces converted. 0 when bConverteer is 0; an unknown annex warns.
    INT KRFRMLIB_ConverteerMilieuklassen(MilieuklassenRecord* pRecord, INT bConverteer,
                                         INT bOokVorstEnChemisch, INT iBijlage);

    // Density in kg/m3 from a weight in kN/m3; normal concrete of 24 to 26 kN/m3 takes the concrete rules'.
    double KRFRMLIB_BepaalDichtheid(INT nSoort, double dGewicht);
    void KRFRMLIB_NormaliseerJaar(struct tm* pTijd);
}

namespace krfrmlib
{
// The EN prestressing-steel table as built by KRFRMLIB_InitVoorspanstaalTabel.
const VoorspanStaalRecord* VoorspanstaalTabel(int* pnAantal);
// Drops the table, so that the next KRFRMLIB_InitVoorspanstaalTabel builds it again (tests).
void VergeetVoorspanstaalTabel();
} // namespace krfrmlib

// The general value 1 of the profile library (the version of its profile database).
INT GetProfileGeneralValue();
