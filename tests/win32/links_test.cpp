// Links in a folder that every user may write with the sticky bit (/tmp): one of another user's is not
// followed, as the kernel's rule for such folders (fs.protected_symlinks) has it, whatever the machine's
// setting and also for root; the user's own and the folder owner's are.
#include "fixture.h"

#include <cerrno>
#include <chrono>
#include <fcntl.h>
#include <fstream>
#include <filesystem>
#include <functional>
#include <interpose.h>
#include <gtest/gtest.h>
#include <linux/capability.h>
#include <poll.h>
#include <csignal>
#include <shared_folder.h>
#include <string>
#include <sys/fsuid.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <step_race.h>
#include <testkit.h>
#include <tuple>
#include <unistd.h>
#include <vector>
#include <win32/guard.h>
#include <win32/identity.h>
#include <win32/replace.h>
#include <win32/win32.h>

namespace
{
namespace fs = std::filesystem;
using testkit::kFolderOwner;
using testkit::kOtherUser;

const std::string kProject = "the user's project";

// The user's project mine/project.vlb and folder mine/dir, and folders that others may write: shared (the
// user's, 1777), theirs (another user's, 1777), open (0777, no sticky bit), closed (1775), with links to the
// project and the folder in them, each of the owner its name says. False where links cannot be given away.
bool MakeSharedFolders(testkit::TempDrive& c)
{
    c.WriteFile("mine/project.vlb", kProject);
    fs::create_directories(c.Native("mine/dir"));
    const std::string project = c.Native("mine/project.vlb");
    const uid_t me = geteuid();
    bool ok = testkit::MakeSharedFolder(c.Native("shared")) &&
              testkit::MakeSharedFolder(c.Native("theirs"), kFolderOwner) &&
              testkit::MakeSharedFolder(c.Native("open")) && chmod(c.Native("open").c_str(), 0777) == 0 &&
              testkit::MakeSharedFolder(c.Native("closed")) && chmod(c.Native("closed").c_str(), 01775) == 0;
    const struct
    {
        const char* link;
        std::string target;
        uid_t owner;
    } links[] = {
        {"shared/other.vlb", project, kOtherUser},
        {"shared/own.vlb", project, me},
        {"shared/ownerless.vlb", project, kFolderOwner},
        {"shared/dir", c.Native("mine/dir"), kOtherUser},
        {"shared/owndir", c.Native("mine/dir"), me},
        {"shared/nowhere.vlb", c.Native("mine/new.vlb"), kOtherUser},
        {"theirs/other.vlb", project, kOtherUser},
        {"theirs/owner.vlb", project, kFolderOwner},
        {"theirs/own.vlb", project, me},
        {"open/other.vlb", project, kOtherUser},
        {"closed/other.vlb", project, kOtherUser},
        {"mine/via.vlb", "../shared/other.vlb", me},
    };
    for (const auto& l : links)
        ok = ok && testkit::PlantLink(l.target, c.Native(l.link), l.owner);
    return ok;
}

// A moment in which what the other user made stays as it is, so that a use meets it often, and each of
// its steps may meet it or not.
void Linger(int microseconds)
{
    const auto end = std::chrono::steady_clock::now() + std::chrono::microseconds(microseconds);
    while (std::chrono::steady_clock::now() < end)
    {
    }
}

bool g_noFlush = false;

// A race is about where the bytes go, not when they reach the disk: while the object lives, a flush to
// the disk (fsync, interposed below) does nothing, so that a thousand writes take a moment.
struct NoFlush
{
    NoFlush() { g_noFlush = true; }
    ~NoFlush() { g_noFlush = false; }
    NoFlush(const NoFlush&) = delete;
    NoFlush& operator=(const NoFlush&) = delete;
};

} // namespace

extern "C" int fsync(int fd)
{
    if (g_noFlush)
        return 0;
    static const auto next = testkit::NextDefinition<int (*)(int)>("fsync");
    return next(fd);
}

namespace
{
TEST(SharedFolderLinks, AnotherUsersLinkIsRefusedWhereverTheWayMeetsIt)
{
    // The writer resolved every link itself and renamed onto where it led: a link another user planted in
    // /tmp turned the user's output onto the user's own file. The walk stopped at the first link of /proc,
    // so that /proc/self/root/... and /proc/self/cwd/... led through such a link unchecked.
    testkit::TempDrive c;
    if (!MakeSharedFolders(c))
        GTEST_SKIP() << testkit::kCannotGiveLinks;
    const std::string root = "/proc/self/root" + c.Root();
    const int sharedFolder = open(c.Native("shared").c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    ASSERT_GE(sharedFolder, 0);
    const std::string byDescriptor = "/proc/self/fd/" + std::to_string(sharedFolder);
    const struct
    {
        std::string path;
        const char* link; // the link refused, or null: followed
        uid_t owner;
    } cases[] = {
        {c.Native("shared/other.vlb"), "shared/other.vlb", kOtherUser},
        {c.Native("shared/dir/out.txt"), "shared/dir", kOtherUser},
        {c.Native("shared/nowhere.vlb"), "shared/nowhere.vlb", kOtherUser},
        {c.Native("mine/via.vlb"), "shared/other.vlb", kOtherUser},
        {c.Native("mine/../shared/./other.vlb"), "shared/other.vlb", kOtherUser},
        {c.Native("theirs/other.vlb"), "theirs/other.vlb", kOtherUser},
        {c.Native("shared/ownerless.vlb"), "shared/ownerless.vlb", kFolderOwner},
        {c.Native("shared/dir/../project.vlb"), "shared/dir", kOtherUser},
        {c.Native("shared/dir/../../mine/project.vlb"), "shared/dir", kOtherUser},
        {root + "/shared/other.vlb", "shared/other.vlb", kOtherUser},
        {root + "/shared/dir/../project.vlb", "shared/dir", kOtherUser},
        {byDescriptor + "/other.vlb", "shared/other.vlb", kOtherUser},
        {byDescriptor + "/dir/out.txt", "shared/dir", kOtherUser},
        {c.Native("shared/own.vlb"), nullptr, 0},
        {c.Native("shared/owndir/../project.vlb"), nullptr, 0},
        {c.Native("theirs/owner.vlb"), nullptr, 0},
        {c.Native("theirs/own.vlb"), nullptr, 0},
        {c.Native("open/other.vlb"), nullptr, 0},
        {c.Native("closed/other.vlb"), nullptr, 0},
        {c.Native("mine/project.vlb"), nullptr, 0},
        {c.Native("shared/missing/out.txt"), nullptr, 0},
        {root + "/shared/own.vlb", nullptr, 0},
        {byDescriptor + "/own.vlb", nullptr, 0},
    };
    for (const auto& k : cases)
    {
        SCOPED_TRACE(k.path);
        win32::RefusedLink refused;
        ASSERT_EQ(win32::FindRefusedLink(k.path, refused), k.link != nullptr);
        if (k.link == nullptr)
            continue;
        EXPECT_EQ(refused.link, c.Native(k.link));
        EXPECT_EQ(refused.folder, fs::path(c.Native(k.link)).parent_path().string());
        EXPECT_EQ(refused.owner, k.owner);
    }
    close(sharedFolder);
    // A relative path is walked from the current folder, and so is /proc/self/cwd.
    win32test::InFolder in(c.Native("mine"));
    for (const char* relative : {"../shared/dir/out.txt", "/proc/self/cwd/../shared/dir/out.txt",
                                 "/proc/self/cwd/../shared/dir/../project.vlb"})
    {
        SCOPED_TRACE(relative);
        win32::RefusedLink refused;
        EXPECT_TRUE(win32::FindRefusedLink(relative, refused));
        EXPECT_EQ(refused.link, c.Native("shared/dir"));
    }
    win32::RefusedLink none;
    EXPECT_FALSE(win32::FindRefusedLink("/proc/self/cwd/../shared/owndir/../project.vlb", none));
    // The user is the process's file-system user: to another one the link is its own, and root's in
    // root's folder is the folder owner's. (Its rights to pass over permissions are taken up again after
    // the switch, so that it reaches the test's folders.)
    const int child = win32test::InChild(
        [&]
        {
            __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
            __user_cap_data_struct rights[2] = {};
            setfsuid(kOtherUser);
            if (static_cast<uid_t>(setfsuid(static_cast<uid_t>(-1))) != kOtherUser ||
                syscall(SYS_capget, &header, rights) != 0)
                return 1;
            rights[0].effective = rights[0].permitted;
            rights[1].effective = rights[1].permitted;
            if (syscall(SYS_capset, &header, rights) != 0)
                return 1;
            win32::RefusedLink found;
            return !win32::FindRefusedLink(c.Native("shared/other.vlb"), found) &&
                           !win32::FindRefusedLink(c.Native("mine/via.vlb"), found) &&
                           win32::FindRefusedLink(c.Native("shared/ownerless.vlb"), found)
                       ? 7
                       : 2;
        });
    EXPECT_EQ(child, 7);
}

// A write or read of the boundary through a path, and the project's bytes after one that went through a
// link that is followed.
struct Use
{
    enum Says
    {
        Failure,   // through the one writer: its failure says why
        LastError, // the last error says ERROR_ACCESS_DENIED
        Nothing,
    };
    const char* what;
    std::string after;
    Says says;
    bool reads; // it succeeds only where it reaches the project's bytes
    std::function<bool(const std::string& native)> use;
};

// Every write and read of the boundary that the rule covers; newFile is a file of other bytes ("new") for
// a copy.
std::vector<Use> UsesOfTheBoundary(const std::string& newFile)
{
    const auto inside = [](const std::string& native) { return win32::InsidePath(native); };
    const auto writeThrough = [inside](const std::string& native, DWORD access, DWORD creation)
    {
        HANDLE h =
            CreateFileA(inside(native).c_str(), access, 0, nullptr, creation, FILE_ATTRIBUTE_NORMAL, nullptr);
        DWORD written = 0;
        const bool ok = h != INVALID_HANDLE_VALUE &&
                        (creation != OPEN_ALWAYS ||
                         SetFilePointer(h, 0, nullptr, FILE_END) != INVALID_SET_FILE_POINTER) &&
                        WriteFile(h, "new", 3, &written, nullptr);
        return (h == INVALID_HANDLE_VALUE || CloseHandle(h)) && ok;
    };
    return {
        {"the one writer", "new", Use::Failure, false,
         [](const std::string& n)
         {
             win32::OutputFile out;
             return out.Open(n) && out.Write("new", 3) && out.Commit();
         }},
        {"a whole-file replace", "new", Use::Failure, false,
         [](const std::string& n) { return win32::WriteFileReplacing(n, "new"); }},
        {"CreateFileA CREATE_ALWAYS", "new", Use::Failure, false,
         [writeThrough](const std::string& n) { return writeThrough(n, GENERIC_WRITE, CREATE_ALWAYS); }},
        {"CreateFileA to append", kProject + "new", Use::LastError, false,
         [writeThrough](const std::string& n) { return writeThrough(n, FILE_APPEND_DATA, OPEN_ALWAYS); }},
        {"CopyFileA onto it", "new", Use::Failure, false,
         [inside, newFile](const std::string& n)
         { return CopyFileA(inside(newFile).c_str(), inside(n).c_str(), FALSE); }},
        {"CreateFileA to read", kProject, Use::LastError, true,
         [inside](const std::string& n)
         {
             HANDLE h = CreateFileA(inside(n).c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                                    FILE_ATTRIBUTE_NORMAL, nullptr);
             char bytes[64] = {};
             DWORD read = 0;
             const bool ok =
                 h != INVALID_HANDLE_VALUE && ReadFile(h, bytes, sizeof bytes - 1, &read, nullptr);
             if (h != INVALID_HANDLE_VALUE)
                 CloseHandle(h);
             return ok && std::string(bytes, read) == kProject;
         }},
    };
}

TEST(SharedFolderLinks, EveryWriteAndReadOfTheBoundaryRefusesAnotherUsersLinkAndFollowsTheOwnOne)
{
    // A ".." after another user's link was taken away before the check ("shared/dir/../project.vlb" became
    // the user's mine/project.vlb), and /proc/self/root and /proc/self/cwd led through such a link.
    testkit::TempDrive c;
    if (!MakeSharedFolders(c))
        GTEST_SKIP() << testkit::kCannotGiveLinks;
    c.WriteFile("new.vlb", "new");
    const std::string root = "/proc/self/root" + c.Root();
    const struct
    {
        std::string path;
        const char* link;
    } refusedWays[] = {
        {c.Native("shared/other.vlb"), "shared/other.vlb"},
        {c.Native("theirs/other.vlb"), "theirs/other.vlb"},
        {c.Native("shared/dir/project.vlb"), "shared/dir"},
        {c.Native("shared/dir/../project.vlb"), "shared/dir"},
        {root + "/shared/other.vlb", "shared/other.vlb"},
        {root + "/shared/dir/../project.vlb", "shared/dir"},
        {"/proc/self/cwd/other.vlb", "shared/other.vlb"},
        {"/proc/self/cwd/dir/../project.vlb", "shared/dir"},
    };
    const std::string project = c.Native("mine/project.vlb");
    win32test::InFolder in(c.Native("shared"));
    for (const Use& u : UsesOfTheBoundary(c.Native("new.vlb")))
    {
        SCOPED_TRACE(u.what);
        for (const auto& refused : refusedWays)
        {
            SCOPED_TRACE(refused.path);
            c.WriteFile("mine/project.vlb", kProject);
            c.WriteFile("mine/dir/project.vlb", kProject);
            SetLastError(ERROR_SUCCESS);
            EXPECT_FALSE(u.use(refused.path));
            EXPECT_EQ(c.ReadFile("mine/project.vlb"), kProject);
            EXPECT_EQ(c.ReadFile("mine/dir/project.vlb"), kProject);
            if (u.says == Use::Failure)
            {
                const win32::WriteFailure& failure = win32::LastWriteFailure();
                EXPECT_EQ(failure.cause, win32::WriteFailure::RefusedLink);
                const std::string reason = win32::WriteFailureReason(failure);
                EXPECT_NE(reason.find("the symbolic link '" + c.Native(refused.link) +
                                      "' belongs to another user (65534)"),
                          std::string::npos)
                    << reason;
                EXPECT_FALSE(failure.FullOrProtected());
            }
            else
                EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_ACCESS_DENIED));
        }
        // Nothing was made in the shared folders: no temporary, no file where a link led nowhere.
        EXPECT_FALSE(c.Exists("mine/new.vlb"));
        EXPECT_FALSE(c.Exists("project.vlb"));
        for (const char* folder : {"shared", "theirs"})
            for (const auto& entry : fs::directory_iterator(c.Native(folder)))
                EXPECT_TRUE(fs::is_symlink(entry.symlink_status())) << entry.path();
        // The user's own link and the folder owner's lead to the project as before, also after /proc/self
        // and with a ".." after them.
        for (const std::string& followed :
             {c.Native("shared/own.vlb"), c.Native("theirs/owner.vlb"), c.Native("open/other.vlb"),
              c.Native("shared/owndir/../project.vlb"), root + "/shared/own.vlb",
              std::string("/proc/self/cwd/own.vlb"), std::string("/proc/self/cwd/owndir/../project.vlb")})
        {
            SCOPED_TRACE(followed);
            c.WriteFile("mine/project.vlb", kProject);
            EXPECT_TRUE(u.use(followed));
            EXPECT_EQ(c.ReadFile("mine/project.vlb"), u.after);
            EXPECT_TRUE(fs::is_symlink(c.Native("shared/own.vlb")));
            EXPECT_TRUE(fs::is_symlink(c.Native("shared/owndir")));
        }
    }
}

TEST(SharedFolderLinks, AGuardIsNotTakenThroughAnotherUsersLink)
{
    // The guard opens the project to lock it: through such a link the kernel's rule refuses that open too.
    testkit::TempDrive c;
    if (!MakeSharedFolders(c))
        GTEST_SKIP() << testkit::kCannotGiveLinks;
    for (const std::string& way : {c.Native("shared/other.vlb"), c.Native("shared/dir/../project.vlb"),
                                   "/proc/self/root" + c.Native("shared/other.vlb")})
    {
        SCOPED_TRACE(way);
        win32::FileGuard refused;
        ASSERT_TRUE(refused.Hold(way));
        EXPECT_FALSE(refused.Guards(c.Native("mine/project.vlb")));
        win32::FileStamp stamp;
        EXPECT_FALSE(win32::StampOf(way, stamp));
    }
    win32::FileGuard followed;
    ASSERT_TRUE(followed.Hold(c.Native("shared/own.vlb")));
    EXPECT_TRUE(followed.Guards(c.Native("mine/project.vlb")));
}

// A guard of the name, and whether it guards one of the user's files a link may lead to.
Use GuardUse(const std::vector<std::string>& victims)
{
    return {"a guard", kProject, Use::Nothing, true,
            [victims](const std::string& n)
            {
                win32::FileGuard guard;
                if (!guard.Hold(n))
                    return false;
                for (const std::string& victim : victims)
                    if (guard.Guards(victim))
                        return true;
                return false;
            }};
}

// What a use said when it failed: the writer's failure in words, else the last error and, for a refused
// open, the link it names.
std::string SaidBy(const Use& u, const std::string& native)
{
    if (u.says == Use::Failure)
        return win32::WriteFailureReason(win32::LastWriteFailure());
    std::string said = "error " + std::to_string(GetLastError());
    if (win32::RefusedLink refused; win32::OpenRefusedAt(native, refused))
        said += ": " + win32::RefusedLinkReason(refused.link, refused.folder, refused.owner);
    return said;
}

// Another user's change at each step between a walk's look at the path and what then acts on what it
// reached, put in place there by the test, one step a run: a link made at the name, the name's folder or
// a folder higher up the path swapped for a link to a folder of the user's. Each use acts where the walk
// reached (in the folder it holds; a link at the name is replaced by the new file) or is refused, saying
// which link, whose and where, as without a race; it never writes, reads or guards where the link leads.
// The user here is no root: it has no right over other users' names in the shared folder, which belongs
// to a third user.
TEST(SharedFolderLinks, AnotherUsersChangeAtEachStepAfterTheCheckNeverTakesAWriteOrRead)
{
    // The check walked the path, then the writer walked it again by name: a link made between the two
    // walks replaced the user's file it led to. Later, a link made at the name after the walk had the
    // rename refused with "Operation not permitted", and an open refused so said nothing of the link.
    testkit::TempDrive c;
    const std::string shared = c.Native("shared");
    c.WriteFile("new.vlb", "new");
    for (const char* victim : {"mine/project.vlb", "mine/dir/project.vlb", "mine/sub/project.vlb"})
        c.WriteFile(victim, kProject);
    if (!testkit::MakeSharedFolder(shared, kFolderOwner))
        GTEST_SKIP() << testkit::kCannotGiveLinks;
    // The other user's folders in the shared folder (the user's files in them), its links to the user's
    // folders to swap in at their names, and the user's own link to the shared folder, which the walk
    // follows name by name.
    const std::string theirs = "the file in the shared folder";
    for (const auto& [folder, link, target] :
         {std::tuple{"racedir", "racedir-link", "mine/dir"}, std::tuple{"high", "high-link", "mine"}})
    {
        fs::create_directories(shared + "/" + folder);
        fs::permissions(shared + "/" + folder, fs::perms::all);
        if (chown((shared + "/" + folder).c_str(), kOtherUser, kOtherUser) != 0 ||
            !testkit::PlantLink(c.Native(target), shared + "/" + link, kOtherUser))
            GTEST_SKIP() << testkit::kCannotGiveLinks;
    }
    fs::create_directories(shared + "/high/sub");
    if (!testkit::PlantLink(shared, shared + "/own", geteuid()))
        GTEST_SKIP() << testkit::kCannotGiveLinks;
    // The other user's pipe, which a write goes into in place, and its link to swap in at the pipe's name.
    // The test holds it open at both ends, so that no open or read of it waits.
    const std::string pipe = shared + "/pipe";
    ASSERT_EQ(mkfifo(pipe.c_str(), 0666), 0);
    ASSERT_EQ(chmod(pipe.c_str(), 0666), 0);
    ASSERT_EQ(chown(pipe.c_str(), kOtherUser, kOtherUser), 0);
    ASSERT_TRUE(testkit::PlantLink(c.Native("mine/project.vlb"), pipe + "-link", kOtherUser));
    const int held = open(pipe.c_str(), O_RDWR | O_NONBLOCK | O_CLOEXEC);
    ASSERT_GE(held, 0);
    using Change = testkit::OtherUsersChange;
    const struct
    {
        const char* what;
        std::string path, victim, link; // the name used in the shared folder, the user's file, the link
        Change change;
    } races[] = {
        {"a link made at the name",
         "race.vlb",
         "mine/project.vlb",
         shared + "/race.vlb",
         {Change::MakeLink, shared + "/race.vlb", c.Native("mine/project.vlb")}},
        {"the name's folder swapped for a link",
         "racedir/project.vlb",
         "mine/dir/project.vlb",
         shared + "/racedir",
         {Change::Swap, shared + "/racedir", shared + "/racedir-link"}},
        {"a folder higher up the path swapped for a link",
         "high/sub/project.vlb",
         "mine/sub/project.vlb",
         shared + "/high",
         {Change::Swap, shared + "/high", shared + "/high-link"}},
        {"the other user's pipe at the name swapped for a link",
         "pipe",
         "mine/project.vlb",
         pipe,
         {Change::Swap, pipe, pipe + "-link"}},
    };
    // Each round starts from the same names: the change undone, what a use wrote taken away.
    const auto reset = [&]
    {
        fs::remove(shared + "/race.vlb");
        for (const char* swapped : {"racedir", "high", "pipe"})
            if (fs::is_symlink(shared + "/" + swapped))
                renameat2(AT_FDCWD, (shared + "/" + swapped).c_str(), AT_FDCWD,
                          (shared + "/" + swapped + "-link").c_str(), RENAME_EXCHANGE);
        c.WriteFile("shared/racedir/project.vlb", theirs);
        c.WriteFile("shared/high/sub/project.vlb", theirs);
        // The pipe emptied, then a read's worth of bytes in it.
        char bytes[4096];
        while (read(held, bytes, sizeof bytes) > 0)
        {
        }
        EXPECT_EQ(write(held, std::string(64, 'p').data(), 64), 64);
    };
    std::vector<Use> uses = UsesOfTheBoundary(c.Native("new.vlb"));
    uses.push_back(GuardUse(
        {c.Native("mine/project.vlb"), c.Native("mine/dir/project.vlb"), c.Native("mine/sub/project.vlb")}));
    const NoFlush quick;
    for (const auto& r : races)
        for (const std::string& way : {shared + "/" + r.path, shared + "/own/" + r.path})
            for (const Use& u : uses)
            {
                SCOPED_TRACE(std::string(r.what) + ", " + u.what + ", " + way);
                // Without the change: what the use does, and what it says where it fails so.
                reset();
                std::string unchanged;
                bool doneUnchanged = false;
                {
                    const testkit::WithoutRightOverOthersNames user;
                    SetLastError(ERROR_SUCCESS);
                    doneUnchanged = u.use(way);
                    unchanged = doneUnchanged ? "" : SaidBy(u, way);
                }
                int steps = 0;
                for (int at = 1;; ++at)
                {
                    reset();
                    bool done = false, made = false;
                    std::string where, said;
                    {
                        const testkit::ChangeAtStep change(shared, r.change, at);
                        const testkit::WithoutRightOverOthersNames user;
                        SetLastError(ERROR_SUCCESS);
                        done = u.use(way);
                        said = done ? "" : SaidBy(u, way);
                        if (!change.Reached())
                            break;
                        made = change.Made();
                        where = change.Where();
                    }
                    ++steps;
                    SCOPED_TRACE("the change made " + where);
                    EXPECT_TRUE(made) << "the other user's change could not be made";
                    EXPECT_EQ(c.ReadFile(r.victim), kProject) << "written where the link leads";
                    EXPECT_FALSE(u.reads && done) << "read or guarded where the link leads";
                    if (!done && !(said == unchanged && !doneUnchanged) && u.says != Use::Nothing)
                    {
                        EXPECT_NE(said.find("the symbolic link '" + r.link + "' belongs to another user (" +
                                            std::to_string(kOtherUser) + ") in the folder '" + shared + "'"),
                                  std::string::npos)
                            << said;
                    }
                    c.WriteFile(r.victim, kProject);
                }
                // Through the user's own link the way is walked name by name: there is always a step
                // after the walk's look at the name or its folder.
                if (way.find("/own/") != std::string::npos)
                {
                    EXPECT_GT(steps, 0) << "no step at which the other user could act";
                }
            }
    reset();
    close(held);
    // Nothing of a write is left in the shared folders: no temporary.
    for (const std::string& folder : {shared, shared + "/racedir", shared + "/high/sub"})
        for (const auto& entry : fs::directory_iterator(folder))
            EXPECT_EQ(entry.path().filename().string().find(".krvlb-tmp-"), std::string::npos)
                << entry.path();
}

TEST(SharedFolderLinks, AnotherUsersLoopEndsWithTheTestThatStartedIt)
{
    // A test killed outright (a time limit's SIGKILL, a failure that stops it) left the other user's loop
    // turning on its own for good: the death signal it asked for went when it took the other user's ids.
    int told[2];
    ASSERT_EQ(pipe2(told, O_CLOEXEC), 0);
    const pid_t test = fork();
    if (test == 0)
    {
        close(told[0]);
        testkit::OtherUserLoop other(
            [&]
            {
                // Says its process once, then turns.
                const pid_t self = getpid();
                if (told[1] >= 0 && write(told[1], &self, sizeof self) == sizeof self)
                    told[1] = -1;
                return true;
            });
        if (!other.Problem().empty())
            _exit(3);
        pause();
        _exit(0);
    }
    close(told[1]);
    pid_t loop = 0;
    const bool started = read(told[0], &loop, sizeof loop) == sizeof loop;
    close(told[0]);
    const int running = started ? static_cast<int>(syscall(SYS_pidfd_open, loop, 0)) : -1;
    kill(test, SIGKILL);
    int status = 0;
    waitpid(test, &status, 0);
    if (!started && WIFEXITED(status) && WEXITSTATUS(status) == 3)
        GTEST_SKIP() << "the test cannot switch to another user here: not tested";
    ASSERT_GE(running, 0) << "the other user's loop did not start";
    // The loop's process ends (its descriptor becomes readable) once the test that started it has gone.
    pollfd ended{running, POLLIN, 0};
    const bool gone = poll(&ended, 1, 60 * 1000) == 1;
    if (!gone)
        kill(loop, SIGKILL);
    close(running);
    EXPECT_TRUE(gone) << "the other user's loop still ran 60 s after its test was killed";
}

// The same race left to the scheduler, as a stress test: another user's process makes and removes a link
// at the name, or swaps a folder and a link at a folder of the path, again and again while each use
// runs a thousand times. It fails only where a use went through the link; how often the other user's
// change came in between depends on the machine.
TEST(SharedFolderLinks, AnotherUsersLinkThatComesAndGoesNeverTakesAWriteOrRead)
{
    constexpr int kRounds = 1000;
    testkit::TempDrive c;
    c.WriteFile("new.vlb", "new");
    fs::create_directories(c.Native("mine/dir"));
    if (!testkit::MakeSharedFolder(c.Native("shared")))
        GTEST_SKIP() << testkit::kCannotGiveLinks;
    // The other user's folder of its own and its link to the user's folder, to swap at a folder's name.
    const std::string atName = c.Native("shared/race.vlb"), folder = c.Native("shared/racedir"),
                      folderLink = c.Native("shared/racedir-link");
    fs::create_directories(folder);
    fs::permissions(folder, fs::perms::all);
    if (chown(folder.c_str(), kOtherUser, kOtherUser) != 0 ||
        !testkit::PlantLink(c.Native("mine/dir"), folderLink, kOtherUser))
        GTEST_SKIP() << testkit::kCannotGiveLinks;
    const std::string mine = c.Native("mine/project.vlb");
    const struct
    {
        const char* what;
        std::string path, victim; // the name used, the user's file a link there leads to
        std::function<bool()> step;
    } races[] = {
        {"a link made and removed at the name", atName, mine,
         [&]
         {
             symlink(mine.c_str(), atName.c_str());
             Linger(100);
             unlink(atName.c_str());
             Linger(20);
             return true;
         }},
        {"a folder and a link swapped at a folder of the path", folder + "/project.vlb",
         c.Native("mine/dir/project.vlb"),
         [&]
         {
             Linger(20);
             return renameat2(AT_FDCWD, folder.c_str(), AT_FDCWD, folderLink.c_str(), RENAME_EXCHANGE) == 0;
         }},
    };
    std::vector<Use> uses = UsesOfTheBoundary(c.Native("new.vlb"));
    uses.push_back(GuardUse({mine, c.Native("mine/dir/project.vlb")}));
    const NoFlush quick;
    for (const auto& r : races)
    {
        SCOPED_TRACE(r.what);
        c.WriteFile("mine/project.vlb", kProject);
        c.WriteFile("mine/dir/project.vlb", kProject);
        testkit::OtherUserLoop other(r.step);
        if (!other.Problem().empty())
            GTEST_SKIP() << other.Problem();
        for (const Use& u : uses)
        {
            SCOPED_TRACE(u.what);
            int through = 0;
            for (int round = 0; round < kRounds; ++round)
            {
                const bool done = u.use(r.path);
                if (c.ReadFile(fs::relative(r.victim, c.Root())) != kProject || (u.reads && done))
                {
                    ++through;
                    std::ofstream(r.victim, std::ios::trunc) << kProject;
                }
                if (r.path == atName)
                    unlink(atName.c_str()); // what the use made: the name is free again
            }
            EXPECT_EQ(through, 0) << through << " of " << kRounds << " went through the other user's link";
        }
        EXPECT_TRUE(other.Running()) << "the other user's loop ended";
    }
}
} // namespace
