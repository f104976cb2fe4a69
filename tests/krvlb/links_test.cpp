// Links in a folder that every user may write with the sticky bit (/tmp, a shared scratch folder): the
// program follows one only where the kernel's rule for such folders would, whatever the machine's setting:
// another user's link is refused for every output and for the project read, the user's own and the folder
// owner's are followed.
#include "run.h"

#include <gtest/gtest.h>
#include <shared_folder.h>

#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <stdio.h>
#include <functional>
#include <string>
#include <time.h>
#include <unistd.h>

namespace
{
using namespace krvlbtest;
namespace fs = std::filesystem;
using testkit::kFolderOwner;
using testkit::kOtherUser;

const std::string kDocument = "the user's document";

// Whether the run's message names the link, its owner and its folder.
bool NamesTheLink(const std::string& errors, const std::string& link)
{
    return errors.find("symbolic link '" + link + "' belongs to another user (65534) in the folder '" +
                       fs::path(link).parent_path().string() + "'") != std::string::npos;
}

// Whether a run was refused as an output through another user's link is: exit 1, the output's first line
// and the reason that names the link.
void ExpectRefusedNamingTheLink(const Result& result, const std::string& verb, const std::string& output,
                                const std::string& link)
{
    EXPECT_TRUE(result.exited);
    EXPECT_EQ(result.status, 1);
    EXPECT_NE(result.errors.find(verb == "/saveas=" ? "Failed to save document " + output
                                                    : "'" + output + "' cannot be written"),
              std::string::npos)
        << result.errors;
    EXPECT_TRUE(NamesTheLink(result.errors, link)) << result.errors;
}

// Every output of the command line: its verb and a name for its file.
const struct
{
    const char* verb;
    const char* name;
} kOutputVerbs[] = {
    {"/txt=", "report.txt"}, {"/rtf=", "report.rtf"}, {"/print=", "report.pdf"}, {"/saveas=", "copy.vlb"}};

// Runs every output of the command line through the ways of links of another user (refused) or of the
// user and the folder's owner (followed).
void EveryOutputThroughLinks(bool anotherUsers)
{
    for (const auto& o : kOutputVerbs)
    {
        User user;
        const std::string project = user.Path("b.vlb"), document = user.Path("mine/document"),
                          above = user.Path("mine/") + o.name;
        fs::create_directories(user.Path("mine/dir"));
        fs::copy_file(Example("beam-300x500.vlb"), project);
        const std::string shared = user.Path("shared"), theirs = user.Path("theirs");
        if (!testkit::MakeSharedFolder(shared) || !testkit::MakeSharedFolder(theirs, kFolderOwner))
            GTEST_SKIP() << testkit::kCannotGiveLinks;
        const std::string name = o.name;
        const struct
        {
            const char* what;
            std::string output, link, target;
            uid_t owner;
            std::string victim;      // the user's file the link leads the output onto
            std::string folder = {}; // the run's current folder (default: the test's)
        } ways[] = {
            {"another user's link at its name", shared + "/" + name, shared + "/" + name, document,
             kOtherUser, document},
            {"another user's link as a folder of its path", shared + "/dir/" + name, shared + "/dir",
             user.Path("mine/dir"), kOtherUser, user.Path("mine/dir/") + name},
            {"a \"..\" after another user's link", shared + "/up/../" + name, shared + "/up",
             user.Path("mine/dir"), kOtherUser, above},
            {"another user's link after /proc/self/root", "/proc/self/root" + shared + "/rooted-" + name,
             shared + "/rooted-" + name, document, kOtherUser, document},
            {"another user's link after /proc/self/cwd", "/proc/self/cwd/cwd-" + name,
             shared + "/cwd-" + name, document, kOtherUser, document, shared},
            {"the user's own link", shared + "/own-" + name, shared + "/own-" + name, document, geteuid(),
             document},
            {"a \"..\" after the user's own link", shared + "/ownup/../" + name, shared + "/ownup",
             user.Path("mine/dir"), geteuid(), above},
            {"the user's own link after /proc/self/root", "/proc/self/root" + shared + "/ownrooted-" + name,
             shared + "/ownrooted-" + name, document, geteuid(), document},
            {"the folder owner's link", theirs + "/" + name, theirs + "/" + name, document, kFolderOwner,
             document},
        };
        for (const auto& w : ways)
        {
            if ((w.owner == kOtherUser) != anotherUsers)
                continue;
            SCOPED_TRACE(std::string(o.verb) + ", " + w.what);
            std::ofstream(document) << kDocument;
            std::ofstream(above) << kDocument;
            if (!testkit::PlantLink(w.target, w.link, w.owner))
                GTEST_SKIP() << testkit::kCannotGiveLinks;
            const Result result = RunProgram(user, {project, o.verb + w.output}, "", kRunSeconds, w.folder);
            EXPECT_TRUE(result.exited);
            EXPECT_TRUE(fs::is_symlink(w.link));
            if (w.owner != kOtherUser)
            {
                EXPECT_EQ(result.status, 0) << result.errors;
                EXPECT_NE(ReadFile(w.victim), kDocument) << "written where the link leads";
                continue;
            }
            ExpectRefusedNamingTheLink(result, o.verb, w.output, w.link);
            EXPECT_TRUE(ReadFile(document) == kDocument) << "the user's document was replaced";
            EXPECT_TRUE(ReadFile(above) == kDocument)
                << "the user's file above the link's folder was replaced";
            EXPECT_TRUE(fs::is_empty(user.Path("mine/dir")));
            for (const auto& entry : fs::directory_iterator(shared))
                EXPECT_TRUE(fs::is_symlink(entry.symlink_status())) << "nothing new: " << entry.path();
        }
    }
}

TEST(SharedFolderLinks, AnotherUsersLinkIsRefusedByEveryOutput)
{
    // Another user put a link at the output's name in /tmp that led to a file of the user's: /txt, /rtf,
    // /print and /saveas replaced that file and ended with 0, nothing said. Then a ".." after such a link
    // was taken away before the check (shared/up/../report.txt replaced the user's mine/report.txt), and
    // /proc/self/root and /proc/self/cwd led through such a link unchecked.
    EveryOutputThroughLinks(true);
}

TEST(SharedFolderLinks, TheUsersOwnLinksAndTheFolderOwnersAreFollowedByEveryOutput)
{
    EveryOutputThroughLinks(false);
}

TEST(SharedFolderLinks, AProjectBehindAnotherUsersLinkIsNotReadAndBehindTheOwnOneIs)
{
    // The project was read through another user's link as through any other; later still through a ".."
    // after such a link, and after /proc/self/root or /proc/self/cwd.
    User user;
    const std::string project = user.Path("b.vlb"), shared = user.Path("shared"), text = user.Path("out.txt");
    fs::copy_file(Example("beam-300x500.vlb"), project);
    fs::create_directories(user.Path("sub"));
    if (!testkit::MakeSharedFolder(shared) ||
        !testkit::PlantLink(project, shared + "/theirs.vlb", kOtherUser) ||
        !testkit::PlantLink(user.Path("sub"), shared + "/up", kOtherUser) ||
        !testkit::PlantLink(project, shared + "/own.vlb", geteuid()) ||
        !testkit::PlantLink(user.Path("sub"), shared + "/ownup", geteuid()))
        GTEST_SKIP() << testkit::kCannotGiveLinks;
    const struct
    {
        std::string project, link, folder;
    } refused[] = {
        {shared + "/theirs.vlb", shared + "/theirs.vlb", ""},
        {shared + "/up/../b.vlb", shared + "/up", ""},
        {"/proc/self/root" + shared + "/theirs.vlb", shared + "/theirs.vlb", ""},
        {"/proc/self/cwd/theirs.vlb", shared + "/theirs.vlb", shared},
        {"/proc/self/cwd/up/../b.vlb", shared + "/up", shared},
    };
    for (const auto& r : refused)
    {
        SCOPED_TRACE(r.project);
        const Result result = RunProgram(user, {r.project, "/txt=" + text}, "", kRunSeconds, r.folder);
        EXPECT_TRUE(result.exited);
        EXPECT_EQ(result.status, 1);
        EXPECT_NE(result.errors.find("The project '" + r.project + "' cannot be read: "), std::string::npos)
            << result.errors;
        EXPECT_TRUE(NamesTheLink(result.errors, r.link)) << result.errors;
        EXPECT_FALSE(fs::exists(text));
    }
    for (const std::string& followed :
         {shared + "/own.vlb", shared + "/ownup/../b.vlb", "/proc/self/root" + shared + "/own.vlb"})
    {
        SCOPED_TRACE(followed);
        fs::remove(text);
        const Result result = RunProgram(user, {followed, "/txt=" + text});
        EXPECT_EQ(result.status, 0) << result.errors;
        EXPECT_NE(ReadFile(text).find("Beam 300x500"), std::string::npos);
    }
}

TEST(SharedFolderLinks, TheTestModesReportIsNotWrittenThroughAnotherUsersLinkAndSaysWhichLink)
{
    // The report refused the link, but said only "(Permission denied)".
    User user;
    user.extras = {"KRVLB_USERLEVEL=4"};
    const std::string tests = user.Path("mv-vlb"), results = user.Path("results"),
                      document = user.Path("document"), report = results + "/krvlb_morvtest.out";
    fs::create_directories(tests);
    fs::copy_file(Example("beam-300x500.vlb"), tests + "/b.vlb");
    std::ofstream(document) << kDocument;
    if (!testkit::MakeSharedFolder(results) || !testkit::PlantLink(document, report, kOtherUser))
        GTEST_SKIP() << testkit::kCannotGiveLinks;
    const Result result = RunProgram(user, {"/MVTESTAUTO", "/OVERWRITE=YES", "/BATCH",
                                            "/testpath=" + tests + "/", "/resultpath=" + results + "/"});
    EXPECT_TRUE(result.exited);
    EXPECT_EQ(result.status, 1);
    EXPECT_NE(result.errors.find("Unable to create testoutputfile:" + report + " (the symbolic link"),
              std::string::npos)
        << result.errors;
    EXPECT_TRUE(NamesTheLink(result.errors, report)) << result.errors;
    EXPECT_EQ(ReadFile(document), kDocument);
    EXPECT_TRUE(fs::is_symlink(report));
}

// A run of the program with another user's change made at one step of the file boundary (the library
// krvlb_racestep preloaded): its result, the steps on paths in the shared folder it passed, and where the
// change was made. The program runs as a user who is not root does there.
struct RacedRun
{
    Result result;
    int passed = 0;
    bool made = false;
    std::string where;
};

RacedRun RunWithChangeAt(User& user, const std::vector<std::string>& arguments, const std::string& shared,
                         const testkit::OtherUsersChange& change, int at, const std::string& only)
{
    const char* asan = getenv("ASAN_OPTIONS");
    const std::string report = user.Path("racestep.txt");
    user.extras = {std::string("LD_PRELOAD=") + KRVLB_RACESTEP,
                   std::string("ASAN_OPTIONS=") + (asan != nullptr ? asan : "") + ":verify_asan_link_order=0",
                   "RACESTEP_FOLDER=" + shared,
                   "RACESTEP_AT=" + std::to_string(at),
                   std::string("RACESTEP_KIND=") + (change.kind == change.Swap ? "swap" : "link"),
                   "RACESTEP_FIRST=" + change.first,
                   "RACESTEP_SECOND=" + change.second,
                   "RACESTEP_REPORT=" + report,
                   "RACESTEP_ONLY=" + only};
    fs::remove(report);
    RacedRun run;
    run.result = RunProgram(user, arguments);
    user.extras.clear();
    std::ifstream in(report);
    if (!(in >> run.passed >> run.made))
        ADD_FAILURE() << "the run wrote no report of its steps: " << run.result.errors;
    std::getline(in >> std::ws, run.where);
    return run;
}

// The steps a run is raced at: in the release build every one; in the sanitizer build, where a run takes
// some five times as long, the end of each walk alone (the writers' own race test, tests/win32, acts at
// every step of each writer in both builds). There /rtf and /print, which write and say why as /txt does,
// are raced in the release build only.
#ifdef __SANITIZE_ADDRESS__
const std::string kRacedSteps = "after the walk";
constexpr bool kEveryOutputRaced = false;
#else
const std::string kRacedSteps;
constexpr bool kEveryOutputRaced = true;
#endif

// Runs the program with the change made at each step on a path in the shared folder in turn (of those
// named kRacedSteps, where given), one step a run, from a state that reset makes, and checks each run that
// made it with changed; a run in which the change could not be made (the name is the user's file by then),
// and the last run, which ended before its step, ran without it: unchanged checks them. The number of steps
// at which the change was made.
int AtEachStep(User& user, const std::vector<std::string>& arguments, const std::string& shared,
               const testkit::OtherUsersChange& change, const std::function<void()>& reset,
               const std::function<void(const Result&)>& changed,
               const std::function<void(const Result&)>& unchanged)
{
    int made = 0;
    for (int at = 1;; ++at)
    {
        reset();
        const RacedRun run = RunWithChangeAt(user, arguments, shared, change, at, kRacedSteps);
        EXPECT_TRUE(run.result.exited);
        if (run.passed < at || !run.made)
        {
            SCOPED_TRACE("without the change");
            unchanged(run.result);
            if (run.passed < at)
                return made;
            continue;
        }
        ++made;
        SCOPED_TRACE("the change made " + run.where);
        changed(run.result);
    }
}

// The user's own folder and the other user's, in a shared folder of a third user: the other user's
// folder dir, its link dir-link to the user's folder mine (to swap in at dir's name).
struct RaceFolders
{
    std::string shared, mine;
    bool Make(const User& user)
    {
        shared = user.Path("shared");
        mine = user.Path("mine");
        fs::create_directories(mine);
        fs::create_directories(shared + "/dir");
        fs::permissions(shared + "/dir", fs::perms::all);
        return testkit::MakeSharedFolder(shared, kFolderOwner) &&
               chown((shared + "/dir").c_str(), kOtherUser, kOtherUser) == 0 &&
               testkit::PlantLink(mine, shared + "/dir-link", kOtherUser);
    }
    // The change that swaps dir and the link, and the reset that swaps them back where they were swapped.
    testkit::OtherUsersChange Swap() const
    {
        return {testkit::OtherUsersChange::Swap, shared + "/dir", shared + "/dir-link"};
    }
    void SwapBack() const
    {
        if (fs::is_symlink(shared + "/dir"))
            renameat2(AT_FDCWD, (shared + "/dir").c_str(), AT_FDCWD, (shared + "/dir-link").c_str(),
                      RENAME_EXCHANGE);
    }
};

TEST(SharedFolderLinks, AnotherUsersChangeAtEachStepOfAnOutputNeverTakesItAndARefusalNamesTheLink)
{
    // A link that another user made at the output's name after the walk had the write refused with "Check
    // whether the disk is full or the file is write protected. (Operation not permitted)", /saveas with
    // "Access is denied.": nothing named the link.
    User user;
    RaceFolders f;
    if (!f.Make(user))
        GTEST_SKIP() << testkit::kCannotGiveLinks;
    const std::string project = user.Path("b.vlb"), document = f.mine + "/document";
    fs::copy_file(Example("beam-300x500.vlb"), project);
    for (const auto& o : kOutputVerbs)
    {
        if (!kEveryOutputRaced && (o.verb == std::string("/rtf=") || o.verb == std::string("/print=")))
            continue;
        SCOPED_TRACE(std::string(o.verb) + ", a link made at the name");
        const std::string output = f.shared + "/" + o.name;
        const int steps = AtEachStep(
            user, {project, o.verb + output}, f.shared,
            {testkit::OtherUsersChange::MakeLink, output, document},
            [&]
            {
                fs::remove(output);
                std::ofstream(document) << kDocument;
            },
            [&](const Result& result)
            {
                EXPECT_TRUE(ReadFile(document) == kDocument) << "the user's document was replaced";
                if (result.status != 0)
                    ExpectRefusedNamingTheLink(result, o.verb, output, output);
            },
            [&](const Result& result)
            {
                EXPECT_EQ(result.status, 0) << result.errors;
                EXPECT_FALSE(fs::is_symlink(output));
            });
        EXPECT_GT(steps, 0) << "no step at which the other user could act";
    }
    // The output's folder swapped for a link to the user's folder: the output lands in the folder the walk
    // reached, or is refused; never in the user's folder.
    SCOPED_TRACE("/txt, its folder swapped for a link");
    const std::string output = f.shared + "/dir/report.txt", victim = f.mine + "/report.txt";
    const int steps = AtEachStep(
        user, {project, "/txt=" + output}, f.shared, f.Swap(),
        [&]
        {
            f.SwapBack();
            fs::remove(output);
            std::ofstream(victim) << kDocument;
        },
        [&](const Result& result)
        {
            EXPECT_TRUE(ReadFile(victim) == kDocument) << "written through the link";
            if (result.status != 0)
                ExpectRefusedNamingTheLink(result, "/txt=", output, f.shared + "/dir");
        },
        [&](const Result& result) { EXPECT_EQ(result.status, 0) << result.errors; });
    EXPECT_GT(steps, 0) << "no step at which the other user could act";
    f.SwapBack();
    for (const auto& entry : fs::directory_iterator(f.shared))
        EXPECT_EQ(entry.path().filename().string().find(".krvlb-tmp-"), std::string::npos) << entry.path();
}

TEST(SharedFolderLinks, AProjectsFolderSwappedForALinkAtEachStepOfItsReadIsNotReadThroughAndSaysWhy)
{
    // A folder of the project's path that another user swapped for a link after the check was refused by
    // the read, which said only "Access is denied.".
    User user;
    RaceFolders f;
    if (!f.Make(user))
        GTEST_SKIP() << testkit::kCannotGiveLinks;
    const std::string project = f.shared + "/dir/b.vlb", text = user.Path("out.txt");
    fs::copy_file(Example("beam-300x500.vlb"), project);
    // What the link leads to: another project of the user's under the same name.
    fs::copy_file(Example("slab-250.vlb"), f.mine + "/b.vlb");
    const auto readTheProject = [&](const Result& result)
    {
        EXPECT_EQ(result.status, 0) << result.errors;
        EXPECT_NE(ReadFile(text).find("Beam 300x500"), std::string::npos) << "not the project named";
    };
    const int steps = AtEachStep(
        user, {project, "/txt=" + text}, f.shared, f.Swap(),
        [&]
        {
            f.SwapBack();
            fs::remove(text);
        },
        [&](const Result& result)
        {
            if (result.status == 0)
                return readTheProject(result);
            EXPECT_NE(result.errors.find("The project '" + project + "' cannot be read: "), std::string::npos)
                << result.errors;
            EXPECT_TRUE(NamesTheLink(result.errors, f.shared + "/dir")) << result.errors;
            EXPECT_FALSE(fs::exists(text));
        },
        readTheProject);
    EXPECT_GT(steps, 0) << "no step at which the other user could act";
    f.SwapBack();
}

TEST(SharedFolderLinks, AnotherUsersLinkThatComesAndGoesNeverTakesTheCommandLinesOutput)
{
    // The race of the test above left to the scheduler, as a stress test: another user swaps a folder of
    // the output's path and a link again and again while /txt runs. Each run walks and writes once, so
    // runs of the program are the rounds: a few dozen (in the sanitizer build, where a run takes some five
    // times as long, a dozen). It fails only where a run wrote through the link; how often the swap came
    // in between depends on the machine.
#ifdef __SANITIZE_ADDRESS__
    constexpr int kRuns = 12;
#else
    constexpr int kRuns = 40;
#endif
    User user;
    const std::string project = user.Path("b.vlb"), shared = user.Path("shared"), folder = shared + "/dir",
                      folderLink = shared + "/dir-link", victim = user.Path("mine/report.txt");
    fs::copy_file(Example("beam-300x500.vlb"), project);
    fs::create_directories(user.Path("mine"));
    fs::create_directories(folder);
    fs::permissions(folder, fs::perms::all);
    if (!testkit::MakeSharedFolder(shared) || chown(folder.c_str(), kOtherUser, kOtherUser) != 0 ||
        !testkit::PlantLink(user.Path("mine"), folderLink, kOtherUser))
        GTEST_SKIP() << testkit::kCannotGiveLinks;
    // A swap every 50 µs or so, without taking a processor of its own from the program.
    testkit::OtherUserLoop other(
        [&]
        {
            const timespec pause{0, 20 * 1000};
            nanosleep(&pause, nullptr);
            return renameat2(AT_FDCWD, folder.c_str(), AT_FDCWD, folderLink.c_str(), RENAME_EXCHANGE) == 0;
        });
    if (!other.Problem().empty())
        GTEST_SKIP() << other.Problem();
    int through = 0;
    for (int run = 0; run < kRuns; ++run)
    {
        std::ofstream(victim) << kDocument;
        const Result result = RunProgram(user, {project, "/txt=" + folder + "/report.txt"});
        EXPECT_TRUE(result.exited);
        through += ReadFile(victim) != kDocument;
    }
    EXPECT_EQ(through, 0) << through << " of " << kRuns << " runs wrote through the other user's link";
    EXPECT_TRUE(other.Running()) << "the other user's loop ended";
}
} // namespace
