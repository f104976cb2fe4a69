// An inline function of a header: its calls count in the header, wherever it is used.
#pragma once

#include <cstdio>

inline int DropFile(const char* p)
{
    // finds: remove remove
    return std::remove(p);
}
