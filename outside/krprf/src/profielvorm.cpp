// Profile names and the shapes of the profiles the library knows: rolled I and H sections, round and
// rectangular tubes, flat bars, hollow-core slabs, double-T slabs and a precast beam.
#include <krlib/krlib.h>
#include <krprf/profiel.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

namespace
{
constexpr const char* TAG_PUNTEN = "VProfielVorm";
constexpr const char* TAG_RINGEN = "VProfielVorm ringen";
constexpr double PI = 3.14159265358979323846;

// A rolled section: height, width, web and flange thickness, root radius (mm).
struct IProfiel
{
    const char* szNaam;
    double h, b, tw, tf, r;
};
constexpr IProfiel I_PROFIELEN[] = {
    {"IPE200", 200, 100, 5.6, 8.5, 12},  {"IPE300", 300, 150, 7.1, 10.7, 15},
    {"IPE400", 400, 180, 8.6, 13.5, 21}, {"HEA200", 190, 200, 6.5, 10, 18},
    {"HEA300", 290, 300, 8.5, 14, 27},   {"HEB200", 200, 200, 9, 15, 18},
    {"HEB300", 300, 300, 11, 19, 27},
};

// A hollow-core slab: height, width, number and diameter of the cores (mm).
struct Kanaalplaat
{
    const char* szNaam;
    double h, b;
    int nKanalen;
    double dKanaal;
};
constexpr Kanaalplaat KANAALPLATEN[] = {
    {"KP200", 200, 1200, 6, 150},
    {"KP260", 260, 1200, 5, 190},
    {"KP320", 320, 1200, 4, 240},
};

// A double-T slab: height, width, web pitch, web width at the bottom and below the flange, flange (mm).
struct TTPlaat
{
    const char* szNaam;
    double h, b, hart, wOnder, wBoven, tf;
};
constexpr TTPlaat TTPLATEN[] = {
    {"TT400", 400, 2400, 1200, 120, 180, 60},
    {"TT600", 600, 2400, 1200, 140, 220, 60},
};

// A name may end in a direction mark "~1", "~2" or "~3".
size_t RichtingPositie(const char* szNaam)
{
    const size_t n = szNaam != nullptr ? std::strlen(szNaam) : 0;
    if (n >= 2 && szNaam[n - 2] == '~' && szNaam[n - 1] >= '1' && szNaam[n - 1] <= '3')
        return n - 2;
    return n;
}

// Upper case without blanks and direction: the form in which names are compared.
std::string Sleutel(const char* szNaam)
{
    std::string s;
    const size_t n = RichtingPositie(szNaam);
    for (size_t i = 0; i < n; ++i)
        if (!std::isspace(static_cast<unsigned char>(szNaam[i])))
            s += static_cast<char>(std::toupper(static_cast<unsigned char>(szNaam[i])));
    return s;
}

// "<prefix><a>X<b>[X<c>]" with positive finite numbers; the count of numbers read (2 or 3), else 0.
int LeesMaten(const std::string& s, const char* szPrefix, double* a, double* b, double* c)
{
    const size_t n = std::strlen(szPrefix);
    if (s.compare(0, n, szPrefix) != 0)
        return 0;
    double v[3] = {0, 0, 0};
    int k = 0;
    const char* p = s.c_str() + n;
    while (k < 3)
    {
        char* eind = nullptr;
        v[k] = std::strtod(p, &eind);
        if (eind == p || !std::isfinite(v[k]) || v[k] <= 0)
            return 0;
        ++k;
        p = eind;
        if (*p == '\0')
            break;
        if (*p != 'X' && *p != '*')
            return 0;
        ++p;
    }
    if (*p != '\0')
        return 0;
    *a = v[0];
    *b = v[1];
    *c = v[2];
    return k;
}

template <class T, size_t N>
const T* Zoek(const T (&tabel)[N], const std::string& s)
{
    for (const T& t : tabel)
        if (s == t.szNaam)
            return &t;
    return nullptr;
}

// Collects the points of a shape ring by ring.
class Vorm
{
public:
    void Ring(int iSoort) { m_iVolgende = iSoort; }
    void Punt(double x, double y)
    {
        m_punten.push_back({m_iVolgende, x, y, 0.0});
        m_iVolgende = 0;
    }
    // A quarter or any arc from angle a0 to a1 (radians) about (cx, cy), both ends included.
    void Boog(double cx, double cy, double r, double a0, double a1, int nStappen)
    {
        for (int i = 0; i <= nStappen; ++i)
        {
            const double a = a0 + (a1 - a0) * i / nStappen;
            Punt(cx + r * std::cos(a), cy + r * std::sin(a));
        }
    }
    void Cirkel(double cx, double cy, double r, int n, int iSoort)
    {
        Ring(iSoort);
        for (int i = 0; i < n; ++i)
            Punt(cx + r * std::cos(2 * PI * i / n), cy + r * std::sin(2 * PI * i / n));
    }
    void Rechthoek(double x0, double y0, double x1, double y1, int iSoort)
    {
        Ring(iSoort);
        Punt(x0, y0);
        Punt(x0, y1);
        Punt(x1, y1);
        Punt(x1, y0);
    }
    // Hands the shape out under the general library's allocation; false when memory fails or the shape
    // has more points than the record counts.
    bool Geef(VProfielVorm* pVorm) const
    {
        if (m_punten.size() > 32767)
            return false;
        int nRingen = 0;
        for (const VProfielVormPunt& p : m_punten)
            nRingen += p.iSoort > 0 ? 1 : 0;
        auto* pPunten = static_cast<VProfielVormPunt*>(
            KRLIB_calloc(TAG_PUNTEN, m_punten.size(), sizeof(VProfielVormPunt), __FILE__, __LINE__));
        auto* pRingen = static_cast<VProfielVormRing*>(
            KRLIB_calloc(TAG_RINGEN, std::max(nRingen, 1), sizeof(VProfielVormRing), __FILE__, __LINE__));
        if (pPunten == nullptr || pRingen == nullptr)
        {
            KRLIB_Free(TAG_PUNTEN, &pPunten, 0, __FILE__, __LINE__);
            KRLIB_Free(TAG_RINGEN, &pRingen, 0, __FILE__, __LINE__);
            return false;
        }
        std::copy(m_punten.begin(), m_punten.end(), pPunten);
        int r = -1;
        for (const VProfielVormPunt& p : m_punten)
        {
            if (p.iSoort > 0)
                pRingen[++r].iSoort = p.iSoort;
            ++pRingen[r].nPunten;
        }
        pVorm->nPunten = static_cast<SHORT>(m_punten.size());
        pVorm->pPunten = pPunten;
        pVorm->nRingen = static_cast<SHORT>(nRingen);
        pVorm->pRingen = pRingen;
        return true;
    }

private:
    std::vector<VProfielVormPunt> m_punten;
    int m_iVolgende = 1;
};

// Points on a full circle and on a quarter arc for a detail level.
int CirkelPunten(INT iDetail)
{
    return iDetail == 1 ? 36 : iDetail == 3 ? 360 : 180;
}
int BoogStappen(INT iDetail)
{
    return iDetail == 1 ? 4 : 16;
}

// Clockwise (y up) outline of an I section with its root radii, origin at the bottom centre.
void BouwI(Vorm& v, const IProfiel& p, INT iDetail)
{
    const double xw = p.tw / 2, xb = p.b / 2;
    const int n = BoogStappen(iDetail);
    v.Ring(1);
    v.Punt(-xb, 0);
    v.Punt(-xb, p.tf);
    v.Boog(-xw - p.r, p.tf + p.r, p.r, -PI / 2, 0, n);
    v.Boog(-xw - p.r, p.h - p.tf - p.r, p.r, 0, PI / 2, n);
    v.Punt(-xb, p.h - p.tf);
    v.Punt(-xb, p.h);
    v.Punt(xb, p.h);
    v.Punt(xb, p.h - p.tf);
    v.Boog(xw + p.r, p.h - p.tf - p.r, p.r, PI / 2, PI, n);
    v.Boog(xw + p.r, p.tf + p.r, p.r, PI, 3 * PI / 2, n);
    v.Punt(xb, p.tf);
    v.Punt(xb, 0);
}

void BouwKanaalplaat(Vorm& v, const Kanaalplaat& k, INT iDetail)
{
    v.Rechthoek(-k.b / 2, 0, k.b / 2, k.h, 1);
    const double hart = k.b / k.nKanalen;
    for (int i = 0; i < k.nKanalen; ++i)
        v.Cirkel(-k.b / 2 + hart * (i + 0.5), k.h / 2, k.dKanaal / 2, CirkelPunten(iDetail), 2);
}

void BouwTT(Vorm& v, const TTPlaat& t)
{
    const double a = t.hart / 2;
    v.Ring(1);
    v.Punt(-t.b / 2, t.h - t.tf);
    v.Punt(-t.b / 2, t.h);
    v.Punt(t.b / 2, t.h);
    v.Punt(t.b / 2, t.h - t.tf);
    for (double s : {1.0, -1.0})
    {
        // the web at x = s * a, from the flange down and up again (clockwise order)
        const double xs[] = {a + t.wBoven / 2, a + t.wOnder / 2, a - t.wOnder / 2, a - t.wBoven / 2};
        const double ys[] = {t.h - t.tf, 0, 0, t.h - t.tf};
        for (int i = 0; i < 4; ++i)
            v.Punt(s * xs[i], ys[i]);
    }
}

// A precast I beam of 600 mm: bottom flange 400, web 150, top flange 300.
void BouwLigger(Vorm& v)
{
    const double pts[][2] = {{-200, 0},  {-200, 150}, {-75, 250}, {-75, 480}, {-150, 540}, {-150, 600},
                             {150, 600}, {150, 540},  {75, 480},  {75, 250},  {200, 150},  {200, 0}};
    v.Ring(1);
    for (const auto& p : pts)
        v.Punt(p[0], p[1]);
}

// Builds the shape of a name; false for a name without a shape.
bool Bouw(const std::string& s, INT iDetail, Vorm& v, WORD* pnSoort)
{
    double a = 0, b = 0, c = 0;
    if (const IProfiel* p = Zoek(I_PROFIELEN, s))
    {
        *pnSoort = KRPRF_SOORT_I;
        BouwI(v, *p, iDetail);
    }
    else if (const Kanaalplaat* k = Zoek(KANAALPLATEN, s))
    {
        *pnSoort = KRPRF_SOORT_KANAALPLAAT;
        BouwKanaalplaat(v, *k, iDetail);
    }
    else if (const TTPlaat* t = Zoek(TTPLATEN, s))
    {
        *pnSoort = KRPRF_SOORT_TTPLAAT;
        BouwTT(v, *t);
    }
    else if (s == "VL600")
    {
        *pnSoort = KRPRF_SOORT_VOORGESPANNEN_LIGGER;
        BouwLigger(v);
    }
    else if (LeesMaten(s, "CHS", &a, &b, &c) == 2 && b < a / 2)
    {
        *pnSoort = KRPRF_SOORT_BUIS;
        v.Cirkel(0, a / 2, a / 2, CirkelPunten(iDetail), 1);
        v.Cirkel(0, a / 2, a / 2 - b, CirkelPunten(iDetail), 2);
    }
    else if (LeesMaten(s, "RHS", &a, &b, &c) == 3 && 2 * c < std::min(a, b))
    {
        *pnSoort = KRPRF_SOORT_KOKER;
        v.Rechthoek(-b / 2, 0, b / 2, a, 1);
        v.Rechthoek(-b / 2 + c, c, b / 2 - c, a - c, 2);
    }
    else if (LeesMaten(s, "STRIP", &a, &b, &c) == 2)
    {
        *pnSoort = KRPRF_SOORT_STRIP;
        v.Rechthoek(-a / 2, 0, a / 2, b, 1);
    }
    else
        return false;
    return true;
}
} // namespace

extern "C" WORD KRPRF_GetType(const char* szNaam)
{
    const std::string s = Sleutel(szNaam);
    if (s.compare(0, 3, "B*H") == 0)
        return KRPRF_SOORT_BETON;
    Vorm v;
    WORD nSoort = KRPRF_SOORT_GEEN;
    return Bouw(s, 1, v, &nSoort) ? nSoort : WORD{KRPRF_SOORT_GEEN};
}

extern "C" BOOL KRPRF_IsBalkProfiel(WORD nSoort)
{
    return nSoort == KRPRF_SOORT_BETON;
}

extern "C" BOOL KRPRF_IsRondProfiel(WORD nSoort)
{
    return nSoort == KRPRF_SOORT_BUIS;
}

extern "C" BOOL KRPRF_IsKokerProfiel(WORD nSoort)
{
    return nSoort == KRPRF_SOORT_KOKER;
}

extern "C" SHORT KRPRF_GetDefaultProdMethode(const char* szNaam)
{
    const WORD nSoort = KRPRF_GetType(szNaam);
    return nSoort == KRPRF_SOORT_BUIS || nSoort == KRPRF_SOORT_KOKER ? 2 : 1;
}

extern "C" INT KRPRF_GetVProfielVormVanProfiel(const char* szNaam, const void* /*pExtra*/,
                                               VProfielVorm* pVorm, INT iDetail)
{
    if (pVorm == nullptr)
        return 1;
    *pVorm = VProfielVorm{};
    Vorm v;
    WORD nSoort = 0;
    if (!Bouw(Sleutel(szNaam), iDetail, v, &nSoort))
        return 1;
    return v.Geef(pVorm) ? 0 : 2;
}

extern "C" void KRPRF_FreeVProfielVorm(VProfielVorm* pVorm)
{
    if (pVorm == nullptr)
        return;
    KRLIB_Free(TAG_PUNTEN, &pVorm->pPunten, 0, __FILE__, __LINE__);
    KRLIB_Free(TAG_RINGEN, &pVorm->pRingen, 0, __FILE__, __LINE__);
    *pVorm = VProfielVorm{};
}

extern "C" INT KRPRF_AddVormDruklaag(VProfielVorm* pVorm, double dBreedte, double dDikte)
{
    if (pVorm == nullptr || pVorm->pPunten == nullptr || pVorm->nPunten <= 0 || pVorm->nPunten > 32763)
        return 1;
    double yTop = -1e300;
    for (SHORT i = 0; i < pVorm->nPunten; ++i)
        yTop = std::max(yTop, pVorm->pPunten[i].y);
    Vorm v;
    // the shape as it is, then the layer
    for (SHORT i = 0; i < pVorm->nPunten; ++i)
    {
        const VProfielVormPunt& p = pVorm->pPunten[i];
        if (p.iSoort > 0)
            v.Ring(p.iSoort);
        v.Punt(p.x, p.y);
    }
    v.Rechthoek(-dBreedte / 2, yTop, dBreedte / 2, yTop + dDikte, 1);
    VProfielVorm nieuw{};
    if (!v.Geef(&nieuw))
        return 2;
    KRPRF_FreeVProfielVorm(pVorm);
    *pVorm = nieuw;
    return 0;
}

extern "C" INT KRPRF_BepaalProfielRichtingUitProfielnaam(const char* szNaam)
{
    const size_t n = RichtingPositie(szNaam);
    return szNaam != nullptr && szNaam[n] == '~' ? szNaam[n + 1] - '0' : 0;
}

extern "C" INT KRPRF_ZetProfielRichtingInProfielnaam(char* szNaam, INT iRichting, INT nGrootte)
{
    if (szNaam == nullptr || nGrootte <= 0 || iRichting < 0 || iRichting > 3)
        return 0;
    const size_t n = RichtingPositie(szNaam);
    if (iRichting == 0)
    {
        szNaam[n] = '\0';
        return 1;
    }
    if (n + 3 > static_cast<size_t>(nGrootte))
        return 0;
    szNaam[n] = '~';
    szNaam[n + 1] = static_cast<char>('0' + iRichting);
    szNaam[n + 2] = '\0';
    return 1;
}

extern "C" const char* KRPRF_GetBibliotheekProfiel(INT i)
{
    static const std::vector<const char*> namen = []
    {
        std::vector<const char*> v;
        for (const IProfiel& p : I_PROFIELEN)
            v.push_back(p.szNaam);
        for (const Kanaalplaat& k : KANAALPLATEN)
            v.push_back(k.szNaam);
        for (const TTPlaat& t : TTPLATEN)
            v.push_back(t.szNaam);
        v.push_back("VL600");
        return v;
    }();
    return i >= 0 && static_cast<size_t>(i) < namen.size() ? namen[static_cast<size_t>(i)] : nullptr;
}
