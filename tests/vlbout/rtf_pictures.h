// The figures of an RTF printout as its pictures show them: each picture's metafile read back (its lines,
// shapes and texts, each text in the font and cells the metafile gives it), set on the sheet where the page
// model of the RTF has that figure, so that a figure's checks read what a reader of the RTF sees.
#pragma once

#include <krgrf/page.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <map>
#include <string>
#include <vector>

namespace vlbtest
{
// What a picture's metafile draws, in its order: lines, shapes and texts, in hundredths of a millimetre from
// the picture's top left.
struct Drawn
{
    enum Kind
    {
        Line,
        Shape,
        Text
    } kind = Line;
    std::vector<krgrf::Point> points; // a line's ends, a shape's corners, a text's reference point
    float width = 0;                  // a line's pen (mm; 0 a dotted one)
    float height = 0;                 // a text's em (mm)
    float angle = 0;                  // a text's, degrees
    std::string text;                 // UTF-8
    std::vector<float> cells;         // a text's advance per character (mm)
    size_t record = 0;                // where its record begins in the metafile
};

// A picture of an RTF: its metafile's bytes, and where their hexadecimal digits stand in the RTF.
struct RtfPicture
{
    size_t begin = 0, end = 0;
    std::string bytes;
};

// The pictures of an RTF, in their order.
inline std::vector<RtfPicture> RtfPictures(const std::string& rtf)
{
    std::vector<RtfPicture> pictures;
    for (size_t at = rtf.find("{\\pict"); at != std::string::npos; at = rtf.find("{\\pict", at + 1))
    {
        // past the picture's control words (a backslash, letters, a number), its bytes in hexadecimal up to
        // its brace
        size_t i = at + 1;
        while (i < rtf.size() && rtf[i] == '\\')
        {
            ++i;
            while (i < rtf.size() && std::isalpha(static_cast<unsigned char>(rtf[i])))
                ++i;
            while (i < rtf.size() && (std::isdigit(static_cast<unsigned char>(rtf[i])) || rtf[i] == '-'))
                ++i;
            if (i < rtf.size() && rtf[i] == ' ')
                ++i;
        }
        RtfPicture picture;
        picture.begin = i;
        picture.bytes.reserve((rtf.find('}', i) - i) / 2);
        int high = -1;
        for (; i < rtf.size() && rtf[i] != '}'; ++i)
        {
            const char c = rtf[i];
            const int v = c >= '0' && c <= '9' ? c - '0' : c >= 'a' && c <= 'f' ? c - 'a' + 10 : -1;
            if (v < 0)
                continue;
            if (high < 0)
                high = v;
            else
                picture.bytes += static_cast<char>(high * 16 + v), high = -1;
        }
        picture.end = i;
        pictures.push_back(picture);
    }
    return pictures;
}

// An RTF with another metafile in place of one of its pictures.
inline std::string WithPicture(const std::string& rtf, const RtfPicture& picture, const std::string& bytes)
{
    static const char digits[] = "0123456789abcdef";
    std::string hex;
    for (const char c : bytes)
        hex += digits[static_cast<unsigned char>(c) >> 4], hex += digits[static_cast<unsigned char>(c) & 15];
    // (a line break ends the picture's last control word before the digits)
    return rtf.substr(0, picture.begin) + "\n" + hex + rtf.substr(picture.end);
}

// The drawing of a metafile (hundredths of a millimetre: its logical units); records the check does not
// read fail it.
inline std::vector<Drawn> ReadMetafile(const std::string& emf, const std::string& name)
{
    auto u32 = [&](size_t at) -> std::uint32_t
    {
        std::uint32_t v = 0;
        if (at + 4 <= emf.size())
            std::memcpy(&v, emf.data() + at, 4);
        return v;
    };
    auto i32 = [&](size_t at) { return static_cast<std::int32_t>(u32(at)); };
    auto i16 = [&](size_t at)
    {
        std::int16_t v = 0;
        if (at + 2 <= emf.size())
            std::memcpy(&v, emf.data() + at, 2);
        return v;
    };
    struct Object
    {
        bool font = false;
        float height = 0, angle = 0, width = 0;
    };
    std::map<std::uint32_t, Object> objects;
    Object font, pen;
    std::vector<Drawn> drawn;
    krgrf::Point cursor;
    std::uint32_t align = 0;
    for (size_t at = 0; at + 8 <= emf.size();)
    {
        const std::uint32_t type = u32(at), size = u32(at + 4);
        if (size < 8 || at + size > emf.size())
        {
            ADD_FAILURE() << name << ": a record of the picture's metafile runs past its end";
            break;
        }
        switch (type)
        {
        case 1:  // header
        case 9:  // window extent
        case 11: // viewport extent
        case 17: // map mode
        case 18: // background mode
        case 24: // text colour
        case 39: // brush
        case 40: // delete an object
            break;
        case 14: // end
            return drawn;
        case 22: // text alignment
            align = u32(at + 8);
            break;
        case 27: // move to
            cursor = {static_cast<float>(i32(at + 8)), static_cast<float>(i32(at + 12))};
            break;
        case 54: // line to
        {
            const krgrf::Point to{static_cast<float>(i32(at + 8)), static_cast<float>(i32(at + 12))};
            drawn.push_back({Drawn::Line, {cursor, to}, pen.width, 0, 0, {}, {}, at});
            cursor = to;
            break;
        }
        case 3:  // polygon
        case 86: // polygon of 16-bit points
        {
            Drawn shape{Drawn::Shape, {}, pen.width, 0, 0, {}, {}, at};
            for (std::uint32_t k = 0; k < u32(at + 24); ++k)
                shape.points.push_back(type == 3 ? krgrf::Point{static_cast<float>(i32(at + 28 + 8 * k)),
                                                                static_cast<float>(i32(at + 32 + 8 * k))}
                                                 : krgrf::Point{static_cast<float>(i16(at + 28 + 4 * k)),
                                                                static_cast<float>(i16(at + 30 + 4 * k))});
            drawn.push_back(shape);
            break;
        }
        case 38: // pen: its width where it is solid
            objects[u32(at + 8)] = {false, 0, 0,
                                    u32(at + 12) == 0 ? static_cast<float>(i32(at + 16)) / 100 : 0};
            break;
        case 82: // font: its em (a negative height) and its angle
            objects[u32(at + 8)] = {true, static_cast<float>(std::abs(i32(at + 12))) / 100,
                                    static_cast<float>(i32(at + 20)) / 10, 0};
            break;
        case 37: // select
            if (const auto it = objects.find(u32(at + 8)); it != objects.end())
                (it->second.font ? font : pen) = it->second;
            break;
        case 84: // text
        {
            EXPECT_EQ(align, 24u) << name << ": a text of the picture not at its baseline's left end";
            Drawn text;
            text.kind = Drawn::Text;
            text.points = {{static_cast<float>(i32(at + 36)), static_cast<float>(i32(at + 40))}};
            text.height = font.height, text.angle = font.angle, text.record = at;
            const std::uint32_t count = u32(at + 44), string = u32(at + 48), dx = u32(at + 72);
            for (std::uint32_t k = 0; k < count; ++k)
            {
                const auto c = static_cast<std::uint16_t>(i16(at + string + 2 * k));
                // (the figures' texts: letters of code page 1252)
                if (c < 0x80)
                    text.text += static_cast<char>(c);
                else
                    text.text += static_cast<char>(0xC0 | (c >> 6)),
                        text.text += static_cast<char>(0x80 | (c & 0x3F));
                text.cells.push_back(dx != 0 ? static_cast<float>(i32(at + dx + 4 * k)) / 100 : 0);
            }
            drawn.push_back(text);
            break;
        }
        default:
            ADD_FAILURE() << name << ": a record of type " << type << " that the check does not read";
            break;
        }
        at += size;
    }
    ADD_FAILURE() << name << ": the picture's metafile has no end";
    return drawn;
}

// The RTF's page model with the elements of its figures as the RTF's pictures draw them. The pictures stand
// in the order of the sheets and, on a sheet, of the first element of each figure; the boxes of a sheet at
// one height make one picture, which draws their elements in their order (a hatched shape with its hatch's
// lines, a text one piece for each of its sub- and superscripts). A picture is set where its first line
// stands in the model; its texts stand where it draws them, in the em and the cells it gives them.
inline krgrf::Document AsItsPicturesShowIt(const krgrf::Document& model, const std::string& rtf,
                                           const std::string& name)
{
    krgrf::Document read = model;
    const std::vector<RtfPicture> pictures = RtfPictures(rtf);
    size_t next = 0;
    std::map<long, int> fonts; // by em in hundredths of a millimetre
    for (krgrf::Page& page : read.pages)
    {
        std::vector<bool> done(page.figures.size(), false);
        std::vector<krgrf::Element> elements;
        std::vector<std::vector<int>> groups;
        for (const krgrf::Element& e : page.elements)
        {
            if (e.figure < 0)
                elements.push_back(e);
            if (e.figure < 0 || done[static_cast<size_t>(e.figure)])
                continue;
            std::vector<int> group;
            for (size_t i = static_cast<size_t>(e.figure); i < page.figures.size(); ++i)
                if (!done[i] &&
                    std::fabs(page.figures[i].y - page.figures[static_cast<size_t>(e.figure)].y) <= 0.01f)
                    group.push_back(static_cast<int>(i)), done[i] = true;
            groups.push_back(group);
        }
        for (const std::vector<int>& group : groups)
        {
            if (next >= pictures.size())
            {
                ADD_FAILURE() << name << " sheet " << page.number << ": a figure without its picture";
                return read;
            }
            const std::vector<Drawn> drawn = ReadMetafile(pictures[next++].bytes, name);
            std::vector<const krgrf::Element*> own;
            for (const krgrf::Element& e : page.elements)
                if (std::find(group.begin(), group.end(), e.figure) != group.end())
                    own.push_back(&e);
            // where the picture stands: its first line's place in the model
            krgrf::Point origin{0, 0};
            const auto line = std::find_if(own.begin(), own.end(),
                                           [](const krgrf::Element* e)
                                           { return std::holds_alternative<krgrf::Line>(e->item); });
            const auto drawnLine = std::find_if(drawn.begin(), drawn.end(),
                                                [](const Drawn& x) { return x.kind == Drawn::Line; });
            if (line != own.end() && drawnLine != drawn.end())
            {
                const krgrf::Line& l = std::get<krgrf::Line>((*line)->item);
                origin = {l.a.x - drawnLine->points[0].x / 100, l.a.y - drawnLine->points[0].y / 100};
            }
            // A line or a shape of the picture stands where its figure has it, within the hundredths of a
            // millimetre the picture rounds to (the checks then read the figure's own: a rounded end, taken
            // along a steep line, would move the place they expect another line at); a text where the picture
            // draws it.
            auto near = [&](const krgrf::Point& drawnAt, const krgrf::Point& at)
            {
                if (std::hypot(drawnAt.x - at.x, drawnAt.y - at.y) > 0.015f)
                    ADD_FAILURE() << name << " sheet " << page.number << ": the picture draws a point at "
                                  << drawnAt.x << ", " << drawnAt.y << " that its figure has at " << at.x
                                  << ", " << at.y;
            };
            auto sheet = [&](const krgrf::Point& p) {
                return krgrf::Point{origin.x + p.x / 100, origin.y + p.y / 100};
            };
            size_t d = 0;
            auto take = [&](Drawn::Kind kind) -> const Drawn*
            {
                if (d < drawn.size() && drawn[d].kind == kind)
                    return &drawn[d++];
                ADD_FAILURE() << name << " sheet " << page.number << ": the picture draws no "
                              << (kind == Drawn::Line    ? "line"
                                  : kind == Drawn::Shape ? "shape"
                                                         : "text")
                              << " where its figure has one";
                d = drawn.size();
                return nullptr;
            };
            for (const krgrf::Element* e : own)
            {
                krgrf::Element copy = *e;
                if (auto* l = std::get_if<krgrf::Line>(&copy.item))
                {
                    const Drawn* line = take(Drawn::Line);
                    if (line == nullptr)
                        return read;
                    near(sheet(line->points[0]), l->a), near(sheet(line->points[1]), l->b);
                    if (line->width > 0 && std::fabs(line->width - l->pen.width) > 0.011f)
                        ADD_FAILURE() << name << " sheet " << page.number << ": a line of the picture drawn "
                                      << line->width << " mm wide, of its figure " << l->pen.width;
                }
                else if (auto* p = std::get_if<krgrf::Polygon>(&copy.item))
                {
                    const Drawn* shape = take(Drawn::Shape);
                    if (shape == nullptr)
                        return read;
                    if (shape->points.size() != p->points.size())
                        ADD_FAILURE()
                            << name << " sheet " << page.number << ": a shape of the picture of "
                            << shape->points.size() << " corners, of its figure " << p->points.size();
                    for (size_t k = 0; k < shape->points.size() && k < p->points.size(); ++k)
                        near(sheet(shape->points[k]), p->points[k]);
                    if (p->brush.style == krgrf::Brush::Hatched)
                        d += krgrf::HatchLines(std::get<krgrf::Polygon>(e->item).points, p->brush.hatch,
                                               krgrf::kHatchSpacing, p->brush.color)
                                 .size();
                }
                else if (auto* t = std::get_if<krgrf::Text>(&copy.item))
                {
                    // a text of one piece as the picture draws it; of more (sub- and superscripts) as the
                    // model has it, moved with its first piece
                    const size_t pieces = krgrf::SplitRuns(t->text, t->attr).size();
                    const Drawn* first = pieces > 0 ? take(Drawn::Text) : nullptr;
                    if (pieces > 0 && first == nullptr)
                        return read;
                    d += pieces > 1 ? pieces - 1 : 0;
                    if (pieces == 1)
                    {
                        const long em = std::lround(first->height * 100);
                        if (!fonts.count(em))
                        {
                            krgrf::Font font = read.FontOf(t->font);
                            font.height = first->height;
                            fonts[em] = static_cast<int>(read.fonts.size());
                            read.fonts.push_back(font);
                        }
                        for (const float cell : first->cells)
                            EXPECT_NEAR(cell, first->height * krgrf::kMonoAdvance, 0.011f)
                                << name << " sheet " << page.number << ": " << first->text
                                << " does not stand in its cells in the picture";
                        t->at = sheet(first->points[0]);
                        t->align = krgrf::AlignLeftBase;
                        t->angle = first->angle;
                        t->font = fonts[em];
                        t->text = first->text;
                        t->attr.clear();
                    }
                }
                elements.push_back(copy);
            }
            EXPECT_EQ(d, drawn.size())
                << name << " sheet " << page.number << ": the picture draws more than its figure";
        }
        page.elements = std::move(elements);
    }
    EXPECT_EQ(next, pictures.size()) << name << ": pictures without a figure";
    return read;
}
} // namespace vlbtest
