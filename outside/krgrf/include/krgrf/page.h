// The device-independent page model: everything an output draws, in millimetres on the sheet (origin
// at the top left, y downwards). The devices render it. Plain C++ only, so that every writer (also the
// metafile writer over libEMF, whose headers bring their own Windows types) can include it.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace krgrf
{
struct Point
{
    float x = 0;
    float y = 0;
};

// Colours are 0x00BBGGRR.
struct Pen
{
    enum Style
    {
        Solid = 0,
        Dash = 1,
        Dot = 2,
        None = 5
    };
    int style = Solid;
    float width = 0.2f; // mm
    std::uint32_t color = 0;
};

struct Brush
{
    enum Style
    {
        Solid = 0,
        None = 1,
        Hatched = 2
    };
    // Hatches as Windows numbers them: 0 horizontal, 1 vertical, 2 falling, 3 rising, 4 cross,
    // 5 diagonal cross.
    int style = Solid;
    int hatch = 0;
    std::uint32_t color = 0;
};

// Fonts by number: 1 figures, 2 normal text, 3 headings, 4 subheadings.
struct Font
{
    std::string face;
    float height = 3.5f; // em height, mm
    bool bold = false;
    bool mono = true; // advance of every character 0.6 em (the table font)
};
constexpr float kMonoAdvance = 0.6f;
constexpr float kLineFactor = 1.2f; // line height per em height

// Text in code page 1252. attr runs parallel to text: 'F' subscript, 'G' superscript, 'H' the symbol
// font, anything else plain.
struct Text
{
    Point at;        // anchor
    float angle = 0; // degrees, counter-clockwise
    int align = 0;   // see Anchor
    int font = 2;
    bool flow = true; // a printed line (not a label inside a figure)
    std::string text;
    std::string attr;
    std::uint32_t color = 0;
};

// Anchor of a text: horizontal left, centre or right of the text; vertical the baseline, the middle
// of the letters or their bottom just above the anchor point.
enum Align
{
    AlignLeftBase = 0,
    AlignRightBase = 1,
    AlignLeftMiddle = 2,
    AlignRightMiddle = 3,
    AlignCentreMiddle = 4,
    AlignCentreAbove = 5
};

struct Line
{
    Point a, b;
    Pen pen;
    bool rule = false; // an underline of the text flow
};

struct Polygon
{
    std::vector<Point> points;
    Brush brush;
    Pen pen;
    bool outline = false;
};

using Item = std::variant<Text, Line, Polygon>;

struct Element
{
    Item item;
    int figure = -1; // index into Page::figures, -1 outside a figure
};

// A box on the sheet, mm.
struct Box
{
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
};

// A figure's box on the sheet; reserved is the height it takes from the text flow (0: it stands
// beside the text). The world box (x0, y0 at the bottom left, world y upwards) is mapped into it: a point
// of the world stands at origin + (x - x0, y0 - y) scaled (kept in memory, not in a display list).
struct Figure
{
    float x = 0, y = 0, w = 0, h = 0;
    float reserved = 0;
    Box world;
    Point origin, scale{1, 1};
    Point ToPage(float wx, float wy) const
    {
        return {origin.x + (wx - world.x0) * scale.x, origin.y - (wy - world.y0) * scale.y};
    }
};

struct Page
{
    int number = 1; // sheet number as printed
    std::vector<Element> elements;
    std::vector<Figure> figures;
};

struct TocEntry
{
    int code = 0;
    std::string text;
    int page = 1;
};

struct Document
{
    float pageWidth = 210;
    float pageHeight = 297;
    float marginLeft = 0, marginTop = 0, marginRight = 0, marginBottom = 0;
    std::vector<Font> fonts; // index = font number
    std::vector<Page> pages;
    std::vector<TocEntry> toc;
    std::vector<std::string> header; // header block of an overview (code page 1252)
    std::string helpFile;
    std::string programCode;
    // The text stream of the text-file device, line by line, in UTF-8.
    std::vector<std::string> lines;

    const Font& FontOf(int number) const;
    float LineHeight(int font) const { return FontOf(font).height * kLineFactor; }
    float CharWidth(int font) const { return FontOf(font).height * kMonoAdvance; }
};

// Text in pieces of one attribute, in UTF-8, with their column in the text.
struct Run
{
    enum Kind
    {
        Plain,
        Sub,
        Super
    };
    Kind kind = Plain;
    int column = 0;
    int length = 0; // characters
    std::string utf8;
    bool symbol = false;
};
std::vector<Run> SplitRuns(std::string_view text, std::string_view attr);
// The lines of a hatch (Windows hatch numbers, Brush::hatch) inside a polygon (even-odd), spacing mm apart:
// every device draws a hatch as these lines, so it looks the same everywhere.
std::vector<Line> HatchLines(const std::vector<Point>& polygon, int hatch, float spacing,
                             std::uint32_t color);
constexpr float kHatchSpacing = 1.5f; // mm
// Where a text's baseline starts, from its anchor: dx along the text, dy across it (down on an
// unrotated text), in mm.
void TextOffset(const Text& text, const Font& font, float& dx, float& dy);
// The box the letters of a text cover (blanks at either end take none): along the text its cells, across it
// from 0.75 em above the baseline to 0.25 em below; of a turned text the box around it. Empty (x0 > x1) for
// a text of blanks.
Box TextBox(const Text& text, const Font& font);
// A character of the symbol font as Unicode (the Greek letters and signs of the Symbol encoding).
char32_t SymbolToUnicode(unsigned char c);
// The character at byte i of a model text and the bytes it takes (length): one byte of 1252 or of the
// symbol font, or the whole escaped character of a file name (<win32/codepage.h>: a head line names the
// project file as the file system has it), decoded (U+FFFD when its bytes are no UTF-8; a control
// character as its picture, U+2400 and on).
char32_t CharAt(std::string_view text, std::string_view attr, size_t i, size_t& length);
// The characters a person sees of a model text (an escaped character of a name counts one).
size_t ShownLength(std::string_view text);
// Text with its symbol-font characters mapped, in UTF-8.
std::string PlainUtf8(std::string_view text, std::string_view attr);
} // namespace krgrf
