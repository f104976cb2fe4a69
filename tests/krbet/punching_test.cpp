// Punching shear (6.4, 11.6.4.1): where the rules answer otherwise than the self-test's cases (the
// register of expected failures gives the clause of each) and input they refuse.
#include "scenario.h"

#include <krbet/punching.h>
#include <krbet/shear.h>

#include <cmath>

using namespace krbet_test;

namespace
{

PonsPlaatsKolom Pos(int p)
{
    return static_cast<PonsPlaatsKolom>(p);
}

PonsKolomvormen Shape(int s)
{
    return static_cast<PonsKolomvormen>(s);
}

} // namespace

TEST(Punching, ResistancesByTheFormulas)
{
    // (11.6.50) has no lower limit of rho: 0.15 x 2 x 0.8 x (100 x 0.0049 x 50)^(1/3) x 2 x 200/5000 =
    // 0.05576
    double v1 = 0, v2 = 0, v = 0;
    EN2_P11_11_6_4_1_h2_frm_11_6_50_vlRd_c(0.15, 2, 0.0049, 50, 0.8, 200, 5000, 1.5, &v1, &v2, &v);
    EXPECT_TRUE(Rel(0.055763, v1) && Rel(0.096, v2) && Rel(0.096, v));
    // Table 6.1: the last column holds from c1/c2 = 3.0 on
    EXPECT_TRUE(Rel(0.8, EN2_P11_6_4_3_h3_T_6_1(1000)));
    // (6.52) divides by d, sr and u1: 0 is refused
    const double refused[][3] = {{0, 150, 1100}, {200, 0, 1100}, {200, 150, 0}};
    for (const auto& c : refused)
    {
        EXPECT_TRUE(std::isnan(EN2_P11_6_4_5_v_Rd_cs_frm_6_52(150000, c[0], c[1], 250, 435, c[2], 30, 1.5)));
        EXPECT_TRUE(
            std::isnan(EN2_P11_6_4_5_v_Rd_cs_frm_6_52_ongereduceerd(150000, c[0], c[1], 250, 435, c[2], 30)));
    }
}

TEST(Punching, ControlPerimeters)
{
    // Fig. 6.20 gives u1* for edge and corner columns only
    EXPECT_TRUE(std::isnan(EN2_P11_6_4_3_h4_u1ster(PONS_PLAATS_MIDDEN, PONS_VORM_ROND, 300, 300, 200)));
    EXPECT_TRUE(
        std::isnan(EN2_P11_6_4_3_h4_u1ster(PONS_PLAATS_MIDDEN, PONS_VORM_RECHTHOEKIG, 400, 300, 200)));
    // corner: (5000 - 400 - 300 - 200 - 100) / (pi/2) = 2546.5, the inverse of the corner perimeter
    EXPECT_TRUE(Rel(2546.4790894703256, EN2_P11_6_4_Bepaal_AfstandRandTotPeriferieBijLengteRechthoekig(
                                            PONS_PLAATS_HOEK, 400, 300, 200, 100, 5000)));
}

// The area a control perimeter encloses (c1 400, c2 300, edges 350 and 250, distance 350 to the centre of a
// round perimeter and 150 to the faces of a rectangular one): edge pi R^2/2 + 2 R (350 + 200) = 577422.6,
// corner pi R^2/4 + R (550 + 450) + 550 x 450 = 693711.3, and a parallel head at a corner the area of the
// perimeter without it.
TEST(Punching, ControlSectionArea)
{
    const struct
    {
        int head, columnShape, headShape, position, perimeterShape;
        double ui, Ai;
    } cases[] = {{1, 0, 0, 1, 1, 2199.6, 577422.6},
                 {0, 1, 0, 1, 1, 2199.6, 577422.6},
                 {1, 0, 0, 2, 1, 1549.8, 693711.3},
                 {0, 0, 0, 2, 1, 1549.8, 693711.3},
                 {1, 0, 0, 2, 0, 1535.6, 625171.5}};
    for (const auto& c : cases)
    {
        double ui = 0, Ai = 0;
        EN2_P11_6_4_2_OmtrekEnOppervlakPonsControleDoorsnede(
            static_cast<UITV_KOLOMKOP>(c.head), Pos(c.position), Shape(c.columnShape), c.headShape,
            Shape(c.perimeterShape), 400, 300, 350, 250, 350, 150, &ui, &Ai);
        EXPECT_TRUE(Rel(c.ui, ui) && Rel(c.Ai, Ai)) << c.head << c.columnShape << " " << c.position;
    }
}

TEST(Punching, LeastReinforcementRefusesNoSteel)
{
    for (SHORT code : {NORM_EC_NL, NORM_EC_CEN})
    {
        Norm n(code);
        EXPECT_TRUE(std::isnan(EN2_P11_9_4_3_Asw_min(n.Rec(), 30, 0, 800, 700, 30))); // no fyk
    }
}
