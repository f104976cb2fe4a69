// The main window's size and state while projects come and go in it.
#include "desktop.h"

#include <filesystem>
#include <functional>
#include <string>
#include <utility>

namespace
{
using namespace krvlbtest;
namespace fs = std::filesystem;

const char kOpenDialog[] = "^Open$";

TEST(WindowSize, ANewOrAnOpenedProjectKeepsTheWindowsSizeAndState)
{
    // File > New (Ctrl+N) took a maximised main window back to 1024 x 768: every project the window took
    // showed it again as the start shows it.
    User user;
    const std::string project = user.Path("p.vlb"), other = user.Path("other.vlb");
    fs::copy_file(Example("beam-300x500.vlb"), project);
    fs::copy_file(Example("slab-250.vlb"), other);
    Desktop desktop(user);
    ASSERT_TRUE(desktop.Ready()) << desktop.Why();
    Started window(user, {project});
    const std::string main = desktop.WaitFor("^Morvath Velbarn - p\\.vlb$");
    ASSERT_FALSE(main.empty()) << "the window shows";
    const struct
    {
        const char* what;
        std::function<bool()> command;
    } commands[] = {
        {"File > New", [&] { return desktop.Open(main, "ctrl+n", "^Morvath Velbarn - \\[Untitled\\]$"); }},
        {"File > Open of a project", [&]
         {
             if (!desktop.Open(main, "ctrl+o", kOpenDialog))
                 return false;
             desktop.Type(desktop.WaitFor(kOpenDialog), other);
             return desktop.Answer(kOpenDialog, "Return") &&
                    !desktop.WaitFor("^Morvath Velbarn - other\\.vlb$").empty();
         }}};
    for (const bool maximised : {true, false})
        for (const auto& c : commands)
        {
            SCOPED_TRACE(std::string(c.what) + (maximised ? ", maximised" : ", restored"));
            desktop.Maximise(main, maximised);
            ASSERT_TRUE(Within(kShowSeconds, [&] { return desktop.Maximised(main) == maximised; }));
            const std::pair<int, int> size = desktop.Size(main);
            ASSERT_TRUE(c.command());
            // Once the dialog of a next command shows, what the command did to the window has been done.
            ASSERT_TRUE(desktop.Open(main, "ctrl+o", kOpenDialog));
            ASSERT_TRUE(desktop.Answer(kOpenDialog, "Escape"));
            EXPECT_EQ(desktop.Maximised(main), maximised);
            EXPECT_EQ(desktop.Size(main), size);
        }
    window.Signal(SIGTERM);
    EXPECT_EQ(window.Wait().status, 0);
}
} // namespace
