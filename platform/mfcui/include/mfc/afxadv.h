// The recent-file list of the application (the framework's MRU list).
#pragma once

#include <mfc/afxdocview.h>

#include <vector>

class CRecentFileList
{
public:
    // Entries are kept under section with the keys made from entryFormat ("File%d", counting from 1);
    // displayLength is the longest path shown in the menu.
    CRecentFileList(UINT start, LPCTSTR section, LPCTSTR entryFormat, int size, int displayLength = 30);
    virtual ~CRecentFileList();
    CRecentFileList(const CRecentFileList&) = delete;
    CRecentFileList& operator=(const CRecentFileList&) = delete;

    int GetSize() const { return static_cast<int>(m_arrNames.size()); }
    CString& operator[](int index) { return m_arrNames[static_cast<size_t>(index)]; }
    // Puts the path first (moving it when it is there already; the last entry falls off).
    virtual void Add(LPCTSTR path);
    virtual void Remove(int index);
    // The entry as shown in the menu: the native path, shortened in the middle to the display length.
    virtual BOOL GetDisplayName(CString& name, int index, LPCTSTR currentFolder, int currentLength,
                                BOOL atLeastName = TRUE) const;
    // Puts the entries into the menu in place of the first entry's item ("&1 path", ...); with no
    // entries the item keeps its text and is disabled.
    virtual void UpdateMenu(CCmdUI* ui);
    // Read and written in the application's registry profile, under the section.
    virtual void ReadList();
    virtual void WriteList();

    CString m_strSectionName;
    CString m_strEntryFormat;
    UINT m_nStart;
    int m_nMaxDisplayLength;
    CString m_strOriginal;

protected:
    std::vector<CString> m_arrNames;
};
