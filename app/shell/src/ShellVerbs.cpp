// The shell verbs on a project file: open it, write the asked outputs without a user, end.
#include <vlbshell/VelbarnApp.h>

#include <vlbshell/MainFrm.h>

#include <krio/krio.h>
#include <krio/projectfile.h>
#include <krlib/krlib.h>
#include <mvmfc/MvException.h>
#include <mvmfc/MvMsgBox.h>
#include <mvmfc/MvRct.h>
#include <vlbout/AlgKrg.h>
#include <win32/paths.h>

namespace
{
CMvProjectFile* ProjectFile()
{
    return KRLIB_GetShellVerbsProjectFile();
}

// The message of a verb that wrote nothing, through the message service (standard error in a verb run).
void ReportFileNotFound(const CString& path)
{
    CMvRct texts("IDTXT_MVEXCEPTION");
    MvMessageBoxRegular(nullptr, MV_FileNotFoundText(path), texts.GetText(0), MB_ICONEXCLAMATION);
}
// What makes a run without a user impossible (krlib::GetShellVerbsError), in the words of the text list
// "IDTXT_SHELLVERBS_FOUT" (line 0 the caption, then one line a problem); false when there is nothing.
bool ReportShellVerbsError()
{
    const krlib::ShellVerbsError& error = krlib::GetShellVerbsError();
    if (error.problem == krlib::ShellVerbsProblem::None)
        return false;
    CMvRct texts("IDTXT_SHELLVERBS_FOUT");
    auto shown = [](const std::string& path)
    { return path.empty() ? std::string() : win32::DisplayPath(path); };
    CString text;
    text.Format(texts.GetText(static_cast<int>(error.problem)), shown(error.first).c_str(),
                shown(error.second).c_str());
    MvMessageBoxRegular(nullptr, text, texts.GetText(0), MB_ICONEXCLAMATION);
    return true;
}
} // namespace

BOOL CVelbarnApp::ProcessShellVerbs(CWnd* mainWnd)
{
    CMvWinApp::ProcessShellVerbs(mainWnd);
    KRLIB_SHELLVERBS verbs = *KRLIB_GetShellVerbs();
    CString project = ProjectFile() != nullptr ? ProjectFile()->GetProjectFileName() : CString();
    const bool withoutUser = verbs.flags[KRLIB_SHELLVERB_PENDING] != 0;
    auto end = [&](bool written)
    {
        m_nExitCode = written ? 0 : 1;
        KRLIB_SetShellVerbs_Exit();
        if (mainWnd != nullptr)
            mainWnd->DestroyWindow();
        m_pMainWnd = nullptr;
        return FALSE;
    };
    // A run without a user that cannot do what it is asked says why before it reads or writes anything.
    if (withoutUser && ReportShellVerbsError())
        return end(false);
    if (!verbs.flags[KRLIB_SHELLVERB_OPEN] || !MV_FileExists(project))
    {
        if (!withoutUser)
            return TRUE; // an ordinary run
        // Outputs were asked of a project that is not there: say so and end.
        ReportFileNotFound(project);
        return end(false);
    }
    KRLIB_SetShellVerbs_Init(&verbs);
    KRLIB_SetKeepStatus_InvKontrMeldingen(1);
    bool written = true;
    bool opened = false;
    try
    {
        opened = OpenProjectFile(project) != 0;
    }
    catch (CMvException* e)
    {
        // A file that is no project (empty, a device): its message, then the run ends.
        e->Report(nullptr);
        e->Delete();
    }
    if (!opened)
    {
        KRLIB_SetKeepStatus_InvKontrMeldingen(0);
        written = false;
    }
    else
    {
        CMvApplicationInfo& info = TheApplicationInfo();
        if (info.IsKoppeling() && !KRLIB_GetMorvaTestAuto() && !withoutUser)
            return TRUE;
        auto* frame = dynamic_cast<CMainFrame*>(mainWnd);
        // Each asked output must be written for the run to succeed.
        auto run = [&](int verb, int mode)
        {
            if (verbs.flags[verb] && frame != nullptr && frame->ShellOutput(mode) != 0)
                written = false;
        };
        run(KRLIB_SHELLVERB_RTF, OUTPUT_RTF);
        run(KRLIB_SHELLVERB_TEXT, OUTPUT_TEXT);
        if (verbs.flags[KRLIB_SHELLVERB_CSV] && frame != nullptr)
        {
            // The program makes no CSV output.
            ReportNotAvailable("CSV");
            written = false;
        }
        run(KRLIB_SHELLVERB_PRINT, OUTPUT_PRINTER);
        if (verbs.flags[KRLIB_SHELLVERB_SAVEAS])
        {
            CString target = ProjectFile() != nullptr ? ProjectFile()->GetOutputProjectFileName() : CString();
            // A run without a user saves over no project that another copy has open: its user would lose
            // the one or the other.
            if (!target.IsEmpty() && IsProjectFileOpenElsewhere(target))
            {
                ResTekstMessageBox(nullptr, KRLIB_GetTxtLib(), "TXT_MULTIFILESAVEERR", MB_ICONEXCLAMATION,
                                   win32::DisplayPath(target.GetString()).c_str());
                written = false;
            }
            else if (target.IsEmpty() || frame == nullptr || !frame->SaveProjectAs(target))
                written = false;
        }
        KRLIB_SetKeepStatus_InvKontrMeldingen(0);
        // A silent run without outputs has opened its project and ends.
        if (!KRLIB_GetShellVerbsAnyOutput() && !withoutUser)
            return TRUE;
    }
    return end(written);
}
