// Profiles as weighted surfaces: parametrised shapes with their top layer, stacked profiles and the shapes
// of the profile library, at any station of a tapered member.
#include <krfrmlib/profieloppervlak.h>
#include <krlib/krlib.h>
#include <krutl/contour.h>
#include <krutl/geheugen.h>
#include <krutl/utl.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

namespace
{
constexpr double EPS = 2.220446049250313e-16;

// v at station e between vS at a and vE at b.
double Interpolate(double vS, double vE, double a, double b, double e)
{
    if (std::fabs(a - b) < EPS || std::fabs((b - a) - EPS) < EPS)
        return vS;
    return vS + (vE - vS) * (e - a) / (b - a);
}

// Offset that puts the origin where the reference type says, for a contour whose top lies at 0 (mm).
double ReferenceOffset(double dHmm, INT iReferentie)
{
    switch (iReferentie)
    {
    case 1:
        return dHmm;
    case 2:
        return dHmm / 2;
    default:
        return 0;
    }
}

// Level of the top layer's underside relative to the origin (mm).
double TopLayerLine(double dHmm, double dTmm, INT iReferentie)
{
    switch (iReferentie)
    {
    case 2:
        return dHmm / 2 - dTmm;
    case 1:
        return dHmm - dTmm;
    default:
        return -dTmm;
    }
}

double Stiffness(const ProfielElement* pElementen, INT nElementen, INT iNummer, bool* pbGevonden)
{
    const INT i = std::max(iNummer - 1, 0);
    *pbGevonden = pElementen != nullptr && i < nElementen;
    return *pbGevonden ? pElementen[i].dE : 1.0;
}

// Weight of the top layer: its element's stiffness over the main element's.
double TopLayerFactor(const ProfielData& p, const ProfielElement* pElementen, INT nElementen)
{
    bool bTop = false, bHoofd = false;
    const double dTop = Stiffness(pElementen, nElementen, p.iDruklaagElement, &bTop);
    const double dHoofd = Stiffness(pElementen, nElementen, p.nHoofdElement, &bHoofd);
    return bTop && bHoofd ? KRUTL_dSafeDivide(dTop, dHoofd, 1.0, 1e-15) : 1.0;
}

// Owns contour arrays until they are handed out.
struct Contour
{
    ContourPunt* p = nullptr;
    INT n = 0;
    const char* szTag = KRUTL_TAG_CONTOUR;
    ~Contour() { KRLIB_Free(szTag, &p, 0, __FILE__, __LINE__); }
    ContourPunt* Geef()
    {
        ContourPunt* q = p;
        p = nullptr;
        return q;
    }
};

// A surface array of n entries; false when memory fails.
bool MakeSurfaces(INT n, Oppervlak** ppOpp)
{
    *ppOpp = KRUTL_ALLOC(Oppervlak, KRUTL_TAG_OPPERV, static_cast<size_t>(n));
    return *ppOpp != nullptr;
}

INT FromProfileLibrary(const ProfielData& s, const ProfielElement* pElementen, INT nElementen, INT* pnAantal,
                       Oppervlak** ppOpp)
{
    VProfielVorm vorm{};
    if (KRPRF_GetVProfielVormVanProfiel(s.szNaam, nullptr, &vorm, 2) != 0)
        return 0;
    Contour contour;
    contour.szTag = KRUTL_TAG_CONTOUR_VPV;
    const INT iContour = KRUTL_CreateContourVProfielVorm(&vorm, &contour.p, &contour.n, s.iReferentie, s.dH);
    KRPRF_FreeVProfielVorm(&vorm);
    if (iContour != 1)
        return 0;
    Contour druklaag;
    druklaag.szTag = KRUTL_TAG_CONTOUR_VDL;
    if (s.dDruklaag > 0.001)
    {
        double xMin = 1e10, xMax = -1e10, yMax = -1e10;
        for (INT i = 0; i < contour.n; ++i)
        {
            const ContourPunt q = contour.p[i];
            xMin = std::min(xMin, q.x);
            xMax = std::max(xMax, q.x);
            yMax = std::max(yMax, q.y);
        }
        if (!KRUTL_CreateContourRechthoek(xMin, xMax, yMax, s.dDruklaag * 1000.0, &druklaag.p, &druklaag.n))
            return 0;
    }
    const INT n = druklaag.p != nullptr ? 2 : 1;
    if (!MakeSurfaces(n, ppOpp))
        return 0;
    // The surfaces' point arrays are freed under "Contour" like any other: take them over into such arrays.
    auto overnemen = [](Contour& c)
    {
        ContourPunt* q = KRUTL_ALLOC(ContourPunt, KRUTL_TAG_CONTOUR, static_cast<size_t>(c.n));
        if (q != nullptr)
            std::copy(c.p, c.p + c.n, q);
        return q;
    };
    ContourPunt* p0 = overnemen(contour);
    ContourPunt* p1 = n == 2 ? overnemen(druklaag) : nullptr;
    if (p0 == nullptr || (n == 2 && p1 == nullptr))
    {
        KRLIB_Free(KRUTL_TAG_CONTOUR, &p0, 0, __FILE__, __LINE__);
        KRLIB_Free(KRUTL_TAG_CONTOUR, &p1, 0, __FILE__, __LINE__);
        KRUTL_FreeOppervlakken(*ppOpp, n);
        *ppOpp = nullptr;
        return 0;
    }
    InitOppervlak(&(*ppOpp)[0], p0, contour.n, 0, 1.0, 1.0, -1, "Profiel");
    if (n == 2)
    {
        const double f = TopLayerFactor(s, pElementen, nElementen);
        InitOppervlak(&(*ppOpp)[1], p1, druklaag.n, 0, f, f, -1, "Druklaag");
    }
    *pnAantal = n;
    return 1;
}

INT Gestapeld(const ProfielData& s, const ProfielData& eind, double a, double b, double c, double d, double e,
              INT* pnAantal, Oppervlak** ppOpp)
{
    const double dOffset = Interpolate(c, d, a, b, e);
    if (s.delen.size() != eind.delen.size())
        return 0;
    std::vector<GestapeldDeel> delen(s.delen.size());
    for (size_t i = 0; i < delen.size(); ++i)
    {
        const GestapeldDeel& p = s.delen[i];
        const GestapeldDeel& q = eind.delen[i];
        delen[i] = GestapeldDeel{Interpolate(p.y0, q.y0, a, b, e),
                                 Interpolate(p.d, q.d, a, b, e),
                                 Interpolate(p.c, q.c, a, b, e),
                                 Interpolate(p.e, q.e, a, b, e),
                                 0,
                                 0,
                                 Interpolate(p.h, q.h, a, b, e),
                                 Interpolate(p.g, q.g, a, b, e)};
    }
    GestapeldProfiel g{static_cast<INT>(delen.size()), delen.data()};
    Oppervlak* pOpp = nullptr;
    if (!KRUTL_CreateGestapeldProfielOppervlakken(&g, 1.0, &pOpp))
        return 0;
    for (INT i = 0; i < g.nDelen; ++i)
        for (INT k = 0; k < pOpp[i].nPunten; ++k)
            pOpp[i].pPunten[k].y += dOffset;
    *pnAantal = g.nDelen;
    *ppOpp = pOpp;
    return 1;
}

INT Parametrised(const ProfielData& s, const ProfielData& eind, const ProfielElement* pElementen,
                 INT nElementen, double a, double b, double c, double d, double e, INT* pnAantal,
                 Oppervlak** ppOpp)
{
    auto mm = [&](double vS, double vE) { return Interpolate(vS, vE, a, b, e) * 1000.0; };
    const double H = mm(s.dH, eind.dH), B = mm(s.dB, eind.dB);
    const double w1 = mm(s.aSparing[0].w, eind.aSparing[0].w), h1 = mm(s.aSparing[0].h, eind.aSparing[0].h);
    const double w2 = mm(s.aSparing[1].w, eind.aSparing[1].w), h2 = mm(s.aSparing[1].h, eind.aSparing[1].h);
    const double t = mm(s.dDruklaag, eind.dDruklaag);
    const double dRef = Interpolate(ReferenceOffset(s.dH * 1000.0, s.iReferentie),
                                    ReferenceOffset(eind.dH * 1000.0, eind.iReferentie), a, b, e);
    const double dOffset = Interpolate(c, d, a, b, e);
    const double dLijn =
        Interpolate(TopLayerLine(s.dH * 1000.0, s.dDruklaag * 1000.0, s.iReferentie),
                    TopLayerLine(eind.dH * 1000.0, eind.dDruklaag * 1000.0, eind.iReferentie), a, b, e) +
        dOffset;
    // the circle is built about its centre, the other shapes below their top edge
    const double dVormTop = s.nVorm == VORM_ROND ? -H / 2 : 0.0;
    Contour contour;
    if (!create_contour(s.nVorm, H, B, h1, w1, h2, w2, 0.0, dOffset + dRef + dVormTop, 0.0, 0.0, &contour.p,
                        &contour.n))
        return 0;
    Contour top;
    if (std::fabs(t) > EPS)
    {
        Contour deelA, deelB;
        if (!split_contour(contour.p, contour.n, dLijn, &deelA.p, &deelA.n, &deelB.p, &deelB.n, 0))
            return 0;
        if (deelA.n > 0 && deelB.n > 0)
        {
            const double yA = deelA.p[0].y, yB = deelB.p[0].y;
            Contour& boven = yA > yB ? deelA : deelB;
            Contour& onder = yA > yB ? deelB : deelA;
            std::swap(top.p, boven.p);
            std::swap(top.n, boven.n);
            std::swap(contour.p, onder.p);
            std::swap(contour.n, onder.n);
        }
    }
    const INT n = top.p != nullptr ? 2 : 1;
    if (!MakeSurfaces(n, ppOpp))
        return 0;
    const INT n0 = contour.n;
    InitOppervlak(&(*ppOpp)[0], contour.Geef(), n0, 0, 1.0, 1.0, -1, "Profiel");
    if (n == 2)
    {
        const double f = TopLayerFactor(s, pElementen, nElementen);
        const INT n1 = top.n;
        InitOppervlak(&(*ppOpp)[1], top.Geef(), n1, 0, f, f, -1, "Druklaag");
    }
    *pnAantal = n;
    return 1;
}

// Every profile but the rectangular beams takes its shape from the profile library: the precast kinds 97
// to 99 and the steel sections alike.
bool IsProfileLibraryKind(WORD nSoort)
{
    return nSoort != PRF_GEEN && !KRPRF_IsBalkProfiel(nSoort);
}
} // namespace

extern "C" INT KRFRMLIB_CreateOppervlakVerlopendProfielStruct(
    const ProfielData* pStart, const ProfielData* pEind, const ProfielElement* pElementen, INT nElementen,
    double a, double b, double c, double d, double e, INT* pnAantal, Oppervlak** ppOppervlakken)
{
    if (pnAantal == nullptr || ppOppervlakken == nullptr)
        return 0;
    *pnAantal = 0;
    *ppOppervlakken = nullptr;
    if (pStart == nullptr || pEind == nullptr)
        return 0;
    const bool bBinnen = (e >= std::min(a, b) - EPS && e <= std::max(a, b) + EPS);
    if (!bBinnen || pStart->nVorm != pEind->nVorm)
        return 0;
    if (IsProfileLibraryKind(pStart->nSoort))
        return FromProfileLibrary(*pStart, pElementen, nElementen, pnAantal, ppOppervlakken);
    if (pStart->nVorm == VORM_GESTAPELD)
        return Gestapeld(*pStart, *pEind, a, b, c, d, e, pnAantal, ppOppervlakken);
    if (pStart->nVorm >= VORM_RECHTHOEK && pStart->nVorm <= VORM_ROND)
        return Parametrised(*pStart, *pEind, pElementen, nElementen, a, b, c, d, e, pnAantal, ppOppervlakken);
    return 1;
}

extern "C" INT KRFRMLIB_BepaalProfielDoorsnedeWaarden(ProfielData* pProfiel, const ProfielElement* pElementen,
                                                      INT nElementen)
{
    if (pProfiel == nullptr)
        return 0;
    INT n = 0;
    Oppervlak* pOpp = nullptr;
    if (!KRFRMLIB_CreateOppervlakVerlopendProfielStruct(pProfiel, pProfiel, pElementen, nElementen, 0, 0, 0,
                                                        0, 0, &n, &pOpp))
        return 0;
    double A = 0, xc = 0, yc = 0, Ixx = 0, Iyy = 0;
    auto integreer = [&]
    {
        return n > 0 && KRUTL_BepaalDoorsnedeGrootheden(pOpp, n, 1, &A, &xc, &yc, &Ixx, &Iyy, nullptr,
                                                        nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                                        nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                                        nullptr, nullptr, nullptr) == KRUTL_DSG_OK;
    };
    INT iResultaat = 0;
    if (integreer())
    {
        const double H = pProfiel->dH;
        pProfiel->dA = A / 1e6;
        pProfiel->dIxx = Ixx / 1e12;
        pProfiel->dIyy = Iyy / 1e12;
        if (pProfiel->nVorm == VORM_GESTAPELD && !IsProfileLibraryKind(pProfiel->nSoort))
        {
            // stacked parts stand on their lowest face with the leftmost corner at x = 0
            double yMin = 1e300;
            for (const GestapeldDeel& deel : pProfiel->delen)
                yMin = std::min(yMin, deel.y0);
            pProfiel->dYc = (yc - yMin) / 1000.0;
            pProfiel->dXc = xc / 1000.0;
        }
        else
        {
            switch (pProfiel->iReferentie)
            {
            case 0:
                pProfiel->dYc = yc / 1000.0 + H;
                break;
            case 1:
                pProfiel->dYc = yc / 1000.0;
                break;
            case 2:
                pProfiel->dYc = H / 2 + yc / 1000.0;
                break;
            default:
                break;
            }
            pProfiel->dXc = pProfiel->dB / 2 + xc / 1000.0;
        }
        for (INT i = 0; i < n; ++i)
            pOpp[i].dFactor1 = pOpp[i].dFactor2 = 1.0;
        if (integreer())
        {
            pProfiel->dAbruto = A / 1e6;
            iResultaat = 1;
        }
        else
            pProfiel->dAbruto = 0;
    }
    KRUTL_FreeOppervlakken(pOpp, n);
    return iResultaat;
}

extern "C" void InitGestapeldProfiel(GestapeldProfiel* pProfiel)
{
    if (pProfiel != nullptr)
        *pProfiel = GestapeldProfiel{0, nullptr};
}
