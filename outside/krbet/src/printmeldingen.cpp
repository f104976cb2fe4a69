// The printout of a message list.
#include <krbet/printmeldingen.h>

#include <string>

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
        krg_PrintMultiLineMelding(ctx, "%s", nullptr, line.c_str(), static_cast<int>(number.size()), 80);
    }
}
