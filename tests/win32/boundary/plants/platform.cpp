// A source of platform/win32, which makes the file calls (the proof puts it there).
#include <cstdio>
#include <unistd.h>

int Platform(const char* p, const char* q)
{
    return ::rename(p, q) + ::unlink(p);
}
