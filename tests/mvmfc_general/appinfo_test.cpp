// Loading and saving the program's lasting settings: the per-user settings file's program section and
// section "Settings" of the program settings file.
#include <cstdio>
#include <folders_fixture.h>
#include <fstream>
#include <krio/krio.h>

#include <mvmfc/MvApplicationInfo.h>
#include <mvmfc/MvException.h>

namespace
{
// PerUser() writes this name and Loaded() hands it to SetAppSection(), so the two agree by
// construction. The test of the missing section spells it out again in its expected message and
// has to change along with it.
const char* kSection = "Velbarn voor Windows V6";

// A test first writes raw XML with PerUser() and Program(), then calls Loaded() or configures an
// object itself, and compares what the getters return. The files must be in place before Loaded(),
// because it calls LoadSettings() before it returns.
class Settings : public FreshUser
{
protected:
    void SetUp() override
    {
        FreshUser::SetUp();
        ReSetProgramXmlFileLocation("C:\\krvlb.xml");
    }
    // A per-user settings file with the program section.
    void PerUser(const std::string& keys)
    {
        // The keys are pasted in without escaping, so a value holding '<' or '&' would damage the
        // file. An empty string still gives a section, which is a different case from the section
        // being absent.
        c.WriteFile("mvwin.xml", "<MvSettings><Section Name=\"" + std::string(kSection) + "\">" + keys +
                                     "</Section></MvSettings>");
    }
    void Program(const std::string& keys)
    {
        c.WriteFile("krvlb.xml",
                    "<MvSettings><Section Name=\"Settings\">" + keys + "</Section></MvSettings>");
    }
    // The value is text, so a test can store what no setter would be given. Key("TaalUI", "300")
    // gives <Key Name="TaalUI">300</Key>.
    static std::string Key(const char* name, const std::string& value)
    {
        return std::string("<Key Name=\"") + name + "\">" + value + "</Key>";
    }
    // A fresh singleton as start-up fills it, loaded.
    std::unique_ptr<CMvApplicationInfo> Loaded()
    {
        // The store is reset first and the program file's location set again after it, so that a
        // second call in one test starts over from the files.
        krlib::ResetSettingsStore();
        ReSetProgramXmlFileLocation("C:\\krvlb.xml");
        // LoadSettings() may throw, as the test of the missing section expects. The unique_ptr
        // then frees the half-filled object while the exception leaves this function.
        auto info = std::make_unique<CMvApplicationInfo>();
        info->SetAppSection(kSection);
        info->SetLanguageFile("C:\\mvwin.xml");
        info->SetRegistryKey("Software\\Morvath Calcora\\Velbarn V6\\Settings");
        info->LoadSettings();
        return info;
    }
};
} // namespace

// The page values set below all differ from their defaults (11 against 10, 21 against 20, 49
// against 50), so a key that is not saved or not read shows up as its default in the second
// object.
TEST_F(Settings, EveryKeyRoundTripsThroughSaveAndLoad)
{
    // A folder stored without a closing separator gets a backslash on loading: "C:\Pkg" becomes
    // "C:\Pkg\". "C:/User/" already ends in a separator and comes back unchanged, forward slashes
    // included.
    PerUser(Key("PakketDir", "C:\\Pkg") + Key("UserDir", "C:/User/") + Key("ProjektDir", "C:\\Projects") +
            Key("BibliotheekDir", "C:\\Lib") + Key("TaalUI", "279") + Key("TaalUitvoer", "280"));
    Program("");
    auto info = Loaded();
    EXPECT_STREQ(info->GetPakketDir(), "C:\\Pkg\\");
    EXPECT_STREQ(info->GetUserDir(), "C:/User/");
    EXPECT_STREQ(info->GetProjektDir(), "C:\\Projects\\");
    EXPECT_STREQ(info->GetBibliotheekDir(), "C:\\Lib\\");
    EXPECT_EQ(info->GetTaalUI(), 279);
    EXPECT_EQ(info->GetTaalUitvoer(), 280);
    EXPECT_EQ(info->GetKantlijnBoven(), 10); // defaults of a settings file without the keys
    EXPECT_EQ(info->GetPaginaHoogteTD(), 230);
    EXPECT_DOUBLE_EQ(info->GetMaxHoogteGrafiek(), 150.0);
    EXPECT_STREQ(info->GetAppTitle(), "Morvath Velbarn"); // from the program file's version block
    EXPECT_STREQ(info->GetHeaderName(), "6.72a");

    info->SetKantlijnBoven(11);
    info->SetKantlijnLinks(21);
    info->SetKantlijnOnder(12);
    info->SetKantlijnRechts(22);
    info->SetHoogteKopTD(49);
    info->SetPaginaBreedteTD(171);
    info->SetPaginaHoogteTD(231);
    // The second argument picks the set of heights, 1 being the printer's. The two sets get
    // different numbers (13 and 14, 9 and 11, 8 and 7), so mixing them up would fail the checks.
    info->SetFonthoogteTabelKop(13, 0);
    info->SetFonthoogteTabel(9, 0);
    info->SetFonthoogteGrafiek(8, 0);
    info->SetFonthoogteTabelKop(14, 1);
    info->SetFonthoogteTabel(11, 1);
    info->SetFonthoogteGrafiek(7, 1);
    // 120.5 has an exact float value, so the comparison with the double 120.5 after loading holds.
    // A value such as 120.1f would not compare equal.
    info->SetMaxHoogteGrafiek(120.5f);
    // The negative positions check that signs survive being written as text and read again.
    WINDOWPLACEMENT wp{44, 0, 3, {-1, -1}, {-8, -8}, {10, 20, 1010, 720}};
    info->SetMainFramePlacement(wp);
    info->SetViewRect(RECT{5, 6, 705, 506});
    info->SetProjektDirFromFile("C:\\Elsewhere\\beam.vlb");
    info->SetTaalUI(280);
    info->SetTaalUitvoer(279);
    info->SaveSettings();
    // Both files have to be closed with saving before the second Loaded(), which resets the store.
    // The values compared after it then come from the files on disk.
    ASSERT_TRUE(MV_SettingEndXML("C:\\mvwin.xml", TRUE));
    ASSERT_TRUE(MV_SettingEndXML("C:\\krvlb.xml", TRUE));

    auto back = Loaded();
    EXPECT_EQ(back->GetKantlijnBoven(), 11);
    EXPECT_EQ(back->GetKantlijnLinks(), 21);
    EXPECT_EQ(back->GetKantlijnOnder(), 12);
    EXPECT_EQ(back->GetKantlijnRechts(), 22);
    EXPECT_EQ(back->GetHoogteKopTD(), 49);
    EXPECT_EQ(back->GetPaginaBreedteTD(), 171);
    EXPECT_EQ(back->GetPaginaHoogteTD(), 231);
    EXPECT_EQ(back->GetFonthoogteTabelKop(0), 13);
    EXPECT_EQ(back->GetFonthoogteTabel(0), 9);
    EXPECT_EQ(back->GetFonthoogteGrafiek(0), 8);
    EXPECT_EQ(back->GetFonthoogteTabelKop(1), 14);
    EXPECT_EQ(back->GetFonthoogteTabel(1), 11);
    EXPECT_EQ(back->GetFonthoogteGrafiek(1), 7);
    EXPECT_DOUBLE_EQ(back->GetMaxHoogteGrafiek(), 120.5);
    // The structure consists of eleven four-byte fields, 44 bytes without padding, so comparing
    // the bytes compares each field.
    EXPECT_EQ(std::memcmp(&back->GetMainFramePlacement(), &wp, sizeof wp), 0);
    EXPECT_EQ(back->GetViewRect().right, 705);
    EXPECT_STREQ(back->GetProjektDir(), "C:\\Elsewhere\\");
    EXPECT_EQ(back->GetTaalUI(), 280);
    EXPECT_EQ(back->GetTaalUitvoer(), 279);
    char version[64] = {};
    MV_SettingGetString("Settings", "LaatstGebruikteVersie", "", version, sizeof version, "C:\\krvlb.xml", 0);
    EXPECT_STREQ(version, "6.72a (build 7320)");

    // Only the project folder and the languages are written into the per-user file.
    std::string perUser = c.ReadFile("mvwin.xml");
    // These are the texts as first stored. The getter returned "C:\Pkg\" with a closing backslash,
    // so finding ">C:\Pkg<" shows that saving left the key alone instead of writing back the
    // loaded form.
    EXPECT_NE(perUser.find(">C:/User/<"), std::string::npos);
    EXPECT_NE(perUser.find(">C:\\Pkg<"), std::string::npos);
    EXPECT_NE(perUser.find(">C:\\Lib<"), std::string::npos);
}

TEST_F(Settings, LoadCorrectsWhatIsOutOfRangeAndDerivesPrinterHeights)
{
    struct Case
    {
        std::string program;
        std::string perUser;
        // graph is the height at index 0, graphPrinter and tablePrinter are those at index 1.
        int graph, graphPrinter, tablePrinter, taalUI, taalUitvoer;
        double maxGraph;
    };
    // A stored graph height of 12 loads as 14 when FonthoogteTabelKopPrn is absent or 0, and stays
    // 12 when that key is 15. A printer height that is not stored follows the loaded ordinary one:
    // graph 12 gives 14 and 14, table 9 gives 9. A language outside the known ones, such as 300 or
    // 100, becomes 278.
    const Case cases[] = {
        {Key("FonthoogteGrafiek", "12") + Key("FonthoogteTabel", "9"),
         Key("TaalUI", "300") + Key("TaalUitvoer", "100"), 14, 14, 9, 278, 278, 150.0},
        {Key("FonthoogteGrafiek", "10") + Key("FonthoogteGrafiekPrn", "16"), Key("TaalUI", "279"), 10, 16, 10,
         279, 278, 150.0},
        {Key("FonthoogteGrafiek", "12") + Key("FonthoogteTabelKopPrn", "0") + Key("MaxHoogteGrafiek", "0.5"),
         "", 14, 14, 10, 278, 278, 150.0},
        {Key("FonthoogteTabelKopPrn", "15") + Key("FonthoogteGrafiek", "12") + Key("MaxHoogteGrafiek", "30"),
         "", 12, 12, 10, 278, 278, 30.0},
        // Out of the output-settings dialog's ranges: the default.
        {Key("FonthoogteGrafiek", "0") + Key("FonthoogteGrafiekPrn", "17") + Key("FonthoogteTabelPrn", "-3") +
             Key("MaxHoogteGrafiek", "1.0"),
         "", 10, 10, 10, 278, 278, 150.0},
    };
    for (const Case& t : cases)
    {
        SCOPED_TRACE(t.program);
        // Both files are rewritten in each pass, so no key of the previous case can influence the
        // next.
        PerUser(Key("PakketDir", "C:\\Pkg") + t.perUser);
        Program(t.program);
        auto info = Loaded();
        EXPECT_EQ(info->GetFonthoogteGrafiek(0), t.graph);
        EXPECT_EQ(info->GetFonthoogteGrafiek(1), t.graphPrinter);
        EXPECT_EQ(info->GetFonthoogteTabel(1), t.tablePrinter);
        EXPECT_EQ(info->GetTaalUI(), t.taalUI);
        EXPECT_EQ(info->GetTaalUitvoer(), t.taalUitvoer);
        EXPECT_DOUBLE_EQ(info->GetMaxHoogteGrafiek(), t.maxGraph);
    }
}

// A value out of range takes the default of its key and not the nearest limit: KantlijnBoven 300
// and 4 both load as 10, while 25 is kept.
TEST_F(Settings, PageValuesOutOfTheirRangesTakeTheirDefaults)
{
    // A top margin of 300 made every printout recurse until the stack was gone, a left margin of 200
    // threw, 280 gave hundreds of sheets and a negative one an empty file.
    const struct
    {
        const char* key;
        const char* stored;
        int loaded;
    } cases[] = {
        {"KantlijnBoven", "300", 10},    {"KantlijnBoven", "4", 10},
        {"KantlijnBoven", "25", 25},     {"KantlijnLinks", "200", 20},
        {"KantlijnLinks", "5", 5},       {"KantlijnOnder", "-1000000", 10},
        {"KantlijnRechts", "280", 20},   {"HoogteKopTD", "51", 50},
        {"HoogteKopTD", "5", 5},         {"PaginaBreedteTD", "49", 170},
        {"PaginaBreedteTD", "200", 200}, {"PaginaHoogteTD", "2147483647", 230},
        {"PaginaHoogteTD", "250", 250},
    };
    // The loop variable hides the fixture's member of the same name. PerUser() and Program() still
    // use the member, as they are functions of the fixture.
    for (const auto& c : cases)
    {
        SCOPED_TRACE(std::string(c.key) + " " + c.stored);
        PerUser(Key("PakketDir", "C:\\Pkg"));
        Program(Key(c.key, c.stored));
        auto info = Loaded();
        const std::string key = c.key;
        // The last branch takes whatever key is left, so a key added to the table needs a branch
        // of its own here. Without it the value would be compared with GetPaginaHoogteTD().
        const int loaded = key == "KantlijnBoven"     ? info->GetKantlijnBoven()
                           : key == "KantlijnLinks"   ? info->GetKantlijnLinks()
                           : key == "KantlijnOnder"   ? info->GetKantlijnOnder()
                           : key == "KantlijnRechts"  ? info->GetKantlijnRechts()
                           : key == "HoogteKopTD"     ? info->GetHoogteKopTD()
                           : key == "PaginaBreedteTD" ? info->GetPaginaBreedteTD()
                                                      : info->GetPaginaHoogteTD();
        EXPECT_EQ(loaded, c.loaded);
    }
    // Window places that no screen holds keep the ones the program starts with.
    PerUser(Key("PakketDir", "C:\\Pkg"));
    Program(Key("MainFrame", "0,99,0,0,0,0,10,10,20,20") + Key("WinView", "0,0,2147483647,10"));
    // This object is constructed but not loaded, so it supplies the starting values without their
    // numbers being repeated in the test.
    const CMvApplicationInfo fresh;
    auto info = Loaded();
    EXPECT_EQ(info->GetMainFramePlacement().showCmd, fresh.GetMainFramePlacement().showCmd);
    EXPECT_EQ(info->GetViewRect().right, fresh.GetViewRect().right);
}

TEST_F(Settings, InAnAutomaticRunTheLanguagesAreDutchAndNotWritten)
{
    // The project folder is needed here: without one, saving writes nothing, and the check that
    // TaalUI is still 279 in the file would prove nothing.
    PerUser(Key("PakketDir", "C:\\Pkg") + Key("ProjektDir", "C:\\P") + Key("TaalUI", "279"));
    Program("");
    // The mode has to be on before Loaded(), since it decides the language during loading: the
    // stored 279 must give way to 278 in memory while the file keeps 279.
    KRLIB_SetMorvaTestAuto(TRUE);
    auto info = Loaded();
    KRLIB_SetTaal(0, nullptr);
    EXPECT_EQ(info->GetTaalUI(), 278);
    info->SaveSettings();
    ASSERT_TRUE(MV_SettingEndXML("C:\\mvwin.xml", TRUE));
    EXPECT_NE(c.ReadFile("mvwin.xml").find("<Key Name=\"TaalUI\">279</Key>"), std::string::npos);
    // A second load reads nothing.
    PerUser(Key("PakketDir", "C:\\Other"));
    // The call is made on the same object on purpose. Loaded() would create a new one, which would
    // read the changed folder.
    info->LoadSettings();
    EXPECT_STREQ(info->GetPakketDir(), "C:\\Pkg\\");
}

TEST_F(Settings, AMissingOrDamagedProgramSectionStopsLoadingWithItsMessageAndLosesNothing)
{
    for (const std::string& perUser :
         {std::string("<MvSettings/>"), std::string("<MvSettings><Section Name=")})
    {
        SCOPED_TRACE(perUser);
        c.WriteFile("mvwin.xml", perUser);
        // The 33 is a marker. It must still be in the program file after the failed load and the
        // closing with saving.
        Program(Key("KantlijnBoven", "33"));
        // If Loaded() does not throw, this stays empty and the comparison below fails, so the test
        // needs no separate check for the exception.
        CString message;
        try
        {
            Loaded();
        }
        catch (CMvException* e)
        {
            // The text is copied before Delete(), because the exception is caught by pointer and
            // is gone afterwards.
            message = e->GetMessageText();
            e->Delete();
        }
        // The file is named as the user knows it, not in the program's inside form.
        EXPECT_EQ(std::string(message),
                  "Section 'Velbarn voor Windows V6' in '" + c.Native("mvwin.xml") +
                      "' does not exist. Please reinstall the program or call the Morvath "
                      "helpdesk.");
        // Shut-down: nothing to save (no project folder), then both files are closed with saving.
        CMvApplicationInfo info;
        // The object made in Loaded() was destroyed by the exception. This one gets the same
        // section and file but is not loaded, which is the state to be saved at shut-down.
        info.SetAppSection(kSection);
        info.SetLanguageFile("C:\\mvwin.xml");
        info.SetRegistryKey("Software\\Morvath Calcora\\Velbarn V6\\Settings");
        info.SaveSettings();
        EXPECT_TRUE(MV_SettingEndXML("C:\\mvwin.xml", TRUE));
        EXPECT_TRUE(MV_SettingEndXML("C:\\krvlb.xml", TRUE));
        // A damaged file was kept aside when it was read.
        const bool damaged = perUser.find("/>") == std::string::npos;
        EXPECT_EQ(c.ReadFile(damaged ? "mvwin.xml.damaged" : "mvwin.xml"), perUser);
        EXPECT_EQ(c.Exists("mvwin.xml"), !damaged);
        std::remove(c.Native("mvwin.xml.damaged").c_str());
        EXPECT_NE(c.ReadFile("krvlb.xml").find(">33<"), std::string::npos);
    }
}

TEST_F(Settings, SavedLocationOfTheTimedBackup)
{
    CMvApplicationInfo info;
    MV_SettingSetCurrentFamilie(23);
    // A first argument of 1 stores the path and 0 clears it.
    info.SetOrigineleLocatie(1, "C:\\p\\beam.vlb", "C:\\krvlb.xml");
    EXPECT_STREQ(CMvApplicationInfo::GetOrigineleLocatie("C:\\krvlb.xml"), "C:\\p\\beam.vlb");
    EXPECT_NE(c.ReadFile("krvlb.xml").find("C:\\p\\beam.vlb"), std::string::npos); // flushed at once
    const CString temporary = CString(MV_GetWerkDir()) + "~krvlbtm-999.vlb";
    ASSERT_TRUE(MV_CreateDirectoryRecursive(MV_GetWerkDir()));
    // The stream is an unnamed temporary, so it is closed at the end of this statement, before the
    // file is taken over.
    std::ofstream(win32::NativePath(temporary.GetString())) << "left";
    // Without the take-over the path would count as an ordinary project and be stored, since
    // ownership and not the name makes it a temporary file.
    ASSERT_TRUE(info.TakeOverTempFile(temporary));
    info.SetOrigineleLocatie(1, temporary, "C:\\krvlb.xml"); // a temporary file of the program
    EXPECT_STREQ(CMvApplicationInfo::GetOrigineleLocatie("C:\\krvlb.xml"), "");
    // The path is stored again first. Otherwise the empty result after the call with 0 could be
    // left over from the temporary file above.
    info.SetOrigineleLocatie(1, "C:\\p\\beam.vlb", "C:\\krvlb.xml");
    info.SetOrigineleLocatie(0, "C:\\p\\beam.vlb", "C:\\krvlb.xml");
    EXPECT_STREQ(CMvApplicationInfo::GetOrigineleLocatie("C:\\krvlb.xml"), "");
}

// The program's temporary file is the one the run holds in the base work folder, known by what it is:
// never a name that holds its letters.
TEST_F(Settings, ATemporaryFileIsTheOneTheRunTookOverNeverANameWithItsLetters)
{
    CMvApplicationInfo info;
    MV_SettingSetCurrentFamilie(23);
    const CString work = MV_GetWerkDir();
    ASSERT_TRUE(MV_CreateDirectoryRecursive(work));
    const CString left = work + "~krvlbtm-999.vlb";
    std::ofstream(win32::NativePath(left.GetString())) << "left";
    // The marking letters stand in a folder name, in the middle of a file name, and as the exact
    // name in another folder. The second IsTempFile() shows that a refused take-over leaves
    // nothing behind.
    for (const char* project : {"p/~krvlbtm-dir/p.vlb", "p/my~krvlbtm-notes.vlb", "x/~krvlbtm-999.vlb"})
    {
        c.WriteFile(project, "a project");
        CString path = CString("C:\\") + project;
        path.Replace('/', '\\');
        EXPECT_FALSE(info.IsTempFile(path)) << project;
        EXPECT_FALSE(info.TakeOverTempFile(path)) << project << ": not in the work folder";
        EXPECT_FALSE(info.IsTempFile(path)) << project;
    }
    EXPECT_FALSE(info.IsTempFile(left)) << "not the run's before it takes it over";
    EXPECT_FALSE(info.IsTempFile(info.GetTempFilePath(0))) << "the run made none";
    ASSERT_TRUE(info.TakeOverTempFile(left));
    EXPECT_TRUE(info.IsTempFile(left));
    CMvApplicationInfo another;
    EXPECT_FALSE(another.TakeOverTempFile(left)) << "held by the run that took it";
    // The run can delete the file it holds. IsTempFile() answers true afterwards, so it cannot
    // depend on the file still existing.
    ASSERT_TRUE(DeleteFileA(left));
    EXPECT_TRUE(info.IsTempFile(left)) << "once read and deleted, its place is still the run's";
}

TEST_F(Settings, ANewUserStartsFromTheInstalledMaster)
{
    std::ifstream master(KRVLB_BIN_DIR "/mvwin_master.xml", std::ios::binary);
    ASSERT_TRUE(master) << "the build puts mvwin_master.xml beside the program";
    c.WriteFile("base/mvwin_master.xml", std::string(std::istreambuf_iterator<char>(master), {}));
    // The base folder has to be set before LoadSettings(), which is to find the master there and
    // create the user's own file from it.
    SetBaseDir("C:\\base\\");
    Program("");
    auto info = std::make_unique<CMvApplicationInfo>();
    info->SetAppSection(kSection);
    info->SetLanguageFile(MV_GetMvWinXml());
    info->LoadSettings();
    char program[MAX_PATH];
    GetModuleFileNameA(nullptr, program, MAX_PATH);
    std::string folder(program);
    // The expected folder is that of the running test program: with the last backslash at position
    // n, n + 1 characters are kept, so the backslash stays on.
    EXPECT_STREQ(info->GetPakketDir(), folder.substr(0, folder.rfind('\\') + 1).c_str());
    // 279 comes from the master. A settings file without the key gives 278, as the cases without
    // TaalUI above show.
    EXPECT_EQ(info->GetTaalUI(), 279);
    EXPECT_TRUE(c.Exists("config/Morvath Calcora/mvwin.xml"));
}

TEST_F(Settings, WithoutAVersionBlockTheHeaderStillCarriesTheVersion)
{
    CMvApplicationInfo info;
    // The third number, 1, becomes the letter in "6.72a". The title is set before the version
    // block is looked for and must survive its absence.
    info.SetVersion(6, 72, 1, 7320, 0, 0);
    info.SetAppTitle("Title");
    info.ReadVersionResource("C:\\no such program.exe");
    EXPECT_STREQ("6.72a", info.GetHeaderName());
    EXPECT_STREQ("Title", info.GetAppTitle()) << "no block, no product name";
}
