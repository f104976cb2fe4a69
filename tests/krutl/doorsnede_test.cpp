// The section integrator: areas, moments and properties of contours.
#include "contour_helpers.h"

#include <cmath>
#include <cstring>
#include <limits>

namespace
{
struct Grootheden
{
    INT iResultaat;
    double A, xc, yc, Ixx, Iyy, Ixy, hoek, I1, I2;
    double breedteH, oppBovenH, oppOnderH, momentBovenH;
    double breedteV, oppRechtsV, oppLinksV, momentRechtsV;
    double posV, posH, WplH, WplV;
};

Grootheden Bepaal(std::vector<Oppervlak>& opp, INT type)
{
    Grootheden g{};
    g.iResultaat = KRUTL_BepaalDoorsnedeGrootheden(
        opp.data(), static_cast<INT>(opp.size()), type, &g.A, &g.xc, &g.yc, &g.Ixx, &g.Iyy, &g.Ixy, &g.hoek,
        &g.I1, &g.I2, &g.breedteH, &g.oppBovenH, &g.oppOnderH, &g.momentBovenH, &g.breedteV, &g.oppRechtsV,
        &g.oppLinksV, &g.momentRechtsV, &g.posV, &g.posH, &g.WplH, &g.WplV);
    return g;
}

Oppervlak Opp(std::vector<ContourPunt>& punten, INT omgekeerd = 0, double f1 = 1, double f2 = 1)
{
    Oppervlak o{};
    InitOppervlak(&o, punten.data(), static_cast<INT>(punten.size()), omgekeerd, f1, f2, -1, "test");
    return o;
}

// A clockwise b x h rectangle with its top edge on y = 0, centred on x = 0.
std::vector<ContourPunt> Rechthoek(double b, double h, bool gesloten = false)
{
    std::vector<Point> p = {{-b / 2, 0}, {b / 2, 0}, {b / 2, -h}, {-b / 2, -h}};
    if (gesloten)
        p.push_back(p[0]);
    return MakeContour(p);
}

void VerwachtRel(double verwacht, double echt, double rel, const char* wat)
{
    EXPECT_NEAR(verwacht, echt, rel * std::fabs(verwacht)) << wat;
}
} // namespace

TEST(Integrator, RectangleValuesAndPrincipalAxes)
{
    const struct
    {
        double b, h, hoek;
        bool I1isIxx;
    } gevallen[] = {{300, 500, 0, true}, {500, 300, 90, false}};
    for (const auto& c : gevallen)
    {
        auto punten = Rechthoek(c.b, c.h);
        std::vector<Oppervlak> opp = {Opp(punten)};
        const Grootheden g = Bepaal(opp, 1);
        ASSERT_EQ(KRUTL_DSG_OK, g.iResultaat);
        VerwachtRel(c.b * c.h, g.A, 1e-12, "A");
        EXPECT_NEAR(0, g.xc, 1e-9);
        EXPECT_NEAR(-c.h / 2, g.yc, 1e-9);
        VerwachtRel(c.b * c.h * c.h * c.h / 12, g.Ixx, 1e-12, "Ixx");
        VerwachtRel(c.h * c.b * c.b * c.b / 12, g.Iyy, 1e-12, "Iyy");
        EXPECT_NEAR(0, g.Ixy, 1e-3);
        EXPECT_NEAR(c.hoek, g.hoek, 1e-9);
        VerwachtRel(c.I1isIxx ? g.Ixx : g.Iyy, g.I1, 1e-12, "I1");
        VerwachtRel(c.I1isIxx ? g.Iyy : g.Ixx, g.I2, 1e-12, "I2");
        // Per-surface results in the contour frame.
        VerwachtRel(c.b * c.h, opp[0].dOppervlak, 1e-12, "area");
        VerwachtRel(c.b * c.h * c.h * c.h / 3, opp[0].dIxx0, 1e-12, "Ixx0");
        VerwachtRel(c.h * c.b * c.b * c.b / 12, opp[0].dIyy0, 1e-12, "Iyy0");
    }
}

TEST(Integrator, ReversedOpenAndClosedRings)
{
    auto open = Rechthoek(300, 500);
    auto gesloten = Rechthoek(300, 500, true);
    std::vector<Oppervlak> oOpen = {Opp(open)};
    std::vector<Oppervlak> oGesloten = {Opp(gesloten)};
    std::vector<Oppervlak> oOmgekeerd = {Opp(open, 1)};
    const Grootheden gOpen = Bepaal(oOpen, 1);
    const Grootheden gGesloten = Bepaal(oGesloten, 1);
    const Grootheden gOmgekeerd = Bepaal(oOmgekeerd, 1);
    EXPECT_DOUBLE_EQ(gOpen.A, gGesloten.A);
    EXPECT_DOUBLE_EQ(gOpen.Ixx, gGesloten.Ixx);
    EXPECT_DOUBLE_EQ(gOpen.Iyy, gGesloten.Iyy);
    EXPECT_DOUBLE_EQ(-150000, gOmgekeerd.A); // no absolute value is taken
    EXPECT_NEAR(-250, gOmgekeerd.yc, 1e-9);
}

TEST(Integrator, SquareHasEqualPrincipalMomentsAt45Degrees)
{
    auto punten = Rechthoek(400, 400);
    std::vector<Oppervlak> opp = {Opp(punten)};
    const Grootheden g = Bepaal(opp, 1);
    EXPECT_DOUBLE_EQ(45, g.hoek);
    VerwachtRel(g.I1, g.I2, 1e-12, "I2");
}

TEST(Integrator, RefusesTooFewPointsAndZeroArea)
{
    auto rechthoek = Rechthoek(300, 500);
    auto tweePunten = MakeContour({{0, 0}, {10, 0}});
    std::vector<Oppervlak> opp = {Opp(rechthoek), Opp(tweePunten)};
    Grootheden g = Bepaal(opp, 3);
    EXPECT_EQ(KRUTL_DSG_TE_WEINIG_PUNTEN, g.iResultaat);
    EXPECT_EQ(0, g.A);
    EXPECT_EQ(0, g.Ixx);
    EXPECT_DOUBLE_EQ(150000, opp[0].dOppervlak); // surfaces before the bad one keep their results

    auto lijn = MakeContour({{0, 0}, {10, 0}, {20, 0}});
    std::vector<Oppervlak> plat = {Opp(lijn)};
    g = Bepaal(plat, 3);
    EXPECT_EQ(KRUTL_DSG_GEEN_OPPERVLAK, g.iResultaat);
    EXPECT_EQ(0, g.yc);
    EXPECT_FALSE(std::isnan(g.xc));
}

// A point or weight that is no number, or sums beyond the range of a double, give no NaN or infinite
// section values but the refusal of a section without area, with every output 0.
TEST(Integrator, RefusesValuesThatAreNoNumber)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    const struct
    {
        const char* wat;
        std::vector<ContourPunt> punten;
        double f1;
    } gevallen[] = {
        {"NaN point", MakeContour({{0, 0}, {300, 0}, {300, nan}, {0, -500}}), 1},
        {"infinite point", MakeContour({{0, 0}, {inf, 0}, {300, -500}, {0, -500}}), 1},
        {"NaN weight", Rechthoek(300, 500), nan},
        {"infinite weight", Rechthoek(300, 500), inf},
        {"second moment overflows", Rechthoek(1e100, 1e100), 1},
    };
    for (const auto& g : gevallen)
    {
        for (INT type : {1, 2, 3})
        {
            auto punten = g.punten;
            std::vector<Oppervlak> opp = {Opp(punten, 0, g.f1, 1)};
            const Grootheden r = Bepaal(opp, type);
            EXPECT_EQ(KRUTL_DSG_GEEN_OPPERVLAK, r.iResultaat) << g.wat << ", type " << type;
            int i = 0;
            for (double d : {r.A,
                             r.xc,
                             r.yc,
                             r.Ixx,
                             r.Iyy,
                             r.Ixy,
                             r.hoek,
                             r.I1,
                             r.I2,
                             r.breedteH,
                             r.oppBovenH,
                             r.oppOnderH,
                             r.momentBovenH,
                             r.breedteV,
                             r.oppRechtsV,
                             r.oppLinksV,
                             r.momentRechtsV,
                             r.posV,
                             r.posH,
                             r.WplH,
                             r.WplV})
                EXPECT_EQ(0, d) << g.wat << ", type " << type << ", output " << i++;
        }
    }
}

TEST(Integrator, AxisValuesOfARectangle)
{
    const double b = 300, h = 500;
    auto punten = Rechthoek(b, h);
    std::vector<Oppervlak> opp = {Opp(punten)};
    const Grootheden g = Bepaal(opp, 3);
    ASSERT_EQ(KRUTL_DSG_OK, g.iResultaat);
    EXPECT_NEAR(b, g.breedteH, 1e-9);
    EXPECT_NEAR(b * h / 2, g.oppBovenH, 1e-6);
    EXPECT_NEAR(b * h / 2, g.oppOnderH, 1e-6);
    VerwachtRel(b * h * h / 8, g.momentBovenH, 1e-12, "moment above");
    EXPECT_NEAR(h, g.breedteV, 1e-9);
    EXPECT_NEAR(b * h / 2, g.oppRechtsV, 1e-6);
    VerwachtRel(h * b * b / 8, g.momentRechtsV, 1e-12, "moment right");
    EXPECT_NEAR(g.yc, g.posH, 1e-9);
    EXPECT_NEAR(g.xc, g.posV, 1e-9);
    VerwachtRel(b * h * h / 4, g.WplH, 1e-12, "WplH");
    VerwachtRel(h * b * b / 4, g.WplV, 1e-12, "WplV");

    // Type 2 gives the first-trial values but no equal-area axes.
    const Grootheden g2 = Bepaal(opp, 2);
    EXPECT_DOUBLE_EQ(g.breedteH, g2.breedteH);
    EXPECT_EQ(0, g2.WplH);
    EXPECT_EQ(0, g2.posH);
}

// A T-section's equal-area axis lies off its centroid, so the search has to move the line.
TEST(Integrator, EqualAreaAxisOfATSection)
{
    auto t = MakeContour({{-300, 0},
                          {300, 0},
                          {300, -100},
                          {100, -100},
                          {100, -500},
                          {-100, -500},
                          {-100, -100},
                          {-300, -100}});
    std::vector<Oppervlak> opp = {Opp(t)};
    const Grootheden g = Bepaal(opp, 3);
    ASSERT_EQ(KRUTL_DSG_OK, g.iResultaat);
    // Flange 600 x 100 and web 200 x 400: half the area (70000) lies above y = -150.
    const double yc = (60000 * -50.0 + 80000 * -300.0) / 140000;
    EXPECT_NEAR(yc, g.yc, 1e-9);
    const double Ixx =
        600 * 1e6 / 12 + 60000 * (yc + 50) * (yc + 50) + 200 * 64e6 / 12 + 80000 * (yc + 300) * (yc + 300);
    VerwachtRel(Ixx, g.Ixx, 1e-12, "Ixx");
    EXPECT_NEAR(-150, g.posH, 0.0025);
    VerwachtRel(60000 * 100 + 200 * 50 * 25 + 200 * 350 * 175.0, g.WplH, 1e-4, "WplH");
    EXPECT_NEAR(0, g.posV, 1e-9);       // symmetric: found on the first trial
    EXPECT_NEAR(200, g.breedteH, 1e-9); // the centroid lies in the web
}

TEST(Integrator, WeightsApplyToAreaAndSideAreasApart)
{
    auto punten = Rechthoek(300, 500);
    std::vector<Oppervlak> opp = {Opp(punten, 0, 2.0, 0.5)};
    const Grootheden g = Bepaal(opp, 2);
    EXPECT_DOUBLE_EQ(300000, g.A);
    VerwachtRel(2 * 300 * 125e6 / 12, g.Ixx, 1e-12, "Ixx");
    EXPECT_NEAR(0.5 * 75000, g.oppBovenH, 1e-6);
    VerwachtRel(2 * 300 * 500 * 500 / 8.0, g.momentBovenH, 1e-12, "moment above");
}

TEST(Integrator, FlaggedBridgesJoinAHoleToItsOuterRing)
{
    Contour koker;
    ASSERT_EQ(1, create_contour(VORM_KOKER, 1000, 600, 100, 80, 120, 90, 0, 0, 0, 0, &koker.p, &koker.n));
    // The bridges end at points 5 (into the hole) and 10 (back out).
    koker.p[5].flag = 1;
    koker.p[10].flag = 1;
    Oppervlak o{};
    InitOppervlak(&o, koker.p, koker.n, 0, 1, 1, -1, "box");
    std::vector<Oppervlak> opp = {o};
    const Grootheden g = Bepaal(opp, 1);
    const double bg = 600 - 80 - 90, hg = 1000 - 100 - 120;
    EXPECT_NEAR(600 * 1000 - bg * hg, g.A, 1e-6);
    const double ycGat = -100 - hg / 2;
    const double yc = (600000 * -500.0 - bg * hg * ycGat) / g.A;
    EXPECT_NEAR(yc, g.yc, 1e-9);
    const double Ixx = 600 * 1e9 / 12 + 600000 * (yc + 500) * (yc + 500) -
                       (bg * hg * hg * hg / 12 + bg * hg * (yc - ycGat) * (yc - ycGat));
    VerwachtRel(Ixx, g.Ixx, 1e-12, "Ixx");

    double A = 0, u = 0, h0 = 0;
    KRUTL_BepaalFictieveDikte(koker.p, koker.n, &A, &u, &h0);
    EXPECT_NEAR(g.A, A, 1e-6);
    EXPECT_NEAR(2 * (600 + 1000) + 2 * (bg + hg), u, 1e-9);
    EXPECT_NEAR(2 * A / u, h0, 1e-12);
}

TEST(ContourUtilities, EdgeIndicesForwardReversedAndClosing)
{
    const struct
    {
        INT omgekeerd, i, n, stap, start, eind, vlag;
    } gevallen[] = {
        {0, 0, 4, 1, 0, 1, 1},
        {0, 3, 4, 1, 3, 0, 0}, // the closing edge tests point 0
        {1, 0, 4, -1, 3, 2, 3},
        {1, 3, 4, -1, 0, 3, 0},
    };
    for (const auto& g : gevallen)
    {
        INT s = -1, e = -1, v = -1;
        KRUTL_GetRandIndices(g.omgekeerd, g.i, g.n, g.stap, &s, &e, &v);
        EXPECT_EQ(g.start, s);
        EXPECT_EQ(g.eind, e);
        EXPECT_EQ(g.vlag, v);
    }
}

TEST(ContourUtilities, OrientationReversesButKeepsEndFlags)
{
    auto ccw = MakeContour({{0, 0}, {0, -10}, {10, -10}, {10, 0}, {0, 0}});
    ccw[0].flag = 7;
    ccw[4].flag = 3;
    ccw[1].flag = 5;
    auto kopie = ccw;
    KRUTL_OrienteerContour(kopie.data(), 5, 2);
    EXPECT_EQ(0, std::memcmp(ccw.data(), kopie.data(), sizeof(ContourPunt) * 5));

    KRUTL_OrienteerContour(ccw.data(), 5, 1);
    EXPECT_DOUBLE_EQ(10, +ccw[1].x);
    EXPECT_DOUBLE_EQ(0, +ccw[1].y);
    EXPECT_EQ(7, ccw[0].flag);
    EXPECT_EQ(3, ccw[4].flag);
    EXPECT_EQ(5, ccw[3].flag); // inner points carry their flags along

    KRUTL_OrienteerContour(ccw.data(), 5, 1); // already clockwise
    EXPECT_DOUBLE_EQ(10, +ccw[1].x);
}

TEST(ContourUtilities, RectangleContourIsClosedAndClockwise)
{
    ContourPunt* p = nullptr;
    INT n = 0;
    ASSERT_EQ(1, KRUTL_CreateContourRechthoek(-10, 20, 5, 40, &p, &n));
    Contour c;
    c.p = p;
    c.n = n;
    EXPECT_TRUE(PointsEqual({{-10, 5}, {-10, 45}, {20, 45}, {20, 5}, {-10, 5}}, c.Points()));
}

TEST(ContourUtilities, ProfileShapeRingsAreOrientedJoinedAndPlaced)
{
    // Outer ring counter-clockwise and unclosed, hole clockwise: both must be turned.
    VProfielVormPunt punten[] = {{1, 0, 0, 0},    {0, 0, -100, 0},  {0, 200, -100, 0}, {0, 200, 0, 0},
                                 {2, 50, -20, 0}, {0, 150, -20, 0}, {0, 150, -80, 0},  {0, 50, -80, 0}};
    VProfielVorm vorm{8, punten, 2, nullptr};
    Contour c;
    ASSERT_EQ(1, KRUTL_CreateContourVProfielVorm(&vorm, &c.p, &c.n, 1, 0.1));
    ASSERT_EQ(11, c.n); // 8 points, 2 ring closures, the bridge back to the start
    EXPECT_EQ(0, c.p[0].flag);
    EXPECT_EQ(1, c.p[5].flag);        // first point of the hole
    EXPECT_EQ(1, c.p[10].flag);       // back to the first point
    EXPECT_DOUBLE_EQ(100, +c.p[0].y); // top at the height (reference type 1)

    Oppervlak o{};
    InitOppervlak(&o, c.p, c.n, 0, 1, 1, -1, "shape");
    std::vector<Oppervlak> opp = {o};
    const Grootheden g = Bepaal(opp, 1);
    EXPECT_NEAR(200 * 100 - 100 * 60, g.A, 1e-9);
    EXPECT_NEAR(50, g.yc, 1e-9);

    VProfielVorm tweePunten{2, punten, 1, nullptr};
    ContourPunt* p = nullptr;
    INT n = 0;
    EXPECT_EQ(0, KRUTL_CreateContourVProfielVorm(&tweePunten, &p, &n, 0, 0));
}

TEST(ContourUtilities, VerticalPlacementByReferenceType)
{
    const struct
    {
        INT type;
        double top;
    } gevallen[] = {{0, 0}, {1, 500}, {2, 250}, {-1, 0}, {7, 0}};
    for (const auto& g : gevallen)
    {
        auto c = MakeContour({{0, 30}, {10, 30}, {10, -470}});
        KRUTL_PlaatsContourVerticaal(c.data(), 3, g.type, 0.5);
        EXPECT_DOUBLE_EQ(g.top, +c[0].y) << g.type;
        EXPECT_DOUBLE_EQ(g.top - 500, +c[2].y) << g.type;
    }
}

TEST(ContourUtilities, NotionalThickness)
{
    auto r = Rechthoek(300, 500);
    double A = 1, u = 1, h0 = 1;
    KRUTL_BepaalFictieveDikte(r.data(), 4, &A, &u, &h0);
    EXPECT_DOUBLE_EQ(150000, A);
    EXPECT_DOUBLE_EQ(1600, u);
    EXPECT_DOUBLE_EQ(187.5, h0);

    KRUTL_BepaalFictieveDikte(r.data(), 0, &A, &u, &h0);
    EXPECT_EQ(0, A);
    EXPECT_EQ(0, u);
    EXPECT_EQ(0, h0);
}

TEST(ContourUtilities, FreeSurfacesToleratesEmptyRecords)
{
    const int nOpen = KRLIB_GetOpenAllocations();
    Oppervlak* opp = KRUTL_ALLOC(Oppervlak, KRUTL_TAG_OPPERV, 3);
    ASSERT_NE(nullptr, opp);
    opp[1].pPunten = KRUTL_ALLOC(ContourPunt, KRUTL_TAG_CONTOUR, 4);
    opp[1].nPunten = 4;
    KRUTL_FreeOppervlakken(opp, 3);
    EXPECT_EQ(nOpen, KRLIB_GetOpenAllocations());
    KRUTL_FreeOppervlakken(nullptr, 2);
}
