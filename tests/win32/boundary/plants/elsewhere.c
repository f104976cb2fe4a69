/* Code from outside the tree (a static library), linked into a library of the checked folders. */
#include <unistd.h>

int Elsewhere(const char* p)
{
    return lchown(p, 0, 0);
}
