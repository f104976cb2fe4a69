// CCPFileFinder: a recursive file search with filters on attributes, size, times and contents, and its
// search options CCPFindOptions.
#pragma once

#include <cstdint>
#include <mfc/afx.h>

class CCPFindOptions
{
public:
    enum Filter : DWORD
    {
        FilterSize = 0x01,
        FilterLastWrite = 0x02,
        FilterCreation = 0x04,
        FilterLastAccess = 0x08,
        FilterAttributes = 0x10,
        FilterText = 0x20,
    };

    CCPFindOptions();
    // Folder empty, mask "*.*", no sub-folders, no filters, sizes 0, every time now, attribute mask 0.
    void Reset();
    // Passes files only: the attribute filter with every attribute a file can have.
    void SetFilesOnly();

    CString m_folder;
    CString m_mask;
    CString m_text; // looked for inside files (FilterText), ignoring case
    bool m_subFolders = false;
    DWORD m_filters = 0;
    std::int64_t m_minSize = 0; // bytes, inclusive
    std::int64_t m_maxSize = 0;
    // Seconds since 1970, inclusive ranges.
    std::int64_t m_creationFrom = 0;
    std::int64_t m_creationTo = 0;
    std::int64_t m_lastWriteFrom = 0;
    std::int64_t m_lastWriteTo = 0;
    std::int64_t m_lastAccessFrom = 0;
    std::int64_t m_lastAccessTo = 0;
    DWORD m_attributes = 0; // an entry passes with at least one of these
};

class CCPFileFinder
{
public:
    enum Code
    {
        FileAccepted = 0,
        FileRejected = 1,
        ScanningFolder = 2,
        SearchingText = 3,
    };
    using Callback = void (*)(CCPFileFinder* finder, int code, void* userData);

    CCPFileFinder() = default;
    CCPFileFinder(const CCPFileFinder&) = delete;
    CCPFileFinder& operator=(const CCPFileFinder&) = delete;
    virtual ~CCPFileFinder() { Clear(); }

    // Adds the full path of every entry that passes the filters (folders with a closing "\"), the
    // folders below first when sub-folders are searched; returns the number of results held. A closing
    // "\" is added to the options' folder.
    int FindFiles(CCPFindOptions& options);
    // True when the file's bytes hold the text, ignoring case and NUL bytes.
    bool FileContainsText(const CString& path, const CString& text);

    int GetCount() const { return static_cast<int>(m_files.GetSize()); }
    CString GetFile(int index) const;
    void Clear() { m_files.RemoveAll(); }

    void SetCallback(Callback callback, void* userData)
    {
        m_callback = callback;
        m_userData = userData;
    }
    // Ends the running search; for the callback.
    void Stop() { m_stop = true; }
    // The folder whose files are being scanned.
    CString GetCurrentFolder() const { return m_currentFolder; }

private:
    void Search(CCPFindOptions& options);
    bool Passes(const CCPFindOptions& options, const WIN32_FIND_DATAA& entry, const CString& path);
    void Notify(int code);

    CStringArray m_files;
    bool m_stop = false;
    Callback m_callback = nullptr;
    void* m_userData = nullptr;
    CString m_currentFolder;
};
