/* A C source. Each "finds:" says what the check must find in the statement below it. */
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

int CForms(const char* p, const char* q)
{
    int r = 0;
    // finds: remove unlink
    r += unlink(p);

    // finds: write fopen
    FILE* f = fopen(p, "a");

    // finds: rename rename
    r += rename(p, q);

    // finds: write chmod
    r += chmod(p, 0600);
    return r + (f != NULL);
}
