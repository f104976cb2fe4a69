// Type-code mappings, the bar-count search, net dimensions, the shapes of a family and the element model.
#include <krfrmlib/profielelement.h>
#include <krfrmlib/utilbet.h>
#include <krutl/contour.h>
#include <krutl/doorsnede.h>
#include <krutl/gestapeld.h>
#include <krutl/utl.h>
#include <krlib/krlib.h>
#include <krprf/profielnaam.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <win32/crt.h>

namespace
{
double BarSpacing(double dBreedte, double dDekking, double dDiameter, INT n)
{
    return n == 1 ? dBreedte : (dBreedte - 2.0 * dDekking - dDiameter) / (n - 1);
}
} // namespace

extern "C" INT KRFRMLIB_WapCombTypeUitIndex(INT iIndex)
{
    return iIndex >= 0 && iIndex <= 4 ? iIndex + 2 : 0;
}

extern "C" INT KRFRMLIB_CheckWapTypeIndex(INT iIndex)
{
    return iIndex >= 0 && iIndex <= 3 ? iIndex : -1;
}

extern "C" INT KRFRMLIB_StaafTypeUitIndex(INT iIndex)
{
    switch (iIndex)
    {
    case 4:
        return 5;
    case 5:
        return 4;
    default:
        return iIndex >= 0 && iIndex <= 3 ? iIndex : -1;
    }
}

extern "C" void KRFRMLIB_BepaalAantalStaven(double dBreedte, double dDekking, double dDiameter,
                                            double dMaxAfstand, INT iStap, INT* pnAantal, double* pdAfstand)
{
    if (pnAantal == nullptr)
        return;
    double dAfstand = BarSpacing(dBreedte, dDekking, dDiameter, *pnAantal);
    // Beyond this count the spacing cannot shrink further in a way that matters; it also bounds a search
    // over a width that is no number.
    constexpr INT MAX_AANTAL = 100000;
    if (iStap >= 1 && dMaxAfstand > 0.0 && std::isfinite(dMaxAfstand))
    {
        do
        {
            *pnAantal += iStap;
            dAfstand = BarSpacing(dBreedte, dDekking, dDiameter, *pnAantal);
        } while (!(dAfstand <= dMaxAfstand) && *pnAantal < MAX_AANTAL);
    }
    if (pdAfstand != nullptr)
        *pdAfstand = dAfstand;
}

// ---- net dimensions, shapes of a family, rectangle sections ----

extern "C" void KRFRMLIB_InitRechthoekDoorsnede(ProfielData* pProfiel, SHORT nVorm, double dH, double dB,
                                                double dD3, double dD4, double dD5, double dD6)
{
    if (pProfiel == nullptr)
        return;
    pProfiel->nSoort = PRF_B_H;
    pProfiel->nVorm = nVorm;
    pProfiel->dH = dH;
    pProfiel->dB = dB;
    pProfiel->aSparing[0] = {dD4, dD3};
    pProfiel->aSparing[1] = {dD6, dD5};
    std::snprintf(pProfiel->szNaam, sizeof pProfiel->szNaam, "B*H %.0lf*%.0lf", dB * 1000.0, dH * 1000.0);
}

namespace
{
struct Productie
{
    const char* szNaam;
    INT iCode;
};
// 1 hot-finished, 2 cold-formed.
constexpr Productie PRODUCTIE[] = {
    {"S240GP", 1},  {"S270GP", 1},  {"S320GP", 1},  {"S355GP", 1},    {"S390GP", 1},     {"S430GP", 1},
    {"S235JRC", 2}, {"S275JRC", 2}, {"S355JRC", 2}, {"835/1030", 1},  {"900/1030WR", 1}, {"1080/1230", 1},
    {"S235", 1},    {"S275", 1},    {"S355", 1},    {"S420", 1},      {"S460", 1},       {"Y1030HP", 1},
    {"Y1100HP", 1}, {"Y1230HP", 1}, {"Y1030HR", 1}, {"Y1100HR", 1},   {"Y1230HR", 1},    {"S235JR", 2},
    {"S355JR", 2},  {"S390JR", 2},  {"S420JR", 2},  {"S235JR+AR", 2}, {"S275JR+AR", 2},  {"S355JR+AR", 2},
    {"S320GD", 2},
};
static_assert(std::size(PRODUCTIE) == 31);

// The program-family codes of the columns of the shape table.
constexpr INT FAMILIES[12] = {2, 1, 4, 5, 22, 23, 21, 6, 7, 19, 16, 3};

struct VormRij
{
    INT nVorm;
    INT nSleutel; // material kind, 0 for every kind
    signed char waarde[12];
};

std::vector<VormRij> MakeShapeTable()
{
    std::vector<VormRij> t;
    t.push_back({0, KRPRF_MAT_BETON, {2, 2, 2, 2, 2, 2, 2, 1, 0, 0, 0, 0}});
    t.push_back({0, KRPRF_MAT_HOUT, {2, 2, 1, 2, 0, 0, 0, 1, 0, 0, 0, 0}});
    t.push_back({0, KRPRF_MAT_STAAL, {1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0}});
    t.push_back({0, 0, {1, 1, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0}});
    for (INT v = 1; v <= 25; ++v)
    {
        t.push_back({v, KRPRF_MAT_BETON, {2, 2, 2, 2, 2, 2, 2, 0, 0, 0, 0, 0}});
        t.push_back({v, 0, {1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0}});
    }
    t.push_back({26, KRPRF_MAT_BETON, {2, 2, 1, 0, 2, 0, 0, 1, 0, 0, 0, 0}});
    t.push_back({26, KRPRF_MAT_HOUT, {2, 2, 1, 0, 2, 0, 0, 1, 0, 0, 0, 0}});
    t.push_back({26, KRPRF_MAT_STAAL, {2, 2, 1, 0, 2, 0, 0, 0, 0, 0, 0, 0}});
    t.push_back({26, 0, {1, 1, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0}});
    t.push_back({27, KRPRF_MAT_BETON, {0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}});
    t.push_back({27, 0, {1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0}});
    t.push_back({28, KRPRF_MAT_BETON, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}});
    t.push_back({28, 0, {1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0}});
    t.push_back({29, KRPRF_MAT_BETON, {0, 0, 0, 0, 2, 0, 0, 0, 0, 0, 0, 0}});
    t.push_back({29, 0, {1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0}});
    t.push_back({-1, 0, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}});
    return t;
}
} // namespace

extern "C" INT GetWarmOfKoudUitMateriaalNaam(const char* szNaam)
{
    if (szNaam != nullptr)
        for (const Productie& p : PRODUCTIE)
            if (_stricmp(p.szNaam, szNaam) == 0)
                return p.iCode;
    return 1;
}

extern "C" void PrfB_BepDwkAfm(SHORT nVorm, double h, double b, double D3, double D4, double D5, double D6,
                               double* pdNettoH, double* pdNettoB)
{
    double nh = h, nb = b;
    switch (nVorm)
    {
    case VORM_RECHTHOEK:
    case VORM_KANAALPLAAT:
    case VORM_TTPLAAT:
        break;
    case VORM_T1:
    case VORM_T2:
    case VORM_KR2:
    case VORM_I:
    case VORM_A1:
    case VORM_A2:
    case VORM_B1:
    case VORM_B2:
        nh = h - D3 - D5;
        break;
    case VORM_T3:
    case VORM_T4:
    case VORM_H:
        nh = h - std::max(D3, D5);
        break;
    case VORM_KR1:
    case VORM_I2:
        nh = h - 2.0 * std::max(D3, D5);
        break;
    case VORM_KOKER:
        nh = D3 + D5;
        break;
    case VORM_Z1:
    case VORM_Z2:
        if (h <= D3 + D5 && b > D4 + D6)
            nb = b - D4 - D6;
        else
            nh = h - D3 - D5;
        break;
    case VORM_B3:
        nh = h - 2.0 * (D3 + D5);
        break;
    case VORM_ROND:
        nh = 0.7 * h;
        nb = 0.7 * b;
        break;
    default:
        if (IsVormMetEenSparing(nVorm))
        {
            nh = h - D3;
        }
        else
        {
            nh = 0;
            nb = 0;
        }
        break;
    }
    if (pdNettoH != nullptr)
        *pdNettoH = nh;
    if (pdNettoB != nullptr)
        *pdNettoB = nb;
}

extern "C" INT KRFRMLIB_BepaalVormTypeMogelijkheden(INT iFamilie, INT nVorm, INT nMateriaalSoort,
                                                    INT iRekenType)
{
    static const std::vector<VormRij> tabel = MakeShapeTable();
    const INT* kolom = std::find(std::begin(FAMILIES), std::end(FAMILIES), iFamilie);
    if (kolom == std::end(FAMILIES) || nVorm < 0 || nVorm >= 30)
        return 0;
    const auto rij =
        std::find_if(tabel.begin(), tabel.end(),
                     [&](const VormRij& r)
                     { return r.nVorm == nVorm && (r.nSleutel == nMateriaalSoort || r.nSleutel == 0); });
    if (rij == tabel.end())
        return 0;
    const INT iWaarde = rij->waarde[kolom - std::begin(FAMILIES)];
    if (iWaarde != 2)
        return iWaarde;
    const bool bPast = (nMateriaalSoort == KRPRF_MAT_STAAL && (iRekenType & 0x02) != 0) ||
                       (nMateriaalSoort == KRPRF_MAT_BETON && (iRekenType & 0xe1) != 0) ||
                       (nMateriaalSoort == KRPRF_MAT_HOUT && (iRekenType & 0x10) != 0);
    return bPast ? 2 : 1;
}

// ---- the element model ----

extern "C" INT KRFRMLIB_CorrigeerMateriaalSoort(INT nSoort, INT iFamilie)
{
    return nSoort == 4 && (iFamilie == 1 || iFamilie == 4) ? 6 : nSoort;
}

extern "C" void KRFRMLIB_KopieerMateriaal(ProfielElement* pElement, const MateriaalSoort* pMateriaal,
                                          INT bAlternatief)
{
    if (pElement == nullptr || pMateriaal == nullptr)
        return;
    std::memset(pElement->szNaam, 0, sizeof pElement->szNaam);
    const size_t n = strnlen(pMateriaal->szNaam, sizeof pMateriaal->szNaam - 1);
    std::memcpy(pElement->szNaam, pMateriaal->szNaam, n);
    pElement->nSoort = pMateriaal->nSoort;
    pElement->dSterkte = pMateriaal->fSterkte;
    pElement->dE = bAlternatief ? pMateriaal->fEAlternatief : pMateriaal->fE;
    pElement->dGewicht = pMateriaal->fGewicht;
    pElement->dDichtheid = KRFRMLIB_BepaalDichtheid(pMateriaal->nSoort, pMateriaal->fGewicht);
    pElement->nDelen = std::max(pElement->nDelen, 1);
    // the element's type is its material kind; a steel carries the production method of its quality
    pElement->nType = static_cast<SHORT>(pMateriaal->nSoort);
    const bool bStaal = pMateriaal->nSoort == KRPRF_MAT_STAAL ||
                        pMateriaal->nSoort == KRPRF_MAT_DAMWANDSTAAL ||
                        pMateriaal->nSoort == KRPRF_MAT_DAKPLAATSTAAL;
    pElement->nProdMethode = static_cast<SHORT>(bStaal ? GetWarmOfKoudUitMateriaalNaam(pElement->szNaam) : 0);
}

extern "C" INT KRFRMLIB_VoegElementToe(ProfielElementLijst* pLijst, const ProfielData* /*pProfiel*/,
                                       const MateriaalSoort* pMateriaal, INT iFamilie, INT iRekenType,
                                       INT iDeel)
{
    if (pLijst == nullptr || pMateriaal == nullptr)
        return -1;
    auto& e = pLijst->elementen;
    size_t i = 0;
    if (pLijst->nMax <= 2)
        e.resize(1);
    else
    {
        if (e.size() >= static_cast<size_t>(std::max(pLijst->nMax, 0)))
            return -1;
        i = e.size();
        e.emplace_back();
    }
    ProfielElement& el = e[i];
    el = ProfielElement{};
    KRFRMLIB_KopieerMateriaal(&el, pMateriaal, iFamilie == 2 && (iRekenType & 0xe1) != 0);
    el.nKlasse = i == 0 ? 2 : e[i - 1].nKlasse;
    el.iDeel = iDeel;
    return static_cast<INT>(i);
}

extern "C" INT KRFRMLIB_BepaalGestapeldProfiel(ProfielData* pProfiel, const ProfielElement* pElementen,
                                               INT nElementen)
{
    if (pProfiel == nullptr || pProfiel->delen.empty())
        return 0;
    GestapeldProfiel g{static_cast<INT>(pProfiel->delen.size()), pProfiel->delen.data()};
    Oppervlak* pOpp = nullptr;
    if (!KRUTL_CreateGestapeldProfielOppervlakken(&g, 1.0, &pOpp))
        return 0;
    auto stijfheid = [&](INT iMateriaal)
    {
        const INT i = std::max(iMateriaal - 1, 0);
        return pElementen != nullptr && i < nElementen ? pElementen[i].dE : 1.0;
    };
    const double dE0 = stijfheid(g.pDelen[0].iMateriaal);
    for (INT i = 0; i < g.nDelen; ++i)
    {
        const double f = KRUTL_dSafeDivide(stijfheid(g.pDelen[i].iMateriaal), dE0, 1.0, 1e-15);
        pOpp[i].dFactor1 = pOpp[i].dFactor2 = f;
    }
    double A = 0, xc = 0, yc = 0, Ixx = 0, Iyy = 0;
    auto integreer = [&]
    {
        return KRUTL_BepaalDoorsnedeGrootheden(pOpp, g.nDelen, 1, &A, &xc, &yc, &Ixx, &Iyy, nullptr, nullptr,
                                               nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                               nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                               nullptr) == KRUTL_DSG_OK;
    };
    INT iResultaat = 0;
    if (integreer())
    {
        double yMin = 1e300;
        for (const GestapeldDeel& d : pProfiel->delen)
            yMin = std::min(yMin, d.y0);
        pProfiel->dA = A / 1e6;
        pProfiel->dIxx = Ixx / 1e12;
        pProfiel->dIyy = Iyy / 1e12;
        pProfiel->dYc = (yc - yMin) / 1000.0;
        pProfiel->dXc = xc / 1000.0;
        for (INT i = 0; i < g.nDelen; ++i)
            pOpp[i].dFactor1 = pOpp[i].dFactor2 = 1.0;
        if (integreer())
        {
            pProfiel->dAbruto = A / 1e6;
            double dA = 0, dU = 0, dH0 = 0;
            KRUTL_BepaalFictieveDikteGestapeld(&g, 1, &dA, &dU, &dH0);
            pProfiel->dFictieveDikte = dH0 / 1000.0;
            iResultaat = 1;
        }
    }
    KRUTL_FreeOppervlakken(pOpp, g.nDelen);
    return iResultaat;
}

namespace
{
// A sheet pile's production method as its steel's (GetWarmOfKoudUitMateriaalNaam): 2 cold-formed, else 1.
INT SheetPileMethod(const char* szNaam)
{
    return KRPRF_GetDefaultStaalProdMethode(szNaam) == STLPROD_KOUD ? 2 : 1;
}

// The steel a sheet pile's family is made of: hot-rolled piles of S240GP, cold-formed ones of S235JRC.
const char* SheetPileSteel(const ProfielData& p)
{
    return SheetPileMethod(p.szNaam) == 2 ? "S235JRC" : "S240GP";
}
} // namespace

extern "C" INT KRFRMLIB_BenodigdeMateriaalSoort(const ProfielData* pProfiel)
{
    if (pProfiel == nullptr || pProfiel->nSoort == PRF_GEEN)
        return -1;
    const WORD nSoort = pProfiel->nSoort;
    if (KRPRF_IsBalkProfiel(nSoort) || (nSoort >= PRF_KANAALPLAAT && nSoort <= PRF_VOORGESPANNEN_LIGGER))
        return KRPRF_MAT_BETON;
    switch (nSoort)
    {
    case PRF_ZONDER_MATERIAAL:
        return 0;
    case PRF_STAAL_VRIJ:
        return KRPRF_MAT_STAAL;
    case PRF_HOUT:
        return KRPRF_MAT_HOUT;
    case PRF_STIJF:
        return KRPRF_MAT_STIJF;
    default:
        break;
    }
    if (KRPRF_IsDakPlaatProfiel(nSoort))
        return KRPRF_MAT_DAKPLAATSTAAL;
    if (KRPRF_IsDamwandProfiel(nSoort))
        return KRPRF_MAT_DAMWANDSTAAL;
    return KRPRF_IsGeintegreerdProfiel(nSoort) ? KRPRF_MAT_GEINTEGREERD : KRPRF_MAT_STAAL;
}

extern "C" INT KRFRMLIB_BepaalElementMateriaal(ProfielElementLijst* pLijst, const ProfielData* pProfiel,
                                               INT iFamilie, INT iRekenType, INT iElement,
                                               const KRPRF_ZoekFilter* pFilter)
{
    if (pLijst == nullptr || pProfiel == nullptr)
        return -1;
    const INT nNodig = KRFRMLIB_BenodigdeMateriaalSoort(pProfiel);
    if (iElement >= 0 && static_cast<size_t>(iElement) < pLijst->elementen.size())
    {
        const ProfielElement& el = pLijst->elementen[static_cast<size_t>(iElement)];
        const INT nSoort = el.nSoort;
        bool bPast = nNodig < 0 || nSoort == nNodig;
        if (KRPRF_IsBalkProfiel(pProfiel->nSoort))
            bPast = bPast || nSoort == KRPRF_MAT_STAAL || nSoort == KRPRF_MAT_HOUT ||
                    nSoort == KRPRF_MAT_LICHTBETON;
        // a sheet pile also takes only a steel of its own production method
        if (bPast && nNodig == KRPRF_MAT_DAMWANDSTAAL)
            bPast = GetWarmOfKoudUitMateriaalNaam(el.szNaam) == SheetPileMethod(pProfiel->szNaam);
        if (bPast)
            return iElement;
    }
    if (nNodig < 0)
        return pLijst->elementen.empty() ? -1 : 0;
    return KRFRMLIB_KiesElementMateriaal(pLijst, pProfiel, iFamilie, iRekenType, nNodig, pFilter);
}

extern "C" INT KRFRMLIB_KiesElementMateriaal(ProfielElementLijst* pLijst, const ProfielData* pProfiel,
                                             INT iFamilie, INT iRekenType, INT nSoort,
                                             const KRPRF_ZoekFilter* pFilter)
{
    if (pLijst == nullptr)
        return -1;
    const INT nZoek = nSoort == KRPRF_MAT_GEINTEGREERD ? KRPRF_MAT_STAAL : nSoort;
    // a sheet pile's element is the steel of its family
    const char* szDamwand =
        pProfiel != nullptr && nZoek == KRPRF_MAT_DAMWANDSTAAL ? SheetPileSteel(*pProfiel) : nullptr;
    for (size_t i = 0; i < pLijst->elementen.size(); ++i)
    {
        const ProfielElement& el = pLijst->elementen[i];
        if (el.nSoort == nZoek && (szDamwand == nullptr || _stricmp(el.szNaam, szDamwand) == 0))
            return static_cast<INT>(i);
    }
    const SHORT nNorm = KRLIB_GetNormBeton();
    const MateriaalSoort* pMateriaal = nullptr;
    if (KRFRMLIB_IsStandaardMateriaalBestand() && KRFRMLIB_IsEurocodeNorm())
    {
        // the standard of integrated steel, of a steel-concrete profile's steel or concrete, or of the kind
        char szNaam[16]{};
        const bool bStaalBeton = pProfiel != nullptr && KRPRF_IsStaalBetonProfiel(pProfiel->nSoort);
        KRFRMLIB_GetStandaardMateriaal(bStaalBeton ? KRPRF_MAT_STAALBETON : nSoort,
                                       bStaalBeton ? (nZoek == KRPRF_MAT_STAAL ? 1 : 2) : 0, szNaam);
        if (szNaam[0] != '\0')
            pMateriaal = KRFRMLIB_GetMateriaalUitNaam(nNorm, szNaam, pFilter);
        if (pMateriaal != nullptr && (pMateriaal->nSoort != nZoek ||
                                      (szDamwand != nullptr && _stricmp(pMateriaal->szNaam, szDamwand) != 0)))
            pMateriaal = nullptr;
    }
    if (pMateriaal == nullptr && szDamwand != nullptr)
        pMateriaal = KRFRMLIB_GetMateriaalUitNaam(nNorm, szDamwand, pFilter);
    if (pMateriaal == nullptr && szDamwand == nullptr)
        pMateriaal = KRFRMLIB_GetMateriaalUitSterkte(nNorm, nZoek, 0.0f, pFilter);
    if (pMateriaal == nullptr)
        return -1;
    // copied first: adding may reload the material cache
    const MateriaalSoort materiaal = *pMateriaal;
    return KRFRMLIB_VoegElementToe(pLijst, pProfiel, &materiaal, iFamilie, iRekenType, 0);
}
