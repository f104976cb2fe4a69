// Section values of the library's profiles: integrated over their shapes, the torsion constants of the
// sections that have a formula, the sheet piles from their tables.
#include "helpers.h"
#include "permeter.h"

#include <krprf/doorsnede.h>
#include <krprf/profiel.h>
#include <krprf/profielnaam.h>
#include <krprf/profieltypen.h>
#include <krprf/profwaarden.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <utility>

using namespace krprf;

namespace
{
constexpr INT STATUS_UNKNOWN = 600;
constexpr INT STATUS_NO_VALUES = 601;

// Sums over the rings of a shape: solid rings add, holes subtract, whichever way a ring runs.
struct ShapeSums
{
    double A = 0, Sx = 0, Sy = 0, Ixx = 0, Iyy = 0, omtrek = 0;
    double xmin = 1e300, xmax = -1e300, ymin = 1e300, ymax = -1e300;

    void AddRing(const VProfielVormPunt* p, size_t n, bool bGat)
    {
        double a = 0, sx = 0, sy = 0, ixx = 0, iyy = 0, lengte = 0;
        for (size_t i = 0; i < n; ++i)
        {
            const VProfielVormPunt& p0 = p[i];
            const VProfielVormPunt& p1 = p[(i + 1) % n];
            const double k = p0.x * p1.y - p1.x * p0.y;
            a += k / 2;
            sx += (p0.y + p1.y) * k / 6;
            sy += (p0.x + p1.x) * k / 6;
            ixx += (p0.y * p0.y + p0.y * p1.y + p1.y * p1.y) * k / 12;
            iyy += (p0.x * p0.x + p0.x * p1.x + p1.x * p1.x) * k / 12;
            lengte += std::hypot(p1.x - p0.x, p1.y - p0.y);
            xmin = std::min(xmin, p0.x);
            xmax = std::max(xmax, p0.x);
            ymin = std::min(ymin, p0.y);
            ymax = std::max(ymax, p0.y);
        }
        const double f = (a < 0 ? -1.0 : 1.0) * (bGat ? -1.0 : 1.0);
        A += f * a;
        Sx += f * sx;
        Sy += f * sy;
        Ixx += f * ixx;
        Iyy += f * iyy;
        if (!bGat)
            omtrek += lengte;
    }

    void AddShape(const std::vector<VProfielVormPunt>& punten)
    {
        bool bGat = false;
        size_t begin = 0;
        for (size_t i = 1; i <= punten.size(); ++i)
            if (i == punten.size() || punten[i].iSoort > 0)
            {
                if (punten[begin].iSoort == 1 || punten[begin].iSoort == 2)
                    bGat = punten[begin].iSoort == 2;
                AddRing(&punten[begin], i - begin, bGat);
                begin = i;
            }
    }
};

// Torsion constant of a rectangle (Roark): t the smaller side.
double RectangleIt(double a, double b)
{
    const double t = std::min(a, b), l = std::max(a, b);
    if (!(t > 0))
        return 0;
    const double r = t / l;
    return l * t * t * t * (1.0 / 3 - 0.21 * r * (1 - r * r * r * r / 12));
}

// Torsion constant of a rolled I section with its root radii (the formula of the section tables).
double RolledIIt(const IDimensions& p)
{
    const double d =
        ((p.r + p.tw / 2) * (p.r + p.tw / 2) + (p.r + p.tf) * (p.r + p.tf) - p.r * p.r) / (2 * p.r + p.tf);
    const double alfa = p.tw / p.tf * (0.145 + 0.1 * p.r / p.tf);
    return 2.0 / 3 * (p.b - 0.63 * p.tf) * std::pow(p.tf, 3) + (p.h - 2 * p.tf) * std::pow(p.tw, 3) / 3 +
           2 * alfa * std::pow(d, 4);
}

// The torsion constant of the sections that have a formula; 0 for the others.
double TorsionConstant(const std::string& s, WORD nType, ProfWaarden& w)
{
    double a = 0, b = 0, c = 0;
    std::string t = s;
    CutProductionSuffix(t);
    if (const IDimensions* p = FindI(s, nullptr))
    {
        w.fTw = static_cast<float>(p->tw);
        w.fTf = static_cast<float>(p->tf);
        w.fR = static_cast<float>(p->r);
        return RolledIIt(*p);
    }
    if (nType == PRF_BUIS && ReadDimensions(t, "CHS", &a, &b, &c) == 2)
    {
        w.fTw = w.fTf = static_cast<float>(b);
        return PI / 32 * (std::pow(a, 4) - std::pow(a - 2 * b, 4));
    }
    if (nType == PRF_KOKER && ReadDimensions(t, "RHS", &a, &b, &c) == 3)
    {
        w.fTw = w.fTf = static_cast<float>(c);
        return KRPRF_ItKoker(static_cast<float>(b), static_cast<float>(a), static_cast<float>(c),
                             static_cast<float>(c));
    }
    if (nType == PRF_STRIP || nType == PRF_B_H)
        return RectangleIt(w.fB, w.fH);
    double it = 0;
    return TorsionNamedShape(s, nType, w, &it) ? it : 0;
}

void FillSheetPile(const Damwand& d, ProfWaarden& w)
{
    w.fH = static_cast<float>(d.h);
    w.fB = static_cast<float>(d.b);
    w.fTw = static_cast<float>(d.s);
    w.fTf = static_cast<float>(d.t);
    w.fA = w.fAgem = w.fAbruto = static_cast<float>(d.dA * 1e2);
    w.fIxx = static_cast<float>(d.dI * 1e4);
    w.fWy = static_cast<float>(d.dW * 1e3);
    w.fYc = static_cast<float>(d.h / 2);
    w.fXc = static_cast<float>(d.b / 2);
}

// A castellated beam of its name: the base section, the holes' slope a, the plate hs between the halves and
// the web posts' width sn.
struct CastellatedBeam
{
    IDimensions basis;
    WORD nType;
    double a, hs, sn;
};

// False for another name, a cut the base section's web does not hold, or a plate without holes.
bool ReadCastellated(const std::string& s, CastellatedBeam* pRaat)
{
    const KRPRF_TYPE nType = KRPRF_GetType(s.c_str());
    if (!KRPRF_IsRaatProfiel(nType))
        return false;
    char szBasis[16] = {};
    double a = 0, hs = 0, sn = 0, h = 0;
    if (KRPRF_raat_afm(s.c_str(), &a, &hs, &sn, szBasis, sizeof szBasis, &h) != 1)
        return false;
    const IDimensions* p = FindI(szBasis, nullptr);
    if (p == nullptr || (hs > 0 && !(a > 0)))
        return false;
    *pRaat = {*p, static_cast<WORD>(nType), a, hs, sn};
    return true;
}

// Through an opening: the base section raised by a + hs, its web open between the tees of depth (h - a) / 2
// (holes cut at 45 degrees, 2a + hs high).
void BuildCastellated(Shape& v, const CastellatedBeam& r)
{
    IDimensions p = r.basis;
    p.h += r.a + r.hs;
    v.Ring(1);
    IOutline(v, p, 0, 2);
    const double tStuk = (r.basis.h - r.a) / 2;
    if (r.a > 0)
        v.Rectangle(-p.tw / 2, tStuk, p.tw / 2, p.h - tStuk, 2);
}

// The values along a castellated beam that its opening's section does not give: the mean area (the base
// section's steel and the plates hs x sn in the web posts, one a pitch), the painted surface (the base
// section's and the plates' faces, without the holes' cut edges) and the torsion constant of its tees.
void CastellatedValues(const CastellatedBeam& r, ProfWaarden& w)
{
    const IDimensions& p = r.basis;
    const double aBasis =
        KRPRF_I_Opp(static_cast<float>(p.h), static_cast<float>(p.b), static_cast<float>(p.tf),
                    static_cast<float>(p.tw), static_cast<float>(p.r));
    double netto = 0, steek = 0;
    KRPRF_Raatligger_Steek_Gaten(r.nType, r.a, r.sn, &netto, &steek);
    const double plaat = r.hs > 0 && steek > 0 ? r.hs * netto / steek : 0;
    w.fAgem = static_cast<float>(aBasis + p.tw * plaat);
    w.fAbruto = static_cast<float>(aBasis + p.tw * (r.a + r.hs));
    w.fAverf = static_cast<float>(KRPRF_I_Averf(static_cast<float>(p.h), static_cast<float>(p.b),
                                                static_cast<float>(p.tf), static_cast<float>(p.tw),
                                                static_cast<float>(p.r)) +
                                  2 * plaat);
    w.fTw = static_cast<float>(p.tw);
    w.fTf = static_cast<float>(p.tf);
    w.fR = static_cast<float>(p.r);
    w.fIt = static_cast<float>(KRPRF_Raat_It((p.h - r.a) / 2, p.b, p.tf, p.tw, p.r));
}

// The values of a key in millimetres; the status.
INT ComputeValues(const std::string& s, ProfWaarden& w)
{
    const WORD nPerMeter = PerMetreType(s);
    if (const Damwand* d = ZoekDamwand(s))
    {
        w.nType = d->nType;
        FillSheetPile(*d, w);
        return 0;
    }
    if (nPerMeter != PRF_GEEN)
    {
        w.nType = nPerMeter;
        return STATUS_NO_VALUES;
    }
    // a compound profile's values need the spacing of its parts, which its name does not give
    SamenGesteldProfiel sp{};
    if (KRPRF_GetSamenGesteldProfielType(s.c_str(), &sp))
    {
        w.nType = sp.nType;
        return STATUS_NO_VALUES;
    }
    Shape v;
    WORD nType = PRF_GEEN;
    double b = 0, h = 0, c = 0;
    CastellatedBeam raat{};
    bool bRaat = false;
    if (ReadDimensions(s, "B*H", &b, &h, &c) == 2)
    {
        nType = PRF_B_H;
        v.Rectangle(-b / 2, 0, b / 2, h, 1);
    }
    else if (ReadCastellated(s, &raat))
    {
        bRaat = true;
        nType = raat.nType;
        BuildCastellated(v, raat);
    }
    else if (!BuildShape(s, 2, v, &nType))
        return STATUS_UNKNOWN;
    ShapeSums g;
    g.AddShape(v.Points());
    if (!(g.A > 0))
        return STATUS_UNKNOWN;
    const double yc = g.Sx / g.A, xc = g.Sy / g.A;
    const double hoogte = g.ymax - g.ymin, breedte = g.xmax - g.xmin;
    const double ixx = g.Ixx - g.A * yc * yc, iyy = g.Iyy - g.A * xc * xc;
    w.nType = nType;
    w.fH = static_cast<float>(hoogte);
    w.fB = static_cast<float>(breedte);
    w.fA = w.fAgem = w.fAbruto = static_cast<float>(g.A);
    w.fAverf = static_cast<float>(g.omtrek);
    w.fYc = static_cast<float>(yc - g.ymin);
    w.fXc = static_cast<float>(xc - g.xmin);
    w.fIxx = static_cast<float>(ixx);
    w.fIyy = static_cast<float>(iyy);
    w.fWy = static_cast<float>(ixx / std::max(yc - g.ymin, g.ymax - yc));
    w.fWz = static_cast<float>(iyy / std::max(xc - g.xmin, g.xmax - xc));
    w.fIt = static_cast<float>(TorsionConstant(s, nType, w));
    w.fWply = static_cast<float>(PlasticModulus(v.Points(), true));
    w.fWplz = static_cast<float>(PlasticModulus(v.Points(), false));
    if (bRaat)
        CastellatedValues(raat, w);
    return 0;
}
} // namespace

extern "C" INT KRPRF_GetProfWaarden(const char* szNaam, ProfWaarden* pWaarden, const void*, INT iModus, INT,
                                    INT)
{
    if (pWaarden == nullptr)
        return STATUS_UNKNOWN;
    char szKopie[sizeof pWaarden->szNaam] = {};
    std::snprintf(szKopie, sizeof szKopie, "%s", szNaam != nullptr ? szNaam : "");
    *pWaarden = ProfWaarden{};
    std::memcpy(pWaarden->szNaam, szKopie, sizeof szKopie);
    std::strcpy(pWaarden->szEenheid, "[mm]");
    const INT iStatus = ComputeValues(NameKey(szKopie), *pWaarden);
    if (iStatus != 0)
    {
        const WORD nType = pWaarden->nType;
        *pWaarden = ProfWaarden{};
        std::memcpy(pWaarden->szNaam, szKopie, sizeof szKopie);
        std::strcpy(pWaarden->szEenheid, "[mm]");
        pWaarden->nType = nType;
        return iStatus;
    }
    // the weak-axis letter "Z" turns the profile: its values about the other axes
    const char cRichting = szKopie[DirectionMarkStart(szKopie)];
    if (cRichting == 'Z' || cRichting == 'z')
    {
        ProfWaarden& w = *pWaarden;
        std::swap(w.fIxx, w.fIyy);
        std::swap(w.fWy, w.fWz);
        std::swap(w.fWply, w.fWplz);
    }
    if (iModus == PRFW_M)
        KRPRF_ProfDim(pWaarden, PRFW_M);
    return 0;
}

extern "C" INT KRPRF_ProfDim(ProfWaarden* pWaarden, INT iEenheid)
{
    if (pWaarden == nullptr || (iEenheid != PRFW_MM && iEenheid != PRFW_M))
        return 1;
    const char* szDoel = iEenheid == PRFW_MM ? "[mm]" : "[m]";
    double f = 1;
    if (std::strcmp(pWaarden->szEenheid, "[mm]") == 0)
        f = iEenheid == PRFW_MM ? 1 : 1e-3;
    else if (std::strcmp(pWaarden->szEenheid, "[m]") == 0)
        f = iEenheid == PRFW_MM ? 1e3 : 1;
    else
        return 1;
    ProfWaarden& w = *pWaarden;
    for (float* p : {&w.fH, &w.fB, &w.fTw, &w.fTf, &w.fR, &w.fYc, &w.fXc, &w.fAverf})
        *p = static_cast<float>(*p * f);
    for (float* p : {&w.fA, &w.fAgem, &w.fAbruto})
        *p = static_cast<float>(*p * f * f);
    for (float* p : {&w.fW, &w.fWy, &w.fWz, &w.fWply, &w.fWplz})
        *p = static_cast<float>(*p * f * f * f);
    for (float* p : {&w.fIxx, &w.fIyy, &w.fIt})
        *p = static_cast<float>(*p * f * f * f * f);
    std::strcpy(w.szEenheid, szDoel);
    return 0;
}

extern "C" INT KRPRF_GetProfielData(const char* szNaam, ProfielData* pProfiel)
{
    if (pProfiel == nullptr)
        return STATUS_UNKNOWN;
    ProfWaarden w{};
    const INT iStatus = KRPRF_GetProfWaarden(szNaam, &w, nullptr, PRFW_M, 0, 1);
    if (iStatus != 0)
        return iStatus;
    ProfielData& p = *pProfiel;
    std::snprintf(p.szNaam, sizeof p.szNaam, "%s", szNaam);
    p.nSoort = w.nType;
    p.nRichting = static_cast<SHORT>(KRPRF_BepaalProfielRichtingUitProfielnaam(p.szNaam));
    INT iGewalst = 0, iMethode = 0;
    KRPRF_GetDefaultProdMethode(p.szNaam, &iGewalst, &iMethode);
    p.nProdMethode = static_cast<SHORT>(iMethode);
    KRPRF_ZetProfielWaarden(&p, &w);
    return 0;
}

extern "C" void KRPRF_ZetProfielWaarden(ProfielData* pProfiel, const ProfWaarden* pWaarden)
{
    if (pProfiel == nullptr || pWaarden == nullptr)
        return;
    ProfielData& p = *pProfiel;
    const ProfWaarden& w = *pWaarden;
    p.dH = w.fH;
    p.dB = w.fB;
    p.dA = w.fA;
    p.dAbruto = w.fAbruto;
    p.dIt = w.fIt;
    p.dIxx = w.fIxx;
    p.dIyy = w.fIyy;
    p.dWxx = w.fWy;
    p.dWyy = w.fWz;
    p.dYc = w.fYc;
    p.dXc = w.fXc;
}
