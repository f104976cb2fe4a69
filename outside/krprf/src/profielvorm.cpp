// Profile names and the shapes of the profiles the library knows: rolled I and H sections, channels, round
// and rectangular tubes, concrete-filled tubes and boxes, flat bars, hollow-core slabs, double-T slabs and a
// precast beam.
#include "helpers.h"

#include <krlib/krlib.h>
#include <krprf/profiel.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

namespace krprf
{
namespace
{
constexpr const char* TAG_POINTS = "VProfielVorm";
constexpr const char* TAG_RINGS = "VProfielVorm ringen";

// Rolled sections: height, width, web and flange thickness, root radius (mm), as the section tables give
// them.
struct ISection
{
    const char* szNaam;
    WORD nType;
    IDimensions m;
};
constexpr ISection I_SECTIONS[] = {
    {"IPE100", PRF_IPE, {100, 55, 4.1, 5.7, 7}},    {"IPE200", PRF_IPE, {200, 100, 5.6, 8.5, 12}},
    {"IPE300", PRF_IPE, {300, 150, 7.1, 10.7, 15}}, {"IPE400", PRF_IPE, {400, 180, 8.6, 13.5, 21}},
    {"HEA100", PRF_HEA, {96, 100, 5, 8, 12}},       {"HEA200", PRF_HEA, {190, 200, 6.5, 10, 18}},
    {"HEA300", PRF_HEA, {290, 300, 8.5, 14, 27}},   {"HEB200", PRF_HEB, {200, 200, 9, 15, 18}},
    {"HEB300", PRF_HEB, {300, 300, 11, 19, 27}},    {"HEM360", PRF_HEM, {395, 308, 21, 40, 27}},
};

// Channels with parallel flanges: height, width, web and flange thickness, root radius (mm).
struct Channel
{
    const char* szNaam;
    IDimensions m;
};
constexpr Channel CHANNELS[] = {
    {"UPE100", {100, 55, 4.5, 7.5, 10}},
    {"UPE200", {200, 80, 6, 11, 13}},
};

// A hollow-core slab: height, width, number and diameter of the cores (mm).
struct HollowCoreSlab
{
    const char* szNaam;
    double h, b;
    int nKanalen;
    double dKanaal;
};
constexpr HollowCoreSlab HOLLOW_CORE_SLABS[] = {
    {"KP200", 200, 1200, 6, 150},
    {"KP260", 260, 1200, 5, 190},
    {"KP320", 320, 1200, 4, 240},
};

// A double-T slab: height, width, web pitch, web width at the bottom and below the flange, flange (mm).
struct DoubleTeeSlab
{
    const char* szNaam;
    double h, b, hart, wOnder, wBoven, tf;
};
constexpr DoubleTeeSlab DOUBLE_TEE_SLABS[] = {
    {"TT400", 400, 2400, 1200, 120, 180, 60},
    {"TT600", 600, 2400, 1200, 140, 220, 60},
};

template <class T, size_t N>
const T* FindByName(const T (&tabel)[N], const std::string& s)
{
    for (const T& t : tabel)
        if (s == t.szNaam)
            return &t;
    return nullptr;
}

// Clockwise (y up) outline of an I section with its root radii, origin at the bottom centre.
void BuildI(Shape& v, const IDimensions& p, INT iDetail)
{
    v.Ring(1);
    IOutline(v, p, 0, iDetail);
}

// A channel, its web on the left, origin at the bottom centre of its width.
void BuildChannel(Shape& v, const IDimensions& p, INT iDetail)
{
    const double x0 = -p.b / 2, xw = x0 + p.tw, x1 = p.b / 2;
    const int n = ArcSteps(iDetail);
    v.Ring(1);
    v.Point(x0, 0);
    v.Point(x0, p.h);
    v.Point(x1, p.h);
    v.Point(x1, p.h - p.tf);
    v.Arc(xw + p.r, p.h - p.tf - p.r, p.r, PI / 2, PI, n);
    v.Arc(xw + p.r, p.tf + p.r, p.r, PI, 3 * PI / 2, n);
    v.Point(x1, p.tf);
    v.Point(x1, 0);
}

void BuildHollowCoreSlab(Shape& v, const HollowCoreSlab& k, INT iDetail)
{
    v.Rectangle(-k.b / 2, 0, k.b / 2, k.h, 1);
    const double hart = k.b / k.nKanalen;
    for (int i = 0; i < k.nKanalen; ++i)
        v.Circle(-k.b / 2 + hart * (i + 0.5), k.h / 2, k.dKanaal / 2, CirclePoints(iDetail), 2);
}

void BuildDoubleTee(Shape& v, const DoubleTeeSlab& t)
{
    const double a = t.hart / 2;
    v.Ring(1);
    v.Point(-t.b / 2, t.h - t.tf);
    v.Point(-t.b / 2, t.h);
    v.Point(t.b / 2, t.h);
    v.Point(t.b / 2, t.h - t.tf);
    for (double s : {1.0, -1.0})
    {
        // the web at x = s * a, from the flange down and up again (clockwise order)
        const double xs[] = {a + t.wBoven / 2, a + t.wOnder / 2, a - t.wOnder / 2, a - t.wBoven / 2};
        const double ys[] = {t.h - t.tf, 0, 0, t.h - t.tf};
        for (int i = 0; i < 4; ++i)
            v.Point(s * xs[i], ys[i]);
    }
}

// A precast I beam of 600 mm: bottom flange 400, web 150, top flange 300.
void BuildPrecastBeam(Shape& v)
{
    const double pts[][2] = {{-200, 0},  {-200, 150}, {-75, 250}, {-75, 480}, {-150, 540}, {-150, 600},
                             {150, 600}, {150, 540},  {75, 480},  {75, 250},  {200, 150},  {200, 0}};
    v.Ring(1);
    for (const auto& p : pts)
        v.Point(p[0], p[1]);
}
} // namespace

int ArcSteps(INT iDetail)
{
    return iDetail == 1 ? 4 : 16;
}

void ITopFlange(Shape& v, const IDimensions& p, double yt, INT iDetail)
{
    const double xw = p.tw / 2, xb = p.b / 2;
    const int n = ArcSteps(iDetail);
    v.Arc(-xw - p.r, yt - p.tf - p.r, p.r, 0, PI / 2, n);
    v.Point(-xb, yt - p.tf);
    v.Point(-xb, yt);
    v.Point(xb, yt);
    v.Point(xb, yt - p.tf);
    v.Arc(xw + p.r, yt - p.tf - p.r, p.r, PI / 2, PI, n);
}

void IOutline(Shape& v, const IDimensions& p, double y0, INT iDetail)
{
    const double xw = p.tw / 2, xb = p.b / 2;
    const int n = ArcSteps(iDetail);
    v.Point(-xb, y0);
    v.Point(-xb, y0 + p.tf);
    v.Arc(-xw - p.r, y0 + p.tf + p.r, p.r, -PI / 2, 0, n);
    ITopFlange(v, p, y0 + p.h, iDetail);
    v.Arc(xw + p.r, y0 + p.tf + p.r, p.r, PI, 3 * PI / 2, n);
    v.Point(xb, y0 + p.tf);
    v.Point(xb, y0);
}

namespace
{
// A tube's or box's name without its production suffix.
std::string WithoutSuffix(const std::string& s)
{
    std::string t = s;
    CutProductionSuffix(t);
    return t;
}
} // namespace

size_t DirectionMarkStart(const char* szNaam)
{
    const size_t n = szNaam != nullptr ? std::strlen(szNaam) : 0;
    if (n >= 2 && szNaam[n - 2] == '~' && szNaam[n - 1] >= '1' && szNaam[n - 1] <= '3')
        return n - 2;
    // the letter "Z" of a section turned about its weak axis, after a name with a size
    if (n >= 2 && (szNaam[n - 1] == 'Z' || szNaam[n - 1] == 'z') &&
        std::strpbrk(std::string(szNaam, n - 1).c_str(), "0123456789") != nullptr)
        return n - 1;
    return n;
}

std::string NameKey(const char* szNaam)
{
    std::string s;
    const size_t n = DirectionMarkStart(szNaam);
    for (size_t i = 0; i < n; ++i)
        if (!std::isspace(static_cast<unsigned char>(szNaam[i])))
            s += static_cast<char>(std::toupper(static_cast<unsigned char>(szNaam[i])));
    return s;
}

int ReadNumbers(const char* p, const char* szScheiding, double* v, int n)
{
    int k = 0;
    while (k < n)
    {
        char* eind = nullptr;
        v[k] = std::strtod(p, &eind);
        if (eind == p || !std::isfinite(v[k]) || v[k] <= 0 || *p == '+' || *p == '-')
            return 0;
        ++k;
        p = eind;
        if (*p == '\0')
            return k;
        if (std::strchr(szScheiding, *p) == nullptr)
            return 0;
        ++p;
    }
    return 0;
}

int ReadDimensions(const std::string& s, const char* szPrefix, double* a, double* b, double* c)
{
    const size_t n = std::strlen(szPrefix);
    if (s.compare(0, n, szPrefix) != 0)
        return 0;
    double v[3] = {0, 0, 0};
    const int k = ReadNumbers(s.c_str() + n, "X*", v, 3);
    *a = v[0];
    *b = v[1];
    *c = v[2];
    return k;
}

int CutProductionSuffix(std::string& s)
{
    const size_t n = s.size();
    if (n > 2 && s[n - 1] == 'F' && (s[n - 2] == 'H' || s[n - 2] == 'C'))
    {
        const int iCode = s[n - 2] == 'H' ? 1 : 2;
        s.resize(n - 2);
        return iCode;
    }
    return 0;
}

void Shape::Point(double x, double y)
{
    m_points.push_back({m_iNextRing, x, y, 0.0});
    m_iNextRing = 0;
}

void Shape::Arc(double cx, double cy, double r, double a0, double a1, int nStappen)
{
    for (int i = 0; i <= nStappen; ++i)
    {
        const double a = a0 + (a1 - a0) * i / nStappen;
        Point(cx + r * std::cos(a), cy + r * std::sin(a));
    }
}

void Shape::Circle(double cx, double cy, double r, int n, int iSoort)
{
    Ring(iSoort);
    for (int i = 0; i < n; ++i)
        Point(cx + r * std::cos(2 * PI * i / n), cy + r * std::sin(2 * PI * i / n));
}

void Shape::Rectangle(double x0, double y0, double x1, double y1, int iSoort)
{
    Ring(iSoort);
    Point(x0, y0);
    Point(x0, y1);
    Point(x1, y1);
    Point(x1, y0);
}

bool Shape::HandOut(VProfielVorm* pVorm) const
{
    if (m_points.size() > 32767)
        return false;
    int nRingen = 0;
    for (const VProfielVormPunt& p : m_points)
        nRingen += p.iSoort > 0 ? 1 : 0;
    auto* pPunten = static_cast<VProfielVormPunt*>(
        KRLIB_calloc(TAG_POINTS, m_points.size(), sizeof(VProfielVormPunt), __FILE__, __LINE__));
    auto* pRingen = static_cast<VProfielVormRing*>(
        KRLIB_calloc(TAG_RINGS, std::max(nRingen, 1), sizeof(VProfielVormRing), __FILE__, __LINE__));
    if (pPunten == nullptr || pRingen == nullptr)
    {
        KRLIB_Free(TAG_POINTS, &pPunten, 0, __FILE__, __LINE__);
        KRLIB_Free(TAG_RINGS, &pRingen, 0, __FILE__, __LINE__);
        return false;
    }
    std::copy(m_points.begin(), m_points.end(), pPunten);
    int r = -1;
    for (const VProfielVormPunt& p : m_points)
    {
        if (p.iSoort > 0)
            pRingen[++r].iSoort = p.iSoort;
        ++pRingen[r].nPunten;
    }
    pVorm->nPunten = static_cast<SHORT>(m_points.size());
    pVorm->pPunten = pPunten;
    pVorm->nRingen = static_cast<SHORT>(nRingen);
    pVorm->pRingen = pRingen;
    return true;
}

const IDimensions* FindI(const std::string& s, WORD* pnType)
{
    std::string t = s;
    // the German order "HE300A" for "HEA300"
    if (t.size() > 3 && t.compare(0, 2, "HE") == 0 && std::isdigit(static_cast<unsigned char>(t[2])) &&
        (t.back() == 'A' || t.back() == 'B' || t.back() == 'M'))
        t = "HE" + t.substr(t.size() - 1) + t.substr(2, t.size() - 3);
    const ISection* p = FindByName(I_SECTIONS, t);
    if (p == nullptr)
        return FindRolledSection(t, pnType);
    if (pnType != nullptr)
        *pnType = p->nType;
    return &p->m;
}

namespace
{
// A steel-concrete profile's key: "CC-K<h>x<b>x<t>" (a filled box) or "CC-B<d>x<t>" (a filled tube), "_"
// for "-" allowed. Its type with the dimensions read (mm), 0 for another key.
WORD SteelConcreteType(const std::string& s, double* a, double* b, double* c)
{
    if (s.size() < 4 || s.compare(0, 2, "CC") != 0 || (s[2] != '-' && s[2] != '_'))
        return PRF_GEEN;
    const std::string maten = "CC-" + s.substr(3);
    if (ReadDimensions(maten, "CC-K", a, b, c) == 3)
        return PRF_CC_K;
    if (ReadDimensions(maten, "CC-B", a, b, c) == 2)
        return PRF_CC_B;
    return PRF_GEEN;
}

// The outline and the core of a steel-concrete profile as one ring, each part closed by its start and the
// core running against the outline (so the ring's area is that of the steel): the figure fills the first
// part solid and hatches the steel between the two.
Shape JoinedRings(const Shape& v)
{
    const auto& p = v.Points();
    std::vector<size_t> begin;
    for (size_t i = 0; i < p.size(); ++i)
        if (i == 0 || p[i].iSoort > 0)
            begin.push_back(i);
    begin.push_back(p.size());
    Shape uit;
    uit.Ring(1);
    for (size_t r = 0; r + 1 < begin.size(); ++r)
    {
        const size_t b0 = begin[r], n = begin[r + 1] - b0;
        for (size_t k = 0; k <= n; ++k)
        {
            // the first part as it runs, the others backwards; each ends on its start
            const size_t i = r == 0 ? b0 + k % n : b0 + (n - k % n) % n;
            uit.Point(p[i].x, p[i].y);
        }
    }
    return uit;
}
} // namespace

bool BuildShape(const std::string& sNaam, INT iDetail, Shape& v, WORD* pnSoort)
{
    double a = 0, b = 0, c = 0;
    const std::string& s = sNaam;
    if (const IDimensions* p = FindI(s, pnSoort))
        BuildI(v, *p, iDetail);
    else if (const Channel* u = FindByName(CHANNELS, s))
    {
        *pnSoort = PRF_UPE;
        BuildChannel(v, u->m, iDetail);
    }
    else if (const HollowCoreSlab* k = FindByName(HOLLOW_CORE_SLABS, s))
    {
        *pnSoort = PRF_KANAALPLAAT;
        BuildHollowCoreSlab(v, *k, iDetail);
    }
    else if (const DoubleTeeSlab* t = FindByName(DOUBLE_TEE_SLABS, s))
    {
        *pnSoort = PRF_TTPLAAT;
        BuildDoubleTee(v, *t);
    }
    else if (s == "VL600")
    {
        *pnSoort = PRF_VOORGESPANNEN_LIGGER;
        BuildPrecastBeam(v);
    }
    else if (ReadDimensions(WithoutSuffix(s), "CHS", &a, &b, &c) == 2 && b < a / 2)
    {
        *pnSoort = PRF_BUIS;
        v.Circle(0, a / 2, a / 2, CirclePoints(iDetail), 1);
        v.Circle(0, a / 2, a / 2 - b, CirclePoints(iDetail), 2);
    }
    else if (ReadDimensions(WithoutSuffix(s), "RHS", &a, &b, &c) == 3 && 2 * c < std::min(a, b))
    {
        *pnSoort = PRF_KOKER;
        v.Rectangle(-b / 2, 0, b / 2, a, 1);
        v.Rectangle(-b / 2 + c, c, b / 2 - c, a - c, 2);
    }
    else if (SteelConcreteType(s, &a, &b, &c) == PRF_CC_K && 2 * c < std::min(a, b))
    {
        // the steel as a box with its concrete core as the hole; the figure takes the core back
        *pnSoort = PRF_CC_K;
        v.Rectangle(-b / 2, 0, b / 2, a, 1);
        v.Rectangle(-b / 2 + c, c, b / 2 - c, a - c, 2);
    }
    else if (SteelConcreteType(s, &a, &b, &c) == PRF_CC_B && b < a / 2)
    {
        *pnSoort = PRF_CC_B;
        v.Circle(0, a / 2, a / 2, CirclePoints(iDetail), 1);
        v.Circle(0, a / 2, a / 2 - b, CirclePoints(iDetail), 2);
    }
    else if (ReadDimensions(s, "STRIP", &a, &b, &c) == 2)
    {
        *pnSoort = PRF_STRIP;
        v.Rectangle(-a / 2, 0, a / 2, b, 1);
    }
    else if (BuildIntegratedBeam(s, iDetail, v, pnSoort))
        return true;
    else
        return BuildNamedShape(s, iDetail, v, pnSoort);
    return true;
}
} // namespace krprf

using namespace krprf;

extern "C" INT KRPRF_GetVProfielVormVanProfiel(const char* szNaam, const void* /*pExtra*/,
                                               VProfielVorm* pVorm, INT iDetail)
{
    if (pVorm == nullptr)
        return 1;
    *pVorm = VProfielVorm{};
    Shape v;
    WORD nSoort = 0;
    if (!BuildShape(NameKey(szNaam), iDetail, v, &nSoort))
        return 1;
    if (KRPRF_IsStaalBetonProfiel(nSoort))
        return JoinedRings(v).HandOut(pVorm) ? 0 : 2;
    return v.HandOut(pVorm) ? 0 : 2;
}

extern "C" void KRPRF_FreeVProfielVorm(VProfielVorm* pVorm)
{
    if (pVorm == nullptr)
        return;
    KRLIB_Free(TAG_POINTS, &pVorm->pPunten, 0, __FILE__, __LINE__);
    KRLIB_Free(TAG_RINGS, &pVorm->pRingen, 0, __FILE__, __LINE__);
    *pVorm = VProfielVorm{};
}

extern "C" INT KRPRF_AddVormDruklaag(VProfielVorm* pVorm, double dBreedte, double dDikte)
{
    if (pVorm == nullptr || pVorm->pPunten == nullptr || pVorm->nPunten <= 0 || pVorm->nPunten > 32763)
        return 1;
    double yTop = -1e300;
    for (SHORT i = 0; i < pVorm->nPunten; ++i)
        yTop = std::max(yTop, pVorm->pPunten[i].y);
    Shape v;
    // the shape as it is, then the layer
    for (SHORT i = 0; i < pVorm->nPunten; ++i)
    {
        const VProfielVormPunt& p = pVorm->pPunten[i];
        if (p.iSoort > 0)
            v.Ring(p.iSoort);
        v.Point(p.x, p.y);
    }
    v.Rectangle(-dBreedte / 2, yTop, dBreedte / 2, yTop + dDikte, 1);
    VProfielVorm nieuw{};
    if (!v.HandOut(&nieuw))
        return 2;
    KRPRF_FreeVProfielVorm(pVorm);
    *pVorm = nieuw;
    return 0;
}

extern "C" INT KRPRF_BepaalProfielRichtingUitProfielnaam(const char* szNaam)
{
    const size_t n = DirectionMarkStart(szNaam);
    if (szNaam == nullptr || szNaam[n] == '\0')
        return 0;
    return szNaam[n] == '~' ? szNaam[n + 1] - '0' : 1;
}

extern "C" INT KRPRF_ZetProfielRichtingInProfielnaam(char* szNaam, INT iRichting, INT nGrootte)
{
    if (szNaam == nullptr || nGrootte <= 0 || iRichting < 0 || iRichting > 3)
        return 0;
    const size_t n = DirectionMarkStart(szNaam);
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
        for (const ISection& p : I_SECTIONS)
            v.push_back(p.szNaam);
        for (const Channel& p : CHANNELS)
            v.push_back(p.szNaam);
        for (const HollowCoreSlab& k : HOLLOW_CORE_SLABS)
            v.push_back(k.szNaam);
        for (const DoubleTeeSlab& t : DOUBLE_TEE_SLABS)
            v.push_back(t.szNaam);
        v.push_back("VL600");
        return v;
    }();
    return i >= 0 && static_cast<size_t>(i) < namen.size() ? namen[static_cast<size_t>(i)] : nullptr;
}
