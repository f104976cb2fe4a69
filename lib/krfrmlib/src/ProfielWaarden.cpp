// The section values of a profile through the profile library and the closed-form concrete sections.
#include <krfrmlib/doorsnedewaarden.h>
#include <krfrmlib/profielwaarden.h>

#include <krlib/krlib.h>
#include <krlib/texts.h>
#include <krutl/contour.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace
{
// ceil(v / 1e-4 - 0.5) * 1e-4: to 0.1 mm, halves down.
double RoundedValue(double v)
{
    return std::ceil(v / 1e-4 - 0.5) * 1e-4;
}

void ClearValues(ProfielData& p)
{
    p.dA = p.dIt = p.dIxx = p.dIyy = p.dWxx = p.dWyy = p.dYc = p.dXc = p.dAbruto = 0;
}

// A message of a text list: its first line the caption, the others the text.
void ReportList(HWND owner, const char* szLijst)
{
    char regel[256] = {};
    char caption[256] = {};
    GetResTekst(KRLIB_GetTxtLib(), szLijst, 0, caption, sizeof caption);
    const int n = GetResTekstAantal();
    std::string tekst;
    for (int i = 1; i < n; ++i)
    {
        GetResTekst(KRLIB_GetTxtLib(), szLijst, i, regel, sizeof regel);
        tekst += (i > 1 ? "\n" : "") + std::string(regel);
    }
    MvMessageBoxRegular(owner, tekst.c_str(), caption, MB_OK | MB_ICONEXCLAMATION);
}

// A concrete beam in metres from its shape code and cut-outs; false when the cut-outs overlap or the shape
// has no closed form (the stacked profile).
bool ConcreteValues(const ProfielData& p, ProfWaarden& w)
{
    w = ProfWaarden{};
    if (p.nVorm > VORM_ROND)
        return false;
    w.fH = static_cast<float>(p.dH);
    w.fB = static_cast<float>(p.dB);
    const float w1 = static_cast<float>(p.aSparing[0].w), h1 = static_cast<float>(p.aSparing[0].h);
    const float w2 = static_cast<float>(p.aSparing[1].w), h2 = static_cast<float>(p.aSparing[1].h);
    if (KRFRMLIB_CheckSparingen(&w, p.nVorm, w1, h1, w2, h2) != 0)
        return false;
    KRFRMLIB_BerekenDoorsnedeWaarden(&w, p.nVorm, w1, h1, w2, h2);
    std::strcpy(w.szEenheid, "[m]");
    std::snprintf(w.szNaam, sizeof w.szNaam, "%s", p.szNaam);
    w.nType = p.nSoort;
    // the section moduli about the centroid's farthest fibres
    if (w.fYc > 0 && w.fH > w.fYc)
        w.fWy = w.fIxx / std::max(w.fYc, w.fH - w.fYc);
    if (w.fXc > 0 && w.fB > w.fXc)
        w.fWz = w.fIyy / std::max(w.fXc, w.fB - w.fXc);
    return true;
}
} // namespace

extern "C" INT KRFRMLIB_BepaalProfielWaarden(HWND hDlg, ProfielData* pProfiel, ProfielElement* pElement,
                                             const char* szNaam, BOOL bMelden, BOOL bWissen)
{
    if (pProfiel == nullptr)
        return 0;
    ProfielData& p = *pProfiel;
    if (bWissen)
        ClearValues(p);
    ProfWaarden w{};
    if (KRPRF_IsBalkProfiel(p.nSoort))
    {
        if (!ConcreteValues(p, w))
        {
            if (bMelden && p.nVorm <= VORM_ROND)
                ReportList(hDlg, "SPAR_OVERLAP");
            return 0;
        }
    }
    else if (KRPRF_GetProfWaarden(szNaam != nullptr ? szNaam : p.szNaam, &w, nullptr, PRFW_MM, 0, 1) != 0 ||
             KRPRF_ProfDim(&w, PRFW_M) != 0)
        return 0;
    KRPRF_ZetProfielWaarden(&p, &w);
    p.dH = RoundedValue(p.dH);
    p.dB = RoundedValue(p.dB);
    if (pElement != nullptr)
        KRFRMLIB_BepaalEenheidsFactoren(&w, pElement);
    return 1;
}

extern "C" void KRFRMLIB_BepaalEenheidsFactoren(const ProfWaarden* pWaarden, ProfielElement* pElement)
{
    if (pElement == nullptr)
        return;
    pElement->dEenheidsFactor[0] = pElement->dEenheidsFactor[1] = 1;
    if (pWaarden == nullptr || KRPRF_IsProfielEenheidPerMeter(pWaarden->nType))
        return;
    const INT iRichting = KRPRF_BepaalProfielRichtingUitProfielnaam(pWaarden->szNaam);
    const double dMaat = iRichting == 1 || iRichting == 3 ? pWaarden->fH : pWaarden->fB;
    const double dRef = pElement->dReferentieMaat;
    if (dRef > 0 && std::isfinite(dRef) && std::isfinite(dMaat))
        pElement->dEenheidsFactor[0] = pElement->dEenheidsFactor[1] = dMaat / dRef;
}

extern "C" INT KRFRMLIB_RekenStripNaam(ProfielData* pProfiel)
{
    if (pProfiel == nullptr || pProfiel->nSoort != PRF_STRIP)
        return 0;
    const INT iRichting = KRPRF_BepaalProfielRichtingUitProfielnaam(pProfiel->szNaam);
    if (iRichting != 1 && iRichting != 3)
        return 0;
    // "STRIP<b>x<t>~1": the tokens up to "P", up to one of "*xX/", up to the direction mark
    const std::string naam = pProfiel->szNaam;
    const size_t p = naam.find_first_of("pP");
    const size_t x = naam.find_first_of("*xX/", p == std::string::npos ? 0 : p + 1);
    const size_t eind = naam.rfind('~');
    if (p == std::string::npos || x == std::string::npos || eind == std::string::npos || eind < x)
        return 0;
    const std::string tweede = naam.substr(p + 1, x - p - 1), derde = naam.substr(x + 1, eind - x - 1);
    char* e2 = nullptr;
    char* e3 = nullptr;
    const double b = std::strtod(derde.c_str(), &e3), h = std::strtod(tweede.c_str(), &e2);
    if (tweede.empty() || derde.empty() || *e2 != '\0' || *e3 != '\0' || !(b > 0) || !(h > 0) ||
        !std::isfinite(b) || !std::isfinite(h))
        return 0;
    char nieuw[sizeof pProfiel->szNaam] = {};
    if (std::snprintf(nieuw, sizeof nieuw, "STRIP%sx%s", derde.c_str(), tweede.c_str()) >=
        static_cast<int>(sizeof nieuw))
        return 0;
    std::memcpy(pProfiel->szNaam, nieuw, sizeof nieuw);
    pProfiel->dB = b / 1000;
    pProfiel->dH = h / 1000;
    pProfiel->nRichting = 0;
    return 1;
}

extern "C" void ProfDlg_BepaalMaatOpties(WORD nType, BOOL abOpties[4])
{
    const bool bT = KRPRF_IsProfKenmerk_T_Vormig(nType) != 0;
    const bool bU = KRPRF_IsProfKenmerk_U_Vormig(nType) != 0;
    const bool bL = KRPRF_IsProfKenmerk_L_Vormig(nType) != 0;
    const bool bI2 =
        KRPRF_IsProfKenmerk_I_Vormig(nType) != 0 && KRPRF_IsProfKenmerk_DubbelSymmetrisch(nType) != 0;
    const bool bKoker = KRPRF_IsKokerProfiel(nType) != 0;
    abOpties[0] =
        !(KRPRF_IsBalkProfiel(nType) || nType == PRF_BUIS || nType == PRF_ROND || nType == PRF_STRIP);
    abOpties[1] = nType == PRF_T || bI2 || nType == PRF_HOEKSTAAL || ((bKoker || bU) && !bT);
    abOpties[2] = bT || bU || bL;
    abOpties[3] = nType == PRF_T || bU || bL;
}
