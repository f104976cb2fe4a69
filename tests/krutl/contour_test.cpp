// Contours of the section shapes.
#include "contour_helpers.h"

#include <algorithm>
#include <limits>

namespace
{
// Dimensions that every shape accepts: h, b, D3..D6.
constexpr double H = 1000, B = 600, D3 = 100, D4 = 80, D5 = 150, D6 = 90;

INT Bouw(SHORT vorm, Contour& c, double d1 = H, double d2 = B, double d3 = D3, double d4 = D4, double d5 = D5,
         double d6 = D6, double dx = 0, double dy = 0, double hoek = 0)
{
    return create_contour(vorm, d1, d2, d3, d4, d5, d6, dx, dy, hoek, 0, &c.p, &c.n);
}
} // namespace

TEST(CreateContour, RectangleAndPlacement)
{
    Contour c;
    ASSERT_EQ(1, create_contour(VORM_RECHTHOEK, 1000, 300, 0, 0, 0, 0, 0, 0, 0, 0, &c.p, &c.n));
    EXPECT_TRUE(PointsEqual({{-150, 0}, {150, 0}, {150, -1000}, {-150, -1000}}, c.Points(), 0));

    Contour verschoven;
    ASSERT_EQ(1, create_contour(VORM_RECHTHOEK, 1000, 300, 0, 0, 0, 0, 150, 1000, 0, 0, &verschoven.p,
                                &verschoven.n));
    EXPECT_TRUE(PointsEqual({{0, 1000}, {300, 1000}, {300, 0}, {0, 0}}, verschoven.Points(), 0));

    Contour gedraaid;
    ASSERT_EQ(1,
              create_contour(VORM_RECHTHOEK, 1000, 300, 0, 0, 0, 0, 0, 0, 90, 0, &gedraaid.p, &gedraaid.n));
    EXPECT_NEAR(0, +gedraaid.p[1].x, 1e-12);
    EXPECT_NEAR(150, +gedraaid.p[1].y, 1e-12);
    EXPECT_NEAR(1000, +gedraaid.p[2].x, 1e-9);
    EXPECT_NEAR(150, +gedraaid.p[2].y, 1e-9);

    // A rotation of at most the machine epsilon is skipped: the points stay bit for bit.
    Contour bijnaNul;
    ASSERT_EQ(
        1, create_contour(VORM_RECHTHOEK, 1000, 300, 0, 0, 0, 0, 0, 0, 2e-16, 0, &bijnaNul.p, &bijnaNul.n));
    EXPECT_TRUE(PointsEqual(c.Points(), bijnaNul.Points(), 0));
}

// The mirrored shapes, point by point in the order they are drawn.
TEST(CreateContour, MirroredShapesKeepTheirDrawingOrder)
{
    const struct
    {
        SHORT vorm;
        std::vector<Point> punten;
    } gevallen[] = {
        {VORM_L2, {{300, -1000}, {-300, -1000}, {-300, -100}, {-220, -100}, {-220, 0}, {300, 0}}},
        {VORM_L3, {{-300, 0}, {300, 0}, {300, -900}, {220, -900}, {220, -1000}, {-300, -1000}}},
        {VORM_L4, {{300, -1000}, {-220, -1000}, {-220, -900}, {-300, -900}, {-300, 0}, {300, 0}}},
        {VORM_T2,
         {{-300, -100},
          {-220, -100},
          {-220, 0},
          {210, 0},
          {210, -150},
          {300, -150},
          {300, -1000},
          {-300, -1000}}},
        {VORM_T4,
         {{300, -1000},
          {-210, -1000},
          {-210, -850},
          {-300, -850},
          {-300, -100},
          {-220, -100},
          {-220, 0},
          {300, 0}}},
        {VORM_U2,
         {{-300, 0},
          {300, 0},
          {300, -1000},
          {40, -1000},
          {40, -900},
          {-40, -900},
          {-40, -1000},
          {-300, -1000}}},
        {VORM_U4,
         {{300, -1000},
          {-300, -1000},
          {-300, -550},
          {-220, -550},
          {-220, -450},
          {-300, -450},
          {-300, 0},
          {300, 0}}},
        {VORM_Z2,
         {{-300, -100},
          {-220, -100},
          {-220, 0},
          {300, 0},
          {300, -850},
          {210, -850},
          {210, -1000},
          {-300, -1000}}},
        {VORM_A2, {{-300, -900}, {-300, 0}, {300, 0}, {300, -850}, {210, -1000}, {-220, -1000}}},
        {VORM_B2, {{300, -1000}, {-130, -1000}, {-210, -900}, {-300, -900}, {-300, 0}, {300, 0}}},
    };
    for (const auto& g : gevallen)
    {
        Contour c;
        ASSERT_EQ(1, Bouw(g.vorm, c)) << "shape " << g.vorm;
        EXPECT_TRUE(PointsEqual(g.punten, c.Points())) << "shape " << g.vorm;
    }
}

// Every shape: clockwise, inside its bounding box with the top edge at y = 0, all flags 0.
TEST(CreateContour, EveryShapeIsClockwiseAndHangsFromItsTopMiddle)
{
    std::vector<SHORT> vormen;
    for (SHORT v = 0; v <= 26; ++v)
        vormen.push_back(v);
    vormen.push_back(VORM_A3);
    for (SHORT vorm : vormen)
    {
        Contour c;
        ASSERT_EQ(1, Bouw(vorm, c)) << "shape " << vorm;
        ASSERT_GE(c.n, 4);
        EXPECT_LT(ShoelaceArea(c.p, c.n), 0) << "shape " << vorm;
        double xmin = 1e9, xmax = -1e9, ymin = 1e9, ymax = -1e9;
        for (INT i = 0; i < c.n; ++i)
        {
            const double x = c.p[i].x; // copies: the packed fields may lie unaligned
            const double y = c.p[i].y;
            xmin = std::min(xmin, x);
            xmax = std::max(xmax, x);
            ymin = std::min(ymin, y);
            ymax = std::max(ymax, y);
            EXPECT_EQ(0, c.p[i].flag);
        }
        if (vorm == VORM_ROND)
        {
            EXPECT_NEAR(-H / 2, xmin, 1e-9);
            EXPECT_NEAR(H / 2, ymax, 1e-9);
            continue;
        }
        EXPECT_DOUBLE_EQ(-B / 2, xmin) << "shape " << vorm;
        EXPECT_DOUBLE_EQ(B / 2, xmax) << "shape " << vorm;
        EXPECT_DOUBLE_EQ(-H, ymin) << "shape " << vorm;
        EXPECT_DOUBLE_EQ(0, ymax) << "shape " << vorm;
    }
}

TEST(CreateContour, BoxIsOneRingWithItsHoleCounterClockwise)
{
    Contour c;
    ASSERT_EQ(1, Bouw(VORM_KOKER, c));
    ASSERT_EQ(11, c.n);
    // Net shoelace area: the outer rectangle minus the hole.
    const double gat = (B - D4 - D6) * (H - D3 - D5);
    EXPECT_NEAR(-(H * B - gat), ShoelaceArea(c.p, c.n), 1e-6);
    EXPECT_TRUE(PointsEqual({{-300, 0}, {-220, -100}}, {c.Points()[4], c.Points()[5]}));
}

TEST(CreateContour, UnequalFlangesOfI2)
{
    Contour c;
    ASSERT_EQ(1, create_contour(VORM_I2, 1000, 400, 100, 50, 120, 80, 0, 0, 0, 0, &c.p, &c.n));
    ASSERT_EQ(12, c.n);
    EXPECT_DOUBLE_EQ(340, c.p[1].x - c.p[0].x);  // top flange
    EXPECT_DOUBLE_EQ(400, c.p[6].x - c.p[7].x);  // bottom flange
    EXPECT_DOUBLE_EQ(240, c.p[3].x - c.p[10].x); // web
}

TEST(CreateContour, CirclePointCountFollowsItsCircumference)
{
    const struct
    {
        double diameter;
        INT n;
    } gevallen[] = {{1000, 65}, {100, 25}, {1, 25}, {3000, 180}, {1e300, 180}};
    for (const auto& g : gevallen)
    {
        Contour c;
        ASSERT_EQ(1, create_contour(VORM_ROND, g.diameter, 0, 0, 0, 0, 0, 0, 0, 0, 0, &c.p, &c.n));
        EXPECT_EQ(g.n, c.n) << "diameter " << g.diameter;
        EXPECT_DOUBLE_EQ(g.diameter / 2, +c.p[0].x);
        EXPECT_DOUBLE_EQ(0, +c.p[0].y);
        EXPECT_NEAR(+c.p[0].x, +c.p[c.n - 1].x, 1e-9 * g.diameter);
        EXPECT_NEAR(0, +c.p[c.n - 1].y, 1e-9 * g.diameter);
        EXPECT_LT(+c.p[1].y, 0); // runs clockwise
    }
}

TEST(CreateContour, RefusedShapesAndDimensionsLeaveNoArray)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    const int nOpen = KRLIB_GetOpenAllocations();
    const struct
    {
        SHORT vorm;
        double d1, d2, d3, d4, d5, d6;
    } gevallen[] = {
        {VORM_GESTAPELD, H, B, D3, D4, D5, D6},
        {VORM_VEELHOEK, H, B, D3, D4, D5, D6},
        {30, H, B, D3, D4, D5, D6},
        {-1, H, B, D3, D4, D5, D6},
        {VORM_RECHTHOEK, -H, B, 0, 0, 0, 0},
        {VORM_RECHTHOEK, H, 0, 0, 0, 0, 0},
        {VORM_RECHTHOEK, nan, B, 0, 0, 0, 0},
        {VORM_RECHTHOEK, H, inf, 0, 0, 0, 0},
        {VORM_L1, H, B, D3, B, D5, D6},       // recess as wide as the section
        {VORM_L4, H, B, H + 1, D4, D5, D6},   // recess deeper than the section
        {VORM_T1, H, B, D3, 300, D5, 300},    // both corner cuts take the whole width
        {VORM_T3, H, B, 500, D4, 500, D6},    // corner cuts take the whole height
        {VORM_KR1, H, B, D3, 300, D5, D6},    // two top cuts take the whole width
        {VORM_KR2, H, B, 500, D4, D5, D6},    // two left cuts take the whole height
        {VORM_U1, H, B, D3, B, D5, D6},       // recess as wide as the section
        {VORM_U3, H, B, H, D4, D5, D6},       // slot as high as the section
        {VORM_KOKER, H, B, 0, D4, D5, D6},    // a wall of thickness 0
        {VORM_KOKER, H, B, 500, D4, 500, D6}, // no hole left in the height
        {VORM_KOKER, H, B, D3, 300, D5, 300}, // no hole left in the width
        {VORM_I, H, B, H + 1, D4, D5, D6},    // slot higher than the section
        {VORM_H, H, B, 600, D4, 400, D6},     // recesses meet
        {VORM_Z1, H, B, D3, D4, D5, B},       // cut as wide as the section
        {VORM_A1, H, B, D3, 300, D5, 301},    // chamfers wider than the top
        {VORM_A2, H, B, H + 1, D4, D5, D6},   // chamfer higher than the section
        {VORM_B1, H, B, D3, D4, D5, 0},       // no step
        {VORM_B2, H, B, D3, 500, D5, 100},    // slope and step take the whole width
        {VORM_B3, H, B, D3, 200, D5, 100},    // both sides take the whole width
        {VORM_I2, H, B, D3, D4, D5, 300},     // no web left
        {VORM_I2, H, B, D3, nan, D5, D6},
        {VORM_ROND, 0, 0, 0, 0, 0, 0},
        {VORM_ROND, -500, 0, 0, 0, 0, 0},
        {VORM_A3, H, B, 600, D4, 401, D6}, // chamfers higher than the section
    };
    for (const auto& g : gevallen)
    {
        ContourPunt oud{};
        ContourPunt* p = &oud; // overwritten with null
        INT n = 7;
        EXPECT_EQ(0, create_contour(g.vorm, g.d1, g.d2, g.d3, g.d4, g.d5, g.d6, 10, 10, 30, 0, &p, &n))
            << "shape " << g.vorm << " d1 " << g.d1;
        EXPECT_EQ(nullptr, p);
        EXPECT_EQ(0, n);
    }
    EXPECT_EQ(nOpen, KRLIB_GetOpenAllocations());
}

// A placement that is no number, or points beyond the range of a double, give no contour of NaN or
// infinite points.
TEST(CreateContour, PlacementOrSizeBeyondRangeIsRefused)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    const int nOpen = KRLIB_GetOpenAllocations();
    const struct
    {
        SHORT vorm;
        double d1, d2, d5, dx, dy, hoek;
    } gevallen[] = {
        {VORM_RECHTHOEK, H, B, D5, nan, 10, 0},
        {VORM_RECHTHOEK, H, B, D5, 10, inf, 0},
        {VORM_L1, H, B, D5, 0, 0, -inf},
        {VORM_T1, H, B, D5, 0, 0, inf},
        {VORM_ROND, H, B, D5, 0, 0, 1e308},                // the angle in radians overflows
        {VORM_RECHTHOEK, 1e308, 1e308, D5, 1.7e308, 0, 0}, // moved beyond the largest double
        {VORM_RECHTHOEK, 1.7e308, 1.7e308, D5, 0, 0, 45},  // rotated beyond it
        {VORM_I, 1.7e308, B, 1e308, 0, 0, 0},              // h + D5 overflows inside the shape
    };
    for (const auto& g : gevallen)
    {
        Contour c; // frees whatever a faulty build hands out
        EXPECT_EQ(0, create_contour(g.vorm, g.d1, g.d2, D3, D4, g.d5, D6, g.dx, g.dy, g.hoek, 0, &c.p, &c.n))
            << "shape " << g.vorm << " d1 " << g.d1 << " at " << g.dx << ", " << g.dy << ", " << g.hoek;
        EXPECT_EQ(nullptr, c.p);
        EXPECT_EQ(0, c.n);
    }
    EXPECT_EQ(nOpen, KRLIB_GetOpenAllocations());

    // Huge but representable sizes and placements are built.
    Contour groot;
    EXPECT_EQ(1, create_contour(VORM_KOKER, 1e300, 1e300, 1e299, 1e299, 1e299, 1e299, 1e300, -1e300, 30, 0,
                                &groot.p, &groot.n));
}

TEST(CreateContour, ChamfersMayTakeAWholeSide)
{
    Contour a1;
    ASSERT_EQ(1, create_contour(VORM_A1, H, B, D3, 250, D5, 350, 0, 0, 0, 0, &a1.p, &a1.n));
    EXPECT_DOUBLE_EQ(+a1.p[0].x, +a1.p[1].x); // the two top points coincide
    EXPECT_DOUBLE_EQ(+a1.p[0].y, +a1.p[1].y);

    Contour a3;
    EXPECT_EQ(1, create_contour(VORM_A3, H, B, 500, 300, 500, 300, 0, 0, 0, 0, &a3.p, &a3.n));
}

TEST(CreateContour, FailedAllocationGivesNoContour)
{
    Contour c;
    krlib::SetAllocFailAfter(0);
    EXPECT_EQ(0, Bouw(VORM_T1, c));
    krlib::SetAllocFailAfter(-1);
    EXPECT_EQ(nullptr, c.p);
    EXPECT_EQ(0, c.n);
}
