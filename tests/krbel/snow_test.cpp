// EN 1991-1-3: shape coefficients, snow on a duopitch roof, ground snow of a reference period.
#include "norm_fixture.h"

#include <krbel/snow.h>

#include <gtest/gtest.h>

#include <cmath>
#include <utility>

using krbel_test::StartedNorm;

namespace
{

struct SlopeCase
{
    double alpha, mu1, mu2; // NaN: none
};

bool Same(double expected, double actual)
{
    return std::isnan(expected) ? std::isnan(actual) : std::fabs(expected - actual) < 1e-9;
}

} // namespace

// Table 5.2: mu1 0.8 up to 30 degrees, 0.8 (60 - alpha)/30 below 60, then 0; mu2 0.8 + 0.8 alpha/30 up to
// 30, 1.6 below 60, none from 60 on. A negative slope counts by its magnitude, beyond 90 degrees is no roof.
TEST(SnowShape, Table52)
{
    const SlopeCase cases[] = {
        {0, 0.8, 0.8},
        {15, 0.8, 1.2},
        {30, 0.8, 1.6},
        {40, 0.8 * 20 / 30, 1.6},
        {45, 0.4, 1.6},
        {-45, 0.4, 1.6},
        {59.9, 0.8 * 0.1 / 30, 1.6},
        {60, 0.0, NAN},
        {90, 0.0, NAN},
        {-90, 0.0, NAN},
        {90.5, NAN, NAN},
        {260, NAN, NAN},
        {NAN, NAN, NAN},
    };
    for (const SlopeCase& c : cases)
    {
        double c1 = -1, c2 = -1;
        EN1_P13_T5_2_Mu1_Mu2(c.alpha, &c1, &c2);
        EXPECT_TRUE(Same(c.mu1, c1)) << c.alpha << ": mu1 " << c1;
        EXPECT_TRUE(Same(c.mu2, c2)) << c.alpha << ": mu2 " << c2;
        double single = -1, flat = -1;
        EN1_P13_T5_2(c.alpha, &single);
        KRBEL_SneeuwPlatEnEenzijdig(c.alpha, &flat);
        EXPECT_TRUE(Same(c.mu1, single)) << c.alpha;
        EXPECT_TRUE(Same(c.mu1, flat)) << c.alpha;
    }
}

// Duopitch roof of 40 degrees, 5.3.3 Figure 5.3 case (i): mu1(40) = 0.8 (60 - 40)/30 = 0.5333 on both slopes.
// With Ce = 1.0, Ct = 1.0, sk = 0.7 kN/m2 (5.7): s = 0.5333 x 0.7 = 0.3733 kN/m2; frames 5 m apart carry
// 0.3733 x 5 = 1.8667 kN/m.
TEST(SnowShape, DuopitchRoof)
{
    double c1 = -1, c2 = -1;
    KRBEL_SneeuwZadeldak(40, &c1, &c2);
    EXPECT_NEAR(0.53333, c1, 1e-5);
    EXPECT_NEAR(0.53333, c2, 1e-5);
    EXPECT_NEAR(1.86667, KRBEL_SneeuwBerekenQLast(c1, 1.0, 1.0, 5.0, 0.7), 1e-5);
    KRBEL_SneeuwZadeldak(-20, &c1, &c2);
    EXPECT_DOUBLE_EQ(0.8, c1);
    KRBEL_SneeuwZadeldak(120, &c1, &c2);
    EXPECT_TRUE(std::isnan(c1) && std::isnan(c2));

    // 5.3.4 multi-span: mu1 of the slope 40 = 0.5333, mu2 of the mean slope 10 = 0.8 + 0.8 x 10/30 = 1.0667
    EN1_P13_7_2_h7_8(10, 40, &c1, &c2);
    EXPECT_NEAR(0.53333, c1, 1e-5);
    EXPECT_NEAR(1.06667, c2, 1e-5);
    EN1_P13_7_2_h7_8(60, 60, &c1, &c2); // 5.3.4(4): valleys of 60 degrees and more need special consideration
    EXPECT_EQ(0.0, c1);
    EXPECT_TRUE(std::isnan(c2));
}

// (5.7): mu Ce Ct sk times the spacing; Ct only reduces (5.2(8)).
TEST(SnowShape, LineLoadAndCoefficients)
{
    EXPECT_NEAR(0.972, KRBEL_SneeuwBerekenQLast(0.9, 0.8, 1.0, 2.25, 0.6), 1e-12); // 0.9 x 0.8 x 0.6 x 2.25
    EXPECT_TRUE(std::isnan(KRBEL_SneeuwBerekenQLast(0.8, 1.0, 1.2, 5, 0.7)));
    EXPECT_TRUE(std::isnan(KRBEL_SneeuwBerekenQLast(0.8, 0.0, 1.0, 5, 0.7)));
    EXPECT_TRUE(std::isnan(KRBEL_SneeuwBerekenQLast(0.8, 1.0, 1.0, -5, 0.7)));
    EXPECT_TRUE(std::isnan(KRBEL_SneeuwBerekenQLast(-0.1, 1.0, 1.0, 5, 0.7)));

    // Table 5.1: the windswept value for an exposed roof, 1.0 for normal topography
    EXPECT_EQ(0.8, EN1_P13_5_2_h7(TRUE, 0.8));
    EXPECT_EQ(1.0, EN1_P13_5_2_h7(FALSE, 0.8));
    EXPECT_TRUE(std::isnan(EN1_P13_5_2_h7(TRUE, 1.5)));
    EXPECT_EQ(0.8, KRBEL_SneeuwAangeblazen(TRUE, 0.8, 0.6));
    EXPECT_EQ(1.0, KRBEL_SneeuwAangeblazen(FALSE, 0.8, 0.6));

    EXPECT_EQ(15.0, EN1_P13_7_4_Cmax_hoek()); // 5.3.6(1): mu_s = 0 up to 15 degrees
    EXPECT_EQ(15.0, KRBEL_SneeuwAfglijdenEnOpwaaien_Cmax_hoek());
}

// Annex D (D.1) with V = 0.8: V sqrt(6)/pi = 0.623757, 1 + 2.5923 V = 3.07384.
// n 100: ln(-ln 0.99) + 0.57722 = -4.022929; 0.7 (1 + 2.509332)/3.07384 = 0.799174.
// n 5:   ln(-ln 0.8) + 0.57722 = -0.922720;  0.7 (1 + 0.575553)/3.07384 = 0.358798.
// n 50 gives sk itself (0.699995).
TEST(GroundSnow, DutchAnnexAndReturnPeriod)
{
    StartedNorm norm(NORM_EC_NL);
    const struct
    {
        double period, sn;
    } cases[] = {{100, 0.799174}, {5, 0.358798}, {50, 0.699995}, {4.9, NAN}, {0, NAN}, {NAN, NAN}};
    for (const auto& c : cases)
    {
        double sk = -1, sn = -1, psi = -1;
        KRBEL_SneeuwBelastingOpGrond(c.period, 0, 0, 0, 0, &sk, &sn, &psi);
        EXPECT_EQ(0.7, sk);
        EXPECT_EQ(0.0, psi);
        if (std::isnan(c.sn))
        {
            EXPECT_TRUE(std::isnan(sn)) << c.period; // (D.1) not below 5 years
        }
        else
        {
            EXPECT_NEAR(c.sn, sn, 1e-6) << c.period;
        }
    }
    EXPECT_EQ(4.0, NA1_P13_7_4_cw_max());
}

// The recommended values have no sk (Annex C needs the climatic region); psi0 of snow is 0.5 up to 1000 m
// and 0.7 above (EN 1990 Table A1.1). Without a started norm nothing is known.
TEST(GroundSnow, RecommendedAndNone)
{
    double sk = -1, sn = -1, psi = -1;
    {
        StartedNorm norm(NORM_EC_CEN);
        KRBEL_SneeuwBelastingOpGrond(50, 1, 0, 400, 10, &sk, &sn, &psi);
        EXPECT_TRUE(std::isnan(sk) && std::isnan(sn));
        EXPECT_EQ(0.5, psi);
        KRBEL_SneeuwBelastingOpGrond(50, 1, 0, 1200, 10, &sk, &sn, &psi);
        EXPECT_EQ(0.7, psi);
        EXPECT_EQ(4.0, NA1_P13_7_4_cw_max());
    }
    KRBEL_SneeuwBelastingOpGrond(50, 0, 0, 0, 0, &sk, &sn, &psi);
    EXPECT_TRUE(std::isnan(sk) && std::isnan(sn) && std::isnan(psi));
    EXPECT_TRUE(std::isnan(NA1_P13_7_4_cw_max()));
}

// The program's slope classes: level strictly within 2 degrees either way, else the side the roof falls to,
// up to 90 degrees; beyond that, or for no number, refused.
TEST(SnowShape, SlopeClass)
{
    const std::pair<double, int> cases[] = {
        {0, DAKHELLING_VLAK},
        {1.999, DAKHELLING_VLAK},
        {-1.999, DAKHELLING_VLAK},
        {2, DAKHELLING_POSITIEF},
        {-2, DAKHELLING_NEGATIEF},
        {45, DAKHELLING_POSITIEF},
        {90, DAKHELLING_POSITIEF},
        {-90, DAKHELLING_NEGATIEF},
        {90.01, -99},
        {-90.01, -99},
        {NAN, -99},
        {INFINITY, -99},
    };
    for (const auto& [alpha, slopeClass] : cases)
        EXPECT_EQ(slopeClass, KRBEL_Sneeuw_BepaalHelling(alpha)) << alpha;
}
