// Figures of the table recomputed by hand from the clauses of EN 1992-1-1 that decide them.
#include "fixture.h"

#include <gtest/gtest.h>
#include <krbet/bars.h>
#include <krbet/cracking.h>

#include <cmath>

using namespace vlbcalc_test;

namespace
{
// The table of one face (R) over the given combinations, each marked for a row and a detail.
struct Rows
{
    Rows(const CalculationInput& in, int R, std::initializer_list<structWapeningCombinatie> combinaties)
        : norm(in.norm)
    {
        for (structWapeningCombinatie c : combinaties)
        {
            c.detail = 1;
            lists[R].Add(c);
        }
        calc.ReadInput(in);
        calc.SetCombinaties(0, &lists[0]);
        calc.SetCombinaties(1, &lists[1]);
        result = calc.CalculateTable();
    }
    Norm norm;
    CWapeningCombinatieArray lists[2];
    CBetonRekenen calc;
    CBerekeningResultaat result;
};

// A rectangular beam b x 500 with stirrups Ø8 under a norm, a concrete grade and an exposure class.
CalculationInput Rectangle(SHORT norm, double b, double fck, const char* grade, int exposure, int cover)
{
    CalculationInput in = Beam();
    in.norm = norm;
    in.breedte = b;
    in.betonKwaliteit = fck;
    in.betonNaam = grade;
    in.milieuKlasse[0] = in.milieuKlasse[1] = exposure;
    in.dekkingBeugel[0] = in.dekkingBeugel[1] = cover;
    InitCoverRecords(in);
    return in;
}
} // namespace

// 7.2(5): the steel stress of a service moment stays below k3 fyk = 0.8 x 500 = 400 N/mm2. A beam 600 x 500,
// C35/45 (Ecm 34 077, fctm 3.21), XC3 under the Dutch annex, stirrups Ø10 at cover 40, 4Ø32 (3217 mm2) at
// d = 500 - 40 - 10 - 16 = 434; crack widths by 7.3.4.
// - wmax: cnom = 32 + 5 = 37 (cmin,b 32), cmin,dur 20 (S3 for C35/45 in XC3): kx = 1.85, wmax = 0.555 mm.
// - The cracked section is linear (no creep): n = 200 000 / 34 077 = 5.869, rho = 3217 / (600 x 434) =
//   0.012355, x = d (sqrt(2 n rho + (n rho)^2) - n rho) = 0.31515 x 434 = 136.8, z = 434 - 136.8 / 3 =
//   388.4. At sigma_s = 400: M = 3217 x 400 x 388.4 = 499.8 kNm (concrete 2 M / (b x z) = 31.4 < fck).
// - There wk is below wmax: hc,ef = (500 - 136.8) / 3 = 121.1, rho_p,eff = 3217 / (600 x 121.1) = 0.04427,
//   sr,max = 3.4 x 50 + 0.8 x 0.5 x 0.425 x 32 / 0.04427 = 292.9, esm - ecm = (400 - 0.4 x 3.21 / 0.04427 x
//   (1 + 5.869 x 0.04427)) / 200 000 = 0.001817: wk = 0.532 < 0.555. So MR is 499.8 kNm, the stress limit
//   governs and the row says so ("8"); MRd (536 kNm) lies above it.
TEST(ClauseChecks, SteelStressLimitOfTheCharacteristicCombinationBoundsMR)
{
    CalculationInput in = Rectangle(NORM_EC_NL, 600, 35, "C35/45", MIL_XC3, 40);
    in.beugelDiameter = 10;
    in.scheurBerekeningsType = 2;
    InitCoverRecords(in);
    Rows r(in, 1, {Comb(4, 32)});
    ASSERT_TRUE(r.result);
    ASSERT_EQ(1u, r.result->regels[1].size());
    const structUitvoerRegel& row = r.result->regels[1][0];
    EXPECT_NEAR(-499.8, row.MR, 0.1);
    EXPECT_LT(row.MRd, row.MR);
    EXPECT_STREQ("8", row.opmerkingen);
    EXPECT_EQ(0x80, r.result->opmerkingBits[1]);
    const KRBET_SCHEUR_TUSSEN* t = r.result->details[3][0].tussenResultaten.Scheur();
    ASSERT_NE(t, nullptr);
    EXPECT_NEAR(400.0, t->sigmaS, 1e-6);
    EXPECT_NEAR(0.555, t->wmax, 1e-9);
    EXPECT_NEAR(0.532, t->wk, 0.001);
}

// MR is no larger than MRd. The example beam's top 2Ø10 (157.1 mm2) under the Dutch annex, 300 x 500,
// C30/37, stirrups Ø8 at cover 25: d = 462.
// - MRd lies below Mcr = 2.896 x 300 x 500^2 / 6 = 36.2 kNm: 9.2.1.1(1) credits As / 1.25 = 125.7 mm2. The
//   steel reaches eps_ud = 45 permille (434.8 + 727.2 x 0.04283 = 465.9 N/mm2): Fs = 58.5 kN, balanced by
//   the parabola at x = 16.3 (1.65 permille at the top), z = 456.0: MRd = 26.7 kNm.
// - 7.3.3 (XC1, wmax 0.4) allows about 410 N/mm2 (Table 7.2N for Ø*s = 10 / 1.314 = 7.6), above k3 fyk =
//   400; at 400 the cracked section (n rho = 6.091 x 157.1 / (300 x 462) = 0.006903, x = 0.1108 d = 51.2, z =
//   444.9) carries 157.1 x 400 x 444.9 = 27.96 kNm, above MRd: MR = MRd, remarks "6" and "8".
TEST(ClauseChecks, MRNeverAboveMRd)
{
    Rows r(Beam(), 0, {Comb(2, 10)});
    ASSERT_TRUE(r.result);
    const structUitvoerRegel& row = r.result->regels[0][0];
    EXPECT_NEAR(26.70, row.MRd, 0.01);
    EXPECT_EQ(row.MRd, row.MR);
    EXPECT_STREQ("6,8", row.opmerkingen);
    // The crack detail is the state at that moment.
    EXPECT_EQ(row.MR, r.result->details[1][0].MR);
}

// 9.2.1.1(1) Note 2, recommended values (code 4): As,min = 0.26 fctm / fyk bt d >= 0.0013 bt d (9.1N). A beam
// 350 x 500, C30/37 (fctm 2.8965), B500B, stirrups Ø8 at cover 25, top 2Ø12 (226.2 mm2) at d = 500 - 25 - 8 -
// 6 = 461: As,min = 0.26 x 2.8965 / 500 x 350 x 461 = 243.0 mm2 (> 0.0013 x 350 x 461 = 209.8). The row lies
// below it though its MRd (about 226.2 x 466 x 456 = 48 kNm) is above Mcr = 2.8965 x 350 x 500^2 / 6 = 42.2
// kNm: remark "6", MRd of As / 1.2. 3Ø12 (339.3 mm2) is above both; under the Dutch annex the cracking
// moment alone decides, and 2Ø12 gets no remark.
TEST(ClauseChecks, BelowTheMinimumOf91NUnderTheRecommendedValues)
{
    const CalculationInput cen = Rectangle(NORM_EC_CEN, 350, 30, "C30/37", MIL_XC1, 25);
    Rows r(cen, 0, {Comb(2, 12), Comb(3, 12)});
    ASSERT_TRUE(r.result);
    ASSERT_EQ(2u, r.result->regels[0].size());
    EXPECT_STREQ("6", r.result->regels[0][0].opmerkingen);
    EXPECT_STREQ("", r.result->regels[0][1].opmerkingen);
    EXPECT_GT(r.result->regels[0][0].MRd, r.result->McrBoven * 0.8); // the credited As / 1.2
    EXPECT_NEAR(42.24, r.result->McrBoven, 0.01);

    Rows nl(Rectangle(NORM_EC_NL, 350, 30, "C30/37", MIL_XC1, 25), 0, {Comb(2, 12)});
    ASSERT_TRUE(nl.result);
    EXPECT_STREQ("", nl.result->regels[0][0].opmerkingen);
}

// The cracking moment of remark 6 and of the capacity's minimum rule is the least moment at which a concrete
// part in tension reaches its own fctm. A beam 300 x 500 of C20/25 with a 20 mm C50/60 layer, the top in
// tension (worked in the rules' tests): the layer would crack at 42.40 kNm (its fctm 4.0716 at the tension
// fibre, what was printed), the C20/25 under it cracks at 31.15 kNm (2.2104 x 3.208619e9 / 227.679); the
// bottom 28.11 kNm. Top Ø12 + Ø10 (191.6 mm2) carry about 37 kNm: above the cracking moment, no remark "6".
TEST(ClauseChecks, TheCrackingMomentOfAThinStrongerLayer)
{
    CalculationInput in = Rectangle(NORM_EC_NL, 300, 20, "C20/25", MIL_XC1, 25);
    in.druklaag = 1;
    in.hoogteDruklaag = 20;
    in.betonKwaliteitDruklaag = 50;
    InitCoverRecords(in);
    Rows r(in, 0, {Comb(1, 12, 1, 10)});
    ASSERT_TRUE(r.result);
    EXPECT_NEAR(31.15, r.result->McrBoven, 0.005);
    EXPECT_NEAR(-28.11, r.result->McrOnder, 0.005);
    const structUitvoerRegel& row = r.result->regels[0][0];
    EXPECT_GT(row.MRd, 31.15);
    EXPECT_LT(row.MRd, 42.40);
    EXPECT_EQ(std::string::npos, std::string(row.opmerkingen).find('6')) << row.opmerkingen;
    EXPECT_EQ(0, r.result->opmerkingBits[0] & OPMERKING_MCR);
}

// Dutch annex 7.3.1(5): wmax = 0.3 kx in XC3 with kx = cnom / cmin,dur, cmin,dur being the cover's. A beam
// 300 x 500, C35/45: Table 4.3N lowers the structural class to S3 (XC3 from C35/45), so cmin,dur = 20
// (Table 4.4N), as the cover printout shows. Bottom 4Ø16: cnom = max(16, 20) + 5 = 25, kx = 25 / 20 = 1.25,
// wmax = 0.375 (with the cmin,dur 25 of class S4 it was 0.300).
TEST(ClauseChecks, WmaxOfTheDutchAnnexWithTheCoversCminDur)
{
    Rows r(Rectangle(NORM_EC_NL, 300, 35, "C35/45", MIL_XC3, 30), 1, {Comb(4, 16)});
    ASSERT_TRUE(r.result);
    EXPECT_EQ(20.0, r.calc.Invoer().minDekking[1].staaf.dCminDur);
    EXPECT_EQ(25.0, r.calc.Invoer().minDekking[1].staaf.dCnom);
    const KRBET_SCHEUR_TUSSEN* t = r.result->details[3][0].tussenResultaten.Scheur();
    ASSERT_NE(t, nullptr);
    EXPECT_NEAR(1.25, t->kx, 1e-12);
    EXPECT_NEAR(0.375, t->wmax, 1e-12);
}

// Remark 3 compares each bar set with its own cover: the stirrups with the stirrup cover, the main bars with
// it plus the stirrup diameter (8). Recommended values (dc,dev 10), C30/37 (S3 in XC1, X0..XC3 from C30/37):
// - XC1, 2Ø25 + 1Ø20: main bars cnom = 25 + 10 = 35, stirrups max(8, 10) + 10 = 20. Cover 30: the bars lie at
//   38 >= 35 (no remark; the stirrup cover alone, 30 < 35, gave one); cover 26: 34 < 35, remark.
// - XC4 (no lowering below C40/50: S4, cmin,dur 30), 2Ø12: main bars and stirrups cnom 30 + 10 = 40. Cover
//   36: the bars at 44 are covered, the stirrups (36 < 40) are not: remark.
TEST(ClauseChecks, EachBarSetAgainstItsOwnCover)
{
    const struct
    {
        int exposure, cover;
        structWapeningCombinatie c;
        const char* remarks;
    } cases[] = {
        {MIL_XC1, 30, Comb(2, 25, 1, 20), ""},
        {MIL_XC1, 26, Comb(2, 25, 1, 20), "3"},
        {MIL_XC4, 36, Comb(2, 12), "3"},
        {MIL_XC4, 40, Comb(2, 12), ""},
    };
    for (const auto& c : cases)
    {
        Rows r(Rectangle(NORM_EC_CEN, 300, 30, "C30/37", c.exposure, c.cover), 1, {c.c});
        ASSERT_TRUE(r.result);
        ASSERT_EQ(1u, r.result->regels[1].size());
        EXPECT_STREQ(c.remarks, r.result->regels[1][0].opmerkingen) << c.exposure << " " << c.cover;
    }
}

// A slab row's area is the area computed with: Ø12-150 over 1000 mm is 1000 / 150 = 6.667 bars, 753.98 mm2
// (not 6.7 bars, 757.7 mm2), as the strength detail's bar level holds.
TEST(ClauseChecks, SlabRowAreaIsTheAreaComputedWith)
{
    Rows r(Slab(), 1, {Comb(150, 12)});
    ASSERT_TRUE(r.result);
    const double As = 1000.0 / 150 * KRBET_WapOpp(12);
    EXPECT_NEAR(753.98, As, 0.01);
    EXPECT_NEAR(As, r.result->regels[1][0].As, 1e-9);
    double bars = 0;
    for (const structDetailNivo& n : r.result->details[2][0].niveaus)
        bars += n.As;
    EXPECT_NEAR(As, bars, 1e-6);
}

// 9.2.1.1(1) Note 2: a row whose capacity credits part of its bars shows that section in its strength
// detail too, under either annex. A slab 1000 x 200, C40/50 (fcd 40 / 1.5 = 26.67, fctm 0.30 x 40^(2/3) =
// 3.509), B500B, distribution bars Ø8 at cover 25, top Ø10-250: As = 4 x 78.54 = 314.2 mm2 at d = 200 - 25 -
// 8 - 5 = 162.
// - All bars: the steel at eps_ud = 45 permille, sigma_s = 434.8 + 727.2 x (0.045 - 0.00217) = 465.9 N/mm2,
//   Fs = 146.4 kN, z about 159.2: MRd = 23.3 kNm, below Mcr = 3.509 x 1000 x 200^2 / 6 = 23.39 kNm.
// - Recommended values: As / 1.2 = 261.8 mm2 is credited: Fs = 261.8 x 465.9 = 121.98 kN. The parabola
//   (eps_c2 2 permille) at the bottom: eps_c = 45 x / (162 - x) permille and Fc = (eta - eta^2 / 3) fcd b x
//   with eta = eps_c / 2 permille: x = 6.87 (eps_c 1.99 permille, 0.6665 x 26.67 x 1000 x 6.87 = 122.1 kN);
//   the force at 3/8 x = 2.58 from the bottom, z = 159.4: MRd = 121.98 x 0.1594 = 19.45 kNm.
// The detail's bar level holds 261.8 mm2 (Perc. 1 / 1.2 = 83.3) and its moment is the row's 19.4; it held
// 314.2 mm2 at 100 % and My = 23.28. Under the Dutch annex As / 1.25 = 251.3 mm2, the row's 18.7.
TEST(ClauseChecks, StrengthDetailOfACreditedRowShowsTheCreditedSection)
{
    const struct
    {
        SHORT norm;
        double divisor, MRd;
    } cases[] = {{NORM_EC_CEN, 1.2, 19.45}, {NORM_EC_NL, 1.25, 18.7}};
    for (const auto& c : cases)
    {
        CalculationInput in = Slab();
        in.norm = c.norm;
        in.betonKwaliteit = 40;
        in.betonNaam = "C40/50";
        in.dekkingBeugel[0] = in.dekkingBeugel[1] = 25;
        InitCoverRecords(in);
        Rows r(in, 0, {Comb(250, 10)});
        ASSERT_TRUE(r.result);
        const structUitvoerRegel& row = r.result->regels[0][0];
        EXPECT_STREQ("6", row.opmerkingen) << c.norm;
        EXPECT_NEAR(c.MRd, row.MRd, 0.05) << c.norm;
        const structDetail& detail = r.result->details[0][0];
        double moment = 0, As = 0, bars = 0, effective = 0;
        for (const structDetailNivo& n : detail.niveaus)
        {
            moment += (n.krachtPositie - detail.zwaartelijn) * n.kracht / 1e6;
            As += n.As;
            bars += n.aantal;
            effective += n.aantal2;
        }
        EXPECT_NEAR(row.MRd, moment, 0.005) << c.norm;
        EXPECT_NEAR(row.As / c.divisor, As, 0.01) << c.norm;
        EXPECT_NEAR(1 / c.divisor, effective / bars, 1e-9) << c.norm;
    }
}

// The top face of the T-beam lies in its compression layer, so its cover is the layer's concrete (EN 1992-1-1
// 4.4.1.2(5)). XC3 under the Dutch annex: Table 4.3N takes S4 one class down from C35/45. The section's
// C40/50 gives S3, cmin,dur 20 (Table 4.4N), the layer's C20/25 stays S4, cmin,dur 25. Top 4Ø12 with
// stirrups Ø10: cmin,b 12, so cnom = 25 + 5 = 30 (25 with the section's grade), above the stirrup cover 25:
// remark "3". Crack widths (7.3.4): the annex's wmax = 0.3 kx with kx = cnom / cmin,dur = 30 / 25 = 1.2,
// wmax = 0.36: MR;freq 43.5 kNm (the section's grade gave 25 / 20 = 1.25, 0.375 and 45.3 kNm, 4 % too high;
// 1.9 % under 7.3.3). The bottom face keeps the section's concrete: cmin,dur 20.
TEST(ClauseChecks, TheCoverOfAFaceInTheCompressionLayerIsTheLayers)
{
    CalculationInput in = TBeam();
    in.betonKwaliteit = 40;
    in.betonNaam = "C40/50";
    in.betonKwaliteitDruklaag = 20;
    in.milieuKlasse[0] = in.milieuKlasse[1] = MIL_XC3;
    in.scheurBerekeningsType = 2;
    InitCoverRecords(in);
    Rows r(in, 0, {Comb(4, 12)});
    ASSERT_TRUE(r.result);
    const EN_min_dekking_inv& top = r.calc.Invoer().minDekking[0];
    EXPECT_EQ(20.0, top.dBetonSterkte);
    EXPECT_STREQ("C20/25", top.szBetonKlasse);
    EXPECT_EQ(25.0, top.staaf.dCminDur);
    EXPECT_EQ(30.0, top.staaf.dCnom);
    EXPECT_STREQ("3", r.result->regels[0][0].opmerkingen);
    const KRBET_SCHEUR_TUSSEN* t = r.result->details[1][0].tussenResultaten.Scheur();
    ASSERT_NE(t, nullptr);
    EXPECT_NEAR(1.2, t->kx, 1e-12);
    EXPECT_NEAR(0.36, t->wmax, 1e-12);
    EXPECT_NEAR(43.5, r.result->regels[0][0].MR, 0.05);

    EN_min_dekking_inv bottom = in.minDekking[1];
    double cnom = 0;
    r.calc.GetMinimumCover(1, 16, bottom, cnom);
    EXPECT_EQ(20.0, bottom.staaf.dCminDur);
    EXPECT_EQ(25.0, cnom);
}

// The compression layer forms the top face's cover only where it holds that cover whole, from the face to the
// main bars (cover 30 + stirrups Ø8 = 38 mm); a cover that reaches through the layer lies in both concretes
// and takes the weaker (EN 1992-1-1 4.4.1.2(5): Table 4.3N reads the class of the concrete of the cover).
// Beam 300 x 500, Dutch annex, top XC3 (Table 4.4N S4: cmin,dur 25; Table 4.3N one class down from C35/45:
// S3, 20), top 3Ø16 (cmin,b 16): cnom = 25 + 5 = 30 in C20/25, 20 + 5 = 25 in C50/60; the crack widths'
// wmax = 0.3 kx with kx = cnom / cmin,dur: 30 / 25 = 1.20 (0.36), 25 / 20 = 1.25 (0.375).
// - a 20 mm C50/60 layer on C20/25: the bars lie in the C20/25, kx 1.20 (printed 1.25 with the layer's S3);
// - a 38 mm C50/60 layer holds the cover: C50/60, kx 1.25; 37 mm does not: C20/25;
// - a 20 mm C20/25 layer on C50/60: the weaker is the layer's, C20/25.
TEST(ClauseChecks, TheLayerFormsTheCoverOnlyWhereItHoldsItWhole)
{
    const struct
    {
        double beton, laag;
        int hoogte;
        const char* klasse;
        double cminDur, cnom, kx;
    } cases[] = {
        {20, 50, 20, "C20/25", 25, 30, 1.20},
        {20, 50, 38, "C50/60", 20, 25, 1.25},
        {20, 50, 37, "C20/25", 25, 30, 1.20},
        {50, 20, 20, "C20/25", 25, 30, 1.20},
    };
    for (const auto& c : cases)
    {
        CalculationInput in =
            Rectangle(NORM_EC_NL, 300, c.beton, c.beton == 20 ? "C20/25" : "C50/60", MIL_XC3, 30);
        in.druklaag = 1;
        in.hoogteDruklaag = c.hoogte;
        in.betonKwaliteitDruklaag = c.laag;
        in.scheurBerekeningsType = 2;
        InitCoverRecords(in);
        Rows r(in, 0, {Comb(3, 16)});
        ASSERT_TRUE(r.result);
        const EN_min_dekking_inv& top = r.calc.Invoer().minDekking[0];
        EXPECT_STREQ(c.klasse, top.szBetonKlasse) << c.hoogte << " " << c.laag;
        EXPECT_EQ(c.cminDur, top.staaf.dCminDur) << c.hoogte << " " << c.laag;
        EXPECT_EQ(c.cnom, top.staaf.dCnom) << c.hoogte << " " << c.laag;
        EXPECT_EQ(c.cminDur, r.result->dekkingen.klein[0].staaf.dCminDur) << c.hoogte << " " << c.laag;
        const KRBET_SCHEUR_TUSSEN* t = r.result->details[1][0].tussenResultaten.Scheur();
        ASSERT_NE(t, nullptr);
        EXPECT_NEAR(c.kx, t->kx, 1e-12) << c.hoogte << " " << c.laag;
        EXPECT_NEAR(0.3 * c.kx, t->wmax, 1e-12) << c.hoogte << " " << c.laag;
    }
}

// Two diameters in one layer: every bar touches the stirrups, so the smaller bar's centre lies nearer the
// tension face, and the crack check takes the stress of that bar, the most strained, not of the layer's
// centroid (the rule of the two-layer case). Beam 300 x 500, C30/37 (Ecm 32 837, alpha_e 6.091), stirrups Ø8
// at cover 25, bottom 2Ø25 + 2Ø12: d = 454.5 and 461.0, As = 981.7 + 226.2 = 1207.9 mm2, centroid 455.72.
// The cracked section: 150 x^2 = 6.091 x 1207.9 x (455.72 - x) gives x = 126.98; I = 300 x 126.98^3 / 3 +
// 6.091 (981.7 x 327.52^2 + 226.2 x 334.02^2) = 999.9e6 mm4. At the stress limit of the tables (360 N/mm2)
// at the Ø12: MR = 360 x 999.9e6 / (6.091 x 334.02) = 176.93 kNm; at the centroid the stress is 360 x 328.74
// / 334.02 = 354.3 (1.6 % lower), and the centroid's rule would give MR = 179.8 kNm.
TEST(ClauseChecks, MixedDiametersInALayerTakeTheStressOfTheOuterBar)
{
    Rows r(Rectangle(NORM_EC_NL, 300, 30, "C30/37", MIL_XC1, 25), 1, {Comb(2, 25, 2, 12)});
    ASSERT_TRUE(r.result);
    const KRBET_SCHEUR_TUSSEN* t = r.result->details[3][0].tussenResultaten.Scheur();
    ASSERT_NE(t, nullptr);
    EXPECT_NEAR(126.98, t->x, 0.01);
    EXPECT_NEAR(455.72, t->d, 0.01);
    EXPECT_NEAR(360.0, t->sigmaS, 1e-6);
    EXPECT_NEAR(t->sigmaLim, t->sigmaS, 1e-6);
    EXPECT_NEAR(-176.93, r.result->regels[1][0].MR, 0.01);
}
// An L3 700 x 600 whose web stands at the bottom left, off the section's middle (cut b1 x 300 at the bottom
// right), side cover 30 and stirrups Ø8 at cover 30: the bottom bars lie in the web, 2 (30 + 8) in from its
// sides, and the crack checks space them by their centre distance (Dutch annex, XC1, wmax 0.4).
// - C30/37, web 300, 2Ø25 (981.7 mm2), control without calculation: s = 300 - 76 - 25 = 199, Table 7.3N
//   (wk 0.4) between 240 (250 mm) and 280 N/mm2 (200 mm): sigma_s = 280.8. The cracked section, linear with
//   n = 200 000 / 32 837 = 6.091 and the 700 mm flange in compression, d = 549.5: 350 x^2 = 5979.5 (549.5 -
//   x), x = 88.72, z = d - x / 3 = 519.93. MR = 981.7 x 280.8 x 519.93 = 143.33 kNm (bars laid about the
//   section's middle half left the web: s = 300 / 2, sigma_s 320, 163.3 kNm).
// - C80/95 (Ecm 42 244, fctm 4.839), web 450, 2Ø20 (628.3 mm2), crack widths: s = 450 - 76 - 20 = 354 >
//   5 (c + Ø/2) = 5 (38 + 10) = 240, so (7.14): n = 4.734, d = 552, 350 x^2 = 2974.7 (552 - x), x = 64.38,
//   sr,max = 1.3 (600 - 64.38) = 696.3; wk = wmax: esm - ecm = 0.4 / 696.3 = 5.745e-4, where (7.9) is bound
//   by 0.6 sigma_s / Es (hc,ef = 2.5 x 48 = 120, rho_p,eff = 628.3 / (450 x 120) = 0.01164): sigma_s = 191.5,
//   z = 552 - 21.46 = 530.54, MR = 628.3 x 191.5 x 530.54 = 63.83 kNm (with s = 450 / 2 by (7.11), sr,max
//   421: 105.5 kNm).
TEST(ClauseChecks, CrackSpacingOfBarsInAWebOffTheMiddle)
{
    const struct
    {
        double fck;
        const char* grade;
        int b1, type;
        structWapeningCombinatie bars;
        double MR;
    } cases[] = {
        {30, "C30/37", 400, 1, Comb(2, 25), -143.33},
        {80, "C80/95", 250, 2, Comb(2, 20), -63.83},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.grade);
        CalculationInput in = Rectangle(NORM_EC_NL, 700, c.fck, c.grade, MIL_XC1, 30);
        in.vorm = 3;
        in.hoogte = 600;
        in.breedte1 = c.b1;
        in.hoogte1 = 300;
        in.zijDekking = 30;
        in.scheurBerekeningsType = c.type;
        in.detailleringsEisen = 0; // 2Ø20 354 mm apart
        InitCoverRecords(in);
        Rows r(in, 1, {c.bars});
        ASSERT_TRUE(r.result);
        ASSERT_EQ(1u, r.result->regels[1].size());
        EXPECT_NEAR(c.MR, r.result->regels[1][0].MR, 0.005);
        if (c.type == 1)
            continue;
        const KRBET_SCHEUR_TUSSEN* t = r.result->details[3][0].tussenResultaten.Scheur();
        ASSERT_NE(t, nullptr);
        EXPECT_DOUBLE_EQ(354.0, t->s);
        EXPECT_EQ(1, t->bFormule714);
        EXPECT_NEAR(64.38, t->x, 0.005);
        EXPECT_NEAR(696.3, t->srMax, 0.05);
        EXPECT_NEAR(191.5, t->sigmaS, 0.05);
    }
}
