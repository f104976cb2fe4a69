// The program's window as a process, however it ends: a signal from outside (a logout, kill, Ctrl+C in its
// terminal), its display lost, killed outright; what it leaves behind.
#include "run.h"

#include <gtest/gtest.h>
#include <testkit.h>
#include <win32/guard.h>

#include <csignal>
#include <filesystem>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace
{
using namespace krvlbtest;
namespace fs = std::filesystem;

// An X server of the test's own (Xvfb) on a display it finds free, with no file outside the test's
// folders (no socket file, only the abstract one): runs at the same time never meet.
class XServer
{
public:
    XServer()
    {
        int ready[2];
        if (pipe2(ready, O_CLOEXEC) != 0)
            return;
        std::vector<std::string> args = {"Xvfb",      "-displayfd", "3",       "-nolisten", "tcp",
                                         "-nolisten", "unix",       "-screen", "0",         "1280x1024x24"};
        std::vector<char*> argv = Pointers(args);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, ready[1], 3);
        posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
        if (posix_spawnp(&m_pid, "Xvfb", &actions, nullptr, argv.data(), environ) != 0)
            m_pid = -1;
        posix_spawn_file_actions_destroy(&actions);
        close(ready[1]);
        // The server writes its display's number once it takes clients.
        char c = 0;
        while (m_pid > 0 && read(ready[0], &c, 1) == 1 && c != '\n')
            m_display += c;
        close(ready[0]);
    }
    ~XServer() { End(); }
    XServer(const XServer&) = delete;
    XServer& operator=(const XServer&) = delete;

    // The display a window is shown on, empty when the server did not start.
    std::string Display() const { return m_display.empty() ? m_display : ":" + m_display; }
    // The server ends: its clients lose their display.
    void End()
    {
        if (m_pid <= 0)
            return;
        kill(m_pid, SIGTERM);
        waitpid(m_pid, nullptr, 0);
        m_pid = -1;
    }

private:
    pid_t m_pid = -1;
    std::string m_display;
};

// What a user that shows the window on the display needs: no session bus either (without one, the D-Bus
// library would start one through the display).
void ShowOn(User& user, const std::string& display)
{
    user.extras = {"DISPLAY=" + display, "QT_QPA_PLATFORM=xcb",
                   "DBUS_SESSION_BUS_ADDRESS=unix:path=" + user.Path("no-bus")};
}

// What a window made for itself to last while it runs, and left when it did not end cleanly: its work
// folder ("~PID" in the data folder) and the socket that takes projects from other starts.
std::vector<std::string> LeftOf(const User& user, pid_t pid)
{
    std::vector<std::string> left;
    for (const auto& entry : fs::recursive_directory_iterator(user.root))
    {
        const std::string name = entry.path().filename().string();
        if (name == "~" + std::to_string(pid) || entry.path().extension() == ".sock")
            left.push_back(entry.path().string());
    }
    return left;
}

// How a window ended: by itself and without a fault, its project (a copy of the example) as it was and
// guarded by none; after its ordinary shut-down (shutDown) with 0, and nothing of its own left.
void ExpectEndedCleanly(const User& user, const Started& window, const Result& result,
                        const std::string& project, const char* example, bool shutDown = true)
{
    EXPECT_TRUE(result.exited) << "no signal ended it";
    EXPECT_FALSE(SanitizerReport(result.errors)) << result.errors;
    EXPECT_FALSE(win32::IsGuardedElsewhere(project));
    EXPECT_TRUE(ReadFile(project) == ReadFile(Example(example))) << project << " as it was";
    if (!shutDown)
        return;
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(LeftOf(user, window.Pid()), std::vector<std::string>());
}

TEST(WindowEnding, ASignalFromOutsideEndsItAsFileExitDoes)
{
    // SIGTERM (a logout, kill), SIGHUP and SIGINT ended the window at once: its work folder and socket
    // stayed, and a folder of its own in the temporary folder was never removed.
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
        ASSERT_TRUE(window.WaitForItsLoop());
        EXPECT_EQ(win32::IsGuardedElsewhere(project), c.project);
        window.Signal(c.signal);
        ExpectEndedCleanly(user, window, window.Wait(), project, "beam-300x500.vlb");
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
        ExpectEndedCleanly(user, window, window.Wait(), project, "beam-300x500.vlb", false);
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
    const Result handed = RunProgram(user, {theirs});
    ASSERT_EQ(handed.status, 0) << handed.errors;
    const std::string question = "DISPLAY=" + x.Display() + " timeout " + std::to_string(kRunSeconds) +
                                 " xdotool search --sync --name 'File Open/Save message' >/dev/null";
    ASSERT_EQ(std::system(question.c_str()), 0) << "the window asks";
    window.Signal(SIGTERM);
    ExpectEndedCleanly(user, window, window.Wait(), mine, "beam-300x500.vlb");
    EXPECT_TRUE(ReadFile(theirs) == ReadFile(Example("slab-250.vlb")));
}

TEST(WindowEnding, AKilledWindowsOwnTemporaryFolderGoesWithTheNextRun)
{
    // Where another user took the private folder's usual name, a window makes a folder of its own in the
    // temporary folder; killed (kill -9), it left that folder, and no later run removed it.
    const std::string own = "krvlb-" + std::to_string(geteuid());
    User user;
    ASSERT_TRUE(testkit::TakeNameInSharedFolders(user.root, own, "a file"));
    user.extras = {"XDG_RUNTIME_DIR=", "TMPDIR=" + user.Path("tmp"),
                   "KRVLB_SYSTEM_TMPDIR=" + user.Path("system")};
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
} // namespace
