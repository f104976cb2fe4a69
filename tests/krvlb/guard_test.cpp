// The program as a process beside a copy that has a project open: the guard every copy sees, whatever
// its user or environment; the program's private folder that no other user can take; a lock that cannot
// be made.
#include "run.h"

#include <gtest/gtest.h>
#include <testkit.h>
#include <win32/win32.h>

#include <csignal>
#include <cstring>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace
{
using namespace krvlbtest;
namespace fs = std::filesystem;

// Another copy that has a project open: a process that holds the project's guard until it is killed.
class Holder
{
public:
    explicit Holder(const std::string& project)
    {
        int ready[2];
        if (pipe(ready) != 0)
            return;
        m_pid = fork();
        if (m_pid == 0)
        {
            close(ready[0]);
            win32::FileGuard guard;
            const char held = guard.Hold(project) ? 'y' : 'n';
            if (write(ready[1], &held, 1) == 1)
                pause(); // until it is killed
            _exit(0);
        }
        close(ready[1]);
        char held = 0;
        m_held = m_pid > 0 && read(ready[0], &held, 1) == 1 && held == 'y';
        close(ready[0]);
    }
    ~Holder() { Crash(); }
    Holder(const Holder&) = delete;
    Holder& operator=(const Holder&) = delete;
    bool Held() const { return m_held; }
    // Killed, as by a crash: it ends nothing of its own.
    void Crash()
    {
        if (m_pid <= 0)
            return;
        kill(m_pid, SIGKILL);
        waitpid(m_pid, nullptr, 0);
        m_pid = 0;
    }

private:
    pid_t m_pid = 0;
    bool m_held = false;
};

// Every folder from the test's temporary folder's parent down to path may be passed by another user.
void PassableToOthers(const std::string& path)
{
    const fs::path top = fs::temp_directory_path().parent_path();
    for (fs::path p = path; !p.empty() && p != p.root_path(); p = p.parent_path())
    {
        struct stat st
        {
        };
        if (stat(p.c_str(), &st) == 0 && st.st_uid == geteuid())
            chmod(p.c_str(), (st.st_mode & 07777) | 0011);
        if (p == top)
            break;
    }
}

void OwnedBy(const std::string& root, uid_t uid)
{
    ASSERT_EQ(chown(root.c_str(), uid, uid), 0);
    for (const auto& entry : fs::recursive_directory_iterator(root))
        ASSERT_EQ(lchown(entry.path().c_str(), uid, uid), 0);
}

TEST(ProjectGuard, NoRunOfAnyUserOrEnvironmentSavesOverAProjectAnotherCopyHasOpen)
{
    // The lock was in the private folder that $XDG_RUNTIME_DIR or $TMPDIR picked: a run without
    // XDG_RUNTIME_DIR (cron, su, a service), with another TMPDIR, or of a colleague in a shared project
    // folder replaced the open project, exit 0.
    User user;
    const std::string w = user.Path("w");
    fs::create_directories(w);
    chmod(w.c_str(), 0777); // a project folder shared with colleagues
    const std::string project = w + "/p.vlb", theirs = Example("slab-250.vlb");
    fs::copy_file(Example("beam-300x500.vlb"), project);
    chmod(project.c_str(), 0666);
    const std::string original = ReadFile(project);
    fs::create_directories(user.Path("other-tmp"));
    fs::create_directories(user.Path("other-runtime"));
    chmod(user.Path("other-runtime").c_str(), 0700);
    User colleague;
    const bool twoUsers = geteuid() == 0; // only root can be another user
    // The colleague runs a copy of the program and saves a copy of the other project, both in its own
    // folder: the build and the sources may lie in a folder only their owner may pass.
    const std::string colleagueBin = colleague.Path("bin"), colleagueTheirs = colleague.Path("theirs.vlb");
    std::vector<std::string> colleagueEnvironment;
    if (twoUsers)
    {
        fs::create_directories(colleagueBin);
        for (const auto& entry : fs::directory_iterator(KRVLB_BIN_DIR))
            if (entry.is_regular_file())
                fs::copy_file(entry.path(), colleagueBin + "/" + entry.path().filename().string());
        fs::copy_file(theirs, colleagueTheirs);
        // The sanitizers' suppressions, where the test runs under them, from the colleague's folder too.
        for (const char* name : {"ASAN_OPTIONS", "UBSAN_OPTIONS", "LSAN_OPTIONS"})
        {
            std::string options = getenv(name) ? getenv(name) : "";
            const size_t at = options.find("suppressions=");
            if (at == std::string::npos)
                continue;
            const size_t from = at + std::strlen("suppressions="), end = options.find(':', from);
            const std::string file = options.substr(from, end == std::string::npos ? end : end - from);
            const std::string copy = colleague.Path(std::string(name) + ".supp");
            fs::copy_file(file, copy);
            options.replace(from, file.size(), copy);
            colleagueEnvironment.push_back(std::string(name) + "=" + options);
        }
        PassableToOthers(w);
        PassableToOthers(colleague.root);
        OwnedBy(colleague.root, 65534);
    }
    struct Run
    {
        const char* who;
        User* as;
        std::vector<std::string> extras;
        bool colleague;
    };
    std::vector<Run> runs = {
        {"the same user without XDG_RUNTIME_DIR and another TMPDIR",
         &user,
         {"XDG_RUNTIME_DIR=", "TMPDIR=" + user.Path("other-tmp"),
          "KRVLB_SYSTEM_TMPDIR=" + user.Path("other-tmp")},
         false},
        {"the same user with another XDG_RUNTIME_DIR",
         &user,
         {"XDG_RUNTIME_DIR=" + user.Path("other-runtime")},
         false},
    };
    if (twoUsers)
        runs.push_back({"a colleague", &colleague, colleagueEnvironment, true});
    auto saveOver = [&](const Run& run)
    {
        User& as = *run.as;
        as.extras = run.extras;
        if (!run.colleague)
            return RunProgram(as, {theirs, "/saveas=" + project});
        return RunProgram(as,
                          {"--reuid=65534", "--regid=65534", "--clear-groups", colleagueBin + "/krvlb",
                           colleagueTheirs, "/saveas=" + project},
                          "setpriv");
    };
    {
        Holder window(project);
        ASSERT_TRUE(window.Held());
        for (const Run& run : runs)
        {
            SCOPED_TRACE(run.who);
            const Result result = saveOver(run);
            EXPECT_TRUE(result.exited);
            EXPECT_EQ(result.status, 1) << result.errors;
            EXPECT_NE(result.errors.find("Another running copy of the program has this project open."),
                      std::string::npos)
                << result.errors;
            EXPECT_EQ(ReadFile(project), original);
        }
        // Killed as by a crash: nothing of it stops anyone.
        window.Crash();
        for (const Run& run : runs)
        {
            SCOPED_TRACE(run.who);
            const Result result = saveOver(run);
            EXPECT_EQ(result.status, 0) << result.errors;
            EXPECT_EQ(ReadFile(project), ReadFile(theirs));
            fs::remove(project);
            fs::copy_file(Example("beam-300x500.vlb"), project);
            chmod(project.c_str(), 0666);
        }
    }
    // A window whose folder was renamed guards the file it read, wherever it is now, and not the new
    // project made in its old place.
    const std::string job = user.Path("job"), old = user.Path("job-old");
    fs::create_directories(job);
    fs::copy_file(Example("beam-300x500.vlb"), job + "/p.vlb");
    Holder window(job + "/p.vlb");
    ASSERT_TRUE(window.Held());
    fs::rename(job, old);
    fs::create_directories(job);
    fs::copy_file(Example("beam-300x500.vlb"), job + "/p.vlb");
    user.extras.clear();
    EXPECT_EQ(RunProgram(user, {theirs, "/saveas=" + old + "/p.vlb"}).status, 1);
    EXPECT_EQ(ReadFile(old + "/p.vlb"), original);
    EXPECT_EQ(RunProgram(user, {theirs, "/saveas=" + job + "/p.vlb"}).status, 0);
    EXPECT_EQ(ReadFile(job + "/p.vlb"), ReadFile(theirs));
}

TEST(PrivateFolder, NothingAnotherUserMakesInTheTemporaryFoldersStopsARun)
{
    // Without XDG_RUNTIME_DIR a file, a link or a folder named krvlb-<uid> that another user made first
    // in $TMPDIR and the system's temporary folder ended every run, a /txt that only reads too: "No folder
    // of the user's own can take the program's locks", exit 1.
    const std::string own = "krvlb-" + std::to_string(geteuid());
    for (const std::string& form : testkit::TakenNameForms())
    {
        SCOPED_TRACE(form);
        User user;
        ASSERT_TRUE(testkit::TakeNameInSharedFolders(user.root, own, form));
        user.extras = {"XDG_RUNTIME_DIR=", "TMPDIR=" + user.Path("tmp"),
                       "KRVLB_SYSTEM_TMPDIR=" + user.Path("system")};
        const Result result = RunProgram(user, {Example("beam-300x500.vlb"), "/txt=" + user.Path("o.txt"),
                                                "/saveas=" + user.Path("o.vlb")});
        EXPECT_TRUE(result.exited);
        EXPECT_EQ(result.status, 0) << result.errors;
        EXPECT_EQ(result.errors.find("No folder of the user's own"), std::string::npos) << result.errors;
        EXPECT_NE(ReadFile(user.Path("o.txt")).find("Beam 300x500"), std::string::npos);
        EXPECT_EQ(ReadFile(user.Path("o.vlb")), ReadFile(Example("beam-300x500.vlb")));
        // The run's own folder goes with it; what the other user made stays as it was.
        for (const char* shared : {"tmp", "system"})
            for (const auto& entry : fs::directory_iterator(user.Path(shared)))
                EXPECT_NE(entry.path().filename().string().rfind(own + "-", 0), 0u) << entry.path();
        for (const char* shared : {"tmp", "system"})
            EXPECT_TRUE(fs::exists(fs::symlink_status(user.Path(std::string(shared) + "/" + own))));
        EXPECT_TRUE(fs::is_empty(user.Path("elsewhere")));
    }
}

TEST(Locks, WhereTheProgramCannotMakeItsLocksTheRunSaysWhyAndStillWritesItsOutputs)
{
    // A private folder on a file system with no free inode: /txt and /saveas ended with exit 1 and nothing
    // on standard error. The folder is made to refuse every new file by a library preloaded into the
    // program (tests/krvlb/failcreate.cpp): its open() fails as the kernel's would.
    for (const char* error : {"ENOSPC", "EDQUOT"})
    {
        SCOPED_TRACE(error);
        User user;
        const std::string folder = user.Path("runtime/krvlb");
        const char* asan = std::getenv("ASAN_OPTIONS");
        user.extras = {std::string("LD_PRELOAD=") + KRVLB_FAILCREATE, "FAILCREATE_FOLDER=" + folder,
                       std::string("FAILCREATE_ERRNO=") + error,
                       std::string("ASAN_OPTIONS=") + (asan != nullptr ? asan : "") +
                           ":verify_asan_link_order=0"};
        const Result result = RunProgram(user, {Example("beam-300x500.vlb"), "/txt=" + user.Path("o.txt"),
                                                "/saveas=" + user.Path("o.vlb")});
        EXPECT_TRUE(result.exited);
        EXPECT_EQ(result.status, 0) << result.errors;
        const std::string why =
            std::string(error) == "ENOSPC" ? "No space left on device" : "Disk quota exceeded";
        const std::string said = "The program cannot make its lock '" + folder + "/";
        const size_t at = result.errors.find(said);
        EXPECT_NE(at, std::string::npos) << result.errors;
        EXPECT_NE(result.errors.find(".lock': " + why + ".", at), std::string::npos) << result.errors;
        EXPECT_EQ(result.errors.find(said, at + 1), std::string::npos) << "said once";
        EXPECT_NE(ReadFile(user.Path("o.txt")).find("Beam 300x500"), std::string::npos);
        EXPECT_EQ(ReadFile(user.Path("o.vlb")), ReadFile(Example("beam-300x500.vlb")));
    }
}
} // namespace
