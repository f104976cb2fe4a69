// CCPFileFinder: the files of a folder (and its sub-folders) that pass the find options.
#include <ctime>
#include <mvmfc/CPPath.h>
#include <mvmfc/FileFinder.h>
#include <string>

namespace
{
bool IsDots(const char* name)
{
    return std::strcmp(name, ".") == 0 || std::strcmp(name, "..") == 0;
}

bool InRange(std::int64_t value, std::int64_t from, std::int64_t to)
{
    return value >= from && value <= to;
}

// Calls f for every entry of a folder listing other than "." and "..", until f returns false.
template <class F>
void List(const CString& pattern, F f)
{
    WIN32_FIND_DATAA entry;
    HANDLE find = FindFirstFileA(pattern, &entry);
    if (find == INVALID_HANDLE_VALUE)
        return;
    do
    {
        if (!IsDots(entry.cFileName) && !f(entry))
            break;
    } while (FindNextFileA(find, &entry));
    FindClose(find);
}
} // namespace

CCPFindOptions::CCPFindOptions()
{
    Reset();
}

void CCPFindOptions::Reset()
{
    m_folder.Empty();
    m_mask = "*.*";
    m_subFolders = false;
    m_filters = 0;
    m_minSize = m_maxSize = 0;
    std::int64_t now = std::time(nullptr);
    m_creationFrom = m_creationTo = m_lastWriteFrom = m_lastWriteTo = m_lastAccessFrom = m_lastAccessTo = now;
    m_attributes = 0;
}

void CCPFindOptions::SetFilesOnly()
{
    m_filters |= FilterAttributes;
    m_attributes |= FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM |
                    FILE_ATTRIBUTE_ARCHIVE | FILE_ATTRIBUTE_NORMAL | FILE_ATTRIBUTE_TEMPORARY |
                    FILE_ATTRIBUTE_SPARSE_FILE | FILE_ATTRIBUTE_REPARSE_POINT | FILE_ATTRIBUTE_COMPRESSED |
                    FILE_ATTRIBUTE_NOT_CONTENT_INDEXED | FILE_ATTRIBUTE_ENCRYPTED;
}

CString CCPFileFinder::GetFile(int index) const
{
    return index >= 0 && index < GetCount() ? m_files[index] : CString();
}

void CCPFileFinder::Notify(int code)
{
    if (m_callback != nullptr)
        m_callback(this, code, m_userData);
}

int CCPFileFinder::FindFiles(CCPFindOptions& options)
{
    m_stop = false;
    Search(options);
    return GetCount();
}

void CCPFileFinder::Search(CCPFindOptions& options)
{
    options.m_folder = MvAddSlash(options.m_folder);
    if (options.m_subFolders)
    {
        List(options.m_folder + "*.*",
             [&](const WIN32_FIND_DATAA& entry)
             {
                 if (m_stop)
                     return false;
                 if (entry.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)
                 {
                     CCPFindOptions sub = options;
                     sub.m_folder = options.m_folder + entry.cFileName;
                     Search(sub);
                 }
                 return true;
             });
    }
    m_currentFolder = options.m_folder;
    Notify(ScanningFolder);
    List(options.m_folder + options.m_mask,
         [&](const WIN32_FIND_DATAA& entry)
         {
             if (m_stop)
                 return false;
             bool folder = (entry.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
             CString path = options.m_folder + entry.cFileName;
             bool passes = Passes(options, entry, path);
             if (passes)
                 m_files.Add(folder ? path + "\\" : path);
             Notify(passes ? FileAccepted : FileRejected);
             return true;
         });
}

bool CCPFileFinder::Passes(const CCPFindOptions& o, const WIN32_FIND_DATAA& entry, const CString& path)
{
    auto seconds = [](const FILETIME& t) { return win32::UnixSecondsFromFileTime(t); };
    if ((o.m_filters & CCPFindOptions::FilterAttributes) && (entry.dwFileAttributes & o.m_attributes) == 0)
        return false;
    std::int64_t size = (static_cast<std::int64_t>(entry.nFileSizeHigh) << 32) | entry.nFileSizeLow;
    if ((o.m_filters & CCPFindOptions::FilterSize) && !InRange(size, o.m_minSize, o.m_maxSize))
        return false;
    if ((o.m_filters & CCPFindOptions::FilterLastWrite) &&
        !InRange(seconds(entry.ftLastWriteTime), o.m_lastWriteFrom, o.m_lastWriteTo))
        return false;
    if ((o.m_filters & CCPFindOptions::FilterCreation) &&
        !InRange(seconds(entry.ftCreationTime), o.m_creationFrom, o.m_creationTo))
        return false;
    if ((o.m_filters & CCPFindOptions::FilterLastAccess) &&
        !InRange(seconds(entry.ftLastAccessTime), o.m_lastAccessFrom, o.m_lastAccessTo))
        return false;
    if ((o.m_filters & CCPFindOptions::FilterText) && !FileContainsText(path, o.m_text))
        return false;
    return true;
}

bool CCPFileFinder::FileContainsText(const CString& path, const CString& text)
{
    const int m = text.GetLength();
    if (m == 0)
        return false;
    HANDLE file = CreateFileA(path, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return false;
    CString key = text;
    key.MakeUpper();
    // The window keeps the last m characters of the block before, so a match across two blocks is found.
    const int width = 2 * m < 130 ? 128 : 2 * m;
    const DWORD block = static_cast<DWORD>(width - m);
    std::string window(static_cast<size_t>(m), ' ');
    std::string buffer(block, '\0');
    bool found = false;
    for (int blocks = 1;; ++blocks)
    {
        DWORD read = 0;
        if (!ReadFile(file, buffer.data(), block, &read, nullptr))
            read = 0;
        window.append(buffer, 0, read);
        std::erase(window, '\0');
        CString upper(window.data(), static_cast<int>(window.size()));
        upper.MakeUpper();
        found = upper.Find(key) >= 0;
        if (blocks % 10 == 0)
            Notify(SearchingText);
        if (found || read < block)
            break;
        window = upper.Bytes().substr(window.size() - std::min(window.size(), static_cast<size_t>(m)));
    }
    CloseHandle(file);
    return found;
}
