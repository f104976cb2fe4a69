// Checks of the section figure against the section under it, read from the page model: its outline against
// the section's boundary, its dimension chains against the section's dimensions, and every line of it.
#pragma once

#include "figures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

namespace vlbtest
{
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
// at: where each chain's line stands across it (world), when asked.
inline void ChainsTrueToTheirSegments(const FigureAt& f, const std::vector<Chain>& chains, double b, double h,
                                      const krgrf::Document& doc, const std::string& name,
                                      std::vector<double>* at = nullptr)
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
    if (at != nullptr)
        *at = position;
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

// Every line of the section figure is one its numbers give: an edge of the section's boundary, a piece of a
// dimension chain's line (carried on beyond its end to a figure there), a tick across a chain at one of its
// points, or a thin leader from a chain's line to a figure, through no other figure; nothing else. at: where
// each chain's line stands across it (world).
inline void SectionStrokesAccountedFor(const FigureAt& f, const std::vector<Ring>& parts,
                                       const std::vector<Chain>& chains, const std::vector<double>& at,
                                       const krgrf::Document& doc, const std::string& name)
{
    const krgrf::Figure& box = f.box();
    const std::vector<std::array<double, 4>> edges = BoundaryEdges(parts);
    const std::vector<Box> figures = ValueBoxes(f, doc);
    auto along = [](int o, const krgrf::Point& p) { return static_cast<double>(o == 0 ? p.x : p.y); };
    auto across = [](int o, const krgrf::Point& p) { return static_cast<double>(o == 0 ? p.y : p.x); };
    for (const krgrf::Line& l : LinesOf(f))
    {
        const krgrf::Point a = ToWorld(box, l.a), b = ToWorld(box, l.b), m{(a.x + b.x) / 2, (a.y + b.y) / 2};
        const bool edge =
            std::any_of(edges.begin(), edges.end(),
                        [&](const std::array<double, 4>& e) {
                            return DistanceToEdge(a.x, a.y, e) <= 1.01 && DistanceToEdge(b.x, b.y, e) <= 1.01;
                        });
        bool chain = false, tick = false, leader = false;
        for (size_t c = 0; c < chains.size() && c < at.size(); ++c)
        {
            const int o = chains[c].orientation;
            chain = chain || (std::fabs(across(o, a) - at[c]) < 0.5 && std::fabs(across(o, b) - at[c]) < 0.5);
            tick = tick || (Distance(l.a, l.b) <= 4.5f && std::fabs(across(o, m) - at[c]) < 0.5 &&
                            std::any_of(chains[c].points.begin(), chains[c].points.end(),
                                        [&](long long p)
                                        { return std::fabs(along(o, m) - static_cast<double>(p)) < 0.5; }));
            for (const auto& [p, q] : {std::pair{l.a, l.b}, std::pair{l.b, l.a}})
                leader = leader || (l.pen.width < 0.15f &&
                                    std::fabs(across(o, ToWorld(box, p)) - at[c]) < 0.3 / box.scale.x &&
                                    std::any_of(figures.begin(), figures.end(),
                                                [&](const Box& g) { return Distance(q, g) < 1.0f; }));
        }
        EXPECT_TRUE(edge || chain || tick || leader)
            << name << ": a line from " << Where(box, l)
            << " that is neither an edge of the section, a chain's line or tick, nor a leader";
        // a leader runs through no figure but its own (the one at its end)
        for (const Box& g : figures)
            if (leader && !edge && !chain && !tick && Distance(l.a, g) >= 1.0f && Distance(l.b, g) >= 1.0f &&
                Crosses(l, Grown(g, 0.1f)))
                ADD_FAILURE() << name << ": the leader from " << Where(box, l) << " runs through " << g.text;
    }
}
} // namespace vlbtest
