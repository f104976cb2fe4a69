// EN 1992-1-1 section 7 on a section: the cracking moment (uncracked section, bars transformed), the
// minimum reinforcement of 7.3.2 (concrete alone, per web and flange), the cracked state under the
// quasi-permanent laws, crack widths (7.3.4), control of cracking without calculation (7.3.3), and MR, the
// moment the crack criterion allows, found with a bracketed root finder on the curvature.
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
//
// Crack width (7.3.4): sigma_s of the most strained tension bar of the cracked section; x and d (centroid of
// the tension bars, or of the outer layer when the whole section is in tension, Fig. 7.1 d) from the same
// state; hc,ef of Fig. 7.1 raised to c + diameter of the outer bar when smaller, and at least to the far side
// of the outer bar when the cover given is less than its own; As and the equivalent diameter (7.12) of the
// tension bars within Ac,eff; kt of the long term; k1 by the bond of the outer bar's steel (0.8 ribbed, 1.6
// plain, fyk up to 220); k2 by (7.13) from the strains at the two faces; c the cover given (else measured);
// the bar spacing is the largest gap between bar centres of the outer layer (beams) or the width per bar
// (slabs); (7.14) above 5 (c + diameter/2).
//
// Control without calculation (7.3.3): the stress Table 7.2N allows for the modified diameter of (7.6N), or
// (7.7N) when the section is in tension before cracking, and the stress Table 7.3N allows for the spacing;
// the larger holds, since either table suffices (7.3.3(2)). Outside the tables the allowed stress is 0; below
// the least diameter or spacing it is the table's last stress. Økm is Ø*s of Table 7.2N at sigma_s turned
// into a bar diameter by (7.6N) or (7.7N).
//
// wmax: Table 7.1N (X0, XC1 0.4 mm, else 0.3 mm) under codes 3 and 4; under the Dutch annex X0, XC1 0.4, XC2
// to XC4 0.3 kx, XD and XS 0.2 kx with kx = cnom/cmin,dur within 1..2, cmin,dur that of the cover the caller
// set on the section (its structural class after Table 4.3N), else of Table 4.4N at class S4; freeze and
// chemical classes as the comparable classes of the cover tables.
//
// MR: Brent's method on the curvature between 0 and the serviceability ultimate state for wk = wmax or
// sigma_s = the allowed stress, or for sigma_s = k3 fyk of 7.2(5) when the steel reaches that first (a
// service moment beyond it is no admissible one); when neither is reached there, MR is the moment of that
// state.
#include <krbet/bars.h>
#include <krbet/cracking.h>
#include <krbet/materials.h>

#include "annex.h"
#include "engine.h"
#include "util.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <new>
#include <vector>

namespace krbet
{
namespace
{

constexpr double kInf = std::numeric_limits<double>::infinity();

// The concrete part at the tension face of direction dir (+1: top face).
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

// Uncracked section: the concrete gross, parts weighted by Ecm / Eref, the bars (when asked) by
// alpha_e - 1 = Es / Eref - 1 since the gross concrete already fills their place.
struct Uncracked
{
    double A = 0.0, zc = 0.0, I = 0.0; // transformed area, centroid and second moment [mm2, mm, mm4]
    double fct = 0.0;                  // fctm of the concrete at the tension face
    double Ecm = 0.0;
    double zt = 0.0; // tension fibre
};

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
        const ZoneMoments m = PartZone(part, s.edges.data(), -kInf, true);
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

// Cracking moment of an uncracked section [Nmm, signed with dir]: the least moment under N at which a
// concrete part reaches its own fctm at its fibre furthest in tension; 0 when N alone cracks a part.
double CrackingMoment(const KrbetDrsnIntern& s, const Uncracked& u, int dir, double N)
{
    double Mcr = kInf;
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

// The stress of the reference concrete at the tension fibre at the cracking moment Mcr [N/mm2]: fct where
// the tension face's concrete cracks first (or N alone cracks the section), less where another part does.
double CrackingStressAtFibre(const Uncracked& u, double Mcr, double N)
{
    return Mcr == 0.0 ? u.fct : N / u.A + std::fabs(Mcr) * std::fabs(u.zt - u.zc) / u.I;
}

// Height of the tension zone just before cracking and the neutral axis [mm]; the whole height when N alone
// cracks the section.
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

// Least and largest width of the concrete between two heights (the width is linear between vertex heights).
void WidthExtremes(const BETONDRSN* drsn, double zLo, double zHi, double* bMin, double* bMax)
{
    const double delta = 1e-7 * std::fmax(drsn->zBoven - drsn->zOnder, 1.0);
    *bMin = kInf;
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

namespace
{

// One crack check of a section: its settings and the evaluation of a cracked state.
class CrackCheck
{
public:
    CrackCheck(const NormFnRecord* norm, BETONDRSN* drsn, int type) : norm_(norm), drsn_(drsn), type_(type) {}

    // Laws, wmax and the uncracked data; false (with the status) when the check cannot be made.
    bool Prepare(int klasse, const double* afstand, const double* nominaal, double N, int dir, int* status)
    {
        N_ = N;
        dir_ = dir;
        cover_ = afstand != nullptr ? afstand[0] : 0.0;
        const double cnom = nominaal != nullptr ? nominaal[0] : 0.0;
        *status = KRBET_SCHEUR_ONGELDIGE_INVOER;
        // a cover no section has is refused with the rest
        if (drsn_ == nullptr || drsn_->pIntern == nullptr || drsn_->pIntern->parts.empty() || dir == 0 ||
            !std::isfinite(N) || !NonNegative(cover_, cnom) || cover_ > drsn_->zBoven - drsn_->zOnder ||
            cnom > drsn_->zBoven - drsn_->zOnder)
        {
            return false;
        }
        wmax_ = KRBET_Bepaal_Wmax_CminDur(norm_, klasse, cnom, drsn_->dCminDur, &kx_, &wmax71N_);
        if (!(wmax_ > 0.0))
        {
            return false;
        }
        g_ = GeometryOf(drsn_);
        Uncracked u;
        if (!(g_.h > 0.0) || !UncrackedOf(drsn_, dir, true, &u))
        {
            return false;
        }
        double z0 = 0.0;
        hcr_ = TensionHeight(*drsn_->pIntern, u, g_, dir, N, &z0);
        const double sigmaC = -N / u.A;
        const double hStar = std::fmin(g_.h, 1000.0);
        kc_ = hcr_ >= g_.h ? 1.0
                           : std::clamp(0.4 * (1.0 - sigmaC / (EN2_P11_7_3_2_Bepaal_k1(N, g_.h, hStar) *
                                                               (g_.h / hStar) * u.fct)),
                                        0.0, 1.0);
        if (!UseLaws(drsn_, MNK_BGT_QUASI_BLIJVEND))
        {
            return false;
        }
        *status = KRBET_SCHEUR_OK;
        return true;
    }

    const KrbetDrsnIntern& S() const { return *drsn_->pIntern; }
    const Geometry& G() const { return g_; }

    // Moment of a plane about the gravity line [Nmm].
    double Moment(const Plane& p) const
    {
        const Resultant r = IntegrateSection(S(), p.e0, p.k);
        return r.M0 - r.N * g_.yg;
    }

    // The plane at curvature k; false without equilibrium.
    bool PlaneAt(double k, Plane* p) const
    {
        p->k = k;
        p->e0 = 0.0;
        return (k == 0.0 && N_ == 0.0) || SolveAtCurvature(S(), g_, k, N_, &p->e0);
    }

    // The crack check of a cracked state, step by step; without `full` only what the criterion of MR reads.
    void Evaluate(const Plane& p, KRBET_SCHEUR_TUSSEN* r, bool full = true) const
    {
        StartState(p, r);
        const SteelBar* outer = TensionBars(p, r);
        if (outer == nullptr)
        {
            r->bGeenTrek = 1; // no reinforcement in tension: no crack
            r->d = g_.h;
            r->Es = EN2_P11_3_2_7_Es(norm_);
            r->alphaE = EN2_P11_7_3_4_alpha_e(norm_, r->Es, r->Ecm);
            return;
        }
        const double k3 = EN2_P11_7_2_h5_k3(norm_);
        r->sigmaK3 = std::isfinite(k3) && outer->material != nullptr ? k3 * outer->material->fyk : 0.0;
        EffectiveHeight(*outer, r);
        EffectiveArea(p, *outer, r);
        Spacing(p, *outer, r);
        if (full || type_ == 2)
        {
            StrainDistribution(p, *outer, r);
            CrackWidth(r);
        }
        if (full || type_ == 1)
        {
            ControlWithoutCalculation(r);
        }
    }

private:
    // Depth below the compressed face of direction dir_ [mm].
    double Depth(double z) const { return dir_ > 0 ? z - g_.yBot : g_.yTop - z; }
    // The tension face.
    double TensionFace() const { return dir_ > 0 ? g_.yTop : g_.yBot; }

    // The values of the check that do not depend on the bars: the factors, wmax, x.
    void StartState(const Plane& p, KRBET_SCHEUR_TUSSEN* r) const
    {
        *r = KRBET_SCHEUR_TUSSEN{};
        r->iType = type_;
        r->h = g_.h;
        r->k3 = EN2_P11_7_3_4_k3(norm_);
        r->k4 = EN2_P11_7_3_4_k4(norm_);
        r->kt = AnnexOf(norm_).ktLongTerm;
        r->kx = kx_;
        r->wmax71N = wmax71N_;
        r->wmax = wmax_;
        r->kc = kc_;
        r->hcr = hcr_;
        const ConcretePart* tp = TensionPart(S(), dir_);
        r->Ecm = tp->material->Ecm;
        r->fctEff = tp->material->fctm;
        if (p.k != 0.0)
        {
            r->x = std::clamp(Depth(-p.e0 / p.k), 0.0, g_.h);
        }
    }

    // The bars in tension: sigma_s of the most strained one, d of their centroid (of the outer layer when
    // the whole section is in tension, Fig. 7.1 d); the most strained bar, or null when none is in tension.
    const SteelBar* TensionBars(const Plane& p, KRBET_SCHEUR_TUSSEN* r) const
    {
        const SteelBar* outer = nullptr;
        double sumA = 0.0, sumAd = 0.0, epsMax = 0.0;
        for (const SteelBar& bar : S().bars)
        {
            const double eps = p.e0 + p.k * bar.y;
            if (eps > 0.0)
            {
                sumA += bar.area;
                sumAd += bar.area * Depth(bar.y);
                if (eps > epsMax)
                {
                    epsMax = eps;
                    outer = &bar;
                }
            }
        }
        if (outer == nullptr)
        {
            return nullptr;
        }
        if (r->x <= 0.0)
        {
            sumA = sumAd = 0.0;
            for (const SteelBar& bar : S().bars)
            {
                if (InOuterLayer(bar, *outer))
                {
                    sumA += bar.area;
                    sumAd += bar.area * Depth(bar.y);
                }
            }
        }
        r->sigmaS = outer->law.Stress(epsMax);
        r->Es = outer->law.Es;
        r->alphaE = EN2_P11_7_3_4_alpha_e(norm_, r->Es, r->Ecm);
        r->d = sumAd / sumA;
        return outer;
    }

    // Bars at the height of the outer bar, within half its diameter.
    static bool InOuterLayer(const SteelBar& bar, const SteelBar& outer)
    {
        return std::fabs(bar.y - outer.y) <= 0.5 * outer.diameter;
    }

    // 7.3.2(3) Fig. 7.1: hc,ef, raised to c + Ø (message 101) and at least to the far side of the outer bar
    // when the cover given is less than its own, so that the tension bars lie within Ac,eff.
    void EffectiveHeight(const SteelBar& outer, KRBET_SCHEUR_TUSSEN* r) const
    {
        const double zt = TensionFace();
        r->c = cover_ > 0.0 ? cover_ : std::fmax(std::fabs(zt - outer.y) - 0.5 * outer.diameter, 0.0);
        r->cPlusPhi = std::fmax(r->c + outer.diameter, std::fabs(zt - outer.y) + 0.5 * outer.diameter);
        r->hcEfFormule = EN2_P11_7_3_2_h_cef(g_.h, r->d, r->x, FALSE, 0);
        r->hcEf = r->hcEfFormule;
        if (r->hcEf < r->cPlusPhi)
        {
            r->hcEf = std::fmin(r->cPlusPhi, g_.h);
            r->bHcEfVerhoogd = 1;
        }
    }

    // The tension bars within hc,ef of the tension face: As and Øeq (7.12); Ac,eff, its mean width and
    // rho_p,eff (7.10).
    void EffectiveArea(const Plane& p, const SteelBar& outer, KRBET_SCHEUR_TUSSEN* r) const
    {
        const double zt = TensionFace();
        double nPhi2 = 0.0, nPhi = 0.0;
        for (const SteelBar& bar : S().bars)
        {
            if (p.e0 + p.k * bar.y > 0.0 && std::fabs(zt - bar.y) <= r->hcEf + 1e-9)
            {
                r->As += bar.area;
                nPhi2 += bar.count * bar.diameter * bar.diameter;
                nPhi += bar.count * bar.diameter;
            }
        }
        r->phi = nPhi > 0.0 ? EN2_P11_7_3_4_h3_frm_7_12(nPhi2, nPhi) : outer.diameter;
        const ZoneMoments zone = SectionZone(S(), dir_ > 0 ? zt - r->hcEf : zt + r->hcEf, dir_ > 0);
        r->AcEff = zone.A;
        r->b = r->hcEf > 1e-15 ? r->AcEff / r->hcEf : KRBET_Bepaal_Breedte(drsn_, zt, 0);
        r->rhoPEff = r->AcEff > 0.0 ? EN2_P11_7_3_4_h2_frm_7_10(r->As, 0.0, 0.0, r->AcEff) : 0.0;
    }

    // The spacing of the bars of the outer layer: the largest gap between bar centres (beams) or the width
    // per bar (slabs) [mm].
    void Spacing(const Plane& p, const SteelBar& outer, KRBET_SCHEUR_TUSSEN* r) const
    {
        std::vector<double>& xs = drsn_->pIntern->spacing;
        xs.clear();
        double count = 0.0;
        for (const SteelBar& bar : S().bars)
        {
            if (InOuterLayer(bar, outer) && p.e0 + p.k * bar.y > 0.0)
            {
                count += bar.count;
                xs.push_back(bar.x);
            }
        }
        if (drsn_->iElementType == 0 && xs.size() >= 2)
        {
            std::sort(xs.begin(), xs.end());
            for (std::size_t i = 1; i < xs.size(); ++i)
            {
                r->s = std::fmax(r->s, xs[i] - xs[i - 1]);
            }
            return;
        }
        const double width = KRBET_Bepaal_Breedte(drsn_, outer.y, 0);
        r->s = count > 0.0 ? width / std::fmax(count, 1.0) : width;
    }

    // 7.3.4(3): k1 of the bond of the outer bar, k2 of the strain distribution (7.13).
    void StrainDistribution(const Plane& p, const SteelBar& outer, KRBET_SCHEUR_TUSSEN* r) const
    {
        r->k1 = EN2_P11_7_3_4_h3_k1(KRBET_BepWapStaafTypeUitKwaliteit(outer.material->fyk));
        const double epsTension = p.e0 + p.k * TensionFace();
        const double epsOther = p.e0 + p.k * (dir_ > 0 ? g_.yBot : g_.yTop);
        r->k2 = EN2_P11_7_3_4_h3_frm_7_13(epsTension, epsOther);
    }

    // 7.3.4: (7.9), sr,max by (7.11) or (7.14) beyond the spacing 5 (c + Ø/2), wk (7.8).
    void CrackWidth(KRBET_SCHEUR_TUSSEN* r) const
    {
        r->sMax714 = EN2_P11_7_3_4_h3_frm_7_14_grens(r->c, r->phi);
        r->epsSmCm = EN2_P11_7_3_4_eps_sm_Min_eps_cm(r->sigmaS, r->kt, r->fctEff, r->rhoPEff, r->alphaE,
                                                     r->Es, &r->epsA, &r->epsB);
        if (r->s > r->sMax714)
        {
            r->bFormule714 = 1;
            r->srMax = EN2_P11_7_3_4_h3_frm_7_14(g_.h, r->x);
        }
        else
        {
            r->srMax = EN2_P11_7_3_4_h3_srmax(r->c, r->phi, r->rhoPEff, r->k1, r->k2, r->k3, r->k4);
        }
        r->wk = EN2_P11_7_3_4_h1(r->srMax, r->epsSmCm);
        r->verhouding = r->wk / r->wmax;
    }

    // 7.3.3: Table 7.2N with Ø*s of (7.6N), or (7.7N) for a section in tension before cracking, and
    // Table 7.3N; either table suffices.
    void ControlWithoutCalculation(KRBET_SCHEUR_TUSSEN* r) const
    {
        const bool inTension = hcr_ >= g_.h;
        // Øs = Ø*s times this factor
        const double factor = inTension ? EN2_P11_7_3_3_h2_frm_7_7N(1.0, r->fctEff, hcr_, g_.h, r->d)
                                        : EN2_P11_7_3_3_h2_frm_7_6N(1.0, r->fctEff, kc_, hcr_, g_.h, r->d);
        const bool table72 = factor > 0.0;
        r->phiStar = table72 ? r->phi / factor : 0.0;
        r->sigmaLim72N = table72 ? EN2_P11_7_3_3b_table_7_2_N(norm_, r->phiStar, wmax_) : 0.0;
        r->sigmaLim73N =
            r->s > 0.0 ? EN2_P11_7_3_3b_table_7_3_N(norm_, r->s, wmax_) : 0.0; // bars at one place
        r->sigmaLim = std::fmax(r->sigmaLim72N, r->sigmaLim73N);
        r->phiStarSigma = table72 ? EN2_P11_7_3_3_table_7_2_N(norm_, r->sigmaS, wmax_, nullptr) : 0.0;
        r->phiKm = r->phiStarSigma * factor;
        r->sMax73N = EN2_P11_7_3_3_table_7_3_N(norm_, r->sigmaS, wmax_);
    }

public:
    // The crack criterion's share of its limit, less 1: wk / wmax, or sigma_s / sigma_lim.
    double CrackExcess(const KRBET_SCHEUR_TUSSEN& r) const
    {
        if (r.bGeenTrek)
        {
            return -1.0;
        }
        return type_ == 2 ? (r.wk - r.wmax) / r.wmax : (r.sigmaS - r.sigmaLim) / std::fmax(r.sigmaLim, 1.0);
    }
    // The stress limit of 7.2(5) the same way: sigma_s / (k3 fyk), less 1.
    static double StressExcess(const KRBET_SCHEUR_TUSSEN& r)
    {
        return r.bGeenTrek || !(r.sigmaK3 > 0.0) ? -kInf : (r.sigmaS - r.sigmaK3) / r.sigmaK3;
    }
    // What reaches its limit at MR: the crack criterion, or sigma_s = k3 fyk when that comes first.
    double Excess(const KRBET_SCHEUR_TUSSEN& r) const { return std::fmax(CrackExcess(r), StressExcess(r)); }

    int Dir() const { return dir_; }

    // The cracked state at MR (findMR) or at the moment M: its plane, check and moment; returns the status.
    int Solve(bool findMR, double M, Plane* plane, KRBET_SCHEUR_TUSSEN* r, double* moment) const
    {
        *plane = Plane{};
        if (!findMR && M == 0.0)
        {
            PlaneAt(0.0, plane);
            Evaluate(*plane, r);
            *moment = Moment(*plane);
            return KRBET_SCHEUR_GEEN_TREK;
        }
        Ultimate ult;
        if (!SolveUltimate(S(), g_, dir_, N_, &ult))
        {
            PlaneAt(0.0, plane);
            Evaluate(*plane, r);
            *moment = 0.0;
            return TensionSteel() ? static_cast<int>(KRBET_STATUS_GEEN_EVENWICHT)
                                  : static_cast<int>(KRBET_SCHEUR_GEEN_TREK);
        }
        const double kHi = ult.plane.k;
        double k = kHi;
        if (findMR)
        {
            Evaluate(ult.plane, r, false);
            const double fHi = Excess(*r);
            if (fHi > 0.0)
            {
                // the criterion is reached before the serviceability ultimate state: bracket (0, kHi]
                const double kLo = 1e-9 * kHi;
                KRBET_SCHEUR_TUSSEN t;
                Plane q;
                const double fLo = PlaneAt(kLo, &q) ? (Evaluate(q, &t, false), Excess(t)) : 1.0;
                auto f = [&](double kk)
                {
                    Plane pp;
                    if (!PlaneAt(kk, &pp))
                    {
                        return 1.0;
                    }
                    KRBET_SCHEUR_TUSSEN tt;
                    Evaluate(pp, &tt, false);
                    return Excess(tt);
                };
                k = fLo >= 0.0 ? kLo : FindRoot(f, kLo, fLo, kHi, fHi, 1e-13 * std::fabs(kHi), 1e-11);
            }
        }
        else
        {
            const double mHi = Moment(ult.plane);
            Plane p0;
            if (!PlaneAt(0.0, &p0))
            {
                return KRBET_STATUS_GEEN_EVENWICHT;
            }
            const double fLo = Moment(p0) - M, fHi = mHi - M;
            if (fLo * fHi > 0.0)
            {
                return KRBET_STATUS_GEEN_EVENWICHT; // beyond the serviceability ultimate state
            }
            auto f = [&](double kk)
            {
                Plane pp;
                return PlaneAt(kk, &pp) ? Moment(pp) - M : fHi;
            };
            k = FindRoot(f, 0.0, fLo, kHi, fHi, 1e-13 * std::fabs(kHi), 1e-9 * std::fabs(M));
        }
        if (k == kHi || !PlaneAt(k, plane))
        {
            *plane = ult.plane;
        }
        Evaluate(*plane, r);
        *moment = Moment(*plane);
        r->M = *moment;
        // sigma_s = k3 fyk set MR when it was reached there before the crack criterion
        const double stress = StressExcess(*r);
        r->bSigmaK3Grens = findMR && stress > -1e-9 && stress > CrackExcess(*r) ? 1 : 0;
        return r->bGeenTrek ? KRBET_SCHEUR_GEEN_TREK : KRBET_SCHEUR_OK;
    }

    // Records a state as the section's crack state.
    void Record(const Plane& p) const
    {
        KrbetDrsnIntern& s = *drsn_->pIntern;
        s.points[kCrackSlot].clear();
        s.levels[kCrackSlot].clear();
        s.levelStart.clear();
        int condition = KRBET_TOESTAND_ONBEKEND;
        double fibre = 0.0;
        Classify(s, p, &condition, &fibre);
        AddPoint(s, g_, kCrackSlot, p, condition, fibre);
        Publish(drsn_, kCrackSlot);
    }

private:
    bool TensionSteel() const
    {
        const double gravityDepth = dir_ > 0 ? g_.yTop - g_.yg : g_.yg - g_.yBot;
        for (const SteelBar& bar : S().bars)
        {
            if ((dir_ > 0 ? g_.yTop - bar.y : bar.y - g_.yBot) < gravityDepth)
            {
                return true;
            }
        }
        return false;
    }

    const NormFnRecord* norm_;
    BETONDRSN* drsn_;
    int type_;
    double N_ = 0.0;
    int dir_ = 0;
    double cover_ = 0.0;
    double wmax_ = 0.0, kx_ = 1.0, wmax71N_ = 0.0;
    double kc_ = 0.4, hcr_ = 0.0;
    Geometry g_{};
};

// Hands intermediate results to a handle (released first).
void HandOver(const KRBET_SCHEUR_TUSSEN& r, KRBET_TUSSENRESULTATEN* pTussen)
{
    if (pTussen == nullptr)
    {
        return;
    }
    EN2_Delete_TussenResultaten(pTussen);
    pTussen->pScheur = new (std::nothrow) KRBET_SCHEUR_TUSSEN(r);
    pTussen->iSoort = pTussen->pScheur != nullptr ? 7 : 0;
}

} // namespace
} // namespace krbet

using namespace krbet;

void EN2_Delete_TussenResultaten(KRBET_TUSSENRESULTATEN* pTussen)
{
    if (pTussen == nullptr)
    {
        return;
    }
    delete pTussen->pScheur;
    *pTussen = KRBET_TUSSENRESULTATEN{};
}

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

namespace
{

// True when every number of a crack state is finite.
bool FiniteState(const KRBET_SCHEUR_TUSSEN& r)
{
    return Finite(r.M, r.sigmaS, r.x, r.d, r.h, r.b, r.Es, r.Ecm, r.alphaE, r.kt, r.fctEff, r.k1, r.k2, r.k3,
                  r.k4, r.hcEfFormule, r.cPlusPhi, r.hcEf, r.AcEff, r.As, r.rhoPEff, r.c, r.phi, r.s,
                  r.sMax714, r.srMax, r.epsA, r.epsB, r.epsSmCm, r.wk, r.kx, r.wmax71N, r.wmax, r.verhouding,
                  r.kc, r.hcr, r.phiStar, r.phiStarSigma, r.phiKm, r.sMax73N, r.sigmaLim72N, r.sigmaLim73N,
                  r.sigmaLim, r.sigmaK3);
}

// Shared frame of the two crack calls: prepares, solves and records the state.
int RunCrackCheck(const NormFnRecord* norm, BETONDRSN* pDrsn, int type, int klasse, const double* pAfstand,
                  const double* pNominaal, double dN, double dMoment, bool findMR, KRBET_SCHEUR_TUSSEN* r,
                  double* pMoment, int* pStatus)
{
    *r = KRBET_SCHEUR_TUSSEN{};
    *pMoment = 0.0;
    if (pDrsn != nullptr)
    {
        pDrsn->bScheurToestand = 0;
        pDrsn->scheurToestand = KRBET_MNK_PUNT{};
    }
    const int dir = dMoment > 0.0 ? 1 : dMoment < 0.0 ? -1 : (findMR ? 0 : 1);
    CrackCheck check(norm, pDrsn, type);
    if (!std::isfinite(dMoment) || !check.Prepare(klasse, pAfstand, pNominaal, dN, dir, pStatus))
    {
        return 0;
    }
    Plane plane;
    *pStatus = check.Solve(findMR, dMoment, &plane, r, pMoment);
    if (*pStatus != KRBET_STATUS_GEEN_EVENWICHT && (!Finite(*pMoment, plane.e0, plane.k) || !FiniteState(*r)))
    {
        *pStatus = KRBET_SCHEUR_ONGELDIGE_INVOER; // a state beyond what a double holds
    }
    if (*pStatus == KRBET_STATUS_GEEN_EVENWICHT || *pStatus == KRBET_SCHEUR_ONGELDIGE_INVOER)
    {
        *r = KRBET_SCHEUR_TUSSEN{};
        *pMoment = 0.0;
        return 0;
    }
    check.Record(plane);
    return 1;
}

} // namespace

int KRBET_Bepaal_Scheurwijdte(const NormFnRecord* norm, BETONDRSN* pDrsn, int klasse, const double* pAfstand,
                              const double* pNominaal, int, int, double dN, double dMoment, int iModus, int,
                              int, int, int, double* pMR, KRBET_SCHEURWIJDTE* pScheur, int* pStatus,
                              KRBET_TUSSENRESULTATEN* pTussen)
{
    Store(pMR, 0.0);
    if (pScheur != nullptr)
    {
        EN2_Delete_TussenResultaten(&pScheur->tussen);
        *pScheur = KRBET_SCHEURWIJDTE{};
    }
    EN2_Delete_TussenResultaten(pTussen);
    int status = KRBET_SCHEUR_ONGELDIGE_INVOER;
    KRBET_SCHEUR_TUSSEN r;
    double moment = 0.0;
    const bool findMR = iModus == 1;
    const int ok =
        RunCrackCheck(norm, pDrsn, 2, klasse, pAfstand, pNominaal, dN, dMoment, findMR, &r, &moment, &status);
    Store(pStatus, status);
    if (!ok)
    {
        return 0;
    }
    Store(pMR, findMR ? moment : dMoment);
    if (pScheur != nullptr)
    {
        pScheur->M = moment;
        pScheur->MR = findMR ? moment : 0.0;
        pScheur->sigmaS = r.sigmaS;
        pScheur->x = r.x;
        pScheur->srMax = r.srMax;
        pScheur->epsSmCm = r.epsSmCm;
        pScheur->dWk = r.wk;
        pScheur->wmax = r.wmax;
        pScheur->verhouding = r.verhouding;
        pScheur->bHcEfVerhoogd = r.bHcEfVerhoogd;
        pScheur->bFormule714 = r.bFormule714;
    }
    HandOver(r, pTussen);
    return 1;
}

int KRBET_Scheur_Volledig(const NormFnRecord* norm, BETONDRSN* pDrsn, int klasse, const double* pAfstand,
                          const double* pNominaal, int, double dN, double dMoment, int iModus,
                          double* pSigmaS, double* pSigmaToel, double* pPhiGem, double* pPhiToel, double* pS,
                          double* pSMax, double* pMR, double* pWmax, KRBET_TUSSENRESULTATEN* pTussen)
{
    for (double* out : {pSigmaS, pSigmaToel, pPhiGem, pPhiToel, pS, pSMax, pMR, pWmax})
    {
        Store(out, 0.0);
    }
    EN2_Delete_TussenResultaten(pTussen);
    int status = KRBET_SCHEUR_ONGELDIGE_INVOER;
    KRBET_SCHEUR_TUSSEN r;
    double moment = 0.0;
    const bool findMR = iModus == 2;
    if (!RunCrackCheck(norm, pDrsn, 1, klasse, pAfstand, pNominaal, dN, dMoment, findMR, &r, &moment,
                       &status))
    {
        return 0;
    }
    Store(pSigmaS, r.sigmaS);
    Store(pSigmaToel, r.sigmaLim);
    Store(pPhiGem, r.phi);
    Store(pPhiToel, r.phiKm);
    Store(pS, r.s);
    Store(pSMax, r.sMax73N);
    Store(pMR, findMR ? moment : dMoment);
    Store(pWmax, r.wmax);
    HandOver(r, pTussen);
    return 1;
}
