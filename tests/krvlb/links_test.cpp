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

// Runs every output of the command line through the ways of links of another user (refused) or of the
// user and the folder's owner (followed).
void EveryOutputThroughLinks(bool anotherUsers)
{
    const struct
    {
        const char* verb;
        const char* name;
    } outputs[] = {{"/txt=", "report.txt"},
                   {"/rtf=", "report.rtf"},
                   {"/print=", "report.pdf"},
                   {"/saveas=", "copy.vlb"}};
    for (const auto& o : outputs)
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
            EXPECT_EQ(result.status, 1);
            EXPECT_NE(result.errors.find(o.verb == std::string("/saveas=")
                                             ? "Failed to save document " + w.output
                                             : "'" + w.output + "' cannot be written"),
                      std::string::npos)
                << result.errors;
            EXPECT_TRUE(NamesTheLink(result.errors, w.link)) << result.errors;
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

TEST(SharedFolderLinks, AnotherUsersLinkThatComesAndGoesNeverTakesTheCommandLinesOutput)
{
    // The check walked the path and the writer walked it again: a link that another user swapped in at a
    // folder of the output's path between the two walks had /txt replace the user's file it led to. Each
    // run walks and writes once, so runs of the program as a process are the rounds here: a few dozen (in
    // the sanitizer build, where a run takes some five times as long, a dozen; the writer's own race test,
    // tests/win32, runs a thousand rounds of each writer).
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
    int through = 0, refused = 0;
    for (int run = 0; run < kRuns; ++run)
    {
        std::ofstream(victim) << kDocument;
        const Result result = RunProgram(user, {project, "/txt=" + folder + "/report.txt"});
        EXPECT_TRUE(result.exited);
        through += ReadFile(victim) != kDocument;
        refused += result.status == 1 && result.errors.find("belongs to another user") != std::string::npos;
    }
    EXPECT_EQ(through, 0) << through << " of " << kRuns << " runs wrote through the other user's link";
    EXPECT_GT(refused, 0) << "the other user's link was never met: the race did not run";
    EXPECT_TRUE(other.Running()) << "the other user's loop ended";
}
} // namespace
