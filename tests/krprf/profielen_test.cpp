// The profile library's types, names, section values, integrated floor beams and compound profiles.
#include <testkit.h>

#include <krprf/database.h>
#include <krprf/doorsnede.h>
#include <krprf/profiel.h>
#include <krprf/profwaarden.h>
#include <krprf/sigmabeam.h>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

TEST(ProfielTypen, ShapesAndFamiliesOfTheTypeCodes)
{
    // I U T L 2S koker rond damwand dakplaat geintegreerd staalbeton samengesteld balk regulier
    const struct
    {
        WORD type;
        const char* kenmerken;
    } gevallen[] = {
        {PRF_IPE, "I...2........r"},         {PRF_HEA, "I...2........r"},
        {PRF_RAAT_IPE, "I...2........."},    {PRF_IFB, "I........G...."},
        {PRF_SIGMABEAM, "I........G...."},   {PRF_THQ, ".........G...."},
        {PRF_UNP, ".U...........r"},         {PRF_UPE, ".U...........r"},
        {PRF_T, "..T..........r"},           {PRF_IPET, "..T..........r"},
        {PRF_HOEKSTAAL, "...L.........r"},   {PRF_KOKER, "....2K.......r"},
        {PRF_BUIS, "....2.R......r"},        {PRF_CC_K, "....2K....S..."},
        {PRF_CC_B, "....2.R...S..."},        {PRF_ROND, "....2.R......r"},
        {PRF_STRIP, "....2........r"},       {PRF_B_H, "....2.......B."},
        {PRF_BALK, "....2.......B."},        {PRF_H_B, "....2.......B."},
        {PRF_AU, ".......D......"},          {PRF_SAB, "........P....."},
        {PRF_2XU, "...........C.."},         {PRF_NXI_PLATEN, "...........C.."},
        {PRF_KANAALPLAAT, ".............."}, {PRF_GEEN, ".............."},
    };
    for (const auto& g : gevallen)
    {
        const std::string k = g.kenmerken;
        const bool verwacht[] = {k[0] == 'I',  k[1] == 'U',  k[2] == 'T',  k[3] == 'L', k[4] == '2',
                                 k[5] == 'K',  k[6] == 'R',  k[7] == 'D',  k[8] == 'P', k[9] == 'G',
                                 k[10] == 'S', k[11] == 'C', k[12] == 'B', k[13] == 'r'};
        const bool werkelijk[] = {KRPRF_IsProfKenmerk_I_Vormig(g.type) != 0,
                                  KRPRF_IsProfKenmerk_U_Vormig(g.type) != 0,
                                  KRPRF_IsProfKenmerk_T_Vormig(g.type) != 0,
                                  KRPRF_IsProfKenmerk_L_Vormig(g.type) != 0,
                                  KRPRF_IsProfKenmerk_DubbelSymmetrisch(g.type) != 0,
                                  KRPRF_IsKokerProfiel(g.type) != 0,
                                  KRPRF_IsRondProfiel(g.type) != 0,
                                  KRPRF_IsDamwandProfiel(g.type) != 0,
                                  KRPRF_IsDakPlaatProfiel(g.type) != 0,
                                  KRPRF_IsGeintegreerdProfiel(g.type) != 0,
                                  KRPRF_IsStaalBetonProfiel(g.type) != 0,
                                  KRPRF_IsSamengesteldStaalProfiel(g.type) != 0,
                                  KRPRF_IsBalkProfiel(g.type) != 0,
                                  KRPRF_IsRegulierStaalProfiel(g.type) != 0};
        for (size_t i = 0; i < k.size(); ++i)
            EXPECT_EQ(verwacht[i], werkelijk[i]) << "type " << g.type << " feature " << i;
        EXPECT_EQ(k[7] == 'D' || k[8] == 'P', KRPRF_IsProfielEenheidPerMeter(g.type) != 0) << g.type;
    }
}

TEST(ProfielTypen, ShapeFeaturesAgreeWithTheLibrarysShapes)
{
    // doubly symmetric: the centroid in the middle; U, T and L shapes and integrated beams with a wider
    // flange on top or below: off the middle
    std::vector<std::string> namen = {
        "THQ150*5-240*15-450*10", "IFB150-500*10+HEB300", "SFB395-HEM360+600*20",
        "Sigmabeam H400/22/40",   "CHS 219.1x8",          "RHS 200x100x8",
        "CC-K 300x200x10",        "CC-B 219.1x8",         "STRIP100x10"};
    for (INT i = 0; KRPRF_GetBibliotheekProfiel(i) != nullptr; ++i)
        namen.emplace_back(KRPRF_GetBibliotheekProfiel(i));
    int nSymmetrisch = 0, nAsymmetrisch = 0;
    for (const std::string& naam : namen)
    {
        const WORD type = KRPRF_GetType(naam.c_str());
        ProfWaarden w{};
        ASSERT_EQ(0, KRPRF_GetProfWaarden(naam.c_str(), &w, nullptr, PRFW_MM, 0, 1)) << naam;
        const bool bMidden =
            std::abs(w.fYc - w.fH / 2) < 1e-3 * w.fH && std::abs(w.fXc - w.fB / 2) < 1e-3 * w.fB;
        if (KRPRF_IsProfKenmerk_DubbelSymmetrisch(type))
        {
            EXPECT_TRUE(bMidden) << naam;
            ++nSymmetrisch;
        }
        if (KRPRF_IsProfKenmerk_U_Vormig(type) || KRPRF_IsProfKenmerk_T_Vormig(type) ||
            KRPRF_IsGeintegreerdProfiel(type))
        {
            EXPECT_FALSE(bMidden) << naam;
            ++nAsymmetrisch;
        }
    }
    EXPECT_GE(nSymmetrisch, 10);
    EXPECT_GE(nAsymmetrisch, 6);
}

TEST(ProfielTypen, TypesOfNames)
{
    const struct
    {
        const char* naam;
        WORD type;
    } gevallen[] = {
        {"IPE100", PRF_IPE},
        {"HE300A", PRF_HEA},
        {"he 300 b", PRF_HEB},
        {"UPE200", PRF_UPE},
        {"CHS 219.1x8CF", PRF_BUIS},
        {"RHS 200x100x8HF~1", PRF_KOKER},
        {"CC-K 200x200x10", PRF_CC_K},
        {"cc_b 219.1x8", PRF_CC_B},
        {"AU14", PRF_AU},
        {"AZ 18", PRF_AZ},
        {"SAB 35/1035/0,88", PRF_SAB},
        {"Sigmabeam H400/22/40", PRF_SIGMABEAM},
        {"XS Sigmabeam 250*12-300*25-500*20+225*15", PRF_SIGMABEAM},
        {"IFB150-500*10+HEB300", PRF_IFB},
        {"IFB150-300/200*10+HE300B", PRF_IFB},
        {"SFB395-HEM360+600*20", PRF_SFB},
        {"THQ150*5-240*15-250/150*10", PRF_THQ},
        {"2xIPE200", PRF_NXI},
        {"2xHea300+2x100x10", PRF_NXI_PLATEN},
        {"2*UPE200", PRF_2XU},
        // no family, or a combination the library does not know
        {"3xUPE200", PRF_GEEN},
        {"IPE", PRF_GEEN},
        {"ONBEKEND", PRF_GEEN},
        {"", PRF_GEEN},
    };
    for (const auto& g : gevallen)
        EXPECT_EQ(g.type, KRPRF_GetType(g.naam)) << g.naam;

    // a family's name that the library cannot read or does not hold: the family's type, but no values
    const struct
    {
        const char* naam;
        WORD type;
    } onbekend[] = {
        {"IFB150^200^300^10^HEB300", PRF_IFB},
        {"IFB10-500*10+HEB300", PRF_IFB},    // cut above the fillets
        {"THQ150*5-240*15-200*10", PRF_THQ}, // plate narrower than the box
        {"Sigmabeam H401/22/40", PRF_SIGMABEAM},
        {"Sigmabeam 200*12-300*20-500", PRF_SIGMABEAM},
        {"AU99", PRF_AU},
        {"SAB 35/1035", PRF_SAB},
        {"CC-K 200x200x100", PRF_CC_K}, // no core left
        {"CC-B 219.1", PRF_CC_B},
    };
    for (const auto& g : onbekend)
    {
        EXPECT_EQ(g.type, KRPRF_GetType(g.naam)) << g.naam;
        ProfWaarden w{};
        EXPECT_EQ(600, KRPRF_GetProfWaarden(g.naam, &w, nullptr, PRFW_MM, 0, 1)) << g.naam;
    }
}

namespace
{
// Values in mm of a name, expected within a relative tolerance.
void VerwachtWaarden(const char* naam, double a, double iy, double iz, double it, double wy, double tol)
{
    ProfWaarden w{};
    ASSERT_EQ(0, KRPRF_GetProfWaarden(naam, &w, nullptr, PRFW_MM, 0, 1)) << naam;
    EXPECT_NEAR(a, w.fA, a * tol) << naam;
    if (iy > 0)
    {
        EXPECT_NEAR(iy, w.fIxx, iy * tol) << naam;
    }
    if (iz > 0)
    {
        EXPECT_NEAR(iz, w.fIyy, iz * tol) << naam;
    }
    if (it > 0)
    {
        EXPECT_NEAR(it, w.fIt, it * tol) << naam;
    }
    if (wy > 0)
    {
        EXPECT_NEAR(wy, w.fWy, wy * tol) << naam;
    }
    EXPECT_STREQ("[mm]", w.szEenheid);
    EXPECT_STREQ(naam, w.szNaam);
}
} // namespace

TEST(ProfielWaarden, RolledSectionsAsTheSectionTables)
{
    // A cm2, Iy cm4, Iz cm4, It cm4, Wel,y cm3 of the section tables, to their rounding
    VerwachtWaarden("IPE300", 53.81e2, 8356e4, 603.8e4, 20.12e4, 557.1e3, 0.002);
    VerwachtWaarden("IPE400", 84.46e2, 23130e4, 1318e4, 51.08e4, 1156e3, 0.002);
    VerwachtWaarden("HEA300", 112.5e2, 18260e4, 6310e4, 85.17e4, 1260e3, 0.003);
    VerwachtWaarden("HEB300", 149.1e2, 25170e4, 8563e4, 185.0e4, 1678e3, 0.003);
    VerwachtWaarden("HEM360", 318.8e2, 84870e4, 19520e4, 0, 4297e3, 0.003);
    VerwachtWaarden("UPE200", 29.0e2, 1910e4, 0, 0, 191e3, 0.005);
    VerwachtWaarden("CHS 219.1x8", 53.1e2, 2960e4, 2960e4, 5920e4, 270e3, 0.005);
    VerwachtWaarden("RHS 200x100x8", 8 * (2 * 200 + 2 * 100 - 4 * 8), 0, 0, 0, 0, 1e-6);
    // a filled tube or box: the values of its steel
    VerwachtWaarden("CC-B 219.1x8", 53.1e2, 2960e4, 2960e4, 0, 270e3, 0.005);
    VerwachtWaarden("CC-K 200x200x10", 200 * 200 - 180 * 180, (std::pow(200, 4) - std::pow(180, 4)) / 12, 0,
                    0, 0, 1e-6);

    ProfWaarden w{};
    ASSERT_EQ(0, KRPRF_GetProfWaarden("IPE300", &w, nullptr, PRFW_MM, 0, 1));
    EXPECT_FLOAT_EQ(300, w.fH);
    EXPECT_FLOAT_EQ(150, w.fB);
    EXPECT_FLOAT_EQ(7.1f, w.fTw);
    EXPECT_FLOAT_EQ(10.7f, w.fTf);
    EXPECT_FLOAT_EQ(15, w.fR);
    EXPECT_NEAR(150, w.fYc, 1e-3);
    EXPECT_NEAR(75, w.fXc, 1e-3);
    EXPECT_NEAR(1160, w.fAverf, 2); // painted surface 1.160 m2/m
    EXPECT_EQ(PRF_IPE, w.nType);
}

TEST(ProfielWaarden, WeakAxisLetterTurnsTheValues)
{
    ProfWaarden y{};
    ASSERT_EQ(0, KRPRF_GetProfWaarden("IPE300", &y, nullptr, PRFW_MM, 0, 1));
    for (const char* naam : {"IPE300Z", "IPE300z"})
    {
        ProfWaarden z{};
        ASSERT_EQ(0, KRPRF_GetProfWaarden(naam, &z, nullptr, PRFW_MM, 0, 1)) << naam;
        EXPECT_FLOAT_EQ(y.fIyy, z.fIxx) << naam;
        EXPECT_FLOAT_EQ(y.fIxx, z.fIyy) << naam;
        EXPECT_FLOAT_EQ(y.fWz, z.fWy) << naam;
        EXPECT_FLOAT_EQ(y.fWy, z.fWz) << naam;
        EXPECT_FLOAT_EQ(y.fWplz, z.fWply) << naam;
        EXPECT_FLOAT_EQ(y.fWply, z.fWplz) << naam;
        // the profile's own dimensions, area and torsion stay
        EXPECT_FLOAT_EQ(y.fH, z.fH) << naam;
        EXPECT_FLOAT_EQ(y.fA, z.fA) << naam;
        EXPECT_FLOAT_EQ(y.fIt, z.fIt) << naam;
    }
    // a direction mark leaves the values about the profile's own axes
    ProfWaarden gedraaid{};
    ASSERT_EQ(0, KRPRF_GetProfWaarden("IPE300~1", &gedraaid, nullptr, PRFW_MM, 0, 1));
    EXPECT_FLOAT_EQ(y.fIxx, gedraaid.fIxx);
    EXPECT_FLOAT_EQ(y.fWy, gedraaid.fWy);
}

TEST(ProfielWaarden, CastellatedBeamsThroughAnOpening)
{
    // IPE400 cut with slopes a = 100 (holes 2a + hs high, pitch 2 (sn + a), web posts sn = 2a)
    const float h = 400, b = 180, tf = 13.5f, tw = 8.6f, r = 21;
    const double aIpe = KRPRF_I_Opp(h, b, tf, tw, r);
    struct Geval
    {
        const char* naam;
        double hoogte, gat, plaatPerLengte;
    };
    const Geval gevallen[] = {{"RAAT-IPE400", 400, 0, 0},
                              {"RAAT-IPE400-100-0", 500, 200, 0},
                              {"RAAT-IPE400-100-100", 600, 300, 100.0 * 200 / 600},
                              {"RAAT-IPE400-100-100-100", 600, 300, 100.0 * 100 / 400}};
    for (const Geval& g : gevallen)
    {
        ProfWaarden w{};
        ASSERT_EQ(0, KRPRF_GetProfWaarden(g.naam, &w, nullptr, PRFW_MM, 0, 1)) << g.naam;
        EXPECT_EQ(PRF_RAAT_IPE, w.nType) << g.naam;
        EXPECT_NEAR(g.hoogte, w.fH, 1e-3) << g.naam;
        // the opening: the raised section less its web over the hole
        const float hh = static_cast<float>(g.hoogte);
        EXPECT_NEAR((KRPRF_I_Opp(hh, b, tf, tw, r) - tw * g.gat) / w.fA, 1, 1e-3) << g.naam;
        EXPECT_NEAR((KRPRF_I_Iy(hh, b, tf, tw, r) - tw * std::pow(g.gat, 3) / 12) / w.fIxx, 1, 1e-3)
            << g.naam;
        // along the beam: the base section's steel and the plates in the web posts
        EXPECT_NEAR((aIpe + tw * g.plaatPerLengte) / w.fAgem, 1, 1e-4) << g.naam;
    }
    // without a cut it is the base section
    ProfWaarden ipe{}, raat{};
    ASSERT_EQ(0, KRPRF_GetProfWaarden("IPE400", &ipe, nullptr, PRFW_MM, 0, 1));
    ASSERT_EQ(0, KRPRF_GetProfWaarden("RAAT-IPE400", &raat, nullptr, PRFW_MM, 0, 1));
    EXPECT_NEAR(ipe.fIt / raat.fIt, 1, 1e-4);
    EXPECT_NEAR(ipe.fWply / raat.fWply, 1, 1e-4);
    EXPECT_NEAR(ipe.fAverf / raat.fAverf, 1, 1e-3);

    // a plate without holes, a cut deeper than the web holds, a base the library lacks: no values
    for (const char* naam : {"RAAT-IPE400-0-100", "RAAT-IPE400-250", "RAAT-IPE444-100"})
    {
        ProfWaarden w{};
        EXPECT_EQ(600, KRPRF_GetProfWaarden(naam, &w, nullptr, PRFW_MM, 0, 1)) << naam;
    }
}

TEST(ProfielWaarden, IntegratedBeamsAndPlates)
{
    // THQ: bottom plate 450x10, two webs 150x5, top plate 240x15
    VerwachtWaarden("THQ150*5-240*15-450*10", 4500 + 1500 + 3600, 0, 0, 0, 0, 1e-6);
    // SFB: HEM360 (318.8 cm2) on a plate 600x20
    VerwachtWaarden("SFB395-HEM360+600*20", 31880 + 12000, 0, 0, 0, 0, 0.002);
    // IFB: HEB300's flange, its web to 150 with the fillets, on a plate 500x10
    VerwachtWaarden("IFB150-500*10+HEB300", 300 * 19 + 11 * 131 + 2 * (1 - 3.14159265 / 4) * 27 * 27 + 5000,
                    0, 0, 0, 0, 0.001);
    // Sigmabeam: bottom plate 500x22, top plate 300x40, web 12 between them, and a plate 225x15 under it
    VerwachtWaarden("Sigmabeam H400/22/40", 11000 + 12000 + 12 * 338, 0, 0, 0, 0, 1e-6);
    VerwachtWaarden("Sigmabeam H400/22/40+225*15", 11000 + 12000 + 12 * 338 + 3375, 0, 0, 0, 0, 1e-6);
    ProfWaarden w{};
    ASSERT_EQ(0, KRPRF_GetProfWaarden("Sigmabeam H400/22/40+225*15", &w, nullptr, PRFW_MM, 0, 1));
    EXPECT_FLOAT_EQ(415, w.fH);
    EXPECT_FLOAT_EQ(500, w.fB);
}

TEST(ProfielWaarden, UnitsUnknownNamesAndProductsWithoutValues)
{
    ProfWaarden mm{}, m{};
    ASSERT_EQ(0, KRPRF_GetProfWaarden("HEA300", &mm, nullptr, PRFW_MM, 0, 1));
    ASSERT_EQ(0, KRPRF_GetProfWaarden("HEA300", &m, nullptr, PRFW_M, 0, 1));
    EXPECT_STREQ("[m]", m.szEenheid);
    EXPECT_FLOAT_EQ(mm.fH * 1e-3f, m.fH);
    EXPECT_NEAR(mm.fA * 1e-6, m.fA, mm.fA * 1e-12);
    EXPECT_NEAR(mm.fWy * 1e-9, m.fWy, mm.fWy * 1e-15);
    EXPECT_NEAR(mm.fIxx * 1e-12, m.fIxx, mm.fIxx * 1e-18);
    ASSERT_EQ(0, KRPRF_ProfDim(&m, PRFW_MM));
    EXPECT_NEAR(mm.fIxx, m.fIxx, mm.fIxx * 1e-6);
    EXPECT_NEAR(mm.fA, m.fA, mm.fA * 1e-6);
    EXPECT_NE(0, KRPRF_ProfDim(&m, 3));
    std::strcpy(m.szEenheid, "[in]");
    EXPECT_NE(0, KRPRF_ProfDim(&m, PRFW_MM)) << "a unit it does not know";

    // sheet piles per metre of wall; a roof sheet has no values; an unknown name clears the record
    ProfWaarden w{};
    ASSERT_EQ(0, KRPRF_GetProfWaarden("AZ 18", &w, nullptr, PRFW_M, 0, 1));
    EXPECT_NEAR(150.4e-4, w.fA, 1e-7);
    EXPECT_NEAR(1800e-6, w.fWy, 1e-9);
    EXPECT_NE(0, KRPRF_IsProfielEenheidPerMeter(w.nType));
    EXPECT_EQ(601, KRPRF_GetProfWaarden("SAB 35/1035/0,88", &w, nullptr, PRFW_MM, 0, 1));
    EXPECT_EQ(0, w.fA);
    EXPECT_EQ(PRF_SAB, w.nType);
    EXPECT_EQ(601, KRPRF_GetProfWaarden("2xIPE200", &w, nullptr, PRFW_MM, 0, 1));
    EXPECT_EQ(PRF_NXI, w.nType);
    EXPECT_EQ(600, KRPRF_GetProfWaarden("IPE300test", &w, nullptr, PRFW_MM, 0, 1));
    EXPECT_EQ(0, w.fH);
    EXPECT_STREQ("IPE300test", w.szNaam);
}

TEST(ProfielWaarden, ProfileRecordFromTheLibrary)
{
    ProfielData p;
    p.wapening.nAantal = 7;
    p.nVorm = 3;
    ASSERT_EQ(0, KRPRF_GetProfielData("CHS 219.1x8CF~1", &p));
    EXPECT_EQ(PRF_BUIS, p.nSoort);
    EXPECT_STREQ("CHS 219.1x8CF~1", p.szNaam);
    EXPECT_EQ(1, p.nRichting);
    EXPECT_EQ(2, p.nProdMethode);
    EXPECT_NEAR(0.2191, p.dH, 1e-6);
    EXPECT_NEAR(53.1e-4, p.dA, 53.1e-4 * 0.005);
    EXPECT_NEAR(2960e-8, p.dIxx, 2960e-8 * 0.005);
    EXPECT_NEAR(p.dIxx, p.dIyy, p.dIxx * 1e-4);
    EXPECT_NEAR(0.2191 / 2, p.dYc, 1e-6);
    EXPECT_EQ(7, p.wapening.nAantal) << "the rest of the record stays";
    EXPECT_EQ(3, p.nVorm);

    ProfielData voor = p;
    EXPECT_EQ(600, KRPRF_GetProfielData("CHS 100x50", &p));
    EXPECT_STREQ(voor.szNaam, p.szNaam);
    EXPECT_EQ(voor.dA, p.dA);
}

namespace
{
// The hollow-section production method a name gets by default.
INT StandaardProdMethode(const char* naam)
{
    INT gewalst = -1, methode = -1;
    KRPRF_GetDefaultProdMethode(naam, &gewalst, &methode);
    return methode;
}
} // namespace

TEST(ProfielNamen, HotOrColdMarkOfTubesAndBoxes)
{
    const struct
    {
        const char* voor;
        INT code;
        const char* na; // null: refused, the name unchanged
    } gevallen[] = {
        {"RHS 200x100x8", 2, "RHS 200x100x8CF"},
        {"RHS 200x100x8", 1, "RHS 200x100x8HF"},
        {"RHS 200x100x8CF", 1, "RHS 200x100x8HF"},
        {"RHS 200x100x8hf", 2, "RHS 200x100x8CF"},
        {"CHS 219.1x8~1", 2, "CHS 219.1x8CF~1"},
        {"CHS 219.1x8HF~1", 2, "CHS 219.1x8CF~1"},
        {"IPE300", 2, nullptr},
        {"RHS 200x100x8", 3, nullptr},
        {"RHS 200x100x8", 0, nullptr},
    };
    for (const auto& g : gevallen)
    {
        char naam[48] = {};
        std::strcpy(naam, g.voor);
        EXPECT_EQ(g.na != nullptr, KRPRF_WijzigBuisKokerNaam_WarmOfKoud(naam, g.code, sizeof naam) != 0)
            << g.voor;
        EXPECT_STREQ(g.na != nullptr ? g.na : g.voor, naam) << g.voor;
        if (g.na != nullptr)
        {
            EXPECT_EQ(g.code, KRPRF_GetBuisKokerProdMethodeUitNaam(naam)) << naam;
            EXPECT_EQ(g.code, StandaardProdMethode(naam)) << naam;
        }
    }
    char kort[15] = "RHS 200x100x8";
    EXPECT_FALSE(KRPRF_WijzigBuisKokerNaam_WarmOfKoud(kort, 2, sizeof kort)) << "does not fit";
    EXPECT_STREQ("RHS 200x100x8", kort);
    EXPECT_EQ(1, KRPRF_GetBuisKokerProdMethodeUitNaam("RHS 200x100x8")) << "no mark: hot-finished";
    EXPECT_EQ(0, KRPRF_GetBuisKokerProdMethodeUitNaam("IPE300"));
    EXPECT_EQ(1, StandaardProdMethode("IPE300"));
}

TEST(ProfielNamen, PictureFilesOfSheetPilesAndRoofSheets)
{
    testkit::TempDrive c;
    c.WriteFile("lib/mvprofiel.mdb", "KRPRF profile database\n");
    char buf[260] = "x";
    EXPECT_FALSE(KRPRF_GetBitmapFileName(nullptr, "AU14", PRF_AU, buf, sizeof buf)) << "database closed";
    EXPECT_STREQ("", buf);
    ASSERT_EQ(0, KRPRF_Opendb("C:\\lib", "mvprofiel.mdb", 0));
    const struct
    {
        const char* naam;
        WORD type;
        const char* bestand; // null: none
    } gevallen[] = {
        {"AU14", PRF_AU, "C:\\lib\\BMP\\au14.bmp"},
        {"AZ 18~1", PRF_AZ, "C:\\lib\\BMP\\az18.bmp"},
        {"SAB 35/1035/0,88", PRF_SAB, "C:\\lib\\BMP\\sab35_1035_0,88.bmp"},
        {"IPE400", PRF_IPE, nullptr},
        {"AU14", PRF_AZ, nullptr},                  // the name is of another type
        {"AU99", PRF_AU, "C:\\lib\\BMP\\au99.bmp"}, // a size the tables lack, of the series all the same
        {"AU", PRF_AU, nullptr},
    };
    for (const auto& g : gevallen)
    {
        std::strcpy(buf, "x");
        EXPECT_EQ(g.bestand != nullptr,
                  KRPRF_GetBitmapFileName(nullptr, g.naam, g.type, buf, sizeof buf) != 0)
            << g.naam;
        EXPECT_STREQ(g.bestand != nullptr ? g.bestand : "", buf) << g.naam;
    }
    char kort[12] = "x";
    EXPECT_FALSE(KRPRF_GetBitmapFileName(nullptr, "AU14", PRF_AU, kort, sizeof kort)) << "does not fit";
    EXPECT_STREQ("", kort);
    KRPRF_Closedb();
}

TEST(Sigmabeam, NamesDataAndReinforcementPlates)
{
    const struct
    {
        const char* naam;
        INT serie, versterking;
        double h, tw, bo, to, bu, tu, bv, tv;
        const char* opnieuw; // the name made from the data
    } gevallen[] = {
        {"Sigmabeam H400/22/40", 16, 0, 400, 12, 300, 40, 500, 22, 0, 0, "Sigmabeam H400/22/40"},
        {"SIGMABEAM H200/15/20+225*20", 0, 2, 200, 12, 300, 20, 500, 15, 225, 20,
         "Sigmabeam H200/15/20+225*20"},
        {"XS Sigmabeam 250*12-300*25-500*20+225*15", -1, 0, 250, 12, 300, 25, 500, 20, 225, 15,
         "Sigmabeam 250*12-300*25-500*20+225*15"},
        {"Sigmabeam 200*12-300*20-500*15$12", -1, 0, 200, 12, 300, 20, 500, 15, 0, 0,
         "Sigmabeam 200*12-300*20-500*15"},
    };
    for (const auto& g : gevallen)
    {
        XS_Sigmabeam s{};
        INT fout = -1;
        ASSERT_EQ(1, KRPRF_XS_Sigmabeam_GetData(g.naam, &s, &fout)) << g.naam;
        EXPECT_EQ(0, fout);
        EXPECT_EQ(g.serie, s.iSerie) << g.naam;
        EXPECT_EQ(g.versterking, s.iVersterking) << g.naam;
        const double maten[] = {s.h, s.tw, s.bo, s.to, s.bu, s.tu, s.bv, s.tv};
        const double verwacht[] = {g.h, g.tw, g.bo, g.to, g.bu, g.tu, g.bv, g.tv};
        for (int i = 0; i < 8; ++i)
            EXPECT_EQ(verwacht[i], maten[i]) << g.naam << " value " << i;
        char naam[48] = {};
        ASSERT_TRUE(KRPRF_MakeProfNameSigmabeam(naam, sizeof naam, &s)) << g.naam;
        EXPECT_STREQ(g.opnieuw, naam);
        EXPECT_EQ(g.serie >= 0 ? 3 : 0, KRPRF_XS_Sigmabeam_AantallenVersterkingenUitParameters(&s)) << g.naam;
    }

    // a catalogue section chosen by its index and a plate
    XS_Sigmabeam s{};
    s.iSerie = 4;
    s.iVersterking = 3;
    char naam[48] = {};
    ASSERT_TRUE(KRPRF_MakeProfNameSigmabeam(naam, sizeof naam, &s));
    EXPECT_STREQ("Sigmabeam H265/15/20+225*25", naam);
    EXPECT_STREQ("H265/15/20", KRPRF_XS_Sigmabeam_GetSerieNaam(4));
    EXPECT_EQ(nullptr, KRPRF_XS_Sigmabeam_GetSerieNaam(17));
    EXPECT_STREQ("225*15", KRPRF_XS_Sigmabeam_GetVersterkingNaam(0));
    EXPECT_EQ(nullptr, KRPRF_XS_Sigmabeam_GetVersterkingNaam(3));
    s.iVersterking = 4;
    EXPECT_FALSE(KRPRF_MakeProfNameSigmabeam(naam, sizeof naam, &s));
    s.iVersterking = 0;
    char kort[12] = {};
    EXPECT_FALSE(KRPRF_MakeProfNameSigmabeam(kort, sizeof kort, &s)) << "does not fit";

    for (const char* fout :
         {"Sigmabeam H401/22/40", "Sigmabeam 200*12-300*20-500", "Sigmabeam 40*12-300*20-500*25",
          "Sigmabeam H400/22/40+225", "Sigmabeam 200*12-300*20-500*15+-5*5"})
    {
        INT iFout = 0;
        EXPECT_EQ(0, KRPRF_XS_Sigmabeam_GetData(fout, &s, &iFout)) << fout;
        EXPECT_EQ(1, iFout) << fout;
        EXPECT_EQ(0, s.h);
    }
    INT iFout = 1;
    EXPECT_EQ(0, KRPRF_XS_Sigmabeam_GetData("IPE300", &s, &iFout));
    EXPECT_EQ(0, iFout);
}

TEST(SamengesteldeProfielen, NamesAndTheirFaults)
{
    for (const char* ja : {"2xIPE", "2XIPE", "2*IPE", " 2 x HEA300"})
        EXPECT_TRUE(KRPRF_IsSamenGesteldProf(ja)) << ja;
    for (const char* nee : {"2", "x", "*", "IPE100", "", "2x", "2x100x10"})
        EXPECT_FALSE(KRPRF_IsSamenGesteldProf(nee)) << nee;
    EXPECT_FALSE(KRPRF_IsSamenGesteldProf(nullptr));

    const struct
    {
        const char* naam;
        WORD type;
        INT aantal, fout, platen;
        const char* profiel;
    } gevallen[] = {
        {"2xIPE100", PRF_NXI, 2, 0, 0, "IPE100"},
        {"3xIPE200", PRF_NXI, 3, 0, 0, "IPE200"},
        {"2xHE100A", PRF_NXI, 2, 0, 0, "HE100A"},
        {"2xUPE100", PRF_2XU, 2, 0, 0, "UPE100"},
        {"2xHea300+2x100x10", PRF_NXI_PLATEN, 2, 0, 2, "HEA300"},
        {"2xUNP100", PRF_2XU, 2, 0, 0, "UNP100"},
        {"2xQQQ100", PRF_GEEN, 2, 1, 0, "QQQ100"}, // no family
        {"3xUPE200", PRF_GEEN, 3, 5, 0, "UPE200"},
        {"2xCHS 219.1x8", PRF_GEEN, 2, 5, 0, "CHS219.1X8"},
        {"2xIPE200+2xIPE200", PRF_GEEN, 2, 5, 0, "IPE200"},
        {"2xIPE200+2xHEA200", PRF_GEEN, 2, 3, 0, "IPE200"},
        {"2xIPE200+2xUPE200", PRF_GEEN, 2, 3, 0, "IPE200"},
        {"2xIPE200+2xZZZ", PRF_GEEN, 2, 2, 0, "IPE200"},
        {"2xUPE200+2x100x10", PRF_GEEN, 2, 5, 0, "UPE200"},
        {"2x2xIPE200", PRF_GEEN, 0, 5, 0, ""}, // no compound description
        {"2xIPE200+2xIPE200+2xIPE200", PRF_GEEN, 2, 2, 0, "IPE200"},
        {"2xIPE200+IPE200", PRF_GEEN, 2, 2, 0, "IPE200"},
    };
    for (const auto& g : gevallen)
    {
        SamenGesteldProfiel sp{};
        EXPECT_EQ(g.fout == 0, KRPRF_GetSamenGesteldProfielType(g.naam, &sp) != 0) << g.naam;
        EXPECT_EQ(g.type, sp.nType) << g.naam;
        EXPECT_EQ(g.aantal, sp.nAantal) << g.naam;
        EXPECT_EQ(g.fout, sp.iFout) << g.naam;
        EXPECT_EQ(g.platen, sp.nPlaten) << g.naam;
        EXPECT_STREQ(g.profiel, sp.szProfiel) << g.naam;
    }
    // a long name of nested compounds is read without running deep
    std::string lang;
    for (int i = 0; i < 20000; ++i)
        lang += "2x";
    EXPECT_EQ(PRF_GEEN, KRPRF_GetType((lang + "IPE200").c_str()));
    EXPECT_EQ(PRF_GEEN, KRPRF_GetType(("2xIPE200" + std::string(20000, '+')).c_str()));

    SamenGesteldProfiel sp{};
    ASSERT_TRUE(KRPRF_GetSamenGesteldProfielType("2xHea300+2x100x10", &sp));
    EXPECT_EQ(100, sp.dPlaatB);
    EXPECT_EQ(10, sp.dPlaatT);
    EXPECT_EQ(PRF_HEA, sp.nProfielType);
}

TEST(GeintegreerdeLiggers, BottomPlatesAndTheirSymmetry)
{
    const struct
    {
        const char* naam;
        WORD type;
        double bu1, bu2;
        INT fout, symmetrie;
    } gevallen[] = {
        {"IFB150-500*10+HEB300", PRF_IFB, 250, 250, 0, INTLIG_SYMMETRISCH},
        {"IFB150-300/200*10+HEB300", PRF_IFB, 300, 200, 0, INTLIG_BREDER_LINKS},
        {"IFB150-200/300*10+HEB300", PRF_IFB, 200, 300, 0, INTLIG_BREDER_RECHTS},
        {"IFB150^200^300^10^HEB300", PRF_IFB, 0, 0, 1, INTLIG_SYMMETRISCH},
        {"HEB300", PRF_HEB, 0, 0, 0, INTLIG_SYMMETRISCH},
        {"SFB395-HEM360+600*20", PRF_SFB, 300, 300, 0, INTLIG_SYMMETRISCH},
        {"THQ150*5-240*15-250/150*10", PRF_THQ, 250, 150, 0, INTLIG_BREDER_LINKS},
        {"SIGMABEAM H400/22/40", PRF_SIGMABEAM, 250, 250, 0, INTLIG_SYMMETRISCH},
        {"SFB395-HEM360+600*20", PRF_IFB, 0, 0, 1, INTLIG_SYMMETRISCH}, // the name is of another type
    };
    for (const auto& g : gevallen)
    {
        double bu1 = -1, bu2 = -1;
        INT fout = -1;
        EXPECT_EQ(g.symmetrie, KRPRF_Intlig_IsRandligNameType(g.naam, g.type, &bu1, &bu2, &fout)) << g.naam;
        EXPECT_EQ(g.bu1, bu1) << g.naam;
        EXPECT_EQ(g.bu2, bu2) << g.naam;
        EXPECT_EQ(g.fout, fout) << g.naam;
    }
}

TEST(ProfielNamen, DamagedNamesAreRefusedOrReadWhole)
{
    // every name with one character left out or replaced: each reader answers without reading past it
    const char* goed[] = {"IFB150-300/200*10+HE300B",
                          "SFB395-HEM360+600*20",
                          "THQ150*5-240*15-250/150*10",
                          "XS Sigmabeam 250*12-300*25-500*20+225*15",
                          "Sigmabeam H400/22/40$1",
                          "2xHea300+2x100x10",
                          "RHS 200x100x8CF~1",
                          "CHS 219.1x8",
                          "SAB 35/1035/0,88"};
    const char vervangers[] = {'\0', '-', '+', '*', '/', 'x', '$', '~', '.', '^', ' ', '9'};
    int nGelezen = 0;
    for (const char* naam : goed)
    {
        const std::string s = naam;
        for (size_t i = 0; i < s.size(); ++i)
            for (char c : vervangers)
            {
                std::string t = s;
                if (c == '\0')
                    t.erase(i, 1);
                else
                    t[i] = c;
                const WORD type = KRPRF_GetType(t.c_str());
                ProfWaarden w{};
                const INT status = KRPRF_GetProfWaarden(t.c_str(), &w, nullptr, PRFW_MM, 0, 1);
                // values, a known type without values, or a name the library does not hold
                EXPECT_TRUE(status == 0 || status == 600 || (status == 601 && type != PRF_GEEN)) << t;
                if (status == 0)
                {
                    EXPECT_TRUE(std::isfinite(w.fA) && w.fA > 0 && w.fIxx > 0) << t;
                    ++nGelezen;
                }
                double bu1 = 0, bu2 = 0;
                INT fout = 0;
                KRPRF_Intlig_IsRandligNameType(t.c_str(), type, &bu1, &bu2, &fout);
                XS_Sigmabeam sb{};
                KRPRF_XS_Sigmabeam_GetData(t.c_str(), &sb, &fout);
                SamenGesteldProfiel sp{};
                KRPRF_GetSamenGesteldProfielType(t.c_str(), &sp);
                char buf[48] = {};
                std::snprintf(buf, sizeof buf, "%s", t.c_str());
                KRPRF_WijzigBuisKokerNaam_WarmOfKoud(buf, 2, sizeof buf);
            }
    }
    EXPECT_GT(nGelezen, 0);
}
