// Calls a list allows as plain reads, and what it may not allow (the proof's list, proof.py).
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#define OPEN_PLAIN ::open

int Listed(const char* p)
{
    struct stat st;
    // allowed: read stat
    int r = ::stat(p, &st);

    // allowed: read fopen
    std::FILE* f = std::fopen(p, "rb");

    // finds: write fopen
    std::FILE* g = std::fopen(p, "r+");

    // finds: write open
    r += OPEN_PLAIN(p, O_RDONLY);

    // finds: remove unlink
    r += ::unlink(p);
    return r + (f != g);
}
