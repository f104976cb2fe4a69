// Messages of the concrete rules.
#include <krbet/messages.h>

#include "util.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace
{

const char* Text(int soort, int nummer)
{
    if (soort == KRBET_MELDING_OPMERKING)
    {
        switch (nummer)
        {
        case KRBETMLD_HCEF_VERHOOGD:
            return "The effective tension height hc,ef is smaller than c + \xD8 and has been taken as c + "
                   "\xD8 "
                   "(EN 1992-1-1 7.3.2(3)).";
        case KRBETMLD_MILIEUKLASSE:
            return "Unknown exposure class: the crack check cannot be made.";
        case KRBETMLD_TWEE_BETONSOORTEN:
            return "vRd,c and vRd,max are those of the weaker of the two concretes within d: EN 1992-1-1 "
                   "gives "
                   "no rule for a section of two concretes.";
        default:
            return nullptr;
        }
    }
    if (soort == KRBET_MELDING_WAARSCHUWING)
    {
        switch (nummer)
        {
        case KRBETMLD_HEFBOOMSARM_MRD:
            return "The internal lever arm z has been taken from the moment capacity MRd.";
        case KRBETMLD_HEFBOOMSARM_09D:
            return "The internal lever arm z has been taken as 0.9 d.";
        case KRBETMLD_BEUGELSNEDEN:
            return "Fewer stirrup legs than required: the leg spacing exceeds the largest spacing "
                   "(EN 1992-1-1 9.2.2(8)).";
        case KRBETMLD_BEUGELAFSTAND:
            return "The stirrup spacing exceeds the largest spacing (EN 1992-1-1 9.2.2(6)).";
        case KRBETMLD_GEEN_BEUGELSTAAL:
            return "No stirrup steel: the shear reinforcement cannot be computed.";
        case KRBETMLD_VRDC_NUL:
            return "The axial tension leaves the concrete no shear resistance: VRd,c is taken as 0 "
                   "(EN 1992-1-1 6.2.2(1)).";
        default:
            return nullptr;
        }
    }
    return nullptr;
}

} // namespace

int KRBET_AddMeldingA(const NormFnRecord*, KRBET_MELDINGEN* pLijst, int iSoort, int iNummer, int iVlag,
                      int iIndex, int iReserve, double d1, double d2, double d3, int iReserve2)
{
    if (pLijst == nullptr || pLijst->nAantal < 0 || (pLijst->nAantal > 0 && pLijst->pMeldingen == nullptr))
    {
        return 0;
    }
    if (pLijst->nAantal >= pLijst->nRuimte || pLijst->pMeldingen == nullptr)
    {
        const int ruimte = pLijst->nAantal < 4 ? 8 : 2 * pLijst->nAantal;
        void* p = std::realloc(pLijst->pMeldingen, static_cast<std::size_t>(ruimte) * sizeof(KRBET_MELDING));
        if (p == nullptr)
        {
            return 0;
        }
        pLijst->pMeldingen = static_cast<KRBET_MELDING*>(p);
        pLijst->nRuimte = ruimte;
    }
    pLijst->pMeldingen[pLijst->nAantal++] =
        KRBET_MELDING{iSoort, iNummer, iVlag, iIndex, iReserve, d1, d2, d3, iReserve2};
    return 1;
}

void KRBET_FreeMeldingen(const NormFnRecord*, KRBET_MELDINGEN* pLijst)
{
    if (pLijst == nullptr)
    {
        return;
    }
    std::free(pLijst->pMeldingen);
    *pLijst = KRBET_MELDINGEN{};
}

int KRBET_GetMeldingTekst(int iSoort, int iNummer, char* szTekst, int iSize, SHORT, const char*)
{
    const char* text = Text(iSoort, iNummer);
    krbet::CopyText(szTekst, iSize, text != nullptr ? text : "");
    return text != nullptr ? 1 : 0;
}

int KRBET_GetMeldingRegel(const NormFnRecord*, const KRBET_MELDINGEN* pLijst, int i, char* szTekst, int iSize)
{
    krbet::CopyText(szTekst, iSize, "");
    if (pLijst == nullptr || pLijst->pMeldingen == nullptr || i < 0 || i >= pLijst->nAantal ||
        szTekst == nullptr || iSize <= 0)
    {
        return 0;
    }
    const KRBET_MELDING& m = pLijst->pMeldingen[i];
    const char* text = Text(m.iSoort, m.iNummer);
    if (text == nullptr)
    {
        return 0;
    }
    const std::size_t size = static_cast<std::size_t>(iSize);
    if (m.iSoort == KRBET_MELDING_WAARSCHUWING && m.iNummer == KRBETMLD_BEUGELSNEDEN)
    {
        std::snprintf(szTekst, size, "%s Leg spacing %.0f mm > %.0f mm.", text, m.d1, m.d2);
    }
    else if (m.iSoort == KRBET_MELDING_WAARSCHUWING && m.iNummer == KRBETMLD_BEUGELAFSTAND)
    {
        std::snprintf(szTekst, size, "%s Spacing %.0f mm > %.0f mm.", text, m.d1, m.d2);
    }
    else if (m.iSoort == KRBET_MELDING_OPMERKING && m.iNummer == KRBETMLD_TWEE_BETONSOORTEN)
    {
        std::snprintf(szTekst, size,
                      "vRd,c and vRd,max are those of the weaker of the two concretes within d, fck = %.0f "
                      "N/mm2: EN 1992-1-1 gives no rule for a section of two concretes.",
                      m.d1);
    }
    else
    {
        krbet::CopyText(szTekst, iSize, text);
    }
    return 1;
}
