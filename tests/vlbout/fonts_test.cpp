// The printout at every font height the output settings offer (4 to 16 points for the tables, their heads and
// the figures), on the printer's sheet (the page model a PDF is printed from) and on the screen: every text
// stands within the rules and on the sheet, and every line of a table stays whole. At 16 points the sheet
// holds 50 characters between its rules, the tables' lines 80: values were cut at the paper's edge ("-299."
// for -299.303, "Stirrup distance : 300,250,200,150,1"), the two columns of the input ran together ("No
// Yes") and at 12 points the heads of the detail tables wrapped while their rows did not. No text stands
// over another and every figure stays within its rules and off its drawing: at 14 to 16 points the T-beam's
// strength detail printed "0.0" over "concrete breaks for compression", the figure's "25" over the top bar's
// end and "600" left of the rule; at 14 and 16 points its cover "25" and stirrup "10" stood a millimetre
// apart in one column and read as "10 25". A table's heading row stays with its rows: at 12 to 15 points the
// shear block's table broke after its row of spacings, and its rows of values began the next sheet without
// it.
#include "layout.h"
#include "model.h"

#include <example_projects.h>

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

namespace
{
// The page model of an example's whole printout on the printer or the screen at these heights.
krgrf::Document Model(const char* example, int mode, int screen, int printer)
{
    const std::unique_ptr<CVelbarnDoc> doc = vlbtest::LoadExample(example);
    return vlbtest::Model(*doc, mode, screen, printer);
}

std::string Trimmed(std::string text)
{
    text.erase(text.find_last_not_of(' ') + 1);
    return text;
}

// A line of a table: its columns stand apart by two blanks or more, at least twice (after the label of a
// line "label : values"; a value that is a text may go on below).
bool Tabular(const std::string& text)
{
    std::string t = Trimmed(text);
    if (const size_t colon = t.find(": "); colon != std::string::npos)
        t = t.substr(colon + 1);
    int gaps = 0;
    for (size_t i = t.find_first_not_of(' '); i != std::string::npos && i < t.size(); ++i)
        if (t[i] == ' ' && t[i - 1] != ' ' && i + 1 < t.size() && t[i + 1] == ' ')
            ++gaps;
    return gaps >= 2;
}

// Every text of the model within the sheet: a line of the flow between the rules, a figure's text on it;
// every figure's box between the rules.
void WithinTheRules(const krgrf::Document& doc, const std::string& name)
{
    const float left = doc.marginLeft, right = doc.pageWidth - doc.marginRight;
    for (const krgrf::Page& page : doc.pages)
    {
        for (const krgrf::Figure& f : page.figures)
        {
            const std::string where = name + " sheet " + std::to_string(page.number) + ": a figure at x " +
                                      std::to_string(f.x) + ", " + std::to_string(f.w) + " wide";
            EXPECT_GE(f.x, left - 0.01f) << where;
            EXPECT_LE(f.x + f.w, right + 0.01f) << where;
        }
        for (const krgrf::Element& e : page.elements)
        {
            const auto* t = std::get_if<krgrf::Text>(&e.item);
            if (t == nullptr || Trimmed(t->text).empty())
                continue;
            const float end =
                t->at.x + static_cast<float>(krgrf::ShownLength(Trimmed(t->text))) * doc.CharWidth(t->font);
            const std::string where = name + " sheet " + std::to_string(page.number) + ": " + t->text;
            EXPECT_GE(t->at.y, 0) << where;
            EXPECT_LE(t->at.y, doc.pageHeight) << where;
            if (t->flow && t->align == krgrf::AlignLeftBase)
            {
                EXPECT_GE(t->at.x, left - 0.01f) << where;
                EXPECT_LE(end, right + 0.01f) << where;
            }
            else if (t->flow)
            {
                EXPECT_LE(t->at.x, right + 0.01f) << where; // right-aligned at the rule
            }
        }
    }
}

// The lines of tables of a model, each as it stands.
std::set<std::string> TableLines(const krgrf::Document& doc)
{
    std::set<std::string> lines;
    for (const krgrf::Page& page : doc.pages)
        for (const krgrf::Element& e : page.elements)
            if (const auto* t = std::get_if<krgrf::Text>(&e.item); t && t->flow && Tabular(t->text))
                lines.insert(Trimmed(t->text));
    return lines;
}

// The fonts of the face tables' heads and rows: one font for a table.
void TablesInOneFont(const krgrf::Document& doc, const std::string& name)
{
    for (const krgrf::Page& page : doc.pages)
    {
        int font = -1;
        for (const krgrf::Element& e : page.elements)
        {
            const auto* t = std::get_if<krgrf::Text>(&e.item);
            if (t == nullptr || !t->flow)
                continue;
            if (t->text.rfind("Reinforcement ", 0) == 0 && t->text.find("MRd") != std::string::npos)
                font = t->font; // the head of a face table
            else if (font >= 0 && (t->text.find("\xD8") == std::string::npos || !Tabular(t->text)))
                font = -1; // the rows have ended
            else if (font >= 0)
            {
                EXPECT_EQ(t->font, font) << name << ": " << t->text;
            }
        }
    }
}

// The tables of a model: the runs of table lines of its flow, one below the other (a rule between them, but
// no line skipped).
std::vector<std::vector<std::string>> Tables(const krgrf::Document& doc)
{
    std::vector<std::vector<std::string>> tables;
    std::vector<std::string> run;
    float below = 0; // the lowest baseline the next line of the run may have
    auto end = [&]
    {
        if (run.size() >= 2)
            tables.push_back(run);
        run.clear();
    };
    for (const krgrf::Page& page : doc.pages)
    {
        end();
        for (const krgrf::Element& e : page.elements)
            if (const auto* t = std::get_if<krgrf::Text>(&e.item); t && t->flow)
            {
                if (!Tabular(t->text) || (!run.empty() && t->at.y > below))
                    end();
                if (Tabular(t->text))
                    run.push_back(Trimmed(t->text));
                below = t->at.y + 1.75f * doc.LineHeight(t->font);
            }
    }
    end();
    return tables;
}

// A table's heading row stays with its rows: every line of each table of the reference stands on the sheet
// of its heading, or of the heading printed again at the top of a further sheet.
void HeadingsStayWithTheirRows(const krgrf::Document& doc,
                               const std::vector<std::vector<std::string>>& tables, const std::string& name)
{
    struct Line
    {
        std::string text;
        int sheet;
    };
    std::vector<Line> lines;
    for (const krgrf::Page& page : doc.pages)
        for (const krgrf::Element& e : page.elements)
            if (const auto* t = std::get_if<krgrf::Text>(&e.item); t && t->flow)
                lines.push_back({Trimmed(t->text), page.number});
    for (const std::vector<std::string>& table : tables)
    {
        int found = 0;
        for (size_t i = 0; i < lines.size(); ++i)
        {
            if (lines[i].text != table[0])
                continue;
            // The table's lines in their order from this heading on, with the lines of the sheets' heads, a
            // heading printed again and the remarks of a table that breaks between them.
            std::vector<std::string> apart;
            size_t row = 1, between = 0;
            int heading = lines[i].sheet;
            for (size_t j = i + 1; j < lines.size() && row < table.size() && between <= 30; ++j, ++between)
            {
                if (lines[j].text == table[row])
                {
                    if (lines[j].sheet != heading)
                        apart.push_back(table[row]);
                    ++row;
                    between = 0;
                }
                else if (lines[j].text == table[0])
                    heading = lines[j].sheet;
            }
            if (row < table.size())
                continue; // another table with this heading
            ++found;
            for (const std::string& line : apart)
                ADD_FAILURE() << name << ": \"" << line << "\" stands on a sheet without its heading \""
                              << table[0] << "\"";
        }
        EXPECT_GT(found, 0) << name << ": no table \"" << table[0] << "\"";
    }
}

// The shear sketch (the one figure 15 mm square) and the flow texts that stand within its height on its
// sheet.
struct Sketch
{
    const krgrf::Figure* figure = nullptr;
    std::vector<const krgrf::Text*> beside, below;
};
Sketch ShearSketch(const krgrf::Document& doc)
{
    Sketch sketch;
    for (const krgrf::Page& page : doc.pages)
        for (const krgrf::Figure& f : page.figures)
        {
            if (std::fabs(f.w - 15) > 0.01f || std::fabs(f.h - 15) > 0.01f)
                continue;
            sketch.figure = &f;
            for (const krgrf::Element& e : page.elements)
                if (const auto* t = std::get_if<krgrf::Text>(&e.item);
                    t && t->flow && !Trimmed(t->text).empty())
                {
                    if (t->at.y > f.y + 0.01f && t->at.y < f.y + f.h - 0.01f)
                        sketch.beside.push_back(t);
                    else if (t->at.y >= f.y + f.h)
                        sketch.below.push_back(t);
                }
            return sketch;
        }
    return sketch;
}

// The shear sketch stands right of the lines that follow As,min where the sheet has room for it; at 16 points
// their text fills the rules, and it stands above them at the left rule, the lines below it.
TEST(PrintoutFonts, TheShearSketchStandsBesideItsLinesOrAboveThemWhereTheSheetHasNoRoom)
{
    for (const int height : {10, 16})
    {
        SCOPED_TRACE(height);
        const krgrf::Document doc = Model("beam-300x500.vlb", OUTPUT_PRINTER, 10, height);
        const Sketch sketch = ShearSketch(doc);
        ASSERT_NE(sketch.figure, nullptr);
        ASSERT_FALSE(sketch.below.empty());
        if (height == 10)
        {
            ASSERT_GE(sketch.beside.size(), 3u); // the longitudinal area, d and z at least
            for (const krgrf::Text* t : sketch.beside)
                EXPECT_LT(t->at.x + static_cast<float>(krgrf::ShownLength(Trimmed(t->text))) *
                                        doc.CharWidth(t->font),
                          sketch.figure->x)
                    << t->text;
        }
        else
        {
            EXPECT_TRUE(sketch.beside.empty()) << sketch.beside.front()->text;
            EXPECT_NEAR(sketch.figure->x, doc.marginLeft, 0.01f);
        }
    }
}

// The tables of every example at 10 points (the text lists' own width: nothing is narrowed or wrapped)
// are the reference: at every height offered each of their lines stands whole on one line.
TEST(PrintoutFonts, EveryOfferedHeightKeepsTextsApartFiguresWithinTheirRulesAndTablesWholeUnderTheirHeadings)
{
    for (const char* example : testkit::kExampleProjects)
    {
        const krgrf::Document standard = Model(example, OUTPUT_PRINTER, 10, 10);
        const std::set<std::string> reference = TableLines(standard);
        const std::vector<std::vector<std::string>> tables = Tables(standard);
        ASSERT_GT(reference.size(), 20u) << example;
        for (int height = 4; height <= 16; ++height)
        {
            // The printer's sheet at the height the dialog sets, and the screen at a screen font of that
            // height (its page is 80 characters of its own font, whatever the printer's).
            const struct
            {
                const char* what;
                int mode, screen, printer;
            } outputs[] = {{"printer", OUTPUT_PRINTER, 10, height}, {"screen", OUTPUT_SCREEN, height, 10}};
            for (const auto& o : outputs)
            {
                const std::string name = std::string(example) + " " + o.what + " " + std::to_string(height);
                SCOPED_TRACE(name);
                const krgrf::Document doc = Model(example, o.mode, o.screen, o.printer);
                WithinTheRules(doc, name);
                vlbtest::FigureTextsStandClear(doc, name);
                vlbtest::FiguresStayInTheirFrame(doc, name);
                vlbtest::LabelsStayWithTheirValues(doc, name);
                vlbtest::FiguresFollowTheirLines(doc, name);
                HeadingsStayWithTheirRows(doc, tables, name);
                TablesInOneFont(doc, name);
                const std::set<std::string> lines = TableLines(doc);
                for (const std::string& line : reference)
                    EXPECT_TRUE(lines.count(line) != 0) << "not whole on one line: " << line;
                if (std::string(example) == "t-beam-compression-layer.vlb" && o.mode == OUTPUT_SCREEN &&
                    (height == 10 || height == 12 || height == 16))
                    vlbtest::SaveSheets(doc, "screen-" + std::to_string(height) + "pt-t-beam", 0, 9);
            }
        }
    }
}
} // namespace
