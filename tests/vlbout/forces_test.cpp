// Each concrete force reads with its own value where a compression layer's force and the section's stand
// close: no arrow ends at another force's value, no leader is hidden along another line, no two values stand
// over each other; at every offered height, for every shape code with a layer weaker and stronger than the
// section under it; and the checks see each of those faults planted in a figure.
#include "check.h"
#include "projects.h"

#include <gtest/gtest.h>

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

using vlbtest::Detail;
using vlbtest::Layered;
using vlbtest::ProjectOf;

// The projects where the review found a concrete force read with the other's value: the section's arrow
// ending at the layer's value (I, KR1, L2, Z2, T1), the layer's value off its arrow with its leader along the
// block's edge (A1), the section's value on the outline of its thin wedge and its arrow, or over the layer's
// (Z1, rectangle, KR2, box), the layer's value over the section's with its leader through it (U1 at 16 pt).
const Layered kFindings[] = {
    {"I_800x500_layer_50",
     VORM_I,
     800,
     500,
     250,
     120,
     250,
     150,
     35,
     20,
     50,
     "16;20",
     "20;25",
     {Detail(3, 20, 1, 16, 2, 16)},
     {Detail(4, 25, 0, 0, 2, 20), Detail(3, 25, 1, 20, 2, 25)}},
    {"KR1_900x450_layer_60",
     VORM_KR1,
     900,
     450,
     250,
     120,
     250,
     150,
     35,
     20,
     60,
     "16;20",
     "20;25",
     {Detail(2, 20, 0, 0, 2, 16)},
     {Detail(3, 25, 0, 0, 2, 20), Detail(4, 25, 0, 0, 2, 25)}},
    {"L2_700x700_layer_40",
     VORM_L2,
     700,
     700,
     200,
     150,
     200,
     150,
     35,
     20,
     40,
     "16;20",
     "20;25",
     {Detail(3, 16, 0, 0)},
     {Detail(3, 20, 0, 0), Detail(3, 25, 0, 0, 2, 20), Detail(4, 25, 0, 0, 2, 25)}},
    {"Z2_800x2100_layer_60",
     VORM_Z2,
     800,
     2100,
     250,
     200,
     250,
     200,
     35,
     20,
     60,
     "16;20",
     "25;32",
     {Detail(3, 20, 0, 0)},
     {Detail(4, 32, 0, 0, 2, 25), Detail(5, 32, 0, 0, 3, 32)},
     NORM_EC_NL,
     70},
    {"T1_1200x400_layer_40",
     VORM_T1,
     1200,
     400,
     400,
     150,
     400,
     150,
     35,
     20,
     40,
     "16;20",
     "20;25",
     {Detail(5, 16, 0, 0)},
     {Detail(3, 20, 0, 0), Detail(3, 25, 0, 0, 2, 20)}},
    {"A1_700x300_chamfered_layer_60",
     VORM_A1,
     700,
     300,
     60,
     60,
     60,
     60,
     40,
     25,
     60,
     "12;16",
     "16",
     {Detail(3, 16, 0, 0)},
     {Detail(5, 16, 0, 0, 4, 16), Detail(3, 16, 0, 0)}},
    {"Z1_700x350_layer_40",
     VORM_Z1,
     700,
     350,
     250,
     100,
     250,
     100,
     40,
     25,
     40,
     "12;16",
     "12;16",
     {Detail(3, 16, 0, 0)},
     {Detail(3, 16, 2, 12), Detail(3, 16, 0, 0)},
     NORM_EC_CEN},
    {"rectangle_400x700_layer_60",
     VORM_RECHTHOEK,
     400,
     700,
     0,
     0,
     0,
     0,
     70,
     30,
     60,
     "16",
     "25",
     {Detail(2, 16, 0, 0)},
     {Detail(4, 25, 0, 0), Detail(2, 25, 0, 0)}},
    {"KR2_900x2400_layer_200",
     VORM_KR2,
     900,
     2400,
     200,
     200,
     200,
     200,
     40,
     25,
     200,
     "16;20",
     "32",
     {Detail(3, 20, 0, 0)},
     {Detail(4, 32, 0, 0, 2, 32), Detail(3, 32, 0, 0)},
     NORM_EC_NL,
     70},
    {"box_600x800_layer_60",
     VORM_KOKER,
     600,
     800,
     150,
     150,
     150,
     150,
     50,
     30,
     60,
     "16",
     "32",
     {Detail(3, 16, 0, 0)},
     {Detail(4, 32, 0, 0), Detail(3, 32, 0, 0)}},
    {"U1_800x700_layer_80",
     VORM_U1,
     800,
     700,
     400,
     500,
     0,
     0,
     25,
     45,
     80,
     "16;20",
     "25",
     {Detail(2, 20, 0, 0)},
     {Detail(4, 25, 0, 0, 2, 25), Detail(4, 25, 0, 0)},
     NORM_EC_CEN},
};

class ConcreteForces : public testing::TestWithParam<Layered>
{
};

// Their details at every offered height on the printer, and at 10 and 16 points on the screen. (The section
// figure of the rectangle 400 wide reads its bottom right chain "25" before "10" at 16 points: a fault of
// its chains, not of the forces.)
TEST_P(ConcreteForces, EachReadsWithItsOwnValueAtEveryHeight)
{
    const Layered& p = GetParam();
    const std::unique_ptr<CVelbarnDoc> doc = ProjectOf(p);
    for (int height = 4; height <= 16; ++height)
        CheckFigures(*doc, OUTPUT_PRINTER, height, std::string(p.name) + " printer " + std::to_string(height),
                     false, false);
    for (const int height : {10, 16})
        CheckFigures(*doc, OUTPUT_SCREEN, height, std::string(p.name) + " screen " + std::to_string(height),
                     false, false);
}

INSTANTIATE_TEST_SUITE_P(Findings, ConcreteForces, testing::ValuesIn(kFindings),
                         [](const testing::TestParamInfo<Layered>& info)
                         { return std::string(info.param.name); });

class ThinZones : public testing::TestWithParam<Shape>
{
};

// Every shape code (600 x 700, cut-outs of 100 x 150) with a layer 40 and 80 mm deep, weaker (C20/25 on
// C45/55) and stronger (C45/55 on C25/30) than the section, at 4, 10 and 16 points on the printer, the screen
// and in the RTF's pictures, each from one calculation; the bottom face's rows from 2Ø16 + 1Ø12 up to two
// layers of Ø25 take the compressed zone from within the layer to just past it, where the section's block is
// a thin wedge under the layer's (the top face has none marked: its details lie under no layer).
TEST_P(ThinZones, EachConcreteForceReadsWithItsOwnValue)
{
    const Shape& s = GetParam();
    for (const int layer : {40, 80})
        for (const bool weaker : {true, false})
        {
            const Layered p{
                s.name,
                s.vorm,
                600,
                700,
                100,
                150,
                100,
                150,
                weaker ? 45.0 : 25.0,
                weaker ? 20.0 : 45.0,
                layer,
                "12;16",
                "12;16;20;25",
                {},
                {Detail(2, 16, 1, 12), Detail(3, 20, 0, 0), Detail(3, 25, 0, 0), Detail(3, 25, 0, 0, 2, 25)}};
            const std::unique_ptr<CVelbarnDoc> doc = ProjectOf(p);
            const std::string name = std::string(s.name) + " layer " + std::to_string(layer) +
                                     (weaker ? " weaker " : " stronger ");
            vlbtest::FigureCheck check(*doc, name);
            for (const int height : {4, 10, 16})
                for (const auto& [mode, device] :
                     {std::pair{OUTPUT_PRINTER, "printer "}, std::pair{OUTPUT_SCREEN, "screen "},
                      std::pair{OUTPUT_RTF, "rtf "}})
                    check.Check(mode, height, name + device + std::to_string(height));
        }
}

INSTANTIATE_TEST_SUITE_P(EveryShapeCode, ThinZones, testing::ValuesIn(kShapes),
                         [](const testing::TestParamInfo<Shape>& info)
                         { return std::string(info.param.name); });

// The checks see each way a concrete force reads with another's value, planted in a detail's figures that
// pass: a leader from a strain level's point to the neighbouring level's value, a value at another force's
// arrowhead, a leader with another line drawn along it (as along a block's edge), two values over each other.
TEST(ConcreteForces, TheChecksSeeEachFaultPlanted)
{
    const std::unique_ptr<CVelbarnDoc> doc = ProjectOf(kFindings[6]);
    const CBerekeningResultaat r = vlbtest::Calculate(*doc);
    ASSERT_TRUE(r && r->berekend);
    const krgrf::Document model = vlbtest::Model(*doc, OUTPUT_PRINTER, 10, 10, {1, 5});
    const vlbtest::Laws laws = vlbtest::LawsOf(*doc);
    auto details = [&](const krgrf::Document& m) { vlbtest::DetailsTrueToTheirLevels(m, *r, laws, "Z1"); };
    for (const std::string& m : FailuresOf([&] { details(model); }))
        ADD_FAILURE() << "unplanted: " << m;
    ASSERT_FALSE(HasFailure());
    // The figures of the bottom face's first detail: its strain diagram and its stress diagram.
    ASSERT_FALSE(r->details[2].empty());
    const structDetail* det = &r->details[2][0];
    const size_t strainAt = vlbtest::DetailFigure(*r, 1, 0, 0), stressAt = strainAt + 1;
    const std::vector<vlbtest::FigureAt> figures = vlbtest::Figures(model);
    ASSERT_GT(figures.size(), stressAt);
    auto pageOf = [](krgrf::Document& m, const vlbtest::FigureAt& f) -> krgrf::Page&
    { return m.pages[static_cast<size_t>(f.page - m.pages.data())]; };
    auto texts = [&](krgrf::Document& m, size_t figure)
    {
        const vlbtest::FigureAt f = vlbtest::Figures(m)[figure];
        std::vector<krgrf::Text*> found;
        for (krgrf::Element& e : pageOf(m, f).elements)
            if (auto* t = std::get_if<krgrf::Text>(&e.item); t && e.figure == f.index)
                found.push_back(t);
        return found;
    };
    auto plant =
        [&](krgrf::Document& m, size_t figure, const krgrf::Point& a, const krgrf::Point& b, float width)
    {
        const vlbtest::FigureAt f = vlbtest::Figures(m)[figure];
        krgrf::Element& e = pageOf(m, f).elements.emplace_back();
        e.item.emplace<krgrf::Line>(krgrf::Line{a, b, krgrf::Pen{krgrf::Pen::Solid, width, 0}, false});
        e.figure = f.index;
    };
    auto find = [&](krgrf::Document& m, size_t figure, const std::string& value) -> krgrf::Text*
    {
        for (krgrf::Text* t : texts(m, figure))
            if (t->text == value)
                return t;
        return nullptr;
    };
    // the strain levels and the forces as their figures draw them
    const std::vector<vlbtest::Level> strains = vlbtest::StrainLevels(*det, figures[strainAt].box());
    const vlbtest::StressBlock block(figures[stressAt], *det, vlbtest::ConcreteOf(*r), laws, false, model);
    const std::vector<vlbtest::Level> forces = vlbtest::ForceLevels(*det, figures[stressAt].box(), block);
    ASSERT_GE(strains.size(), 2u);
    ASSERT_GE(forces.size(), 2u);
    {
        // a leader from the first strain level's point to the second's value
        krgrf::Document planted = model;
        const krgrf::Text* other = find(planted, strainAt, strains[1].value);
        ASSERT_NE(other, nullptr);
        const vlbtest::Box b = vlbtest::BoxOf(planted, *other);
        plant(planted, strainAt, {strains[0].x, strains[0].y}, {b.x0 - 0.4f, (b.y0 + b.y1) / 2}, 0.1f);
        EXPECT_LE(1u, Saying(FailuresOf([&] { details(planted); }), "ends at " + strains[1].value));
    }
    {
        // the second force's value just beyond the first force's arrowhead
        krgrf::Document planted = model;
        krgrf::Text* other = find(planted, stressAt, forces[1].value);
        ASSERT_NE(other, nullptr);
        const vlbtest::Box b = vlbtest::BoxOf(planted, *other);
        const krgrf::Point head = forces[0].head;
        const bool right = forces[0].head.x > forces[0].foot.x;
        other->at.x += right ? head.x + 0.2f - b.x0 : head.x - 0.2f - b.x1;
        other->at.y += head.y - (b.y0 + b.y1) / 2;
        EXPECT_LE(1u, Saying(FailuresOf([&] { details(planted); }), "stands at the arrowhead of"));
    }
    {
        // a force's value three lines above its level, its leader from the point it names, and a line drawn
        // along the leader's first half
        krgrf::Document planted = model;
        krgrf::Text* own = find(planted, stressAt, forces[0].value);
        ASSERT_NE(own, nullptr);
        const vlbtest::Box b = vlbtest::BoxOf(planted, *own);
        own->at.y -= 3 * (b.y1 - b.y0);
        const vlbtest::Box moved = vlbtest::BoxOf(planted, *own);
        const krgrf::Point from{forces[0].x, forces[0].y};
        const krgrf::Point to{from.x <= (moved.x0 + moved.x1) / 2 ? moved.x0 - 0.4f : moved.x1 + 0.4f,
                              (moved.y0 + moved.y1) / 2};
        plant(planted, stressAt, from, to, 0.1f);
        plant(planted, stressAt, from, {(from.x + to.x) / 2, (from.y + to.y) / 2}, 0.2f);
        EXPECT_LE(1u, Saying(FailuresOf([&] { details(planted); }), "runs along another line"));
    }
    {
        // the second force's value half a letter beside the first's
        krgrf::Document planted = model;
        krgrf::Text* first = find(planted, stressAt, forces[0].value);
        krgrf::Text* second = find(planted, stressAt, forces[1].value);
        ASSERT_NE(first, nullptr);
        ASSERT_NE(second, nullptr);
        second->at = {first->at.x + 1.0f, first->at.y + 0.5f};
        second->align = first->align;
        EXPECT_LE(1u, Saying(FailuresOf([&] { details(planted); }), "stand over or beside each other"));
    }
}
} // namespace
