// A start of the window with a project that cannot be opened: it says why and ends with 1, without a fault
// and without a change to the file.
#include "../vlbdoc/fixture_writer.h"
#include "desktop.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace
{
using namespace krvlbtest;

TEST(StartWithAProject, OneThatCannotBeOpenedIsSaidAndEndsTheRunWithOne)
{
    // The cut copy and the project of too many rows ended in a fault after the message (SIGSEGV, exit 139;
    // the sanitizer: a member access through a null frame, as File > New went on without a window).
    User user;
    Desktop desktop(user);
    ASSERT_TRUE(desktop.Ready()) << desktop.Why();
    const struct
    {
        const char* kind;
        void (*damage)(fixture::Project&);
    } cases[] = {
        {"cut short", nullptr},
        {"a field out of range", [](fixture::Project& p) { p.scheurBerekeningsType = 99; }},
        {"too many rows", [](fixture::Project& p) { p.combinatieAantal[0] = p.combinatieAantal[1] = 3000; }},
        {"an unknown version", [](fixture::Project& p) { p.version = 300; }},
        {"empty", nullptr},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.kind);
        const std::string project = user.Path("refused.vlb");
        std::string bytes;
        if (c.damage != nullptr)
        {
            fixture::Project p;
            c.damage(p);
            bytes = fixture::Writer().Write(p);
        }
        else if (std::string(c.kind) == "cut short")
            bytes = ReadFile(Example("slab-250.vlb")).substr(0, 1000);
        std::ofstream(project, std::ios::binary | std::ios::trunc) << bytes;

        Started window(user, {project});
        // The message box has the program's name for its title; the window behind it is not shown.
        EXPECT_TRUE(desktop.Answer("^Morvath Velbarn$", "Return")) << "the reason is said";
        const Result result = window.Wait();
        EXPECT_TRUE(result.exited) << "no signal ended it";
        EXPECT_EQ(result.status, 1) << result.errors;
        EXPECT_FALSE(SanitizerReport(result.errors)) << result.errors;
        EXPECT_TRUE(desktop.Windows("Morvath Velbarn").empty()) << "nothing of it stays";
        EXPECT_TRUE(ReadFile(project) == bytes);
    }
}
} // namespace
