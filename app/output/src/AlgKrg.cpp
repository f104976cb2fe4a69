// The output engine: device preparation per output mode, one output run, fonts, the DXF header and the
// list window.
#include <vlbout/AlgKrg.h>

#include <krgrf/qtdevice.h>
#include <krinv/krinv.h>
#include <krio/projectfile.h>
#include <krlib/krlib.h>
#include <krlib/morvatest.h>
#include <krlib/texts.h>
#include <mfc/afxdocview.h>
#include <mfc/afxwin.h>
#include <mvmfc/CPPath.h>
#include <mvmfc/MvApplicationInfo.h>
#include <mvmfc/MvBladInstellingen.h>
#include <mvmfc/MvFileDialog.h>
#include <mvmfc/MvMsgBox.h>
#include <mvmfc/MvRct.h>
#include <mvmfc/MvWinApp.h>
#include <win32/files.h>
#include <win32/guard.h>
#include <win32/identity.h>
#include <win32/msgbox.h>
#include <win32/paths.h>
#include <win32/resources.h>
#include <win32/window.h>

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <string>

namespace
{
// Engines that have the graphics library's default fonts in use.
int g_iFontUsers = 0;

// Per output mode: the device of the graphics library and the output type told to the shell verbs'
// project file.
struct ModeInfo
{
    OutputMode mode;
    KrgDevice device;
    int projectFileType;
};
// Mode() uses a mode's number as the index into this table, so a new mode needs its row at exactly
// that position. Modes may share a device: both link metafile modes use one, as do the test file
// and the text output.
constexpr ModeInfo kModes[] = {
    {OUTPUT_SCREEN, KRG_DEVICE_SCREEN, 0},
    {OUTPUT_PRINTER, KRG_DEVICE_PRINTER, 3},
    {OUTPUT_LINK_OVERVIEW, KRG_DEVICE_LINK_METAFILE, 0},
    {OUTPUT_LINK_METAFILE, KRG_DEVICE_LINK_METAFILE, 0},
    {OUTPUT_TEST_FILE, KRG_DEVICE_TEXT, 2},
    {OUTPUT_RTF, KRG_DEVICE_RTF, 4},
    {OUTPUT_DXF, KRG_DEVICE_DXF, 19},
    {OUTPUT_LINK_RTF, KRG_DEVICE_RTF, 4},
    {OUTPUT_TEXT, KRG_DEVICE_TEXT, 5},
};
// Evaluated at compile time by the assertion below, so two swapped rows stop the build instead of
// sending an output to the wrong device.
constexpr bool KeyedByMode()
{
    for (size_t i = 0; i < std::size(kModes); ++i)
        if (kModes[i].mode != static_cast<int>(i))
            return false;
    return true;
}
static_assert(KeyedByMode(), "one row per output mode, in the order of the modes");

// Gives null for a number outside the table, such as -1 or 9 with the nine rows above. Callers
// turn that null into a value of their own.
const ModeInfo* Mode(int mode)
{
    return mode >= 0 && mode < static_cast<int>(std::size(kModes)) ? &kModes[mode] : nullptr;
}

bool ShellVerb(int verb)
{
    // A missing verbs table counts as no verb set, so the interactive route with its dialogs is
    // then taken.
    const KRLIB_SHELLVERBS* verbs = KRLIB_GetShellVerbs();
    return verbs && verb >= 0 && verb < 16 && verbs->flags[verb] != 0;
}

CMvProjectFile* ShellVerbsProject()
{
    return KRLIB_GetShellVerbsProjectFile();
}

void CopyText(char* buffer, size_t size, const char* text)
{
    // Cuts a text that is too long and still ends it with a zero; a null text becomes an empty
    // one. The size passed must be that of the whole buffer.
    std::snprintf(buffer, size, "%s", text ? text : "");
}

// The title of the main window (the program and the project), else the program's.
CString DocumentTitle(const CMvApplicationInfo& info)
{
    CString title;
    if (CWnd* main = AfxGetMainWnd())
        main->GetWindowText(title);
    return title.IsEmpty() ? info.GetAppTitle() : title;
}

// Whether an output may be written into the file: never over the project the program has open, nor over
// one that another running copy of the program has open (it holds the file's guard). Otherwise the command
// line's words say why, before anything is painted.
bool MayWriteOutput(HWND owner, const CString& file)
{
    std::string native;
    // Only a name that converts to a native path can be compared with the project, so an empty or
    // unconvertible one passes.
    if (file.IsEmpty() || !win32::NativePath(file.GetString(), native))
        return true;
    // With no application object of this class there is no project to compare with, but the test
    // for a file guarded elsewhere below still runs.
    const auto* app = dynamic_cast<CMvWinApp*>(AfxGetApp());
    const CDocument* document = app != nullptr ? app->GetDocument() : nullptr;
    std::string project;
    krlib::ShellVerbsProblem problem = krlib::ShellVerbsProblem::None;
    // The order matters: a document never saved has no path, and the comparison needs the native
    // form that the middle call puts into project.
    if (document != nullptr && !document->GetPathName().IsEmpty() &&
        win32::NativePath(document->GetPathName().GetString(), project) && win32::IsSameFile(native, project))
        problem = krlib::ShellVerbsProblem::OutputIsProject;
    else if (win32::IsGuardedElsewhere(native))
        problem = krlib::ShellVerbsProblem::OutputIsOpenProject;
    else
        return true;
    // The problem's number is also the index of its message in this list, and entry 0 is the box's
    // title. The enumeration and the resource must therefore change together.
    CMvRct texts("IDTXT_SHELLVERBS_FOUT");
    CString text;
    text.Format(texts.GetText(static_cast<int>(problem)), win32::DisplayPath(file.GetString()).c_str());
    MvMessageBoxRegular(owner, text, texts.GetText(0), MB_ICONEXCLAMATION);
    return false;
}

// Closes a printer handle that no output took over.
struct PrinterGuard
{
    // Null means there is nothing to close. PreparePrinter clears it once the output has taken the
    // printer, so each earlier return closes the handle.
    HDC printer = nullptr;
    ~PrinterGuard()
    {
        if (printer)
            krg_ClosePrinter(printer);
    }
};
} // namespace

CAlgKrg::CAlgKrg(CMvApplicationInfo* info)
{
    // Without application information no hooks are set and no fonts are made; PrepareDevice later
    // refuses such an engine with -1.
    if (info == nullptr)
        return;
    // The application information takes the first sheet and the sheet prefix from the graphics library.
    MvGraphicsHooks hooks;
    hooks.GetBeginBlad = &krg_GetBeginBlad;
    hooks.GetBladPrefix = &krg_GetBladPrefix;
    hooks.SetBladPrefix = &krg_SetBladPrefix;
    MvSetGraphicsHooks(hooks);
    m_pInfo = info;
    CopyText(m_szHeaderName, sizeof m_szHeaderName, info->GetHeaderName().Left(40));
    info->RefreshBladPrefix("");
    // The owner has to be known before CreateFonts, which passes it on to the graphics library.
    if (CWnd* main = AfxGetMainWnd())
        m_hOwner = main->GetSafeHwnd();
    CreateFonts();
}

CAlgKrg::~CAlgKrg()
{
    ReleaseFonts();
    DestroyLstoutWindow();
    krg_End(m_pDC);
}

void CAlgKrg::PrintBody(int) {}

// Prints nothing at this level. It is called by RunOutput, and in the link modes by the set-up
// itself, so OUTPUT_LINK_METAFILE gets two calls: first with OUTPUT_LINK_OVERVIEW, then with its
// own mode.
void CAlgKrg::PrintHeader(int) {}

int CAlgKrg::NormenUitvoerSoort(int mode)
{
    // The -1 for an unknown mode is what PrepareDevice tests before it picks a set-up.
    return Mode(mode) ? Mode(mode)->device : -1;
}

int CAlgKrg::GetProjectFileOutputType(int mode)
{
    return Mode(mode) ? Mode(mode)->projectFileType : 0;
}

// Returns 0 when the output is complete and -1 when it was cancelled or failed. Both pointers may
// be null; otherwise they carry the sheet prefix and the page number in and out, depending on the
// numbering settings.
int CAlgKrg::RunOutput(int mode, int arg, CString* sheetPrefix, int* page)
{
    // The mode is settled before anything else, because the project file's type, the device and
    // the header all follow from it. In an automatic test OUTPUT_SCREEN becomes OUTPUT_TEST_FILE,
    // so the project file is told 2 instead of 0.
    if (m_pInfo && m_pInfo->IsMorvaTestAuto() && mode == OUTPUT_SCREEN)
        mode = OUTPUT_TEST_FILE;
    // In a link, a request for RTF is redirected, and the automatic test goes before the host's
    // choice. Without a test and with IsKoppelingRtf false, it ends as OUTPUT_LINK_METAFILE.
    if (m_pInfo && m_pInfo->IsKoppeling() && mode == OUTPUT_RTF)
        mode = m_pInfo->IsMorvaTestAuto()  ? OUTPUT_TEST_FILE
               : m_pInfo->IsKoppelingRtf() ? OUTPUT_LINK_RTF
                                           : OUTPUT_LINK_METAFILE;
    // Told before the set-up, so the project file has the type even when the user then cancels a
    // dialog.
    if (CMvProjectFile* project = ShellVerbsProject())
        project->SetOutputType(GetProjectFileOutputType(mode));
    if (PrepareDevice(mode, sheetPrefix, page) != 0)
        return -1;
    int result = 0;
    try
    {
        // The link modes of a host have printed the host's header block while the device was set up.
        if (mode != OUTPUT_LINK_OVERVIEW && mode != OUTPUT_LINK_RTF)
            PrintHeader(mode);
        PrintBody(mode);
    }
    catch (...)
    {
        // The output is given up: no file is written or changed.
        krg_Discard(m_pDC);
        // Passed on after the clean-up, so that the caller still learns why the output stopped.
        throw;
    }
    result = FinishOutput(mode, arg);
    // With numbering 2 the next output continues after this one: a last page of 7 gives 8.
    if (page && krg_GetPaginaNummeringInstelling() == 2)
        *page = m_pDC->iLastPage + 1;
    // Comes after FinishOutput, since the RTF file has to be complete before it is copied to the
    // clipboard. The link modes skip this because their mode is no longer OUTPUT_RTF.
    if (result == 0 && mode == OUTPUT_RTF && !(m_pInfo && m_pInfo->IsKoppeling()))
    {
        if (!krg_Rtf2Clip(m_hOwner, m_strRtfFile))
            return -1;
        // The box would wait for a click, so it is left out when the shell verbs produce the
        // output.
        if (!KRLIB_GetShellVerbsAnyOutput())
        {
            const std::string shown = win32::DisplayPath(m_strRtfFile.GetString());
            ResTekstMessageBox(m_hOwner, KRLIB_GetTxtLib(), "KRGRF_RTF_UITVOER_STAAT_OP_CLIPBOARD",
                               MB_OK | MB_ICONINFORMATION, shown.c_str());
        }
    }
    return result;
}

int CAlgKrg::PrepareDevice(int mode, CString* sheetPrefix, int* page)
{
    // What a cancelled earlier set-up left in the context goes.
    if (krg_GetDocument(m_pDC) == nullptr)
        krg_End(m_pDC);
    // Released and made again for each run, so that the font heights and names now in the
    // application information apply.
    ReleaseFonts();
    CreateFonts();
    const int kind = NormenUitvoerSoort(mode);
    m_pDC->iDevice = kind;
    // The set-up methods below use m_pInfo without testing it, so this check has to stay ahead of
    // the switch.
    if (kind < 0 || m_pInfo == nullptr)
        return -1;
    switch (mode)
    {
    case OUTPUT_SCREEN:
        return PrepareScreen(kind);
    case OUTPUT_PRINTER:
        return PreparePrinter(kind, sheetPrefix, page);
    case OUTPUT_LINK_OVERVIEW:
    case OUTPUT_LINK_METAFILE:
        return PrepareLinkMetafile(kind, mode == OUTPUT_LINK_OVERVIEW);
    case OUTPUT_TEST_FILE:
        return PrepareTestFile(kind);
    case OUTPUT_RTF:
        return PrepareRtf(kind);
    case OUTPUT_DXF:
        return PrepareDxf(kind);
    case OUTPUT_LINK_RTF:
        return PrepareLinkRtf(kind);
    case OUTPUT_TEXT:
        return PrepareTextFile(kind);
    default:
        return -1;
    }
}

int CAlgKrg::PrepareScreen(int kind)
{
    const CString werkDir = m_pInfo->GetWerkDir();
    // ShowLstoutWindow later opens its window on this same path, so m_szPath must stay unchanged
    // until the run has finished.
    std::snprintf(m_szPath, sizeof m_szPath, "%s%s", werkDir.GetString(), m_strOverzicht.GetString());
    if (!krg_InitOleMeta(m_pDC, m_szPath, werkDir, m_strProgramCode))
        return -1;
    krg_HelpOleMeta(m_pDC, m_pInfo->GetHelpFilePath());
    krg_HeaderEndOleMeta(m_pDC);
    // The page holds 80 characters of the font the screen shows (the printer's would make it narrower or
    // wider than the screen's lines when the two heights differ).
    const KRG_FONTMETRICS* tm = krg_GetFontsTmBuffer(0, 2);
    // Eight times the average width stands for 80 characters because the width counts in tenths of
    // the page's unit: a width of 20 gives a page of 160.
    krg_InitMdeskthDC(m_pDC, static_cast<float>(8 * tm->tmAveCharWidth), 250, 0);
    return InitDevice(m_hOwner, nullptr, 1, kind) ? 0 : -1;
}

int CAlgKrg::PreparePrinter(int kind, CString* sheetPrefix, int* page)
{
    CMvApplicationInfo& info = *m_pInfo;
    PrinterGuard printer;
    // The printout is named as the main window names the project; a PDF is proposed beside the project.
    const CString title = DocumentTitle(info);
    const CString pdf = CFileDialogEx::ProposedOutputFile("pdf");
    const bool printVerb = ShellVerb(KRLIB_SHELLVERB_PRINT);
    if (printVerb)
    {
        CMvProjectFile* project = ShellVerbsProject();
        const CString name = project ? project->GetPrinterName() : CString();
        if (!krg_MvOpenPrinter(m_pDC, m_hOwner, &printer.printer, 1, 3, name, title))
        {
            // A print verb has no user to choose another printer: the reason goes to the run's messages.
            CString text;
            text.Format("The printer '%s' is not available.",
                        name.IsEmpty() ? "(default)" : name.GetString());
            MvMessageBoxRegular(m_hOwner, text, "Error", MB_OK | MB_ICONERROR);
            return -1;
        }
    }
    else if (!krg_PrintDialog(m_hOwner, &printer.printer, pdf, title))
    {
        return -1;
    }
    // Can only be asked once the printer is open, because the file it prints to is read from its
    // handle. On refusal the guard closes the printer.
    if (!MayWriteOutput(m_hOwner, krg_GetPrinterFile(printer.printer).c_str()))
        return -1;
    const int numbering = krg_GetPaginaNummeringInstelling();
    int first = 1;
    // With numbering 0 each printout starts at sheet 1 and the caller's page is reset to 1.
    // Otherwise the first sheet is fetched from the application information, with the caller's
    // page as input, or 1 when there is none.
    if (numbering != 0)
    {
        first = info.FetchBeginBlad(numbering, page ? *page : 1);
    }
    else
    {
        if (page)
            *page = 1;
        info.SetBeginBlad(1);
    }
    if (first < 1)
        first = 1;
    // Done before the dialog is filled, so that it shows the caller's prefix.
    if (sheetPrefix)
        info.RefreshBladPrefix(*sheetPrefix);
    CMvBladInstellingen sheets(CWnd::FromHandle(m_hOwner));
    sheets.m_iEersteBlad = first;
    // The order of the tests keeps the dialog from opening: DoModal runs only when neither of the
    // first two holds.
    sheets.m_strBladPrefix = info.GetBladPrefix();
    // The sheet settings are not asked in family 3, nor when a print verb prints without a user.
    const bool confirmed = MV_SettingGetCurrentFamilie() == 3 || printVerb || sheets.DoModal() == IDOK;
    if (!confirmed)
        return -1;
    // The choices are stored only after the confirmation, so a cancelled dialog leaves the prefix
    // and the first sheet as they were before it.
    info.SetBladPrefix(sheets.m_strBladPrefix);
    info.ApplyBladPrefix();
    info.SetBeginBlad(sheets.m_iEersteBlad);
    if (sheetPrefix && krg_GetGebruikVanBladPrefixUitXmlOfProject() == 2)
        *sheetPrefix = sheets.m_strBladPrefix;
    // With numbering 1 the caller gets back the first sheet chosen here, for example 5; with
    // numbering 2 RunOutput sets the page after printing.
    if (page && numbering == 1)
        *page = sheets.m_iEersteBlad;
    krg_InitPrnthDC(m_pDC, sheets.m_iEersteBlad, static_cast<float>(info.GetKantlijnLinks()),
                    static_cast<float>(info.GetKantlijnBoven()), static_cast<float>(info.GetKantlijnRechts()),
                    static_cast<float>(info.GetKantlijnOnder()));
    krg_InitPrnHoofdthDC(m_pDC, m_pPaginaKop);
    if (!InitDevice(m_hOwner, printer.printer, 1, kind))
        return -1;
    printer.printer = nullptr; // the output prints on it and releases it
    return 0;
}

int CAlgKrg::PrepareLinkMetafile(int kind, bool overview)
{
    CMvApplicationInfo& info = *m_pInfo;
    const CString werkDir = info.GetWerkDir();
    if (overview)
    {
        std::snprintf(m_szPath, sizeof m_szPath, "%s%s", werkDir.GetString(), m_strOverzicht.GetString());
        krg_InitOleMeta(m_pDC, m_szPath, werkDir, m_strProgramCode);
        DeleteFileA(m_szPath);
        // The path is built a second time: from here on m_szPath names the overview that is
        // checked, opened and filled below.
        std::snprintf(m_szPath, sizeof m_szPath, "%s%s", werkDir.GetString(), m_strDeskOverzicht.GetString());
    }
    else
    {
        CopyText(m_szPath, sizeof m_szPath, info.GetKoppelingUitvoerBestand());
    }
    if (!MayWriteOutput(m_hOwner, m_szPath))
        return -1;
    if (!krg_InitOleMeta(m_pDC, m_szPath, werkDir, m_strDeskProgramCode))
        return -1;
    // Printed between the opening of the metafile and the end of its header, so that it lands in
    // the host's header block and not on a page.
    PrintHeader(OUTPUT_LINK_OVERVIEW);
    krg_HeaderEndOleMeta(m_pDC);
    krg_InitMdeskthDC(m_pDC, static_cast<float>(info.GetPaginaBreedteTD()),
                      static_cast<float>(info.GetPaginaHoogteTD()),
                      static_cast<float>(info.GetHoogteKopTD()));
    return InitDevice(m_hOwner, nullptr, 1, kind) ? 0 : -1;
}

int CAlgKrg::PrepareTestFile(int kind)
{
    if (!InitDevice(m_hOwner, nullptr, 1, kind))
        return -1;
    // The file is attached after InitDevice, which first sets up the context that this call works
    // on. PrepareTextFile keeps the same order.
    return krg_InitTestthDC(m_pDC, m_pInfo->GetMorvaTestOutputFile(), 0) ? 0 : -1;
}

int CAlgKrg::PrepareRtf(int kind)
{
    CMvProjectFile* project = ShellVerbsProject();
    // The file name comes from the project only when the verb is set and a name is given;
    // otherwise the user is asked.
    if (ShellVerb(KRLIB_SHELLVERB_RTF) && project && !project->GetRtfFileName().IsEmpty())
    {
        m_strRtfFile = project->GetRtfFileName();
    }
    else
    {
        CRtfDialog dialog(FALSE, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, CWnd::FromHandle(m_hOwner));
        if (dialog.DoModal() != IDOK)
            return -1;
        m_strRtfFile = dialog.GetPathName();
    }
    // Also needed after the dialog: its overwrite prompt would let the user agree to replace the
    // open project.
    if (!MayWriteOutput(m_hOwner, m_strRtfFile))
        return -1;
    return InitDevice(m_hOwner, nullptr, 2, kind) ? 0 : -1;
}

int CAlgKrg::PrepareDxf(int kind)
{
    CMvApplicationInfo& info = *m_pInfo;
    if (info.IsMorvaTestAuto())
    {
        // The automatic test asks nothing and puts the drawing beside its own output: out.txt
        // gives out.dxf.
        m_strDxfFile = MvReplaceExtension(info.GetMorvaTestOutputFile(), "dxf");
    }
    else
    {
        CDxfDialog dialog(FALSE, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, CWnd::FromHandle(m_hOwner));
        if (dialog.DoModal() != IDOK)
            return -1;
        m_strDxfFile = dialog.GetPathName();
    }
    if (!MayWriteOutput(m_hOwner, m_strDxfFile))
        return -1;
    m_strDxfInit = info.GetDxfInitText();
    // InitDevice reads this flag to choose between the library's own DXF set-up and
    // OpenDxfOutputFile, so it is set before that call.
    m_bDxfInit = !m_strDxfInit.IsEmpty();
    return InitDevice(m_hOwner, nullptr, 1, kind) ? 0 : -1;
}

int CAlgKrg::PrepareLinkRtf(int kind)
{
    CMvApplicationInfo& info = *m_pInfo;
    CopyText(m_szPath, sizeof m_szPath, info.GetKoppelingUitvoerBestand());
    // Two files are involved: m_szPath is the host's output and is the one checked, while this RTF
    // file stands in the work directory. InitDevice opens the device on m_strRtfFile, so the name
    // must be ready by then.
    m_strRtfFile.Format("%s%s.rtf", info.GetWerkDir().GetString(), m_strDeskProgramCode.GetString());
    if (!MayWriteOutput(m_hOwner, m_szPath))
        return -1;
    if (!krg_InitOleRtf(m_pDC, m_szPath, m_strRtfFile))
        return -1;
    if (!InitDevice(m_hOwner, nullptr, 2, kind))
        return -1;
    krg_InitMdeskthDC(m_pDC, static_cast<float>(info.GetPaginaBreedteTD()),
                      static_cast<float>(info.GetPaginaHoogteTD()),
                      static_cast<float>(info.GetHoogteKopTD()));
    // Unlike in PrepareLinkMetafile, the header is printed after InitDevice, and the header block
    // is closed after that.
    PrintHeader(OUTPUT_LINK_RTF);
    krg_HeaderEndOleMeta(m_pDC);
    return 0;
}

int CAlgKrg::PrepareTextFile(int kind)
{
    CMvProjectFile* project = ShellVerbsProject();
    if (ShellVerb(KRLIB_SHELLVERB_TEXT) && project && !project->GetOutputFileName().IsEmpty())
    {
        m_strTxtFile = project->GetOutputFileName();
    }
    else
    {
        CTxtDialog dialog(FALSE, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, CWnd::FromHandle(m_hOwner));
        if (dialog.DoModal() != IDOK)
            return -1;
        m_strTxtFile = dialog.GetPathName();
    }
    if (!MayWriteOutput(m_hOwner, m_strTxtFile))
        return -1;
    if (!InitDevice(m_hOwner, nullptr, 1, kind))
        return -1;
    return krg_InitTestthDC(m_pDC, m_strTxtFile, 0) ? 0 : -1;
}

// The common end of the set-ups: fills the context, opens the RTF or DXF file where the device
// needs one, then starts the device and measures the page. On false the context has been ended
// again. File names and the DXF flag must be set beforehand.
bool CAlgKrg::InitDevice(HWND owner, HDC printer, int deviceFlag, int kind)
{
    m_hOwner = owner;
    krg_InitthDC(m_pDC, m_szHeaderName, m_szHeaderText, deviceFlag, 0.0f, 2, 0, KRLIB_GetTxtLib());
    if (kind == KRG_DEVICE_RTF)
    {
        if (m_pInfo)
        {
            m_fRtfWidth = static_cast<float>(m_pInfo->GetPaginaBreedteTD());
            m_fRtfHeight = static_cast<float>(m_pInfo->GetPaginaHoogteTD());
        }
        // A size of zero or less, or no application information to supply one, falls back to a
        // page of 180 by 220.
        if (m_fRtfWidth <= 0)
            m_fRtfWidth = 180;
        if (m_fRtfHeight <= 0)
            m_fRtfHeight = 220;
        if (!krg_InitRtfthDC(m_pDC, m_strRtfFile, m_fRtfWidth, m_fRtfHeight, 0))
        {
            krg_End(m_pDC);
            return false;
        }
    }
    if (kind == KRG_DEVICE_DXF)
    {
        const bool ok = m_bDxfInit
                            ? krg_InitDxfthDC(m_pDC, m_strDxfFile, m_strDxfInit, m_strDxf1, m_strDxf2,
                                              m_strDxf3, m_iDxf[0], m_iDxf[1], m_iDxf[2], m_iDxf[3]) != FALSE
                            : OpenDxfOutputFile(0, 0, 180, 220);
        if (!ok)
        {
            krg_End(m_pDC);
            return false;
        }
    }
    krg_InitBladFmt(m_pDC, m_pInfo ? m_pInfo->GetBladPrefix().GetString() : "");
    krg_Init(m_pDC, owner, printer, kind);
    krg_Init_Page(m_pDC, &m_fPageWidth, &m_fPageHeight);
    // When the library reports no width, the context's own is taken, but at least 170.
    if (m_fPageWidth <= 0)
        m_fPageWidth = std::max(m_pDC->fPageWidth, 170.0f);
    if (m_fPageHeight <= 0)
        m_fPageHeight = std::max(m_pDC->fPageEnd - m_pDC->fTopOffset, 230.0f);
    // On a printer the margins go off the page, and a further 40 off its height. A width of 210
    // with margins of 20 and 10 leaves 180; a height of 297 with 10 and 10 leaves 237.
    if (m_pDC->iDevice == KRG_DEVICE_PRINTER)
    {
        m_fPageWidth -= m_pDC->fLeftOffset + m_pDC->fRightOffset;
        m_fPageHeight -= m_pDC->fTopOffset + m_pDC->fBottomOffset + 40;
    }
    return true;
}

int CAlgKrg::FinishOutput(int mode, int arg)
{
    // An output that could not be written whole is no output (krg_End has said why).
    if (!krg_End(m_pDC))
        return -1;
    // The window opens only after krg_End has completed the metafile it shows. An automatic test
    // never gets here with OUTPUT_SCREEN, as RunOutput has changed the mode.
    if (mode == OUTPUT_SCREEN)
        ShowLstoutWindow(arg);
    return 0;
}

// ---- the list window ----

bool CAlgKrg::HasLstoutWindow() const
{
    // The user can close the window at any moment, which leaves the stored handle stale; hence the
    // question to Windows.
    return m_hLstout != nullptr && IsWindow(m_hLstout);
}

HWND CAlgKrg::GetLstoutWindow() const
{
    return HasLstoutWindow() ? m_hLstout : nullptr;
}

RECT* CAlgKrg::GetLstoutWindowRect(RECT* rect) const
{
    if (rect == nullptr)
        return nullptr;
    WINDOWPLACEMENT placement{};
    // Windows requires the length to be filled in before GetWindowPlacement is called.
    placement.length = sizeof placement;
    *rect = {0, 0, 0, 0};
    // The normal position is the restored one, even while the window is minimized or maximized.
    // Without a window the caller gets the zero rectangle set above.
    if (HasLstoutWindow() && GetWindowPlacement(m_hLstout, &placement))
        *rect = placement.rcNormalPosition;
    return rect;
}

void CAlgKrg::DestroyLstoutWindow()
{
    // The leading colons choose the library's function; without them the name would find this
    // method. Clearing the handle afterwards makes a second call do nothing.
    if (HasLstoutWindow())
        ::DestroyLstoutWindow(m_hLstout);
    m_hLstout = nullptr;
}

void CAlgKrg::ShowLstoutWindow(int arg)
{
    if (m_pInfo == nullptr)
        return;
    char text[256] = {};
    LoadStringA(KRLIB_GetTxtLib(), 57609, text, sizeof text);
    CString title = text;
    // The part after the line break is the title, and the part before it serves when nothing
    // follows: "A\nB" gives B and "A\n" gives A.
    const int newline = title.Find('\n');
    if (newline >= 0)
    {
        const CString after = title.Mid(newline + 1);
        title = after.IsEmpty() ? title.Left(newline) : after;
    }
    else
    {
        title.Empty();
    }
    if (CWnd* main = AfxGetMainWnd())
    {
        CString frameTitle;
        main->GetWindowText(frameTitle);
        if (!frameTitle.IsEmpty())
            title += " - " + frameTitle;
    }
    // An open window is refreshed and brought forward where the user left it, so the stored
    // rectangle and arg count only when a window is created.
    if (HasLstoutWindow())
    {
        UpdateLstoutWindow(m_hLstout, 0);
        InvalidateRect(m_hLstout, nullptr, TRUE);
        if (CWnd* window = CWnd::FromHandle(m_hLstout))
            window->SetActiveWindow();
        ShowWindow(m_hLstout, SW_SHOWNORMAL);
        EnableWindow(m_hLstout, TRUE);
        SetWindowPos(m_hLstout, HWND_TOP, 0, 0, 0, 0,
                     SWP_NOSIZE | SWP_NOMOVE | SWP_NOREDRAW | SWP_SHOWWINDOW);
        return;
    }
    m_iLstoutArg = arg;
    // The stored view rectangle, within the screen.
    RECT r = m_pInfo->GetViewRect();
    // The size is limited before the position, so that screenW - w cannot fall below zero, which
    // std::clamp needs for its bounds. On a screen 1920 wide, a rectangle from 1800 to 2600 keeps
    // its width of 800 and moves to 1120.
    const int screenW = std::max(640, GetSystemMetrics(SM_CXSCREEN));
    const int screenH = std::max(480, GetSystemMetrics(SM_CYSCREEN));
    const int w = std::clamp(static_cast<int>(r.right - r.left), 320, screenW);
    const int h = std::clamp(static_cast<int>(r.bottom - r.top), 240, screenH);
    const int x = std::clamp(static_cast<int>(r.left), 0, screenW - w);
    const int y = std::clamp(static_cast<int>(r.top), 0, screenH - h);
    HWND created = nullptr;
    m_hLstout = CreateLstoutWindowEx(KRLIB_GetTxtLib(), m_hOwner, title, m_szPath, x, y, w, h, arg, nullptr,
                                     &created);
    if (m_hLstout)
        ShowWindow(m_hLstout, SW_SHOWNORMAL);
}

// ---- fonts ----

void CAlgKrg::CreateFonts()
{
    if (m_pInfo == nullptr)
        return;
    const CMvApplicationInfo& i = *m_pInfo;
    RecreateFonts(static_cast<float>(i.GetFonthoogteTabelKop(0)), static_cast<float>(i.GetFonthoogteTabel(0)),
                  static_cast<float>(i.GetFonthoogteGrafiek(0)),
                  static_cast<float>(i.GetFonthoogteTabelKop(1)), static_cast<float>(i.GetFonthoogteTabel(1)),
                  static_cast<float>(i.GetFonthoogteGrafiek(1)), i.GetTabelFontName(), i.GetSecondFontName());
}

void CAlgKrg::RecreateFonts(float tableHead0, float table0, float figure0, float tableHead1, float table1,
                            float figure1, const char* tableFont, const char* secondFont)
{
    krg_RecreateFonts(m_hOwner, tableHead0, table0, figure0, tableHead1, table1, figure1, tableFont,
                      secondFont);
    // Only the first call of an engine counts it as a user; a later rebuild leaves the count
    // alone, and ReleaseFonts takes it off once.
    if (!m_bFonts)
    {
        ++g_iFontUsers;
        m_bFonts = true;
    }
}

void CAlgKrg::ReleaseFonts()
{
    // Each engine counts once, however often it rebuilt the fonts.
    if (!m_bFonts)
        return;
    m_bFonts = false;
    // The fonts are shared, so only the last user destroys them: with two engines, the first
    // release lowers the count to 1 and the second destroys the fonts.
    if (g_iFontUsers == 1)
        krg_DestroyDefaultFonts();
    g_iFontUsers = std::max(0, g_iFontUsers - 1);
}

// ---- DXF ----

bool WriteDxfRegel(HANDLE file, const char* format, ...)
{
    char buffer[1024];
    va_list args;
    va_start(args, format);
    // At most 1022 characters fit before the closing zero. A longer line is cut without an error:
    // one of 2000 characters is written as its first 1022.
    const int n = std::vsnprintf(buffer, 1023, format, args);
    va_end(args);
    if (n < 0)
        return false;
    const DWORD length = static_cast<DWORD>(std::min<size_t>(std::strlen(buffer), 1022));
    DWORD written = 0;
    // The count is compared as well, since a write can succeed with fewer bytes than asked.
    if (!WriteFile(file, buffer, length, &written, nullptr) || written != length)
        return false;
    // The line end is added here, so callers leave it off the last line of their text.
    return WriteFile(file, "\r\n", 2, &written, nullptr) && written == 2;
}

bool CAlgKrg::OpenDxfOutputFile(float xMin, float yMin, float xMax, float yMax)
{
    m_pDC->fDxfTextHeight = 2.5f;
    m_pDC->iDxfLineWidth = 100;
    std::memset(m_pDC->abDxfStyle, 100, sizeof m_pDC->abDxfStyle);
    m_pDC->fDxfPageWidth = xMax;
    m_pDC->fDxfPageHeight = yMax;
    krg_SetDxfLayer(m_pDC, "0");
    krg_SetTxtLayer(m_pDC, "TXT25");
    HANDLE file = krg_OpenDxfFile(m_pDC, m_strDxfFile);
    if (file == nullptr)
    {
        char text[400];
        // The name is limited to 359 characters, which with the 30 before it and the closing zero
        // stays within the 400 of the buffer.
        std::snprintf(text, sizeof text, "Unable to open Dxf-outputfile:%.359s", m_strDxfFile.GetString());
        MvMessageBoxRegular(::GetFocus(), text, "Error", MB_OK | MB_ICONERROR);
        return false;
    }
    int count = 0;
    char** lines = GetResTeksten(KRLIB_GetTxtLib(), "IDTXT_DXF_HEADER", &count, 0);
    // The drawing limits go in after the fourth line, so the list must hold at least five lines; a
    // shorter one fails the set-up.
    bool ok = lines != nullptr && count > 4;
    // A first line that begins with the word NOLIMITS asks for no drawing limits; the word itself is no
    // part of the file (the rest of the line is, and "  0" when nothing is left).
    bool limits = true;
    // A line of the list that begins with "@" keeps its leading blanks behind it: the "@" is no part of the
    // file.
    auto line = [&](int i) { return lines[i][0] == '@' ? lines[i] + 1 : lines[i]; };
    std::string first = ok ? line(0) : "";
    // The word is matched in either case. "NOLIMITS  0" leaves "  0" as the first line, and so
    // does the word alone.
    if (first.size() >= 8 && _strnicmp(first.c_str(), "NOLIMITS", 8) == 0)
    {
        limits = false;
        first.erase(0, 8);
        if (first.find_first_not_of(' ') == std::string::npos)
            first = "  0";
    }
    for (int i = 0; ok && i < 4; ++i)
        ok = WriteDxfRegel(file, "%s", i == 0 ? first.c_str() : line(i));
    // In DXF, code 9 names a header variable and codes 10 and 20 give its x and y. For a page of
    // 180 by 220, $LIMMAX gets 1.8000e+02 and 2.2000e+02.
    if (ok && limits)
    {
        ok = WriteDxfRegel(file, " 9\r\n$LIMMIN") &&
             WriteDxfRegel(file, " 10\r\n%10.4e\r\n 20\r\n%10.4e", static_cast<double>(xMin),
                           static_cast<double>(yMin)) &&
             WriteDxfRegel(file, " 9\r\n$LIMMAX") &&
             WriteDxfRegel(file, " 10\r\n%10.4e\r\n 20\r\n%10.4e", static_cast<double>(xMax),
                           static_cast<double>(yMax));
    }
    // Goes on with the fifth line, behind the limits. The first failed write ends the loop, and
    // the false result makes InitDevice end the context.
    for (int i = 4; ok && i < count; ++i)
        ok = WriteDxfRegel(file, "%s", line(i));
    FreeResTeksten(lines, count);
    return ok;
}
