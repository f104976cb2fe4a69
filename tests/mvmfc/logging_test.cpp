// CMvLogging.
#include <gtest/gtest.h>
#include <krlib/trace.h>
#include <mvmfc/MvLogging.h>
#include <string>
#include <win32/debug.h>

namespace
{
TEST(CMvLogging, DurationText)
{
    const std::tuple<MvTimeVal, MvTimeVal, const char*> cases[] = {
        {{100, 0}, {102, 500000}, "   2500 msec (    2 sec)"},
        {{10, 900500}, {13, 400000}, "   2500 msec (    2 sec)"},
        {{5, 0}, {5, 999}, "      0 msec (    0 sec)"},
        {{0, 0}, {123456, 789000}, "  123456789 msec (123456 sec)"},
    };
    for (const auto& [start, end, text] : cases)
        EXPECT_STREQ(CMvLogging::DurationText(start, end), text);
}

TEST(CMvLogging, TracesItsLifeWhileTracingIsOn)
{
    std::string out;
    auto previous = win32::SetDebugSink([&](std::string_view s) { out += s; });
    BOOL wasOn = KRLIB_GetTraceOn();

    KRLIB_SetTraceOn(FALSE);
    delete new CMvLogging;
    EXPECT_EQ(out, "");

    KRLIB_SetTraceOn(TRUE);
    MvTimeVal before = CMvLogging::Now();
    {
        CMvLogging life;
        EXPECT_EQ(out, "CMvLogging START: \n");
    }
    MvTimeVal after = CMvLogging::Now();
    EXPECT_EQ(out.rfind("CMvLogging START: \nCMvLogging END:   ", 0), 0u) << out;
    EXPECT_NE(out.find(" msec (    0 sec)\n"), std::string::npos) << out;
    EXPECT_GT(before.tv_sec, 1600000000); // a plausible system clock
    EXPECT_GE(after.tv_sec, before.tv_sec);

    KRLIB_SetTraceOn(wasOn);
    win32::SetDebugSink(previous);
}
} // namespace
