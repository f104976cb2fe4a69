// The application base: construction, the text library, the start-up core and the shut-down.
#include <mvmfc/MvWinApp.h>

#include <krgen/krgen.h>
#include <krio/folders.h>
#include <krio/krio.h>
#include <krlib/krlib.h>
#include <krprf/database.h>
#include <mvmfc/CPPath.h>
#include <mvmfc/MvApplicationInfo.h>
#include <mvmfc/MvCommandLineInfo.h>
#include <mvmfc/MvException.h>
#include <mvmfc/MvMainFrame.h>
#include <mvmfc/MvRct.h>
#include <mvmfc/MvTmpStr.h>
#include <win32/files.h>
#include <win32/paths.h>
#include <win32/process.h>
#include <win32/resources.h>

#include <cstdlib>

// Takes the application through its start and its end. InitApplicationCore is the start-up path:
// it loads the settings, opens the text library through InitTaal, registers the document template,
// turns the command line into a shell command and runs it. Between these steps it calls small
// hooks that here do nothing or answer TRUE. InitTaal and IsTaalBeschikbaar share the file pattern
// and version bound by the first InitTaal call. ExitInstance closes the database, saves the
// settings and recent files, and releases the project guard just before the base class ends.
IMPLEMENT_DYNAMIC(CMvWinApp, CBCGPWinApp)

namespace
{
// The kit's themes with the commands that select them, in the order they are registered.
const std::pair<int, UINT> kThemes[] = {
    {1, 32972},  {2, 32973},  {3, 32974},  {4, 32975},  {10, 32981}, {11, 32982}, {22, 32987},
    {23, 32988}, {24, 32989}, {0, 32976},  {31, 32971}, {5, 32977},  {6, 32978},  {7, 32979},
    {8, 32980},  {13, 32983}, {14, 32984}, {15, 32985}, {12, 32986}, {19, 32990}, {20, 32991},
    {21, 32992}, {25, 32993}, {26, 32994}, {27, 32995}, {28, 32996}};

// The language letter's index in "n...def": 278 Dutch 0, 279 English 5, 280 German 4, else Dutch.
int LanguageIndex(int language)
{
    // Positions 0, 4 and 5 of "n...def" hold n, d and e, so the index picks the letter that
    // replaces the question mark in the library name. SetLanguage carries the same mapping, so a
    // new language has to be added in both.
    switch (language)
    {
    case 279:
        return 5;
    case 280:
        return 4;
    default:
        return 0;
    }
}

// Shared by the whole process. InitTaal is its only reader and skips a hook that is null, so a
// hook set after the text library was opened waits until another library is opened.
CMvWinApp::EditClassHooks g_editClassHooks;
} // namespace

void CMvWinApp::SetEditClassHooks(const EditClassHooks& hooks)
{
    g_editClassHooks = hooks;
}

CMvWinApp::CMvWinApp(BYTE noVisualThemes) : CBCGPWinApp(TRUE), m_bNoVisualThemes(noVisualThemes)
{
    m_nVisualTheme = 31;
    if (!m_bNoVisualThemes)
        for (const auto& [theme, command] : kThemes)
            AddVisualTheme(theme, command);
}

CMvWinApp::~CMvWinApp()
{
    ReleaseProjectFileLock();
    delete m_pRecentFileList;
    m_pRecentFileList = nullptr;
}

BOOL CMvWinApp::InitInstance()
{
    globalData.m_bUseParentFont = TRUE;
    globalData.m_nMaxToolTipWidth = 200;
    globalData.m_nDefaultVisualTheme = GetVisualTheme();
    CBCGPWinApp::InitInstance();
    return TRUE;
}

void CMvWinApp::PropagateVisualStyle(int)
{
    if (m_bNoVisualThemes)
        return;
    KRLIB_SetBcgStyle(GetVisualTheme());
    KRPRF_SetBcgStyle(GetVisualTheme());
    KRGEN_SetBcgStyle(KRLIB_GetTxtLib(), GetVisualTheme());
}

// Without a pattern there is no file to look for and the language counts as available. Otherwise
// the question mark gives way to the language letter: pattern "text?.dll" and language 279 give
// "texte.dll", which is then looked for with the bound release info and version.
BOOL CMvWinApp::IsTaalBeschikbaar(int language) const
{
    if (m_strTaalPattern.IsEmpty())
        return TRUE;
    CString file = m_strTaalPattern;
    file.Replace("?", CString("n...def"[LanguageIndex(language)]));
    return KRLIB_TaalDllAanwezig(file, m_strRelInfoExport, static_cast<double>(m_fTaalVersion));
}

BOOL CMvWinApp::InitTaal(int language, float version, const CString& pattern, const CString& relInfoExport,
                         const CString& languageExport)
{
    // Only the first call binds the version, pattern and exports; later calls can change the
    // language, but their other arguments are ignored.
    if (!m_bTaalBindingSet)
    {
        m_fTaalVersion = version;
        m_strTaalPattern = pattern;
        m_strRelInfoExport = relInfoExport;
        m_strTaalExport = languageExport;
        m_bTaalBindingSet = TRUE;
    }
    const int index = LanguageIndex(language);
    CString file = m_strTaalPattern;
    if (!file.IsEmpty())
        file.Replace("?", CString("n...def"[index]));
    // The file already in use needs no reload. An empty name never takes this shortcut, so it goes
    // on to KRLIB_OpenTaalDll.
    if (!file.IsEmpty() && file == m_strCurrentTaalFile)
    {
        m_strCurrentTaalFile = file;
        return TRUE;
    }
    if (HINSTANCE open = KRLIB_GetTxtLib())
    {
        KRLIB_CloseTaalDll(open);
        // No resource module may stay pointing at a library that is gone.
        AfxSetResourceHandle(GetModuleHandleA(nullptr));
    }
    int status = 0;
    HINSTANCE library = KRLIB_OpenTaalDll(GetModuleHandleA(nullptr), file, m_strRelInfoExport,
                                          m_strTaalExport, static_cast<double>(m_fTaalVersion), 1, &status);
    if (library == nullptr)
        return FALSE;
    AfxSetResourceHandle(library);
    if (g_editClassHooks.registerClass != nullptr)
        g_editClassHooks.registerClass(GetModuleHandleA(nullptr));
    if (g_editClassHooks.loadTexts != nullptr)
        g_editClassHooks.loadTexts(library);
    m_iTaalIndex = index;
    m_strCurrentTaalFile = file;
    return TRUE;
}

CString CMvWinApp::CultureBase(LPCTSTR state) const
{
    // With culture "nl-NL" and state "Current" the result is BCG\nl-NL\Current.
    // InitApplicationCore uses it to keep the working layout apart from the Default one.
    CMvApplicationInfo* info = GetMvApplicationInfo();
    CString culture = info != nullptr ? info->GetCultureName() : CString();
    return "BCG\\" + culture + "\\" + state;
}

// ---- start-up ----

void CMvWinApp::ParseCommandLine(CMvCommandLineInfo& info)
{
    const int count = KRLIB_GetCommandLine_argc();
    TRACE("ParseCommandLine: cmdInfo count=%d\n", count);
    for (int i = 1; i < count; ++i)
    {
        CString argument = KRLIB_GetCommandLine_strArg(i);
        TRACE("ParseCommandLine: %d strParam = %s\n", i, argument.GetString());
        if (argument.IsEmpty())
            continue;
        const BOOL flag = krlib::IsSwitchArgument(argument) ? TRUE : FALSE;
        // A switch loses its one leading character, so the comparison and ParseParam see the bare
        // word. The debug switch is swallowed here, whatever its case.
        CString text = flag ? argument.Mid(1) : argument;
        if (flag && text.CompareNoCase("debug") == 0)
            continue;
        info.ParseParam(text, flag, i == count - 1, GetMvApplicationInfo());
    }
}

void CMvWinApp::CheckCommandLineFile(CMvCommandLineInfo& info)
{
    if (KRLIB_GetShellVerbs()->flags[KRLIB_SHELLVERB_PENDING] != 0 || KRLIB_GetMorvaTestAuto())
        return;
    CMvApplicationInfo* appInfo = GetMvApplicationInfo();
    if (info.m_nShellCommand == CCommandLineInfo::FileNew && appInfo != nullptr)
    {
        // A temporary file left by a run of this program that has ended is opened again: one that no run
        // holds, whatever number its name holds (another PID namespace's run, or a process that took an
        // ended run's number). This run holds it from now on.
        CString pattern = CString(MV_GetWerkDir()) + appInfo->GetTempFileName(1);
        WIN32_FIND_DATAA found{};
        HANDLE find = FindFirstFileA(pattern, &found);
        if (find == INVALID_HANDLE_VALUE)
            return;
        do
        {
            if (std::strchr(found.cFileName, '-') == nullptr)
                continue;
            const CString path = CString(MV_GetWerkDir()) + found.cFileName;
            // The first file that can be taken over wins and turns the start into a FileOpen; if
            // none can, the command stays FileNew. Breaking out rather than returning lets
            // FindClose run.
            if (appInfo->TakeOverTempFile(path))
            {
                info.m_strFileName = path;
                info.m_nShellCommand = CCommandLineInfo::FileOpen;
                break;
            }
        } while (FindNextFileA(find, &found));
        FindClose(find);
    }
    else if (info.m_nShellCommand == CCommandLineInfo::FileOpen)
        TRACE("FileOpen: %s\n", info.m_strFileName.GetString());
}

BOOL CMvWinApp::ProcessShellVerbs(CWnd*)
{
    return TRUE;
}

void CMvWinApp::OnBeforeShellCommand() {}

BOOL CMvWinApp::InitDatabases()
{
    return TRUE;
}

int CMvWinApp::GetMaxRecentFiles()
{
    return 9;
}

// Called with the final command line, directly before it is run, so a change made to it here takes
// effect.
void CMvWinApp::PrepareShellCommand(CMvCommandLineInfo&) {}

BOOL CMvWinApp::CanCreateDocTemplate()
{
    return TRUE;
}

void CMvWinApp::SetApplicationId(LPCTSTR) {}

// Runs inside the try block of InitApplicationCore: a CMvException thrown here ends the start just
// as one from LoadSettings does.
void CMvWinApp::OnSettingsLoaded() {}

BOOL CMvWinApp::InitApplicationCore(UINT idResource, CRuntimeClass* docClass, CRuntimeClass* frameClass,
                                    CRuntimeClass* viewClass)
{
    // The qualified name keeps the call from dispatching to an InitInstance further down the class
    // tree, which could lead back here.
    CMvWinApp::InitInstance();
    m_nIDResource = idResource;
    CMvApplicationInfo* info = GetMvApplicationInfo();

    // Only a blank registry key gets these defaults; a key set beforehand keeps its own start kind
    // and profile name.
    if (info != nullptr && info->GetRegistryKey().IsEmpty())
    {
        CString group = KRLIB_GetAppGroupName(MV_SettingGetCurrentFamilie());
        info->SetStartKind(3);
        info->SetRegistryKey("Software\\Morvath Calcora\\" + group + "\\Settings");
        SetRegistryKey("Morvath Calcora");
        // MFC's SetRegistryKey sets a profile name itself, so the group name has to be assigned
        // after it. LoadStdProfileSettings below builds its registry path from both.
        m_strProfileName = group;
        m_pszProfileName = m_strProfileName;
    }
    LoadStdProfileSettings(static_cast<UINT>(GetMaxRecentFiles()));
    if (info == nullptr)
        return FALSE;

    try
    {
        info->LoadSettings();
        SetRegistryBase(CultureBase("Current"));
        OnSettingsLoaded();
        m_strHelpPath = info->GetHelpFilePath();
        m_pszHelpFilePath = m_strHelpPath;
    }
    catch (CMvException* e)
    {
        const BOOL automatic = KRLIB_GetMorvaTestAuto();
        KRLIB_SetMorvaTestAuto(FALSE);
        if (!e->GetMessageText().IsEmpty())
        {
            e->Report(nullptr);
            KRLIB_SetMorvaTestAuto(automatic);
        }
        e->Delete();
        return FALSE;
    }

    // The members are handed back as arguments, so values set before this call become the binding.
    // The text library has to be open before the databases, as OpenProfielDatabase takes its
    // messages from it.
    if (!InitTaal(info->GetTaalUI(), m_fTaalVersion, m_strTaalPattern, m_strRelInfoExport, m_strTaalExport))
        return FALSE;
    if (!InitDatabases())
        return FALSE;

    if (!CanCreateDocTemplate())
        return FALSE;
    auto* docTemplate = new CSingleDocTemplate(idResource, docClass, frameClass, viewClass);
    AddDocTemplate(docTemplate);
    EnableShellOpen();
    RegisterShellFileTypes(TRUE);

    CMvCommandLineInfo commandLine;
    ParseCommandLine(commandLine);
    CheckCommandLineFile(commandLine);
    // In link mode the project and part names come from the data file, into buffers that hold at
    // most 259 characters each. A project file that does not exist yet turns the command into
    // FileNew instead of a failed open.
    if (info->IsKoppeling())
    {
        if (!info->GetKoppelingDataBestand().IsEmpty())
        {
            char project[260] = {}, part[260] = {};
            MV_SettingGetString("Algemeen", "Project", "", project, sizeof project,
                                info->GetKoppelingDataBestand(), 0);
            MV_SettingGetString("Algemeen", "Onderdeel", "", part, sizeof part,
                                info->GetKoppelingDataBestand(), 0);
            info->SetKoppelingProject(project);
            info->SetKoppelingOnderdeel(part);
        }
        info->SetKoppelingProjectBestand(commandLine.m_strFileName);
        if (!MV_FileExists(commandLine.m_strFileName))
            commandLine.m_nShellCommand = CCommandLineInfo::FileNew;
    }

    if (m_bRestoreWindowState)
    {
        // No saved window state marks a first run: the window opens maximised, and the layout is
        // stored as the default one at the end.
        if (!IsStateExists())
        {
            m_nCmdShow = SW_SHOWMAXIMIZED;
            m_bFirstRun = TRUE;
        }
    }
    else
        m_nCmdShow = SW_SHOWNORMAL;

    OnBeforeShellCommand();
    PrepareShellCommand(commandLine);
    if (!ProcessShellCommand(commandLine))
    {
        // A project file that is not there is named to the user (one that does not open has told why).
        if (commandLine.m_nShellCommand == CCommandLineInfo::FileOpen &&
            !MV_FileExists(commandLine.m_strFileName))
        {
            CMvRct texts("IDTXT_MVEXCEPTION");
            MvMessageBoxRegular(nullptr, MV_FileNotFoundText(commandLine.m_strFileName), texts.GetText(0),
                                MB_ICONEXCLAMATION);
        }
        // At an interactive start the program then begins with a new project instead of ending; a project
        // that is there but does not open (it has told why) ends the start.
        if (commandLine.m_nShellCommand != CCommandLineInfo::FileOpen ||
            MV_FileExists(commandLine.m_strFileName) ||
            KRLIB_GetShellVerbs()->flags[KRLIB_SHELLVERB_PENDING] != 0 || KRLIB_GetMorvaTestAuto() ||
            m_pMainWnd != nullptr)
            return FALSE;
        commandLine.m_nShellCommand = CCommandLineInfo::FileNew;
        if (!ProcessShellCommand(commandLine))
            return FALSE;
    }

    // A template with filter name "Projects" and extension ".abc" gives "Projects|*.abc|", the
    // form OnFileOpen hands to the file dialog.
    if (info->GetFileFilter().IsEmpty())
    {
        CString name, extension;
        docTemplate->GetDocString(name, CDocTemplate::filterName);
        docTemplate->GetDocString(extension, CDocTemplate::filterExt);
        info->SetFileFilter(name + "|*" + extension + "|");
    }

    if (!ProcessShellVerbs(m_pMainWnd))
        return FALSE;

    if (auto* frame = dynamic_cast<CMvMainFrame*>(m_pMainWnd))
    {
        frame->UpdateFrameTitle(0);
        // The untouched layout is written once under Default, then the base returns to Current so
        // that later saves do not overwrite it.
        if (m_bFirstRun)
        {
            SetRegistryBase(CultureBase("Default"));
            SaveState(frame);
            SetRegistryBase(CultureBase("Current"));
        }
    }
    return TRUE;
}

// ---- shut-down ----

int CMvWinApp::ExitInstance()
{
    TRACE("ExitInstance\n");
    KRLIB_ExitInfo();
    KRPRF_Closedb();
    // The pointer looks into m_strHelpPath, so it is cleared before the string is emptied.
    m_pszHelpFilePath = nullptr;
    m_strHelpPath.Empty();
    CMvApplicationInfo* info = GetMvApplicationInfo();
    if (MV_IsSettingGetCurrentPakketSubDirOk() && info != nullptr)
    {
        info->DeleteTempFile();
        info->SetOrigineleLocatie(1, "", GetProgramXmlFile());
        info->SaveSettings();
        KRLIB_SetProgramStatusEnd2Log();
    }
    // Deleting the list stores it, since its destructor calls WriteList; this has to come before
    // the XML settings are ended below.
    delete m_pRecentFileList;
    m_pRecentFileList = nullptr;
    CBCGPToolBar::CleanUpImages();
    MV_CheckOudeWerkMappen();
    MV_Remove_AllWmfFiles();
    MV_RemoveProcessWerkDirIfEmpty();
    MV_SettingEndXML(GetProgramXmlFile(), TRUE);
    MV_SettingEndXML(MV_GetMvWinXml(), TRUE);
    if (MV_IsSettingGetCurrentPakketSubDirOk())
        MvWinHelp(nullptr, MvWinHelpGetActiveFile(), 2, 0);
    // Released here rather than at destruction, when the libraries may be gone.
    ReleaseProjectFileLock();
    return CBCGPWinApp::ExitInstance();
}
