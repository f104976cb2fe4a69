// The number utilities of krutl: comparison, statistics, angles, interpolation, rounding.
#include <krutl/identity.h>
#include <krutl/lijst.h>
#include <win32/debug.h>
#include <krutl/utl.h>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

namespace
{
constexpr double PI = 3.141592653589793;
}

TEST(Vergelijken, RelativeAndAbsoluteTolerances)
{
    const struct
    {
        double a, b, tol;
        BOOL gelijk;
    } rel[] = {
        {1e-12, 2e-12, 1e-3, TRUE}, // both below the tolerance, differing by less than its square
        {1000, 1000.5, 1e-3, TRUE}, {1000, 1002, 1e-3, FALSE},
        {0, 2e-10, 1e-3, FALSE},    {-5, -5.004, 1e-3, TRUE},
    };
    for (const auto& c : rel)
    {
        EXPECT_EQ(c.gelijk, KRUTL_dTestEqualRel(c.a, c.b, c.tol)) << c.a << " " << c.b;
        EXPECT_EQ(c.gelijk, KRUTL_dTestEqualRel(c.b, c.a, c.tol)) << c.b << " " << c.a;
    }
    EXPECT_TRUE(KRUTL_fTestEqualRel(1000.0f, 1000.5f, 1e-3f));
    EXPECT_FALSE(KRUTL_fTestEqualRel(1000.0f, 1002.0f, 1e-3f));
    EXPECT_TRUE(KRUTL_fTestEqualRel(1e-12f, 2e-12f, 1e-3f));

    const struct
    {
        double a, b, rel, abs;
        BOOL gelijk;
    } relAbs[] = {{1, 1.05, 0.01, 0.1, TRUE}, {1000, 1005, 0.01, 0.1, TRUE}, {1000, 1020, 0.01, 0.1, FALSE}};
    for (const auto& c : relAbs)
        EXPECT_EQ(c.gelijk, KRUTL_TestEqualRelAbs(c.a, c.b, c.rel, c.abs)) << c.a << " " << c.b;
}

TEST(Vergelijken, IntegersDivisorsAndDigits)
{
    EXPECT_TRUE(KRUTL_IsIntegerGetal(3.0000001, 1e-6));
    EXPECT_TRUE(KRUTL_IsIntegerGetal(-2.9999, 1e-3));
    EXPECT_FALSE(KRUTL_IsIntegerGetal(3.25, 0.25)); // strictly below the precision

    const struct
    {
        INT getal, veelvoud;
        BOOL deelbaar;
    } deel[] = {{10, 5, TRUE},  {10, 3, FALSE}, {0, 7, TRUE},
                {-10, 5, TRUE}, {5, 0, FALSE},  {-2147483647 - 1, -1, TRUE}};
    for (const auto& c : deel)
        EXPECT_EQ(c.deelbaar, KRUTL_IsDeelbaar(c.getal, c.veelvoud)) << c.getal << " " << c.veelvoud;

    for (UINT c : {UINT('0'), UINT('5'), UINT('9')})
        EXPECT_TRUE(MvIsDigit(c)) << c;
    for (UINT c : {UINT('/'), UINT(':'), UINT('a'), UINT('0' + 256), UINT(0xB2)})
        EXPECT_FALSE(MvIsDigit(c)) << c;
}

TEST(Statistiek, MeansAndSafeDivision)
{
    EXPECT_DOUBLE_EQ(3.5, KRUTL_BepaalGemiddelde(2, 5));
    EXPECT_DOUBLE_EQ(17.5, KRUTL_BepaalGewogenGemiddelde(10, 1, 20, 3));
    EXPECT_EQ(0, KRUTL_BepaalGewogenGemiddelde(10, 1, 20, -1));
    EXPECT_EQ(0, KRUTL_BepaalGewogenGemiddelde(10, -2, 20, 1));
    EXPECT_DOUBLE_EQ(0.5, KRUTL_dSafeDivide(1, 2, 9, 1e-15));
    EXPECT_DOUBLE_EQ(9, KRUTL_dSafeDivide(1, 1e-16, 9, 1e-15));
}

TEST(Statistiek, StandardDeviationAndCoefficientOfVariation)
{
    const double waarden[] = {2, 4, 4, 4, 5, 5, 7, 9};
    const struct
    {
        INT n, soort;
        double som, gem, var, sd, vc;
    } gevallen[] = {
        {8, 1, 40, 5, 4, 2, 40}, {8, 2, 40, 5, 32.0 / 7, std::sqrt(32.0 / 7), std::sqrt(32.0 / 7) / 5 * 100},
        {1, 2, 2, 2, 0, 0, 0},   {8, 3, 40, 5, 0, 0, 0}, // unknown kind: only the sum and the mean
        {0, 1, 0, 0, 0, 0, 0},
    };
    for (const auto& g : gevallen)
    {
        double som = -1, gem = -1, var = -1, sd = -1, vc = -1;
        KRUTL_BepaalStdAfwEnVarCoeff(waarden, g.n, g.soort, &som, &gem, &var, &sd, &vc);
        EXPECT_DOUBLE_EQ(g.som, som);
        EXPECT_DOUBLE_EQ(g.gem, gem);
        EXPECT_DOUBLE_EQ(g.var, var) << g.n << " " << g.soort;
        EXPECT_DOUBLE_EQ(g.sd, sd);
        EXPECT_DOUBLE_EQ(g.vc, vc);
    }
}

TEST(Hoeken, DirectionsInDegreesAndRadians)
{
    EXPECT_DOUBLE_EQ(45, KRUTL_BepaalHoekGrad(1, 1));
    EXPECT_DOUBLE_EQ(180, KRUTL_BepaalHoekGrad(-1, 0));
    EXPECT_DOUBLE_EQ(-90, KRUTL_BepaalHoekGrad(0, -1));
    EXPECT_EQ(0, KRUTL_BepaalHoekGrad(1e-11, -1e-11));
    EXPECT_DOUBLE_EQ(PI / 2, KRUTL_BepaalHoekRad(0, 1));

    const struct
    {
        double x1, y1, x2, y2, hoek;
    } lijnen[] = {{0, 0, -1, -1, -135}, {0, 0, -1, 0, 180}, {0, 0, 0, 0, -90}, {0, 0, 0, 5, 90},
                  {1, 1, 2, 2, 45},     {0, 0, -1, 1, 135}, {3, 2, 4, 2, 0}};
    for (const auto& l : lijnen)
    {
        EXPECT_NEAR(l.hoek, KRUTL_dGetAngle(l.x1, l.y1, l.x2, l.y2), 1e-12) << l.x2 << " " << l.y2;
        EXPECT_NEAR(l.hoek,
                    KRUTL_fGetAngle(static_cast<float>(l.x1), static_cast<float>(l.y1),
                                    static_cast<float>(l.x2), static_cast<float>(l.y2)),
                    1e-5);
    }
}

TEST(Hoeken, TrigonometryInDegrees)
{
    EXPECT_NEAR(0.5, KRUTL_dSin(30), 1e-15);
    EXPECT_NEAR(0.5, KRUTL_dCos(60), 1e-15);
    EXPECT_NEAR(1, KRUTL_dTan(45), 1e-15);
    EXPECT_NEAR(45, KRUTL_dAtan(1), 1e-13);
    EXPECT_FLOAT_EQ(0.5f, KRUTL_fSin(30.0f));
    EXPECT_FLOAT_EQ(0.5f, KRUTL_fCos(60.0f));
    EXPECT_FLOAT_EQ(1.0f, KRUTL_fTan(45.0f));
    EXPECT_FLOAT_EQ(45.0f, KRUTL_fAtan(1.0f));
}

TEST(Interpolatie, LinearInterpolation)
{
    EXPECT_DOUBLE_EQ(50, KRUTL_IntPol(0, 10, 5, 0, 100));
    EXPECT_DOUBLE_EQ(7, KRUTL_IntPol(1, 1, 5, 7, 9)); // equal bounds give the first value
    EXPECT_DOUBLE_EQ(150, KRUTL_IntPol(0, 10, 15, 0, 100));
    EXPECT_DOUBLE_EQ(50, KRUTL_dInterpolatie(5, 0, 10, 0, 100));
    EXPECT_FLOAT_EQ(25.0f, KRUTL_fInterpolatie(2.5f, 0.0f, 10.0f, 0.0f, 100.0f));
}

TEST(Interpolatie, TableAscendingOrDescending)
{
    const std::vector<double> x = {30, 60, 90, 120};
    const std::vector<double> y = {530, 777, 920, 987};
    const std::vector<double> xAf(x.rbegin(), x.rend());
    const std::vector<double> yAf(y.rbegin(), y.rend());
    const struct
    {
        double x, waarde;
        INT gevonden;
    } gevallen[] = {
        {80, 872.33333333333333, 1}, {30, 530, 1}, {120, 987, 1}, {29, -1e38, 0}, {121, -1e38, 0}};
    for (const auto& g : gevallen)
    {
        for (bool aflopend : {false, true})
        {
            double r = 0;
            INT f = -1;
            KRUTL_dIntPolTabel(aflopend ? xAf.data() : x.data(), aflopend ? yAf.data() : y.data(), 4, g.x, &r,
                               &f);
            EXPECT_NEAR(g.waarde, r, 1e-9) << g.x << (aflopend ? " descending" : "");
            EXPECT_EQ(g.gevonden, f);
        }
    }
}

TEST(Interpolatie, RecordColumnsWithExtrapolation)
{
    struct Rec
    {
        INT id;
        float x;
        double y;
    };
    const std::vector<Rec> op = {{1, 30, 530}, {2, 60, 777}, {3, 90, 920}, {4, 120, 987}};
    const std::vector<Rec> af(op.rbegin(), op.rend());
    const struct
    {
        double x;
        INT extrapoleer;
        double waarde;
        INT gevonden;
    } gevallen[] = {
        {80, 0, 872.33333333333333, 1},
        {80, 1, 872.33333333333333, 1},
        {0, 1, 283, 0},
        {150, 1, 1054, 0},
        {0, 0, -1e38, 0},
        {150, 0, -1e38, 0},
    };
    for (const auto& g : gevallen)
    {
        for (const auto* t : {&op, &af})
        {
            double r = 0;
            INT f = -1;
            KRUTL_dIntPolRecords(t->data(), &(*t)[0].x, 4, &(*t)[0].y, 8, sizeof(Rec), 4, g.x, g.extrapoleer,
                                 &r, &f);
            EXPECT_NEAR(g.waarde, r, 1e-9) << g.x << " " << g.extrapoleer << (t == &af ? " descending" : "");
            EXPECT_EQ(g.gevonden, f);
        }
    }

    EXPECT_DOUBLE_EQ(777, KRUTL_GetArrayWaarde(op.data(), &op[0].y, sizeof(Rec), 8, 4, 1));
    EXPECT_DOUBLE_EQ(90, KRUTL_GetArrayWaarde(op.data(), &op[0].x, sizeof(Rec), 4, 4, 2));
    EXPECT_EQ(0, KRUTL_GetArrayWaarde(op.data(), &op[0].y, sizeof(Rec), 8, 4, 4));
    EXPECT_EQ(0, KRUTL_GetArrayWaarde(op.data(), &op[0].y, sizeof(Rec), 8, 4, -1));
    EXPECT_EQ(0, KRUTL_GetArrayWaarde(op.data(), &op[0].y, sizeof(Rec), 2, 4, 1));
}

TEST(Interpolatie, PiecewiseQuadraticCurveOfTheConcreteLibrary)
{
    // Parabola up to a strain of 0.002, then constant: fcd = 20.
    unsigned char segmenten[2 * KRUTL_PARABOOL_GROOTTE] = {};
    auto zet = [&](int seg, int offset, double v)
    { std::memcpy(segmenten + seg * KRUTL_PARABOOL_GROOTTE + offset, &v, sizeof v); };
    zet(0, KRUTL_PARABOOL_XBEGIN, 0);
    zet(0, KRUTL_PARABOOL_XEIND, 0.002);
    zet(0, KRUTL_PARABOOL_A, -5e6);
    zet(0, KRUTL_PARABOOL_B, 2e4);
    zet(0, KRUTL_PARABOOL_C, 0);
    zet(1, KRUTL_PARABOOL_XBEGIN, 0.002);
    zet(1, KRUTL_PARABOOL_XEIND, 0.0035);
    zet(1, KRUTL_PARABOOL_C, 20);
    unsigned char kromme[KRUTL_PARABOLEN_SEGMENTEN + sizeof(void*)] = {};
    const std::int32_t nPunten = 3;
    const unsigned char* p = segmenten;
    std::memcpy(kromme + KRUTL_PARABOLEN_AANTAL, &nPunten, sizeof nPunten);
    std::memcpy(kromme + KRUTL_PARABOLEN_SEGMENTEN, &p, sizeof p);

    const struct
    {
        double x;
        INT gevonden;
        double waarde;
    } gevallen[] = {{0.001, 1, 15},          {0.002, 1, 20}, {0.003, 1, 20},
                    {0.0035 + 1e-11, 1, 20}, {0.004, 0, 0},  {-0.001, 0, 0}};
    for (const auto& g : gevallen)
    {
        double r = -1;
        EXPECT_EQ(g.gevonden, KRUTL_GetWaardeUitParabolen(kromme, g.x, &r)) << g.x;
        EXPECT_NEAR(g.waarde, r, 1e-9) << g.x;
    }
    double r = -1;
    EXPECT_EQ(0, KRUTL_GetWaardeUitParabolen(nullptr, 0.001, &r));
    EXPECT_EQ(0, r);
    for (std::int32_t nFout : {1, 0, -1, std::numeric_limits<std::int32_t>::min()})
    {
        std::memcpy(kromme + KRUTL_PARABOLEN_AANTAL, &nFout, sizeof nFout);
        EXPECT_EQ(0, KRUTL_GetWaardeUitParabolen(kromme, 0.001, &r)) << nFout;
    }
}

TEST(Interpolatie, PolynomialsAndLeastSquaresFit)
{
    EXPECT_DOUBLE_EQ(26, KRUTL_Polynoom3(1, 2, 3, 4, 2));
    EXPECT_DOUBLE_EQ(17, KRUTL_Polynoom4(1, 0, 0, 0, 1, 2));

    const double x[] = {0, 30, 60, 90, 120};
    const double y[] = {0, 530, 777, 920, 987};
    double c[6] = {};
    ASSERT_EQ(1, KRUTL_PolynoomFit(x, y, 5, 4, c));
    const double verwacht[] = {0, 25.630556, -0.333565, 0.0025030864, -7.7674897e-6};
    EXPECT_NEAR(0, c[0], 1e-6);
    for (int i = 1; i < 5; ++i)
        EXPECT_NEAR(verwacht[i], c[i], 1e-6 * std::fabs(verwacht[i])) << i;

    const double xl[] = {0, 1, 2, 3};
    const double yl[] = {1.1, 2.9, 5.1, 6.9};
    ASSERT_EQ(1, KRUTL_PolynoomFit(xl, yl, 4, 1, c));
    EXPECT_NEAR(1.06, c[0], 1e-12);
    EXPECT_NEAR(1.96, c[1], 1e-12);

    EXPECT_EQ(0, KRUTL_PolynoomFit(x, y, 5, 5, c)); // degree not below the point count
    EXPECT_EQ(0, KRUTL_PolynoomFit(x, y, 4, 4, c));
    const double x7[] = {0, 1, 2, 3, 4, 5, 6};
    EXPECT_EQ(0, KRUTL_PolynoomFit(x7, x7, 7, 6, c)); // degree above 5
    const double xGelijk[] = {2, 2, 2};
    EXPECT_EQ(0, KRUTL_PolynoomFit(xGelijk, y, 3, 1, c)); // singular: a zero pivot
}

TEST(Afronden, RoundingFunctions)
{
    const struct
    {
        double waarde;
        INT decimalen;
        double dRound;
    } afronden[] = {{2.345, 2, 2.35}, {-2.345, 2, -2.35}, {0.5, 0, 1},      {-0.5, 0, -1},
                    {2.4, 0, 2},      {1234.5, -2, 1200}, {1250, -2, 1300}, {-1250, -2, -1300}};
    for (const auto& a : afronden)
        EXPECT_NEAR(a.dRound, KRUTL_dRound(a.waarde, a.decimalen), 1e-12) << a.waarde << " " << a.decimalen;

    EXPECT_DOUBLE_EQ(3, mv_round(2.5, 0));
    EXPECT_DOUBLE_EQ(-2, mv_round(-2.5, 0));
    EXPECT_DOUBLE_EQ(3.14, mv_round(3.14159, 2));
    EXPECT_DOUBLE_EQ(-3.15, mv_round(-3.146, 2));

    // Decimals and values at the ends of the range of a double: a finite answer, never NaN or infinity.
    constexpr INT nMax = std::numeric_limits<INT>::max();
    constexpr INT nMin = std::numeric_limits<INT>::min();
    const struct
    {
        double waarde;
        INT decimalen;
        double dRound;
    } uitersten[] = {{0.5, nMax, 0.5}, {1.5, 400, 1.5},       {0, 400, 0},          {5, -400, 0},
                     {-5, nMin, 0},    {1.7e308, 0, 1.7e308}, {-1e300, 10, -1e300}, {1e308, -300, 1e308}};
    for (const auto& a : uitersten)
        EXPECT_EQ(a.dRound, KRUTL_dRound(a.waarde, a.decimalen)) << a.waarde << " " << a.decimalen;
    EXPECT_EQ(0, mv_round(5, -400));
    EXPECT_EQ(0, mv_round(-5, nMin));

    EXPECT_DOUBLE_EQ(1.5, mv_remainder(7.5, 2));
    EXPECT_DOUBLE_EQ(-1.5, mv_remainder(-7.5, 2));

    const struct
    {
        INT aantal, veelvoud, resultaat;
    } iround[] = {{7, 5, 10}, {-7, 5, -10}, {10, 5, 10}, {0, 5, 0}, {-10, 5, -10}, {7, 0, 7}};
    for (const auto& r : iround)
        EXPECT_EQ(r.resultaat, iRound(r.aantal, r.veelvoud)) << r.aantal << " " << r.veelvoud;
}

TEST(Meetkunde, LengthsAndDistancesToALine)
{
    EXPECT_DOUBLE_EQ(5, BepaalLijnLengte(0, 0, 3, 4));
    EXPECT_DOUBLE_EQ(3, BepaalLijnLengte3D(0, 0, 0, 1, 2, 2));

    const struct
    {
        double xi, yi, xj, yj, xp, yp, afsLr, afsEvenw;
        BOOL opLijnstuk;
    } gevallen[] = {
        {0, 0, 10, 0, 5, 3, -3, 5, TRUE},
        {0, 0, 10, 0, 5, -3, 3, 5, TRUE}, // right of the direction i -> j is positive
        {0, 0, 10, 0, 11, 0, 0, 11, FALSE},
        {0, 0, 10, 0, 10.0005, 1, -1, 10.0005, TRUE}, // within the margin of the segment's end
        {1, 1, 1, 1, 4, 5, 5, 5, TRUE},               // a segment that is a point
    };
    for (const auto& g : gevallen)
    {
        double lr = 0, evenw = 0;
        EXPECT_EQ(g.opLijnstuk, GetAfstPuntTotLijn(g.xi, g.yi, g.xj, g.yj, g.xp, g.yp, &lr, &evenw))
            << g.xp << " " << g.yp;
        EXPECT_NEAR(g.afsLr, lr, 1e-12);
        EXPECT_NEAR(g.afsEvenw, evenw, 1e-12);
    }

    double fx = 0, fy = 0;
    EXPECT_EQ(1, ProjecteerPuntOpLijn(0, 10, 0, 0, 10, 10, &fx, &fy));
    EXPECT_NEAR(5, fx, 1e-12);
    EXPECT_NEAR(5, fy, 1e-12);
    fx = fy = -7;
    EXPECT_EQ(0, ProjecteerPuntOpLijn(0, 10, 1, 1, 1, 1 + 1e-6, &fx, &fy));
    EXPECT_EQ(-7, fx);
    EXPECT_EQ(-7, fy);
}

TEST(Meetkunde, BarsInLine)
{
    const struct
    {
        double x1s2, z1s2, x2s2, z2s2, loodrecht, evenwijdig, hoek;
        BOOL inLijn;
    } gevallen[] = {
        {110, 0, 200, 0, 1, 20, 5, TRUE},     // gap within the parallel deviation
        {110, 0, 200, 0, 1, 5, 5, FALSE},     // gap too wide
        {50, 3, 150, 3, 1, 20, 5, FALSE},     // too far off the line
        {50, 0.5, 150, 0.5, 1, 20, 5, TRUE},  // overlapping, slightly off
        {110, 0, 200, 50, 100, 20, 5, FALSE}, // angle too large
    };
    for (const auto& g : gevallen)
        EXPECT_EQ(g.inLijn, LiggenLijnenInelkaarsVerlengde(0, 0, 100, 0, g.x1s2, g.z1s2, g.x2s2, g.z2s2,
                                                           g.loodrecht, g.evenwijdig, g.hoek))
            << g.x1s2 << " " << g.z1s2;
}

TEST(Meetkunde, VolumesCoreRadiusAndSwap)
{
    EXPECT_DOUBLE_EQ(12 * PI, KRUTL_Inhoud_Rechte_Cirkelcilinder(2, 3));
    EXPECT_NEAR(7 * PI, KRUTL_Inhoud_Afgeknotte_Cirkelkegel(2, 1, 3), 1e-12);
    EXPECT_DOUBLE_EQ(100, KRUTL_GetKernRondeDoorsnede(800));
    float a = 1, b = 2;
    KRUTL_fSwap(&a, &b);
    EXPECT_EQ(2.0f, a);
    EXPECT_EQ(1.0f, b);
}

TEST(Lijst, RepeatedPointersAreRemovedInOrder)
{
    int p = 0, q = 0, r = 0;
    CPtrArray lijst;
    for (void* x : {static_cast<void*>(&p), static_cast<void*>(&q), static_cast<void*>(&p),
                    static_cast<void*>(&r), static_cast<void*>(&q)})
        lijst.Add(x);
    CPtrArray& zelfde = KRUTL_VerwijderDubbele(lijst);
    EXPECT_EQ(&lijst, &zelfde);
    ASSERT_EQ(3, lijst.GetSize());
    EXPECT_EQ(&p, lijst[0]);
    EXPECT_EQ(&q, lijst[1]);
    EXPECT_EQ(&r, lijst[2]);
}

TEST(Identiteit, ReleaseAndStartLine)
{
    EXPECT_FLOAT_EQ(1.99f, Rel_Info_UTL());
    EXPECT_EQ(17, KRUTL_MSVS_CheckVersie());
    std::string regels;
    auto vorige = win32::SetDebugSink([&regels](std::string_view s) { regels += s; });
    EXPECT_EQ(0, Init_of_Exit_KRUTL("MVTEST", 0));
    EXPECT_EQ("", regels);
    Init_of_Exit_KRUTL("MVTEST", 1);
    win32::SetDebugSink(vorige);
    EXPECT_NE(std::string::npos, regels.find("MVTEST KRUTL"));
}
