// CArchive with the binary layout of MFC's ANSI build: little-endian values without alignment; strings
// as a length prefix (1 byte below 255; else 0xFF and 2 bytes below 0xFFFE; else 0xFF, 0xFFFF and
// 4 bytes; else 0xFF, 0xFFFF, 0xFFFFFFFF and 8 bytes) and the 1252 bytes. On load the Unicode form
// (0xFF, 0xFFFE, then a prefix counting UTF-16 units) is converted to 1252. A read past the data throws
// CArchiveException::endOfFile; nothing is read beyond what the file holds.
#pragma once

#include <map>
#include <type_traits>
#include <mfc/afxexc.h>
#include <mfc/afxobj.h>
#include <mfc/afxstr.h>
#include <vector>

class CFile;
class CDocument;

class CArchive
{
public:
    enum Mode
    {
        store = 0,
        load = 1,
        bNoFlushOnDelete = 2,
        bNoByteSwap = 4
    };

    CArchive(CFile* file, UINT mode, int bufferSize = 4096, void* buffer = nullptr);
    ~CArchive();
    CArchive(const CArchive&) = delete;
    CArchive& operator=(const CArchive&) = delete;

    BOOL IsLoading() const { return (m_nMode & load) != 0; }
    BOOL IsStoring() const { return (m_nMode & load) == 0; }
    BOOL IsByteSwapping() const { return FALSE; }
    BOOL IsBufferEmpty() const { return m_pos == m_end; }
    CFile* GetFile() const { return m_pFile; }
    UINT GetObjectSchema();
    void SetObjectSchema(UINT schema) { m_nObjectSchema = schema; }

    // Reads up to count bytes; fewer at the end of the data, no exception.
    UINT Read(void* buffer, UINT count);
    void Write(const void* buffer, UINT count);
    void Flush();
    void Close();
    void Abort();

    // Text lines: ReadString strips the line end; WriteString writes the text as it is.
    BOOL ReadString(CString& line);
    LPSTR ReadString(LPSTR buffer, UINT max);
    void WriteString(LPCSTR text);

    CArchive& operator<<(BYTE v) { return Put(&v, 1); }
    CArchive& operator<<(char v) { return Put(&v, 1); }
    CArchive& operator<<(bool v)
    {
        BYTE b = v ? 1 : 0;
        return Put(&b, 1);
    }
    CArchive& operator<<(WORD v) { return Put(&v, 2); }
    CArchive& operator<<(short v) { return Put(&v, 2); }
    CArchive& operator<<(int v) { return Put(&v, 4); }
    CArchive& operator<<(unsigned v) { return Put(&v, 4); }
    CArchive& operator<<(LONGLONG v) { return Put(&v, 8); }
    CArchive& operator<<(ULONGLONG v) { return Put(&v, 8); }
    CArchive& operator<<(float v) { return Put(&v, 4); }
    CArchive& operator<<(double v) { return Put(&v, 8); }
    CArchive& operator<<(const char* text); // an archive string
    template <class T>
    requires(!std::is_base_of_v<CObject, T> && !std::is_same_v<T, char>) CArchive&
    operator<<(const T*) = delete; // would turn into bool
    CArchive& operator<<(const CObject* object)
    {
        WriteObject(object);
        return *this;
    }

    CArchive& operator>>(BYTE& v) { return Get(&v, 1); }
    CArchive& operator>>(char& v) { return Get(&v, 1); }
    CArchive& operator>>(bool& v)
    {
        BYTE b = 0;
        Get(&b, 1);
        v = b != 0;
        return *this;
    }
    CArchive& operator>>(WORD& v) { return Get(&v, 2); }
    CArchive& operator>>(short& v) { return Get(&v, 2); }
    CArchive& operator>>(int& v) { return Get(&v, 4); }
    CArchive& operator>>(unsigned& v) { return Get(&v, 4); }
    CArchive& operator>>(LONGLONG& v) { return Get(&v, 8); }
    CArchive& operator>>(ULONGLONG& v) { return Get(&v, 8); }
    CArchive& operator>>(float& v) { return Get(&v, 4); }
    CArchive& operator>>(double& v) { return Get(&v, 8); }
    CArchive& operator>>(CObject*& object)
    {
        object = ReadObject(nullptr);
        return *this;
    }

    friend CArchive& operator<<(CArchive& ar, const CString& s);
    friend CArchive& operator>>(CArchive& ar, CString& s);

    // Element counts: 2 bytes below 0xFFFF, else 0xFFFF and 4 bytes.
    void WriteCount(DWORD_PTR count);
    DWORD_PTR ReadCount();

    // Objects with their class: a new class as 0xFFFF, schema, name length and name; a known class as
    // 0x8000 | its index; an object stored before as its index; null as 0.
    void WriteObject(const CObject* object);
    // A null expected class accepts any class; another class throws badClass, an unknown or not
    // serialisable one badClass, a schema that differs from the class's own badSchema.
    CObject* ReadObject(const CRuntimeClass* expected);
    void WriteClass(const CRuntimeClass* runtimeClass);
    CRuntimeClass* ReadClass(const CRuntimeClass* expected = nullptr, UINT* schema = nullptr,
                             DWORD* objectTag = nullptr);

    CDocument* m_pDocument = nullptr;

private:
    CArchive& Put(const void* data, UINT n);
    CArchive& Get(void* data, UINT n);
    void FillTo(UINT n);
    void CheckStoring() const;
    void CheckLoading() const;
    CString CurrentFileName() const;

    CFile* m_pFile;
    UINT m_nMode;
    UINT m_nObjectSchema = 0xFFFFFFFF;
    std::vector<BYTE> m_buffer;
    size_t m_pos = 0; // next byte of the buffer to read or write
    size_t m_end = 0; // end of valid data when loading
    bool m_closed = false;

    // Object and class tables of WriteObject/ReadObject.
    std::map<const void*, DWORD> m_storeMap;
    std::vector<void*> m_loadArray; // index 0 is the null tag
    std::vector<bool> m_loadIsClass;
    std::map<const CRuntimeClass*, UINT> m_loadSchemas;
};
