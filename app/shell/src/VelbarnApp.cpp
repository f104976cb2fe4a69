// The application object: construction and destruction with the libraries, start-up and shut-down.
#include <vlbshell/VelbarnApp.h>

#include <vlbshell/MainFrm.h>
#include <vlbshell/SelfTest.h>
#include <vlbshell/VelbarnView.h>

#include <krbel/krbel.h>
#include <krbet/types.h>
#include <krdlg/identity.h>
#include <krinv/krinv.h>
#include <krfrmlib/combos.h>
#include <krfrmlib/utilbet.h>
#include <krgen/krgen.h>
#include <krhou/krhou.h>
#include <krio/folders.h>
#include <krio/krio.h>
#include <krio/mvtest.h>
#include <krlib/krlib.h>
#include <krprf/database.h>
#include <mfc/afxinstance.h>
#include <mvmfc/MvDocument.h>
#include <mvmfc/MvFileDialog.h>
#include <mvmfc/MvMsgBox.h>
#include <mvmfc/MvWindowServices.h>
#include <vlbout/AlgKrg.h>
#include <vlbout/VelbTabelKrg.h>
#include <vlbdoc/VelbarnDoc.h>
#include <win32/paths.h>
#include <win32/resources.h>

#include <utility>

BEGIN_MESSAGE_MAP(CVelbarnApp, CMvWinApp)
ON_COMMAND(ID_FILE_NEW, &CVelbarnApp::OnFileNewCommand)
ON_COMMAND(ID_FILE_OPEN, &CVelbarnApp::OnFileOpenCommand)
END_MESSAGE_MAP()

namespace
{
const int kFamily = 23;
const char kSettingsFile[] = "krvlb.xml";
const char kPakket[] = "Velbarn V6";
const char kAppSection[] = "Velbarn voor Windows V6";
const char kConfigGroup[] = "Morvath-konfiguratie";
const float kTextLibraryVersion = 6.7201f;

CMvApplicationInfo& Info()
{
    return TheApplicationInfo();
}
} // namespace

CVelbarnApp& TheApp()
{
    static CVelbarnApp app;
    return app;
}

CMvApplicationInfo& TheApplicationInfo()
{
    static CMvApplicationInfo info;
    return info;
}

CVelbarnApp::CVelbarnApp() : CMvWinApp(FALSE)
{
    m_iTaalCode = 278;
    KRVLB_Init_of_Exit(1);
}

CVelbarnApp::~CVelbarnApp()
{
    KRVLB_Init_of_Exit(0);
}

CVelbarnDoc* CVelbarnApp::GetVelbarnDoc() const
{
    return dynamic_cast<CVelbarnDoc*>(GetDocument());
}

// ---- start-up ----

CVelbarnApp::HandOver CVelbarnApp::HandOverToRunningInstance()
{
    // Only a start with a project file and without shell verbs or the automatic test.
    if (KRLIB_GetMorvaTestAuto() || KRLIB_GetShellVerbs()->flags[KRLIB_SHELLVERB_DETECTED] != 0)
        return HandOver::None;
    CString file;
    for (int i = 1; i < KRLIB_GetCommandLine_argc(); ++i)
        if (!krlib::IsSwitchArgument(KRLIB_GetCommandLine_strArg(i)))
        {
            file = KRLIB_GetCommandLine_strArg(i);
            break;
        }
    if (file.IsEmpty() || !MV_FileExists(file))
        return HandOver::None;
    COPYDATASTRUCT data{};
    data.dwData = kCopyDataOpenFile;
    data.cbData = static_cast<DWORD>(file.GetLength() + 1);
    data.lpData = const_cast<char*>(file.GetString());
    LRESULT answer = 0;
    if (!afx::SendCopyDataToInstance(kVelbarnWindowProperty, data, &answer))
        return HandOver::None;
    if (answer != 0)
        return HandOver::Taken;
    ResTekstMessageBox(nullptr, KRLIB_GetTxtLib(), "TXT_PROJECT_NIET_OVERGENOMEN", MB_ICONEXCLAMATION,
                       win32::DisplayPath(file.GetString()).c_str());
    return HandOver::Refused;
}

BOOL CVelbarnApp::InitInstance()
{
    MvInstallWindowServices();
    InstallVelbarnHooks();
    try
    {
        KRLIB_SetProcessDependentWorkMap("Velbarn");
        m_nExitCode = 1; // a start that ends early has failed
        if (!MVTEST_InitFromCommandLine(-1, nullptr, kSettingsFile, kFamily, kPakket,
                                        KRLIB_GetMorvaTestPars()))
            return FALSE;
        if (!InitTaal(278, kTextLibraryVersion, "krvlbt?.dll", "_Rel_Info_KRVLBTN@4", "_TaalBit@0"))
            return FALSE;
        // After the text library, which words a refusal.
        if (const HandOver handed = HandOverToRunningInstance(); handed != HandOver::None)
        {
            m_nExitCode = handed == HandOver::Taken ? 0 : 1;
            return FALSE;
        }
        CMvApplicationInfo& info = Info();
        info.SetStartKind(3);
        const BOOL noTestSwitch = !KRLIB_IsItemInCommandLine("/mvtestauto");
        info.SetAppSection(kAppSection);
        info.SetConfigGroup(kConfigGroup);
        const BOOL quiet =
            KRLIB_GetMorvaTestAuto() || KRLIB_GetShellVerbs()->flags[KRLIB_SHELLVERB_PENDING] != 0;
        KRLIB_InitInfo(kFamily, 0, "Velbarn", KRLIB_GetTxtLib(), quiet);
        if (!SetIniFile(kFamily, kAppSection, kSettingsFile, "Velbarn V6\\Settings", kPakket, "Velbarn",
                        "krvlb.ini", "Settings", "Morvath Velbarn_V6", noTestSwitch, AfxGetResourceHandle()))
            AfxThrowFileException(CFileException::invalidFile, -1,
                                  win32::DisplayPath(GetProgramXmlFile()).c_str());
        info.SetLanguageFile(MV_GetMvWinXml());
        info.SetProgramNumber(22);
        info.SetVersion(6, 72, 1, 7320, 0, 0);
        char filter[260] = {};
        LoadStringA(AfxGetResourceHandle(), 32772, filter, sizeof filter);
        info.SetFileFilter(filter);
        DisableLoadWindowPlacement();
        // A test run works with the settings file of its test folder; a shell-verb run does so only when
        // it names a test folder (else it would write a settings file into the current folder).
        if (KRLIB_GetMorvaTestAuto() || (KRLIB_GetShellVerbs()->flags[KRLIB_SHELLVERB_PENDING] != 0 &&
                                         KRLIB_GetMorvaTestPars()->szTestPath[0] != '\0'))
        {
            CString testFile = GetProgramXmlFile();
            MVTEST_GetTestProgramXmlFile(KRLIB_GetMorvaTestPars(), kFamily, testFile);
            ReSetProgramXmlFileLocation(testFile);
        }
        if (!InitApplicationCore(128, RUNTIME_CLASS(CVelbarnDoc), RUNTIME_CLASS(CMainFrame),
                                 RUNTIME_CLASS(CVelbarnView)))
            return FALSE;
    }
    catch (CException* e)
    {
        char text[512] = {};
        if (e->GetErrorMessage(text, sizeof text) && text[0] != '\0')
            AfxMessageBox(text, MB_ICONEXCLAMATION);
        e->Delete();
        return FALSE;
    }
    // Shell verbs ended the program after their output, successfully or not (ProcessShellVerbs).
    if (m_pMainWnd == nullptr)
        return FALSE;

    CMvApplicationInfo& info = Info();
    info.InitHelp(info.GetPakketDir() + "krvlbtn.chm");
    VelbarnSettingsStart(m_pMainWnd->GetSafeHwnd(), AfxGetResourceHandle());
    RegisterFileType();
    KRDLGDLL_SetAppInfo(&info);
    KRINV_SetAppInfo(&info);
    KRGEN_SetAppInfo(&info);
    // The libraries that draw windows take the theme with the text library from the start.
    PropagateVisualStyle(0);
    ClearRecentFilesInLinkMode(dynamic_cast<CFrameWnd*>(m_pMainWnd));
    if (!PostStartCheck())
        return FALSE;
    if (KRLIB_GetMorvaTestAuto())
    {
        m_nExitCode = RunMorvaTest() ? 0 : 1;
        return FALSE;
    }
    SetPropA(m_pMainWnd->GetSafeHwnd(), kVelbarnWindowProperty, reinterpret_cast<HANDLE>(1));
    // A second start finds this program and hands it its file; the answer does not wait for the window.
    afx::ListenForCopyData(kVelbarnWindowProperty, &CMainFrame::TakeHandedProject);
    m_nExitCode = 0;
    TRACE("InitInstance: main window shown\n");
    return TRUE;
}

BOOL CVelbarnApp::OnIdle(LONG count)
{
    const BOOL more = CMvWinApp::OnIdle(count);
    if (count == 0)
        if (auto* frame = dynamic_cast<CMainFrame*>(m_pMainWnd);
            frame != nullptr && frame->GetSafeHwnd() != nullptr)
            frame->OpenWachtendProjectWanneerVrij();
    return more;
}

int CVelbarnApp::ExitInstance()
{
    // The window went (its close, a signal) before it was free to open a project handed over to it: the
    // second start was told that it was taken, so this run says that it was not opened.
    if (!m_strNietGeopendProject.IsEmpty())
        ResTekstMessageBox(
            nullptr, KRLIB_GetTxtLib(), "TXT_WACHTEND_PROJECT_NIET_GEOPEND", MB_ICONEXCLAMATION,
            win32::DisplayPath(std::exchange(m_strNietGeopendProject, CString()).GetString()).c_str());
    afx::StopListeningForCopyData(kVelbarnWindowProperty);
    // A document whose window went without it (a shell-verb run) closes while its libraries still run.
    POSITION pos = GetFirstDocTemplatePosition();
    while (pos != nullptr)
        if (CDocTemplate* docTemplate = GetNextDocTemplate(pos))
            docTemplate->CloseAllDocuments(TRUE);
    SetDocument(nullptr);
    KRFRMLIB_FreeMaterialenLijst();
    DeselectNormDlls();
    if (HINSTANCE library = KRLIB_GetTxtLib())
        KRLIB_CloseTaalDll(library);
    AfxSetResourceHandle(GetModuleHandleA(nullptr));
    KRPRF_Closedb();
    KRLIB_ExitInfo();
    if (m_pMainWnd != nullptr && m_pMainWnd->GetSafeHwnd() != nullptr)
        VelbarnSettingsEnd(m_pMainWnd->GetSafeHwnd());
    CMvWinApp::ExitInstance();
    return m_nExitCode;
}

void CVelbarnApp::PropagateVisualStyle(int unused)
{
    CMvWinApp::PropagateVisualStyle(unused);
    KRDLGDLL_SetBcgStyle(KRLIB_GetTxtLib(), GetVisualTheme());
    KRINV_SetBcgStyle(KRLIB_GetTxtLib(), GetVisualTheme());
}

BOOL CVelbarnApp::InitDatabases()
{
    return OpenProfielDatabase();
}

BOOL CVelbarnApp::OpenProfielDatabase()
{
    char program[MAX_PATH] = {};
    GetModuleFileNameA(nullptr, program, sizeof program);
    CString folder = program;
    folder = folder.Left(folder.ReverseFind('\\') + 1);
    MV_UpdateProfielDatabase(folder, MV_GetBibliotheekDirProfiel(), 13);
    return CMvWinApp::OpenProfielDatabase();
}

void CVelbarnApp::RegisterFileType()
{
    KRLIB_CheckInitRegV6FirstTime("Velbarn V5", "Velbarn V6", "vlb", "krvlb.exe",
                                  "Openen Velbarnening V6 project");
}

int CVelbarnApp::PostStartCheck()
{
    if (!HasTextBitmap())
        return 0;
    // Both check the user level themselves: they run for developers only.
    HWND mainWindow = m_pMainWnd != nullptr ? m_pMainWnd->GetSafeHwnd() : nullptr;
    KRVLB_Check_DLL_en_LIB(mainWindow);
    if (KRLIB_GetMorvaTestAuto())
        KRVLB_Unit_Test_Main(mainWindow);
    return 1;
}

BOOL CVelbarnApp::CheckTekstBibliotheek()
{
    return KRFRMLIB_IsResTekstAanwezig(KRLIB_GetTxtLib(), "ALG_KRVERSIE_RCT") &&
           KRFRMLIB_IsResTekstAanwezig(KRLIB_GetTxtLib(), "ALG_KR_NORMEN_OVERZICHT_RCT");
}

// ---- rule libraries ----

int CVelbarnApp::InitNormDlls(HWND owner, int norm)
{
    NormFnRecord* loads = KRLIB_GetNormFnPointer(DOMEIN_BELASTINGEN);
    NormFnRecord* concrete = KRLIB_GetNormFnPointer(DOMEIN_BETON);
    NormFnRecord* timber = KRLIB_GetNormFnPointer(DOMEIN_HOUT);
    const BOOL automatic = KRLIB_GetMorvaTestAuto();
    auto quiet = [&]
    {
        if (automatic)
            for (NormFnRecord* r : {loads, concrete, timber})
                if (r != nullptr)
                    r->bTestModus = 1;
    };
    quiet();
    const auto code = static_cast<SHORT>(norm);
    if (!Init_Last_Dlls(owner, code, loads) || !Init_Beton_Dlls(owner, code, concrete) ||
        !Init_Hout_Dlls(owner, code, timber))
        return 0;
    quiet();
    return 1;
}

int CVelbarnApp::DeselectNormDlls()
{
    NormFnRecord* concrete = KRLIB_GetNormFnPointer(DOMEIN_BETON);
    if (concrete != nullptr && concrete->sNorm > 0)
    {
        Desel_Beton_Dlls(concrete);
        Desel_Last_Dlls(KRLIB_GetNormFnPointer(DOMEIN_BELASTINGEN));
        Desel_Hout_Dlls(KRLIB_GetNormFnPointer(DOMEIN_HOUT));
    }
    return 1;
}

// ---- documents ----

CDocument* CVelbarnApp::OpenDocumentFile(LPCTSTR path)
{
    // A project that does not open, or a Cancel in the question about the open one's changes, leaves the
    // window on the tab and in the field where the user was, its caret or selection as it was (its reading
    // shows the first tab, the question and a save before it take the focus).
    const CViewPlace place;
    CDocument* document = nullptr;
    try
    {
        document = CMvWinApp::OpenDocumentFile(path);
    }
    catch (...)
    {
        place.Restore();
        throw;
    }
    if (!ReadTheFileToOpen())
        place.Restore();
    return document;
}

int CVelbarnApp::OpenProjectFile(const CString& path)
{
    Info().SetProjektDirFromFile(path);
    if (KRLIB_GetMorvaTestAuto() && GetDocument() != nullptr)
        GetDocument()->SetModifiedFlag(FALSE);
    CDocument* document = OpenDocumentFile(path);
    auto* velbarn = dynamic_cast<CVelbarnDoc*>(document);
    if (velbarn == nullptr)
        return 0;
    SetDocument(velbarn);
    velbarn->RefreshPages();
    return 1;
}

void CVelbarnApp::OnFileNewVelbarn()
{
    CWinApp::OnFileNew();
    CVelbarnDoc* document = GetVelbarnDoc();
    const int norm = document != nullptr ? document->GetNorm() : short(NORM_EC_NL);
    InitNormDlls(m_pMainWnd != nullptr ? m_pMainWnd->GetSafeHwnd() : nullptr, norm);
    LeesStandaardInvoer();
    if (document != nullptr)
        document->RefreshPages();
    MvUpdateFrameTitle(&Info(), dynamic_cast<CFrameWnd*>(m_pMainWnd),
                       document != nullptr ? document->GetPathName().GetString() : "");
}

void CVelbarnApp::OnFileOpenVelbarn()
{
    CMvWinApp::OnFileOpen();
    CVelbarnDoc* document = GetVelbarnDoc();
    if (document != nullptr)
        if (auto* frame = dynamic_cast<CMainFrame*>(m_pMainWnd))
            frame->UpdateStatusPanes(document);
    MvUpdateFrameTitle(&Info(), dynamic_cast<CFrameWnd*>(m_pMainWnd),
                       document != nullptr ? document->GetPathName().GetString() : "");
}

void CVelbarnApp::OnFileNewCommand()
{
    OnFileNewVelbarn();
}

void CVelbarnApp::OnFileOpenCommand()
{
    OnFileOpenVelbarn();
}

// ---- the automatic test mode's hooks ----

BOOL CVelbarnApp::RunMorvaTest()
{
    return CMvWinApp::RunMorvaTest();
}

int CVelbarnApp::CalculateMorvaTest()
{
    auto* frame = dynamic_cast<CMainFrame*>(m_pMainWnd);
    return frame != nullptr ? frame->Calculate(OUTPUT_TEST_FILE) : -1;
}

void CVelbarnApp::StartMorvaTest()
{
    CMvWinApp::StartMorvaTest();
}

void CVelbarnApp::EndMorvaTest()
{
    CMvWinApp::EndMorvaTest();
}

void CVelbarnApp::OnMorvaTestFolder()
{
    OnFileNewVelbarn();
    if (auto* frame = dynamic_cast<CMainFrame*>(m_pMainWnd))
    {
        frame->m_aGekozenSecties.RemoveAll();
        frame->m_aOverigeSecties.RemoveAll();
        for (int code = 0; code < kPrintSections; ++code)
            frame->m_aGekozenSecties.Add(code);
    }
}

BOOL CVelbarnApp::OpenMorvaTestFile(LPCTSTR project, LPCTSTR, LPCTSTR)
{
    const BOOL opened = OpenProjectFile(project) != 0;
    SetOpenErrorText(opened ? "" : "Invalid File");
    return opened;
}

void CVelbarnApp::OnMorvaTestFile()
{
    OnFileNewVelbarn();
}
