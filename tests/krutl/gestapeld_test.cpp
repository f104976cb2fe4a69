// Stacked profiles: their surfaces, notional thickness and top layer.
#include "contour_helpers.h"

namespace
{
// A part: bottom level, height, bottom and top width, top-layer flag, material, bottom-left and top-left x.
GestapeldDeel Deel(double y0, double d, double c, double e, double h, double g, INT druklaag = 0, INT mat = 1)
{
    return {y0, d, c, e, druklaag, mat, h, g};
}

double Oppervlakte(Oppervlak* opp, INT n)
{
    double A = 0, xc, yc, Ixx, Iyy, Ixy, hoek, I1, I2, r[12];
    EXPECT_EQ(KRUTL_DSG_OK, KRUTL_BepaalDoorsnedeGrootheden(
                                opp, n, 1, &A, &xc, &yc, &Ixx, &Iyy, &Ixy, &hoek, &I1, &I2, &r[0], &r[1],
                                &r[2], &r[3], &r[4], &r[5], &r[6], &r[7], &r[8], &r[9], &r[10], &r[11]));
    return A;
}
} // namespace

TEST(Gestapeld, SurfacesAreShiftedClockwiseTrapezoidsWithTheirWeights)
{
    // A trapezoidal web under a wider top layer that reaches further left.
    GestapeldDeel delen[] = {Deel(0, 400, 200, 300, 100, 50), Deel(400, 100, 500, 500, -50, -50, 1, 2)};
    GestapeldProfiel profiel{2, delen};
    EXPECT_DOUBLE_EQ(-50, KRUTL_GetMinXGestapeld(&profiel));

    Oppervlak* opp = nullptr;
    ASSERT_EQ(1, KRUTL_CreateGestapeldProfielOppervlakken(&profiel, 0.5, &opp));
    ASSERT_NE(nullptr, opp);
    EXPECT_EQ(5, opp[0].nPunten);
    EXPECT_DOUBLE_EQ(150, opp[0].pPunten[0].x); // 100 - (-50)
    EXPECT_DOUBLE_EQ(0, opp[1].pPunten[0].x);
    EXPECT_EQ(1.0, opp[0].dFactor1);
    EXPECT_EQ(0.5, opp[1].dFactor1);
    EXPECT_EQ(0.5, opp[1].dFactor2);
    // Clockwise: positive areas that add up with their weights.
    EXPECT_NEAR((200 + 300) / 2.0 * 400 + 0.5 * 500 * 100, Oppervlakte(opp, 2), 1e-9);
    KRUTL_FreeOppervlakken(opp, 2);

    GestapeldProfiel leeg{0, nullptr};
    EXPECT_EQ(1e15, KRUTL_GetMinXGestapeld(&leeg));
}

TEST(Gestapeld, FailedAllocationReleasesEverything)
{
    GestapeldDeel delen[] = {Deel(0, 400, 200, 200, 0, 0), Deel(400, 100, 200, 200, 0, 0)};
    GestapeldProfiel profiel{2, delen};
    const int nOpen = KRLIB_GetOpenAllocations();
    for (int iMislukt : {0, 1, 2})
    {
        Oppervlak* opp = nullptr;
        krlib::SetAllocFailAfter(iMislukt);
        EXPECT_EQ(0, KRUTL_CreateGestapeldProfielOppervlakken(&profiel, 1, &opp));
        krlib::SetAllocFailAfter(-1);
        EXPECT_EQ(nullptr, opp);
        EXPECT_EQ(nOpen, KRLIB_GetOpenAllocations());
    }
}

TEST(Gestapeld, NotionalThicknessCountsSharedFacesOff)
{
    // Two equal rectangles on top of each other: the perimeter of the whole.
    GestapeldDeel twee[] = {Deel(0, 200, 300, 300, 0, 0), Deel(200, 300, 300, 300, 0, 0)};
    GestapeldProfiel p2{2, twee};
    double A = 0, u = 0, h0 = 0;
    KRUTL_BepaalFictieveDikteGestapeld(&p2, 1, &A, &u, &h0);
    EXPECT_DOUBLE_EQ(150000, A);
    EXPECT_DOUBLE_EQ(2 * (300 + 500), u);
    EXPECT_DOUBLE_EQ(2 * A / u, h0);

    // A narrower top layer on a wider beam: only the overlap is shared; the layer may be left out.
    GestapeldDeel laag[] = {Deel(0, 400, 400, 400, 0, 0), Deel(400, 100, 200, 200, 100, 100, 1, 2)};
    GestapeldProfiel pl{2, laag};
    KRUTL_BepaalFictieveDikteGestapeld(&pl, 1, &A, &u, &h0);
    EXPECT_DOUBLE_EQ(160000 + 20000, A);
    EXPECT_DOUBLE_EQ(1600 + 600 - 2 * 200, u);
    KRUTL_BepaalFictieveDikteGestapeld(&pl, 0, &A, &u, &h0);
    EXPECT_DOUBLE_EQ(160000, A);
    EXPECT_DOUBLE_EQ(1600, u);

    // Sloped sides count as equally sloped.
    GestapeldDeel trapezium[] = {Deel(0, 40, 100, 40, 0, 30)};
    GestapeldProfiel pt{1, trapezium};
    KRUTL_BepaalFictieveDikteGestapeld(&pt, 1, &A, &u, &h0);
    EXPECT_DOUBLE_EQ(2800, A);
    EXPECT_DOUBLE_EQ(140 + 2 * 50, u);
}

TEST(Gestapeld, TopLayerIsTheHighestPart)
{
    const struct
    {
        std::vector<GestapeldDeel> delen;
        double dikte;
        INT materiaal;
    } gevallen[] = {
        {{Deel(0, 400, 300, 300, 0, 0), Deel(400, 60, 300, 300, 0, 0, 1, 3)}, 0.06, 3},
        {{Deel(400, 60, 300, 300, 0, 0, 1, 3), Deel(0, 400, 300, 300, 0, 0)}, 0.06, 3},
        {{Deel(0, 400, 300, 300, 0, 0, 1, 3), Deel(400, 60, 300, 300, 0, 0)}, 0, 0}, // topmost is no layer
        // Side by side at the same height: the rightmost decides.
        {{Deel(0, 100, 100, 100, 0, 0, 0, 1), Deel(0, 100, 100, 100, 100, 100, 1, 4)}, 0.1, 4},
        {{}, 0, 0},
    };
    for (const auto& g : gevallen)
    {
        auto delen = g.delen;
        GestapeldProfiel p{static_cast<INT>(delen.size()), delen.empty() ? nullptr : delen.data()};
        INT materiaal = -1;
        EXPECT_DOUBLE_EQ(g.dikte, KRUTL_BepaalDruklaagGestapeld(&p, &materiaal));
        EXPECT_EQ(g.materiaal, materiaal);
    }
}
