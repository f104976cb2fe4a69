// The profile-type dialog's work without windows: equality, the figure's rings, origin and colours.
#include <krfrmlib/proftdlg.h>
#include <krutl/contour.h>
#include <krutl/doorsnede.h>
#include <krutl/gestapeld.h>
#include <krutl/utl.h>
#include <krlib/krlib.h>
#include <win32/crt.h>

#include <algorithm>
#include <cmath>
#include <climits>
#include <tuple>
#include <utility>

namespace
{
constexpr double TOL = 0.001;

bool NearlyEqual(double a, double b)
{
    return KRUTL_dTestEqualRel(a, b, TOL) != 0;
}

template <size_t N>
bool SameName(const char (&a)[N], const char (&b)[N])
{
    char x[N + 1]{}, y[N + 1]{};
    std::copy(a, a + N, x);
    std::copy(b, b + N, y);
    return _stricmp(x, y) == 0;
}

bool SamePart(const GestapeldDeel& a, const GestapeldDeel& b)
{
    return NearlyEqual(a.y0, b.y0) && NearlyEqual(a.d, b.d) && NearlyEqual(a.c, b.c) &&
           NearlyEqual(a.e, b.e) && a.bDruklaag == b.bDruklaag && a.iMateriaal == b.iMateriaal &&
           NearlyEqual(a.h, b.h) && NearlyEqual(a.g, b.g);
}

bool SameReinforcement(const ProfielWapening& a, const ProfielWapening& b)
{
    return a.iTrekDruk == b.iTrekDruk && a.iStaalKwaliteit == b.iStaalKwaliteit &&
           NearlyEqual(a.dDiameter, b.dDiameter) && NearlyEqual(a.dBeugel, b.dBeugel) &&
           a.nAantal == b.nAantal && a.nPerLaag == b.nPerLaag && NearlyEqual(a.dDekking, b.dDekking) &&
           a.bGeenStaven == b.bGeenStaven && a.iWapeningVan == b.iWapeningVan;
}

// Colour in hue, lightness and saturation, each 0 to 255 (hue 0 to 360 here).
struct Hls
{
    double h, l, s;
};

Hls ToHls(COLORREF c)
{
    const double r = (c & 0xff) / 255.0, g = ((c >> 8) & 0xff) / 255.0, b = ((c >> 16) & 0xff) / 255.0;
    const double mx = std::max({r, g, b}), mn = std::min({r, g, b});
    const double l = (mx + mn) / 2;
    double h = 0, s = 0;
    const double d = mx - mn;
    if (d > 1e-12)
    {
        s = l <= 0.5 ? d / (mx + mn) : d / (2 - mx - mn);
        if (mx == r)
            h = 60 * std::fmod((g - b) / d + 6, 6.0);
        else if (mx == g)
            h = 60 * ((b - r) / d + 2);
        else
            h = 60 * ((r - g) / d + 4);
    }
    return {h, l * 255, s};
}

COLORREF FromHls(const Hls& c)
{
    const double l = c.l / 255.0;
    const double q = l < 0.5 ? l * (1 + c.s) : l + c.s - l * c.s;
    const double p = 2 * l - q;
    auto kanaal = [&](double t)
    {
        t = std::fmod(t + 360, 360.0);
        double v = p;
        if (t < 60)
            v = p + (q - p) * t / 60;
        else if (t < 180)
            v = q;
        else if (t < 240)
            v = p + (q - p) * (240 - t) / 60;
        return static_cast<BYTE>(std::lround(std::clamp(v, 0.0, 1.0) * 255));
    };
    return RGB(kanaal(c.h + 120), kanaal(c.h), kanaal(c.h - 120));
}

void AddContour(const ContourPunt* p, INT n, double dDeler, INT iStijl, std::vector<ProfielRing>& ringen)
{
    ProfielRing r{{}, iStijl};
    r.punten.reserve(static_cast<size_t>(n));
    for (INT i = 0; i < n; ++i)
    {
        const ContourPunt q = p[i];
        r.punten.push_back({q.x / dDeler, q.y / dDeler});
    }
    ringen.push_back(std::move(r));
}

struct ContourBlok
{
    ContourPunt* p = nullptr;
    INT n = 0;
    ~ContourBlok() { KRLIB_Free(KRUTL_TAG_CONTOUR, &p, 0, __FILE__, __LINE__); }
};

INT ConcreteRings(const ProfielData& prof, INT nElementen, std::vector<ProfielRing>& ringen)
{
    if (prof.nVorm == VORM_GESTAPELD)
    {
        GestapeldProfiel g{static_cast<INT>(prof.delen.size()),
                           const_cast<GestapeldDeel*>(prof.delen.data())};
        Oppervlak* pOpp = nullptr;
        if (!KRUTL_CreateGestapeldProfielOppervlakken(&g, 1.0, &pOpp))
            return PROFRINGEN_GEEN_VORM;
        for (INT i = 0; i < g.nDelen; ++i)
            AddContour(pOpp[i].pPunten, pOpp[i].nPunten, 1000.0,
                       g.pDelen[i].bDruklaag ? PROFRING_DRUKLAAG : PROFRING_HOOFD, ringen);
        KRUTL_FreeOppervlakken(pOpp, g.nDelen);
        return PROFRINGEN_OK;
    }
    const double H = prof.dH * 1000, t = prof.dDruklaag * 1000;
    ContourBlok c;
    if (!create_contour(prof.nVorm, H, prof.dB * 1000, prof.aSparing[0].h * 1000, prof.aSparing[0].w * 1000,
                        prof.aSparing[1].h * 1000, prof.aSparing[1].w * 1000, 0,
                        prof.nVorm == VORM_ROND ? 0 : H / 2, 0, 0, &c.p, &c.n))
        return PROFRINGEN_GEEN_VORM;
    const bool bDruklaag = prof.dDruklaag >= 0.001 && prof.iDruklaagElement >= 1 &&
                           prof.iDruklaagElement <= nElementen && H - t > 10.0;
    if (bDruklaag)
    {
        ContourBlok a, b;
        if (!split_contour(c.p, c.n, H / 2 - t, &a.p, &a.n, &b.p, &b.n, 1))
            return PROFRINGEN_GEEN_VORM;
        if (a.n > 0 && b.n > 0)
        {
            const double ya = a.p[0].y, yb = b.p[0].y;
            AddContour(ya > yb ? b.p : a.p, ya > yb ? b.n : a.n, 1000.0, PROFRING_HOOFD, ringen);
            AddContour(ya > yb ? a.p : b.p, ya > yb ? a.n : b.n, 1000.0, PROFRING_DRUKLAAG, ringen);
            return PROFRINGEN_OK;
        }
    }
    AddContour(c.p, c.n, 1000.0, PROFRING_HOOFD, ringen);
    return PROFRINGEN_OK;
}

INT LibraryRings(const ProfielData& prof, std::vector<ProfielRing>& ringen)
{
    const INT iDetail = KRPRF_IsRondProfiel(prof.nSoort) ? 3 : 2;
    VProfielVorm vorm{};
    if (KRPRF_GetVProfielVormVanProfiel(prof.szNaam, nullptr, &vorm, iDetail) != 0)
        return PROFRINGEN_GEEN_VORM;
    if (vorm.nPunten > PROFDLG_MAX_FIJNE_PUNTEN)
    {
        KRPRF_FreeVProfielVorm(&vorm);
        if (KRPRF_GetVProfielVormVanProfiel(prof.szNaam, nullptr, &vorm, 1) != 0)
            return PROFRINGEN_GEEN_VORM;
    }
    INT nEigenRingen = vorm.nRingen;
    if ((prof.nSoort == PRF_KANAALPLAAT || prof.nSoort == PRF_TTPLAAT) && prof.dDruklaag > 0.001 &&
        KRPRF_AddVormDruklaag(&vorm, prof.dDruklaagBreedte * 1000, prof.dDruklaag * 1000) != 0)
    {
        KRPRF_FreeVProfielVorm(&vorm);
        return PROFRINGEN_GEEN_VORM;
    }
    // the shape turned by the name's direction, a quarter turn anticlockwise a step
    const INT iRichting = KRPRF_BepaalProfielRichtingUitProfielnaam(prof.szNaam) & 3;
    auto gedraaid = [iRichting](double x, double y) -> ProfielRingPunt
    {
        for (INT i = 0; i < iRichting; ++i)
            std::tie(x, y) = std::pair{-y, x};
        return {x / 1000, y / 1000};
    };
    INT k = 0;
    for (INT r = 0; r < vorm.nRingen; ++r)
    {
        const VProfielVormRing& ring = vorm.pRingen[r];
        const INT iStijl = r >= nEigenRingen  ? PROFRING_DRUKLAAG
                           : ring.iSoort == 1 ? PROFRING_HOOFD
                                              : PROFRING_GAT;
        ProfielRing pr{{}, iStijl};
        for (INT i = 0; i < ring.nPunten && k < vorm.nPunten; ++i, ++k)
            pr.punten.push_back(gedraaid(vorm.pPunten[k].x, vorm.pPunten[k].y));
        if (!pr.punten.empty())
            pr.punten.push_back(pr.punten.front()); // closed, like the contours
        ringen.push_back(std::move(pr));
    }
    KRPRF_FreeVProfielVorm(&vorm);
    return PROFRINGEN_OK;
}
} // namespace

extern "C" BOOL KRFRMLIB_IsGelijkProfiel(const ProfielData* pA, const ProfielData* pB)
{
    if (pA == nullptr || pB == nullptr)
        return pA == pB;
    const ProfielData& a = *pA;
    const ProfielData& b = *pB;
    if (a.nSoort != b.nSoort || !SameName(a.szNaam, b.szNaam))
        return FALSE;
    const double va[] = {a.dH, a.dB, a.dA, a.dIt, a.dIxx, a.dIyy, a.dWxx, a.dWyy};
    const double vb[] = {b.dH, b.dB, b.dA, b.dIt, b.dIxx, b.dIyy, b.dWxx, b.dWyy};
    for (size_t i = 0; i < std::size(va); ++i)
        if (!NearlyEqual(va[i], vb[i]))
            return FALSE;
    for (int i = 0; i < 4; ++i)
        if (!NearlyEqual(a.aSparing[i].w, b.aSparing[i].w) || !NearlyEqual(a.aSparing[i].h, b.aSparing[i].h))
            return FALSE;
    if (!NearlyEqual(a.dRekenAs, b.dRekenAs) || !NearlyEqual(a.dFactor, b.dFactor) ||
        !NearlyEqual(a.dElementHoogte, b.dElementHoogte) || !NearlyEqual(a.dYc, b.dYc) ||
        !NearlyEqual(a.dXc, b.dXc))
        return FALSE;
    if (a.nProdMethode != b.nProdMethode || a.nHoofdElement != b.nHoofdElement || a.nVorm != b.nVorm ||
        a.nRichting != b.nRichting || a.nElementType != b.nElementType ||
        a.bRekenAsInZwaartepunt != b.bRekenAsInZwaartepunt)
        return FALSE;
    if (!NearlyEqual(a.materiaal.dSterkte, b.materiaal.dSterkte) ||
        !SameName(a.materiaal.szNaam, b.materiaal.szNaam) || !NearlyEqual(a.materiaal.dE, b.materiaal.dE))
        return FALSE;
    if (!NearlyEqual(a.dDruklaag, b.dDruklaag) || a.iDruklaagElement != b.iDruklaagElement ||
        !NearlyEqual(a.dDruklaagBreedte, b.dDruklaagBreedte) || !SameName(a.szOmschrijving, b.szOmschrijving))
        return FALSE;
    if (!NearlyEqual(a.dAbruto, b.dAbruto) || a.iReferentie != b.iReferentie ||
        !NearlyEqual(a.dFictieveDikte, b.dFictieveDikte) || a.bFictieveDikteEigen != b.bFictieveDikteEigen)
        return FALSE;
    if (a.delen.size() != b.delen.size() ||
        !std::equal(a.delen.begin(), a.delen.end(), b.delen.begin(), SamePart))
        return FALSE;
    return SameReinforcement(a.wapening, b.wapening) ? TRUE : FALSE;
}

extern "C" void ProfDlg_BepaalTekenOorsprong(const ProfielRingPunt* pPunten, INT nPunten, double dSchaal,
                                             INT iBreedte, INT iHoogte, INT* piOx, INT* piOy)
{
    if (pPunten == nullptr || nPunten <= 0)
    {
        *piOx = iBreedte / 2;
        *piOy = iHoogte / 2;
        return;
    }
    double xMin = 1e300, xMax = -1e300, yMin = 1e300;
    for (INT i = 0; i < nPunten; ++i)
    {
        xMin = std::min(xMin, pPunten[i].x * dSchaal);
        xMax = std::max(xMax, pPunten[i].x * dSchaal);
        yMin = std::min(yMin, pPunten[i].y * dSchaal);
    }
    auto naarInt = [](double v)
    { return static_cast<INT>(std::clamp(v, double(INT_MIN / 2), double(INT_MAX / 2))); };
    *piOx = naarInt((iBreedte - (xMax + xMin)) / 2);
    *piOy = naarInt(iHoogte + yMin);
}

extern "C" COLORREF ProfDlg_TweedeKleur(COLORREF kleur)
{
    Hls c = ToHls(kleur);
    c.l = c.l <= 150 ? c.l + (255 - c.l) / 2 : 2 * c.l / 3;
    return FromHls(c);
}

extern "C" INT ProfDlg_IsLiggend(const ProfielData* p)
{
    if (p == nullptr)
        return 0;
    if (KRPRF_IsBalkProfiel(p->nSoort) || p->nSoort == PRF_STRIP)
    {
        const double b = p->dB >= 1e-10 ? p->dB : p->dDruklaagBreedte;
        return b > 1.001 * p->dH ? 1 : 0;
    }
    return KRPRF_BepaalProfielRichtingUitProfielnaam(p->szNaam);
}

extern "C" double ProfDlg_RondWaardeAf(const ProfielData* p)
{
    if (p == nullptr)
        return 0;
    const double v = p->dFactor;
    if (p->nSoort == PRF_KANAALPLAAT || p->nSoort == PRF_TTPLAAT)
    {
        const double dAfgekapt = std::trunc(v / 0.01) * 0.01;
        if (std::fabs(v - dAfgekapt) >= 0.001)
            return std::floor((v + 0.005) / 0.01 + 0.5) * 0.01;
    }
    return v;
}

double ProfDlg_BepaalFictieveDikte(const ProfielData& p)
{
    double A = 0, u = 0, h0 = 0;
    if (p.nSoort == PRF_KANAALPLAAT || p.nSoort == PRF_TTPLAAT)
    {
        const double som = p.dH + p.dB;
        return som > 0 ? 2 * p.dA / (2 * som) : -1;
    }
    if (!KRPRF_IsBalkProfiel(p.nSoort))
        return -1;
    if (p.nVorm == VORM_GESTAPELD)
    {
        GestapeldProfiel g{static_cast<INT>(p.delen.size()), const_cast<GestapeldDeel*>(p.delen.data())};
        KRUTL_BepaalFictieveDikteGestapeld(&g, 1, &A, &u, &h0);
        return g.nDelen > 0 ? h0 / 1000 : -1;
    }
    ContourBlok c;
    if (!create_contour(p.nVorm, p.dH * 1000, p.dB * 1000, p.aSparing[0].h * 1000, p.aSparing[0].w * 1000,
                        p.aSparing[1].h * 1000, p.aSparing[1].w * 1000, 0, 0, 0, 0, &c.p, &c.n))
        return -1;
    KRUTL_BepaalFictieveDikte(c.p, c.n, &A, &u, &h0);
    // A bridge to a hole runs there and back: such edges are no outline, flagged or not.
    u = 0;
    auto punt = [&](INT i) { return ContourPunt(c.p[i % c.n]); }; // the outline closes on its first point
    for (INT i = 0; i < c.n; ++i)
    {
        const ContourPunt a = punt(i), b = punt(i + 1);
        if (b.flag != 0)
            continue;
        bool bHeenEnTerug = false;
        for (INT k = 0; k < c.n && !bHeenEnTerug; ++k)
        {
            const ContourPunt q = punt(k), r = punt(k + 1);
            bHeenEnTerug = std::fabs(q.x - b.x) < 1e-9 && std::fabs(q.y - b.y) < 1e-9 &&
                           std::fabs(r.x - a.x) < 1e-9 && std::fabs(r.y - a.y) < 1e-9;
        }
        if (!bHeenEnTerug)
            u += std::hypot(b.x - a.x, b.y - a.y);
    }
    return u > 0 ? 2 * A / u / 1000 : -1;
}

INT ProfDlg_VerzamelRingen(const ProfielData& profiel, const ProfielElement* /*pElementen*/, INT nElementen,
                           std::vector<ProfielRing>& ringen)
{
    ringen.clear();
    if (profiel.nSoort < 1)
        return PROFRINGEN_GEEN_SOORT;
    const INT r = KRPRF_IsBalkProfiel(profiel.nSoort) ? ConcreteRings(profiel, nElementen, ringen)
                                                      : LibraryRings(profiel, ringen);
    if (r != PROFRINGEN_OK)
        ringen.clear();
    return r;
}
