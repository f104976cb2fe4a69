// The Win32 type macros.
#include <gtest/gtest.h>
#include <win32/types.h>

TEST(Win32Types, MacrosSplitAndJoinLikeWindows)
{
    EXPECT_EQ(LOWORD(0x12345678u), 0x5678);
    EXPECT_EQ(HIWORD(0x12345678u), 0x1234);
    EXPECT_EQ(MAKELONG(0x5678, 0x1234), 0x12345678);
    EXPECT_EQ(RGB(1, 2, 3), 0x030201u);
    EXPECT_EQ(LOBYTE(0x1234), 0x34);
    EXPECT_EQ(HIBYTE(0x1234), 0x12);
}
