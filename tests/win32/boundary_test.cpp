// The one boundary for files: what a path names, the one writer, the one lock and the private folder.
#include "fixture.h"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <climits>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <thread>
#include <testkit.h>
#include <unistd.h>
#include <vector>
#include <win32/replace.h>
#include <win32/win32.h>

namespace
{
namespace fs = std::filesystem;
using win32test::InChild;
using win32test::InFolder;

// An environment variable set (or unset, for nullptr) while the object lives.
class Setting
{
public:
    Setting(const char* name, const char* value) : m_name(name)
    {
        const char* old = std::getenv(name);
        m_had = old != nullptr;
        m_old = m_had ? old : "";
        if (value != nullptr)
            setenv(name, value, 1);
        else
            unsetenv(name);
    }
    ~Setting()
    {
        if (m_had)
            setenv(m_name.c_str(), m_old.c_str(), 1);
        else
            unsetenv(m_name.c_str());
    }
    Setting(const Setting&) = delete;
    Setting& operator=(const Setting&) = delete;

private:
    std::string m_name, m_old;
    bool m_had = false;
};

TEST(FileIdentity, EverySpellingOfAFileIsOneFile)
{
    // The open-project lock was named by the path's text: "./p.vlb" or a link to it met no lock.
    testkit::TempDrive c;
    win32test::MakeSpellingsOfOneProject(c);
    const std::string project = c.Native("w/p.vlb");
    InFolder here(c.Native("w"));
    for (const std::string& spelling :
         {std::string("p.vlb"), std::string("./p.vlb"), c.Native("w//p.vlb"), std::string("sub/../p.vlb"),
          std::string("link.vlb"), c.Native("linked-w/p.vlb"), c.Native("w/./sub/../link.vlb")})
    {
        SCOPED_TRACE(spelling);
        EXPECT_TRUE(win32::IsSameFile(spelling, project));
    }
    // Other files: another name, the case twin, and ".." after a link that leads elsewhere.
    for (const std::string& other :
         {std::string("q.vlb"), std::string("P.vlb"), std::string("deeper/../p.vlb")})
    {
        SCOPED_TRACE(other);
        EXPECT_FALSE(win32::IsSameFile(other, project));
    }
    // A file not there yet is the place a write lands, under every spelling; a link that leads to a file
    // not there yet is the place it leads to.
    EXPECT_TRUE(win32::IsSameFile("./new.vlb", c.Native("linked-w/sub/../new.vlb")));
    fs::create_symlink("later.vlb", c.Native("w/soon.vlb"));
    EXPECT_TRUE(win32::IsSameFile("soon.vlb", c.Native("w/later.vlb")));
}

// The writers of the program, each given a native name: the output writer, the settings writer, a copy
// and a file made anew through a handle.
struct Writer
{
    const char* name;
    bool (*write)(const std::string& native, const std::string& data);
};

// The inside form of a native name, relative or absolute.
std::string Inside(const std::string& native)
{
    if (!native.empty() && native[0] == '/')
        return win32::InsidePath(native);
    std::string inside = native;
    std::replace(inside.begin(), inside.end(), '/', '\\');
    return inside;
}

const Writer kWriters[] = {
    {"WriteOutputFile",
     [](const std::string& native, const std::string& data) { return win32::WriteOutputFile(native, data); }},
    {"WriteFileReplacing", [](const std::string& native, const std::string& data)
     { return win32::WriteFileReplacing(native, data); }},
    {"CopyFileA",
     [](const std::string& native, const std::string& data)
     {
         const std::string source = fs::temp_directory_path() / "copy-source";
         std::ofstream(source, std::ios::binary) << data;
         const bool copied = CopyFileA(win32::InsidePath(source).c_str(), Inside(native).c_str(), FALSE);
         fs::remove(source);
         return copied;
     }},
    {"CreateFileA",
     [](const std::string& native, const std::string& data)
     {
         HANDLE h = CreateFileA(Inside(native).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                FILE_ATTRIBUTE_NORMAL, nullptr);
         DWORD written = 0;
         const bool ok = h != INVALID_HANDLE_VALUE &&
                         WriteFile(h, data.data(), static_cast<DWORD>(data.size()), &written, nullptr);
         return h != INVALID_HANDLE_VALUE && CloseHandle(h) && ok;
     }},
};

TEST(OneWriter, EveryWriterWritesEachSpellingWhereWritePlaceSays)
{
    // A copy and a file made through a handle found their own place: "/dev/fd/N" replaced or emptied the
    // file behind the descriptor, and a link to a file not there yet made that file.
    testkit::TempDrive c;
    for (const char* file : {"w/p.txt", "elsewhere/p.txt", "elsewhere/q.txt"})
        c.WriteFile(file, "old");
    fs::create_directories(c.Native("w/sub"));
    fs::create_directories(c.Native("elsewhere/deeper"));
    fs::create_symlink("p.txt", c.Native("w/link.txt"));
    fs::create_symlink("link.txt", c.Native("w/chain.txt"));
    fs::create_symlink(c.Native("elsewhere/q.txt"), c.Native("w/to-elsewhere.txt"));
    fs::create_symlink("later.txt", c.Native("w/soon.txt"));
    fs::create_symlink(c.Native("w"), c.Native("linked-w"));
    fs::create_symlink(c.Native("elsewhere/deeper"), c.Native("w/deeper"));
    c.WriteFile("log.txt", "log:");
    const int log = open(c.Native("log.txt").c_str(), O_WRONLY | O_APPEND | O_CLOEXEC);
    ASSERT_GE(log, 0);
    win32::TakeGivenDescriptors();
    struct stat logBefore
    {
    };
    ASSERT_EQ(fstat(log, &logBefore), 0);
    const std::string root = fs::canonical(c.Root());
    const std::string descriptor = "/proc/" + std::to_string(getpid()) + "/fd/" + std::to_string(log);
    InFolder here(c.Native("w"));
    const struct
    {
        std::string spelling;
        std::string place; // where WritePlace says the write lands
        std::string lands; // the file that then holds the bytes; empty: every writer refuses
    } spellings[] = {
        {"p.txt", root + "/w/p.txt", "w/p.txt"},
        {"./p.txt", root + "/w/p.txt", "w/p.txt"},
        {c.Native("w//p.txt"), root + "/w/p.txt", "w/p.txt"},
        {"sub/../p.txt", root + "/w/p.txt", "w/p.txt"},
        {"link.txt", root + "/w/p.txt", "w/p.txt"},
        {"chain.txt", root + "/w/p.txt", "w/p.txt"},
        {c.Native("linked-w/p.txt"), root + "/w/p.txt", "w/p.txt"},
        {"deeper/../p.txt", root + "/elsewhere/p.txt", "elsewhere/p.txt"},
        {"to-elsewhere.txt", root + "/elsewhere/q.txt", "elsewhere/q.txt"},
        {"soon.txt", root + "/w/later.txt", ""},
        {"/dev/fd/" + std::to_string(log), descriptor, "log.txt"},
    };
    std::string logged = "log:";
    for (const auto& k : spellings)
    {
        SCOPED_TRACE(k.spelling);
        EXPECT_EQ(win32::WritePlace(k.spelling), k.place);
        for (const Writer& writer : kWriters)
        {
            SCOPED_TRACE(writer.name);
            const std::string data = std::string(writer.name) + " of " + k.spelling;
            EXPECT_EQ(writer.write(k.spelling, data), !k.lands.empty());
            if (k.lands == "log.txt")
            {
                EXPECT_EQ(c.ReadFile("log.txt"), logged += data);
            }
            else if (!k.lands.empty())
            {
                EXPECT_EQ(c.ReadFile(k.lands), data);
            }
        }
    }
    struct stat logAfter
    {
    };
    ASSERT_EQ(stat(c.Native("log.txt").c_str(), &logAfter), 0);
    EXPECT_EQ(logAfter.st_ino, logBefore.st_ino) << "the file behind a descriptor is never replaced";
    close(log);
    for (const char* link : {"w/link.txt", "w/chain.txt", "w/to-elsewhere.txt", "w/soon.txt"})
        EXPECT_TRUE(fs::is_symlink(c.Native(link))) << link;
    EXPECT_FALSE(fs::exists(fs::symlink_status(c.Native("w/later.txt"))));
    // Nothing but these: no temporary left anywhere.
    std::vector<std::string> names;
    for (const auto& entry : fs::recursive_directory_iterator(c.Root()))
        names.push_back(entry.path().lexically_relative(c.Root()).string());
    std::sort(names.begin(), names.end());
    const std::vector<std::string> expected = {
        "elsewhere", "elsewhere/deeper",  "elsewhere/p.txt", "elsewhere/q.txt", "linked-w", "log.txt",
        "w",         "w/chain.txt",       "w/deeper",        "w/link.txt",      "w/p.txt",  "w/soon.txt",
        "w/sub",     "w/to-elsewhere.txt"};
    EXPECT_EQ(names, expected);
}

TEST(OneWriter, ACopyKilledOrFailingLeavesTheTargetWholeAndNoTemporaryBehind)
{
    // A copy made its own ".krcopy-" temporary, held by nothing: one that a killed copy left stayed for good.
    testkit::TempDrive c;
    c.WriteFile("target.txt", "old");
    ASSERT_EQ(mkfifo(c.Native("source").c_str(), 0600), 0);
    const std::string source = win32::InsidePath(c.Native("source"));
    const std::string target = win32::InsidePath(c.Native("target.txt"));
    const pid_t copier = fork();
    if (copier == 0)
        _exit(CopyFileA(source.c_str(), target.c_str(), FALSE) ? 0 : 1);
    const int feed = open(c.Native("source").c_str(), O_WRONLY | O_CLOEXEC);
    ASSERT_GE(feed, 0);
    ASSERT_EQ(write(feed, "half", 4), 4);
    // The copy is under way once its temporary holds what was fed; it is killed before the rest comes.
    auto underWay = [&]
    {
        for (const auto& entry : fs::directory_iterator(c.Root()))
            if (entry.path().filename() != "target.txt" && entry.path().filename() != "source" &&
                entry.is_regular_file() && entry.file_size() == 4)
                return true;
        return false;
    };
    while (!underWay())
        std::this_thread::yield();
    kill(copier, SIGKILL);
    waitpid(copier, nullptr, 0);
    close(feed);
    EXPECT_EQ(c.ReadFile("target.txt"), "old");
    // The next write of the target finds the temporary abandoned; a copy that fails leaves none either.
    c.WriteFile("big.txt", std::string(100000, 'b'));
    {
        testkit::FileSizeLimit full(50000);
        EXPECT_FALSE(CopyFileA(win32::InsidePath(c.Native("big.txt")).c_str(), target.c_str(), FALSE));
    }
    EXPECT_EQ(c.ReadFile("target.txt"), "old");
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(c.Root()))
        names.push_back(entry.path().filename());
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"big.txt", "source", "target.txt"}));
}

TEST(Descriptors, ANameThatLeadsToAnOpenDescriptorIsWrittenWhereItStands)
{
    // "/txt=/dev/stdout >> log" replaced the log by the output alone.
    testkit::TempDrive c;
    c.WriteFile("log.txt", "a\n");
    const int appending = open(c.Native("log.txt").c_str(), O_WRONLY | O_APPEND | O_CLOEXEC);
    ASSERT_GE(appending, 0);
    struct stat before
    {
    };
    ASSERT_EQ(stat(c.Native("log.txt").c_str(), &before), 0);
    win32::TakeGivenDescriptors(); // as though the process had been started with it
    const std::string fd = std::to_string(appending);
    fs::create_symlink("/dev/fd/" + fd, c.Native("to-the-log"));
    const std::string names[] = {"/dev/fd/" + fd, "/proc/self/fd/" + fd,
                                 "/proc/" + std::to_string(getpid()) + "/fd/" + fd, c.Native("to-the-log")};
    for (const std::string& name : names)
    {
        SCOPED_TRACE(name);
        EXPECT_EQ(win32::DescriptorOf(name), appending);
        ASSERT_TRUE(win32::WriteOutputFile(name, "b\n")) << std::strerror(errno);
    }
    EXPECT_EQ(win32::DescriptorOf("/dev/stdout"), 1);
    EXPECT_EQ(win32::DescriptorOf("/dev/stderr"), 2);
    EXPECT_EQ(win32::DescriptorOf(c.Native("log.txt")), -1);
    EXPECT_EQ(win32::DescriptorOf("/dev/null"), -1);
    close(appending);
    EXPECT_EQ(c.ReadFile("log.txt"), "a\nb\nb\nb\nb\n");
    struct stat after
    {
    };
    ASSERT_EQ(stat(c.Native("log.txt").c_str(), &after), 0);
    EXPECT_EQ(after.st_ino, before.st_ino) << "the file behind the descriptor is never replaced";

    // Without ">>" the descriptor writes at its offset, and the offset moves on for whoever shares it.
    const int shared = open(c.Native("log.txt").c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC);
    win32::TakeGivenDescriptors();
    ASSERT_EQ(write(shared, "head ", 5), 5);
    ASSERT_TRUE(win32::WriteOutputFile("/proc/self/fd/" + std::to_string(shared), "output "));
    ASSERT_EQ(write(shared, "tail", 4), 4);
    close(shared);
    EXPECT_EQ(c.ReadFile("log.txt"), "head output tail");

    // A descriptor open for reading only takes nothing, and says why.
    const int reading = open(c.Native("log.txt").c_str(), O_RDONLY | O_CLOEXEC);
    win32::TakeGivenDescriptors();
    EXPECT_FALSE(win32::WriteOutputFile("/dev/fd/" + std::to_string(reading), "never"));
    EXPECT_EQ(win32::LastWriteFailure().cause, win32::WriteFailure::ReadOnlyDescriptor);
    close(reading);
    EXPECT_EQ(c.ReadFile("log.txt"), "head output tail");
}

TEST(Descriptors, ADescriptorTheProcessWasNotGivenIsNeverWritten)
{
    // With descriptor 4 closed by the caller, "/txt=/dev/fd/4" wrote the printout into the program's own
    // lock file, which had taken that number.
    testkit::TempDrive c;
    c.WriteFile("given.txt", "");
    const int given = open(c.Native("given.txt").c_str(), O_WRONLY | O_CLOEXEC);
    ASSERT_GE(given, 0);
    win32::TakeGivenDescriptors();
    const int own = open(c.Native("own.lock").c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
    ASSERT_GE(own, 0);
    EXPECT_TRUE(win32::IsGivenDescriptor(given));
    EXPECT_FALSE(win32::IsGivenDescriptor(own));
    for (const std::string& name : {"/dev/fd/" + std::to_string(own), "/proc/self/fd/" + std::to_string(own)})
    {
        SCOPED_TRACE(name);
        EXPECT_EQ(win32::DescriptorOf(name), own);
        errno = 0;
        EXPECT_FALSE(win32::WriteOutputFile(name, "printout"));
        EXPECT_EQ(errno, EBADF);
        EXPECT_EQ(win32::WriteFailureReason(win32::LastWriteFailure()), std::strerror(EBADF));
    }
    // A given number that the program closed and then took for a file of its own is not the caller's
    // either.
    close(given);
    ASSERT_EQ(dup2(own, given), given);
    EXPECT_FALSE(win32::IsGivenDescriptor(given));
    EXPECT_FALSE(win32::WriteOutputFile("/dev/fd/" + std::to_string(given), "printout"));
    close(given);
    close(own);
    EXPECT_EQ(c.ReadFile("own.lock"), "");
    EXPECT_EQ(c.ReadFile("given.txt"), "");
    EXPECT_EQ(std::distance(fs::directory_iterator(c.Root()), fs::directory_iterator()), 2)
        << "nothing was made beside them";
}

TEST(StaleTemporaries, OnlyATemporaryThatNoWriterHoldsIsRemoved)
{
    // Every "NAME.tmp-<pid>[-<n>]" whose process kill(pid, 0) did not find was removed: a user's files, and
    // the temporary of a writer in another PID namespace or on another host.
    testkit::TempDrive c;
    const std::string prefix = win32::TemporaryPrefix("out.txt");
    const std::string users[] = {"out.txt.tmp-99999", "out.txt.tmp-99998-0", prefix + "notes"};
    const std::string abandoned = prefix + "LeftByAKilledRun", elsewhere = prefix + "HeldByALiveWrite";
    for (const std::string& name : users)
        c.WriteFile(name, "the user's");
    c.WriteFile(abandoned, "left by a killed writer");
    c.WriteFile(elsewhere, "of a writer that still runs, whose process this host does not know");
    const int held = open(c.Native(elsewhere).c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_EQ(flock(held, LOCK_EX), 0);
    ASSERT_TRUE(win32::WriteOutputFile(c.Native("out.txt"), "written"));
    EXPECT_FALSE(c.Exists(abandoned));
    EXPECT_TRUE(c.Exists(elsewhere));
    for (const std::string& name : users)
        EXPECT_EQ(c.ReadFile(name), "the user's") << name;
    close(held);
    ASSERT_TRUE(win32::WriteOutputFile(c.Native("out.txt"), "again"));
    EXPECT_FALSE(c.Exists(elsewhere)) << "abandoned once its writer let go";

    // A writer of another process keeps its temporary while others write the same file, and its output
    // takes its place whole.
    int ready[2], go[2];
    ASSERT_EQ(pipe(ready), 0);
    ASSERT_EQ(pipe(go), 0);
    const pid_t writer = fork();
    if (writer == 0)
    {
        win32::OutputFile out;
        const bool opened = out.Open(c.Native("out.txt")) && out.Write("from the other process", 22);
        char byte = opened ? 1 : 0;
        (void)!write(ready[1], &byte, 1);
        (void)!read(go[0], &byte, 1);
        _exit(opened && out.Commit() ? 0 : 1);
    }
    char byte = 0;
    ASSERT_EQ(read(ready[0], &byte, 1), 1);
    ASSERT_EQ(byte, 1);
    ASSERT_TRUE(win32::WriteOutputFile(c.Native("out.txt"), "from this process"));
    (void)!write(go[1], &byte, 1);
    int status = -1;
    waitpid(writer, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    EXPECT_EQ(c.ReadFile("out.txt"), "from the other process");
    for (int fd : {ready[0], ready[1], go[0], go[1]})
        close(fd);
}

TEST(StaleTemporaries, NoNamesAnotherUserPlantsStopAWrite)
{
    // The temporaries were "<file>.krvlb-tmp-<pid>-<n>", n counted from 0 and 100 tried: in a folder both
    // may write (/tmp, a shared projects folder), another user who made those names for the coming process
    // ids made every save of the user's there fail ("The file exists."). Links stand for the other user's
    // files here: the clean-up removes neither.
    testkit::TempDrive c;
    ASSERT_EQ(chmod(c.Root().c_str(), 01777), 0);
    c.WriteFile("project.vlb", "old");
    c.WriteFile("victim", "the user's");
    int go[2];
    ASSERT_EQ(pipe(go), 0);
    const pid_t writer = fork();
    if (writer == 0)
    {
        char byte = 0;
        close(go[1]);
        if (read(go[0], &byte, 1) != 1)
            _exit(2);
        if (win32::WriteOutputFile(c.Native("project.vlb"), "saved"))
            _exit(0);
        std::fprintf(stderr, "the save: %s\n", std::strerror(errno));
        _exit(1);
    }
    close(go[0]);
    // Every name the writer's process id gives, far past the writes this test process made before.
    const std::string prefix = win32::TemporaryPrefix(c.Native("project.vlb")) + std::to_string(writer) + "-";
    constexpr int kPlanted = 10000;
    for (int n = 0; n < kPlanted; ++n)
        ASSERT_EQ(symlink(c.Native("victim").c_str(), (prefix + std::to_string(n)).c_str()), 0);
    (void)!write(go[1], "w", 1);
    close(go[1]);
    int status = -1;
    waitpid(writer, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the save failed";
    EXPECT_EQ(c.ReadFile("project.vlb"), "saved");
    EXPECT_EQ(c.ReadFile("victim"), "the user's");
    EXPECT_EQ(std::distance(fs::directory_iterator(c.Root()), fs::directory_iterator()), kPlanted + 2)
        << "what the other user made stays, and no temporary is left";
}

TEST(WriteFailures, EachIsSaidForWhatItIsAndTheDiskOrProtectionAdviceOnlyWhereItFits)
{
    testkit::TempDrive c;
    fs::create_directories(c.Native("folder"));
    fs::create_symlink("loop", c.Native("loop"));
    fs::create_symlink("missing/target", c.Native("dangling"));
    c.WriteFile("protected.txt", "old");
    chmod(c.Native("protected.txt").c_str(), 0444);
    const int listener = socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const std::string socketPath = c.Native("socket");
    ASSERT_LT(socketPath.size(), sizeof address.sun_path);
    std::strcpy(address.sun_path, socketPath.c_str());
    ASSERT_EQ(bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    const struct
    {
        const char* target;
        win32::WriteFailure::Cause cause;
        const char* reason;
        bool advice;
    } cases[] = {
        {"folder", win32::WriteFailure::Folder, "it is a folder", false},
        {"socket", win32::WriteFailure::Socket, "it is a socket", false},
        {"dangling", win32::WriteFailure::NowhereLink, "it is a symbolic link that leads to no file", false},
        {"loop", win32::WriteFailure::System, "Too many levels of symbolic links", false},
        {"missing/out.txt", win32::WriteFailure::System, "No such file or directory", false},
        {"protected.txt", win32::WriteFailure::System, "Permission denied", true},
    };
    for (const auto& k : cases)
    {
        SCOPED_TRACE(k.target);
        win32::OutputFile out;
        EXPECT_FALSE(out.Open(c.Native(k.target)));
        EXPECT_EQ(out.Failure().cause, k.cause);
        EXPECT_EQ(win32::LastWriteFailure().cause, k.cause);
        EXPECT_EQ(win32::WriteFailureReason(out.Failure()), k.reason);
        EXPECT_EQ(out.Failure().FullOrProtected(), k.advice);
    }
    close(listener);
    // A full disk.
    {
        testkit::FileSizeLimit full(8);
        win32::OutputFile out;
        ASSERT_TRUE(out.Open(c.Native("big.txt")));
        EXPECT_FALSE(out.Write("more than eight bytes", 21) && out.Commit());
        EXPECT_TRUE(out.Failure().FullOrProtected());
    }
    EXPECT_FALSE(c.Exists("big.txt"));
}

TEST(WriteFailures, AFileTheUserMayWriteInAFolderTheUserMayNotNamesTheFolder)
{
    // A mode-666 file in a read-only folder was refused as if the disk were full or the file protected.
    testkit::TempDrive c;
    c.WriteFile("ro/file.txt", "old");
    chmod(c.Native("ro/file.txt").c_str(), 0666);
    chmod(c.Native("ro").c_str(), 0555);
    // Root may write any folder: the writer is then a child of another user, which reaches the folder from
    // inside it (the test's own folders above are closed to others).
    const int status = InChild(
        [&]
        {
            if (chdir(c.Native("ro").c_str()) != 0 || (geteuid() == 0 && setresuid(65534, 65534, 65534) != 0))
                return 1;
            win32::OutputFile out;
            if (out.Open("file.txt"))
                return 2;
            const std::string reason = win32::WriteFailureReason(out.Failure());
            const bool named = reason.find("its folder '" + c.Native("ro") + "' cannot be written") == 0;
            return out.Failure().cause == win32::WriteFailure::FolderNotWritable && named &&
                           !out.Failure().FullOrProtected()
                       ? 7
                       : 3;
        });
    chmod(c.Native("ro").c_str(), 0755);
    EXPECT_EQ(status, 7);
    EXPECT_EQ(c.ReadFile("ro/file.txt"), "old");
}

TEST(PrivateFolder, RuntimeFolderElseAFolderOfTheUsersOwnInTheTemporaryFolders)
{
    // Without $XDG_RUNTIME_DIR the locks were in "$TMPDIR/krvlb-locks-UID" whoever had made it, and a
    // $TMPDIR that was no folder ended every run with "Out of memory.".
    testkit::TempDrive c;
    c.WriteFile("a file", "");
    fs::create_directories(c.Native("runtime"));
    chmod(c.Native("runtime").c_str(), 0700);
    fs::create_directories(c.Native("tmp"));
    fs::create_directories(c.Native("system"));
    const std::string own = "krvlb-" + std::to_string(geteuid());
    auto privateFolder = [](const std::string& folder)
    {
        struct stat st
        {
        };
        return lstat(folder.c_str(), &st) == 0 && S_ISDIR(st.st_mode) && (st.st_mode & 0777) == 0700 &&
               st.st_uid == geteuid();
    };
    Setting system("KRVLB_SYSTEM_TMPDIR", c.Native("system").c_str());
    {
        Setting runtime("XDG_RUNTIME_DIR", c.Native("runtime").c_str());
        EXPECT_EQ(win32::PrivateFolder(), c.Native("runtime/krvlb"));
        EXPECT_TRUE(privateFolder(c.Native("runtime/krvlb")));
    }
    Setting runtime("XDG_RUNTIME_DIR", nullptr);
    {
        Setting tmp("TMPDIR", c.Native("tmp").c_str());
        EXPECT_EQ(win32::PrivateFolder(), c.Native("tmp/" + own));
        EXPECT_TRUE(privateFolder(c.Native("tmp/" + own)));
    }
    // A $TMPDIR that cannot serve leaves the system's temporary folder.
    for (const std::string& unusable : {c.Native("a file"), c.Native("missing"), std::string("/proc")})
    {
        SCOPED_TRACE(unusable);
        Setting tmp("TMPDIR", unusable.c_str());
        EXPECT_EQ(win32::PrivateFolder(), c.Native("system/" + own));
    }
    EXPECT_TRUE(privateFolder(c.Native("system/" + own)));
}

TEST(PrivateFolder, AFolderThatIsNotTheUsersOwnAloneIsNeverUsed)
{
    testkit::TempDrive c;
    const std::string own = "krvlb-" + std::to_string(geteuid());
    fs::create_directories(c.Native("system"));
    Setting runtime("XDG_RUNTIME_DIR", nullptr);
    Setting system("KRVLB_SYSTEM_TMPDIR", c.Native("system").c_str());
    // Made first by someone else, or open to others, or a link to a folder of the user's own.
    fs::create_directories(c.Native("open/" + own));
    chmod(c.Native("open/" + own).c_str(), 0777);
    fs::create_directories(c.Native("linked/elsewhere"));
    chmod(c.Native("linked/elsewhere").c_str(), 0700);
    fs::create_symlink(c.Native("linked/elsewhere"), c.Native("linked/" + own));
    struct Case
    {
        std::string tmpdir;
        const char* why;
    };
    std::vector<Case> cases = {{c.Native("open"), "other users may use it"},
                               {c.Native("linked"), "it is a symbolic link"}};
    if (geteuid() == 0)
    {
        // Two users: another user made the folder first, for everyone to use.
        fs::create_directories(c.Native("taken/" + own));
        chmod(c.Native("taken/" + own).c_str(), 0777);
        ASSERT_EQ(chown(c.Native("taken/" + own).c_str(), 65534, 65534), 0);
        cases.push_back({c.Native("taken"), "it belongs to another user"});
    }
    for (const Case& k : cases)
    {
        SCOPED_TRACE(k.tmpdir);
        Setting tmp("TMPDIR", k.tmpdir.c_str());
        EXPECT_EQ(win32::PrivateFolderProblem(k.tmpdir + "/" + own, geteuid()), k.why);
        EXPECT_EQ(win32::PrivateFolder(), c.Native("system/" + own));
    }
    // The owner as the file system has it: a folder of this user is another user's folder to any other.
    EXPECT_EQ(win32::PrivateFolderProblem(c.Native("system/" + own), geteuid() + 1),
              "it belongs to another user");
    EXPECT_EQ(win32::PrivateFolderProblem(c.Native("system/" + own), geteuid()), "");
}

TEST(PrivateFolder, ANameTakenByAnotherLeavesAFolderOfTheRunsOwnThatNoOneCanGuess)
{
    // A file, a link or a folder named "krvlb-<uid>" that another user made first in $TMPDIR and in the
    // system's temporary folder ended every run: "No folder of the user's own can take the program's
    // locks".
    const std::string own = "krvlb-" + std::to_string(geteuid());
    for (const std::string& form : testkit::TakenNameForms())
    {
        SCOPED_TRACE(form);
        testkit::TempDrive c;
        ASSERT_TRUE(testkit::TakeNameInSharedFolders(c.Root(), own, form));
        const int status = InChild(
            [&]
            {
                const std::vector<std::string>& said = win32test::RecordMessageBoxes();
                setenv("TMPDIR", c.Native("tmp").c_str(), 1);
                setenv("KRVLB_SYSTEM_TMPDIR", c.Native("system").c_str(), 1);
                unsetenv("XDG_RUNTIME_DIR");
                const std::string folder = win32::PrivateFolder();
                // In $TMPDIR, a name no one can guess, the user's alone; the same for the whole run.
                const std::string start = c.Native("tmp/" + own + "-");
                if (folder.compare(0, start.size(), start) != 0 || folder.size() != start.size() + 6 ||
                    !win32::PrivateFolderProblem(folder, geteuid()).empty() ||
                    win32::PrivateFolder() != folder)
                    return 1;
                // Other copies cannot find it: said where a hand-over asks, with what took the names.
                const std::string why = win32::PrivateFolderUnshared();
                if (why.find("'" + c.Native("tmp/" + own) + "' (in TMPDIR)") == std::string::npos ||
                    why.find("'" + c.Native("system/" + own) + "' (in the system's temporary folder)") ==
                        std::string::npos)
                    return 2;
                // The program's locks are made there, and nothing was said yet.
                HANDLE lock = CreateSemaphoreA(nullptr, 1, 1, "MvWorkClear");
                if (lock == nullptr || !said.empty())
                    return 3;
                CloseHandle(lock);
                return 7;
            });
        EXPECT_EQ(status, 7);
    }
    // A fixed name of the user's own is the one other copies find.
    EXPECT_EQ(win32::PrivateFolderUnshared(), "");
}

TEST(PrivateFolder, WhereNoFolderServesTheRunSaysOnceWhichItTriedAndWhy)
{
    testkit::TempDrive c;
    c.WriteFile("a file", "");
    const int status = InChild(
        [&]
        {
            const std::vector<std::string>& said = win32test::RecordMessageBoxes();
            unsetenv("XDG_RUNTIME_DIR");
            setenv("TMPDIR", c.Native("a file").c_str(), 1);
            setenv("KRVLB_SYSTEM_TMPDIR", c.Native("missing").c_str(), 1);
            if (!win32::PrivateFolder().empty() || !win32::PrivateFolder().empty())
                return 1;
            if (CreateSemaphoreA(nullptr, 1, 999, "MvWorkClear") != nullptr ||
                GetLastError() != ERROR_PATH_NOT_FOUND)
                return 2;
            if (said.size() != 1)
                return 3;
            const std::string& text = said[0];
            const bool named =
                text.find("No folder of the user's own can take the program's locks: XDG_RUNTIME_DIR is not "
                          "set; '" +
                          c.Native("a file") + "' (TMPDIR): it is not a folder; '" + c.Native("missing") +
                          "' (the system's temporary folder): No such file or directory. The program runs "
                          "without them.") != std::string::npos;
            return named && text.find("memory") == std::string::npos ? 7 : 4;
        });
    EXPECT_EQ(status, 7);
}

TEST(PrivateFolder, ALockFileIsNeverReachedThroughALink)
{
    testkit::TempDrive c;
    fs::create_directories(c.Native("runtime"));
    chmod(c.Native("runtime").c_str(), 0700);
    Setting runtime("XDG_RUNTIME_DIR", c.Native("runtime").c_str());
    HANDLE first = CreateSemaphoreA(nullptr, 1, 999, "planted");
    ASSERT_NE(first, nullptr);
    CloseHandle(first);
    // A link in the place of the lock's file, to a file of the user's.
    c.WriteFile("victim.txt", "the user's");
    int links = 0;
    for (const auto& entry : fs::directory_iterator(c.Native("runtime/krvlb")))
        if (entry.path().extension() == ".lock")
        {
            fs::remove(entry.path());
            fs::create_symlink(c.Native("victim.txt"), entry.path());
            ++links;
        }
    ASSERT_EQ(links, 1);
    // Refused, and said once with the system's reason.
    const int status = InChild(
        [&]
        {
            const std::vector<std::string>& said = win32test::RecordMessageBoxes();
            if (CreateSemaphoreA(nullptr, 1, 999, "planted") != nullptr ||
                CreateSemaphoreA(nullptr, 1, 999, "planted") != nullptr || said.size() != 1)
                return 1;
            return said[0].find("The program cannot make its lock '" + c.Native("runtime/krvlb/")) == 0 &&
                           said[0].find(".lock': Too many levels of symbolic links.") != std::string::npos
                       ? 7
                       : 2;
        });
    EXPECT_EQ(status, 7);
    EXPECT_EQ(c.ReadFile("victim.txt"), "the user's");
}
} // namespace
