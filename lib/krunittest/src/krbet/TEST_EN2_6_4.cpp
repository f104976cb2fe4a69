// The concrete rules' scenario of punching shear, 6.4 and 11.6.4.1 of EN 1992-1-1.
#include "krbet/TEST_EN2_6_4.h"

#include <krfrmlib/meldingen.h>
#include <krunittest/wrappers.h>

// The file's own helpers (named: the sources are compiled together).
namespace en2_6_4
{
const char kSource[] = "lib/krunittest/src/krbet/TEST_EN2_6_4.cpp";

void UnknownNorm(int line)
{
    MV_Warning("FALSE", kSource, line, "Unknown Eurocode NA");
}
} // namespace en2_6_4

BOOL TEST_EN2_6_4(STR_MVLIB_UNITTEST_CONTEXT* context, NormFnRecord* norm)
{
    using namespace en2_6_4;
    BOOL ok = 1;

    ok &= TESTPROC_EN2_P11_11_6_4_1_h2_frm_11_6_50_vlRd_c(context, 0.15, 2, 0.02, 50, 0.8, 200, 5000, 1.5,
                                                          0.08912, 0.096, 0.096, 0.001);
    ok &= TESTPROC_EN2_P11_11_6_4_1_h2_frm_11_6_50_vlRd_c(context, 0.15, 2, 0.0049, 50, 0.8, 200, 5000, 1.5,
                                                          0, 0.096, 0.096, 0.001);
    ok &= TESTPROC_EN2_P11_11_6_4_1_h2_frm_11_6_50_vlRd_c(context, 0.15, 2, 0.02, 50, 0.8, 200, 5000, 1.0,
                                                          0.08912, 0.064, 0.08912, 0.001);
    ok &= TESTPROC_EN2_P11_6_4_2_h1_eerste_u1(context, 300, 600, 0.001);
    ok &= TESTPROC_EN2_P11_6_4_2_h1_eerste_u1(context, 350, 700, 0.001);
    ok &= TESTPROC_EN2_P11_6_4_2_h1_eerste_u1_incl(context, 300, 100, 650, 0.001);
    ok &= TESTPROC_EN2_P11_6_4_2_h1_eerste_u1_incl(context, 350, 100, 750, 0.001);
    ok &= TESTPROC_NA2_P11_6_4_3_h6_BetaBovenGrens_fig_6_21N(context, norm, 2, 1.5, 1, 0.001);
    ok &= TESTPROC_NA2_P11_6_4_3_h6_BetaBovenGrens_fig_6_21N(context, norm, 0, 1.15, 1, 0.001);
    ok &= TESTPROC_NA2_P11_6_4_3_h6_BetaBovenGrens_fig_6_21N(context, norm, 1, 1.4, 1, 0.001);
    ok &= TESTPROC_NA2_P11_6_4_3_h6_BetaBovenGrens_fig_6_21N(context, norm, -1, 0, 0, 0.001);
    const struct
    {
        int position, shape;
        double c1, c2, d, u1ster;
    } reduced[] = {{0, 1, 300, 300, 200, 99999},  {0, 0, 400, 300, 200, 99999},
                   {1, 1, 300, 300, 200, 1727.9}, {1, 0, 400, 300, 200, 1956.6},
                   {1, 0, 400, 300, 100, 1228.3}, {2, 1, 300, 300, 200, 863.9},
                   {2, 0, 400, 350, 200, 1003.3}, {2, 0, 400, 350, 100, 614.2}};
    for (const auto& r : reduced)
    {
        ok &=
            TESTPROC_EN2_P11_6_4_3_h4_u1ster(context, r.position, r.shape, r.c1, r.c2, r.d, r.u1ster, 0.001);
    }
    ok &= TESTPROC_EN2_P11_6_4_5_fywd_ef(context, 1100, 500, 500, 0.001);
    ok &= TESTPROC_EN2_P11_6_4_5_fywd_ef(context, 900, 500, 475, 0.001);
    ok &= TESTPROC_EN2_P11_6_4_5_Asw_sr(context, 500000, 200, 1, 500, 1000, 30, 1333333, 0.001);
    ok &= TESTPROC_EN2_P11_6_4_4_h1_k(context, 190, 2, 0.001);
    ok &= TESTPROC_EN2_P11_6_4_4_h1_k(context, 210, 1.976, 0.001);
    ok &= TESTPROC_EN2_P11_6_4_5_v_Rd_s(context, 250000, 100000, 175000, 0.001);
    ok &= TESTPROC_EN2_P11_6_4_5_v_Rd_s(context, 200000, 100000, 125000, 0.001);
    ok &= TESTPROC_EN2_P11_6_4_5_v_Rd_s(context, 200000, 200000, 50000, 0.001);
    ok &= TESTPROC_EN2_P11_6_4_5_u_out_ef(context, 0.75, 300000, 500000, 200, 0.00225, 0.001);
    ok &= TESTPROC_EN2_P11_6_4_3_v_Ed(context, 0.75, 300000, 300, 500, 1.5, 0.001);
    ok &= TESTPROC_EN2_P11_6_4_3_h3_frm_6_42_beta(context, 200, 400, 150, 1.377, 0.001);
    ok &= TESTPROC_EN2_P11_6_4_3_h3_frm_6_43_beta(context, 10, 100, 15, 200, 1.225, 0.001);
    ok &= TESTPROC_EN2_P11_6_4_3_h3_frm_6_44_beta(context, 10, 100, 2, 25, 15, 12.1, 0.001);
    ok &= TESTPROC_EN2_P11_6_4_3_h3_frm_6_46_beta(context, 10, 100, 0.1, 0.001);
    const double table[][2] = {{0, 0.45}, {0.5, 0.45},   {1, 0.6}, {1.5, 0.65},
                               {2, 0.7},  {2.75, 0.775}, {3, 0.8}, {1000, 0}};
    for (const auto& t : table)
    {
        ok &= TESTPROC_EN2_P11_6_4_3_h3_T_6_1(context, t[0], t[1], 0.001);
    }
    ok &= TESTPROC_EN2_P11_6_4_5_v_Rd_cs_frm_6_52_ongereduceerd(context, 150000, 200, 150, 250, 435, 1100, 30,
                                                                112500, 0.001);
    ok &= TESTPROC_EN2_P11_6_4_5_v_Rd_cs_frm_6_52_ongereduceerd(context, 150000, 0, 150, 250, 435, 1100, 30,
                                                                0, 0.001);
    ok &= TESTPROC_EN2_P11_6_4_5_v_Rd_cs_frm_6_52_ongereduceerd(context, 150000, 200, 0, 250, 435, 1100, 30,
                                                                0, 0.001);
    ok &= TESTPROC_EN2_P11_6_4_5_v_Rd_cs_frm_6_52_ongereduceerd(context, 150000, 200, 150, 250, 435, 0, 30, 0,
                                                                0.001);

    switch (norm->sNorm)
    {
    case 2:
        ok &= TESTPROC_NA2_P11_6_4_5_h1_k_max(context, norm, 1.6, 0.001);
        break;
    case 3:
    case 4:
        ok &= TESTPROC_NA2_P11_6_4_5_h1_k_max(context, norm, 1.5, 0.001);
        break;
    default:
        UnknownNorm(__LINE__);
        break;
    }

    ok &= TESTPROC_EN2_P11_6_4_5_v_Rd_cs_frm_6_52_max(context, 1.5, 150000, 225000, 0.001);
    ok &= TESTPROC_EN2_P11_6_4_5_v_Rd_cs_frm_6_52_max(context, 2, 150000, 300000, 0.001);
    const double reinforced[][9] = {{150000, 200, 150, 250, 435, 1100, 30, 1.5, 112500},
                                    {150000, 200, 150, 250, 435, 1100, 30, 0.75, 112500},
                                    {150000, 200, 150, 250, 435, 1100, 30, 0.7, 105000},
                                    {150000, 0, 150, 250, 435, 1100, 30, 1.5, 0},
                                    {150000, 200, 0, 250, 435, 1100, 30, 1.5, 0},
                                    {150000, 200, 150, 250, 435, 0, 30, 1.5, 0},
                                    {0.383, 300, 1, 2.29, 325, 2785, 90, 1.5, 0.575}};
    for (const auto& r : reinforced)
    {
        ok &= TESTPROC_EN2_P11_6_4_5_v_Rd_cs_frm_6_52(context, r[0], r[1], r[2], r[3], r[4], r[5], r[6], r[7],
                                                      r[8], 0.001);
    }

    switch (norm->sNorm)
    {
    case 2:
        ok &= TESTPROC_EN2_P11_6_4_5_v_Rd_s_frm_6_52_max(context, norm, 0.383, 300, 1, 2.29, 325, 2785, 90,
                                                         1.6, 0.6881, 0.6128, 0.4009, 0.001);
        break;
    case 3:
    case 4:
        ok &= TESTPROC_EN2_P11_6_4_5_v_Rd_s_frm_6_52_max(context, norm, 0.383, 300, 1, 2.29, 325, 2785, 90,
                                                         1.5, 0.6881, 0.575, 0.4009, 0.001);
        break;
    default:
        UnknownNorm(__LINE__);
        break;
    }

    switch (norm->sNorm)
    {
    case 2:
        ok &= TESTPROC_NA2_P11_6_4_5_h4_k(context, norm, 1.5, 0.001);
        break;
    case 3:
    case 4:
        ok &= TESTPROC_NA2_P11_6_4_5_h4_k(context, norm, 1.5, 0.001);
        break;
    default:
        UnknownNorm(__LINE__);
        break;
    }

    ok &= TESTPROC_EN2_P11_6_4_2_BepRondeKolom_c1_c2(context, 300, 235.62, 235.62, 0.001);
    ok &= TESTPROC_EN2_P11_6_4_2_h8_frm_6_33(context, 350, 100, 300, 700, 0.001);
    ok &= TESTPROC_EN2_P11_6_4_2_h8_frm_6_34(context, 400, 300, 250, 953.36, 0.001);
    ok &= TESTPROC_EN2_P11_6_4_2_h8_frm_6_35(context, 400, 300, 1007, 0.001);
    ok &= TESTPROC_EN2_P11_6_4_2_h11_frm_6_36(context, 350, 100, 300, 700, 0.001);
    ok &= TESTPROC_EN2_P11_6_4_2_h11_frm_6_37(context, 450, 100, 300, 1250, 0.001);
    ok &= TESTPROC_EN2_P11_6_4_4_h1_frm_6_47_vRd_c(context, 0.18, 2, 0.02, 35, 0.1, 2, 1.3, 1.684, 1.5, 1.684,
                                                   0.001);
    ok &= TESTPROC_EN2_P11_6_4_4_h1_frm_6_47_vRd_c(context, 0.18, 2, 0.02, 35, 0.1, 2, 1.5, 1.684, 1.7, 1.7,
                                                   0.001);
    ok &= TESTPROC_EN2_P11_6_4_4_h2_frm_6_50_vRd_c(context, 0.18, 2, 0.02, 35, 250, 150, 1.3, 4.946, 4.333,
                                                   4.946, 0.001);
    ok &= TESTPROC_EN2_P11_6_4_4_h2_frm_6_50_vRd_c(context, 0.18, 2, 0.02, 35, 250, 150, 1.5, 4.946, 5, 5,
                                                   0.001);

    switch (norm->sNorm)
    {
    case 2:
        ok &= TESTPROC_NA2_P11_6_4_4_h1_k1(context, norm, 2, 0.5, 0.001);
        ok &= TESTPROC_NA2_P11_6_4_4_h1_k1(context, norm, 3, 0.1, 0.001);
        break;
    case 3:
    case 4:
        ok &= TESTPROC_NA2_P11_6_4_4_h1_k1(context, norm, 2, 0.1, 0.001);
        ok &= TESTPROC_NA2_P11_6_4_4_h1_k1(context, norm, 3, 0.1, 0.001);
        break;
    default:
        UnknownNorm(__LINE__);
        break;
    }

    ok &= TESTPROC_EN2_P11_6_4_2_h8_Bep_l1(context, 400, 300, 1000, 0.001);
    ok &= TESTPROC_EN2_P11_6_4_2_h8_Bep_l2(context, 450, 300, 1050, 0.001);
    ok &= TESTPROC_EN2_P11_6_4_2_h9_IsControleKopEnPlaatNodig(context, 400, 199, true, 0.001);
    ok &= TESTPROC_EN2_P11_6_4_2_h9_IsControleKopEnPlaatNodig(context, 400, 201, false, 0.001);
    ok &= TESTPROC_NA2_P11_6_4_3_frm_6_6N(context, norm, 50, 0.48, 0.001);

    switch (norm->sNorm)
    {
    case 2:
        ok &= TESTPROC_NA2_P11_6_4_5_h3_vRd_max(context, norm, 2, 20, 16, 0.001);
        break;
    case 3:
    case 4:
        ok &= TESTPROC_NA2_P11_6_4_5_h3_vRd_max(context, norm, 2, 20, 16, 0.001);
        break;
    default:
        UnknownNorm(__LINE__);
        break;
    }

    const struct
    {
        int position, shape;
        double by, bz, d, u0;
    } basic[] = {{0, 0, 400, 300, 250, 1400}, {0, 1, 400, 400, 250, 1256.6}, {1, 0, 400, 300, 250, 1050},
                 {1, 0, 320, 300, 250, 940},  {1, 1, 300, 300, 150, 685.6},  {1, 1, 300, 300, 250, 706.9},
                 {2, 0, 400, 300, 250, 700},  {2, 0, 400, 300, 200, 600},    {2, 1, 300, 300, 200, 471.2},
                 {2, 1, 300, 300, 150, 450}};
    for (const auto& b : basic)
    {
        ok &= TESTPROC_EN2_P11_6_4_5_h3_u0(context, b.position, b.shape, b.by, b.bz, b.d, b.u0, 0.001);
    }
    ok &= TESTPROC_EN2_P11_6_4_2_VormRechthoek_Omtrek(context, 400, 300, 4, 100, 0, 0, 0, 0, 2028.3, 0.001);
    ok &= TESTPROC_EN2_P11_6_4_2_VormRechthoek_Omtrek(context, 400, 300, 2, 100, 2, 150, 0, 0, 1714.2, 0.001);
    ok &=
        TESTPROC_EN2_P11_6_4_2_VormRechthoek_Omtrek(context, 400, 300, 1, 100, 1, 150, 1, 250, 1257.1, 0.001);
    const struct
    {
        int quadrants;
        double distance;
        int edgesY;
        double distanceY;
        int edgesZ;
        double distanceZ, perimeter;
    } round[] = {{1, 250, 0, 0, 0, 0, 549.8},    {0, 0, 1, 250, 0, 0, 350},
                 {0, 0, 0, 0, 1, 150, 250},      {4, 250, 0, 0, 0, 0, 2199.1},
                 {2, 250, 2, 250, 0, 0, 1799.6}, {1, 250, 1, 250, 1, 150, 1149.8}};
    for (const auto& r : round)
    {
        ok &= TESTPROC_EN2_P11_6_4_2_VormRond_Omtrek(context, 200, r.quadrants, r.distance, r.edgesY,
                                                     r.distanceY, r.edgesZ, r.distanceZ, r.perimeter, 0.001);
    }
    ok &= TESTPROC_EN2_P11_6_4_3_h3_frm_6_39_beta(context, 2, 20, 10, 30, 6, 21, 0.001);
    ok &= TESTPROC_EN2_P11_6_4_3_h3_frm_6_41_W1(context, 300, 200, 150, 867743.3, 0.001);
    ok &= TESTPROC_EN2_P11_6_4_3_h3_frm_6_45_W1(context, 300, 200, 150, 524247.8, 0.001);
    const struct
    {
        int where;
        double k1, sigmaCp, vmin, d, aa, vRdc;
    } unreinforced[] = {{4, 0.1, 2, 1.3, 0, 0, 1.684},
                        {4, 0.1, 2, 1.5, 0, 0, 1.7},
                        {3, 0, 0, 1.3, 250, 150, 4.946},
                        {3, 0, 0, 1.5, 250, 150, 5}};
    for (const auto& u : unreinforced)
    {
        ok &= TESTPROC_EN2_P11_6_4_4_v_Rd_c(context, 0, u.where, 0.18, 2, 0.02, 35, u.k1, u.sigmaCp, u.vmin,
                                            u.d, u.aa, 0, 0, u.vRdc, 0.001);
    }
    const struct
    {
        int head, position, shape;
        double rout;
    } outer[] = {{0, 0, 0, 47.75},  {0, 0, 1, 70.56},  {1, 0, 0, 270.56}, {2, 0, 1, 270.56},
                 {0, 1, 0, 63.66},  {0, 1, 1, 86.48},  {1, 1, 0, 286.48}, {2, 1, 1, 286.48},
                 {0, 2, 0, 445.63}, {1, 2, 0, 445.63}, {0, 2, 1, 436.62}, {2, 2, 1, 636.62}};
    for (const auto& o : outer)
    {
        ok &= TESTPROC_EN2_P11_6_4_2_r_out(context, o.head, o.position, o.shape, 400, 300, 50, 200, 100, 1700,
                                           o.rout, 0.001);
    }

    // The control section: perimeter and area by column position and perimeter shape.
    const double rectangular[][2] = {{2342.5, 400685.8}, {2271.2, 530342.9}, {1535.6, 625171.5}};
    const double circular[][2] = {{2199.1, 384845.1}, {2199.5, 797422.6}, {1549.8, 583711.3}};
    auto section =
        [&](int head, int column, int columnHead, int position, int perimeter, double ui, double Ai)
    {
        ok &= TESTPROC_EN2_P11_6_4_2_OmtrekEnOppervlakPonsControleDoorsnede(
            context, head, position, column, columnHead, perimeter, 400, 300, 350, 250, 350, 150, ui, Ai,
            0.001);
    };
    auto expected = [&](int position, int perimeter, int index)
    { return perimeter == 0 ? rectangular[position][index] : circular[position][index]; };
    for (int position = 0; position < 3; ++position)
    {
        for (int perimeter = 0; perimeter < 2; ++perimeter)
        {
            const double Ai = position == 2 && perimeter == 0 ? 460171.5 : expected(position, perimeter, 1);
            section(1, 0, 0, position, perimeter, expected(position, perimeter, 0), Ai);
        }
    }
    const int heads[][2] = {{0, 1}, {1, 0}, {1, 1}};
    for (const auto& h : heads)
    {
        for (int position = 0; position < 3; ++position)
        {
            section(1, h[0], h[1], position, 1, expected(position, 1, 0), expected(position, 1, 1));
        }
    }
    for (int column = 0; column < 2; ++column)
    {
        for (int position = 0; position < 3; ++position)
        {
            for (int perimeter = 0; perimeter < 2; ++perimeter)
            {
                const double ui = column == 0 && position == 1 && perimeter == 1
                                      ? 2199.6
                                      : expected(position, perimeter, 0);
                section(0, column, 0, position, perimeter, ui, expected(position, perimeter, 1));
            }
        }
    }

    ok &= TESTPROC_EN2_P11_6_4_Bepaal_AfstandRandTotPeriferieBijLengteRechthoekig(
        context, 0, 400, 300, 0, 0, 5000, 572.9577951308232, 0.001);
    ok &= TESTPROC_EN2_P11_6_4_Bepaal_AfstandRandTotPeriferieBijLengteRechthoekig(
        context, 1, 400, 300, 200, 0, 5000, 1114.0846016432674, 0.001);
    ok &= TESTPROC_EN2_P11_6_4_Bepaal_AfstandRandTotPeriferieBijLengteRechthoekig(
        context, 2, 400, 300, 200, 100, 5000, 2769.296009798979, 0.001);
    ok &= TESTPROC_EN2_P11_6_4_Bepaal_AfstandRandTotPeriferieBijLengteRond(context, 0, 500, 0, 0, 5000,
                                                                           545.7747154594767, 0.001);
    ok &= TESTPROC_EN2_P11_6_4_Bepaal_AfstandRandTotPeriferieBijLengteRond(context, 1, 500, 200, 0, 5000,
                                                                           1055.0705333535418, 0.001);
    ok &= TESTPROC_EN2_P11_6_4_Bepaal_AfstandRandTotPeriferieBijLengteRond(context, 2, 500, 200, 100, 5000,
                                                                           2423.8030439438417, 0.001);
    return ok;
}
