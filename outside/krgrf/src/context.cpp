// The drawing context: pages, text and figures recorded into the page model.
#include "session.h"

#include <krlib/texts.h>
#include <win32/codepage.h>
#include <win32/paths.h>

#include <algorithm>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <optional>
#include <utility>
#include <vector>

namespace krgrf
{
namespace
{
// In a 3.5 mm font a line is 4.2 mm high (kLineFactor), so its baseline lies 3.325 mm below the
// top and 0.875 mm is left for the descenders.
constexpr float kAscent = 0.95f; // baseline below the top of a line, in em heights

// Texts of column mode as cells of width characters, as many to a line as the text width holds.
std::vector<std::string> ColumnLines(const std::vector<Session::Label>& texts, int width, int columns)
{
    std::vector<std::string> lines;
    std::string line;
    // 80 columns and cells of 12 give 6 cells to a line. Both lower bounds matter: a width of 0
    // would divide by zero, and perLine 0 would never match n, so no line would end.
    const int perLine = std::max(1, columns / std::max(1, width));
    int n = 0;
    for (const Session::Label& t : texts)
    {
        std::string cell = t.text.text;
        // Padding goes in front, so the cells line up on the right. A text longer than the cell is
        // kept whole and pushes the cells after it along.
        if (static_cast<int>(cell.size()) < width)
            cell.insert(0, static_cast<size_t>(width) - cell.size(), ' ');
        line += cell;
        if (++n == perLine)
        {
            lines.push_back(line);
            line.clear();
            n = 0;
        }
    }
    // The last line is usually not full and has not been pushed by the loop.
    if (!line.empty())
        lines.push_back(line);
    return lines;
}
} // namespace

std::string VFormat(const char* format, va_list args)
{
    // The first vsnprintf only measures, and it uses up the list it reads. It therefore gets a
    // copy, and args stays fresh for the second pass that writes.
    va_list copy;
    va_copy(copy, args);
    const int n = std::vsnprintf(nullptr, 0, format, copy);
    va_end(copy);
    // A negative count is a formatting error and 0 an empty result; both give an empty string.
    if (n <= 0)
        return {};
    std::string out(static_cast<size_t>(n), '\0');
    // The size passed counts the terminating zero, which lands on the string's own terminator.
    std::vsnprintf(out.data(), out.size() + 1, format, args);
    return out;
}

Point Session::ToPage(float x, float y) const
{
    // Without a transform the coordinates are already millimetres on the sheet, and fTopOffset is
    // not added to them.
    if (!transform)
        return {x, y};
    // World y runs upwards and sheet y downwards, hence the minus. With oy 100, wyMin 0 and sy 10,
    // a world y of 3 lands at 70 mm from the top.
    return {ox + (x - wxMin) * sx, oy - (y - wyMin) * sy};
}

void Session::Add(Item item)
{
    // The figure index (-1 outside a figure) goes with the item; krg_FigExtent uses it to tell a
    // figure's drawing from flow text on the same sheet.
    CurrentPage().elements.push_back({std::move(item), figure});
}

void Session::NewPage(tagTHDC* ctx)
{
    // The number goes up only when a sheet exists already, so the first sheet carries the number
    // iPage held before.
    if (!doc.pages.empty())
        ++ctx->iPage;
    Page page;
    page.number = ctx->iPage;
    // The page must be in the document before the heads print, because their lines are added to
    // the current page.
    doc.pages.push_back(std::move(page));
    // fYPos counts from fTopOffset. Only the first sheet starts below deskHeader; later ones start
    // at 0.
    ctx->fYPos = doc.pages.size() == 1 ? deskHeader : 0;
    // The heads print plainly in the text font; the line the sheet broke goes on as it was set (its font,
    // its table and its attributes).
    const int savedFont = font, savedTable = tableColumns;
    const std::string savedAttr = attr;
    const bool savedAttrOn = attrOn;
    font = 2;
    tableColumns = 0;
    attr.clear();
    attrOn = false;
    if (kind == KRG_DEVICE_PRINTER)
    {
        // Sheet head of printed pages: the program's name and the sheet number.
        char sheet[64] = {};
        GetResTekst(resources, "KRGRF", 1, sheet, sizeof sheet);
        std::string right = std::string(*sheet ? sheet : "Sheet") + " " + prefix + std::to_string(ctx->iPage);
        std::string left = headerName;
        // The left part is cut so that at least one blank stays before the sheet number. With 80
        // columns and "Sheet 12" (8 characters) it keeps at most 71, and one blank of padding
        // fills the line to 80.
        const int cols = Columns(*this, 2);
        if (static_cast<int>(left.size() + right.size()) + 1 > cols)
            left =
                left.substr(0, static_cast<size_t>(std::max(0, cols - 1 - static_cast<int>(right.size()))));
        const int pad = cols - static_cast<int>(left.size() + right.size());
        left.append(static_cast<size_t>(std::max(0, pad)), ' ');
        // The head stays on its sheet even where the margins leave it no room.
        inSheetHead = true;
        FlowLine(ctx, left + right, {}, AlignLeftBase);
        krg_PrintUnderLine(ctx);
        inSheetHead = false;
    }
    // The callback prints through the same calls and could come back here. The flag keeps a nested
    // NewPage from running it again and makes Room return at once.
    if (pageHead && !inPageHead)
    {
        inPageHead = true;
        pageHead(ctx);
        inPageHead = false;
    }
    font = savedFont;
    tableColumns = savedTable;
    attr = savedAttr;
    attrOn = savedAttrOn;
}

void Session::Room(tagTHDC* ctx, float height)
{
    // A sheet's own heads never start another sheet: where they do not fit, they run over.
    if (inSheetHead || inPageHead)
        return;
    // With fPageEnd 280, fTopOffset 20 and fYPos 258, a line of 4.2 mm would end at 282.2 and goes
    // to a new sheet. The test against deskHeader leaves a block too high for any sheet where it
    // is when nothing stands above it, instead of breaking again and again. The 0.001 mm absorbs
    // float rounding.
    if (Paged() && !doc.pages.empty() && ctx->fYPos + ctx->fTopOffset + height > ctx->fPageEnd + 0.001f &&
        ctx->fYPos > deskHeader + 0.001f)
    {
        NewPage(ctx);
    }
}

int Session::PrintFont(int number)
{
    // Just the text font narrows, and only for a table with more columns than the text width
    // holds; every other case keeps its number.
    if (number != 2 || tableColumns <= 0 || Columns(*this, 2) >= tableColumns)
        return number;
    // The text font at the height whose cells fill the text width with the table's columns.
    const Font text = doc.FontOf(2);
    // For 120 columns on 170 mm this gives 170 / (120 * 0.6), about 2.36 mm; at 3.5 mm the same
    // columns would need 252 mm.
    const float height = TextWidth(*this) / (static_cast<float>(tableColumns) * kMonoAdvance);
    // Numbers 1 to 4 are the fixed fonts, so the search begins at 5. Finding an equal font again
    // keeps the list from growing with each line printed.
    for (size_t i = 5; i < doc.fonts.size(); ++i)
        if (doc.fonts[i].face == text.face && doc.fonts[i].bold == text.bold &&
            std::fabs(doc.fonts[i].height - height) < 1e-4f)
            return static_cast<int>(i);
    Font narrowed = text;
    narrowed.height = height;
    // The list is filled up to index 4 first, so that a narrowed font cannot land on a number
    // krg_Sel_font accepts.
    doc.fonts.resize(std::max<size_t>(doc.fonts.size(), 5));
    doc.fonts.push_back(narrowed);
    return static_cast<int>(doc.fonts.size()) - 1;
}

void Session::FlowLine(tagTHDC* ctx, const std::string& text, const std::string& mask, int align)
{
    // The font is settled before Room; a sheet break there restores font and tableColumns and
    // leaves existing font numbers as they are, so f still holds.
    const int f = PrintFont(font);
    const float lh = doc.LineHeight(f);
    // A heading (fonts 3 and 4) stays with the line after it: a sheet never ends with one.
    Room(ctx, f == 3 || f == 4 ? lh + doc.LineHeight(PrintFont(2)) : lh);
    // The position is taken after Room, since a new sheet resets fYPos and prints its heads.
    Text t;
    t.font = f;
    t.text = text;
    t.attr = mask;
    t.align = align;
    t.at.x = align == AlignRightBase ? doc.pageWidth - doc.marginRight : ctx->fLeftOffset;
    // With fTopOffset 20, fYPos 10 and a 3.5 mm font the baseline stands at 33.325 mm.
    t.at.y = ctx->fTopOffset + ctx->fYPos + doc.FontOf(f).height * kAscent;
    std::string line = PlainUtf8(text, mask);
    // The text stream knows no alignment, so blanks in front move the line to the right. They are
    // counted from the model text, because in UTF-8 one character may take several bytes.
    if (align == AlignRightBase)
    {
        const int pad = Columns(*this, f) - static_cast<int>(text.size());
        if (pad > 0)
            line.insert(0, static_cast<size_t>(pad), ' ');
    }
    doc.lines.push_back(std::move(line));
    Add(std::move(t));
    // Every line printed moves the position on, also on outputs without sheets.
    ctx->fYPos += lh;
}
} // namespace krgrf

using krgrf::Drawing;
using krgrf::Ensure;
using krgrf::S;
using krgrf::Session;

// ---- pages ----

float krg_PrintNeed(tagTHDC* ctx, int blocks, int font, float lines)
{
    // The result is in millimetres: 2 blocks and 5 lines make 8 lines, 33.6 mm in a 3.5 mm font.
    // The font goes through PrintFont, so a narrowed table is measured as it will print.
    Session* s = S(ctx);
    if (!s)
        return 0;
    // A block takes a line more than its lines (the line skipped before it); the line printed before the
    // lines and blocks is counted too.
    return (lines + static_cast<float>(std::max(0, blocks)) + 1) * s->doc.LineHeight(s->PrintFont(font));
}

BOOL krg_NextPage(tagTHDC* ctx)
{
    Session* s = Drawing(ctx);
    // Outputs without sheets have nothing to break and get FALSE. Otherwise the break is
    // unconditional, however little the sheet holds.
    if (!s || !s->Paged())
        return FALSE;
    s->NewPage(ctx);
    return TRUE;
}

BOOL krg_PrintVrij(tagTHDC* ctx, float lines, int font, float height, KRG_PRINTPROC print, void* data,
                   int flag)
{
    Session* s = Drawing(ctx);
    if (!s)
        return FALSE;
    BOOL broke = FALSE;
    // The lines and the height in mm add up, and negative values count as nothing. A font below 1
    // means the current one.
    const float need = std::max(0.0f, lines) * s->doc.LineHeight(s->PrintFont(font >= 1 ? font : s->font)) +
                       std::max(0.0f, height);
    // With fPageEnd 280 and a need of 42 mm the sheet breaks once the position reaches 238. An
    // exact fit breaks too, unlike in Room.
    if (s->Paged() && ctx->fYPos + ctx->fTopOffset >= ctx->fPageEnd - need &&
        ctx->fYPos > s->deskHeader + 0.001f)
    {
        s->NewPage(ctx);
        broke = TRUE;
    }
    // The callback depends on flag alone and runs after a possible break, so its output starts on
    // the sheet that has the room.
    if (flag == 1 && print)
        print(ctx, data);
    return broke;
}

// ---- text ----

void krg_Printf(tagTHDC* ctx, const char* format, ...)
{
    Session* s = Drawing(ctx);
    if (!s || !format)
        return;
    va_list args;
    va_start(args, format);
    const std::string text = krgrf::VFormat(format, args);
    va_end(args);
    // The mask lies parallel to the formatted text, not to the format, so it has to allow for what
    // the conversions expand to.
    const std::string mask = s->attrOn ? s->attr : std::string();
    // A text of several lines prints each; the mask runs on across them.
    size_t start = 0, maskStart = 0;
    // An empty text still prints one blank line, and a newline at the end adds a blank line after
    // the text.
    while (true)
    {
        const size_t end = text.find('\n', start);
        std::string line = text.substr(start, end == std::string::npos ? std::string::npos : end - start);
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        const std::string lineMask =
            maskStart < mask.size() ? mask.substr(maskStart, line.size()) : std::string();
        s->FlowLine(ctx, line, lineMask, krgrf::AlignLeftBase);
        if (end == std::string::npos)
            break;
        // The newline takes a place in the mask as well: for "ab\ncd" the second line's mask
        // starts at index 3. A dropped carriage return is counted the same way.
        maskStart += end + 1 - start;
        start = end + 1;
    }
}

void krg_PrintfOleMeta(tagTHDC* ctx, const char* format, ...)
{
    if (!ctx || !format)
        return;
    va_list args;
    va_start(args, format);
    std::string text = krgrf::VFormat(format, args);
    va_end(args);
    // The text goes to the header block alone: it takes no room on the sheet, and newlines in it
    // are not split.
    Ensure(ctx).doc.header.push_back(std::move(text));
}

void krg_PrintSkipLine(tagTHDC* ctx, int lines)
{
    Session* s = Drawing(ctx);
    if (!s || lines <= 0)
        return;
    // The text stream gets its blank lines one by one, to keep step with the distance skipped on
    // the sheet.
    for (int i = 0; i < lines; ++i)
        s->doc.lines.emplace_back();
    // No break is tested here. A skip may run past the end of the sheet, and the next line printed
    // then starts a new one.
    ctx->fYPos += static_cast<float>(lines) * s->doc.LineHeight(s->PrintFont(s->font));
}

void krg_PrintUnderLine(tagTHDC* ctx)
{
    Session* s = Drawing(ctx);
    if (!s)
        return;
    const float lh = s->doc.LineHeight(s->PrintFont(s->font));
    // A rule closes (or underlines) the line above it and stays on that line's sheet, a quarter line below
    // it, also where the sheet is full: a sheet never begins with the rule of the sheet before.
    const float y = ctx->fTopOffset + ctx->fYPos + lh * 0.25f;
    krgrf::Line rule;
    rule.a = {ctx->fLeftOffset, y};
    rule.b = {ctx->fLeftOffset + krgrf::TextWidth(*s), y};
    rule.pen.width = 0.25f;
    rule.rule = true;
    s->Add(rule);
    // In the text stream the rule is a row of dashes as wide as the text font's columns.
    s->doc.lines.push_back(std::string(static_cast<size_t>(krgrf::Columns(*s, 2)), '-'));
    // For a 4.2 mm line the rule stands 1.05 mm down and the text goes on at 2.1 mm, with the same
    // gap on both sides.
    ctx->fYPos += lh / 2;
}

void krg_PrintRight(tagTHDC* ctx, const char* text, int)
{
    Session* s = Drawing(ctx);
    if (!s || !text)
        return;
    // The text is set as one line; unlike krg_Printf, this does not split at newlines.
    s->FlowLine(ctx, text, s->attrOn ? s->attr : std::string(), krgrf::AlignRightBase);
}

namespace
{
// The pieces of a message line as krg_PrintMultiLineMelding prints them, each with its mask.
std::vector<std::pair<std::string, std::string>> MessageLines(const char* format, const char* mask,
                                                              const char* text, int indent, int width)
{
    std::vector<std::pair<std::string, std::string>> pieces;
    std::string line = text;
    if (format && std::strcmp(format, "%s") != 0)
    {
        // Only the one %s of a format is filled; other conversions are printed as they stand.
        std::string f = format;
        const auto at = f.find("%s");
        // A format without %s is printed alone, and the text is left out.
        line = at == std::string::npos ? f : f.replace(at, 2, text);
    }
    // The mask runs along the filled-in line, so it must cover the format's own characters too.
    std::string m = mask ? mask : "";
    // At least 10 characters remain beside the indent: width 12 with indent 8 becomes 18.
    // Otherwise the continuation lines could have no room and the loop would not advance.
    width = std::max(width, indent + 10);
    bool first = true;
    while (true)
    {
        const int room = first ? width : width - indent;
        std::string piece, pieceMask;
        if (static_cast<int>(line.size()) <= room)
        {
            piece = line;
            pieceMask = m;
            line.clear();
        }
        else
        {
            // The search includes the position just past the room, so words that fill it exactly
            // stay together: "alpha beta gamma" with room 10 breaks after "beta".
            size_t cut = line.rfind(' ', static_cast<size_t>(room));
            // A word longer than the room is cut hard. A blank at position 0 is no use as a break,
            // as it would give an empty piece.
            if (cut == std::string::npos || cut == 0)
                cut = static_cast<size_t>(room);
            piece = line.substr(0, cut);
            pieceMask = m.substr(0, std::min(cut, m.size()));
            // The blanks at the break are dropped, and the mask loses the same number of
            // characters so that it stays in step.
            size_t next = cut;
            while (next < line.size() && line[next] == ' ')
                ++next;
            line.erase(0, next);
            m.erase(0, std::min(next, m.size()));
        }
        if (!first)
        {
            piece.insert(0, static_cast<size_t>(indent), ' ');
            // The indent needs plain places in the mask, or the attributes would slide to the
            // left. An empty mask stays empty.
            if (!pieceMask.empty())
                pieceMask.insert(0, static_cast<size_t>(indent), ' ');
        }
        pieces.emplace_back(std::move(piece), std::move(pieceMask));
        first = false;
        // The test comes after the piece is stored, so an empty text still gives one empty line.
        if (line.empty())
            break;
    }
    return pieces;
}
} // namespace

void krg_PrintMultiLineMelding(tagTHDC* ctx, const char* format, const char* mask, const char* text,
                               int indent, int width)
{
    Session* s = Drawing(ctx);
    if (!s || !text)
        return;
    // The sheet's columns cap the width the caller asked for; outputs without sheets use it as
    // given.
    if (s->Paged())
        width = std::min(width, krgrf::Columns(*s, s->PrintFont(s->font)));
    for (const auto& [piece, pieceMask] : MessageLines(format, mask, text, indent, width))
        s->FlowLine(ctx, piece, pieceMask, krgrf::AlignLeftBase);
}

int krg_MultiLineMeldingRegels(const char* format, const char* text, int indent, int width)
{
    // This runs the same splitting as the printing but does not cap the width at the sheet's
    // columns. The count matches the print when the caller passes the width that will really be
    // used.
    return text ? static_cast<int>(MessageLines(format, nullptr, text, indent, width).size()) : 0;
}

void krg_PrintBestandsnaam(tagTHDC* ctx, const char* fullPath, const char* newText, const char* format,
                           int column, int width)
{
    Session* s = Drawing(ctx);
    if (!s || !format)
        return;
    // A path takes precedence; newText is shown when the path is null or empty.
    std::string shown =
        fullPath && *fullPath ? win32::DisplayPath(fullPath) : std::string(newText ? newText : "");
    std::string f = format;
    const auto at = f.find("%s");
    // Without a place for the name, the format itself is the whole line.
    if (at == std::string::npos)
    {
        s->FlowLine(ctx, f, {}, krgrf::AlignLeftBase);
        return;
    }
    const std::string before = f.substr(0, at), after = f.substr(at + 2);
    if (s->Paged())
        width = std::min(width, krgrf::Columns(*s, s->PrintFont(s->font)));
    column = std::max(0, column);
    // Every line gets the same room. With 9 characters before the name, column 12 and width 80, it
    // is 68 characters. The minimum of 10 keeps the loop below advancing.
    const int room = std::max(10, width - std::max(static_cast<int>(before.size()), column));
    // The first characters of the path that fill the room, a character of a name never cut.
    auto take = [&]
    {
        // n counts characters as shown while end counts bytes, since one character of a name may
        // take several bytes in the string.
        size_t end = 0;
        for (int n = 0; n < room && end < shown.size(); ++n)
            end += win32::InsideCharLength(shown, end);
        std::string taken = shown.substr(0, end);
        // Taking removes the piece from shown, so an empty shown afterwards marks the last piece,
        // the one the rest of the format follows.
        shown.erase(0, end);
        return taken;
    };
    // The path whole, in pieces of the room left on a line.
    std::string first = take();
    s->FlowLine(ctx, before + first + (shown.empty() ? after : std::string()), {}, krgrf::AlignLeftBase);
    while (!shown.empty())
    {
        std::string piece = take();
        s->FlowLine(ctx, std::string(static_cast<size_t>(column), ' ') + piece + (shown.empty() ? after : ""),
                    {}, krgrf::AlignLeftBase);
    }
}

void krg_SetTabelGeg1(tagTHDC* ctx, const char* text, int code)
{
    Session* s = Drawing(ctx);
    if (!s)
        return;
    // The entry keeps the sheet number of this moment. Call it once the heading's sheet is
    // settled: if printing the heading then breaks the sheet, the entry names the one before.
    s->doc.toc.push_back({code, text ? text : "", ctx->iPage});
}

void krg_Sel_font(tagTHDC* ctx, int font)
{
    Session* s = S(ctx);
    // Other numbers leave the font as it is; the narrowed fonts from 5 on are picked by PrintFont,
    // not by callers.
    if (s && font >= 1 && font <= 4)
        s->font = font;
}

void krg_SetAttrib(tagTHDC* ctx, const char* mask)
{
    Session* s = S(ctx);
    if (!s)
        return;
    // The mask stays in force for the prints that follow until null switches it off.
    // krg_TextOutCol takes its own mask instead.
    s->attrOn = mask != nullptr;
    s->attr = mask ? mask : "";
}

float krg_Text_Afm(tagTHDC* ctx, const char* text)
{
    Session* s = S(ctx);
    if (!s || !text)
        return 0;
    // Each byte is one cell: 10 characters at 3.5 mm are 21 mm. The width is that of the current
    // flow font, whereas labels in figures are set in font 1.
    return static_cast<float>(std::strlen(text)) * s->doc.CharWidth(s->PrintFont(s->font));
}

int krg_Kolommen(tagTHDC* ctx, int font)
{
    Session* s = Drawing(ctx);
    // 0 means there are no sheets to set a limit, not that the line has no room.
    if (!s || !s->Paged())
        return 0;
    return krgrf::Columns(*s, s->PrintFont(font >= 1 && font <= 4 ? font : s->font));
}

void krg_SetTabelKolommen(tagTHDC* ctx, int kolommen)
{
    if (Session* s = S(ctx))
        s->tableColumns = std::max(0, kolommen);
}

// ---- figures ----

void krg_FigStart(tagTHDC* ctx, float height)
{
    Session* s = Drawing(ctx);
    if (!s)
        return;
    // A figure still open is closed first, so that its labels are placed and its height is taken
    // from the flow before the marks are overwritten.
    if (s->figureStarted)
        krg_FigEnd(ctx);
    // Room comes before the marks below: it may start a new sheet, and they are positions in the
    // current page.
    if (height > 0)
        s->Room(ctx, height);
    s->figureStarted = true;
    // These marks are the counts before the figure begins. Whatever is added from them on belongs
    // to it, which is how krg_FigEnd, krg_FigExtent and krg_FigUndo find it again.
    s->figureFirst = s->CurrentPage().figures.size();
    s->figurePage = s->doc.pages.size() - 1;
    s->figureElements = s->CurrentPage().elements.size();
    s->figureLines = s->doc.lines.size();
    s->figureTop = ctx->fYPos;
    s->figureReserve = std::max(0.0f, height);
    ctx->bFiguur = 1;
}

void krg_Init_Fig(tagTHDC* ctx, float x, float y, float width, float height, int, float xMin, float yMin,
                  float xMax, float yMax, BOOL keepProportion, int)
{
    Session* s = Drawing(ctx);
    if (!s)
        return;
    const float dx = xMax - xMin, dy = yMax - yMin;
    // A world box or figure box without extent falls back to scale 1, so nothing is divided by
    // zero.
    float sx = dx > 0 && width > 0 ? width / dx : 1, sy = dy > 0 && height > 0 ? height / dy : 1;
    // The smaller scale lets the whole world box fit; the other direction keeps space to spare.
    if (keepProportion)
        sx = sy = std::min(sx, sy);
    const float top = ctx->fTopOffset + y;
    // The world box centred in the figure box.
    s->transform = true;
    s->sx = sx;
    s->sy = sy;
    s->wxMin = xMin;
    s->wyMin = yMin;
    // A world of 10 x 10 in a box of 100 x 50 mm at x 20, proportions kept, scales by 5 and is 50
    // mm wide, so ox is 45.
    s->ox = x + (width - dx * sx) / 2;
    // oy is the sheet position of the world's bottom edge, because world y counts upwards from
    // there.
    s->oy = top + height - (height - dy * sy) / 2;
    krgrf::Figure box;
    box.x = x;
    box.y = top;
    box.w = width;
    box.h = height;
    box.reserved = s->figureStarted ? s->figureReserve : 0.0f;
    box.world = {xMin, yMin, xMax, yMax};
    // The figure keeps its own copy of the mapping, so Figure::ToPage still works after the
    // session has moved on to another box.
    box.origin = {s->ox, s->oy};
    box.scale = {sx, sy};
    s->figureReserve = 0; // further boxes of the same figure stand beside the first
    s->CurrentPage().figures.push_back(box);
    s->figure = static_cast<int>(s->CurrentPage().figures.size()) - 1;
    // The context holds ten times the millimetres per world unit; krg_Set_Schaal divides by the
    // same 10.
    ctx->fSchaalX = sx * 10;
    ctx->fSchaalY = sy * 10;
    ctx->bFiguur = 1;
}

void krg_FigEnd(tagTHDC* ctx)
{
    Session* s = Drawing(ctx);
    if (!s)
        return;
    // Texts still being collected must become labels before PlaceLabels runs. While figureStarted
    // is set, TxtColPlot leaves the placing of graphic texts to this function.
    if (s->columns)
        TxtColPlot(ctx);
    krgrf::PlaceLabels(*s);
    if (s->figureStarted)
    {
        // The box's reserved height, on the page it was started on.
        const auto& figures = s->CurrentPage().figures;
        // The largest reserved height among the boxes since krg_FigStart counts. Without a
        // krg_Init_Fig there is none, and the flow does not move.
        float reserved = 0;
        for (size_t i = s->figureFirst; i < figures.size(); ++i)
            reserved = std::max(reserved, figures[i].reserved);
        if (reserved > 0)
            ctx->fYPos = std::max(ctx->fYPos, s->figureTop + reserved);
    }
    s->figureStarted = false;
    s->figure = -1;
    ctx->bFiguur = 0;
}

BOOL krg_FigExtent(tagTHDC* ctx, float* inhoud, float* vak)
{
    Session* s = Drawing(ctx);
    // The marks are valid just for the page the figure started on, so a sheet break since then
    // gives FALSE. They outlive krg_FigEnd, so the extent can be asked for after it.
    if (!s || s->figurePage + 1 != s->doc.pages.size() || !inhoud || !vak)
        return FALSE;
    const krgrf::Page& page = s->CurrentPage();
    if (s->figureFirst >= page.figures.size())
        return FALSE;
    // The boxes start inside out, so the first one added sets all four sides.
    krgrf::Box drawn{1e30f, 1e30f, -1e30f, -1e30f}, boxes = drawn;
    auto add = [](krgrf::Box& b, float x0, float y0, float x1, float y1) {
        b = {std::min(b.x0, x0), std::min(b.y0, y0), std::max(b.x1, x1), std::max(b.y1, y1)};
    };
    for (size_t i = s->figureFirst; i < page.figures.size(); ++i)
    {
        const krgrf::Figure& f = page.figures[i];
        add(boxes, f.x, f.y, f.x + f.w, f.y + f.h);
    }
    for (size_t i = s->figureElements; i < page.elements.size(); ++i)
    {
        const krgrf::Element& e = page.elements[i];
        // Flow text (-1) and drawing that belongs to earlier figures of the sheet do not count.
        if (e.figure < static_cast<int>(s->figureFirst))
            continue;
        // Lines and polygons count by their points, without the width of the pen.
        if (const auto* l = std::get_if<krgrf::Line>(&e.item))
            add(drawn, std::min(l->a.x, l->b.x), std::min(l->a.y, l->b.y), std::max(l->a.x, l->b.x),
                std::max(l->a.y, l->b.y));
        else if (const auto* p = std::get_if<krgrf::Polygon>(&e.item))
            for (const krgrf::Point& q : p->points)
                add(drawn, q.x, q.y, q.x, q.y);
        else if (const auto* t = std::get_if<krgrf::Text>(&e.item))
            if (const krgrf::Box b = krgrf::TextBox(*t, s->doc.FontOf(t->font)); b.x0 <= b.x1)
                add(drawn, b.x0, b.y0, b.x1, b.y1);
    }
    // A figure in which nothing visible was drawn reports its boxes as its contents.
    if (drawn.x0 > drawn.x1)
        drawn = boxes;
    const float d[4] = {drawn.x0, drawn.y0, drawn.x1, drawn.y1},
                v[4] = {boxes.x0, boxes.y0, boxes.x1, boxes.y1};
    // Both arrays need room for four floats: left, top, right, bottom, in mm on the sheet.
    std::copy(d, d + 4, inhoud);
    std::copy(v, v + 4, vak);
    return TRUE;
}

void krg_FigUndo(tagTHDC* ctx)
{
    Session* s = Drawing(ctx);
    // After a sheet break the marks no longer fit the current page, and nothing is undone.
    if (!s || s->figurePage + 1 != s->doc.pages.size())
        return;
    krgrf::Page& page = s->CurrentPage();
    // Everything recorded since krg_FigStart goes, including lines of text printed in between.
    if (page.elements.size() > s->figureElements)
        page.elements.erase(page.elements.begin() + static_cast<std::ptrdiff_t>(s->figureElements),
                            page.elements.end());
    if (page.figures.size() > s->figureFirst)
        page.figures.erase(page.figures.begin() + static_cast<std::ptrdiff_t>(s->figureFirst),
                           page.figures.end());
    if (s->doc.lines.size() > s->figureLines)
        s->doc.lines.resize(s->figureLines);
    s->columns = false;
    s->columnTexts.clear();
    s->labels.clear();
    s->areas.clear();
    s->figureStarted = false;
    s->figure = -1;
    s->transform = false;
    ctx->fSchaalX = ctx->fSchaalY = 0;
    ctx->bFiguur = 0;
    // The position returns to where the figure began, so another attempt takes the same place.
    ctx->fYPos = s->figureTop;
}

void krg_Set_Schaal(tagTHDC* ctx, float scale)
{
    Session* s = S(ctx);
    if (!s)
        return;
    if (scale == 0)
    {
        s->transform = false;
        ctx->fSchaalX = ctx->fSchaalY = 0;
    }
    else
    {
        // The factor is millimetres per world unit: a scale of 25 draws one unit as 2.5 mm. The
        // origin stays, so the world's bottom left corner keeps its place on the sheet.
        s->sx = s->sy = scale / 10;
        ctx->fSchaalX = ctx->fSchaalY = scale;
    }
}

void krg_MoveTo(tagTHDC* ctx, float x, float y)
{
    Session* s = Drawing(ctx);
    if (s)
        s->cursor = s->ToPage(x, y);
}

void krg_LineTo(tagTHDC* ctx, float x, float y)
{
    Session* s = Drawing(ctx);
    if (!s)
        return;
    const krgrf::Point to = s->ToPage(x, y);
    // An empty pen draws nothing, but the cursor still moves, so the next line starts in the right
    // place.
    if (s->pen.style != krgrf::Pen::None)
        s->Add(krgrf::Line{s->cursor, to, s->pen, false});
    s->cursor = to;
}

void krg_PolyPolyFill(tagTHDC* ctx, const KRG_PUNT* points, const int* counts, int polygons, float dx,
                      float dy, float, float factor)
{
    Session* s = Drawing(ctx);
    if (!s || !points || !counts)
        return;
    // The points of all polygons follow one another in one array; p runs on through it and counts
    // says where each polygon ends.
    const KRG_PUNT* p = points;
    for (int i = 0; i < polygons; ++i)
    {
        krgrf::Polygon poly;
        poly.brush = s->brush;
        poly.pen = s->pen;
        poly.outline = s->pen.style != krgrf::Pen::None;
        for (int k = 0; k < std::max(0, counts[i]); ++k, ++p)
        {
            // Factor first, then the offset, both before the mapping to the sheet: a raw x of 200
            // with factor 0.01 and dx 1 is world x 3.
            poly.points.push_back(
                s->ToPage(static_cast<float>(p->x * factor + dx), static_cast<float>(p->y * factor + dy)));
        }
        // Fewer than three points enclose no area. They are still read, so the next polygon begins
        // at its own first point.
        if (poly.points.size() >= 3)
            s->Add(std::move(poly));
    }
}

namespace
{
krgrf::Text Label(Session& s, float x, float y, float angle, int align, const char* text, int length,
                  const char* attr)
{
    krgrf::Text t;
    t.at = s.ToPage(x, y);
    t.angle = angle;
    // The callers' negative codes get anchors of their own, 0 to 5 are Align values as they stand,
    // and anything else is set left on the baseline.
    switch (align)
    {
    case -2:
        t.align = krgrf::AlignCentreAbove;
        break;
    case -1:
        t.align = krgrf::AlignRightMiddle;
        break;
    default:
        t.align = align >= 0 && align <= 5 ? align : krgrf::AlignLeftBase;
    }
    t.font = 1;
    t.flow = false;
    // A negative length means up to the terminating zero. A length beyond the end of the text
    // stops at that zero.
    const size_t n = length >= 0 ? strnlen(text, static_cast<size_t>(length)) : std::strlen(text);
    t.text.assign(text, n);
    // The mask is cut to the length of the text, so it never runs past it.
    if (attr)
        t.attr.assign(attr, strnlen(attr, n));
    return t;
}
} // namespace

void krg_TextOut(tagTHDC* ctx, float x, float y, float angle, int align, const char* text, int length)
{
    Session* s = Drawing(ctx);
    if (!s || !text)
        return;
    // The text goes straight to the page where it was asked for, also while column mode is on.
    s->Add(Label(*s, x, y, angle, align, text, length, s->attrOn ? s->attr.c_str() : nullptr));
}

namespace
{
void ColumnText(tagTHDC* ctx, float x, float y, float angle, int align, const char* text, int length,
                const char* attr, const krgrf::Point* target)
{
    Session* s = Drawing(ctx);
    if (!s || !text)
        return;
    krgrf::Text t = Label(*s, x, y, angle, align, text, length, attr);
    // Outside column mode the text is final at once, and a target has no effect.
    if (!s->columns)
    {
        s->Add(std::move(t));
        return;
    }
    Session::Label label;
    label.text = std::move(t);
    // The first anchor is remembered separately from the text's own, so the place asked for stays
    // known if the text is moved.
    label.set = label.text.at;
    if (target != nullptr)
    {
        label.named = true;
        // The target is mapped with the transform in force now, as the anchor was, so a later
        // change of scale cannot part them.
        label.target = s->ToPage(target->x, target->y);
    }
    s->columnTexts.push_back(std::move(label));
}

void FloatText(char (&buffer)[64], float value, int decimals)
{
    // The buffer suffices for the largest float: 39 digits, a sign, the point and 12 decimals are
    // 53 characters.
    std::snprintf(buffer, sizeof buffer, "%.*f", std::clamp(decimals, 0, 12), static_cast<double>(value));
}
} // namespace

void krg_TextOutCol(tagTHDC* ctx, float x, float y, float angle, int align, const char* text, int length,
                    const char* attr)
{
    ColumnText(ctx, x, y, angle, align, text, length, attr, nullptr);
}

void krg_FloatOutCol(tagTHDC* ctx, float x, float y, float angle, int align, float value, int decimals)
{
    char buffer[64];
    FloatText(buffer, value, decimals);
    ColumnText(ctx, x, y, angle, align, buffer, -1, nullptr, nullptr);
}

void krg_FloatOutColDoel(tagTHDC* ctx, float x, float y, float angle, int align, float value, int decimals,
                         float tx, float ty)
{
    char buffer[64];
    FloatText(buffer, value, decimals);
    const krgrf::Point target{tx, ty};
    ColumnText(ctx, x, y, angle, align, buffer, -1, nullptr, &target);
}

void krg_TxtColPijl(tagTHDC* ctx, float x0, float y0, float x1, float y1)
{
    Session* s = Drawing(ctx);
    // The arrow belongs to the column text added last, so this call has to follow that text
    // directly. Without a waiting text it is ignored.
    if (!s || !s->columns || s->columnTexts.empty())
        return;
    Session::Label& l = s->columnTexts.back();
    l.arrow = true;
    l.foot = s->ToPage(x0, y0);
    l.head = s->ToPage(x1, y1);
}

void krg_TxtColArea(tagTHDC* ctx, const KRG_PUNT* points, int count)
{
    Session* s = Drawing(ctx);
    if (!s || !points || count < 3)
        return;
    Session::Area area;
    // The area carries its figure's index and sheet coordinates, like the labels it is kept
    // beside.
    area.figure = s->figure;
    for (int i = 0; i < count; ++i)
        area.outline.push_back(s->ToPage(static_cast<float>(points[i].x), static_cast<float>(points[i].y)));
    s->areas.push_back(std::move(area));
}

void krg_InitTxtCol(tagTHDC* ctx, int width, BOOL graphic)
{
    Session* s = Drawing(ctx);
    if (!s)
        return;
    s->columns = true;
    s->columnsGraphic = graphic != FALSE;
    s->columnWidth = std::max(1, width);
    // Texts collected earlier and not yet plotted are dropped; call TxtColPlot first to keep them.
    s->columnTexts.clear();
}

void TxtColPlot(tagTHDC* ctx)
{
    Session* s = Drawing(ctx);
    if (!s || !s->columns)
        return;
    s->columns = false;
    // The list is taken over and the mode is already off, so printing below starts from a clean
    // state; the clear is needed because a moved-from vector has no guaranteed contents.
    std::vector<Session::Label> texts = std::move(s->columnTexts);
    s->columnTexts.clear();
    if (!s->columnsGraphic)
    {
        const int saved = s->font;
        // The cells are counted in columns of the text font, so the lines must print in it too;
        // the caller's font is put back afterwards.
        s->font = 2;
        for (const std::string& line : krgrf::ColumnLines(texts, s->columnWidth, krgrf::Columns(*s, 2)))
            s->FlowLine(ctx, line, {}, krgrf::AlignLeftBase);
        s->font = saved;
        return;
    }
    for (Session::Label& t : texts)
    {
        // A label belongs to the figure that is current when it is plotted, not when it was
        // collected.
        t.figure = s->figure;
        s->labels.push_back(std::move(t));
    }
    // In a figure they are placed when it ends, clear of all it draws.
    if (!s->figureStarted)
        krgrf::PlaceLabels(*s);
}

KRG_PEN krg_SelectPen(tagTHDC* ctx, KRG_PEN pen)
{
    Session* s = S(ctx);
    if (!s)
        return pen;
    // The old pen is returned so that a caller can select it again when done. Without a session
    // the caller gets its own pen back.
    const KRG_PEN old{s->pen.style, s->pen.width, s->pen.color};
    // A width of 0 or less becomes 0.2 mm, so such a pen comes back with that width when the next
    // one is selected.
    s->pen = {pen.iStyle, pen.fWidth > 0 ? pen.fWidth : 0.2f, pen.color};
    return old;
}

KRG_BRUSH krg_SelectBrush(tagTHDC* ctx, KRG_BRUSH brush)
{
    Session* s = S(ctx);
    if (!s)
        return brush;
    // Works as krg_SelectPen does: keep the returned brush and select it again to restore the
    // fill.
    const KRG_BRUSH old{s->brush.style, s->brush.hatch, s->brush.color};
    s->brush = {brush.iStyle, brush.iHatch, brush.color};
    return old;
}
