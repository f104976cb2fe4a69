// Degenerate and hostile input, swept with a fixed seed: a refusal or finite values, nothing left allocated.
#include "contour_helpers.h"

#include <cmath>
#include <limits>
#include <random>

namespace
{
const double NAN_ = std::numeric_limits<double>::quiet_NaN();
const double INF = std::numeric_limits<double>::infinity();

bool AllesEindig(const ContourPunt* p, INT n)
{
    for (INT i = 0; i < n; ++i)
        if (!std::isfinite(p[i].x) || !std::isfinite(p[i].y))
            return false;
    return true;
}
} // namespace

TEST(Robuustheid, CreateContourSweep)
{
    const double waarden[] = {0,     -1,   NAN_, INF, -INF, 1e300, -1e300, 1e-300,
                              1e308, 1000, 600,  100, 80,   300,   1};
    const double plaats[] = {0, 1, -50, NAN_, INF, 1e300, 1e308, 45};
    std::mt19937 rng(12345);
    auto kies = [&](const auto& lijst) { return lijst[rng() % std::size(lijst)]; };
    const int nOpen = KRLIB_GetOpenAllocations();
    for (int k = 0; k < 20000; ++k)
    {
        const auto vorm = static_cast<SHORT>(static_cast<int>(rng() % 32) - 1);
        const double d[6] = {kies(waarden), kies(waarden), kies(waarden),
                             kies(waarden), kies(waarden), kies(waarden)};
        const double dx = kies(plaats), dy = kies(plaats), hoek = kies(plaats);
        Contour c;
        const INT r = create_contour(vorm, d[0], d[1], d[2], d[3], d[4], d[5], dx, dy, hoek, 0, &c.p, &c.n);
        if (r == 0)
        {
            EXPECT_EQ(nullptr, c.p);
            EXPECT_EQ(0, c.n);
            continue;
        }
        ASSERT_EQ(1, r);
        ASSERT_NE(nullptr, c.p);
        EXPECT_TRUE(AllesEindig(c.p, c.n))
            << "shape " << vorm << " d " << d[0] << " " << d[1] << " " << d[2] << " " << d[3] << " " << d[4]
            << " " << d[5] << " at " << dx << " " << dy << " " << hoek;
    }
    EXPECT_EQ(nOpen, KRLIB_GetOpenAllocations());
}

// Outlines on a small grid, so that repeated and collinear points, vertices on the cutting line, edges along
// it and self-touching or self-crossing rings are common: whatever the cut, both parts fit their room, and
// together they hold the signed area of the outline.
TEST(Robuustheid, SplitContourSweepKeepsTheArea)
{
    std::mt19937 rng(777);
    const int nOpen = KRLIB_GetOpenAllocations();
    for (int k = 0; k < 3000; ++k)
    {
        const auto n = static_cast<INT>(rng() % 13);
        std::vector<ContourPunt> v;
        for (INT i = 0; i < n; ++i)
            v.push_back({static_cast<double>(rng() % 7), static_cast<double>(rng() % 7), 0});
        const double c = static_cast<double>(rng() % 7) + (rng() % 3 == 0 ? 0.5 : 0);
        const auto bSluiten = static_cast<INT>(rng() % 2);
        Contour a;
        Contour b;
        ASSERT_EQ(1, split_contour(v.data(), n, c, &a.p, &a.n, &b.p, &b.n, bSluiten));
        ASSERT_LE(a.n, 2 * n + 2);
        ASSERT_LE(b.n, 2 * n + 2);
        const double dHeel = n > 0 ? ShoelaceArea(v.data(), n) : 0;
        EXPECT_NEAR(dHeel, ShoelaceArea(a.p, a.n) + ShoelaceArea(b.p, b.n), 1e-9)
            << "case " << k << ", " << n << " points cut at " << c;
    }
    EXPECT_EQ(nOpen, KRLIB_GetOpenAllocations());
}
