// EN 1991-1-4: basic wind velocity factors and the pressure coefficients of duopitch roofs (Table 7.4).
#include "norm_fixture.h"

#include <krbel/wind.h>

#include <gtest/gtest.h>

#include <array>
#include <cmath>

using krbel_test::StartedNorm;

namespace
{

// cpe,10 and cpe,1 of F, G, H, I, J.
using Row = std::array<double, 10>;

Ok_or_Not_Ok Coefficients(theta_types theta, double pitch, Row& row)
{
    row.fill(-99);
    return EN1_P14_T7_4(theta, pitch, &row[0], &row[1], &row[2], &row[3], &row[4], &row[5], &row[6], &row[7],
                        &row[8], &row[9]);
}

void ExpectRow(const Row& expected, theta_types theta, double pitch)
{
    Row row{};
    ASSERT_EQ(Ok, Coefficients(theta, pitch, row)) << theta << " " << pitch;
    for (std::size_t i = 0; i < row.size(); ++i)
    {
        EXPECT_NEAR(expected[i], row[i], 1e-9) << "theta case " << theta << ", pitch " << pitch << ", zone "
                                               << "FGHIJ"[i / 2] << (i % 2 == 0 ? " cpe,10" : " cpe,1");
    }
}

} // namespace

// Table 7.4a at 15 degrees: F -0.9/-2.0 or +0.2, G -0.8/-1.5 or +0.2, H -0.3 or +0.2, I -0.4 or +0.0,
// J -1.0/-1.5 or +0.0. Table 7.4b at 15: F -1.3/-2.0, G -1.3/-2.0, H -0.6/-1.2, I -0.5, no zone J.
TEST(DuopitchRoof, TableRow)
{
    ExpectRow({-0.9, -2.0, -0.8, -1.5, -0.3, -0.3, -0.4, -0.4, -1.0, -1.5}, THETA_0_ZUIGING, 15);
    ExpectRow({0.2, 0.2, 0.2, 0.2, 0.2, 0.2, 0.0, 0.0, 0.0, 0.0}, THETA_0_DRUK, 15);
    ExpectRow({-1.3, -2.0, -1.3, -2.0, -0.6, -1.2, -0.5, -0.5, 0, 0}, THETA_90, 15);
    // the ends of the tables: one value per zone in both sets
    ExpectRow({-0.6, -0.6, -0.6, -0.6, -0.8, -0.8, -0.7, -0.7, -1.0, -1.5}, THETA_0_DRUK, -45);
    ExpectRow({0.8, 0.8, 0.8, 0.8, 0.8, 0.8, -0.2, -0.2, -0.3, -0.3}, THETA_0_ZUIGING, 75);
}

// Interpolation of values of the same sign (Note 2).
// 10 degrees, halfway 5..15: smallest F (-1.7 - 0.9)/2 = -1.3, (-2.5 - 2.0)/2 = -2.25; G -1.0, -1.75;
// H -0.45, -0.75; I -0.5; J -0.8, -1.05. Largest: F, G, H (0.0 + 0.2)/2 = 0.1; I has no positive value at 5,
// so its largest is the negative -0.5; J (0.2 + 0.0)/2 = 0.1.
// 50 degrees, a third of 45..60: the negative values of F, G, H end at 45 (60 has +0.7 only): F, G 0.7,
// H 0.6 + 0.1/3 = 0.6333 in both sets; I -0.2 and J -0.3 (their +0.0 ends at 45). Theta 90: F -1.1/-1.5,
// G -1.4 + 0.2/3 = -1.3333, -2.0; H -0.9 + 0.1/3 = -0.8667, -1.2 + 0.2/3 = -1.1333; I -0.5.
// -10 degrees, halfway -15..-5: F -2.4/-2.65, G -1.25/-2.0, H -0.85/-1.2, I -0.55, J -0.65/-0.9.
TEST(DuopitchRoof, InterpolationBetweenPitches)
{
    ExpectRow({-1.3, -2.25, -1.0, -1.75, -0.45, -0.75, -0.5, -0.5, -0.8, -1.05}, THETA_0_ZUIGING, 10);
    ExpectRow({0.1, 0.1, 0.1, 0.1, 0.1, 0.1, -0.5, -0.5, 0.1, 0.1}, THETA_0_DRUK, 10);
    ExpectRow({0.7, 0.7, 0.7, 0.7, 0.6 + 0.1 / 3, 0.6 + 0.1 / 3, -0.2, -0.2, -0.3, -0.3}, THETA_0_ZUIGING,
              50);
    ExpectRow({0.7, 0.7, 0.7, 0.7, 0.6 + 0.1 / 3, 0.6 + 0.1 / 3, -0.2, -0.2, -0.3, -0.3}, THETA_0_DRUK, 50);
    ExpectRow({-1.1, -1.5, -1.4 + 0.2 / 3, -2.0, -0.9 + 0.1 / 3, -1.2 + 0.2 / 3, -0.5, -0.5, 0, 0}, THETA_90,
              50);
    ExpectRow({-2.4, -2.65, -1.25, -2.0, -0.85, -1.2, -0.55, -0.55, -0.65, -0.9}, THETA_0_ZUIGING, -10);
    // at 45 itself the positive set still holds +0.0 for I and J
    ExpectRow({0.7, 0.7, 0.7, 0.7, 0.6, 0.6, 0.0, 0.0, 0.0, 0.0}, THETA_0_DRUK, 45);
}

// Between -5 and 5 degrees the flat roof of 7.2.3 applies; beyond -45 and 75 the tables give nothing.
TEST(DuopitchRoof, RefusedOutsideTheTables)
{
    for (double pitch : {-4.9, 0.0, 4.9, -45.1, 75.1, 90.0, -90.0, std::nan("")})
    {
        for (theta_types theta : {THETA_0_ZUIGING, THETA_0_DRUK, THETA_90})
        {
            Row row{};
            EXPECT_EQ(Not_Ok, Coefficients(theta, pitch, row)) << pitch;
            for (double v : row)
            {
                EXPECT_EQ(0.0, v) << pitch;
            }
        }
    }
    Row row{};
    EXPECT_EQ(Not_Ok, Coefficients(static_cast<theta_types>(3), 30, row));
    EXPECT_EQ(Ok, Coefficients(THETA_90, -5, row));
    EXPECT_EQ(Ok, Coefficients(THETA_90, 5, row));
}

TEST(WindFactors, PerNormAndArea)
{
    EXPECT_EQ(1.0, EN1_P14_7_2_1_waarde_1_m2());
    EXPECT_EQ(10.0, EN1_P14_7_2_1_waarde_10_m2());
    const auto factors = [](WINDGEBIED area)
    {
        std::array<double, 6> f{};
        KRBEL_BepaalWindfactoren(area, 200, JULI, &f[0], &f[1], &f[2], &f[3], &f[4], &f[5]);
        return f;
    };
    {
        StartedNorm norm(NORM_EC_NL); // Dutch annex: vb,0 and K per wind area, n 0.5, cdir = cseason = 1
        EXPECT_EQ((std::array<double, 6>{29.5, 1, 1, 1, 0.2, 0.5}), factors(WINDGEBIED_I));
        EXPECT_EQ((std::array<double, 6>{27.0, 1, 1, 1, 0.234, 0.5}), factors(WINDGEBIED_II));
        EXPECT_EQ((std::array<double, 6>{24.5, 1, 1, 1, 0.281, 0.5}), factors(WINDGEBIED_III));
        for (int area : {0, 4, -1})
        {
            for (double v : factors(static_cast<WINDGEBIED>(area)))
            {
                EXPECT_TRUE(std::isnan(v)) << area;
            }
        }
    }
    {
        StartedNorm norm(NORM_EC_CEN); // no vb,0 among the recommended values; K 0.2, n 0.5 (4.2(2)P Note 5)
        const auto f = factors(WINDGEBIED_GEEN);
        EXPECT_TRUE(std::isnan(f[0]));
        EXPECT_EQ((std::array<double, 5>{1, 1, 1, 0.2, 0.5}),
                  (std::array<double, 5>{f[1], f[2], f[3], f[4], f[5]}));
    }
    for (double v : factors(WINDGEBIED_I))
    {
        EXPECT_TRUE(std::isnan(v)); // not started
    }
}
