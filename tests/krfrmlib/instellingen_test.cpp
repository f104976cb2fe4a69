// The user's standard materials, the active norm and the presence of text lists.
#include <krfrmlib/combos.h>
#include <krfrmlib/utilbet.h>

#include <folders_fixture.h>

#include <krlib/krlib.h>
#include <win32/resources.h>

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <iterator>
#include <string>

namespace
{
using StandaardMateriaal = FreshUser;
} // namespace

TEST_F(StandaardMateriaal, StoredPerTypeAndSubtypeInItsOwnSettingsFile)
{
    EXPECT_FALSE(KRFRMLIB_IsStandaardMateriaalBestand());
    char naam[16] = "old";
    KRFRMLIB_GetStandaardMateriaal(2, 0, naam);
    EXPECT_STREQ("", naam); // nothing stored yet

    KRFRMLIB_SetStandaardMateriaal(2, 0, "C30/37");
    KRFRMLIB_SetStandaardMateriaal(12, 2, "C20/25");
    KRFRMLIB_SetStandaardMateriaal(12, 1, "S355 with a long name");
    KRFRMLIB_SetStandaardMateriaal(12, 0, "ignored"); // a pair without a key stores nothing
    KRFRMLIB_GetStandaardMateriaal(2, 0, naam);
    EXPECT_STREQ("C30/37", naam);
    KRFRMLIB_GetStandaardMateriaal(12, 2, naam);
    EXPECT_STREQ("C20/25", naam);
    KRFRMLIB_GetStandaardMateriaal(12, 1, naam);
    EXPECT_STREQ("S355 with a lon", naam); // 15 characters
    std::strcpy(naam, "kept");
    KRFRMLIB_GetStandaardMateriaal(12, 0, naam);
    EXPECT_STREQ("kept", naam);

    // Written when the settings file is flushed; read back by the next program.
    EXPECT_FALSE(KRFRMLIB_IsStandaardMateriaalBestand());
    ASSERT_TRUE(MV_SettingFlushIniOrXmlFile(MV_GetStandaardMateriaalXml()));
    EXPECT_TRUE(KRFRMLIB_IsStandaardMateriaalBestand());
    std::ifstream bestand(win32::NativePath(MV_GetStandaardMateriaalXml()));
    const std::string inhoud(std::istreambuf_iterator<char>(bestand), {});
    EXPECT_NE(std::string::npos, inhoud.find("Standaard Materiaal"));
    EXPECT_EQ(std::string::npos, inhoud.find("ignored"));
    krlib::ResetSettingsStore();
    KRFRMLIB_GetStandaardMateriaal(12, 2, naam);
    EXPECT_STREQ("C20/25", naam);
}

TEST(ActieveNorm, EveryCodeButNen6720IsAEurocode)
{
    NormFnRecord* beton = KRLIB_GetNormFnPointer(DOMEIN_BETON);
    ASSERT_NE(nullptr, beton);
    const SHORT oud = beton->sNorm;
    for (auto [norm, eurocode] :
         {std::pair{0, true}, {NORM_NEN, false}, {NORM_EC_NL, true}, {NORM_EC_B, true}, {NORM_EC_CEN, true}})
    {
        beton->sNorm = static_cast<SHORT>(norm);
        EXPECT_EQ(eurocode, KRFRMLIB_IsEurocodeNorm() != 0) << norm;
    }
    beton->sNorm = oud;
}

TEST(TekstLijsten, PresentOnlyWithLines)
{
    const std::string vol = "first\nsecond\n";
    const std::string leeg = "\n\n";
    win32::RegisterResource(nullptr, "MV-TEKST", "LIJST_VOL", vol.c_str(),
                            static_cast<DWORD>(vol.size() + 1));
    win32::RegisterResource(nullptr, "MV-TEKST", "LIJST_LEEG", leeg.c_str(),
                            static_cast<DWORD>(leeg.size() + 1));
    EXPECT_TRUE(KRFRMLIB_IsResTekstAanwezig(nullptr, "LIJST_VOL"));
    EXPECT_FALSE(KRFRMLIB_IsResTekstAanwezig(nullptr, "LIJST_LEEG"));
    EXPECT_FALSE(KRFRMLIB_IsResTekstAanwezig(nullptr, "GEEN_LIJST"));
    win32::UnregisterResources(nullptr);
}
