// Every value of a detail's diagrams clear of every line that is not its own, on every device: the projects
// where a leader passed another value's last digit or another force's arrowhead, two values stood at one
// point of the RTF's picture, or a value stood far from its arrow, at every offered height on the printer and
// in the RTF's pictures; and the checks see each such fault planted in a figure.
#include "check.h"
#include "projects.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace
{
using vlbtest::Detail;
using vlbtest::FailuresOf;
using vlbtest::Layered;
using vlbtest::ProjectOf;
using vlbtest::Saying;

// The projects of the review, each marked for its MRd detail: the section's leader passed the end of the
// layer's value (KR2, H, I, U1, L2, I2, and KR1 at 16 pt), the layer's leader the section's arrowhead (A1),
// two strains stood at one point of the RTF's picture (B3), a small force stood at the figure's edge 50 mm
// from its arrow (Z2 at 16 pt), the layer's force under the section's block with its leader across it (L2 at
// 16 pt).
const Layered kReview[] = {
    {"KR2_650x320_layer_50",
     VORM_KR2,
     650,
     320,
     150,
     80,
     150,
     80,
     45,
     30,
     50,
     "12;16",
     "12;16",
     {},
     {Detail(3, 16, 2, 12, 2, 12)},
     NORM_EC_CEN},
    {"H_800x500_layer_40",
     VORM_H,
     800,
     500,
     300,
     120,
     300,
     120,
     35,
     25,
     40,
     "16",
     "16",
     {},
     {Detail(4, 16, 0, 0)}},
    {"I_800x1600_layer_60",
     VORM_I,
     800,
     1600,
     300,
     200,
     300,
     200,
     35,
     25,
     60,
     "20;25",
     "20;25",
     {},
     {Detail(6, 25, 0, 0, 3, 25)}},
    {"U1_900x1300_layer_80",
     VORM_U1,
     900,
     1300,
     500,
     1000,
     0,
     0,
     35,
     25,
     80,
     "20;25",
     "20;25",
     {},
     {Detail(5, 25, 0, 0, 2, 25)}},
    {"L2_700x700_layer_60",
     VORM_L2,
     600,
     700,
     200,
     150,
     200,
     150,
     40,
     25,
     60,
     "16;20",
     "20;25",
     {},
     {Detail(4, 25, 0, 0, 2, 20)}},
    {"I2_1200x2500_layer_120",
     VORM_I2,
     1200,
     2500,
     300,
     250,
     300,
     250,
     35,
     20,
     120,
     "25;32",
     "25;32",
     {},
     {Detail(8, 32, 0, 0, 4, 25)},
     NORM_EC_NL,
     70},
    {"KR1_900x1000_layer_60",
     VORM_KR1,
     900,
     1000,
     250,
     150,
     250,
     150,
     40,
     25,
     60,
     "16;20",
     "20;25",
     {},
     {Detail(5, 25, 0, 0, 2, 25)}},
    {"A1_700x400_chamfered_layer_70",
     VORM_A1,
     700,
     400,
     80,
     60,
     107,
     100,
     40,
     25,
     70,
     "16",
     "16",
     {},
     {Detail(5, 16, 0, 0, 4, 16)}},
    {"B3_800x1500_layer_100",
     VORM_B3,
     800,
     1500,
     150,
     200,
     100,
     200,
     35,
     20,
     100,
     "25;32",
     "25;32",
     {},
     {Detail(4, 32, 0, 0, 4, 25)},
     NORM_EC_NL,
     65},
    {"Z2_1200x2500_layer_120",
     VORM_Z2,
     1200,
     2500,
     250,
     200,
     250,
     200,
     35,
     30,
     120,
     "32",
     "32",
     {},
     {Detail(4, 32, 0, 0)}},
};

class Clearance : public testing::TestWithParam<Layered>
{
};

// Their details' figures at every offered height, on the printer's sheet and in the RTF's pictures.
TEST_P(Clearance, EveryValueClearOfEveryLineNotItsOwnOnThePrinterAndInTheRtf)
{
    const Layered& p = GetParam();
    const std::unique_ptr<CVelbarnDoc> doc = ProjectOf(p);
    vlbtest::FigureCheck check(*doc, p.name);
    for (int height = 4; height <= 16; ++height)
        for (const int mode : {OUTPUT_PRINTER, OUTPUT_RTF})
            check.Check(mode, height,
                        std::string(p.name) + (mode == OUTPUT_RTF ? " rtf " : " printer ") +
                            std::to_string(height),
                        false, false);
}

INSTANTIATE_TEST_SUITE_P(Review, Clearance, testing::ValuesIn(kReview),
                         [](const testing::TestParamInfo<Layered>& info)
                         { return std::string(info.param.name); });
} // namespace

namespace
{
krgrf::Page& PageOf(krgrf::Document& m, const vlbtest::FigureAt& f)
{
    return m.pages[static_cast<size_t>(f.page - m.pages.data())];
}

// The text of a value in a figure of a model.
krgrf::Text* ValueIn(krgrf::Document& m, size_t figure, const std::string& value)
{
    const vlbtest::FigureAt f = vlbtest::Figures(m)[figure];
    for (krgrf::Element& e : PageOf(m, f).elements)
        if (auto* t = std::get_if<krgrf::Text>(&e.item); t && e.figure == f.index && t->text == value)
            return t;
    return nullptr;
}

void Plant(krgrf::Document& m, size_t figure, const krgrf::Point& a, const krgrf::Point& b, float width)
{
    const vlbtest::FigureAt f = vlbtest::Figures(m)[figure];
    krgrf::Element& e = PageOf(m, f).elements.emplace_back();
    e.item.emplace<krgrf::Line>(krgrf::Line{a, b, krgrf::Pen{krgrf::Pen::Solid, width, 0}, false});
    e.figure = f.index;
}

// Moves a text so that the middle of its letters' near end (to a point) stands at a place, as a leader from
// the point reaches it.
void NearEndAt(krgrf::Document& m, krgrf::Text& t, const krgrf::Point& from, const krgrf::Point& at)
{
    const vlbtest::Box b = vlbtest::BoxOf(m, t);
    const float gap = 0.4f, x = at.x >= from.x ? at.x + gap - b.x0 : at.x - gap - b.x1;
    t.at.x += x, t.at.y += at.y - (b.y0 + b.y1) / 2;
}
} // namespace

// The checks see each way a line or a value that is not a value's own comes too close to it, planted in the
// figures of a detail that pass (the bottom face's MRd detail of the KR2 under a layer at 10 points): a
// leader 1 pt from another value, a leader through another force's arrowhead, two values at one point in the
// RTF's picture only, an arrow's shaft carried on to the neighbouring value, a stress block 0.2 mm wider than
// its stress.
TEST(Clearance, TheChecksSeeEachFaultPlanted)
{
    const std::unique_ptr<CVelbarnDoc> doc = ProjectOf(kReview[0]);
    vlbtest::Printouts printouts(*doc);
    ASSERT_NE(printouts.Result(), nullptr);
    const structBerekeningResultaat& r = *printouts.Result();
    ASSERT_FALSE(r.details[2].empty());
    const vlbtest::Laws laws = vlbtest::LawsOf(*doc);
    auto details = [&](const krgrf::Document& m) { vlbtest::DetailsTrueToTheirLevels(m, r, laws, "KR2"); };
    const krgrf::Document rtf = printouts.Model(OUTPUT_RTF, 10, "KR2 rtf");
    const krgrf::Document rtfModel = printouts.PageModel();
    const std::string rtfFile = printouts.Rtf();
    const krgrf::Document model = printouts.Model(OUTPUT_PRINTER, 10, "KR2 printer");
    for (const std::string& m : FailuresOf([&] { details(model), details(rtf); }))
        ADD_FAILURE() << "unplanted: " << m;
    ASSERT_FALSE(HasFailure());
    const structDetail& det = r.details[2][0];
    const size_t strainAt = vlbtest::DetailFigure(r, 1, 0, 0), stressAt = strainAt + 1;
    const std::vector<vlbtest::FigureAt> figures = vlbtest::Figures(model);
    ASSERT_GT(figures.size(), stressAt);
    const vlbtest::StressBlock block(figures[stressAt], det, vlbtest::ConcreteOf(r), laws, false, model);
    const std::vector<vlbtest::Level> forces = vlbtest::ForceLevels(det, figures[stressAt].box(), block);
    const std::vector<vlbtest::Level> strains = vlbtest::StrainLevels(det, figures[strainAt].box());
    // two forces of other values, the first the section's concrete, the other a bar's
    size_t a = forces.size(), b = forces.size();
    for (size_t i = 0; i < forces.size(); ++i)
        if (det.niveaus[i].soort != 1 && det.niveaus[i].kracht < -1 && a == forces.size())
            a = i;
    for (size_t i = 0; i < forces.size(); ++i)
        if (det.niveaus[i].soort == 1 && b == forces.size())
            b = i;
    ASSERT_LT(a, forces.size());
    ASSERT_LT(b, forces.size());
    ASSERT_NE(forces[a].value, forces[b].value);
    ASSERT_GE(strains.size(), 2u);
    {
        // the bar's value led from its point past the corner of the concrete's value nearest to it, 1 pt from
        // that corner (the concrete's value stays where it stands)
        krgrf::Document planted = model;
        krgrf::Text* own = ValueIn(planted, stressAt, forces[b].value);
        const krgrf::Text* other = ValueIn(planted, stressAt, forces[a].value);
        ASSERT_NE(own, nullptr);
        ASSERT_NE(other, nullptr);
        const krgrf::Point from{forces[b].x, forces[b].y};
        const vlbtest::Box box = vlbtest::BoxOf(planted, *other);
        // (a corner the line from the point to it passes with the whole value on one side, and across that
        // line away from the value)
        const krgrf::Point corners[] = {
            {box.x0, box.y0}, {box.x1, box.y0}, {box.x0, box.y1}, {box.x1, box.y1}};
        auto side = [&](const krgrf::Point& c, const krgrf::Point& k)
        { return (c.x - from.x) * (k.y - from.y) - (c.y - from.y) * (k.x - from.x); };
        // (one that crosses no line of the figure: crossing another leader is a fault of its own)
        const std::vector<krgrf::Line> lines = vlbtest::LinesOf(figures[stressAt]);
        auto crossing = [&](const krgrf::Point& p, const krgrf::Point& q)
        {
            auto turn = [](const krgrf::Point& u, const krgrf::Point& v, const krgrf::Point& w)
            { return (v.x - u.x) * (w.y - u.y) - (v.y - u.y) * (w.x - u.x); };
            return std::any_of(lines.begin(), lines.end(),
                               [&](const krgrf::Line& l) {
                                   return turn(p, q, l.a) * turn(p, q, l.b) < 0 &&
                                          turn(l.a, l.b, p) * turn(l.a, l.b, q) < 0;
                               });
        };
        krgrf::Point end{};
        bool found = false;
        for (const krgrf::Point& c : corners)
        {
            float least = 0, most = 0;
            for (const krgrf::Point& k : corners)
                least = std::min(least, side(c, k)), most = std::max(most, side(c, k));
            if (least < 0 && most > 0)
                continue;
            const float length = vlbtest::Distance(from, c), away = most > 0 ? -1.0f : 1.0f;
            const krgrf::Point past{c.x - away * (c.y - from.y) / length * 0.3528f,
                                    c.y + away * (c.x - from.x) / length * 0.3528f};
            end = {from.x + 1.3f * (past.x - from.x), from.y + 1.3f * (past.y - from.y)};
            if ((found = !crossing(from, end)))
                break;
        }
        ASSERT_TRUE(found);
        NearEndAt(planted, *own, from, end);
        Plant(planted, stressAt, from, end, 0.1f);
        const std::vector<std::string> messages = FailuresOf([&] { details(planted); });
        EXPECT_LE(1u, Saying(messages, forces[a].value + " stands 0.35")) << testing::PrintToString(messages);
    }
    {
        // the bar's value led from its point straight through the concrete's arrowhead
        krgrf::Document planted = model;
        krgrf::Text* own = ValueIn(planted, stressAt, forces[b].value);
        ASSERT_NE(own, nullptr);
        const krgrf::Point from{forces[b].x, forces[b].y}, head = forces[a].head;
        const krgrf::Point end{from.x + 1.5f * (head.x - from.x), from.y + 1.5f * (head.y - from.y)};
        NearEndAt(planted, *own, from, end);
        Plant(planted, stressAt, from, end, 0.1f);
        EXPECT_LE(
            1u, Saying(FailuresOf([&] { details(planted); }), "passes the arrowhead of " + forces[a].value));
    }
    {
        // the bar's value led from its point through the end of a barb of the concrete's arrowhead, clear of
        // its point
        krgrf::Document planted = model;
        krgrf::Text* own = ValueIn(planted, stressAt, forces[b].value);
        ASSERT_NE(own, nullptr);
        const krgrf::Point from{forces[b].x, forces[b].y}, head = forces[a].head;
        krgrf::Point end{};
        float clear = 0;
        for (const krgrf::Line& l : vlbtest::LinesOf(figures[stressAt]))
        {
            const bool atHead = vlbtest::Distance(l.a, head) < 0.05f,
                       atEnd = vlbtest::Distance(l.b, head) < 0.05f;
            // (a barb: a line of the diagram, not a thin leader, from the head but for the shaft)
            if (!(atHead || atEnd) || l.pen.width < 0.15f || vlbtest::Distance(forces[a].foot, l) < 0.05f)
                continue;
            const krgrf::Point barb = atHead ? l.b : l.a;
            const krgrf::Point past{from.x + 1.3f * (barb.x - from.x), from.y + 1.3f * (barb.y - from.y)};
            if (const float d = vlbtest::Distance(head, krgrf::Line{from, past, {}, false}); d > clear)
                clear = d, end = past;
        }
        ASSERT_GT(clear, 0.6f) << "no barb whose end a leader passes clear of the head's point";
        NearEndAt(planted, *own, from, end);
        Plant(planted, stressAt, from, end, 0.1f);
        const std::vector<std::string> messages = FailuresOf([&] { details(planted); });
        EXPECT_LE(1u, Saying(messages, "passes the arrowhead of " + forces[a].value))
            << testing::PrintToString(messages);
    }
    {
        // two strains at one point of the RTF's picture, not of its page model
        std::vector<vlbtest::RtfPicture> pictures = vlbtest::RtfPictures(rtfFile);
        bool moved = false;
        for (vlbtest::RtfPicture& picture : pictures)
        {
            const std::vector<vlbtest::Drawn> drawn = vlbtest::ReadMetafile(picture.bytes, "KR2");
            const auto first =
                           std::find_if(drawn.begin(), drawn.end(),
                                        [&](const vlbtest::Drawn&d) { return d.text == strains[0].value; }),
                       second =
                           std::find_if(drawn.begin(), drawn.end(),
                                        [&](const vlbtest::Drawn&d) { return d.text == strains[1].value; });
            if (moved || first == drawn.end() || second == drawn.end())
                continue;
            std::string bytes = picture.bytes;
            bytes.replace(second->record + 36, 8, picture.bytes.substr(first->record + 36, 8));
            const std::string planted = vlbtest::WithPicture(rtfFile, picture, bytes);
            const krgrf::Document read = vlbtest::AsItsPicturesShowIt(rtfModel, planted, "KR2 rtf");
            const std::vector<std::string> messages = FailuresOf([&] { details(read); });
            EXPECT_LE(1u, Saying(messages, strains[0].value + " and " + strains[1].value +
                                               " stand within the clearance of each other") +
                              Saying(messages, strains[1].value + " and " + strains[0].value +
                                                   " stand within the clearance of each other"))
                << testing::PrintToString(messages);
            moved = true;
        }
        EXPECT_TRUE(moved) << "no picture of the strains " << strains[0].value << " and " << strains[1].value;
    }
    {
        // the concrete's arrow carried on from its head to the nearest other value
        krgrf::Document planted = model;
        const std::vector<vlbtest::Box> values = vlbtest::ValueBoxes(figures[stressAt], planted);
        const vlbtest::Box* nearest = nullptr;
        for (const vlbtest::Box& v : values)
            if (v.text != forces[a].value &&
                (nearest == nullptr ||
                 vlbtest::Distance(forces[a].head, v) < vlbtest::Distance(forces[a].head, *nearest)))
                nearest = &v;
        ASSERT_NE(nearest, nullptr);
        const krgrf::Point to{std::clamp(forces[a].head.x, nearest->x0, nearest->x1),
                              std::clamp(forces[a].head.y, nearest->y0, nearest->y1)};
        Plant(planted, stressAt, forces[a].head, to, 0.2f);
        const std::vector<std::string> messages = FailuresOf([&] { details(planted); });
        EXPECT_LE(1u, Saying(messages, nearest->text + " stands 0 mm from a line"));
        EXPECT_LE(1u, Saying(messages, "neither the axis, an arrow, a leader nor the stress block"));
    }
    {
        // the stress block drawn 0.2 mm wider than its stress, with the arrows at its edge: every line of the
        // diagram right of its axis
        krgrf::Document planted = model;
        const vlbtest::FigureAt f = vlbtest::Figures(planted)[stressAt];
        const float axis = f.box().ToPage(0, 0).x;
        size_t moved = 0;
        for (krgrf::Element& e : PageOf(planted, f).elements)
            if (auto* l = std::get_if<krgrf::Line>(&e.item);
                l && e.figure == f.index && l->pen.width >= 0.15f)
                for (krgrf::Point* p : {&l->a, &l->b})
                    if (p->x > axis + 0.01f)
                        p->x += 0.2f, ++moved;
        ASSERT_GT(moved, 0u);
        EXPECT_LE(1u, Saying(FailuresOf([&] { details(planted); }), "off its law"));
    }
}
