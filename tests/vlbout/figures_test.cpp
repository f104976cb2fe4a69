// The figures of the printout say what the numbers under them say, for a project of every shape code the
// geometry page offers, at every offered height, on the printer's sheet and on the screen: the section's
// outline is its boundary (a box was drawn with the edge that joins its outer ring to its hole, across its
// top bars), every chain's figure stands beside its own segment or is carried beyond its chain's end in order
// (with a 2nd layer the cover and stirrup of that face stood past the layer distance: "50, 25, 10" reading up
// from the bottom face), and every value of a detail stands beside its own level's line or arrow or is joined
// to it by a leader, in the levels' order (levels closer than a line were set a line apart, each a slot off:
// the 91 mm line of a rectangle read the 43 mm row's "22.03" and "423.4").
#include "check.h"
#include "projects.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace
{
using vlbtest::CheckFigures;
using vlbtest::FailuresOf;
using vlbtest::kShapes;
using vlbtest::Saying;
using vlbtest::Shape;

class FigureTruth : public testing::TestWithParam<Shape>
{
};

// A rectangle 400 x 800 of levels 91, 43, 41 and 0 mm at its detail of 2Ø16 + 3Ø20 / 2Ø16 (covers of 25 to
// stirrups Ø8), whose 91 mm line and arrow read the 43 mm row's "22.03" and "423.4"; above, 3Ø16 (2Ø16 stood
// further apart than the rules let bars stand, and drew no detail).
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
    vlbtest::SetCombinations(*doc, {{vlbtest::Detail(3, 16, 0, 0)}, {vlbtest::Detail(2, 16, 3, 20, 2, 16)}});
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
        vlbtest::ChainsTrueToTheirSegments(section, vlbtest::Chains(r->invoer), r->invoer.breedte, h, m,
                                           "I2 chains", &at);
        vlbtest::SectionStrokesAccountedFor(section, vlbtest::ConcreteOf(*r), vlbtest::Chains(r->invoer), at,
                                            m, "I2 section");
    };
    for (const std::string& m : FailuresOf([&] { details(model), chains(model); }))
        ADD_FAILURE() << "unplanted: " << m;
    ASSERT_FALSE(HasFailure());
    // The figures of a face's first detail: its strength detail's strain and stress diagrams.
    auto first = [&](int face) { return vlbtest::DetailFigure(*r, face, 0, 0); };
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
        EXPECT_LE(1u, Saying(FailuresOf([&] { details(planted); }), "that is not its leader"));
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
// none) and the bottom face's diameters and row (in two layers 70 mm apart), the top face 2Ø16 + 1Ø12 (5Ø16 +
// 1Ø12 on a section wider than a metre).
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
    // (above, bars no further apart than the rules let them stand: a row they do not let draws no detail)
    vlbtest::SetCombinations(*doc, {{vlbtest::Detail(p.b > 1000 ? 5 : 2, 16, 1, 12)}, {p.row}});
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
