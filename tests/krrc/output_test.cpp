// The compiler's output files: a failed write is reported and leaves the previous file as it was.
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <krrc.h>
#include <sys/stat.h>
#include <testkit.h>

namespace
{
namespace fs = std::filesystem;

std::string Read(const fs::path& p)
{
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// A fresh folder for the test's files.
struct Folder
{
    Folder()
    {
        std::string pattern = (fs::temp_directory_path() / "krrc-test-XXXXXX").string();
        root = mkdtemp(pattern.data()) ? pattern : "";
    }
    ~Folder()
    {
        std::error_code ec;
        fs::remove_all(root, ec);
    }
    fs::path root;
};

std::vector<std::string> Entries(const fs::path& folder)
{
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(folder))
        names.push_back(e.path().filename().string());
    return names;
}

TEST(KrrcOutput, FileIsReplacedOnlyWhenEveryByteIsWritten)
{
    Folder folder;
    ASSERT_FALSE(folder.root.empty());
    fs::path out = folder.root / "texts.krres";
    std::ofstream(out, std::ios::binary) << "old blob";

    ASSERT_TRUE(krrc::WriteFileReplacing(out.string(), "new blob"));
    EXPECT_EQ(Read(out), "new blob");
    EXPECT_EQ(Entries(folder.root), std::vector<std::string>{"texts.krres"});

    bool written;
    {
        testkit::FileSizeLimit full(1000); // the disk fills up in the middle of the blob
        written = krrc::WriteFileReplacing(out.string(), std::string(5000, 'x'));
    }
    EXPECT_FALSE(written);
    EXPECT_EQ(Read(out), "new blob");
    EXPECT_EQ(Entries(folder.root), std::vector<std::string>{"texts.krres"});

    EXPECT_FALSE(krrc::WriteFileReplacing((folder.root / "missing" / "a.S").string(), "x"));
}

TEST(KrrcOutput, ReplacedFileKeepsItsPermissions)
{
    Folder folder;
    fs::path out = folder.root / "texts.krres";
    std::ofstream(out, std::ios::binary) << "old blob";
    fs::permissions(out, fs::perms::owner_read | fs::perms::owner_write);
    ASSERT_TRUE(krrc::WriteFileReplacing(out.string(), "new blob"));
    struct stat st
    {
    };
    ASSERT_EQ(stat(out.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0600u);
}
} // namespace
