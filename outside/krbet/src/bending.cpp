// EN 1992-1-1 6.1: bending with axial force, M-N-kappa diagrams and the moment capacity.
//
// Plane sections remain plane (6.1(2)), the tensile strength of concrete is ignored, the design laws are
// those of 3.1.7 and 3.2.7. An ultimate state is a strain plane on which the first strain limit of 6.1(5) and
// Fig. 6.1 is reached: eps_cu at the most compressed fibre of a concrete part (pivot B), eps_ud at the most
// strained bar under the inclined steel law (pivot A), or eps_c at (1 - eps_c/eps_cu) h for a fully
// compressed section (pivot C). The ultimate planes form a one-parameter family in the depth x of the neutral
// axis; equilibrium with the axial force is found on it with Brent's method. The points between the origin
// and the ultimate states have a fixed curvature each, with equilibrium found in the strain at z = 0.
//
// Without compression (NEd >= 0) a direction needs a bar beyond the gravity line on its tension side, else
// 1006. A tension beyond what the planes through the compressed face carry is sought with x < 0: the whole
// section in tension, rotating about the steel's strain limit towards uniform eps_ud (the point's xu is then
// 0, z 0).
//
// Diagram points: the two ultimate states, 5 points at evenly spaced curvatures between each and the origin,
// and the origin. Per point: levels for the bottom and top fibre of every concrete part (the part's resultant
// on its more compressed fibre, at the resultant's height) and one level per bar layer (bars at one height
// with one diameter and stress); xu the neutral-axis depth, d the depth of the centroid of the bars in
// tension (the deepest bar, or h, when none is), z the distance between the tension and compression
// resultants. Conditions between the states: steel yields in tension, else concrete beyond eps_c, else steel
// yields in compression, else concrete in tension, else unknown.
//
// The minimum-reinforcement rule of a capacity call (9.2.1.1(1)): when MRd lies below the cracking moment of
// the gross section (the least moment at which a concrete part reaches its own fctm, the moment the
// calculation prints), or, where the annex takes the recommended As,min, the tension bars lie below (9.1N),
// the capacity is that of As divided by the annex's factor (Note 2: 1.2 times the area required) in diagram
// 5 with the annex's status; else tension bars below the As,min of 7.3.2 give the other status.
//
// A capacity call seeks only the ultimate state of the direction asked: it leaves diagram 0 (and diagram 5
// when its status calls for it) with that state and the origin, ordered by curvature as in the whole diagram,
// or the origin alone when there is no such state, always with a positive d. Setting bars or concrete parts
// clears the diagrams. Working storage is kept in the section, so a capacity allocates nothing once the
// section has been computed once.
#include <krbet/bending.h>
#include <krbet/detailing.h>

#include "annex.h"
#include "engine.h"
#include "util.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace krbet
{
namespace
{

constexpr int kMaxTussen = 50;

const char* const kToestandTekst[] = {
    "concrete breaks for tension",
    "concrete yields for tension",
    "concrete yields for compression",
    "concrete yields for compression at 3/7 h",
    "concrete breaks for compression",
    "steel breaks for compression",
    "steel yields for compression",
    "steel yields for tension",
    "steel breaks for tension",
    "concrete yields for compression at 1/2 h",
    "Condition unknown!",
};

// The ultimate plane with the neutral axis at depth x from the compressed face of direction dir (+1: bottom
// face compressed, top face in tension; -1: the reverse).
Ultimate UltimatePlane(const KrbetDrsnIntern& s, const Geometry& g, int dir, double x)
{
    const double yc = dir > 0 ? g.yBot : g.yTop;
    Ultimate u;
    u.x = x;
    double kappa = std::numeric_limits<double>::infinity();
    const ConcretePart* facePart = nullptr;
    double faceDepth = std::numeric_limits<double>::infinity();
    for (const ConcretePart& part : s.parts)
    {
        const double depth = dir > 0 ? part.yMin - g.yBot : g.yTop - part.yMax;
        if (depth < faceDepth)
        {
            faceDepth = depth;
            facePart = &part;
        }
        if (x > depth)
        {
            const double kap = part.law.epsCu / (x - depth);
            if (kap < kappa)
            {
                kappa = kap;
                u.condition = KRBET_TOESTAND_BETON_BREEKT_DRUK;
                u.fibre = dir > 0 ? part.yMin : part.yMax;
            }
        }
    }
    if (facePart != nullptr && x > g.h)
    {
        const ConcreteLaw& law = facePart->law;
        const double xC = (1.0 - law.epsC / law.epsCu) * g.h;
        const double kap = law.epsC / (x - xC);
        if (kap < kappa)
        {
            kappa = kap;
            u.condition =
                law.parabola ? KRBET_TOESTAND_BETON_VLOEIT_DRUK_3_7 : KRBET_TOESTAND_BETON_VLOEIT_DRUK_1_2;
            u.fibre = yc + dir * xC;
        }
    }
    for (const SteelBar& bar : s.bars)
    {
        if (!bar.law.inclined)
        {
            continue;
        }
        const double depth = dir > 0 ? bar.y - g.yBot : g.yTop - bar.y;
        if (depth > x)
        {
            const double kap = bar.law.epsUd / (depth - x);
            if (kap < kappa)
            {
                kappa = kap;
                u.condition = KRBET_TOESTAND_STAAL_BREEKT_TREK;
                u.fibre = bar.y;
            }
        }
    }
    if (!std::isfinite(kappa))
    {
        kappa = 0.0;
    }
    u.plane.k = dir * kappa;
    u.plane.e0 = -kappa * x - dir * kappa * yc;
    return u;
}

} // namespace

namespace
{

// The ultimate state of direction dir in equilibrium with NEd, wherever the bars lie.
bool SolveUltimatePlane(const KrbetDrsnIntern& s, const Geometry& g, int dir, double NEd, Ultimate* out)
{
    auto f = [&](double x)
    {
        const Plane p = UltimatePlane(s, g, dir, x).plane;
        return IntegrateSection(s, p.e0, p.k).N - NEd;
    };
    // the bracket [xA, xB] of the root, f(xA) > 0 >= f(xB)
    double xA = 1e-7 * g.h, fA = f(xA), xB = g.h, fB = 0.0;
    if (fA > 0.0)
    {
        fB = f(xB);
        for (int i = 0; i < 12 && fB > 0.0; ++i)
        {
            xB *= 4.0;
            fB = f(xB);
        }
        if (fB > 0.0)
        {
            return false;
        }
    }
    else
    {
        // more tension than the planes through the compressed face carry: the whole section in tension, the
        // neutral axis above that face (x < 0) and the steel strain limit at the pivot
        xB = xA, fB = fA;
        xA = -g.h, fA = f(xA);
        for (int i = 0; i < 30 && !(fA > 0.0); ++i)
        {
            xA *= 4.0;
            fA = f(xA);
        }
        if (!(fA > 0.0) || !std::isfinite(fB))
        {
            return false; // beyond the tension the steel carries
        }
    }
    const double x = FindRoot(f, xA, fA, xB, fB, 1e-9 * g.h, 1e-6);
    *out = UltimatePlane(s, g, dir, x);
    return true;
}

} // namespace

bool SolveUltimate(const KrbetDrsnIntern& s, const Geometry& g, int dir, double NEd, Ultimate* out)
{
    if (NEd >= 0.0)
    {
        // bending without compression needs reinforcement on the tension side of the gravity line
        const double gravityDepth = dir > 0 ? g.yg - g.yBot : g.yTop - g.yg;
        bool tensionSteel = false;
        for (const SteelBar& bar : s.bars)
        {
            tensionSteel = tensionSteel || (dir > 0 ? bar.y - g.yBot : g.yTop - bar.y) > gravityDepth;
        }
        if (!tensionSteel)
        {
            return false;
        }
    }
    return SolveUltimatePlane(s, g, dir, NEd, out);
}

bool UltimateLeverArm(BETONDRSN* drsn, int dir, double* z)
{
    *z = 0.0;
    if (drsn == nullptr || drsn->pIntern == nullptr || drsn->pIntern->parts.empty() ||
        !UseLaws(drsn, MNK_UGT))
    {
        return false;
    }
    const KrbetDrsnIntern& s = *drsn->pIntern;
    const Geometry g = GeometryOf(drsn);
    Ultimate u;
    if (s.bars.empty() || !(g.h > 0.0) || !SolveUltimatePlane(s, g, dir, 0.0, &u))
    {
        return false;
    }
    // the distance between the tension and the compression resultants, as a point of a diagram has it
    double tF = 0.0, tM = 0.0, cF = 0.0, cM = 0.0;
    for (const ConcretePart& part : s.parts)
    {
        const Resultant r = IntegratePart(part, s.edges.data(), u.plane.e0, u.plane.k);
        (r.N >= 0.0 ? tF : cF) += r.N;
        (r.N >= 0.0 ? tM : cM) += r.M0;
    }
    for (const SteelBar& bar : s.bars)
    {
        const double force = bar.law.Stress(u.plane.e0 + u.plane.k * bar.y) * bar.area;
        (force >= 0.0 ? tF : cF) += force;
        (force >= 0.0 ? tM : cM) += force * bar.y;
    }
    if (!(tF > 0.0 && cF < 0.0))
    {
        return false;
    }
    *z = std::fabs(tM / tF - cM / cF);
    return std::isfinite(*z);
}

bool SolveAtCurvature(const KrbetDrsnIntern& s, const Geometry& g, double k, double NEd, double* e0)
{
    double kzMin = std::fmin(k * g.yBot, k * g.yTop), kzMax = std::fmax(k * g.yBot, k * g.yTop);
    auto f = [&](double e) { return IntegrateSection(s, e, k).N - NEd; };
    const double eLo = -0.05 - kzMax, eHi = 0.05 - kzMin;
    const double fLo = f(eLo), fHi = f(eHi);
    if (fLo > 0.0 || fHi < 0.0)
    {
        return false;
    }
    *e0 = FindRoot(f, eLo, fLo, eHi, fHi, 1e-14, 1e-6);
    return true;
}

namespace
{

const SteelBar* MostStrained(const KrbetDrsnIntern& s, const Plane& p, bool tension)
{
    const SteelBar* best = nullptr;
    double bestEps = 0.0;
    for (const SteelBar& bar : s.bars)
    {
        const double eps = p.e0 + p.k * bar.y;
        if (tension ? eps > bestEps : eps < bestEps)
        {
            bestEps = eps;
            best = &bar;
        }
    }
    return best;
}

} // namespace

void Classify(const KrbetDrsnIntern& s, const Plane& p, int* condition, double* fibre)
{
    *condition = KRBET_TOESTAND_ONBEKEND;
    *fibre = 0.0;
    if (p.k == 0.0 && p.e0 == 0.0)
    {
        return;
    }
    if (const SteelBar* bar = MostStrained(s, p, true);
        bar != nullptr && p.e0 + p.k * bar->y >= bar->law.epsYd)
    {
        *condition = KRBET_TOESTAND_STAAL_VLOEIT_TREK;
        *fibre = bar->y;
        return;
    }
    double minEps = 0.0, maxEps = 0.0, minZ = 0.0, maxZ = 0.0;
    const ConcretePart* minPart = nullptr;
    for (const ConcretePart& part : s.parts)
    {
        for (double z : {part.yMin, part.yMax})
        {
            const double eps = p.e0 + p.k * z;
            if (eps < minEps)
            {
                minEps = eps, minZ = z, minPart = &part;
            }
            if (eps > maxEps)
            {
                maxEps = eps, maxZ = z;
            }
        }
    }
    if (minPart != nullptr && minEps <= -minPart->law.epsC)
    {
        *condition = KRBET_TOESTAND_BETON_VLOEIT_DRUK;
        *fibre = minZ;
        return;
    }
    if (const SteelBar* bar = MostStrained(s, p, false);
        bar != nullptr && p.e0 + p.k * bar->y <= -bar->law.epsYd)
    {
        *condition = KRBET_TOESTAND_STAAL_VLOEIT_DRUK;
        *fibre = bar->y;
        return;
    }
    if (maxEps > 0.0)
    {
        *condition = KRBET_TOESTAND_BETON_BREEKT_TREK;
        *fibre = maxZ;
    }
}

void AddPoint(KrbetDrsnIntern& s, const Geometry& g, int slot, const Plane& p, int condition, double fibre)
{
    std::vector<KRBET_MNK_PUNT>& points = s.points[slot];
    std::vector<KRBET_NIVO>& levels = s.levels[slot];
    KRBET_MNK_PUNT pt{};
    pt.iToestand = condition;
    pt.dVezel = fibre;
    CopyText(pt.szToestand, sizeof pt.szToestand, KRBET_GetToestandTekst(condition));
    pt.rekOnder = p.e0 + p.k * g.yBot;
    pt.rekBoven = p.e0 + p.k * g.yTop;
    pt.kappa = p.k;

    // compressed side: bottom for a positive curvature
    const int dir = p.k > 0.0 ? 1 : -1;
    auto depth = [&](double z) { return dir > 0 ? z - g.yBot : g.yTop - z; };

    const std::size_t first = levels.size();
    double N = 0.0, M0 = 0.0;
    double tF = 0.0, tM = 0.0, cF = 0.0, cM = 0.0; // tension and compression resultants and their moments
    for (const ConcretePart& part : s.parts)
    {
        const Resultant r = IntegratePart(part, s.edges.data(), p.e0, p.k);
        N += r.N;
        M0 += r.M0;
        (r.N >= 0.0 ? tF : cF) += r.N;
        (r.N >= 0.0 ? tM : cM) += r.M0;
        const double epsLo = p.e0 + p.k * part.yMin, epsHi = p.e0 + p.k * part.yMax;
        const bool lowCompressed = epsLo <= epsHi;
        for (int side = 0; side < 2; ++side)
        {
            KRBET_NIVO lv{};
            lv.soort = 0;
            lv.positie = side == 0 ? part.yMin : part.yMax;
            lv.rek = side == 0 ? epsLo : epsHi;
            lv.spanning = part.law.Stress(lv.rek);
            const bool carries = (side == 0) == lowCompressed;
            lv.kracht = carries ? r.N : 0.0;
            lv.krachtPositie = carries && std::fabs(r.N) > 1e-9 ? r.M0 / r.N : lv.positie;
            levels.push_back(lv);
        }
    }
    double dSum = 0.0, dArea = 0.0, dDeepest = -std::numeric_limits<double>::infinity();
    for (const SteelBar& bar : s.bars)
    {
        const double eps = p.e0 + p.k * bar.y;
        const double sigma = bar.law.Stress(eps);
        const double force = sigma * bar.area;
        N += force;
        M0 += force * bar.y;
        (force >= 0.0 ? tF : cF) += force;
        (force >= 0.0 ? tM : cM) += force * bar.y;
        const double dep = depth(bar.y);
        dDeepest = std::fmax(dDeepest, dep);
        if (eps > 0.0)
        {
            dSum += bar.area * dep;
            dArea += bar.area;
        }
        // one level per layer: bars at one height with one diameter and one steel
        KRBET_NIVO* layer = nullptr;
        for (std::size_t i = first; i < levels.size(); ++i)
        {
            KRBET_NIVO& lv = levels[i];
            if (lv.soort == 1 && std::fabs(lv.positie - bar.y) < 0.01 && lv.diameter == bar.diameter &&
                lv.spanning == sigma)
            {
                layer = &lv;
                break;
            }
        }
        if (layer == nullptr)
        {
            KRBET_NIVO lv{};
            lv.soort = 1;
            lv.positie = bar.y;
            lv.krachtPositie = bar.y;
            lv.rek = eps;
            lv.spanning = sigma;
            lv.diameter = bar.diameter;
            levels.push_back(lv);
            layer = &levels.back();
        }
        layer->kracht += force;
        layer->As += bar.area;
        layer->aantal += bar.count;
        layer->aantal2 += bar.factor;
    }
    std::sort(levels.begin() + static_cast<std::ptrdiff_t>(first), levels.end(),
              [](const KRBET_NIVO& a, const KRBET_NIVO& b) { return a.positie > b.positie; });
    pt.nNiveaus = static_cast<int>(levels.size() - first);

    pt.N = N;
    pt.M = M0 - N * g.yg;
    if (p.k != 0.0)
    {
        pt.xu = std::fmax(depth(-p.e0 / p.k), 0.0);
    }
    else
    {
        pt.xu = p.e0 < 0.0 ? g.h : 0.0;
    }
    pt.d = dArea > 0.0 ? dSum / dArea : (s.bars.empty() ? std::fmax(g.h, 1.0) : std::fmax(dDeepest, 1.0));
    pt.z = tF > 0.0 && cF < 0.0 ? std::fabs(tM / tF - cM / cF) : 0.0;
    points.push_back(pt);
    s.levelStart.push_back(static_cast<int>(first));
}

namespace
{

void AddUltimate(KrbetDrsnIntern& s, const Geometry& g, int slot, const Ultimate& u)
{
    AddPoint(s, g, slot, u.plane, u.condition, u.fibre);
    s.points[slot].back().xu =
        std::fmax(u.x, 0.0); // no compression zone when the whole section is in tension
}

// Appends the point of curvature k in equilibrium with NEd, when there is one.
void AddIntermediate(KrbetDrsnIntern& s, const Geometry& g, int slot, double k, double NEd)
{
    Plane p;
    p.k = k;
    if (k != 0.0 || NEd != 0.0)
    {
        if (!SolveAtCurvature(s, g, k, NEd, &p.e0))
        {
            return;
        }
    }
    int condition;
    double fibre;
    Classify(s, p, &condition, &fibre);
    AddPoint(s, g, slot, p, condition, fibre);
}

} // namespace

void Publish(BETONDRSN* drsn, int slot)
{
    KrbetDrsnIntern& s = *drsn->pIntern;
    std::vector<KRBET_MNK_PUNT>& points = s.points[slot];
    for (std::size_t i = 0; i < points.size(); ++i)
    {
        points[i].pNiveaus = points[i].nNiveaus > 0 ? s.levels[slot].data() + s.levelStart[i] : nullptr;
    }
    if (slot == kCrackSlot)
    {
        drsn->bScheurToestand = points.empty() ? 0 : 1;
        drsn->scheurToestand = points.empty() ? KRBET_MNK_PUNT{} : points.front();
        return;
    }
    drsn->diagrammen[slot].nPunten = static_cast<int>(points.size());
    drsn->diagrammen[slot].pPunten = points.empty() ? nullptr : points.data();
}

namespace
{

// True when every number of the points of a working slot is finite.
bool FinitePoints(const KrbetDrsnIntern& s, int slot)
{
    for (const KRBET_MNK_PUNT& p : s.points[slot])
    {
        if (!Finite(p.dVezel, p.xu, p.rekOnder, p.rekBoven, p.d, p.z, p.M, p.N, p.kappa))
        {
            return false;
        }
    }
    return true; // the levels follow from the plane of a finite point and from bars within their ranges
}

} // namespace

bool BuildDiagram(BETONDRSN* drsn, int slot, int kind, double NEd, int nTussen, Ultimate ult[2], bool ok[2],
                  double areaDivisor, int side)
{
    ok[0] = ok[1] = false;
    drsn->diagrammen[slot].nPunten = 0;
    drsn->diagrammen[slot].pPunten = nullptr;
    KrbetDrsnIntern& s = *drsn->pIntern;
    s.points[slot].clear();
    s.levels[slot].clear();
    s.levelStart.clear();
    const bool valid = !s.parts.empty() && UseLaws(drsn, kind, areaDivisor) && std::isfinite(NEd);
    const Geometry g = GeometryOf(drsn);
    if (!valid || !(g.h > 0.0))
    {
        AddPoint(s, Geometry{0.0, 0.0, 0.0, 0.0}, slot, Plane{}, KRBET_TOESTAND_ONBEKEND, 0.0);
        Publish(drsn, slot);
        return false;
    }
    nTussen = std::clamp(nTussen, 0, kMaxTussen);
    ok[0] = side != 1 && SolveUltimate(s, g, -1, NEd, &ult[0]);
    ok[1] = side != 0 && SolveUltimate(s, g, +1, NEd, &ult[1]);
    if (ok[0])
    {
        AddUltimate(s, g, slot, ult[0]);
        for (int i = nTussen; i >= 1; --i)
        {
            AddIntermediate(s, g, slot, ult[0].plane.k * i / (nTussen + 1), NEd);
        }
    }
    AddIntermediate(s, g, slot, 0.0, NEd);
    if (ok[1])
    {
        for (int i = 1; i <= nTussen; ++i)
        {
            AddIntermediate(s, g, slot, ult[1].plane.k * i / (nTussen + 1), NEd);
        }
        AddUltimate(s, g, slot, ult[1]);
    }
    if (s.points[slot].empty())
    {
        AddPoint(s, g, slot, Plane{}, KRBET_TOESTAND_ONBEKEND, 0.0); // no equilibrium at all: the origin
    }
    if (!FinitePoints(s, slot))
    {
        // a state beyond what a double holds: no diagram but its origin
        s.points[slot].clear();
        s.levels[slot].clear();
        s.levelStart.clear();
        AddPoint(s, g, slot, Plane{}, KRBET_TOESTAND_ONBEKEND, 0.0);
        Publish(drsn, slot);
        ok[0] = ok[1] = false;
        return false;
    }
    Publish(drsn, slot);
    return true;
}

namespace
{

const KRBET_MNK_PUNT& UltimatePoint(const KRBET_MNK_DIAGRAM& d, int side)
{
    return side == 1 ? d.pPunten[d.nPunten - 1] : d.pPunten[0];
}

void ClearMinimumDiagram(BETONDRSN* drsn)
{
    drsn->diagrammen[MNK_UGT_MINIMUMWAPENING] = KRBET_MNK_DIAGRAM{};
    drsn->pIntern->points[MNK_UGT_MINIMUMWAPENING].clear();
    drsn->pIntern->levels[MNK_UGT_MINIMUMWAPENING].clear();
}

// Area of the bars beyond the gravity line on the tension side of direction dir [mm2].
double TensionArea(const KrbetDrsnIntern& s, const Geometry& g, int dir)
{
    double area = 0.0;
    for (const SteelBar& bar : s.bars)
    {
        area += (dir > 0 ? bar.y > g.yg : bar.y < g.yg) ? bar.area : 0.0;
    }
    return area;
}

// 9.2.1.1(1) Note 2 (9.1N): the tension bars below 0.26 fctm/fyk bt d >= 0.0013 bt d, with bt the mean width
// of the tension zone just before cracking (a T-beam with its flange in compression: its web), fctm of the
// concrete at the tension face, fyk of the bars and d of the capacity point.
bool BelowFormula91N(const NormFnRecord* norm, BETONDRSN* drsn, int dir, double N, double d)
{
    KRBET_MINWAP_7_3_2 m;
    if (!MinimumReinforcementOf(norm, drsn, dir, N, &m) || !(m.hcr > 0.0))
    {
        return false;
    }
    const double asMin = EN2_P11_9_2_1_1_h1_frm_9_1N(m.fctEff, m.sigmaS, m.wapRes.dAct / m.hcr, d);
    return TensionArea(*drsn->pIntern, GeometryOf(drsn), dir) < asMin;
}

} // namespace
} // namespace krbet

using namespace krbet;

const char* KRBET_GetToestandTekst(int iToestand)
{
    if (iToestand < KRBET_TOESTAND_BETON_BREEKT_TREK || iToestand > KRBET_TOESTAND_ONBEKEND)
    {
        iToestand = KRBET_TOESTAND_ONBEKEND;
    }
    return kToestandTekst[iToestand - KRBET_TOESTAND_BETON_BREEKT_TREK];
}

int KRBET_Bepaal_Opneembaar_Moment(const NormFnRecord* norm, BETONDRSN* pDrsn, double dN, double dRichting,
                                   int, int, double, double, double, double, int, double* pMRd, double* pZ,
                                   int bMinimumWapening, int, int, double, int, int, int* pStatus)
{
    Store(pMRd, 0.0);
    Store(pZ, 0.0);
    Store(pStatus, KRBET_STATUS_ONGELDIGE_INVOER);
    if (pDrsn == nullptr || pDrsn->pIntern == nullptr)
    {
        return 0;
    }
    if (bMinimumWapening != 0)
    {
        ClearMinimumDiagram(pDrsn);
    }
    // diagram 0 holds the origin and the ultimate state of the direction asked (no direction: the origin)
    const bool direction = dRichting != 0.0 && std::isfinite(dRichting);
    const int side = !direction ? 2 : dRichting > 0.0 ? 1 : 0;
    Ultimate ult[2];
    bool ok[2];
    if (!BuildDiagram(pDrsn, MNK_UGT, MNK_UGT, dN, 0, ult, ok, 1.0, side) || !direction)
    {
        return 0;
    }
    if (!ok[side])
    {
        Store(pStatus, KRBET_STATUS_GEEN_EVENWICHT);
        return 0;
    }
    const KRBET_MNK_PUNT* pt = &UltimatePoint(pDrsn->diagrammen[MNK_UGT], side);
    int status = KRBET_STATUS_OK;
    if (bMinimumWapening != 0)
    {
        const int dir = side == 1 ? 1 : -1;
        const Annex& annex = AnnexOf(norm);
        if (std::isnan(annex.minReinforcementDivisor))
        {
            return 0; // a norm without the minimum-reinforcement rule
        }
        double Mcr = 0.0;
        KRBET_MINWAP_7_3_2 minimum;
        const bool belowMcr = CrackingMomentGross(pDrsn, dir, dN, &Mcr) && std::fabs(pt->M) < std::fabs(Mcr);
        if (belowMcr || (annex.minimumFormula91N && BelowFormula91N(norm, pDrsn, dir, dN, pt->d)))
        {
            // 9.2.1.1(1) Note 2: the area credited is As divided by the annex's factor, in diagram 5
            Ultimate ult5[2];
            bool ok5[2];
            BuildDiagram(pDrsn, MNK_UGT_MINIMUMWAPENING, MNK_UGT_MINIMUMWAPENING, dN, 0, ult5, ok5,
                         KRBET_GetMinimumWapeningFactor(norm), side);
            status = annex.statusBelowCrackingMoment;
            if (!ok5[side])
            {
                ClearMinimumDiagram(pDrsn);
                Store(pStatus, status);
                return 0;
            }
            pt = &UltimatePoint(pDrsn->diagrammen[MNK_UGT_MINIMUMWAPENING], side);
        }
        else if (MinimumReinforcementOf(norm, pDrsn, dir, dN, &minimum) &&
                 TensionArea(*pDrsn->pIntern, GeometryOf(pDrsn), dir) < minimum.wapRes.dAsMin)
        {
            status = annex.statusBelowAsMin;
        }
    }
    Store(pMRd, pt->M);
    Store(pZ, pt->z);
    Store(pStatus, status);
    return 1;
}

double KRBET_GetMinimumWapeningFactor(const NormFnRecord* norm)
{
    return AnnexOf(norm).minReinforcementDivisor;
}

int KRBET_Bepaal_MnkDiagram(const NormFnRecord* norm, BETONDRSN* pDrsn, double dN, int iDiagram, int,
                            int nTussen, int, int* pFlag, int)
{
    Store(pFlag, 0);
    if (pDrsn == nullptr || pDrsn->pIntern == nullptr || iDiagram < 0 || iDiagram >= MNK_AANTAL ||
        !IsDiagramKind(iDiagram))
    {
        return 0;
    }
    Ultimate ult[2];
    bool ok[2];
    const double divisor = iDiagram == MNK_UGT_MINIMUMWAPENING ? KRBET_GetMinimumWapeningFactor(norm) : 1.0;
    if (!BuildDiagram(pDrsn, iDiagram, iDiagram, dN, nTussen, ult, ok, divisor))
    {
        return 0;
    }
    Store(pFlag, ok[0] && ok[1] ? 1 : 0);
    return 1;
}

double EN2_P11_NA_6_1_h9_d(const NormFnRecord*, const BETONDRSN*, double, const Materiaal* pStaal, double,
                           double eps_cu)
{
    if (pStaal == nullptr || pStaal->eSoort != KRMAT_STAAL || !(pStaal->Es > 0.0) || !(eps_cu > 0.0))
    {
        return 0.0;
    }
    return eps_cu / (eps_cu + pStaal->fyd / pStaal->Es);
}

POS_or_NEG KRBET_BepBuigrichting(double Myd)
{
    return Myd > 0.0 ? MOMENT_POS : MOMENT_NEG;
}

double KRBET_Forceer_Momentrichting(double dMoment, WAP_ZIJDE eZijde)
{
    if (dMoment != 0.0)
    {
        return dMoment;
    }
    return eZijde == ZIJDE_BOVEN ? 1.0 : -1.0;
}
