// Section values from dimensions, against the values the makers' section tables publish and against hand
// calculations.
#include <krprf/doorsnede.h>
#include <krprf/profiel.h>
#include <krprf/profwaarden.h>
#include <krprf/sigmabeam.h>

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <tuple>
#include <utility>

namespace
{
constexpr double PI_D = 3.14159265358979323846;

void DichtBij(double verwacht, double werkelijk, double tol, const char* wat)
{
    EXPECT_NEAR(verwacht, werkelijk, std::fabs(verwacht) * tol) << wat;
}
} // namespace

TEST(DoorsnedeI, RolledSectionsAsTheSectionTables)
{
    // h, b, tf, tw, r (EN 10365) and A cm2, painted surface m2/m, Iy, Iz, It cm4, Wpl,y, Wpl,z cm3 of the
    // ArcelorMittal tables (Wpl = 2 S), to the tables' rounding
    const struct
    {
        const char* naam;
        float h, b, tf, tw, r;
        double a, averf, iy, iz, it, wply, wplz;
    } gevallen[] = {
        {"IPE300", 300, 150, 10.7f, 7.1f, 15, 53.81, 1.160, 8356, 603.8, 20.12, 628.4, 125.2},
        {"IPE400", 400, 180, 13.5f, 8.6f, 21, 84.46, 1.467, 23130, 1318, 51.08, 1307, 229.0},
        {"HEA400", 390, 300, 19, 11, 27, 159.0, 1.908, 45070, 8564, 189.0, 2562, 872.9},
    };
    for (const auto& g : gevallen)
    {
        DichtBij(g.a * 1e2, KRPRF_I_Opp(g.h, g.b, g.tf, g.tw, g.r), 0.002, g.naam);
        DichtBij(g.averf * 1e3, KRPRF_I_Averf(g.h, g.b, g.tf, g.tw, g.r), 0.003, g.naam);
        DichtBij(g.iy * 1e4, KRPRF_I_Iy(g.h, g.b, g.tf, g.tw, g.r), 0.002, g.naam);
        DichtBij(g.iz * 1e4, KRPRF_I_Iz(g.h, g.b, g.tf, g.tw, g.r), 0.002, g.naam);
        DichtBij(g.it * 1e4, KRPRF_I_It(g.h, g.b, g.tf, g.tw, g.r, KRPRF_IT_MET_STRALEN), 0.005, g.naam);
        DichtBij(g.wply * 1e3 / 2, KRPRF_I_Sy(g.h, g.b, g.tf, g.tw, g.r), 0.003, g.naam);
        DichtBij(g.wplz * 1e3 / 2, KRPRF_I_Sz(g.h, g.b, g.tf, g.tw, g.r), 0.003, g.naam);
    }
    // without fillets the I section is three plates: A = 2 b tf + (h - 2 tf) tw, It = (2 b tf^3 + (h - 2 tf)
    // tw^3) / 3, painted surface 2 h + 4 b - 2 tw
    EXPECT_FLOAT_EQ(2 * 100 * 10 + 180 * 6, KRPRF_I_Opp(200, 100, 10, 6, 0));
    EXPECT_FLOAT_EQ((2 * 100 * 1000 + 180 * 216) / 3.0f, KRPRF_I_It(200, 100, 10, 6, 9, KRPRF_IT_DUNWANDIG));
    EXPECT_FLOAT_EQ(2 * 200 + 4 * 100 - 2 * 6, KRPRF_I_Averf(200, 100, 10, 6, 0));
    EXPECT_TRUE(std::isnan(KRPRF_I_It(200, 100, 10, 6, 9, 3))) << "no such formula";
}

TEST(DoorsnedeI, TorsionModulusAndWarping)
{
    // Wt = It / t_max; IPE400: 51.08 cm4 / 13.5 mm
    EXPECT_NEAR(510800 / 13.5, KRPRF_I_Wt(400, 180, 13.5f, 8.6f, 21), 510800 / 13.5 * 0.003);
    // warping of a doubly symmetric I: tf b^3 (h - tf)^2 / 24; the tables give IPE400 490.0e3 and HEA400
    // 2942e3 cm6
    EXPECT_NEAR(490.0e9, KRPRF_I_WelvingX(PRF_IPE, 400, 180, 8.6f, 13.5f), 490.0e9 * 0.002);
    EXPECT_NEAR(2942e9, KRPRF_I_WelvingX(PRF_HEA, 390, 300, 11, 19), 2942e9 * 0.002);
    // a channel, b' = b - tw/2 = 100, hs = 190: tf b'^3 hs^2 / 12 (3 b' tf + 2 hs tw) / (6 b' tf + hs tw)
    const double kanaal = 10 * 1e6 * 190.0 * 190 / 12 * (3000 + 2 * 190 * 10) / (6000 + 1900);
    EXPECT_NEAR(kanaal, KRPRF_I_WelvingX(PRF_UPE, 200, 105, 10, 10), kanaal * 1e-9);
    EXPECT_EQ(0, KRPRF_I_WelvingX(PRF_HOEKSTAAL, 100, 100, 10, 10)) << "no formula for angles";
}

TEST(DoorsnedeTorsie, SaintVenantFactorsOfRectangles)
{
    // b/t, alpha, beta as Roark's and Timoshenko's tables print them
    const double tabel[][3] = {{1, 0.208, 0.141}, {1.5, 0.231, 0.196}, {2, 0.246, 0.229}, {3, 0.267, 0.263},
                               {4, 0.282, 0.281}, {6, 0.299, 0.299},   {10, 0.312, 0.312}};
    for (const auto& r : tabel)
    {
        double alfa = 0, beta = 0;
        KRPRF_GetRoarkTorsionalFactorsOTW(r[0] * 20, 20, &alfa, &beta);
        EXPECT_NEAR(r[1], alfa, 0.0015) << r[0];
        EXPECT_NEAR(r[2], beta, 0.0015) << r[0];
    }
    double alfa = 0, beta = 0;
    KRPRF_GetRoarkTorsionalFactorsOTW(1, 9999, &alfa, &beta); // either order
    EXPECT_NEAR(1.0 / 3, alfa, 1e-4);
    EXPECT_NEAR(1.0 / 3, beta, 1e-4);
    KRPRF_GetRoarkTorsionalFactorsOTW(0, 10, &alfa, &beta);
    EXPECT_TRUE(std::isnan(alfa) && std::isnan(beta));

    // a beam 100 x 300: beta(3) 0.263 of b t^3; the same beam on its side; its painted surface
    EXPECT_NEAR(0.263 * 300 * 1e6, KRPRF_Balk_It(100, 300), 0.263 * 300 * 1e6 * 0.003);
    EXPECT_DOUBLE_EQ(KRPRF_Balk_It(100, 300), KRPRF_Balk_It(300, 100));
    EXPECT_EQ(800, KRPRF_Balk_Averf(100, 300));
}

TEST(DoorsnedeTorsie, OpenAndClosedSections)
{
    // a thin plate: d t^3 / 3
    EXPECT_DOUBLE_EQ(120 * 1728 / 3.0, KRPRF_OpenSection_It(120, 12));
    // a tee by its two plates (Roark): the flange 200 x 20 free at both ends, the web 180 x 10 at one
    const double flens = 200 * 8000 * (1.0 / 3 - 0.21 * 0.1 * (1 - 1e-4 / 12));
    const double lijf = 180 * 1000 * (1.0 / 3 - 0.105 * (10.0 / 180) * (1 - std::pow(10.0 / 180, 4) / 192));
    EXPECT_NEAR(flens + lijf, KRPRF_Tprof_It(200, 200, 20, 10, 12), 1e-6 * (flens + lijf));
    // an angle 150 x 120 x 12 without a fillet (Roark): the long leg free at both ends, the short one from
    // the inside face, the heel's circle D = 2 (2 t - sqrt(2) t) with alpha 0.07
    const double hoek = 150 * 1728 * (1.0 / 3 - 0.21 * 0.08 * (1 - std::pow(0.08, 4) / 12)) +
                        108 * 1728 * (1.0 / 3 - 0.105 * (12.0 / 108) * (1 - std::pow(12.0 / 108, 4) / 192)) +
                        0.07 * std::pow(2 * (24 - std::sqrt(2.0) * 12), 4);
    EXPECT_NEAR(hoek, KRPRF_Hoekstaal_It(150, 120, 12, 0), hoek * 1e-9);
    EXPECT_GT(KRPRF_Hoekstaal_It(150, 120, 12, 15), hoek) << "a fillet stiffens the heel";

    // through a castellated beam's hole: the I section of height 2a
    EXPECT_FLOAT_EQ(static_cast<float>(KRPRF_Raat_It(200, 180, 13.5, 8.6, 21)),
                    KRPRF_I_It(400, 180, 13.5f, 8.6f, 21, KRPRF_IT_MET_STRALEN));
    // SFB: the rolled I and the plate's bu tu^3 / 3; IFB: half the I section on the plate
    const double plaat = 650 * std::pow(35, 3) / 3;
    EXPECT_NEAR(KRPRF_I_It(250, 200, 30, 20, 40, KRPRF_IT_MET_STRALEN) + plaat,
                KRPRF_SFB_It(250, 200, 30, 20, 40, 650, 35), 1e-5 * plaat);
    const double halfI = (KRPRF_I_It(500, 200, 30, 20, 40, KRPRF_IT_MET_STRALEN) - 440.0 * 8000 / 3) / 2;
    EXPECT_NEAR(halfI + 220.0 * 8000 / 3 + plaat, KRPRF_IFB_It(250, 200, 30, 20, 40, 650, 35), 1e-5 * plaat);
    // Sigmabeam: three welded plates, the web between them
    EXPECT_DOUBLE_EQ(200 * 27000 / 3.0 + 185 * 8000 / 3.0 + 650 * 42875 / 3.0,
                     KRPRF_XS_Sigmabeam_It(250, 20, 200, 30, 0, 650, 35));
    // THQ: a cell of (bo + tw) x (h - to/2 + tu/2) = 250 x 197.5 by Bredt, and the plate's outstands
    // beyond the webs' outer faces, 300 - 130 and 200 - 130
    const double am = 250 * 197.5;
    const double thq =
        4 * am * am / (2 * 197.5 / 10 + 250 / 20.0 + 250 / 15.0) + 170 * 3375 / 3.0 + 70 * 3375 / 3.0;
    EXPECT_NEAR(thq, KRPRF_THQ_It(200, 10, 240, 20, 300, 200, 15), thq * 1e-12);
    EXPECT_TRUE(std::isnan(KRPRF_THQ_It(200, 0, 240, 20, 300, 200, 15))) << "no web";
}

TEST(DoorsnedeKoker, HollowSectionsAsTheProductTables)
{
    // cold-formed hollow sections of EN 10219-2 with r_o = 2 t: Wpl,y (= 2 S), It and the torsion modulus
    // Ct as the tables print them (cm3, cm4, cm3)
    const struct
    {
        double h, b, t, wpl, it, ct;
    } gevallen[] = {
        {60, 40, 3, 10.53, 29.28, 11.17}, {40, 20, 2, 2.61, 3.45, 2.36}, {50, 30, 4, 8.05, 16.53, 7.71}};
    for (const auto& g : gevallen)
    {
        const double ro = 2 * g.t, ri = ro - g.t;
        DichtBij(g.wpl * 1e3 / 2, KRPRF_K_Sy(g.h, g.b, g.t, ri, ro), 0.003, "Wpl");
        DichtBij(g.ct * 1e3, KRPRF_K_Wt(g.h, g.b, g.t, ri, ro), 0.003, "Ct");
    }
    // the corner radii of the annexes
    const struct
    {
        float t, ri, ro;
        bool koud;
    } stralen[] = {{4, 4, 8, true},    {6, 6, 12, true},         {8, 12, 20, true},
                   {10, 15, 25, true}, {12.5f, 25, 37.5f, true}, {10, 10, 15, false}};
    for (const auto& s : stralen)
    {
        float ri = 0, ro = 0;
        (s.koud ? KRPRF_EN_10219_2_A2_KokerStralenKoud : KRPRF_EN_10210_2_A2_KokerStralenWarm)(s.t, &ri, &ro);
        EXPECT_FLOAT_EQ(s.ri, ri) << s.t;
        EXPECT_FLOAT_EQ(s.ro, ro) << s.t;
    }
    // the inside: the inner rectangle less (4 - pi) ri^2
    EXPECT_DOUBLE_EQ(400 * 300, KRPRF_K_A_intern(440, 340, 20, 0, 0));
    EXPECT_NEAR(400 * 300 - (4 - PI_D) * 400, KRPRF_K_A_intern(440, 340, 20, 20, 40), 1e-9);
    // the simple stand-in: the polar moment of the box, a solid one when its walls meet
    EXPECT_FLOAT_EQ(300.0f * 200 * (90000 + 40000) / 12, KRPRF_Koker_It_Simpel(300, 100, 200, 150));
    EXPECT_FLOAT_EQ((300.0f * 200 * 130000 - 260.0f * 140 * (67600 + 19600)) / 12,
                    KRPRF_Koker_It_Simpel(300, 30, 200, 20));
}

TEST(DoorsnedeVormen, CirclesTubesSquaresRectangles)
{
    // CHS 219.1 x 8 of EN 10210-2: A 53.1 cm2, I 2960 cm4
    DichtBij(53.1e2, KRPRF_Buis_A(219.1, 8), 0.002, "A");
    DichtBij(2960e4, KRPRF_Buis_I(219.1, 8), 0.002, "I");
    EXPECT_EQ(0, KRPRF_Buis_A(500, 0));
    EXPECT_DOUBLE_EQ(KRPRF_Rond_A(500), KRPRF_Buis_A(500, 250));
    EXPECT_DOUBLE_EQ(KRPRF_Rond_I(500), KRPRF_Buis_I(500, 400)) << "a wall past the centre is the solid";
    EXPECT_DOUBLE_EQ(PI_D * 500, KRPRF_Buis_Omtrek(500));
    EXPECT_DOUBLE_EQ(PI_D * 250 * 250, KRPRF_Rond_A(500));
    EXPECT_DOUBLE_EQ(PI_D * std::pow(500, 4) / 64, KRPRF_Rond_I(500));
    EXPECT_DOUBLE_EQ(2000, KRPRF_Vierkant_Omtrek(500));
    EXPECT_DOUBLE_EQ(std::pow(500, 4) / 12, KRPRF_Vierkant_I(500));
    EXPECT_DOUBLE_EQ(400 * std::pow(600, 3) / 12, KRPRF_Rechthoek_Iy(600, 400));
    EXPECT_DOUBLE_EQ(600 * std::pow(400, 3) / 12, KRPRF_Rechthoek_Iz(600, 400));
    EXPECT_DOUBLE_EQ(2000, KRPRF_Rechthoek_Omtrek(600, 400));
    // a filled tube in steel units: the core with Ec / Es = 0.1
    const double kern = PI_D / 4 * 400 * 400;
    EXPECT_DOUBLE_EQ(KRPRF_Buis_A(500, 50) + 0.1 * kern, KRPRF_StaalBetonBuis_A(500, 50, 200000, 20000));
    EXPECT_DOUBLE_EQ(KRPRF_Rond_I(500), KRPRF_StaalBetonBuis_I(500, 50, 200000, 200000));
    EXPECT_TRUE(std::isnan(KRPRF_StaalBetonBuis_A(500, 50, 0, 20000)));
}

TEST(DoorsnedeVormen, HeightLeftByAnOpening)
{
    const struct
    {
        double onder, boven, gatOnder, gatBoven;
        bool gereduceerd;
        double hoogte;
    } gevallen[] = {
        {10, 15, 15, 20, false, 5}, // touching only
        {10, 15, 12, 20, true, 2},   {10, 15, 12, 14, true, 3},
        {10, 15, 9, 16, true, 0},    {-5, 5, -3, 1, true, 6},
        {-5, 5, -14, -6, false, 10}, {15, 10, 12, 20, false, 0}, // a section given top below bottom
        {10, 15, 20, 12, false, 5},                              // an opening given so
    };
    for (const auto& g : gevallen)
    {
        BOOL b = !g.gereduceerd;
        EXPECT_DOUBLE_EQ(g.hoogte,
                         KRPRF_ReduceerHoogteMetSparing(g.onder, g.boven, g.gatOnder, g.gatBoven, &b))
            << g.gatOnder << ".." << g.gatBoven;
        EXPECT_EQ(g.gereduceerd, b != FALSE) << g.gatOnder << ".." << g.gatBoven;
    }
}

TEST(DoorsnedeRaat, MeanAreaAlongTheBeam)
{
    // IPE400 castellated: an opening of 200 with a plate of 60 between the halves, holes at 45 degrees
    // with web posts of 2a, so a = (200 - 60) / 2 and the pitch 6a
    const float h = 400, b = 180, tf = 13.5f, tw = 8.6f, r = 21;
    const double aVol = KRPRF_I_Opp(h, b, tf, tw, r);
    const double a = 70, sn = 2 * a, steek = 2 * (sn + a);
    const double zeshoek = (sn + a) * 2 * a, plaat = 60 * (sn + 2 * a);
    const double verwacht = aVol - tw * (zeshoek + plaat) / steek;
    const float aGat = static_cast<float>(aVol - tw * 200.0);
    EXPECT_NEAR(verwacht, KRPRF_raat_ber_Agemiddeld(h, b, tf, tw, r, aGat, 60), 0.05);
    // without a plate the holes take half the web over their height
    EXPECT_NEAR(aVol - tw * 100, KRPRF_raat_ber_Agemiddeld(h, b, tf, tw, r, aGat, 0), 0.05);

    // an opening of no height, one lower than the plate, a plate below 0 or no web: refused
    for (const auto& [fA, fHs, fTw] : {std::tuple{static_cast<float>(aVol), 0.0f, tw},
                                       {aGat, 250.0f, tw},
                                       {aGat, -10.0f, tw},
                                       {aGat, 0.0f, 0.0f},
                                       {0.0f, 0.0f, tw}})
        EXPECT_TRUE(std::isnan(KRPRF_raat_ber_Agemiddeld(h, b, tf, fTw, r, fA, fHs))) << fA << " " << fHs;
}

TEST(DoorsnedeVormen, WeightOfASection)
{
    // IPE400: 84.46 cm2 of steel, 78.5 kN/m3: 0.663 kN/m, 66.3 kg/m as the tables give it
    EXPECT_NEAR(0.000663, KRPRF_BepaalProfielGewicht(8446, 78.5, "[mm2]", "[kN/m3]", "[kN/mm]"), 1e-6);
    EXPECT_NEAR(66.3, KRPRF_BepaalProfielGewicht(84.46, 78.5, "[cm2]", "[kN/m3]", "[kg/m]"), 0.01);
    EXPECT_DOUBLE_EQ(785, KRPRF_BepaalProfielGewicht(0.01, 78.5e-6, "[m2]", "[N/mm3]", "[N/m]"));
    EXPECT_TRUE(std::isnan(KRPRF_BepaalProfielGewicht(1, 1, "[mm2]", "[kN/m3]", "[lb/ft]")));
    EXPECT_TRUE(std::isnan(KRPRF_BepaalProfielGewicht(1, 1, nullptr, "[kN/m3]", "[kN/m]")));
}

TEST(DoorsnedeSigmabeam, ValuesOfTheRecord)
{
    // plates 300 x 20 on top, 500 x 15 below, the web 12 between them over 200 - 35
    XS_Sigmabeam s{};
    ASSERT_EQ(1, KRPRF_XS_Sigmabeam_GetData("Sigmabeam 200*12-300*20-500*15", &s, nullptr));
    ProfWaarden w{};
    std::strcpy(w.szNaam, "eigen naam");
    ASSERT_EQ(0, KRPRF_XS_Sigmabeam_ber(&w, &s, 2));
    EXPECT_NEAR(6000 + 7500 + 12 * 165, w.fA, 1e-2);
    EXPECT_STREQ("[mm]", w.szEenheid);
    EXPECT_STREQ("eigen naam", w.szNaam);
    XS_Sigmabeam geen{};
    geen.iSerie = -1; // plates of no size: no section
    EXPECT_NE(0, KRPRF_XS_Sigmabeam_ber(&w, &geen, 2));
}

TEST(DoorsnedeNamen, ValuesOfSectionsNamedByTheirDimensions)
{
    auto waarden = [](const char* naam)
    {
        ProfWaarden w{};
        EXPECT_EQ(0, KRPRF_GetProfWaarden(naam, &w, nullptr, PRFW_MM, 0, 1)) << naam;
        return w;
    };
    // a hot-finished box with the radii of EN 10210-2 (8 and 12): A = 2 t (h + b - 2 t) - (4 - pi)(ro^2 -
    // ri^2); cold-formed with those of EN 10219-2 (12 and 20); the arcs are drawn as chords
    ProfWaarden w = waarden("K100/100/8");
    EXPECT_EQ(PRF_KOKER, w.nType);
    EXPECT_NEAR(2 * 8 * 184 - (4 - PI_D) * (144 - 64), w.fA, 2.5);
    EXPECT_FLOAT_EQ(8, w.fTw);
    EXPECT_NEAR(2 * 8 * 184 - (4 - PI_D) * (400 - 144), waarden("K100x100x8CF").fA, 2.5);
    EXPECT_NEAR(KRPRF_K_Sy(100, 100, 8, 8, 12) * 2, w.fWply, w.fWply * 1e-3);
    // a tube, a round bar: plastic moduli (d^3 - di^3) / 6 and d^3 / 6, torsion pi d^4 / 32
    w = waarden("B200/20");
    EXPECT_NEAR(KRPRF_Buis_A(200, 20), w.fA, w.fA * 1e-3);
    EXPECT_NEAR((8e6 - 160.0 * 160 * 160) / 6, w.fWply, w.fWply * 1e-3);
    w = waarden("ROND20");
    EXPECT_EQ(PRF_ROND, w.nType);
    EXPECT_NEAR(PI_D * 160000 / 32, w.fIt, w.fIt * 1e-6);
    EXPECT_NEAR(8000 / 6.0, w.fWplz, 8000 / 6.0 * 1e-3);
    // a welded I section of IPE300's dimensions has IPE300's values; both the tables' Wpl 628.4 and 125.2
    // cm3
    const ProfWaarden ipe = waarden("IPE300");
    w = waarden("I=300.0/150.0/7.1/10.7/15.0");
    EXPECT_EQ(PRF_IPE, w.nType);
    for (auto [a, b] : {std::pair{ipe.fA, w.fA}, {ipe.fIxx, w.fIxx}, {ipe.fIyy, w.fIyy}, {ipe.fIt, w.fIt}})
        EXPECT_FLOAT_EQ(a, b);
    EXPECT_NEAR(628.4e3, ipe.fWply, 628.4e3 * 0.002);
    EXPECT_NEAR(125.2e3, ipe.fWplz, 125.2e3 * 0.002);
    EXPECT_FLOAT_EQ(ipe.fWply * 1e-9f, waarden("IPE300").fWply * 1e-9f);
    ProfWaarden m{};
    ASSERT_EQ(0, KRPRF_GetProfWaarden("IPE300", &m, nullptr, PRFW_M, 0, 1));
    EXPECT_NEAR(ipe.fWply * 1e-9, m.fWply, ipe.fWply * 1e-15) << "plastic moduli in metres too";

    ProfWaarden geen{};
    for (const char* naam : {"K100/100/60", "B200/120", "I=300/150/7.1/10.7", "ROND"})
        EXPECT_EQ(600, KRPRF_GetProfWaarden(naam, &geen, nullptr, PRFW_MM, 0, 1)) << naam;
}
