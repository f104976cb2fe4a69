/* A library of the checked folders that links in code from outside the tree (elsewhere.c): its file call
   shows only in the library. */
int Elsewhere(const char* p);

int Library(const char* p)
{
    return Elsewhere(p);
}
