// Labels of a figure's text columns against what the figure draws: areas they keep out of, the arrows of
// the forces they give.
#include <krgrf/krgrf.h>
#include <krgrf/page.h>
#include <testkit.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace
{
// A context drawing into a screen overview, where a figure's labels are placed, in the figure font of the
// height given: a figure started 60 x 80 mm of the world -10..190 x -10..810.
struct FigureSheet
{
    explicit FigureSheet(float points)
    {
        krg_RecreateFonts(nullptr, 12, 10, points, 12, 10, points, "", "");
        krg_InitthDC(&ctx, "krvlb", "", 1, 0, 2, 0, nullptr);
        krg_InitOleMeta(&ctx, "C:\\out", "C:\\", "KRVB");
        krg_InitMdeskthDC(&ctx, 168, 250, 0);
        krg_Init(&ctx, nullptr, nullptr, 4);
        krg_FigStart(&ctx, 80);
        krg_Init_Fig(&ctx, 20, ctx.fYPos, 60, 80, 0, -10, -10, 190, 810, FALSE, 1);
    }
    ~FigureSheet() { krg_DestroyDefaultFonts(); }
    FigureSheet(const FigureSheet&) = delete;
    FigureSheet& operator=(const FigureSheet&) = delete;
    testkit::TempDrive drive;
    tagTHDC ctx;
};

// Values keep out of an area of their figure (krg_TxtColArea: a stress block), neither on its outline nor
// within it, in the order of the points they name: two forces at the block's edge, set within the block and
// clear of its lines, stood there. At 16 points the labels placed in their order leave one of them no clear
// place: only the second placing, from the last label to the first, finds one for each (without it a value
// stood within the block, the two in the wrong order).
TEST(KrgrfFigure, ValuesKeepOutOfAnAreaInTheirPointsOrder)
{
    for (const float points : {10.0f, 16.0f})
    {
        SCOPED_TRACE(points);
        FigureSheet out(points);
        const KRG_PUNT block[] = {{0, 500}, {170, 800}, {0, 800}};
        krg_MoveTo(&out.ctx, 0, 500);
        for (const KRG_PUNT& p : block)
            krg_LineTo(&out.ctx, static_cast<float>(p.x), static_cast<float>(p.y));
        krg_TxtColArea(&out.ctx, block, 3);
        krg_InitTxtCol(&out.ctx, 10, TRUE);
        const float levels[] = {740, 680};
        for (const float y : levels)
            krg_FloatOutColDoel(&out.ctx, 5, y, 0, 2, -y, 1, 170 * (y - 500) / 300, y);
        TxtColPlot(&out.ctx);
        krg_FigEnd(&out.ctx);

        const krgrf::Document& doc = *krg_GetDocument(&out.ctx);
        const krgrf::Page& page = doc.pages.front();
        const krgrf::Figure& box = page.figures.at(0);
        std::vector<krgrf::Point> outline;
        for (const KRG_PUNT& p : block)
            outline.push_back(box.ToPage(static_cast<float>(p.x), static_cast<float>(p.y)));
        std::vector<krgrf::Box> values;
        for (const krgrf::Element& e : page.elements)
            if (const auto* t = std::get_if<krgrf::Text>(&e.item))
                values.push_back(krgrf::TextBox(*t, doc.FontOf(t->font)));
        ASSERT_EQ(values.size(), 2u);
        for (const krgrf::Box& v : values)
        {
            // no point of the outline within the letters, nor the letters' middle within the block
            for (size_t i = 0; i < outline.size(); ++i)
                for (int k = 0; k <= 100; ++k)
                {
                    const krgrf::Point &a = outline[i], &b = outline[(i + 1) % outline.size()];
                    const float x = a.x + (b.x - a.x) * static_cast<float>(k) / 100,
                                y = a.y + (b.y - a.y) * static_cast<float>(k) / 100;
                    EXPECT_FALSE(x > v.x0 && x < v.x1 && y > v.y0 && y < v.y1) << x << ", " << y;
                }
            const krgrf::Point c{(v.x0 + v.x1) / 2, (v.y0 + v.y1) / 2};
            const float edge = outline[0].x + (outline[1].x - outline[0].x) * (c.y - outline[0].y) /
                                                  (outline[1].y - outline[0].y);
            EXPECT_FALSE(c.y > outline[1].y && c.y < outline[0].y && c.x < edge) << "within the block";
        }
        // the higher force's value above the lower's
        EXPECT_LE(values[0].y1, values[1].y0 + 0.01f);
        ASSERT_TRUE(krg_End(&out.ctx));
    }
}

// A value stands neither at another force's arrowhead nor on an arrow (krg_TxtColPijl): set where the
// other's arrow ends, the arrow read as that value's. Two arrows one above the other pointing right, the
// upper one's value set just beyond the lower one's head.
TEST(KrgrfFigure, NoValueStandsAtAnotherForcesArrowhead)
{
    for (const float points : {10.0f, 16.0f})
    {
        SCOPED_TRACE(points);
        FigureSheet out(points);
        struct Arrow
        {
            float x0, x1, y, valueX;
            int align;
        };
        const Arrow arrows[] = {{100, 130, 740, 131, 2}, {100, 130, 700, 185, 3}};
        krg_InitTxtCol(&out.ctx, 10, TRUE);
        for (const Arrow& a : arrows)
        {
            krg_MoveTo(&out.ctx, a.x0, a.y);
            krg_LineTo(&out.ctx, a.x1, a.y);
            krg_FloatOutColDoel(&out.ctx, a.valueX, 700, 0, a.align, -a.y, 1, a.x1, a.y);
            krg_TxtColPijl(&out.ctx, a.x0, a.y, a.x1, a.y);
        }
        TxtColPlot(&out.ctx);
        krg_FigEnd(&out.ctx);

        const krgrf::Document& doc = *krg_GetDocument(&out.ctx);
        const krgrf::Page& page = doc.pages.front();
        const krgrf::Figure& box = page.figures.at(0);
        std::vector<krgrf::Text> values;
        for (const krgrf::Element& e : page.elements)
            if (const auto* t = std::get_if<krgrf::Text>(&e.item))
                values.push_back(*t);
        ASSERT_EQ(values.size(), 2u);
        for (size_t i = 0; i < 2; ++i)
        {
            const krgrf::Box v = krgrf::TextBox(values[i], doc.FontOf(values[i].font));
            const float em = doc.FontOf(values[i].font).height;
            for (size_t k = 0; k < 2; ++k)
            {
                const krgrf::Point foot = box.ToPage(arrows[k].x0, arrows[k].y),
                                   head = box.ToPage(arrows[k].x1, arrows[k].y);
                // (the value of arrow k is values[k]: its text is the arrow's height)
                if (values[i].text != std::to_string(static_cast<int>(-arrows[k].y)) + ".0")
                {
                    const float dx = std::max({v.x0 - head.x, 0.0f, head.x - v.x1}),
                                dy = std::max({v.y0 - head.y, 0.0f, head.y - v.y1});
                    EXPECT_GE(std::hypot(dx, dy), em) << values[i].text << " at the head of arrow " << k;
                }
                EXPECT_FALSE(head.y > v.y0 - 0.1f && head.y < v.y1 + 0.1f &&
                             std::max(foot.x, v.x0) < std::min(head.x, v.x1))
                    << values[i].text << " on arrow " << k;
            }
        }
        ASSERT_TRUE(krg_End(&out.ctx));
    }
}
// Where no place is clear, a value takes the place with the least fault: beside a line rather than over
// another text. A figure ruled across and beyond its box every few tenths of a millimetre leaves no place
// clear of its lines; the value set over a text of the figure moves off it.
TEST(KrgrfFigure, AValueWithNoClearPlaceStandsOffTheTextsLetters)
{
    for (const float points : {10.0f, 16.0f})
    {
        SCOPED_TRACE(points);
        FigureSheet out(points);
        for (float y = -10; y <= 810; y += 4)
        {
            krg_MoveTo(&out.ctx, -400, y);
            krg_LineTo(&out.ctx, 600, y);
        }
        krg_TextOut(&out.ctx, 90, 400, 0, 1, "NOTE", -1);
        krg_InitTxtCol(&out.ctx, 10, TRUE);
        krg_FloatOutCol(&out.ctx, 90, 400, 0, 1, 123.4f, 1);
        TxtColPlot(&out.ctx);
        krg_FigEnd(&out.ctx);

        const krgrf::Document& doc = *krg_GetDocument(&out.ctx);
        const krgrf::Page& page = doc.pages.front();
        std::vector<krgrf::Box> note, value;
        for (const krgrf::Element& e : page.elements)
            if (const auto* t = std::get_if<krgrf::Text>(&e.item))
                (t->text == "NOTE" ? note : value).push_back(krgrf::TextBox(*t, doc.FontOf(t->font)));
        ASSERT_EQ(note.size(), 1u);
        ASSERT_EQ(value.size(), 1u);
        const krgrf::Box &n = note[0], &v = value[0];
        EXPECT_FALSE(v.x0 < n.x1 && n.x0 < v.x1 && v.y0 < n.y1 && n.y0 < v.y1)
            << "the value over the text: " << v.x0 << ".." << v.x1 << " x " << v.y0 << ".." << v.y1;
        ASSERT_TRUE(krg_End(&out.ctx));
    }
}
} // namespace
