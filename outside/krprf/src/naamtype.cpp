// The type of a profile name: the family whose designation begins the name, followed by a size. Three
// readers: KRPRF_GetType, the older KRPRF_nrProfVanNaam, and KRPRF_BepaalProfielTypeUitNaam, which also
// takes bare designations and makers' series names.
#include "helpers.h"

#include <krprf/profiel.h>
#include <krprf/profielextra.h>
#include <krprf/profielnaam.h>
#include <krprf/sigmabeam.h>

#include <cctype>
#include <cstdlib>
#include <cstring>
#include <string>

using namespace krprf;

namespace
{
struct Family
{
    const char* szDesignation;
    KRPRF_TYPE nType;
};

// Families whose names continue with a size; the readers take the longest designation that begins a name.
constexpr Family FAMILIES[] = {
    {"INP", PRF_INP},       {"IPE", PRF_IPE},
    {"IPEA", PRF_IPEA},     {"IPEO", PRF_IPEO},
    {"IPEV", PRF_IPEV},     {"IPET", PRF_IPET},
    {"HEA", PRF_HEA},       {"HEB", PRF_HEB},
    {"HEM", PRF_HEM},       {"HEAA", PRF_HEAA},
    {"HEAT", PRF_HEAT},     {"HEBT", PRF_HEBT},
    {"HEMT", PRF_HEMT},     {"HEC", PRF_HEC},
    {"HD", PRF_HD},         {"HP", PRF_HP},
    {"HL", PRF_HL},         {"HLZ", PRF_HLZ},
    {"UNP", PRF_UNP},       {"UAP", PRF_UAP},
    {"UPE", PRF_UPE},       {"UB", PRF_UB},
    {"UC", PRF_UC},         {"T", PRF_T},
    {"H", PRF_HOEKSTAAL},   {"B", PRF_BUIS},
    {"BUIS", PRF_BUIS},     {"CHS", PRF_BUIS},
    {"K", PRF_KOKER},       {"KOKER", PRF_KOKER},
    {"RHS", PRF_KOKER},     {"BALK", PRF_BALK},
    {"H*B", PRF_H_B},       {"B*H", PRF_B_H},
    {"ROND", PRF_ROND},     {"STRIP", PRF_STRIP},
    {"IFB", PRF_IFB},       {"SFB", PRF_SFB},
    {"THQ", PRF_THQ},       {"CC-K", PRF_CC_K},
    {"CC_K", PRF_CC_K},     {"CC-B", PRF_CC_B},
    {"CC_B", PRF_CC_B},     {"I=", PRF_IPE},
    {"IPE750", PRF_IPE750}, {"SIGMABEAM", PRF_SIGMABEAM},
};

// Bare designations that KRPRF_BepaalProfielTypeUitNaam takes (upper case, without blanks), besides the
// designations of the families and of the sheet-pile series.
constexpr Family DESIGNATIONS[] = {
    {"HOEKSTAAL", PRF_HOEKSTAAL}, {"T-STAAL", PRF_T},         {"KOKERHF", PRF_KOKER},
    {"RONDEBUIS", PRF_BUIS},      {"RONDSTAAL", PRF_ROND},    {"BALK", PRF_H_B},
    {"SIGMABEAM", PRF_SIGMABEAM}, {"RAATIPE", PRF_RAAT_IPE},  {"RAATHEA", PRF_RAAT_HEA},
    {"RAATHEB", PRF_RAAT_HEB},    {"RAATHEM", PRF_RAAT_HEM},  {"RAAT-IPE", PRF_RAAT_IPE},
    {"RAAT-HEA", PRF_RAAT_HEA},   {"RAAT-HEB", PRF_RAAT_HEB}, {"RAAT-HEM", PRF_RAAT_HEM},
};

// The light sheet piles of Hoesch share the designation "HL" with a rolled series.
constexpr KRPRF_TYPE PRF_HOESCH_LIGHT = 106;

bool IsNumberChar(char c)
{
    return std::isdigit(static_cast<unsigned char>(c)) || c == '.';
}

// The size after a family's designation: a number; the IPE 750 names give their mass after an "X".
bool IsSize(const std::string& rest, KRPRF_TYPE nType)
{
    if (rest.empty())
        return false;
    if (nType == PRF_IPE750)
        return rest.size() > 1 && rest[0] == 'X' && IsNumberChar(rest[1]);
    return IsNumberChar(rest[0]);
}

// The size after a series of sheet piles: a number, or roman numerals ("LARSSENIII").
bool IsSeriesSize(const std::string& rest)
{
    return !rest.empty() &&
           (IsNumberChar(rest[0]) || rest[0] == '-' || std::strchr("IVX", rest[0]) != nullptr);
}

// "HE" height, then the series letters: "HE300A", "HE100AA".
KRPRF_TYPE GermanHE(const std::string& s)
{
    if (s.compare(0, 2, "HE") != 0 || s.size() < 4 || !std::isdigit(static_cast<unsigned char>(s[2])))
        return PRF_GEEN;
    size_t i = 2;
    while (i < s.size() && IsNumberChar(s[i]))
        ++i;
    const std::string reeks = s.substr(i);
    if (reeks == "A")
        return PRF_HEA;
    if (reeks == "B")
        return PRF_HEB;
    if (reeks == "M")
        return PRF_HEM;
    return reeks == "AA" ? PRF_HEAA : PRF_GEEN;
}

// "RAAT-" and a base of the IPE or HE series: the castellated type.
KRPRF_TYPE CastellatedType(const std::string& s)
{
    if (s.compare(0, 5, "RAAT-") != 0 && s.compare(0, 5, "RAAT_") != 0)
        return PRF_GEEN;
    const std::string basis = s.substr(5);
    const Family reeksen[] = {
        {"IPE", PRF_RAAT_IPE}, {"HEA", PRF_RAAT_HEA}, {"HEB", PRF_RAAT_HEB}, {"HEM", PRF_RAAT_HEM}};
    for (const Family& f : reeksen)
        if (basis.compare(0, 3, f.szDesignation) == 0 && basis.size() > 3 && IsNumberChar(basis[3]))
            return f.nType;
    return PRF_GEEN;
}

KRPRF_TYPE BareDesignationType(const std::string& s)
{
    for (const Family& f : DESIGNATIONS)
        if (s == f.szDesignation)
            return f.nType;
    for (const Family& f : FAMILIES)
        if (s == f.szDesignation && f.nType != PRF_BALK && std::strcmp(f.szDesignation, "I=") != 0)
            return f.nType;
    for (KRPRF_TYPE nType = 101; nType < 200; ++nType)
        if (const Series* r = FindSeries(nType))
        {
            const std::string maker = NameKey(r->szMaker);
            if (s == r->szDesignation || (r->szSecond != nullptr && s == r->szSecond) || s == maker)
                return nType;
        }
    return PRF_GEEN;
}

KRPRF_TYPE FamilyType(const std::string& s, NameReader lezer)
{
    const Family* pBeste = nullptr;
    size_t nBeste = 0;
    for (const Family& f : FAMILIES)
    {
        const size_t n = std::strlen(f.szDesignation);
        // the older reader knows no IPE 750 series: "IPE750" is an IPE to it
        if (lezer == NameReader::Number && f.nType == PRF_IPE750)
            continue;
        if (n > nBeste && s.compare(0, n, f.szDesignation) == 0)
        {
            pBeste = &f;
            nBeste = n;
        }
    }
    size_t nReeks = 0;
    const Series* pReeks = SeriesOfKey(s, &nReeks);
    const bool bReeks = pReeks != nullptr && IsSeriesSize(s.substr(nReeks));
    if (bReeks && pReeks->nType == PRF_HOESCH_LIGHT && pBeste != nullptr && pBeste->nType == PRF_HL)
    {
        // "HL": the rolled sections are 900 mm and higher, the light sheet piles carry small numbers;
        // the older reader knows no such sheet piles
        const bool bDamwand = lezer != NameReader::Number && std::atof(s.c_str() + nReeks) < 100;
        return bDamwand ? pReeks->nType : KRPRF_TYPE{PRF_HL};
    }
    if (bReeks && nReeks > nBeste)
        return pReeks->nType;
    if (pBeste == nullptr)
        return PRF_GEEN;
    const std::string rest = s.substr(nBeste);
    if (pBeste->nType == PRF_SIGMABEAM)
        return rest.empty() ? KRPRF_TYPE{PRF_GEEN} : pBeste->nType;
    if (!IsSize(rest, pBeste->nType))
        return PRF_GEEN;
    if (pBeste->nType == PRF_BALK && lezer == NameReader::Designation)
        return PRF_H_B;
    return pBeste->nType;
}
} // namespace

KRPRF_TYPE krprf::TypeFromName(const char* szNaam, NameReader lezer)
{
    if (szNaam == nullptr)
        return PRF_GEEN;
    if (KRPRF_IsSamenGesteldProf(szNaam))
    {
        SamenGesteldProfiel sp{};
        return KRPRF_GetSamenGesteldProfielType(szNaam, &sp) ? static_cast<KRPRF_TYPE>(sp.nType)
                                                             : KRPRF_TYPE{PRF_GEEN};
    }
    std::string s = NameKey(szNaam);
    if (s.empty())
        return PRF_GEEN;
    if (lezer == NameReader::Designation)
        if (const KRPRF_TYPE nType = BareDesignationType(s))
            return nType;
    // a Sigmabeam by its plates: "XS Sigmabeam ..."
    if (s.compare(0, 11, "XSSIGMABEAM") == 0)
        s.erase(0, 2);
    if (const KRPRF_TYPE nType = CastellatedType(s))
        return nType;
    if (const KRPRF_TYPE nType = GermanHE(s))
        return nType;
    if (const KRPRF_TYPE nType = FamilyType(s, lezer))
        return nType;
    // the profiles of the library's own tables: the precast slabs and beams
    Shape v;
    WORD nSoort = PRF_GEEN;
    return BuildShape(s, 1, v, &nSoort) ? static_cast<KRPRF_TYPE>(nSoort) : KRPRF_TYPE{PRF_GEEN};
}

extern "C" KRPRF_TYPE KRPRF_GetType(const char* szNaam, ProfielExtra* pExtra)
{
    const KRPRF_TYPE nType = TypeFromName(szNaam, NameReader::Type);
    if (pExtra != nullptr && nType == PRF_SIGMABEAM)
    {
        XS_Sigmabeam s{};
        if (KRPRF_XS_Sigmabeam_GetData(szNaam, &s, nullptr))
        {
            pExtra->nType = nType;
            pExtra->sigmabeam = s;
        }
    }
    return nType;
}

extern "C" KRPRF_TYPE KRPRF_nrProfVanNaam(const char* profnm)
{
    return TypeFromName(profnm, NameReader::Number);
}

extern "C" KRPRF_TYPE KRPRF_BepaalProfielTypeUitNaam(const char* szProfNaam)
{
    return TypeFromName(szProfNaam, NameReader::Designation);
}
