// Names of profiles: the production mark of tubes and boxes, compound profiles and picture files.
#include "helpers.h"

#include <krprf/profiel.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

using namespace krprf;

namespace
{
bool IsTubeOrBox(KRPRF_TYPE nType)
{
    return nType == PRF_BUIS || nType == PRF_KOKER || nType == PRF_CC_B || nType == PRF_CC_K;
}
} // namespace

extern "C" INT KRPRF_GetBuisKokerProdMethodeUitNaam(const char* szNaam)
{
    if (!IsTubeOrBox(KRPRF_GetType(szNaam)))
        return 0;
    std::string s = NameKey(szNaam);
    return CutProductionSuffix(s) == 2 ? 2 : 1;
}

extern "C" BOOL KRPRF_WijzigBuisKokerNaam_WarmOfKoud(char* szNaam, INT iCode, INT nGrootte)
{
    if (szNaam == nullptr || nGrootte <= 0 || (iCode != 1 && iCode != 2) ||
        !IsTubeOrBox(KRPRF_GetType(szNaam)))
        return FALSE;
    const size_t nRichting = DirectionMarkStart(szNaam);
    std::string kern(szNaam, nRichting);
    const std::string richting(szNaam + nRichting);
    const size_t n = kern.size();
    if (n > 2 && std::toupper(static_cast<unsigned char>(kern[n - 1])) == 'F')
    {
        const char c = static_cast<char>(std::toupper(static_cast<unsigned char>(kern[n - 2])));
        if (c == 'H' || c == 'C')
            kern.resize(n - 2);
    }
    const std::string nieuw = kern + (iCode == 1 ? "HF" : "CF") + richting;
    if (nieuw.size() >= static_cast<size_t>(nGrootte))
        return FALSE;
    std::memcpy(szNaam, nieuw.c_str(), nieuw.size() + 1);
    return TRUE;
}

extern "C" BOOL KRPRF_IsSamenGesteldProf(const char* szOmschrijving)
{
    if (szOmschrijving == nullptr)
        return FALSE;
    const char* p = szOmschrijving;
    while (std::isspace(static_cast<unsigned char>(*p)))
        ++p;
    if (!std::isdigit(static_cast<unsigned char>(*p)))
        return FALSE;
    while (std::isdigit(static_cast<unsigned char>(*p)))
        ++p;
    while (std::isspace(static_cast<unsigned char>(*p)))
        ++p;
    if (*p != 'x' && *p != 'X' && *p != '*')
        return FALSE;
    ++p;
    while (std::isspace(static_cast<unsigned char>(*p)))
        ++p;
    return std::isalpha(static_cast<unsigned char>(*p)) ? TRUE : FALSE;
}

extern "C" BOOL KRPRF_GetSamenGesteldProfielType(const char* szNaam, SamenGesteldProfiel* pProfiel)
{
    if (pProfiel == nullptr)
        return FALSE;
    *pProfiel = SamenGesteldProfiel{};
    SamenGesteldProfiel& sp = *pProfiel;
    auto fout = [&sp](INT iFout)
    {
        sp.iFout = iFout;
        sp.nType = PRF_GEEN;
        return FALSE;
    };
    if (!KRPRF_IsSamenGesteldProf(szNaam))
        return fout(5);
    const std::string s = NameKey(szNaam);
    size_t i = 0;
    while (std::isdigit(static_cast<unsigned char>(s[i])))
        ++i;
    sp.nAantal = std::atoi(s.substr(0, std::min<size_t>(i, 4)).c_str());
    const size_t plus = s.find('+');
    const std::string eerste = s.substr(i + 1, plus == std::string::npos ? std::string::npos : plus - i - 1);
    std::snprintf(sp.szProfiel, sizeof sp.szProfiel, "%s", eerste.c_str());
    // the first name begins with a letter: no compound, so no name is read recursively
    sp.nProfielType = KRPRF_GetType(eerste.c_str());
    if (sp.nProfielType == PRF_GEEN)
        return fout(1);
    const bool bI = KRPRF_IsProfKenmerk_I_Vormig(sp.nProfielType) != 0;
    if (KRPRF_IsProfKenmerk_U_Vormig(sp.nProfielType) && sp.nAantal == 2)
        sp.nType = PRF_2XU;
    else if (KRPRF_IsProfKenmerk_L_Vormig(sp.nProfielType) && sp.nAantal == 2)
        sp.nType = PRF_2XH;
    else if (bI && sp.nAantal >= 2)
        sp.nType = PRF_NXI;
    else
        return fout(5);
    if (plus != std::string::npos)
    {
        // "<m>x<b>x<t>": plates, with I sections only; "<m>x<name>": a second profile, which the library
        // does not combine
        const std::string tweede = s.substr(plus + 1);
        double v[3] = {};
        if (ReadNumbers(tweede.c_str(), "X*", v, 3) == 3 && v[0] == std::floor(v[0]) && v[0] <= 100)
        {
            if (!bI)
                return fout(5);
            sp.nType = PRF_NXI_PLATEN;
            sp.nPlaten = static_cast<INT>(v[0]);
            sp.dPlaatB = v[1];
            sp.dPlaatT = v[2];
        }
        else
        {
            // "<m>x<name>" with a name of one part
            const size_t x = tweede.find_first_of("X*");
            const std::string naam = x == std::string::npos ? tweede : tweede.substr(x + 1);
            const bool bEnkel = KRPRF_IsSamenGesteldProf(tweede.c_str()) &&
                                naam.find('+') == std::string::npos &&
                                !KRPRF_IsSamenGesteldProf(naam.c_str());
            const WORD nAnder = bEnkel ? KRPRF_GetType(naam.c_str()) : WORD{PRF_GEEN};
            if (nAnder == PRF_GEEN)
                return fout(2);
            return fout(nAnder != sp.nProfielType ? 3 : 5);
        }
    }
    sp.iFout = 0;
    return TRUE;
}

extern "C" BOOL KRPRF_GetBitmapFileName(const void* /*pTestPars*/, const char* szNaam, KRPRF_TYPE nType,
                                        char* szBuffer, INT nGrootte)
{
    if (szBuffer == nullptr || nGrootte <= 0)
        return FALSE;
    szBuffer[0] = '\0';
    const std::string s = NameKey(szNaam);
    const std::string map = DatabaseFolder();
    if (map.empty() || !KRPRF_IsProfielEenheidPerMeter(nType) || KRPRF_GetType(szNaam) != nType)
        return FALSE;
    // the file name keeps letters, digits, dots, commas and dashes of the name
    std::string bestand;
    for (char c : s)
    {
        const unsigned char u = static_cast<unsigned char>(c);
        bestand +=
            std::isalnum(u) || c == '.' || c == ',' || c == '-' ? static_cast<char>(std::tolower(u)) : '_';
    }
    const std::string pad = map + "BMP\\" + bestand + ".bmp";
    if (pad.size() >= static_cast<size_t>(nGrootte))
        return FALSE;
    std::memcpy(szBuffer, pad.c_str(), pad.size() + 1);
    return TRUE;
}
