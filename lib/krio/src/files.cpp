// Files: existence, size, times, versions, copies and the library's identity.
#include <cerrno>
#include <cmath>
#include <cstring>
#include <krlib/krlib.h>
#include <krlib/texts.h>
#include <krlib/trace.h>
#include <krio/krio.h>
#include <mvmfc/MvRct.h>
#include <mvmfc/MvSerialize.h>
#include <sys/stat.h>
#include <string>
#include <vector>
#include <win32/paths.h>

namespace
{
// Size of the line buffer in MV_CopyTextFileReplacing. It is also the limit handed to each
// replacement, so it must hold a line after its replacements, terminator included.
constexpr size_t kLineBuffer = 10240;

// folder\name, whatever their length: a long folder is never cut to another one.
std::string Joined(const char* folder, const char* name)
{
    std::string path = folder ? folder : "";
    // An empty or null folder gets the backslash too, so the result is then "\name"; a folder that
    // already ends in either slash gets no second one.
    if (path.empty() || (path.back() != '\\' && path.back() != '/'))
        path += '\\';
    return path + (name ? name : "");
}

bool LastWriteTime(const char* path, FILETIME& time)
{
    // Zero is the earliest possible time. MV_IsFileNewer ignores the result of this function and
    // relies on a file that cannot be opened comparing as the oldest.
    time = {};
    // Access 0 asks for the file's attributes only, not for its data.
    HANDLE h = CreateFileA(path, 0, FILE_SHARE_READ, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (h == INVALID_HANDLE_VALUE)
        return false;
    bool ok = GetFileTime(h, nullptr, nullptr, &time) != FALSE;
    CloseHandle(h);
    return ok;
}
} // namespace

// The size is not passed, so the caller must supply a buffer of MAX_PATH characters. An empty path
// becomes "\".
void MV_AddBackslash(char* path)
{
    if (path == nullptr)
        return;
    size_t n = std::strlen(path);
    if (n == 0 || (path[n - 1] != '\\' && path[n - 1] != '/'))
    {
        // The backslash and the terminator need positions n and n + 1. With a MAX_PATH of 260, a
        // path of 258 characters still gets its backslash and one of 259 stays as it is.
        if (n + 1 >= MAX_PATH)
            return; // no room in the path buffer
        path[n] = '\\';
        path[n + 1] = 0;
    }
}

void MV_RemoveTrailingSlash(char* path)
{
    if (path == nullptr)
        return;
    size_t n = std::strlen(path);
    // One slash at most is taken off: a path that ends in two keeps the first.
    if (n > 0 && (path[n - 1] == '\\' || path[n - 1] == '/'))
        path[n - 1] = 0;
}

// The result points into path and lives no longer than it does. Only the backslash separates here,
// and a path that ends in one gives an empty name, so callers with a folder cut the closing slash
// first.
const char* MV_GetFileNamePart(const char* path)
{
    if (path == nullptr)
        return nullptr;
    const char* slash = std::strrchr(path, '\\');
    return slash ? slash + 1 : path;
}

bool MV_FileExists(const char* path)
{
    // Attributes exist for folders as well, so a folder also counts as existing.
    return path != nullptr && *path != 0 && GetFileAttributesA(path) != INVALID_FILE_ATTRIBUTES;
}

CString MV_FileNotFoundText(const char* path)
{
    // The system's reason, unless the name simply names nothing.
    std::string native, reason;
    struct stat st
    {
    };
    // errno is read directly after stat, before another call can change it. ENOENT leaves the
    // reason empty and so selects the plain "not found" text.
    if (path != nullptr && win32::NativePath(path, native) && ::stat(native.c_str(), &st) != 0 &&
        errno != ENOENT)
        reason = std::strerror(errno);
    CMvRct texts("IDTXT_MVEXCEPTION");
    const int line = reason.empty() ? 4 : 6;
    CString format = line < texts.GetCount() ? texts.GetText(line) : CString();
    // The format comes from a text resource. It is used only if it takes exactly the one string
    // passed below; otherwise, or when the line is absent, the built-in text serves.
    if (!krlib::FormatFits(format, "s"))
        format = reason.empty() ? "Can not find file '%s'." : "Can not open file '%s'.";
    CString text;
    text.Format(format, win32::DisplayPath(path != nullptr ? path : "").c_str());
    if (!reason.empty())
        text += (" (" + reason + ")").c_str();
    return text;
}

HANDLE MV_OpenFile(const char* fileName, OFSTRUCT* status, DWORD mode)
{
    DWORD access, creation;
    // Append is tested first and so wins over modeCreate: an existing file keeps its contents, a
    // missing one is made, and the file pointer is moved to the end after opening.
    bool append = (mode & MV_MODE_APPEND) != 0;
    if (append)
    {
        access = FILE_WRITE_DATA;
        creation = OPEN_ALWAYS;
    }
    else if (mode & CFile::modeCreate)
    {
        // Creating gives read and write access whatever the low mode bits say, and CREATE_ALWAYS
        // empties an existing file.
        access = GENERIC_READ | GENERIC_WRITE;
        creation = CREATE_ALWAYS;
    }
    else
    {
        // Indexed by the two lowest mode bits: 0 reads, 1 writes, 2 does both, and 3 asks for no
        // data access.
        static const DWORD kAccess[4] = {GENERIC_READ, GENERIC_WRITE, GENERIC_READ | GENERIC_WRITE, 0};
        access = kAccess[mode & 3];
        creation = OPEN_EXISTING;
    }
    DWORD share;
    switch (mode & 0x70)
    {
    case CFile::shareExclusive:
        share = 0;
        break;
    case CFile::shareDenyWrite:
        share = FILE_SHARE_READ;
        break;
    case CFile::shareDenyRead:
        share = FILE_SHARE_WRITE;
        break;
    default:
        // A mode without one of the three sharing values above lets others both read and write.
        share = FILE_SHARE_READ | FILE_SHARE_WRITE;
        break;
    }
    HANDLE h = CreateFileA(fileName, access, share, nullptr, creation, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (h == INVALID_HANDLE_VALUE)
    {
        // The error code is set only when the file does not exist. After other failures it keeps
        // its old value, so the caller should initialise it.
        if (status != nullptr && !MV_FileExists(fileName))
            status->nErrCode = 2;
        return INVALID_HANDLE_VALUE;
    }
    if (append)
        SetFilePointer(h, 0, nullptr, FILE_END);
    return h;
}

bool MV_CloseFile(HANDLE file)
{
    return CloseHandle(file) != FALSE;
}

bool MV_IsValidHandle(HANDLE file)
{
    return file != nullptr && file != INVALID_HANDLE_VALUE;
}

// An archive, when given, takes the place of the file handle, which is then not touched. The
// result may be less than count, and 0 stands for a failure as well as for the end of the data.
DWORD MV_ReadFile(HANDLE file, void* buffer, DWORD count, CArchive* ar)
{
    if (ar != nullptr)
    {
        unsigned done = 0;
        try
        {
            MV_Serialize(*ar, CString("???"), buffer, count, &done, -4);
        }
        catch (CException* e)
        {
            // The exception arrives by pointer and is owned by this handler, which must release
            // it; the caller sees only the 0.
            e->Delete();
            return 0;
        }
        return done;
    }
    DWORD read = 0;
    return ReadFile(file, buffer, count, &read, nullptr) ? read : 0;
}

// Unlike MV_ReadFile this is all or nothing: a partial write also returns 0.
DWORD MV_WriteFile(HANDLE file, const void* buffer, DWORD count, CArchive* ar)
{
    if (ar != nullptr)
    {
        unsigned done = 0;
        try
        {
            MV_Serialize(*ar, CString("???"), const_cast<void*>(buffer), count, &done, -4);
        }
        catch (CException* e)
        {
            e->Delete();
            return 0;
        }
        return done == count ? count : 0;
    }
    DWORD written = 0;
    return (WriteFile(file, buffer, count, &written, nullptr) && written == count) ? count : 0;
}

// Returns the length without line end, so an empty line gives 0 and only the end of the file, a
// failure before the first character, or an unusable buffer gives -1. A buffer of size 1 has no
// room for a character and also gives -1.
int MV_ReadLine(HANDLE file, char* buffer, int size, bool skipRest)
{
    if (buffer == nullptr || size <= 0)
        return -1;
    int n = 0;
    bool any = false, ended = false;
    char c;
    DWORD got = 0;
    while (n < size - 1)
    {
        if (!ReadFile(file, &c, 1, &got, nullptr) || got == 0)
            break;
        any = true;
        if (c == '\n')
        {
            ended = true;
            break;
        }
        buffer[n++] = c;
    }
    // A carriage return goes only when a line feed followed it: "ab\r\n" gives 2, while "ab\r" at
    // the end of the file gives 3.
    if (ended && n > 0 && buffer[n - 1] == '\r')
        --n;
    buffer[n] = 0;
    if (!any)
        return -1;
    // The line filled the buffer. With skipRest its remainder is read away through the line feed,
    // so the next call starts on a new line; without it the next call continues in the same line.
    if (!ended && n == size - 1 && skipRest)
        while (ReadFile(file, &c, 1, &got, nullptr) && got == 1 && c != '\n')
        {
        }
    return n;
}

// Gives -1 on failure, which keeps it apart from the 0 of an empty file. Sharing for writing lets
// it measure a file that another handle is writing.
LONGLONG MV_GetFileSize(const char* path)
{
    HANDLE h = CreateFileA(path, GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                           FILE_ATTRIBUTE_NORMAL, nullptr);
    if (h == INVALID_HANDLE_VALUE)
        return -1;
    LARGE_INTEGER size;
    LONGLONG result = GetFileSizeEx(h, &size) ? size.QuadPart : -1;
    CloseHandle(h);
    return result;
}

// A missing file has time zero: an existing A is newer than a missing B, a missing A is never
// newer, and equal times give false.
bool MV_IsFileNewer(const char* pathA, const char* pathB)
{
    FILETIME a, b;
    LastWriteTime(pathA, a);
    LastWriteTime(pathB, b);
    return CompareFileTime(&a, &b) == 1;
}

double MV_GetFileVersion(const char* settingsFile)
{
    double v = MV_SettingPrivDbl("Info", "Version", 0.0, settingsFile, 0);
    // The second key is read only when the first gives no positive version; with neither present
    // the version is 0.
    if (v < 0.0001)
        v = MV_SettingPrivDbl("Info", "Versie", 0.0, settingsFile, 0);
    // Rounds to three decimals, halves away from zero, hence the sign of the 5. For 1.2346: 12346
    // + 5 = 12351, divided by 10 and cut gives 1235, so 1.235.
    double half = v < 0 ? -5.0 : 5.0;
    return std::trunc((v * 1e4 + half) / 10.0) / 1e3;
}

bool MV_IsVersionNewer(const char* pathA, const char* pathB)
{
    // The margin is far below the 0.001 step of the rounded versions, so it absorbs floating-point
    // noise: 1.235 is newer than 1.234, but not than 1.235.
    return MV_GetFileVersion(pathA) - 0.00001 > MV_GetFileVersion(pathB);
}

// Mode 1 replaces a short extension by ".bak", mode 2 appends it: "b.txt" becomes "b.bak" or
// "b.txt.bak". A name too long for appending is handled as in mode 1, whatever the mode. After a
// false result the buffer may already be shortened and must not be used.
bool MV_MakeBackupName(char* path, int size, int mode)
{
    if (path == nullptr || size <= 0)
        return false;
    int len = static_cast<int>(strnlen(path, static_cast<size_t>(size)));
    if (len >= size - 5 || mode == 1)
    {
        // Only the last five characters are searched, so an extension of more than four letters
        // stays: "a.config" becomes "a.config.bak". Reaching a folder or drive separator ends the
        // search, which keeps a dot in a folder name from being cut.
        if (len >= 5)
            for (int i = len - 1; i >= std::max(len - 5, 1); --i)
            {
                if (path[i] == '\\' || path[i] == ':')
                    break;
                if (path[i] == '.')
                {
                    path[i] = 0;
                    len = i;
                    break;
                }
            }
        if (len + 5 > size)
            return false; // refused rather than overflow
        std::strcpy(path + len, ".bak");
        return true;
    }
    if (mode == 2)
    {
        std::strcpy(path + len, ".bak");
        return true;
    }
    return false;
}

bool MV_MakeBackup(const char* path, int mode)
{
    if (!MV_FileExists(path))
        return false;
    // A path too long for the name buffer is refused: its cut form may name another file.
    if (std::strlen(path) >= MAX_PATH)
        return false;
    char backup[MAX_PATH] = {};
    strncpy_s(backup, MAX_PATH, path, _TRUNCATE);
    if (!MV_MakeBackupName(backup, MAX_PATH, mode))
        return false;
    // The result is ignored, since there may be no earlier backup; the copy below decides the
    // outcome.
    DeleteFileA(backup);
    return CopyFileA(path, backup, FALSE) != FALSE;
}

bool MV_CopyTextFileReplacing(const char* source, const char* target, const char* const* search,
                              const char* const* replace, int pairs, bool ignoreCase)
{
    HANDLE in = MV_OpenFile(source, nullptr, CFile::shareDenyWrite);
    if (in == INVALID_HANDLE_VALUE)
        return false;
    HANDLE out = MV_OpenFile(target, nullptr, CFile::modeCreate | CFile::modeWrite);
    std::vector<char> line(kLineBuffer);
    bool ok = true;
    int n;
    // The length serves only as the end test, because the replacements change it; it is measured
    // again before writing.
    while ((n = MV_ReadLine(in, line.data(), static_cast<int>(line.size()), false)) >= 0)
    {
        // The pairs work in order on the same buffer, so a later pair also sees the text an
        // earlier one put in.
        for (int i = 0; i < pairs; ++i)
        {
            if (ignoreCase)
                MV_ReplaceFirstNoCase(line.data(), static_cast<int>(line.size()), search[i], replace[i]);
            else
                MV_ReplaceFirst(line.data(), static_cast<int>(line.size()), search[i], replace[i]);
        }
        DWORD len = static_cast<DWORD>(std::strlen(line.data()));
        DWORD written = 0;
        if (len > 0 && (!WriteFile(out, line.data(), len, &written, nullptr) || written < len))
        {
            ok = false;
            break;
        }
        // The line end was taken off in reading, so each line gets "\r\n" here, whatever the
        // source had, even a last line without one.
        WriteFile(out, "\r\n", 2, &written, nullptr);
    }
    // The copy takes the target's place as it is closed, only when every byte of it was written.
    if (MV_IsValidHandle(out))
        ok = CloseHandle(out) != FALSE && ok;
    CloseHandle(in);
    return ok;
}

// Flags 0x01 (target missing), 0x04 (source newer) and 0x20 (higher version) each make the copy
// due, 0x10 forces it, and 0x08 backs up the target first. Without a name the two folder arguments
// are complete file paths, as MV_GetMvWinXml passes them. Returns true when no copy was needed.
bool MV_CopyFileIfNeededEx(const char* name, const char* sourceFolder, const char* targetFolder, DWORD flags,
                           const char* const* search, const char* const* replace, int pairs, bool ignoreCase)
{
    bool named = name != nullptr && *name != 0;
    std::string source = named ? Joined(sourceFolder, name) : std::string(sourceFolder ? sourceFolder : "");
    std::string target = named ? Joined(targetFolder, name) : std::string(targetFolder ? targetFolder : "");
    bool due = false;
    if ((flags & 0x01) && !MV_FileExists(target.c_str()))
        due = true;
    // A missing target has time zero, so this flag alone also copies to a place where there is no
    // file yet.
    if ((flags & 0x04) && MV_IsFileNewer(source.c_str(), target.c_str()))
        due = true;
    if (named && (flags & 0x20) && MV_IsVersionNewer(source.c_str(), target.c_str()))
    {
        due = true;
        if (MV_FileExists(target.c_str()))
        {
            CString caption, format;
            // A list that does not end within its resource, or whose line does not take the two names, is
            // not used.
            if (LPCSTR list = LoadResTekst(KRLIB_GetTxtLib(), "TXT_KRIO_TEKSTEN", nullptr))
            {
                CString text(list);
                // The first line of the resource is the caption, the second the format for the
                // target and source names.
                int nl = text.Find('\n');
                caption = nl >= 0 ? text.Left(nl) : text;
                CString rest = nl >= 0 ? text.Mid(nl + 1) : CString();
                int nl2 = rest.Find('\n');
                format = nl2 >= 0 ? rest.Left(nl2) : rest;
                if (!krlib::FormatFits(format, "ss"))
                    format.Empty();
            }
            char message[780];
            std::snprintf(message, sizeof message,
                          format.IsEmpty() ? "%s %s" : static_cast<const char*>(format),
                          win32::DisplayPath(target).c_str(), win32::DisplayPath(source).c_str());
            MvMessageBoxRegular(nullptr, message, caption, MB_OK);
        }
    }
    if (!due && !(flags & 0x10))
        return true;
    // Without a name targetFolder is the file itself, and a folder of that name must not be made.
    if (named)
        MV_CreateDirectoryRecursive(targetFolder);
    // The copy goes on whether or not a backup was made; a missing target simply has none.
    if (flags & 0x08)
        MV_MakeBackup(target.c_str(), 2);
    // Without pairs the file is copied byte for byte and search and replace are not read, so they
    // may be null.
    if (pairs <= 0)
        return CopyFileA(source.c_str(), target.c_str(), FALSE) != FALSE;
    return MV_CopyTextFileReplacing(source.c_str(), target.c_str(), search, replace, pairs, ignoreCase);
}

bool MV_CopyFileIfNeeded(const char* name, const char* sourceFolder, const char* targetFolder, DWORD flags)
{
    return MV_CopyFileIfNeededEx(name, sourceFolder, targetFolder, flags, nullptr, nullptr, 0, false);
}

void MV_QuoteIfSpaces(char* path, int size)
{
    if (path == nullptr || size <= 0 || std::strchr(path, ' ') == nullptr || path[0] == '"')
        return;
    // The text is built apart because path is both source and destination. The caller's buffer
    // needs room for two more characters: "C:\My Dir" grows from 9 to 11, plus the terminator.
    char quoted[520];
    std::snprintf(quoted, sizeof quoted, "\"%s\"", path);
    strncpy_s(path, static_cast<size_t>(size), quoted, _TRUNCATE);
}

void MV_MakeValidFileName(char* name, const char* replacement)
{
    if (name == nullptr)
        return;
    // Only the first character of replacement counts, so the name keeps its length: "a:b?.txt"
    // becomes "a_b_.txt" by default. Backslashes are left alone.
    char r = (replacement && *replacement) ? replacement[0] : '_';
    for (char* p = name; *p; ++p)
        if (std::strchr("/<>:\"?*|", *p))
            *p = r;
}

// Call this directly after the failing call, since any system call in between may replace the last
// error.
void MV_ShowLastError(HWND owner, const char* caption, const char* prefix)
{
    char* system = nullptr;
    FormatMessageA(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_ALLOCATE_BUFFER, nullptr, GetLastError(),
                   LANG_USER_DEFAULT, reinterpret_cast<LPSTR>(&system), 0, nullptr);
    // The text is copied before the system's buffer is freed. If there is no message the pointer
    // stays null, the text is empty, and LocalFree accepts the null.
    CString text = system ? system : "";
    if (prefix != nullptr)
        text = CString(prefix) + "\n" + text;
    LocalFree(system);
    MvMessageBoxRegular(owner, text, caption, MB_ICONINFORMATION);
}

int Init_of_Exit_KRIO(const char* applicationName, int init)
{
    return KRAPP_Init_of_Exit_Trace(applicationName, "KRIO", init);
}

float Rel_Info_KRIO()
{
    return 1.89f;
}

int KRIO_MSVS_CheckVersie()
{
    return 17;
}
