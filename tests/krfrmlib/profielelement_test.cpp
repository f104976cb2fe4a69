// Type-code mappings and the bar-count search.
#include <gtest/gtest.h>
#include "eurocode_fixture.h"
#include <krfrmlib/profielelement.h>
#include <krfrmlib/utilbet.h>
#include <krlib/settings.h>

#include <cmath>
#include <cstdio>

TEST(ProfielElement, IndexMappings)
{
    const struct
    {
        INT index, wapComb, check, staafType;
    } gevallen[] = {
        {-1, 0, -1, -1}, {0, 2, 0, 0},  {1, 3, 1, 1},  {2, 4, 2, 2},
        {3, 5, 3, 3},    {4, 6, -1, 5}, {5, 0, -1, 4}, {6, 0, -1, -1},
    };
    for (const auto& g : gevallen)
    {
        EXPECT_EQ(g.wapComb, KRFRMLIB_WapCombTypeUitIndex(g.index)) << g.index;
        EXPECT_EQ(g.check, KRFRMLIB_CheckWapTypeIndex(g.index)) << g.index;
        EXPECT_EQ(g.staafType, KRFRMLIB_StaafTypeUitIndex(g.index)) << g.index;
    }
}

TEST(ProfielElement, BarCountSearchStartsFromTheCallersCount)
{
    // 300 wide, cover 30, Ø16, at most 100: 2 bars give 224, 3 give 112, 4 give 74.67.
    INT n = 0;
    double afstand = 0.0;
    KRFRMLIB_BepaalAantalStaven(300, 30, 16, 100, 1, &n, &afstand);
    EXPECT_EQ(4, n);
    EXPECT_NEAR(224.0 / 3.0, afstand, 1e-12);

    n = 1; // the calculation starts from one leg: the first count tried is 2
    KRFRMLIB_BepaalAantalStaven(300, 30, 16, 250, 1, &n, &afstand);
    EXPECT_EQ(2, n);
    EXPECT_DOUBLE_EQ(224.0, afstand);

    // A largest spacing that is no positive number, or no positive step, ends at once.
    for (double maxAfstand : {0.0, -5.0, double{NAN}, double{INFINITY}})
    {
        n = 2;
        KRFRMLIB_BepaalAantalStaven(300, 30, 16, maxAfstand, 1, &n, &afstand);
        EXPECT_EQ(2, n) << maxAfstand;
        EXPECT_DOUBLE_EQ(224.0, afstand);
    }
    n = 2;
    KRFRMLIB_BepaalAantalStaven(300, 30, 16, 100, 0, &n, &afstand);
    EXPECT_EQ(2, n);
    // A width that is no number never meets the spacing: the search is bounded.
    n = 1;
    KRFRMLIB_BepaalAantalStaven(NAN, 30, 16, 100, 1, &n, &afstand);
    EXPECT_GT(n, 1);
}

TEST(ProfielElement, RectangleSectionRecord)
{
    ProfielData p;
    KRFRMLIB_InitRechthoekDoorsnede(&p, 5, 0.5, 0.3, 0.1, 0.05, 0.12, 0.07);
    EXPECT_EQ(PRF_B_H, p.nSoort);
    EXPECT_EQ(5, p.nVorm);
    EXPECT_STREQ("B*H 300*500", p.szNaam);
    EXPECT_EQ(0.5, p.dH);
    EXPECT_EQ(0.3, p.dB);
    // dimension block order D4, D3, D6, D5
    EXPECT_EQ(0.05, p.aSparing[0].w);
    EXPECT_EQ(0.1, p.aSparing[0].h);
    EXPECT_EQ(0.07, p.aSparing[1].w);
    EXPECT_EQ(0.12, p.aSparing[1].h);
}

TEST(ProfielElement, ProductionMethodOfSteelNames)
{
    EXPECT_EQ(2, GetWarmOfKoudUitMateriaalNaam("s235jrc"));
    EXPECT_EQ(1, GetWarmOfKoudUitMateriaalNaam("S355"));
    EXPECT_EQ(2, GetWarmOfKoudUitMateriaalNaam("S320GD"));
    EXPECT_EQ(1, GetWarmOfKoudUitMateriaalNaam("S999"));
    EXPECT_EQ(1, GetWarmOfKoudUitMateriaalNaam(nullptr));
}

TEST(ProfielElement, NetDimensionsForShear)
{
    // h = 100, b = 600, D3 = 10, D4 = 53, D5 = 20, D6 = 37 unless stated
    const struct
    {
        SHORT vorm;
        double h, d3, d5, nettoH, nettoB;
    } gevallen[] = {
        {0, 100, 10, 20, 100, 600}, {3, 100, 10, 20, 90, 600},  {12, 100, 10, 20, 90, 600},
        {6, 100, 10, 20, 70, 600},  {8, 100, 10, 20, 80, 600},  {25, 100, 10, 20, 60, 600},
        {15, 100, 10, 20, 30, 600}, {18, 100, 10, 20, 70, 600}, {18, 100, 101, 79, 100, 510},
        {24, 100, 10, 20, 40, 600}, {26, 100, 10, 20, 70, 420}, {97, 100, 10, 20, 100, 600},
        {27, 100, 10, 20, 0, 0},    {-1, 100, 10, 20, 0, 0},
    };
    for (const auto& g : gevallen)
    {
        double nh = -1, nb = -1;
        PrfB_BepDwkAfm(g.vorm, g.h, 600, g.d3, 53, g.d5, 37, &nh, &nb);
        EXPECT_DOUBLE_EQ(g.nettoH, nh) << "shape " << g.vorm;
        EXPECT_DOUBLE_EQ(g.nettoB, nb) << "shape " << g.vorm;
    }
}

TEST(ProfielElement, ShapesAFamilyMayUse)
{
    const struct
    {
        INT familie, vorm, materiaal, rekenType, verwacht;
    } gevallen[] = {
        {2, 0, 3, 0x10, 2},  {2, 0, 3, 0, 1},      {2, 28, 2, 0xff, 0}, {2, 28, 5, 0, 1},
        {2, 5, 2, 0x01, 2},  {2, 5, 2, 0x02, 1},   {6, 5, 2, 0xe1, 0},  {6, 0, 2, 0xe1, 1},
        {1, 27, 2, 0x20, 2}, {22, 29, 2, 0x80, 2}, {99, 0, 2, 0xe1, 0}, {2, 30, 2, 0xe1, 0},
        {2, -1, 2, 0xe1, 0}, {2, 26, 1, 0x02, 2},  {2, 26, 7, 0, 1},
    };
    for (const auto& g : gevallen)
        EXPECT_EQ(g.verwacht,
                  KRFRMLIB_BepaalVormTypeMogelijkheden(g.familie, g.vorm, g.materiaal, g.rekenType))
            << g.familie << "/" << g.vorm << "/" << g.materiaal << "/" << g.rekenType;
}

namespace
{
MateriaalSoort MakeMaterial(const char* naam, WORD soort, float e, float eAlt)
{
    MateriaalSoort m{};
    std::snprintf(m.szNaam, sizeof m.szNaam, "%s", naam);
    m.nSoort = soort;
    m.fSterkte = 30;
    m.fE = e;
    m.fEAlternatief = eAlt;
    m.fGewicht = 25;
    return m;
}
} // namespace

TEST(ProfielElement, ElementListGrowsToItsMaximumAndSmallListsHoldOne)
{
    const MateriaalSoort c30 = MakeMaterial("C30/37", KRPRF_MAT_BETON, 33000, 11000);
    const MateriaalSoort s355 = MakeMaterial("S355", KRPRF_MAT_STAAL, 210000, 210000);
    ProfielData p;
    ProfielElementLijst lijst;
    lijst.nMax = 3;
    EXPECT_EQ(0, KRFRMLIB_VoegElementToe(&lijst, &p, &c30, 2, 0x01, 1));
    EXPECT_EQ(11000, lijst.elementen[0].dE) << "family 2 with a concrete calculation type: the alternative";
    EXPECT_EQ(2, lijst.elementen[0].nKlasse);
    EXPECT_EQ(1, lijst.elementen[0].nDelen);
    lijst.elementen[0].nKlasse = 7;
    EXPECT_EQ(1, KRFRMLIB_VoegElementToe(&lijst, &p, &s355, 1, 0x01, 2));
    EXPECT_EQ(210000, lijst.elementen[1].dE);
    EXPECT_EQ(7, lijst.elementen[1].nKlasse) << "the class follows the element before";
    EXPECT_STREQ("S355", lijst.elementen[1].szNaam);
    EXPECT_EQ(2, KRFRMLIB_VoegElementToe(&lijst, &p, &c30, 1, 0, 1));
    EXPECT_EQ(33000, lijst.elementen[2].dE);
    EXPECT_EQ(-1, KRFRMLIB_VoegElementToe(&lijst, &p, &c30, 1, 0, 1)) << "full";
    EXPECT_EQ(3u, lijst.elementen.size());

    ProfielElementLijst klein;
    klein.nMax = 2;
    EXPECT_EQ(0, KRFRMLIB_VoegElementToe(&klein, &p, &c30, 1, 0, 1));
    EXPECT_EQ(0, KRFRMLIB_VoegElementToe(&klein, &p, &s355, 1, 0, 1));
    ASSERT_EQ(1u, klein.elementen.size());
    EXPECT_STREQ("S355", klein.elementen[0].szNaam);

    EXPECT_EQ(6, KRFRMLIB_CorrigeerMateriaalSoort(4, 1));
    EXPECT_EQ(6, KRFRMLIB_CorrigeerMateriaalSoort(4, 4));
    EXPECT_EQ(4, KRFRMLIB_CorrigeerMateriaalSoort(4, 2));
    EXPECT_EQ(2, KRFRMLIB_CorrigeerMateriaalSoort(2, 1));
}

TEST(ProfielElement, StackedProfileWeightsEachPartByItsElement)
{
    // a 300 x 400 web under a 600 x 100 top layer of half the stiffness (mm)
    ProfielData p;
    p.nSoort = PRF_B_H;
    p.nVorm = 27;
    p.delen = {GestapeldDeel{0, 400, 300, 300, 0, 1, 150, 150},
               GestapeldDeel{400, 100, 600, 600, 1, 2, 0, 0}};
    ProfielElement el[2]{};
    el[0].dE = 30000;
    el[1].dE = 15000;
    ASSERT_EQ(1, KRFRMLIB_BepaalGestapeldProfiel(&p, el, 2));
    const double A = 0.12 + 0.5 * 0.06;
    EXPECT_NEAR(A, p.dA, 1e-12);
    EXPECT_NEAR(0.18, p.dAbruto, 1e-12);
    EXPECT_NEAR((0.12 * 0.2 + 0.03 * 0.45) / A, p.dYc, 1e-9);
    EXPECT_NEAR(0.3, p.dXc, 1e-9);
    const double ixx = 0.3 * std::pow(0.4, 3) / 12 + 0.12 * std::pow(0.2 - p.dYc, 2) +
                       0.5 * (0.6 * std::pow(0.1, 3) / 12 + 0.06 * std::pow(0.45 - p.dYc, 2));
    EXPECT_NEAR(ixx, p.dIxx, 1e-12);
    // notional thickness 2A/u over the outer faces: u = 300 + 2*400 + 2*100 + 600 + 300 (the shelf) = 2200
    EXPECT_NEAR(2 * 0.18 / 2.2, p.dFictieveDikte, 1e-9);

    ProfielData leeg;
    leeg.nVorm = 27;
    EXPECT_EQ(0, KRFRMLIB_BepaalGestapeldProfiel(&leeg, el, 2));
}

namespace
{
class ElementMateriaal : public EurocodeUser
{
protected:
    static ProfielData Profiel(const char* naam)
    {
        ProfielData p;
        p.nSoort = KRPRF_GetType(naam);
        std::snprintf(p.szNaam, sizeof p.szNaam, "%s", naam);
        return p;
    }
    const KRPRF_ZoekFilter alles{-1, -1, 1};
};
} // namespace

TEST_F(ElementMateriaal, TheProfileKindDecidesTheMaterial)
{
    ProfielElementLijst lijst;
    const ProfielData balk = Profiel("B*H 300*500"), ipe = Profiel("IPE300"), kp = Profiel("KP200");
    EXPECT_EQ(0, KRFRMLIB_BepaalElementMateriaal(&lijst, &balk, 1, 0, -1, &alles));
    EXPECT_STREQ("C12/15", lijst.elementen[0].szNaam) << "the weakest of the norm";
    EXPECT_EQ(1, KRFRMLIB_BepaalElementMateriaal(&lijst, &ipe, 1, 0, 0, &alles));
    EXPECT_STREQ("S235", lijst.elementen[1].szNaam);
    EXPECT_EQ(1, KRFRMLIB_BepaalElementMateriaal(&lijst, &balk, 1, 0, 1, &alles)) << "a beam takes steel";
    EXPECT_EQ(0, KRFRMLIB_BepaalElementMateriaal(&lijst, &kp, 1, 0, 1, &alles)) << "precast needs concrete";
    EXPECT_EQ(2u, lijst.elementen.size());

    // the user's standard material first
    KRFRMLIB_SetStandaardMateriaal(2, 0, "C30/37");
    ASSERT_TRUE(MV_SettingFlushIniOrXmlFile(MV_GetStandaardMateriaalXml()));
    ProfielElementLijst nieuw;
    EXPECT_EQ(0, KRFRMLIB_BepaalElementMateriaal(&nieuw, &kp, 1, 0, -1, &alles));
    EXPECT_STREQ("C30/37", nieuw.elementen[0].szNaam);
    // integrated floor beams and steel-concrete profiles have standards of their own
    KRFRMLIB_SetStandaardMateriaal(1, 0, "S275");
    KRFRMLIB_SetStandaardMateriaal(KRPRF_MAT_GEINTEGREERD, 0, "S355");
    KRFRMLIB_SetStandaardMateriaal(KRPRF_MAT_STAALBETON, 1, "S460");
    ASSERT_TRUE(MV_SettingFlushIniOrXmlFile(MV_GetStandaardMateriaalXml()));
    const struct
    {
        const char* profiel;
        const char* materiaal;
    } standaarden[] = {
        {"IPE300", "S275"}, {"THQ150*5-240*15-450*10", "S355"}, {"Sigmabeam H400/22/40", "S355"}};
    for (const auto& g : standaarden)
    {
        ProfielElementLijst l;
        const ProfielData p = Profiel(g.profiel);
        ASSERT_EQ(0, KRFRMLIB_BepaalElementMateriaal(&l, &p, 1, 0, -1, &alles)) << g.profiel;
        EXPECT_STREQ(g.materiaal, l.elementen[0].szNaam) << g.profiel;
        EXPECT_EQ(KRPRF_MAT_STAAL, l.elementen[0].nSoort);
    }
    ProfielData cc = Profiel("IPE300");
    cc.nSoort = PRF_CC_K;
    ProfielElementLijst l;
    ASSERT_EQ(0, KRFRMLIB_BepaalElementMateriaal(&l, &cc, 1, 0, -1, &alles));
    EXPECT_STREQ("S460", l.elementen[0].szNaam);

    // a norm without qualities, and a full list
    KRLIB_GetNormFnPointer(DOMEIN_BETON)->sNorm = 0;
    ProfielElementLijst leeg;
    EXPECT_EQ(-1, KRFRMLIB_BepaalElementMateriaal(&leeg, &ipe, 1, 0, -1, &alles));
    KRLIB_GetNormFnPointer(DOMEIN_BETON)->sNorm = NORM_EC_CEN;
    lijst.nMax = 3;
    lijst.elementen.assign(3, ProfielElement{});
    EXPECT_EQ(-1, KRFRMLIB_KiesElementMateriaal(&lijst, &ipe, 1, 0, KRPRF_MAT_BETON, &alles)) << "full";
}

// The kind each profile kind needs, and sheet piles that take only the steel of their family.
TEST_F(ElementMateriaal, KindsOfTheTableAndSheetPiles)
{
    const struct
    {
        WORD soort;
        INT nodig;
    } soorten[] = {{PRF_GEEN, -1},
                   {PRF_B_H, KRPRF_MAT_BETON},
                   {PRF_KANAALPLAAT, KRPRF_MAT_BETON},
                   {PRF_VOORGESPANNEN_LIGGER, KRPRF_MAT_BETON},
                   {PRF_ZONDER_MATERIAAL, 0},
                   {PRF_STAAL_VRIJ, KRPRF_MAT_STAAL},
                   {PRF_HOUT, KRPRF_MAT_HOUT},
                   {PRF_STIJF, KRPRF_MAT_STIJF},
                   {PRF_SAB, KRPRF_MAT_DAKPLAATSTAAL},
                   {PRF_AZ, KRPRF_MAT_DAMWANDSTAAL},
                   {PRF_CC_K, KRPRF_MAT_STAAL},
                   {PRF_2XU, KRPRF_MAT_STAAL},
                   {PRF_IFB, KRPRF_MAT_GEINTEGREERD},
                   {PRF_IPE, KRPRF_MAT_STAAL}};
    for (const auto& g : soorten)
    {
        ProfielData p;
        p.nSoort = g.soort;
        EXPECT_EQ(g.nodig, KRFRMLIB_BenodigdeMateriaalSoort(&p)) << g.soort;
    }

    // a hot-rolled sheet pile takes S240GP, also when a cold-formed sheet-pile steel is in the list
    const ProfielData az = Profiel("AZ18");
    ASSERT_EQ(PRF_AZ, az.nSoort);
    ProfielElementLijst lijst;
    MateriaalSoort koud{};
    koud.nSoort = KRPRF_MAT_DAMWANDSTAAL;
    std::snprintf(koud.szNaam, sizeof koud.szNaam, "S235JRC");
    ASSERT_EQ(0, KRFRMLIB_VoegElementToe(&lijst, &az, &koud, 1, 0, 0));
    EXPECT_EQ(2, lijst.elementen[0].nProdMethode) << "a sheet-pile steel carries its production method";
    EXPECT_EQ(1, KRFRMLIB_BepaalElementMateriaal(&lijst, &az, 1, 0, 0, &alles));
    EXPECT_STREQ("S240GP", lijst.elementen[1].szNaam);
    EXPECT_EQ(KRPRF_MAT_DAMWANDSTAAL, lijst.elementen[1].nSoort);
    EXPECT_EQ(1, KRFRMLIB_BepaalElementMateriaal(&lijst, &az, 1, 0, 1, &alles)) << "kept";
    EXPECT_EQ(1, KRFRMLIB_KiesElementMateriaal(&lijst, &az, 1, 0, KRPRF_MAT_DAMWANDSTAAL, &alles))
        << "found in the list by its name";
    EXPECT_EQ(2u, lijst.elementen.size());

    // a roof sheet takes roof-sheet steel; a stiff member the stiff record; kind 89 an element without
    // material, which the norm has not
    ProfielData sab = Profiel("SAB 100/250/0.75");
    ASSERT_EQ(PRF_SAB, sab.nSoort);
    EXPECT_EQ(2, KRFRMLIB_BepaalElementMateriaal(&lijst, &sab, 1, 0, 0, &alles));
    EXPECT_STREQ("S320GD", lijst.elementen[2].szNaam);
    ProfielData leeg;
    leeg.nSoort = PRF_ZONDER_MATERIAAL;
    EXPECT_EQ(-1, KRFRMLIB_BepaalElementMateriaal(&lijst, &leeg, 1, 0, 0, &alles));
    lijst.elementen[2].nSoort = 0;
    EXPECT_EQ(2, KRFRMLIB_BepaalElementMateriaal(&lijst, &leeg, 1, 0, 0, &alles));
}
