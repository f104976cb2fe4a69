// Checks of the laid-out page model: where its texts, figures and tables stand on the sheet.
#pragma once

#include <krgrf/page.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace vlbtest
{
// The box a text covers on the sheet (mm, y down): its run along the baseline, 0.75 em above it and 0.25 em
// below; a text at 90 degrees reads upwards.
struct Box
{
    float x0, y0, x1, y1;
    std::string text;
    float base = 0;       // the baseline's height of an unrotated text
    bool upwards = false; // a text at 90 degrees
    float cell = 0;       // the width of a character
};

inline Box BoxOf(const krgrf::Document& doc, const krgrf::Text& t)
{
    const krgrf::Font& f = doc.FontOf(t.font);
    float dx = 0, dy = 0;
    krgrf::TextOffset(t, f, dx, dy);
    // the letters only: blanks at either end take no room
    const size_t first = t.text.find_first_not_of(' '), last = t.text.find_last_not_of(' ');
    const float cw = f.height * krgrf::kMonoAdvance;
    const float a = cw * static_cast<float>(first), b = cw * static_cast<float>(last + 1);
    const float up = 0.75f * f.height, down = 0.25f * f.height;
    const std::string plain = krgrf::PlainUtf8(t.text, t.attr);
    if (std::abs(t.angle - 90) < 0.01f)
    {
        const float sx = t.at.x + dy, sy = t.at.y - dx;
        return {sx - up, sy - b, sx + down, sy - a, plain, 0, true, cw};
    }
    EXPECT_NEAR(t.angle, 0, 0.01f) << plain;
    const float sx = t.at.x + dx, sy = t.at.y + dy;
    return {sx + a, sy - up, sx + b, sy + down, plain, sy, false, cw};
}

// Two texts closer than a blank's part: they read as one ("825" for 8 and 25).
inline bool Overlap(const Box& a, const Box& b, float gap = 0.4f)
{
    return a.x0 < b.x1 + gap && b.x0 < a.x1 + gap && a.y0 < b.y1 && b.y0 < a.y1;
}

// Two texts of one direction side by side on one line (their boxes overlap across it) closer along it than
// two blanks of the larger font: they read as one ("10 25" for a cover 25 and a stirrup 10 a millimetre
// apart), as the columns of a table stand apart by two blanks.
inline bool ReadAsOne(const Box& a, const Box& b)
{
    if (a.upwards != b.upwards)
        return false;
    // on one line: their boxes overlap across it by more than a touch (the lines of a column touch)
    const float room = 2 * std::max(a.cell, b.cell), touch = 0.01f;
    if (a.upwards)
        return a.x0 < b.x1 - touch && b.x0 < a.x1 - touch && a.y0 < b.y1 + room && b.y0 < a.y1 + room;
    return a.y0 < b.y1 - touch && b.y0 < a.y1 - touch && a.x0 < b.x1 + room && b.x0 < a.x1 + room;
}

// Whether a line crosses a box.
inline bool Crosses(const krgrf::Line& l, const Box& b)
{
    // Liang-Barsky: the part of the segment inside the box.
    const float dx = l.b.x - l.a.x, dy = l.b.y - l.a.y;
    float t0 = 0, t1 = 1;
    const float p[4] = {-dx, dx, -dy, dy}, q[4] = {l.a.x - b.x0, b.x1 - l.a.x, l.a.y - b.y0, b.y1 - l.a.y};
    for (int i = 0; i < 4; ++i)
    {
        if (p[i] == 0)
        {
            if (q[i] < 0)
                return false;
            continue;
        }
        const float t = q[i] / p[i];
        if (p[i] < 0)
            t0 = std::max(t0, t);
        else
            t1 = std::min(t1, t);
    }
    return t0 <= t1;
}

// The boxes of the texts of a sheet that hold letters: those of its figures, and its lines.
inline void TextBoxes(const krgrf::Document& doc, const krgrf::Page& page, std::vector<Box>& figure,
                      std::vector<Box>& flow)
{
    for (const krgrf::Element& e : page.elements)
        if (const auto* t = std::get_if<krgrf::Text>(&e.item);
            t && t->text.find_first_not_of(' ') != std::string::npos)
            (e.figure >= 0 ? figure : flow).push_back(BoxOf(doc, *t));
}

// Every text of the figures of a printout stands on the sheet's text area, clear of every other text and, on
// its line, two blanks from the next; the lines of the text flow stand clear of each other, and those beside
// a figure that takes no lines end before it.
inline void FigureTextsStandClear(const krgrf::Document& doc, const std::string& name)
{
    const float left = doc.marginLeft, right = doc.pageWidth - doc.marginRight;
    for (const krgrf::Page& page : doc.pages)
    {
        std::vector<Box> figure, flow;
        TextBoxes(doc, page, figure, flow);
        for (size_t i = 0; i < flow.size(); ++i)
            for (size_t j = i + 1; j < flow.size(); ++j)
                EXPECT_FALSE(Overlap(flow[i], flow[j], 0))
                    << name << " sheet " << page.number << ": " << flow[i].text << " over " << flow[j].text;
        for (size_t i = 0; i < figure.size(); ++i)
        {
            const Box& a = figure[i];
            EXPECT_GE(a.x0, left - 0.01f) << name << " sheet " << page.number << ": " << a.text;
            EXPECT_LE(a.x1, right + 0.01f) << name << " sheet " << page.number << ": " << a.text;
            for (size_t j = i + 1; j < figure.size(); ++j)
                EXPECT_FALSE(Overlap(a, figure[j]) || ReadAsOne(a, figure[j]))
                    << name << " sheet " << page.number << ": " << a.text << " over or beside "
                    << figure[j].text;
            for (const Box& b : flow)
                EXPECT_FALSE(Overlap(a, b) || ReadAsOne(a, b))
                    << name << " sheet " << page.number << ": " << a.text << " over or beside the line "
                    << b.text;
        }
        for (const krgrf::Figure& f : page.figures)
        {
            if (f.reserved != 0)
                continue;
            for (const Box& b : flow)
            {
                if (b.base > f.y && b.y0 < f.y + f.h)
                {
                    EXPECT_LE(b.x1, f.x + 0.01f) << name << " sheet " << page.number << ": " << b.text;
                }
            }
        }
    }
}

// Every line and shape of a figure stands between the sheet's rules, within its text area and off the lines
// of the text flow; a figure's text stands off the lines (its letters, a little inside their cells) and the
// filled shapes (bars) of the sheet's figures.
inline void FiguresStayInTheirFrame(const krgrf::Document& doc, const std::string& name)
{
    const float left = doc.marginLeft - 0.01f, right = doc.pageWidth - doc.marginRight + 0.01f;
    const float top = doc.marginTop - 0.01f, bottom = doc.pageHeight - doc.marginBottom + 0.01f;
    for (const krgrf::Page& page : doc.pages)
    {
        std::vector<Box> figure, flow;
        TextBoxes(doc, page, figure, flow);
        const std::string sheet = name + " sheet " + std::to_string(page.number) + ": ";
        auto within = [&](const krgrf::Point& p, const char* what)
        {
            EXPECT_TRUE(p.x >= left && p.x <= right && p.y >= top && p.y <= bottom)
                << sheet << what << " at " << p.x << ", " << p.y << " beyond the rules";
        };
        for (const krgrf::Element& e : page.elements)
        {
            if (e.figure < 0)
                continue;
            if (const auto* l = std::get_if<krgrf::Line>(&e.item))
            {
                within(l->a, "a line");
                within(l->b, "a line");
                for (const Box& b : flow)
                    EXPECT_FALSE(Crosses(*l, b)) << sheet << "a line of a figure over " << b.text;
            }
            else if (const auto* p = std::get_if<krgrf::Polygon>(&e.item))
            {
                for (const krgrf::Point& q : p->points)
                    within(q, "a shape");
            }
            else if (const auto* t = std::get_if<krgrf::Text>(&e.item);
                     t && t->text.find_first_not_of(' ') != std::string::npos)
            {
                const Box box = BoxOf(doc, *t);
                const Box letters{box.x0 + 0.3f, box.y0 + 0.3f, box.x1 - 0.3f, box.y1 - 0.3f, box.text};
                for (const krgrf::Element& o : page.elements)
                {
                    if (o.figure < 0)
                        continue;
                    if (const auto* l = std::get_if<krgrf::Line>(&o.item))
                    {
                        EXPECT_FALSE(Crosses(*l, letters))
                            << sheet << box.text << " on a line of a figure from " << l->a.x << ", " << l->a.y
                            << " to " << l->b.x << ", " << l->b.y;
                    }
                    else if (const auto* s = std::get_if<krgrf::Polygon>(&o.item);
                             s && s->brush.style == krgrf::Brush::Solid && !s->points.empty())
                    {
                        Box shape{s->points[0].x, s->points[0].y, s->points[0].x, s->points[0].y, "shape"};
                        for (const krgrf::Point& q : s->points)
                        {
                            shape.x0 = std::min(shape.x0, q.x);
                            shape.y0 = std::min(shape.y0, q.y);
                            shape.x1 = std::max(shape.x1, q.x);
                            shape.y1 = std::max(shape.y1, q.y);
                        }
                        EXPECT_FALSE(Overlap(box, shape, 0))
                            << sheet << box.text << " on a filled shape at " << shape.x0 << ", " << shape.y0;
                    }
                }
            }
        }
    }
}
// No label at the foot of a sheet whose value begins the next: the last line of the text flow of a sheet
// (with no figure below it) neither ends in a colon ("Stirrup distance :" with its spacings on the next
// sheet) nor is a heading (bold, "Detailing" with its lines on the next sheet).
inline void LabelsStayWithTheirValues(const krgrf::Document& doc, const std::string& name)
{
    for (size_t i = 0; i + 1 < doc.pages.size(); ++i)
    {
        const krgrf::Text* last = nullptr;
        for (const krgrf::Element& e : doc.pages[i].elements)
            if (const auto* t = std::get_if<krgrf::Text>(&e.item);
                t && t->flow && t->text.find_first_not_of(' ') != std::string::npos &&
                (last == nullptr || t->at.y >= last->at.y))
                last = t;
        // a figure below it follows it on its sheet
        if (last == nullptr || std::any_of(doc.pages[i].figures.begin(), doc.pages[i].figures.end(),
                                           [&](const krgrf::Figure& f) { return f.y >= last->at.y; }))
            continue;
        const std::string text = last->text.substr(0, last->text.find_last_not_of(' ') + 1);
        EXPECT_NE(text.back(), ':') << name << " sheet " << doc.pages[i].number << " ends with \"" << text
                                    << "\", its value on the next";
        EXPECT_FALSE(doc.FontOf(last->font).bold)
            << name << " sheet " << doc.pages[i].number << " ends with the heading \"" << text << "\"";
    }
}
// The flow texts of a sheet from the top down.
inline std::vector<const krgrf::Text*> FlowTexts(const krgrf::Page& page)
{
    std::vector<const krgrf::Text*> texts;
    for (const krgrf::Element& e : page.elements)
        if (const auto* t = std::get_if<krgrf::Text>(&e.item);
            t && t->flow && t->text.find_first_not_of(' ') != std::string::npos)
            texts.push_back(t);
    std::stable_sort(texts.begin(), texts.end(),
                     [](const krgrf::Text* a, const krgrf::Text* b) { return a->at.y < b->at.y; });
    return texts;
}

// No figure begins a sheet: a figure that takes lines stands below a line of its sheet that is not of the
// sheet's head (the lines from the top down that another sheet has at the same places, but for the sheet's
// number), as a detail's diagrams stand below their title: at 10 points the title of a detail stood at the
// foot of a sheet and its diagrams began the next.
inline void FiguresFollowTheirLines(const krgrf::Document& doc, const std::string& name)
{
    if (doc.pages.size() < 3)
        return;
    for (size_t i = 1; i < doc.pages.size(); ++i)
    {
        const std::vector<const krgrf::Text*> texts = FlowTexts(doc.pages[i]),
                                              other = FlowTexts(doc.pages[i == 1 ? 2 : 1]);
        auto digitless = [](std::string text)
        {
            std::erase_if(text, [](char c) { return c >= '0' && c <= '9'; });
            return text;
        };
        size_t head = 0;
        while (head < texts.size() && std::any_of(other.begin(), other.end(),
                                                  [&](const krgrf::Text* o)
                                                  {
                                                      return digitless(o->text) ==
                                                                 digitless(texts[head]->text) &&
                                                             std::abs(o->at.y - texts[head]->at.y) < 0.01f;
                                                  }))
            ++head;
        for (const krgrf::Figure& f : doc.pages[i].figures)
        {
            if (f.reserved <= 0)
                continue;
            EXPECT_TRUE(std::any_of(texts.begin() + static_cast<std::ptrdiff_t>(head), texts.end(),
                                    [&](const krgrf::Text* t) { return t->at.y < f.y; }))
                << name << " sheet " << doc.pages[i].number << " begins with a figure";
        }
    }
}
} // namespace vlbtest
