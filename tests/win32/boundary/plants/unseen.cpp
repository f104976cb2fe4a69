// What no symbol shows: read from the text of every kind of source (the proof copies it to each).
#include <cstdio>
#include <cstdlib>
#include <sys/stat.h>

int Unseen(const struct stat& a, const struct stat& b)
{
    // finds: identity st_ino; identity st_dev
    int r = a.st_ino == b.st_ino && a.st_dev == b.st_dev;

    // finds: temporary "TMPDIR"
    r += std::getenv("TMPDIR") != nullptr;

    // finds: temporary "XDG_RUNTIME_DIR"
    r += std::getenv("XDG_RUNTIME_DIR") != nullptr;

    // finds: cwd "PWD"
    r += std::getenv("PWD") != nullptr;

    // finds: temporary "/tmp/plant"
    r += std::getenv("/tmp/plant") != nullptr;

    // finds: temporary P_tmpdir
    const char* folder = P_tmpdir;
    // st_ino and "TMPDIR" in a comment, "st_dev" in a string, and another variable:
    const char* said = "st_dev";
    return r + (folder != said) + (std::getenv("HOME") != nullptr);
}
