// A path means what it means to Linux: two names that differ only in case are two files, ".." after a
// link is the kernel's, the same file is what the file system says, an extension is the file name's and
// nothing in a path is expanded.
#include "run.h"

#include <gtest/gtest.h>

namespace
{
using namespace krvlbtest;

// Names that differ only in case: a file and a folder, in ASCII and accented. The first of each pair is
// the name given, the second its twin.
struct Twins
{
    std::string given, twin;
};
const Twins kTwins[] = {
    {"Beam", "beam"},
    {"\xC3\x89t\xC3\xA9", "\xC3\xA9t\xC3\xA9"}, // Été, été
    {"Jobs/b", "jobs/b"},
    {"\xC3\x89T\xC3\x89/b", "\xC3\xA9t\xC3\xA9/b"}, // ÉTÉ/, été/
};

void Put(const User& user, const std::string& relative, const std::string& bytes)
{
    std::filesystem::create_directories(std::filesystem::path(user.Path(relative)).parent_path());
    std::ofstream(user.Path(relative), std::ios::binary) << bytes;
}

bool Has(const std::string& text, const char* part)
{
    return text.find(part) != std::string::npos;
}

const std::string kSlab = ReadFile(Example("slab-250.vlb"));
const std::string kBeam = ReadFile(Example("beam-300x500.vlb"));

TEST(CaseTwins, AProjectIsOpenedByTheNameGivenAndNeverByItsTwin)
{
    // The project-file name was lowercased and a missing name was matched without case: "Beam.vlb"
    // printed "beam.vlb", "/saveas=Beam.vlb" made it a copy of its twin, and "X/only.vlb" beside an empty
    // "x/" was not found.
    for (const Twins& t : kTwins)
    {
        SCOPED_TRACE(t.given);
        User user;
        const std::string given = t.given + ".vlb", twin = t.twin + ".vlb";
        Put(user, given, kSlab);
        Put(user, twin, kBeam);
        Result result =
            RunProgram(user, {given, "/txt=out.txt", "/saveas=" + given}, "", kRunSeconds, user.root);
        EXPECT_EQ(result.status, 0) << result.errors;
        std::string text = ReadFile(user.Path("out.txt"));
        EXPECT_TRUE(Has(text, "Slab 250")) << text.substr(0, 300);
        EXPECT_EQ(HeadPath(text), user.Path(given));
        EXPECT_EQ(ReadFile(user.Path(given)), kSlab);
        EXPECT_EQ(ReadFile(user.Path(twin)), kBeam);

        // The twin gone (a twin folder left empty), the project is still found.
        std::filesystem::remove(user.Path(twin));
        result = RunProgram(user, {given, "/txt=out.txt"}, "", kRunSeconds, user.root);
        EXPECT_EQ(result.status, 0) << result.errors;
        EXPECT_TRUE(Has(ReadFile(user.Path("out.txt")), "Slab 250"));

        // The project gone, its twin is not read in its place.
        std::filesystem::remove(user.Path(given));
        std::filesystem::remove(user.Path("out.txt"));
        Put(user, twin, kBeam);
        result = RunProgram(user, {given, "/txt=out.txt"}, "", kRunSeconds, user.root);
        EXPECT_EQ(result.status, 1);
        EXPECT_TRUE(Has(result.errors, "Can not find file")) << result.errors;
        EXPECT_FALSE(std::filesystem::exists(user.Path("out.txt")));
    }
}

TEST(CaseTwins, EveryVerbWritesTheNameGivenAndLeavesItsTwin)
{
    // An output name that did not exist landed on its twin: "/saveas=OTHER.vlb" replaced "other.vlb",
    // "/txt=É.txt" replaced "é.txt", and "/rtf=a.txt /txt=A.txt" wrote both into one file.
    const std::pair<const char*, const char*> verbs[] = {
        {"/txt=", ".txt"}, {"/rtf=", ".rtf"}, {"/saveas=", ".vlb"}, {"/print=", ".pdf"}};
    for (const Twins& t : kTwins)
    {
        SCOPED_TRACE(t.given);
        User user;
        std::filesystem::copy_file(Example("beam-300x500.vlb"), user.Path("p.vlb"));
        std::vector<std::string> args = {"p.vlb"};
        for (const auto& [verb, extension] : verbs)
        {
            Put(user, t.twin + extension, "another file");
            std::filesystem::create_directories(std::filesystem::path(user.Path(t.given)).parent_path());
            args.push_back(verb + t.given + extension);
        }
        Result result = RunProgram(user, args, "", kRunSeconds, user.root);
        EXPECT_EQ(result.status, 0) << result.errors;
        for (const auto& [verb, extension] : verbs)
            EXPECT_EQ(ReadFile(user.Path(t.twin + extension)), "another file") << verb;
        EXPECT_TRUE(Has(ReadFile(user.Path(t.given + ".txt")), "Beam 300x500"));
        EXPECT_EQ(ReadFile(user.Path(t.given + ".rtf")).rfind("{\\rtf1", 0), 0u);
        EXPECT_EQ(ReadFile(user.Path(t.given + ".vlb")), kBeam);
        EXPECT_EQ(ReadFile(user.Path(t.given + ".pdf")).rfind("%PDF", 0), 0u);

        // Two outputs whose names differ only in case are two files.
        result = RunProgram(user, {"p.vlb", "/rtf=" + t.twin + ".out", "/txt=" + t.given + ".out"}, "",
                            kRunSeconds, user.root);
        EXPECT_EQ(result.status, 0) << result.errors;
        EXPECT_EQ(ReadFile(user.Path(t.twin + ".out")).rfind("{\\rtf1", 0), 0u);
        EXPECT_TRUE(Has(ReadFile(user.Path(t.given + ".out")), "Beam 300x500"));
    }
}

TEST(CaseTwins, TheRegressionModeTestsEachTwinUnderItsOwnName)
{
    // The test and results folders were lowercased and matched without case: a twin was tested under
    // the other's name, and a test folder was found by another's name.
    User user;
    user.extras = {"KRVLB_USERLEVEL=4"};
    const std::string tests = "Cas\xC3\x89/mv-vlb/", twinTests = "cas\xC3\xA9/mv-vlb/";
    for (const Twins& t : {kTwins[0], kTwins[1]})
    {
        Put(user, tests + t.given + ".vlb", kSlab);
        Put(user, tests + t.twin + ".vlb", kBeam);
    }
    Put(user, twinTests + "other.vlb", kBeam);
    Put(user, "out/beam.ref", "old");
    Result result = RunProgram(user,
                               {"/MVTESTAUTO", "/OVERWRITE=YES", "/BATCH", "/testpath=" + user.Path(tests),
                                "/resultpath=" + user.Path("Out/")},
                               "", kRunSeconds, user.root);
    EXPECT_EQ(result.status, 0) << result.errors;
    const std::string report = ReadFile(user.Path("Out/krvlb_morvtest.out"));
    for (const Twins& t : {kTwins[0], kTwins[1]})
    {
        EXPECT_TRUE(Has(ReadFile(user.Path("Out/" + t.given + ".ref")), "Slab 250")) << t.given;
        EXPECT_TRUE(Has(ReadFile(user.Path("Out/" + t.twin + ".ref")), "Beam 300x500")) << t.twin;
        EXPECT_TRUE(Has(report, (" " + t.given + ".vlb").c_str())) << report;
        EXPECT_TRUE(Has(report, (" " + t.twin + ".vlb").c_str())) << report;
    }
    EXPECT_FALSE(std::filesystem::exists(user.Path("Out/other.ref")));
    EXPECT_EQ(ReadFile(user.Path("out/beam.ref")), "old");
}

TEST(LinuxPaths, ALinkAndItsDotDotLeadWhereTheKernelLeads)
{
    // "o/sub/../report.txt" with o/sub a link to x/y was taken as o/report.txt; Linux means x/report.txt.
    User user;
    std::filesystem::copy_file(Example("beam-300x500.vlb"), user.Path("p.vlb"));
    Put(user, "o/report.txt", "another file");
    std::filesystem::create_directories(user.Path("x/y"));
    std::filesystem::create_directory_symlink("../x/y", user.Path("o/sub"));
    Result result = RunProgram(user, {"p.vlb", "/txt=o/sub/../report.txt"}, "", kRunSeconds, user.root);
    EXPECT_EQ(result.status, 0) << result.errors;
    EXPECT_EQ(ReadFile(user.Path("o/report.txt")), "another file");
    EXPECT_TRUE(Has(ReadFile(user.Path("x/report.txt")), "Beam 300x500"));

    // Two outputs meet through a link to a file that does not exist yet: refused before anything is
    // written (the RTF was lost in the text).
    std::filesystem::create_symlink("report.txt", user.Path("out.txt"));
    result = RunProgram(user, {"p.vlb", "/rtf=report.txt", "/txt=out.txt"}, "", kRunSeconds, user.root);
    EXPECT_EQ(result.status, 1);
    EXPECT_TRUE(Has(result.errors, "is named by two outputs")) << result.errors;
    EXPECT_FALSE(std::filesystem::exists(user.Path("report.txt")));
}

TEST(LinuxPaths, AnOutputWithoutANameTakesTheProjectsNameWithoutItsExtension)
{
    // A project without an extension in a folder with a dot wrote "work.2024/work.txt".
    const std::pair<const char*, const char*> cases[] = {
        {"work.2024/beam", "work.2024/beam.txt"},
        {"work.2024/beam.vlb", "work.2024/beam.txt"},
        {"work.2024/.beam", "work.2024/.beam.txt"},
    };
    for (const auto& [project, written] : cases)
    {
        SCOPED_TRACE(project);
        User user;
        Put(user, project, kBeam);
        Result result = RunProgram(user, {project, "/txt="}, "", kRunSeconds, user.root);
        EXPECT_EQ(result.status, 0) << result.errors;
        EXPECT_TRUE(Has(ReadFile(user.Path(written)), "Beam 300x500"));
        EXPECT_FALSE(std::filesystem::exists(user.Path("work.txt")));
        EXPECT_FALSE(std::filesystem::exists(user.Path("work.2024/.txt")));
    }
}

TEST(LinuxPaths, AnOutputWithoutANameLandsBesideTheProjectsLinkAsGiven)
{
    // Given by a relative name, mine/lb.vlb -> ../shared/b.vlb replaced shared/b.txt, made shared/b.rtf and
    // printed "File: .../shared/b.vlb"; by its absolute name it wrote mine/lb.txt.
    const struct
    {
        const char* link;  // "<abs>" for the target's absolute path
        const char* given; // the project's name on the command line, "<abs>" for the link's absolute path
    } cases[] = {
        {"../shared/b.vlb", "mine/lb.vlb"},           {"../shared/b.vlb", "./mine/lb.vlb"},
        {"../shared/b.vlb", "shared/../mine/lb.vlb"}, {"<abs>", "mine/lb.vlb"},
        {"../shared/../shared/b.vlb", "mine/lb.vlb"}, {"../shared/b.vlb", "<abs>"},
    };
    for (const auto& k : cases)
    {
        SCOPED_TRACE(std::string(k.given) + " -> " + k.link);
        User user;
        Put(user, "shared/b.vlb", kBeam);
        Put(user, "shared/b.txt", "another file");
        std::filesystem::create_directories(user.Path("mine"));
        const std::string link = k.link == std::string("<abs>") ? user.Path("shared/b.vlb") : k.link;
        std::filesystem::create_symlink(link, user.Path("mine/lb.vlb"));
        const std::string given = k.given == std::string("<abs>") ? user.Path("mine/lb.vlb") : k.given;
        Result result = RunProgram(user, {given, "/txt=", "/rtf="}, "", kRunSeconds, user.root);
        EXPECT_EQ(result.status, 0) << result.errors;
        const std::string text = ReadFile(user.Path("mine/lb.txt"));
        EXPECT_TRUE(Has(text, "Beam 300x500"));
        EXPECT_EQ(HeadPath(text), user.Path("mine/lb.vlb"));
        EXPECT_EQ(ReadFile(user.Path("mine/lb.rtf")).rfind("{\\rtf1", 0), 0u);
        EXPECT_EQ(ReadFile(user.Path("shared/b.txt")), "another file");
        EXPECT_FALSE(std::filesystem::exists(user.Path("shared/b.rtf")));
        EXPECT_EQ(ReadFile(user.Path("shared/b.vlb")), kBeam);
    }
}

TEST(LinuxPaths, NamesFromTheEnvironmentAndTheCommandLineAreNeverExpanded)
{
    // HOME=.../%TEMP% made the settings folders "Z:/tmp/..." in the current folder.
    User user;
    const std::string home = user.Path("h/%TEMP%");
    std::filesystem::create_directories(home);
    std::filesystem::create_directories(user.Path("cwd"));
    user.extras = {"HOME=" + home, "XDG_CONFIG_HOME=", "XDG_DATA_HOME="};
    std::filesystem::copy_file(Example("beam-300x500.vlb"), user.Path("100%USER%.vlb"));
    Result result =
        RunProgram(user, {"../100%USER%.vlb", "/txt=../%APPDATA%.txt"}, "", kRunSeconds, user.Path("cwd"));
    EXPECT_EQ(result.status, 0) << result.errors;
    std::string text = ReadFile(user.Path("%APPDATA%.txt"));
    EXPECT_TRUE(Has(text, "Beam 300x500"));
    EXPECT_EQ(HeadPath(text), user.Path("100%USER%.vlb"));
    EXPECT_TRUE(std::filesystem::is_directory(home + "/.config/Morvath Calcora"));
    EXPECT_TRUE(std::filesystem::is_empty(user.Path("cwd")));
    EXPECT_FALSE(std::filesystem::exists(user.Path("h/Z:")));
}
} // namespace
