// "Left by a run that has ended?": told by the lock its maker holds while it runs, never by a number.
#include "fixture.h"

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <run_holder.h>
#include <string>
#include <sys/stat.h>
#include <testkit.h>
#include <win32/runhold.h>

namespace
{
namespace fs = std::filesystem;

struct Made
{
    const char* what;
    void (*make)(const std::string&);
};

const Made kMade[] = {
    {"a work folder", [](const std::string& p) { fs::create_directories(p); }},
    {"a temporary file", [](const std::string& p) { std::ofstream(p) << "left"; }},
};
} // namespace

TEST(LeftByAnEndedRun, HeldWhileItsMakerRunsAndLeftOnceItEndsHoweverItEnds)
{
    testkit::TempDrive c;
    for (const Made& m : kMade)
    {
        SCOPED_TRACE(m.what);
        const std::string path = c.Native(std::string("~") + m.what);
        m.make(path);
        {
            // Another run holds it, whatever number it has or the checker sees.
            testkit::RunHolder other(path);
            ASSERT_TRUE(other.Ready());
            EXPECT_FALSE(win32::IsLeftByEndedRun(path));
            other.Kill(); // a crash: nothing of its own clean-up runs
            EXPECT_TRUE(win32::IsLeftByEndedRun(path));
        }
        // This run's own hold counts as well: its own clean-up leaves what it holds.
        win32::RunHold mine;
        ASSERT_TRUE(mine.Hold(path));
        EXPECT_TRUE(mine.Holds(path));
        EXPECT_FALSE(win32::IsLeftByEndedRun(path));
        mine.Release();
        EXPECT_TRUE(win32::IsLeftByEndedRun(path));
        EXPECT_TRUE(fs::exists(path)) << "asking takes nothing away";
    }
}

TEST(LeftByAnEndedRun, WhatACleanUpTookIsItsUntilItLetsGoAndAMakerMakesItAgain)
{
    testkit::TempDrive c;
    for (const Made& m : kMade)
    {
        SCOPED_TRACE(m.what);
        const std::string path = c.Native(std::string("~") + m.what);
        m.make(path);
        win32::RunHold taken;
        ASSERT_TRUE(win32::IsLeftByEndedRun(path, &taken));
        EXPECT_FALSE(win32::IsLeftByEndedRun(path)) << "no second clean-up takes it meanwhile";
        EXPECT_EQ(win32test::InChild([&] { return win32::IsLeftByEndedRun(path) ? 1 : 0; }), 0);
        // Removed while held: the taker still knows it by its place, and a maker finds it gone.
        fs::remove_all(path);
        EXPECT_TRUE(taken.Holds(path));
        taken.Release();
        win32::RunHold maker;
        EXPECT_FALSE(maker.Hold(path));
        EXPECT_EQ(errno, ENOENT);
        m.make(path);
        EXPECT_TRUE(maker.Hold(path));
        EXPECT_FALSE(win32::IsLeftByEndedRun(path));
    }
}

TEST(LeftByAnEndedRun, WhatCannotBeProvedAbandonedStays)
{
    testkit::TempDrive c;
    fs::create_directories(c.Native("target"));
    fs::create_symlink(c.Native("target"), c.Native("link"));
    ASSERT_EQ(mkfifo(c.Native("fifo").c_str(), 0600), 0);
    for (const char* name : {"missing", "link", "fifo"})
    {
        EXPECT_FALSE(win32::IsLeftByEndedRun(c.Native(name))) << name;
        win32::RunHold hold;
        EXPECT_FALSE(hold.Hold(c.Native(name))) << name;
    }
    EXPECT_TRUE(fs::is_directory(c.Native("target")));
    EXPECT_TRUE(win32::IsLeftByEndedRun(c.Native("target")));
}
