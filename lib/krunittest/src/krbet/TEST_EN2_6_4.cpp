// The concrete rules' scenario of punching shear, 6.4 and 11.6.4.1 of EN 1992-1-1.
#include "krbet/TEST_EN2_6_4.h"

#include "cases.h"
#include "scenario_frame.h"

namespace scenarios::en2_6_4
{
constexpr const char* kSource = "lib/krunittest/src/krbet/TEST_EN2_6_4.cpp";

// vlRd,c of (11.6.50), the first control perimeter, the upper bound of beta of Figure 6.21N and the
// reduced perimeter u1* by column position and shape.
bool FirstPerimeter(STR_MVLIB_UNITTEST_CONTEXT* context, NormFnRecord* norm)
{
    struct Lightweight
    {
        double rho, vmin, vRdc1, vRdc2, vRdc;
    };
    static constexpr Lightweight lightweight[] = {{0.02, 1.5, 0.08912, 0.096, 0.096},
                                                  {0.0049, 1.5, 0, 0.096, 0.096},
                                                  {0.02, 1.0, 0.08912, 0.064, 0.08912}};
    struct Reduced
    {
        int position, shape;
        double c1, c2, d, u1ster;
    };
    static constexpr Reduced reduced[] = {{0, 1, 300, 300, 200, 99999},  {0, 0, 400, 300, 200, 99999},
                                          {1, 1, 300, 300, 200, 1727.9}, {1, 0, 400, 300, 200, 1956.6},
                                          {1, 0, 400, 300, 100, 1228.3}, {2, 1, 300, 300, 200, 863.9},
                                          {2, 0, 400, 350, 200, 1003.3}, {2, 0, 400, 350, 100, 614.2}};
    bool ok = true;
    for (const Lightweight& c : lightweight)
        ok &= TESTPROC_EN2_P11_11_6_4_1_h2_frm_11_6_50_vlRd_c(context, 0.15, 2, c.rho, 50, 0.8, 200, 5000,
                                                              c.vmin, c.vRdc1, c.vRdc2, c.vRdc, kTolerance);
    ok &= TESTPROC_EN2_P11_6_4_2_h1_eerste_u1(context, 300, 600, kTolerance);
    ok &= TESTPROC_EN2_P11_6_4_2_h1_eerste_u1(context, 350, 700, kTolerance);
    ok &= TESTPROC_EN2_P11_6_4_2_h1_eerste_u1_incl(context, 300, 100, 650, kTolerance);
    ok &= TESTPROC_EN2_P11_6_4_2_h1_eerste_u1_incl(context, 350, 100, 750, kTolerance);
    for (const BetaBound& c : kBetaBounds)
        ok &= TESTPROC_NA2_P11_6_4_3_h6_BetaBovenGrens_fig_6_21N(context, norm, c.position, c.beta, c.rcode,
                                                                 kTolerance);
    for (const Reduced& r : reduced)
        ok &= TESTPROC_EN2_P11_6_4_3_h4_u1ster(context, r.position, r.shape, r.c1, r.c2, r.d, r.u1ster,
                                               kTolerance);
    return ok;
}

// The punching reinforcement's design strength and area, k, vRd,s, uout,ef, vEd, beta of (6.42) to
// (6.46), Table 6.1 and vRd,cs of (6.52) unreduced.
bool ShearReinforcement(STR_MVLIB_UNITTEST_CONTEXT* context)
{
    struct Table6_1
    {
        double c1c2, k;
    };
    static constexpr Table6_1 table6_1[] = {{0, 0.45}, {0.5, 0.45},   {1, 0.6}, {1.5, 0.65},
                                            {2, 0.7},  {2.75, 0.775}, {3, 0.8}, {1000, 0}};
    struct Unreduced
    {
        double d, sr, u1, vRdcs;
    };
    static constexpr Unreduced unreduced[] = {
        {200, 150, 1100, 112500}, {0, 150, 1100, 0}, {200, 0, 1100, 0}, {200, 150, 0, 0}};
    bool ok = true;
    ok &= TESTPROC_EN2_P11_6_4_5_fywd_ef(context, 1100, 500, 500, kTolerance);
    ok &= TESTPROC_EN2_P11_6_4_5_fywd_ef(context, 900, 500, 475, kTolerance);
    ok &= TESTPROC_EN2_P11_6_4_5_Asw_sr(context, 500000, 200, 1, 500, 1000, 30, 1333333, kTolerance);
    ok &= TESTPROC_EN2_P11_6_4_4_h1_k(context, 190, 2, kTolerance);
    ok &= TESTPROC_EN2_P11_6_4_4_h1_k(context, 210, 1.976, kTolerance);
    ok &= TESTPROC_EN2_P11_6_4_5_v_Rd_s(context, 250000, 100000, 175000, kTolerance);
    ok &= TESTPROC_EN2_P11_6_4_5_v_Rd_s(context, 200000, 100000, 125000, kTolerance);
    ok &= TESTPROC_EN2_P11_6_4_5_v_Rd_s(context, 200000, 200000, 50000, kTolerance);
    ok &= TESTPROC_EN2_P11_6_4_5_u_out_ef(context, 0.75, 300000, 500000, 200, 0.00225, kTolerance);
    ok &= TESTPROC_EN2_P11_6_4_3_v_Ed(context, 0.75, 300000, 300, 500, 1.5, kTolerance);
    ok &= TESTPROC_EN2_P11_6_4_3_h3_frm_6_42_beta(context, 200, 400, 150, 1.377, kTolerance);
    ok &= TESTPROC_EN2_P11_6_4_3_h3_frm_6_43_beta(context, 10, 100, 15, 200, 1.225, kTolerance);
    ok &= TESTPROC_EN2_P11_6_4_3_h3_frm_6_44_beta(context, 10, 100, 2, 25, 15, 12.1, kTolerance);
    ok &= TESTPROC_EN2_P11_6_4_3_h3_frm_6_46_beta(context, 10, 100, 0.1, kTolerance);
    for (const Table6_1& t : table6_1)
        ok &= TESTPROC_EN2_P11_6_4_3_h3_T_6_1(context, t.c1c2, t.k, kTolerance);
    // vRd,c 150000, Asw 250, fywd,ef 435, alpha 30
    for (const Unreduced& c : unreduced)
        ok &= TESTPROC_EN2_P11_6_4_5_v_Rd_cs_frm_6_52_ongereduceerd(context, 150000, c.d, c.sr, 250, 435,
                                                                    c.u1, 30, c.vRdcs, kTolerance);
    return ok;
}

// The resistance with punching reinforcement and its upper bound kmax vRd,c: kmax and k of 6.4.5(4) of
// the annex, (6.52) with and without its bound (warned blocks under codes other than 2 to 4).
bool ReinforcedResistance(STR_MVLIB_UNITTEST_CONTEXT* context, NormFnRecord* norm)
{
    struct Reinforced
    {
        double vRdc, d, sr, Asw, fywdef, u1, alpha, kmax, vRdcs;
    };
    static constexpr Reinforced reinforced[] = {{150000, 200, 150, 250, 435, 1100, 30, 1.5, 112500},
                                                {150000, 200, 150, 250, 435, 1100, 30, 0.75, 112500},
                                                {150000, 200, 150, 250, 435, 1100, 30, 0.7, 105000},
                                                {150000, 0, 150, 250, 435, 1100, 30, 1.5, 0},
                                                {150000, 200, 0, 250, 435, 1100, 30, 1.5, 0},
                                                {150000, 200, 150, 250, 435, 0, 30, 1.5, 0},
                                                {0.383, 300, 1, 2.29, 325, 2785, 90, 1.5, 0.575}};
    bool ok = true;
    if (const SHORT code = NormCode(norm); IsEurocodeNorm(code))
        ok &= TESTPROC_NA2_P11_6_4_5_h1_k_max(context, norm, IsDutch(code) ? 1.6 : 1.5, kTolerance);
    else
        UnknownEurocode(kSource, __LINE__);
    ok &= TESTPROC_EN2_P11_6_4_5_v_Rd_cs_frm_6_52_max(context, 1.5, 150000, 225000, kTolerance);
    ok &= TESTPROC_EN2_P11_6_4_5_v_Rd_cs_frm_6_52_max(context, 2, 150000, 300000, kTolerance);
    for (const Reinforced& r : reinforced)
        ok &= TESTPROC_EN2_P11_6_4_5_v_Rd_cs_frm_6_52(context, r.vRdc, r.d, r.sr, r.Asw, r.fywdef, r.u1,
                                                      r.alpha, r.kmax, r.vRdcs, kTolerance);
    // kmax, vRd,cs, its upper bound and vRd,s
    if (const SHORT code = NormCode(norm); IsEurocodeNorm(code))
        ok &= TESTPROC_EN2_P11_6_4_5_v_Rd_s_frm_6_52_max(context, norm, 0.383, 300, 1, 2.29, 325, 2785, 90,
                                                         IsDutch(code) ? 1.6 : 1.5, 0.6881,
                                                         IsDutch(code) ? 0.6128 : 0.575, 0.4009, kTolerance);
    else
        UnknownEurocode(kSource, __LINE__);
    if (IsEurocodeNorm(NormCode(norm)))
        ok &= TESTPROC_NA2_P11_6_4_5_h4_k(context, norm, 1.5, kTolerance);
    else
        UnknownEurocode(kSource, __LINE__);
    return ok;
}

// Round columns, the perimeters of column heads of (6.33) to (6.37), vRd,c of (6.47) and (6.50), k1 of
// the annex, the lengths l1 and l2, whether a head and the slab are to be checked, (6.6N) and vRd,max of
// the annex.
bool ColumnHeads(STR_MVLIB_UNITTEST_CONTEXT* context, NormFnRecord* norm)
{
    struct K1
    {
        int load;
        double k1;
    };
    static constexpr K1 k1Dutch[] = {{2, 0.5}, {3, 0.1}};
    static constexpr K1 k1Others[] = {{2, 0.1}, {3, 0.1}};
    bool ok = true;
    ok &= TESTPROC_EN2_P11_6_4_2_BepRondeKolom_c1_c2(context, 300, 235.62, 235.62, kTolerance);
    ok &= TESTPROC_EN2_P11_6_4_2_h8_frm_6_33(context, 350, 100, 300, 700, kTolerance);
    ok &= TESTPROC_EN2_P11_6_4_2_h8_frm_6_34(context, 400, 300, 250, 953.36, kTolerance);
    ok &= TESTPROC_EN2_P11_6_4_2_h8_frm_6_35(context, 400, 300, 1007, kTolerance);
    ok &= TESTPROC_EN2_P11_6_4_2_h11_frm_6_36(context, 350, 100, 300, 700, kTolerance);
    ok &= TESTPROC_EN2_P11_6_4_2_h11_frm_6_37(context, 450, 100, 300, 1250, kTolerance);
    ok &= TESTPROC_EN2_P11_6_4_4_h1_frm_6_47_vRd_c(context, 0.18, 2, 0.02, 35, 0.1, 2, 1.3, 1.684, 1.5, 1.684,
                                                   kTolerance);
    ok &= TESTPROC_EN2_P11_6_4_4_h1_frm_6_47_vRd_c(context, 0.18, 2, 0.02, 35, 0.1, 2, 1.5, 1.684, 1.7, 1.7,
                                                   kTolerance);
    ok &= TESTPROC_EN2_P11_6_4_4_h2_frm_6_50_vRd_c(context, 0.18, 2, 0.02, 35, 250, 150, 1.3, 4.946, 4.333,
                                                   4.946, kTolerance);
    ok &= TESTPROC_EN2_P11_6_4_4_h2_frm_6_50_vRd_c(context, 0.18, 2, 0.02, 35, 250, 150, 1.5, 4.946, 5, 5,
                                                   kTolerance);
    if (!IsEurocodeNorm(NormCode(norm)))
        UnknownEurocode(kSource, __LINE__);
    for (const K1& c : DutchOrOthers<K1>(NormCode(norm), k1Dutch, k1Others))
        ok &= TESTPROC_NA2_P11_6_4_4_h1_k1(context, norm, c.load, c.k1, kTolerance);
    ok &= TESTPROC_EN2_P11_6_4_2_h8_Bep_l1(context, 400, 300, 1000, kTolerance);
    ok &= TESTPROC_EN2_P11_6_4_2_h8_Bep_l2(context, 450, 300, 1050, kTolerance);
    ok &= TESTPROC_EN2_P11_6_4_2_h9_IsControleKopEnPlaatNodig(context, 400, 199, true, kTolerance);
    ok &= TESTPROC_EN2_P11_6_4_2_h9_IsControleKopEnPlaatNodig(context, 400, 201, false, kTolerance);
    ok &= TESTPROC_NA2_P11_6_4_3_frm_6_6N(context, norm, 50, 0.48, kTolerance);
    if (IsEurocodeNorm(NormCode(norm)))
        ok &= TESTPROC_NA2_P11_6_4_5_h3_vRd_max(context, norm, 2, 20, 16, kTolerance);
    else
        UnknownEurocode(kSource, __LINE__);
    return ok;
}

// The basic perimeter u0, the perimeters of rectangular and round columns near edges, beta of (6.39), W1
// of (6.41) and (6.45), vRd,c by place below or on the slab and the radius of the outer perimeter.
bool PerimeterShapes(STR_MVLIB_UNITTEST_CONTEXT* context)
{
    struct Basic
    {
        int position, shape;
        double by, bz, d, u0;
    };
    static constexpr Basic basic[] = {{0, 0, 400, 300, 250, 1400},  {0, 1, 400, 400, 250, 1256.6},
                                      {1, 0, 400, 300, 250, 1050},  {1, 0, 320, 300, 250, 940},
                                      {1, 1, 300, 300, 150, 685.6}, {1, 1, 300, 300, 250, 706.9},
                                      {2, 0, 400, 300, 250, 700},   {2, 0, 400, 300, 200, 600},
                                      {2, 1, 300, 300, 200, 471.2}, {2, 1, 300, 300, 150, 450}};
    struct Edges
    {
        int quadrants;
        double distance;
        int edgesY;
        double distanceY;
        int edgesZ;
        double distanceZ, perimeter;
    };
    static constexpr Edges rectangular[] = {
        {4, 100, 0, 0, 0, 0, 2028.3}, {2, 100, 2, 150, 0, 0, 1714.2}, {1, 100, 1, 150, 1, 250, 1257.1}};
    static constexpr Edges round[] = {{1, 250, 0, 0, 0, 0, 549.8},    {0, 0, 1, 250, 0, 0, 350},
                                      {0, 0, 0, 0, 1, 150, 250},      {4, 250, 0, 0, 0, 0, 2199.1},
                                      {2, 250, 2, 250, 0, 0, 1799.6}, {1, 250, 1, 250, 1, 150, 1149.8}};
    struct Unreinforced
    {
        int where;
        double k1, sigmaCp, vmin, d, aa, vRdc;
    };
    static constexpr Unreinforced unreinforced[] = {{4, 0.1, 2, 1.3, 0, 0, 1.684},
                                                    {4, 0.1, 2, 1.5, 0, 0, 1.7},
                                                    {3, 0, 0, 1.3, 250, 150, 4.946},
                                                    {3, 0, 0, 1.5, 250, 150, 5}};
    struct Outer
    {
        int head, position, shape;
        double rout;
    };
    static constexpr Outer outer[] = {{0, 0, 0, 47.75},  {0, 0, 1, 70.56},  {1, 0, 0, 270.56},
                                      {2, 0, 1, 270.56}, {0, 1, 0, 63.66},  {0, 1, 1, 86.48},
                                      {1, 1, 0, 286.48}, {2, 1, 1, 286.48}, {0, 2, 0, 445.63},
                                      {1, 2, 0, 445.63}, {0, 2, 1, 436.62}, {2, 2, 1, 636.62}};
    bool ok = true;
    for (const Basic& b : basic)
        ok &= TESTPROC_EN2_P11_6_4_5_h3_u0(context, b.position, b.shape, b.by, b.bz, b.d, b.u0, kTolerance);
    // a column of 400 x 300
    for (const Edges& e : rectangular)
        ok &= TESTPROC_EN2_P11_6_4_2_VormRechthoek_Omtrek(context, 400, 300, e.quadrants, e.distance,
                                                          e.edgesY, e.distanceY, e.edgesZ, e.distanceZ,
                                                          e.perimeter, kTolerance);
    // a column of diameter 200
    for (const Edges& e : round)
        ok &= TESTPROC_EN2_P11_6_4_2_VormRond_Omtrek(context, 200, e.quadrants, e.distance, e.edgesY,
                                                     e.distanceY, e.edgesZ, e.distanceZ, e.perimeter,
                                                     kTolerance);
    ok &= TESTPROC_EN2_P11_6_4_3_h3_frm_6_39_beta(context, 2, 20, 10, 30, 6, 21, kTolerance);
    ok &= TESTPROC_EN2_P11_6_4_3_h3_frm_6_41_W1(context, 300, 200, 150, 867743.3, kTolerance);
    ok &= TESTPROC_EN2_P11_6_4_3_h3_frm_6_45_W1(context, 300, 200, 150, 524247.8, kTolerance);
    // normal-weight concrete, CRd,c 0.18, k 2, rho_l 0.02, fck 35, eta1 and k2 0
    for (const Unreinforced& u : unreinforced)
        ok &= TESTPROC_EN2_P11_6_4_4_v_Rd_c(context, 0, u.where, 0.18, 2, 0.02, 35, u.k1, u.sigmaCp, u.vmin,
                                            u.d, u.aa, 0, 0, u.vRdc, kTolerance);
    // c1 400, c2 300, edge distances 50 and 200, d 100, uout,ef 1700
    for (const Outer& o : outer)
        ok &= TESTPROC_EN2_P11_6_4_2_r_out(context, o.head, o.position, o.shape, 400, 300, 50, 200, 100, 1700,
                                           o.rout, kTolerance);
    return ok;
}

// The control section: perimeter ui and area Ai by column position and perimeter shape, for heads and
// column and head shapes in groups; c1 400, c2 300, edge distances 350 and 250, distances to the centre
// 350 and to the edge 150.
bool ControlSections(STR_MVLIB_UNITTEST_CONTEXT* context)
{
    struct Expected
    {
        double ui, Ai;
    };
    // by column position (0 interior, 1 edge, 2 corner) and perimeter shape (0 rectangular, 1 round)
    static constexpr Expected expected[3][2] = {{{2342.5, 400685.8}, {2199.1, 384845.1}},
                                                {{2271.2, 530342.9}, {2199.5, 797422.6}},
                                                {{1535.6, 625171.5}, {1549.8, 583711.3}}};
    struct Group
    {
        int head, columnShape, headShape, firstPerimeter;
    };
    static constexpr Group groups[] = {{1, 0, 0, 0}, {1, 0, 1, 1}, {1, 1, 0, 1},
                                       {1, 1, 1, 1}, {0, 0, 0, 0}, {0, 1, 0, 0}};
    bool ok = true;
    for (const Group& g : groups)
    {
        for (int position = 0; position < 3; ++position)
        {
            for (int perimeter = g.firstPerimeter; perimeter < 2; ++perimeter)
            {
                Expected e = expected[position][perimeter];
                // the two cases that differ from the table
                if (g.head == 1 && position == 2 && perimeter == 0)
                    e.Ai = 460171.5;
                if (g.head == 0 && g.columnShape == 0 && position == 1 && perimeter == 1)
                    e.ui = 2199.6;
                ok &= TESTPROC_EN2_P11_6_4_2_OmtrekEnOppervlakPonsControleDoorsnede(
                    context, g.head, position, g.columnShape, g.headShape, perimeter, 400, 300, 350, 250, 350,
                    150, e.ui, e.Ai, kTolerance);
            }
        }
    }
    return ok;
}

// The distance from the edge to a perimeter of a given length (5000), rectangular (400 x 300) and round
// (diameter 500) columns by position.
bool EdgeDistances(STR_MVLIB_UNITTEST_CONTEXT* context)
{
    struct Distance
    {
        int position;
        double edgeY, edgeZ, distance;
    };
    static constexpr Distance rectangular[] = {
        {0, 0, 0, 572.9577951308232}, {1, 200, 0, 1114.0846016432674}, {2, 200, 100, 2769.296009798979}};
    static constexpr Distance round[] = {
        {0, 0, 0, 545.7747154594767}, {1, 200, 0, 1055.0705333535418}, {2, 200, 100, 2423.8030439438417}};
    bool ok = true;
    for (const Distance& c : rectangular)
        ok &= TESTPROC_EN2_P11_6_4_Bepaal_AfstandRandTotPeriferieBijLengteRechthoekig(
            context, c.position, 400, 300, c.edgeY, c.edgeZ, 5000, c.distance, kTolerance);
    for (const Distance& c : round)
        ok &= TESTPROC_EN2_P11_6_4_Bepaal_AfstandRandTotPeriferieBijLengteRond(
            context, c.position, 500, c.edgeY, c.edgeZ, 5000, c.distance, kTolerance);
    return ok;
}
} // namespace scenarios::en2_6_4

BOOL TEST_EN2_6_4(STR_MVLIB_UNITTEST_CONTEXT* context, NormFnRecord* norm)
{
    using namespace scenarios::en2_6_4;
    bool ok = true;
    ok &= FirstPerimeter(context, norm);
    ok &= ShearReinforcement(context);
    ok &= ReinforcedResistance(context, norm);
    ok &= ColumnHeads(context, norm);
    ok &= PerimeterShapes(context);
    ok &= ControlSections(context);
    ok &= EdgeDistances(context);
    return ok;
}
