// Typed forms of the general library's tagged allocation (KRLIB_calloc / KRLIB_Free) for the blocks that
// krutl hands to its callers ("Contour", "Contour VDL", "Contour VPV", "Opperv"). Blocks come zero-filled;
// whoever receives one frees it with KRLIB_Free under the same tag (surface arrays with
// KRUTL_FreeOppervlakken).
#pragma once

#include <krlib/krlib.h>

#include <cstddef>

namespace krutl
{
template <class T>
T* AllocTagged(const char* szTag, size_t count, const char* szFile, int iLine)
{
    return static_cast<T*>(KRLIB_calloc(szTag, count, sizeof(T), szFile, iLine));
}

// Frees the block and sets the pointer to null (a null pointer is allowed).
template <class T>
void FreeTagged(const char* szTag, T*& pBlock, size_t count, const char* szFile, int iLine)
{
    KRLIB_Free(szTag, &pBlock, count * sizeof(T), szFile, iLine);
}
} // namespace krutl

#define KRUTL_ALLOC(T, tag, count) krutl::AllocTagged<T>(tag, count, __FILE__, __LINE__)
#define KRUTL_FREE(tag, p, count) krutl::FreeTagged(tag, p, count, __FILE__, __LINE__)
