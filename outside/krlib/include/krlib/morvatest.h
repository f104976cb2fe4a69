// The automatic regression-test mode's parameter block, the command line and the shell verbs.
#pragma once

#include <cstddef>
#include <string>
#include <win32/types.h>

// Layout fixed by the general library (offsets in the comments).
struct MorvaTestPars
{
    BYTE bAuto;             // 0 automatic test run
    BYTE bReinit;           // 1
    BYTE bExtra;            // 2
    BYTE bListOnly;         // 3
    BYTE bGui;              // 4
    BYTE bUnused5;          // 5
    BYTE bIO;               // 6 input/output (round-trip) test
    BYTE bUnused7;          // 7
    BYTE bBatch;            // 8 batch run, no dialogs
    BYTE padding[3];        // 9
    INT iOverwrite;         // 12: -1 ask, 0 keep reference files, 1 overwrite, 2 list only
    char szFirstPath[260];  // 16
    char szOutputFile[260]; // 276 reference file of the project being tested
    char szTestPath[260];   // 536
    char szResultPath[260]; // 796
    INT iLast;              // 1056
};
static_assert(sizeof(MorvaTestPars) == 1060);
static_assert(offsetof(MorvaTestPars, iOverwrite) == 12);
static_assert(offsetof(MorvaTestPars, szOutputFile) == 276);
static_assert(offsetof(MorvaTestPars, szTestPath) == 536);
static_assert(offsetof(MorvaTestPars, szResultPath) == 796);
static_assert(offsetof(MorvaTestPars, iLast) == 1056);

MorvaTestPars* KRLIB_GetMorvaTestPars();
void KRLIB_SetMorvaTestPars(const MorvaTestPars* pars);

// Flags of the running test (the automatic flag is the library's own; the others read the block).
BOOL KRLIB_GetMorvaTestAuto();
void KRLIB_SetMorvaTestAuto(BOOL on);
BOOL KRLIB_GetMorvaTestGUI();
BOOL KRLIB_GetMorvaTestReinit();
BOOL KRLIB_GetMorvaTestExtra();
void KRLIB_SetMorvaTestExtra(BOOL on);
BOOL KRLIB_GetMorvaTestListOnly();
BOOL KRLIB_GetMorvaTestIO();
void KRLIB_SetMorvaTestIO(BOOL on);
int KRLIB_GetMorvaTestOverwriteMode();
BOOL KRLIB_GetMorvaTestUnit();
void KRLIB_SetMorvaTestUnit(BOOL on);
void KRLIB_SetMorvaTestCSV(BOOL on);
BOOL KRLIB_GetMorvaTestCSV();
// The project being tested and its reference file.
void KRLIB_SetMorvaTestPrjFile(LPCSTR file);
LPCSTR KRLIB_GetMorvaTestPrjFile();
void KRLIB_SetMorvaTestRefFile(LPCSTR file);
LPCSTR KRLIB_GetMorvaTestRefFile();
// The reference output of the project being tested: a file in memory, made on first use, that the test
// mode takes (krlib::TakeMorvaTestRefOutput) and writes into the reference file whole when the project is
// done; what it holds is dropped when the reference file changes or by KRLIB_CloseMorvaTestRefOutput.
// Null without a reference file.
HANDLE KRLIB_GetMorvaTestRefOutputHandle();
void KRLIB_CloseMorvaTestRefOutput();
// Run status and counts, written into "MorvaTest.status" of the result folder (krlib::MorvaTestStatusFile).
void KRLIB_MorvaTest_Status(LPCSTR resultPath, int status);
void KRLIB_MorvaTest_Count(LPCSTR resultPath, int files, int run);
LPCSTR KRLIB_MorvaTest_GetIniFile();
BOOL KRLIB_IsMorvaTestXmlDirectory(LPCSTR folder);
// Messages collected during one test project.
void KRLIB_MvTest_InitTekstMeldingen();
void KRLIB_MvTest_AddTekstMelding(LPCSTR text);
LPCSTR KRLIB_MvTest_GetTekstMeldingen();

// ---- command line ----
// The arguments as the program was started (index 0 the program), joined into one text.
int KRLIB_SetCommandLineAsText(int count, char args[][260], LPSTR buffer, int size);
// The same for any number of arguments of any length; the joined text, valid until the next change.
LPCSTR KRLIB_SetCommandLine(int count, char** args);
LPCSTR KRLIB_GetCommandLineAsText();
int KRLIB_GetCommandLine_argc();
// The argument of an index, empty past the last.
const char* KRLIB_GetCommandLine_strArg(int index);
// TRUE when an argument equals the item, ignoring case.
BOOL KRLIB_IsItemInCommandLine(LPCSTR item);

namespace krlib
{
// Whether an argument is one of the program's switches: "/" or "-" and a switch name, with or without
// "=value" (a letter option also with ":"). Every other argument is a path or a value, so that an
// absolute Linux path ("/home/ann/beam.vlb") is never taken for a switch.
bool IsSwitchArgument(const char* argument);
// An argument of the process as the program reads it: a path, and the path value of a switch, given
// in the native form (absolute, or relative to an existing file) become the inside form; the rest only
// changes its encoding.
std::string InsideCommandLineArgument(const std::string& native);

// The status file of a run whose reports go into the folder resultPath (inside form).
std::string MorvaTestStatusFile(const std::string& resultPath);

// What the reference output holds (empty when it was not made), and the reference output closed: what is
// written next goes into a new one.
std::string TakeMorvaTestRefOutput();

// What makes the shell verbs of a run without a user impossible, found before anything is read or written
// (first found; the names are as given, inside paths): a switch that is none of the program's, a second
// project, a verb given twice, a file verb without its file, outputs without a project, an output that
// names the project being read, one file named by two outputs, a path longer than the system allows, an
// output onto a project that another running copy of the program has open.
enum class ShellVerbsProblem
{
    None,
    UnknownSwitch,
    SecondProject,
    RepeatedSwitch,
    NoFile,
    NoProject,
    OutputIsProject,
    SharedOutput,
    PathTooLong,
    OutputIsOpenProject
};
struct ShellVerbsError
{
    ShellVerbsProblem problem = ShellVerbsProblem::None;
    std::string first;
    std::string second;
};
// Of the last detection; None outside a run without a user (a user's start ignores what it does not know).
const ShellVerbsError& GetShellVerbsError();
} // namespace krlib

// ---- shell verbs ----
// The bytes of KRLIB_SHELLVERBS::flags; the others stay 0.
enum KrlibShellVerb : int
{
    KRLIB_SHELLVERB_DETECTED = 0, // any verb was detected
    KRLIB_SHELLVERB_OPEN = 2,     // open the project file
    KRLIB_SHELLVERB_PRINT = 3,
    KRLIB_SHELLVERB_RTF = 4,      // RTF output
    KRLIB_SHELLVERB_TEXT = 5,     // text output
    KRLIB_SHELLVERB_CSV = 6,      // CSV output
    KRLIB_SHELLVERB_SAVEAS = 12,  // save the project as the output project file
    KRLIB_SHELLVERB_PENDING = 14, // a verb is pending: the run has no user
};
// The record of the shell verbs given on the command line: one byte a verb, set when it was given.
struct KRLIB_SHELLVERBS
{
    BYTE flags[16];
};
KRLIB_SHELLVERBS* KRLIB_GetShellVerbs();
// Switches: "/open=<file>", "/print[=<printer>]", "/rtf[=<file>]", "/txt[=<file>]", "/csv[=<file>]",
// "/saveas=<file>", "/silent"; a bare project file with "/print" etc. also counts.
BOOL KRLIB_DetectShellVerbs(LPCSTR commandLine, KRLIB_SHELLVERBS* verbs);
BOOL KRLIB_DetectShellVerbs_byArg(int count, char** args, KRLIB_SHELLVERBS* verbs);
BOOL KRLIB_GetShellVerbsAnyOutput();
void KRLIB_SetShellVerbs_Init(const KRLIB_SHELLVERBS* verbs);
void KRLIB_SetShellVerbs_Exit();
void KRLIB_SetShellVerbsSilent(BOOL silent);
BOOL KRLIB_GetShellVerbsSilent();
void KRLIB_GetShellVerbs_DebugPrint();
class CMvProjectFile;
// The project-file object of the shell verbs and the automatic test mode.
CMvProjectFile* KRLIB_GetShellVerbsProjectFile();
