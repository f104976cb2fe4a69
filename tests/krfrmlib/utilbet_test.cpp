// Material qualities, reinforcing and prestressing steel, cover distances, densities, exposure classes.
#include <krfrmlib/utilbet.h>

#include "betonregels.h"
#include <folders_fixture.h>

#include <krbet/materials.h>
#include <krlib/krlib.h>
#include <krlib/msgbox.h>

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace
{
constexpr KRPRF_ZoekFilter BETON{2, 13, 1};
constexpr KRPRF_ZoekFilter ALLES{-1, -1, 1};

std::string Naam(const MateriaalSoort* m)
{
    return m != nullptr ? m->szNaam : "(none)";
}

// Each test starts from an empty cache.
class Materialen : public ::testing::Test
{
protected:
    void SetUp() override { KRFRMLIB_FreeMaterialenLijst(); }
    void TearDown() override { KRFRMLIB_FreeMaterialenLijst(); }
};

// A fresh user whose prestressing-steel table is built anew, with a settings file of the standard
// materials when the test writes one.
class VerseStaaltabel : public FreshUser
{
protected:
    void SetUp() override
    {
        FreshUser::SetUp();
        krfrmlib::VergeetVoorspanstaalTabel();
    }
    void TearDown() override
    {
        krfrmlib::VergeetVoorspanstaalTabel();
        FreshUser::TearDown();
    }
    static void SchrijfInstellingen(const std::string& secties)
    {
        const std::filesystem::path pad = win32::NativePath(MV_GetStandaardMateriaalXml());
        std::filesystem::create_directories(pad.parent_path());
        std::ofstream(pad) << "<MvSettings>" << secties << "</MvSettings>";
        krlib::ResetSettingsStore();
        krfrmlib::VergeetVoorspanstaalTabel();
    }
    static std::vector<VoorspanStaalRecord> Tabel()
    {
        EXPECT_EQ(1, KRFRMLIB_InitVoorspanstaalTabel());
        int n = 0;
        const VoorspanStaalRecord* p = krfrmlib::VoorspanstaalTabel(&n);
        return {p, p + n};
    }
};

std::string Sectie(const std::string& naam, const std::vector<std::pair<std::string, std::string>>& sleutels)
{
    std::string s = "<Section Name=\"" + naam + "\">";
    for (const auto& [sleutel, waarde] : sleutels)
        s += "<Key Name=\"" + sleutel + "\">" + waarde + "</Key>";
    return s + "</Section>";
}

using Betonstaal = VerseStaaltabel;
using Voorspanstaal = VerseStaaltabel;
} // namespace

TEST_F(Materialen, QualityByStrengthIsTheSmallestNotBelow)
{
    const struct
    {
        SHORT norm;
        INT soort;
        float sterkte;
        const char* naam;
    } gevallen[] = {
        {NORM_EC_NL, 2, 30, "C30/37"}, {NORM_EC_NL, 2, 30.5f, "C35/45"}, {NORM_EC_CEN, 2, 28, "C28/35"},
        {NORM_EC_CEN, 2, 0, "C12/15"}, {NORM_EC_CEN, 2, 95, "(none)"},   {NORM_NEN, 2, 35, "B35"},
        {NORM_NEN, 2, 27.9f, "B35"},   {NORM_EC_CEN, 13, 450, "B500A"},  {NORM_EC_CEN, 11, 30, "LC30/33"},
    };
    for (const auto& g : gevallen)
        EXPECT_EQ(g.naam, Naam(KRFRMLIB_GetMateriaalUitSterkte(g.norm, g.soort, g.sterkte, &ALLES)))
            << g.norm << " " << g.soort << " " << g.sterkte;
    // The concrete filter leaves out steel and lightweight concrete.
    EXPECT_EQ("(none)", Naam(KRFRMLIB_GetMateriaalUitSterkte(NORM_EC_CEN, 13, 450, &BETON)));
    EXPECT_EQ("(none)", Naam(KRFRMLIB_GetMateriaalUitSterkte(NORM_EC_CEN, 11, 30, &BETON)));

    // An old project's B35 becomes C28/35 on a Eurocode: 35 x 0.8 = 28.
    const MateriaalSoort* oud = KRFRMLIB_GetMateriaalUitSterkte(NORM_NEN, 2, 35, &ALLES);
    ASSERT_NE(nullptr, oud);
    EXPECT_EQ("C28/35", Naam(KRFRMLIB_GetMateriaalUitSterkte(NORM_EC_NL, 2, oud->fSterkte * 0.8f, &BETON)));
}

TEST_F(Materialen, QualityByNameAndTheStiffRecord)
{
    const MateriaalSoort* m = KRFRMLIB_GetMateriaalUitNaam(NORM_EC_NL, "c30/37", &BETON);
    ASSERT_NE(nullptr, m);
    EXPECT_STREQ("C30/37", m->szNaam);
    EXPECT_FLOAT_EQ(30, m->fSterkte);
    EXPECT_FLOAT_EQ(33000, m->fE);
    EXPECT_EQ(nullptr, KRFRMLIB_GetMateriaalUitNaam(NORM_EC_NL, "C31/38", &BETON));

    const int familie = MV_SettingGetCurrentFamilie();
    MV_SettingSetCurrentFamilie(2);
    const MateriaalSoort* stijf = KRFRMLIB_GetMateriaalUitNaam(NORM_EC_NL, "Stijf", &BETON);
    ASSERT_NE(nullptr, stijf);
    EXPECT_EQ(KRPRF_MAT_STIJF, stijf->nSoort);
    EXPECT_STREQ("Stijf", stijf->szNaam);
    EXPECT_FLOAT_EQ(1000, stijf->fE);
    EXPECT_EQ(0, stijf->fSterkte);
    MV_SettingSetCurrentFamilie(23);
    EXPECT_EQ(nullptr, KRFRMLIB_GetMateriaalUitNaam(NORM_EC_NL, "Stijf", &BETON));
    MV_SettingSetCurrentFamilie(familie);

    // An empty cache (a norm without qualities) gives nothing, not even the stiff record.
    EXPECT_EQ(nullptr, KRFRMLIB_GetMateriaalUitNaam(9, "Stijf", &BETON));
}

TEST_F(Materialen, CacheFollowsNormAndFilter)
{
    std::vector<std::string> namen;
    for (INT i = 0; const MateriaalSoort* m = KRFRMLIB_GetMateriaal(NORM_EC_NL, i, &BETON); ++i)
        namen.emplace_back(m->szNaam);
    ASSERT_EQ(16u, namen.size());
    EXPECT_EQ("C12/15", namen.front());
    EXPECT_EQ("C90/105", namen.back());
    EXPECT_EQ(nullptr, KRFRMLIB_GetMateriaal(NORM_EC_NL, -1, &BETON));

    EXPECT_EQ("B15", Naam(KRFRMLIB_GetMateriaal(NORM_NEN, 0, &BETON)));       // another norm reloads
    EXPECT_EQ("C12/15", Naam(KRFRMLIB_GetMateriaal(NORM_EC_CEN, 0, &BETON))); // and back
    const KRPRF_ZoekFilter staal{KRPRF_MAT_BETONSTAAL, -1, 1};
    EXPECT_EQ("B400A", Naam(KRFRMLIB_GetMateriaal(NORM_EC_CEN, 0, &staal))); // another filter reloads
}

TEST_F(Materialen, ListsAreSortedByKindStrengthAndName)
{
    MateriaalSoort lijst[100];
    const INT n = KRFRMLIB_GetMaterialenLijst(-1, NORM_EC_CEN, lijst, 100, &ALLES);
    ASSERT_EQ(5 + 16 + 9 + 1 + 13 + 9 + 12, n);
    EXPECT_EQ(NORM_EC_CEN, KRFRMLIB_GetSorteerNormFamilie());
    for (INT i = 1; i < n; ++i)
    {
        ASSERT_LE(lijst[i - 1].nSoort, lijst[i].nSoort);
        if (lijst[i].nSoort == lijst[i - 1].nSoort && lijst[i].nSoort == KRPRF_MAT_BETON)
        {
            EXPECT_LE(lijst[i - 1].fSterkte, lijst[i].fSterkte);
        }
    }
    // Prestressing steel is sorted by name, not kept in database order.
    const INT nVsp = KRFRMLIB_GetMaterialenLijst(KRPRF_MAT_VOORSPANSTAAL, NORM_EC_CEN, lijst, 100, &ALLES);
    std::vector<std::string> namen;
    for (INT i = 0; i < nVsp; ++i)
        namen.emplace_back(lijst[i].szNaam);
    EXPECT_EQ((std::vector<std::string>{"Y1030H", "Y1100H", "Y1230H", "Y1570C", "Y1670C", "Y1770C", "Y1770S7",
                                        "Y1860C", "Y1860S3", "Y1860S7", "Y1960S3", "Y2060S3"}),
              namen);

    MateriaalSoort klein[3];
    EXPECT_EQ(3, KRFRMLIB_GetMaterialenLijst(KRPRF_MAT_BETON, NORM_EC_NL, klein, 3, &ALLES)); // more than fit
    EXPECT_EQ(0, KRFRMLIB_GetMaterialenLijst(KRPRF_MAT_HOUT, NORM_EC_NL, klein, 3, &ALLES));
    EXPECT_EQ(0, KRFRMLIB_GetMaterialenLijst(-1, 0, klein, 3, &ALLES)); // no norm, no qualities

    EXPECT_EQ(n, KRFRMLIB_GetMaterialenLijstStd(-1, NORM_EC_CEN, lijst, 100));

    KRFRMLIB_SetSorteerNormFamilie(0);
    EXPECT_EQ(NORM_EC_NL, KRFRMLIB_GetSorteerNormFamilie());
}

TEST_F(Betonstaal, PropertiesOfAGrade)
{
    const NormFnRecord norm{};
    const struct
    {
        SHORT norm;
        const char* naam;
        INT type;
        double fyk, tweede;
        INT rij;
    } gevallen[] = {
        {NORM_EC_CEN, "B500B", -1, 500, 0.05, 4},
        {NORM_EC_NL, "b500b", -1, 500, 0.05, 4},
        {NORM_EC_CEN, "B600C", -1, 600, 0.075, 8},
        {NORM_EC_CEN, "FeB 500 HK", -1, 0, 0, -1},
        {NORM_EC_CEN, "FeP 1860", -1, 0, 0, -1},
        {NORM_NEN, "FeB 500 HK", VBC_FEB500_HWL, 500, 0, 4},
        {NORM_NEN, "FeB 220 HWL", VBC_FEB220, 220, 0, 0},
        {NORM_NEN, "FeP 1860", 16, 1860, 0, 5},
        {NORM_NEN, "B500B", -1, 0, 0, -1},
        {NORM_NEN, "FeB 500 HKN", VBC_FEB500_HKN, 500, 0, 5},
        {NORM_NEN, "FeB 400 HK", VBC_FEB400, 400, 0, 2},
    };
    for (const auto& g : gevallen)
    {
        INT type = 99, klasse = 99, rij = 99;
        double fyk = 99, tweede = 99;
        KRFRMLIB_GetBetonstaalEigenschappen(&norm, g.norm, g.naam, &type, &fyk, &tweede, &klasse, &rij);
        EXPECT_EQ(g.type, type) << g.naam;
        EXPECT_DOUBLE_EQ(g.fyk, fyk) << g.naam;
        EXPECT_DOUBLE_EQ(g.tweede, tweede) << g.naam;
        EXPECT_EQ(g.rij, rij) << g.naam;
        const INT verwachteKlasse =
            g.norm != NORM_NEN && g.rij >= 0 ? EN2_P11_Bijlage_C_Table_C1_GetStaalKlasse(g.tweede) : -1;
        EXPECT_EQ(verwachteKlasse, klasse) << g.naam;
    }
}

TEST_F(Betonstaal, GradeOfTheTargetNormFromProperties)
{
    const NormFnRecord norm{};
    const struct
    {
        SHORT doel;
        INT id;
        double fyk, tweede;
        const char* naam;
        INT rij;
        INT voorspan;
    } gevallen[] = {
        {NORM_EC_CEN, -1, 500, 0.05, "B500B", 4, 0},
        {NORM_EC_NL, 3, 500, 0.05, "B500B", 4, 0},   // the table id is not used for a Eurocode
        {NORM_EC_CEN, -1, 550, 0.05, "B600B", 7, 0}, // equally near B500B and B600B: the later row wins
        {NORM_EC_CEN, -1, 0, 0, "User", 9, 0},
        {NORM_EC_CEN, -1, 1860, 0.035, "Y1860S7", 3, 1}, // the first product of a grade stands for it
        {NORM_NEN, -1, 500, 0, "FeB 500 HWL", 3, 0},     // equal properties: HWL is kept
        {NORM_NEN, 5, 220, 0, "FeB 500 HK", 4, 0}, // a table id is taken without looking at the properties
        {NORM_NEN, 16, 0, 0, "FeP 1860", 5, 1},
        {NORM_NEN, -1, 1800, 0, "FeP 1770", 4, 1},
    };
    for (const auto& g : gevallen)
    {
        char naam[32] = "old";
        INT rij = 99, voorspan = 99;
        KRFRMLIB_BepaalBetonstaalUitEigenschappen(&norm, g.doel, g.id, g.fyk, g.tweede, 0, naam, sizeof naam,
                                                  &rij, &voorspan);
        EXPECT_STREQ(g.naam, naam) << g.fyk << " " << g.tweede;
        EXPECT_EQ(g.rij, rij) << g.naam;
        EXPECT_EQ(g.voorspan, voorspan) << g.naam;
    }
    char kort[4] = "old";
    INT rij = 0, voorspan = 0;
    KRFRMLIB_BepaalBetonstaalUitEigenschappen(&norm, NORM_EC_CEN, -1, 500, 0.05, 0, kort, sizeof kort, &rij,
                                              &voorspan);
    EXPECT_STREQ("B50", kort);
}

TEST_F(Voorspanstaal, TableRecordsAndTheirShortForm)
{
    ASSERT_EQ(1, KRFRMLIB_InitVoorspanstaalTabel());
    ASSERT_EQ(1, KRFRMLIB_InitVoorspanstaalTabel()); // built once
    int n = 0;
    const VoorspanStaalRecord* tabel = krfrmlib::VoorspanstaalTabel(&n);
    ASSERT_EQ(26, n);
    const struct
    {
        const char* naam;
        double draden, doorsnede, fp01k;
        INT staafType, klasse;
    } gevallen[] = {{"Y1050H-26.5", 1, 551, 523, 1, 2},
                    {"Y1860S3-6.5", 3, 21.2, 34.7, 6, 2},
                    {"Y1860S7-15.7", 7, 150, 246, 5, 2}};
    for (const auto& g : gevallen)
    {
        const VoorspanStaalRecord* r = nullptr;
        for (int i = 0; i < n; ++i)
            if (std::strcmp(tabel[i].szName, g.naam) == 0)
                r = &tabel[i];
        ASSERT_NE(nullptr, r) << g.naam;
        EXPECT_EQ(g.draden, r->dNumber) << g.naam;
        EXPECT_EQ(g.doorsnede, r->dCrossSection) << g.naam;
        EXPECT_EQ(g.fp01k, r->dFp01k) << g.naam;
        EXPECT_EQ(3.5, r->dRek) << g.naam;
        EXPECT_EQ(g.staafType, r->iStaafType) << g.naam;
        EXPECT_EQ(g.klasse, r->iStaafKlasse) << g.naam;
    }
    for (int i = 0; i < n; ++i)
        EXPECT_TRUE(tabel[i].dCrossSection > 0 && tabel[i].dMass > 0 && tabel[i].dFm > 0 &&
                    tabel[i].dFp01k > 0)
            << tabel[i].szName;

    VoorspanStaalRecord r{};
    std::strcpy(r.szName, "Y1860S7-15.7");
    r.dTensileStrength = 1860;
    r.dFp01k = 1640;
    r.dWaarde88 = 2.5;
    r.dRek = 3.5;
    VoorspanstaalItem item{};
    KRFRMLIB_KopieerVoorspanstaal(&r, &item);
    EXPECT_STREQ("Y1860S7", item.szNaam);
    EXPECT_EQ(1860, item.dFpk);
    EXPECT_EQ(1640, item.dFp01k);
    EXPECT_EQ(2.5, item.dWaarde3);
    EXPECT_EQ(3.5, item.dRek);
    EXPECT_EQ(19, item.iId);
    std::strcpy(r.szName, "Y1030H");
    KRFRMLIB_KopieerVoorspanstaal(&r, &item);
    EXPECT_STREQ("Y1030H", item.szNaam); // no "-": the whole name
}

TEST_F(Voorspanstaal, SettingsTableOverridesRecordsAndAddsTypes)
{
    const auto ingebouwd = Tabel();
    ASSERT_EQ(26u, ingebouwd.size());
    ASSERT_STREQ("Y1050H-36", ingebouwd[2].szName);

    krlib::MessageBoxRecorder boxen;
    SchrijfInstellingen(Sectie("EcVspTypen", {{"Rows", "28"}}) +
                        Sectie("EcVspTypen\\1", {{"Name", "Y1030H-26 (a name that is too long)"},
                                                 {"Diameter", " 26 "},
                                                 {"Cross_section", "531"},
                                                 {"Mass", ""}}) +
                        Sectie("EcVspTypen\\2", {{"Diameter", "0"}, {"Fp01k", "925,5"}}) +
                        Sectie("EcVspTypen\\3", {{"Tensile_strength", "12x0"}}) +
                        Sectie("EcVspTypen\\27", {{"Name", "Y1860S7-15.7"},
                                                  {"Type", "S"},
                                                  {"Tensile_strength", "1860"},
                                                  {"Cross_section", "150"}}) +
                        Sectie("EcVspTypen\\28", {{"Name", "Y2000S7"}}));
    const auto tabel = Tabel();
    ASSERT_EQ(27u, tabel.size()); // row 28 names no tensile strength

    EXPECT_STREQ("Y1030H-26 (a name t", tabel[0].szName); // cut to 19 characters
    EXPECT_EQ(26, tabel[0].dDiameter);
    EXPECT_EQ(531, tabel[0].dCrossSection);
    EXPECT_EQ(ingebouwd[0].dMass, tabel[0].dMass); // an empty value keeps the record's own
    EXPECT_EQ(ingebouwd[0].dTensileStrength, tabel[0].dTensileStrength);
    EXPECT_EQ(ingebouwd[1].dDiameter, tabel[1].dDiameter); // 0 is out of range
    EXPECT_EQ(925.5, tabel[1].dFp01k);
    EXPECT_EQ(1050, tabel[2].dTensileStrength); // no number
    for (size_t i = 3; i < 26; ++i)
        EXPECT_EQ(0, std::memcmp(&ingebouwd[i], &tabel[i], sizeof tabel[i])) << i;

    const VoorspanStaalRecord& nieuw = tabel[26];
    EXPECT_STREQ("Y1860S7-15.7", nieuw.szName);
    EXPECT_STREQ("S", nieuw.szType);
    EXPECT_EQ(1860, nieuw.dTensileStrength);
    EXPECT_DOUBLE_EQ(EN2_P11_3_3_6_h4_SM_voorspanstaal() / 1000 * 150, nieuw.dMass);
    EXPECT_EQ(ingebouwd[22].iStaafType, nieuw.iStaafType); // a seven-wire strand like Y1860S7-15.7
    EXPECT_EQ(2, nieuw.iStaafKlasse);

    ASSERT_EQ(1u, boxen.Boxes().size());
    const std::string& tekst = boxen.Boxes()[0].text;
    EXPECT_EQ("Warning", boxen.Boxes()[0].caption);
    for (const char* deel :
         {"EcVspTypen", "row 2, Diameter: \"0\"", "row 3, Tensile_strength: \"12x0\"", "row 28"})
        EXPECT_NE(std::string::npos, tekst.find(deel)) << deel << " in " << tekst;
    EXPECT_EQ(std::string::npos, tekst.find("row 1,"));

    // A row count that is no number leaves the table as the concrete rules give it.
    SchrijfInstellingen(Sectie("EcVspTypen", {{"Rows", "-3"}}) +
                        Sectie("EcVspTypen\\1", {{"Diameter", "26"}}));
    const auto zonder = Tabel();
    ASSERT_EQ(26u, zonder.size());
    EXPECT_EQ(0, std::memcmp(&ingebouwd[0], &zonder[0], sizeof zonder[0]));
    ASSERT_EQ(2u, boxen.Boxes().size());
    EXPECT_NE(std::string::npos, boxen.Boxes()[1].text.find("Rows: \"-3\""));
}

TEST(Dekking, LayerDistancesFromTheFaces)
{
    const DekkingZijde zijden[2] = {{30, 10, 20, 1}, {40, 12, 16, 2}};
    DekkingAfstanden uit[2] = {};
    KRFRMLIB_BepaalDekkingAfstanden(zijden, 0, 8, 500, uit);
    EXPECT_EQ(1, uit[0].iCode[0]);
    EXPECT_EQ(2, uit[0].iCode[1]);
    EXPECT_EQ(2, uit[1].iCode[0]);
    EXPECT_EQ(1, uit[1].iCode[1]);
    EXPECT_EQ(10, uit[0].dWaarde[0]);
    EXPECT_EQ(20, uit[0].dWaarde[1]);
    EXPECT_EQ(30, uit[0].dAfstand[0]);
    EXPECT_EQ(40, uit[0].dAfstand[1]);
    EXPECT_EQ(56, uit[1].dAfstand[0]);
    EXPECT_EQ(40, uit[1].dAfstand[1]);

    // Face 1 measured from the other side: 500 - (40 + 16 + 8 + ...).
    KRFRMLIB_BepaalDekkingAfstanden(zijden, 1, 8, 500, uit);
    EXPECT_EQ(406, uit[0].dAfstand[0]);
    EXPECT_EQ(416, uit[0].dAfstand[1]);
    EXPECT_EQ(56, uit[1].dAfstand[0]);
    const DekkingZijde omgekeerd[2] = {{30, 10, 20, 2}, {40, 12, 16, 1}};
    KRFRMLIB_BepaalDekkingAfstanden(omgekeerd, 1, 8, 500, uit);
    EXPECT_EQ(500 - (40 + 8 + 20), uit[0].dAfstand[1]);
    EXPECT_EQ(500 - (40 + 8 + 20) + 20, uit[0].dAfstand[0]);
}

TEST(Dichtheid, FromWeightOrFromTheConcreteRules)
{
    EXPECT_DOUBLE_EQ(EN2_P11_3_1_2_Rho_Sterkte(KRMAT_BETON), KRFRMLIB_BepaalDichtheid(2, 25));
    EXPECT_DOUBLE_EQ(2300, KRFRMLIB_BepaalDichtheid(2, 23));
    EXPECT_DOUBLE_EQ(2650, KRFRMLIB_BepaalDichtheid(2, 26.5));
    EXPECT_DOUBLE_EQ(7850, KRFRMLIB_BepaalDichtheid(1, 78.5));

    tm t{};
    t.tm_year = 99;
    KRFRMLIB_NormaliseerJaar(&t);
    EXPECT_EQ(1999, t.tm_year);
    KRFRMLIB_NormaliseerJaar(&t);
    EXPECT_EQ(1999, t.tm_year);
}

TEST(Milieuklassen, ConversionForAnAnnex)
{
    krlib::MessageBoxRecorder boxen;
    const BOOL vragen = KRLIB_AreQuestionsAllowed();
    KRLIB_SetQuestionsAllowed(TRUE);

    // Data left from an earlier norm is cleared, then both classes are converted and filled in again.
    MilieuklassenRecord r{};
    r.iKlasse[0] = 1003; // XC3
    r.iKlasse[1] = 1000; // X0
    r.milieu[0] = {0, 1, 2, 0, 3, 1, 1005};
    r.milieu[1] = {0, 1, 2, 0, 3, 1, 1005};
    EXPECT_EQ(1, KRFRMLIB_ConverteerMilieuklassen(&r, 1, 1, NORM_EC_CEN));
    EXPECT_EQ(1003, r.iKlasse[0]);
    EXPECT_EQ(3, r.milieu[0].iXC);
    EXPECT_EQ(0, r.milieu[0].iXD);
    EXPECT_EQ(1003, r.milieu[0].iKlasse);
    EXPECT_EQ(1, r.milieu[1].iX0);
    EXPECT_EQ(0, r.milieu[1].iXF);

    // Without clearing the freeze and chemical attacks, the entered data stays as it is.
    r.milieu[0] = {0, 1, 2, 0, 3, 1, 1005};
    KRFRMLIB_WisMilieuklassen(&r, 0, NORM_EC_NL);
    EXPECT_EQ(0, r.milieu[0].iXC);
    EXPECT_EQ(0, r.milieu[0].iXD);
    EXPECT_EQ(0, r.milieu[0].iKlasse);
    EXPECT_EQ(3, r.milieu[0].iXF);
    EXPECT_EQ(1, r.milieu[0].iXA);
    KRFRMLIB_WisMilieuklassen(&r, 1, NORM_NEN); // only the Eurocode's annexes are cleared
    EXPECT_EQ(3, r.milieu[0].iXF);
    EXPECT_TRUE(boxen.Boxes().empty());

    EXPECT_EQ(0, KRFRMLIB_ConverteerMilieuklassen(&r, 0, 1, NORM_EC_CEN + 1)); // not asked: no warning
    EXPECT_TRUE(boxen.Boxes().empty());
    for (INT bijlage : {NORM_EC_CEN + 1, -1})
        EXPECT_EQ(0, KRFRMLIB_ConverteerMilieuklassen(&r, 1, 1, bijlage));
    ASSERT_EQ(2u, boxen.Boxes().size());
    EXPECT_EQ("Warning", boxen.Boxes()[0].caption);
    EXPECT_NE(std::string::npos, boxen.Boxes()[0].text.find("Description Unknown Eurocode NA"));
    EXPECT_EQ(0u, boxen.Boxes()[0].text.find("MV warning: FALSE\n"));

    KRLIB_SetQuestionsAllowed(vragen);
}
