// Closed-form section values by shape.
#include <krfrmlib/doorsnedewaarden.h>
#include <krfrmlib/profielelement.h>
#include <krfrmlib/sectionrules.h>
#include <krutl/contour.h>
#include <krutl/krutl.h>

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <limits>
#include <vector>

namespace
{
ProfWaarden Sectie(float H, float B)
{
    ProfWaarden v{};
    v.fH = H;
    v.fB = B;
    return v;
}

struct Afmetingen
{
    float H, B, w1, h1, w2, h2;
};

// The integrator's values of the create_contour polygon, in the frame of the closed forms (x from the left
// edge, y up from the bottom edge).
struct Integraal
{
    double A, xc, yc, Ixx, Iyy;
};

Integraal Integreer(SHORT vorm, const Afmetingen& a)
{
    ContourPunt* p = nullptr;
    INT n = 0;
    // The cut-outs enter as D3 = h1, D4 = w1, D5 = h2, D6 = w2.
    EXPECT_EQ(1, create_contour(vorm, a.H, a.B, a.h1, a.w1, a.h2, a.w2, 0, 0, 0, 0, &p, &n))
        << "shape " << vorm;
    Oppervlak opp{};
    InitOppervlak(&opp, p, n, 0, 1, 1, -1, "test");
    Integraal r{};
    double ixy, hoek, i1, i2, rest[12];
    EXPECT_EQ(0, KRUTL_BepaalDoorsnedeGrootheden(&opp, 1, 1, &r.A, &r.xc, &r.yc, &r.Ixx, &r.Iyy, &ixy, &hoek,
                                                 &i1, &i2, &rest[0], &rest[1], &rest[2], &rest[3], &rest[4],
                                                 &rest[5], &rest[6], &rest[7], &rest[8], &rest[9], &rest[10],
                                                 &rest[11]));
    KRUTL_FREE(KRUTL_TAG_CONTOUR, p, static_cast<size_t>(n));
    const bool bRond = vorm == VORM_ROND;
    r.xc += bRond ? a.H / 2.0 : a.B / 2.0;
    r.yc += bRond ? a.H / 2.0 : a.H;
    return r;
}

// Agreement of a single-precision closed form with the double-precision integral: 1e-6 relative, or a few
// single-precision steps of the full rectangle's value, whichever is larger (the closed forms subtract
// pieces from the rectangle, so their rounding error scales with it).
::testing::AssertionResult Klopt(double echt, float gesloten, double dRechthoek, const char* wat)
{
    const double tol = std::max(1e-6 * std::fabs(echt), 16 * FLT_EPSILON * std::fabs(dRechthoek));
    if (std::fabs(echt - gesloten) <= tol)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << wat << ": closed form " << gesloten << ", integrated " << echt
                                         << ", difference " << std::fabs(echt - gesloten) << " above " << tol;
}
} // namespace

TEST(DoorsnedeWaarden, RectangleExample)
{
    ProfWaarden v = Sectie(500, 300);
    KRFRMLIB_BerekenDoorsnedeWaarden(&v, 0, 0, 0, 0, 0);
    EXPECT_FLOAT_EQ(150000, v.fA);
    EXPECT_FLOAT_EQ(250, v.fYc);
    EXPECT_FLOAT_EQ(150, v.fXc);
    EXPECT_FLOAT_EQ(3.125e9f, v.fIxx);
    EXPECT_FLOAT_EQ(1.125e9f, v.fIyy);
    EXPECT_FLOAT_EQ(300.0f * 300 * 300 * 500 * (0.333333f - 0.21f * 0.6f * (1 - 0.36f / 12)), v.fIt);
    EXPECT_FLOAT_EQ(v.fA, v.fAbruto);
}

// Every parametrised shape: the closed forms agree with the integral over the outline create_contour draws.
TEST(DoorsnedeWaarden, ClosedFormsAgreeWithTheIntegratedOutline)
{
    // Two sets: the first cut-out wider and deeper than the second, and the other way round.
    const Afmetingen sets[] = {{800, 500, 100, 150, 80, 120}, {800, 500, 60, 100, 120, 200}};
    for (const Afmetingen& a : sets)
    {
        for (SHORT vorm = 0; vorm <= 25; ++vorm)
        {
            ProfWaarden v = Sectie(a.H, a.B);
            ASSERT_EQ(0, KRFRMLIB_CheckSparingen(&v, vorm, a.w1, a.h1, a.w2, a.h2)) << "shape " << vorm;
            KRFRMLIB_BerekenDoorsnedeWaarden(&v, vorm, a.w1, a.h1, a.w2, a.h2);
            const Integraal r = Integreer(vorm, a);
            SCOPED_TRACE(::testing::Message() << "shape " << vorm << ", w1 " << a.w1);
            EXPECT_TRUE(Klopt(r.A, v.fA, a.B * a.H, "A"));
            EXPECT_TRUE(Klopt(r.yc, v.fYc, a.H, "yc"));
            EXPECT_TRUE(Klopt(r.xc, v.fXc, a.B, "xc"));
            EXPECT_TRUE(Klopt(r.Ixx, v.fIxx, a.B * a.H * a.H * a.H / 12, "Ixx"));
            EXPECT_TRUE(Klopt(r.Iyy, v.fIyy, a.H * a.B * a.B * a.B / 12, "Iyy"));
            EXPECT_EQ(v.fA, v.fAbruto);
            EXPECT_GT(v.fIt, 0);
        }
    }
}

// The drawn circle is an inscribed polygon: its values fall short of the circle's by the polygon's known
// deficit, and the closed forms, reduced by that deficit, agree with the integral.
TEST(DoorsnedeWaarden, CircleAgreesWithItsInscribedPolygon)
{
    for (float D : {100.0f, 1000.0f, 3000.0f})
    {
        ProfWaarden v = Sectie(D, 123);
        KRFRMLIB_BerekenDoorsnedeWaarden(&v, VORM_ROND, 10, 10, 10, 10);
        const float r = D / 2;
        EXPECT_FLOAT_EQ(D, v.fB); // the width becomes the diameter
        EXPECT_FLOAT_EQ(3.1415927f * r * r, v.fA);
        EXPECT_FLOAT_EQ(r, v.fYc);
        EXPECT_FLOAT_EQ(r, v.fXc);
        EXPECT_FLOAT_EQ(v.fIxx, v.fIyy);
        EXPECT_FLOAT_EQ(2 * v.fIxx, v.fIt);
        EXPECT_FLOAT_EQ(v.fIxx / r, v.fW);

        ContourPunt* p = nullptr;
        INT n = 0;
        ASSERT_EQ(1, create_contour(VORM_ROND, D, 0, 0, 0, 0, 0, 0, 0, 0, 0, &p, &n));
        KRUTL_FREE(KRUTL_TAG_CONTOUR, p, static_cast<size_t>(n));
        const double N = n - 1; // segments of the closed polygon
        const double theta = 2 * 3.141592653589793 / N;
        const double tekortA = std::sin(theta) / theta;
        const double tekortI = N * std::sin(theta) * (2 + std::cos(theta)) / 24 / (3.141592653589793 / 4);
        const Integraal i = Integreer(VORM_ROND, {D, 0, 0, 0, 0, 0});
        SCOPED_TRACE(::testing::Message() << "diameter " << D);
        EXPECT_TRUE(Klopt(i.A, static_cast<float>(v.fA * tekortA), D * D, "A"));
        EXPECT_TRUE(Klopt(i.Ixx, static_cast<float>(v.fIxx * tekortI), double(D) * D * D * D / 12, "Ixx"));
        EXPECT_TRUE(Klopt(i.Iyy, static_cast<float>(v.fIyy * tekortI), double(D) * D * D * D / 12, "Iyy"));
        EXPECT_NEAR(r, i.xc, 1e-9 * D);
        EXPECT_NEAR(r, i.yc, 1e-9 * D);
    }

    ProfWaarden leeg = Sectie(0, 0);
    KRFRMLIB_BerekenDoorsnedeWaarden(&leeg, VORM_ROND, 0, 0, 0, 0);
    EXPECT_EQ(0, leeg.fA);
    EXPECT_EQ(0, leeg.fW);
}

TEST(DoorsnedeWaarden, CodesOutsideTheShapes)
{
    ProfWaarden v = Sectie(500, 300);
    v.fA = v.fIt = v.fAbruto = -1;
    KRFRMLIB_BerekenDoorsnedeWaarden(&v, 27, 10, 10, 10, 10);
    EXPECT_EQ(-1, v.fA);
    EXPECT_EQ(-1, v.fIt);
    EXPECT_EQ(-1, v.fAbruto);

    KRFRMLIB_BerekenDoorsnedeWaarden(&v, -1, 10, 10, 10, 10);
    EXPECT_FLOAT_EQ(150000, v.fA); // the full rectangle, no torsion
    EXPECT_FLOAT_EQ(3.125e9f, v.fIxx);
    EXPECT_EQ(0, v.fIt);
    EXPECT_FLOAT_EQ(150000, v.fAbruto);
}

TEST(DoorsnedeWaarden, CutOutThatLeavesNothingZeroesTheValues)
{
    ProfWaarden v = Sectie(500, 300);
    KRFRMLIB_BerekenDoorsnedeWaarden(&v, 1, 300, 500, 0, 0);
    EXPECT_EQ(0, v.fA);
    EXPECT_EQ(0, v.fYc);
    EXPECT_EQ(0, v.fXc);
    EXPECT_EQ(0, v.fIxx);
    EXPECT_EQ(0, v.fIyy);
    EXPECT_FALSE(std::isnan(v.fIt));
}

TEST(DoorsnedeWaarden, RightHandTrapezoidsMirrorTheLeftOnes)
{
    for (SHORT vorm : {SHORT(20), SHORT(21), SHORT(24)})
    {
        ProfWaarden v = Sectie(800, 500);
        KRFRMLIB_BerekenDoorsnedeWaarden(&v, vorm, 70, 90, 70, 90);
        EXPECT_FLOAT_EQ(250, v.fXc) << vorm;
    }
    // B1 and B2 are mirror images: the same Iyy.
    ProfWaarden b1 = Sectie(800, 500);
    ProfWaarden b2 = Sectie(800, 500);
    KRFRMLIB_BerekenDoorsnedeWaarden(&b1, 22, 70, 90, 40, 0);
    KRFRMLIB_BerekenDoorsnedeWaarden(&b2, 23, 70, 90, 40, 0);
    EXPECT_FLOAT_EQ(b1.fIyy, b2.fIyy);
    EXPECT_FLOAT_EQ(500 - b1.fXc, b2.fXc);
}

// The torsion constant does not change when a section is turned a quarter: a shape whose value is taken
// from the turned code must give the value of that code on the turned section.
TEST(DoorsnedeWaarden, TorsionOfTurnedShapes)
{
    const float H = 800, B = 500, w1 = 100, h1 = 150, w2 = 80, h2 = 120;
    const struct
    {
        SHORT vorm;
        SHORT gedraaid;
        Afmetingen gedraaideAfm; // the turned section: H and B exchanged, cut-outs turned with it
    } gevallen[] = {
        {7, 5, {B, H, h2, w2, h1, w1}},   // right-side corners become the bottom corners
        {10, 9, {B, H, h1, w1, h2, w2}},  // left and right corners become top and bottom
        {13, 11, {B, H, h1, w1, 0, 0}},   // a side slot becomes a top recess
        {17, 16, {B, H, h1, w1, h2, w2}}, // top and bottom recesses become side slots
    };
    for (const auto& g : gevallen)
    {
        ProfWaarden v = Sectie(H, B);
        KRFRMLIB_BerekenDoorsnedeWaarden(&v, g.vorm, w1, h1, w2, h2);
        const Afmetingen& t = g.gedraaideAfm;
        ProfWaarden d = Sectie(t.H, t.B);
        KRFRMLIB_BerekenDoorsnedeWaarden(&d, g.gedraaid, t.w1, t.h1, t.w2, t.h2);
        EXPECT_FLOAT_EQ(d.fIt, v.fIt) << "shape " << g.vorm;
        EXPECT_FLOAT_EQ(d.fA, v.fA) << "shape " << g.vorm;
        EXPECT_FLOAT_EQ(d.fIxx, v.fIyy) << "shape " << g.vorm;
    }
}

TEST(DoorsnedeWaarden, TorsionOfRectanglesAndHaunches)
{
    EXPECT_FLOAT_EQ(KRFRMLIB_ItRechthoek(300, 500), KRFRMLIB_ItRechthoek(-500, 300));
    EXPECT_EQ(0, KRFRMLIB_ItRechthoek(0, 500));
    EXPECT_EQ(0, KRFRMLIB_ItFactorRechthoek(1e-11f, 5));
    // k uses the square of t/l and 0.333333: a square gives 0.333333 - 0.21 * (1 - 1/12).
    EXPECT_FLOAT_EQ(0.333333f - 0.21f * (11.0f / 12), KRFRMLIB_ItFactorRechthoek(10, 10));
    EXPECT_FLOAT_EQ(0.025f * 100 * 100 * 100 * 200, KRFRMLIB_ItDriehoek(100, -200));
    EXPECT_FLOAT_EQ(0.025f * 150 * 150 * 150 * 100, KRFRMLIB_ItDriehoek(400, 100)); // capped at 1.5 |b|
}

TEST(DoorsnedeWaarden, CutOutChecks)
{
    const float H = 500, B = 300;
    const struct
    {
        SHORT vorm;
        float w1, h1, w2, h2;
        INT vlaggen;
    } gevallen[] = {
        {0, 999, 999, 999, 999, 0},
        {-999, 999, 999, 999, 999, 0},
        {-1, 999, 999, 999, 999, 0},
        {1, 300, 100, 0, 0, 1},
        {12, 100, 500, 0, 0, 2},
        {5, 150, 100, 150, 500, 1 | 4 | 8},
        {16, 100, 500, 100, 100, 2},
        {7, 300, 250, 0, 250, 1 | 2 | 8},
        {9, 150, 100, 100, 100, 1},
        {10, 100, 250, 100, 249, 2},
        {15, 100, 250, 200, 250, 1 | 2 | 4 | 8},
        {18, 100, 300, 100, 300, 0},         // narrow cuts may overlap in height
        {18, 200, 300, 100, 300, 2 | 8},     // wide ones may not
        {19, 100, 500, 300, 100, 2 | 4 | 8}, // wide cuts: the depths count together
        {20, 100, 500, 100, 800, 0},         // a chamfer may take the whole height
        {20, 200, 500.01f, 101, 0, 1 | 2 | 4},
        {22, 100, 500, 100, 0, 2}, // a haunch may not
        {23, 200, 100, 101, 0, 1 | 4},
        {24, 75, 100, 75, 0, 0},
        {24, 75, 100, 76, 0, 1 | 4},
        {25, 150, 300, 100, 200, 1 | 2 | 8},
        {26, 999, 999, 999, 999, 0},
        {97, 999, 999, 999, 999, 0},
        {98, 999, 999, 999, 999, 0},
        {99, 999, 999, 999, 999, 0},
        {30, 0, 0, 0, 0, 99},
        {96, 0, 0, 0, 0, 99},
        {100, 0, 0, 0, 0, 99},
        {-2, 0, 0, 0, 0, 99},
    };
    for (const auto& g : gevallen)
    {
        const ProfWaarden v = Sectie(H, B);
        EXPECT_EQ(g.vlaggen, KRFRMLIB_CheckSparingen(&v, g.vorm, g.w1, g.h1, g.w2, g.h2))
            << "shape " << g.vorm << " w1 " << g.w1 << " h1 " << g.h1;
    }
}

// A cut-out measure that is no finite number fails the check; whatever the check lets through gives finite
// section values.
TEST(DoorsnedeWaarden, CutOutsThatAreNoNumberFailTheCheck)
{
    const float slecht[] = {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity(),
                            -std::numeric_limits<float>::infinity()};
    for (SHORT vorm = -1; vorm <= 26; ++vorm)
    {
        for (float x : slecht)
        {
            for (int i = 0; i < 4; ++i)
            {
                float m[4] = {50, 50, 50, 50}; // w1, h1, w2, h2
                m[i] = x;
                ProfWaarden v = Sectie(500, 300);
                if (KRFRMLIB_CheckSparingen(&v, vorm, m[0], m[1], m[2], m[3]) != 0)
                    continue;
                KRFRMLIB_BerekenDoorsnedeWaarden(&v, vorm, m[0], m[1], m[2], m[3]);
                for (float f : {v.fA, v.fYc, v.fXc, v.fIxx, v.fIyy, v.fIt, v.fAbruto})
                    EXPECT_TRUE(std::isfinite(f)) << "shape " << vorm << ", measure " << i << " = " << x;
            }
        }
    }
    const ProfWaarden v = Sectie(500, 300);
    EXPECT_EQ(SPAR_1_TE_BREED, KRFRMLIB_CheckSparingen(&v, 1, std::nanf(""), 100, 0, 0));
    EXPECT_EQ(SPAR_1_TE_DIEP | SPAR_2_TE_DIEP,
              KRFRMLIB_CheckSparingen(&v, 15, 50, -std::numeric_limits<float>::infinity(), 50, 50));
}

// Bad dimensions never produce NaN: the checks refuse what they know, the formulas stay finite.
TEST(DoorsnedeWaarden, BadDimensionsStayFinite)
{
    const float waarden[] = {-100, 0, 1e-12f, 600};
    for (SHORT vorm = -1; vorm <= 26; ++vorm)
    {
        for (float x : waarden)
        {
            ProfWaarden v = Sectie(500, 300);
            KRFRMLIB_BerekenDoorsnedeWaarden(&v, vorm, x, x, x, x);
            for (float f : {v.fA, v.fYc, v.fXc, v.fIxx, v.fIyy, v.fIt, v.fAbruto})
                EXPECT_FALSE(std::isnan(f)) << "shape " << vorm << " cut-outs " << x;
        }
        ProfWaarden nul = Sectie(0, 0);
        KRFRMLIB_BerekenDoorsnedeWaarden(&nul, vorm, 0, 0, 0, 0);
        EXPECT_FALSE(std::isnan(nul.fA) || std::isnan(nul.fIt) || std::isnan(nul.fW)) << "shape " << vorm;
    }
}

namespace
{
// The outline of a shape 500 deep and 300 wide with a first cut-out 50 wide and 100 deep and a second of the
// measures given; empty for a code that has no outline of its own.
std::vector<ContourPunt> Omtrek(SHORT vorm, double w2, double h2)
{
    ContourPunt* p = nullptr;
    INT n = 0;
    std::vector<ContourPunt> punten;
    if (create_contour(vorm, 500, 300, 100, 50, h2, w2, 0, 0, 0, 0, &p, &n) == 1)
    {
        punten.assign(p, p + n);
        KRUTL_FREE(KRUTL_TAG_CONTOUR, p, static_cast<size_t>(n));
    }
    return punten;
}

// Whether a shape is by its geometry one cut-out of the first measures alone: its outline keeps the whole
// 300 x 500 box, holds its area less the one cut-out of 50 x 100, and the second cut-out's measures do not
// change it.
bool HeeftEenSparing(SHORT vorm)
{
    const std::vector<ContourPunt> a = Omtrek(vorm, 40, 70), b = Omtrek(vorm, 30, 60);
    if (a.empty() || a.size() != b.size())
        return false;
    // The points are packed: their coordinates are read by value.
    double opp = 0, xMin = 1e9, xMax = -1e9, yMin = 1e9, yMax = -1e9;
    for (size_t i = 0; i < a.size(); ++i)
    {
        const double x = a[i].x, y = a[i].y, xNext = a[(i + 1) % a.size()].x, yNext = a[(i + 1) % a.size()].y;
        if (x != b[i].x || y != b[i].y)
            return false;
        opp += x * yNext - xNext * y;
        xMin = std::min(xMin, x), xMax = std::max(xMax, x);
        yMin = std::min(yMin, y), yMax = std::max(yMax, y);
    }
    return xMax - xMin == 300 && yMax - yMin == 500 &&
           std::fabs(std::fabs(opp) / 2 - (300 * 500 - 50 * 100)) < 1e-6;
}
} // namespace

// The one shape family of one cut-out is what every shape's own outline says it is: for every shape code,
// the codes without an outline and the precast profiles too. The section values' check, the room rules and
// the net dimensions take each of the family by its cut-out alone: the second cut-out's measures are not
// read.
TEST(DoorsnedeWaarden, TheShapesOfOneCutOutGoByItAloneInEveryRule)
{
    std::vector<SHORT> vormen = {VORM_NIET_GEZET, VORM_GEEN, VORM_KANAALPLAAT, VORM_TTPLAAT,
                                 VORM_VOORGESPANNEN_LIGGER};
    for (SHORT vorm = VORM_RECHTHOEK; vorm <= VORM_VEELHOEK + 1; ++vorm)
        vormen.push_back(vorm);
    const ProfWaarden v = Sectie(500, 300);
    int familie = 0;
    for (SHORT vorm : vormen)
    {
        const bool eenSparing = HeeftEenSparing(vorm);
        ASSERT_EQ(eenSparing, IsVormMetEenSparing(vorm)) << "shape " << vorm;
        if (!eenSparing)
            continue;
        ++familie;
        EXPECT_EQ(SPAR_1_TE_BREED, KRFRMLIB_CheckSparingen(&v, vorm, 300, 100, 999, 999)) << "shape " << vorm;
        EXPECT_EQ(SPAR_1_TE_DIEP, KRFRMLIB_CheckSparingen(&v, vorm, 100, 500, 999, 999)) << "shape " << vorm;
        EXPECT_EQ(11, CheckSectionDimensions(1, vorm, 300, 500, 300, 100, 999, 999, 0)) << "shape " << vorm;
        EXPECT_EQ(12, CheckSectionDimensions(1, vorm, 300, 500, 100, 500, 999, 999, 0)) << "shape " << vorm;
        double nh = -1, nb = -1;
        PrfB_BepDwkAfm(vorm, 500, 300, 100, 50, 999, 999, &nh, &nb);
        EXPECT_EQ(400, nh) << "shape " << vorm;
        EXPECT_EQ(300, nb) << "shape " << vorm;
    }
    EXPECT_EQ(familie, 8); // the four corners and the four sides
}
