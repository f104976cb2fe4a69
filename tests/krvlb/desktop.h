// A desktop of the test's own for the program's window: an X server on a display it finds free, a window
// manager (openbox: its close boxes, through wmctrl), xdotool to find the windows by their titles and give
// them keys, and the checks of how a window ended.
#pragma once

#include "run.h"

#include <gtest/gtest.h>
#include <win32/guard.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace krvlbtest
{
// An X server of the test's own (Xvfb) on a display it finds free, with no file outside the test's
// folders (no socket file, only the abstract one): runs at the same time never meet.
class XServer
{
public:
    // Its standard error goes to the file errors.
    explicit XServer(const std::string& errors = "/dev/null")
    {
        int ready[2];
        if (pipe2(ready, O_CLOEXEC) != 0)
            return;
        // -noreset: a server that resets when its last client goes drops a client that comes meanwhile (seen:
        // the window manager, while a check whether it runs came and went).
        std::vector<std::string> args = {"Xvfb",    "-displayfd", "3",           "-nolisten",
                                         "tcp",     "-nolisten",  "unix",        "-noreset",
                                         "-screen", "0",          "1280x1024x24"};
        std::vector<char*> argv = Pointers(args);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, ready[1], 3);
        posix_spawn_file_actions_addopen(&actions, 2, errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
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
    // Whether the server still runs.
    bool Running()
    {
        if (m_pid > 0 && waitpid(m_pid, nullptr, WNOHANG) == m_pid)
            m_pid = -1;
        return m_pid > 0;
    }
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
inline void ShowOn(User& user, const std::string& display)
{
    user.extras.insert(user.extras.end(), {"DISPLAY=" + display, "QT_QPA_PLATFORM=xcb",
                                           "DBUS_SESSION_BUS_ADDRESS=unix:path=" + user.Path("no-bus")});
}

// The time a window is given to show (a dialog of Qt in the sanitizer build takes seconds).
constexpr int kShowSeconds = 60;

// Whether the condition holds within the seconds (asked again every 10 ms).
inline bool Within(int seconds, const std::function<bool()>& condition)
{
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    while (!condition())
    {
        if (std::chrono::steady_clock::now() >= end)
            return false;
        usleep(10000);
    }
    return true;
}

// The X server, a window manager on it (openbox, its files in the user's folders) and the user's runs shown
// there.
class Desktop
{
public:
    // A desktop that does not come up (its manager ends at once or does not say its name) is started again
    // on a server of its own, twice at most; what each try saw is kept for Why().
    explicit Desktop(User& user)
    {
        const std::string serverErrors = user.Path("xvfb-stderr.txt"),
                          errors = user.Path("openbox-stderr.txt");
        for (int tries = 0; tries < 3 && !m_ready; ++tries)
        {
            EndManager();
            m_x = std::make_unique<XServer>(serverErrors);
            if (m_x->Display().empty())
            {
                m_why += "Xvfb gave no display (" + ReadFile(serverErrors) + "); ";
                continue;
            }
            ShowOn(user, m_x->Display());
            m_manager = Spawn(user, {"openbox", "--sm-disable"}, errors);
            // A window shown before the manager has taken the screen may stay unmapped: the desktop is ready
            // once the manager says its name.
            bool ended = false;
            m_ready = m_manager > 0 &&
                      Within(kShowSeconds,
                             [&]
                             {
                                 ended = waitpid(m_manager, nullptr, WNOHANG) == m_manager;
                                 return ended || Run("wmctrl -m").find("Name: Openbox") != std::string::npos;
                             }) &&
                      !ended;
            if (m_ready)
                break;
            if (ended)
                m_manager = -1;
            m_why += "on " + m_x->Display() + " openbox " +
                     (m_manager <= 0 && !ended ? "did not start"
                      : ended                  ? "ended"
                                               : "did not say its name") +
                     " (" + ReadFile(errors) + "), Xvfb " + (m_x->Running() ? "runs" : "ended") + " (" +
                     ReadFile(serverErrors) + "); ";
        }
        if (m_ready && !m_why.empty())
            std::fprintf(stderr, "the desktop started again: %s\n", m_why.c_str());
    }
    ~Desktop() { EndManager(); }
    Desktop(const Desktop&) = delete;
    Desktop& operator=(const Desktop&) = delete;

    bool Ready() const { return m_ready; }
    // What each try to start the desktop saw, where it did not start.
    const std::string& Why() const { return m_why; }
    // The display goes away, as at a logout.
    void Lose() { m_x->End(); }

    // The shown windows (or all made) whose titles match the pattern (a regular expression), by their ids.
    std::vector<std::string> Windows(const std::string& title, bool shown = true) const
    {
        std::vector<std::string> ids;
        const std::string output =
            Xdotool(std::string("search ") + (shown ? "--onlyvisible " : "") + "--name '" + title + "'");
        for (size_t at = 0, end; at < output.size(); at = end + 1)
        {
            end = std::min(output.find('\n', at), output.size());
            if (end > at)
                ids.push_back(output.substr(at, end - at));
        }
        return ids;
    }
    // Waits until a window of the title shows (at most seconds; or is made, not yet shown); its id, or empty.
    std::string WaitFor(const std::string& title, int seconds = kShowSeconds, bool shown = true) const
    {
        std::string id;
        Within(seconds,
               [&]
               {
                   const std::vector<std::string> ids = Windows(title, shown);
                   id = ids.empty() ? "" : ids.front();
                   return !id.empty();
               });
        return id;
    }
    // Waits until no window of the title shows; false when one still does.
    bool WaitGone(const std::string& title) const
    {
        return Within(kShowSeconds, [&] { return Windows(title).empty(); });
    }
    // Activates the window and gives it the keys (xdotool's names: "ctrl+p", "Return", "alt+F4", "n").
    void Keys(const std::string& window, const std::string& keys) const
    {
        Xdotool("windowactivate --sync " + window);
        Xdotool("key --clearmodifiers " + keys);
    }
    // The keys, sent to the window as they are (no activation): they come in when its program reads them.
    void SendKeys(const std::string& window, const std::string& keys) const
    {
        Xdotool("key --window " + window + " " + keys);
    }
    // A click at a point of the window, given as fractions of its width and height.
    void Click(const std::string& window, double x, double y) const
    {
        const auto [width, height] = Size(window);
        if (width == 0)
            return;
        Xdotool("mousemove --window " + window + " " + std::to_string(static_cast<int>(x * width)) + " " +
                std::to_string(static_cast<int>(y * height)) + " click 1");
    }
    // The window's width and height (0, 0 where it is not found).
    std::pair<int, int> Size(const std::string& window) const
    {
        int width = 0, height = 0;
        if (std::sscanf(Xdotool("getwindowgeometry " + window).c_str(), "%*[^G]Geometry: %dx%d", &width,
                        &height) != 2)
            return {0, 0};
        return {width, height};
    }
    // The window's close box, as the window manager passes it on (its WM_DELETE_WINDOW).
    void Close(const std::string& window) const { Run("wmctrl -i -c " + window); }
    // The window that is active, by its id.
    std::string Active() const
    {
        std::string id = Xdotool("getactivewindow");
        while (!id.empty() && id.back() == '\n')
            id.pop_back();
        return id;
    }
    // The keys, given to the window that is active (a click may have made it so).
    void KeysToActive(const std::string& keys) const { Xdotool("key --clearmodifiers " + keys); }
    // Activates the window and types the text into it.
    void Type(const std::string& window, const std::string& text) const
    {
        Xdotool("windowactivate --sync " + window);
        Xdotool("type '" + text + "'");
    }
    // The windows of the process that show (its menus too), each as its id and title.
    std::vector<std::string> WindowsOf(pid_t pid) const
    {
        std::vector<std::string> shown;
        const std::string output = Xdotool("search --onlyvisible --pid " + std::to_string(pid));
        for (size_t at = 0, end; at < output.size(); at = end + 1)
        {
            end = std::min(output.find('\n', at), output.size());
            if (end > at)
            {
                const std::string id = output.substr(at, end - at);
                std::string title = Xdotool("getwindowname " + id);
                while (!title.empty() && title.back() == '\n')
                    title.pop_back();
                shown.push_back(id + " \"" + title + "\"");
            }
        }
        return shown;
    }
    // The window maximised (or restored) by the window manager, as its maximise button does.
    void Maximise(const std::string& window, bool on) const
    {
        Run("wmctrl -i -r " + window + " -b " + (on ? "add" : "remove") + ",maximized_vert,maximized_horz");
    }
    // Whether the window manager shows the window maximised.
    bool Maximised(const std::string& window) const
    {
        const std::string state = Run("xprop -id " + window + " _NET_WM_STATE");
        return state.find("_NET_WM_STATE_MAXIMIZED_VERT") != std::string::npos &&
               state.find("_NET_WM_STATE_MAXIMIZED_HORZ") != std::string::npos;
    }
    // The window of the title, once it shows, gets the keys that close it (or make a window of the title
    // next); false when it does not show or stays. Keys that come before its program takes them (a busy
    // machine) are lost: they are given again while it still shows and nothing next is made.
    bool Answer(const std::string& title, const std::string& keys, const std::string& next = "") const
    {
        const std::string window = WaitFor(title);
        for (int tries = 0; tries < 10 && !window.empty(); ++tries)
        {
            Keys(window, keys);
            if (Within(kRetrySeconds, [&]
                       { return (!next.empty() && !Windows(next, false).empty()) || !Shows(title, window); }))
                return true;
        }
        return false;
    }
    // The window gets the keys that open a window of the title, given again while none shows; false when
    // none shows. Once one shows, the window takes no input: keys given again do nothing.
    bool Open(const std::string& window, const std::string& keys, const std::string& title) const
    {
        for (int tries = 0; tries < 10; ++tries)
        {
            Keys(window, keys);
            if (!WaitFor(title, kRetrySeconds).empty())
                return true;
        }
        return false;
    }

private:
    void EndManager()
    {
        if (m_manager > 0)
        {
            kill(m_manager, SIGKILL);
            waitpid(m_manager, nullptr, 0);
        }
        m_manager = -1;
    }
    // The time keys are given to take effect before they are given again.
    static constexpr int kRetrySeconds = 5;
    bool Shows(const std::string& title, const std::string& window) const
    {
        const std::vector<std::string> ids = Windows(title);
        return std::find(ids.begin(), ids.end(), window) != ids.end();
    }
    std::string Xdotool(const std::string& arguments) const { return Run("xdotool " + arguments); }
    // A tool of the desktop run on it, its output.
    std::string Run(const std::string& tool) const
    {
        const std::string command = "DISPLAY=" + m_x->Display() + " timeout " + std::to_string(kShowSeconds) +
                                    " " + tool + " 2>/dev/null";
        std::string output;
        if (std::FILE* pipe = popen(command.c_str(), "r"))
        {
            char buffer[256];
            for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;)
                output.append(buffer, n);
            pclose(pipe);
        }
        return output;
    }

    std::unique_ptr<XServer> m_x;
    pid_t m_manager = -1;
    bool m_ready = false;
    std::string m_why;
};

// What a window made for itself to last while it runs, and left when it did not end cleanly: its work
// folder ("~PID" in the data folder) and the socket that takes projects from other starts.
inline std::vector<std::string> LeftOf(const User& user, pid_t pid)
{
    std::vector<std::string> left;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(user.root))
    {
        const std::string name = entry.path().filename().string();
        if (name == "~" + std::to_string(pid) || entry.path().extension() == ".sock")
            left.push_back(entry.path().string());
    }
    return left;
}

// How a window ended: by itself and without a fault, its project holding what it held (original) and
// guarded by none; after its ordinary shut-down (shutDown) with 0, and nothing of its own left.
inline void ExpectEndedCleanly(const User& user, const Started& window, const Result& result,
                               const std::string& project, const std::string& original, bool shutDown = true)
{
    EXPECT_TRUE(result.exited) << "no signal ended it";
    EXPECT_FALSE(SanitizerReport(result.errors)) << result.errors;
    EXPECT_FALSE(win32::IsGuardedElsewhere(project));
    EXPECT_TRUE(ReadFile(project) == original) << project << " as it was";
    if (!shutDown)
        return;
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(LeftOf(user, window.Pid()), std::vector<std::string>());
}
} // namespace krvlbtest
