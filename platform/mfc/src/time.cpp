// CTime and CTimeSpan.
#include <ctime>
#include <mfc/afxexc.h>
#include <mfc/afxtime.h>
#include <string>

namespace
{
// Splits the time by the local time zone into a struct of its own; a time that can't be converted
// throws.
struct tm Local(__time64_t t)
{
    time_t tt = static_cast<time_t>(t);
    struct tm r = {};
    if (localtime_r(&tt, &r) == nullptr)
        AfxThrowInvalidArgException();
    return r;
}

CString Strftime(const char* format, const struct tm& tm)
{
    if (format == nullptr)
        AfxThrowInvalidArgException();
    std::string out(256, '\0');
    for (;;)
    {
        size_t n = std::strftime(out.data(), out.size(), format, &tm);
        // strftime returns 0 both when the buffer is too small and when the result is empty. The
        // buffer grows from 256 by factors of 4, and the size limit ends the loop at 262144 for a
        // result that stays empty.
        if (n > 0 || *format == 0 || out.size() > 65536)
        {
            out.resize(n);
            return CString(out.c_str(), static_cast<int>(n));
        }
        out.resize(out.size() * 4);
    }
}
} // namespace

CTime::CTime(int year, int month, int day, int hour, int minute, int second, int dst)
{
    if (year < 1900 || month < 1 || month > 12 || day < 1 || day > 31 || hour < 0 || hour > 23 ||
        minute < 0 || minute > 59 || second < 0 || second > 59)
        AfxThrowInvalidArgException();
    // tm counts years from 1900 and months from 0, so March 2024 becomes 124 and 2. The fields are
    // local time, and a negative dst lets mktime decide whether daylight saving applies.
    struct tm t = {};
    t.tm_year = year - 1900;
    t.tm_mon = month - 1;
    t.tm_mday = day;
    t.tm_hour = hour;
    t.tm_min = minute;
    t.tm_sec = second;
    t.tm_isdst = dst;
    time_t v = mktime(&t);
    if (v == static_cast<time_t>(-1))
        AfxThrowInvalidArgException();
    m_time = v;
}

// Milliseconds and the day of the week are not carried over.
CTime::CTime(const SYSTEMTIME& st, int dst)
    : CTime(st.wYear, st.wMonth, st.wDay, st.wHour, st.wMinute, st.wSecond, dst)
{
}

CTime::CTime(const FILETIME& ft, int)
{
    m_time = win32::UnixSecondsFromFileTime(ft);
}

CTime CTime::GetCurrentTime()
{
    return CTime(static_cast<__time64_t>(std::time(nullptr)));
}

BOOL CTime::IsValidFILETIME(const FILETIME& ft)
{
    SYSTEMTIME st;
    return FileTimeToSystemTime(&ft, &st);
}

int CTime::GetYear() const
{
    return Local(m_time).tm_year + 1900;
}
int CTime::GetMonth() const
{
    return Local(m_time).tm_mon + 1;
}
int CTime::GetDay() const
{
    return Local(m_time).tm_mday;
}
int CTime::GetHour() const
{
    return Local(m_time).tm_hour;
}
int CTime::GetMinute() const
{
    return Local(m_time).tm_min;
}
int CTime::GetSecond() const
{
    return Local(m_time).tm_sec;
}
int CTime::GetDayOfWeek() const
{
    // Sunday is 1 here, while GetAsSystemTime keeps Sunday as 0, as SYSTEMTIME expects.
    return Local(m_time).tm_wday + 1;
}

BOOL CTime::GetAsSystemTime(SYSTEMTIME& st) const
{
    struct tm t = Local(m_time);
    st.wYear = static_cast<WORD>(t.tm_year + 1900);
    st.wMonth = static_cast<WORD>(t.tm_mon + 1);
    st.wDay = static_cast<WORD>(t.tm_mday);
    st.wDayOfWeek = static_cast<WORD>(t.tm_wday);
    st.wHour = static_cast<WORD>(t.tm_hour);
    st.wMinute = static_cast<WORD>(t.tm_min);
    st.wSecond = static_cast<WORD>(t.tm_sec);
    // The stored time has whole seconds, so there are no milliseconds to give.
    st.wMilliseconds = 0;
    return TRUE;
}

CString CTime::Format(LPCSTR format) const
{
    return Strftime(format, Local(m_time));
}

// Works like Format, but splits the time as UTC instead of going through Local.
CString CTime::FormatGmt(LPCSTR format) const
{
    time_t tt = static_cast<time_t>(m_time);
    struct tm r = {};
    if (gmtime_r(&tt, &r) == nullptr)
        AfxThrowInvalidArgException();
    return Strftime(format, r);
}

CString CTimeSpan::Format(LPCSTR format) const
{
    if (format == nullptr)
        AfxThrowInvalidArgException();
    CString out;
    for (const char* p = format; *p; ++p)
    {
        // A percent sign at the very end has no code after it and is copied as it stands.
        if (*p != '%' || p[1] == 0)
        {
            out += *p;
            continue;
        }
        CString part;
        // Steps to the code letter; the loop's own increment then moves past it.
        switch (*++p)
        {
        case 'D':
            // Days are written without padding, while hours, minutes and seconds have at least two
            // digits: "%D %H:%M" can give "3 04:05".
            part.Format("%lld", static_cast<long long>(GetDays()));
            break;
        case 'H':
            part.Format("%02d", static_cast<int>(GetHours()));
            break;
        case 'M':
            part.Format("%02d", static_cast<int>(GetMinutes()));
            break;
        case 'S':
            part.Format("%02d", static_cast<int>(GetSeconds()));
            break;
        case '%':
            part = "%";
            break;
        default:
            // An unknown code is kept with its percent sign, so "%x" stays "%x".
            part = CString('%') + *p;
            break;
        }
        out += part;
    }
    return out;
}
