// Checks of what a figure says against the numbers under it, read from the page model: a detail's values,
// lines and stress blocks against its levels and the laws of its concrete (the section figure's checks are
// in section_figure.h). The heights and values expected come from the result and its input, mapped onto the
// sheet through the figure's world box.
#pragma once

#include "example.h"
#include "layout.h"

#include <krbet/materials.h>
#include <vlbcalc/Records.h>

#include <krgrf/page.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

namespace vlbtest
{
// A figure box of a sheet: the sheet and its index there.
struct FigureAt
{
    const krgrf::Page* page = nullptr;
    int index = -1;
    const krgrf::Figure& box() const { return page->figures[static_cast<size_t>(index)]; }
};

// Every figure box of a printout, sheet after sheet.
inline std::vector<FigureAt> Figures(const krgrf::Document& doc)
{
    std::vector<FigureAt> figures;
    for (const krgrf::Page& page : doc.pages)
        for (size_t i = 0; i < page.figures.size(); ++i)
            figures.push_back({&page, static_cast<int>(i)});
    return figures;
}

// The lines and the texts with letters of a figure box.
inline std::vector<krgrf::Line> LinesOf(const FigureAt& f)
{
    std::vector<krgrf::Line> lines;
    for (const krgrf::Element& e : f.page->elements)
        if (const auto* l = std::get_if<krgrf::Line>(&e.item); l && e.figure == f.index)
            lines.push_back(*l);
    return lines;
}

inline std::vector<krgrf::Text> TextsOf(const FigureAt& f)
{
    std::vector<krgrf::Text> texts;
    for (const krgrf::Element& e : f.page->elements)
        if (const auto* t = std::get_if<krgrf::Text>(&e.item);
            t && e.figure == f.index && t->text.find_first_not_of(' ') != std::string::npos)
            texts.push_back(*t);
    return texts;
}

// A contour of a part of the concrete (mm of the section, y upwards).
using Ring = std::vector<std::array<double, 2>>;

// The concrete of a result: its main part and its compression layer.
inline std::vector<Ring> ConcreteOf(const structBerekeningResultaat& r)
{
    std::vector<Ring> parts;
    for (const CContour* c : {&r.buitenContour, &r.laagContour})
        if (!c->empty())
        {
            parts.emplace_back();
            for (const ContourPunt& p : *c)
                parts.back().push_back({p.x, p.y});
        }
    return parts;
}

// A point of a figure's world (y upwards) from the sheet.
inline krgrf::Point ToWorld(const krgrf::Figure& f, const krgrf::Point& p)
{
    return {(p.x - f.origin.x) / f.scale.x + f.world.x0, (f.origin.y - p.y) / f.scale.y + f.world.y0};
}

inline float Distance(const krgrf::Point& a, const krgrf::Point& b)
{
    return std::hypot(a.x - b.x, a.y - b.y);
}

inline float Distance(const krgrf::Point& p, const Box& b)
{
    const float dx = std::max({b.x0 - p.x, 0.0f, p.x - b.x1}), dy = std::max({b.y0 - p.y, 0.0f, p.y - b.y1});
    return std::hypot(dx, dy);
}

// A box grown by a margin on every side.
inline Box Grown(Box b, float margin)
{
    b.x0 -= margin, b.y0 -= margin, b.x1 += margin, b.y1 += margin;
    return b;
}

// Whether a line joins the point at to a text's box: one end on the point, the other at the box.
inline bool Joins(const krgrf::Line& l, const krgrf::Point& at, const Box& box)
{
    for (const auto& [near, far] : {std::pair{l.a, l.b}, std::pair{l.b, l.a}})
        if (Distance(near, at) < 0.3f && Distance(far, box) < 1.0f && Distance(near, box) > 0.2f &&
            Distance(near, far) > 0.5f)
            return true;
    return false;
}

// One perfect matching of rows to columns where allowed(row, column), by augmenting paths; -1 where a row
// has none.
inline std::vector<int> Match(size_t rows, size_t columns, const std::function<bool(size_t, size_t)>& allowed)
{
    std::vector<int> ofColumn(columns, -1), ofRow(rows, -1);
    std::function<bool(size_t, std::vector<bool>&)> augment = [&](size_t r, std::vector<bool>& seen)
    {
        for (size_t c = 0; c < columns; ++c)
        {
            if (seen[c] || !allowed(r, c))
                continue;
            seen[c] = true;
            if (ofColumn[c] < 0 || augment(static_cast<size_t>(ofColumn[c]), seen))
            {
                ofColumn[c] = static_cast<int>(r);
                ofRow[r] = static_cast<int>(c);
                return true;
            }
        }
        return false;
    };
    for (size_t r = 0; r < rows; ++r)
    {
        std::vector<bool> seen(columns, false);
        augment(r, seen);
    }
    return ofRow;
}

// ---- a detail's diagrams ----

// A level of a diagram on the sheet: the height of its line or arrow, the point its value names (where the
// line leaves the axis, the arrow's foot or head), the other end of its line or arrow, and its value as
// printed.
struct Level
{
    float y, x, end;
    std::string value;
    // a force's arrow: its foot and its head
    bool arrow = false;
    krgrf::Point foot{}, head{};
};

// Whether two lines run along each other: one lies on the other over more than a touch, so that the one drawn
// later is not seen.
inline bool RunAlong(const krgrf::Line& a, const krgrf::Line& b)
{
    const float dx = a.b.x - a.a.x, dy = a.b.y - a.a.y, len = std::hypot(dx, dy);
    if (len < 1e-3f || std::hypot(b.b.x - b.a.x, b.b.y - b.a.y) < 1e-3f)
        return false;
    const float ux = dx / len, uy = dy / len;
    auto across = [&](const krgrf::Point& p) { return (p.x - a.a.x) * uy - (p.y - a.a.y) * ux; };
    auto along = [&](const krgrf::Point& p) { return (p.x - a.a.x) * ux + (p.y - a.a.y) * uy; };
    if (std::fabs(across(b.a)) > 0.15f || std::fabs(across(b.b)) > 0.15f)
        return false;
    return std::min(len, std::max(along(b.a), along(b.b))) -
               std::max(0.0f, std::min(along(b.a), along(b.b))) >
           0.5f;
}

// A value as the printout prints it: one that rounds to zero as 0.
inline std::string Printed(double value, int decimals)
{
    float v = static_cast<float>(value);
    if (std::fabs(v) < 0.5f * std::pow(10.0f, -static_cast<float>(decimals)))
        v = 0;
    char text[64];
    std::snprintf(text, sizeof text, "%.*f", decimals, static_cast<double>(v));
    return text;
}

// The levels of a detail's strain diagram (its first box): the strain at each level's height, drawn from the
// axis.
inline std::vector<Level> StrainLevels(const structDetail& det, const krgrf::Figure& box)
{
    std::vector<Level> levels;
    for (const structDetailNivo& n : det.niveaus)
    {
        const krgrf::Point at = box.ToPage(0, static_cast<float>(n.positie)),
                           end =
                               box.ToPage(static_cast<float>(-10000 * n.rek), static_cast<float>(n.positie));
        const Level level{at.y, at.x, end.x, Printed(n.rek * 1000, 2)};
        // one value for two levels at one height with one strain (the boundary of two parts)
        if (std::none_of(levels.begin(), levels.end(),
                         [&](const Level& l)
                         { return std::fabs(l.y - level.y) < 1e-3f && l.value == level.value; }))
            levels.push_back(level);
    }
    return levels;
}

// The marks of a figure box: its lines and the edges of its filled areas (marked as such).
struct Mark
{
    krgrf::Line line;
    bool fill = false;
};

inline std::vector<Mark> MarksOf(const FigureAt& f)
{
    std::vector<Mark> strokes;
    for (const krgrf::Element& e : f.page->elements)
    {
        if (e.figure != f.index)
            continue;
        if (const auto* l = std::get_if<krgrf::Line>(&e.item))
            strokes.push_back({*l, false});
        else if (const auto* p = std::get_if<krgrf::Polygon>(&e.item))
            for (size_t i = 0; i < p->points.size(); ++i)
                strokes.push_back(
                    {krgrf::Line{p->points[i], p->points[(i + 1) % p->points.size()], p->pen, false}, true});
    }
    return strokes;
}

// Whether a stroke runs between two points (either way), within tol mm on the sheet.
inline bool Between(const krgrf::Line& l, const krgrf::Point& a, const krgrf::Point& b, float tol = 0.05f)
{
    return (Distance(l.a, a) < tol && Distance(l.b, b) < tol) ||
           (Distance(l.a, b) < tol && Distance(l.b, a) < tol);
}

// The boxes of a figure's values.
inline std::vector<Box> ValueBoxes(const FigureAt& f, const krgrf::Document& doc)
{
    std::vector<Box> values;
    for (const krgrf::Text& t : TextsOf(f))
        values.push_back(BoxOf(doc, t));
    return values;
}

// The least gap a reader sees between a value's letters and a line or another value, and between a leader and
// another force's arrowhead or another leader's end: a part of the letters' height (1.5 pt at 10 pt).
constexpr float kClearance = 0.15f;

inline float Clearance(const Box& v)
{
    return kClearance * (v.upwards ? v.x1 - v.x0 : v.y1 - v.y0);
}

inline float Distance(const krgrf::Point& p, const krgrf::Line& l)
{
    const float dx = l.b.x - l.a.x, dy = l.b.y - l.a.y, length = dx * dx + dy * dy;
    const float t =
        length > 0 ? std::clamp(((p.x - l.a.x) * dx + (p.y - l.a.y) * dy) / length, 0.0f, 1.0f) : 0;
    return std::hypot(p.x - l.a.x - t * dx, p.y - l.a.y - t * dy);
}

// The gap between a line and a box (0 where it runs through it).
inline float Distance(const krgrf::Line& l, const Box& b)
{
    if (Crosses(l, b))
        return 0;
    float d = std::min(Distance(l.a, b), Distance(l.b, b));
    for (const krgrf::Point& corner : {krgrf::Point{b.x0, b.y0}, krgrf::Point{b.x1, b.y0},
                                       krgrf::Point{b.x0, b.y1}, krgrf::Point{b.x1, b.y1}})
        d = std::min(d, Distance(corner, l));
    return d;
}

// The gap between two lines (0 where they cross).
inline float Distance(const krgrf::Line& a, const krgrf::Line& b)
{
    auto side = [](const krgrf::Point& p, const krgrf::Point& q, const krgrf::Point& r)
    { return (q.x - p.x) * (r.y - p.y) - (q.y - p.y) * (r.x - p.x); };
    if (side(a.a, a.b, b.a) * side(a.a, a.b, b.b) < 0 && side(b.a, b.b, a.a) * side(b.a, b.b, a.b) < 0)
        return 0;
    return std::min({Distance(a.a, b), Distance(a.b, b), Distance(b.a, a), Distance(b.b, a)});
}

inline float Distance(const Box& a, const Box& b)
{
    return std::hypot(std::max({a.x0 - b.x1, 0.0f, b.x0 - a.x1}), std::max({a.y0 - b.y1, 0.0f, b.y0 - a.y1}));
}

// One clearance rule for every value of a diagram (its levels matched to its values): no line of the figure
// but the value's own leader (outlines, blocks, arrows and their heads, axes, other leaders and their ends)
// comes within the clearance of its letters, no two values come within it of each other, and no leader comes
// within it of another force's arrowhead or of another leader's end. Closer, a line reads as the value's own
// (a leader passing a value's last digit pairs it with that leader's point) and two values read as one.
inline void ValuesKeepTheirClearance(const FigureAt& f, const std::vector<Level>& levels,
                                     const std::vector<int>& match, const krgrf::Document& doc,
                                     const std::string& where)
{
    const std::vector<Box> values = ValueBoxes(f, doc);
    const std::vector<Mark> marks = MarksOf(f);
    // (float rounding, and the hundredths of a millimetre a metafile holds)
    const float tolerance = 0.02f;
    // the leaders: a thin line from a level's point to that level's value, and its end at the value
    struct Leader
    {
        size_t mark, level, value;
        krgrf::Point end;
    };
    std::vector<Leader> leaders;
    for (size_t m = 0; m < marks.size(); ++m)
        for (size_t i = 0; i < levels.size(); ++i)
            for (size_t k = 0; k < values.size(); ++k)
            {
                const krgrf::Line& l = marks[m].line;
                const krgrf::Point at{levels[i].x, levels[i].y};
                if (!marks[m].fill && l.pen.width < 0.15f && Joins(l, at, values[k]) &&
                    (static_cast<int>(k) == match[i] || values[k].text == levels[i].value))
                    leaders.push_back({m, i, k, Distance(l.a, at) < Distance(l.b, at) ? l.b : l.a});
            }
    auto ownLeader = [&](size_t m, size_t k)
    {
        return std::any_of(leaders.begin(), leaders.end(),
                           [&](const Leader& l) { return l.mark == m && l.value == k; });
    };
    // (what a line is: another value's leader, an arrow, or a line of the diagram)
    auto named = [&](size_t m)
    {
        for (const Leader& l : leaders)
            if (l.mark == m)
                return " (the leader of " + levels[l.level].value + ")";
        for (const Level& l : levels)
            if (l.arrow &&
                (Distance(l.head, marks[m].line) < 0.05f ||
                 (Distance(l.foot, marks[m].line) < 0.05f && Distance(l.head, marks[m].line) < 0.05f)))
                return " (the arrow of " + l.value + ")";
        return std::string();
    };
    for (size_t k = 0; k < values.size(); ++k)
    {
        const float c = Clearance(values[k]) - tolerance;
        for (size_t m = 0; m < marks.size(); ++m)
            if (!ownLeader(m, k) && Distance(marks[m].line, values[k]) < c)
            {
                ADD_FAILURE() << where << values[k].text << " stands " << Distance(marks[m].line, values[k])
                              << " mm from a line from " << marks[m].line.a.x << ", " << marks[m].line.a.y
                              << " to " << marks[m].line.b.x << ", " << marks[m].line.b.y << named(m)
                              << " that is not its leader (within the clearance of " << Clearance(values[k])
                              << " mm)";
                break;
            }
        for (size_t j = k + 1; j < values.size(); ++j)
            if (Distance(values[k], values[j]) < c)
                ADD_FAILURE() << where << values[k].text << " and " << values[j].text
                              << " stand within the clearance of each other";
    }
    // an arrow's head: its point, and the lines of the diagram that end there but its shaft and leaders
    auto isLeader = [&](size_t m)
    { return std::any_of(leaders.begin(), leaders.end(), [m](const Leader& l) { return l.mark == m; }); };
    auto passesHead = [&](const Level& level, const krgrf::Line& line, const krgrf::Point& from, float c)
    {
        if (Distance(level.head, line) < c)
            return true;
        // (a leader from a point at that head meets its lines there)
        if (Distance(level.head, from) < c)
            return false;
        for (size_t m = 0; m < marks.size(); ++m)
        {
            const krgrf::Line& barb = marks[m].line;
            if ((Distance(barb.a, level.head) < 0.05f || Distance(barb.b, level.head) < 0.05f) &&
                Distance(level.foot, barb) > 0.05f && !isLeader(m) && Distance(barb, line) < c)
                return true;
        }
        return false;
    };
    for (const Leader& l : leaders)
    {
        const krgrf::Line& line = marks[l.mark].line;
        const float c = Clearance(values[l.value]) - tolerance;
        for (size_t j = 0; j < levels.size(); ++j)
            if (j != l.level && levels[j].arrow && levels[j].value != levels[l.level].value &&
                passesHead(levels[j], line, {levels[l.level].x, levels[l.level].y}, c))
                ADD_FAILURE() << where << "the leader of " << levels[l.level].value << " (level "
                              << levels[l.level].y << ") passes the arrowhead of " << levels[j].value;
        for (const Leader& o : leaders)
            if (o.value != l.value && Distance(o.end, line) < c)
                ADD_FAILURE() << where << "the leader of " << levels[l.level].value << " (level "
                              << levels[l.level].y << ") passes the end of the leader of "
                              << levels[o.level].value;
    }
}

// Every level of a diagram has its line or arrow at its height, and every value stands beside its own
// level's line or arrow (its height within the value's letters, no other level's there) or is joined to it
// by a leader; the values of one column keep their levels' order, and no value stands without its level.
inline std::vector<int> ValuesBesideTheirLevels(const FigureAt& f, const std::vector<Level>& levels,
                                                const krgrf::Document& doc, const std::string& name)
{
    const std::vector<krgrf::Line> lines = LinesOf(f);
    const std::vector<Box> values = ValueBoxes(f, doc);
    const std::string where = name + " sheet " + std::to_string(f.page->number) + ": ";
    for (const Level& l : levels)
    {
        // its line or arrow: a line across the box at its height from the point it names
        const bool drawn =
            std::any_of(lines.begin(), lines.end(),
                        [&](const krgrf::Line& line)
                        {
                            return std::fabs(line.a.y - l.y) < 0.05f && std::fabs(line.b.y - l.y) < 0.05f &&
                                   (std::fabs(line.a.x - l.x) < 0.05f || std::fabs(line.b.x - l.x) < 0.05f);
                        });
        EXPECT_TRUE(drawn) << where << "no line or arrow at the height of the level of " << l.value;
        if (std::fabs(l.end - l.x) > 0.1f)
        {
            EXPECT_TRUE(std::any_of(lines.begin(), lines.end(),
                                    [&](const krgrf::Line& line)
                                    {
                                        return std::fabs(line.a.y - l.y) < 0.05f &&
                                               std::fabs(line.b.y - l.y) < 0.05f &&
                                               std::fabs(std::fabs(line.a.x - line.b.x) -
                                                         std::fabs(l.end - l.x)) < 0.05f;
                                    }))
                << where << "the line of " << l.value << " does not reach its strain";
        }
    }
    auto beside = [&](const Level& l, const Box& b)
    {
        const float in = 0.1f * (b.y1 - b.y0);
        if (l.y < b.y0 + in || l.y > b.y1 - in)
            return false;
        // beside its line's end (or the end of its arrow it names): within three letters of it
        const float near = std::min(std::fabs(b.x0 - l.x), std::fabs(b.x1 - l.x));
        if (near > 3 * (b.y1 - b.y0))
            return false;
        return std::none_of(levels.begin(), levels.end(),
                            [&](const Level& o)
                            {
                                return std::fabs(o.y - l.y) > 1e-3f && std::fabs(o.x - l.x) < 0.5f &&
                                       o.y >= b.y0 + in && o.y <= b.y1 - in;
                            });
    };
    auto joined = [&](const Level& l, const Box& b)
    {
        return std::any_of(lines.begin(), lines.end(),
                           [&](const krgrf::Line& line) {
                               return Joins(line, {l.x, l.y}, b);
                           });
    };
    const std::vector<int> match =
        Match(levels.size(), values.size(),
              [&](size_t i, size_t k)
              {
                  const Level& l = levels[i];
                  return values[k].text == l.value && (beside(l, values[k]) || joined(l, values[k]));
              });
    for (size_t i = 0; i < levels.size(); ++i)
        EXPECT_GE(match[i], 0) << where << levels[i].value << " stands neither beside its level (at "
                               << levels[i].y << ") nor joined to it by a leader";
    EXPECT_EQ(values.size(), levels.size()) << where << "values without a level of their own";
    // one column: their boxes overlap sideways
    for (size_t i = 0; i < levels.size(); ++i)
        for (size_t j = 0; j < levels.size(); ++j)
        {
            // (two values alike read alike whichever level takes which)
            if (match[i] < 0 || match[j] < 0 || levels[i].y >= levels[j].y - 1e-3f ||
                levels[i].value == levels[j].value)
                continue;
            const Box &a = values[static_cast<size_t>(match[i])], &b = values[static_cast<size_t>(match[j])];
            if (a.x0 < b.x1 && b.x0 < a.x1)
            {
                EXPECT_LT(a.y0, b.y0) << where << a.text << " (level " << levels[i].y << ") stands below "
                                      << b.text << " (level " << levels[j].y << ")";
            }
        }
    // no two leaders cross: crossed, each value reads as the other's level
    std::vector<const krgrf::Line*> leaders(levels.size(), nullptr);
    for (size_t i = 0; i < levels.size(); ++i)
        for (const krgrf::Line& line : lines)
            if (match[i] >= 0 && !beside(levels[i], values[static_cast<size_t>(match[i])]) &&
                Joins(line, {levels[i].x, levels[i].y}, values[static_cast<size_t>(match[i])]))
                leaders[i] = &line;
    auto side = [](const krgrf::Point& p, const krgrf::Point& q, const krgrf::Point& r)
    { return (q.x - p.x) * (r.y - p.y) - (q.y - p.y) * (r.x - p.x); };
    for (size_t i = 0; i < levels.size(); ++i)
        for (size_t j = i + 1; j < levels.size(); ++j)
        {
            if (leaders[i] == nullptr || leaders[j] == nullptr)
                continue;
            const krgrf::Line &a = *leaders[i], &b = *leaders[j];
            const bool cross = side(a.a, a.b, b.a) * side(a.a, a.b, b.b) < 0 &&
                               side(b.a, b.b, a.a) * side(b.a, b.b, a.b) < 0;
            EXPECT_FALSE(cross) << where << "the leaders of " << levels[i].value << " (level " << levels[i].y
                                << ") and " << levels[j].value << " (level " << levels[j].y << ") cross";
        }
    // a leader (a thin line) from a level's point ends at that level's value, the nearest to its end, and is
    // seen: it runs along no other line
    const std::vector<Mark> marks = MarksOf(f);
    for (size_t i = 0; i < levels.size(); ++i)
        for (const krgrf::Line& line : lines)
        {
            if (line.pen.width >= 0.15f)
                continue;
            for (const auto& [near, far] : {std::pair{line.a, line.b}, std::pair{line.b, line.a}})
            {
                if (Distance(near, krgrf::Point{levels[i].x, levels[i].y}) >= 0.3f ||
                    Distance(near, far) <= 0.5f)
                    continue;
                size_t k = values.size();
                for (size_t v = 0; v < values.size(); ++v)
                    if (Distance(far, values[v]) < 1.0f &&
                        (k == values.size() || Distance(far, values[v]) < Distance(far, values[k])))
                        k = v;
                if (k == values.size())
                    continue;
                // (levels whose points stand on each other: it starts at either's)
                const bool own =
                    std::any_of(levels.begin(), levels.end(),
                                [&](const Level& o)
                                {
                                    const size_t j = static_cast<size_t>(&o - levels.data());
                                    return Distance(near, krgrf::Point{o.x, o.y}) < 0.3f &&
                                           (static_cast<int>(k) == match[j] || values[k].text == o.value);
                                });
                if (!own)
                    ADD_FAILURE() << where << "the leader from the level of " << levels[i].value << " (at "
                                  << levels[i].y << ") ends at " << values[k].text;
                for (const Mark& m : marks)
                    if (!Between(m.line, line.a, line.b, 0.01f) &&
                        (RunAlong(m.line, line) || RunAlong(line, m.line)))
                    {
                        ADD_FAILURE() << where << "the leader of " << values[k].text << " (level "
                                      << levels[i].y << ") runs along another line";
                        break;
                    }
            }
        }
    // no two values over each other
    for (size_t a = 0; a < values.size(); ++a)
        for (size_t b = a + 1; b < values.size(); ++b)
            if (Overlap(values[a], values[b], 0.0f))
                ADD_FAILURE() << where << values[a].text << " and " << values[b].text
                              << " stand over or beside each other";
    // an arrow ends at its own value or at nothing: no other value stands within a letter's height of its
    // head, nor is the nearest of those within two before it; and no value stands on an arrow
    for (size_t i = 0; i < levels.size(); ++i)
    {
        if (!levels[i].arrow)
            continue;
        const krgrf::Line shaft{levels[i].foot, levels[i].head, {}, false};
        int nearest = -1;
        for (size_t k = 0; k < values.size(); ++k)
        {
            const float em = values[k].y1 - values[k].y0, d = Distance(levels[i].head, values[k]);
            const bool own = static_cast<int>(k) == match[i] || values[k].text == levels[i].value;
            if (!own && d < em)
                ADD_FAILURE() << where << values[k].text << " stands at the arrowhead of " << levels[i].value
                              << " (level " << levels[i].y << ")";
            // (before the head, where the arrow points: some of its letters beyond the head's base)
            const float toward = levels[i].head.x > levels[i].foot.x ? values[k].x1 - levels[i].head.x
                                                                     : levels[i].head.x - values[k].x0;
            if (d < 2 * em && toward > -1.5f &&
                (nearest < 0 || d < Distance(levels[i].head, values[static_cast<size_t>(nearest)])))
                nearest = static_cast<int>(k);
            if (Crosses(shaft, Grown(values[k], 0.1f)))
                ADD_FAILURE() << where << values[k].text << " stands on the arrow of " << levels[i].value
                              << " (level " << levels[i].y << ")";
        }
        if (nearest >= 0 && nearest != match[i] &&
            values[static_cast<size_t>(nearest)].text != levels[i].value)
            ADD_FAILURE() << where << "the arrow of " << levels[i].value << " (level " << levels[i].y
                          << ") ends nearest at " << values[static_cast<size_t>(nearest)].text;
    }
    // no leader runs through its own value's letters: it ends a little off them
    for (size_t i = 0; i < levels.size(); ++i)
        for (const krgrf::Line& line : lines)
            if (match[i] >= 0 &&
                Joins(line, {levels[i].x, levels[i].y}, values[static_cast<size_t>(match[i])]) &&
                Crosses(line, values[static_cast<size_t>(match[i])]))
                ADD_FAILURE() << where << "the leader of " << levels[i].value << " (level " << levels[i].y
                              << ") runs through its own letters";
    ValuesKeepTheirClearance(f, levels, match, doc, where);
    return match;
}

// Whether a stroke is a leader from a point to one of the values (text boxes) of its figure: a thin line (an
// arrow's shaft carried on to a value is none).
inline bool LeaderFrom(const krgrf::Line& l, const krgrf::Point& at, const std::vector<Box>& values)
{
    return l.pen.width < 0.15f &&
           std::any_of(values.begin(), values.end(), [&](const Box& b) { return Joins(l, at, b); });
}

inline std::string Where(const krgrf::Figure& box, const krgrf::Line& l)
{
    const krgrf::Point a = ToWorld(box, l.a), b = ToWorld(box, l.b);
    char text[128];
    std::snprintf(text, sizeof text, "(%.1f, %.1f) to (%.1f, %.1f)", static_cast<double>(a.x),
                  static_cast<double>(a.y), static_cast<double>(b.x), static_cast<double>(b.y));
    return text;
}

// Whether a line lies on a diagram's vertical axis from top to bottom (on the page).
inline bool OnAxis(const krgrf::Line& l, const krgrf::Point& top, const krgrf::Point& bottom)
{
    return std::fabs(l.a.x - bottom.x) < 0.05f && std::fabs(l.b.x - bottom.x) < 0.05f &&
           std::min(l.a.y, l.b.y) > top.y - 0.05f && std::max(l.a.y, l.b.y) < bottom.y + 0.05f;
}

// Every stroke of a detail's strain diagram is one its numbers give: the axis, a level's line from the axis
// to its strain, an edge of the strain line (the bottom fibre's strain, the line to the top fibre's, back to
// the axis), or a leader from a level's point to a value; nothing else.
inline void StrainStrokesAccountedFor(const FigureAt& f, const structDetail& det, double h,
                                      const krgrf::Document& doc, const std::string& name)
{
    const krgrf::Figure& box = f.box();
    auto at = [&](double x, double y) { return box.ToPage(static_cast<float>(x), static_cast<float>(y)); };
    const std::vector<Box> values = ValueBoxes(f, doc);
    const double e1 = -10000 * det.rek1, e2 = -10000 * det.rek2;
    const std::array<std::array<krgrf::Point, 2>, 3> edges = {
        {{at(0, 0), at(e1, 0)}, {at(e1, 0), at(e2, h)}, {at(e2, h), at(0, h)}}};
    const krgrf::Point foot = at(0, 0), head = at(0, h);
    for (const Mark& s : MarksOf(f))
    {
        const krgrf::Line& l = s.line;
        // the axis
        const bool axis = OnAxis(l, head, foot);
        const bool edge =
            std::any_of(edges.begin(), edges.end(), [&](const auto& e) { return Between(l, e[0], e[1]); });
        const bool level =
            std::any_of(det.niveaus.begin(), det.niveaus.end(),
                        [&](const structDetailNivo& n)
                        {
                            return Between(l, at(0, n.positie), at(-10000 * n.rek, n.positie)) ||
                                   LeaderFrom(l, at(0, n.positie), values);
                        });
        EXPECT_TRUE(!s.fill && (axis || edge || level))
            << name << " sheet " << f.page->number << ": " << (s.fill ? "a filled area's edge" : "a line")
            << " from " << Where(box, l)
            << " that is neither the axis, an edge of the strain line, a level's line nor a leader";
    }
}

// The stress-strain laws of a project's concrete as the concrete rules give them: of the section and of its
// compression layer, each for a strength detail (the design law) and for a crack detail (the crack check's).
struct Laws
{
    // the stress at a strain (N/mm2, compression negative) of a part's concrete, 0 where it has no law
    double Stress(size_t part, bool crack, double strain) const
    {
        double sigma = 0;
        if (part < laws.size())
        {
            KRBET_PARABOLEN law = laws[part][crack ? 1 : 0];
            law.pSegmenten = law.segmenten; // (its own branches, wherever the copy stands)
            KRBET_GetWaardeUitParabolen(&law, strain, &sigma);
        }
        return sigma;
    }
    std::vector<std::array<KRBET_PARABOLEN, 2>> laws;
};

inline Laws LawsOf(CVelbarnDoc& doc)
{
    CBetonRekenen calc;
    calc.ReadInput(InputFromDocument(doc));
    calc.SetCombinaties(0, doc.combinaties.GetCombinaties(0));
    calc.SetCombinaties(1, doc.combinaties.GetCombinaties(1));
    const CBerekeningResultaat r = calc.CalculateTable();
    Laws laws;
    for (int i = 0; i < 2; ++i)
        if (const Materiaal* m = calc.GetBeton(i))
        {
            std::array<KRBET_PARABOLEN, 2>& law = laws.laws.emplace_back();
            for (int k = 0; k < 2; ++k)
            {
                law[static_cast<size_t>(k)] = KRBET_PARABOLEN{};
                KRBET_GetSigmaEpsDiagram_Beton(m, k == 0 ? MNK_UGT : MNK_BGT_QUASI_BLIJVEND,
                                               &law[static_cast<size_t>(k)]);
            }
        }
    calc.FreeSection();
    return laws;
}

// A part of the concrete in a detail: its heights, and where it is compressed the stress at its most
// compressed fibre, which its stress block reaches and stays within (the stress of a concrete grows with
// its strain), and that fibre's height.
struct StressedPart
{
    double lo, hi;
    bool compressed = false;
    double stress = 0, at = 0;
    size_t index = 0; // of the part: 0 the section, 1 its compression layer
};

inline std::vector<StressedPart> StressedParts(const structDetail& det, const std::vector<Ring>& parts)
{
    std::vector<StressedPart> stressed;
    for (size_t i = 0; i < parts.size(); ++i)
    {
        const Ring& ring = parts[i];
        StressedPart p{1e30, -1e30};
        p.index = i;
        for (const auto& q : ring)
            p.lo = std::min(p.lo, q[1]), p.hi = std::max(p.hi, q[1]);
        // the level of the part's fibre that carries its force
        for (const structDetailNivo& n : det.niveaus)
            if (n.soort != 1 && n.kracht < -1 && n.krachtPositie >= p.lo - 1e-6 &&
                n.krachtPositie <= p.hi + 1e-6)
                p.compressed = true, p.stress = std::fabs(n.spanning), p.at = n.positie;
        stressed.push_back(p);
    }
    return stressed;
}

// The stress block of a detail's stress diagram as its numbers bound it: of each part of the concrete (the
// section and its compression layer, each of its own strength), within the part's heights where it is
// compressed and no wider than the stress at its most compressed fibre; a part in tension has none. And the
// strokes of the diagram that draw it (world).
struct StressBlock
{
    // laws: of the project's concrete; crack: a crack detail's
    StressBlock(const FigureAt& f, const structDetail& det, const std::vector<Ring>& concrete,
                const Laws& laws, bool crack, const krgrf::Document& doc)
        : parts(StressedParts(det, concrete)), laws(laws), crack(crack)
    {
        const krgrf::Figure& box = f.box();
        // (the outline is drawn at whole units)
        ux = 1.01 + 0.05 / box.scale.x, uy = 1.01 + 0.05 / box.scale.y;
        // (a hundredth of a millimetre of the sheet; half a unit of its rounding, and at a height the tenth
        // of a unit beside it where the calculation takes its stress)
        wx = 0.01 / box.scale.x, wy = 0.01 / box.scale.y;
        hx = 0.5 + wx, hy = 0.6 + wy;
        for (const StressedPart& p : parts)
            zb = std::min(zb, p.lo), zt = std::max(zt, p.hi);
        rek1 = det.rek1, rek2 = det.rek2;
        auto in = [&](const krgrf::Point& q, const StressedPart& p)
        {
            if (q.y < p.lo - uy || q.y > p.hi + uy || q.x < -ux)
                return false;
            if (!p.compressed)
                return q.x <= ux;
            return q.x <= 10 * p.stress + ux && std::min(Strain(q.y - uy), Strain(q.y + uy)) <= 0;
        };
        // The arrows drawn (each level's shaft at its height, three heads long, pointing its way, with its
        // head at its tip) and the leaders from their feet (thin) stand within it too: they are none of its
        // strokes.
        const std::vector<Mark> marks = MarksOf(f);
        const float head = 1.5f;
        auto drawn = [&](const krgrf::Point& p, const krgrf::Point& q)
        {
            return std::any_of(marks.begin(), marks.end(),
                               [&](const Mark& m) { return !m.fill && Between(m.line, p, q); });
        };
        std::vector<krgrf::Point> feet, tips;
        for (const structDetailNivo& n : det.niveaus)
        {
            const float y = box.ToPage(0, static_cast<float>(n.krachtPositie)).y,
                        r = n.kracht >= 0 ? -1.0f : 1.0f, across = head / 2 * box.scale.y / box.scale.x;
            for (const Mark& m : marks)
                for (const auto& [p, q] : {std::pair{m.line.a, m.line.b}, std::pair{m.line.b, m.line.a}})
                    if (!m.fill && std::fabs(p.y - y) < 0.05f && std::fabs(q.y - y) < 0.05f &&
                        std::fabs(q.x - p.x - r * 3 * head) < 0.05f &&
                        drawn({q.x - r * head, q.y - across}, q) && drawn({q.x - r * head, q.y + across}, q))
                        feet.push_back(p), tips.push_back(q);
        }
        const std::vector<Box> values = ValueBoxes(f, doc);
        for (const Mark& m : marks)
        {
            const krgrf::Point a = ToWorld(box, m.line.a), b = ToWorld(box, m.line.b);
            const bool arrow =
                std::any_of(tips.begin(), tips.end(),
                            [&](const krgrf::Point& t)
                            { return Distance(m.line.a, t) < 0.05f || Distance(m.line.b, t) < 0.05f; }) ||
                (m.line.pen.width < 0.15f &&
                 std::any_of(feet.begin(), feet.end(),
                             [&](const krgrf::Point& p) { return LeaderFrom(m.line, p, values); }));
            int of = -1;
            for (size_t i = 0; i < parts.size() && !arrow; ++i)
                if (in(a, parts[i]) && in(b, parts[i]))
                    of = static_cast<int>(i);
            partOf.push_back(of);
            if (of >= 0)
                strokes.push_back({a, b});
        }
    }
    double Strain(double z) const { return rek1 + (rek2 - rek1) * (z - zb) / (zt - zb); }
    // The block's width its law gives at a height of a part (world).
    double LawAt(double y, const StressedPart& p) const
    {
        return -10 * laws.Stress(p.index, crack, Strain(y));
    }
    // Whether a point of a part's block lies on its law: on whole units (as it is drawn), within half a unit
    // of its law at a height within half a unit of its own; at the part's ends anywhere from the axis out to
    // it.
    bool OnLaw(const krgrf::Point& q, const StressedPart& p) const
    {
        double lo = 1e30, hi = -1e30;
        for (int k = -4; k <= 4; ++k)
        {
            const double y = q.y + hy * k / 4, x = LawAt(y, p);
            lo = std::min(lo, x), hi = std::max(hi, x);
        }
        if (q.y <= p.lo + hy || q.y >= p.hi - hy)
            lo = 0;
        return q.x >= lo - hx && q.x <= hi + hx && std::fabs(q.x - std::round(q.x)) <= wx &&
               std::fabs(q.y - std::round(q.y)) <= wy;
    }
    // The block's edge at a height: its outermost stroke there.
    double EdgeAt(double y) const
    {
        double x = 0;
        for (const auto& [a, b] : strokes)
            if (y >= std::min(a.y, b.y) - 1e-3 && y <= std::max(a.y, b.y) + 1e-3)
                x = std::max(x, std::fabs(a.y - b.y) < 1e-3 ? std::max(a.x, b.x)
                                                            : a.x + (b.x - a.x) * (y - a.y) / (b.y - a.y));
        return x;
    }
    std::vector<StressedPart> parts;
    const Laws& laws;
    bool crack = false;
    double ux = 0, uy = 0, wx = 0, wy = 0, hx = 0, hy = 0;
    double zb = 1e30, zt = -1e30, rek1 = 0, rek2 = 0; // the section's bottom and top and their strains
    std::vector<int> partOf; // by mark of the diagram (MarksOf): the part whose block it draws, -1 none (an
                             // arrow or a leader)
    std::vector<std::array<krgrf::Point, 2>> strokes;
};

// Whether a level's value names its arrow's head (a compressed concrete's), not its foot.
inline bool NamesHead(const structDetailNivo& n)
{
    return n.soort != 1 && n.kracht < 0;
}

// Where a level's arrow stands: a compressed concrete's at its stress block's edge, the others' on the axis.
inline double FootOf(const structDetailNivo& n, const StressBlock& block)
{
    return n.soort != 1 && n.kracht < 0 ? block.EdgeAt(n.krachtPositie) : 0.0;
}

// The levels of its stress diagram (its second box): the force at the height of its resultant, the arrow from
// its foot.
inline std::vector<Level> ForceLevels(const structDetail& det, const krgrf::Figure& box,
                                      const StressBlock& block)
{
    std::vector<Level> levels;
    const float head = 1.5f;
    for (const structDetailNivo& n : det.niveaus)
    {
        const krgrf::Point foot =
            box.ToPage(static_cast<float>(FootOf(n, block)), static_cast<float>(n.krachtPositie));
        const krgrf::Point tip{foot.x + (n.kracht >= 0 ? -1.0f : 1.0f) * 3 * head, foot.y};
        // a compressed concrete's value names its arrow's head, which points at it; the others their foot
        const krgrf::Point at = NamesHead(n) ? tip : foot;
        Level level{at.y, at.x, at.x, Printed(n.kracht / 1000, 1)};
        level.arrow = true, level.foot = foot, level.head = tip;
        levels.push_back(level);
    }
    return levels;
}

// Every stroke of a detail's stress diagram is one its numbers give, and the stress block is there: the
// axis; each level's arrow (its shaft from its foot, three heads long, and its head) at the height of its
// force, pointing out of the diagram, and a leader from the point its value names to a value; and the stress
// block; nothing else. The block reaches the stress of each compressed part's most compressed fibre there: it
// is drawn by the law its levels' stresses come from (a crack detail's by the crack check's).
inline void StressStrokesAccountedFor(const FigureAt& f, const structDetail& det, const StressBlock& block,
                                      const krgrf::Document& doc, const std::string& name)
{
    const krgrf::Figure& box = f.box();
    auto at = [&](double x, double y) { return box.ToPage(static_cast<float>(x), static_cast<float>(y)); };
    const std::vector<Box> values = ValueBoxes(f, doc);
    // the arrows: a head of 1.5 mm, the shaft three heads long
    const double head = 1.5 / box.scale.x;
    std::vector<std::array<krgrf::Point, 2>> arrows;
    std::vector<krgrf::Point> feet;
    for (const structDetailNivo& n : det.niveaus)
    {
        const double x0 = FootOf(n, block), y = n.krachtPositie, r = n.kracht >= 0 ? -1 : 1,
                     x1 = x0 + r * 3 * head;
        arrows.push_back({at(x0, y), at(x1, y)});
        arrows.push_back({at(x1 - r * head, y + head / 2), at(x1, y)});
        arrows.push_back({at(x1 - r * head, y - head / 2), at(x1, y)});
        feet.push_back(NamesHead(n) ? at(x1, y) : at(x0, y));
    }
    double zt = -1e30;
    for (const StressedPart& p : block.parts)
        zt = std::max(zt, p.hi);
    const krgrf::Point bottom = at(0, -10), top = at(0, zt);
    std::vector<bool> reached(block.parts.size(), false), lawless(block.parts.size(), false);
    const std::vector<Mark> marks = MarksOf(f);
    for (size_t k = 0; k < marks.size(); ++k)
    {
        const Mark& s = marks[k];
        const krgrf::Line& l = s.line;
        const bool axis = OnAxis(l, top, bottom);
        const bool arrow =
            !s.fill && (std::any_of(arrows.begin(), arrows.end(),
                                    [&](const auto& a) { return Between(l, a[0], a[1]); }) ||
                        std::any_of(feet.begin(), feet.end(),
                                    [&](const krgrf::Point& p) { return LeaderFrom(l, p, values); }));
        if (const int i = block.partOf[k]; i >= 0)
        {
            const StressedPart& p = block.parts[static_cast<size_t>(i)];
            // (a part's block thinner than a unit's height may be drawn by a stroke taken for its
            // neighbour's)
            for (const krgrf::Point& q : {ToWorld(box, l.a), ToWorld(box, l.b)})
                for (size_t j = 0; j < block.parts.size(); ++j)
                {
                    const StressedPart& o = block.parts[j];
                    reached[j] = reached[j] || (o.compressed && std::fabs(q.y - o.at) <= block.uy &&
                                                std::fabs(q.x - 10 * o.stress) <= block.ux);
                }
            // its outline follows its law from the neutral axis to its fibre (once a part): each of its
            // points, between which it runs straight
            for (const krgrf::Point& q : {ToWorld(box, l.a), ToWorld(box, l.b)})
                // (at the height where two parts meet, a stroke may draw either's)
                if (p.compressed && !lawless[static_cast<size_t>(i)] &&
                    std::none_of(block.parts.begin(), block.parts.end(),
                                 [&](const StressedPart& o) {
                                     return o.compressed && q.y >= o.lo - block.uy &&
                                            q.y <= o.hi + block.uy && block.OnLaw(q, o);
                                 }))
                {
                    lawless[static_cast<size_t>(i)] = true;
                    ADD_FAILURE() << name << " sheet " << f.page->number << ": the stress block of the part "
                                  << p.lo << " .. " << p.hi << " stands at " << q.x << " at " << q.y
                                  << ", off its law (" << block.LawAt(q.y, p) << " there)";
                }
        }
        EXPECT_TRUE(axis || arrow || block.partOf[k] >= 0)
            << name << " sheet " << f.page->number << ": " << (s.fill ? "a filled area's edge" : "a line")
            << " from " << Where(box, l)
            << " that is neither the axis, an arrow, a leader nor the stress block within the compressed "
               "concrete of a part";
    }
    // every value stands clear of the stress block: neither on its outline nor within it
    for (const Box& v : values)
    {
        const Box around = Grown(v, 0.1f);
        const krgrf::Point c = ToWorld(box, {(v.x0 + v.x1) / 2, (v.y0 + v.y1) / 2});
        bool on = false;
        for (size_t k = 0; k < marks.size() && !on; ++k)
            on = block.partOf[k] >= 0 && Crosses(marks[k].line, around);
        const bool within =
            std::any_of(block.parts.begin(), block.parts.end(),
                        [&](const StressedPart& p) { return p.compressed && c.y > p.lo && c.y < p.hi; }) &&
            c.x > 0 && c.x < block.EdgeAt(c.y);
        EXPECT_FALSE(on || within) << name << " sheet " << f.page->number << ": " << v.text
                                   << (on ? " stands on" : " stands within") << " the stress block";
    }
    for (size_t i = 0; i < block.parts.size(); ++i)
        EXPECT_TRUE(!block.parts[i].compressed || reached[i])
            << name << " sheet " << f.page->number << ": the stress block of the part " << block.parts[i].lo
            << " .. " << block.parts[i].hi << " does not reach its stress " << block.parts[i].stress << " at "
            << block.parts[i].at;
}

// The detail figures of a printout of the figure and the details (sections 1 and 5) against the details of
// its result: each detail with a condition has its strain and stress diagram, in the printout's order.
inline void DetailsTrueToTheirLevels(const krgrf::Document& doc, const structBerekeningResultaat& r,
                                     const Laws& laws, const std::string& name)
{
    const std::vector<FigureAt> figures = Figures(doc);
    const std::vector<Ring> parts = ConcreteOf(r);
    size_t next = 1; // after the section figure
    for (int face = 0; face < 2; ++face)
        for (size_t i = 0; i < r.details[face * 2].size(); ++i)
            for (int kind = 0; kind < 2; ++kind)
            {
                const std::vector<structDetail>& details = r.details[face * 2 + kind];
                if (i >= details.size() || details[i].toestand == 0)
                    continue;
                ASSERT_LT(next + 1, figures.size()) << name << ": a detail without its diagrams";
                const std::string detail = name + " face " + std::to_string(face) + " detail " +
                                           std::to_string(i) + (kind == 0 ? " strength" : " crack");
                const FigureAt strain = figures[next], stress = figures[next + 1];
                next += 2;
                ValuesBesideTheirLevels(strain, StrainLevels(details[i], strain.box()), doc,
                                        detail + " strain");
                const StressBlock block(stress, details[i], parts, laws, kind == 1, doc);
                const std::vector<Level> forces = ForceLevels(details[i], stress.box(), block);
                const std::vector<int> match =
                    ValuesBesideTheirLevels(stress, forces, doc, detail + " stress");
                // the forces of the concrete's parts read in the order of their blocks, wherever they stand
                const std::vector<Box> values = ValueBoxes(stress, doc);
                const std::vector<structDetailNivo>& n = details[i].niveaus;
                for (size_t a = 0; a < n.size(); ++a)
                    for (size_t b = 0; b < n.size(); ++b)
                        if (n[a].soort != 1 && n[b].soort != 1 && n[a].kracht < 0 && n[b].kracht < 0 &&
                            n[a].krachtPositie < n[b].krachtPositie - 1e-6 && match[a] >= 0 && match[b] >= 0)
                        {
                            const Box &lo = values[static_cast<size_t>(match[a])],
                                      &hi = values[static_cast<size_t>(match[b])];
                            EXPECT_GT(lo.y0 + lo.y1, hi.y0 + hi.y1)
                                << detail << " stress: the concrete's " << lo.text << " (at "
                                << n[a].krachtPositie << ") stands above " << hi.text << " (at "
                                << n[b].krachtPositie << ")";
                        }
                StrainStrokesAccountedFor(strain, details[i], r.invoer.hoogte, doc, detail + " strain");
                StressStrokesAccountedFor(stress, details[i], block, doc, detail + " stress");
            }
    EXPECT_EQ(next, figures.size()) << name << ": figures beyond the details";
}
} // namespace vlbtest
