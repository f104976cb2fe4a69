// CFile: a file by its handle.
#include <cstring>
#include <mfc/afxfile.h>

// Wraps a Win32 file handle and reports failures as CFileException. Open translates the flag bits
// into CreateFileA arguments and records the handle and name; the other operations work on that
// handle and use the name in their exceptions. Close and Abort both return the object to its
// unopened state, but Close reports a failed close and Abort ignores it. A failed CreateFileA and
// the GetStatus functions answer FALSE instead of throwing.
IMPLEMENT_DYNAMIC(CFile, CObject)

const HANDLE CFile::hFileNull = INVALID_HANDLE_VALUE;

namespace
{
// Must be called straight after the failing call, since another Windows call may replace the last
// error. A zero code becomes ERROR_GEN_FAILURE, so the exception has the cause hardIO.
[[noreturn]] void ThrowLastError(const CString& fileName)
{
    DWORD e = GetLastError();
    CFileException::ThrowOsError(static_cast<LONG>(e ? e : ERROR_GEN_FAILURE), fileName);
}

CTime TimeOf(const FILETIME& ft)
{
    return CTime(win32::UnixSecondsFromFileTime(ft));
}
} // namespace

CFile::CFile() : m_hFile(hFileNull), m_bCloseOnDelete(FALSE) {}

// The handle stays the caller's as far as the destructor is concerned: with m_bCloseOnDelete FALSE
// it isn't closed there.
CFile::CFile(HANDLE file) : m_hFile(file), m_bCloseOnDelete(FALSE) {}

CFile::CFile(LPCSTR fileName, UINT openFlags) : CFile()
{
    CFileException e;
    // Open fills the local exception, and its contents go into a new heap one, because handlers
    // expect a pointer that outlives this frame.
    if (!Open(fileName, openFlags, &e))
        AfxThrowFileException(e.m_cause, e.m_lOsError, e.m_strFileName);
}

CFile::~CFile()
{
    // Abort rather than Close, because Close can throw and a destructor must not.
    if (m_hFile != hFileNull && m_bCloseOnDelete)
        Abort();
}

BOOL CFile::Open(LPCSTR fileName, UINT openFlags, CFileException* error)
{
    // Reopening drops the previous handle first, without reporting a failure to close it.
    if (m_hFile != hFileNull)
        Abort();
    m_strFileName = fileName;
    DWORD access;
    // The low two bits hold the access mode. The value 3 matches no mode and throws, even if the
    // caller passed an error object.
    switch (openFlags & 3)
    {
    case modeRead:
        access = GENERIC_READ;
        break;
    case modeWrite:
        access = GENERIC_WRITE;
        break;
    case modeReadWrite:
        access = GENERIC_READ | GENERIC_WRITE;
        break;
    default:
        AfxThrowInvalidArgException();
    }
    DWORD share;
    // The flags name what others are denied, while Win32 names what they are allowed:
    // shareDenyWrite therefore becomes FILE_SHARE_READ. Values not listed share both reading and
    // writing.
    switch (openFlags & 0x70)
    {
    case shareExclusive:
        share = 0;
        break;
    case shareDenyWrite:
        share = FILE_SHARE_READ;
        break;
    case shareDenyRead:
        share = FILE_SHARE_WRITE;
        break;
    default:
        share = FILE_SHARE_READ | FILE_SHARE_WRITE;
        break;
    }
    DWORD creation = OPEN_EXISTING;
    // modeNoTruncate counts just together with modeCreate: it keeps the contents of an existing
    // file, where CREATE_ALWAYS would empty it.
    if (openFlags & modeCreate)
        creation = (openFlags & modeNoTruncate) ? OPEN_ALWAYS : CREATE_ALWAYS;
    HANDLE h = CreateFileA(fileName, access, share, nullptr, creation, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (h == INVALID_HANDLE_VALUE)
    {
        if (error != nullptr)
        {
            // Fetched before the error object is filled, since later calls could change the last
            // error.
            LONG os = static_cast<LONG>(GetLastError());
            error->m_lOsError = os;
            error->m_cause = CFileException::OsErrorToException(os);
            error->m_strFileName = fileName;
        }
        return FALSE;
    }
    m_hFile = h;
    m_bCloseOnDelete = TRUE;
    return TRUE;
}

// May return fewer bytes than asked for; 0 for a nonzero count means the end of the file.
UINT CFile::Read(void* buffer, UINT count)
{
    if (count == 0)
        return 0;
    DWORD read = 0;
    if (!ReadFile(m_hFile, buffer, count, &read, nullptr))
        ThrowLastError(m_strFileName);
    return read;
}

void CFile::Write(const void* buffer, UINT count)
{
    if (count == 0)
        return;
    DWORD written = 0;
    if (!WriteFile(m_hFile, buffer, count, &written, nullptr))
        ThrowLastError(m_strFileName);
    // A short write without a Windows error is reported as a full disk, with -1 as there is no
    // system code to pass on.
    if (written != count)
        AfxThrowFileException(CFileException::diskFull, -1, m_strFileName);
}

ULONGLONG CFile::Seek(LONGLONG offset, UINT from)
{
    LARGE_INTEGER d, pos;
    d.QuadPart = offset;
    if (!SetFilePointerEx(m_hFile, d, &pos, from))
        ThrowLastError(m_strFileName);
    return static_cast<ULONGLONG>(pos.QuadPart);
}

ULONGLONG CFile::GetPosition() const
{
    LARGE_INTEGER d, pos;
    d.QuadPart = 0;
    // Moving by zero from the current place changes nothing and yields the position.
    if (!SetFilePointerEx(m_hFile, d, &pos, FILE_CURRENT))
        ThrowLastError(m_strFileName);
    return static_cast<ULONGLONG>(pos.QuadPart);
}

ULONGLONG CFile::GetLength() const
{
    LARGE_INTEGER size;
    if (!GetFileSizeEx(m_hFile, &size))
        ThrowLastError(m_strFileName);
    return static_cast<ULONGLONG>(size.QuadPart);
}

// SetEndOfFile cuts or extends at the file pointer, so the pointer is moved there first and stays
// at the new end afterwards.
void CFile::SetLength(ULONGLONG newLength)
{
    Seek(static_cast<LONGLONG>(newLength), begin);
    if (!SetEndOfFile(m_hFile))
        ThrowLastError(m_strFileName);
}

void CFile::Flush()
{
    if (m_hFile != hFileNull && !FlushFileBuffers(m_hFile))
        ThrowLastError(m_strFileName);
}

void CFile::Close()
{
    bool ok = true;
    DWORD e = 0;
    if (m_hFile != hFileNull)
    {
        ok = CloseHandle(m_hFile) != FALSE;
        // Saved at once, because the cleanup below runs before the throw and could disturb the
        // last error. Resetting first leaves the object unopened even when closing failed.
        e = GetLastError();
    }
    m_hFile = hFileNull;
    m_bCloseOnDelete = FALSE;
    m_strFileName.Empty();
    if (!ok)
        CFileException::ThrowOsError(static_cast<LONG>(e));
}

// Closes the handle whatever m_bCloseOnDelete says; that flag matters to the destructor alone.
void CFile::Abort()
{
    if (m_hFile != hFileNull)
        CloseHandle(m_hFile);
    m_hFile = hFileNull;
    m_bCloseOnDelete = FALSE;
    m_strFileName.Empty();
}

void CFile::LockRange(ULONGLONG position, ULONGLONG count)
{
    // Win32 takes 64-bit values as two halves: position 0x100000005 is passed as low 5 and high 1.
    if (!LockFile(m_hFile, static_cast<DWORD>(position), static_cast<DWORD>(position >> 32),
                  static_cast<DWORD>(count), static_cast<DWORD>(count >> 32)))
        ThrowLastError(m_strFileName);
}

void CFile::UnlockRange(ULONGLONG position, ULONGLONG count)
{
    if (!UnlockFile(m_hFile, static_cast<DWORD>(position), static_cast<DWORD>(position >> 32),
                    static_cast<DWORD>(count), static_cast<DWORD>(count >> 32)))
        ThrowLastError(m_strFileName);
}

CString CFile::GetFileName() const
{
    int slash = m_strFileName.ReverseFind('\\');
    int fwd = m_strFileName.ReverseFind('/');
    int colon = m_strFileName.ReverseFind(':');
    // The name starts after the last slash, backslash or colon. "C:a.txt" has its colon at 1, so
    // Mid(2) gives "a.txt"; with no separator all three are -1 and Mid(0) gives the whole name.
    int cut = slash > fwd ? slash : fwd;
    cut = cut > colon ? cut : colon;
    return m_strFileName.Mid(cut + 1);
}

CString CFile::GetFileTitle() const
{
    CString name = GetFileName();
    int dot = name.ReverseFind('.');
    // Cuts at the last dot: "a.tar.gz" gives "a.tar".
    return dot >= 0 ? name.Left(dot) : name;
}

BOOL CFile::GetStatus(CFileStatus& status) const
{
    // Reset first, so the caller finds no old values; the name is filled in even if there is no
    // open handle and the result is FALSE.
    status = CFileStatus();
    if (m_strFileName.GetLength() < MAX_PATH)
        std::strcpy(status.m_szFullName, m_strFileName);
    if (m_hFile == hFileNull)
        return FALSE;
    FILETIME c, a, w;
    if (!GetFileTime(m_hFile, &c, &a, &w))
        return FALSE;
    status.m_ctime = TimeOf(c);
    status.m_atime = TimeOf(a);
    status.m_mtime = TimeOf(w);
    LARGE_INTEGER size;
    if (GetFileSizeEx(m_hFile, &size))
        status.m_size = static_cast<ULONGLONG>(size.QuadPart);
    DWORD attr = m_strFileName.IsEmpty() ? INVALID_FILE_ATTRIBUTES : GetFileAttributesA(m_strFileName);
    status.m_attribute = attr == INVALID_FILE_ATTRIBUTES ? 0 : static_cast<BYTE>(attr);
    return TRUE;
}

BOOL CFile::GetStatus(LPCSTR fileName, CFileStatus& status)
{
    status = CFileStatus();
    char full[MAX_PATH] = {};
    DWORD n = GetFullPathNameA(fileName, MAX_PATH, full, nullptr);
    // When the buffer is too small, the call returns the length it needs, so a value of MAX_PATH
    // or more means that no usable path was stored.
    if (n == 0 || n >= MAX_PATH)
        return FALSE;
    std::strcpy(status.m_szFullName, full);
    WIN32_FILE_ATTRIBUTE_DATA data;
    if (!GetFileAttributesExA(fileName, GetFileExInfoStandard, &data))
        return FALSE;
    // Removing the normal bit makes an ordinary file report attribute 0.
    status.m_attribute = static_cast<BYTE>(data.dwFileAttributes & ~FILE_ATTRIBUTE_NORMAL);
    status.m_size = (static_cast<ULONGLONG>(data.nFileSizeHigh) << 32) | data.nFileSizeLow;
    status.m_ctime = TimeOf(data.ftCreationTime);
    status.m_atime = TimeOf(data.ftLastAccessTime);
    status.m_mtime = TimeOf(data.ftLastWriteTime);
    return TRUE;
}

void CFile::Rename(LPCSTR oldName, LPCSTR newName)
{
    if (!MoveFileA(oldName, newName))
        CFileException::ThrowOsError(static_cast<LONG>(GetLastError()), oldName);
}

void CFile::Remove(LPCSTR fileName)
{
    if (!DeleteFileA(fileName))
        CFileException::ThrowOsError(static_cast<LONG>(GetLastError()), fileName);
}
