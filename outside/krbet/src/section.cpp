// The section of the concrete rules: concrete parts, bar items and their gross quantities.
//
// Concrete carries no tension and is taken gross: bars do not displace it. Bending is about the horizontal
// axis, so only a bar's height matters; bars of one height and one steel law are summed into one group whose
// stress is taken once per strain plane. Bars are refused when they lie outside the height of the concrete,
// have no finite position, no steel, no positive diameter or a negative count, or are larger than the height
// of the section.
//
// Serviceability laws (diagram kinds 1, 2, 3; the crack checks use kind 3): concrete linear with Ec,eff =
// Ecm/(1 + phi), phi the concrete's creep value (0 for kind 1), up to fck and then horizontal to max(eps_cu2,
// fck/Ec,eff), no tension; steel linear with Es up to fyk, then horizontal. The kinds of a load combination
// (6 ultimate, 7 serviceability), whose concrete laws 4 and 5 no clause names, are refused.
#include <krbet/section.h>

#include "engine.h"
#include "util.h"

#include <algorithm>
#include <cmath>
#include <new>
#include <numbers>

namespace krbet
{

bool MakeConcreteLaw(const Materiaal* m, ConcreteLaw* law)
{
    if (m == nullptr || m->eSoort != KRMAT_BETON || !(m->fcd > 0.0))
    {
        return false;
    }
    law->parabola = m->eDiagramBeton != SPAN_REK_BETON_BILINEAIR;
    law->fcd = m->fcd;
    law->epsC = law->parabola ? m->eps_c2 : m->eps_c3;
    law->epsCu = law->parabola ? m->eps_cu2 : m->eps_cu3;
    law->n = m->n;
    law->squareN = m->n == 2.0;
    return law->epsC > 0.0 && law->epsCu >= law->epsC;
}

bool MakeSteelLaw(const Materiaal* m, SteelLaw* law)
{
    if (m == nullptr || m->eSoort != KRMAT_STAAL || !(m->fyd > 0.0) || !(m->Es > 0.0))
    {
        return false;
    }
    law->fyd = m->fyd;
    law->Es = m->Es;
    law->epsYd = m->fyd / m->Es;
    law->inclined = m->eDiagramStaal == SPAN_REK_STAAL_STIJGEND && m->eps_ud > law->epsYd;
    law->epsUd = law->inclined ? m->eps_ud : 0.0;
    // 3.2.7(2) Fig. 3.8: the inclined branch reaches k fyk / gamma_s at eps_uk; it is used up to eps_ud
    law->slope =
        law->inclined && m->eps_uk > law->epsYd ? (m->k - 1.0) * m->fyd / (m->eps_uk - law->epsYd) : 0.0;
    return true;
}

bool MakeSlsConcreteLaw(const Materiaal* m, double phi, ConcreteLaw* law)
{
    if (m == nullptr || m->eSoort != KRMAT_BETON || !(m->fck > 0.0) || !(m->Ecm > 0.0) || !(phi >= 0.0))
    {
        return false;
    }
    const double eEff = m->Ecm / (1.0 + phi); // 7.4.3(5) (7.20)
    law->parabola = false;
    law->fcd = m->fck;
    law->epsC = m->fck / eEff;
    law->epsCu = std::fmax(m->eps_cu2, law->epsC);
    law->n = 2.0;
    law->squareN = true;
    return true;
}

bool MakeSlsSteelLaw(const Materiaal* m, SteelLaw* law)
{
    if (m == nullptr || m->eSoort != KRMAT_STAAL || !(m->fyk > 0.0) || !(m->Es > 0.0))
    {
        return false;
    }
    law->fyd = m->fyk;
    law->Es = m->Es;
    law->epsYd = m->fyk / m->Es;
    law->epsUd = 0.0;
    law->slope = 0.0;
    law->inclined = false;
    return true;
}

bool IsSlsKind(int kind)
{
    return kind == MNK_BGT_KORT || kind == MNK_BGT_FREQUENT || kind == MNK_BGT_QUASI_BLIJVEND;
}

bool IsDiagramKind(int kind)
{
    return kind == MNK_UGT || kind == MNK_UGT_BIJZONDER || kind == MNK_UGT_MINIMUMWAPENING || IsSlsKind(kind);
}

bool ConcreteLawOf(const Materiaal* m, int kind, ConcreteLaw* law)
{
    if (!IsDiagramKind(kind) || m == nullptr)
    {
        return false;
    }
    if (!IsSlsKind(kind))
    {
        return MakeConcreteLaw(m, law);
    }
    return MakeSlsConcreteLaw(m, kind == MNK_BGT_KORT ? 0.0 : m->dKruipcoefficient, law);
}

bool UseLaws(BETONDRSN* drsn, int kind, double areaDivisor)
{
    KrbetDrsnIntern& s = *drsn->pIntern;
    if (!PrepareBars(drsn) || !(areaDivisor > 0.0))
    {
        return false;
    }
    const bool sls = IsSlsKind(kind);
    for (ConcretePart& part : s.parts)
    {
        if (!ConcreteLawOf(part.material, kind, &part.law))
        {
            return false;
        }
    }
    for (SteelBar& bar : s.bars)
    {
        if (sls && !MakeSlsSteelLaw(bar.material, &bar.law))
        {
            return false;
        }
        bar.area /= areaDivisor;
        bar.factor /= areaDivisor;
    }
    GroupBars(s);
    return true;
}

void GroupBars(KrbetDrsnIntern& s)
{
    s.barGroups.clear();
    for (const SteelBar& bar : s.bars)
    {
        const SteelLaw& l = bar.law;
        auto same = [&](const BarGroup& g)
        {
            return g.y == bar.y && g.material == bar.material && g.law.fyd == l.fyd && g.law.Es == l.Es &&
                   g.law.epsYd == l.epsYd && g.law.epsUd == l.epsUd && g.law.slope == l.slope &&
                   g.law.inclined == l.inclined;
        };
        // the bars of a layer come one after another: the last group first
        const auto g = !s.barGroups.empty() && same(s.barGroups.back())
                           ? s.barGroups.end() - 1
                           : std::find_if(s.barGroups.begin(), s.barGroups.end(), same);
        if (g == s.barGroups.end())
        {
            s.barGroups.push_back(BarGroup{bar.y, bar.area, l, bar.material});
        }
        else
        {
            g->area += bar.area;
        }
    }
}

void ClearDiagrams(BETONDRSN* drsn)
{
    for (KRBET_MNK_DIAGRAM& d : drsn->diagrammen)
    {
        d.nPunten = 0;
        d.pPunten = nullptr;
    }
    drsn->scheurToestand = KRBET_MNK_PUNT{};
    drsn->bScheurToestand = 0;
    if (drsn->pIntern != nullptr)
    {
        for (int k = 0; k <= kCrackSlot; ++k)
        {
            drsn->pIntern->points[k].clear();
            drsn->pIntern->levels[k].clear();
        }
    }
}

namespace
{

// Integral of x(z) z^n for n = 0, 1, 2 over an edge piece from za to zb (x linear), by Simpson's rule, exact
// for these cubic integrands.
void EdgeMoments(const Edge& e, double za, double zb, ZoneMoments& m)
{
    const double bx = (e.x2 - e.x1) / (e.y2 - e.y1);
    auto x = [&](double z) { return e.x1 + bx * (z - e.y1); };
    const double zm = 0.5 * (za + zb);
    const double xa = x(za), xm = x(zm), xb = x(zb);
    const double w = (zb - za) / 6.0;
    m.A += w * (xa + 4.0 * xm + xb);
    m.S += w * (xa * za + 4.0 * xm * zm + xb * zb);
    m.I += w * (xa * za * za + 4.0 * xm * zm * zm + xb * zb * zb);
}

} // namespace

ZoneMoments PartZone(const ConcretePart& part, const Edge* edges, double z0, bool above)
{
    // Green's theorem over the edges clipped to the zone; the cut along z = z0 is horizontal and adds nothing
    ZoneMoments m;
    for (int i = 0; i < part.edgeCount; ++i)
    {
        const Edge& e = edges[part.firstEdge + i];
        double za = e.y1, zb = e.y2;
        if (above)
        {
            za = std::fmax(za, z0);
            zb = std::fmax(zb, z0);
        }
        else
        {
            za = std::fmin(za, z0);
            zb = std::fmin(zb, z0);
        }
        if (za != zb)
        {
            EdgeMoments(e, za, zb, m);
        }
    }
    m.A *= part.orientation;
    m.S *= part.orientation;
    m.I *= part.orientation;
    return m;
}

ZoneMoments SectionZone(const KrbetDrsnIntern& s, double z0, bool above)
{
    ZoneMoments m;
    for (const ConcretePart& part : s.parts)
    {
        const ZoneMoments p = PartZone(part, s.edges.data(), z0, above);
        m.A += p.A;
        m.S += p.S;
        m.I += p.I;
    }
    return m;
}

bool ConcreteAlong(KrbetDrsnIntern& s, double z, double x0, double x1)
{
    // Along the level the outline of a part enters the concrete where it runs one way and leaves it where it
    // runs the other (half-open in z, as the width is measured); the concrete lies where more were entered
    // than left, counted from the left. The two walks of an inner edge cross at one place and cancel.
    std::vector<std::pair<double, int>>& kruisingen = s.crossings;
    kruisingen.clear();
    for (const ConcretePart& part : s.parts)
    {
        for (int i = 0; i < part.edgeCount; ++i)
        {
            const Edge& e = s.edges[part.firstEdge + i];
            const bool op = e.y1 <= z && z < e.y2;
            const bool neer = e.y2 <= z && z < e.y1;
            if (!op && !neer)
            {
                continue;
            }
            // from the lower end, so that both walks of an inner edge cross at one x
            const double xl = op ? e.x1 : e.x2, xh = op ? e.x2 : e.x1, yl = op ? e.y1 : e.y2,
                         yh = op ? e.y2 : e.y1;
            const double x = xl + (xh - xl) * (z - yl) / (yh - yl);
            if (x < x1)
            {
                kruisingen.emplace_back(x, (neer ? 1 : -1) * static_cast<int>(part.orientation));
            }
        }
    }
    std::sort(kruisingen.begin(), kruisingen.end());
    int binnen = 0;
    std::size_t i = 0;
    for (; i < kruisingen.size() && kruisingen[i].first <= x0; ++i)
    {
        binnen += kruisingen[i].second;
    }
    if (binnen <= 0)
    {
        return false;
    }
    while (i < kruisingen.size())
    {
        const double x = kruisingen[i].first;
        for (; i < kruisingen.size() && kruisingen[i].first == x; ++i)
        {
            binnen += kruisingen[i].second;
        }
        if (binnen <= 0)
        {
            return false;
        }
    }
    return true;
}

namespace
{

// Sign of the turn from a->b to a->c: +1, -1, or 0 when the three points lie on one line within rounding.
int Turn(const ContourPunt& a, const ContourPunt& b, const ContourPunt& c)
{
    const double ux = b.x - a.x, uy = b.y - a.y, vx = c.x - a.x, vy = c.y - a.y;
    const double cross = ux * vy - uy * vx;
    const double tol = 1e-12 * (std::fabs(ux * vy) + std::fabs(uy * vx));
    return cross > tol ? 1 : cross < -tol ? -1 : 0;
}

// True when the edges ab and cd cross each other at a point inside both.
bool Cross(const ContourPunt& a, const ContourPunt& b, const ContourPunt& c, const ContourPunt& d)
{
    if (std::fmax(a.x, b.x) < std::fmin(c.x, d.x) || std::fmax(c.x, d.x) < std::fmin(a.x, b.x) ||
        std::fmax(a.y, b.y) < std::fmin(c.y, d.y) || std::fmax(c.y, d.y) < std::fmin(a.y, b.y))
    {
        return false;
    }
    return Turn(a, b, c) * Turn(a, b, d) < 0 && Turn(c, d, a) * Turn(c, d, b) < 0;
}

} // namespace

bool SelfIntersecting(const ContourPunt* points, int n)
{
    for (int i = 0; i < n; ++i)
    {
        const ContourPunt& a = points[i];
        const ContourPunt& b = points[(i + 1) % n];
        for (int j = i + 2; j < n; ++j)
        {
            if (i == 0 && j == n - 1)
            {
                continue; // the edges meet at point 0
            }
            if (Cross(a, b, points[j], points[(j + 1) % n]))
            {
                return true;
            }
        }
    }
    return false;
}

bool PrepareParts(BETONDRSN* drsn)
{
    KrbetDrsnIntern& s = *drsn->pIntern;
    s.edges.clear();
    s.parts.clear();
    for (int i = 0; i < drsn->nOppervlakken; ++i)
    {
        const BETON_OPPERVLAK& surf = drsn->pOppervlakken[i];
        ConcretePart part{};
        if (!MakeConcreteLaw(surf.pMateriaal, &part.law))
        {
            return false;
        }
        part.material = surf.pMateriaal;
        part.surface = i;
        part.firstEdge = static_cast<int>(s.edges.size());
        const int n = surf.nPunten;
        double area2 = 0.0, moment6 = 0.0; // twice the signed area, six times the first moment about z = 0
        part.yMin = part.yMax = surf.pPunten[0].y;
        for (int j = 0; j < n; ++j)
        {
            part.yMin = std::fmin(part.yMin, surf.pPunten[j].y);
            part.yMax = std::fmax(part.yMax, surf.pPunten[j].y);
        }
        // an edge rising less than this is taken as horizontal: its share of the integrals is below rounding,
        // and its slope in z could overflow
        const double flat = 1e-12 * (part.yMax - part.yMin);
        for (int j = 0; j < n; ++j)
        {
            const ContourPunt& p = surf.pPunten[j];
            const ContourPunt& q = surf.pPunten[(j + 1) % n];
            const double cross = p.x * q.y - q.x * p.y;
            area2 += cross;
            moment6 += cross * (p.y + q.y);
            if (std::fabs(q.y - p.y) > flat)
            {
                s.edges.push_back(Edge{p.y, q.y, p.x, q.x});
            }
        }
        part.edgeCount = static_cast<int>(s.edges.size()) - part.firstEdge;
        part.orientation = area2 >= 0.0 ? 1.0 : -1.0;
        part.area = std::fabs(area2) / 2.0;
        part.firstMoment = part.orientation * moment6 / 6.0;
        if (!(part.area > 1e-6) || !std::isfinite(part.area) || !std::isfinite(part.firstMoment))
        {
            return false;
        }
        s.parts.push_back(part);
    }
    return !s.parts.empty();
}

bool PrepareBars(BETONDRSN* drsn)
{
    KrbetDrsnIntern& s = *drsn->pIntern;
    s.bars.clear();
    s.barGroups.clear();
    s.barsValid = true;
    constexpr double tol = 1e-6;
    const Materiaal* lawOf = nullptr; // the steel whose law `law` is: items in a row share their steel
    SteelLaw law{};
    for (int i = 0; i < drsn->nLangsWap; ++i)
    {
        const KRBET_LANGSWAPITEM& item = drsn->pLangsWap[i];
        SteelBar bar{};
        const bool sized = Finite(item.x, item.y) && std::fabs(item.x) <= kMaxCoordinate &&
                           item.diameter >= kMinBarDiameter && item.diameter <= kMaxBarDiameter &&
                           NonNegative(item.dFactor, item.dAantal) && item.dFactor <= kMaxBarCount &&
                           item.dAantal <= kMaxBarCount;
        const bool inside = item.y >= drsn->zOnder - tol && item.y <= drsn->zBoven + tol &&
                            item.diameter <= drsn->zBoven - drsn->zOnder; // no bar larger than the section
        if (sized && inside && (item.pStaal == nullptr || item.pStaal != lawOf))
        {
            lawOf = MakeSteelLaw(item.pStaal, &law) ? item.pStaal : nullptr;
        }
        if (!sized || !inside || lawOf == nullptr)
        {
            s.bars.clear();
            s.barsValid = false;
            return false;
        }
        bar.law = law;
        bar.x = item.x;
        bar.y = item.y;
        bar.diameter = item.diameter;
        bar.count = item.dAantal;
        bar.factor = item.dFactor;
        bar.area = 0.25 * std::numbers::pi * item.diameter * item.diameter * item.dFactor;
        bar.material = item.pStaal;
        if (bar.area > 0.0)
        {
            s.bars.push_back(bar);
        }
    }
    GroupBars(s);
    return true;
}

} // namespace krbet

int KRBET_Init_Drsn(BETONDRSN* pDrsn, int, int)
{
    if (pDrsn == nullptr)
    {
        return 0;
    }
    *pDrsn = BETONDRSN{};
    pDrsn->pIntern = new (std::nothrow) KrbetDrsnIntern{};
    return pDrsn->pIntern != nullptr ? 1 : 0;
}

int KRBET_Delete_Drsn_Ber(const NormFnRecord*, BETONDRSN* pDrsn)
{
    if (pDrsn == nullptr)
    {
        return 0;
    }
    krbet::ClearDiagrams(pDrsn);
    delete pDrsn->pIntern;
    pDrsn->pIntern = nullptr;
    KRBET_Delete_Materiaal(nullptr, &pDrsn->pDwarskrachtBeton);
    pDrsn->nOppervlakken = 0;
    pDrsn->pOppervlakken = nullptr;
    pDrsn->nLangsWap = 0;
    pDrsn->pLangsWap = nullptr;
    return 1;
}

int KRBET_Set_Drsn_Oppervlak(const NormFnRecord* norm, BETONDRSN* pDrsn, int iElementType, int nOppervlakken,
                             BETON_OPPERVLAK* pOppervlakken)
{
    if (pDrsn == nullptr || pDrsn->pIntern == nullptr)
    {
        return 0;
    }
    krbet::ClearDiagrams(pDrsn);
    pDrsn->nOppervlakken = 0;
    pDrsn->pOppervlakken = nullptr;
    pDrsn->zOnder = pDrsn->zBoven = pDrsn->dZwaartelijn = pDrsn->dOppervlak = pDrsn->dTraagheid = 0.0;
    pDrsn->pIntern->parts.clear();
    pDrsn->pIntern->edges.clear();
    pDrsn->iElementType = iElementType;
    if (nOppervlakken < 1 || pOppervlakken == nullptr)
    {
        return 0;
    }
    for (int i = 0; i < nOppervlakken; ++i)
    {
        const BETON_OPPERVLAK& s = pOppervlakken[i];
        if (s.nPunten < 3 || s.pPunten == nullptr)
        {
            return 0;
        }
        for (int j = 0; j < s.nPunten; ++j)
        {
            const ContourPunt& p = s.pPunten[j];
            if (!krbet::Finite(p.x, p.y) || std::fabs(p.x) > krbet::kMaxCoordinate ||
                std::fabs(p.y) > krbet::kMaxCoordinate)
            {
                return 0;
            }
        }
        if (krbet::SelfIntersecting(s.pPunten, s.nPunten))
        {
            return 0;
        }
    }
    pDrsn->nOppervlakken = nOppervlakken;
    pDrsn->pOppervlakken = pOppervlakken;
    // a part too large for its second moment to be a number is refused with it
    if (!krbet::PrepareParts(pDrsn) || KRBET_Bepaal_Drsn_Grootheden(norm, pDrsn, 6, 2, 0, 0) != 1 ||
        !std::isfinite(pDrsn->dTraagheid))
    {
        pDrsn->nOppervlakken = 0;
        pDrsn->pOppervlakken = nullptr;
        pDrsn->zOnder = pDrsn->zBoven = pDrsn->dZwaartelijn = pDrsn->dOppervlak = pDrsn->dTraagheid = 0.0;
        pDrsn->pIntern->parts.clear();
        pDrsn->pIntern->edges.clear();
        return 0;
    }
    for (const krbet::ConcretePart& part : pDrsn->pIntern->parts)
    {
        BETON_OPPERVLAK& s = pOppervlakken[part.surface];
        s.zMin = part.yMin;
        s.zMax = part.yMax;
        s.dOppervlak = part.area;
        s.dZwaartepunt = part.firstMoment / part.area;
    }
    if (pDrsn->nLangsWap > 0)
    {
        krbet::PrepareBars(pDrsn);
    }
    return 1;
}

int KRBET_Bepaal_Drsn_Grootheden(const NormFnRecord*, BETONDRSN* pDrsn, int, int, int, int)
{
    if (pDrsn == nullptr || pDrsn->pIntern == nullptr || pDrsn->pIntern->parts.empty())
    {
        return 0;
    }
    const KrbetDrsnIntern& s = *pDrsn->pIntern;
    double area = 0.0, first = 0.0, second0 = 0.0;
    double zMin = s.parts.front().yMin, zMax = s.parts.front().yMax;
    for (const krbet::ConcretePart& part : s.parts)
    {
        area += part.area;
        first += part.firstMoment;
        zMin = std::fmin(zMin, part.yMin);
        zMax = std::fmax(zMax, part.yMax);
        // second moment about z = 0 by Green's theorem: int x z^2 dz over the edges
        double i0 = 0.0;
        for (int j = 0; j < part.edgeCount; ++j)
        {
            const krbet::Edge& e = s.edges[part.firstEdge + j];
            // x linear in z; int_{y1}^{y2} x z^2 dz exactly by Simpson's rule (cubic integrand)
            const double zm = 0.5 * (e.y1 + e.y2), xm = 0.5 * (e.x1 + e.x2);
            i0 += (e.y2 - e.y1) / 6.0 * (e.x1 * e.y1 * e.y1 + 4.0 * xm * zm * zm + e.x2 * e.y2 * e.y2);
        }
        second0 += part.orientation * i0;
    }
    pDrsn->dOppervlak = area;
    pDrsn->dZwaartelijn = first / area;
    pDrsn->dTraagheid = second0 - area * pDrsn->dZwaartelijn * pDrsn->dZwaartelijn;
    pDrsn->zOnder = zMin;
    pDrsn->zBoven = zMax;
    return 1;
}

double KRBET_Bepaal_Breedte(const BETONDRSN* pDrsn, double z, int)
{
    if (pDrsn == nullptr || pDrsn->pOppervlakken == nullptr)
    {
        return 0.0;
    }
    double width = 0.0;
    for (int i = 0; i < pDrsn->nOppervlakken; ++i)
    {
        const BETON_OPPERVLAK& s = pDrsn->pOppervlakken[i];
        // signed sum of the crossings: each edge that spans z (half-open) adds its x with the direction sign,
        // which totals the chord length for a polygon of either orientation
        double sum = 0.0, area2 = 0.0;
        for (int j = 0; j < s.nPunten; ++j)
        {
            const ContourPunt& p = s.pPunten[j];
            const ContourPunt& q = s.pPunten[(j + 1) % s.nPunten];
            area2 += p.x * q.y - q.x * p.y;
            const bool up = p.y <= z && z < q.y;
            const bool down = q.y <= z && z < p.y;
            if (up || down)
            {
                const double x = p.x + (q.x - p.x) * (z - p.y) / (q.y - p.y);
                sum += up ? x : -x;
            }
        }
        width += area2 >= 0.0 ? sum : -sum;
    }
    return width;
}

void KRBET_SetLangsWapItem(KRBET_LANGSWAPITEM* pItem, double x, double y, double diameter, int iPositie,
                           int iSoort, Materiaal* pStaal, double dAantal, double dFactor, int iReserve1,
                           int iReserve2, double dReserve1, int iReserve3, double dReserve2, double dReserve3,
                           int iReserve4)
{
    if (pItem == nullptr)
    {
        return;
    }
    *pItem = KRBET_LANGSWAPITEM{x,         y,         diameter,  iPositie,  iSoort,
                                pStaal,    dAantal,   dFactor,   iReserve1, iReserve2,
                                dReserve1, iReserve3, dReserve2, dReserve3, iReserve4};
}

int KRBET_Set_Drsn_LangsWapening(const NormFnRecord*, BETONDRSN* pDrsn, int nItems,
                                 KRBET_LANGSWAPITEM* pItems, int)
{
    if (pDrsn == nullptr || pDrsn->pIntern == nullptr)
    {
        return 0;
    }
    krbet::ClearDiagrams(pDrsn);
    pDrsn->nLangsWap = 0;
    pDrsn->pLangsWap = nullptr;
    pDrsn->pIntern->bars.clear();
    pDrsn->pIntern->barGroups.clear();
    if (nItems < 0 || (nItems > 0 && pItems == nullptr))
    {
        return 0;
    }
    pDrsn->nLangsWap = nItems;
    pDrsn->pLangsWap = pItems;
    if (!krbet::PrepareBars(pDrsn))
    {
        pDrsn->nLangsWap = 0;
        pDrsn->pLangsWap = nullptr;
        return 0;
    }
    return 1;
}

int KRBET_Set_Drsn_Pos_LangsWapening(const NormFnRecord*, BETONDRSN* pDrsn, double zA, double zB)
{
    if (pDrsn == nullptr)
    {
        return 0;
    }
    pDrsn->zWapA = zA;
    pDrsn->zWapB = zB;
    return 1;
}

int KRBET_Set_Drsn_CminDur(const NormFnRecord*, BETONDRSN* pDrsn, double dCminDur)
{
    if (pDrsn == nullptr || !std::isfinite(dCminDur) || dCminDur < 0.0)
    {
        return 0;
    }
    pDrsn->dCminDur = dCminDur;
    return 1;
}

int KRBET_Bepaal_Ligging_Wapening(const NormFnRecord*, const BETONDRSN* pDrsn, double* zA, double* zB,
                                  double* zZwaartepunt, double* dAs, int)
{
    if (pDrsn == nullptr || pDrsn->nLangsWap < 1 || pDrsn->pLangsWap == nullptr)
    {
        return 0;
    }
    double area = 0.0, moment = 0.0;
    bool top = false;
    double edge = 0.0;
    bool first = true;
    for (int i = 0; i < pDrsn->nLangsWap; ++i)
    {
        const KRBET_LANGSWAPITEM& b = pDrsn->pLangsWap[i];
        const double a = 0.25 * std::numbers::pi * b.diameter * b.diameter * b.dFactor;
        area += a;
        moment += a * b.y;
        if (b.iPositie == 0 || b.iPositie == 1)
        {
            top = b.iPositie == 1;
            // inner edge of layer 1: below the top bars, above the bottom bars
            const double e = top ? b.y - b.diameter / 2.0 : b.y + b.diameter / 2.0;
            edge = first ? e : (top ? std::fmin(edge, e) : std::fmax(edge, e));
            first = false;
        }
    }
    if (first)
    {
        return 0;
    }
    krbet::Store(zA, top ? edge : pDrsn->zBoven);
    krbet::Store(zB, top ? pDrsn->zOnder : edge);
    krbet::Store(zZwaartepunt, area > 0.0 ? moment / area : 0.0);
    krbet::Store(dAs, area);
    return 1;
}

Materiaal* KRBET_GetBetonMatDrukzijde(const BETONDRSN* pDrsn, int, double dRichting)
{
    if (pDrsn == nullptr || pDrsn->pOppervlakken == nullptr || pDrsn->nOppervlakken < 1)
    {
        return nullptr;
    }
    int best = 0;
    for (int i = 1; i < pDrsn->nOppervlakken; ++i)
    {
        const BETON_OPPERVLAK& s = pDrsn->pOppervlakken[i];
        const BETON_OPPERVLAK& b = pDrsn->pOppervlakken[best];
        if (dRichting > 0.0 ? s.zMin < b.zMin : s.zMax > b.zMax)
        {
            best = i;
        }
    }
    return pDrsn->pOppervlakken[best].pMateriaal;
}

int KRBET_Set_MateriaalDwarskrachtBeton(const NormFnRecord* norm, BETONDRSN* pDrsn, const Materiaal* pBeton)
{
    if (pDrsn == nullptr || pBeton == nullptr || pBeton->eSoort != KRMAT_BETON)
    {
        return 0;
    }
    Materiaal* copy = new (std::nothrow) Materiaal(*pBeton);
    if (copy == nullptr)
    {
        return 0;
    }
    copy->sigmaEps.pSegmenten = copy->sigmaEps.segmenten; // the copy's diagram points into the copy
    KRBET_Delete_Materiaal(norm, &pDrsn->pDwarskrachtBeton);
    pDrsn->pDwarskrachtBeton = copy;
    return 1;
}

int KRBET_Set_MateriaalDwarskrachtBetonStaal(const NormFnRecord*, BETONDRSN* pDrsn, Materiaal* pStaal)
{
    if (pDrsn == nullptr)
    {
        return 0;
    }
    pDrsn->pDwarskrachtStaal = pStaal;
    return 1;
}

double KRBET_FindEps(double eps, double zMin, double epsMin, double zMax, double epsMax)
{
    const double de = epsMax - epsMin;
    if (std::fabs(de) < 1e-300)
    {
        return zMin;
    }
    return zMin + (eps - epsMin) * (zMax - zMin) / de;
}
