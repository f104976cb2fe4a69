// The settings store: round trips through XML and INI files, defaults for what is missing or damaged,
// files that change on disk, and registry keys redirected into a settings file.
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <gtest/gtest.h>
#include <krlib/krlib.h>
#include <krlib/msgbox.h>
#include <sys/stat.h>
#include <testkit.h>
#include <win32/win32.h>

namespace
{
class Settings : public ::testing::Test
{
protected:
    void TearDown() override { krlib::ResetSettingsStore(); }
    testkit::TempDrive c;
};
} // namespace

TEST_F(Settings, EveryKindOfValueRoundTripsThroughXmlAndIniFiles)
{
    for (const char* file : {"C:\\UnitTest.ini", "C:\\UnitTest.xml"})
    {
        SCOPED_TRACE(file);
        bool xml = std::string(file).find(".xml") != std::string::npos;
        ASSERT_TRUE(MV_SettingStartXML("C:\\", file));
        EXPECT_EQ(MV_SettingGetFileType(file), xml ? MV_SETTING_FILE_XML : MV_SETTING_FILE_INI);

        // An absent key gives the default whole, commas and blanks included.
        const char* text = "c:\\test dir met komma, test\\test filename met komma, test.txt";
        char buffer[100] = {};
        MV_SettingPrivStr(0, "UnitTesten", "TestTekst", text, buffer, sizeof buffer, file);
        EXPECT_STREQ(buffer, text);

        MV_SettingSetString("Test_MV_Setting", "String", "Test1", file);
        MV_SettingSetInt("Test_MV_Setting", "Int", 55, file);
        MV_SettingSetDouble("Test_MV_Setting", "Double", 5.5, file);
        MV_SettingSetString("Test_MV_Setting", "Accents", "\xE9\xE8 \xB0 \xB2", file);
        MV_SettingSetRect("Test_MV_Setting", "Rect", 5, 6, 7, 8, file);
        WINDOWPLACEMENT wp{44, 2, 3, {-1, -2}, {-8, -8}, {10, 20, 810, 620}};
        MV_SettingSetWndPlacement("Settings", "MainFrame", wp, file);
        int values[3] = {1, -2, 3};
        MV_SettingPrivIntArr(1, "Arr", "Ints", 0, values, 3, file);
        ASSERT_TRUE(MV_SettingEndXML(file, TRUE));

        // A fresh read from disk.
        std::memset(buffer, 0, sizeof buffer);
        EXPECT_TRUE(MV_SettingGetString("test_mv_setting", "STRING", "", buffer, sizeof buffer, file, 0));
        EXPECT_STREQ(buffer, "Test1");
        EXPECT_EQ(MV_SettingGetInt("Test_MV_Setting", "Int", 0, file), 55);
        EXPECT_DOUBLE_EQ(MV_SettingGetDouble("Test_MV_Setting", "Double", 0.0, file), 5.5);
        MV_SettingGetString("Test_MV_Setting", "Accents", "", buffer, sizeof buffer, file, 0);
        EXPECT_STREQ(buffer, "\xE9\xE8 \xB0 \xB2");
        RECT r = MV_SettingGetRect("Test_MV_Setting", "Rect", RECT{0, 0, 0, 0}, file);
        EXPECT_EQ(r.left + r.top * 10 + r.right * 100 + r.bottom * 1000, 5 + 60 + 700 + 8000);
        WINDOWPLACEMENT back = MV_SettingGetWndPlacement("Settings", "MainFrame", WINDOWPLACEMENT{}, file);
        EXPECT_EQ(std::memcmp(&back, &wp, sizeof wp), 0);
        int read[4] = {};
        MV_SettingPrivIntArr(0, "Arr", "Ints", 9, read, 4, file);
        EXPECT_EQ(read[1], -2);
        EXPECT_EQ(read[3], 9); // past the stored ones: the default
        EXPECT_FALSE(
            MV_SettingGetString("Test_MV_Setting", "Nothing", "dflt", buffer, sizeof buffer, file, 0));
        EXPECT_STREQ(buffer, "dflt");
    }
    EXPECT_NE(c.ReadFile("UnitTest.xml").find("Name=\"Test_MV_Setting\""), std::string::npos);
    EXPECT_NE(c.ReadFile("UnitTest.ini").find("[Test_MV_Setting]\r\nString=Test1\r\n"), std::string::npos);
}

TEST_F(Settings, MissingAndDamagedFilesGiveDefaultsAndLoseNothing)
{
    const char* missing = "C:\\none\\krvlb.xml";
    EXPECT_EQ(MV_SettingGetInt("Settings", "KantlijnBoven", 10, missing), 10);
    EXPECT_TRUE(MV_SettingEndXML(missing, TRUE));
    EXPECT_FALSE(c.Exists("none/krvlb.xml")); // nothing was changed, so nothing was written

    // A damaged file is kept aside when it is read, the user is told once, and the run goes on with the
    // defaults.
    const std::string damaged = "<MvSettings><Section Name=\"Settings\"><Key Name=\"KantlijnBoven\">33";
    c.WriteFile("krvlb.xml", damaged);
    const char* file = "C:\\krvlb.xml";
    {
        krlib::MessageBoxRecorder boxes;
        EXPECT_TRUE(MV_SettingStartXML("", file));
        EXPECT_TRUE(MV_SettingIsFileReadable(file));
        EXPECT_EQ(MV_SettingGetInt("Settings", "KantlijnBoven", 10, file), 10);
        EXPECT_TRUE(MV_SettingEndXML(file, TRUE));
        EXPECT_EQ(c.ReadFile("krvlb.xml.damaged"), damaged);
        EXPECT_FALSE(c.Exists("krvlb.xml"));
        ASSERT_EQ(boxes.Boxes().size(), 1u);
        EXPECT_NE(boxes.Boxes()[0].text.find(c.Native("krvlb.xml.damaged")), std::string::npos)
            << boxes.Boxes()[0].text;
        // The next start finds no damaged file and says nothing.
        EXPECT_EQ(MV_SettingGetInt("Settings", "KantlijnBoven", 10, file), 10);
        EXPECT_EQ(boxes.Boxes().size(), 1u);
    }
    MV_SettingSetInt("Settings", "KantlijnBoven", 12, file);
    EXPECT_TRUE(MV_SettingFlushIniOrXmlFile(file));
    EXPECT_EQ(c.ReadFile("krvlb.xml.damaged"), damaged);
    EXPECT_EQ(MV_SettingGetInt("Settings", "KantlijnBoven", 10, file), 12);

    // A text where a number belongs reads as the default; the text itself stays.
    MV_SettingSetString("Settings", "FonthoogteTabel", "large", file);
    EXPECT_EQ(MV_SettingGetInt("Settings", "FonthoogteTabel", 10, file), 10);
    EXPECT_DOUBLE_EQ(MV_SettingGetDouble("Settings", "FonthoogteTabel", 1.5, file), 1.5);
}

TEST_F(Settings, EveryKindOfDamagedFileIsKeptAsideAndTheRunGoesOnWithDefaults)
{
    const std::string good = "<MvSettings><Section Name=\"S\"><Key Name=\"k\">7</Key></Section></MvSettings>";
    // 20,000 elements deep: written back with its indentation it grew to hundreds of megabytes.
    std::string deep;
    for (int i = 0; i < 20000; ++i)
        deep += "<a>";
    const struct
    {
        const char* what;
        std::string bytes; // the file's bytes, or what the special file is
    } cases[] = {
        {"cut", good.substr(0, good.size() / 2)},
        {"empty", ""},
        {"garbage", "\x01\xff not a settings file"},
        {"another root element", "<Other><Section Name=\"S\"><Key Name=\"k\">7</Key></Section></Other>"},
        {"nested too deep", "<MvSettings>" + deep + "</MvSettings>"},
        {"a folder", "folder"},
        {"a link that leads nowhere", "link"},
        {"a pipe", "pipe"},
    };
    const char* file = "C:\\s.xml";
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        const std::string native = this->c.Native("s.xml");
        const std::string what = c.what;
        if (what == "a folder")
            std::filesystem::create_directories(native + "/inside");
        else if (what == "a link that leads nowhere")
            std::filesystem::create_symlink(this->c.Native("gone.xml"), native);
        else if (what == "a pipe")
            ASSERT_TRUE(testkit::MakePipe(native));
        else
            this->c.WriteFile("s.xml", c.bytes);
        krlib::MessageBoxRecorder boxes;
        EXPECT_EQ(MV_SettingGetInt("S", "k", 1, file), 1);
        ASSERT_EQ(boxes.Boxes().size(), 1u) << "told once";
        // What it was is kept as it was.
        const std::string kept = this->c.Native("s.xml.damaged");
        if (what == "a folder")
            EXPECT_TRUE(std::filesystem::is_directory(kept + "/inside"));
        else if (what == "a link that leads nowhere")
            EXPECT_TRUE(std::filesystem::is_symlink(kept));
        else if (what == "a pipe")
            EXPECT_TRUE(testkit::IsPipe(kept));
        else
            EXPECT_EQ(this->c.ReadFile("s.xml.damaged"), c.bytes);
        // A value written makes a new, small file; nothing is said again.
        MV_SettingSetInt("S", "k", 8, file);
        ASSERT_TRUE(MV_SettingEndXML(file, TRUE));
        EXPECT_EQ(MV_SettingGetInt("S", "k", 1, file), 8);
        EXPECT_LT(std::filesystem::file_size(native), 200u);
        EXPECT_EQ(boxes.Boxes().size(), 1u);
        krlib::ResetSettingsStore();
        std::filesystem::remove_all(native);
        std::filesystem::remove_all(kept);
    }
}

TEST_F(Settings, AFileThatCannotBeOpenedNowIsLeftAsItIsAndTheRunGoesOnWithDefaults)
{
    // With the descriptors used up, both settings files were moved aside as damaged ("cannot be read"):
    // the next run started from the defaults and the recent files were lost. A file the user may not
    // read stands here for every file that cannot be opened now.
    const std::string good = "<MvSettings><Section Name=\"S\"><Key Name=\"k\">7</Key></Section></MvSettings>";
    const char* file = "C:\\s.xml";
    c.WriteFile("s.xml", good);
    chmod(c.Native("s.xml").c_str(), 0);
    krlib::MessageBoxRecorder boxes;
    {
        testkit::NoPermissionOverride asAUser;
        EXPECT_TRUE(MV_SettingStartXML("", file));
        // The defaults serve; nothing takes the file for one without the program's section.
        EXPECT_FALSE(MV_SettingIsFileReadable(file));
        EXPECT_EQ(MV_SettingGetInt("S", "k", 1, file), 1);
        EXPECT_FALSE(MV_SettingRequireSection(file, "S"));
        // A change stays in memory: the file is not written over, and that is not said as a failed write.
        MV_SettingSetInt("S", "k", 8, file);
        EXPECT_TRUE(MV_SettingFlushIniOrXmlFile(file));
        EXPECT_EQ(MV_SettingGetInt("S", "k", 1, file), 8);
        EXPECT_TRUE(MV_SettingEndXML(file, TRUE));
    }
    // Said once, with the file as the user knows it and the system's reason.
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    EXPECT_EQ(boxes.Boxes()[0].text, "The settings file '" + c.Native("s.xml") + "' cannot be opened (" +
                                         std::strerror(EACCES) +
                                         "). The program goes on with its default settings and leaves the "
                                         "file as it is.");
    chmod(c.Native("s.xml").c_str(), 0600);
    EXPECT_EQ(c.ReadFile("s.xml"), good);
    EXPECT_FALSE(c.Exists("s.xml.damaged"));
    // Once it can be opened it is read, without a word.
    EXPECT_EQ(MV_SettingGetInt("S", "k", 1, file), 7);
    EXPECT_EQ(boxes.Boxes().size(), 1u);
}

TEST_F(Settings, NumbersTheirTypeCannotHoldGiveTheDefaultRatherThanWrapRound)
{
    c.WriteFile("n.xml", "<MvSettings><Section Name=\"S\">"
                         "<Key Name=\"huge\">4294967296</Key><Key Name=\"over\">99999999999999999999999</Key>"
                         "<Key Name=\"low\">-2147483649</Key><Key Name=\"short\">70000</Key>"
                         "<Key Name=\"shorts\">1;40000;-3</Key><Key Name=\"ints\">1;4294967297;3</Key>"
                         "<Key Name=\"max\">2147483647</Key><Key Name=\"inf\">1e999</Key>"
                         "</Section></MvSettings>");
    const char* file = "C:\\n.xml";
    for (const char* key : {"huge", "over", "low"})
        EXPECT_EQ(MV_SettingGetInt("S", key, 7, file), 7) << key;
    EXPECT_EQ(MV_SettingGetInt("S", "max", 7, file), INT_MAX);
    EXPECT_EQ(MV_SettingGetDouble("S", "inf", 2.5, file), 2.5);
    SHORT s = 0;
    MV_SettingPrivShort(0, "S", "short", 9, &s, file);
    EXPECT_EQ(s, 9);
    SHORT shorts[3] = {};
    MV_SettingPrivShortArr(0, "S", "shorts", 5, shorts, 3, file);
    EXPECT_EQ(shorts[0], 1);
    EXPECT_EQ(shorts[1], 5);
    EXPECT_EQ(shorts[2], -3);
    int ints[3] = {};
    MV_SettingPrivIntArr(0, "S", "ints", 5, ints, 3, file);
    EXPECT_EQ(ints[1], 5);
    EXPECT_EQ(ints[2], 3);
}

TEST_F(Settings, ChangesMadeOnDiskAreSeenUnlessOurOwnAreWaiting)
{
    const char* file = "C:\\mvwin.xml";
    c.WriteFile("mvwin.xml",
                "<MvSettings><Section Name=\"S\"><Key Name=\"k\">1</Key></Section></MvSettings>");
    EXPECT_EQ(MV_SettingGetInt("S", "k", 0, file), 1);
    c.WriteFile("mvwin.xml",
                "<MvSettings><Section Name=\"S\"><Key Name=\"k\">22</Key></Section></MvSettings>");
    EXPECT_EQ(MV_SettingGetInt("S", "k", 0, file), 22);
    MV_SettingSetInt("S", "mine", 5, file);
    c.WriteFile("mvwin.xml", "<MvSettings/>");
    EXPECT_EQ(MV_SettingGetInt("S", "mine", 0, file), 5);
}

// Settings files whose paths differ only in case (the name, a folder; ASCII and accented) are two files:
// each keeps its own values, and a bare name finds only the open file of exactly that name.
TEST_F(Settings, PathsThatDifferOnlyInCaseAreTwoFiles)
{
    const std::pair<const char*, const char*> twins[] = {
        {"C:\\Krvlb.xml", "C:\\krvlb.xml"},
        {"C:\\Set\\a.xml", "C:\\set\\a.xml"},
        {"C:\\\xC9t\xE9\\a.ini", "C:\\\xE9t\xE9\\a.ini"},
    };
    char value[MAX_PATH] = {};
    for (const auto& [first, second] : twins)
    {
        SCOPED_TRACE(first);
        for (const char* file : {first, second})
        {
            std::filesystem::create_directories(std::filesystem::path(win32::NativePath(file)).parent_path());
            MV_SettingSetString("S", "k", file, file);
            ASSERT_TRUE(MV_SettingEndXML(file, TRUE));
        }
        for (const char* file : {first, second})
        {
            MV_SettingGetString("S", "k", "", value, sizeof value, file, 0);
            EXPECT_STREQ(value, file);
        }
    }
    MV_SettingGetString("S", "k", "", value, sizeof value, "Krvlb.xml", 0);
    EXPECT_STREQ(value, "C:\\Krvlb.xml");
    MV_SettingGetString("S", "k", "", value, sizeof value, "krvlb.xml", 0);
    EXPECT_STREQ(value, "C:\\krvlb.xml");
    MV_SettingGetString("S", "k", "none", value, sizeof value, "KRVLB.XML", 0);
    EXPECT_STREQ(value, "none");
}

TEST_F(Settings, RedirectedRegistryKeyKeepsItsValuesInTheSettingsFile)
{
    setenv("KRVLB_REGISTRY", c.Native("registry.xml").c_str(), 1);
    win32::ReloadRegistry();
    const char* file = "C:\\krvlb.xml";
    const char* path = "Software\\Morvath Calcora\\Velbarn V6\\Settings";
    int n = MV_SettingGetFileNameVolgNr(file, 1);
    ASSERT_TRUE(MV_SettingStartRegKey(file, path, n + 1));
    HKEY key = nullptr;
    ASSERT_EQ(MV_Setting_RegCreateKeyEx(HKEY_CURRENT_USER, path, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key,
                                        nullptr),
              ERROR_SUCCESS);
    const char value[] = "2";
    ASSERT_EQ(
        MV_Setting_RegSetValueEx(key, "Norm", 0, REG_SZ, reinterpret_cast<const BYTE*>(value), sizeof value),
        ERROR_SUCCESS);
    char back[16] = {};
    DWORD size = sizeof back, type = 0;
    ASSERT_EQ(MV_Setting_RegQueryValueEx(key, "Norm", nullptr, &type, reinterpret_cast<BYTE*>(back), &size),
              ERROR_SUCCESS);
    EXPECT_EQ(type, REG_SZ);
    EXPECT_STREQ(back, "2");
    MV_Setting_RegCloseKey(key);
    MV_SettingEndRegKey(file, key);
    ASSERT_TRUE(MV_SettingEndXML(file, TRUE));
    EXPECT_EQ(MV_SettingGetInt(path, "Norm", 0, file), 2);

    // A damaged number in the file is refused, never wrapped round.
    for (const char* damaged : {"4294967296", "-1", "abc"})
    {
        c.WriteFile("krvlb.xml", std::string("<MvSettings><Section Name=\"") + path +
                                     "\"><Key Name=\"Count\" Type=\"dword\">" + damaged +
                                     "</Key></Section></MvSettings>");
        ASSERT_TRUE(MV_SettingStartRegKey(file, path, n + 1));
        ASSERT_EQ(MV_Setting_RegCreateKeyEx(HKEY_CURRENT_USER, path, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr,
                                            &key, nullptr),
                  ERROR_SUCCESS);
        DWORD count = 7;
        size = sizeof count;
        EXPECT_EQ(
            MV_Setting_RegQueryValueEx(key, "Count", nullptr, &type, reinterpret_cast<BYTE*>(&count), &size),
            ERROR_INVALID_DATA)
            << damaged;
        EXPECT_EQ(count, 7u);
        MV_Setting_RegCloseKey(key);
        MV_SettingEndRegKey(file, key);
        ASSERT_TRUE(MV_SettingEndXML(file, FALSE));
    }

    // Without a redirection the same key is the registry's.
    ASSERT_EQ(MV_Setting_RegCreateKeyEx(HKEY_CURRENT_USER, path, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key,
                                        nullptr),
              ERROR_SUCCESS);
    size = sizeof back;
    EXPECT_EQ(MV_Setting_RegQueryValueEx(key, "Norm", nullptr, &type, reinterpret_cast<BYTE*>(back), &size),
              ERROR_FILE_NOT_FOUND);
    MV_Setting_RegCloseKey(key);
    unsetenv("KRVLB_REGISTRY");
    win32::ReloadRegistry();
}

TEST_F(Settings, ProgramSettingsFileIsMadeForANewUserAndKeptAsideWhenDamaged)
{
    setenv("XDG_CONFIG_HOME", c.Native("config").c_str(), 1);
    // A test run (no leave to create) of a new user starts from empty settings and makes no file.
    ASSERT_TRUE(SetIniFile(23, "Velbarn voor Windows V6", "krvlb.xml", "Velbarn V6\\Settings", "Velbarn V6",
                           "Velbarn", "krvlb.ini", "Settings", "Morvath Velbarn_V6", FALSE, nullptr));
    EXPECT_EQ(MV_SettingGetInt("Standaard", "Norm", 7, GetProgramXmlFile()), 7);
    EXPECT_TRUE(MV_SettingEndXML(GetProgramXmlFile(), TRUE));
    EXPECT_FALSE(c.Exists("config/Morvath Calcora/Velbarn V6/Settings/krvlb.xml"));
    krlib::ResetSettingsStore();

    ASSERT_TRUE(SetIniFile(23, "Velbarn voor Windows V6", "krvlb.xml", "Velbarn V6\\Settings", "Velbarn V6",
                           "Velbarn", "krvlb.ini", "Settings", "Morvath Velbarn_V6", TRUE, nullptr));
    std::string program = GetProgramXmlFile();
    EXPECT_NE(program.find("Morvath Calcora\\Velbarn V6\\Settings\\krvlb.xml"), std::string::npos) << program;
    EXPECT_TRUE(c.Exists("config/Morvath Calcora/Velbarn V6/Settings/krvlb.xml"));
    EXPECT_STREQ(MV_SettingGetCurrentSettingsGroep(), "Velbarn voor Windows V6");
    krlib::ResetSettingsStore();

    // A damaged file is kept aside and the start goes on with the defaults.
    c.WriteFile("config/Morvath Calcora/Velbarn V6/Settings/krvlb.xml", "<MvSettings><broken");
    EXPECT_TRUE(SetIniFile(23, "Velbarn voor Windows V6", "krvlb.xml", "Velbarn V6\\Settings", "Velbarn V6",
                           "Velbarn", "krvlb.ini", "Settings", "Morvath Velbarn_V6", TRUE, nullptr));
    EXPECT_TRUE(MV_SettingEndXML(GetProgramXmlFile(), TRUE));
    EXPECT_EQ(c.ReadFile("config/Morvath Calcora/Velbarn V6/Settings/krvlb.xml.damaged"),
              "<MvSettings><broken");
    unsetenv("XDG_CONFIG_HOME");
}
