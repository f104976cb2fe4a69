// OutputDebugStringA and its sink.
#include <win32/debug.h>

#include <cstdio>
#include <cstdlib>
#include <mutex>

namespace
{
std::mutex g_debugMutex;
win32::DebugSink g_sink;
} // namespace

void OutputDebugStringA(LPCSTR text)
{
    if (text == nullptr)
        return;
    std::lock_guard lock(g_debugMutex);
    if (g_sink)
        g_sink(text);
    else if (std::getenv("KRVLB_DEBUG_OUTPUT") != nullptr)
        std::fputs(text, stderr);
}

namespace win32
{
DebugSink SetDebugSink(DebugSink sink)
{
    std::lock_guard lock(g_debugMutex);
    DebugSink old = std::move(g_sink);
    g_sink = std::move(sink);
    return old;
}
} // namespace win32
