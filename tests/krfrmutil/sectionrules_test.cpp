// The dimension rules of the cross-section shapes.
#include <krfrmlib/sectionrules.h>

#include <gtest/gtest.h>

namespace
{
struct Case
{
    SHORT shape;
    double b, h, b1, h1, b2, h2;
    int expected;
};
} // namespace

TEST(CheckSectionDimensions, TheLastRuleOfTheShapeThatHoldsDecides)
{
    const Case cases[] = {
        {1, 300, 500, 300, 100, 0, 0, 11}, // flange as wide as the section
        {1, 300, 500, 300, 500, 0, 0, 12}, // and as high: the later rule wins
        {14, 300, 500, 100, 100, 0, 0, 0}, // fits
        {5, 300, 500, 150, 100, 150, 100, 13},
        {21, 300, 500, 100, 100, 100, 500, 14},
        {7, 300, 500, 100, 250, 100, 250, 15},
        {17, 300, 500, 100, 100, 300, 100, 16},
        {9, 300, 500, 150, 100, 100, 100, 17},
        {25, 300, 500, 100, 100, 150, 100, 18},
        {10, 300, 500, 100, 250, 100, 100, 19},
        {10, 300, 500, 100, 100, 100, 250, 20},
        {15, 300, 500, 100, 300, 100, 200, 15},
        {18, 400, 500, 150, 500, 150, 0, 12}, // b > b1 + b2: the single heights count
        {19, 400, 500, 150, 100, 150, 500, 14},
        {18, 400, 500, 150, 100, 250, 100, 0}, // b not above b1 + b2: their sum counts
        {18, 400, 500, 150, 400, 250, 100, 15},
        {19, 700, 600, 300, 250, 500, 250, 0},  // cuts that overlap in plan leave a web between them
        {19, 700, 600, 700, 250, 300, 250, 11}, // a cut across the whole width leaves none
        {18, 700, 600, 300, 250, 700, 250, 16},
        {22, 300, 500, 200, 100, 100, 0, 13},
        {23, 300, 500, 100, 600, 100, 0, 12},
        {24, 300, 500, 100, 100, 50, 0, 21},
        {26, 300, 49.9, 0, 0, 0, 0, 3},
        {26, 300, 50, 0, 0, 0, 0, 0},
        {0, 300, 500, 900, 900, 900, 900, 0}, // shapes without rules
        {27, 300, 500, 900, 900, 900, 900, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.expected, CheckSectionDimensions(1, c.shape, c.b, c.h, c.b1, c.h1, c.b2, c.h2, 0))
            << "shape " << c.shape << " b1 " << c.b1 << " h1 " << c.h1 << " b2 " << c.b2 << " h2 " << c.h2;
}

TEST(CheckSectionDimensions, TheCompressionLayerRuleHoldsOnlyInFamily22AndForEveryShape)
{
    for (SHORT shape : {0, 1, 9, 18, 26, 29})
    {
        EXPECT_EQ(23, CheckSectionDimensions(22, shape, 300, 200, 0, 0, 0, 0, 180)) << shape;
        EXPECT_EQ(0, CheckSectionDimensions(22, shape, 300, 200, 0, 0, 0, 0, 179)) << shape;
        EXPECT_NE(23, CheckSectionDimensions(23, shape, 300, 200, 0, 0, 0, 0, 180)) << shape;
    }
}

TEST(CheckSectionCuts, ACutOfTheShapeWithASideOf0IsRefused)
{
    const struct
    {
        SHORT shape;
        double b1, h1, b2, h2;
        int expected;
    } cases[] = {
        {1, 0, 0, 0, 0, 24},                              // L1 without its cut: a rectangle
        {1, 100, 0, 0, 0, 24},                            // a cut of no height
        {3, 0, 100, 0, 0, 24},                            // nor width
        {1, 100, 100, 0, 0, 0},                           // L1 needs no second cut
        {13, 100, 1, 0, 0, 0},                            // U3, a slot 1 mm high
        {5, 100, 100, 100, 0, 24},                        // T1 with one flange: an L
        {5, 100, 100, 100, 100, 0}, {16, 0, 0, 0, 0, 24}, // I
        {17, 50, 50, 50, 50, 0},                          // H
        {18, 50, 50, 0, 50, 24},                          // Z1
        {0, 0, 0, 0, 0, 0}, // the rectangle, the box, the chamfered and haunched shapes, I2: no cut rule
        {15, 0, 0, 0, 0, 0},        {20, 0, 0, 0, 0, 0},  {22, 0, 0, 0, 0, 0},
        {25, 0, 0, 0, 0, 0},        {26, 0, 0, 0, 0, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.expected, CheckSectionCuts(c.shape, c.b1, c.h1, c.b2, c.h2))
            << "shape " << c.shape << " b1 " << c.b1 << " h1 " << c.h1 << " b2 " << c.b2 << " h2 " << c.h2;
}
