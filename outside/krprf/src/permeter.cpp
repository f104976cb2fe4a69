// Products whose values count per metre of width: sheet piles (from the maker's tables) and roof sheets.
#include "helpers.h"
#include "permeter.h"

#include <cstring>
#include <string>

namespace
{
// Sheet piles: pile width b, height h, flange t and web s (mm); per metre of wall: area (cm2/m), second
// moment (cm4/m) and elastic section modulus (cm3/m).
constexpr krprf::Damwand SHEET_PILES[] = {
    {"AU14", PRF_AU, 750, 408, 10.0, 8.3, 132.3, 28680, 1405},
    {"AU16", PRF_AU, 750, 411, 11.5, 9.3, 147.3, 32850, 1600},
    {"AZ18", PRF_AZ, 630, 380, 9.5, 9.5, 150.4, 34200, 1800},
};

// A roof sheet "SAB <h>/<cover width>/<thickness>", the thickness with a decimal comma or point.
bool IsRoofSheet(const std::string& s)
{
    if (s.compare(0, 3, "SAB") != 0)
        return false;
    std::string t = s.substr(3);
    for (char& c : t)
        if (c == ',')
            c = '.';
    double v[3] = {};
    return krprf::ReadNumbers(t.c_str(), "/", v, 3) == 3;
}
} // namespace

namespace krprf
{
const Damwand* ZoekDamwand(const std::string& s)
{
    for (const Damwand& d : SHEET_PILES)
        if (s == d.szNaam)
            return &d;
    return nullptr;
}

WORD PerMetreType(const std::string& s)
{
    if (const Damwand* d = ZoekDamwand(s))
        return d->nType;
    return IsRoofSheet(s) ? WORD{PRF_SAB} : WORD{PRF_GEEN};
}
} // namespace krprf
