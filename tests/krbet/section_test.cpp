// The section records: quantities, widths, concrete parts, reinforcement band and diagram life.
#include "section_fixture.h"

using namespace krbet_test;

namespace
{

// T-section: flange 800 x 120 on a web 300 wide, h = 600; the web centred.
void MakeTee(TestSection& t)
{
    t.AddTee(800, 120, 300, 600);
    ASSERT_EQ(t.SetConcrete(), 1);
}

} // namespace

TEST(Section, GrossQuantitiesAndWidths)
{
    TestSection t;
    MakeTee(t);
    // A = 300*480 + 800*120 = 240000; centroid (144000*240 + 96000*540)/240000 = 360
    EXPECT_DOUBLE_EQ(t.drsn.dOppervlak, 240000.0);
    EXPECT_NEAR(t.drsn.dZwaartelijn, 360.0, 1e-9);
    const double I = 300.0 * 480 * 480 * 480 / 12 + 144000.0 * 120 * 120 + 800.0 * 120 * 120 * 120 / 12 +
                     96000.0 * 180 * 180;
    EXPECT_NEAR(t.drsn.dTraagheid, I, 1e-6 * I);
    EXPECT_EQ(t.drsn.zOnder, 0.0);
    EXPECT_EQ(t.drsn.zBoven, 600.0);
    EXPECT_DOUBLE_EQ(t.surfaces[0].zMax, 600.0);
    EXPECT_DOUBLE_EQ(t.surfaces[0].dOppervlak, 240000.0);
    EXPECT_DOUBLE_EQ(KRBET_Bepaal_Breedte(&t.drsn, 0.0, 0), 300.0); // the bottom face
    EXPECT_DOUBLE_EQ(KRBET_Bepaal_Breedte(&t.drsn, 599.0, 0), 800.0);
    EXPECT_DOUBLE_EQ(KRBET_Bepaal_Breedte(&t.drsn, 480.0, 0), 800.0);
    EXPECT_DOUBLE_EQ(KRBET_Bepaal_Breedte(&t.drsn, 700.0, 0), 0.0);

    // the same outline clockwise
    TestSection cw;
    cw.AddPolygon({{250, 480, 0},
                   {0, 480, 0},
                   {0, 600, 0},
                   {800, 600, 0},
                   {800, 480, 0},
                   {550, 480, 0},
                   {550, 0, 0},
                   {250, 0, 0}});
    ASSERT_EQ(cw.SetConcrete(), 1);
    EXPECT_DOUBLE_EQ(cw.drsn.dOppervlak, 240000.0);
    EXPECT_DOUBLE_EQ(KRBET_Bepaal_Breedte(&cw.drsn, 100.0, 0), 300.0);
}

// A compression layer of the same concrete changes nothing; a weaker one lowers the sagging capacity.
TEST(Section, CompressionLayerAsSecondConcretePart)
{
    TestSection whole;
    whole.AddRectangle(0, 0, 300, 500);
    ASSERT_EQ(whole.SetConcrete(), 1);
    ASSERT_EQ(whole.SetBars(Row(4, 20, 50, 50, 250)), 1);
    double mWhole = 0.0;
    ASSERT_EQ(whole.Capacity(-1.0, &mWhole), KRBET_STATUS_OK);

    TestSection split;
    split.AddRectangle(0, 0, 300, 440);
    split.AddRectangle(0, 440, 300, 500);
    ASSERT_EQ(split.SetConcrete(), 1);
    ASSERT_EQ(split.SetBars(Row(4, 20, 50, 50, 250)), 1);
    double mSplit = 0.0;
    ASSERT_EQ(split.Capacity(-1.0, &mSplit), KRBET_STATUS_OK);
    EXPECT_NEAR(mSplit, mWhole, 1e-9 * std::fabs(mWhole));
    EXPECT_NEAR(split.drsn.dZwaartelijn, 250.0, 1e-9);

    TestSection weak;
    weak.AddRectangle(0, 0, 300, 440);
    weak.AddRectangle(0, 440, 300, 500);
    ASSERT_EQ(weak.SetConcrete(), 1);
    Materiaal* c20 = nullptr;
    ASSERT_EQ(KRBET_Create_Beton(&weak.normRec, 20.0, 3, 0, 0.0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 60, 2, &c20), 1);
    weak.surfaces[1].pMateriaal = c20;
    ASSERT_EQ(KRBET_Set_Drsn_Oppervlak(&weak.normRec, &weak.drsn, 0, 2, weak.surfaces.data()), 1);
    ASSERT_EQ(weak.SetBars(Row(4, 20, 50, 50, 250)), 1);
    double mWeak = 0.0;
    ASSERT_EQ(weak.Capacity(-1.0, &mWeak), KRBET_STATUS_OK);
    EXPECT_LT(-mWeak, -mWhole);
    EXPECT_GT(weak.Ultimate(-1).xu, whole.Ultimate(-1).xu);
    EXPECT_EQ(KRBET_GetBetonMatDrukzijde(&weak.drsn, 0, -1.0), c20);          // top face compressed
    EXPECT_EQ(KRBET_GetBetonMatDrukzijde(&weak.drsn, 0, 1.0), weak.concrete); // bottom face compressed
    KRBET_Delete_Drsn_Ber(&weak.normRec, &weak.drsn);
    KRBET_Delete_Materiaal(&weak.normRec, &c20);
}

TEST(Section, ChangingBarsOrConcreteClearsTheDiagrams)
{
    TestSection t;
    t.AddRectangle(0, 0, 300, 500);
    ASSERT_EQ(t.SetConcrete(), 1);
    ASSERT_EQ(t.SetBars(Row(4, 16, 50, 50, 250)), 1);
    double m = 0.0;
    ASSERT_EQ(t.Capacity(-1.0, &m), KRBET_STATUS_OK);
    EXPECT_EQ(t.Diagram().nPunten, 2); // the ultimate state asked and the origin
    ASSERT_EQ(t.SetBars(Row(4, 20, 50, 50, 250)), 1);
    EXPECT_EQ(t.Diagram().nPunten, 0);
    ASSERT_EQ(t.Capacity(-1.0, &m), KRBET_STATUS_OK);
    ASSERT_EQ(t.SetConcrete(), 1);
    EXPECT_EQ(t.Diagram().nPunten, 0);
    EXPECT_EQ(t.Diagram().pPunten, nullptr);

    // the calculation lowers the effective number of bars between two diagrams: the next diagram reads it
    int flag = 0;
    ASSERT_EQ(KRBET_Bepaal_MnkDiagram(&t.normRec, &t.drsn, 0.0, 0, 0, 5, 1, &flag, 0), 1);
    const double before = t.Ultimate(-1).M;
    for (KRBET_LANGSWAPITEM& item : t.items)
    {
        item.dFactor /= 1.25;
    }
    ASSERT_EQ(KRBET_Bepaal_MnkDiagram(&t.normRec, &t.drsn, 0.0, 0, 0, 5, 1, &flag, 0), 1);
    EXPECT_GT(t.Ultimate(-1).M, before); // sagging: less negative
    const KRBET_MNK_PUNT& u = t.Ultimate(-1);
    const KRBET_NIVO* layer = nullptr;
    for (int i = 0; i < u.nNiveaus; ++i)
    {
        layer = u.pNiveaus[i].soort == 1 ? &u.pNiveaus[i] : layer;
    }
    ASSERT_NE(layer, nullptr);
    EXPECT_DOUBLE_EQ(layer->aantal, 4.0);
    EXPECT_DOUBLE_EQ(layer->aantal2, 4.0 / 1.25);
    EXPECT_NEAR(layer->As, 4.0 / 1.25 * BarArea(20), 1e-9);
    EXPECT_EQ(flag, 0); // no top steel: no hogging ultimate state
    EXPECT_EQ(KRBET_Bepaal_MnkDiagram(&t.normRec, &t.drsn, 0.0, MNK_UGT_COMBINATIE, 0, 5, 1, &flag, 0), 0);
}

TEST(Section, ReinforcementBandAndBalancedCompressionZone)
{
    TestSection t;
    t.AddRectangle(0, 0, 1000, 250);
    ASSERT_EQ(t.SetConcrete(), 1);
    std::vector<Bar> bars = Row(2, 12, 36, 400, 600);
    t.SetBars(bars);
    t.items[0].iPositie = t.items[1].iPositie = 0; // bottom layer 1
    double zA = 0, zB = 0, zg = 0, as = 0;
    ASSERT_EQ(KRBET_Bepaal_Ligging_Wapening(&t.normRec, &t.drsn, &zA, &zB, &zg, &as, 0), 1);
    EXPECT_DOUBLE_EQ(zA, 250.0);
    EXPECT_DOUBLE_EQ(zB, 42.0);
    EXPECT_DOUBLE_EQ(zg, 36.0);
    EXPECT_NEAR(as, 2 * BarArea(12), 1e-9);

    // kx,max = eps_cu / (eps_cu + fyd/Es) = 0.0035 / (0.0035 + 434.78/200000) = 0.6169
    EXPECT_NEAR(EN2_P11_NA_6_1_h9_d(&t.normRec, &t.drsn, 0.0, t.steel, 30.0, 0.0035), 0.616858, 1e-6);
    EXPECT_EQ(EN2_P11_NA_6_1_h9_d(&t.normRec, &t.drsn, 0.0, t.concrete, 30.0, 0.0035), 0.0);
    EXPECT_EQ(EN2_P11_NA_6_1_h9_d(&t.normRec, &t.drsn, 0.0, nullptr, 30.0, 0.0035), 0.0);
}
