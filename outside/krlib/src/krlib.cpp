// Identity, users, work folders, help, progress, allocation, norm records and the small switches of the
// general library.
#include "internal.h"

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <krlib/krlib.h>
#include <krlib/settings.h>
#include <map>
#include <string>
#include <unistd.h>
#include <win32/paths.h>
#include <vector>
#include <win32/codepage.h>
#include <win32/env.h>
#include <win32/errors.h>
#include <win32/files.h>
#include <win32/paths.h>
#include <win32/process.h>
#include <win32/replace.h>

namespace
{
// One row per product family. The strings are literals, so the getters below can hand out their
// pointers without copying and they stay valid for the whole run.
struct Family
{
    int code;
    const char* group;        // registry settings group
    const char* appName;      // application name (sections of the test settings)
    const char* baseName;     // base name of the test folders
    const char* pakketSubDir; // package sub-folder
    const char* settingsGroep;
    const char* libraryDir;
};

const Family kFamilies[] = {
    {23, "Velbarn V6", "Velbarn", "velbarn", "Velbarn V6", "Velbarn voor Windows V6", "Velbarn"},
};

// Returns null for a code that is not in the table, so callers must test the result. That includes
// 0, the value of g_familie until a family is set.
const Family* FamilyOf(int code)
{
    for (const Family& f : kFamilies)
        if (f.code == code)
            return &f;
    return nullptr;
}

int g_familie = 0;
std::string g_productName = "Morvath";
std::string g_pakketSubDir;
// A separate flag, because an empty sub-folder that was set on purpose must not fall back to the
// family's. The settings group and the library folder have no such flag: for them empty means "use
// the family's".
bool g_pakketSubDirSet = false;
std::string g_settingsGroep;
std::string g_libraryDir;
std::string g_workMapId;
bool g_processWorkMap = false;
// Below zero means that no level was set in this run and KRLIB_GetMVUserLevel looks elsewhere.
int g_userLevel = -1;
BOOL g_2ndBootExit = FALSE;
BOOL g_usProfielAllowed = TRUE;
int g_keepStatus = 0;
std::vector<std::string> g_glossary;

std::string AppDataFolder()
{
    char folder[MAX_PATH] = {};
    SHGetFolderPathA(nullptr, CSIDL_APPDATA, nullptr, 0, folder);
    return folder;
}

krlib::HelpViewer g_helpViewer = nullptr;
std::string g_helpFile;

KRLIB_PROGRESS g_progress{};
bool g_progressOpen = false;
BOOL g_aborted = FALSE;

// Goes up in KRLIB_calloc and down in KRLIB_Free. A block that is resized stays one block.
std::atomic<int> g_openBlocks{0};
std::atomic<int> g_allocFailAfter{-1};

// True when the test hook lets this allocation fail.
bool AllocationFails()
{
    // Counts down to one failure and then switches itself off. Set to 2, two allocations pass (2
    // to 1, 1 to 0), the third fails and leaves -1, and later ones pass again.
    int n = g_allocFailAfter.load();
    if (n < 0)
        return false;
    g_allocFailAfter.store(n - 1);
    return n == 0;
}

// Indexed by the domain number itself, hence the size of the last domain plus one.
NormFnRecord g_norms[DOMEIN_GEOTECHNIEK + 1];

// Settings may name the installed program's folder as %KRVLB_PROGRAM_DIR% (the master of mvwin.xml
// does, for the package folder).
struct ProgramDirVariable
{
    // Runs during static initialisation, so the variable is there before any settings are read
    // through this library's functions. A value already in the environment wins.
    ProgramDirVariable()
    {
        std::string value;
        if (!win32::GetEnvironment("KRVLB_PROGRAM_DIR", value))
        {
            std::string folder = krlib::ProgramFolder();
            // ProgramFolder ends in a backslash, which is cut off here so that settings can write
            // the variable followed by their own separator.
            if (!folder.empty())
                SetEnvironmentVariableA("KRVLB_PROGRAM_DIR", folder.substr(0, folder.size() - 1).c_str());
        }
    }
} g_programDir;
} // namespace

namespace krlib
{
// Works from the deepest folder upwards: an existing path ends the recursion, and each level is
// then made on the way back. For "Z:\a\b" with nothing there, "Z:\a" is made first and then
// "Z:\a\b".
bool CreateFolders(const std::string& folder)
{
    std::string path = folder;
    while (!path.empty() && (path.back() == '\\' || path.back() == '/'))
        path.pop_back();
    if (path.empty())
        return false;
    DWORD attributes = GetFileAttributesA(path.c_str());
    // Something with this name exists. A plain file in the folder's place gives false, not an
    // attempt to replace it.
    if (attributes != INVALID_FILE_ATTRIBUTES)
        return (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
    size_t slash = path.find_last_of("\\/");
    // Stops below the drive: in "Z:\a" the character before the separator is ':', so "Z:" itself
    // is never made. The result for the parent is not needed, since making this folder fails when
    // its parent is missing.
    if (slash != std::string::npos && slash > 0 && path[slash - 1] != ':')
        CreateFolders(path.substr(0, slash));
    // Another process may make the folder between the test above and this call, which is no
    // failure.
    return CreateDirectoryA(path.c_str(), nullptr) || GetLastError() == ERROR_ALREADY_EXISTS;
}

std::string MvWinXmlPath()
{
    return AppDataFolder() + "\\Morvath Calcora\\mvwin.xml";
}

std::string ProgramFolder()
{
    char program[MAX_PATH] = {};
    GetModuleFileNameA(nullptr, program, MAX_PATH);
    std::string p(program);
    size_t slash = p.rfind('\\');
    // The backslash is kept, so callers append a file name directly. Without any backslash in the
    // name the result is empty.
    return slash == std::string::npos ? std::string() : p.substr(0, slash + 1);
}
} // namespace krlib

// ---- identity ----

float Rel_Info_KRLIB()
{
    return 6.0f + 0.72f; // released with the suite's programs of version 6.72
}

int MV_SettingGetCurrentFamilie()
{
    return g_familie;
}

void MV_SettingSetCurrentFamilie(int familie)
{
    g_familie = familie;
}

BOOL MV_IsCurrentFamilieMaatwerk()
{
    return FALSE;
}

LPCSTR MV_SettingGetCurrentPakketSubDir()
{
    // The family's sub-folder serves until one is set. A pointer to the set value holds only until
    // the next set call changes the string.
    if (!g_pakketSubDirSet)
        if (const Family* f = FamilyOf(g_familie))
            return f->pakketSubDir;
    return g_pakketSubDir.c_str();
}

void MV_SettingSetCurrentPakketSubDir(LPCSTR subDir)
{
    // Null is stored as empty and still counts as set, so the family's value is no longer used
    // afterwards.
    g_pakketSubDir = subDir ? subDir : "";
    g_pakketSubDirSet = true;
}

BOOL MV_IsSettingGetCurrentPakketSubDirOk()
{
    return *MV_SettingGetCurrentPakketSubDir() != '\0';
}

LPCSTR MV_SettingGetCurrentSettingsGroep()
{
    // Setting an empty or null group therefore brings back the group of the current family.
    if (g_settingsGroep.empty())
        if (const Family* f = FamilyOf(g_familie))
            return f->settingsGroep;
    return g_settingsGroep.c_str();
}

void MV_SettingSetCurrentSettingsGroep(LPCSTR group)
{
    g_settingsGroep = group ? group : "";
}

LPCSTR MV_SettingGetCurrentPakketLibraryDir()
{
    if (g_libraryDir.empty())
        if (const Family* f = FamilyOf(g_familie))
            return f->libraryDir;
    return g_libraryDir.c_str();
}

LPCSTR KRLIB_GetAppGroupName(int family)
{
    const Family* f = FamilyOf(family);
    return f ? f->group : "";
}

LPCSTR KRLIB_GetAppName(int family)
{
    // Here 0 stands for the current family. KRLIB_GetAppGroupName and KRLIB_FamilyBaseName look up
    // the code as given and return "" for 0.
    const Family* f = FamilyOf(family == 0 ? g_familie : family);
    return f ? f->appName : "";
}

LPCSTR KRLIB_FamilyBaseName(int family)
{
    const Family* f = FamilyOf(family);
    return f ? f->baseName : "";
}

LPCSTR KRLIB_GetAppExeName(int)
{
    // Worked out at the first call only and kept, so the returned pointer stays valid. The family
    // argument plays no part.
    static std::string name = []
    {
        char program[MAX_PATH] = {};
        GetModuleFileNameA(nullptr, program, MAX_PATH);
        std::string p(program);
        size_t slash = p.rfind('\\');
        return slash == std::string::npos ? p : p.substr(slash + 1);
    }();
    return name.c_str();
}

LPCSTR KRLIB_GetProductName()
{
    return g_productName.c_str();
}

// Brings a program name to the form shown to the user. "Velbarn voor Windows V6" first becomes
// "Morvath Velbarn voor Windows V6", then loses " V6" and " voor Windows", and ends as "Morvath
// Velbarn".
void KRLIB_SetProductName(LPCSTR name)
{
    std::string n(name ? name : "");
    if (n.find("Morvath ") == std::string::npos)
        n = "Morvath " + n;
    // Each part is searched again after every removal, so repeated occurrences go too. The order
    // matters for text at the seams: a removal can join characters into a part that comes later in
    // the list.
    for (const char* part : {" V5", " V6", "_V6", " voor Windows"})
        for (size_t at = n.find(part); at != std::string::npos; at = n.find(part))
            n.erase(at, std::strlen(part));
    g_productName = n;
}

BOOL KRLIB_InitInfo(int family, int, LPCSTR appName, HINSTANCE textLibrary, BOOL quiet)
{
    MV_SettingSetCurrentFamilie(family);
    // An empty name or a null text library leaves the earlier one in place, so this can be called
    // again just to change the family.
    if (appName != nullptr && *appName != '\0')
        KRLIB_SetProductName(appName);
    if (textLibrary != nullptr)
        KRLIB_SetTxtLib(textLibrary);
    KRLIB_SetQuietStart(quiet);
    return TRUE;
}

void KRLIB_ExitInfo()
{
    // Closes the in-memory reference output. Output that has not been taken with
    // TakeMorvaTestRefOutput by now is lost.
    KRLIB_CloseMorvaTestRefOutput();
    KRLIB_FreeVerklarendeWoordenlijstItems();
}

void KRLIB_SetProgramStatusEnd2Log()
{
    KRFRMLIB_DebugPrint("%s: program ended\n", KRLIB_GetProductName());
}

BOOL KRLIB_InitMaatwerk()
{
    return TRUE;
}

BOOL KRLIB_InitCommonControlsEx()
{
    return TRUE;
}

BOOL KRLIB_CheckInitRegV6FirstTime(LPCSTR, LPCSTR version, LPCSTR extension, LPCSTR exe, LPCSTR)
{
    // The first run of a version registers the project-file type for its user, the Linux way; an
    // installation for all users has its own entries.
    std::string section = std::string("FirstRun\\") + (version ? version : "");
    // The mark is kept per version and extension, so a new version or another extension registers
    // again.
    if (MV_SettingGetInt(section.c_str(), extension ? extension : "", 0, krlib::MvWinXmlPath().c_str()) != 0)
        return TRUE;
    std::string program = exe != nullptr ? exe : "";
    // "velbarn.exe" becomes "velbarn". A name without a dot stays whole, because substr accepts
    // npos as its length.
    program = program.substr(0, program.rfind('.'));
    // The result is not used: false can also mean that an installation for all users already has
    // the type. The mark below is set either way, so the registration is not repeated at every
    // start.
    krlib::RegisterFileTypeForUser(extension, program.c_str());
    return MV_SettingSetInt(section.c_str(), extension ? extension : "", 1, krlib::MvWinXmlPath().c_str());
}

BOOL KRLIB_IsV6VersieAanwezigInMvWinXml()
{
    return TRUE;
}

BOOL KRLIB_IsV6VersieAanwezigAlsExe()
{
    return TRUE;
}

BOOL KRLIB_CopyIfNeeded_XMLv5_to_XMLv6()
{
    return TRUE; // no settings of version 5 exist on this platform
}

// ---- the program settings file ----

BOOL SetIniFile(int family, LPCSTR settingsGroup, LPCSTR xmlFile, LPCSTR settingsSubDir, LPCSTR pakketSubDir,
                LPCSTR libraryDir, LPCSTR, LPCSTR, LPCSTR, BOOL allowCreate, HINSTANCE)
{
    // The family and its folders are set before the file name is looked at, so they hold even when
    // the function returns FALSE for want of one.
    MV_SettingSetCurrentFamilie(family);
    MV_SettingSetCurrentSettingsGroep(settingsGroup);
    // Null keeps the sub-folder as it was, while an empty string sets it to empty. The library
    // folder below has no such difference: null clears it, and the family's is used.
    if (pakketSubDir != nullptr)
        MV_SettingSetCurrentPakketSubDir(pakketSubDir);
    g_libraryDir = libraryDir ? libraryDir : "";
    if (xmlFile == nullptr || *xmlFile == '\0')
        return FALSE;
    std::string folder = AppDataFolder() + "\\Morvath Calcora\\";
    if (settingsSubDir != nullptr && *settingsSubDir != '\0')
        folder += std::string(settingsSubDir) + "\\";
    std::string path = folder + xmlFile;
    ReSetProgramXmlFileLocation(path.c_str());
    // A damaged file (a link that leads nowhere too) is moved aside as it is read: a new one is then
    // made as for a new user.
    if (MV_SettingStartXML("", path.c_str()) && GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES)
        return TRUE;
    // Without leave to create (a test run, which works with its tests folder's settings file) a missing
    // file is read as empty and nothing is written into the user's settings folder.
    if (GetFileAttributesA(path.c_str()) == INVALID_FILE_ATTRIBUTES && allowCreate)
    {
        // A new user starts from the package's copy when there is one, else from an empty file. A folder
        // that cannot be made or written keeps the settings in memory: the run goes on with the defaults
        // and says once that it does not keep them.
        krlib::CreateFolders(folder);
        std::string master = krlib::ProgramFolder() + xmlFile;
        // The TRUE makes CopyFileA refuse an existing target, so a file that appeared in the
        // meantime is not overwritten.
        const bool copied = GetFileAttributesA(master.c_str()) != INVALID_FILE_ATTRIBUTES &&
                            CopyFileA(master.c_str(), path.c_str(), TRUE);
        if (!copied)
        {
            // Never in place of a file that another copy made meanwhile.
            const char empty[] = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<MvSettings />\n";
            std::string native;
            win32::OutputFile file;
            // Each step runs only when the one before it succeeded, so the file is committed only
            // after a complete write. The size leaves out the closing zero of the text.
            const bool ok = win32::NativePath(path, native) &&
                            file.Open(native, win32::OutputFile::Existing::Refuse) &&
                            file.Write(empty, sizeof empty - 1) && file.Commit();
            if (!ok)
            {
                krlib::SettingsNotKept(AppDataFolder() + "\\Morvath Calcora\\");
                if (GetFileAttributesA(master.c_str()) != INVALID_FILE_ATTRIBUTES)
                    MV_SettingCopyFile(master.c_str(), path.c_str());
            }
        }
    }
    // Read again because the file may exist only now. The caller gets the result of this second
    // read.
    return MV_SettingStartXML("", path.c_str());
}

// ---- users and machine ----

void KRLIB_GetComputerUserName(LPSTR buffer, int size)
{
    if (buffer == nullptr || size <= 0)
        return;
    // GetUserNameA takes the buffer size in and writes the length back, hence the copy. When it
    // fails the caller gets an empty string, not leftover bytes.
    DWORD n = static_cast<DWORD>(size);
    if (!GetUserNameA(buffer, &n))
        buffer[0] = '\0';
}

LPCSTR KRLIB_GetMVUserNameShort()
{
    static std::string name;
    std::string v;
    // Read from the environment at every call, which rewrites the static string. Callers that keep
    // the name must copy it.
    name = win32::GetEnvironment("KRVLB_SRC_USER", v) ? v : "";
    return name.c_str();
}

LPCSTR KRLIB_GetMVUserSourceBaseDir(LPCSTR)
{
    static std::string folder;
    std::string v;
    folder.clear();
    if (win32::GetEnvironment("KRVLB_SRC_DIR", v) && !v.empty())
    {
        folder = win32::InsidePath(v);
        if (folder.back() != '\\')
            folder += '\\';
    }
    return folder.c_str();
}

void KRLIB_GetUser_SrcBaseDir(LPCSTR login, LPSTR buffer, int size)
{
    if (buffer == nullptr || size <= 0)
        return;
    std::string folder = KRLIB_GetMVUserSourceBaseDir(login);
    // A folder longer than the buffer is cut off, with a closing zero.
    std::snprintf(buffer, static_cast<size_t>(size), "%s", folder.c_str());
}

// Three sources in order: the level set in this run, the environment variable, then the settings
// file with 1 as default. Setting a negative level makes the later sources count again.
int KRLIB_GetMVUserLevel()
{
    if (g_userLevel >= 0)
        return g_userLevel;
    std::string v;
    // Text that is not a number gives level 0 here, not the default of 1.
    if (win32::GetEnvironment("KRVLB_USERLEVEL", v) && !v.empty())
        return std::atoi(v.c_str());
    return MV_SettingGetInt("System", "MVUserLevel", 1, krlib::MvWinXmlPath().c_str());
}

void KRLIB_SetMVUserLevel(int level)
{
    g_userLevel = level;
}

int KRLIB_GetOptimalisatieBezig()
{
    return 0;
}

// This and the next functions give fixed answers, so code that chooses by Windows version takes
// the Windows 10 branch, not that of Windows 11 or a server.
BOOL bIsVista()
{
    return TRUE;
}
BOOL bIsWindows7()
{
    return TRUE;
}
BOOL bIsWindows8()
{
    return TRUE;
}
BOOL bIsWindows8p1()
{
    return TRUE;
}
BOOL bIsWindows10()
{
    return TRUE;
}
BOOL bIsWindows11()
{
    return FALSE;
}
BOOL bIsWindowsServer()
{
    return FALSE;
}
BOOL KRLIB_Is_Win_Server()
{
    return FALSE;
}

// ---- work folders ----

void KRLIB_SetProcessDependentWorkMap(LPCSTR pakketId)
{
    g_workMapId = pakketId ? pakketId : "";
    // The flag follows the id: an empty or null id switches the process-dependent work folder off.
    g_processWorkMap = !g_workMapId.empty();
}

BOOL KRLIB_IsProcessDependentWorkMap()
{
    return g_processWorkMap;
}

LPCSTR KRLIB_GetWorkMapPakketId()
{
    return g_workMapId.c_str();
}

BOOL EnsureExistenceOfDirectory(LPCSTR folder, LPCSTR messageFormat)
{
    if (folder != nullptr && krlib::CreateFolders(folder))
        return TRUE;
    // Without a message format the failure is reported by the return value alone.
    if (messageFormat != nullptr)
    {
        char text[1024];
        // The folder as the user knows it, never in the program's own form ("Z:\...").
        if (krlib::FormatFits(messageFormat, "s"))
            std::snprintf(text, sizeof text, messageFormat, win32::DisplayPath(folder ? folder : "").c_str());
        else
            std::snprintf(text, sizeof text, "%s", messageFormat);
        MvMessageBoxRegular(nullptr, text, KRLIB_GetProductName(), MB_ICONEXCLAMATION);
    }
    return FALSE;
}

// ---- help ----

BOOL MvWinHelpInit(HINSTANCE, int, LPCSTR helpFile, LPCSTR, LPCSTR)
{
    g_helpFile = helpFile ? helpFile : "";
    return TRUE;
}

BOOL MvWinHelp(HWND owner, LPCSTR file, UINT command, DWORD_PTR data)
{
    const UINT helpQuit = 2;
    // Only null selects the file given to MvWinHelpInit. An empty string counts as a help file
    // that is not there.
    std::string help = file ? file : g_helpFile;
    if (g_helpViewer == nullptr || help.empty() ||
        GetFileAttributesA(help.c_str()) == INVALID_FILE_ATTRIBUTES)
    {
        // Asked to show help that is not there: the user is told so.
        if (command != helpQuit)
            krlib::ReportHelpNotInstalled(owner, help.c_str());
        return FALSE;
    }
    return g_helpViewer(owner, help.c_str(), command, data);
}

BOOL MvWinHelpMFC(int contextId, int flag)
{
    const UINT helpContext = 1, helpFinder = 11;
    // Flag 11 opens the finder. Any other flag shows the topic with the given context id.
    return MvWinHelp(nullptr, g_helpFile.c_str(), flag == 11 ? helpFinder : helpContext,
                     static_cast<DWORD_PTR>(contextId));
}

LPCSTR MvWinHelpGetActiveFile()
{
    return g_helpFile.c_str();
}

int MvWinHelpGetVersie()
{
    return 3; // HTML help
}

int KRLIB_FindHelpId(LPCSTR name, const STR_HelpId* table, int count)
{
    if (name == nullptr || table == nullptr)
        return 0;
    // The first match wins and case is ignored. 0 means not found, so a table entry with id 0
    // cannot be told from a missing one.
    for (int i = 0; i < count; ++i)
        if (table[i].name != nullptr && win32::AnsiCompareNoCase(table[i].name, name) == 0)
            return table[i].id;
    return 0;
}

namespace krlib
{
HelpViewer SetHelpViewer(HelpViewer viewer)
{
    // The previous viewer is returned so that a caller can put it back later.
    HelpViewer old = g_helpViewer;
    g_helpViewer = viewer;
    return old;
}
} // namespace krlib

// ---- progress messages ----

BOOL KRLIB_OpenProgressMessage(LPCSTR text, int mode, int, int)
{
    // Starts from an empty record, so the percentage of an earlier message does not show. The
    // abort flag is separate and is not reset here.
    g_progress = KRLIB_PROGRESS{};
    g_progress.iMode = mode;
    std::snprintf(g_progress.szText, sizeof g_progress.szText, "%s", text ? text : "");
    g_progressOpen = true;
    return TRUE;
}

void KRLIB_SetPercProgressMessage(int percentage)
{
    if (g_progressOpen)
        g_progress.iPercentage = percentage < 0 ? 0 : percentage > 100 ? 100 : percentage;
}

void KRLIB_CloseProgressMessage(int)
{
    g_progressOpen = false;
}

KRLIB_PROGRESS* KRLIB_GetProgressMessagePointer()
{
    // This is the live record, not a copy: its contents change with later calls, and a pointer
    // kept after closing shows the next message.
    return g_progressOpen ? &g_progress : nullptr;
}

BOOL IsProcAborted()
{
    return g_aborted;
}

void KRLIB_SetProcAborted(BOOL aborted)
{
    g_aborted = aborted;
}

// ---- tagged allocation ----

void* KRLIB_calloc(LPCSTR, size_t count, size_t size, LPCSTR, int)
{
    // Refuses a product that would not fit in size_t. The test for zero comes first because the
    // division needs it.
    if (size != 0 && count > static_cast<size_t>(-1) / size)
        return nullptr;
    if (AllocationFails())
        return nullptr;
    // A request for zero bytes still gets a real block, so null from here means only that the
    // allocation failed.
    void* p = std::calloc(count == 0 ? 1 : count, size == 0 ? 1 : size);
    if (p != nullptr)
        ++g_openBlocks;
    return p;
}

void* KRLIB_realloc(LPCSTR tag, void* block, size_t size, LPCSTR file, int line)
{
    // A null block is a new allocation, zeroed and counted by KRLIB_calloc, which also asks the
    // test hook. Bytes added by growing an existing block are not zeroed.
    if (block == nullptr)
        return KRLIB_calloc(tag, 1, size, file, line);
    if (AllocationFails())
        return nullptr;
    // On failure the old block stays valid and is still the caller's. Size 0 becomes 1 because
    // realloc with 0 may free the block, which would upset the count.
    return std::realloc(block, size == 0 ? 1 : size);
}

void KRLIB_Free(LPCSTR, void* pointerToBlock, size_t, LPCSTR, int)
{
    if (pointerToBlock == nullptr)
        return;
    void* block = nullptr;
    // The argument is the address of the caller's pointer, not the block. It is copied bytewise
    // because that pointer can be of any object type, and reading it as a void* would break the
    // aliasing rules.
    std::memcpy(&block, pointerToBlock, sizeof block);
    if (block == nullptr)
        return;
    std::free(block);
    --g_openBlocks;
    // The caller's pointer is set to null, so freeing through the same variable again returns
    // early and does not count twice.
    block = nullptr;
    std::memcpy(pointerToBlock, &block, sizeof block);
}

int KRLIB_GetOpenAllocations()
{
    return g_openBlocks;
}

void krlib::SetAllocFailAfter(int n)
{
    // 0 makes the next allocation fail, and any negative number turns the hook off.
    g_allocFailAfter.store(n < 0 ? -1 : n);
}

// ---- norm records ----

NormFnRecord* KRLIB_GetNormFnPointer(int domain)
{
    if (domain < DOMEIN_BELASTINGEN || domain >= static_cast<int>(std::size(g_norms)))
        return nullptr;
    // The records start zeroed, so the domain is filled in whenever one is handed out. The pointer
    // is to the shared record: changes made through it are seen by every later caller.
    g_norms[domain].sDomein = static_cast<SHORT>(domain);
    return &g_norms[domain];
}

SHORT KRLIB_GetNormLast()
{
    return KRLIB_GetNormFnPointer(DOMEIN_BELASTINGEN)->sNorm;
}

SHORT KRLIB_GetNormBeton()
{
    return KRLIB_GetNormFnPointer(DOMEIN_BETON)->sNorm;
}

// ---- odds and ends ----

BOOL KRLIB_Get2ndBootExit()
{
    return g_2ndBootExit;
}

void KRLIB_Set2ndBootExit(BOOL on)
{
    g_2ndBootExit = on;
}

BOOL KRLIB_Is_USPROFIEL_mdb_Allowed()
{
    return g_usProfielAllowed;
}

void KRLIB_Set_USPROFIEL_mdb_Allowed(BOOL allowed)
{
    g_usProfielAllowed = allowed;
}

void KRLIB_SetKeepStatus_InvKontrMeldingen(int keep)
{
    g_keepStatus = keep;
}

int KRLIB_GetKeepStatus_InvKontrMeldingen()
{
    return g_keepStatus;
}

void KRLIB_AddVerklarendeWoordenlijstItem(LPCSTR item)
{
    if (item == nullptr)
        return;
    // Items are compared exactly, so two spellings that differ in case both stay. The order of
    // adding is kept.
    for (const std::string& existing : g_glossary)
        if (existing == item)
            return;
    g_glossary.emplace_back(item);
}

int KRLIB_GetVerklarendeWoordenlijstCount()
{
    return static_cast<int>(g_glossary.size());
}

LPCSTR KRLIB_GetVerklarendeWoordenlijstItem(int index)
{
    // A bad index gives "" instead of null. A valid pointer holds only until the list is added to
    // or cleared, as growing the vector can move its strings.
    if (index < 0 || index >= static_cast<int>(g_glossary.size()))
        return "";
    return g_glossary[static_cast<size_t>(index)].c_str();
}

void KRLIB_FreeVerklarendeWoordenlijstItems()
{
    g_glossary.clear();
}
