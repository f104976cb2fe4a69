// Degenerate and hostile input, swept with a fixed seed: a refusal or finite values, nothing left allocated.
#include "contour_hulp.h"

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
