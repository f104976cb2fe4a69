// The program's window as a process, however it ends: a signal from outside (a logout, kill, Ctrl+C in its
// terminal), its display lost, killed outright; what it leaves behind.
#include "desktop.h"

#include <gtest/gtest.h>
#include <testkit.h>
#include <win32/guard.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace
{
using namespace krvlbtest;
namespace fs = std::filesystem;

TEST(WindowEnding, ASignalFromOutsideEndsItAsFileExitDoes)
{
    // SIGTERM (a logout, kill), SIGHUP and SIGINT ended the window at once: its work folder and socket
    // stayed, and a folder of its own in the temporary folder was never removed.
    // The window makes its socket just before its loop, where it catches them: it catches them within seconds
    // of that or never (that fault), and it ends as File > Exit does within seconds.
    constexpr int kStartSeconds = 60, kCatchSeconds = 5, kEndSeconds = 30;
    const struct
    {
        int signal;
        bool project;
    } cases[] = {{SIGTERM, true}, {SIGHUP, true}, {SIGINT, false}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(strsignal(c.signal) + std::string(c.project ? ", a project open" : ""));
        User user;
        const std::string project = user.Path("p.vlb");
        fs::copy_file(Example("beam-300x500.vlb"), project);
        Started window(user, c.project ? std::vector<std::string>{project} : std::vector<std::string>{});
        const auto listening = [&]
        {
            const std::vector<std::string> left = LeftOf(user, window.Pid());
            return std::any_of(left.begin(), left.end(),
                               [](const std::string& p) { return p.ends_with(".sock"); });
        };
        ASSERT_TRUE(window.WaitUntil(listening, kStartSeconds)) << "the window starts";
        ASSERT_TRUE(window.WaitForItsLoop(kCatchSeconds)) << "it catches the signals that end a window";
        EXPECT_EQ(win32::IsGuardedElsewhere(project), c.project);
        window.Signal(c.signal);
        ExpectEndedCleanly(user, window, window.Wait(kEndSeconds), project,
                           ReadFile(Example("beam-300x500.vlb")));
    }
}

TEST(WindowEnding, AWindowWhoseDisplayIsLostEndsWithoutAFault)
{
    // A logout that ends the X server, a dropped ssh -X or VNC session: Qt ends the process through exit(),
    // and the exit handlers destroyed what the window and its guard still used (SIGSEGV, exit 139).
    for (const bool withProject : {true, false})
    {
        SCOPED_TRACE(withProject ? "a project open" : "no project");
        XServer x;
        ASSERT_FALSE(x.Display().empty()) << "Xvfb starts";
        User user;
        ShowOn(user, x.Display());
        const std::string project = user.Path("p.vlb");
        fs::copy_file(Example("beam-300x500.vlb"), project);
        Started window(user, withProject ? std::vector<std::string>{project} : std::vector<std::string>{});
        ASSERT_TRUE(window.WaitForItsLoop());
        x.End();
        ExpectEndedCleanly(user, window, window.Wait(), project, ReadFile(Example("beam-300x500.vlb")),
                           false);
    }
}

TEST(WindowEnding, ASignalWhileTheWindowAsksEndsItWithoutAnAnswer)
{
    // No user answers a question a window shows when its session ends: the run ends without it and writes
    // nothing. Here a second start hands the window a project that another copy has open, and the window
    // asks whether to open it all the same.
    XServer x;
    ASSERT_FALSE(x.Display().empty()) << "Xvfb starts";
    User user;
    ShowOn(user, x.Display());
    const std::string mine = user.Path("p.vlb"), theirs = user.Path("theirs.vlb");
    fs::copy_file(Example("beam-300x500.vlb"), mine);
    fs::copy_file(Example("slab-250.vlb"), theirs);
    win32::FileGuard other;
    ASSERT_TRUE(other.Hold(theirs));
    Started window(user, {mine});
    ASSERT_TRUE(window.WaitForItsLoop());
    const Result handed = HandOverStart(user, theirs);
    ASSERT_EQ(handed.status, 0) << handed.errors;
    const std::string question = "DISPLAY=" + x.Display() + " timeout " + std::to_string(kRunSeconds) +
                                 " xdotool search --sync --name 'File Open/Save message' >/dev/null";
    ASSERT_EQ(std::system(question.c_str()), 0) << "the window asks";
    window.Signal(SIGTERM);
    ExpectEndedCleanly(user, window, window.Wait(), mine, ReadFile(Example("beam-300x500.vlb")));
    EXPECT_TRUE(ReadFile(theirs) == ReadFile(Example("slab-250.vlb")));
}

// The user's runs find the private folder's name taken (a file) in both temporary folders, root/tmp and
// root/system: each makes a folder of its own there, named with this prefix (empty where it failed).
std::string TakePrivateName(User& user)
{
    const std::string own = "krvlb-" + std::to_string(geteuid());
    if (!testkit::TakeNameInSharedFolders(user.root, own, "a file"))
        return {};
    user.extras = {"XDG_RUNTIME_DIR=", "TMPDIR=" + user.Path("tmp"),
                   "KRVLB_SYSTEM_TMPDIR=" + user.Path("system")};
    return own;
}

TEST(WindowEnding, AKilledWindowsOwnTemporaryFolderGoesWithTheNextRun)
{
    // Where another user took the private folder's usual name, a window makes a folder of its own in the
    // temporary folder; killed (kill -9), it left that folder, and no later run removed it.
    User user;
    const std::string own = TakePrivateName(user);
    ASSERT_FALSE(own.empty());
    auto folders = [&]
    {
        std::vector<std::string> found;
        for (const char* shared : {"tmp", "system"})
            for (const auto& entry : fs::directory_iterator(user.Path(shared)))
                if (entry.path().filename().string().rfind(own + "-", 0) == 0)
                    found.push_back(entry.path().string());
        return found;
    };
    const std::string text = "/txt=" + user.Path("o.txt");
    {
        Started window(user, {});
        ASSERT_TRUE(window.WaitUntil([&] { return !folders().empty(); }));
        const std::vector<std::string> its = folders();
        ASSERT_EQ(its.size(), 1u);
        // Another run leaves it while the window lives.
        EXPECT_EQ(RunProgram(user, {Example("beam-300x500.vlb"), text}).status, 0);
        EXPECT_EQ(folders(), its);
        window.Signal(SIGKILL);
        EXPECT_FALSE(window.Wait().exited);
        EXPECT_EQ(folders(), its);
    }
    EXPECT_EQ(RunProgram(user, {Example("beam-300x500.vlb"), text}).status, 0);
    EXPECT_EQ(folders(), std::vector<std::string>());
}

// The files under a folder and what they hold, by their paths inside it; none when it is gone.
std::map<std::string, std::string> Tree(const std::string& folder)
{
    std::map<std::string, std::string> files;
    if (!fs::is_directory(folder))
        return files;
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        files[fs::relative(entry.path(), folder).string()] =
            entry.is_directory() ? "/" : ReadFile(entry.path());
    return files;
}

// A folder of the user's (mode 700) with their files, one of them named as a run's lock.
void UsersFolder(const std::string& folder)
{
    fs::create_directories(folder + "/plans");
    fs::permissions(folder, fs::perms::owner_all, fs::perm_options::replace);
    std::ofstream(folder + "/notes.txt") << "the user's notes";
    std::ofstream(folder + "/plans/beam.dxf") << "the user's drawing";
    std::ofstream(folder + "/0123456789abcdef.lock") << "the user's file";
}

// A folder of the user's (mode 700) that holds only a folder named as a run's temporary folder, with the
// user's pictures.
void UsersPhotos(const std::string& folder)
{
    fs::create_directories(folder + "/tmp-photos");
    fs::permissions(folder, fs::perms::owner_all, fs::perm_options::replace);
    std::ofstream(folder + "/tmp-photos/beach.jpg") << "the user's picture";
    std::ofstream(folder + "/tmp-photos/house.jpg") << "another picture";
}

TEST(WindowEnding, ARunClearsOnlyWhatARunPutsInAFolderOfTheFormOfItsOwn)
{
    // The clean-up of left folders of a run's own removed any folder of the user's of that name form whose
    // lock was free, with all it held: where $TMPDIR is open to every user without the sticky bit, another
    // user renamed a folder of the user's into the form, and the user's next run deleted its contents; one
    // that held only a folder named "tmp-" and six letters went still, as a run's temporary. A window's
    // own folder, at its end, went with whatever had been put in its place.
    User user;
    const std::string own = TakePrivateName(user);
    ASSERT_FALSE(own.empty());
    const std::string renamed = user.Path("system/" + own + "-Notes1");
    UsersFolder(renamed);
    const auto users = Tree(renamed);
    const std::string photos = user.Path("system/" + own + "-Photos");
    UsersPhotos(photos);
    const auto pictures = Tree(photos);
    Desktop desktop(user);
    ASSERT_TRUE(desktop.Ready()) << desktop.Why();
    // The folder of a window's own in $TMPDIR once the window runs its loop. The window says first that it
    // hands no project to another copy.
    const auto itsFolder = [&](Started& window)
    {
        std::string its;
        const bool found = window.WaitUntil(
            [&]
            {
                for (const auto& entry : fs::directory_iterator(user.Path("tmp")))
                    if (entry.path().filename().string().rfind(own + "-", 0) == 0)
                        its = entry.path().string();
                return !its.empty();
            });
        return found && desktop.Answer("^Warning$", "Return") && window.WaitForItsLoop() ? its
                                                                                         : std::string();
    };

    // What a killed window left in its own, with a temporary file and a temporary folder of a run's.
    std::string left;
    {
        Started killed(user, {}, "killed");
        left = itsFolder(killed);
        ASSERT_FALSE(left.empty());
        killed.Signal(SIGKILL);
        EXPECT_FALSE(killed.Wait().exited);
    }
    fs::create_directories(left + "/tmp-Qw34Er/config");
    for (const char* file : {"/tmp-Xy12Ab", "/tmp-Qw34Er/config/mvwin.xml"})
        std::ofstream(left + file) << "";
    const std::string text = "/txt=" + user.Path("o.txt");
    ASSERT_EQ(RunProgram(user, {Example("beam-300x500.vlb"), text}).status, 0);
    EXPECT_EQ(Tree(renamed), users);
    EXPECT_EQ(Tree(photos), pictures);
    EXPECT_FALSE(fs::exists(left));

    // A window's own folder, moved away while the window runs, and a folder of the user's in its place.
    Started window(user, {});
    const std::string its = itsFolder(window);
    ASSERT_FALSE(its.empty());
    fs::rename(its, user.Path("tmp/moved"));
    UsersFolder(its);
    window.Signal(SIGTERM);
    EXPECT_EQ(window.Wait().status, 0);
    EXPECT_EQ(Tree(its), users);
}
} // namespace
