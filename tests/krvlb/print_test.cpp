// The window's print onto a printer of the system: a CUPS queue of the test's own (cups-pdf,
// tests/testkit/cups_queue.h), which the window finds through CUPS_SERVER as it finds the system's.
#include "desktop.h"

#include <cups_queue.h>
#include <testkit.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace
{
using namespace krvlbtest;

TEST(WindowPrint, FilePrintOnAPrinterSendsTheWholePrintoutAsOneJobWithTheDialogsOptions)
{
    testkit::CupsQueue queue;
    if (queue.Problem().find("root") != std::string::npos)
        GTEST_SKIP() << queue.Problem();
    ASSERT_EQ(queue.Problem(), "");
    User user;
    const std::string project = user.Path("p.vlb");
    std::filesystem::copy_file(Example("beam-300x500.vlb"), project);
    const std::string original = ReadFile(project);
    // The sheets of the printout, as the print verb makes them into a PDF.
    ASSERT_EQ(RunProgram(user, {project, "/print=" + user.Path("whole.pdf")}).status, 0);
    const int sheets = testkit::PdfSheets(user.Path("whole.pdf"));
    ASSERT_GT(sheets, 1);

    Desktop desktop(user);
    ASSERT_TRUE(desktop.Ready()) << desktop.Why();
    Started window(user, {project});
    const std::string main = desktop.WaitFor("^Morvath Velbarn - p\\.vlb$");
    ASSERT_FALSE(main.empty()) << "the window shows";
    // File > Print: the output selection, the print dialog on the queue's printer (the default one) and the
    // sheet settings, each as offered.
    ASSERT_TRUE(desktop.Open(main, "ctrl+p", "^Output selection$"));
    ASSERT_TRUE(desktop.Answer("^Output selection$", "Return", "^Print$"));
    ASSERT_TRUE(desktop.Answer("^Print$", "Return", "^Uitvoer naar printer$"));
    ASSERT_TRUE(desktop.Answer("^Uitvoer naar printer$", "Return"));
    ASSERT_TRUE(Within(kShowSeconds, [&] { return !queue.Jobs().empty(); })) << "a job reached the printer";
    const std::vector<int> jobs = queue.Jobs();
    ASSERT_EQ(jobs.size(), 1u) << "one job";
    std::map<std::string, std::string> attributes;
    EXPECT_EQ(queue.WaitForJob(jobs[0], 120), "completed")
        << "why: " << (attributes = queue.JobAttributes(jobs[0]))["job-state-reasons"] << " / "
        << attributes["job-printer-state-message"] << "\nthe scheduler's log:\n"
        << queue.Log();
    attributes = queue.JobAttributes(jobs[0]);
    EXPECT_EQ(attributes["number-up"], "1") << "the dialog's options for CUPS came with it";
    EXPECT_EQ(attributes["media"], "A4");
    EXPECT_EQ(testkit::PdfSheets(queue.Document(jobs[0])), sheets) << "the whole printout";
    EXPECT_NE(queue.Output(jobs[0]), "") << "the printer printed it";

    desktop.Close(main);
    ExpectEndedCleanly(user, window, window.Wait(), project, original);
}
} // namespace
