// Every value of a detail's diagrams clear of every line that is not its own, on every device: the projects
// where a leader passed another value's last digit or another force's arrowhead, two values stood at one
// point of the RTF's picture, or a value stood far from its arrow, at every offered height on the printer and
// in the RTF's pictures; and the checks see each such fault planted in a figure.
#include "check.h"
#include "projects.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace
{
using vlbtest::Detail;
using vlbtest::FailuresOf;
using vlbtest::Layered;
using vlbtest::ProjectOf;
using vlbtest::Saying;

// The projects of the review, each marked for its MRd detail: the section's leader passed the end of the
// layer's value (KR2, H, I, U1, L2, I2, and KR1 at 16 pt), the layer's leader the section's arrowhead (A1),
// two strains stood at one point of the RTF's picture (B3), a small force stood at the figure's edge 50 mm
// from its arrow (Z2 at 16 pt), the layer's force under the section's block with its leader across it (L2 at
// 16 pt).
const Layered kReview[] = {
    {"KR2_650x320_layer_50",
     VORM_KR2,
     650,
     320,
     150,
     80,
     150,
     80,
     45,
     30,
     50,
     "12;16",
     "12;16",
     {},
     {Detail(3, 16, 2, 12, 2, 12)},
     NORM_EC_CEN},
    {"H_800x500_layer_40",
     VORM_H,
     800,
     500,
     300,
     120,
     300,
     120,
     35,
     25,
     40,
     "16",
     "16",
     {},
     {Detail(4, 16, 0, 0)}},
    {"I_800x1600_layer_60",
     VORM_I,
     800,
     1600,
     300,
     200,
     300,
     200,
     35,
     25,
     60,
     "20;25",
     "20;25",
     {},
     {Detail(6, 25, 0, 0, 3, 25)}},
    {"U1_900x1300_layer_80",
     VORM_U1,
     900,
     1300,
     500,
     1000,
     0,
     0,
     35,
     25,
     80,
     "20;25",
     "20;25",
     {},
     {Detail(5, 25, 0, 0, 2, 25)}},
    {"L2_700x700_layer_60",
     VORM_L2,
     600,
     700,
     200,
     150,
     200,
     150,
     40,
     25,
     60,
     "16;20",
     "20;25",
     {},
     {Detail(4, 25, 0, 0, 2, 20)}},
    {"I2_1200x2500_layer_120",
     VORM_I2,
     1200,
     2500,
     300,
     250,
     300,
     250,
     35,
     20,
     120,
     "25;32",
     "25;32",
     {},
     {Detail(8, 32, 0, 0, 4, 25)},
     NORM_EC_NL,
     70},
    {"KR1_900x1000_layer_60",
     VORM_KR1,
     900,
     1000,
     250,
     150,
     250,
     150,
     40,
     25,
     60,
     "16;20",
     "20;25",
     {},
     {Detail(5, 25, 0, 0, 2, 25)}},
    {"A1_700x400_chamfered_layer_70",
     VORM_A1,
     700,
     400,
     80,
     60,
     107,
     100,
     40,
     25,
     70,
     "16",
     "16",
     {},
     {Detail(5, 16, 0, 0, 4, 16)}},
    {"B3_800x1500_layer_100",
     VORM_B3,
     800,
     1500,
     150,
     200,
     100,
     200,
     35,
     20,
     100,
     "25;32",
     "25;32",
     {},
     {Detail(4, 32, 0, 0, 4, 25)},
     NORM_EC_NL,
     65},
    {"Z2_1200x2500_layer_120",
     VORM_Z2,
     1200,
     2500,
     250,
     200,
     250,
     200,
     35,
     30,
     120,
     "32",
     "32",
     {},
     {Detail(4, 32, 0, 0)}},
};

class Clearance : public testing::TestWithParam<Layered>
{
};

// Their details' figures at every offered height, on the printer's sheet and in the RTF's pictures.
TEST_P(Clearance, EveryValueClearOfEveryLineNotItsOwnOnThePrinterAndInTheRtf)
{
    const Layered& p = GetParam();
    const std::unique_ptr<CVelbarnDoc> doc = ProjectOf(p);
    vlbtest::FigureCheck check(*doc, p.name);
    for (int height = 4; height <= 16; ++height)
        for (const int mode : {OUTPUT_PRINTER, OUTPUT_RTF})
            check.Check(mode, height,
                        std::string(p.name) + (mode == OUTPUT_RTF ? " rtf " : " printer ") +
                            std::to_string(height),
                        false, false);
}

INSTANTIATE_TEST_SUITE_P(Review, Clearance, testing::ValuesIn(kReview),
                         [](const testing::TestParamInfo<Layered>& info)
                         { return std::string(info.param.name); });
} // namespace
