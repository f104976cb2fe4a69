// The profile library: section values, material qualities, profile shapes and prestressing steel.
#include <krlib/krlib.h>
#include <krprf/materiaal.h>
#include <krprf/profiel.h>
#include <krprf/profwaarden.h>
#include <krprf/voorspanstaal.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

TEST(KrprfDoorsnede, BoxTorsionConstant)
{
    // Bredt: 4 Am^2 / sum(s/t), the same whichever way the box stands.
    EXPECT_NEAR(3876000000.0, KRPRF_ItKoker(400, 600, 40, 60), 3876000000.0 * 1e-4);
    EXPECT_NEAR(3876000000.0, KRPRF_ItKoker(600, 400, 60, 40), 3876000000.0 * 1e-4);
    EXPECT_EQ(0, KRPRF_ItKoker(400, 600, 0, 60));   // no wall
    EXPECT_EQ(0, KRPRF_ItKoker(400, 600, 400, 60)); // no hole
}

TEST(KrprfMateriaal, NormNames)
{
    const struct
    {
        SHORT norm;
        const char* naam;
    } gevallen[] = {{NORM_NEN, "NEN"},
                    {NORM_EC_NL, "Eurocode EN"},
                    {NORM_EC_B, "Eurocode EN"},
                    {NORM_EC_CEN, "Eurocode EN"},
                    {0, ""},
                    {5, ""}};
    for (const auto& g : gevallen)
    {
        char buf[20] = "x";
        KRPRF_GetNormNaam(g.norm, buf, sizeof buf);
        EXPECT_STREQ(g.naam, buf) << g.norm;
    }
    char kort[4];
    KRPRF_GetNormNaam(NORM_EC_NL, kort, sizeof kort);
    EXPECT_STREQ("Eur", kort);
}

TEST(KrprfMateriaal, QualityListFollowsNormAndFilter)
{
    auto namen = [](const char* norm, KRPRF_ZoekFilter f)
    {
        MateriaalKwaliteitItem* lijst = nullptr;
        INT n = -1;
        EXPECT_EQ(0, KRPRF_GetMaterialenKwaliteitLijst(&lijst, "", norm, &f, &n));
        std::vector<std::string> v;
        for (INT i = 0; i < n; ++i)
        {
            EXPECT_STREQ(norm, lijst[i].szNorm);
            v.emplace_back(lijst[i].szNaam);
        }
        KRPRF_FreeData(lijst);
        return v;
    };
    const auto beton = namen("Eurocode EN", {KRPRF_MAT_BETON, 13, 1});
    ASSERT_EQ(16u, beton.size());
    EXPECT_EQ("C12/15", beton.front());
    EXPECT_EQ("C90/105", beton.back());
    // Up to kind 13: structural steel, concrete, sheet-pile and roof-sheet steel, lightweight concrete and
    // reinforcing steel, no prestressing steel.
    EXPECT_EQ(5u + 16 + 9 + 1 + 13 + 9, namen("Eurocode EN", {0, 13, 1}).size());
    EXPECT_EQ((std::vector<std::string>{"S240GP", "S270GP", "S320GP", "S355GP", "S390GP", "S430GP", "S235JRC",
                                        "S275JRC", "S355JRC"}),
              namen("Eurocode EN", {KRPRF_MAT_DAMWANDSTAAL, -1, 1}));
    EXPECT_EQ(6u, namen("NEN", {KRPRF_MAT_BETON, -1, 1}).size());
    EXPECT_TRUE(namen("Eurocode EN", {KRPRF_MAT_HOUT, -1, 1}).empty());
}

TEST(KrprfMateriaal, QualityListIsTakenUnderTheGeneralLibrarysTag)
{
    const KRPRF_ZoekFilter beton{KRPRF_MAT_BETON, -1, 1};
    const int nOpen = KRLIB_GetOpenAllocations();
    MateriaalKwaliteitItem* lijst = nullptr;
    INT n = 0;
    ASSERT_EQ(0, KRPRF_GetMaterialenKwaliteitLijst(&lijst, "", "NEN", &beton, &n));
    EXPECT_EQ(nOpen + 1, KRLIB_GetOpenAllocations());
    KRPRF_FreeData(lijst);
    EXPECT_EQ(nOpen, KRLIB_GetOpenAllocations());

    krlib::SetAllocFailAfter(0);
    EXPECT_NE(0, KRPRF_GetMaterialenKwaliteitLijst(&lijst, "", "NEN", &beton, &n));
    krlib::SetAllocFailAfter(-1);
    EXPECT_EQ(nullptr, lijst);
    EXPECT_EQ(0, n);
    EXPECT_EQ(nOpen, KRLIB_GetOpenAllocations());
}

TEST(KrprfMateriaal, SettingsKeysOfMaterialTypes)
{
    // The six kinds of the standard materials each get a key of their own; other pairs none.
    std::vector<std::string> sleutels;
    const std::pair<INT, INT> standaard[] = {{2, 0}, {1, 0}, {16, 0}, {12, 1}, {12, 2}, {3, 0}};
    for (auto [type, sub] : standaard)
    {
        const std::string sleutel = KRPRF_TotaleMateriaalNaam(type, sub);
        EXPECT_FALSE(sleutel.empty()) << type << "," << sub;
        for (const std::string& eerder : sleutels)
            EXPECT_NE(eerder, sleutel);
        sleutels.push_back(sleutel);
    }
    const std::pair<INT, INT> andere[] = {{12, 0}, {2, 1}, {0, 0}, {99, 0}, {-1, -1}};
    for (auto [type, sub] : andere)
        EXPECT_STREQ("", KRPRF_TotaleMateriaalNaam(type, sub)) << type << "," << sub;
}

TEST(KrprfMateriaal, ReadQualityRecords)
{
    const KRPRF_ZoekFilter alles{-1, -1, 1};
    const struct
    {
        SHORT norm;
        const char* naam;
        const char* soortNaam;
        WORD soort;
        float sterkte, E;
    } gevallen[] = {
        {NORM_EC_CEN, "C30/37", "Beton", KRPRF_MAT_BETON, 30, 33000},
        {NORM_EC_NL, "c90/105", "", KRPRF_MAT_BETON, 90, 44000},
        {NORM_EC_CEN, "LC30/33", "Lichtbeton", KRPRF_MAT_LICHTBETON, 30,
         33000 * (2000.0f / 2200) * (2000.0f / 2200)},
        {NORM_EC_CEN, "B500B", "Betonstaal", KRPRF_MAT_BETONSTAAL, 500, 200000},
        {NORM_EC_CEN, "Y1860S7", "Voorspanstaal", KRPRF_MAT_VOORSPANSTAAL, 1860, 195000},
        {NORM_EC_CEN, "Y1030H", "Voorspanstaal", KRPRF_MAT_VOORSPANSTAAL, 1030, 205000},
        {NORM_NEN, "B35", "Beton", KRPRF_MAT_BETON, 35, 0},
    };
    for (const auto& g : gevallen)
    {
        MateriaalSoort s{};
        ASSERT_EQ(0, KRPRF_ReadMatSoort(g.norm, &alles, g.naam, g.soortNaam, &s)) << g.naam;
        EXPECT_EQ(g.soort, s.nSoort);
        EXPECT_STRCASEEQ(g.naam, s.szNaam);
        EXPECT_FLOAT_EQ(g.sterkte, s.fSterkte);
        EXPECT_FLOAT_EQ(g.E, s.fE) << g.naam;
    }
    MateriaalSoort s{};
    EXPECT_NE(0, KRPRF_ReadMatSoort(NORM_NEN, &alles, "C30/37", "", &s)); // not a quality of the old norm
    EXPECT_NE(0, KRPRF_ReadMatSoort(NORM_EC_CEN, &alles, "C30/37", "Betonstaal", &s));
}

TEST(KrprfMateriaal, StiffProfileNamesInTheFamilyThatKnowsThem)
{
    const int familie = MV_SettingGetCurrentFamilie();
    for (int f : {2, 23})
    {
        MV_SettingSetCurrentFamilie(f);
        for (const char* naam : {"Stijf", "stijf", "STIJF", "Steif", "Stiff", "Rigid"})
            EXPECT_EQ(f == 2, KRPRF_IsStijfProfiel(naam) != 0) << naam << " family " << f;
        for (const char* naam : {"Staff", "Rigide", "Stff", ""})
            EXPECT_FALSE(KRPRF_IsStijfProfiel(naam)) << naam;
    }
    MV_SettingSetCurrentFamilie(familie);
}

TEST(KrprfMateriaal, FiltersAndGeneralValues)
{
    KRPRF_ZoekFilter a{}, b{};
    KRPRF_InitZoekFilter(&a, -1, -1, 1);
    KRPRF_CopyZoekFilter(&b, &a);
    EXPECT_TRUE(KRPRF_IsIdenticalFilter(&a, &b));
    b.bIngetrokken = 0;
    EXPECT_FALSE(KRPRF_IsIdenticalFilter(&a, &b));

    INT versie = -1;
    EXPECT_EQ(0, KRPRF_GetAlgemeen(1, &versie));
    EXPECT_EQ(13, versie);
    EXPECT_EQ(0, KRPRF_GetAlgemeen(2, &versie));
    EXPECT_EQ(2, versie);
    EXPECT_NE(0, KRPRF_GetAlgemeen(3, &versie));
}

TEST(Profielvormen, NamesKindsAndShapes)
{
    const struct
    {
        const char* naam;
        WORD soort;
        int ringen;
    } gevallen[] = {
        {"IPE 300", PRF_IPE, 1},
        {"hea200", PRF_HEA, 1},
        {"UPE200", PRF_UPE, 1},
        {"KP200", PRF_KANAALPLAAT, 7},
        {"TT600", PRF_TTPLAAT, 1},
        {"VL600", PRF_VOORGESPANNEN_LIGGER, 1},
        {"CHS 219.1x8", PRF_BUIS, 2},
        {"RHS 200x100x8", PRF_KOKER, 2},
        {"RHS 200x100x8CF", PRF_KOKER, 2},
        {"STRIP100x10~1", PRF_STRIP, 1},
        {"THQ150*5-240*15-450*10", PRF_THQ, 2},
        {"Sigmabeam H200/15/20", PRF_SIGMABEAM, 1},
        {"AU14", PRF_AU, -1}, // per metre of wall: values, no shape
        {"B*H 300*500", PRF_B_H, -1},
        {"IPE999", PRF_IPE, -1},      // a size the library does not hold
        {"CHS 100x50", PRF_BUIS, -1}, // no hole left
        {"RHS 200x100", PRF_KOKER, -1},
        {"RHS 200x-100x8", PRF_KOKER, -1},
        {"", 0, -1},
    };
    for (const auto& g : gevallen)
    {
        EXPECT_EQ(g.soort, KRPRF_GetType(g.naam)) << g.naam;
        VProfielVorm v{};
        const INT r = KRPRF_GetVProfielVormVanProfiel(g.naam, nullptr, &v, 2);
        EXPECT_EQ(g.ringen > 0 ? 0 : 1, r) << g.naam;
        if (r == 0)
        {
            EXPECT_EQ(g.ringen, v.nRingen) << g.naam;
            int n = 0;
            for (int i = 0; i < v.nRingen; ++i)
                n += v.pRingen[i].nPunten;
            EXPECT_EQ(v.nPunten, n) << g.naam;
            EXPECT_EQ(1, v.pPunten[0].iSoort);
        }
        KRPRF_FreeVProfielVorm(&v);
    }
    // every profile of the library's table has a kind and a shape
    INT i = 0;
    for (; KRPRF_GetBibliotheekProfiel(i) != nullptr; ++i)
    {
        VProfielVorm v{};
        EXPECT_NE(0, KRPRF_GetType(KRPRF_GetBibliotheekProfiel(i))) << i;
        EXPECT_EQ(0, KRPRF_GetVProfielVormVanProfiel(KRPRF_GetBibliotheekProfiel(i), nullptr, &v, 1)) << i;
        KRPRF_FreeVProfielVorm(&v);
    }
    EXPECT_EQ(18, i);
    EXPECT_EQ(nullptr, KRPRF_GetBibliotheekProfiel(-1));
}

TEST(Profielvormen, DetailAndTopLayer)
{
    VProfielVorm fijn{}, grof{};
    ASSERT_EQ(0, KRPRF_GetVProfielVormVanProfiel("KP200", nullptr, &fijn, 2));
    ASSERT_EQ(0, KRPRF_GetVProfielVormVanProfiel("KP200", nullptr, &grof, 1));
    EXPECT_EQ(4 + 6 * 180, fijn.nPunten);
    EXPECT_EQ(4 + 6 * 36, grof.nPunten);
    ASSERT_EQ(0, KRPRF_AddVormDruklaag(&grof, 1200, 60));
    ASSERT_EQ(8, grof.nRingen);
    EXPECT_EQ(4, grof.pRingen[7].nPunten);
    const VProfielVormPunt& p = grof.pPunten[grof.nPunten - 3]; // the layer's top left corner
    EXPECT_EQ(-600, p.x);
    EXPECT_EQ(260, p.y);
    KRPRF_FreeVProfielVorm(&fijn);
    KRPRF_FreeVProfielVorm(&grof);
    EXPECT_EQ(nullptr, grof.pPunten);
    EXPECT_NE(0, KRPRF_AddVormDruklaag(&grof, 1200, 60)) << "no shape";

    const int open = KRLIB_GetOpenAllocations();
    VProfielVorm v{};
    krlib::SetAllocFailAfter(0);
    EXPECT_EQ(2, KRPRF_GetVProfielVormVanProfiel("IPE300", nullptr, &v, 2));
    krlib::SetAllocFailAfter(-1);
    EXPECT_EQ(open, KRLIB_GetOpenAllocations());
}

TEST(Profielvormen, DirectionInTheName)
{
    char naam[48] = "IPE 300";
    EXPECT_EQ(0, KRPRF_BepaalProfielRichtingUitProfielnaam(naam));
    ASSERT_TRUE(KRPRF_ZetProfielRichtingInProfielnaam(naam, 3, sizeof naam));
    EXPECT_STREQ("IPE 300~3", naam);
    EXPECT_EQ(3, KRPRF_BepaalProfielRichtingUitProfielnaam(naam));
    ASSERT_TRUE(KRPRF_ZetProfielRichtingInProfielnaam(naam, 1, sizeof naam));
    EXPECT_STREQ("IPE 300~1", naam);
    EXPECT_EQ(PRF_IPE, KRPRF_GetType(naam));
    ASSERT_TRUE(KRPRF_ZetProfielRichtingInProfielnaam(naam, 0, sizeof naam));
    EXPECT_STREQ("IPE 300", naam);
    char kort[9] = "IPE 300";
    EXPECT_FALSE(KRPRF_ZetProfielRichtingInProfielnaam(kort, 1, sizeof kort));
    EXPECT_STREQ("IPE 300", kort);
    EXPECT_FALSE(KRPRF_ZetProfielRichtingInProfielnaam(naam, 4, sizeof naam));
}

// The products reproduce the rows their sources print (mass g/m, forces kN), and every product has its
// forces.
TEST(KrprfVoorspanstaal, ProductsGiveThePublishedRows)
{
    const struct
    {
        const char* naam;
        double doorsnede, massa, fm, fp01, fmMax;
    } gepubliceerd[] = {
        {"Y1860S3-6.5", 21.2, 165.6, 39.4, 34.7, 45.3}, {"Y1860S3-6.9", 23.4, 182.8, 43.5, 38.3, 50.0},
        {"Y1860S3-8.6", 37.4, 292.1, 69.6, 61.2, 80.0}, {"Y1770S7-6.9", 29, 226.5, 51.3, 45.1, 59.0},
        {"Y1860S7-6.9", 29, 226.5, 53.9, 47.4, 62.0},   {"Y1860S7-8.0", 38, 296.8, 70.7, 62.2, 81.3},
        {"Y1770S7-9.0", 50, 390.5, 88.5, 77.9, 102},    {"Y1860S7-9.3", 52, 406.1, 96.7, 85.1, 111},
        {"Y1860S7-12.5", 93, 726.3, 173, 152, 199},     {"Y1860S7-15.2", 139, 1086, 259, 228, 298},
        {"Y1770S7-15.7", 150, 1172, 266, 234, 306},     {"Y1860S7-15.7", 150, 1172, 279, 246, 321},
        {"Y1050H-26.5", 551, 4480, 579, 523, 0},        {"Y1050H-40", 1257, 10210, 1320, 1194, 0},
        {"Y1100H-15", 177, 1440, 195, 159, 0},
    };
    const INT n = KRPRF_VoorspanProductAantal();
    ASSERT_EQ(26, n);
    std::vector<KRPRF_VoorspanProduct> producten(static_cast<size_t>(n));
    for (INT i = 0; i < n; ++i)
    {
        KRPRF_VoorspanProduct& p = producten[static_cast<size_t>(i)];
        ASSERT_TRUE(KRPRF_GetVoorspanProduct(i, &p)) << i;
        EXPECT_GT(p.dFp01, 0.8 * p.dFm) << p.szNaam;
        EXPECT_LT(p.dFp01, p.dFm) << p.szNaam;
        EXPECT_NEAR(p.dDoorsnede * p.dRm / 1000, p.dFm, 0.01 * p.dFm) << p.szNaam;
        EXPECT_EQ(3.5, p.dAgt);
        EXPECT_EQ(p.szSoort[0] == 'H' ? 1 : p.szNaam[6] - '0', p.nDraden) << p.szNaam;
    }
    for (const auto& g : gepubliceerd)
    {
        const auto it =
            std::find_if(producten.begin(), producten.end(),
                         [&](const KRPRF_VoorspanProduct& p) { return std::string(p.szNaam) == g.naam; });
        ASSERT_NE(producten.end(), it) << g.naam;
        EXPECT_EQ(g.doorsnede, it->dDoorsnede) << g.naam;
        EXPECT_EQ(g.massa, it->dMassa) << g.naam;
        EXPECT_EQ(g.fm, it->dFm) << g.naam;
        EXPECT_EQ(g.fp01, it->dFp01) << g.naam;
        EXPECT_EQ(g.fmMax, it->dFmMax) << g.naam;
    }
    KRPRF_VoorspanProduct buiten{};
    buiten.dFm = 1;
    EXPECT_FALSE(KRPRF_GetVoorspanProduct(n, &buiten));
    EXPECT_EQ(0, buiten.dFm);
    EXPECT_FALSE(KRPRF_GetVoorspanProduct(-1, &buiten));
}
