// A print from the print dialog onto a printer of CUPS: a queue of the test's own (cups-pdf), reached through
// CUPS_SERVER as the program reaches the system's.
#include "print_dialog.h"

#include <cups_queue.h>
#include <krlib/msgbox.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

#include <QApplication>

#include <gtest/gtest.h>

namespace
{
using krgrftest::App;

// What pdfinfo says of a PDF: "Pages", "PDF version" …
std::map<std::string, std::string> PdfInfo(const std::string& pdf)
{
    std::map<std::string, std::string> info;
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(("pdfinfo '" + pdf + "' 2>/dev/null").c_str(), "r"),
                                               &pclose);
    char line[1024];
    while (pipe && fgets(line, sizeof line, pipe.get()) != nullptr)
    {
        std::string text(line);
        const size_t colon = text.find(':');
        if (colon == std::string::npos)
            continue;
        const size_t value = text.find_first_not_of(' ', colon + 1);
        info[text.substr(0, colon)] =
            value == std::string::npos ? "" : text.substr(value, text.size() - value - 1);
    }
    return info;
}

class PrintOnCups : public testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        App();
        queue = new testkit::CupsQueue;
    }
    static void TearDownTestSuite()
    {
        delete queue;
        queue = nullptr;
    }
    void SetUp() override
    {
        if (queue->Problem().find("root") != std::string::npos)
            GTEST_SKIP() << queue->Problem();
        ASSERT_EQ(queue->Problem(), "");
    }
    static testkit::CupsQueue* queue;
};
testkit::CupsQueue* PrintOnCups::queue = nullptr;

TEST_F(PrintOnCups, TheDialogsChoicesReachThePrinterEachOnce)
{
    // The job read the dialog's options for CUPS under the wrong key of Qt's engine and found none: pages
    // per sheet, a hold and the printer's own options were dropped, and so was the page range, which the
    // dialog gave as one of them. Its list of pages was refused whatever it held ("1 does not follow the
    // correct syntax"). Six sheets are printed each time.
    krlib::MessageBoxRecorder boxes;
    krgrftest::PrintChoices range, one, list, perSheet, both, own, hold;
    range.from = 2, range.to = 3;
    one.pages = "1";
    list.pages = "2,5-6";
    perSheet.pagesPerSheet = 2;
    both = perSheet, both.from = 2, both.to = 5;
    own.printerOption = "1.5"; // its PDF version
    hold.hold = true;
    const struct
    {
        const char* what;
        krgrftest::PrintChoices choices;
        std::map<std::string, std::string> attributes; // of the job
        std::vector<int> sheets;                       // of its document
        int pages;                                     // printed (none where held)
        std::string pdfVersion;                        // of what was printed
    } cases[] = {
        {"pages 2 to 3", range, {{"job-state", "completed"}, {"number-up", "1"}}, {2, 3}, 2, "1.2"},
        {"the list 1", one, {{"job-state", "completed"}, {"number-up", "1"}}, {1}, 1, "1.2"},
        {"the list 2,5-6", list, {{"job-state", "completed"}, {"number-up", "1"}}, {2, 5, 6}, 3, "1.2"},
        {"2 pages per sheet",
         perSheet,
         {{"job-state", "completed"}, {"number-up", "2"}},
         {1, 2, 3, 4, 5, 6},
         3,
         "1.2"},
        {"pages 2 to 5, 2 per sheet",
         both,
         {{"job-state", "completed"}, {"number-up", "2"}},
         {2, 3, 4, 5},
         2,
         "1.2"},
        {"the printer's own option",
         own,
         {{"job-state", "completed"}, {"PDFVer", "1.5"}},
         {1, 2, 3, 4, 5, 6},
         6,
         "1.5"},
        {"held",
         hold,
         {{"job-state", "pending-held"}, {"job-hold-until", "indefinite"}},
         {1, 2, 3, 4, 5, 6},
         0,
         ""},
    };
    for (const auto& k : cases)
    {
        SCOPED_TRACE(k.what);
        const size_t before = queue->Jobs().size();
        std::string missing;
        HDC printer = krgrftest::PrintDialogWith(k.choices, missing);
        ASSERT_NE(printer, nullptr) << "the dialog printed: " << missing;
        EXPECT_EQ(missing, "") << "the dialog has every widget";
        ASSERT_TRUE(krgrftest::PrintNumberedSheets(printer, 6));
        const std::vector<int> jobs = queue->Jobs();
        ASSERT_EQ(jobs.size(), before + 1) << "one job";
        const int id = jobs.back();
        queue->WaitForJob(id, 120);
        std::map<std::string, std::string> attributes = queue->JobAttributes(id);
        for (const auto& [name, value] : k.attributes)
            EXPECT_EQ(attributes[name], value) << name;
        EXPECT_EQ(attributes.count("page-ranges"), 0u) << "the pages are the printout's, not CUPS's too";
        EXPECT_EQ(krgrftest::SheetsOfPdf(queue->Document(id)), k.sheets);
        const std::string printed = queue->Output(id);
        EXPECT_EQ(printed.empty(), k.pages == 0) << "printed, unless held";
        if (k.pages > 0)
        {
            const std::map<std::string, std::string> info = PdfInfo(printed);
            EXPECT_EQ(info.at("Pages"), std::to_string(k.pages));
            EXPECT_EQ(info.at("PDF version"), k.pdfVersion);
        }
        if (HasFailure())
            ADD_FAILURE() << "the scheduler's log:\n" << queue->Log();
    }
    EXPECT_TRUE(boxes.Boxes().empty());

    // A range with none of the sheets sends no job, and says why.
    krgrftest::PrintChoices beyond;
    beyond.from = 7, beyond.to = 9;
    const size_t before = queue->Jobs().size();
    std::string missing;
    HDC printer = krgrftest::PrintDialogWith(beyond, missing);
    ASSERT_NE(printer, nullptr);
    EXPECT_FALSE(krgrftest::PrintNumberedSheets(printer, 6));
    EXPECT_EQ(queue->Jobs().size(), before);
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    EXPECT_EQ(boxes.Boxes()[0].text,
              "The printout cannot be printed.\n(the pages 7-9 are not in the printout, "
              "which has 6 sheets)");
}

TEST(CupsQueueFolder, OneThatAKilledTestLeftIsClearedByTheNextQueue)
{
    // A CUPS test that its time limit stopped (SIGKILL: no destructor runs) left its queue's folder in /tmp.
    int said[2];
    ASSERT_EQ(pipe(said), 0);
    const pid_t test = fork();
    if (test == 0)
    {
        close(said[0]);
        testkit::CupsQueue queue;
        const std::string text = queue.Problem().empty()
                                     ? queue.Folder() + " " + std::to_string(queue.Scheduler())
                                     : "!" + queue.Problem();
        if (write(said[1], text.data(), text.size()) != static_cast<ssize_t>(text.size()))
            _exit(1);
        close(said[1]);
        pause();
        _exit(0);
    }
    close(said[1]);
    char buffer[4096];
    const ssize_t n = read(said[0], buffer, sizeof buffer);
    close(said[0]);
    kill(test, SIGKILL);
    waitpid(test, nullptr, 0);
    ASSERT_GT(n, 0) << "the killed test's queue said nothing";
    const std::string text(buffer, static_cast<size_t>(n));
    if (text[0] == '!')
        GTEST_SKIP() << text.substr(1);
    const std::string left = text.substr(0, text.find(' '));
    const pid_t scheduler = std::stoi(text.substr(text.find(' ') + 1));
    // Its scheduler ends with it (SIGTERM as its parent dies): a minute at most.
    const auto running = [scheduler]
    {
        std::ifstream stat("/proc/" + std::to_string(scheduler) + "/stat");
        std::string pid, name, state;
        return stat >> pid >> name >> state && state != "Z";
    };
    for (int i = 0; i < 600 && running(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    ASSERT_FALSE(running()) << "the killed test's scheduler still runs";
    ASSERT_TRUE(std::filesystem::exists(left)) << "a killed test leaves its folder";
    testkit::CupsQueue next;
    EXPECT_FALSE(std::filesystem::exists(left)) << left;
    EXPECT_TRUE(std::filesystem::exists(next.Folder()));
}
} // namespace
