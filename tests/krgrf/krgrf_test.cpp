// The page engine: layout of the flow, pages and figures, and the file devices.
#include "printed_sheet.h"

#include <krgrf/devices.h>
#include <krgrf/krgrf.h>

#include <krlib/msgbox.h>
#include <shared_folder.h>
#include <testkit.h>
#include <win32/files.h>
#include <win32/identity.h>
#include <win32/paths.h>
#include <win32/privatefolder.h>
#include <win32/replace.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <regex>
#include <string>
#include <unistd.h>
#include <vector>

namespace
{
using krgrf::Document;

// A context set up for a device kind (text file, RTF, screen overview, DXF) writing to C:\out.
struct Output
{
    explicit Output(int kind, const char* file = "C:\\out")
    {
        krg_InitthDC(&ctx, "krvlb", "", 1, 0, 2, 0, nullptr);
        if (kind == 7)
            krg_InitRtfthDC(&ctx, file, 0, 0, 0);
        if (kind == 4 || kind == 1)
        {
            krg_InitOleMeta(&ctx, file, "C:\\", "KRVB");
            krg_InitMdeskthDC(&ctx, 168, 250, 0);
        }
        if (kind == 6)
            krg_OpenDxfFile(&ctx, file);
        krg_Init(&ctx, nullptr, nullptr, kind);
        if (kind == 5)
            krg_InitTestthDC(&ctx, file, 0);
    }
    const Document& Doc() const { return *krg_GetDocument(&ctx); }
    testkit::TempDrive drive;
    tagTHDC ctx;
};

std::vector<const krgrf::Text*> Texts(const krgrf::Page& page)
{
    std::vector<const krgrf::Text*> texts;
    for (const auto& e : page.elements)
        if (const auto* t = std::get_if<krgrf::Text>(&e.item))
            texts.push_back(t);
    return texts;
}

int g_heads = 0;
void Head(tagTHDC* ctx)
{
    ++g_heads;
    krg_Printf(ctx, "Project head %d", ctx->iPage);
}

TEST(KrgrfFlow, TextFileIsTheStreamWholeAndWithoutPageBreaks)
{
    Output out(5);
    krg_Printf(&out.ctx, "%s", "50% done");
    const std::string longLine(400, 'x');
    krg_Printf(&out.ctx, "%s", longLine.c_str());
    krg_SetAttrib(&out.ctx, "H   ");
    krg_Printf(&out.ctx, "q = %d", 45); // the symbol font's q is theta
    krg_SetAttrib(&out.ctx, nullptr);
    krg_PrintSkipLine(&out.ctx, 2);
    krg_PrintUnderLine(&out.ctx);
    krg_Printf(&out.ctx, "4\xD8"
                         "12");
    for (int i = 0; i < 200; ++i)
        krg_Printf(&out.ctx, "row %d", i);
    EXPECT_FALSE(krg_NextPage(&out.ctx));
    EXPECT_FALSE(krg_PrintVrij(&out.ctx, 500, 2, 0, nullptr, nullptr, 0));
    EXPECT_EQ(out.Doc().pages.size(), 1u);
    ASSERT_TRUE(krg_End(&out.ctx));
    const std::string text = out.drive.ReadFile("out");
    EXPECT_EQ(text.substr(0, 9), "50% done\n");
    EXPECT_NE(text.find(longLine + "\n"), std::string::npos);
    EXPECT_NE(text.find("\xCE\xB8 = 45\n\n\n" + std::string(80, '-') +
                        "\n4\xC3\x98"
                        "12\n"),
              std::string::npos);
    EXPECT_NE(text.find("row 199\n"), std::string::npos);
}

TEST(KrgrfFlow, PagesBreakWhereTheRoomEndsAndEveryNewPageGetsItsHead)
{
    Output out(7);
    krg_InitPrnHoofdthDC(&out.ctx, &Head);
    g_heads = 0;
    const float lh = krg_PrintNeed(&out.ctx, 0, 2, 0);
    ASSERT_GT(lh, 0);
    EXPECT_FLOAT_EQ(krg_PrintNeed(&out.ctx, 1, 2, 3), 5 * lh);
    int pageOfLast = 0;
    for (int i = 0; i < 120; ++i)
    {
        krg_Printf(&out.ctx, "line %d", i);
        EXPECT_LE(out.ctx.fYPos + out.ctx.fTopOffset, out.ctx.fPageEnd + 0.01f);
        pageOfLast = out.ctx.iPage;
    }
    EXPECT_GE(pageOfLast, 3);
    EXPECT_EQ(g_heads, pageOfLast - 1);
    // Room for more than is left breaks the page; what fits does not.
    const float left = out.ctx.fPageEnd - out.ctx.fTopOffset - out.ctx.fYPos;
    EXPECT_FALSE(krg_PrintVrij(&out.ctx, 0, 2, left - lh, nullptr, nullptr, 0));
    int printed = 0;
    EXPECT_TRUE(krg_PrintVrij(
        &out.ctx, 0, 2, left + 1, [](tagTHDC*, void* n) { ++*static_cast<int*>(n); }, &printed, 1));
    EXPECT_EQ(printed, 1);
    // Every line stands on its page between the top and the page end.
    for (const auto& page : out.Doc().pages)
    {
        for (const auto* t : Texts(page))
        {
            EXPECT_GE(t->at.y, out.ctx.fTopOffset);
            EXPECT_LE(t->at.y, out.ctx.fPageEnd);
        }
        EXPECT_EQ(Texts(page).empty() ? "" : Texts(page).front()->text.substr(0, 12),
                  page.number == 1 ? "line 0" : "Project head");
    }
    ASSERT_TRUE(krg_End(&out.ctx));
}

TEST(KrgrfFigure, WorldBoxKeepsItsProportionCentredAndTheFlowSkipsTheReservedHeight)
{
    Output out(4);
    const float y0 = out.ctx.fYPos;
    krg_FigStart(&out.ctx, 60);
    krg_Init_Fig(&out.ctx, 20, out.ctx.fYPos, 100, 60, 0, 0, 0, 300, 100, TRUE, 1);
    // 300 x 100 world units in a 100 x 60 box: 1/3 mm per unit, 3.33 tenths of a millimetre.
    EXPECT_NEAR(out.ctx.fSchaalX, 10.0f / 3, 1e-4);
    EXPECT_EQ(out.ctx.fSchaalX, out.ctx.fSchaalY);
    krg_MoveTo(&out.ctx, 0, 0);
    krg_LineTo(&out.ctx, 300, 100);
    krg_TextOut(&out.ctx, 150, 0, 90, -2, "300", -1);
    krg_FigEnd(&out.ctx);
    EXPECT_FLOAT_EQ(out.ctx.fYPos, y0 + 60);
    // A figure beside the text takes no lines.
    krg_FigStart(&out.ctx, 0);
    krg_Init_Fig(&out.ctx, 120, out.ctx.fYPos, 15, 15, 0, -1, -1, 101, 101, TRUE, 1);
    krg_FigEnd(&out.ctx);
    EXPECT_FLOAT_EQ(out.ctx.fYPos, y0 + 60);

    const auto& page = out.Doc().pages.front();
    ASSERT_EQ(page.figures.size(), 2u);
    EXPECT_FLOAT_EQ(page.figures[0].reserved, 60);
    EXPECT_FLOAT_EQ(page.figures[1].reserved, 0);
    const auto& line = std::get<krgrf::Line>(page.elements.at(0).item);
    const float top = out.ctx.fTopOffset + y0;
    // (0,0) is the box's bottom left, the world's 33.3 mm height centred in 60 mm.
    EXPECT_NEAR(line.a.x, 20, 1e-3);
    EXPECT_NEAR(line.a.y, top + 30 + 100.0f / 6, 1e-3);
    EXPECT_NEAR(line.b.x, 120, 1e-3);
    EXPECT_NEAR(line.b.y, top + 30 - 100.0f / 6, 1e-3);
    const auto& label = std::get<krgrf::Text>(page.elements.at(1).item);
    EXPECT_EQ(label.align, krgrf::AlignCentreAbove);
    EXPECT_FALSE(label.flow);
    EXPECT_EQ(page.elements.at(1).figure, 0);
    ASSERT_TRUE(krg_End(&out.ctx));
}

// Labels of a text column in a figure drawn in a large figure font (16 points): the value at the top of the
// box stays within it, below the line printed above the figure, two values at one point stand apart, and a
// value on a line of the figure moves off it.
TEST(KrgrfFigure, ColumnLabelsStandApartOffTheFiguresLinesAndWithinItsBox)
{
    krg_RecreateFonts(nullptr, 12, 10, 16, 12, 10, 16, "", "");
    Output out(4);
    krg_Printf(&out.ctx, "concrete breaks for compression");
    krg_FigStart(&out.ctx, 60);
    krg_Init_Fig(&out.ctx, 20, out.ctx.fYPos, 60, 60, 0, 0, 0, 100, 100, FALSE, 1);
    krg_MoveTo(&out.ctx, 0, 50);
    krg_LineTo(&out.ctx, 100, 50);
    krg_InitTxtCol(&out.ctx, 10, TRUE);
    krg_TextOutCol(&out.ctx, 10, 100, 0, 2, "0.0", -1, nullptr);
    krg_TextOutCol(&out.ctx, 10, 20, 0, 2, "0.0", -1, nullptr);
    krg_TextOutCol(&out.ctx, 10, 20, 0, 2, "0.0", -1, nullptr);
    krg_TextOutCol(&out.ctx, 10, 50, 0, 2, "438.1", -1, nullptr);
    TxtColPlot(&out.ctx);
    krg_FigEnd(&out.ctx);

    const Document& doc = out.Doc();
    const krgrf::Page& page = doc.pages.front();
    const krgrf::Figure& box = page.figures.at(0);
    std::vector<krgrf::Box> labels;
    krgrf::Box flow{}, line{};
    for (const krgrf::Element& e : page.elements)
        if (const auto* t = std::get_if<krgrf::Text>(&e.item))
            (t->flow ? flow : labels.emplace_back()) = krgrf::TextBox(*t, doc.FontOf(t->font));
        else if (const auto* l = std::get_if<krgrf::Line>(&e.item))
            line = {l->a.x, l->a.y, l->b.x, l->b.y};
    ASSERT_EQ(labels.size(), 4u);
    for (size_t i = 0; i < labels.size(); ++i)
    {
        const krgrf::Box& b = labels[i];
        EXPECT_GE(b.y0, box.y - 0.01f) << i;
        EXPECT_LE(b.y1, box.y + box.h + 0.01f) << i;
        EXPECT_GE(b.y0, flow.y1) << i << " over the line above the figure";
        EXPECT_TRUE(b.y1 <= line.y0 || b.y0 >= line.y0) << i << " on the figure's line";
        for (size_t j = i + 1; j < labels.size(); ++j)
            EXPECT_TRUE(b.y1 <= labels[j].y0 || labels[j].y1 <= b.y0 || b.x1 <= labels[j].x0 ||
                        labels[j].x1 <= b.x0)
                << i << " over " << j;
    }
    ASSERT_TRUE(krg_End(&out.ctx));
    krg_DestroyDefaultFonts();
}

// The values of a stress diagram's levels beside their arrows, at levels a few units apart (the rows of bars
// of two diameters, 52.5 and 50 mm up, and the 2nd layer at 102.5) and at the bottom, where the box ends:
// each stands clear on a line of its own, off the arrows and their heads, within the box, in its levels'
// order and near its level. The value at 50 stood over the one at 0, which could go neither down (the box)
// nor up.
TEST(KrgrfFigure, ValuesOfLevelsAFewUnitsApartStandALineApartInTheirOrder)
{
    for (const float points : {10.0f, 16.0f})
    {
        SCOPED_TRACE(points);
        krg_RecreateFonts(nullptr, 12, 10, points, 12, 10, points, "", "");
        Output out(4);
        krg_FigStart(&out.ctx, 80);
        krg_Init_Fig(&out.ctx, 20, out.ctx.fYPos, 60, 80, 0, -50, -10, 100, 610, FALSE, 1);
        const float levels[] = {102.5f, 52.5f, 50, 0};
        for (const float y : levels)
        {
            // an arrow pointing left from the axis, its head at its end
            krg_MoveTo(&out.ctx, 0, y);
            krg_LineTo(&out.ctx, -30, y);
            krg_MoveTo(&out.ctx, -20, y + 5);
            krg_LineTo(&out.ctx, -30, y);
            krg_LineTo(&out.ctx, -20, y - 5);
        }
        krg_MoveTo(&out.ctx, 0, -10);
        krg_LineTo(&out.ctx, 0, 600);
        krg_InitTxtCol(&out.ctx, 10, TRUE);
        for (const float y : levels)
            krg_FloatOutCol(&out.ctx, 10, y, 0, 2, 400 + y, 1);
        TxtColPlot(&out.ctx);
        krg_FigEnd(&out.ctx);

        const Document& doc = out.Doc();
        const krgrf::Page& page = doc.pages.front();
        const krgrf::Figure& box = page.figures.at(0);
        std::vector<krgrf::Box> labels;
        std::vector<krgrf::Line> lines;
        for (const krgrf::Element& e : page.elements)
            if (const auto* t = std::get_if<krgrf::Text>(&e.item))
                labels.push_back(krgrf::TextBox(*t, doc.FontOf(t->font)));
            else if (const auto* l = std::get_if<krgrf::Line>(&e.item))
                lines.push_back(*l);
        ASSERT_EQ(labels.size(), 4u);
        const float lh = doc.LineHeight(1), cell = doc.CharWidth(1);
        for (size_t i = 0; i < labels.size(); ++i)
        {
            const krgrf::Box& b = labels[i];
            EXPECT_GE(b.y0, box.y - 0.01f) << i;
            EXPECT_LE(b.y1, box.y + box.h + 0.01f) << i;
            // near its level: within two lines of it
            const float level = box.y + box.h - (levels[i] + 10) * box.h / 620;
            EXPECT_NEAR((b.y0 + b.y1) / 2, level, 2 * lh) << i;
            for (const krgrf::Line& l : lines)
                EXPECT_FALSE(std::max(l.a.y, l.b.y) > b.y0 && std::min(l.a.y, l.b.y) < b.y1 &&
                             std::max(l.a.x, l.b.x) > b.x0 && std::min(l.a.x, l.b.x) < b.x1)
                    << i << " on a line";
            if (i + 1 < labels.size())
            {
                // the next level's value below it, or on its line two blanks beside it
                const krgrf::Box& n = labels[i + 1];
                EXPECT_TRUE(n.y0 >= b.y1 || (n.x0 >= b.x1 + 2 * cell && n.y0 > b.y0))
                    << i << " and " << i + 1;
            }
        }
        ASSERT_TRUE(krg_End(&out.ctx));
        krg_DestroyDefaultFonts();
    }
}

// Values that name their levels' points (krg_FloatOutColDoel): where levels lie closer than a line (a section
// of 800 with levels 91, 43, 41 and 0), each value is joined to its own level's point by a leader, the
// leaders in the levels' order; a value that stands beside its level alone has none. Set a line apart in
// order without them, each value stood a slot off: the 91 line carried the 43 level's value.
TEST(KrgrfFigure, ValuesOffTheirLevelsAreJoinedToThemByLeadersInOrder)
{
    for (const float points : {10.0f, 16.0f})
    {
        SCOPED_TRACE(points);
        krg_RecreateFonts(nullptr, 12, 10, points, 12, 10, points, "", "");
        Output out(4);
        krg_FigStart(&out.ctx, 80);
        krg_Init_Fig(&out.ctx, 20, out.ctx.fYPos, 60, 80, 0, -100, -10, 100, 810, FALSE, 1);
        const float levels[] = {800, 91, 43, 41, 0};
        krg_MoveTo(&out.ctx, 0, 0);
        krg_LineTo(&out.ctx, 0, 800);
        krg_InitTxtCol(&out.ctx, 10, TRUE);
        for (const float y : levels)
            krg_FloatOutColDoel(&out.ctx, 2, y, 0, 2, y / 10, 1, 0, y);
        TxtColPlot(&out.ctx);
        krg_FigEnd(&out.ctx);

        const Document& doc = out.Doc();
        const krgrf::Page& page = doc.pages.front();
        const krgrf::Figure& box = page.figures.at(0);
        std::vector<krgrf::Box> values;
        std::vector<krgrf::Line> leaders;
        for (const krgrf::Element& e : page.elements)
            if (const auto* t = std::get_if<krgrf::Text>(&e.item))
                values.push_back(krgrf::TextBox(*t, doc.FontOf(t->font)));
            else if (const auto* l = std::get_if<krgrf::Line>(&e.item); l && l->a.x != l->b.x)
                leaders.push_back(*l);
        ASSERT_EQ(values.size(), 5u);
        // the top value stands beside its level alone; the four near the bottom each have their leader
        ASSERT_EQ(leaders.size(), 4u);
        const krgrf::Point top = box.ToPage(0, 800);
        EXPECT_TRUE(top.y > values[0].y0 && top.y < values[0].y1);
        for (size_t i = 0; i < leaders.size(); ++i)
        {
            const krgrf::Line& l = leaders[i];
            const krgrf::Point at = box.ToPage(0, levels[i + 1]);
            const krgrf::Box& v = values[i + 1];
            EXPECT_NEAR(l.a.x, at.x, 0.01f) << i;
            EXPECT_NEAR(l.a.y, at.y, 0.01f) << i;
            EXPECT_TRUE(l.b.x < v.x0 && l.b.x > v.x0 - 1 && l.b.y > v.y0 && l.b.y < v.y1) << i;
            // in order: the value of a higher level above the next one's, its leader not across the next
            if (i + 1 < leaders.size())
            {
                EXPECT_LE(v.y1, values[i + 2].y0 + 0.01f) << i;
                EXPECT_LT(l.b.y, leaders[i + 1].b.y) << i;
            }
        }
        ASSERT_TRUE(krg_End(&out.ctx));
        krg_DestroyDefaultFonts();
    }
}

// A heading never ends a sheet: it stands on the sheet of the line after it, wherever the sheet ends.
TEST(KrgrfFlow, AHeadingStandsOnTheSheetOfTheLineAfterIt)
{
    for (int lines = 1; lines <= 80; ++lines)
    {
        SCOPED_TRACE(lines);
        krgrftest::PrintedSheet sheet(lines, 20);
        ASSERT_TRUE(sheet.started);
        tagTHDC& ctx = sheet.ctx;
        for (const int font : {3, 4})
        {
            krg_Sel_font(&ctx, font);
            krg_Printf(&ctx, "Heading %d", font);
            krg_Sel_font(&ctx, 2);
            krg_Printf(&ctx, "after %d", font);
        }
        const Document* doc = krg_GetDocument(&ctx);
        ASSERT_NE(doc, nullptr);
        for (const int font : {3, 4})
        {
            int heading = 0, after = 0;
            for (const krgrf::Page& page : doc->pages)
                for (const krgrf::Text* t : Texts(page))
                {
                    if (t->text == "Heading " + std::to_string(font))
                        heading = page.number;
                    if (t->text == "after " + std::to_string(font))
                        after = page.number;
                }
            EXPECT_EQ(heading, after) << font;
        }
        krg_Discard(&ctx);
    }
}

// A figure measured and taken off again: its extent holds a label beyond its box, and once it is off the
// page and the flow are as they were before it, so that it can be drawn again at the same place.
TEST(KrgrfFigure, AFigureMeasuresWhatItDrewAndComesOffItsPageWhole)
{
    Output out(4);
    krg_Printf(&out.ctx, "Graphical input");
    const float y0 = out.ctx.fYPos;
    const size_t elements = out.Doc().pages.back().elements.size(), lines = out.Doc().lines.size();
    for (int round = 0; round < 2; ++round)
    {
        krg_FigStart(&out.ctx, 30);
        krg_Init_Fig(&out.ctx, 20, out.ctx.fYPos, 60, 30, 0, 0, 0, 200, 100, TRUE, 1);
        krg_MoveTo(&out.ctx, 0, 0);
        krg_LineTo(&out.ctx, 200, 0);
        krg_TextOut(&out.ctx, -10, 50, 90, -2, "600", -1); // left of the box
        krg_FigEnd(&out.ctx);
        EXPECT_FLOAT_EQ(out.ctx.fYPos, y0 + 30);
        float drawn[4] = {}, box[4] = {};
        ASSERT_TRUE(krg_FigExtent(&out.ctx, drawn, box));
        EXPECT_FLOAT_EQ(box[0], 20);
        EXPECT_FLOAT_EQ(box[2], 80);
        EXPECT_LT(drawn[0], 20 - 1) << "the label stands left of the box";
        EXPECT_FLOAT_EQ(drawn[2], 80);
        if (round == 0)
        {
            krg_FigUndo(&out.ctx);
            EXPECT_FLOAT_EQ(out.ctx.fYPos, y0);
            EXPECT_EQ(out.Doc().pages.back().elements.size(), elements);
            EXPECT_TRUE(out.Doc().pages.back().figures.empty());
            EXPECT_EQ(out.Doc().lines.size(), lines);
            EXPECT_FALSE(krg_FigExtent(&out.ctx, drawn, box));
        }
    }
    EXPECT_EQ(out.Doc().pages.size(), 1u);
    EXPECT_EQ(out.Doc().pages.back().figures.size(), 1u);
    ASSERT_TRUE(krg_End(&out.ctx));
}

TEST(KrgrfText, LongMessagesWrapAtBlanksAndLongPathsPrintWhole)
{
    Output out(5);
    const std::string melding =
        "Stirrup spacing 300 mm is larger than the largest spacing allowed by the national "
        "annex for this section, 250 mm.";
    krg_PrintMultiLineMelding(&out.ctx, "%s", nullptr, melding.c_str(), 7, 80);
    const std::string path = "C:\\" + std::string(60, 'd') + "\\" + std::string(40, 'f') + ".vlb";
    krg_PrintBestandsnaam(&out.ctx, path.c_str(), "New project", "File              : %s ", 20, 73);
    krg_PrintBestandsnaam(&out.ctx, "", "New project beam.vlb", "File              : %s ", 20, 73);
    const auto& lines = out.Doc().lines;
    ASSERT_GE(lines.size(), 5u);
    EXPECT_LE(lines[0].size(), 80u);
    EXPECT_EQ(lines[1].substr(0, 7), "       ");
    EXPECT_NE(lines[1][7], ' ');
    std::string joined;
    for (size_t i = 0; i < 2; ++i)
        joined += (i ? " " : "") + lines[i].substr(i ? 7 : 0);
    EXPECT_EQ(joined, melding);
    // The path goes on at column 20 until it is all there.
    std::string shown;
    size_t i = 2;
    for (; i < lines.size() && lines[i].find("New project") == std::string::npos; ++i)
    {
        EXPECT_LE(lines[i].size(), 74u);
        shown += lines[i].substr(20);
    }
    EXPECT_NE(shown.find(std::string(40, 'f') + ".vlb"), std::string::npos);
    EXPECT_EQ(lines.back(), "File              : New project beam.vlb ");
    krg_End(&out.ctx);
}

TEST(KrgrfText, ColumnTextsOfTheTestOutputBecomeCells)
{
    Output out(5);
    krg_FigStart(&out.ctx, 20);
    krg_Init_Fig(&out.ctx, 0, out.ctx.fYPos, 20, 20, 0, 0, 0, 10, 10, FALSE, 1);
    krg_InitTxtCol(&out.ctx, 10, FALSE);
    krg_FloatOutCol(&out.ctx, 1, 1, 0, 0, -2.5f, 2);
    krg_TextOutCol(&out.ctx, 1, 2, 0, 0, "3.50", -1, nullptr);
    TxtColPlot(&out.ctx);
    krg_FigEnd(&out.ctx);
    EXPECT_EQ(out.Doc().lines.back(), "     -2.50      3.50");
    krg_End(&out.ctx);
}

TEST(KrgrfDevices, DisplayListReadsBackAsWritten)
{
    Output out(4);
    krg_Sel_font(&out.ctx, 3);
    krg_SetTabelGeg1(&out.ctx, "Top \"table\"", 18006);
    krg_SetAttrib(&out.ctx, " F  H");
    krg_Printf(&out.ctx, "kx \\ q \xD8");
    krg_SetAttrib(&out.ctx, nullptr);
    krg_FigStart(&out.ctx, 30);
    krg_Init_Fig(&out.ctx, 20, out.ctx.fYPos, 40, 30, 0, 0, 0, 4, 3, TRUE, 1);
    KRG_PUNT square[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    const int four = 4;
    krg_SelectBrush(&out.ctx, {2, 3, 0});
    krg_PolyPolyFill(&out.ctx, square, &four, 1, 0, 0, 0, 1);
    krg_FigEnd(&out.ctx);
    const std::string list = krgrf::DisplayList(out.Doc());
    Document back;
    std::string error;
    ASSERT_TRUE(krgrf::ReadDisplayList(list, back, error)) << error;
    EXPECT_EQ(krgrf::DisplayList(back), list);
    EXPECT_NE(list.find("\"kx \\\\ q \xC3\x98\" \" F  H\""), std::string::npos);
    ASSERT_TRUE(krg_End(&out.ctx));
    EXPECT_EQ(out.drive.ReadFile("out"), list);
}

TEST(KrgrfDevices, DamagedDisplayListsAreRefusedWithTheirLine)
{
    const std::string head = "KRGRF 1\nsheet 210 297 10 10 10 10\n";
    const struct
    {
        std::string text;
        const char* error;
    } cases[] = {
        {"", "empty file"},
        {"PDF-1.4\n", "line 1: not a page file"},
        {head, "the file ends before its end mark"},
        {head + "text -1 1 2 0 0 2 1 0 \"a\" \"\"\nend\n", "line 3: a drawing before the first page"},
        {head + "page 1\ntext 0 1 2 0 0 2 1 0 \"a\" \"\"\nend\n", "line 4: damaged values"}, // no figure 0
        {head + "page 1\npoly -1 0 0 0 0 0.2 0 0 3 1 1 2 2\nend\n", "line 4: damaged values"},
        {head + "page 1\nline -1 nan 1 2 2 0 0.2 0 0\nend\n", "line 4: damaged values"},
        {head + "page 1\ntext -1 1 2 0 0 2 1 0 \"open\nend\n", "line 4: damaged values"},
        {head + "page 1\ncircle 1 2 3\nend\n", "line 4: unknown keyword"},
        {"KRGRF 1\nsheet 0 297 0 0 0 0\nend\n", "line 2: damaged values"},
    };
    for (const auto& c : cases)
    {
        Document doc;
        std::string error;
        EXPECT_FALSE(krgrf::ReadDisplayList(c.text, doc, error)) << c.text;
        EXPECT_EQ(error, c.error) << c.text;
    }
}

TEST(KrgrfDevices, RtfHoldsPagesSymbolsScriptsAndFigures)
{
    Output out(7);
    krg_SetAttrib(&out.ctx, "H  GG   F");
    krg_Printf(&out.ctx, "q {mm2} x");
    krg_SetAttrib(&out.ctx, nullptr);
    krg_FigStart(&out.ctx, 20);
    krg_Init_Fig(&out.ctx, out.ctx.fLeftOffset, out.ctx.fYPos, 20, 20, 0, 0, 0, 1, 1, TRUE, 1);
    krg_MoveTo(&out.ctx, 0, 0);
    krg_LineTo(&out.ctx, 1, 1);
    krg_FigEnd(&out.ctx);
    krg_NextPage(&out.ctx);
    krg_Printf(&out.ctx, "second \xD8");
    ASSERT_TRUE(krg_End(&out.ctx));
    const std::string rtf = out.drive.ReadFile("out");
    EXPECT_EQ(rtf.substr(0, 6), "{\\rtf1");
    // Scripts at 0.7 of the size; the space after a script's last character makes up its cells, so that
    // the columns after it stay in line.
    std::smatch m;
    ASSERT_TRUE(std::regex_search(
        rtf, m,
        std::regex(R"(\\fs(\d+) \\u952\? \\\{\{\\up(\d+)\\fs(\d+) m\{\\expndtw(\d+) m\}\}2\\\} )"
                   R"(\{\\dn(\d+)\\fs\3 \{\\expndtw(\d+) x\}\})")));
    const int size = std::stoi(m[1]), script = std::stoi(m[3]);
    EXPECT_EQ(script, std::lround(size * 0.7));
    const double cell = (size - script) * 0.6 * 10; // twips: half-points x 10
    EXPECT_EQ(std::stoi(m[4]), std::lround(2 * cell));
    EXPECT_EQ(std::stoi(m[6]), std::lround(cell));
    EXPECT_GT(std::stoi(m[2]), std::stoi(m[5])); // raised higher than lowered
    EXPECT_NE(rtf.find("{\\pict\\emfblip"), std::string::npos);
    EXPECT_NE(rtf.find("\\pagebb"), std::string::npos);
    EXPECT_EQ(rtf.find("\\pagebb"), rtf.rfind("\\pagebb")); // two pages, one break
    EXPECT_EQ(std::count(rtf.begin(), rtf.end(), '{'), std::count(rtf.begin(), rtf.end(), '}'));
    EXPECT_NE(rtf.find("second \\'d8"), std::string::npos);
}

TEST(KrgrfDevices, DxfEntitiesHatchInsideTheirPolygonAndEncodeSymbols)
{
    Document doc;
    doc.fonts.assign(5, krgrf::Font{"Courier New", 3.5f, false, true});
    doc.pages.emplace_back();
    krgrf::Polygon square;
    square.points = {{10, 10}, {40, 10}, {40, 40}, {10, 40}};
    square.brush.style = krgrf::Brush::Hatched;
    square.brush.hatch = 3;
    doc.pages[0].elements.push_back({square, -1});
    krgrf::Text t;
    t.text = "4\xD8"
             "12  q";
    t.attr = "      H";
    t.at = {10, 50};
    doc.pages[0].elements.push_back({t, -1});
    const std::string dxf = krgrf::DxfEntities(doc, {});
    // Every hatch line ends on the square's outline (x and y in 10..40, sheet y upwards: 257..287).
    size_t lines = 0;
    for (size_t at = dxf.find("LINE\r\n"); at != std::string::npos; at = dxf.find("LINE\r\n", at + 1))
    {
        float v[4];
        size_t p = at;
        for (int k = 0; k < 4; ++k)
        {
            static const char* codes[] = {" 10\r\n", " 20\r\n", " 11\r\n", " 21\r\n"};
            p = dxf.find(codes[k], p) + 5;
            v[k] = std::stof(dxf.substr(p));
        }
        EXPECT_GE(std::min(v[0], v[2]), 10 - 1e-3);
        EXPECT_LE(std::max(v[0], v[2]), 40 + 1e-3);
        EXPECT_GE(std::min(v[1], v[3]), 297 - 40 - 1e-3);
        EXPECT_LE(std::max(v[1], v[3]), 297 - 10 + 1e-3);
        ++lines;
    }
    EXPECT_GT(lines, 20u); // 14 hatch lines of 1.5 mm spacing and the 4 sides
    // The text's pieces keep their columns; the diameter and the symbol font in DXF form.
    EXPECT_NE(dxf.find("  1\r\n4%%c12\r\n"), std::string::npos);
    EXPECT_NE(dxf.find("  1\r\n\\U+03B8\r\n"), std::string::npos);
}

TEST(KrgrfDevices, MetafileOfAPageIsAnEnhancedMetafile)
{
    Output out(1);
    krg_Printf(&out.ctx, "sheet one");
    ASSERT_TRUE(krg_End(&out.ctx));
    const std::string emf = out.drive.ReadFile("out.1.emf");
    ASSERT_GT(emf.size(), 88u);
    EXPECT_EQ(emf.substr(0, 4), std::string("\x01\0\0\0", 4)); // EMR_HEADER
    EXPECT_EQ(emf.substr(40, 4), " EMF");
    EXPECT_EQ(out.drive.ReadFile("out").substr(0, 8), "KRGRF 1\n");
}

TEST(KrgrfDevices, AFailedWriteReportsAndKeepsTheOldFile)
{
    krlib::MessageBoxRecorder boxes;
    for (const char* file : {"C:\\missing\\out", "C:\\old"})
    {
        Output out(5, file);
        out.drive.WriteFile("old", "the old text\n");
        krg_Printf(&out.ctx, "%s", std::string(100000, 'x').c_str());
        {
            testkit::FileSizeLimit full(1000);
            EXPECT_FALSE(krg_End(&out.ctx));
        }
        EXPECT_EQ(out.drive.ReadFile("old"), "the old text\n");
        EXPECT_FALSE(out.drive.Exists("missing/out"));
        EXPECT_FALSE(out.drive.Exists("old.krgrf-tmp"));
    }
    ASSERT_EQ(boxes.Boxes().size(), 2u);
    EXPECT_NE(boxes.Boxes()[0].text.find("cannot be written"), std::string::npos);
}

// The names in a folder (native path), sorted.
std::vector<std::string> FolderEntries(const std::string& folder)
{
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(folder))
        names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

TEST(KrgrfDevices, ADxfOutputThatIsNotEndedLeavesNoFile)
{
    testkit::TempDrive drive;
    {
        tagTHDC ctx;
        ASSERT_NE(krg_OpenDxfFile(&ctx, "C:\\a.dxf"), nullptr);
        // The header is written into a temporary of this output's own, in the program's private folder.
        EXPECT_EQ(FolderEntries(drive.Root()), std::vector<std::string>{});
        const std::vector<std::string> open = FolderEntries(win32::PrivateFolder());
        ASSERT_EQ(std::count_if(open.begin(), open.end(),
                                [](const std::string& name) { return name.rfind("tmp-", 0) == 0; }),
                  1);
        krg_End(&ctx); // set up, never drawn
    }
    EXPECT_EQ(FolderEntries(drive.Root()), std::vector<std::string>{});
    for (const std::string& name : FolderEntries(win32::PrivateFolder()))
        EXPECT_NE(name.rfind("tmp-", 0), 0u) << name;
}

TEST(KrgrfDevices, EveryKindOfTargetIsWrittenOrRefusedAsItIs)
{
    // A text output to C:\out.txt, whatever that name is: a file is replaced, a link is kept and the file
    // it leads to written, a pipe or a device is written in place, and a link planted at a name that a
    // temporary might take is never followed. Special files live in the test's folder only.
    enum class Kind
    {
        File,
        Link,
        LinkToNothing,
        PlantedLinks,
        Pipe,
        LinkToUnnamedPipe,
        FullDevice,
        Folder
    };
    const struct
    {
        Kind kind;
        const char* what;
        bool written;
    } cases[] = {
        {Kind::File, "a file", true},
        {Kind::Link, "a link to a file", true},
        {Kind::LinkToNothing, "a link that leads nowhere", false},
        {Kind::PlantedLinks, "links planted at temporary names", true},
        {Kind::Pipe, "a pipe", true},
        // "/dev/stdout" into a pipe: the link leads to "pipe:[...]", which names no file.
        {Kind::LinkToUnnamedPipe, "a link to a pipe without a name", true},
        {Kind::FullDevice, "a full device", false},
        {Kind::Folder, "a folder", false},
    };
    const std::string text = "sheet one";
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        krlib::MessageBoxRecorder boxes;
        Output out(5, "C:\\out.txt");
        const std::string target = out.drive.Native("out.txt");
        const std::string victim = out.drive.Native("victim.txt");
        out.drive.WriteFile("victim.txt", "keep me\n");
        int reader = -1, unnamedWriter = -1;
        switch (c.kind)
        {
        case Kind::File:
            out.drive.WriteFile("out.txt", "old\n");
            break;
        case Kind::Link:
            std::filesystem::create_symlink("victim.txt", target);
            break;
        case Kind::LinkToNothing:
            std::filesystem::create_symlink("gone.txt", target);
            break;
        case Kind::PlantedLinks:
            std::filesystem::create_symlink(victim, target + ".krgrf-tmp");
            for (int n = 0; n < 20; ++n)
                std::filesystem::create_symlink(victim, win32::TemporaryPrefix(target) +
                                                            std::to_string(getpid()) + "-" +
                                                            std::to_string(n));
            break;
        case Kind::Pipe:
            ASSERT_TRUE(testkit::MakePipe(target));
            reader = open(target.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
            ASSERT_GE(reader, 0);
            break;
        case Kind::LinkToUnnamedPipe:
        {
            int ends[2] = {-1, -1};
            ASSERT_EQ(pipe2(ends, O_CLOEXEC | O_NONBLOCK), 0);
            reader = ends[0];
            unnamedWriter = ends[1];
            win32::TakeGivenDescriptors(); // as a pipe the process was started with
            std::filesystem::create_symlink("/proc/self/fd/" + std::to_string(ends[1]), target);
            break;
        }
        case Kind::FullDevice:
            if (!testkit::MakeFullDevice(target))
            {
                std::printf("left out: no device can be made in %s\n", out.drive.Root().c_str());
                continue;
            }
            break;
        case Kind::Folder:
            std::filesystem::create_directory(target);
            break;
        }
        krg_Printf(&out.ctx, "%s", text.c_str());
        EXPECT_EQ(krg_End(&out.ctx), c.written ? TRUE : FALSE);
        if (c.written)
            EXPECT_TRUE(boxes.Boxes().empty());
        else
        {
            // The message names the target as the user gave it.
            ASSERT_EQ(boxes.Boxes().size(), 1u);
            EXPECT_NE(boxes.Boxes()[0].text.find(target), std::string::npos) << boxes.Boxes()[0].text;
        }
        switch (c.kind)
        {
        case Kind::File:
        case Kind::PlantedLinks:
            EXPECT_EQ(out.drive.ReadFile("out.txt"), text + "\n");
            EXPECT_FALSE(std::filesystem::is_symlink(target));
            break;
        case Kind::Link:
            EXPECT_TRUE(std::filesystem::is_symlink(target));
            EXPECT_EQ(out.drive.ReadFile("victim.txt"), text + "\n");
            break;
        case Kind::LinkToNothing:
            EXPECT_TRUE(std::filesystem::is_symlink(target));
            EXPECT_FALSE(out.drive.Exists("gone.txt"));
            break;
        case Kind::Pipe:
        {
            EXPECT_TRUE(testkit::IsPipe(target));
            char buffer[64] = {};
            EXPECT_EQ(read(reader, buffer, sizeof buffer), static_cast<ssize_t>(text.size() + 1));
            EXPECT_EQ(std::string(buffer), text + "\n");
            close(reader);
            break;
        }
        case Kind::LinkToUnnamedPipe:
        {
            EXPECT_TRUE(std::filesystem::is_symlink(target));
            char buffer[64] = {};
            EXPECT_EQ(read(reader, buffer, sizeof buffer), static_cast<ssize_t>(text.size() + 1));
            EXPECT_EQ(std::string(buffer), text + "\n");
            close(reader);
            close(unnamedWriter);
            break;
        }
        case Kind::FullDevice:
            EXPECT_TRUE(testkit::IsCharacterDevice(target));
            break;
        case Kind::Folder:
            EXPECT_TRUE(std::filesystem::is_directory(target));
            break;
        }
        if (c.kind != Kind::Link)
        {
            EXPECT_EQ(out.drive.ReadFile("victim.txt"), "keep me\n");
        }
        // No temporary is left behind (the planted links are the test's own).
        for (const std::string& name : FolderEntries(out.drive.Root()))
        {
            if (c.kind != Kind::PlantedLinks)
            {
                EXPECT_EQ(name.find(".krvlb-tmp-"), std::string::npos) << name;
            }
        }
    }
}

TEST(KrgrfDevices, NoFileDeviceWritesThroughAnotherUsersLinkInASharedFolder)
{
    // A link that another user put in /tmp at the output's name led the output onto the user's own file;
    // later still through a ".." after such a link, or after /proc/self/cwd.
    const struct
    {
        const char* what;
        int kind;
        std::string written; // the name of the first file it writes, after the output's
    } devices[] = {{"text", 5, ""}, {"RTF", 7, ""}, {"DXF", 6, ""}, {"metafile", 1, ".1.emf"}};
    const struct
    {
        const char* what;
        const char* output;   // the output's name (inside form)
        const char* link;     // the link, in the drive (its name in shared/ gets the device's part)
        const char* target;   // where it leads
        const char* victim;   // the user's file it leads the output onto (and the device's part)
        bool byCurrentFolder; // the run's current folder is shared/
    } ways[] = {
        {"at its name", "C:\\shared\\out", "shared/out", "mine/doc.txt", "mine/doc.txt", false},
        {"a \"..\" after it", "C:\\shared\\up\\..\\doc.txt", "shared/up", "mine/sub", "mine/doc.txt", false},
        {"after /proc/self/cwd", "Z:\\proc\\self\\cwd\\out", "shared/out", "mine/doc.txt", "mine/doc.txt",
         true},
    };
    for (const auto& d : devices)
        for (const auto& w : ways)
            for (const uid_t owner : {testkit::kOtherUser, ::geteuid()})
            {
                const bool refused = owner != ::geteuid();
                SCOPED_TRACE(std::string(d.what) + ", a link " + w.what +
                             (refused ? ", another user's" : ", the user's own"));
                const bool atName = std::string(w.link) == "shared/out";
                krlib::MessageBoxRecorder boxes;
                Output out(d.kind, w.output);
                const std::string victim = out.drive.Native(w.victim) + d.written;
                const std::string link = out.drive.Native(w.link) + (atName ? d.written : "");
                out.drive.WriteFile(std::string(w.victim) + d.written, "the user's document");
                std::filesystem::create_directories(out.drive.Native("mine/sub"));
                if (!testkit::MakeSharedFolder(out.drive.Native("shared")) ||
                    !testkit::PlantLink(atName ? victim : out.drive.Native(w.target), link, owner))
                    GTEST_SKIP() << testkit::kCannotGiveLinks;
                const std::filesystem::path before = std::filesystem::current_path();
                if (w.byCurrentFolder)
                    std::filesystem::current_path(out.drive.Native("shared"));
                krg_Printf(&out.ctx, "sheet one");
                const BOOL ended = krg_End(&out.ctx);
                std::filesystem::current_path(before);
                EXPECT_EQ(ended, refused ? FALSE : TRUE);
                EXPECT_TRUE(std::filesystem::is_symlink(link));
                if (!refused)
                {
                    EXPECT_NE(out.drive.ReadFile(std::string(w.victim) + d.written), "the user's document");
                    EXPECT_TRUE(boxes.Boxes().empty());
                    continue;
                }
                EXPECT_EQ(out.drive.ReadFile(std::string(w.victim) + d.written), "the user's document");
                EXPECT_EQ(FolderEntries(out.drive.Native("shared")),
                          std::vector<std::string>{std::filesystem::path(link).filename().string()});
                ASSERT_EQ(boxes.Boxes().size(), 1u);
                const std::string said = boxes.Boxes()[0].text;
                EXPECT_NE(said.find(win32::DisplayPath(w.output)), std::string::npos) << said;
                EXPECT_NE(said.find("(the symbolic link '" + link +
                                    "' belongs to another user (65534) in the folder '" +
                                    out.drive.Native("shared") + "'"),
                          std::string::npos)
                    << said;
            }
}

TEST(KrgrfDevices, PrintedSheetsWithMarginsBeyondTheSheetNeitherCrashNorRunAway)
{
    // A top margin past the sheet made the sheet head start sheets without end; a left one past it
    // asked for a head of a negative width.
    const struct
    {
        float left, top, right, bottom;
    } cases[] = {{20, 300, 20, 10}, {200, 10, 20, 10}, {280, 10, 280, 10}, {-1e6f, -1e6f, -1e6f, -1e6f}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(std::to_string(c.left) + " " + std::to_string(c.top));
        tagTHDC ctx;
        krg_InitthDC(&ctx, "krvlb", "", 1, 0, 2, 0, nullptr);
        krg_InitPrnthDC(&ctx, 1, c.left, c.top, c.right, c.bottom);
        ASSERT_TRUE(krg_Init(&ctx, nullptr, nullptr, 2));
        for (int i = 0; i < 20; ++i)
            krg_Printf(&ctx, "line %d", i);
        const Document* doc = krg_GetDocument(&ctx);
        ASSERT_NE(doc, nullptr);
        EXPECT_LE(doc->pages.size(), 21u);
        EXPECT_TRUE(krg_End(&ctx));
    }
}

// A rule closes the line above it: after any number of lines it stands on that line's sheet, also when the
// line filled the sheet, and no sheet begins with it.
TEST(KrgrfDevices, ARuleStaysOnTheSheetOfTheLineAboveIt)
{
    for (int lines = 1; lines <= 120; ++lines)
    {
        SCOPED_TRACE(lines);
        krgrftest::PrintedSheet sheet(lines, 20);
        ASSERT_TRUE(sheet.started);
        tagTHDC& ctx = sheet.ctx;
        krg_PrintUnderLine(&ctx);
        krg_Printf(&ctx, "after");
        const Document* doc = krg_GetDocument(&ctx);
        ASSERT_NE(doc, nullptr);
        for (const krgrf::Page& page : doc->pages)
        {
            // after the sheet head (its text and its rule)
            int flow = 0;
            for (const krgrf::Element& e : page.elements)
            {
                const auto* t = std::get_if<krgrf::Text>(&e.item);
                const auto* l = std::get_if<krgrf::Line>(&e.item);
                if ((t && t->flow) || (l && l->rule))
                    ++flow;
                if (flow == 3)
                {
                    EXPECT_TRUE(t != nullptr) << "sheet " << page.number << " begins with a rule";
                    break;
                }
            }
        }
        EXPECT_TRUE(krg_End(&ctx));
    }
}

// A printed sheet at a font height that holds fewer characters than a line: the text font 16 points on an A4
// sheet between rules 170 mm apart holds 50.
struct LargePrint
{
    LargePrint()
    {
        krg_RecreateFonts(nullptr, 12, 16, 10, 12, 16, 10, "DejaVu Sans Mono", "DejaVu Sans Mono");
        krg_InitthDC(&ctx, "krvlb", "", 1, 0, 2, 0, nullptr);
        krg_InitPrnthDC(&ctx, 1, 20, 10, 20, 10);
        krg_InitPrnHoofdthDC(&ctx, &Head);
        krg_Init(&ctx, nullptr, nullptr, 2);
    }
    ~LargePrint()
    {
        krg_Discard(&ctx);
        krg_DestroyDefaultFonts();
    }
    const Document& Doc() const { return *krg_GetDocument(&ctx); }
    float Right() const { return Doc().pageWidth - Doc().marginRight; }
    // Where a flow text's last letter ends.
    float End(const krgrf::Text& t) const
    {
        return t.at.x + static_cast<float>(t.text.find_last_not_of(' ') + 1) * Doc().CharWidth(t.font);
    }
    tagTHDC ctx;
};

// A table prints in the text font narrowed until its columns fit between the rules, head and rows in one
// font; a table that fits keeps the font, and so does what follows the table. Rows of 80 characters ran
// past the rule and off the sheet at 12 and 16 points.
TEST(KrgrfText, ATableNarrowsTheTextFontUntilItsColumnsFit)
{
    LargePrint p;
    EXPECT_EQ(krg_Kolommen(&p.ctx, 2), 50);
    const int headings = krg_Kolommen(&p.ctx, 3);
    const std::string row = "3\xD8"
                            "25 + 2\xD8"
                            "20          2\xD8"
                            "25       2454 -525.5 -403.3  481  0.2233  0.0160    [2,6]";
    ASSERT_EQ(row.size(), 80u);
    const float lineBefore = krg_PrintNeed(&p.ctx, 0, 2, 1) - krg_PrintNeed(&p.ctx, 0, 2, 0);
    krg_SetTabelKolommen(&p.ctx, 80);
    EXPECT_EQ(krg_Kolommen(&p.ctx, 2), 80);
    EXPECT_EQ(krg_Kolommen(&p.ctx, 3), headings) << "a heading keeps its font";
    EXPECT_LT(krg_PrintNeed(&p.ctx, 0, 2, 1) - krg_PrintNeed(&p.ctx, 0, 2, 0), lineBefore);
    for (int i = 0; i < 120; ++i) // over several sheets, each with its heads
        krg_Printf(&p.ctx, "%s", row.c_str());
    krg_SetTabelKolommen(&p.ctx, 40); // fits: the font as it is
    krg_Printf(&p.ctx, "%s", std::string(40, 'n').c_str());
    krg_SetTabelKolommen(&p.ctx, 0);
    krg_Printf(&p.ctx, "after");
    int rows = 0, narrowed = -1;
    for (const krgrf::Page& page : p.Doc().pages)
        for (const krgrf::Text* t : Texts(page))
        {
            EXPECT_LE(p.End(*t), p.Right() + 0.01f) << t->text;
            if (t->text == row)
            {
                ++rows;
                EXPECT_TRUE(narrowed < 0 || t->font == narrowed);
                narrowed = t->font;
            }
            else
            {
                EXPECT_EQ(t->font, 2) << t->text;
            }
        }
    EXPECT_EQ(rows, 120);
    ASSERT_GT(narrowed, 4);
    EXPECT_NEAR(p.Doc().CharWidth(narrowed) * 80, p.Right() - p.Doc().marginLeft, 0.01f);
    EXPECT_GT(p.Doc().pages.size(), 2u);
}

// A new sheet's heads print plainly in the text font wherever the sheet breaks, and the line it broke goes
// on in its own font, table and attributes: a head printed inside a masked line took the line's mask
// ("Proje ct" with its first letters lowered) and left the line in the text font.
TEST(KrgrfFlow, ASheetsHeadsPrintPlainlyAndTheBrokenLineGoesOnAsItWasSet)
{
    LargePrint p;
    krg_SetTabelKolommen(&p.ctx, 80);
    krg_Sel_font(&p.ctx, 2);
    krg_SetAttrib(&p.ctx, " FFFF");
    for (int i = 0; i < 80; ++i)
        krg_Printf(&p.ctx, "VRd,c [kN] : %d", i);
    krg_SetAttrib(&p.ctx, nullptr);
    krg_SetTabelKolommen(&p.ctx, 0);
    ASSERT_GT(p.Doc().pages.size(), 1u);
    int heads = 0;
    for (const krgrf::Page& page : p.Doc().pages)
        for (const krgrf::Text* t : Texts(page))
        {
            const bool masked = t->text.rfind("VRd,c", 0) == 0;
            EXPECT_EQ(masked ? " FFFF" : "", t->attr) << t->text;
            EXPECT_EQ(masked, t->font > 4) << t->text;
            heads += t->text.rfind("Project head", 0) == 0;
        }
    EXPECT_EQ(heads, static_cast<int>(p.Doc().pages.size()));
}

// Messages and the file line go on below within the sheet's rules: at 16 points the 80 characters they
// were given ran off the sheet ("File : /work/wt/58b/examples/t-beam-compres").
TEST(KrgrfText, MessagesAndTheFileLineStayWithinTheRulesOfALargePrint)
{
    LargePrint p;
    const std::string melding =
        "[135] vRd,c and vRd,max are those of the weaker of the two concretes within d, "
        "fck = 25 N/mm2: EN 1992-1-1 gives no rule for a section of two concretes.";
    krg_PrintMultiLineMelding(&p.ctx, "%s", nullptr, melding.c_str(), 6, 80);
    const std::string path = "C:\\projects\\" + std::string(30, 'd') + "\\t-beam-compression-layer.vlb";
    krg_PrintBestandsnaam(&p.ctx, path.c_str(), "", "File              : %s", 20, 73);
    std::string words, shown;
    for (const krgrf::Text* t : Texts(p.Doc().pages.front()))
    {
        EXPECT_LE(p.End(*t), p.Right() + 0.01f) << t->text;
        if (t->text.rfind("Project head", 0) == 0 || t->text.rfind("krvlb", 0) == 0)
            continue; // the sheet's heads
        if (t->text.rfind("File", 0) == 0 || !shown.empty())
            shown += t->text.substr(20);
        else
            words += (words.empty() ? "" : " ") + t->text.substr(t->text.find_first_not_of(' '));
    }
    EXPECT_EQ(words, melding);
    EXPECT_NE(shown.find("t-beam-compression-layer.vlb"), std::string::npos) << shown;
}

TEST(KrgrfText, SymbolFontCharactersAreTheirGreekLetters)
{
    const struct
    {
        unsigned char c;
        char32_t u;
    } cases[] = {{'q', U'θ'},  {'e', U'ε'},  {'s', U'σ'}, {'f', U'φ'}, {'r', U'ρ'}, {'a', U'α'},
                 {0xA3, U'≤'}, {0xB3, U'≥'}, {'D', U'Δ'}, {'1', U'1'}, {0xB0, U'°'}};
    for (const auto& c : cases)
        EXPECT_EQ(krgrf::SymbolToUnicode(c.c), c.u) << c.c;
}

// A raised 1, 2 or 3 is the power of a unit: it is drawn as the font's superscript figure in its full cell
// (a figure drawn smaller in a cell of the fixed pitch left a gap, "[mm2 ]"); raised letters stay raised.
TEST(KrgrfText, ARaisedFigureIsTheFontsSuperscriptFigure)
{
    using krgrf::Run;
    const std::vector<Run> runs = krgrf::SplitRuns("[N/mm2] 1st", "     G   GG");
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_EQ(runs[0].kind, Run::Plain);
    EXPECT_EQ(runs[0].utf8, "[N/mm\u00B2] 1");
    EXPECT_EQ(runs[0].length, 9);
    EXPECT_EQ(runs[1].kind, Run::Super);
    EXPECT_EQ(runs[1].utf8, "st");
    EXPECT_EQ(runs[1].column, 9);
    EXPECT_EQ(krgrf::SplitRuns("m3", " G")[0].utf8, "m\u00B3");
}
} // namespace

// The table font back to the engine's own (10 points, the header and figure as they were set).
TEST(KrgrfFonts, TheTableFontGoesBackToTheEnginesOwn)
{
    krg_RecreateFonts(nullptr, 14, 20, 9, 14, 20, 9, "DejaVu Sans Mono", "DejaVu Sans");
    const INT tabel = krg_GetFontsTmBuffer(0, 2)->tmHeight;
    const INT kop = krg_GetFontsTmBuffer(0, 3)->tmHeight;
    krg_DestroyTabelFont();
    EXPECT_EQ(tabel / 2, krg_GetFontsTmBuffer(0, 2)->tmHeight) << "20 points become 10";
    EXPECT_EQ(kop, krg_GetFontsTmBuffer(0, 3)->tmHeight) << "the header keeps its height";
    krg_DestroyTabelFont(); // a second time changes nothing
    EXPECT_EQ(tabel / 2, krg_GetFontsTmBuffer(0, 2)->tmHeight);
    krg_DestroyDefaultFonts();
}
