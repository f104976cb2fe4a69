// The replacement of operator new that measures the largest allocation.
#include "largest_allocation.h"

#include <cstdlib>
#include <new>

namespace largest_allocation
{
// Replaces the global operator new and delete with versions over malloc and free, and keeps the
// largest requested size while measuring is switched on.
std::atomic<bool> g_measuring{false};
std::atomic<std::size_t> g_largest{0};
} // namespace largest_allocation

void* operator new(std::size_t size)
{
    using namespace largest_allocation;
    if (g_measuring.load(std::memory_order_relaxed) && size > g_largest.load(std::memory_order_relaxed))
        g_largest.store(size, std::memory_order_relaxed);
    // malloc(0) may return null, which would look like exhausted memory here.
    if (void* p = std::malloc(size == 0 ? 1 : size))
        return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept
{
    // Must stay free, to match the malloc in operator new.
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept
{
    std::free(p);
}
