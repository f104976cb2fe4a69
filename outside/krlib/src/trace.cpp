// Tracing: the switch, the quiet start and the libraries' start and stop lines.
#include <cstdarg>
#include <cstdio>
#include <krlib/trace.h>
#include <win32/debug.h>

namespace
{
// Writes trace lines to the debugger output under two independent switches: this one gates
// KRFRMLIB_DebugPrint, the quiet start silences the start line.
BOOL g_traceOn = FALSE;
BOOL g_quietStart = FALSE;
} // namespace

// Returns 1 only when the line was written; a stop call, with init 0, writes nothing.
int KRAPP_Init_of_Exit_Trace(const char* applicationName, const char* libraryName, int init)
{
    if (init == 0 || g_quietStart)
        return 0;
    char line[1024];
    std::snprintf(line, sizeof line, "KRAPP_Init_of_Exit signing ON  : %s %s\n",
                  applicationName ? applicationName : "", libraryName ? libraryName : "");
    OutputDebugStringA(line);
    return 1;
}

// Text beyond 1023 characters is cut off. The result is the switch's value, not a length.
int KRFRMLIB_DebugPrint(const char* format, ...)
{
    if (g_traceOn && format != nullptr)
    {
        char buffer[1024];
        va_list args;
        va_start(args, format);
        std::vsnprintf(buffer, sizeof buffer, format, args);
        va_end(args);
        OutputDebugStringA(buffer);
    }
    return g_traceOn;
}

void KRFRMLIB_SetDebugPrint(int value)
{
    g_traceOn = value;
}

void KRLIB_SetTraceOn(BOOL on)
{
    g_traceOn = on;
}

BOOL KRLIB_GetTraceOn()
{
    return g_traceOn;
}

void KRLIB_SetQuietStart(BOOL quiet)
{
    g_quietStart = quiet;
}
