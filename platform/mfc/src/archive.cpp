// CArchive: values, strings, counts, classes and objects stored and loaded.
#include <algorithm>
#include <cstring>
#include <mfc/afxarc.h>
#include <mfc/afxfile.h>
#include <string>
#include <win32/codepage.h>

namespace
{
constexpr WORD kNullTag = 0;
constexpr WORD kNewClassTag = 0xFFFF;
constexpr WORD kClassTag = 0x8000;
constexpr WORD kBigObjectTag = 0x7FFF;
constexpr DWORD kBigClassTag = 0x80000000u;
constexpr size_t kChunk = 65536;
} // namespace

CArchive::CArchive(CFile* file, UINT mode, int bufferSize, void*) : m_pFile(file), m_nMode(mode)
{
    if (file == nullptr)
        AfxThrowInvalidArgException();
    m_buffer.resize(static_cast<size_t>(std::max(bufferSize, 128)));
    m_loadArray.push_back(nullptr);
    m_loadIsClass.push_back(false);
}

CArchive::~CArchive()
{
    if (m_closed || m_pFile == nullptr)
        return;
    if (m_nMode & bNoFlushOnDelete)
    {
        Abort();
        return;
    }
    try
    {
        Close();
    }
    catch (CException* e)
    {
        e->Delete();
    }
}

CString CArchive::CurrentFileName() const
{
    return m_pFile ? m_pFile->GetFilePath() : CString();
}

void CArchive::CheckStoring() const
{
    if (m_closed)
        AfxThrowArchiveException(CArchiveException::genericException);
    if (IsLoading())
        AfxThrowArchiveException(CArchiveException::readOnly, CurrentFileName());
}

void CArchive::CheckLoading() const
{
    if (m_closed)
        AfxThrowArchiveException(CArchiveException::genericException);
    if (IsStoring())
        AfxThrowArchiveException(CArchiveException::writeOnly, CurrentFileName());
}

UINT CArchive::GetObjectSchema()
{
    UINT s = m_nObjectSchema;
    m_nObjectSchema = 0xFFFFFFFF; // valid once, as in the framework
    return s;
}

CArchive& CArchive::Put(const void* data, UINT n)
{
    CheckStoring();
    if (m_pos + n > m_buffer.size())
    {
        if (m_pos > 0)
            m_pFile->Write(m_buffer.data(), static_cast<UINT>(m_pos));
        m_pos = 0;
        if (n > m_buffer.size())
        {
            m_pFile->Write(data, n);
            return *this;
        }
    }
    if (n > 0)
        std::memcpy(m_buffer.data() + m_pos, data, n);
    m_pos += n;
    return *this;
}

void CArchive::Write(const void* buffer, UINT count)
{
    if (count > 0 && buffer == nullptr)
        AfxThrowInvalidArgException();
    Put(buffer, count);
}

UINT CArchive::Read(void* buffer, UINT count)
{
    CheckLoading();
    if (count > 0 && buffer == nullptr)
        AfxThrowInvalidArgException();
    auto* out = static_cast<BYTE*>(buffer);
    UINT done = 0;
    while (done < count)
    {
        if (m_pos == m_end)
        {
            m_pos = 0;
            m_end = m_pFile->Read(m_buffer.data(), static_cast<UINT>(m_buffer.size()));
            if (m_end == 0)
                break;
        }
        size_t n = std::min(static_cast<size_t>(count - done), m_end - m_pos);
        std::memcpy(out + done, m_buffer.data() + m_pos, n);
        m_pos += n;
        done += static_cast<UINT>(n);
    }
    return done;
}

CArchive& CArchive::Get(void* data, UINT n)
{
    if (Read(data, n) != n)
        AfxThrowArchiveException(CArchiveException::endOfFile, CurrentFileName());
    return *this;
}

void CArchive::Flush()
{
    if (m_closed)
        return;
    if (IsStoring())
    {
        if (m_pos > 0)
            m_pFile->Write(m_buffer.data(), static_cast<UINT>(m_pos));
        m_pos = 0;
        m_pFile->Flush();
    }
    else if (m_pos != m_end)
    {
        // Give the unread bytes back to the file.
        m_pFile->Seek(-static_cast<LONGLONG>(m_end - m_pos), CFile::current);
        m_pos = m_end = 0;
    }
}

void CArchive::Close()
{
    if (m_closed)
        return;
    Flush();
    m_closed = true;
    m_pFile = nullptr;
}

void CArchive::Abort()
{
    m_closed = true;
    m_pFile = nullptr;
    m_pos = m_end = 0;
}

BOOL CArchive::ReadString(CString& line)
{
    line.Empty();
    std::string text;
    char c;
    UINT n = Read(&c, 1);
    if (n == 0)
        return FALSE;
    while (n == 1 && c != '\n')
    {
        text += c;
        n = Read(&c, 1);
    }
    if (!text.empty() && text.back() == '\r')
        text.pop_back();
    line.SetString(text.data(), static_cast<int>(text.size()));
    return TRUE;
}

LPSTR CArchive::ReadString(LPSTR buffer, UINT max)
{
    if (buffer == nullptr || max == 0)
        AfxThrowInvalidArgException();
    UINT n = 0;
    char c;
    while (n + 1 < max && Read(&c, 1) == 1)
    {
        buffer[n++] = c;
        if (c == '\n')
            break;
    }
    buffer[n] = 0;
    return n == 0 ? nullptr : buffer;
}

void CArchive::WriteString(LPCSTR text)
{
    if (text == nullptr)
        AfxThrowInvalidArgException();
    Write(text, static_cast<UINT>(std::strlen(text)));
}

CArchive& operator<<(CArchive& ar, const CString& s)
{
    size_t len = static_cast<size_t>(s.GetLength());
    if (len < 0xFF)
        ar << static_cast<BYTE>(len);
    else if (len < 0xFFFE)
    {
        ar << static_cast<BYTE>(0xFF);
        ar << static_cast<WORD>(len);
    }
    else
    {
        ar << static_cast<BYTE>(0xFF);
        ar << static_cast<WORD>(0xFFFF);
        ar << static_cast<DWORD>(len);
    }
    ar.Write(s.GetString(), static_cast<UINT>(len));
    return ar;
}

CArchive& CArchive::operator<<(const char* text)
{
    return *this << CString(text);
}

namespace
{
ULONGLONG ReadStringLength(CArchive& ar, bool& unicode)
{
    BYTE b;
    ar >> b;
    if (b < 0xFF)
        return b;
    WORD w;
    ar >> w;
    if (w == 0xFFFE)
    {
        if (unicode)
            AfxThrowArchiveException(CArchiveException::badIndex);
        unicode = true;
        return ReadStringLength(ar, unicode);
    }
    if (w < 0xFFFF)
        return w;
    DWORD d;
    ar >> d;
    if (d < 0xFFFFFFFFu)
        return d;
    ULONGLONG q;
    ar >> q;
    return q;
}

// Reads n bytes in steps, so that a damaged length cannot claim more memory than the data holds.
std::string ReadBytes(CArchive& ar, ULONGLONG n)
{
    std::string bytes;
    while (n > 0)
    {
        size_t step = static_cast<size_t>(std::min<ULONGLONG>(n, kChunk));
        size_t old = bytes.size();
        bytes.resize(old + step);
        if (ar.Read(bytes.data() + old, static_cast<UINT>(step)) != step)
            AfxThrowArchiveException(CArchiveException::endOfFile);
        n -= step;
    }
    return bytes;
}
} // namespace

CArchive& operator>>(CArchive& ar, CString& s)
{
    bool unicode = false;
    ULONGLONG len = ReadStringLength(ar, unicode);
    if (len > 0x7FFFFFFEull / (unicode ? 2 : 1))
        AfxThrowArchiveException(CArchiveException::badIndex, ar.CurrentFileName());
    std::string bytes = ReadBytes(ar, unicode ? len * 2 : len);
    if (unicode)
    {
        std::u16string units(static_cast<size_t>(len), u'\0');
        for (size_t i = 0; i < units.size(); ++i)
            units[i] = static_cast<char16_t>(static_cast<BYTE>(bytes[2 * i]) |
                                             (static_cast<BYTE>(bytes[2 * i + 1]) << 8));
        bytes = win32::AnsiFromUtf16(units);
    }
    s.SetString(bytes.data(), static_cast<int>(bytes.size()));
    return ar;
}

void CArchive::WriteCount(DWORD_PTR count)
{
    if (count < 0xFFFF)
        *this << static_cast<WORD>(count);
    else
    {
        *this << static_cast<WORD>(0xFFFF);
        if (count < 0xFFFFFFFFu)
            *this << static_cast<DWORD>(count);
        else
        {
            *this << static_cast<DWORD>(0xFFFFFFFFu);
            *this << static_cast<ULONGLONG>(count);
        }
    }
}

DWORD_PTR CArchive::ReadCount()
{
    WORD w;
    *this >> w;
    if (w != 0xFFFF)
        return w;
    DWORD d;
    *this >> d;
    if (d != 0xFFFFFFFFu)
        return d;
    ULONGLONG q;
    *this >> q;
    return static_cast<DWORD_PTR>(q);
}

void CArchive::WriteClass(const CRuntimeClass* runtimeClass)
{
    if (runtimeClass == nullptr || runtimeClass->m_wSchema == 0xFFFF)
        AfxThrowNotSupportedException(); // only serialisable classes can be stored
    auto it = m_storeMap.find(runtimeClass);
    if (it != m_storeMap.end())
    {
        DWORD index = it->second;
        if (index < kBigObjectTag)
            *this << static_cast<WORD>(kClassTag | index);
        else
        {
            *this << kBigObjectTag;
            *this << static_cast<DWORD>(kBigClassTag | index);
        }
        return;
    }
    *this << kNewClassTag;
    *this << static_cast<WORD>(runtimeClass->m_wSchema & ~VERSIONABLE_SCHEMA);
    WORD len = static_cast<WORD>(std::strlen(runtimeClass->m_lpszClassName));
    *this << len;
    Write(runtimeClass->m_lpszClassName, len);
    DWORD index = static_cast<DWORD>(m_storeMap.size() + 1);
    m_storeMap[runtimeClass] = index;
}

void CArchive::WriteObject(const CObject* object)
{
    if (object == nullptr)
    {
        *this << kNullTag;
        return;
    }
    auto it = m_storeMap.find(object);
    if (it != m_storeMap.end())
    {
        DWORD index = it->second;
        if (index < kBigObjectTag)
            *this << static_cast<WORD>(index);
        else
        {
            *this << kBigObjectTag;
            *this << index;
        }
        return;
    }
    WriteClass(object->GetRuntimeClass());
    m_storeMap[object] = static_cast<DWORD>(m_storeMap.size() + 1);
    const_cast<CObject*>(object)->Serialize(*this);
}

CRuntimeClass* CArchive::ReadClass(const CRuntimeClass* expected, UINT* schema, DWORD* objectTag)
{
    WORD tag;
    *this >> tag;
    DWORD obTag;
    if (tag == kBigObjectTag)
        *this >> obTag;
    else
        obTag = (static_cast<DWORD>(tag & kClassTag) << 16) | (tag & ~kClassTag);

    CRuntimeClass* cls = nullptr;
    if (tag == kNewClassTag)
    {
        WORD storedSchema, len;
        *this >> storedSchema >> len;
        std::string name = ReadBytes(*this, len);
        cls = CRuntimeClass::FromName(name.c_str());
        // Only serialisable classes are ever stored; another name is damage, not a class to create.
        if (cls == nullptr || cls->m_wSchema == 0xFFFF || cls->m_pfnCreateObject == nullptr)
            AfxThrowArchiveException(CArchiveException::badClass, CurrentFileName());
        if (!(cls->m_wSchema & VERSIONABLE_SCHEMA) && cls->m_wSchema != storedSchema)
            AfxThrowArchiveException(CArchiveException::badSchema, CurrentFileName());
        m_loadArray.push_back(cls);
        m_loadIsClass.push_back(true);
        m_loadSchemas[cls] = storedSchema;
    }
    else if (obTag & kBigClassTag)
    {
        DWORD index = obTag & ~kBigClassTag;
        if (index == 0 || index >= m_loadArray.size() || !m_loadIsClass[index])
            AfxThrowArchiveException(CArchiveException::badIndex, CurrentFileName());
        cls = static_cast<CRuntimeClass*>(m_loadArray[index]);
    }
    else
    {
        if (objectTag)
            *objectTag = obTag;
        return nullptr; // an object reference (or null)
    }
    if (expected != nullptr && !cls->IsDerivedFrom(expected))
        AfxThrowArchiveException(CArchiveException::badClass, CurrentFileName());
    if (schema)
        *schema = m_loadSchemas[cls];
    if (objectTag)
        *objectTag = 0;
    return cls;
}

CObject* CArchive::ReadObject(const CRuntimeClass* expected)
{
    UINT schema = 0;
    DWORD obTag = 0;
    CRuntimeClass* cls = ReadClass(expected, &schema, &obTag);
    if (cls == nullptr)
    {
        if (obTag == 0)
            return nullptr;
        if (obTag >= m_loadArray.size() || m_loadIsClass[obTag])
            AfxThrowArchiveException(CArchiveException::badIndex, CurrentFileName());
        auto* object = static_cast<CObject*>(m_loadArray[obTag]);
        if (object == nullptr)
            AfxThrowArchiveException(CArchiveException::badIndex, CurrentFileName());
        if (expected != nullptr && !object->IsKindOf(expected))
            AfxThrowArchiveException(CArchiveException::badClass, CurrentFileName());
        return object;
    }
    CObject* object = cls->CreateObject();
    if (object == nullptr)
        AfxThrowMemoryException();
    size_t slot = m_loadArray.size();
    m_loadArray.push_back(object);
    m_loadIsClass.push_back(false);
    m_nObjectSchema = schema;
    try
    {
        object->Serialize(*this);
    }
    catch (...)
    {
        m_loadArray[slot] = nullptr;
        delete object;
        throw;
    }
    return object;
}
