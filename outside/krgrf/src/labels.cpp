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

Reach ReachOf(const Text& t, const Font& f, const Point& target)
{
    const Box b = TextBox(t, f);
    const float in = 0.1f * f.height;
    return {b.y0 + in, b.y1 - in, target.x <= (b.x0 + b.x1) / 2 ? b.x0 : b.x1};
}

// Whether a label stands beside the point it names: that point's height lies within its letters' height, no
// other point named in its figure on the same upright does, and it stands no further from it sideways than
// it was set, at most an em (and two letters).
bool Beside(const Session::Label& l, const std::vector<Session::Label>& all, const Document& doc)
{
    const Font& f = doc.FontOf(l.text.font);
    const Reach r = ReachOf(l.text, f, l.target);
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
// its neighbour's level, a value would read as that level's. A column of which two labels or more stand on or
// within an area of its figure is set so as one run: placed one by one, out of the area, a later label found
// no room in the order of their points.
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
        // (two or more of its labels in an area: one alone leaves it by itself)
        const bool inArea =
            std::count_if(column.begin(), column.end(),
                          [&](size_t k)
                          {
                              const Box b = Grown(TextBox(labels[k].text, f), 0.15f);
                              return labels[k].named &&
                                     std::any_of(areas.begin(), areas.end(),
                                                 [&](const Session::Area& a)
                                                 { return a.figure == labels[k].figure && MeetsArea(b, a); });
                          }) >= 2;
        for (size_t k = 0; k < column.size(); ++k)
        {
            runs.push_back({k, 1, 0});
            centre(runs.back());
            while (runs.size() >= 2)
            {
                Run& a = runs[runs.size() - 2];
                const Run& b = runs.back();
                if (!inArea && a.y + static_cast<float>(a.count) * pitch <= b.y + 1e-4f)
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
            if (r.count < 2 ||
                (!inArea &&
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
                l.loose = inArea;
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

// The leader from the point a label names to the middle of its letters' near end, a little off them.
Line LeaderOf(const Session::Label& l, const Font& f)
{
    const Box b = TextBox(l.text, f);
    const float gap = 0.4f;
    Line line;
    line.a = l.target;
    line.b = {l.target.x <= (b.x0 + b.x1) / 2 ? b.x0 - gap : b.x1 + gap, (b.y0 + b.y1) / 2};
    line.pen = {Pen::Solid, 0.1f, 0};
    return line;
}

// The placing of a figure's labels, one label or run after the other, each clear of what stands before it.
class Placer
{
public:
    Placer(Session& s, std::vector<Session::Label>& labels, const std::vector<Session::Area>& areas)
        : labels_(labels), page_(s.CurrentPage()), doc_(s.doc), placed_(labels.size(), false)
    {
        // the lines of the figure (all its boxes), the texts of the sheet, the areas of the figure
        const int first = s.figureStarted ? static_cast<int>(s.figureFirst) : labels.front().figure;
        for (const Element& e : page_.elements)
        {
            if (const auto* l = std::get_if<Line>(&e.item); l && e.figure >= 0 && e.figure >= first)
                lines_.push_back(*l);
            else if (const auto* t = std::get_if<Text>(&e.item))
                if (const Placed p = PlacedOf(*t, doc_.FontOf(t->font)); p.box.x0 <= p.box.x1)
                    taken_.push_back(p);
        }
        for (const Session::Area& a : areas)
            if (a.figure >= first)
                areas_.push_back(a);
        const float lh = doc_.LineHeight(1), cell = doc_.CharWidth(1);
        shifts_ = {{0, 0}};
        for (int step = 1; step <= 18; ++step)
            for (float sign : {-1.0f, 1.0f})
                shifts_.push_back({0, sign * static_cast<float>(step) * lh / 6});
        for (int step = 1; step <= 8; ++step)
            for (float sign : {-1.0f, 1.0f})
                shifts_.push_back({sign * static_cast<float>(step) * cell / 2, 0});
    }

    // Places the label i with the run it moves with: by as little as clears them all.
    void PlaceGroup(size_t i)
    {
        std::vector<size_t> group{i};
        for (size_t j = i + 1; j < labels_.size(); ++j)
            if (labels_[i].run >= 0 && labels_[j].run == labels_[i].run)
                group.push_back(j);
        top_ = -1e30f, bottom_ = 1e30f;
        if (labels_[i].figure >= 0 && static_cast<size_t>(labels_[i].figure) < page_.figures.size())
        {
            const Figure& f = page_.figures[static_cast<size_t>(labels_[i].figure)];
            top_ = f.y, bottom_ = f.y + f.h;
        }
        // (the nearest place of the least fault found: where nothing clears the group, it stands off the
        // texts if only on a line, else at least off their letters)
        std::optional<Point> offLine, best;
        int least = 4;
        auto tryShift = [&](const Point& shift)
        {
            const int w = Where(group, shift);
            if (w == 0)
                offLine = shift;
            if (w < least)
                least = w, best = shift;
            return w == 0;
        };
        Box b{1e30f, 1e30f, -1e30f, -1e30f};
        for (size_t k : group)
        {
            const Box t = TextBox(labels_[k].text, doc_.FontOf(labels_[k].text.font));
            if (t.x0 <= t.x1)
                b = {std::min(b.x0, t.x0), std::min(b.y0, t.y0), std::max(b.x1, t.x1), std::max(b.y1, t.y1)};
        }
        if (!std::any_of(shifts_.begin(), shifts_.end(), tryShift) && b.x0 <= b.x1 && top_ > -1e29f)
        {
            // Anywhere within the box's height and the label's width and four letters to either side.
            const float lh = doc_.LineHeight(1), cell = doc_.CharWidth(1);
            const float along = b.x1 - b.x0 + 4 * cell;
            std::vector<Point> further;
            for (float dy = top_ - b.y0; dy <= bottom_ - b.y1; dy += lh / 6)
                for (float dx = -along; dx <= along; dx += cell / 2)
                    further.push_back({dx, dy});
            std::stable_sort(further.begin(), further.end(),
                             [](const Point& p, const Point& q)
                             { return p.x * p.x + p.y * p.y < q.x * q.x + q.y * q.y; });
            for (const Point& shift : further)
                if (tryShift(shift))
                    break;
        }
        if (!offLine && group.size() > 1 && labels_[i].loose)
        {
            // no room for the run as one: its labels one by one, each in its points' order
            for (size_t k : group)
            {
                Session::Label& l = labels_[k];
                l.text.at = l.apart, l.leader = l.apartLeader, l.run = l.apartRun, l.loose = false;
            }
            for (size_t k : group)
                if (!placed_[k])
                    PlaceGroup(k);
            return;
        }
        if (least >= 2 && group.size() > 1)
        {
            // nowhere clear as one: its labels one by one, each kept in its points' order by those placed
            for (size_t k : group)
                labels_[k].run = -1, labels_[k].loose = false;
            for (size_t k : group)
                if (!placed_[k])
                    PlaceGroup(k);
            return;
        }
        const Point shift = offLine ? *offLine : best && least < 3 ? *best : Point{0, 0};
        // (on a line is no fault here: a value beside its level's line may touch another line)
        faults_ += offLine || (best && least < 2) ? 0 : best && least < 3 ? least : 3;
        for (size_t k : group)
        {
            Session::Label& l = labels_[k];
            l.text.at = {l.text.at.x + shift.x, l.text.at.y + shift.y};
            placed_[k] = true;
            if (const Placed p = PlacedOf(l.text, doc_.FontOf(l.text.font)); p.box.x0 <= p.box.x1)
                taken_.push_back(p);
            if (l.leader)
                lines_.push_back(LeaderOf(l, doc_.FontOf(l.text.font)));
            if (DrawnWithLeader(l))
                leaders_.push_back(LeaderOf(l, doc_.FontOf(l.text.font)));
        }
    }

    bool IsPlaced(size_t i) const { return placed_[i]; }
    // The faults of the places taken where nothing cleared a group: 2 by a text, an arrow or an area, out of
    // order, 3 over a text.
    int Faults() const { return faults_; }

    // Whether a label is drawn with its leader: a label of a point that does not stand beside it, or asks
    // for one.
    bool DrawnWithLeader(const Session::Label& l) const
    {
        return l.named && (l.leader || !Beside(l, labels_, doc_));
    }

private:
    // 0 where a label may stand, 1 on a line of its figure, 2 by a text, over a leader, an area or an arrow
    // of its figure or at another's arrowhead, out of its column's order, or its leader over a text or along
    // a line; 3 over a text or beyond its room. (self: the label's index)
    int Place(const Session::Label& l, size_t self) const
    {
        const Text& t = l.text;
        const Placed p = PlacedOf(t, doc_.FontOf(t.font));
        const Box& b = p.box;
        if (b.x0 > b.x1)
            return 0;
        const float eps = 0.05f, gap = 0.5f;
        const float left = doc_.marginLeft, right = doc_.pageWidth - doc_.marginRight;
        if (b.y0 < top_ - eps || b.y1 > bottom_ + eps || b.x0 < left - eps || b.x1 > right + eps)
            return 3;
        for (const Placed& o : taken_)
            if (Crowd(p, o, 0.2f, 0.2f))
                return 3;
        for (const Placed& o : taken_)
            if (Crowd(p, o, gap, eps))
                return 2;
        // (at another force's arrowhead a value reads as that force's; on an arrow, as the arrow's): none
        // within a letter's height of another's head, and before a head within two letters' height the
        // nearest value is its own (placed there before; where it is not, none stands there)
        const float em = doc_.FontOf(t.font).height;
        auto from = [](const Point& p, const Box& q) {
            return std::hypot(std::max({q.x0 - p.x, 0.0f, p.x - q.x1}),
                              std::max({q.y0 - p.y, 0.0f, p.y - q.y1}));
        };
        for (size_t k = 0; k < labels_.size(); ++k)
        {
            const Session::Label& o = labels_[k];
            if (o.figure != l.figure || k == self)
                continue;
            const Box ob = TextBox(o.text, doc_.FontOf(o.text.font));
            if (o.arrow)
            {
                if (LineCrossesBox(Line{o.foot, o.head, {}, false}, Grown(b, 0.15f)))
                    return 2;
                const float d = from(o.head, b);
                if (d < em || (d < 2 * em && Facing(o, b) && (!placed_[k] || from(o.head, ob) >= d)))
                    return 2;
            }
            if (l.arrow && placed_[k] && ob.x0 <= ob.x1)
            {
                const float d = from(l.head, ob);
                if (d < 2 * em && Facing(l, ob) && d <= from(l.head, b))
                    return 2;
            }
        }
        if (l.arrow && LineCrossesBox(Line{l.foot, l.head, {}, false}, Grown(b, 0.15f)))
            return 2;
        // (a leader through a value's letters, or grazing them, reads as that value's)
        const Box around = Grown(b, 0.15f);
        for (const Line& leader : leaders_)
            if (LineCrossesBox(leader, around))
                return 2;
        for (const Session::Area& a : areas_)
            if (a.figure == l.figure && MeetsArea(around, a))
                return 2;
        if (l.named)
        {
            // in the order of the points they name, among the labels placed of its column or above or
            // below it
            for (size_t k = 0; k < labels_.size(); ++k)
            {
                const Session::Label& o = labels_[k];
                if (!placed_[k] || !o.named || o.figure != l.figure ||
                    std::fabs(o.target.y - l.target.y) < 1e-3f)
                    continue;
                const Box ob = TextBox(o.text, doc_.FontOf(o.text.font));
                const bool column = (ob.x0 < b.x1 && b.x0 < ob.x1) || (o.column >= 0 && o.column == l.column);
                if (column && (o.target.y < l.target.y) != (o.text.at.y < t.at.y))
                    return 2;
            }
            // its leader, where it needs one, over no text, its own letters neither (a label above or below
            // the point it names, its leader to its near end)
            if (DrawnWithLeader(l))
            {
                const Line leader = LeaderOf(l, doc_.FontOf(t.font));
                if (LineCrossesBox(leader, Grown(b, 0.1f)))
                    return 2;
                for (const Placed& o : taken_)
                    if (LineCrossesBox(leader, Grown(o.box, 0.15f)))
                        return 2;
                // (along another line it is not seen: nothing joins the value to its point)
                for (const std::vector<Line>* set : {&lines_, &leaders_})
                    for (const Line& line : *set)
                        if (RunAlong(leader, line) || RunAlong(line, leader))
                            return 2;
                for (const Session::Label& o : labels_)
                    if (o.arrow && o.figure == l.figure)
                    {
                        const Line shaft{o.foot, o.head, {}, false};
                        if (RunAlong(leader, shaft) || RunAlong(shaft, leader))
                            return 2;
                    }
            }
        }
        return LabelOnLine(t, doc_.FontOf(t.font), lines_) ? 1 : 0;
    }

    // Where a group stands moved by a shift: the worst of its labels; and no leader of it crosses another
    // (crossed, each label reads as the other's point) or runs through another label of it.
    int Where(const std::vector<size_t>& group, const Point& shift) const
    {
        int worst = 0;
        std::vector<Session::Label> moved;
        std::vector<Line> own;
        for (size_t k : group)
        {
            moved.push_back(labels_[k]);
            Session::Label& m = moved.back();
            m.text.at = {m.text.at.x + shift.x, m.text.at.y + shift.y};
            worst = std::max(worst, Place(m, k));
            own.push_back(DrawnWithLeader(m) ? LeaderOf(m, doc_.FontOf(m.text.font)) : Line{});
        }
        for (size_t a = 0; a < moved.size() && worst < 2; ++a)
        {
            const bool leads = DrawnWithLeader(moved[a]);
            for (size_t b = 0; b < moved.size() && leads; ++b)
            {
                if (b == a)
                    continue;
                if (DrawnWithLeader(moved[b]) &&
                    (LinesCross(own[a], own[b]) || RunAlong(own[a], own[b]) || RunAlong(own[b], own[a])))
                    worst = std::max(worst, 2);
                const Box box = TextBox(moved[b].text, doc_.FontOf(moved[b].text.font));
                if (box.x0 <= box.x1 && LineCrossesBox(own[a], Grown(box, 0.15f)))
                    worst = std::max(worst, 2);
            }
            for (const Line& o : leaders_)
                if (leads && LinesCross(own[a], o))
                    worst = std::max(worst, 2);
        }
        return worst;
    }

    std::vector<Session::Label>& labels_;
    Page& page_;
    const Document& doc_;
    std::vector<bool> placed_;
    std::vector<Line> lines_;   // of the figure, and the leaders of runs placed
    std::vector<Placed> taken_; // the texts of the sheet and the labels placed
    std::vector<Line> leaders_; // of the labels placed
    std::vector<Session::Area> areas_;
    std::vector<Point> shifts_;
    float top_ = -1e30f, bottom_ = 1e30f; // of the box of the group being placed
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
