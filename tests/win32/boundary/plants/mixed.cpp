// A source compiled in one unit with one of platform/win32 (a unity build): only its own calls count.
#include <unistd.h>

int Mixed(const char* p)
{
    // finds: remove unlink
    return ::unlink(p);
}
