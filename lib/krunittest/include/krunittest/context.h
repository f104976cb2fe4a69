// The self-test's context record and its log core: one suite log at a time (a text file in a minimal
// HTML page, CR LF lines), test records of typed value and check lines, and the verdict counts of the
// suite, the run and each tested function.
#pragma once

#include <win32/types.h>

#include <string>

// Runs and failed verdicts of one tested function.
struct STR_MVLIB_UNITTEST_COUNTER
{
    int iAantalCalls;
    int iAantalFout;
};

// Library indexes (the library table's) and function numbers (the function-name tables') of the
// counter slots.
constexpr int MVLIB_UNITTEST_LIBRARIES = 30;
constexpr int MVLIB_UNITTEST_FUNCTIONS = 700;

struct STR_MVLIB_UNITTEST_CONTEXT
{
    char szLogPath[260]; // the current suite log
    HANDLE hLogFile;     // 0 not open, INVALID_HANDLE_VALUE creating it failed, else the open log
    int iSuiteActief;    // set by every suite after opening its log; read by nothing here
    int iSuiteActief2;
    char szTestProc[80]; // tested function of the current test record
    int iTestNr;         // records in a row with that name (1 for the first)
    int iAantalGoed;     // verdicts of the current suite
    int iAantalFout;
    int iTotaalGoed; // verdicts of the run (the closed suites)
    int iTotaalFout;
    STR_MVLIB_UNITTEST_COUNTER aTellers[MVLIB_UNITTEST_LIBRARIES][MVLIB_UNITTEST_FUNCTIONS];
};

// The one context of the process (zero at start).
STR_MVLIB_UNITTEST_CONTEXT* MvLib_UnitTest_GetContext();
// The counter slot of a library index and function number; null outside the table.
STR_MVLIB_UNITTEST_COUNTER* MvLib_UnitTest_GetCounter(STR_MVLIB_UNITTEST_CONTEXT* context, int libraryIndex,
                                                      int number);

namespace krunittest
{
// A counter slot: library index and function number. <krunittest/slots.h> names them.
struct CounterSlot
{
    int library;
    int number;
};
} // namespace krunittest

// The counter of a named slot.
inline STR_MVLIB_UNITTEST_COUNTER* MvLib_UnitTest_GetCounter(STR_MVLIB_UNITTEST_CONTEXT* context,
                                                             krunittest::CounterSlot slot)
{
    return MvLib_UnitTest_GetCounter(context, slot.library, slot.number);
}

// ---- the suite log ----
// The self-test result folder (made) followed by the file name: the format with its "%d" replaced by
// the norm when the norm is not 0, else the format as it stands.
void MvLib_UnitTest_GetLogPath(const char* fileFormat, SHORT norm, char* buffer, int bufferSize);
// Keeps the caller's flag and sets it to 1, creates the log (and its folder) and writes the HTML head and
// the banner. The suite counts start at 0, also when the log cannot be created (its lines are then
// dropped and the verdicts still counted).
void MvLib_UnitTest_OpenLog(STR_MVLIB_UNITTEST_CONTEXT* context, const char* path, int* callerFlag);
// Writes the summary and the HTML tail, adds the suite counts to the run totals, gives the flag its kept
// value and closes the log. The suite counts keep their values until the next OpenLog.
STR_MVLIB_UNITTEST_CONTEXT* MvLib_UnitTest_CloseLog(STR_MVLIB_UNITTEST_CONTEXT* context, int* callerFlag);
// One line and CR LF into the open log; dropped when no log is open.
void MvLib_UnitTest_WriteLine(STR_MVLIB_UNITTEST_CONTEXT* context, const char* text);
// The HTML frame of a log or report file.
void MvLib_UnitTest_WriteHtmlHead(HANDLE file);
void MvLib_UnitTest_WriteHtmlTail(HANDLE file);

// ---- test records ----
// A blank line, a dash line and "[TESTPROC_<name>-test-<n>< (Norm=<norm>)>]"; n counts the records of
// the same name in a row. The low 16 bits of norm, signed, count; 0 or negative writes no norm.
void MvLib_UnitTest_BeginTest(STR_MVLIB_UNITTEST_CONTEXT* context, const char* name, int norm);

// Input lines "%30s %30s %18s %s": type, name, value, comment.
void MvLib_UnitTest_LogBOOL(STR_MVLIB_UNITTEST_CONTEXT* context, const char* type, const char* name,
                            int value, const char* comment);
void MvLib_UnitTest_LogBool(STR_MVLIB_UNITTEST_CONTEXT* context, const char* type, const char* name,
                            int value, const char* comment);
void MvLib_UnitTest_LogEnum(STR_MVLIB_UNITTEST_CONTEXT* context, const char* type, const char* name,
                            int value, const char* comment);
// The value's low 16 bits, signed.
void MvLib_UnitTest_LogEnum2(STR_MVLIB_UNITTEST_CONTEXT* context, const char* type, const char* name,
                             int value, const char* comment);
void MvLib_UnitTest_LogDouble(STR_MVLIB_UNITTEST_CONTEXT* context, const char* type, const char* name,
                              double value, const char* comment);
void MvLib_UnitTest_LogFloat(STR_MVLIB_UNITTEST_CONTEXT* context, const char* type, const char* name,
                             float value, const char* comment);
void MvLib_UnitTest_LogText(STR_MVLIB_UNITTEST_CONTEXT* context, const char* type, const char* name,
                            const char* value, const char* comment);
// One double line per element, each with the comment "[%3d] <comment>".
void MvLib_UnitTest_LogDoubleArray(STR_MVLIB_UNITTEST_CONTEXT* context, const char* type, const char* name,
                                   const double* values, int count, const char* comment);

// Checks: compare, write the verdict line and return the verdict. The comment is not written.
bool MvLib_UnitTest_CheckBOOL(STR_MVLIB_UNITTEST_CONTEXT* context, const char* type, const char* name,
                              int expected, int actual, const char* comment);
bool MvLib_UnitTest_CheckBool(STR_MVLIB_UNITTEST_CONTEXT* context, const char* type, const char* name,
                              int expected, int actual, const char* comment);
bool MvLib_UnitTest_CheckEnum(STR_MVLIB_UNITTEST_CONTEXT* context, const char* type, const char* name,
                              int expected, int actual, const char* comment);
// Equal as signed 16-bit values.
bool MvLib_UnitTest_CheckEnum2(STR_MVLIB_UNITTEST_CONTEXT* context, const char* type, const char* name,
                               int expected, int actual, const char* comment);
// Relative tolerance (KRUTL_dTestEqualRel, KRUTL_fTestEqualRel).
bool MvLib_UnitTest_CheckDouble(STR_MVLIB_UNITTEST_CONTEXT* context, const char* type, const char* name,
                                double expected, double actual, double tolerance, const char* comment);
bool MvLib_UnitTest_CheckFloat(STR_MVLIB_UNITTEST_CONTEXT* context, const char* type, const char* name,
                               float expected, float actual, double tolerance, const char* comment);
// MvLib_UnitTest_ComparePath, case-sensitive for texts that are no path; the line shows the actual text
// with its placeholders put in.
bool MvLib_UnitTest_CheckText(STR_MVLIB_UNITTEST_CONTEXT* context, const char* type, const char* name,
                              const char* expected, const char* actual, const char* comment);
// "%30s %30s %18s %s": type, name, the actual value text and "(result=OK)" or
// "(result=FAIL, should be=<expected>)".
void MvLib_UnitTest_WriteVerdict(STR_MVLIB_UNITTEST_CONTEXT* context, bool verdict, const char* type,
                                 const char* name, const char* expectedText, const char* actualText);
// "[result]" and the record's closing line: "BOOL" "bTestResult", expected 1, actual the verdict. Every
// test procedure ends its record with it. Returns the verdict.
bool MvLib_UnitTest_LogTestResult(STR_MVLIB_UNITTEST_CONTEXT* context, bool verdict);
// A pass raises the suite's passed count; a failure the suite's failed count and the slot's (a null slot
// counts in the suite alone). The slot's calls are raised by the procedure, before its BeginTest.
// Returns the count raised.
int MvLib_UnitTest_CountResult(STR_MVLIB_UNITTEST_CONTEXT* context, int verdict,
                               STR_MVLIB_UNITTEST_COUNTER* slot);

// ---- texts with placeholders ----
// Equal texts. When the expected text holds "%APPDATA%\", "%PROGRAMFILES%\", "%SRC_DIR%\" or "%USER%"
// (the first of these that it holds), that folder or the user's login in the actual text is replaced by
// the placeholder first (where it is written with the same case) and the texts compare with case; a path
// (a drive and a file name) compares with case too, and any other text with case when caseSensitive is
// set. The actual text with its placeholders goes into shownActual when one is given.
bool MvLib_UnitTest_ComparePath(const char* expected, const char* actual, bool caseSensitive,
                                std::string* shownActual = nullptr);
// Ready-made test records of a text result (counted on function 0 of the file-utility library): 0 when
// equal, -1 when not. strcmp compares as ComparePath with case; stricmp other texts than paths without
// case and writes both texts as given.
int MvLib_UnitTest_strcmp(STR_MVLIB_UNITTEST_CONTEXT* context, const char* expected, const char* actual);
int MvLib_UnitTest_stricmp(STR_MVLIB_UNITTEST_CONTEXT* context, const char* expected, const char* actual);

// n when it is positive, else 0; and n itself.
int MvLib_UnitTest_NonNegative(int n);
int MvLib_UnitTest_Identity(int n);

// Half away from zero to a number of decimals (negative: tens, hundreds, ...): the integer part of
// (value * 10^(decimals+1) +/- 5) / 10, divided by 10^decimals, kept in double at every magnitude.
double MvLib_UnitTest_RoundHalfAway(double value, int decimals);
