// A fixed-seed sweep of the entry points with numbers at the ends of a double, denormals, and sizes no
// section has: whatever comes back with status 0 (or a return of 1) is finite.
#include "section_fixture.h"

#include <krbet/cover.h>
#include <krbet/cracking.h>
#include <krbet/shear.h>

#include <cmath>
#include <limits>
#include <random>
#include <string>

using namespace krbet_test;

namespace
{

constexpr double kMax = std::numeric_limits<double>::max(); // 1.797e308

// Numbers that broke the guarantee once (kMax, 1.797e308, is the "1.8e308" of the reports), and others like
// them.
constexpr double kHostile[] = {kNaN, kInf, -kInf, kMax,   -kMax, 2.2e72, 1e-310, 4.9e-324,
                               0.0,  -0.0, -1.0,  1e-160, 1e160, 5e5,    -2.2e72};

struct Picker
{
    std::mt19937 rng;
    std::uniform_real_distribution<double> u{0.0, 1.0};

    // The value, or one of the hostile numbers one time in `odds`.
    double Or(double value, int odds)
    {
        return rng() % odds == 0 ? kHostile[rng() % std::size(kHostile)] : value;
    }
    double Between(double lo, double hi) { return lo + (hi - lo) * u(rng); }
};

bool AllFinite(std::initializer_list<double> values)
{
    for (double v : values)
    {
        if (!std::isfinite(v))
        {
            return false;
        }
    }
    return true;
}

bool FinitePoint(const KRBET_MNK_PUNT& pt)
{
    if (!AllFinite({pt.dVezel, pt.xu, pt.rekOnder, pt.rekBoven, pt.d, pt.z, pt.M, pt.N, pt.kappa}))
    {
        return false;
    }
    for (int l = 0; l < pt.nNiveaus; ++l)
    {
        const KRBET_NIVO& v = pt.pNiveaus[l];
        if (!AllFinite({v.positie, v.rek, v.spanning, v.krachtPositie, v.kracht, v.As, v.diameter, v.aantal,
                        v.aantal2}))
        {
            return false;
        }
    }
    return true;
}

bool FiniteDiagram(const KRBET_MNK_DIAGRAM& d)
{
    for (int p = 0; p < d.nPunten; ++p)
    {
        if (!FinitePoint(d.pPunten[p]))
        {
            return false;
        }
    }
    return true;
}

bool FiniteCrack(const KRBET_SCHEUR_TUSSEN& r)
{
    return AllFinite({r.M,       r.sigmaS,  r.x,       r.d,           r.h,           r.b,
                      r.Es,      r.Ecm,     r.alphaE,  r.kt,          r.fctEff,      r.k1,
                      r.k2,      r.k3,      r.k4,      r.hcEfFormule, r.cPlusPhi,    r.hcEf,
                      r.AcEff,   r.As,      r.rhoPEff, r.c,           r.phi,         r.s,
                      r.sMax714, r.srMax,   r.epsA,    r.epsB,        r.epsSmCm,     r.wk,
                      r.kx,      r.wmax71N, r.wmax,    r.verhouding,  r.kc,          r.hcr,
                      r.phiStar, r.phiKm,   r.sMax73N, r.sigmaLim72N, r.sigmaLim73N, r.sigmaLim});
}

// An outline: a rectangle, a tee, a box with a hole, or a bow tie that crosses itself.
std::vector<ContourPunt> Outline(Picker& pick, double b, double h, int shape)
{
    switch (shape)
    {
    case 0:
        return {{0, 0, 0}, {b, 0, 0}, {b, h, 0}, {0, h, 0}};
    case 1:
        return {{b / 3, 0, 0}, {2 * b / 3, 0, 0}, {2 * b / 3, 0.8 * h, 0}, {b, 0.8 * h, 0},
                {b, h, 0},     {0, h, 0},         {0, 0.8 * h, 0},         {b / 3, 0.8 * h, 0}};
    case 2:
    {
        const double w = 0.2 * std::fmin(b, h), m = h / 2;
        return {{0, 0, 0},     {b, 0, 0},         {b, h, 0},     {0, h, 0}, {0, m, 1}, {w, m, 0},
                {w, h - w, 0}, {b - w, h - w, 0}, {b - w, w, 0}, {w, w, 0}, {w, m, 1}};
    }
    default:
        return {{0, 0, 0}, {b, h, 0}, {b, 0, 0}, {pick.Between(0, b), h, 0}};
    }
}

// The sizes a section of the sweep was drawn with.
struct Drawn
{
    double b, h, dia, cover;
};

// A section of the sweep drawn into t: a concrete with creep now and then, an outline with a vertex at a
// hostile place now and then, and a row of bars; its materials and its section values finite.
Drawn DrawSection(Picker& pick, TestSection& t, int i)
{
    if (pick.rng() % 8 == 0)
    {
        // a concrete with creep at the ends of a double
        Materiaal* concrete = nullptr;
        KRBET_Create_Beton(&t.normRec, 30, 3, 0, pick.Or(2.0, 1), 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 2, &concrete);
        if (concrete != nullptr)
        {
            KRBET_Delete_Materiaal(&t.normRec, &t.concrete);
            t.concrete = concrete;
        }
    }
    for (Materiaal* m : {t.concrete, t.steel})
    {
        if (m != nullptr)
        {
            EXPECT_TRUE(AllFinite(
                {m->fck, m->fcd, m->Ecm, m->fctm, m->fyk, m->fyd, m->eps_ud, m->k, m->dKruipcoefficient}))
                << i;
        }
    }
    const double b = pick.Or(pick.Between(150, 1500), 10), h = pick.Or(pick.Between(150, 1500), 10);
    std::vector<ContourPunt> outline = Outline(pick, b, h, static_cast<int>(pick.rng() % 5));
    if (pick.rng() % 4 == 0)
    {
        // one vertex at a hostile place
        ContourPunt& p = outline[pick.rng() % outline.size()];
        (pick.rng() % 2 ? p.x : p.y) = kHostile[pick.rng() % std::size(kHostile)];
    }
    t.AddPolygon(outline);
    const int set = t.SetConcrete();
    if (set == 1)
    {
        EXPECT_TRUE(AllFinite(
            {t.drsn.zOnder, t.drsn.zBoven, t.drsn.dZwaartelijn, t.drsn.dOppervlak, t.drsn.dTraagheid}))
            << i;
    }
    const double dia = pick.Or(pick.Between(8, 32), 8), cover = pick.Or(pick.Between(20, 60), 8);
    const double y = cover + 0.5 * (std::isfinite(dia) ? dia : 16);
    std::vector<Bar> bars =
        Row(2 + static_cast<int>(pick.rng() % 5), dia, pick.Or(y, 20), b / 3 + 40, 2 * b / 3 - 40);
    if (pick.rng() % 2 == 0)
    {
        bars.push_back({b / 2, pick.Or(h - y, 20), pick.Or(dia, 20)});
    }
    t.SetBars(bars);
    return {b, h, dia, cover};
}

// The capacity in both directions with its diagrams, the minimum reinforcement of 7.3.2, the uncracked
// section and the moment-curvature diagrams: finite where they compute. Returns how many capacities
// computed.
int CheckBending(TestSection& t, double N, const std::string& what)
{
    int computed = 0;
    for (double dir : {-1.0, 1.0})
    {
        double MRd = kNaN, z = kNaN;
        int status = -1;
        const int ret = KRBET_Bepaal_Opneembaar_Moment(&t.normRec, &t.drsn, N, dir, 1, 0, 999999.0, 1.0, 0.0,
                                                       0.0, 0, &MRd, &z, 1, 0, 0, 0.0, 0, 0, &status);
        if (ret == 1 || status == KRBET_STATUS_OK)
        {
            ++computed;
            EXPECT_TRUE(AllFinite({MRd, z})) << what;
            EXPECT_TRUE(FiniteDiagram(t.Diagram(MNK_UGT)) &&
                        FiniteDiagram(t.Diagram(MNK_UGT_MINIMUMWAPENING)))
                << what;
        }
        KRBET_MINWAP_7_3_2 r{};
        if (EN2_P11_7_3_2(&t.normRec, &t.drsn, N, dir, 0.0, 0, &r, &status) == 1)
        {
            EXPECT_TRUE(AllFinite({r.wapRes.dAsMin, r.wapRes.dAct, r.h, r.fctEff, r.sigmaS, r.zNul, r.hcr,
                                   r.bw, r.bFlens, r.ActLijf, r.ActFlens, r.Fcr, r.kLijf, r.kFlens, r.kcLijf,
                                   r.kcFlens, r.sigmaC}))
                << what;
        }
        double A = kNaN, W = kNaN;
        if (KRBET_BepaalOngescheurdeOppervlakEnWeerstandsmoment(&t.normRec, &t.drsn, dir, &A, &W) == 1)
        {
            EXPECT_TRUE(AllFinite({A, W})) << what;
        }
    }
    for (int kind : {MNK_BGT_KORT, MNK_BGT_FREQUENT, MNK_BGT_QUASI_BLIJVEND, MNK_UGT_MINIMUMWAPENING})
    {
        int flag = 0;
        if (KRBET_Bepaal_MnkDiagram(&t.normRec, &t.drsn, N, kind, 0, 5, 0, &flag, 0) == 1)
        {
            EXPECT_TRUE(FiniteDiagram(t.Diagram(kind))) << what << " kind " << kind;
        }
    }
    return computed;
}

// The crack width and the crack control at a drawn moment, both ways of computing: finite where they
// compute.
void CheckCracks(Picker& pick, TestSection& t, double N, double cover, const std::string& what)
{
    const double afstand[2] = {pick.Or(cover, 3), pick.Or(cover, 6)};
    const double nominaal[2] = {pick.Or(cover, 6), pick.Or(cover, 6)};
    const double M = pick.Or(pick.Between(-3e8, 3e8), 4);
    for (int modus : {0, 1})
    {
        KRBET_SCHEURWIJDTE w{};
        KRBET_TUSSENRESULTATEN tussen{};
        double MR = kNaN;
        int status = -1;
        if (KRBET_Bepaal_Scheurwijdte(&t.normRec, &t.drsn, MIL_XC3, afstand, nominaal, 0, 1, N, M, modus, 0,
                                      0, 0, 23, &MR, &w, &status, &tussen) == 1)
        {
            EXPECT_TRUE(
                AllFinite({MR, w.M, w.MR, w.sigmaS, w.x, w.srMax, w.epsSmCm, w.dWk, w.wmax, w.verhouding}))
                << what << " modus " << modus << " M " << M;
            EXPECT_TRUE(tussen.pScheur == nullptr || FiniteCrack(*tussen.pScheur)) << what << " M " << M;
            EXPECT_TRUE(FinitePoint(t.drsn.scheurToestand)) << what;
        }
        EN2_Delete_TussenResultaten(&tussen);
        double o[8];
        if (KRBET_Scheur_Volledig(&t.normRec, &t.drsn, MIL_XC1, afstand, nominaal, 1, N, M, modus + 1, &o[0],
                                  &o[1], &o[2], &o[3], &o[4], &o[5], &o[6], &o[7], nullptr) == 1)
        {
            EXPECT_TRUE(AllFinite({o[0], o[1], o[2], o[3], o[4], o[5], o[6], o[7]}))
                << what << " control modus " << modus << " M " << M;
        }
    }
}

// The shear strengths of the concrete, of the struts and of the links: finite where they compute.
void CheckShear(Picker& pick, TestSection& t, double N, const std::string& what)
{
    double v = kNaN, va = kNaN, vb = kNaN;
    if (KRBET_tau_opneembaar_beton(&t.normRec, pick.Or(30, 8), &t.drsn, pick.Or(300, 8), N, pick.Or(1e5, 8),
                                   0.0, pick.Or(800, 8), 100.0, &v, &va, &vb) == 1)
    {
        EXPECT_TRUE(AllFinite({v, va, vb}) && v >= 0.0) << what;
    }
    KRBET_HEFBOOMSARM arm{0.0, HEFBOOMSARM_MRD, 0};
    double vmax = kNaN, nu1 = kNaN;
    if (KRBET_bepaal_tau_max(&t.normRec, pick.Or(30, 8), 1, 0.0, 0, 0, 0, 0, 1, &t.drsn, 300.0, 500.0,
                             pick.Or(90, 8), pick.Or(30, 8), HEFBOOMSARM_MRD, 0.0, -1.0, 0.0, 0, 0.0, &arm,
                             &vmax, &nu1, &arm.iGebruikt) == 1)
    {
        EXPECT_TRUE(AllFinite({vmax, nu1, arm.z})) << what;
    }
    double vRds = kNaN, zz = kNaN;
    if (KRBET_bepaal_tau_staal(&t.normRec, 1, 0.0, 0, 0, 0, 0, 1, &t.drsn, 300.0, 500.0, pick.Or(90, 8),
                               pick.Or(30, 8), pick.Or(0.5, 8), t.steel, 0.0, -1.0, 0.0, HEFBOOMSARM_MRD, 0,
                               0.0, &vRds, &zz) == 1)
    {
        EXPECT_TRUE(AllFinite({vRds, zz})) << what;
    }
}

// The minimum cover of drawn inputs: finite where it computes.
void CheckCover(Picker& pick, TestSection& t, const std::string& what)
{
    EN_min_dekking_str cov{};
    cov.iMilieuklasse = MIL_XC3;
    cov.dFck = pick.Or(30, 6);
    cov.dGrootsteKorrel = pick.Or(16, 6);
    cov.dDiameterStaaf = pick.Or(16, 6);
    cov.dDiameterBeugel = pick.Or(8, 6);
    cov.dDeltaCdurGamma = cov.dDeltaCdurSt = cov.dDeltaCdurAdd = pick.Or(-1, 6);
    cov.dDeltaCdev = pick.Or(-1, 6);
    if (KRBET_bepaal_min_dekking_str(&t.normRec, &cov) == 1)
    {
        EXPECT_TRUE(
            AllFinite({cov.dCminDur, cov.dCminDurPlus, cov.dDeltaCdevGebruikt, cov.dCminBStaaf,
                       cov.dCminStaaf, cov.dCnomStaaf, cov.dCminBBeugel, cov.dCminBeugel, cov.dCnomBeugel}))
            << what;
    }
}

} // namespace

TEST(FiniteResults, EntryPointsSweep)
{
    Picker pick{std::mt19937(8128)};
    int computed = 0;
    for (int i = 0; i < 400; ++i)
    {
        const SHORT code = static_cast<SHORT>(NORM_EC_NL + pick.rng() % 3);
        TestSection t(code, pick.Or(pick.Between(12, 90), 12), 2 + pick.rng() % 2, pick.Or(500, 12),
                      pick.Or(0.05, 12), 1 + pick.rng() % 2);
        const Drawn d = DrawSection(pick, t, i);
        const double N = pick.Or(pick.Between(-2e6, 5e5), 6);
        const std::string what = "#" + std::to_string(i) + " code " + std::to_string(code) + " b " +
                                 std::to_string(d.b) + " h " + std::to_string(d.h) + " Ø " +
                                 std::to_string(d.dia) + " c " + std::to_string(d.cover) + " N " +
                                 std::to_string(N);
        computed += CheckBending(t, N, what);
        CheckCracks(pick, t, N, d.cover, what);
        CheckShear(pick, t, N, what);
        CheckCover(pick, t, what);
    }
    EXPECT_GT(computed, 200); // most sections compute
}

namespace
{

// The beam b = 300, h = 500 with 4 Ø16 at 50 mm; the crack-width call at M, or at MR when M is 0.
int CrackWidth(TestSection& t, double cover, double M, KRBET_SCHEURWIJDTE* w)
{
    const double afstand[2] = {cover, cover}, nominaal[2] = {35, 35};
    double MR = 0;
    int status = -1;
    return KRBET_Bepaal_Scheurwijdte(&t.normRec, &t.drsn, MIL_XC3, afstand, nominaal, 0, 1, 0.0,
                                     M != 0.0 ? M : -1.0, M != 0.0 ? 0 : 1, 0, 0, 0, 23, &MR, w, &status,
                                     nullptr) == 1 &&
                   status == 0
               ? 1
               : 0;
}

} // namespace

// The cases the fuzzing of the entry points found, each with status 0 and a result that was no number.
TEST(FiniteResults, CasesTheFuzzingFound)
{
    // crack widths with a cover of kMax (wk infinite) and of a denormal size
    for (double cover : {kMax, 4.9e-324, 1e-310})
    {
        TestSection t;
        t.AddRectangle(0, 0, 300, 500);
        ASSERT_EQ(t.SetConcrete(), 1);
        ASSERT_EQ(t.SetBars(Row(4, 16, 50, 50, 250)), 1);
        for (double M : {-80e6, 0.0})
        {
            KRBET_SCHEURWIJDTE w{};
            if (CrackWidth(t, cover, M, &w) == 1)
            {
                EXPECT_TRUE(AllFinite({w.dWk, w.srMax, w.M, w.verhouding})) << cover << " " << M;
            }
        }
    }
    // bars of a denormal diameter are no bars
    {
        TestSection t;
        t.AddRectangle(0, 0, 300, 500);
        ASSERT_EQ(t.SetConcrete(), 1);
        EXPECT_EQ(t.SetBars(Row(4, 1e-310, 50, 50, 250)), 0);
        EXPECT_EQ(t.SetBars(Row(4, 1e-160, 50, 50, 250)), 0);
    }
    // a vertex far beyond any section, or at a denormal height
    for (double y : {2.2e72, 1e-310, 4.9e-324})
    {
        TestSection t;
        t.AddPolygon({{0, 0, 0}, {300, 0, 0}, {300, 500, 0}, {150, y, 0}});
        const int set = t.SetConcrete();
        EXPECT_EQ(set, y < 1 ? 1 : 0) << y;
        t.SetBars(Row(2, 16, 50, 200, 250));
        double MRd = kNaN, z = kNaN;
        if (t.Capacity(-1.0, &MRd, &z) == KRBET_STATUS_OK)
        {
            EXPECT_TRUE(AllFinite({MRd, z}) && FiniteDiagram(t.Diagram())) << y;
        }
    }
    // a creep coefficient of kMax is none; 10 still makes a concrete with finite diagrams of kinds 2, 3
    for (double creep : {kMax, 10.0})
    {
        TestSection t;
        Materiaal* concrete = nullptr;
        EXPECT_EQ(KRBET_Create_Beton(&t.normRec, 30, 3, 0, creep, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 2, &concrete),
                  creep <= 10 ? 1 : 0);
        if (concrete == nullptr)
        {
            continue;
        }
        KRBET_Delete_Materiaal(&t.normRec, &t.concrete);
        t.concrete = concrete;
        t.AddRectangle(0, 0, 300, 500);
        ASSERT_EQ(t.SetConcrete(), 1);
        ASSERT_EQ(t.SetBars(Row(4, 16, 50, 50, 250)), 1);
        for (int kind : {MNK_BGT_FREQUENT, MNK_BGT_QUASI_BLIJVEND})
        {
            int flag = 0;
            ASSERT_EQ(KRBET_Bepaal_MnkDiagram(&t.normRec, &t.drsn, 0.0, kind, 0, 5, 0, &flag, 0), 1);
            EXPECT_TRUE(FiniteDiagram(t.Diagram(kind))) << kind;
        }
    }
    // crack control with a moment of kMax on a small section
    {
        TestSection t;
        t.AddRectangle(0, 0, 20, 30);
        ASSERT_EQ(t.SetConcrete(), 1);
        ASSERT_EQ(t.SetBars(Row(2, 4, 5, 5, 15)), 1);
        const double afstand[2] = {3, 3}, nominaal[2] = {3, 3};
        for (double M : {kMax, -kMax})
        {
            double o[8];
            if (KRBET_Scheur_Volledig(&t.normRec, &t.drsn, MIL_XC1, afstand, nominaal, 1, 0.0, M, 1, &o[0],
                                      &o[1], &o[2], &o[3], &o[4], &o[5], &o[6], &o[7], nullptr) == 1)
            {
                EXPECT_TRUE(AllFinite({o[0], o[1], o[2], o[3], o[4], o[5], o[6], o[7]})) << M;
            }
        }
    }
    // an outline that crosses itself has no area to compute with
    TestSection bowTie;
    bowTie.AddPolygon({{0, 0, 0}, {300, 500, 0}, {300, 0, 0}, {0, 500, 0}});
    EXPECT_EQ(bowTie.SetConcrete(), 0);
    double MRd = 1;
    EXPECT_EQ(bowTie.Capacity(-1.0, &MRd), KRBET_STATUS_ONGELDIGE_INVOER);
}
