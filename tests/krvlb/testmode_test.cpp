// The automatic regression-test mode as a process: paths longer than its fields and projects it may not
// read are refused with a message and status 1, and never cost an old reference file.
#include "run.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sys/stat.h>

namespace
{
using namespace krvlbtest;

// A test folder mv-vlb with the beam as b.vlb, for a developer (user level 4).
struct TestFolder
{
    User user;
    std::string tests;
    TestFolder() : tests(user.Path("mv-vlb"))
    {
        user.extras = {"KRVLB_USERLEVEL=4"};
        std::filesystem::create_directories(tests);
        std::filesystem::copy_file(Example("beam-300x500.vlb"), tests + "/b.vlb");
    }
    Result Run(const std::string& results) const
    {
        return RunProgram(user, {"/MVTESTAUTO", "/OVERWRITE=YES", "/BATCH", "/testpath=" + tests + "/",
                                 "/resultpath=" + results});
    }
    // The names in the test folder besides the projects and its settings file.
    std::vector<std::string> Written() const
    {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(tests))
        {
            const std::string name = entry.path().filename().string();
            if (entry.path().extension() != ".vlb" && name != "krvlb.xml")
                names.push_back(name);
        }
        return names;
    }
};

TEST(TestMode, AResultsPathLongerThanItsFieldIsRefusedAndNothingGoesIntoTheTestFolder)
{
    // A results folder of 256 or 257 characters was dropped: every result went into the test folder and
    // the run ended with 0. The program's form of a path ("Z:" and the Linux path) holds 259 characters;
    // a reference file longer than that is refused as the folder is.
    const struct
    {
        size_t length; // of the results folder as given, with its closing "/"
        bool tested;
    } cases[] = {{200, true}, {254, false}, {256, false}, {257, false}, {258, false}, {300, false}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.length);
        TestFolder t;
        const std::string prefix = t.user.root + "/";
        ASSERT_LT(prefix.size() + 2, c.length) << "the temporary folder is too deep for the case";
        // Folders of at most 100 characters, as the file system takes them.
        std::string results = prefix;
        while (results.size() < c.length)
        {
            const size_t part = std::min<size_t>(100, c.length - results.size() - 1);
            results += std::string(std::max<size_t>(part, 1), 'r') + "/";
        }
        ASSERT_EQ(results.size(), c.length);
        Result result = t.Run(results);
        EXPECT_TRUE(result.exited);
        EXPECT_EQ(result.status, c.tested ? 0 : 1) << result.errors;
        EXPECT_EQ(t.Written(), std::vector<std::string>()) << "nothing in the test folder";
        EXPECT_EQ(std::filesystem::exists(results + "b.ref"), c.tested);
        if (!c.tested)
        {
            EXPECT_NE(result.errors.find("longer than the test mode holds (259 characters)"),
                      std::string::npos)
                << result.errors;
        }
    }
}

TEST(TestMode, AProjectThatCannotBeReadKeepsItsReferenceAndTheRunSaysWhy)
{
    // The report said "invalid file type", an empty reference replaced the old one, and the run ended
    // with 0.
    std::vector<std::pair<std::string, std::string>> kinds = {
        {"a link to itself", "Too many levels of symbolic links"},
        {"a link that leads nowhere", "No such file or directory"}};
    if (geteuid() != 0) // the owner of every file may read it
        kinds.push_back({"a project without read permission", "Permission denied"});
    for (const auto& [kind, reason] : kinds)
    {
        SCOPED_TRACE(kind);
        TestFolder t;
        const std::string project = t.tests + "/p.vlb", results = t.user.Path("results");
        if (kind == "a link to itself")
            std::filesystem::create_symlink("p.vlb", project);
        else if (kind == "a link that leads nowhere")
            std::filesystem::create_symlink("gone.vlb", project);
        else
        {
            std::filesystem::copy_file(Example("slab-250.vlb"), project);
            ASSERT_EQ(chmod(project.c_str(), 0), 0);
        }
        std::filesystem::create_directories(results);
        std::ofstream(results + "/p.ref") << "the old reference";
        Result result = t.Run(results + "/");
        EXPECT_TRUE(result.exited);
        EXPECT_EQ(result.status, 1) << result.errors;
        EXPECT_NE(result.errors.find("p.vlb is not tested: it cannot be read (" + reason + ")"),
                  std::string::npos)
            << result.errors;
        EXPECT_EQ(ReadFile(results + "/p.ref"), "the old reference");
        const std::string report = ReadFile(results + "/krvlb_morvtest.out");
        EXPECT_NE(
            report.find("p.vlb                                     not tested: it cannot be read (" + reason),
            std::string::npos)
            << report;
        EXPECT_EQ(report.find("invalid file type"), std::string::npos) << report;
        // The other project of the folder is tested as ever.
        EXPECT_NE(ReadFile(results + "/b.ref").find("Beam 300x500"), std::string::npos);
    }
}

TEST(TestMode, AReferenceThatCannotBeWrittenOrIsItsProjectCostsNothingAndFailsTheRun)
{
    // A write-protected reference (run as root) became the error text and the rest of the folder was
    // skipped, exit 0; a reference that is a link to its project emptied the project; a folder in its place
    // (or a link to one) ended the run there, and the status file said it had finished.
    const std::vector<std::pair<std::string, std::string>> kinds = {
        {"a write-protected reference", "reference file not written: Permission denied"},
        {"a symbolic link to its project", "not tested: its reference file"},
        {"a hard link to its project", "not tested: its reference file"},
        {"a folder in its place", "reference file not written: it is a folder"},
        {"a link to a folder in its place", "reference file not written: it is a folder"}};
    for (const auto& [kind, said] : kinds)
    {
        SCOPED_TRACE(kind);
        TestFolder t;
        const std::string project = t.tests + "/a.vlb", results = t.user.Path("results");
        std::filesystem::copy_file(Example("slab-250.vlb"), project);
        std::filesystem::create_directories(results);
        const std::string reference = results + "/a.ref";
        if (kind == "a write-protected reference")
        {
            std::ofstream(reference) << "the old reference";
            ASSERT_EQ(chmod(reference.c_str(), 0444), 0);
        }
        else if (kind == "a symbolic link to its project")
            std::filesystem::create_symlink(project, reference);
        else if (kind == "a hard link to its project")
            std::filesystem::create_hard_link(project, reference);
        else if (kind == "a folder in its place")
            std::filesystem::create_directory(reference);
        else
        {
            std::filesystem::create_directory(t.user.Path("elsewhere"));
            std::filesystem::create_directory_symlink("../elsewhere", reference);
        }
        Result result = t.Run(results + "/");
        EXPECT_TRUE(result.exited);
        EXPECT_EQ(result.status, 1) << result.errors;
        EXPECT_NE(result.errors.find("a.ref"), std::string::npos) << result.errors;
        EXPECT_EQ(ReadFile(project), ReadFile(Example("slab-250.vlb")));
        if (kind == "a write-protected reference")
        {
            EXPECT_EQ(ReadFile(reference), "the old reference");
        }
        EXPECT_NE(ReadFile(results + "/krvlb_morvtest.out").find("a.vlb" + std::string(37, ' ') + said),
                  std::string::npos)
            << ReadFile(results + "/krvlb_morvtest.out");
        // The next project of the folder is tested, and named in the report.
        EXPECT_NE(ReadFile(results + "/b.ref").find("Beam 300x500"), std::string::npos);
        EXPECT_NE(ReadFile(results + "/krvlb_morvtest.out").find(" b.vlb"), std::string::npos);
        const std::string status = ReadFile(results + "/MorvaTest.status");
        const bool tested = said.find("not tested") == std::string::npos;
        EXPECT_NE(status.find(std::string("Status=9\r\nFiles=2\r\nRun=") + (tested ? "2" : "1")),
                  std::string::npos)
            << status;
    }
}

TEST(TestMode, OnANearlyFullDiskTheRunSaysItsReportsCannotBeWrittenAndWhy)
{
    // No project was tested, exit 1, and the only words were a warning about the settings file
    // MorvaTest.status. The disk: a file system of 16 KiB with one page free, a tmpfs in a mount namespace
    // of the run's own, which only root may make.
    TestFolder t;
    const std::string disk = t.user.Path("disk");
    std::filesystem::create_directories(disk);
    const std::string script = R"(mount -t tmpfs -o size=16k tmpfs "$1" || exit 1
echo "tmpfs mounted" >&2
mkdir "$1/mv-vlb" && cp "$2" "$1/mv-vlb/b.vlb" && head -c 8192 /dev/zero >"$1/fill" || exit 1
"$3" /MVTESTAUTO /OVERWRITE=YES /BATCH "/testpath=$1/mv-vlb/" "/resultpath=$1/results/")";
    const Result result = RunProgram(t.user,
                                     {"--mount", "--propagation", "private", "sh", "-c", script, "sh", disk,
                                      Example("beam-300x500.vlb"), std::string(KRVLB_BIN_DIR) + "/krvlb"},
                                     "unshare");
    if (result.errors.find("tmpfs mounted") == std::string::npos)
        GTEST_SKIP() << "no tmpfs can be mounted here (it needs root): " << result.errors;
    EXPECT_TRUE(result.exited);
    EXPECT_EQ(result.status, 1);
    EXPECT_NE(
        result.errors.find("/krvlb_morvtest.out (No space left on device): the reports are not written"),
        std::string::npos)
        << result.errors;
}
} // namespace
