// EN 1992-1-1 section 7 on a section: the cracked state under the quasi-permanent laws, crack widths (7.3.4),
// control of cracking without calculation (7.3.3), and MR, the moment the crack criterion allows, found with
// a bracketed root finder on the curvature. The uncracked section and its cracking moment are
// uncracked.cpp's.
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
        spaced_.outer = nullptr; // the bars are read again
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

    // The spacing of the bars of the outer layer: the largest gap between bar centres with concrete between
    // them (beams: not the slot between two legs), else the width per bar (slabs, one bar in each leg) [mm].
    // The same bars in tension have the spacing found before: it is found once per arrangement, not at every
    // state the root finder tries.
    void Spacing(const Plane& p, const SteelBar& outer, KRBET_SCHEUR_TUSSEN* r) const
    {
        const std::vector<SteelBar>& bars = S().bars;
        marks_.assign(bars.size(), 0);
        double count = 0.0;
        for (std::size_t i = 0; i < bars.size(); ++i)
        {
            if (InOuterLayer(bars[i], outer) && p.e0 + p.k * bars[i].y > 0.0)
            {
                marks_[i] = 1;
                count += bars[i].count;
            }
        }
        if (spaced_.outer == &outer && spaced_.marks == marks_)
        {
            r->s = spaced_.s;
            return;
        }
        SpacingOf(outer, count, r);
        spaced_.outer = &outer;
        spaced_.marks = marks_;
        spaced_.s = r->s;
    }

    // The spacing of the bars marked in marks_, count bars in all.
    void SpacingOf(const SteelBar& outer, double count, KRBET_SCHEUR_TUSSEN* r) const
    {
        std::vector<double>& xs = drsn_->pIntern->spacing;
        xs.clear();
        for (std::size_t i = 0; i < marks_.size(); ++i)
        {
            if (marks_[i] != 0)
            {
                xs.push_back(S().bars[i].x);
            }
        }
        if (drsn_->iElementType == 0 && xs.size() >= 2)
        {
            std::sort(xs.begin(), xs.end());
            bool tussen = false;
            for (std::size_t i = 1; i < xs.size(); ++i)
            {
                if (ConcreteAlong(*drsn_->pIntern, outer.y, xs[i - 1], xs[i]))
                {
                    r->s = std::fmax(r->s, xs[i] - xs[i - 1]);
                    tussen = true;
                }
            }
            if (tussen)
            {
                return;
            }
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
    // The bars of the outer layer in tension in the state evaluated last (scratch), and the arrangement
    // spaced last: its outer bar, its bars in tension and their spacing.
    mutable std::vector<char> marks_;
    mutable struct
    {
        const SteelBar* outer = nullptr;
        std::vector<char> marks;
        double s = 0.0;
    } spaced_;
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
