// EN 1992-1-1 section 7 on the uncracked section: the cracking moment (bars transformed) and the minimum
// reinforcement of 7.3.2 (concrete alone, per web and flange); the crack checks read them (crackstate.cpp).
//
// Cracking moment: the uncracked section with the concrete gross and the bars added with (alpha_e - 1) As,
// alpha_e = Es/Ecm (parts of another concrete weighted by their Ecm, each part's stress n times that of the
// reference concrete, the one at the tension face); Mcr is the least moment at which a concrete part in
// tension reaches its own fctm at its fibre furthest in tension, (fctm / n - N/A) I / e: a thin stronger
// layer at the tension face cracks after the concrete under it.
//
// 7.3.2: on the concrete alone, for the uncracked gross section under N just before cracking. The tension
// zone is split by height: where the section is no wider than its least width bw it is web, elsewhere flange
// at its whole width (7.3.2(2): a T-beam's flange in tension counts over its full width). kc by (7.2) for
// the web and 0.9 Fcr/(Act fct,eff) >= 0.5 (7.3) for the flanges, Fcr from the stresses at the cracking
// moment (each concrete by its Ecm); kc = 1 when N alone puts the whole section in tension. k by h for the
// web and by the largest width in the tension zone for the flanges; fct,eff the fctm of the web's own
// concrete for the web, of the tension face for the flanges. sigma_s = fyk of the bars' steel, else of the
// stirrup steel.
#include <krbet/cracking.h>
#include <krbet/materials.h>

#include "engine.h"
#include "util.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace krbet
{
namespace
{
constexpr double kNoBound = std::numeric_limits<double>::infinity();

// The stress of the reference concrete at the tension fibre at the cracking moment Mcr [N/mm2]: fct where
// the tension face's concrete cracks first (or N alone cracks the section), less where another part does.
double CrackingStressAtFibre(const Uncracked& u, double Mcr, double N)
{
    return Mcr == 0.0 ? u.fct : N / u.A + std::fabs(Mcr) * std::fabs(u.zt - u.zc) / u.I;
}
} // namespace

const ConcretePart* TensionPart(const KrbetDrsnIntern& s, int dir)
{
    const ConcretePart* best = nullptr;
    for (const ConcretePart& part : s.parts)
    {
        if (best == nullptr || (dir > 0 ? part.yMax > best->yMax : part.yMin < best->yMin))
        {
            best = &part;
        }
    }
    return best;
}

bool UncrackedOf(BETONDRSN* drsn, int dir, bool withBars, Uncracked* u)
{
    KrbetDrsnIntern& s = *drsn->pIntern;
    const ConcretePart* tp = TensionPart(s, dir);
    if (tp == nullptr || (withBars && !PrepareBars(drsn)) || !(tp->material->Ecm > 0.0))
    {
        return false;
    }
    const double eRef = tp->material->Ecm;
    double A = 0.0, S = 0.0, I0 = 0.0;
    for (const ConcretePart& part : s.parts)
    {
        const double n = part.material->Ecm / eRef;
        const ZoneMoments m = PartZone(part, s.edges.data(), -kNoBound, true);
        A += n * m.A;
        S += n * m.S;
        I0 += n * m.I;
    }
    if (withBars)
    {
        for (const SteelBar& bar : s.bars)
        {
            const double w = (bar.law.Es / eRef - 1.0) * bar.area;
            A += w;
            S += w * bar.y;
            I0 += w * bar.y * bar.y;
        }
    }
    if (!(A > 0.0))
    {
        return false;
    }
    u->A = A;
    u->zc = S / A;
    u->I = I0 - A * u->zc * u->zc;
    u->fct = tp->material->fctm;
    u->Ecm = eRef;
    u->zt = dir > 0 ? drsn->zBoven : drsn->zOnder;
    return u->I > 0.0 && std::isfinite(u->I);
}

double CrackingMoment(const KrbetDrsnIntern& s, const Uncracked& u, int dir, double N)
{
    double Mcr = kNoBound;
    for (const ConcretePart& part : s.parts)
    {
        const double n = part.material->Ecm / u.Ecm;
        // the stress of the reference concrete at which the part cracks, less that of N
        const double reserve = part.material->fctm / n - N / u.A;
        if (!(reserve > 0.0))
        {
            return 0.0;
        }
        const double e = dir * ((dir > 0 ? part.yMax : part.yMin) - u.zc);
        if (e > 0.0)
        {
            Mcr = std::fmin(Mcr, reserve * u.I / e);
        }
    }
    return std::isfinite(Mcr) ? dir * Mcr : 0.0;
}

double TensionHeight(const KrbetDrsnIntern& s, const Uncracked& u, const Geometry& g, int dir, double N,
                     double* z0)
{
    const double Mcr = CrackingMoment(s, u, dir, N);
    if (Mcr == 0.0)
    {
        *z0 = dir > 0 ? g.yBot : g.yTop;
        return g.h;
    }
    *z0 = std::clamp(u.zc - N / u.A * u.I / Mcr, g.yBot, g.yTop);
    return dir > 0 ? g.yTop - *z0 : *z0 - g.yBot;
}

namespace
{

// Least and largest width of the concrete between two heights (the width is linear between vertex heights).
void WidthExtremes(const BETONDRSN* drsn, double zLo, double zHi, double* bMin, double* bMax)
{
    const double delta = 1e-7 * std::fmax(drsn->zBoven - drsn->zOnder, 1.0);
    *bMin = kNoBound;
    *bMax = 0.0;
    auto probe = [&](double z)
    {
        if (z > zLo - delta * 0.5 && z < zHi + delta * 0.5)
        {
            const double b = KRBET_Bepaal_Breedte(drsn, std::clamp(z, zLo + delta, zHi - delta), 0);
            *bMin = std::fmin(*bMin, b);
            *bMax = std::fmax(*bMax, b);
        }
    };
    probe(zLo);
    probe(zHi);
    for (int i = 0; i < drsn->nOppervlakken; ++i)
    {
        const BETON_OPPERVLAK& surf = drsn->pOppervlakken[i];
        for (int j = 0; j < surf.nPunten; ++j)
        {
            const double z = surf.pPunten[j].y;
            probe(z - delta);
            probe(z + delta);
        }
    }
    if (!std::isfinite(*bMin))
    {
        *bMin = 0.0;
    }
}

const Materiaal* SteelForFyk(const BETONDRSN* drsn)
{
    for (int i = 0; i < drsn->nLangsWap; ++i)
    {
        const Materiaal* m = drsn->pLangsWap[i].pStaal;
        if (m != nullptr && m->eSoort == KRMAT_STAAL && m->fyk > 0.0)
        {
            return m;
        }
    }
    const Materiaal* m = drsn->pDwarskrachtStaal;
    return m != nullptr && m->eSoort == KRMAT_STAAL && m->fyk > 0.0 ? m : nullptr;
}

// The tension zone of 7.3.2(2) split into the web and the flanges: the heights at which the section is no
// wider than its least width bw are web, the others flange at their whole width (a T-beam's flange in
// tension is the flange over its full width, its web the rest of the tension zone).
struct TensionZone
{
    double ActWeb = 0.0, ActFlange = 0.0; // [mm2]
    double fctActWeb = 0.0;               // sum of fctm Act over the concretes of the web [N]
    double Fcr = 0.0; // tensile force in the flanges just before cracking, stresses by Ecm [N]
};

TensionZone SplitTensionZone(const BETONDRSN* drsn, const Uncracked& u, double zLo, double zHi, double z0,
                             double bw, double sigmaT)
{
    const KrbetDrsnIntern& s = *drsn->pIntern;
    std::vector<double>& heights = drsn->pIntern->heights;
    heights.assign({zLo, zHi});
    for (int i = 0; i < drsn->nOppervlakken; ++i)
    {
        const BETON_OPPERVLAK& surf = drsn->pOppervlakken[i];
        for (int j = 0; j < surf.nPunten; ++j)
        {
            const double y = surf.pPunten[j].y; // a copy: the packed point's double is not aligned
            if (y > zLo && y < zHi)
            {
                heights.push_back(y);
            }
        }
    }
    std::sort(heights.begin(), heights.end());
    const double dist = std::fabs(u.zt - z0);
    const double tol = 1e-9 * std::fmax(bw, 1.0);
    TensionZone t;
    for (std::size_t i = 0; i + 1 < heights.size(); ++i)
    {
        const double a = heights[i], b = heights[i + 1];
        if (!(b > a))
        {
            continue;
        }
        const bool web = KRBET_Bepaal_Breedte(drsn, 0.5 * (a + b), 0) <= bw + tol;
        for (const ConcretePart& part : s.parts)
        {
            const ZoneMoments above = PartZone(part, s.edges.data(), a, true);
            const ZoneMoments beyond = PartZone(part, s.edges.data(), b, true);
            const double A = above.A - beyond.A, S = above.S - beyond.S;
            if (web)
            {
                t.ActWeb += A;
                t.fctActWeb += part.material->fctm * A;
            }
            else
            {
                t.ActFlange += A;
                // sigma linear from 0 at z0 to sigmaT at the tension fibre, in each concrete by its Ecm
                const double n = part.material->Ecm / u.Ecm;
                t.Fcr += dist > 0.0 ? n * sigmaT / dist * std::fabs(S - z0 * A) : 0.0;
            }
        }
    }
    if (t.ActFlange < 1e-9 * (t.ActWeb + t.ActFlange))
    {
        t.ActFlange = 0.0;
        t.Fcr = 0.0;
    }
    return t;
}

} // namespace

bool CrackingMomentGross(BETONDRSN* drsn, int dir, double N, double* Mcr)
{
    Uncracked u;
    if (!UncrackedOf(drsn, dir, false, &u))
    {
        return false;
    }
    *Mcr = CrackingMoment(*drsn->pIntern, u, dir, N);
    return true;
}

bool MinimumReinforcementOf(const NormFnRecord*, BETONDRSN* drsn, int dir, double N, KRBET_MINWAP_7_3_2* r)
{
    *r = KRBET_MINWAP_7_3_2{};
    KRBET_InitWapRes(&r->wapRes, 0.0, KRBET_STATUS_ONGELDIGE_INVOER, dir);
    Uncracked u;
    const Materiaal* steel = SteelForFyk(drsn);
    if (steel == nullptr || !std::isfinite(N) || !UncrackedOf(drsn, dir, false, &u))
    {
        return false;
    }
    const Geometry g = GeometryOf(drsn);
    r->h = g.h;
    r->fctEff = u.fct;
    r->sigmaS = steel->fyk;
    r->sigmaC = -N / u.A;
    double z0 = 0.0;
    r->hcr = TensionHeight(*drsn->pIntern, u, g, dir, N, &z0);
    r->zNul = z0;
    const bool tension = r->hcr >= g.h;
    const double zLo = dir > 0 ? z0 : g.yBot, zHi = dir > 0 ? g.yTop : z0;
    double bMinAll = 0.0, bMaxAll = 0.0, bMinZone = 0.0;
    WidthExtremes(drsn, g.yBot, g.yTop, &bMinAll, &bMaxAll);
    WidthExtremes(drsn, zLo, zHi, &bMinZone, &r->bFlens);
    r->bw = bMinAll;
    const double sigmaT = CrackingStressAtFibre(u, CrackingMoment(*drsn->pIntern, u, dir, N), N);
    const TensionZone zone = SplitTensionZone(drsn, u, zLo, zHi, z0, r->bw, sigmaT);
    const double Act = zone.ActWeb + zone.ActFlange;
    r->ActLijf = zone.ActWeb;
    r->ActFlens = zone.ActFlange;
    r->Fcr = zone.Fcr;
    const double hStar = std::fmin(g.h, 1000.0);
    const double k1 = EN2_P11_7_3_2_Bepaal_k1(N, g.h, hStar);
    r->kcLijf = tension ? 1.0 : std::clamp(0.4 * (1.0 - r->sigmaC / (k1 * (g.h / hStar) * u.fct)), 0.0, 1.0);
    r->kcFlens = r->ActFlens > 0.0
                     ? (tension ? 1.0 : std::clamp(0.9 * r->Fcr / (r->ActFlens * u.fct), 0.5, 1.0))
                     : 0.0;
    r->kLijf = EN2_P11_7_3_2_Bepaal_k(g.h, NEE, 0.0);
    r->kFlens = r->bFlens > 0.0 ? EN2_P11_7_3_2_Bepaal_k(g.h, JA, r->bFlens) : 0.0;
    // (7.1) per part: the web with the fct,eff of its own concrete, the flanges with that of the tension face
    const double As =
        (r->kcLijf * r->kLijf * zone.fctActWeb + r->kcFlens * r->kFlens * u.fct * r->ActFlens) / r->sigmaS;
    KRBET_InitWapRes(&r->wapRes, As, 0, dir);
    r->wapRes.dAct = Act;
    if (!Finite(As, Act, r->h, r->fctEff, r->sigmaS, r->zNul, r->hcr, r->bw, r->bFlens, r->ActLijf,
                r->ActFlens, r->Fcr, r->kLijf, r->kFlens, r->kcLijf, r->kcFlens, r->sigmaC))
    {
        *r = KRBET_MINWAP_7_3_2{};
        KRBET_InitWapRes(&r->wapRes, 0.0, KRBET_STATUS_ONGELDIGE_INVOER, dir);
        return false; // beyond what a double holds
    }
    return true;
}

} // namespace krbet

using namespace krbet;

int EN2_P11_7_3_2(const NormFnRecord* norm, BETONDRSN* pDrsn, double dN, double dRichting, double, int,
                  KRBET_MINWAP_7_3_2* pRecord, int* pStatus)
{
    Store(pStatus, KRBET_STATUS_ONGELDIGE_INVOER);
    KRBET_MINWAP_7_3_2 r{};
    KRBET_InitWapRes(&r.wapRes, 0.0, KRBET_STATUS_ONGELDIGE_INVOER, 0);
    const int dir = dRichting > 0.0 ? 1 : dRichting < 0.0 ? -1 : 0;
    const bool ok = pDrsn != nullptr && pDrsn->pIntern != nullptr && !pDrsn->pIntern->parts.empty() &&
                    dir != 0 && MinimumReinforcementOf(norm, pDrsn, dir, dN, &r);
    if (pRecord != nullptr)
    {
        *pRecord = r;
    }
    if (!ok)
    {
        return 0;
    }
    Store(pStatus, 0);
    return 1;
}

int KRBET_BepaalOngescheurdeOppervlakEnWeerstandsmoment(const NormFnRecord*, BETONDRSN* pDrsn,
                                                        double dRichting, double* pA, double* pW)
{
    Store(pA, 0.0);
    Store(pW, 0.0);
    const int dir = dRichting > 0.0 ? 1 : dRichting < 0.0 ? -1 : 0;
    Uncracked u;
    if (pDrsn == nullptr || pDrsn->pIntern == nullptr || dir == 0 || !UncrackedOf(pDrsn, dir, true, &u))
    {
        return 0;
    }
    const double W = u.I / std::fabs(u.zt - u.zc);
    if (!Finite(u.A, W))
    {
        return 0;
    }
    Store(pA, u.A);
    Store(pW, W);
    return 1;
}

int KRBET_BepaalScheurMoment(const NormFnRecord*, BETONDRSN* pDrsn, double dRichting, double dN, double* pMcr)
{
    Store(pMcr, 0.0);
    const int dir = dRichting > 0.0 ? 1 : dRichting < 0.0 ? -1 : 0;
    Uncracked u;
    if (pDrsn == nullptr || pDrsn->pIntern == nullptr || dir == 0 || !std::isfinite(dN) ||
        !UncrackedOf(pDrsn, dir, true, &u))
    {
        return 0;
    }
    const double Mcr = CrackingMoment(*pDrsn->pIntern, u, dir, dN);
    if (!Finite(Mcr))
    {
        return 0;
    }
    Store(pMcr, Mcr);
    return 1;
}

int KRBET_BepaalBetonGegevensVanOppervlak(const BETONDRSN* pDrsn, int iOppervlak, int, double* pFck,
                                          double* pFcd, double* pEcm, double* pFctm)
{
    Store(pFck, 0.0);
    Store(pFcd, 0.0);
    Store(pEcm, 0.0);
    Store(pFctm, 0.0);
    if (pDrsn == nullptr || pDrsn->pOppervlakken == nullptr || iOppervlak < 0 ||
        iOppervlak >= pDrsn->nOppervlakken)
    {
        return 0;
    }
    const Materiaal* m = pDrsn->pOppervlakken[iOppervlak].pMateriaal;
    if (m == nullptr || m->eSoort != KRMAT_BETON)
    {
        return 0;
    }
    Store(pFck, m->fck);
    Store(pFcd, m->fcd);
    Store(pEcm, m->Ecm);
    Store(pFctm, m->fctm);
    return 1;
}

int KRBET_BepaalScheurBelasting(const NormFnRecord*, double dRichting, double dN, double dA, double dW,
                                double dFct, double* pSigmaN, double* pMcr, double* pNcr)
{
    Store(pSigmaN, 0.0);
    Store(pMcr, 0.0);
    Store(pNcr, 0.0);
    if (!(dA > 0.0) || !(dW > 0.0) || !std::isfinite(dN) || !std::isfinite(dFct) || !std::isfinite(dRichting))
    {
        return 0;
    }
    const double sigmaN = dN / dA;
    const double sign = dRichting < 0.0 ? -1.0 : 1.0;
    Store(pSigmaN, sigmaN);
    Store(pMcr, sign * std::fmax(dFct - sigmaN, 0.0) * dW);
    Store(pNcr, dFct * dA);
    return 1;
}
