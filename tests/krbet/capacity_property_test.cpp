// Properties of the capacity and the M-N-kappa points over generated sections.
#include "section_fixture.h"

#include <cmath>
#include <random>
#include <string>

using namespace krbet_test;

namespace
{

enum class Shape
{
    Rect,
    T,
    I,
    Box
};

struct Spec
{
    Shape shape;
    double b, h, bf, hf, t; // width, height, flange width, flange thickness, wall thickness (box)
    int bars;               // per layer
    double diameter;
    int layers;
    double fck;
    int concreteLaw, steelLaw;
};

std::string Describe(const Spec& s)
{
    return "shape " + std::to_string(static_cast<int>(s.shape)) + " b " + std::to_string(s.b) + " h " +
           std::to_string(s.h) + " bf " + std::to_string(s.bf) + " hf " + std::to_string(s.hf) + " bars " +
           std::to_string(s.layers) + "x" + std::to_string(s.bars) + "d" + std::to_string(s.diameter) +
           " fck " + std::to_string(s.fck) + " laws " + std::to_string(s.concreteLaw) + "/" +
           std::to_string(s.steelLaw);
}

// Concrete outline with the web from x = 0 to b centred under the flanges; returns the web's x range.
void Build(TestSection& t, const Spec& s, bool mirrored)
{
    auto Y = [&](double y) { return mirrored ? s.h - y : y; };
    auto Poly = [&](std::vector<ContourPunt> p)
    {
        for (ContourPunt& q : p)
        {
            q.y = Y(q.y);
        }
        t.AddPolygon(std::move(p));
    };
    const double o = (s.bf - s.b) / 2.0; // web offset under the flange
    switch (s.shape)
    {
    case Shape::Rect:
        Poly({{0, 0, 0}, {s.b, 0, 0}, {s.b, s.h, 0}, {0, s.h, 0}});
        break;
    case Shape::T:
        Poly({{o, 0, 0},
              {o + s.b, 0, 0},
              {o + s.b, s.h - s.hf, 0},
              {s.bf, s.h - s.hf, 0},
              {s.bf, s.h, 0},
              {0, s.h, 0},
              {0, s.h - s.hf, 0},
              {o, s.h - s.hf, 0}});
        break;
    case Shape::I:
        Poly({{0, 0, 0},
              {s.bf, 0, 0},
              {s.bf, s.hf, 0},
              {o + s.b, s.hf, 0},
              {o + s.b, s.h - s.hf, 0},
              {s.bf, s.h - s.hf, 0},
              {s.bf, s.h, 0},
              {0, s.h, 0},
              {0, s.h - s.hf, 0},
              {o, s.h - s.hf, 0},
              {o, s.hf, 0},
              {0, s.hf, 0}});
        break;
    case Shape::Box:
    {
        // outer outline counter-clockwise, a bridge at half height, the hole clockwise
        const double m = s.h / 2.0, w = s.t;
        Poly({{0, 0, 0},
              {s.b, 0, 0},
              {s.b, s.h, 0},
              {0, s.h, 0},
              {0, m, 1},
              {w, m, 0},
              {w, s.h - w, 0},
              {s.b - w, s.h - w, 0},
              {s.b - w, w, 0},
              {w, w, 0},
              {w, m, 1}});
        break;
    }
    }
    ASSERT_EQ(t.SetConcrete(), 1) << Describe(s);
}

std::vector<Bar> Layers(const Spec& s, double extraDiameter, bool mirrored)
{
    const double o = s.shape == Shape::Rect || s.shape == Shape::Box ? 0.0 : (s.bf - s.b) / 2.0;
    const double x0 = o + 40.0, x1 = o + s.b - 40.0;
    std::vector<Bar> bars;
    const double d = s.diameter + extraDiameter;
    for (int l = 0; l < s.layers; ++l)
    {
        const double y = 40.0 + d / 2.0 + l * (d + 25.0);
        for (const Bar& b : Row(s.bars, d, mirrored ? s.h - y : y, x0, x1))
        {
            bars.push_back(b);
        }
    }
    return bars;
}

Spec Generate(std::mt19937& rng)
{
    std::uniform_real_distribution<double> u(0.0, 1.0);
    Spec s{};
    s.shape = static_cast<Shape>(rng() % 4);
    s.b = 200.0 + 400.0 * u(rng);
    s.h = 300.0 + 900.0 * u(rng);
    s.bf = s.b * (1.0 + 3.0 * u(rng));
    s.hf = 60.0 + 0.2 * s.h * u(rng);
    s.t = std::fmin(80.0 + 40.0 * u(rng), 0.4 * std::fmin(s.b, s.h)); // walls leave a hole
    if (s.shape == Shape::Box)
    {
        s.bf = s.b;
    }
    s.bars = 2 + static_cast<int>(rng() % 5);
    static constexpr double kDiameters[] = {8, 10, 12, 16, 20, 25, 32};
    s.diameter = kDiameters[rng() % 7];
    s.layers = 1 + static_cast<int>(rng() % 2);
    static constexpr double kFck[] = {20, 30, 45, 55, 70, 90};
    s.fck = kFck[rng() % 6];
    s.concreteLaw = rng() % 2 ? SPAN_REK_BETON_PARABOOL : SPAN_REK_BETON_BILINEAIR;
    s.steelLaw = rng() % 2 ? SPAN_REK_STAAL_STIJGEND : SPAN_REK_STAAL_HORIZONTAAL;
    return s;
}

struct Result
{
    int status;
    double MRd, kx;
};

Result Compute(const Spec& s, double extraDiameter, bool mirrored, TestSection** keep = nullptr)
{
    auto* t = new TestSection(NORM_EC_CEN, s.fck, s.concreteLaw, 500.0, 0.05, s.steelLaw);
    Build(*t, s, mirrored);
    EXPECT_EQ(t->SetBars(Layers(s, extraDiameter, mirrored)), 1) << Describe(s);
    Result r{};
    r.status = t->Capacity(mirrored ? 2.0 : -2.0, &r.MRd);
    const KRBET_MNK_PUNT& u = t->Ultimate(mirrored ? 1 : -1);
    r.kx = u.xu / u.d;
    if (keep != nullptr)
    {
        *keep = t;
    }
    else
    {
        delete t;
    }
    return r;
}

} // namespace

TEST(CapacityProperties, GeneratedSectionsBalanceAndSumTheirLevels)
{
    std::mt19937 rng(12345);
    for (int i = 0; i < 150; ++i)
    {
        const Spec s = Generate(rng);
        TestSection* t = nullptr;
        const Result r = Compute(s, 0.0, false, &t);
        ASSERT_EQ(r.status, KRBET_STATUS_OK) << Describe(s);
        // the capacity seeks only the state asked; the whole diagram reaches the same state
        const KRBET_MNK_PUNT asked = t->Ultimate(-1);
        int flag = 0;
        ASSERT_EQ(KRBET_Bepaal_MnkDiagram(&t->normRec, &t->drsn, 0.0, MNK_UGT, 0, 5, 1, &flag, 0), 1);
        const KRBET_MNK_DIAGRAM& d = t->Diagram();
        ASSERT_GE(d.nPunten, 3) << Describe(s);
        EXPECT_TRUE(asked.M == t->Ultimate(-1).M && asked.xu == t->Ultimate(-1).xu &&
                    asked.d == t->Ultimate(-1).d && asked.z == t->Ultimate(-1).z &&
                    asked.iToestand == t->Ultimate(-1).iToestand)
            << Describe(s);
        for (int p = 0; p < d.nPunten; ++p)
        {
            const KRBET_MNK_PUNT& pt = d.pPunten[p];
            ASSERT_TRUE(std::isfinite(pt.M) && std::isfinite(pt.N) && std::isfinite(pt.xu) &&
                        std::isfinite(pt.z))
                << Describe(s);
            EXPECT_LT(std::fabs(pt.N), 1.0) << Describe(s) << " point " << p;
            double sumN = 0.0, sumM = 0.0;
            for (int l = 0; l < pt.nNiveaus; ++l)
            {
                const KRBET_NIVO& lv = pt.pNiveaus[l];
                sumN += lv.kracht;
                sumM += lv.kracht * (lv.krachtPositie - t->drsn.dZwaartelijn);
            }
            EXPECT_NEAR(sumN, pt.N, 1e-6 * (1.0 + std::fabs(pt.M) / s.h)) << Describe(s);
            EXPECT_NEAR(sumM, pt.M, 1e-9 * std::fabs(r.MRd) + 1e-3) << Describe(s) << " point " << p;
            if (p > 0)
            {
                EXPECT_GT(pt.kappa, d.pPunten[p - 1].kappa) << Describe(s);
            }
        }
        // a strain limit is reached and none is exceeded
        const KRBET_MNK_PUNT& u = t->Ultimate(-1);
        EXPECT_TRUE(u.iToestand == KRBET_TOESTAND_BETON_BREEKT_DRUK ||
                    u.iToestand == KRBET_TOESTAND_STAAL_BREEKT_TREK)
            << Describe(s);
        EXPECT_GE(u.rekBoven, -t->concrete->eps_cu2 - 1e-12) << Describe(s);
        EXPECT_LT(r.MRd, 0.0) << Describe(s);
        delete t;
    }
}

TEST(CapacityProperties, MoreSteelGivesMoreCapacityAndDeeperCompression)
{
    std::mt19937 rng(777);
    for (int i = 0; i < 80; ++i)
    {
        Spec s = Generate(rng);
        s.diameter = 12.0;
        const Result small = Compute(s, 0.0, false);
        const Result large = Compute(s, 4.0, false);
        ASSERT_EQ(small.status, KRBET_STATUS_OK) << Describe(s);
        ASSERT_EQ(large.status, KRBET_STATUS_OK) << Describe(s);
        EXPECT_GT(-large.MRd, -small.MRd) << Describe(s);
        EXPECT_GT(large.kx, small.kx) << Describe(s);
    }
}

TEST(CapacityProperties, MirroredSectionGivesMirroredResult)
{
    std::mt19937 rng(99);
    for (int i = 0; i < 60; ++i)
    {
        const Spec s = Generate(rng);
        const Result a = Compute(s, 0.0, false);
        const Result b = Compute(s, 0.0, true);
        ASSERT_EQ(a.status, KRBET_STATUS_OK);
        ASSERT_EQ(b.status, KRBET_STATUS_OK);
        EXPECT_NEAR(b.MRd, -a.MRd, 1e-9 * std::fabs(a.MRd)) << Describe(s);
        EXPECT_NEAR(b.kx, a.kx, 1e-9) << Describe(s);
    }
}

// With the neutral axis in the flange the web below it carries no stress, so the T-section has the capacity
// of the rectangle of the flange's width.
TEST(CapacityProperties, TSectionWithNeutralAxisInFlangeEqualsFlangeRectangle)
{
    const double bf = 1200, hf = 180, h = 700; // web 300 wide
    TestSection tee;
    tee.AddTee(bf, hf, 300, h);
    ASSERT_EQ(tee.SetConcrete(), 1);
    ASSERT_EQ(tee.SetBars(Row(3, 20, 50, 500, 700)), 1);
    TestSection rect;
    rect.AddRectangle(0, 0, bf, h);
    ASSERT_EQ(rect.SetConcrete(), 1);
    ASSERT_EQ(rect.SetBars(Row(3, 20, 50, 500, 700)), 1);
    double mTee = 0.0, mRect = 0.0;
    ASSERT_EQ(tee.Capacity(-1.0, &mTee), KRBET_STATUS_OK);
    ASSERT_EQ(rect.Capacity(-1.0, &mRect), KRBET_STATUS_OK);
    ASSERT_LT(tee.Ultimate(-1).xu, hf);
    EXPECT_NEAR(mTee, mRect, 1e-9 * std::fabs(mRect));
    EXPECT_NEAR(tee.Ultimate(-1).xu, rect.Ultimate(-1).xu, 1e-6);
}

// Extreme sizes, bars on the faces or at the gravity line, tiny or huge bars: a status, finite numbers.
TEST(CapacityProperties, ExtremeGeneratedInputsStayFinite)
{
    std::mt19937 rng(4242);
    std::uniform_real_distribution<double> u(0.0, 1.0);
    for (int i = 0; i < 300; ++i)
    {
        const double b = std::pow(10.0, -2.0 + 7.0 * u(rng));
        const double h = std::pow(10.0, -2.0 + 7.0 * u(rng));
        static constexpr double kFck[] = {5, 12, 50, 51, 90};
        TestSection t(NORM_EC_CEN, kFck[rng() % 5], rng() % 2 ? 2 : 3, 400.0 + 200.0 * u(rng),
                      0.025 + 0.1 * u(rng), 1 + static_cast<int>(rng() % 2));
        t.AddRectangle(0, 0, b, h);
        ASSERT_EQ(t.SetConcrete(), 1);
        std::vector<Bar> bars;
        const int n = static_cast<int>(rng() % 4);
        for (int k = 0; k < n; ++k)
        {
            const int where = static_cast<int>(rng() % 4);
            const double y = where == 0 ? 0.0 : where == 1 ? h : where == 2 ? h / 2 : h * u(rng);
            bars.push_back({b * u(rng), y, std::pow(10.0, -1.0 + 3.0 * u(rng))});
        }
        t.SetBars(bars);
        for (double direction : {-1.0, 1.0})
        {
            double MRd = std::nan(""), z = std::nan("");
            const int status = t.Capacity(direction, &MRd, &z);
            EXPECT_TRUE(status == KRBET_STATUS_OK || status == KRBET_STATUS_GEEN_EVENWICHT)
                << b << " x " << h;
            EXPECT_TRUE(std::isfinite(MRd) && std::isfinite(z)) << b << " x " << h;
            EXPECT_TRUE(status != KRBET_STATUS_OK || MRd * direction > 0.0) << b << " x " << h;
            const KRBET_MNK_DIAGRAM& d = t.Diagram();
            ASSERT_GE(d.nPunten, 1);
            for (int p = 0; p < d.nPunten; ++p)
            {
                const KRBET_MNK_PUNT& pt = d.pPunten[p];
                EXPECT_TRUE(std::isfinite(pt.M) && std::isfinite(pt.N) && std::isfinite(pt.xu) &&
                            std::isfinite(pt.d) && std::isfinite(pt.z) && pt.d > 0.0)
                    << b << " x " << h << " point " << p;
            }
        }
    }
}
