// List utilities: duplicates removed.
#include <krutl/lijst.h>

#include <unordered_set>

// Removes repeated pointers in place, comparing addresses only; the first occurrence stays and the
// order is kept.
CPtrArray& KRUTL_VerwijderDubbele(CPtrArray& lijst)
{
    std::unordered_set<void*> gezien;
    INT_PTR i = 0;
    while (i < lijst.GetSize())
    {
        if (gezien.insert(lijst.GetAt(i)).second)
            ++i;
        else
            lijst.RemoveAt(i);
    }
    return lijst;
}
