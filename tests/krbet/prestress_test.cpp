// 5.10 prestress: forces and losses, the national factors, and the concrete stress at transfer of a section.
#include "scenario.h"
#include "section_fixture.h"

#include <krbet/prestress.h>

using namespace krbet_test;

TEST(Prestress, ForcesAndLosses)
{
    Norm n(NORM_EC_CEN);
    double v = -1, w = -1;
    EXPECT_EQ(EN2_P11_5_10_2_1_frm5_41(n.Rec(), 1000, 1395, &v), Ok); // 1000 mm2 x 1395 N/mm2
    EXPECT_TRUE(Rel(1.395e6, v));
    EXPECT_EQ(EN2_P11_5_10_3_h2(n.Rec(), 1e6, 5e4, &v), Ok); // Pm0 = Pmax - delta_Pi
    EXPECT_TRUE(Rel(9.5e5, v));
    EXPECT_EQ(EN2_P11_5_10_3_h3(n.Rec(), 1e4, 2e4, 3e4, 4e3, &v), Ok); // the sum of the immediate losses
    EXPECT_TRUE(Rel(6.4e4, v));
    // 5.10.3(2): min(0.75 1860, 0.85 1600) = min(1395, 1360) = 1360 N/mm2, over Ap = 150 mm2 204 kN
    EXPECT_TRUE(Rel(1360, EN2_P11_5_10_3_h2_sigma_pm0_toegestaan(n.Rec(), 1860, 1600)));
    EXPECT_EQ(EN2_P11_5_10_3_h2_Pm0_toegestaan(n.Rec(), 1860, 1600, 150, &v), Ok);
    EXPECT_TRUE(Rel(204000, v));
    EXPECT_EQ(EN2_P11_5_10_8_h1(n.Rec(), 1.1, 1e6, &v), Ok);
    EXPECT_TRUE(Rel(1.1e6, v));
    EXPECT_EQ(EN2_P11_5_10_8_h3(n.Rec(), 100, 1.2, &v), Ok);
    EXPECT_TRUE(Rel(120, v));
    EXPECT_EQ(EN2_P11_5_10_9_h1(n.Rec(), 1.1, 0.9, 1e6, &v, &w), Ok);
    EXPECT_TRUE(Rel(1.1e6, v) && Rel(0.9e6, w));

    // refused: the status says so and the outputs are 0
    EXPECT_EQ(EN2_P11_5_10_3_h2(n.Rec(), 5e4, 1e5, &v), Not_Ok); // losses larger than the force
    EXPECT_EQ(v, 0.0);
    EXPECT_EQ(EN2_P11_5_10_2_1_frm5_41(n.Rec(), -1, 1395, &v), Not_Ok);
    EXPECT_EQ(v, 0.0);
    EXPECT_EQ(EN2_P11_5_10_3_h3(n.Rec(), 1e4, -1, 0, 0, &v), Not_Ok);
    EXPECT_EQ(EN2_P11_5_10_3_h2_Pm0_toegestaan(n.Rec(), 0, 1600, 150, &v), Not_Ok);
    EXPECT_TRUE(Rel(kRefused, EN2_P11_5_10_3_h2_sigma_pm0_toegestaan(n.Rec(), 1860, 0)));
}

TEST(Prestress, TimeDependentLossesOfFormula546)
{
    Norm n(NORM_EC_CEN);
    // Ep/Ecm = 195000/35000 = 5.5714; numerator 0.0003 195000 + 0.8 50 + 5.5714 2 5 = 154.214;
    // denominator 1 + 5.5714 (1000/200000) (1 + 200000 200^2 / 8e9) (1 + 0.8 2) = 1.144857: 134.70 N/mm2
    double loss = -1;
    EXPECT_EQ(EN2_P11_5_10_6(n.Rec(), 0.0003, 195000, 50, 35000, 2, 5, 1000, 200000, 8e9, 200, &loss), Ok);
    EXPECT_TRUE(Rel(134.70, loss));
    // no modulus or no section: refused
    EXPECT_EQ(EN2_P11_5_10_6(n.Rec(), 0.0003, 195000, 50, 0, 2, 5, 1000, 200000, 8e9, 200, &loss), Not_Ok);
    EXPECT_EQ(loss, 0.0);
    EXPECT_EQ(EN2_P11_5_10_6(n.Rec(), 0.0003, 195000, 50, 35000, 2, 5, 1000, 0, 8e9, 200, &loss), Not_Ok);
}

TEST(Prestress, NationalFactorsByNorm)
{
    struct Expected
    {
        SHORT code;
        double k3, dsULS, gInf, gSup, rSup, rInf;
    };
    // the Dutch annex: k3 0.9, 50 N/mm2, gamma_delta_P 1.0 and r 1.0 in every analysis; recommended 0.95,
    // 100 N/mm2, 0.8 and 1.2, and without the kind of tendon the r of post-tensioned bonded tendons
    const Expected table[] = {{NORM_EC_NL, 0.9, 50, 1.0, 1.0, 1.0, 1.0},
                              {NORM_EC_B, 0.95, 100, 0.8, 1.2, 1.1, 0.9},
                              {NORM_EC_CEN, 0.95, 100, 0.8, 1.2, 1.1, 0.9}};
    for (const Expected& e : table)
    {
        Norm n(e.code);
        double k1 = 0, k2 = 0, k3 = 0, a = 0, b = 0;
        EXPECT_EQ(EN2_P11_NA_5_10_2_1_k(n.Rec(), &k1, &k2, &k3), TRUE);
        EXPECT_TRUE(Rel(0.8, k1) && Rel(0.9, k2) && Rel(e.k3, k3)) << e.code;
        EXPECT_TRUE(Rel(0.7, EN2_P11_NA_5_10_2_2_h5_k6(n.Rec())));
        EXPECT_EQ(EN2_P11_5_10_8_h2(&a), Ok);
        EXPECT_TRUE(Rel(e.dsULS, a)) << e.code;
        EXPECT_EQ(EN2_P11_5_10_8_h3_Opm(false, &a, &b), Ok);
        EXPECT_TRUE(Rel(e.gInf, a) && Rel(e.gSup, b)) << e.code;
        EXPECT_EQ(EN2_P11_5_10_8_h3_Opm(true, &a, &b), Ok);
        EXPECT_TRUE(Rel(1.0, a) && Rel(1.0, b)) << e.code;
        EXPECT_EQ(EN2_P11_NA_5_10_9_Opm(n.Rec(), &a, &b), Ok);
        EXPECT_TRUE(Rel(e.rSup, a) && Rel(e.rInf, b)) << e.code;
    }
    Norm old(NORM_NEN);
    double k1 = 1, k2 = 1, k3 = 1, a = 1;
    EXPECT_EQ(EN2_P11_NA_5_10_2_1_k(old.Rec(), &k1, &k2, &k3), FALSE);
    EXPECT_TRUE(k1 == 0.0 && k2 == 0.0 && k3 == 0.0);
    EXPECT_EQ(EN2_P11_5_10_8_h2(&a), Not_Ok);
    EXPECT_EQ(a, 0.0);
}

TEST(Prestress, StressLimitAtTransfer)
{
    Norm n(NORM_EC_CEN);
    KRBET_VOORSPANNING_AFLATEN blok{};
    blok.xpos = 99;
    double limit = 0;
    // 5.10.2.2(5): 0.6 fck(t) = 18; with longitudinal cracks shown not to occur k6 fck(t) = 0.7 30 = 21
    EXPECT_EQ(EN2_P11_5_10_2_2_h5(n.Rec(), 30, FALSE, &blok, &limit), Ok);
    EXPECT_TRUE(Rel(18, limit) && Rel(18, blok.sigma_max) && Rel(30, blok.fck_t0) && Rel(0.7, blok.k6));
    EXPECT_EQ(blok.xpos, 0.0);
    EXPECT_EQ(EN2_P11_5_10_2_2_h5(n.Rec(), 30, TRUE, &blok, &limit), Ok);
    EXPECT_TRUE(Rel(21, limit) && Rel(21, blok.sigma_max));
    EXPECT_EQ(EN2_P11_5_10_2_2_h5(n.Rec(), 0, TRUE, &blok, &limit), Not_Ok);
    EXPECT_TRUE(limit == 0.0 && blok.sigma_max == 0.0);
}

namespace
{

// b 300, h 400 (bottom at -400), 4 Ø10 per layer 41 mm from each face, the bars carrying the prestress p of
// the bottom and top layer [N/mm2], as the prestress check reads them.
void MakePrestressedSection(TestSection& t, double pBottom, double pTop)
{
    t.AddRectangle(0, -400, 300, 0);
    ASSERT_EQ(t.SetConcrete(), 1);
    ASSERT_EQ(KRBET_Bepaal_Drsn_Grootheden(&t.normRec, &t.drsn, 6, 2, 0, 0), 1);
    t.items.assign(8, KRBET_LANGSWAPITEM{});
    for (int i = 0; i < 8; ++i)
    {
        const bool bottom = i < 4;
        KRBET_SetLangsWapItem(&t.items[i], 30 + 80 * (i % 4), bottom ? -359 : -41, 10, 1, 2, t.steel, 1.0,
                              1.0, 0, 0, bottom ? pBottom : pTop, 0, 0.0, 0.0, 0);
    }
    ASSERT_EQ(KRBET_Set_Drsn_LangsWapening(&t.normRec, &t.drsn, 8, t.items.data(), 0), 1);
}

GOOD_BAD TransferCheck(TestSection& t, double Myg, BOOL noCracks, KRBET_VOORSPANNING_AFLATEN* blok)
{
    GOOD_BAD flag = GOOD;
    // fck(t) 25, fbr,t0 2.2, Eb,t0 28500
    EN2_P11_NA_5_10_2_2_h5_Obsolete(&t.normRec, &t.drsn, 25, 2.2, 28500, Myg, noCracks, blok, &flag);
    return flag;
}

} // namespace

TEST(Prestress, SectionStressAtTransfer)
{
    // transformed section: alpha_e - 1 = 200000/28500 - 1 = 6.0175, 314.16 mm2 a layer: A = 120000 + 2 1890.5
    // = 123781 mm2, centroid at -200, I = 300 400^3/12 + 2 1890.5 159^2 = 1.69559e9 mm4
    struct Case
    {
        double pBottom, pTop, Myg;
        BOOL noCracks;
        double sBottom, sTop;
        GOOD_BAD flag;
    };
    const Case cases[] = {
        // sagging 15 kNm: 1.5e7 200 / I = 1.769 N/mm2 at either face, below fbr,t0 and 0.6 25 = 15
        {0, 0, 1.5e7, FALSE, 1.769, -1.769, GOOD},
        // 20 kNm: 2.359 N/mm2 tension exceeds fbr,t0 2.2: the section cracks (7.1(2)). Cracked,
        // alpha_e 7.0175:
        // 150 x^2 + 6.0175 314.16 (x - 41) = 7.0175 314.16 (359 - x) gives x = 63.677 mm; I_cr = 300 x^3/3
        // + 1890.5 22.677^2 + 2204.6 295.323^2 = 2.1907e8 mm4; top 2e7 63.677 / I_cr = 5.813 <= 15
        {0, 0, 2.0e7, FALSE, 0, -5.813, GOOD},
        // hogging: the same section mirrored, the bottom compressed
        {0, 0, -2.0e7, FALSE, -5.813, 0, GOOD},
        // 60 kNm: 17.44 on the cracked section exceeds 0.6 25 = 15, not 0.7 25 = 17.5
        {0, 0, 6.0e7, FALSE, 0, -17.44, BAD},
        {0, 0, 6.0e7, TRUE, 0, -17.44, GOOD},
        // p 500 in both layers, P = 314159 N centric, 60 kNm: uncracked bottom -2.538 + 7.077 = 4.539 > 2.2.
        // Cracked, x from N: c [150 x^2 + 1890.5 (x - 41) + 2204.6 (x - 359)] = P and the moments about the
        // top: c [50 x^3 + 1890.5 (x - 41) 41 + 2204.6 (x - 359) 359] = 200 P - 6e7: x = 154.20 mm,
        // c = 0.094366, top c x = 14.551 <= 15
        {500, 500, 6.0e7, FALSE, 0, -14.551, GOOD},
        // P = 2 314.16 2500 = 1.5708e6 N centric: 1.5708e6 / 123781 = 12.690 <= 15
        {2500, 2500, 0, FALSE, -12.690, -12.690, GOOD},
        // p 3200: 16.243 exceeds 15, but not k6 fck(t) = 17.5
        {3200, 3200, 0, FALSE, -16.243, -16.243, BAD},
        {3200, 3200, 0, TRUE, -16.243, -16.243, GOOD},
        // the bottom layer only, p 1000: P = 314159 N at e = 159 mm: -P/A = -2.5380, P e 200 / I = 5.8919;
        // 30 kNm sagging 3.5386: bottom -2.5380 - 5.8919 + 3.5386 = -4.8913, top -2.5380 + 5.8919 - 3.5386 =
        // -0.1847
        {1000, 0, 3.0e7, FALSE, -4.8913, -0.1847, GOOD},
    };
    for (const Case& c : cases)
    {
        TestSection t;
        MakePrestressedSection(t, c.pBottom, c.pTop);
        KRBET_VOORSPANNING_AFLATEN blok{};
        EXPECT_EQ(TransferCheck(t, c.Myg, c.noCracks, &blok), c.flag) << c.pBottom << " " << c.Myg;
        EXPECT_TRUE(Rel(c.sBottom, blok.sigmaOnder) && Rel(c.sTop, blok.sigmaBoven))
            << c.pBottom << " " << c.Myg << ": " << blok.sigmaOnder << " " << blok.sigmaBoven;
    }
    // no section, or a bar without a prestress that can be read: not shown to satisfy
    GOOD_BAD flag = GOOD;
    EN2_P11_NA_5_10_2_2_h5_Obsolete(nullptr, nullptr, 25, 2.2, 28500, 0, FALSE, nullptr, &flag);
    EXPECT_EQ(flag, BAD);
    TestSection t;
    MakePrestressedSection(t, -5, 0);
    EXPECT_EQ(TransferCheck(t, 0, FALSE, nullptr), BAD);
}
