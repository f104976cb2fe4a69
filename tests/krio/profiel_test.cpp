// The start-up update of the user's section-profile database from the package folder.
#include <folders_fixture.h>

#include <krio/krio.h>
#include <krlib/settings.h>

namespace
{
class ProfielUpdate : public FreshUser
{
protected:
    void SetUp() override
    {
        FreshUser::SetUp();
        SetBaseDir("C:\\base\\");
        c.WriteFile("base/mvwin_master.xml", "<MvSettings><Section Name=\"Morvath-konfiguratie\">"
                                             "<Key Name=\"BibliotheekDirProfielUpdateAvailable\">2026-05-01 "
                                             "10:00.00</Key></Section></MvSettings>");
        c.WriteFile("base/Sectedit V6/mvprofiel.mdb", "profiles v2");
        c.WriteFile("base/Sectedit V6/usprofiel.mdb", "empty user sections");
        c.WriteFile("base/Sectedit V6/ipe.bmp", "ipe");
        c.WriteFile("base/Sectedit V6/figures/hea.bmp", "hea");
        c.WriteFile("base/Sectedit V6/readme.txt", "not a bitmap");
    }
    bool Update() { return MV_UpdateProfielDatabase("C:\\prg\\", "C:\\lib\\Sections\\", 0x01 | 0x04 | 0x08); }
    std::string Copied()
    {
        char stamp[64] = {};
        MV_SettingGetString("Morvath-konfiguratie", "BibliotheekDirProfielUpdateCopied", "none", stamp, 64,
                            MV_GetMvWinXml(), 0);
        return stamp;
    }
};
} // namespace

TEST_F(ProfielUpdate, AnnouncedUpdateCopiesDatabaseAndBitmapsOnce)
{
    EXPECT_TRUE(Update());
    EXPECT_EQ(c.ReadFile("lib/Sections/mvprofiel.mdb"), "profiles v2");
    EXPECT_EQ(c.ReadFile("lib/Sections/usprofiel.mdb"), "empty user sections");
    EXPECT_EQ(c.ReadFile("lib/Sections/bmp/ipe.bmp"), "ipe");
    EXPECT_EQ(c.ReadFile("lib/Sections/bmp/hea.bmp"), "hea");
    EXPECT_FALSE(c.Exists("lib/Sections/bmp/readme.txt"));
    EXPECT_EQ(Copied(), "2026-05-01 10:00.00");
    EXPECT_EQ(KRLIB_GetProgressMessagePointer(), nullptr); // closed again

    // Stamps equal and the database there: nothing is copied.
    c.WriteFile("base/Sectedit V6/mvprofiel.mdb", "profiles v3");
    EXPECT_TRUE(Update());
    EXPECT_EQ(c.ReadFile("lib/Sections/mvprofiel.mdb"), "profiles v2");

    // A new announcement replaces the database (keeping a backup), never the user's own sections.
    c.WriteFile("lib/Sections/usprofiel.mdb", "my sections");
    MV_SettingSetString("Morvath-konfiguratie", "BibliotheekDirProfielUpdateAvailable", "2026-06-01 09:00.00",
                        MV_GetMvWinMasterXml());
    EXPECT_TRUE(Update());
    EXPECT_EQ(c.ReadFile("lib/Sections/mvprofiel.mdb"), "profiles v3");
    EXPECT_EQ(c.ReadFile("lib/Sections/mvprofiel.mdb.bak"), "profiles v2");
    EXPECT_EQ(c.ReadFile("lib/Sections/usprofiel.mdb"), "my sections");
    EXPECT_EQ(Copied(), "2026-06-01 09:00.00");
}

TEST_F(ProfielUpdate, MissingDatabaseIsCopiedEvenWithEqualStamps)
{
    MV_SettingSetString("Morvath-konfiguratie", "BibliotheekDirProfielUpdateCopied", "2026-05-01 10:00.00",
                        MV_GetMvWinXml());
    EXPECT_TRUE(Update());
    EXPECT_EQ(c.ReadFile("lib/Sections/mvprofiel.mdb"), "profiles v2");
    EXPECT_TRUE(c.Exists("lib/Sections/bmp/ipe.bmp"));
}

TEST_F(ProfielUpdate, PackageFolderSettingAndLimitedRoamingProfile)
{
    c.WriteFile("other/mvprofiel.mdb", "other profiles");
    c.WriteFile("other/x.bmp", "x");
    MV_SettingSetString("Sectora V6", "PakketDir", "C:\\other", MV_GetMvWinXml());
    MV_SettingSetInt("System", "LimitedSizeRoamingProfile", 1, MV_GetMvWinXml());
    // The package has no user database: the database is copied, the result tells the failed copy.
    EXPECT_FALSE(Update());
    EXPECT_EQ(c.ReadFile("lib/Sections/mvprofiel.mdb"), "other profiles");
    EXPECT_FALSE(c.Exists("lib/Sections/bmp"));
    EXPECT_EQ(Copied(), "2026-05-01 10:00.00"); // written in any case
}

TEST_F(ProfielUpdate, ALibraryThatIsThePackageFolderIsReadWhereItIs)
{
    // Where the user's settings are not kept the library is the package's own folder: the database was
    // copied onto itself, leaving a backup and a bitmap folder in the installation.
    MV_SettingSetString("Sectora V6", "PakketDir", "C:\\base\\Sectedit V6\\", MV_GetMvWinXml());
    EXPECT_TRUE(MV_UpdateProfielDatabase("C:\\prg\\", "C:\\base\\Sectedit V6", 13));
    EXPECT_EQ(c.ReadFile("base/Sectedit V6/mvprofiel.mdb"), "profiles v2");
    EXPECT_FALSE(c.Exists("base/Sectedit V6/mvprofiel.mdb.bak"));
    EXPECT_FALSE(c.Exists("base/Sectedit V6/bmp"));
    EXPECT_EQ(KRLIB_GetProgressMessagePointer(), nullptr);
}
