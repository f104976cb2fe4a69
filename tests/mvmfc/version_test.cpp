// CMvFileVersionInfo.
#include <algorithm>
#include <cstring>
#include <filesystem>
#include <gtest/gtest.h>
#include <mvmfc/MvFileVersionInfo.h>
#include <string>
#include <testkit.h>
#include <vector>

namespace
{
// A compiled version record: fixed information, translations, the string table's key and its strings.
std::string VersionRecord(const std::vector<DWORD>& translations, const char* table,
                          const std::vector<std::pair<std::string, std::string>>& strings)
{
    VS_FIXEDFILEINFO fixed{};
    fixed.dwSignature = VS_FFI_SIGNATURE;
    fixed.dwFileVersionMS = (6u << 16) | 72u;
    fixed.dwFileVersionLS = (1u << 16) | 7320u;
    std::string r(reinterpret_cast<const char*>(&fixed), sizeof fixed);
    auto u16 = [&](std::uint16_t v) { r.append(reinterpret_cast<const char*>(&v), 2); };
    u16(static_cast<std::uint16_t>(translations.size()));
    u16(0);
    for (DWORD t : translations)
        r.append(reinterpret_cast<const char*>(&t), 4);
    r.append(table, std::strlen(table) + 1);
    u16(static_cast<std::uint16_t>(strings.size()));
    u16(0);
    for (const auto& [key, value] : strings)
    {
        r.append(key.c_str(), key.size() + 1);
        r.append(value.c_str(), value.size() + 1);
    }
    return r;
}

class VersionOfTheProgram : public ::testing::Test
{
protected:
    void Register(const std::string& record)
    {
        m_record = record;
        win32::RegisterResource(nullptr, RT_VERSION, MAKEINTRESOURCE(1), m_record.data(),
                                static_cast<DWORD>(m_record.size()));
    }
    void TearDown() override { win32::UnregisterResources(nullptr); }
    std::string m_record;
};

TEST_F(VersionOfTheProgram, StringsOfTheFirstTranslation)
{
    Register(VersionRecord(
        {0x0413u | (1252u << 16), 0x0409u | (1252u << 16)}, "041304e4",
        {{"Productname", "Morvath Velbarn"}, {"FileDescription", "Velbarn \xE9\xE8"}, {"Empty", ""}}));
    CMvFileVersionInfo info;
    ASSERT_TRUE(info.Load(""));
    EXPECT_EQ(info.GetLanguage(), 0x0413);
    EXPECT_EQ(info.GetCodePage(), 1252);
    EXPECT_EQ(info.GetTranslationCount(), 2);
    ASSERT_NE(info.GetFixedFileInfo(), nullptr);
    EXPECT_EQ(info.GetFixedFileInfo()->dwFileVersionLS, (1u << 16) | 7320u);
    EXPECT_STREQ(info.GetString("Productname"), "Morvath Velbarn");
    EXPECT_STREQ(info.GetString("FileDescription"), "Velbarn \xE9\xE8");
    EXPECT_STREQ(info.GetString("Empty"), "");
    EXPECT_STREQ(info.GetString("Missing"), "");

    char self[MAX_PATH];
    ASSERT_GT(GetModuleFileNameA(nullptr, self, MAX_PATH), 0u);
    CMvFileVersionInfo byName;
    ASSERT_TRUE(byName.Load(self));
    EXPECT_STREQ(byName.GetString("Productname"), "Morvath Velbarn");

    info.Free();
    EXPECT_EQ(info.GetFixedFileInfo(), nullptr);
    EXPECT_EQ(info.GetTranslationCount(), 0);
    EXPECT_STREQ(info.GetString("Productname"), "");
}

TEST_F(VersionOfTheProgram, NoTranslationTableMeansLanguageZero)
{
    Register(VersionRecord({}, "000004e4", {{"ProductName", "Neutral"}}));
    CMvFileVersionInfo info;
    ASSERT_TRUE(info.Load(""));
    EXPECT_EQ(info.GetLanguage(), 0);
    EXPECT_EQ(info.GetCodePage(), 1252);
    EXPECT_EQ(info.GetTranslationCount(), 0);
    EXPECT_STREQ(info.GetString("ProductName"), "Neutral");

    // The first translation names a table the block does not hold.
    Register(VersionRecord({0x0409u | (1252u << 16)}, "041304e4", {{"ProductName", "Dutch table"}}));
    ASSERT_TRUE(info.Load(""));
    EXPECT_STREQ(info.GetString("ProductName"), "");
}

TEST(CMvFileVersionInfo, FilesWithoutAVersionBlock)
{
    testkit::TempDrive c;
    c.WriteFile("plain.txt", "no version here");
    c.WriteFile("damaged.so", std::string("\x7f"
                                          "ELF",
                                          4) +
                                  std::string(100, '\xFF'));
    CMvFileVersionInfo info;
    for (const char* path : {"C:\\plain.txt", "C:\\damaged.so", "C:\\missing.dll"})
    {
        EXPECT_FALSE(info.Load(path)) << path;
        EXPECT_EQ(info.GetFixedFileInfo(), nullptr);
        EXPECT_STREQ(info.GetString("ProductName"), "");
    }
}
} // namespace

namespace
{
TEST(CMvFileVersionInfo, BlockOfTheTextLibraryFile)
{
    HMODULE library = LoadLibraryA("krvlbte.dll");
    ASSERT_NE(library, nullptr);
    char path[MAX_PATH];
    ASSERT_GT(GetModuleFileNameA(library, path, MAX_PATH), 0u);
    FreeLibrary(library);

    CMvFileVersionInfo info;
    ASSERT_TRUE(info.Load(path)) << path;
    ASSERT_NE(info.GetFixedFileInfo(), nullptr);
    EXPECT_EQ(info.GetFixedFileInfo()->dwSignature, VS_FFI_SIGNATURE);
    EXPECT_EQ(info.GetFixedFileInfo()->dwFileVersionMS, (6u << 16) | 72u);
    EXPECT_EQ(info.GetLanguage(), 0x0409);
    EXPECT_EQ(info.GetCodePage(), 1252);
}

TEST(CMvFileVersionInfo, PathTooLongIsRefusedRatherThanCutToAnotherFile)
{
    HMODULE library = LoadLibraryA("krvlbte.dll");
    ASSERT_NE(library, nullptr);
    char path[MAX_PATH];
    ASSERT_GT(GetModuleFileNameA(library, path, MAX_PATH), 0u);
    FreeLibrary(library);

    // A copy of the library whose path is MAX_PATH - 1 characters long.
    testkit::TempDrive c;
    const std::string folder = std::string(100, 'a') + "/" + std::string(100, 'b') + "/";
    const std::string name(MAX_PATH - 1 - 3 - folder.size(), 'v');
    std::filesystem::create_directories(c.Native(folder));
    std::filesystem::copy_file(win32::NativePath(path), c.Native(folder + name));
    std::string inside = "C:\\" + folder + name;
    std::replace(inside.begin(), inside.end(), '/', '\\');
    ASSERT_EQ(inside.size(), static_cast<size_t>(MAX_PATH - 1));

    CMvFileVersionInfo info;
    EXPECT_TRUE(info.Load(inside.c_str()));
    EXPECT_FALSE(info.Load((inside + ".dll").c_str()));
    EXPECT_EQ(info.GetFixedFileInfo(), nullptr);
}
} // namespace
