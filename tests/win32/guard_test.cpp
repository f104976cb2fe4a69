// The guard of an open project: the file's own lock, what sees it, how a save carries it, and when it ends.
#include "fence.h"
#include "fixture.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <testkit.h>
#include <unistd.h>
#include <win32/guard.h>
#include <win32/replace.h>

namespace
{
namespace fs = std::filesystem;
using win32test::InFolder;

// Whether any open file description holds a lock on the open file fd, as a copy on another host asks it.
bool Locked(int fd)
{
    struct flock range
    {
    };
    range.l_type = F_WRLCK;
    range.l_whence = SEEK_SET;
    return fcntl(fd, F_OFD_GETLK, &range) == 0 && range.l_type != F_UNLCK;
}

bool LockedOnDisk(const std::string& path)
{
    const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    const bool locked = fd >= 0 && Locked(fd);
    if (fd >= 0)
        close(fd);
    return locked;
}

TEST(ProjectGuard, EverySpellingOfAFileMeetsItsOneGuard)
{
    // The lock was named by the path's text, then by the folder's inode: "./p.vlb" or a link met no lock,
    // and a lock in the user's private folder was seen by no other environment or user.
    testkit::TempDrive c;
    win32test::MakeSpellingsOfOneProject(c);
    fs::create_hard_link(c.Native("w/p.vlb"), c.Native("elsewhere/hard.vlb"));
    const std::string project = c.Native("w/p.vlb");
    InFolder here(c.Native("w"));
    win32::FileGuard mine;
    ASSERT_TRUE(mine.Hold("p.vlb"));
    EXPECT_TRUE(LockedOnDisk(project)) << "the lock is on the file itself";
    const std::string spellings[] = {"p.vlb",
                                     "./p.vlb",
                                     c.Native("w//p.vlb"),
                                     "sub/../p.vlb",
                                     "link.vlb",
                                     c.Native("linked-w/p.vlb"),
                                     "./sub/../link.vlb",
                                     c.Native("elsewhere/hard.vlb")};
    for (const std::string& spelling : spellings)
    {
        SCOPED_TRACE(spelling);
        EXPECT_TRUE(mine.Guards(spelling));
        EXPECT_FALSE(win32::IsGuardedElsewhere(spelling, &mine)) << "its own guard does not count";
        EXPECT_TRUE(win32::IsGuardedElsewhere(spelling)) << "for any other, it does";
    }
    // Other files: another name, the case twin, and ".." after a link that leads elsewhere.
    for (const char* other : {"q.vlb", "P.vlb", "deeper/../p.vlb"})
    {
        SCOPED_TRACE(other);
        EXPECT_FALSE(mine.Guards(other));
        EXPECT_FALSE(LockedOnDisk(other));
    }
    // Another holder, by another spelling, is seen by every spelling.
    win32::FileGuard theirs;
    ASSERT_TRUE(theirs.Hold(c.Native("linked-w/link.vlb")));
    for (const std::string& spelling : spellings)
        EXPECT_TRUE(win32::IsGuardedElsewhere(spelling, &mine)) << spelling;
    EXPECT_FALSE(win32::IsGuardedElsewhere("q.vlb", &mine));
    theirs.Release();
    EXPECT_FALSE(win32::IsGuardedElsewhere("link.vlb", &mine));
    mine.Release();
    EXPECT_FALSE(LockedOnDisk(project));
}

TEST(ProjectGuard, AHolderDestroyedByTheExitHandlersEndsWithoutAFault)
{
    // Qt ends the process through exit() when its display is lost. The list of the process's guards, made
    // after the application object that holds the guard, was destroyed before it, and the holder's
    // destructor released its guard through it (heap-use-after-free, SIGSEGV). The fence makes that read
    // fault in any build.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    testkit::TempDrive c;
    c.WriteFile("p.vlb", "project");
    const std::string project = c.Native("p.vlb");
    EXPECT_EXIT(
        {
            win32test::FenceFreedMemory();
            static win32::FileGuard holder; // destroyed by the exit handlers, as the application object is
            std::exit(holder.Hold(project) ? 3 : 4);
        },
        ::testing::ExitedWithCode(3), "");
}

TEST(ProjectGuard, AnotherProcessSeesItWhereverItCanReadTheFileAndItEndsWithItsProcess)
{
    testkit::TempDrive c;
    c.WriteFile("ro/p.vlb", "project");
    const std::string project = c.Native("ro/p.vlb");
    // A file and folder the user may only read are guarded too.
    chmod(project.c_str(), 0444);
    chmod(c.Native("ro").c_str(), 0555);
    int ready[2], hold[2];
    ASSERT_EQ(pipe(ready), 0);
    ASSERT_EQ(pipe(hold), 0);
    const pid_t holder = fork();
    if (holder == 0)
    {
        win32::FileGuard guard;
        const char held = guard.Hold(project) ? 'y' : 'n';
        if (write(ready[1], &held, 1) != 1)
            _exit(1);
        char never = 0;
        while (read(hold[0], &never, 1) != 0) // until it is killed
            ;
        _exit(0);
    }
    close(ready[1]);
    close(hold[0]);
    char held = 0;
    ASSERT_EQ(read(ready[0], &held, 1), 1);
    EXPECT_EQ(held, 'y');
    EXPECT_TRUE(win32::IsGuardedElsewhere(project));
    // This process's guard of the same file sees the other too.
    win32::FileGuard mine;
    ASSERT_TRUE(mine.Hold(project));
    EXPECT_TRUE(win32::IsGuardedElsewhere(project, &mine));
    // A crash leaves nothing that stops anyone.
    kill(holder, SIGKILL);
    int status = 0;
    waitpid(holder, &status, 0);
    EXPECT_TRUE(WIFSIGNALED(status));
    EXPECT_FALSE(win32::IsGuardedElsewhere(project, &mine));
    close(ready[0]);
    close(hold[1]);
    chmod(c.Native("ro").c_str(), 0755);
}

TEST(ProjectGuard, ASaveCarriesItToTheNewFileAndAFileNotMadeYetIsGuardedOnceWritten)
{
    testkit::TempDrive c;
    c.WriteFile("p.vlb", "first");
    const std::string project = c.Native("p.vlb");
    win32::FileGuard guard;
    ASSERT_TRUE(guard.Hold(project));
    const int old = open(project.c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(old, 0);
    win32::OutputFile out;
    ASSERT_TRUE(out.Open(project));
    ASSERT_TRUE(out.Write("second", 6));
    ASSERT_TRUE(out.Commit());
    // The new file is held, the old one let go; the writer's stamp is the new file's.
    win32::FileStamp now;
    ASSERT_TRUE(win32::StampOf(project, now));
    EXPECT_TRUE(out.Written() == now);
    EXPECT_TRUE(win32::LastWrittenStamp() == now);
    EXPECT_TRUE(LockedOnDisk(project));
    EXPECT_FALSE(Locked(old));
    close(old);
    EXPECT_TRUE(guard.Guards(project));
    // Replaced by another writer: no longer the guard of what is there now.
    c.WriteFile("other.vlb", "theirs");
    fs::rename(c.Native("other.vlb"), project);
    EXPECT_FALSE(guard.Guards(project));
    EXPECT_FALSE(LockedOnDisk(project));

    // A name where nothing is yet: guarded from the write that makes the file.
    const std::string fresh = c.Native("new.vlb");
    ASSERT_TRUE(guard.Hold(fresh));
    EXPECT_TRUE(guard.Guards(fresh));
    ASSERT_TRUE(win32::WriteOutputFile(fresh, "made"));
    EXPECT_TRUE(LockedOnDisk(fresh));
    EXPECT_TRUE(guard.Guards(fresh));
    // A write of another file carries nothing.
    ASSERT_TRUE(win32::WriteOutputFile(project, "more"));
    EXPECT_FALSE(LockedOnDisk(project));
    // No regular file: nothing to guard, and nothing refused.
    EXPECT_TRUE(guard.Hold(c.Native(".")));
    EXPECT_FALSE(LockedOnDisk(fresh));
}

TEST(ProjectGuard, AStampIsWhatTheFileHolds)
{
    // The stamp was identity, size and change time: the same bytes written again were a change, other bytes
    // of the same size written within the same second were none.
    testkit::TempDrive c;
    c.WriteFile("p.vlb", "first");
    const std::string project = c.Native("p.vlb");
    win32::FileStamp read, again;
    ASSERT_TRUE(win32::StampOf(project, read));
    // The digest is SHA-256's.
    auto hex = [](const win32::FileStamp& stamp)
    {
        std::string text;
        char two[3];
        for (unsigned char byte : stamp.digest)
        {
            std::snprintf(two, sizeof two, "%02x", byte);
            text += two;
        }
        return text;
    };
    EXPECT_EQ(hex(read), "a7937b64b8caa58f03721bb6bacf5c78cb235febe0e70b1b84cd99541461a08e");
    EXPECT_EQ(read.size, 5);
    // The same bytes put in its place are the same stamp; other bytes of the same size are not.
    ASSERT_TRUE(win32::WriteOutputFile(project, "first"));
    ASSERT_TRUE(win32::StampOf(project, again));
    EXPECT_TRUE(read == again);
    c.WriteFile("p.vlb", "First");
    ASSERT_TRUE(win32::StampOf(project, again));
    EXPECT_FALSE(read == again);
    // A file larger than what is read at once, and what a write put in place.
    std::string large(200 * 1024, 'x');
    win32::OutputFile out;
    ASSERT_TRUE(out.Open(project) && out.Write(large.data(), large.size()) && out.Commit());
    ASSERT_TRUE(win32::StampOf(project, read));
    EXPECT_EQ(hex(read), "5d4abf60daba0b11555b6da942dd4f40d5f99ee617e14ba4ba686b47d75a5049");
    EXPECT_TRUE(out.Written() == read);
    large[150 * 1024] = 'y';
    c.WriteFile("p.vlb", large);
    ASSERT_TRUE(win32::StampOf(project, again));
    EXPECT_FALSE(read == again);
    // Nothing there, or no regular file: no stamp.
    EXPECT_FALSE(win32::StampOf(c.Native("missing.vlb"), again));
    EXPECT_FALSE(win32::StampOf(c.Native("."), again));
}
} // namespace
