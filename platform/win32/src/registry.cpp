// The registry in XML settings files: keys, values and their types.
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <win32/codepage.h>
#include <win32/env.h>
#include <win32/errors.h>
#include <win32/paths.h>
#include <win32/process.h>
#include <win32/registry.h>

namespace
{
// Its address serves as the HKEY given to callers. path is the full path, beginning with the name
// of a root key.
struct OpenKey
{
    std::string path;
};

// The state shared by all registry calls of the process; mutex guards the rest. Changes go into
// user and are saved from there, while machine is only read.
struct Store
{
    std::mutex mutex;
    win32::SettingsDocument user;
    win32::SettingsDocument machine;
    bool loaded = false;
    // The time of the user's file at the last load or save; Refresh loads again when the file
    // shows another.
    std::filesystem::file_time_type userTime{};
    // Owns the open keys. The raw pointer as map key lets a handle be looked up without being
    // dereferenced.
    std::map<OpenKey*, std::unique_ptr<OpenKey>> keys;
};

Store& TheStore()
{
    static Store store;
    return store;
}

// The environment variable wins, and an empty one counts as unset. It is read at each call, so a
// changed variable leads Refresh to another file.
std::string UserFile()
{
    std::string v;
    if (win32::GetEnvironment("KRVLB_REGISTRY", v) && !v.empty())
        return win32::InsidePath(v);
    char folder[MAX_PATH] = {};
    SHGetFolderPathA(nullptr, CSIDL_APPDATA, nullptr, 0, folder);
    return std::string(folder) + "\\krvlb\\registry.xml";
}

std::string MachineFile()
{
    std::string v;
    if (win32::GetEnvironment("KRVLB_MACHINE_REGISTRY", v) && !v.empty())
        return win32::InsidePath(v);
    char program[MAX_PATH] = {};
    GetModuleFileNameA(nullptr, program, MAX_PATH);
    std::string p(program);
    size_t slash = p.rfind('\\');
    // Keeps the backslash, so "C:\app\x.exe" gives "C:\app\registry.xml"; a path without one gives
    // the bare file name.
    return (slash == std::string::npos ? std::string() : p.substr(0, slash + 1)) + "registry.xml";
}

std::filesystem::file_time_type TimeOf(const std::string& inside)
{
    // With an error code the call does not throw for a missing file. Such a file gets the default
    // time, so it counts as unchanged until it appears.
    std::error_code ec;
    auto t = std::filesystem::last_write_time(win32::NativePath(inside), ec);
    return ec ? std::filesystem::file_time_type{} : t;
}

// Reads the files on first use and again when the user's file was changed by another process.
void Refresh(Store& s)
{
    std::string user = UserFile();
    // Only the user's file is compared; the machine's file is read again together with it, not for
    // a change of its own.
    if (s.loaded && s.user.Path() == user && TimeOf(user) == s.userTime)
        return;
    s.user.Load(user, win32::SettingsDocument::Format::Xml);
    s.machine.Load(MachineFile(), win32::SettingsDocument::Format::Xml);
    s.userTime = TimeOf(user);
    s.loaded = true;
}

// Writes the user's file; the error of a failed write, else ERROR_SUCCESS.
LONG Save(Store& s)
{
    bool ok = s.user.Save();
    // Takes over the time of our own write, otherwise the next Refresh would take it for another
    // process's change and load the file again.
    s.userTime = TimeOf(s.user.Path());
    return ok ? ERROR_SUCCESS : static_cast<LONG>(GetLastError());
}

// Null for anything but these four roots. PathOf and RegCloseKey use that to tell roots, which are
// never in keys, from opened keys.
const char* RootName(HKEY key)
{
    if (key == HKEY_CLASSES_ROOT)
        return "HKEY_CLASSES_ROOT";
    if (key == HKEY_CURRENT_USER)
        return "HKEY_CURRENT_USER";
    if (key == HKEY_LOCAL_MACHINE)
        return "HKEY_LOCAL_MACHINE";
    if (key == HKEY_USERS)
        return "HKEY_USERS";
    return nullptr;
}

// The path of a handle (a root or an open key); false for anything else.
bool PathOf(Store& s, HKEY key, std::string& path)
{
    if (const char* root = RootName(key))
    {
        path = root;
        return true;
    }
    // The handle serves only as a search key here, so an unknown value is refused without touching
    // the memory it points to.
    auto it = s.keys.find(reinterpret_cast<OpenKey*>(key));
    if (it == s.keys.end())
        return false;
    path = it->second->path;
    return true;
}

// Backslashes at both ends of subKey are dropped: "\Software\" under "HKEY_CURRENT_USER" gives
// "HKEY_CURRENT_USER\Software". A null or empty subKey names the key itself.
std::string Join(const std::string& path, LPCSTR subKey)
{
    std::string sub(subKey ? subKey : "");
    while (!sub.empty() && sub.front() == '\\')
        sub.erase(0, 1);
    while (!sub.empty() && sub.back() == '\\')
        sub.pop_back();
    return sub.empty() ? path : path + "\\" + sub;
}

bool IsMachine(const std::string& path)
{
    // 18 is the length of "HKEY_LOCAL_MACHINE". Comparing just this prefix covers the root and
    // every key under it.
    return win32::AnsiCompareNoCase(path.substr(0, 18), "HKEY_LOCAL_MACHINE") == 0;
}

bool StartsWithNoCase(const std::string& s, const std::string& prefix)
{
    return s.size() >= prefix.size() && win32::AnsiCompareNoCase(s.substr(0, prefix.size()), prefix) == 0;
}

// A section below the key of path, at any depth.
bool IsBelow(const std::string& section, const std::string& path)
{
    // The added backslash keeps siblings apart: "A\Bc" is not below "A\B". The key itself is not
    // below itself either.
    return StartsWithNoCase(section, path + "\\");
}

// The files that hold a key: the user's, and for a key of HKEY_LOCAL_MACHINE the machine's after it.
std::vector<win32::SettingsDocument*> DocumentsOf(Store& s, const std::string& path)
{
    // The order matters: Lookup takes the first hit, so a value in the user's file hides the
    // machine's value of the same name.
    if (IsMachine(path))
        return {&s.user, &s.machine};
    return {&s.user};
}

// A key needs no section of its own: a stored "HKEY_CURRENT_USER\A\B" alone makes
// "HKEY_CURRENT_USER\A" exist too.
bool KeyExists(Store& s, const std::string& path)
{
    for (win32::SettingsDocument* doc : DocumentsOf(s, path))
        for (const std::string& section : doc->Sections())
            if (win32::AnsiCompareNoCase(section, path) == 0 || IsBelow(section, path))
                return true;
    return false;
}

// Each call makes a new handle, also for a path that is already open, and each needs its own
// RegCloseKey.
HKEY NewHandle(Store& s, const std::string& path)
{
    auto key = std::make_unique<OpenKey>();
    key->path = path;
    // Taken before the move, which leaves key empty.
    OpenKey* raw = key.get();
    s.keys.emplace(raw, std::move(key));
    return reinterpret_cast<HKEY>(raw);
}

// Two digits per byte, the high half first: 0x1F becomes "1f". Unhex is the way back.
std::string Hex(const BYTE* data, DWORD size)
{
    static const char digits[] = "0123456789abcdef";
    std::string out;
    for (DWORD i = 0; i < size; ++i)
    {
        out.push_back(digits[data[i] >> 4]);
        out.push_back(digits[data[i] & 15]);
    }
    return out;
}

// Hex digits as bytes; false when the text holds anything else or an odd count of digits.
bool Unhex(const std::string& text, std::string& bytes)
{
    // Checking the whole text first means std::stoi below only meets pairs of hex digits and
    // cannot throw. An empty text passes and gives no bytes.
    if (text.size() % 2 != 0 || text.find_first_not_of("0123456789abcdefABCDEF") != std::string::npos)
        return false;
    bytes.clear();
    for (size_t i = 0; i < text.size(); i += 2)
        bytes.push_back(static_cast<char>(std::stoi(text.substr(i, 2), nullptr, 16)));
    return true;
}

// A whole decimal number no larger than highest.
bool Unsigned(const std::string& text, ULONGLONG highest, ULONGLONG& value)
{
    // strtoull would also take blanks and signs, and turn "-1" into the highest number; demanding
    // digits alone rules that out.
    if (text.empty() || text.find_first_not_of("0123456789") != std::string::npos)
        return false;
    // strtoull sets errno on overflow but does not clear it on success. Its overflow result is
    // also a valid number, so only errno tells the two apart.
    errno = 0;
    value = std::strtoull(text.c_str(), nullptr, 10);
    return errno == 0 && value <= highest;
}

// The bytes Windows would hand out for a stored value; false when the stored text is no value of its
// type (a damaged file): a number its type cannot hold never wraps round to another.
bool BytesOf(const std::string& text, DWORD type, std::string& bytes)
{
    ULONGLONG v = 0;
    switch (type)
    {
    case REG_DWORD:
    {
        // "4294967296" is one past the limit and is refused; cut to 32 bits it would read as 0.
        if (!Unsigned(text, 0xFFFFFFFFull, v))
            return false;
        auto d = static_cast<DWORD>(v);
        bytes.assign(reinterpret_cast<const char*>(&d), 4);
        return true;
    }
    case REG_QWORD:
        if (!Unsigned(text, ~0ull, v))
            return false;
        bytes.assign(reinterpret_cast<const char*>(&v), 8);
        return true;
    case REG_SZ:
    case REG_EXPAND_SZ:
        // The terminator counts as part of the value: "abc" is handed out as 4 bytes. The stored
        // text holds none, since RegSetValueExA stops before it.
        bytes = text + '\0';
        return true;
    default:
        // RegSetValueExA stores every type without a case of its own as hex digits.
        return Unhex(text, bytes);
    }
}

bool Lookup(Store& s, const std::string& path, const std::string& name, std::string& text, DWORD& type)
{
    for (win32::SettingsDocument* doc : DocumentsOf(s, path))
        if (doc->Get(path, name, text, &type))
            return true;
    return false;
}

// Without data the call only reports the size needed. A buffer that is too small gets nothing
// copied: for 4 bytes and *size 3, *size becomes 4 and the result is ERROR_MORE_DATA.
LONG CopyOut(const std::string& bytes, LPBYTE data, LPDWORD size)
{
    if (size == nullptr)
        return data == nullptr ? ERROR_SUCCESS : ERROR_INVALID_PARAMETER;
    DWORD needed = static_cast<DWORD>(bytes.size());
    if (data == nullptr)
    {
        *size = needed;
        return ERROR_SUCCESS;
    }
    if (*size < needed)
    {
        *size = needed;
        return ERROR_MORE_DATA;
    }
    std::memcpy(data, bytes.data(), needed);
    *size = needed;
    return ERROR_SUCCESS;
}

// A stored value as Windows hands it out: its type and its bytes.
LONG ValueOut(const std::string& text, DWORD storedType, LPDWORD type, LPBYTE data, LPDWORD size)
{
    // Set before the bytes are made, so the caller learns the type even when the data is damaged
    // or its buffer is too small.
    if (type != nullptr)
        *type = storedType;
    std::string bytes;
    if (!BytesOf(text, storedType, bytes))
        return ERROR_INVALID_DATA;
    return CopyOut(bytes, data, size);
}

// A key's or value's name into the caller's buffer of *size characters; *size becomes its length.
LONG NameOut(const std::string& text, LPSTR name, LPDWORD size)
{
    // *size counts the terminator on the way in but not on the way out: "Software" needs at least
    // 9 and returns 8. When it does not fit, *size stays as it was.
    if (text.size() + 1 > *size)
        return ERROR_MORE_DATA;
    std::memcpy(name, text.c_str(), text.size() + 1);
    *size = static_cast<DWORD>(text.size());
    return ERROR_SUCCESS;
}

// One call on a key: the store locked and up to date for its length, and the key's path; valid is false
// for a handle that is neither a root nor an open key.
struct KeyCall
{
    // The lock is held until the object goes out of scope. std::mutex is not recursive, so while a
    // KeyCall lives its thread must not call another function here that locks the store.
    explicit KeyCall(HKEY key) : s(TheStore()), lock(s.mutex)
    {
        Refresh(s);
        valid = PathOf(s, key, path);
    }
    // Must stay declared before lock: members are initialised in this order, and lock takes its
    // mutex through s.
    Store& s;
    std::lock_guard<std::mutex> lock;
    std::string path;
    bool valid = false;
};
} // namespace

// Opens the key if it exists, else adds it and saves. A handle is made only after the save
// succeeded, so on an error *result is not written.
LONG RegCreateKeyExA(HKEY key, LPCSTR subKey, DWORD, LPSTR, DWORD, REGSAM, void*, PHKEY result,
                     LPDWORD disposition)
{
    KeyCall call(key);
    if (result == nullptr || !call.valid)
        return ERROR_INVALID_HANDLE;
    const std::string path = Join(call.path, subKey);
    bool existed = KeyExists(call.s, path);
    if (!existed)
    {
        // New keys go into the user's file, even those under HKEY_LOCAL_MACHINE.
        call.s.user.AddSection(path);
        if (LONG error = Save(call.s); error != ERROR_SUCCESS)
            return error;
    }
    if (disposition != nullptr)
        *disposition = existed ? REG_OPENED_EXISTING_KEY : REG_CREATED_NEW_KEY;
    *result = NewHandle(call.s, path);
    return ERROR_SUCCESS;
}

LONG RegOpenKeyExA(HKEY key, LPCSTR subKey, DWORD, REGSAM, PHKEY result)
{
    KeyCall call(key);
    if (result == nullptr || !call.valid)
        return ERROR_INVALID_HANDLE;
    const std::string path = Join(call.path, subKey);
    if (!KeyExists(call.s, path))
        return ERROR_FILE_NOT_FOUND;
    *result = NewHandle(call.s, path);
    return ERROR_SUCCESS;
}

LONG RegCloseKey(HKEY key)
{
    // Roots are never allocated, so closing one succeeds and does nothing.
    if (RootName(key) != nullptr)
        return ERROR_SUCCESS;
    Store& s = TheStore();
    std::lock_guard lock(s.mutex);
    // Erasing the entry also frees the OpenKey it owns. The files play no part in this, so no
    // Refresh is needed.
    return s.keys.erase(reinterpret_cast<OpenKey*>(key)) != 0 ? ERROR_SUCCESS : ERROR_INVALID_HANDLE;
}

// A null name stands for the empty name. A missing value and a key that has since been deleted
// both give ERROR_FILE_NOT_FOUND.
LONG RegQueryValueExA(HKEY key, LPCSTR name, LPDWORD, LPDWORD type, LPBYTE data, LPDWORD size)
{
    KeyCall call(key);
    if (!call.valid)
        return ERROR_INVALID_HANDLE;
    std::string text;
    DWORD t = REG_SZ;
    if (!Lookup(call.s, call.path, name ? name : "", text, t))
        return ERROR_FILE_NOT_FOUND;
    return ValueOut(text, t, type, data, size);
}

// Turns the bytes into the text that BytesOf reads back, so the cases of the two must change
// together.
LONG RegSetValueExA(HKEY key, LPCSTR name, DWORD, DWORD type, const BYTE* data, DWORD size)
{
    KeyCall call(key);
    if (!call.valid)
        return ERROR_INVALID_HANDLE;
    if (data == nullptr && size > 0)
        return ERROR_INVALID_PARAMETER;
    std::string text;
    switch (type)
    {
    case REG_SZ:
    case REG_EXPAND_SZ:
    {
        const char* p = reinterpret_cast<const char*>(data);
        // Stops at the first terminator or at size, whichever comes first: "abc" is stored alike
        // with size 3 and with size 4 including its terminator. Null data stores an empty text.
        text.assign(p, p ? strnlen(p, size) : 0);
        break;
    }
    case REG_DWORD:
    {
        DWORD v = 0;
        // Null data has size 0 by the check above, so this also keeps memcpy from reading a null
        // pointer. Bytes past the fourth are ignored.
        if (size < 4)
            return ERROR_INVALID_PARAMETER;
        std::memcpy(&v, data, 4);
        text = std::to_string(v);
        break;
    }
    case REG_QWORD:
    {
        ULONGLONG v = 0;
        if (size < 8)
            return ERROR_INVALID_PARAMETER;
        std::memcpy(&v, data, 8);
        text = std::to_string(v);
        break;
    }
    default:
        text = Hex(data, size);
    }
    // A value set under HKEY_LOCAL_MACHINE lands in the user's file too, where Lookup finds it
    // before the machine's.
    call.s.user.Set(call.path, name ? name : "", text, type);
    return Save(call.s);
}

LONG RegDeleteValueA(HKEY key, LPCSTR name)
{
    KeyCall call(key);
    if (!call.valid)
        return ERROR_INVALID_HANDLE;
    // Only the user's file is changed. Once its value is gone, a machine value of the same name
    // shows through again.
    if (!call.s.user.Remove(call.path, name ? name : ""))
        return ERROR_FILE_NOT_FOUND;
    return Save(call.s);
}

LONG RegDeleteKeyA(HKEY key, LPCSTR subKey)
{
    KeyCall call(key);
    if (!call.valid)
        return ERROR_INVALID_HANDLE;
    const std::string path = Join(call.path, subKey);
    // Looks at the user's file alone, the one the section would be removed from.
    for (const std::string& section : call.s.user.Sections())
        if (IsBelow(section, path))
            return ERROR_ACCESS_DENIED; // Windows refuses a key with sub-keys too
    if (!call.s.user.RemoveSection(path))
        return ERROR_FILE_NOT_FOUND;
    return Save(call.s);
}

LONG RegEnumKeyExA(HKEY key, DWORD index, LPSTR name, LPDWORD nameSize, LPDWORD, LPSTR, LPDWORD, void*)
{
    KeyCall call(key);
    if (!call.valid || name == nullptr || nameSize == nullptr)
        return ERROR_INVALID_HANDLE;
    const std::string& path = call.path;
    // The list is built anew at each call, so an index is steady only while no key is added or
    // deleted between calls.
    std::vector<std::string> children;
    for (win32::SettingsDocument* doc : DocumentsOf(call.s, path))
        for (const std::string& section : doc->Sections())
            if (IsBelow(section, path))
            {
                // Reduces a deeper section to the direct child: for path "HKEY_CURRENT_USER\A",
                // the section "HKEY_CURRENT_USER\A\B\C" gives "B\C" and then "B".
                std::string child = section.substr(path.size() + 1);
                child = child.substr(0, child.find('\\'));
                bool seen = false;
                // A child turns up once for each section at or below it, and perhaps in both
                // files. It is listed once, in the spelling met first.
                for (const std::string& c : children)
                    seen = seen || win32::AnsiCompareNoCase(c, child) == 0;
                if (!seen)
                    children.push_back(child);
            }
    if (index >= children.size())
        return ERROR_NO_MORE_ITEMS;
    return NameOut(children[index], name, nameSize);
}

LONG RegEnumValueA(HKEY key, DWORD index, LPSTR name, LPDWORD nameSize, LPDWORD, LPDWORD type, LPBYTE data,
                   LPDWORD dataSize)
{
    KeyCall call(key);
    if (!call.valid || name == nullptr || nameSize == nullptr)
        return ERROR_INVALID_HANDLE;
    std::vector<std::string> names = call.s.user.Keys(call.path);
    if (index >= names.size())
        return ERROR_NO_MORE_ITEMS;
    // The name goes out before the data. If the data then does not fit, *nameSize already holds
    // the name's length and must be set again before the call is repeated.
    if (LONG error = NameOut(names[index], name, nameSize); error != ERROR_SUCCESS)
        return error;
    std::string text;
    DWORD t = REG_SZ;
    call.s.user.Get(call.path, names[index], text, &t);
    return ValueOut(text, t, type, data, dataSize);
}

namespace win32
{
// Works the path out afresh and takes no lock, since it does not touch the store.
std::string UserRegistryFile()
{
    return UserFile();
}

// Empty for a handle that is neither a root nor open. The path is kept with the handle, so no file
// is read.
std::string RegistryKeyPath(HKEY key)
{
    Store& s = TheStore();
    std::lock_guard lock(s.mutex);
    std::string path;
    return PathOf(s, key, path) ? path : std::string();
}

void ReloadRegistry()
{
    Store& s = TheStore();
    std::lock_guard lock(s.mutex);
    // Only marks the files as unread; the next KeyCall loads both. Open handles stay valid, as
    // keys is not touched.
    s.loaded = false;
}
} // namespace win32
