// The largest single allocation of operator new while g_measuring is set. The replacement lives in its own
// file, so that no caller sees it inlined beside the library's delete.
#pragma once

#include <atomic>
#include <cstddef>

namespace largest_allocation
{
extern std::atomic<bool> g_measuring;
extern std::atomic<std::size_t> g_largest;
} // namespace largest_allocation
