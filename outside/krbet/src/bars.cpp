// Bars: areas, reinforcement texts and combinations, steel kinds and descriptions.
//
// The prestressing products are the profile library's one table of EN 10138 (<krprf/voorspanstaal.h>): a
// strand's area is that of the table, else 0.60 d2 (7-wire) or 0.51 d2 (3-wire); a product by its nominal
// diameter is a wire of the table, else a strand (seven wires before three).
#include <krbet/bars.h>
#include <krprf/voorspanstaal.h>

#include "util.h"

#include <cmath>
#include <cstring>
#include <iterator>
#include <numbers>

using krbet::Store;

namespace
{

constexpr int kMaxGroepen = 16;

struct Parsed
{
    int n = 0;
    StaafGroep g[kMaxGroepen] = {};
    bool area = false;
    double value = 0.0; // the area of an area text
    double spacing = 0.0;
};

class Reader
{
public:
    explicit Reader(const char* text) : p_(reinterpret_cast<const unsigned char*>(text)) {}
    void Blanks()
    {
        while (*p_ == ' ' || *p_ == '\t')
        {
            ++p_;
        }
    }
    bool End()
    {
        Blanks();
        return *p_ == '\0';
    }
    bool Take(char c)
    {
        Blanks();
        if (*p_ == static_cast<unsigned char>(c))
        {
            ++p_;
            return true;
        }
        return false;
    }
    // The diameter sign Ø or ø (code page 1252, or UTF-8).
    bool Diameter()
    {
        Blanks();
        if (*p_ == 0xD8 || *p_ == 0xF8)
        {
            ++p_;
            return true;
        }
        if (p_[0] == 0xC3 && (p_[1] == 0x98 || p_[1] == 0xB8))
        {
            p_ += 2;
            return true;
        }
        return false;
    }
    bool Number(double* v)
    {
        Blanks();
        const unsigned char* start = p_;
        double x = 0.0;
        while (*p_ >= '0' && *p_ <= '9')
        {
            x = 10.0 * x + (*p_++ - '0');
        }
        if (*p_ == '.' && p_[1] >= '0' && p_[1] <= '9')
        {
            ++p_;
            for (double f = 0.1; *p_ >= '0' && *p_ <= '9'; f /= 10.0)
            {
                x += f * (*p_++ - '0');
            }
        }
        *v = x;
        return p_ != start;
    }

private:
    const unsigned char* p_;
};

// "n x d" with an optional bundle mark "(nB)" or "(nBV)".
bool BarGroup(Reader& r, StaafGroep* g)
{
    double n = 0.0, d = 0.0;
    if (!r.Number(&n) || !(r.Take('x') || r.Take('X') || r.Take('*') || r.Diameter()) || !r.Number(&d))
    {
        return false;
    }
    *g = StaafGroep{d, n, 0.0, 0.0};
    if (r.Take('('))
    {
        double nb = 0.0;
        if (!r.Number(&nb) || !(r.Take('B') || r.Take('b')))
        {
            return false;
        }
        const bool v = r.Take('V') || r.Take('v');
        if (!r.Take(')'))
        {
            return false;
        }
        g->dBundel = nb;
        g->dBundelSoort = v ? 2.0 : 1.0;
    }
    return true;
}

// "[Ø]d-s": width / s bars of diameter d.
bool SpacingGroup(Reader& r, double width, StaafGroep* g, double* spacing)
{
    double d = 0.0, s = 0.0;
    r.Diameter();
    if (!r.Number(&d) || !r.Take('-') || !r.Number(&s) || !(s > 0.0))
    {
        return false;
    }
    *g = StaafGroep{d, width / s, 0.0, 0.0};
    *spacing = s;
    return true;
}

bool Parse(const char* text, int type, double width, Parsed* out)
{
    if (text == nullptr)
    {
        return false;
    }
    Reader r(text);
    if (type == WAPCOMB_OPPERVLAK)
    {
        out->area = true;
        return r.Number(&out->value) && r.End();
    }
    if (type != WAPCOMB_STAVEN && (type != WAPCOMB_HOH || !(width > 0.0)))
    {
        return false;
    }
    do
    {
        if (out->n == kMaxGroepen)
        {
            return false;
        }
        double spacing = 0.0;
        StaafGroep& g = out->g[out->n];
        if (!(type == WAPCOMB_STAVEN ? BarGroup(r, &g) : SpacingGroup(r, width, &g, &spacing)))
        {
            return false;
        }
        ++out->n;
        out->spacing = out->n == 1 ? spacing : 0.0;
    } while (r.Take('+'));
    return r.End();
}

bool SameGroup(const WapCombGroep& a, const WapCombGroep& b)
{
    return std::fabs(a.dDiameter - b.dDiameter) < 1e-9 && a.nBundel == b.nBundel &&
           a.eBundelSoort == b.eBundelSoort;
}

// Adds bars to a combination, merging a group of the same diameter and bundle; false when a third is needed.
bool Add(WapComb& c, int& used, const WapCombGroep& g)
{
    for (int i = 0; i < used; ++i)
    {
        if (SameGroup(c.groep[i], g))
        {
            c.groep[i].dAantal += g.dAantal;
            c.dOppervlak += g.dAantal * KRBET_WapOpp(g.dDiameter);
            return true;
        }
    }
    if (used == 2)
    {
        return false;
    }
    c.groep[used++] = g;
    c.dOppervlak += g.dAantal * KRBET_WapOpp(g.dDiameter);
    return true;
}

int Used(const WapComb& c)
{
    return (c.groep[0].dDiameter > 0.0 || c.groep[0].dAantal > 0.0 ? 1 : 0) +
           (c.groep[1].dDiameter > 0.0 || c.groep[1].dAantal > 0.0 ? 1 : 0);
}

bool SameBars(const WapCombGroep& a, const WapCombGroep& b)
{
    return SameGroup(a, b) && std::fabs(a.dAantal - b.dAantal) < 1e-9;
}

const char* const kEurocodeStaal[] = {"B400A", "B400B", "B400C", "B500A", "B500B",
                                      "B500C", "B600A", "B600B", "B600C", "User"};
const char* const kNenStaal[] = {"FeB 220 HWL", "FeB 400 HWL", "FeB 400 HK", "FeB 500 HWL",
                                 "FeB 500 HK",  "FeB 500 HKN", "FeB 500 HWN"};

} // namespace

double KRBET_WapOpp(double diameter)
{
    return krbet::NonNegative(diameter) ? 0.25 * std::numbers::pi * diameter * diameter : krbet::kRefused;
}

double KRBET_Opp(int eVorm, double x, double y)
{
    if (!krbet::NonNegative(x, y))
    {
        return krbet::kRefused;
    }
    return eVorm == 1 ? KRBET_WapOpp(x) : x * y;
}

double KRBET_Trgh(int eVorm, double x, double y)
{
    if (!krbet::NonNegative(x, y))
    {
        return krbet::kRefused;
    }
    return eVorm == 1 ? std::numbers::pi * x * x * x * x / 64.0 : x * y * y * y / 12.0;
}

int KRBET_opp_diameter(const NormFnRecord*, int nGroepen1, const int* pAantallen1, const double* pDiameters1,
                       int nGroepen2, const int* pAantallen2, const double* pDiameters2, double* pAs)
{
    double as = 0.0;
    bool ok = true;
    auto sum = [&](int n, const int* counts, const double* diameters)
    {
        if (n > 0 && (counts == nullptr || diameters == nullptr))
        {
            ok = false;
            return;
        }
        for (int i = 0; i < n; ++i)
        {
            if (counts[i] > 0 && diameters[i] > 0.0)
            {
                as += counts[i] * KRBET_WapOpp(diameters[i]);
            }
        }
    };
    sum(nGroepen1, pAantallen1, pDiameters1);
    sum(nGroepen2, pAantallen2, pDiameters2);
    Store(pAs, ok ? as : 0.0);
    return ok ? 1 : 0;
}

namespace
{
// The area [mm2] of a product of the table with the nominal diameter d, or 0 if none.
double ProductArea(char kind, int wires, double d)
{
    double area = 0.0;
    return KRPRF_ZoekVoorspanProduct(kind, wires, d, &area) ? area : 0.0;
}
} // namespace

// EN 10138-2, -3: the kind of bar and its nominal area [mm2] of a prestressing product of nominal diameter
// diam [mm]. The steel kind (the grade the maker's table gives each product) is not built.
Ok_or_Not_Ok KRBET_Bepaal_Staaf_Gegevens_Voorspanstaal(const NormFnRecord*, double diam,
                                                       VBC_staalsoorten* eVoorspanStaalSoort,
                                                       type_wapeningstaven* type, double* A)
{
    // NOT BUILT: the grade of each product is the maker's table, which is not available
    Store(eVoorspanStaalSoort, static_cast<VBC_staalsoorten>(krbet::kNotBuiltCode));
    Store(type, STAAF_ONBEKEND);
    Store(A, krbet::kRefused);
    if (!krbet::Positive(diam))
    {
        return Not_Ok;
    }
    // A diameter may name products of two kinds (a 7 mm wire and a 7 mm seven-wire strand, a seven-wire and
    // a three-wire strand of 6.9 mm): the program takes a wire before a strand, seven wires before three, as
    // its cases have it. A wire is kind 4 in its numbering of bars (the indented wire).
    const struct
    {
        char kind;
        int wires;
        type_wapeningstaven type;
    } kinds[] = {{'C', 1, STAAF_DRAAD_GEPROFILEERD}, {'S', 7, STAAF_STRENG_7}, {'S', 3, STAAF_STRENG_3}};
    for (const auto& k : kinds)
    {
        if (const double area = ProductArea(k.kind, k.wires, diam); area > 0.0)
        {
            Store(type, k.type);
            Store(A, area);
            return Ok;
        }
    }
    return Not_Ok;
}

double KRBET_Bepaal_Staaf_Oppervlak(double dDiameter, type_wapeningstaven eType, int, double dOpp)
{
    if (!krbet::Finite(dOpp))
    {
        return krbet::kRefused;
    }
    if (dOpp > 0.0)
    {
        return dOpp;
    }
    if (!krbet::Positive(dDiameter))
    {
        return krbet::kRefused;
    }
    const auto strand = [&](int wires, double factor)
    {
        const double area = ProductArea('S', wires, dDiameter);
        return area > 0.0 ? area : factor * dDiameter * dDiameter;
    };
    switch (eType)
    {
    case STAAF_STRENG_7:
        return strand(7, 0.60);
    case STAAF_STRENG_3:
        return strand(3, 0.51);
    default:
        return KRBET_WapOpp(dDiameter);
    }
}

int KRBET_str2diam(const char* szTekst, int eType, double dBreedte, StaafGroep* pGroepen, int nMax, double,
                   double* pOppervlak, double* pHoh)
{
    Store(pOppervlak, 0.0);
    Store(pHoh, 0.0);
    Parsed p;
    if (!Parse(szTekst, eType, dBreedte, &p))
    {
        return 0;
    }
    if (p.area)
    {
        if (pGroepen != nullptr && nMax >= 1)
        {
            pGroepen[0] = StaafGroep{};
        }
        Store(pOppervlak, p.value);
        return -1;
    }
    if (pGroepen == nullptr || p.n > nMax)
    {
        return 0;
    }
    double area = 0.0;
    for (int i = 0; i < p.n; ++i)
    {
        pGroepen[i] = p.g[i];
        area += p.g[i].dAantal * KRBET_WapOpp(p.g[i].dDiameter);
    }
    Store(pOppervlak, area);
    Store(pHoh, p.spacing);
    return p.n;
}

int KRBET_wapstr2WapComb(const char* szTekst, int eType, double dBreedte, double, WapComb* pComb)
{
    Parsed p;
    if (pComb == nullptr || !Parse(szTekst, eType, dBreedte, &p) || p.area)
    {
        return 0;
    }
    WapComb c{};
    int used = 0;
    for (int i = 0; i < p.n; ++i)
    {
        const WapCombGroep g{p.g[i].dAantal, p.g[i].dDiameter, static_cast<INT>(p.g[i].dBundel),
                             static_cast<INT>(p.g[i].dBundelSoort)};
        if (!Add(c, used, g))
        {
            return 0;
        }
    }
    *pComb = c;
    return 1;
}

int KRBET_add_wapcomb2WapComb(const WapComb* pA, const WapComb* pB, double, WapComb* pSom)
{
    if (pA == nullptr || pB == nullptr || pSom == nullptr)
    {
        return 0;
    }
    WapComb c{};
    int used = 0;
    for (const WapComb* src : {pA, pB})
    {
        for (int i = 0; i < Used(*src); ++i)
        {
            if (!Add(c, used, src->groep[i]))
            {
                return 0;
            }
        }
    }
    *pSom = c;
    return 1;
}

int KRBET_IsWapCombGelijk(const WapComb* pA, const WapComb* pB)
{
    if (pA == nullptr || pB == nullptr || Used(*pA) != Used(*pB))
    {
        return 0;
    }
    const WapCombGroep* a = pA->groep;
    const WapCombGroep* b = pB->groep;
    switch (Used(*pA))
    {
    case 0:
        return 1;
    case 1:
        return SameBars(a[0], b[0]) ? 1 : 0;
    default:
        return (SameBars(a[0], b[0]) && SameBars(a[1], b[1])) ||
                       (SameBars(a[0], b[1]) && SameBars(a[1], b[0]))
                   ? 1
                   : 0;
    }
}

type_wapeningstaven KRBET_BepWapStaafTypeUitKwaliteit(double dStaalKwaliteit)
{
    return dStaalKwaliteit <= 220.0 ? STAAF_GLAD : STAAF_GERIBD;
}

type_wapeningstaven KRBET_BepaalWapStaafType_Uit_TypenaamEnIndented(const char* szVoorspanKwaliteit,
                                                                    const char* type, BOOL indented)
{
    const char letter = type != nullptr ? type[0] : '\0';
    switch (letter)
    {
    case 'C':
    case 'c':
        return indented ? STAAF_DRAAD_GEPROFILEERD : STAAF_DRAAD; // cold-drawn wire
    case 'H':
    case 'h':
        return indented ? STAAF_GERIBD : STAAF_GLAD; // hot-rolled bar
    case 'S':
    case 's':
    {
        const char* s = szVoorspanKwaliteit != nullptr ? std::strchr(szVoorspanKwaliteit, letter) : nullptr;
        return s != nullptr && s[1] == '3' ? STAAF_STRENG_3 : STAAF_STRENG_7;
    }
    default:
        return STAAF_ONBEKEND;
    }
}

BOOL KRBET_IsGeribd(double staal_kwal)
{
    return staal_kwal > 220.0 ? TRUE : FALSE;
}

VBC_staalsoorten KRBET_BepStaalSoort(const NormFnRecord* norm, double StaKwa, int code_feb_500)
{
    if (norm == nullptr || norm->sNorm != NORM_NEN)
    {
        return VBC_GEEN;
    }
    if (StaKwa <= 220.0)
        return VBC_FEB220;
    if (StaKwa <= 400.0)
        return VBC_FEB400;
    if (StaKwa <= 500.0)
    {
        static constexpr VBC_staalsoorten kFeB500[] = {VBC_FEB500_HKN, VBC_FEB500_HWL, VBC_FEB500_HKN,
                                                       VBC_FEB500_HK, VBC_FEB220};
        return code_feb_500 >= 0 && code_feb_500 <= 4 ? kFeB500[code_feb_500] : VBC_FEB500_HKN;
    }
    return VBC_FEB500_HKN;
}

int KRBET_CountBetonStaalOmschrijvingen(SHORT e2NormType)
{
    switch (e2NormType)
    {
    case NORM_NEN:
        return static_cast<int>(std::size(kNenStaal));
    case NORM_EC_NL:
    case NORM_EC_B:
    case NORM_EC_CEN:
        return static_cast<int>(std::size(kEurocodeStaal));
    default:
        return 0;
    }
}

BOOL KRBET_ControleerTypeWapeningsstaal(SHORT e2NormType, int soortstaal)
{
    // the older Dutch code numbers its grades from 1, with 0 for a steel of the user's own
    const int last = KRBET_CountBetonStaalOmschrijvingen(e2NormType) - (e2NormType == NORM_NEN ? 0 : 1);
    return soortstaal >= 0 && soortstaal <= last ? TRUE : FALSE;
}

Ok_or_Not_Ok KRBET_BetonStaalOmschrijving(SHORT e2NormType, int soort, char* omschrijving,
                                          int dimOmschrijving)
{
    if (omschrijving != nullptr && dimOmschrijving > 0)
    {
        omschrijving[0] = '\0';
    }
    if (!KRBET_ControleerTypeWapeningsstaal(e2NormType, soort))
    {
        return Not_Ok;
    }
    const char* name = e2NormType != NORM_NEN ? kEurocodeStaal[soort]
                       : soort == 0           ? "User"
                                              : kNenStaal[soort - 1];
    return krbet::CopyText(omschrijving, dimOmschrijving, name) ? Ok : Not_Ok;
}

BOOL KRBET_IsEigenBetonStaal(int betonstaalnummer)
{
    return betonstaalnummer == static_cast<int>(std::size(kEurocodeStaal)) - 1 ? TRUE : FALSE;
}

BOOL KRBET_IsGeheelAantal(double aantal)
{
    return std::fabs(aantal - std::round(aantal)) < 1e-4 ? TRUE : FALSE;
}
