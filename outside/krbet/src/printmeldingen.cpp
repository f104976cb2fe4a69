// The printout of a message list.
#include <krbet/printmeldingen.h>

#include <cctype>
#include <string>

namespace
{
// The attribute mask of a message: the power of a unit (mm2, N/mm2) raised, as the printout writes units.
std::string UnitMask(const std::string& line)
{
    std::string mask(line.size(), ' ');
    for (size_t i = 2; i < line.size(); ++i)
    {
        const bool power = (line[i] == '2' || line[i] == '3') && line.compare(i - 2, 2, "mm") == 0;
        const bool alone = i + 1 == line.size() || !std::isalnum(static_cast<unsigned char>(line[i + 1]));
        if (power && alone)
            mask[i] = 'G';
    }
    return mask.find('G') == std::string::npos ? std::string() : mask;
}
} // namespace

void KRBET_PrintMeldingen(const NormFnRecord* norm, tagTHDC* ctx, int, int, const KRBET_MELDINGEN* pLijst)
{
    if (ctx == nullptr || pLijst == nullptr)
        return;
    for (int i = 0; i < pLijst->nAantal; ++i)
    {
        char text[600] = {};
        if (!KRBET_GetMeldingRegel(norm, pLijst, i, text, sizeof text))
            continue;
        const std::string number = "[" + std::to_string(pLijst->pMeldingen[i].iNummer) + "] ";
        const std::string line = number + text;
        const std::string mask = UnitMask(line);
        krg_PrintMultiLineMelding(ctx, "%s", mask.empty() ? nullptr : mask.c_str(), line.c_str(),
                                  static_cast<int>(number.size()), 80);
    }
}
