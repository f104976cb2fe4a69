// The vocabulary of the type codes: the names of the types, the steel module's codes, the series of sheet
// piles and roof sheets, and the material of each type.
#include "helpers.h"

#include <krlib/texts.h>
#include <krprf/materiaal.h>
#include <krprf/profieltypen.h>
#include <win32/crt.h>

#include <cstring>
#include <string>

using namespace krprf;

namespace
{
// A type's family name (as names begin), the type name the reverse query takes, and its display name in
// Dutch, English and German; null where the type has none.
struct TypeName
{
    KRPRF_TYPE nType;
    const char* szKort;
    const char* szTypeNaam;
    const char* szNl;
    const char* szEn;
    const char* szDe;
};

constexpr TypeName TYPE_NAMES[] = {
    {PRF_BALK, nullptr, "BALK", "Balk", "Beam", "Balken"},
    {PRF_B_H, "B*H", "B*H", "B*H", "B*H", "B*H"},
    {PRF_INP, "INP", "INP", "INP", "INP", "INP"},
    {PRF_IPE, "IPE", "IPE", "IPE", "IPE", "IPE"},
    {PRF_UNP, "UNP", "UNP", "UNP", "UNP", "UNP"},
    {PRF_HEA, "HEA", "HEA", "HEA", "HEA", "HEA"},
    {PRF_HEB, "HEB", "HEB", "HEB", "HEB", "HEB"},
    {PRF_HEM, "HEM", "HEM", "HEM", "HEM", "HEM"},
    {PRF_T, "T", "T-staal", "T-staal", "T-section", "T-Stahl"},
    {PRF_HOEKSTAAL, "H", "Hoekstaal", "Hoekstaal", "Angle", "Winkelstahl"},
    {PRF_BUIS, "B", "Ronde Buis", "Ronde Buis", "Round tube", "Rundrohr"},
    {PRF_KOKER, "K", "KOKER HF", "Koker", "Box", "Hohlprofil"},
    {PRF_H_B, "H*B", "H*B", "H*B", "H*B", "H*B"},
    {PRF_ROND, "ROND", "Rondstaal", "Rondstaal", "Round bar", "Rundstahl"},
    {PRF_STRIP, "STRIP", "Strip", "Strip", "Flat bar", "Flachstahl"},
    {PRF_HD, "HD", "HD", "HD", "HD", "HD"},
    {PRF_IFB, "IFB", "IFB", "IFB", "IFB", "IFB"},
    {PRF_SFB, "SFB", "SFB", "SFB", "SFB", "SFB"},
    {PRF_THQ, "THQ", "THQ", "THQ", "THQ", "THQ"},
    {PRF_RAAT_IPE, "RAAT-IPE", "RAAT IPE", "RAAT-IPE", "RAAT-IPE", "RAAT-IPE"},
    {PRF_RAAT_HEA, "RAAT-HEA", "RAAT HEA", "RAAT-HEA", "RAAT-HEA", "RAAT-HEA"},
    {PRF_RAAT_HEB, "RAAT-HEB", "RAAT HEB", "RAAT-HEB", "RAAT-HEB", "RAAT-HEB"},
    {PRF_RAAT_HEM, "RAAT-HEM", "RAAT HEM", "RAAT-HEM", "RAAT-HEM", "RAAT-HEM"},
    {PRF_UAP, "UAP", "UAP", "UAP", "UAP", "UAP"},
    {PRF_UPE, "UPE", "UPE", "UPE", "UPE", "UPE"},
    {PRF_IPEA, "IPEA", "IPEA", "IPEA", "IPEA", "IPEA"},
    {PRF_IPEO, "IPEO", "IPEO", "IPEO", "IPEO", "IPEO"},
    {PRF_IPEV, "IPEV", "IPEV", "IPEV", "IPEV", "IPEV"},
    {PRF_IPE750, "IPE750", "IPE750", "IPE750", "IPE750", "IPE750"},
    {PRF_HEAA, "HEAA", "HEAA", "HEAA", "HEAA", "HEAA"},
    {PRF_IPET, "IPET", "IPET", "IPET", "IPET", "IPET"},
    {PRF_HEAT, "HEAT", "HEAT", "HEAT", "HEAT", "HEAT"},
    {PRF_HEBT, "HEBT", "HEBT", "HEBT", "HEBT", "HEBT"},
    {PRF_HEMT, "HEMT", "HEMT", "HEMT", "HEMT", "HEMT"},
    {PRF_HP, "HP", "HP", "HP", "HP", "HP"},
    {PRF_HL, "HL", "HL", "HL", "HL", "HL"},
    {PRF_HEC, "HEC", "HEC", "HEC", "HEC", "HEC"},
    {PRF_CC_K, "CC-K", "CC-K", "CC-K", "CC-K", "CC-K"},
    {PRF_CC_B, "CC-B", "CC-B", "CC-B", "CC-B", "CC-B"},
    {PRF_UB, "UB", "UB", "UB", "UB", "UB"},
    {PRF_UC, "UC", "UC", "UC", "UC", "UC"},
    {PRF_SIGMABEAM, "SIGMABEAM", "Sigmabeam", "Sigmabeam", "Sigmabeam", "Sigmabeam"},
    {PRF_HLZ, "HLZ", "HLZ", "HLZ", "HLZ", "HLZ"},
};

// Types whose elements carry a material of their own, and the materials of sheet piles and roof sheets.
constexpr KRPRF_TYPE TYPE_WITHOUT_MATERIAL = 89;
constexpr KRPRF_TYPE TYPE_TIMBER = 91;
constexpr KRPRF_TYPE TYPE_STIFF = 96;
constexpr KRPRF_MATERIAAL MAT_SHEET_PILE = 5;
constexpr KRPRF_MATERIAAL MAT_ROOF_SHEET = 6;

const TypeName* FindTypeName(KRPRF_TYPE nType)
{
    for (const TypeName& t : TYPE_NAMES)
        if (t.nType == nType)
            return &t;
    return nullptr;
}

// The series of sheet piles and roof sheets, with the shape and process their makers' catalogues give (0
// where this library does not know them).
constexpr Series PRODUCT_SERIES[] = {
    {101, "OMEGA", nullptr, "Omega", DMW_VORM_OMEGA, PROCEDE_KOUDGEVORMD},
    {102, "Z", nullptr, "Z", DMW_VORM_Z, PROCEDE_KOUDGEVORMD},
    {103, "LARSSEN", nullptr, "Larssen", DMW_VORM_U, PROCEDE_WARMGEWALST},
    {104, "HOESCH", nullptr, "Hoesch", DMW_VORM_Z, PROCEDE_WARMGEWALST},
    {105, "FL", nullptr, "Hoesch Union", DMW_VORM_VLAK, PROCEDE_WARMGEWALST},
    {106, "HL", nullptr, "Hoesch Lichtprofiel", DMW_VORM_ONBEKEND, PROCEDE_KOUDGEVORMD},
    {107, "HKD", nullptr, "Hoesch Kanaaldeel", DMW_VORM_ONBEKEND, PROCEDE_KOUDGEVORMD},
    {108, "HT", nullptr, "Hoesch Tafelprofiel", DMW_VORM_ONBEKEND, PROCEDE_WARMGEWALST},
    {109, "PU", nullptr, "Arbed PU", DMW_VORM_U, PROCEDE_WARMGEWALST},
    {110, "BU", nullptr, "Arbed BU", DMW_VORM_U, PROCEDE_WARMGEWALST},
    {111, "L", nullptr, "Arbed L", DMW_VORM_U, PROCEDE_WARMGEWALST},
    {112, "BZ", nullptr, "Arbed BZ", DMW_VORM_Z, PROCEDE_WARMGEWALST},
    {113, "AZ", nullptr, "Arbed AZ", DMW_VORM_Z, PROCEDE_WARMGEWALST},
    {114, "RZ", nullptr, "RZ", DMW_VORM_Z, PROCEDE_ONBEKEND},
    {115, "AU", nullptr, "Arbed AU", DMW_VORM_U, PROCEDE_WARMGEWALST},
    {116, "DWU", "DWUM", "Arbed DWU", DMW_VORM_U, PROCEDE_ONBEKEND},
    {117, "DWZ", nullptr, "Arbed DWZ", DMW_VORM_Z, PROCEDE_ONBEKEND},
    {118, "JSP", nullptr, "Arbed JSP", DMW_VORM_U, PROCEDE_WARMGEWALST},
    {119, "LX", nullptr, "British Steel LX", DMW_VORM_U, PROCEDE_WARMGEWALST},
    {120, "PAL", nullptr, "ProfilArbed PAL", DMW_VORM_ONBEKEND, PROCEDE_KOUDGEVORMD},
    {121, "PAU", nullptr, "ProfilArbed PAU", DMW_VORM_U, PROCEDE_KOUDGEVORMD},
    {122, "PAZ", nullptr, "ProfilArbed PAZ", DMW_VORM_Z, PROCEDE_KOUDGEVORMD},
    {123, "GU", nullptr, "Arbed GU", DMW_VORM_U, PROCEDE_WARMGEWALST},
    {124, "WRL", nullptr, "Wanhui WRL", DMW_VORM_ONBEKEND, PROCEDE_KOUDGEVORMD},
    {125, "WRS", nullptr, "Wanhui WRS", DMW_VORM_ONBEKEND, PROCEDE_KOUDGEVORMD},
    {126, "WRU", nullptr, "Wanhui WRU", DMW_VORM_U, PROCEDE_KOUDGEVORMD},
    {127, "WRZ", nullptr, "Wanhui WRZ", DMW_VORM_Z, PROCEDE_KOUDGEVORMD},
    {128, "FMO", nullptr, "FMO", DMW_VORM_OMEGA, PROCEDE_KOUDGEVORMD},
    {129, "PZC", nullptr, "Gerdau PZC", DMW_VORM_Z, PROCEDE_WARMGEWALST},
    {130, "PS", nullptr, "Gerdau PS", DMW_VORM_VLAK, PROCEDE_WARMGEWALST},
    {131, "ZZ", nullptr, "ZiZhu ZZ", DMW_VORM_Z, PROCEDE_ONBEKEND},
    {132, "RC", nullptr, "ArcelorMittal RC", DMW_VORM_ONBEKEND, PROCEDE_ONBEKEND},
    {PRF_SAB, "SAB", nullptr, "SAB", DMW_VORM_ONBEKEND, PROCEDE_KOUDGEVORMD},
};

// Profile types 1 to 16 and the steel module's codes; the other codes are the same in both.
constexpr KRPRF_TYPE STEEL_TO_PRF[17] = {PRF_GEEN,      PRF_INP,       PRF_IPE, PRF_HEA,   PRF_HEB, PRF_HEM,
                                         PRF_HOEKSTAAL, PRF_HOEKSTAAL, PRF_UNP, PRF_T,     PRF_T,   PRF_KOKER,
                                         PRF_BUIS,      PRF_BALK,      PRF_B_H, PRF_STRIP, PRF_ROND};
constexpr INT PRF_TO_STEEL[17] = {0, 13, 14, 1, 2, 8, 3, 4, 5, 9, 6, 12, 11, 13, 16, 15, 16};
} // namespace

const Series* krprf::FindSeries(KRPRF_TYPE nType)
{
    for (const Series& r : PRODUCT_SERIES)
        if (r.nType == nType)
            return &r;
    return nullptr;
}

const Series* krprf::SeriesOfKey(const std::string& s, size_t* pnLengte)
{
    const Series* pBeste = nullptr;
    size_t nBeste = 0;
    for (const Series& r : PRODUCT_SERIES)
        for (const char* a : {r.szDesignation, r.szSecond})
        {
            const size_t n = a != nullptr ? std::strlen(a) : 0;
            if (n > nBeste && s.compare(0, n, a) == 0)
            {
                pBeste = &r;
                nBeste = n;
            }
        }
    if (pnLengte != nullptr)
        *pnLengte = nBeste;
    return pBeste;
}

extern "C" CString KRPRF_BepaalProfielNaamUitType(KRPRF_TYPE ePrfType)
{
    const TypeName* t = FindTypeName(ePrfType);
    return CString(t != nullptr ? t->szKort : "");
}

extern "C" KRPRF_TYPE KRPRF_GetProfielTypeFromProfTypeNaam(const char* szProfTypeNaam)
{
    if (szProfTypeNaam == nullptr)
        return PRF_GEEN;
    for (const TypeName& t : TYPE_NAMES)
        if (_stricmp(t.szTypeNaam, szProfTypeNaam) == 0)
            return t.nType;
    return PRF_GEEN;
}

extern "C" void KRPRF_VertaalProfielTypeNaam(KRPRF_TYPE ePrfType, char* szProfTypeNaam, INT dimProfType)
{
    const TypeName* t = FindTypeName(ePrfType);
    if (t == nullptr || szProfTypeNaam == nullptr || dimProfType <= 0)
        return;
    // languages 0 Dutch, 5 English, 4 German; Dutch until one is chosen
    const int iTaal = KRLIB_GetTaal();
    const char* szNaam = iTaal == 5 ? t->szEn : iTaal == 4 ? t->szDe : t->szNl;
    strncpy_s(szProfTypeNaam, static_cast<size_t>(dimProfType), szNaam, _TRUNCATE);
}

extern "C" INT KRPRF_M2S_Type(KRPRF_TYPE ePrfType)
{
    return ePrfType >= 0 && ePrfType <= 16 ? PRF_TO_STEEL[ePrfType] : ePrfType;
}

extern "C" KRPRF_TYPE KRPRF_S2M_Type(INT eStlPrfType)
{
    if (eStlPrfType >= 0 && eStlPrfType <= 16)
        return STEEL_TO_PRF[eStlPrfType];
    return static_cast<KRPRF_TYPE>(eStlPrfType);
}

extern "C" KRPRF_MATERIAAL KRPRF_GetMatFromPrfType_Smart(KRPRF_TYPE ePrfType, BOOL bPreferBetonBalk,
                                                         BOOL bPreferStaalBeton, BOOL)
{
    if (ePrfType == PRF_GEEN)
        return 0;
    if (KRPRF_IsBalkProfiel(ePrfType))
        return bPreferBetonBalk ? KRPRF_MAT_BETON : KRPRF_MAT_HOUT;
    if (KRPRF_IsBetonDrs(ePrfType))
        return KRPRF_MAT_BETON;
    if (KRPRF_IsStaalBetonProfiel(ePrfType))
        return bPreferStaalBeton ? KRPRF_MAT_STAALBETON : KRPRF_MAT_STAAL;
    if (KRPRF_IsDamwandProfiel(ePrfType))
        return MAT_SHEET_PILE;
    if (KRPRF_IsDakPlaatProfiel(ePrfType))
        return MAT_ROOF_SHEET;
    if (KRPRF_IsGeintegreerdProfiel(ePrfType))
        return KRPRF_MAT_GEINTEGREERD;
    switch (ePrfType)
    {
    case TYPE_WITHOUT_MATERIAL:
        return 0;
    case TYPE_TIMBER:
        return KRPRF_MAT_HOUT;
    case TYPE_STIFF:
        return KRPRF_MAT_STIJF;
    default:
        return KRPRF_MAT_STAAL;
    }
}

extern "C" KRPRF_MATERIAAL KRPRF_GetMatFromPrfType(KRPRF_TYPE ePrfType)
{
    return KRPRF_GetMatFromPrfType_Smart(ePrfType, TRUE, FALSE, TRUE);
}

extern "C" KRPRF_MATERIAAL KRPRF_SoortFromType(KRPRF_TYPE ePrfType)
{
    return KRPRF_GetMatFromPrfType_Smart(ePrfType, TRUE, TRUE, TRUE);
}

extern "C" INT KRPRF_GetDamwandVorm(KRPRF_TYPE ePrfType)
{
    const Series* r = KRPRF_IsDamwandProfiel(ePrfType) ? FindSeries(ePrfType) : nullptr;
    return r != nullptr ? r->iShape : DMW_VORM_ONBEKEND;
}

extern "C" INT KRPRF_GetDamwandProcede(KRPRF_TYPE ePrfType)
{
    const Series* r = FindSeries(ePrfType);
    return r != nullptr ? r->iProcess : PROCEDE_ONBEKEND;
}

extern "C" INT KRPRF_GetDamwandKenmerk(KRPRF_TYPE ePrfType, INT WelkKenmerk)
{
    if (!KRPRF_IsDamwandProfiel(ePrfType))
        return -1;
    return WelkKenmerk == ISPRF_VORM ? KRPRF_GetDamwandVorm(ePrfType)
                                     : KRPRF_IsProfKenmerk(ePrfType, WelkKenmerk);
}

extern "C" void KRPRF_GetDamwandPrefixBitmap(KRPRF_TYPE ePrfType, char* szDamwandPrefix, INT dimDamwandPrefix)
{
    if (szDamwandPrefix == nullptr || dimDamwandPrefix <= 0)
        return;
    const Series* r = KRPRF_IsProfielEenheidPerMeter(ePrfType) ? FindSeries(ePrfType) : nullptr;
    strncpy_s(szDamwandPrefix, static_cast<size_t>(dimDamwandPrefix), r != nullptr ? r->szDesignation : "",
              _TRUNCATE);
}

extern "C" BOOL KRPRF_IsDamwandGevoeligVoorSlotverschuivingOfScheveBuiging(KRPRF_TYPE ePrfType)
{
    return KRPRF_GetDamwandVorm(ePrfType) == DMW_VORM_U ? TRUE : FALSE;
}

// EN 1993-5 5.2.2: U piles whose interlocks may slip carry a reduced second moment and section modulus;
// the default without the national annex's table is a half, other piles keep theirs whole.
extern "C" double KRPRF_BepDefaultBetaD_voor_I(KRPRF_TYPE ePrfType)
{
    return KRPRF_IsDamwandGevoeligVoorSlotverschuivingOfScheveBuiging(ePrfType) ? 0.5 : 1.0;
}

extern "C" double KRPRF_BepDefaultBetaB_voor_W(KRPRF_TYPE ePrfType)
{
    return KRPRF_IsDamwandGevoeligVoorSlotverschuivingOfScheveBuiging(ePrfType) ? 0.5 : 1.0;
}
