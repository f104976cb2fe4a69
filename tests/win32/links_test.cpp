// Links in a folder that every user may write with the sticky bit (/tmp): one of another user's is not
// followed, as the kernel's rule for such folders (fs.protected_symlinks) has it, whatever the machine's
// setting and also for root; the user's own and the folder owner's are.
#include "fixture.h"

#include <cerrno>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <linux/capability.h>
#include <shared_folder.h>
#include <string>
#include <sys/fsuid.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <testkit.h>
#include <unistd.h>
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

TEST(SharedFolderLinks, AnotherUsersLinkIsRefusedWhereverTheWayMeetsIt)
{
    // The writer resolved every link itself and renamed onto where it led: a link another user planted in
    // /tmp turned the user's output onto the user's own file.
    testkit::TempDrive c;
    if (!MakeSharedFolders(c))
        GTEST_SKIP() << testkit::kCannotGiveLinks;
    const struct
    {
        const char* path;
        const char* link; // the link refused, or null: followed
        uid_t owner;
    } cases[] = {
        {"shared/other.vlb", "shared/other.vlb", kOtherUser},
        {"shared/dir/out.txt", "shared/dir", kOtherUser},
        {"shared/nowhere.vlb", "shared/nowhere.vlb", kOtherUser},
        {"mine/via.vlb", "shared/other.vlb", kOtherUser},
        {"mine/../shared/./other.vlb", "shared/other.vlb", kOtherUser},
        {"theirs/other.vlb", "theirs/other.vlb", kOtherUser},
        {"shared/ownerless.vlb", "shared/ownerless.vlb", kFolderOwner},
        {"shared/own.vlb", nullptr, 0},
        {"theirs/owner.vlb", nullptr, 0},
        {"theirs/own.vlb", nullptr, 0},
        {"open/other.vlb", nullptr, 0},
        {"closed/other.vlb", nullptr, 0},
        {"mine/project.vlb", nullptr, 0},
        {"shared/missing/out.txt", nullptr, 0},
    };
    for (const auto& k : cases)
    {
        SCOPED_TRACE(k.path);
        win32::RefusedLink refused;
        ASSERT_EQ(win32::FindRefusedLink(c.Native(k.path), refused), k.link != nullptr);
        if (k.link == nullptr)
            continue;
        EXPECT_EQ(refused.link, c.Native(k.link));
        EXPECT_EQ(refused.folder, fs::path(c.Native(k.link)).parent_path().string());
        EXPECT_EQ(refused.owner, k.owner);
    }
    // A relative path is walked from the current folder.
    win32test::InFolder in(c.Native("mine"));
    win32::RefusedLink refused;
    EXPECT_TRUE(win32::FindRefusedLink("../shared/dir/out.txt", refused));
    EXPECT_EQ(refused.link, c.Native("shared/dir"));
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

TEST(SharedFolderLinks, EveryWriteAndReadOfTheBoundaryRefusesAnotherUsersLinkAndFollowsTheOwnOne)
{
    testkit::TempDrive c;
    if (!MakeSharedFolders(c))
        GTEST_SKIP() << testkit::kCannotGiveLinks;
    const auto inside = [](const std::string& native) { return win32::InsidePath(native); };
    const auto writeThrough = [&](const std::string& native, DWORD access, DWORD creation)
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
    c.WriteFile("new.vlb", "new");
    const struct
    {
        const char* what;
        std::string after; // the project after a use through a link that is followed
        bool writer;       // through the one writer: its failure says why
        std::function<bool(const std::string&)> use;
    } uses[] = {
        {"the one writer", "new", true,
         [](const std::string& n)
         {
             win32::OutputFile out;
             return out.Open(n) && out.Write("new", 3) && out.Commit();
         }},
        {"a whole-file replace", "new", true,
         [](const std::string& n) { return win32::WriteFileReplacing(n, "new"); }},
        {"CreateFileA CREATE_ALWAYS", "new", true,
         [&](const std::string& n) { return writeThrough(n, GENERIC_WRITE, CREATE_ALWAYS); }},
        {"CreateFileA to append", kProject + "new", false,
         [&](const std::string& n) { return writeThrough(n, FILE_APPEND_DATA, OPEN_ALWAYS); }},
        {"CopyFileA onto it", "new", true,
         [&](const std::string& n)
         { return CopyFileA(inside(c.Native("new.vlb")).c_str(), inside(n).c_str(), FALSE); }},
        {"CreateFileA to read", kProject, false,
         [&](const std::string& n)
         {
             HANDLE h = CreateFileA(inside(n).c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                                    FILE_ATTRIBUTE_NORMAL, nullptr);
             return h != INVALID_HANDLE_VALUE && CloseHandle(h);
         }},
    };
    const std::string project = c.Native("mine/project.vlb");
    for (const auto& u : uses)
    {
        SCOPED_TRACE(u.what);
        for (const char* refused : {"shared/other.vlb", "theirs/other.vlb", "shared/dir/project.vlb"})
        {
            SCOPED_TRACE(refused);
            c.WriteFile("mine/project.vlb", kProject);
            c.WriteFile("mine/dir/project.vlb", kProject);
            SetLastError(ERROR_SUCCESS);
            EXPECT_FALSE(u.use(c.Native(refused)));
            EXPECT_EQ(c.ReadFile("mine/project.vlb"), kProject);
            EXPECT_EQ(c.ReadFile("mine/dir/project.vlb"), kProject);
            if (u.writer)
            {
                const win32::WriteFailure& failure = win32::LastWriteFailure();
                EXPECT_EQ(failure.cause, win32::WriteFailure::RefusedLink);
                const std::string link =
                    std::string(refused).rfind("shared/dir", 0) == 0 ? "shared/dir" : refused;
                const std::string reason = win32::WriteFailureReason(failure);
                EXPECT_NE(
                    reason.find("the symbolic link '" + c.Native(link) + "' belongs to another user (65534)"),
                    std::string::npos)
                    << reason;
                EXPECT_FALSE(failure.FullOrProtected());
            }
            else
                EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_ACCESS_DENIED));
        }
        // Nothing was made in the shared folders: no temporary, no file where a link led nowhere.
        EXPECT_FALSE(c.Exists("mine/new.vlb"));
        for (const char* folder : {"shared", "theirs"})
            for (const auto& entry : fs::directory_iterator(c.Native(folder)))
                EXPECT_TRUE(fs::is_symlink(entry.symlink_status())) << entry.path();
        // The user's own link and the folder owner's lead to the project as before.
        for (const char* followed : {"shared/own.vlb", "theirs/owner.vlb", "open/other.vlb"})
        {
            SCOPED_TRACE(followed);
            c.WriteFile("mine/project.vlb", kProject);
            EXPECT_TRUE(u.use(c.Native(followed)));
            EXPECT_EQ(c.ReadFile("mine/project.vlb"), u.after);
            EXPECT_TRUE(fs::is_symlink(c.Native(followed)));
        }
    }
}

TEST(SharedFolderLinks, AGuardIsNotTakenThroughAnotherUsersLink)
{
    // The guard opens the project to lock it: through such a link the kernel's rule refuses that open too.
    testkit::TempDrive c;
    if (!MakeSharedFolders(c))
        GTEST_SKIP() << testkit::kCannotGiveLinks;
    win32::FileGuard refused, followed;
    ASSERT_TRUE(refused.Hold(c.Native("shared/other.vlb")));
    EXPECT_FALSE(refused.Guards(c.Native("mine/project.vlb")));
    ASSERT_TRUE(followed.Hold(c.Native("shared/own.vlb")));
    EXPECT_TRUE(followed.Guards(c.Native("mine/project.vlb")));
}
} // namespace
