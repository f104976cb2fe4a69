// A growable array in one movable memory block, a block of texts over it, and the file search that fills
// such a block with path names.
#pragma once

#include <win32/types.h>

struct structGlobalBlock
{
    void* pData = nullptr;  // the elements; null while nothing is allocated
    int nCount = 0;         // elements in use
    int nCapacity = 0;      // elements allocated
    int nMaximum = 0;       // the most elements a user of the block allows; not touched here
    int nElementSize = 0;   // bytes per element, set before the first allocation
    int nCurrent = 0;       // the current element; 0 when the block is emptied
    HGLOBAL hMem = nullptr; // the memory; null when nothing is allocated
};

// Makes room for n elements (at least 1), keeping the contents and zero-filling what is new. 0 on
// success; 1 when the memory could not be had (a block without memory then stops the program, a block
// that had memory keeps it, its contents and its capacity); 2 when it could not be locked. A block of
// more than 2 GB, all that a 32-bit program can address, cannot be had.
int GlobalBlock_Resize(structGlobalBlock* pBlock, int n, int iUnused);
// Frees the memory, then makes room for n elements.
int GlobalBlock_Reset(structGlobalBlock* pBlock, int n, int iUnused);
// Frees the memory; data, handle, capacity, count and current become 0. A null block is allowed.
void GlobalBlock_Free(structGlobalBlock* pBlock);

// A block of texts holds pointers to heap copies of texts, which it owns.
void FreeBlockTexts(structGlobalBlock* pBlock);      // frees the copies; count and current 0, memory stays
void GlobalBlock_Destroy(structGlobalBlock* pBlock); // FreeBlockTexts, then GlobalBlock_Free
// Appends a copy of the text, growing a full block to count * 2 + 25 elements; 1 when the copy was made.
int AddTextToBlock(const char* szText, structGlobalBlock* pBlock);

// The full path of every entry (files and folders, "." and ".." when a pattern matches them) of the
// ";"-separated folders for the ";"-separated patterns, into an emptied block of texts; with the
// recursive flag also the entries of every folder below the folder argument taken as one folder.
// 1, or 0 when an entry could not be stored.
int FindFilesInDirs(const char* szDirs, const char* szPatterns, BOOL bRecursive, structGlobalBlock* pBlock);
// Adds the entries of the folders for the patterns.
int FindFilesInDir(const char* szDirs, const char* szPatterns, structGlobalBlock* pBlock);
// Adds the entries of every folder below the folder, depth first; the first failure ends the search.
int FindFilesInSubDirs(const char* szDir, const char* szPatterns, structGlobalBlock* pBlock);
