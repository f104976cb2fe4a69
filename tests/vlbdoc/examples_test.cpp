// The example projects: what the program writes for them today is what examples/ holds, each reads back
// into the same bytes, and each is a section the geometry check accepts.
#include "environment.h"
#include "examples.h"

#include <fstream>

using namespace doctest;

namespace
{
std::string ReadExample(const char* file)
{
    std::ifstream in(std::string(KRVLB_EXAMPLES) + "/" + file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}
} // namespace

TEST(Examples, AreWhatTheProgramWritesAndReadBackTheSame)
{
    for (const examples::Example& e : examples::All())
    {
        CVelbarnDoc doc;
        e.fill(doc);
        const std::string written = Store(doc);
        const std::string stored = ReadExample(e.file);
        ASSERT_FALSE(stored.empty()) << e.file;
        EXPECT_EQ(-1, FirstDifference(written, stored)) << e.file << ": run vlbdoc_examples examples";
        CVelbarnDoc again;
        ASSERT_EQ("", LoadError(again, stored)) << e.file;
        EXPECT_EQ(-1, FirstDifference(stored, Store(again))) << e.file;
        EXPECT_EQ(0, again.geometrie.CheckGeometrie())
            << e.file << ": the dimensions fit and the bars have room";
        ASSERT_NE(nullptr, again.combinaties.GetCombinaties(0));
        EXPECT_GT(again.combinaties.GetCombinaties(0)->GetSize(), 0) << e.file;
        EXPECT_GT(again.combinaties.GetCombinaties(1)->GetSize(), 0) << e.file;
    }
}
