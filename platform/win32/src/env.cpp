// Environment variables, the user's and computer's names and the known folders.
#include <climits>
#include <cstdlib>
#include <cstring>
#include <pwd.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <win32/codepage.h>
#include <win32/env.h>
#include <win32/errors.h>
#include <win32/paths.h>
#include <win32/process.h>

namespace
{
std::string Home()
{
    const char* h = std::getenv("HOME");
    if (h && *h)
        return h;
    if (passwd* pw = getpwuid(getuid()))
        return pw->pw_dir;
    return "/";
}

std::string XdgOr(const char* var, const std::string& fallback)
{
    const char* v = std::getenv(var);
    return (v && *v == '/') ? std::string(v) : fallback;
}

std::string ProgramFolderParent()
{
    const char* v = std::getenv("KRVLB_PROGRAMFILES");
    if (v && *v)
        return v;
    char buf[PATH_MAX];
    ssize_t n = readlink("/proc/self/exe", buf, sizeof buf - 1);
    if (n <= 0)
        return "/";
    std::string exe(buf, static_cast<size_t>(n));
    for (int k = 0; k < 2; ++k)
    {
        size_t slash = exe.find_last_of('/');
        exe = slash == 0 || slash == std::string::npos ? std::string("/") : exe.substr(0, slash);
    }
    return exe;
}

std::string TempFolder()
{
    const char* t = std::getenv("TMPDIR");
    return (t && *t) ? t : "/tmp";
}

std::string Documents()
{
    std::string d = XdgOr("XDG_DOCUMENTS_DIR", Home() + "/Documents");
    struct stat st;
    return stat(d.c_str(), &st) == 0 && S_ISDIR(st.st_mode) ? d : Home();
}

// Native folder of a synthesised name, or empty.
std::string Synthesised(const std::string& upper)
{
    if (upper == "APPDATA")
        return XdgOr("XDG_CONFIG_HOME", Home() + "/.config");
    if (upper == "LOCALAPPDATA")
        return XdgOr("XDG_DATA_HOME", Home() + "/.local/share");
    if (upper == "PROGRAMFILES" || upper == "PROGRAMFILES(X86)")
        return ProgramFolderParent();
    if (upper == "USERPROFILE" || upper == "HOMEPATH")
        return Home();
    if (upper == "TEMP" || upper == "TMP")
        return TempFolder();
    if (upper == "ALLUSERSPROFILE" || upper == "PROGRAMDATA")
        return XdgOr("XDG_CONFIG_HOME", Home() + "/.config");
    return {};
}

std::string Upper(std::string s)
{
    for (char& c : s)
        c = static_cast<char>(win32::AnsiToUpper(static_cast<unsigned char>(c)));
    return s;
}
} // namespace

namespace win32
{
bool GetEnvironment(const std::string& name, std::string& value)
{
    if (const char* v = std::getenv(Utf8FromAnsi(name).c_str()))
    {
        value = AnsiFromUtf8(v);
        return true;
    }
    std::string upper = Upper(name);
    if (upper == "SYSTEMDRIVE" || upper == "HOMEDRIVE")
    {
        value = "Z:";
        return true;
    }
    if (upper == "USERNAME")
    {
        char buf[256];
        DWORD n = sizeof buf;
        if (GetUserNameA(buf, &n))
        {
            value = buf;
            return true;
        }
        return false;
    }
    std::string native = Synthesised(upper);
    if (native.empty())
        return false;
    value = InsidePath(native);
    return true;
}
} // namespace win32

DWORD GetEnvironmentVariableA(LPCSTR name, LPSTR buffer, DWORD size)
{
    std::string value;
    if (name == nullptr || !win32::GetEnvironment(name, value))
    {
        SetLastError(ERROR_ENVVAR_NOT_FOUND);
        return 0;
    }
    if (buffer == nullptr || size <= value.size())
        return static_cast<DWORD>(value.size() + 1);
    std::memcpy(buffer, value.c_str(), value.size() + 1);
    return static_cast<DWORD>(value.size());
}

BOOL SetEnvironmentVariableA(LPCSTR name, LPCSTR value)
{
    if (name == nullptr || *name == 0)
    {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    std::string n = win32::Utf8FromAnsi(name);
    int r = value ? setenv(n.c_str(), win32::Utf8FromAnsi(value).c_str(), 1) : unsetenv(n.c_str());
    if (r != 0)
    {
        win32::SetLastErrorFromErrno();
        return FALSE;
    }
    return TRUE;
}

DWORD ExpandEnvironmentStringsA(LPCSTR source, LPSTR destination, DWORD size)
{
    if (source == nullptr)
    {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    std::string s(source), out;
    size_t i = 0;
    while (i < s.size())
    {
        if (s[i] == '%')
        {
            size_t end = s.find('%', i + 1);
            if (end != std::string::npos)
            {
                std::string value;
                if (end > i + 1 && win32::GetEnvironment(s.substr(i + 1, end - i - 1), value))
                {
                    // A value is taken as it is: a "%" in it (a folder's name) is never expanded again.
                    for (char c : value)
                        out += c == '%' ? win32::InsideName("%") : std::string(1, c);
                    i = end + 1;
                    continue;
                }
                out += s.substr(i, end - i);
                i = end;
                continue;
            }
        }
        out += s[i++];
    }
    DWORD needed = static_cast<DWORD>(out.size() + 1);
    if (destination != nullptr && size >= needed)
        std::memcpy(destination, out.c_str(), needed);
    return needed;
}

BOOL GetUserNameA(LPSTR buffer, LPDWORD size)
{
    std::string name;
    if (passwd* pw = getpwuid(getuid()))
        name = pw->pw_name;
    else if (const char* u = std::getenv("USER"))
        name = u;
    name = win32::AnsiFromUtf8(name);
    if (buffer == nullptr || size == nullptr || *size <= name.size())
    {
        if (size)
            *size = static_cast<DWORD>(name.size() + 1);
        SetLastError(ERROR_INSUFFICIENT_BUFFER);
        return FALSE;
    }
    std::memcpy(buffer, name.c_str(), name.size() + 1);
    *size = static_cast<DWORD>(name.size() + 1);
    return TRUE;
}

BOOL GetComputerNameA(LPSTR buffer, LPDWORD size)
{
    char host[256] = {};
    gethostname(host, sizeof host - 1);
    std::string name = Upper(win32::AnsiFromUtf8(host));
    if (buffer == nullptr || size == nullptr || *size <= name.size())
    {
        if (size)
            *size = static_cast<DWORD>(name.size() + 1);
        SetLastError(ERROR_INSUFFICIENT_BUFFER);
        return FALSE;
    }
    std::memcpy(buffer, name.c_str(), name.size() + 1);
    *size = static_cast<DWORD>(name.size());
    return TRUE;
}

HRESULT SHGetFolderPathA(HWND, int csidl, HANDLE, DWORD, LPSTR path)
{
    if (path == nullptr)
        return E_INVALIDARG;
    std::string native;
    switch (csidl & 0xFF)
    {
    case CSIDL_APPDATA:
        native = Synthesised("APPDATA");
        break;
    case CSIDL_LOCAL_APPDATA:
        native = Synthesised("LOCALAPPDATA");
        break;
    case CSIDL_COMMON_APPDATA:
        native = Synthesised("PROGRAMDATA");
        break;
    case CSIDL_PROGRAM_FILES:
        native = Synthesised("PROGRAMFILES");
        break;
    case CSIDL_PERSONAL:
        native = Documents();
        break;
    case CSIDL_PROFILE:
        native = Home();
        break;
    default:
        path[0] = 0;
        return E_INVALIDARG;
    }
    if (csidl & CSIDL_FLAG_CREATE)
    {
        std::string partial;
        for (size_t pos = 1; pos <= native.size(); ++pos)
            if (pos == native.size() || native[pos] == '/')
                mkdir(native.substr(0, pos).c_str(), 0777);
    }
    std::string inside = win32::InsidePath(native);
    if (inside.size() > 3 && inside.back() == '\\')
        inside.pop_back();
    if (inside.size() >= MAX_PATH)
    {
        path[0] = 0;
        return E_FAIL;
    }
    std::memcpy(path, inside.c_str(), inside.size() + 1);
    return S_OK;
}
