// The view rectangle kept on the screen, and the folders of an automatic test run.
#include "folders_fixture.h"

#include <krio/krio.h>
#include <mvmfc/MvApplicationInfo.h>

namespace
{
TEST(ViewRect, ARectangleOffTheScreenIsCentredOnItAndOneOnItStays)
{
    const RECT screen{0, 0, 1920, 1080};
    RECT off{-50, 10, 700, 500};
    EXPECT_TRUE(CMvApplicationInfo::FitViewRectIntoScreen(off, screen));
    EXPECT_EQ(off.left, 585);
    EXPECT_EQ(off.top, 295);
    EXPECT_EQ(off.right, 1335);
    EXPECT_EQ(off.bottom, 785);
    RECT on{20, 20, 780, 580};
    EXPECT_FALSE(CMvApplicationInfo::FitViewRectIntoScreen(on, screen));
    EXPECT_EQ(on.right, 780);
}

class TestFolders : public FreshUser
{
protected:
    void TearDown() override
    {
        krio::SetFolderPicker(nullptr);
        MVTEST_ResetPars(KRLIB_GetMorvaTestPars());
        FreshUser::TearDown();
    }
};

TEST_F(TestFolders, ABatchRunTakesItsFoldersAndMakesTheResultFolder)
{
    CMvApplicationInfo info;
    KRLIB_GetMorvaTestPars()->bBatch = 1;
    info.SetMorvaTestPath("C:\\tests\\");
    info.SetMorvaTestResultPath("C:\\results\\run\\");
    CString tests, results;
    ASSERT_TRUE(info.SetUpMorvaTestFolders("krvlb", tests, results));
    EXPECT_STREQ(tests, "C:\\tests\\");
    EXPECT_STREQ(results, "C:\\results\\run\\");
    EXPECT_TRUE(c.Exists("results/run"));
}

TEST_F(TestFolders, TheChosenFolderNamesTheResultsOfTheUser)
{
    CMvApplicationInfo info;
    info.SetMorvaTestPath("C:\\first\\");
    static std::string chosen;
    krio::SetFolderPicker(
        [](const char*, const char*, std::string& folder)
        {
            if (chosen.empty())
                return false;
            folder = chosen;
            return true;
        });
    CString tests, results;
    chosen.clear(); // cancelled
    EXPECT_FALSE(info.SetUpMorvaTestFolders("krvlb", tests, results));

    chosen = "C:\\TestSet\\krvlb\\Projects";
    ASSERT_TRUE(info.SetUpMorvaTestFolders("krvlb", tests, results));
    char user[256] = {};
    KRLIB_GetComputerUserName(user, sizeof user);
    // The chosen folder as it is; its words "testset" and "projects" give the results folder.
    CString expected = CString("C:\\currenttest_") + user + "\\krvlb\\testresults";
    EXPECT_STREQ(tests, "C:\\TestSet\\krvlb\\Projects");
    EXPECT_STREQ(results, expected);
}
} // namespace
