// Saving and opening project files on disk: a save that cannot complete leaves the old file as it was, a
// file that cannot be read leaves the open project as it was, and a new project keeps nothing of the last.
#include "environment.h"
#include "examples.h"
#include "testkit.h"

#include <krlib/msgbox.h>
#include <mvmfc/MvException.h>

using namespace doctest;

namespace
{
// The form view of the program as the document sees it: its active page takes or refuses its input.
class PageView : public CView, public IVelbarnPageView
{
public:
    int accept = 1;
    int firstTabShown = 0;
    int tab = -1;
    int UpdateActivePage(BOOL) override { return accept; }
    void ShowFirstTab() override
    {
        ++firstTabShown;
        tab = 0;
    }
    int ShownTab() const override { return tab; }
    void ShowTab(int index) override { tab = index; }
    void OnDraw(CDC*) override {}
};

const char* const kOld = "the project as it was";

bool OnlyTheProject(const testkit::TempDrive& drive)
{
    int files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(drive.Root()))
        files += entry.is_regular_file() ? 1 : 0;
    return files == 1;
}
} // namespace

TEST(Saving, APageThatRefusesItsInputKeepsTheOldFile)
{
    testkit::TempDrive drive;
    drive.WriteFile("beam.vlb", kOld);
    krlib::MessageBoxRecorder boxes;
    CVelbarnDoc doc;
    doc.ResetPages();
    PageView view;
    doc.AddView(&view);
    view.accept = 0;
    EXPECT_FALSE(doc.OnSaveDocument("C:\\beam.vlb"));
    EXPECT_EQ(kOld, drive.ReadFile("beam.vlb"));
    EXPECT_TRUE(OnlyTheProject(drive)) << "no temporary file is left";
    EXPECT_TRUE(boxes.Boxes().empty()) << "the page has told the user already";

    view.accept = 1;
    EXPECT_TRUE(doc.OnSaveDocument("C:\\beam.vlb"));
    EXPECT_EQ(Store(doc), drive.ReadFile("beam.vlb"));
}

TEST(Saving, AWriteThatFailsKeepsTheOldFileAndSaysWhy)
{
    testkit::TempDrive drive;
    drive.WriteFile("beam.vlb", kOld);
    krlib::MessageBoxRecorder boxes;
    CVelbarnDoc doc;
    examples::Beam(doc);
    BOOL saved = TRUE;
    {
        testkit::FileSizeLimit limit(100);
        saved = doc.OnSaveDocument("C:\\beam.vlb");
    }
    EXPECT_FALSE(saved);
    EXPECT_EQ(kOld, drive.ReadFile("beam.vlb"));
    EXPECT_TRUE(OnlyTheProject(drive));
    ASSERT_EQ(1u, boxes.Boxes().size());
    EXPECT_NE(std::string::npos, boxes.Boxes()[0].text.find(drive.Native("beam.vlb")))
        << boxes.Boxes()[0].text;
}

TEST(Opening, AFileThatCannotBeReadLeavesTheOpenProjectAndSaysWhichAndWhy)
{
    testkit::TempDrive drive;
    CVelbarnDoc doc;
    examples::TBeam(doc);
    doc.SetModifiedFlag(FALSE);
    const std::string before = Store(doc);
    CVelbarnDoc source;
    examples::Slab(source);
    const std::string slab = Store(source);
    drive.WriteFile("short.vlb", slab.substr(0, slab.size() / 2));
    krlib::MessageBoxRecorder boxes;
    PageView view;
    doc.AddView(&view);
    view.tab = 2;
    EXPECT_FALSE(doc.OnOpenDocument("C:\\short.vlb"));
    EXPECT_EQ(-1, FirstDifference(before, Store(doc)));
    EXPECT_FALSE(doc.IsModified());
    EXPECT_EQ(1, view.firstTabShown);
    EXPECT_EQ(2, view.tab) << "the tab shown before";
    ASSERT_EQ(1u, boxes.Boxes().size());
    EXPECT_NE(std::string::npos, boxes.Boxes()[0].text.find(drive.Native("short.vlb")))
        << boxes.Boxes()[0].text;

    drive.WriteFile("slab.vlb", slab);
    EXPECT_TRUE(doc.OnOpenDocument("C:\\slab.vlb"));
    EXPECT_EQ(slab, Store(doc));
    EXPECT_EQ(0, view.tab) << "a project read shows its first tab";

    drive.WriteFile("empty.vlb", "");
    EXPECT_TRUE(testkit::Throws<CMvException>([&] { doc.OnOpenDocument("C:\\empty.vlb"); }))
        << "an empty file is a missing project";
    EXPECT_EQ(slab, Store(doc));
}

TEST(NewProject, KeepsNothingOfTheProjectBefore)
{
    CVelbarnDoc doc;
    examples::Beam(doc);
    doc.SorteerSelectie = 4;
    doc.instellingBerekening.scheurBerekeningsType = 2;
    ASSERT_TRUE(doc.OnNewDocument());
    EXPECT_EQ(nullptr, doc.combinaties.GetCombinaties(0)) << "no generator: no list, and none left over";
    EXPECT_EQ(nullptr, doc.combinaties.GetCombinaties(1));
    EXPECT_EQ(0, doc.combinaties.gegenereerd);
    EXPECT_EQ(0, doc.SorteerSelectie);
    for (const EN_min_dekking_inv& record : doc.dekking.minDekking)
    {
        EXPECT_EQ(6.0, record.beugel.dDiameter) << "the new stirrup, not the beam's 8";
        EXPECT_EQ(25.0, record.dBetonSterkte) << "the new concrete, not the beam's C30/37";
    }
    EXPECT_EQ(2, doc.instellingBerekening.scheurBerekeningsType) << "the user's settings stay";

    CVelbarnDoc fresh;
    fresh.ResetPages();
    fresh.instellingBerekening.scheurBerekeningsType = 2;
    fresh.algemeen.datum = doc.algemeen.datum;
    EXPECT_EQ(-1, FirstDifference(Store(fresh), Store(doc)));
}
