// Labels of text columns in a figure: placed when the figure ends, clear of its texts and lines, in their
// levels' order, and joined by a leader to what they name where they cannot stand beside it.
#include "session.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

namespace krgrf
{
namespace
{
// A text's box with its direction and the width of its characters.
struct Placed
{
    Box box;
    bool upwards = false; // at 90 degrees
    float cell = 0;
};

Placed PlacedOf(const Text& t, const Font& f)
{
    return {TextBox(t, f), std::fabs(t.angle - 90) < 0.01f, f.height * kMonoAdvance};
}

// Whether two texts crowd each other: their letters closer than the gap along a line, or closer than eps
// across; or, of one direction on one line, closer along it than two blanks of the larger font, as the
// columns of a table stand apart: closer, two values read as one ("10 25").
bool Crowd(const Placed& a, const Placed& b, float gap, float eps)
{
    const Box &p = a.box, &q = b.box;
    if (p.x0 < q.x1 + gap && q.x0 < p.x1 + gap && p.y0 < q.y1 + eps && q.y0 < p.y1 + eps)
        return true;
    if (a.upwards != b.upwards)
        return false;
    // On one line: their boxes overlap across it (more than a touch: the lines of a column touch).
    const float room = 2 * std::max(a.cell, b.cell), touch = 0.001f;
    if (a.upwards)
        return p.x0 < q.x1 - touch && q.x0 < p.x1 - touch && p.y0 < q.y1 + room && q.y0 < p.y1 + room;
    return p.y0 < q.y1 - touch && q.y0 < p.y1 - touch && p.x0 < q.x1 + room && q.x0 < p.x1 + room;
}

// The height of a label's letters, a tenth of an em in from either end, and the end that faces the point it
// names.
struct Reach
{
    float y0, y1, x;
};

Reach ReachOf(const Box& b, const Font& f, const Point& target)
{
    const float in = 0.1f * f.height;
    return {b.y0 + in, b.y1 - in, target.x <= (b.x0 + b.x1) / 2 ? b.x0 : b.x1};
}

// Whether a label whose letters stand in a box stands beside the point it names: that point's height lies
// within its letters' height, no other point named in its figure on the same upright does, and it stands no
// further from it sideways than it was set, at most an em (and two letters).
bool Beside(const Session::Label& l, const Box& b, const std::vector<Session::Label>& all, const Font& f)
{
    const Reach r = ReachOf(b, f, l.target);
    if (l.target.y < r.y0 || l.target.y > r.y1)
        return false;
    if (std::fabs(r.x - l.target.x) >
        std::min(std::fabs(l.set.x - l.target.x), f.height) + 2 * f.height * kMonoAdvance)
        return false;
    return std::none_of(all.begin(), all.end(),
                        [&](const Session::Label& o)
                        {
                            return &o != &l && o.named && o.figure == l.figure &&
                                   std::fabs(o.target.x - l.target.x) < 0.5f &&
                                   std::fabs(o.target.y - l.target.y) > 1e-3f && o.target.y >= r.y0 &&
                                   o.target.y <= r.y1;
                        });
}

bool Beside(const Session::Label& l, const std::vector<Session::Label>& all, const Document& doc)
{
    const Font& f = doc.FontOf(l.text.font);
    return Beside(l, TextBox(l.text, f), all, f);
}

// Whether a box meets an area: an edge of its outline runs through it, or it stands within.
bool MeetsArea(const Box& b, const Session::Area& area)
{
    const std::vector<Point>& o = area.outline;
    bool within = false;
    const Point c{(b.x0 + b.x1) / 2, (b.y0 + b.y1) / 2};
    for (size_t i = 0, j = o.size() - 1; i < o.size(); j = i++)
    {
        if (LineCrossesBox(Line{o[j], o[i], {}, false}, b))
            return true;
        if ((o[i].y > c.y) != (o[j].y > c.y) &&
            c.x < (o[j].x - o[i].x) * (c.y - o[i].y) / (o[j].y - o[i].y) + o[i].x)
            within = !within;
    }
    return within;
}

Box Grown(const Box& b, float margin)
{
    return {b.x0 - margin, b.y0 - margin, b.x1 + margin, b.y1 + margin};
}

// The labels of one column (one figure box, one alignment and font, their anchors one above the other) that
// stand closer than a line are set a line apart in their order, as near their anchors as the box's height
// lets them: the values at levels a few millimetres apart (the rows of bars of two diameters) each take a
// line of their own. Where that takes one of a run of such labels off the point it names, the whole run
// stands further out (two and a half letters from its points), each joined to its point by a leader: beside
// its neighbour's level, a value would read as that level's. Two labels or more of a column that stand on or
// within an area of its figure are set so as one run with those between them: placed one by one, out of the
// area, a later label found no room in the order of their points.
void SpreadColumns(std::vector<Session::Label>& labels, const std::vector<Session::Area>& areas,
                   const Page& page, const Document& doc)
{
    int nextRun = 0, nextColumn = 0;
    std::vector<bool> taken(labels.size(), false);
    for (size_t i = 0; i < labels.size(); ++i)
    {
        const Text& first = labels[i].text;
        if (taken[i] || first.angle != 0)
            continue;
        std::vector<size_t> column;
        for (size_t j = i; j < labels.size(); ++j)
        {
            const Text& t = labels[j].text;
            if (!taken[j] && labels[j].figure == labels[i].figure && t.align == first.align &&
                t.font == first.font && t.angle == 0 && std::fabs(t.at.x - first.at.x) < 0.01f)
            {
                column.push_back(j);
                taken[j] = true;
            }
        }
        for (size_t k : column)
            labels[k].column = nextColumn;
        ++nextColumn;
        if (column.size() < 2)
            continue;
        // In the order of the points they name (of their anchors where they name none).
        auto height = [&](size_t k) { return labels[k].named ? labels[k].target.y : labels[k].text.at.y; };
        std::stable_sort(column.begin(), column.end(),
                         [&](size_t a, size_t b) { return height(a) < height(b); });
        const Font& f = doc.FontOf(first.font);
        const float pitch = f.height * kLineFactor;
        // The anchors' room: the box's height less the letters above and below an anchor.
        float lo = -1e30f, hi = 1e30f;
        if (labels[i].figure >= 0 && static_cast<size_t>(labels[i].figure) < page.figures.size())
        {
            const Figure& box = page.figures[static_cast<size_t>(labels[i].figure)];
            float dx = 0, dy = 0;
            TextOffset(first, f, dx, dy);
            lo = box.y - dy + 0.75f * f.height;
            hi = box.y + box.h - dy - 0.25f * f.height;
        }
        // Runs of neighbours closer than a line, each centred on its anchors within the room (from its top
        // where the run is higher than the room).
        struct Run
        {
            size_t first, count;
            float y;
        };
        std::vector<Run> runs;
        auto centre = [&](Run& r)
        {
            float sum = 0;
            for (size_t k = 0; k < r.count; ++k)
                sum += labels[column[r.first + k]].text.at.y - static_cast<float>(k) * pitch;
            r.y = std::max(lo, std::min(sum / static_cast<float>(r.count),
                                        hi - static_cast<float>(r.count - 1) * pitch));
        };
        // The labels in an area; two or more of them leave it as one run (one alone leaves it by itself),
        // with the labels between them, but not the others of the column.
        std::vector<bool> within(column.size(), false);
        for (size_t k = 0; k < column.size(); ++k)
        {
            const Session::Label& l = labels[column[k]];
            const Box b = Grown(TextBox(l.text, f), 0.15f);
            within[k] = l.named && std::any_of(areas.begin(), areas.end(),
                                               [&](const Session::Area& a)
                                               { return a.figure == l.figure && MeetsArea(b, a); });
        }
        const bool inArea = std::count(within.begin(), within.end(), true) >= 2;
        auto holdsWithin = [&](const Run& r)
        {
            return std::any_of(within.begin() + static_cast<std::ptrdiff_t>(r.first),
                               within.begin() + static_cast<std::ptrdiff_t>(r.first + r.count),
                               [](bool w) { return w; });
        };
        const size_t firstWithin =
                         static_cast<size_t>(std::find(within.begin(), within.end(), true) - within.begin()),
                     lastWithin = static_cast<size_t>(within.rend() -
                                                      std::find(within.rbegin(), within.rend(), true)) -
                                  1;
        for (size_t k = 0; k < column.size(); ++k)
        {
            runs.push_back({k, 1, 0});
            centre(runs.back());
            while (runs.size() >= 2)
            {
                Run& a = runs[runs.size() - 2];
                const Run& b = runs.back();
                const bool between =
                    inArea && holdsWithin(a) && b.first > firstWithin && b.first <= lastWithin;
                if (!between && a.y + static_cast<float>(a.count) * pitch <= b.y + 1e-4f)
                    break;
                a.count += b.count;
                runs.pop_back();
                centre(runs.back());
            }
        }
        for (const Run& r : runs)
            for (size_t k = 0; k < r.count; ++k)
                labels[column[r.first + k]].text.at.y = r.y + static_cast<float>(k) * pitch;
        // (the run stands at least this far from its points, so that its leaders slant)
        const float out = 2.5f * f.height * kMonoAdvance;
        for (const Run& r : runs)
        {
            const auto begin = column.begin() + static_cast<std::ptrdiff_t>(r.first),
                       end = begin + static_cast<std::ptrdiff_t>(r.count);
            const bool leaving = inArea && holdsWithin(r);
            if (r.count < 2 ||
                (!leaving &&
                 std::all_of(begin, end,
                             [&](size_t k) { return !labels[k].named || Beside(labels[k], labels, doc); })))
                continue;
            // As near as it stands, the run moves by up to half a line where fewer of its labels then stand
            // level with another label's point.
            auto foreign = [&](float dy)
            {
                int n = 0;
                for (auto k = begin; k != end; ++k)
                {
                    const Box b = TextBox(labels[*k].text, f);
                    for (const Session::Label& o : labels)
                        if (o.named && o.figure == labels[*k].figure &&
                            std::fabs(o.target.y - labels[*k].target.y) > 1e-3f && o.target.y >= b.y0 + dy &&
                            o.target.y <= b.y1 + dy)
                            ++n;
                }
                return n;
            };
            float best = 0;
            int fewest = foreign(0);
            for (int step = 1; step <= 6 && fewest > 0; ++step)
                for (float sign : {-1.0f, 1.0f})
                {
                    const float dy = sign * static_cast<float>(step) * pitch / 12;
                    if (r.y + dy < lo || r.y + dy + static_cast<float>(r.count - 1) * pitch > hi)
                        continue;
                    if (const int n = foreign(dy); n < fewest)
                    {
                        fewest = n;
                        best = dy;
                    }
                }
            for (auto k = begin; k != end; ++k)
            {
                Session::Label& l = labels[*k];
                l.text.at.y += best;
                l.run = nextRun;
                l.loose = leaving;
                if (!l.named)
                    continue;
                l.leader = true;
                const float further = std::max(0.0f, out - std::fabs(l.set.x - l.target.x));
                l.text.at.x += l.set.x >= l.target.x ? further : -further;
            }
            ++nextRun;
        }
    }
}

// Whether two lines cross (not where they only touch).
bool LinesCross(const Line& a, const Line& b)
{
    auto side = [](const Point& p, const Point& q, const Point& r)
    { return (q.x - p.x) * (r.y - p.y) - (q.y - p.y) * (r.x - p.x); };
    return side(a.a, a.b, b.a) * side(a.a, a.b, b.b) < 0 && side(b.a, b.b, a.a) * side(b.a, b.b, a.b) < 0;
}

// Whether a box stands before an arrow's head, where the arrow points: some of it beyond the head's base.
bool Facing(const Session::Label& arrow, const Box& b)
{
    const float length = std::hypot(arrow.head.x - arrow.foot.x, arrow.head.y - arrow.foot.y);
    if (length < 1e-4f)
        return false;
    const float ux = (arrow.head.x - arrow.foot.x) / length, uy = (arrow.head.y - arrow.foot.y) / length;
    const float base = 1.5f; // the head's length
    const float furthest = std::max({(b.x0 - arrow.head.x) * ux + (b.y0 - arrow.head.y) * uy,
                                     (b.x1 - arrow.head.x) * ux + (b.y0 - arrow.head.y) * uy,
                                     (b.x0 - arrow.head.x) * ux + (b.y1 - arrow.head.y) * uy,
                                     (b.x1 - arrow.head.x) * ux + (b.y1 - arrow.head.y) * uy});
    return furthest > -base;
}

// Whether two lines run along each other: one lies on the other over more than a touch, so that the one
// drawn later is hidden in it.
bool RunAlong(const Line& a, const Line& b)
{
    const float dx = a.b.x - a.a.x, dy = a.b.y - a.a.y, len = std::hypot(dx, dy);
    if (len < 1e-4f || std::hypot(b.b.x - b.a.x, b.b.y - b.a.y) < 1e-4f)
        return false;
    const float ux = dx / len, uy = dy / len, near = 0.2f;
    // b's ends across a's line, and where they stand along it
    auto across = [&](const Point& p) { return (p.x - a.a.x) * uy - (p.y - a.a.y) * ux; };
    auto along = [&](const Point& p) { return (p.x - a.a.x) * ux + (p.y - a.a.y) * uy; };
    if (std::fabs(across(b.a)) > near || std::fabs(across(b.b)) > near)
        return false;
    const float lo = std::max(0.0f, std::min(along(b.a), along(b.b))),
                hi = std::min(len, std::max(along(b.a), along(b.b)));
    return hi - lo > 0.3f;
}

// The leader from the point a label names to the middle of its letters' near end (in a box), a little off
// them.
Line LeaderOf(const Point& target, const Box& b)
{
    const float gap = 0.4f;
    Line line;
    line.a = target;
    line.b = {target.x <= (b.x0 + b.x1) / 2 ? b.x0 - gap : b.x1 + gap, (b.y0 + b.y1) / 2};
    line.pen = {Pen::Solid, 0.1f, 0};
    return line;
}

Line LeaderOf(const Session::Label& l, const Font& f)
{
    return LeaderOf(l.target, TextBox(l.text, f));
}

constexpr float kClearance = 0.15f;

// The clearance of a label of a font: no line but its own leader comes within it of its letters, no other
// text, and no leader of it within it of another force's arrowhead or another leader's end. A part of the
// letters' height (1.5 pt at 10 pt, the least gap a reader sees), and a little more for the hundredths of a
// millimetre a metafile rounds to.
float ClearanceOf(const Font& f)
{
    return kClearance * f.height + 0.03f;
}

float Distance(const Point& p, const Line& l)
{
    const float dx = l.b.x - l.a.x, dy = l.b.y - l.a.y, length = dx * dx + dy * dy;
    const float t =
        length > 0 ? std::clamp(((p.x - l.a.x) * dx + (p.y - l.a.y) * dy) / length, 0.0f, 1.0f) : 0;
    return std::hypot(p.x - l.a.x - t * dx, p.y - l.a.y - t * dy);
}

float Distance(const Point& p, const Box& b)
{
    return std::hypot(std::max({b.x0 - p.x, 0.0f, p.x - b.x1}), std::max({b.y0 - p.y, 0.0f, p.y - b.y1}));
}

// The gap between a line and a box: 0 where it runs through it.
float Distance(const Line& l, const Box& b)
{
    if (LineCrossesBox(l, b))
        return 0;
    float d = std::min(Distance(l.a, b), Distance(l.b, b));
    for (const Point& corner : {Point{b.x0, b.y0}, Point{b.x1, b.y0}, Point{b.x0, b.y1}, Point{b.x1, b.y1}})
        d = std::min(d, Distance(corner, l));
    return d;
}

// The gap between two lines: 0 where they cross.
float Distance(const Line& a, const Line& b)
{
    if (LinesCross(a, b))
        return 0;
    return std::min({Distance(a.a, b), Distance(a.b, b), Distance(b.a, a), Distance(b.b, a)});
}

float Distance(const Box& a, const Box& b)
{
    return std::hypot(std::max({a.x0 - b.x1, 0.0f, b.x0 - a.x1}), std::max({a.y0 - b.y1, 0.0f, b.y0 - a.y1}));
}

// The placing of a figure's labels, one label or run after the other, each clear of what stands before it.
class Placer
{
public:
    Placer(Session& s, std::vector<Session::Label>& labels, const std::vector<Session::Area>& areas)
        : labels_(labels), page_(s.CurrentPage()), doc_(s.doc), placed_(labels.size(), false)
    {
        // the lines of the figure (all its boxes, the edges of its shapes), the texts of the sheet beside its
        // boxes' heights, the areas of the figure
        const int first = s.figureStarted ? static_cast<int>(s.figureFirst) : labels.front().figure;
        float top = 1e30f, bottom = -1e30f;
        for (size_t i = static_cast<size_t>(std::max(0, first)); i < page_.figures.size(); ++i)
            top = std::min(top, page_.figures[i].y),
            bottom = std::max(bottom, page_.figures[i].y + page_.figures[i].h);
        const float reach = 4 * doc_.LineHeight(1);
        for (const Element& e : page_.elements)
        {
            if (const auto* l = std::get_if<Line>(&e.item); l && e.figure >= 0 && e.figure >= first)
                lines_.push_back(*l);
            else if (const auto* q = std::get_if<Polygon>(&e.item); q && e.figure >= 0 && e.figure >= first)
                for (size_t k = 0; k < q->points.size(); ++k)
                    lines_.push_back({q->points[k], q->points[(k + 1) % q->points.size()], q->pen, false});
            else if (const auto* t = std::get_if<Text>(&e.item))
                if (const Placed p = PlacedOf(*t, doc_.FontOf(t->font));
                    p.box.x0 <= p.box.x1 && p.box.y1 > top - reach && p.box.y0 < bottom + reach)
                    taken_.push_back(p);
        }
        for (const Line& l : lines_)
            lineBoxes_.push_back(Around(l));
        for (const Session::Area& a : areas)
            if (a.figure >= first)
                areas_.push_back(a);
        for (const Session::Label& l : labels_)
        {
            const Font& f = doc_.FontOf(l.text.font);
            boxes_.push_back(TextBox(l.text, f));
            fonts_.push_back(&f);
            // an arrow's head: the lines of its figure that end at its point, but its shaft
            std::vector<Line>& head = heads_.emplace_back();
            for (size_t i = 0; i < lines_.size() && l.arrow; ++i)
                if ((Near(lines_[i].a, l.head) || Near(lines_[i].b, l.head)) &&
                    Distance(l.foot, lines_[i]) > 0.05f)
                    head.push_back(lines_[i]);
        }
        // A run moves up or down by up to three lines, else sideways by up to four letters; a label alone
        // anywhere within that, the nearest to what it names first.
        const float lh = doc_.LineHeight(1), cell = doc_.CharWidth(1);
        shifts_ = {{0, 0}};
        for (int step = 1; step <= 18; ++step)
            for (float sign : {-1.0f, 1.0f})
                shifts_.push_back({0, sign * static_cast<float>(step) * lh / 6});
        for (int step = 1; step <= 8; ++step)
            for (float sign : {-1.0f, 1.0f})
                shifts_.push_back({sign * static_cast<float>(step) * cell / 2, 0});
        for (int x = -16; x <= 16; ++x)
            for (int y = -18; y <= 18; ++y)
                near_.push_back({static_cast<float>(x) * cell / 4, static_cast<float>(y) * lh / 6});
    }

    // Places the label i with the run it moves with: by as little as clears them all, a label alone at the
    // nearest clear place to the point it names.
    void PlaceGroup(size_t i)
    {
        // (with the labels of its run after it not placed yet: placed from the last, a run's labels are
        // placed one by one, and none placed moves again)
        std::vector<size_t> group{i};
        for (size_t j = i + 1; j < labels_.size(); ++j)
            if (labels_[i].run >= 0 && labels_[j].run == labels_[i].run && !placed_[j])
                group.push_back(j);
        top_ = -1e30f, bottom_ = 1e30f, left_ = -1e30f, right_ = 1e30f;
        if (labels_[i].figure >= 0 && static_cast<size_t>(labels_[i].figure) < page_.figures.size())
        {
            const Figure& f = page_.figures[static_cast<size_t>(labels_[i].figure)];
            top_ = f.y, bottom_ = f.y + f.h, left_ = f.x, right_ = f.x + f.w;
        }
        Box b{1e30f, 1e30f, -1e30f, -1e30f};
        for (size_t k : group)
            if (const Box& t = boxes_[k]; t.x0 <= t.x1)
                b = {std::min(b.x0, t.x0), std::min(b.y0, t.y0), std::max(b.x1, t.x1), std::max(b.y1, t.y1)};
        const Session::Label& one = labels_[i];
        const bool alone = group.size() == 1 && one.named && b.x0 <= b.x1;
        // (the least fault found, the nearest first: where nothing clears the group, it stands off the texts'
        // letters if it can)
        std::optional<Point> clear, best;
        int least = 4;
        auto tryShift = [&](const Point& shift)
        {
            const int w = Where(group, shift);
            if (w < least)
                least = w, best = shift;
            if (w == 0)
                clear = shift;
            return w == 0;
        };
        // The shifts tried in turn, the nearest first: a label alone by its distance from the point it names,
        // a run by its shift (taken from a heap: the first clear one ends the search).
        auto nearest = [&](const std::vector<Point>& shifts)
        {
            keyed_.clear();
            for (size_t k = 0; k < shifts.size(); ++k)
            {
                const float moved = std::hypot(shifts[k].x, shifts[k].y);
                const float key =
                    alone ? std::round(Distance(one.target, Moved(b, shifts[k])) * 100) + moved / 1000
                          : moved;
                keyed_.push_back({key, static_cast<int>(k)});
            }
            const auto later = [](const std::pair<float, int>& p, const std::pair<float, int>& q)
            { return q < p; };
            std::make_heap(keyed_.begin(), keyed_.end(), later);
            while (!keyed_.empty())
            {
                std::pop_heap(keyed_.begin(), keyed_.end(), later);
                const Point shift = shifts[static_cast<size_t>(keyed_.back().second)];
                keyed_.pop_back();
                if (tryShift(shift))
                    return true;
            }
            return false;
        };
        // A value alone that names its arrow's head stands before that head where that is clear (the nearest
        // place to it); else where it was set, if that is clear (the caller's place); else at the nearest
        // clear place about it.
        bool found = false;
        if (alone && one.arrow && std::hypot(one.target.x - one.head.x, one.target.y - one.head.y) < 1e-3f)
        {
            const float gap = 1.5f, ahead = one.head.x >= one.foot.x ? 1.0f : -1.0f;
            const float x = ahead > 0 ? one.head.x + gap - b.x0 : one.head.x - gap - b.x1;
            found = tryShift({x, one.head.y - (b.y0 + b.y1) / 2});
        }
        found = found || tryShift({0, 0}) ||
                (alone ? nearest(near_) : std::any_of(shifts_.begin(), shifts_.end(), tryShift));
        if (!found && b.x0 <= b.x1 && top_ > -1e29f)
        {
            // Anywhere within the box's height, and across its box and its own width and four letters to
            // either side (a run within its own width and four letters to either side).
            const float lh = doc_.LineHeight(1), cell = doc_.CharWidth(1), aside = b.x1 - b.x0 + 4 * cell;
            const float from = alone ? left_ - aside - b.x0 : -aside,
                        to = alone ? right_ + aside - b.x1 : aside;
            further_.clear();
            for (float dy = top_ - b.y0; dy <= bottom_ - b.y1; dy += lh / 6)
                for (float dx = from; dx <= to; dx += cell / 2)
                    further_.push_back({dx, dy});
            nearest(further_);
        }
        if (!clear && group.size() > 1 && labels_[i].loose)
        {
            // no room for the run as one: its labels one by one, each in its points' order
            for (size_t k : group)
            {
                Session::Label& l = labels_[k];
                l.text.at = l.apart, l.leader = l.apartLeader, l.run = l.apartRun, l.loose = false;
                boxes_[k] = TextBox(l.text, *fonts_[k]);
            }
            for (size_t k : group)
                if (!placed_[k])
                    PlaceGroup(k);
            return;
        }
        if (!clear && group.size() > 1)
        {
            // nowhere clear as one: its labels one by one, each kept in its points' order by those placed
            for (size_t k : group)
                labels_[k].run = -1, labels_[k].loose = false;
            for (size_t k : group)
                if (!placed_[k])
                    PlaceGroup(k);
            return;
        }
        const Point shift = clear ? *clear : best && least < 3 ? *best : Point{0, 0};
        faults_ += clear ? 0 : best && least < 3 ? least : 3;
        for (size_t k : group)
        {
            Session::Label& l = labels_[k];
            l.text.at = {l.text.at.x + shift.x, l.text.at.y + shift.y};
            boxes_[k] = Moved(boxes_[k], shift);
            placed_[k] = true;
            if (boxes_[k].x0 <= boxes_[k].x1)
                taken_.push_back(
                    {boxes_[k], std::fabs(l.text.angle - 90) < 0.01f, fonts_[k]->height * kMonoAdvance});
            if (WithLeader(k, boxes_[k]))
            {
                leaders_.push_back(LeaderOf(l.target, boxes_[k]));
                leaderBoxes_.push_back(Around(leaders_.back()));
            }
        }
    }

    bool IsPlaced(size_t i) const { return placed_[i]; }
    // The faults of the places taken where nothing cleared a group: 2 within the clearance of a line or a
    // text, by an arrow or in an area, out of order, 3 over a text or beyond its room.
    int Faults() const { return faults_; }

    // Whether a label is drawn with its leader: a label of a point that does not stand beside it, or asks
    // for one.
    bool DrawnWithLeader(const Session::Label& l) const
    {
        return l.named && (l.leader || !Beside(l, labels_, doc_));
    }

private:
    static bool Near(const Point& p, const Point& q)
    {
        return std::fabs(p.x - q.x) < 0.05f && std::fabs(p.y - q.y) < 0.05f;
    }
    static Box Moved(const Box& b, const Point& shift)
    {
        return {b.x0 + shift.x, b.y0 + shift.y, b.x1 + shift.x, b.y1 + shift.y};
    }
    static Box Around(const Line& l)
    {
        return {std::min(l.a.x, l.b.x), std::min(l.a.y, l.b.y), std::max(l.a.x, l.b.x),
                std::max(l.a.y, l.b.y)};
    }
    // Whether two boxes stand further apart than a gap (on either axis): then nothing of them is closer.
    static bool Apart(const Box& a, const Box& b, float gap)
    {
        return a.x0 > b.x1 + gap || b.x0 > a.x1 + gap || a.y0 > b.y1 + gap || b.y0 > a.y1 + gap;
    }
    bool WithLeader(size_t k, const Box& b) const
    {
        const Session::Label& l = labels_[k];
        return l.named && (l.leader || !Beside(l, b, labels_, *fonts_[k]));
    }

    // 0 where the label k may stand with its letters in the box b; 2 where it breaks the clearance (of a line
    // of its figure but its own leader, of another text; its leader of another text, of another force's
    // arrowhead, of another leader's end), by another force's arrowhead, in an area of its figure, out of its
    // column's order, or its leader along a line; 3 over a text or beyond its room.
    int Place(size_t k, const Box& b) const
    {
        const Session::Label& l = labels_[k];
        if (b.x0 > b.x1)
            return 0;
        const Font& font = *fonts_[k];
        const float eps = 0.05f, c = ClearanceOf(font);
        const float left = doc_.marginLeft, right = doc_.pageWidth - doc_.marginRight;
        if (b.y0 < top_ - eps || b.y1 > bottom_ + eps || b.x0 < left - eps || b.x1 > right + eps)
            return 3;
        const Placed p{b, std::fabs(l.text.angle - 90) < 0.01f, font.height * kMonoAdvance};
        int worst = 0;
        // clear of the other texts (two blanks from one on its line, as the columns of a table stand apart)
        for (const Placed& o : taken_)
        {
            const float gap = std::max(c, kClearance * o.cell / kMonoAdvance);
            if (Apart(b, o.box, gap) && !Crowd(p, o, 0, 0))
                continue;
            if (Distance(b, o.box) < 0.05f)
                return 3;
            worst = 2;
        }
        if (worst)
            return worst;
        // clear of every line of the figure and of the leaders placed
        for (size_t i = 0; i < lines_.size(); ++i)
            if (!Apart(b, lineBoxes_[i], c) && Distance(lines_[i], b) < c)
                return 2;
        for (size_t i = 0; i < leaders_.size(); ++i)
            if (!Apart(b, leaderBoxes_[i], c) && Distance(leaders_[i], b) < c)
                return 2;
        for (const Session::Area& a : areas_)
            if (a.figure == l.figure && MeetsArea(b, a))
                return 2;
        // (at another force's arrowhead a value reads as that force's): none within a letter's height of
        // another's head, and before a head within two letters' height the nearest value is its own (placed
        // there before; where it is not, none stands there); on no arrow
        const float em = font.height;
        for (size_t j = 0; j < labels_.size(); ++j)
        {
            const Session::Label& o = labels_[j];
            if (o.figure != l.figure || j == k)
                continue;
            const Box& ob = boxes_[j];
            if (o.arrow)
            {
                if (Distance(Line{o.foot, o.head, {}, false}, b) < c)
                    return 2;
                const float d = Distance(o.head, b);
                if (d < em || (d < 2 * em && Facing(o, b) && (!placed_[j] || Distance(o.head, ob) >= d)))
                    return 2;
            }
            if (l.arrow && placed_[j] && ob.x0 <= ob.x1)
            {
                const float d = Distance(l.head, ob);
                if (d < 2 * em && Facing(l, ob) && d <= Distance(l.head, b))
                    return 2;
            }
        }
        if (l.arrow && Distance(Line{l.foot, l.head, {}, false}, b) < c)
            return 2;
        if (!l.named)
            return 0;
        // in the order of the points they name, among the labels placed of its column, above or below it, or
        // of forces pointing its force's way (the forces of a layer and of the section under it)
        const float y = (b.y0 + b.y1) / 2;
        for (size_t j = 0; j < labels_.size(); ++j)
        {
            const Session::Label& o = labels_[j];
            if (!placed_[j] || !o.named || o.figure != l.figure || std::fabs(o.target.y - l.target.y) < 1e-3f)
                continue;
            const Box& ob = boxes_[j];
            const bool column = (ob.x0 < b.x1 && b.x0 < ob.x1) || (o.column >= 0 && o.column == l.column) ||
                                (o.arrow && l.arrow && (o.head.x > o.foot.x) == (l.head.x > l.foot.x));
            if (column && (o.target.y < l.target.y) != ((ob.y0 + ob.y1) / 2 < y))
                return 2;
        }
        if (!WithLeader(k, b))
            return 0;
        // its leader over no text, its own letters neither (a label above or below the point it names, its
        // leader to its near end), clear of the other texts, of the other forces' arrowheads and of the ends
        // of the leaders placed; and seen: along another line it is not
        const Line leader = LeaderOf(l.target, b);
        const Box reach = Around(leader);
        if (LineCrossesBox(leader, Grown(b, 0.1f)))
            return 2;
        for (const Placed& o : taken_)
            if (!Apart(reach, o.box, c) && Distance(leader, o.box) < c)
                return 2;
        for (const Line& other : leaders_)
            if (Distance(other.b, leader) < c)
                return 2;
        for (size_t j = 0; j < labels_.size(); ++j)
        {
            const Session::Label& o = labels_[j];
            if (j == k || !o.arrow || o.figure != l.figure ||
                std::hypot(o.head.x - l.target.x, o.head.y - l.target.y) < c)
                continue;
            if (Distance(o.head, leader) < c ||
                std::any_of(heads_[j].begin(), heads_[j].end(),
                            [&](const Line& barb) { return Distance(barb, leader) < c; }))
                return 2;
        }
        for (size_t i = 0; i < lines_.size(); ++i)
            if (!Apart(reach, lineBoxes_[i], 0.3f) &&
                (RunAlong(leader, lines_[i]) || RunAlong(lines_[i], leader)))
                return 2;
        for (const Line& line : leaders_)
            if (RunAlong(leader, line) || RunAlong(line, leader))
                return 2;
        for (const Session::Label& o : labels_)
            if (o.arrow && o.figure == l.figure)
            {
                const Line shaft{o.foot, o.head, {}, false};
                if (RunAlong(leader, shaft) || RunAlong(shaft, leader))
                    return 2;
            }
        return 0;
    }

    // Where a group stands moved by a shift: the worst of its labels; and no leader of it crosses another
    // (crossed, each label reads as the other's point), comes within the clearance of another label of it or
    // of another of its leaders' end.
    int Where(const std::vector<size_t>& group, const Point& shift) const
    {
        int worst = 0;
        for (size_t k : group)
            if ((worst = std::max(worst, Place(k, Moved(boxes_[k], shift)))) >= 2)
                return worst;
        if (group.size() < 2)
        {
            if (WithLeader(group[0], Moved(boxes_[group[0]], shift)))
            {
                const Line own = LeaderOf(labels_[group[0]].target, Moved(boxes_[group[0]], shift));
                for (const Line& o : leaders_)
                    if (LinesCross(own, o))
                        return 2;
            }
            return worst;
        }
        std::vector<std::optional<Line>> own;
        for (size_t k : group)
        {
            const Box b = Moved(boxes_[k], shift);
            own.push_back(WithLeader(k, b) ? std::optional<Line>(LeaderOf(labels_[k].target, b))
                                           : std::nullopt);
        }
        for (size_t a = 0; a < group.size(); ++a)
        {
            if (!own[a])
                continue;
            const float c = ClearanceOf(*fonts_[group[a]]);
            for (size_t b = 0; b < group.size(); ++b)
            {
                if (b == a)
                    continue;
                if (own[b] && (LinesCross(*own[a], *own[b]) || RunAlong(*own[a], *own[b]) ||
                               RunAlong(*own[b], *own[a]) || Distance(own[b]->b, *own[a]) < c))
                    return 2;
                const Box box = Moved(boxes_[group[b]], shift);
                if (box.x0 <= box.x1 && Distance(*own[a], box) < c)
                    return 2;
            }
            for (const Line& o : leaders_)
                if (LinesCross(*own[a], o))
                    return 2;
        }
        return worst;
    }

    std::vector<Session::Label>& labels_;
    Page& page_;
    const Document& doc_;
    std::vector<bool> placed_;
    std::vector<Box> boxes_;               // of the labels' letters where they stand now
    std::vector<const Font*> fonts_;       // of the labels
    std::vector<Line> lines_;              // of the figure
    std::vector<Box> lineBoxes_;           // around them
    std::vector<std::vector<Line>> heads_; // the lines of each label's arrowhead
    std::vector<Placed> taken_;            // the texts of the sheet by the figure and the labels placed
    std::vector<Line> leaders_;            // of the labels placed
    std::vector<Box> leaderBoxes_;         // around them
    std::vector<Session::Area> areas_;
    std::vector<Point> shifts_;                                           // of a run
    std::vector<Point> near_;                                             // of a label alone
    std::vector<Point> further_;                                          // anywhere in the box
    std::vector<std::pair<float, int>> keyed_;                            // shifts by their distance
    float top_ = -1e30f, bottom_ = 1e30f, left_ = -1e30f, right_ = 1e30f; // of the box of the group placed
    int faults_ = 0;
};
} // namespace

void PlaceLabels(Session& s)
{
    // A label stands clear of the other texts of its sheet (two blanks from a text on its line), of the
    // leaders placed and the areas of its figure, and of the lines of its figure, within the height of its
    // box and between the rules. The labels of a column that crowd each other are first set a line apart;
    // where a label does not stand clear, it moves by as little as clears it: up or down by up to three
    // lines, else sideways by up to four letters, else anywhere within its box's height and its own width
    // and four letters sideways, the nearest first. Where nothing clears it, it stands where it is off the
    // texts, if only on a line. A run of labels joined to their points by leaders moves as one, its leaders
    // clear of the texts, so that it keeps its order; the labels of a column keep their points' order.
    std::vector<Session::Label> labels = std::move(s.labels);
    s.labels.clear();
    const std::vector<Session::Area> areas = std::move(s.areas);
    s.areas.clear();
    if (labels.empty() || s.doc.pages.empty())
        return;
    // (each label as its column is set without the areas, for a run that leaves one and finds no room)
    std::vector<Session::Label> apart = labels;
    SpreadColumns(apart, {}, s.CurrentPage(), s.doc);
    SpreadColumns(labels, areas, s.CurrentPage(), s.doc);
    const int runs = static_cast<int>(labels.size());
    for (size_t k = 0; k < labels.size(); ++k)
    {
        labels[k].apart = apart[k].text.at, labels[k].apartLeader = apart[k].leader;
        labels[k].apartRun = apart[k].run >= 0 ? apart[k].run + runs : -1;
    }
    // In their order; where that leaves a fault, also from the last to the first (a value placed first may
    // take the place beside its arrow's head that another needs, and keep it from there), and the one with
    // fewer faults is taken.
    std::vector<Session::Label> reversed = labels;
    Placer placer(s, labels, areas);
    for (size_t i = 0; i < labels.size(); ++i)
        if (!placer.IsPlaced(i))
            placer.PlaceGroup(i);
    Placer other(s, reversed, areas);
    const bool turned = placer.Faults() > 0 && [&]
    {
        for (size_t i = reversed.size(); i-- > 0;)
            if (!other.IsPlaced(i))
                other.PlaceGroup(i);
        return other.Faults() < placer.Faults();
    }();
    const Placer& taken = turned ? other : placer;
    // A label that does not stand beside the point it names is joined to it by a leader.
    Page& page = s.CurrentPage();
    for (const Session::Label& label : turned ? reversed : labels)
    {
        page.elements.push_back({label.text, label.figure});
        if (taken.DrawnWithLeader(label))
            page.elements.push_back({LeaderOf(label, s.doc.FontOf(label.text.font)), label.figure});
    }
}
} // namespace krgrf
