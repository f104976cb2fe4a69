// The self-test run: whether it is due, the suites in turn, the flags and the profile database put back.
#include <krunittest/suites.h>
#include <krunittest/unittest.h>
#include <krunittest/wrappers.h>

#include "format.h"

#include <krio/folders.h>
#include <krio/mvtest.h>
#include <krlib/krlib.h>
#include <krprf/database.h>
#include <win32/paths.h>
#include <win32/window.h>
#include <win32/winuser.h>

#include <cstring>
#include <string>

namespace
{
// Every test procedure is part of the program that runs the suites, also those no suite calls yet: the
// table of them is held here, so a function one of them calls and no library defines fails the link.
[[gnu::used]] const krunittest::WrapperEntry* const kEveryTestProcedure = krunittest::kWrappers;

std::vector<krunittest::Suite>& SuitesForTest()
{
    static std::vector<krunittest::Suite> suites;
    return suites;
}

bool IsRunDue(const char* applicationCode, BOOL automatic)
{
    if (!automatic)
        return MVTEST_IsUnitTestDue(applicationCode);
    char tests[MAX_PATH] = {};
    MVTEST_GetTestsDir(KRLIB_GetMorvaTestPars(), MV_SettingGetCurrentFamilie(), tests, sizeof tests);
    return std::strstr(tests, "unit_testing") != nullptr;
}

// What the run changes, put back when it ends, also when a suite throws. Each part is put back once.
class RunState
{
public:
    explicit RunState(HWND window)
        : m_window(window), m_automatic(KRLIB_GetMorvaTestAuto()), m_profilesOpen(KRPRF_IsOpendb()),
          m_boxes(isMessageBoxOn())
    {
        ForceMessageBoxOnOff(0);
        KRLIB_SetMorvaTestUnit(TRUE);
        KRLIB_SetMorvaTestAuto(TRUE);
    }
    ~RunState()
    {
        RestoreProfiles();
        RestoreAutomatic();
        RemoveAbortDialog();
        RestoreFlags();
    }
    RunState(const RunState&) = delete;
    RunState& operator=(const RunState&) = delete;

    void ShowAbortDialog(int argument)
    {
        m_dialog = true;
        InstallAbortDlgProc(argument, m_window, "Unit Testing", "This can take some minutes");
        if (m_window != nullptr)
            SetWindowPos(m_window, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    }
    void RestoreProfiles()
    {
        if (m_profilesDone)
            return;
        m_profilesDone = true;
        const bool open = KRPRF_IsOpendb() != FALSE;
        if (m_profilesOpen && !open)
        {
            char folder[MAX_PATH] = ".";
            char name[MAX_PATH] = ".";
            GetProfBiblDir(KRLIB_GetMorvaTestPars(), MV_SettingGetCurrentFamilie(), folder, name);
            KRPRF_Opendb(folder, name, MV_SettingGetCurrentFamilie());
        }
        else if (!m_profilesOpen && open)
            KRPRF_Closedb();
    }
    void RestoreAutomatic()
    {
        if (m_automaticDone)
            return;
        m_automaticDone = true;
        KRLIB_SetMorvaTestAuto(m_automatic);
    }
    void RemoveAbortDialog()
    {
        if (!m_dialog)
            return;
        m_dialog = false;
        DeInstallAbortDlgProc(m_window);
    }
    void RestoreFlags()
    {
        if (m_flagsDone)
            return;
        m_flagsDone = true;
        KRLIB_SetMorvaTestUnit(FALSE);
        ForceMessageBoxOnOff(m_boxes);
    }

private:
    HWND m_window;
    BOOL m_automatic;
    bool m_profilesOpen;
    int m_boxes;
    bool m_dialog = false;
    bool m_profilesDone = false;
    bool m_automaticDone = false;
    bool m_flagsDone = false;
};
} // namespace

namespace krunittest
{
const std::vector<Suite>& Suites()
{
    static const std::vector<Suite> suites = {
        {"KRINV", nullptr},
        {"KRFRMLIB", &KRFRMLIB_Unit_Test},
        {"KRLIB", &KRLIB_Unit_Test},
        {"KRIO", &KRIO_Unit_Test},
        {"KRPRF", &KRPRF_Unit_Test},
        {"KRGRF", nullptr},
        {"KRUTL", &KRUTL_Unit_Test},
        {"MVMFC", &MVMFC_Unit_Test},
        {"KRZIM", nullptr},
        {"KRGEN", nullptr},
        {"KRBEL", &KRBEL_Unit_Test},
        {"KRBET", &KRBET_Unit_Test},
        {"KRBET_UI", &KRBET_UI_Unit_Test},
        {"KRDLGDLL", &KRDLGDLL_Unit_Test},
    };
    return SuitesForTest().empty() ? suites : SuitesForTest();
}

void SetSuitesForTest(std::vector<Suite> suites)
{
    SuitesForTest() = std::move(suites);
}
} // namespace krunittest

int KRAPP_Unit_Test_Main(const char* applicationCode, HWND window, BOOL automatic, int abortDialogArgument,
                         structMvCheckDllEnLib* table)
{
    if (KRLIB_GetMVUserLevel() <= 3)
        return -1;
    const char* code = applicationCode != nullptr ? applicationCode : "";
    HWND label = window != nullptr ? GetDlgItem(window, 102) : nullptr;
    if (!IsRunDue(code, automatic))
        return -1;

    RunState state(window);
    state.ShowAbortDialog(abortDialogArgument);
    if (label != nullptr)
        SetWindowTextA(label, "...");
    STR_MVLIB_UNITTEST_CONTEXT* context = MvLib_UnitTest_GetContext();
    context->iTotaalGoed = 0;
    context->iTotaalFout = 0;
    // The counter slots too: the detail page adds them to the table's counts, which a second run of the
    // program adds to, so each run adds its own runs only.
    std::memset(context->aTellers, 0, sizeof context->aTellers);
    int failures = 0;
    for (const krunittest::Suite& suite : krunittest::Suites())
    {
        if (label != nullptr)
            SetWindowTextA(label, suite.label);
        if (suite.entry != nullptr)
            failures += suite.entry(context);
    }

    state.RestoreProfiles();
    state.RestoreAutomatic();
    MVTEST_StoreUnitTestRun(code, failures);
    if (failures > 0 && !automatic)
    {
        const std::string text = krunittest::Format(
            2048,
            "Gedurende de UNIT TEST run zijn %d fouten gevonden.\nKijk in de diverse *.LOG files in de "
            "werkdirectory '%s'en zoek naar het trefwoord 'FAIL'.",
            failures, win32::DisplayPath(MV_GetProcessWerkDir()).c_str());
        MvMessageBoxRegular(window, text.c_str(), "KRAPP_Unit_Test_Main", MB_ICONEXCLAMATION | MB_TASKMODAL);
    }
    state.RemoveAbortDialog();
    KRAPP_Unit_Test_WriteLog(window, context, table, code, automatic);
    state.RestoreFlags();
    return failures;
}
