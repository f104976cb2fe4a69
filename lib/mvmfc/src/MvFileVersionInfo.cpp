// CMvFileVersionInfo: the version block of a module and its strings.
#include <mvmfc/MvFileVersionInfo.h>
#include <new>

void CMvFileVersionInfo::Free()
{
    m_block.reset();
    m_language = 0;
    m_codePage = 1252;
    m_translations = nullptr;
    m_translationCount = 0;
    m_fixed = nullptr;
}

bool CMvFileVersionInfo::Load(const CString& path)
{
    Free();
    char file[MAX_PATH] = {};
    if (path.IsEmpty())
        GetModuleFileNameA(nullptr, file, MAX_PATH);
    else if (path.GetLength() >= MAX_PATH)
        return false; // cut to the buffer it would name another file
    else
        strncpy_s(file, sizeof file, path, _TRUNCATE);

    DWORD handle = 0;
    DWORD size = GetFileVersionInfoSizeA(file, &handle);
    if (size == 0)
        return false;
    m_block.reset(new (std::nothrow) BYTE[size]);
    if (!m_block)
        return false;
    void* fixed = nullptr;
    UINT length = 0;
    if (!GetFileVersionInfoA(file, handle, size, m_block.get()) ||
        !VerQueryValueA(m_block.get(), "\\", &fixed, &length) || length < sizeof(VS_FIXEDFILEINFO))
    {
        Free();
        return false;
    }
    m_fixed = static_cast<const VS_FIXEDFILEINFO*>(fixed);

    void* table = nullptr;
    if (VerQueryValueA(m_block.get(), "\\VarFileInfo\\Translation", &table, &length) && length >= 4)
    {
        m_translations = static_cast<const DWORD*>(table);
        m_translationCount = static_cast<int>(length / 4);
        m_language = LOWORD(m_translations[0]);
        m_codePage = HIWORD(m_translations[0]);
    }
    return true;
}

CString CMvFileVersionInfo::GetString(const CString& key) const
{
    if (!m_block)
        return CString();
    CString query;
    query.Format("\\StringFileInfo\\%04x%04x\\%s", m_language, m_codePage, key.GetString());
    void* value = nullptr;
    UINT length = 0;
    if (!VerQueryValueA(m_block.get(), query, &value, &length) || value == nullptr || length == 0)
        return CString();
    return CString(static_cast<const char*>(value));
}
