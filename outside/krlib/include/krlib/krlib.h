// The general library KRLIB: the process-wide state that the suite's programs share. This header
// declares everything but the settings store (<krlib/settings.h>), the message-box service
// (<krlib/msgbox.h>), the trace routines (<krlib/trace.h>), the test-mode block (<krlib/morvatest.h>)
// and the texts (<krlib/texts.h>), which it includes.
#pragma once

#include <krlib/morvatest.h>
#include <krlib/msgbox.h>
#include <krlib/norm.h>
#include <krlib/settings.h>
#include <krlib/texts.h>
#include <krlib/trace.h>
#include <mfc/afx.h>

// ---- identity ----
float Rel_Info_KRLIB();
// Start (init 1) and stop (0) hook of the library table; only traces.
int Init_of_Exit_KRLIB(const char* application, int init);
int KRLIB_MSVS_CheckVersie();
// The current product family (23 for this program; 0 until the application sets it).
int MV_SettingGetCurrentFamilie();
void MV_SettingSetCurrentFamilie(int familie);
// A custom build of a family keeps its folders beside the program; no family of this system is one.
BOOL MV_IsCurrentFamilieMaatwerk();
// The package sub-folder of the current program ("Velbarn V6") and whether it has been set.
LPCSTR MV_SettingGetCurrentPakketSubDir();
void MV_SettingSetCurrentPakketSubDir(LPCSTR subDir);
BOOL MV_IsSettingGetCurrentPakketSubDirOk();
// The program's section in the per-user settings file ("Velbarn voor Windows V6").
LPCSTR MV_SettingGetCurrentSettingsGroep();
void MV_SettingSetCurrentSettingsGroep(LPCSTR group);
// The program's library sub-folder ("Velbarn").
LPCSTR MV_SettingGetCurrentPakketLibraryDir();
// Names by family: settings group of the registry key ("Velbarn V6"), application name ("Velbarn"),
// base name of the test folders ("velbarn"); empty for an unknown family.
LPCSTR KRLIB_GetAppGroupName(int family);
LPCSTR KRLIB_GetAppName(int family);
LPCSTR KRLIB_FamilyBaseName(int family);
// The executable's file name ("krvlb"), as the program was started.
LPCSTR KRLIB_GetAppExeName(int mode);
// Product name, the caption of boxes that have none. The setter makes "Velbarn voor Windows V6" into
// "Morvath Velbarn": "Morvath " in front unless it is in the name, and " V5", " V6", "_V6" and
// " voor Windows" removed.
LPCSTR KRLIB_GetProductName();
void KRLIB_SetProductName(LPCSTR name);
// Start and end of the program's use of the library, and the end entry of the program log.
BOOL KRLIB_InitInfo(int family, int mode, LPCSTR appName, HINSTANCE textLibrary, BOOL quiet);
void KRLIB_ExitInfo();
void KRLIB_SetProgramStatusEnd2Log();
BOOL KRLIB_InitMaatwerk();
BOOL KRLIB_InitCommonControlsEx();
// First run of a version: registers the project-file type once (a no-op apart from the record).
BOOL KRLIB_CheckInitRegV6FirstTime(LPCSTR previousVersion, LPCSTR version, LPCSTR extension, LPCSTR exe,
                                   LPCSTR verb);
BOOL KRLIB_IsV6VersieAanwezigInMvWinXml();
BOOL KRLIB_IsV6VersieAanwezigAlsExe();
BOOL KRLIB_CopyIfNeeded_XMLv5_to_XMLv6();

// ---- users and machine ----
// The computer's user name (the login), cut to size.
void KRLIB_GetComputerUserName(LPSTR buffer, int size);
// The in-house user's short name and source base folder ($KRVLB_SRC_DIR; empty for everyone else).
LPCSTR KRLIB_GetMVUserNameShort();
LPCSTR KRLIB_GetMVUserSourceBaseDir(LPCSTR shortName);
void KRLIB_GetUser_SrcBaseDir(LPCSTR login, LPSTR buffer, int size);
// User level: 1 for a user; 4 and more for the maker's testers (setting "MVUserLevel" of section
// "System" in the per-user settings file, or $KRVLB_USERLEVEL).
int KRLIB_GetMVUserLevel();
void KRLIB_SetMVUserLevel(int level);
int KRLIB_GetOptimalisatieBezig();
// Windows versions: the layer behaves as Windows 10.
BOOL bIsVista();
BOOL bIsWindows7();
BOOL bIsWindows8();
BOOL bIsWindows8p1();
BOOL bIsWindows10();
BOOL bIsWindows11();
BOOL bIsWindowsServer();
BOOL KRLIB_Is_Win_Server();

// ---- work folders ----
// Process-dependent work folders: each process works in "~<pid>" below the package id's folder.
void KRLIB_SetProcessDependentWorkMap(LPCSTR pakketId);
BOOL KRLIB_IsProcessDependentWorkMap();
LPCSTR KRLIB_GetWorkMapPakketId();
// Creates the folder with its parents; on failure shows the message (format with %s for the folder)
// and returns FALSE.
BOOL EnsureExistenceOfDirectory(LPCSTR folder, LPCSTR messageFormat);

// ---- questions and message boxes ----
// Questions are allowed (1) unless switched off or the automatic test mode or silent shell verbs run.
BOOL KRLIB_AreQuestionsAllowed();
void KRLIB_SetQuestionsAllowed(BOOL allowed);
int isMessageBoxOn();
int ForceMessageBoxOnOff(int on);
void KRLIB_SetMessageBoxOn(int on);
// Message boxes; they return the id of the button chosen. MvMessageBoxAfx shows nothing and returns 0
// in the automatic test mode unless boxes are forced on.
int MvMessageBoxAfx(LPCSTR text, UINT type, UINT helpId);
int MvMessageBoxAfx(UINT textId, UINT type, UINT helpId);
int MvMessageBoxRegular(HWND owner, LPCSTR text, LPCSTR caption, UINT type);
int MvMessageBoxRegular(LPCSTR text, LPCSTR caption, UINT type);
int MvMessageBoxRegularA(LPCSTR text, LPCSTR caption, UINT type);
int KRLIB_Intern_BCG_MessageBox(HWND owner, LPCSTR text, LPCSTR caption, UINT type);
void KRLIB_SetBcgStyle(int theme);
int KRLIB_GetBcgStyle();

// ---- help ----
struct STR_HelpId
{
    const char* name;
    int id;
};
// Help files are shown by the window layer (SetHelpViewer); without a viewer nothing is shown.
BOOL MvWinHelpInit(HINSTANCE resources, int mode, LPCSTR helpFile, LPCSTR second, LPCSTR third);
BOOL MvWinHelp(HWND owner, LPCSTR file, UINT command, DWORD_PTR data);
BOOL MvWinHelpMFC(int contextId, int flag);
LPCSTR MvWinHelpGetActiveFile();
int MvWinHelpGetVersie();
// The id of a name (ignoring case) in a table, or 0.
int KRLIB_FindHelpId(LPCSTR name, const STR_HelpId* table, int count);
namespace krlib
{
using HelpViewer = BOOL (*)(HWND owner, const char* file, UINT command, DWORD_PTR data);
HelpViewer SetHelpViewer(HelpViewer viewer);
} // namespace krlib

// ---- the About box ----
// The program's record for the About box (the fields the application base fills; the rest 0).
struct MvAboutRecord
{
    int iTaalIndex;
    int iReserved1;
    int iReserved2;
    int iMinusOne;
    int iProgramNumber;
    int iOne;
    const char* szHelpFile;
    const char* szProductName;
    int iZero8;
    const char* szVersion;
    int iZero10;
    HICON hIcon;
    int iZero12, iZero13, iZero14;
    int iReserved15;
    int iFamilie;
    const char* szAppSection;
};
// Shows the About box (dialog 1001 of the resource module) through the window layer's presenter;
// IDOK when shown, 0 without a presenter.
int ShowDlgAbout(HINSTANCE program, HINSTANCE resources, const MvAboutRecord* record);
namespace krlib
{
using AboutPresenter = int (*)(HINSTANCE program, HINSTANCE resources, const MvAboutRecord* record);
AboutPresenter SetAboutPresenter(AboutPresenter presenter);
} // namespace krlib

// ---- progress messages ----
struct KRLIB_PROGRESS
{
    int bAbortRequest; // set by the window that shows the progress, cleared by the reader
    int iPercentage;
    int iMode;
    char szText[260];
};
BOOL KRLIB_OpenProgressMessage(LPCSTR text, int mode, int width, int flags);
void KRLIB_SetPercProgressMessage(int percentage);
void KRLIB_CloseProgressMessage(int mode);
// The open progress record, or null.
KRLIB_PROGRESS* KRLIB_GetProgressMessagePointer();
BOOL IsProcAborted();
void KRLIB_SetProcAborted(BOOL aborted);

// ---- the abort dialog of a long run ----
// Shows a small modeless dialog (title, text) over the owner while a long run works, through the window
// layer's presenter (nothing without one, as in a run without a screen), and removes it. The argument is
// kept for the caller.
BOOL InstallAbortDlgProc(int argument, HWND owner, LPCSTR title, LPCSTR text);
void DeInstallAbortDlgProc(HWND owner);
namespace krlib
{
struct AbortDialogPresenter
{
    BOOL (*show)(HWND owner, const char* title, const char* text) = nullptr;
    void (*remove)(HWND owner) = nullptr;
};
// Installs the presenter and returns the previous one.
AbortDialogPresenter SetAbortDialogPresenter(AbortDialogPresenter presenter);
} // namespace krlib

// ---- tagged allocation ----
// A zero-filled block of count x size bytes, or null; freed with KRLIB_Free under the same tag, which
// also clears the caller's pointer.
void* KRLIB_calloc(LPCSTR tag, size_t count, size_t size, LPCSTR file, int line);
void* KRLIB_realloc(LPCSTR tag, void* block, size_t size, LPCSTR file, int line);
void KRLIB_Free(LPCSTR tag, void* pointerToBlock, size_t size, LPCSTR file, int line);
// Blocks taken and not yet freed.
int KRLIB_GetOpenAllocations();
namespace krlib
{
// Tests: the n-th following KRLIB_calloc or KRLIB_realloc fails (0: the next one; -1 switches it off).
void SetAllocFailAfter(int n);
} // namespace krlib

// ---- norm records ----
// The record of one rule domain (<krlib/norm.h>: DOMEIN_BELASTINGEN to DOMEIN_GEOTECHNIEK), null for another.
NormFnRecord* KRLIB_GetNormFnPointer(int domain);
SHORT KRLIB_GetNormLast();
SHORT KRLIB_GetNormBeton();

// ---- odds and ends of the suite's programs ----
BOOL KRLIB_Get2ndBootExit();
void KRLIB_Set2ndBootExit(BOOL on);
BOOL KRLIB_Is_USPROFIEL_mdb_Allowed();
void KRLIB_Set_USPROFIEL_mdb_Allowed(BOOL allowed);
void KRLIB_SetKeepStatus_InvKontrMeldingen(int keep);
int KRLIB_GetKeepStatus_InvKontrMeldingen();
// The glossary of the output: items added by the libraries, freed at the end of an output run.
void KRLIB_AddVerklarendeWoordenlijstItem(LPCSTR item);
int KRLIB_GetVerklarendeWoordenlijstCount();
LPCSTR KRLIB_GetVerklarendeWoordenlijstItem(int index);
void KRLIB_FreeVerklarendeWoordenlijstItems();
