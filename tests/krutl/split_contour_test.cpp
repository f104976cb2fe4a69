// Contours split by a line.
#include "contour_helpers.h"

namespace
{
struct Delen
{
    Contour a;
    Contour b;
};

INT Splits(const std::vector<ContourPunt>& contour, double c, Delen& d, INT sluiten = 0)
{
    return split_contour(contour.data(), static_cast<INT>(contour.size()), c, &d.a.p, &d.a.n, &d.b.p, &d.b.n,
                         sluiten);
}

const std::vector<Point> RECHTHOEK = {{0, 0}, {300, 0}, {300, -1000}, {0, -1000}};
} // namespace

TEST(SnijpuntLijnstukken, ClassifiesWhereTheLinesMeet)
{
    const HomogeenPunt A{-10, 0, 1};
    const HomogeenPunt B{10, 0, 1};
    const struct
    {
        HomogeenPunt c, d;
        INT code;
        double x;
    } gevallen[] = {
        {{0, -5, 1}, {0, 5, 1}, 100, 0},       // crossing inside both segments
        {{0, 0, 1}, {0, 5, 1}, 101, 0},        // at C
        {{0, -5, 1}, {0, 0, 1}, 102, 0},       // at D
        {{-10, -5, 1}, {-10, 5, 1}, 110, -10}, // at A
        {{10, 0, 1}, {10, 5, 1}, 121, 10},     // at B and C
        {{0, 1, 1}, {0, 5, 1}, 3, 0},          // on AB only, before C
        {{0, -5, 1}, {0, -1, 1}, 4, 0},        // on AB only, beyond D
        {{-20, -5, 1}, {-20, 5, 1}, 5, -20},   // on CD only, before A
        {{20, -5, 1}, {20, 5, 1}, 6, 20},      // on CD only, beyond B
        {{20, 1, 1}, {20, 5, 1}, 2, 20},       // on neither
    };
    for (const auto& g : gevallen)
    {
        HomogeenPunt p{};
        EXPECT_EQ(g.code, KRUTL_SnijpuntLijnstukken(&A, &B, &g.c, &g.d, &p))
            << "C (" << g.c.x << ", " << g.c.y << ")";
        EXPECT_NEAR(g.x, p.x, 1e-12);
        EXPECT_NEAR(0, p.y, 1e-12);
        EXPECT_EQ(1, p.w);
    }
    const HomogeenPunt c{0, 1, 1};
    const HomogeenPunt d{5, 1, 1};
    HomogeenPunt p{};
    EXPECT_EQ(0, KRUTL_SnijpuntLijnstukken(&A, &B, &c, &d, &p)); // parallel
}

TEST(SplitContour, RectangleIntoTwoParts)
{
    Delen d;
    ASSERT_EQ(1, Splits(MakeContour(RECHTHOEK), -400, d));
    EXPECT_TRUE(PointsEqual({{0, 0}, {300, 0}, {300, -400}, {0, -400}}, d.a.Points()));
    EXPECT_TRUE(PointsEqual({{300, -400}, {300, -1000}, {0, -1000}, {0, -400}}, d.b.Points()));

    Delen gesloten;
    ASSERT_EQ(1, Splits(MakeContour(RECHTHOEK), -400, gesloten, 1));
    EXPECT_TRUE(PointsEqual({{0, 0}, {300, 0}, {300, -400}, {0, -400}, {0, 0}}, gesloten.a.Points()));
    EXPECT_TRUE(
        PointsEqual({{300, -400}, {300, -1000}, {0, -1000}, {0, -400}, {300, -400}}, gesloten.b.Points()));
}

TEST(SplitContour, ClosedAndOpenInputGiveTheSameParts)
{
    std::vector<Point> gesloten = RECHTHOEK;
    gesloten.push_back(RECHTHOEK[0]);
    Delen open;
    Delen dicht;
    ASSERT_EQ(1, Splits(MakeContour(RECHTHOEK), -400, open));
    ASSERT_EQ(1, Splits(MakeContour(gesloten), -400, dicht));
    EXPECT_TRUE(PointsEqual(open.a.Points(), dicht.a.Points(), 0));
    EXPECT_TRUE(PointsEqual(open.b.Points(), dicht.b.Points(), 0));
}

TEST(SplitContour, LineThatMissesOrTouchesGivesOneWholePart)
{
    for (double c : {100.0, -1000.0, -2000.0})
    {
        Delen d;
        ASSERT_EQ(1, Splits(MakeContour(RECHTHOEK), c, d)) << c;
        EXPECT_TRUE(PointsEqual(RECHTHOEK, d.a.Points())) << c;
        EXPECT_EQ(0, d.b.n) << c;
        EXPECT_NE(nullptr, d.b.p) << c; // allocated all the same, and freed by its owner
    }
}

TEST(SplitContour, EdgeEndingAtAFlaggedPointIsNotCut)
{
    auto contour = MakeContour(RECHTHOEK);
    contour[2].flag = 1;
    Delen d;
    ASSERT_EQ(1, Splits(contour, -400, d));
    EXPECT_TRUE(PointsEqual(RECHTHOEK, d.a.Points()));
    EXPECT_EQ(1, d.a.p[2].flag);
    EXPECT_EQ(0, d.b.n);
}

TEST(SplitContour, PointTooCloseToTheOneBeforeIsDropped)
{
    Delen d;
    ASSERT_EQ(1, Splits(MakeContour({{0, 0}, {300, 0}, {300, -5e-9}, {300, -1000}, {0, -1000}}), -400, d));
    EXPECT_TRUE(PointsEqual({{0, 0}, {300, 0}, {300, -400}, {0, -400}}, d.a.Points()));
}

TEST(SplitContour, RecessedShapeGivesPiecesJoinedAlongTheLine)
{
    Contour u1;
    ASSERT_EQ(1, create_contour(VORM_U1, 1000, 600, 300, 200, 0, 0, 0, 0, 0, 0, &u1.p, &u1.n));
    Delen d;
    ASSERT_EQ(1, split_contour(u1.p, u1.n, -100, &d.a.p, &d.a.n, &d.b.p, &d.b.n, 0));
    EXPECT_TRUE(PointsEqual(
        {{-300, 0}, {-100, 0}, {-100, -100}, {100, -100}, {100, 0}, {300, 0}, {300, -100}, {-300, -100}},
        d.a.Points()));
    EXPECT_TRUE(PointsEqual({{-100, -100},
                             {-100, -300},
                             {100, -300},
                             {100, -100},
                             {300, -100},
                             {300, -1000},
                             {-300, -1000},
                             {-300, -100}},
                            d.b.Points()));
}

TEST(SplitContour, BoxThroughItsHoleAndThroughItsTopWall)
{
    Contour koker;
    ASSERT_EQ(1, create_contour(VORM_KOKER, 1000, 600, 100, 80, 120, 90, 0, 0, 0, 0, &koker.p, &koker.n));

    Delen midden;
    ASSERT_EQ(1,
              split_contour(koker.p, koker.n, -500, &midden.a.p, &midden.a.n, &midden.b.p, &midden.b.n, 0));
    EXPECT_TRUE(PointsEqual({{-300, 0},
                             {300, 0},
                             {300, -500},
                             {-300, -500},
                             {-300, 0},
                             {-220, -100},
                             {-220, -500},
                             {210, -500},
                             {210, -100},
                             {-220, -100}},
                            midden.a.Points()));
    EXPECT_TRUE(PointsEqual({{300, -500},
                             {300, -1000},
                             {-300, -1000},
                             {-300, -500},
                             {-220, -500},
                             {-220, -880},
                             {210, -880},
                             {210, -500}},
                            midden.b.Points()));

    Delen boven;
    ASSERT_EQ(1, split_contour(koker.p, koker.n, -50, &boven.a.p, &boven.a.n, &boven.b.p, &boven.b.n, 0));
    EXPECT_TRUE(PointsEqual({{-300, 0}, {300, 0}, {300, -50}, {-300, -50}, {-300, 0}}, boven.a.Points()));
    EXPECT_TRUE(PointsEqual({{300, -50},
                             {300, -1000},
                             {-300, -1000},
                             {-300, -50},
                             {-260, -50},
                             {-220, -100},
                             {-220, -880},
                             {210, -880},
                             {210, -100},
                             {-220, -100},
                             {-260, -50}},
                            boven.b.Points()));
}

// A saw blade crosses the line twice per tooth: the parts hold more points than the input.
TEST(SplitContour, SawToothKeepsEveryCrossing)
{
    constexpr int k = 10;
    std::vector<Point> zaag = {{0, 0}, {20 * k, 0}, {20 * k, -10}};
    for (int j = k - 1; j >= 0; --j)
    {
        zaag.push_back({20.0 * j + 10, -100});
        zaag.push_back({20.0 * j, -10});
    }
    Delen d;
    ASSERT_EQ(1, Splits(MakeContour(zaag), -50, d));
    EXPECT_GT(d.a.n, static_cast<INT>(zaag.size()) + 2);
    const double punt = 0.5 * (20.0 * 50 / 90) * 50; // area of one tooth tip below the line
    EXPECT_NEAR(-k * punt, ShoelaceArea(d.b.p, d.b.n), 1e-7);
    EXPECT_NEAR(-(k * (200 + 900) - k * punt), ShoelaceArea(d.a.p, d.a.n), 1e-7);
}

TEST(SplitContour, EmptyInputGivesTwoEmptyParts)
{
    Delen d;
    ASSERT_EQ(1, split_contour(nullptr, 0, 0, &d.a.p, &d.a.n, &d.b.p, &d.b.n, 1));
    EXPECT_EQ(0, d.a.n);
    EXPECT_EQ(0, d.b.n);
}

TEST(SplitContour, FailedAllocationLeavesOutputsAndMemoryAsTheyWere)
{
    const auto contour = MakeContour(RECHTHOEK);
    const int nOpen = KRLIB_GetOpenAllocations();
    for (int iMislukt : {0, 1})
    {
        ContourPunt oud{};
        ContourPunt* pa = &oud;
        ContourPunt* pb = &oud;
        INT na = 7;
        INT nb = 8;
        krlib::SetAllocFailAfter(iMislukt);
        EXPECT_EQ(0, split_contour(contour.data(), 4, -400, &pa, &na, &pb, &nb, 0));
        krlib::SetAllocFailAfter(-1);
        EXPECT_EQ(&oud, pa);
        EXPECT_EQ(&oud, pb);
        EXPECT_EQ(7, na);
        EXPECT_EQ(8, nb);
        EXPECT_EQ(nOpen, KRLIB_GetOpenAllocations());
    }
}
