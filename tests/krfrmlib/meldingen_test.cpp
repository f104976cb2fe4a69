// The warning for impossible cases and the out-of-memory stop.
#include <krfrmlib/meldingen.h>
#include <krfrmlib/utilbet.h>

#include <krlib/krlib.h>
#include <krlib/msgbox.h>
#include <testkit.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace
{
// Shows a box as "caption: text" on stderr, where a death test can read it.
class BoxNaarStderr : public krlib::MessageBoxPresenter
{
public:
    BoxNaarStderr() : m_vorige(krlib::SetMessageBoxPresenter(this)) { KRLIB_SetQuestionsAllowed(TRUE); }
    ~BoxNaarStderr() override { krlib::SetMessageBoxPresenter(m_vorige); }
    int Show(HWND, const char* text, const char* caption, UINT) override
    {
        std::fprintf(stderr, "%s: %s", caption, text);
        return IDOK;
    }

private:
    krlib::MessageBoxPresenter* m_vorige;
};
} // namespace

TEST(MvWarning, BoxOrTheReferenceOutputOfTheAutomaticTest)
{
    krlib::MessageBoxRecorder boxen;
    MV_Warning("FALSE", "utilbet.cpp", 12, "Unknown Eurocode NA");
    ASSERT_EQ(1u, boxen.Boxes().size());
    EXPECT_EQ("MV warning: FALSE\nFile utilbet.cpp\nLine 12\nDescription Unknown Eurocode NA\n",
              boxen.Boxes()[0].text);
    EXPECT_EQ("Warning", boxen.Boxes()[0].caption);
    EXPECT_EQ(MB_ICONEXCLAMATION, boxen.Boxes()[0].type);

    // In a test the warning goes into the project's reference output (which the test writes into its
    // reference file when the project is done), not into a box.
    testkit::TempDrive c;
    c.WriteFile("test.ref", "old reference\n");
    KRLIB_SetMorvaTestRefFile("C:\\test.ref");
    MV_Warning("n > 0", "a.cpp", 7, std::string(2000, 'x').c_str()); // cut to the buffer
    const std::string ref = krlib::TakeMorvaTestRefOutput();
    KRLIB_SetMorvaTestRefFile("");
    EXPECT_EQ(1u, boxen.Boxes().size());
    EXPECT_EQ(0u, ref.find("MV warning: n > 0\nFile a.cpp\nLine 7\nDescription xxx"));
    EXPECT_EQ(1023u, ref.size());
    EXPECT_EQ(c.ReadFile("test.ref"), "old reference\n");
}

TEST(MvWarning, TheAutomaticTestsWarningWritesOnlyInThatMode)
{
    krlib::MessageBoxRecorder boxen;
    testkit::TempDrive c;
    c.WriteFile("test.ref", "");
    KRLIB_SetMorvaTestRefFile("C:\\test.ref");
    MV_WarningAutoTest("FALSE", "TEST_EN2_3", 40, "check failed"); // not in the automatic test mode
    KRLIB_SetMorvaTestAuto(TRUE);
    MV_WarningAutoTest("FALSE", "TEST_EN2_3", 41, "check failed");
    KRLIB_SetMorvaTestAuto(FALSE);
    EXPECT_EQ("MV warning: FALSE\nFile TEST_EN2_3\nLine 41\nDescription check failed\n",
              krlib::TakeMorvaTestRefOutput());
    KRLIB_SetMorvaTestRefFile("");
    // Without a reference output it writes nothing and shows nothing.
    KRLIB_SetMorvaTestAuto(TRUE);
    MV_WarningAutoTest("FALSE", "TEST_EN2_3", 42, "check failed");
    KRLIB_SetMorvaTestAuto(FALSE);
    EXPECT_TRUE(boxen.Boxes().empty());
}

TEST(OutOfMemory, TheBoxIsShownAndTheProgramEnds)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            BoxNaarStderr box;
            OutOfMemoryAbort();
        },
        ::testing::ExitedWithCode(3),
        "Morvath application warning: There is not enough internal memory available.\nCurrent program module "
        "will be terminated.");

    // The material cache stops the program when it cannot grow, at its first block or a later one.
    for (int iMislukt : {1, 3})
    {
        EXPECT_EXIT(
            {
                BoxNaarStderr box;
                KRFRMLIB_FreeMaterialenLijst();
                krlib::SetAllocFailAfter(iMislukt); // the quality list is the first block
                KRFRMLIB_GetMateriaal(NORM_EC_CEN, 0, nullptr);
            },
            ::testing::ExitedWithCode(3), "not enough internal memory")
            << iMislukt;
    }
}
