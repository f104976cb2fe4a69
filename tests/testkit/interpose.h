// For a test that puts its own definition of a C library function before the library's (in the test
// program, or in a preloaded library): the definition the process would call without it.
#pragma once

#include <cstring>
#include <dlfcn.h>

namespace testkit
{
template <class Function>
Function NextDefinition(const char* name)
{
    void* symbol = dlsym(RTLD_NEXT, name);
    Function next = nullptr;
    static_assert(sizeof next == sizeof symbol);
    std::memcpy(&next, &symbol, sizeof next);
    return next;
}
} // namespace testkit
