// A second start that hands its project to a window that serves nothing for a while (stopped by SIGSTOP,
// as a suspended job is): it waits no longer than its answer time, and a start that gave up is not served
// once the window goes on.
#include "desktop.h"

#include <gtest/gtest.h>
#include <win32/guard.h>

#include <filesystem>
#include <string>

namespace
{
using namespace krvlbtest;
namespace fs = std::filesystem;

TEST(HandOverToAStoppedWindow, AStartThatGaveUpIsNotServedWhenTheWindowGoesOn)
{
    // The start gave up after its 5 s and opened a window of its own; when the stopped window went on, it
    // took that start's project as well and asked whether to open it, as another running copy had it open.
    User user;
    Desktop desktop(user);
    ASSERT_TRUE(desktop.Ready()) << desktop.Why();
    const std::string mine = user.Path("p.vlb"), given = user.Path("given-up.vlb"),
                      next = user.Path("next.vlb");
    fs::copy_file(Example("beam-300x500.vlb"), mine);
    fs::copy_file(Example("slab-250.vlb"), given);
    fs::copy_file(Example("slab-250.vlb"), next);
    Started first(user, {mine}, "first");
    ASSERT_FALSE(desktop.WaitFor("^Morvath Velbarn - p\\.vlb$").empty()) << "the first window shows";
    ASSERT_TRUE(first.WaitForItsLoop());
    first.Signal(SIGSTOP);
    ASSERT_TRUE(first.WaitUntil([&] { return first.Stopped(); }));

    Started second(user, {given}, "second");
    ASSERT_FALSE(desktop.WaitFor("^Morvath Velbarn - given-up\\.vlb$").empty())
        << "the start gave up and shows a window of its own";
    first.Signal(SIGCONT);

    // The first window keeps nothing of that start: it takes the next one and opens it (its project is
    // unchanged, so it asks nothing).
    const Result handed = HandOverStart(user, next);
    EXPECT_EQ(handed.status, 0) << handed.errors;
    EXPECT_FALSE(desktop.WaitFor("^Morvath Velbarn - next\\.vlb$").empty()) << "the first window opens it";
    EXPECT_TRUE(desktop.Windows("File Open/Save message").empty()) << "no question about the given-up one";
    EXPECT_EQ(desktop.Windows("^Morvath Velbarn - given-up\\.vlb$").size(), 1u) << "it shows in one window";

    second.Signal(SIGTERM);
    const Result ended = second.Wait();
    EXPECT_EQ(ended.status, 0);
    ExpectEndedCleanly(user, second, ended, given, ReadFile(Example("slab-250.vlb")), false);
    EXPECT_FALSE(win32::IsGuardedElsewhere(given)) << "the first window does not have it open";
    first.Signal(SIGTERM);
    ExpectEndedCleanly(user, first, first.Wait(), next, ReadFile(Example("slab-250.vlb")));
}
} // namespace
