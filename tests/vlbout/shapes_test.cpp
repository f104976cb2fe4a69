// The layout of the printout of projects made here, one of every shape family, at every font height the
// output settings offer, on the printer's sheet and on the screen: their bars lie in rows a few millimetres
// apart (bars of two diameters in one layer stand on one line below, so that their middles lie half the
// difference of the diameters apart), both faces have details, one face two layers, and the project's names
// are long. The examples' bar rows lie apart: on a T-beam with 2Ø25 + 1Ø20 / 2Ø25 below (rows 52.5 and 50 mm
// from the bottom) the strength detail printed "16.87" over "18.72" and the MR;freq detail "1.79" over
// "2.00" at 10 points.
#include "layout.h"
#include "model.h"
#include "projects.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace
{
struct Family
{
    const char* name;
    std::vector<int> codes; // the shape codes of the family, as the geometry page offers them
};

// Every shape code of the geometry page, by family.
const Family kFamilies[] = {
    {"rectangle", {VORM_RECHTHOEK}},
    {"L", {VORM_L1, VORM_L2, VORM_L3, VORM_L4}},
    {"T", {VORM_T1, VORM_T2, VORM_T3, VORM_T4}},
    {"KR", {VORM_KR1, VORM_KR2}},
    {"U", {VORM_U1, VORM_U2, VORM_U3, VORM_U4}},
    {"box", {VORM_KOKER}},
    {"I", {VORM_I, VORM_I2}},
    {"H", {VORM_H}},
    {"Z", {VORM_Z1, VORM_Z2}},
    {"A", {VORM_A1, VORM_A2}},
    {"B", {VORM_B1, VORM_B2, VORM_B3}},
};

void PrintTo(const Family& f, std::ostream* os)
{
    *os << f.name;
}

// The details of a face in a model: their titles.
int Details(const krgrf::Document& doc, const char* face)
{
    int details = 0;
    for (const krgrf::Page& page : doc.pages)
        for (const krgrf::Element& e : page.elements)
            if (const auto* t = std::get_if<krgrf::Text>(&e.item); t && t->flow &&
                                                                   t->text.rfind("Detail output", 0) == 0 &&
                                                                   t->text.find(face) != std::string::npos)
                ++details;
    return details;
}

class PrintoutLayout : public testing::TestWithParam<Family>
{
};

// Every value on every sheet stands as itself: no text over another or over a line or an arrowhead of a
// figure, none beside another on its line closer than two blanks, no label or heading at the foot of a sheet
// without what follows it, no figure beginning a sheet without its title. The family's shape codes take the
// heights in turn, so that each code is printed and each family at every height; the first (the T-beam T1) at
// 10 and 16 points.
TEST_P(PrintoutLayout, EveryValueOfAProjectWithBarRowsAFewMillimetresApartStandsAsItself)
{
    const Family& f = GetParam();
    for (int height = 4; height <= 16; ++height)
    {
        const int vorm = f.codes[static_cast<size_t>((height + 2) % 6) % f.codes.size()];
        const std::unique_ptr<CVelbarnDoc> doc = vlbtest::Project(vorm);
        const struct
        {
            const char* what;
            int mode, screen, printer;
        } outputs[] = {{"printer", OUTPUT_PRINTER, 10, height}, {"screen", OUTPUT_SCREEN, height, 10}};
        for (const auto& o : outputs)
        {
            const std::string name = std::string(f.name) + " shape " + std::to_string(vorm) + " " + o.what +
                                     " " + std::to_string(height);
            SCOPED_TRACE(name);
            const krgrf::Document model = vlbtest::Model(*doc, o.mode, o.screen, o.printer);
            // Both faces' details: the strength and the crack detail of each marked combination.
            EXPECT_GE(Details(model, " top "), 2) << name;
            EXPECT_GE(Details(model, " bottom "), 2) << name;
            vlbtest::FigureTextsStandClear(model, name);
            vlbtest::FiguresStayInTheirFrame(model, name);
            vlbtest::LabelsStayWithTheirValues(model, name);
            vlbtest::FiguresFollowTheirLines(model, name);
            if (std::strcmp(f.name, "T") == 0 && o.mode == OUTPUT_PRINTER && (height == 10 || height == 16))
                vlbtest::SaveSheets(model, "printer-" + std::to_string(height) + "pt-t-beam-rows", 0,
                                    model.pages.size());
        }
    }
}

INSTANTIATE_TEST_SUITE_P(EveryShapeFamily, PrintoutLayout, testing::ValuesIn(kFamilies),
                         [](const testing::TestParamInfo<Family>& info)
                         { return std::string(info.param.name); });
} // namespace
