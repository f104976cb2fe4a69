// Checks of what a figure says against the numbers under it, read from the page model: the section figure's
// outline against the section's boundary and its dimension chains against the section's dimensions, a
// detail's values against its levels. The heights, segments and values expected come from the result and
// its input (the project's geometry), mapped onto the sheet through the figure's world box.
#pragma once

#include "layout.h"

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
// line leaves the axis, the arrow's foot), the other end of its line or arrow, and its value as printed.
struct Level
{
    float y, x, end;
    std::string value;
};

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

// The boxes of a figure's values.
inline std::vector<Box> ValueBoxes(const FigureAt& f, const krgrf::Document& doc)
{
    std::vector<Box> values;
    for (const krgrf::Text& t : TextsOf(f))
        values.push_back(BoxOf(doc, t));
    return values;
}

// Every level of a diagram has its line or arrow at its height, and every value stands beside its own
// level's line or arrow (its height within the value's letters, no other level's there) or is joined to it
// by a leader; the values of one column keep their levels' order, and no value stands without its level.
inline void ValuesBesideTheirLevels(const FigureAt& f, const std::vector<Level>& levels,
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
        // beside its line's end (or its arrow's foot): within three letters of it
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

// Whether a stroke is a leader from a point to one of the values (text boxes) of its figure.
inline bool LeaderFrom(const krgrf::Line& l, const krgrf::Point& at, const std::vector<Box>& values)
{
    return std::any_of(values.begin(), values.end(), [&](const Box& b) { return Joins(l, at, b); });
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

// A part of the concrete in a detail: its heights, and where it is compressed the stress at its most
// compressed fibre, which its stress block reaches and stays within (the stress of a concrete grows with
// its strain), and that fibre's height.
struct StressedPart
{
    double lo, hi;
    bool compressed = false;
    double stress = 0, at = 0;
};

inline std::vector<StressedPart> StressedParts(const structDetail& det, const std::vector<Ring>& parts)
{
    std::vector<StressedPart> stressed;
    for (const Ring& ring : parts)
    {
        StressedPart p{1e30, -1e30};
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
    StressBlock(const FigureAt& f, const structDetail& det, const std::vector<Ring>& concrete,
                const krgrf::Document& doc)
        : parts(StressedParts(det, concrete))
    {
        const krgrf::Figure& box = f.box();
        // (the outline is drawn at whole units)
        ux = 1.01 + 0.05 / box.scale.x, uy = 1.01 + 0.05 / box.scale.y;
        double zb = 1e30, zt = -1e30;
        for (const StressedPart& p : parts)
            zb = std::min(zb, p.lo), zt = std::max(zt, p.hi);
        auto strain = [&](double z) { return det.rek1 + (det.rek2 - det.rek1) * (z - zb) / (zt - zb); };
        auto in = [&](const krgrf::Point& q, const StressedPart& p)
        {
            if (q.y < p.lo - uy || q.y > p.hi + uy || q.x < -ux)
                return false;
            if (!p.compressed)
                return q.x <= ux;
            return q.x <= 10 * p.stress + ux && std::min(strain(q.y - uy), strain(q.y + uy)) <= 0;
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
    double ux = 0, uy = 0;
    std::vector<int> partOf; // by mark of the diagram (MarksOf): the part whose block it draws, -1 none (an
                             // arrow or a leader)
    std::vector<std::array<krgrf::Point, 2>> strokes;
};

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
    for (const structDetailNivo& n : det.niveaus)
    {
        const krgrf::Point at =
            box.ToPage(static_cast<float>(FootOf(n, block)), static_cast<float>(n.krachtPositie));
        levels.push_back({at.y, at.x, at.x, Printed(n.kracht / 1000, 1)});
    }
    return levels;
}

// Every stroke of a detail's stress diagram is one its numbers give, and the stress block is there: the
// axis; each level's arrow (its shaft from its foot, three heads long, and its head) at the height of its
// force, pointing out of the diagram, and a leader from its foot to a value; and the stress block; nothing
// else. The block reaches the stress of each compressed part's most compressed fibre there: it is drawn by
// the law its levels' stresses come from (a crack detail's by the crack check's).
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
        feet.push_back(at(x0, y));
    }
    double zt = -1e30;
    for (const StressedPart& p : block.parts)
        zt = std::max(zt, p.hi);
    const krgrf::Point bottom = at(0, -10), top = at(0, zt);
    std::vector<bool> reached(block.parts.size(), false);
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
            for (const krgrf::Point& q : {ToWorld(box, l.a), ToWorld(box, l.b)})
                reached[static_cast<size_t>(i)] =
                    reached[static_cast<size_t>(i)] || (p.compressed && std::fabs(q.y - p.at) <= block.uy &&
                                                        std::fabs(q.x - 10 * p.stress) <= block.ux);
        }
        EXPECT_TRUE(axis || arrow || block.partOf[k] >= 0)
            << name << " sheet " << f.page->number << ": " << (s.fill ? "a filled area's edge" : "a line")
            << " from " << Where(box, l)
            << " that is neither the axis, an arrow, a leader nor the stress block within the compressed "
               "concrete of a part";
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
                                     const std::string& name)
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
                const StressBlock block(stress, details[i], parts, doc);
                ValuesBesideTheirLevels(stress, ForceLevels(details[i], stress.box(), block), doc,
                                        detail + " stress");
                StrainStrokesAccountedFor(strain, details[i], r.invoer.hoogte, doc, detail + " strain");
                StressStrokesAccountedFor(stress, details[i], block, doc, detail + " stress");
            }
    EXPECT_EQ(next, figures.size()) << name << ": figures beyond the details";
}

// ---- the section figure ----

// The edges of the section's boundary: the edges of each part's contour but those it walks there and back (a
// bridge between its outer and its inner ring).
inline std::vector<std::array<double, 4>> BoundaryEdges(const std::vector<Ring>& parts)
{
    std::vector<std::array<double, 4>> edges;
    for (const Ring& ring : parts)
    {
        const size_t n = ring.size();
        auto same = [](const std::array<double, 2>& p, const std::array<double, 2>& q)
        { return std::fabs(p[0] - q[0]) < 1e-6 && std::fabs(p[1] - q[1]) < 1e-6; };
        for (size_t i = 0; i < n; ++i)
        {
            const auto &a = ring[i], &b = ring[(i + 1) % n];
            if (same(a, b))
                continue;
            bool back = false;
            for (size_t j = 0; j < n; ++j)
                back = back || (same(ring[j], b) && same(ring[(j + 1) % n], a));
            if (!back)
                edges.push_back({a[0], a[1], b[0], b[1]});
        }
    }
    return edges;
}

inline double DistanceToEdge(double x, double y, const std::array<double, 4>& e)
{
    const double dx = e[2] - e[0], dy = e[3] - e[1], len = dx * dx + dy * dy;
    const double t = len > 0 ? std::clamp(((x - e[0]) * dx + (y - e[1]) * dy) / len, 0.0, 1.0) : 0;
    return std::hypot(x - e[0] - t * dx, y - e[1] - t * dy);
}

// Whether a point lies in the concrete (even-odd over the parts' contours).
inline bool InConcrete(const std::vector<Ring>& parts, double x, double y)
{
    for (const Ring& ring : parts)
    {
        bool in = false;
        for (size_t i = 0, j = ring.size() - 1; i < ring.size(); j = i++)
            if ((ring[i][1] > y) != (ring[j][1] > y) &&
                x < (ring[j][0] - ring[i][0]) * (y - ring[i][1]) / (ring[j][1] - ring[i][1]) + ring[i][0])
                in = !in;
        if (in)
            return true;
    }
    return false;
}

// No line of the section figure runs through its concrete but along an edge of its boundary, and every edge
// of the boundary is drawn.
inline void OutlineIsTheBoundary(const FigureAt& f, const std::vector<Ring>& parts, const std::string& name)
{
    const std::vector<std::array<double, 4>> edges = BoundaryEdges(parts);
    const double tolerance = 1.01; // the outline is drawn at whole millimetres
    std::vector<std::array<double, 4>> drawn;
    for (const krgrf::Line& l : LinesOf(f))
    {
        const krgrf::Point a = ToWorld(f.box(), l.a), b = ToWorld(f.box(), l.b);
        drawn.push_back({a.x, a.y, b.x, b.y});
        for (int k = 1; k < 20; ++k)
        {
            const double x = a.x + (b.x - a.x) * k / 20, y = a.y + (b.y - a.y) * k / 20;
            const bool onEdge = std::any_of(edges.begin(), edges.end(),
                                            [&](const std::array<double, 4>& e)
                                            { return DistanceToEdge(x, y, e) <= tolerance; });
            if (!onEdge && InConcrete(parts, x, y))
            {
                ADD_FAILURE() << name << ": a line through the concrete from " << a.x << ", " << a.y << " to "
                              << b.x << ", " << b.y << ", no edge of the section";
                break;
            }
        }
    }
    for (const std::array<double, 4>& e : edges)
        for (int k = 0; k <= 10; ++k)
        {
            const double x = e[0] + (e[2] - e[0]) * k / 10, y = e[1] + (e[3] - e[1]) * k / 10;
            if (std::none_of(drawn.begin(), drawn.end(),
                             [&](const std::array<double, 4>& d)
                             { return DistanceToEdge(x, y, d) <= tolerance; }))
            {
                ADD_FAILURE() << name << ": the edge from " << e[0] << ", " << e[1] << " to " << e[2] << ", "
                              << e[3] << " is not drawn";
                break;
            }
        }
}

// A dimension chain as the section's dimensions give it: horizontal (0) below or above the section, or
// vertical (90) left or right of it, through its points (mm of the section).
struct Chain
{
    int orientation;
    char side; // 'b' below, 'a' above, 'l' left, 'r' right
    std::vector<long long> points;
};

// Where each chain stands and each of its segments' figure: beside its own segment (along its line within
// the segment, nearer its own line than any other chain's that runs there), or carried beyond the chain's end
// with the chain's line carried on beneath it, past no other chain of its line; the figures of one line read
// in the order of their segments. b and h: the section's width and height.
inline void ChainsTrueToTheirSegments(const FigureAt& f, const std::vector<Chain>& chains, double b, double h,
                                      const krgrf::Document& doc, const std::string& name)
{
    const krgrf::Figure& box = f.box();
    const double mm = 1 / box.scale.x, em = doc.FontOf(1).height * mm; // in the world
    // Along and across a chain, in the world.
    auto along = [](int o, const krgrf::Point& p) { return static_cast<double>(o == 0 ? p.x : p.y); };
    auto across = [](int o, const krgrf::Point& p) { return static_cast<double>(o == 0 ? p.y : p.x); };
    struct Stroke
    {
        krgrf::Point a, b;
    };
    std::vector<Stroke> lines;
    for (const krgrf::Line& l : LinesOf(f))
        lines.push_back({ToWorld(box, l.a), ToWorld(box, l.b)});
    // The figures: their texts, their boxes in the world and whether they read upwards.
    struct Figure
    {
        std::string text;
        krgrf::Point lo, hi;
        bool upwards;
    };
    std::vector<Figure> figures;
    for (const krgrf::Text& t : TextsOf(f))
    {
        const Box k = BoxOf(doc, t);
        const krgrf::Point p = ToWorld(box, {k.x0, k.y1}), q = ToWorld(box, {k.x1, k.y0});
        figures.push_back({k.text, p, q, k.upwards});
    }
    auto centre = [&](int o, const Figure& g, bool alongIt)
    {
        const krgrf::Point c{(g.lo.x + g.hi.x) / 2, (g.lo.y + g.hi.y) / 2};
        return alongIt ? along(o, c) : across(o, c);
    };
    // Each chain's line: the position across where a stroke crosses it at each of its points.
    std::vector<double> position(chains.size(), 0);
    for (size_t c = 0; c < chains.size(); ++c)
    {
        const Chain& ch = chains[c];
        const int o = ch.orientation;
        auto strokeAt = [&](const Stroke& l, double p)
        { return std::fabs(along(o, l.a) - p) < 0.5 && std::fabs(along(o, l.b) - p) < 0.5; };
        auto outside = [&](double x)
        { return ch.side == 'b' || ch.side == 'l' ? x < 0 : x > (ch.side == 'a' ? h : b); };
        bool found = false;
        for (const Stroke& l : lines)
        {
            const double pos = (across(o, l.a) + across(o, l.b)) / 2;
            // (a chain of the same points as one before, the compression layer's and the shape's on the
            // right of a T-beam, stands on a line of its own)
            const bool taken = std::any_of(chains.begin(), chains.begin() + static_cast<std::ptrdiff_t>(c),
                                           [&](const Chain& d)
                                           {
                                               const size_t k = static_cast<size_t>(&d - chains.data());
                                               return d.orientation == o && d.points == ch.points &&
                                                      std::fabs(position[k] - pos) < 0.5;
                                           });
            if (found || taken || !strokeAt(l, static_cast<double>(ch.points[0])) || !outside(pos))
                continue;
            // a stroke at each point, and the line between each two
            auto stroke = [&](long long p)
            {
                return std::any_of(lines.begin(), lines.end(),
                                   [&](const Stroke& k)
                                   {
                                       return strokeAt(k, static_cast<double>(p)) &&
                                              std::fabs((across(o, k.a) + across(o, k.b)) / 2 - pos) < 0.5;
                                   });
            };
            auto between = [&](long long p, long long q)
            {
                return p == q || std::any_of(lines.begin(), lines.end(),
                                             [&](const Stroke& k)
                                             {
                                                 return std::fabs(across(o, k.a) - pos) < 0.5 &&
                                                        std::fabs(across(o, k.b) - pos) < 0.5 &&
                                                        std::min(along(o, k.a), along(o, k.b)) <=
                                                            static_cast<double>(std::min(p, q)) + 0.5 &&
                                                        std::max(along(o, k.a), along(o, k.b)) >=
                                                            static_cast<double>(std::max(p, q)) - 0.5;
                                             });
            };
            found = std::all_of(ch.points.begin(), ch.points.end(), stroke);
            for (size_t i = 1; found && i < ch.points.size(); ++i)
                found = between(ch.points[i - 1], ch.points[i]);
            position[c] = pos;
        }
        ASSERT_TRUE(found) << name << ": no chain " << ch.side << " through " << ch.points.front() << " .. "
                           << ch.points.back();
    }
    // The segments (of a length) with their chains and figures.
    struct Segment
    {
        size_t chain;
        double a, b; // along, a < b
        std::string text;
    };
    std::vector<Segment> segments;
    for (size_t c = 0; c < chains.size(); ++c)
        for (size_t i = 1; i < chains[c].points.size(); ++i)
        {
            const long long p = chains[c].points[i - 1], q = chains[c].points[i];
            if (p != q)
                segments.push_back({c, static_cast<double>(std::min(p, q)),
                                    static_cast<double>(std::max(p, q)), std::to_string(std::llabs(q - p))});
        }
    auto span = [&](size_t c)
    {
        const auto [lo, hi] = std::minmax_element(chains[c].points.begin(), chains[c].points.end());
        return std::pair{static_cast<double>(*lo), static_cast<double>(*hi)};
    };
    auto sameLine = [&](size_t c, size_t d)
    { return chains[c].orientation == chains[d].orientation && std::fabs(position[c] - position[d]) < 0.5; };
    // A leader: a line from a point of the segment on its chain's line to the figure's box.
    auto joined = [&](const Segment& s, const Figure& g)
    {
        const int o = chains[s.chain].orientation;
        auto toBox = [&](const krgrf::Point& q)
        {
            const double dx = std::max(
                             {static_cast<double>(g.lo.x - q.x), 0.0, static_cast<double>(q.x - g.hi.x)}),
                         dy = std::max(
                             {static_cast<double>(g.lo.y - q.y), 0.0, static_cast<double>(q.y - g.hi.y)});
            return std::hypot(dx, dy);
        };
        return std::any_of(lines.begin(), lines.end(),
                           [&](const Stroke& l)
                           {
                               for (const auto& [p, q] : {std::pair{l.a, l.b}, std::pair{l.b, l.a}})
                                   if (std::fabs(across(o, p) - position[s.chain]) < 0.3 * mm &&
                                       along(o, p) >= s.a - 0.5 && along(o, p) <= s.b + 0.5 &&
                                       toBox(q) < mm &&
                                       std::fabs(across(o, q) - position[s.chain]) > 0.5 * mm)
                                       return true;
                               return false;
                           });
    };
    auto fits = [&](const Segment& s, const Figure& g)
    {
        const int o = chains[s.chain].orientation;
        if (g.text != s.text || g.upwards != (o == 90))
            return false;
        const double at = centre(o, g, true), off = std::fabs(centre(o, g, false) - position[s.chain]);
        const auto [lo, hi] = span(s.chain);
        if (at >= s.a - 0.5 && at <= s.b + 0.5)
        {
            // beside its segment, up to four rows out, nearer its own line than any other chain's there;
            // further than the ticks reach and a millimetre, joined to it by a leader
            if (off > 4 * (em + mm) + 2 * mm)
                return false;
            const double half = (o == 0 ? g.hi.y - g.lo.y : g.hi.x - g.lo.x) / 2;
            if (off - half > 2.5 * mm && !joined(s, g))
                return false;
            for (size_t c = 0; c < chains.size(); ++c)
            {
                const auto [clo, chi] = span(c);
                if (c != s.chain && chains[c].orientation == o && at >= clo && at <= chi &&
                    std::fabs(centre(o, g, false) - position[c]) < off)
                    return false;
            }
            return true;
        }
        // carried beyond an end, beside the chain's line carried on to it; or, where there is no room, joined
        // to its segment by a leader
        if (joined(s, g) && off <= 5 * (em + mm) + 2 * mm)
            return true;
        if (off > 1.5 * em + mm || (at > lo && at < hi))
            return false;
        const double end = at < lo ? lo : hi;
        const double from = std::min({end, along(o, g.lo), along(o, g.hi)}),
                     to = std::max({end, along(o, g.lo), along(o, g.hi)});
        const bool carried =
            std::any_of(lines.begin(), lines.end(),
                        [&](const Stroke& l)
                        {
                            return std::fabs(across(o, l.a) - position[s.chain]) < 0.5 &&
                                   std::fabs(across(o, l.b) - position[s.chain]) < 0.5 &&
                                   std::min(along(o, l.a), along(o, l.b)) <= std::min(end, at) + 1 &&
                                   std::max(along(o, l.a), along(o, l.b)) >= std::max(end, at) - 1;
                        });
        // past no other chain of its line
        for (size_t c = 0; c < chains.size() && carried; ++c)
        {
            const auto [clo, chi] = span(c);
            if (c != s.chain && sameLine(c, s.chain) && clo < to && chi > from)
                return false;
        }
        return carried;
    };
    std::vector<int> match = Match(segments.size(), figures.size(),
                                   [&](size_t i, size_t k) { return fits(segments[i], figures[k]); });
    // Figures alike read alike whichever segment takes which: of two segments of one line with one figure,
    // the earlier takes the earlier one where each fits the other's.
    for (bool swapped = true; swapped;)
    {
        swapped = false;
        for (size_t i = 0; i < segments.size(); ++i)
            for (size_t j = 0; j < segments.size(); ++j)
            {
                const Segment &s = segments[i], &t = segments[j];
                if (match[i] < 0 || match[j] < 0 || s.text != t.text || !sameLine(s.chain, t.chain) ||
                    s.b > t.a + 1e-9)
                    continue;
                const int o = chains[s.chain].orientation;
                const Figure &f = figures[static_cast<size_t>(match[i])],
                             &g = figures[static_cast<size_t>(match[j])];
                if (centre(o, f, true) > centre(o, g, true) && fits(s, g) && fits(t, f))
                {
                    std::swap(match[i], match[j]);
                    swapped = true;
                }
            }
    }
    for (size_t i = 0; i < segments.size(); ++i)
        EXPECT_GE(match[i], 0) << name << ": the figure " << segments[i].text << " of the segment "
                               << segments[i].a << " .. " << segments[i].b << " of the chain "
                               << chains[segments[i].chain].side << " at " << position[segments[i].chain]
                               << " stands neither beside it nor carried beyond its chain";
    EXPECT_EQ(figures.size(), segments.size()) << name << ": figures of no segment";
    // In the order of their segments along each line.
    for (size_t i = 0; i < segments.size(); ++i)
        for (size_t j = 0; j < segments.size(); ++j)
        {
            const Segment &s = segments[i], &t = segments[j];
            if (match[i] < 0 || match[j] < 0 || !sameLine(s.chain, t.chain) || s.b > t.a + 1e-9)
                continue;
            const int o = chains[s.chain].orientation;
            EXPECT_LT(centre(o, figures[static_cast<size_t>(match[i])], true),
                      centre(o, figures[static_cast<size_t>(match[j])], true))
                << name << ": on the chain " << chains[s.chain].side << " at " << position[s.chain] << " "
                << s.text << " (" << s.a << " .. " << s.b << ") reads after " << t.text << " (" << t.a
                << " .. " << t.b << ")";
        }
}
} // namespace vlbtest
