// Windows-shaped paths on the Linux file system: drives and separators.
#include <win32/paths.h>

#include <algorithm>
#include <cctype>
#include <climits>
#include <cstdlib>
#include <dirent.h>
#include <map>
#include <mutex>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>
#include <win32/codepage.h>
#include <win32/errors.h>
#include <win32/walk.h>

namespace win32
{
namespace
{
struct DriveRoot
{
    std::string root;      // as given, without a closing "/" (but "/" itself)
    std::string canonical; // realpath of the root, when it exists
};

std::mutex g_pathsMutex;
bool g_loaded = false;
std::map<char, DriveRoot> g_drives;

std::string TrimRoot(std::string root)
{
    while (root.size() > 1 && root.back() == '/')
        root.pop_back();
    return root;
}

DriveRoot MakeRoot(const std::string& native)
{
    DriveRoot d;
    d.root = TrimRoot(native);
    char buf[PATH_MAX];
    if (realpath(d.root.c_str(), buf) != nullptr)
        d.canonical = TrimRoot(buf);
    return d;
}

void LoadLocked()
{
    if (g_loaded)
        return;
    g_loaded = true;
    g_drives.clear();
    g_drives['Z'] = MakeRoot("/");
    const char* env = std::getenv("KRVLB_DRIVES");
    if (env == nullptr)
        return;
    std::string table(env);
    size_t pos = 0;
    while (pos <= table.size())
    {
        size_t end = table.find(';', pos);
        if (end == std::string::npos)
            end = table.size();
        std::string item = table.substr(pos, end - pos);
        size_t eq = item.find('=');
        if (eq != std::string::npos && eq >= 1 && std::isalpha(static_cast<unsigned char>(item[0])) &&
            (eq == 1 || (eq == 2 && item[1] == ':')) && eq + 1 < item.size())
            g_drives[static_cast<char>(std::toupper(static_cast<unsigned char>(item[0])))] =
                MakeRoot(item.substr(eq + 1));
        pos = end + 1;
    }
}

char DriveOf(char c)
{
    return static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
}

bool HasDrive(std::string_view s)
{
    return s.size() >= 2 && s[1] == ':' && std::isalpha(static_cast<unsigned char>(s[0]));
}

bool Exists(const std::string& native)
{
    struct stat st;
    return lstat(native.c_str(), &st) == 0;
}

std::string Join(const std::string& base, const std::string& name)
{
    if (base.empty())
        return name;
    if (base.back() == '/')
        return base + name;
    return base + "/" + name;
}

// The native path without its last name ("/" stays "/", "a" becomes "").
std::string WithoutLastName(const std::string& native)
{
    const size_t slash = native.rfind('/');
    if (slash == std::string::npos)
        return {};
    return slash == 0 ? std::string("/") : native.substr(0, slash);
}

bool EndsInDotDot(const std::string& native)
{
    return native == ".." || (native.size() >= 3 && native.compare(native.size() - 3, 3, "/..") == 0);
}
} // namespace

void SetDriveRoot(char drive, const std::string& nativeRoot)
{
    std::lock_guard lock(g_pathsMutex);
    LoadLocked();
    char d = DriveOf(drive);
    if (nativeRoot.empty())
    {
        g_drives.erase(d);
        if (d == 'Z')
            g_drives['Z'] = MakeRoot("/");
    }
    else
        g_drives[d] = MakeRoot(nativeRoot);
}

std::string GetDriveRoot(char drive)
{
    std::lock_guard lock(g_pathsMutex);
    LoadLocked();
    auto it = g_drives.find(DriveOf(drive));
    return it == g_drives.end() ? std::string() : it->second.root;
}

void ResetDriveTable()
{
    std::lock_guard lock(g_pathsMutex);
    g_loaded = false;
    LoadLocked();
}

std::string InsidePath(std::string_view native)
{
    std::string n(native);
    std::string result;
    if (!n.empty() && n[0] == '/')
    {
        char best = 0;
        size_t bestLen = 0;
        bool found = false;
        {
            std::lock_guard lock(g_pathsMutex);
            LoadLocked();
            for (const auto& [letter, d] : g_drives)
            {
                for (const std::string* r : {&d.root, &d.canonical})
                {
                    if (r->empty())
                        continue;
                    bool match =
                        *r == "/" || n == *r || (n.compare(0, r->size(), *r) == 0 && n[r->size()] == '/');
                    size_t len = *r == "/" ? 0 : r->size();
                    if (match && (!found || len > bestLen))
                    {
                        found = true;
                        best = letter;
                        bestLen = len;
                    }
                }
            }
        }
        if (!found)
            best = 'Z';
        std::string rest = n.substr(bestLen);
        result = std::string(1, best) + ":";
        if (rest.empty())
            rest = "/";
        result += InsideName(rest);
    }
    else
        result = InsideName(n);
    // A name holds no "/" (and its "\\" is escaped): every "/" is a separator.
    for (char& c : result)
        if (c == '/')
            c = '\\';
    return result;
}

bool ParentFolder(const std::string& native, std::string& parent)
{
    struct stat st;
    if (native.empty() || lstat(native.c_str(), &st) != 0)
        return false;
    if (S_ISLNK(st.st_mode))
    {
        // A link to a folder: the folder that holds that folder, as the walk reaches it. Through a link that
        // the rule for shared folders refuses there is none: the ".." stays, and the walk of the whole path
        // refuses that link.
        WalkedPath walked;
        struct stat folder;
        if (!WalkPath(native, LastLink::Follow, walked) || !StatWalked(walked, folder) ||
            !S_ISDIR(folder.st_mode))
            return false;
        parent = WithoutLastName(walked.path);
        return true;
    }
    if (!S_ISDIR(st.st_mode))
        return false;
    parent = WithoutLastName(native);
    return true;
}

bool NativePath(std::string_view inside, std::string& native)
{
    std::string s(inside);
    for (char& c : s)
        if (c == '/')
            c = '\\';
    if (s.size() >= 2 && s[0] == '\\' && s[1] == '\\')
    {
        SetLastError(ERROR_BAD_NETPATH);
        return false;
    }
    std::string root;
    bool absolute = false;
    std::string rest;
    if (HasDrive(s))
    {
        root = GetDriveRoot(s[0]);
        if (root.empty())
        {
            SetLastError(ERROR_PATH_NOT_FOUND);
            return false;
        }
        absolute = true;
        rest = s.substr(2);
    }
    else if (!s.empty() && s[0] == '\\')
    {
        char cwd[PATH_MAX];
        std::string here = getcwd(cwd, sizeof cwd) ? InsidePath(cwd) : std::string("Z:\\");
        root = GetDriveRoot(here[0]);
        if (root.empty())
            root = "/";
        absolute = true;
        rest = s;
    }
    else
        rest = s;

    // Each name exactly as given; a ".." as the kernel takes it (after a symbolic link, the folder that
    // holds the link's target), left to the kernel where it cannot be taken so.
    std::string base = absolute ? root : std::string();
    bool byKernel = false;
    size_t pos = 0;
    while (pos < rest.size())
    {
        size_t end = rest.find('\\', pos);
        if (end == std::string::npos)
            end = rest.size();
        const std::string part = rest.substr(pos, end - pos);
        pos = end + 1;
        if (part.empty() || part == ".")
            continue;
        if (part != "..")
        {
            base = Join(base, NativeName(part));
            continue;
        }
        if (!byKernel)
        {
            if (absolute && base == root)
                continue; // the parent of a drive's root is the root
            std::string parent;
            if (!base.empty() && !EndsInDotDot(base) && ParentFolder(base, parent))
            {
                base = parent;
                continue;
            }
            byKernel = !base.empty() && !EndsInDotDot(base);
        }
        base = Join(base, "..");
    }
    if (base.empty())
        base = absolute ? root : ".";
    native = base;
    return true;
}

std::string NativePath(std::string_view inside)
{
    std::string native;
    return NativePath(inside, native) ? native : std::string();
}

std::string DisplayPath(std::string_view inside)
{
    std::string native;
    if (!NativePath(inside, native))
        return std::string(inside);
    return InsideName(native);
}

std::string ShortDisplayPath(std::string_view inside, size_t maxLength)
{
    const std::string shown = DisplayPath(inside);
    // Lengths count the characters a person sees: an escaped character is one.
    auto length = [&](size_t from, size_t to)
    {
        size_t n = 0;
        for (size_t i = from; i < to; i += InsideCharLength(shown, i))
            ++n;
        return n;
    };
    if (length(0, shown.size()) <= maxLength)
        return shown;
    const char ellipsis = '\x85';
    const size_t slash = shown.rfind('/');
    const size_t tailStart = slash == std::string::npos ? 0 : slash;
    const size_t tail = length(tailStart, shown.size());
    const size_t keep = tail + 1 < maxLength ? maxLength - tail - 1 : 0;
    size_t end = 0;
    for (size_t n = 0; n < keep && end < tailStart; ++n)
        end += InsideCharLength(shown, end);
    return shown.substr(0, std::min(end, tailStart)) + ellipsis + shown.substr(tailStart);
}

std::string InsideArgument(std::string_view nativeArg)
{
    std::string arg(nativeArg);
    if (!arg.empty() && arg[0] == '/' && Exists(arg))
        return InsidePath(arg);
    return InsideName(arg);
}
} // namespace win32
