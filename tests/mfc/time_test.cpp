// CTime and CTimeSpan.
#include <gtest/gtest.h>
#include <mfc/afx.h>

namespace
{
// Checks that CTime takes and gives calendar fields in local time, while FILETIME values and
// FormatGmt are in UTC. Expected values are fixed dates, converted to another form and back.
TEST(CTime, LocalDatesRoundTripAndFormat)
{
    CTime t(2024, 2, 29, 13, 5, 9);
    EXPECT_EQ(t.GetYear(), 2024);
    EXPECT_EQ(t.GetMonth(), 2);
    EXPECT_EQ(t.GetDay(), 29);
    EXPECT_EQ(t.GetHour(), 13);
    EXPECT_EQ(t.GetMinute(), 5);
    EXPECT_EQ(t.GetSecond(), 9);
    EXPECT_EQ(t.GetDayOfWeek(), 5); // a Thursday
    EXPECT_STREQ(t.Format("%Y-%m-%d %H:%M:%S"), "2024-02-29 13:05:09");
    // One day, 2 h, 3 min and 4 s cross from the leap day into March.
    CTime later = t + CTimeSpan(1, 2, 3, 4);
    CTimeSpan d = later - t;
    EXPECT_EQ(d.GetDays(), 1);
    EXPECT_EQ(d.GetHours(), 2);
    EXPECT_EQ(d.GetMinutes(), 3);
    EXPECT_EQ(d.GetSeconds(), 4);
    EXPECT_STREQ(d.Format("%D:%H:%M:%S"), "1:02:03:04");
    EXPECT_LT(t, later);
    SYSTEMTIME st;
    ASSERT_TRUE(t.GetAsSystemTime(st));
    EXPECT_EQ(CTime(st), t);
}

TEST(CTime, FileTimesAreUtc)
{
    // 86400 seconds are one day, hence 2 January 1970 in UTC.
    FILETIME ft = win32::FileTimeFromUnix(86400, 0);
    EXPECT_EQ(CTime(ft).GetTime(), 86400);
    EXPECT_STREQ(CTime(86400).FormatGmt("%Y-%m-%d"), "1970-01-02");
    SYSTEMTIME st;
    ASSERT_TRUE(FileTimeToSystemTime(&ft, &st));
    EXPECT_EQ(st.wYear, 1970);
    EXPECT_EQ(st.wDay, 2);
    // SYSTEMTIME counts weekdays from Sunday = 0, CTime from Sunday = 1; so 5 is a Friday here and
    // a Thursday there.
    EXPECT_EQ(st.wDayOfWeek, 5); // a Friday
    FILETIME back;
    ASSERT_TRUE(SystemTimeToFileTime(&st, &back));
    EXPECT_EQ(CompareFileTime(&ft, &back), 0);
}
} // namespace
