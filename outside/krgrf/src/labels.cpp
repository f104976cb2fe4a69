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

// The labels of one column (one figure box, one alignment and font, their anchors one above the other) that
// stand closer than a line are set a line apart in their order, as near their anchors as the box's height
// lets them: the values at levels a few millimetres apart (the rows of bars of two diameters) each take a
// line of their own. Where that takes one of a run of such labels off the point it names, the whole run
// stands further out (two and a half letters from its points), each joined to its point by a leader: beside
// its neighbour's level, a value would read as that level's.
void SpreadColumns(std::vector<Session::Label>& labels, const Page& page, const Document& doc)
{
    int nextRun = 0;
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
        for (size_t k = 0; k < column.size(); ++k)
        {
            runs.push_back({k, 1, 0});
            centre(runs.back());
            while (runs.size() >= 2)
            {
                Run& a = runs[runs.size() - 2];
                const Run& b = runs.back();
                if (a.y + static_cast<float>(a.count) * pitch <= b.y + 1e-4f)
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
                std::all_of(begin, end,
                            [&](size_t k) { return !labels[k].named || Beside(labels[k], labels, doc); }))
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
} // namespace

void PlaceLabels(Session& s)
{
    // A label stands clear of the other texts of its sheet (two blanks from a text on its line) and of the
    // lines of its figure, within the height of its box and between the rules. The labels of a column that
    // crowd each other are first set a line apart; where a label does not stand clear, it moves by as little
    // as clears it: up or down by up to three lines, else sideways by up to four letters, else anywhere
    // within its box's height and its own width and four letters sideways, the nearest first. Where nothing
    // clears it, it stands where it is off the texts, if only on a line. A run of labels joined to their
    // points by leaders moves as one, its leaders clear of the texts, so that it keeps its order.
    std::vector<Session::Label> labels = std::move(s.labels);
    s.labels.clear();
    if (labels.empty() || s.doc.pages.empty())
        return;
    Page& page = s.CurrentPage();
    const Document& doc = s.doc;
    const float lh = doc.LineHeight(1), gap = 0.5f, eps = 0.05f;
    const float left = doc.marginLeft, right = doc.pageWidth - doc.marginRight;
    // the lines of the figure (all its boxes), the texts of the sheet
    const int first = s.figureStarted ? static_cast<int>(s.figureFirst) : labels.front().figure;
    std::vector<Line> lines;
    std::vector<Placed> taken;
    for (const Element& e : page.elements)
    {
        if (const auto* l = std::get_if<Line>(&e.item); l && e.figure >= 0 && e.figure >= first)
            lines.push_back(*l);
        else if (const auto* t = std::get_if<Text>(&e.item))
            if (const Placed p = PlacedOf(*t, doc.FontOf(t->font)); p.box.x0 <= p.box.x1)
                taken.push_back(p);
    }
    SpreadColumns(labels, page, doc);
    const float cell = doc.CharWidth(1);
    std::vector<Point> shifts = {{0, 0}};
    for (int step = 1; step <= 18; ++step)
        for (float sign : {-1.0f, 1.0f})
            shifts.push_back({0, sign * static_cast<float>(step) * lh / 6});
    for (int step = 1; step <= 8; ++step)
        for (float sign : {-1.0f, 1.0f})
            shifts.push_back({sign * static_cast<float>(step) * cell / 2, 0});
    std::vector<bool> placed(labels.size(), false);
    // Whether a label is drawn with its leader: a label of a point that does not stand beside it, or asks for
    // one.
    auto drawnWithLeader = [&](const Session::Label& l)
    { return l.named && (l.leader || !Beside(l, labels, doc)); };
    std::vector<Line> leaders; // of the labels placed
    for (size_t i = 0; i < labels.size(); ++i)
    {
        if (placed[i])
            continue;
        // the label, or the run it moves with
        std::vector<size_t> group{i};
        for (size_t j = i + 1; j < labels.size(); ++j)
            if (labels[i].run >= 0 && labels[j].run == labels[i].run)
                group.push_back(j);
        float top = -1e30f, bottom = 1e30f;
        if (labels[i].figure >= 0 && static_cast<size_t>(labels[i].figure) < page.figures.size())
        {
            top = page.figures[static_cast<size_t>(labels[i].figure)].y;
            bottom = top + page.figures[static_cast<size_t>(labels[i].figure)].h;
        }
        // 0 where a label may stand, 1 on a line of its figure, 2 over a text or beyond its room (or its
        // leader over a text).
        auto place = [&](const Session::Label& l)
        {
            const Text& t = l.text;
            const Placed p = PlacedOf(t, doc.FontOf(t.font));
            const Box& b = p.box;
            if (b.x0 > b.x1)
                return 0;
            if (b.y0 < top - eps || b.y1 > bottom + eps || b.x0 < left - eps || b.x1 > right + eps)
                return 2;
            for (const Placed& o : taken)
                if (Crowd(p, o, gap, eps))
                    return 2;
            if (l.named)
            {
                // in the order of the points they name, among the labels of its column placed
                for (size_t k = 0; k < labels.size(); ++k)
                {
                    const Session::Label& o = labels[k];
                    if (!placed[k] || !o.named || o.figure != l.figure ||
                        std::fabs(o.target.y - l.target.y) < 1e-3f)
                        continue;
                    const Box ob = TextBox(o.text, doc.FontOf(o.text.font));
                    if (ob.x0 < b.x1 && b.x0 < ob.x1 && (o.target.y < l.target.y) != (o.text.at.y < t.at.y))
                        return 2;
                }
                // its leader, where it needs one, over no text, its own letters neither (a label above
                // or below the point it names, its leader to its near end)
                if (l.leader || !Beside(l, labels, doc))
                {
                    const Line leader = LeaderOf(l, doc.FontOf(t.font));
                    if (LineCrossesBox(leader, b))
                        return 2;
                    for (const Placed& o : taken)
                        if (LineCrossesBox(leader, o.box))
                            return 2;
                }
            }
            return LabelOnLine(t, doc.FontOf(t.font), lines) ? 1 : 0;
        };
        // Where the whole group stands moved by a shift: the worst of its labels.
        // (and no leader of it crosses another's: crossed, each label reads as the other's point)
        auto where = [&](const Point& shift)
        {
            int worst = 0;
            std::vector<Line> own;
            for (size_t k : group)
            {
                Session::Label moved = labels[k];
                moved.text.at = {moved.text.at.x + shift.x, moved.text.at.y + shift.y};
                worst = std::max(worst, place(moved));
                if (drawnWithLeader(moved))
                    own.push_back(LeaderOf(moved, doc.FontOf(moved.text.font)));
            }
            for (size_t a = 0; a < own.size() && worst < 2; ++a)
            {
                for (size_t b = a + 1; b < own.size(); ++b)
                    if (LinesCross(own[a], own[b]))
                        worst = 2;
                for (const Line& o : leaders)
                    if (LinesCross(own[a], o))
                        worst = 2;
            }
            return worst;
        };
        std::optional<Point> offLine, offTexts;
        auto tryShift = [&](const Point& shift)
        {
            const int w = where(shift);
            if (w == 0)
                offLine = shift;
            else if (w == 1 && !offTexts)
                offTexts = shift;
            return w == 0;
        };
        Box b{1e30f, 1e30f, -1e30f, -1e30f};
        for (size_t k : group)
        {
            const Box t = TextBox(labels[k].text, doc.FontOf(labels[k].text.font));
            if (t.x0 <= t.x1)
                b = {std::min(b.x0, t.x0), std::min(b.y0, t.y0), std::max(b.x1, t.x1), std::max(b.y1, t.y1)};
        }
        if (!std::any_of(shifts.begin(), shifts.end(), tryShift) && b.x0 <= b.x1 && top > -1e29f)
        {
            // Anywhere within the box's height and the label's width and four letters to either side.
            const float along = b.x1 - b.x0 + 4 * cell;
            std::vector<Point> further;
            for (float dy = top - b.y0; dy <= bottom - b.y1; dy += lh / 6)
                for (float dx = -along; dx <= along; dx += cell / 2)
                    further.push_back({dx, dy});
            std::stable_sort(further.begin(), further.end(),
                             [](const Point& p, const Point& q)
                             { return p.x * p.x + p.y * p.y < q.x * q.x + q.y * q.y; });
            for (const Point& shift : further)
                if (tryShift(shift))
                    break;
        }
        const Point shift = offLine ? *offLine : offTexts ? *offTexts : Point{0, 0};
        for (size_t k : group)
        {
            Session::Label& l = labels[k];
            l.text.at = {l.text.at.x + shift.x, l.text.at.y + shift.y};
            placed[k] = true;
            if (const Placed p = PlacedOf(l.text, doc.FontOf(l.text.font)); p.box.x0 <= p.box.x1)
                taken.push_back(p);
            if (l.leader)
                lines.push_back(LeaderOf(l, doc.FontOf(l.text.font)));
            if (drawnWithLeader(l))
                leaders.push_back(LeaderOf(l, doc.FontOf(l.text.font)));
        }
    }
    // A label that does not stand beside the point it names is joined to it by a leader.
    for (const Session::Label& label : labels)
    {
        page.elements.push_back({label.text, label.figure});
        if (drawnWithLeader(label))
            page.elements.push_back({LeaderOf(label, doc.FontOf(label.text.font)), label.figure});
    }
}
} // namespace krgrf
