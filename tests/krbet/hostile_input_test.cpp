// The section calls of the table calculation under hostile and degenerate input: statuses from the documented
// set, finite numbers with every success, no stale diagrams.
#include "section_fixture.h"

#include <krbet/cracking.h>
#include <krbet/shear.h>

#include <cmath>
#include <limits>
#include <random>
#include <string>

using namespace krbet_test;

namespace
{

bool Finite(const KRBET_MNK_DIAGRAM& d)
{
    for (int p = 0; p < d.nPunten; ++p)
    {
        const KRBET_MNK_PUNT& pt = d.pPunten[p];
        for (double v : {pt.M, pt.N, pt.xu, pt.d, pt.z, pt.kappa, pt.rekOnder, pt.rekBoven, pt.dVezel})
        {
            if (!std::isfinite(v))
            {
                return false;
            }
        }
        for (int l = 0; l < pt.nNiveaus; ++l)
        {
            const KRBET_NIVO& lv = pt.pNiveaus[l];
            for (double v : {lv.positie, lv.rek, lv.spanning, lv.krachtPositie, lv.kracht, lv.As})
            {
                if (!std::isfinite(v))
                {
                    return false;
                }
            }
        }
    }
    return true;
}

bool CapacityStatus(int s)
{
    return s == KRBET_STATUS_OK || s == KRBET_STATUS_GEEN_EVENWICHT || s == KRBET_STATUS_ONGELDIGE_INVOER ||
           s == KRBET_STATUS_MCR_NL || s == KRBET_STATUS_MCR_EN || s == KRBET_STATUS_ASMIN_NL ||
           s == KRBET_STATUS_ASMIN_EN;
}

bool CrackStatus(int s)
{
    return s == KRBET_SCHEUR_OK || s == KRBET_SCHEUR_GEEN_TREK || s == KRBET_STATUS_GEEN_EVENWICHT ||
           s == KRBET_SCHEUR_ONGELDIGE_INVOER;
}

// Every call of a table row on one section; checks the statuses and the numbers they vouch for.
void RunRow(TestSection& t, const std::string& what, double N, double M, int exposure, double cover)
{
    for (double dir : {-1.0, 1.0})
    {
        for (int minimum : {0, 1})
        {
            double MRd = kNaN, z = kNaN;
            int status = -1;
            const int ret =
                KRBET_Bepaal_Opneembaar_Moment(&t.normRec, &t.drsn, N, dir, 1, 0, 999999.0, 1.0, 0.0, 0.0, 0,
                                               &MRd, &z, minimum, 0, 0, 0.0, 0, 0, &status);
            EXPECT_TRUE(CapacityStatus(status)) << what << " status " << status;
            EXPECT_TRUE(std::isfinite(MRd) && std::isfinite(z)) << what;
            if (ret == 1)
            {
                EXPECT_TRUE(N != 0.0 || MRd * dir >= 0.0) << what << " MRd " << MRd << " dir " << dir;
                const KRBET_MNK_PUNT& u = t.Ultimate(dir);
                if (status == KRBET_STATUS_OK)
                {
                    EXPECT_TRUE((u.xu >= 0.0 && u.xu <= u.d + 1e-9 * u.d) || N < 0.0)
                        << what << " xu " << u.xu << " d " << u.d;
                }
            }
            EXPECT_TRUE(Finite(t.Diagram(0))) << what;
            EXPECT_TRUE(Finite(t.Diagram(MNK_UGT_MINIMUMWAPENING))) << what;
        }
    }
    for (int kind = -1; kind <= MNK_AANTAL; ++kind)
    {
        int flag = -1;
        const int ret = KRBET_Bepaal_MnkDiagram(&t.normRec, &t.drsn, N, kind, 0, 5, 0, &flag, 0);
        EXPECT_TRUE(flag == 0 || flag == 1) << what;
        if (ret == 1)
        {
            EXPECT_GE(t.Diagram(kind).nPunten, 1) << what;
            EXPECT_TRUE(Finite(t.Diagram(kind))) << what << " kind " << kind;
        }
    }
    const double afstand[2] = {cover, cover}, nominaal[2] = {cover, cover};
    for (double moment : {M, -M})
    {
        for (int modus : {0, 1})
        {
            KRBET_SCHEURWIJDTE w{};
            KRBET_TUSSENRESULTATEN tussen{};
            double MR = kNaN;
            int status = -1;
            const int ret =
                KRBET_Bepaal_Scheurwijdte(&t.normRec, &t.drsn, exposure, afstand, nominaal, 0, 1, N, moment,
                                          modus, 0, 0, 0, 23, &MR, &w, &status, &tussen);
            EXPECT_TRUE(CrackStatus(status)) << what << " crack status " << status;
            if (ret == 1 && status == KRBET_SCHEUR_OK)
            {
                for (double v : {MR, w.M, w.sigmaS, w.x, w.srMax, w.epsSmCm, w.dWk, w.wmax, w.verhouding})
                {
                    EXPECT_TRUE(std::isfinite(v)) << what << " crack modus " << modus << " M " << moment;
                }
                EXPECT_GE(w.dWk, 0.0) << what;
                ASSERT_NE(tussen.pScheur, nullptr);
                const KRBET_SCHEUR_TUSSEN& r = *tussen.pScheur;
                for (double v : {r.sigmaS, r.x, r.d, r.hcEf, r.AcEff, r.As, r.rhoPEff, r.c, r.phi, r.s,
                                 r.srMax, r.wk, r.kc, r.hcr, r.phiKm, r.sMax73N, r.sigmaLim})
                {
                    EXPECT_TRUE(std::isfinite(v)) << what << " crack modus " << modus << " M " << moment;
                }
            }
            EN2_Delete_TussenResultaten(&tussen);
        }
        for (int modus : {1, 2})
        {
            double o[8];
            std::fill(std::begin(o), std::end(o), kNaN);
            KRBET_TUSSENRESULTATEN tussen{};
            const int ret =
                KRBET_Scheur_Volledig(&t.normRec, &t.drsn, exposure, afstand, nominaal, 1, N, moment, modus,
                                      &o[0], &o[1], &o[2], &o[3], &o[4], &o[5], &o[6], &o[7], &tussen);
            for (double v : o)
            {
                EXPECT_TRUE(std::isfinite(v) || ret == 0)
                    << what << " control modus " << modus << " M " << moment;
            }
            EN2_Delete_TussenResultaten(&tussen);
        }
    }
    double vRdc = kNaN, va = kNaN, vb = kNaN;
    if (KRBET_tau_opneembaar_beton(&t.normRec, t.concrete ? t.concrete->fck : 30.0, &t.drsn, 300.0, N, 1e5,
                                   0.0, 500.0, 100.0, &vRdc, &va, &vb) == 1)
    {
        EXPECT_TRUE(std::isfinite(vRdc) && std::isfinite(va) && std::isfinite(vb)) << what;
    }
    for (int kindZ : {HEFBOOMSARM_MRD, HEFBOOMSARM_09D})
    {
        KRBET_HEFBOOMSARM arm{0.0, kindZ, 0};
        double vmax = kNaN, nu1 = kNaN;
        if (KRBET_bepaal_tau_max(&t.normRec, 30.0, 1, 0.0, 0, 0, 0, 0, 1, &t.drsn, 300.0, 500.0, 90.0, 30.0,
                                 kindZ, 0.0, -1.0, 0.0, 0, 0.0, &arm, &vmax, &nu1, &arm.iGebruikt) == 1)
        {
            EXPECT_TRUE(std::isfinite(vmax) && std::isfinite(nu1) && std::isfinite(arm.z)) << what;
        }
        double vRds = kNaN, zz = kNaN;
        if (KRBET_bepaal_tau_staal(&t.normRec, 1, 0.0, 0, 0, 0, 0, 1, &t.drsn, 300.0, 500.0, 90.0, 30.0, 0.5,
                                   t.steel, 0.0, -1.0, 0.0, kindZ, 0, 0.0, &vRds, &zz) == 1)
        {
            EXPECT_TRUE(std::isfinite(vRds) && std::isfinite(zz)) << what;
        }
    }
}

} // namespace

TEST(HostileInput, RandomisedSweep)
{
    std::mt19937 rng(20261213);
    std::uniform_real_distribution<double> u(0.0, 1.0);
    const double hostile[] = {kNaN, kInf, -kInf, 0.0, -1.0, 1e-300, 1e300, -1e300};
    static constexpr int kExposure[] = {MIL_GEEN, MIL_X0,  MIL_XC1, MIL_XC3, MIL_XD3,
                                        MIL_XS3,  MIL_XF4, MIL_XA3, 999,     -5};
    for (int i = 0; i < 1500; ++i)
    {
        // every norm code, the three with annex data more often
        const SHORT code = static_cast<SHORT>(rng() % 2 ? NORM_EC_NL + rng() % 3 : rng() % (NORM_EC_CEN + 2));
        static constexpr double kFck[] = {5, 12, 50, 90, 4.99, 90.01};
        const double fck = kFck[rng() % 6];
        static constexpr double kOddFyk[] = {0.0, 1e-300, 1e300, 1e308};
        const double fyk = rng() % 8 == 0 ? kOddFyk[rng() % 4] : 400.0 + 200.0 * u(rng);
        TestSection t(rng() % 4 == 0 ? static_cast<SHORT>(rng() % (NORM_EC_CEN + 2))
                                     : static_cast<SHORT>(NORM_EC_CEN),
                      fck, 1 + rng() % 3, fyk, rng() % 5 == 0 ? kNaN : 0.025 + 0.1 * u(rng), rng() % 3);
        t.normRec.sNorm = code;
        const double b = std::pow(10.0, -1.0 + 5.0 * u(rng)), h = std::pow(10.0, -1.0 + 5.0 * u(rng));
        const int shape = static_cast<int>(rng() % 3);
        if (shape == 0)
        {
            t.AddRectangle(0, 0, b, h);
        }
        else if (shape == 1)
        {
            // a box with a hole, bridge at half height
            const double w = std::fmin(b, h) * 0.2, m = h / 2;
            t.AddPolygon({{0, 0, 0},
                          {b, 0, 0},
                          {b, h, 0},
                          {0, h, 0},
                          {0, m, 1},
                          {w, m, 0},
                          {w, h - w, 0},
                          {b - w, h - w, 0},
                          {b - w, w, 0},
                          {w, w, 0},
                          {w, m, 1}});
        }
        else
        {
            t.AddRectangle(0, 0, b, h);
            t.AddRectangle(-b, h, 2 * b, h * 1.2); // a flange on top
        }
        const bool concrete = t.SetConcrete() == 1;
        std::vector<Bar> bars;
        const int n = static_cast<int>(rng() % 6);
        const double htot = shape == 2 ? 1.2 * h : h;
        for (int k = 0; k < n; ++k)
        {
            Bar bar{b * u(rng), htot * u(rng), std::pow(10.0, -1.0 + 2.5 * u(rng))};
            switch (rng() % 10)
            {
            case 0:
                bar.y = hostile[rng() % 8];
                break;
            case 1:
                bar.x = hostile[rng() % 8];
                break;
            case 2:
                bar.diameter = hostile[rng() % 8];
                break;
            case 3:
                bar.y = htot / 2; // at mid-height
                break;
            case 4:
                bar.x = b / 2, bar.y = h / 2; // in the hole of a box
                break;
            case 5:
                bar.x = -10 * b; // beside the concrete
                break;
            default:
                break;
            }
            bars.push_back(bar);
        }
        t.SetBars(bars);
        if (rng() % 4 == 0 && !t.items.empty())
        {
            t.items[rng() % t.items.size()].dFactor = rng() % 2 ? 0.0 : hostile[rng() % 8];
            t.items[rng() % t.items.size()].dAantal = rng() % 2 ? 0.0 : hostile[rng() % 8];
            KRBET_Set_Drsn_LangsWapening(&t.normRec, &t.drsn, static_cast<int>(t.items.size()),
                                         t.items.data(), 0);
        }
        const double N = rng() % 3 == 0 ? hostile[rng() % 8] : (u(rng) - 0.7) * 1e5;
        const double M = rng() % 5 == 0 ? hostile[rng() % 8] : (u(rng) - 0.5) * 1e8;
        const double cover = rng() % 5 == 0 ? hostile[rng() % 8] : std::fmin(b, h) * 1.2 * u(rng);
        const std::string what = "#" + std::to_string(i) + " code " + std::to_string(code) + " fck " +
                                 std::to_string(fck) + " fyk " + std::to_string(fyk) + " b " +
                                 std::to_string(b) + " h " + std::to_string(h) + " shape " +
                                 std::to_string(shape) + " bars " + std::to_string(n) + " concrete " +
                                 std::to_string(concrete) + " N " + std::to_string(N) + " M " +
                                 std::to_string(M) + " c " + std::to_string(cover);
        RunRow(t, what, N, M, kExposure[rng() % 10], cover);
    }
}

// A bar at no finite place across the width would give the crack checks a spacing of NaN or infinity.
TEST(HostileInput, BarWithoutFinitePositionIsRefused)
{
    for (double x : {kNaN, kInf, -kInf})
    {
        TestSection t;
        t.AddRectangle(0, 0, 300, 500);
        ASSERT_EQ(t.SetConcrete(), 1);
        EXPECT_EQ(t.SetBars({{50, 50, 16}, {x, 50, 16}, {250, 50, 16}}), 0) << x;
        EXPECT_EQ(t.drsn.nLangsWap, 0) << x;
        double MRd = 1.0;
        EXPECT_EQ(t.Capacity(-1.0, &MRd), KRBET_STATUS_GEEN_EVENWICHT) << x;
    }
}

// Crack width grows with the moment; at MR either wk reaches wmax or the criterion is not reached before the
// serviceability ultimate state (wk below wmax, the ratio tells). A mirrored section gives the same check for
// the opposite moment.
TEST(HostileInput, CrackWidthGrowsWithMomentAndMirrors)
{
    std::mt19937 rng(31);
    std::uniform_real_distribution<double> u(0.0, 1.0);
    for (int i = 0; i < 150; ++i)
    {
        const double b = 200 + 800 * u(rng), h = 200 + 1000 * u(rng);
        static constexpr double kD[] = {8, 10, 12, 16, 20, 25, 32};
        const double dia = kD[rng() % 7];
        const int n = 2 + static_cast<int>(rng() % 6);
        const double c = 20 + 40 * u(rng);
        static constexpr double kFck[] = {12, 20, 30, 50, 70, 90};
        const SHORT code = static_cast<SHORT>(NORM_EC_NL + rng() % 3);
        const double fck = kFck[rng() % 6];
        const int steelLaw = 1 + static_cast<int>(rng() % 2);
        const int exposure = rng() % 2 ? MIL_XC1 : MIL_XD1;
        const double y = c + dia / 2;
        const std::string what = "#" + std::to_string(i);
        TestSection t(code, fck, 2, 500, 0.05, steelLaw), m(code, fck, 2, 500, 0.05, steelLaw);
        t.AddRectangle(0, 0, b, h);
        m.AddRectangle(0, 0, b, h);
        ASSERT_EQ(t.SetConcrete(), 1);
        ASSERT_EQ(m.SetConcrete(), 1);
        ASSERT_EQ(t.SetBars(Row(n, dia, y, y, b - y)), 1);
        ASSERT_EQ(m.SetBars(Row(n, dia, h - y, y, b - y)), 1);
        double MRd = 0;
        ASSERT_EQ(t.Capacity(-1.0, &MRd), KRBET_STATUS_OK) << what;
        const double afstand[2] = {c, c}, nominaal[2] = {c, c};
        auto Check = [&](TestSection& s, double M, int modus, KRBET_SCHEURWIJDTE* w, double* MR)
        {
            int status = -1;
            EXPECT_EQ(KRBET_Bepaal_Scheurwijdte(&s.normRec, &s.drsn, exposure, afstand, nominaal, 0, 1, 0.0,
                                                M, modus, 0, 0, 0, 23, MR, w, &status, nullptr),
                      1)
                << what;
            EXPECT_EQ(status, KRBET_SCHEUR_OK) << what;
        };
        double previous = 0.0;
        for (double f : {0.2, 0.4, 0.6, 0.8})
        {
            KRBET_SCHEURWIJDTE w{}, wm{};
            double MR = 0.0;
            Check(t, f * MRd, 0, &w, &MR);
            Check(m, -f * MRd, 0, &wm, &MR);
            EXPECT_GT(w.dWk, previous) << what << " f " << f;
            EXPECT_NEAR(wm.dWk, w.dWk, 1e-9 * w.dWk) << what << " f " << f;
            previous = w.dWk;
        }
        KRBET_SCHEURWIJDTE w{}, wm{};
        double MR = 0.0, MRm = 0.0;
        Check(t, -1.0, 1, &w, &MR);
        Check(m, 1.0, 1, &wm, &MRm);
        EXPECT_LT(MR, 0.0) << what;
        EXPECT_NEAR(MRm, -MR, 1e-9 * std::fabs(MR)) << what;
        EXPECT_TRUE(std::isfinite(w.verhouding) && w.verhouding <= 1.0 + 1e-6) << what << " wk " << w.dWk;
    }
}

// The shear checks take fck as a number of their own: one that is not finite is refused, never a vRd,c or
// vRd,max of infinity or NaN.
TEST(HostileInput, ShearChecksRefuseAStrengthThatIsNotFinite)
{
    TestSection t;
    t.AddRectangle(0, 0, 300, 500);
    ASSERT_EQ(t.SetConcrete(), 1);
    ASSERT_EQ(t.SetBars(Row(4, 16, 50, 50, 250)), 1);
    for (double fck : {kInf, kNaN})
    {
        double v = 1.0, va = 1.0, vb = 1.0;
        EXPECT_EQ(KRBET_tau_opneembaar_beton(&t.normRec, fck, &t.drsn, 300.0, 0.0, 150000.0, 0.0, 804.0,
                                             100.0, &v, &va, &vb),
                  0)
            << fck;
        EXPECT_EQ(v, 0.0);
        EXPECT_EQ(va, 0.0);
        EXPECT_EQ(vb, 0.0);
        KRBET_HEFBOOMSARM arm{0.0, HEFBOOMSARM_09D, 0};
        double vmax = 1.0, nu1 = 1.0;
        EXPECT_EQ(KRBET_bepaal_tau_max(&t.normRec, fck, 1, 0.0, 0, 0, 0, 0, 1, &t.drsn, 300.0, 500.0, 90.0,
                                       30.0, HEFBOOMSARM_09D, 0.0, -1.0, 0.0, 0, 0.0, &arm, &vmax, &nu1,
                                       &arm.iGebruikt),
                  0)
            << fck;
        EXPECT_EQ(vmax, 0.0);
        EXPECT_EQ(nu1, 0.0);
    }
}

namespace
{

// Everything a table row reads of one section: capacities with the minimum rules, diagram 5, crack width.
struct RowResult
{
    int status[2];
    double MRd[2], z[2];
    int points5[2];
    double wk, MR;
    int crackStatus;
};

RowResult ComputeRow(TestSection& t)
{
    RowResult r{};
    for (int side = 0; side < 2; ++side)
    {
        r.status[side] = t.Capacity(side == 0 ? -1.0 : 1.0, &r.MRd[side], &r.z[side], 0.0, 1);
        r.points5[side] = t.Diagram(MNK_UGT_MINIMUMWAPENING).nPunten;
    }
    const double afstand[2] = {35, 35}, nominaal[2] = {35, 35};
    KRBET_SCHEURWIJDTE w{};
    KRBET_Bepaal_Scheurwijdte(&t.normRec, &t.drsn, MIL_XC3, afstand, nominaal, 0, 1, 0.0, -1.0, 1, 0, 0, 0,
                              23, &r.MR, &w, &r.crackStatus, nullptr);
    r.wk = w.dWk;
    return r;
}

void ExpectSameRow(const RowResult& a, const RowResult& b, const std::string& what)
{
    for (int side = 0; side < 2; ++side)
    {
        EXPECT_EQ(a.status[side], b.status[side]) << what;
        EXPECT_EQ(a.MRd[side], b.MRd[side]) << what;
        EXPECT_EQ(a.z[side], b.z[side]) << what;
        EXPECT_EQ(a.points5[side], b.points5[side]) << what;
    }
    EXPECT_EQ(a.crackStatus, b.crackStatus) << what;
    EXPECT_EQ(a.MR, b.MR) << what;
    EXPECT_EQ(a.wk, b.wk) << what;
}

} // namespace

// The calculation sets one layout after another on one section, between diagrams of other kinds and crack
// checks: every row gives what a fresh section with that layout gives.
TEST(HostileInput, RepeatedRowsOnOneSectionKeepNoState)
{
    const std::vector<std::vector<Bar>> layouts = {
        Row(2, 8, 40, 40, 260),          // below the cracking moment: diagram 5
        Row(5, 25, 50, 50, 250),         // well reinforced
        {},                              // no bars
        {{150, 250, 20}},                // one bar on the gravity line
        Row(3, 16, 460, 50, 250),        // top bars only
        {{150, 50, 16}, {150, 50, 0.0}}, // refused: a bar of no size
        Row(2, 8, 40, 40, 260),          // the first layout again
    };
    TestSection reused;
    reused.AddRectangle(0, 0, 300, 500);
    ASSERT_EQ(reused.SetConcrete(), 1);
    for (std::size_t i = 0; i < layouts.size(); ++i)
    {
        TestSection fresh;
        fresh.AddRectangle(0, 0, 300, 500);
        ASSERT_EQ(fresh.SetConcrete(), 1);
        const int setFresh = fresh.SetBars(layouts[i]);
        EXPECT_EQ(reused.SetBars(layouts[i]), setFresh) << i;
        EXPECT_EQ(reused.Diagram().nPunten, 0) << i;
        EXPECT_EQ(reused.drsn.bScheurToestand, 0) << i;
        const RowResult expected = ComputeRow(fresh);
        if (i == 0)
        {
            ASSERT_EQ(expected.status[0], KRBET_STATUS_MCR_EN); // the row that fills diagram 5
            ASSERT_GT(expected.points5[0], 0);
        }
        ExpectSameRow(ComputeRow(reused), expected, "layout " + std::to_string(i));
        // diagrams of the other kinds leave the section as they found it
        int flag = 0;
        for (int kind : {MNK_BGT_KORT, MNK_BGT_QUASI_BLIJVEND, MNK_UGT_MINIMUMWAPENING, MNK_UGT})
        {
            KRBET_Bepaal_MnkDiagram(&reused.normRec, &reused.drsn, 0.0, kind, 0, 5, 0, &flag, 0);
        }
        ExpectSameRow(ComputeRow(reused), ComputeRow(fresh),
                      "layout " + std::to_string(i) + " after diagrams");
    }
}

// A square of side 1e100 mm has an area and a centroid but no second moment a double holds, and one of 1e7 mm
// is larger than any section: both are refused, not set with a NaN second moment and computed to "no
// equilibrium". 1e4 mm computes.
TEST(HostileInput, SectionTooLargeForItsSecondMomentIsRefused)
{
    for (double side : {1e4, 1e7, 1e100})
    {
        TestSection t;
        t.AddRectangle(0, 0, side, side);
        const bool fits = side < 1e6;
        EXPECT_EQ(t.SetConcrete(), fits ? 1 : 0) << side;
        EXPECT_TRUE(std::isfinite(t.drsn.dTraagheid)) << side;
        t.SetBars({{0.5 * side, 0.1 * side, 32}});
        double MRd = 0.0;
        EXPECT_EQ(t.Capacity(-1.0, &MRd), fits ? KRBET_STATUS_OK : KRBET_STATUS_ONGELDIGE_INVOER) << side;
        EXPECT_TRUE(std::isfinite(MRd)) << side;
        EXPECT_EQ(MRd < 0.0, fits) << side;
    }
}

// Concrete that is refused replaces the section before it: the gross quantities of the old outline are gone,
// so that nothing reads an area or a gravity line of a section that is no longer set.
TEST(HostileInput, RefusedConcreteLeavesNoQuantitiesOfTheOldOutline)
{
    const std::vector<std::vector<ContourPunt>> refused = {
        {{0, 0, 0}, {300, 0, 0}},                                     // too few points
        {{0, 0, 0}, {300, 0, 0}, {300, kNaN, 0}, {0, 500, 0}},        // a point that is no number
        {{0, 0, 0}, {300, 0, 0}, {600, 0, 0}},                        // no area
        {{0, 0, 0}, {1e100, 0, 0}, {1e100, 1e100, 0}, {0, 1e100, 0}}, // no second moment
    };
    for (std::size_t i = 0; i < refused.size(); ++i)
    {
        TestSection t;
        t.AddRectangle(0, 0, 300, 500);
        ASSERT_EQ(t.SetConcrete(), 1);
        ASSERT_EQ(t.drsn.dOppervlak, 150000.0);
        t.polygons = {refused[i]};
        EXPECT_EQ(t.SetConcrete(), 0) << i;
        for (double v :
             {t.drsn.zOnder, t.drsn.zBoven, t.drsn.dZwaartelijn, t.drsn.dOppervlak, t.drsn.dTraagheid})
        {
            EXPECT_EQ(v, 0.0) << i;
        }
    }
}

// Numbers that are finite but too large for the result: fck 1e300 puts (6.6N) at -2.4e297 and vRd,max at
// minus infinity, a link area of 1e308 mm2/mm gives vRd,s of infinity; the checks refuse them. A steel of fyk
// 1e308 is no steel: it is not made.
TEST(HostileInput, ShearChecksRefuseResultsBeyondADouble)
{
    EXPECT_EQ(TestSection(NORM_EC_CEN, 30.0, SPAN_REK_BETON_PARABOOL, 1e308).steel, nullptr);
    TestSection t;
    t.AddRectangle(0, 0, 300, 500);
    ASSERT_EQ(t.SetConcrete(), 1);
    ASSERT_EQ(t.SetBars(Row(4, 16, 50, 50, 250)), 1);
    KRBET_HEFBOOMSARM arm{0.0, HEFBOOMSARM_09D, 0};
    double vmax = 1.0, nu1 = 1.0;
    EXPECT_EQ(KRBET_bepaal_tau_max(&t.normRec, 1e300, 1, 0.0, 0, 0, 0, 0, 1, &t.drsn, 300.0, 500.0, 90.0,
                                   30.0, HEFBOOMSARM_09D, 0.0, -1.0, 0.0, 0, 0.0, &arm, &vmax, &nu1,
                                   &arm.iGebruikt),
              0);
    EXPECT_EQ(vmax, 0.0);
    EXPECT_EQ(nu1, 0.0);
    double vRds = 1.0, z = 1.0;
    EXPECT_EQ(KRBET_bepaal_tau_staal(&t.normRec, 1, 0.0, 0, 0, 0, 0, 1, &t.drsn, 300.0, 500.0, 90.0, 30.0,
                                     1e308, t.steel, 0.0, -1.0, 0.0, HEFBOOMSARM_09D, 0, 0.0, &vRds, &z),
              0);
    EXPECT_EQ(vRds, 0.0);
    EXPECT_EQ(z, 0.0);
}

// Calls without a section, or without their output records, are refused or skip the output, never crash.
TEST(HostileInput, MissingRecordsAreRefused)
{
    NormFnRecord norm{};
    norm.sNorm = NORM_EC_CEN;
    const double afstand[2] = {35, 35};
    int status = -1, flag = -1;
    double MR = 1.0;
    EXPECT_EQ(KRBET_Bepaal_MnkDiagram(&norm, nullptr, 0.0, 0, 0, 5, 0, &flag, 0), 0);
    EXPECT_EQ(flag, 0);
    EXPECT_EQ(KRBET_Bepaal_Scheurwijdte(&norm, nullptr, MIL_XC3, afstand, afstand, 0, 1, 0.0, -1e6, 0, 0, 0,
                                        0, 23, &MR, nullptr, &status, nullptr),
              0);
    EXPECT_EQ(status, KRBET_SCHEUR_ONGELDIGE_INVOER);
    EXPECT_EQ(MR, 0.0);
    EXPECT_EQ(KRBET_Scheur_Volledig(&norm, nullptr, MIL_XC3, afstand, afstand, 1, 0.0, -1e6, 1, nullptr,
                                    nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr),
              0);
    EXPECT_EQ(KRBET_tau_opneembaar_beton(&norm, 30.0, nullptr, 300, 0, 0, 0, 0, 0, nullptr, nullptr, nullptr),
              0);
    EXPECT_EQ(KRBET_bepaal_tau_max(&norm, 30.0, 1, 0, 0, 0, 0, 0, 1, nullptr, 300, 500, 90, 30, 1, 0, 0, 0, 0,
                                   0, nullptr, nullptr, nullptr, nullptr),
              0);
    KRBET_MINWAP_7_3_2 r{};
    EXPECT_EQ(EN2_P11_7_3_2(&norm, nullptr, 0.0, -1.0, 0.0, 0, &r, &status), 0);

    // a section with bars but every output left out
    TestSection t;
    t.AddRectangle(0, 0, 300, 500);
    ASSERT_EQ(t.SetConcrete(), 1);
    ASSERT_EQ(t.SetBars(Row(4, 16, 50, 50, 250)), 1);
    EXPECT_EQ(KRBET_Bepaal_Opneembaar_Moment(&t.normRec, &t.drsn, 0.0, -1.0, 1, 0, 0, 1, 0, 0, 0, nullptr,
                                             nullptr, 1, 0, 0, 0, 0, 0, nullptr),
              1);
    EXPECT_EQ(KRBET_Bepaal_Scheurwijdte(&t.normRec, &t.drsn, MIL_XC3, nullptr, nullptr, 0, 1, 0.0, -1.0, 1, 0,
                                        0, 0, 23, nullptr, nullptr, nullptr, nullptr),
              1);
    EXPECT_EQ(t.drsn.bScheurToestand, 1);
    EXPECT_EQ(KRBET_Scheur_Volledig(&t.normRec, &t.drsn, MIL_XC3, nullptr, nullptr, 1, 0.0, -1.0, 2, nullptr,
                                    nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr),
              1);
    EXPECT_EQ(KRBET_bepaal_tau_max(&t.normRec, 30.0, 1, 0, 0, 0, 0, 0, 1, &t.drsn, 300, 500, 90, 30, 1, 0, 0,
                                   0, 0, 0, nullptr, nullptr, nullptr, nullptr),
              1);
}
