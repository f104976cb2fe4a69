// Growable memory blocks and the file search.
#include <krfrmlib/globalblock.h>
#include <krfrmlib/meldingen.h>

#include <krlib/krlib.h>
#include <win32/files.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace
{
// A 32-bit program addresses at most 2 GB.
constexpr size_t kLargestBlock = 0x7FFFFFFF;

// The ";"-separated items of a list, empty items left out.
std::vector<std::string> SplitList(const char* szList)
{
    std::vector<std::string> items;
    std::string list = szList != nullptr ? szList : "";
    size_t start = 0;
    while (start <= list.size())
    {
        size_t end = list.find(';', start);
        if (end == std::string::npos)
            end = list.size();
        if (end > start)
            items.push_back(list.substr(start, end - start));
        start = end + 1;
    }
    return items;
}

std::string WithBackslash(std::string folder)
{
    if (!folder.empty() && folder.back() != '\\')
        folder += '\\';
    return folder;
}
} // namespace

int GlobalBlock_Resize(structGlobalBlock* pBlock, int n, int)
{
    if (pBlock == nullptr || pBlock->nElementSize < 0)
        return 1;
    if (n <= 0)
        n = 1;
    const size_t bytes = static_cast<size_t>(n) * static_cast<size_t>(pBlock->nElementSize);
    const size_t oldBytes = pBlock->hMem != nullptr ? static_cast<size_t>(pBlock->nCapacity) *
                                                          static_cast<size_t>(pBlock->nElementSize)
                                                    : 0;
    void* pNew = nullptr;
    if (bytes <= kLargestBlock)
        pNew = pBlock->hMem != nullptr ? std::realloc(pBlock->hMem, bytes == 0 ? 1 : bytes)
                                       : std::calloc(bytes == 0 ? 1 : bytes, 1);
    if (pNew == nullptr)
    {
        if (pBlock->hMem == nullptr)
            OutOfMemoryAbort();
        return 1; // the old memory, contents and capacity stay
    }
    if (pBlock->hMem == nullptr)
        pBlock->nCount = 0;
    else if (bytes > oldBytes)
        std::memset(static_cast<char*>(pNew) + oldBytes, 0, bytes - oldBytes);
    pBlock->hMem = pNew;
    pBlock->pData = bytes != 0 ? pNew : nullptr;
    pBlock->nCapacity = n;
    if (pBlock->nCount > n)
        pBlock->nCount = n;
    return 0;
}

int GlobalBlock_Reset(structGlobalBlock* pBlock, int n, int iUnused)
{
    if (pBlock == nullptr)
        return 1;
    std::free(pBlock->hMem);
    pBlock->hMem = nullptr;
    pBlock->pData = nullptr;
    pBlock->nCount = 0;
    pBlock->nCapacity = 0;
    return GlobalBlock_Resize(pBlock, n, iUnused);
}

void GlobalBlock_Free(structGlobalBlock* pBlock)
{
    if (pBlock == nullptr)
        return;
    std::free(pBlock->hMem);
    pBlock->hMem = nullptr;
    pBlock->pData = nullptr;
    pBlock->nCapacity = 0;
    pBlock->nCount = 0;
    pBlock->nCurrent = 0;
}

void FreeBlockTexts(structGlobalBlock* pBlock)
{
    if (pBlock == nullptr)
        return;
    if (auto** ppTexts = static_cast<char**>(pBlock->pData))
        for (int i = 0; i < pBlock->nCount; ++i)
        {
            std::free(ppTexts[i]);
            ppTexts[i] = nullptr;
        }
    pBlock->nCount = 0;
    pBlock->nCurrent = 0;
}

void GlobalBlock_Destroy(structGlobalBlock* pBlock)
{
    FreeBlockTexts(pBlock);
    GlobalBlock_Free(pBlock);
}

int AddTextToBlock(const char* szText, structGlobalBlock* pBlock)
{
    if (pBlock == nullptr || szText == nullptr)
        return 0;
    if (pBlock->nElementSize == 0)
        pBlock->nElementSize = sizeof(char*);
    if (pBlock->nElementSize != sizeof(char*))
        return 0;
    if (pBlock->nCount >= pBlock->nCapacity || pBlock->pData == nullptr)
    {
        const long long grow = static_cast<long long>(pBlock->nCount) * 2 + 25;
        if (grow > 0x7FFFFFFF || GlobalBlock_Resize(pBlock, static_cast<int>(grow), 0) != 0)
        {
            OutOfMemoryAbort();
            return 0;
        }
    }
    char* pCopy = strdup(szText);
    static_cast<char**>(pBlock->pData)[pBlock->nCount] = pCopy;
    if (pCopy == nullptr)
        return 0;
    ++pBlock->nCount;
    return 1;
}

int FindFilesInDir(const char* szDirs, const char* szPatterns, structGlobalBlock* pBlock)
{
    int iResult = 1;
    const std::vector<std::string> patterns = SplitList(szPatterns);
    for (const std::string& dir : SplitList(szDirs))
    {
        const std::string folder = WithBackslash(dir);
        for (const std::string& pattern : patterns)
        {
            WIN32_FIND_DATAA data;
            HANDLE hFind = FindFirstFileA((folder + pattern).c_str(), &data);
            if (hFind == INVALID_HANDLE_VALUE)
                continue;
            do
            {
                if (!AddTextToBlock((folder + data.cFileName).c_str(), pBlock))
                    iResult = 0;
            } while (FindNextFileA(hFind, &data));
            FindClose(hFind);
        }
    }
    return iResult;
}

int FindFilesInSubDirs(const char* szDir, const char* szPatterns, structGlobalBlock* pBlock)
{
    const std::string folder = WithBackslash(szDir != nullptr ? szDir : "");
    WIN32_FIND_DATAA data;
    HANDLE hFind = FindFirstFileA((folder + "*.*").c_str(), &data);
    if (hFind == INVALID_HANDLE_VALUE)
        return 1;
    std::vector<std::string> subDirs;
    do
    {
        if ((data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0 &&
            std::strcmp(data.cFileName, ".") != 0 && std::strcmp(data.cFileName, "..") != 0)
            subDirs.push_back(folder + data.cFileName);
    } while (FindNextFileA(hFind, &data));
    FindClose(hFind);
    for (const std::string& sub : subDirs)
        if (!FindFilesInDir(sub.c_str(), szPatterns, pBlock) ||
            !FindFilesInSubDirs(sub.c_str(), szPatterns, pBlock))
            return 0;
    return 1;
}

int FindFilesInDirs(const char* szDirs, const char* szPatterns, BOOL bRecursive, structGlobalBlock* pBlock)
{
    FreeBlockTexts(pBlock);
    int iResult = FindFilesInDir(szDirs, szPatterns, pBlock);
    if (bRecursive && iResult)
        iResult = FindFilesInSubDirs(szDirs, szPatterns, pBlock);
    return iResult;
}
