// EN 1992-1-2: steel strength at elevated temperatures, high-strength concrete, the isotherm method.
#include "scenario.h"
#include "section_fixture.h"

#include <krbet/detailing.h>
#include <krbet/fire.h>

using namespace krbet_test;

TEST(Fire, ReinforcingSteelTables)
{
    Norm n(NORM_EC_CEN);
    const struct
    {
        double theta, hotRolled, coldWorked, classX;
    } table[] = {
        {-10, 1, 1, 1},             // below 20 °C the steel keeps its strength
        {400, 1, 0.94, 0.90},       // table points
        {550, 0.625, 0.535, 0.585}, // halfway 500..600: (0.78 + 0.47)/2, (0.67 + 0.40)/2, (0.70 + 0.47)/2
        {750, 0.17, 0.115, 0.17},
        {1200, 0, 0, 0},
        {5000, 0, 0, 0},
        {kNaN, kRefused, kRefused, kRefused},
    };
    for (const auto& c : table)
    {
        EXPECT_TRUE(Rel(c.hotRolled, EN2_P12_3_2_3_Tabel_3_2a(n.Rec(), c.theta, STAAF_WARMGEWALST)))
            << c.theta;
        EXPECT_TRUE(Rel(c.coldWorked, EN2_P12_3_2_3_Tabel_3_2a(n.Rec(), c.theta, STAAF_KOUDBEWERKT)))
            << c.theta;
        EXPECT_TRUE(Rel(c.classX, EN2_P12_3_2_3_Tabel_3_2b(n.Rec(), c.theta))) << c.theta;
    }
    EXPECT_TRUE(Rel(kRefused, EN2_P12_3_2_3_Tabel_3_2a(n.Rec(), 500,
                                                       static_cast<type_bewerkingswijze_wapeningsstaaf>(2))));
}

TEST(Fire, StrengthReductionKs)
{
    // Figure 4.2a curve 3: 1.0 to 100 °C; 0.7 - 0.3 (theta - 400)/300; 0.57 - 0.13 (theta - 500)/100;
    // 0.1 - 0.47 (theta - 700)/200; 0.1 (1200 - theta)/500
    const struct
    {
        double theta, ks;
    } curve3[] = {{20, 1},       {100, 1},   {250, 0.85}, {400, 0.7}, {450, 0.635}, {500, 0.57},
                  {650, 0.2175}, {700, 0.1}, {950, 0.05}, {1200, 0},  {1300, 0},    {kNaN, kRefused}};
    for (const auto& c : curve3)
    {
        EXPECT_TRUE(Rel(c.ks, EN2_P12_4_2_4_3_ks_Compression_Class_N(c.theta))) << c.theta;
    }
    Norm n(NORM_EC_CEN);
    // tension of class N from Table 3.2a by the making of the bar, compression by curve 3 whatever the
    // making, tension of class X from Table 3.2b; class X in compression has no curve here
    EXPECT_TRUE(Rel(0.78, EN2_P12_4_2_4_3_ks(n.Rec(), 500, WAPSTAAL_KLASSE_N, STAAF_WARMGEWALST, JA)));
    EXPECT_TRUE(Rel(0.67, EN2_P12_4_2_4_3_ks(n.Rec(), 500, WAPSTAAL_KLASSE_N, STAAF_KOUDBEWERKT, JA)));
    EXPECT_TRUE(Rel(0.57, EN2_P12_4_2_4_3_ks(n.Rec(), 500, WAPSTAAL_KLASSE_N, STAAF_KOUDBEWERKT, NEE)));
    EXPECT_TRUE(Rel(0.70, EN2_P12_4_2_4_3_ks(n.Rec(), 500, WAPSTAAL_KLASSE_X, STAAF_WARMGEWALST, JA)));
    EXPECT_TRUE(Rel(kRefused, EN2_P12_4_2_4_3_ks(n.Rec(), 500, WAPSTAAL_KLASSE_X, STAAF_WARMGEWALST, NEE)));
    EXPECT_TRUE(Rel(kRefused, EN2_P12_4_2_4_3_ks(n.Rec(), 500, static_cast<EN2_WAPSTAAL_KLASSE_BIJ_BRAND>(0),
                                                 STAAF_WARMGEWALST, JA)));
}

TEST(Fire, HighStrengthConcreteClassesAndFactors)
{
    Norm n(NORM_EC_NL);
    const struct
    {
        double fck;
        BETON_BRANDKLASSE klasse;
    } classes[] = {{30, BRANDKLASSE_1}, {60, BRANDKLASSE_1}, {60.5, BRANDKLASSE_2},
                   {80, BRANDKLASSE_2}, {90, BRANDKLASSE_3}, {0, BRANDKLASSE_ONBEKEND}};
    for (const auto& c : classes)
    {
        EXPECT_EQ(EN2_P12_NA_6_1(n.Rec(), c.fck), c.klasse) << c.fck;
    }
    // 6.4.2.1(3) k: walls and columns only, 1 up to C50/60, class 3 refused
    EXPECT_TRUE(Rel(1.1, EN2_P12_NA_6_4_2_1_h3(n.Rec(), ELEMENT_WAND, 55)));
    EXPECT_TRUE(Rel(1.3, EN2_P12_NA_6_4_2_1_h3(n.Rec(), ELEMENT_KOLOM, 75)));
    EXPECT_TRUE(Rel(1.0, EN2_P12_NA_6_4_2_1_h3(n.Rec(), ELEMENT_KOLOM, 50)));
    EXPECT_TRUE(Rel(1.0, EN2_P12_NA_6_4_2_1_h3(n.Rec(), ELEMENT_BALK, 75)));
    EXPECT_TRUE(Rel(kRefused, EN2_P12_NA_6_4_2_1_h3(n.Rec(), ELEMENT_WAND, 85)));

    // Table 6.2N km
    const struct
    {
        TYPE_ELEMENT element;
        double fck, h;
        verhittingszijde heated;
        WAP_ZIJDE tension;
        double km;
    } km[] = {
        {ELEMENT_BALK, 55, 500, VERHIT_ONDER, ZIJDE_ONDER, 0.98},
        {ELEMENT_BALK, 75, 500, VERHIT_ONDER, ZIJDE_ONDER, 0.95},
        {ELEMENT_VLOER, 55, 120, VERHIT_ONDER, ZIJDE_ONDER, 0.98}, // tension side, h >= 120
        {ELEMENT_VLOER, 75, 50, VERHIT_BEIDE, ZIJDE_ONDER, 0.85},  // tension side, h = 50
        {ELEMENT_VLOER, 75, 85, VERHIT_ONDER, ZIJDE_ONDER, 0.9},   // 0.85 + 0.10 35/70
        {ELEMENT_VLOER, 55, 85, VERHIT_BOVEN, ZIJDE_BOVEN, 0.965}, // 0.95 + 0.03 35/70
        {ELEMENT_VLOER, 75, 85, VERHIT_BOVEN, ZIJDE_ONDER, 0.95},  // compression zone heated
        {ELEMENT_VLOER, 75, 85, VERHIT_ONDER, ZIJDE_BOVEN, 0.95},
        {ELEMENT_WAND, 75, 85, VERHIT_ONDER, ZIJDE_ONDER, 1.0},       // not a beam or slab
        {ELEMENT_VLOER, 45, 40, VERHIT_ONDER, ZIJDE_ONDER, 1.0},      // not high-strength
        {ELEMENT_VLOER, 75, 45, VERHIT_ONDER, ZIJDE_ONDER, kRefused}, // below the table's 50 mm
        {ELEMENT_BALK, 90, 500, VERHIT_ONDER, ZIJDE_ONDER, kRefused}, // class 3
        {ELEMENT_VLOER, 75, 85, static_cast<verhittingszijde>(0), ZIJDE_ONDER, kRefused},
    };
    for (const auto& c : km)
    {
        EXPECT_TRUE(Rel(c.km, EN2_P12_NA_6_4_2_2_h2(n.Rec(), c.element, c.fck, c.h, c.heated, c.tension)))
            << c.element << " " << c.fck << " " << c.h << " " << c.heated << " " << c.tension;
    }
}

TEST(Fire, PartialFactorsAndIsothermMethod)
{
    for (SHORT code : {NORM_EC_NL, NORM_EC_CEN})
    {
        Norm n(code);
        double thermal = 0, mechanical = 0;
        EN2_P12_NA_2_3_Gamma_M_fi(&thermal, &mechanical);
        EXPECT_TRUE(Rel(1.0, thermal) && Rel(1.0, mechanical));
    }
    EXPECT_EQ(EN2_P12_Bijlage_B_1(), 500.0);
    EXPECT_EQ(KRBET_Bep_TempGrens_Isotherm_Methode(), 500.0);
    // Table B.1: R60 90, R90 120, R120 160, R180 200, R240 280 mm, linear between
    const struct
    {
        double R, width;
    } b1[] = {{0, 90},    {30, 90},   {75, 105},       {120, 160},
              {150, 180}, {240, 280}, {241, kRefused}, {-1, kRefused}};
    for (const auto& c : b1)
    {
        EXPECT_TRUE(Rel(c.width, EN2_P12_Bijlage_B1_1_Tabel_B1_a(c.R))) << c.R;
        EXPECT_TRUE(Rel(c.width, KRBET_Bep_Min_Wanddikte_Bij_Brand(c.R))) << c.R;
    }
}

// The element kinds as stored numbers: 2 wall and 3 column take the column-and-wall factor, a column has
// no least dimension here, kind 4 the beam's least width.
TEST(Fire, ElementKindNumbering)
{
    Norm n(NORM_EC_NL);
    const struct
    {
        int kind;
        double k, bmin;
    } kinds[] = {{0, 1.0, 100}, {1, 1.0, 0}, {2, 1.3, 0}, {3, 1.3, 0}, {4, 1.0, 100}};
    for (const auto& c : kinds)
    {
        const auto kind = static_cast<TYPE_ELEMENT>(c.kind);
        EXPECT_TRUE(Rel(c.k, EN2_P12_NA_6_4_2_1_h3(n.Rec(), kind, 80))) << c.kind;
        double hmin = -1, bmin = -1;
        Doorsnede_Detaillering fout = DETAILLERING_OK;
        EXPECT_EQ(Ok,
                  EN2_P11_NA_9_Minimale_Afmetingen(n.Rec(), 200, 50, 0, kind, NEE, 16, &hmin, &bmin, &fout))
            << c.kind;
        EXPECT_TRUE(Rel(c.bmin, bmin)) << c.kind;
    }
    EXPECT_TRUE(Rel(kRefused, EN2_P12_NA_6_4_2_1_h3(n.Rec(), static_cast<TYPE_ELEMENT>(5), 80)));
}
