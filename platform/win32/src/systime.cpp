// System time, file times and tick counts.
#include <chrono>
#include <ctime>
#include <thread>
#include <win32/errors.h>
#include <win32/files.h>

namespace
{
// A FILETIME counts steps of 100 ns from 1601-01-01 UTC, so ten million make a second.
constexpr std::int64_t kTicksPerSecond = 10000000;

// A value with the top bit of the high half set comes out negative, which FileTimeToSystemTime
// refuses.
std::int64_t Ticks(const FILETIME& ft)
{
    return static_cast<std::int64_t>((static_cast<std::uint64_t>(ft.dwHighDateTime) << 32) |
                                     ft.dwLowDateTime);
}

FILETIME FromTicks(std::int64_t v)
{
    FILETIME ft;
    ft.dwLowDateTime = static_cast<DWORD>(static_cast<std::uint64_t>(v) & 0xFFFFFFFF);
    ft.dwHighDateTime = static_cast<DWORD>(static_cast<std::uint64_t>(v) >> 32);
    return ft;
}

// Days since 1601-01-01 of a civil date (proleptic Gregorian).
std::int64_t DaysFromCivil(int y, unsigned m, unsigned d)
{
    // January and February count as the end of the year before, so a leap day falls last and
    // shifts no later month.
    y -= m <= 2;
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    // Days since 1 March: 1 April is month 1 of that count, (153 + 2) / 5 = 31.
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // 1601-01-01 gives era 4 and doe 306: 584388 + 306 - 719468 + 134774 = 0.
    return era * 146097 + static_cast<std::int64_t>(doe) - 719468 + 134774; // 1970 -> 1601
}

// The reverse of DaysFromCivil. Ticks must not be negative, since the division and remainder round
// toward zero.
SYSTEMTIME ToSystemTime(std::int64_t ticks)
{
    std::int64_t days = ticks / (kTicksPerSecond * 86400);
    std::int64_t rem = ticks % (kTicksPerSecond * 86400);
    std::int64_t z = days - 134774 + 719468;
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(z - era * 146097);
    // The corrections keep a leap day in its own year: for doe 1460, (1460 - 1) / 365 is 3, where
    // 1460 / 365 would give 4.
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    const unsigned d = doy - (153 * mp + 2) / 5 + 1;
    const unsigned m = mp < 10 ? mp + 3 : mp - 9;
    std::int64_t y = static_cast<std::int64_t>(yoe) + era * 400 + (m <= 2);
    SYSTEMTIME st;
    st.wYear = static_cast<WORD>(y);
    st.wMonth = static_cast<WORD>(m);
    st.wDay = static_cast<WORD>(d);
    st.wDayOfWeek = static_cast<WORD>((days + 1) % 7); // 1601-01-01 was a Monday
    std::int64_t secs = rem / kTicksPerSecond;
    st.wHour = static_cast<WORD>(secs / 3600);
    st.wMinute = static_cast<WORD>((secs / 60) % 60);
    st.wSecond = static_cast<WORD>(secs % 60);
    // What is left below a millisecond is dropped, so a file time need not survive the way there
    // and back.
    st.wMilliseconds = static_cast<WORD>((rem % kTicksPerSecond) / 10000);
    return st;
}

} // namespace

BOOL FileTimeToSystemTime(const FILETIME* fileTime, LPSYSTEMTIME systemTime)
{
    std::int64_t v = Ticks(*fileTime);
    if (v < 0)
    {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    *systemTime = ToSystemTime(v);
    return TRUE;
}

// The day of the week is not read, and on failure fileTime stays untouched. The limit on the year
// keeps the ticks within a signed 64-bit value.
BOOL SystemTimeToFileTime(const SYSTEMTIME* st, LPFILETIME fileTime)
{
    if (st->wYear < 1601 || st->wYear > 30827 || st->wMonth < 1 || st->wMonth > 12 || st->wDay < 1 ||
        st->wDay > 31 || st->wHour > 23 || st->wMinute > 59 || st->wSecond > 59 || st->wMilliseconds > 999)
    {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    static constexpr int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // 2000 is a leap year by the rule of 400, 2100 is none.
    bool leap = (st->wYear % 4 == 0 && st->wYear % 100 != 0) || st->wYear % 400 == 0;
    int maxDay = kDays[st->wMonth - 1] + (st->wMonth == 2 && leap ? 1 : 0);
    if (st->wDay > maxDay)
    {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    std::int64_t days = DaysFromCivil(st->wYear, st->wMonth, st->wDay);
    std::int64_t secs = days * 86400 + st->wHour * 3600 + st->wMinute * 60 + st->wSecond;
    *fileTime = FromTicks(secs * kTicksPerSecond + st->wMilliseconds * 10000LL);
    return TRUE;
}

// Compares unsigned, so values that Ticks would make negative sort last.
LONG CompareFileTime(const FILETIME* a, const FILETIME* b)
{
    std::uint64_t x = (static_cast<std::uint64_t>(a->dwHighDateTime) << 32) | a->dwLowDateTime;
    std::uint64_t y = (static_cast<std::uint64_t>(b->dwHighDateTime) << 32) | b->dwLowDateTime;
    return x < y ? -1 : (x > y ? 1 : 0);
}

void GetSystemTimeAsFileTime(LPFILETIME fileTime)
{
    struct timespec ts;
    clock_gettime(CLOCK_REALTIME, &ts);
    *fileTime = win32::FileTimeFromUnix(ts.tv_sec, ts.tv_nsec);
}

// The monotonic clock does not jump when the system time is set, so the differences
// WaitForSingleObject takes stay right.
ULONGLONG GetTickCount64()
{
    struct timespec ts;
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return static_cast<ULONGLONG>(ts.tv_sec) * 1000 + static_cast<ULONGLONG>(ts.tv_nsec / 1000000);
}

// Wraps to 0 after 2^32 ms, about 49.7 days; an unsigned difference of two counts is still right
// across one wrap.
DWORD GetTickCount()
{
    return static_cast<DWORD>(GetTickCount64());
}

void Sleep(DWORD milliseconds)
{
    std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}
