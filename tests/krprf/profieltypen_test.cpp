// The vocabulary of the type codes: names both ways, the steel module's codes, materials, predicates and
// the features of sheet piles.
#include <krlib/texts.h>
#include <krprf/profieltypen.h>

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace
{
// The language for the display names while the object lives.
class TaalKeuze
{
public:
    explicit TaalKeuze(int taal) : m_vorige(KRLIB_GetTaal()) { KRLIB_SetTaal(taal, nullptr); }
    ~TaalKeuze() { KRLIB_SetTaal(m_vorige, nullptr); }
    TaalKeuze(const TaalKeuze&) = delete;
    TaalKeuze& operator=(const TaalKeuze&) = delete;

private:
    int m_vorige;
};

std::string Vertaald(KRPRF_TYPE type, const char* begin, INT grootte = 48)
{
    char buf[48] = {};
    std::strncpy(buf, begin, sizeof buf - 1);
    KRPRF_VertaalProfielTypeNaam(type, buf, grootte);
    return buf;
}
} // namespace

TEST(ProfielTypeNamen, NamesBothWays)
{
    const TaalKeuze nl(0);
    const struct
    {
        KRPRF_TYPE type;
        const char *kort, *typeNaam, *weergave;
    } gevallen[] = {
        {1, "", "BALK", "Balk"},
        {2, "B*H", "B*H", "B*H"},
        {4, "IPE", "IPE", "IPE"},
        {9, "T", "T-staal", "T-staal"},
        {10, "H", "Hoekstaal", "Hoekstaal"},
        {11, "B", "Ronde Buis", "Ronde Buis"},
        {12, "K", "KOKER HF", "Koker"},
        {14, "ROND", "Rondstaal", "Rondstaal"},
        {15, "STRIP", "Strip", "Strip"},
        {22, "RAAT-IPE", "RAAT IPE", "RAAT-IPE"},
        {31, "IPE750", "IPE750", "IPE750"},
        {40, "CC-K", "CC-K", "CC-K"},
        {50, "SIGMABEAM", "Sigmabeam", "Sigmabeam"},
        {51, "HLZ", "HLZ", "HLZ"},
    };
    for (const auto& g : gevallen)
    {
        EXPECT_STREQ(g.kort, KRPRF_BepaalProfielNaamUitType(g.type).GetString()) << g.type;
        EXPECT_EQ(g.type, KRPRF_GetProfielTypeFromProfTypeNaam(g.typeNaam)) << g.typeNaam;
        EXPECT_EQ(g.weergave, Vertaald(g.type, "x")) << g.type;
    }
    // the type names the reverse query does not take, and codes without a name
    for (const char* naam : {"H", "BUIS", "Koker", "", "IPE400"})
        EXPECT_EQ(0, KRPRF_GetProfielTypeFromProfTypeNaam(naam)) << naam;
    EXPECT_EQ(0, KRPRF_GetProfielTypeFromProfTypeNaam(nullptr));
    for (KRPRF_TYPE type : {0, 16, 21, 97, 103, 151, -1})
    {
        EXPECT_STREQ("", KRPRF_BepaalProfielNaamUitType(type).GetString()) << type;
        EXPECT_EQ("CC_K", Vertaald(type, "CC_K")) << "left as it is: " << type;
    }
    EXPECT_EQ("CC-K", Vertaald(40, "CC_K"));
    EXPECT_EQ("Ron", Vertaald(11, "", 4)) << "cut to the buffer";

    const TaalKeuze en(5);
    EXPECT_EQ("Angle", Vertaald(10, ""));
    EXPECT_EQ("Box", Vertaald(12, ""));
    EXPECT_EQ("HEA", Vertaald(6, ""));
}

TEST(ProfielTypeCodes, SteelModuleCodes)
{
    // the profile types 1 to 16 and the steel module's codes in both directions; codes above and 0 pass
    const int naarStaal[][2] = {{1, 13},  {2, 14}, {3, 1},   {4, 2},   {5, 8},   {6, 3},    {7, 4},
                                {8, 5},   {9, 9},  {10, 6},  {11, 12}, {12, 11}, {13, 13},  {14, 16},
                                {15, 15}, {0, 0},  {17, 17}, {41, 41}, {49, 49}, {103, 103}};
    for (const auto& p : naarStaal)
        EXPECT_EQ(p[1], KRPRF_M2S_Type(static_cast<KRPRF_TYPE>(p[0]))) << p[0];
    const int naarProfiel[][2] = {{13, 1},  {1, 3},   {2, 4}, {3, 6},   {4, 7},   {5, 8},   {6, 10},
                                  {7, 10},  {8, 5},   {9, 9}, {10, 9},  {11, 12}, {12, 11}, {14, 2},
                                  {15, 15}, {16, 14}, {0, 0}, {17, 17}, {41, 41}, {49, 49}};
    for (const auto& p : naarProfiel)
        EXPECT_EQ(p[1], KRPRF_S2M_Type(p[0])) << p[0];
}

TEST(ProfielTypeCodes, MaterialOfATypeAndItsPreferences)
{
    const struct
    {
        KRPRF_TYPE type;
        KRPRF_MATERIAAL mat, soort;
    } gevallen[] = {{4, 1, 1},   {1, 2, 2},    {13, 2, 2}, {41, 1, 12}, {40, 1, 12}, {151, 6, 6},
                    {103, 5, 5}, {18, 16, 16}, {98, 2, 2}, {0, 0, 0},   {89, 0, 0},  {96, 17, 17}};
    for (const auto& g : gevallen)
    {
        EXPECT_EQ(g.mat, KRPRF_GetMatFromPrfType(g.type)) << g.type;
        EXPECT_EQ(g.soort, KRPRF_SoortFromType(g.type)) << g.type;
    }
    EXPECT_EQ(2, KRPRF_GetMatFromPrfType_Smart(1, TRUE, TRUE, TRUE));
    EXPECT_EQ(3, KRPRF_GetMatFromPrfType_Smart(1, FALSE, TRUE, TRUE)) << "a beam not of concrete: timber";
    EXPECT_EQ(12, KRPRF_GetMatFromPrfType_Smart(41, TRUE, TRUE, TRUE));
    EXPECT_EQ(1, KRPRF_GetMatFromPrfType_Smart(41, TRUE, FALSE, TRUE));
    EXPECT_EQ(1, KRPRF_GetMatFromPrfType_Smart(4, FALSE, FALSE, FALSE));
}

TEST(ProfielTypeCodes, ShapesAndFamiliesOfTheTypes)
{
    // prismatic, castellated, integrated, timber section, concrete section, round tube, regular rolled I,
    // values from the database, valid ordinary number
    const struct
    {
        KRPRF_TYPE type;
        int v[9];
    } gevallen[] = {
        {4, {1, 0, 0, 0, 0, 0, 1, 1, 1}},   {39, {1, 0, 0, 0, 0, 0, 1, 0, 1}},
        {22, {0, 1, 0, 0, 0, 0, 0, 0, 1}},  {18, {1, 0, 1, 0, 0, 0, 0, 0, 1}},
        {50, {1, 0, 1, 0, 0, 0, 0, 0, 1}},  {1, {1, 0, 0, 1, 1, 0, 0, 1, 1}},
        {13, {1, 0, 0, 1, 1, 0, 0, 0, 1}},  {97, {1, 0, 0, 0, 1, 0, 0, 0, 1}},
        {11, {1, 0, 0, 0, 0, 1, 0, 1, 1}},  {41, {1, 0, 0, 0, 0, 1, 0, 0, 1}},
        {14, {1, 0, 0, 0, 0, 0, 0, 1, 1}},  {103, {1, 0, 0, 0, 0, 0, 0, 0, 0}},
        {151, {1, 0, 0, 0, 0, 0, 0, 0, 0}}, {0, {0, 0, 0, 0, 0, 0, 0, 0, 0}},
    };
    for (const auto& g : gevallen)
    {
        const int werkelijk[] = {KRPRF_IsProfKenmerk_Prismatisch(g.type),
                                 KRPRF_IsProfKenmerk_RaatProfiel(g.type),
                                 KRPRF_IsProfKenmerk_GeintegreerdProfiel(g.type),
                                 KRPRF_IsHoutDrs(g.type) != 0,
                                 KRPRF_IsBetonDrs(g.type) != 0,
                                 KRPRF_IsRondeBuisProfiel(g.type) != 0,
                                 KRPRF_IsRegulierIvormigProfiel(g.type) != 0,
                                 KRPRF_MagProfWaardenUitGeg(g.type) != 0,
                                 KRPRF_IsGeldigProfielTypeNummer_Normaal(g.type)};
        for (int i = 0; i < 9; ++i)
            EXPECT_EQ(g.v[i], werkelijk[i]) << "type " << g.type << " column " << i;
        EXPECT_EQ(g.v[1] != 0, KRPRF_IsRaatProfiel(g.type) != 0) << g.type;
    }

    // the features by test mode: I-shaped, doubly symmetric, symmetric, castellated, closed, prismatic,
    // integrated, the contour shape
    const struct
    {
        KRPRF_TYPE type;
        INT modus;
        SHORT waarde;
    } kenmerken[] = {{4, 1, 1},   {27, 1, 0}, {4, 2, 1},   {27, 2, 0},  {27, 3, 1}, {9, 3, 1},  {10, 3, 0},
                     {22, 5, 1},  {12, 6, 1}, {11, 6, 1},  {4, 6, 0},   {22, 7, 0}, {18, 8, 1}, {11, 9, 15},
                     {40, 9, 15}, {4, 9, 16}, {14, 9, 26}, {103, 9, 0}, {15, 9, 0}, {4, 4, 0}};
    for (const auto& k : kenmerken)
        EXPECT_EQ(k.waarde, KRPRF_IsProfKenmerk(k.type, k.modus)) << k.type << " mode " << k.modus;
}

TEST(ProfielTypeCodes, SheetPileSeries)
{
    const struct
    {
        KRPRF_TYPE type;
        INT vorm, procede;
        const char* prefix;
        double beta;
    } gevallen[] = {
        {103, DMW_VORM_U, PROCEDE_WARMGEWALST, "LARSSEN", 0.5},
        {104, DMW_VORM_Z, PROCEDE_WARMGEWALST, "HOESCH", 1},
        {109, DMW_VORM_U, PROCEDE_WARMGEWALST, "PU", 0.5},
        {115, DMW_VORM_U, PROCEDE_WARMGEWALST, "AU", 0.5},
        {121, DMW_VORM_U, PROCEDE_KOUDGEVORMD, "PAU", 0.5},
        {128, DMW_VORM_OMEGA, PROCEDE_KOUDGEVORMD, "FMO", 1},
        {130, DMW_VORM_VLAK, PROCEDE_WARMGEWALST, "PS", 1},
        {151, DMW_VORM_ONBEKEND, PROCEDE_KOUDGEVORMD, "SAB", 1},
        {4, DMW_VORM_ONBEKEND, PROCEDE_ONBEKEND, "", 1},
    };
    for (const auto& g : gevallen)
    {
        EXPECT_EQ(g.vorm, KRPRF_GetDamwandVorm(g.type)) << g.type;
        EXPECT_EQ(g.procede, KRPRF_GetDamwandProcede(g.type)) << g.type;
        char prefix[48] = "x";
        KRPRF_GetDamwandPrefixBitmap(g.type, prefix, sizeof prefix);
        EXPECT_STREQ(g.prefix, prefix) << g.type;
        EXPECT_EQ(g.beta, KRPRF_BepDefaultBetaD_voor_I(g.type)) << g.type;
        EXPECT_EQ(g.beta, KRPRF_BepDefaultBetaB_voor_W(g.type)) << g.type;
        EXPECT_EQ(g.vorm == DMW_VORM_U,
                  KRPRF_IsDamwandGevoeligVoorSlotverschuivingOfScheveBuiging(g.type) != 0)
            << g.type;
    }
    EXPECT_EQ(DMW_VORM_Z, KRPRF_GetDamwandKenmerk(104, ISPRF_VORM));
    EXPECT_EQ(0, KRPRF_GetDamwandKenmerk(115, ISPRF_I_VORMIG));
    EXPECT_EQ(-1, KRPRF_GetDamwandKenmerk(4, ISPRF_VORM)) << "no sheet pile";
    char kort[4] = "x";
    KRPRF_GetDamwandPrefixBitmap(103, kort, sizeof kort);
    EXPECT_STREQ("LAR", kort);
}
