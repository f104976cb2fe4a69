// The figures of the printout say what the numbers under them say, for a project of every shape code the
// geometry page offers, at every offered height, on the printer's sheet and on the screen: the section's
// outline is its boundary (a box was drawn with the edge that joins its outer ring to its hole, across its
// top bars), every chain's figure stands beside its own segment or is carried beyond its chain's end in order
// (with a 2nd layer the cover and stirrup of that face stood past the layer distance: "50, 25, 10" reading up
// from the bottom face), and every value of a detail stands beside its own level's line or arrow or is joined
// to it by a leader, in the levels' order (levels closer than a line were set a line apart, each a slot off:
// the 91 mm line of a rectangle read the 43 mm row's "22.03" and "423.4").
#include "figures.h"
#include "model.h"
#include "projects.h"
#include "section_figure.h"

#include <krutl/contour.h>

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace
{
// The dimension chains of the section figure as the section's dimensions give them: the side covers below and
// above, the covers of the stirrups and the distances of the layers on the right (with the compression
// layer's height), the shape's own dimensions, the overall height and width.
std::vector<vlbtest::Chain> Chains(const CalculationInput& in)
{
    using P = std::vector<long long>;
    const long long b = in.breedte, h = in.hoogte, b1 = in.breedte1, h1 = in.hoogte1, b2 = in.hoogte2,
                    h2 = in.breedte2, cs = in.zijDekking, ct = in.dekkingBeugel[0], cb = in.dekkingBeugel[1],
                    o = static_cast<long long>(in.beugelDiameter), k = std::max(b1, b2);
    std::vector<vlbtest::Chain> chains;
    auto add = [&](char side, P points) {
        chains.push_back({side == 'b' || side == 'a' ? 0 : 90, side, points});
    };
    // side covers below
    switch (in.vorm)
    {
    case VORM_RECHTHOEK:
    case VORM_L1:
    case VORM_L2:
    case VORM_T2:
    case VORM_U1:
    case VORM_U3:
    case VORM_U4:
    case VORM_KOKER:
    case VORM_I:
    case VORM_A1:
        add('b', {0, cs, cs + o}), add('b', {b - cs - o, b - cs, b});
        break;
    case VORM_L3:
        add('b', {0, cs}), add('b', {b - b1 - cs, b - b1});
        break;
    case VORM_L4:
    case VORM_Z1:
        add('b', {b1, b1 + cs}), add('b', {b - cs, b});
        break;
    case VORM_T1:
    case VORM_KR2:
    case VORM_A2:
        add('b', {b1, b1 + cs}), add('b', {b - b2 - cs, b - b2});
        break;
    case VORM_T3:
    case VORM_Z2:
        add('b', {0, cs}), add('b', {b - b2 - cs, b - b2});
        break;
    case VORM_T4:
        add('b', {b2, b2 + cs}), add('b', {b - cs, b});
        break;
    case VORM_KR1:
        add('b', {b2, b2 + cs}), add('b', {b - b2 - cs, b - b2});
        break;
    case VORM_U2:
    case VORM_H:
    {
        const long long w = in.vorm == VORM_U2 ? b1 : b2;
        add('b', {0, cs}), add('b', {(b - w) / 2 - cs, (b - w) / 2}),
            add('b', {(b + w) / 2 + cs, (b + w) / 2}), add('b', {b - cs, b});
        break;
    }
    case VORM_B1:
        add('b', {0, cs}), add('b', {b - b1 - b2 - cs, b - b1 - b2});
        break;
    case VORM_B2:
        add('b', {b1 + b2, b1 + b2 + cs}), add('b', {b - cs, b});
        break;
    case VORM_B3:
        add('b', {b1 + b2, b1 + b2 + cs}), add('b', {b - b1 - b2 - cs, b - b1 - b2});
        break;
    case VORM_I2:
        add('b', {k - b2, k - b2 + cs}), add('b', {b + b2 - k, b + b2 - k - cs});
        break;
    default:
        break;
    }
    // side covers above
    switch (in.vorm)
    {
    case VORM_L1:
    case VORM_T3:
        add('a', {b - b1 - cs, b - b1});
        break;
    case VORM_L2:
    case VORM_T4:
        add('a', {b1, b1 + cs});
        break;
    case VORM_L3:
    case VORM_B1:
        add('a', {b - cs, b});
        break;
    case VORM_L4:
    case VORM_B2:
        add('a', {0, cs});
        break;
    case VORM_T1:
    case VORM_A2:
    case VORM_B3:
        add('a', {b - cs, b}), add('a', {0, cs});
        break;
    case VORM_T2:
    case VORM_A1:
        add('a', {b1, b1 + cs}), add('a', {b - b2 - cs, b - b2});
        break;
    case VORM_KR1:
        add('a', {b - b1 - cs, b - b1}), add('a', {b1, b1 + cs});
        break;
    case VORM_U1:
    case VORM_H:
        add('a', {(b - b1) / 2 - cs, (b - b1) / 2}), add('a', {(b + b1) / 2 + cs, (b + b1) / 2});
        break;
    case VORM_Z1:
        add('a', {0, cs}), add('a', {b - b2 - cs, b - b2});
        break;
    case VORM_Z2:
        add('a', {b - cs, b}), add('a', {b1, b1 + cs});
        break;
    case VORM_I2:
        add('a', {k - b1, k - b1 + cs}), add('a', {b + b1 - k, b + b1 - k - cs});
        break;
    default:
        break;
    }
    // the stirrups' covers and the layers' distances on the right, the compression layer further out
    add('r', {0, cb, cb + o}), add('r', {h - ct - o, h - ct, h});
    if (in.vlak[0].wap2eLaag)
        add('r', {h - o - ct - 5, h - o - ct - 5 - static_cast<long long>(in.vlak[0].afstandTussenLagen)});
    if (in.vlak[1].wap2eLaag)
        add('r', {cb + o + 5, cb + o + 5 + static_cast<long long>(in.vlak[1].afstandTussenLagen)});
    if (in.druklaag)
        add('r', {0, h - in.hoogteDruklaag, h});
    // the shape's own dimensions
    const long long hb1 = (b - b1) / 2, hb2 = (b - b2) / 2, hh1 = (h - h1) / 2, hh2 = (h - h2) / 2;
    switch (in.vorm)
    {
    case VORM_L1:
        add('r', {0, h - h1, h}), add('a', {0, b - b1, b});
        break;
    case VORM_L2:
        add('l', {0, h - h1, h}), add('a', {0, b1, b});
        break;
    case VORM_L3:
        add('r', {0, h1, h}), add('b', {0, b - b1, b});
        break;
    case VORM_L4:
        add('l', {0, h1, h}), add('b', {0, b1, b});
        break;
    case VORM_T1:
    case VORM_A2:
        add('l', {0, h1, h}), add('r', {0, h2, h}), add('b', {0, b1, b - b2, b});
        break;
    case VORM_T2:
    case VORM_A1:
        add('l', {0, h - h1, h}), add('r', {0, h - h2, h}), add('a', {0, b1, b - b2, b});
        break;
    case VORM_T3:
        add('r', {0, h2, h - h1, h}), add('a', {0, b - b1, b});
        break;
    case VORM_T4:
        add('l', {0, h2, h - h1, h}), add('a', {0, b1, b});
        break;
    case VORM_KR1:
        add('l', {0, h2, h - h1, h}), add('a', {0, b1, b - b1, b}), add('b', {0, b2, b - b2, b});
        break;
    case VORM_KR2:
        add('l', {0, h1, h - h1, h}), add('r', {0, h2, h - h2, h}), add('a', {0, b1, b - b2, b});
        break;
    case VORM_U1:
        add('l', {0, h - h1, h}), add('a', {0, hb1, b - hb1, b});
        break;
    case VORM_U2:
        add('l', {0, h1, h}), add('b', {0, hb1, b - hb1, b});
        break;
    case VORM_U3:
        add('r', {0, hh1, h - hh1, h}), add('a', {0, b - b1, b});
        break;
    case VORM_U4:
        add('l', {0, hh1, h - hh1, h}), add('a', {0, b1, b});
        break;
    case VORM_KOKER:
        add('l', {0, h2, h - h1, h}), add('a', {0, b1, b - b2, b});
        break;
    case VORM_I:
        add('l', {0, hh1, h - hh1, h}), add('r', {0, hh2, h - hh2, h}), add('a', {0, b1, b - b2, b});
        break;
    case VORM_H:
        add('l', {0, h2, h - h1, h}), add('a', {0, hb1, b - hb1, b}), add('b', {0, hb2, b - hb2, b});
        break;
    case VORM_Z1:
        add('l', {0, h1, h}), add('b', {0, b1, b}), add('r', {0, h - h2, h}), add('a', {0, b - b2, b});
        break;
    case VORM_Z2:
        add('l', {0, h - h1, h}), add('a', {0, b1, b}), add('r', {0, h2, h}), add('b', {0, b - b2, b});
        break;
    case VORM_B1:
        add('r', {0, h1, h}), add('b', {0, b - b1 - b2, b - b2, b});
        break;
    case VORM_B2:
        add('l', {0, h1, h}), add('b', {0, b2, b1 + b2, b});
        break;
    case VORM_B3:
        add('l', {0, h1, h}), add('b', {0, b2, b1 + b2, b - b1 - b2, b - b2, b});
        break;
    case VORM_I2:
        add('l', {0, h2, h - h1, h}), add('b', {0, k - b2, k, b - k, b - k + b2, b}),
            add('a', {0, k - b1, k, b - k, b - k + b1, b});
        break;
    default:
        break;
    }
    add('l', {0, h}), add('a', {0, b});
    return chains;
}

// The failures of the running test so far.
int Failures()
{
    const testing::TestResult* r = testing::UnitTest::GetInstance()->current_test_info()->result();
    int n = 0;
    for (int i = 0; i < r->total_part_count(); ++i)
        n += r->GetTestPartResult(i).failed() ? 1 : 0;
    return n;
}

// The figure and the details of a project at a height, on the printer's sheet or the screen, against what
// its result and input say; with pictures of its sheets where asked (and where it says otherwise).
void CheckFigures(CVelbarnDoc& doc, int mode, int height, const std::string& name, bool pictures = false)
{
    SCOPED_TRACE(name);
    const int before = Failures();
    const CBerekeningResultaat r = vlbtest::Calculate(doc);
    ASSERT_TRUE(r && r->berekend) << name;
    const krgrf::Document model = vlbtest::Model(doc, mode, mode == OUTPUT_SCREEN ? height : 10,
                                                 mode == OUTPUT_PRINTER ? height : 10, {1, 5});
    const std::vector<vlbtest::FigureAt> figures = vlbtest::Figures(model);
    ASSERT_FALSE(figures.empty()) << name;
    vlbtest::OutlineIsTheBoundary(figures[0], vlbtest::ConcreteOf(*r), name + " outline");
    std::vector<double> chainsAt;
    vlbtest::ChainsTrueToTheirSegments(figures[0], Chains(r->invoer), r->invoer.breedte, r->invoer.hoogte,
                                       model, name + " chains", &chainsAt);
    vlbtest::SectionStrokesAccountedFor(figures[0], vlbtest::ConcreteOf(*r), Chains(r->invoer), chainsAt,
                                        model, name + " section");
    vlbtest::DetailsTrueToTheirLevels(model, *r, vlbtest::LawsOf(doc), name);
    // the sheets of a printout that says otherwise, to be looked at
    if (Failures() > before)
        vlbtest::SaveSheets(model, "untrue-" + name, 0, model.pages.size());
    else if (pictures)
        vlbtest::SaveSheets(model, "figures-" + name, 0, model.pages.size());
}

struct Shape
{
    const char* name;
    int vorm;
};

void PrintTo(const Shape& s, std::ostream* os)
{
    *os << s.name;
}

const Shape kShapes[] = {{"rectangle", VORM_RECHTHOEK},
                         {"L1", VORM_L1},
                         {"L2", VORM_L2},
                         {"L3", VORM_L3},
                         {"L4", VORM_L4},
                         {"T1", VORM_T1},
                         {"T2", VORM_T2},
                         {"T3", VORM_T3},
                         {"T4", VORM_T4},
                         {"KR1", VORM_KR1},
                         {"KR2", VORM_KR2},
                         {"U1", VORM_U1},
                         {"U2", VORM_U2},
                         {"U3", VORM_U3},
                         {"U4", VORM_U4},
                         {"box", VORM_KOKER},
                         {"I", VORM_I},
                         {"H", VORM_H},
                         {"Z1", VORM_Z1},
                         {"Z2", VORM_Z2},
                         {"A1", VORM_A1},
                         {"A2", VORM_A2},
                         {"B1", VORM_B1},
                         {"B2", VORM_B2},
                         {"B3", VORM_B3},
                         {"I2", VORM_I2}};

class FigureTruth : public testing::TestWithParam<Shape>
{
};

// A rectangle 400 x 800 of levels 91, 43, 41 and 0 mm at its detail of 2Ø16 + 3Ø20 / 2Ø16 (covers of 25 to
// stirrups Ø8), whose 91 mm line and arrow read the 43 mm row's "22.03" and "423.4".
std::unique_ptr<CVelbarnDoc> RectangleOfCloseRows()
{
    auto doc = std::make_unique<CVelbarnDoc>();
    doc->ResetPages();
    CGeometrie& g = doc->geometrie;
    g.vorm = VORM_RECHTHOEK;
    g.b = 400;
    g.h = 800;
    g.geometrieFout = 0;
    vlbtest::SetBars(*doc, "16", "16;20", 8, 1, 50.0, 25);
    vlbtest::SetCombinations(*doc, {{vlbtest::Detail(2, 16, 0, 0)}, {vlbtest::Detail(2, 16, 3, 20, 2, 16)}});
    return doc;
}

TEST(FigureTruth, TheRectangleOfRowsAFewMillimetresApartAtEveryHeight)
{
    const std::unique_ptr<CVelbarnDoc> doc = RectangleOfCloseRows();
    for (int height = 4; height <= 16; ++height)
        for (int mode : {OUTPUT_PRINTER, OUTPUT_SCREEN})
            CheckFigures(*doc, mode, height,
                         std::string("rectangle 400 x 800") +
                             (mode == OUTPUT_PRINTER ? " printer " : " screen ") + std::to_string(height),
                         mode == OUTPUT_PRINTER && (height == 10 || height == 16));
}

// Every shape code at every offered height, printer and screen: one face with one layer of bars of two
// diameters (rows a few mm apart), the other with two such layers, the faces taking the second layer in turn.
TEST_P(FigureTruth, EveryFigureOfAShapeSaysWhatItsNumbersSay)
{
    const Shape& s = GetParam();
    for (int height = 4; height <= 16; ++height)
    {
        const std::unique_ptr<CVelbarnDoc> doc = vlbtest::Project(s.vorm, height % 2 == 0 ? 1 : 0);
        for (int mode : {OUTPUT_PRINTER, OUTPUT_SCREEN})
            CheckFigures(*doc, mode, height,
                         std::string(s.name) + (mode == OUTPUT_PRINTER ? " printer " : " screen ") +
                             std::to_string(height),
                         (s.vorm == VORM_T1 || s.vorm == VORM_KOKER) && mode == OUTPUT_PRINTER &&
                             (height == 10 || height == 16));
    }
}

// Every shape code with a compression layer of a grade of its own (C20/25 on C45/55) at every offered
// height, in turn 40 mm deep on a section 1100 mm high, 120 mm, and 200 mm (deeper than the flanges, legs and
// cut-outs of 150), and at three heights with no layer on the section 1100 high: the stress block of a
// section taller than a metre stood from its layer's lower edge down to the bottom fibre, through the tension
// zone.
TEST_P(FigureTruth, EveryFigureOfAShapeWithACompressionLayerSaysWhatItsNumbersSay)
{
    const Shape& s = GetParam();
    const int layers[] = {200, 40, 120};
    for (int height = 4; height <= 16; ++height)
    {
        const int mode = height / 4 % 2 == 0 ? OUTPUT_PRINTER : OUTPUT_SCREEN;
        for (const int layer : {layers[height % 3], height % 4 == 3 ? 0 : -1})
        {
            if (layer < 0)
                continue;
            const bool tall = layer == 40 || layer == 0;
            const std::unique_ptr<CVelbarnDoc> doc =
                vlbtest::Project(s.vorm, height % 2 == 0 ? 1 : 0, layer, tall);
            CheckFigures(*doc, mode, height,
                         std::string(s.name) + (layer > 0 ? " layer " + std::to_string(layer) : " no layer") +
                             (tall ? " tall" : "") + (mode == OUTPUT_PRINTER ? " printer " : " screen ") +
                             std::to_string(height),
                         (s.vorm == VORM_I || s.vorm == VORM_I2) && mode == OUTPUT_PRINTER &&
                             (height == 10 || height == 16));
        }
    }
}

// The failure messages of a check.
std::vector<std::string> FailuresOf(const std::function<void()>& check)
{
    testing::TestPartResultArray results;
    {
        testing::ScopedFakeTestPartResultReporter reporter(
            testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &results);
        check();
    }
    std::vector<std::string> messages;
    for (int i = 0; i < results.size(); ++i)
        messages.push_back(results.GetTestPartResult(i).message());
    return messages;
}

size_t Saying(const std::vector<std::string>& messages, const std::string& what)
{
    return static_cast<size_t>(std::count_if(messages.begin(), messages.end(),
                                             [&](const std::string& m)
                                             { return m.find(what) != std::string::npos; }));
}

// The checks see a line that no number gives and a figure set apart from its chain: a dotted line 0.37 h
// above each level of a strain diagram, where no bar is; a line of a sagging detail's stress diagram from the
// compression layer's lower edge down to the bottom fibre, as the outline of a section taller than a metre
// ran; a chain's figure 8 mm off its line with nothing joining it to it; a stress block uniform at its
// fibre's stress where its law gives a parabola; a line beside the section; a value on another's leader.
TEST(FigureTruth, TheChecksSeeALineNoNumberGivesAndAFigureApartFromItsChain)
{
    const std::unique_ptr<CVelbarnDoc> doc = vlbtest::Project(VORM_I2, 1, 40, true);
    const CBerekeningResultaat r = vlbtest::Calculate(*doc);
    ASSERT_TRUE(r && r->berekend);
    const krgrf::Document model = vlbtest::Model(*doc, OUTPUT_PRINTER, 10, 10, {1, 5});
    const double h = r->invoer.hoogte, layer = r->invoer.hoogteDruklaag;
    const vlbtest::Laws laws = vlbtest::LawsOf(*doc);
    auto details = [&](const krgrf::Document& m) { vlbtest::DetailsTrueToTheirLevels(m, *r, laws, "I2"); };
    auto chains = [&](const krgrf::Document& m)
    {
        const vlbtest::FigureAt section = vlbtest::Figures(m)[0];
        std::vector<double> at;
        vlbtest::ChainsTrueToTheirSegments(section, Chains(r->invoer), r->invoer.breedte, h, m, "I2 chains",
                                           &at);
        vlbtest::SectionStrokesAccountedFor(section, vlbtest::ConcreteOf(*r), Chains(r->invoer), at, m,
                                            "I2 section");
    };
    for (const std::string& m : FailuresOf([&] { details(model), chains(model); }))
        ADD_FAILURE() << "unplanted: " << m;
    ASSERT_FALSE(HasFailure());
    // The figures of a face's first detail: its strength detail's strain and stress diagrams.
    auto first = [&](int face)
    {
        size_t next = 1;
        for (int f = 0; f < face; ++f)
            for (size_t i = 0; i < r->details[f * 2].size(); ++i)
                for (int kind = 0; kind < 2; ++kind)
                    next += i < r->details[f * 2 + kind].size() && r->details[f * 2 + kind][i].toestand != 0
                                ? 2
                                : 0;
        return next;
    };
    auto plant = [](krgrf::Document& m, size_t figure, double x0, double y0, double x1, double y1, int style)
    {
        const std::vector<vlbtest::FigureAt> figures = vlbtest::Figures(m);
        const vlbtest::FigureAt& f = figures[figure];
        krgrf::Line l{f.box().ToPage(static_cast<float>(x0), static_cast<float>(y0)),
                      f.box().ToPage(static_cast<float>(x1), static_cast<float>(y1)),
                      krgrf::Pen{style, 0.2f, 0}};
        // (built in place: gcc 12 at -O3 takes a braced element for one of an uninitialised polygon)
        krgrf::Element& e = m.pages[static_cast<size_t>(f.page - m.pages.data())].elements.emplace_back();
        e.item.emplace<krgrf::Line>(l);
        e.figure = f.index;
    };
    {
        krgrf::Document planted = model;
        size_t lines = 0;
        for (const structDetailNivo& n : r->details[0][0].niveaus)
            if (n.positie + 0.37 * h <= h)
                plant(planted, first(0), 0, n.positie + 0.37 * h, -10000 * n.rek, n.positie + 0.37 * h,
                      krgrf::Pen::Dot),
                    ++lines;
        ASSERT_GT(lines, 0u);
        EXPECT_EQ(lines, Saying(FailuresOf([&] { details(planted); }), "nor a leader"));
    }
    {
        krgrf::Document planted = model;
        plant(planted, first(1) + 1, 50, h - layer, 50, 0, krgrf::Pen::Solid);
        EXPECT_EQ(1u, Saying(FailuresOf([&] { details(planted); }),
                             "nor the stress block within the compressed concrete of a part"));
    }
    {
        // the first figure of the chains below, 8 mm further down
        krgrf::Document planted = model;
        const vlbtest::FigureAt section = vlbtest::Figures(planted)[0];
        krgrf::Page& page = planted.pages[static_cast<size_t>(section.page - planted.pages.data())];
        krgrf::Text* below = nullptr;
        for (krgrf::Element& e : page.elements)
            if (auto* t = std::get_if<krgrf::Text>(&e.item); t && e.figure == section.index &&
                                                             t->angle == 0 &&
                                                             (below == nullptr || t->at.y > below->at.y))
                below = t;
        ASSERT_NE(below, nullptr);
        below->at.y += 8;
        EXPECT_EQ(1u, Saying(FailuresOf([&] { chains(planted); }), "stands neither beside it nor carried"));
    }
    {
        // a stress block drawn uniform at its fibre's stress, from the neutral axis up to its fibre: the
        // section's, below its compression layer
        krgrf::Document planted = model;
        const structDetail& det = r->details[2][0];
        const double axis = h * det.rek1 / (det.rek1 - det.rek2);
        ASSERT_LT(axis, h - layer);
        double stress = 0;
        for (const structDetailNivo& n : det.niveaus)
            if (n.soort != 1 && n.kracht < -1 && n.krachtPositie < h - layer)
                stress = std::fabs(n.spanning);
        ASSERT_GT(stress, 0);
        plant(planted, first(1) + 1, 10 * stress, axis, 10 * stress, h - layer, krgrf::Pen::Solid);
        EXPECT_EQ(1u, Saying(FailuresOf([&] { details(planted); }), "off its law"));
    }
    {
        // a line 15 mm right of the section, through the right-hand chains' figures
        krgrf::Document planted = model;
        const double mm = 1 / vlbtest::Figures(planted)[0].box().scale.x;
        plant(planted, 0, r->invoer.breedte + 15 * mm, 0, r->invoer.breedte + 15 * mm, h, krgrf::Pen::Solid);
        EXPECT_EQ(1u, Saying(FailuresOf([&] { chains(planted); }), "neither an edge of the section"));
    }
    {
        // a value of a stress diagram set on another value's leader
        krgrf::Document planted = model;
        const vlbtest::FigureAt stress = vlbtest::Figures(planted)[first(1) + 1];
        krgrf::Page& page = planted.pages[static_cast<size_t>(stress.page - planted.pages.data())];
        const krgrf::Line* leader = nullptr;
        for (const krgrf::Element& e : page.elements)
            if (const auto* l = std::get_if<krgrf::Line>(&e.item);
                l && e.figure == stress.index && l->pen.width < 0.15f && leader == nullptr)
                leader = l;
        ASSERT_NE(leader, nullptr);
        const krgrf::Point middle{(leader->a.x + leader->b.x) / 2, (leader->a.y + leader->b.y) / 2};
        krgrf::Text* other = nullptr;
        for (krgrf::Element& e : page.elements)
            if (auto* t = std::get_if<krgrf::Text>(&e.item);
                t && e.figure == stress.index && other == nullptr &&
                vlbtest::Distance(leader->b, vlbtest::BoxOf(planted, *t)) > 2)
                other = t;
        ASSERT_NE(other, nullptr);
        const vlbtest::Box box = vlbtest::BoxOf(planted, *other);
        other->at.x += middle.x - (box.x0 + box.x1) / 2;
        other->at.y += middle.y - (box.y0 + box.y1) / 2;
        EXPECT_LE(1u, Saying(FailuresOf([&] { details(planted); }), "runs through"));
    }
}

// Every shape code with a compression layer 40, 120 and 200 mm deep on the section 700 high, at 10 and 16 pt
// on the printer: at 16 pt a concrete force's leader crossed the other's or ran through its value, at 10 pt
// the two concrete forces stood swapped (L2) or a leader ran through "0.0" (box, H, T1), a force stood within
// its block.
TEST_P(FigureTruth, EveryFigureOfAShapeWithALayerAtTenAndSixteenPoints)
{
    const Shape& s = GetParam();
    for (const int height : {10, 16})
        for (const int layer : {40, 120, 200})
        {
            const std::unique_ptr<CVelbarnDoc> doc = vlbtest::Project(s.vorm, height == 10 ? 1 : 0, layer);
            CheckFigures(*doc, OUTPUT_PRINTER, height,
                         std::string(s.name) + " layer " + std::to_string(layer) + " printer " +
                             std::to_string(height));
        }
}

// A project of large sections: its dimensions, grades (a compression layer layer mm deep of its own grade, 0:
// none) and the bottom face's diameters and row (in two layers 70 mm apart), the top face 2Ø16 + 1Ø12.
struct Large
{
    const char* name;
    int vorm, b, h, b1, h1, b2, h2;
    double grade, layerGrade;
    int layer;
    const char* diameters;
    structWapeningCombinatie row;
};

std::unique_ptr<CVelbarnDoc> ProjectOf(const Large& p)
{
    auto doc = std::make_unique<CVelbarnDoc>();
    doc->ResetPages();
    CGeometrie& g = doc->geometrie;
    g.vorm = static_cast<WORD>(p.vorm);
    g.b = p.b, g.h = p.h, g.b1 = p.b1, g.h1 = p.h1, g.b2 = p.b2, g.h2 = p.h2;
    g.betonKwaliteit = p.grade;
    if (p.layer > 0)
    {
        g.druklaag = 1;
        g.hoogteDruklaag = p.layer;
        g.betonKwaliteitDruklaag = p.layerGrade;
    }
    g.geometrieFout = 0;
    vlbtest::SetBars(*doc, "12;16", p.diameters, 10, 1, 70.0, 30);
    vlbtest::SetCombinations(*doc, {{vlbtest::Detail(2, 16, 1, 12)}, {p.row}});
    return doc;
}

// Sections a metre and more high, at 10 and 16 pt on the printer. At 16 pt the U1's layer force "-1160.6"
// stood below the section's "-1459.0" with its leader through it, the H's "-892.3" and "-1924.3" swapped, the
// I2's "-2636.5" leader through "-180.2"; at 10 pt the U1's and the KR2's forces stood within their blocks.
TEST(FigureTruth, TheFiguresOfSectionsAMetreAndMoreHigh)
{
    const Large projects[] = {
        {"U1 1000 x 1200", VORM_U1, 1000, 1200, 400, 500, 0, 0, 35, 20, 100, "20;25",
         vlbtest::Detail(13, 25, 0, 0, 2, 25)},
        {"H 1200 x 2200", VORM_H, 1200, 2200, 300, 250, 300, 250, 40, 25, 60, "25;32",
         vlbtest::Detail(9, 25, 1, 32, 2, 25)},
        {"I2 1200 x 2500", VORM_I2, 1200, 2500, 300, 250, 300, 250, 35, 20, 200, "25;32",
         vlbtest::Detail(9, 25, 1, 32, 2, 25)},
        {"KR2 900 x 900", VORM_KR2, 900, 900, 200, 200, 200, 200, 35, 20, 0, "20;25",
         vlbtest::Detail(6, 25, 0, 0, 2, 25)},
    };
    for (const Large& p : projects)
        for (const int height : {10, 16})
        {
            const std::unique_ptr<CVelbarnDoc> doc = ProjectOf(p);
            CheckFigures(*doc, OUTPUT_PRINTER, height,
                         std::string(p.name) + " printer " + std::to_string(height), height == 16);
        }
}

INSTANTIATE_TEST_SUITE_P(EveryShapeCode, FigureTruth, testing::ValuesIn(kShapes),
                         [](const testing::TestParamInfo<Shape>& info)
                         { return std::string(info.param.name); });
} // namespace
