// CMvLogging: a scoped trace of the application object's life. It writes "CMvLogging START: " when made
// and "CMvLogging END: " with how long it lived when destroyed, through the debug trace.
#pragma once

#include <cstdint>
#include <mfc/afx.h>

// Seconds since 1 January 1970 (UTC) and microseconds.
struct MvTimeVal
{
    std::int32_t tv_sec = 0;
    std::int32_t tv_usec = 0;
};

class CMvLogging
{
public:
    CMvLogging();
    virtual ~CMvLogging();
    CMvLogging(const CMvLogging&) = delete;
    CMvLogging& operator=(const CMvLogging&) = delete;

    // The system time now.
    static MvTimeVal Now();
    // "  %5d msec (%5d sec)" of the time from start to end.
    static CString DurationText(const MvTimeVal& start, const MvTimeVal& end);

protected:
    MvTimeVal m_tvStart;
    MvTimeVal m_tvEnd;
};
