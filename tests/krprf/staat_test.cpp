// The library's state: opening the database from folders written with placeholders, closing it, the
// error-reporting flag and the versions of the databases.
#include <testkit.h>

#include <krprf/database.h>
#include <krprf/materiaal.h>
#include <krprf/profiel.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

namespace
{
// An environment variable set while the object lives.
class Omgeving
{
public:
    Omgeving(const char* naam, const std::string& waarde) : m_naam(naam)
    {
        if (const char* v = std::getenv(naam))
            m_vorige = v;
        setenv(naam, waarde.c_str(), 1);
    }
    ~Omgeving()
    {
        if (m_vorige)
            setenv(m_naam, m_vorige->c_str(), 1);
        else
            unsetenv(m_naam);
    }
    Omgeving(const Omgeving&) = delete;
    Omgeving& operator=(const Omgeving&) = delete;

private:
    const char* m_naam;
    std::optional<std::string> m_vorige;
};

constexpr const char* DATABASE = "KRPRF profile database\n";
} // namespace

TEST(KrprfStaat, OpensFromFoldersWithPlaceholders)
{
    testkit::TempDrive c;
    c.WriteFile("appdata/lib/mvprofiel.mdb", DATABASE);
    c.WriteFile("programs/lib/mvprofiel.mdb", DATABASE);
    const Omgeving appdata("XDG_CONFIG_HOME", c.Native("appdata"));
    const Omgeving programs("KRVLB_PROGRAMFILES", c.Native("programs"));

    EXPECT_EQ(0, KRPRF_Closedb());
    EXPECT_FALSE(KRPRF_IsOpendb());
    EXPECT_EQ(0, KRPRF_Closedb()) << "closing a closed database";

    // the second folder (the user's) is not read: a folder or the database's file name
    ASSERT_EQ(0, KRPRF_Opendb("%APPDATA%\\lib", "%APPDATA%\\user", 23));
    EXPECT_TRUE(KRPRF_IsOpendb());
    char bestand[260] = {};
    ASSERT_TRUE(KRPRF_GetBitmapFileName(nullptr, "AU17", PRF_AU, bestand, sizeof bestand));
    EXPECT_STREQ("C:\\appdata\\lib\\BMP\\au17.bmp", bestand);
    EXPECT_EQ(0, KRPRF_Closedb());
    EXPECT_FALSE(KRPRF_IsOpendb());

    ASSERT_EQ(0, KRPRF_Opendb("%programfiles%\\lib\\", "mvprofiel.mdb", 23));
    ASSERT_TRUE(KRPRF_GetBitmapFileName(nullptr, "AU17", PRF_AU, bestand, sizeof bestand));
    EXPECT_STREQ("C:\\programs\\lib\\BMP\\au17.bmp", bestand);
    ASSERT_EQ(0, KRPRF_Opendb("C:\\appdata\\lib", "mvprofiel.mdb", 23));

    EXPECT_EQ(1, KRPRF_Opendb("%APPDATA%\\elders", "mvprofiel.mdb", 23));
    EXPECT_FALSE(KRPRF_IsOpendb());
    EXPECT_EQ(1, KRPRF_Opendb("%ONBEKEND%\\lib", "mvprofiel.mdb", 23));
    EXPECT_EQ(0, KRPRF_Closedb());
}

TEST(KrprfStaat, ReportFlagVersionsAndTheSigmabeamTable)
{
    const BOOL vorige = KRPRF_GetReportStatus();
    KRPRF_SetReportStatus(TRUE);
    EXPECT_TRUE(KRPRF_GetReportStatus());
    KRPRF_SetReportStatus(FALSE);
    EXPECT_FALSE(KRPRF_GetReportStatus());
    KRPRF_SetReportStatus(vorige);

    INT versie = -1;
    ASSERT_EQ(0, KRPRF_GetAlgemeen(2, &versie));
    const INT oud = versie;
    EXPECT_EQ(0, KRPRF_SetAlgemeen(2, 7));
    EXPECT_EQ(0, KRPRF_GetAlgemeen(2, &versie));
    EXPECT_EQ(7, versie);
    EXPECT_EQ(0, KRPRF_GetAlgemeen(1, &versie));
    EXPECT_EQ(13, versie) << "the other database keeps its version";
    EXPECT_EQ(0, KRPRF_SetAlgemeen(2, oud));
    EXPECT_NE(0, KRPRF_SetAlgemeen(3, 1));
    EXPECT_NE(0, KRPRF_GetAlgemeen(0, &versie));

    // the maker's Sigmabeam table is not part of this library
    EXPECT_EQ(0, KRPRF_IsMDBmetSigmabeam());
}
