// Shear, torsion, partially loaded areas and fatigue (6.1 to 6.8), the shear reinforcement rules of 9.2.2 and
// the shear check of a section: refusals, deviations and hand checks.
#include "scenario.h"
#include "section_fixture.h"

#include <krbet/bars.h>
#include <krbet/messages.h>
#include <krbet/shear.h>

#include <algorithm>
#include <cmath>
#include <string>

using namespace krbet_test;

// The self-test's scenario holds the clause values of 6.1 to 6.8 under both codes; these cases check the
// Eurocode's value where a scenario's differs (the register of expected failures gives the clause), the
// refusals, and what the scenario does not reach.
TEST(ShearClauses, RefusalsAndTheStrutAngle)
{
    for (SHORT code : {NORM_EC_NL, NORM_EC_CEN})
    {
        Norm n(code);
        const NormFnRecord* r = n.Rec();
        double tau = -1;
        EN2_P11_6_2(r, 120000, 0, 0, &tau);
        EXPECT_TRUE(std::isnan(tau)); // no area (the scenario's 0)
        // 6.2.3(2): cot theta = (16/4 + sqrt(16 - 4)) / 2 = 3.73 is limited to 2.5: theta = 21.80 degrees
        EXPECT_TRUE(Rel(21.8014, EN2_P11_6_2_2_theta(r, 4, 50), 1e-5)); // the scenario's 0.954
        EXPECT_TRUE(Rel(45.0, EN2_P11_6_2_2_theta(r, 9, 50)));          // struts crush even at 45 degrees
    }
    // in fire with fyk 0 rho is refused (the scenario's 0), as is sigma_cp without an area (its 99999)
    EXPECT_TRUE(Rel(kRefused, EN2_P11_6_2_2_h1_rho_l(1900, 500, 200, TRUE, 435, 0)));
    EXPECT_TRUE(Rel(kRefused, EN2_P11_NA_6_2_3_sigma_cp(100000, 0)));
}

TEST(ShearClauses, FatigueFactorsOfTable62)
{
    // no kind of bar (0) is refused (the scenario's 0); post-tensioned steel takes the other column
    EXPECT_TRUE(Rel(kRefused, EN2_P11_6_8_2_t6_2(STAAF_ONBEKEND, FALSE, 0)));
    EXPECT_TRUE(Rel(0.7, EN2_P11_6_8_2_t6_2(STAAF_GERIBD, TRUE, 30))); // post-tensioned up to C50/60
    EXPECT_TRUE(Rel(0.25, EN2_P11_6_8_2_t6_2(STAAF_STRENG_7, TRUE, 80)));
}

// 9.2.2(8) (9.8N): st,max = 0.75 d <= 600 mm under the recommended values, whatever VEd (the self-test's 500
// for d 750, 800 and for VEd 1 is registered).
TEST(ShearReinforcementRules, TransverseSpacingOfLegs)
{
    Norm n(NORM_EC_CEN);
    const struct
    {
        double d, VEd, VRdMax, stMax;
    } h8[] = {{750, 9999, 9999, 562.5}, {800, 2500, 5000, 600}, {400, 1, 2, 300}};
    for (const auto& c : h8)
    {
        EXPECT_TRUE(Rel(c.stMax, EN2_P11_NA_9_2_2_h8(n.Rec(), c.d, c.VEd, c.VRdMax))) << c.d << " " << c.VEd;
    }
}

namespace
{

// The beam b = 300, h = 500, C30/37, B500B with its 4 Ø16 at 50 mm as the longitudinal reinforcement of the
// shear check, as the calculation sets it: one item of Asl / (area of Ø10) bars at d = 450 from the top.
void MakeShearBeam(TestSection& t, double Asl)
{
    t.AddRectangle(0, 0, 300, 500);
    ASSERT_EQ(t.SetConcrete(), 1);
    t.items.assign(1, KRBET_LANGSWAPITEM{});
    const double n = Asl / 78.53981633974483;
    KRBET_SetLangsWapItem(&t.items[0], 0.0, 50.0, 10.0, 0, 2, t.steel, n, n, 0, 0, 0.0, 0, 0.0, 0.0, 0);
    ASSERT_EQ(KRBET_Set_Drsn_LangsWapening(&t.normRec, &t.drsn, 1, t.items.data(), 0), 1);
}

struct Shear
{
    double vRdc, vRdmax, vRds, z;
    int used;
};

Shear Compute(TestSection& t, double bw, double Asl, double theta, int lever, double dB, double s,
              double fck = 30.0)
{
    Shear r{};
    KRBET_tau_opneembaar_beton(&t.normRec, fck, &t.drsn, bw, 0.0, 1e30, 0.0, Asl, 100.0, &r.vRdc, nullptr,
                               nullptr);
    KRBET_HEFBOOMSARM arm{0.0, lever, 0};
    KRBET_bepaal_tau_max(&t.normRec, fck, 1, 0.0, 0, 99999.0, 99999.0, 99999.0, 1, &t.drsn, bw, 500, 90.0,
                         theta, lever, 0.0, -1.0, 0.0, 0, 0.0, &arm, &r.vRdmax, nullptr, &arm.iGebruikt);
    r.z = arm.z;
    r.used = arm.iGebruikt;
    const double Asw = 2.0 * KRBET_WapOpp(dB);
    KRBET_bepaal_tau_staal(&t.normRec, 1, 0.0, 0, 99999.0, 99999.0, 99999.0, 1, &t.drsn, bw, 500, 90.0, theta,
                           s > 0 ? Asw / s : 0.0, t.steel, 0.0, -1.0, 0.0, lever, 0, 0.0, &r.vRds, nullptr);
    return r;
}

} // namespace

// Beam b = 300, d = 450, Asl = 804.25, C30/37, code 4:
// 6.2a: k = 1 + sqrt(200/450) = 1.6667, rho = 804.25/135000 = 0.0059574, CRd,c = 0.18/1.5 = 0.12:
//       vRd,c = 0.12 * 1.6667 * (100 * 0.0059574 * 30)^(1/3) = 0.12 * 1.6667 * 2.6145 = 0.52290 N/mm2 > vmin
//       = 0.035 * 1.6667^1.5 * 30^0.5 = 0.41248, so VRd,c = 0.52290 * 300 * 450 = 70.59 kN.
// Ø8 two-legged at 200, cot theta = 2.5, z = 0.9 d = 405: VRd,s = 100.53/200 * 405 * 434.78 * 2.5 = 221.28
// kN; with z from MRd (x = 71.99, z = 450 - 0.41597 x = 420.05): 229.50 kN. VRd,max = 300 * 405 * 0.528 * 20
// / (2.5 + 0.4) = 442.43 kN (theta = 45 degrees: 641.52 kN). rho_w,min = 0.08 sqrt(30)/500 = 0.00087636:
// Asw,min = 262.9 mm2 per metre of a 300 web.
TEST(ShearCheck, BeamByHand)
{
    TestSection t;
    const double Asl = 4 * BarArea(16);
    MakeShearBeam(t, Asl);
    const double bd = 300.0 * 450.0;
    const Shear a = Compute(t, 300, Asl, 21.801409, HEFBOOMSARM_09D, 8, 200);
    EXPECT_TRUE(Rel(70.592e3, a.vRdc * bd, 1e-4));
    EXPECT_TRUE(Rel(221.28e3, a.vRds * bd, 1e-4));
    EXPECT_TRUE(Rel(442.43e3, a.vRdmax * bd, 1e-4));
    EXPECT_DOUBLE_EQ(a.z, 405.0);
    EXPECT_EQ(a.used, HEFBOOMSARM_09D);
    const Shear b = Compute(t, 300, Asl, 45.0, HEFBOOMSARM_MRD, 8, 200);
    EXPECT_TRUE(Rel(420.05, b.z, 1e-4));
    EXPECT_EQ(b.used, HEFBOOMSARM_MRD);
    EXPECT_TRUE(Rel(229.50e3 / 2.5, b.vRds * bd, 1e-4)); // cot 45 = 1
    EXPECT_TRUE(Rel(641.52e3 * 420.05 / 405.0, b.vRdmax * bd, 1e-4));
    // theta beyond the limits of (6.7N) is held at them
    EXPECT_DOUBLE_EQ(Compute(t, 300, Asl, 10.0, HEFBOOMSARM_09D, 8, 200).vRds, a.vRds);

    double rho = 0, AswMin = 0;
    ASSERT_EQ(
        EN2_P11_NA_9_2_2_h5(&t.normRec, 30, 500, 0.0, 300, 1000.0, 90.0, &rho, nullptr, &AswMin, nullptr), 1);
    EXPECT_TRUE(Rel(262.91, AswMin, 1e-4));
    double sl = 0, sb = 0, st = 0;
    EXPECT_TRUE(Rel(337.5, KRBET_bep_max_hoh_bgl(&t.normRec, 500, 300, 50, 1, 90.0, 45.0, 0, 0.0, 9999.0,
                                                 9999.0, &sl, &sb, &st)));
    EXPECT_TRUE(Rel(337.5, sl) && Rel(540, sb) && Rel(337.5, st));
}

namespace
{

// A rectangle b x h with the longitudinal reinforcement of the shear check as one item of Asl at depth d from
// the top, as the calculation sets it.
void MakeShearSection(TestSection& t, double b, double h, double d, double Asl)
{
    t.AddRectangle(0, 0, b, h);
    ASSERT_EQ(t.SetConcrete(), 1);
    t.items.assign(1, KRBET_LANGSWAPITEM{});
    const double n = Asl / 78.53981633974483;
    KRBET_SetLangsWapItem(&t.items[0], 0.0, h - d, 10.0, 0, 2, t.steel, n, n, 0, 0, 0.0, 0, 0.0, 0.0, 0);
    ASSERT_EQ(KRBET_Set_Drsn_LangsWapening(&t.normRec, &t.drsn, 1, t.items.data(), 0), 1);
}

constexpr double kCot25 = 21.801409486351812; // theta with cot theta = 2.5 [degrees]

} // namespace

// vRd,c of 6.2.2(1) by hand: CRd,c = 0.18/1.5 = 0.12, k = 1 + sqrt(200/d) <= 2, rho_l = Asl/(bw d) <= 0.02,
// vmin = 0.035 k^1.5 fck^0.5, k1 = 0.15 and sigma_cp = -NEd/Ac < 0.2 fcd (NEd tension positive, as in the
// bending calls). The Dutch annex takes the same values.
TEST(ShearCheck, ConcreteResistanceByHand)
{
    const struct
    {
        SHORT code;
        double fck, b, h, d, Asl, NEd, Ac, vRdc;
        const char* what;
    } cases[] = {
        {NORM_EC_CEN, 30, 300, 500, 450, 804.25, 0, 1e30,
         0.12 * (1 + std::sqrt(200 / 450.0)) * std::cbrt(100 * 804.25 / (300 * 450.0) * 30), "6.2a"},
        {NORM_EC_NL, 30, 300, 500, 450, 804.25, 0, 1e30,
         0.12 * (1 + std::sqrt(200 / 450.0)) * std::cbrt(100 * 804.25 / (300 * 450.0) * 30), "6.2a, NL"},
        {NORM_EC_CEN, 30, 300, 500, 450, 804.25, -300e3, 300 * 500.0,
         0.12 * (1 + std::sqrt(200 / 450.0)) * std::cbrt(100 * 804.25 / (300 * 450.0) * 30) +
             0.15 * 300e3 / (300 * 500.0),
         "sigma_cp 2.0 < 0.2 fcd = 4.0"},
        {NORM_EC_CEN, 30, 300, 500, 450, 804.25, -1200e3, 300 * 500.0,
         0.12 * (1 + std::sqrt(200 / 450.0)) * std::cbrt(100 * 804.25 / (300 * 450.0) * 30) +
             0.15 * 0.2 * 30 / 1.5,
         "sigma_cp 8.0 held at 0.2 fcd"},
        {NORM_EC_NL, 30, 300, 500, 450, 804.25, -1200e3, 300 * 500.0,
         0.12 * (1 + std::sqrt(200 / 450.0)) * std::cbrt(100 * 804.25 / (300 * 450.0) * 30) +
             0.15 * 0.2 * 30 / 1.5,
         "sigma_cp held, NL"},
        {NORM_EC_CEN, 30, 300, 500, 450, 804.25, 150e3, 300 * 500.0,
         0.12 * (1 + std::sqrt(200 / 450.0)) * std::cbrt(100 * 804.25 / (300 * 450.0) * 30) -
             0.15 * 150e3 / (300 * 500.0),
         "axial tension lowers it"},
        {NORM_EC_CEN, 30, 1000, 200, 150, 300, 0, 1e30, 0.035 * std::pow(2.0, 1.5) * std::sqrt(30.0),
         "k = 2.15 held at 2; vmin 0.542 > 0.12 * 2 * (100 * 0.002 * 30)^(1/3) = 0.436"},
        {NORM_EC_CEN, 30, 300, 500, 450, 3000, 0, 1e30,
         0.12 * (1 + std::sqrt(200 / 450.0)) * std::cbrt(100 * 0.02 * 30), "rho_l 0.0222 held at 0.02"},
        {NORM_EC_CEN, 70, 300, 500, 450, 804.25, -1500e3, 300 * 500.0,
         0.12 * (1 + std::sqrt(200 / 450.0)) * std::cbrt(100 * 804.25 / (300 * 450.0) * 70) +
             0.15 * 0.2 * 70 / 1.5,
         "C70/85, sigma_cp 10 held at 0.2 fcd = 9.33"},
    };
    for (const auto& c : cases)
    {
        TestSection t(c.code, c.fck);
        MakeShearSection(t, c.b, c.h, c.d, c.Asl);
        double v = 0, va = 0, vb = 0;
        ASSERT_EQ(KRBET_tau_opneembaar_beton(&t.normRec, c.fck, &t.drsn, c.b, c.NEd, c.Ac, 0.0, c.Asl, 100.0,
                                             &v, &va, &vb),
                  1)
            << c.what;
        EXPECT_TRUE(Rel(c.vRdc, v, 1e-6)) << c.what;
        EXPECT_DOUBLE_EQ(v, std::max(va, vb)) << c.what;
    }
}

// Without a longitudinal area (the slab example: 1000 x 250, C25/30, Dutch annex) d is the effective height
// the caller sets as the reinforcement band from the top face, 209: k = 1 + sqrt(200 / 209) = 1.9782, rho_l =
// 0, vRd,c = vmin = 0.035 x 1.9782^1.5 x sqrt(25) = 0.4869 (VRd,c = 1000 x 0.4869 x 209 = 101.8 kN). Without
// a band it is 0.9 h = 225: k = 1.9428, vmin = 0.4739, and z = 0.9 d follows the same d.
TEST(ShearCheck, EffectiveDepthWithoutBarsFromTheBandSet)
{
    for (const bool band : {true, false})
    {
        TestSection t(NORM_EC_NL, 25);
        MakeShearSection(t, 1000, 250, 209, 0.0);
        if (band)
        {
            ASSERT_EQ(KRBET_Set_Drsn_Pos_LangsWapening(&t.normRec, &t.drsn, 250, 41), 1);
        }
        const double d = band ? 209 : 225;
        double v = 0;
        ASSERT_EQ(KRBET_tau_opneembaar_beton(&t.normRec, 25, &t.drsn, 1000, 0.0, 1e30, 0.0, 0.0, 100.0, &v,
                                             nullptr, nullptr),
                  1);
        EXPECT_TRUE(Rel(0.035 * std::pow(1 + std::sqrt(200 / d), 1.5) * 5, v, 1e-9)) << band;
        EXPECT_NEAR(band ? 0.4869 : 0.4739, v, 1e-4);
        KRBET_HEFBOOMSARM arm{0.0, HEFBOOMSARM_MRD, 0};
        double vmax = 0;
        ASSERT_EQ(KRBET_bepaal_tau_max(&t.normRec, 25, 1, 0, 0, 0, 0, 0, 1, &t.drsn, 1000, 250, 90, kCot25,
                                       HEFBOOMSARM_MRD, 0, -1, 0, 0, 0, &arm, &vmax, nullptr, nullptr),
                  1);
        EXPECT_DOUBLE_EQ(0.9 * d, arm.z) << band; // no bars for a lever arm from MRd
        EXPECT_EQ(HEFBOOMSARM_09D, arm.iGebruikt);
    }
}

// One d for every value, from the band set from a face, wherever the gravity line lies: beam 300 x 600,
// C35/45 (fcd 23.333), code 4, Asl 3Ø20 = 942.48 at depth d from the compressed face, cot theta 2.5, two
// legs of Ø8 at 150. k = min(1 + sqrt(200 / d), 2), rho_l = min(Asl / (bw d), 0.02), vRd,c of (6.2a) (above
// vmin); z from MRd with the compressed face where the band begins: the parabola-rectangle block (17/21 x
// b fcd, its force 99/238 x below the face) against the bar, yielding (x = Asl fyd / (17/21 b fcd) = 72.31)
// or, at d = 45, elastic at eps_cu2 = 3.5 per mille (x^2 + 116.42 x - 116.42 d = 0: x = 34.67, z = 30.58).
// At d = 45: vRd,c = 0.12 x 2 x (100 x 0.02 x 35)^(1/3) = 0.9891 (VRd,c 13.35 kN), vRd,max = (30.58 / 45)
// x 0.516 x 23.333 / 2.9 = 2.8217 (38.09 kN). A bar above the gravity line was taken for top bars in
// tension: d became h - d (555 for 45), and z and the stresses followed it.
TEST(ShearCheck, EffectiveDepthAndDirectionFromTheBandAtAnyDepth)
{
    constexpr double b = 300, h = 600, fck = 35, fcd = fck / 1.5, fyd = 500 / 1.15;
    const double Asl = 3 * BarArea(20), Asw = 2 * BarArea(8), s = 150, nu1 = 0.6 * (1 - fck / 250);
    const double block = 17.0 / 21 * b * fcd, depth = 99.0 / 238;
    for (const bool fromTop : {true, false})
        for (const double d : {45.0, 299.0, 301.0, 560.0})
        {
            TestSection t(NORM_EC_CEN, fck);
            t.AddRectangle(0, 0, b, h);
            ASSERT_EQ(t.SetConcrete(), 1);
            t.items.assign(1, KRBET_LANGSWAPITEM{});
            const double n = Asl / 78.53981633974483, ds = fromTop ? h - d : d;
            KRBET_SetLangsWapItem(&t.items[0], 0.0, ds, 10.0, 0, 2, t.steel, n, n, 0, 0, 0.0, 0, 0.0, 0.0, 0);
            ASSERT_EQ(KRBET_Set_Drsn_LangsWapening(&t.normRec, &t.drsn, 1, t.items.data(), 0), 1);
            ASSERT_EQ(KRBET_Set_Drsn_Pos_LangsWapening(&t.normRec, &t.drsn, fromTop ? h : 0.0, ds), 1);

            const double k = std::min(1 + std::sqrt(200 / d), 2.0), rho = std::min(Asl / (b * d), 0.02);
            const double vRdc =
                std::max(0.12 * k * std::cbrt(100 * rho * fck), 0.035 * std::pow(k, 1.5) * std::sqrt(fck));
            double x = Asl * fyd / block;
            if (0.0035 * (d - x) / x < fyd / 200000) // the bar does not yield
            {
                const double p = Asl * 200000 * 0.0035 / block;
                x = (-p + std::sqrt(p * p + 4 * p * d)) / 2;
            }
            const double z = d - depth * x;
            const double vRdmax = z / d * nu1 * fcd / 2.9, vRds = Asw / s * z * fyd * 2.5 / (b * d);

            const Shear r = Compute(t, b, Asl, kCot25, HEFBOOMSARM_MRD, 8, s, fck);
            const std::string what =
                (fromTop ? "from the top, d " : "from the bottom, d ") + std::to_string(d);
            EXPECT_TRUE(Rel(vRdc, r.vRdc, 1e-6)) << what << ": " << r.vRdc;
            EXPECT_EQ(HEFBOOMSARM_MRD, r.used) << what;
            EXPECT_TRUE(Rel(z, r.z, 1e-3)) << what << ": " << r.z;
            EXPECT_TRUE(Rel(vRdmax, r.vRdmax, 1e-3)) << what << ": " << r.vRdmax;
            EXPECT_TRUE(Rel(vRds, r.vRds, 1e-3)) << what << ": " << r.vRds;
            if (d == 45)
            {
                EXPECT_NEAR(30.58, r.z, 0.01);
                EXPECT_NEAR(13.35e3, r.vRdc * b * d, 10);
                EXPECT_NEAR(38.09e3, r.vRdmax * b * d, 10);
            }
        }
}

// Axial tension of 6 N/mm2 on a slab 1000 x 200, d = 150, Asl = 300 (k = 2, rho = 0.002), C30/37:
// (6.2a) 0.12 * 2 * (100 * 0.002 * 30)^(1/3) - 0.15 * 6 = -0.4639, (6.2b) 0.035 * 2^1.5 * 30^0.5 - 0.9 =
// -0.3578: a negative resistance is none, vRd,c = 0 (message 134 has the text the caller adds).
TEST(ShearCheck, AxialTensionLeavesNoConcreteResistance)
{
    TestSection t;
    MakeShearSection(t, 1000, 200, 150, 300);
    double v = -1, va = 0, vb = 0;
    ASSERT_EQ(KRBET_tau_opneembaar_beton(&t.normRec, 30, &t.drsn, 1000, 6.0 * 200000, 200000, 0.0, 300, 100.0,
                                         &v, &va, &vb),
              1);
    EXPECT_EQ(v, 0.0);
    EXPECT_TRUE(Rel(0.12 * 2 * std::cbrt(100 * 0.002 * 30) - 0.9, va, 1e-9));
    EXPECT_TRUE(Rel(0.035 * std::pow(2.0, 1.5) * std::sqrt(30.0) - 0.9, vb, 1e-9));
    char text[200];
    EXPECT_EQ(
        KRBET_GetMeldingTekst(KRBET_MELDING_WAARSCHUWING, KRBETMLD_VRDC_NUL, text, 200, NORM_EC_CEN, ""), 1);
    // the same slab under compression of 3 N/mm2 (below 0.2 fcd = 4) gains k1 sigma_cp = 0.45
    ASSERT_EQ(KRBET_tau_opneembaar_beton(&t.normRec, 30, &t.drsn, 1000, -3.0 * 200000, 200000, 0.0, 300,
                                         100.0, &v, &va, &vb),
              1);
    EXPECT_TRUE(Rel(0.035 * std::pow(2.0, 1.5) * std::sqrt(30.0) + 0.45, v, 1e-9));
}

// vRd,s (6.13) and vRd,max (6.14) with inclined links by hand: z = 0.9 d = 405, fywd = 500/1.15, nu1 = 0.6 (1
// - fck/250), fcd = fck/1.5, alpha_cw = 1; two legs of Ø8 (100.53 mm2) at 150 mm. Stresses are per bw d.
TEST(ShearCheck, InclinedLinksAndStrutsByHand)
{
    const double Asw = 2 * BarArea(8), s = 150, bd = 300 * 450.0, z = 0.9 * 450;
    const double sin45 = std::sqrt(0.5), sin60 = std::sqrt(3.0) / 2, cot60 = 1 / std::sqrt(3.0);
    const struct
    {
        SHORT code;
        double fck, alpha, theta, VRds, VRdmax;
    } cases[] = {
        {NORM_EC_CEN, 30, 90, 45, Asw / s * z * 500 / 1.15 * (1 + 0) * 1,
         300 * z * 0.6 * (1 - 30 / 250.0) * 30 / 1.5 * (1 + 0) / (1 + 1)},
        {NORM_EC_CEN, 30, 45, 45, Asw / s * z * 500 / 1.15 * (1 + 1) * sin45,
         300 * z * 0.6 * (1 - 30 / 250.0) * 30 / 1.5 * (1 + 1) / (1 + 1)},
        {NORM_EC_CEN, 30, 45, kCot25, Asw / s * z * 500 / 1.15 * (2.5 + 1) * sin45,
         300 * z * 0.6 * (1 - 30 / 250.0) * 30 / 1.5 * (2.5 + 1) / (1 + 2.5 * 2.5)},
        {NORM_EC_NL, 30, 45, kCot25, Asw / s * z * 500 / 1.15 * (2.5 + 1) * sin45,
         300 * z * 0.6 * (1 - 30 / 250.0) * 30 / 1.5 * (2.5 + 1) / (1 + 2.5 * 2.5)},
        {NORM_EC_CEN, 30, 60, 30, Asw / s * z * 500 / 1.15 * (std::sqrt(3.0) + cot60) * sin60,
         300 * z * 0.6 * (1 - 30 / 250.0) * 30 / 1.5 * (std::sqrt(3.0) + cot60) / (1 + 3)},
        {NORM_EC_CEN, 70, 90, kCot25, Asw / s * z * 500 / 1.15 * 2.5,
         300 * z * 0.6 * (1 - 70 / 250.0) * 70 / 1.5 * 2.5 / (1 + 2.5 * 2.5)},
        // cot theta held within 1..2.5 also with inclined links: 60 degrees counts as 45, 15 as cot 2.5
        {NORM_EC_CEN, 30, 45, 60, Asw / s * z * 500 / 1.15 * (1 + 1) * sin45,
         300 * z * 0.6 * (1 - 30 / 250.0) * 30 / 1.5 * (1 + 1) / (1 + 1)},
        {NORM_EC_CEN, 30, 45, 15, Asw / s * z * 500 / 1.15 * (2.5 + 1) * sin45,
         300 * z * 0.6 * (1 - 30 / 250.0) * 30 / 1.5 * (2.5 + 1) / (1 + 2.5 * 2.5)},
    };
    for (const auto& c : cases)
    {
        TestSection t(c.code, c.fck);
        MakeShearSection(t, 300, 500, 450, 4 * BarArea(16));
        double vRds = 0, vRdmax = 0, zUsed = 0;
        ASSERT_EQ(KRBET_bepaal_tau_staal(&t.normRec, 1, 0.0, 0, 0, 0, 0, 1, &t.drsn, 300, 500, c.alpha,
                                         c.theta, Asw / s, t.steel, 0.0, -1.0, 0.0, HEFBOOMSARM_09D, 0, 0.0,
                                         &vRds, &zUsed),
                  1);
        KRBET_HEFBOOMSARM arm{0.0, HEFBOOMSARM_09D, 0};
        ASSERT_EQ(KRBET_bepaal_tau_max(&t.normRec, c.fck, 1, 0.0, 0, 0, 0, 0, 1, &t.drsn, 300, 500, c.alpha,
                                       c.theta, HEFBOOMSARM_09D, 0.0, -1.0, 0.0, 0, 0.0, &arm, &vRdmax,
                                       nullptr, &arm.iGebruikt),
                  1);
        EXPECT_DOUBLE_EQ(zUsed, z);
        EXPECT_TRUE(Rel(c.VRds, vRds * bd, 1e-6))
            << c.code << " " << c.fck << " " << c.alpha << " " << c.theta;
        EXPECT_TRUE(Rel(c.VRdmax, vRdmax * bd, 1e-6))
            << c.code << " " << c.fck << " " << c.alpha << " " << c.theta;
    }
}

// 9.2.2(5) (9.5N) rho_w,min = 0.08 sqrt(fck) / fyk and Asw,min = rho_w,min s bw sin alpha (9.4); 9.2.2(6)
// (9.6N) sl,max = 0.75 d (1 + cot alpha), at most 300 mm under the Dutch annex.
TEST(ShearReinforcementRules, LeastRatioAndSpacingByHand)
{
    const struct
    {
        double fck, fyk, bw, alpha, rho, AswPerMetre;
    } ratios[] = {
        {20, 500, 300, 90, 0.08 * std::sqrt(20.0) / 500, 0.08 * std::sqrt(20.0) / 500 * 1000 * 300},
        {50, 400, 250, 90, 0.08 * std::sqrt(50.0) / 400, 0.08 * std::sqrt(50.0) / 400 * 1000 * 250},
        {90, 500, 400, 45, 0.08 * std::sqrt(90.0) / 500,
         0.08 * std::sqrt(90.0) / 500 * 1000 * 400 * std::sqrt(0.5)},
    };
    for (SHORT code : {NORM_EC_NL, NORM_EC_CEN})
    {
        Norm n(code);
        for (const auto& c : ratios)
        {
            double rho = 0, perLength = 0, Asw = 0, fyk = 0;
            ASSERT_EQ(EN2_P11_NA_9_2_2_h5(n.Rec(), c.fck, c.fyk, 0.0, c.bw, 1000.0, c.alpha, &rho, &perLength,
                                          &Asw, &fyk),
                      1);
            EXPECT_TRUE(Rel(c.rho, rho, 1e-9)) << c.fck;
            EXPECT_TRUE(Rel(c.AswPerMetre, Asw, 1e-9)) << c.fck;
            EXPECT_TRUE(Rel(c.AswPerMetre / 1000, perLength, 1e-9)) << c.fck;
            EXPECT_DOUBLE_EQ(fyk, c.fyk);
        }
        const double d = 380;
        const double sl45 = 0.75 * d * (1 + 1), sl90 = 0.75 * d * (1 + 0);
        EXPECT_TRUE(Rel(code == NORM_EC_NL ? std::min(sl45, 300.0) : sl45,
                        EN2_P11_NA_9_2_2_h6(n.Rec(), d, TRUE, 45)));
        EXPECT_TRUE(Rel(code == NORM_EC_NL ? std::min(sl90, 300.0) : sl90,
                        EN2_P11_NA_9_2_2_h6(n.Rec(), d, TRUE, 90)));
        double sl = 0, sb = 0, st = 0;
        KRBET_bep_max_hoh_bgl(n.Rec(), 420, 300, 420 - d, 1, 45.0, 45.0, 0, 0.0, 0.0, 9999.0, &sl, &sb, &st);
        EXPECT_TRUE(Rel(code == NORM_EC_NL ? std::min(sl45, 300.0) : sl45, sl));
        EXPECT_TRUE(Rel(0.6 * d * (1 + 1), sb)); // 9.2.2(7) (9.7N)
    }
}

// Shear resistance rises with the link area and falls with the spacing; a link of no size, no spacing or no
// link steel gives 0 (and a return of 0), never NaN.
TEST(ShearCheck, LinkAreaAndSpacingAndBadInput)
{
    TestSection t;
    const double Asl = 4 * BarArea(16);
    MakeShearBeam(t, Asl);
    double last = 0;
    for (double dB : {6.0, 8.0, 10.0, 12.0, 16.0})
    {
        const double v = Compute(t, 300, Asl, 30, HEFBOOMSARM_MRD, dB, 200).vRds;
        EXPECT_GT(v, last) << dB;
        last = v;
    }
    last = 1e30;
    for (double s : {75.0, 100.0, 150.0, 200.0, 300.0})
    {
        const double v = Compute(t, 300, Asl, 30, HEFBOOMSARM_MRD, 10, s).vRds;
        EXPECT_LT(v, last) << s;
        last = v;
    }
    EXPECT_EQ(Compute(t, 300, Asl, 30, HEFBOOMSARM_MRD, 0.0, 200).vRds, 0.0);
    EXPECT_EQ(Compute(t, 300, Asl, 30, HEFBOOMSARM_MRD, 8.0, 0.0).vRds, 0.0);
    double v = 1;
    EXPECT_EQ(KRBET_bepaal_tau_staal(&t.normRec, 1, 0.0, 0, 0, 0, 0, 1, &t.drsn, 300, 500, 90.0, 30, 0.5,
                                     nullptr, 0.0, -1.0, 0.0, 1, 0, 0.0, &v, nullptr),
              0);
    EXPECT_EQ(v, 0.0);
    EXPECT_EQ(KRBET_bepaal_tau_staal(&t.normRec, 1, 0.0, 0, 0, 0, 0, 1, &t.drsn, 300, 500, 90.0, 30, 0.5,
                                     t.concrete, 0.0, -1.0, 0.0, 1, 0, 0.0, &v, nullptr),
              0);
    double rho = 1, AswMin = 1;
    EXPECT_EQ(EN2_P11_NA_9_2_2_h5(&t.normRec, 30, 0.0, 0.0, 300, 1000, 90, &rho, nullptr, &AswMin, nullptr),
              0);
    EXPECT_EQ(AswMin, 0.0);
    EXPECT_EQ(rho, 0.0);
    // no longitudinal bar: d = 0.9 h and z = 0.9 d, the minimum of (6.2b) without rho
    TestSection bare;
    bare.AddRectangle(0, 0, 300, 500);
    ASSERT_EQ(bare.SetConcrete(), 1);
    const Shear s = Compute(bare, 300, 0.0, 30, HEFBOOMSARM_MRD, 8, 200);
    EXPECT_EQ(s.used, HEFBOOMSARM_09D);
    EXPECT_TRUE(Rel(0.9 * 450, s.z));
    EXPECT_TRUE(std::isfinite(s.vRdc) && s.vRdc > 0.0);
}

// The shear step's messages: a list that grows, the texts with their values, release.
TEST(ShearCheck, MessageList)
{
    Norm n(NORM_EC_CEN);
    KRBET_MELDINGEN list{};
    for (int i = 0; i < 20; ++i)
    {
        ASSERT_EQ(KRBET_AddMeldingA(n.Rec(), &list, KRBET_MELDING_WAARSCHUWING, KRBETMLD_BEUGELAFSTAND, 1, -1,
                                    0, 300.0 + i, 250.0, 0.0, 0),
                  1);
    }
    EXPECT_EQ(list.nAantal, 20);
    char text[400];
    ASSERT_EQ(KRBET_GetMeldingRegel(n.Rec(), &list, 19, text, sizeof text), 1);
    EXPECT_NE(std::string(text).find("319 mm > 250 mm"), std::string::npos) << text;
    EXPECT_EQ(KRBET_GetMeldingRegel(n.Rec(), &list, 20, text, sizeof text), 0);
    EXPECT_STREQ(text, "");
    KRBET_FreeMeldingen(n.Rec(), &list);
    EXPECT_EQ(list.nAantal, 0);
    EXPECT_EQ(list.pMeldingen, nullptr);
    KRBET_FreeMeldingen(n.Rec(), &list); // twice is harmless

    EXPECT_EQ(
        KRBET_GetMeldingTekst(KRBET_MELDING_OPMERKING, KRBETMLD_HCEF_VERHOOGD, text, 400, NORM_EC_CEN, ""),
        1);
    EXPECT_NE(std::string(text).find("c + \xD8"), std::string::npos);
    for (int number : {KRBETMLD_HEFBOOMSARM_MRD, KRBETMLD_HEFBOOMSARM_09D, KRBETMLD_BEUGELSNEDEN,
                       KRBETMLD_GEEN_BEUGELSTAAL})
    {
        EXPECT_EQ(KRBET_GetMeldingTekst(KRBET_MELDING_WAARSCHUWING, number, text, 400, NORM_EC_CEN, ""), 1)
            << number;
    }
    EXPECT_EQ(KRBET_GetMeldingTekst(KRBET_MELDING_WAARSCHUWING, 999, text, 400, NORM_EC_CEN, ""), 0);
    EXPECT_STREQ(text, "");
    EXPECT_EQ(
        KRBET_GetMeldingTekst(KRBET_MELDING_OPMERKING, KRBETMLD_HCEF_VERHOOGD, text, 10, NORM_EC_CEN, ""), 1);
    EXPECT_EQ(std::string(text).size(), 9u); // cut to the buffer
}
