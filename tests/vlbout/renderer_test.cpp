// The renderer over the example projects (golden texts of every section, the figure as a display list,
// tables breaking on a small paged device) and over result records made here for the rules of the sections.
#include "example.h"
#include "layout.h"

#include <krbet/cracking.h>
#include <krgrf/devices.h>
#include <krlib/msgbox.h>

#include <example_projects.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <functional>
#include <limits>
#include <fstream>
#include <regex>
#include <sstream>

namespace
{
std::string ReadFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Compares a text with its golden file; KRVLB_UPDATE_GOLDEN=1 writes the file instead.
void Golden(const std::string& name, const std::string& text)
{
    const std::string path = std::string(KRVLB_GOLDEN) + "/" + name;
    if (std::getenv("KRVLB_UPDATE_GOLDEN"))
    {
        std::ofstream(path, std::ios::binary) << text;
        return;
    }
    const std::string golden = ReadFile(path);
    if (golden == text)
        return;
    // The first line that differs, to read in the test's output.
    std::istringstream a(golden), b(text);
    std::string la, lb;
    int line = 1;
    while (std::getline(a, la) && std::getline(b, lb) && la == lb)
        ++line;
    ADD_FAILURE() << name << " differs from line " << line << ":\n  golden: " << la << "\n  now:    " << lb;
}

// The printed lines of a paged output, page by page (the flow texts of every page in order).
std::string Pages(const krgrf::Document& doc)
{
    std::string out;
    for (const krgrf::Page& page : doc.pages)
    {
        out += "=== sheet " + std::to_string(page.number) + "\n";
        for (const krgrf::Element& e : page.elements)
            if (const auto* t = std::get_if<krgrf::Text>(&e.item); t && t->flow)
                out += krgrf::PlainUtf8(t->text, t->attr) + "\n";
    }
    return out;
}

// Prints into the host's display list C:\display.ovz and reads it back (its bytes into bytes).
void DisplayList(vlbtest::Printout& p, krgrf::Document& doc, std::string* bytes = nullptr)
{
    p.setting.info.SetKoppeling(1);
    p.setting.info.SetKoppelingUitvoerBestand("C:\\display.ovz");
    ASSERT_EQ(p.Run(3), 0);
    const std::string file = p.setting.drive.ReadFile("display.ovz");
    std::string error;
    ASSERT_TRUE(krgrf::ReadDisplayList(file, doc, error)) << error;
    if (bytes)
        *bytes = file;
}

std::string TextOutput(vlbtest::Printout& p)
{
    p.setting.Automatic(true);
    EXPECT_EQ(p.Run(4), 0);
    return p.setting.drive.ReadFile("test.txt");
}

TEST(RendererGolden, EveryExampleEverySection)
{
    for (const char* example : {"beam-300x500", "t-beam-compression-layer", "slab-250"})
    {
        vlbtest::Printout p((std::string(example) + ".vlb").c_str());
        Golden(std::string(example) + ".txt", TextOutput(p));
    }
}

// The example T-beam has no room for its bars (no result: the input and the figure's head only); with
// flanges of 400 it has.
void RoomyTBeam(vlbtest::Printout& p)
{
    p.doc->geometrie.h1 = 400;
    p.doc->geometrie.h2 = 400;
}

TEST(RendererGolden, TBeamWithRoomForItsBars)
{
    vlbtest::Printout p("t-beam-compression-layer.vlb");
    RoomyTBeam(p);
    Golden("t-beam-400.txt", TextOutput(p));
}

TEST(RendererGolden, CrackWidthDetailsOfTheSecondCrackCalculation)
{
    vlbtest::Printout p("beam-300x500.vlb", {5});
    p.doc->instellingBerekening.scheurBerekeningsType = 2;
    const std::string text = TextOutput(p);
    EXPECT_NE(text.find("Crack formation according to article 7.3.4 - EN 1992-1-1"), std::string::npos);
    Golden("beam-300x500-734.txt", text);
}

TEST(RendererGolden, FigureAsDisplayList)
{
    vlbtest::Printout p("t-beam-compression-layer.vlb", {1});
    RoomyTBeam(p);
    krgrf::Document doc;
    std::string bytes;
    ASSERT_NO_FATAL_FAILURE(DisplayList(p, doc, &bytes));
    // Every line and label of the figure stands inside the sheet's text area.
    for (const krgrf::Page& page : doc.pages)
        for (const krgrf::Element& e : page.elements)
            if (const auto* l = std::get_if<krgrf::Line>(&e.item); l && e.figure >= 0)
                for (const krgrf::Point& q : {l->a, l->b})
                {
                    EXPECT_GE(q.x, doc.marginLeft - 0.01);
                    EXPECT_LE(q.x, doc.pageWidth - doc.marginRight + 0.01);
                }
    Golden("t-beam-figure.ovz", bytes);
}

TEST(RendererGolden, TablesBreakOnASmallPagedDeviceWithTheirHeadAndRemarks)
{
    // The link metafile's sheets, 100 mm high: the bottom table runs over several.
    vlbtest::Printout p("beam-300x500.vlb", {3, 4});
    p.setting.info.SetKoppeling(1);
    p.setting.info.SetKoppelingUitvoerBestand("C:\\tables.ovz");
    p.setting.info.SetPaginaHoogteTD(100);
    p.setting.info.SetHoogteKopTD(5);
    ASSERT_EQ(p.Run(3), 0);
    krgrf::Document doc;
    std::string error;
    ASSERT_TRUE(krgrf::ReadDisplayList(p.setting.drive.ReadFile("tables.ovz"), doc, error)) << error;
    const std::string pages = Pages(doc);
    EXPECT_GE(doc.pages.size(), 3u);
    // Every sheet after the first begins with a table's head.
    for (size_t i = 1; i < doc.pages.size(); ++i)
    {
        const auto& elements = doc.pages[i].elements;
        const auto first = std::find_if(elements.begin(), elements.end(),
                                        [](const krgrf::Element& e)
                                        {
                                            const auto* t = std::get_if<krgrf::Text>(&e.item);
                                            return t && t->flow;
                                        });
        ASSERT_NE(first, elements.end());
        EXPECT_NE(std::get<krgrf::Text>(first->item).text.find("reinforcement table"), std::string::npos)
            << i;
    }
    Golden("beam-tables-paged.txt", pages);
}

// Where a table breaks, whatever the height of its sheets: its remarks stand whole at the foot of the page
// it leaves and after its last row, every page it goes on to begins with its head, and a head has rows
// below it on its page.
TEST(RendererGolden, TablesBreakWithoutSplittingTheirRemarksOnAnySheetHeight)
{
    const struct
    {
        const char* example;
        bool roomy;
    } cases[] = {
        {"beam-300x500.vlb", false}, {"slab-250.vlb", false}, {"t-beam-compression-layer.vlb", true}};
    for (const auto& c : cases)
    {
        vlbtest::Printout p(c.example, {3, 4});
        if (c.roomy)
            RoomyTBeam(p);
        p.setting.info.SetKoppeling(1);
        p.setting.info.SetKoppelingUitvoerBestand("C:\\tables.ovz");
        p.setting.info.SetHoogteKopTD(5);
        for (int height = 60; height <= 160; height += 2)
        {
            SCOPED_TRACE(std::string(c.example) + ", sheets " + std::to_string(height) + " mm high");
            p.setting.info.SetPaginaHoogteTD(height);
            ASSERT_EQ(p.Run(3), 0);
            krgrf::Document doc;
            std::string error;
            ASSERT_TRUE(krgrf::ReadDisplayList(p.setting.drive.ReadFile("tables.ovz"), doc, error)) << error;
            for (size_t page = 0; page < doc.pages.size(); ++page)
            {
                std::vector<std::string> lines;
                for (const krgrf::Element& e : doc.pages[page].elements)
                    if (const auto* t = std::get_if<krgrf::Text>(&e.item); t && t->flow)
                        lines.push_back(krgrf::PlainUtf8(t->text, t->attr));
                ASSERT_FALSE(lines.empty()) << "page " << page + 1 << " is blank";
                auto row = [](const std::string& line) { return line.find("\xC3\x98") != std::string::npos; };
                EXPECT_NE(lines.back(), "Comments") << "page " << page + 1;
                EXPECT_FALSE(lines.front().rfind("[", 0) == 0)
                    << "page " << page + 1 << " begins with remarks";
                if (page > 0)
                {
                    EXPECT_NE(lines.front().find("reinforcement table"), std::string::npos) << page + 1;
                }
                for (size_t i = 0; i < lines.size(); ++i)
                {
                    const bool head = lines[i].find("reinforcement table") != std::string::npos;
                    EXPECT_TRUE(!head || (i + 3 < lines.size() && row(lines[i + 3])))
                        << "page " << page + 1 << ": a head without a row below it";
                }
            }
        }
    }
}

// A rule closes the block above it: whatever the height of the sheets, no sheet after the first begins with
// the rule of the sheet before (with sheets 60, 68, 72, 74, 88 and 100 mm high, the input's, the cover's
// or a table's closing rule began the next sheet).
TEST(RendererGolden, NoSheetBeginsWithTheRuleOfTheSheetBefore)
{
    for (const char* example : testkit::kExampleProjects)
    {
        vlbtest::Printout p(example);
        p.setting.info.SetKoppeling(1);
        p.setting.info.SetKoppelingUitvoerBestand("C:\\all.ovz");
        p.setting.info.SetHoogteKopTD(5);
        for (int height = 60; height <= 160; height += 4)
        {
            SCOPED_TRACE(std::string(example) + ", sheets " + std::to_string(height) + " mm high");
            p.setting.info.SetPaginaHoogteTD(height);
            ASSERT_EQ(p.Run(3), 0);
            krgrf::Document doc;
            std::string error;
            ASSERT_TRUE(krgrf::ReadDisplayList(p.setting.drive.ReadFile("all.ovz"), doc, error)) << error;
            ASSERT_GE(doc.pages.size(), 3u);
            for (size_t page = 1; page < doc.pages.size(); ++page)
            {
                const auto& elements = doc.pages[page].elements;
                const auto first = std::find_if(elements.begin(), elements.end(),
                                                [](const krgrf::Element& e)
                                                {
                                                    const auto* t = std::get_if<krgrf::Text>(&e.item);
                                                    const auto* l = std::get_if<krgrf::Line>(&e.item);
                                                    return (t && t->flow) || (l && l->rule);
                                                });
                // (a sheet may hold a figure alone)
                EXPECT_TRUE(first == elements.end() || !std::holds_alternative<krgrf::Line>(first->item))
                    << "page " << page + 1;
            }
        }
    }
}

// A detail's table of internal forces stays whole with its two totals, and its kx check with the lines
// above it: whatever the height of the sheets, no sheet begins with a total or the kx check (with sheets
// 81 mm high "total external Nx = 0.000 My = ..." stood alone at the top of a sheet, with others the kx
// line), and a sheet that holds the table's head holds its totals.
TEST(RendererGolden, TheInternalForcesAndKxStayWithTheirDetailOnAnySheetHeight)
{
    vlbtest::Printout p("beam-300x500.vlb", {5});
    p.setting.info.SetKoppeling(1);
    p.setting.info.SetKoppelingUitvoerBestand("C:\\details.ovz");
    p.setting.info.SetHoogteKopTD(5);
    for (int height = 60; height <= 200; ++height)
    {
        SCOPED_TRACE("sheets " + std::to_string(height) + " mm high");
        p.setting.info.SetPaginaHoogteTD(height);
        ASSERT_EQ(p.Run(3), 0);
        krgrf::Document doc;
        std::string error;
        ASSERT_TRUE(krgrf::ReadDisplayList(p.setting.drive.ReadFile("details.ovz"), doc, error)) << error;
        for (size_t page = 0; page < doc.pages.size(); ++page)
        {
            std::vector<std::string> lines;
            for (const krgrf::Element& e : doc.pages[page].elements)
                if (const auto* t = std::get_if<krgrf::Text>(&e.item); t && t->flow)
                    lines.push_back(krgrf::PlainUtf8(t->text, t->attr));
            auto has = [&](size_t from, const char* what)
            {
                return std::any_of(lines.begin() + static_cast<std::ptrdiff_t>(from), lines.end(),
                                   [&](const std::string& l) { return l.find(what) != std::string::npos; });
            };
            if (lines.empty())
                continue; // a sheet of a figure alone
            EXPECT_EQ(lines.front().find("total "), std::string::npos) << "page " << page + 1;
            EXPECT_NE(lines.front().rfind("kx = ", 0), 0u) << "page " << page + 1;
            for (size_t i = 0; i < lines.size(); ++i)
                if (lines[i].rfind("Internal forces", 0) == 0)
                {
                    EXPECT_TRUE(has(i, "total internal") && has(i, "total external")) << "page " << page + 1;
                }
        }
    }
}

// Long texts stay within the rules of the sheet: the project and component names of every sheet's head
// go on in lines below their values, and a detail's title with two layers of bars goes on after its comma.
// They were cut at the paper's edge ("2nd layer 2Ø2" for 2Ø25); a word longer than a line is cut, but not
// inside its number. The text file has no sheet and keeps each of them on one line.
TEST(Renderer, LongTextsStayWithinTheRulesAndNumbersWhole)
{
    const std::string project =
        "Renovation of the municipal swimming pool Westerpark, phase 2, north wing, level 3 floor beams";
    const std::string code = "ContractWesterparkZwembadRenovatieFaseTweeNoordvleugel2026004517VerdiepingDrie";
    vlbtest::Printout p("t-beam-compression-layer.vlb");
    p.doc->algemeen.project = project.c_str();
    p.doc->algemeen.onderdeel = code.c_str();
    CWapeningCombinatieArray& bottom = *p.doc->combinaties.GetCombinaties(1);
    int marked = 0;
    for (INT_PTR i = 0; i < bottom.GetSize(); ++i)
    {
        structWapeningCombinatie& c = bottom[i];
        c.detail = c.aantal1 == 3 && c.diameter1 == 25 && c.aantal2 == 2 && c.diameter2 == 25 ? 1 : 0;
        marked += c.detail;
    }
    ASSERT_EQ(marked, 1);
    krgrf::Document doc;
    ASSERT_NO_FATAL_FAILURE(DisplayList(p, doc));
    const float right = doc.pageWidth - doc.marginRight;
    std::vector<std::string> lines;
    for (const krgrf::Page& page : doc.pages)
        for (const krgrf::Element& e : page.elements)
            if (const auto* t = std::get_if<krgrf::Text>(&e.item);
                t && t->flow && t->align == krgrf::AlignLeftBase)
            {
                const size_t letters = t->text.find_last_not_of(' ') + 1;
                EXPECT_LE(t->at.x + static_cast<float>(letters) * doc.CharWidth(t->font), right + 0.01f)
                    << "sheet " << page.number << ": " << krgrf::PlainUtf8(t->text, t->attr);
                lines.push_back(krgrf::PlainUtf8(t->text, t->attr));
            }
    // The names read whole, line after line; no line ends inside a number that the next goes on with.
    auto joined = [&](const std::string& label)
    {
        std::string all;
        for (size_t i = 0; i < lines.size(); ++i)
            if (lines[i].rfind(label, 0) == 0)
            {
                all = lines[i].substr(lines[i].find(": ") + 2);
                for (size_t j = i + 1; j < lines.size() && lines[j].rfind("    ", 0) == 0; ++j)
                {
                    const std::string next = lines[j].substr(lines[j].find_first_not_of(' '));
                    EXPECT_FALSE(std::isdigit(static_cast<unsigned char>(all.back())) &&
                                 std::isdigit(static_cast<unsigned char>(next.front())))
                        << all << " / " << next;
                    all += " " + next;
                }
                break;
            }
        return all;
    };
    EXPECT_EQ(joined("Project"), project);
    std::string component = joined("Component");
    component.erase(std::remove(component.begin(), component.end(), ' '), component.end());
    EXPECT_EQ(component, code);
    const std::string bars = "1st layer 3\xC3\x98"
                             "25";
    size_t titles = 0;
    for (size_t i = 0; i + 1 < lines.size(); ++i)
        if (lines[i].rfind("Detail output", 0) == 0)
        {
            ++titles;
            EXPECT_EQ(lines[i].substr(lines[i].size() - bars.size() - 3), bars + "  ,") << lines[i];
            EXPECT_NE(lines[i + 1].find("2nd layer 2\xC3\x98"
                                        "25"),
                      std::string::npos)
                << lines[i + 1];
        }
    EXPECT_EQ(titles, 2u);

    const std::string text = TextOutput(p);
    EXPECT_NE(text.find("Project           : " + project + "\n"), std::string::npos) << text.substr(0, 400);
}

// The input section prints the covers the calculation computed with, from the result: a cover page that
// changed after the calculation (stirrup cover 30 to 45, side cover 25 to 40, class XC1 to XC4) does not
// show in the printout of that result.
TEST(Renderer, TheInputsCoversAreThoseOfTheResult)
{
    vlbtest::Printout p("beam-300x500.vlb", {0});
    p.setting.Automatic(true);
    p.renderer.SetResults(vlbtest::Calculate(*p.doc));
    p.doc->dekking.dekkingBeugel[0] = 45;
    p.doc->dekking.zijDekking = 40;
    p.doc->dekking.milieuKlasse[0] = MIL_XC4;
    ASSERT_EQ(p.renderer.RunOutput(4, 0, nullptr, nullptr), 0);
    p.renderer.FreeResults();
    const std::string text = p.setting.drive.ReadFile("test.txt");
    EXPECT_NE(text.find("Exposure class           XC1    XC1\n"), std::string::npos) << text;
    EXPECT_NE(text.find("Cover stirrups [mm]     30.0   30.0\n"), std::string::npos);
    EXPECT_NE(text.find("Side cover [mm]         25.0   25.0\n"), std::string::npos);
    EXPECT_NE(text.find("Side coverage                      : 25\n"), std::string::npos);
}

TEST(Renderer, SectionsPrintInTheUsersOrderAndEachTime)
{
    vlbtest::Printout p("beam-300x500.vlb", {4, 3, 2, 2});
    const std::string text = TextOutput(p);
    const size_t bottom = text.find("Bottom reinforcement table"), top = text.find("Top reinforcement table");
    ASSERT_NE(bottom, std::string::npos);
    EXPECT_LT(bottom, top);
    EXPECT_EQ(text.find("Graphical input"), std::string::npos);
    EXPECT_EQ(text.find("Input\n"), std::string::npos);
    // The shear section twice, its messages each time once.
    size_t shear = 0;
    for (size_t at = text.find("Shear reinforcement"); at != std::string::npos;
         at = text.find("Shear reinforcement", at + 1))
        ++shear;
    EXPECT_EQ(shear, 2u);
}

// A stored combination with a second layer in a face whose switch is off (a file may hold one): the row
// shows the layer whose bars its area and capacity count; a face without such rows keeps its one-layer table.
TEST(Renderer, ARowWithASecondLayerShowsItWhileTheFacesSwitchIsOff)
{
    vlbtest::Printout p("beam-300x500.vlb", {3, 4});
    p.doc->wapening.wap2eLaag[1] = 0;
    const std::string text = TextOutput(p);
    const size_t bottom = text.find("Bottom reinforcement table");
    ASSERT_NE(bottom, std::string::npos);
    const std::string top = text.substr(0, bottom), below = text.substr(bottom);
    EXPECT_EQ(top.find("2nd layer"), std::string::npos);
    EXPECT_NE(below.find("2nd layer"), std::string::npos);
    // The row of 3Ø25 with 2Ø20 above them (the text output is in UTF-8).
    const size_t at = below.find(" 2101 ");
    ASSERT_NE(at, std::string::npos);
    const std::string row =
        below.substr(below.rfind('\n', at) + 1, below.find('\n', at) - below.rfind('\n', at));
    EXPECT_EQ(row.rfind("3\xC3\x98"
                        "25",
                        0),
              0u)
        << row;
    EXPECT_NE(row.find("2\xC3\x98"
                       "20"),
              std::string::npos)
        << row;
}

// A result record of a beam with the shear part only: rows on the bottom face, no details.
CBerekeningResultaat ShearResult(std::vector<double> spacings)
{
    auto r = std::make_unique<structBerekeningResultaat>();
    r->regels[1].push_back(structUitvoerRegel{"2\xD8"
                                              "12",
                                              "", 226, -47.1, -34.2, 0.0526, 0.17, 12, 447, 0, ""});
    structAfschuiving& a = r->afschuiving;
    a.bw = 300;
    a.h = 400;
    a.dEffectief = 400.0 - 200.0 / 3; // d = 333.3: the largest link spacing 0.75 d of 9.2.2(6) is 250 mm
    a.vRdc = 0.5;
    a.VRdc = 50000;
    a.vRdmax = 3;
    a.VRdmax = 300000;
    a.hefboomsarm = {300, 1, 3};
    a.aantalSneden = 2;
    a.Asw = 0; // the minimum shear reinforcement does not lower the spacing limit
    for (double s : spacings)
        a.beugels.push_back({s, 1.0 * 150 / s, 1000.0 * 300 * 150 / s});
    return r;
}

TEST(Renderer, ShearTableCellsLimitsAndMessagesOfThisPrintoutOnly)
{
    vlbtest::Printout p("beam-300x500.vlb", {2, 2});
    p.setting.Automatic(true);
    p.renderer.SetResults(p.WithInput(ShearResult({100, 150, 300})));
    ASSERT_EQ(p.renderer.RunOutput(4, 0, nullptr, nullptr), 0);
    const std::string text = p.setting.drive.ReadFile("test.txt");
    EXPECT_NE(text.find("Stirrup  c2c [mm] :   100   150   300 "), std::string::npos);
    // VRd between VRd,c and VRd,max: 450 kN is cut to 300, 150 kN stays, 50 kN... raised to VRd,c.
    EXPECT_NE(text.find("VRd          [kN] :   300   300   150 "), std::string::npos);
    const std::string message132 = "[132] The stirrup spacing exceeds the largest spacing";
    EXPECT_NE(text.find(message132 + " (EN 1992-1-1 9.2.2(6)).\n      Spacing 300 mm > 250 mm."),
              std::string::npos);
    size_t count = 0;
    for (size_t at = text.find(message132); at != std::string::npos; at = text.find(message132, at + 1))
        ++count;
    EXPECT_EQ(count, 2u); // once in each of the two shear sections
    EXPECT_NE(text.find("[48] The internal lever arm z has been taken as 0.9 d."), std::string::npos);
    EXPECT_EQ(p.renderer.GetResults()->meldingen.GetCount(), 0); // the result keeps its own messages
    p.renderer.FreeResults();
    EXPECT_EQ(p.renderer.GetResults(), nullptr);
}

// The printout takes the norm of its result's input alone, not the process's norm record, which another
// project may have set since the calculation (or none yet): the largest link spacing of 9.2.2(6) under the
// shear table (at d = 450: 300 mm under the Dutch annex, 0.75 d = 337.5 mm under the recommended values)
// and the crack-width detail of 7.3.4, printed under the Eurocode only.
TEST(Renderer, TheShearBlockAndTheCrackWidthDetailTakeTheNormOfTheResult)
{
    // The process's record as another project left it, put back at the end.
    struct ProcessNorm
    {
        NormFnRecord* record = KRLIB_GetNormFnPointer(DOMEIN_BETON);
        SHORT before = record->sNorm;
        ~ProcessNorm() { record->sNorm = before; }
    } process;
    for (const SHORT norm : {NORM_EC_NL, NORM_EC_CEN})
    {
        vlbtest::Printout p("beam-300x500.vlb", {2});
        p.setting.Automatic(true);
        CBerekeningResultaat r = p.WithInput(ShearResult({320}));
        r->invoer.norm = norm;
        r->afschuiving.h = 500;
        r->afschuiving.dEffectief = 450;
        p.renderer.SetResults(std::move(r));
        process.record->sNorm = norm == NORM_EC_NL ? NORM_EC_CEN : NORM_EC_NL;
        ASSERT_EQ(p.renderer.RunOutput(4, 0, nullptr, nullptr), 0);
        const std::string text = p.setting.drive.ReadFile("test.txt");
        const bool told = text.find("[132]") != std::string::npos;
        EXPECT_EQ(norm == NORM_EC_NL, told) << norm;
        EXPECT_EQ(told, text.find("Spacing 320 mm > 300 mm.") != std::string::npos) << norm;
    }
    vlbtest::Printout p("beam-300x500.vlb", {5});
    p.doc->instellingBerekening.scheurBerekeningsType = 2;
    p.setting.Automatic(true);
    p.renderer.SetResults(vlbtest::Calculate(*p.doc));
    process.record->sNorm = 0;
    ASSERT_EQ(p.renderer.RunOutput(4, 0, nullptr, nullptr), 0);
    const std::string text = p.setting.drive.ReadFile("test.txt");
    EXPECT_NE(text.find("Crack formation according to article 7.3.4 - EN 1992-1-1"), std::string::npos);
}

// The little section of the shear sheet stands clear of the lines beside it, however long the bar text.
TEST(Renderer, ShearSketchStandsClearOfTheLinesBesideIt)
{
    vlbtest::Printout p("beam-300x500.vlb", {2});
    krgrf::Document doc;
    ASSERT_NO_FATAL_FAILURE(DisplayList(p, doc));
    int beside = 0;
    for (const krgrf::Page& page : doc.pages)
        for (const krgrf::Figure& f : page.figures)
            for (const krgrf::Element& e : page.elements)
            {
                const auto* t = std::get_if<krgrf::Text>(&e.item);
                if (!t || !t->flow || t->at.y < f.y - 0.1 || t->at.y > f.y + f.h + 0.1)
                    continue;
                const std::string plain = krgrf::PlainUtf8(t->text, t->attr);
                const auto letters =
                    std::count_if(plain.begin(), plain.end(), [](char c) { return (c & 0xC0) != 0x80; });
                EXPECT_LE(t->at.x + letters * doc.CharWidth(t->font), f.x) << plain;
                ++beside;
            }
    EXPECT_GE(beside, 3); // the longitudinal area, the effective height and the lever arm at least
}

// A floor's shear block has no stirrups: no stirrup table and none of their messages. It says, as a beam's
// does, which concrete its vRd,c takes where a compression layer of another concrete lies within d (it said
// nothing of it).
TEST(Renderer, FloorShearHasNoStirrupTableAndNamesItsConcreteOnly)
{
    {
        vlbtest::Printout p("slab-250.vlb", {2});
        p.setting.Automatic(true);
        CBerekeningResultaat r = ShearResult({300});
        KRBET_AddMeldingA(nullptr, r->meldingen.Lijst(), KRBET_MELDING_WAARSCHUWING, KRBETMLD_BEUGELAFSTAND,
                          1, -1, 0, 300.0, 250.0, 0.0, 0);
        p.renderer.SetResults(p.WithInput(std::move(r)));
        ASSERT_EQ(p.renderer.RunOutput(4, 0, nullptr, nullptr), 0);
        const std::string text = p.setting.drive.ReadFile("test.txt");
        EXPECT_EQ(text.find("Stirrup"), std::string::npos);
        EXPECT_EQ(text.find("[132]"), std::string::npos);
        EXPECT_NE(text.find("VRd,c        [kN] :    50 "), std::string::npos);
    }
    vlbtest::Printout p("slab-250.vlb", {2});
    p.doc->geometrie.druklaag = 1;
    p.doc->geometrie.hoogteDruklaag = 70;
    p.doc->geometrie.betonKwaliteitDruklaag = 20;
    const std::string text = TextOutput(p);
    const size_t remark = text.find("[135] vRd,c and vRd,max are those of the weaker of the two concretes");
    ASSERT_NE(remark, std::string::npos) << text;
    EXPECT_NE(text.find("fck = 20 N/mm2", remark), std::string::npos);
}

// A project the calculation refuses has a result of its input and covers alone: the input and the figure's
// head print from it, nothing computed does. The covers are the record's, not those of a calculation of
// the printout's own, and a page changed after the calculation does not show. Without a result nothing
// prints.
TEST(Renderer, ARefusedProjectPrintsOnlyTheInputAndTheFigureHeadOfItsResult)
{
    vlbtest::Printout p("beam-300x500.vlb");
    p.setting.Automatic(true);
    p.doc->geometrie.geometrieFout = 1;
    CBerekeningResultaat r = vlbtest::Calculate(*p.doc);
    ASSERT_TRUE(r);
    ASSERT_FALSE(r->berekend);
    r->dekkingen.groot[1].staaf.dCnom = 99;
    p.doc->geometrie.b = 450;
    p.renderer.SetResults(std::move(r));
    ASSERT_EQ(p.renderer.RunOutput(4, 0, nullptr, nullptr), 0);
    const std::string text = p.setting.drive.ReadFile("test.txt");
    EXPECT_NE(text.find("Concrete cover"), std::string::npos);
    EXPECT_NE(text.find("Graphical input"), std::string::npos);
    EXPECT_EQ(text.find("Shear reinforcement"), std::string::npos);
    EXPECT_EQ(text.find("reinforcement table"), std::string::npos);
    EXPECT_EQ(text.find("Detail output"), std::string::npos);
    EXPECT_NE(text.find("Width  :  300  Height :  500\n"), std::string::npos) << text;
    EXPECT_NE(text.find("cnom main bars [mm]     21.0   99.0\n"), std::string::npos);

    p.renderer.FreeResults();
    ASSERT_EQ(p.renderer.RunOutput(4, 0, nullptr, nullptr), 0);
    const std::string none = p.setting.drive.ReadFile("test.txt");
    EXPECT_EQ(none.find("Project"), std::string::npos) << none;
    EXPECT_EQ(none.find("Input"), std::string::npos);
}

// A ticked 2nd layer that no diameter of the face's list can hold is said under the face's table: at a
// distance that keeps the clear distance of bars from the 1st for none of them (EN 1992-1-1 8.2(2)), or so
// deep that even the smallest leaves an I-section's flange. The input names the largest grain that the
// least distance depends on, the distance as it is and an effective height the user gives.
TEST(Renderer, ASecondLayerNoDiameterCanHoldIsSaidUnderItsFacesTable)
{
    // The example's bottom face: 2nd layer at 50 mm, largest grain 16, stirrup 8, covers 30 (XC1).
    const struct
    {
        const char* name;
        std::function<void(CVelbarnDoc&)> make;
        const char* remark; // under the bottom table, "" for none
        const char* input;  // a line of the input
    } cases[] = {
        // Ø16 keeps max(16, 31.5 + 5, 20) = 36.5 mm clear: 16 + 36.5 = 52.5 mm c-to-c.
        {"grain 31.5, list 16-25, at 50",
         [](CVelbarnDoc& d)
         {
             d.wapening.grootsteKorrel = 31.5;
             d.wapening.diameters[1] = "16;20;25";
         },
         "Bottom face: no combination has a 2nd layer: at 50 mm c-to-c from the 1st it keeps the clear "
         "distance of bars (EN 1992-1-1 8.2(2)) for no diameter of the list; the smallest, \xC3\x98"
         "16, needs at least 52.5 mm.",
         "Diameter largest grain             : 31.5\n"},
        {"grain 31.5, list 16-25, at 52.5",
         [](CVelbarnDoc& d)
         {
             d.wapening.grootsteKorrel = 31.5;
             d.wapening.diameters[1] = "16;20;25";
             d.wapening.afstandTussenLagen[1] = 52.5;
         },
         "", "c2c distance between 1st/2nd layer :                                        52.5\n"},
        // Flanges of (500 - 300) / 2 = 100 mm over the slots: a 2nd layer of Ø12 at 50 mm c-to-c has its
        // inner side 30 + 8 + 6 + 50 + 6 = 100 mm deep, and the top face's cnom of Ø12 (12 + 5) beyond it.
        {"I-section, flanges 100",
         [](CVelbarnDoc& d)
         {
             d.geometrie.vorm = VORM_I;
             d.geometrie.b1 = 60;
             d.geometrie.h1 = 300;
             d.geometrie.b2 = 60;
             d.geometrie.h2 = 300;
             d.wapening.posLangswapUser = 1;
             d.wapening.posLangswapening = 440;
         },
         "Bottom face: no combination has a 2nd layer: at 50 mm c-to-c from the 1st even the smallest "
         "diameter of the list, \xC3\x98"
         "12, does not lie within the concrete with its covers: (h - h1) / 2 = 100 mm, it must be at least "
         "117 mm.",
         "Effective height (given)           : 440.0\n"},
        {"I-section, flanges 150",
         [](CVelbarnDoc& d)
         {
             d.geometrie.vorm = VORM_I;
             d.geometrie.b1 = 60;
             d.geometrie.h1 = 200;
             d.geometrie.b2 = 60;
             d.geometrie.h2 = 200;
         },
         "", "Diameter largest grain             : 16.0\n"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        vlbtest::Printout p("beam-300x500.vlb", {0, 3, 4});
        c.make(*p.doc);
        const std::string text = TextOutput(p);
        EXPECT_NE(text.find(c.input), std::string::npos) << text;
        // The remarks as one text: a long one runs over several lines.
        const size_t bottom = text.find("Bottom reinforcement table");
        ASSERT_NE(bottom, std::string::npos) << text;
        std::string below;
        for (char ch : text.substr(bottom))
            if (!(std::isspace(static_cast<unsigned char>(ch)) && !below.empty() && below.back() == ' '))
                below += std::isspace(static_cast<unsigned char>(ch)) ? ' ' : ch;
        if (*c.remark != '\0')
        {
            EXPECT_NE(below.find(c.remark), std::string::npos) << below;
            EXPECT_FALSE(text.find("no combination has a 2nd layer") < bottom) << "under its own table";
        }
        else
        {
            EXPECT_EQ(text.find("no combination has a 2nd layer"), std::string::npos) << text;
        }
        const bool given = p.doc->wapening.posLangswapUser != 0;
        EXPECT_EQ(text.find("Effective height (given)") != std::string::npos, given);
    }
}

TEST(Renderer, AnEmptyTableOfARequestedFaceSaysWhyInItsPlace)
{
    vlbtest::Printout p("beam-300x500.vlb", {3, 4});
    p.setting.Automatic(true);
    auto r = ShearResult({300}); // rows on the bottom face only
    r->leegReden[0] =
        "The table of the top face is empty: no combination meets the detailing requirements (12 "
        "marked for the table).";
    // A 2nd layer no combination holds is said under the reason, in the empty table's place too.
    r->tweedeLaagReden[0] = "Top face: no combination has a 2nd layer.";
    p.renderer.SetResults(p.WithInput(std::move(r)));
    ASSERT_EQ(p.renderer.RunOutput(4, 0, nullptr, nullptr), 0);
    const std::string text = p.setting.drive.ReadFile("test.txt");
    const size_t top = text.find("Top reinforcement table"), bottom = text.find("Bottom reinforcement table");
    ASSERT_NE(top, std::string::npos);
    ASSERT_NE(bottom, std::string::npos);
    const size_t why = text.find("The table of the top face is empty: no combination meets the detailing");
    EXPECT_GT(why, top);
    EXPECT_LT(why, bottom);
    EXPECT_NE(text.find("requirements (12 marked for the table)."), std::string::npos) << text;
    const size_t layer = text.find("Top face: no combination has a 2nd layer.");
    EXPECT_GT(layer, why);
    EXPECT_LT(layer, bottom);
}

TEST(Renderer, SortSelectionsByTheirKeys)
{
    auto row = [](const char* name, double As, double MRd, double MR, double kx, double diameter)
    {
        structUitvoerRegel r;
        r.laag1 = name;
        r.As = As;
        r.MRd = MRd;
        r.MR = MR;
        r.kx = kx;
        r.scheurWaarde = diameter;
        return r;
    };
    const std::vector<structUitvoerRegel> rows = {
        row("a", 400, -80, 30, 0.2, 16), row("b", 300, 60, -50, 0.1, 20), row("c", 500, 70, 40, 0.3, 12)};
    const struct
    {
        int selection;
        const char* order;
    } cases[] = {{0, "bac"}, {1, "cab"}, {2, "bca"}, {3, "acb"}, {4, "abc"}, {5, "bac"}, {7, "abc"}};
    for (const auto& c : cases)
    {
        std::vector<structUitvoerRegel> sorted = rows;
        CVelbTabelKrg::SorteerTabel(c.selection, sorted);
        std::string order;
        for (const auto& r : sorted)
            order += r.laag1.GetString();
        EXPECT_EQ(order, c.order) << c.selection;
    }
}
} // namespace

namespace
{
// A result with one marked layout on the bottom face: a short strength detail (status 0) and a crack
// detail with the values of a control of cracking without calculation, as the rules fill them at ss for
// bars Ø phi at the spacing s (wk 0.4; (7.6N): Økm = Ø*s x (2.9 / 2.9) x (0.4 x 245) / (2 x (500 - 454))).
CBerekeningResultaat DetailResult(double s, double sigmaS = 360, double phi = 16)
{
    auto r = std::make_unique<structBerekeningResultaat>();
    r->kxMax = 0.617;
    r->regels[1].push_back(structUitvoerRegel{"4\xD8"
                                              "16",
                                              "", 804, -151.9, -121.2, 0.16, 0.59, 16, 423, 0, ""});
    for (int kind = 0; kind < 2; ++kind)
    {
        structDetail& d = r->details[2 + kind].emplace_back();
        d.laag1 = "4\xD8"
                  "16";
        d.xu = 73.9;
        d.d = 454;
        d.MR = -121.2;
    }
    const NormFnRecord* norm = KRLIB_GetNormFnPointer(DOMEIN_BETON);
    const double factor = (2.9 / 2.9) * (0.4 * 245) / (2 * (500 - 454));
    auto* t = new KRBET_SCHEUR_TUSSEN{}; // the handle's owner deletes it, as it deletes the rules' own
    t->kx = 1;
    t->wmax = 0.4;
    t->wk = 0.37; // of 7.3.4, no figure of a check without calculation
    t->sigmaS = sigmaS;
    t->phi = phi;
    t->phiStar = phi / factor;
    t->sigmaLim72N = EN2_P11_7_3_3b_table_7_2_N(norm, t->phiStar, 0.4);
    t->phiStarSigma = EN2_P11_7_3_3_table_7_2_N(norm, sigmaS, 0.4, nullptr);
    t->phiKm = t->phiStarSigma * factor;
    t->fctEff = 2.9;
    t->kc = 0.4;
    t->hcr = 245;
    t->h = 500;
    t->d = 454;
    t->s = s;
    t->sMax73N = EN2_P11_7_3_3_table_7_3_N(norm, sigmaS, 0.4);
    t->sigmaLim73N = EN2_P11_7_3_3b_table_7_3_N(norm, s, 0.4);
    r->details[3].back().tussenResultaten.Handle()->pScheur = t;
    return r;
}

std::string DetailText(short norm, double s, double sigmaS = 360, double phi = 16)
{
    vlbtest::Printout p("beam-300x500.vlb", {5});
    p.doc->algemeen.norm = norm;
    p.setting.Automatic(true);
    p.renderer.SetResults(p.WithInput(DetailResult(s, sigmaS, phi)));
    EXPECT_EQ(p.renderer.RunOutput(4, 0, nullptr, nullptr), 0);
    return p.setting.drive.ReadFile("test.txt");
}

// The 7.3.3 lines compute as printed: Ø*s is Table 7.2N's 10 mm at 360 N/mm2 (wk 0.4), and (7.6N) gives Økm
// = 10.00 x (2.900 / 2.9) x (0.400 x 245.0) / (2 x (500.0 - 454.0)) = 10.65 < 16. A rule whose value is at
// its limit meets it (s <= smax, Ø <= Økm, 7.3.3(2)), and so does one whose ss lies a billionth above the
// stress its table allows at s or Ø* (the table's MR put ss there, and the root's last digits give smax
// 125 - 4e-7, Økm 12 - 2e-8), the two printed as one number; a hundred-thousandth above it is beyond the
// limit. Either rule suffices.
// Under Art. 7.3.1 the crack width the tables are read at: kx wmax = 0.40, not the 0.37 of 7.3.4.
TEST(RendererDetail, CrackDetailComputesAsPrintedAndMeetsItsLimitAtIt)
{
    const std::string text = DetailText(NORM_EC_NL, 99.995);
    EXPECT_NE(text.find("16.0  > 10.00 * (2.900 / 2.9) * (0.400 * 245.0) / (2 * (500.0 - 454.0)) = 10.7"),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("kx              =     1.00                 wk        =     0.40 mm"),
              std::string::npos);
    // Table 7.3N allows 340 N/mm2 at s = 125 and 358.8 at 101.5, Table 7.2N 334.694 at Ø* = 12 / 1.0652.
    const double at125 = 340, at1015 = 358.8, at12 = 320 + (12 - 12 / (98.0 / 92)) / 2 * 40;
    const struct
    {
        double s, sigmaS, phi;
        const char* line;
        bool meets;
    } cases[] = {
        {99.995, 360, 16, "100 <= 100", true},
        {125, at125 * (1 + 1e-9), 16, "125 <= 125", true},
        {125, at125 * (1 + 1e-5), 16, "125  > 125", false},
        {101.5, at1015 * (1 + 1e-9), 16, "102 <= 102", true},
        {100.5, 360, 16, "100  > 100", false},
        {120, 360, 16, "120  > 100", false},
        {200, at12 * (1 + 1e-9), 12,
         "12.0 <= 11.27 * (2.900 / 2.9) * (0.400 * 245.0) / (2 * (500.0 - 454.0)) = 12.0", true},
        {200, at12 * (1 + 1e-5), 12,
         "12.0  > 11.27 * (2.900 / 2.9) * (0.400 * 245.0) / (2 * (500.0 - 454.0)) = 12.0", false},
    };
    for (const auto& c : cases)
    {
        const std::string t = DetailText(NORM_EC_NL, c.s, c.sigmaS, c.phi);
        EXPECT_NE(t.find(std::string(c.line) + "\n"), std::string::npos) << c.line << "\n" << t;
        EXPECT_EQ(t.find("does not complain") == std::string::npos, c.meets) << c.line;
        EXPECT_NE(t.find(c.meets ? "does complain" : "does not complain"), std::string::npos) << c.line;
    }
}

// The operands of (7.6N) print with the digits Økm is computed from: the example slab's bottom Ø12-125 at
// 340 N/mm2 has Ø*s = 11.00 (Table 7.2N, wk 0.4, between 320 and 360), fct,eff 2.5649, hcr 123.4 and d 211:
// 11.00 x (2.565 / 2.9) x (0.400 x 123.4) / (2 x (250.0 - 211.0)) = 6.157, printed 6.2. With the operands to
// whole millimetres and two decimals the line read 11.0 x (2.56 / 2.9) x (0.40 x 123) / (2 x (250 - 211)),
// which is 6.1, against the 6.2 it printed.
TEST(RendererDetail, TheOperandsOf76NPrintWithTheDigitsUsed)
{
    vlbtest::Printout p("slab-250.vlb", {5});
    EXPECT_NE(
        TextOutput(p).find("12.0  > 11.00 * (2.565 / 2.9) * (0.400 * 123.4) / (2 * (250.0 - 211.0)) = 6.2\n"),
        std::string::npos);
}

// Past Table 7.3N's last row (360 N/mm2 at wk 0.4) the table gives no largest spacing: the line says so
// instead of "222 > 0", and the verdict is the one of Table 7.2N. The example beam 1200 high, bottom 2Ø12:
// - MRd: below Mcr = 2.896 x 300 x 1200^2 / 6 = 208.5 kNm, so As / 1.25 = 181.0 mm2 is credited (Dutch
//   annex) at 465.9 N/mm2: 84.3 kN at z = 1146, MRd = 96.6 kNm; MR;freq is bounded by it (remarks 6 and 8).
// - At MR = 96.6 kNm the cracked section (alpha_e rho = 6.09 x 226.2 / (300 x 1156) = 0.00397, x = 0.0852 d
//   = 98.5, z = 1156 - 98.5 / 3 = 1123.2) has ss = 96.6e6 / (226.2 x 1123.2) = 380.2 N/mm2 > 360.
// - Table 7.2N: Ø*s = 10 - 2 x 20.2 / 40 = 8.99; (7.6N): Økm = 8.99 x (2.896 / 2.9) x (0.400 x 598.2) /
//   (2 x (1200 - 1156)) = 24.4 >= 12: the layout complies.
TEST(RendererDetail, PastTheLastRowOfTable73NNoLargestSpacingIsPrinted)
{
    vlbtest::Printout p("beam-300x500.vlb", {4, 5});
    p.doc->geometrie.h = 1200;
    p.doc->wapening.BerekenEffectieveHoogte();
    auto lijst = std::make_unique<CWapeningCombinatieArray>();
    lijst->Add(structWapeningCombinatie{2, 0, 0, 0, 12, 0, 0, 0, 1, 1, 0});
    p.doc->combinaties.combinaties[1] = std::move(lijst);
    const std::string text = TextOutput(p);
    EXPECT_NE(text.find("2\xC3\x98"
                        "12                             226  -96.6  -96.6 1146"),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("ss              =    380.2 N/mm2"), std::string::npos);
    EXPECT_NE(text.find("12.0 <= 8.99 * (2.896 / 2.9) * (0.400 * 598.2) / (2 * (1200.0 - 1156.0)) = 24.4\n"
                        "s <= smax   (tabel 7.3N)\n"
                        "222     tabel 7.3N gives no smax for ss = 380.2 N/mm2\n"
                        "does complain to cracks condition"),
              std::string::npos)
        << text;
    EXPECT_EQ(text.find("> 0\n"), std::string::npos);
}

// A mask is written under its line as it stands in the text list; a field that prints wider than it is
// written ("%8.1f": 8 places for 5) moved the attributes after it, and the raised 2 of "N/mm2" stood on the
// slash. The attributes stay on their characters: ss, N/mm2 with its 2 raised, kx and wk with k lowered.
TEST(RendererDetail, MasksStayOnTheirCharactersBehindWideFields)
{
    vlbtest::Printout p("slab-250.vlb", {5});
    krgrf::Document doc;
    ASSERT_NO_FATAL_FAILURE(DisplayList(p, doc));
    auto attribuut = [&](const std::string& begin, const std::string& teken, size_t na = 0)
    {
        for (const krgrf::Page& page : doc.pages)
            for (const krgrf::Element& e : page.elements)
                if (const auto* t = std::get_if<krgrf::Text>(&e.item); t && t->text.rfind(begin, 0) == 0)
                {
                    const size_t at = t->text.find(teken, na);
                    return at < t->attr.size() ? t->attr[at] : ' ';
                }
        return '?';
    };
    EXPECT_EQ('F', attribuut("ss ", "s", 1));
    EXPECT_EQ('G', attribuut("ss ", "2"));
    EXPECT_EQ(' ', attribuut("ss ", "/"));
    EXPECT_EQ('F', attribuut("kx    ", "x"));
    EXPECT_EQ('F', attribuut("kx    ", "k", 2));
}

// Every unit of an area or a stress on the sheets is written mm² and N/mm², as the tables' heads write
// them: the shear block's stirrups and As,min, then the detail tables' units and the remark on the concrete
// of the shear values ([135]) printed a plain "[mm2]" and "[N/mm2]" beside them. The text lists keep their
// "mm2": the power is raised by its mask.
TEST(RendererDetail, EveryAreaAndStressOnTheSheetsIsInMmSquared)
{
    for (const char* example : testkit::kExampleProjects)
    {
        SCOPED_TRACE(example);
        vlbtest::Printout p(example);
        krgrf::Document doc;
        ASSERT_NO_FATAL_FAILURE(DisplayList(p, doc));
        int units = 0;
        for (const krgrf::Page& page : doc.pages)
            for (const krgrf::Element& e : page.elements)
                if (const auto* t = std::get_if<krgrf::Text>(&e.item))
                    for (size_t at = t->text.find("mm2"); at != std::string::npos;
                         at = t->text.find("mm2", at + 1))
                    {
                        ++units;
                        EXPECT_TRUE(at + 2 < t->attr.size() && t->attr[at + 2] == 'G') << t->text;
                    }
        EXPECT_GE(units, 8);
    }
}

// The input's lines end at the right-hand rule (80 columns): the reinforcement's list of both faces moves
// its bottom column left by the blanks it had too many, head and values together, and the steel's
// stress-strain diagram gives up a blank before its colon.
TEST(Renderer, TheInputsLinesEndAtTheRule)
{
    vlbtest::Printout p("t-beam-compression-layer.vlb", {0});
    const std::string text = TextOutput(p);
    std::istringstream lines(text);
    std::string line;
    while (std::getline(lines, line))
        EXPECT_LE(std::count_if(line.begin(), line.end(), [](char c) { return (c & 0xC0) != 0x80; }), 80)
            << line; // characters, not the bytes of UTF-8
    EXPECT_NE(text.find("                                                     Top                  Bottom\n"
                        "Preselect diameters                :               10,12                16,20,25\n"),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("Type of stress strain diagram           : Bi-linear diagram with climbing branch\n"),
              std::string::npos);
}

TEST(RendererDetail, KxVerdictUnderTheDutchAnnexOnly)
{
    EXPECT_NE(DetailText(NORM_EC_NL, 50).find("= 0.6170 complies"), std::string::npos);
    const std::string belgisch = DetailText(NORM_EC_B, 50);
    EXPECT_NE(belgisch.find("kx = xu/d =  73.90 /  454.00 = 0.1628\n"), std::string::npos);
    EXPECT_EQ(belgisch.find("complies"), std::string::npos);
    // The crack detail's title names the quasi-permanent moment outside the Dutch annex.
    EXPECT_NE(belgisch.find("Detail output MR;qp bottom reinforcement"), std::string::npos);
}

TEST(RendererDetail, OnlyStrengthDetailsHaveTableOfContentsEntries)
{
    vlbtest::Printout p("beam-300x500.vlb", {3, 4, 5});
    p.setting.info.SetKoppeling(1);
    p.setting.info.SetKoppelingUitvoerBestand("C:\\toc.ovz");
    p.renderer.SetResults(p.WithInput(DetailResult(50)));
    ASSERT_EQ(p.renderer.RunOutput(3, 0, nullptr, nullptr), 0);
    krgrf::Document doc;
    std::string error;
    ASSERT_TRUE(krgrf::ReadDisplayList(p.setting.drive.ReadFile("toc.ovz"), doc, error)) << error;
    std::vector<int> codes;
    for (const krgrf::TocEntry& e : doc.toc)
        codes.push_back(e.code);
    EXPECT_EQ(codes, (std::vector<int>{18001, 18006, 18006, 18007}));
}

// Dimensions at the int limits (no page or file lets them in) are chained in a wide type: every label is
// the exact distance, with no sum of two dimensions wrapping round.
TEST(RendererFigure, DimensionChainsAtTheIntLimitsLabelExactDistances)
{
    const int most = std::numeric_limits<int>::max(), least = std::numeric_limits<int>::min();
    for (int vorm = 0; vorm <= 25; ++vorm)
    {
        vlbtest::Printout p("beam-300x500.vlb", {1});
        p.setting.Automatic(true);
        CVelbarnDoc& d = *p.doc;
        d.geometrie.vorm = static_cast<WORD>(vorm);
        d.geometrie.b = most;
        d.geometrie.h = most;
        d.geometrie.b1 = least;
        d.geometrie.h1 = most;
        d.geometrie.b2 = most;
        d.geometrie.h2 = least;
        d.geometrie.druklaag = 1;
        d.geometrie.hoogteDruklaag = least;
        d.dekking.zijDekking = most;
        d.dekking.dekkingBeugel[0] = most;
        d.dekking.dekkingBeugel[1] = least;
        d.wapening.beugelDiameter = 1e300;
        d.wapening.wap2eLaag[0] = d.wapening.wap2eLaag[1] = 1;
        d.wapening.afstandTussenLagen[0] = -1e300;
        p.renderer.SetResults(p.WithInput(std::make_unique<structBerekeningResultaat>()));
        ASSERT_EQ(p.renderer.PrepareDevice(4, nullptr, nullptr), 0);
        p.renderer.InitFiguur(0, 0, 150, 150, 0, 0, 1e9, 1e9, true, true, 0);
        const tagTHDC* dc = p.renderer.GetDC();
        const size_t before = krg_GetDocument(dc)->pages.back().elements.size();
        p.renderer.TekenMaatvoering();
        p.renderer.EindFiguur(); // the labels that did not fit between their ticks stand now
        std::vector<long long> labels;
        const auto& elements = krg_GetDocument(dc)->pages.back().elements;
        for (size_t i = before; i < elements.size(); ++i)
            if (const auto* t = std::get_if<krgrf::Text>(&elements[i].item))
                labels.push_back(std::stoll(t->text));
        krg_End(p.renderer.GetDC());
        ASSERT_FALSE(labels.empty()) << vorm;
        EXPECT_TRUE(std::all_of(labels.begin(), labels.end(), [](long long v) { return v > 0; })) << vorm;
        // The overall width, from 0 to b, and the overall height.
        EXPECT_NE(std::count(labels.begin(), labels.end(), static_cast<long long>(most)), 0) << vorm;
        // From the hoogteDruklaag line down to 0: h - least, past any int.
        EXPECT_NE(std::count(labels.begin(), labels.end(), static_cast<long long>(most) - least), 0) << vorm;
    }
}

TEST(RendererFigure, AContourWhoseEveryPointEndsItsEdgeOnlyMoves)
{
    vlbtest::Printout p("beam-300x500.vlb", {1});
    auto r = std::make_unique<structBerekeningResultaat>();
    r->buitenContour = {{0, 0, 1}, {300, 0, 1}, {300, 500, 1}, {0, 500, 1}};
    r->laagContour = {{0, 450, 0}, {300, 450, 0}, {300, 500, 1}, {0, 500, 0}};
    p.renderer.SetResults(p.WithInput(std::move(r)));
    p.setting.info.SetKoppeling(1);
    p.setting.info.SetKoppelingUitvoerBestand("C:\\contour.ovz");
    ASSERT_EQ(p.renderer.RunOutput(3, 0, nullptr, nullptr), 0);
    krgrf::Document doc;
    std::string error;
    ASSERT_TRUE(krgrf::ReadDisplayList(p.setting.drive.ReadFile("contour.ovz"), doc, error)) << error;
    // Lines of the figure that are no dimension chain: the chains are 5.5 mm and more outside the section.
    size_t lines = 0;
    for (const krgrf::Page& page : doc.pages)
        for (const krgrf::Element& e : page.elements)
            if (const auto* l = std::get_if<krgrf::Line>(&e.item); l && e.figure >= 0 && !l->rule &&
                                                                   std::abs(l->a.y - l->b.y) < 0.01 &&
                                                                   std::abs(l->a.x - l->b.x) > 40)
                ++lines;
    // Of the layer's edges along its width only the one after a point without its flag; of the outer
    // contour none; and the chain of the overall width above.
    EXPECT_EQ(lines, 1u + 1u);
}
} // namespace

// The dimension chains of the section figure, the labels of the detail diagrams and the shear sketch of
// every example: short chains (the covers and stirrups, 25 + 8) put their figures outside the chain, the
// force and strain labels stay in their diagrams, and the sketch beside the shear lines keeps the next
// section's heading below it.
TEST(RendererFigure, TextsOfAFigureNeitherOverlapNorLeaveTheSheet)
{
    for (const char* example : {"beam-300x500", "t-beam-compression-layer", "slab-250"})
    {
        vlbtest::Printout p((std::string(example) + ".vlb").c_str(), {1, 2, 3, 5});
        krgrf::Document doc;
        ASSERT_NO_FATAL_FAILURE(DisplayList(p, doc));
        vlbtest::FigureTextsStandClear(doc, example);
    }
}

// The figures of the section's dimension chains stand beside the section: a figure past the section's
// outline, where the chains across it stand, is one carried beyond its chain's end, on its chain's line
// carried on to it (the T-beam's top cover "25" stood above the section, among the chains above it, with no
// line to its chain), and no figure stands on the ticks of another chain (the compression layer's "70" stood
// on the ticks of the top cover's "10").
TEST(RendererFigure, ChainFiguresStayBesideTheSectionAndOffOtherTicks)
{
    const struct
    {
        const char* example;
        int druklaag; // the compression layer's height, 0 as the example has it
    } cases[] = {{"t-beam-compression-layer.vlb", 70},
                 {"t-beam-compression-layer.vlb", 60},
                 {"beam-300x500.vlb", 0},
                 {"slab-250.vlb", 0}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(std::string(c.example) + " " + std::to_string(c.druklaag));
        vlbtest::Printout p(c.example, {1});
        if (c.druklaag != 0)
        {
            RoomyTBeam(p);
            p.doc->geometrie.hoogteDruklaag = c.druklaag;
        }
        krgrf::Document doc;
        ASSERT_NO_FATAL_FAILURE(DisplayList(p, doc));
        const auto withFigure = std::find_if(doc.pages.begin(), doc.pages.end(),
                                             [](const krgrf::Page& pg) { return !pg.figures.empty(); });
        ASSERT_NE(withFigure, doc.pages.end());
        const krgrf::Page& page = *withFigure;
        // The section's outline: the lines drawn before its bars.
        vlbtest::Box outline{1e9f, 1e9f, -1e9f, -1e9f, "outline"};
        std::vector<krgrf::Line> ticks, lines;
        std::vector<std::pair<vlbtest::Box, bool>> figures; // and whether it stands at 90 degrees
        bool bars = false;
        for (const krgrf::Element& e : page.elements)
        {
            if (e.figure < 0)
                continue;
            bars = bars || std::holds_alternative<krgrf::Polygon>(e.item);
            if (const auto* l = std::get_if<krgrf::Line>(&e.item))
            {
                if (!bars)
                {
                    outline.x0 = std::min({outline.x0, l->a.x, l->b.x});
                    outline.y0 = std::min({outline.y0, l->a.y, l->b.y});
                    outline.x1 = std::max({outline.x1, l->a.x, l->b.x});
                    outline.y1 = std::max({outline.y1, l->a.y, l->b.y});
                }
                else if (std::abs(l->a.x - l->b.x) > 0.01f && std::abs(l->a.y - l->b.y) > 0.01f)
                    ticks.push_back(*l); // the oblique stroke of a tick
                else
                    lines.push_back(*l);
            }
            else if (const auto* t = std::get_if<krgrf::Text>(&e.item))
                figures.emplace_back(vlbtest::BoxOf(doc, *t), std::abs(t->angle - 90) < 0.01f);
        }
        ASSERT_TRUE(bars);
        ASSERT_FALSE(figures.empty());
        // A line along a figure (within an em of it across) that reaches from the outline to it.
        const float em = doc.FontOf(1).height;
        auto carried = [&](const vlbtest::Box& f, bool vertical)
        {
            return std::any_of(lines.begin(), lines.end(),
                               [&](const krgrf::Line& l)
                               {
                                   if (vertical)
                                       return std::abs(l.a.x - l.b.x) < 0.01f && l.a.x > f.x0 - em &&
                                              l.a.x < f.x1 + em &&
                                              std::min(l.a.y, l.b.y) <= std::max(f.y0, outline.y0) + 0.01f &&
                                              std::max(l.a.y, l.b.y) >= std::min(f.y1, outline.y1) - 0.01f;
                                   return std::abs(l.a.y - l.b.y) < 0.01f && l.a.y > f.y0 - em &&
                                          l.a.y < f.y1 + em &&
                                          std::min(l.a.x, l.b.x) <= std::max(f.x0, outline.x0) + 0.01f &&
                                          std::max(l.a.x, l.b.x) >= std::min(f.x1, outline.x1) - 0.01f;
                               });
        };
        for (const auto& [f, vertical] : figures)
        {
            const bool past = vertical ? f.y0 < outline.y0 - 0.01f || f.y1 > outline.y1 + 0.01f
                                       : f.x0 < outline.x0 - 0.01f || f.x1 > outline.x1 + 0.01f;
            if (past)
            {
                EXPECT_TRUE(carried(f, vertical)) << f.text << " past the outline, with no line to its chain";
            }
            // The letters (a little inside the figure's box) cross no tick.
            const vlbtest::Box letters{f.x0 + 0.3f, f.y0 + 0.3f, f.x1 - 0.3f, f.y1 - 0.3f, f.text};
            for (const krgrf::Line& tick : ticks)
                EXPECT_FALSE(vlbtest::Crosses(tick, letters))
                    << f.text << " on a tick at " << (tick.a.x + tick.b.x) / 2 << ", "
                    << (tick.a.y + tick.b.y) / 2;
        }
    }
}

// The figures of the short segments of the T-beam's chains stand beside their own segments: the bottom
// covers' "35" and "10" were carried above the second layer's "50", so that the chain right of the web read
// 50 / 35 / 10 upwards while its segments are 35, 10 and 50.
TEST(RendererFigure, ChainFiguresStandBesideTheirOwnSegments)
{
    vlbtest::Printout p("t-beam-compression-layer.vlb", {1});
    const double b = p.doc->geometrie.b, h = p.doc->geometrie.h;
    krgrf::Document doc;
    ASSERT_NO_FATAL_FAILURE(DisplayList(p, doc));
    const auto withFigure = std::find_if(doc.pages.begin(), doc.pages.end(),
                                         [](const krgrf::Page& pg) { return !pg.figures.empty(); });
    ASSERT_NE(withFigure, doc.pages.end());
    const krgrf::Page& page = *withFigure;
    const krgrf::Figure& box = page.figures.front();
    // Millimetres of the sheet per millimetre of the section (the world box -100 .. b + 100, -100 .. h + 200)
    // and the section's right and bottom edges on the sheet.
    const double k = std::min(box.w / (b + 200), box.h / (h + 300));
    const float right = static_cast<float>(box.x + (box.w - (b + 200) * k) / 2 + (100 + b) * k);
    const float bottom = static_cast<float>(box.y + box.h - (box.h - (h + 300) * k) / 2 - 100 * k);
    // The first chain right of the section: its line and its ticks (their strokes across it).
    float chain = 1e9f;
    for (const krgrf::Element& e : page.elements)
        if (const auto* l = std::get_if<krgrf::Line>(&e.item);
            l && e.figure >= 0 && std::abs(l->a.x - l->b.x) < 0.01f && l->a.x > right + 1)
            chain = std::min(chain, l->a.x);
    std::vector<float> ticks;
    std::vector<vlbtest::Box> figures; // beside it, over the section's lowest 100 mm
    for (const krgrf::Element& e : page.elements)
    {
        if (e.figure < 0)
            continue;
        if (const auto* l = std::get_if<krgrf::Line>(&e.item);
            l && std::abs(l->a.y - l->b.y) < 0.01f && std::abs((l->a.x + l->b.x) / 2 - chain) < 0.05f)
            ticks.push_back(l->a.y);
        else if (const auto* t = std::get_if<krgrf::Text>(&e.item); t && std::abs(t->angle - 90) < 0.01f)
            if (const vlbtest::Box f = vlbtest::BoxOf(doc, *t);
                f.x1 > right - 10 && f.x1 < chain && (f.y0 + f.y1) / 2 > bottom - 100 * k)
                figures.push_back(f);
    }
    std::sort(ticks.begin(), ticks.end());
    std::sort(figures.begin(), figures.end(),
              [](const vlbtest::Box& a, const vlbtest::Box& c) { return a.y0 > c.y0; });
    std::string upwards;
    for (const vlbtest::Box& f : figures)
    {
        upwards += (upwards.empty() ? "" : " / ") + f.text;
        const float middle = (f.y0 + f.y1) / 2;
        const auto above = std::lower_bound(ticks.begin(), ticks.end(), middle);
        ASSERT_TRUE(above != ticks.begin() && above != ticks.end()) << f.text << " beyond its chain";
        EXPECT_NEAR(*above - *(above - 1), std::stod(f.text) * k, 0.05)
            << f.text << " beside another segment";
    }
    EXPECT_EQ(upwards, "35 / 10 / 50");
}

// A value of a detail's diagrams or force table that rounds to zero is printed without a sign: the force of
// the concrete at the compression layer's boundary printed "-0.0" in the diagram and "-0.000" in the table,
// and a zero force at a negative arm "-0.000" for its moment.
TEST(RendererFigure, DiagramAndTableValuesThatRoundToZeroHaveNoSign)
{
    for (const char* example : testkit::kExampleProjects)
    {
        SCOPED_TRACE(example);
        vlbtest::Printout p(example, {5});
        krgrf::Document doc;
        ASSERT_NO_FATAL_FAILURE(DisplayList(p, doc));
        int zeros = 0;
        for (const krgrf::Page& page : doc.pages)
            for (const krgrf::Element& e : page.elements)
                if (const auto* t = std::get_if<krgrf::Text>(&e.item); t && e.figure >= 0)
                {
                    EXPECT_FALSE(std::regex_match(t->text, std::regex(" *-0\\.0* *"))) << t->text;
                    zeros += std::regex_match(t->text, std::regex(" *0\\.0* *"));
                }
                else if (t)
                {
                    EXPECT_FALSE(std::regex_search(t->text, std::regex("(^| )-0\\.0+( |$)"))) << t->text;
                }
        EXPECT_GT(zeros, 0);
    }
}

// The values of a detail's strain and stress diagrams stand off the diagrams' lines: a value at the height
// of a line of the stress outline ("0.0" at the boundary of the compression layer, "-193.2" on the curve)
// moves off it, up or down, or sideways.
TEST(RendererFigure, DetailValuesStandOffTheDiagramsLines)
{
    for (const char* example : testkit::kExampleProjects)
    {
        SCOPED_TRACE(example);
        vlbtest::Printout p(example, {5});
        if (std::string(example).rfind("t-beam", 0) == 0)
        {
            RoomyTBeam(p);
            p.doc->geometrie.hoogteDruklaag = 70;
            CWapeningCombinatieArray& bottom = *p.doc->combinaties.GetCombinaties(1);
            for (INT_PTR i = 0; i < bottom.GetSize(); ++i)
                bottom[i].detail = bottom[i].aantal2 > 0 ? 1 : 0;
        }
        krgrf::Document doc;
        ASSERT_NO_FATAL_FAILURE(DisplayList(p, doc));
        size_t values = 0;
        for (const krgrf::Page& page : doc.pages)
            for (const krgrf::Element& e : page.elements)
                if (const auto* t = std::get_if<krgrf::Text>(&e.item); t && e.figure >= 0)
                {
                    ++values;
                    const vlbtest::Box box = vlbtest::BoxOf(doc, *t);
                    for (const krgrf::Element& o : page.elements)
                        if (const auto* l = std::get_if<krgrf::Line>(&o.item); l && o.figure == e.figure)
                        {
                            EXPECT_FALSE(vlbtest::Crosses(*l, box))
                                << "sheet " << page.number << ": " << box.text;
                        }
                }
        EXPECT_GE(values, 6u);
    }
}
