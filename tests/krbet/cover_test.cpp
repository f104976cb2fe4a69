// Section 4 and EN 206-1 Table F.1: the codes the self-test's scenario does not run, and the cover of main
// bars and stirrups.
#include "scenario.h"

#include <krbet/cover.h>

#include <algorithm>
#include <cmath>
#include <cstring>

using namespace krbet_test;

// The self-test's scenario holds Table F.1, Table 4.5N and the allowances under the Dutch annex and the
// recommended values; the Belgian annex takes the recommended values, the older code its own.
TEST(ExposureClasses, Table206F1OfTheBelgianAnnexIsTheRecommendedOne)
{
    for (int klasse = 0; klasse <= MIL_XA3; klasse = klasse == 0 ? 1000 : klasse + 1)
    {
        double wcf[2] = {-1, -1}, cement[2] = {-1, -1};
        char name[2][20] = {};
        int rc[2] = {};
        const SHORT codes[2] = {NORM_EC_B, NORM_EC_CEN};
        for (int i = 0; i < 2; ++i)
        {
            Norm n(codes[i]);
            rc[i] = EN_206_1_Tabel_F1_Bepaal_WCF_Cement(n.Rec(), static_cast<MIL_milieuklassen>(klasse),
                                                        &wcf[i], &cement[i], name[i], 20);
        }
        EXPECT_EQ(rc[0], rc[1]) << klasse;
        EXPECT_EQ(wcf[0], wcf[1]) << klasse;
        EXPECT_EQ(cement[0], cement[1]) << klasse;
        EXPECT_STREQ(name[0], name[1]) << klasse;
    }
}

TEST(Cover, Table45NOfTheBelgianAnnexAndRefused)
{
    for (int s = EN2_S1; s <= EN2_S6; ++s)
    {
        for (int klasse = MIL_X0; klasse <= MIL_XA3; ++klasse)
        {
            Norm belgian(NORM_EC_B);
            const double b = EN2_P11_4_4_1_2_table_4_5_N(belgian.Rec(), static_cast<EN2_struct_classes>(s),
                                                         static_cast<MIL_milieuklassen>(klasse));
            Norm recommended(NORM_EC_CEN);
            const double r =
                EN2_P11_4_4_1_2_table_4_5_N(recommended.Rec(), static_cast<EN2_struct_classes>(s),
                                            static_cast<MIL_milieuklassen>(klasse));
            EXPECT_TRUE(b == r || (std::isnan(b) && std::isnan(r))) << "S" << s << " " << klasse;
        }
    }
    // a code without the table refuses (the scenario's 0)
    Norm nen(NORM_NEN);
    EXPECT_TRUE(std::isnan(EN2_P11_4_4_1_2_table_4_5_N(nen.Rec(), EN2_S2, MIL_XC2)));
    Norm cen(NORM_EC_CEN);
    EXPECT_TRUE(
        std::isnan(EN2_P11_4_4_1_2_table_4_5_N(cen.Rec(), static_cast<EN2_struct_classes>(7), MIL_XC2)));
    EXPECT_TRUE(std::isnan(EN2_P11_4_4_1_2_table_4_4_N(cen.Rec(), EN2_S4, MIL_GEEN)));
}

TEST(Cover, AllowancesAndConversionsOfTheOtherCodes)
{
    for (SHORT code : {NORM_NEN, NORM_EC_B})
    {
        Norm n(code);
        EXPECT_TRUE(Rel(10, EN2_P11_4_4_1_h4_2_Min()));
        EXPECT_TRUE(Rel(25, EN2_P11_4_4_1_2_h9_min_sterkte(n.Rec())));
        double g = -1, st = -1, add = -1;
        EN2_P11_NA_4_4_1_2(n.Rec(), &g, &st, &add);
        EXPECT_TRUE(Rel(0, g) && Rel(0, st) && Rel(0, add));
        const int conversions[][2] = {{1001, 1001}, {1007, 1007}, {1, 1001}, {7, 1015}};
        for (const auto& c : conversions)
        {
            EXPECT_EQ(EN2_P11_4_2_h3_milieu_oud2nieuw(n.Rec(), c[0]), c[1]);
        }
    }
    for (SHORT code : {NORM_NEN, NORM_EC_NL, NORM_EC_B, NORM_EC_CEN})
    {
        Norm n(code);
        EXPECT_EQ(KRBET_milieu_oud2nieuw(n.Rec(), 12), MIL_GEEN);
    }
    Norm belgian(NORM_EC_B);
    EXPECT_TRUE(Rel(10, EN2_P11_NA_4_4_1_3_delta_c_dev_kwal(belgian.Rec(), NEE)));
    EXPECT_TRUE(Rel(5, EN2_P11_NA_4_4_1_3_delta_c_dev_kwal(belgian.Rec(), JA)));
}

// Hand checks of 4.4.1 under the recommended values: structural class S4 modified by Table 4.3N, cmin,dur
// of Table 4.4N, cmin = max(cmin,b; cmin,dur; 10 mm) and cnom = cmin + 10 mm.
TEST(Cover, NominalCoverOfMainBarsAndStirrups)
{
    const struct
    {
        int klasse, years;
        const char* grade;
        int slab;
        double bar, stirrup, dg;
        int s;
        double cnomBar, cnomStirrup;
    } cases[] = {
        {MIL_XC1, 50, "C30/37", 0, 16, 8, 31.5, 3, 26, 20}, // S3 (C30/37 for XC1): 10; bond 16
        {MIL_XC1, 50, "C25/30", 0, 12, 8, 31.5, 4, 25, 25}, // S4: 15
        {MIL_XC1, 50, "C30/37", 0, 16, 8, 40, 3, 31, 23},   // dg > 32: bond + 5
        {MIL_XD3, 50, "C30/37", 0, 25, 10, 16, 4, 55, 55},  // S4 XD3: 45
        {MIL_XD3, 100, "C30/37", 0, 25, 10, 16, 6, 65, 65}, // 100 years: S6, 55
        {MIL_XC3, 50, "C35/45", 1, 20, 0, 16, 2, 30, 0},    // slab geometry and strength: S2, 15; no stirrups
        {MIL_X0, 50, "C20/25", 0, 32, 8, 16, 4, 42, 20},    // X0: 10; bond 32
        {MIL_XS3, 100, "C50/60", 0, 16, 8, 16, 5, 60, 60},  // S4 + 2 - 1 = S5, 50
    };
    Norm n(NORM_EC_CEN);
    for (const auto& c : cases)
    {
        EN_min_dekking_str d{};
        d.iMilieuklasse = c.klasse;
        d.iReferentiePeriode = c.years;
        std::strcpy(d.szBetonKlasse, c.grade);
        d.bPlaatGeometrie = c.slab;
        d.dDiameterStaaf = c.bar;
        d.dDiameterBeugel = c.stirrup;
        d.dGrootsteKorrel = c.dg;
        d.dDeltaCdurGamma = d.dDeltaCdurSt = d.dDeltaCdurAdd = d.dDeltaCdev = -1;
        ASSERT_EQ(KRBET_bepaal_min_dekking_str(n.Rec(), &d), 1) << c.klasse << " " << c.grade;
        EXPECT_EQ(d.iConstructieklasseBerekend, c.s) << c.klasse << " " << c.grade;
        EXPECT_DOUBLE_EQ(d.dCnomStaaf, c.cnomBar) << c.klasse << " " << c.grade;
        EXPECT_DOUBLE_EQ(d.dCnomBeugel, c.cnomStirrup) << c.klasse << " " << c.grade;
    }
}

// Table 4.3N by hand: from S4, the strength row lowers the class by 1 from C30/37 (X0, XC1), C35/45 (XC2,
// XC3), C40/50 (XC4, XD1, XD2, XS1) and C45/55 (XD3, XS2, XS3); 100 years adds 2, slab geometry and special
// quality control take 1 each, within S1..S6. cmin,dur from Table 4.4N, cnom = max(Ø, cmin,dur, 10) + 10.
TEST(Cover, StructuralClassOfTable43NByHand)
{
    const struct
    {
        int klasse;
        double fck;
        int years, slab, quality, s;
        double cminDur;
    } cases[] = {
        {MIL_X0, 30, 50, 0, 0, 3, 10},  {MIL_X0, 25, 50, 0, 0, 4, 10},   {MIL_XC1, 30, 50, 0, 0, 3, 10},
        {MIL_XC1, 28, 50, 0, 0, 4, 15}, {MIL_XC2, 35, 50, 0, 0, 3, 20},  {MIL_XC2, 30, 50, 0, 0, 4, 25},
        {MIL_XC3, 35, 50, 0, 0, 3, 20}, {MIL_XC4, 40, 50, 0, 0, 3, 25},  {MIL_XC4, 35, 50, 0, 0, 4, 30},
        {MIL_XD1, 40, 50, 0, 0, 3, 30}, {MIL_XD1, 35, 50, 0, 0, 4, 35},  {MIL_XD2, 40, 50, 0, 0, 3, 35},
        {MIL_XS1, 40, 50, 0, 0, 3, 30}, {MIL_XS1, 35, 50, 0, 0, 4, 35},  {MIL_XD3, 45, 50, 0, 0, 3, 40},
        {MIL_XD3, 40, 50, 0, 0, 4, 45}, {MIL_XS2, 45, 50, 0, 0, 3, 35},  {MIL_XS2, 40, 50, 0, 0, 4, 40},
        {MIL_XS3, 45, 50, 0, 0, 3, 40}, {MIL_XD2, 40, 100, 1, 0, 4, 40}, {MIL_XC3, 30, 100, 0, 0, 6, 35},
        {MIL_XC1, 30, 50, 1, 1, 1, 10}, {MIL_XC4, 50, 50, 1, 1, 1, 15},  {MIL_XS3, 30, 100, 0, 1, 5, 50},
    };
    Norm n(NORM_EC_CEN);
    for (const auto& c : cases)
    {
        EN_min_dekking_str d{};
        d.iMilieuklasse = c.klasse;
        d.iReferentiePeriode = c.years;
        d.dFck = c.fck;
        d.bPlaatGeometrie = c.slab;
        d.bBijzondereKwaliteit = c.quality;
        d.dDiameterStaaf = 12;
        d.dGrootsteKorrel = 16;
        d.dDeltaCdurGamma = d.dDeltaCdurSt = d.dDeltaCdurAdd = d.dDeltaCdev = -1;
        ASSERT_EQ(KRBET_bepaal_min_dekking_str(n.Rec(), &d), 1) << c.klasse;
        EXPECT_EQ(d.iConstructieklasseBerekend, c.s) << c.klasse << " C" << c.fck;
        EXPECT_DOUBLE_EQ(d.dCminDur, c.cminDur) << c.klasse << " C" << c.fck;
        EXPECT_DOUBLE_EQ(d.dCnomStaaf, std::max({12.0, c.cminDur, 10.0}) + 10) << c.klasse << " C" << c.fck;
    }
}

TEST(Cover, DutchAnnexAndOwnAllowances)
{
    EN_min_dekking_str d{};
    d.iMilieuklasse = MIL_XC3;
    d.iReferentiePeriode = 50;
    d.dFck = 25.0;
    d.dDiameterStaaf = 12;
    d.dDiameterBeugel = 8;
    d.dDeltaCdurGamma = d.dDeltaCdurSt = d.dDeltaCdurAdd = d.dDeltaCdev = -1;
    Norm dutch(NORM_EC_NL);
    ASSERT_EQ(KRBET_bepaal_min_dekking_str(dutch.Rec(), &d), 1);
    EXPECT_DOUBLE_EQ(d.dCnomStaaf, 25.0 + 5.0); // S4 XC3: 25, dc,dev 5
    d.dDeltaCdurAdd = 10.0;                     // e.g. stainless steel or extra protection
    d.dDeltaCdev = 8.0;
    ASSERT_EQ(KRBET_bepaal_min_dekking_str(dutch.Rec(), &d), 1);
    EXPECT_DOUBLE_EQ(d.dCminDurPlus, 15.0);
    EXPECT_DOUBLE_EQ(d.dCnomStaaf, 15.0 + 8.0);
}

TEST(Cover, UnknownInputIsRefused)
{
    Norm n(NORM_EC_CEN);
    EN_min_dekking_str good{};
    good.iMilieuklasse = MIL_XC1;
    good.dFck = 30;
    good.dDiameterStaaf = 16;
    const auto refused = [&](EN_min_dekking_str d, const NormFnRecord* norm)
    {
        d.dCnomStaaf = 99;
        return KRBET_bepaal_min_dekking_str(norm, &d) == 0 && d.dCnomStaaf == 0.0;
    };
    EXPECT_EQ(KRBET_bepaal_min_dekking_str(n.Rec(), &good), 1);
    EN_min_dekking_str d = good;
    d.iMilieuklasse = 1018;
    EXPECT_TRUE(refused(d, n.Rec()));
    d = good;
    d.dDiameterStaaf = -16;
    EXPECT_TRUE(refused(d, n.Rec()));
    d = good;
    d.dGrootsteKorrel = std::nan("");
    EXPECT_TRUE(refused(d, n.Rec()));
    Norm nen(NORM_NEN);
    EXPECT_TRUE(refused(good, nen.Rec()));
    EXPECT_EQ(KRBET_bepaal_min_dekking_str(n.Rec(), nullptr), 0);
}

TEST(ExposureClasses, EnvironmentRecordOfAClass)
{
    Norm n(NORM_EC_CEN);
    STR_MILIEUGEGEVENS m{};
    for (int c = MIL_X0; c <= MIL_XA3; ++c)
    {
        ASSERT_EQ(KRBET_milieu_2_milieustruct(n.Rec(), c, 0, 0, &m), 1);
        EXPECT_EQ(m.iKlasse, c);
        EXPECT_EQ(KRBET_milieustruct_2_milieu(n.Rec(), &m), c);
    }
    // two attacks: the one that asks the most cover governs
    m = STR_MILIEUGEGEVENS{0, 3, 0, 1, 1, 0, 0};
    EXPECT_EQ(KRBET_milieustruct_2_milieu(n.Rec(), &m), MIL_XS1);
    m = STR_MILIEUGEGEVENS{0, 4, 0, 0, 2, 0, 0};
    EXPECT_EQ(KRBET_milieustruct_2_milieu(n.Rec(), &m), MIL_XF2);
    EXPECT_EQ(KRBET_milieu_2_milieustruct(n.Rec(), 999, 0, 0, &m), 0);
    EXPECT_EQ(m.iKlasse, 0);
}
