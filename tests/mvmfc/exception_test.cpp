// CMvException and its messages.
#include <gtest/gtest.h>
#include <krlib/krlib.h>
#include <krlib/msgbox.h>
#include <mvmfc/MvException.h>
#include <mvmfc/MvRct.h>

namespace
{
constexpr char kTexts[] =
    "Error\nWarning\nError\n3\nCan not find file '%s'.\nFile name '%s' is invalid.\n"
    "Can not open file '%s'.\nCan not read file '%s'.\nInvalid file format (%s).\n"
    "Too many open files: '%s'\nProblem with current directory '%s'\nDirectory is full '%s'\n"
    "Hard IO error '%s'\nFile sharing error '%s'\nFile locking error '%s'\nDisk full '%s'\n"
    "Premature end of file '%s'\nUnknown error '%s'\n";

class MvExceptionTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        win32::RegisterResource(nullptr, "MV-TEKST", "IDTXT_MVEXCEPTION", kTexts, sizeof kTexts);
    }
    void TearDown() override { win32::UnregisterResources(nullptr); }
};

CMvException* Formatted(int cause)
{
    try
    {
        MvThrowFormattedException(1, new CFileException(cause, -1, "C:\\x.vlb"));
    }
    catch (CMvException* e)
    {
        return e;
    }
    return nullptr;
}

TEST_F(MvExceptionTest, FileErrorCausesPickTheirLine)
{
    const std::pair<int, const char*> cases[] = {
        {0, ""},
        {1, "Can not read file 'C:\\x.vlb'."},
        {9, "Can not read file 'C:\\x.vlb'."},
        {2, "Can not find file 'C:\\x.vlb'."},
        {5, "Can not open file 'C:\\x.vlb'."},
        {14, "Premature end of file 'C:\\x.vlb'"},
        {15, "Unknown error 'C:\\x.vlb'"},
        {99, "Unknown error 'C:\\x.vlb'"},
    };
    for (auto [cause, text] : cases)
    {
        CMvException* e = Formatted(cause);
        ASSERT_NE(e, nullptr);
        EXPECT_STREQ(e->GetMessageText(), text) << cause;
        EXPECT_EQ(e->GetStatus(), 1);
        EXPECT_EQ(e->GetTextId(), 0u);
        e->Delete();
    }
}

TEST_F(MvExceptionTest, DamagedLineIsTakenAsItStandsRatherThanReadPastTheFileName)
{
    static const char damaged[] = "Error\nWarning\nError\n3\nCan not find %s in %s at %d.\n";
    win32::RegisterResource(nullptr, "MV-TEKST", "IDTXT_MVEXCEPTION", damaged, sizeof damaged);
    CMvException* e = Formatted(2);
    ASSERT_NE(e, nullptr);
    EXPECT_STREQ(e->GetMessageText(), "Can not find %s in %s at %d.");
    e->Delete();
}

TEST_F(MvExceptionTest, ReportShowsByStatus)
{
    krlib::MessageBoxRecorder boxes;
    const int statuses[] = {0, 1, 2, 7};
    for (int status : statuses)
    {
        CMvException e;
        e.m_bAutoDelete = FALSE;
        e.SetStatus(status);
        e.SetMessage("msg");
        e.Report(nullptr);
    }
    ASSERT_EQ(boxes.Boxes().size(), 3u); // status 2 is silent
    EXPECT_EQ(boxes.Boxes()[0].caption, "Error");
    EXPECT_EQ(boxes.Boxes()[0].type, 0x1030u);
    EXPECT_EQ(boxes.Boxes()[1].caption, "Warning");
    EXPECT_EQ(boxes.Boxes()[1].type, 0x1030u);
    EXPECT_EQ(boxes.Boxes()[2].type, 0x1010u);
    EXPECT_EQ(boxes.Boxes()[2].text, "msg");
}

TEST_F(MvExceptionTest, ThrownExceptionCarriesItsFieldsAndTraces)
{
    std::string trace;
    auto old = win32::SetDebugSink([&](std::string_view s) { trace += s; });
    try
    {
        AfxThrowMvException(0, "bad version", 42);
    }
    catch (CException* e)
    {
        auto* mv = DYNAMIC_DOWNCAST(CMvException, e);
        ASSERT_NE(mv, nullptr);
        EXPECT_STREQ(mv->GetMessageText(), "bad version");
        EXPECT_EQ(mv->GetTextId(), 42u);
        e->Delete();
    }
    win32::SetDebugSink(old);
    EXPECT_EQ(trace, "AfxThrowMvException status=0 uiID=42 msg=bad version\n");
}

TEST(MvRct, MissingListsGiveTenEmptyLines)
{
    CMvRct rct("NO_SUCH_LIST");
    EXPECT_EQ(rct.GetCount(), 10);
    EXPECT_STREQ(rct.GetText(9), "");
    EXPECT_TRUE(
        [&]
        {
            try
            {
                rct.GetText(10);
            }
            catch (CInvalidArgException* e)
            {
                e->Delete();
                return true;
            }
            return false;
        }());
    static const char numbered[] = "3;Three\n\n1;One";
    win32::RegisterResource(nullptr, "MV-TEKST", "NUMBERED", numbered, sizeof numbered);
    auto* options = CMvRct::NewDefaultOptions();
    options->numbered = true;
    CMvRct n("NUMBERED", options);
    EXPECT_EQ(n.GetCount(), 2);
    EXPECT_STREQ(n.GetText(1), "One");
    EXPECT_STREQ(n.GetText(3), "Three");
    EXPECT_STREQ(n.GetText(2), "Three");
    win32::UnregisterResources(nullptr);
}
} // namespace
