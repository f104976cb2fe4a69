// The exception classes, their messages and the AfxThrow functions.
#include <cstring>
#include <mfc/afxexc.h>
#include <win32/crt.h>
#include <win32/paths.h>

// Turns failures into heap-allocated exception objects and their user-facing texts. The AfxThrow
// functions allocate an exception with new and throw the pointer, so a handler disposes of it
// through Delete. Callers ask for a text through GetErrorMessage; file and archive exceptions
// choose a format by their cause and insert the file name, and CopyMessage puts the result into
// the caller's buffer. Windows error codes enter through CFileException::ThrowOsError, which maps
// the code to a cause and keeps the code beside it.
IMPLEMENT_DYNAMIC(CException, CObject)
IMPLEMENT_DYNAMIC(CSimpleException, CException)
IMPLEMENT_DYNAMIC(CMemoryException, CSimpleException)
IMPLEMENT_DYNAMIC(CNotSupportedException, CSimpleException)
IMPLEMENT_DYNAMIC(CInvalidArgException, CSimpleException)
IMPLEMENT_DYNAMIC(CUserException, CSimpleException)
IMPLEMENT_DYNAMIC(CFileException, CException)
IMPLEMENT_DYNAMIC(CArchiveException, CException)

namespace
{
BOOL CopyMessage(const CString& text, LPSTR error, UINT maxError, UINT* helpContext)
{
    // The help context is zeroed before the buffer check, so it is set even when the call returns
    // FALSE.
    if (helpContext)
        *helpContext = 0;
    if (error == nullptr || maxError == 0)
        return FALSE;
    // _TRUNCATE cuts a long text to fit and still terminates it: with maxError 5, "Out of memory."
    // becomes "Out " plus the null.
    strncpy_s(error, maxError, text, _TRUNCATE);
    return TRUE;
}

// The file as a person knows it: its native path.
CString WithName(const char* text, const CString& fileName)
{
    CString s;
    // The text must hold exactly one %s. The temporary from DisplayPath lives to the end of this
    // statement, long enough for Format to read its c_str.
    s.Format(text, fileName.IsEmpty() ? "an unnamed file" : win32::DisplayPath(fileName.GetString()).c_str());
    return s;
}
} // namespace

void CException::Delete()
{
    // The object may be gone after this line, so nothing here or in the caller may touch it after
    // Delete.
    if (m_bAutoDelete)
        delete this;
}

// The base class has no text: it empties the buffer and returns FALSE, which makes ReportError use
// its fallback.
BOOL CException::GetErrorMessage(LPSTR error, UINT maxError, UINT* helpContext) const
{
    if (helpContext)
        *helpContext = 0;
    if (error && maxError)
        error[0] = 0;
    return FALSE;
}

int CException::ReportError(UINT type, UINT) const
{
    char text[512];
    if (!GetErrorMessage(text, sizeof text))
        strcpy_s(text, sizeof text, "An unsupported operation was attempted.");
    return AfxMessageBox(text, type);
}

BOOL CMemoryException::GetErrorMessage(LPSTR error, UINT maxError, UINT* helpContext) const
{
    return CopyMessage("Out of memory.", error, maxError, helpContext);
}

BOOL CNotSupportedException::GetErrorMessage(LPSTR error, UINT maxError, UINT* helpContext) const
{
    return CopyMessage("An unsupported operation was attempted.", error, maxError, helpContext);
}

BOOL CInvalidArgException::GetErrorMessage(LPSTR error, UINT maxError, UINT* helpContext) const
{
    return CopyMessage("An invalid argument was encountered.", error, maxError, helpContext);
}

CFileException::CFileException(int cause, LONG osError, LPCSTR fileName)
    : m_cause(cause), m_lOsError(osError), m_strFileName(fileName)
{
}

// Folds many Windows codes into one cause, so the mapping can't be reversed; ThrowOsError passes
// the original code along for that reason. For example, both ERROR_WRITE_PROTECT and
// ERROR_FILE_EXISTS become accessDenied, and an unlisted code becomes genericException.
int CFileException::OsErrorToException(LONG osError)
{
    switch (osError)
    {
    case NO_ERROR:
        return none;
    case ERROR_FILE_NOT_FOUND:
        return fileNotFound;
    case ERROR_PATH_NOT_FOUND:
    case ERROR_INVALID_DRIVE:
    case ERROR_BAD_NETPATH:
    case ERROR_INVALID_NAME:
    case ERROR_BAD_PATHNAME:
    case ERROR_FILENAME_EXCED_RANGE:
    case ERROR_DIRECTORY:
        return badPath;
    case ERROR_TOO_MANY_OPEN_FILES:
        return tooManyOpenFiles;
    case ERROR_ACCESS_DENIED:
    case ERROR_WRITE_PROTECT:
    case ERROR_FILE_EXISTS:
    case ERROR_ALREADY_EXISTS:
        return accessDenied;
    case ERROR_INVALID_HANDLE:
        return invalidFile;
    case ERROR_CURRENT_DIRECTORY:
        return removeCurrentDir;
    case ERROR_DIR_NOT_EMPTY:
        return directoryFull;
    case ERROR_SEEK:
    case ERROR_NEGATIVE_SEEK:
        return badSeek;
    case ERROR_IO_DEVICE:
    case ERROR_READ_FAULT:
    case ERROR_WRITE_FAULT:
    case ERROR_GEN_FAILURE:
        return hardIO;
    case ERROR_SHARING_VIOLATION:
        return sharingViolation;
    case ERROR_LOCK_VIOLATION:
        return lockViolation;
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
        return diskFull;
    case ERROR_HANDLE_EOF:
        return endOfFile;
    default:
        return genericException;
    }
}

void CFileException::ThrowOsError(LONG osError, LPCSTR fileName)
{
    // The throw leaves the function, so the last line is reached just for code 0. That code would
    // map to none and report "No error occurred", hence genericException there.
    if (osError != 0)
        AfxThrowFileException(OsErrorToException(osError), osError, fileName);
    AfxThrowFileException(genericException, osError, fileName);
}

BOOL CFileException::GetErrorMessage(LPSTR error, UINT maxError, UINT* helpContext) const
{
    // The cause is the index, so the texts must stay in the numeric order of the causes, ending
    // with endOfFile. A new cause needs its text at the same position and a new upper bound below.
    static const char* const kTexts[] = {
        "No error occurred while accessing %s.",
        "An unknown error occurred while accessing %s.",
        "%s was not found.",
        "%s contains an invalid path.",
        "%s could not be opened because there are too many open files.",
        "Access to %s was denied.",
        "An invalid file handle was associated with %s.",
        "%s could not be removed because it is the current directory.",
        "%s could not be created because the directory is full.",
        "Seek failed on %s.",
        "A hardware I/O error was reported while accessing %s.",
        "A sharing violation occurred while accessing %s.",
        "A locking violation occurred while accessing %s.",
        "Disk full while accessing %s.",
        "An attempt was made to access %s past its end.",
    };
    // A cause outside the table, such as -1, falls back to genericException rather than indexing
    // past the array.
    int cause = (m_cause >= 0 && m_cause <= endOfFile) ? m_cause : genericException;
    return CopyMessage(WithName(kTexts[cause], m_strFileName), error, maxError, helpContext);
}

CArchiveException::CArchiveException(int cause, LPCSTR fileName) : m_cause(cause), m_strFileName(fileName) {}

BOOL CArchiveException::GetErrorMessage(LPSTR error, UINT maxError, UINT* helpContext) const
{
    // Indexed by cause as in CFileException, but with the archive causes, whose last one is
    // badSchema.
    static const char* const kTexts[] = {
        "No error occurred while accessing %s.",
        "An unknown error occurred while accessing %s.",
        "An attempt was made to write to %s while it was being read.",
        "An attempt was made to access %s past its end.",
        "An attempt was made to read from %s while it was being written.",
        "%s has an invalid format.",
        "%s contained an unexpected object.",
        "%s contains an incorrect schema.",
    };
    int cause = (m_cause >= 0 && m_cause <= badSchema) ? m_cause : genericException;
    return CopyMessage(WithName(kTexts[cause], m_strFileName), error, maxError, helpContext);
}

void AfxThrowMemoryException()
{
    throw new CMemoryException();
}

void AfxThrowNotSupportedException()
{
    throw new CNotSupportedException();
}

void AfxThrowInvalidArgException()
{
    throw new CInvalidArgException();
}

void AfxThrowUserException()
{
    throw new CUserException();
}

void AfxThrowFileException(int cause, LONG osError, LPCSTR fileName)
{
    // The exception keeps the name in its own CString, so the caller's string may die while the
    // stack unwinds.
    throw new CFileException(cause, osError, fileName);
}

void AfxThrowArchiveException(int cause, LPCSTR fileName)
{
    throw new CArchiveException(cause, fileName);
}

int AfxMessageBox(LPCSTR text, UINT type, UINT)
{
    // With no owner window the box doesn't disable any window of the program, and a null caption
    // makes Windows show its default error title.
    return MessageBoxA(nullptr, text, nullptr, type);
}
