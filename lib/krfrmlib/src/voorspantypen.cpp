// The settings table of prestressing types that overrides the EN prestressing-steel table.
#include "voorspantypen.h"

#include <krlib/krlib.h>
#include <win32/msgbox.h>
#include <win32/paths.h>

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <algorithm>
#include <cstring>
#include <string>

namespace
{
constexpr const char* TABEL = "EcVspTypen";
constexpr int MAX_RIJEN = 999;
constexpr size_t MAX_MELDINGEN = 10;

struct TekstKolom
{
    const char* szNaam;
    char* (*veld)(VoorspanStaalRecord&);
    size_t nLengte; // characters kept
};

struct GetalKolom
{
    const char* szNaam;
    double VoorspanStaalRecord::*veld;
    double dMin;
    double dMax;
};

const TekstKolom TEKSTEN[] = {
    {"Name", [](VoorspanStaalRecord& r) -> char* { return r.szName; }, 19},
    {"Type", [](VoorspanStaalRecord& r) -> char* { return r.szType; }, 1},
};

const GetalKolom GETALLEN[] = {
    {"Number", &VoorspanStaalRecord::dNumber, 1, 9999},
    {"Diameter", &VoorspanStaalRecord::dDiameter, 1, 100},
    {"Cross_section", &VoorspanStaalRecord::dCrossSection, 1, 9999},
    {"Tensile_strength", &VoorspanStaalRecord::dTensileStrength, 1, 9999},
    {"Mass", &VoorspanStaalRecord::dMass, 1, 9999},
    {"Fm", &VoorspanStaalRecord::dFm, 1, 1000000},
    {"Fm_max", &VoorspanStaalRecord::dFmMax, 1, 1000000},
    {"Fp01k", &VoorspanStaalRecord::dFp01k, 1, 1000000},
};

// The value of a key without the blanks around it, when the key is there and not empty.
bool ReadValue(const std::string& sectie, const char* szSleutel, const char* szBestand, std::string& waarde)
{
    char szWaarde[256] = {};
    if (!MV_SettingGetString(sectie.c_str(), szSleutel, "", szWaarde, sizeof szWaarde, szBestand, 0))
        return false;
    waarde = szWaarde;
    const size_t nBegin = waarde.find_first_not_of(" \t");
    if (nBegin == std::string::npos)
        return false;
    waarde = waarde.substr(nBegin, waarde.find_last_not_of(" \t") - nBegin + 1);
    return true;
}

// A number written with a decimal point or comma.
bool ParseNumber(std::string tekst, double& d)
{
    for (char& c : tekst)
        if (c == ',')
            c = '.';
    const char* p = tekst.c_str();
    char* pEind = nullptr;
    errno = 0;
    d = std::strtod(p, &pEind);
    return pEind != p && *pEind == '\0' && errno != ERANGE && std::isfinite(d);
}

std::string Shown(double d)
{
    char sz[32];
    std::snprintf(sz, sizeof sz, "%g", d);
    return sz;
}
} // namespace

void krfrmlib::LeesVoorspanTypen(const char* szBestand, std::vector<VoorspanStaalRecord>& tabel)
{
    std::vector<std::string> meldingen;
    std::string waarde;
    int nRijen = 0;
    if (ReadValue(TABEL, "Rows", szBestand, waarde))
    {
        double d = 0;
        if (!ParseNumber(waarde, d) || d < 0 || d > MAX_RIJEN || d != std::floor(d))
            meldingen.push_back("Rows: \"" + waarde + "\" is no number of rows from 0 to " +
                                std::to_string(MAX_RIJEN));
        else
            nRijen = static_cast<int>(d);
    }

    for (int r = 1; r <= nRijen; ++r)
    {
        const std::string sectie = std::string(TABEL) + "\\" + std::to_string(r);
        const std::string rij = "row " + std::to_string(r) + ", ";
        const bool bNieuw = static_cast<size_t>(r) > tabel.size();
        VoorspanStaalRecord record = bNieuw ? VoorspanStaalRecord{} : tabel[static_cast<size_t>(r - 1)];
        for (const TekstKolom& k : TEKSTEN)
        {
            if (!ReadValue(sectie, k.szNaam, szBestand, waarde))
                continue;
            char* szVeld = k.veld(record);
            std::memset(szVeld, 0, k.nLengte + 1);
            std::memcpy(szVeld, waarde.data(), std::min(waarde.size(), k.nLengte));
        }
        for (const GetalKolom& k : GETALLEN)
        {
            if (!ReadValue(sectie, k.szNaam, szBestand, waarde))
                continue;
            double d = 0;
            if (!ParseNumber(waarde, d) || d < k.dMin || d > k.dMax)
            {
                meldingen.push_back(rij + k.szNaam + ": \"" + waarde + "\" is no number from " +
                                    Shown(k.dMin) + " to " + Shown(k.dMax));
                continue;
            }
            record.*k.veld = d;
        }
        if (!bNieuw)
            tabel[static_cast<size_t>(r - 1)] = record;
        else if (record.szName[0] != '\0' && record.dTensileStrength > 0)
            tabel.push_back(record);
        else
            meldingen.push_back(rij + "a new type needs a Name and a Tensile_strength");
    }

    if (meldingen.empty())
        return;
    std::string tekst = "The table \"" + std::string(TABEL) + "\" of the settings file\n" +
                        win32::DisplayPath(szBestand) + "\nholds values that are not used:\n";
    for (size_t i = 0; i < meldingen.size() && i < MAX_MELDINGEN; ++i)
        tekst += meldingen[i] + "\n";
    if (meldingen.size() > MAX_MELDINGEN)
        tekst += "...\n";
    tekst += "The program's values are used in their place.";
    MvMessageBoxRegular(nullptr, tekst.c_str(), "Warning", MB_ICONEXCLAMATION);
}
