// Section 7 on a section: cracking moment, minimum reinforcement, crack width, MR, the capacity statuses.
#include "scenario.h"
#include "section_fixture.h"

#include <krbet/cracking.h>

#include <cmath>
#include <random>

using namespace krbet_test;

namespace
{

// The crack calls as the table calculation makes them for the bottom face: no stirrups, cover 42 mm.
struct CrackCall
{
    int exposure = MIL_XC1;
    double afstand[2] = {42.0, 42.0};
    double nominaal[2] = {42.0, 42.0};
};

} // namespace

// Ecm = 22000 (38/10)^0.3 = 32837, fctm = 0.3 * 30^(2/3) = 2.8965, alpha_e = 200000/Ecm = 6.0908.
// Transformed: A = 150000 + 5.0908 * 804.25 = 154094 mm2, zc = 244.686 mm,
// I = 300 * 500^3/12 + 150000 * 5.314^2 + 4094.2 * 194.686^2 = 3.28442e9 mm4.
// Sagging: W = I / 244.686 = 13.4230e6 mm3, Mcr = 38.879 kNm; hogging: W = I / 255.314 = 12.8642e6, 37.261
// kNm. 7.3.2: Act = 300 * 250, k = 1 - 0.35 * 200/500 = 0.86, kc = 0.4: As,min = 0.4 * 0.86 * 2.8965 *
// 75000/500 = 149.46 mm2 in both directions (the bars do not count).
TEST(CrackingMoment, RectangularBeamByHand)
{
    TestSection t;
    MakeBeam(t);
    double A = 0, W = 0, fct = 0, Mcr = 0;
    ASSERT_EQ(KRBET_BepaalOngescheurdeOppervlakEnWeerstandsmoment(&t.normRec, &t.drsn, -2.0, &A, &W), 1);
    ASSERT_EQ(KRBET_BepaalBetonGegevensVanOppervlak(&t.drsn, 0, 0, nullptr, nullptr, nullptr, &fct), 1);
    ASSERT_EQ(KRBET_BepaalScheurBelasting(&t.normRec, -2.0, 0.0, A, W, fct, nullptr, &Mcr, nullptr), 1);
    EXPECT_TRUE(Rel(154094.2, A, 1e-5));
    EXPECT_TRUE(Rel(13.42299e6, W, 1e-5));
    EXPECT_TRUE(Rel(-38.8793e6, Mcr, 1e-5));
    ASSERT_EQ(KRBET_BepaalOngescheurdeOppervlakEnWeerstandsmoment(&t.normRec, &t.drsn, 2.0, &A, &W), 1);
    ASSERT_EQ(KRBET_BepaalScheurBelasting(&t.normRec, 2.0, 0.0, A, W, fct, nullptr, &Mcr, nullptr), 1);
    EXPECT_TRUE(Rel(37.2608e6, Mcr, 1e-5));

    for (double direction : {-2.0, 2.0})
    {
        KRBET_MINWAP_7_3_2 r{};
        int status = -1;
        ASSERT_EQ(EN2_P11_7_3_2(&t.normRec, &t.drsn, 0.0, direction, 0.0, 0, &r, &status), 1);
        EXPECT_EQ(status, 0);
        EXPECT_TRUE(Rel(149.458, r.wapRes.dAsMin, 1e-5)) << direction;
        EXPECT_TRUE(Rel(75000, r.wapRes.dAct, 1e-9));
        EXPECT_EQ(r.ActFlens, 0.0);
    }
}

// Cracked section at 80 kNm, n = 6.0908: 150 x^2 = 4898.4 (450 - x) gives x = 105.99 mm,
// I = 300 x^3/3 + 4898.4 (450 - x)^2 = 6.98769e8 mm4 and sigma_s = 6.0908 * 80e6 * 344.01 / I = 239.88 N/mm2.
// hc,ef = min(2.5 * 50, (500 - x)/3, 250) = 125 (c + Ø = 58 is smaller), rho = 804.25 / 37500 = 0.021447;
// spacing 66.7 < 5 (42 + 8): sr,max = 3.4 * 42 + 0.8 * 0.5 * 0.425 * 16 / 0.021447 = 269.63 mm;
// (7.9): (239.88 - 0.4 * 2.8965 / 0.021447 * (1 + 6.0908 * 0.021447)) / 200000 = 8.9402e-4 > 0.6 sigma_s/Es;
// wk = 0.2411 mm. With wmax = 0.4 (XC1): sigma_s = 0.4 * 200000 / 269.63 + 60.918 = 357.79, MR = 119.32 kNm.
TEST(CrackWidth, RectangularBeamByHand)
{
    TestSection t;
    MakeBeam(t);
    CrackCall c;
    KRBET_SCHEURWIJDTE w{};
    KRBET_TUSSENRESULTATEN tussen{};
    double M = 0;
    int status = -1;
    ASSERT_EQ(KRBET_Bepaal_Scheurwijdte(&t.normRec, &t.drsn, c.exposure, c.afstand, c.nominaal, 0, 1, 0.0,
                                        -80e6, 0, 0, 0, 0, 23, &M, &w, &status, &tussen),
              1);
    EXPECT_EQ(status, KRBET_SCHEUR_OK);
    ASSERT_NE(tussen.pScheur, nullptr);
    const KRBET_SCHEUR_TUSSEN& r = *tussen.pScheur;
    EXPECT_TRUE(Rel(105.991, r.x, 1e-5));
    EXPECT_TRUE(Rel(239.882, r.sigmaS, 1e-5));
    EXPECT_TRUE(Rel(125.0, r.hcEf, 1e-9));
    EXPECT_EQ(r.bHcEfVerhoogd, 0);
    EXPECT_TRUE(Rel(0.0214466, r.rhoPEff, 1e-5));
    EXPECT_TRUE(Rel(66.667, r.s, 1e-4));
    EXPECT_EQ(r.bFormule714, 0);
    EXPECT_TRUE(Rel(269.627, r.srMax, 1e-5));
    EXPECT_TRUE(Rel(8.94018e-4, r.epsSmCm, 1e-5));
    EXPECT_TRUE(Rel(0.241051, w.dWk, 1e-5));
    EXPECT_TRUE(Rel(0.4, r.wmax, 1e-12));
    EXPECT_DOUBLE_EQ(w.dWk, r.wk);
    EXPECT_DOUBLE_EQ(M, -80e6);

    double MR = 0;
    ASSERT_EQ(KRBET_Bepaal_Scheurwijdte(&t.normRec, &t.drsn, c.exposure, c.afstand, c.nominaal, 0, 1, 0.0,
                                        -1.0, 1, 0, 0, 0, 23, &MR, &w, &status, &tussen),
              1);
    EXPECT_TRUE(Rel(-119.320e6, MR, 1e-5));
    EXPECT_TRUE(Rel(357.785, tussen.pScheur->sigmaS, 1e-5));
    EXPECT_TRUE(Rel(0.4, w.dWk, 1e-6));
    // the crack state at MR is the section's record
    ASSERT_EQ(t.drsn.bScheurToestand, 1);
    EXPECT_TRUE(Rel(-119.320e6, t.drsn.scheurToestand.M, 1e-5));
    EXPECT_TRUE(Rel(105.991, t.drsn.scheurToestand.xu, 1e-5));
    EXPECT_GT(t.drsn.scheurToestand.nNiveaus, 0);
    EN2_Delete_TussenResultaten(&tussen);
    EXPECT_EQ(tussen.pScheur, nullptr);
}

// The crack state's concrete stresses are those of the diagram of its kind (the quasi-permanent one), which
// the calculation draws its stress block with: at every concrete fibre of the state at 80 kNm and at MR, with
// creep 0 and 2 (Ec,eff = Ecm / 3), linear in the compressed fibre and none in tension.
TEST(CrackWidth, TheCrackStatesStressesAreThoseOfTheDiagramOfItsKind)
{
    for (double creep : {0.0, 2.0})
    {
        TestSection t;
        KRBET_Delete_Materiaal(&t.normRec, &t.concrete);
        ASSERT_EQ(KRBET_Create_Beton(&t.normRec, 30, SPAN_REK_BETON_PARABOOL, 0, creep, 0, 0, 0, 1, 0, 0, 0,
                                     0, 0, 0, 2, &t.concrete),
                  1);
        MakeBeam(t);
        KRBET_PARABOLEN d;
        ASSERT_EQ(KRBET_GetSigmaEpsDiagram_Beton(t.concrete, MNK_BGT_QUASI_BLIJVEND, &d), 1);
        CrackCall c;
        for (int mode : {0, 1})
        {
            double M = 0;
            KRBET_SCHEURWIJDTE w{};
            int status = -1;
            ASSERT_EQ(KRBET_Bepaal_Scheurwijdte(&t.normRec, &t.drsn, c.exposure, c.afstand, c.nominaal, 0, 1,
                                                0.0, mode == 0 ? -80e6 : -1.0, mode, 0, 0, 0, 23, &M, &w,
                                                &status, nullptr),
                      1);
            ASSERT_EQ(t.drsn.bScheurToestand, 1);
            const KRBET_MNK_PUNT& p = t.drsn.scheurToestand;
            int compressed = 0, tension = 0;
            for (int i = 0; i < p.nNiveaus; ++i)
            {
                const KRBET_NIVO& n = p.pNiveaus[i];
                if (n.soort == 1)
                {
                    continue;
                }
                double sigma = kNaN;
                ASSERT_EQ(KRBET_GetWaardeUitParabolen(&d, n.rek, &sigma), 1) << creep << " " << mode;
                EXPECT_NEAR(n.spanning, sigma, 1e-9 * std::fabs(n.spanning))
                    << creep << " " << mode << " " << n.positie;
                EXPECT_TRUE(n.rek < 0 ? Rel(t.concrete->Ecm / (1 + creep) * n.rek, n.spanning, 1e-12)
                                      : n.spanning == 0.0)
                    << creep << " " << mode << " " << n.positie;
                ++(n.rek < 0 ? compressed : tension);
            }
            EXPECT_EQ(compressed, 1);
            EXPECT_EQ(tension, 1);
        }
    }
}

namespace
{

// Flange 800 x 120 on a web 300 wide, h = 600, the web centred: gross area 240 000 mm2, centroid at 360 mm.
void AddTee(TestSection& t)
{
    t.AddTee(800, 120, 300, 600);
    ASSERT_EQ(t.SetConcrete(), 1);
}

// One state of the crack-width check at a moment, with what it should give.
struct CrackWidthCase
{
    const char* what;
    void (*build)(TestSection&);
    double moment, cover;
    double x, sigmaS, hcEf, AcEff, rho, srMax, epsSmCm, wk;
};

} // namespace

// n = 6.0908, fctm = 2.8965, XC3 (wmax 0.3), code 4.
// Tee hogging, 6 Ø16 at 550 (As = 1206.37), c = 42, M = 150 kNm: the flange is in tension and the web 300
// wide is compressed: 150 x^2 = n As (550 - x) gives x = 141.464, sigma_s = n M (550 - x) / Icr = 247.272.
// hc,ef = min(2.5 * 50, (600 - x)/3, 300) = 125, Ac,eff = 800 * 120 + 300 * 5 = 97 500, rho = 0.012373;
// spacing 136 < 5 (42 + 8): sr,max = 3.4 * 42 + 0.17 * 16 / 0.012373 = 362.633; (7.9) gives 7.329e-4, below
// 0.6 sigma_s / Es = 7.4182e-4, which holds: wk = 0.26901 mm.
// Two layers, 3 Ø20 at 45 and 3 Ø20 at 95 in 300 x 500, c = 35, M = -150 kNm: x = 147.139, sigma_s of the
// lower bars 226.041, d = 430 (centroid of both layers); hc,ef = min(2.5 * 70, (500 - x)/3, 250) = 117.620
// holds both layers: Ac,eff = 35 286.1, rho = 1884.96 / 35 286.1 = 0.053419; spacing 105 < 225: sr,max = 3.4
// * 35 + 0.17 * 20 / 0.053419 = 182.648; (7.9) = (226.041 - 0.4 * 2.8965 / 0.053419 * (1 + 6.0908 *
// 0.053419)) / Es = 9.8648e-4: wk = 0.18018 mm.
TEST(CrackWidth, FlangeInTensionAndTwoLayersByHand)
{
    const CrackWidthCase cases[] = {
        {"tee hogging",
         [](TestSection& t)
         {
             AddTee(t);
             ASSERT_EQ(t.SetBars(Row(6, 16, 550, 60, 740)), 1);
         },
         150e6, 42, 141.464, 247.272, 125.0, 97500, 0.0123730, 362.633, 7.41817e-4, 0.269007},
        {"two layers",
         [](TestSection& t)
         {
             t.AddRectangle(0, 0, 300, 500);
             ASSERT_EQ(t.SetConcrete(), 1);
             std::vector<Bar> bars = Row(3, 20, 45, 45, 255);
             for (const Bar& b : Row(3, 20, 95, 45, 255))
             {
                 bars.push_back(b);
             }
             ASSERT_EQ(t.SetBars(bars), 1);
         },
         -150e6, 35, 147.139, 226.041, 117.620, 35286.1, 0.0534192, 182.648, 9.86480e-4, 0.180178},
    };
    for (const CrackWidthCase& c : cases)
    {
        TestSection t;
        c.build(t);
        const double afstand[2] = {c.cover, c.cover}, nominaal[2] = {c.cover, c.cover};
        KRBET_SCHEURWIJDTE w{};
        KRBET_TUSSENRESULTATEN tussen{};
        double M = 0;
        int status = -1;
        ASSERT_EQ(KRBET_Bepaal_Scheurwijdte(&t.normRec, &t.drsn, MIL_XC3, afstand, nominaal, 0, 1, 0.0,
                                            c.moment, 0, 0, 0, 0, 23, &M, &w, &status, &tussen),
                  1)
            << c.what;
        ASSERT_NE(tussen.pScheur, nullptr);
        const KRBET_SCHEUR_TUSSEN& r = *tussen.pScheur;
        EXPECT_EQ(status, KRBET_SCHEUR_OK) << c.what;
        EXPECT_TRUE(Rel(c.x, r.x, 1e-5)) << c.what;
        EXPECT_TRUE(Rel(c.sigmaS, r.sigmaS, 1e-5)) << c.what;
        EXPECT_TRUE(Rel(c.hcEf, r.hcEf, 1e-5)) << c.what;
        EXPECT_TRUE(Rel(c.AcEff, r.AcEff, 1e-5)) << c.what;
        EXPECT_TRUE(Rel(c.rho, r.rhoPEff, 1e-5)) << c.what;
        EXPECT_TRUE(Rel(c.srMax, r.srMax, 1e-5)) << c.what;
        EXPECT_TRUE(Rel(c.epsSmCm, r.epsSmCm, 1e-5)) << c.what;
        EXPECT_TRUE(Rel(c.wk, w.dWk, 1e-5)) << c.what;
        EXPECT_EQ(r.bHcEfVerhoogd, 0) << c.what;
        EN2_Delete_TussenResultaten(&tussen);
    }
}

// A cover given below the bars' own must not leave the tension bars outside Ac,eff (a crack width of 0).
// Slab 1000 x 150, 7 Ø10 at 45 (their own cover 40), cover given 30, M = -15 kNm, XC1: 500 x^2 = n As (105 -
// x) with n As = 6.0908 * 549.78 gives x = 23.380, Icr = 1000 x^3 / 3 + n As (105 - x)^2 = 2.65677e7 and
// sigma_s = n M (105 - x) / Icr = 280.677. min(2.5 * 45, (150 - x)/3, 75) = 42.207 lies above c + Ø = 40 but
// short of the bars' far side at 50: hc,ef = 50, Ac,eff = 50 000, rho = 0.0109956; s = 1000/7 < 5 (30 + 5):
// sr,max = 3.4 * 30 + 0.17 * 10 / 0.0109956 = 256.608; (7.9) gives 8.4126e-4 < 0.6 sigma_s / Es = 8.4203e-4:
// wk = 0.21607 mm.
TEST(CrackWidth, CoverGivenBelowTheBarsOwn)
{
    TestSection t;
    t.AddRectangle(0, 0, 1000, 150);
    ASSERT_EQ(t.SetConcrete(), 1);
    t.drsn.iElementType = 1;
    ASSERT_EQ(t.SetBars(Row(7, 10, 45, 50, 950)), 1);
    const double afstand[2] = {30, 30}, nominaal[2] = {30, 30};
    KRBET_SCHEURWIJDTE w{};
    KRBET_TUSSENRESULTATEN tussen{};
    double M = 0;
    int status = -1;
    ASSERT_EQ(KRBET_Bepaal_Scheurwijdte(&t.normRec, &t.drsn, MIL_XC1, afstand, nominaal, 0, 1, 0.0, -15e6, 0,
                                        0, 0, 0, 23, &M, &w, &status, &tussen),
              1);
    ASSERT_NE(tussen.pScheur, nullptr);
    const KRBET_SCHEUR_TUSSEN& r = *tussen.pScheur;
    EXPECT_EQ(status, KRBET_SCHEUR_OK);
    EXPECT_TRUE(Rel(23.3799, r.x, 1e-5));
    EXPECT_TRUE(Rel(280.677, r.sigmaS, 1e-5));
    EXPECT_TRUE(Rel(42.2067, r.hcEfFormule, 1e-5));
    EXPECT_TRUE(Rel(50.0, r.hcEf, 1e-9));
    EXPECT_EQ(r.bHcEfVerhoogd, 1);
    EXPECT_TRUE(Rel(7 * BarArea(10), r.As, 1e-9));
    EXPECT_TRUE(Rel(256.608, r.srMax, 1e-5));
    EXPECT_TRUE(Rel(0.216072, w.dWk, 1e-5));
    EN2_Delete_TussenResultaten(&tussen);
}

// A section wholly in tension (7.3.4(3) (7.13)): 300 x 500 with 4 Ø16 at 50 and at 450 (As = 804.25 each),
// N = 400 kN tension and M = -20 kNm, c = 42, XC3. Cracked, the bars carry all: sigma_s = N/(2 As) +
// M/(As 400) = 310.849 (bottom) and 186.510 (top); the strains at the faces 1.63196e-3 and 0.85484e-3 give
// k2 = (eps1 + eps2)/(2 eps1) = 16/21 = 0.76190. Fig. 7.1 d: d of the outer layer 450, hc,ef = min(2.5 * 50,
// 250) = 125, rho = 804.25/37 500 = 0.0214466; sr,max = 3.4 * 42 + 0.8 * 0.76190 * 0.425 * 16 / rho =
// 336.060; (7.9) = (310.849 - 0.4 * 2.8965 / rho * (1 + 6.0908 rho)) / Es = 1.24885e-3: wk = 0.41969 mm
// (with the k2 = 0.5 of bending sr,max would be 269.63 and wk 0.3367).
TEST(CrackWidth, SectionWhollyInTensionByHand)
{
    TestSection t;
    t.AddRectangle(0, 0, 300, 500);
    ASSERT_EQ(t.SetConcrete(), 1);
    std::vector<Bar> bars = Row(4, 16, 50, 50, 250);
    for (const Bar& b : Row(4, 16, 450, 50, 250))
    {
        bars.push_back(b);
    }
    ASSERT_EQ(t.SetBars(bars), 1);
    const double afstand[2] = {42, 42}, nominaal[2] = {42, 42};
    KRBET_SCHEURWIJDTE w{};
    KRBET_TUSSENRESULTATEN tussen{};
    double M = 0;
    int status = -1;
    ASSERT_EQ(KRBET_Bepaal_Scheurwijdte(&t.normRec, &t.drsn, MIL_XC3, afstand, nominaal, 0, 1, 400e3, -20e6,
                                        0, 0, 0, 0, 23, &M, &w, &status, &tussen),
              1);
    EXPECT_EQ(status, KRBET_SCHEUR_OK);
    ASSERT_NE(tussen.pScheur, nullptr);
    const KRBET_SCHEUR_TUSSEN& r = *tussen.pScheur;
    EXPECT_EQ(r.x, 0.0);
    EXPECT_TRUE(Rel(310.849, r.sigmaS, 1e-5));
    EXPECT_TRUE(Rel(16.0 / 21.0, r.k2, 1e-6));
    EXPECT_DOUBLE_EQ(r.k1, 0.8);
    EXPECT_TRUE(Rel(450.0, r.d, 1e-6));
    EXPECT_TRUE(Rel(125.0, r.hcEf, 1e-9));
    EXPECT_TRUE(Rel(4 * BarArea(16), r.As, 1e-9));
    EXPECT_TRUE(Rel(336.060, r.srMax, 1e-5));
    EXPECT_TRUE(Rel(0.419689, w.dWk, 1e-5));
    EN2_Delete_TussenResultaten(&tussen);
}

// The spacing of a beam's outer layer is the largest gap between bar centres however many bars it holds:
// 70 Ø10 over a 4 m wide section, 50 mm apart but for a gap of 400 mm between the last two.
TEST(CrackWidth, SpacingOfManyBars)
{
    TestSection t;
    t.AddRectangle(0, 0, 4000, 400);
    ASSERT_EQ(t.SetConcrete(), 1);
    std::vector<Bar> bars = Row(69, 10, 40, 50, 50 + 68 * 50);
    bars.push_back({50 + 68 * 50 + 400, 40, 10});
    ASSERT_EQ(t.SetBars(bars), 1);
    const double afstand[2] = {35, 35}, nominaal[2] = {35, 35};
    KRBET_TUSSENRESULTATEN tussen{};
    double M = 0;
    int status = -1;
    ASSERT_EQ(KRBET_Bepaal_Scheurwijdte(&t.normRec, &t.drsn, MIL_XC3, afstand, nominaal, 0, 1, 0.0, -100e6, 0,
                                        0, 0, 0, 23, &M, nullptr, &status, &tussen),
              1);
    ASSERT_NE(tussen.pScheur, nullptr);
    EXPECT_DOUBLE_EQ(tussen.pScheur->s, 400.0);
    EXPECT_EQ(tussen.pScheur->bFormule714, 1); // 400 > 5 (35 + 5)
    EN2_Delete_TussenResultaten(&tussen);
}

// The spacing is that of bars with concrete between them. Under a U whose legs of 200 stand 200 apart, three
// Ø16 in each leg lie 50 apart and 300 across the slot, which holds no concrete to crack: s = 50. One bar in
// each leg has none beside it in its leg: the width per bar, 400 / 2. In the top wall of a box the two walks
// of the edge that joins its outline to its hole cross between the first two bars, through concrete: the
// largest gap is 100.
TEST(CrackWidth, SpacingOfBarsWithConcreteBetweenThem)
{
    const std::vector<ContourPunt> u = {{0, 0, 0},   {200, 0, 0}, {200, 700, 0},  {400, 700, 0},
                                        {400, 0, 0}, {600, 0, 0}, {600, 1000, 0}, {0, 1000, 0}};
    const std::vector<ContourPunt> box = {{0, 600, 0},   {400, 600, 0}, {400, 0, 0},   {0, 0, 0},
                                          {0, 600, 1},   {100, 450, 0}, {100, 150, 0}, {300, 150, 0},
                                          {300, 450, 0}, {100, 450, 0}};
    auto legs = [](int n)
    {
        std::vector<Bar> bars = Row(n, 16, 50, 50, 150);
        for (const Bar& b : Row(n, 16, 50, 450, 550))
            bars.push_back(b);
        return bars;
    };
    const struct
    {
        const char* name;
        std::vector<ContourPunt> outline;
        std::vector<Bar> bars;
        double M, s;
    } cases[] = {
        {"three in each leg", u, legs(3), -300e6, 50},
        {"one in each leg", u, {{100, 50, 16}, {500, 50, 16}}, -100e6, 200},
        {"box, top wall", box, Row(4, 16, 560, 20, 320), 100e6, 100},
    };
    for (const auto& c : cases)
    {
        TestSection t;
        t.AddPolygon(c.outline);
        ASSERT_EQ(t.SetConcrete(), 1) << c.name;
        ASSERT_EQ(t.SetBars(c.bars), 1) << c.name;
        const double afstand[2] = {42, 42}, nominaal[2] = {42, 42};
        KRBET_TUSSENRESULTATEN tussen{};
        double M = 0;
        int status = -1;
        ASSERT_EQ(KRBET_Bepaal_Scheurwijdte(&t.normRec, &t.drsn, MIL_XC3, afstand, nominaal, 0, 1, 0.0, c.M,
                                            0, 0, 0, 0, 23, &M, nullptr, &status, &tussen),
                  1)
            << c.name;
        ASSERT_NE(tussen.pScheur, nullptr) << c.name;
        EXPECT_DOUBLE_EQ(c.s, tussen.pScheur->s) << c.name;
        EN2_Delete_TussenResultaten(&tussen);
    }
}

// The tee with 4 Ø25 at 50 (As = 1963.50), code 4: fctm = 2.8965, alpha_e - 1 = 5.0908.
// Cracking moments, bars transformed: A = 240 000 + 5.0908 * 1963.50 = 249 995.7, zc = 347.605,
// I = 8.98618e9 mm4: W = I / zc = 25.8517e6 mm3 to the bottom (Mcr = 74.879 kNm) and I / (600 - zc) =
// 35.6037e6 mm3 to the top (103.125 kNm).
// 7.3.2 on the concrete alone, zc = 360: sagging, the tension zone is web only, Act = 300 * 360 = 108 000,
// k = 1 - 0.35 * 300/500 = 0.79, kc = 0.4: As,min = 0.4 * 0.79 * 2.8965 * 108 000 / 500 = 197.701 mm2.
// Hogging, hcr = 240, the flange in tension: 7.3.2(2) takes the flange over its whole width, 800 * 120 =
// 96 000 (the web's strip through it included), and the web the rest of the tension zone, 300 * (240 - 120)
// = 36 000 (kc 0.4, k 0.79). Fcr = 2.8965 / 240 * 800 * (240^2 - 120^2) / 2 = 2.8965 * 72 000 = 208 548 N,
// kc = 0.9 Fcr / (Act fct) = 0.675 (7.3) and k = 0.65 for a flange 800 wide: As,min = 2.8965 / 500 * (0.4 *
// 0.79 * 36 000 + 0.675 * 0.65 * 96 000) = 309.899 mm2.
TEST(CrackingMoment, TeeWebAndFlangeByHand)
{
    TestSection t;
    AddTee(t);
    ASSERT_EQ(t.SetBars(Row(4, 25, 50, 300, 500)), 1);
    const struct
    {
        double direction, W, Mcr, hcr, ActLijf, ActFlens, kcFlens, kFlens, AsMin;
    } cases[] = {
        {-2.0, 25.85169e6, -74.8786e6, 360, 108000, 0, 0, 1.0, 197.701},
        {2.0, 35.60365e6, 103.1248e6, 240, 36000, 96000, 0.675, 0.65, 309.899},
    };
    for (const auto& c : cases)
    {
        double A = 0, W = 0, Mcr = 0;
        ASSERT_EQ(
            KRBET_BepaalOngescheurdeOppervlakEnWeerstandsmoment(&t.normRec, &t.drsn, c.direction, &A, &W), 1);
        ASSERT_EQ(KRBET_BepaalScheurBelasting(&t.normRec, c.direction, 0.0, A, W, t.concrete->fctm, nullptr,
                                              &Mcr, nullptr),
                  1);
        EXPECT_TRUE(Rel(249995.7, A, 1e-6));
        EXPECT_TRUE(Rel(c.W, W, 1e-5)) << c.direction;
        EXPECT_TRUE(Rel(c.Mcr, Mcr, 1e-5)) << c.direction;
        KRBET_MINWAP_7_3_2 r{};
        ASSERT_EQ(EN2_P11_7_3_2(&t.normRec, &t.drsn, 0.0, c.direction, 0.0, 0, &r, nullptr), 1);
        EXPECT_TRUE(Rel(c.hcr, r.hcr, 1e-9)) << c.direction;
        EXPECT_DOUBLE_EQ(r.bw, 300.0);
        EXPECT_TRUE(Rel(c.ActLijf, r.ActLijf, 1e-9)) << c.direction;
        EXPECT_TRUE(Rel(c.ActFlens, r.ActFlens, 1e-9)) << c.direction;
        EXPECT_TRUE(Rel(c.kcFlens, r.kcFlens, 1e-9)) << c.direction;
        EXPECT_TRUE(Rel(0.79, r.kLijf, 1e-12));
        if (c.ActFlens > 0)
        {
            EXPECT_TRUE(Rel(c.kFlens, r.kFlens, 1e-12));
        }
        EXPECT_TRUE(Rel(c.AsMin, r.wapRes.dAsMin, 1e-5)) << c.direction;
    }
}

namespace
{
// A second concrete for the test section's last part (a layer on top), owned for the test.
struct Layer
{
    Layer(TestSection& t, double fck) : t(t)
    {
        KRBET_Create_Beton(&t.normRec, fck, SPAN_REK_BETON_PARABOOL, 0, 0.0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 2,
                           &concrete);
    }
    ~Layer() { KRBET_Delete_Materiaal(&t.normRec, &concrete); }
    Layer(const Layer&) = delete;
    Layer& operator=(const Layer&) = delete;
    int Set()
    {
        if (t.SetConcrete() != 1)
            return 0;
        t.surfaces.back().pMateriaal = concrete;
        return KRBET_Set_Drsn_Oppervlak(&t.normRec, &t.drsn, 0, static_cast<int>(t.surfaces.size()),
                                        t.surfaces.data());
    }
    TestSection& t;
    Materiaal* concrete = nullptr;
};
} // namespace

// The cracking moment is the least moment at which a concrete part in tension reaches its own fctm, each
// part's stress n = Ecm,i / Ecm,ref times that of the reference concrete. Beam 300 x 500 of two concretes:
// 0..480 and a 20 mm layer on top. Ecm = 22000 (fcm / 10)^0.3: C20/25 29 962, C50/60 37 278; fctm = 0.3
// fck^(2/3): 2.2104 and 4.0716.
// - C50/60 layer on C20/25 (in C20/25: n = 1.24417): A = 144 000 + 1.24417 x 6000 = 151 465 mm2, zc =
//   (144 000 x 240 + 7465 x 490) / A = 252.321, I = 300 x 480^3 / 12 + 144 000 x 12.321^2 + 1.24417 x 300
//   x 20^3 / 12 + 7465 x 237.679^2 = 3.208619e9 mm4. Top in tension: the layer would crack at 4.0716 /
//   1.24417 x I / 247.679 = 42.40 kNm, the C20/25 under it, at 480, cracks first at 2.2104 x I / 227.679 =
//   31.15 kNm (the tension fibre's fctm gave 42.40). Bottom in tension: 2.2104 x I / 252.321 = 28.11 kNm.
// - C20/25 layer on C50/60 (n = 0.80375): zc = 248.101, I = 3.056599e9; the layer, weaker and outermost,
//   cracks first: 2.2104 / 0.80375 x I / 251.899 = 33.37 kNm (the C50/60 at 480: 53.67); bottom 4.0716 x I
//   / 248.101 = 50.16 kNm.
// Under the Dutch annex the capacity rule compares MRd with that moment: top bars Ø12 + Ø10 (191.6 mm2) at
// 450 carry about 37 kNm, above 31.15 and below 42.40: no "MRd < Mcr" status with the C50/60 layer (the
// tension fibre's moment gave one); on C50/60 the bars lie above 33.37 kNm but below As,min of 7.3.2 (web
// fct,eff 4.07).
TEST(CrackingMoment, APartUnderAStrongerLayerCracksFirst)
{
    const struct
    {
        double main, layer, top, bottom;
        int status;
    } cases[] = {
        {20, 50, 31.1509e6, -28.1086e6, KRBET_STATUS_OK},
        {50, 20, 33.3709e6, -50.1623e6, KRBET_STATUS_ASMIN_NL},
    };
    for (const auto& c : cases)
    {
        TestSection t(NORM_EC_NL, c.main);
        t.AddRectangle(0, 0, 300, 480);
        t.AddRectangle(0, 480, 300, 500);
        Layer layer(t, c.layer);
        ASSERT_EQ(layer.Set(), 1);
        ASSERT_EQ(t.SetBars({{100, 450, 12}, {200, 450, 10}}), 1);
        // the gross section, as the calculation prints it
        ASSERT_EQ(t.SetBars({}), 1);
        double Mcr = 0;
        ASSERT_EQ(KRBET_BepaalScheurMoment(&t.normRec, &t.drsn, 2.0, 0.0, &Mcr), 1);
        EXPECT_TRUE(Rel(c.top, Mcr, 1e-5)) << c.main << " " << Mcr;
        ASSERT_EQ(KRBET_BepaalScheurMoment(&t.normRec, &t.drsn, -2.0, 0.0, &Mcr), 1);
        EXPECT_TRUE(Rel(c.bottom, Mcr, 1e-5)) << c.main << " " << Mcr;

        ASSERT_EQ(t.SetBars({{100, 450, 12}, {200, 450, 10}}), 1);
        double MRd = 0;
        EXPECT_EQ(c.status, t.Capacity(2.0, &MRd, nullptr, 0.0, 1)) << c.main;
        EXPECT_GT(MRd, std::fabs(c.top)) << c.main;
        EXPECT_LT(MRd, 42.40e6) << c.main;
    }
}

// 7.3.2 reads the cracking moment through Fcr, the flange's tensile force at that moment. The tee 800 x 120
// on a 300 web, 600 high, C30/37, with the flange's top 20 mm of C50/60, the flange in tension. In C50/60 (n
// of C30/37 0.88086): A = 213 312.6 mm2, zc = 362.055, I = 7.203254e9 mm4. The C30/37 at 580 cracks at
// 2.8965 / 0.88086 x I / 217.945 = 108.68 kNm, before the layer (4.0716 x I / 237.945 = 123.26). At that
// moment the tension fibre stands at 108.68e6 x 237.945 / I = 3.5900 N/mm2 (of C50/60), not fctm 4.0716:
// Fcr = sum of n x 3.5900 / 237.945 x the flange parts' first moments about zc = 233.58 kN (264.92 with
// 4.0716), kc = 0.9 x 233 583 / (96 000 x 4.0716) = 0.53783 (0.60999); As,min = (0.4 x 0.79 x 2.8965 x 300 x
// 117.945 + 0.53783 x 0.65 x 4.0716 x 96 000) / 500 = 338.06 mm2 (374.73).
TEST(CrackingMoment, MinimumReinforcementAtTheMomentAPartCracks)
{
    TestSection t;
    t.AddTee(800, 100, 300, 580);
    t.AddRectangle(0, 580, 800, 600);
    Layer layer(t, 50);
    ASSERT_EQ(layer.Set(), 1);
    ASSERT_EQ(t.SetBars(Row(4, 25, 50, 300, 500)), 1);
    KRBET_MINWAP_7_3_2 r{};
    ASSERT_EQ(EN2_P11_7_3_2(&t.normRec, &t.drsn, 0.0, 2.0, 0.0, 0, &r, nullptr), 1);
    EXPECT_TRUE(Rel(600 - 362.0554, r.hcr, 1e-6));
    EXPECT_TRUE(Rel(96000, r.ActFlens, 1e-9));
    EXPECT_TRUE(Rel(233583.4, r.Fcr, 1e-5));
    EXPECT_TRUE(Rel(0.53783, r.kcFlens, 1e-4));
    EXPECT_TRUE(Rel(338.064, r.wapRes.dAsMin, 1e-5));
}

// 7.3.3 for the same beam: uncracked, hcr = zc = 244.69 mm, kc = 0.4; (7.6N) Ø*s = 16 * 2.9/2.8965 * 2 * 50 /
// (0.4 * 244.69) = 16.367; Table 7.2N (wk 0.4) allows 240 + 40 (20 - 16.367)/4 = 276.33 N/mm2; Table 7.3N
// allows 360 for s = 66.7 (< 100). Either table suffices: 360 governs and MR = 360/239.88 * 80 = 120.06 kNm
// (linear cracked section); at 360 Table 7.2N gives 10, so Økm = 10 * 0.97757 = 9.776 mm.
TEST(CrackControl, RectangularBeamByHand)
{
    TestSection t;
    MakeBeam(t);
    CrackCall c;
    double o[8];
    KRBET_TUSSENRESULTATEN tussen{};
    ASSERT_EQ(KRBET_Scheur_Volledig(&t.normRec, &t.drsn, c.exposure, c.afstand, c.nominaal, 1, 0.0, -1.0, 2,
                                    &o[0], &o[1], &o[2], &o[3], &o[4], &o[5], &o[6], &o[7], &tussen),
              1);
    ASSERT_NE(tussen.pScheur, nullptr);
    EXPECT_TRUE(Rel(16.3674, tussen.pScheur->phiStar, 1e-5));
    EXPECT_TRUE(Rel(10.0, tussen.pScheur->phiStarSigma, 1e-9)); // the Ø*s that (7.6N) turns into Økm
    EXPECT_TRUE(Rel(276.326, tussen.pScheur->sigmaLim72N, 1e-5));
    EXPECT_TRUE(Rel(360.0, tussen.pScheur->sigmaLim73N, 1e-9));
    EXPECT_TRUE(Rel(244.686, tussen.pScheur->hcr, 1e-5));
    EXPECT_TRUE(Rel(360.0, o[0], 1e-7)); // sigma_s at MR
    EXPECT_TRUE(Rel(360.0, o[1], 1e-9));
    EXPECT_TRUE(Rel(16.0, o[2], 1e-12));
    EXPECT_TRUE(Rel(9.7757, o[3], 1e-4));
    EXPECT_TRUE(Rel(66.667, o[4], 1e-4));
    EXPECT_TRUE(Rel(100.0, o[5], 1e-7));
    EXPECT_TRUE(Rel(-120.059e6, o[6], 1e-5));
    EXPECT_TRUE(Rel(0.4, o[7], 1e-12));
    // at a given moment: the state at 80 kNm
    ASSERT_EQ(KRBET_Scheur_Volledig(&t.normRec, &t.drsn, c.exposure, c.afstand, c.nominaal, 1, 0.0, -80e6, 1,
                                    &o[0], &o[1], &o[2], &o[3], &o[4], &o[5], &o[6], &o[7], &tussen),
              1);
    EXPECT_TRUE(Rel(239.882, o[0], 1e-5));
    EXPECT_DOUBLE_EQ(o[6], -80e6);
    EN2_Delete_TussenResultaten(&tussen);
}

// The spacing at MR is that of the bars of the outer layer that are in tension there, not of those in tension
// in a state the search for MR tried before. Under 6 N/mm2 of compression (kc = 0: Table 7.2N allows nothing)
// a 1000 x 500 section holds two Ø16 900 apart at 50 mm and one 6 mm above them at the middle, within half a
// diameter of them: one layer. Its spacings, 450 with all three and 900 with the lower two, lie beyond Table
// 7.3N, so no stress is allowed and MR is the moment at which the lower two come into tension: there only
// they are, 900 apart. At the serviceability ultimate state, where the search starts, all three are, 450
// apart, as at a moment beyond MR.
TEST(CrackControl, TheSpacingIsThatOfTheBarsInTensionInTheStateFound)
{
    TestSection t;
    t.AddRectangle(0, 0, 1000, 500);
    ASSERT_EQ(t.SetConcrete(), 1);
    ASSERT_EQ(t.SetBars({{50, 50, 16}, {950, 50, 16}, {500, 56, 16}}), 1);
    CrackCall c;
    const double N = -3e6;
    double o[8];
    KRBET_TUSSENRESULTATEN tussen{};
    ASSERT_EQ(KRBET_Scheur_Volledig(&t.normRec, &t.drsn, c.exposure, c.afstand, c.nominaal, 1, N, -1.0, 2,
                                    &o[0], &o[1], &o[2], &o[3], &o[4], &o[5], &o[6], &o[7], &tussen),
              1);
    ASSERT_NE(tussen.pScheur, nullptr);
    EXPECT_EQ(tussen.pScheur->kc, 0.0);
    EXPECT_EQ(o[1], 0.0); // no stress allowed
    EXPECT_LT(o[0], 1e-6);
    EXPECT_TRUE(Rel(2 * BarArea(16), tussen.pScheur->As, 1e-9));
    EXPECT_DOUBLE_EQ(o[4], 900.0);
    EXPECT_DOUBLE_EQ(tussen.pScheur->s, 900.0);
    const double MR = o[6];
    // beyond MR the bar above them is in tension as well
    ASSERT_EQ(KRBET_Scheur_Volledig(&t.normRec, &t.drsn, c.exposure, c.afstand, c.nominaal, 1, N, 1.5 * MR, 1,
                                    &o[0], &o[1], &o[2], &o[3], &o[4], &o[5], &o[6], &o[7], &tussen),
              1);
    ASSERT_NE(tussen.pScheur, nullptr);
    EXPECT_TRUE(Rel(3 * BarArea(16), tussen.pScheur->As, 1e-9));
    EXPECT_DOUBLE_EQ(o[4], 450.0);
    EN2_Delete_TussenResultaten(&tussen);
}

// 2 Ø8 (100.53 mm2): MRd = 43709 (450 - 99/238 * 8.999) = 19.505 kNm lies below Mcr (about 38 kNm), so the
// area credited is As / 1.2 under code 4 (x = 7.499, MRd = 16.277 kNm, status 1011) and As / 1.25 under the
// Dutch annex (x = 7.199, MRd = 15.631 kNm, status 1007), held in diagram 5.
// 3 Ø16 (603.19 mm2) under axial tension N = 0.6 fctm Ac: the section is in tension throughout before it
// cracks, so kc = 1 and Act = Ac: As,min = 0.86 * 2.89647 * 150000 / 500 = 747.29 mm2 > As, while MRd exceeds
// Mcr = (fctm - N/A) W: status 1017 (code 4) or 1016 (code 2), MRd unchanged.
TEST(CapacityStatus, MinimumReinforcementRules)
{
    const struct
    {
        SHORT code;
        int bars;
        double diameter, N;
        int status;
        double MRd, divisor;
    } cases[] = {
        {NORM_EC_CEN, 2, 8, 0.0, KRBET_STATUS_MCR_EN, 16.2773, 1.2},
        {NORM_EC_NL, 2, 8, 0.0, KRBET_STATUS_MCR_NL, 15.6306, 1.25},
        {NORM_EC_CEN, 3, 16, 0.6 * 2.896468 * 150000, KRBET_STATUS_ASMIN_EN, 0.0, 1.0},
        {NORM_EC_NL, 3, 16, 0.6 * 2.896468 * 150000, KRBET_STATUS_ASMIN_NL, 0.0, 1.0},
        {NORM_EC_CEN, 4, 16, 0.0, KRBET_STATUS_OK, 0.0, 1.0},
    };
    for (const auto& c : cases)
    {
        TestSection t(c.code);
        MakeBeam(t, c.bars, c.diameter);
        double plain = 0, MRd = 0, z = 0;
        ASSERT_EQ(t.Capacity(-2.0, &plain, nullptr, c.N), KRBET_STATUS_OK);
        EXPECT_EQ(t.Capacity(-2.0, &MRd, &z, c.N, 1), c.status) << c.code << " " << c.bars;
        EXPECT_DOUBLE_EQ(KRBET_GetMinimumWapeningFactor(&t.normRec), c.code == NORM_EC_NL ? 1.25 : 1.2);
        const KRBET_MNK_DIAGRAM& d5 = t.Diagram(MNK_UGT_MINIMUMWAPENING);
        if (c.divisor > 1.0)
        {
            EXPECT_TRUE(Rel(-c.MRd * 1e6, MRd, 1e-5));
            ASSERT_GT(d5.nPunten, 0);
            EXPECT_DOUBLE_EQ(d5.pPunten[0].M, MRd);
            EXPECT_DOUBLE_EQ(d5.pPunten[0].z, z);
            EXPECT_TRUE(Rel(c.divisor == 1.2 ? 7.49911 : 7.19915, d5.pPunten[0].xu, 1e-5));
        }
        else
        {
            EXPECT_DOUBLE_EQ(MRd, plain); // not reduced
            EXPECT_EQ(d5.nPunten, 0);
        }
        if (c.status == KRBET_STATUS_ASMIN_EN || c.status == KRBET_STATUS_ASMIN_NL)
        {
            KRBET_MINWAP_7_3_2 r{};
            ASSERT_EQ(EN2_P11_7_3_2(&t.normRec, &t.drsn, c.N, -2.0, 0.0, 0, &r, nullptr), 1);
            EXPECT_TRUE(Rel(747.289, r.wapRes.dAsMin, 1e-5));
            EXPECT_DOUBLE_EQ(r.kcLijf, 1.0);
        }
    }
}

namespace
{

struct Generated
{
    double b, h, bf, hf; // T-section when bf > b
    int bars;
    double diameter, fck, creep;
    SHORT code;
    int exposure;
    bool slab;
};

Generated GenerateCrackSection(std::mt19937& rng)
{
    std::uniform_real_distribution<double> u(0.0, 1.0);
    Generated g{};
    g.b = 200 + 600 * u(rng);
    g.h = 200 + 800 * u(rng);
    g.bf = rng() % 2 ? g.b * (1.5 + 2 * u(rng)) : g.b;
    g.hf = 80 + 0.2 * g.h * u(rng);
    g.bars = 2 + static_cast<int>(rng() % 6);
    static constexpr double kDiameters[] = {8, 10, 12, 16, 20, 25, 32};
    g.diameter = kDiameters[rng() % 7];
    static constexpr double kFck[] = {20, 30, 45, 60, 80};
    g.fck = kFck[rng() % 5];
    g.creep = rng() % 2 ? 0.0 : 2.5 * u(rng);
    g.code = rng() % 2 ? NORM_EC_CEN : NORM_EC_NL;
    static constexpr int kExposure[] = {MIL_X0, MIL_XC1, MIL_XC3, MIL_XD1, MIL_XS3, MIL_XF2, MIL_XA1};
    g.exposure = kExposure[rng() % 7];
    g.slab = rng() % 3 == 0;
    return g;
}

// A generated section with the bars of layer 1 at the bottom, 35 mm cover; `extra` bars added.
void Build(TestSection& t, const Generated& g, int extra)
{
    Materiaal* concrete = nullptr;
    KRBET_Create_Beton(&t.normRec, g.fck, 3, 0, g.creep, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 2, &concrete);
    KRBET_Delete_Materiaal(&t.normRec, &t.concrete);
    t.concrete = concrete;
    const double o = (g.bf - g.b) / 2;
    if (g.bf > g.b)
    {
        t.AddTee(g.bf, g.hf, g.b, g.h);
    }
    else
    {
        t.AddRectangle(0, 0, g.b, g.h);
    }
    t.drsn.iElementType = 0;
    ASSERT_EQ(t.SetConcrete(), 1);
    t.drsn.iElementType = g.slab ? 1 : 0;
    const double y = 35 + g.diameter / 2;
    ASSERT_EQ(t.SetBars(Row(g.bars + extra, g.diameter, y, o + y, o + g.b - y)), 1);
}

// MR of a generated section; the share of the crack limit reached there, and whether sigma_s = k3 fyk of
// 7.2(5) set it, into the outputs.
double CrackMoment(TestSection& t, const Generated& g, int type, double* wk = nullptr, bool* k3 = nullptr)
{
    const double afstand[2] = {35, 35}, nominaal[2] = {35, 35};
    double MR = 0;
    KRBET_TUSSENRESULTATEN tussen{};
    if (type == 2)
    {
        KRBET_SCHEURWIJDTE w{};
        int status = -1;
        EXPECT_EQ(KRBET_Bepaal_Scheurwijdte(&t.normRec, &t.drsn, g.exposure, afstand, nominaal, 0, 1, 0.0,
                                            -1.0, 1, 0, 0, 0, 23, &MR, &w, &status, &tussen),
                  1);
        if (wk != nullptr)
        {
            *wk = w.verhouding;
        }
        MR = -MR;
    }
    else
    {
        double o[8];
        EXPECT_EQ(KRBET_Scheur_Volledig(&t.normRec, &t.drsn, g.exposure, afstand, nominaal, 1, 0.0, -1.0, 2,
                                        &o[0], &o[1], &o[2], &o[3], &o[4], &o[5], &o[6], &o[7], &tussen),
                  1);
        if (wk != nullptr)
        {
            *wk = o[1] > 0 ? o[0] / o[1] : 1.0;
        }
        MR = -o[6];
    }
    if (k3 != nullptr)
    {
        *k3 = tussen.pScheur != nullptr && tussen.pScheur->bSigmaK3Grens != 0;
        // there sigma_s is k3 fyk = 0.8 x 500
        EXPECT_TRUE(!*k3 || std::fabs(tussen.pScheur->sigmaS - 400.0) < 1e-6) << tussen.pScheur->sigmaS;
    }
    EN2_Delete_TussenResultaten(&tussen);
    return MR;
}

} // namespace

// At MR the crack width is wmax (or sigma_s the allowed stress), unless sigma_s reaches k3 fyk of 7.2(5) or
// the serviceability ultimate state comes first; more bars give a larger MR.
TEST(CrackProperties, MomentAtTheCrackLimitAndMoreSteel)
{
    std::mt19937 rng(2024);
    int reached[3] = {0, 0, 0}, stress = 0;
    for (int i = 0; i < 120; ++i)
    {
        const Generated g = GenerateCrackSection(rng);
        for (int type : {1, 2})
        {
            TestSection t(g.code);
            Build(t, g, 0);
            double ratio = 0;
            bool k3 = false;
            const double MR = CrackMoment(t, g, type, &ratio, &k3);
            ASSERT_TRUE(std::isfinite(MR) && MR > 0.0);
            double MRd = 0;
            ASSERT_EQ(t.Capacity(-1.0, &MRd), KRBET_STATUS_OK);
            if (k3)
            {
                // the steel stress limit comes before the crack limit
                EXPECT_LT(ratio, 1.0 + 1e-9) << i;
                ++stress;
                continue;
            }
            if (ratio < 0.995)
            {
                // the limit was not reached below the serviceability ultimate state
                EXPECT_GT(MR, -MRd) << i;
                continue;
            }
            ++reached[type];
            EXPECT_NEAR(ratio, 1.0, 0.005) << i << " type " << type;
            TestSection more(g.code);
            Build(more, g, 2);
            EXPECT_GT(CrackMoment(more, g, type), MR) << i << " type " << type;
        }
    }
    EXPECT_GT(reached[1], 60);
    EXPECT_GT(reached[2], 60);
    EXPECT_GT(stress, 10);
}

// Bad input gives a status and zeros, never NaN: unknown exposure classes, no valid cover or moment, no
// section, no tension steel, no steel grade, a bar larger than the section.
TEST(CrackChecks, BadInput)
{
    TestSection t;
    MakeBeam(t);
    CrackCall c;
    for (int exposure : {0, 999, 1018, -5, 1017 + 1})
    {
        KRBET_SCHEURWIJDTE w{};
        double MR = 1, o[8];
        int status = 0;
        EXPECT_EQ(KRBET_Bepaal_Scheurwijdte(&t.normRec, &t.drsn, exposure, c.afstand, c.nominaal, 0, 1, 0.0,
                                            -1.0, 1, 0, 0, 0, 23, &MR, &w, &status, nullptr),
                  0);
        EXPECT_EQ(status, KRBET_SCHEUR_ONGELDIGE_INVOER);
        EXPECT_EQ(MR, 0.0);
        EXPECT_EQ(w.dWk, 0.0);
        EXPECT_EQ(KRBET_Scheur_Volledig(&t.normRec, &t.drsn, exposure, c.afstand, c.nominaal, 1, 0.0, -1.0, 2,
                                        &o[0], &o[1], &o[2], &o[3], &o[4], &o[5], &o[6], &o[7], nullptr),
                  0);
        EXPECT_EQ(o[6], 0.0);
    }
    const double nan = std::nan("");
    const double badCover[2] = {nan, 42}, negativeCover[2] = {-1, 42};
    int status = 0;
    double MR = 1;
    for (const double* afstand : {badCover, negativeCover})
    {
        EXPECT_EQ(KRBET_Bepaal_Scheurwijdte(&t.normRec, &t.drsn, MIL_XC1, afstand, c.nominaal, 0, 1, 0.0,
                                            -1.0, 1, 0, 0, 0, 23, &MR, nullptr, &status, nullptr),
                  0);
        EXPECT_EQ(status, KRBET_SCHEUR_ONGELDIGE_INVOER);
    }
    for (double moment : {nan, 0.0})
    {
        EXPECT_EQ(KRBET_Bepaal_Scheurwijdte(&t.normRec, &t.drsn, MIL_XC1, c.afstand, c.nominaal, 0, 1, 0.0,
                                            moment, 1, 0, 0, 0, 23, &MR, nullptr, &status, nullptr),
                  0);
    }
    EXPECT_EQ(KRBET_Bepaal_Scheurwijdte(&t.normRec, nullptr, MIL_XC1, c.afstand, c.nominaal, 0, 1, 0.0, -1.0,
                                        1, 0, 0, 0, 23, &MR, nullptr, &status, nullptr),
              0);
    // a moment beyond what the section carries at service: no state
    EXPECT_EQ(KRBET_Bepaal_Scheurwijdte(&t.normRec, &t.drsn, MIL_XC1, c.afstand, c.nominaal, 0, 1, 0.0, -1e12,
                                        0, 0, 0, 0, 23, &MR, nullptr, &status, nullptr),
              0);
    EXPECT_EQ(status, KRBET_STATUS_GEEN_EVENWICHT);

    // hogging with only bottom bars: nothing in tension, no crack and MR 0
    KRBET_SCHEURWIJDTE w{};
    ASSERT_EQ(KRBET_Bepaal_Scheurwijdte(&t.normRec, &t.drsn, MIL_XC1, c.afstand, c.nominaal, 0, 1, 0.0, 1.0,
                                        1, 0, 0, 0, 23, &MR, &w, &status, nullptr),
              1);
    EXPECT_EQ(status, KRBET_SCHEUR_GEEN_TREK);
    EXPECT_EQ(MR, 0.0);
    EXPECT_EQ(w.dWk, 0.0);

    // no steel grade anywhere: 7.3.2 cannot be computed
    TestSection plain;
    plain.AddRectangle(0, 0, 300, 500);
    ASSERT_EQ(plain.SetConcrete(), 1);
    KRBET_MINWAP_7_3_2 r{};
    EXPECT_EQ(EN2_P11_7_3_2(&plain.normRec, &plain.drsn, 0.0, -2.0, 0.0, 0, &r, &status), 0);
    EXPECT_EQ(status, KRBET_STATUS_ONGELDIGE_INVOER);
    EXPECT_EQ(r.wapRes.dAsMin, 0.0);
    ASSERT_EQ(KRBET_Set_MateriaalDwarskrachtBetonStaal(&plain.normRec, &plain.drsn, plain.steel), 1);
    EXPECT_EQ(EN2_P11_7_3_2(&plain.normRec, &plain.drsn, 0.0, -2.0, 0.0, 0, &r, &status), 1);
    EXPECT_TRUE(Rel(149.458, r.wapRes.dAsMin, 1e-5)); // fyk of the stirrup steel

    // a bar larger than the section is refused; the capacity then has no equilibrium
    EXPECT_EQ(t.SetBars({{150, 250, 600}}), 0);
    double MRd = 1;
    EXPECT_EQ(t.Capacity(-2.0, &MRd, nullptr, 0.0, 1), KRBET_STATUS_GEEN_EVENWICHT);
    EXPECT_EQ(MRd, 0.0);
}

TEST(CrackChecks, MinimumReinforcementResults)
{
    KRBET_WAPRES a{}, b{}, m{};
    KRBET_InitWapRes(&a, 0.0, -1, 0);
    KRBET_InitWapRes(&b, 120.0, 0, -1);
    KRBET_MaxWapRes(&m, &a, &b);
    EXPECT_EQ(m.dAsMin, 120.0);
    KRBET_InitWapRes(&a, 150.0, 0, 1);
    KRBET_MaxWapRes(&m, &m, &a);
    EXPECT_EQ(m.dAsMin, 150.0);
    EXPECT_EQ(m.iRichting, 1);
    KRBET_CopyWapRes(&b, &m);
    EXPECT_EQ(b.dAsMin, 150.0);
}

// The self-test's scenario holds the clause values of 7.3 and 7.4.3 under codes 2 and 4; beta of a load
// kind that (7.19) has none for is refused (the scenario's -9999).
TEST(CrackClauses, BetaOfALoadKindWithoutOne)
{
    for (int kind : {-1, 0, 3, 4, 5, 8})
    {
        EXPECT_TRUE(Rel(kRefused, EN2_P11_7_4_3_h3_formule_7_19_beta(static_cast<MNK_diagrammen>(kind))))
            << kind;
    }
}

// The clause functions of the crack-width steps: (7.6N), (7.7N), (7.10), k1, (7.12), (7.13), (7.14).
TEST(CrackClauses, CrackWidthSteps)
{
    // (7.6N) 16 * 3.0/2.9 * 0.4 * 200 / (2 * 50), (7.7N) 16 * 3.0/2.9 * 500 / (8 * 50)
    EXPECT_TRUE(
        Rel(16 * 3.0 / 2.9 * 0.4 * 200 / 100, EN2_P11_7_3_3_h2_frm_7_6N(16, 3.0, 0.4, 200, 500, 450), 1e-12));
    EXPECT_TRUE(Rel(16 * 3.0 / 2.9 * 500 / 400, EN2_P11_7_3_3_h2_frm_7_7N(16, 3.0, 500, 500, 450), 1e-12));
    EXPECT_TRUE(Rel((804 + 0.25 * 100) / 37500, EN2_P11_7_3_4_h2_frm_7_10(804, 0.5, 100, 37500), 1e-12));
    EXPECT_EQ(EN2_P11_7_3_4_h3_k1(STAAF_GERIBD), 0.8);
    EXPECT_EQ(EN2_P11_7_3_4_h3_k1(STAAF_GLAD), 1.6);
    EXPECT_EQ(EN2_P11_7_3_4_h3_k1(STAAF_STRENG_7), 1.6);
    // two Ø16 and three Ø20: (2 * 256 + 3 * 400) / (2 * 16 + 3 * 20)
    EXPECT_TRUE(Rel(1712.0 / 92.0, EN2_P11_7_3_4_h3_frm_7_12(1712, 92), 1e-12));
    const struct
    {
        double eps1, eps2, k2;
    } k2[] = {{2e-3, -1e-3, 0.5}, {2e-3, 0.0, 0.5}, {2e-3, 1e-3, 0.75}, {2e-3, 2e-3, 1.0}};
    for (const auto& c : k2)
    {
        EXPECT_TRUE(Rel(c.k2, EN2_P11_7_3_4_h3_frm_7_13(c.eps1, c.eps2), 1e-12)) << c.eps2;
    }
    EXPECT_TRUE(Rel(1.3 * 400, EN2_P11_7_3_4_h3_frm_7_14(500, 100), 1e-12));
    EXPECT_TRUE(Rel(5 * (35 + 8), EN2_P11_7_3_4_h3_frm_7_14_grens(35, 16), 1e-12));
}

TEST(CrackClauses, TablesOfControlWithoutCalculation)
{
    for (SHORT code : {NORM_EC_NL, NORM_EC_CEN})
    {
        Norm n(code);
        // Table 7.3N at its nodes, between rows, below the first row, at its last row and where it has no
        // value (0)
        struct StressSpacing
        {
            double sigma, wk, spacing;
        };
        const StressSpacing t73[] = {{160, 0.4, 300},
                                     {200, 0.3, 250},
                                     {240, 0.2, 100},
                                     {280, 0.4, 200},
                                     {320, 0.3, 100},
                                     {360, 0.4, 100},
                                     {360, 0.3, 50},
                                     {280, 0.2, 50},
                                     {300, 0.4, 175},
                                     {330, 0.3, 87.5},
                                     {220, 0.2, 125},
                                     {100, 0.2, 200},
                                     {320, 0.2, 0},
                                     {370, 0.4, 0},
                                     {300, 0.15, 0},
                                     // the limit stress a root finder left a rounding step past the last row
                                     {360 + 1e-7, 0.37, 85},
                                     {361, 0.37, 0}};
        for (const auto& c : t73)
        {
            EXPECT_TRUE(Rel(c.spacing, EN2_P11_7_3_3_table_7_3_N(n.Rec(), c.sigma, c.wk)))
                << c.sigma << " " << c.wk;
        }
        // read the other way: the stress allowed for a spacing; the last row's below the least spacing
        const StressSpacing t73b[] = {{200, 0.2, 150}, {220, 0.3, 225}, {340, 0.4, 125}, {200, 0.4, 300},
                                      {360, 0.3, 50},  {360, 0.3, 40},  {280, 0.2, 40},  {0, 0.4, 310}};
        for (const auto& c : t73b)
        {
            EXPECT_TRUE(Rel(c.sigma, EN2_P11_7_3_3b_table_7_3_N(n.Rec(), c.spacing, c.wk)))
                << c.spacing << " " << c.wk;
        }
    }
}

// The limits of 7.3.3 fall with the bar diameter and with the spacing, and read both tables the same way.
TEST(CrackClauses, LimitsAreMonotone)
{
    Norm n(NORM_EC_CEN);
    for (double wk : {0.2, 0.25, 0.3, 0.35, 0.4, 0.5})
    {
        double last = 1e9;
        for (double phi = 3; phi <= 45; phi += 0.25)
        {
            const double s = EN2_P11_7_3_3b_table_7_2_N(n.Rec(), phi, wk);
            EXPECT_LE(s, last) << wk << " " << phi;
            last = s;
            if (s > 160 && s < 400)
            {
                EXPECT_TRUE(Rel(phi, EN2_P11_7_3_3_table_7_2_N(n.Rec(), s, wk, nullptr), 1e-9))
                    << wk << " " << phi;
            }
        }
        last = 1e9;
        for (double spacing = 20; spacing <= 320; spacing += 2.5)
        {
            const double s = EN2_P11_7_3_3b_table_7_3_N(n.Rec(), spacing, wk);
            EXPECT_LE(s, last) << wk << " " << spacing;
            last = s;
            if (s > 200 && s < 280)
            {
                EXPECT_TRUE(Rel(spacing, EN2_P11_7_3_3_table_7_3_N(n.Rec(), s, wk), 1e-9))
                    << wk << " " << spacing;
            }
        }
    }
}

// wmax: Table 7.1N (code 4); the Dutch annex with kx = cnom / cmin,dur (Table 4.4N, S4) within 1..2.
TEST(CrackClauses, LargestCrackWidth)
{
    const struct
    {
        SHORT code;
        int exposure;
        double cnom, wmax, kx;
    } cases[] = {{NORM_EC_CEN, MIL_X0, 30, 0.4, 1},
                 {NORM_EC_CEN, MIL_XC1, 30, 0.4, 1},
                 {NORM_EC_CEN, MIL_XC2, 30, 0.3, 1},
                 {NORM_EC_CEN, MIL_XD1, 60, 0.3, 1},
                 {NORM_EC_CEN, MIL_XF1, 60, 0.3, 1},
                 {NORM_EC_NL, MIL_XC1, 60, 0.4, 1},
                 {NORM_EC_NL, MIL_XC3, 35, 0.42, 1.4},
                 {NORM_EC_NL, MIL_XD1, 60, 0.2 * 60 / 35.0, 60 / 35.0},
                 {NORM_EC_NL, MIL_XS3, 100, 0.4, 2},
                 {NORM_EC_NL, MIL_XC2, 20, 0.3, 1},
                 {NORM_EC_NL, MIL_XA3, 40, 0.2 * 40 / 35.0, 40 / 35.0}};
    for (const auto& c : cases)
    {
        Norm n(c.code);
        double kx = 0;
        EXPECT_TRUE(Rel(c.wmax, KRBET_Bepaal_Wmax(n.Rec(), c.exposure, c.cnom, &kx, nullptr)))
            << c.code << " " << c.exposure;
        EXPECT_TRUE(Rel(c.kx, kx)) << c.code << " " << c.exposure;
    }
    Norm n(NORM_EC_CEN);
    EXPECT_TRUE(std::isnan(KRBET_Bepaal_Wmax(n.Rec(), 0, 30, nullptr, nullptr)));
    EXPECT_TRUE(std::isnan(KRBET_Bepaal_Wmax(n.Rec(), 2000, 30, nullptr, nullptr)));
}

// Serviceability diagrams of the beam, cracked and linear below yield: M/kappa = E Icr. Short term (kind 1):
// n = 6.0908, x = 105.99, Icr = 6.98769e8 mm4, E Icr = 2.29452e13 Nmm2. Quasi-permanent with creep 2 (kind
// 3): Ec,eff = 32837/3 = 10945.5, n = 18.272, x = 166.62, Icr = 1.642682e9, E Icr = 1.79800e13. Kind 5 holds
// the credited area As / 1.2 (code 4).
TEST(ServiceabilityDiagrams, CrackedStiffness)
{
    for (double creep : {0.0, 2.0})
    {
        TestSection t;
        Materiaal* concrete = nullptr;
        ASSERT_EQ(KRBET_Create_Beton(&t.normRec, 30, 3, 0, creep, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 2, &concrete),
                  1);
        KRBET_Delete_Materiaal(&t.normRec, &t.concrete);
        t.concrete = concrete;
        MakeBeam(t);
        for (int kind : {MNK_BGT_KORT, MNK_BGT_QUASI_BLIJVEND})
        {
            int flag = 0;
            ASSERT_EQ(KRBET_Bepaal_MnkDiagram(&t.normRec, &t.drsn, 0.0, kind, 0, 50, 1, &flag, 0), 1);
            const KRBET_MNK_DIAGRAM& d = t.Diagram(kind);
            const KRBET_MNK_PUNT& p = d.pPunten[50]; // sagging, the point next to the origin: below yield
            ASSERT_LT(p.kappa, 0.0);
            const bool longTerm = kind == MNK_BGT_QUASI_BLIJVEND && creep > 0.0;
            EXPECT_TRUE(Rel(longTerm ? 1.79800e13 : 2.29452e13, p.M / p.kappa, 1e-5)) << kind << " " << creep;
            EXPECT_TRUE(Rel(longTerm ? 166.621 : 105.991, p.xu, 1e-5));
        }
    }
    TestSection t;
    MakeBeam(t);
    int flag = 0;
    ASSERT_EQ(KRBET_Bepaal_MnkDiagram(&t.normRec, &t.drsn, 0.0, MNK_UGT_MINIMUMWAPENING, 0, 5, 1, &flag, 0),
              1);
    const KRBET_MNK_PUNT& u = t.Diagram(MNK_UGT_MINIMUMWAPENING).pPunten[0];
    double As = 0;
    for (int i = 0; i < u.nNiveaus; ++i)
    {
        As += u.pNiveaus[i].As;
    }
    EXPECT_TRUE(Rel(4 * BarArea(16) / 1.2, As, 1e-12));
}
