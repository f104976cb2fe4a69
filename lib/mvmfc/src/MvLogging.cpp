// CMvLogging: time stamps and durations of the logs.
#include <krlib/trace.h>
#include <mvmfc/MvLogging.h>

CMvLogging::CMvLogging()
{
    KRFRMLIB_DebugPrint("CMvLogging START: ");
    KRFRMLIB_DebugPrint("\n");
    m_tvStart = Now();
}

CMvLogging::~CMvLogging()
{
    m_tvEnd = Now();
    KRFRMLIB_DebugPrint("CMvLogging END: ");
    KRFRMLIB_DebugPrint("%s", DurationText(m_tvStart, m_tvEnd).GetString());
    KRFRMLIB_DebugPrint("\n");
}

MvTimeVal CMvLogging::Now()
{
    FILETIME now;
    GetSystemTimeAsFileTime(&now);
    // 100-nanosecond intervals since 1601.
    std::uint64_t ticks = (static_cast<std::uint64_t>(now.dwHighDateTime) << 32) | now.dwLowDateTime;
    const std::uint64_t epoch = 116444736000000000ull;
    std::uint64_t micro = (ticks - epoch) / 10;
    MvTimeVal t;
    t.tv_sec = static_cast<std::int32_t>(micro / 1000000);
    t.tv_usec = static_cast<std::int32_t>(micro % 1000000);
    return t;
}

CString CMvLogging::DurationText(const MvTimeVal& start, const MvTimeVal& end)
{
    int msec = (end.tv_sec - start.tv_sec) * 1000 + (end.tv_usec - start.tv_usec) / 1000;
    CString text;
    text.Format("  %5d msec (%5d sec)", msec, msec / 1000);
    return text;
}
