// CMvApplicationInfo: the process-wide record of the program's identity, settings files, languages,
// folders, page layout, fonts, window placements and temporary files, with the loading and saving of
// its lasting settings. The application defines one global instance.
#pragma once

#include <mfc/afx.h>
#include <vector>
#include <win32/runhold.h>

struct MvVersionInfo
{
    int iMajor = 0;
    int iMinor = 0;
    int iRelease = 0;
    int iBuild = 0;
    int bDebug = 0;
    CString strVersionText[4];
};

struct MvKoppelingInfo
{
    BYTE bKoppeling = 0;
    BYTE bRtf = 0;
    CString strUitvoerBestand;
    CString strDataBestand;
    CString strProjectBestand;
    CString strProject;
    CString strOnderdeel;
};
void ResetCommandLineOptions(MvKoppelingInfo* info);

// The version texts of a version (formats 0 to 3): "6.72", "6.72a", "6.72a BETA (debug)",
// "6.72a (build 7320) BETA (debug)".
CString FormatVersionString(int format, int major, int minor, int release, int build, bool debug,
                            bool prerelease);

// What the settings take of the graphics library and the application, installed by them; without them
// the flexible font system is off, sheets start at 0 and the sheet prefix is kept here only.
struct MvGraphicsHooks
{
    bool (*GetFlexFontSysteem)() = nullptr;
    void (*SetTabelFont)(float height, const char* face) = nullptr;
    int (*GetBeginBlad)(int mode, int page) = nullptr;
    void (*GetBladPrefix)(char* buffer, int size, const char* name, int mode) = nullptr;
    void (*SetBladPrefix)(const char* prefix) = nullptr;
};
void MvSetGraphicsHooks(const MvGraphicsHooks& hooks);

// The application's font scheme for the flexible font system: heights of graph, table and table
// header, and the second and table font faces.
struct MvFlexFontDefaults
{
    float fGrafiek;
    float fTabel;
    float fTabelKop;
    char szSecondFont[64];
    char szTabelFont[64];
};
void MvSetFlexFontDefaults(const MvFlexFontDefaults* (*provider)());

class CMvApplicationInfo;
// The process-wide pointer to the program's application information: set by the program at start-up,
// read by every part that needs the information (null before).
CMvApplicationInfo* GetMvApplicationInfo();
void SetMvApplicationInfo(CMvApplicationInfo* info);

class CMvApplicationInfo
{
public:
    CMvApplicationInfo();

    virtual void EnsurePakketDir();
    virtual void LoadSettings();
    virtual void SaveSettings();

    // Identity, version and files.
    const CString& GetRegistryKey() const { return m_strRegistryKey; }
    void SetRegistryKey(const CString& key) { m_strRegistryKey = key; }
    const CString& GetPakketDir() const { return m_strPakketDir; }
    const CString& GetHelpFilePath() const { return m_strHelpFilePath; }
    // The help file's start (the window layer sets the framework's help type).
    void InitHelp(const CString& name);
    int& GetProgramNumber() { return m_iProgramNumber; }
    void SetProgramNumber(int number) { m_iProgramNumber = number; }
    const CString& GetAppSection() const { return m_strAppSection; }
    void SetAppSection(const CString& section) { m_strAppSection = section; }
    void SetConfigGroup(const CString& group) { m_strConfigGroup = group; }
    void SetLanguageFile(const CString& file) { m_strLanguageFile = file; }
    const CString& GetLanguageFile() const { return m_strLanguageFile; }
    void SetStartKind(int kind) { m_iStartKind = kind; }
    void SetVersion(int major, int minor, int release, int build, int debug, int prerelease);
    const MvVersionInfo& GetVersion() const { return m_Version; }
    const CString& GetVersionText(unsigned format) const;
    const CString& GetHeaderName() const { return m_strHeaderName; }
    const CString& GetAppTitle() const { return m_strAppTitle; }
    void SetAppTitle(const CString& title) { m_strAppTitle = title; }
    const CString& GetFileFilter() const { return m_strFileFilter; }
    void SetFileFilter(const CString& filter) { m_strFileFilter = filter; }
    const CString& GetDxfInitText() const { return m_strDxfInitText; }
    const CString& GetOutputFileName() const { return m_strOutputFileName; }
    void SetOutputFileName(const CString& name) { m_strOutputFileName = name; }
    void InitFamilie(int family);
    int GetFamilie() const { return m_iFamilie; }
    static CString GetDocExtension(int family);
    static CString GetModuleCode(int family);

    // Languages (278 Dutch, 279 English, 280 German).
    int GetTaalUI() const;
    int GetTaalUitvoer() const;
    void SetTaalUI(int code);
    void SetTaalUitvoer(int code);
    void SetTaalLetter(const CString& letter) { m_strTaalLetter = letter; }
    CString GetCultureName() const;
    static int TaalNummer(int code);
    static int TaalCode(int number);

    // Folders and file names.
    const CString& GetProjektDir() const { return m_strProjektDir; }
    // The project folder as a file dialog starts in it: a folder that exists. The settings' default
    // projects folder is made when it is missing; another folder that is gone gives way to the default.
    CString GetBestaandeProjektDir();
    const CString& GetBibliotheekDir() const { return m_strBibliotheekDir; }
    const CString& GetWerkDir() const { return m_strWerkDir; }
    void SetWerkDir(const CString& dir) { m_strWerkDir = dir; }
    const CString& GetUserDir() const { return m_strUserDir; }
    bool IsBibliotheekMode() const { return m_iBibliotheekMode != 0; }
    void SetBibliotheekMode(int mode) { m_iBibliotheekMode = mode; }
    void SetProjektDirFromFile(const CString& path);
    void SetBibliotheekDirFromFile(const CString& path);
    CString GetDefaultDocName() const;
    bool IsDefaultDocName(const CString& path) const;
    CString GetDefaultLibraryFile() const;
    bool IsDefaultLibraryFile(const CString& path) const;
    CString GetTempFileName(int kind) const;
    CString GetTempFilePath(int kind) const;
    // The program's temporary files are those this run holds, in the base work folder: known by what they
    // are (the file system's identity), never by the letters of a name, so that a project whose path holds
    // "~krvlbtm" is a project like any other. A temporary left there by a run that has ended is taken
    // over (held from then on; win32::IsLeftByEndedRun): false when it lies elsewhere, is not there, or
    // a living run holds it.
    bool TakeOverTempFile(const CString& path);
    bool IsTempFile(const CString& path) const;
    void DeleteTempFile() const;

    // Page layout, fonts and sheets.
    int& GetKantlijnBoven() { return m_iKantlijnBoven; }
    int& GetKantlijnLinks() { return m_iKantlijnLinks; }
    int& GetKantlijnOnder() { return m_iKantlijnOnder; }
    int& GetKantlijnRechts() { return m_iKantlijnRechts; }
    void SetKantlijnBoven(int v) { m_iKantlijnBoven = v; }
    void SetKantlijnLinks(int v) { m_iKantlijnLinks = v; }
    void SetKantlijnOnder(int v) { m_iKantlijnOnder = v; }
    void SetKantlijnRechts(int v) { m_iKantlijnRechts = v; }
    int GetPaginaBreedteTD() const { return m_iPaginaBreedteTD; }
    int GetPaginaHoogteTD() const { return m_iPaginaHoogteTD; }
    int GetHoogteKopTD() const { return m_iHoogteKopTD; }
    void SetPaginaBreedteTD(int v) { m_iPaginaBreedteTD = v; }
    void SetPaginaHoogteTD(int v) { m_iPaginaHoogteTD = v; }
    void SetHoogteKopTD(int v) { m_iHoogteKopTD = v; }
    // Up to 0.999999 the maximum graph height counts as 150.
    double GetMaxHoogteGrafiek() const
    {
        return m_fMaxHoogteGrafiek <= 0.999999f ? 150.0 : m_fMaxHoogteGrafiek;
    }
    void SetMaxHoogteGrafiek(float v) { m_fMaxHoogteGrafiek = v; }
    int GetFonthoogteTabelKop(unsigned device) const
    {
        return device <= 2 ? m_iFonthoogteTabelKop[device] : 0;
    }
    int GetFonthoogteTabel(unsigned device) const { return device <= 2 ? m_iFonthoogteTabel[device] : 0; }
    int GetFonthoogteGrafiek(unsigned device) const { return device <= 2 ? m_iFonthoogteGrafiek[device] : 0; }
    void SetFonthoogteTabelKop(int height, unsigned device);
    void SetFonthoogteTabel(int height, unsigned device);
    void SetFonthoogteGrafiek(int height, unsigned device);
    const CString& GetTabelFontName() const { return m_strTabelFontName; }
    const CString& GetSecondFontName() const { return m_strSecondFontName; }
    int GetBeginBlad() const { return m_iBeginBlad; }
    void SetBeginBlad(int page) { m_iBeginBlad = page; }
    int FetchBeginBlad(int mode, int page);
    CString GetBladPrefix() const { return m_strBladPrefix; }
    void SetBladPrefix(const CString& prefix) { m_strBladPrefix = prefix.Left(20); }
    void RefreshBladPrefix(const CString& name);
    void ApplyBladPrefix() const;

    // Windows.
    void SetMainFramePlacement(const WINDOWPLACEMENT& placement) { m_wpMainFrame = placement; }
    const WINDOWPLACEMENT& GetMainFramePlacement() const { return m_wpMainFrame; }
    void SetViewRect(const RECT& rect) { m_rcView = rect; }
    const RECT& GetViewRect() const { return m_rcView; }
    // The view rectangle on the screen: mode 1 on several monitors places a copy into the work area of
    // its nearest monitor; otherwise a rectangle not wholly on the primary screen is centred on it and
    // shrunk to it, and kept so. Without a window system the rectangle is returned as it is.
    RECT GetScreenSafeViewRect(int mode);
    // The same fit of a rectangle into a screen; true when the rectangle had to change.
    static bool FitViewRectIntoScreen(RECT& rect, const RECT& screen);

    // Command-line switches and the host link.
    void SetFrmMode(BYTE on) { m_iFrmMode = on ? 1 : 0; }
    void SetFrmKleinMode(BYTE on) { m_iFrmKleinMode = on ? 1 : 0; }
    bool IsFrmMode() const { return m_iFrmMode == 1; }
    bool IsFrmKleinMode() const { return m_iFrmKleinMode == 1; }
    void SetKoppeling(BYTE on) { m_Koppeling.bKoppeling = on ? 1 : 0; }
    bool IsKoppeling() const { return m_Koppeling.bKoppeling != 0; }
    void SetKoppelingRtf(BYTE on) { m_Koppeling.bRtf = on ? 1 : 0; }
    bool IsKoppelingRtf() const { return m_Koppeling.bRtf != 0; }
    void SetKoppelingUitvoerBestand(const CString& s) { m_Koppeling.strUitvoerBestand = s; }
    void SetKoppelingDataBestand(const CString& s) { m_Koppeling.strDataBestand = s; }
    void SetKoppelingProjectBestand(const CString& s) { m_Koppeling.strProjectBestand = s; }
    void SetKoppelingProject(const CString& s) { m_Koppeling.strProject = s; }
    void SetKoppelingOnderdeel(const CString& s) { m_Koppeling.strOnderdeel = s; }
    const CString& GetKoppelingUitvoerBestand() const { return m_Koppeling.strUitvoerBestand; }
    const CString& GetKoppelingDataBestand() const { return m_Koppeling.strDataBestand; }
    const CString& GetKoppelingProjectBestand() const { return m_Koppeling.strProjectBestand; }
    const CString& GetKoppelingProject() const { return m_Koppeling.strProject; }
    const CString& GetKoppelingOnderdeel() const { return m_Koppeling.strOnderdeel; }

    // The automatic test mode's block of the general library.
    bool IsMorvaTestAuto() const;
    void SetMorvaTestAuto(BYTE on);
    void SetMorvaTestGui(BYTE on);
    bool IsMorvaTestIO() const;
    void SetMorvaTestIO(BYTE on);
    bool IsMorvaTestBatch() const;
    void SetMorvaTestBatch(BYTE on);
    int GetMorvaTestOverwrite() const;
    void SetMorvaTestOverwrite(int mode);
    CString GetMorvaTestOutputFile() const;
    void SetMorvaTestOutputFile(const CString& file);
    CString GetMorvaTestPath() const;
    void SetMorvaTestPath(const CString& path);
    CString GetMorvaTestResultPath() const;
    void SetMorvaTestResultPath(const CString& path);
    // The test and result folders of an automatic test run: asked of the user (unless a batch run) and the
    // result folder made; false when cancelled or when the folder cannot be made (reported).
    bool SetUpMorvaTestFolders(CString programName, CString& testDir, CString& resultDir);

    // Settings (program settings file and per-user settings file).
    void LookupPakketDir();
    // The version texts, header name and title from a file's version block (the program file's by
    // default); the header name takes version text 2 also when the file has no block.
    void ReadVersionResource(const CString& file = CString());
    CString ReadSectionString(const CString& key, const CString& defaultValue) const;
    CString ReadDirSetting(const CString& key, const CString& defaultValue) const;
    void LoadFontSettings(const MvFlexFontDefaults& scheme);
    void SaveProjektDir() const;
    static CString GetOrigineleLocatie(const CString& settingsFile);
    void SetOrigineleLocatie(int flag, const CString& path, const CString& settingsFile) const;

private:
    CString m_strRegistryKey;
    CString m_strPakketDir;
    CString m_strHelpFilePath;
    int m_iProgramNumber = 0;
    CString m_strAppSection;
    CString m_strConfigGroup = "Morvath-konfiguratie";
    int m_iTaalUI = 278;
    int m_iTaalUitvoer = 278;
    int m_iStartKind = 0;
    CString m_strTaalLetter = "N";
    BYTE m_bSettingsLoaded = 0;
    int m_iFrmMode = -1;
    int m_iFrmKleinMode = -1;
    CString m_strHeaderName;
    CString m_strAppTitle;
    MvVersionInfo m_Version;
    CString m_strUserDir;
    CString m_strProjektDir;
    CString m_strFileFilter;
    CString m_strBibliotheekDir;
    int m_iBibliotheekMode = 0;
    CString m_strWerkDir;
    CString m_strLanguageFile;
    CString m_strDxfInitText;
    CString m_strOutputFileName;
    WINDOWPLACEMENT m_wpMainFrame;
    RECT m_rcView{20, 20, 780, 580};
    int m_iFonthoogteTabelKop[4] = {12, 12, 12, 12};
    int m_iFonthoogteTabel[4] = {10, 10, 10, 10};
    int m_iFonthoogteGrafiek[4] = {10, 10, 10, 10};
    CString m_strTabelFontName = "Courier New";
    CString m_strSecondFontName = "Courier New";
    int m_iKantlijnBoven = 10;
    int m_iKantlijnLinks = 20;
    int m_iKantlijnOnder = 10;
    int m_iKantlijnRechts = 20;
    int m_iPaginaBreedteTD = 170;
    int m_iPaginaHoogteTD = 230;
    int m_iHoogteKopTD = 50;
    float m_fMaxHoogteGrafiek = 150.0f;
    int m_iBeginBlad = 0;
    CString m_strBladPrefix;
    int m_iFamilie = 0;
    MvKoppelingInfo m_Koppeling;
    std::vector<win32::RunHold> m_tempFiles; // the temporaries this run holds
};
