// The program as a process: run it for a fresh user with the arguments and environment given, and read
// its exit status and standard error.
#pragma once

#include <csignal>
#include <fcntl.h>
#include <filesystem>
#include <algorithm>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <iterator>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace krvlbtest
{
struct Result
{
    bool exited = false; // ended by itself (no signal)
    int status = -1;
    std::string errors;
};

// A fresh user: its own configuration, data, home and lock folders under one temporary folder.
class User
{
public:
    User()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "krvlb-e2e-XXXXXX").string();
        root = mkdtemp(pattern.data());
        for (const char* sub : {"config", "data", "home", "runtime"})
            std::filesystem::create_directories(root + "/" + sub);
        std::filesystem::permissions(root + "/runtime", std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::replace);
    }
    ~User()
    {
        std::error_code ec;
        std::filesystem::remove_all(root, ec);
    }
    User(const User&) = delete;
    User& operator=(const User&) = delete;

    std::vector<std::string> Environment() const
    {
        std::vector<std::string> env = {"XDG_CONFIG_HOME=" + root + "/config",
                                        "XDG_DATA_HOME=" + root + "/data",
                                        "HOME=" + root + "/home",
                                        "XDG_RUNTIME_DIR=" + root + "/runtime",
                                        "KRVLB_REGISTRY=" + root + "/registry.xml",
                                        "KRVLB_MACHINE_REGISTRY=" + root + "/machine.xml",
                                        "QT_QPA_PLATFORM=offscreen"};
        // An extra setting takes the place of a default one of the same name.
        for (const std::string& extra : extras)
        {
            const std::string name = extra.substr(0, extra.find('=') + 1);
            std::erase_if(env, [&](const std::string& e) { return e.rfind(name, 0) == 0; });
            env.push_back(extra);
        }
        return env;
    }
    std::string Path(const std::string& relative) const { return root + "/" + relative; }

    std::string root;
    std::vector<std::string> extras;
};

// The time a run of the program is given before it is stopped (the tests' limits,
// cmake/KrvlbHelpers.cmake).
constexpr int kRunSeconds = KRVLB_RUN_SECONDS;
// The longest a test waits for a window it started (to start, to reach a state, to end) or for a start
// that hands its project to one: far above what it takes in the slowest build. A wait that runs out fails,
// naming what it waited for.
constexpr int kWindowSeconds = 60;

// Strings as exec takes them: pointers into them, a null at the end.
inline std::vector<char*> Pointers(std::vector<std::string>& strings)
{
    std::vector<char*> pointers;
    for (std::string& s : strings)
        pointers.push_back(s.data());
    pointers.push_back(nullptr);
    return pointers;
}

// The environment of a run of the user: the caller's, without its folders, settings and display, and the
// user's settings in place of the caller's of the same name.
inline std::vector<std::string> RunEnvironment(const User& user)
{
    const std::vector<std::string> own = user.Environment();
    auto set = [&](const std::string& name)
    {
        return std::any_of(own.begin(), own.end(),
                           [&](const std::string& e) { return e.rfind(name + "=", 0) == 0; });
    };
    std::vector<std::string> env;
    for (char** e = environ; *e != nullptr; ++e)
    {
        std::string entry = *e;
        std::string name = entry.substr(0, entry.find('='));
        if (name.rfind("XDG_", 0) != 0 && name != "HOME" && name.rfind("KRVLB_", 0) != 0 &&
            name != "QT_QPA_PLATFORM" && !set(name))
            env.push_back(entry);
    }
    for (const std::string& e : own)
        env.push_back(e);
    return env;
}

// Starts the program of args[0] (found on PATH) for the user, its standard error into the file errors and
// its standard output into the descriptor output, or nowhere, in the folder (default: this one); its
// process, or -1.
inline pid_t Spawn(const User& user, std::vector<std::string> args, const std::string& errors,
                   int output = -1, const std::string& folder = "")
{
    std::vector<char*> argv = Pointers(args);
    std::vector<std::string> env = RunEnvironment(user);
    std::vector<char*> envp = Pointers(env);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 2, errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (output >= 0)
        posix_spawn_file_actions_adddup2(&actions, output, 1);
    else
        posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    if (!folder.empty())
        posix_spawn_file_actions_addchdir_np(&actions, folder.c_str());
    pid_t pid = -1;
    if (posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), envp.data()) != 0)
        pid = -1;
    posix_spawn_file_actions_destroy(&actions);
    return pid;
}

// Runs program (default: the built program) with the arguments in the folder (default: this one); waits at
// most seconds. Its standard output goes to the descriptor output, or nowhere.
inline Result RunProgram(const User& user, const std::vector<std::string>& arguments,
                         std::string program = "", int seconds = kRunSeconds, const std::string& folder = "",
                         int output = -1)
{
    if (program.empty())
        program = std::string(KRVLB_BIN_DIR) + "/krvlb";
    const std::string errors = user.Path("stderr.txt");
    std::vector<std::string> args = {"timeout", std::to_string(seconds), program};
    args.insert(args.end(), arguments.begin(), arguments.end());
    Result result;
    if (const pid_t pid = Spawn(user, args, errors, output, folder); pid > 0)
    {
        int status = 0;
        waitpid(pid, &status, 0);
        // timeout ends with 124 when it had to stop the program, 128+n when the program died of signal n.
        result.exited = WIFEXITED(status) && WEXITSTATUS(status) != 124 && WEXITSTATUS(status) < 128;
        result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    std::ifstream in(errors, std::ios::binary);
    result.errors.assign(std::istreambuf_iterator<char>(in), {});
    return result;
}

// A start with the project that hands it to the user's running window, which answers at once; its result.
// One that has not ended within kWindowSeconds is stopped, with a failure that names it.
inline Result HandOverStart(const User& user, const std::string& project)
{
    Result result = RunProgram(user, {project}, "", kWindowSeconds);
    if (result.status == 124)
        ADD_FAILURE() << "waited " << kWindowSeconds << " s for the start with '" << project
                      << "' to end; it was stopped";
    return result;
}

// The program started for the user, running while the test acts on it (a window): its standard error goes
// to NAME-stderr.txt in the user's folder. One still running when the object goes is killed.
class Started
{
public:
    Started(const User& user, const std::vector<std::string>& arguments, const std::string& name = "window")
        : m_name(name), m_errors(user.Path(name + "-stderr.txt"))
    {
        std::vector<std::string> args = {std::string(KRVLB_BIN_DIR) + "/krvlb"};
        args.insert(args.end(), arguments.begin(), arguments.end());
        m_pid = Spawn(user, args, m_errors);
    }
    ~Started()
    {
        if (m_pid > 0)
        {
            kill(m_pid, SIGKILL);
            waitpid(m_pid, nullptr, 0);
        }
    }
    Started(const Started&) = delete;
    Started& operator=(const Started&) = delete;

    pid_t Pid() const { return m_pid; }
    // Waits until the condition holds while it runs, at most seconds; false when it ended first, or (a
    // failure that names the run) when the time ran out.
    bool WaitUntil(const std::function<bool()>& condition, int seconds = kWindowSeconds)
    {
        for (int waited = 0; m_pid > 0 && waited < seconds * 100; ++waited)
        {
            if (condition())
                return true;
            if (waitpid(m_pid, &m_status, WNOHANG) == m_pid)
                m_pid = -1;
            else
                usleep(10000);
        }
        if (m_pid > 0)
            ADD_FAILURE() << "waited " << seconds << " s for the program started as '" << m_name
                          << "' to come where the test waits for it";
        return false;
    }
    // Waits until it runs its window's message loop: it catches the signals that end a window then
    // (SIGTERM, SIGHUP and SIGINT, as /proc says).
    bool WaitForItsLoop(int seconds = kWindowSeconds)
    {
        const unsigned long ending = (1ul << (SIGTERM - 1)) | (1ul << (SIGHUP - 1)) | (1ul << (SIGINT - 1));
        const std::string status = "/proc/" + std::to_string(m_pid) + "/status";
        return WaitUntil(
            [&]
            {
                std::ifstream in(status);
                for (std::string line; std::getline(in, line);)
                    if (line.rfind("SigCgt:", 0) == 0)
                        return (std::stoul(line.substr(7), nullptr, 16) & ending) == ending;
                return false;
            },
            seconds);
    }
    void Signal(int signal) const { kill(m_pid, signal); }
    // Whether it is stopped (by SIGSTOP), as /proc says.
    bool Stopped() const
    {
        std::ifstream in("/proc/" + std::to_string(m_pid) + "/stat");
        std::string stat((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        const size_t name = stat.rfind(')');
        return name != std::string::npos && stat.size() > name + 2 && stat[name + 2] == 'T';
    }
    // Waits until it ends, at most seconds: then it is killed (a failure that names the run).
    Result Wait(int seconds = kWindowSeconds)
    {
        for (int waited = 0; m_pid > 0 && waited < seconds * 100; ++waited)
        {
            if (waitpid(m_pid, &m_status, WNOHANG) == m_pid)
                m_pid = -1;
            else
                usleep(10000);
        }
        Result result;
        if (m_pid > 0)
        {
            ADD_FAILURE() << "waited " << seconds << " s for the program started as '" << m_name
                          << "' to end; it is killed";
            kill(m_pid, SIGKILL);
            waitpid(m_pid, &m_status, 0);
            m_pid = -1;
        }
        else
        {
            result.exited = WIFEXITED(m_status);
            result.status = WIFEXITED(m_status) ? WEXITSTATUS(m_status) : -1;
        }
        std::ifstream in(m_errors, std::ios::binary);
        result.errors.assign(std::istreambuf_iterator<char>(in), {});
        return result;
    }

private:
    std::string m_name;
    std::string m_errors;
    pid_t m_pid = -1;
    int m_status = 0;
};

// Whether a sanitizer (the sanitizer build) reported a fault in what a run wrote on standard error.
inline bool SanitizerReport(const std::string& errors)
{
    return errors.find("Sanitizer") != std::string::npos ||
           errors.find("runtime error:") != std::string::npos;
}

inline std::string ReadFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// The path the head of a text output names ("File              : "), its lines joined where the page width
// wrapped it.
inline std::string HeadPath(const std::string& text)
{
    const std::string head = "File              : ";
    const size_t at = text.find(head);
    if (at == std::string::npos)
        return {};
    std::string path;
    for (size_t from = at + head.size(); from < text.size();)
    {
        const size_t end = std::min(text.find('\n', from), text.size());
        std::string line = text.substr(from, end - from);
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        line.erase(line.find_last_not_of(' ') + 1);
        path += line;
        from = end + 1;
        // A wrapped path goes on in the column of the value.
        if (text.compare(from, 20, std::string(20, ' ')) != 0 || from + 20 >= text.size() ||
            text[from + 20] == ' ')
            break;
        from += 20;
    }
    return path;
}

inline std::string Example(const char* name)
{
    return std::string(KRVLB_SOURCE_DIR) + "/examples/" + name;
}
} // namespace krvlbtest
