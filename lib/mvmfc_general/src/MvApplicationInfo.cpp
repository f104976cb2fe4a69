// CMvApplicationInfo: the application-info singleton, its folders, files and settings.
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <krio/folders.h>
#include <krio/krio.h>
#include <krio/mvtest.h>
#include <krlib/krlib.h>
#include <krlib/texts.h>
#include <mvmfc/CPPath.h>
#include <mvmfc/MvApplicationInfo.h>
#include <win32/paths.h>
#include <mvmfc/MvException.h>
#include <mvmfc/MvFileVersionInfo.h>
#include <mvmfc/MvPlacement.h>
#include <mvmfc/MvRct.h>
#include <mvmfc/MvRect.h>
#include <win32/files.h>
#include <win32/identity.h>
#include <win32/window.h>

#include <string>
#include <sys/stat.h>

namespace
{
// Functions supplied from outside through MvSetGraphicsHooks. Each one may be null and is tested
// before its call, so the settings also work without graphics.
MvGraphicsHooks g_graphics;
const MvFlexFontDefaults* (*g_flexFonts)() = nullptr;

// The file name has to start with two characters followed by the three-letter module code, since
// GetModuleCode cuts the code out of it: "krvlb.xml" gives "vlb".
struct Module
{
    int family;
    const char* extension;
    const char* file;
};
const Module kModules[] = {{23, "vlb", "krvlb.xml"}};

// Why a folder cannot be made, in the system's words; a name that is there but no folder is "Not a
// directory".
std::string FolderProblem(const CString& folder)
{
    std::string native;
    // A path that cannot be converted is refused here, before errno is used, as no system call has
    // failed yet.
    if (!win32::NativePath(static_cast<LPCTSTR>(folder), native))
        return "no valid folder name";
    // A failed CreateDirectoryA leaves the system's errno of the folder it could not make.
    if (CreateDirectoryA(static_cast<LPCTSTR>(folder), nullptr))
        return {};
    if (errno != EEXIST)
        return std::strerror(errno);
    // Something of that name exists. As the caller has already found that it is no usable folder,
    // a stat that succeeds means ENOTDIR; one that fails gives its own reason. Calling this for an
    // existing folder would wrongly give "Not a directory".
    struct stat st
    {
    };
    return std::strerror(::stat(native.c_str(), &st) != 0 ? errno : ENOTDIR);
}

// Gives a pointer into the fixed table, valid for the whole run, or null for a family that is not
// in it; callers turn null into an empty text.
const Module* ModuleOf(int family)
{
    for (const Module& m : kModules)
        if (m.family == family)
            return &m;
    return nullptr;
}

const char* kSettings = "Settings";

// The ranges of the output-settings dialog.
const int kMinMargin = 5, kMaxMargin = 25;
const int kMinFont = 4, kMaxFont = 16;

// A window rectangle that a screen can hold: not turned over, within a million pixels of the origin.
bool IsSensibleRect(const RECT& r)
{
    // The limit itself is excluded on all four sides. An empty rectangle, with left equal to
    // right, still passes.
    const long limit = 1000000;
    return r.left <= r.right && r.top <= r.bottom && r.left > -limit && r.top > -limit && r.right < limit &&
           r.bottom < limit;
}

// The test parameters live in krlib and are shared with it, so the setters below change them for
// the whole program and not just for this object.
MorvaTestPars& Pars()
{
    return *KRLIB_GetMorvaTestPars();
}
} // namespace

void ResetCommandLineOptions(MvKoppelingInfo* info)
{
    if (info == nullptr)
        return;
    // Clears the fields one by one, so a new option in MvKoppelingInfo has to be added here as
    // well, or it keeps its old value.
    info->bKoppeling = 0;
    info->bRtf = 0;
    info->strUitvoerBestand.Empty();
    info->strDataBestand.Empty();
    info->strProjectBestand.Empty();
    info->strProject.Empty();
    info->strOnderdeel.Empty();
}

// Builds the text in steps: 0 is the bare number, 1 adds the release, 2 also the BETA and debug
// marks, and 3 puts the build before those marks. Version 5, 4, 2, 17 in debug gives "5.04",
// "5.04b", "5.04b (debug)" and "5.04b (build 0017) (debug)".
CString FormatVersionString(int format, int major, int minor, int release, int build, bool debug,
                            bool prerelease)
{
    CString text;
    // The minor number counts in hundredths and has to stay below 100: 4 gives .04 and 40 gives
    // .40, but 100 would raise the major number by one.
    text.Format("%.2lf", major + minor / 100.0);
    if (format == 0)
        return text;
    // Releases 1 to 26 become the letters a to z; release 0 adds nothing.
    if (release >= 1 && release <= 26)
        text += static_cast<char>('a' + release - 1);
    else if (release > 26)
        text.AppendFormat(".%4d", release);
    if (format == 3)
        text.AppendFormat(" (build %4.4d)", build);
    if (format >= 2)
    {
        if (prerelease)
            text += " BETA";
        if (debug)
            text += " (debug)";
    }
    return text;
}

void MvSetGraphicsHooks(const MvGraphicsHooks& hooks)
{
    // The hooks are copied, so the caller's structure need not live on, but the functions it
    // points to must.
    g_graphics = hooks;
}

void MvSetFlexFontDefaults(const MvFlexFontDefaults* (*provider)())
{
    g_flexFonts = provider;
}

namespace
{
// One static pointer behind the getter and the setter. It starts as null and does not own the
// object: setting another one deletes nothing.
CMvApplicationInfo*& ApplicationInfoPointer()
{
    static CMvApplicationInfo* info = nullptr;
    return info;
}
} // namespace

CMvApplicationInfo* GetMvApplicationInfo()
{
    return ApplicationInfoPointer();
}

void SetMvApplicationInfo(CMvApplicationInfo* info)
{
    ApplicationInfoPointer() = info;
}

// Gives the window a starting place that LoadSettings keeps when the stored one is unusable. It
// also resets the test parameters shared with krlib, so test options have to be set after this
// object is made.
CMvApplicationInfo::CMvApplicationInfo()
{
    m_wpMainFrame.length = sizeof(WINDOWPLACEMENT);
    m_wpMainFrame.flags = 0;
    m_wpMainFrame.showCmd = 5; // SW_SHOW
    m_wpMainFrame.ptMinPosition = {0, 0};
    m_wpMainFrame.ptMaxPosition = {-1, -1}; // minus the border widths
    m_wpMainFrame.rcNormalPosition = {0, 0, 800, 600};
    ResetCommandLineOptions(&m_Koppeling);
    MVTEST_ResetPars(KRLIB_GetMorvaTestPars());
}

// ---- identity ----

void CMvApplicationInfo::InitHelp(const CString& name)
{
    MvWinHelpInit(KRLIB_GetTxtLib(), 0, name, "", "");
    // Asked after the initialisation, because that call settles which help file is active.
    m_strHelpFilePath = MvWinHelpGetActiveFile();
}

void CMvApplicationInfo::SetVersion(int major, int minor, int release, int build, int debug, int prerelease)
{
    m_Version.iMajor = major;
    m_Version.iMinor = minor;
    m_Version.iRelease = release;
    m_Version.iBuild = build;
    m_Version.bDebug = debug;
    // All four texts are made at once, which lets GetVersionText hand out references to them.
    // ReadVersionResource may replace the texts later, but it leaves the numbers set above as they
    // are.
    for (int f = 0; f < 4; ++f)
        m_Version.strVersionText[f] =
            FormatVersionString(f, major, minor, release, build, debug != 0, prerelease != 0);
}

const CString& CMvApplicationInfo::GetVersionText(unsigned format) const
{
    // An unknown format falls back to 1. As the parameter is unsigned, a negative value arrives as
    // a large number and ends there too.
    return m_Version.strVersionText[format == 0 || format == 2 || format == 3 ? format : 1];
}

// The family is kept in two places. The file names and extensions below are made with the one in
// the settings library, so both have to be set together.
void CMvApplicationInfo::InitFamilie(int family)
{
    m_iFamilie = family;
    MV_SettingSetCurrentFamilie(family);
}

CString CMvApplicationInfo::GetDocExtension(int family)
{
    const Module* m = ModuleOf(family);
    return m ? m->extension : "";
}

CString CMvApplicationInfo::GetModuleCode(int family)
{
    const Module* m = ModuleOf(family);
    // The code is the three characters after the first two of the file name; an unknown family
    // gives an empty text.
    return m ? CString(m->file).Mid(2, 3) : CString();
}

// ---- languages ----

int CMvApplicationInfo::TaalNummer(int code)
{
    // Turns a language code into krlib's number. TaalCode is its inverse for 278, 279 and 280; any
    // other code becomes 0 and comes back as 278.
    return code == 279 ? 5 : code == 280 ? 4 : 0;
}

int CMvApplicationInfo::TaalCode(int number)
{
    return number == 4 ? 280 : number == 5 ? 279 : 278;
}

int CMvApplicationInfo::GetTaalUI() const
{
    // In an automatic test the language follows the one krlib works with and the stored choice is
    // passed over. Either of the two switches is enough.
    if (Pars().bAuto || KRLIB_GetMorvaTestAuto() == 1)
        return TaalCode(KRLIB_GetTaal());
    return m_iTaalUI;
}

int CMvApplicationInfo::GetTaalUitvoer() const
{
    if (Pars().bAuto || KRLIB_GetMorvaTestAuto() == 1)
        return TaalCode(KRLIB_GetTaal());
    return m_iTaalUitvoer;
}

void CMvApplicationInfo::SetTaalUI(int code)
{
    m_iTaalUI = code;
    // krlib has one current language, which SetTaalUitvoer sets too, so the last of the two calls
    // decides which texts krlib uses.
    KRLIB_SetTaal(TaalNummer(code), KRLIB_GetTxtLib());
}

void CMvApplicationInfo::SetTaalUitvoer(int code)
{
    m_iTaalUitvoer = code;
    KRLIB_SetTaal(TaalNummer(code), KRLIB_GetTxtLib());
}

CString CMvApplicationInfo::GetCultureName() const
{
    // Looks at the stored code and not at GetTaalUI, so the automatic test mode does not change
    // the result. A code without a case gives an empty name.
    switch (m_iTaalUI)
    {
    case 278:
        return "nl-NL";
    case 279:
        return "en-US";
    case 280:
        return "de-DE";
    case 281:
        return "fr-FR";
    default:
        return "";
    }
}

// ---- folders and file names ----

void CMvApplicationInfo::SetProjektDirFromFile(const CString& path)
{
    // In library mode the file's folder is remembered as the library folder, and the project
    // folder stays as it is.
    if (IsBibliotheekMode())
    {
        SetBibliotheekDirFromFile(path);
        return;
    }
    // Opening the default library or a temporary file must not move the user's project folder to
    // the place where such files are kept.
    if (IsDefaultLibraryFile(path) || IsTempFile(path))
        return;
    CString folder = CCPPath(path).GetDirectoryPath();
    if (!folder.IsEmpty())
        m_strProjektDir = folder;
}

// Tries the remembered folder, then the default one, which is made if needed. When that fails too,
// the remembered folder is given back although it may not exist, so the caller cannot count on an
// existing folder. The member itself is not changed.
CString CMvApplicationInfo::GetBestaandeProjektDir()
{
    auto exists = [](const CString& folder)
    {
        const DWORD attributes = GetFileAttributesA(folder);
        // INVALID_FILE_ATTRIBUTES has all bits set, the directory bit included, so it has to be
        // ruled out first.
        return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
    };
    if (!m_strProjektDir.IsEmpty() && exists(m_strProjektDir))
        return m_strProjektDir;
    const CString standaard = MV_GetProjektDirDefault();
    if (standaard.IsEmpty() || (!exists(standaard) && !MV_CreateDirectoryRecursive(standaard)))
        return m_strProjektDir;
    return standaard;
}

void CMvApplicationInfo::SetBibliotheekDirFromFile(const CString& path)
{
    CString folder = CCPPath(path).GetDirectoryPath();
    if (!folder.IsEmpty())
        m_strBibliotheekDir = folder;
}

CString CMvApplicationInfo::GetDefaultDocName() const
{
    CMvRct texts("IDTXT_BESTANDAFHANDELING");
    return texts.GetText(0) + "." + GetDocExtension(MV_SettingGetCurrentFamilie());
}

// Names and paths with case: two that differ in case are two files.
bool CMvApplicationInfo::IsDefaultDocName(const CString& path) const
{
    // The name is looked for anywhere in the path, so a full path and a bare file name are both
    // recognised.
    return path.Find(GetDefaultDocName()) >= 0;
}

CString CMvApplicationInfo::GetDefaultLibraryFile() const
{
    // No separator is put in between, so the library folder has to end with one; ReadDirSetting
    // sees to that for the folder it reads.
    return m_strBibliotheekDir + "Default." + GetDocExtension(MV_SettingGetCurrentFamilie());
}

bool CMvApplicationInfo::IsDefaultLibraryFile(const CString& path) const
{
    return path == GetDefaultLibraryFile();
}

// Kind 0 gives the name for this process, any other kind a search pattern for those of all
// processes. For family 23 and process 4711 these are "~krvlbtm-4711.vlb" and "~krvlbtm-*.vlb".
CString CMvApplicationInfo::GetTempFileName(int kind) const
{
    int family = MV_SettingGetCurrentFamilie();
    CString pid;
    if (kind == 0)
        pid.Format("%u", GetCurrentProcessId());
    else
        pid = "*";
    CString name;
    name.Format("~kr%stm-%s.%s", GetModuleCode(family).GetString(), pid.GetString(),
                GetDocExtension(family).GetString());
    return name;
}

CString CMvApplicationInfo::GetTempFilePath(int kind) const
{
    return CString(MV_GetWerkDir()) + GetTempFileName(kind);
}

namespace
{
// Whether the path lies in the base work folder (the folder as the file system has it).
bool InWerkDir(const CString& path)
{
    const CString folder = CCPPath(path).GetDirectoryPath();
    return !folder.IsEmpty() &&
           win32::IsSameFile(win32::NativePath(folder.GetString()), win32::NativePath(MV_GetWerkDir()));
}
} // namespace

// Makes a file in the work folder this run's own. True means that the file is held, by this call
// or an earlier one; false leaves it alone, as when it lies elsewhere or was not left by an ended
// run.
bool CMvApplicationInfo::TakeOverTempFile(const CString& path)
{
    if (path.IsEmpty() || !InWerkDir(path))
        return false;
    // A file that is held already is not taken a second time, which also keeps the list free of
    // duplicates.
    if (IsTempFile(path))
        return true;
    win32::RunHold taken;
    if (!win32::IsLeftByEndedRun(win32::NativePath(path.GetString()), &taken))
        return false;
    // The hold moves into the member list and so outlives this call; IsTempFile relies on that
    // list.
    m_tempFiles.push_back(std::move(taken));
    return true;
}

// A matching name is not enough: the file has to be in the work folder and among the holds of this
// run. The quick tests come first, so the path is not converted when nothing is held.
bool CMvApplicationInfo::IsTempFile(const CString& path) const
{
    if (path.IsEmpty() || m_tempFiles.empty() || !InWerkDir(path))
        return false;
    const std::string native = win32::NativePath(path.GetString());
    for (const win32::RunHold& held : m_tempFiles)
        if (held.Holds(native))
            return true;
    return false;
}

void CMvApplicationInfo::DeleteTempFile() const
{
    // Only the file this run holds: a living run of another PID namespace may have made one of that name.
    CString path = GetTempFilePath(0);
    if (MV_FileExists(path) && IsTempFile(path))
        DeleteFileA(path);
}

// ---- page layout, fonts and sheets ----

void CMvApplicationInfo::SetFonthoogteTabelKop(int height, unsigned device)
{
    // Index 0 is the screen and 1 the printer, as LoadSettings fills them. A device above 2 is
    // ignored, and so is a negative one, which arrives as a large unsigned number.
    if (device <= 2)
        m_iFonthoogteTabelKop[device] = height;
}

void CMvApplicationInfo::SetFonthoogteTabel(int height, unsigned device)
{
    if (device <= 2)
        m_iFonthoogteTabel[device] = height;
}

void CMvApplicationInfo::SetFonthoogteGrafiek(int height, unsigned device)
{
    if (device <= 2)
        m_iFonthoogteGrafiek[device] = height;
}

int CMvApplicationInfo::FetchBeginBlad(int mode, int page)
{
    // Without a hook the last known value stays and is returned.
    m_iBeginBlad = g_graphics.GetBeginBlad ? g_graphics.GetBeginBlad(mode, page) : m_iBeginBlad;
    return m_iBeginBlad;
}

void CMvApplicationInfo::RefreshBladPrefix(const CString& name)
{
    if (g_graphics.GetBladPrefix == nullptr)
        return;
    // The buffer has one byte more than the size given to the hook and starts as zeros. Together
    // with strnlen this limits the prefix to 20 characters, even when the hook fills them all and
    // writes no end mark.
    char buffer[21] = {};
    g_graphics.GetBladPrefix(buffer, 20, name, 1);
    m_strBladPrefix = CString(buffer, static_cast<int>(strnlen(buffer, 20)));
}

void CMvApplicationInfo::ApplyBladPrefix() const
{
    if (g_graphics.SetBladPrefix != nullptr)
        g_graphics.SetBladPrefix(m_strBladPrefix);
}

// ---- automatic test mode ----

bool CMvApplicationInfo::IsMorvaTestAuto() const
{
    return Pars().bAuto != 0;
}

void CMvApplicationInfo::SetMorvaTestAuto(BYTE on)
{
    // Any value other than 0 is stored as 1, so the flag has just two values for code that
    // compares it with 1.
    Pars().bAuto = on ? 1 : 0;
}

void CMvApplicationInfo::SetMorvaTestGui(BYTE on)
{
    Pars().bGui = on ? 1 : 0;
}

bool CMvApplicationInfo::IsMorvaTestIO() const
{
    return Pars().bIO != 0;
}

void CMvApplicationInfo::SetMorvaTestIO(BYTE on)
{
    Pars().bIO = on ? 1 : 0;
}

bool CMvApplicationInfo::IsMorvaTestBatch() const
{
    return Pars().bBatch != 0;
}

void CMvApplicationInfo::SetMorvaTestBatch(BYTE on)
{
    Pars().bBatch = on ? 1 : 0;
}

int CMvApplicationInfo::GetMorvaTestOverwrite() const
{
    return Pars().iOverwrite;
}

void CMvApplicationInfo::SetMorvaTestOverwrite(int mode)
{
    Pars().iOverwrite = mode;
}

CString CMvApplicationInfo::GetMorvaTestOutputFile() const
{
    return Pars().szOutputFile;
}

void CMvApplicationInfo::SetMorvaTestOutputFile(const CString& file)
{
    // A name longer than the fixed field is cut to fit and still ends with a zero.
    std::snprintf(Pars().szOutputFile, sizeof Pars().szOutputFile, "%s", file.GetString());
}

CString CMvApplicationInfo::GetMorvaTestPath() const
{
    return Pars().szTestPath;
}

void CMvApplicationInfo::SetMorvaTestPath(const CString& path)
{
    CCPPath p(path);
    // A path with a file name is kept whole; one without is brought to the form GetDirectoryPath
    // gives. Results paths are treated in the same way below.
    CString value = p.HasFileName() ? path : p.GetDirectoryPath();
    MVTEST_SetParPath(Pars().szTestPath, sizeof Pars().szTestPath, value);
}

CString CMvApplicationInfo::GetMorvaTestResultPath() const
{
    return Pars().szResultPath;
}

void CMvApplicationInfo::SetMorvaTestResultPath(const CString& path)
{
    CCPPath p(path);
    CString value = p.HasFileName() ? path : p.GetDirectoryPath();
    MVTEST_SetParPath(Pars().szResultPath, sizeof Pars().szResultPath, value);
}

// ---- settings ----

CString CMvApplicationInfo::ReadSectionString(const CString& key, const CString& defaultValue) const
{
    char buffer[MAX_PATH] = {};
    MV_SettingGetString(m_strAppSection, key, defaultValue, buffer, MAX_PATH, m_strLanguageFile, 0);
    return buffer;
}

CString CMvApplicationInfo::ReadDirSetting(const CString& key, const CString& defaultValue) const
{
    CString text = ReadSectionString(key, defaultValue);
    // The callers put file names straight behind the folder, so the text has to end with a
    // separator. Either slash will do; an empty setting becomes a single backslash.
    if (text.IsEmpty() || (text.Right(1) != "\\" && text.Right(1) != "/"))
        text += "\\";
    return text;
}

// Called while the settings are loaded, and ends with an exception when the package folder is not
// in the language file.
void CMvApplicationInfo::LookupPakketDir()
{
    // "?\" serves as a marker for a missing entry, since a question mark cannot be part of a
    // Windows folder name. It already ends with a backslash, so ReadDirSetting gives it back
    // unchanged and the comparison works.
    if (ReadDirSetting("PakketDir", "?\\") == "?\\")
    {
        CString message;
        message.Format(
            "Section '%s' in '%s' does not exist. Please reinstall the program or call the Morvath helpdesk.",
            m_strAppSection.GetString(), win32::DisplayPath(m_strLanguageFile.GetString()).c_str());
        AfxThrowMvException(0, message, 0);
    }
    char program[MAX_PATH] = {};
    GetModuleFileNameA(nullptr, program, MAX_PATH);
    m_strPakketDir = ReadDirSetting("PakketDir", CCPPath(CString(program)).GetDirectoryPath());
}

void CMvApplicationInfo::EnsurePakketDir()
{
    if (m_strPakketDir.IsEmpty())
        LookupPakketDir();
}

void CMvApplicationInfo::ReadVersionResource(const CString& file)
{
    CMvFileVersionInfo info;
    const bool bGeladen = info.Load(file);
    if (const VS_FIXEDFILEINFO* f = bGeladen ? info.GetFixedFileInfo() : nullptr)
    {
        // Each 32-bit field holds two numbers of 16 bits: 0x00050004 is major 5 and minor 4. The
        // build comes from the file version, the other three from the product version.
        int major = static_cast<int>(f->dwProductVersionMS >> 16),
            minor = static_cast<int>(f->dwProductVersionMS & 0xFFFF);
        int release = static_cast<int>(f->dwProductVersionLS >> 16),
            build = static_cast<int>(f->dwFileVersionLS & 0xFFFF);
        bool prerelease = (f->dwFileFlags & VS_FF_PRERELEASE) != 0,
             debug = (f->dwFileFlags & VS_FF_DEBUG) != 0;
        // Replaces the texts from SetVersion but not the numbers, so GetVersion still gives those
        // that were set there.
        for (int k = 0; k < 4; ++k)
            m_Version.strVersionText[k] =
                FormatVersionString(k, major, minor, release, build, debug, prerelease);
    }
    // the header carries the version also when the program file has no version block
    m_strHeaderName = m_Version.strVersionText[2];
    // The title is asked only when the resource was loaded; otherwise the present title stays.
    if (bGeladen)
        m_strAppTitle = info.GetString("Productname");
}

void CMvApplicationInfo::LoadFontSettings(const MvFlexFontDefaults& scheme)
{
    // Adding a half before the cut rounds to the nearest whole size: 9.4 gives 9 and 9.5 gives 10.
    // Just the screen sizes are filled here; LoadSettings derives the printer sizes from them
    // afterwards.
    m_iFonthoogteTabelKop[0] = static_cast<int>(scheme.fTabelKop + 0.5f);
    m_iFonthoogteTabel[0] = static_cast<int>(scheme.fTabel + 0.5f);
    m_iFonthoogteGrafiek[0] = static_cast<int>(scheme.fGrafiek + 0.5f);
    m_strTabelFontName = scheme.szTabelFont;
    m_strSecondFontName = scheme.szSecondFont;
    if (g_graphics.SetTabelFont != nullptr)
        g_graphics.SetTabelFont(static_cast<float>(m_iFonthoogteTabel[0]), m_strTabelFontName);
}

void CMvApplicationInfo::LoadSettings()
{
    if (m_bSettingsLoaded)
        return;
    // Raised before the reading starts, so a second call returns at once, also when
    // LookupPakketDir has ended the first one with an exception.
    m_bSettingsLoaded = 1;
    ReadVersionResource();
    LookupPakketDir();
    EnsurePakketDir();

    // The three folders come from the program's section in the language file; the margins, fonts
    // and window places further down come from the program's own settings file.
    m_strUserDir = ReadDirSetting("UserDir", MV_GetUserDirDefault(""));
    m_strProjektDir = ReadDirSetting("ProjektDir", MV_GetProjektDirDefault());
    m_strBibliotheekDir =
        ReadDirSetting("BibliotheekDir", MV_GetBibliotheekDirDefault(MV_SettingGetCurrentPakketLibraryDir()));
    m_strWerkDir = MV_GetProcessWerkDir();

    // Every value within the range of the output-settings dialog, else its default: a margin beyond the
    // sheet, a font of no height or a page of a metre would empty or wreck every printout.
    const char* file = GetProgramXmlFile();
    auto read = [file](const char* key, int fallback, int lowest, int highest)
    {
        const int value = MV_SettingGetInt(kSettings, key, fallback, file);
        // A value out of range is replaced by the default and not moved to the nearest bound: a
        // top margin of 30 becomes 10, not 25.
        return value >= lowest && value <= highest ? value : fallback;
    };
    m_iKantlijnBoven = read("KantlijnBoven", 10, kMinMargin, kMaxMargin);
    m_iKantlijnLinks = read("KantlijnLinks", 20, kMinMargin, kMaxMargin);
    m_iKantlijnOnder = read("KantlijnOnder", 10, kMinMargin, kMaxMargin);
    m_iKantlijnRechts = read("KantlijnRechts", 20, kMinMargin, kMaxMargin);
    m_iHoogteKopTD = read("HoogteKopTD", 50, 5, 50);
    m_iPaginaBreedteTD = read("PaginaBreedteTD", 170, 50, 200);
    m_iPaginaHoogteTD = read("PaginaHoogteTD", 230, 50, 250);

    // The default 0 shows that no printer size has been stored yet. This is read before the sizes
    // below are settled, as it decides how the printer gets its own.
    bool printerMissing = MV_SettingGetInt(kSettings, "FonthoogteTabelKopPrn", 0, file) == 0;
    const MvFlexFontDefaults* scheme = g_flexFonts ? g_flexFonts() : nullptr;
    // The font scheme is used when the font system is switched on and a provider gives one. If
    // either is missing, the stored sizes are read.
    if (g_graphics.GetFlexFontSysteem && g_graphics.GetFlexFontSysteem() && scheme != nullptr)
        LoadFontSettings(*scheme);
    else
    {
        m_iFonthoogteTabelKop[0] = read("FonthoogteTabelKop", 12, kMinFont, kMaxFont);
        m_iFonthoogteTabel[0] = read("FonthoogteTabel", 10, kMinFont, kMaxFont);
        m_iFonthoogteGrafiek[0] = read("FonthoogteGrafiek", 10, kMinFont, kMaxFont);
    }
    // Without stored printer sizes, and with a graph height other than the default 10, the graph
    // height is raised by 2 and the printer takes over all three screen sizes. A stored 12 thus
    // becomes 14 on both.
    if (printerMissing && m_iFonthoogteGrafiek[0] != 10)
    {
        m_iFonthoogteGrafiek[0] += 2;
        m_iFonthoogteTabelKop[1] = m_iFonthoogteTabelKop[0];
        m_iFonthoogteTabel[1] = m_iFonthoogteTabel[0];
        m_iFonthoogteGrafiek[1] = m_iFonthoogteGrafiek[0];
    }
    else
    {
        // The screen values are within the range too, except a graph height raised by 2 (at most 18).
        m_iFonthoogteTabelKop[1] =
            read("FonthoogteTabelKopPrn", m_iFonthoogteTabelKop[0], kMinFont, kMaxFont);
        m_iFonthoogteTabel[1] = read("FonthoogteTabelPrn", m_iFonthoogteTabel[0], kMinFont, kMaxFont);
        m_iFonthoogteGrafiek[1] = read("FonthoogteGrafiekPrn", m_iFonthoogteGrafiek[0], kMinFont, kMaxFont);
    }
    const double graph = MV_SettingGetDouble(kSettings, "MaxHoogteGrafiek", 150.0, file);
    // The comparison also fails for a value that is no number, so that too ends as 150.
    m_fMaxHoogteGrafiek = graph >= 30.0 && graph <= 200.0 ? static_cast<float>(graph) : 150.0f;
    // Window places of no window size, or beyond any screen, keep the places the program starts with.
    const WINDOWPLACEMENT placement = MV_SettingGetWndPlacement(kSettings, "MainFrame", m_wpMainFrame, file);
    if (placement.showCmd <= 11 && IsSensibleRect(placement.rcNormalPosition)) // the show commands 0..11
        m_wpMainFrame = placement;
    const RECT view = MV_SettingGetRect(kSettings, "WinView", m_rcView, file);
    if (IsSensibleRect(view))
        m_rcView = view;

    // An automatic test starts in one fixed language, so that its output does not depend on what
    // the user has stored.
    if (KRLIB_GetMorvaTestAuto() == 1)
        m_iTaalUI = m_iTaalUitvoer = 278;
    else
    {
        m_iTaalUI = MV_SettingGetInt(m_strAppSection, "TaalUI", 278, m_strLanguageFile);
        m_iTaalUitvoer = MV_SettingGetInt(m_strAppSection, "TaalUitvoer", 278, m_strLanguageFile);
    }
    if (m_fMaxHoogteGrafiek <= 0.999999f)
        m_fMaxHoogteGrafiek = 150.0f;
    // Codes outside 278 to 280 go back to 278, so a stored 281 is not taken over although
    // GetCultureName knows it.
    for (int* code : {&m_iTaalUI, &m_iTaalUitvoer})
    {
        if (*code < 278)
            *code = 278;
        if (*code > 280)
            *code = 278;
    }
    FetchBeginBlad(0, 1);
    RefreshBladPrefix("");
}

void CMvApplicationInfo::SaveProjektDir() const
{
    MV_SettingSetString(m_strAppSection, "ProjektDir", m_strProjektDir, m_strLanguageFile);
}

// Writes to two files: the project folder and the languages go to the language file, where
// LoadSettings reads them, and the rest to the program's settings file.
void CMvApplicationInfo::SaveSettings()
{
    // As long as one of these names is empty nothing is written at all, which keeps an object that
    // was not set up from storing its starting values over the user's settings.
    if (m_strProjektDir.IsEmpty() || m_strLanguageFile.IsEmpty() || m_strAppSection.IsEmpty() ||
        m_strRegistryKey.IsEmpty())
        return;
    SaveProjektDir();
    const char* file = GetProgramXmlFile();
    MV_SettingSetString(kSettings, "LaatstGebruikteVersie", m_Version.strVersionText[3], file);
    MV_SettingSetInt(kSettings, "KantlijnBoven", m_iKantlijnBoven, file);
    MV_SettingSetInt(kSettings, "KantlijnLinks", m_iKantlijnLinks, file);
    MV_SettingSetInt(kSettings, "KantlijnOnder", m_iKantlijnOnder, file);
    MV_SettingSetInt(kSettings, "KantlijnRechts", m_iKantlijnRechts, file);
    MV_SettingSetInt(kSettings, "HoogteKopTD", m_iHoogteKopTD, file);
    MV_SettingSetInt(kSettings, "PaginaBreedteTD", m_iPaginaBreedteTD, file);
    MV_SettingSetInt(kSettings, "PaginaHoogteTD", m_iPaginaHoogteTD, file);
    MV_SettingSetInt(kSettings, "FonthoogteTabelKop", m_iFonthoogteTabelKop[0], file);
    MV_SettingSetInt(kSettings, "FonthoogteTabel", m_iFonthoogteTabel[0], file);
    MV_SettingSetInt(kSettings, "FonthoogteGrafiek", m_iFonthoogteGrafiek[0], file);
    MV_SettingSetInt(kSettings, "FonthoogteTabelKopPrn", m_iFonthoogteTabelKop[1], file);
    MV_SettingSetInt(kSettings, "FonthoogteTabelPrn", m_iFonthoogteTabel[1], file);
    MV_SettingSetInt(kSettings, "FonthoogteGrafiekPrn", m_iFonthoogteGrafiek[1], file);
    MV_SettingSetDouble(kSettings, "MaxHoogteGrafiek", m_fMaxHoogteGrafiek, file);
    MV_SettingSetWndPlacement(kSettings, "MainFrame", m_wpMainFrame, file);
    MV_SettingSetRect(kSettings, "WinView", m_rcView.left, m_rcView.top, m_rcView.right, m_rcView.bottom,
                      file);
    FlushProgramXmlFile();
    // In an automatic test the languages were forced by LoadSettings and not chosen by the user,
    // so storing them would overwrite that choice.
    if (KRLIB_GetMorvaTestAuto() != 1)
    {
        CString code;
        code.Format("%d", m_iTaalUI);
        MV_SettingSetString(m_strAppSection, "TaalUI", code, m_strLanguageFile);
        code.Format("%d", m_iTaalUitvoer);
        MV_SettingSetString(m_strAppSection, "TaalUitvoer", code, m_strLanguageFile);
    }
    ApplyBladPrefix();
}

CString CMvApplicationInfo::GetOrigineleLocatie(const CString& settingsFile)
{
    char buffer[MAX_PATH] = {};
    // The first argument tells reading (0) from writing (1); SetOrigineleLocatie makes the same
    // call with 1.
    MV_SettingPrivStr(0, "TimedBackup", "OrigineleLocatie", "", buffer, MAX_PATH, settingsFile);
    return buffer;
}

// With flag 0, or for a temporary file held by this run, an empty location is stored, so an
// earlier one does not stay behind and a temporary file is not recorded as the original.
void CMvApplicationInfo::SetOrigineleLocatie(int flag, const CString& path, const CString& settingsFile) const
{
    char buffer[MAX_PATH] = {};
    if (flag && !IsTempFile(path))
        std::snprintf(buffer, sizeof buffer, "%s", path.GetString());
    MV_SettingPrivStr(1, "TimedBackup", "OrigineleLocatie", "", buffer,
                      static_cast<int>(std::strlen(buffer)) + 1, settingsFile);
    // Flushes the settings file straight after the change, so the location does not wait for a
    // later save.
    MV_SettingFlushIniOrXmlFile(settingsFile);
}

// ---- screen and test folders ----

bool CMvApplicationInfo::FitViewRectIntoScreen(RECT& rect, const RECT& screen)
{
    RECT inside{};
    IntersectRect(&inside, &rect, &screen);
    // The rectangle fits when its overlap with the screen is the rectangle itself. On a 1920 wide
    // screen one from 1800 to 2600 overlaps only up to 1920, so it is moved and the result is
    // true.
    if (EqualRect(&inside, &rect))
        return false;
    MvFitRectInto(&rect, &screen);
    return true;
}

RECT CMvApplicationInfo::GetScreenSafeViewRect(int mode)
{
    RECT screen{0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
    RECT candidate = m_rcView;
    // Without a usable screen size there is nothing to fit into, so the stored rectangle is given
    // back as it is.
    if (IsRectEmpty(&screen))
        return candidate;
    if (mode == 1 && IsMultiMonitor())
    {
        // Works on the copy: on several monitors the stored rectangle stays unchanged, whereas the
        // fit below is stored.
        PlaceWindowRect(&candidate, MV_PLACE_WORKAREA);
        return candidate;
    }
    if (FitViewRectIntoScreen(candidate, screen))
        m_rcView = candidate;
    return candidate;
}

// Settles the folders in steps: shared parameters or defaults, then the user's choice unless it is
// a batch run, then making the results folder. False means no test can be run; the parameters are
// then left unchanged, although testDir and resultDir may already be filled.
bool CMvApplicationInfo::SetUpMorvaTestFolders(CString programName, CString& testDir, CString& resultDir)
{
    MorvaTestPars& pars = Pars();
    if (programName.IsEmpty())
    {
        programName = KRLIB_GetAppExeName(0);
        programName.Replace(".exe", "");
    }
    testDir = pars.szTestPath;
    resultDir = pars.szResultPath;
    // Without a test folder both defaults are asked for; with just the results folder missing, the
    // results go to the test folder.
    if (testDir.IsEmpty())
        MVTEST_GetDefaultTestDirs(&pars, testDir, resultDir);
    else if (resultDir.IsEmpty())
        resultDir = testDir;
    if (!pars.bBatch)
    {
        CString lower = testDir;
        lower.MakeLower();
        // MakeLower changes the text it is called on, hence the temporary copy: programName is
        // still needed in its own case on the next line.
        if (lower.Find("g:\\morvatest") >= 0 && lower.Find(CString(programName).MakeLower()) < 0)
            testDir = "g:\\morvatest\\testset\\v5\\" + programName + "\\projects";
        const char* chosen = MV_PickFolder(testDir, "");
        // Null means that the user chose no folder, so the method ends without a message.
        if (chosen == nullptr)
            return false;
        // The chosen folder as it is (two names that differ in case are two folders); the words of the
        // results folder are found in any case.
        const CString folder = chosen;
        // The results folder is derived anew only when another folder was chosen; otherwise a
        // results folder that was set separately is kept.
        if (folder != testDir)
        {
            testDir = folder;
            resultDir = folder;
            if (MV_FindNoCase(folder, "\\tt\\", 0) >= 0)
                resultDir = MV_ReplaceNoCase(resultDir, "test", "results");
            else
            {
                char user[256] = {};
                KRLIB_GetComputerUserName(user, sizeof user);
                resultDir = MV_ReplaceNoCase(resultDir, "testset", CString("currenttest_") + user);
                resultDir = MV_ReplaceNoCase(resultDir, "projects", "testresults");
            }
        }
    }
    // The results path may carry a file name, so the folder part is what gets made and checked.
    CString folder = CCPPath(resultDir).GetDirectoryPath();
    if (!folder.IsEmpty())
        MV_CreateDirectoryRecursive(folder);
    // What counts is whether the folder is there now, not what the call above returned; a folder
    // that existed before is just as good.
    const DWORD attributes = folder.IsEmpty() ? INVALID_FILE_ATTRIBUTES : GetFileAttributesA(folder);
    // FolderProblem is asked only when the folder is missing or is no folder, as it needs that. It
    // tries once more to make it, and if that works the reason is empty and the run goes on.
    const std::string why = attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY)
                                ? std::string()
                            : folder.IsEmpty() ? std::string("no folder is given")
                                               : FolderProblem(folder);
    if (why.empty())
    {
        // Stored only now that the results folder is known to exist, so a refused choice does not
        // change the shared parameters.
        SetMorvaTestPath(testDir);
        SetMorvaTestResultPath(resultDir);
        return true;
    }
    // Also in a batch run: a run that writes nothing says why (its boxes go to standard error).
    char caption[128] = {};
    // The caption buffer starts empty, so when no text is filled in the fixed English caption is
    // used.
    GetResTekst(KRLIB_GetTxtLib(), "IDTXT_MORVATEST", 3, caption, sizeof caption);
    const std::string text = win32::DisplayPath(static_cast<LPCTSTR>(folder)) + " (" + why + ")";
    MvMessageBoxRegular(nullptr, text.c_str(), *caption != '\0' ? caption : "The folder cannot be made",
                        MB_ICONEXCLAMATION);
    return false;
}
