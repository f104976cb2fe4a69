// The folders of the program, its user and its libraries, and the symbolic paths that name them.
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <krio/folders.h>
#include <krio/krio.h>
#include <krlib/krlib.h>
#include <krlib/settings.h>
#include <map>
#include <optional>
#include <string>
#include <vector>
#include <win32/win32.h>

namespace
{
const char kSuite[] = "Morvath Calcora";

// The kept values; each function fills its own slot once.
struct Cache
{
    std::map<std::string, std::string> once;
    std::map<std::string, std::pair<std::string, std::string>> bySub; // function -> (argument, value)
    std::string setting;
    std::string ownExe;
    win32::RunHold processFolder; // held while the run lives: no clean-up takes it as abandoned
};

Cache& TheCache()
{
    static Cache cache;
    return cache;
}

template <class F>
const char* Once(const char* name, F compute)
{
    auto& once = TheCache().once;
    auto it = once.find(name);
    if (it == once.end())
        it = once.emplace(name, compute()).first;
    return it->second.c_str();
}

template <class F>
const char* PerSub(const char* name, const char* sub, F compute)
{
    std::string arg = sub ? sub : "";
    auto& slot = TheCache().bySub[name];
    if (slot.second.empty() || slot.first != arg)
        slot = {arg, compute(arg)};
    return slot.second.c_str();
}

std::string WithSlash(std::string s)
{
    if (!s.empty() && s.back() != '\\' && s.back() != '/')
        s += '\\';
    return s;
}

std::string Expanded(const std::string& path)
{
    return MV_ExpandSymbolicPath(path.c_str(), MAX_PATH);
}

std::string KnownFolder(int csidl)
{
    char folder[MAX_PATH] = {};
    if (FAILED(SHGetFolderPathA(nullptr, csidl, nullptr, 0, folder)))
        return {};
    return Expanded(WithSlash(folder));
}

std::string Suite(const char* sub)
{
    char buffer[MAX_PATH] = {};
    MV_AppendSuiteOrSubDir(buffer, sizeof buffer, sub);
    return buffer;
}

std::string ProgramFolder()
{
    char program[MAX_PATH] = {};
    GetModuleFileNameA(nullptr, program, MAX_PATH);
    std::string p(program);
    size_t slash = p.rfind('\\');
    return slash == std::string::npos ? std::string() : p.substr(0, slash + 1);
}

bool Exists(const std::string& path)
{
    return GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}

// The installation's base folder holds the settings master.
bool HoldsInstallation(const std::string& folder)
{
    return !folder.empty() && Exists(WithSlash(folder) + "mvwin_master.xml");
}

// Replaces every occurrence of what (ignoring case) by by.
std::string ReplaceAllNoCase(const std::string& text, const std::string& what, const std::string& by)
{
    if (what.empty())
        return text;
    return static_cast<const char*>(
        MV_ReplaceNoCase(CString(text.c_str()), CString(what.c_str()), CString(by.c_str())));
}

// Replaces every occurrence of what, written as it is, by by.
std::string ReplaceAll(std::string text, const std::string& what, const std::string& by)
{
    for (size_t at = what.empty() ? std::string::npos : text.find(what); at != std::string::npos;
         at = text.find(what, at + by.size()))
        text.replace(at, what.size(), by);
    return text;
}

std::string UserName()
{
    char name[MAX_PATH] = {};
    KRLIB_GetComputerUserName(name, sizeof name);
    return name;
}

// The probe value of a settings file.
BOOL WriteProbe(const char* file)
{
    int first = MV_SettingGetInt("Morvath-special", "iTestNr", 1, file);
    char text[16];
    std::snprintf(text, sizeof text, "%d", -first);
    MV_SettingSetString("Morvath-special", "iTestNr", text, file);
    MV_SettingFlushIniOrXmlFile(file);
    MV_SettingEndXML(file, FALSE); // read it back from disk
    return MV_SettingGetInt("Morvath-special", "iTestNr", 1, file) != first;
}

// The settings store expands the standard folder keys with the handler of this library.
struct InstallHandler
{
    InstallHandler() { MV_SettingSetSymbolicPathHandler(&MV_GetSymbolicPath_Handler); }
    ~InstallHandler() { MV_SettingSetSymbolicPathHandler(nullptr); }
} g_installHandler;

struct Candidate
{
    std::string path; // inside form
    double ageDays;
};

// The entries of a folder (inside form, with a closing "\\"), "." and ".." left out.
std::vector<WIN32_FIND_DATAA> FolderEntries(const std::string& folder)
{
    std::vector<WIN32_FIND_DATAA> entries;
    WIN32_FIND_DATAA entry;
    HANDLE find = FindFirstFileA((folder + "*").c_str(), &entry);
    if (find == INVALID_HANDLE_VALUE)
        return entries;
    do
        if (std::strcmp(entry.cFileName, ".") != 0 && std::strcmp(entry.cFileName, "..") != 0)
            entries.push_back(entry);
    while (FindNextFileA(find, &entry));
    FindClose(find);
    return entries;
}

// A file time as one number of 100-nanosecond intervals.
long long FileTimeValue(const FILETIME& time)
{
    return static_cast<long long>((static_cast<unsigned long long>(time.dwHighDateTime) << 32) |
                                  time.dwLowDateTime);
}

// The system's words for the last error of a Win32 call, or empty when it has none.
std::string LastErrorText()
{
    char text[512] = {};
    if (FormatMessageA(FORMAT_MESSAGE_FROM_SYSTEM, nullptr, GetLastError(), 0, text, sizeof text, nullptr) ==
        0)
        return {};
    std::string said(text);
    while (!said.empty() && (said.back() == '\n' || said.back() == '\r'))
        said.pop_back();
    return said;
}
} // namespace

// ---- base locations ----

const char* MV_GetAppDataDir()
{
    return Once("AppData", [] { return KnownFolder(CSIDL_APPDATA); });
}

const char* MV_GetLocalAppDataDir()
{
    return Once("LocalAppData", [] { return KnownFolder(CSIDL_LOCAL_APPDATA); });
}

const char* MV_GetPersonalDir()
{
    return Once("Personal", [] { return KnownFolder(CSIDL_PERSONAL); });
}

const char* MV_GetProgramFilesDir()
{
    return Once("ProgramFiles", [] { return KnownFolder(CSIDL_PROGRAM_FILES); });
}

void MV_AppendSuiteOrSubDir(char* buffer, int size, const char* subDir)
{
    if (buffer == nullptr || size <= 0)
        return;
    std::string text(buffer);
    text += MV_IsCurrentFamilieMaatwerk() ? std::string(subDir ? subDir : MV_SettingGetCurrentPakketSubDir())
                                          : kSuite;
    std::snprintf(buffer, static_cast<size_t>(size), "%s", text.c_str());
}

// ---- base folder and shared settings files ----

const char* MV_GetBaseDir()
{
    return Once(
        "BaseDir",
        []
        {
            // A stored folder that holds no installation (moved, removed, or a guess of an earlier run)
            // is looked up again.
            char value[MAX_PATH] = {};
            if (MV_ReadRegistryValue(HKEY_LOCAL_MACHINE, "Software\\Morvath Calcora", "MvBaseDir", REG_SZ,
                                     value, MAX_PATH) &&
                value[0] != '\0' && HoldsInstallation(Expanded(value)))
                return Expanded(value);
            if (MV_IsCurrentFamilieMaatwerk())
                return ProgramFolder();
            std::string run = ProgramFolder();
            std::string base;
            if (!run.empty())
            {
                std::string parent = run.substr(0, run.size() - 1);
                parent = parent.substr(0, parent.rfind('\\') + 1);
                // The install layout of this platform keeps mvwin_master.xml beside the program.
                for (const std::string& folder : {parent, run})
                    if (base.empty() && HoldsInstallation(folder))
                        base = folder;
            }
            if (base.empty())
            {
                std::string start = std::string(MV_GetProgramFilesDir()) + kSuite + "\\";
                const char* picked = MV_PickFolder(
                    start.c_str(),
                    "In de registratiedatabase ontbreekt een instelling.\nGeef s.v.p. de hoofddirectory aan "
                    "van waar de Morvath rekensoftware is ge\xEFnstalleerd.");
                base = picked ? WithSlash(picked) : start;
            }
            // Only a folder that holds the installation is kept for later runs.
            if (HoldsInstallation(Expanded(base)))
                MV_WriteRegistryValue(HKEY_LOCAL_MACHINE, "Software\\Morvath Calcora", "MvBaseDir", REG_SZ,
                                      base.c_str(), static_cast<DWORD>(base.size()));
            return Expanded(base);
        });
}

const char* MV_GetMvWinMasterXml()
{
    return Once("MvWinMasterXml", [] { return Expanded(std::string(MV_GetBaseDir()) + "mvwin_master.xml"); });
}

const char* MV_GetMvWinXml()
{
    return Once(
        "MvWinXml",
        []
        {
            std::string path = std::string(MV_GetAppDataDir()) + Suite(nullptr) + "\\mvwin.xml";
            const char* master = MV_IsCurrentFamilieMaatwerk() ? "" : MV_GetMvWinMasterXml();
            // A damaged file is moved aside when the settings store reads it, and so is one
            // without the program's section when the master can make a good one: a new one is
            // then made from the master, as for a new user.
            MV_SettingStartXML("", path.c_str());
            const char* section = MV_SettingGetCurrentSettingsGroep();
            if (Exists(path) && *master != '\0' && Exists(master) && section != nullptr && *section != '\0')
                MV_SettingRequireSection(path.c_str(), section);
            // One that cannot be opened now is left as it is (the store said why): the master's
            // values serve in memory.
            if (Exists(path) && !MV_SettingIsFileReadable(path.c_str()) && *master != '\0' && Exists(master))
            {
                MV_SettingStartXML("", master);
                MV_SettingCopyFile(master, path.c_str());
                MV_SettingEndXML(master, FALSE);
            }
            if (!Exists(path) && *master != '\0' && Exists(master))
            {
                MV_SettingStartXML("", master);
                std::string user = UserName();
                MV_CreateDirectoryRecursive(path.substr(0, path.rfind('\\') + 1).c_str());
                if (MV_CopyFileIfNeeded("", master, path.c_str(), 0x01) && Exists(path))
                    MV_SettingFlushIniOrXmlFile(path.c_str());
                else
                {
                    // Where the user's settings cannot be kept, the master's values serve in memory.
                    krlib::SettingsNotKept(path.substr(0, path.rfind('\\') + 1));
                    MV_SettingCopyFile(master, path.c_str());
                }
                for (const char* key :
                     {"BibliotheekDirProfiel", "BibliotheekDirBelasting", "BibliotheekDirLoads"})
                {
                    char value[MAX_PATH] = {};
                    if (MV_SettingGetString("Morvath-konfiguratie", key, "", value, MAX_PATH, path.c_str(),
                                            0))
                    {
                        MV_ReplaceFirst(value, MAX_PATH, "{User}", user.c_str());
                        MV_SettingSetString("Morvath-konfiguratie", key, value, path.c_str());
                    }
                }
                MV_SettingFlushIniOrXmlFile(path.c_str());
                MV_SettingEndXML(master, TRUE);
            }
            return Expanded(path);
        });
}

const char* MV_GetMvWinSetting(const char* key, const char* defaultValue)
{
    char value[MAX_PATH] = {};
    MV_SettingGetString(MV_SettingGetCurrentSettingsGroep(), key, defaultValue ? defaultValue : "", value,
                        MAX_PATH, MV_GetMvWinXml(), 0);
    TheCache().setting = value;
    return TheCache().setting.c_str();
}

// ---- library, package, user, project and work folders ----

const char* MV_GetProfielSectionsDefault()
{
    return Once("ProfielSectionsDefault",
                []
                {
                    char value[MAX_PATH] = {};
                    MV_SettingGetString("Morvath-konfiguratie", "BibliotheekDirProfiel", "", value, MAX_PATH,
                                        MV_GetMvWinXml(), 0);
                    std::string folder = value;
                    if (folder.empty())
                        folder = std::string(MV_GetAppDataDir()) + Suite(nullptr) + "\\Library\\Sections\\";
                    return Expanded(folder);
                });
}

const char* MV_GetBibliotheekDirProfiel()
{
    return Once("BibliotheekDirProfiel",
                []
                {
                    char value[MAX_PATH] = {};
                    MV_SettingGetString("Morvath-konfiguratie", "BibliotheekDirProfiel",
                                        MV_GetProfielSectionsDefault(), value, MAX_PATH, MV_GetMvWinXml(), 0);
                    std::string folder = Expanded(value);
                    // Where the user's settings are not kept there is no library of the user either: the
                    // package's database is read in its own folder.
                    if (!krlib::AreSettingsKept(folder))
                    {
                        char package[MAX_PATH] = {};
                        if (MV_SettingGetString("Sectora V6", "PakketDir", "", package, MAX_PATH,
                                                MV_GetMvWinXml(), 0) &&
                            *package != '\0')
                            folder = WithSlash(Expanded(package));
                    }
                    return folder;
                });
}

const char* MV_GetProfielLibraryBase()
{
    return Once("ProfielLibraryBase",
                []
                {
                    std::string profiel = MV_GetBibliotheekDirProfiel();
                    size_t at = profiel.find("Sections");
                    std::string base =
                        at == std::string::npos ? std::string() : WithSlash(profiel.substr(0, at));
                    if (at == std::string::npos || base.empty() || base == "\\")
                        base = std::string(MV_GetAppDataDir()) + "Library\\";
                    return base;
                });
}

const char* MV_GetBibliotheekDirDefault(const char* subDir)
{
    return PerSub("BibliotheekDirDefault", subDir,
                  [](const std::string& sub)
                  { return Expanded(std::string(MV_GetProfielLibraryBase()) + sub + "\\"); });
}

const char* MV_GetPakketBase(const char* subDir)
{
    return PerSub("PakketBase", subDir,
                  [](const std::string& sub)
                  {
                      std::string base =
                          MV_IsCurrentFamilieMaatwerk() ? ProgramFolder() : std::string(MV_GetBaseDir());
                      if (base.empty() && !MV_IsCurrentFamilieMaatwerk())
                          base = std::string(MV_GetProgramFilesDir()) + kSuite;
                      while (!base.empty() && base.back() == '\\')
                          base.pop_back();
                      return Expanded(base + "\\" + sub + "\\");
                  });
}

const char* MV_GetPakketDir(const char* subDir)
{
    return PerSub("PakketDir", subDir,
                  [](const std::string& sub)
                  {
                      std::string folder;
                      if (MV_IsCurrentFamilieMaatwerk())
                          folder = MV_GetPakketBase(sub.c_str());
                      else
                      {
                          std::string base = MV_GetPakketBase(sub.empty() ? MV_SettingGetCurrentPakketSubDir()
                                                                          : sub.c_str());
                          folder = MV_GetMvWinSetting("PakketDir", base.c_str());
                      }
                      return Expanded(WithSlash(folder));
                  });
}

const char* MV_GetUserDirDefault(const char* subDir)
{
    return PerSub("UserDirDefault", subDir,
                  [](const std::string& sub)
                  {
                      std::string suite = MV_IsCurrentFamilieMaatwerk() ? "" : kSuite;
                      return Expanded(std::string(MV_GetAppDataDir()) + suite + "\\" + sub + "\\");
                  });
}

const char* MV_GetProjektDirDefault()
{
    return Once("ProjektDirDefault",
                [] { return Expanded(std::string(MV_GetPersonalDir()) + Suite(nullptr) + "\\Projects\\"); });
}

const char* MV_GetWerkDirDefault()
{
    return Once("WerkDirDefault",
                [] { return Expanded(std::string(MV_GetLocalAppDataDir()) + Suite(nullptr) + "\\"); });
}

const char* MV_GetWerkDir()
{
    return Once("WerkDir",
                []
                {
                    std::string folder =
                        MV_IsCurrentFamilieMaatwerk()
                            ? std::string(MV_GetWerkDirDefault())
                            : std::string(MV_GetMvWinSetting("WerkDir", MV_GetWerkDirDefault()));
                    return Expanded(WithSlash(folder));
                });
}

const char* MV_GetProcessWerkDir()
{
    return Once("ProcessWerkDir",
                []
                {
                    std::string base = MV_GetWerkDir();
                    if (!KRLIB_IsProcessDependentWorkMap() || base.size() >= 244)
                        return base;
                    char folder[MAX_PATH];
                    std::snprintf(folder, sizeof folder, "%s%s\\~%u\\", base.c_str(),
                                  KRLIB_GetWorkMapPakketId(), GetCurrentProcessId());
                    EnsureExistenceOfDirectory(folder,
                                               "Working directory '%s' does not exist or is not accessible!");
                    // A clean-up that took a folder of this name as abandoned (another run had the number
                    // before) removes it: it is made again.
                    const std::string native = win32::NativePath(folder);
                    for (int attempt = 0;
                         attempt < 3 && !TheCache().processFolder.Hold(native) && errno == ENOENT; ++attempt)
                        MV_CreateDirectoryRecursive(folder);
                    return std::string(folder);
                });
}

const char* MV_GetStandaardMateriaalXml()
{
    return Once("StandaardMateriaalXml",
                [] { return std::string(MV_GetAppDataDir()) + Suite(nullptr) + "\\standaardmateriaal.xml"; });
}

const char* MV_GetMorvaTestIni()
{
    return Once("MorvaTestIni",
                []
                {
                    std::string folder = std::string(MV_GetAppDataDir()) + Suite(nullptr) + "\\MorvaTest";
                    MV_CreateDirectoryRecursive(folder.c_str());
                    std::string path = Expanded(folder + "\\MorvTest.ini");
                    if (!Exists(path))
                    {
                        char text[1024];
                        std::snprintf(text, sizeof text,
                                      "Morvath user file\n'%s'\ndoes not exist or is not accessible!\nThis "
                                      "configuration is not "
                                      "guaranteed to work properly!\nPlease call Morvath Helpdesk.",
                                      win32::DisplayPath(path).c_str());
                        MvMessageBoxRegular(nullptr, text, "Morvath system warning", MB_ICONEXCLAMATION);
                    }
                    return path;
                });
}

// ---- symbolic folder names ----

const char* MV_ExpandSymbolicPath(const char* path, int)
{
    static char buffer[MAX_PATH];
    std::string text = path ? path : "";
    char expanded[MAX_PATH];
    DWORD n = ExpandEnvironmentStringsA(text.c_str(), expanded, MAX_PATH);
    if (n > 0 && n <= MAX_PATH)
        text = expanded;
    if (MV_StrPosNoCase(1, text.c_str(), "%SRC_DIR%") > 0)
        text =
            ReplaceAllNoCase(text, "%SRC_DIR%\\", KRLIB_GetMVUserSourceBaseDir(KRLIB_GetMVUserNameShort()));
    if (MV_StrPosNoCase(1, text.c_str(), "%USER%") > 0)
        text = ReplaceAllNoCase(text, "%USER%", UserName());
    std::snprintf(buffer, sizeof buffer, "%s", text.c_str());
    return buffer;
}

const char* MV_UnExpandSymbolicPath(const char* path, int length)
{
    static char buffer[MAX_PATH];
    std::string text = path ? path : "";
    if (length <= MAX_PATH)
    {
        // The known folders, longest first so that a folder inside another is folded by its own name.
        std::vector<std::pair<std::string, std::string>> roots;
        for (const char* name : {"LOCALAPPDATA", "APPDATA", "USERPROFILE", "PROGRAMFILES"})
        {
            std::string value;
            if (win32::GetEnvironment(name, value) && !value.empty())
                roots.emplace_back(value, std::string("%") + name + "%");
        }
        std::sort(roots.begin(), roots.end(),
                  [](auto& a, auto& b) { return a.first.size() > b.first.size(); });
        // A folder and the user's name only as they are written: two names that differ in case are two
        // folders, and the path must come back as it was.
        for (auto& [value, token] : roots)
            if (text.compare(0, value.size(), value) == 0)
            {
                text = token + text.substr(value.size());
                break;
            }
    }
    std::string source = KRLIB_GetMVUserSourceBaseDir(KRLIB_GetMVUserNameShort());
    if (!source.empty())
        text = ReplaceAll(text, source, "%SRC_DIR%\\");
    std::string user = UserName();
    if (!user.empty())
        text = ReplaceAll(text, user, "%USER%");
    std::snprintf(buffer, sizeof buffer, "%s", text.c_str());
    return buffer;
}

void MV_GetSymbolicPath_Handler(const char* key, char* path, int size)
{
    if (key == nullptr || path == nullptr || size <= 0)
        return;
    bool standard = false;
    for (const char* name : {"PakketDir", "UserDir", "BibliotheekDir", "WerkDir", "ProjektDir",
                             "BibliotheekDirProfiel", "BibliotheekDirBelasting", "BibliotheekDirLoads"})
        standard = standard || win32::AnsiCompareNoCase(key, name) == 0;
    for (const char* token : {"%APPDATA%", "%USERPROFILE%", "%SYSTEMDRIVE%", "%PROGRAMFILES%"})
        standard = standard || MV_StrPosNoCase(1, key, token) > 0;
    if (!standard)
        return;
    std::snprintf(path, static_cast<size_t>(size), "%s", MV_ExpandSymbolicPath(path, size));
}

// ---- settings probes ----

BOOL MV_IsLimitedSizeRoamingProfile()
{
    return MV_SettingGetInt("System", "LimitedSizeRoamingProfile", 0, MV_GetMvWinXml()) == 1;
}

BOOL MV_IsPakketXmlWritable(const char* file, BOOL)
{
    if (file == nullptr || *file == '\0')
        return FALSE;
    std::string path = MV_ExpandSymbolicPath(file, MAX_PATH);
    return WriteProbe(path.c_str());
}

BOOL MV_IsMvWinXmlWritable()
{
    return WriteProbe(MV_GetMvWinXml());
}

// ---- work folders of ended processes ----

const char* MV_GetOwnExeName()
{
    std::string& own = TheCache().ownExe;
    win32::ProcessInfo p;
    if (own.empty() && win32::ProcessOf(GetCurrentProcessId(), p))
        own = p.exeName;
    return own.c_str();
}

const char* MV_GetCurrentProcessExe()
{
    return MV_GetOwnExeName();
}

BOOL MV_IsWerkMapInUse(const char* path)
{
    // In use while a run holds it (its maker, from its making on), whatever number its name holds: a
    // number says nothing of another PID namespace or host, nor of a process that took an ended one's.
    std::string p = path ? path : "";
    while (p.size() > 1 && (p.back() == '\\' || p.back() == '/'))
        p.pop_back();
    return win32::IsLeftByEndedRun(win32::NativePath(p)) ? FALSE : TRUE;
}

void MV_CheckOudeWerkMappen()
{
    FILETIME now{};
    GetSystemTimeAsFileTime(&now);
    HANDLE lock = CreateSemaphoreA(nullptr, 1, 1, "MvWorkClear");
    if (lock == nullptr)
        return;
    if (WaitForSingleObject(lock, 10) != WAIT_OBJECT_0)
    {
        CloseHandle(lock); // another instance is cleaning
        return;
    }
    std::string folder = std::string(MV_GetWerkDir()) + KRLIB_GetWorkMapPakketId() + "\\";
    std::vector<Candidate> candidates;
    for (const WIN32_FIND_DATAA& entry : FolderEntries(folder))
    {
        if (entry.cFileName[0] != '~' || !(entry.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY))
            continue;
        std::string inside = folder + entry.cFileName;
        if (MV_IsWerkMapInUse(inside.c_str()))
            continue;
        const double days =
            static_cast<double>(FileTimeValue(now) - FileTimeValue(entry.ftLastWriteTime)) / (1e7 * 86400.0);
        candidates.push_back({inside, days});
    }
    std::sort(candidates.begin(), candidates.end(),
              [](const Candidate& a, const Candidate& b) { return a.ageDays > b.ageDays; });
    size_t next = 0;
    while (next < candidates.size() && (candidates.size() - next > 15 || candidates[next].ageDays > 7.0))
    {
        if (candidates[next].ageDays < 1.0)
            break;
        // Removed while this run holds it, so that no run takes it up meanwhile.
        win32::RunHold taken;
        if (!win32::IsLeftByEndedRun(win32::NativePath(candidates[next].path), &taken))
        {
            ++next;
            continue;
        }
        if (!krio::RemoveFolderTree(candidates[next].path))
        {
            KRFRMLIB_DebugPrint("Failure on removing folder '%s': %s\n", candidates[next].path.c_str(),
                                LastErrorText().c_str());
            break;
        }
        ++next;
    }
    ReleaseSemaphore(lock, 1, nullptr);
    CloseHandle(lock);
}

void MV_Remove_AllWmfFiles()
{
    const std::string folder = MV_GetProcessWerkDir();
    for (const WIN32_FIND_DATAA& entry : FolderEntries(folder))
    {
        const char* dot = std::strrchr(entry.cFileName, '.');
        if ((entry.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) || dot == nullptr ||
            (std::strcmp(dot, ".wmf") != 0 && std::strcmp(dot, ".wmfovz") != 0))
            continue;
        if (!DeleteFileA((folder + entry.cFileName).c_str()))
        {
            const std::string why = LastErrorText();
            if (why.empty())
                KRFRMLIB_DebugPrint("Failure on removing files in directory '%s'\n", folder.c_str());
            else
                KRFRMLIB_DebugPrint("Failure on removing files in directory '%s': %s\n", folder.c_str(),
                                    why.c_str());
            return;
        }
    }
}

void MV_RemoveProcessWerkDirIfEmpty()
{
    // Only the process's own "~<pid>" folder: the shared base work folder stays.
    const std::string folder = MV_GetProcessWerkDir();
    if (folder.size() < 2)
        return;
    const std::string name = MV_GetFileNamePart(folder.substr(0, folder.size() - 1).c_str());
    if (name.empty() || name[0] != '~')
        return;
    RemoveDirectoryA(folder.c_str()); // a folder that still holds anything stays
}

bool krio::RemoveFolderTree(const std::string& path)
{
    std::string place = path;
    while (place.size() > 3 && place.back() == '\\')
        place.pop_back();
    // A file or a link goes as it is: a link is never followed into what it leads to.
    if (DeleteFileA(place.c_str()))
        return true;
    const DWORD error = GetLastError();
    if (error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND)
        return true;
    if (error != ERROR_ACCESS_DENIED)
        return false;
    // A folder (or a file that may not go): what is in it first; the first failure ends it, with its reason.
    for (const WIN32_FIND_DATAA& entry : FolderEntries(place + "\\"))
        if (!RemoveFolderTree(place + "\\" + entry.cFileName))
            return false;
    if (RemoveDirectoryA(place.c_str()))
        return true;
    if (GetLastError() == ERROR_DIRECTORY)
        SetLastError(error); // no folder: the file that could not be removed says why
    return false;
}

// ---- registry ----

BOOL MV_ReadRegistryValue(HKEY root, const char* keyPath, const char* name, DWORD type, void* buffer,
                          DWORD size)
{
    HKEY key = nullptr;
    if (RegOpenKeyExA(root, keyPath, 0, KEY_READ, &key) != ERROR_SUCCESS)
        return FALSE;
    DWORD found = 0, n = size;
    LONG result = RegQueryValueExA(key, name, nullptr, &found, static_cast<BYTE*>(buffer), &n);
    RegCloseKey(key);
    return result == ERROR_SUCCESS && (type == REG_NONE || found == type);
}

BOOL MV_WriteRegistryValue(HKEY root, const char* keyPath, const char* name, DWORD type, const void* data,
                           DWORD size)
{
    HKEY key = nullptr;
    if (RegCreateKeyExA(root, keyPath, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key, nullptr) !=
        ERROR_SUCCESS)
    {
        // The registry is a settings file of the user: where it cannot be written the user hears once that
        // settings are not kept, not at every value.
        const std::string file = win32::UserRegistryFile();
        krlib::SettingsNotKept(file.substr(0, file.rfind('\\') + 1));
        return FALSE;
    }
    LONG result = RegSetValueExA(key, name, 0, type, static_cast<const BYTE*>(data), size);
    RegCloseKey(key);
    return result == ERROR_SUCCESS;
}

namespace krio
{
void ResetFolderCaches()
{
    TheCache() = Cache();
}
} // namespace krio
