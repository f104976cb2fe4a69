// Forms of profile names: the direction letter, the normal form, the German HE notation, welded and
// equal-legged sections, and the production method a name stands for.
#include "helpers.h"

#include <krprf/profiel.h>
#include <krprf/profielnaam.h>
#include <krprf/profieltypen.h>

#include <cctype>
#include <cmath>
#include <cstring>
#include <string>

using namespace krprf;

namespace
{
// The name without a trailing direction letter "Z"; whether it had one.
bool CutDirectionLetter(std::string& s)
{
    const size_t n = DirectionMarkStart(s.c_str());
    if (n == s.size() || (s[n] != 'Z' && s[n] != 'z'))
        return false;
    s.erase(n);
    return true;
}

void WriteIfFits(char* szDoel, size_t nGrootte, const std::string& s)
{
    if (s.size() < nGrootte)
        std::memcpy(szDoel, s.c_str(), s.size() + 1);
}

// The numbers after a prefix of a key, separated by "/", "X" or "*": their count (at most n).
int DimensionsAfterPrefix(const std::string& s, size_t nPrefix, double* v, int n)
{
    return ReadNumbers(s.c_str() + nPrefix, "/X*", v, n);
}

// Sections whose name carries dimensions separated by "/", "x" or "*": the length of the designation.
size_t DimensionPrefixLength(const std::string& s, KRPRF_TYPE nType)
{
    switch (nType)
    {
    case PRF_HOEKSTAAL:
    case PRF_T:
    case PRF_BUIS:
    case PRF_KOKER:
        for (const char* p : {"KOKER", "BUIS", "K", "B", "H", "T"})
            if (s.compare(0, std::strlen(p), p) == 0)
                return std::strlen(p);
        return 0;
    case PRF_CC_K:
    case PRF_CC_B:
        return 4;
    default:
        return 0;
    }
}
} // namespace

extern "C" void KRPRF_Strip_Rich(char* szProfiel, INT* peRich, INT eRichtingInNaamZetten)
{
    if (szProfiel == nullptr)
        return;
    std::string s = szProfiel;
    const bool bZ = CutDirectionLetter(s);
    if (peRich != nullptr)
        *peRich = bZ ? RICHTING_Z : RICHTING_Y;
    if (!eRichtingInNaamZetten)
        std::memcpy(szProfiel, s.c_str(), s.size() + 1);
}

extern "C" void KRPRF_AddRichtingLetter(char* szProfiel, INT n, INT eRich, KRPRF_TYPE ePrfType)
{
    if (szProfiel == nullptr || n <= 0)
        return;
    std::string s(szProfiel, strnlen(szProfiel, static_cast<size_t>(n)));
    CutDirectionLetter(s);
    if (s.size() >= 4 && s.compare(s.size() - 4, 4, "(90)") == 0)
        s.erase(s.size() - 4);
    // a flat bar turns by the order of its dimensions, a round section looks the same turned
    const bool bMerk = eRich == RICHTING_Z && ePrfType != PRF_STRIP && !KRPRF_IsRondProfiel(ePrfType);
    if (bMerk)
        s += "(90)";
    WriteIfFits(szProfiel, static_cast<size_t>(n), s);
}

extern "C" INT KRPRF_GetRichtingUitNaam(const char* szProfiel, INT eRekenModule)
{
    const INT iRichting = KRPRF_BepaalProfielRichtingUitProfielnaam(szProfiel) != 0 ? RICHTING_Z : RICHTING_Y;
    const std::string s = NameKey(szProfiel);
    double v[2] = {0, 0};
    // steel members (module 2): a flat bar named wider than thick lies on its side
    if (eRekenModule == 2 && KRPRF_GetType(szProfiel) == PRF_STRIP &&
        DimensionsAfterPrefix(s, std::strlen("STRIP"), v, 2) == 2 && v[0] > v[1])
        return RICHTING_Z;
    return iRichting;
}

extern "C" void KRPRF_I_Vorm(char* szProfiel)
{
    if (szProfiel == nullptr)
        return;
    std::string s(szProfiel, strnlen(szProfiel, MAX_PROFLEN));
    std::string richting;
    const size_t nRichting = DirectionMarkStart(s.c_str());
    richting = s.substr(nRichting);
    s.erase(nRichting);
    // "HE" height series letters: "HE400A", "HE100AA"
    if (s.size() < 4 || std::toupper(static_cast<unsigned char>(s[0])) != 'H' ||
        std::toupper(static_cast<unsigned char>(s[1])) != 'E' ||
        !std::isdigit(static_cast<unsigned char>(s[2])))
        return;
    size_t i = 2;
    while (i < s.size() && (std::isdigit(static_cast<unsigned char>(s[i])) || s[i] == '.'))
        ++i;
    const std::string reeks = s.substr(i);
    std::string hoofd;
    for (char c : reeks)
        hoofd += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    if (hoofd != "A" && hoofd != "B" && hoofd != "M" && hoofd != "AA")
        return;
    WriteIfFits(szProfiel, MAX_PROFLEN, s.substr(0, 2) + reeks + s.substr(2, i - 2) + richting);
}

extern "C" void KRPRF_ProfielNormalize(char* szProfiel, INT dimProfiel, ProfielExtra*)
{
    if (szProfiel == nullptr || dimProfiel <= 0)
        return;
    KRPRF_I_Vorm(szProfiel);
    std::string s(szProfiel, strnlen(szProfiel, static_cast<size_t>(dimProfiel)));
    const KRPRF_TYPE nType = KRPRF_GetType(s.c_str());
    const size_t nPrefix = DimensionPrefixLength(NameKey(s.c_str()), nType);
    if (nPrefix == 0)
        return;
    // the dimensions separated by "/": "K100*100*10" as "K100/100/10"
    size_t i = 0;
    for (size_t nLetters = 0; i < s.size() && nLetters < nPrefix; ++i)
        if (!std::isspace(static_cast<unsigned char>(s[i])))
            ++nLetters;
    for (; i < s.size(); ++i)
        if ((s[i] == 'x' || s[i] == 'X' || s[i] == '*') && i > 0 &&
            std::isdigit(static_cast<unsigned char>(s[i - 1])) && i + 1 < s.size() &&
            (std::isdigit(static_cast<unsigned char>(s[i + 1])) || s[i + 1] == '.'))
            s[i] = '/';
    WriteIfFits(szProfiel, static_cast<size_t>(dimProfiel), s);
}

extern "C" BOOL KRPRF_IsGelastIvormigProfiel(const char* szProfNaam)
{
    const std::string s = NameKey(szProfNaam);
    double v[5] = {};
    return s.compare(0, 2, "I=") == 0 && ReadNumbers(s.c_str() + 2, "/", v, 5) == 5 ? TRUE : FALSE;
}

extern "C" BOOL KRPRF_IsGelijkbenigProfiel(const char* szProfielNaam)
{
    const std::string s = NameKey(szProfielNaam);
    const KRPRF_TYPE nType = KRPRF_GetType(szProfielNaam);
    size_t nPrefix = 0;
    if (nType == PRF_HOEKSTAAL || nType == PRF_T || nType == PRF_KOKER || nType == PRF_CC_K)
        nPrefix = DimensionPrefixLength(s, nType);
    else if (KRPRF_IsBalkProfiel(nType))
        nPrefix = nType == PRF_BALK ? std::strlen("BALK") : std::strlen("B*H");
    double v[3] = {};
    if (nPrefix == 0)
        return FALSE;
    std::string maten = s.substr(nPrefix);
    CutProductionSuffix(maten);
    return ReadNumbers(maten.c_str(), "/X*", v, 3) >= 2 && v[0] == v[1] ? TRUE : FALSE;
}

extern "C" INT KRPRF_GetDefaultGewalstOfGelast(const char* szProfName)
{
    const KRPRF_TYPE nType = KRPRF_BepaalProfielTypeUitNaam(szProfName);
    // plates welded together: integrated floor beams, castellated beams, welded and tapered I sections
    const bool bGelast = KRPRF_IsGeintegreerdProfiel(nType) || KRPRF_IsRaatProfiel(nType) ||
                         nType == PRF_NXI_PLATEN || KRPRF_IsGelastIvormigProfiel(szProfName);
    return bGelast ? GELAST : GEWALST;
}

extern "C" void KRPRF_GetDefaultProdMethode(const char* szNaam, INT* peGewalst, INT* peProductieMethode)
{
    const INT iBuisKoker = KRPRF_GetBuisKokerProdMethodeUitNaam(szNaam);
    if (peGewalst != nullptr)
        *peGewalst = KRPRF_GetDefaultGewalstOfGelast(szNaam) == GEWALST ? 1 : 0;
    if (peProductieMethode != nullptr)
        *peProductieMethode = iBuisKoker == PRODMETH_KOUD ? PRODMETH_KOUD : PRODMETH_WARM;
}

extern "C" INT KRPRF_ConvertProductieMethode(INT eGewalst, INT eProductieMethode)
{
    if (eProductieMethode != PRODMETH_WARM && eProductieMethode != PRODMETH_KOUD)
        return STLPROD_GEEN;
    if (eGewalst == 0)
        return eProductieMethode == PRODMETH_WARM ? STLPROD_GELAST : STLPROD_GEEN;
    return eProductieMethode == PRODMETH_WARM ? STLPROD_WARM : STLPROD_KOUD;
}

extern "C" INT KRPRF_GetDefaultStaalProdMethode(const char* szProfiel)
{
    const KRPRF_TYPE nType = KRPRF_BepaalProfielTypeUitNaam(szProfiel);
    if (nType == PRF_GEEN)
        return STLPROD_GEEN;
    INT iGewalst = 0, iMethode = 0;
    KRPRF_GetDefaultProdMethode(szProfiel, &iGewalst, &iMethode);
    // sheet piles and roof sheets by their series' process
    if (KRPRF_IsProfielEenheidPerMeter(nType))
    {
        const INT iProcede = KRPRF_GetDamwandProcede(nType);
        if (iProcede == PROCEDE_ONBEKEND)
            return STLPROD_GEEN;
        iMethode = iProcede == PROCEDE_KOUDGEVORMD ? PRODMETH_KOUD : PRODMETH_WARM;
    }
    return KRPRF_ConvertProductieMethode(iGewalst, iMethode);
}
