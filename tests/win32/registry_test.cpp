// The registry and the settings documents behind it, on a temporary drive.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <interpose.h>
#include <map>
#include <string>
#include <sys/file.h>
#include <sys/stat.h>
#include <testkit.h>
#include <tuple>
#include <unistd.h>
#include <vector>
#include <win32/replace.h>
#include <win32/win32.h>

namespace
{
class Registry : public ::testing::Test
{
protected:
    void SetUp() override
    {
        setenv("KRVLB_REGISTRY", c.Native("user/registry.xml").c_str(), 1);
        setenv("KRVLB_MACHINE_REGISTRY", c.Native("machine/registry.xml").c_str(), 1);
        win32::ReloadRegistry();
    }
    void TearDown() override
    {
        unsetenv("KRVLB_REGISTRY");
        unsetenv("KRVLB_MACHINE_REGISTRY");
        win32::ReloadRegistry();
    }
    testkit::TempDrive c;
};

// A file that another process makes at a name just before this process renames a file to it: armed by a
// test, made by the process's next rename to that name (the C library's renames are interposed below).
struct MadeMeanwhile
{
    std::string name;
    std::string text;
} g_madeMeanwhile;

// While set, no hard link can be made, as on a file system without them.
bool g_noHardLinks = false;

void MakeIfArmed(const char* to)
{
    if (g_madeMeanwhile.name.empty() || g_madeMeanwhile.name != to)
        return;
    g_madeMeanwhile.name.clear();
    std::ofstream(to, std::ios::binary) << g_madeMeanwhile.text;
}
} // namespace

extern "C" int rename(const char* from, const char* to) noexcept
{
    MakeIfArmed(to);
    static const auto next = testkit::NextDefinition<int (*)(const char*, const char*)>("rename");
    return next(from, to);
}

extern "C" int link(const char* from, const char* to) noexcept
{
    if (g_noHardLinks)
    {
        errno = EPERM;
        return -1;
    }
    static const auto next = testkit::NextDefinition<int (*)(const char*, const char*)>("link");
    return next(from, to);
}

extern "C" int linkat(int fromFolder, const char* from, int toFolder, const char* to, int flags) noexcept
{
    if (g_noHardLinks)
    {
        errno = EPERM;
        return -1;
    }
    static const auto next =
        testkit::NextDefinition<int (*)(int, const char*, int, const char*, int)>("linkat");
    return next(fromFolder, from, toFolder, to, flags);
}

extern "C" int renameat2(int fromFolder, const char* from, int toFolder, const char* to,
                         unsigned flags) noexcept
{
    MakeIfArmed(to);
    static const auto next =
        testkit::NextDefinition<int (*)(int, const char*, int, const char*, unsigned)>("renameat2");
    return next(fromFolder, from, toFolder, to, flags);
}

TEST_F(Registry, ValuesKeepTheirTypeAndLiveInTheUsersFile)
{
    HKEY key = nullptr;
    DWORD disposition = 0;
    ASSERT_EQ(RegCreateKeyExA(HKEY_CURRENT_USER, "Software\\Morvath Calcora\\Velbarn V6", 0, nullptr, 0,
                              KEY_ALL_ACCESS, nullptr, &key, &disposition),
              ERROR_SUCCESS);
    EXPECT_EQ(disposition, REG_CREATED_NEW_KEY);
    const char text[] = "C:\\Pkg\\";
    DWORD number = 4711;
    ASSERT_EQ(RegSetValueExA(key, "Dir", 0, REG_SZ, reinterpret_cast<const BYTE*>(text), sizeof text),
              ERROR_SUCCESS);
    ASSERT_EQ(RegSetValueExA(key, "Count", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&number), 4),
              ERROR_SUCCESS);
    RegCloseKey(key);

    win32::ReloadRegistry(); // as another process would see it
    ASSERT_EQ(RegOpenKeyExA(HKEY_CURRENT_USER, "software\\MORVATH CALCORA\\Velbarn V6", 0, KEY_READ, &key),
              ERROR_SUCCESS);
    DWORD type = 0, size = 0;
    ASSERT_EQ(RegQueryValueExA(key, "dir", nullptr, &type, nullptr, &size), ERROR_SUCCESS);
    EXPECT_EQ(type, REG_SZ);
    EXPECT_EQ(size, sizeof text);
    char buffer[4] = {};
    size = sizeof buffer;
    EXPECT_EQ(RegQueryValueExA(key, "Dir", nullptr, &type, reinterpret_cast<BYTE*>(buffer), &size),
              ERROR_MORE_DATA);
    DWORD read = 0;
    size = 4;
    ASSERT_EQ(RegQueryValueExA(key, "Count", nullptr, &type, reinterpret_cast<BYTE*>(&read), &size),
              ERROR_SUCCESS);
    EXPECT_EQ(type, REG_DWORD);
    EXPECT_EQ(read, 4711u);
    std::map<std::string, DWORD> types;
    for (DWORD i = 0;; ++i)
    {
        char value[16];
        DWORD valueSize = sizeof value, valueType = 0;
        LONG r = RegEnumValueA(key, i, value, &valueSize, nullptr, &valueType, nullptr, nullptr);
        if (r != ERROR_SUCCESS)
        {
            EXPECT_EQ(r, ERROR_NO_MORE_ITEMS);
            break;
        }
        types[value] = valueType;
    }
    EXPECT_EQ(types, (std::map<std::string, DWORD>{{"Count", REG_DWORD}, {"Dir", REG_SZ}}));
    EXPECT_EQ(RegQueryValueExA(key, "Missing", nullptr, &type, nullptr, &size), ERROR_FILE_NOT_FOUND);
    RegCloseKey(key);
    EXPECT_NE(
        c.ReadFile("user/registry.xml").find("HKEY_CURRENT_USER\\Software\\Morvath Calcora\\Velbarn V6"),
        std::string::npos);

    char name[64];
    DWORD nameSize = sizeof name;
    ASSERT_EQ(RegOpenKeyExA(HKEY_CURRENT_USER, "Software", 0, KEY_READ, &key), ERROR_SUCCESS);
    ASSERT_EQ(RegEnumKeyExA(key, 0, name, &nameSize, nullptr, nullptr, nullptr, nullptr), ERROR_SUCCESS);
    EXPECT_STREQ(name, "Morvath Calcora");
    nameSize = sizeof name;
    EXPECT_EQ(RegEnumKeyExA(key, 1, name, &nameSize, nullptr, nullptr, nullptr, nullptr),
              ERROR_NO_MORE_ITEMS);
    EXPECT_EQ(RegDeleteKeyA(key, "Morvath Calcora"), ERROR_ACCESS_DENIED); // it has a sub-key
    RegCloseKey(key);
    EXPECT_EQ(RegOpenKeyExA(HKEY_CURRENT_USER, "Software\\Nothing", 0, KEY_READ, &key), ERROR_FILE_NOT_FOUND);
}

TEST_F(Registry, MachineValuesAreReadFromTheMachineFileAndWrittenToTheUsersFile)
{
    c.WriteFile("machine/registry.xml",
                "<MvSettings><Section Name=\"HKEY_LOCAL_MACHINE\\Software\\Morvath Calcora\">"
                "<Key Name=\"MvBaseDir\">Z:\\opt\\morvath\\</Key></Section></MvSettings>");
    win32::ReloadRegistry();
    HKEY key = nullptr;
    ASSERT_EQ(RegOpenKeyExA(HKEY_LOCAL_MACHINE, "Software\\Morvath Calcora", 0, KEY_READ, &key),
              ERROR_SUCCESS);
    char value[64] = {};
    DWORD size = sizeof value;
    ASSERT_EQ(RegQueryValueExA(key, "MvBaseDir", nullptr, nullptr, reinterpret_cast<BYTE*>(value), &size),
              ERROR_SUCCESS);
    EXPECT_STREQ(value, "Z:\\opt\\morvath\\");
    const char mine[] = "C:\\mine\\";
    ASSERT_EQ(RegSetValueExA(key, "MvBaseDir", 0, REG_SZ, reinterpret_cast<const BYTE*>(mine), sizeof mine),
              ERROR_SUCCESS);
    size = sizeof value;
    RegQueryValueExA(key, "MvBaseDir", nullptr, nullptr, reinterpret_cast<BYTE*>(value), &size);
    EXPECT_STREQ(value, "C:\\mine\\");
    RegCloseKey(key);
    EXPECT_EQ(c.ReadFile("machine/registry.xml").find("mine"), std::string::npos);
}

TEST_F(Registry, DamagedValuesAreRefusedAsInvalidDataRatherThanWrappedOrEmpty)
{
    c.WriteFile("user/registry.xml", "<MvSettings><Section Name=\"HKEY_CURRENT_USER\\Software\\K\">"
                                     "<Key Name=\"max\" Type=\"dword\">4294967295</Key>"
                                     "<Key Name=\"over\" Type=\"dword\">4294967296</Key>"
                                     "<Key Name=\"minus\" Type=\"dword\">-1</Key>"
                                     "<Key Name=\"text\" Type=\"dword\">abc</Key>"
                                     "<Key Name=\"tail\" Type=\"dword\">12abc</Key>"
                                     "<Key Name=\"empty\" Type=\"dword\"></Key>"
                                     "<Key Name=\"huge\" Type=\"qword\">99999999999999999999999</Key>"
                                     "<Key Name=\"odd\" Type=\"binary\">abc</Key>"
                                     "<Key Name=\"nohex\" Type=\"binary\">zz</Key>"
                                     "</Section></MvSettings>");
    win32::ReloadRegistry();
    HKEY key = nullptr;
    ASSERT_EQ(RegOpenKeyExA(HKEY_CURRENT_USER, "Software\\K", 0, KEY_READ, &key), ERROR_SUCCESS);
    BYTE data[16];
    DWORD size = sizeof data;
    ASSERT_EQ(RegQueryValueExA(key, "max", nullptr, nullptr, data, &size), ERROR_SUCCESS);
    DWORD v = 0;
    std::memcpy(&v, data, 4);
    EXPECT_EQ(v, 0xFFFFFFFFu);
    for (const char* name : {"over", "minus", "text", "tail", "empty", "huge", "odd", "nohex"})
    {
        std::memset(data, 0x5A, sizeof data);
        size = sizeof data;
        EXPECT_EQ(RegQueryValueExA(key, name, nullptr, nullptr, data, &size), ERROR_INVALID_DATA) << name;
        EXPECT_EQ(data[0], 0x5A) << name;
    }
    RegCloseKey(key);
}

TEST_F(Registry, ValuesOfEveryTypeComeBackWithTheirTypeByteForByte)
{
    HKEY key = nullptr;
    ASSERT_EQ(RegCreateKeyExA(HKEY_CURRENT_USER, "Software\\T", 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key,
                              nullptr),
              ERROR_SUCCESS);
    const std::string bytes("\x01\x00\r\n\xFF\x7F\x00\x42", 8);
    const char lines[] = "two\r\nlines\rand\n \t ";
    const std::string text(lines, sizeof lines);
    for (DWORD type = 0; type <= 11; ++type)
    {
        const std::string& data = type == REG_SZ || type == REG_EXPAND_SZ ? text : bytes;
        std::string name = "v" + std::to_string(type);
        ASSERT_EQ(RegSetValueExA(key, name.c_str(), 0, type, reinterpret_cast<const BYTE*>(data.data()),
                                 static_cast<DWORD>(data.size())),
                  ERROR_SUCCESS)
            << type;
    }
    RegCloseKey(key);
    win32::ReloadRegistry();
    ASSERT_EQ(RegOpenKeyExA(HKEY_CURRENT_USER, "Software\\T", 0, KEY_READ, &key), ERROR_SUCCESS);
    for (DWORD type = 0; type <= 11; ++type)
    {
        const std::string data = type == REG_SZ || type == REG_EXPAND_SZ ? text
                                 : type == REG_DWORD                     ? bytes.substr(0, 4)
                                                                         : bytes;
        std::string name = "v" + std::to_string(type);
        DWORD read = 99, size = 64;
        BYTE buffer[64] = {};
        ASSERT_EQ(RegQueryValueExA(key, name.c_str(), nullptr, &read, buffer, &size), ERROR_SUCCESS) << type;
        EXPECT_EQ(read, type);
        EXPECT_EQ(std::string(reinterpret_cast<char*>(buffer), size), data) << type;
    }
    RegCloseKey(key);
}

TEST(SettingsDocument, XmlValuesComeBackByteForByte)
{
    testkit::TempDrive c;
    const std::vector<std::string> values = {"cr\rlf\nboth\r\n", "\r\n", " ",      " \t ",    "  lead",
                                             "trail \t",         "",     "<&>\"'", "bell\x07"};
    win32::SettingsDocument doc;
    doc.Reset("C:\\v.xml", win32::SettingsDocument::Format::Xml);
    for (size_t i = 0; i < values.size(); ++i)
        doc.Set("S", "k" + std::to_string(i), values[i]);
    ASSERT_TRUE(doc.Save());
    // A file edited by hand with Windows line ends and blank text between its elements.
    c.WriteFile("hand.xml", "<MvSettings>\r\n  <Section Name=\"S\">\r\n    <Key Name=\"k0\">a\r\nb</Key>\r\n"
                            "    <Key Name=\"k1\">\t</Key>\r\n  </Section>\r\n</MvSettings>\r\n");
    win32::SettingsDocument back, hand;
    ASSERT_TRUE(back.Load("C:\\v.xml", win32::SettingsDocument::Format::Xml));
    ASSERT_TRUE(hand.Load("C:\\hand.xml", win32::SettingsDocument::Format::Xml));
    std::string value;
    for (size_t i = 0; i < values.size(); ++i)
    {
        ASSERT_TRUE(back.Get("S", "k" + std::to_string(i), value)) << i;
        EXPECT_EQ(value, values[i]) << i;
    }
    ASSERT_TRUE(hand.Get("S", "k0", value));
    EXPECT_EQ(value, "a\r\nb");
    ASSERT_TRUE(hand.Get("S", "k1", value));
    EXPECT_EQ(value, "\t");
    EXPECT_EQ(hand.Keys("S").size(), 2u);
    hand.Set("S", "k2", "x");
    hand.Set("T", "k", "y");
    ASSERT_TRUE(hand.Save());
    ASSERT_TRUE(back.Load("C:\\hand.xml", win32::SettingsDocument::Format::Xml));
    for (auto [section, key, expected] :
         {std::tuple{"S", "k0", "a\r\nb"}, {"S", "k1", "\t"}, {"S", "k2", "x"}, {"T", "k", "y"}})
    {
        ASSERT_TRUE(back.Get(section, key, value)) << key;
        EXPECT_EQ(value, expected) << key;
    }
}

TEST(SettingsDocument, SavesKeepThePermissionsAndClearOnlyTemporariesOfKilledProcesses)
{
    testkit::TempDrive c;
    const std::string prefix = win32::TemporaryPrefix("p.xml");
    const std::string stale = prefix + "LeftByAKilledRun", live = prefix + "HeldByALiveWrite",
                      notOurs = prefix + "notes", users = "p.xml.tmp-999999999";
    for (const std::string& name : {std::string("p.xml"), stale, live, notOurs, users})
        c.WriteFile(name, "<MvSettings/>");
    // A writer that still runs holds its temporary, whatever its process id says.
    const int held = open(c.Native(live).c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_EQ(flock(held, LOCK_EX), 0);
    ASSERT_EQ(chmod(c.Native("p.xml").c_str(), 0600), 0);
    win32::SettingsDocument doc;
    ASSERT_TRUE(doc.Load("C:\\p.xml", win32::SettingsDocument::Format::Xml));
    doc.Set("S", "k", "v");
    ASSERT_TRUE(doc.Save());
    struct stat st
    {
    };
    ASSERT_EQ(stat(c.Native("p.xml").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0600u);
    EXPECT_FALSE(std::filesystem::exists(c.Native(stale)));
    EXPECT_TRUE(std::filesystem::exists(c.Native(live)));
    EXPECT_TRUE(std::filesystem::exists(c.Native(notOurs)));
    EXPECT_TRUE(std::filesystem::exists(c.Native(users)));
    close(held);
}

TEST(SettingsDocument, KeepsWhatItDoesNotKnowAndNeverReplacesADamagedFileByLess)
{
    testkit::TempDrive c;
    c.WriteFile("a.xml", "<?xml version=\"1.0\"?>\n<MvSettings><!-- note -->\n<Other keep=\"1\"/>"
                         "<Section Name=\"S\"><Key Name=\"k\">caf\xC3\xA9</Key></Section></MvSettings>");
    win32::SettingsDocument doc;
    ASSERT_TRUE(doc.Load("C:\\a.xml", win32::SettingsDocument::Format::Xml));
    std::string value;
    ASSERT_TRUE(doc.Get("s", "K", value));
    EXPECT_EQ(value, "caf\xE9"); // 1252 inside
    doc.Set("S", "new", "1");
    ASSERT_TRUE(doc.Save());
    std::string written = c.ReadFile("a.xml");
    EXPECT_NE(written.find("<Other keep=\"1\""), std::string::npos);
    EXPECT_NE(written.find("note"), std::string::npos);
    EXPECT_NE(written.find("caf\xC3\xA9"), std::string::npos);

    c.WriteFile("bad.xml", "<MvSettings><Section Name=\"S\"><Key Name=\"k\">1</Key>");
    win32::SettingsDocument bad;
    EXPECT_FALSE(bad.Load("C:\\bad.xml", win32::SettingsDocument::Format::Xml));
    EXPECT_TRUE(bad.IsDamaged());
    EXPECT_FALSE(bad.Get("S", "k", value));
    ASSERT_TRUE(bad.Save()); // nothing changed: nothing written
    EXPECT_EQ(c.ReadFile("bad.xml"), "<MvSettings><Section Name=\"S\"><Key Name=\"k\">1</Key>");
    bad.Set("S", "k", "2");
    ASSERT_TRUE(bad.Save());
    EXPECT_EQ(c.ReadFile("bad.xml.damaged"), "<MvSettings><Section Name=\"S\"><Key Name=\"k\">1</Key>");
    EXPECT_NE(c.ReadFile("bad.xml").find(">2<"), std::string::npos);

    c.WriteFile("a.ini", "; comment\r\n[Sec]\r\nkey = \"quoted, value\"\r\nother=1\r\n\r\n[Two]\r\nx=y\r\n");
    win32::SettingsDocument ini;
    ASSERT_TRUE(ini.Load("C:\\a.ini", win32::SettingsDocument::Format::Ini));
    ASSERT_TRUE(ini.Get("sec", "KEY", value));
    EXPECT_EQ(value, "quoted, value");
    ini.Set("Sec", "added", "3");
    ini.Set("Three", "z", "4");
    ASSERT_TRUE(ini.Save());
    EXPECT_EQ(c.ReadFile("a.ini"),
              "; comment\r\n[Sec]\r\nkey = \"quoted, value\"\r\nother=1\r\nadded=3\r\n\r\n"
              "[Two]\r\nx=y\r\n\r\n[Three]\r\nz=4\r\n");
}

TEST(SettingsDocument, ADamagedFileIsMovedAsideUnderAFreeNameNeverOverOneMadeMeanwhile)
{
    testkit::TempDrive c;
    const std::string damaged = "<MvSettings><Section Name=\"S\">";
    c.WriteFile("s.xml", damaged);
    c.WriteFile("s.xml.damaged", "kept before");
    win32::SettingsDocument doc;
    ASSERT_FALSE(doc.Load("C:\\s.xml", win32::SettingsDocument::Format::Xml));
    ASSERT_TRUE(doc.IsDamaged());
    // "s.xml.damaged2" is free when the document looks, and made by another process before the rename.
    g_madeMeanwhile = {c.Native("s.xml.damaged2"), "made meanwhile"};
    const std::string kept = doc.KeepAside();
    EXPECT_TRUE(g_madeMeanwhile.name.empty()) << "the rename was not reached";
    EXPECT_EQ(kept, win32::InsidePath(c.Native("s.xml.damaged3")));
    EXPECT_EQ(c.ReadFile("s.xml.damaged"), "kept before");
    EXPECT_EQ(c.ReadFile("s.xml.damaged2"), "made meanwhile");
    EXPECT_EQ(c.ReadFile("s.xml.damaged3"), damaged);
    EXPECT_FALSE(c.Exists("s.xml"));
    EXPECT_FALSE(doc.IsDamaged());
}

TEST(SettingsDocument, WhereNoHardLinkCanBeMadeADamagedFileIsKeptAsAWholeCopyWithItsMode)
{
    testkit::TempDrive c;
    const std::string damaged = "<MvSettings><Section Name=\"S\"><Key Name=\"k\">1</Key>";
    c.WriteFile("s.xml", damaged);
    chmod(c.Native("s.xml").c_str(), 0640);
    win32::SettingsDocument doc;
    ASSERT_FALSE(doc.Load("C:\\s.xml", win32::SettingsDocument::Format::Xml));
    doc.Set("S", "k", "2");
    g_noHardLinks = true;
    const bool saved = doc.Save();
    g_noHardLinks = false;
    ASSERT_TRUE(saved);
    EXPECT_EQ(c.ReadFile("s.xml.damaged"), damaged);
    struct stat st
    {
    };
    ASSERT_EQ(stat(c.Native("s.xml.damaged").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0640u);
    EXPECT_NE(c.ReadFile("s.xml").find(">2<"), std::string::npos);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(c.Root()), {}), 2)
        << "no temporary beside them";
}

TEST(SettingsDocument, AFileThatCannotBeOpenedNowIsNeitherDamagedNorWrittenOver)
{
    // With the descriptors used up, a good settings file was taken for a damaged one: moved aside, and
    // replaced by the defaults at the next save.
    const std::string good = "<MvSettings><Section Name=\"S\"><Key Name=\"k\">7</Key></Section></MvSettings>";
    for (const bool descriptors : {true, false})
    {
        SCOPED_TRACE(descriptors ? "no descriptor left" : "a file the user may not read");
        testkit::TempDrive c;
        c.WriteFile("s.xml", good);
        if (!descriptors)
            chmod(c.Native("s.xml").c_str(), 0);
        win32::SettingsDocument doc;
        bool loaded = true;
        if (descriptors)
        {
            testkit::NoDescriptorsLeft none;
            loaded = doc.Load("C:\\s.xml", win32::SettingsDocument::Format::Xml);
        }
        else
        {
            testkit::NoPermissionOverride asAUser;
            loaded = doc.Load("C:\\s.xml", win32::SettingsDocument::Format::Xml);
        }
        EXPECT_FALSE(loaded);
        EXPECT_FALSE(doc.IsDamaged());
        EXPECT_EQ(doc.ReadError(), descriptors ? EMFILE : EACCES);
        EXPECT_TRUE(doc.Exists());
        std::string value;
        EXPECT_FALSE(doc.Get("S", "k", value));
        // Neither a change nor a forced save goes over it, and it is not moved aside.
        doc.Set("S", "k", "8");
        EXPECT_FALSE(doc.Save());
        EXPECT_EQ(GetLastError(), descriptors ? ERROR_TOO_MANY_OPEN_FILES : ERROR_ACCESS_DENIED);
        EXPECT_FALSE(doc.Save(true));
        EXPECT_EQ(doc.KeepAside(), "");
        chmod(c.Native("s.xml").c_str(), 0600);
        EXPECT_EQ(c.ReadFile("s.xml"), good);
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(c.Root()), {}), 1) << "nothing beside it";
        // Read again once it can be opened.
        ASSERT_TRUE(doc.Load("C:\\s.xml", win32::SettingsDocument::Format::Xml));
        EXPECT_EQ(doc.ReadError(), 0);
        ASSERT_TRUE(doc.Get("S", "k", value));
        EXPECT_EQ(value, "7");
    }
}
