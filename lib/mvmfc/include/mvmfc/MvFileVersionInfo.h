// CMvFileVersionInfo: the version block of a module file and the texts of its first translation.
#pragma once

#include <memory>
#include <mfc/afx.h>

class CMvFileVersionInfo
{
public:
    CMvFileVersionInfo() = default;
    CMvFileVersionInfo(const CMvFileVersionInfo&) = delete;
    CMvFileVersionInfo& operator=(const CMvFileVersionInfo&) = delete;
    virtual ~CMvFileVersionInfo() { Free(); }

    // Reads the version block of a file (empty: the running program's own); false when it has none.
    bool Load(const CString& path);
    // The text of a key in the first translation's string table, or empty.
    CString GetString(const CString& key) const;
    void Free();

    WORD GetLanguage() const { return m_language; }
    WORD GetCodePage() const { return m_codePage; }
    int GetTranslationCount() const { return m_translationCount; }
    // Points into the block while it is held; null when nothing is loaded.
    const VS_FIXEDFILEINFO* GetFixedFileInfo() const { return m_fixed; }

private:
    WORD m_language = 0;
    WORD m_codePage = 1252;
    std::unique_ptr<BYTE[]> m_block;
    const DWORD* m_translations = nullptr;
    int m_translationCount = 0;
    const VS_FIXEDFILEINFO* m_fixed = nullptr;
};
