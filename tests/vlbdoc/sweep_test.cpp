// The loader against damaged files: every truncation of each example and a fixed set of byte mutations.
// None may crash, hang or leak (the sanitizer build watches that); a file that is refused leaves the
// project that was open exactly as it was.
#include "environment.h"
#include "examples.h"
#include "mutate.h"

#include <krlib/msgbox.h>

using namespace doctest;

namespace
{
// Answers every box as if no one were there, and counts them.
class Unattended : public krlib::MessageBoxPresenter
{
public:
    Unattended() : m_previous(krlib::SetMessageBoxPresenter(this)) {}
    ~Unattended() override { krlib::SetMessageBoxPresenter(m_previous); }
    int Show(HWND, const char*, const char*, UINT type) override
    {
        ++shown;
        return krlib::DefaultMessageBoxAnswer(type);
    }
    long shown = 0;

private:
    krlib::MessageBoxPresenter* m_previous;
};

std::vector<std::string> ExampleFiles()
{
    std::vector<std::string> files;
    for (const examples::Example& e : examples::All())
    {
        CVelbarnDoc doc;
        e.fill(doc);
        files.push_back(Store(doc));
    }
    return files;
}

// Loads the bytes into the document: when they are refused, the document must be as it was.
void LoadOrKeep(CVelbarnDoc& doc, std::string& before, const std::string& bytes, long& refused)
{
    if (LoadError(doc, bytes).empty())
    {
        before = Store(doc);
        return;
    }
    ++refused;
    const long at = FirstDifference(before, Store(doc));
    ASSERT_EQ(-1, at) << "a refused file changed the open project at byte " << at;
}

// A fixed-seed run of mutations over the examples in turn.
void MutationRun(std::uint32_t seed, int mutations)
{
    Unattended boxes;
    const std::vector<std::string> files = ExampleFiles();
    std::vector<std::vector<std::uint8_t>> data;
    for (const std::string& f : files)
        data.emplace_back(f.begin(), f.end());
    testkit::Mutator mutator(seed);
    CVelbarnDoc doc;
    doc.ResetPages();
    std::string before = Store(doc);
    long refused = 0;
    for (int i = 0; i < mutations; ++i)
    {
        const std::vector<std::uint8_t> damaged = mutator.Next(data[static_cast<size_t>(i) % data.size()]);
        LoadOrKeep(doc, before, std::string(reinterpret_cast<const char*>(damaged.data()), damaged.size()),
                   refused);
        if (::testing::Test::HasFatalFailure())
        {
            ADD_FAILURE() << "seed " << seed << ", mutation " << i;
            return;
        }
    }
    EXPECT_GT(refused, mutations / 2) << "most damage is found";
    EXPECT_LT(refused, mutations) << "some damage falls in free text and loads";
}
} // namespace

TEST(LoaderSweep, EveryTruncationOfEachExampleIsRefusedAndKeepsTheProject)
{
    Unattended boxes;
    CVelbarnDoc doc;
    doc.ResetPages();
    std::string before = Store(doc);
    for (const std::string& file : ExampleFiles())
    {
        long refused = 0;
        for (size_t size = 0; size < file.size(); ++size)
        {
            LoadOrKeep(doc, before, file.substr(0, size), refused);
            if (HasFatalFailure())
                return;
        }
        EXPECT_EQ(static_cast<long>(file.size()), refused) << "every shorter file is refused";
        LoadOrKeep(doc, before, file, refused);
        EXPECT_EQ(-1, FirstDifference(file, before)) << "the whole file loads";
    }
}

// 100,000 mutations in four runs, so that the runs can go side by side.
TEST(LoaderSweep, MutatedExamplesNeverHarmTheOpenProject1)
{
    MutationRun(20260514, 25000);
}

TEST(LoaderSweep, MutatedExamplesNeverHarmTheOpenProject2)
{
    MutationRun(20260515, 25000);
}

TEST(LoaderSweep, MutatedExamplesNeverHarmTheOpenProject3)
{
    MutationRun(20260516, 25000);
}

TEST(LoaderSweep, MutatedExamplesNeverHarmTheOpenProject4)
{
    MutationRun(20260517, 25000);
}
