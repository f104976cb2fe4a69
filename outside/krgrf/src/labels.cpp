// Labels of text columns in a figure: placed when the figure ends, clear of its texts and lines.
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

// The labels of one column (one figure box, one alignment and font, their anchors one above the other) that
// stand closer than a line are set a line apart in their order, as near their anchors as the box's height
// lets them: the values at levels a few millimetres apart (the rows of bars of two diameters) each take a
// line of their own beside their levels.
void SpreadColumns(std::vector<Session::Label>& labels, const Page& page, const Document& doc)
{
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
        std::stable_sort(column.begin(), column.end(),
                         [&](size_t a, size_t b) { return labels[a].text.at.y < labels[b].text.at.y; });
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
    }
}
} // namespace

void PlaceLabels(Session& s)
{
    // A label stands clear of the other texts of its sheet (two blanks from a text on its line) and of the
    // lines of its figure, within the height of its box and between the rules. The labels of a column that
    // crowd each other are first set a line apart; where a label does not stand clear, it moves by as little
    // as clears it: up or down by up to three lines, else sideways by up to four letters, else anywhere
    // within its box's height and its own width and four letters sideways, the nearest first. Where nothing
    // clears it, it stands where it is off the texts, if only on a line.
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
    for (Session::Label& label : labels)
    {
        float top = -1e30f, bottom = 1e30f;
        if (label.figure >= 0 && static_cast<size_t>(label.figure) < page.figures.size())
        {
            top = page.figures[static_cast<size_t>(label.figure)].y;
            bottom = top + page.figures[static_cast<size_t>(label.figure)].h;
        }
        // 0 where the label may stand, 1 on a line of its figure, 2 over a text or beyond its room.
        auto place = [&](const Text& t)
        {
            const Placed p = PlacedOf(t, doc.FontOf(t.font));
            const Box& b = p.box;
            if (b.x0 > b.x1)
                return 0;
            if (b.y0 < top - eps || b.y1 > bottom + eps || b.x0 < left - eps || b.x1 > right + eps)
                return 2;
            for (const Placed& o : taken)
                if (Crowd(p, o, gap, eps))
                    return 2;
            return LabelOnLine(t, doc.FontOf(t.font), lines) ? 1 : 0;
        };
        Text& t = label.text;
        const Point start = t.at;
        std::optional<Point> offLine, offTexts;
        auto tryShift = [&](const Point& shift)
        {
            Text moved = t;
            moved.at = {start.x + shift.x, start.y + shift.y};
            const int where = place(moved);
            if (where == 0)
                offLine = moved.at;
            else if (where == 1 && !offTexts)
                offTexts = moved.at;
            return where == 0;
        };
        const Box b = TextBox(t, doc.FontOf(t.font));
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
        t.at = offLine ? *offLine : offTexts ? *offTexts : start;
        if (const Placed p = PlacedOf(t, doc.FontOf(t.font)); p.box.x0 <= p.box.x1)
            taken.push_back(p);
        page.elements.push_back({std::move(t), label.figure});
    }
}
} // namespace krgrf
