// The process's operators new and delete: the allocator's, or, once the fence is up, pages of their own
// that delete makes unreadable.
#include "fence.h"

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <cstdlib>
#include <iterator>
#include <new>
#include <sys/mman.h>
#include <unistd.h>

namespace
{
std::atomic<bool> g_fenced{false};

#if !defined(__SANITIZE_ADDRESS__)
struct Block
{
    void* start = nullptr;
    std::size_t length = 0;
};
Block g_blocks[4096];
std::atomic<std::size_t> g_made{0};

void* Allocate(std::size_t size)
{
    if (g_fenced.load())
    {
        const std::size_t page = static_cast<std::size_t>(::sysconf(_SC_PAGESIZE));
        const std::size_t length = (size / page + 1) * page;
        if (const std::size_t at = g_made.fetch_add(1); at < std::size(g_blocks))
        {
            void* start = ::mmap(nullptr, length, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
            if (start != MAP_FAILED)
            {
                g_blocks[at] = {start, length};
                return start;
            }
        }
    }
    if (void* p = std::malloc(size > 0 ? size : 1))
        return p;
    throw std::bad_alloc();
}

void Free(void* p) noexcept
{
    if (p == nullptr)
        return;
    const std::size_t made = std::min(g_made.load(), std::size(g_blocks));
    for (std::size_t i = 0; i < made; ++i)
        if (g_blocks[i].start == p)
        {
            ::mprotect(p, g_blocks[i].length, PROT_NONE);
            return;
        }
    std::free(p);
}
#endif
} // namespace

namespace win32test
{
void FenceFreedMemory()
{
    g_fenced = true;
}
} // namespace win32test

#if !defined(__SANITIZE_ADDRESS__)
void* operator new(std::size_t size)
{
    return Allocate(size);
}
void* operator new[](std::size_t size)
{
    return Allocate(size);
}
void operator delete(void* p) noexcept
{
    Free(p);
}
void operator delete[](void* p) noexcept
{
    Free(p);
}
void operator delete(void* p, std::size_t) noexcept
{
    Free(p);
}
void operator delete[](void* p, std::size_t) noexcept
{
    Free(p);
}
#endif
