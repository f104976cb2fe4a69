// Bending capacity of sections, and bad input refused.
#include "section_fixture.h"

#include <cmath>

using namespace krbet_test;

// Hand check, horizontal branch: x = As fyd / (alpha_R b fcd) with alpha_R = 17/21 of the parabola-rectangle,
// 804.2 * 434.8 / (0.8095 * 300 * 20) = 71.99 mm; MRd = As fyd (d - 99/238 x) = 146.88 kNm.
TEST(Capacity, RectangularBeamHorizontalSteelBranch)
{
    TestSection t(NORM_EC_CEN, 30.0, SPAN_REK_BETON_PARABOOL, 500.0, 0.05, SPAN_REK_STAAL_HORIZONTAAL);
    MakeBeam(t);
    double MRd = 0.0, z = 0.0;
    ASSERT_EQ(t.Capacity(-2.0, &MRd, &z), KRBET_STATUS_OK);
    const KRBET_MNK_PUNT& u = t.Ultimate(-1);
    EXPECT_NEAR(-MRd / 1e6, 146.88, 146.88e-3);
    EXPECT_NEAR(u.xu, 71.99, 71.99e-3);
    EXPECT_EQ(u.iToestand, KRBET_TOESTAND_BETON_BREEKT_DRUK);
    EXPECT_NEAR(u.rekBoven, -0.0035, 1e-12);
    EXPECT_DOUBLE_EQ(u.d, 450.0);
    EXPECT_NEAR(z, 450.0 - 99.0 / 238.0 * u.xu, 1e-6);
}

// Inclined branch of 3.2.7(2) Fig. 3.8, k = 1.08: from (eps_yd, fyd) towards (eps_uk, k fyd), used up to
// eps_ud = 0.045; slope 0.08 * 434.78 / (0.05 - 0.0021739) = 727.27 N/mm2. Concrete fails first (eps_s =
// 0.0035 (450 - x)/x < eps_ud), so 17/21 * 300 * 20 x = 804.25 (434.78 + 727.27 (eps_s - 0.0021739)) gives
// x = 73.88 mm, eps_s = 0.017820, sigma_s = 446.16 N/mm2 and MRd = 804.25 * 446.16 (450 - 99/238 x) = 150.44
// kNm.
TEST(Capacity, RectangularBeamInclinedSteelBranch)
{
    TestSection t(NORM_EC_CEN, 30.0, SPAN_REK_BETON_PARABOOL, 500.0, 0.05, SPAN_REK_STAAL_STIJGEND);
    MakeBeam(t);
    double MRd = 0.0;
    ASSERT_EQ(t.Capacity(-2.0, &MRd), KRBET_STATUS_OK);
    EXPECT_NEAR(-MRd / 1e6, 150.44, 150.44e-4);
    EXPECT_NEAR(t.Ultimate(-1).xu, 73.88, 73.88e-4);
    const KRBET_NIVO* bars = nullptr;
    for (int i = 0; i < t.Ultimate(-1).nNiveaus; ++i)
    {
        bars = t.Ultimate(-1).pNiveaus[i].soort == 1 ? &t.Ultimate(-1).pNiveaus[i] : bars;
    }
    ASSERT_NE(bars, nullptr);
    EXPECT_NEAR(bars->spanning, 446.16, 446.16e-4);
}

// The whole section in tension (Fig. 6.1, pivot A with the neutral axis outside): 4 Ø16 at 50 and at 450,
// inclined branch (fyd 434.78, slope 727.27, eps_ud 0.045). The bottom bars at eps_ud carry 465.93 N/mm2;
// with the neutral axis at the top face the top bars reach 0.005 and N = 726.05 kN, with uniform eps_ud
// 749.44 kN. Between, N = 737.7 kN: sigma_top = N/As - 465.93 = 451.33 (eps 0.024921) and MRd = 200 As
// (451.33 - 465.93) = -2.3489 kNm.
TEST(Capacity, SectionWhollyInTension)
{
    TestSection t(NORM_EC_CEN, 30.0, SPAN_REK_BETON_PARABOOL, 500.0, 0.05, SPAN_REK_STAAL_STIJGEND);
    t.AddRectangle(0, 0, 300, 500);
    ASSERT_EQ(t.SetConcrete(), 1);
    std::vector<Bar> bars = Row(4, 16, 50, 50, 250);
    for (const Bar& b : Row(4, 16, 450, 50, 250))
    {
        bars.push_back(b);
    }
    ASSERT_EQ(t.SetBars(bars), 1);
    double MRd = 0.0, z = -1.0;
    ASSERT_EQ(t.Capacity(-2.0, &MRd, &z, 737.7e3), KRBET_STATUS_OK);
    EXPECT_NEAR(MRd / 1e6, -2.34889, 1e-5);
    const KRBET_MNK_PUNT& u = t.Ultimate(-1);
    EXPECT_EQ(u.iToestand, KRBET_TOESTAND_STAAL_BREEKT_TREK);
    EXPECT_NEAR(u.rekOnder, 0.045 + 50 * (0.045 - 0.0249209) / 400, 1e-6); // eps_ud at the bars, beyond
    EXPECT_GT(u.rekBoven, 0.0);
    EXPECT_EQ(u.xu, 0.0);
    EXPECT_EQ(z, 0.0);
    EXPECT_NEAR(u.N, 737.7e3, 1.0);
    // continuous with the states through the top face, and nothing beyond uniform eps_ud
    double below = 0.0;
    ASSERT_EQ(t.Capacity(-2.0, &below, nullptr, 725e3), KRBET_STATUS_OK);
    EXPECT_LT(below, MRd);
    ASSERT_EQ(t.Capacity(-2.0, &MRd, nullptr, 749.4e3), KRBET_STATUS_OK);
    EXPECT_NEAR(MRd / 1e6, 0.0, 0.01);
    EXPECT_EQ(t.Capacity(-2.0, &MRd, nullptr, 750e3), KRBET_STATUS_GEEN_EVENWICHT);
}

namespace
{

// A capacity that cannot be computed leaves a status and a finite diagram 0, never NaN.
void ExpectDefinedDiagram(const TestSection& t)
{
    const KRBET_MNK_DIAGRAM& d = t.Diagram();
    ASSERT_GE(d.nPunten, 1);
    for (int i = 0; i < d.nPunten; ++i)
    {
        const KRBET_MNK_PUNT& p = d.pPunten[i];
        EXPECT_TRUE(std::isfinite(p.M) && std::isfinite(p.xu) && std::isfinite(p.z));
        EXPECT_GT(p.d, 0.0);
    }
}

} // namespace

TEST(Capacity, SectionWithoutTensionSteelHasNoEquilibrium)
{
    TestSection none;
    none.AddRectangle(0, 0, 300, 500);
    ASSERT_EQ(none.SetConcrete(), 1);
    double MRd = 1.0;
    EXPECT_EQ(none.Capacity(-2.0, &MRd), KRBET_STATUS_GEEN_EVENWICHT);
    EXPECT_EQ(MRd, 0.0);
    ExpectDefinedDiagram(none);

    // bars only on the compressed side of the gravity line: no tension steel for that direction
    TestSection bottom;
    bottom.AddRectangle(0, 0, 300, 500);
    ASSERT_EQ(bottom.SetConcrete(), 1);
    ASSERT_EQ(bottom.SetBars(Row(4, 16, 50, 50, 250)), 1);
    EXPECT_EQ(bottom.Capacity(+2.0, &MRd), KRBET_STATUS_GEEN_EVENWICHT);
    ExpectDefinedDiagram(bottom);
    EXPECT_EQ(bottom.Diagram().pPunten[bottom.Diagram().nPunten - 1].kappa, 0.0); // ends at the origin
    EXPECT_EQ(bottom.Capacity(-2.0, &MRd), KRBET_STATUS_OK);
}

TEST(Capacity, BadInputIsRefused)
{
    // materials: unknown grade, fyk = 0, unknown law, unknown norm
    NormFnRecord cen{NORM_EC_CEN, DOMEIN_BETON, 0};
    NormFnRecord nen{NORM_NEN, DOMEIN_BETON, 0};
    Materiaal sentinel{};
    Materiaal* m = &sentinel;
    for (double fck : {0.0, -30.0, 4.0, 95.0, std::nan("")})
    {
        EXPECT_EQ(KRBET_Create_Beton(&cen, fck, 3, 0, 0.0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 2, &m), 0) << fck;
        EXPECT_EQ(m, nullptr);
    }
    EXPECT_EQ(KRBET_Create_Beton(&cen, 30.0, 7, 0, 0.0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 2, &m), 0);
    EXPECT_EQ(KRBET_Create_Beton(&nen, 30.0, 3, 0, 0.0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 2, &m), 0);
    for (double fyk : {0.0, -500.0, std::nan("")})
    {
        EXPECT_EQ(KRBET_Create_BetonStaal(&cen, -1, fyk, 0.05, 2, 0, 0, &m, 0), 0) << fyk;
        EXPECT_EQ(m, nullptr);
    }
    EXPECT_EQ(KRBET_Create_BetonStaal(&cen, -1, 500.0, 0.0, 2, 0, 0, &m, 0), 0);
    EXPECT_EQ(KRBET_Create_BetonStaal(&cen, -1, 500.0, 0.05, 9, 0, 0, &m, 0), 0);

    // concrete parts of no area, with NaN, too few points or without concrete
    const std::vector<std::vector<ContourPunt>> bad = {
        {{0, 0, 0}, {0, 0, 0}, {0, 500, 0}, {0, 500, 0}},
        {{0, 0, 0}, {300, 0, 0}, {600, 0, 0}},
        {{0, 0, 0}, {300, 0, 0}, {300, std::nan(""), 0}, {0, 500, 0}},
        {{0, 0, 0}, {300, 0, 0}},
    };
    for (const auto& poly : bad)
    {
        TestSection t;
        t.AddPolygon(poly);
        EXPECT_EQ(t.SetConcrete(), 0);
        double MRd = 1.0;
        EXPECT_EQ(t.Capacity(-2.0, &MRd), KRBET_STATUS_ONGELDIGE_INVOER);
        EXPECT_EQ(MRd, 0.0);
        ExpectDefinedDiagram(t);
    }
    TestSection noConcrete(NORM_NEN);
    noConcrete.AddRectangle(0, 0, 300, 500);
    EXPECT_EQ(noConcrete.SetConcrete(), 0);

    // bars outside the height of the concrete, without steel, of no size
    TestSection t;
    t.AddRectangle(0, 0, 300, 500);
    ASSERT_EQ(t.SetConcrete(), 1);
    EXPECT_EQ(t.SetBars({{150, 520, 16}}), 0);
    EXPECT_EQ(t.SetBars({{150, 50, 0}}), 0);
    EXPECT_EQ(t.SetBars({{150, std::nan(""), 16}}), 0);
    double MRd = 1.0;
    EXPECT_EQ(t.Capacity(-2.0, &MRd), KRBET_STATUS_GEEN_EVENWICHT);
    Materiaal* steel = t.steel;
    t.steel = nullptr;
    EXPECT_EQ(t.SetBars({{150, 50, 16}}), 0);
    t.steel = steel;

    // no direction, no section
    ASSERT_EQ(t.SetBars({{150, 50, 16}}), 1);
    EXPECT_EQ(t.Capacity(0.0, &MRd), KRBET_STATUS_ONGELDIGE_INVOER);
    int status = 0;
    EXPECT_EQ(KRBET_Bepaal_Opneembaar_Moment(&t.normRec, nullptr, 0.0, 1.0, 1, 0, 0, 1, 0, 0, 0, &MRd,
                                             nullptr, 1, 0, 0, 0, 0, 0, &status),
              0);
    EXPECT_EQ(status, KRBET_STATUS_ONGELDIGE_INVOER);
}

namespace
{

struct StressBlockCase
{
    const char* what;
    double fck;
    int concreteLaw;
    bool tee; // flange 800 x 120 on a web 300 wide, h = 600; else 300 x 500
    std::vector<Bar> bars;
    double direction, x, MRd; // [mm], [kNm]
};

std::vector<Bar> Join(std::vector<Bar> a, const std::vector<Bar>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

} // namespace

// Hand checks with the steel yielding (horizontal branch, fyd = 434.78) and concrete crushing at eps_cu,
// where the compression block of Table 3.1 has the area alpha fcd b x and its resultant beta x from the face:
// - tee, neutral axis in the web: 4 Ø32 at 60 and 4 Ø25 at 115, T = 5180.49 * 434.78 = 2.25239 MN; the web
//   carries 17/21 fcd bw x, the overhangs (500 wide) fcd down to 3x/7 and the parabola below it to hf = 120:
//   x = 217.520 > hf, z = 444.954, MRd = T z = 1002.208 kNm.
// - tee hogging: 6 Ø20 at 550 in the flange, the web compressed: x = 1884.96 * 434.78 / (17/21 * 300 * 20) =
//   168.730, MRd = 819 547 (550 - 99/238 x) = 393.230 kNm.
// - compression bars: 4 Ø25 at 50, 2 Ø16 at 450 yielding (3.5 per mille (x - 50)/x = 2.248 > 2.174):
//   x = (1963.50 - 402.12) 434.78 / (17/21 * 300 * 20) = 139.765; MRd = 678 861 (450 - 99/238 x) + 174 835 *
//   400 = 335.953 kNm (the bars do not displace the concrete).
// - C70/85, 4 Ø25 at 50: r = eps_c2/eps_cu2 = 2.4159/2.656, n = 1.4374: alpha = 1 - r/(n + 1) = 0.62682,
//   beta = 1 - (1/2 - r^2/((n + 1)(n + 2)))/alpha = 0.35986: x = 853 695 / (alpha 300 * 46.667) = 97.281,
//   MRd = 853 695 (450 - beta x) = 354.276 kNm.
// - C90/105: eps_c2 = eps_cu2 = 2.6 per mille, n = 1.4: alpha = n/(n + 1), beta = (n + 1)/(2 (n + 2)):
//   x = 853 695 / (0.58333 * 300 * 60) = 81.304, MRd = 853 695 (450 - 0.35294 x) = 359.665 kNm.
// - C30/37 bilinear (Fig. 3.4, eps_c3/eps_cu3 = 1/2): alpha = 3/4, beta = 7/18: x = 853 695 / (0.75 * 300 *
//   20) = 189.710, MRd = 853 695 (450 - 7/18 x) = 321.180 kNm.
TEST(Capacity, StressBlocksOfTeesCompressionBarsAndHighStrength)
{
    const StressBlockCase cases[] = {
        {"tee, neutral axis in the web", 30, SPAN_REK_BETON_PARABOOL, true,
         Join(Row(4, 32, 60, 300, 500), Row(4, 25, 115, 300, 500)), -1, 217.520, -1002.208},
        {"tee hogging", 30, SPAN_REK_BETON_PARABOOL, true, Row(6, 20, 550, 50, 750), 1, 168.730, 393.230},
        {"compression bars", 30, SPAN_REK_BETON_PARABOOL, false,
         Join(Row(4, 25, 50, 50, 250), Row(2, 16, 450, 50, 250)), -1, 139.765, -335.953},
        {"C70/85", 70, SPAN_REK_BETON_PARABOOL, false, Row(4, 25, 50, 50, 250), -1, 97.281, -354.276},
        {"C90/105", 90, SPAN_REK_BETON_PARABOOL, false, Row(4, 25, 50, 50, 250), -1, 81.304, -359.665},
        {"C30/37 bilinear", 30, SPAN_REK_BETON_BILINEAIR, false, Row(4, 25, 50, 50, 250), -1, 189.710,
         -321.180},
    };
    for (const StressBlockCase& c : cases)
    {
        TestSection t(NORM_EC_CEN, c.fck, c.concreteLaw, 500.0, 0.05, SPAN_REK_STAAL_HORIZONTAAL);
        if (c.tee)
        {
            t.AddTee(800, 120, 300, 600);
        }
        else
        {
            t.AddRectangle(0, 0, 300, 500);
        }
        ASSERT_EQ(t.SetConcrete(), 1);
        ASSERT_EQ(t.SetBars(c.bars), 1);
        double MRd = 0.0;
        ASSERT_EQ(t.Capacity(c.direction, &MRd), KRBET_STATUS_OK) << c.what;
        const KRBET_MNK_PUNT& u = t.Ultimate(c.direction);
        EXPECT_NEAR(MRd / 1e6, c.MRd, 1e-5 * std::fabs(c.MRd)) << c.what;
        EXPECT_NEAR(u.xu, c.x, 1e-5 * c.x) << c.what;
        EXPECT_EQ(u.iToestand, KRBET_TOESTAND_BETON_BREEKT_DRUK) << c.what;
        EXPECT_NEAR(c.direction > 0 ? u.rekOnder : u.rekBoven, -EN2_P11_3_1_1_eps_cu23_mat(t.concrete), 1e-12)
            << c.what;
    }
}
